// shear_interface.cpp - shear in a joint between concretes cast at different
// times: EN 1992-1-1, 6.2.5 (6.23)-(6.25) with DIN EN 1992-1-1/NA, 6.2.5;
// DIN 1045-1, 10.3.6; and the rules of the OENORM B 4700 family.
// v_Edi, v_Rdi and v_Rdi,max are forces per length (N/mm) except in the
// OENORM rules, which work with stresses (N/mm2).
#include <cmath>

#include "material/concrete_classes.h"
#include "nad/nad_ec2.h"
#include "stbnch/riss_tables.h"
#include "stbnch/shear_work.h"

namespace {

// OENORM B 4700 joint table by joint type 0..2.
struct Austrian_Joint_Row {
    double mu, cohesion, steel, dowel, max_factor;
};
const Austrian_Joint_Row AUSTRIAN_JOINT[3] = {
    {1.0, 2.0, 0.5, 1.0, 0.4},
    {0.7, 0.0, 0.5, 1.1, 0.3},
    {0.5, 0.0, 0.0, 1.5, 0.2},
};

void Joint_Class(Shear_Work *w, double v_edi, double v_rdi_max)
{
    Shear_Params *r = w->r;
    if (v_edi < w->bound_1 * v_rdi_max + 0.001)
        r->joint_class = 1;
    else if (v_edi > w->bound_2 * v_rdi_max + 0.001)
        r->joint_class = 3;
    else
        r->joint_class = 2;
    if (r->a_si > 0.0 && r->a_sw[0] < 0.001)
        w->flags |= SHEAR_JOINT_WITHOUT_LINKS;
}

// Joint without shear: nothing to carry, no resistance formed.
void Joint_Holds(Shear_Params *r)
{
    r->joint_class = 1;
    r->a_si = r->v_rdi_max = r->joint_theta = r->joint_nu = 0.0;
}

// Joint its cohesion and friction carry within v_Rdi,max: no reinforcement,
// no strut of its own; v_Rdi,max and its nu stay for the list.
void Joint_Carried(Shear_Params *r)
{
    r->joint_class = 1;
    r->a_si = r->joint_theta = 0.0;
}

// A joint that cannot be designed: no valid result.
void Joint_Fails(Shear_Work *w)
{
    w->r->a_si = -1.0;
    w->flags |= SHEAR_NO_RESULT;
}

// OENORM B 4700 family: stresses, friction or cohesion, dowel action.
void Austrian_Joint(Shear_Work *w, double b_i, double v_edi_force)
{
    Shear_Params *r = w->r;
    const int jt = r->joint_type < 0 ? 0 : r->joint_type > 2 ? 2 : r->joint_type;
    r->joint_type = jt;
    const double v_edi = v_edi_force / (w->z * b_i);
    r->v_edi = v_edi;
    r->joint_z = w->z / 10.0;
    if (!(v_edi > 0.001)) {
        r->v_rdi = 0.0;
        Joint_Holds(r);
        return;
    }
    // Cube strength of the class (N/mm2): the class strength of the older
    // codes, as the crack tables read it.
    const double fc = Riss_Class_Strength(0, &w->m->concrete[0]);
    if (fc < 19.999) {
        r->joint_theta = -1.0;
        Joint_Fails(w);
        return;
    }
    const Austrian_Joint_Row &row = AUSTRIAN_JOINT[jt];
    const double mu = (jt == 0 && fc < 39.999) ? 0.8 : row.mu;
    r->joint_theta = mu;
    // Normal stress across the joint, compression positive; the cohesion
    // counts only without compression.
    const double sigma_n = -r->joint_normal / b_i;
    const double tau_rd = Stbmat_Shear_Class_Value(w->class_index, w->fck);
    const double v_rdi = (sigma_n <= 0.001 ? row.cohesion * tau_rd : 0.0) + mu * sigma_n;
    r->v_rdi = v_rdi;
    // The upper limit of the joint shear holds whatever carries it, the
    // cohesion and friction of a joint without reinforcement as well.
    const double v_rdi_max = w->nu * w->fcd * row.max_factor;
    r->v_rdi_max = v_rdi_max;
    r->joint_nu = w->nu;
    if (!(v_edi < v_rdi_max - 0.001)) {
        Joint_Fails(w);
        return;
    }
    if (v_edi < v_rdi + 0.001) {
        Joint_Carried(r);
        return;
    }
    const double resistance = (mu * w->sin_a + w->cos_a) * w->fywd * row.steel +
                              row.dowel * w->sin_a * Shear_Sqrt(w->fywd * w->fcd);
    if (!(resistance > 0.0)) {
        Joint_Fails(w);
        return;
    }
    const double rho = (v_edi - v_rdi) / resistance;
    r->a_si = 10.0 * rho * b_i;
    Joint_Class(w, v_edi, v_rdi_max);
}

} // namespace

