// riss_crack_engine.h - the crack-control engine: effective tensile
// strength, coefficient k and minimum reinforcement against restraint with
// limit bar diameters, for up to four reinforcement layers of one section,
// by the code family of the material set:
//   EN 1992-1-1, 7.3.2 with 7.3.3 (recommended values: Table 7.2N read at
//   the diameter of (7.6N) in bending, (7.7N) under central restraint; or
//   the annex rules when the annex code of the set's annex copy is not 0),
//   DIN 1045-1, OENORM B 4700 and DIN 1045 (7.88).
// The engine keeps no state between calls; everything is in the record.
#pragma once

#include "stbnch/riss_crack_record.h"

// Error codes in as_min[0].
constexpr double RISS_ERROR_REFUSED = -1.0;  // glass-fibre bars: no minimum reinforcement
constexpr double RISS_ERROR_BEYOND = -6.0;   // diameter beyond the code's table

// Computes record->fct_eff, record->k_out and, for the layers
// 0..layer_count-1 (at most 4), the tension area act, k_c (or k_0, or the
// OENORM divisor r) in kc, the effective tension area, the cracking moment
// and the permissible steel stress (EN 1992-1-1 only) and the minimum
// reinforcement as_min. Layers without a bar diameter get as_min 0 and
// nothing else. The first layer beyond its table writes RISS_ERROR_BEYOND
// into as_min[0] and ends the results (later layers keep their values).
// Result: 1 when the record was handled (also when it asked for nothing,
// mode 0 or stress_kind above 1, and when an error code was written);
// 0 when refused: glass-fibre bars (steel index 5) with mode 1 write
// RISS_ERROR_REFUSED into as_min[0] and zero results; a record without a
// material set holding a concrete and a steel entry, or with a layer count
// above 0 and a missing result array, is refused likewise.
int Riss_Crack_Engine(Crack_Record *record);

// EN 1992-1-1, 7.3.3 (2), recommended values: the factor on
// phi*_s f_ct,eff / 2.9 that gives the limit diameter phi_s of a face under
// load. The whole section in tension: (7.7N) with h_cr = the record's depth.
// Otherwise (7.6N) with k_c of (7.2) and the depth h_cr of the face's tension
// zone of the uncracked section when the face's edge reaches fct under the
// mean axial stress sigma_c [N/mm2, tension positive], as the minimum
// reinforcement takes them. The face is the record's top face (odd 1) or
// bottom face (odd 0) with its edge distance d1 [cm] (h - d); the record
// gives depth, total_depth, top_to_centroid, stress_level and inertia.
// 1 when the face has no distance to the centroid or d1 is 0.
double Riss_Load_Diameter_Factor(const Crack_Record *r, int odd, double d1, double fct, double sigma_c,
                                 int whole_tension);
