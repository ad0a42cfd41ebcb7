// riss_engine_en.cpp - minimum reinforcement against restraint after
// EN 1992-1-1, 7.3.2 with the limit diameters of 7.3.3 (recommended values
// or the annex rules) and after DIN 1045-1, 11.2.2.
#include <algorithm>
#include <cmath>

#include "material/concrete_classes.h"
#include "nad/norm_catalogue.h"
#include "stbnch/riss_crack_engine.h"
#include "stbnch/riss_engine_internal.h"
#include "stbnch/riss_tables.h"

namespace {

constexpr double RHO_ZERO = 1.1920928955078125e-07; // smaller ratios count as 0

// f_ct,eff = share * f_ctm, not below the code's bound when asked for at
// full hardening (EN 1992-1-1, 7.3.2 (2) note; DIN 1045-1, 11.2.2 (5)).
double Effective_Strength(const Crack_Record *r, int variant)
{
    const Concrete_Material &c = r->materials->concrete[0];
    double f = r->fct_factor * c.fctm;
    if (r->keep_min_fct && r->fct_factor > 0.999)
        f = std::max(f, Stbmat_Min_Fct_Eff(variant, c.lightweight));
    return f;
}

// Stores f_ct,eff (under central restraint at most the restraint stress
// sigma_c) and k in the work record. False when no tensile strength is
// left: no cracking force, no minimum reinforcement.
bool Store_Strength(Riss_Engine_Work *w, double f, double k, double *f_out, double *sigma_c_out)
{
    const Crack_Record *r = w->record;
    *sigma_c_out = Riss_Restraint_Stress(r);
    if (r->stress_kind != 0)
        f = std::min(f, *sigma_c_out);
    w->f = *f_out = f;
    w->k = k;
    return f >= 0.001;
}

// Depth h' of the annex rules and DIN 1045-1: the depth, or the smaller of
// depth and width.
double K_Depth(const Crack_Record *r)
{
    return r->k_depth_only ? r->depth : std::min(r->depth, r->width);
}

// Coefficient k: k_rule 0 by the depth through the given rule, 1 restraint
// from outside (EN 1992-1-1, 7.3.2 (2): k covers self-equilibrating
// stresses only, so 1.0 under every annex), any other value the given k.
double K_Of_Rule(const Crack_Record *r, double k_by_depth)
{
    if (r->k_rule == 0)
        return k_by_depth;
    return r->k_rule == 1 ? 1.0 : r->k_given;
}

double K_Linear(double h, double k_30, double k_80, double slope)
{
    if (h <= 30.0)
        return k_30;
    if (h >= 80.0)
        return k_80;
    return slope * (30.0 - h) + k_30;
}

// Central restraint of thick members under the annex rules and DIN 1045-1
// (2008): A_s = min(k_c k f A_ct / sigma_s, max(k f A_ct / f_yd,
// f A_c,eff / sigma_s)), as a ratio of A_ct.
double Central_Bound(double rho, double act, double k, double f, double fyd, double ac_eff, double sigma)
{
    if (act <= 0.001)
        return rho;
    const double yield_term = fyd > 0.001 ? k * f * act / fyd : 0.0;
    return std::min(rho * act, std::max(yield_term, f * ac_eff / sigma)) / act;
}

// k of a flange (EN 1992-1-1, 7.3.2 (2)): by its width with the
// recommended values ("flanges with widths less than 300 mm ... greater than
// 800 mm"); under the annex rules by its thickness h_f, or the smaller of
// h_f and b_f (DIN EN 1992-1-1/NA: the smaller of depth and width of the
// part). k_rule 1 and 2 as for the web.
double Flange_K(const Crack_Record *r, bool recommended, double act, double width, double depth)
{
    if (act <= 0.0)
        return 0.0;
    if (recommended)
        return K_Of_Rule(r, K_Linear(width, 1.0, 0.65, 0.007));
    const double h = r->k_depth_only ? depth : std::min(depth, width);
    return K_Of_Rule(r, 0.8 * K_Linear(h, 1.0, 0.65, 0.007));
}

} // namespace

