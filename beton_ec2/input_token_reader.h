// input_token_reader.h - the one reader of the values of the position's
// input file (and of the exchange file, which has the same form): whole
// numbers, reals and words, each taken as one blank-separated token and
// checked before it is stored. A refusal is kept in INPUT_REFUSAL with its
// place (line and number of the value within the line), the field's name and
// the text found, so that the caller can say where the file is damaged.
//
// Taken: an optional sign and decimal digits for a whole number in the int
// range; for a real also a decimal point, a fraction and an exponent, read
// in the "C" form whatever the locale. Refused: the end of the file where a
// value is expected, a token that is no number ("abc", "12abc"), a number
// token longer than 400 characters (whole or real: no number this program
// writes; named as too long, with its start), a real that
// is not finite ("nan", "inf", 1e400), a real where a whole number is
// expected, a whole number beyond the int range (99999999999, which "%d"
// would wrap), and a value outside the field's range or codes. Formatted
// input took "nan" and wrapped big whole numbers without a word.
//
// The place is found only for a refusal: the stream is read again from its
// start up to the refused token, and put back where it was. A stream that
// cannot seek (a pipe) gives line 0 (unknown).
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

// Why a value was refused (INPUT_REFUSAL.kind).
enum Input_Refusal_Kind {
    INPUT_ACCEPTED = 0,        // nothing refused since the last clear
    INPUT_MISSING = 1,         // the file ends where a value is expected
    INPUT_NOT_A_NUMBER = 2,    // the text is no number
    INPUT_NOT_FINITE = 3,      // nan, inf, or a real beyond the double range
    INPUT_NOT_WHOLE = 4,       // a real where a whole number is expected
    INPUT_BEYOND_INT = 5,      // a whole number beyond the int range
    INPUT_OUT_OF_RANGE = 6,    // outside the field's range or its codes
    INPUT_TOO_LONG = 7,        // a word longer than its field
    INPUT_NUMBER_TOO_LONG = 8, // a number token longer than INPUT_NUMBER_MOST
    INPUT_UNDERFLOW = 9,       // a real not 0 but nearer 0 than the smallest normal double
    INPUT_NOT_SUPPORTED = 10,  // a code the program knows and does not design with (an older design code)
};

#define INPUT_NUMBER_MOST 400 // longest number token: "%lf" writes a double
                              // near 1e308 with 316 characters

#define INPUT_TEXT_SHOWN 40 // characters of a refused text kept for the message

// The last refusal. `name` and the range tell the field; `text` holds what
// was found (empty when the file ended).
struct Input_Refusal {
    int kind;                          // Input_Refusal_Kind
    long line;                         // 1-based line of the file; 0 unknown
    int field;                         // 1-based number of the value within its line; 0 unknown
    const char *name;                  // the field's name (static text), "" none
    char text[INPUT_TEXT_SHOWN + 1];   // the token found, cut; "" at the end of the file
    double min, max;                   // the range, for INPUT_OUT_OF_RANGE
    const int *codes;                  // or its codes (null: the range)
    int code_count;
    int limit;                         // longest word or number, for INPUT_TOO_LONG
                                       // and INPUT_NUMBER_TOO_LONG
    const char *(*unsupported)(int code, int german); // the field's words for INPUT_NOT_SUPPORTED
    int code;                          // the code refused as not supported
};

extern Input_Refusal INPUT_REFUSAL;

// Forgets the last refusal (kind INPUT_ACCEPTED). Model_Read calls it first.
void Input_Refusal_Clear();

// The range of one field: values from min to max (both included). A code
// field with gaps names its codes instead: `codes` points to `code_count`
// values, the only ones taken. A whole-number field compares its value as a
// double. A code field may know codes it does not take (the older design
// codes): `unsupported` answers, for such a code, why it is not taken, in
// German (german 1) or English, and null for a code it does not know; a
// value so answered is refused as INPUT_NOT_SUPPORTED (the file is not
// damaged), any other as outside the codes.
struct Input_Range {
    double min;
    double max;
    const int *codes;  // null: the range holds
    int code_count;
    const char *(*unsupported)(int code, int german) = nullptr;
};

// Any finite real, any int.
extern const Input_Range INPUT_ANY;

// One whole number into *value. Result: 0 read and stored, 1 refused
// (INPUT_REFUSAL set, *value unchanged). A null stream or value: 1.
int Input_Read_Int(FILE *stream, int *value, const char *name, const Input_Range &range = INPUT_ANY);

// One real into *value; the same results.
int Input_Read_Real(FILE *stream, double *value, const char *name, const Input_Range &range = INPUT_ANY);

// One blank-separated word into text (size bytes with the terminator); a
// longer word is refused (INPUT_TOO_LONG), the end of the file too. Result
// as above; text holds nothing useful after a refusal.
int Input_Read_Word(FILE *stream, char *text, size_t size, const char *name);

// Refuses the token read last (by this reader, from this stream) for a
// reason its caller found: a count beyond an array, a version the program
// does not know. The range is the one it had to keep.
void Input_Refuse_Last(FILE *stream, const char *name, double min, double max);

// Refuses at the stream's position: the file ended inside a text of a given
// length (INPUT_MISSING).
void Input_Refuse_Missing(FILE *stream, const char *name);

// The places of the values read. While the book is open, every number that
// Input_Read_Int or Input_Read_Real stores is noted with the start of its
// token, by the address it was stored at; so a value that turns out to be
// unusable only when later values are known (a free steel's strength is
// used only where the section has that steel) is refused at its own line
// and field. Opening forgets the earlier book.
void Input_Places_Open();
void Input_Places_Close();

// One number as a read stored it: its field's name, its token as found and
// where it was stored.
struct Input_Logged_Value {
    const char *name;  // the field's name (static text)
    std::string token; // the token, as it stands in the file
    const void *at;    // the address the value was stored at
};

// The values of a read in their order: while a log is given, every number
// that Input_Read_Int or Input_Read_Real stores is appended to it. Null
// ends the logging.
void Input_Log_Values(std::vector<Input_Logged_Value> *log);

// Refuses the value stored at `value` while the book was open as outside
// `range` (INPUT_OUT_OF_RANGE), at its token's place, with the token as
// found; a value not in the book is refused at an unknown place (line 0),
// named as it is held ("%.15g").
void Input_Refuse_Stored(FILE *stream, const double *value, const char *name, const Input_Range &range);

// The refusal in words, for stderr and the log: "line 54, field 3
// (wk_top): nan is not a finite number"; a code not supported in the
// field's words ("line 2, field 1 (code): DIN 1045 (7.88) is not
// supported: design after EN 1992-1-1 or EN 1992-2"). "" when nothing was
// refused.
void Input_Refusal_Text(char *buffer, size_t size);

// The same for the message box, in German: "Zeile 54, Wert 3 (wk_top):
// nan ist keine endliche Zahl".
void Input_Refusal_Message(char *buffer, size_t size);

// The field and what was found, without the place, for a value that is
// judged before it is written ("wk_top: nan ist keine endliche Zahl").
void Input_Refusal_Value_Message(char *buffer, size_t size);
