// shear_strut.cpp - strut angle theta and the strut resistance V_Rd,max of
// the design by the current codes (EN 1992-1-1 6.2.3 (2), (3), (6.9),
// (6.14); DIN EN 1992-1-1/NA (6.7aDE), (6.7bDE); DIN 1045-1 (73), (76);
// OENORM B 4700), with the raise of theta when V_Ed exceeds V_Rd,max.
#include <cmath>

#include "stbnch/shear_work.h"

namespace {

// Strut range of the OENORM B 4700 family by the steel stress of the record.
void Austrian_Range(Shear_Work *w)
{
    const double s = w->r->steel_stress;
    if (std::fabs(s) < 0.001) {
        w->cot_min = 0.625;
        w->cot_max = 1.6667;
    } else if (s > 0.0 && s <= w->fywd - 0.001 && !(w->T > 1.0e-9)) {
        const double f = s / w->fywd;
        w->cot_min = 0.4 + 0.2 * f;
        w->cot_max = 2.5 - 0.9 * f;
    } else if (s < 0.0) {
        w->cot_min = 0.4;
        w->cot_max = 2.5;
    } else {
        w->cot_min = 0.625;
        w->cot_max = 1.6667;
    }
}

// cot theta by the rules of the code family.
double Strut_Cot(Shear_Work *w)
{
    const Shear_Params *r = w->r;
    if (r->link_steel == 6)
        return w->cot_theta_user < 1.0 ? 1.0 : std::fmin(w->cot_theta_user, w->cot_max);
    if (r->simplified_strut && w->theta_user < 2.0) {
        if (w->tension) {
            w->flags |= SHEAR_TENSION_STRUT;
            return 1.0;
        }
        return 1.2;
    }
    double cot;
    switch (w->family) {
    case SHEAR_OENORM:
        Austrian_Range(w);
        cot = w->cot_max;
        break;
    case SHEAR_DIN1045_1:
    case SHEAR_EN_DE: {
        const bool pure_torsion = w->V_T > 0.001 && w->V * w->t / w->b_w < 0.001;
        cot = -1.0;
        if (pure_torsion) {
            cot = 1.0;
        } else if (w->V_tv >= 0.001) {
            // V_Rd,cc with the wall thickness t as web under torsion
            // (DIN EN 1992-1-1/NA, 6.3.2 (2)).
            const double b = w->torsion ? w->t : w->b_w;
            double v_rd_cc =
                0.24 * std::cbrt(w->fck) * (1.0 + 1.2 * w->sigma_cp / w->fcd) * w->eta1 * b * w->z;
            if (v_rd_cc < 0.0)
                v_rd_cc = 0.0;
            if (v_rd_cc < w->V_tv - 0.001) {
                cot = (1.2 - 1.4 * w->sigma_cp / w->fcd) / (1.0 - v_rd_cc / w->V_tv);
                cot = std::fmax(w->cot_min, std::fmin(cot, w->cot_max));
            }
        }
        if (cot < 0.0) {
            if (w->tension)
                w->flags |= SHEAR_TENSION_STRUT;
            cot = w->tension ? w->cot_min : w->cot_max;
        }
        break;
    }
    default:
        if (w->tension)
            w->flags |= SHEAR_TENSION_STRUT;
        cot = w->tension ? w->cot_min : w->cot_max;
        break;
    }
    // A user angle limits cot theta, within the code's range.
    return std::fmin(cot, std::fmax(w->cot_theta_user, w->cot_min));
}

// Strut factor nu of V_Rd,max. Returns false when V_Ed > 0.5 nu b_w d f_cd
// (EN 1992-1-1, 6.2.2 (6)); for lightweight concrete 0.5 eta_1 nu_l b_w d
// f_lcd (EN 1992-1-1, 11.6.1 (2)), f_cd times eta_1 (1 for normal
// concrete). The record then holds that limit.
bool Strut_Factor(Shear_Work *w)
{
    const double reduction = 1.0 - w->fck / 250.0;
    switch (w->family) {
    case SHEAR_OENORM:
        w->nu = w->fcd <= 26.667 ? 0.7 - 0.0075 * w->fcd : 0.5;
        return true;
    case SHEAR_DIN1045_1:
        w->nu = w->nu1_value * w->alpha_cw;
        return true;
    default: {
        const double nu_v = w->nu_value * (w->nu_fixed ? 1.0 : reduction) * w->kappa_hs;
        w->nu = w->nu1_value * (w->nu1_fixed ? 1.0 : reduction) * w->kappa_hs * w->alpha_cw;
        const double limit = 0.5 * nu_v * w->b_w * w->d * w->fcd_eff;
        if (w->V > limit) {
            w->r->v_rd_max = limit / 1000.0;
            return false;
        }
        return true;
    }
    }
}

} // namespace

