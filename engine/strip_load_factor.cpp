// strip_load_factor.cpp - ultimate load factor by a walk along the limit
// boundary (both N and M given) or by a search through the strain domains
// (pure bending or pure axial force).
#include "engine/strip_load_factor.h"

#include <cmath>

#include "itools/numeric.h"
#include "itools/rounding.h"
#include "itools/tolerant_sort.h"
#include "engine/strip_limit_step.h"
#include "engine/strip_peak_load.h"
#include "engine/strip_resultants.h"
#include "engine/strip_resultants_inline.h"
#include "engine/strip_root_min.h"

namespace {

constexpr int BRACKET_SLOTS = 5;

// A limit state just before a change of sign of the direction angle.
struct Strip_Bracket {
    double step;       // step of the walk that led on from this state
    double eps_top;
    double eps_bottom;
    double load;       // load factor L of the state
    double angle;      // direction angle [rad]; 1e100 for an empty entry
    int top_compressed; // side of the walk that found it
};

struct Search_State {
    const Strip_Section *section;
    const double *bar_areas;
    const double *bar_depths;
    int bar_count;
    int use_law3;
    double n;
    double m;
    Strip_Prepared_Section_Laws laws; // the section's steel laws for these bars, prepared
    Strip_Bracket brackets[BRACKET_SLOTS];
    int bracket_count; // brackets found by the current walk
    // previous state of the walk
    double previous_angle;
    double previous_load;
    double previous_top;
    double previous_bottom;
    int first; // nonzero: the next state is the first of its walk
};
Search_State SEARCH;

// Resultants of the current section for the edge strains.
void _Resultants(double eps_top, double eps_bottom, double *n_r, double *m_r)
{
    Strip_Resultants_Inline(SEARCH.section, SEARCH.bar_areas, SEARCH.bar_depths, SEARCH.bar_count, eps_top,
                            eps_bottom, SEARCH.use_law3, n_r, m_r, &SEARCH.laws);
}

// Angle from the load direction to the resultant and the load factor.
double _Angle(double eps_top, double eps_bottom, double *load_out)
{
    double n_r = 0.0;
    double m_r = 0.0;
    _Resultants(eps_top, eps_bottom, &n_r, &m_r);
    double n = SEARCH.n;
    double m = SEARCH.m;
    *load_out = (n_r * n + m_r * m) / (n * n + m * m);
    if (n_r == 0.0 && m_r == 0.0)
        return STRIP_UNBOUNDED; // no resultant, no direction
    return std::atan2(n * m_r - m * n_r, n * n_r + m * m_r);
}

void _Clear_Brackets()
{
    for (Strip_Bracket &b : SEARCH.brackets)
        b = {0.0, 0.0, 0.0, 0.0, STRIP_UNBOUNDED, 1};
}

// Keeps the best five of the table and the new entry by |angle|.
void _Enter_Bracket(const Strip_Bracket &entry)
{
    Strip_Bracket all[BRACKET_SLOTS + 1];
    double key[BRACKET_SLOTS + 1];
    int index[BRACKET_SLOTS + 1];
    for (int i = 0; i < BRACKET_SLOTS; ++i)
        all[i] = SEARCH.brackets[i];
    all[BRACKET_SLOTS] = entry;
    for (int i = 0; i <= BRACKET_SLOTS; ++i)
        key[i] = std::fabs(all[i].angle);
    Sort_Index_Ascending(key, index, BRACKET_SLOTS + 1);
    for (int i = 0; i < BRACKET_SLOTS; ++i)
        SEARCH.brackets[i] = all[index[i]];
    ++SEARCH.bracket_count;
}

// Side on which an entry is moved: the one whose compressed edge is the more
// compressed.
int _Entry_Side(const Strip_Bracket *entry)
{
    if (entry->eps_top < entry->eps_bottom)
        return 1;
    if (entry->eps_bottom < entry->eps_top)
        return 0;
    return entry->top_compressed;
}

// Moves a copy of the entry by step; the edge strains of the moved state.
void _Move_Entry(const Strip_Bracket *entry, double step, double *eps_top, double *eps_bottom)
{
    Strip_Limit_Path path;
    int top = _Entry_Side(entry);
    Strip_Set_Limit_Path(SEARCH.section, SEARCH.bar_depths, SEARCH.bar_count, SEARCH.use_law3, top, &path);
    double p = top ? entry->eps_top : entry->eps_bottom;
    double q = top ? entry->eps_bottom : entry->eps_top;
    Strip_Limit_Strain_Step(&p, &q, path.y_A, path.y_B, path.y_C, path.y_D, path.eps_su, path.eps_c2, path.eps_cu,
                            step);
    Strip_Path_Edges(&path, p, q, eps_top, eps_bottom);
}

// Pre-search of a walk without explicit bars: the first state on the steel
// pivot line (bar at eps_su) that has a resultant with a settled direction.
// Returns 0 with the state, 1 after 1002 evaluations.
int _Start_Without_Bars(const Strip_Limit_Path &path, double s, double *p_out, double *q_out)
{
    double c = -std::fmax(0.01 * std::fabs(s), 1e-7);
    double q = -c;
    double previous = STRIP_UNBOUNDED;
    for (int evaluations = 0; evaluations < 1002; ++evaluations) {
        double strain_c = Strip_Line_Strain(path.y_A, c, path.y_B, path.eps_su, path.y_C);
        double eps_top = 0.0;
        double eps_bottom = 0.0;
        Strip_Path_Edges(&path, c, strain_c, &eps_top, &eps_bottom);
        double load = 0.0;
        double angle = _Angle(eps_top, eps_bottom, &load);
        if (std::fabs(angle) > 5e99) {
            c -= q; // on towards compression
            continue;
        }
        if (angle == previous || std::fabs(angle - previous) < 0.05 * std::fabs(previous)) {
            *p_out = c;
            *q_out = strain_c;
            return 0;
        }
        previous = angle;
        q /= 2.0;
        c += q; // back towards 0
    }
    return 1;
}

// One walk from pure tension (or the pre-search state) to pure compression.
// Returns 0, or 1 when the pre-search found no start.
int _Walk(int top, double s, bool no_bars)
{
    Strip_Limit_Path path;
    Strip_Set_Limit_Path(SEARCH.section, SEARCH.bar_depths, SEARCH.bar_count, SEARCH.use_law3, top, &path);
    double p = path.eps_su;
    double q = path.eps_su;
    if (no_bars && _Start_Without_Bars(path, s, &p, &q) != 0)
        return 1;
    SEARCH.bracket_count = 0;
    SEARCH.first = 1;
    double angle = 0.0;
    Strip_Direction_Track(p, q, top, s, &angle);
    // The boundary is finite: the walk ends at pure compression; the guard
    // only bounds a degenerate section.
    for (long guard = 0; guard < 50000000L; ++guard) {
        int moved = Strip_Limit_Strain_Step(&p, &q, path.y_A, path.y_B, path.y_C, path.y_D, path.eps_su, path.eps_c2,
                                            path.eps_cu, s);
        if (moved == 1)
            break;
        Strip_Direction_Track(p, q, top, s, &angle);
        if (moved != 0)
            break;
    }
    return 0;
}

// Refines the kept brackets to a vanishing angle and picks the smallest load
// factor; returns the index of the chosen entry or -1.
int _Refine_And_Choose(double angle_tolerance)
{
    for (Strip_Bracket &entry : SEARCH.brackets) {
        if (!(entry.angle < STRIP_UNBOUNDED))
            continue;
        if (std::fabs(entry.angle) > angle_tolerance) {
            int status = 0;
            double x = Strip_Find_Root_Interval(0.0, entry.step, Strip_Direction_Angle, 1000, 1e-15, angle_tolerance,
                                                &entry, &status);
            if (status > 0) {
                double eps_top = 0.0;
                double eps_bottom = 0.0;
                _Move_Entry(&entry, x, &eps_top, &eps_bottom);
                double load = 0.0;
                entry.angle = _Angle(eps_top, eps_bottom, &load);
                entry.eps_top = eps_top;
                entry.eps_bottom = eps_bottom;
                entry.load = load;
            } else {
                entry.angle = STRIP_UNBOUNDED;
            }
        }
        if (std::fabs(entry.load) < 1e-5)
            entry.angle = STRIP_UNBOUNDED;
    }
    int chosen = -1;
    for (int i = 0; i < BRACKET_SLOTS; ++i) {
        const Strip_Bracket &entry = SEARCH.brackets[i];
        if (std::fabs(entry.angle) < angle_tolerance && (chosen < 0 || entry.load < SEARCH.brackets[chosen].load))
            chosen = i;
    }
    return chosen;
}

// Method A: walks along the limit boundary; both N and M given.
int _Direction_Walk(bool no_bars, double angle_tolerance, double min_step, double *load_out, double *top_out,
                    double *bottom_out)
{
    const Strip_Section *section = SEARCH.section;
    double eps_s = SEARCH.use_law3 ? std::fabs(section->steel_bars.eps_u)
                                   : std::fmin(std::fabs(section->steel_top.eps_u),
                                               std::fabs(section->steel_bottom.eps_u));
    double s = -(eps_s - section->concrete.eps_cu) / 2.0;
    int top = SEARCH.m >= 0.0 ? 1 : 0;
    _Clear_Brackets();
    for (int failures = 1;; ++failures) {
        if (_Walk(top, s, no_bars) != 0)
            return 1;
        if (SEARCH.bracket_count > 0) {
            int chosen = _Refine_And_Choose(angle_tolerance);
            if (chosen >= 0) {
                *load_out = SEARCH.brackets[chosen].load;
                *top_out = SEARCH.brackets[chosen].eps_top;
                *bottom_out = SEARCH.brackets[chosen].eps_bottom;
                return 0;
            }
        }
        top = !top;
        if (no_bars || failures % 2 == 0)
            s /= 10.0;
        if (std::fabs(s) < min_step)
            return 2;
    }
}

// The path of the domain search on one side: a single coordinate u runs
// from pure tension (u = eps_su) down to pure compression. In domains 1 and
// 2 u is the compressed-edge strain and the line turns about the tension bar
// at eps_su; below eps_cu the other edge's strain moves with u, the line
// turning about the compressed edge at eps_cu while that strain is not
// negative (domains 3 and 4), then about the compression pivot (domain 5).
struct Domain_Path {
    Strip_Limit_Path limit;
    double eps_y;   // yield strain of the tension bar's law
    double q_23;    // other-edge strain at the end of domain 2
    double u_min;   // uniform eps_c2
    double u_max;   // uniform eps_su
};

void _Set_Domain_Path(int top, Domain_Path *path)
{
    const Strip_Section *s = SEARCH.section;
    Strip_Limit_Path &l = path->limit;
    // The bars of this search are the two design bars.
    double depths[2] = {s->top_bar_depth, s->bottom_bar_depth};
    Strip_Set_Limit_Path(s, depths, 2, SEARCH.use_law3, top, &l);
    l.y_B = top ? s->bottom_bar_depth : s->top_bar_depth;
    const Strip_Steel_Law *law = SEARCH.use_law3 ? &s->steel_bars : (top ? &s->steel_bottom : &s->steel_top);
    path->eps_y = law->fy / law->es;
    path->q_23 = Strip_Line_Strain(l.y_A, l.eps_cu, l.y_B, l.eps_su, l.y_C);
    path->u_max = l.eps_su;
    path->u_min = l.eps_cu + (l.eps_c2 - path->q_23);
}

// Limit state at coordinate u: strain at the compressed edge and the other.
void _Domain_State(const Domain_Path &path, double u, double *p, double *q)
{
    const Strip_Limit_Path &l = path.limit;
    if (u >= l.eps_cu) {
        *p = u;
        *q = Strip_Line_Strain(l.y_A, u, l.y_B, l.eps_su, l.y_C);
        return;
    }
    *q = path.q_23 + (u - l.eps_cu);
    if (*q >= 0.0) {
        *p = l.eps_cu;
    } else {
        *p = std::fmax(l.eps_cu, Strip_Line_Strain(l.y_C, *q, l.y_D, l.eps_c2, l.y_A));
    }
}

int _Domain_Of(const Domain_Path &path, double u)
{
    const Strip_Limit_Path &l = path.limit;
    if (u >= 0.0)
        return 1;
    if (u >= l.eps_cu)
        return 2;
    double p = 0.0;
    double q = 0.0;
    _Domain_State(path, u, &p, &q);
    if (q < 0.0)
        return 5;
    return Strip_Line_Strain(l.y_A, p, l.y_C, q, l.y_B) >= path.eps_y ? 3 : 4;
}

double _U_Of_Other_Edge(const Domain_Path &path, double q)
{
    return path.limit.eps_cu + (q - path.q_23);
}

// Start coordinate of attempt (0..3) of the domain search. Attempts 0 and 1
// start by the line of action; attempt 2 starts compression with |M/N| of
// at least 0.001 at the yield strain (domain 4) and axial tension in domain
// 2; from attempt 2 on, nearly centric compression starts with the
// compressed edge at eps_cu and the other edge at 0.
double _Domain_Start(const Domain_Path &path, int attempt)
{
    const Strip_Section *s = SEARCH.section;
    const Strip_Limit_Path &l = path.limit;
    double n = SEARCH.n;
    double m = SEARCH.m;
    double line = n != 0.0 ? s->axis_depth + m / n : STRIP_UNBOUNDED;
    double domain_2 = l.eps_cu / 2.0;
    double domain_4 = _U_Of_Other_Edge(path, Strip_Line_Strain(l.y_A, l.eps_cu, l.y_B, path.eps_y, l.y_C));
    double domain_5 = _U_Of_Other_Edge(path, 0.0);
    if (line < s->strip_top[0] || line > s->strip_bottom[s->strip_count - 1])
        return domain_2;
    if (n <= 0.0) {
        double ratio = std::fabs(m / n);
        if (m == 0.0 || ratio < 0.001)
            return attempt < 2 ? path.u_min : domain_5;
        if (attempt == 2 || ratio >= 1.0)
            return domain_4;
        return domain_5;
    }
    if (attempt == 2 && std::fabs(m) < 1e-5)
        return domain_2;
    return path.u_max;
}

double _Clamp(const Domain_Path &path, double u)
{
    return std::fmin(path.u_max, std::fmax(path.u_min, u));
}

// One attempt of the domain search; returns 1 with the load factor and the
// edge strains when the success test is met.
int _Domain_Attempt(int top, int attempt, int max_steps, double start_step, double *load_out, double *top_out,
                    double *bottom_out)
{
    Domain_Path path;
    _Set_Domain_Path(top, &path);
    double u = _Domain_Start(path, attempt);
    bool bending = std::fabs(SEARCH.n) < 1e-5;
    double direction = u >= path.u_max ? -1.0 : (u <= path.u_min ? 1.0 : (SEARCH.n > 0.0 ? 1.0 : -1.0));
    double step = start_step * direction;
    double start_u = u;

    bool have_previous = false;
    double previous_ratio = 0.0;
    double previous_change = STRIP_UNBOUNDED;
    double previous_residual = 0.0;
    int previous_domain = 0;
    double best_u = u;
    double best_residual = STRIP_UNBOUNDED;
    bool restarted = false;
    (void)start_u;

    for (int k = 0; k < max_steps; ++k) {
        if (!bending && !restarted && k >= max_steps / 2) {
            // Second half: again from the best state, the other way round.
            restarted = true;
            u = best_u;
            step = -start_step * direction;
            have_previous = false;
        }
        double p = 0.0;
        double q = 0.0;
        _Domain_State(path, u, &p, &q);
        double eps_top = 0.0;
        double eps_bottom = 0.0;
        Strip_Path_Edges(&path.limit, p, q, &eps_top, &eps_bottom);
        double n_r = 0.0;
        double m_r = 0.0;
        _Resultants(eps_top, eps_bottom, &n_r, &m_r);
        int domain = _Domain_Of(path, u);

        if (bending) {
            double ratio = m_r / SEARCH.m;
            double change = have_previous ? ratio - previous_ratio : STRIP_UNBOUNDED;
            if (std::fabs(n_r) < 1e-5 && ratio >= -0.0001 && std::fabs(change) <= 0.0001 &&
                std::fabs(ratio) >= 1e-5) {
                *load_out = ratio;
                *top_out = eps_top;
                *bottom_out = eps_bottom;
                return 1;
            }
            double wanted = std::fabs(n_r) < 1e-5 ? (step < 0.0 ? -1.0 : 1.0) : (n_r > 0.0 ? -1.0 : 1.0);
            bool reversed = have_previous && (wanted < 0.0) != (step < 0.0);
            bool change_flipped = have_previous && std::fabs(previous_change) < 1e99 &&
                                  ((change < 0.0) != (previous_change < 0.0));
            double size = std::fabs(step);
            if (reversed || change_flipped)
                size /= 2.0;
            step = wanted * size;
            previous_ratio = ratio;
            previous_change = change;
        } else {
            double ratio = n_r / SEARCH.n;
            double residual = std::fabs(m_r) < 1e-5 ? 0.0 : m_r;
            if (residual == 0.0 && ratio >= -0.0001 && std::fabs(ratio) >= 1e-5) {
                *load_out = ratio;
                *top_out = eps_top;
                *bottom_out = eps_bottom;
                return 1;
            }
            if (std::fabs(m_r) < best_residual) {
                best_residual = std::fabs(m_r);
                best_u = u;
            }
            if (have_previous) {
                if ((residual < 0.0 && previous_residual > 0.0) || (residual > 0.0 && previous_residual < 0.0))
                    step = -step / 2.0;
                else if (std::fabs(residual) > std::fabs(previous_residual) && domain == previous_domain && restarted)
                    step = -step;
            }
            previous_residual = residual;
            previous_domain = domain;
        }
        have_previous = true;
        double next = _Clamp(path, u + step);
        if (next == u) {
            if (bending)
                return 0; // pushed against the end of the path: not on this side
            step = -step;
            next = _Clamp(path, u + step);
        }
        u = next;
    }
    return 0;
}

// Method B: one of N and M vanishes.
int _Domain_Search(double *load_out, double *top_out, double *bottom_out)
{
    int top = SEARCH.m >= 0.0 ? 1 : 0;
    for (int attempt = 0; attempt < 4; ++attempt) {
        int max_steps = attempt == 0 ? 2000 : 20000;
        double start_step = attempt == 0 ? 0.0001 : 0.00001;
        double load = 0.0;
        double eps_top = 0.0;
        double eps_bottom = 0.0;
        if (_Domain_Attempt(top, attempt, max_steps, start_step, &load, &eps_top, &eps_bottom)) {
            *load_out = Round_To_Decimals(load, 5);
            *top_out = Round_To_Decimals(eps_top, 10);
            *bottom_out = Round_To_Decimals(eps_bottom, 10);
            return 0;
        }
        top = !top;
    }
    return 1;
}

} // namespace

