// riss_face_values.cpp - effective tension areas and face values of one pass
// of the crack check: permissible steel strain, limit bar diameter by the
// code in force (EN 1992-1-1 7.3.3, the German annex, DIN 1045-1, OENORM
// B 4700, DIN 1045 (7.88)) or the calculated crack width (EN 1992-1-1 7.3.4).
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/strip_resultants.h"
#include "stbnch/riss_check_internal.h"
#include "stbnch/riss_check_section.h"
#include "stbnch/riss_crack_engine.h"
#include "stbnch/riss_engine_internal.h"
#include "stbnch/riss_tables.h"

namespace {

constexpr double RATIO_ZERO = 1.1920928955078125e-07;

// Table bound reached: the face's area grows by sigma / bound (at least
// 0.1 %) and the next pass starts.
int Raise_From_Bound(double *as, double sigma, double bound)
{
    *as *= std::max(sigma / bound, 1.001);
    return 1;
}

// Effective tension area of both faces from the bounding depth L
// (EN 1992-1-1, 7.3.2 (3), Figure 7.1: h_c,ef = min(2.5 (h - d), L), within
// the flange of a flanged face). L is h/2 in tension throughout; in bending
// (h - x)/3 of the cracked section under the recommended values, or the
// zero-line rule chosen with depth_rules, else h (circles: h = 2R).
void Areas_From_Depth(Riss_Check *c, double depth)
{
    const Crack_Params *p = c->p;
    const double bottom = 2.5 * p->d1_bottom;
    const double top = 2.5 * p->d1_top;
    switch (c->type) {
    case 1:
        c->ac_eff[RISS_BOTTOM] = p->dim_b * std::min({p->dim_h - p->dim_hf, bottom, depth});
        c->ac_eff[RISS_TOP] = p->dim_bf * std::min({p->dim_hf, top, depth});
        break;
    case 2:
        c->ac_eff[RISS_BOTTOM] = p->dim_bf2 * std::min({p->dim_hf2, bottom, depth});
        c->ac_eff[RISS_TOP] = p->dim_bf * std::min({p->dim_hf, top, depth});
        break;
    case 3: {
        // The concrete within h_c,ef of the outer face, the bars' ring in
        // its middle (Figure 7.1): pi (R^2 - max(R - h_c,ef, r_i)^2), so that
        // a hollow section counts only its wall (r_i the inner radius, 0 for
        // a full circle).
        const double r_i = std::clamp(p->dim_hf, 0.0, c->radius);
        const double inner = std::max(c->radius - std::max(std::min(bottom, depth), 0.0), r_i);
        c->ac_eff[RISS_BOTTOM] = std::numbers::pi * (c->radius * c->radius - inner * inner);
        c->ac_eff[RISS_TOP] = 0.0;
        break;
    }
    default:
        c->ac_eff[RISS_BOTTOM] = p->dim_b * std::min(bottom, depth);
        c->ac_eff[RISS_TOP] = p->dim_b * std::min(top, depth);
        break;
    }
}

// Bounding depth of the calculated crack width from the zero line of the
// uncracked section (EN 1992-1-1, 7.3.2 (3): (h - x)/3; the annex rules and
// DIN 1045-1: half the tension depth). The tension depth lies below the
// zero line when the bottom face is in tension and above it when the top
// face is.
double Depth_From_Zero_Line(const Riss_Check *c, bool bottom_tension)
{
    const Crack_Params *p = c->p;
    if (std::fabs(p->moment_m) < 0.001 || c->area <= 0.0 || c->inertia <= 0.0)
        return 0.75 * c->total;
    const double gradient = 1000.0 * p->moment_m / c->inertia; // N/mm2 per cm
    const double x_i = std::clamp(c->z_o - 10.0 * (p->force_n / c->area) / gradient, 0.0, c->total);
    const double tension = bottom_tension ? c->total - x_i : x_i;
    const bool half = c->variant == 1 || (c->variant == 4 && c->annex_code != 0);
    return tension / (half ? 2.0 : 3.0);
}

// Bounding depth of the calculated crack width under the recommended values
// of EN 1992-1-1, 7.3.2 (3), Figure 7.1 (b): h_c,ef <= (h - x)/3 and h/2,
// with x the depth of the compression zone of the cracked section (the
// present strain state). The tension depth h - x follows from the edge
// strains over the strip's height.
double Depth_From_Cracked_State(const Riss_Check *c, bool bottom_tension)
{
    const double stretched = bottom_tension ? c->eps_bottom : c->eps_top;
    const double compressed = bottom_tension ? c->eps_top : c->eps_bottom;
    const double height = 100.0 * c->strip->height; // [cm]
    if (stretched <= 0.0 || stretched - compressed <= 0.0)
        return c->total / 2.0;
    const double tension = height * stretched / (stretched - compressed);
    return std::min(tension / 3.0, c->total / 2.0);
}

// OENORM B 4700 with limit diameters: the tension areas of the code.
void Oenorm_Areas(Riss_Check *c, bool one_face)
{
    const Crack_Params *p = c->p;
    if (!one_face) {
        c->ac_eff[RISS_BOTTOM] = c->ac_eff[RISS_TOP] = c->area;
    } else if (c->circle) {
        c->ac_eff[RISS_BOTTOM] = c->ac_eff[RISS_TOP] = c->area / 2.0;
    } else if (c->type == 0) {
        c->ac_eff[RISS_BOTTOM] = c->ac_eff[RISS_TOP] = p->dim_h * p->dim_b / 2.0;
    } else {
        c->ac_eff[RISS_BOTTOM] = p->dim_b * (p->dim_h - c->z_o);
        c->ac_eff[RISS_TOP] = p->dim_b * c->z_o;
    }
}

// Width of a face for the OENORM reduction of the limit diameter.
double Oenorm_Face_Width(const Riss_Check *c, int face)
{
    const Crack_Params *p = c->p;
    if (c->circle)
        return c->b;
    if (c->type == 1)
        return face == RISS_BOTTOM ? p->dim_b : p->dim_bf;
    if (c->type == 2)
        return face == RISS_BOTTOM ? p->dim_bf2 : p->dim_bf;
    return p->dim_b;
}

// Factor k_t of the load duration (EN 1992-1-1, 7.3.4 (2)).
double K_T(const Crack_Params *p)
{
    if (p->duration == 0)
        return 0.4;
    return p->duration == 1 ? 0.6 : p->kt_given;
}

// EN 1992-1-1, 7.3.3 (2), recommended values: the factor of (7.6N) or
// (7.7N) on phi*_s f_ct,eff / 2.9 for the face under the combination's
// axial force.
double Load_Diameter_Factor(const Riss_Check *c, int face, const Riss_Face_Fields &f, double fct)
{
    Crack_Record r;
    Calc15_Init_Crack_Work(&r);
    Riss_Record_Geometry(c, &r);
    const double sigma_c = r.area > 0.0 ? 10.0 * c->p->force_n / r.area : 0.0; // tension positive
    const int whole_tension = c->eps_top > 0.0 && c->eps_bottom > 0.0;
    return Riss_Load_Diameter_Factor(&r, face == RISS_TOP, f.d1, fct, sigma_c, whole_tension);
}

// Limit diameter of a face by the code's table or formula (method 1).
// Result 0 with *phi_lim; 1 after a raise from a table bound; -1 after an
// error code.
int Limit_Diameter(Riss_Check *c, int face, const Riss_Face_Fields &f, double fct, double rho, double *phi_lim)
{
    Crack_Params *p = c->p;
    double sigma = *f.sigma;
    const double w100 = 100.0 * f.w_lim;
    const double kt = K_T(p);
    switch (c->variant) {
    case 4:
        p->fct_eff_load = fct;
        if (c->annex_code == 0) {
            // EN 1992-1-1, Table 7.2N with (7.6N) in bending, (7.7N) in tension.
            double phi_star = 0.0;
            double bound = 0.0;
            if (Riss_En_Diameter_At_Stress(w100, sigma, &phi_star, &bound))
                return Raise_From_Bound(f.as, sigma, bound);
            *phi_lim = phi_star * fct / 2.9 * Load_Diameter_Factor(c, face, f, fct);
        } else {
            // Annex rules (DIN EN 1992-1-1/NA, Table 7.2DE): phi* = w 3.48e6 / sigma^2
            // (for E_s 200000), times f_ct,eff / 2.9.
            *phi_lim = c->es * 0.174 * w100 / (sigma * sigma) * fct / 2.9;
        }
        return 0;
    case 1: {
        p->fct_eff_load = fct;
        const double phi_star = c->es * 18.0 * f.w_lim / (sigma * sigma); // DIN 1045-1, (130)
        *phi_lim = phi_star * std::max((1.0 - kt) * rho * sigma, fct) / 3.0;
        return 0;
    }
    case 3: {
        const double key = Riss_Oenorm_Key(w100);
        const double admitted = key == 30.0 ? 380.0 : 300.0;
        if (sigma > admitted)
            return Raise_From_Bound(f.as, sigma, sigma > 380.0 ? 380.0 : (sigma > 340.0 ? 340.0 : 300.0));
        const double share = p->fct_factor_load > 0.0 ? std::sqrt(p->fct_factor_load) : 1.0;
        double phi = Riss_Oenorm_Diameter(key, 100.0 * rho / share, sigma);
        const double b_face = Oenorm_Face_Width(c, face);
        if (f.d1 > 0.001 && b_face > 0.0) {
            const double ac_eff = c->ac_eff[face];
            if (ac_eff >= c->area - 0.001)
                phi *= std::max(0.1 * c->area / (f.d1 * b_face), 0.5);
            else
                phi *= std::max(0.2 * ac_eff / (f.d1 * b_face), 1.0);
        }
        *phi_lim = phi;
        return 0;
    }
    default: {
        // DIN 1045 (7.88), 17.6.2 and 17.6.3.
        sigma = std::min(sigma, 0.8 * c->fyd);
        *f.sigma = sigma;
        if (sigma > 500.0)
            return Raise_From_Bound(f.as, sigma, 500.0);
        const int row = Riss_Din88_Row(p->environment_class);
        double phi = Riss_Din88_Diameter_At_Stress(row, sigma) * std::sqrt(std::max(p->fct_factor_load, 0.0));
        double r = 1.0;
        if (c->circle) {
            const double x = c->radius > 0.0 ? (c->radius - p->d1_bottom) / c->radius : 0.0;
            if ((1.0 - x) * x > 0.0)
                r = std::max(1.0, 0.1 / ((1.0 - x) * x));
        } else if (f.d1 > 0.001) {
            r = std::max(1.0, 0.1 * c->h / f.d1);
        }
        phi *= r;
        if (sigma <= 160.0 && phi < c->saved_value[face]) {
            p->as_bottom = RISS_CHECK_BEYOND;
            return -1;
        }
        *f.spacing = Riss_Din88_Spacing(row, phi);
        *phi_lim = phi;
        return 0;
    }
    }
}

// Calculated crack width (EN 1992-1-1, 7.3.4): writes the face's crack
// spacing, strain difference, tension stiffening and crack width, and the
// limit diameter for which the width would just reach w_lim.
double Crack_Width(Riss_Check *c, int face, const Riss_Face_Fields &f, double fct, double rho)
{
    Crack_Params *p = c->p;
    const double sigma = *f.sigma;
    const double es = c->es;
    const double ecm = c->m->concrete[0].ecm;
    const double alpha_e = ecm > 0.0 ? es / ecm : 0.0;
    const bool recommended = c->variant == 4 && c->annex_code == 0;
    if (!recommended)
        rho = std::max(rho, fct / sigma); // s_r,max not above sigma_s phi / (3.6 f_ct,eff)
    // EN 1992-1-1, (7.9): eps_sm - eps_cm = sigma_s,eff / E_s >= 0.6 sigma_s / E_s.
    const double sigma_eff = std::max(sigma - K_T(p) * fct * (1.0 / rho + alpha_e), 0.6 * sigma);
    const double phi = c->saved_value[face];
    const double cover = c->saved_cover[face]; // [cm]
    const Nad_Ec2_Params *annex = c->m->annex;
    double k3 = annex ? annex->k3_crack : 3.4;
    double k4 = annex ? annex->k4_crack : 0.425;
    if (k4 <= 0.0) { // an annex without k4 has no spacing rule: the recommended values
        k3 = 3.4;
        k4 = 0.425;
    }
    const double opening = f.w_lim * es / sigma_eff; // w E_s / sigma_s,eff [mm]
    double phi_lim;
    double sr_max;
    if (c->m->steel[0].steel_index == 5) {
        const double k = phi < 31.9 ? 2.8 : 2.1; // glass-fibre bars
        phi_lim = opening * rho * k;
        sr_max = phi / (k * rho);
    } else if (recommended) {
        // EN 1992-1-1, (7.11): s_r,max = k3 c + k1 k2 k4 phi / rho_eff.
        const double k1 = p->bond_kind ? 1.6 : 0.8;
        double k2 = 0.5;
        if (c->eps_top > 0.0 && c->eps_bottom > 0.0)
            k2 = (c->eps_top + c->eps_bottom) / (2.0 * std::max(c->eps_top, c->eps_bottom));
        phi_lim = (opening - 10.0 * k3 * cover) * rho / (k1 * k2 * k4);
        sr_max = k1 * k2 * k4 * phi / rho + 10.0 * k3 * cover;
    } else if (c->variant == 4) {
        // Annex rules: s_r,max = k3 c + k4 phi / rho_eff (German annex: k3 0,
        // k4 1/3.6, so phi / (3.6 rho_eff)); the limit diameter inverts it.
        phi_lim = (opening - 10.0 * k3 * cover) * rho / k4;
        sr_max = 10.0 * k3 * cover + k4 * phi / rho;
    } else {
        // DIN 1045-1, (137): s_r,max = phi / (3.6 rho_eff).
        phi_lim = 3.6 * opening * rho;
        sr_max = phi / (3.6 * rho);
    }
    *f.sr_max = sr_max;
    *f.strain_diff = 1000.0 * sigma_eff / es;
    *f.stiffening = ecm * (sigma - sigma_eff) / es;
    *f.wk = 0.001 * sr_max * *f.strain_diff;
    return phi_lim;
}

} // namespace

