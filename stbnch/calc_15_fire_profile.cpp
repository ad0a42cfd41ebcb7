// calc_15_fire_profile.cpp - fire design of a standard section by its
// temperature profile (EN 1992-1-2, 4.2 and Annex B): the temperature field,
// the concrete and steel values at temperature, the section reduced by the
// damaged zones as a general section with the hot laws, and the design of
// every fire combination on it with the reinforcement found so far.
#include <algorithm>
#include <cmath>

#include "didivaze/xziruri_current.h"
#include "didivaze/xziruri_group.h"
#include "didivaze/xziruri_law.h"
#include "didivaze/xziruri_point_values.h"
#include "didivaze/xziruri_result.h"
#include "didivaze/xziruri_section.h"
#include "frame/mem_alloc.h"
#include "platform/layout/vev_layout.h"
#include "stbem/dru_brand_fire_point.h"
#include "stbem/dru_brand_plots.h"
#include "stbem/dru_brand_temperature_picture.h"
#include "material/reinforcing_steels.h"
#include "stbnch/brand_concrete.h"
#include "stbnch/brand_fire_check.h"
#include "stbnch/brand_points.h"
#include "stbnch/brand_steel.h"
#include "stbnch/calc_15_fire.h"
#include "stbnch/calc_15_flags.h"
#include "stbnch/calc_15_hot_section.h"
#include "stbnch/calc_15_section.h"
#include "stbnch/calc_15_slots.h"
#include "stbnch/calc_15_ziruri.h"
#include "stbnch/hot_concrete_law.h"
#include "stbnch/hot_design_area.h"
#include "stbnch/hot_design_failure.h"
#include "stbnch/msq_law_switch.h"

Fire_Record CALC15_FIRE_RECORD;
Material_Set CALC15_FIRE_MATERIALS;
double CALC15_BAR_TEMPERATURES[CALC15_BAR_COUNT];

