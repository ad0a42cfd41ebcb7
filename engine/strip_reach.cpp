// strip_reach.cpp - the plastic bound of the resultants of a strip section
// (strip_reach.h).
#include "engine/strip_reach.h"

#include <algorithm>
#include <cmath>

namespace {

// Stress range of a law over all strains [kN/m2].
struct Range {
    double lo, hi;
};

// A bar or a layer: the range of its force [kN] at its depth [m].
struct Element {
    double force_lo, force_hi;
    double depth;
};

struct Section_Bound {
    const Strip_Section *s;
    Range concrete;
    Element elements[STRIP_MAX_LAYERS + STRIP_MAX_BARS];
    int count;
    double top, bottom; // extent of the section and its bars [m]
};

// The concrete: -fcd at the plateau, the tensile strength on the tension
// branch (0 without one). The parabola 1 - (1 - eta)^n stays within 0..1
// for n >= 0; the Sargin curve rises to its peak at eta = 1 only for k >= 1.
bool _Concrete_Range(const Strip_Concrete_Law &c, Range *r)
{
    if (!(c.fcd >= 0.0) || !(c.exponent >= (c.law_type == 1 ? 1.0 : 0.0)))
        return false;
    const double tension = c.eps_ct_limit > 0.0 ? c.fctd : 0.0;
    r->lo = std::min(-c.fcd, tension);
    r->hi = std::max(0.0, tension);
    return true;
}

// A steel law: elastic while |E_s eps| stays within f_y (to 0.005 kN/m2),
// then f_y + f_y (k - 1) (|eps| - eps_y) / (|eps_u| - eps_y), which is bounded
// only without hardening; less the concrete's stress where the bar displaces
// the concrete.
bool _Steel_Range(const Strip_Steel_Law &l, const Range &concrete, Range *r)
{
    if (!(l.fy * (l.k - 1.0) == 0.0) || !(l.fy_c * (l.k_c - 1.0) == 0.0))
        return false;
    const double tension = std::fabs(l.fy) + 0.01, compression = std::fabs(l.fy_c) + 0.01;
    if (l.fy >= 0.0 && l.es >= 0.0 && l.fy_c >= 0.0 && l.es_c >= 0.0) {
        r->lo = -compression;
        r->hi = tension;
    } else {
        r->hi = std::max(tension, compression);
        r->lo = -r->hi;
    }
    if (l.deduct_concrete) {
        r->lo -= concrete.hi;
        r->hi -= concrete.lo;
    }
    return true;
}

// Largest error of the Gauss rules on the curved branch of the concrete,
// relative to fcd times the piece's area (strip_integrate_inline.h): none
// for the parabola with n = 2 or 1 (polynomials within the rules' degree);
// a few 1e-4 for other exponents (the root singularity of (1 - eta)^n at
// the peak) and for the Sargin curve with k below 1.5 (its pole 1/(2 - k)
// near the peak); below 1e-6 for the Sargin curve with k from 1.5 (a pole
// far from the piece, or none).
double _Integration_Margin(const Strip_Concrete_Law &c)
{
    if (c.law_type == STRIP_LAW_HOT)
        return 1e-3; // the rational curve at temperature on the 5-point rule, its falling line exact
    if (c.law_type == 1)
        return c.exponent >= 1.5 ? 1e-6 : 1e-3;
    return c.exponent == 2.0 || c.exponent == 1.0 ? 1e-9 : 1e-3;
}

bool _Add(Section_Bound *b, const Strip_Steel_Law &law, double area, double depth)
{
    if (area == 0.0)
        return true;
    Range r{};
    if (!std::isfinite(area) || !std::isfinite(depth) || !_Steel_Range(law, b->concrete, &r))
        return false;
    b->elements[b->count++] = {std::min(area * r.lo, area * r.hi), std::max(area * r.lo, area * r.hi), depth};
    b->top = std::min(b->top, depth);
    b->bottom = std::max(b->bottom, depth);
    return true;
}

// Area and first moment about depth y0 of the part of strip i between
// depths a and b [m2, m3]: w(y) = w0 + slope y.
void _Strip_Part(const Strip_Section *s, int i, double a, double b, double y0, double *area, double *moment)
{
    const double w0 = s->width_at_zero[i], k = s->width_slope[i];
    *area = w0 * (b - a) + k * (b * b - a * a) / 2.0;
    const double first = w0 * (b * b - a * a) / 2.0 + k * (b * b * b - a * a * a) / 3.0;
    *moment = first - y0 * *area;
}

// The field that puts the stress `below` under the depth t and `above` over
// it: its axial force [kN] and its moment about the depth t [kNm].
void _Field(const Section_Bound &b, double t, bool upper_below, double *n, double *m_t)
{
    const Range &c = b.concrete;
    const double c_below = upper_below ? c.hi : c.lo, c_above = upper_below ? c.lo : c.hi;
    double force = 0.0, moment = 0.0;
    for (int i = 0; i < b.s->strip_count; ++i) {
        const double a = b.s->strip_top[i], e = b.s->strip_bottom[i];
        if (!(e > a))
            continue;
        double area = 0.0, first = 0.0;
        if (t > a) {
            _Strip_Part(b.s, i, a, std::min(t, e), t, &area, &first);
            force += c_above * area;
            moment += c_above * first;
        }
        if (t < e) {
            _Strip_Part(b.s, i, std::max(t, a), e, t, &area, &first);
            force += c_below * area;
            moment += c_below * first;
        }
    }
    for (int j = 0; j < b.count; ++j) {
        const Element &x = b.elements[j];
        const bool below = x.depth > t;
        const double f = below == upper_below ? x.force_hi : x.force_lo;
        force += f;
        moment += f * (x.depth - t);
    }
    *n = force;
    *m_t = moment;
}

// The bound of the moment [kNm about the axis] at the axial force n: the
// field's moment about a depth t where its force is n, plus n times the
// lever of t (any t gives a bound; this one is the closest). upper: the
// largest moment (the upper stresses below t), else the smallest (the
// lower stresses below t, taken with the opposite sign throughout). *lever
// is |t - axis_depth|.
double _Moment_Bound(const Section_Bound &b, double n, bool upper, double *lever)
{
    // The field's force falls with t for the upper bound, rises for the
    // lower one: bisect for the depth where it passes n.
    double lo = b.top - 1.0, hi = b.bottom + 1.0;
    for (int k = 0; k < 100; ++k) {
        const double t = (lo + hi) / 2.0;
        double force = 0.0, moment = 0.0;
        _Field(b, t, upper, &force, &moment);
        if ((force > n) == upper)
            lo = t;
        else
            hi = t;
    }
    const double t = (lo + hi) / 2.0;
    double force = 0.0, moment = 0.0;
    _Field(b, t, upper, &force, &moment);
    *lever = std::fabs(t - b.s->axis_depth);
    return moment + (t - b.s->axis_depth) * n;
}

} // namespace

