// strip_design_driver.cpp - the reinforcement design driver of the strip
// engine: general, symmetric and ring designs, the one-sided adjustment of
// designs with a negative area, the alternative without base reinforcement,
// the minimum reinforcement and the resultant depths of the result.
#include <cmath>

#include "engine/strip_design.h"
#include "engine/strip_design_fallback.h"
#include "engine/strip_design_iterations.h"
#include "engine/strip_integrate_inline.h"
#include "engine/strip_laws.h"
#include "engine/strip_load_factor.h"
#include "engine/strip_resultants.h"
#include "engine/strip_state_search.h"
#include "engine/strip_strain_state.h"
#include "itools/rounding.h"

int32_t STRIP_BAR_COUNT = 0;
Strip_Steel_Law STRIP_BAR_LAWS[STRIP_MAX_BARS];
double STRIP_BAR_AREAS[STRIP_MAX_BARS];
Strip_Design_Result STRIP_ALT_RESULT;
double STRIP_RING_RATIO = 0.0;

namespace {

void _Clear_Doubles(Strip_Design_Result *r)
{
    r->eps_top = r->eps_bottom = r->eps_top_bar = r->eps_bottom_bar = 0.0;
    r->depth_compression = r->depth_tension = 0.0;
    r->area_top = r->area_bottom = r->area_total = 0.0;
    r->safety_factor = 0.0;
    r->ring_ratio = 0.0;
}

void _Failure_Values(Strip_Design_Result *r)
{
    r->eps_top = r->eps_bottom = r->eps_top_bar = r->eps_bottom_bar = 0.0;
    r->depth_compression = r->depth_tension = -1.0;
    r->area_top = r->area_bottom = r->area_total = -1.0;
    r->safety_factor = 0.0;
}

// The work copy of the section: the engine reads the strips and layers in
// use only, so the rest of the tables is not copied.
void _Copy_Work(const Strip_Section *section)
{
    if (section != &STRIP_WORK_SECTION)
        Strip_Copy_Section(&STRIP_WORK_SECTION, section);
}

// Depth of the concrete compressive resultant below the top fibre, concrete
// in tension ignored; 0 when the force is negligible.
double _Compression_Depth(const Strip_Section *section, double eps_top, double eps_bottom)
{
    Strip_Concrete_Law law = section->concrete;
    law.fctd = 0.0;
    law.eps_ct_limit = 0.0;
    law.eps_ct = 0.0;
    double nc = 0.0, mc = 0.0;
    Strip_Integrate_Concrete_Inline(&law, section->strip_count, section->strip_top, section->strip_bottom,
                                    section->width_slope, section->width_at_zero, eps_top, eps_bottom, 0.0,
                                    section->height, &nc, &mc);
    return std::fabs(nc) >= 1e-5 ? mc / nc : 0.0;
}

// A design's strains are those of its limit state. Where the areas carry
// more than gamma times the forces (the concrete or the base layers alone,
// a design that ends at no bar area, or a raised minimum), that limit state
// lies at a larger load factor and does not balance the forces: the strains
// become those of the state under gamma (N, M) with the areas. false when
// no such state within the ultimate limits exists. The old-DIN factor
// (|gamma| < 1e-5) follows from the state itself and stays with the limit
// state.
bool _State_Under_Forces(double n, double m, double gamma, int mode, const double *areas, int count,
                         Strip_Design_Result *r)
{
    if (std::fabs(gamma) < 1e-5 || (std::fabs(n) < 1e-5 && std::fabs(m) < 1e-5))
        return true;
    const Strip_Section *w = &STRIP_WORK_SECTION;
    const int law3 = mode != 0 ? 1 : 0;
    double n_r = 0.0, m_r = 0.0;
    Strip_Resultants(w, areas, STRIP_BAR_DEPTHS, count, r->eps_top, r->eps_bottom, law3, &n_r, &m_r);
    // Within 0.5 % of the forces the limit state is the state under them
    // (the design's load factor is a projection of the resultant on the
    // forces, kept to 0.1 %, and its direction may differ a little more).
    const double slack = 0.005 * (std::fabs(gamma * n) + std::fabs(gamma * m)) + STRIP_FORCE_TOLERANCE;
    if (std::fabs(n_r - gamma * n) <= slack && std::fabs(m_r - gamma * m) <= slack)
        return true;
    double eps_top = 0.0, eps_bottom = 0.0;
    if (Strip_Solve_Strain_State(w, areas, STRIP_BAR_DEPTHS, count, gamma * n, gamma * m, law3, &eps_top,
                                 &eps_bottom) != 0)
        return false;
    r->eps_top = eps_top;
    r->eps_bottom = eps_bottom;
    r->eps_top_bar = Strip_Strain_At(w->height, eps_top, eps_bottom, w->top_bar_depth);
    r->eps_bottom_bar = Strip_Strain_At(w->height, eps_top, eps_bottom, w->bottom_bar_depth);
    return true;
}

// Finishing of a design with code c (not positive, or 3 with only_depth).
int _Finish(const Strip_Section *section, double n, double m, double gamma, int mode, int c, bool ring,
            bool only_depth, Strip_Design_Result *r)
{
    if (!only_depth) {
        int count = ring ? STRIP_BAR_COUNT : 2;
        double x = _Compression_Depth(section, r->eps_top, r->eps_bottom);
        if (Round_To_Decimals(x, 5) > 0.0 && Round_To_Decimals(STRIP_WORK_SECTION.min_ratio_percent, 6) > 0.0 &&
            !(std::fabs(n) < 1e-5 && std::fabs(m) < 1e-5)) {
            if (!ring) {
                STRIP_BAR_AREAS[0] = r->area_top;
                STRIP_BAR_AREAS[1] = r->area_bottom;
            }
            if (Strip_Design_Minimum_Reinforcement(&STRIP_WORK_SECTION, STRIP_BAR_AREAS, STRIP_BAR_DEPTHS, 0, 1,
                                                   count, n, m, mode, gamma, r) != 0)
                c = -4;
            if (ring) {
                double sum = 0.0;
                for (int j = 0; j < count; ++j)
                    sum += STRIP_BAR_AREAS[j];
                r->area_total = sum;
            } else {
                r->area_top = STRIP_BAR_AREAS[0];
                r->area_bottom = STRIP_BAR_AREAS[1];
                r->area_total = r->area_top + r->area_bottom;
            }
        }
        double areas[STRIP_MAX_BARS];
        if (ring) {
            for (int j = 0; j < count; ++j)
                areas[j] = STRIP_BAR_AREAS[j];
        } else {
            areas[0] = r->area_top;
            areas[1] = r->area_bottom;
        }
        if (!_State_Under_Forces(n, m, gamma, mode, areas, count, r)) {
            _Failure_Values(r);
            return 1;
        }
        // Tensile resultant of the bars.
        double f_sum = 0.0, fy_sum = 0.0;
        for (int j = 0; j < count; ++j) {
            double strain = Strip_Strain_At(section->height, r->eps_top, r->eps_bottom, STRIP_BAR_DEPTHS[j]);
            double f = Strip_Steel_Stress(&STRIP_BAR_LAWS[j], &section->concrete, strain) * areas[j];
            if (f > 0.0) {
                f_sum += f;
                fy_sum += f * STRIP_BAR_DEPTHS[j];
            }
        }
        r->depth_tension = (f_sum > -1e-10 && f_sum < 1e-10) ? -1.0 : fy_sum / f_sum - STRIP_CIRCLE_ENLARGEMENT;
    }
    r->depth_compression = _Compression_Depth(section, r->eps_top, r->eps_bottom);
    return c;
}

int _End(const Strip_Section *section, double n, double m, double gamma, int mode, int k, bool ring,
         Strip_Design_Result *r)
{
    if (k <= 0)
        return _Finish(section, n, m, gamma, mode, k, ring, false, r);
    if (k == 3)
        return _Finish(section, n, m, gamma, mode, 3, ring, true, r);
    _Failure_Values(r);
    return k;
}

void _Copy_Layers(const Strip_Section *section, Strip_Design_Result *r, bool with_areas)
{
    r->layer_count = section->layer_count;
    for (int i = 0; i < section->layer_count && i < STRIP_MAX_LAYERS; ++i) {
        r->layer_area[i] = with_areas ? section->layer_area[i] : 0.0;
        r->layer_depth[i] = section->layer_depth[i];
    }
}

bool _Repair_Negative(double n, double m, double gamma, Strip_Design_Result *r);
int _One_Sided(double n, double m, double gamma, int mode, Strip_Design_Result *r);

// Alternative design without the base layers.
int _Alternative(const Strip_Section *section, double n, double m, double gamma, int code1, Strip_Design_Result *r)
{
    int32_t layers = STRIP_WORK_SECTION.layer_count;
    STRIP_WORK_SECTION.layer_count = 0;
    // The turned copy was built with the layers: build it again without.
    STRIP_WORK_SECTION.design_flags &= ~STRIP_FLAG_TURNED_BUILT;
    _Clear_Doubles(&STRIP_ALT_RESULT);
    STRIP_ALT_RESULT.layer_count = 0;
    STRIP_ALT_RESULT.result_flags = 0;
    int code2 = Strip_Design_Iterative(&STRIP_ALT_RESULT, n, m, gamma);
    if (code2 <= 0 && (STRIP_ALT_RESULT.area_top < -1e-6 || STRIP_ALT_RESULT.area_bottom < -1e-6)) {
        // A negative area is no design: the alternative gets the same
        // repair as the design with the layers, else its smaller total
        // would replace a valid design.
        if (_Repair_Negative(n, m, gamma, &STRIP_ALT_RESULT))
            code2 = 0;
        else
            code2 = _One_Sided(n, m, gamma, 0, &STRIP_ALT_RESULT);
    }
    if (code2 <= 0 && (STRIP_ALT_RESULT.area_total < r->area_total || code1 > 0)) {
        int flags = r->result_flags;
        *r = STRIP_ALT_RESULT;
        r->result_flags = flags;
        int code = (code2 == 0 && code1 > 0) ? -3 : code2;
        _Copy_Layers(section, r, false);
        return _Finish(section, n, m, gamma, 0, code, false, false, r);
    }
    // The design with the base layers stays; its minimum reinforcement
    // counts the layers again.
    STRIP_WORK_SECTION.layer_count = layers;
    _Copy_Layers(section, r, true);
    return _End(section, n, m, gamma, 0, code1, false, r);
}

// Factor search of the one-sided adjustment: the factor f at which the
// smaller of the two areas of the design for f (N, M) reaches 0 while the
// other is not negative (the design then needs one bar only and has the
// safety factor f). Brackets the sign change of the smaller area in steps
// of 0.1 from the load factor of the one-bar reinforcement outwards, then
// bisects. Returns the code of that design, or 1 when none was found.
int _Factor_Search(double n, double m, double load_factor, Strip_Design_Result *r)
{
    auto smaller = [&](double f, int *code) {
        *code = Strip_Design_Iterative(r, n, m, f);
        return std::fmin(r->area_top, r->area_bottom);
    };
    int code = 0;
    double f_neg = 0.0, f_pos = 0.0;
    bool bracket = false;
    double f0 = load_factor > 0.1 ? load_factor : 0.1;
    double v0 = smaller(f0, &code);
    if (code <= 0) {
        for (int k = 1; k <= 100 && !bracket; ++k) {
            for (int side = 0; side < 2 && !bracket; ++side) {
                double f = side == 0 ? f0 + 0.1 * k : f0 - 0.1 * k;
                if (f <= 0.0)
                    continue;
                double v = smaller(f, &code);
                if (code > 0)
                    continue;
                if ((v >= 0.0) != (v0 >= 0.0)) {
                    bracket = true;
                    double f_prev = side == 0 ? f - 0.1 : f + 0.1;
                    f_neg = v < 0.0 ? f : f_prev;
                    f_pos = v < 0.0 ? f_prev : f;
                }
            }
        }
    }
    if (!bracket)
        return 1;
    for (int i = 0; i < 60; ++i) {
        double mid = (f_neg + f_pos) / 2.0;
        double v = smaller(mid, &code);
        if (code > 0 || v >= 0.0)
            f_pos = mid;
        else
            f_neg = mid;
    }
    double v = smaller(f_pos, &code);
    if (code > 0 || v < -1e-6)
        return 1;
    if (r->area_top < 1e-6)
        r->area_top = std::fmax(r->area_top, 0.0);
    if (r->area_bottom < 1e-6)
        r->area_bottom = std::fmax(r->area_bottom, 0.0);
    r->area_total = r->area_top + r->area_bottom;
    r->safety_factor = f_pos;
    return code;
}

// One-sided adjustment and final factor check; returns the code to go on with.
int _One_Sided(double n, double m, double gamma, int mode, Strip_Design_Result *r)
{
    double a1 = r->area_top;
    double a2 = r->area_bottom;
    STRIP_BAR_AREAS[0] = STRIP_BAR_AREAS[1] = 0.0;
    if (a1 < -1e-6) {
        if (a2 <= a1)
            STRIP_BAR_AREAS[0] = a1 - a2;
        else
            STRIP_BAR_AREAS[1] = a2 - a1;
    } else {
        STRIP_BAR_AREAS[0] = a1 - a2;
    }
    double load = 0.0, eps_top = 0.0, eps_bottom = 0.0;
    int status = Strip_Equilibrium_Iteration(&STRIP_WORK_SECTION, STRIP_BAR_AREAS, STRIP_BAR_DEPTHS, 2, n, m, mode,
                                             &load, &eps_top, &eps_bottom);
    if (status != 0)
        return 1; // the one-bar reinforcement cannot be evaluated: no design
    int code = 0;
    bool search = true;
    if (r->safety_factor <= load) {
        // The redesign with the factor L goes to the final check with its
        // code, also when it found no design: the check then decides between
        // that code and 3 by the factor the result holds.
        code = Strip_Design_Iterative(r, n, m, load);
        bool both = r->area_top > 1e-6 && r->area_bottom > 1e-6;
        bool negative = r->area_top < -1e-6 || r->area_bottom < -1e-6;
        search = !(code > 0 || (!both && !negative));
    }
    if (search) {
        code = _Factor_Search(n, m, load, r);
        if (code > 0)
            return code; // the search found no design: it ends the design
    }
    // Final factor check (the required factor less 0.005).
    double g = std::fabs(gamma) >= 1e-5 ? gamma - 0.005 : Strip_Old_Din_Factor(r->eps_bottom_bar) - 0.005;
    if (g > r->safety_factor)
        code = 3;
    return code;
}

// Repair of a design with a negative area before the one-sided
// adjustment: no design bars when the section with its base layers already
// carries the forces with the required factor, else the smallest admissible
// design of the boundary scan. Returns 1 when the result was replaced.
bool _Repair_Negative(double n, double m, double gamma, Strip_Design_Result *r)
{
    const Strip_Section *w = &STRIP_WORK_SECTION;
    double load = 0.0, eps_top = 0.0, eps_bottom = 0.0;
    if (Strip_Equilibrium_Iteration(w, nullptr, nullptr, 0, n, m, 0, &load, &eps_top, &eps_bottom) == 0) {
        double bar = Strip_Strain_At(w->height, eps_top, eps_bottom, m >= 0.0 ? w->bottom_bar_depth
                                                                               : w->top_bar_depth);
        if (load >= Strip_State_Factor(gamma, bar)) {
            r->eps_top = eps_top;
            r->eps_bottom = eps_bottom;
            r->eps_top_bar = Strip_Strain_At(w->height, eps_top, eps_bottom, w->top_bar_depth);
            r->eps_bottom_bar = Strip_Strain_At(w->height, eps_top, eps_bottom, w->bottom_bar_depth);
            r->area_top = r->area_bottom = r->area_total = 0.0;
            r->safety_factor = load;
            return true;
        }
    }
    Strip_Design_Result scan = *r;
    if (Strip_Design_Boundary_Scan(&scan, n, m, gamma) == 0 && scan.area_top >= -1e-6 &&
        scan.area_bottom >= -1e-6) {
        *r = scan;
        return true;
    }
    return false;
}

int _General(Strip_Section *section, double n, double m, double gamma, Strip_Design_Result *r)
{
    STRIP_BAR_COUNT = 2;
    STRIP_BAR_DEPTHS[0] = section->top_bar_depth;
    STRIP_BAR_DEPTHS[1] = section->bottom_bar_depth;
    STRIP_BAR_LAWS[0] = section->steel_top;
    STRIP_BAR_LAWS[1] = section->steel_bottom;
    _Copy_Work(section);
    bool layers = STRIP_WORK_SECTION.layer_count > 0;
    int code1 = Strip_Design_Iterative(r, n, m, gamma);
    if (code1 <= 0 && (r->area_top < -1e-6 || r->area_bottom < -1e-6)) {
        if (_Repair_Negative(n, m, gamma, r))
            code1 = 0;
        else
            code1 = _One_Sided(n, m, gamma, 0, r);
    }
    if (layers)
        return _Alternative(section, n, m, gamma, code1, r);
    return _End(section, n, m, gamma, 0, code1, false, r);
}

int _Symmetric(Strip_Section *section, double n, double m, double gamma, Strip_Design_Result *r)
{
    STRIP_BAR_COUNT = 2;
    STRIP_BAR_DEPTHS[0] = section->top_bar_depth;
    STRIP_BAR_DEPTHS[1] = section->bottom_bar_depth;
    STRIP_BAR_LAWS[0] = STRIP_BAR_LAWS[1] = section->steel_bars;
    _Copy_Work(section);
    STRIP_WORK_SECTION.layer_count = 0;
    if (Strip_Design_Mode1_Primary(r, n, m, gamma) == 0)
        return _End(section, n, m, gamma, 1, 0, false, r);
    Strip_Design_Result a = *r;
    Strip_Design_Result b = *r;
    if (Strip_Design_Mode1_Perturbed(2, &a, 0.99 * n, 0.99 * m, gamma) == 0 &&
        Strip_Design_Mode1_Perturbed(2, &b, 1.01 * n, 1.01 * m, gamma) == 0) {
        double *out[10] = {&r->eps_top, &r->eps_bottom, &r->eps_top_bar, &r->eps_bottom_bar,
                           &r->depth_compression, &r->depth_tension, &r->area_top, &r->area_bottom,
                           &r->area_total, &r->safety_factor};
        const double va[10] = {a.eps_top, a.eps_bottom, a.eps_top_bar, a.eps_bottom_bar, a.depth_compression,
                               a.depth_tension, a.area_top, a.area_bottom, a.area_total, a.safety_factor};
        const double vb[10] = {b.eps_top, b.eps_bottom, b.eps_top_bar, b.eps_bottom_bar, b.depth_compression,
                               b.depth_tension, b.area_top, b.area_bottom, b.area_total, b.safety_factor};
        for (int i = 0; i < 10; ++i)
            *out[i] = (va[i] + vb[i]) / 2.0;
        return _End(section, n, m, gamma, 1, 0, false, r);
    }
    int code1 = Strip_Design_Mode1_Fallback(2, r, n, m, gamma);
    if (code1 == 0)
        return _End(section, n, m, gamma, 1, 0, false, r);
    Strip_Design_Result kept = *r;
    Strip_Section local = STRIP_WORK_SECTION;
    local.min_ratio_percent = 0.0;
    int code2 = Strip_Design_Reinforcement(&local, n, m, gamma, 0, r);
    r->area_total = r->area_top + r->area_bottom;
    r->result_flags |= STRIP_RESULT_GENERAL_RECHECK;
    if (code2 > 0) {
        if (code1 < 0 && r->area_total > kept.area_total) {
            *r = kept;
            return _End(section, n, m, gamma, 1, code1, false, r);
        }
        // The failure values again: the sum above made area_total -2.
        return _End(section, n, m, gamma, 1, code2, false, r);
    }
    if (code1 > 0)
        return _End(section, n, m, gamma, 1, -1, false, r);
    if (r->area_total <= kept.area_total)
        return _End(section, n, m, gamma, 1, -1, false, r);
    *r = kept;
    return _End(section, n, m, gamma, 1, code1, false, r);
}

void _Lay_Out_Ring(Strip_Section *section, int mode)
{
    if (section->design_flags & STRIP_FLAG_RING_LAID_OUT)
        return;
    int inner = 0;
    STRIP_BAR_COUNT = 32;
    STRIP_RING_RATIO = 0.0;
    if (mode == 3 && section->area_limit_factor > 0.0) {
        inner = static_cast<int>(32.0 * section->area_limit_factor);
        if (inner > 32)
            inner = 32;
        STRIP_BAR_COUNT = 32 + inner;
        STRIP_RING_RATIO = inner / 32.0;
    }
    if (section->ring_radius_inner > section->ring_radius_outer) {
        double t = section->ring_radius_inner;
        section->ring_radius_inner = section->ring_radius_outer;
        section->ring_radius_outer = t;
    }
    const double pi = 3.14159265358979323846;
    double big_r = section->ring_radius_outer;
    double small_r = section->ring_radius_inner;
    double a = section->axis_depth;
    for (int k = 0; k < inner; ++k) {
        STRIP_BAR_LAWS[k] = section->steel_top;
        STRIP_BAR_DEPTHS[k] = a + small_r * std::sin(k * 2.0 * pi / inner);
    }
    for (int j = 0; j < 32; ++j) {
        STRIP_BAR_LAWS[inner + j] = section->steel_bottom;
        STRIP_BAR_DEPTHS[inner + j] = a + big_r * std::sin(j * pi / 16.0);
    }
    section->top_bar_depth = a - big_r;
    section->bottom_bar_depth = a + big_r;
    section->design_flags |= STRIP_FLAG_RING_LAID_OUT;
}

int _Ring(Strip_Section *section, double n, double m, double gamma, int mode, Strip_Design_Result *r)
{
    for (;;) {
        _Lay_Out_Ring(section, mode);
        _Copy_Work(section);
        STRIP_WORK_SECTION.layer_count = 0;
        r->ring_ratio = STRIP_RING_RATIO;
        int code = Strip_Design_Mode1_Perturbed(STRIP_BAR_COUNT, r, n, m, gamma);
        double inner = 0.0, outer = r->area_total;
        if (r->ring_ratio > 0.0) {
            inner = r->area_total * r->ring_ratio / (1.0 + r->ring_ratio);
            outer = r->area_total / (1.0 + r->ring_ratio);
        }
        r->area_top = r->area_bottom = 0.0;
        if (code == 0 && mode == 3 && section->area_limit > 0.0 && outer > section->area_limit &&
            section->area_limit_factor <= 1.0) {
            double factor = std::fmax((inner + outer - section->area_limit) / section->area_limit,
                                      section->area_limit_factor + 0.005);
            section->area_limit_factor = factor;
            section->design_flags &= ~STRIP_FLAG_RING_LAID_OUT;
            if (factor > 1.0) {
                _Failure_Values(r);
                return 2;
            }
            continue;
        }
        if (code <= 0)
            for (int j = 0; j < STRIP_BAR_COUNT; ++j)
                STRIP_BAR_AREAS[j] = r->area_total / STRIP_BAR_COUNT;
        return _End(section, n, m, gamma, mode, code, true, r);
    }
}

} // namespace

