// calc_21_combination_results.cpp - what the calculation kinds of a general
// section share per combination: the given reinforcement in the engine's
// groups, the strain state and the lever arm in the result, the point
// values of row 0 and the marking of a failed combination.
#include <algorithm>
#include <cmath>

#include "didivaze/xziruri_group.h"
#include "didivaze/xziruri_group_state.h"
#include "didivaze/xziruri_point_values.h"
#include "didivaze/xziruri_section.h"
#include "stbnch/calc_21_section_internal.h"

namespace {

void Set_State(Ziruri_Group *group, const Ziruri_Group_State &state)
{
    Ziruri_Group_State previous;
    Ziruri_Set_Group_State(&previous, group, &state);
}

// Copies engine point values into the two arrays, bounded on both sides.
struct Point_Copy {
    const double *engine;
    int next = 0; // next entry of the arrays

    // The source counts over the engine points of the whole section, not of one group. A source
    // out of range is skipped without moving next, so the copied values stay packed; once the
    // arrays are full, further points are dropped.
    void Take(int source)
    {
        if (source < 0 || source >= ZIRURI_RESULT_POINTS || next >= CALC21_POINT_VALUES)
            return;
        CALC21_POINT_STRESSES[next] = engine[ZIRURI_R_STRESSES + source];
        CALC21_POINT_STRAINS[next] = engine[ZIRURI_R_STRAINS + source];
        ++next;
    }

    // The first count points of the group.
    void Group(const Ziruri_Section *section, const Ziruri_Group *group, int count)
    {
        const int offset = Calc21_Engine_Offset(section, group);
        if (offset < 0)
            return;
        for (int i = 0; i < count; ++i)
            Take(offset + i);
    }

    // A line group's n line starts and the end of its last line.
    void Lines(const Ziruri_Section *section, const Ziruri_Group *group)
    {
        // The engine keeps two points per line, start and end, so the starts lie at even steps
        // from the offset. With offset 10 and three lines the entries 10, 12, 14 and 15 are taken:
        // n + 1 values.
        const int offset = Calc21_Engine_Offset(section, group);
        const int n = Ziruri_Count_Lines(group);
        if (offset < 0 || n == 0)
            return;
        for (int i = 0; i < n; ++i)
            Take(offset + 2 * i);
        Take(offset + 2 * n - 1);
    }
};

} // namespace

// The points a group takes up in the engine's result arrays. Calc21_Engine_Offset adds these
// counts up, so a wrong count for one kind shifts the values of every group behind it.
int Calc21_Engine_Points(const Ziruri_Group *g)
{
    switch (g->group_kind) {
    case ZIRURI_CIRCLE_GROUP: return ZIRURI_CIRCLE_POINTS;
    case ZIRURI_POINT_GROUP: return Ziruri_Count_Points(g);
    case ZIRURI_AREA_GROUP: return Ziruri_Count_Boundary_Edges(g);
    case ZIRURI_LINE_GROUP: return 2 * Ziruri_Count_Lines(g);
    default: return 0;
    }
}

// Sums the points of the groups ahead of this one in the section's order: behind an outline of 4
// edges and a group of 6 bars the next group starts at 10. A null group, or one that is not in the
// section, gives -1, which the copying methods take as nothing to copy.
int Calc21_Engine_Offset(const Ziruri_Section *section, const Ziruri_Group *group)
{
    if (!group)
        return -1;
    int offset = 0;
    for (int i = 0; i < Ziruri_Count_Groups(section); ++i) {
        const Ziruri_Group *g = Ziruri_Get_Group(section, i);
        if (g == group)
            return offset;
        if (g)
            offset += Calc21_Engine_Points(g);
    }
    return -1;
}

