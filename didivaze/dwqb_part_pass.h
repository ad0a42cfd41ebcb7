// dwqb_part_pass.h - the part pass of the outline method: for every part
// its section values, then wall by wall along its shear groups the first
// moments of area about the part's principal axes (from which the
// shear-flow step forms the unit shear flows) and the sectorial increment
// of every wall; then the flow integrals of the whole model, the torsional
// flows per unit torque and the warping function.
//
// Wall item values written (numbering of dwqb_items.h): 50..77 cleared; 51
// the sectorial increment int (y dz - z dy) from the start node to the end
// node; 54, 55 the first moment S_xi at the start and end node with its
// deviations 56..59 at s = -0.6, -0.2, 0.2, 0.6; 60, 61 and 62..65 the same
// of S_eta. Node fields: flags bit 0x1000 (passed by a group), work2[1],
// work2[2] the accumulators of S_xi and S_eta.
#pragma once

#include "didivaze/dwqb_part_shear.h"

struct Dwqb_Result_Item;
struct Dwqb_Shear_Pair;

// Visitor callbacks of the part pass (data: the Dwqb_Part_Pass_Record).
// Each returns 1 and does nothing for a null argument.
// Model before: the whole summary from the whole-model item's sums and
// the node working fields reset.
int _Part_Pass_Model_Begin(Dwqb_Result_Item *whole, void *record);
// Group before: the part summary with the centroid, principal angle and
// moments of the part's centre lines, and the part's second moments about
// the whole section's centroid.
int _Part_Pass_Part_Begin(Dwqb_Result_Item *part, void *record);
// Pair: the wall's first moments and sectorial increment.
int _Part_Pass_Wall(Dwqb_Shear_Pair *pair, void *record);

// The part pass over the current item tree, then the whole-model item's
// cell count, flow resultants (35..38), shear coefficients (41..43) and
// cell torsion constant (46), every wall's value 72 divided by that
// constant, and Dwqb_Outline_Warping. Result: 1.
int Dwqb_Part_Values();
