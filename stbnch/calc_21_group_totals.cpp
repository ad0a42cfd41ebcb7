// calc_21_group_totals.cpp - the totals of the per-group summary rows of a
// general section calculation.
#include <algorithm>

#include "stbnch/calc_21_section.h"

void Calc21_Group_Totals(Calc21_Block *b)
{
    if (!b)
        return;
    const int n = std::clamp(b->group_count, 0, CALC21_MAX_GROUPS);
    double total = 0.0;
    bool failed = false;
    for (int k = 0; k < n; ++k) {
        double *row = b->group_areas[k];
        if (row[0] <= -0.1 || row[3] <= -0.1 || row[4] <= -0.1 || row[5] <= -0.1) {
            row[7] = -1.0;
            failed = true;
        } else {
            row[7] = row[0] + row[3] + row[4] + row[5];
            total += row[7];
        }
    }
    b->total_reinforcement = failed ? -1.0 : total;
}
