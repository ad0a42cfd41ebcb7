// calc_125_envelope.h - the envelope of the results of a check type and of
// the whole position, and the total of a reinforcement record.
//
// Merge rule of every envelope element: a target that is not an error code
// (above -0.001) takes the source value when the source is larger or is an
// error code (below -0.001); a target that holds an error keeps it, so the
// first error code met stays in the envelope.
#pragma once

struct Reinforcement_Amounts;
struct Section_Model;

// Envelope of check type `type` (0 to 8) after its combinations were
// designed, or of the position for type -1.
//   Type t (only when results_present[t]): governing[t] := -1 and
//   envelopes[t] cleared; every combination's faces (uniaxial: A_sa/A_si of
//   a circle, else A_so/A_su; biaxial: the first group_count groups), links,
//   torsion and flange values (4 to 9, uniaxial also 10 to 12) are merged;
//   an error code merged sets error_flags[t] and RUN_DESIGN_FAILED. The
//   governing combination (governing[t] = index + 1) is the first one with
//   the largest total; an error total, once taken, stays governing. Then by
//   type: the beam minimum rows (type 0 with minimum reinforcement), the
//   restraint minimum (3), the fatigue reinforcement with its links (5) are
//   merged; types 2 to 5 in "nur Check" mode and type 7 get governing -1;
//   type 6 keeps its smallest section safety in governing_value (governing
//   [6] its combination) and sets error_flags[6] and RUN_INPUT_FAILED when
//   that is an error code.
//   Type -1: envelopes[9] := merge of the envelopes of the types 0 to 7 that
//   ran, with the base reinforcement when it is switched on, and its total.
// Result: 1; for -1, 0 when a check type that ran is in "nur Check" mode
// (stress, crack, tightness or fatigue). 1 for null or any other type.
int Build_Result_Envelope(Section_Model *model, int type);

// true when combination k of check type t has a failed design: an error
// code among the amounts of its result that the type envelope merges
// (faces or groups, links, torsion, flanges, joint). false for a null
// model, a type or index out of range or no results.
bool Combination_Design_Failed(const Section_Model *model, int type, int index);

// Sets the total (entry 77) of `amounts`: a circle A_sa + A_si, a biaxial
// section the sum of its first group_count groups, another standard section
// A_so + A_su; -1 when a summand is an error code (below -0.1). A total above
// 0.001 is then divided by the concrete the amounts belong to
// (Ratio_Concrete_Area, cm2: 100 cm x h for a slab, else the section's
// area) when that is above 0, giving the reinforcement ratio; with no area
// it stays the sum.
// Nothing for a null argument.
void Sum_Result_Reinforcement(const Section_Model *model, Reinforcement_Amounts *amounts);
