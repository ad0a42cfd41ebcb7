// family_import_21.cpp - conversion of a member-21 record (the older
// general-section program) into the section model: settings, standard
// sections and the polygon from the record's general-section object,
// reinforcement groups, check switches, options and load tables.
//
// The record's side names follow its calculation frame (z = 0 at the drawn
// top, +y drawn to the left): its "bottom" cover is the model's top face,
// its "right" cover the model's left side. Polygon coordinates are in m
// (x 100 to cm), the areas of area-reinforcement points in m2 (x -10000 to
// cm2: the sign marks a point opening of the model).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

#include "beton/bemessung/family_import_internal.h"
#include "beton/bemessung/family_import_link_steel.h"
#include "beton/bemessung/family_import_rows.h"
#include "beton/bemessung/model_21_polygon_internal.h"
#include "beton_ec2/querschnitt/family_settings.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "beton_ec2/querschnitt/section_values.h"
#include "didivaze/xziruri_group.h"
#include "didivaze/xziruri_section.h"
#include "itools/bar_diameter.h"

namespace {

const double TOL = 0.001;
const double M_TO_CM = 100.0;
const double M2_TO_OPENING_CM2 = -10000.0;

void Convert_Standard_Section(const Model21_Section &r, Section_Model &m)
{
    m.h = r.height;
    m.d_top = r.bottom_cover;
    m.d_bottom = r.top_cover;
    m.d_left = r.right_cover;
    m.d_right = r.left_cover;
    m.group_count = r.free_bar_count;
    if (r.section_kind == 0) {
        m.section_type = SECTION_RECTANGLE;
        m.b = r.width;
        // Section mode 2 lines along the sides, 3 free bars, else corner bars.
        m.reinforcement_variant = r.bar_layout == 2 ? 0 : r.bar_layout == 3 ? 2 : 1;
        return;
    }
    m.reinforcement_variant = 1;
    m.h_top = r.step_height;
    m.b = r.width;
    m.b_top = r.lower_width;
    if (r.section_kind == 1) {
        m.section_type = SECTION_T_BEAM;
    } else {
        m.section_type = SECTION_I;
        m.h_bottom = r.top_flange_thickness;
        m.b_bottom = r.top_flange_width;
    }
}

// The equivalent hollow section of the polygon's shear design.
void Convert_Equivalent_Section(const Model21_Section &r, Section_Model &m)
{
    m.section_type = SECTION_POLYGON;
    m.b = r.equivalent_width;
    m.h = r.equivalent_height;
    m.d_top = r.equivalent_bottom_cover;
    m.d_bottom = r.equivalent_top_cover;
    m.d_left = r.equivalent_right_cover;
    m.d_right = r.equivalent_left_cover;
    m.t_top = r.slab_thickness_1;
    m.t_bottom = r.slab_thickness_2;
    m.t_left = r.web_thickness_1;
    m.t_right = r.web_thickness_2;
    m.hollow = m.t_top > 0.01 && m.t_bottom > 0.01 && m.t_left > 0.01 && m.t_right > 0.01;
    m.group_count = 0;
}

// Appends a point (m) to a list; false when the list is full.
bool Append(Point_List &list, const Ziruri_Node *node, double value = 0.0)
{
    if (!node || list.count >= POINT_LIST_CAPACITY)
        return false;
    Point_Entry &e = list.entries[list.count];
    e.number = list.count + 1;
    e.y = node->y * M_TO_CM;
    e.z = node->z * M_TO_CM;
    e.value = value;
    ++list.count;
    return true;
}

// The first node of every boundary edge of an area group.
bool Take_Edges(const Ziruri_Group *group, Point_List &list)
{
    list.count = 0;
    for (int i = 0, n = Ziruri_Count_Boundary_Edges(group); i < n; ++i)
        if (!Append(list, Model21_Edge_Start(group, i)))
            return false;
    return true;
}

// Points 1 .. n-1 in reverse order (point i swaps with n - i for i = 1 ..
// (n + 1) / 2 - 1); point 0 and the numbering stay.
void Reverse_Points(Point_List &list)
{
    const int n = list.count;
    for (int i = 1; i <= (n + 1) / 2 - 1; ++i) {
        Point_Entry &a = list.entries[i], &b = list.entries[n - i];
        std::swap(a.y, b.y);
        std::swap(a.z, b.z);
        std::swap(a.value, b.value);
    }
}

void Set_Trailer(Point_List &list, int group_number, const Calc21_Group_Row *row)
{
    list.group_number = group_number;
    list.rank = row ? row->active : 0;
    list.as0 = row ? row->base_area : 0.0;
    list.as1 = row ? row->max_area : 0.0;
}

// The member's group row of a polygon group (0-based), null beyond its table.
const Calc21_Group_Row *Group_Row(const Model21_Section &r, int index)
{
    return index >= 0 && index < std::min(r.group_count, CALC21_MAX_GROUPS) ? &r.groups[index] : nullptr;
}

// Origin shift: the outline's lowest point (the last of the lowest, least y
// among them) becomes (0, 0); every list of the polygon moves with it.
void Shift_Origin(Section_Model &m)
{
    if (m.outline.count < 1)
        return;
    double y_r = m.outline.entries[0].y, z_r = m.outline.entries[0].z;
    for (int i = 1; i < m.outline.count; ++i) {
        const Point_Entry &p = m.outline.entries[i];
        if (p.z < z_r + TOL) {
            z_r = p.z;
            if (p.y < y_r + TOL)
                y_r = p.y;
        }
    }
    if (std::fabs(y_r) <= TOL && std::fabs(z_r) <= TOL)
        return;
    auto shift = [&](Point_List &list) {
        for (int i = 0; i < list.count; ++i) {
            list.entries[i].y -= y_r;
            list.entries[i].z -= z_r;
        }
    };
    shift(m.outline);
    for (int k = 0; k < m.opening_count; ++k)
        shift(m.openings[k]);
    for (int g = 0; g < m.bar_group_count; ++g)
        shift(m.bar_groups[g]);
    for (int g = 0; g < m.line_group_count; ++g)
        shift(m.line_groups[g]);
    shift(m.point_openings);
}

const char *const TOO_MANY_POINTS = "Fehler: Polygon mit mehr als %d Punkten";

int Convert_Polygon(const Model21_Section &r, Section_Model &m)
{
    const Ziruri_Section *s = r.ziruri;
    if (!s)
        return 0; // no general-section object: the lists stay
    const int openings = Family_Import_Count(r.height);
    const int bars = Family_Import_Count(r.step_height);
    const int runs = Family_Import_Count(r.top_flange_thickness);
    const int area = Family_Import_Count(r.width) > 0 ? 1 : 0;
    if (openings < 0 || openings > OPENING_CAPACITY)
        return Family_Import_Refuse("Fehler: Anzahl Aussparungen %d, höchstens %d", openings, OPENING_CAPACITY);
    if (bars < 0 || bars > POLY_GROUP_CAPACITY || runs < 0 || runs > POLY_GROUP_CAPACITY)
        return Family_Import_Refuse("Fehler: Anzahl Bewehrungsgruppen %d/%d, höchstens %d", bars, runs,
                                    POLY_GROUP_CAPACITY);
    // The counts name the groups of the object in order: a damaged file
    // whose counts promise more groups than its polygon part holds is
    // refused, not read from missing groups.
    const int needed = 1 + openings + bars + runs + area;
    if (needed > Ziruri_Count_Groups(s))
        return Family_Import_Refuse("Fehler: Gruppe %d fehlt im Polygonquerschnitt (%d Gruppen)", needed - 1,
                                    Ziruri_Count_Groups(s));
    int group = 0;
    const int flag_0 = r.polygon_flags[0];
    if (!Take_Edges(Ziruri_Get_Group(s, group++), m.outline))
        return Family_Import_Refuse(TOO_MANY_POINTS, POINT_LIST_CAPACITY);
    if (flag_0 == 1)
        Reverse_Points(m.outline);
    m.reversed[0] = flag_0;

    m.opening_count = openings;
    for (int k = 0; k < openings; ++k) {
        Point_List &list = m.openings[k];
        if (!Take_Edges(Ziruri_Get_Group(s, group++), list))
            return Family_Import_Refuse(TOO_MANY_POINTS, POINT_LIST_CAPACITY);
        const int flag = r.polygon_flags[k + 1];
        if (flag == 1 && list.count > 2)
            Reverse_Points(list);
        m.reversed[k + 1] = flag;
        list.group_number = k;
    }

    m.bar_group_count = bars;
    for (int g = 0; g < bars; ++g) {
        const Ziruri_Group *source = Ziruri_Get_Group(s, group++);
        Point_List &list = m.bar_groups[g];
        list.count = 0;
        for (int i = 0, n = Ziruri_Count_Points(source); i < n; ++i)
            if (const Ziruri_Point *p = Ziruri_Get_Point(source, i); p && !Append(list, p->node))
                return Family_Import_Refuse(TOO_MANY_POINTS, POINT_LIST_CAPACITY);
        Set_Trailer(list, g + 1, Group_Row(r, g));
    }

    m.line_group_count = runs;
    for (int l = 0; l < runs; ++l) {
        const Ziruri_Group *source = Ziruri_Get_Group(s, group++);
        Point_List &list = m.line_groups[l];
        list.count = 0;
        const int n = Ziruri_Count_Lines(source);
        for (int i = 0; i < n; ++i) {
            const Ziruri_Line *line = Ziruri_Get_Line(source, i);
            if (!line || !line->edge)
                continue;
            if (!Append(list, line->edge->anf) || (i == n - 1 && !Append(list, line->edge->end)))
                return Family_Import_Refuse(TOO_MANY_POINTS, POINT_LIST_CAPACITY);
        }
        Set_Trailer(list, l + bars + 1, Group_Row(r, bars + l));
    }

    Point_List &holes = m.point_openings;
    holes.count = 0;
    const Ziruri_Group *source = Ziruri_Get_Group(s, group);
    for (int i = 0, n = Ziruri_Count_Points(source); i < n; ++i)
        if (const Ziruri_Point *p = Ziruri_Get_Point(source, i);
            p && !Append(holes, p->node, p->area * M2_TO_OPENING_CM2))
            return Family_Import_Refuse(TOO_MANY_POINTS, POINT_LIST_CAPACITY);
    Shift_Origin(m);
    return 0;
}

// Rank, bar diameter, As0, As1 and fire temperature of a model group from
// the member's group row. The crack bar diameter [mm] becomes the first
// table diameter that reaches it.
void Take_Group_Row(Reinforcement_Group &g, const Calc21_Group_Row &row)
{
    g.rank = row.active;
    if (int i = Family_Import_Diameter_Index(row.bar_diameter); i >= 0 && i < FREE_BAR_DIAMETER_INDEX)
        g.diameter = i;
    g.as_min = row.base_area;
    g.as_max = row.max_area;
    g.fire_temperature = row.given_temperature;
}

void Convert_Groups(const Model21_Section &r, Section_Model &m)
{
    const int table = std::clamp(r.group_count, 0, CALC21_MAX_GROUPS);
    if (m.section_type != SECTION_POLYGON && m.group_count > 0) {
        m.group_count = std::min(m.group_count, std::min(GROUP_CAPACITY, CALC21_MAX_FREE_BARS));
        for (int k = 0; k < m.group_count; ++k) {
            const Calc21_Free_Bar &bar = r.free_bars[k];
            Reinforcement_Group &g = m.groups[k];
            g.number = k + 1;
            g.y = bar.y;
            g.z = bar.z + m.z_centroid; // from the centroid to the top edge
            if (bar.group >= 1 && bar.group <= table)
                Take_Group_Row(g, r.groups[bar.group - 1]);
        }
    } else if (m.group_count == 0 && m.section_type != SECTION_POLYGON &&
               !(m.section_type == SECTION_RECTANGLE && m.reinforcement_variant == 2)) {
        m.group_count = std::min(table, GROUP_CAPACITY);
        for (int k = 0; k < m.group_count; ++k)
            Take_Group_Row(m.groups[k], r.groups[k]);
    }
}

void Convert_Options(const Model21_Section &r, Section_Model &m)
{
    m.min_reinforcement = r.min_reinforcement_option < 0.1 ? 0 : r.min_reinforcement_rule + 1;
    m.min_eccentricity = r.use_min_eccentricity;

    m.shear_on = r.shear_on;
    const int option_4 = r.shear_cover_mode;
    m.z_check = option_4 == 2 ? 1 : option_4;
    m.lever_arm_mode = option_4 == 2 ? 0 : 1; // 0 "z aus Biegebemessung", 1 "z = 0.9 d"
    m.limit_vrdc = r.v_min_on;
    m.avoid_links = r.shear_lever_mode;
    m.min_shear_mode = r.min_links_on == 0 ? 1 : 0;
    if (r.simple_strut_angle != 0) {
        m.strut_mode = 1;
    } else if (r.strut_angle > 0.1) { // the link value: a given strut angle
        m.strut_mode = 2;
        m.strut_angle = r.strut_angle;
    } else {
        m.strut_mode = 0;
    }
    m.link_angle = 90.0; // the older program has vertical links only
    m.c_vd = r.shear_long_cover;
    m.joint_on = r.joint_on;
    m.t_eff = r.torsion_wall_thickness;
    bool torsion = m.t_eff > 0.1;
    const Calc21_Combination_List &design = r.design_list;
    for (int i = 0; design.rows && i < design.count && !torsion; ++i)
        torsion = std::fabs(design.rows[i].t) > TOL;
    m.torsion_on = torsion;

    m.crack_method = r.crack_method == 4 ? 1 : 0; // 4 calculated width (7.3.4), else 7.3.3
    m.crack_check_only = 0;
    m.crack_min_restraint = r.kc_choice <= 1;
    m.crack_width_limit = r.crack_width_on;
    m.kc_mode = r.kc_choice == 3 ? 2 : r.kc_choice;
    m.k_mode = r.k_choice;
    m.kt_mode = r.kt_choice;
    m.keep_min_tensile = r.keep_min_fct;
    m.slow_hardening = 0;
    m.fct_eff_factor = r.fct_ratio_first_crack;
    m.fct_final_factor = r.fct_ratio_final_crack;
    m.wk = m.wk_top = m.wk_bottom = r.wk;
    if (r.kc_choice == 0 && std::fabs(r.restraint_force) > 0.1) { // a given restraint force
        m.restraint_mode = 1;
        m.restraint_force = r.restraint_force;
    }

    m.fatigue_t0 = r.fatigue_start_age;
    m.fatigue_method = r.fatigue_simplified;
    m.fatigue_steel = r.fatigue_steel_on;
    m.fatigue_concrete = r.fatigue_concrete_on;
    m.fatigue_shear = r.fatigue_shear;
    m.fatigue_check_only = r.fatigue_raise_on == 0;
    m.delta_sigma_rsk[0] = r.fatigue_steel_range;
    m.delta_sigma_rsk[1] = r.fatigue_steel_range_simplified;
    m.delta_sigma_rsk_v[0] = r.fatigue_link_range;
    m.delta_sigma_rsk_v[1] = r.fatigue_link_range_simplified;
    m.phi_fat = 1.0;
    m.fatigue_take_shear = 1;

    m.stress_steel = r.steel_limit_on;
    m.stress_concrete = r.concrete_limit_on;
    m.state_one = r.linear_concrete;
    m.stress_concrete_mode = r.concrete_limit_as_stress;
    m.stress_steel_mode = r.steel_limit_as_stress;
    m.stress_check_only = r.stress_raise_mode != 1;
    m.sigma_c_factor = r.concrete_limit_ratio;
    m.sigma_c = r.concrete_limit;
    m.sigma_s_factor[0] = m.sigma_s_factor[1] = r.steel_limit_ratio;
    m.sigma_s[0] = m.sigma_s[1] = r.steel_limit;

    Family_Import_Fire_Method(&m, r.fire_table_on, r.fire_table_member);
    m.fire_profile_method = r.hot_analysis_method;
    m.fire_sides = r.fire_sides;
    m.fire_duration = r.fire_duration;
    m.fire_zones = r.fire_zone_count;
    m.fire_behaviour = r.fire_member_kind;
    m.fire_aggregate = r.fire_aggregate;
    m.fire_steel_kind = r.fire_steel_cold_worked;
    m.fire_log_profile = r.profile_requested;
    m.fire_profile_only = r.profile_only;
    m.fire_conductivity = r.fire_upper_conductivity;
    m.fire_law_form = r.hot_material_laws;
    m.fire_accuracy = r.fire_accuracy;
    m.fire_curve = r.fire_curve;
    m.fire_density = r.fire_density;
    m.fire_convection = r.fire_convection;
    m.fire_emissivity = r.fire_emissivity;
    m.fire_moisture = r.fire_moisture;
    m.fire_t_concrete = r.fire_concrete_temperature;
    m.fire_a_left = r.fire_az_left;
    m.fire_a_right = r.fire_az_right;
    m.fire_a_top = r.fire_az_top;
    m.fire_a_bottom = r.fire_az_bottom;
    m.fire_t_critical = r.fire_critical_temperature;
    m.fire_l0 = r.fire_effective_length;
}

// What a model table takes of a member row.
enum Row_Part { FORCES_3 = 0, FORCES_5 = 1, FORCES_6 = 2 };

// `design`: the rows of the bending list, each made the design rows of its
// readings when they hold working loads (family_import_rows.h); the third
// set (V_y, V_z, T) is the shear set. `count` (may be null) receives what
// the readings came to.
int Copy_List(Family_Import_Copy *copy, int type, const Calc21_Combination_List &list, Row_Part part,
              const Family_Row_Factors &design, Family_Reading_Count *count = nullptr)
{
    const int rows = list.rows ? std::max(list.count, 0) : 0;
    std::vector<std::vector<Family_Reading>> readings(rows);
    int design_rows = 0;
    for (int i = 0; i < rows; ++i) {
        const Calc21_Combination_Row &row = list.rows[i];
        readings[i] = Family_Row_Readings(design, {row.n, row.m_y, row.m_z}, {row.n_2, row.m_y_2, row.m_z_2},
                                          row.factor_2);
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
        const Calc21_Combination_Row &row = list.rows[i];
        for (const Family_Reading &r : readings[i]) {
            Load_Combination &c = table[k++];
            std::snprintf(c.name, sizeof c.name, "%s", Family_Row_Name(design, r).c_str());
            c.n = r.forces.n * 1000.0;     // kN -> N
            c.m_y = r.forces.m_y * 1.0e6; // kNm -> N*mm
            c.m_z = r.forces.m_z * 1.0e6;
            if (part != FORCES_3) {
                c.v_y = f_shear * row.v_y * 1000.0;
                c.v_z = f_shear * row.v_z * 1000.0;
            }
            if (part == FORCES_6)
                c.t = f_shear * row.t * 1.0e6;
        }
    }
    return 0;
}

// The tables of check types 0 to 7; the water-tightness table (4) is never
// touched, nor type 8.
int Convert_Loads(const Model21_Section &r, Family_Import_Copy *copy)
{
    const Family_Row_Factors design{r.materials.new_codes == 0, "Satz"}, as_they_are{false, ""};
    const bool fire_from_bending = copy->model->fire_method != 0;
    const Calc21_Combination_List &fire = fire_from_bending ? r.design_list : r.fire_list;
    Family_Reading_Count count;
    if (Copy_List(copy, CHECK_BENDING, r.design_list, FORCES_6, design, &count) ||
        Copy_List(copy, CHECK_FIRE, fire, FORCES_3, fire_from_bending ? design : as_they_are) ||
        Copy_List(copy, CHECK_STRESS, r.stress_list, FORCES_3, as_they_are) ||
        Copy_List(copy, CHECK_CRACK, r.crack_list, FORCES_3, as_they_are) ||
        Copy_List(copy, CHECK_FATIGUE, r.fatigue_list, FORCES_5, as_they_are) ||
        Copy_List(copy, CHECK_SAFETY, r.design_list, FORCES_6, design) ||
        Copy_List(copy, CHECK_STRAIN, r.design_list, FORCES_6, design))
        return 1;
    Family_Import_Note_Factors(copy, design, "N, M_y, M_z", "V_y, V_z, T", count);
    return 0;
}

} // namespace

