// nad_print_table.h - the blocks shared by the annex prints of EN 1993,
// EN 1995, EN 1996 and EN 1999 in the output list: the title block, a part
// heading with the standard's title, the header of a parameter table and
// its value lines, and the subscripted symbols ("└╬\M0╬r": gamma with the
// subscript M0; "╬\" starts a subscript, "╬r" ends it).
//
// Every writer answers the result of its last fprintf (negative after a
// failed write) and writes nothing on a null stream (answer 0).
#pragma once

#include <cstddef>
#include <cstdio>

// "#SHOWTABLE\n1 1 0\n", `title` (a whole line), " <set name>\n",
// "0 0 -1 -1\n", "#END_OF_TEXT\n", then VEV_setYPositionCM(file, 1, -0.5).
int Nad_Print_Title_Block(FILE *file, const char *title);

// "#SHOWTABLE\n0 0 1\n", " <Norm_Title(norm, 0, 0)>" with ", NA <set name>"
// when `with_annex`, "\n0 0 -1 -1\n#END_OF_TEXT\n", then
// VEV_setYPositionCM(file, 1, -0.5).
int Nad_Print_Part_Heading(FILE *file, unsigned norm, int with_annex);

// "#SHOWTABLE\n0 0 0\n", the two tab stops at 12 and 42 and the line
// " Kapitel      Wert                          Bedeutung".
int Nad_Print_Table_Header(FILE *file);

// `letter` followed by the subscript `sub` in output-list markup, into
// buffer (cut to size). Answers buffer.
const char *Nad_Print_Symbol(char *buffer, size_t size, const char *letter, const char *sub);

// Gamma with the subscript "M<index>" followed by `suffix` (null: none).
const char *Nad_Print_Gamma_M(char *buffer, size_t size, int index, const char *suffix = nullptr);

// Value line "              %-11.11s = %-5.2lf               %-40s\n".
int Nad_Print_Value_Line(FILE *file, const char *symbol, double value, const char *explanation);
