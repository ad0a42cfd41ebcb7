// ioliwrt_paragraph.h - paragraph writers of the general output-list
// writer: a paragraph with number tidying and superscript substitution,
// lines with one tab stop, note lines, bold lines, the program-version line
// at the right edge, and formula lines that mark a failed check with a bold
// "!!" at the right edge.
//
// Each writer has two layouts, chosen by the layout version of the list
// (Oliplot_Layout_Version): above 334 (this program writes 338) a text
// block of the text layer; up to 334 a one-row "#SHOWTABLE" block, whose
// text is one record line (a line break inside it becomes a blank).
//
// Texts are formatted into 255 bytes (254 characters). A missing stream
// writes nothing. Results: 0 when done, -1 for a missing stream or after a
// failed write.
#pragma once

#include <cstdio>

// Layout versions above this write text blocks; up to it table blocks.
inline constexpr int VEV_TABLE_LAYOUT_LAST = 334;

// The paragraph: the text formatted; with the trim-zeros option every
// decimal number loses its trailing zeros (1.500 -> 1.5, 2.000 -> 2; only a
// number standing on its own: "10.05", "01.10.2020" and "3.00a" stay);
// then the superscripts ² (0xFD) and ³ (0xFC) become "╬/2╬r" and "╬/3╬r",
// markup open before them opened again after them. With the paragraph
// switch off nothing is written (result 0). The text block has the writer
// style.
int Vev_Text_Table(FILE *stream, const char *format, ...) __attribute__((format(printf, 2, 3)));

// One line in the writer style with one tab stop at tab_cm; the tab stop
// goes again and the text block is ended.
int Vev_Tabbed_Text(FILE *stream, double tab_cm, const char *text);
int Vev_Tabbed_Printf(FILE *stream, double tab_cm, const char *format, ...)
    __attribute__((format(printf, 3, 4)));

// A note line in style 3 as a text block of its own (old layout: a
// one-row table, then 0.85 cm up). Only while the style-3 line switch is
// on; with it off nothing is written and the result is the text's length.
int Vev_Note_Printf(FILE *stream, const char *format, ...) __attribute__((format(printf, 2, 3)));
// The same with the switch on for this one call.
int Vev_Note_Printf_Forced(FILE *stream, const char *format, ...)
    __attribute__((format(printf, 2, 3)));

// A bold line in style 5 as a text block of its own (old layout: a table
// whose one line is its leading line, then 0.9 cm up).
int Vev_Bold_Printf(FILE *stream, const char *format, ...) __attribute__((format(printf, 2, 3)));

// The version text of the program folder (its VERSION file below ZIRU;
// without one, the folder in upper case and " Version: ???") as a note line
// that ends 1 cm right of the page width: the left margin goes to
// left - 0.13333 cm x length + page width + 1 for the line and back after.
void Vev_Program_Version_Line(FILE *stream, const char *folder);

// Keeps two lines free and writes the text as a paragraph; when not ok, a
// bold "!!" follows at the right edge of the text's line (0.38 cm up, left
// margin at the page width, then the margin back).
void Vev_Formula_Line(FILE *stream, const char *text, int ok);
