// shear_links.cpp - shear resistance without links V_Rd,c, the choice
// between links and more longitudinal reinforcement, the required links, the
// raise of V_Rd,max for provided links and the minimum links
// (EN 1992-1-1 6.2.2, 6.2.3 (6.8)/(6.13), 9.2.2 (5), 9.3.2 (2), 12.6.3;
// DIN EN 1992-1-1/NA; DIN 1045-1 10.3, 13.2.3; OENORM B 4700).
#include <cmath>

#include "material/concrete_classes.h"
#include "material/stbmat.h"
#include "stbnch/shear_services.h"
#include "stbnch/shear_work.h"

namespace {

double Clamp_Ratio(double rho) { return !(rho > 0.0) ? 0.0 : rho > 0.02 ? 0.02 : rho; }

bool Glass_Fibre_Bars(const Shear_Work *w)
{
    return w->m->steel && w->m->steel_count > 0 && w->m->steel[0].steel_index == 5;
}

// Longitudinal ratio that carries V without links, and the resistance V'
// it gives (N); false when the member cannot take it.
bool Longitudinal_Raise(Shear_Work *w, double *rho_out, double *v_out)
{
    const double v_req = w->V / (w->b_w * w->d);
    double rho;
    if (w->family == SHEAR_OENORM) {
        const double tau = Stbmat_Shear_Class_Value(w->class_index, w->fck);
        if (!(tau > 0.0))
            return false;
        rho = Clamp_Ratio(((v_req + 0.15 * w->sigma_cp) / tau - 1.2) * 0.025);
        *v_out = Shear_V_Rd_c_Austrian(w, w->d, w->b_w, rho, w->sigma_cp);
    } else {
        const double k = std::fmin(2.0, 1.0 + std::sqrt(200.0 / w->d));
        if (!(k * w->c_rd_c > 1e-9))
            return false;
        const double q = (v_req + w->k1 * w->sigma_cp) / (k * w->c_rd_c);
        rho = Clamp_Ratio(0.01 * q * q * q / w->fck);
        *v_out = Shear_V_Rd_c_Cracked(w, w->d, w->b_w, rho, w->sigma_cp, w->r->v_min_switch, nullptr);
    }
    *rho_out = rho;
    return *v_out >= 0.0;
}

// Factor on the beam minimum links by member type and b/h.
double Minimum_Factor(Shear_Work *w, bool above_v_rd_c)
{
    const Shear_Params *r = w->r;
    const double bh = r->web_width / r->h;
    const bool german_rules = w->family == SHEAR_EN_DE || w->family == SHEAR_DIN1045_1;
    if (r->member_type >= 2) {
        // Slabs: DIN EN 1992-1-1/NA, 9.3.2 (2) allows 60 %; EN 1992-1-1,
        // 9.3.2 (2) keeps the beam value.
        if (above_v_rd_c)
            return german_rules ? 0.6 : 1.0;
        if (!w->fb102 && w->family != SHEAR_OENORM && std::fabs(r->v_ed_strut) > 1e-6 && bh < 5.0)
            w->flags |= SHEAR_SLAB_MIN_LINKS;
        return 0.0;
    }
    if (r->member_type == 1 && german_rules) {
        // DIN EN 1992-1-1/NA, 9.2.2 (5): wide beams between 4 and 5 b/h.
        const double end = above_v_rd_c ? 0.6 : 0.0;
        if (bh < 4.0)
            return 1.0;
        if (bh <= 5.0)
            return 1.0 + (end - 1.0) * (bh - 4.0);
        return end;
    }
    return 1.0;
}

// Minimum links a_sw,min (cm2/m) = factor b_w sin alpha rho_w,min.
void Minimum_Links(Shear_Work *w)
{
    Shear_Params *r = w->r;
    const bool above = w->V >= w->v_rd_c + 0.001;
    const double factor = Minimum_Factor(w, above);
    int code;
    double fy;
    switch (w->family) {
    case SHEAR_OENORM:
        code = 3;
        fy = w->fywd;
        break;
    case SHEAR_DIN1045_1:
        code = 1;
        fy = w->fywk;
        break;
    default:
        code = w->ec_bridge ? 21 : 4;
        fy = w->fywk;
        break;
    }
    const double rho_min = Shear_Min_Reinforcement_Ratio(code, w->fck, w->fctm, fy, w->annex);
    const double a_min = 10.0 * factor * w->b_w * w->sin_a * rho_min;
    r->a_sw_min = a_min;
    if (a_min > r->a_sw[0]) {
        r->a_sw[0] = a_min;
        w->flags |= SHEAR_MIN_LINKS;
    }
}

// More longitudinal reinforcement instead of links (members of type 1 and
// above with the method switch set). True when that carries V.
bool Raise_Instead_Of_Links(Shear_Work *w)
{
    Shear_Params *r = w->r;
    double rho = 0.0, v_raised = 0.0;
    if (r->member_type < 1 || r->method == 0 || w->compressed || !Longitudinal_Raise(w, &rho, &v_raised))
        return false;
    v_raised = std::fmin(v_raised, w->v_rd_max);
    if (!(w->V < v_raised + 0.001))
        return false;
    for (int i = 0; i < w->parts; i++)
        r->a_sw[i] = 0.0;
    r->rho_l = 100.0 * rho;
    r->v_rd_c = v_raised / 1000.0;
    w->v_rd_c = v_raised;
    w->flags |= SHEAR_LONGITUDINAL_RAISED;
    return true;
}

// Required links and the raise of V_Rd,max for more links provided.
void Required_Links(Shear_Work *w)
{
    Shear_Params *r = w->r;
    // EN 1992-1-1 (6.8)/(6.13): a_sw = V/(z f_ywd sin alpha (cot theta + cot alpha)).
    const double divisor = w->z * w->ring * w->fywd * w->sin_a * (w->cot_theta + w->cot_a);
    if (!(divisor > 0.0)) {
        w->flags |= SHEAR_FAILED; // a strut without inclination carries nothing
        return;
    }
    const double a_sw = 10.0 * w->V * w->phi / divisor;
    r->a_sw[0] = a_sw;
    if (w->has_theta_user || !(a_sw > 0.001) || !(a_sw < r->links_provided) || !(w->angle_term < w->cap) ||
        w->pass != 1)
        return;
    // More links provided than required: the strut may be steeper,
    // cot theta' = cot theta a_sw/a_sw,prov, not below the code's least
    // value; V_Rd,max is not lowered by it. theta itself stays.
    const double cot = std::fmax(w->cot_theta * a_sw / r->links_provided, w->cot_min);
    const double term = Shear_Angle_Term(w, cot);
    const double v_rd_max = w->b_w * w->z * w->nu * w->fcd_eff / w->delta * term;
    r->v_rd_max = std::fmax(v_rd_max, w->v_rd_max) / 1000.0;
    w->flags |= SHEAR_VRDMAX_PROVIDED;
}

} // namespace

