// calc_15_bars.cpp - the reinforcement of one design row on the strip
// section: the row's direction, axis distances and positions, and the bars
// handed to the strip engine (two bars, or the bar rings of a circle).
#include <cmath>

#include "engine/strip_resultants.h"
#include "stbnch/calc_15_section_internal.h"

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr int RING_BARS = 32;

// The bar rings of a circle or ring around the centre (axis_depth): an
// inner ring, when the section is a ring and has inner reinforcement, then
// 32 outer bars each with a_out / 32 [cm2].
void Place_Rings(Calc15_Run *run, double a_out, double a_in)
{
    Strip_Section *s = run->section;
    const double centre = s->axis_depth;
    int n = 0;
    if (run->block->dim_hf > 0.0 && a_in > 0.00001 && a_out > a_in - 0.001) {
        // Inner bars in the ratio of the two areas, at most 32.
        int n_in = RING_BARS;
        if (a_out > 0.0) {
            const double ratio = RING_BARS * a_in / a_out;
            if (ratio < RING_BARS)
                n_in = static_cast<int>(ratio);
        }
        for (int k = 0; k < n_in; ++k) {
            CALC15_LAYER_DEPTH[n] = centre + s->ring_radius_inner * std::sin(k * 2.0 * PI / n_in);
            CALC15_LAYER_AREA[n] = a_in / n_in;
            ++n;
        }
    }
    for (int k = 0; k < RING_BARS; ++k) {
        CALC15_LAYER_DEPTH[n] = centre + s->ring_radius_outer * std::sin(k * PI / 16.0);
        CALC15_LAYER_AREA[n] = a_out / RING_BARS;
        ++n;
    }
    s->top_bar_depth = centre - s->ring_radius_outer;
    s->bottom_bar_depth = centre + s->ring_radius_outer;
    run->n_bars = n;
}

} // namespace

// 1 when the row belongs to the second reinforcement direction of a plate
// kind (the second half of its group of sub_rows rows), else 0.
int Calc15_Row_Direction(const Calc15_Run *run, int row)
{
    if (!Calc15_Plate_Kind(run->block->section_kind) || run->sub_rows <= 0 || run->n_dir < 2)
        return 0;
    return row % run->sub_rows >= run->sub_rows / run->n_dir ? 1 : 0;
}

// Axis distances [cm] of the top bar from the top face and of the bottom
// bar from the bottom face for the row (circle: both of the outer ring).
void Calc15_Row_Distances(const Calc15_Run *run, int row, double *a_top, double *a_bottom)
{
    const Calc15_Block *b = run->block;
    if (b->section_kind == 3) {
        *a_top = *a_bottom = b->axis_dist_2;
    } else if (Calc15_Row_Direction(run, row) == 1) {
        *a_top = b->axis_dist_3;
        *a_bottom = b->axis_dist_4;
    } else {
        *a_top = b->axis_dist_1;
        *a_bottom = b->axis_dist_2;
    }
}

// Positions of the row's bottom and top bars: 0 and 1, or 2 and 3 in the
// second direction.
void Calc15_Row_Positions(const Calc15_Run *run, int row, int *p_bottom, int *p_top)
{
    const int second = Calc15_Row_Direction(run, row);
    *p_bottom = second ? 2 : 0;
    *p_top = second ? 3 : 1;
}

// Sets the section's bar depths for the row and the bars of the engine:
// bar 0 at the bottom bar with area_bottom, bar 1 at the top bar with
// area_top [cm2]; for a circle area_bottom is spread over the outer and
// area_top over the inner ring.
void Calc15_Place_Bars(Calc15_Run *run, int row, double area_bottom_cm2, double area_top_cm2)
{
    run->bar_area[0] = area_bottom_cm2;
    run->bar_area[1] = area_top_cm2;
    if (run->block->section_kind == 3) {
        Place_Rings(run, area_bottom_cm2, area_top_cm2);
        return;
    }
    Strip_Section *s = run->section;
    double a_t = 0.0, a_b = 0.0;
    Calc15_Row_Distances(run, row, &a_t, &a_b);
    s->top_bar_depth = a_t / 100.0;
    s->bottom_bar_depth = (run->block->dim_h - a_b) / 100.0;
    CALC15_LAYER_DEPTH[0] = s->bottom_bar_depth;
    CALC15_LAYER_AREA[0] = area_bottom_cm2;
    CALC15_LAYER_DEPTH[1] = s->top_bar_depth;
    CALC15_LAYER_AREA[1] = area_top_cm2;
    run->n_bars = 2;
}

// The bar areas in m2 for the engine.
void Calc15_Bars_M2(const Calc15_Run *run, double *areas_m2)
{
    for (int j = 0; j < run->n_bars; ++j)
        areas_m2[j] = CALC15_LAYER_AREA[j] * 0.0001;
}

// Largest and smallest strain over the bars [per mille] for the edge
// strains [fractions]; without bars -3.4028234663852886e41 and
// +3.4028234663852886e41. Returns the number of bars.
int Calc15_Bar_Strain_Range(const Calc15_Run *run, double eps_top, double eps_bottom, double *bar_max,
                            double *bar_min)
{
    *bar_max = -3.4028234663852886e41;
    *bar_min = 3.4028234663852886e41;
    for (int j = 0; j < run->n_bars; ++j) {
        const double e = 1000.0 * Strip_Strain_At(run->section->height, eps_top, eps_bottom, CALC15_LAYER_DEPTH[j]);
        *bar_max = std::fmax(*bar_max, e);
        *bar_min = std::fmin(*bar_min, e);
    }
    return run->n_bars;
}
