// calc_21_fire_steps.cpp - the hot design of a general rectangle: the
// reinforcement of every fire combination on the section reduced by its
// damaged zones with the concrete and steel laws at temperature (EN
// 1992-1-2, 4.2 and Annex B), after the ultimate design.
#include <algorithm>
#include <cmath>

#include "didivaze/xziruri_current.h"
#include "didivaze/xziruri_group.h"
#include "didivaze/xziruri_result.h"
#include "didivaze/xziruri_section.h"
#include "material/reinforcing_steels.h"
#include "platform/layout/vev_layout.h"
#include "stbem/dru_brand_plots.h"
#include "stbnch/brand_points.h"
#include "stbnch/brand_steel.h"
#include "stbnch/calc_21_fire.h"
#include "stbnch/calc_21_plausibility.h"
#include "stbnch/calc_21_section_internal.h"
#include "stbnch/hot_concrete_law.h"
#include "stbnch/hot_design_area.h"
#include "stbnch/hot_design_failure.h"
#include "stbnch/msq_law_switch.h"
#include "stbnch/msq_laws.h"

Material_Set CALC21_FIRE_MATERIALS;

namespace {

// The fire switches that the zone variants change, the fire materials, the
// fire section and the calculation's section as current: put back on every
// way out of the fire steps.
struct Fire_State {
    Calc21_Block *b;
    Ziruri_Section *section;
    int no_thermal, laws;
    Ziruri_Section *fire = nullptr;
    Fire_State(Calc21_Block *block, Ziruri_Section *main)
        : b(block), section(main), no_thermal(block->fire_no_thermal_strain), laws(block->hot_material_laws)
    {
    }
    ~Fire_State()
    {
        b->fire_no_thermal_strain = no_thermal;
        b->hot_material_laws = laws;
        Release_Fire();
        Stbmat_Free(&CALC21_FIRE_MATERIALS);
    }
    void Release_Fire()
    {
        if (!fire)
            return;
        fire->section_flags &= ~ZIRURI_SF_KEEP;
        Ziruri_Free_Section(fire); // unregisters it when current
        fire = nullptr;
        if (section)
            Ziruri_Set_Current("ZIRURI-Test", " ", nullptr, section, b->design_list.moment_reference, 0);
    }
    Fire_State(const Fire_State &) = delete;
    Fire_State &operator=(const Fire_State &) = delete;
};

int Group_Count(const Calc21_Block *b)
{
    return std::clamp(b->group_count, 0, CALC21_MAX_GROUPS);
}

const Calc21_Combination_List &Fire_Rows(const Calc21_Block *b)
{
    return b->fire_on == 2 ? b->fire_list : b->design_list;
}

// Rows of the list that have a result.
int Row_Count(const Calc21_Block *b)
{
    const Calc21_Combination_List &list = Fire_Rows(b);
    return b->results && list.rows ? std::min(list.count, b->design_list.count) : 0;
}

// The hot design cannot run: every fire group area value, the first
// group's column 7 and the total mark the failure.
void Fail_Sections(Calc21_Block *b, double value)
{
    for (int i = 0; i < Row_Count(b); ++i)
        for (int k = 0; k < Group_Count(b); ++k)
            b->results[i].fire_group_area[k] = value;
    if (Group_Count(b) > 0)
        b->group_areas[0][7] = -1.0;
    b->total_reinforcement = -1.0;
}

// The fire copy of the material set (step 3): concrete and steels at
// temperature, no partial factors beyond gamma_M,fi (EN 1992-1-2, 2.3).
void Fire_Materials(const Calc21_Block *b)
{
    Material_Set *m = &CALC21_FIRE_MATERIALS;
    Stbmat_Copy(&b->materials, m);
    const double gamma_fi = b->materials.annex ? b->materials.annex->gamma_m_fi : 1.0;
    m->gamma_c = m->gamma_s = gamma_fi > 0.0 ? gamma_fi : 1.0;
    Concrete_Material &c = m->concrete[0];
    const double *v = b->fire_concrete_values;
    const int concrete_law = Hot_Section_Concrete_Law(b->hot_material_laws, b->hot_analysis_method);
    double fcd = v[0];
    if (concrete_law == HOT_LAW_STRESS_BLOCK) {
        // The stress block as the force-equal rectangle eta lambda f_c,theta
        // over the whole compressed depth (exponent 10000: the stress is
        // reached at once).
        double eta = 1.0, lambda = 0.8;
        Calc21_Fire_Stress_Block(c.fck, &eta, &lambda);
        fcd *= eta * lambda;
        c.n = 10000.0;
    }
    c.class_index = 30;
    c.fcd = fcd;
    c.ecm = v[1];
    // The simplified law (and the isotherm method's section left, at 20
    // deg C) keeps the concrete's own parabola-rectangle (n, eps_c2, eps_cu2
    // of EN 1992-1-1, Table 3.1) at f_c,theta (hot_concrete_law.h); the
    // others take the strains at temperature.
    if (concrete_law != HOT_LAW_SIMPLIFIED) {
        c.eps_c2 = -std::fabs(v[2]);
        c.eps_cu2 = -std::fabs(v[3]);
    }
    c.fctm = v[4];
    c.fctk = 0.0;
    c.imposed_strain = v[5];
    for (int k = 0; k < m->steel_count; ++k) {
        Reinforcing_Steel &s = m->steel[k];
        const bool ductile = Stbmat_Steel_Ductility_B(b->materials.steel[k].steel_index) != 0.0;
        if (b->bar_layout != 2 && k < CALC21_MAX_GROUPS) {
            const double *f = b->group_results[k].fire;
            s.fy = f[2];
            s.fyk = s.ftk = f[1];
            s.es = f[3];
            s.law_parameter = f[4];
            s.reserved_strain = b->hot_analysis_method == 2 ? Scale_To_Compression_Strain(s.es) : 0.0;
        }
        s.eps_uk = s.eps_lim = ductile ? 150.0 : 50.0; // eps_st,theta (EN 1992-1-2, Table 3.2a)
        s.fyd = s.fyk;
        s.ftd = s.ftk;
        s.steel_index = 13;
    }
}

// Step 8: the group temperatures from the points of the fire section. false
// with fewer points than groups.
bool Group_Temperatures(Calc21_Block *b, int n)
{
    const int g = Group_Count(b);
    if (n < g) {
        for (int k = 0; k < g; ++k) {
            double *f = b->group_results[k].fire;
            f[0] = -1.0;
            f[1] = f[2] = f[3] = f[4] = 0.0;
        }
        return false;
    }
    if (n == g)
        return true;
    int group_of[CALC21_FIRE_MAX_POINTS] = {};
    Calc21_Fire_Point_Groups(n, g, CALC21_FIRE_POINT_GROUPS, group_of);
    const int class_x = b->materials.annex && b->materials.annex->steel_class_fire == 1;
    for (int k = 0; k < g; ++k) {
        double sum = 0.0;
        int count = 0;
        for (int p = 0; p < n; ++p)
            if (group_of[p] == k) {
                sum += CALC21_FIRE_POINT_TEMPERATURES[p];
                ++count;
            }
        const double theta = count > 0 ? sum / count : 0.0;
        double k_s = 0.0, k_p = 0.0, k_E = 0.0, eps = 0.0;
        Brand_Steel_Reduction(theta, b->fire_steel_cold_worked, b->fire_table_set != 0, b->hot_material_laws == 1,
                              class_x, &k_s, &k_p, &k_E, &eps);
        const Reinforcing_Steel &st = b->materials.steel[std::min(k, b->materials.steel_count - 1)];
        double *f = b->group_results[k].fire;
        f[0] = theta;
        f[1] = st.fyk * k_s;
        f[2] = st.fyk * k_p;
        f[3] = st.es * k_E;
        f[4] = b->fire_no_thermal_strain ? 0.0 : -eps;
    }
    return true;
}

// Step 11: the laws of the concrete and of the hottest steel point into
// the stress-strain diagrams.
void Write_Diagrams(const Ziruri_Section *z, int n)
{
    FILE *list = CALC21_SED_FILE;
    if (!list)
        return;
    int hottest = -1;
    double theta = 0.0;
    for (int p = 0; p < n && p < CALC21_FIRE_MAX_POINTS; ++p)
        if (CALC21_FIRE_POINT_TEMPERATURES[p] > theta) {
            theta = CALC21_FIRE_POINT_TEMPERATURES[p];
            hottest = p;
        }
    const Ziruri_Group *concrete = Ziruri_Get_Group(z, 0);
    Dru_Brand_Write_Stress_Strain_Plot(list, 16.0, 3.0, 0.5, concrete ? concrete->group_law : nullptr, "Beton",
                                       -50.0, 50.0);
    if (hottest >= 0) {
        const Ziruri_Group *steel = Ziruri_Get_Group(z, hottest + 1);
        VEV_setYPositionCM(list, 1, -0.5);
        Dru_Brand_Write_Stress_Strain_Plot(list, 16.0, 3.0, 0.5, steel ? steel->group_law : nullptr, "Stahl",
                                           -50.0, 50.0);
    }
    std::fclose(list);
    CALC21_SED_FILE = nullptr;
}

// The outline strains of row 0 (CALC21_POINT_STRAINS, what the strain-state
// drawing reads) from the hot state of the fire section: the strains at
// the four corners of the reduced rectangle carried on along their plane to
// the corners of the whole rectangle, in the order of its outline ((+y, +z),
// (-y, +z), (-y, -z), (+y, -z)). Without this the drawing of the hot state
// would combine its printed strains with the corners of the cold design.
void Outline_Strains_Of_Hot_State(const Calc21_Block *b, const Ziruri_Section *z, const double *engine)
{
    const int offset = Calc21_Engine_Offset(z, Ziruri_Get_Group(z, 0));
    if (offset < 0 || offset + 4 > ZIRURI_RESULT_POINTS)
        return;
    const double *e = engine + ZIRURI_R_STRAINS + offset; // reduced corners [per mille]
    // Damaged depths [cm] at +y, -y, -z and +z (as handed to
    // the fire section).
    const double *a_z = b->fire_damaged_depth;
    const double r = a_z[2], l = a_z[3], bo = a_z[0], t = a_z[1];
    const double width = b->width - r - l, height = b->height - bo - t; // reduced [cm]
    // Gradients of the plane [per mille per cm] across y and up z.
    const double k_y = width > 0.0 ? (e[0] - e[1]) / width : 0.0;
    const double k_z = height > 0.0 ? (e[1] - e[2]) / height : 0.0;
    CALC21_POINT_STRAINS[0] = e[0] + k_y * r + k_z * t;
    CALC21_POINT_STRAINS[1] = e[1] - k_y * l + k_z * t;
    CALC21_POINT_STRAINS[2] = e[2] - k_y * l - k_z * bo;
    CALC21_POINT_STRAINS[3] = e[3] + k_y * r - k_z * bo;
}

// Step 10: every fire combination on the fire section, designed from the
// reinforcement of the cold design in the ranks of the ultimate design.
// true when all carried.
bool Design_Rows(Calc21_Block *b, Ziruri_Section *z, int n, bool points_ok, Ziruri_Group *handles[MSQ_HANDLE_COUNT])
{
    const int g = Group_Count(b);
    const Calc21_Combination_List &list = Fire_Rows(b);
    int group_of[CALC21_FIRE_MAX_POINTS] = {};
    if (points_ok)
        Calc21_Fire_Point_Groups(n, g, CALC21_FIRE_POINT_GROUPS, group_of);
    double as_max = 0.0;
    for (int k = 0; k < g; ++k)
        as_max += b->groups[k].max_area;
    const double a_c = b->concrete_area * 10000.0; // [cm2]
    const double ratio_max = a_c > 0.0 ? std::min(as_max, a_c) / a_c * 100.0 : 100.0;
    // The reinforcement found so far (the cold design with the start
    // areas), before the fire raises it.
    double existing[CALC21_MAX_GROUPS] = {};
    for (int k = 0; k < g; ++k)
        existing[k] = std::max(b->group_areas[k][7], 0.0);
    bool failed = false;
    for (int i = 0; i < Row_Count(b); ++i) {
        const Calc21_Combination_Row &row = list.rows[i];
        // gamma 1.0: the rows hold the design forces of the fire situation
        // (EN 1992-1-2, 2.4.2) once their factor is applied.
        const double input[6] = {row.factor * row.n, row.factor * row.m_y, row.factor * row.m_z, 1.0, 0.0,
                                 ratio_max};
        if (Calc21_All_Below(input, 0.001))
            continue;
        Calc21_Result &r = b->results[i];
        double area[CALC21_MAX_GROUPS] = {};
        double engine[ZIRURI_RESULT_SIZE] = {};
        r.fire_failure = HOT_DESIGN_CARRIED;
        int why = HOT_DESIGN_NO_SOLUTION; // fewer steel points than groups: no section to design
        const int code = points_ok ? Calc21_Fire_Design_Row(b, z, n, group_of, existing, input, r.flags, handles,
                                                             area, engine, &why)
                                   : MSQ_AREAS_FAILED;
        const int f = code == MSQ_AREAS_TOO_SMALL ? 4 : code != MSQ_AREAS_CARRY ? 1 : 0;
        if (f != 0) {
            r.fire_failure = why;
            failed = true;
            for (int k = 0; k < g; ++k)
                r.fire_group_area[k] = -f;
            r.flags |= CALC21_FLAG_NO_SOLUTION;
            b->group_areas[0][6] = -f;
            b->group_areas[0][7] = -1.0;
            continue;
        }
        // A group the fire raised takes its area as printed, never below
        // what the design needs (nor beyond the group's largest area, a
        // given value the design may stop at); one the fire left keeps the
        // cold design's.
        for (int k = 0; k < g; ++k)
            if (area[k] > existing[k])
                area[k] = std::min(Hot_Design_Printed_Area(area[k]), std::max(b->groups[k].max_area, area[k]));
        // The hot design is bound by the largest ratio the user set, as the
        // cold design is (ratio_max above is only what the groups can
        // hold): a row beyond it fails with its ratio, kept apart from the
        // cold design's ratio and mark.
        double sum = 0.0; // cm2
        for (int k = 0; k < g; ++k)
            sum += std::max(area[k], 0.0);
        r.fire_ratio = a_c > 0.0 ? 100.0 * sum / a_c : 0.0;
        if (Calc21_Hot_Beyond_Max_Ratio(b, r)) {
            failed = true;
            for (int k = 0; k < g; ++k)
                r.fire_group_area[k] = -1.0;
            r.flags |= CALC21_FLAG_NO_SOLUTION;
            b->group_areas[0][6] = -1.0;
            b->group_areas[0][7] = -1.0;
            continue;
        }
        for (int k = 0; k < g; ++k) {
            r.fire_group_area[k] = area[k];
            if (!failed) {
                b->group_areas[k][6] = std::max(b->group_areas[k][6], r.fire_group_area[k]);
                b->group_areas[k][7] = std::max(b->group_areas[k][7], b->group_areas[k][6]);
            }
        }
        Calc21_Result state{};
        Calc21_Strain_State_Into_Result(&state, z, engine);
        r.fire_strains[0] = state.strain_c1;
        r.fire_strains[1] = state.strain_s_min;
        r.fire_strains[2] = state.strain_s_max;
        r.fire_strains[3] = state.strain_c2;
        r.fire_strains[4] = state.zero_line_angle;
        if (i == 0)
            Outline_Strains_Of_Hot_State(b, z, engine);
    }
    return !failed;
}

void Hot_Design(Calc21_Block *b, Fire_State *state, Ziruri_Group *handles[MSQ_HANDLE_COUNT])
{
    const int g = Group_Count(b);
    int n = 0;
    const int found = Calc21_Fire_Check(b, &n);
    if (found > 0) {
        for (int k = 0; k < g; ++k) {
            b->group_areas[k][6] = -found;
            b->group_areas[k][7] = -1.0;
        }
        b->total_reinforcement = -1.0;
        for (int i = 0; i < Row_Count(b); ++i)
            std::fill_n(b->results[i].fire_group_area, CALC21_MAX_GROUPS, 0.0);
        return;
    }
    if (b->profile_requested && b->profile_only)
        return;
    const double *a_z = b->fire_damaged_depth; // heat frame top, bottom, left, right
    b->fire_hot_width = b->width - a_z[2] - a_z[3];
    b->fire_hot_height = b->height - a_z[0] - a_z[1];
    if (!b->fire_az_given)
        return; // the hot design is switched off: the temperatures only
    // A width or height that the damaged depths take to 0 or below leaves
    // no section to design.
    if (!(b->fire_hot_width > 0.0001))
        b->fire_lost = Hot_Section_Lost{HOT_LOST_WIDTH, -1, b->width, a_z[2] + a_z[3]};
    else if (!(b->fire_hot_height > 0.0001))
        b->fire_lost = Hot_Section_Lost{HOT_LOST_HEIGHT, -1, b->height, a_z[0] + a_z[1]};
    if (b->fire_lost.dimension != HOT_LOST_NONE) {
        Fail_Sections(b, -1.0);
        return;
    }
    Fire_Materials(b);
    const int laws = b->hot_material_laws;
    const int concrete_curve = Hot_Concrete_Curve(Hot_Section_Concrete_Law(laws, b->hot_analysis_method));
    const int steel_curve = laws == 2 || laws == 1 ? 0 : 5;
    // The heat frame's left, right, top and bottom face are the section's
    // faces at +y, at -y, its bottom and its top.
    state->fire = Calc21_Build_Fire_Ziruri(b, &CALC21_FIRE_MATERIALS, a_z[2], a_z[3], a_z[0], a_z[1],
                                           concrete_curve, steel_curve, b->fire_cell_count, b->fire_cells,
                                           b->fire_grid_rotation, b->bar_layout == 2 ? 1 : 0, &n,
                                           CALC21_FIRE_PICTURE);
    Ziruri_Section *z = state->fire;
    if (!z || !Calc21_Fire_Bar_Points(b, z) || !Ziruri_Set_Current(" ", " ", nullptr, z, 3, 1)) {
        Fail_Sections(b, -1.0);
        return;
    }
    Msq_Set_Region_Laws(&CALC21_FIRE_MATERIALS, z, concrete_curve, steel_curve);
    Msq_Limits_Without_Prestrain(z);
    const bool points_ok = Group_Temperatures(b, n);
    const bool carried = Design_Rows(b, z, n, points_ok, handles);
    Write_Diagrams(z, n);
    state->Release_Fire();
    if (!carried) {
        b->total_reinforcement = -1.0;
        return;
    }
    double total = 0.0;
    for (int k = 0; k < g; ++k)
        total += b->group_areas[k][7];
    b->total_reinforcement = total;
}

} // namespace

void Calc21_Fire_Stress_Block(double fck, double *eta, double *lambda)
{
    *eta = fck > 50.1 ? 1.0 + (50.0 - fck) * 0.005 : 1.0;
    *lambda = fck > 50.1 ? 0.8 + (50.0 - fck) * 0.0025 : 0.8;
}

int Calc21_Fire_Steps(Calc21_Block *b, Ziruri_Section *section, Ziruri_Group *handles[MSQ_HANDLE_COUNT])
{
    if (!b)
        return 1;
    Fire_State state(b, section);
    if (b->fire_on && b->section_kind == 0 && b->materials.new_codes)
        Hot_Design(b, &state, handles);
    state.Release_Fire();
    if (b->fire_table_on && b->fire_table_member != 2)
        Calc21_Fire_Level_Design(b, section, handles);
    return 0;
}
