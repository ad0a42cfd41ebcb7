// strip_resultants.cpp - internal forces of a strip section for a linear
// strain state: concrete strips, reinforcement layers and explicit bars.
#include "engine/strip_resultants.h"

#include "engine/strip_resultants_inline.h"
#include "engine/strip_laws.h"

// Sums the layers' forces alone, without concrete strips or explicit bars. Both outputs are
// overwritten, not added to, and are 0 for a section without layers.
void Strip_Layer_Resultants(const Strip_Section *section, double eps_top, double eps_bottom, double *n_out,
                            double *m_out)
{
    double n = 0.0;
    double m = 0.0;
    for (int i = 0; i < section->layer_count && i < STRIP_MAX_LAYERS; ++i) {
        double strain = Strip_Strain_At(section->height, eps_top, eps_bottom, section->layer_depth[i]);
        double force = Strip_Steel_Stress(&section->steel_layers, &section->concrete, strain) *
                       section->layer_area[i];
        n += force;
        // The lever is measured downwards from axis_depth, so tension below the axis gives a
        // positive moment: 100 kN at depth 0.55 m with the axis at 0.30 m adds 25 kNm.
        m += force * (section->layer_depth[i] - section->axis_depth);
    }
    *n_out = n;
    *m_out = m;
}

int Strip_Resultants(const Strip_Section *section, const double *bar_areas, const double *bar_depths,
                     int bar_count, double eps_top, double eps_bottom, int use_law3, double *n_out,
                     double *m_out)
{
    return Strip_Resultants_Inline(section, bar_areas, bar_depths, bar_count, eps_top, eps_bottom, use_law3, n_out,
                                   m_out);
}

int Strip_Resultants_Two_Bars(const Strip_Section *section, double area_top, double area_bottom, double eps_top,
                              double eps_bottom, int use_law3, double *n_out, double *m_out)
{
    // The order of areas must match that of depths, since bars are paired by index. With exactly
    // two bars and use_law3 0, the deeper one takes steel_bottom, whichever argument its area came
    // from.
    double areas[2] = {area_top, area_bottom};
    double depths[2] = {section->top_bar_depth, section->bottom_bar_depth};
    return Strip_Resultants(section, areas, depths, 2, eps_top, eps_bottom, use_law3, n_out, m_out);
}