void Strip_Direction_Track(double strain_A, double strain_C, int top_compressed, double step, double *angle_out)
{
    double eps_top = top_compressed ? strain_A : strain_C;
    double eps_bottom = top_compressed ? strain_C : strain_A;
    double load = 0.0;
    double angle = _Angle(eps_top, eps_bottom, &load);
    *angle_out = angle;
    if (std::fabs(angle) > 5e99)
        return;
    if (!SEARCH.first) {
        double before = SEARCH.previous_angle;
        bool changed = (before < 0.0 && angle >= 0.0) || (before >= 0.0 && angle < 0.0);
        bool zero_state = before >= 0.0 ? (before == 0.0 && SEARCH.previous_load == 0.0)
                                        : (angle == 0.0 && load == 0.0);
        if (changed && !zero_state && SEARCH.previous_load >= 0.0 && load >= 0.0) {
            Strip_Bracket entry = {step, SEARCH.previous_top, SEARCH.previous_bottom, SEARCH.previous_load, before,
                                   top_compressed};
            _Enter_Bracket(entry);
        }
    }
    SEARCH.previous_angle = angle;
    SEARCH.previous_load = load;
    SEARCH.previous_top = eps_top;
    SEARCH.previous_bottom = eps_bottom;
    SEARCH.first = 0;
}