int Strip_Forces_Beyond_Reach(const Strip_Section *section, const double *bar_areas, const double *bar_depths,
                              int bar_count, int use_law3, double n, double m, double tolerance)
{
    if (!section || section->strip_count < 1 || section->strip_count > STRIP_MAX_STRIPS ||
        section->layer_count > STRIP_MAX_LAYERS || bar_count < 0 || bar_count > STRIP_MAX_BARS ||
        !std::isfinite(n) || !std::isfinite(m))
        return 0;
    Section_Bound b{};
    b.s = section;
    b.top = 0.0;
    b.bottom = section->height;
    if (!_Concrete_Range(section->concrete, &b.concrete))
        return 0;
    // The widths must not turn negative: the fields' forces would change side.
    double concrete_area = 0.0;
    for (int i = 0; i < section->strip_count; ++i) {
        const double a = section->strip_top[i], e = section->strip_bottom[i];
        if (!(e > a))
            continue;
        const double w_a = section->width_at_zero[i] + section->width_slope[i] * a;
        const double w_e = section->width_at_zero[i] + section->width_slope[i] * e;
        if (!(w_a >= 0.0 && w_e >= 0.0))
            return 0;
        concrete_area += (w_a + w_e) / 2.0 * (e - a);
        b.top = std::min(b.top, a);
        b.bottom = std::max(b.bottom, e);
    }
    for (int i = 0; i < section->layer_count; ++i)
        if (!_Add(&b, section->steel_layers, section->layer_area[i], section->layer_depth[i]))
            return 0;
    for (int j = 0; j < bar_count; ++j) {
        const Strip_Steel_Law *law = &section->steel_bars;
        if (use_law3 == 0 && bar_count == 2) {
            const int deeper = bar_depths[1] > bar_depths[0] ? 1 : 0;
            law = j == deeper ? &section->steel_bottom : &section->steel_top;
        }
        if (!_Add(&b, *law, bar_areas[j], bar_depths[j]))
            return 0;
    }

    // Margins for the integration of the resultants that the solvers
    // evaluate: the Gauss rules of the concrete's curved branch; the
    // plateaus and the bars are exact to rounding.
    const double extent = b.bottom - b.top;
    const double c_stress = std::max(std::fabs(b.concrete.lo), std::fabs(b.concrete.hi));
    double steel_force = 0.0;
    for (int j = 0; j < b.count; ++j)
        steel_force += std::max(std::fabs(b.elements[j].force_lo), std::fabs(b.elements[j].force_hi));
    const double slack_n =
        _Integration_Margin(section->concrete) * c_stress * concrete_area + 1e-9 * (steel_force + c_stress * concrete_area);
    const double slack_m = slack_n * extent;

    // The axial force of every field lies between all lower and all upper
    // stresses.
    double n_hi = 0.0, n_lo = 0.0, ignored = 0.0;
    _Field(b, b.top - 1.0, true, &n_hi, &ignored);
    _Field(b, b.top - 1.0, false, &n_lo, &ignored);
    if (n > n_hi + tolerance + slack_n || n < n_lo - tolerance - slack_n)
        return 1;
    // A state within the tolerance of n has M_R below the bound at n plus
    // the lever of the bound's depth times the force tolerance.
    double lever = 0.0;
    const double most = _Moment_Bound(b, n, true, &lever);
    if (m > most + (lever + 1.0) * tolerance + slack_m)
        return 1;
    const double least = _Moment_Bound(b, n, false, &lever);
    if (m < least - (lever + 1.0) * tolerance - slack_m)
        return 1;
    return 0;
}