void Calc21_Given_Reinforcement(const Calc21_Block *b, Ziruri_Group *handles[MSQ_HANDLE_COUNT])
{
    const int n = std::clamp(b->group_count, 0, CALC21_MAX_GROUPS);
    for (int k = 0; k < n; ++k) {
        Ziruri_Group *group = Calc21_Handle(handles, b->first_bar_group + k);
        const int bars = Ziruri_Count_Points(group) + Ziruri_Count_Lines(group);
        Ziruri_Group_State state = {0, 0, 0.0};
        // The area is in m2 here and becomes cm2 per bar: 0.002 m2 on 4 bars gives 5 cm2 each.
        // Without bars the state stays zero, which also avoids the division by zero.
        if (b->groups[k].area > 0.0 && bars > 0)
            state = {1, 0, b->groups[k].area * 10000.0 / bars};
        Set_State(group, state);
        // The partner group at group_end + k gets the same value per bar, worked out from the bar
        // count of the first group.
        Set_State(Calc21_Handle(handles, b->group_end + k), state);
    }
    const Ziruri_Group_State whole = {0, 0, 1.0};
    Set_State(Calc21_Handle(handles, b->outline_group), whole);
    for (int k = 0; k < CALC21_STATE.frame.openings; ++k)
        Set_State(Calc21_Handle(handles, b->first_opening_group + k), whole);
}

// Unlike the given reinforcement, these areas are already in cm2 and need no conversion: 12 cm2 on
// 4 bars gives 3 each. An area below CALC21_ZERO sets the group to zero, so values of an earlier
// design do not linger in it.
void Calc21_Areas_Into_Groups(const Calc21_Block *b, Ziruri_Group *handles[MSQ_HANDLE_COUNT], const double *areas)
{
    const int n = std::clamp(b->group_count, 0, CALC21_MAX_GROUPS);
    for (int k = 0; k < n; ++k) {
        Ziruri_Group *group = Calc21_Handle(handles, b->first_bar_group + k);
        const int bars = Ziruri_Count_Points(group) + Ziruri_Count_Lines(group);
        Ziruri_Group_State state = {0, 0, 0.0};
        if (areas[k] >= CALC21_ZERO && bars > 0)
            state = {0, 0, areas[k] / bars};
        Set_State(group, state);
        Set_State(Calc21_Handle(handles, b->group_end + k), state);
    }
}

void Calc21_Strain_State_Into_Result(Calc21_Result *r, Ziruri_Section *section, const double *engine)
{
    // The engine's least steel strain leaves out bars without area; the
    // most compressed steel fibre is the bar position, whatever its area.
    if (!Ziruri_Least_Bar_Strain(section, engine, &r->strain_s_min))
        r->strain_s_min = engine[ZIRURI_R_STEEL_MIN];
    r->strain_c1 = engine[ZIRURI_R_CONCRETE_MIN];
    r->strain_c2 = engine[ZIRURI_R_CONCRETE_MAX];
    r->strain_s_max = engine[ZIRURI_R_STEEL_MAX];
    double angle = 0.0;
    // With nearly equal concrete strains the zero line has no direction, and the angle stays 0.
    if (std::fabs(r->strain_c1 - r->strain_c2) > 0.001) {
        angle = engine[ZIRURI_R_ANGLE];
        // Brings negative angles into the positive turn, -90 to 270. Noise just below zero is left
        // alone, as it would otherwise end up close to 360.
        if (angle < -CALC21_ZERO)
            angle += 360.0;
    }
    r->zero_line_angle = angle;
}

