// input_field_rules.cpp - the table of ranges of the input file's values
// (input_field_rules.h). Units as the model keeps them: section lengths cm,
// bar diameters mm, areas cm2, stresses and strengths N/mm2, strains per
// mille, temperatures degrees C, ages days, design forces N and N*mm.
#include "beton_ec2/querschnitt/input_field_rules.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <unordered_map>

#include "beton_ec2/querschnitt/model_125.h"
#include "beton_ec2/querschnitt/point_list.h"
#include "nad/norm_catalogue.h"

namespace {

const int DESIGN_CODES[] = {4, 21}; // EN 1992-1-1 buildings, EN 1992-2 bridges
const int LAST_OLDER_CODE = 3;      // 0 DIN 1045 (7.88) ... 3 ÖNORM B 4700

// The older design codes of the catalogue (0 DIN 1045 (7.88), 1 DIN 1045-1,
// 2 DIN-Fachbericht 102, 3 ÖNORM B 4700), named as the catalogue names them:
// a file of one of them is not damaged, the program designs after the
// Eurocodes only. Null for any other code.
const char *Older_Design_Code(int code, int german)
{
    if (code < 0 || code > LAST_OLDER_CODE)
        return nullptr;
    static char text[160];
    const char *name = Norm_Title(static_cast<unsigned>(code), code == 0, 0); // "DIN 1045" needs its date
    std::snprintf(text, sizeof text,
                  german ? "%s wird nicht unterstützt: Bemessung nach EN 1992-1-1 oder EN 1992-2"
                         : "%s is not supported: design after EN 1992-1-1 or EN 1992-2",
                  name);
    return text;
}

// Kinds of value, each with its generous physical range.
constexpr Input_Range ANY = {-HUGE_VAL, HUGE_VAL, nullptr, 0};
constexpr Input_Range SWITCH = {0, 1, nullptr, 0};
constexpr Input_Range DIAMETER_INDEX = {0, 12, nullptr, 0};        // 6 ... 32 mm and "frei"
constexpr Input_Range STEEL_INDEX = {0, 11, nullptr, 0};           // steel list, 11 "wie Biegebew."
constexpr Input_Range MESH_INDEX = {0, 10, nullptr, 0};            // Q188 ... R524
constexpr Input_Range FREE_DIAMETER_MM = {-1.0, 1000.0, nullptr, 0}; // -1: not given
constexpr Input_Range LENGTH_CM = {0.0, 1.0e5, nullptr, 0};        // up to 1 km
constexpr Input_Range COORDINATE_CM = {-1.0e5, 1.0e5, nullptr, 0};
constexpr Input_Range COVER_CM = {0.0, 1.0e3, nullptr, 0};
constexpr Input_Range LENGTH_M = {0.0, 1.0e4, nullptr, 0};
constexpr Input_Range AREA_CM2 = {0.0, 1.0e7, nullptr, 0};         // also cm2/m
constexpr Input_Range BAR_COUNT = {0, 10000, nullptr, 0};
constexpr Input_Range LEG_COUNT = {0, 100, nullptr, 0};
constexpr Input_Range FACTOR = {0.0, 10.0, nullptr, 0};            // partial factors, multiples, k values
constexpr Input_Range RATIO = {0.0, 1000.0, nullptr, 0};           // modular ratios, creep coefficients, exponents
constexpr Input_Range PERCENT = {0.0, 100.0, nullptr, 0};
constexpr Input_Range CRACK_WIDTH_MM = {0.0, 10.0, nullptr, 0};
constexpr Input_Range STRAIN_PERMILLE = {-1000.0, 1000.0, nullptr, 0};
constexpr Input_Range STRENGTH = {0.0, 1.0e4, nullptr, 0};         // N/mm2
constexpr Input_Range MODULUS = {0.0, 1.0e7, nullptr, 0};          // N/mm2, also of the soil
constexpr Input_Range DENSITY = {0.0, 1.0e5, nullptr, 0};          // kg/m3
constexpr Input_Range ANGLE = {0.0, 180.0, nullptr, 0};            // degrees
constexpr Input_Range AGE_DAYS = {0.0, 1.0e6, nullptr, 0};         // also hours: far inside int
constexpr Input_Range TEMPERATURE = {-1.0e3, 1.0e4, nullptr, 0};   // degrees C, also K
constexpr Input_Range FORCE_KN = {-1.0e7, 1.0e7, nullptr, 0};      // kN, kNm, kN/m
constexpr Input_Range FORCE_N = {-1.0e10, 1.0e10, nullptr, 0};     // 1e7 kN
constexpr Input_Range MOMENT_NMM = {-1.0e13, 1.0e13, nullptr, 0};  // 1e7 kNm
constexpr Input_Range WHOLE_COUNT = {0, 1.0e6, nullptr, 0};        // zones, scales, averaged points

constexpr Input_Range Codes(int last)
{
    return Input_Range{0, static_cast<double>(last), nullptr, 0};
}

struct Rule {
    const char *name;
    Input_Range range;
};

const Rule RULES[] = {
    // Settings
    {"code", {0, 0, DESIGN_CODES, 2, Older_Design_Code}},
    {"auto_calc", SWITCH},
    {"exposure_on", SWITCH},
    {"situation", Codes(3)},
    {"initial_from_bending", SWITCH},
    {"exposure_corrosion", Codes(11)},
    {"exposure_attack", Codes(10)},
    {"exposure_extra", ANY}, // stored and copied, no rule reads it
    {"check_bending", SWITCH},
    {"check_crack", SWITCH},
    {"check_stress", SWITCH},
    {"check_fatigue", SWITCH},
    {"check_tightness", SWITCH},
    {"check_safety", SWITCH},
    {"check_strain", SWITCH},
    {"check_fire", SWITCH},
    {"choose_reinforcement", SWITCH},
    // Safety factors
    {"safety_code", {0, 0, DESIGN_CODES, 2, Older_Design_Code}},
    {"standard_values", SWITCH},
    {"gamma_c_uls", FACTOR},
    {"gamma_s_uls", FACTOR},
    {"gamma_c_sls", FACTOR},
    {"gamma_s_sls", FACTOR},
    {"gamma_c_fat", FACTOR},
    {"gamma_s_fat", FACTOR},
    // Concrete
    {"concrete_class", Codes(33)},
    {"sls_law", Codes(3)},
    {"concrete_tension", SWITCH},
    {"f_ck", STRENGTH},
    {"eps_c2", STRAIN_PERMILLE},
    {"eps_cu2", STRAIN_PERMILLE},
    {"n_c2", RATIO},
    {"f_ctm", STRENGTH},
    {"f_cm", STRENGTH},
    {"E_cm", MODULUS},
    {"density", DENSITY},
    {"eps_c1", STRAIN_PERMILLE},
    {"eps_cu1", STRAIN_PERMILLE},
    {"eps_c3", STRAIN_PERMILLE},
    {"eps_cu3", STRAIN_PERMILLE},
    // Reinforcing steel
    // The steel table's 0 to 12 and its free steel 13 (older family
    // models bring them); 11 and above design as the free steel.
    {"steel_index", {0, 13, nullptr, 0}},
    {"f_yk", STRENGTH},
    {"f_tk", STRENGTH},
    {"eps_uk", STRAIN_PERMILLE},
    {"E_s", MODULUS},
    {"alpha_e", RATIO},
    // Creep and shrinkage
    {"creep_on", SWITCH},
    {"creep_compute", SWITCH},
    {"cement_class", Codes(5)},
    {"drying_exposed", SWITCH},
    {"humidity", PERCENT},
    {"perimeter", LENGTH_CM},
    {"h0", LENGTH_CM},
    {"t0", AGE_DAYS},
    {"phi_eff", RATIO},
    {"phi", RATIO},
    {"eps_cs", STRAIN_PERMILLE},
    // Cross-section
    {"section_type", Codes(6)},
    {"uniaxial", SWITCH},
    {"reinforcement_variant", Codes(2)},
    {"hollow", SWITCH},
    {"h", LENGTH_CM},
    {"b", LENGTH_CM},
    {"h_top", LENGTH_CM},
    {"b_top", LENGTH_CM},
    {"h_bottom", LENGTH_CM},
    {"b_bottom", LENGTH_CM},
    {"r_outer", LENGTH_CM},
    {"r_inner", LENGTH_CM},
    {"d_top", LENGTH_CM},
    {"d_bottom", LENGTH_CM},
    {"d_side", LENGTH_CM},
    {"d_outer", LENGTH_CM},
    {"d_inner", LENGTH_CM},
    {"d_left", LENGTH_CM},
    {"d_right", LENGTH_CM},
    {"t_top", LENGTH_CM},
    {"t_bottom", LENGTH_CM},
    {"t_left", LENGTH_CM},
    {"t_right", LENGTH_CM},
    // Reinforcement of the standard sections
    {"base_on", SWITCH},
    {"base_as_bars", SWITCH},
    {"bar_count", BAR_COUNT},
    {"bar_diameter", DIAMETER_INDEX},
    {"bar_spacing", LENGTH_CM},
    {"face_area", AREA_CM2},
    {"mesh_on", SWITCH},
    {"mesh_type", MESH_INDEX},
    {"bar_distance", LENGTH_CM},
    {"bar_free_diameter", FREE_DIAMETER_MM},
    {"stirrup_diameter", DIAMETER_INDEX},
    {"stirrup_legs", LEG_COUNT},
    {"max_reinforcement_ratio", PERCENT},
    {"stirrup_spacing", LENGTH_CM},
    {"base_shear_reinforcement", AREA_CM2},
    {"stirrup_free_diameter", FREE_DIAMETER_MM},
    // Polygon lists and reinforcement groups
    {"opening_count", Codes(OPENING_CAPACITY)},
    {"bar_group_count", Codes(POLY_GROUP_CAPACITY)},
    {"line_group_count", Codes(POLY_GROUP_CAPACITY)},
    {"group_count", Codes(GROUP_CAPACITY)},
    {"reversed", SWITCH},
    {"point_count", {-HUGE_VAL, POINT_LIST_CAPACITY, nullptr, 0}}, // 0 or less: an empty list
    {"point_number", ANY},
    {"point_y", COORDINATE_CM},
    {"point_z", COORDINATE_CM},
    {"point_value", AREA_CM2}, // area of a point opening (cm2) or a bar diameter (mm)
    {"list_group_number", ANY},
    {"list_rank", ANY},
    {"list_spare", ANY},
    {"list_as0", AREA_CM2},
    {"list_as1", AREA_CM2},
    {"group_y", COORDINATE_CM},
    {"group_z", COORDINATE_CM},
    {"group_as_min", AREA_CM2},
    {"group_as_max", AREA_CM2},
    {"group_fire_temperature", TEMPERATURE},
    {"group_number", ANY},
    {"group_rank", ANY},
    {"group_diameter", DIAMETER_INDEX},
    {"group_free_diameter", FREE_DIAMETER_MM},
    // Bending, shear, torsion, flanges and joints
    {"min_reinforcement", Codes(3)},
    {"arrangement", Codes(3)},
    {"min_eccentricity", SWITCH},
    {"base_static", SWITCH},
    {"auto_ranking", SWITCH},
    {"xi_limit", FACTOR},
    {"shear_on", SWITCH},
    {"shear_steel", STEEL_INDEX},
    {"min_shear_mode", Codes(2)},
    {"lever_arm_mode", Codes(1)},
    {"z_check", SWITCH},
    {"oblique_bending_shear", SWITCH},
    {"strut_mode", Codes(2)},
    {"limit_vrdc", SWITCH},
    {"joint_on", SWITCH},
    {"torsion_on", SWITCH},
    {"flange_on", SWITCH},
    {"avoid_links", SWITCH},
    {"link_angle", ANGLE},
    {"c_vd", LENGTH_CM},
    {"strut_angle", ANGLE},
    {"flange_share_top", PERCENT},
    {"flange_share_bottom", PERCENT},
    {"flange_delta_m", FORCE_KN},
    {"flange_a_v", LENGTH_CM},
    {"efficiency_k", FACTOR},
    {"t_eff", LENGTH_CM},
    {"joint_width_mode", Codes(2)},
    {"joint_surface", Codes(3)},
    {"joint_dynamic", SWITCH},
    {"joint_beta", FACTOR},
    {"joint_normal", FORCE_KN},
    {"joint_width", LENGTH_CM},
    // Crack check and early-age restraint
    {"crack_method", Codes(2)}, // 2: no longer offered, the data check makes it 1
    {"crack_check_only", SWITCH},
    {"crack_min_restraint", SWITCH},
    {"crack_width_limit", SWITCH},
    {"crack_diameter", DIAMETER_INDEX},
    {"kc_mode", Codes(2)},
    {"k_mode", Codes(2)},
    {"slow_hardening", SWITCH},
    {"kt_mode", Codes(2)},
    {"hydration_simplified", SWITCH},
    {"compute_e_c_eff", SWITCH},
    {"compute_fct_eff", SWITCH},
    {"compute_delta_t", SWITCH},
    {"compute_alpha_t", SWITCH},
    {"compute_cooling", SWITCH},
    {"keep_min_tensile", SWITCH},
    {"casting_season", Codes(3)},
    {"compute_t_crit", SWITCH},
    {"late_restraint", SWITCH},
    {"fct_final_factor", FACTOR},
    {"fct_eff_factor", FACTOR},
    {"wk_top", CRACK_WIDTH_MM},
    {"wk_bottom", CRACK_WIDTH_MM},
    {"wk_outer", CRACK_WIDTH_MM},
    {"wk_inner", CRACK_WIDTH_MM},
    {"wk", CRACK_WIDTH_MM},
    {"crack_steel_strain", STRAIN_PERMILLE},
    {"kt_free", FACTOR},
    {"kc_free", FACTOR},
    {"k_free", FACTOR},
    {"restraint_mode", Codes(3)},
    {"restraint_force", FORCE_KN},
    {"restraint_length", LENGTH_M},
    {"restraint_width", LENGTH_M},
    {"e_c_eff", MODULUS},
    {"friction", RATIO},
    {"soil_modulus", MODULUS},
    {"sub_thickness", LENGTH_CM},
    {"sub_modulus", MODULUS},
    {"delta_t", TEMPERATURE},
    {"alpha_t", RATIO},
    {"slab_weight", DENSITY},
    {"slab_load", FORCE_KN},
    {"t_crit", AGE_DAYS},
    {"gamma_friction", FACTOR},
    {"restraint_spare", ANY}, // stored, not otherwise read
    {"cooling", TEMPERATURE},
    {"alpha_e_g", FACTOR},
    {"crack_free_diameter", FREE_DIAMETER_MM},
    // Stress check
    {"stress_check_only", SWITCH},
    {"stress_concrete", SWITCH},
    {"stress_steel", SWITCH},
    {"stress_concrete_mode", Codes(1)},
    {"stress_steel_mode", Codes(1)},
    {"sigma_c_factor", FACTOR},
    {"sigma_c", STRENGTH},
    {"sigma_s_factor", FACTOR},
    {"sigma_s", STRENGTH},
    {"state_one", SWITCH},
    {"sigma_ct", STRENGTH},
    // Fatigue
    {"fatigue_method", Codes(1)},
    {"fatigue_check_only", SWITCH},
    {"fatigue_concrete", SWITCH},
    {"fatigue_steel", SWITCH},
    {"fatigue_shear", SWITCH},
    {"fatigue_take_shear", SWITCH},
    {"fatigue_t0", AGE_DAYS},
    {"delta_sigma_rsk_v", STRENGTH},
    {"phi_fat", FACTOR},
    {"delta_sigma_rsk", STRENGTH},
    {"fatigue_shear_steel", STEEL_INDEX},
    {"fatigue_strut_mode", Codes(2)},
    {"fatigue_min_shear_mode", Codes(2)},
    {"fatigue_strut_angle", ANGLE},
    {"fatigue_link_angle", ANGLE},
    {"fatigue_c_vd", LENGTH_CM},
    // Water-tightness
    {"tight_kind", Codes(1)},
    {"tight_check_only", SWITCH},
    {"tight_proof", Codes(1)},
    {"tight_min_reinforcement", SWITCH},
    {"tight_diameter", DIAMETER_INDEX},
    {"tight_take_crack", SWITCH},
    {"gamma_c_tight", FACTOR},
    {"gamma_e_tight", FACTOR},
    {"gamma_r_tight", FACTOR},
    {"x_d_allowed", LENGTH_CM}, // mm: a metre of compression zone is far inside
    {"e_tk_allowed", LENGTH_CM},
    {"tight_fct_factor", FACTOR},
    {"tight_wk_top", CRACK_WIDTH_MM},
    {"tight_wk_bottom", CRACK_WIDTH_MM},
    {"tight_wk_outer", CRACK_WIDTH_MM},
    {"tight_wk_inner", CRACK_WIDTH_MM},
    {"tight_free_diameter", FREE_DIAMETER_MM},
    // Safety check and strain state
    {"safety_net_section", SWITCH},
    {"strain_net_section", SWITCH},
    {"safety_take_forces", SWITCH},
    {"strain_take_forces", Codes(5)}, // 0 no, 1 fire design, 2 + n check n of the list
    {"safety_fire_strength", SWITCH},
    {"strain_fire_strength", SWITCH},
    {"safety_chosen", SWITCH},
    {"strain_chosen", SWITCH},
    // Fire
    {"fire_sides", Codes(15)}, // bits 1 left, 2 right, 4 top, 8 bottom
    {"fire_duration", {0, 100000, nullptr, 0}}, // minutes
    {"fire_behaviour", Codes(1)},
    {"fire_zones", WHOLE_COUNT},
    {"fire_aggregate", Codes(1)},
    {"fire_steel_kind", Codes(1)},
    {"fire_hot_design", SWITCH},
    {"fire_profile_method", {-1, 3, nullptr, 0}}, // -1 temperatures given by hand
    {"fire_log_profile", SWITCH},
    {"fire_profile_only", SWITCH},
    {"fire_scale", WHOLE_COUNT},
    {"fire_conductivity", Codes(1)},
    {"fire_law_form", Codes(1)},
    {"fire_accuracy", Codes(2)},
    {"fire_no_internal_stress", SWITCH},
    {"fire_coldest_point", SWITCH},
    {"fire_curve", Codes(3)},
    {"fire_density", DENSITY},
    {"fire_convection", {0.0, 1.0e4, nullptr, 0}}, // W/m2K; 0 automatic
    {"fire_emissivity", {0.0, 1.0, nullptr, 0}},
    {"fire_moisture", PERCENT},
    {"fire_edge_zone", LENGTH_CM},
    {"fire_t_critical", TEMPERATURE},
    {"fire_t_limit", TEMPERATURE},
    {"fire_t_concrete", TEMPERATURE},
    {"fire_t_steel_top", TEMPERATURE},
    {"fire_t_steel_bottom", TEMPERATURE},
    {"fire_a_left", LENGTH_CM},
    {"fire_a_right", LENGTH_CM},
    {"fire_a_top", LENGTH_CM},
    {"fire_a_bottom", LENGTH_CM},
    {"fire_a_side", LENGTH_CM},
    {"fire_method", Codes(2)},
    {"fire_class", Codes(5)},
    {"fire_l0", LENGTH_M},
    {"fire_f_1_2", FACTOR},
    {"fire_average", WHOLE_COUNT},
    // Reinforcement choice
    {"choice_bars", BAR_COUNT},
    {"choice_diameter", DIAMETER_INDEX},
    {"choice_free_diameter", FREE_DIAMETER_MM},
    {"choice_rows", Codes(CHOICE_ROWS)},
    {"choice_mesh_on", SWITCH},
    {"choice_mesh_type", MESH_INDEX},
    {"choice_cover", COVER_CM},
    {"choice_distance", LENGTH_CM},
    {"link_diameter", DIAMETER_INDEX},
    {"torsion_link_diameter", DIAMETER_INDEX},
    {"torsion_bar_count", BAR_COUNT},
    {"torsion_bar_diameter", DIAMETER_INDEX},
    {"link_legs", LEG_COUNT},
    {"link_spacing", LENGTH_CM},
    {"torsion_link_spacing", LENGTH_CM},
    {"side_cover", COVER_CM},
    {"flange_diameter", DIAMETER_INDEX},
    {"flange_spacing", LENGTH_CM},
    {"link_free_diameter", FREE_DIAMETER_MM},
    {"torsion_link_free_diameter", FREE_DIAMETER_MM},
    {"torsion_bar_free_diameter", FREE_DIAMETER_MM},
    {"flange_free_diameter", FREE_DIAMETER_MM},
    // Output control
    {"drawings", SWITCH},
    {"extra_information", SWITCH},
    {"material_factors", SWITCH},
    {"input_parameters", SWITCH},
    {"detail_level", Codes(5)},
    {"drawing_scale", {-1.0e6, 1.0e6, nullptr, 0}}, // 1 : scale; 0.001 or less fits the drawing
    {"annex_parameters", SWITCH},
    {"regulations", SWITCH},
    {"unnamed_switch", ANY}, // reserved, no control sets it
    {"intermediate_results", SWITCH},
    {"sketches", SWITCH},
    {"detailed_combination", ANY}, // 1 the governing one, 0 none, -n combination n
    {"no_section_numbers", SWITCH},
    {"last_switch", ANY}, // reserved, no control sets it
    // Constants the writer puts in place of a field: read and discarded
    {"unused", ANY},
    // Load block
    {"load_unit", Codes(2)}, // kN/kNm, kN/kNcm, N/Nm; the data check knows no other
    {"load_n", FORCE_N},
    {"load_v_z", FORCE_N},
    {"load_m_y", MOMENT_NMM},
    {"load_v_y", FORCE_N},
    {"load_m_z", MOMENT_NMM},
    {"load_t", MOMENT_NMM},
};

const std::unordered_map<std::string, const Input_Range *> &Rule_Map()
{
    static const std::unordered_map<std::string, const Input_Range *> map = [] {
        std::unordered_map<std::string, const Input_Range *> m;
        for (const Rule &rule : RULES)
            m.emplace(rule.name, &rule.range);
        return m;
    }();
    return map;
}

} // namespace

const Input_Range &Input_Field_Range(const char *name)
{
    if (!name)
        return INPUT_ANY;
    auto found = Rule_Map().find(name);
    return found == Rule_Map().end() ? INPUT_ANY : *found->second;
}

int Input_Field_Known(const char *name)
{
    return name && Rule_Map().count(name) ? 1 : 0;
}