namespace {

constexpr int RESULT_SIZE = 535; // values of one analysis of the general section

// The material flags of the reductions.
struct Fire_Flags {
    int aggregate;   // 0 siliceous, 1 calcareous, 2 lightweight
    int hsc_class;   // high-strength class of EN 1992-1-2, Table 6.1N, 0 normal concrete
    int cold_worked; // the block's steel setting
    int simplified;  // strength reduction of EN 1992-1-2, 4.2.4
    int class_x;     // steel class X of the annex (Table 3.2b), else class N
};

Fire_Flags Flags_Of(const Calc15_Block *b)
{
    const Material_Set &m = b->materials;
    const int *more = b->fire_more_settings;
    Fire_Flags f{};
    f.aggregate = m.concrete[0].lightweight ? 2 : more[FIRE_MORE_AGGREGATE];
    f.hsc_class = m.concrete[0].fck > 54.9 && m.annex ? m.annex->hsc_class_fire : 0;
    f.cold_worked = more[FIRE_MORE_STEEL_KIND] != 0;
    f.simplified = more[FIRE_MORE_LAW_FORM] == 1;
    f.class_x = m.annex && m.annex->steel_class_fire == 1;
    return f;
}

// The settings that the stage changes for its own use, put back on every
// way out, with the cell filter and the hot materials.
struct Stage_State {
    Calc15_Block *b;
    int no_thermal, law_form;
    Brand_Cell_Filter_Scope filter;
    Ziruri_Section *section = nullptr;
    explicit Stage_State(Calc15_Block *block)
        : b(block), no_thermal(block->fire_more_settings[FIRE_MORE_NO_INTERNAL_STRESS]),
          law_form(block->fire_more_settings[FIRE_MORE_LAW_FORM]), filter(1)
    {
    }
    ~Stage_State()
    {
        b->fire_more_settings[FIRE_MORE_NO_INTERNAL_STRESS] = no_thermal;
        b->fire_more_settings[FIRE_MORE_LAW_FORM] = law_form;
        if (section) {
            Ziruri_Clear_Current();
            section->section_flags &= ~ZIRURI_SF_KEEP;
            Ziruri_Free_Section(section);
        }
        Stbmat_Free(&CALC15_FIRE_MATERIALS);
    }
    Stage_State(const Stage_State &) = delete;
    Stage_State &operator=(const Stage_State &) = delete;
};

// No temperature field: every row and the totals carry the error value.
void Fail_Temperatures(Calc15_Run *run, double value)
{
    Calc15_Block *b = run->block;
    for (int i = 0; b->results && i < b->bending_list.count; ++i)
        b->results[i].fire_as_bottom = b->results[i].fire_as_top = value;
    b->result.fire_add_as[0] = b->result.fire_add_as[1] = value;
    b->result.total_as[0] = b->result.total_as[1] = -1.0;
    b->result.total_as_sum = -1.0;
}

// The fire record of the section (the block's fire settings).
void Fill_Record(const Calc15_Block *b, const Fire_Flags &f, Fire_Record *r)
{
    const int *more = b->fire_more_settings;
    const double *v = b->fire_values;
    Brand_Init_Fire_Record(r);
    switch (b->section_kind) {
    case 1:
        r->kind = FIRE_T_SECTION;
        r->dim[0] = b->dim_b;
        r->dim[1] = b->dim_h;
        r->dim[2] = b->dim_bf;
        r->dim[3] = b->dim_hf;
        break;
    case 2:
        if (b->dim_bf < b->dim_b && b->dim_bf2 < b->dim_b) { // flanges narrower than the web
            r->kind = FIRE_RECTANGLE;
            r->dim[0] = b->dim_b;
            r->dim[1] = b->dim_h;
            break;
        }
        r->kind = FIRE_I_SECTION;
        r->dim[0] = b->dim_b;
        r->dim[1] = b->dim_h;
        r->dim[2] = b->dim_bf;
        r->dim[3] = b->dim_hf;
        r->dim[4] = b->dim_bf2;
        r->dim[5] = b->dim_hf2;
        break;
    case 3:
        r->kind = FIRE_CIRCLE;
        r->dim[0] = b->dim_hf;
        r->dim[1] = b->dim_h;
        break;
    default:
        r->kind = FIRE_RECTANGLE;
        r->dim[0] = b->dim_b;
        r->dim[1] = b->dim_h;
    }
    r->exposed_faces = b->fire_sides;
    r->member_kind = b->fire_zone_marker != 0 ? 1 : 0; // ineffective zone a_z, EN 1992-1-2, B.2 (5)
    r->duration = more[FIRE_MORE_DURATION];
    r->zone_count = b->fire_settings[FIRE_SET_ZONES];
    r->aggregate = f.aggregate;
    r->steel_cold_worked = f.cold_worked;
    r->upper_conductivity = more[FIRE_MORE_CONDUCTIVITY];
    r->accuracy = more[FIRE_MORE_ACCURACY];
    r->method = std::clamp(b->fire_method, 0, 3);
    r->reference_choice = more[FIRE_MORE_COLDEST_POINT];
    r->fire_curve = more[FIRE_MORE_CURVE];
    r->density = v[FIRE_VAL_DENSITY];
    r->convection = v[FIRE_VAL_CONVECTION];
    r->emissivity = v[FIRE_VAL_EMISSIVITY];
    r->moisture = v[FIRE_VAL_MOISTURE];
    r->critical_temperature = v[FIRE_VAL_T_CRITICAL] > 0.001 ? v[FIRE_VAL_T_CRITICAL] : 500.0;
    r->steel_class = f.class_x;
    r->conductivity_mode = 1;
    r->hsc_class = f.hsc_class;
    r->hsc_section_factor = b->materials.annex ? b->materials.annex->k_hsc_section : 1.0;
    r->grid.state = -1; // any stored profile of the same input serves
}

// Width and depth of the section in the frame of the temperature lookup and
// the frame mode: kinds 0 and 3 have their origin at the centre (mode 1),
// T and I sections z from the top face (mode 0).
void Lookup_Frame(const Calc15_Block *b, double *W, double *D, int *mode)
{
    if (b->section_kind == 3) {
        *W = *D = 2.0 * b->dim_h;
        *mode = 1;
        return;
    }
    *W = b->section_kind == 0 ? b->dim_b : std::max({b->dim_b, b->dim_bf, b->section_kind == 2 ? b->dim_bf2 : 0.0});
    *D = b->dim_h;
    *mode = b->section_kind == 0 ? 1 : 0;
}

// Bar points of the section and their temperatures (the block's point
// records); the two layer temperatures into fire_bar_temps.
void Bar_Temperatures(Calc15_Block *b, const Fire_Record *r)
{
    Calc15_Result_Area *res = &b->result;
    const int n_bottom = std::max(b->fire_more_settings[FIRE_MORE_AVERAGE_1], 0);
    const int n_top = std::max(b->fire_more_settings[FIRE_MORE_AVERAGE_2], 0);
    const bool counts = b->section_kind != 3 && (n_bottom > 0 || n_top > 0);
    const int size = n_bottom + n_top > 0 ? n_bottom + n_top : 20;
    void *grown = MEM_REALLOC(res->fire_bar_points, static_cast<size_t>(size) * sizeof(Fire_Point));
    res->fire_bar_point_count = 0;
    if (!grown) {
        MEM_FREE(res->fire_bar_points);
        res->fire_bar_points = nullptr;
        return;
    }
    res->fire_bar_points = static_cast<Fire_Point *>(grown);
    Fire_Point *pts = res->fire_bar_points;
    Dru_Brand_Clear_Point_Records(size, pts);
    double W = 0.0, D = 0.0;
    int mode = 0;
    Lookup_Frame(b, &W, &D, &mode);
    const int rotation = r->grid.rotation, cell_count = r->grid.count;
    const Temperature_Cell *cells = r->grid.cells;
    int n = 0;
    auto add = [&](double y, double z) {
        if (n >= size)
            return;
        Fire_Point &p = pts[n];
        p.number = 101 + n;
        p.temperature = Brand_Section_Point_Temperature(y, z, W, D, rotation, mode, cell_count, cells, &p.y, &p.z);
        ++n;
    };
    double *t = CALC15_BAR_TEMPERATURES;
    // The layers of kinds 0 to 2: width, depth of the bottom and the top
    // layer in the lookup frame.
    const double w = b->section_kind == 1 ? std::fmin(b->dim_b, b->dim_bf) : b->dim_b;
    const double h = b->dim_h;
    const double z_bottom = b->section_kind == 0 ? h / 2 - b->axis_dist_2 : h - b->axis_dist_2;
    const double z_top = b->section_kind == 0 ? b->axis_dist_1 - h / 2 : b->axis_dist_1;
    const double layer_z[2] = {z_bottom, z_top};
    // A face without a count of bars takes the hotter of its two corner
    // bars (on the safe side, and alike for mirrored exposures).
    auto hotter_corner = [&](int l) {
        const double y = w / 2 - b->axis_dist_extra;
        return std::max(Brand_Section_Point_Temperature(y, layer_z[l], W, D, rotation, mode, cell_count, cells),
                        Brand_Section_Point_Temperature(-y, layer_z[l], W, D, rotation, mode, cell_count, cells));
    };
    if (counts) {
        // Bars spread over the width of each layer (EN 1992-1-2, 4.2.2 (5):
        // the temperature of a layer is the mean of its bars).
        const double a = b->axis_dist_3 > 0.001 ? b->axis_dist_3 : b->axis_dist_extra;
        const int layer_n[2] = {n_bottom, n_top};
        for (int l = 0; l < 2; ++l) {
            if (layer_n[l] == 0) {
                res->fire_bar_temps[l] = hotter_corner(l);
                continue;
            }
            const int first = n;
            for (int k = 0; k < layer_n[l]; ++k)
                add(layer_n[l] == 1 ? 0.0 : w / 2 - a - k * (w - 2 * a) / (layer_n[l] - 1), layer_z[l]);
            double sum = 0.0;
            for (int k = first; k < n; ++k)
                sum += pts[k].temperature;
            res->fire_bar_temps[l] = n > first ? sum / (n - first) : 0.0;
        }
    } else {
        // The bars of the section without zones (one bar a group), in group
        // order; the first of them also as point records.
        int groups = 0;
        for (double &s : CALC15_BAR_SHARES)
            s = 0.0;
        Ziruri_Section *z = Calc15_Build_Ziruri(b, &b->materials, 0, 0.0, 0.0, 0.0, 0, &groups, 0);
        if (z) {
            Brand_Ziruri_Point_Temperatures(W, D, z, cell_count, cells, rotation, mode, CALC15_BAR_COUNT, t);
            for (int g = 0; g < Ziruri_Count_Groups(z); ++g) {
                const Ziruri_Group *group = Ziruri_Get_Group(z, g);
                for (int k = 0; group && group->group_kind == ZIRURI_POINT_GROUP && k < Ziruri_Count_Points(group);
                     ++k)
                    if (const Ziruri_Point *p = Ziruri_Get_Point(group, k); p && p->node)
                        add(100.0 * p->node->y, 100.0 * p->node->z);
            }
            z->section_flags &= ~ZIRURI_SF_KEEP;
            Ziruri_Free_Section(z);
        }
        if (b->section_kind == 3) {
            // The hottest bar of each ring (on the safe side).
            double outer = 0.0, inner = 0.0;
            for (int k = 0; k < std::min(groups, CALC15_BAR_COUNT); ++k)
                (k < CALC15_CIRCLE_BARS ? outer : inner) = std::max(k < CALC15_CIRCLE_BARS ? outer : inner, t[k]);
            res->fire_bar_temps[0] = outer;
            res->fire_bar_temps[1] = inner;
        } else {
            res->fire_bar_temps[0] = groups > 0 ? hotter_corner(0) : 0.0;
            res->fire_bar_temps[1] = groups > 1 ? hotter_corner(1) : 0.0;
        }
    }
    res->fire_bar_point_count = n;
}

// A T- or I-section reduced part by part (EN 1992-1-2, B.2): each heated
// face of a part loses that part's edge zone.
void Part_Zones(Calc15_Block *b, const Fire_Record *r)
{
    Calc15_Result_Area *res = &b->result;
    const Fire_Part_Result &web = r->parts[FIRE_PART_WEB];
    const Fire_Part_Result &top = r->parts[FIRE_PART_TOP_FLANGE];
    const Fire_Part_Result &bottom = r->parts[FIRE_PART_BOTTOM_FLANGE];
    auto on = [](const Fire_Part_Result &p, int faces) { return p.present && (p.faces & faces) ? p.edge_zone : 0.0; };
    std::copy_n(r->parts, FIRE_PART_COUNT, res->fire_parts);
    res->fire_zone_widths[0] = on(top, FIRE_FACE_TOP);
    res->fire_zone_widths[1] = bottom.present ? on(bottom, FIRE_FACE_BOTTOM) : on(web, FIRE_FACE_BOTTOM);
    res->fire_zone_widths[2] = on(web, FIRE_FACE_LEFT | FIRE_FACE_RIGHT);
    // The junction face of the top flange: its underside where it is wider
    // than the web, the web's top beside a narrower flange.
    res->fire_flange_zones[0] = std::max(on(top, FIRE_FACE_BOTTOM), on(web, FIRE_FACE_TOP));
    res->fire_flange_zones[1] = on(top, FIRE_FACE_LEFT | FIRE_FACE_RIGHT);
    res->fire_flange_zones[2] = on(bottom, FIRE_FACE_TOP);
    res->fire_flange_zones[3] = on(bottom, FIRE_FACE_LEFT | FIRE_FACE_RIGHT);
}

// Copies of the temperature cells and the zone arrays for the report.
void Copy_Profile(Calc15_Block *b, const Fire_Record *r)
{
    Calc15_Result_Area *res = &b->result;
    const int cells = r->grid.count;
    res->fire_cell_count = 0;
    if (cells > 0 && r->grid.cells) {
        void *grown = MEM_REALLOC(res->fire_cells, static_cast<size_t>(cells) * sizeof(Temperature_Cell));
        if (grown) {
            res->fire_cells = static_cast<Temperature_Cell *>(grown);
            std::copy_n(r->grid.cells, cells, res->fire_cells);
            res->fire_cell_count = cells;
        }
    }
    res->fire_rotation = r->grid.rotation;
    res->fire_cell_size[0] = r->grid.spacing_y;
    res->fire_cell_size[1] = r->grid.spacing_z;
    res->fire_cell_size[2] = r->grid.time_step;
    const int zones = r->zone_temperatures && r->zone_factors ? r->zone_count : 0;
    res->fire_isotherm_count = 0;
    for (int k = 0; k < 2 && zones > 0; ++k) {
        void *grown = MEM_REALLOC(res->fire_isotherms[k], static_cast<size_t>(zones) * sizeof(double));
        if (!grown)
            return;
        res->fire_isotherms[k] = static_cast<double *>(grown);
        std::copy_n(k == 0 ? r->zone_temperatures : r->zone_factors, zones, res->fire_isotherms[k]);
    }
    res->fire_isotherm_count = zones;
}

// The temperature profile into the temperature-profile list.
void Write_Profile_List(const Calc15_Block *b, const Fire_Record *r)
{
    FILE *list = CALC15_TPR_FILE;
    const Calc15_Result_Area &res = b->result;
    if (!list || res.fire_cell_count <= 0 || !b->fire_load_settings[FIRE_LOAD_PROFILE])
        return;
    VEV_reserveSpaceCM(list, 22.0);
    VEV_storeYPosition(list, 6);
    std::fprintf(list, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
    std::fprintf(list, "  Temperaturprofil (%d min, um %d° gedreht):\n", r->duration, res.fire_rotation);
    std::fprintf(list, "  ╬Sdx = %.2lf cm  dy = %.2lf cm  (%d Zellknoten),  min dt = %.3lf min\n",
                 res.fire_cell_size[0], res.fire_cell_size[1], res.fire_cell_count, res.fire_cell_size[2]);
    std::fprintf(list, "  ╬SVersion %d\n", r->grid.state);
    std::fprintf(list, "#END_OF_TEXT\n");
    VEV_setYPositionCM(list, 1, -0.8);
    const double web = b->section_kind == 1 ? std::fmin(b->dim_b, b->dim_bf) : 0.0;
    Dru_Brand_Draw_Temperature_Picture_Vev(list, 16.0, 22.0, 0.5, res.fire_cell_count, res.fire_cells,
                                           res.fire_centre_point[0], res.fire_centre_point[1],
                                           res.fire_isotherm_count, b->fire_method, web);
    VEV_reserveSpaceCM(list, 4.0);
    std::fprintf(list, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
    std::fprintf(list, "   Horizontalschnitt durch das Temperaturprofil:\n\n\n");
    std::fprintf(list, "#END_OF_TEXT\n");
    VEV_setYPositionCM(list, 1, -0.8);
    Dru_Brand_Write_Temperature_Plot(list, 16.0, 22.0, 0.5, res.fire_cell_count, res.fire_cells,
                                     res.fire_centre_point[1]);
    VEV_setYPositionCM(list, 4, 0);
    std::fclose(list);
    CALC15_TPR_FILE = nullptr;
}

// The concrete of each part of a T- or I-section reduced part by part at
// its own temperature (EN 1992-1-2, B.2: the reduced section of a part
// takes f_c(theta_M) of that part's point M): a heated flange in
// compression is weaker than the web's point M says. The rule of the
// section's reference temperature applied to the part's own point M and
// zones; a temperature given for the section, or one of all cells
// (reference choice 0), serves every part alike. Zone methods only.
void Part_Concrete(Calc15_Block *b, const Fire_Flags &f, const Fire_Record *r, bool have_profile)
{
    Calc15_Result_Area *res = &b->result;
    for (auto &values : res->fire_part_concrete)
        std::fill_n(values, 5, 0.0);
    const bool given = b->fire_values[FIRE_VAL_T_PROFILE] > 0.001;
    const bool zones = b->fire_method != 1; // the isotherm method (B.1) keeps its own concrete
    if (!have_profile || given || !zones || r->reference_choice == 0 || !res->fire_parts[FIRE_PART_WEB].present)
        return;
    const double fck = b->materials.concrete[0].fck;
    for (int k = 0; k < FIRE_PART_COUNT; ++k) {
        const Fire_Part_Result &p = res->fire_parts[k];
        if (!p.present)
            continue;
        double k_r = 0.0;
        const double theta = Brand_Reference_Temperature(r, p.theta_M, p.k_M, p.theta_mean, p.k_mean, &k_r);
        double k_c = 0.0, k_ct = 0.0, eps_c1 = 0.0, eps_cu1 = 0.0, eps_th = 0.0;
        Brand_Concrete_Reduction(theta, f.aggregate, f.hsc_class, 0, &k_c, &k_ct, &eps_c1, &eps_cu1, &eps_th);
        double *v = res->fire_part_concrete[k];
        v[0] = theta;
        v[1] = k_c;
        v[2] = fck * k_c; // gamma_M,fi = 1.0 (EN 1992-1-2, 2.3 (2))
        v[3] = eps_c1;
        v[4] = eps_cu1;
    }
}

// The isotherm method (EN 1992-1-2, B.1.1 (3)): the section left inside the
// 500 degrees C isotherm keeps the concrete's strength and modulus at normal
// temperature [deg C]; only the bars are reduced by their own temperature.
// Its concrete at the temperature of point M (say 181 deg C in a ring 40/20
// at R 90: eps_c1,theta 5.2, eps_cu1,theta 24.5 per mille) is the softer and
// longer law and asks less steel than the law at 20 deg C.
constexpr double ISOTHERM_CONCRETE_TEMP = 20.0;

// Concrete and steel values at temperature (step 3 and 8 of the stage).
void Reduced_Values(Calc15_Block *b, const Fire_Flags &f, const Fire_Record *r, bool have_profile)
{
    Calc15_Result_Area *res = &b->result;
    const Concrete_Material &c = b->materials.concrete[0];
    const bool no_thermal = b->fire_more_settings[FIRE_MORE_NO_INTERNAL_STRESS] != 0;
    double theta = res->fire_concrete_temp;
    if (b->fire_method >= 0)
        theta = b->fire_values[FIRE_VAL_T_PROFILE] > 0.001 ? b->fire_values[FIRE_VAL_T_PROFILE]
              : b->fire_method == 1                        ? ISOTHERM_CONCRETE_TEMP
                                                           : r->reference_temperature;
    res->fire_concrete_temp = theta;
    double k_c = 0.0, k_ct = 0.0, eps_c1 = 0.0, eps_cu1 = 0.0, eps_th = 0.0;
    Brand_Concrete_Reduction(theta, f.aggregate, f.hsc_class, 0, &k_c, &k_ct, &eps_c1, &eps_cu1, &eps_th);
    res->fire_concrete_values[0] = k_c;
    res->fire_concrete_values[1] = c.fck * k_c; // gamma_M,fi = 1.0 (EN 1992-1-2, 2.3 (2))
    res->fire_concrete_values[2] = c.ecm * k_c * k_c;
    res->fire_concrete_values[3] = eps_c1;
    res->fire_concrete_values[4] = eps_cu1;
    res->fire_concrete_values[5] = c.fctm * k_ct;
    Part_Concrete(b, f, r, have_profile);
    double mean = 0.0, curvature = 0.0, angle = 0.0;
    if (have_profile) {
        Brand_Thermal_Strain_Resultants(r->grid.count, r->grid.cells, r->grid.rotation, f.aggregate, &mean,
                                        &curvature, &angle);
        if (b->fire_method == 3)
            mean = Brand_Window_Thermal_Strain(r->grid.count, r->grid.cells, r->grid.rotation, f.aggregate, 0);
    } else {
        mean = eps_th;
    }
    res->fire_thermal[0] = no_thermal ? 0.0 : -mean;
    res->fire_thermal[1] = no_thermal ? 0.0 : curvature;
    res->fire_thermal[2] = no_thermal ? 0.0 : angle;

    const double t = res->fire_zone_widths[0], u = res->fire_zone_widths[1], s = res->fire_zone_widths[2];
    if (b->section_kind == 3) {
        res->fire_reduced_width = res->fire_reduced_depth = b->dim_h - u;
    } else {
        const double b_min = b->section_kind == 1 ? std::fmin(b->dim_b, b->dim_bf) : b->dim_b;
        // An I-section's web on its foot: the depth on the web's line.
        const Fire_Part_Result &foot = res->fire_parts[FIRE_PART_BOTTOM_FLANGE];
        res->fire_reduced_width = b_min - 2.0 * s;
        res->fire_reduced_depth = b->dim_h - (t + (foot.present && foot.under_web ? foot.under_web_zone : u));
    }
    for (int k = 0; k < std::min(b->materials.steel_count, 4); ++k) {
        const Reinforcing_Steel &st = b->materials.steel[k];
        double k_s = 0.0, k_p = 0.0, k_E = 0.0, eps_s = 0.0;
        Brand_Steel_Reduction(res->fire_bar_temps[std::min(k, 1)], f.cold_worked, 0, f.simplified, f.class_x,
                              &k_s, &k_p, &k_E, &eps_s);
        res->fire_steel_values[0][k] = k_s * st.fyk;
        res->fire_steel_values[1][k] = k_p * st.fyk;
        res->fire_steel_values[2][k] = k_E * st.es;
        res->fire_steel_values[3][k] = no_thermal ? 0.0 : -eps_s;
    }
}

// Required areas of one combination; the code of the design.
int Design(double *areas, Ziruri_Section *z, const double *input, double *result)
{
    return Msq_Check_With_Areas(areas, z, input, result);
}

double Failure_Value(int code)
{
    return code == MSQ_AREAS_TOO_SMALL ? -4.0 : -1.0;
}

// Layer trials T (top alone), U (bottom alone), W (both): the chosen areas
// into best; 0 or the failure value, and into *code the code of the trial
// with both layers (that of a trial with one layer where only that one
// found a state below the forces).
double Layer_Design(Ziruri_Section *z, const double *input, double *result, bool after_failure, double best[2],
                    int *code)
{
    double T[2] = {0.0, CALC15_BAR_SHARES[1]};
    double U[2] = {CALC15_BAR_SHARES[0], 0.0};
    double W[2] = {CALC15_BAR_SHARES[0], CALC15_BAR_SHARES[1]};
    double rt[RESULT_SIZE], ru[RESULT_SIZE], rw[RESULT_SIZE];
    const int ct = Design(T, z, input, rt);
    const int cu = Design(U, z, input, ru);
    const int cw = Design(W, z, input, rw);
    // A trial whose analysis found a state below the forces tells more
    // than one that found none.
    *code = cw;
    for (const int c : {cu, ct})
        if (Hot_Design_Failure_Of(*code) == HOT_DESIGN_NO_SOLUTION && Hot_Design_Failure_Of(c) == HOT_DESIGN_CAPACITY)
            *code = c;
    const bool t_ok = ct == MSQ_AREAS_CARRY, u_ok = cu == MSQ_AREAS_CARRY, w_ok = cw == MSQ_AREAS_CARRY;
    const double *pick = nullptr, *res = nullptr;
    if (u_ok) {
        if (!t_ok || after_failure || !w_ok) {
            pick = U;
            res = ru;
        } else {
            const double sw = W[0] + W[1];
            if (U[0] < T[1] && U[0] < sw) {
                pick = U;
                res = ru;
            } else if (T[1] < U[0] && T[1] < sw) {
                pick = T;
                res = rt;
            } else {
                pick = W;
                res = rw;
            }
        }
    } else if (t_ok) {
        pick = T;
        res = rt;
    } else if (w_ok) {
        pick = W;
        res = rw;
    } else {
        return Failure_Value(cw);
    }
    best[0] = pick[0];
    best[1] = pick[1];
    std::copy_n(res, RESULT_SIZE, result);
    return 0.0;
}

// A section whose damaged zones take a dimension to 0 or below does not
// exist: no combination is designed, every one fails (its areas and the
// totals carry the error value) and the result area names the dimension.
// true when the section is lost.
bool Section_Lost(Calc15_Run *run)
{
    Calc15_Block *b = run->block;
    Calc15_Result_Area *res = &b->result;
    const Calc15_Insets insets = Calc15_Reduced_Insets(b);
    if (!Calc15_Lost_Dimension(b, &insets, &res->fire_lost))
        return false;
    for (int i = 0; b->results && i < b->bending_list.count; ++i) {
        Calc15_Result_Row &row = b->results[i];
        row.flags |= CALC15_ANALYSIS_FAILED;
        row.fire_as_bottom = row.fire_as_top = -1.0;
    }
    res->fire_add_as[0] = res->fire_add_as[1] = -1.0;
    res->total_as[0] = res->total_as[1] = -1.0;
    return true;
}

// Design of every fire combination on the reduced section (step 9).
// Returns true when every row was carried.
bool Check_Rows(Calc15_Run *run, Stage_State *state)
{
    Calc15_Block *b = run->block;
    Calc15_Result_Area *res = &b->result;
    const Calc15_Hot_Design hot = Calc15_Hot_Design_Of(b);
    if (!Calc15_Hot_Materials(b, hot, &CALC15_FIRE_MATERIALS))
        return false;
    for (double &s : CALC15_BAR_SHARES)
        s = 0.0;
    int groups = 0;
    state->section = Calc15_Build_Hot_Section(b, hot, &CALC15_FIRE_MATERIALS, &groups, 1);
    if (!state->section)
        return false;
    Ziruri_Section *z = state->section;
    if (!Ziruri_Set_Current(" ", " ", nullptr, z, 3, 1))
        return false;

    const Calc15_Check_List &list = b->fire_switch == 2 ? b->fire_list : b->bending_list;
    const int rows = b->fire_switch == 2 ? list.count : run->regular_count;
    const bool whole = b->design_mode == 3 || b->section_kind == 3;
    const double ratio_to_engine = Msq_Ratio_To_Section(z, Calc15_Ratio_Area(b));
    bool failed = false;
    int hottest_group = 0;
    for (int i = 0; i < rows && list.rows && b->results && i < b->bending_list.count; ++i) {
        const Calc15_Combination_Row &row = list.rows[i];
        const double N = row.factor_1 * row.n_1, M = row.factor_1 * row.m_1;
        if (std::fabs(N) < 0.001 && std::fabs(M) < 0.001)
            continue; // no forces: the row keeps its values
        // gamma 1.0: the forces are the design values of the fire situation
        // already (EN 1992-1-2, 2.4.2); minimum ratio 0, maximum 100 % of
        // the strip's concrete (the engine takes its ratios over the
        // reduced section).
        const double input[6] = {N, M, 0.0, 1.0, 0.0, 100.0 * ratio_to_engine};
        double result[RESULT_SIZE] = {};
        double areas[128] = {};
        std::copy_n(CALC15_BAR_SHARES, std::min(groups, 128), areas);
        double error = 0.0;
        double as_bottom = 0.0, as_top = 0.0;
        int code = MSQ_AREAS_CARRY; // of the design, when it failed on its own
        if (whole) {
            if (b->section_kind == 3 && !(b->design_mode == 3 && b->dim_hf >= 0.1))
                for (int k = CALC15_CIRCLE_BARS; k < groups; ++k)
                    areas[k] = 0.0;
            code = Design(areas, z, input, result);
            if (code != MSQ_AREAS_CARRY)
                error = Failure_Value(code);
            else if (failed)
                error = -1.0;
            const int split = b->section_kind == 3 ? CALC15_CIRCLE_BARS : 1;
            for (int k = 0; k < groups; ++k)
                (k < split ? as_bottom : as_top) += areas[k];
        } else {
            double best[2] = {0.0, 0.0};
            error = Layer_Design(z, input, result, failed, best, &code);
            as_bottom = best[0];
            as_top = best[1];
        }
        // The areas as printed, never below what the design needs.
        as_bottom = Hot_Design_Printed_Area(as_bottom);
        as_top = Hot_Design_Printed_Area(as_top);
        Calc15_Result_Row *r = &b->results[i];
        // The hot design is bound by the largest ratio the user set, as the
        // cold design is (its own limit above is only the engine's 100 %):
        // a row beyond it fails with its ratio, which the row keeps apart
        // from the cold design's ratio and mark.
        if (!(error < 0.0)) {
            r->fire_ratio = Calc15_Ratio_Of(b, as_bottom + as_top);
            if (Calc15_Beyond_Max_Ratio(b, r->fire_ratio))
                error = -1.0;
        }
        // Why the section at temperature did not carry the row, where the
        // design failed on the row itself.
        r->fire_failure = error < 0.0 ? Hot_Design_Failure_Of(code) : HOT_DESIGN_CARRIED;
        if (error < 0.0) {
            failed = true;
            r->flags |= CALC15_ANALYSIS_FAILED;
            r->fire_as_bottom = r->fire_as_top = error;
            res->fire_add_as[0] = error;
            res->total_as[0] = -1.0;
            continue;
        }
        r->fire_as_bottom = as_bottom;
        r->fire_as_top = as_top;
        // Most and least compressed concrete fibre, largest and least steel
        // strain [per mille], as the result rows of the run read them.
        r->fire_strains[0] = result[ZIRURI_R_CONCRETE_MIN];
        r->fire_strains[1] = result[ZIRURI_R_CONCRETE_MAX];
        r->fire_strains[2] = result[ZIRURI_R_STEEL_MAX];
        // The most compressed steel fibre is the bar position, whatever
        // its area: the engine's least steel strain leaves out the bars
        // without area.
        if (!Ziruri_Least_Bar_Strain(z, result, &r->fire_strains[3]))
            r->fire_strains[3] = result[ZIRURI_R_STEEL_MIN];
        double angle = result[ZIRURI_R_ANGLE]; // degrees
        if (angle < 0.0)
            angle += 360.0;
        if (std::fabs(angle - 90.0) < 10.0)
            angle = 90.0;
        else if (std::fabs(angle - 270.0) < 10.0)
            angle = 270.0;
        r->fire_moment_angle = angle;
        if (!failed) {
            res->fire_add_as[0] = std::max(res->fire_add_as[0], as_bottom);
            res->fire_add_as[1] = std::max(res->fire_add_as[1], as_top);
        }
    }
    if (!failed)
        for (int p = 0; p < 2; ++p)
            res->total_as[p] = std::max(res->total_as[p], res->fire_add_as[p]);

    if (CALC15_SED_FILE) {
        FILE *list_file = CALC15_SED_FILE;
        // The bar groups follow the concrete areas (a ring's hole, a T's or
        // I's parts).
        int first_steel = 0;
        while (first_steel < Ziruri_Count_Groups(z) && Ziruri_Get_Group(z, first_steel) &&
               Ziruri_Law_Typ(Ziruri_Get_Group(z, first_steel)->group_law) == 1)
            ++first_steel;
        hottest_group = first_steel + (res->fire_bar_temps[1] > res->fire_bar_temps[0] && groups > 1
                                           ? (b->section_kind == 3 ? CALC15_CIRCLE_BARS : 1)
                                           : 0);
        const Ziruri_Group *cg = Ziruri_Get_Group(z, 0);
        const Ziruri_Group *sg = Ziruri_Get_Group(z, hottest_group);
        Dru_Brand_Write_Stress_Strain_Plot(list_file, 16.0, 3.0, 0.5, cg ? cg->group_law : nullptr, "Beton", -50.0,
                                           50.0);
        VEV_setYPositionCM(list_file, 1, -0.5);
        Dru_Brand_Write_Stress_Strain_Plot(list_file, 16.0, 3.0, 0.5, sg ? sg->group_law : nullptr, "Stahl",
                                           -50.0, 50.0);
        std::fclose(list_file);
        CALC15_SED_FILE = nullptr;
    }
    return !failed;
}

} // namespace

// The insets of the reduced section: each part's own zones on a T- or
// I-section reduced part by part, else one edge zone for every exposed
// face, as the general section of the standard section takes the faces.
Calc15_Insets Calc15_Reduced_Insets(const Calc15_Block *b)
{
    const Calc15_Result_Area &res = b->result;
    if (!res.fire_parts[FIRE_PART_WEB].present)
        return Calc15_Face_Insets(b, res.fire_zone_widths[0], res.fire_zone_widths[1], res.fire_zone_widths[2]);
    Calc15_Insets insets{};
    insets.top = res.fire_zone_widths[0];
    insets.bottom = res.fire_zone_widths[1];
    insets.web_side = res.fire_zone_widths[2];
    insets.top_junction = res.fire_flange_zones[0];
    insets.top_ends = res.fire_flange_zones[1];
    insets.bottom_junction = res.fire_flange_zones[2];
    insets.bottom_ends = res.fire_flange_zones[3];
    const Fire_Part_Result &bottom = res.fire_parts[FIRE_PART_BOTTOM_FLANGE];
    if (bottom.present && bottom.under_web)
        insets.bottom_web = bottom.under_web_zone;
    return insets;
}

int Calc15_Fire_Profile_Stage(Calc15_Run *run)
{
    Calc15_Block *b = run->block;
    Calc15_Result_Area *res = &b->result;
    if (!b->materials.concrete || !b->materials.steel || b->materials.steel_count < 2)
        return 1;
    Stage_State state(b);
    const Fire_Flags f = Flags_Of(b);
    Fire_Record *r = &CALC15_FIRE_RECORD;
    const double *v = b->fire_values;
    bool have_profile = false;
    double zone = 0.0;
    if (b->fire_method < 0) {
        // Temperatures given by the user.
        Brand_Init_Fire_Record(r);
        res->fire_concrete_temp = v[FIRE_VAL_T_CONCRETE];
        res->fire_bar_temps[0] = v[FIRE_VAL_T_STEEL_BOTTOM];
        res->fire_bar_temps[1] = v[FIRE_VAL_T_STEEL_TOP];
        res->fire_zone_widths[0] = v[FIRE_VAL_EDGE_ZONE];
        res->fire_zone_widths[1] = v[FIRE_VAL_A_GIVEN];
        res->fire_zone_widths[2] = v[FIRE_VAL_A_SIDE];
    } else {
        Fill_Record(b, f, r);
        const int found = Brand_Fire_Check(r);
        if (found <= 0) {
            Fail_Temperatures(run, found == -1 ? -10.0 : -1.0);
            return 1;
        }
        have_profile = true;
        if (b->fire_method == 2) {
            b->fire_more_settings[FIRE_MORE_NO_INTERNAL_STRESS] = 1;
            if (b->fire_more_settings[FIRE_MORE_LAW_FORM] == 2)
                b->fire_more_settings[FIRE_MORE_LAW_FORM] = 0;
        } else if (b->fire_method == 3) {
            b->fire_more_settings[FIRE_MORE_NO_INTERNAL_STRESS] = 0;
            if (b->fire_more_settings[FIRE_MORE_LAW_FORM] == 2)
                b->fire_more_settings[FIRE_MORE_LAW_FORM] = 0;
        }
        Bar_Temperatures(b, r);
        zone = v[FIRE_VAL_EDGE_ZONE] > 0.001 ? v[FIRE_VAL_EDGE_ZONE] : r->edge_zone;
        res->fire_zone_reduction[0] = r->k_mean;
        res->fire_zone_reduction[1] = r->theta_mean;
        res->fire_centre_point[0] = r->point_m_y;
        res->fire_centre_point[1] = r->point_m_z;
        if (b->fire_method == 0 || b->fire_method == 2) {
            res->fire_centre_values[0] = r->point_m_temperature;
            res->fire_centre_values[1] = r->point_m_factor;
        }
        Copy_Profile(b, r);
    }
    if (have_profile) {
        if (r->parts[FIRE_PART_WEB].present && !(v[FIRE_VAL_EDGE_ZONE] > 0.001)) {
            Part_Zones(b, r);
        } else {
            // The edge zone on the exposed faces (a circle on all).
            const int sides = b->section_kind == 3 ? 15 : b->fire_sides;
            res->fire_zone_widths[0] = (sides & 4) ? zone : 0.0;
            res->fire_zone_widths[1] = (sides & 8) ? zone : 0.0;
            res->fire_zone_widths[2] = (sides & 3) ? zone : 0.0;
        }
        Write_Profile_List(b, r);
    }
    Reduced_Values(b, f, r, have_profile);

    // The check of the load-bearing capacity runs only with the hot design
    // switched on; otherwise the profile and the values at temperature are
    // the stage's whole result.
    if (b->fire_load_settings[FIRE_LOAD_HOT_DESIGN] && (Section_Lost(run) || !Check_Rows(run, &state))) {
        res->total_as_sum = -1.0;
        return 1;
    }
    double sum = 0.0;
    for (int p = 0; p < run->positions; ++p)
        sum += res->total_as[p];
    res->total_as_sum = sum;
    return 0;
}
