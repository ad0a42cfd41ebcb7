// spann_check_section.cpp - stress-limit check of a standard section.
#include "stbnch/spann_check_section.h"

#include <algorithm>
#include <cmath>

#include "engine/strip_laws.h"
#include "engine/strip_resultants.h"
#include "engine/strip_strain_state.h"
#include "stbnch/section_values_std.h"
#include "stbnch/service_strip.h"

namespace {

constexpr double TINY = 1.4210854715202004e-14; // 2^-46

enum Next { NEXT_ITERATION, TO_CONCRETE, FINISHED, FAILED };

struct Spann {
    Stress_Record *r;
    Material_Set *m;
    int circle;
    double area, inertia, z_s, total; // [cm2], [cm4], [cm], [cm]
    double step;                      // raise step [cm2]
    Strip_Section *s;
    Service_Bars bars;
    double pre;                       // pre-strain of the concrete law
    bool has_pre;
    int bar_count;                    // bars handed to the solver (0: linear mode without bars)
    double bar_factor[2];             // linear mode: factor of the lower (outer) and upper (inner) bars
    int iteration;
    bool none_given;                  // the pass began without bars: the areas are the check's first step
    int bar_setting;                  // counts the settings of the bar areas
    struct {                          // the last strain state solved
        bool valid;
        int bar_setting;
        double n, m, e_top, e_bottom;
        int result;
    } last;
};

bool Exceeds(double sigma, double limit)
{
    return std::fabs(limit) > 0.001 && sigma / std::fabs(limit) > SERVICE_LIMIT_RATIO;
}

void Set_Areas(Spann *c)
{
    ++c->bar_setting;
    Service_Set_Bar_Areas(&c->bars, c->r->as_bottom, c->r->as_top);
    for (int k = 0; k < c->bars.count; ++k) {
        const bool upper = c->circle ? k < c->bars.inner_count : k == 1;
        c->bars.area[k] *= c->bar_factor[upper ? 1 : 0];
    }
}

// The strain state under n, m with the bars as set. The concrete stress
// under the forces of the steel stresses (n_conc = n, m_conc = m, the usual
// case) takes the state just solved instead of solving it again.
int Solve(Spann *c, double n, double m, double *e_top, double *e_bottom)
{
    if (c->last.valid && c->last.bar_setting == c->bar_setting && c->last.n == n && c->last.m == m) {
        *e_top = c->last.e_top;
        *e_bottom = c->last.e_bottom;
        return c->last.result;
    }
    const int result =
        Strip_Solve_Strain_State(c->s, c->bars.area, c->bars.depth, c->bar_count, n, m, 0, e_top, e_bottom);
    c->last = {true, c->bar_setting, n, m, *e_top, *e_bottom, result};
    return result;
}

// No strain state under the forces: without raising the check fails with
// the reason (the state the solver ended with, e_t, e_b).
Next No_State(Spann *c, double e_t, double e_b)
{
    Stress_Record *r = c->r;
    if (r->raise == 0)
        r->failure = c->bar_count > 0 && !c->none_given
                         ? Service_No_State_Reason(c->s, &c->bars, r->as_bottom, r->as_top, e_t, e_b)
                         : SERVICE_FAILURE_NO_EQUILIBRIUM;
    return FAILED;
}

double Strain_At(const Spann *c, double e_top, double e_bottom, double depth)
{
    return Strip_Strain_At(c->s->height, e_top, e_bottom, depth);
}

// 7.4: steel stresses of both layers, each limited to +-f_td of its steel.
void Steel_Stresses(Spann *c, double e_t, double e_b)
{
    Stress_Record *r = c->r;
    const Strip_Section *s = c->s;
    r->sigma_s_bottom = r->sigma_s_top = 0.0;
    if (c->circle) {
        double largest = -STRIP_UNBOUNDED;
        for (int k = c->bars.inner_count; k < c->bars.count; ++k)
            largest = std::max(largest, Strain_At(c, e_t, e_b, c->bars.depth[k]));
        if (r->as_bottom >= 0.001)
            r->sigma_s_bottom = 0.001 * Strip_Steel_Stress(&s->steel_bars, &s->concrete, largest);
    } else {
        if (r->as_bottom >= 0.001)
            r->sigma_s_bottom =
                0.001 * Strip_Steel_Stress(&s->steel_bottom, &s->concrete, Strain_At(c, e_t, e_b, s->bottom_bar_depth));
        if (r->as_top >= 0.001)
            r->sigma_s_top =
                0.001 * Strip_Steel_Stress(&s->steel_top, &s->concrete, Strain_At(c, e_t, e_b, s->top_bar_depth));
    }
    const double ftd_bottom = c->m->steel[0].ftd;
    const double ftd_top = c->m->steel[1].ftd;
    r->sigma_s_bottom = std::clamp(r->sigma_s_bottom, -ftd_bottom, ftd_bottom);
    r->sigma_s_top = std::clamp(r->sigma_s_top, -ftd_top, ftd_top);
    r->eps_top = Service_Per_Mille(e_t);
    r->eps_bottom = Service_Per_Mille(e_b);
}

void Equalise(Stress_Record *r)
{
    if (r->as_bottom > -0.1)
        r->as_bottom = r->as_top = std::max(r->as_bottom, r->as_top);
}

// 7.5: steel decisions after the stresses of this iteration.
Next Steel_Decisions(Spann *c)
{
    Stress_Record *r = c->r;
    const bool first = c->iteration == 0;
    bool raised = false;
    auto end_of_steel = [&]() { return r->raise == 2 || !raised ? TO_CONCRETE : NEXT_ITERATION; };
    auto upper_test = [&]() {
        if (Exceeds(r->sigma_s_top, r->limit_steel_top)) {
            if (r->linear)
                return FAILED;
            r->as_top = Service_Raised_Area(r->as_top, r->sigma_s_top / std::fabs(r->limit_steel_top), c->step,
                                            first, c->area);
            raised = true;
            if (r->symmetric) {
                Equalise(r);
                return end_of_steel();
            }
            return r->raise == 2 ? TO_CONCRETE : NEXT_ITERATION;
        }
        if (r->symmetric)
            Equalise(r);
        return end_of_steel();
    };

    if (r->sigma_s_bottom >= 0.001) {
        if (r->raise == 0)
            return TO_CONCRETE;
        if (Exceeds(r->sigma_s_bottom, r->limit_steel_bottom)) {
            if (r->linear)
                return FAILED;
            r->as_bottom = Service_Raised_Area(r->as_bottom, r->sigma_s_bottom / std::fabs(r->limit_steel_bottom),
                                               c->step, first, c->area);
            raised = true;
            return c->circle ? end_of_steel() : upper_test();
        }
        return c->circle ? TO_CONCRETE : upper_test();
    }
    if (r->sigma_s_top >= 0.001) {
        if (r->raise != 0 && !c->circle)
            return upper_test();
        return TO_CONCRETE;
    }
    // Neither layer in tension: glass-fibre bars must not be compressed.
    if ((c->m->steel[0].steel_index == 5 && r->sigma_s_bottom < -0.1) ||
        (c->m->steel[1].steel_index == 5 && r->sigma_s_top < -0.1))
        return FAILED;
    if (c->has_pre && r->raise != 0 && !c->circle)
        return upper_test();
    return TO_CONCRETE;
}

// Raises a layer for the concrete stress by the factor f.
void Raise_For_Concrete(double *area, double f, double step) { *area = *area >= 0.001 ? f * *area : step; }

// 7.6: concrete stress under n_conc, m_conc and its raising.
Next Concrete(Spann *c)
{
    Stress_Record *r = c->r;
    if (std::fabs(r->limit_concrete) < 0.001) {
        r->sigma_c = r->sigma_ct = 0.0;
        return FINISHED;
    }
    double e_t = 0.0;
    double e_b = 0.0;
    if (Solve(c, r->n_conc, r->m_conc, &e_t, &e_b) != 0)
        return No_State(c, e_t, e_b);
    r->sigma_c = 0.001 * Strip_Concrete_Stress(&c->s->concrete, std::min(e_t, e_b) - c->pre);
    if (r->linear)
        r->sigma_ct = 0.001 * Strip_Concrete_Stress(&c->s->concrete, std::max(e_t, e_b) - c->pre);
    r->eps_top_conc = Service_Per_Mille(e_t);
    r->eps_bottom_conc = Service_Per_Mille(e_b);
    if (r->raise == 0)
        return FINISHED;
    const double ratio = r->sigma_c / std::fabs(r->limit_concrete);
    if (ratio >= -SERVICE_LIMIT_RATIO)
        return FINISHED;
    if (r->linear)
        return FAILED;

    const double f = std::clamp(-ratio, 1.1, 1.5);
    double *bottom = &r->as_bottom;
    double *top = &r->as_top;
    if (c->circle) {
        Raise_For_Concrete(bottom, f, c->step);
    } else if (r->symmetric) {
        Raise_For_Concrete(bottom, f, c->step);
        Raise_For_Concrete(top, f, c->step);
        Equalise(r);
    } else if (e_t * e_b >= 0.0 || std::fabs(e_t - e_b) < TINY) {
        Raise_For_Concrete(bottom, f, c->step);
        Raise_For_Concrete(top, f, c->step);
    } else if (e_t < e_b) {
        // Upper edge more compressed: the tension layer grows, the upper
        // layer as well where it is compressed.
        const double e_layer = Strain_At(c, e_t, e_b, c->s->top_bar_depth);
        if (e_layer > -0.001) {
            Raise_For_Concrete(bottom, f, c->step);
            if (e_t > -0.001 || e_layer < -TINY)
                Raise_For_Concrete(top, f, c->step);
        } else {
            if (e_b < -TINY)
                Raise_For_Concrete(bottom, f, c->step);
            Raise_For_Concrete(top, f, c->step);
        }
    } else {
        const double e_layer = Strain_At(c, e_t, e_b, c->s->bottom_bar_depth);
        if (e_layer > -0.001) {
            Raise_For_Concrete(top, f, c->step);
            if (e_t > -0.001 || e_layer < TINY)
                Raise_For_Concrete(bottom, f, c->step);
        } else {
            if (e_t < -TINY)
                Raise_For_Concrete(top, f, c->step);
            Raise_For_Concrete(bottom, f, c->step);
        }
    }
    return r->raise == 2 ? FINISHED : NEXT_ITERATION;
}

// 7: the iterations. Returns FINISHED or FAILED.
Next Iterate(Spann *c)
{
    Stress_Record *r = c->r;
    const bool steel_limits = std::fabs(r->limit_steel_bottom) >= 0.001 || std::fabs(r->limit_steel_top) >= 0.001;
    for (c->iteration = 0; c->iteration < SERVICE_MAX_PASSES; ++c->iteration) {
        if (r->as_bottom + r->as_top >= c->area)
            return FAILED;
        const bool none = r->as_bottom + r->as_top < 0.001;
        c->none_given = none;
        if (none && !c->has_pre) {
            double top = 0.0;
            double bottom = 0.0;
            Service_State_I_Edges(r->n, r->m, c->area, c->inertia, c->z_s, c->total, &top, &bottom);
            Service_Start_Bars(c->circle, top, bottom, c->step, &r->as_bottom, &r->as_top);
        }
        Set_Areas(c);

        Next next = TO_CONCRETE;
        if (steel_limits) {
            double e_t = 0.0;
            double e_b = 0.0;
            if (Solve(c, r->n, r->m, &e_t, &e_b) != 0) {
                if (r->raise == 0)
                    return No_State(c, e_t, e_b);
                if (!Service_Steps_After_Failure(c->circle, e_t, e_b, c->pre, c->step, &r->as_bottom, &r->as_top))
                    return FAILED;
                continue;
            }
            if (c->has_pre && none &&
                Service_Steps_After_Failure(c->circle, e_t, e_b, 0.0, c->step, &r->as_bottom, &r->as_top))
                continue;
            Steel_Stresses(c, e_t, e_b);
            next = Steel_Decisions(c);
        } else {
            r->sigma_s_bottom = r->sigma_s_top = 0.0;
        }
        if (next == FAILED)
            return FAILED;
        if (next == NEXT_ITERATION)
            continue;
        next = Concrete(c);
        if (next != NEXT_ITERATION)
            return next;
    }
    return FAILED;
}

} // namespace