Riss_Face_Fields Riss_Fields(Crack_Params *p, int face)
{
    if (face == RISS_TOP)
        return {&p->as_top,          &p->value_top,    &p->spacing_top,     &p->sigma_top,
                &p->stiffening_top,  &p->wk_top,       &p->strain_diff_top, &p->sr_max_top,
                &p->ac_eff_load[1],  p->w_lim_top,     p->d1_top};
    return {&p->as_bottom,         &p->value_bottom, &p->spacing_bottom,     &p->sigma_bottom,
            &p->stiffening_bottom, &p->wk_bottom,    &p->strain_diff_bottom, &p->sr_max_bottom,
            &p->ac_eff_load[0],    p->w_lim_bottom,  p->d1_bottom};
}

void Riss_Effective_Areas(Riss_Check *c)
{
    const Crack_Params *p = c->p;
    const Strip_Section *s = c->strip;
    const bool oenorm_table = c->variant == 3 && p->method == 1;
    const double e_bottom_layer = Strip_Strain_At(s->height, c->eps_top, c->eps_bottom, s->bottom_bar_depth);
    const double e_top_layer = Strip_Strain_At(s->height, c->eps_top, c->eps_bottom, s->top_bar_depth);
    const bool bottom_only = c->eps_top < 0.0 && e_bottom_layer >= 0.0;
    const bool top_only = e_top_layer >= 0.0 && c->eps_bottom < 0.0;
    c->evaluate = 1;
    double depth;
    if (c->eps_top > 0.0 && c->eps_bottom > 0.0) {
        if (oenorm_table) {
            Oenorm_Areas(c, false);
            return;
        }
        depth = c->total / 2.0;
    } else if (bottom_only || top_only) {
        if (oenorm_table) {
            Oenorm_Areas(c, true);
            return;
        }
        depth = c->total;
        if (p->method >= 2 && p->depth_rules)
            depth = Depth_From_Zero_Line(c, bottom_only);
        else if (p->method >= 2 && c->variant == 4 && c->annex_code == 0)
            depth = Depth_From_Cracked_State(c, bottom_only);
    } else {
        // An edge in tension without a tensile layer: nothing to evaluate.
        if (oenorm_table)
            Oenorm_Areas(c, false);
        else
            c->evaluate = 0;
        return;
    }
    Areas_From_Depth(c, depth);
}

