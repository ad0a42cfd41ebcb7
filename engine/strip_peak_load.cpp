// strip_peak_load.cpp - the largest load factor of the admissible states of
// a strip section whose concrete falls after its peak (strip_peak_load.h).
#include "engine/strip_peak_load.h"

#include <algorithm>
#include <cmath>

#include "engine/strip_resultants.h"
#include "engine/strip_strain_state.h"

namespace {

// Edge strains of the compressed edge and curvature samples.
constexpr int EDGE_SAMPLES = 48;
constexpr int CURVATURE_SAMPLES = 64;
constexpr int BISECTIONS = 60;
constexpr int REFINE_STEPS = 40;
constexpr double GOLDEN = 0.6180339887498949;
// |angle| [rad] within which a sign change of the direction angle is a
// root (not the jump at the opposite direction), and at which a sample
// lies on the forces' direction itself.
constexpr double ROOT_WINDOW = 1.5;
constexpr double ON_DIRECTION = 1e-12;

struct Peak_Search {
    const Strip_Section *s;
    const double *areas;
    const double *depths;
    int count;
    int use_law3;
    double n, m;
};

// A state of the search: its edge strains and load factor; ok when it is
// admissible and lies in the direction of the forces.
struct State {
    bool ok = false;
    double load = 0.0;
    double top = 0.0, bottom = 0.0;
};

// Edge strains of the state with the compressed edge at c and curvature k
// (per m, towards the other edge).
void Edges(const Peak_Search &p, bool top, double c, double k, double *et, double *eb)
{
    const double other = c + k * p.s->height;
    *et = top ? c : other;
    *eb = top ? other : c;
}

// Angle from the forces' direction to the resultant [rad] and the load
// factor of the state.
double Angle(const Peak_Search &p, double et, double eb, double *load)
{
    double n_r = 0.0, m_r = 0.0;
    Strip_Resultants(p.s, p.areas, p.depths, p.count, et, eb, p.use_law3, &n_r, &m_r);
    *load = (n_r * p.n + m_r * p.m) / (p.n * p.n + p.m * p.m);
    if (n_r == 0.0 && m_r == 0.0)
        return STRIP_UNBOUNDED;
    return std::atan2(p.n * m_r - p.m * n_r, p.n * n_r + p.m * m_r);
}

// The steel law of explicit bar j, as Strip_Resultants takes it.
const Strip_Steel_Law &Bar_Law(const Peak_Search &p, int j)
{
    if (p.use_law3 || p.count != 2)
        return p.s->steel_bars;
    const int deeper = p.depths[1] > p.depths[0] ? 1 : 0;
    return j == deeper ? p.s->steel_bottom : p.s->steel_top;
}

bool Bar_Holds(const Strip_Steel_Law &law, double strain)
{
    return strain >= 0.0 ? strain <= std::fabs(law.eps_u) * (1.0 + 1e-9)
                         : -strain <= std::fabs(law.eps_uc) * (1.0 + 1e-9);
}

// The state keeps the concrete's limits and every bar with area its own.
bool Admissible(const Peak_Search &p, double et, double eb)
{
    if (!Strip_Concrete_Limits_Hold(p.s, et, eb, 1.0 + 1e-9, 0))
        return false;
    const double h = p.s->height;
    for (int j = 0; j < p.count; ++j)
        if (p.areas[j] != 0.0 && !Bar_Holds(Bar_Law(p, j), Strip_Strain_At(h, et, eb, p.depths[j])))
            return false;
    for (int i = 0; i < p.s->layer_count && i < STRIP_MAX_LAYERS; ++i)
        if (p.s->layer_area[i] != 0.0 &&
            !Bar_Holds(p.s->steel_layers, Strip_Strain_At(h, et, eb, p.s->layer_depth[i])))
            return false;
    return true;
}

// Largest curvature to look at for the compressed edge at c: the farthest
// bar with area from that edge at the larger of its limit strains (the
// concrete alone: its zero line at a tenth of the depth).
double Curvature_Limit(const Peak_Search &p, bool top, double c)
{
    const double h = p.s->height;
    double reach = 0.0, eps_u = 0.0;
    auto take = [&](double depth, const Strip_Steel_Law &law) {
        reach = std::max(reach, top ? depth : h - depth);
        eps_u = std::max(eps_u, std::fabs(law.eps_u));
    };
    for (int j = 0; j < p.count; ++j)
        if (p.areas[j] != 0.0)
            take(p.depths[j], Bar_Law(p, j));
    for (int i = 0; i < p.s->layer_count && i < STRIP_MAX_LAYERS; ++i)
        if (p.s->layer_area[i] != 0.0)
            take(p.s->layer_depth[i], p.s->steel_layers);
    if (!(reach > 0.0) || !(eps_u > 0.0))
        return 10.0 * std::fabs(c) / h;
    return (eps_u - c) / reach;
}

// The largest limit strain of the bars with area (0 without bars).
double Largest_Bar_Limit(const Peak_Search &p)
{
    double eps_u = 0.0;
    for (int j = 0; j < p.count; ++j)
        if (p.areas[j] != 0.0)
            eps_u = std::max(eps_u, std::fabs(Bar_Law(p, j).eps_u));
    for (int i = 0; i < p.s->layer_count && i < STRIP_MAX_LAYERS; ++i)
        if (p.s->layer_area[i] != 0.0)
            eps_u = std::max(eps_u, std::fabs(p.s->steel_layers.eps_u));
    return eps_u;
}

// The admissible state of the largest load factor whose less strained edge
// (top or bottom) has the strain c (a compressed edge below 0, the whole
// depth stretched from 0 on): the curvatures towards the other edge at
// which the resultant turns onto the forces' direction.
State At_Edge(const Peak_Search &p, bool top, double c)
{
    State best;
    const double k_max = Curvature_Limit(p, top, c);
    auto sample = [&](double k, double *load) {
        double et = 0.0, eb = 0.0;
        Edges(p, top, c, k, &et, &eb);
        return Angle(p, et, eb, load);
    };
    auto take = [&](double k) {
        double et = 0.0, eb = 0.0, load = 0.0;
        Edges(p, top, c, k, &et, &eb);
        const double a = Angle(p, et, eb, &load);
        if (std::fabs(a) < 1e-6 && load > 0.0 && Admissible(p, et, eb) && (!best.ok || load > best.load))
            best = {true, load, et, eb};
    };
    double k_a = 0.0, load_a = 0.0;
    double a_a = sample(0.0, &load_a);
    if (std::fabs(a_a) <= ON_DIRECTION)
        take(0.0);
    for (int i = 1; i <= CURVATURE_SAMPLES; ++i) {
        // Denser at small curvatures, where the direction turns fastest.
        const double t = static_cast<double>(i) / CURVATURE_SAMPLES;
        const double k_b = k_max * t * t;
        double load_b = 0.0;
        const double a_b = sample(k_b, &load_b);
        if (std::fabs(a_b) <= ON_DIRECTION) {
            take(k_b);
        } else if (a_a * a_b < 0.0 && std::fabs(a_a) < ROOT_WINDOW && std::fabs(a_b) < ROOT_WINDOW) {
            double lo = k_a, hi = k_b, a_lo = a_a;
            for (int j = 0; j < BISECTIONS; ++j) {
                const double mid = 0.5 * (lo + hi);
                double load = 0.0;
                const double a_mid = sample(mid, &load);
                if (a_mid * a_lo > 0.0) {
                    lo = mid;
                    a_lo = a_mid;
                } else {
                    hi = mid;
                }
            }
            take(0.5 * (lo + hi));
        }
        k_a = k_b;
        a_a = a_b;
    }
    return best;
}

bool Better(const State &a, const State &b)
{
    return a.ok && (!b.ok || a.load > b.load);
}

} // namespace