// V_Rd,c of an uncracked section (EN 1992-1-1, 12.6.3 (12.5)-(12.7)):
// f_cvd from the tensile strength of the uncracked test and sigma_cp
// (compression negative).
double Shear_Uncracked_V_Rd_c(Shear_Work *w)
{
    if (w->family == SHEAR_EN || w->family == SHEAR_EN_DE) {
        const double f = w->tension_limit, s = w->sigma_cp, fcd = w->fcd;
        const double root = Shear_Sqrt(f * (f + fcd));
        const double sigma_lim = fcd - 2.0 * root;
        double fcvd;
        if (-s <= sigma_lim) {
            fcvd = Shear_Sqrt(f * f - s * f);
        } else {
            const double q = (2.0 * root - s - fcd) / 2.0;
            fcvd = Shear_Sqrt(f * f - s * f - q * q);
        }
        if (w->family == SHEAR_EN)
            return w->annex->k_p > 0.001 ? fcvd * 100.0 * w->area_c / w->annex->k_p : 0.0;
        return fcvd * w->b_w * w->z;
    }
    // DIN 1045-1: f_ctd not above its upper value.
    if (w->family == SHEAR_DIN1045_1 && w->fctd > w->fctd_max) {
        w->fctd = w->fctd_max;
        w->r->fctd = w->fctd;
    }
    return w->b_w * w->z * Shear_Sqrt(w->fctd * (w->fctd - w->sigma_cp));
}

void Shear_Concrete_Resistance(Shear_Work *w)
{
    Shear_Params *r = w->r;
    const double rho = w->compressed ? 0.0 : Clamp_Ratio(100.0 * r->as_tension / (w->b_w * w->d));
    r->rho_l = 100.0 * rho;
    double v;
    if (w->family == SHEAR_OENORM) {
        v = Shear_V_Rd_c_Austrian(w, w->d, w->b_w, rho, w->sigma_cp);
    } else if (w->uncracked) {
        v = Shear_Uncracked_V_Rd_c(w);
    } else {
        int v_min_governs = 0;
        v = Shear_V_Rd_c_Cracked(w, w->d, w->b_w, rho, w->sigma_cp, r->v_min_switch, &v_min_governs);
        if (v_min_governs)
            w->flags |= SHEAR_VMIN_GOVERNS;
    }
    if (!(v > 0.0))
        v = 0.0;
    if (v > w->v_rd_max)
        v = w->v_rd_max;
    w->v_rd_c = v;
    r->v_rd_c = v / 1000.0;
}

void Shear_Torsion_Only_Links(Shear_Work *w)
{
    Shear_Params *r = w->r;
    for (int i = 0; i < w->parts; i++)
        r->a_sw[i] = 0.0;
    r->a_sw_before_min = 0.0;
    r->a_sw_min = 0.0;
    // The links that carry the torsion are closed links of the member:
    // a beam keeps its minimum rho_w,min b_w (EN 1992-1-1, 9.2.2 (5),
    // 9.2.3 (1)) also without shear force. An uncracked section gets no
    // links (as without torsion).
    if (r->min_links && !w->uncracked)
        Minimum_Links(w);
}

int Shear_Link_Design(Shear_Work *w)
{
    Shear_Params *r = w->r;
    if (w->V <= w->v_rd_c + 0.001) {
        for (int i = 0; i < w->parts; i++)
            r->a_sw[i] = 0.0;
        if (w->uncracked)
            return 0; // torsion follows, no minimum links
    } else {
        if (Glass_Fibre_Bars(w) || w->uncracked) {
            w->flags |= SHEAR_FAILED;
            return 1;
        }
        if (!Raise_Instead_Of_Links(w))
            Required_Links(w);
    }
    r->a_sw_before_min = r->a_sw[0];
    r->a_sw_min = 0.0;
    if (r->min_links)
        Minimum_Links(w);
    return 0;
}
