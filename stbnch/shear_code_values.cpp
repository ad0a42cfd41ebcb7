// shear_code_values.cpp - design values of the shear engine by code family:
// concrete strengths, the annex coefficients of EN 1992-1-1 6.2 / 6.3 (with
// the EN 1992-2 and lightweight values where they apply), v_min and the shear
// resistance of a cracked member without shear reinforcement (EN 1992-1-1
// and the OENORM B 4700 family).
#include <cmath>

#include "itools/interpolation.h"
#include "material/concrete_classes.h"
#include "material/stbmat.h"
#include "nad/nad_ec2.h"
#include "nad/norm_catalogue.h"
#include "stbnch/shear_work.h"

double Shear_Sqrt(double x) { return x > 0.0 ? std::sqrt(x) : 0.0; }

double Shear_Asin_Deg(double x)
{
    if (x >= 1.0)
        return 90.0;
    if (x <= -1.0)
        return -90.0;
    return std::asin(x) / SHEAR_DEG;
}

int Shear_Code_Values(Shear_Work *w, Material_Set *m)
{
    if (!m || !m->annex || !m->concrete || m->concrete_count < 1 || m->new_codes == 0)
        return 1;
    const Concrete_Material &c = m->concrete[0];
    const Nad_Ec2_Params &a = *m->annex;
    if (!(c.fck >= 0.001) || !(c.fcd >= 0.001) || !(m->gamma_c >= 0.001) || !(m->gamma_s >= 0.001))
        return 1;
    w->m = m;
    w->annex = m->annex;

    const bool ec = m->ec2 || m->ec2_bridge;
    if (ec)
        w->family = a.base_number != 0 ? SHEAR_EN_DE : SHEAR_EN;
    else
        w->family = m->austrian ? SHEAR_OENORM : SHEAR_DIN1045_1;
    w->ec_bridge = m->ec2_bridge != 0;
    w->fb102 = m->bridge != 0;
    w->lightweight = c.lightweight != 0;
    w->norm_active = Norm_Active();

    w->class_index = c.class_index;
    w->fck = c.fck;
    w->fctm = c.fctm;
    w->fctk = 0.7 * c.fctm; // EN 1992-1-1 Table 3.1
    w->fcd = c.fcd;
    w->eta1 = c.eta1;
    w->fcd_eff = c.fcd * c.eta1;
    w->gamma_c = m->gamma_c;
    w->gamma_s = m->gamma_s;

    // Design tensile strength and the limit of the uncracked test.
    if (ec) {
        // EN 1992-1-1, 3.1.6 (2)P: f_ctd = alpha_ct f_ctk,0.05 / gamma_c with
        // alpha_ct of the annex (EN 1992-2, 3.1.6 (102)P for bridges;
        // EN 1992-1-1, 11.3.5 (2) alpha_lct for lightweight concrete).
        const double alpha_ct = w->ec_bridge ? a.alpha_ct_bridge : w->lightweight ? a.alpha_lct : a.alpha_ct;
        w->fctd = alpha_ct * w->fctk / w->gamma_c;
        w->fctd_max = w->fctd;
        // The uncracked test and the uncracked resistance keep their own
        // tensile strength, independent of the annex's alpha_ct.
        w->tension_limit = 0.85 * w->fctk / w->gamma_c;
    } else if (w->family == SHEAR_DIN1045_1) {
        // DIN 1045-1 (8.08): plain-concrete factor of 5.3.3 (9).
        double gc = w->norm_active == 0 ? Stbmat_Concrete_Factor(0, w->fck, w->gamma_c) : w->gamma_c;
        w->fctd = w->fctk / gc;
        w->fctd_max = 2.7 / gc;
        w->tension_limit = 1.0;
    } else {
        w->fctd = w->fctk / w->gamma_c;
        w->fctd_max = 0.0;
        w->tension_limit = 0.0;
    }

    // Annex coefficients: EN 1992-2 block for bridges, 11.6 for lightweight
    // concrete, else 6.2.
    double c_factor = w->ec_bridge ? a.c_rd_c_factor_bridge : w->lightweight ? a.c_lrd_c_factor : a.c_rd_c_factor;
    w->c_rd_c = w->family == SHEAR_DIN1045_1 ? 0.1 : c_factor / w->gamma_c;
    if (w->ec_bridge) {
        w->v_min_factor = a.v_min_factor_bridge;
        w->v_min_fixed = a.v_min_mode_bridge == 1;
        w->k1 = a.k1_shear_bridge;
    } else if (w->lightweight) {
        w->v_min_factor = a.v_l_min_factor;
        w->v_min_fixed = a.v_l_min_mode == 1;
        w->k1 = a.k_l1;
    } else {
        w->v_min_factor = a.v_min_factor;
        w->v_min_fixed = a.v_min_mode == 1;
        w->k1 = a.k1_shear;
    }
    w->nu_value = w->lightweight ? a.nu_l_shear : a.nu_shear;
    w->nu_fixed = (w->lightweight ? a.nu_l_mode : a.nu_shear_mode) == 1;
    w->nu_torsion = w->lightweight ? a.nu_l_torsion : a.nu_torsion;
    if (w->ec_bridge) {
        w->nu1_value = a.nu_1_bridge;
        w->nu1_fixed = a.nu_1_mode_bridge == 1;
    } else if (w->lightweight) {
        w->nu1_value = a.nu_1l;
        w->nu1_fixed = a.nu_1l_mode == 1;
    } else {
        w->nu1_value = a.nu_1;
        w->nu1_fixed = a.nu_1_mode == 1;
    }
    w->alpha_cw = w->ec_bridge ? a.alpha_cw_bridge : a.alpha_cw;
    w->cot_min = w->ec_bridge ? a.cot_theta_min_bridge : a.cot_theta_min;
    w->cot_max = w->ec_bridge ? a.cot_theta_max_bridge : a.cot_theta_max;
    if (w->fb102) {
        w->cot_min = 4.0 / 7.0;
        w->cot_max = 1.75;
    }
    if (w->lightweight && w->family == SHEAR_EN_DE)
        w->cot_max = 2.0;

    // DIN EN 1992-1-1/NA, 6.2.3 (3): nu1 of high-strength concrete.
    w->kappa_hs = (w->family == SHEAR_EN_DE && w->fck >= 50.0) ? 1.1 - 0.002 * w->fck : 1.0;

    if (w->family == SHEAR_OENORM) {
        w->bound_1 = 0.2;
        w->bound_2 = 2.0 / 3.0;
        w->cap = 0.7;
    } else if (w->family == SHEAR_EN) {
        w->bound_1 = 1.0;
        w->bound_2 = 1.0;
        w->cap = 10000.0;
    } else {
        w->bound_1 = 0.3;
        w->bound_2 = 0.6;
        w->cap = 10000.0;
    }
    return 0;
}

