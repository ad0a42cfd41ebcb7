// dru_brand_ziruri_section.h - the picture of a general section (outline,
// openings, point-shaped openings, bars and line reinforcement) under a
// title line, as a "#SHOWGRAFIC" block of an output list.
//
// Group order of the section as the picture reads it: group 0 the outline
// (polygon or circle), groups 1 .. n_o the openings, then n_p point groups
// (bars), then n_l line groups (line reinforcement), then, when the switch
// is set, the point group of the point-shaped openings. Node coordinates
// are in m, the picture in cm: a node (y, z) is drawn at x = X_0 - 100 y,
// y' = Y_0 - 100 z with the window's origin (X_0, Y_0) half a margin beyond
// the largest y and z of the outline, the bars and the lines. A circle is
// drawn as the 32-gon of equal area (radius r sqrt(phi / sin phi), phi =
// 2 pi / 32).
#pragma once

#include <cstdio>

#include "didivaze/xziruri_model.h"

// Nothing without a stream or a section.
void Dru_Brand_Write_Ziruri_Section(FILE *stream, const Ziruri_Section *ziruri, int n_o, int n_p, int n_l,
                                    int point_openings, const char *title);
