// derived_values.cpp - the one pass over the model's dependent values.
#include "beton_ec2/querschnitt/derived_values.h"

#include <cmath>

#include "beton_ec2/querschnitt/base_reinforcement.h"
#include "beton_ec2/querschnitt/choice_values.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "beton_ec2/querschnitt/section_values.h"
#include "beton_ec2/querschnitt/early_age_properties.h"
#include "beton_ec2/querschnitt/early_age_restraint.h"
#include "material/concrete_classes.h"
#include "material/creep_shrinkage.h"
#include "material/reinforcing_steels.h"
#include "beton_ec2/querschnitt/model_check.h"
#include "beton_ec2/querschnitt/model_defaults.h"
#include "itools/bar_diameter.h"
#include "itools/geometry.h"
#include "itools/rounding.h"
#include "nad/nad_ec2.h"
#include "nad/nad_set.h"

int TOP_FACE_IS_PLATE = 0;
int BOTTOM_FACE_IS_PLATE = 0;

// Time that stands for "infinite" in the creep and shrinkage formulas, days.
static const double FINAL_AGE_DAYS = 25550.0;
// Latest age considered for early-age cracking, hours (28 days).
static const double LATEST_CRACK_AGE = 672.0;

void Normalise_Diameter_Choice(int *index, double *free_diameter)
{
    if (*index >= DIAMETER_CHOICE_COUNT)
        *index = 0;
    if (*index != DIAMETER_FREE_ENTRY)
        *free_diameter = Get_Bar_Diameter_Cm(*index, -1.0) * 10.0;
}

// Step 1: values of a catalogue concrete class; a free concrete keeps them.
// A lightweight class keeps a density of 800 to 2000 kg/m3 (EN 1992-1-1,
// 11.1.1; EN 206 density classes D1.0 to D2.0): the design laws take a
// lightweight concrete above 2000 as 2000 and the class functions take one
// of 2001 and above as normal-weight, so the model holds the value that
// every one of them designs with.
static void _Concrete(Section_Model *m)
{
    int c = Map_Concrete_Class(m->concrete_class, &m->lightweight, m->density);
    if (m->concrete_class >= FREE_CONCRETE_CLASS)
        return;
    if (!m->lightweight)
        m->density = 2200.0;
    else
        m->density = std::fmin(std::fmax(m->density, 800.0), 2000.0);
    m->f_ck = Stbmat_Class_Fck(m->code, c);
    m->eps_c1 = Stbmat_Nonlinear_Strains(m->code, c, m->f_ck, m->density, &m->eps_cu1);
    m->eps_c2 = Stbmat_Parabola_Strains(m->code, c, m->f_ck, m->density, &m->eps_cu2);
    m->eps_c3 = Stbmat_Bilinear_Strains(m->code, c, m->f_ck, m->density, &m->eps_cu3);
    m->n_c2 = Stbmat_Parabola_Exponent(m->code, c, m->f_ck);
    m->f_ctm = Stbmat_Fctm(m->code, c, m->f_ck, m->density, m->f_ctm);
    m->E_cm = Stbmat_Ecm(m->code, c, m->f_ck, m->density, nullptr);
    m->f_cm = Stbmat_Fcm(m->code, m->f_ck, m->density);
}

// Step 2: f_cd = alpha_cc f_ck / gamma_c, EN 1992-1-1, 3.1.6 (1)P; plain
// concrete 12.3.1 (1); lightweight concrete 11.3.5 (1); bridges EN 1992-2.
static void _Design_Strength(Section_Model *m)
{
    const Nad_Ec2_Params *p = Nad_Ec2();
    double gamma = m->safety.gamma_c_uls;
    double alpha;
    if (m->code == 21)
        alpha = p->alpha_cc_bridge;
    else if (m->arrangement == 3)
        alpha = p->alpha_cc_pl;
    else if (m->lightweight)
        alpha = p->alpha_lcc;
    else
        alpha = p->alpha_cc;
    m->f_cd = gamma > 0.001 ? alpha * m->f_ck / gamma : 0.0;
}

static void _Steel_Entry(Section_Model *m, int i)
{
    if (m->steel_index[i] >= FREE_STEEL_INDEX)
        return;
    int s = Map_Steel_Index(m->steel_index[i]);
    m->f_yk[i] = Stbmat_Steel_Fyk(s);
    m->f_tk[i] = Stbmat_Steel_Ftk(s, m->f_yk[i], &m->eps_uk[i]);
    m->E_s[i] = Stbmat_Steel_Es(s);
}

