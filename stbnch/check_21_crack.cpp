// check_21_crack.cpp - the crack check of a general section (EN 1992-1-1,
// 7.3) on rectangles, T- and I-sections with up to four corner groups: the
// largest steel stress of every group over the combinations, its effective
// tension area, the limit of the chosen method (permissible steel strain;
// bar diameters of Table 7.2N, 7.3.3; calculated crack width, 7.3.4), the
// raising of the areas pass by pass, and the minimum reinforcement against
// restraint (7.3.2) face by face through the crack-control engine.
#include <algorithm>
#include <cmath>

#include "beton/bemessung/model_21.h"
#include "didivaze/xziruri_current.h"
#include "itools/rounding.h"
#include "material/concrete_classes.h"
#include "stbnch/check_21_internal.h"
#include "stbnch/riss_crack_engine.h"

double CHECK21_KC_GIVEN = 0.0;

namespace {

constexpr double HUGE_STRESS = 3.4028234663852886e+38;

struct Crack_Run {
    Calc21_Block *b;
    const Calc21_Combination_List *list;
    int openings, point_openings;
    Ziruri_Group **handles;
    double *input, *result;
    int n;
    double w[CALC21_MAX_GROUPS];
    double given[CALC21_MAX_GROUPS];
    double sigma[4], ac_eff[4], ratio[4];
    double h, width;
    double k2 = -1.0;
    double forces[3] = {}; // N, M_y, M_z of the governing combination [kN, kNm]
    double eps_min = 0.0;  // extreme concrete strains of the governing state
    double eps_max = 0.0;
    int pass = 0;
    bool from_design = false;
};

// Largest bar diameter of Table 7.2N [mm] by crack width row (0: 0.4 ..
// 3: 0.1 mm) and stress column (0: 450 .. 11: 30 N/mm2); 0 no value.
constexpr double PHI_TABLE[4][12] = {
    {6, 8, 10, 12, 16, 20, 32, 40, 40, 40, 40, 40},
    {5, 6, 8, 10, 12, 16, 25, 32, 40, 40, 40, 40},
    {0, 4, 5, 6, 8, 12, 16, 25, 32, 40, 40, 40},
    {0, 0, 4, 5, 6, 8, 10, 12, 16, 25, 32, 40},
};
constexpr double PHI_STRESS[12] = {450, 400, 360, 320, 280, 240, 200, 160, 120, 90, 60, 30};

} // namespace

// Limit diameter phi*_s of Table 7.2N for w_k [mm] and sigma_s [N/mm2]
// (recommended values). 0 the value; 1 the stress lies above the table's
// values for w_k (*raise_by receives the factor, at least 1.001); -1 the
// width cannot be interpolated.
int Check21_Table_Diameter(double wk, double sigma, double *phi, double *raise_by)
{
    double wr = std::clamp(100.0 * wk, 10.0, 40.0);
    int upper = -1, lower = -1; // rows with the larger and the smaller width
    for (int r = 0; r < 4; ++r)
        if (std::fabs(wr - (40.0 - 10.0 * r)) <= 0.01)
            upper = lower = r;
    if (upper < 0) {
        for (int r = 0; r < 3; ++r)
            if (wr < 40.0 - 10.0 * r && wr > 30.0 - 10.0 * r) {
                upper = r;
                lower = r + 1;
            }
        if (upper < 0)
            return -1;
    }
    if (sigma > 450.0) {
        *raise_by = std::max(sigma / 450.0, 1.001);
        return 1;
    }
    sigma = std::max(sigma, 30.0);
    int col = 0; // columns col (higher stress) and col + 1
    while (col < 10 && sigma < PHI_STRESS[col + 1])
        ++col;
    const double s_hi = PHI_STRESS[col], s_lo = PHI_STRESS[col + 1];
    auto row_value = [&](int r, double *out) {
        const double a = PHI_TABLE[r][col], c = PHI_TABLE[r][col + 1];
        if (a <= 0.0 || c <= 0.0)
            return false;
        *out = c + (a - c) * (sigma - s_lo) / (s_hi - s_lo);
        return true;
    };
    double p_up = 0.0, p_lo = 0.0;
    if (!row_value(upper, &p_up) || !row_value(lower, &p_lo)) {
        *raise_by = std::max(sigma / s_lo, 1.001);
        return 1;
    }
    const double w_up = 40.0 - 10.0 * upper, w_lo = 40.0 - 10.0 * lower;
    *phi = upper == lower ? p_up : p_lo + (p_up - p_lo) * (wr - w_lo) / (w_up - w_lo);
    return 0;
}


