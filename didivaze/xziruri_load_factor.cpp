// xziruri_load_factor.cpp - the load-factor search: direct limit-state
// solve, limit-direction solve, bracketing over equilibrium states.
#include "didivaze/xziruri_load_factor.h"

#include <algorithm>
#include <cmath>

#include "didivaze/xziruri_equilibrium.h"
#include "didivaze/xziruri_extremes.h"
#include "didivaze/xziruri_integrate.h"
#include "didivaze/xziruri_limit_state.h"
#include "didivaze/xziruri_peak_load.h"
#include "didivaze/xziruri_resultants.h"
#include "didivaze/xziruri_validate.h"

namespace {

// The forces of the search: scaled up by c (at most 1e6) when they are
// below 0.001 of the reference magnitudes, so that the solves see forces
// of the section's size; with the reference magnitudes and the plastic
// centroid.
struct Search_Forces {
    double forces[4]; // c F
    double c;
    double reference[4];
    double y_r, z_r;
};

Search_Forces _Search_Forces(Ziruri_Section *section, const double *forces, double factor)
{
    Search_Forces s = {};
    Ziruri_Reference_Forces(section, forces, factor, s.reference, &s.y_r, &s.z_r);
    double length = std::sqrt(Ziruri_Dot(forces, forces, 4));
    double rho = 0.001 * std::sqrt(Ziruri_Dot(s.reference, s.reference, 4));
    s.c = rho <= length ? 1.0 : std::fmin(rho / length, 1e6);
    for (int i = 0; i < 4; i++)
        s.forces[i] = s.c * forces[i];
    return s;
}

// The bracketing ends without a state where it cannot find one, instead of
// going on to the end of its passes: at a load factor this far below the
// largest one it has tried with no state found at or below the target
// utilisation (the solves fail and the factor is divided by 4 each pass),
// and where the states above the target, from the largest load factor
// down, come no closer to it than the utilisation of the section's unloaded
// state (a section with internal stresses is strained already): the line
// through each state and the one above it reaches that utilisation at a
// load factor of 0, the same (to ZERO_AGREEMENT of it) this many times in a
// row, above the target by more than ZERO_MARGIN of it.
constexpr double VANISHING_LAMBDA = 1e-12;
constexpr int ABOVE_AT_ZERO = 2;
constexpr double ZERO_AGREEMENT = 1e-6;
constexpr double ZERO_MARGIN = 1e-3;

// A bracket of the secant search: an equilibrium state at lambda with its
// utilisation.
struct Bracket {
    bool set;
    double lambda;
    double u;
    double residual;
    Ziruri_Strain_State state;
};

// Ziruri_Solve_Forces from the elastic start, or the kept outcome of the
// same solve (kept may be null: nothing kept).
int Solve_From_Elastic_Start(Ziruri_Section *section, const double *target, const Ziruri_Tolerance *tolerance,
                             double factor, Ziruri_Equilibrium *eq, Ziruri_Kept_Solves *kept)
{
    const double scale = ZIRURI_LAW_PRESTRAIN_SCALE;
    const bool keep = kept != nullptr && kept->Serves(section, tolerance);
    if (keep)
        for (int i = 0; i < kept->count; ++i) {
            const Ziruri_Kept_Solves::Solve &k = kept->solves[i];
            if (k.factor == factor && k.prestrain_scale == scale && std::equal(target, target + 4, k.target)) {
                *eq = k.eq;
                eq->iterations = 0; // nothing solved here
                return k.solved;
            }
        }
    const int solved = Ziruri_Solve_Forces(section, target, tolerance, factor, eq, 0);
    if (keep) {
        Ziruri_Kept_Solves::Solve &k = kept->solves[kept->next];
        std::copy(target, target + 4, k.target);
        k.factor = factor;
        k.prestrain_scale = scale;
        k.solved = solved;
        k.eq = *eq;
        kept->next = (kept->next + 1) % Ziruri_Kept_Solves::SOLVES;
        kept->count = std::min(kept->count + 1, Ziruri_Kept_Solves::SOLVES);
    }
    return solved;
}

} // namespace

Ziruri_Kept_Solves::Ziruri_Kept_Solves(const Ziruri_Section *of, const Ziruri_Tolerance *tolerance_of)
    : section(of), tolerance(tolerance_of != nullptr ? *tolerance_of : Ziruri_Tolerance{-1.0, -1})
{
}

