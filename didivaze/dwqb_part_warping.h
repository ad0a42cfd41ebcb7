// dwqb_part_warping.h - continuous warping ordinates over the walls of one
// part of the outline method: each wall carries its own ordinates at its two
// ends (item values 50, 51), and this step shifts every wall by a constant
// so that the walls meeting at a node agree there.
#pragma once

struct Dwqb_Result_Item;

// Starting from the first pair that fixes a node, shifts the ordinates of
// the part's walls along its shear-group pairs until no more wall can be
// settled. Uses the nodes' flag 0x2000 and ordinate (work[3]) and the
// pairs' done mark 0x100000. A part whose walls cannot all be reached prints
// "_Calc_Part_Warping: mlines(=%d) != nlines(=%d)" and goes on: the settled
// walls keep their shifted ordinates, the others their own. Nothing for a
// null or pairless part.
void _Calc_Part_Warping(Dwqb_Result_Item *part);
