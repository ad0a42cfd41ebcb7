// dwqb_warping_pass.h - the warping pass of the outline method: along the
// shear groups of every part, wall by wall, the sectorial static moment
// referred to the shear centre, its scaling into the unit warping shear
// flow (per unit bimoment, -S_w / Iw), the circulating correction of closed
// cells, the flow resultants, moment and flexibility, and the extreme
// warping ordinates of every wall, part and of the whole model.
//
// Wall item values written (numbering of dwqb_items.h): 66..71 the flow
// (dwqb_wall_warping.h), 77 int q_w/t dx, 39, 40 int q_w dy, int q_w dz, 44
// (IT open + IT cells) int q_w2/t dx, 16, 17 the least and greatest ordinate
// about the shear centre. Part items: 39, 40, 44 as sums, 16, 17 extremes;
// the whole-model item 39, 40, 44 and the merged extremes 16, 17.
#pragma once

#include "didivaze/dwqb_results.h"

struct Dwqb_Result_Item;
struct Dwqb_Shear_Pair;

// The record of one warping pass (fields in this order).
struct Dwqb_Warping_Pass_Record {
    Dwqb_Shear_Centre model; // shear centre of the whole model
    Dwqb_Shear_Centre part;  // shear centre of the current part
    double sums[4];          // moment about the shear centre, int q_w dy, int q_w dz, int q_w2/t
    double *model_values;    // values of the whole-model item
    double part_min;         // least ordinate of the current part
    double part_max;         // greatest ordinate of the current part
    int model_started;       // the model's extremes hold values
    int part_started;        // the part's extremes hold values
};

// Visitor callbacks of the pass (data: the Dwqb_Warping_Pass_Record). Each
// returns 1 and does nothing for a null argument.
// Model before: the whole model's shear centre (Iw below 1e-6 A'3 counts as
// 0) and the node working fields reset.
int _Warping_Pass_Begin(Dwqb_Result_Item *whole, void *record);
// Group before: the part's shear centre, its extremes cleared.
int _Warping_Pass_Part_Begin(Dwqb_Result_Item *part, void *record);
// Pair: the sectorial static moment along the wall, carried on at the
// node where the group leaves it, and the wall's extreme ordinates.
int _Warping_Pass_Wall(Dwqb_Shear_Pair *pair, void *record);
// Group after: scaling into unit flows, the cell correction and the
// integrals of the part's walls.
int _Warping_Pass_Part_End(Dwqb_Result_Item *part, void *record);

// Member callbacks of the cell correction of the warping flow (reference:
// the wall; data unused): the wall's share of the cell system (right-hand
// side int q_w/t dx, flexibility int dx/t) and the solved circulating flows
// added to its flow. Result: 1.
int _Assemble_Cell_Warping(void *wall, int type, void *data);
int _Apply_Cell_Warping(void *wall, int type, void *data);

// The warping pass over all parts of the current whole-model item, then
// its values 39, 40, 44 and the shear-centre record from its values. Does
// nothing without a whole-model item. Result: 1.
int Dwqb_Warping_Pass();
