// calc_125_design_values.cpp - design values of a check type, its active
// combinations and the material set of a section engine.
#include "beton_ec2/querschnitt/calc_125_design_values.h"

#include <algorithm>
#include <cmath>

#include "beton_ec2/querschnitt/calc_125_run_state.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "beton_ec2/querschnitt/model_defaults.h"
#include "material/reinforcing_steels.h"
#include "material/stbmat.h"
#include "nad/nad_ec2.h"
#include "nad/nad_set.h"

namespace {

// Partial factors of fatigue of EN 1992-1-1, Table 2.1N, for an annex
// that gives none.
constexpr double GAMMA_C_FAT = 1.5;
constexpr double GAMMA_S_FAT = 1.15;

// An empty factor (0.001 or less) of the position: the annex's, or the
// table's when the annex has none either. true when it was empty.
bool Fill_Empty(double *gamma, double annex, double table)
{
    if (*gamma > 0.001)
        return false;
    *gamma = annex > 0.001 ? annex : table;
    return true;
}

} // namespace

int Fatigue_Partial_Factors(const Section_Model *m, double *gamma_c, double *gamma_s)
{
    const Safety_Factors &f = m->safety;
    *gamma_c = f.gamma_c_fat;
    // The simplified check compares the steel's range with k1 = 70 N/mm2
    // as it stands (EN 1992-1-1, 6.8.6 (1)), as the list's formula gives it:
    // no factor, not even the serviceability one of a position's own.
    *gamma_s = m->fatigue_method == 1 ? 1.0 : f.gamma_s_fat;
    // Only the Eurocodes have a fatigue pair in the annex (EN 1992-1-1 and
    // EN 1992-2, 2.4.2.4 (1)).
    if (m->code != 4 && m->code != 21)
        return 0;
    const Nad_Ec2_Params *annex = Nad_Ec2();
    const bool bridge = m->code == 21;
    const double annex_c = !annex ? 0.0 : bridge ? annex->gamma_c_bridge[SAFETY_SLOT_FATIGUE]
                                                 : annex->gamma_c[SAFETY_SLOT_FATIGUE];
    const double annex_s = !annex ? 0.0 : bridge ? annex->gamma_s_bridge[SAFETY_SLOT_FATIGUE]
                                                 : annex->gamma_s[SAFETY_SLOT_FATIGUE];
    int taken = 0;
    if (Fill_Empty(gamma_c, annex_c, GAMMA_C_FAT))
        taken |= FATIGUE_GAMMA_C_TAKEN;
    if (m->fatigue_method != 1 && Fill_Empty(gamma_s, annex_s, GAMMA_S_FAT))
        taken |= FATIGUE_GAMMA_S_TAKEN;
    return taken;
}

int Engine_Factor_Kind(const Section_Model *model, int type)
{
    const Section_Model *m = model;
    const bool ultimate_pair = type == CHECK_BENDING || type == CHECK_SAFETY ||
                               (type == CHECK_FIRE && m->fire_method > 0);
    if (!ultimate_pair || !m->safety.standard_values)
        return MATERIAL_FACTORS_AS_SET;
    return m->situation == 2 ? 1 : 0; // accidental; persistent, transient and seismic
}

void Check_Partial_Factors(const Section_Model *model, int type, double *gamma_c, double *gamma_s)
{
    const Section_Model *m = model;
    const Safety_Factors &f = m->safety;
    if (type == CHECK_FIRE) {
        if (m->fire_method > 0) {
            *gamma_c = f.gamma_c_uls;
            *gamma_s = f.gamma_s_uls;
        } else { // hot design after EN 1992-1-2: gamma_M,fi = 1.0
            *gamma_c = 1.0;
            *gamma_s = 1.0;
        }
    } else if (type == CHECK_FATIGUE) {
        // The simplified check compares the steel's range with k1 = 70
        // N/mm2 as it stands (EN 1992-1-1, 6.8.6 (1)), but the concrete with
        // f_cd,fat of (6.76), whose f_cd takes gamma_C,fat (2.4.2.3 (1)):
        // the serviceability factor 1.0 would raise f_cd,fat by half.
        Fatigue_Partial_Factors(m, gamma_c, gamma_s);
    } else if (type == CHECK_BENDING || type == CHECK_SAFETY) {
        *gamma_c = f.gamma_c_uls;
        *gamma_s = f.gamma_s_uls;
    } else {
        *gamma_c = f.gamma_c_sls;
        *gamma_s = f.gamma_s_sls;
    }
    // For both steels: the engines' material set has one gamma_s.
    if (Approval_Factor_Taken(m, type))
        *gamma_s = STBMAT_GLASS_FIBRE_GAMMA_S;
}

