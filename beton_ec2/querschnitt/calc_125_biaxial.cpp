// calc_125_biaxial.cpp - the design of one combination on the general
// section (contract in calc_125_biaxial.h): block preparation, check
// settings, load rows, material and parameter checks, the driver run and
// the release of the rows. The transfers are in calc_125_biaxial_transfer.cpp.
#include "beton_ec2/querschnitt/calc_125_biaxial.h"

#include <algorithm>
#include <cmath>

#include "beton/bemessung/model_21.h"
#include "beton_ec2/querschnitt/calc_125_biaxial_block.h"
#include "beton_ec2/querschnitt/calc_125_biaxial_internal.h"
#include "beton_ec2/querschnitt/calc_125_run_state.h"
#include "beton_ec2/querschnitt/calc_125_uniaxial.h"
#include "beton_ec2/querschnitt/fatigue_utilisation.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "beton_ec2/querschnitt/model_defaults.h"
#include "frame/mem_alloc.h"
#include "report/vev_hot_section_lost.h"
#include "report/vev_markup.h"
#include "stbnch/calc_21_driver.h"
#include "stbnch/calc_15_fire.h"
#include "stbnch/calc_21_records.h"
#include "stbnch/check_21_service.h"

int CALC21_SETUP_DONE = 0;

namespace {

// A force of the model (N or N*mm) scaled to the block's kN or kNm; below
// 0.001 in magnitude it is exactly 0.
double Scaled(double value, double factor)
{
    const double v = value * factor;
    return std::fabs(v) < 0.001 ? 0.0 : v;
}

// The block for the next design. Its material set is made anew every time,
// one concrete and two steel entries as the design values fill them: the
// driver's plausibility step leaves one steel entry per reinforcement group
// behind (a single group leaves one), and a set kept from the last design
// would let that design decide the laws of this one.
void Prepare_Block(Calc21_Block *b)
{
    // A block emptied since (Calc21_Reset_State, a new position) has no
    // material set: it is set up again as at the first design.
    if (!CALC21_SETUP_DONE || !b->materials.concrete || !b->materials.steel) {
        Calc21_Init_Block(b);
        b->design_list.moment_reference = 1; // moments about the concrete centroid
        Calc21_Free_List(&b->design_list);
        Calc21_Free_Results(&b->results);
        CALC21_SETUP_DONE = 1;
    } else {
        Calc21_Clear_Block(b);
    }
    if (Stbmat_Alloc(&b->materials, 1, 2) != 0)
        Stop_Out_Of_Memory(); // nothing may run on a half-built set
}

// Strut angle rule: mode 0 free, 1 the simplified rule, any other the given angle.
void Set_Strut(Calc21_Block *b, int mode, double angle)
{
    b->simple_strut_angle = mode == 1 ? 1 : 0;
    b->strut_angle = mode == 0 || mode == 1 ? 0.0 : angle;
}

// The substitute section of the shear design of a polygon, its covers by
// position as the section's (calc_125_biaxial_block.h).
void Equivalent_Section(const Section_Model *m, Calc21_Block *b)
{
    if (m->section_type != SECTION_POLYGON)
        return;
    b->equivalent_width = m->b;
    b->equivalent_height = m->h;
    b->equivalent_bottom_cover = m->d_top;
    b->equivalent_top_cover = m->d_bottom;
    b->equivalent_right_cover = m->d_left;
    b->equivalent_left_cover = m->d_right;
    if (m->hollow) {
        b->web_thickness_1 = m->t_left;
        b->web_thickness_2 = m->t_right;
        b->slab_thickness_1 = m->t_top;
        b->slab_thickness_2 = m->t_bottom;
    }
}

void Bending_Settings(const Section_Model *m, Calc21_Block *b)
{
    b->min_reinforcement_rule = m->min_reinforcement == 2 ? 1 : m->min_reinforcement == 3 ? 2 : 0;
    b->min_reinforcement_option = m->min_reinforcement + 0.1; // the option carried as a real number
    b->use_min_eccentricity = m->min_eccentricity;
    if (m->section_type != SECTION_POLYGON)
        b->distribution_mode = m->auto_ranking ? 1 : -1;
    if (!m->shear_on)
        return;
    b->shear_on = m->shear_on;
    b->shear_lever_mode = m->section_type == SECTION_RECTANGLE ? m->oblique_bending_shear : 0;
    b->shear_member_type = 0;
    b->link_steel = Map_Steel_Index(m->shear_steel);
    b->min_links_on = m->min_shear_mode != 1;
    b->shear_cover_mode = m->lever_arm_mode;
    b->v_min_on = m->limit_vrdc;
    Set_Strut(b, m->strut_mode, m->strut_angle);
    b->shear_long_cover = m->c_vd;
    b->shear_long_reinforcement = 0.0;
    b->torsion_wall_thickness = m->torsion_on ? m->t_eff : 0.0;
    Equivalent_Section(m, b);
    b->shear_option_2 = b->shear_option_3 = b->shear_option_5 = 0;
}

void Fire_Settings(const Section_Model *m, Calc21_Block *b)
{
    if (m->fire_method == 1 || m->fire_method == 2) { // tabulated data, EN 1992-1-2 5.3.2
        b->fire_table_on = 1;
        b->fire_table_member = m->fire_method == 1 ? 1 : 3;
        b->fire_table_mode = m->fire_class;
        b->fire_table_number = 0;
        // The rows are the fire combinations' own forces N_Ed,fi: no factor
        // eta_fi on them (EN 1992-1-2, 2.4.2 (2)).
        b->fire_eta = 1.0;
        b->fire_effective_length = m->fire_l0;
        FIRE_LOAD_LEVEL = m->fire_f_1_2 > 0.001 ? m->fire_f_1_2 : 0.7; // f_I-II: N_Rd of second order
        return;
    }
    b->fire_on = 1;
    // The ranks of the hot design follow the forces as in the bending design.
    if (m->section_type != SECTION_POLYGON)
        b->distribution_mode = m->auto_ranking ? 1 : -1;
    b->hot_analysis_method = m->fire_profile_method;
    b->fire_sides = m->fire_sides;
    b->fire_duration = m->fire_duration;
    b->fire_zone_count = m->fire_zones;
    b->fire_member_kind = m->fire_behaviour;
    b->fire_aggregate = m->fire_aggregate;
    b->fire_steel_cold_worked = m->fire_steel_kind;
    b->fire_az_given = m->fire_hot_design;
    b->profile_requested = m->fire_log_profile;
    b->profile_only = m->fire_profile_only;
    b->fire_upper_conductivity = m->fire_conductivity;
    // The laws at temperature are those the input log names (accurate or
    // simplified); "keine inneren Spannungen" drops the thermal strains,
    // as on the standard section.
    b->hot_material_laws = m->fire_law_form;
    b->fire_accuracy = m->fire_accuracy;
    b->fire_table_set = 0;
    b->fire_reference_choice = m->fire_coldest_point;
    b->fire_curve = m->fire_curve;
    b->fire_no_thermal_strain = m->fire_no_internal_stress ? 1 : 0;
    b->fire_density = m->fire_density;
    b->fire_convection = m->fire_convection;
    b->fire_emissivity = m->fire_emissivity;
    b->fire_moisture = m->fire_moisture;
    b->fire_concrete_temperature = m->fire_t_concrete;
    b->fire_az_left = m->fire_a_left;
    b->fire_az_right = m->fire_a_right;
    b->fire_az_top = m->fire_a_top;
    b->fire_az_bottom = m->fire_a_bottom;
    // The damaged depth given for a computed profile (page 8's "statisch
    // unwirksame Betonrandzone", which the list names "a_z Vorgabe") on
    // every exposed face, as on the standard section; fire_a_side belongs
    // to the given temperatures of a uniaxial section.
    b->fire_az = m->fire_edge_zone;
    b->fire_critical_temperature = m->fire_t_critical;
    b->fire_given_temperature = m->fire_t_limit;
}

void Stress_Settings(const Section_Model *m, Calc21_Block *b)
{
    b->stress_switch = 1; // the parameter check makes it 2: stress_list carries the forces
    b->steel_limit_on = m->stress_steel;
    b->concrete_limit_on = m->stress_concrete;
    b->linear_concrete = m->state_one;
    b->concrete_limit_as_stress = m->stress_concrete_mode;
    b->steel_limit_as_stress = m->stress_steel_mode;
    b->steel_limit = m->sigma_s[0];
    b->concrete_limit = m->sigma_c;
    b->concrete_limit_ratio = m->sigma_c_factor;
    b->steel_limit_ratio = m->sigma_s_factor[0];
    b->bar_stiffness_mode = 0;
    b->stress_raise_mode = m->stress_check_only ? 0 : 1;
}

void Crack_Settings(const Section_Model *m, Calc21_Block *b)
{
    b->crack_on = 1;
    b->crack_method = m->crack_method == 0 ? 1 : m->crack_method == 1 ? 4 : 0;
    b->environment_class = -1;
    b->bond_class = 0;
    b->kc_choice = !m->crack_min_restraint ? 2 : m->kc_mode == 2 ? 3 : m->kc_mode;
    b->k_choice = m->k_mode;
    b->kt_choice = m->kt_mode;
    b->crack_width_on = m->crack_width_limit;
    b->crack_raise_on = m->crack_check_only ? 0 : 1;
    b->keep_min_fct = m->keep_min_tensile;
    b->slow_hardening = m->slow_hardening;
    b->fct_ratio_first_crack = m->fct_eff_factor;
    b->fct_ratio_final_crack = m->fct_final_factor;
    b->permissible_steel_strain = m->crack_steel_strain;
    b->wk = m->wk;
    if (m->restraint_mode > 0)
        b->restraint_force = m->restraint_force;
    b->user_k = m->k_free;
    b->user_kt = m->kt_free;
    CHECK21_KC_GIVEN = m->crack_min_restraint && m->kc_mode == 2 ? m->kc_free : 0.0;
}

void Fatigue_Settings(const Section_Model *m, Calc21_Block *b)
{
    b->fatigue_on = 1;
    b->fatigue_simplified = m->fatigue_method;
    b->fatigue_steel_on = m->fatigue_steel;
    b->fatigue_concrete_on = m->fatigue_concrete;
    b->fatigue_start_age = Fatigue_Start_Age(m);
    b->fatigue_raise_on = m->fatigue_check_only ? 0 : 1;
    b->gamma_s_fat = m->gamma_s_used;
    b->gamma_c_fat = m->gamma_c_used;
    // Resisting stress ranges over the dynamic factor; without a factor the
    // ranges stay 0 and the check reports them missing.
    const double f = m->phi_fat > 0.001 ? 1.0 / Fatigue_Phi(m) : 0.0;
    b->fatigue_old_range = 0.0;
    b->fatigue_steel_range = m->delta_sigma_rsk[0] * f;
    b->fatigue_steel_range_simplified = m->delta_sigma_rsk[1] * f;
    b->fatigue_link_range = m->delta_sigma_rsk_v[0] * f;
    b->fatigue_link_range_simplified = m->delta_sigma_rsk_v[1] * f;
    b->fatigue_range = m->fatigue_method ? b->fatigue_steel_range_simplified : b->fatigue_steel_range;
    if (!m->fatigue_shear)
        return;
    // Members without links are checked by EN 1992-1-1, 6.8.7 (4) under
    // either method.
    b->fatigue_shear = m->fatigue_shear;
    b->link_steel = Map_Steel_Index(m->fatigue_shear_steel);
    b->min_links_on = m->fatigue_min_shear_mode != 1;
    Set_Strut(b, m->fatigue_strut_mode, m->fatigue_strut_angle);
    b->shear_long_cover = m->fatigue_c_vd;
    b->shear_lever_mode = 0;
    b->shear_member_type = 0;
    b->shear_cover_mode = 1;
    b->v_min_on = 1;
    b->torsion_wall_thickness = 0.0;
    Equivalent_Section(m, b);
}

void Allocate(Calc21_Combination_List *list, int rows)
{
    if (Calc21_Alloc_Combinations(&list->rows, rows) != -1) // -1 = done
        Stop_Out_Of_Memory();
    list->count = rows;
}

void Allocate_Results(Calc21_Block *b, int rows)
{
    if (Calc21_Alloc_Results(&b->results, rows) != -1)
        Stop_Out_Of_Memory();
}

Calc21_Combination_List *Prepare_Lists(const Section_Model *m, int type, int rows, Calc21_Block *b)
{
    Calc21_Combination_List *list = nullptr;
    switch (type) {
    case CHECK_BENDING:
    case CHECK_SAFETY:
    case CHECK_STRAIN:
        list = &b->design_list;
        Allocate(list, rows);
        Allocate(&b->stress_list, 1); // one zero row
        break;
    case CHECK_FIRE:
        list = &b->design_list;
        Allocate(list, rows);
        if (m->fire_method == 0) {
            list = &b->fire_list;
            Allocate(list, rows);
        }
        break;
    case CHECK_STRESS:
        list = &b->stress_list;
        Allocate(list, rows);
        break;
    case CHECK_CRACK:
        list = &b->crack_list;
        Allocate(list, rows);
        break;
    case CHECK_FATIGUE:
        list = &b->fatigue_list;
        Allocate(list, std::max(rows, 2));
        break;
    default:
        return nullptr;
    }
    if (type == CHECK_FATIGUE)
        Allocate_Results(b, b->fatigue_list.count);
    else if (type == CHECK_BENDING || type == CHECK_FIRE || type == CHECK_SAFETY || type == CHECK_STRAIN)
        Allocate_Results(b, b->design_list.count);
    for (int k = 0; k < b->design_list.count; ++k)
        b->design_list.rows[k].factor = 1.0;
    return list;
}

void Fill_Rows(const Section_Model *m, int type, int index, Calc21_Combination_List *list, Calc21_Block *b)
{
    const bool shear = (type == CHECK_BENDING && m->shear_on) || (type == CHECK_FATIGUE && m->fatigue_shear);
    const bool torsion = type == CHECK_BENDING && m->shear_on && m->torsion_on;
    for (int k = 0; k < list->count; ++k) {
        const int c = index >= 0 ? index : k;
        Calc21_Combination_Row &row = list->rows[k];
        if ((index < 0 && k >= m->load_count[type]) || !m->loads[type] || c >= m->load_count[type])
            continue; // rows beyond the table stay zero
        const Load_Combination &l = m->loads[type][c];
        row.n = Scaled(l.n, 0.001);
        row.m_y = Scaled(l.m_y, 1e-6);
        row.m_z = Scaled(l.m_z, 1e-6);
        if (shear) {
            row.v_y = Scaled(l.v_y, 0.001);
            row.v_z = Scaled(l.v_z, 0.001);
        }
        if (torsion)
            row.t = Scaled(l.t, 1e-6);
        // The hot design reads its forces from fire_list, the driver's
        // results from design_list: both hold the combination.
        if (list != &b->design_list && k < b->design_list.count) {
            const double factor = b->design_list.rows[k].factor;
            b->design_list.rows[k] = row;
            b->design_list.rows[k].factor = factor;
        }
    }
}

} // namespace

