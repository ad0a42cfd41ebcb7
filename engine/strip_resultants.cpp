// strip_resultants.cpp - internal forces of a strip section for a linear
// strain state: concrete strips, reinforcement layers and explicit bars.
#include "engine/strip_resultants.h"

#include "engine/strip_integrate_inline.h"
#include "engine/strip_laws.h"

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
        m += force * (section->layer_depth[i] - section->axis_depth);
    }
    *n_out = n;
    *m_out = m;
}

int Strip_Resultants(const Strip_Section *section, const double *bar_areas, const double *bar_depths,
                     int bar_count, double eps_top, double eps_bottom, int use_law3, double *n_out,
                     double *m_out)
{
    double n_layers = 0.0;
    double m_layers = 0.0;
    Strip_Layer_Resultants(section, eps_top, eps_bottom, &n_layers, &m_layers);

    double n_concrete = 0.0;
    double m_concrete_top = 0.0;
    Strip_Integrate_Concrete_Inline(&section->concrete, section->strip_count, section->strip_top,
                                    section->strip_bottom, section->width_slope, section->width_at_zero, eps_top,
                                    eps_bottom, 0.0, section->height, &n_concrete, &m_concrete_top);

    double n_bars = 0.0;
    double m_bars_top = 0.0;
    for (int j = 0; j < bar_count; ++j) {
        const Strip_Steel_Law *law = &section->steel_bars;
        if (use_law3 == 0 && bar_count == 2) {
            int deeper = bar_depths[1] > bar_depths[0] ? 1 : 0;
            law = j == deeper ? &section->steel_bottom : &section->steel_top;
        }
        double strain = Strip_Strain_At(section->height, eps_top, eps_bottom, bar_depths[j]);
        double force = Strip_Steel_Stress(law, &section->concrete, strain) * bar_areas[j];
        n_bars += force;
        m_bars_top += force * bar_depths[j];
    }

    double n = n_layers + n_concrete + n_bars;
    *n_out = n;
    // Layers are summed about the axis already; move concrete and bars there.
    *m_out = m_layers + (m_concrete_top + m_bars_top) - (n_concrete + n_bars) * section->axis_depth;
    return 1;
}

int Strip_Resultants_Two_Bars(const Strip_Section *section, double area_top, double area_bottom, double eps_top,
                              double eps_bottom, int use_law3, double *n_out, double *m_out)
{
    double areas[2] = {area_top, area_bottom};
    double depths[2] = {section->top_bar_depth, section->bottom_bar_depth};
    return Strip_Resultants(section, areas, depths, 2, eps_top, eps_bottom, use_law3, n_out, m_out);
}
