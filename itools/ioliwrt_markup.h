// ioliwrt_markup.h - which markup is open at a place of an output text, and
// a replacement that keeps the open markup alive.
//
// A markup escape is the byte 0xCE and one character ("╬b" bold, "╬_"
// underlined, ...); "╬r" ends every attribute. Where a writer puts its own
// markup into a text (a superscript "╬/2╬r" for ²), the "╬r" it ends with
// would also end an underline or a bold label that was open before; the
// replacement here opens those again after it.
#pragma once

#include <cstddef>
#include <string>

// 1 when the markup occurs in text before position and no "╬r" stands
// between its last such occurrence and position; else 0 (also for a null
// text or markup, and an empty markup). A position beyond the text counts
// as its end.
int Vev_Markup_Open_At(const char *text, const char *markup, size_t position);
int Vev_Subscript_Open_At(const char *text, size_t position);   // "╬\\"
int Vev_Superscript_Open_At(const char *text, size_t position); // "╬/"
int Vev_Underline_Open_At(const char *text, size_t position);   // "╬_"
int Vev_Bold_B_Open_At(const char *text, size_t position);      // "╬b"
int Vev_S_Open_At(const char *text, size_t position);           // "╬s"

// Replaces every occurrence of pattern by replacement; after each one,
// every markup among "╬\\", "╬/", "╬_", "╬u", "╬b", "╬s" that was open at
// that place of the text before the replacement is opened again (in that
// order). The result goes back into text: at most size - 1 characters, the
// rest of the size bytes zero bytes. Nothing for a null text, pattern or
// replacement, an empty pattern or a size of 0.
void Vev_Replace_Keep_Markup(char *text, const char *pattern, const char *replacement, size_t size);

// The same on a string, without a length limit.
std::string Vev_Replace_Keep_Markup_String(const std::string &text, const std::string &pattern,
                                           const std::string &replacement);
