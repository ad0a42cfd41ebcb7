// dwqb_extents.h - extents of the thin-walled model without the section
// integrals, and the move and rotation of a built model in place; used by
// the profile loader around a calculation.
#pragma once

// Extents of the model through the four pointers (all must be valid).
// Result 0: the section values already hold valid extents (y min < y max and
// z min < z max), which are written. Result 1: computed anew, the section
// values unchanged. Without stress-model results (DWQB_FLAGS bit 0x1000 clear
// and DWQB_ZIRURI_ENABLED 0) the extents of the walls' centre-line
// rectangles; with them those of every point of the walls' outlines, which
// are built for it. No wall (or no present piece): all four 0.
int Dwqb_Outline_Only(double *y_min, double *z_min, double *y_max, double *z_max);

// Moves every node by (t[0], t[1]) and then turns it about the origin by the
// angle t[2] (radians), and rebuilds the geometry of every wall with both
// nodes exactly as Dwqb_Calc_Line_Geometry makes it from the new end points,
// the rise and the thicknesses. Outlines, results and section values are not
// touched: calculate again. Result: 1.
int Dwqb_Transform_Model(const double *t);
