// calc_125_restraint_output.h - the parts of a T or I section (and of the
// upstand) that the minimum reinforcement against restraint takes face by
// face (EN 1992-1-1, 7.3.2 (2): the web's tension zone with k_c of (7.2), a
// flange in tension with k_c of (7.3)), as lines of the crack check's
// minimum part: which width and which k_c each part takes. Lines begin with
// LINE_PREFIX; a rectangle writes nothing.
#pragma once

#include <cstdio>

struct Calc15_Block;
struct Calc21_Block;

// Face q (0 bottom, 1 top) of the standard block, letter x ("u", "o"): for
// a flanged section the flange line "Gurt (b_f, h_f): k_c,f, k_f, A_ct,f,
// A_c,eff" when the face has a flange in tension, then the web line "Steg
// (b_w): k_c, A_ct" (with A_c,eff when the face has no flange). Returns 1
// when it wrote them (the caller leaves out its own k_c line), 0 for a
// section without flanges.
int Vev_Restraint_Face_Parts(const Calc15_Block *block, int q, const char *x, FILE *stream);

// Group g (0..3) of the general block, numbered g + 1 in the list: the
// same for the face that governs the group's minimum, with the group's
// half of each A_ct; a side face names the web's height. Returns 1 when it
// wrote them, 0 for a rectangle.
int Vev_Restraint_Group_Parts(const Calc21_Block *block, int g, FILE *stream);
