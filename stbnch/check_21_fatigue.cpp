// check_21_fatigue.cpp - the fatigue check of a general section (EN
// 1992-1-1, 6.8): the stress range of every reinforcement group over all
// fatigue combinations against the permissible range (raising the areas
// until it holds), and the concrete in compression (6.8.7).
#include <algorithm>
#include <cmath>
#include <vector>

#include "stbnch/check_21_internal.h"
#include "stbnch/fatigue_shear_rules.h"
#include "stbnch/nwcalc_15_internal.h"


namespace {

constexpr double HUGE_STRESS = 3.4028234663852886e+38;
// Partial factors of fatigue, EN 1992-1-1 Table 2.1N, where the block
// holds none.
constexpr double GAMMA_C_FAT = 1.5;
constexpr double GAMMA_S_FAT = 1.15;

// Largest and least stress per point over the combinations [kN/m2].
struct Ranges {
    std::vector<double> hi, lo;
    void Reset(size_t count)
    {
        hi.assign(count, -HUGE_STRESS);
        lo.assign(count, HUGE_STRESS);
    }
    void Take(size_t i, double s)
    {
        hi[i] = std::max(hi[i], s);
        lo[i] = std::min(lo[i], s);
    }
};

// The concrete check (EN 1992-1-1, 6.8.7): values [0] least and [1]
// greatest compression [kN/m2, magnitudes], [2] utilisation, [3] E, [4]
// limit.
void Concrete_Check(Calc21_Block *b, const Ranges &c, double fcd_fat)
{
    double *v = b->fatigue_concrete_values;
    const double fck = b->materials.concrete[0].fck;
    const bool simplified = b->fatigue_simplified == 1;
    // EN 1992-1-1, (6.77): the right-hand side at most 0.9 (f_ck <= 50
    // N/mm2) or 0.8.
    const double c_lim = Fatigue_Concrete_Cap(fck);
    double best = -1.0;
    for (size_t i = 0; i < c.hi.size(); ++i) {
        const double top = std::min(c.hi[i], 0.0), bot = std::min(c.lo[i], 0.0);
        if (!simplified) {
            // (6.72) with f_cd,fat of (6.76): E_cd,max + 0.43 sqrt(1 - R) <= 1.
            double e = 0.001 * std::fabs(bot) / fcd_fat;
            if (bot < -0.001)
                e += 0.43 * std::sqrt(std::max(0.0, 1.0 - top / bot));
            if (e > best) {
                best = e;
                v[0] = std::fabs(top);
                v[1] = std::fabs(bot);
                v[2] = v[3] = e;
                v[4] = 1.0;
            }
        } else {
            // (6.77): sigma_c,max / f_cd,fat <= 0.5 + 0.45 sigma_c,min / f_cd,fat <= 0.9 (0.8).
            const double e = 0.001 * std::fabs(bot) / fcd_fat;
            const double limit = 0.5 + 0.45 * 0.001 * std::fabs(top) / fcd_fat;
            const double u = Fatigue_Capped_Utilisation(e, limit, c_lim);
            if (u > best) {
                best = u;
                v[0] = std::fabs(top);
                v[1] = std::fabs(bot);
                v[2] = u;
                v[3] = e;
                v[4] = limit;
            }
        }
    }
}

// The largest sum of the areas a raise of the check may reach [cm2]: the
// block's largest reinforcement ratio (EN 1992-1-1, 9.2.1.1 (3)), the
// gross section where none is given.
double Largest_Sum(const Calc21_Block *b)
{
    const double gross = b->concrete_area * 10000.0;
    const double ratio = b->max_reinforcement_ratio > 0.001 ? std::min(b->max_reinforcement_ratio, 100.0) : 100.0;
    return 0.01 * ratio * gross;
}

// A combination without equilibrium: its forces f ask for more steel than
// the working areas w hold. As the standard section's fatigue check adds
// steps to its tensioned faces, the groups in tension under f (by the
// elastic stress of the gross section; every group when none is) are
// raised, from MIN_START_AREA on and by a tenth (at least MIN_START_AREA)
// at a time, until the section carries f. 1 with equilibrium (w raised,
// applied and result holding the state), 0 when the next raise would pass
// the largest sum (w as last tried).
int Raise_To_Equilibrium(Calc21_Block *b, Ziruri_Group *handles[MSQ_HANDLE_COUNT], double *w, int n,
                         const double *f, double *input, double *result)
{
    double stress[CALC21_MAX_GROUPS] = {};
    Calc21_Group_Elastic_Stresses(handles, b->first_bar_group, n, f[0], f[1], f[2], b->concrete_area,
                                  b->second_moment_y * 0.0001, b->second_moment_z * 0.0001, b->centroid_y * 0.01,
                                  b->centroid_z * 0.01, stress);
    const bool any = std::any_of(stress, stress + n, [](double v) { return v > 0.0; });
    const double largest = Largest_Sum(b);
    for (;;) {
        double next[CALC21_MAX_GROUPS];
        std::copy(w, w + n, next);
        for (int k = 0; k < n; ++k)
            if (!any || stress[k] > 0.0)
                next[k] = w[k] < 0.001 ? MIN_START_AREA : w[k] + std::max(0.1 * w[k], MIN_START_AREA);
        if (Check21_Sum(next, n) > largest)
            return 0;
        std::copy(next, next + n, w);
        Check21_Apply_Areas(b, handles, w, nullptr);
        if (Check21_Analyse_Forces(f, input, result))
            return 1;
    }
}

} // namespace

