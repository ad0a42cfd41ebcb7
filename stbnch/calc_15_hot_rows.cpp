// calc_15_hot_rows.cpp - the safety check and the strain state with the
// section strength of the fire design on the section of the hot design
// (calc_15_section_internal.h): the section, the laws and the engine of the
// hot design itself, with the row's reinforcement.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "didivaze/xziruri_current.h"
#include "didivaze/xziruri_group.h"
#include "didivaze/xziruri_group_state.h"
#include "didivaze/xziruri_law.h"
#include "didivaze/xziruri_point_values.h"
#include "didivaze/xziruri_result.h"
#include "didivaze/xziruri_section.h"
#include "platform/layout/vev_layout.h"
#include "stbem/dru_brand_plots.h"
#include "stbnch/calc_15_hot_section.h"
#include "stbnch/calc_15_section_internal.h"
#include "stbnch/calc_15_ziruri.h"

struct Calc15_Hot_Run {
    Ziruri_Section *section = nullptr;
    Material_Set materials{};
    Calc15_Hot_Faces faces{};
    bool circle = false;
};

namespace {

constexpr int STEEL_LAW = 2;

// The row's reinforcement on the hot section's bar groups: a rectangle, T
// or I its bottom and top layer, a circle its 32 outer bars and a ring's 32
// inner bars each with its share of the layer.
void Set_Areas(const Calc15_Run *run)
{
    Ziruri_Section *z = run->hot->section;
    int k = 0;
    for (int i = 0; i < Ziruri_Count_Groups(z); ++i) {
        Ziruri_Group *group = Ziruri_Get_Group(z, i);
        if (!group || Ziruri_Law_Typ(group->group_law) != STEEL_LAW)
            continue;
        const int layer = run->hot->circle ? (k < CALC15_CIRCLE_BARS ? 0 : 1) : std::min(k, 1);
        const double area = run->hot->circle ? run->bar_area[layer] / CALC15_CIRCLE_BARS : run->bar_area[layer];
        const int members = Ziruri_Count_Points(group) + Ziruri_Count_Lines(group);
        Ziruri_Group_State state = {0, 0, 0.0};
        if (area >= 0.0001 && members > 0)
            state = {1, 0, area / members}; // each point 1 cm2 (Calc15_Build_Ziruri_Insets)
        Ziruri_Group_State previous;
        Ziruri_Set_Group_State(&previous, group, &state);
        ++k;
    }
}

// The state of an analysis result: its plane at the strip section's faces
// (the section's origin at the strip's axis) and at the reduced faces.
bool State_Of(const Calc15_Run *run, const double *result, Calc15_Hot_State *state)
{
    Ziruri_Strain_State plane{};
    if (!Ziruri_Result_Plane(run->hot->section, result, &plane))
        return false;
    // z [m] downwards from the origin; strains per mille.
    auto at = [&plane](double z) { return 0.001 * (plane.e0 + plane.k * z * std::sin(plane.theta)); };
    const Strip_Section *s = run->section;
    const Calc15_Hot_Faces &f = run->hot->faces;
    state->top = at(-s->axis_depth);
    state->bottom = at(s->height - s->axis_depth);
    state->edge_top = at(0.01 * (f.top - f.origin));
    state->edge_bottom = at(0.01 * (f.bottom - f.origin));
    return true;
}

// The hot section registered with the engine, the moments about its origin
// (another stage of the run may have registered its own section since).
bool Registered(const Calc15_Run *run)
{
    Ziruri_Section *z = run->hot->section;
    return (ZIRURI_CURRENT == z && ZIRURI_MOMENTS_AT_CENTROID == 0) || Ziruri_Set_Current(" ", " ", nullptr, z, 3, 1);
}

bool Analysed(const double *result)
{
    return result[ZIRURI_R_GIVEN] != 0.0 || result[ZIRURI_R_GIVEN + 1] != 0.0 || result[ZIRURI_R_GIVEN + 2] != 0.0;
}

} // namespace

