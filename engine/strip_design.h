// strip_design.h - reinforcement design of a strip section for one pair of
// design forces: the result record, the module state of the design side
// (working section, design-bar table) and the design driver.
//
// Units and signs of the strip engine (kN, m, kN/m2, m2; compression
// negative; depth downward from the top fibre; moments about axis_depth).
#pragma once

#include <cmath>
#include <cstdint>

#include "engine/strip_area_design.h"
#include "engine/strip_section.h"

// Result of one reinforcement design (field order is fixed).
struct Strip_Design_Result {
    double eps_top;           // strain at the top fibre
    double eps_bottom;        // strain at the bottom fibre
    double eps_top_bar;       // strain at top_bar_depth
    double eps_bottom_bar;    // strain at bottom_bar_depth
    double depth_compression; // depth of the concrete compressive resultant [m]; -1 after a failure
    double depth_tension;     // depth of the tensile bar resultant less STRIP_CIRCLE_ENLARGEMENT [m]; -1 none
    double area_top;          // area of the top design bar [m2]; -1 after a failure
    double area_bottom;       // area of the bottom design bar [m2]; -1 after a failure
    double area_total;        // total design area [m2]; -1 after a failure
    double safety_factor;     // global factor of the design; 0 after a failure
    double ring_ratio;        // inner / outer ring bars (ring layouts), else 0
    int32_t layer_count;      // base layers reported, 0..50
    double layer_area[STRIP_MAX_LAYERS];
    double layer_depth[STRIP_MAX_LAYERS];
    int32_t result_flags;     // 1 minimum reinforcement raised the areas; 2 symmetric re-checked by general
};

constexpr int STRIP_RESULT_MINIMUM_RAISED = 1;
constexpr int STRIP_RESULT_GENERAL_RECHECK = 2;
// Bits of Strip_Section::design_flags.
constexpr int STRIP_FLAG_TURNED_BUILT = 1;
constexpr int STRIP_FLAG_GROUPS_BUILT = 2;
constexpr int STRIP_FLAG_RING_LAID_OUT = 4;

// The design-bar table (filled by the driver, read by the design routines;
// the depths are STRIP_BAR_DEPTHS of strip_area_design.h).
extern int32_t STRIP_BAR_COUNT;
extern Strip_Steel_Law STRIP_BAR_LAWS[STRIP_MAX_BARS];
extern double STRIP_BAR_AREAS[STRIP_MAX_BARS];
extern Strip_Design_Result STRIP_ALT_RESULT; // alternative design without base layers
extern double STRIP_RING_RATIO;              // ring ratio of the current ring layout

// Global safety factor of the old DIN 1045 (7.88), 17.2.2, by the steel
// strain at the tension-side bar: 1.75 at 0.003 and more, 2.1 below 0,
// linear in between.
inline double Strip_Old_Din_Factor(double strain)
{
    if (strain >= 0.003)
        return 1.75;
    if (strain < 0.0)
        return 2.1;
    return 1.75 + (0.003 - strain) * 116.66666666666666;
}

// The factor of a design state: gamma, or the old-DIN factor of the strain
// when |gamma| < 1e-5. Inline: the boundary scan asks for it at every point.
inline double Strip_State_Factor(double gamma, double strain)
{
    return std::fabs(gamma) < 1e-5 ? Strip_Old_Din_Factor(strain) : gamma;
}

// Designs the reinforcement of section for n [kN] and m [kNm] times gamma
// (|gamma| < 1e-5: old-DIN factor) in mode 0 (general: top and bottom bar
// with the base layers), 1 (symmetric), 3 (ring layout with an optional
// inner ring and area limit) or 2 (ring layout, outer ring only). Returns
// 0 found; -1 symmetric design taken from a general design; -2 symmetric
// design from the best state seen; -3 found without the base layers only;
// -4 the minimum-reinforcement evaluation failed; 3 found below the
// required safety factor; other positive values no design (result holds
// the failure values: strains 0, depths and areas -1, factor 0). Modes 2
// and 3 write the ring layout into section.
int Strip_Design_Reinforcement(Strip_Section *section, double n, double m, double gamma, int mode,
                               Strip_Design_Result *result);

// Raises the design areas bar_areas[0..bar_count-1] to the minimum ratio
// min_ratio_percent of the work section, related to the statically required
// concrete area (A_c times required factor / load factor). Returns 0 met
// or raised, nonzero when the section could not be evaluated. When it
// raises the areas it overwrites the strains and safety_factor of result and
// sets STRIP_RESULT_MINIMUM_RAISED.
int Strip_Design_Minimum_Reinforcement(const Strip_Section *work, double *bar_areas, const double *bar_depths,
                                       int top_index, int bottom_index, int bar_count, double n, double m,
                                       int mode, double gamma, Strip_Design_Result *result);