int Family_Import_Member21(const Model21_Section &r, Family_Import_Copy *copy)
{
    Section_Model &m = *copy->model;
    Convert_Family_Settings(&r.materials, &m, &copy->notes);
    m.uniaxial = 0;
    if (r.section_kind == 0 || r.section_kind == 1 || r.section_kind == 2) {
        Convert_Standard_Section(r, m);
    } else if (r.section_kind == 4) {
        Convert_Equivalent_Section(r, m);
        if (Convert_Polygon(r, m) != 0)
            return 1;
    }
    Compute_Section_Values(&m);
    Convert_Groups(r, m);
    Family_Import_Check_Switches(&m, r.calc_kind, r.fire_on, r.fire_table_on, r.fire_table_member, r.fatigue_on,
                                 r.crack_on, r.stress_switch, -1);
    Convert_Options(r, m);
    m.shear_steel = Family_Import_Link_Steel(r.materials, r.link_steel, copy);
    if (m.shear_steel < 0)
        return 1;
    if (Family_Import_Max_Ratio(&m, r.max_reinforcement, r.max_value_is_ratio, r.concrete_area) != 0)
        return 1;
    return Convert_Loads(r, copy);
}

void Family_Convert_Section21(const Model21_Section &r, Section_Model *m)
{
    Convert_Standard_Section(r, *m);
}
