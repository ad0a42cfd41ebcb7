// standin_calc_21_checks.cpp - stand-in of the service checks and the fire
// steps of the general section design (see standin_calc_21_checks.h).
// Stand-in: not yet complete.
#include "stbnch/standin_calc_21_checks.h"

#include <algorithm>

#include "stbnch/calc_21_plausibility.h"
#include "stbnch/calc_21_section.h"

int Check21_Stress_For_Forces(double, double, double, Calc21_Block *, int, int, Ziruri_Group *[MSQ_HANDLE_COUNT],
                              double *, double *, double *, double *, double *, double *)
{
    return 1;
}

int Calc21_Service_Checks(Calc21_Block *b)
{
    if (!b)
        return 1;
    const int n = std::clamp(b->group_count, 0, CALC21_MAX_GROUPS);
    double total = 0.0;
    for (int k = 0; k < n; ++k) {
        double &designed = b->group_areas[k][0];
        designed = std::max(designed, CALC21_START_AREAS[k]);
        total += designed;
    }
    b->total_reinforcement = total;
    if (b->crack_on || b->fatigue_on || b->stress_switch)
        return 1; // not built: a switched-on check must not pass unchecked
    Calc21_Group_Totals(b);
    return 0;
}
