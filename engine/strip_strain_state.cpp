// strip_strain_state.cpp - strain state of a strip section for given N, M.
//
// The two unknowns are the mean strain m and the half difference d of the
// edge strains (eps_top = m - d, eps_bottom = m + d). The Powell hybrid
// method is tried first from a small start, then with rescaled starts, from
// the ultimate state in the direction of the forces and with coarser
// difference steps; the scanning search is the fallback.
#include "engine/strip_strain_state.h"

#include <algorithm>
#include <cmath>

#include "didivaze/ziruri_minpack.h"
#include "itools/numeric.h"
#include "itools/rounding.h"
#include "itools/tolerant_sort.h"
#include "engine/strip_limit_step.h"
#include "engine/strip_load_factor.h"
#include "engine/strip_reach.h"
#include "engine/strip_resultants.h"
#include "engine/strip_state_search.h"

namespace {

// Residual context of the current solve (one solve at a time).
struct Residual_Context {
    const Strip_Section *section;
    const double *bar_areas;
    const double *bar_depths;
    int bar_count;
    int use_law3;
    double n; // target axial force [kN]
    double m; // target moment [kNm]
    double tolerance; // squared residual at which the solve stops [kN2]
    double met[2];    // the point at which the residual test was met
};
Residual_Context CONTEXT;

} // namespace

void Strip_Residual(int *n, double *x, double *fvec, int *iflag)
{
    (void)n;
    double n_r = 0.0;
    double m_r = 0.0;
    Strip_Resultants(CONTEXT.section, CONTEXT.bar_areas, CONTEXT.bar_depths, CONTEXT.bar_count, x[0] - x[1],
                     x[0] + x[1], CONTEXT.use_law3, &n_r, &m_r);
    fvec[0] = n_r - CONTEXT.n;
    fvec[1] = m_r - CONTEXT.m;
    if (fvec[0] * fvec[0] + fvec[1] * fvec[1] <= CONTEXT.tolerance) {
        // The solver stops without taking this point over (its x stays at
        // the last accepted iterate): keep it for the caller.
        CONTEXT.met[0] = x[0];
        CONTEXT.met[1] = x[1];
        *iflag = -1;
    }
}

int Strip_Concrete_Limits_Hold(const Strip_Section *section, double eps_top, double eps_bottom, double slack,
                               int round_8)
{
    double h = section->height;
    double eps_c2 = section->concrete.eps_c2;
    double eps_cu = section->concrete.eps_cu;
    bool bottom = eps_bottom <= eps_top; // the compressed edge
    double eps_c = bottom ? eps_bottom : eps_top;
    double eps_o = bottom ? eps_top : eps_bottom;
    double y_c = bottom ? h : 0.0;
    double y_o = bottom ? 0.0 : h;
    double y_d = bottom ? (eps_c2 / eps_cu) * h : (1.0 - eps_c2 / eps_cu) * h;
    double limit = eps_o <= eps_c2 ? slack * Strip_Line_Strain(y_o, eps_o, y_d, eps_c2, y_c) : slack * eps_cu;
    if (round_8)
        return Round_To_Decimals(eps_c - limit, 8) >= 0.0;
    return eps_c >= limit;
}

// Strain at the tension-side bar: the top bar (or the shallowest explicit
// bar) when the bottom is compressed, else the bottom one (or the deepest).
static double _Tension_Bar_Strain(const Strip_Section *section, const double *bar_depths, int bar_count,
                                  double eps_top, double eps_bottom)
{
    bool bottom = eps_bottom <= eps_top;
    double y;
    if (bar_count > 0)
        y = bar_depths[Find_Extreme_Index(bar_count, bar_depths, bottom ? 0 : 1)];
    else
        y = bottom ? section->top_bar_depth : section->bottom_bar_depth;
    return Strip_Strain_At(section->height, eps_top, eps_bottom, y);
}