int Approval_Factor_Taken(const Section_Model *model, int type)
{
    const int kind = Engine_Factor_Kind(model, type);
    for (int i = 0; i < 2; ++i)
        if (Stbmat_Takes_Approval_Factor(Map_Steel_Index(model->steel_index[i]), kind))
            return 1;
    return 0;
}

namespace {

// Coefficient on f_ck of the ultimate-state design (EN 1992-1-1, 3.1.6 (1),
// 11.3.5 (1), 12.3.1 (1); EN 1992-2, 3.1.6 (101)).
double Alpha_Cc(const Section_Model *m)
{
    const Nad_Ec2_Params *annex = Nad_Ec2();
    if (m->code == 21)
        return annex->alpha_cc_bridge;
    if (m->arrangement == 3)
        return annex->alpha_cc_pl;
    return m->lightweight ? annex->alpha_lcc : annex->alpha_cc;
}

// Relative depth x/d at which the steel reaches f_yd while the concrete
// reaches eps_cu2 (per mille, negative): eps_cu2 / (eps_cu2 - eps_yd) from
// the linear strain distribution of plane sections (EN 1992-1-1, 6.1 (2)
// and Figure 6.1), clipped to 0..1; 1 for a steel without modulus.
double Balanced_Xi(double eps_cu2, double f_yd, double e_s)
{
    if (e_s <= 0.0)
        return 1.0;
    const double denominator = eps_cu2 - 1000.0 * f_yd / e_s;
    if (denominator == 0.0)
        return 1.0;
    return std::clamp(eps_cu2 / denominator, 0.0, 1.0);
}

// Service types whose concrete law takes creep, shrinkage and tension.
bool Is_Service_Type(const Section_Model *m, int type)
{
    if (type >= CHECK_STRESS && type <= CHECK_FATIGUE)
        return true;
    return type == CHECK_STRAIN && !m->strain_fire_strength;
}

// Concrete law of the set for the model's service-state law: 0 parabola-
// rectangle, 1 nonlinear, 2 and 3 linear with the modular ratio alpha_E (the
// set's law 3; its law 2 would take the secant modulus); law 3 is the one
// whose alpha_E the user gives per steel.
int Service_Concrete_Law(int sls_law)
{
    switch (sls_law) {
    case 1: return STBMAT_LAW_NONLINEAR;
    case 2:
    case 3: return STBMAT_LAW_LINEAR_RATIO;
    default: return STBMAT_LAW_PARABOLA;
    }
}

void Fill_Concrete(const Section_Model *m, int type, Concrete_Material *c)
{
    int lightweight = 0;
    c->class_index = Map_Concrete_Class(m->concrete_class, &lightweight, m->density);
    c->lightweight = lightweight;
    c->density = lightweight ? m->density : 2200.0;
    if (m->creep_on && Is_Service_Type(m, type)) {
        c->phi = m->phi;
        c->eps_cs = m->eps_cs;
        c->creep_switches[2] = m->cement_class; // strength development of the fatigue check
    }
    if (c->class_index >= 30) { // free class: the model's values
        c->fck = m->f_ck;
        c->eps_c2 = m->eps_c2;
        c->eps_cu2 = m->eps_cu2;
        c->n = m->n_c2;
        c->ecm = m->E_cm;
        c->fctm = m->f_ctm;
        c->fcm = m->f_cm;
    }
}

void Fill_Steel(const Section_Model *m, int i, Reinforcing_Steel *s)
{
    s->steel_index = Map_Steel_Index(m->steel_index[i]);
    if (s->steel_index >= 13) { // free steel: the model's values
        s->fyk = s->fy = m->f_yk[i];
        s->ftk = m->f_tk[i];
        s->eps_uk = m->eps_uk[i];
        s->es = m->E_s[i];
    }
}

} // namespace