// Factor kappa_1 of v_min by depth: 0.0525 up to d = 600 mm, 0.0375 above
// 800 mm, linear between (DIN EN 1992-1-1/NA, 6.2.2 (1); DIN 1045-1 (8.08)).
static double Depth_Factor(double d_mm)
{
    if (d_mm <= 600.0)
        return 0.0525;
    if (d_mm > 800.0)
        return 0.0375;
    double f = 0.0525;
    Interpolate_Linear(600.0, 0.0525, 800.0, 0.0375, d_mm, &f);
    return f;
}

double Shear_V_Min(const Shear_Work *w, double d_mm, double k)
{
    // EN 1992-1-1 (6.3N): v_min = factor/gamma_c k^1.5 fck^0.5.
    const double shape = k * std::sqrt(k) * std::sqrt(w->fck) / w->gamma_c;
    switch (w->family) {
    case SHEAR_DIN1045_1:
        return (w->norm_active != 0 ? 0.0525 : Depth_Factor(d_mm)) * shape;
    case SHEAR_EN_DE:
        return Depth_Factor(d_mm) * shape;
    case SHEAR_EN:
        return w->v_min_fixed ? w->v_min_factor : w->v_min_factor * shape;
    default:
        return 0.0;
    }
}

double Shear_V_Rd_c_Cracked(const Shear_Work *w, double d_mm, double b_w, double rho, double sigma_cp,
                            int with_v_min, int *v_min_governs)
{
    if (v_min_governs)
        *v_min_governs = 0;
    if (!(d_mm > 0.0) || !(b_w > 0.0))
        return 0.0;
    if (!(rho > 0.0))
        rho = 0.0;
    if (rho > 0.02)
        rho = 0.02;
    // EN 1992-1-1 (6.2.a): k = 1 + sqrt(200/d) <= 2.0, d in mm.
    double k = 1.0 + std::sqrt(200.0 / d_mm);
    if (k > 2.0)
        k = 2.0;
    double v = w->c_rd_c * k * std::cbrt(100.0 * rho * w->fck);
    if (with_v_min) {
        double v_min = Shear_V_Min(w, d_mm, k);
        if (v < v_min) {
            v = v_min;
            if (v_min_governs)
                *v_min_governs = 1;
        }
    }
    double V = (v * w->eta1 - w->k1 * sigma_cp) * b_w * d_mm;
    return V > 0.0 ? V : 0.0;
}

double Shear_V_Rd_c_Austrian(const Shear_Work *w, double d_mm, double b_w, double rho, double sigma_cp)
{
    const double tau = Stbmat_Shear_Class_Value(w->class_index, w->fck);
    return b_w * d_mm * ((1.2 + 40.0 * rho) * tau - 0.15 * sigma_cp);
}
