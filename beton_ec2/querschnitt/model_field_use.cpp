// model_field_use.cpp - which values of the model the run takes in the
// model's state (model_field_use.h).
#include "beton_ec2/querschnitt/model_field_use.h"

#include <cstdint>
#include <cstring>

#include "beton_ec2/querschnitt/calc_125_design_values.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "beton_ec2/querschnitt/model_check.h"
#include "beton_ec2/querschnitt/used_value_ranges.h"

namespace {

// The entry (0 or 1) of a two-entry array that holds the place `at`, or -1.
template <class T>
int Entry_Of(const T (&array)[2], const void *at)
{
    const uintptr_t first = reinterpret_cast<uintptr_t>(&array[0]), p = reinterpret_cast<uintptr_t>(at);
    if (p < first || p >= first + sizeof array)
        return -1;
    return static_cast<int>((p - first) / sizeof(T));
}

// Steel entry e is a steel of its own where the section has two (uniaxial
// design, not a solid circle); elsewhere entry 1 is a copy of entry 0.
bool Own_Steel(const Section_Model &m, int e)
{
    return e <= 0 || (m.uniaxial && !(m.section_type == SECTION_CIRCLE && !m.hollow));
}

bool Shear(const Section_Model &m)
{
    return m.check_bending && m.shear_on;
}

bool Service_Check(const Section_Model &m)
{
    return m.check_stress || m.check_crack || m.check_tightness || m.check_strain || m.check_fatigue;
}

// What takes a field: its name, or the start of the names of a group
// (prefix), and the state in which the run reads it.
struct Use {
    const char *name;
    bool prefix;
    bool (*taken)(const Section_Model &);
};

// In order: the first row whose name or prefix matches answers.
const Use USES[] = {
    // Stored and read by nothing.
    {"exposure_extra", false, [](const Section_Model &) { return false; }},
    {"restraint_spare", false, [](const Section_Model &) { return false; }},
    {"unused", false, [](const Section_Model &) { return false; }},
    // The exposure classes.
    {"exposure_", true, [](const Section_Model &m) { return m.exposure_on != 0; }},
    // Creep and shrinkage: a coefficient and a strain as given only while
    // they are not computed.
    {"creep_compute", false, [](const Section_Model &m) { return m.creep_on != 0; }},
    {"cement_class", false, [](const Section_Model &m) { return m.creep_on != 0 || m.check_crack != 0; }},
    {"drying_exposed", false, [](const Section_Model &m) { return m.creep_on != 0; }},
    {"perimeter", false, [](const Section_Model &m) { return m.creep_on && m.drying_exposed; }},
    {"phi", false, [](const Section_Model &m) { return m.creep_on && !m.creep_compute; }},
    {"eps_cs", false, [](const Section_Model &m) { return m.creep_on && !m.creep_compute; }},
    // The service law and the concrete's tension.
    {"sls_law", false, Service_Check},
    {"concrete_tension", false, Service_Check},
    {"alpha_e", false, [](const Section_Model &m) { return m.sls_law == 3 && Service_Check(m); }},
    // The dimensions of the section types that have them.
    {"h", false, [](const Section_Model &m) { return m.section_type <= SECTION_I; }},
    {"b", false, [](const Section_Model &m) { return m.section_type <= SECTION_I; }},
    {"h_top", false, [](const Section_Model &m) { return m.section_type == SECTION_T_BEAM || m.section_type == SECTION_I; }},
    {"b_top", false, [](const Section_Model &m) { return m.section_type == SECTION_T_BEAM || m.section_type == SECTION_I; }},
    {"h_bottom", false, [](const Section_Model &m) { return m.section_type == SECTION_UPSTAND || m.section_type == SECTION_I; }},
    {"b_bottom", false, [](const Section_Model &m) { return m.section_type == SECTION_UPSTAND || m.section_type == SECTION_I; }},
    {"r_outer", false, [](const Section_Model &m) { return m.section_type == SECTION_CIRCLE; }},
    {"hollow", false, [](const Section_Model &m) { return m.section_type == SECTION_CIRCLE; }},
    {"r_inner", false, [](const Section_Model &m) { return m.section_type == SECTION_CIRCLE && m.hollow; }},
    // The polygon's lists.
    {"point_", true, [](const Section_Model &m) { return m.section_type == SECTION_POLYGON; }},
    {"list_", true, [](const Section_Model &m) { return m.section_type == SECTION_POLYGON; }},
    {"opening_count", false, [](const Section_Model &m) { return m.section_type == SECTION_POLYGON; }},
    {"bar_group_count", false, [](const Section_Model &m) { return m.section_type == SECTION_POLYGON; }},
    {"line_group_count", false, [](const Section_Model &m) { return m.section_type == SECTION_POLYGON; }},
    {"reversed", false, [](const Section_Model &m) { return m.section_type == SECTION_POLYGON; }},
    // The given reinforcement of a standard section.
    {"base_as_bars", false, [](const Section_Model &m) { return m.base_on && m.uniaxial; }},
    {"bar_", true, [](const Section_Model &m) { return m.base_on && m.uniaxial; }},
    {"face_area", false, [](const Section_Model &m) { return m.base_on && m.uniaxial; }},
    {"mesh_", true, [](const Section_Model &m) { return m.base_on && m.uniaxial; }},
    // Bending: the limit of x/d only where the limited compression zone
    // takes it; the ranks per combination of a general section.
    {"xi_limit", false, [](const Section_Model &m) { return m.check_bending && Given_Xi_Limit(&m) > 0.0; }},
    {"auto_ranking", false, [](const Section_Model &m) { return m.check_bending && !m.uniaxial; }},
    {"min_reinforcement", false, [](const Section_Model &m) { return m.check_bending != 0; }},
    {"arrangement", false, [](const Section_Model &m) { return m.check_bending != 0; }},
    {"min_eccentricity", false, [](const Section_Model &m) { return m.check_bending != 0; }},
    {"base_static", false, [](const Section_Model &m) { return m.check_bending && m.base_on; }},
    // Shear, torsion, flanges and joints.
    {"oblique_bending_shear", false,
     [](const Section_Model &m) { return Shear(m) && !m.uniaxial && m.section_type == SECTION_RECTANGLE; }},
    {"strut_angle", false, [](const Section_Model &m) { return Shear(m) && m.strut_mode == 2; }},
    {"t_eff", false, [](const Section_Model &m) { return Shear(m) && m.torsion_on; }},
    {"joint_width", false, [](const Section_Model &m) { return Shear(m) && m.joint_on && m.joint_width_mode == 2; }},
    {"joint_on", false, Shear},
    {"joint_", true, [](const Section_Model &m) { return Shear(m) && m.joint_on; }},
    {"flange_on", false, Shear},
    {"flange_share_", true, [](const Section_Model &m) { return Shear(m) && m.flange_on; }},
    {"flange_delta_m", false, [](const Section_Model &m) { return Shear(m) && m.flange_on; }},
    {"flange_a_v", false, [](const Section_Model &m) { return Shear(m) && m.flange_on; }},
    {"shear_steel", false, Shear},
    {"min_shear_mode", false, Shear},
    {"lever_arm_mode", false, Shear},
    {"z_check", false, Shear},
    {"strut_mode", false, Shear},
    {"limit_vrdc", false, Shear},
    {"link_angle", false, Shear},
    {"avoid_links", false, Shear},
    {"efficiency_k", false, Shear},
    {"torsion_on", false, Shear},
    // The reinforcement choice of page 9.
    {"torsion_link_", true, [](const Section_Model &m) { return m.choose_reinforcement && Shear(m) && m.torsion_on; }},
    {"torsion_bar_", true, [](const Section_Model &m) { return m.choose_reinforcement && Shear(m) && m.torsion_on; }},
    {"flange_", true, [](const Section_Model &m) { return m.choose_reinforcement && Shear(m) && m.flange_on; }},
    {"choice_", true, [](const Section_Model &m) { return m.choose_reinforcement != 0; }},
    {"link_", true, [](const Section_Model &m) { return m.choose_reinforcement && Shear(m); }},
    {"side_cover", false, [](const Section_Model &m) { return m.choose_reinforcement != 0; }},
    // The checks, each with its fields.
    {"crack_", true, [](const Section_Model &m) { return m.check_crack && Check_Possible_On_Section(&m, CHECK_CRACK); }},
    {"wk", true, [](const Section_Model &m) { return m.check_crack && Check_Possible_On_Section(&m, CHECK_CRACK); }},
    {"stress_", true, [](const Section_Model &m) { return m.check_stress != 0; }},
    {"sigma_", true, [](const Section_Model &m) { return m.check_stress != 0; }},
    {"state_one", false, [](const Section_Model &m) { return m.check_stress != 0; }},
    {"fatigue_shear_steel", false, [](const Section_Model &m) { return m.check_fatigue && m.fatigue_shear; }},
    {"fatigue_strut_", true, [](const Section_Model &m) { return m.check_fatigue && m.fatigue_shear; }},
    {"fatigue_min_shear_mode", false, [](const Section_Model &m) { return m.check_fatigue && m.fatigue_shear; }},
    {"fatigue_link_angle", false, [](const Section_Model &m) { return m.check_fatigue && m.fatigue_shear; }},
    {"fatigue_c_vd", false, [](const Section_Model &m) { return m.check_fatigue && m.fatigue_shear; }},
    {"delta_sigma_rsk_v", false, [](const Section_Model &m) { return m.check_fatigue && m.fatigue_shear; }},
    {"fatigue_", true, [](const Section_Model &m) { return m.check_fatigue != 0; }},
    {"delta_sigma_rsk", false, [](const Section_Model &m) { return m.check_fatigue != 0; }},
    {"phi_fat", false, [](const Section_Model &m) { return m.check_fatigue != 0; }},
    {"tight_", true, [](const Section_Model &m) { return m.check_tightness && Check_Possible_On_Section(&m, CHECK_TIGHTNESS); }},
    {"gamma_c_tight", false, [](const Section_Model &m) { return m.check_tightness != 0; }},
    {"gamma_e_tight", false, [](const Section_Model &m) { return m.check_tightness != 0; }},
    {"gamma_r_tight", false, [](const Section_Model &m) { return m.check_tightness != 0; }},
    {"x_d_allowed", false, [](const Section_Model &m) { return m.check_tightness != 0; }},
    {"e_tk_allowed", false, [](const Section_Model &m) { return m.check_tightness != 0; }},
    {"safety_code", false, [](const Section_Model &) { return true; }},
    {"standard_values", false, [](const Section_Model &) { return true; }},
    {"safety_", true, [](const Section_Model &m) { return m.check_safety != 0; }},
    {"strain_", true, [](const Section_Model &m) { return m.check_strain != 0; }},
    {"fire_", true, [](const Section_Model &m) { return m.check_fire && Check_Possible_On_Section(&m, CHECK_FIRE); }},
};

bool Matches(const Use &use, const char *name)
{
    return use.prefix ? std::strncmp(name, use.name, std::strlen(use.name)) == 0 : std::strcmp(name, use.name) == 0;
}

// The early-age restraint of the crack check: fields of its own names.
const char *const CRACK_FIELDS[] = {
    "kc_mode", "k_mode", "kt_mode", "fct_final_factor", "fct_eff_factor",
    "hydration_simplified", "keep_min_tensile", "slow_hardening", "compute_e_c_eff", "compute_fct_eff",
    "compute_delta_t", "compute_alpha_t", "compute_cooling", "casting_season", "compute_t_crit",
    "late_restraint", "restraint_mode", "restraint_force", "restraint_length", "restraint_width", "e_c_eff",
    "friction", "soil_modulus", "sub_thickness", "sub_modulus", "delta_t", "alpha_t", "slab_weight",
    "slab_load", "t_crit", "gamma_friction", "cooling", "alpha_e_g"};

} // namespace