int Spann_Check_Section(Stress_Record *r)
{
    if (!r)
        return 1;
    r->sigma_s_bottom = r->sigma_s_top = r->sigma_c = r->sigma_ct = 0.0;
    r->eps_bottom = r->eps_top = r->eps_bottom_conc = r->eps_top_conc = 0.0;
    r->failure = SERVICE_FAILURE_NONE;
    Spann c{};
    c.r = r;
    c.m = r->materials;
    const bool limits = std::fabs(r->limit_steel_bottom) >= 0.001 || std::fabs(r->limit_steel_top) >= 0.001 ||
                        std::fabs(r->limit_concrete) >= 0.001;
    Next outcome = FINISHED;
    int kind = r->section_kind >= 5 && r->section_kind <= 7 ? 0 : r->section_kind;
    if (!limits) {
        outcome = FINISHED;
    } else if (kind < 0 || kind > 3 || !c.m || c.m->steel_count < 2 || !c.m->steel || c.m->concrete_count < 1 ||
               !c.m->concrete) {
        outcome = FAILED;
    } else {
        double second_z = 0.0;
        double product = 0.0;
        Section_Values_Std(kind, r->depth, r->width, r->flange_depth, r->flange_width, r->flange2_depth,
                           r->flange2_width, &c.area, &c.inertia, &c.z_s, &second_z, &product);
        c.circle = kind == 3;
        c.total = c.circle ? 2.0 * r->depth : r->depth;
        c.step = c.circle ? 1.0 : 0.1;
        c.s = Service_Build_Strip(c.m, kind, r->depth, r->width, r->flange_depth, r->flange_width, r->flange2_depth,
                                  r->flange2_width, r->dist_top, r->dist_bottom);
        if (!c.s) {
            outcome = FAILED;
        } else {
            c.pre = c.s->concrete.pre_strain;
            c.has_pre = std::fabs(c.pre) > SERVICE_EPS;
            if (c.has_pre || std::fabs(r->n) >= 0.001 || std::fabs(r->m) >= 0.001) {
                if (r->linear) {
                    // Linear-elastic concrete with E_cm in tension and compression.
                    Strip_Concrete_Law &law = c.s->concrete;
                    law.eps_c2 = law.eps_cu;
                    law.eps_ct_limit = law.eps_ct = -law.eps_cu;
                    law.fcd = law.fctd = 1000.0 * c.m->concrete[0].ecm * (-law.eps_cu);
                    law.exponent = 1.0;
                }
                if (!c.circle)
                    c.s->axis_depth = c.z_s / 100.0;
                Service_Layout_Bars(c.s, c.circle, r->flange_depth > 0.0, r->as_bottom, r->as_top, &c.bars);
                c.bar_factor[0] = c.bar_factor[1] = 1.0;
                c.bar_count = c.bars.count;
                if (r->linear) {
                    const double ecm = c.m->concrete[0].ecm;
                    for (int i = 0; i < 2; ++i) {
                        const double es = c.m->steel[i].es;
                        const double ratio = es > 0.0 ? ecm / es : 0.0;
                        c.bar_factor[i] = r->bar_model == 2 ? 1.0 - ratio : -ratio;
                    }
                    if (r->bar_model != 1 && r->bar_model != 2)
                        c.bar_count = 0;
                }
                outcome = Iterate(&c);
            }
            Service_Release_Strip(c.s);
        }
    }
    if (outcome == FAILED)
        r->as_bottom = -1.0;
    if (r->as_bottom < -0.1) {
        r->as_bottom = r->as_top = -1.0;
        r->sigma_s_bottom = r->sigma_s_top = r->sigma_c = r->sigma_ct = 0.0;
        return 1;
    }
    return 0;
}
