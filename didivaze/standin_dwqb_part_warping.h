// standin_dwqb_part_warping.h - the warping ordinates of the walls of one
// part in the outline method, which the shear-flow step of a part calls
// before and after its closed-cell correction; not built yet.
//
// Stand-in: incomplete. Leaves the ordinates as they are.
#pragma once

struct Dwqb_Result_Item;

// Unit warping ordinates and sectorial flows of the walls of the part item.
// Stand-in: does nothing.
void _Calc_Part_Warping(Dwqb_Result_Item *part);