void Riss_Engine_En(Riss_Engine_Work *w)
{
    Crack_Record *r = w->record;
    const bool bending = r->stress_kind == 0;
    const bool recommended = w->annex_code == 0;

    // 3.1 - 3.4: f_ct,eff, k, the mean restraint stress.
    double k;
    if (recommended)
        k = K_Of_Rule(r, K_Linear(r->depth, 1.0, 0.65, 0.007)); // EN 1992-1-1, 7.3.2 (2)
    else
        k = K_Of_Rule(r, 0.8 * K_Linear(K_Depth(r), 1.0, 0.65, 0.007));
    double f;
    double sigma_c;
    if (!Store_Strength(w, Effective_Strength(r, 4), k, &f, &sigma_c))
        return;
    const bool flanged = Riss_Has_Flange(r->flanges);

    // 3.5: the layers.
    for (int i = 0; i < w->n; ++i) {
        const Riss_Layer &l = w->layer[i];
        Riss_Face face;
        double kc;
        double act;
        if (!Riss_Layer_Tension(r, l, bending, f, sigma_c, &face, &kc, &act))
            continue;
        // A face without tension under central restraint, or without a
        // cracking moment of 0.001 kNm under bending, needs no reinforcement.
        if (!bending && face.sigma_x < 0.001)
            continue;
        if (bending && (l.odd ? face.moment > -1.0 : face.moment < 1.0))
            continue;
        // A flanged section: the web and the face's flange each on their own
        // (7.3.2 (2)); the face's bars lie in the flange, so the flange's k_c
        // enters (7.6N).
        Riss_Parts parts{};
        double kc_phi = kc;
        double k_flange = 0.0;
        double k_far = 0.0;
        if (flanged) {
            parts = Riss_Flanged_Parts(r, l, bending, f, sigma_c, face);
            kc = parts.kc_web;
            act = parts.act_web;
            kc_phi = parts.act_flange > 0.0 ? parts.kc_flange : kc;
            k_flange = Flange_K(r, recommended, parts.act_flange, parts.width_flange, parts.depth_flange);
            k_far = Flange_K(r, recommended, parts.act_far, parts.width_far, parts.depth_far);
        }
        const double act_total = act + parts.act_flange + parts.act_far;
        // Modified diameter phi*_s of the table: (7.6N), (7.7N) read for phi*_s
        // under the recommended values; the annex rules f_ct,eff / 2.9 alone.
        double phi_star = l.phi * 2.9 / f;
        double factor = 1.0;
        if (recommended)
            factor = Riss_Diameter_Factor(bending, kc_phi, face.h_t, l.d1);

        // Effective tension area (EN 1992-1-1, 7.3.2 (3), Figure 7.1).
        double ac_eff = 0.0;
        bool formed = false;
        if (r->width * l.d1 > 0.001) {
            const double limit = bending ? face.h_t / 3.0 : face.h_t / 2.0;
            double h_ef = (recommended ? 2.5 : Riss_Cef_Annex(bending, r->depth, l.d1)) * l.d1;
            if (limit > 0.001) {
                h_ef = std::min(h_ef, limit);
                if (l.d1 > limit + 0.001 && h_ef < face.h_t / 2.0)
                    h_ef = face.h_t / 2.0;
            }
            ac_eff = r->width * h_ef;
            if (parts.act_flange > 0.0) // the face's bars across the flange
                ac_eff = parts.width_flange * std::min(h_ef, parts.depth_flange) +
                         r->width * std::max(h_ef - parts.depth_flange, 0.0);
            if (bending)
                ac_eff = std::min(ac_eff, act_total / 2.0);
            formed = true;
        }
        // Permissible steel stress: Table 7.2N, or under the annex rules
        // sigma^2 = E_s 0.174 w100 / phi* (DIN EN 1992-1-1/NA, Table 7.2DE).
        // k_c = 0 (no tension zone): no reinforcement, no stress.
        double sigma = 0.0;
        double rho = RISS_ERROR_BEYOND;
        bool found;
        if (factor <= 0.0) {
            found = false;
            rho = 0.0;
        } else if (recommended) {
            phi_star /= factor;
            found = Riss_En_Stress_At_Diameter(100.0 * l.w, phi_star, &sigma) != 0;
        } else {
            found = (sigma = Riss_Stress_From_Formula(l.es * 0.174 * 100.0 * l.w, phi_star, l.fyk)) >= 0.001;
        }
        if (found && flanged) {
            // EN 1992-1-1, (7.1) summed over the parts, as a ratio of their A_ct.
            const double k_act = k * act + k_flange * parts.act_flange + k_far * parts.act_far;
            double as = (kc * k * act + parts.kc_flange * k_flange * parts.act_flange +
                         parts.kc_far * k_far * parts.act_far) *
                        f / sigma;
            if (!recommended && !bending)
                as = std::min(as, std::max(l.fyd > 0.001 ? k_act * f / l.fyd : 0.0, f * ac_eff / sigma));
            rho = act_total > 0.001 ? as / act_total : 0.0;
            if (r->slow_hardening)
                rho *= 0.85;
            if (rho < RHO_ZERO)
                rho = 0.0;
        } else if (found) {
            rho = kc * k * f / sigma; // EN 1992-1-1, (7.1)
            if (!recommended && !bending)
                rho = Central_Bound(rho, act, k, f, l.fyd, ac_eff, sigma);
            if (r->slow_hardening)
                rho *= 0.85;
            if (rho < RHO_ZERO)
                rho = 0.0;
        } else {
            sigma = 0.0;
        }
        r->act[i] = act;
        r->kc[i] = kc;
        r->ac_eff[i] = formed ? ac_eff : 0.0;
        r->m_cr[i] = face.moment * 0.001;
        r->sigma_s[i] = sigma;
        if (r->flange_part)
            r->flange_part[i] =
                Riss_Flange_Part{parts.act_flange, parts.kc_flange, k_flange, parts.act_far, parts.kc_far, k_far};
        w->act[i] = act_total;
        w->rho[i] = rho;
    }
}

