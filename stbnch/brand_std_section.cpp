// brand_std_section.cpp - standard cross-section to strip model.
#include "stbnch/brand_std_section.h"

namespace {

void Set_Strip(Strip_Section *s, int i, double top, double bottom, double width)
{
    s->strip_top[i] = top;
    s->strip_bottom[i] = bottom;
    s->width_top[i] = width;
    s->width_bottom[i] = width;
    s->width_slope[i] = 0.0;
    s->width_at_zero[i] = width;
}

// Steel law of a design law in N/mm2 and per mille (EN 1992-1-1, 3.2.7:
// inclined top branch from fyd to ftd at the limit strain), equal in
// tension and compression.
void Set_Steel_Law(Strip_Steel_Law *law, const Reinforcing_Steel &steel, int deduct_concrete)
{
    law->fy = steel.fyd * 1000.0;
    law->k = steel.fyd > 0.0 ? steel.ftd / steel.fyd : 1.0;
    law->eps_u = steel.eps_uk * 0.001;
    law->eps_transition = steel.eps_lim * 0.001;
    law->es = steel.es * 1000.0;
    law->fy_c = law->fy;
    law->k_c = law->k;
    law->eps_uc = law->eps_u;
    law->es_c = law->es;
    law->deduct_concrete = deduct_concrete;
}

// Concrete law of the design law (EN 1992-1-1, 3.1.7 parabola-rectangle, or
// the nonlinear law of 3.1.5 while the set is switched to it, or the law at
// temperature of EN 1992-1-2, 3.2.2 with its descending branch). The tension
// branch of the service checks uses the mean tensile strength f_ctm
// (EN 1992-1-1, 7.1 (2)), the value from which the calculation run sets the
// two tension strains (both 0: no tension).
void Set_Concrete_Law(Strip_Concrete_Law *law, const Concrete_Material &c)
{
    law->fcd = c.fcd * 1000.0;
    law->eps_cu = c.eps_cu2 * 0.001;
    law->eps_c2 = c.eps_c2 * 0.001;
    law->exponent = c.n;
    law->pre_strain = c.imposed_strain * 0.001;
    law->law_type = c.nonlinear_law == 1 ? 1 : c.nonlinear_law == STBMAT_HOT_LAW ? STRIP_LAW_HOT : 0;
    if (c.fctm > 0.001) {
        law->fctd = c.fctm * 1000.0;
        law->eps_ct_limit = c.strain_limit_1 * 0.001;
        law->eps_ct = c.strain_limit_2 * 0.001;
    }
}

} // namespace

int Brand_Build_Std_Section(Strip_Section *section, int kind, double h, double b, double h_f, double b_f,
                            double h_fu, double b_fu, double c_top, double c_bot, double axis,
                            const Material_Set *materials)
{
    if (!section || kind < 0 || kind > 3)
        return 0;
    if (!materials || materials->concrete_count < 1 || !materials->concrete || materials->steel_count < 2 ||
        !materials->steel)
        return 0;

    const double cm = 0.01;
    if (kind == 3) {
        Strip_Build_Circle(section, h * cm, h_f * cm);
        section->top_bar_depth = 0.0;
        section->bottom_bar_depth = 0.0;
        section->ring_radius_outer = (h - c_bot) * cm;
        section->ring_radius_inner = (h_f + c_top) * cm;
    } else {
        // The enlargement belongs to the last circle built; a section of
        // another kind has none, or its tensile depth would be shortened by
        // the enlargement of a circle calculated before.
        STRIP_CIRCLE_ENLARGEMENT = 0.0;
        switch (kind) {
        case 0:
            section->strip_count = 1;
            Set_Strip(section, 0, 0.0, h * cm, b * cm);
            break;
        case 1:
            section->strip_count = 2;
            Set_Strip(section, 0, 0.0, h_f * cm, b_f * cm);
            Set_Strip(section, 1, h_f * cm, h * cm, b * cm);
            break;
        default:
            section->strip_count = 3;
            Set_Strip(section, 0, 0.0, h_f * cm, b_f * cm);
            Set_Strip(section, 1, h_f * cm, (h - h_fu) * cm, b * cm);
            Set_Strip(section, 2, (h - h_fu) * cm, h * cm, b_fu * cm);
            break;
        }
        section->height = h * cm;
        section->axis_depth = axis * cm;
        section->top_bar_depth = c_top * cm;
        section->bottom_bar_depth = (h - c_bot) * cm;
        section->ring_radius_outer = 0.0;
        section->ring_radius_inner = 0.0;
    }

    section->layer_count = 2;
    section->layer_area[0] = 0.0;
    section->layer_depth[0] = section->bottom_bar_depth;
    section->layer_area[1] = 0.0;
    section->layer_depth[1] = section->top_bar_depth;

    section->min_ratio_percent = 0.0;
    section->max_ratio_percent = 100.0;
    section->area_limit = kind == 3 ? -1.0 : 0.0;
    section->area_limit_factor = 0.0;
    section->design_flags = 0;

    Set_Concrete_Law(&section->concrete, materials->concrete[0]);
    const int deduct = materials->option_1;
    Set_Steel_Law(&section->steel_top, materials->steel[1], deduct);
    Set_Steel_Law(&section->steel_bottom, materials->steel[0], deduct);
    Set_Steel_Law(&section->steel_bars, materials->steel[0], deduct);
    Set_Steel_Law(&section->steel_layers, materials->steel[0], deduct);
    return 1;
}