int Strip_Peak_Load_Factor(const Strip_Section *section, const double *bar_areas, const double *bar_depths,
                           int bar_count, double n, double m, int use_law3, double *load_factor_out,
                           double *eps_top_out, double *eps_bottom_out)
{
    *load_factor_out = 0.0;
    *eps_top_out = 0.0;
    *eps_bottom_out = 0.0;
    if (std::fabs(n) < 1e-5 && std::fabs(m) < 1e-5) {
        *load_factor_out = STRIP_UNBOUNDED;
        return 0;
    }
    const Peak_Search p{section, bar_areas, bar_depths, bar_count, use_law3, n, m};
    const double eps_cu = std::fabs(section->concrete.eps_cu);
    if (!(eps_cu > 0.0) || !(section->height > 0.0))
        return 1;
    // The strain of the less strained edge on a grid: from the concrete's
    // limit up to 0 (a compressed edge), then on up to the bars' limit (the
    // whole depth stretched, the concrete without stress: a tie); each
    // side's, then the best side's refined.
    const double eps_s = Largest_Bar_Limit(p);
    constexpr int GRID = 2 * EDGE_SAMPLES + 1;
    double grid[GRID];
    for (int i = 0; i < GRID; ++i)
        grid[i] = i <= EDGE_SAMPLES ? -eps_cu * (EDGE_SAMPLES - i) / EDGE_SAMPLES
                                    : eps_s * (i - EDGE_SAMPLES) / EDGE_SAMPLES;
    State best;
    bool best_top = true;
    int best_i = -1;
    for (const bool top : {true, false})
        for (int i = 0; i < GRID; ++i) {
            const State s = At_Edge(p, top, grid[i]);
            if (Better(s, best)) {
                best = s;
                best_top = top;
                best_i = i;
            }
        }
    if (!best.ok)
        return 1;
    // Golden section on the load factor over the edge strain, between the
    // neighbours of the best sample.
    double a = grid[std::max(best_i - 1, 0)], b = grid[std::min(best_i + 1, GRID - 1)];
    double x1 = b - GOLDEN * (b - a), x2 = a + GOLDEN * (b - a);
    State s1 = At_Edge(p, best_top, x1), s2 = At_Edge(p, best_top, x2);
    for (int step = 0; step < REFINE_STEPS; ++step) {
        if (Better(s1, best))
            best = s1;
        if (Better(s2, best))
            best = s2;
        if (s1.ok && !Better(s2, s1)) {
            b = x2;
            x2 = x1;
            s2 = s1;
            x1 = b - GOLDEN * (b - a);
            s1 = At_Edge(p, best_top, x1);
        } else {
            a = x1;
            x1 = x2;
            s1 = s2;
            x2 = a + GOLDEN * (b - a);
            s2 = At_Edge(p, best_top, x2);
        }
    }
    if (Better(s1, best))
        best = s1;
    if (Better(s2, best))
        best = s2;
    *load_factor_out = best.load;
    *eps_top_out = best.top;
    *eps_bottom_out = best.bottom;
    return 0;
}
