// hot_design_failure.h - why the hot design of a fire combination (EN
// 1992-1-2, 4.2.4 and Annex B: the section reduced by its damaged zones,
// the bars at k_s(theta) f_yk) did not carry it. Both engines keep it with
// the combination, apart from the cold design's flags, so that the list
// names the reason in the combination's place. A hot design beyond the
// largest ratio has its own record (the combination's fire ratio).
#pragma once

#include "stbnch/msq_law_switch.h"

enum Hot_Design_Failure {
    HOT_DESIGN_CARRIED = 0,     // designed, or failed for no reason of its own
    HOT_DESIGN_GROUPS_FULL = 1, // the groups designed last stopped at their largest areas (As1) and the
                                // section does not carry with them
    HOT_DESIGN_CAPACITY = 2,    // the most reinforcement the design may place does not carry: the load
                                // capacity of the hot section is reached
    HOT_DESIGN_NO_SOLUTION = 3, // the analysis of the hot section found no strain state
};

// The failure of an area design's result code (msq_law_switch.h): none for
// MSQ_AREAS_CARRY and MSQ_AREAS_NO_FORCES, the capacity for a load factor
// below 0.995 (MSQ_AREAS_TOO_SMALL, MSQ_AREAS_NO_CAPACITY), no solution for
// every other code.
inline int Hot_Design_Failure_Of(int msq_code)
{
    switch (msq_code) {
    case MSQ_AREAS_CARRY:
    case MSQ_AREAS_NO_FORCES: return HOT_DESIGN_CARRIED;
    case MSQ_AREAS_TOO_SMALL:
    case MSQ_AREAS_NO_CAPACITY: return HOT_DESIGN_CAPACITY;
    default: return HOT_DESIGN_NO_SOLUTION;
    }
}
