// xziruri_design.cpp - the reinforcement scale search, its direct solve and
// the old-DIN safety factor.
#include "didivaze/xziruri_design.h"

#include <algorithm>
#include <cmath>

#include "didivaze/xziruri_integrate.h"
#include "didivaze/xziruri_load_factor.h"
#include "didivaze/xziruri_peak_load.h"
#include "didivaze/xziruri_resultants.h"
#include "didivaze/xziruri_validate.h"

namespace {

// gamma at the state: the given one, or the old-DIN factor of the state's
// largest steel strain.
double _Gamma(Ziruri_Section *section, const Ziruri_Strain_State *state, double given)
{
    double gamma = given;
    Ziruri_Old_Din_Safety_Factor(section, state, given, &gamma, nullptr);
    return gamma;
}

// ln of a scale bound, at least ln 1e-10.
double _Ln_Bound(double s)
{
    return std::log(std::max(s, 1e-10));
}

// The scale of the variable x3, limited to the bounds.
double _Scale_Of(double x3)
{
    const Ziruri_Solver_Context &c = ZIRURI_SOLVER_CONTEXT;
    return std::exp(std::clamp(x3, c.ln_scale_lo, c.ln_scale_hi));
}

// Weighted resultants about the reference point of the state at scale s.
int _Weighted_Resultants(const Ziruri_Strain_State &state, double s, double *r)
{
    const Ziruri_Solver_Context &c = ZIRURI_SOLVER_CONTEXT;
    int ok = Ziruri_State_Resultants(c.section, &state, s, r);
    Ziruri_Refer_Forces(r, c.y_r, c.z_r, r);
    for (int i = 0; i < 4; i++)
        r[i] *= c.weights[i];
    return ok;
}

double _Utilisation_At(const double *x)
{
    Ziruri_Strain_State state = Ziruri_Variables_State(x, 3);
    double u[3];
    return Ziruri_Utilisation(ZIRURI_SOLVER_CONTEXT.section, &state, u) ? u[2] : 1.0;
}

// One point of the secant search: a scale, its excess and its load-factor
// result.
struct Point {
    double s;
    double e;
    bool has_record;
    Ziruri_Solve_Result record;
};

// The direct solve from start at scale s into out; 1 when the residual test
// was met.
int _Direct_Solve(Ziruri_Section *section, const double *forces, const Ziruri_Design_Record *design,
                  const Ziruri_Tolerance *tolerance, double s_lo, double s_hi, double s,
                  const Ziruri_Strain_State &start, Ziruri_Solve_Result *out)
{
    out->status = 1;
    Ziruri_Solver_Scope scope;
    Ziruri_Solver_Context &c = Ziruri_Start_Solver_Context(section, forces, 1.0, tolerance);
    ZIRURI_GIVEN_SAFETY_FACTOR = design->gamma;
    c.scale_lo = s_lo;
    c.scale_hi = s_hi;
    c.ln_scale_lo = _Ln_Bound(s_lo);
    c.ln_scale_hi = _Ln_Bound(s_hi);
    Ziruri_Centroid_Reference(c);

    double x[4];
    Ziruri_State_Variables(&start, 3, x);
    x[3] = _Ln_Bound(std::clamp(s, s_lo, s_hi));
    Ziruri_Solver_Run run = Ziruri_Run_Solver(Ziruri_Design_Fcn, 4, x, Ziruri_Tolerance_Value(tolerance) * 0.001,
                                              Ziruri_Tolerance_Budget(tolerance));
    out->status = run.info + 1;
    out->residual = run.residual;
    out->scale = _Scale_Of(x[3]);
    out->design_flags = ZIRURI_DESIGN_DONE;
    out->state = Ziruri_Variables_State(x, 3);
    out->state.theta = Ziruri_Reduce_Angle(out->state.theta);
    Ziruri_State_Resultants(section, &out->state, out->scale, out->forces);
    double u[3];
    out->utilisation = Ziruri_Utilisation(section, &out->state, u) ? u[2] : 0.0;
    double ff = Ziruri_Dot(forces, forces, 3);
    out->load_factor = ff > 0.0 ? Ziruri_Dot(forces, out->forces, 3) / ff : 0.0;
    out->iterations = run.iterations;
    return out->status == 0 ? 1 : 0;
}

// The load factor at scale s from the state in result, then from the
// search's own start. 1 on success.
int _Load_Factor_At(Ziruri_Section *section, const double *forces, double s, const Ziruri_Tolerance *tolerance,
                    Ziruri_Solve_Result *result, int32_t *iterations)
{
    int ok = Ziruri_Load_Factor(section, forces, s, tolerance, result, 1);
    *iterations += result->iterations;
    if (!ok) {
        ok = Ziruri_Load_Factor(section, forces, s, tolerance, result, 0);
        *iterations += result->iterations;
    }
    return ok;
}

} // namespace

