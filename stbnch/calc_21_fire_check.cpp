// calc_21_fire_check.cpp - Calc21_Fire_Check: the fire preparation of a
// general rectangle (EN 1992-1-2, 4.2 and Annex B): temperature field or
// given temperatures, damaged depths, the concrete and steel values at
// temperature and the temperatures of the reinforcement groups.
#include <algorithm>
#include <cmath>

#include "didivaze/xziruri_section.h"
#include "frame/mem_alloc.h"
#include "stbem/dru_brand_fire_point.h"
#include "stbnch/brand_concrete.h"
#include "stbnch/brand_fire_check.h"
#include "stbnch/brand_points.h"
#include "stbnch/brand_steel.h"
#include "stbnch/calc_21_fire.h"

// Turns the fire inputs of a rectangular section into the reduced concrete and steel values that
// the block carries afterwards. Temperatures either come straight from the user or from a
// temperature field computed in the module's fire record; both ways meet at the end, where the
// cold strengths are multiplied by their factors. On the computed way the order is fixed: the
// record is filled and calculated, the reference temperature chosen, the grid copied into the
// block, and only then a fire section built from that copied grid to find the bar temperatures. A
// run for the temperature profile alone stops before the reduced values are written.
Fire_Record CALC21_FIRE_RECORD;

namespace {

// Material flags of the reductions.
struct Fire_Flags {
    int aggregate; // 0 siliceous, 1 calcareous, 2 lightweight
    int hsc_class; // EN 1992-1-2, Table 6.1N; 0 normal concrete
    int class_x;   // steel class X of the annex (Table 3.2b)
};

// Reads the first concrete entry without a test, so the caller has to make sure that the set has
// one. A lightweight concrete overrides the aggregate chosen in the block.
Fire_Flags Flags_Of(const Calc21_Block *b)
{
    const Material_Set &m = b->materials;
    Fire_Flags f{};
    f.aggregate = m.concrete[0].lightweight ? 2 : b->fire_aggregate;
    // The whole condition stands before the question mark: f_ck 50 gives class 0 whatever the
    // annex says, f_ck 55 gives the annex's class, and without an annex the class is 0.
    f.hsc_class = m.concrete[0].fck > 54.9 && m.annex ? m.annex->hsc_class_fire : 0;
    f.class_x = m.annex && m.annex->steel_class_fire == 1;
    return f;
}

void Fill_Record(const Calc21_Block *b, const Fire_Flags &f, Fire_Record *r)
{
    const Nad_Ec2_Params *annex = b->materials.annex;
    Brand_Init_Fire_Record(r);
    r->kind = FIRE_RECTANGLE;
    r->dim[0] = b->width;
    r->dim[1] = b->height;
    r->exposed_faces = b->fire_sides;
    r->duration = b->fire_duration;
    r->zone_count = b->fire_zone_count;
    r->member_kind = b->fire_member_kind;
    r->aggregate = f.aggregate;
    r->steel_cold_worked = b->fire_steel_cold_worked;
    r->upper_conductivity = b->fire_upper_conductivity;
    r->table_set = b->fire_table_set != 0 ? 1 : 0;
    r->accuracy = b->fire_accuracy;
    // A run for the profile alone is calculated with method 0, so a negative method (given
    // temperatures) does not reach the record.
    r->method = b->profile_requested && b->profile_only ? 0 : b->hot_analysis_method;
    r->reference_choice = b->fire_reference_choice;
    r->fire_curve = b->fire_curve;
    r->density = b->fire_density;
    r->convection = b->fire_convection;
    r->emissivity = b->fire_emissivity;
    r->moisture = b->fire_moisture;
    r->critical_temperature = b->fire_critical_temperature;
    r->conductivity_factor = annex ? annex->lambda_c_factor : 0.0;
    r->steel_class = f.class_x;
    r->conductivity_mode = annex ? annex->lambda_c_mode : 1;
    r->hsc_class = f.hsc_class;
    // Lowered only for member kinds other than 0; Strength_Factor covers kind 0, so the two
    // reductions for high-strength concrete do not meet in one member.
    r->hsc_section_factor = 1.0;
    if (r->method == 1 && r->member_kind != 0 && annex)
        r->hsc_section_factor = annex->k_hsc_section; // EN 1992-1-2, 6.4.2.1 (3)
    r->grid.state = -1;                                // any stored profile serves
}

// Strength factor of the concrete (isotherm method, beams and slabs: EN
// 1992-1-2, 6.4.2.2 (2)), else 1.0.
double Strength_Factor(const Calc21_Block *b)
{
    const Nad_Ec2_Params *annex = b->materials.annex;
    const bool isotherm = b->hot_analysis_method == 1 && !(b->profile_requested && b->profile_only);
    return isotherm && b->fire_member_kind == 0 && annex && b->materials.concrete[0].fck > 54.9 ? annex->k_m_hsc
                                                                                                   : 1.0;
}

// The grid and the zones of the record into the block's buffers.
bool Copy_Grid(Calc21_Block *b, const Fire_Record *r)
{
    const int cells = r->grid.cells ? r->grid.count : 0;
    // The count goes to 0 first and is set again only once the cells are copied, so a failed
    // allocation or a record without cells leaves no count that vouches for old cells.
    b->fire_cell_count = 0;
    if (cells > 0) {
        void *grown = MEM_REALLOC(b->fire_cells, static_cast<size_t>(cells) * sizeof(Temperature_Cell));
        if (!grown)
            return false;
        b->fire_cells = static_cast<Temperature_Cell *>(grown);
        std::copy_n(r->grid.cells, cells, b->fire_cells);
        b->fire_cell_count = cells;
    }
    b->fire_grid_rotation = r->grid.rotation;
    b->fire_grid_spacing_y = r->grid.spacing_y;
    b->fire_grid_spacing_z = r->grid.spacing_z;
    b->fire_time_step = r->grid.time_step;
    const int zones = r->zone_temperatures && r->zone_factors ? std::max(r->zone_count, 0) : 0;
    // The same order as for the cells: both arrays must have grown before the count is set,
    // because the one count stands for both.
    b->fire_zone_value_count = 0;
    if (zones > 0) {
        double **target[2] = {&b->fire_zone_temperatures, &b->fire_zone_factors};
        const double *source[2] = {r->zone_temperatures, r->zone_factors};
        for (int k = 0; k < 2; ++k) {
            void *grown = MEM_REALLOC(*target[k], static_cast<size_t>(zones) * sizeof(double));
            if (!grown)
                return false;
            *target[k] = static_cast<double *>(grown);
            std::copy_n(source[k], zones, *target[k]);
        }
        b->fire_zone_value_count = zones;
    }
    return true;
}

} // namespace

