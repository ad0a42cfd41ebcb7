// utilx_strings.h - string routines of the general tools: trailing blanks
// cut off in place, and copies into fixed fields padded with zero bytes or
// blanks.
#pragma once

// Walks back from the last character of text: blanks become zero bytes,
// line feeds are passed over and stay in place, and the first other
// character ends the walk. Returns that character's index, -1 when there is
// none (also for a null text).
int Trim_Trailing_Blanks(char *text);

// Copies at most len - 1 characters of source into target and fills the
// rest of the len bytes with zero bytes. A null target or source or a len
// below 1 changes nothing.
void Copy_String_Padded(char *target, const char *source, int len);

// Copies source into target padded with blanks to len characters, or its
// first len characters when it is longer; target[len] becomes 0 (target holds
// len + 1 bytes). A null source counts as empty; a null target or a len below
// 0 changes nothing.
void Copy_String_Blank_Padded(char *target, const char *source, int len);