// Step 4: steel entry 0, and entry 1 as a copy or from its own index.
static void _Steels(Section_Model *m)
{
    _Steel_Entry(m, 0);
    if (!m->uniaxial || (m->section_type == SECTION_CIRCLE && !m->hollow)) {
        m->steel_index[1] = m->steel_index[0];
        m->f_yk[1] = m->f_yk[0];
        m->f_tk[1] = m->f_tk[0];
        m->E_s[1] = m->E_s[0];
        m->eps_uk[1] = m->eps_uk[0];
        m->alpha_e[1] = m->alpha_e[0];
    } else {
        _Steel_Entry(m, 1);
    }
}

// Step 6: perimeter U exposed to drying and h0 = 2 A_c / U, EN 1992-1-1, 3.1.4 (5).
static void _Perimeter(Section_Model *m)
{
    if (m->drying_exposed) {
        if (m->perimeter < 0.001)
            m->perimeter = m->circumference;
        m->h0 = m->perimeter > 0.01 ? 2.0 * m->area / m->perimeter : 0.0;
    } else {
        m->perimeter = m->h0 > 0.01 ? 2.0 * m->area / m->h0 : m->circumference;
    }
}

// Step 7: phi(inf, t0) and eps_cs(inf), EN 1992-1-1, Annex B; h0 in mm.
static void _Creep(Section_Model *m)
{
    if (!m->creep_on) {
        m->eps_cs = 0.0;
        m->phi = 0.0;
        return;
    }
    if (!m->creep_compute)
        return;
    m->phi = Creep_Coefficient_Text(m->humidity, m->cement_class, 10.0 * m->h0, std::fmin(m->t0, FINAL_AGE_DAYS),
                                    FINAL_AGE_DAYS, m->f_cm, nullptr) *
             m->phi_eff;
    m->eps_cs = Creep_Shrinkage(m->humidity, m->cement_class, 10.0 * m->h0, 0.0, FINAL_AGE_DAYS, m->f_cm, m->f_ck,
                                nullptr);
}

// Steps 8 and 9: side cover, plate faces, welded meshes, base reinforcement.
static void _Faces(Section_Model *m)
{
    if (!m->uniaxial) {
        TOP_FACE_IS_PLATE = BOTTOM_FACE_IS_PLATE = 0;
        m->d_side = (m->d_left + m->d_right) / 2.0;
        return;
    }
    m->d_left = m->d_right = m->d_side;
    int type = m->section_type;
    TOP_FACE_IS_PLATE = type == SECTION_SLAB || type == SECTION_T_BEAM;
    BOTTOM_FACE_IS_PLATE = type == SECTION_SLAB || type == SECTION_UPSTAND;
    if (type == SECTION_SLAB) {
        m->choice_mesh_on[2] = 0;
    } else if (type == SECTION_UPSTAND) {
        m->mesh_on[1] = m->choice_mesh_on[1] = 0;
    } else if (type == SECTION_T_BEAM) {
        m->mesh_on[0] = m->choice_mesh_on[0] = 0;
    } else {
        m->mesh_on[0] = m->mesh_on[1] = 0;
        m->choice_mesh_on[0] = m->choice_mesh_on[1] = m->choice_mesh_on[2] = 0;
    }
    if (m->base_on && m->base_as_bars == 1)
        Model_Derive_Base_Reinforcement(m);
}

// Step 10: contact width of the joint.
static void _Joint_Width(Section_Model *m)
{
    if (m->joint_width_mode == 0)
        m->joint_width = m->b;
    else if (m->joint_width_mode == 1) {
        if (m->section_type == SECTION_T_BEAM)
            m->joint_width = m->b_top;
        else if (m->section_type == SECTION_UPSTAND)
            m->joint_width = m->b_bottom;
    }
}

// Step 11: allowed stresses as factor or as stress.
static void _Allowed_Stresses(Section_Model *m)
{
    if (m->stress_concrete_mode == 0)
        m->sigma_c = m->f_ck * m->sigma_c_factor;
    else if (m->stress_concrete_mode == 1)
        m->sigma_c_factor = m->f_ck > 0.0 ? m->sigma_c / m->f_ck : 0.0;
    for (int i = 0; i < 2; ++i) {
        if (m->stress_steel_mode == 0)
            m->sigma_s[i] = m->f_yk[i] * m->sigma_s_factor[i];
        else if (m->stress_steel_mode == 1)
            m->sigma_s_factor[i] = m->f_yk[i] > 0.0 ? m->sigma_s[i] / m->f_yk[i] : 0.0;
    }
}

// Step 12: crack-check diameters, from the base reinforcement when it is
// given as bars.
static void _Crack_Diameters(Section_Model *m)
{
    int from_base = m->uniaxial && m->base_on && m->base_as_bars == 1;
    for (int f = 0; f < 2; ++f) {
        if (from_base) {
            m->crack_diameter[f] = m->bar_diameter[f][0];
            m->crack_free_diameter[f] = m->bar_free_diameter[f][0];
        } else {
            Normalise_Diameter_Choice(&m->crack_diameter[f], &m->crack_free_diameter[f]);
        }
    }
}

