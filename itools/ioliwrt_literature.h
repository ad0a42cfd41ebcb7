// ioliwrt_literature.h - the literature list of the general output-list
// writer: texts of literature and standards collected while a chapter is
// written, numbered from 1 in the order of addition, and printed under the
// title "Literatur und Normen:".
#pragma once

#include <cstdio>

inline constexpr int VEV_LITERATURE_MAX = 20;      // entries
inline constexpr int VEV_LITERATURE_TEXT = 200;    // bytes of an entry, terminator included

// Empties the list.
void Vev_Literature_Clear();
// The number of an equal text already listed; otherwise the text (cut to
// 199 characters) is appended and its number returned. 0 for a null text
// and when the list is full (nothing is added then).
int Vev_Literature_Add(const char *text);

// With the literature switch on and at least one entry: keeps (count + 3)
// small lines free, writes the title as a table block, moves 0.8 cm up and
// writes the entries "  [k] text" as a second table block between the
// conversion switches 1 and 0. 0 when done or nothing to write, -1 for a
// missing stream or after a failed write.
int Vev_Write_Literature_List(FILE *stream);
