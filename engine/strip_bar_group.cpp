// strip_bar_group.cpp - bar-group design on the limit strain states: the
// tension group is sized by the force balance of each state, the state
// whose moment meets the target is found by regula falsi, and compression
// bars are added by force couples when the tension steel would fall below
// its transition strain.
#include "engine/strip_bar_group.h"

#include <cmath>

#include "engine/strip_integrate_inline.h"
#include "engine/strip_laws.h"
#include "itools/rounding.h"

int STRIP_BAR_GROUP_TOP_COMPRESSED = 1;

// Shared body of the two resultant routines: strain (per mille) at depth y
// is strain_ref + gradient * (y - depth_ref). The steel stresses come from
// the law, or from its prepared form when prepared is given (the same
// stresses; the design's own evaluations pass it).
[[gnu::always_inline]] static inline double
_Group_Resultant(const Strip_Bar_Group *group, const Strip_Concrete_Law *concrete_law,
                 const Strip_Steel_Law *steel_law, double force_offset, double strain_ref, double depth_ref,
                 double gradient, double *area_out, int layer_count, const double *layer_area,
                 const double *layer_depth, const Strip_Prepared_Steel_Law *prepared = nullptr)
{
    auto strain = [&](double y) { return (strain_ref + gradient * (y - depth_ref)) * 0.001; };
    auto stress = [&](double e) {
        return prepared != nullptr ? Strip_Prepared_Steel_Stress(prepared, concrete_law, e)
                                   : Strip_Steel_Stress(steel_law, concrete_law, e);
    };
    double s_layers = 0.0;
    double moment = 0.0;
    for (int i = 0; i < layer_count && i < STRIP_MAX_LAYERS; ++i) {
        double f = stress(strain(layer_depth[i])) * layer_area[i];
        s_layers += f;
        moment += f * layer_depth[i];
    }
    double rest = -(force_offset + s_layers);
    double area = 0.0;
    int count = group->bar_count < 1 ? 1 : (group->bar_count > STRIP_MAX_BARS ? STRIP_MAX_BARS : group->bar_count);
    for (int j = 0; j < count; ++j) {
        double y = group->bar_depth[j];
        double s = stress(strain(y));
        double full = s * group->bar_capacity[j];
        if (full >= rest || j == count - 1) {
            // This bar takes the rest (the last bar also what exceeds it).
            moment += rest * y;
            if (std::fabs(s) >= 1e-5)
                area += rest / s;
            rest = 0.0;
            break;
        }
        moment += full * y;
        if (std::fabs(s) >= 1e-5)
            area += full / s;
        rest -= full;
    }
    *area_out = area;
    return moment;
}

double Strip_Bar_Group_Resultant(const Strip_Bar_Group *group, const Strip_Concrete_Law *concrete_law,
                                 const Strip_Steel_Law *steel_law, double force_offset, double strain_top,
                                 double strain_at_d, double d, double *area_out, int layer_count,
                                 const double *layer_area, const double *layer_depth)
{
    double gradient = d != 0.0 ? (strain_at_d - strain_top) / d : 0.0;
    return _Group_Resultant(group, concrete_law, steel_law, force_offset, strain_top, 0.0, gradient, area_out,
                            layer_count, layer_area, layer_depth);
}

double Strip_Bar_Group_Resultant_Two_Points(const Strip_Bar_Group *group, const Strip_Concrete_Law *concrete_law,
                                            const Strip_Steel_Law *steel_law, double force_offset,
                                            double strain_a, double strain_b, double depth_a, double depth_b,
                                            double *area_out, int layer_count, const double *layer_area,
                                            const double *layer_depth)
{
    double gradient = depth_a != depth_b ? (strain_a - strain_b) / (depth_a - depth_b) : 0.0;
    return _Group_Resultant(group, concrete_law, steel_law, force_offset, strain_a, depth_a, gradient, area_out,
                            layer_count, layer_area, layer_depth);
}