bool Calc15_Open_Hot_Run(Calc15_Run *run)
{
    run->hot = nullptr;
    const Calc15_Block *b = run->block;
    const Calc15_Hot_Design &hot = b->hot_design;
    if (!hot.on || (b->calc_kind != 1 && b->calc_kind != 2) || b->section_kind < 0 || b->section_kind > 3)
        return true;
    // Owned by the run from here on: Calc15_Close_Hot_Run releases it.
    run->hot = new Calc15_Hot_Run;
    Calc15_Hot_Run &h = *run->hot;
    int groups = 0;
    if (!Calc15_Hot_Materials(b, hot, &h.materials) ||
        !(h.section = Calc15_Build_Hot_Section(b, hot, &h.materials, &groups, 0)) ||
        !Ziruri_Set_Current(" ", " ", nullptr, h.section, 3, 1)) {
        Calc15_Close_Hot_Run(run);
        return false;
    }
    h.faces = Calc15_Hot_Section_Faces(b, hot.insets);
    h.circle = b->section_kind == 3;
    return true;
}

void Calc15_Close_Hot_Run(Calc15_Run *run)
{
    Calc15_Hot_Run *h = run->hot;
    run->hot = nullptr;
    if (!h)
        return;
    if (h->section) {
        if (ZIRURI_CURRENT == h->section)
            Ziruri_Clear_Current();
        h->section->section_flags &= ~ZIRURI_SF_KEEP;
        Ziruri_Free_Section(h->section);
    }
    Stbmat_Free(&h->materials);
    delete h;
}

bool Calc15_Hot_Load_Factor(Calc15_Run *run, double n, double m, double *load, Calc15_Hot_State *state)
{
    if (!Registered(run))
        return false;
    Set_Areas(run);
    const double input[ZIRURI_INPUT_SIZE] = {n, m, 0.0, 0.0, 0.0, 0.0};
    double result[ZIRURI_RESULT_SIZE] = {};
    Ziruri_Analyse(3, input, result);
    if (!Analysed(result) || !State_Of(run, result, state))
        return false;
    *load = result[ZIRURI_R_LOAD_FACTOR];
    return true;
}

bool Calc15_Hot_Strain_State(Calc15_Run *run, double n, double m, Calc15_Hot_State *state)
{
    if (!Registered(run))
        return false;
    Set_Areas(run);
    const double input[ZIRURI_INPUT_SIZE] = {n, m, 0.0, 0.0, 0.0, 0.0};
    double result[ZIRURI_RESULT_SIZE] = {};
    Ziruri_Analyse(2, input, result);
    return Analysed(result) && State_Of(run, result, state);
}

void Calc15_Hot_Diagrams(Calc15_Run *run)
{
    FILE *list = CALC15_SED_FILE;
    if (!list || !run->hot)
        return;
    Ziruri_Section *z = run->hot->section;
    const Ziruri_Group *concrete = Ziruri_Get_Group(z, 0);
    const Ziruri_Group *steel = nullptr;
    for (int i = 0; !steel && i < Ziruri_Count_Groups(z); ++i) {
        const Ziruri_Group *g = Ziruri_Get_Group(z, i);
        if (g && Ziruri_Law_Typ(g->group_law) == STEEL_LAW)
            steel = g;
    }
    Dru_Brand_Write_Stress_Strain_Plot(list, 16.0, 3.0, 0.5, concrete ? concrete->group_law : nullptr, "Beton",
                                       -50.0, 50.0);
    VEV_setYPositionCM(list, 1, -0.5);
    Dru_Brand_Write_Stress_Strain_Plot(list, 16.0, 3.0, 0.5, steel ? steel->group_law : nullptr, "Bewehrung",
                                       -50.0, 50.0);
    std::fclose(list);
    CALC15_SED_FILE = nullptr;
}
