// calc_15_section.h - the section calculation of one standard section in
// uniaxial mode (Calc15_Calculate_Section) and the global work arrays of the
// uniaxial check chain that the stages share.
//
// The check driver fills the Calc15_Block, builds the strip model and calls
// Calc15_Calculate_Section once per calculation. The routine designs,
// checks or solves every combination of the bending list on the strip
// engine, adds the robustness reinforcement, runs the shear design, the
// service checks, the totals per reinforcement position and the fire
// design, and leaves every result in the block's result area and in one
// result row per combination.
//
// Positions: kinds 0 to 4 have two, position 0 the bottom layer (layer 2)
// and position 1 the top layer (layer 1); for a circle or ring position 0
// is the outer and position 1 the inner bar ring. The plate kinds 5 to 7
// add positions 2 (bottom) and 3 (top) of the second direction. A value at
// or below -0.1 in a per-position result is an error mark, not an area.
#pragma once

#include <cstdio>

#include "engine/strip_section.h"
#include "stbnch/calc_15_flags.h"
#include "stbnch/calc_15_records.h"
#include "stbnch/msq_law_switch.h"

// Work arrays of the calculation: zeroed at the first call of the program.
extern double CALC15_LAYER_DEPTH[64];   // depths of the bars handed to the engine [m]
extern double CALC15_LAYER_AREA[64];    // their areas [cm2]
extern double CALC15_FORCES[10];        // N [kN], M [kNm], 0, factor of the first pair; fire: 0, 100
extern double CALC15_SERVICE_WORK[535]; // result record of the general-section fire design
extern int CALC15_FIRST_CALL_DONE;      // 1 once the work arrays were zeroed

// Share of its layer's reinforcement that each bar group of the general
// section made last by Calc15_Build_Ziruri carries, one entry per group;
// the fire design clears it before it builds a general section.
extern double CALC15_BAR_SHARES[128];

// The concrete [m2] that the strip's reinforcement areas belong to, the
// reference of its reinforcement ratio: the strip itself, dim_b x dim_h,
// for a rectangle and for the plate kinds (a plate is designed as a strip
// of dim_b = 100 cm, its areas per metre); the gross A_c otherwise, and
// whenever the strip has no dimensions.
inline double Calc15_Ratio_Area(const Calc15_Block *b)
{
    const int kind = b->section_kind;
    const bool strip = kind == 0 || (kind >= 5 && kind <= 7);
    if (strip && b->dim_b > 0.0 && b->dim_h > 0.0)
        return b->dim_b * b->dim_h * 1.0e-4; // cm2 -> m2
    return b->concrete_area;
}

// The ratio [%] of the areas `steel_cm2` over Calc15_Ratio_Area; 0
// without concrete.
inline double Calc15_Ratio_Of(const Calc15_Block *b, double steel_cm2)
{
    const double a_c = Calc15_Ratio_Area(b);       // m2
    return a_c > 0.0 ? 1.0e-2 * steel_cm2 / a_c : 0.0; // cm2 over m2: per cent
}

// Whether a ratio [%] lies beyond the block's largest ratio
// (Msq_Beyond_Max_Ratio). A ratio of 0 (no concrete, or not compared) is
// never beyond.
inline bool Calc15_Beyond_Max_Ratio(const Calc15_Block *b, double ratio)
{
    return Msq_Beyond_Max_Ratio(ratio, b->max_ratio);
}

// The ratio [%] of a row's areas `steel_cm2` over Calc15_Ratio_Area into
// the row, and the ratio mark CALC15_RATIO_EXCEEDED when it lies beyond
// the largest ratio. Returns true when the row is beyond the limit. No
// concrete: ratio 0. The cold design's ratio only: the hot design keeps
// its own in fire_ratio.
inline bool Calc15_Mark_Row_Ratio(const Calc15_Block *b, Calc15_Result_Row *row, double steel_cm2)
{
    row->ratio = Calc15_Ratio_Of(b, steel_cm2);
    if (!Calc15_Beyond_Max_Ratio(b, row->ratio))
        return false;
    row->flags |= CALC15_RATIO_EXCEEDED;
    return true;
}

// Relative eccentricity 100 |M/N| / h_e below which a compression is
// treated as centric: 0.35 under Eurocode 2, else 0.30 (set per call).
extern double ECCENTRICITY_LIMIT;
// The same for tension members.
constexpr double TENSION_ECC_LIMIT = 0.2;

// Set by the check driver: given reinforcement per position [cm2] (layer 2,
// layer 1, layer 4, layer 3), the lower bound of the designed areas; and 1
// while the calculation checks an unreinforced section.
extern double GIVEN_REINF_CM2[4];
extern int DESIGN_UNREINFORCED;

// Areas handed to the crack and fatigue drivers [cm2] and the crack
// driver's three output arrays (values, minimum, load reinforcement).
extern double CALC15_CRACK_AS[4];
extern double CALC15_CRACK_OUT[3][4];
extern double CALC15_FATIGUE_AS[4];

// The three auxiliary output lists (temperature profiles, stress-strain
// diagrams, section graphic) that the check driver opens; null when closed.
extern FILE *CALC15_TPR_FILE;
extern FILE *CALC15_SED_FILE;
extern FILE *CALC15_MSQ_FILE;

// Calculates the standard section of block on the strip section held by
// *section_cell (built by the driver; its axis, bar depths, steel laws,
// eps_c2 and base layers are changed as the stages need). spare is not
// read. sub_rows: rows per plate combination (1 for kinds 0 to 4);
// positions: 2 for kinds 0 to 4, 4 for the plate kinds.
// Returns 0 on every path: failures are marked in the results (row flags,
// -1 in the per-position results and total_as_sum). Out of memory for the
// design result ends the program through Stop_Out_Of_Memory.
int Calc15_Calculate_Section(Calc15_Block *block, int spare, Strip_Section **section_cell, int sub_rows,
                             int positions);