int Check21_Fatigue(Calc21_Block *b, const Calc21_Combination_List *list, int openings, int point_openings,
                    Ziruri_Group *handles[MSQ_HANDLE_COUNT], double *areas, double *input, double *result)
{
    if (!b || !handles || !areas || !input || !result)
        return 0;
    Material_Set &m = b->materials;
    const int n = Check21_Groups(b);
    b->fatigue_failure = SERVICE_FAILURE_NONE;
    b->fatigue_failure_comb = 0;
    if (m.concrete_count < 1 || m.steel_count < n)
        return 0;
    const double lambda = Fatigue_Gamma_F_Fat(&m, b->fatigue_simplified);
    double gamma_c = b->gamma_c_fat, gamma_s = b->gamma_s_fat;
    if (m.new_codes) {
        // Unset factors would pass with 1.0 what the code's factors fail.
        gamma_c = gamma_c <= 0.001 ? GAMMA_C_FAT : gamma_c;
        gamma_s = gamma_s <= 0.001 ? GAMMA_S_FAT : gamma_s;
    } else {
        gamma_c = gamma_c <= 0.001 ? 1.0 : gamma_c;
        gamma_s = gamma_s <= 0.001 ? 1.0 : gamma_s;
    }
    // f_cd,fat (EN 1992-1-1, (6.76)) with the persistent situation's alpha_cc
    // of the annex and beta_cc(t0) of the position's cement class.
    const double fcd_fat = Nwcalc15_Fcd_Fat(&m, gamma_c, b->fatigue_start_age);
    b->fcd_fat = fcd_fat;
    const double limit_s = 1000.0 * b->fatigue_range / gamma_s; // [kN/m2]
    std::fill(std::begin(b->fatigue_concrete_values), std::end(b->fatigue_concrete_values), 0.0);
    std::fill(std::begin(b->fatigue_shear_values), std::end(b->fatigue_shear_values), 0.0);
    double w[CALC21_MAX_GROUPS] = {};
    for (int k = 0; k < n; ++k)
        w[k] = areas[k] <= b->groups[k].max_area - 0.001 ? areas[k] : b->groups[k].max_area;
    const Check21_Fatigue_Factors factors{lambda, gamma_c, gamma_s, fcd_fat,
                                          gamma_s > 0.0 ? b->fatigue_shear_range / gamma_s : 0.0};
    const Calc21_Combination_List *use = b->fatigue_on == 2 ? list : b->fatigue_on == 1 ? &b->design_list : nullptr;
    const bool add_second = use == &b->design_list;
    // Every end goes through the shear part (links, struts), which marks
    // its result failed when the areas carry a failure code.
    auto finish = [&]() {
        Check21_Fatigue_Shear(b, use, add_second, n > 0 ? w[0] : 0.0, factors);
        std::copy(w, w + n, areas);
        return 0;
    };
    if (!b->fatigue_steel_on && !b->fatigue_concrete_on)
        return finish();
    if (Check21_Sum(w, n) < 0.001 && m.concrete[0].eps_cs < -0.001)
        for (int k = 0; k < n; ++k)
            w[k] = std::max(MIN_START_AREA / std::max(n, 1), 0.001);
    if (!use || !use->rows || use->count < 2) {
        if (n > 0)
            b->group_areas[0][4] = -3.0;
        b->fatigue_shear_values[0] = -1.0;
        return 0;
    }
    for (int k = 0; k < n; ++k)
        b->group_results[k].values[14] = b->group_results[k].values[15] = 0.0;
    // A stress range needs two cyclically consecutive combinations that differ.
    bool ranges = false;
    for (int c = 0; c < use->count && !ranges; ++c) {
        double f1[3], f2[3];
        Check21_Row_Forces(b, use, c, add_second, 1.0, f1);
        Check21_Row_Forces(b, use, (c + 1) % use->count, add_second, 1.0, f2);
        for (int j = 0; j < 3; ++j)
            ranges = ranges || std::fabs(f1[j] - f2[j]) > 0.001;
        if (b->fatigue_shear) {
            const Calc21_Combination_Row &r1 = use->rows[c], &r2 = use->rows[(c + 1) % use->count];
            ranges = ranges || std::fabs(r1.v_y - r2.v_y) > 0.001 || std::fabs(r1.v_z - r2.v_z) > 0.001;
        }
    }
    if (!ranges)
        return finish();
    Check21_Neutral_Concrete(b, handles, openings, point_openings);

    // Concrete points: the outline's (a polygon: and the openings').
    std::vector<Check21_Points> concrete;
    concrete.push_back(Check21_Group_Points(Calc21_Handle(handles, b->outline_group)));
    if (b->section_kind == 4)
        for (int k = 0; k < std::clamp(openings, 0, 5); ++k)
            concrete.push_back(Check21_Group_Points(Calc21_Handle(handles, b->first_opening_group + k)));
    std::vector<Check21_Points> bars(n);
    size_t concrete_count = 0, bar_count = 0;
    for (const Check21_Points &p : concrete)
        concrete_count += p.offset >= 0 ? p.count : 0;
    for (int k = 0; k < n; ++k) {
        bars[k] = Check21_Group_Points(Calc21_Handle(handles, b->first_bar_group + k));
        bar_count += bars[k].offset >= 0 ? bars[k].count : 0;
    }
    Ranges cr, sr;
    const double gross = b->concrete_area * 10000.0;
    const double largest = Largest_Sum(b);
    for (int pass = 0;; ++pass) {
        if (Check21_Sum(w, n) > gross || pass >= 1000) {
            w[0] = -2.0;
            break;
        }
        Check21_Apply_Areas(b, handles, w, nullptr);
        cr.Reset(concrete_count);
        sr.Reset(bar_count);
        int counted = 0;
        bool raised_to_equilibrium = false;
        for (int c = 0; c < use->count; ++c) {
            double f[3];
            Check21_Row_Forces(b, use, c, add_second, 1.0, f);
            if (Calc21_All_Below(f, 0.001 - 1e-15)) {
                for (size_t i = 0; i < concrete_count; ++i)
                    cr.Take(i, 0.0);
                for (size_t i = 0; i < bar_count; ++i)
                    sr.Take(i, 0.0);
                continue;
            }
            ++counted;
            if (!Check21_Analyse_Forces(f, input, result)) {
                // Check only: the given areas cannot carry the forces. A
                // design raises them until they do, and the pass starts
                // again with them; only a raise beyond the largest ratio
                // fails.
                if (!b->fatigue_raise_on) {
                    w[0] = -1.0;
                    b->fatigue_failure = SERVICE_FAILURE_NO_EQUILIBRIUM;
                    b->fatigue_failure_comb = c;
                    return finish();
                }
                if (!Raise_To_Equilibrium(b, handles, w, n, f, input, result)) {
                    w[0] = CHECK21_FATIGUE_MAX_RATIO;
                    return finish();
                }
                raised_to_equilibrium = true;
                break;
            }
            size_t i = 0;
            for (const Check21_Points &p : concrete)
                for (int j = 0; p.offset >= 0 && j < p.count; ++j)
                    cr.Take(i++, result[ZIRURI_R_STRESSES + p.offset + j]);
            i = 0;
            for (const Check21_Points &p : bars)
                for (int j = 0; p.offset >= 0 && j < p.count; ++j)
                    sr.Take(i++, result[ZIRURI_R_STRESSES + p.offset + j]);
        }
        if (raised_to_equilibrium) {
            --pass; // the same pass again with the raised areas
            continue;
        }
        if (counted == 0)
            break;
        // Per group the point of the largest range.
        double s_max[CALC21_MAX_GROUPS] = {}, s_min[CALC21_MAX_GROUPS] = {};
        size_t i = 0;
        for (int k = 0; k < n; ++k) {
            double best = -1.0;
            for (int j = 0; bars[k].offset >= 0 && j < bars[k].count; ++j, ++i)
                if (sr.hi[i] - sr.lo[i] > best) {
                    best = sr.hi[i] - sr.lo[i];
                    s_max[k] = sr.hi[i];
                    s_min[k] = sr.lo[i];
                }
            const double fyd = 1000.0 * m.steel[k].fyd;
            s_max[k] = std::clamp(s_max[k], -fyd, fyd);
            s_min[k] = std::clamp(s_min[k], -fyd, fyd);
            if (w[k] < 0.001)
                s_max[k] = s_min[k] = 0.0;
            double *v = b->group_results[k].values;
            if (pass == 0) {
                v[14] = lambda * s_max[k];
                v[15] = lambda * s_min[k];
            }
            v[16] = lambda * s_max[k];
            v[17] = lambda * s_min[k];
        }
        if (b->fatigue_steel_on && b->fatigue_raise_on && limit_s > 0.0) {
            // EN 1992-1-1, (6.71): gamma_F,fat Delta sigma_s <= Delta sigma_Rsk / gamma_s,fat.
            int capped = 0, units[CALC21_MAX_GROUPS];
            Check21_Units(b, handles, units);
            bool raised = false, stop = false;
            for (int k = 0; k < n && !stop; ++k) {
                const double r = lambda * (s_max[k] - s_min[k]) / limit_s;
                const double a_max = b->groups[k].max_area;
                if (w[k] > a_max - 0.001) {
                    if (r > CHECK21_TOLERANCE) {
                        w[0] = -4.0;
                        stop = true;
                    }
                    ++capped;
                    continue;
                }
                if (r <= CHECK21_TOLERANCE)
                    continue;
                double a = Check21_Raised_Area(w[k], r, pass, gross, units[k]);
                if (a >= a_max) {
                    a = a_max;
                    ++capped;
                }
                w[k] = a;
                raised = true;
            }
            if (stop || (n > 0 && capped == n && raised)) {
                if (!stop)
                    w[0] = -4.0;
                break;
            }
            if (raised) {
                if (b->distribution_mode < 1) {
                    bool take[CALC21_MAX_GROUPS];
                    std::fill(take, take + n, true);
                    Check21_Equal_Areas(w, units, take, n);
                }
                if (Check21_Sum(w, n) > largest) {
                    w[0] = CHECK21_FATIGUE_MAX_RATIO;
                    break;
                }
                continue;
            }
        }
        if (b->fatigue_concrete_on)
            Concrete_Check(b, cr, fcd_fat);
        break;
    }
    return finish();
}
