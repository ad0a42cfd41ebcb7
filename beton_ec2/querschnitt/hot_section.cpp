// hot_section.cpp - the section of the hot design for the hot safety check
// and strain state (hot_section.h).
#include "beton_ec2/querschnitt/hot_section.h"

#include <algorithm>
#include <cmath>

#include "beton_ec2/querschnitt/fire_result.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "beton_ec2/querschnitt/model_check.h"
#include "itools/rounding.h"
#include "report/vev_markup.h"
#include "report/vev_text.h"
#include "stbnch/calc_15_records.h"
#include "stbnch/calc_15_ziruri.h"
#include "stbnch/calc_21_records.h"
#include "stbnch/hot_concrete_law.h"
#include "stbnch/hot_design_area.h"

namespace {

constexpr double NONE = 0.00001; // cm: an inset below this takes nothing

bool Any(const double *insets)
{
    return std::any_of(insets, insets + RUN_INSET_COUNT, [](double v) { return v > NONE; });
}

} // namespace

void Store_Hot_Insets(const Calc15_Insets &in, double *values)
{
    double *v = values + RUN_FIRE_INSETS;
    v[RUN_INSET_TOP] = in.top;
    v[RUN_INSET_BOTTOM] = in.bottom;
    v[RUN_INSET_LEFT] = v[RUN_INSET_RIGHT] = in.web_side;
    v[RUN_INSET_TOP_JUNCTION] = in.top_junction;
    v[RUN_INSET_TOP_ENDS] = in.top_ends;
    v[RUN_INSET_BOTTOM_JUNCTION] = in.bottom_junction;
    v[RUN_INSET_BOTTOM_ENDS] = in.bottom_ends;
    const bool foot = in.bottom_web >= 0.0;
    values[RUN_FIRE_UNDER_WEB] = foot ? 1.0 : 0.0;
    values[RUN_FIRE_UNDER_WEB + 2] = foot ? in.bottom_web : 0.0;
}

Calc15_Insets Stored_Hot_Insets(const double *values)
{
    const double *v = values + RUN_FIRE_INSETS;
    Calc15_Insets in{};
    in.top = v[RUN_INSET_TOP];
    in.bottom = v[RUN_INSET_BOTTOM];
    in.web_side = v[RUN_INSET_LEFT];
    in.top_junction = v[RUN_INSET_TOP_JUNCTION];
    in.top_ends = v[RUN_INSET_TOP_ENDS];
    in.bottom_junction = v[RUN_INSET_BOTTOM_JUNCTION];
    in.bottom_ends = v[RUN_INSET_BOTTOM_ENDS];
    if (values[RUN_FIRE_UNDER_WEB] > 0.5)
        in.bottom_web = values[RUN_FIRE_UNDER_WEB + 2];
    return in;
}

double Hot_Check_Design_Area(const Section_Model *m, int amount)
{
    if (!m || !m->check_bending || m->error_flags[CHECK_BENDING] != 0 || !m->results_present[CHECK_BENDING])
        return 0.0;
    double area = std::max(m->envelopes[CHECK_BENDING].value[amount], 0.0);
    // The hot design's areas are printed as they are (raised to the
    // printed digits already); an error code counts as nothing.
    if (m->check_fire && m->results_present[CHECK_FIRE])
        area = std::max(area, m->envelopes[CHECK_FIRE].value[amount]);
    return Round_To_Decimals(area, PRINTED_AREA_DECIMALS);
}

bool Model_Hot_Insets(const Section_Model *model, double insets[8])
{
    std::fill_n(insets, RUN_INSET_COUNT, 0.0);
    Hot_Concrete_Values c{};
    Hot_Steel_Values s[2]{};
    if (!model || !Model_Hot_Material(model, &c, s))
        return false;
    std::copy_n(model->run_block.values + RUN_FIRE_INSETS, RUN_INSET_COUNT, insets);
    return true;
}

bool Model_Hot_Section_Lost(const Section_Model *model)
{
    return model && model->run_block.values[RUN_FIRE_LOST] > 0.5;
}

void Set_Hot_Standard_Section(const Section_Model *model, Calc15_Block *b)
{
    Hot_Concrete_Values c{};
    Hot_Steel_Values st[2]{};
    if (!b || !model || !Model_Hot_Material(model, &c, st))
        return;
    const double *v = model->run_block.values;
    Calc15_Hot_Design &hot = b->hot_design;
    hot = Calc15_Hot_Design{};
    hot.on = 1;
    hot.law_form = model->fire_law_form;
    hot.compression_side = model->fire_profile_method == 2 ? 1 : 0;
    hot.insets = Stored_Hot_Insets(v);
    std::copy_n(v + RUN_FIRE_CONCRETE_VALUES, 6, hot.concrete_values);
    hot.thermal = v[RUN_FIRE_THERMAL];
    for (int k = 0; k < FIRE_PART_COUNT; ++k)
        std::copy_n(v + RUN_FIRE_PART_CONCRETE + 5 * k, 5, hot.part_concrete[k]);
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < 4; ++i)
            hot.steel_values[k][i] = v[RUN_FIRE_STEEL_VALUES + 4 * k + i];
    // eps_st,theta of the layers (a solid circle's one layer for both).
    for (int i = 0; i < 2; ++i)
        hot.steel_limit[i] = 1000.0 * (st[i].eps_st > 0.0 ? st[i] : st[0]).eps_st;
    // The concrete of the section the design took (the isotherm method's
    // section left by the law of normal temperature).
    hot.concrete_law = Hot_Section_Concrete_Law(hot.law_form, model->fire_profile_method);
}

void Set_Hot_General_Section(const Section_Model *model, Calc21_Block *b)
{
    double v[RUN_INSET_COUNT];
    if (!b || b->section_kind != 0 || !Model_Hot_Insets(model, v) || !Any(v))
        return;
    // The fire check's left and right face are the block's faces at +y
    // and -y, its top and bottom face the block's z = 0 and z = H.
    b->hot_insets[CALC21_HOT_PLUS_Y] = v[RUN_INSET_LEFT];
    b->hot_insets[CALC21_HOT_MINUS_Y] = v[RUN_INSET_RIGHT];
    b->hot_insets[CALC21_HOT_Z_0] = v[RUN_INSET_TOP];
    b->hot_insets[CALC21_HOT_Z_H] = v[RUN_INSET_BOTTOM];
}

void Vev_Hot_Section_Line(FILE *s, const Section_Model &m)
{
    double v[RUN_INSET_COUNT];
    if (!s || !Model_Hot_Insets(&m, v))
        return;
    const double b = m.run_block.values[RUN_FIRE_REDUCED_WIDTH], h = m.run_block.values[RUN_FIRE_REDUCED_DEPTH];
    // Named as the fire chapter names the hot design's section.
    Vev_Printf(s, "%sQuerschnitt aus der Heißbemessung", LINE_PREFIX);
    if (!Any(v))
        Vev_Printf(s, " (ohne statisch unwirksame Randzonen)\n");
    else if (m.section_type == SECTION_CIRCLE)
        Vev_Printf(s, ": reduzierter Querschnittsradius r = %.2lf cm\n", h);
    else if (m.uniaxial && m.run_block.values[RUN_FIRE_ZONE_SIDE] <= 0.001)
        Vev_Printf(s, ": reduzierte Querschnittshöhe h = %.2lf cm\n", h);
    else
        Vev_Printf(s, ": reduzierter Querschnitt b = %.2lf cm, h = %.2lf cm\n", b, h);
}
