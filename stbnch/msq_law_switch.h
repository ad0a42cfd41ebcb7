// msq_law_switch.h - switching the laws of a general section's groups
// between the design values and the characteristic values of the material
// set, the laws of a section's regions (also at temperature), and the check
// of given reinforcement areas against the load capacity.
#pragma once

#include "didivaze/xziruri_model.h"
#include "material/stbmat.h"
#include "stbnch/msq_groups.h"

// Characteristic laws: re-derives the set's values with both partial
// factors 1.0 (Stbmat_Apply_Factors, serviceability flag 1), then writes the
// concrete parameter record (Msq_Concrete_Params) into the laws of the
// outline, of the openings first_opening .. + openings - 1, of the
// point-opening group (with point_opening_flag) and of the deduction groups
// that exist (handles first_deduction .. + groups - 1) with curve number
// concrete_curve, and the steel parameter record of steel entry j into the
// law of reinforcement group j (handle first_bar + j) with steel_curve (a
// set at temperature under the accurate law, its concrete nonlinear_law
// STBMAT_HOT_LAW: the steel at temperature of EN 1992-1-2, 3.2.3 as
// Msq_Set_Region_Laws writes it with steel curve 5, whatever the curves).
// Returns the number of reinforcement groups set (0 or more); -1, with
// nothing switched, when the material set cannot be re-factored, when an
// index lies outside the table, or when the set has no concrete or fewer
// steel entries than groups.
int Msq_Set_Characteristic_Laws(Material_Set *materials, Ziruri_Group *handles[MSQ_HANDLE_COUNT], int outline,
                                int first_opening, int openings, int first_bar, int groups, int point_opening,
                                int point_opening_flag, int first_deduction, int concrete_curve, int steel_curve);

// Puts the saved design values back (Stbmat_Restore) and writes the same
// records into the same groups with every curve number 0 (the steel at
// temperature as above). As above; -1 when
// nothing was saved (nothing written).
int Msq_Restore_Design_Laws(Material_Set *materials, Ziruri_Group *handles[MSQ_HANDLE_COUNT], int outline,
                            int first_opening, int openings, int first_bar, int groups, int point_opening,
                            int point_opening_flag, int first_deduction);

// Laws of every group of the section in order, the k-th group with a steel
// law taking steel entry k (groups beyond the set's entries are left):
// the j-th concrete-law group the concrete record j (the last one for the
// groups beyond the set's entries) without tension (betaZ, epsZ 0) and
// concrete_curve; steel groups with steel_curve 5 (materials at
// temperature, as the fire part wrote them into the entry) betaD = f_yk x
// 1000, betaZ = f_y x 1000, epsD 20.0, epsZ = eps_lim, epsu = eps_uk, epsV
// the pre-strain, exponent the compression-side strain x 1000, steigung Es;
// with any other steel curve betaD = betaZ = f = f_yk x 1000, epsD = -f /
// Es, epsZ = f / Es, epsu = eps_uk, epsV the pre-strain, exponent 1.0,
// steigung 0. Nothing for a null argument.
void Msq_Set_Region_Laws(const Material_Set *materials, Ziruri_Section *section, int concrete_curve,
                         int steel_curve);

// Result codes of Msq_Check_With_Areas.
enum {
    MSQ_AREAS_CARRY = 0,      // the areas carry; scaled to the required areas
    MSQ_AREAS_NO_CAPACITY = 3, // load factor below 1e-8
    MSQ_AREAS_NO_FORCES = 5,  // N, M_y and M_z all below 0.001
    MSQ_AREAS_FAILED = 6,     // the analysis found no result
    MSQ_AREAS_TOO_SMALL = 7,  // load factor below 0.995 with the given areas
};

// Result code of a load factor reached with given areas: below 1e-8 no
// load capacity, below 0.995 too small; 0.995 and above carries.
int Msq_Load_Factor_Code(double load_factor);

// The factor that turns a reinforcement ratio over `concrete_m2` into the
// design's own ratio, which the engine takes over the concrete groups of
// `section` (for a fire section the section reduced by its damaged zones,
// EN 1992-1-2, Annex B): concrete_m2 over that concrete. 1 when either is
// empty or section is null.
double Msq_Ratio_To_Section(Ziruri_Section *section, double concrete_m2);

// Rounding of a ratio on the largest ratio, relative to the limit: the
// general section's design stops its scale at the one of the largest ratio
// (over the engine's concrete), and the ratio formed anew from the areas
// found (over the block's concrete) may read above the limit in its last
// digits by rounding alone. Nothing else above the limit passes: 1e-9 of 8 %
// is 8e-9 percentage points, far below any digit the list prints.
constexpr double MSQ_RATIO_ROUNDING = 1e-9;

// Whether a reinforcement ratio [%] lies beyond the largest ratio `limit`
// [%]: above it, but for the rounding MSQ_RATIO_ROUNDING of a design that
// ends on it. A ratio of 0 or less (no concrete, not compared, an error
// mark) is never beyond.
inline bool Msq_Beyond_Max_Ratio(double ratio, double limit)
{
    return ratio > 0.0 && ratio > limit * (1.0 + MSQ_RATIO_ROUNDING);
}

// Most steel groups Msq_Check_With_Areas takes areas for.
constexpr int MSQ_MAX_AREA_GROUPS = 128;

// Checks given areas: areas[k] [cm2] goes to the k-th steel group of the
// section (in section order), spread over its points or lines (the units of
// 1 cm2 each); below 0.0001 the group is switched off. Then the
// reinforcement design (analysis kind 4) of the current section with input
// (N, M_y, M_z, gamma, minimum and maximum ratio); on success each areas[k]
// is multiplied by the reinforcement scale. Without forces the result's
// load factor and its four extreme strains are cleared. The areas change
// only on MSQ_AREAS_CARRY. A section with more than MSQ_MAX_AREA_GROUPS
// steel groups, or a null argument, gives MSQ_AREAS_FAILED.
int Msq_Check_With_Areas(double *areas, Ziruri_Section *section, const double *input, double *result);