// The order of copying is the only key to the arrays: outline, then openings and bars for section
// kind 4, outline and bar points for the others. No group marks are stored, so a changed order
// changes what each entry means.
void Calc21_Copy_Point_Values(const Calc21_Block *b, Ziruri_Section *section,
                              Ziruri_Group *handles[MSQ_HANDLE_COUNT], const double *engine)
{
    Point_Copy copy{engine};
    const Ziruri_Group *outline = Calc21_Handle(handles, b->outline_group);
    copy.Group(section, outline, Ziruri_Count_Boundary_Edges(outline));
    const Calc21_Section_Frame &f = CALC21_STATE.frame;
    const int n = std::clamp(b->group_count, 0, CALC21_MAX_GROUPS);
    if (b->section_kind == 4) {
        for (int k = 0; k < f.openings; ++k) {
            const Ziruri_Group *g = Calc21_Handle(handles, b->first_opening_group + k);
            copy.Group(section, g, Ziruri_Count_Boundary_Edges(g));
        }
        for (int k = 0; k < n; ++k) {
            const Ziruri_Group *g = Calc21_Handle(handles, b->first_bar_group + k);
            // The first point_groups bar groups hold single bars, the ones behind them lines.
            if (k < f.point_groups)
                copy.Group(section, g, Ziruri_Count_Points(g));
            else
                copy.Lines(section, g);
        }
        return;
    }
    for (int k = 0; k < n; ++k) {
        const Ziruri_Group *g = Calc21_Handle(handles, b->first_bar_group + k);
        copy.Group(section, g, Ziruri_Count_Points(g));
    }
}

// Leaves the flags to the caller. The area -1 tells a failed row from one that needs no steel;
// State_Of_Final_Areas recognises it by an area below -0.1.
void Calc21_Mark_Failed(Calc21_Result *r, const Calc21_Combination_Row &row)
{
    r->factor = row.factor;
    r->strain_c1 = r->strain_c2 = r->strain_s_min = r->strain_s_max = 0.0;
    r->zero_line_angle = 0.0;
    for (double &a : r->group_area)
        a = -1.0;
}

void Calc21_Fail_Row(Calc21_Result *r, const Calc21_Combination_Row &row)
{
    r->flags |= CALC21_FLAG_NO_SOLUTION;
    Calc21_Mark_Failed(r, row);
}

// Returns false for a row without a solution, which is then already flagged and marked. The point
// arrays are filled from row 0 alone.
bool Calc21_Take_Strain_State(Calc21_Block *b, Ziruri_Section *section, Ziruri_Group *handles[MSQ_HANDLE_COUNT],
                              int row_index, const double *engine, bool found)
{
    Calc21_Result *r = &b->results[row_index];
    if (!found) {
        Calc21_Fail_Row(r, b->design_list.rows[row_index]);
        return false;
    }
    Calc21_Strain_State_Into_Result(r, section, engine);
    if (row_index == 0)
        Calc21_Copy_Point_Values(b, section, handles, engine);
    return true;
}

// Expects the strains in the result and the areas in the engine's groups to be set already. It
// overwrites CALC21_STATE.result, so strains and point values must be copied out of there
// beforehand.
int Calc21_Plane_Resultants(const Calc21_Result *r)
{
    double *in = CALC21_STATE.strain_input;
    std::fill(in, in + CALC21_INPUT_VALUES, 0.0);
    in[0] = r->zero_line_angle;
    in[1] = r->strain_c1;
    in[2] = r->strain_s_max;
    in[3] = 2.0; // the second strain at the most strained bar
    double *out = CALC21_STATE.result;
    CALC21_ANALYSE(5, in, out);
    return Calc21_Plane_Analysis_Failed(in, out) ? 5 : 0;
}

int Calc21_Lever_Arm(Calc21_Result *r)
{
    if (Calc21_Plane_Resultants(r) != 0)
        return 5;
    const double *out = CALC21_STATE.result;
    // Metres to cm, with amounts under 0.001 cm set to 0: 0.25 m gives 25, 0.000005 m gives 0.
    auto cm = [](double m) { return std::fabs(m * 100.0) < 0.001 ? 0.0 : m * 100.0; };
    r->lever_arm = cm(out[ZIRURI_R_LEVER_ARM]);
    r->compression_depth = cm(out[ZIRURI_R_DEPTH]);
    r->effective_depth = cm(out[ZIRURI_R_EFFECTIVE_DEPTH]);
    return 0;
}
