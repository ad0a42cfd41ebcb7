// orvparam.h - the desktop's parameter records: a header that identifies a
// record (type, auxiliary number, name, ID, optional comment) and a value
// record of any number of ints, doubles and strings, with their text form in
// the exchange files of the desktop's components.
//
// Text form (code page 850; names and strings stand between the bytes 0xAE
// and 0xAF):
//   header    "0x%x %d «name» %d %d\n"   type (hexadecimal, as an unsigned
//             32-bit number), aux, name, ID, 1 when a comment follows;
//             with a comment its text block (orvlib/text_block.h) and the
//             line "#EOC"
//   values    "%d %d %d\n"               int, double and string count
//             " %d" ... "\n"            the ints (only when there are any)
//             " %.17g" ... "\n"         the doubles (only when there are any)
//             "«text»\n"                one line per string («» for none)
// Doubles are written with 17 significant digits, so that they read back bit
// for bit; every reader of the form scans them with "%lf".
//
// Ownership: a value record owns its three arrays and every string in them;
// a header owns its name and comment. All memory goes through the
// allocation wrappers (frame/mem_alloc.h); a failed allocation answers 0 and
// the program goes on.
//
// Readers refuse damaged input instead of trusting it: a count below 0, above
// ORVPARAM_MAX_COUNT or above the bytes left in the file, and a name or
// string longer than ORVPARAM_MAX_TEXT or not closed on its line, fail the
// read (result 0). After a failed read the stream stands behind the damaged
// item; a reader of whole blocks finds its way back by the next section or
// tag line (Find_Keyword_Line).
#pragma once

#include <cstdio>

// Most entries of one kind that a reader accepts.
inline constexpr int ORVPARAM_MAX_COUNT = 1000000;
// Longest name or string that a reader accepts (bytes without terminator).
inline constexpr int ORVPARAM_MAX_TEXT = 65536;

struct ORVParam_Header {
    int type;      // kind of record
    int aux;       // second number, its meaning belongs to the record's user
    char *name;    // heap text or null (written as an empty name)
    int ID;        // number of the record within its type
    char *comment; // heap text or null; may hold line breaks
};

struct ORVParam_Values {
    int n_ints;     // never negative
    int n_doubles;
    int n_strings;
    int *ints;      // n_ints entries, null when 0
    double *doubles;
    char **strings; // n_strings heap texts (each may be null), null when 0
};

// ---- Header ----

// Sets type, aux and ID and stores a copy of name (none for null) in place of
// the old name, which is freed. The comment is not touched. 1, or 0 for a
// null header or a failed copy (the old name is then gone, the name null).
int Set_ORVParam_Header(int type, int aux, int ID, const char *name, ORVParam_Header *header);

// Frees the old comment and takes text (a heap text of the allocation
// wrappers, e.g. from Read_Text_Block, or null) as the new one without
// copying: the header owns it from then on. 1, or 0 for a null header.
int Set_ORVParam_Comment(char *text, ORVParam_Header *header);

// Frees name and comment and sets both to null. Null does nothing.
void Free_ORVParam_Header(ORVParam_Header *header);

// Writes the header line and, with a comment, its text block and "#EOC".
// 1, or 0 for a null file or header, a failed write, or a name that holds the
// byte 0xAF or a line break (a reader would split it; nothing is written).
int Write_ORVParam_Header(FILE *file, const ORVParam_Header *header);

// Clears header (without freeing: the caller passes an empty one) and reads
// it: type ("0x" hexadecimal or decimal, taken as an unsigned 32-bit number,
// so that 0xffffffff reads as -1), aux, the name, then the rest of the line
// as ID and comment flag (missing numbers 0). A line end before the name
// gives an empty name. With the flag's bit 0 the comment's text block is
// read and the file searched on to the line "#EOC" (found or not). 1 on
// success; 0 for a null file or header, fewer than two numbers, a type out
// of 32 bits, a damaged or too long name, or no memory. What was read stays
// in the header; the caller frees it with Free_ORVParam_Header.
int Read_ORVParam_Header(FILE *file, ORVParam_Header *header);

// ---- Values ----

// Sets all six fields to zero (nothing is freed). 1, or 0 for null.
int Init_ORVParam_Values(ORVParam_Values *values);

