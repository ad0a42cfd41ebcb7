// shear_flanges.cpp - shear between web and flanges of sections with one or
// two flanges: EN 1992-1-1, 6.2.4 (6.20)-(6.22), with the flange force from
// the flange moment over the length dx.
#include <cmath>

#include "nad/nad_ec2.h"
#include "stbnch/shear_work.h"

namespace {

// Designs flange i (0 first, 1 second) for the force change dF (N) over
// dx (mm); h_f in mm.
void Design_Flange(Shear_Work *w, int i, bool tension, double dF, double dx, double h_f)
{
    Shear_Params *r = w->r;
    if (!(dF > 0.001))
        return; // nothing to carry
    const double area = h_f * dx;
    if (!(area > 0.0)) {
        // A flange without thickness cannot carry its force.
        r->a_sw[i + 1] = -1.0;
        w->flags |= SHEAR_FLANGE_STRUT;
        return;
    }
    // EN 1992-1-1, 6.2.4 (6): v_Ed <= k f_ctd needs no transverse reinforcement.
    const double plain = w->annex->k_flange * area * w->fctd;
    double v_rd_max;
    if (plain >= dF) {
        v_rd_max = plain;
    } else {
        double cot_f = w->has_theta_user ? w->cot_theta
                                         : (tension ? w->annex->cot_theta_f_tension : w->annex->cot_theta_f_compression);
        if (!(cot_f >= 0.001)) {
            r->a_sw[i + 1] = -1.0;
            w->flags |= SHEAR_FLANGE_STRUT;
            return;
        }
        // (6.22): v_Ed <= nu f_cd sin theta_f cos theta_f; (6.21): A_sf/s_f
        // = v_Ed h_f/(f_yd cot theta_f).
        const double base = area * w->nu * w->fcd_eff;
        v_rd_max = base / (cot_f + 1.0 / cot_f);
        if (dF > v_rd_max + 0.001 && !w->has_theta_user) {
            // A steeper strut within the range of 6.2.4 (4) (theta_f up to
            // 45 degrees in tension and compression flanges): sin 2 theta_f
            // = 2 v_Ed/(nu f_cd), as for the web (6.2.3 (3)). Beyond 45
            // degrees the flange fails against the largest v_Rd,max,f of
            // the range, at cot theta_f = 1.
            const double s = 2.0 * dF / base;
            if (s > 1.0) {
                cot_f = 1.0;
                v_rd_max = base / 2.0;
            } else if (s > 0.0) {
                cot_f = 1.0 / std::tan(Shear_Asin_Deg(s) / 2.0 * SHEAR_DEG);
                v_rd_max = dF;
            }
        }
        if (dF > v_rd_max + 0.001) {
            r->a_sw[i + 1] = -1.0;
            w->flags |= SHEAR_FLANGE_STRUT;
        } else {
            r->a_sw[i + 1] = 10.0 * dF / (cot_f * w->fywd * dx);
        }
        r->flange_cot_theta[i] = cot_f;
    }
    r->flange_v_rd_max[i] = v_rd_max / 1000.0;
    r->flange_v_ed[i] = dF / 1000.0;
    if (w->family == SHEAR_EN || w->family == SHEAR_EN_DE) {
        // As stresses over h_f dx (kN/m2).
        r->flange_v_rd_max[i] *= 1.0e6 / area;
        r->flange_v_ed[i] *= 1.0e6 / area;
    }
}

} // namespace

void Shear_Flanges(Shear_Work *w)
{
    Shear_Params *r = w->r;
    if (!(r->flange_length > 0.001) || !(std::fabs(r->flange_moment) > 0.001))
        return;
    const double dx = 1000.0 * r->flange_length;
    const double M = 1.0e6 * std::fabs(r->flange_moment);
    for (int i = 0; i < 2; i++) {
        r->flange_v_rd_max[i] = r->flange_cot_theta[i] = r->flange_v_ed[i] = 0.0;
        r->a_sw[i + 1] = 0.0;
    }
    const double x = r->xi * r->d;
    const double depth = r->depth_switch ? r->d : w->h;
    const bool inside = x > 0.0 && x < depth;
    const bool sagging = r->m_ed > 0.001 && inside, hogging = r->m_ed < -0.001 && inside;
    const int flanges = r->section_kind == 2 ? 2 : 1;
    for (int i = 0; i < flanges; i++) {
        const double width = i == 0 ? r->flange_width_1 : r->flange_width_2;
        const double overhang = std::fmax(0.0, (width - r->web_width) / 2.0); // cm
        const double h_f = 10.0 * (i == 0 ? r->flange_thickness_1 : r->flange_thickness_2);
        // The first flange lies at the first face: in compression under a
        // positive moment; the second flange the other way round.
        const bool tension = w->tension || (i == 0 ? hogging : sagging);
        const bool compression = w->compressed || (i == 0 ? sagging : hogging);
        double dF;
        if (tension) {
            double &share = i == 0 ? r->flange_share_1 : r->flange_share_2;
            if (share < -0.001)
                share = overhang > 0.0001 ? 0.3 : 0.0;
            if (!(share > 0.001))
                continue;
            dF = share * M / w->z;
        } else if (compression) {
            dF = 10.0 * overhang / (2.0 * 10.0 * overhang + w->b_w) * M / w->z;
        } else {
            continue;
        }
        Design_Flange(w, i, tension, dF, dx, h_f);
    }
}
