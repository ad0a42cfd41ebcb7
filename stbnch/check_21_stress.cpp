// check_21_stress.cpp - the stress-limit check of a general section: steel
// and concrete stresses of the strain states under the stress combinations
// (EN 1992-1-1, 7.2), their extremes per group, and the raising of the
// areas until the limits hold.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "didivaze/xziruri_current.h"
#include "didivaze/xziruri_default_laws.h"
#include "stbnch/check_21_internal.h"
#include "itools/rounding.h"

namespace {

// Finds the extreme steel and concrete stresses of a section under a list of force combinations
// and raises the group areas until the limits hold. Each pass of Check21_Stress puts the working
// areas into the engine, solves a strain state per row, gathers the extremes with Take_Extremes
// and then either ends or raises areas for another pass. Steel is dealt with first, and concrete
// only in a pass that raised nothing for steel. Failures travel as a negative code in the first
// area, not as the return value. Check21_Stress_For_Forces runs the same routine on a one-row list
// and restores the block fields it saved.
constexpr double HUGE_STRESS = 3.4028234663852886e+38;
constexpr int MAX_PASSES = 1000;

// The concrete laws as the check found them, written back on every exit.
struct Concrete_Laws_Back {
    const Calc21_Block *b;
    Ziruri_Group **handles;
    double saved[ZIRURI_LAW_PARAMS];
    // The object is created before the linear law is set and lives to the end of Check21_Stress,
    // so early returns and those through finish restore the laws alike.
    ~Concrete_Laws_Back() { Calc21_Set_Concrete_Laws(b, handles, saved); }
};

struct Extremes {
    double s_max[CALC21_MAX_GROUPS], s_min[CALC21_MAX_GROUPS]; // [kN/m2]
    // Index of the row in the combination list that gave s_max; it stays -1 when no row raised it.
    int comb[CALC21_MAX_GROUPS];
    double c_min, c_max;
};

// Smallest (and with linear concrete largest) concrete stress at the
// outline's points (a polygon: and the openings'), the largest and
// smallest stress of each group's bars.
void Take_Extremes(const Calc21_Block *b, Ziruri_Group *handles[MSQ_HANDLE_COUNT], int openings, const double *res,
                   int comb, Extremes *e)
{
    // A negative offset means the group has no stress values in the result, and it is passed over.
    // c_max moves only with linear concrete; otherwise it keeps its start value, which the caller
    // turns into 0.
    auto concrete = [&](const Ziruri_Group *g) {
        const Check21_Points p = Check21_Group_Points(g);
        for (int i = 0; p.offset >= 0 && i < p.count; ++i) {
            const double s = res[ZIRURI_R_STRESSES + p.offset + i];
            e->c_min = std::min(e->c_min, s);
            if (b->linear_concrete == 1)
                e->c_max = std::max(e->c_max, s);
        }
    };
    concrete(Calc21_Handle(handles, b->outline_group));
    if (b->section_kind == 4)
        for (int k = 0; k < std::clamp(openings, 0, 5); ++k)
            concrete(Calc21_Handle(handles, b->first_opening_group + k));
    const int n = Check21_Groups(b);
    for (int k = 0; k < n; ++k) {
        const Check21_Points p = Check21_Group_Points(Calc21_Handle(handles, b->first_bar_group + k));
        for (int i = 0; p.offset >= 0 && i < p.count; ++i) {
            const double s = res[ZIRURI_R_STRESSES + p.offset + i];
            // The strict comparison keeps the earliest row when two rows give the same largest
            // stress.
            if (s > e->s_max[k]) {
                e->s_max[k] = s;
                e->comb[k] = comb;
            }
            e->s_min[k] = std::min(e->s_min[k], s);
        }
    }
}

// The share of a group's bars in tension (stress above 0) in the engine's
// last state: its point values that are positive over all of them.
double Tension_Share(const Ziruri_Group *group, const double *res)
{
    const Check21_Points p = Check21_Group_Points(group);
    if (p.offset < 0 || p.count < 1)
        return 0.0;
    int stretched = 0;
    for (int i = 0; i < p.count; ++i)
        if (res[ZIRURI_R_STRESSES + p.offset + i] > 0.0)
            ++stretched;
    // Three positive values out of four give 0.75; a stress of exactly 0 does not count as
    // tension.
    return static_cast<double>(stretched) / p.count;
}

// The factor of a concrete-limit raise (ratio rc above the tolerance).
double Concrete_Factor(double area, double rc, bool first_pass, double gross_cm2)
{
    // q is the factor's share that adds 0.1 cm2. Up to 100 cm2 the least step s0 is therefore 0.1
    // cm2, above that 0.1 % of the area, so a ratio barely over 1 still moves the area.
    const double q = MIN_START_AREA / area;
    const double s0 = q >= 0.0009999999999998899 ? 1.0 + q : 1.001;
    // The first pass goes carefully: 2 cm2 with rc 1.4 grows by 1.1 to 2.2 cm2. Only where the 0.1
    // cm2 step already exceeds rc is that step used: 0.1 cm2 doubles to 0.2.
    if (first_pass && rc > 1.1)
        return q >= 0.0009999999999998899 && 1.0 + q > rc ? 1.0 + q : 1.1;
    // Later passes follow the ratio itself, but an area above 0.1 % of the gross section grows by
    // at most 1.5. With 3000 cm2 gross and rc 1.8, 5 cm2 becomes 7.5 cm2, while 2 cm2 takes the
    // full 1.8.
    if (s0 <= rc)
        return rc > 1.5 && area > 0.001 * gross_cm2 ? 1.5 : rc;
    // For 10 cm2 and rc 1.005 the least step wins: 1.01 gives 10.1 cm2.
    return s0;
}

} // namespace

