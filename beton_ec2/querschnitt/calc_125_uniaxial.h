// calc_125_uniaxial.h - the design of one load combination (or of all
// combinations of a check type at once) of a standard section on the strip
// model: the model is turned into the uniaxial check block (CALC15_BLOCK),
// the load rows are filled, the material and check parameters are tested,
// the check driver runs once without an output list, and its results go into
// the model's result store, with the output-list text of the combination
// when a stream is given.
#pragma once

#include <cstdio>

struct Calc15_Block;
struct Combination_Result;
struct Section_Model;

// Designs combination `index` (0-based; a negative index: all combinations
// of the type, one row of zero forces when there are none) of check type
// `type`. Result:
//   0 nothing to do (negative type or type above 8, index at or beyond the
//     type's count, a section not designed on the strip model, the type's
//     switch off or type 8) or the design succeeded;
//   1 the design failed: material data or check parameters refused (with
//     "Fehler bei den Materialdaten" or "Fehler bei den Nachweisparametern
//     (...)" in red, the latter naming the parameter where the material
//     laws refuse one: calc_125_parameter_refusal.h), hot material values
//     missing, the driver did not run,
//     a strain state that cannot be determined, or a failed check transfer.
// The types 0 (bending and shear), 6 (section safety) and 7 (strain state)
// are transferred here; 1 to 5 by their own transfer. The block's lists and
// result rows are released before every return that allocated them.
int Design_Combination_Uniaxial(Section_Model *model, int type, int index, FILE *stream);

// The bending rows 0 ... filled - 1 of a driver run on `block` into the
// results of combination `index` (row k into combination k for a negative
// index), the beam-minimum rows behind them into the model's minimum
// results (with minimum reinforcement switched on), and with a stream
// their list text by the model's detail level: the design text above 0; at
// level 0 only the terms of a minimum of EN 1992-1-1, (9.1N), that raised
// a row (each beam-minimum row gives its terms in the minimum summary).
// Part of Design_Combination_Uniaxial, which runs the driver first.
void Transfer_Uniaxial_Bending(Section_Model *model, Calc15_Block *block, int index, int filled, FILE *stream);

// The calculation kind of the parameter check of check type `type` (0 the
// ultimate-limit-state design and the fire design, 1 the section safety, 2
// the strain state, 4 the service checks and fatigue) and, into *message,
// the red line written when that check refuses the parameters.
int Parameter_Check_Kind(int type, const char **message);


// The ultimate-limit-state strain lines of result q (its entries 449 to 453,
// per mille and degrees), with the strain sketch of kind `kind` first when
// sketches are on: written with a stream, a detail level above 0 and
// intermediate results on, when |eps_c1| or |eps_c2| exceeds `threshold`.
// `drawn`, when given, is the result whose strains the sketch takes (a
// check on a reduced section: its plane at the whole section's faces).
void Uniaxial_Limit_Strain_Lines(const Section_Model *model, Combination_Result &q, int kind, double threshold,
                                 FILE *stream, const Combination_Result *drawn = nullptr);

// Only the strain sketch of Uniaxial_Limit_Strain_Lines, under the same
// conditions: for an output whose own block already writes the strains (the
// bending block of the biaxial design).
void Uniaxial_Limit_Strain_Sketch(const Section_Model *model, Combination_Result &q, int kind, double threshold,
                                  FILE *s);
