// calc_125_biaxial_fire_transfer.cpp - the result of the fire design of a
// general section (hot design or tabulated data) into the model's result
// store and the output list: the fire areas of the groups, the materials
// at temperature and the temperature profile for the report, the
// fire-resistance section and the hot strains.
#include <algorithm>
#include <cmath>

#include "beton_ec2/querschnitt/calc_125_biaxial_internal.h"
#include "beton_ec2/querschnitt/calc_125_design.h"
#include "beton_ec2/querschnitt/calc_125_envelope.h"
#include "beton_ec2/querschnitt/calc_125_run_state.h"
#include "beton_ec2/querschnitt/calc_125_uniaxial.h"
#include "beton_ec2/querschnitt/design_fire_class.h"
#include "beton_ec2/querschnitt/fire_result.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "report/vev_hot_section_lost.h"
#include "report/vev_no_temperature_field.h"
#include "frame/mem_alloc.h"
#include "material/reinforcing_steels.h"
#include "report/vev_markup.h"
#include "stbem/dru_brand_fire_point.h"
#include "stbnch/brand_points.h"
#include "stbnch/calc_21_records.h"
#include "stbnch/heat_grid.h"

namespace {

constexpr int Q_GROUP = RESULT_AMOUNTS_FIRST + AMOUNT_GROUP_FIRST;
constexpr double STRAIN_THRESHOLD = 1.1920928955078125e-07; // 2^-23
constexpr int ENGINE_GENERAL = 2;                           // the block is a Calc21_Block
constexpr int SIDE_POINTS = 10;                             // bar points per side line

double &Q(Combination_Result &r, int entry)
{
    return *Result_Entry(&r, entry);
}

int Groups(const Calc21_Block *b)
{
    return std::clamp(b->group_count, 0, std::min(CALC21_MAX_GROUPS, RESULT_GROUP_COUNT));
}

// n records into the model's owned array `slot`; the program ends when
// memory runs out.
template <typename T> void Copy_Array(Section_Model *m, int slot, const T *source, int n)
{
    void *&target = m->run_block.arrays[slot];
    void *grown = MEM_REALLOC(target, static_cast<size_t>(n) * sizeof(T));
    if (!grown)
        Stop_Out_Of_Memory();
    target = grown;
    std::copy_n(source, n, static_cast<T *>(target));
}

// The materials at temperature (concrete and every group), the bar
// temperatures of side lines, the profile and its values into the model.
void Copy_Hot_Design(Section_Model *m, const Calc21_Block *b)
{
    const double *v = b->fire_concrete_values; // f_c, E_c, eps_c1, eps_cu, f_ct, eps_th, two curvatures
    Hot_Concrete_Values c{};
    c.theta = b->fire_concrete_temperature_used;
    c.e_c = v[1];
    c.f_c = -std::fabs(v[0]); // the record keeps the strength of concrete negative
    c.f_ct = v[4];
    c.eps_cv = 0.001 * v[5];
    c.curvature = std::hypot(v[6], v[7]);
    c.direction = c.curvature > 0.0 ? std::atan2(v[7], v[6]) : 0.0;
    c.eps_c1 = 0.001 * v[2];
    c.eps_cu1 = 0.001 * v[3];
    const int groups = std::min(Groups(b), RESULT_GROUP_COUNT - 1);
    Hot_Steel_Values steel[RESULT_GROUP_COUNT]{};
    for (int k = 0; k < groups; ++k) {
        const double *f = b->group_results[k].fire; // theta, f_y, f_p, E_s, eps_th
        Hot_Steel_Values &s = steel[k];
        s.theta = f[0];
        s.e_s = f[3];
        s.f_sp = f[2];
        s.f_sy = f[1];
        s.compression = b->hot_analysis_method == 2 ? Scale_To_Compression_Strain(s.e_s, 0.0) : 0.0;
        s.eps_sv = 0.001 * f[4];
        s.eps_sp = s.e_s > 0.0 ? s.f_sp / s.e_s : 0.0;
        s.eps_sy = b->hot_material_laws == 0 ? 0.02 : s.eps_sp;
        const int entry = std::min(k, b->materials.steel_count - 1);
        const bool ductile =
            entry >= 0 && Stbmat_Steel_Ductility_B(b->materials.steel[entry].steel_index) != 0.0;
        s.eps_st = ductile ? 0.15 : 0.05;
        s.eps_su = ductile ? 0.2 : 0.1;
    }
    Set_Model_Hot_Material(m, &c, steel, groups);
    Run_Block &run = m->run_block;
    if (b->bar_layout == 2 && b->fire_points)
        for (int j = 0; j < groups && j < 4; ++j)
            for (int i = 0; i < SIDE_POINTS && SIDE_POINTS * j + i < b->fire_point_count; ++i)
                run.groups[1 + j][RUN_GROUP_BAR_FIRST + i] = b->fire_points[SIDE_POINTS * j + i].temperature;
    if (b->fire_cell_count > 0 && b->fire_cells) {
        Copy_Array(m, RUN_ARRAY_CELLS, b->fire_cells, b->fire_cell_count);
        run.counts[RUN_COUNT_CELLS] = b->fire_cell_count;
    }
    if (b->fire_zone_value_count > 0 && b->fire_zone_temperatures && b->fire_zone_factors) {
        Copy_Array(m, RUN_ARRAY_ZONE_TEMPERATURES, b->fire_zone_temperatures, b->fire_zone_value_count);
        Copy_Array(m, RUN_ARRAY_ZONE_FACTORS, b->fire_zone_factors, b->fire_zone_value_count);
        run.counts[RUN_COUNT_ZONES] = b->fire_zone_value_count;
    }
    if (b->fire_point_count > 0 && b->fire_points) {
        Copy_Array(m, RUN_ARRAY_BARS, b->fire_points, b->fire_point_count);
        run.counts[RUN_COUNT_BARS] = b->fire_point_count;
    }
    double *value = run.values;
    value[RUN_FIRE_ROTATION] = b->fire_grid_rotation;
    value[RUN_FIRE_CELL_DX] = b->fire_grid_spacing_y;
    value[RUN_FIRE_CELL_DY] = b->fire_grid_spacing_z;
    value[RUN_FIRE_TIME_STEP] = b->fire_time_step;
    value[RUN_FIRE_ZONE_TOP] = b->fire_damaged_depth[0];
    value[RUN_FIRE_ZONE_BOTTOM] = b->fire_damaged_depth[1];
    value[RUN_FIRE_ZONE_SIDE] = std::max(b->fire_damaged_depth[2], b->fire_damaged_depth[3]);
    value[RUN_FIRE_ZONE_REDUCTION] = b->fire_k_cm;
    value[RUN_FIRE_ZONE_REDUCTION_TEMP] = b->fire_theta_m;
    value[RUN_FIRE_CENTRE_Y] = b->fire_point_m[0];
    value[RUN_FIRE_CENTRE_Z] = b->fire_point_m[1];
    value[RUN_FIRE_CENTRE_TEMP] = b->fire_theta_M;
    value[RUN_FIRE_CENTRE_FACTOR] = b->fire_k_theta_M;
    value[RUN_FIRE_CONCRETE_TEMP] = b->fire_concrete_temperature_used;
    // The concrete at that temperature in the order of the standard
    // section's values: k_c (from E_c,theta = k_c^2 E_cm, as the fire check
    // forms it), f_c,theta, E_c,theta, eps_c1,theta, eps_cu1,theta, f_ct,theta.
    const double E_cm = b->materials.concrete ? b->materials.concrete[0].ecm : 0.0;
    const double *hot = b->fire_concrete_values;
    value[RUN_FIRE_CONCRETE_VALUES] = E_cm > 0.0 && hot[1] > 0.0 ? std::sqrt(hot[1] / E_cm) : 0.0;
    for (int i = 0; i < 5; ++i)
        value[RUN_FIRE_CONCRETE_VALUES + 1 + i] = hot[i];
    value[RUN_FIRE_REDUCED_WIDTH] = b->fire_hot_width;
    value[RUN_FIRE_REDUCED_DEPTH] = b->fire_hot_height;
    value[RUN_FIRE_LOST] = b->fire_lost.dimension;
    value[RUN_FIRE_LOST + 1] = b->fire_lost.part;
    value[RUN_FIRE_LOST + 2] = b->fire_lost.size;
    value[RUN_FIRE_LOST + 3] = b->fire_lost.taken;
    // The section the hot design took (the fire check's faces top, bottom,
    // left, right), for the hot safety check and strain state.
    for (int i = 0; i < 4; ++i)
        value[RUN_FIRE_INSETS + i] = b->fire_damaged_depth[i]; // RUN_INSET_TOP .. RUN_INSET_RIGHT
}

// The failure of a hot design that is the combination's own: the hot
// design marks a failed combination's fire group areas; a failure of the
// design at normal temperature (or a minimum that could not be placed)
// comes before it.
int Row_Failure(const Calc21_Block *b)
{
    const Calc21_Result *rows = b->results;
    const bool groups = Groups(b) > 0;
    return Fire_Row_Failure(
        rows ? b->design_list.count : 0, [&](int i) { return groups && rows[i].fire_group_area[0] <= -0.1; },
        [&](int i) {
            return (static_cast<uint32_t>(rows[i].flags) & CALC21_FAILURE_MASK) || Calc21_Minimum_Unplaced(rows[i]);
        });
}

// Tabulated data: the groups' totals, the level against the permitted one.
// The base reinforcement is what the group rows handed the calculation
// (the plausibility step's start areas hold only the groups fixed at their
// largest area).
int Transfer_Table(Section_Model *m, const Calc21_Block *b, Combination_Result &q, FILE *s)
{
    double *base = m->base_amounts.value;
    for (int k = 0; k < Groups(b); ++k) {
        base[AMOUNT_GROUP_FIRST + k] = b->groups[k].base_area;
        Q(q, Q_GROUP + k) = b->group_areas[k][7];
    }
    Sum_Result_Reinforcement(m, &q.amounts);
    const double mu = b->fire_level_max, mu_max = b->fire_level_permitted;
    Q(q, RESULT_FIRE_UTILISATION) = Fire_Table_Load_Level(mu); // the list's mu_fi
    Q(q, RESULT_FIRE_UTILISATION_MAX) = Fire_Table_Load_Level(mu_max);
    const bool failed = mu < -0.1 || mu_max < -0.1 || mu > mu_max;
    if (failed)
        Mark_Check_Type_Failed(m, CHECK_FIRE);
    if (s && m->output_control.detail_level > 0)
        Design_Fire_Resistance_Class(b, s, m->output_control.detail_level, ENGINE_GENERAL);
    return failed ? 1 : 0;
}

} // namespace

