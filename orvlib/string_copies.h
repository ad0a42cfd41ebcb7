// string_copies.h - the small string routines that go with text blocks:
// zero-filled copies of a given capacity, their size and their release.
//
// Every text made here is taken through the allocation wrappers
// (frame/mem_alloc.h) and given back with Free_String.
#pragma once

// A new zero-filled buffer of n + 1 bytes holding at most the first n
// characters of text. For a null text the buffer holds a single line feed
// (when n is at least 1), so that an editor that keeps a final line feed
// starts on a well-formed text. Null when n < 0 or no memory is left; the
// caller decides whether that ends the program.
char *Duplicate_String_Len(const char *text, int n);

// Length of text + 1 (the bytes it takes), 0 for null.
int Get_String_Size(const char *text);

// Gives a text back (null allowed). Answers null, so that a caller can
// write p = Free_String(p).
char *Free_String(char *text);
