// calc_21_records.cpp - clearing, initialising, allocating and freeing the
// parameter block of the biaxial checks and its rows and results.
#include "stbnch/calc_21_records.h"

#include <cstddef>

#include "frame/mem_alloc.h"

Calc21_Block CALC21_BLOCK;

#define CALC21_SOURCE "stbnch/calc_21"

namespace {

template <typename T, size_t N> void Zero(T (&values)[N])
{
    for (T &v : values)
        v = T();
}

void Clear_List_Header(Calc21_Combination_List *list)
{
    list->count = 0;
    list->rows = nullptr;
}

// Step 1: the section description and the section values (ziruri stays).
void Clear_Section(Calc21_Section_Part *s)
{
    s->section_kind = s->bar_layout = 0;
    s->height = s->step_height = s->top_flange_thickness = 0.0;
    s->width = s->lower_width = s->top_flange_width = 0.0;
    s->bottom_cover = s->top_cover = s->right_cover = s->left_cover = 0.0;
    Zero(s->hot_insets);
    Zero(s->polygon_flags);
    s->outline_group = s->first_opening_group = s->first_bar_group = 0;
    s->first_line_group = s->point_opening_group = s->group_end = 0;
    Zero(s->polygon_extent);
    s->section_factor = 0.0;
    s->concrete_area = 0.0;
    s->second_moment_y = s->second_moment_z = 0.0;
    s->centroid_y = s->centroid_z = 0.0;
    s->free_bar_count = 0;
    for (Calc21_Free_Bar &bar : s->free_bars)
        bar = Calc21_Free_Bar{};
}

// Steps 2 and 3: the design options and the group rows.
void Clear_Design_Options(Calc21_Check_Part *c)
{
    c->calc_kind = c->bending_option_1 = c->use_min_eccentricity = 0;
    c->min_value_is_ratio = c->max_value_is_ratio = 0;
    c->min_reinforcement_rule = c->distribution_mode = 0;
    c->min_reinforcement_option = c->max_reinforcement = c->start_links = 0.0;
    c->group_count = 0;
    for (Calc21_Group_Row &g : c->groups) {
        g.active = 0;
        g.base_area = g.max_area = 0.0;
        g.group_factor = 1.0;
        g.bar_diameter = g.given_temperature = 0.0;
    }
}

void Clear_Fire_Settings(Calc21_Check_Part *c)
{
    c->fire_table_on = c->fire_table_member = c->fire_table_mode = c->fire_table_number = 0;
    c->fire_on = c->hot_analysis_method = c->fire_sides = c->fire_duration = 0;
    c->fire_zone_count = c->fire_member_kind = c->fire_aggregate = c->fire_steel_cold_worked = 0;
    c->fire_az_given = c->profile_requested = c->profile_only = c->fire_upper_conductivity = 0;
    c->hot_material_laws = c->fire_accuracy = c->fire_table_set = c->fire_no_thermal_strain = 0;
    c->fire_reference_choice = c->fire_curve = c->fire_spare = 0;
    c->fire_density = c->fire_convection = c->fire_emissivity = c->fire_moisture = 0.0;
    c->fire_concrete_temperature = 0.0;
    c->fire_az_left = c->fire_az_right = c->fire_az_top = c->fire_az_bottom = c->fire_az = 0.0;
    c->fire_critical_temperature = c->fire_given_temperature = c->fire_table_value = 0.0;
    c->fire_eta = c->fire_mu = c->fire_effective_length = 0.0;
}

void Clear_Crack_And_Fatigue_Settings(Calc21_Check_Part *c)
{
    c->crack_on = c->crack_method = c->environment_class = c->bond_class = 0;
    c->kc_choice = c->k_choice = c->kt_choice = c->crack_width_on = 0;
    c->keep_min_fct = c->slow_hardening = 0;
    c->crack_raise_on = 1;
    c->fct_ratio_first_crack = c->fct_ratio_final_crack = 0.0;
    c->permissible_steel_strain = c->wk = c->restraint_force = 0.0;

    c->fatigue_on = c->fatigue_simplified = c->fatigue_steel_on = c->fatigue_concrete_on = 0;
    c->fatigue_start_age = c->fatigue_shear = 0;
    c->fatigue_raise_on = 1;
    c->gamma_s_fat = c->gamma_c_fat = c->fatigue_old_range = 0.0;
    c->fatigue_steel_range = c->fatigue_steel_range_simplified = 0.0;
    c->fatigue_link_range = c->fatigue_link_range_simplified = 0.0;
}

void Clear_Shear_And_Stress_Settings(Calc21_Check_Part *c)
{
    c->shear_on = c->shear_lever_mode = c->shear_member_type = c->link_steel = 0;
    c->min_links_on = c->shear_option_2 = c->joint_on = c->shear_option_3 = 0;
    c->shear_cover_mode = c->shear_option_5 = c->v_min_on = c->simple_strut_angle = 0;
    c->strut_angle = c->shear_long_cover = c->shear_long_reinforcement = c->torsion_wall_thickness = 0.0;
    c->equivalent_width = c->equivalent_height = 0.0;
    c->equivalent_bottom_cover = c->equivalent_top_cover = 0.0;
    c->equivalent_right_cover = c->equivalent_left_cover = 0.0;
    c->web_thickness_1 = c->web_thickness_2 = c->slab_thickness_1 = c->slab_thickness_2 = 0.0;

    c->stress_switch = c->steel_limit_on = c->concrete_limit_on = 0;
    c->linear_concrete = c->bar_stiffness_mode = 0;
    c->concrete_limit_as_stress = c->steel_limit_as_stress = 0;
    c->stress_raise_mode = 1;
    c->steel_limit = c->concrete_limit = c->concrete_limit_ratio = c->steel_limit_ratio = 0.0;
}

// Step 5: the service state with the older record's strain limits that
// stand before it, and the user's factors of the crack check.
void Clear_Service_State(Calc21_Check_Part *c)
{
    c->strain_concrete_limit = c->strain_steel_limit = c->strain_value_3 = 0.0;
    c->strain_switch = c->strain_option = 0;
    c->service_eps_1 = c->service_eps_2 = c->service_angle = 0.0;
    c->service_state_set = 0;
    c->crack_failure = c->stress_failure = c->fatigue_failure = c->fatigue_failure_comb = 0;
    c->user_k = c->user_kt = 0.0;
}

void Clear_Input_File_Part(Calc21_Check_Part *c)
{
    Zero(c->entry_options);
    for (Calc21_Bar_Count &b : c->group_bar_counts) {
        b.bar_count = b.diameter_index = 0;
        b.diameter = 0.0;
    }
    Zero(c->entry_pairs);
    c->total_bar_area = 0.0;
    c->text_line_count = 0;
    for (auto &line : c->text_lines)
        line[0] = '\0';
    c->remark_line_count = 0;
    for (auto &line : c->remark_lines)
        line[0] = '\0';
}

} // namespace