namespace {

// The recovery of a combination without equilibrium: larger areas by a
// design of the forces, start areas, or a small disturbance of the forces.
bool Recover(Crack_Run &c, double *f, double sum)
{
    Calc21_Block *b = c.b;
    const int n = c.n;
    if (sum >= 0.001) {
        double in[ZIRURI_INPUT_SIZE] = {f[0], f[1], f[2], 1.0, 0.0, 100.0};
        CALC21_ANALYSE(4, in, c.result);
        if (c.result[ZIRURI_R_LOAD_FACTOR] > CALC21_ZERO && c.result[ZIRURI_R_SCALE] > 0.0) {
            const double scale = c.result[ZIRURI_R_SCALE];
            for (int k = 0; k < n; ++k)
                c.w[k] *= scale;
            Check21_Apply_Areas(b, c.handles, c.w, nullptr);
            if (Check21_Analyse_Forces(f, c.input, c.result))
                return true;
            std::copy(c.given, c.given + n, c.w);
            Check21_Apply_Areas(b, c.handles, c.w, nullptr);
        }
    }
    bool small = false;
    for (int k = 0; k < n; ++k)
        if (c.w[k] < 0.001) {
            c.w[k] = MIN_START_AREA;
            small = true;
        }
    if (small) {
        Check21_Apply_Areas(b, c.handles, c.w, nullptr);
        if (Check21_Analyse_Forces(f, c.input, c.result))
            return true;
        if (sum >= 0.001) {
            std::copy(c.given, c.given + n, c.w);
            Check21_Apply_Areas(b, c.handles, c.w, nullptr);
        } else {
            while (n > 0 && Check21_Sum(c.w, n) < 100.0 * b->concrete_area * 100.0) {
                for (int k = 0; k < n; ++k)
                    c.w[k] += MIN_START_AREA;
                Check21_Apply_Areas(b, c.handles, c.w, nullptr);
                if (Check21_Analyse_Forces(f, c.input, c.result))
                    return true;
            }
        }
    }
    if (std::fabs(f[1]) < 0.001)
        f[1] = std::fabs(f[2]) >= 0.001 ? 0.01 * f[2] : 0.01;
    else if (std::fabs(f[2]) >= 0.001)
        f[0] = Round_To_Step(f[0], 0.1);
    else
        f[2] = 0.01 * f[1];
    return Check21_Analyse_Forces(f, c.input, c.result);
}

// Cap of h_c,ef in bending about one axis across the depth `depth` [cm]
// of the section in that direction. Recommended values (EN 1992-1-1, 7.3.2
// (3), Figure 7.1 (b)): (depth - x)/3 and depth/2, x the compression zone
// of the cracked section in the governing state; the annex rules keep the
// depth itself.
double Bending_Cap(const Crack_Run &c, double depth)
{
    const Nad_Ec2_Params *annex = c.b->materials.annex;
    if (annex && annex->base_number != 0)
        return depth;
    if (c.eps_max <= 0.0 || c.eps_max - c.eps_min <= 0.0)
        return depth / 2.0;
    const double tension = depth * c.eps_max / (c.eps_max - c.eps_min);
    return std::min(tension / 3.0, depth / 2.0);
}

// Effective tension areas [cm2] of the corner groups (EN 1992-1-1, 7.3.2
// (3): h_c,ef = 2.5 (h - d) within the caps) for the governing forces f.
void Effective_Areas(Crack_Run &c, const double *f)
{
    const Calc21_Block *b = c.b;
    const double h = c.h, w = c.width;
    const bool only_y = std::fabs(f[1]) > 0.001 && std::fabs(f[2]) < 0.001;
    const bool only_z = std::fabs(f[1]) <= 0.001 && std::fabs(f[2]) > 0.001;
    auto t = [&](double cover, double cap) { return std::min(2.5 * cover, cap); };
    double *a = c.ac_eff;
    if (only_y || only_z) {
        const bool tension = c.k2 == 1.0; // the whole section in tension: h/2
        if (only_y) {
            const double cap = tension ? 0.5 * h : Bending_Cap(c, h);
            const double top = t(b->top_cover, cap) * w / 2.0;
            const double bottom = t(b->bottom_cover, cap) * w / 2.0;
            a[0] = a[1] = top;
            a[2] = a[3] = bottom;
        } else {
            const double cap = tension ? 0.5 * w : Bending_Cap(c, w);
            const double right = t(b->right_cover, cap) * h / 2.0;
            const double left = t(b->left_cover, cap) * h / 2.0;
            a[0] = a[3] = right;
            a[1] = a[2] = left;
        }
        return;
    }
    if (c.k2 == 1.0) {
        const double tt = t(b->top_cover, h / 2), tb = t(b->bottom_cover, h / 2);
        const double tr = t(b->right_cover, w / 2), tl = t(b->left_cover, w / 2);
        a[0] = (tt * w + tr * h) / 4.0;
        a[1] = (tt * w + tl * h) / 4.0;
        a[2] = (tl * h + tb * w) / 4.0;
        a[3] = (tr * h + tb * w) / 4.0;
        return;
    }
    const double tt = t(b->top_cover, h), tb = t(b->bottom_cover, 0.3 * h);
    const double tr = t(b->right_cover, w), tl = t(b->left_cover, w);
    const double r = std::max(h / 2 - tt, 0.0), r2 = std::max(h / 2 - tb, 0.0);
    a[0] = tr * r + tt * w / 2;
    a[1] = tl * r + tt * w / 2;
    a[2] = tl * r2 + tb * w / 2;
    a[3] = tr * r2 + tb * w / 2;
}

} // namespace

