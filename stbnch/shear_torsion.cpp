// shear_torsion.cpp - torsion of the design by the current codes: T_Rd,max
// of the thin-walled section (EN 1992-1-1 (6.30)), torsion without
// reinforcement (EN 1992-1-1, 6.3.2 (5); DIN EN 1992-1-1/NA (NA.6.31.1)),
// the raise of theta, torsion links and longitudinal reinforcement (6.28)
// and the shear-torsion interaction (6.29; NA (NA.6.29.1)).
#include <algorithm>
#include <cmath>

#include "material/stbmat.h"
#include "stbnch/shear_work.h"

namespace {

void Clear_Torsion_Results(Shear_Params *r)
{
    for (int i = 0; i < 3; i++)
        r->a_sw_t[i] = r->a_sl_t[i] = r->interaction[i] = 0.0;
}

// Strut factor of torsion nu_t.
double Torsion_Strut_Factor(const Shear_Work *w)
{
    switch (w->family) {
    case SHEAR_EN:
    case SHEAR_EN_DE:
        return w->nu_torsion * w->kappa_hs * (w->nu_fixed ? 1.0 : 1.0 - w->fck / 250.0) * w->alpha_cw;
    case SHEAR_DIN1045_1:
        return 0.7 * w->nu; // DIN 1045-1 (90): 0.7 alpha_c, once
    default:
        return w->nu;
    }
}

// Design yield stress of the longitudinal reinforcement [N/mm2]: the
// smaller of the section's two steels; the links' f_ywd where the material
// set holds none.
double Longitudinal_Fyd(const Shear_Work *w)
{
    double fyd = 0.0;
    const Material_Set *m = w->m;
    for (int i = 0; m && m->steel && i < std::min(m->steel_count, 2); ++i)
        if (m->steel[i].fyd > 0.0)
            fyd = fyd > 0.0 ? std::min(fyd, m->steel[i].fyd) : m->steel[i].fyd;
    return fyd > 0.0 ? fyd : w->fywd;
}

bool Hollow(const Shear_Work *w)
{
    return (w->r->section_kind == 3 && w->r_inner > 0.0) || w->is_box;
}

// True when the torsion needs no reinforcement; writes the torsion limit and
// the effective shear force of the rule that applies.
bool Without_Reinforcement(Shear_Work *w)
{
    Shear_Params *r = w->r;
    if (w->strut_failed)
        return false;
    // Without shear force the same rules hold with V_Ed = 0 (the shear part
    // of the design did not run, and V_Rd,c is not needed then).
    const bool shear = w->V_strut > 0.001;
    if (w->family == SHEAR_EN) {
        // EN 1992-1-1 (6.31): T_Ed/T_Rd,c + V_Ed/V_Rd,c <= 1, with the
        // cracking moment T_Rd,c of 6.3.2 (5): (6.26) with the wall stress
        // tau_t,i = f_ctd, T_Rd,c = 2 A_k t_ef f_ctd. The strut factor nu
        // belongs to the crushing of the struts (6.30), not to cracking;
        // eta_1 turns f_ctd into f_lctd of lightweight concrete (11.3.2).
        const double base = w->t * w->A_k * w->fctd * w->eta1;
        if (!(base > 0.0005) || (shear && !(w->v_rd_c > 0.001)))
            return false;
        const double t_rd_c = 2.0 * base;
        r->torsion_limit = t_rd_c * 1e-6;
        r->v_eff = shear ? w->V / 1000.0 : 0.0;
        const double sum = w->T / t_rd_c + (shear ? w->V / w->v_rd_c : 0.0);
        return sum <= 1.0; // as computed, no tolerance
    }
    if (w->family == SHEAR_EN_DE || w->family == SHEAR_DIN1045_1) {
        // DIN EN 1992-1-1/NA, 6.3.2 (5), for roughly rectangular solid
        // sections only: T_Ed <= V_Ed b_w/4.5 and V_Ed (1 + 4.5 T_Ed/(V_Ed b_w))
        // <= V_Rd,c.
        if (Hollow(w))
            return false;
        const double v = shear ? w->V : 0.0;
        const double limit = v * w->b_w / 4.5;
        const double v_eff = v + 4.5 * w->T / w->b_w;
        r->torsion_limit = limit * 1e-6;
        r->v_eff = v_eff / 1000.0;
        return w->T <= limit + 0.001 && v_eff < w->v_rd_c + 0.001;
    }
    return false;
}

// The shear part again with the strut angle raised by the torsion: V_Rd,max,
// the links, the joint and the flanges. Returns false when the design ended.
bool Shear_Again(Shear_Work *w)
{
    Shear_Params *r = w->r;
    w->pass = 2;
    if (w->strut_failed)
        return true;
    Shear_Strut_Resistance(w);
    if (r->links_suppressed) {
        r->v_rd_max = r->delta_f_td = 0.0;
        if (r->interface_on)
            Shear_Interface(w);
        return true;
    }
    if (!w->shear_designed)
        return true;
    if (Shear_Link_Design(w))
        return false;
    if (!w->uncracked) {
        if (r->interface_on)
            Shear_Interface(w);
        if (r->section_kind == 1 || r->section_kind == 2)
            Shear_Flanges(w);
    }
    return true;
}

} // namespace

