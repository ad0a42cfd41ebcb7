// swing_check_section.cpp - fatigue check of a standard section: stress
// ranges of the longitudinal bars with raising, and the concrete in
// compression.
#include "stbnch/swing_check_section.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/strip_laws.h"
#include "engine/strip_resultants.h"
#include "engine/strip_strain_state.h"
#include "stbnch/section_values_std.h"
#include "stbnch/fatigue_shear_rules.h"
#include "stbnch/service_strip.h"
#include "stbnch/swing_internal.h"

namespace {

constexpr double BIG = 3.4028234663852886e38;

// Extremes of the stresses over the combinations [N/mm2].
struct Extremes {
    std::vector<double> bar_max, bar_min;         // per bar
    std::vector<double> point_max, point_min;     // per concrete point: upper, lower edge of each strip
    void Reset(int bars, int points)
    {
        bar_max.assign(bars, -BIG);
        bar_min.assign(bars, BIG);
        point_max.assign(points, -BIG);
        point_min.assign(points, BIG);
    }
    static void Take(double value, double *max, double *min)
    {
        *max = std::max(*max, value);
        *min = std::min(*min, value);
    }
};

// Extremes of one layer after the limits of its steel.
struct Slot {
    double max = 0.0;
    double min = 0.0;
};

struct Bar_Pass {
    Swing_Check *w;
    Strip_Section *s;
    Service_Bars bars;
    double pre;
    bool has_pre;
    double step;
    int iteration;
    Extremes ext;
};

// The results become 0; the reinforcement areas (in/out) stay as handed in.
void Clear_Outputs(Fatigue_Record *r)
{
    r->sigma_max_bottom = r->sigma_max_top = r->sigma_min_bottom = r->sigma_min_top = 0.0;
    r->sigma_max_bottom_given = r->sigma_max_top_given = r->sigma_min_bottom_given = r->sigma_min_top_given = 0.0;
    r->sigma_c_low = r->sigma_c_high = r->sigma_c_low_given = r->sigma_c_high_given = 0.0;
    r->util_concrete = r->e_cd_max = r->e_limit = 0.0;
    r->sigma_sw_max = r->sigma_sw_min = r->sigma_cd_min = r->sigma_cd_max = 0.0;
    r->v_rd_c_low = r->v_rd_c_high = 0.0;
    r->util_strut = r->strut_e_max = r->strut_limit = 0.0;
    r->failure = SERVICE_FAILURE_NONE;
    r->failure_comb = 0;
    r->shear_reversal = 0;
    r->unlinked = Fatigue_Unlinked_Before{};
}

bool Differs(const double *values, int n)
{
    for (int i = 0; i < n; ++i)
        if (std::fabs(values[i] - values[(i + 1) % n]) > 0.001)
            return true;
    return false;
}

// 2: is there a range to check at all?
bool Has_Range(const Fatigue_Record *r)
{
    if (r->n_comb < 2 || !r->n_values || !r->m_values)
        return false;
    return Differs(r->n_values, r->n_comb) || Differs(r->m_values, r->n_comb) ||
           (r->check_links && r->v_values && Differs(r->v_values, r->n_comb));
}

bool Has_Forces(const Fatigue_Record *r)
{
    for (int j = 0; j < r->n_comb; ++j)
        if (std::fabs(r->n_values[j]) >= 0.001 || std::fabs(r->m_values[j]) >= 0.001 ||
            (r->check_links && r->v_values && std::fabs(r->v_values[j]) >= 0.001))
            return true;
    return false;
}

double Strain_At(const Strip_Section *s, double e_t, double e_b, double depth)
{
    return Strip_Strain_At(s->height, e_t, e_b, depth);
}

// 6.2: the extremes of every bar and concrete point over the combinations.
// False when the bar check ends (as_bottom then holds its error code).
bool Evaluate_Combinations(Bar_Pass *b)
{
    Fatigue_Record *r = b->w->r;
    const Strip_Section *s = b->s;
    const int points = 2 * s->strip_count;
    for (int j = 0; j < r->n_comb; ++j) {
        const double n = r->n_values[j];
        const double m = r->m_values[j];
        if (std::fabs(n) < 0.001 && std::fabs(m) < 0.001) {
            for (int k = 0; k < b->bars.count; ++k)
                Extremes::Take(0.0, &b->ext.bar_max[k], &b->ext.bar_min[k]);
            for (int k = 0; k < points; ++k)
                Extremes::Take(0.0, &b->ext.point_max[k], &b->ext.point_min[k]);
            continue;
        }
        double e_t = 0.0;
        double e_b = 0.0;
        for (;;) {
            const bool none = r->as_bottom + r->as_top < 0.001;
            if (none && !b->has_pre) {
                double top = 0.0;
                double bottom = 0.0;
                Service_State_I_Edges(n, m, b->w->area, b->w->inertia, b->w->z_s,
                                      b->w->circle ? 2.0 * r->depth : r->depth, &top, &bottom);
                Service_Start_Bars(b->w->circle, top, bottom, b->step, &r->as_bottom, &r->as_top);
            }
            Service_Set_Bar_Areas(&b->bars, r->as_bottom, r->as_top);
            const int solved =
                Strip_Solve_Strain_State(s, b->bars.area, b->bars.depth, b->bars.count, n, m, 0, &e_t, &e_b);
            bool retry = false;
            if (solved != 0) {
                if (r->raise == 0) {
                    r->failure = none ? SERVICE_FAILURE_NO_EQUILIBRIUM
                                      : Service_No_State_Reason(s, &b->bars, r->as_bottom, r->as_top, e_t, e_b);
                    r->failure_comb = j;
                    r->as_bottom = -1.0;
                    return false;
                }
                if (!Service_Steps_After_Failure(b->w->circle, e_t, e_b, b->pre, b->step, &r->as_bottom,
                                                 &r->as_top)) {
                    r->as_bottom = -1.0;
                    return false;
                }
                retry = true;
            } else if (none && b->has_pre) {
                retry = Service_Steps_After_Failure(b->w->circle, e_t, e_b, 0.0, b->step, &r->as_bottom, &r->as_top);
            }
            if (!retry)
                break;
            if (++b->iteration >= SERVICE_MAX_PASSES) {
                r->as_bottom = -1.0;
                return false;
            }
        }
        for (int k = 0; k < b->bars.count; ++k) {
            const Strip_Steel_Law *law = b->w->circle ? &s->steel_bars : (k == 0 ? &s->steel_bottom : &s->steel_top);
            const double sigma = 0.001 * Strip_Steel_Stress(law, &s->concrete, Strain_At(s, e_t, e_b, b->bars.depth[k]));
            Extremes::Take(sigma, &b->ext.bar_max[k], &b->ext.bar_min[k]);
        }
        for (int i = 0; i < s->strip_count; ++i) {
            const double edges[2] = {s->strip_top[i], s->strip_bottom[i]};
            for (int e = 0; e < 2; ++e) {
                const double strain = Strain_At(s, e_t, e_b, edges[e]) - b->pre;
                const double sigma = 0.001 * Strip_Concrete_Stress(&s->concrete, strain);
                Extremes::Take(sigma, &b->ext.point_max[2 * i + e], &b->ext.point_min[2 * i + e]);
            }
        }
    }
    return true;
}

// 6.3, 6.4: the lower and upper slot.
void Slots(const Bar_Pass *b, Slot *lower, Slot *upper)
{
    const Fatigue_Record *r = b->w->r;
    *lower = Slot{};
    *upper = Slot{};
    if (b->w->circle) {
        // Of each ring the bar with the largest range.
        auto widest = [&](int from, int to, double area, Slot *slot) {
            if (area <= 0.001)
                return;
            double range = -1.0;
            for (int k = from; k < to; ++k) {
                if (b->ext.bar_max[k] - b->ext.bar_min[k] > range) {
                    range = b->ext.bar_max[k] - b->ext.bar_min[k];
                    *slot = {b->ext.bar_max[k], b->ext.bar_min[k]};
                }
            }
        };
        widest(0, b->bars.inner_count, r->as_top, upper);
        widest(b->bars.inner_count, b->bars.count, r->as_bottom, lower);
    } else {
        *lower = {b->ext.bar_max[0], b->ext.bar_min[0]};
        *upper = {b->ext.bar_max[1], b->ext.bar_min[1]};
    }
    const Material_Set *m = b->w->m;
    const bool plate = r->section_kind >= 5 && r->section_kind <= 7;
    const double fyd_lower = m->steel[0].fyd;
    const double fyd_upper = plate ? m->steel[1].fyd : m->steel[0].fyd;
    for (Slot *slot : {lower, upper}) {
        const double fyd = slot == lower ? fyd_lower : fyd_upper;
        slot->max = std::clamp(slot->max, -fyd, fyd);
        slot->min = std::clamp(slot->min, -fyd, fyd);
        if (slot->max < slot->min)
            *slot = Slot{};
    }
}

void Equalise(Fatigue_Record *r, int circle)
{
    if (r->symmetric && !circle)
        r->as_bottom = r->as_top = std::max(r->as_bottom, r->as_top);
}

// 6: the bar iterations. Result: true when the concrete check may follow
// (step 7), false when the bar check ends without it.
bool Bar_Iterations(Bar_Pass *b)
{
    Swing_Check *w = b->w;
    Fatigue_Record *r = w->r;
    const double g = w->gamma_fat;
    for (b->iteration = 0; b->iteration < SERVICE_MAX_PASSES; ++b->iteration) {
        b->ext.Reset(b->bars.count, 2 * b->s->strip_count);
        if (r->as_bottom + r->as_top >= w->area) {
            r->as_bottom = -2.0;
            return false;
        }
        if (!Evaluate_Combinations(b))
            return false;
        Slot lower;
        Slot upper;
        Slots(b, &lower, &upper);
        // Retries of a strain state count as iterations as well.
        const bool first = b->iteration == 0;
        if (first) {
            r->sigma_max_bottom_given = r->as_bottom >= 0.001 ? g * lower.max : 0.0;
            r->sigma_min_bottom_given = r->as_bottom >= 0.001 ? g * lower.min : 0.0;
            r->sigma_max_top_given = r->as_top >= 0.001 ? g * upper.max : 0.0;
            r->sigma_min_top_given = r->as_top >= 0.001 ? g * upper.min : 0.0;
            for (size_t k = 0; k < b->ext.point_max.size(); ++k) {
                r->sigma_c_low_given = std::max(r->sigma_c_low_given, -std::min(0.0, b->ext.point_max[k]));
                r->sigma_c_high_given = std::max(r->sigma_c_high_given, -std::min(0.0, b->ext.point_min[k]));
            }
        }
        if (w->new_code != 0 && !r->check_steel)
            return true;
        r->sigma_max_bottom = g * lower.max;
        r->sigma_min_bottom = g * lower.min;
        r->sigma_max_top = g * upper.max;
        r->sigma_min_top = g * upper.min;
        if (r->raise == 0)
            return w->new_code != 0;

        // 6.7: ranges against the admissible range (EN 1992-1-1, (6.71)).
        const double limit = r->range_limit_steel;
        const double r_bottom = limit > 0.001 ? g * (lower.max - lower.min) / limit : 0.0;
        const double r_top = limit > 0.001 ? g * (upper.max - upper.min) / limit : 0.0;
        bool lower_raised = false;
        if (r_bottom > SERVICE_LIMIT_RATIO) {
            r->as_bottom = Service_Raised_Area(r->as_bottom, r_bottom, b->step, first, w->area);
            lower_raised = true;
        }
        const bool upper_raised = r_top > SERVICE_LIMIT_RATIO;
        if (upper_raised)
            r->as_top = Service_Raised_Area(r->as_top, r_top, b->step, first, w->area);
        Equalise(r, w->circle);
        if ((!upper_raised && !lower_raised) || r->raise == 2)
            return true;
    }
    r->as_bottom = -2.0;
    return false;
}

// 7: fatigue of the concrete in compression over all concrete points.
void Concrete_Check(const Bar_Pass *b)
{
    Swing_Check *w = b->w;
    Fatigue_Record *r = w->r;
    if (r->fcd_fat < 0.001) {
        r->util_concrete = -1.0; // no fatigue strength: the check cannot hold
        return;
    }
    bool first = true;
    for (size_t k = 0; k < b->ext.point_max.size(); ++k) {
        const double a = std::min(0.0, b->ext.point_max[k]); // smaller compression
        const double c = std::min(0.0, b->ext.point_min[k]); // larger compression
        double u;
        double e;
        double rhs;
        if (!r->simplified) {
            // EN 1992-1-1, (6.72): E_cd,max,equ + 0.43 sqrt(1 - R_equ) <= 1.
            const double ratio = c >= -0.001 ? 1.0 : a / c;
            u = 0.43 * std::sqrt(std::max(0.0, 1.0 - ratio)) + (-c) / r->fcd_fat;
            e = u;
            rhs = 1.0;
        } else {
            // EN 1992-1-1, (6.77): sigma_c,max / f_cd,fat <= 0.5 + 0.45 sigma_c,min / f_cd,fat <= 0.9 (0.8).
            e = -c / r->fcd_fat;
            rhs = 0.5 + 0.45 * (-a) / r->fcd_fat;
            u = Fatigue_Capped_Utilisation(e, rhs, w->limit);
        }
        if (first || u > r->util_concrete) {
            first = false;
            r->util_concrete = u;
            r->e_cd_max = e;
            r->e_limit = rhs;
            r->sigma_c_low = -a;
            r->sigma_c_high = -c;
        }
    }
}

bool Shear_Forces(const Fatigue_Record *r)
{
    if (!r->v_values)
        return false;
    for (int j = 0; j < r->n_comb; ++j)
        if (std::fabs(r->v_values[j]) >= 0.001)
            return true;
    return false;
}

// 3 - 8: the bar pass and the concrete check; errors go into as_bottom.
void Bars_And_Concrete(Swing_Check *w)
{
    Fatigue_Record *r = w->r;
    Material_Set *m = w->m;
    if (m->steel[0].steel_index == 5 || m->steel[1].steel_index == 5) {
        r->as_bottom = -1.0; // no fatigue check of glass-fibre bars
        return;
    }
    Bar_Pass b{};
    b.w = w;
    b.s = Service_Build_Strip(m, w->kind, r->depth, r->width, r->flange_depth, r->flange_width, r->flange2_depth,
                              r->flange2_width, r->dist_top, r->dist_bottom);
    if (!b.s) {
        r->as_bottom = -1.0;
        return;
    }
    b.pre = b.s->concrete.pre_strain;
    b.has_pre = std::fabs(b.pre) > SERVICE_EPS;
    if (b.has_pre || Has_Forces(r)) {
        b.step = w->circle ? 1.0 : 0.1;
        if (!w->circle)
            b.s->axis_depth = w->z_s / 100.0;
        Service_Layout_Bars(b.s, w->circle, r->flange_depth > 0.0, r->as_bottom, r->as_top, &b.bars);
        if (Bar_Iterations(&b) && w->new_code != 0 && r->check_concrete)
            Concrete_Check(&b);
    }
    Service_Release_Strip(b.s);
}

} // namespace

