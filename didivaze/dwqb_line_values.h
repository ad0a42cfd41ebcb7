// dwqb_line_values.h - section values of the line model (every wall a
// straight line from its start node to its end node carrying t_m L): second
// moments, principal axes and moments, principal coordinates of the nodes,
// section moduli, third-moment terms, the check for a line-like section;
// the unit warping ordinates with the closed-cell correction, the warping
// constants, sectorial products and warping asymmetry; and the guard of the
// 2 x 2 moment matrices that the shear-flow steps invert.
//
// Both steps read the run totals (line-model area and centroid) and write
// the section values of DWQB_MODEL (field numbers at the fields of
// Dwqb_Section_Values) and the node and wall working fields of dwqb_run.h.
#pragma once

// The principal axes of the centroidal moments Iy (of z2), Iz (of y2), Iyz:
// alpha in [-pi/4, pi/4] from the y axis to axis 1, I1 about axis 1, I2
// about axis 2. Without a noticeable product moment (|Iyz| <= 1e-6 (|Iy| +
// |Iz|)) alpha = 0, I1 = Iy, I2 = Iz.
void Dwqb_Principal_Moments(double Iy, double Iz, double Iyz, double *alpha, double *I1, double *I2);

// Second moments (fields 6-8, 10-12), polar moment, principal angle and
// moments (13-16), the nodes' principal coordinates, the section moduli
// (17-20, computed ones only) and the third-moment terms (21, 22). With the
// wall-rectangle switch each wall counts as its rectangle and the extremes
// take the rectangles' corners. With given area values (run flag 2) the
// given angle and principal moments stay and the moments follow from them.
// Sets DWQB_STATE 5 after writing when a principal moment is below 0.0001
// in magnitude (a line-like section). Needs at least one node.
void Dwqb_Line_Section_Values();

// Unit warping ordinates of every wall end (about the centroid, corrected by
// the torsional flows of the cells, normalised, then moved to the shear
// centre of fields 23, 24 and normalised again), the torsional shear flow
// per unit torque of every wall, and fields 25-30 and 37-40; a given warping
// constant (run flag 8, field 30 positive) scales the ordinates to it. Runs
// after Dwqb_Line_Section_Values and after the cell flows are known.
void Dwqb_Line_Warping();

// Guards the symmetric matrix [[a, m], [m, b]] before it is inverted: an
// eigenvalue smaller than 1e-6 times the other is replaced by 1e-6 times
// the other (with its own sign) and the matrix rebuilt from them. *out
// receives 1 / (lambda1 lambda2), the determinant's reciprocal, for any
// non-zero product (also a negative one, which only negative areas give); 0
// for a zero matrix. Result: 1 unchanged, 0 regularised.
int Dwqb_Regularise_Moments(double *a, double *b, double *m, double *out);
