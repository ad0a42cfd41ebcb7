// section_ascii_writers.h - writers of polygon keyword text files offered by
// the input pages: the polygon section of the model, and a circular or ring
// section described in the small sheet "KREIS(RING)-QUERSCHNITT". The text
// import of the coordinate block reads what they write.
#pragma once

#include <cstdio>

struct Section_Model;

// Writes the whole polygon from the start of the open file, one block per
// list: "Berandung" (also without nodes: the keyword line and an empty
// line), one "Aussparung" per opening, one "Einzelbewehrungsgruppe" per
// single-bar group, one "Linienbewehrungszug" per line group, and
// "Punktaussparungen" (y, z, area) only when there are point openings.
// Nothing without a file or a model. Result 0.
int Write_Polygon_Section_Ascii(FILE *file, const Section_Model *model);

// Values of the ring sheet, kept for the run: sheet centre (px; x < 0 until
// the first opening: the screen's centre), r_a, r_i, d_i, d_a (cm) and the
// number of circle segments.
struct Round_Section_Values {
    int centre_x, centre_y;
    double r_outer, r_inner, d_inner, d_outer, segments;
};
extern Round_Section_Values ROUND_SECTION_VALUES;

// Sheet geometry for scripted input: size, the write button's top-left
// corner from the sheet's top-left corner, and the sheet's events.
enum {
    ROUND_SHEET_WIDTH = 364,
    ROUND_SHEET_HEIGHT = 221,
    ROUND_SHEET_CANCEL = 2,
    ROUND_SHEET_WRITE = 9,
    ROUND_SHEET_EDITED = 10,
};

// The sheet "KREIS(RING)-QUERSCHNITT": outer and inner radius, axis
// distances of the inner and outer bars, number of circle segments (step
// arrows 0 to 50). Cancel closes it; write asks for the file
// (Write_Polygon_Keyword_File, single bars, at most 50 segments, 0 takes
// 32), remembers the values when the file was written and says so. The
// sheet's position is remembered in every case. Result 1 when a file was
// written, else 0.
int Write_Round_Section_Ascii();
