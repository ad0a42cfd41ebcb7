// strip_resultants_inline.h - the internal forces of a strip section
// (Strip_Resultants) as an inline routine, with the steel laws of the
// section optionally prepared, for the load-factor search that asks for
// them at every limit state it visits.
#pragma once

#include "engine/strip_integrate_inline.h"
#include "engine/strip_laws.h"
#include "engine/strip_resultants.h"
#include "engine/strip_section.h"

// The steel laws of one section prepared (Strip_Prepare_Steel_Law); only
// those that Strip_Prepare_Section_Laws was asked for are set.
struct Strip_Prepared_Section_Laws {
    Strip_Prepared_Steel_Law top, bottom, bars, layers;
};

// Prepares the laws that Strip_Resultants_Inline reads with these bars:
// steel_bars (use_law3, or not two bars) or steel_top and steel_bottom, and
// steel_layers when the section has layers.
inline void Strip_Prepare_Section_Laws(const Strip_Section *section, int bar_count, int use_law3,
                                       Strip_Prepared_Section_Laws *laws)
{
    if (use_law3 == 0 && bar_count == 2) {
        laws->top = Strip_Prepare_Steel_Law(&section->steel_top);
        laws->bottom = Strip_Prepare_Steel_Law(&section->steel_bottom);
    } else if (bar_count > 0) {
        laws->bars = Strip_Prepare_Steel_Law(&section->steel_bars);
    }
    if (section->layer_count > 0)
        laws->layers = Strip_Prepare_Steel_Law(&section->steel_layers);
}

// Strip_Resultants (strip_resultants.h); with prepared given, its laws
// (prepared for this section, these bars and use_law3) give the steel
// stresses, the same as the section's laws.
[[gnu::always_inline]] inline int Strip_Resultants_Inline(const Strip_Section *section, const double *bar_areas,
                                                          const double *bar_depths, int bar_count, double eps_top,
                                                          double eps_bottom, int use_law3, double *n_out,
                                                          double *m_out,
                                                          const Strip_Prepared_Section_Laws *prepared = nullptr)
{
    auto stress = [&](const Strip_Steel_Law *law, const Strip_Prepared_Steel_Law *fast, double strain) {
        return prepared != nullptr ? Strip_Prepared_Steel_Stress(fast, &section->concrete, strain)
                                   : Strip_Steel_Stress(law, &section->concrete, strain);
    };
    // The layers as Strip_Layer_Resultants sums them.
    double n_layers = 0.0;
    double m_layers = 0.0;
    for (int i = 0; i < section->layer_count && i < STRIP_MAX_LAYERS; ++i) {
        double strain = Strip_Strain_At(section->height, eps_top, eps_bottom, section->layer_depth[i]);
        double force = stress(&section->steel_layers, prepared ? &prepared->layers : nullptr, strain) *
                       section->layer_area[i];
        n_layers += force;
        m_layers += force * (section->layer_depth[i] - section->axis_depth);
    }

    double n_concrete = 0.0;
    double m_concrete_top = 0.0;
    Strip_Integrate_Concrete_Inline(&section->concrete, section->strip_count, section->strip_top,
                                    section->strip_bottom, section->width_slope, section->width_at_zero, eps_top,
                                    eps_bottom, 0.0, section->height, &n_concrete, &m_concrete_top);

    double n_bars = 0.0;
    double m_bars_top = 0.0;
    for (int j = 0; j < bar_count; ++j) {
        const Strip_Steel_Law *law = &section->steel_bars;
        const Strip_Prepared_Steel_Law *fast = prepared ? &prepared->bars : nullptr;
        if (use_law3 == 0 && bar_count == 2) {
            int deeper = bar_depths[1] > bar_depths[0] ? 1 : 0;
            law = j == deeper ? &section->steel_bottom : &section->steel_top;
            if (prepared)
                fast = j == deeper ? &prepared->bottom : &prepared->top;
        }
        double strain = Strip_Strain_At(section->height, eps_top, eps_bottom, bar_depths[j]);
        double force = stress(law, fast, strain) * bar_areas[j];
        n_bars += force;
        m_bars_top += force * bar_depths[j];
    }

    double n = n_layers + n_concrete + n_bars;
    *n_out = n;
    // Layers are summed about the axis already; move concrete and bars there.
    *m_out = m_layers + (m_concrete_top + m_bars_top) - (n_concrete + n_bars) * section->axis_depth;
    return 1;
}
