// calc_125_uniaxial_output.h - the output-list text of the ultimate-limit-
// state design of one load combination of a standard section in uniaxial
// mode: the bending design, the minimum reinforcement of beams, and the
// shear block (shear, torsion, shear with torsion, web-to-flange connection
// and shear at joints), each followed by the run messages of the engine; and
// the limit strains of a design.
#pragma once

#include <cstdio>

struct Calc15_Combination_Row;
struct Calc15_Result_Row;

// Parts of the design text.
enum Uniaxial_Output_Part {
    UNIAXIAL_BENDING = 0,        // "Biegebemessung (EC 2, 6.1)"
    UNIAXIAL_BEAM_MINIMUM = 1,   // "Mindestbewehrung (EC 2, 9.2.1.1(1))"
    UNIAXIAL_SHEAR = 3           // "Schubbemessung (EC 2, 6.2 / 6.2+6.3 / 6.3)"
};

// Writes one part of the design text of the combination `row` (N [kN], M
// [kNm], V [kN], T [kNm]) with its result row `result`, as a heading at the
// chapter level and lines under one tab stop at 2.0 cm:
//   part 0 and 1: the design forces, at part 0 d, z and x (detail 1 in one
//     line, 2 and more in words), the reinforcement (red "Fehler" for an
//     error) and, when it was raised above the static need, the static and
//     minimum areas; nothing when |N| and |M| are at most 0.01;
//   part 3: shear, torsion, the shear-torsion interaction with the
//     engine's verdict (its flag, which the result of the combination
//     takes; the text only shows it), the flange connection of T and
//     double-T sections, the joint (with the comparison v_Edi against
//     v_Rdi,max when that limit stopped its design, and beside a joint its
//     cohesion and friction carry), and the line of the
//     shear reinforcement; nothing, run messages included, when |V| and |T|
//     are at most 0.01.
// section_kind: 0 rectangle, 1 T, 2 double-T, 3 circle; inner_layer: a
// circle has an inner reinforcement layer; contact_width b_i (cm) scales
// the joint stresses to one metre. Results that cannot be determined are
// marked -1 in the result row (A_su for d < 0.01 cm, a_sbv without V_Rd,max,
// A_sT, a_sbt and the interaction without T_Rd,max, a_sbi without
// v_Rdi,max). The reason of a failure stands with the values compared: a
// ratio above the largest ratio (flag 0x8) as "max. Bewehrungsgrad
// überschritten: ρs = ... > ..." over the block's concrete, a failed shear
// or torsion check whose force exceeds V_Rd,max or T_Rd,max as "Nachweis:
// V_Ed = ... > V_Rd,max = ...". After the part, at detail level 2 and more,
// at level 1 with intermediate results or with a failure the messages name
// (Run_Messages_Name_Failure), the run messages of the standard-section
// engine. Nothing without a stream, row or result.
void Vev_Uniaxial_Design_Results(const Calc15_Combination_Row *row, Calc15_Result_Row *result,
                                 int section_kind, int inner_layer, double contact_width,
                                 FILE *stream, int detail, int intermediate, int part);

// The line of the terms of a minimum of EN 1992-1-1, (9.1N) that raised
// the areas of row `result` (rho, b_t, d and A_s,min) of a section of
// `kind`, as the bending text of the combination writes it. For detail
// level 0, whose list has no design text.
// Nothing when no such minimum raised the row, or without a stream or row.
void Vev_Uniaxial_Minimum_Governs(const Calc15_Result_Row *result, int kind, FILE *stream);

// The limit strains of an ultimate-limit-state design (per mille; kappa in
// degrees): at detail level 1 and below the line "╬_Grenzdehnungen╬r: ...",
// above it "Dehnungen im Bruchzustand (GZT)" with the strains in words. The
// caller decides whether they are written (intermediate results, strains
// above its threshold). Nothing without a stream.
void Vev_Limit_Strain_Lines(FILE *stream, int detail, double eps_c1, double eps_s1, double eps_s2,
                            double eps_c2, double kappa);

// The concrete strains of a service state (per mille; kappa in degrees): at
// detail level 1 and below the line "╬_Dehnungen╬r: ..." with eps_c1, eps_c2
// and kappa, above it "Dehnungen im Gebrauchszustand (GZG)" with the most
// compressed and the most stretched concrete fibre and the direction. The
// caller decides whether they are written. Nothing without a stream.
void Vev_Service_Strain_Lines(FILE *stream, int detail, double eps_c1, double eps_c2, double kappa);

// The strains of a strain state (per mille; kappa in degrees) under a title:
// one line "<title>: ¥╬\\c1╬r = ..." with the five values, or, in words, the
// title on a line of its own followed by the most compressed and most
// stretched fibres of concrete and steel and the direction of the principal
// strain on three lines. Nothing without a stream.
void Vev_Strain_Lines(FILE *stream, const char *title, int in_words, double eps_c1, double eps_s1,
                      double eps_s2, double eps_c2, double kappa);
