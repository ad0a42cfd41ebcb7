// calc_125_design.h - the design of one load combination of one check type
// (or of all its combinations at once): a section designed on the strip
// model goes to the uniaxial design, every other section to the design on
// the general section.
#pragma once

#include <cstdio>

struct Section_Model;

// Designs or checks combination `index` (0-based; negative: all
// combinations of the type, as the fatigue check needs) of check type
// `type`. Sections on the strip model (the uniaxial flag, and always a slab
// or a circle) are handed on to Design_Combination_Uniaxial, whose result
// is returned unchanged; that hand-over comes before every other test, so
// that the uniaxial water-tightness check runs. For other sections the call
// returns 0 without doing anything for a negative type or one above 8, an
// index at or beyond the type's combination count, a switched-off type and
// the water-tightness check (no design on the general section); otherwise
// the design on the general section runs.
// Result: 0 done (or nothing to do), non-zero failed.
//
// Idempotent by contract: a design of one combination reads only the model
// and the combination, writes that combination's result row (and the
// type's envelope inputs), and gives the same rows and the same text when
// it runs again. The run relies on this: Failure_Reasons and
// Failed_Combinations (calc_125_run.cpp) design a failed combination a
// second time, at another detail level, to write its reason into the list,
// and Build_Result_Envelope after them must find the rows the first design
// left. A design that kept state between calls (a counter, a raised area
// carried into the next call) would change the results it re-writes.
int Design_Combination(Section_Model *model, int type, int index, FILE *stream);

// Results of Design_Combination for the fire check by temperature profile
// (EN 1992-1-2, Annex B) whose combination failed while the fire check
// itself did not:
// - DESIGN_FIRE_HOT_FAILED: the temperature field and the materials at
//   temperature were determined, but the hot design of the combination
//   failed (not carried by the section at temperature, or beyond the
//   largest ratio);
// - DESIGN_FIRE_COLD_FAILED: the design of the combination at normal
//   temperature, which the hot design starts from, failed, so the fire
//   check did not run in this design.
// The combination's own design writes the reason of either. The failures
// of the fire check keep their codes: 6 no temperature profile,
// DESIGN_FIRE_NO_HOT_SECTION no section at temperature (its damaged zones
// take a width or height to 0 or below, stbnch/hot_section_lost.h; the
// materials at temperature exist), 10 its calculation cancelled by the
// user, any other non-zero code a failure of the fire check itself (no
// materials at temperature).
constexpr int DESIGN_FIRE_HOT_FAILED = 2;
constexpr int DESIGN_FIRE_COLD_FAILED = 3;
constexpr int DESIGN_FIRE_NO_HOT_SECTION = 7;

// The failure of a hot design by temperature profile that is the
// combination's own, over the engine's `rows` result rows:
// DESIGN_FIRE_HOT_FAILED at the first row whose hot design failed
// (hot_failed(i)), else DESIGN_FIRE_COLD_FAILED when a row's design at
// normal temperature failed (cold_failed(i)), after which the fire stage
// does not run, else 0.
template <typename Hot, typename Cold> int Fire_Row_Failure(int rows, Hot hot_failed, Cold cold_failed)
{
    int failure = 0;
    for (int i = 0; i < rows; ++i) {
        if (hot_failed(i))
            return DESIGN_FIRE_HOT_FAILED;
        if (cold_failed(i))
            failure = DESIGN_FIRE_COLD_FAILED;
    }
    return failure;
}
