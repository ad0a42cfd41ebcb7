// check_21_common.cpp - the steps the service checks of a general section
// share (check_21_internal.h).
#include <algorithm>

#include "didivaze/xziruri_current.h"
#include "didivaze/xziruri_group.h"
#include "didivaze/xziruri_group_state.h"
#include "didivaze/xziruri_section.h"
#include "stbnch/check_21_internal.h"
#include "stbnch/service_strip.h"

namespace {

// A handle without a group is skipped, so callers can pass on any lookup result. The former state
// is received but not used.
void Set_State(Ziruri_Group *group, const Ziruri_Group_State &state)
{
    if (!group)
        return;
    Ziruri_Group_State previous;
    Ziruri_Set_Group_State(&previous, group, &state);
}

} // namespace

// Finds where a group's points lie in the result arrays of the current section. The count is cut
// so that offset plus count stays within ZIRURI_RESULT_POINTS; a negative offset means the group
// has no place there, and callers must test for it.
Check21_Points Check21_Group_Points(const Ziruri_Group *group)
{
    Check21_Points p;
    const Ziruri_Section *section = ZIRURI_CURRENT;
    if (!group || !section)
        return p;
    p.offset = Calc21_Engine_Offset(section, group);
    if (p.offset >= 0)
        p.count = std::max(0, std::min(Calc21_Engine_Points(group), ZIRURI_RESULT_POINTS - p.offset));
    return p;
}

// The number of bars a group's area is shared among: a line counts as one bar, as a point does.
int Check21_Bar_Units(const Ziruri_Group *group)
{
    if (!group)
        return 0;
    return group->group_kind == ZIRURI_LINE_GROUP ? Ziruri_Count_Lines(group) : Ziruri_Count_Points(group);
}

// At least 1 per group, even for a missing or empty one, because the results are used as divisors.
void Check21_Units(const Calc21_Block *b, Ziruri_Group *handles[MSQ_HANDLE_COUNT], int *units)
{
    const int n = Check21_Groups(b);
    for (int k = 0; k < n; ++k)
        units[k] = std::max(1, Check21_Bar_Units(Calc21_Handle(handles, b->first_bar_group + k)));
}

// The raising works on the area of one bar and is multiplied back: 12 cm2 on 4 bars is raised as 3
// cm2 and returned fourfold. Only pass 0 sets the flag.
double Check21_Raised_Area(double w, double r, int pass, double gross_cm2, int units)
{
    const double u = std::max(units, 1);
    return u * Service_Raised_Area(w / u, r, MIN_START_AREA, pass == 0 ? 1 : 0, gross_cm2);
}

// Levels the area per bar, not per group: areas 4 and 9 on 2 and 3 bars are 2 and 3 per bar, so
// the first group rises to 6. Groups with practically no steel stay as they are.
void Check21_Equal_Areas(double *w, const int *units, const bool *take, int n)
{
    double top = 0.0; // [cm2 per bar]
    for (int k = 0; k < n; ++k)
        if (take[k])
            top = std::max(top, w[k] / units[k]);
    if (top > 0.001)
        for (int k = 0; k < n; ++k)
            if (take[k] && w[k] / units[k] > 0.001)
                w[k] = top * units[k];
}

// Bounds the loops over groups, so arrays of CALC21_MAX_GROUPS entries are not overrun by a larger
// count in the block.
int Check21_Groups(const Calc21_Block *b)
{
    return std::clamp(b->group_count, 0, CALC21_MAX_GROUPS);
}

double Check21_Sum(const double *areas, int n)
{
    double s = 0.0;
    for (int k = 0; k < n; ++k)
        s += areas[k];
    return s;
}

void Check21_Apply_Areas(const Calc21_Block *b, Ziruri_Group *handles[MSQ_HANDLE_COUNT], const double *areas,
                         const double *multiplier)
{
    const int n = Check21_Groups(b);
    for (int k = 0; k < n; ++k) {
        Ziruri_Group *g = Calc21_Handle(handles, b->first_bar_group + k);
        const int units = Check21_Bar_Units(g);
        const double m = multiplier ? multiplier[k] : 1.0;
        // An area near zero or negative, a group without bars or a multiplier of 0 leaves this
        // zero state, which overwrites whatever an earlier pass had set.
        Ziruri_Group_State state = {0, 0, 0.0};
        // The state holds the area per bar: 12 cm2 on 4 bars with multiplier 0.5 gives 1.5.
        if (areas[k] >= CALC21_ZERO && units > 0 && m != 0.0)
            state = {b->calc_kind == 0 ? b->groups[k].active : 1, 0, areas[k] / units * m};
        Set_State(g, state);
        Set_State(Calc21_Handle(handles, b->group_end + k), state);
    }
}

void Check21_Neutral_Concrete(const Calc21_Block *b, Ziruri_Group *handles[MSQ_HANDLE_COUNT], int openings,
                              int point_openings)
{
    const Ziruri_Group_State neutral = {0, 0, 1.0};
    Set_State(Calc21_Handle(handles, b->outline_group), neutral);
    for (int k = 0; k < std::clamp(openings, 0, 5); ++k)
        Set_State(Calc21_Handle(handles, b->first_opening_group + k), neutral);
    if (point_openings)
        Set_State(Calc21_Handle(handles, b->point_opening_group), neutral);
}

void Check21_Row_Forces(const Calc21_Block *b, const Calc21_Combination_List *list, int row, bool add_second,
                        double factor, double *f)
{
    const Calc21_Combination_Row &r = list->rows[row];
    // The second part joins only for calculation kind 4 and a factor_2 above 0.001. With n = -100,
    // n_2 = -20 and factor 0.7, f[0] becomes -84.
    const double t = add_second && b->calc_kind == 4 && r.factor_2 > 0.001 ? 1.0 : 0.0;
    f[0] = (r.n + t * r.n_2) * factor;
    f[1] = (r.m_y + t * r.m_y_2) * factor;
    f[2] = (r.m_z + t * r.m_z_2) * factor;
}

bool Check21_Analyse_Forces(const double *forces, double *input, double *result)
{
    // Clears leftovers of an earlier analysis. Forces must not point into input, as they would be
    // wiped before being read.
    std::fill(input, input + ZIRURI_INPUT_SIZE, 0.0);
    input[0] = forces[0];
    input[1] = forces[1];
    input[2] = forces[2];
    CALC21_ANALYSE(2, input, result);
    // Vanishing resultants count as no equilibrium, so callers skip rows without forces
    // beforehand.
    return !Calc21_All_Below(result + ZIRURI_R_FORCES, CALC21_ZERO);
}