double Strip_Direction_Angle(double step, void *data)
{
    const Strip_Bracket *entry = static_cast<const Strip_Bracket *>(data);
    double eps_top = 0.0;
    double eps_bottom = 0.0;
    _Move_Entry(entry, step, &eps_top, &eps_bottom);
    double load = 0.0;
    return _Angle(eps_top, eps_bottom, &load);
}

int Strip_Equilibrium_Iteration(const Strip_Section *section, const double *bar_areas, const double *bar_depths,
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
    // A concrete that falls after its peak carries most inside its limits.
    if (section->concrete.law_type == STRIP_LAW_HOT)
        return Strip_Peak_Load_Factor(section, bar_areas, bar_depths, bar_count, n, m, use_law3, load_factor_out,
                                      eps_top_out, eps_bottom_out);
    SEARCH.section = section;
    SEARCH.bar_areas = bar_areas;
    SEARCH.bar_depths = bar_depths;
    SEARCH.bar_count = bar_count;
    SEARCH.use_law3 = use_law3;
    SEARCH.n = n;
    SEARCH.m = m;
    Strip_Prepare_Section_Laws(section, bar_count, use_law3, &SEARCH.laws);

    double total_area = 0.0;
    for (int j = 0; j < bar_count; ++j)
        total_area += bar_areas[j];
    bool no_bars = Round_To_Decimals(total_area, 7) == 0.0;
    double angle_tolerance = no_bars ? 0.0004 : 0.0001;
    double min_step = no_bars ? 1e-7 : 1e-6;

    double load = 0.0;
    double eps_top = 0.0;
    double eps_bottom = 0.0;
    int result;
    if (std::fabs(n) >= 1e-5 && std::fabs(m) >= 1e-5)
        result = _Direction_Walk(no_bars, angle_tolerance, min_step, &load, &eps_top, &eps_bottom);
    else
        result = _Domain_Search(&load, &eps_top, &eps_bottom);
    if (result != 0)
        return result;
    *load_factor_out = load;
    *eps_top_out = eps_top;
    *eps_bottom_out = eps_bottom;
    return 0;
}
