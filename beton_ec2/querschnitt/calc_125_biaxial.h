// calc_125_biaxial.h - the design of one load combination (or of all
// combinations of a check type at once) on the general section: the
// position's model is turned into the biaxial check block (CALC21_BLOCK),
// the check settings and load rows are filled, the material laws and check
// parameters are tested, the biaxial check driver runs once without an
// output list, and its results go into the model's result store, with the
// output-list text of the combination when a stream is given.
#pragma once

#include <cstdio>

struct Calc21_Block;
struct Section_Model;

// 1 once the first biaxial design has initialised CALC21_BLOCK and
// allocated its material set (one concrete, two steels); never cleared.
extern int CALC21_SETUP_DONE;

// Designs combination `index` (0-based; negative: all combinations of the
// type) of check type `type` on the general section. Result:
//   0 nothing to do (negative type or above 8, index at or beyond the type's
//     count, switch off, the water-tightness check, which has no design on
//     the general section) or the design succeeded;
//   1 failed: the block could not be filled (a polygon with too many
//     groups; hot values missing), the material laws or the check
//     parameters were refused (red line), the driver failed or was
//     cancelled, or the transfer failed the combination;
//   6 or 10 for the hot fire design (profile not determinable; cancelled).
// The lists and result rows of the block are released before every return
// that allocated them. Never call it for a model on the strip model.
int Design_Combination_Biaxial(Section_Model *model, int type, int index, FILE *stream);

// Fills the check settings of `type` and its load lists in `block` for
// `rows` rows (combination `index`, or all when negative) from the model;
// the rows' forces in kN and kNm, below 0.001 exactly 0. An allocation
// failure ends the program through Stop_Out_Of_Memory. Returns the list
// the type's driver run reads (null for a type without a design).
struct Calc21_Combination_List;
Calc21_Combination_List *Fill_Biaxial_Settings_And_Loads(const Section_Model *model, int type, int index,
                                                         int rows, Calc21_Block *block);