int Riss_Face_Values(Riss_Check *c)
{
    Crack_Params *p = c->p;
    const double fct = p->fct_factor_load * c->m->concrete[0].fctm;
    const int faces = c->circle ? 1 : 2;
    for (int face = 0; face < faces; ++face) {
        const Riss_Face_Fields f = Riss_Fields(p, face);
        const double sigma = *f.sigma;
        if (p->method == 0) {
            *f.value = sigma >= 0.001 && c->es > 0.0 ? 1000.0 * sigma / c->es : 0.0;
            continue;
        }
        const double ac_eff = c->ac_eff[face];
        if (!c->evaluate || sigma < 0.001 || ac_eff < 0.001) {
            *f.value = 0.0;
            continue;
        }
        const double rho = *f.as / ac_eff;
        double phi_lim = 0.0;
        if (p->method == 1) {
            const int outcome = Limit_Diameter(c, face, f, fct, rho, &phi_lim);
            if (outcome != 0)
                return outcome;
        } else {
            if (*f.as / c->area <= RATIO_ZERO) {
                *f.value = 0.0;
                continue;
            }
            p->fct_eff_load = fct;
            phi_lim = Crack_Width(c, face, f, fct, rho);
        }
        *f.value = std::clamp(phi_lim, 1.0, 60.0);
        *f.ac_eff_load = ac_eff;
    }
    return 0;
}
