// brand_nominal_curvature.cpp - N_Rd of a column with second-order effects
// by nominal curvature (EN 1992-1-1, 5.8.8) for method A in fire.
#include "stbnch/brand_nominal_curvature.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double N_BAL = 0.4;         // n_bal, EN 1992-1-1, 5.8.8.3 (3)
constexpr double C_CURVATURE = 10.0;  // c = pi^2 of a constant section, EN 1992-1-1, 5.8.8.2 (4)
constexpr double K_PHI = 1.0;         // K_phi: no creep in fire
constexpr int MAX_STEPS = 200;

} // namespace

double Nominal_Curvature_Depth(double h, double i_s2)
{
    return 0.5 * h + std::sqrt(std::max(i_s2, 0.0));
}

double Nominal_Curvature_E_2(const Nominal_Curvature_Column &c, double N)
{
    if (!(c.A_c > 0.0) || !(c.f_cd > 0.0) || !(c.d > 0.0) || !(c.E_s > 0.0))
        return 0.0;
    const double omega = c.A_s * c.f_yd / (c.A_c * c.f_cd);
    const double n_u = 1.0 + omega;
    const double n = std::max(N, 0.0) / (c.A_c * c.f_cd);
    const double K_r = std::clamp((n_u - n) / (n_u - N_BAL), 0.0, 1.0); // (5.36)
    const double r_0 = c.f_yd / c.E_s / (0.45 * c.d);                  // 1/r_0, (5.34)
    return K_r * K_PHI * r_0 * c.l_0 * c.l_0 / C_CURVATURE;            // (5.33)
}

bool Nominal_Curvature_Resistance(const Nominal_Curvature_Column &c, double e_1,
                                  const std::function<double(double)> &resistance, double precision,
                                  double *N_Rd)
{
    // The section's resistance at the column's deflection under N.
    auto at = [&](double N) { return std::max(resistance(e_1 + Nominal_Curvature_E_2(c, N)), 0.0); };
    double N = 0.0, previous = 0.0;
    *N_Rd = 0.0;
    for (int step = 0; step < MAX_STEPS; ++step) {
        const double next = at(N);
        // Two answers of the engine, each within its precision: N, which
        // the column carries (it reaches next >= N), or next.
        if (std::fabs(next - N) <= 2.0 * precision * next) {
            *N_Rd = std::min(N, next);
            return true;
        }
        if (next < N) {
            // A fall, which the curvature alone never gives (e_2 shrinks as
            // N grows): the engine's answers scatter near the column's N by
            // more than its precision (a cycle between two values). The
            // column does not carry N and carries the iterate before it;
            // between the two the largest N it is found to carry.
            double lo = previous, hi = N;
            for (int k = 0; k < MAX_STEPS && hi - lo > 2.0 * precision * hi; ++k) {
                const double mid = 0.5 * (lo + hi);
                (at(mid) >= mid ? lo : hi) = mid;
            }
            *N_Rd = lo;
            return true;
        }
        previous = N;
        N = next;
    }
    return false; // still rising after MAX_STEPS steps
}

Fire_Column_Level_Result Fire_Column_Level(double N_Ed, double e_1, double f, const Nominal_Curvature_Column &column,
                                           const std::function<double(double)> &level_at, double precision,
                                           double *level, Fire_Column_N_Rd *n_rd)
{
    const double level_1 = level_at(e_1);
    if (level_1 < 0.0)
        return FIRE_COLUMN_LEVEL_NO_RESISTANCE;
    *n_rd = {FIRE_N_RD_FIRST_ORDER, N_Ed, f * N_Ed / level_1, 0.0};
    *level = level_1;
    if (Fire_Forces_Of_Second_Order(f) || !(e_1 > 0.0))
        return FIRE_COLUMN_LEVEL_FOUND;
    // The section's resistance at e [kN]; none found (an eccentricity that
    // the section cannot reach in compression) counts as 0.
    auto resistance = [&](double e) {
        const double l = level_at(e);
        return l > 0.0 ? N_Ed / l : 0.0;
    };
    double n_rd_2 = 0.0;
    if (!Nominal_Curvature_Resistance(column, e_1, resistance, precision, &n_rd_2))
        return FIRE_COLUMN_LEVEL_NOT_SETTLED;
    n_rd->n_rd_2 = n_rd_2;
    const double level_2 = n_rd_2 > 0.001 * N_Ed ? f * N_Ed / n_rd_2 : 99.0;
    n_rd->basis = level_2 > level_1 ? FIRE_N_RD_CURVATURE : FIRE_N_RD_FACTOR;
    *level = std::max(level_1, level_2);
    return FIRE_COLUMN_LEVEL_FOUND;
}
