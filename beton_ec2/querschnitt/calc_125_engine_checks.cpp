// calc_125_engine_checks.cpp - the settings of each check type in the
// standard-section engine's block: bending and shear, fire, stress limits,
// crack width, water-tightness and fatigue.
#include <cmath>

#include "beton_ec2/querschnitt/base_reinforcement.h"
#include "beton_ec2/querschnitt/calc_125_design_values.h"
#include "beton_ec2/querschnitt/calc_125_engine_internal.h"
#include "beton_ec2/querschnitt/calc_125_engine_setup.h"
#include "beton_ec2/querschnitt/calc_125_run_state.h"
#include "beton_ec2/querschnitt/fatigue_utilisation.h"
#include "beton_ec2/querschnitt/joint_contact_width.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "beton_ec2/querschnitt/model_defaults.h"
#include "itools/bar_diameter.h"
#include "stbnch/calc_15_records.h"
#include "stbnch/calc_15_slots.h"

namespace {

// Link angle alpha as the engine takes it: above 90 degrees the same
// inclination from the other side (180 - alpha); held in single precision.
double Link_Angle(double alpha)
{
    const double a = (double)(float)alpha;
    return a > 90.0 ? 180.0 - a : a;
}

// Strut angle rule: mode 0 free (0), 1 the simplified rule, 2 the given angle.
void Set_Strut(Calc15_Block *b, int mode, double angle)
{
    b->shear_settings[SHEAR_SET_STRUT_SIMPLIFIED] = mode == 1;
    b->shear_values[SHEAR_VAL_STRUT_ANGLE] = mode == 0 || mode == 1 ? 0.0 : angle;
}

// Member kind of the shear design: 2 slabs; 1 a rectangle designed as a
// slab (minimum-link mode 2); else 0 (beam).
int Shear_Member_Kind(const Section_Model *m, int min_shear_mode)
{
    if (m->section_type == SECTION_SLAB)
        return 2;
    return m->section_type == SECTION_RECTANGLE && min_shear_mode == 2 ? 1 : 0;
}

// Design mode of the bending design from the model's arrangement: 0 tension
// reinforcement only, 1 limited compression zone, 2 symmetric (mode 3),
// 3 plain section (mode 4, the check of an unreinforced section). A circle
// has its outer ring (0) or, with an inner layer, both rings (3).
int Design_Mode(const Section_Model *m, const Calc15_Block *b)
{
    if (m->arrangement == 3)
        return 4;
    int mode = m->arrangement == 2 ? 3 : m->arrangement;
    if (m->section_type == SECTION_CIRCLE) {
        if (mode != 3)
            mode = 0;
        if (b->dim_hf > 0.01 && b->axis_dist_1 < 0.01) // hollow without inner layer
            mode = 0;
    }
    return mode;
}

void Bending_Settings(const Section_Model *m, Calc15_Block *b)
{
    b->design_mode = Design_Mode(m, b);
    b->design_setting = m->min_eccentricity;
    b->design_mode_value = (double)m->min_reinforcement;
    if (m->section_type == SECTION_SLAB)
        b->design_variant = 1;
    else
        b->design_variant = m->min_reinforcement == 2 ? 1 : m->min_reinforcement == 3 ? 2 : 0;
    // Only the limited compression zone takes the limit of x/d: the list
    // names it there alone, and a value that an older file or an earlier
    // arrangement left in the model is no limit of another mode.
    b->xd_limit_input = Given_Xi_Limit(m);
    b->max_reinf = m->max_reinforcement_ratio;
    b->max_reinf_in_percent = 1;

    b->shear_switch = m->shear_on;
    if (!m->shear_on)
        return;
    int *set = b->shear_settings;
    double *val = b->shear_values;
    set[SHEAR_SET_LINK_STEEL] = Map_Steel_Index(m->shear_steel);
    set[SHEAR_SET_MEMBER_KIND] = Shear_Member_Kind(m, m->min_shear_mode);
    set[SHEAR_SET_MEMBER_VALUE] = set[SHEAR_SET_MEMBER_KIND] ? m->min_shear_mode : 0;
    set[SHEAR_SET_MIN_LINKS] = m->min_shear_mode != 1;
    set[SHEAR_SET_METHOD] = m->avoid_links ? 2 : 0;
    set[SHEAR_SET_LEVER_ASSUMED] = m->lever_arm_mode;
    set[SHEAR_SET_Z_CHECK] = m->z_check;
    set[SHEAR_SET_VRDC_LIMIT] = m->limit_vrdc;
    set[SHEAR_SET_TORSION] = m->torsion_on;
    val[SHEAR_VAL_COVER_VL] = m->c_vd;
    val[SHEAR_VAL_LINK_ANGLE] = Link_Angle(m->link_angle);
    val[SHEAR_VAL_T_EFF] = m->torsion_on ? m->t_eff : 0.0;
    Set_Strut(b, m->strut_mode, m->strut_angle);

    if (m->joint_on && m->section_type <= SECTION_UPSTAND) {
        set[SHEAR_SET_JOINT] = 1;
        b->shear_flange_ints[JOINT_INT_PARTS] = b->section_kind == 1 && b->dim_b > b->dim_bf + 0.01 ? 2 : 1;
        b->shear_flange_ints[JOINT_INT_SURFACE] = m->joint_surface;
        b->shear_flange_ints[JOINT_INT_DEFAULTS] = 0;
        b->shear_flange_ints[JOINT_INT_DYNAMIC] = m->joint_dynamic;
        b->shear_flange_values[JOINT_VAL_SHARE] = m->joint_beta;
        b->shear_flange_values[JOINT_VAL_NORMAL] = m->joint_normal;
        b->shear_flange_values[JOINT_VAL_WIDTH] = Joint_Contact_Width(m);
    }
    if (m->flange_on && m->section_type >= SECTION_T_BEAM && m->section_type <= SECTION_I) {
        val[SHEAR_VAL_FLANGE_LENGTH] = m->flange_a_v * 0.01; // cm -> m
        val[SHEAR_VAL_FLANGE_MOMENT] = std::fabs(m->flange_delta_m);
        // Share of the tension reinforcement placed in the flange (%).
        const double first = m->section_type == SECTION_UPSTAND ? m->flange_share_bottom : m->flange_share_top;
        val[SHEAR_VAL_FLANGE_SHARE_1] = first * 0.005;
        if (m->section_type == SECTION_I)
            val[SHEAR_VAL_FLANGE_SHARE_2] = m->flange_share_bottom * 0.005;
    }
    b->shear_flange_values[JOINT_VAL_RING_FACTOR] = m->section_type == SECTION_CIRCLE ? m->efficiency_k : 1.0;
}

void Fire_Settings(const Section_Model *m, Calc15_Block *b)
{
    b->fire_settings[FIRE_SET_CLASS] = m->fire_class;
    if (m->fire_method == 1 || m->fire_method == 2) { // tabulated data, EN 1992-1-2 5.3.2
        b->fire_table_switch = 1;
        b->fire_table_member = m->fire_method == 1 ? 1 : 3;
        b->fire_table_values[FIRE_TAB_LOAD_FACTOR] = 1.0;
        // The rows are the fire combinations' own forces N_Ed,fi: no factor
        // eta_fi on them (EN 1992-1-2, 2.4.2 (2) derives fire forces from
        // design forces only where no fire combination is given).
        b->fire_table_values[FIRE_TAB_FORCE_FACTOR] = 1.0;
        b->fire_table_values[FIRE_TAB_L0] = m->fire_l0;
        FIRE_LOAD_LEVEL = m->fire_f_1_2 > 0.001 ? m->fire_f_1_2 : 0.7; // f_I-II: N_Rd of second order
        b->fire_column_bars = Model_Base_Bar_Count(m);
        return;
    }
    // Hot design with a temperature profile: the fire settings one to one.
    // The design loop runs before the fire stage and needs the ratio limit
    // of the bending design (without it every row exceeds a limit of 0).
    b->max_reinf = m->max_reinforcement_ratio;
    b->max_reinf_in_percent = 1;
    b->fire_switch = 2; // the calculation run fills the fire list
    b->fire_method = m->fire_profile_method;
    b->fire_sides = m->fire_sides;
    b->fire_settings[FIRE_SET_ZONES] = m->fire_zones;
    b->fire_zone_marker = m->fire_behaviour; // member kind
    b->fire_load_settings[FIRE_LOAD_HOT_DESIGN] = m->fire_hot_design;
    b->fire_load_settings[FIRE_LOAD_PROFILE] = m->fire_log_profile;
    b->fire_load_settings[FIRE_LOAD_PROFILE_ONLY] = m->fire_profile_only;
    int *more = b->fire_more_settings;
    more[FIRE_MORE_DURATION] = m->fire_duration;
    more[FIRE_MORE_CURVE] = m->fire_curve;
    more[FIRE_MORE_AGGREGATE] = m->fire_aggregate;
    more[FIRE_MORE_STEEL_KIND] = m->fire_steel_kind;
    more[FIRE_MORE_CONDUCTIVITY] = m->fire_conductivity;
    more[FIRE_MORE_LAW_FORM] = m->fire_law_form;
    more[FIRE_MORE_ACCURACY] = m->fire_accuracy;
    more[FIRE_MORE_NO_INTERNAL_STRESS] = m->fire_no_internal_stress;
    more[FIRE_MORE_COLDEST_POINT] = m->fire_coldest_point;
    more[FIRE_MORE_AVERAGE_1] = m->fire_average[0];
    more[FIRE_MORE_AVERAGE_2] = m->fire_average[1];
    double *v = b->fire_values;
    v[FIRE_VAL_DENSITY] = m->fire_density;
    v[FIRE_VAL_CONVECTION] = m->fire_convection;
    v[FIRE_VAL_EMISSIVITY] = m->fire_emissivity;
    v[FIRE_VAL_MOISTURE] = m->fire_moisture;
    v[FIRE_VAL_T_CONCRETE] = m->fire_t_concrete;
    v[FIRE_VAL_EDGE_ZONE] = m->fire_edge_zone;
    v[FIRE_VAL_A_SIDE] = m->fire_a_side;
    v[FIRE_VAL_T_STEEL_TOP] = m->fire_t_steel_top;
    v[FIRE_VAL_T_STEEL_BOTTOM] = m->fire_t_steel_bottom;
    v[FIRE_VAL_T_PROFILE] = m->fire_profile_method < 0 ? m->fire_t_concrete : m->fire_t_limit;
    v[FIRE_VAL_A_GIVEN] = m->fire_a_bottom;
    v[FIRE_VAL_T_CRITICAL] = m->fire_t_critical;
}

void Stress_Settings(const Section_Model *m, Calc15_Block *b)
{
    const bool circle = m->section_type == SECTION_CIRCLE;
    b->stress_switch = 1;
    b->stress_settings[0] = m->stress_steel;
    b->stress_settings[1] = m->stress_concrete;
    b->stress_settings[2] = m->state_one;
    b->stress_settings[3] = 0;
    b->stress_concrete_limit[0] = m->sigma_c_factor;
    b->stress_concrete_limit[1] = m->sigma_c;
    b->stress_concrete_abs = m->stress_concrete_mode;
    b->stress_steel_abs = m->stress_steel_mode;
    // Steel 1 is the bottom (outer) layer; a circle has one limit for both.
    b->stress_steel_limit[0] = m->sigma_s_factor[0];
    b->stress_steel_limit[1] = m->sigma_s[0];
    b->stress_steel_limit[2] = m->sigma_s_factor[circle ? 0 : 1];
    b->stress_steel_limit[3] = m->sigma_s[circle ? 0 : 1];
    b->stress_flag = !m->stress_check_only;
}

// Bar diameter [mm] of a diameter choice.
double Bar_Mm(int index, double free_mm)
{
    return 10.0 * Get_Bar_Diameter_Cm(index, free_mm);
}

// Crack widths [mm] of the faces: crack_width[0] top (circle inner),
// crack_width[1] bottom (circle outer).
void Set_Crack_Widths(const Section_Model *m, Calc15_Block *b, double top, double bottom, double inner,
                      double outer, double divisor)
{
    const bool circle = m->section_type == SECTION_CIRCLE;
    b->crack_width[0] = (circle ? inner : top) / divisor;
    b->crack_width[1] = (circle ? outer : bottom) / divisor;
}

void Crack_Settings(const Section_Model *m, Calc15_Block *b)
{
    int *s = b->crack_settings;
    b->crack_switch = 1;
    b->crack_method = m->crack_method == 0 ? 1 : m->crack_method == 1 ? 4 : 0;
    s[0] = m->k_mode;
    b->crack_given[0] = m->k_free;
    // k_c of the minimum reinforcement: from bending restraint (0), from
    // central restraint (1) or given (2). A given k_c takes the geometry of
    // the bending restraint with the user's value in place of (7.2).
    s[1] = m->crack_min_restraint ? (m->kc_mode == 2 ? 0 : m->kc_mode) : 2;
    b->crack_kc_given = m->crack_min_restraint && m->kc_mode == 2 ? m->kc_free : 0.0;
    s[2] = m->kt_mode;
    b->crack_given[1] = m->kt_free;
    s[3] = -1; // exposure class: confirmed on the page, not by the old rule
    s[4] = 0;  // ribbed bars
    s[5] = m->crack_width_limit;
    s[6] = !m->crack_check_only;
    s[7] = m->keep_min_tensile;
    s[8] = m->slow_hardening;
    s[9] = m->section_type == SECTION_SLAB;
    b->crack_bar_diameter[0] = Bar_Mm(m->crack_diameter[0], m->crack_free_diameter[0]);
    b->crack_bar_diameter[1] = Bar_Mm(m->crack_diameter[1], m->crack_free_diameter[1]);
    b->crack_values[0] = m->fct_eff_factor;   // first cracking (restraint)
    b->crack_values[1] = m->fct_final_factor; // completed crack pattern (loads)
    Set_Crack_Widths(m, b, m->wk_top, m->wk_bottom, m->wk_inner, m->wk_outer, 1.0);
    b->crack_extra = m->restraint_mode > 0 ? m->restraint_force : 0.0;
}

// Crack part of the tightness check (EN 1992-1-1, 7.3 with the tightness
// widths).
void Tightness_Crack_Part(const Section_Model *m, Calc15_Block *b, double divisor)
{
    b->crack_switch = 1;
    b->crack_method = 1;
    b->crack_settings[5] = 1;
    b->crack_settings[6] = !m->tight_check_only;
    b->crack_bar_diameter[0] = Bar_Mm(m->tight_diameter[0], m->tight_free_diameter[0]);
    b->crack_bar_diameter[1] = Bar_Mm(m->tight_diameter[1], m->tight_free_diameter[1]);
    b->crack_values[1] = m->tight_fct_factor;
    Set_Crack_Widths(m, b, m->tight_wk_top, m->tight_wk_bottom, m->tight_wk_inner, m->tight_wk_outer, divisor);
}

void Tightness_Settings(const Section_Model *m, Calc15_Block *b)
{
    b->tightness_switch = 1;
    b->tightness_guideline = m->tight_kind;
    b->tightness_raise = !m->tight_check_only;
    b->crack_switch = 0;
    b->crack_settings[1] = 2;
    b->tightness_state1_ok = std::fabs(b->materials.concrete[0].eps_cs) < 0.001;
    if (m->tight_kind == 0) { // watertight structures
        if (m->tight_proof) {
            Tightness_Crack_Part(m, b, 1.0);
        } else {
            b->tightness_mode = 1;
            b->tightness_min_depth = m->x_d_allowed;
        }
        return;
    }
    // Water-endangering substances.
    if (!m->tight_proof) {
        b->tightness_mode = 1;
        // Required depth gamma_E e_tk; the uncracked stresses times gamma_c.
        b->tightness_min_depth = m->e_tk_allowed;
        b->tightness_depth_factor = m->gamma_e_tight;
        b->tightness_stress_factor = m->gamma_c_tight;
    } else {
        Tightness_Crack_Part(m, b, m->gamma_r_tight > 0.001 ? m->gamma_r_tight : 1.0);
    }
    if (m->tight_min_reinforcement) { // minimum reinforcement against restraint
        Tightness_Crack_Part(m, b, 1.0);
        b->crack_settings[0] = 0;
        b->crack_settings[1] = 0;
        b->crack_settings[2] = 1;
        b->crack_values[0] = m->tight_fct_factor;
        b->crack_width[0] = b->crack_width[1] = 0.2;
    }
}

void Fatigue_Settings(const Section_Model *m, Calc15_Block *b)
{
    b->fatigue_switch = 1;
    b->fatigue_range_required = m->fatigue_steel;
    b->fatigue_settings[0] = m->fatigue_concrete;
    b->fatigue_settings[1] = Fatigue_Start_Age(m);
    b->fatigue_range_kind = m->fatigue_method;
    b->fatigue_gamma_s = m->gamma_s_used;
    b->fatigue_gamma_c = m->gamma_c_used;
    b->fatigue_pair_flag = !m->fatigue_check_only;
    // Resisting stress ranges over the dynamic factor; without a factor the
    // ranges stay 0 and the check reports them missing.
    const double f = m->phi_fat > 0.001 ? 1.0 / Fatigue_Phi(m) : 0.0;
    b->fatigue_ranges[0] = m->delta_sigma_rsk[0] * f;
    b->fatigue_ranges[1] = m->delta_sigma_rsk[1] * f;
    b->fatigue_shear_ranges[0] = m->delta_sigma_rsk_v[0] * f;
    b->fatigue_shear_ranges[1] = m->delta_sigma_rsk_v[1] * f;
    b->fatigue_range = b->fatigue_ranges[m->fatigue_method ? 1 : 0];

    // Members without links are checked by EN 1992-1-1, 6.8.7 (4) under
    // either method.
    if (!m->fatigue_shear)
        return;
    b->shear_switch = 1;
    b->fatigue_shear_switch = 1;
    b->shear_settings[SHEAR_SET_LINK_STEEL] = Map_Steel_Index(m->fatigue_shear_steel);
    b->shear_settings[SHEAR_SET_MEMBER_KIND] = Shear_Member_Kind(m, m->fatigue_min_shear_mode);
    b->shear_settings[SHEAR_SET_MIN_LINKS] = m->fatigue_min_shear_mode != 1;
    b->shear_values[SHEAR_VAL_LINK_ANGLE] = Link_Angle(m->fatigue_link_angle);
    b->shear_values[SHEAR_VAL_COVER_VL] = m->fatigue_c_vd;
    Set_Strut(b, m->fatigue_strut_mode, m->fatigue_strut_angle);
    b->shear_flange_values[JOINT_VAL_RING_FACTOR] = 0.9;
}

} // namespace

void Setup_Check_Settings(const Section_Model *model, int type, Calc15_Block *block)
{
    switch (type) {
    case CHECK_BENDING: Bending_Settings(model, block); break;
    case CHECK_FIRE: Fire_Settings(model, block); break;
    case CHECK_STRESS: Stress_Settings(model, block); break;
    case CHECK_CRACK: Crack_Settings(model, block); break;
    case CHECK_TIGHTNESS: Tightness_Settings(model, block); break;
    case CHECK_FATIGUE: Fatigue_Settings(model, block); break;
    default: break; // safety check and strain state: nothing more
    }
}
