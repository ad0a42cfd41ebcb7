// check_21_service.h - the service checks of a general (biaxial) section
// after its ultimate design: the stress limits (Check21_Stress,
// Check21_Stress_For_Forces), the crack check with the minimum
// reinforcement against restraint (Check21_Crack), the fatigue check
// (Check21_Fatigue) and their sequence with the per-group summaries
// (Calc21_Service_Checks).
//
// Every check works on the current engine section (the calculation of
// calc_21_section.h has built and registered it), on the block's group
// handle table and on the working areas per group [cm2] it is handed. A
// check raises the areas in place; an area code below -0.1 in the first
// area marks a failure:
//   -1 no strain state (a check without raising names the reason in the
//      block's crack_failure, stress_failure or fatigue_failure),
//   -2 pass limit or areas at the gross section,
//   -3 (or the crack engine's own code) minimum reinforcement failed,
//   -4 a limit cannot be met within the largest areas,
//   -6 a limit exceeded with linear concrete (stress) or the bar-diameter
//      table cannot be read (crack),
//   -7 (fatigue) the raise would pass the block's largest reinforcement
//      ratio (CHECK21_FATIGUE_MAX_RATIO).
// Units: areas cm2, engine stresses kN/m2, limits N/mm2, forces kN, kNm.
#pragma once

#include "didivaze/xziruri_model.h"
#include "stbnch/calc_21_records.h"
#include "stbnch/msq_groups.h"
#include "stbnch/service_failure.h"

// Start area [cm2] that the crack, fatigue and stress checks give a group
// without area, and their area step.
constexpr double MIN_START_AREA = 0.1;
// Area code of the fatigue check: its raise would pass the largest
// reinforcement ratio.
constexpr double CHECK21_FATIGUE_MAX_RATIO = -7.0;
// Tolerance of a ratio against its limit: 1 + 2^-23.
constexpr double CHECK21_TOLERANCE = 1.0000001192092896;

// Stresses under the stress list (stress_switch 2, 3) or the design list
// (1) with the given areas; raises them (stress_raise_mode 1, or one pass
// with 2) until the steel and concrete limits hold. Group results 18 to 21
// (largest stress with the first and the final areas, least stress
// likewise, kN/m2), sigma_c_min, sigma_c_min_first, sigma_c_max and the
// service strains of the first combination are written. The concrete laws
// the check changes (linear concrete) are put back on every path.
// Returns 0 done (codes in areas[0]), 6 the auxiliary design failed.
int Check21_Stress(Calc21_Block *block, const Calc21_Combination_List *given, int openings, int point_openings,
                   Ziruri_Group *handles[MSQ_HANDLE_COUNT], double *areas, double *input, double *result);

// The stresses under one force triple with the given areas, no limits:
// sigma_c_min and sigma_c_max [kN/m2], the largest steel stress of every
// group [kN/m2] (steel_stresses, group_count values; not below 0), with
// least_stresses the least of every group as well (not above 0: the
// compression of a compressed group), with tension_shares the share of
// every group's bars in tension (stress above 0; a line group by its
// lines' end values), and the areas used. The block's limits, switch and
// results are as before afterwards. 0 done; 1 failed (outputs 0).
int Check21_Stress_For_Forces(double n, double m_y, double m_z, Calc21_Block *block, int openings,
                              int point_openings, Ziruri_Group *handles[MSQ_HANDLE_COUNT], double *input,
                              double *result, double *sigma_c_min, double *areas, double *steel_stresses,
                              double *sigma_c_max, double *least_stresses = nullptr,
                              double *tension_shares = nullptr);

// The crack check (EN 1992-1-1, 7.3): crack-width limitation on rectangles,
// T- and I-sections with up to four corner groups, and the minimum
// reinforcement against restraint (7.3.2). areas in/out; minimum_areas
// and width_areas out (per group). 0 done (codes in areas[0]), 4 a strain
// state failed, 6 the auxiliary design failed.
int Check21_Crack(Calc21_Block *block, const Calc21_Combination_List *list, int openings, int point_openings,
                  Ziruri_Group *handles[MSQ_HANDLE_COUNT], double *areas, double *minimum_areas,
                  double *width_areas, double *input, double *result);

// The fatigue check of the reinforcement and of the concrete (EN 1992-1-1,
// 6.8.5 to 6.8.7) over all combinations of the list at once, with
// fatigue_shear also of the links and struts (fatigue_shear_values, see
// Check21_Fatigue_Shear in check_21_internal.h). areas in/out.
// 0 done (codes in areas[0]; an unusable list leaves -3 in the fatigue
// column of the first summary row), 4 a strain state failed.
int Check21_Fatigue(Calc21_Block *block, const Calc21_Combination_List *list, int openings, int point_openings,
                    Ziruri_Group *handles[MSQ_HANDLE_COUNT], double *areas, double *input, double *result);

// The service checks after the ultimate design (calc_kind 0) or as the
// whole calculation (calc_kind 4): column 0 of the summary rows, the crack,
// fatigue and stress checks as switched on (the characteristic laws in
// force), columns 3 to 5 and the group totals. 0 done; a check's code
// (4, 6) ends the calculation.
int Calc21_Service_Checks(Calc21_Block *block, Ziruri_Group *handles[MSQ_HANDLE_COUNT]);

// Given k_c of the minimum reinforcement (kc_choice 3); 0 none.
extern double CHECK21_KC_GIVEN;

// Module state back to the program start: service-force factor of the
// crack check 0.7 (MODEL21_CRACK_FACTOR), no given k_c.
void Check21_Reset_State();