double Steel_Design_Law_End(const Section_Model *model, int model_steel_index, double f_yd, double E_s,
                            double eps_uk, double f_td_other, double *f_td)
{
    if (!model)
        return 0.0;
    const Section_Model *m = model;
    // The run's material set: EN 1992 for codes 4 and 21 with the active
    // annex's values (Setup_Engine_Material).
    const int recommended = (m->code == 4 || m->code == 21) && Nad_Ec2()->base_number == 0;
    if (Map_Steel_Index(model_steel_index) == STBMAT_GLASS_FIBRE_BAR) { // breaks at f_yd
        if (f_td)
            *f_td = f_yd;
        return Stbmat_Glass_Fibre_Limit_Strain(f_yd, E_s);
    }
    double eps_ud = eps_uk;
    double ratio = 0.0;
    if (Stbmat_Steel_Design_End(Map_Steel_Index(model_steel_index), recommended, f_yd, E_s, &eps_ud, &ratio)) {
        if (f_td)
            *f_td = ratio * f_yd;
        return eps_ud;
    }
    if (f_td)
        *f_td = f_td_other;
    return eps_ud;
}

double Design_Law_Limit_Strain(const Section_Model *model, int face, double *f_td)
{
    if (!model || face < 0 || face > 1)
        return 0.0;
    const Section_Model *m = model;
    return Steel_Design_Law_End(m, m->steel_index[face], m->f_yd[face], m->E_s[face], m->eps_uk[face],
                                m->f_td[face], f_td);
}

void Set_Check_Design_Values(Section_Model *model, int type)
{
    if (!model)
        return;
    Section_Model *m = model;
    double gamma_c = 0.0, gamma_s = 0.0;
    Check_Partial_Factors(m, type, &gamma_c, &gamma_s);

    // f_cd = alpha_cc f_ck / gamma_c (EN 1992-1-1, 3.1.6 (1), Eq. (3.15));
    // f_yd = f_yk / gamma_s (3.2.7 (2), Figure 3.8).
    const bool ultimate = type == CHECK_BENDING || type == CHECK_SAFETY;
    const double alpha = ultimate ? Alpha_Cc(m) : 1.0;
    m->f_cd = gamma_c > 0.001 ? alpha * m->f_ck / gamma_c : 0.0;
    for (int i = 0; i < 2; ++i) {
        m->f_yd[i] = gamma_s > 0.001 ? m->f_yk[i] / gamma_s : 0.0;
        m->f_td[i] = gamma_s > 0.001 ? m->f_tk[i] / gamma_s : 0.0;
        if (ultimate)
            Design_Law_Limit_Strain(m, i, &m->f_td[i]);
    }
    m->xi_lim = 1.0;
    if (ultimate && m->arrangement == 1) {
        if (m->xi_limit >= 0.001)
            m->xi_lim = m->xi_limit;
        else
            m->xi_lim = std::max(Balanced_Xi(m->eps_cu2, m->f_yd[0], m->E_s[0]),
                                 Balanced_Xi(m->eps_cu2, m->f_yd[1], m->E_s[1]));
    }
    m->gamma_c_used = gamma_c;
    m->gamma_s_used = gamma_s;
}

int Count_Active_Combinations(const Section_Model *model, int type)
{
    if (!model || type < CHECK_BENDING || type > CHECK_STRAIN || !Check_Switch_On(model, type))
        return 0;
    const int count = model->load_count[type];
    if (type == CHECK_FATIGUE)
        return count > 1 ? count : 0;
    if (!model->loads[type])
        return 0;
    int active = 0;
    for (int i = 0; i < count; ++i)
        if (Load_Record_Is_Nonzero(&model->loads[type][i]))
            ++active;
    return active;
}