void Riss_Engine_Din1045_1(Riss_Engine_Work *w)
{
    Crack_Record *r = w->record;
    const bool bending = r->stress_kind == 0;
    const double k = K_Of_Rule(r, K_Linear(K_Depth(r), 0.8, 0.5, 0.006)); // DIN 1045-1, 11.2.2 (5)
    double f;
    double sigma_c;
    if (!Store_Strength(w, Effective_Strength(r, 1), k, &f, &sigma_c))
        return;
    const bool edition_2008 = Norm_Active() == 0;

    for (int i = 0; i < w->n; ++i) {
        const Riss_Layer &l = w->layer[i];
        Riss_Face face;
        double kc;
        double act;
        if (!Riss_Layer_Tension(r, l, bending, f, sigma_c, &face, &kc, &act))
            continue;
        const double phi_star = l.phi * 3.0 / f;
        double ac_eff = 0.0;
        if (r->width * l.d1 > 0.001) {
            double h_ef = Riss_Cef_Annex(bending, r->depth, l.d1) * l.d1;
            if (face.h_t > 0.002 && h_ef > face.h_t / 2.0)
                h_ef = face.h_t / 2.0;
            ac_eff = r->width * h_ef;
        }
        // DIN 1045-1, (130): sigma_s^2 = E_s 18 w / phi* (w in mm).
        const double sigma = Riss_Stress_From_Formula(l.es * 18.0 * l.w, phi_star, l.fyk);
        double rho = RISS_ERROR_BEYOND;
        if (sigma >= 0.001) {
            rho = kc * k * f / sigma;
            if (edition_2008) {
                if (!bending)
                    rho = Central_Bound(rho, act, k, f, l.fyd, ac_eff, sigma);
                if (r->slow_hardening)
                    rho *= 0.85;
            }
            if (rho < RHO_ZERO)
                rho = 0.0;
        }
        r->act[i] = act;
        r->kc[i] = kc;
        r->ac_eff[i] = ac_eff;
        w->act[i] = act;
        w->rho[i] = rho;
    }
}