void Release_Biaxial_Rows(Calc21_Block *b)
{
    Calc21_Free_List(&b->design_list);
    Calc21_Free_List(&b->crack_list);
    Calc21_Free_List(&b->fatigue_list);
    Calc21_Free_List(&b->stress_list);
    Calc21_Free_List(&b->fire_list);
    Calc21_Free_Results(&b->results);
}

Calc21_Combination_List *Fill_Biaxial_Settings_And_Loads(const Section_Model *m, int type, int index, int rows,
                                                         Calc21_Block *b)
{
    if (!m || !b)
        return nullptr;
    if (Check_Switch_On(m, type)) {
        switch (type) {
        case CHECK_BENDING: Bending_Settings(m, b); break;
        case CHECK_FIRE: Fire_Settings(m, b); break;
        case CHECK_STRESS: Stress_Settings(m, b); break;
        case CHECK_CRACK: Crack_Settings(m, b); break;
        case CHECK_FATIGUE: Fatigue_Settings(m, b); break;
        default: break; // safety check and strain state: nothing more
        }
    }
    Calc21_Combination_List *list = Prepare_Lists(m, type, rows, b);
    if (list)
        Fill_Rows(m, type, index, list, b);
    return list;
}

int Design_Combination_Biaxial(Section_Model *model, int type, int index, FILE *stream)
{
    if (!model || type < 0 || type >= LOAD_TABLE_COUNT || index >= model->load_count[type])
        return 0;
    if (type > CHECK_STRAIN || type == CHECK_TIGHTNESS || !Check_Switch_On(model, type))
        return 0;
    Section_Model *m = model;
    const int rows = std::max(index >= 0 ? 1 : m->load_count[type], 1);
    Calc21_Block *b = &CALC21_BLOCK;
    Prepare_Block(b);
    const int filled = Fill_Biaxial_Block(m, type, b, stream);
    if (filled == 1)
        return 1;
    Calc21_Combination_List *list = Fill_Biaxial_Settings_And_Loads(m, type, index, rows, b);

    int failed = 0;
    // No design values in the set, or the hot section was asked for but no
    // hot values exist (the materials are those of the cold section, which
    // must not pass for the hot one).
    if (filled == 2 || Stbmat_Design_Laws(&b->materials, 0) != 0) {
        Vev_Error_Line(stream, "Fehler bei den Materialdaten");
        failed = 1;
    } else if (filled == 3) { // the hot design's damaged zones took the section
        Vev_No_Hot_Section(stream, *m);
        failed = 1;
    }
    const char *message = nullptr;
    b->calc_kind = Parameter_Check_Kind(type, &message);
    if (Model21_Check_Parameters(b, nullptr) != 0) {
        Vev_Error_Line(stream, message);
        failed = 1;
    }
    if (failed || !list) {
        Release_Biaxial_Rows(b);
        return 1;
    }
    const int driver = Calc21_Check_Driver(b, nullptr, 0);
    failed = Transfer_Biaxial_Results(m, b, type, index, rows, driver != 0, stream);
    Release_Biaxial_Rows(b);
    return failed;
}