int Swing_Check_Section(int new_code, Fatigue_Record *r)
{
    if (!r)
        return 1;
    Clear_Outputs(r);
    Swing_Check w{};
    w.r = r;
    w.m = r->materials;
    w.new_code = new_code;
    w.kind = r->section_kind >= 5 && r->section_kind <= 7 ? 0 : r->section_kind;
    w.circle = w.kind == 3;
    const bool valid = w.m && w.m->concrete_count >= 1 && w.m->concrete && w.m->steel_count >= 2 && w.m->steel &&
                       w.kind >= 0 && w.kind <= 3;
    const bool run = Has_Range(r) && (new_code == 0 || r->check_steel || r->check_concrete);
    if (run && !valid) {
        r->as_bottom = -1.0;
    } else if (run) {
        w.gamma_fat = Fatigue_Gamma_F_Fat(w.m, r->simplified);
        w.limit = Fatigue_Concrete_Cap(w.m->concrete[0].fck);
        double second_z = 0.0;
        double product = 0.0;
        Section_Values_Std(w.kind, r->depth, r->width, r->flange_depth, r->flange_width, r->flange2_depth,
                           r->flange2_width, &w.area, &w.inertia, &w.z_s, &second_z, &product);
        Bars_And_Concrete(&w);
        if (new_code != 0 && r->section_kind != 6 && r->as_bottom >= -0.001 && r->a_sw >= -0.001 &&
            r->check_links && Shear_Forces(r))
            Swing_Links_And_Struts(&w);
    }

    // 10: result.
    if (r->as_bottom < -0.1) {
        r->as_bottom = r->as_top = -1.0;
        r->sigma_max_bottom = r->sigma_max_top = r->sigma_min_bottom = r->sigma_min_top = 0.0;
    }
    if (r->a_sw < -0.1) {
        r->sigma_sw_max = r->sigma_sw_min = 0.0;
        return 1;
    }
    return r->as_bottom < -0.1 ? 1 : 0;
}
