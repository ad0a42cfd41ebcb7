// ioliplot_pattern_sheet.h - the sample sheet of the 65 fill patterns of
// the output list: a heading and one graphic block of eleven rows of six
// fields (2.5 x 2 units each), every field filled with its pattern, with a
// blank window in the middle holding the pattern's number.
#pragma once

#include <cstdio>

// Writes the sheet into an open output-list stream.
void Oliplot_Pattern_Sheet(FILE *stream);

// Writes the sheet into the position's file with the suffix ".TMP" and
// shows it in the output-list viewer (Quick_VEV_View with the position's
// stem). Nothing happens when the file cannot be written. The drawing
// writer's stream is restored afterwards.
void Oliplot_Show_Pattern_Sheet();
