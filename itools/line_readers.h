// line_readers.h - keyword search, guillemet texts and whole lines in
// line-oriented text files (code page 850).
//
// Files may come from Windows: a trailing carriage return is stripped by the
// line reader and counts as white space before a guillemet text.
#pragma once

#include <cstdio>
#include <string>

// Longest piece of a line that Find_Key_Line compares (fgets with 511 bytes).
inline constexpr int KEY_LINE_PIECE = 510;
// Longest text that Read_Guillemet_String stores (buffer of 256 bytes).
inline constexpr int GUILLEMET_STRING_MAX = 255;

// Rewinds file and reads it line by line (pieces of at most 510 characters,
// each piece of a longer line compared as if it began a line) until a line
// begins with key (case-sensitive, over the key's length). Returns 1 with the
// stream behind the found line (behind the piece read); the line is kept in
// a static buffer until the next call. When value is given and the text
// after the key starts, after optional white space, with a decimal integer,
// that integer is stored (clamped to the int range); otherwise *value keeps
// its content. Returns 0 at the end of the file (the stream then stands at
// its end; the previous position is not restored) and for a null key or file.
int Find_Key_Line(const char *key, FILE *file, int *value);

// Passes over blanks, tabs, carriage returns and line feeds; when the next
// byte is 0xAE («), reads up to 255 further bytes into buffer (at least 256
// bytes), stopping at 0xAF (») or the end of the file, neither stored.
// Returns the number of characters stored (0..255), the text terminated.
// Returns -1 when the first other byte is not 0xAE (that byte, or the end of
// the file, is consumed) and for a null file or buffer; buffer is then an
// empty text. After 255 characters without 0xAF the rest stays in the
// stream.
int Read_Guillemet_String(FILE *file, char *buffer);

// As Read_Guillemet_String, for a text that is one field among others: a
// text longer than 255 characters is cut to 255 and the rest of it, up to
// and including its closing 0xAF (or the end of the file), is passed over,
// so that the next field is read behind it, not from inside the text.
int Read_Guillemet_Field(FILE *file, char *buffer);

// fgets into buffer of size bytes, then removes one trailing line feed and
// one carriage return before it. Returns buffer, or null for a null buffer, a
// size below 1, a null file or when nothing could be read.
char *Read_Line_No_Newline(char *buffer, int size, FILE *file);

// Reads one whole line of any length into line, without its line feed and
// without a carriage return before it. Returns false at the end of the file
// when no character was read (line is then empty) and for a null file or
// line; an empty line gives true.
bool Read_Whole_Line(FILE *file, std::string *line);

// Number of the line (1 = first) on which the byte at position stands: one
// more than the line feeds before it. The stream's position is put back.
// Returns 0 for a null file or a position that cannot be reached.
int Line_Number_At(FILE *file, long position);