// Step 13: early-age values of the restraint check (hydration heat). The
// arguments follow the early-age functions' own order.
static void _Early_Age(Section_Model *m)
{
    if (m->hydration_simplified == 1) {
        m->compute_fct_eff = 0;
        m->fct_eff_factor = 0.65;
        m->k_mode = 0;
        return;
    }
    int restrained = m->restraint_mode == 2 || m->restraint_mode == 3;
    if (restrained && m->late_restraint) {
        m->t_crit = LATEST_CRACK_AGE;
        m->compute_t_crit = 0;
        m->compute_alpha_t = m->compute_e_c_eff = m->compute_fct_eff = 1;
        m->fct_eff_factor = Compute_Tensile_Age_Factor(m->cement_class, m->casting_season, nullptr, LATEST_CRACK_AGE);
    } else {
        if (restrained && m->compute_t_crit)
            m->t_crit = Compute_Critical_Age(m->cement_class, m->restraint_mode == 2 ? 1 : 0, nullptr, m->h0);
        m->t_crit = std::fmin(std::fmax(m->t_crit, 1.0), LATEST_CRACK_AGE);
        if (m->compute_fct_eff)
            m->fct_eff_factor = Compute_Tensile_Age_Factor(m->cement_class, m->casting_season, nullptr, m->t_crit);
    }
    if (!restrained)
        return;
    if (m->compute_e_c_eff)
        m->e_c_eff = Compute_Young_Modulus_Factor(m->cement_class, nullptr, m->t_crit, m->alpha_e_g);
    if (m->compute_alpha_t)
        m->alpha_t = Compute_Young_Expansion_Coefficient(nullptr, m->t_crit);
    if (m->compute_delta_t)
        m->delta_t = Compute_Critical_Temperature_Drop(m->cement_class, nullptr, m->h);
    if (m->compute_cooling)
        m->cooling = Compute_Mean_Cooling(m->cement_class, m->casting_season, nullptr, m->h0);
    m->kc_mode = 1;
}

// Step 14: restraint force N_ct of a ground slab or a wall.
static void _Restraint_Force(Section_Model *m)
{
    int restrained = m->restraint_mode == 2 || m->restraint_mode == 3;
    if (Nad_Base_Number() == 0 || restrained)
        m->slow_hardening = 0;
    if (m->restraint_mode == 0) {
        m->restraint_force = 0.0;
    } else if (restrained) {
        double n = m->restraint_mode == 2 ? Compute_Slab_Restraint(m, nullptr, 0) : Compute_Wall_Restraint(m, nullptr, 0);
        if (m->creep_on && m->late_restraint)
            n *= 0.8;
        m->restraint_force = n;
        m->restraint_force = Compute_Calculated_Restraint(m, n, nullptr);
    }
}

// Step 15: limits of the crack factors.
static void _Crack_Factor_Limits(Section_Model *m)
{
    if (m->fct_eff_factor < 0.01)
        m->fct_eff_factor = 0.65;
    if (m->fct_final_factor < 0.01)
        m->fct_final_factor = 1.0;
    m->kt_free = std::fmin(std::fmax(m->kt_free, 0.4), 0.6);
    if (m->k_free < 0.01 || m->k_free > 1.0)
        m->k_free = 1.0;
}

// Step 16: tightness diameters, copied from the crack check when asked.
static void _Tightness_Diameters(Section_Model *m)
{
    for (int f = 0; f < 2; ++f) {
        if (m->tight_take_crack) {
            m->tight_diameter[f] = m->crack_diameter[f];
            m->tight_free_diameter[f] = m->crack_free_diameter[f];
        } else {
            Normalise_Diameter_Choice(&m->tight_diameter[f], &m->tight_free_diameter[f]);
        }
    }
}

void Model_Derive_Values(Section_Model *m)
{
    if (m == nullptr)
        return;
    _Concrete(m);                   // 1
    _Design_Strength(m);            // 2
    if (m->eps_cs > 0.001)          // 3: shrinkage is a shortening
        m->eps_cs = -m->eps_cs;
    _Steels(m);                     // 4
    Compute_Section_Values(m);      // 5
    _Perimeter(m);                  // 6
    _Creep(m);                      // 7
    _Faces(m);                      // 8, 9
    _Joint_Width(m);                // 10
    _Allowed_Stresses(m);           // 11
    _Crack_Diameters(m);            // 12
    _Early_Age(m);                  // 13
    _Restraint_Force(m);            // 14
    _Crack_Factor_Limits(m);        // 15
    _Tightness_Diameters(m);        // 16
    Model_Derive_Choice_Values(m);  // 17
}
