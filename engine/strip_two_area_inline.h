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

// As Strip_Two_Area_Design (strip_area_design.h) on the given section.
// prepared, when given, holds the section's steel_top, steel_bottom and
// steel_layers prepared (Strip_Prepare_Steel_Law), which give the same
// stresses.
[[gnu::always_inline]] inline void Strip_Two_Area_Design_Inline(const Strip_Section *section, double *nc_out,
                                                                double *mc_out, double *area_top_out,
                                                                double m_target, double n_target, double e1,
                                                                double e2, double *area_bottom_out,
                                                                const Strip_Prepared_Steel_Law *prepared = nullptr)
{
    auto stress = [&](int k, const Strip_Steel_Law *law, double strain) {
        return prepared != nullptr ? Strip_Prepared_Steel_Stress(&prepared[k], &section->concrete, strain)
                                   : Strip_Steel_Stress(law, &section->concrete, strain);
    };
    double d1 = section->top_bar_depth;
    double d2 = section->bottom_bar_depth;
    double a = section->axis_depth;
    if (d1 == d2) {
        // Both bars at one depth cannot take a force and a moment apart.
        *nc_out = 0.0;
        *mc_out = 0.0;
        *area_top_out = STRIP_UNBOUNDED;
        *area_bottom_out = STRIP_UNBOUNDED;
        return;
    }

    double n_layers = 0.0;
    double m_layers = 0.0;
    for (int i = 0; i < section->layer_count && i < STRIP_MAX_LAYERS; ++i) {
        double strain = strip_two_area_detail::Strain_Between_Bars(d1, e1, d2, e2, section->layer_depth[i]);
        double force = stress(2, &section->steel_layers, strain) * section->layer_area[i];
        n_layers += force;
        m_layers += force * (section->layer_depth[i] - a);
    }

    double s1 = stress(0, &section->steel_top, e1);
    double s2 = stress(1, &section->steel_bottom, e2);
    if (s1 == 0.0)
        s1 = 1e-10;
    if (s2 == 0.0)
        s2 = 1e-10;

    double nc = 0.0;
    double mc_top = 0.0;
    Strip_Integrate_Concrete_Inline(&section->concrete, section->strip_count, section->strip_top,
                                    section->strip_bottom, section->width_slope, section->width_at_zero, e1, e2, d1,
                                    d2, &nc, &mc_top);
    double v = nc != 0.0 ? mc_top / nc : 0.0; // depth of the concrete force

    // Equilibrium of forces and of moments about the axis, solved for A1, A2.
    *area_top_out = ((n_layers - n_target) * (d2 - a) + (m_target - m_layers) + nc * (d2 - v)) / (s1 * (d1 - d2));
    *area_bottom_out = ((v - d1) * nc + (a - d1) * (n_layers - n_target) + (m_layers - m_target)) / ((d1 - d2) * s2);
    *nc_out = nc;
    *mc_out = mc_top - a * nc;
}

