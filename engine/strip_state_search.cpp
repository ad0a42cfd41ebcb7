// strip_state_search.cpp - scanning search for the strain state of a strip
// section (fallback of the Powell hybrid solve).
#include "engine/strip_state_search.h"

#include <algorithm>
#include <cmath>

#include "itools/numeric.h"
#include "itools/rounding.h"
#include "itools/tolerant_sort.h"
#include "engine/strip_limit_step.h"
#include "engine/strip_load_factor.h"
#include "engine/strip_reach.h"
#include "engine/strip_resultants.h"
#include "engine/strip_strain_state.h"

namespace {

constexpr long EVALUATION_LIMIT = 100000;

// The load factor of the ultimate state in the direction of the forces
// within which that state is taken as carrying them (result -1).
constexpr double LOAD_FACTOR_LOW = 0.995;
constexpr double LOAD_FACTOR_HIGH = 1.005;

struct Search {
    const Strip_Section *section;
    const double *bar_areas;
    const double *bar_depths;
    int bar_count;
    int use_law3;
    int last_change;
    double n;
    double m;
    long evaluations;
    double mean;  // mean strain
    double half;  // half difference of the edge strains
    double dn;    // N_R - N at (mean, half)
    double dm;    // M_R - M
};

void _Evaluate(Search *s, double mean, double half, double *dn, double *dm)
{
    double n_r = 0.0;
    double m_r = 0.0;
    Strip_Resultants(s->section, s->bar_areas, s->bar_depths, s->bar_count, mean - half, mean + half, s->use_law3,
                     &n_r, &m_r);
    ++s->evaluations;
    *dn = n_r - s->n;
    *dm = m_r - s->m;
}

bool _Sign_Changes(double a, double b)
{
    return (a <= 0.0 && b >= 0.0) || (a >= 0.0 && b <= 0.0);
}

// Scans one variable (0 the mean strain against dN, 1 the half difference
// against dM) over [lo, hi] until its residual is below max(0.005 * other,
// tolerance). Returns 0, 1 evaluation limit, 2 no change of sign.
int _Scan(Search *s, int variable, double lo, double hi)
{
    for (;;) {
        double own = variable == 0 ? s->dn : s->dm;
        double other = variable == 0 ? s->dm : s->dn;
        if (std::fabs(own) < std::max(0.005 * std::fabs(other), STRIP_FORCE_TOLERANCE))
            return 0;
        if (s->evaluations > EVALUATION_LIMIT)
            return 1;
        bool found = false;
        for (int parts = 10; parts <= 100000 && !found; parts *= 10) {
            double prev_x = lo;
            double prev_dn = 0.0;
            double prev_dm = 0.0;
            double prev_r = 0.0;
            double best_lo = 0.0;
            double best_hi = 0.0;
            double lo_dn = 0.0, lo_dm = 0.0, hi_dn = 0.0, hi_dm = 0.0;
            for (int i = 0; i <= parts; ++i) {
                double x = lo + (hi - lo) * i / parts;
                double dn = 0.0;
                double dm = 0.0;
                if (variable == 0)
                    _Evaluate(s, x, s->half, &dn, &dm);
                else
                    _Evaluate(s, s->mean, x, &dn, &dm);
                double r = variable == 0 ? dn : dm;
                if (i > 0 && _Sign_Changes(prev_r, r)) {
                    best_lo = prev_x;
                    best_hi = x;
                    lo_dn = prev_dn;
                    lo_dm = prev_dm;
                    hi_dn = dn;
                    hi_dm = dm;
                    found = true;
                    if (!s->last_change)
                        break;
                }
                prev_x = x;
                prev_dn = dn;
                prev_dm = dm;
                prev_r = r;
                if (s->evaluations > EVALUATION_LIMIT)
                    return 1;
            }
            if (found) {
                lo = best_lo;
                hi = best_hi;
                // Keep the end with the smaller own residual.
                double r_lo = variable == 0 ? lo_dn : lo_dm;
                double r_hi = variable == 0 ? hi_dn : hi_dm;
                bool take_lo = std::fabs(r_lo) <= std::fabs(r_hi);
                double x = take_lo ? lo : hi;
                if (variable == 0)
                    s->mean = x;
                else
                    s->half = x;
                s->dn = take_lo ? lo_dn : hi_dn;
                s->dm = take_lo ? lo_dm : hi_dm;
            }
        }
        if (!found)
            return 2;
        if (!(hi - lo > 1e-15 * (std::fabs(lo) + std::fabs(hi)) + 1e-300))
            return 0; // the bracket cannot shrink further
    }
}

// Polishing: both edges move together against dN, the line turns about the
// reference axis against dM; a move shrinks after a change of sign.
int _Polish(Search *s)
{
    const Strip_Section *section = s->section;
    double a = section->axis_depth / section->height;
    double factor_n = 1.0;
    double factor_m = 1.0;
    double eps_top = s->mean - s->half;
    double eps_bottom = s->mean + s->half;
    while (std::fabs(s->dn) > STRIP_FORCE_TOLERANCE || std::fabs(s->dm) > STRIP_FORCE_TOLERANCE) {
        if (s->evaluations > EVALUATION_LIMIT)
            return 1;
        if (std::fabs(s->dn) > STRIP_FORCE_TOLERANCE) {
            double move = std::min(4e-5 * std::fabs(s->dn), 0.0015) * factor_n;
            double sign = s->dn > 0.0 ? -1.0 : 1.0;
            eps_top += sign * move;
            eps_bottom += sign * move;
            double old_dn = s->dn;
            _Evaluate(s, (eps_top + eps_bottom) / 2.0, (eps_bottom - eps_top) / 2.0, &s->dn, &s->dm);
            if ((old_dn > 0.0) != (s->dn > 0.0))
                factor_n *= std::fabs(s->dn) / (std::fabs(old_dn) + std::fabs(s->dn));
        }
        if (std::fabs(s->dm) > STRIP_FORCE_TOLERANCE) {
            double move = std::min(4e-5 * std::fabs(s->dm), 0.0015) * factor_m;
            // A positive excess moment shortens the top too much: turn back.
            double sign = s->dm > 0.0 ? 1.0 : -1.0;
            eps_top += sign * a * move;
            eps_bottom -= sign * (1.0 - a) * move;
            double old_dm = s->dm;
            _Evaluate(s, (eps_top + eps_bottom) / 2.0, (eps_bottom - eps_top) / 2.0, &s->dn, &s->dm);
            if ((old_dm > 0.0) != (s->dm > 0.0))
                factor_m *= std::fabs(s->dm) / (std::fabs(old_dm) + std::fabs(s->dm));
        }
    }
    s->mean = (eps_top + eps_bottom) / 2.0;
    s->half = (eps_bottom - eps_top) / 2.0;
    return 0;
}

// Ultimate limits after rounding to 8 decimals: the design bars within their
// limit strains and the concrete limits.
bool _Within_Limits(const Search *s, double eps_top, double eps_bottom)
{
    const Strip_Section *section = s->section;
    double top_limit = s->use_law3 ? section->steel_bars.eps_u : section->steel_top.eps_u;
    double bottom_limit = s->use_law3 ? section->steel_bars.eps_u : section->steel_bottom.eps_u;
    double e_top_bar = Strip_Strain_At(section->height, eps_top, eps_bottom, section->top_bar_depth);
    double e_bottom_bar = Strip_Strain_At(section->height, eps_top, eps_bottom, section->bottom_bar_depth);
    if (Round_To_Decimals(e_top_bar - std::fabs(top_limit), 8) > 0.0)
        return false;
    if (Round_To_Decimals(e_bottom_bar - std::fabs(bottom_limit), 8) > 0.0)
        return false;
    return Strip_Concrete_Limits_Hold(section, eps_top, eps_bottom, 1.001, 1) != 0;
}

} // namespace

