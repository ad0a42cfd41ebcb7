// dicht_check_section.cpp - water-tightness check of a rectangular section.
#include "stbnch/dicht_check_section.h"

#include <algorithm>
#include <cmath>

#include "engine/strip_resultants.h"
#include "engine/strip_strain_state.h"
#include "stbnch/section_values_std.h"
#include "stbnch/service_strip.h"

namespace {

constexpr double EQUAL_STRAINS = 2.384185791015625e-07; // 2^-22
constexpr double FLAT = 2.842170943040401e-14;          // 2^-45
constexpr double TINY = 1.4210854715202004e-14;         // 2^-46
constexpr double STEP = 0.1;                            // raise step [cm2]

void Raise_Layer(double *area, double factor) { *area = *area < 0.001 ? STEP : factor * *area; }

// Raising factor for a ratio q > 1 of a value to its limit: sqrt(q) from
// q = 1.21 on, else 1.1.
double Raise_Factor(double q) { return q >= 1.21 ? std::sqrt(q) : 1.1; }

// Ratio of the larger layer strain (either sign) to the yield strain
// f_yk / E_s of the layer's own reinforcing steel (entry 0 bottom, entry 1
// top, as the strip section builds them), over the layers that carry an
// area; 0 when no layer does. Above 1 the state lies beyond the elastic range of the
// steel, where a compression zone is no service-state value.
double Yield_Ratio(const Tightness_Record *r, const Strip_Section *s, double e_top, double e_bottom, int *layer)
{
    const Material_Set *m = r->materials;
    const double areas[2] = {r->as_bottom, r->as_top};
    const double depths[2] = {s->bottom_bar_depth, s->top_bar_depth};
    double ratio = 0.0;
    *layer = -1;
    for (int k = 0; k < 2; ++k) {
        const Reinforcing_Steel &st = m->steel[k];
        if (areas[k] < 0.001 || st.es <= 0.0 || st.fyk <= 0.0)
            continue;
        const double e = std::fabs(Strip_Strain_At(s->height, e_top, e_bottom, depths[k]));
        const double q = e / (st.fyk / st.es);
        if (q > ratio) {
            ratio = q;
            *layer = k;
        }
    }
    return ratio;
}

// Depth of the compression zone from the compressed edge [mm] for the edge
// strains; full_depth for a section in compression throughout, 0 for one in
// tension throughout.
double Zone_Depth(double e_top, double e_bottom, double full_depth)
{
    const double e_c = std::min(e_top, e_bottom);
    const double e_t = std::max(e_top, e_bottom);
    if (e_c <= SERVICE_EPS && e_t >= SERVICE_EPS && e_t > e_c)
        return full_depth * (-e_c) / (e_t - e_c);
    if (e_t <= SERVICE_EPS)
        return full_depth;
    return 0.0;
}

enum Outcome { GO_ON, VERDICT, FAILED_RETURN };

// 7: uncracked criterion of the second guideline. VERDICT when the section
// stays uncracked.
Outcome State_I(Tightness_Record *r, double area, double inertia, double z_s, double full_depth)
{
    const double fctm = r->materials->concrete[0].fctm;
    const double f = 700.0 * fctm; // 0.7 f_ctm [kN/m2]
    const double f_fl = f * (1.0 + 0.13 * std::sqrt(100.0 / r->depth));
    r->utilisation = 0.0;
    if (fctm <= 1.0 / 700000.0 || f_fl <= 0.001) {
        r->utilisation = 2.0; // no tensile strength: the section is cracked
        return GO_ON;
    }
    const double sigma_m = std::fabs(r->m) * 1.0e8 / inertia * z_s * 0.01; // [kN/m2]
    const double sigma_n = r->n * 1.0e4 / area;                            // [kN/m2]
    // As computed: above 1 the section cracks (no band of 0.001 around 1,
    // which took u up to 1.001 as uncracked).
    const double u = r->gamma * sigma_m / f_fl + r->gamma * sigma_n / f;
    r->utilisation = u;
    if (u <= 1.0) {
        r->x = r->x_given = full_depth;
        return VERDICT;
    }
    return GO_ON;
}

// 8: the cracked-state iterations.
Outcome Iterate(Tightness_Record *r, Strip_Section *s, double pre, double area, double inertia, double z_s,
                double full_depth, double required)
{
    const bool has_pre = std::fabs(pre) > SERVICE_EPS;
    double areas[2];
    const double depths[2] = {s->bottom_bar_depth, s->top_bar_depth};
    for (int k = 0; k < SERVICE_MAX_PASSES; ++k) {
        if (r->as_bottom + r->as_top >= area) {
            r->as_bottom = -2.0;
            return VERDICT;
        }
        const bool none = r->as_bottom + r->as_top < 0.001;
        if (!has_pre && none) {
            double top = 0.0;
            double bottom = 0.0;
            Service_State_I_Edges(r->n, r->m, area, inertia, z_s, r->depth, &top, &bottom);
            Service_Start_Bars(0, top, bottom, STEP, &r->as_bottom, &r->as_top);
        }
        areas[0] = r->as_bottom * 1.0e-4;
        areas[1] = r->as_top * 1.0e-4;
        double e_top = 0.0;
        double e_bottom = 0.0;
        if (Strip_Solve_Strain_State(s, areas, depths, 2, r->n, r->m, 0, &e_top, &e_bottom) != 0) {
            if (r->raise == 0 ||
                !Service_Steps_After_Failure(0, e_top, e_bottom, pre, STEP, &r->as_bottom, &r->as_top)) {
                r->failure = SERVICE_FAILURE_NO_EQUILIBRIUM;
                if (r->raise == 0 && !none) {
                    Service_Bars bars{};
                    bars.count = 2;
                    std::copy(areas, areas + 2, bars.area);
                    std::copy(depths, depths + 2, bars.depth);
                    r->failure = Service_No_State_Reason(s, &bars, r->as_bottom, r->as_top, e_top, e_bottom);
                }
                r->as_bottom = -1.0;
                r->x = 0.0;
                return FAILED_RETURN;
            }
            continue;
        }
        if (std::fabs(e_top - e_bottom) < EQUAL_STRAINS)
            e_top = e_bottom = (e_top + e_bottom) / 2.0;
        const double x = Zone_Depth(e_top, e_bottom, full_depth);
        r->x = x;
        if (k == 0)
            r->x_given = x;
        r->eps_top = Service_Per_Mille(e_top);
        r->eps_bottom = Service_Per_Mille(e_bottom);
        // The minimum compression zone is a service-state rule: its depth
        // counts only in a state whose steel stays elastic (sigma_s <= f_yk).
        // Otherwise the stretched layer grows, or the check fails with that
        // reason when it may not raise.
        if (x > 0.001 && x < full_depth - 0.001) {
            int layer = -1;
            const double q = Yield_Ratio(r, s, e_top, e_bottom, &layer);
            if (q > SERVICE_LIMIT_RATIO) {
                if (!r->iterate || r->raise != 1) {
                    r->as_bottom = -1.0;
                    r->failure = SERVICE_FAILURE_STEEL_YIELDS;
                    return VERDICT;
                }
                // Steps of 10 %: beyond yield the strain ratio says little
                // about the missing area.
                const double factor = 1.1;
                if (r->symmetric) {
                    Raise_Layer(&r->as_bottom, factor);
                    Raise_Layer(&r->as_top, factor);
                    r->as_bottom = r->as_top = std::max(r->as_bottom, r->as_top);
                } else {
                    Raise_Layer(layer == 0 ? &r->as_bottom : &r->as_top, factor);
                }
                continue;
            }
        }
        // A depth required beyond the section's own no reinforcement gives.
        if (!r->iterate || x > full_depth - 0.001 || x < 0.001 || x >= required || r->raise == 0 ||
            required > full_depth)
            return VERDICT;

        const double factor = Raise_Factor(required / x);
        if (r->symmetric || std::fabs(e_top - e_bottom) < FLAT) {
            Raise_Layer(&r->as_bottom, factor);
            Raise_Layer(&r->as_top, factor);
            if (r->symmetric)
                r->as_bottom = r->as_top = std::max(r->as_bottom, r->as_top);
        } else {
            // The layer away from the compressed edge grows.
            if (e_top < TINY)
                Raise_Layer(&r->as_bottom, factor);
            if (e_bottom < TINY)
                Raise_Layer(&r->as_top, factor);
        }
        if (r->raise == 2)
            return VERDICT;
    }
    r->as_bottom = -2.0;
    return VERDICT;
}

// 11: the verdict on the compression zone.
int Verdict(Tightness_Record *r, double required)
{
    const bool failed = r->as_bottom < -0.1;
    if (r->x < -0.1)
        return failed ? 1 : 0;
    if (r->skip_no_zone && r->x < 0.001)
        return failed ? 1 : 0;
    if (required > r->x) {
        // A zone too shallow in a state found; a failure before it keeps
        // its own reason.
        if (!failed)
            r->failure = SERVICE_FAILURE_ZONE_SHORT;
        r->as_bottom = -1.0;
        return 1;
    }
    return failed ? 1 : 0;
}

} // namespace

