// hot_section.cpp - the section of the hot design for the hot safety check
// and strain state (hot_section.h).
#include "beton_ec2/querschnitt/hot_section.h"

#include <algorithm>
#include <cmath>

#include "beton_ec2/querschnitt/fire_result.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "report/vev_markup.h"
#include "report/vev_text.h"
#include "stbnch/calc_15_records.h"
#include "stbnch/calc_15_ziruri.h"
#include "stbnch/calc_21_records.h"
#include "stbnch/section_values_std.h"

namespace {

constexpr double NONE = 0.00001; // cm: an inset below this takes nothing

bool Any(const double *insets)
{
    return std::any_of(insets, insets + RUN_INSET_COUNT, [](double v) { return v > NONE; });
}

Calc15_Insets Standard_Insets(const double *v)
{
    Calc15_Insets in{};
    in.top = v[RUN_INSET_TOP];
    in.bottom = v[RUN_INSET_BOTTOM];
    in.web_side = v[RUN_INSET_LEFT];
    in.top_junction = v[RUN_INSET_TOP_JUNCTION];
    in.top_ends = v[RUN_INSET_TOP_ENDS];
    in.bottom_junction = v[RUN_INSET_BOTTOM_JUNCTION];
    in.bottom_ends = v[RUN_INSET_BOTTOM_ENDS];
    return in;
}

// Depth of the centroid of the whole standard section below its top face
// [cm] (kinds 0 to 2).
double Whole_Centroid(const Calc15_Block *b)
{
    if (b->section_kind == 0)
        return b->dim_h / 2.0;
    double area = 0.0, inertia = 0.0, z_c = 0.0, inertia_z = 0.0, product = 0.0;
    Section_Values_Std(b->section_kind, b->dim_h, b->dim_b, b->dim_hf, b->dim_bf, b->dim_hf2, b->dim_bf2, &area,
                       &inertia, &z_c, &inertia_z, &product);
    return z_c;
}

} // namespace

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
    double v[RUN_INSET_COUNT];
    if (!b || !Model_Hot_Insets(model, v) || !Any(v))
        return;
    const Calc15_Insets in = Standard_Insets(v);
    switch (b->section_kind) {
    case 0: {
        b->reference_axis = Whole_Centroid(b) - in.top;
        b->dim_b -= 2.0 * in.web_side;
        b->dim_h -= in.top + in.bottom;
        break;
    }
    case 1:
    case 2: {
        // The strips of the reduced outline: its parts' rectangles from the
        // top face down (a T: the flange, the web; an I: the top flange, the
        // web, the bottom flange), as the fire design's section has them.
        Calc15_Part_Rectangle p[CALC15_PART_RECTANGLES];
        const int n = Calc15_Reduced_Parts(b, &in, 1.0, p);
        b->reference_axis = Whole_Centroid(b) - in.top;
        const Calc15_Part_Rectangle &web = p[0], &top = p[1];
        b->dim_b = 2.0 * web.half;
        b->dim_bf = 2.0 * top.half;
        b->dim_hf = top.bottom - top.top;
        b->dim_h = (n > 2 ? p[2].bottom : web.bottom) - top.top;
        if (n > 2) {
            b->dim_bf2 = 2.0 * p[2].half;
            b->dim_hf2 = p[2].bottom - p[2].top;
        }
        break;
    }
    case 3: // the outer face drawn in, the inner one stays; the centre stays
        b->dim_h -= in.bottom;
        b->axis_dist_2 -= in.bottom;
        return;
    default:
        return;
    }
    b->axis_dist_1 -= in.top;
    b->axis_dist_2 -= in.bottom;
    b->axis_dist_extra -= in.web_side;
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