double Shear_Angle_Term(const Shear_Work *w, double cot_theta)
{
    double term = w->cot_a < 0.001 ? 1.0 / (cot_theta + 1.0 / cot_theta)
                                   : (cot_theta + w->cot_a) / (1.0 + cot_theta * cot_theta);
    return std::fmin(term, w->cap);
}

void Shear_Strut(Shear_Work *w)
{
    w->cot_theta = Strut_Cot(w);
    w->r->theta = std::atan(1.0 / w->cot_theta) / SHEAR_DEG;
    const bool nu_ok = Strut_Factor(w);
    w->angle_term = Shear_Angle_Term(w, w->cot_theta);
    if (!nu_ok) {
        w->v_rd_max = w->b_w * w->z * w->nu * w->fcd_eff / w->delta * w->angle_term;
        w->flags |= SHEAR_FAILED | SHEAR_UPPER_BOUND;
        w->strut_failed = true;
        return;
    }
    Shear_Strut_Resistance(w);
}

void Shear_Strut_Resistance(Shear_Work *w)
{
    Shear_Params *r = w->r;
    const double base = w->b_w * w->z * w->nu * w->fcd_eff / w->delta;
    w->angle_term = Shear_Angle_Term(w, w->cot_theta);
    double reduction = 1.0;
    if (w->family == SHEAR_OENORM && (w->compressed || w->tension) && r->n_ed < -1.1920928955078125e-07 &&
        w->fcd * w->area_c > 0.0) {
        // OENORM B 4700: reduction under high axial compression.
        const double f = (-10.0 * r->n_ed - w->fywd * r->as_compression) / (w->fcd * w->area_c);
        if (f > 0.4011976)
            reduction = 1.67 * (1.0 - f);
    }
    double v_rd_max = base * w->angle_term * reduction;
    bool failed = false;
    if (w->V_strut > v_rd_max) {
        if (w->V_strut - v_rd_max < 0.001) {
            v_rd_max = w->V_strut;
        } else if (w->pass == 1 && !w->has_theta_user && w->angle_term < w->cap && w->cot_theta > 1.2 && base > 0.0) {
            // Steeper strut, for links of any angle alpha (EN 1992-1-1,
            // 6.2.3 (2) with (6.9) or (6.14)): V_Rd,max = V at
            // (cot theta + cot alpha)/(1 + cot^2 theta) = s, s = V/(b_w z nu
            // f_cd), the flatter of the two roots; for vertical links sin 2
            // theta = 2 s. The term is greatest at cot theta = sqrt(1 + cot^2
            // alpha) - cot alpha (1 for vertical links), so the steepest
            // admissible strut is the larger of that and the code's least cot
            // theta.
            const double s = w->V_strut / base;
            const double a = w->cot_a;
            const double disc = 1.0 - 4.0 * s * (s - a);
            const double steepest = std::fmax(w->cot_min, std::sqrt(1.0 + a * a) - a);
            const double root = disc >= 0.0 ? (1.0 + std::sqrt(disc)) / (2.0 * s) : -1.0;
            failed = true;
            if (root >= w->cot_min) {
                const double term = Shear_Angle_Term(w, root);
                if (root <= w->cot_max && term <= w->cap) {
                    w->cot_theta = root;
                    w->angle_term = term;
                    r->theta = std::atan(1.0 / root) / SHEAR_DEG;
                    v_rd_max = w->V_strut;
                    w->flags |= SHEAR_THETA_RAISED;
                    failed = false;
                }
            } else {
                // Not even the steepest admissible strut carries V: the
                // failure is stated against the largest V_Rd,max of the
                // range, with that angle.
                w->cot_theta = steepest;
                w->angle_term = Shear_Angle_Term(w, steepest);
                r->theta = std::atan(1.0 / steepest) / SHEAR_DEG;
                v_rd_max = base * w->angle_term * reduction;
            }
        } else {
            failed = true;
        }
    }
    w->v_rd_max = v_rd_max;
    r->v_rd_max = v_rd_max / 1000.0;
    if (failed) {
        w->flags |= SHEAR_FAILED;
        w->strut_failed = true;
        return;
    }
    // Link class by the share of V_Rd,max; additional tensile force
    // EN 1992-1-1 (6.18).
    if (w->V < w->bound_1 * v_rd_max + 0.001)
        r->link_class = 1;
    else if (w->V > w->bound_2 * v_rd_max + 0.001)
        r->link_class = 3;
    else
        r->link_class = 2;
    r->delta_f_td = std::fmax(0.0, 0.5 * w->V * (w->cot_theta - w->cot_a)) / 1000.0;
}