int Dicht_Check_Section(int new_code, Tightness_Record *r)
{
    (void)new_code;
    if (!r)
        return 1;
    r->x = r->x_given = r->eps_top = r->eps_bottom = 0.0;
    r->failure = SERVICE_FAILURE_NONE;
    if (r->x_required < 0.001)
        return Verdict(r, 0.0); // nothing required
    Material_Set *m = r->materials;
    if (!m || m->concrete_count < 1 || !m->concrete || m->steel_count < 2 || !m->steel) {
        r->as_bottom = -1.0;
        return 1;
    }
    if (m->steel[0].steel_index == 5 || m->steel[1].steel_index == 5) {
        r->as_bottom = -1.0; // not applicable to glass-fibre bars
        return 1;
    }
    const double required = r->x_required;
    Strip_Section *s = Service_Build_Strip(m, 0, r->depth, r->width, 0.0, 0.0, 0.0, 0.0, r->dist_top, r->dist_bottom);
    if (!s) {
        r->as_bottom = -1.0;
        return Verdict(r, required);
    }
    const double pre = s->concrete.pre_strain;
    if (std::fabs(pre) <= SERVICE_EPS && std::fabs(r->n) < 0.001 && std::fabs(r->m) < 0.001) {
        r->x = -1.0;
        Service_Release_Strip(s);
        return Verdict(r, required);
    }
    // The depth required stands as given, also beyond the section depth: a
    // section thinner than it cannot have that compression zone (under the
    // guideline on water-endangering substances the liquid would pass
    // through it), and fails.
    const double full_depth = 10.0 * r->depth; // [mm]
    double area = 0.0;
    double inertia = 0.0;
    double z_s = 0.0;
    double second_z = 0.0;
    double product = 0.0;
    Section_Values_Std(0, r->depth, r->width, 0.0, 0.0, 0.0, 0.0, &area, &inertia, &z_s, &second_z, &product);
    s->axis_depth = z_s / 100.0;

    Outcome outcome = GO_ON;
    if (r->iterate == 1 && r->guideline == 1 && r->state1_allowed && std::fabs(pre) <= SERVICE_EPS)
        outcome = State_I(r, area, inertia, z_s, full_depth);
    else
        r->utilisation = 2.0;
    if (outcome == GO_ON)
        outcome = Iterate(r, s, pre, area, inertia, z_s, full_depth, required);
    Service_Release_Strip(s);
    if (outcome == FAILED_RETURN)
        return 1;
    return Verdict(r, required);
}
