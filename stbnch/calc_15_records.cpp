// calc_15_records.cpp - initialising, clearing, allocating and freeing the
// parameter block of the uniaxial checks and its rows.
#include "stbnch/calc_15_records.h"

#include <cstddef>
#include <cstring>

#include "frame/mem_alloc.h"
#include "itools/bar_diameter.h"

// Holds the shared parameter block and manages the memory and starting values of the block, its
// check lists and its result rows. Calc15_Init_Block prepares a block for first use by emptying
// list headers and work texts, then hands over to Calc15_Clear_Block, which resets only the input
// and driver values and can be repeated without losing the lists. Row arrays belong to the pointer
// passed in and are given back through the matching free function. The allocating functions return
// -1 on success and 1 on failure, and a count below 1 still yields one row.
Calc15_Block CALC15_BLOCK;

#define CALC15_SOURCE "stbnch/calc_15"

namespace {

// The length comes from the array type, so a bare pointer does not compile. Elements that are
// arrays themselves cannot be assigned, which is why Clear_Work_Area loops down to the innermost
// level.
template <typename T, size_t N> void Zero(T (&values)[N])
{
    for (T &v : values)
        v = T();
}

// Drops the pointers without freeing them; a list that still owns rows has to go through
// Calc15_Free_List first, or they leak.
void Clear_List_Header(Calc15_Check_List *list)
{
    list->count = 0;
    list->rows = nullptr;
    list->plate_count = 0;
    list->plate_rows = nullptr;
}

// Frees *rows and stores max(n, 1) new zeroed rows; -1 done, 1 failed
// (*rows null).
// count zero-filled rows (every byte 0, as calloc gives them), or null.
// Taken with malloc and cleared here: the C library's calloc never serves a
// block from its per-thread cache, and the check drivers take and give back
// rows of the same size for every load combination.
template <typename T> T *Zeroed_Rows(size_t count)
{
    const size_t size = count * sizeof(T); // count <= INT_MAX: no overflow
    void *block = Mem_Malloc(CALC15_SOURCE, __LINE__, "null", size);
    if (block)
        std::memset(block, 0, size);
    return static_cast<T *>(block);
}

template <typename T> int Alloc_Zeroed(T **rows, int n)
{
    // The old rows go first, so they are lost even if the new allocation fails.
    // Calc15_Alloc_Results works the other way round.
    Calc15_Free_Pointer(rows);
    *rows = Zeroed_Rows<T>(n > 1 ? (size_t)n : 1u);
    return *rows ? -1 : 1;
}

// Section part from confined_column to the end of the plate directions.
void Clear_Section_Part(Calc15_Section_Part *s)
{
    // The section kind and the materials are not reset here.
    s->confined_column = 0;
    s->dim_h = s->dim_hf = s->dim_hf2 = 0.0;
    s->dim_b = s->dim_bf = s->dim_bf2 = 0.0;
    s->axis_dist_1 = s->axis_dist_2 = s->axis_dist_extra = 0.0;
    s->concrete_area = 0.0;
    Zero(s->plate_reserve);
    s->axis_dist_3 = s->axis_dist_4 = 0.0;
    s->direction_input = 0;
    s->rebar_angle_1 = s->rebar_angle_2 = 0.0;
    Zero(s->direction_points);
    s->force_input = 0;
    s->transform_method = 0;
}

// Check part from calc_kind to the end of the stress-resultant input.
void Clear_Settings(Calc15_Check_Part *c)
{
    // Six values outlive the clearing. They are saved first because Zero wipes whole arrays, and
    // are written back at the end. The names count from 1, so fire_load_5 is index 4. Since they
    // are read here, the block must already hold defined values, as the static CALC15_BLOCK does.
    const int fire_load_5 = c->fire_load_settings[4];
    const int fire_more_1 = c->fire_more_settings[0];
    const double fire_value_14 = c->fire_values[13];
    const double strut_angle = c->shear_values[5];
    const double flange_value_1 = c->shear_flange_values[0];
    const int concrete_abs = c->stress_concrete_abs;

    c->calc_kind = c->reinf_input = c->link_input = c->reinf_option = 0;
    c->min_reinf_given = c->max_reinf_in_percent = 0;
    Zero(c->bar_index);
    c->link_bar_index = c->design_variant = c->design_setting = c->design_mode = 0;
    c->design_mode_value = c->max_reinf = 0.0;
    Zero(c->given_as);
    c->given_link = c->xd_limit_input = 0.0;

    c->fire_table_switch = c->fire_table_member = c->fire_table_sign = c->fire_table_number = 0;
    c->fire_switch = c->fire_method = c->fire_sides = 0;
    Zero(c->fire_settings);
    c->fire_zone_marker = 0;
    Zero(c->fire_load_settings);
    Zero(c->fire_more_settings);
    Zero(c->fire_values);
    Zero(c->fire_table_values);
    c->fire_column_bars = 0;
    c->hot_design = Calc15_Hot_Design{};

    c->crack_switch = c->crack_method = 0;
    Zero(c->crack_settings);
    Zero(c->crack_bar_diameter);
    Zero(c->crack_values);
    Zero(c->crack_width);
    c->crack_extra = 0.0;
    c->crack_kc_given = 0.0;

    c->fatigue_switch = c->fatigue_range_kind = c->fatigue_range_required = 0;
    Zero(c->fatigue_settings);
    c->fatigue_shear_switch = c->fatigue_pair_flag = 0;
    c->fatigue_gamma_s = c->fatigue_gamma_c = c->fatigue_range_old = 0.0;
    Zero(c->fatigue_ranges);
    Zero(c->fatigue_shear_ranges);

    c->shear_switch = 0;
    Zero(c->shear_settings);
    Zero(c->shear_values);
    Zero(c->shear_flags);
    c->plate_factor = 0.0;
    Zero(c->shear_flange_ints);
    Zero(c->shear_flange_values);

    c->stress_switch = 0;
    Zero(c->stress_settings);
    c->stress_concrete_abs = c->stress_steel_abs = c->stress_flag = 0;
    Zero(c->stress_concrete_limit);
    Zero(c->stress_steel_limit);

    c->tightness_switch = c->tightness_mode = c->tightness_guideline = c->tightness_raise = 0;
    c->tightness_no_zone_ok = c->tightness_state1_ok = 0;
    c->tightness_depth_factor = c->tightness_min_depth = c->tightness_stress_factor = 0.0;

    Zero(c->resultant_strains);
    Zero(c->resultant_flags);

    // Four flags start at 1 instead of 0. This has to follow the Zero calls, as crack_settings[6]
    // would otherwise be wiped again.
    c->crack_settings[6] = 1;
    c->fatigue_pair_flag = 1;
    c->stress_flag = 1;
    c->tightness_raise = 1;
    c->fire_load_settings[4] = fire_load_5;
    c->fire_more_settings[0] = fire_more_1;
    c->fire_values[13] = fire_value_14;
    c->shear_values[5] = strut_angle;
    c->shear_flange_values[0] = flange_value_1;
    c->stress_concrete_abs = concrete_abs;
}

// Driver area from service_flag to fatigue_shear_range.
void Clear_Driver_Area(Calc15_Check_Part *c)
{
    c->service_flag = 0;
    Zero(c->crack_given);
    // Both limits are 0 until Calc15_Reinforcement_Limits sets them.
    c->min_ratio = c->max_ratio = 0.0;
    Zero(c->work_as);
    Zero(c->reinf_work);
    c->work_link = c->resultant_angle = 0.0;
    c->strain_min = c->strain_opposite = c->strain_top = 0.0;
    c->strain_layer_1 = c->strain_layer_2 = c->strain_bottom = 0.0;
    c->fatigue_range = c->fatigue_shear_range = 0.0;
}

// Called from Calc15_Init_Block alone, so Calc15_Clear_Block keeps the texts and entry tables.
void Clear_Work_Area(Calc15_Check_Part *c)
{
    Zero(c->entry_options);
    Zero(c->entry_pair_sums);
    for (auto &column : c->entry_pairs)
        for (auto &pair : column)
            Zero(pair);
    for (auto &group : c->entry_groups)
        for (auto &pair : group)
            Zero(pair);
    Zero(c->text_line_counts);
    for (auto &table : c->text_tables)
        for (auto &line : table)
            line[0] = '\0';
    c->remark_line_count = 0;
    for (auto &line : c->remark_lines)
        line[0] = '\0';
}

} // namespace

