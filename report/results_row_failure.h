// results_row_failure.h - which rows of a results table stand for a failed
// check, so that each carries the error mark at its end as the safety
// check's rows below 1 do: the verdicts the run has settled, read back,
// never judged anew.
#pragma once

struct Section_Model;

// true when combination `index` of check type `type` failed: an error code
// among the amounts the type's envelope merges (Combination_Design_Failed:
// faces or groups, links, the shear-torsion interaction, flanges, joint),
// an exceedance recorded for it (check_exceedances.h: a stress, crack width
// or diameter, minimum, compression zone or fatigue range beyond its
// limit), a section safety below 1 (Section_Safety_Holds), a strain state
// that could not be found, or a fire utilisation above its limit or not
// determinable. false for a null model or a row that does not exist.
bool Results_Row_Failed(const Section_Model *model, int type, int index);

// true when the fatigue check as a whole is not satisfied or failed (its
// settled verdict: CHECK_COUNTERS[5] or the check's error flag), for the
// row of its stress ranges and utilisations.
bool Results_Fatigue_Failed(const Section_Model *model);