double Ziruri_Old_Din_Factor(double eps_s)
{
    if (eps_s > 3.000000000000001)
        return 1.75;
    double gamma = 2.1 - 0.11666666666666665 * eps_s;
    return eps_s < 0.0 ? 2.1 : gamma;
}

int Ziruri_Old_Din_Safety_Factor(Ziruri_Section *section, const Ziruri_Strain_State *state, double given,
                                 double *out_gamma, Ziruri_Extremes *extremes)
{
    if (out_gamma != nullptr)
        *out_gamma = given;
    if (section == nullptr || state == nullptr)
        return 0;
    if (given >= ZIRURI_MIN_GIVEN_GAMMA)
        return extremes != nullptr ? Ziruri_Extreme_Strains(section, state, extremes) : 1;
    Ziruri_Extremes local;
    Ziruri_Extremes *x = extremes != nullptr ? extremes : &local;
    int ok = Ziruri_Extreme_Strains(section, state, x);
    if (out_gamma != nullptr)
        *out_gamma = Ziruri_Old_Din_Factor(x->steel_max);
    return ok;
}

void Ziruri_Design_Fcn(int *n, double *x, double *fvec, double *fjac, int *ldfjac, int *iflag)
{
    (void)n;
    const Ziruri_Solver_Context &c = ZIRURI_SOLVER_CONTEXT;
    Ziruri_Strain_State state = Ziruri_Variables_State(x, 3);
    double s = _Scale_Of(x[3]);
    if (*iflag == 1) {
        Ziruri_Solver_Count(0);
        double gamma = _Gamma(c.section, &state, ZIRURI_GIVEN_SAFETY_FACTOR);
        double u[3];
        int ok_u = Ziruri_Utilisation(c.section, &state, u);
        double r[4];
        int ok = _Weighted_Resultants(state, s, r);
        for (int i = 0; i < 3; i++)
            fvec[i] = ok ? r[i] - gamma * c.weighted_target[i] : 0.0;
        fvec[3] = ok_u ? 1.0 - u[2] : 0.0;
        if (ok)
            Ziruri_Solver_Test(x, 4, fvec, iflag);
    } else if (*iflag == 2) {
        Ziruri_Solver_Count(1);
        double t[ZIRURI_INTEGRAL_SIZE];
        int ok = Ziruri_State_Tangent(c.section, &state, s, t);
        Ziruri_Tangent_Jacobian(c, t, ok, 3, fjac, *ldfjac);
        // By ln s: s dR/ds, from the step to 1.1 s.
        double r1[4], r0[4];
        _Weighted_Resultants(state, 1.1 * s, r1);
        _Weighted_Resultants(state, s, r0);
        for (int i = 0; i < 3; i++)
            fjac[i + 3 * *ldfjac] = ok ? (r1[i] - r0[i]) * 10.0 : 0.0;
        for (int j = 0; j < 3; j++) {
            double xp[3] = {x[0], x[1], x[2]};
            double xm[3] = {x[0], x[1], x[2]};
            xp[j] += 0.001;
            xm[j] -= 0.001;
            fjac[3 + j * *ldfjac] = ok ? -(_Utilisation_At(xp) - _Utilisation_At(xm)) * 500.0 : 0.0;
        }
        fjac[3 + 3 * *ldfjac] = 0.0;
    }
}