int Check21_Stress(Calc21_Block *b, const Calc21_Combination_List *given, int openings, int point_openings,
                   Ziruri_Group *handles[MSQ_HANDLE_COUNT], double *areas, double *input, double *result)
{
    if (!b || !handles || !areas || !input || !result)
        return 0;
    const int n = Check21_Groups(b);
    b->stress_failure = SERVICE_FAILURE_NONE;
    Concrete_Laws_Back laws{b, handles, {}};
    Ziruri_Get_Law_Params(laws.saved, Calc21_Handle(handles, b->outline_group));

    // All changes are made on this copy; areas is written only in finish. An area within 0.001 of
    // the group's largest, or above it, is set to the largest.
    double w[CALC21_MAX_GROUPS] = {};
    for (int k = 0; k < n; ++k)
        w[k] = areas[k] > b->groups[k].max_area - 0.001 ? b->groups[k].max_area : areas[k];
    double total = Check21_Sum(w, n);
    for (int k = 0; k < n; ++k)
        for (int v = 18; v <= 21; ++v)
            b->group_results[k].values[v] = 0.0;
    // Results are cleared before the list is looked at, so a call without a usable list leaves
    // zeros and not the values of an earlier run.
    b->sigma_c_min = b->sigma_c_min_first = b->sigma_c_max = 0.0;

    const Calc21_Combination_List *list = nullptr;
    if (b->stress_switch == 1)
        list = &b->design_list;
    else if (b->stress_switch == 2 || b->stress_switch == 3)
        list = given;
    if (!list || list->count <= 0 || !list->rows)
        return 0;
    const bool add_second = list == &b->design_list;
    const Concrete_Material *concrete = b->materials.concrete_count > 0 ? &b->materials.concrete[0] : nullptr;
    if (!concrete || b->materials.steel_count < n)
        return 0;
    // A bare section with a strain eps_cs needs some steel for its state: 0.1 cm2 is shared among
    // the groups, 0.025 each for four. total keeps its old value, so a failed state in the first
    // pass still takes the branch for sections without area.
    if (total < 0.001 && concrete->eps_cs < -0.001)
        for (int k = 0; k < n; ++k)
            w[k] = std::max(MIN_START_AREA / n, 0.001);

    // From N/mm2 to the engine's kN/m2, with compression negative: 15 becomes -15000. A value of 0
    // stands for no limit, which the later tests against 0.001 rely on.
    const double limit_c = b->concrete_limit_on ? -std::fabs(b->concrete_limit) * 1000.0 : 0.0;
    const double limit_s = b->steel_limit_on ? std::fabs(b->steel_limit) * 1000.0 : 0.0;
    const bool linear = b->linear_concrete == 1;
    double multiplier[CALC21_MAX_GROUPS];
    for (int k = 0; k < n; ++k) {
        const double es = b->materials.steel[k].es;
        const double ratio = es > 0.0 ? concrete->ecm / es : 0.0;
        multiplier[k] = 1.0;
        // With ecm / es = 0.165, mode 2 gives 0.835, mode 1 gives -0.165 and other modes 0.
        // Without linear concrete the factor stays 1.
        if (linear)
            multiplier[k] = b->bar_stiffness_mode == 2 ? 1.0 - ratio : b->bar_stiffness_mode == 1 ? -ratio : 0.0;
    }
    if (linear) {
        // Linear-elastic concrete in compression and tension.
        double p[ZIRURI_LAW_PARAMS];
        // Starting from the saved law keeps the parameters not set here. A stress of 3.5 ecm
        // reached at a strain of 3.5 with exponent 1 is a straight line of slope ecm.
        std::copy(std::begin(laws.saved), std::end(laws.saved), p);
        p[ZIRURI_BETA_D] = p[ZIRURI_BETA_Z] = 3.5 * concrete->ecm;
        p[ZIRURI_EPS_D] = -3.5;
        p[ZIRURI_EPS_Z] = 3.5 - 1e-6;
        p[ZIRURI_EPS_U] = -3.5;
        p[ZIRURI_EPS_V] = 0.0;
        p[ZIRURI_EXPONENT] = 1.0;
        p[ZIRURI_STEIGUNG] = 0.0;
        Calc21_Set_Concrete_Laws(b, handles, p);
    }
    Check21_Neutral_Concrete(b, handles, openings, point_openings);
    const double gross_cm2 = b->concrete_area * 10000.0;
    const bool raise = b->stress_raise_mode != 0;
    int units[CALC21_MAX_GROUPS];
    Check21_Units(b, handles, units);
    double code = 0.0;

    // Every end inside the pass loop goes through here. The code overwrites the first area after
    // the copy, so areas needs at least one element even without groups. Because 0 is returned for
    // failures too, the caller must look at areas[0].
    auto finish = [&]() {
        for (int k = 0; k < n; ++k)
            areas[k] = w[k];
        if (code < -0.1) {
            areas[0] = code;
            b->service_eps_1 = b->service_eps_2 = 0.0;
        }
        return 0;
    };

    // Stresses for raised areas are known only after a new analysis, hence the loop. The pass
    // bound ends a raise that does not settle, with code -2.
    for (int pass = 0;; ++pass) {
        if (pass >= MAX_PASSES) {
            code = -2.0;
            return finish();
        }
        Check21_Apply_Areas(b, handles, w, multiplier);
        Extremes e;
        std::fill(e.s_max, e.s_max + n, -HUGE_STRESS);
        std::fill(e.s_min, e.s_min + n, HUGE_STRESS);
        std::fill(e.comb, e.comb + n, -1);
        e.c_min = HUGE_STRESS;
        e.c_max = -HUGE_STRESS;
        bool first_done = false;
        for (int c = 0; c < list->count; ++c) {
            double f[3];
            Check21_Row_Forces(b, list, c, add_second, 1.0, f);
            if (Calc21_All_Below(f, 0.001 - 1e-15))
                continue;
            bool found = Check21_Analyse_Forces(f, input, result);
            // Only a raising check tries to rescue a failed state: first by changing the areas
            // (not with switch 3), then by disturbing the forces. Areas changed here stay for the
            // following rows.
            if (!found && raise) {
                if (b->stress_switch != 3 && total >= 0.001) {
                    // A design of the given forces scales the areas.
                    double in[ZIRURI_INPUT_SIZE] = {f[0], f[1], f[2], 1.0, 0.0, 100.0};
                    CALC21_ANALYSE(4, in, result);
                    // The scale is used only if the design reports a positive load factor and
                    // scale; otherwise the areas stay as they are.
                    if (result[ZIRURI_R_LOAD_FACTOR] > CALC21_ZERO && result[ZIRURI_R_SCALE] > 0.0) {
                        const double scale = result[ZIRURI_R_SCALE];
                        for (int k = 0; k < n; ++k)
                            w[k] *= scale;
                        Check21_Apply_Areas(b, handles, w, multiplier);
                        found = Check21_Analyse_Forces(f, input, result);
                        if (!found) {
                            // The scale did not help, so it is taken out again and the engine gets
                            // the former areas back.
                            for (int k = 0; k < n; ++k)
                                w[k] /= scale;
                            Check21_Apply_Areas(b, handles, w, multiplier);
                        }
                    }
                } else if (b->stress_switch != 3) {
                    for (int k = 0; k < n; ++k)
                        if (w[k] < 0.001)
                            w[k] = MIN_START_AREA;
                    Check21_Apply_Areas(b, handles, w, multiplier);
                    found = Check21_Analyse_Forces(f, input, result);
                    // Every group grows by 0.1 cm2 a step until a state is found or the sum
                    // reaches 1 % of the gross section, 30 cm2 for 3000. Without groups the sum
                    // would stay 0 and the loop would not end, hence n > 0.
                    while (!found && n > 0 && Check21_Sum(w, n) < gross_cm2 * 0.01) {
                        for (int k = 0; k < n; ++k)
                            w[k] += MIN_START_AREA;
                        Check21_Apply_Areas(b, handles, w, multiplier);
                        found = Check21_Analyse_Forces(f, input, result);
                    }
                }
                if (!found) {
                    // A small disturbance of a one-axis or force-free state.
                    const bool y = std::fabs(f[1]) >= 0.001, z = std::fabs(f[2]) >= 0.001;
                    // Bending about both axes only rounds the axial force to a 0.1 step. With one
                    // moment the other gets 1 % of it: 80 kNm adds 0.8. The change touches the
                    // local f alone, so the list keeps its values.
                    if (y && z)
                        f[0] = Round_To_Step(f[0], 0.1);
                    else if (y)
                        f[2] = 0.01 * f[1];
                    else if (z)
                        f[1] = 0.01 * f[2];
                    else
                        f[1] = 0.01;
                    found = Check21_Analyse_Forces(f, input, result);
                }
            }
            if (!found) {
                // No equilibrium of the cracked section under the row's
                // forces: no stresses, the check fails (without raising, as
                // the given areas' failure with that reason).
                if (!raise)
                    b->stress_failure = SERVICE_FAILURE_NO_EQUILIBRIUM;
                code = -1.0;
                return finish();
            }
            // The printed service state is the first combination's under the
            // areas of the last pass (the areas handed back).
            if (!first_done) {
                const double e1 = result[ZIRURI_R_CONCRETE_MIN], e2 = result[ZIRURI_R_CONCRETE_MAX];
                b->service_eps_1 = e1;
                b->service_eps_2 = e2;
                double angle = 0.0;
                // Nearly equal strains have no meaningful direction, so the angle stays 0. A
                // negative angle is turned by a full circle: -30 becomes 330.
                if (std::fabs(e1 - e2) > 0.001) {
                    angle = result[ZIRURI_R_ANGLE];
                    if (angle < -CALC21_ZERO)
                        angle += 360.0;
                }
                b->service_angle = angle;
                b->service_state_set = 1;
                // The strain drawing of this state reads the outline's point strains.
                if (ZIRURI_CURRENT)
                    Calc21_Copy_Point_Values(b, ZIRURI_CURRENT, handles, result);
            }
            first_done = true;
            Take_Extremes(b, handles, openings, result, c, &e);
        }
        // Signs of the extremes; no combination leaves zeros.
        for (int k = 0; k < n; ++k) {
            e.s_max[k] = std::max(e.s_max[k], 0.0);
            e.s_min[k] = std::min(e.s_min[k], 0.0);
            // In the first pass the stresses are held within the steel's ftd. The capped value
            // also enters the ratio for the raise: with ftd 435 and a limit of 400, a stress of
            // 500 counts as 1.09, not 1.25.
            if (pass == 0) {
                const double ftd = b->materials.steel[k].ftd * 1000.0;
                e.s_max[k] = std::clamp(e.s_max[k], -ftd, ftd);
                e.s_min[k] = std::clamp(e.s_min[k], -ftd, ftd);
            }
            Group_Check_Result &g = b->group_results[k];
            // A group without area in the first pass keeps 0 in both first-area results.
            if (pass == 0 && w[k] > 0.001) {
                g.values[18] = e.s_max[k];
                g.values[20] = e.s_min[k];
            }
            // Overwritten in every pass, so the values of the last analysed pass remain.
            g.values[19] = e.s_max[k];
            g.values[21] = e.s_min[k];
            g.stress_combination = e.comb[k];
        }
        e.c_min = std::min(e.c_min, 0.0);
        e.c_max = std::max(e.c_max, 0.0);
        if (pass == 0)
            b->sigma_c_min_first = e.c_min;
        b->sigma_c_min = e.c_min;
        b->sigma_c_max = e.c_max;

        // With switch 3 or without raising the limits are not tested here; the caller gets the
        // stresses and no code for an exceeded limit.
        if (b->stress_switch == 3 || !raise)
            return finish();

        bool raised = false;
        if (limit_s > 0.001) {
            // Without groups there is no steel to raise, so a steel limit ends in -4.
            if (n == 0) {
                code = -4.0;
                return finish();
            }
            double r[CALC21_MAX_GROUPS];
            for (int k = 0; k < n; ++k)
                r[k] = e.s_max[k] / limit_s;
            if (linear) {
                // Linear concrete gives stresses only: a limit that does not
                // hold cannot be mended by raising.
                for (int k = 0; k < n; ++k)
                    if (r[k] > CHECK21_TOLERANCE) {
                        code = -6.0;
                        return finish();
                    }
                // The scaling after a failed state has no upper bound of its own, so areas above
                // the largest are cut back here.
                for (int k = 0; k < n; ++k)
                    if (w[k] > b->groups[k].max_area + 0.001)
                        w[k] = b->groups[k].max_area;
                // Both values are negative, so the ratio is positive: -18000 / -15000 = 1.2
                // exceeds the limit.
                if (limit_c <= -0.001 && b->sigma_c_min / limit_c > CHECK21_TOLERANCE)
                    code = -6.0;
                return finish();
            }
            // A group at its largest area that still exceeds the limit ends
            // the check before any other group is raised.
            for (int k = 0; k < n; ++k)
                if (w[k] > b->groups[k].max_area - 0.001 && r[k] > CHECK21_TOLERANCE) {
                    code = -4.0;
                    return finish();
                }
            int capped = 0;
            for (int k = 0; k < n; ++k) {
                const double a_max = b->groups[k].max_area;
                if (w[k] > a_max - 0.001) {
                    ++capped;
                    continue;
                }
                if (r[k] <= CHECK21_TOLERANCE)
                    continue;
                double a = Check21_Raised_Area(w[k], r[k], pass, gross_cm2, units[k]);
                if (a >= a_max) {
                    a = a_max;
                    ++capped;
                }
                w[k] = a;
                raised = true;
            }
            if (capped == n) {
                code = -4.0;
                return finish();
            }
        }
        // Concrete waits until steel needs no raise, since added steel changes the concrete stress
        // as well and the present value would be out of date.
        if (!raised && limit_c <= -0.001) {
            const double rc = b->sigma_c_min / limit_c;
            if (rc > CHECK21_TOLERANCE) {
                // Compressed groups carry the concrete's compression.
                bool any_compressed = false;
                for (int k = 0; k < n; ++k)
                    any_compressed = any_compressed || e.s_min[k] < -0.001;
                int capped = 0;
                for (int k = 0; k < n; ++k) {
                    // From distribution mode 1 on only compressed groups grow; if no group is
                    // compressed, all of them do, as otherwise nothing could be raised.
                    const bool take = !any_compressed || b->distribution_mode < 1 || e.s_min[k] < -0.001;
                    if (!take)
                        continue;
                    const double a_max = b->groups[k].max_area;
                    // As the steel's raise, per bar of the group.
                    const double bar = w[k] / units[k];
                    // Eight cm2 in 4 units are 2 per bar; a first pass with rc 1.4 gives 2.2 per
                    // bar and 8.8 for the group.
                    double a = units[k] * (bar < 0.001 ? MIN_START_AREA
                                                       : bar * Concrete_Factor(bar, rc, pass == 0, gross_cm2));
                    if (a >= a_max) {
                        a = a_max;
                        ++capped;
                    }
                    // A group already at its largest area comes out unchanged and does not count
                    // as raised. If that holds for all groups taken, the limit cannot be met and
                    // -4 follows.
                    raised = raised || a != w[k];
                    w[k] = a;
                }
                if (capped == n || !raised) {
                    code = -4.0;
                    return finish();
                }
            }
        }
        // Mode 2 hands back the areas after one raise without a new analysis; the stored stresses
        // belong to the areas before it.
        if (!raised || b->stress_raise_mode == 2)
            return finish();
        // The next pass chooses its rescue of a failed state by this sum.
        total = Check21_Sum(w, n);
    }
}

