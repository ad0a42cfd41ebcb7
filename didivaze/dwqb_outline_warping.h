// dwqb_outline_warping.h - the warping function of the whole section in
// the outline method: the seven warping integrals of every wall, their sums
// up the item tree, the normalisation of every part (mean ordinate 0, its
// centroid as pole), the coupling of several parts at their common shear
// centre, and the shear-centre record of the whole model.
//
// Warping sums of an item (numbering of dwqb_items.h), dA = t ds along the
// centre lines: 28 int w, 29 int w y, 30 int w z, 31 int w2, 32 int w y2,
// 33 int w yz, 34 int w z2.
#pragma once

#include "didivaze/dwqb_shear_centre.h"

struct Dwqb_Result_Item;

// The record that Dwqb_Outline_Warping hands to its normalisation visits
// (fields in this order). The shift record is the pair data of the visits.
struct Dwqb_Warping_Norm_Context {
    double *sums;             // values of the whole-model item
    Dwqb_Warping_Shift shift; // constant and pole of the current part
    // Over the parts, from their centre-line totals and shear centres: sum
    // Iz, Iy, Iyz, Iy yM, Iyz yM, Iyz zM, Iz zM (Iy of z2, Iz of y2).
    double line_sums[7];
    double outline_sums[7];   // the same from the parts' outline summaries
    double c1, c2;            // the common shear centre of the parts (y, z)
    int coupling;             // 0 first visit, 1 second visit
    int parts;                // parts of the whole model
};

// Group callback of both normalisation visits (data: the context): shifts
// the part's warping sums by its constant (and the whole model's sums with
// it), sets the constant and pole for the pair callback, and in the first
// visit of a model of several parts adds the part's coupling sums. Result: 1.
int _Normalise_Part_Warping_Callback(Dwqb_Result_Item *part, void *context);

// The warping function of the current item tree: the wall integrals, the
// sums, the normalisation (and coupling) visits and DWQB_SHEAR_CENTRE.
// Result: 1.
int Dwqb_Outline_Warping();
