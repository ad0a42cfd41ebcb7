// calc_21_fire_ranks.cpp - the hot design of one fire combination on the
// fire section of a general rectangle, rank by rank as the ultimate design
// orders the groups: the reinforcement already there (the cold design with
// the start areas) stays in the section, the groups of the current rank are
// scaled together until the section at temperature carries the forces, a
// group that would need more than its largest area stays at it and the
// next rank is designed. A group that neither the cold design nor the
// ranks give area gets none unless the fire needs it there.
#include <algorithm>
#include <cmath>

#include "didivaze/xziruri_group.h"
#include "didivaze/xziruri_group_state.h"
#include "didivaze/xziruri_law.h"
#include "didivaze/xziruri_result.h"
#include "didivaze/xziruri_section.h"
#include "stbnch/calc_21_fire.h"
#include "stbnch/calc_21_section_internal.h"
#include "stbnch/hot_design_failure.h"
#include "stbnch/msq_law_switch.h"

namespace {

// The least area [cm2] a group takes part with (as in the area check).
constexpr double LEAST_AREA = 0.0001;
constexpr int STEEL_LAW = 2; // law type of the reinforcement
constexpr double FULL_TOLERANCE = 0.001; // a group this close to its largest area [cm2] is at it

// Steel groups of the fire section in section order (the fire points).
int Steel_Groups(const Ziruri_Section *z, Ziruri_Group *steel[CALC21_FIRE_MAX_POINTS])
{
    int n = 0;
    for (int i = 0; i < Ziruri_Count_Groups(z); ++i) {
        Ziruri_Group *g = Ziruri_Get_Group(z, i);
        if (!g || Ziruri_Law_Typ(g->group_law) != STEEL_LAW)
            continue;
        if (n == CALC21_FIRE_MAX_POINTS)
            return -1;
        steel[n++] = g;
    }
    return n;
}

// The area a steel group was built with [cm2]: its points and its lines
// (thickness x length).
double Built_Area(const Ziruri_Group *g)
{
    double a = 0.0;
    for (int i = 0; i < Ziruri_Count_Points(g); ++i)
        if (const Ziruri_Point *p = Ziruri_Get_Point(g, i))
            a += std::max(p->area, 0.0);
    for (int i = 0; i < Ziruri_Count_Lines(g); ++i) {
        const Ziruri_Line *l = Ziruri_Get_Line(g, i);
        if (l && l->edge && l->edge->anf && l->edge->end)
            a += std::max(l->thickness, 0.0) *
                 std::hypot(l->edge->end->y - l->edge->anf->y, l->edge->end->z - l->edge->anf->z);
    }
    return a * 10000.0;
}

// The ranks that occur, rising.
int Rank_Order(const int *ranks, int groups, int *order)
{
    int count = 0;
    for (int k = 0; k < groups; ++k)
        if (ranks[k] > 0 && std::find(order, order + count, ranks[k]) == order + count)
            order[count++] = ranks[k];
    std::sort(order, order + count);
    return count;
}

struct Fire_Section {
    Ziruri_Group *steel[CALC21_FIRE_MAX_POINTS] = {};
    double built[CALC21_MAX_GROUPS] = {}; // built area of each reinforcement group [cm2]
    int n = 0;
    const int *group_of = nullptr;
    double ratio_to_engine = 1.0; // ratios over the block's A_c into the engine's, over the reduced section
};

// One design on ranks: see Calc21_Fire_Design_Row. *last_full tells
// whether the last rank designed stopped at its groups' largest areas.
int Design_On_Ranks(const Calc21_Block *b, const Fire_Section &s, const int *ranks, const double *existing,
                    const double *input, double *area, double *engine, bool *last_full)
{
    *last_full = false;
    const int groups = std::clamp(b->group_count, 0, CALC21_MAX_GROUPS);
    int order[CALC21_MAX_GROUPS];
    const int ranks_used = Rank_Order(ranks, groups, order);
    for (int k = 0; k < groups; ++k)
        area[k] = existing[k];
    for (int i = 0; i < ranks_used; ++i) {
        const int l = order[i];
        double in[CALC21_INPUT_VALUES] = {};
        std::copy_n(input, 6, in);
        bool designed_any = false;
        for (int k = 0; k < groups; ++k)
            if (ranks[k] == l) {
                area[k] = s.built[k] > 0.0 ? 1.0 : 0.0; // unit area, scaled by the design
                designed_any = designed_any || s.built[k] > 0.0;
            }
        if (!designed_any)
            continue;
        // Group states: rank l designed, the others fixed at their areas
        // and taken off the ratios the design may use.
        for (int k = 0; k < groups; ++k) {
            const bool designed = ranks[k] == l;
            if (!designed && area[k] >= LEAST_AREA && s.built[k] > 0.0 && b->concrete_area > 0.0) {
                const double share = area[k] * 0.01 / b->concrete_area; // [%]
                in[4] = std::max(0.0, in[4] - share);
                in[5] = std::max(0.0, in[5] - share);
            }
        }
        for (int p = 0; p < s.n; ++p) {
            const int k = s.group_of[p];
            Ziruri_Group_State state = {0, 0, 0.0};
            if (area[k] >= LEAST_AREA && s.built[k] > 0.0)
                state = {ranks[k] == l ? 1 : 0, 0, area[k] / s.built[k]};
            Ziruri_Group_State previous;
            Ziruri_Set_Group_State(&previous, s.steel[p], &state);
        }
        // The ratios above are the block's, over the whole section; the
        // engine takes its own over the concrete of the fire section.
        in[4] *= s.ratio_to_engine;
        in[5] *= s.ratio_to_engine;
        CALC21_ANALYSE(4, in, engine);
        if (Calc21_Forces_Analysis_Failed(in, engine))
            return MSQ_AREAS_FAILED;
        const int code = Msq_Load_Factor_Code(engine[ZIRURI_R_LOAD_FACTOR]);
        if (code == MSQ_AREAS_NO_CAPACITY)
            return code;
        bool capped = false;
        *last_full = false;
        for (int k = 0; k < groups; ++k) {
            if (ranks[k] != l)
                continue;
            area[k] *= engine[ZIRURI_R_SCALE];
            if (area[k] > b->groups[k].max_area) {
                area[k] = b->groups[k].max_area;
                capped = true;
            }
            // Stopped at its largest area, also where the largest ratio
            // the groups can hold (their largest areas together) ended the
            // scaling right there.
            if (area[k] >= b->groups[k].max_area - FULL_TOLERANCE)
                *last_full = true;
        }
        if (!capped && code == MSQ_AREAS_CARRY)
            return MSQ_AREAS_CARRY;
        // At the largest areas (or the largest ratio): the next rank.
    }
    return MSQ_AREAS_TOO_SMALL;
}

} // namespace