// Crack width of one group (EN 1992-1-1, 7.3.4) into its result row and
// the limit diameter phi_s [mm] for which the width would reach w_k.
double Check21_Crack_Width(const Calc21_Block *b, int group, const double *forces, double sigma, double ac_eff,
                           double area, double k2, Group_Check_Result *g)
{
    const Material_Set &m = b->materials;
    const double es = m.steel[0].es;
    const double ecm = m.concrete[0].ecm;
    const double alpha_e = ecm > 0.0 ? es / ecm : 0.0;
    const double fct = b->fct_ratio_final_crack * m.concrete[0].fctm;
    const double kt = b->kt_choice == 0 ? 0.4 : b->kt_choice == 1 ? 0.6 : b->user_kt;
    const bool recommended = !m.annex || m.annex->base_number == 0;
    double rho = area / ac_eff;
    const double x = kt * (fct / rho) * (1.0 + alpha_e * rho);
    // EN 1992-1-1, (7.9): eps_sm - eps_cm >= 0.6 sigma_s / E_s.
    const double delta = std::max(0.6 * sigma, sigma - x);
    const double phi = b->groups[group].bar_diameter;
    double k3 = m.annex ? m.annex->k3_crack : 3.4;
    double k4 = m.annex ? m.annex->k4_crack : 0.425;
    if (k4 <= 0.0) {
        k3 = 3.4;
        k4 = 0.425;
    }
    // The cover of the face whose crack width is checked: the face across
    // which the bending acts; in oblique bending both faces of the corner,
    // and the larger cover (the larger width) governs.
    int faces[2] = {};
    const int count = Check21_Bending_Faces(group, forces, faces);
    double d_g = 0.0;
    for (int i = 0; i < count; ++i)
        d_g = std::max(d_g, Check21_Face_Distance(b, faces[i]));
    double c_g = d_g - 0.05 * phi; // cover to the bar [cm]
    if (k3 <= 0.0)
        c_g = std::min(c_g, 3.0);
    double k12 = 1.0;
    if (recommended)
        k12 = (b->bond_class ? 1.6 : 0.8) * k2;
    else
        rho = std::max(rho, fct / sigma);
    const double opening = b->wk * es / delta; // [mm]
    const double phi_s = (opening - 10.0 * k3 * c_g) * rho / (k12 * k4);
    // EN 1992-1-1, (7.11) with the annex's k3 and k4 (German annex: k3 0,
    // k4 1/3.6, so phi / (3.6 rho)), and (7.8).
    const double sr_max = 10.0 * k3 * c_g + k12 * k4 * phi / rho;
    g->values[2] = x / std::max(alpha_e, 1e-9);
    g->values[8] = sr_max * delta / es;
    g->values[10] = 1000.0 * delta / es;
    g->values[11] = sr_max;
    return phi_s;
}

