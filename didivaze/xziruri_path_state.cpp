// xziruri_path_state.cpp - the state of given forces on the rising part of
// the loading path of a section that softens (xziruri_path_state.h).
#include "didivaze/xziruri_path_state.h"

#include <cmath>

#include "didivaze/xziruri_extremes.h"
#include "didivaze/xziruri_load_factor.h"
#include "didivaze/xziruri_peak_load.h"

namespace {

// Forces up to 0.5 % beyond the resistance are reported at the strongest
// state, as the analysis of given forces does at the limit state.
constexpr double NEAR_PEAK = 0.995;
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
    if (!ok || !(peak.load_factor > 0.0))
        return 0;
    if (peak.load_factor < 1.0) {
        if (peak.load_factor < NEAR_PEAK)
            return 0;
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
            continue;
        lo = r;
        if (r.load_factor <= 1.0)
            bracket = true;
        else {
            hi = r;
            u_hi = u_lo;
        }
    }
    if (!bracket) {
        eq->iterations = iterations;
        return 0;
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