// Resizes the three arrays in the order ints, doubles, strings (negative
// counts count as 0). An unchanged count leaves its array alone, a count of
// 0 frees it, added entries are 0 (null for strings), strings that a smaller
// count drops are freed. 1; 0 for a null record or a failed allocation,
// returned at once: the arrays handled before keep their new size, the
// failing one its old size and count (strings it dropped stay freed and
// null).
int Resize_ORVParam_Values(ORVParam_Values *values, int ints, int doubles, int strings);

// Frees the three arrays and every string, then zeroes the record. Null does
// nothing.
void Free_ORVParam_Values(ORVParam_Values *values);

// Keeps the counts; every int and double becomes 0, every string is freed
// and cleared. Null does nothing.
void Reset_ORVParam_Values(ORVParam_Values *values);

// 1 when an int is not 0, a double compares unequal to 0 (a NaN does not
// count) or a string entry is set (an empty text too); else 0 (also for null).
int Has_ORVParam_Values(const ORVParam_Values *values);

// Makes target a copy of source (counts, ints, doubles, copies of the
// strings); a null source empties target. 1; 0 for a null target or when a
// resize or a string copy fails.
int Copy_ORVParam_Values(ORVParam_Values *target, const ORVParam_Values *source);

// Entry index, or 0 for a null record, an index outside the count or an
// absent array.
int Get_ORVParam_Int(const ORVParam_Values *values, int index);
double Get_ORVParam_Double(const ORVParam_Values *values, int index);

// The stored pointer (null for an entry never set); for a null record, an
// index outside the count or an absent array a shared empty text, never
// null. Not a copy: it lives as long as the entry.
const char *Get_ORVParam_String(const ORVParam_Values *values, int index);

// Fills each output array that is given with n entries (n > 0): the first
// min(count, n) from the record, the rest from the defaults when given, else
// 0, 0.0 or the shared empty text. Strings are handed out as pointers into
// the record (or the defaults), not copies. 1, or 0 for a null record.
int Get_ORVParam_Arrays(const ORVParam_Values *values, int *int_out, const int *int_defaults,
                        int n_ints, double *double_out, const double *double_defaults,
                        int n_doubles, const char **string_out,
                        const char *const *string_defaults, int n_strings);

// Scatters up to three source arrays into the record. For each kind with a
// source and n > 0: the array grows (never shrinks) to the largest target
// map entry + 1, or n without a target map; element i goes to slot
// target_map[i] (i without a map) from source[source_map[i]] (i without a
// map). Ints and doubles: a negative target or source index skips the
// element. Strings: a negative target index skips; otherwise the slot's old
// string is freed, and a copy of the source string is stored when the source
// index is not negative and the string not null. 1; 0 for a null record, a
// failed resize (before anything of that kind is copied) or a failed copy.
int Put_ORVParam_Values(ORVParam_Values *values, const int *int_source,
                        const int *int_source_map, int n_ints, const int *int_target_map,
                        const double *double_source, const int *double_source_map,
                        int n_doubles, const int *double_target_map,
                        const char *const *string_source, const int *string_source_map,
                        int n_strings, const int *string_target_map);

// Writes the text form of the values (a count is written 0 when its array
// is absent). 1; 0 for a null file or record, a failed write, or a string
// that holds the byte 0xAF or a line break (the reader would split it).
int Write_ORVParam_Values(FILE *file, const ORVParam_Values *values);

// Clears values (without freeing) and reads them. ints, doubles and strings
// are the wanted array sizes; a negative one means that no count of that
// kind stands in the file (count 0). With flags bit 0 the arrays are sized
// by the counts in the file instead. Entries beyond the array sizes are read
// and dropped. 1 when everything was read; 0 for a null file or record, a
// missing or refused count (below 0, above ORVPARAM_MAX_COUNT or above the
// bytes left in the file), a missing int or double, a damaged or too long
// string, or no memory. A string line without the opening byte 0xAE reads as
// an empty string. What was read stays in the record for the caller to free.
int Read_ORVParam_Values(FILE *file, int ints, int doubles, int strings, ORVParam_Values *values,
                         int flags);

// ---- Shared helpers of the exchange records ----

// A heap copy of text through the allocation wrappers (null for null or no
// memory). Released with Free_String (orvlib/string_copies.h).
char *ORVParam_Copy_Text(const char *text);

// 1 when text can be written between 0xAE and 0xAF on one line (no 0xAF, no
// CR or LF; null counts as empty); else 0.
int ORVParam_Text_Writable(const char *text);