double Calc15_Bar_Area_Mm2(int bar_index)
{
    // An index outside the table gives area 0, which Given_Cm2 and the link input turn into no
    // reinforcement. A 20 mm bar gives 314 mm2.
    if (bar_index < 0 || bar_index >= FREE_BAR_DIAMETER_INDEX)
        return 0.0;
    return Compute_Circle_Area((double)Get_Bar_Diameter_Mm(bar_index, 0.0));
}

// For a block whose lists own nothing yet, since the headers are overwritten without freeing.
// Returns the block, or null for null.
Calc15_Block *Calc15_Init_Block(Calc15_Block *block)
{
    if (!block)
        return nullptr;
    Clear_List_Header(&block->crack_list);
    Clear_List_Header(&block->fatigue_list);
    Clear_List_Header(&block->stress_list);
    Clear_List_Header(&block->tightness_list);
    Clear_List_Header(&block->fire_list);
    Clear_Work_Area(block);
    return Calc15_Clear_Block(block);
}

// Leaves the five check lists and their rows alone, so it suits a block that is in use.
Calc15_Block *Calc15_Clear_Block(Calc15_Block *block)
{
    if (!block)
        return nullptr;
    Clear_Section_Part(block);
    Clear_Settings(block);
    Clear_Driver_Area(block);
    return block;
}

