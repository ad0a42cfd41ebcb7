// family_import_15.cpp - conversion of a member-15 record (the older
// standard-section program) into the section model: settings, section,
// base reinforcement and links, check switches, options and load tables.
//
// The older record's "may raise the reinforcement" flags (crack option 7,
// fatigue option 4, stress switch 7, tightness option 3) are the opposite
// of the model's "nur Check (keine Bewehrungserhöhung)" switches: the
// calculation run hands the model's switches to the same record as
// !check_only, and the import takes them back the same way.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "beton/bemessung/family_import_internal.h"
#include "beton/bemessung/family_import_link_steel.h"
#include "beton/bemessung/family_import_rows.h"
#include "beton/bemessung/model_15_file_internal.h"
#include "beton_ec2/querschnitt/family_settings.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "itools/bar_diameter.h"

namespace {

const double TOL = 0.001;

void Convert_Section(const Model15_Section &r, Section_Model &m)
{
    switch (r.section_kind) {
    case 0:
        m.section_type = SECTION_RECTANGLE;
        m.b = r.dim_b;
        m.h = r.dim_h;
        m.d_top = r.axis_dist_1;
        m.d_bottom = r.axis_dist_2;
        m.d_side = r.axis_dist_extra;
        break;
    case 1:
        m.h = r.dim_h;
        m.d_side = r.axis_dist_extra;
        if (r.dim_b <= r.dim_bf + TOL) { // web not wider than the flange
            m.section_type = SECTION_T_BEAM;
            m.b = r.dim_b;
            m.b_top = r.dim_bf;
            m.h_top = r.dim_hf;
            m.d_top = r.axis_dist_1;
            m.d_bottom = r.axis_dist_2;
        } else {
            // The wide part at the bottom: an upstand beam, its web the
            // narrow top part (dim_bf wide, dim_hf high) on the bottom
            // flange (dim_b wide), upright as the design builds it
            // (calc_125_engine_setup.cpp); the faces stay where they are.
            m.section_type = SECTION_UPSTAND;
            m.b = r.dim_bf;
            m.b_bottom = r.dim_b;
            m.h_bottom = r.dim_h - r.dim_hf;
            m.d_top = r.axis_dist_1;
            m.d_bottom = r.axis_dist_2;
        }
        break;
    case 2:
        m.section_type = SECTION_I;
        m.h = r.dim_h;
        m.h_top = r.dim_hf;
        m.h_bottom = r.dim_hf2;
        m.b = r.dim_b;
        m.b_top = r.dim_bf;
        m.b_bottom = r.dim_bf2;
        m.d_top = r.axis_dist_1;
        m.d_bottom = r.axis_dist_2;
        m.d_side = r.axis_dist_extra;
        break;
    case 3:
        m.section_type = SECTION_CIRCLE;
        m.r_outer = r.dim_h;
        m.r_inner = r.dim_hf;
        m.hollow = r.dim_hf > TOL;
        m.d_inner = r.axis_dist_1;
        m.d_outer = r.axis_dist_2;
        break;
    default: break; // plane elements have no model section
    }
}

// Base reinforcement of the two faces and the links. Layer mode: 0 areas in
// cm2, 1 percent of the concrete area, 2 numbers of bars (with the layer
// codes as diameter indexes).
void Convert_Reinforcement(const Model15_Section &r, Section_Model &m)
{
    const double a1 = r.given_as[0], a2 = r.given_as[1];
    m.base_on = 0;
    if (r.reinf_input < 2) {
        // Percent of A_c [m2] in cm2: p / 100 * A_c * 10 000.
        const double factor = r.reinf_input == 1 ? r.concrete_area * 100.0 : 1.0;
        m.base_as_bars = 0;
        m.face_area[0] = a2 * factor;
        m.face_area[1] = a1 * factor;
        m.base_on = m.face_area[0] > 0.1 || m.face_area[1] > 0.1;
    } else {
        m.base_as_bars = 1;
        m.bar_count[0][0] = static_cast<int>(a2);
        m.bar_diameter[0][0] = r.bar_index[1];
        m.bar_count[1][0] = static_cast<int>(a1);
        m.bar_diameter[1][0] = r.bar_index[0];
        m.base_on = m.bar_count[0][0] > 0 || m.bar_count[1][0] > 0;
    }

    const double a7 = r.given_link;
    if (r.link_input != 0) { // two-legged links of layer code 7 at spacing a7 [cm]
        m.stirrup_diameter = r.link_bar_index;
        m.stirrup_legs = 2;
        m.stirrup_spacing = a7;
        if (m.base_as_bars == 0 && a7 > TOL) // a_sw = 2 A_bar / s in cm2/m
            m.base_shear_reinforcement =
                2.0 * Compute_Circle_Area(Get_Bar_Diameter_Cm(r.link_bar_index, m.stirrup_free_diameter)) /
                m.stirrup_spacing * 100.0;
        if (m.stirrup_spacing > 0.1)
            m.base_on = 1;
    } else if (r.reinf_input >= 2) {
        m.base_shear_reinforcement = 0.0;
    } else {
        m.base_shear_reinforcement = a7;
        if (a7 > 0.1)
            m.base_on = 1;
    }
}

void Convert_Bending_Shear(const Model15_Section &r, Section_Model &m)
{
    const int *ss = r.shear_settings;   // link mode, link steel, options 1, 2, joint, options 3 to 8
    const double *sv = r.shear_values;  // link value, values 1 to 4, strut angle, values 5 to 8
    const int option_1 = ss[2], option_4 = ss[6], option_6 = ss[8], option_7 = ss[9], option_8 = ss[10];
    const int link_mode = ss[0];

    m.min_reinforcement = r.design_mode_value < 0.1 ? 0 : r.design_variant + 1;
    m.min_eccentricity = r.design_setting;
    // Design mode 2 (one-sided) is the model's tension-only arrangement, 3
    // the symmetric one and 4 the unreinforced check (plain section).
    static const int ARRANGEMENT[5] = {0, 1, 0, 2, 3};
    if (r.design_mode >= 0 && r.design_mode <= 4)
        m.arrangement = ARRANGEMENT[r.design_mode];
    m.xi_limit = r.xd_limit_input;

    m.shear_on = r.shear_switch;
    m.z_check = option_4 == 2 ? 1 : option_4;
    m.lever_arm_mode = option_4 == 2 ? 0 : 1; // 0 "z aus Biegebemessung", 1 "z = 0.9 d"
    m.limit_vrdc = option_7;
    m.avoid_links = option_6;
    if (option_1 != 0 && link_mode > 0)
        m.min_shear_mode = link_mode == 2 ? 2 : 0;
    else
        m.min_shear_mode = option_1 == 0 ? 1 : 0;
    if (option_8 != 0) {
        m.strut_mode = 1;
    } else if (sv[0] > 0.1) {
        m.strut_mode = 2;
        m.strut_angle = sv[0];
    } else {
        m.strut_mode = 0;
    }
    m.link_angle = sv[5];
    m.c_vd = sv[1];
    m.efficiency_k = r.shear_flange_values[4];
    m.flange_delta_m = sv[7];
    m.flange_a_v = sv[8] * 100.0;
    // Share of the tension reinforcement in a flange: the older record holds
    // it x 0.005 (as the run hands it on).
    if (m.section_type == SECTION_T_BEAM) {
        m.flange_share_top = sv[3] * 200.0;
    } else if (m.section_type == SECTION_UPSTAND) {
        m.flange_share_bottom = sv[3] * 200.0;
    } else if (m.section_type == SECTION_I) {
        m.flange_share_top = sv[3] * 200.0;
        m.flange_share_bottom = sv[4] * 200.0;
    }
    m.flange_on = sv[8] > 0.0001 && std::fabs(sv[7]) > TOL;
    m.joint_on = ss[4];
    m.joint_beta = r.shear_flange_values[1];
    m.joint_normal = r.shear_flange_values[2];
    m.joint_width = r.shear_flange_values[3];
    m.joint_width_mode = r.shear_flange_ints[0];
    m.joint_surface = r.shear_flange_ints[1];
    m.joint_dynamic = r.shear_flange_ints[3];
    m.t_eff = sv[6];
    m.torsion_on = m.t_eff > 0.1;
}

void Convert_Crack(const Model15_Section &r, Section_Model &m)
{
    const int *co = r.crack_settings; // options 1 to 8
    m.crack_method = r.crack_method == 4 ? 1 : 0; // 4 calculated width (7.3.4), else 7.3.3
    m.crack_check_only = co[6] == 0;
    m.crack_min_restraint = co[1] <= 1;
    m.crack_width_limit = co[5];
    m.kc_mode = co[1] == 3 ? 2 : co[1];
    m.k_mode = co[0];
    m.kt_mode = co[2];
    m.keep_min_tensile = co[7];
    m.slow_hardening = 0;
    for (int f = 0; f < 2; ++f)
        if (int i = Family_Import_Diameter_Index(r.crack_bar_diameter[f]); i >= 0)
            m.crack_diameter[f] = i;
    m.fct_eff_factor = r.crack_values[0];
    m.fct_final_factor = r.crack_values[1];
    if (m.section_type == SECTION_CIRCLE) {
        m.wk_outer = r.crack_width[1];
        m.wk_inner = r.crack_width[0];
    } else {
        m.wk_top = r.crack_width[1];
        m.wk_bottom = r.crack_width[0];
    }
    if (co[1] == 0 && std::fabs(r.crack_extra) > 0.1) { // a given restraint force
        m.restraint_mode = 1;
        m.restraint_force = r.crack_extra;
    }
}

void Convert_Service_Checks(const Model15_Section &r, Section_Model &m)
{
    m.fatigue_t0 = r.fatigue_settings[1];
    m.fatigue_method = r.fatigue_range_kind;
    m.fatigue_steel = r.fatigue_range_required;
    m.fatigue_concrete = r.fatigue_settings[0];
    m.fatigue_shear = r.fatigue_shear_switch;
    m.fatigue_check_only = r.fatigue_pair_flag == 0;
    for (int i = 0; i < 2; ++i) {
        m.delta_sigma_rsk[i] = r.fatigue_ranges[i];
        m.delta_sigma_rsk_v[i] = r.fatigue_shear_ranges[i];
    }
    m.phi_fat = 1.0;
    m.fatigue_take_shear = 1;

    m.stress_steel = r.stress_settings[0];
    m.stress_concrete = r.stress_settings[1];
    m.state_one = r.stress_settings[2];
    m.stress_concrete_mode = r.stress_concrete_abs;
    m.stress_steel_mode = r.stress_steel_abs;
    m.stress_check_only = r.stress_flag == 0;
    m.sigma_c_factor = r.stress_concrete_limit[0];
    m.sigma_c = r.stress_concrete_limit[1];
    m.sigma_s_factor[0] = m.sigma_s_factor[1] = r.stress_steel_limit[0];
    m.sigma_s[0] = m.sigma_s[1] = r.stress_steel_limit[1];

    m.tight_kind = r.tightness_guideline;
    m.tight_check_only = r.tightness_raise == 0;
    m.gamma_c_tight = r.tightness_depth_factor;
    m.x_d_allowed = m.e_tk_allowed = r.tightness_min_depth;
    m.gamma_e_tight = r.tightness_stress_factor;
    m.tight_proof = 0;
    m.tight_min_reinforcement = 0;
}

// Fire settings by the meaning of the older record's fire integers and
// values (the member-21 record names them).
void Convert_Fire(const Model15_Section &r, Section_Model &m)
{
    Family_Import_Fire_Method(&m, r.fire_table_switch, r.fire_table_member);
    m.fire_profile_method = r.fire_method; // the fire side code
    m.fire_sides = Model15_Fire_Int(r, 1);
    m.fire_duration = Model15_Fire_Int(r, 2);
    m.fire_zones = Model15_Fire_Int(r, 3);
    m.fire_behaviour = Model15_Fire_Int(r, 4);
    m.fire_aggregate = Model15_Fire_Int(r, 5);
    m.fire_steel_kind = Model15_Fire_Int(r, 6);
    m.fire_log_profile = Model15_Fire_Int(r, 8);
    m.fire_profile_only = Model15_Fire_Int(r, 9);
    m.fire_conductivity = Model15_Fire_Int(r, 10);
    m.fire_law_form = Model15_Fire_Int(r, 11);
    m.fire_accuracy = Model15_Fire_Int(r, 12);
    m.fire_curve = Model15_Fire_Int(r, 16);
    m.fire_density = Model15_Fire_Value(r, 1);
    m.fire_convection = Model15_Fire_Value(r, 2);
    m.fire_emissivity = Model15_Fire_Value(r, 3);
    m.fire_moisture = Model15_Fire_Value(r, 4);
    m.fire_t_concrete = Model15_Fire_Value(r, 5);
    m.fire_edge_zone = Model15_Fire_Value(r, 6);
    m.fire_a_side = Model15_Fire_Value(r, 7);
    m.fire_t_steel_top = Model15_Fire_Value(r, 8);
    m.fire_t_steel_bottom = Model15_Fire_Value(r, 9);
    m.fire_a_bottom = Model15_Fire_Value(r, 12);
    m.fire_t_critical = Model15_Fire_Value(r, 13);
    m.fire_l0 = Model15_Fire_Value(r, 15);
}

// One model table per check type 0 to 7 from a member list; `full` copies
// V and T (bending), `fatigue` takes V as V_z (the second force pair).
// `design`: the rows of the bending list, each made the design rows of its
// readings when they hold working loads (family_import_rows.h); `count`
// (may be null) receives what the readings came to.
int Copy_List(Family_Import_Copy *copy, int type, const Calc15_Check_List &list, bool full, bool fatigue,
              const Family_Row_Factors &design, Family_Reading_Count *count = nullptr)
{
    const int rows = list.rows ? std::max(list.count, 0) : 0;
    std::vector<std::vector<Family_Reading>> readings(rows);
    int design_rows = 0;
    for (int i = 0; i < rows; ++i) {
        const Calc15_Combination_Row &row = list.rows[i];
        readings[i] = Family_Row_Readings(design, {row.n_1, row.m_1, 0.0}, {row.n_2, row.m_2, 0.0}, row.factor_2);
        design_rows += static_cast<int>(readings[i].size());
        if (count)
            Family_Count_Readings(readings[i], row.factor_2, count);
    }
    Load_Combination *table = Family_Import_Design_Table(copy, type, design_rows, rows);
    if (!table)
        return 1;
    const double f_shear = Family_Shear_Factor(design);
    int k = 0;
    for (int i = 0; i < rows; ++i) {
        const Calc15_Combination_Row &row = list.rows[i];
        for (const Family_Reading &r : readings[i]) {
            Load_Combination &c = table[k++];
            std::snprintf(c.name, sizeof c.name, "%s", Family_Row_Name(design, r).c_str());
            c.n = r.forces.n * 1000.0;     // kN -> N
            c.m_y = r.forces.m_y * 1.0e6; // kNm -> N*mm
            if (full) {
                c.v_z = f_shear * row.v * 1000.0;
                c.t = f_shear * row.t * 1.0e6;
            } else if (fatigue) {
                c.v_z = row.v * 1000.0;
            }
        }
    }
    return 0;
}

int Convert_Loads(const Model15_Section &r, Family_Import_Copy *copy)
{
    const Section_Model &m = *copy->model;
    const Family_Row_Factors design{r.materials.new_codes == 0, "Paar"}, as_they_are{false, ""};
    const bool fire_from_bending = m.fire_method != 0;
    const Calc15_Check_List &fire = fire_from_bending ? r.bending_list : r.fire_list;
    Family_Reading_Count count;
    if (Copy_List(copy, CHECK_BENDING, r.bending_list, true, false, design, &count) ||
        Copy_List(copy, CHECK_FIRE, fire, false, false, fire_from_bending ? design : as_they_are) ||
        Copy_List(copy, CHECK_STRESS, r.stress_list, false, false, as_they_are) ||
        Copy_List(copy, CHECK_CRACK, r.crack_list, false, false, as_they_are) ||
        Copy_List(copy, CHECK_TIGHTNESS, r.tightness_list, false, false, as_they_are) ||
        Copy_List(copy, CHECK_FATIGUE, r.fatigue_list, false, true, as_they_are) ||
        Copy_List(copy, CHECK_SAFETY, r.bending_list, true, false, design) ||
        Copy_List(copy, CHECK_STRAIN, r.bending_list, true, false, design))
        return 1;
    Family_Import_Note_Factors(copy, design, "N, M", "V, T", count);
    return 0;
}

} // namespace

int Family_Import_Member15(const Model15_Section &r, Family_Import_Copy *copy)
{
    Section_Model &m = *copy->model;
    Convert_Family_Settings(&r.materials, &m, &copy->notes);
    m.uniaxial = 1;
    Convert_Section(r, m);
    Convert_Reinforcement(r, m);
    Family_Import_Check_Switches(&m, r.calc_kind, r.fire_switch, r.fire_table_switch, r.fire_table_member,
                                 r.fatigue_switch, r.crack_switch, r.stress_switch, r.tightness_switch);
    Convert_Bending_Shear(r, m);
    m.shear_steel = Family_Import_Link_Steel(r.materials, r.shear_settings[1], copy);
    if (m.shear_steel < 0)
        return 1;
    if (Family_Import_Max_Ratio(&m, r.max_reinf, r.max_reinf_in_percent, r.concrete_area) != 0)
        return 1;
    Convert_Crack(r, m);
    Convert_Service_Checks(r, m);
    Convert_Fire(r, m);
    return Convert_Loads(r, copy);
}

void Family_Convert_Section15(const Model15_Section &r, Section_Model *m)
{
    Convert_Section(r, *m);
}
