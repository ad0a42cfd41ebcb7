// standin_input_pages.h - what the model uses of the input pages: the
// polygon checks that the data check calls for a polygon section.
//
// Stand-in: not yet complete; replaced when the input pages are built. Only
// the outline (node count, identical nodes, crossing edges) and the list
// limits are tested here.
#pragma once

#include <cstdio>

struct Section_Model;

// Checks the polygon lists of the model. Each finding is written with
// Vev_Error_Line into `out` when given and shown with PrintMessage when
// `show` is set and the program is not in refresh mode. Stops at the first
// finding. Result: 1 a finding or a list limit exceeded, else 0 (0 for a
// null model).
int Poly_Check_All(Section_Model *model, FILE *out, int show);