void Calc21_Fire_Point_Groups(int n, int g, const int *owners, int *groups)
{
    if (!groups || g < 1 || n < g)
        return;
    // For n = 10 and g = 4 a run is 2 points: points 0 and 1 go to group 0, 2 and 3 to group 1, 4
    // and 5 to group 2, and 6 to 9 to group 3. An owner outside 0 to g - 1 falls back to this rule
    // for its point alone.
    const int run = n / g;
    for (int p = 0; p < n; ++p)
        groups[p] = owners && owners[p] >= 0 && owners[p] < g ? owners[p] : std::min(p / run, g - 1);
}

int Calc21_Fire_Check(Calc21_Block *b, int *points)
{
    if (points)
        *points = 0;
    if (!b || !b->materials.concrete || !b->materials.steel)
        return 1;
    if (b->section_kind != 0)
        return 1; // the hot section is built for rectangles only
    const Fire_Flags f = Flags_Of(b);
    Fire_Record *r = &CALC21_FIRE_RECORD;
    const int groups = std::clamp(b->group_count, 0, CALC21_MAX_GROUPS);
    double theta_c = 0.0, k_c = 1.0, k_ct = 1.0, eps_c1 = 0.0, eps_cu = 0.0, eps_th = 0.0;
    double thermal = 0.0, curvature_y = 0.0, curvature_z = 0.0;
    double group_theta[CALC21_MAX_GROUPS] = {};
    // A run for the profile alone needs the temperature field, so it takes the computed way even
    // when the method is negative.
    if (b->hot_analysis_method < 0 && !(b->profile_requested && b->profile_only)) {
        // Temperatures given by the user.
        Brand_Free_Fire_Record(r);
        theta_c = b->fire_concrete_temperature;
        Brand_Concrete_Reduction(theta_c, f.aggregate, f.hsc_class, 0, &k_c, &k_ct, &eps_c1, &eps_cu, &eps_th);
        // Thermal strains are stored with the sign turned, here as for the steel at the end.
        thermal = b->fire_no_thermal_strain ? 0.0 : -eps_th;
        for (int k = 0; k < groups; ++k)
            group_theta[k] = b->groups[k].given_temperature;
        // The four given depths are taken as they are, without regard to the exposed faces, unlike
        // the computed depths below.
        b->fire_damaged_depth[0] = b->fire_az_top;
        b->fire_damaged_depth[1] = b->fire_az_bottom;
        b->fire_damaged_depth[2] = b->fire_az_left;
        b->fire_damaged_depth[3] = b->fire_az_right;
        b->fire_cell_count = 0;
        if (points)
            *points = b->materials.steel_count;
    } else {
        Fill_Record(b, f, r);
        // The cell filter of the zone method for beams and slabs, cleared on
        // every way out.
        Brand_Cell_Filter_Scope filter(r->method == 0 && r->member_kind == 0 ? 1 : 0);
        const int found = Brand_Fire_Check(r);
        // The cancel result has to be tested first, since -1 would also pass the error test that
        // follows.
        if (found == -1)
            return 10;
        if (found < 1)
            return 1;
        b->fire_k_cm = r->k_mean;
        b->fire_theta_m = r->theta_mean;
        theta_c = r->reference_temperature;
        k_c = r->reference_factor;
        // Methods 2 and 3 settle the switches themselves, so the values at point M are used only
        // under another method. The strain switch set here decides below whether thermal strains
        // are calculated at all, so this has to come first.
        if (b->hot_analysis_method == 2) {
            b->fire_no_thermal_strain = 1;
            b->hot_material_laws = 0;
        } else if (b->hot_analysis_method == 3) {
            b->fire_no_thermal_strain = 0;
            b->hot_material_laws = 0;
        } else if (b->hot_material_laws == 2) {
            b->fire_no_thermal_strain = 1;
            theta_c = r->point_m_temperature;
            k_c = r->point_m_factor;
        }
        // A given temperature goes before the isotherm method, and both go before the record's
        // reference. With 400 given under method 1, theta_c is 400 and not 20.
        const bool given = b->fire_given_temperature > 0.001;
        // The isotherm method (EN 1992-1-2, B.1.1 (3)): the section left
        // inside the 500 degrees C isotherm keeps the concrete at 20 deg C.
        const bool isotherm = !given && b->hot_analysis_method == 1;
        if (given)
            theta_c = b->fire_given_temperature;
        else if (isotherm)
            theta_c = 20.0;
        double k_given = 0.0;
        Brand_Concrete_Reduction(theta_c, f.aggregate, f.hsc_class, 0, &k_given, &k_ct, &eps_c1, &eps_cu, &eps_th);
        // The factor follows the temperature: where theta_c was replaced, the factor belonging to
        // the new value counts, otherwise the one from the record or from point M stays.
        if (given || isotherm)
            k_c = k_given;
        if (r->grid.count > 0 && r->grid.cells && !b->fire_no_thermal_strain) {
            double mean = 0.0, curvature = 0.0, angle = 0.0;
            Brand_Thermal_Strain_Resultants(r->grid.count, r->grid.cells, r->grid.rotation, f.aggregate, &mean,
                                            &curvature, &angle);
            const int window = r->method == 3 || (r->method == 0 && b->fire_reference_choice) ? 1 : 0;
            thermal = -Brand_Window_Thermal_Strain(r->grid.count, r->grid.cells, r->grid.rotation, f.aggregate,
                                                   window);
            // The curvature is split by its angle: at angle 0 all of it goes into the y value and
            // none into the z value.
            curvature_y = curvature * std::cos(angle);
            curvature_z = curvature * std::sin(angle);
        }
        // Damaged depths of the exposed faces (heat frame top, bottom, left,
        // right); a given depth replaces the computed one.
        const double a_z = b->fire_az > 0.001 ? b->fire_az : r->edge_zone;
        // The order of the bits must match that of the depth array. With the left (1) and top (4)
        // faces exposed and a_z = 3 cm, the depths become 3, 0, 3, 0.
        const int bits[4] = {FIRE_FACE_TOP, FIRE_FACE_BOTTOM, FIRE_FACE_LEFT, FIRE_FACE_RIGHT};
        for (int i = 0; i < 4; ++i)
            b->fire_damaged_depth[i] = (b->fire_sides & bits[i]) ? a_z : 0.0;
        if (r->method == 0 || r->method == 2) {
            b->fire_theta_M = r->point_m_temperature;
            b->fire_k_theta_M = r->point_m_factor;
        }
        b->fire_point_m[0] = r->point_m_y;
        b->fire_point_m[1] = r->point_m_z;
        // Has to run before the fire section is built, which reads the cells and the rotation from
        // the block.
        if (!Copy_Grid(b, r))
            return 1;

        // The bars of the fire section and their temperatures.
        Material_Set copy{};
        // The builder may rewrite steel entries to hot values and grow the set to 40 entries. It
        // works on a copy because the end of this function still needs the cold strengths from the
        // block's set.
        Stbmat_Copy(&b->materials, &copy);
        const bool split = b->bar_layout == 2 && b->fire_cell_count > 0;
        int n = 0;
        Ziruri_Section *z = Calc21_Build_Fire_Ziruri(b, &copy, 0.0, 0.0, 0.0, 0.0, 0, 0, b->fire_cell_count,
                                                     b->fire_cells, b->fire_grid_rotation, split ? 1 : 0, &n, 0);
        Stbmat_Free(&copy);
        // Each group needs at least one point, and more points than the limit would run past the
        // point tables read below.
        if (!z || n < groups || n > CALC21_FIRE_MAX_POINTS) {
            // Without the bar temperatures the steel would keep its cold
            // values: the fire check fails.
            if (z) {
                z->section_flags &= ~ZIRURI_SF_KEEP;
                Ziruri_Free_Section(z);
            }
            return 1;
        }
        if (points)
            *points = n;
        // Group temperatures: the mean over each group's own points; free
        // bars keep their own temperatures.
        double sum[CALC21_MAX_GROUPS] = {};
        int count[CALC21_MAX_GROUPS] = {};
        for (int p = 0; p < n; ++p) {
            const int g = CALC21_FIRE_POINT_GROUPS[p];
            if (g >= 0 && g < groups) {
                sum[g] += CALC21_FIRE_POINT_TEMPERATURES[p];
                ++count[g];
            }
        }
        // Two points at 400 and 500 give their group 450; a group without a point gets 0.
        for (int k = 0; k < groups; ++k)
            group_theta[k] = count[k] > 0 ? sum[k] / count[k] : 0.0;
        if (b->bar_layout == 3) {
            double theta[CALC21_MAX_FREE_BARS] = {};
            Calc21_Free_Bar_Temperatures(b, z, b->fire_cell_count, b->fire_cells, b->fire_grid_rotation, theta);
            for (int i = 0; i < b->free_bar_count && i < CALC21_MAX_FREE_BARS; ++i)
                b->free_bars[i].temperature = theta[i];
        }
        const bool records = (b->profile_requested && b->profile_only) || !b->fire_az_given;
        // The outcome is kept until the section is freed, so a failure here does not leak it.
        const bool drawn = !records || Calc21_Fire_Bar_Points(b, z);
        z->section_flags &= ~ZIRURI_SF_KEEP;
        Ziruri_Free_Section(z);
        if (!drawn)
            return 1;
        // The grid, the depths and the bar records are in the block by now; the reduced concrete
        // and steel values keep what they held before.
        if (b->profile_requested && b->profile_only)
            return 0;
    }
    b->fire_concrete_temperature_used = theta_c;
    b->fire_concrete_factor = k_c;
    // Reduced concrete values (EN 1992-1-2, 3.2.2; gamma_M,fi applied by the
    // hot design).
    const Concrete_Material &c = b->materials.concrete[0];
    b->fire_concrete_values[0] = Strength_Factor(b) * c.fck * k_c;
    // The modulus falls with the square of the strength factor: k_c = 0.8 leaves 0.8 of f_ck but
    // only 0.64 of E_cm.
    b->fire_concrete_values[1] = k_c * k_c * c.ecm;
    b->fire_concrete_values[2] = eps_c1;
    b->fire_concrete_values[3] = eps_cu;
    b->fire_concrete_values[4] = c.fctm * k_ct;
    b->fire_concrete_values[5] = b->fire_no_thermal_strain ? 0.0 : thermal;
    b->fire_concrete_values[6] = b->fire_no_thermal_strain ? 0.0 : curvature_y;
    b->fire_concrete_values[7] = b->fire_no_thermal_strain ? 0.0 : curvature_z;
    // Steel of every group at its temperature (EN 1992-1-2, 3.2.3, 3.4).
    for (int k = 0; k < groups && k < b->materials.steel_count; ++k) {
        const Reinforcing_Steel &st = b->materials.steel[k];
        double k_s = 0.0, k_p = 0.0, k_E = 0.0, eps_s = 0.0;
        Brand_Steel_Reduction(group_theta[k], b->fire_steel_cold_worked, b->fire_table_set != 0,
                              b->hot_material_laws == 1, f.class_x, &k_s, &k_p, &k_E, &eps_s);
        double *v = b->group_results[k].fire;
        v[0] = group_theta[k];
        // A factor of 0.78 on f_yk = 500 gives 390. The factors apply to the characteristic
        // strength, and no partial factor is contained here.
        v[1] = k_s * st.fyk;
        v[2] = k_p * st.fyk;
        v[3] = k_E * st.es;
        v[4] = b->fire_no_thermal_strain ? 0.0 : -eps_s;
    }
    return 0;
}
