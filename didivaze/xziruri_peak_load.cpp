// xziruri_peak_load.cpp - the ultimate load factor of a section whose
// concrete falls after its peak: the largest factor over the admissible
// states of the loading path (xziruri_peak_load.h).
#include "didivaze/xziruri_peak_load.h"

#include <cmath>

#include "didivaze/xziruri_list.h"
#include "didivaze/xziruri_law.h"
#include "didivaze/xziruri_load_factor.h"
#include "didivaze/xziruri_prepare.h"

namespace {

// Utilisations at which the loading path is first sampled, from the limit
// state down. The strongest state of a heated section lies between the
// steel's yield (eps_sy,theta 20 per mille of eps_st,theta 150, 0.13) and
// the concrete's peak (eps_c1,theta of eps_cu1,theta, 0.1 to 0.2) and the
// limit; the grid reaches below both.
constexpr double GRID[] = {1.0, 0.75, 0.56, 0.42, 0.32, 0.24, 0.18, 0.135, 0.1, 0.075, 0.056, 0.042};
constexpr int GRID_COUNT = sizeof GRID / sizeof GRID[0];
// Below its peak the loading path's load factor falls with its
// utilisation: once this many states in a row below the best each carry
// less than the one above them, the grid ends. Further down the path
// carries less still; a search there finds at most a state off the path
// (a section with internal stresses is strained unloaded: its path has no
// state of a utilisation below that of its unloaded state). A failed
// search or a rise starts the count again.
constexpr int FALLING_SAMPLES = 2;
// A path still rising below the grid is followed down by this factor to
// this utilisation.
constexpr double STEP_DOWN = 0.75;
constexpr double LOWEST = 0.004;
// Golden-section steps between the neighbours of the best sample (in ln u):
// 0.618^16 of a bracket of at most a factor 1.8 in u, far finer than the
// load factor's own tolerance asks, where the path is flat at its peak.
constexpr int REFINE_STEPS = 16;
constexpr double GOLDEN = 0.6180339887498949;

struct Sample {
    double u = 0.0;
    bool ok = false;
    Ziruri_Solve_Result r{};
};

// The state of the loading path at utilisation u, the search started from
// `from` (flag 1) when that holds a state.
Sample Search_At(Ziruri_Section *section, const double *forces, double factor, const Ziruri_Tolerance *tolerance,
                 double u, const Sample *from, int flags, int32_t *iterations, Ziruri_Kept_Solves *kept)
{
    Sample s;
    s.u = u;
    int f = flags & ~1;
    if (from != nullptr && from->ok) {
        s.r = from->r;
        f |= 1;
    }
    s.ok = Ziruri_Load_Factor_Search(section, forces, factor, tolerance, &s.r, f, u, kept) != 0 &&
           s.r.load_factor >= 0.0;
    *iterations += s.r.iterations;
    return s;
}

bool Better(const Sample &a, const Sample &b)
{
    return a.ok && (!b.ok || a.r.load_factor > b.r.load_factor);
}

} // namespace

bool Ziruri_Law_Softens(const Ziruri_Law *law)
{
    if (law == nullptr || !Ziruri_Law_Is_Concrete(law) || Ziruri_Law_Fkt(law) != 4)
        return false;
    const double *p = law->params;
    return p[ZIRURI_EXPONENT] != 0.0 && std::fabs(p[ZIRURI_EPS_U]) > std::fabs(p[ZIRURI_EPS_D]);
}

bool Ziruri_Section_Softens(Ziruri_Section *section)
{
    if (section == nullptr)
        return false;
    for (int i = 0; i < Ziruri_List_Count(section->laws); i++)
        if (Ziruri_Law_Softens(static_cast<const Ziruri_Law *>(Ziruri_List_Get(section->laws, i))))
            return true;
    return false;
}

int Ziruri_Peak_Load_Factor(Ziruri_Section *section, const double *forces, double factor,
                            const Ziruri_Tolerance *tolerance, Ziruri_Solve_Result *result, int flags)
{
    if (!Ziruri_Section_Softens(section))
        return Ziruri_Load_Factor_Search(section, forces, factor, tolerance, result, flags, 1.0);
    if (result == nullptr)
        return 0;
    // The section stays as it is throughout: the searches share their
    // solves from the elastic start, kept for this search alone.
    Ziruri_Kept_Solves kept(section, tolerance);
    int32_t iterations = 0;
    // The grid from the limit state down, each search started from the
    // state above it (the first from the caller's state with flag 1).
    Sample grid[GRID_COUNT];
    Sample caller;
    caller.ok = (flags & 1) != 0;
    caller.r = *result;
    int best = -1;
    int falling = 0;
    for (int k = 0; k < GRID_COUNT && falling < FALLING_SAMPLES; ++k) {
        const Sample *from = k == 0 ? &caller : &grid[k - 1];
        grid[k] = Search_At(section, forces, factor, tolerance, GRID[k], from->ok ? from : nullptr, flags,
                            &iterations, &kept);
        if (best < 0 ? grid[k].ok : Better(grid[k], grid[best])) {
            best = k;
            falling = 0;
        } else if (best >= 0 && k - 1 >= best && grid[k].ok && grid[k - 1].ok &&
                   grid[k].r.load_factor < grid[k - 1].r.load_factor) {
            ++falling; // less than the state above it, from the best down
        } else {
            falling = 0;
        }
    }
    if (best < 0) {
        result->load_factor = -1.0;
        result->iterations = iterations;
        return 0;
    }
    Sample top = grid[best];
    // Bracket of the peak in ln u: the neighbours of the best sample; a path
    // still rising at the grid's lowest sample is followed further down.
    double hi = best > 0 ? std::log(GRID[best - 1]) : 0.0;
    double lo = std::log(GRID[GRID_COUNT - 1]);
    if (best < GRID_COUNT - 1) {
        lo = std::log(GRID[best + 1]);
    } else {
        Sample last = top;
        double u = GRID[GRID_COUNT - 1];
        while (u * STEP_DOWN >= LOWEST) {
            Sample next = Search_At(section, forces, factor, tolerance, u * STEP_DOWN, &last, flags, &iterations, &kept);
            if (!Better(next, top))
                break;
            hi = std::log(u);
            top = last = next;
            u *= STEP_DOWN;
        }
        lo = std::log(u * STEP_DOWN);
    }
    // Golden section on the load factor over ln u.
    double a = lo, b = hi;
    double x1 = b - GOLDEN * (b - a), x2 = a + GOLDEN * (b - a);
    Sample s1 = Search_At(section, forces, factor, tolerance, std::exp(x1), &top, flags, &iterations, &kept);
    Sample s2 = Search_At(section, forces, factor, tolerance, std::exp(x2), &top, flags, &iterations, &kept);
    for (int step = 0; step < REFINE_STEPS; ++step) {
        if (Better(s1, top))
            top = s1;
        if (Better(s2, top))
            top = s2;
        if (!Better(s2, s1) && s1.ok) { // the peak lies below x2
            b = x2;
            x2 = x1;
            s2 = s1;
            x1 = b - GOLDEN * (b - a);
            s1 = Search_At(section, forces, factor, tolerance, std::exp(x1), &s2, flags, &iterations, &kept);
        } else {
            a = x1;
            x1 = x2;
            s1 = s2;
            x2 = a + GOLDEN * (b - a);
            s2 = Search_At(section, forces, factor, tolerance, std::exp(x2), &s1, flags, &iterations, &kept);
        }
    }
    if (Better(s1, top))
        top = s1;
    if (Better(s2, top))
        top = s2;
    *result = top.r;
    result->iterations = iterations;
    return 1;
}
