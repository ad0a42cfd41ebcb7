// strip_two_area_inline.h - the two design-bar areas of a strain state as an
// inline routine, for the boundary scan that asks for them at every point
// (Strip_Two_Area_Design and its siblings are this routine out of line).
#pragma once

#include "engine/strip_integrate_inline.h"
#include "engine/strip_laws.h"
#include "engine/strip_section.h"

namespace strip_two_area_detail {

// Strain at depth y of the state given by e1 at depth d1 and e2 at d2.
inline double Strain_Between_Bars(double d1, double e1, double d2, double e2, double y)
{
    if (e1 == e2)
        return e1;
    if (d1 == d2)
        return y >= 0.0 ? STRIP_UNBOUNDED : -STRIP_UNBOUNDED;
    return e1 + (e2 - e1) * (y - d1) / (d2 - d1);
}

} // namespace strip_two_area_detail

// What the two design-bar areas of a strain state need of the section and
// the state, apart from the target forces: the resultants of the layers
// (moment about the axis), the stresses of the two design bars (1e-10 for
// 0) and the concrete resultant (moment about the top).
struct Strip_Two_Area_Parts {
    double n_layers, m_layers;
    double s1, s2;
    double nc, mc_top;
};

// The parts of the state with e1 at the top bar and e2 at the bottom bar.
// The bars must lie at two depths. prepared, when given, holds the
// section's steel_top, steel_bottom and steel_layers prepared
// (Strip_Prepare_Steel_Law), which give the same stresses.
[[gnu::always_inline]] inline void Strip_Two_Area_Parts_Of(const Strip_Section *section, double e1, double e2,
                                                           const Strip_Prepared_Steel_Law *prepared,
                                                           Strip_Two_Area_Parts *parts)
{
    auto stress = [&](int k, const Strip_Steel_Law *law, double strain) {
        return prepared != nullptr ? Strip_Prepared_Steel_Stress(&prepared[k], &section->concrete, strain)
                                   : Strip_Steel_Stress(law, &section->concrete, strain);
    };
    double d1 = section->top_bar_depth;
    double d2 = section->bottom_bar_depth;
    double a = section->axis_depth;

    double n_layers = 0.0;
    double m_layers = 0.0;
    for (int i = 0; i < section->layer_count && i < STRIP_MAX_LAYERS; ++i) {
        double strain = strip_two_area_detail::Strain_Between_Bars(d1, e1, d2, e2, section->layer_depth[i]);
        double force = stress(2, &section->steel_layers, strain) * section->layer_area[i];
        n_layers += force;
        m_layers += force * (section->layer_depth[i] - a);
    }
    parts->n_layers = n_layers;
    parts->m_layers = m_layers;

    double s1 = stress(0, &section->steel_top, e1);
    double s2 = stress(1, &section->steel_bottom, e2);
    if (s1 == 0.0)
        s1 = 1e-10;
    if (s2 == 0.0)
        s2 = 1e-10;
    parts->s1 = s1;
    parts->s2 = s2;

    parts->nc = 0.0;
    parts->mc_top = 0.0;
    Strip_Integrate_Concrete_Inline(&section->concrete, section->strip_count, section->strip_top,
                                    section->strip_bottom, section->width_slope, section->width_at_zero, e1, e2, d1,
                                    d2, &parts->nc, &parts->mc_top);
}

// The two areas from the parts for the target forces (bars at two depths).
[[gnu::always_inline]] inline void Strip_Two_Area_From_Parts(const Strip_Section *section,
                                                             const Strip_Two_Area_Parts &parts, double m_target,
                                                             double n_target, double *nc_out, double *mc_out,
                                                             double *area_top_out, double *area_bottom_out)
{
    double d1 = section->top_bar_depth;
    double d2 = section->bottom_bar_depth;
    double a = section->axis_depth;
    double nc = parts.nc;
    double mc_top = parts.mc_top;
    double n_layers = parts.n_layers;
    double m_layers = parts.m_layers;
    double s1 = parts.s1;
    double s2 = parts.s2;
    double v = nc != 0.0 ? mc_top / nc : 0.0; // depth of the concrete force

    // Equilibrium of forces and of moments about the axis, solved for A1, A2.
    *area_top_out = ((n_layers - n_target) * (d2 - a) + (m_target - m_layers) + nc * (d2 - v)) / (s1 * (d1 - d2));
    *area_bottom_out = ((v - d1) * nc + (a - d1) * (n_layers - n_target) + (m_layers - m_target)) / ((d1 - d2) * s2);
    *nc_out = nc;
    *mc_out = mc_top - a * nc;
}

// As Strip_Two_Area_Design (strip_area_design.h) on the given section.
// prepared as for Strip_Two_Area_Parts_Of.
[[gnu::always_inline]] inline void Strip_Two_Area_Design_Inline(const Strip_Section *section, double *nc_out,
                                                                double *mc_out, double *area_top_out,
                                                                double m_target, double n_target, double e1,
                                                                double e2, double *area_bottom_out,
                                                                const Strip_Prepared_Steel_Law *prepared = nullptr)
{
    if (section->top_bar_depth == section->bottom_bar_depth) {
        // Both bars at one depth cannot take a force and a moment apart.
        *nc_out = 0.0;
        *mc_out = 0.0;
        *area_top_out = STRIP_UNBOUNDED;
        *area_bottom_out = STRIP_UNBOUNDED;
        return;
    }
    Strip_Two_Area_Parts parts;
    Strip_Two_Area_Parts_Of(section, e1, e2, prepared, &parts);
    Strip_Two_Area_From_Parts(section, parts, m_target, n_target, nc_out, mc_out, area_top_out, area_bottom_out);
}
