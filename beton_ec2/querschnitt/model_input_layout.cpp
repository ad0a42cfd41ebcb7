// model_input_layout.cpp - the fixed order of the numbers of the position's
// input file (after the version line, up to the output-control block), with
// the version rules of older files. One routine describes the order; each
// transfer writes or reads by the mode of the Model_Io.
#include "beton_ec2/querschnitt/model_input_layout.h"

#include "beton_ec2/input_token_reader.h"
#include "beton_ec2/querschnitt/input_value_by_name.h"
#include "beton_ec2/querschnitt/input_field_rules.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "beton_ec2/querschnitt/point_list.h"

namespace {

// A field of the model with the name its range and a refusal go by.
#define FIELD(x) {&m->x, #x}

// The range a read value must keep: the named field's (input_field_rules.h),
// or any finite value for a transfer without range checks.
const Input_Range &Range_Of(const Model_Io *io, const char *name)
{
    return io->unchecked ? INPUT_ANY : Input_Field_Range(name);
}

// One int: " %d" when writing; when reading a file of at least version
// `since` (older files lack it and the field keeps its value), the checked
// reader of the input file.
void Io_Int(Model_Io *io, int *value, const char *name, int since = 0)
{
    if (io->failed || io->version < since)
        return;
    if (io->writing) {
        if (std::fprintf(io->stream, " %d", *value) < 0)
            io->failed = 1;
        return;
    }
    if (Input_Read_Int(io->stream, value, name, Range_Of(io, name)) != 0)
        io->failed = 1;
}

// One double: " %lf" (six decimals) when writing, read as Io_Int reads.
void Io_Double(Model_Io *io, double *value, const char *name, int since = 0)
{
    if (io->failed || io->version < since)
        return;
    if (io->writing) {
        if (std::fprintf(io->stream, " %lf", *value) < 0)
            io->failed = 1;
        return;
    }
    if (Input_Read_Real(io->stream, value, name, Range_Of(io, name)) != 0)
        io->failed = 1;
}

// Fields that stand one after the other in the file, ints and doubles.
void Io_Fields(Model_Io *io, std::initializer_list<Input_Field> fields)
{
    for (const Input_Field &field : fields) {
        if (field.int_value)
            Io_Int(io, field.int_value, field.name);
        else
            Io_Double(io, field.real_value, field.name);
    }
}

// A constant int 0 in place of a field: written, read and discarded.
void Io_Zero_Int(Model_Io *io)
{
    int zero = 0;
    Io_Int(io, &zero, "unused");
}

// A constant double 0.0 in place of a field.
void Io_Zero_Double(Model_Io *io)
{
    double zero = 0.0;
    Io_Double(io, &zero, "unused");
}

// Line end of the writer; the reader takes line ends as white space. As in
// the file's writer of old, only the value writes are tested.
void Io_Newline(Model_Io *io)
{
    if (io->writing && !io->failed)
        std::fputs("\n", io->stream);
}

// A count of a fixed array: read values outside 0..capacity fail the read
// before the count is stored, also without range checks.
void Io_Count(Model_Io *io, int *count, int capacity, const char *name)
{
    if (io->failed)
        return;
    if (io->writing) {
        int value = *count;
        if (value < 0 || value > capacity)
            value = value < 0 ? 0 : capacity; // a damaged record is written within its array
        Io_Int(io, &value, name);
        return;
    }
    int value = 0;
    if (Input_Read_Int(io->stream, &value, name, Input_Range{0, static_cast<double>(capacity), nullptr, 0}) != 0)
        io->failed = 1;
    else
        *count = value;
}

void Io_Point_List(Model_Io *io, Point_List *list)
{
    if (io->failed)
        return;
    int result = io->writing ? Write_Point_List(io->stream, list) : Read_Point_List(io->stream, list);
    if (result != 0)
        io->failed = 1;
}

// Lines 2 to 12: settings, checks, safety factors, materials, creep and the
// section dimensions.
void Io_Settings_Materials_Section(Model_Io *io, Section_Model *m)
{
    Io_Int(io, &m->code, "code");
    Io_Zero_Int(io);
    Io_Int(io, &m->auto_calc, "auto_calc");
    Io_Int(io, &m->exposure_on, "exposure_on");
    Io_Int(io, &m->situation, "situation");
    Io_Int(io, &m->initial_from_bending, "initial_from_bending");
    for (int f = 0; f < 2; ++f) {
        Io_Int(io, &m->exposure_corrosion[f], "exposure_corrosion");
        Io_Int(io, &m->exposure_attack[f], "exposure_attack");
        Io_Int(io, &m->exposure_extra[f], "exposure_extra");
    }
    Io_Newline(io);

    Io_Int(io, &m->check_bending, "check_bending");
    Io_Int(io, &m->check_crack, "check_crack");
    Io_Int(io, &m->check_stress, "check_stress");
    Io_Int(io, &m->check_fatigue, "check_fatigue");
    Io_Int(io, &m->check_tightness, "check_tightness");
    Io_Int(io, &m->check_safety, "check_safety");
    Io_Int(io, &m->check_strain, "check_strain");
    Io_Zero_Int(io);
    Io_Int(io, &m->check_fire, "check_fire");
    Io_Int(io, &m->choose_reinforcement, "choose_reinforcement");
    Io_Newline(io);

    if (!io->failed) {
        int result = io->writing ? Write_Safety_Factors(io->stream, &m->safety)
                                 : Read_Safety_Factors(io->stream, &m->safety);
        if (result != 0)
            io->failed = 1;
    }

    Io_Int(io, &m->concrete_class, "concrete_class");
    Io_Int(io, &m->sls_law, "sls_law");
    Io_Int(io, &m->concrete_tension, "concrete_tension");
    Io_Newline(io);
    Io_Fields(io, {FIELD(f_ck), FIELD(eps_c2), FIELD(eps_cu2), FIELD(n_c2), FIELD(f_ctm),
                   FIELD(f_cm), FIELD(E_cm), FIELD(density), FIELD(eps_c1), FIELD(eps_cu1),
                   FIELD(eps_c3), FIELD(eps_cu3)});
    Io_Newline(io);

    for (int s = 0; s < 2; ++s) {
        Io_Int(io, &m->steel_index[s], "steel_index");
        Io_Double(io, &m->f_yk[s], "f_yk");
        Io_Double(io, &m->f_tk[s], "f_tk");
        Io_Double(io, &m->eps_uk[s], "eps_uk");
        Io_Double(io, &m->E_s[s], "E_s");
        Io_Double(io, &m->alpha_e[s], "alpha_e");
        Io_Newline(io);
    }

    Io_Int(io, &m->creep_on, "creep_on");
    Io_Int(io, &m->creep_compute, "creep_compute");
    Io_Int(io, &m->cement_class, "cement_class");
    Io_Int(io, &m->drying_exposed, "drying_exposed");
    Io_Newline(io);
    Io_Double(io, &m->humidity, "humidity");
    Io_Double(io, &m->perimeter, "perimeter");
    Io_Zero_Double(io);
    Io_Fields(io, {FIELD(h0), FIELD(t0), FIELD(phi_eff), FIELD(phi), FIELD(eps_cs)});
    Io_Newline(io);

    Io_Int(io, &m->section_type, "section_type");
    Io_Int(io, &m->uniaxial, "uniaxial");
    Io_Int(io, &m->reinforcement_variant, "reinforcement_variant");
    Io_Int(io, &m->hollow, "hollow");
    Io_Newline(io);
    Io_Fields(io, {FIELD(h), FIELD(b), FIELD(h_top), FIELD(b_top), FIELD(h_bottom),
                   FIELD(b_bottom), FIELD(r_outer), FIELD(r_inner), FIELD(d_top), FIELD(d_bottom),
                   FIELD(d_side), FIELD(d_outer), FIELD(d_inner), FIELD(d_left), FIELD(d_right),
                   FIELD(t_top), FIELD(t_bottom), FIELD(t_left), FIELD(t_right)});
    Io_Newline(io);
}

// Lines 12 to 22: reinforcement of the standard sections, links, polygon
// lists and reinforcement groups.
void Io_Reinforcement_Polygon(Model_Io *io, Section_Model *m)
{
    Io_Int(io, &m->base_on, "base_on");
    Io_Int(io, &m->base_as_bars, "base_as_bars");
    Io_Newline(io);
    for (int f = 0; f < 2; ++f) {
        Io_Int(io, &m->bar_count[f][0], "bar_count");
        Io_Int(io, &m->bar_diameter[f][0], "bar_diameter");
        Io_Double(io, &m->bar_spacing[f], "bar_spacing");
        Io_Double(io, &m->face_area[f], "face_area");
        Io_Int(io, &m->mesh_on[f], "mesh_on");
        Io_Int(io, &m->mesh_type[f], "mesh_type");
        Io_Double(io, &m->bar_spacing[f], "bar_spacing");
        Io_Newline(io);
        for (int k = 0; k < BAR_LAYERS; ++k) {
            Io_Int(io, &m->bar_count[f][k], "bar_count", 3);
            Io_Int(io, &m->bar_diameter[f][k], "bar_diameter", 3);
            Io_Double(io, &m->bar_distance[f][k], "bar_distance", 3);
            Io_Double(io, &m->bar_free_diameter[f][k], "bar_free_diameter", 4);
            Io_Newline(io);
        }
    }
    Io_Newline(io);

    Io_Int(io, &m->stirrup_diameter, "stirrup_diameter");
    Io_Int(io, &m->stirrup_legs, "stirrup_legs");
    Io_Double(io, &m->max_reinforcement_ratio, "max_reinforcement_ratio");
    Io_Double(io, &m->stirrup_spacing, "stirrup_spacing");
    Io_Double(io, &m->base_shear_reinforcement, "base_shear_reinforcement");
    Io_Newline(io);
    Io_Double(io, &m->stirrup_free_diameter, "stirrup_free_diameter", 4);

    Io_Point_List(io, &m->outline);
    Io_Count(io, &m->opening_count, OPENING_CAPACITY, "opening_count");
    Io_Newline(io);
    for (int i = 0; i < m->opening_count && !io->failed; ++i)
        Io_Point_List(io, &m->openings[i]);
    Io_Count(io, &m->bar_group_count, POLY_GROUP_CAPACITY, "bar_group_count");
    Io_Newline(io);
    for (int i = 0; i < m->bar_group_count && !io->failed; ++i)
        Io_Point_List(io, &m->bar_groups[i]);
    Io_Count(io, &m->line_group_count, POLY_GROUP_CAPACITY, "line_group_count");
    Io_Newline(io);
    for (int i = 0; i < m->line_group_count && !io->failed; ++i)
        Io_Point_List(io, &m->line_groups[i]);
    Io_Point_List(io, &m->point_openings);
    // One flag more than there are openings: [0] is the outline.
    for (int i = 0; i <= m->opening_count && !io->failed; ++i)
        Io_Int(io, &m->reversed[i], "reversed");
    Io_Newline(io);

    Io_Count(io, &m->group_count, GROUP_CAPACITY, "group_count");
    Io_Newline(io);
    for (int g = 0; g < m->group_count && !io->failed; ++g) {
        Reinforcement_Group *group = &m->groups[g];
        Io_Double(io, &group->y, "group_y");
        Io_Double(io, &group->z, "group_z");
        Io_Double(io, &group->as_min, "group_as_min");
        Io_Double(io, &group->as_max, "group_as_max");
        Io_Double(io, &group->fire_temperature, "group_fire_temperature");
        Io_Int(io, &group->number, "group_number");
        Io_Int(io, &group->rank, "group_rank");
        Io_Int(io, &group->diameter, "group_diameter");
        Io_Double(io, &group->free_diameter, "group_free_diameter", 4);
        Io_Newline(io);
    }
}

// Lines 23 and 24: bending, shear, torsion, flange and joint options.
void Io_Bending_Shear(Model_Io *io, Section_Model *m)
{
    Io_Int(io, &m->min_reinforcement, "min_reinforcement");
    Io_Int(io, &m->arrangement, "arrangement");
    Io_Int(io, &m->min_eccentricity, "min_eccentricity");
    Io_Int(io, &m->base_static, "base_static");
    Io_Int(io, &m->auto_ranking, "auto_ranking");
    Io_Double(io, &m->xi_limit, "xi_limit");
    Io_Fields(io, {FIELD(shear_on), FIELD(shear_steel), FIELD(min_shear_mode),
                   FIELD(lever_arm_mode), FIELD(z_check), FIELD(oblique_bending_shear),
                   FIELD(strut_mode), FIELD(limit_vrdc), FIELD(joint_on), FIELD(torsion_on),
                   FIELD(flange_on)});
    Io_Int(io, &m->avoid_links, "avoid_links", 1);
    Io_Newline(io);

    Io_Fields(io, {FIELD(link_angle), FIELD(c_vd), FIELD(strut_angle), FIELD(flange_share_top),
                   FIELD(flange_share_bottom), FIELD(flange_delta_m), FIELD(flange_a_v),
                   FIELD(efficiency_k), FIELD(t_eff)});
    Io_Int(io, &m->joint_width_mode, "joint_width_mode");
    Io_Int(io, &m->joint_surface, "joint_surface");
    Io_Int(io, &m->joint_dynamic, "joint_dynamic");
    Io_Double(io, &m->joint_beta, "joint_beta");
    Io_Double(io, &m->joint_normal, "joint_normal");
    Io_Double(io, &m->joint_width, "joint_width");
    Io_Newline(io);
}

// Lines 25 to 29: crack check and early-age restraint.
void Io_Crack(Model_Io *io, Section_Model *m)
{
    Io_Int(io, &m->crack_method, "crack_method");
    Io_Int(io, &m->crack_check_only, "crack_check_only");
    Io_Int(io, &m->crack_min_restraint, "crack_min_restraint");
    Io_Int(io, &m->crack_width_limit, "crack_width_limit");
    Io_Int(io, &m->crack_diameter[1], "crack_diameter");
    Io_Int(io, &m->crack_diameter[0], "crack_diameter");
    Io_Zero_Int(io);
    Io_Zero_Int(io);
    Io_Fields(io, {FIELD(kc_mode), FIELD(k_mode), FIELD(slow_hardening), FIELD(kt_mode),
                   FIELD(hydration_simplified), FIELD(compute_e_c_eff), FIELD(compute_fct_eff),
                   FIELD(compute_delta_t), FIELD(compute_alpha_t), FIELD(compute_cooling),
                   FIELD(keep_min_tensile), FIELD(casting_season)});
    Io_Newline(io);
    Io_Int(io, &m->compute_t_crit, "compute_t_crit");
    Io_Int(io, &m->late_restraint, "late_restraint");
    Io_Newline(io);
    Io_Fields(io, {FIELD(fct_final_factor), FIELD(fct_eff_factor), FIELD(wk_top),
                   FIELD(wk_bottom), FIELD(wk_outer), FIELD(wk_inner), FIELD(wk),
                   FIELD(crack_steel_strain), FIELD(kt_free), FIELD(kc_free), FIELD(k_free)});
    Io_Newline(io);

    Io_Int(io, &m->restraint_mode, "restraint_mode");
    Io_Zero_Int(io);
    Io_Fields(io, {FIELD(restraint_force), FIELD(restraint_length), FIELD(restraint_width),
                   FIELD(e_c_eff), FIELD(friction), FIELD(soil_modulus), FIELD(sub_thickness),
                   FIELD(sub_modulus), FIELD(delta_t), FIELD(alpha_t), FIELD(slab_weight),
                   FIELD(slab_load), FIELD(t_crit), FIELD(gamma_friction)});
    for (double &spare : m->restraint_spare)
        Io_Double(io, &spare, "restraint_spare");
    Io_Newline(io);
    Io_Double(io, &m->cooling, "cooling");
    Io_Double(io, &m->alpha_e_g, "alpha_e_g");
    Io_Double(io, &m->crack_free_diameter[1], "crack_free_diameter", 4);
    Io_Double(io, &m->crack_free_diameter[0], "crack_free_diameter", 4);
    Io_Newline(io);
}

// Lines 30 to 37: stresses, fatigue and water-tightness.
void Io_Stress_Fatigue_Tightness(Model_Io *io, Section_Model *m)
{
    Io_Int(io, &m->stress_check_only, "stress_check_only");
    Io_Int(io, &m->stress_concrete, "stress_concrete");
    Io_Int(io, &m->stress_steel, "stress_steel");
    Io_Int(io, &m->stress_concrete_mode, "stress_concrete_mode");
    Io_Int(io, &m->stress_steel_mode, "stress_steel_mode");
    Io_Newline(io);
    Io_Double(io, &m->sigma_c_factor, "sigma_c_factor");
    Io_Double(io, &m->sigma_c, "sigma_c");
    for (int f = 0; f < 2; ++f) {
        Io_Double(io, &m->sigma_s_factor[f], "sigma_s_factor");
        Io_Double(io, &m->sigma_s[f], "sigma_s");
    }
    Io_Int(io, &m->state_one, "state_one", 3);
    Io_Double(io, &m->sigma_ct, "sigma_ct", 3);
    Io_Newline(io);

    Io_Fields(io, {FIELD(fatigue_method), FIELD(fatigue_check_only), FIELD(fatigue_concrete),
                   FIELD(fatigue_steel), FIELD(fatigue_shear), FIELD(fatigue_take_shear)});
    Io_Newline(io);
    Io_Double(io, &m->fatigue_t0, "fatigue_t0");
    Io_Double(io, &m->delta_sigma_rsk_v[0], "delta_sigma_rsk_v");
    Io_Double(io, &m->delta_sigma_rsk_v[1], "delta_sigma_rsk_v");
    Io_Double(io, &m->phi_fat, "phi_fat");
    Io_Newline(io);
    Io_Double(io, &m->delta_sigma_rsk[0], "delta_sigma_rsk");
    Io_Double(io, &m->delta_sigma_rsk[1], "delta_sigma_rsk");
    Io_Int(io, &m->fatigue_shear_steel, "fatigue_shear_steel");
    Io_Int(io, &m->fatigue_strut_mode, "fatigue_strut_mode");
    Io_Int(io, &m->fatigue_min_shear_mode, "fatigue_min_shear_mode");
    Io_Double(io, &m->fatigue_strut_angle, "fatigue_strut_angle");
    Io_Double(io, &m->fatigue_link_angle, "fatigue_link_angle");
    Io_Double(io, &m->fatigue_c_vd, "fatigue_c_vd");
    Io_Newline(io);

    Io_Int(io, &m->tight_kind, "tight_kind");
    Io_Int(io, &m->tight_check_only, "tight_check_only");
    Io_Int(io, &m->tight_proof, "tight_proof");
    Io_Int(io, &m->tight_min_reinforcement, "tight_min_reinforcement");
    Io_Int(io, &m->tight_diameter[1], "tight_diameter");
    Io_Int(io, &m->tight_diameter[0], "tight_diameter");
    Io_Zero_Int(io);
    Io_Zero_Int(io);
    Io_Int(io, &m->tight_take_crack, "tight_take_crack");
    Io_Newline(io);
    Io_Double(io, &m->gamma_c_tight, "gamma_c_tight");
    Io_Double(io, &m->gamma_e_tight, "gamma_e_tight");
    Io_Double(io, &m->gamma_r_tight, "gamma_r_tight");
    Io_Double(io, &m->x_d_allowed, "x_d_allowed");
    Io_Newline(io);
    Io_Fields(io, {FIELD(e_tk_allowed), FIELD(tight_fct_factor), FIELD(tight_wk_top),
                   FIELD(tight_wk_bottom), FIELD(tight_wk_outer), FIELD(tight_wk_inner)});
    Io_Double(io, &m->tight_free_diameter[1], "tight_free_diameter", 4);
    Io_Double(io, &m->tight_free_diameter[0], "tight_free_diameter", 4);
    Io_Newline(io);
}

// Lines 38 to 41: safety check, strain state and fire.
void Io_Safety_Fire(Model_Io *io, Section_Model *m)
{
    Io_Int(io, &m->safety_net_section, "safety_net_section");
    Io_Int(io, &m->strain_net_section, "strain_net_section");
    Io_Zero_Int(io);
    Io_Int(io, &m->safety_take_forces, "safety_take_forces");
    Io_Int(io, &m->strain_take_forces, "strain_take_forces");
    Io_Int(io, &m->safety_fire_strength, "safety_fire_strength");
    Io_Int(io, &m->strain_fire_strength, "strain_fire_strength");
    Io_Newline(io);
    if (io->version < 3) {
        // Older files hold five doubles and three ints here; they are skipped
        // (and written as zeros when an older layout is written).
        for (int i = 0; i < 5; ++i)
            Io_Zero_Double(io);
        for (int i = 0; i < 3; ++i)
            Io_Zero_Int(io);
    } else {
        Io_Int(io, &m->safety_chosen, "safety_chosen");
        Io_Int(io, &m->strain_chosen, "strain_chosen");
    }
    Io_Newline(io);

    Io_Fields(io, {FIELD(fire_sides), FIELD(fire_duration), FIELD(fire_behaviour),
                   FIELD(fire_zones), FIELD(fire_aggregate), FIELD(fire_steel_kind),
                   FIELD(fire_hot_design), FIELD(fire_profile_method), FIELD(fire_log_profile),
                   FIELD(fire_profile_only), FIELD(fire_scale), FIELD(fire_conductivity),
                   FIELD(fire_law_form), FIELD(fire_accuracy), FIELD(fire_no_internal_stress),
                   FIELD(fire_coldest_point)});
    if (!io->writing && io->version < 5)
        m->fire_curve = 0; // ISO 834 before the curve could be chosen
    Io_Int(io, &m->fire_curve, "fire_curve", 5);
    Io_Newline(io);

    Io_Fields(io, {FIELD(fire_density), FIELD(fire_convection), FIELD(fire_emissivity),
                   FIELD(fire_moisture), FIELD(fire_edge_zone), FIELD(fire_t_critical),
                   FIELD(fire_t_limit), FIELD(fire_t_concrete), FIELD(fire_t_steel_top),
                   FIELD(fire_t_steel_bottom), FIELD(fire_a_left), FIELD(fire_a_right),
                   FIELD(fire_a_top), FIELD(fire_a_bottom), FIELD(fire_a_side)});
    Io_Newline(io);

    Io_Int(io, &m->fire_method, "fire_method");
    Io_Int(io, &m->fire_class, "fire_class");
    Io_Double(io, &m->fire_l0, "fire_l0");
    Io_Double(io, &m->fire_f_1_2, "fire_f_1_2");
    if (!io->writing && io->version < 6 && !io->failed && m->uniaxial && m->section_type != SECTION_CIRCLE) {
        m->fire_average[0] = 2;
        m->fire_average[1] = 2;
    }
    Io_Int(io, &m->fire_average[0], "fire_average", 6);
    Io_Int(io, &m->fire_average[1], "fire_average", 6);
    Io_Newline(io);
}

// Lines 42 to 45: the reinforcement choice.
void Io_Choice(Model_Io *io, Section_Model *m)
{
    for (int r = 0; r < CHOICE_ROWS && !io->failed; ++r) {
        for (int k = 0; k < BAR_LAYERS; ++k) {
            Io_Int(io, &m->choice_bars[r][k], "choice_bars");
            Io_Int(io, &m->choice_diameter[r][k], "choice_diameter");
            Io_Double(io, &m->choice_free_diameter[r][k], "choice_free_diameter", 4);
            Io_Newline(io);
        }
    }
    for (int t = 0; t < CHOICE_TABLES; ++t) {
        Io_Int(io, &m->choice_rows[t], "choice_rows");
        Io_Int(io, &m->choice_mesh_on[t], "choice_mesh_on");
        Io_Int(io, &m->choice_mesh_type[t], "choice_mesh_type");
        Io_Double(io, &m->choice_cover[t], "choice_cover");
        Io_Zero_Double(io);
        Io_Newline(io);
        for (int k = 0; k < BAR_LAYERS; ++k)
            Io_Double(io, &m->choice_distance[t][k], "choice_distance");
        Io_Newline(io);
    }
    Io_Int(io, &m->link_diameter, "link_diameter");
    Io_Int(io, &m->torsion_link_diameter, "torsion_link_diameter");
    Io_Int(io, &m->torsion_bar_count, "torsion_bar_count");
    Io_Int(io, &m->torsion_bar_diameter, "torsion_bar_diameter");
    Io_Int(io, &m->link_legs, "link_legs");
    Io_Zero_Int(io);
    Io_Double(io, &m->link_spacing, "link_spacing");
    Io_Double(io, &m->torsion_link_spacing, "torsion_link_spacing");
    Io_Double(io, &m->side_cover, "side_cover");
    Io_Int(io, &m->flange_diameter[0], "flange_diameter", 2);
    Io_Int(io, &m->flange_diameter[1], "flange_diameter", 2);
    Io_Double(io, &m->flange_spacing[0], "flange_spacing", 2);
    Io_Double(io, &m->flange_spacing[1], "flange_spacing", 2);
    Io_Newline(io);
    Io_Double(io, &m->link_free_diameter, "link_free_diameter", 4);
    Io_Double(io, &m->torsion_link_free_diameter, "torsion_link_free_diameter", 4);
    Io_Double(io, &m->torsion_bar_free_diameter, "torsion_bar_free_diameter", 4);
    Io_Double(io, &m->flange_free_diameter[0], "flange_free_diameter", 4);
    Io_Double(io, &m->flange_free_diameter[1], "flange_free_diameter", 4);
    if (io->version >= 4)
        Io_Newline(io);
}

} // namespace

int Model_Transfer_Fields(Model_Io *io, Section_Model *model)
{
    if (!io || !io->stream || !model) {
        if (io)
            io->failed = 1;
        return 1;
    }
    Io_Settings_Materials_Section(io, model);
    Io_Reinforcement_Polygon(io, model);
    Io_Bending_Shear(io, model);
    Io_Crack(io, model);
    Io_Stress_Fatigue_Tightness(io, model);
    Io_Safety_Fire(io, model);
    Io_Choice(io, model);
    return io->failed ? 1 : 0;
}
