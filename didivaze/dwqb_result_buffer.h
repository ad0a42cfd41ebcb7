// dwqb_result_buffer.h - the result buffer of the outline method: one grown
// block with the whole-model item, the all-walls item, one item per part and
// one per wall and the two arrays of child pointers, and a grown array of
// shear-group pairs (one per wall). Both are kept between calculations and
// only grow, so that repeated calculations of similar models do not
// allocate.
#pragma once

struct Dwqb_Result_Item;

// The all-walls item of the last calculation (its children are all wall
// items, its pairs the whole shear-group array); null without a buffer. The
// whole-model item is DWQB_WHOLE_ITEM (dwqb_results.h).
extern Dwqb_Result_Item *DWQB_ALL_WALLS_ITEM;

// Builds the item tree of the current model after the topology step (parts
// are the walls' part fields): the whole-model item with one part item per
// part (in the order of their first walls), each with its wall items (type 2
// for a wall whose flags word is 1) and its slice of shear-group pairs, and
// every wall's result pointer. The shear groups of a part run through its
// walls node to node, each opened preferably at a free end, else at a wall
// on the outer outline. Failures print a message (none for a failed growth,
// which leaves no item tree) and leave the tree incomplete.
void _Init_Result_Buffer();