bool Ziruri_Kept_Solves::Serves(const Ziruri_Section *of, const Ziruri_Tolerance *tolerance_of) const
{
    return of == section && tolerance_of != nullptr && tolerance_of->tolerance == tolerance.tolerance &&
           tolerance_of->budget == tolerance.budget;
}

int Ziruri_Load_Factor_Search(Ziruri_Section *section, const double *forces, double factor,
                              const Ziruri_Tolerance *tolerance, Ziruri_Solve_Result *result, int flags,
                              double target_utilisation, Ziruri_Kept_Solves *kept)
{
    if (section == nullptr || forces == nullptr || result == nullptr)
        return 0;
    result->load_factor = -1.0;
    // Forces of zero length have no load factor.
    if (!(Ziruri_Dot(forces, forces, 4) > 0.0))
        return 0;
    const double u_t = target_utilisation;
    // Nothing in the search changes the section: validated once here, its
    // integrations and extreme strains skip the check of every node and law
    // and read the groups gathered once.
    const bool usable = Ziruri_Validate_Section(section, 0) != 0;
    Ziruri_Checked_Hold checked(usable ? section : ZIRURI_CHECKED_SECTION);
    Ziruri_Limit_Groups_Hold groups(usable ? section : nullptr);
    Search_Forces sf = _Search_Forces(section, forces, factor);
    const double c = sf.c;
    const double *F = sf.forces;
    int32_t iterations = 0;

    // The direct solve.
    int ok = Ziruri_Solve_Limit_State(section, F, tolerance, factor, sf.reference, sf.y_r, sf.z_r, result, flags, u_t);
    iterations += result->iterations;
    if (ok && result->load_factor >= 0.0) {
        result->load_factor *= c;
        result->iterations = iterations;
        return 1;
    }
    if ((flags & 2) != 0) {
        if (result->load_factor != -1.0)
            result->load_factor *= c;
        result->iterations = iterations;
        return 0;
    }
    double lambda = 1.0;
    double noted = 0.1; // residual below which a solve's lambda makes the start
    if (result->load_factor > 0.0 && result->residual < noted) {
        lambda = result->load_factor / 2.0;
        noted = result->residual;
    }

    // The limit-direction solve.
    if ((flags & 6) == 0) {
        Ziruri_Limit_Solve_Result lsr = {};
        double saved = ZIRURI_TARGET_UTILISATION;
        ZIRURI_TARGET_UTILISATION = u_t;
        int found = Ziruri_Solve_Limit_Direction(section, F, tolerance, factor, sf.reference, sf.y_r, sf.z_r, &lsr, 0);
        ZIRURI_TARGET_UTILISATION = saved;
        iterations += lsr.iterations;
        if (found && lsr.load_factor_estimate >= 0.0) {
            Ziruri_Limit_Parameter p = {lsr.theta, lsr.t};
            Ziruri_Strain_State state;
            double util[3];
            if (Ziruri_Limit_State(section, &p, &state) && Ziruri_Utilisation(section, &state, util) &&
                std::fabs(util[2] - u_t) <= 0.001) {
                result->state = state;
                for (int i = 0; i < 4; i++)
                    result->forces[i] = lsr.forces[i];
                result->residual = lsr.residual;
                result->status = lsr.status;
                result->load_factor = c * lsr.load_factor_estimate;
                result->utilisation = util[2];
                result->iterations = iterations;
                return 1;
            }
        } else if (!found && lsr.load_factor_estimate > 0.0 && lsr.residual < noted) {
            lambda = lsr.load_factor_estimate / 2.0;
        }
    }

    // Bracketing: equilibrium states at lambda F, secant on the utilisation.
    Bracket lo = {}, hi = {};
    bool near = false;
    double largest = lambda;
    int above_at_zero = 0;
    double last_at_zero = -1.0;
    for (int pass = 0; pass < 100; pass++) {
        largest = std::fmax(largest, lambda);
        if (!lo.set && lambda < VANISHING_LAMBDA * largest)
            break;
        double target[4];
        for (int i = 0; i < 4; i++)
            target[i] = lambda * F[i];
        Ziruri_Equilibrium eq = {};
        int start_flags = 1;
        if (lo.set && hi.set)
            eq.state = Ziruri_Interpolate_States(lo.state, hi.state, (lambda - lo.lambda) / (hi.lambda - lo.lambda));
        else if (lo.set)
            eq.state = Ziruri_Scale_State(lo.state, lambda / lo.lambda);
        else if (hi.set)
            eq.state = Ziruri_Scale_State(hi.state, lambda / hi.lambda);
        else
            start_flags = 0;
        int solved = start_flags != 0 ? Ziruri_Solve_Forces(section, target, tolerance, factor, &eq, start_flags)
                                      : Solve_From_Elastic_Start(section, target, tolerance, factor, &eq, kept);
        iterations += eq.iterations;
        double util[3];
        if (!solved || !Ziruri_Utilisation(section, &eq.state, util)) {
            lambda = lo.set ? 0.75 * lo.lambda + 0.25 * lambda : lambda / 4.0;
            continue;
        }
        double u = util[2];
        if (u > u_t && hi.set && !lo.set && hi.lambda > lambda) {
            // The utilisation at a load factor of 0 on the line through this
            // state and the one above it, the same as by the pair before.
            const double at_zero = u - lambda * (hi.u - u) / (hi.lambda - lambda);
            const bool same = std::fabs(at_zero - last_at_zero) <= ZERO_AGREEMENT * at_zero;
            above_at_zero = same && at_zero > u_t * (1.0 + ZERO_MARGIN) ? above_at_zero + 1 : 0;
            last_at_zero = at_zero;
            if (above_at_zero >= ABOVE_AT_ZERO)
                break;
        }
        Bracket &b = u <= u_t ? lo : hi;
        b = Bracket{true, lambda, u, eq.residual, eq.state};
        if (std::fabs(u_t - u) <= 3.0 * u_t)
            near = true;
        if (near) {
            Ziruri_Solve_Result trial = *result;
            trial.state = eq.state;
            if (Ziruri_Solve_Limit_State(section, F, tolerance, factor, sf.reference, sf.y_r, sf.z_r, &trial, 1,
                                         u_t) &&
                trial.load_factor >= 0.0) {
                iterations += trial.iterations;
                *result = trial;
                result->load_factor *= c;
                result->iterations = iterations;
                return 1;
            }
            iterations += trial.iterations;
        }
        double next = lambda;
        if (!hi.set) {
            // A start utilisation of 0 gives no estimate: double.
            next = lo.u > 0.0 ? lo.lambda * u_t / lo.u : 2.0 * lambda;
            if (!(next > lambda))
                next = 1.25 * lambda;
        } else if (!lo.set) {
            next = hi.lambda * u_t / hi.u;
            if (!(next < lambda))
                next = 0.75 * lambda;
        } else {
            if (hi.lambda - lo.lambda < 0.01 * lo.lambda || u_t - lo.u < 0.01 * u_t)
                break;
            double w = (u_t - lo.u) / (hi.u - lo.u);
            next = w * hi.lambda + (1.0 - w) * lo.lambda;
        }
        lambda = next;
    }
    result->iterations = iterations;
    if (!lo.set)
        return 0;
    result->state = lo.state;
    Ziruri_State_Resultants(section, &lo.state, factor, result->forces);
    result->load_factor = c * Ziruri_Dot(F, result->forces, 4) / Ziruri_Dot(F, F, 4);
    result->residual = lo.residual;
    result->utilisation = lo.u;
    result->status = 0;
    return 1;
}

int Ziruri_Load_Factor(Ziruri_Section *section, const double *forces, double factor,
                       const Ziruri_Tolerance *tolerance, Ziruri_Solve_Result *result, int flags)
{
    return Ziruri_Peak_Load_Factor(section, forces, factor, tolerance, result, flags);
}

int Ziruri_Solve_Limit_Direction_Scaled(Ziruri_Section *section, const double *forces, double factor,
                                        const Ziruri_Tolerance *tolerance, Ziruri_Limit_Solve_Result *result,
                                        int flags)
{
    if (section == nullptr || forces == nullptr || result == nullptr)
        return 0;
    result->status = 1;
    result->load_factor_estimate = -1.0;
    if (!(Ziruri_Dot(forces, forces, 4) > 0.0))
        return 0;
    Search_Forces sf = _Search_Forces(section, forces, factor);
    int found = Ziruri_Solve_Limit_Direction(section, sf.forces, tolerance, factor, sf.reference, sf.y_r, sf.z_r,
                                             result, flags);
    result->load_factor_estimate *= sf.c;
    return found;
}