int Strip_Design_Reinforcement(Strip_Section *section, double n, double m, double gamma, int mode,
                               Strip_Design_Result *result)
{
    result->layer_count = 0;
    result->result_flags = 0;
    _Clear_Doubles(result);
    if (mode == 1)
        return _Symmetric(section, n, m, gamma, result);
    if (mode == 2 || mode == 3)
        return _Ring(section, n, m, gamma, mode, result);
    return _General(section, n, m, gamma, result);
}

int Strip_Design_Minimum_Reinforcement(const Strip_Section *work, double *bar_areas, const double *bar_depths,
                                       int top_index, int bottom_index, int bar_count, double n, double m,
                                       int mode, double gamma, Strip_Design_Result *result)
{
    double area_c = 0.0;
    for (int i = 0; i < work->strip_count && i < STRIP_MAX_STRIPS; ++i)
        area_c += (work->width_top[i] + work->width_bottom[i]) / 2.0 * (work->strip_bottom[i] - work->strip_top[i]);
    double s_d = 0.0;
    for (int j = 0; j < bar_count; ++j)
        s_d += bar_areas[j];
    double s_b = 0.0;
    for (int i = 0; i < work->layer_count && i < STRIP_MAX_LAYERS; ++i)
        s_b += work->layer_area[i];
    double t = work->min_ratio_percent * 0.01;
    if (area_c <= 0.0 || t <= (s_d + s_b) / area_c)
        return 0;
    double share[STRIP_MAX_BARS];
    for (int j = 0; j < bar_count; ++j) {
        if (s_d >= 1e-5 || s_d <= -1e-5)
            share[j] = bar_areas[j] / s_d;
        else if (mode >= 1 && mode <= 3)
            share[j] = 1.0 / bar_count;
        else if (m > 0.0)
            share[j] = j == bottom_index ? 1.0 : 0.0;
        else if (m < 0.0)
            share[j] = j == top_index ? 1.0 : 0.0;
        else
            share[j] = 1.0 / bar_count;
    }
    double trial_total = t * area_c - s_b;
    double trial[STRIP_MAX_BARS];
    for (int j = 0; j < bar_count; ++j)
        trial[j] = trial_total * share[j];
    double load = 0.0, eps_top = 0.0, eps_bottom = 0.0;
    int status = Strip_Equilibrium_Iteration(work, trial, bar_depths, bar_count, n, m, mode, &load, &eps_top,
                                             &eps_bottom);
    double y = m >= 0.0 ? work->bottom_bar_depth : work->top_bar_depth;
    double q = Strip_State_Factor(gamma, Strip_Strain_At(work->height, eps_top, eps_bottom, y));
    int ret = 0;
    double factor_h = 0.0;
    if (status != 0 || std::fabs(load) < 1e-5)
        ret = 1;
    else
        factor_h = t * q / load;
    double required = factor_h * area_c - s_b;
    if (required > s_d) {
        for (int j = 0; j < bar_count; ++j)
            bar_areas[j] = required * share[j];
        if (ret == 0) {
            status = Strip_Equilibrium_Iteration(work, bar_areas, bar_depths, bar_count, n, m, mode,
                                                 &result->safety_factor, &eps_top, &eps_bottom);
            result->eps_top = eps_top;
            result->eps_bottom = eps_bottom;
            result->eps_top_bar = Strip_Strain_At(work->height, eps_top, eps_bottom, work->top_bar_depth);
            result->eps_bottom_bar = Strip_Strain_At(work->height, eps_top, eps_bottom, work->bottom_bar_depth);
            result->result_flags |= STRIP_RESULT_MINIMUM_RAISED;
            return status;
        }
    }
    return ret;
}
