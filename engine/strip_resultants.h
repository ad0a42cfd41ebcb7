// strip_resultants.h - internal forces N, M of a strip section with its
// reinforcement layers and explicit bars for a linear strain state.
#pragma once

#include "engine/strip_section.h"

// Strain at depth y of the state with eps_top at 0 and eps_bottom at height:
// the edge strain when both are equal; for a section without height and
// different strains STRIP_UNBOUNDED with the sign of y (+ for y = 0).
// Inline: the design's scans ask for it at every point.
inline double Strip_Strain_At(double height, double eps_top, double eps_bottom, double y)
{
    if (eps_top == eps_bottom)
        return eps_top;
    if (height == 0.0)
        return y < 0.0 ? -STRIP_UNBOUNDED : STRIP_UNBOUNDED;
    return eps_top + (eps_bottom - eps_top) * y / height;
}

// Force [kN] and moment about axis_depth [kNm] of the reinforcement layers
// (law steel_layers) for the edge strains.
void Strip_Layer_Resultants(const Strip_Section *section, double eps_top, double eps_bottom, double *n_out,
                            double *m_out);

// Resultants of concrete, layers and bar_count explicit bars (areas [m2],
// depths [m]) for the edge strains. With use_law3 0 and exactly two bars the
// deeper bar takes steel_bottom and the other steel_top (equal depths: the
// first takes steel_bottom); otherwise every bar takes steel_bars. *n_out
// [kN], *m_out about axis_depth [kNm]. Returns 1.
int Strip_Resultants(const Strip_Section *section, const double *bar_areas, const double *bar_depths,
                     int bar_count, double eps_top, double eps_bottom, int use_law3, double *n_out,
                     double *m_out);

// The same with two bars: area_top at top_bar_depth, area_bottom at
// bottom_bar_depth [m2]. Returns 1.
int Strip_Resultants_Two_Bars(const Strip_Section *section, double area_top, double area_bottom, double eps_top,
                              double eps_bottom, int use_law3, double *n_out, double *m_out);