void Shear_Torsion(Shear_Work *w)
{
    Shear_Params *r = w->r;
    if (!(w->T >= 1e-9)) {
        Clear_Torsion_Results(r);
        r->t_rd_max = r->torsion_limit = r->v_eff = 0.0;
        return;
    }
    // EN 1992-1-1 (6.30): T_Rd,max = 2 nu f_cd t A_k sin theta cos theta;
    // torsion links are closed links at 90 degrees.
    const double nu_t = Torsion_Strut_Factor(w);
    const double t_rd_max_0 = 2.0 * w->fcd * nu_t * w->eta1 * w->t * w->A_k;
    double term = 1.0 / (w->cot_theta + 1.0 / w->cot_theta);
    double t_rd_max = t_rd_max_0 * term;
    r->t_rd_max = t_rd_max * 1e-6;

    if (Without_Reinforcement(w)) {
        Clear_Torsion_Results(r);
        w->flags |= SHEAR_TORSION_NOT_NEEDED;
        return;
    }
    if (w->uncracked) {
        w->flags |= SHEAR_TORSION_UNREINFORCED | SHEAR_TORSION_FAILED;
        return;
    }
    if (w->T > t_rd_max) {
        if (w->T < t_rd_max + 0.01 || w->pass == 2) {
            t_rd_max = w->T; // rounding, or the angle raised for it before
            if (w->pass == 2)
                r->t_rd_max = w->T * 1e-6;
        } else if (w->cot_theta > 1.2 && term < w->cap && t_rd_max_0 > 0.001) {
            // Steeper strut: sin 2 theta = 2 T/T_Rd,max,0.
            const double s = 2.0 * w->T / t_rd_max_0;
            if (s > 1.0) {
                w->flags |= SHEAR_TORSION_FAILED;
                return;
            }
            const double theta = Shear_Asin_Deg(s) / 2.0;
            const double cot = 1.0 / std::tan(theta * SHEAR_DEG);
            const double raised = 1.0 / (cot + 1.0 / cot);
            if (!(cot <= w->cot_max && raised <= w->cap)) {
                w->flags |= SHEAR_TORSION_FAILED;
                return;
            }
            w->cot_theta = cot;
            r->theta = theta;
            r->t_rd_max = w->T * 1e-6;
            w->flags |= SHEAR_THETA_RAISED;
            if (Shear_Again(w))
                Shear_Torsion(w);
            return;
        } else {
            w->flags |= SHEAR_TORSION_FAILED;
            return;
        }
    }

    // EN 1992-1-1 (6.28): links per leg T/(2 A_k f_ywd cot theta) and the
    // longitudinal reinforcement A_sl = T u_k cot theta / (2 A_k f_yd) =
    // a_sw,T cot^2 theta u_k f_ywd / f_yd, with the f_yd of the longitudinal
    // bars (links of a stronger steel than the bars would leave A_sl short).
    const double a_sw_t = 10.0 * w->T / (2.0 * w->cot_theta * w->fywd * w->A_k);
    r->a_sw_t[0] = a_sw_t;
    r->a_sl_t[0] = a_sw_t * w->cot_theta * w->cot_theta * w->u_k / 1000.0 * w->fywd / Longitudinal_Fyd(w);

    if (w->flags & (SHEAR_FAILED | SHEAR_TORSION_FAILED))
        return;
    const int parts = w->parts < 1 ? 1 : w->parts;
    if (!(w->v_rd_max > 0.001) || !(t_rd_max > 0.001)) {
        for (int i = 0; i < parts; i++)
            r->interaction[i] = -1.0;
        return;
    }
    const double u_t = w->T / t_rd_max, u_v = w->V_strut / w->v_rd_max;
    const bool linear = w->family == SHEAR_OENORM || w->family == SHEAR_EN || Hollow(w);
    // The value as computed: anything above 1 fails.
    const double u = linear ? u_t + u_v : u_t * u_t + u_v * u_v;
    if (u > 1.0)
        w->flags |= SHEAR_INTERACTION_EXCEEDED;
    for (int i = 0; i < parts; i++)
        r->interaction[i] = u;
}