int Strip_Strain_State_Search(const Strip_Section *section, const double *bar_areas, const double *bar_depths,
                              int bar_count, double n, double m, int options, double *eps_top_out,
                              double *eps_bottom_out)
{
    Search s = {section, bar_areas, bar_depths, bar_count, (options & 0xFFFF) != 0,
                (options & STRIP_SEARCH_LAST_CHANGE) != 0, n, m, 0, 0.0, 0.0, 0.0, 0.0};
    double eps_cu = section->concrete.eps_cu;
    double eps_s = s.use_law3 ? std::fabs(section->steel_bars.eps_u)
                              : std::max(std::fabs(section->steel_top.eps_u), std::fabs(section->steel_bottom.eps_u));
    // Line from eps_cu at the bottom edge through eps_s at the design bar
    // farther from that edge, read at the top edge.
    double far_bar = std::min(section->top_bar_depth, section->bottom_bar_depth);
    double top_strain = Strip_Line_Strain(section->height, eps_cu, far_bar, eps_s, 0.0);
    double mean_lo = 10.0 * eps_cu;
    double mean_hi = 10.0 * top_strain;
    double half_range = (mean_hi - mean_lo) / 2.0;

    double total_area = 0.0;
    for (int j = 0; j < bar_count; ++j)
        total_area += bar_areas[j];
    bool no_bars = Round_To_Decimals(total_area, 7) == 0.0;

    _Evaluate(&s, s.mean, s.half, &s.dn, &s.dm);
    // Forces beyond the reach of every strain state: no scan finds the
    // residuals' change of sign, no polishing their zero (it would wander
    // off until the evaluation limit).
    int result = Strip_Forces_Beyond_Reach(section, bar_areas, bar_depths, bar_count, s.use_law3, n, m,
                                           STRIP_FORCE_TOLERANCE)
                     ? 2
                     : 0;
    // Forces that the ultimate state in their direction carries only in
    // part (a load factor below that of result -1): no strain state within
    // the limits carries them, and the scans could only run out of
    // evaluations (a concrete far weaker than its loads, of a strength of a
    // few N/mm2, made every service check of a design run for minutes).
    // The outputs then hold that ultimate state.
    double load = 0.0, ultimate_top = 0.0, ultimate_bottom = 0.0;
    if (result == 0 &&
        Strip_Equilibrium_Iteration(section, bar_areas, bar_depths, bar_count, n, m, s.use_law3, &load,
                                    &ultimate_top, &ultimate_bottom) == 0 &&
        load <= LOAD_FACTOR_LOW) {
        *eps_top_out = Round_To_Decimals(ultimate_top, 10);
        *eps_bottom_out = Round_To_Decimals(ultimate_bottom, 10);
        return 2;
    }
    for (int round = 0; round < 2 && result == 0; ++round) {
        if (!(round == 0 && no_bars))
            result = _Scan(&s, 0, mean_lo, mean_hi);
        if (result == 0)
            result = _Scan(&s, 1, -half_range, half_range);
        if (std::fabs(s.dn) < STRIP_FORCE_TOLERANCE && std::fabs(s.dm) < STRIP_FORCE_TOLERANCE)
            break;
        if (s.evaluations > 50000)
            break;
    }
    if (result == 0)
        result = _Polish(&s);

    double eps_top = s.mean - s.half;
    double eps_bottom = s.mean + s.half;
    if (result == 0 && !_Within_Limits(&s, eps_top, eps_bottom))
        result = 3;
    if (result != 0) {
        int found = Strip_Equilibrium_Iteration(section, bar_areas, bar_depths, bar_count, n, m, s.use_law3, &load,
                                                &eps_top, &eps_bottom);
        if (found == 0 && load > LOAD_FACTOR_LOW && load < LOAD_FACTOR_HIGH)
            result = -1;
    }
    *eps_top_out = Round_To_Decimals(eps_top, 10);
    *eps_bottom_out = Round_To_Decimals(eps_bottom, 10);
    return result;
}