namespace {

// Limit ratio of every group by the method; true when the pass must start
// again at once (a stress above the table raised an area).
enum class Limits { DONE, AGAIN, TABLE_FAILED };

Limits Method_Limits(Crack_Run &c, double eps_max)
{
    Calc21_Block *b = c.b;
    const Material_Set &m = b->materials;
    const double fct = b->fct_ratio_final_crack * m.concrete[0].fctm;
    for (int k = 0; k < c.n; ++k)
        c.ratio[k] = 0.0;
    if (b->crack_method == 0) {
        for (int k = 0; k < c.n; ++k)
            if (b->groups[k].bar_diameter > 0.0) {
                c.ratio[k] = b->permissible_steel_strain > 0.0 ? eps_max / b->permissible_steel_strain : 0.0;
                b->group_results[k].values[0] = eps_max;
            }
        return Limits::DONE;
    }
    b->crack_fct_eff = fct;
    const bool recommended = !m.annex || m.annex->base_number == 0;
    const double kt = b->kt_choice == 0 ? 0.4 : b->kt_choice == 1 ? 0.6 : b->user_kt;
    for (int k = 0; k < c.n; ++k) {
        Group_Check_Result &g = b->group_results[k];
        const double phi = b->groups[k].bar_diameter;
        if (phi <= 0.0)
            continue;
        const double sigma = c.sigma[k], ac = c.ac_eff[k];
        g.values[0] = sigma;
        g.values[8] = 0.0; // no width from another group
        if (sigma < 0.001 || ac < 0.001) {
            for (int v = 1; v <= 13; ++v)
                if (v != 4 && v != 5 && v != 6 && v != 9 && v != 12 && v != 13)
                    g.values[v] = 0.0;
            continue;
        }
        double phi_s = 0.0;
        if (b->crack_method == 1) {
            double phi_star = 0.0, raise_by = 1.0;
            if (recommended) {
                const int t = Check21_Table_Diameter(b->wk, sigma, &phi_star, &raise_by);
                if (t < 0)
                    return Limits::TABLE_FAILED;
                if (t > 0) {
                    c.w[k] = std::max(c.w[k], 0.001) * raise_by;
                    return Limits::AGAIN;
                }
            } else {
                phi_star = 17.4 * b->wk * m.steel[k].es / (sigma * sigma);
            }
            phi_s = phi_star * fct / 2.9;
            if (recommended) {
                // EN 1992-1-1 (7.6N) in bending, (7.7N) with the whole
                // section in tension.
                phi_s *= Check21_Load_Diameter_Factor(b, k, c.forces, c.h, c.width, c.k2 == 1.0, fct);
            } else {
                // Annex form: the steel force of the tension zone, not below
                // f_ct,eff.
                const double rho = c.w[k] / ac;
                phi_s = phi_s * std::max(rho * (1.0 - kt) * sigma, fct) / fct;
            }
            g.values[3] = 0.0;
        } else {
            const bool counted = c.n * c.w[k] * 5e-5 / b->concrete_area > CALC21_ZERO;
            if (!counted || c.w[k] < 0.001) {
                g.values[1] = 60.0;
                g.values[7] = ac;
                continue;
            }
            phi_s = Check21_Crack_Width(b, k, c.forces, sigma, ac, c.w[k], c.k2, &g);
        }
        double limit = phi_s;
        if (phi_s < 1.0)
            limit = 1.0;
        else if (phi_s > 60.0)
            limit = 60.0;
        c.ratio[k] = phi / limit;
        g.values[1] = limit;
        g.values[7] = ac;
    }
    return Limits::DONE;
}

// The raising of the areas after the limits: 1 raised (next pass), 0 no
// raise needed, -1 a code was written into W[0].
int Raise(Crack_Run &c, int governing)
{
    Calc21_Block *b = c.b;
    const double gross = b->concrete_area * 10000.0;
    int units[CALC21_MAX_GROUPS];
    Check21_Units(b, c.handles, units);
    int capped = 0;
    bool raised = false;
    for (int k = 0; k < c.n; ++k) {
        if (b->groups[k].bar_diameter <= 0.0)
            continue;
        const double a_max = b->groups[k].max_area;
        if (c.w[k] > a_max - 0.001) {
            b->group_results[k].crack_combination = governing;
            if (c.ratio[k] > CHECK21_TOLERANCE) {
                c.w[0] = -4.0;
                return -1;
            }
            if (c.w[k] > a_max + 0.001)
                c.w[k] = a_max;
            ++capped;
            continue;
        }
        if (c.ratio[k] <= CHECK21_TOLERANCE)
            continue;
        b->group_results[k].crack_combination = governing;
        double a = Check21_Raised_Area(c.w[k], c.ratio[k], c.pass, gross, units[k]);
        if (a >= a_max) {
            a = a_max;
            ++capped;
        }
        c.w[k] = a;
        raised = true;
    }
    if (c.n > 0 && capped == c.n) {
        c.w[0] = -4.0;
        return -1;
    }
    if (!raised)
        return 0;
    if (b->distribution_mode < 1) {
        bool take[CALC21_MAX_GROUPS];
        for (int k = 0; k < c.n; ++k)
            take[k] = b->groups[k].bar_diameter > 0.0;
        Check21_Equal_Areas(c.w, units, take, c.n);
    }
    return 1;
}

// Outcome of the crack-width part.
enum class Width { MINIMUM, HAND_BACK, CODE_4, CODE_6 };

Width Crack_Width_Passes(Crack_Run &c, double *width_areas)
{
    Calc21_Block *b = c.b;
    const int n = c.n;
    for (;;) {
        if (Check21_Sum(c.w, n) >= b->concrete_area * 10000.0) {
            c.w[0] = -2.0;
            return Width::MINIMUM;
        }
    again:
        const double sum = Check21_Sum(c.w, n);
        int governing = -2;
        Check21_Apply_Areas(b, c.handles, c.w, nullptr);
        for (int k = 0; k < n; ++k) {
            c.sigma[k] = -HUGE_STRESS;
            c.ac_eff[k] = 0.0;
            c.ratio[k] = 0.0;
        }
        double sigma_g = 0.0, eps_max = 0.0;
        bool first_row = true;
        for (int row = 0; row < c.list->count; ++row) {
            double f[3];
            Check21_Row_Forces(b, c.list, row, c.from_design, c.from_design ? MODEL21_CRACK_FACTOR : 1.0, f);
            if (Calc21_All_Below(f, 0.001 - 1e-15))
                continue;
            bool found = Check21_Analyse_Forces(f, c.input, c.result);
            if (!found && !b->crack_raise_on) {
                // Check only: the given areas have no equilibrium in the
                // cracked state under the row's forces (no bar across the
                // crack, or too little): the crack width is unbounded and
                // the check fails with that reason.
                c.w[0] = -1.0;
                b->crack_failure = SERVICE_FAILURE_NO_EQUILIBRIUM;
                return Width::HAND_BACK;
            }
            if (!found) {
                found = Recover(c, f, sum);
                if (!found) {
                    c.w[0] = -1.0;
                    return Width::HAND_BACK;
                }
            }
            if (row == 0 && first_row) {
                const double e1 = c.result[ZIRURI_R_CONCRETE_MIN], e2 = c.result[ZIRURI_R_CONCRETE_MAX];
                b->service_eps_1 = e1;
                b->service_eps_2 = e2;
                b->service_state_set = 1;
                double angle = 0.0;
                if (std::fabs(e1 - e2) > 0.001) {
                    angle = c.result[ZIRURI_R_ANGLE];
                    if (angle < -CALC21_ZERO)
                        angle += 360.0;
                    c.result[ZIRURI_R_ANGLE] = angle;
                }
                b->service_angle = angle;
                if (ZIRURI_CURRENT)
                    Calc21_Copy_Point_Values(b, ZIRURI_CURRENT, c.handles, c.result);
            }
            first_row = false;
            eps_max = std::max(eps_max, c.result[ZIRURI_R_STEEL_MAX]);
            for (int k = 0; k < n; ++k) {
                const Check21_Points p = Check21_Group_Points(Calc21_Handle(c.handles, b->first_bar_group + k));
                for (int i = 0; p.offset >= 0 && i < p.count; ++i)
                    c.sigma[k] = std::max(c.sigma[k], c.result[ZIRURI_R_STRESSES + p.offset + i]);
            }
            for (int k = 0; k < n; ++k) {
                if (c.w[k] < 0.001 || b->groups[k].bar_diameter < 0.001)
                    c.sigma[k] = 0.0;
                if (c.sigma[k] > sigma_g) {
                    sigma_g = c.sigma[k];
                    governing = row;
                }
            }
        }
        sigma_g *= 0.001;
        for (int k = 0; k < n; ++k) {
            const double ftd = b->materials.steel[k].ftd;
            c.sigma[k] = std::clamp(c.sigma[k] * 0.001, -ftd, ftd);
        }
        if (b->crack_method == 0 && eps_max < 1e-5) {
            for (int k = 0; k < n; ++k)
                b->group_results[k].values[0] = eps_max;
            return Width::MINIMUM;
        }
        if (b->crack_method != 0) {
            if (sigma_g < 0.001 || governing < 0) {
                for (int k = 0; k < n; ++k)
                    b->group_results[k].values[0] = std::max(c.sigma[k], 0.0);
                return Width::MINIMUM;
            }
            double f[3];
            Check21_Row_Forces(b, c.list, governing, c.from_design, c.from_design ? MODEL21_CRACK_FACTOR : 1.0,
                               f);
            if (Calc21_All_Below(f, 0.001 - 1e-15))
                return Width::MINIMUM;
            if (!Check21_Analyse_Forces(f, c.input, c.result)) {
                c.w[0] = -1.0;
                if (!b->crack_raise_on)
                    b->crack_failure = SERVICE_FAILURE_NO_EQUILIBRIUM;
                return Width::HAND_BACK;
            }
            const double e1 = std::min(c.result[ZIRURI_R_CONCRETE_MIN], c.result[ZIRURI_R_CONCRETE_MAX]);
            const double e2 = std::max(c.result[ZIRURI_R_CONCRETE_MIN], c.result[ZIRURI_R_CONCRETE_MAX]);
            if (e1 >= -CALC21_ZERO && e2 > CALC21_ZERO)
                c.k2 = 1.0;
            else if (e1 < -CALC21_ZERO && e2 > CALC21_ZERO)
                c.k2 = 0.5;
            else if (c.k2 < 0.0)
                return Width::HAND_BACK;
            std::copy(f, f + 3, c.forces);
            c.eps_min = e1;
            c.eps_max = e2;
            if (b->section_kind >= 0 && b->section_kind <= 2)
                Effective_Areas(c, f);
        }
        const Limits l = Method_Limits(c, eps_max);
        if (l == Limits::TABLE_FAILED) {
            c.w[0] = -6.0;
            return Width::MINIMUM;
        }
        if (l == Limits::AGAIN) {
            if (++c.pass > 999) {
                c.w[0] = -2.0;
                return Width::MINIMUM;
            }
            goto again;
        }
        if (!b->crack_raise_on)
            return Width::MINIMUM;
        const int raised = Raise(c, governing);
        if (raised < 0)
            return Width::HAND_BACK;
        if (raised == 0) {
            std::copy(c.w, c.w + n, width_areas);
            return Width::MINIMUM;
        }
        if (++c.pass > 999) {
            c.w[0] = -2.0;
            return Width::MINIMUM;
        }
    }
}

// Minimum reinforcement against restraint (EN 1992-1-1, 7.3.2), face by
// face: each corner group takes, as minimum area, half of the larger face
// minimum (two corner groups share a face), and the terms of that face, so
// that k_c k f_ct,eff A_ct / sigma_s of its row gives its area: k, k_c,
// sigma_s and M_cr of the face, A_ct and A_c,eff as the group's half.
void Minimum_Reinforcement(Crack_Run &c, double *minimum)
{
    Calc21_Block *b = c.b;
    Material_Set &m = b->materials;
    const int n = std::min(c.n, 4);
    double ratio = b->fct_ratio_first_crack < 0.001 ? 1.0 : b->fct_ratio_first_crack;
    double f = ratio * m.concrete[0].fctm;
    for (int k = 0; k < c.n; ++k) {
        minimum[k] = 0.0;
        for (int v : {4, 5, 6, 9, 12, 13})
            b->group_results[k].values[v] = 0.0;
        b->group_results[k].restraint = Group_Restraint_Parts{};
    }
    b->crack_restraint_mean = b->crack_fct_eff_mean = 0.0;
    const bool given_kc = b->kc_choice == 3;
    const int kind = given_kc ? 0 : b->kc_choice;
    const double h = c.h, w = c.width;
    const double fmin = Stbmat_Min_Fct_Eff(0, m.concrete[0].lightweight);
    auto keep_min = [&]() {
        if (b->keep_min_fct && ratio > 0.999 && f < fmin)
            f = fmin;
    };
    // Bending restraint: the given axial force alone; the restraint's own
    // bending is the engine's, face by face (a T or I section by its parts).
    double n_ct = b->restraint_force;
    if (kind == 1) {
        keep_min();
        n_ct = 1000.0 * b->concrete_area * f;
        if (b->restraint_force > 0.001)
            n_ct = std::min(n_ct, b->restraint_force);
    }
    double fct_sum = 0.0;
    int faces = 0;
    for (int k = 0; k < n; ++k) {
        for (int face : CHECK21_CORNER_FACES[k]) {
            const bool height_dir = face == 0 || face == 2;
            const int slot = face <= 1 ? 0 : 1;
            double phis[2] = {}, covers[2] = {}, act[2] = {}, as_min[2] = {}, kc[2] = {}, ac[2] = {}, mcr[2] = {},
                   ss[2] = {};
            Riss_Flange_Part flange[2] = {};
            const double phi = b->groups[k].bar_diameter;
            phis[slot] = phi;
            covers[slot] = std::min(Check21_Face_Distance(b, face) - 0.05 * phi, 3.0) * 10.0;
            Crack_Record r;
            Check21_Restraint_Face_Record(b, face, h, w, n_ct, &r);
            r.layer_count = 2;
            r.mode = 1;
            r.environment_class = b->environment_class;
            r.k_rule = b->k_choice;
            r.stress_kind = kind;
            r.bond_kind = b->bond_class;
            r.keep_min_fct = b->keep_min_fct;
            r.slow_hardening = b->slow_hardening;
            r.k_given = b->user_k;
            r.bar_diameters = phis;
            r.layer_covers = covers;
            r.w_lim_even = r.w_lim_odd = b->wk;
            r.fct_factor = ratio;
            r.d1_layer0 = height_dir ? b->top_cover : b->left_cover;
            r.d1_layer1 = height_dir ? b->bottom_cover : b->right_cover;
            r.materials = &m;
            r.kc_given = given_kc ? CHECK21_KC_GIVEN : 0.0;
            r.act = act;
            r.as_min = as_min;
            r.kc = kc;
            r.ac_eff = ac;
            r.m_cr = mcr;
            r.sigma_s = ss;
            r.flange_part = flange;
            Riss_Crack_Engine(&r);
            const double a = as_min[slot];
            const bool first = face == CHECK21_CORNER_FACES[k][0];
            const bool governs = minimum[k] > -0.001 && a > -0.1 && (first || 0.5 * a > minimum[k]);
            if (minimum[k] > -0.001)
                minimum[k] = a < -0.1 ? a : std::max(minimum[k], 0.5 * a);
            if (governs) {
                double *v = b->group_results[k].values;
                v[4] = kc[slot];
                v[5] = 0.5 * act[slot];
                v[6] = 0.5 * ac[slot];
                v[9] = r.k_out;
                v[12] = mcr[slot];
                v[13] = ss[slot];
                Check21_Restraint_Parts(b, face, flange[slot], &b->group_results[k].restraint);
            }
            fct_sum += r.fct_eff;
            ++faces;
        }
    }
    // The means over the faces evaluated (every face takes the same
    // restraint force; f_ct,eff is the same on every face).
    if (faces > 0) {
        b->crack_fct_eff_mean = fct_sum / faces;
        b->crack_restraint_mean = n_ct;
    }
}

} // namespace