int Strip_Solve_Strain_State(const Strip_Section *section, const double *bar_areas, const double *bar_depths,
                             int bar_count, double n, double m, int use_law3, double *eps_top_out,
                             double *eps_bottom_out)
{
    double eps_cu = section->concrete.eps_cu;
    double m0;
    double d0;
    if (n > 0.0 && m == 0.0) {
        double eps_u = use_law3 ? std::fabs(section->steel_bars.eps_u)
                                : std::max(std::fabs(section->steel_top.eps_u), std::fabs(section->steel_bottom.eps_u));
        m0 = 0.01 * eps_u;
        d0 = 0.0;
    } else {
        m0 = 0.01 * eps_cu;
        d0 = m > 0.0 ? -0.02 * eps_cu : (m < 0.0 ? 0.02 * eps_cu : 0.0); // compressed side shortens more
    }

    double factor = 1.0; // of the difference step
    int retries = 0;
    bool solved = false;
    double eps_top = 0.0;
    double eps_bottom = 0.0;
    // Forces beyond the reach of every strain state (a section whose steel
    // does not harden, loaded past its plastic resistance): the solver
    // cannot meet its residual test, which lies within the search's
    // tolerance; the search says so at once.
    const bool beyond = Strip_Forces_Beyond_Reach(section, bar_areas, bar_depths, bar_count, use_law3 ? 1 : 0, n,
                                                  m, STRIP_FORCE_TOLERANCE) != 0;
    for (; !beyond;) {
        CONTEXT = {section, bar_areas, bar_depths, bar_count, use_law3, n, m, 6.25e-6, {m0, d0}};
        int size = 2;
        double x[2] = {m0, d0};
        double fvec[2];
        double tol = 2.5e-6;
        int maxfev = 1000;
        double epsfcn = factor * 0.0001;
        int info = 0;
        double wa[19];
        int lwa = 19;
        int iter = 0;
        Ziruri_Hybrd1(Strip_Residual, &size, x, fvec, &tol, &maxfev, &epsfcn, &info, wa, &lwa, &iter);
        if (info == -1) {
            eps_top = CONTEXT.met[0] - CONTEXT.met[1];
            eps_bottom = CONTEXT.met[0] + CONTEXT.met[1];
            solved = true;
            break;
        }
        if (info != 4 || retries == 5)
            break;
        ++retries;
        if (retries == 1) {
            // Scale the start by the ratio of the target to the start forces.
            double n0 = 0.0;
            double mm0 = 0.0;
            Strip_Resultants(section, bar_areas, bar_depths, bar_count, m0 - d0, m0 + d0, use_law3, &n0, &mm0);
            if (n0 != 0.0)
                m0 = m0 * n / n0;
            else if (m0 != 0.0)
                m0 = n < 0.0 ? -STRIP_UNBOUNDED : STRIP_UNBOUNDED;
            if (mm0 != 0.0)
                d0 = d0 * m / mm0;
            else if (d0 != 0.0)
                d0 = m < 0.0 ? -STRIP_UNBOUNDED : STRIP_UNBOUNDED;
        } else if (retries == 2) {
            // Start from the ultimate state scaled back by the load factor.
            double load = 0.0;
            double et = 0.0;
            double eb = 0.0;
            Strip_Equilibrium_Iteration(section, bar_areas, bar_depths, bar_count, n, m, use_law3, &load, &et, &eb);
            if (!(load > 0.0))
                break;
            m0 = (et + eb) / 2.0 / load;
            d0 = (eb - et) / load;
        } else {
            factor *= 10.0; // 10, 100, 1000
        }
    }

    int result = 0;
    if (!solved) {
        int search = Strip_Strain_State_Search(section, bar_areas, bar_depths, bar_count, n, m, use_law3 ? 1 : 0,
                                               &eps_top, &eps_bottom);
        result = search > 0 ? 1 : 0;
    }
    if (result == 0) {
        bool holds = Strip_Concrete_Limits_Hold(section, eps_top, eps_bottom, 1.001, 0) != 0;
        double bar = _Tension_Bar_Strain(section, bar_depths, bar_count, eps_top, eps_bottom);
        if (bar > 1.001 * std::fabs(section->steel_top.eps_u))
            holds = false;
        if (!holds)
            result = 2;
    }
    *eps_top_out = eps_top;
    *eps_bottom_out = eps_bottom;
    return result;
}