int Ziruri_Design_Reinforcement(Ziruri_Section *section, const double *forces, const Ziruri_Design_Record *design,
                                const Ziruri_Tolerance *tolerance, Ziruri_Solve_Result *result, int flags)
{
    (void)flags;
    if (section == nullptr || forces == nullptr || design == nullptr || result == nullptr)
        return 0;
    result->status = 1;
    Ziruri_Solver_Scope scope;
    // Nothing in the design changes the section (the scale is the factor of
    // the integrations): validated once here, its direct solves read the
    // groups gathered once, as the load-factor searches do, and the extreme
    // strains of a unit state found by one search serve the next.
    const bool usable = Ziruri_Validate_Section(section, 0) != 0;
    Ziruri_Checked_Hold checked(usable ? section : ZIRURI_CHECKED_SECTION);
    Ziruri_Limit_Groups_Hold groups(usable ? section : nullptr);
    const double s_lo = std::max(design->s_min, 0.0);
    const double s_hi = std::max(s_lo, design->s_max);
    int32_t iterations = 0;
    auto finish = [&](double s, int32_t design_flags) {
        result->scale = s;
        result->design_flags = design_flags;
        result->iterations = iterations;
        return result->status == 0 && design_flags != ZIRURI_DESIGN_FAILED ? 1 : 0;
    };

    // A section whose concrete falls after its peak is designed on the
    // largest load factor of its states, which the direct solve (at the
    // limit strains) does not find, and to a closer tolerance: there the
    // load factor changes little with the steel (a column whose concrete
    // carries most), and the least steel is the scale that just carries.
    const bool softens = Ziruri_Section_Softens(section);
    // How far the load factor of a design may lie from 1, above or below:
    // what the design gives must pass the check of the same section, which
    // counts a load factor within this much of 1 as 1 (the precision of the
    // load-factor searches); a load factor further below 1 is never a design.
    constexpr double E_TOL = 1e-5;

    // The load factor at the maximum scale. A section that softens has no
    // limit state to start its search from: at a maximum scale far beyond
    // any design (bars of more area than the concrete) the equilibrium
    // solve may find no state at all. There a quarter of the scale, and so
    // on above the minimum (at most QUARTERS times, 1/4096 of the maximum),
    // bounds the design from above as the maximum would when it carries;
    // one that does not carry proves nothing, and the design fails as at the
    // maximum.
    double s_top = s_hi;
    int found = Ziruri_Load_Factor(section, forces, s_top, tolerance, result, 0);
    iterations = result->iterations;
    constexpr int QUARTERS = 6;
    for (int k = 0; !found && softens && k < QUARTERS && s_top / 4.0 > s_lo; ++k) {
        s_top /= 4.0;
        found = Ziruri_Load_Factor(section, forces, s_top, tolerance, result, 0);
        iterations += result->iterations;
    }
    if (!found)
        return finish(s_hi, ZIRURI_DESIGN_FAILED);
    double r = result->load_factor / _Gamma(section, &result->state, design->gamma);
    if (r < 1.0 - E_TOL)
        return finish(s_top, s_top < s_hi ? ZIRURI_DESIGN_FAILED : ZIRURI_DESIGN_INSUFFICIENT);
    if (r <= 1.0 + E_TOL)
        return finish(s_top, ZIRURI_DESIGN_DONE);

    // The minimum scale governs: the record of a scale at or above s_lo is
    // kept; one below s_lo is evaluated again at s_lo. Never a scale below
    // the minimum.
    auto minimum = [&](const Ziruri_Solve_Result &record, double s) {
        *result = record;
        if (s >= s_lo)
            return finish(s, ZIRURI_DESIGN_MINIMUM);
        if (!_Load_Factor_At(section, forces, s_lo, tolerance, result, &iterations))
            return finish(s_lo, ZIRURI_DESIGN_FAILED);
        return finish(s_lo, ZIRURI_DESIGN_MINIMUM);
    };

    // Secant search between a (above the root) and b (below), at first the
    // scale 0 with excess -1.
    Point a = {s_top, r - 1.0, true, *result};
    Point b = {0.0, -1.0, false, Ziruri_Solve_Result{}};
    double e_p = -1.0; // b's excess before it was last replaced
    // The direct solve is tried while |e_a - e_p| < d; never where the
    // concrete falls after its peak.
    double d = softens ? 0.0 : 3.0;
    for (int pass = 0; pass < 200; pass++) {
        double s_small = std::min(a.s, b.s);
        double s_large = std::max(a.s, b.s);
        const Point &large = a.s >= b.s || !b.has_record ? a : b;
        double tol = 0.001 * (s_small + 1.0);
        // A bracket that closes below the minimum scale: the minimum governs.
        if (s_large - s_small <= tol && s_large >= s_lo) {
            *result = large.record;
            return finish(s_large, ZIRURI_DESIGN_DONE);
        }
        if (s_large <= s_lo + tol || s_large - s_small <= tol)
            return minimum(large.record, s_large);
        double w = a.e / (a.e - b.e);
        double s = w * b.s + (1.0 - w) * a.s;
        Ziruri_Strain_State zero = {0.0, 0.0, 0.0, 0.0};
        Ziruri_Strain_State start = Ziruri_Interpolate_States(a.record.state, b.has_record ? b.record.state : zero, w);
        start.lambda = 0.0;
        if (std::fabs(a.e - e_p) < d) {
            Ziruri_Solve_Result direct = *result;
            int met = _Direct_Solve(section, forces, design, tolerance, s_lo, s_hi, s, start, &direct);
            iterations += direct.iterations;
            if (met) {
                *result = direct;
                return finish(direct.scale, ZIRURI_DESIGN_DONE);
            }
            d /= 2.0;
        }
        result->state = start;
        if (!_Load_Factor_At(section, forces, s, tolerance, result, &iterations))
            return finish(s, ZIRURI_DESIGN_FAILED);
        double e = result->load_factor / _Gamma(section, &result->state, design->gamma) - 1.0;
        if (std::fabs(e) <= E_TOL)
            return s >= s_lo ? finish(s, ZIRURI_DESIGN_DONE) : minimum(*result, s);
        if (a.e * e < 0.0) {
            e_p = a.e;
            b = a;
        } else {
            b.e *= e / a.e >= 1.0 ? 0.5 : 1.0 - e / a.e;
        }
        a = Point{s, e, true, *result};
    }
    // The secant search has a pass limit, so that no design can hang.
    return finish(a.s, ZIRURI_DESIGN_FAILED);
}