void Shear_Interface(Shear_Work *w)
{
    Shear_Params *r = w->r;
    const Nad_Ec2_Params &a = *w->annex;
    const double b_i = r->joint_width >= 0.001 ? std::fmin(10.0 * r->joint_width, w->b_w) : w->b_w;
    if (!(r->joint_share >= 0.0))
        r->joint_share = 0.0;
    if (r->joint_share > 1.0)
        r->joint_share = 1.0;
    const double v_edi_force = r->joint_share * std::fabs(r->v_ed) * 1000.0;
    if (w->family == SHEAR_OENORM) {
        Austrian_Joint(w, b_i, v_edi_force);
        return;
    }
    const bool en = w->family == SHEAR_EN || w->family == SHEAR_EN_DE;
    const bool din_2001 = w->family == SHEAR_DIN1045_1 && w->norm_active != 0;
    const double theta = std::atan(1.0 / w->cot_theta) / SHEAR_DEG;
    const double alpha_j = r->joint_angle > 0.001 ? r->joint_angle : theta;
    const int jt = r->joint_type < 0 ? 0 : r->joint_type > 3 ? 3 : r->joint_type;
    const double n = r->joint_normal; // N/mm, tension positive
    const int c_index = jt == 0 ? 0 : (n <= 0.001 ? jt : 3);
    const double mu = a.mu_interface[jt], c = a.c_interface[c_index];

    // EN 1992-1-1 (6.24): v_Edi = beta V_Ed/(z b_i), here per length.
    const double z = w->z_limited ? 0.9 * w->d : w->z;
    const double v_edi = v_edi_force / z;
    r->v_edi = v_edi;
    r->joint_z = z / 10.0;
    if (v_edi < 0.001) {
        r->v_rdi = 0.0;
        Joint_Holds(r);
        return;
    }

    // Normal stress across the joint, compression positive. Tension always
    // counts (EN 1992-1-1, 6.2.5 (1)); outside the host applications that
    // allow it, a note is set. Compression not above 0.6 f_cd.
    double sigma_n = -n / b_i;
    if (sigma_n < 0.0) {
        if (w->application != 50 && w->application != 125)
            w->flags |= SHEAR_JOINT_TENSION_NOTE;
    } else {
        sigma_n = std::fmin(sigma_n, 0.6 * w->fcd);
    }

    // Cohesion term.
    double cohesion;
    const double cohesion_din = 0.042 * w->eta1 * c * std::cbrt(w->fck) * b_i; // DIN 1045-1 (7.01) (84)
    if (en) {
        if (n > 0.001)
            cohesion = 0.0;
        else if (!r->joint_dynamic)
            cohesion = c * w->fctd * w->eta1 * b_i;
        else if (w->family == SHEAR_EN_DE || w->ec_bridge)
            cohesion = 0.0;
        else
            cohesion = 0.5 * c * w->fctd * w->eta1 * b_i;
    } else if (din_2001) {
        cohesion = cohesion_din;
    } else {
        cohesion = r->joint_dynamic ? 0.0 : c * w->fctd * w->eta1 * b_i;
    }
    const double v_rdi = mu * sigma_n * b_i + cohesion;
    r->v_rdi = v_rdi;
    const bool carried = v_edi < v_rdi + 0.001; // no joint reinforcement needed

    // Strut angle of the joint.
    const double cot_alpha_j = alpha_j < 89.999 ? 1.0 / std::tan(alpha_j * SHEAR_DEG) : 0.0;
    double cot_j;
    if (r->link_steel == 6) {
        cot_j = cot_alpha_j;
    } else {
        if (din_2001) {
            // DIN 1045-1 (7.01) (83); a joint the cohesion alone carries
            // takes the flattest strut.
            const double share = 1.0 - cohesion_din / v_edi;
            cot_j = share > 0.0 ? 1.2 * mu / share : w->cot_max;
            if (cot_j < 0.995 && !carried)
                w->flags |= SHEAR_JOINT_STRUT_FACTOR;
        } else {
            cot_j = 1.0;
        }
        cot_j = std::fmin(std::fmin(cot_j, cot_alpha_j), w->cot_max);
    }
    r->joint_theta = cot_j > 0.0 ? std::atan(1.0 / cot_j) / SHEAR_DEG : 90.0;

    // Resistance of the compression strut: nu of the joint type (German
    // annex, DIN 1045-1 (8.08)) or the strut's nu of 6.2.2 (6) (EN 1992-1-1
    // (6.25)); the list prints the nu taken.
    const double nu = (w->family == SHEAR_EN || din_2001) ? w->nu : a.nu_interface[jt] * w->kappa_hs;
    r->joint_nu = nu;
    double v_rdi_max;
    if (w->family == SHEAR_EN_DE) {
        v_rdi_max = 0.5 * nu * w->fcd_eff * b_i;
    } else if (w->family == SHEAR_EN) {
        v_rdi_max = 0.5 * nu * w->fcd_eff * b_i; // (6.25)
    } else if (din_2001) {
        v_rdi_max = (cot_j + w->cot_a) * b_i * nu * w->fcd_eff / (1.0 + cot_j * cot_j);
    } else {
        v_rdi_max = 0.5 * nu * w->fcd_eff * b_i;
        if (v_rdi_max > w->v_rd_max / z) {
            v_rdi_max = w->v_rd_max / z;
            w->flags |= SHEAR_JOINT_VRDMAX_LIMIT;
        }
    }
    r->v_rdi_max = v_rdi_max;
    // EN 1992-1-1 (6.25) limits the whole v_Rdi, the cohesion and friction
    // of a joint that needs no reinforcement included, to v_Rdi,max.
    if (v_edi > v_rdi_max + 0.001) {
        Joint_Fails(w);
        Joint_Class(w, v_edi, v_rdi_max);
        return;
    }
    if (carried) {
        Joint_Carried(r);
        return;
    }

    // Joint reinforcement (cm2/m), EN 1992-1-1 (6.25).
    double divisor, demand;
    if (din_2001) {
        divisor = (cot_j + w->cot_a) * w->fywd * w->sin_a;
        demand = v_edi - mu * sigma_n * b_i;
    } else {
        const double mu_eff = w->family == SHEAR_EN ? mu : 1.2 * mu;
        divisor = (mu_eff * w->sin_a + w->cos_a) * w->fywd;
        demand = v_edi - v_rdi;
    }
    if (!(divisor > 0.0)) {
        Joint_Fails(w);
        return;
    }
    r->a_si = 10.0 * demand / divisor;
    Joint_Class(w, v_edi, v_rdi_max);
}