int Model_Field_Taken(const Section_Model *model, const char *name, const void *at)
{
    if (!model || !name)
        return -1;
    const Section_Model &m = *model;
    // The steel of each entry: the values of a free steel are held to their
    // ranges for the entries the design takes; the index of a second steel
    // the section does not have is a copy of the first.
    if (std::strcmp(name, "steel_index") == 0)
        return Own_Steel(m, Entry_Of(m.steel_index, at)) ? 1 : 0;
    for (const double(*values)[2] : {&m.f_yk, &m.f_tk, &m.eps_uk, &m.E_s})
        if (const int e = Entry_Of(*values, at); e >= 0)
            return Own_Steel(m, e) && m.steel_index[e] >= FREE_STEEL_INDEX ? 1 : 0;
    if (const int used = Used_Value_Taken(model, name); used >= 0)
        return used;
    // A factor of the crack check given by hand ("frei", mode 2) only then.
    const bool crack = m.check_crack && Check_Possible_On_Section(&m, CHECK_CRACK);
    if (std::strcmp(name, "kt_free") == 0)
        return crack && m.kt_mode == 2 ? 1 : 0;
    if (std::strcmp(name, "kc_free") == 0)
        return crack && m.crack_min_restraint && m.kc_mode == 2 ? 1 : 0;
    if (std::strcmp(name, "k_free") == 0)
        return crack && m.k_mode == 2 ? 1 : 0;
    for (const char *field : CRACK_FIELDS)
        if (std::strcmp(name, field) == 0)
            return crack ? 1 : 0;
    for (const Use &use : USES)
        if (Matches(use, name))
            return use.taken(m) ? 1 : 0;
    return -1;
}