int Check21_Crack(Calc21_Block *b, const Calc21_Combination_List *list, int openings, int point_openings,
                  Ziruri_Group *handles[MSQ_HANDLE_COUNT], double *areas, double *minimum_areas,
                  double *width_areas, double *input, double *result)
{
    if (!b || !handles || !areas || !minimum_areas || !width_areas || !input || !result)
        return 0;
    Crack_Run c{};
    c.b = b;
    c.openings = openings;
    c.point_openings = point_openings;
    c.handles = handles;
    c.input = input;
    c.result = result;
    c.n = Check21_Groups(b);
    for (int k = 0; k < c.n; ++k) {
        for (int v = 0; v <= 13; ++v)
            if (v != 10 && v != 11)
                b->group_results[k].values[v] = 0.0;
        b->group_results[k].crack_combination = -1;
        c.w[k] = std::min(areas[k], b->groups[k].max_area);
        c.given[k] = c.w[k];
    }
    b->crack_fct_eff = b->crack_fct_eff_mean = b->crack_restraint_mean = 0.0;
    b->crack_failure = SERVICE_FAILURE_NONE;
    const Material_Set &m = b->materials;
    const bool shape = b->section_kind >= 0 && b->section_kind <= 2;
    if (!shape || c.n > 4 || c.n < 1 || b->bar_layout == 0 || b->bar_layout == 3 || m.concrete_count < 1 ||
        m.steel_count < c.n) {
        // The check cannot be made on this section: it must not read as
        // passed.
        if (c.n > 0)
            areas[0] = -1.0;
        return 0;
    }
    if (Check21_Sum(c.w, c.n) < 0.001 && m.concrete[0].eps_cs < -0.001)
        for (int k = 0; k < c.n; ++k)
            c.w[k] = std::max(MIN_START_AREA / c.n, 0.001);
    c.h = b->height;
    c.width = b->section_kind == 1 ? std::min(b->width, b->lower_width) : b->width;

    Width outcome = Width::MINIMUM;
    if (b->crack_width_on) {
        if (b->crack_on == 2)
            c.list = list;
        else if (b->crack_on == 1) {
            c.list = &b->design_list;
            c.from_design = true;
        }
        if (c.list && c.list->count > 0 && c.list->rows) {
            Check21_Neutral_Concrete(b, handles, openings, point_openings);
            outcome = Crack_Width_Passes(c, width_areas);
        }
    }
    const bool minimum_on = b->kc_choice == 0 || b->kc_choice == 1 || b->kc_choice == 3;
    if (outcome == Width::MINIMUM && minimum_on && b->crack_method > 0)
        Minimum_Reinforcement(c, minimum_areas);
    // Hand-back.
    if (b->crack_width_on)
        std::copy(c.w, c.w + c.n, width_areas);
    if (minimum_on && b->crack_method > 0 && outcome == Width::MINIMUM) {
        for (int k = 0; k < c.n; ++k) {
            if (minimum_areas[k] < -0.1) {
                c.w[k] = minimum_areas[k] >= -5.1 ? -3.0 : minimum_areas[k];
                break;
            }
            if (c.w[k] > -0.1 && c.w[k] < minimum_areas[k])
                c.w[k] = minimum_areas[k];
        }
    }
    if (c.w[0] < -0.1)
        b->service_eps_1 = b->service_eps_2 = 0.0;
    std::copy(c.w, c.w + c.n, areas);
    return 0;
}