int Calc21_Fire_Design_Row(const Calc21_Block *b, Ziruri_Section *z, int n, const int *group_of,
                           const double *existing, const double *input, int flags,
                           Ziruri_Group *handles[MSQ_HANDLE_COUNT], double *area, double *engine, int *failure)
{
    if (failure)
        *failure = HOT_DESIGN_NO_SOLUTION;
    if (!b || !z || !group_of || !existing || !input || !area || !engine)
        return MSQ_AREAS_FAILED;
    const int groups = std::clamp(b->group_count, 0, CALC21_MAX_GROUPS);
    Fire_Section s;
    s.n = Steel_Groups(z, s.steel);
    s.group_of = group_of;
    s.ratio_to_engine = Msq_Ratio_To_Section(z, b->concrete_area);
    if (s.n != n || n < groups)
        return MSQ_AREAS_FAILED;
    for (int p = 0; p < n; ++p)
        if (group_of[p] >= 0 && group_of[p] < groups)
            s.built[group_of[p]] += Built_Area(s.steel[p]);
    std::fill(area, area + groups, 0.0);

    // The ranks of the ultimate design for these forces.
    const Calc21_Section_Frame &frame = CALC21_STATE.frame;
    int mode = Calc21_Arrangement_Mode(b->section_kind, b->distribution_mode, flags, input[0], input[1], input[2],
                                       frame.h, frame.b, -1);
    if (mode == 3 && !handles)
        mode = 0;
    int ranks[CALC21_MAX_GROUPS] = {};
    std::copy_n(CALC21_SAVED_RANKS, groups, ranks);
    Calc21_Activate_Groups(b->section_kind, b->bar_layout, handles, b->first_bar_group, b->first_line_group,
                           input[0], input[1], input[2], &mode, groups, ranks, b->concrete_area,
                           b->second_moment_y * 0.0001, b->second_moment_z * 0.0001, b->centroid_y * 0.01,
                           b->centroid_z * 0.01, nullptr);
    bool full = false;
    int code = Design_On_Ranks(b, s, ranks, existing, input, area, engine, &full);
    if (code != MSQ_AREAS_CARRY && code != MSQ_AREAS_FAILED && mode >= 1) {
        // A one-sided arrangement that cannot carry: every ranked group on
        // one rank, as the ultimate design retries.
        for (int k = 0; k < groups; ++k)
            if (ranks[k] > 0)
                ranks[k] = 1;
        code = Design_On_Ranks(b, s, ranks, existing, input, area, engine, &full);
    }
    // Ranks that ran out on their groups' largest areas: those areas are
    // the reason, as in the ultimate design (its "max. Bewehrung aller
    // Gruppen"); a rank that ran out below them, on the largest ratio the
    // groups can hold, reached the load capacity.
    if (failure)
        *failure = code == MSQ_AREAS_TOO_SMALL && full ? HOT_DESIGN_GROUPS_FULL : Hot_Design_Failure_Of(code);
    return code;
}