int Check21_Stress_For_Forces(double n_ed, double m_y, double m_z, Calc21_Block *b, int openings,
                              int point_openings, Ziruri_Group *handles[MSQ_HANDLE_COUNT], double *input,
                              double *result, double *sigma_c_min, double *areas, double *steel_stresses,
                              double *sigma_c_max, double *least_stresses, double *tension_shares)
{
    if (!b || !areas || !steel_stresses || !sigma_c_min || !sigma_c_max)
        return 1;
    const int n = Check21_Groups(b);
    // Everything the run changes in the block comes back on every path.
    struct Saved {
        Calc21_Block *b;
        int n;
        double steel_limit, concrete_limit;
        int stress_switch, steel_on, concrete_on;
        double c_min, c_min_first, c_max, e1, e2, angle;
        int state_set;
        Group_Check_Result groups[CALC21_MAX_GROUPS];
        ~Saved()
        {
            // Runs when the function returns, after the outputs have been read from the block.
            b->steel_limit = steel_limit;
            b->concrete_limit = concrete_limit;
            b->stress_switch = stress_switch;
            b->steel_limit_on = steel_on;
            b->concrete_limit_on = concrete_on;
            b->sigma_c_min = c_min;
            b->sigma_c_min_first = c_min_first;
            b->sigma_c_max = c_max;
            b->service_eps_1 = e1;
            b->service_eps_2 = e2;
            b->service_angle = angle;
            b->service_state_set = state_set;
            std::copy(groups, groups + n, b->group_results);
        }
    } saved{b, n, b->steel_limit, b->concrete_limit, b->stress_switch, b->steel_limit_on, b->concrete_limit_on,
            b->sigma_c_min, b->sigma_c_min_first, b->sigma_c_max, b->service_eps_1, b->service_eps_2,
            b->service_angle, b->service_state_set, {}};
    // Must come before the call of Check21_Stress, which clears these results. The count n matches
    // the copy back in the destructor.
    std::copy(b->group_results, b->group_results + n, saved.groups);

    // Switch 3 makes Check21_Stress take the list handed in, leave the areas alone after a failed
    // state and return before any limit is tested.
    b->stress_switch = 3;
    b->steel_limit = b->concrete_limit = 3.4028234663852886e+35;
    Calc21_Combination_Row row{};
    row.factor = 1.0;
    row.n = n_ed;
    row.m_y = m_y;
    row.m_z = m_z;
    // The row is a local that the list only points to, so the list must not outlive this call. It
    // takes over the design list's moment reference.
    const Calc21_Combination_List one{b->design_list.moment_reference, 1, &row};
    // A failure code lands in this copy, so the caller's areas stay intact.
    double work[CALC21_MAX_GROUPS] = {};
    std::copy(areas, areas + n, work);
    const int code = Check21_Stress(b, &one, openings, point_openings, handles, work, input, result);
    // Areas are not negative, so a first value below -0.1 can only be a code.
    const bool ok = code == 0 && (n == 0 || work[0] >= -0.1);
    *sigma_c_min = ok ? b->sigma_c_min : 0.0;
    *sigma_c_max = ok ? b->sigma_c_max : 0.0;
    for (int k = 0; k < n; ++k) {
        steel_stresses[k] = ok ? b->group_results[k].values[19] : 0.0;
        if (least_stresses)
            least_stresses[k] = ok ? b->group_results[k].values[21] : 0.0;
        // One row and one pass mean that result still holds the state of this row once it has been
        // analysed; with more rows it would be the last one's.
        if (tension_shares)
            tension_shares[k] = ok ? Tension_Share(Calc21_Handle(handles, b->first_bar_group + k), result) : 0.0;
        if (ok)
            areas[k] = work[k];
    }
    return ok ? 0 : 1;
}
