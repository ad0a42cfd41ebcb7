// calc_125_summary.h - the short summary of one combination's result in the
// output list: its design forces, the reinforcement lines of the check type
// and, for the safety check and the strain state, the section safety or the
// strains.
#pragma once

#include <cstdio>

struct Section_Model;

// Summary modes.
enum Combination_Summary_Mode {
    SUMMARY_NORMAL = 0,  // forces and the reinforcement lines of the type
    SUMMARY_MINIMUM = 1, // the minimum reinforcement (crack check, beams)
    SUMMARY_SERVICE = 2  // after a stress or crack check
};

// Writes the summary of combination `index` of check type `type` under one
// tab stop at 20 cm (cleared at the end). Mode 1: the crack check's
// restraint minimum ("Mindestbewehrung", not in "nur Check" mode), or the
// beam minimum of the bending design: the largest area per face (group) of
// its minimum rows and the line "einschl. Mindestbewehrung" with the
// largest of those, of every combination of the type and of the base
// reinforcement (only with minimum reinforcement switched on and minimum
// rows present, Minimum_Rows_Present); the index is not used. Nothing
// else. Otherwise the line "Bemessungsgrößen" with every force
// whose shown value exceeds 0.01 in magnitude (N, M_y, V_z, M_z, V_y, T, in
// the model's unit choice; a fifth item starts a new line) and the
// reinforcement lines of the type. Nothing for a negative type or index, an
// index beyond the type's combinations, a null model or no stream.
void Vev_Combination_Summary(const Section_Model *model, int type, int index, FILE *stream, int mode);
