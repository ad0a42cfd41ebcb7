// calc_125_biaxial_internal.h - shared by the files of the design on the
// general section (calc_125_biaxial*.cpp); not for use outside them.
#pragma once

#include <cstdio>

struct Calc21_Block;
struct Section_Model;

// Frees every list's rows and the result rows of the block (counts 0).
void Release_Biaxial_Rows(Calc21_Block *block);

// Takes the driver's results of check type `type` for combination `index`
// (all when negative; `rows` rows were filled) into the model's result
// store and, with a stream and a detail level above 0, writes them into the
// output list. driver_failed: the driver answered an error or a cancel.
// Result: 0 done, non-zero the combination failed.
int Transfer_Biaxial_Results(Section_Model *model, Calc21_Block *block, int type, int index, int rows,
                             bool driver_failed, FILE *stream);

// The fire design of the general section (check type 1, one combination):
// hot design or tabulated data into the result of combination `index` (0
// when negative) and, with a stream and a detail level above 0, the output
// list. Result: 0 done; 6 no temperature profile, 10 cancelled by the user
// (hot design); 1 a failed or not determinable level, or no result slot.
int Transfer_Biaxial_Fire(Section_Model *model, Calc21_Block *block, int index, FILE *stream);

// The service checks of one combination (stress, crack; index 0 or more)
// and of all fatigue combinations into the result store and, with a
// stream and a detail level above 0, the output list; the fatigue transfer
// also runs every combination again alone with the fatigue reinforcement.
// 0 done, 1 the combination (or the fatigue check) failed; a fatigue
// utilisation above 1 only marks the check not satisfied.
int Transfer_Biaxial_Stress(Section_Model *model, Calc21_Block *block, int index, FILE *stream);
int Transfer_Biaxial_Crack(Section_Model *model, Calc21_Block *block, int index, FILE *stream);
int Transfer_Biaxial_Fatigue(Section_Model *model, Calc21_Block *block, FILE *stream);