int Transfer_Biaxial_Fire(Section_Model *m, Calc21_Block *b, int index, FILE *s)
{
    if (!m || !b || !b->design_list.rows || b->design_list.count < 1 || !b->results)
        return 1;
    const int c = index >= 0 ? index : 0;
    if (c >= m->load_count[CHECK_FIRE] || !m->results[CHECK_FIRE])
        return 1;
    Combination_Result &q = m->results[CHECK_FIRE][c];
    const Calc21_Combination_Row &row = b->design_list.rows[0];
    q.forces[FORCE_N] = row.n * 1000.0;
    q.forces[FORCE_M_Y] = row.m_y * 1000000.0;
    q.forces[FORCE_M_Z] = row.m_z * 1000000.0;
    if (m->fire_method != 0)
        return Transfer_Table(m, b, q, s);

    // Hot design with a temperature profile.
    double *base = m->base_amounts.value;
    const int groups = Groups(b);
    for (int k = 0; k < groups; ++k) {
        base[AMOUNT_GROUP_FIRST + k] = b->groups[k].base_area;
        Q(q, Q_GROUP + k) = b->group_areas[k][6];
    }
    Copy_Hot_Design(m, b);
    int code = 0;
    for (int k = 0; k < groups; ++k)
        if (Q(q, Q_GROUP + k) < 0.0) {
            code = static_cast<int>(std::min(-Q(q, Q_GROUP + k), 1.0e9));
            Q(q, Q_GROUP + k) = -1.0;
            break;
        }
    const int row_failure = code != 0 && code != 10 ? Row_Failure(b) : 0;
    if (b->fire_lost.dimension != HOT_LOST_NONE) // no section at temperature: no row's own failure
        code = DESIGN_FIRE_NO_HOT_SECTION;
    else if (row_failure != 0)
        code = row_failure;
    else if (code != 10 && ((b->hot_analysis_method >= 0 && b->fire_cell_count <= 0) || code == 6))
        code = 6;
    Sum_Result_Reinforcement(m, &q.amounts);
    if (!s)
        return code;
    if (code == 10)
        Vev_Error_Line(s, "Programmabbruch durch den Anwender");
    else if (code == 6)
        Vev_No_Temperature_Field(s);
    else if (code == DESIGN_FIRE_NO_HOT_SECTION)
        Vev_No_Hot_Section(s, *m);
    if (m->output_control.detail_level > 0) {
        Design_Fire_Resistance_Class(b, s, m->output_control.detail_level, ENGINE_GENERAL);
        const double *e = b->results[0].fire_strains; // eps_c1, eps_s_min, eps_s_max, eps_c2, angle
        Q(q, RESULT_EPS_C1) = e[0];
        Q(q, RESULT_EPS_S1) = e[1];
        Q(q, RESULT_EPS_S2) = e[2];
        Q(q, RESULT_EPS_C2) = e[3];
        Q(q, RESULT_STRAIN_ANGLE) = e[4];
        Uniaxial_Limit_Strain_Lines(m, q, CHECK_FIRE, STRAIN_THRESHOLD, s);
    }
    return code;
}