void Calc21_Clear_Block(Calc21_Block *block)
{
    if (!block)
        return;
    Clear_Section(block);
    Clear_Design_Options(block);
    Clear_Fire_Settings(block);
    Clear_Crack_And_Fatigue_Settings(block);
    Clear_Shear_And_Stress_Settings(block);
    Clear_Service_State(block);
}

void Calc21_Init_Block(Calc21_Block *block)
{
    if (!block)
        return;
    block->ziruri = nullptr;
    Clear_List_Header(&block->crack_list);
    Clear_List_Header(&block->fatigue_list);
    Clear_List_Header(&block->stress_list);
    Clear_List_Header(&block->fire_list);
    Clear_Input_File_Part(block);
    Calc21_Clear_Block(block);
}

int Calc21_Alloc_Combinations(Calc21_Combination_Row **rows, int n)
{
    if (!rows)
        return 1;
    Calc21_Free_Combinations(rows);
    *rows = static_cast<Calc21_Combination_Row *>(
        Mem_Calloc(CALC21_SOURCE, __LINE__, "null", n > 1 ? (size_t)n : 1u, sizeof(Calc21_Combination_Row)));
    return *rows ? -1 : 1;
}

void Calc21_Free_Combinations(Calc21_Combination_Row **rows)
{
    Calc21_Free_Pointer(rows);
}

void Calc21_Clear_Result(Calc21_Result *result)
{
    if (!result)
        return;
    *result = Calc21_Result{};
    result->shear_y[CALC21_SHEAR_DELTA_F_TD] = -1.0;
    result->shear_z[CALC21_SHEAR_DELTA_F_TD] = -1.0;
}

int Calc21_Alloc_Results(Calc21_Result **results, int n)
{
    if (!results)
        return 1;
    const size_t count = n > 1 ? (size_t)n : 1u;
    auto *fresh =
        static_cast<Calc21_Result *>(Mem_Calloc(CALC21_SOURCE, __LINE__, "null", count, sizeof(Calc21_Result)));
    if (!fresh)
        return 1;
    for (size_t i = 0; i < count; ++i)
        Calc21_Clear_Result(&fresh[i]);
    Calc21_Free_Pointer(results);
    *results = fresh;
    return -1;
}

void Calc21_Free_Results(Calc21_Result **results)
{
    Calc21_Free_Pointer(results);
}

void Calc21_Free_List(Calc21_Combination_List *list)
{
    if (!list)
        return;
    Calc21_Free_Combinations(&list->rows);
    list->count = 0;
}
