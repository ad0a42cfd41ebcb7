// nad_sheet_grid.h - the grid shared by the annex sheets of EN 1993, EN 1995,
// EN 1996 and EN 1999 (a view area 382 px wide): colours, fonts, block
// headings that open and close, the column header, the row painter with its
// two bands and texts at the clause (x 10), symbol (x 67) and explanation
// (x 206) columns, and symbols with a subscript.
//
// Row coordinates: a row's y is the baseline of its texts; its bands start
// `band_above` px above y and end at y + height (y + 2 for height 1).
#pragma once

const int NAD_FONT_NORMAL = 0x1000;
const int NAD_FONT_SMALL = 0x1002; // subscripts and explanations
const int NAD_FONT_BOLD = 0x11000; // block headings, column header
const int NAD_LINE = 11;           // lines of a multi-line explanation

struct Nad_Sheet_Colours {
    int heading; // RGB 205, 254, 244
    int band;    // RGB 234, 255, 251
    int rule;    // RGB 130, 130, 130
    int black;
    int grey;    // RGB 192, 192, 192: a subscript whose field cannot be edited
    int white;
};

// The colour indices, taken from Nearest_RGB_Color at the first call.
const Nad_Sheet_Colours &Nad_Sheet_Colours_Get();

// Block heading at y: band x 4 to 382 from y - 13 to y + 6 and the check box
// at (26, y) with the title in the bold font, bound to *open, always active.
void Nad_Sheet_Heading(int area, int y, const char *title, int *open);

// Column header of an open block whose heading is at h: a blank band row at
// h + 12, "Kapitel" (x 10), "Parameter" (x 67) and "Erläuterung" (x 206) in
// the bold font at h + 32, a black line x 4 to 382 at h + 36. The first
// rule row is at h + 60.
void Nad_Sheet_Column_Header(int area, int h);

// Row painter: with a height other than 0 (above 0 when `positive_only`)
// the two bands x 4 to 56 and 200 to 382 from y - band_above, then each
// non-empty text (null allowed): clause and symbol in the normal font,
// explanation in `font`, on the baseline y + text_dy. Answers y + height.
int Nad_Sheet_Row(int area, int y, int height, const char *clause, const char *symbol,
                  const char *explanation, int font, int band_above, bool positive_only = false,
                  int text_dy = 0);

// More lines of an explanation: lines[1..] at x below y, 11 px apart, in the
// small font (lines[0] is the row's own explanation).
void Nad_Sheet_More_Lines(int area, int x, int y, const char *const *lines, int count);

// A letter at (x, y) in the normal font and its subscript in the small font
// at (sub_x, y + 2) (sub_x < 0: x + 8), in `colour` (< 0: black).
void Nad_Sheet_Symbol(int area, int x, int y, const char *letter, const char *sub, int sub_x = -1,
                      int colour = -1);

// x + the width of `text` in `font`: where a subscript after it starts.
int Nad_Sheet_After(int x, const char *text, int font = NAD_FONT_NORMAL);

// Plain text at (x, y) in `font`, black.
void Nad_Sheet_Text(int area, int x, int y, const char *text, int font = NAD_FONT_NORMAL);