namespace {

// One compression side of the design: its groups, law and reference depths.
struct Side {
    const Strip_Compact_Section *section;
    const Strip_Concrete_Law *concrete;
    const Strip_Steel_Law *law;           // law of the tension group
    Strip_Prepared_Steel_Law prepared;    // the same law prepared
    const Strip_Bar_Group *tension;
    const Strip_Bar_Group *compression;
    double *tension_area;                 // output areas of the tension group
    double *compression_area;             // output areas of the compression group
    int top;                              // 1 top fibre compressed
    double d;                             // depth of the tension group's first bar
    double n_t;                           // target force [kN]
    int layer_count;
    const double *layer_area;
    const double *layer_depth;
    // Last evaluated state.
    double nc, mc, m_b, area;
};

// Moment about the top fibre of the state with strain_c (per mille) at the
// compressed fibre and strain_t at the tension group's first bar.
double _Evaluate(Side *s, double strain_c, double strain_t)
{
    const Strip_Compact_Section *q = s->section;
    double nc = 0.0;
    double mc = 0.0;
    if (s->top) {
        Strip_Integrate_Concrete_Inline(s->concrete, q->strip_count, q->strip_top, q->strip_bottom, q->width_slope,
                                        q->width_at_zero, strain_c * 0.001, strain_t * 0.001, 0.0, s->d, &nc, &mc);
        // Strip_Bar_Group_Resultant with the prepared law.
        double gradient = s->d != 0.0 ? (strain_t - strain_c) / s->d : 0.0;
        s->m_b = _Group_Resultant(s->tension, s->concrete, s->law, nc - s->n_t, strain_c, 0.0, gradient, &s->area,
                                  s->layer_count, s->layer_area, s->layer_depth, &s->prepared);
    } else {
        Strip_Integrate_Concrete_Inline(s->concrete, q->strip_count, q->strip_top, q->strip_bottom, q->width_slope,
                                        q->width_at_zero, strain_t * 0.001, strain_c * 0.001, s->d, q->height, &nc,
                                        &mc);
        // Strip_Bar_Group_Resultant_Two_Points with the prepared law.
        double gradient = s->d != q->height ? (strain_t - strain_c) / (s->d - q->height) : 0.0;
        s->m_b = _Group_Resultant(s->tension, s->concrete, s->law, nc - s->n_t, strain_t, s->d, gradient, &s->area,
                                  s->layer_count, s->layer_area, s->layer_depth, &s->prepared);
    }
    s->nc = nc;
    s->mc = mc;
    return mc + s->m_b;
}

// Regula falsi on v between (v_lo, m_lo) and (v_hi, m_hi) for the moment
// m_t; vary_compressed: v is the compressed-fibre strain (the bar at
// fixed), else the bar strain (the fibre at fixed). Returns 1 found (the
// last evaluation is the state, *v_out its strain), 0 gave up.
int _Regula_Falsi(Side *s, int vary_compressed, double fixed, double v_lo, double m_lo, double v_hi, double m_hi,
                  double m_t, double tolerance, double *v_out)
{
    for (int step = 0; step < 10000; ++step) {
        if (std::fabs(m_hi - m_lo) < 1e-15)
            return 0;
        double v = v_lo + (m_t - m_lo) * (v_hi - v_lo) / (m_hi - m_lo);
        if (std::fabs(v) > 5e99)
            return 0;
        double m = vary_compressed ? _Evaluate(s, v, fixed) : _Evaluate(s, fixed, v);
        if (std::fabs(m_t - m) < tolerance) {
            *v_out = v;
            return 1;
        }
        if ((m - m_t > 0.0) == (m_lo - m_t > 0.0)) {
            v_lo = v;
            m_lo = m;
        } else {
            v_hi = v;
            m_hi = m;
        }
    }
    return 0;
}

// Distributes area over the tension group's bars up to their capacities.
// Returns 1 when it fits, 0 when the rest went to the last bar.
int _Distribute(Side *s, double area)
{
    int count = s->tension->bar_count < 1 ? 1 : (s->tension->bar_count > STRIP_MAX_BARS ? STRIP_MAX_BARS
                                                                                         : s->tension->bar_count);
    double rest = area;
    for (int j = 0; j < count; ++j) {
        double take = rest < s->tension->bar_capacity[j] ? rest : s->tension->bar_capacity[j];
        s->tension_area[j] = take;
        rest -= take;
    }
    if (rest > 0.0) {
        s->tension_area[count - 1] += rest;
        return 0;
    }
    return 1;
}

// Covers the moment dm (signed like the side's couples) by force couples
// between the tension and the compression group at the state with the
// strain line s(y) through the two reference points. Returns -1 done, 0 no
// pair left or budget spent.
int _Force_Couples(Side *s, double strain_c, double strain_t, double dm)
{
    double depth_c = s->top ? 0.0 : s->section->height;
    auto strain = [&](double y) {
        return s->d != depth_c ? strain_c + (strain_t - strain_c) * (y - depth_c) / (s->d - depth_c) : strain_c;
    };
    double remaining = std::fabs(dm);
    int nt = s->tension->bar_count < 1 ? 1 : (s->tension->bar_count > STRIP_MAX_BARS ? STRIP_MAX_BARS
                                                                                     : s->tension->bar_count);
    int nc = s->compression->bar_count < 1 ? 1
                                           : (s->compression->bar_count > STRIP_MAX_BARS ? STRIP_MAX_BARS
                                                                                         : s->compression->bar_count);
    for (int couple = 0; couple < 10002; ++couple) {
        int j = -1;
        for (int k = 0; k < nt && j < 0; ++k)
            if (s->tension->bar_capacity[k] - s->tension_area[k] > 0.0)
                j = k;
        int i = -1;
        for (int k = 0; k < nc && i < 0; ++k)
            if (s->compression->bar_capacity[k] != s->compression_area[k])
                i = k;
        if (i < 0 || j < 0)
            return 0;
        double y_t = s->tension->bar_depth[j];
        double y_c = s->compression->bar_depth[i];
        double sigma_t = std::fmin(strain(y_t) * s->tension->es_per_mille, s->tension->fy);
        double sigma_c = std::fmin(-strain(y_c) * s->compression->es_per_mille, s->compression->fy);
        if (sigma_t <= 0.0 || sigma_c <= 0.0)
            return 0; // no couple can work at this state
        double spare_t = s->tension->bar_capacity[j] - s->tension_area[j];
        double spare_c = s->compression->bar_capacity[i] - s->compression_area[i];
        double df = std::fmin(spare_t * sigma_t, spare_c * sigma_c);
        double dm_c = std::fabs(y_t - y_c) * df;
        if (dm_c <= 0.0)
            return 0;
        if (dm_c >= remaining) {
            df *= remaining / dm_c;
            s->tension_area[j] += df / sigma_t;
            s->compression_area[i] += df / sigma_c;
            return -1;
        }
        s->tension_area[j] += df / sigma_t;
        s->compression_area[i] += df / sigma_c;
        remaining -= dm_c;
    }
    return 0;
}

// Design on one side; returns 1, -1 or 0 as Strip_Bar_Group_Design, and 2
// when the side gave up (the caller tries the next pass).
int _Design_Side(Side *s, const Strip_Limit_Strains *limits, double m_t, double *tolerance,
                 Strip_Bar_Design *out)
{
    double e_cu = limits->eps_cu;
    double e_u = limits->eps_u;
    double e_tr = limits->eps_transition;
    double sign = s->top ? 1.0 : -1.0; // the comparisons with m_t run the other way on the bottom side

    double m_a = _Evaluate(s, e_cu, e_u);
    double m_b_a = s->m_b;
    double strain_c = e_cu;
    double strain_t = e_u;
    int found = 0;
    if (sign * (m_a - m_t) > 0.0) {
        double raised = 0.0001 * std::fabs(m_t - m_a);
        if (raised > *tolerance)
            *tolerance = std::fmin(1000.0 * *tolerance, raised);
        double m_lo = sign * (m_b_a - m_a) < 0.0 ? m_b_a : 0.0;
        if (sign * (m_lo - m_t) >= 0.0) {
            // The estimate does not bracket the target: take the true
            // moment of the state with the compressed fibre at 0.
            m_lo = _Evaluate(s, 0.0, e_u);
        }
        double v = 0.0;
        found = _Regula_Falsi(s, 1, e_u, 0.0, m_lo, e_cu, m_a, m_t, *tolerance, &v);
        if (!found)
            return 2;
        strain_c = v;
    } else {
        double m_b = _Evaluate(s, e_cu, e_tr);
        if (sign * (m_b - m_t) > 0.0) {
            double v = 0.0;
            // The state A values are needed again for the bracket.
            found = _Regula_Falsi(s, 0, e_cu, e_u, m_a, e_tr, m_b, m_t, *tolerance, &v);
            if (!found)
                return 2;
            strain_t = v;
        } else {
            // State B with compression bars: tension area first, then couples.
            strain_t = e_tr;
            if (!_Distribute(s, s->area))
                return 2;
            out->strain_1 = e_cu;
            out->strain_2 = e_tr;
            out->concrete_lever = std::fabs(s->nc) < 1e-5 ? 0.0 : std::fabs(s->mc / s->nc);
            STRIP_BAR_GROUP_TOP_COMPRESSED = s->top;
            int code = _Force_Couples(s, e_cu, e_tr, m_t - m_b);
            return code == -1 ? -1 : 0;
        }
    }
    out->concrete_lever = std::fabs(s->nc) < 1e-5 ? 0.0 : std::fabs(s->mc / s->nc);
    out->strain_1 = strain_c;
    out->strain_2 = strain_t;
    STRIP_BAR_GROUP_TOP_COMPRESSED = s->top;
    return _Distribute(s, s->area);
}

} // namespace

