// vev_table_cells.h - table blocks of the output list and the cells that
// print numbers into their rows.
//
// A table block ("#SHOWTABLE") is written straight onto the stream between
// two text blocks (the writer closes the open text with Vev_End_Text first):
//   "#SHOWTABLE"
//   "g1 g2 g3"            numbers of leading, title and explanatory lines
//   the g1 + g2 + g3 group lines
//   "h v a b n"           rule line: "0 0 -1 -1" without rules, "1 1 -1 -1 n"
//                         with n vertical rules; long tables append
//                         " 0 0 0 0 0 0 0 2" (two head lines)
//   the n rule positions  in characters from the left edge of the line
//   body lines            each beginning with a blank, markup allowed
//   "#END_OF_TEXT"
// Around ruled tables the writers set VEV_setFlags 640 before the block and,
// after it, move up 0.5 cm and set VEV_setFlags 896.
//
// Each cell writes one field of fixed width into the current table line,
// beginning with a blank. Every writer does nothing for a missing stream. A
// stored result below -0.0001 (the cells of values and utilisations) is an
// error code and shows as a red "  Fehler".
#pragma once

#include <cstdio>

// Layout flags set before a ruled table block and after it.
inline constexpr unsigned VEV_FLAGS_BEFORE_TABLE = 640;
inline constexpr unsigned VEV_FLAGS_AFTER_TABLE = 896;

// Closes a ruled table block: "#END_OF_TEXT\n", the writing position 0.5 cm
// up and the flags after a table. Nothing for a missing stream.
void Vev_End_Ruled_Table(FILE *stream);

// Utilisation ratio, 8 characters. governing < -1.1: " %7.3lf" plain.
// Otherwise a value above 0.0001 is " %7.3lf", red when above 1.001 and
// underlined ("╬u" ... "╬r") when within 0.0001 of governing; a value in
// (-0.0001, 0.0001] is "   ---  "; a value of -0.0001 or less is the red
// "  Fehler".
void Vev_Utilisation_Cell(FILE *stream, double governing, double value);

// A utilisation that fails above 1 as computed (the shear-torsion
// interaction, the fatigue utilisations), 8 characters: as Vev_Utilisation_Cell, with the value in
// the decimals that show its side of 1 (Vev_Ratio_Text, at most 5) and red
// when above 1.
void Vev_Ratio_Cell(FILE *stream, double governing, double value);

// Section safety t, 8 characters: as Vev_Value_Cell, a t below 1 with the
// decimals that show it below 1 (Vev_Below_Limit_Text, at most 5).
void Vev_Safety_Cell(FILE *stream, double governing, double value);

// Value (reinforcement areas and the like), 8 characters: as
// Vev_Utilisation_Cell with "%7.2lf", never red for a large value, and
// "    --- " for a zero value.
void Vev_Value_Cell(FILE *stream, double governing, double value);

// " " and "%8.2lf" / "%8.3lf", underlined when the value lies within 0.001 /
// 0.0001 of the column's maximum or minimum.
void Vev_Cell_Extreme_8_2(FILE *stream, double max, double min, double value);
void Vev_Cell_Extreme_8_3(FILE *stream, double max, double min, double value);

// Plain cells " %8.1lf", " %7.1lf", " %6.1lf", " %4.1lf", " %9.2lf".
void Vev_Cell_8_1(FILE *stream, double value);
void Vev_Cell_7_1(FILE *stream, double value);

// A value of a results table compared with its limit, 8 characters: " " and
// the value with `decimals` decimals in seven places; where the check found
// it beyond its limit (beyond), with as many more decimals as it takes to
// read beyond the limit as the list prints it (limit_decimals,
// Vev_Above_Limit_Text: a concrete stress -18.0003 against 18.0 is
// "-18.0003", never "-18.00"), the value itself; a negative value is
// compared by its magnitude.
void Vev_Limit_Cell(FILE *stream, double value, double limit, bool beyond, int decimals, int limit_decimals);
void Vev_Cell_6_1(FILE *stream, double value);
void Vev_Cell_4_1(FILE *stream, double value);
void Vev_Cell_9_2(FILE *stream, double value);

// Item `index` (from 0) of a run-in list, through Vev_Printf: before every
// item but the first ";  ", or "\n" when index is a multiple of per_line
// (per_line <= 0 counts as 3); then the text. Returns index + 1 when the item
// was written, index for a missing stream or a null or empty text.
int Vev_List_Item(FILE *stream, int index, int per_line, const char *text);

// Embeds the font symbol picture `name` (width and height in cm) as a
// graphic block: "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n", "0 <w> 0 <h>\n",
// "27 0 <h> %FONT%\<name>.ocm\n", "-1\n". Nothing for a missing stream, a
// null or empty name, a width below 1 or a height below 0.5.
void Vev_Embed_Symbol_Graphic(FILE *stream, const char *name, double width_cm, double height_cm);

// printf into a static buffer of 100 bytes, returned; a text of 100
// characters or more gives "". The next call overwrites the buffer.
const char *Format_Static_100(const char *format, ...) __attribute__((format(printf, 1, 2)));