// Replaces the rows in *rows; the pointer has to be null or own an earlier array. After a failure
// it is null.
int Calc15_Alloc_Combinations(Calc15_Combination_Row **rows, int n)
{
    return Alloc_Zeroed(rows, n);
}

void Calc15_Free_Combinations(Calc15_Combination_Row **rows)
{
    Calc15_Free_Pointer(rows);
}

int Calc15_Alloc_Plate_Rows(Calc15_Plate_Row **rows, int n)
{
    return Alloc_Zeroed(rows, n);
}

void Calc15_Free_Plate_Rows(Calc15_Plate_Row **rows)
{
    Calc15_Free_Pointer(rows);
}

void Calc15_Reset_Result_Area(Calc15_Result_Area *area)
{
    if (!area)
        return;
    // These four arrays belong to the area. They must be freed before the assignment below
    // overwrites their pointers, so the area must have been initialised before its first reset.
    Calc15_Free_Pointer(&area->fire_cells);
    Calc15_Free_Pointer(&area->fire_bar_points);
    Calc15_Free_Pointer(&area->fire_isotherms[0]);
    Calc15_Free_Pointer(&area->fire_isotherms[1]);
    *area = Calc15_Result_Area{};
    for (int p = 0; p < 4; ++p)
        area->crack_comb[p] = area->stress_comb[p] = area->tightness_comb[p] = -1;
}

void Calc15_Init_Result_Row(Calc15_Result_Row *row)
{
    *row = Calc15_Result_Row();
    // -1 keeps a ratio that was never calculated apart from a calculated 0.
    for (double &r : row->shear.interaction_ratios)
        r = -1.0;
}

int Calc15_Alloc_Results(Calc15_Result_Row **results, int n)
{
    const size_t count = n > 1 ? (size_t)n : 1u;
    // The new rows are taken before the old ones are freed: on failure *results stays valid, which
    // Append_Robustness_Rows relies on to leave list and results consistent.
    auto *rows = Zeroed_Rows<Calc15_Result_Row>(count);
    if (!rows)
        return 1;
    // Zeroed memory alone is not enough, because the interaction ratios start at -1.
    for (size_t i = 0; i < count; ++i)
        Calc15_Init_Result_Row(&rows[i]);
    Mem_Free(CALC15_SOURCE, __LINE__, "null", *results);
    *results = rows;
    return -1;
}

void Calc15_Free_Results(Calc15_Result_Row **results)
{
    Calc15_Free_Pointer(results);
}

// Frees both row arrays and sets the counts to 0 together, so no count outlives its rows. The list
// can be filled again afterwards.
void Calc15_Free_List(Calc15_Check_List *list)
{
    if (!list)
        return;
    Calc15_Free_Plate_Rows(&list->plate_rows);
    Calc15_Free_Combinations(&list->rows);
    list->count = 0;
    list->plate_count = 0;
}