int Strip_Bar_Group_Design(const Strip_Compact_Section *section, const Strip_Bar_Group *top_group,
                           const Strip_Bar_Group *bottom_group, const Strip_Limit_Strains *limits,
                           const Strip_Concrete_Law *concrete_law, const Strip_Steel_Law *steel_top,
                           const Strip_Steel_Law *steel_bottom, int side_hint, double n, double m, double factor,
                           int layer_count, const double *layer_area, const double *layer_depth,
                           Strip_Bar_Design *design_out)
{
    double m_used = std::fabs(m) < 0.0001 ? 0.0 : m;
    double n_t = n * factor;
    double m_t = (section->axis_depth * n + m_used) * factor;
    for (int j = 0; j < STRIP_MAX_BARS; ++j) {
        design_out->bottom_bar_area[j] = 0.0;
        design_out->top_bar_area[j] = 0.0;
    }
    design_out->strain_1 = 0.0;
    design_out->strain_2 = 0.0;
    design_out->concrete_lever = 0.0;
    double tolerance = 0.001;

    for (int pass = 1; pass <= 2; ++pass) {
        int top = -1;
        if (pass == 1)
            top = m_used > 0.0 ? 1 : (m_used < 0.0 ? 0 : -1);
        else
            top = side_hint == 1 ? 1 : (side_hint == 0 ? 0 : -1);
        if (top < 0) {
            if (Round_To_Decimals(std::fabs(n), 3) == 0.0)
                return 1;
            continue;
        }
        Side s{};
        s.section = section;
        s.concrete = concrete_law;
        s.top = top;
        s.n_t = n_t;
        s.layer_count = layer_count;
        s.layer_area = layer_area;
        s.layer_depth = layer_depth;
        if (top) {
            s.law = steel_bottom;
            s.tension = bottom_group;
            s.compression = top_group;
            s.tension_area = design_out->bottom_bar_area;
            s.compression_area = design_out->top_bar_area;
        } else {
            s.law = steel_top;
            s.tension = top_group;
            s.compression = bottom_group;
            s.tension_area = design_out->top_bar_area;
            s.compression_area = design_out->bottom_bar_area;
        }
        s.prepared = Strip_Prepare_Steel_Law(s.law);
        s.d = s.tension->bar_depth[0];
        int code = _Design_Side(&s, limits, m_t, &tolerance, design_out);
        if (code != 2)
            return code;
        // The side gave up: clear what it wrote and try the next pass.
        for (int j = 0; j < STRIP_MAX_BARS; ++j) {
            design_out->bottom_bar_area[j] = 0.0;
            design_out->top_bar_area[j] = 0.0;
        }
    }
    return 0;
}
