// calc_125_biaxial_output.h - the output-list text of the ultimate-limit-
// state design of one load combination of a general (biaxial) section: the
// bending design with the strain state and the area of every reinforcement
// group, the minimum reinforcement of beams, and the shear block (shear,
// torsion, shear with torsion; once without direction or per direction y
// and z), each followed by the run messages of the general-section engine.
#pragma once

#include <cstdio>

struct Calc21_Combination_Row;
struct Calc21_Result;

// Parts of the design text.
enum Biaxial_Output_Part {
    BIAXIAL_BENDING = 0,      // "Biegebemessung (EC 2, 6.1)"
    BIAXIAL_BEAM_MINIMUM = 1, // "Mindestbewehrung (EC 2, 9.2.1.1(1))"
    BIAXIAL_SHEAR = 3         // "Schubbemessung (EC 2, 6.2 / 6.2+6.3 / 6.3)"
};

// Writes part `part` of the design text of combination `row` (N [kN], M_y,
// M_z [kNm], V_y, V_z [kN], T [kNm]) with its result `result` and
// `group_count` reinforcement groups, as a heading at the chapter level
// and lines under one tab stop at 2.0 cm; detail 1 the short form, 2 and
// above the long form. Parts 0 and 1 write nothing when |N|, |M_y|, |M_z|
// are at most 0.01, part 3 nothing without a shear force or torsion above
// 0.01. inner_layer switches off the squares of the national interaction
// verdict. A shear-torsion interaction that the engine failed is marked
// not ok in the direction whose value lies above 1 (the result of the
// combination takes the failure; the text only shows it). A
// failed shear or torsion check whose force exceeds V_Rd,max or T_Rd,max
// gives its reason as "Nachweis: V_z,Ed = ... > V_z,Rd,max = ...". Every
// call ends with the run messages of the engine (detail above 1, or 1 with
// intermediate results or with a failure the messages name). Nothing
// without a stream, row or result.
void Vev_Biaxial_Design_Results(const Calc21_Combination_Row *row, const Calc21_Result *result,
                                int group_count, int inner_layer, FILE *stream, int detail,
                                int intermediate, int part);

// The lines of a beam minimum of EN 1992-1-1, 9.2.1.1 (1) that governs the
// combination (or that no group could take): "Mindestbewehrung maßgebend
// ..." with the terms of (9.1N), as the bending text of the combination
// writes them; and the line of a column minimum that the groups could not
// hold, "Mindestbewehrung für Stützen A_s,min = ... nicht eingelegt: max.
// Bewehrung der Gruppen erreicht (zusammen ... cm²)".
// For detail level 0, whose list has no design text. Nothing when no
// minimum governs, or without a stream, row or result.
void Vev_Biaxial_Minimum_Governs(const Calc21_Combination_Row *row, const Calc21_Result *result, FILE *stream);
