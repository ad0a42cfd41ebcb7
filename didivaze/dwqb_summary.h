// dwqb_summary.h - section summaries of the thin-walled outline method: the
// section values of a block of outline sums (whole section, a part or a
// wall) with, given the item tree, the extreme principal coordinates and
// normal-stress factors over the wall outlines; the centre-line totals of an
// item; and the normal-stress factors at a point of the whole section.
//
// Principal axes: alpha in [-pi/4, pi/4] from the y axis towards z, I1 about
// the axis at alpha (the one nearer to y), I2 about the other; xi = dy cos
// alpha + dz sin alpha, eta = dz cos alpha - dy sin alpha from the centroid.
// At exactly 45 degrees (Iy = Iz) alpha is -pi/4 for a positive product
// moment and +pi/4 for a negative one, I1 always the moment about axis 1.
#pragma once

struct Dwqb_Line_Totals;
struct Dwqb_Result_Item;
struct Dwqb_Section_Summary;

// The first 16 sums of an item: 0 A; 1, 2 integrals of y, z dA; 3, 4, 5 of
// y2, yz, z2 dA; 6..9 of y3, y2z, yz2, z3 dA; 10..13 y min, y max, z min,
// z max of the outline; 14, 15 least and greatest wall thickness.
struct Dwqb_Outline_Sums {
    double v[16];
};

// Fills *summary (all 38 values, layout in dwqb_results.h) from the sums;
// with a tree (a group item) also values 26..37 from its wall outlines,
// else they stay 0. A non-positive area leaves the centroid at 0 and the
// moments about the origin; a quotient whose divisor is 0 stays 0. Nothing
// for a null summary or null sums.
void Dwqb_Section_Values_From_Sums(const Dwqb_Result_Item *tree, const double *sums, Dwqb_Section_Summary *summary);

// The centre-line totals of an item from its centre-line sums (values 18..23:
// dA, y, z, y2, yz, z2): area, centroid (0 for a non-positive area), first
// moments, moments about the origin and centroidal, principal angle and
// moments. Nothing for a null out; a null item gives zeros.
void Dwqb_Calc_Line_Totals(const Dwqb_Result_Item *item, Dwqb_Line_Totals *out);

// Factors of the normal stress at (y, z) of the whole section, sigma = N
// out[0] + M1 out[1] + M2 out[2] (M1, M2 about the principal axes): 1/A,
// eta / I1, -xi / I2, each 0 when its divisor is exactly 0; all 0 without
// a section summary. Nothing for a null out.
void Dwqb_Normal_Stress_Factors(double *out, double y, double z);
