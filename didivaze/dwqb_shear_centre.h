// dwqb_shear_centre.h - the shear centre and warping constants of an item of
// the outline method (the whole model or one part) from its centre-line
// integrals, and the shift of a wall's warping ordinate by a constant.
//
// All integrals are taken with dA = t ds along the centre lines; lengths L,
// warping ordinates L2, warping constant L6.
#pragma once

struct Dwqb_Result_Item;
struct Dwqb_Shear_Centre;
struct Dwqb_Shear_Pair;

// Fills *out (layout of Dwqb_Shear_Centre: yM, zM, omega min, omega max, Iw
// about the shear centre, Iw referred to the centroid, sectorial products
// with z and with y, warping asymmetry value) from the item values v (item
// numbering of dwqb_items.h: 18 A', 19..23 first and second moments, 24..27
// third moments, 28..34 warping sums, 16, 17 warping extremes, 45, 46
// torsion constants). All zero for A' = 0. A section whose moment matrix has
// an eigenvalue below 1e-6 times the other keeps the centroid as shear
// centre; a warping constant below 1e-6 A' IT counts as 0. Nothing for a
// null out; a null v gives zeros.
void Dwqb_Calc_Shear_Centre(const double *v, Dwqb_Shear_Centre *out);

// The shift of the warping ordinates of a wall: the constant that is
// subtracted and the new pole (y, z) of the ordinates.
struct Dwqb_Warping_Shift {
    double shift;
    double pole_y;
    double pole_z;
};

// Pair callback (data: a Dwqb_Warping_Shift): subtracts the shift from the
// wall item's ordinates at both ends (values 50, 51), gives it the new pole
// (52, 53) and updates its warping sums 28..34 so that they describe the
// shifted ordinate. Nothing without pair, data, wall or wall item. Result: 1.
int _Shift_Pair_Warping(Dwqb_Shear_Pair *pair, void *shift);