namespace {

bool Has_Engine_Entries(const Material_Set *set)
{
    return set && set->concrete_count >= 1 && set->steel_count >= 2 && set->concrete && set->steel && set->annex;
}

// The material set of check type `type` with the partial factors gamma_c
// and gamma_s and the limit xi of x/d, its design laws derived
// (Setup_Engine_Material without the service laws' tension branch).
void Fill_Engine_Material(const Section_Model *m, int type, double gamma_c, double gamma_s, double xi,
                          Material_Set *set)
{
    set->new_codes = 1;
    set->bridge = 0;
    set->austrian = 0;
    set->ec2 = m->code == 4;
    set->ec2_bridge = m->code == 21;
    set->concrete_law = Service_Concrete_Law(m->sls_law);
    // Under EN 1992 the laws below take the active annex's values into the
    // set themselves; the other codes keep from it what their own defaults
    // leave.
    if (!set->ec2 && !set->ec2_bridge)
        Nad_Ec2_Copy(set->annex, Nad_Ec2());

    Fill_Concrete(m, type, &set->concrete[0]);
    Fill_Steel(m, 0, &set->steel[0]);
    Fill_Steel(m, 1, &set->steel[1]);
    set->modular_ratio = m->alpha_e[1];

    set->steel_count = 2;
    set->gamma_c = gamma_c;
    set->gamma_s = gamma_s;
    set->option_1 = type == CHECK_SAFETY ? m->safety_net_section
                  : type == CHECK_STRAIN ? m->strain_net_section : 0;
    set->xi_limit = xi;
    // The code's factors of the design situation, or factors the calculation
    // sets: a glass-fibre bar takes its approval's factor under the first
    // only, the one Set_Check_Design_Values has chosen already.
    set->factor_kind = Engine_Factor_Kind(m, type);
    Stbmat_Design_Laws(set, 1);
    // After the laws: the glass-fibre rule of the design laws has had its
    // say; from here on the factors are the calculation's own.
    set->factor_kind = MATERIAL_FACTORS_AS_SET;
}

} // namespace

int Setup_Engine_Material(Section_Model *model, int type, Material_Set *materials)
{
    if (!model || !Has_Engine_Entries(materials))
        return 1;
    Section_Model *m = model;
    Material_Set *set = materials;
    Map_Concrete_Class(m->concrete_class, &m->lightweight, m->density);
    Fill_Engine_Material(m, type, m->gamma_c_used, m->gamma_s_used, m->xi_lim, set);

    // Tension branch of the service laws: the strain at the tensile strength
    // f_ct of the service checks (per mille); state I of the stress check
    // keeps its own permitted tensile stress.
    Concrete_Material &c = set->concrete[0];
    const bool tension = Is_Service_Type(m, type) && !(type == CHECK_STRESS && m->state_one) &&
                         m->concrete_tension && c.ecm > 0.001;
    c.strain_limit_1 = c.strain_limit_2 = tension ? 1000.0 * m->f_ct_service / c.ecm : 0.0;
    return 0;
}

Xi_Limit_Strains Bending_Limit_Strains(const Section_Model *model)
{
    Xi_Limit_Strains strains{};
    Material_Set set;
    Stbmat_Clear(&set);
    if (model && Stbmat_Alloc(&set, 1, 2) == 0 && Has_Engine_Entries(&set)) {
        double gamma_c = 0.0, gamma_s = 0.0;
        Check_Partial_Factors(model, CHECK_BENDING, &gamma_c, &gamma_s);
        // A limit of 1: no limit strain, the laws' ends as they stand.
        Fill_Engine_Material(model, CHECK_BENDING, gamma_c, gamma_s, 1.0, &set);
        strains.eps_cu2 = set.concrete[0].eps_cu2;
        strains.eps_uk[0] = set.steel[0].eps_uk;
        strains.eps_uk[1] = set.steel[1].eps_uk;
    }
    Stbmat_Free(&set);
    return strains;
}

double Smallest_Xi_Limit(const Section_Model *model)
{
    const Xi_Limit_Strains s = Bending_Limit_Strains(model);
    const double cu2 = std::fabs(s.eps_cu2);
    const double eps_uk = std::fmax(0.0, std::fmin(s.eps_uk[0], s.eps_uk[1]));
    return cu2 + eps_uk > 0.0 ? cu2 / (cu2 + eps_uk) : 0.0;
}

double Given_Xi_Limit(const Section_Model *model)
{
    if (!model || !Model_Designs_Uniaxial(model) || model->section_type == SECTION_CIRCLE)
        return 0.0;
    return model->arrangement == 1 ? model->xi_limit : 0.0;
}
