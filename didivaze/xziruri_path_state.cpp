// xziruri_path_state.cpp - the state of given forces on the rising part of
// the loading path of a section that softens (xziruri_path_state.h).
#include "didivaze/xziruri_path_state.h"

#include <algorithm>
#include <cmath>

#include "didivaze/xziruri_extremes.h"
#include "didivaze/xziruri_load_factor.h"
#include "didivaze/xziruri_peak_load.h"

namespace {

// A largest load factor this close below 1 is 1 within the precision of the
// search that found it (its solves end within a few 1e-6 of the factor):
// the strongest state carries the forces. One further below fails.
constexpr double PEAK_PRECISION = 1e-5;
// Halvings of the utilisation below the peak in search of a state that
// carries less than the forces, and bisection steps (in ln u) between it
// and the peak; the bisection stops once the load factor is within
// LAMBDA_CLOSE of 1, and a final solve at the forces themselves ends it.
constexpr int HALVINGS = 40;
constexpr int BISECTIONS = 60;
constexpr double LAMBDA_CLOSE = 1e-4;
// A state counts as below the peak up to this part of its utilisation
// (the peak is flat: the solves place it to about this).
constexpr double PEAK_MARGIN = 1e-3;
// Steps of the load factor along the path: the least one before the path
// counts as not followed, and the growth of a step after one that
// converged.
constexpr double LEAST_STEP = 1.0 / 4096.0;
constexpr double STEP_GROWTH = 2.0;

bool Utilisation_Of(Ziruri_Section *section, const Ziruri_Strain_State &state, double *u)
{
    double util[3];
    if (!Ziruri_Utilisation(section, &state, util))
        return false;
    *u = util[2];
    return true;
}

// The state of the loading path at utilisation u, started from `from`.
bool Path_At(Ziruri_Section *section, const double *forces, double factor, const Ziruri_Tolerance *tolerance,
             double u, const Ziruri_Solve_Result &from, Ziruri_Solve_Result *r, int32_t *iterations)
{
    *r = from;
    int ok = Ziruri_Load_Factor_Search(section, forces, factor, tolerance, r, 1, u);
    *iterations += r->iterations;
    return ok != 0 && r->load_factor > 0.0;
}

// From the path's state `from` at load factor lambda (above 1) down the
// path to the forces themselves: lambda F solved from the state before,
// the step halved where a solve fails or leaves the part of the path below
// `from` (the load factor falls with the utilisation there). 1 with the
// state of the forces in eq.
int Follow_Down(Ziruri_Section *section, const double *forces, double factor, const Ziruri_Tolerance *tolerance,
                const Ziruri_Solve_Result &from, Ziruri_Equilibrium *eq, int32_t *iterations)
{
    double lambda = from.load_factor;
    const double u_from = from.utilisation;
    Ziruri_Strain_State at = from.state;
    double step = lambda - 1.0;
    while (lambda > 1.0) {
        const double next = std::max(lambda - step, 1.0);
        double target[4];
        for (int i = 0; i < 4; i++)
            target[i] = next * forces[i];
        Ziruri_Equilibrium trial = *eq;
        trial.state = at;
        const int ok = Ziruri_Solve_Forces(section, target, tolerance, factor, &trial, 1);
        *iterations += trial.iterations;
        double u = 0.0;
        if (ok && Utilisation_Of(section, trial.state, &u) && u <= u_from * (1.0 + PEAK_MARGIN)) {
            *eq = trial;
            at = trial.state;
            lambda = next;
            step *= STEP_GROWTH;
            continue;
        }
        step /= 2.0;
        if (step < LEAST_STEP * lambda)
            return 0;
    }
    return 1;
}

} // namespace

int Ziruri_Path_Equilibrium(Ziruri_Section *section, const double *forces, double factor,
                            const Ziruri_Tolerance *tolerance, const Ziruri_Strain_State *found,
                            Ziruri_Equilibrium *eq)
{
    if (section == nullptr || forces == nullptr || eq == nullptr)
        return 0;
    int32_t iterations = eq->iterations;
    Ziruri_Solve_Result peak = {};
    int ok = Ziruri_Peak_Load_Factor(section, forces, factor, tolerance, &peak, 0);
    iterations += peak.iterations;
    eq->iterations = iterations;
    // Forces beyond the strongest state have no state that carries them.
    if (!ok || !(peak.load_factor >= 1.0 - PEAK_PRECISION))
        return 0;
    if (peak.load_factor < 1.0) {
        eq->state = peak.state;
        eq->residual = peak.residual;
        eq->status = peak.status;
        return 1;
    }
    const double u_peak = peak.utilisation;
    double u = 0.0;
    if (found != nullptr && Utilisation_Of(section, *found, &u) && u <= u_peak * (1.0 + PEAK_MARGIN))
        return 1; // the solve's own state lies below the peak: eq holds it
    // A state of the path that carries less than the forces, then bisection
    // on the load factor between it and the peak (the load factor rises
    // with the utilisation up to the peak).
    Ziruri_Solve_Result hi = peak, lo = peak;
    double u_hi = u_peak, u_lo = u_peak;
    bool bracket = false;
    for (int k = 0; k < HALVINGS && !bracket; ++k) {
        u_lo *= 0.5;
        Ziruri_Solve_Result r;
        if (!Path_At(section, forces, factor, tolerance, u_lo, lo, &r, &iterations))
            break; // no state of the path this low (a section with internal stresses: its unloaded state)
        lo = r;
        if (r.load_factor <= 1.0)
            bracket = true;
        else {
            hi = r;
            u_hi = u_lo;
        }
    }
    if (!bracket) {
        // The path's states that the utilisation reaches all carry more than
        // the forces: down the path from the lowest of them below the peak
        // by the load factor.
        if (hi.utilisation >= u_peak)
            ok = 0;
        else
            ok = Follow_Down(section, forces, factor, tolerance, hi, eq, &iterations);
        eq->iterations = iterations;
        return ok && Utilisation_Of(section, eq->state, &u) && u <= u_peak * (1.0 + PEAK_MARGIN) ? 1 : 0;
    }
    Ziruri_Solve_Result best = std::fabs(lo.load_factor - 1.0) < std::fabs(hi.load_factor - 1.0) ? lo : hi;
    for (int k = 0; k < BISECTIONS && std::fabs(best.load_factor - 1.0) > LAMBDA_CLOSE; ++k) {
        const double u_mid = std::sqrt(u_lo * u_hi);
        Ziruri_Solve_Result r;
        if (!Path_At(section, forces, factor, tolerance, u_mid, lo, &r, &iterations))
            break;
        if (r.load_factor <= 1.0) {
            lo = r;
            u_lo = u_mid;
        } else {
            hi = r;
            u_hi = u_mid;
        }
        best = r;
    }
    // The state at the forces themselves, solved from the nearest state of
    // the path.
    eq->state = best.state;
    ok = Ziruri_Solve_Forces(section, forces, tolerance, factor, eq, 1);
    iterations += eq->iterations;
    eq->iterations = iterations;
    return ok && Utilisation_Of(section, eq->state, &u) && u <= u_peak * (1.0 + PEAK_MARGIN) ? 1 : 0;
}
