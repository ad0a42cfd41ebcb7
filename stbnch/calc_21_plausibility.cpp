// calc_21_plausibility.cpp - the plausibility step of the biaxial checks:
// results cleared, group indices and steel entries laid out, code rules,
// material values with creep and shrinkage, start areas, minimum
// reinforcement, analysis areas, the settings of the service checks and
// the end of a run (see calc_21_plausibility.h).
#include "stbnch/calc_21_plausibility.h"

#include <algorithm>
#include <cmath>

#include "frame/mem_alloc.h"
#include "frame/position_state.h"
#include "material/concrete_entry_creep.h"
#include "platform/gui/message.h"
#include "report/vev_text.h"
#include "stbnch/calc_21_plausibility_internal.h"

#define CALC21_SOURCE "stbnch/calc_21"

namespace {

// One tolerance serves quantities of different units: steel areas in cm², bar diameters, crack
// widths, strains and stress ranges. An entry below it counts as not given.
constexpr double TOL = 0.001;

const char *const MATERIAL_ERROR = " Fehler bei der Materialzuordnung !\n";

// Where the run goes on after the start areas.
enum Next_Step {
    NEXT_MINIMUM,        // minimum reinforcement of the design, then the analysis areas
    NEXT_PLAIN,          // plain concrete of the safety check, then the lists
    NEXT_ANALYSIS_AREAS, // the analysis areas and the service settings
    NEXT_LISTS,          // only the auxiliary lists
};

int Group_Count(const Calc21_Block *b)
{
    return b->group_count; // checked to lie in 0..64 by Layout_Groups
}

// Step 1: results of the last run and the module state cleared.
void Clear_Results(Calc21_Block *b)
{
    // These two are module globals, not fields of the block. Start_Areas writes just the first
    // group_count entries and sets the flag on some of its paths, so whatever it leaves alone must
    // already be zero here.
    CALC21_PLAIN_CONCRETE = 0;
    for (double &s : CALC21_START_AREAS)
        s = 0.0;
    b->min_rows_appended = 0;
    b->links_envelope = b->torsion_links_envelope = b->total_links_envelope = 0.0;
    b->torsion_long_envelope = b->total_reinforcement = b->fire_level_max = 0.0;
    b->crack_fct_eff_mean = b->crack_fct_eff = b->crack_restraint_mean = b->fcd_fat = 0.0;
    for (double &v : b->fatigue_concrete_values)
        v = 0.0;
    for (double &v : b->fatigue_shear_values)
        v = 0.0;
    b->fatigue_shear_reversal[0] = b->fatigue_shear_reversal[1] = 0;
    b->fatigue_unlinked = Fatigue_Unlinked_Before{};
    b->sigma_c_min = b->sigma_c_min_first = b->sigma_c_max = 0.0;
    for (auto &row : b->group_areas)
        for (double &v : row)
            v = 0.0;
    for (Group_Check_Result &g : b->group_results) {
        // A_c,eff and width of the crack-width check (7 and 8) stay; the
        // two runs around them are cleared as blocks.
        std::fill(g.values, g.values + 7, 0.0);
        std::fill(g.values + 9, g.values + 22, 0.0);
        g.crack_combination = g.stress_combination = -1;
        for (double &v : g.fire)
            v = 0.0;
    }
    // The result array is taken to be as long as the design list. The caller has already set a
    // negative count, or one without rows, to 0.
    if (b->results)
        for (int i = 0; i < b->design_list.count; ++i)
            Calc21_Clear_Result(&b->results[i]);

    // The counts go to zero together with the arrays they describe, so that no later loop runs
    // over released memory.
    b->fire_cell_count = b->fire_grid_rotation = b->fire_point_count = b->fire_zone_value_count = 0;
    Calc21_Free_Pointer(&b->fire_cells);
    Calc21_Free_Pointer(&b->fire_points);
    Calc21_Free_Pointer(&b->fire_zone_temperatures);
    Calc21_Free_Pointer(&b->fire_zone_factors);
    for (double &v : b->fire_damaged_depth)
        v = 0.0;
    b->fire_k_cm = b->fire_theta_m = 0.0;
    b->fire_point_m[0] = b->fire_point_m[1] = 0.0;
    b->fire_theta_M = b->fire_k_theta_M = 0.0;
    b->fire_concrete_temperature_used = b->fire_concrete_factor = 0.0;
    for (double &v : b->fire_concrete_values)
        v = 0.0;
    b->fire_hot_width = b->fire_hot_height = 0.0;
    b->fire_lost = Hot_Section_Lost{};
    b->fire_grid_spacing_y = b->fire_grid_spacing_z = b->fire_time_step = 0.0;
    b->fire_level_permitted = 0.0;
}

// A count held as a double: finite, rounded, within low..high.
bool Count_Of(double value, int low, int high, int *count)
{
    // Tested before rounding, because lround has no defined result for NaN or infinity.
    if (!std::isfinite(value))
        return false;
    // Rounding absorbs small errors of the stored double: 2.9999 becomes 3, and -0.4 becomes 0 and
    // passes a lower bound of 0. On refusal *count stays unwritten.
    const long n = std::lround(value);
    if (n < low || n > high)
        return false;
    *count = static_cast<int>(n);
    return true;
}

// Lays the kinds of group one behind the other: outline, openings, bar groups, line groups, point
// opening. Each start index is also the end of the kind before it, so a kind with count 0 gives an
// empty range. With 1 opening, 2 bar groups, 1 line group and 1 point opening the starts are 0, 1,
// 2, 4 and 5, and group_end is 6.
void Set_Indices(Calc21_Block *b, int openings, int bar_groups, int line_groups, int point_openings)
{
    b->outline_group = 0;
    b->first_opening_group = 1;
    b->first_bar_group = openings + 1;
    b->first_line_group = openings + bar_groups + 1;
    b->point_opening_group = openings + bar_groups + line_groups + 1;
    b->group_end = b->point_opening_group + point_openings;
}

// Every steel entry a copy of the first, copies of them in all. false when
// memory ran out (the steel count is then 0).
bool Copy_Steel(Material_Set *m, int copies)
{
    // Entry 0 must exist and copies must be at least 1; the callers' checks see to both. A new
    // array is made just when the number of entries changes.
    if (m->steel_count != copies) {
        auto *steel = static_cast<Reinforcing_Steel *>(
            Mem_Calloc(CALC21_SOURCE, __LINE__, "null", (size_t)copies, sizeof(Reinforcing_Steel)));
        if (!steel) {
            m->steel_count = 0;
            return false;
        }
        for (int i = 0; i < copies; ++i)
            Stbmat_Copy_Steel(&m->steel[0], &steel[i]);
        // Released after the loop, since entry 0 of the old array is the source of every copy.
        Mem_Free(CALC21_SOURCE, __LINE__, "null", m->steel);
        m->steel = steel;
        m->steel_count = copies;
        return true;
    }
    // The size already fits, so the entries are overwritten in place, from index 1 because entry 0
    // is the source.
    for (int i = 1; i < copies; ++i)
        Stbmat_Copy_Steel(&m->steel[0], &m->steel[i]);
    return true;
}

// Step 3: group indices and one steel entry per reinforcement group. false
// for counts that cannot be used (a material error): the group count and
// the free bars outside 0..64, polygon counts outside their ranges or too
// many groups in all, free bars of a group outside 1..group_count, and more
// groups than steel entries can be made for.
bool Layout_Groups(Calc21_Plausibility *p)
{
    Calc21_Block *b = p->block;
    const int n = b->group_count;
    if (n < 0 || n > CALC21_MAX_GROUPS)
        return false;
    // Sections without free bars have four reinforcement groups, indices 1 to 4; the polygon and
    // free-bar branches replace this number.
    int copies = 4;
    if (b->section_kind == CALC21_POLYGON) {
        if (!p->new_code && b->bar_layout > 1)
            b->bar_layout = 1;
        int openings, bar_groups, line_groups, point_openings;
        // For a polygon the dimension fields carry counts instead of lengths: height the openings,
        // step_height the bar groups, top_flange_thickness the line groups and width the point
        // openings. Code that reads them as dimensions must rule out the polygon first.
        if (!Count_Of(b->height, 0, 5, &openings) || !Count_Of(b->step_height, 0, CALC21_MAX_GROUPS, &bar_groups) ||
            !Count_Of(b->top_flange_thickness, 0, CALC21_MAX_GROUPS, &line_groups) ||
            !Count_Of(b->width, 0, 1, &point_openings))
            return false;
        // At least one reinforcement group is needed, and all groups with the outline (the leading
        // 1) may number 63 at most: 1 + 5 + 40 + 16 + 1 = 63 passes, one more is refused.
        if (bar_groups + line_groups < 1 || 1 + openings + bar_groups + line_groups + point_openings >= 64)
            return false;
        Set_Indices(b, openings, bar_groups, line_groups, point_openings);
        copies = bar_groups + line_groups;
    } else {
        // With layout 0 the left cover is not an entry of its own but follows the right one.
        if (b->bar_layout == 0)
            b->left_cover = b->right_cover;
        if (!p->new_code && b->bar_layout > 1)
            b->bar_layout = 1;
        if (Calc21_Free_Bars(p)) {
            if (b->free_bar_count < 1 || b->free_bar_count > CALC21_MAX_FREE_BARS || n < 1)
                return false;
            // Bars number their groups from 1, while the group rows start at 0. Analysis_Areas and
            // Free_Bar_Counts index with group - 1 and rely on this check.
            for (int i = 0; i < b->free_bar_count; ++i)
                if (b->free_bars[i].group < 1 || b->free_bars[i].group > n)
                    return false;
            // Every group counts as a bar group here: n = 3 gives bar groups 1 to 3, and group_end
            // is 4.
            Set_Indices(b, 0, n, 0, 0);
            copies = n;
        } else {
            b->outline_group = 0;
            b->first_opening_group = b->first_bar_group = 1;
            // The same four indices are either line groups (layout 2 with a new code, range 1 to
            // 4) or bar groups; the start index chosen here makes the other range empty.
            b->first_line_group = (b->bar_layout == 2 && p->new_code) ? 1 : 5;
            b->point_opening_group = b->group_end = 5;
        }
    }
    // Fewer groups than steel entries are fine, and so is no group at all for a section without
    // free bars. Five groups in a T section are refused, as just four entries are made.
    if (n > copies)
        return false; // a group row without a steel entry
    return Copy_Steel(&b->materials, copies);
}

// Step 4: checks the old codes do not know, and a service run without a
// service check.
void Code_Rules(Calc21_Plausibility *p)
{
    Calc21_Block *b = p->block;
    // The other calculation kinds keep their switches, because they never reach the service
    // settings.
    if (b->calc_kind != 0 && b->calc_kind != 4)
        return;
    if (p->oenorm) {
        if (b->fatigue_on) {
            b->fatigue_on = 0;
            Calc21_Say(p, " Önorm B 4700: Ermüdungsnachweis nicht implentiert !\n", nullptr);
        }
        if (b->stress_switch) {
            b->stress_switch = 0;
            Calc21_Say(p, " Önorm B 4700: Spannungsnachweis nicht erforderlich !\n", nullptr);
        }
    }
    if (!p->new_code && b->stress_switch) {
        b->stress_switch = 0;
        Calc21_Say(p, " DIN 1045: Spannungsnachweis nicht erforderlich !\n", nullptr);
    }
    // Has to follow the resets above: a service run whose one check was the stress check has
    // nothing left to do under the old codes and is refused here.
    if (b->calc_kind == 4 && !b->crack_on && !b->fatigue_on && !b->stress_switch)
        Calc21_Fail(p, " Kein Nachweis im Gebrauchszustand definiert !\n", nullptr);
}

// Step 5: partial factors, design laws, creep and shrinkage.
void Material_Values(Calc21_Plausibility *p)
{
    Calc21_Block *b = p->block;
    Material_Set *m = &b->materials;
    const int code = p->eurocode ? 4 : p->bridge_code ? 21 : 1;
    // The factors must be set before the design laws are built from the material set.
    // Plain_Concrete later changes one of them and therefore builds the laws again.
    Stbmat_Partial_Factors(code, m->concrete[0].fck, m->factor_kind, &m->gamma_c, &m->gamma_s, m->annex);
    m->xi_limit = 1.0;
    Stbmat_Design_Laws(m, 0);
    // The area goes from m² to cm² to match the perimeter, which comes from section dimensions in
    // cm.
    Concrete_Entry_Creep(&m->concrete[0], b->concrete_area * 10000.0, Calc21_Drying_Perimeter(b), code);
}

// 8d: no minimum, the largest total as a ratio of at most 100 %.
void Reinforcement_Ratios(Calc21_Block *b)
{
    b->min_reinforcement_ratio = 0.0;
    double ratio = b->max_reinforcement;
    // An entry in cm² is turned into percent of the concrete area: 40 cm² in 0.2 m² gives 40 *
    // 0.0001 / 0.2 * 100 = 2 %. Without a concrete area the cap of 100 % is used, which also
    // avoids the division by zero.
    if (!b->max_value_is_ratio)
        ratio = b->concrete_area > 0.0 ? b->max_reinforcement * 0.0001 / b->concrete_area * 100.0 : 100.0;
    b->max_reinforcement_ratio = std::min(ratio, 100.0);
}

// Step 8: the start area of every group, its rank and its area factor.
Next_Step Start_Areas(Calc21_Plausibility *p)
{
    Calc21_Block *b = p->block;
    const int n = Group_Count(b);
    const int kind = b->calc_kind;
    // Without groups the design and the safety check turn to plain concrete. A service run goes on
    // with the flag left at 0, and the remaining kinds have just the lists to open.
    if (n == 0) {
        switch (kind) {
        case 0:
            CALC21_PLAIN_CONCRETE = 1;
            Reinforcement_Ratios(b);
            return NEXT_MINIMUM;
        case 1:
            CALC21_PLAIN_CONCRETE = 1;
            return NEXT_PLAIN;
        case 4:
            Reinforcement_Ratios(b);
            return NEXT_ANALYSIS_AREAS;
        default:
            return NEXT_LISTS;
        }
    }
    if (kind == 0 || kind == 4) {
        bool ranked = false, based = false, limited = false;
        for (int i = 0; i < n; ++i) {
            Calc21_Group_Row &g = b->groups[i];
            g.rank = g.active;
            // Writes the cap back into the group row, so later steps can rely on base_area not
            // exceeding max_area.
            g.base_area = std::min(g.base_area, g.max_area);
            // In a design a rank beyond the number of groups takes the group out of the ranking.
            if (kind == 0 && g.active > n)
                g.rank = 0;
            // A group starts with steel just when its base area already fills the maximum: base 10
            // and maximum 10 start at 10, base 5 and maximum 10 start at 0 and the group stays
            // open for more.
            CALC21_START_AREAS[i] = g.base_area + TOL >= g.max_area ? g.base_area : 0.0;
            g.area_factor = 1.0;
            // A negative group_factor leaves the area factor at 1.0; zero is accepted as a factor.
            if (kind == 0 && b->section_kind == CALC21_POLYGON && g.group_factor >= 0.0)
                g.area_factor = g.group_factor;
            ranked = ranked || g.rank > 0;
            based = based || g.base_area >= TOL;
            limited = limited || g.max_area > TOL;
        }
        if (kind == 0)
            CALC21_PLAIN_CONCRETE = (ranked || based) && limited ? 0 : 1;
        Reinforcement_Ratios(b);
        return kind == 0 ? NEXT_MINIMUM : NEXT_ANALYSIS_AREAS;
    }
    // The remaining kinds check given steel, so the base areas are taken over unchanged and
    // converted from cm² to m².
    bool reinforced = false;
    for (int i = 0; i < n; ++i) {
        Calc21_Group_Row &g = b->groups[i];
        g.rank = g.active;
        CALC21_START_AREAS[i] = g.base_area;
        g.area_factor = 1.0;
        g.area = g.base_area * 0.0001;
        reinforced = reinforced || g.base_area > TOL;
    }
    // A safety check without steel becomes a plain concrete check; the other kinds reaching this
    // point carry on with zero areas.
    if (kind == 1 && !reinforced) {
        CALC21_PLAIN_CONCRETE = 1;
        return NEXT_PLAIN;
    }
    return NEXT_LISTS;
}

// 9b: four rows for the minimum reinforcement of the design (factor 1.0,
// no forces) behind the design rows, with results for the new count.
// false when memory ran out: the list and the results stay as they were.
bool Append_Minimum_Rows(Calc21_Block *b)
{
    Calc21_Combination_List &list = b->design_list;
    // A list without rows counts as empty, whatever its count says, so the copy loop below never
    // reads through a null pointer.
    const int old_count = list.rows && list.count > 0 ? list.count : 0;
    const int n = old_count + 4;
    auto *rows = static_cast<Calc21_Combination_Row *>(
        Mem_Calloc(CALC21_SOURCE, __LINE__, "null", (size_t)n, sizeof(Calc21_Combination_Row)));
    if (!rows)
        return false;
    // -1 is the success value here. The results are allocated before the list is touched, so a
    // failure needs to undo nothing but the new rows.
    if (Calc21_Alloc_Results(&b->results, n) != -1) {
        Mem_Free(CALC21_SOURCE, __LINE__, "null", rows);
        return false;
    }
    for (int i = 0; i < old_count; ++i)
        rows[i] = list.rows[i];
    // The zeroed allocation leaves all forces at 0. That is also how Refused recognises these rows
    // and drops them again.
    for (int i = old_count; i < n; ++i)
        rows[i].factor = 1.0;
    Calc21_Free_Combinations(&list.rows);
    list.rows = rows;
    list.count = n;
    b->min_rows_appended = 1;
    return true;
}

// 9b: minimum reinforcement of a reinforced section.
void Minimum_Ratio(Calc21_Plausibility *p)
{
    Calc21_Block *b = p->block;
    // The option field has two meanings. Under the old codes it is the minimum itself, in percent
    // or in cm²: 5 cm² in 0.25 m² gives 0.2 %. Under the new codes it is the number of a rule,
    // with values up to 0.1 meaning none.
    if (!p->new_code) {
        double ratio = b->min_reinforcement_option;
        if (!b->min_value_is_ratio)
            ratio = b->concrete_area > 0.0 ? ratio * 0.0001 / b->concrete_area * 100.0 : 100.0;
        b->min_reinforcement_ratio = std::min(ratio, 100.0);
    } else if (b->min_reinforcement_option > 0.1) {
        const long option = std::isfinite(b->min_reinforcement_option) ? std::lround(b->min_reinforcement_option) : 0;
        const Material_Set &m = b->materials;
        const bool annex_rules = (m.annex && m.annex->base_number != 0) || (!p->eurocode && !p->bridge_code);
        // The four rows are added for options 1 and 2 alone. Running out of memory is reported and
        // the option withdrawn, but the run is not refused.
        if ((option == 1 || option == 2) && annex_rules && !p->oenorm && !Append_Minimum_Rows(b)) {
            Calc21_Say(p, " Speicherfehler\n", nullptr);
            b->min_reinforcement_option = 0.0;
        }
        b->min_reinforcement_ratio = 1.0;
    }
    // Comes last so that no path can leave a minimum above the permitted maximum.
    b->min_reinforcement_ratio = std::min(b->min_reinforcement_ratio, b->max_reinforcement_ratio);
}

// 9c: plain concrete (EN 1992-1-1, 12.3.1: alpha_cc,pl; DIN 1045-1: a
// raised gamma_c).
void Plain_Concrete(Calc21_Plausibility *p)
{
    Calc21_Block *b = p->block;
    // Each refusal returns before the materials are touched. The function is reached both from a
    // safety check without steel and from a design without usable steel.
    if (!p->new_code || p->oenorm) {
        Calc21_Fail(p, " alte Norm: unbewehrter Beton nicht möglich !\n", nullptr);
        return;
    }
    if (b->section_kind == CALC21_POLYGON) {
        Calc21_Fail(p, " polygonaler Querschnitt: unbewehrte Ausführung nicht verfügbar !\n", nullptr);
        return;
    }
    Material_Set *m = &b->materials;
    Concrete_Material &c = m->concrete[0];
    if (p->eurocode || p->bridge_code) {
        // An alpha_cc that was entered keeps its value; the annex value for plain concrete
        // replaces it just while alpha_entered is below the tolerance.
        if (m->annex && c.alpha_entered < TOL)
            c.alpha_cc = m->annex->alpha_cc_pl;
    } else {
        m->gamma_c = Stbmat_Concrete_Factor(m->factor_kind, c.fck, m->gamma_c);
    }
    // The laws built in Material_Values rest on the former alpha_cc and gamma_c, so they are built
    // anew.
    Stbmat_Design_Laws(m, 0);
}

// Step 9: arrangement mode and minimum reinforcement of the design.
void Minimum_Reinforcement(Calc21_Plausibility *p)
{
    Calc21_Block *b = p->block;
    // A reference, so the corrections below go straight into the block. Free bars and polygons are
    // fixed at -1; for the other sections a mode too high for the shape falls back, while lower
    // and negative values pass.
    int &mode = b->distribution_mode;
    switch (b->section_kind) {
    case CALC21_RECTANGLE:
        if (Calc21_Free_Bars(p))
            mode = -1;
        else if (mode > 3)
            mode = 1;
        break;
    case CALC21_T_SECTION:
    case CALC21_I_SECTION:
        if (mode > 1)
            mode = 1;
        break;
    case CALC21_POLYGON:
        mode = -1;
        break;
    default:
        if (mode > 0)
            mode = 0;
        break;
    }
    if (CALC21_PLAIN_CONCRETE)
        Plain_Concrete(p);
    else
        Minimum_Ratio(p);
}

// Step 10: the areas the analysis starts from.
void Analysis_Areas(Calc21_Plausibility *p)
{
    Calc21_Block *b = p->block;
    const int n = Group_Count(b);
    // Must run before the loop below, which reads the start area and rank changed here. A single
    // bar with a weight under 0.1 is enough to reset its whole group.
    if (Calc21_Free_Bars(p))
        for (int i = 0; i < b->free_bar_count; ++i)
            if (b->free_bars[i].weight < 0.1) {
                const int g = b->free_bars[i].group - 1; // checked to lie in 0 .. n - 1
                CALC21_START_AREAS[g] = 0.0;
                b->groups[g].rank = 0;
            }
    for (int i = 0; i < n; ++i) {
        Calc21_Group_Row &g = b->groups[i];
        const double s = CALC21_START_AREAS[i];
        // Sorts the groups into open and fixed ones. With maximum 10, start 0 and rank 1 the area
        // becomes the negative marker; with rank 0 it is 0. With start 10 the group is full: its
        // rank goes to 0 and its area is 10 * 0.0001 = 0.001 m².
        if (s + TOL <= g.max_area) {
            g.area = (g.rank == 0 && s < TOL) ? 0.0 : -0.0001; // the driver puts in the unit area
        } else {
            g.rank = 0;
            g.area = s < TOL ? 0.0 : g.max_area * 0.0001;
        }
    }
    if (!p->new_code)
        b->fire_on = b->fire_table_on = 0;
    if (b->section_kind == CALC21_POLYGON && b->crack_on) {
        // Switched off as well as refused, so that Crack_Rules does not add messages about
        // settings that no longer matter.
        b->crack_on = 0;
        Calc21_Fail(p, " polygonaler Querschnitt: Rissnachweis kann nicht geführt werden !\n", nullptr);
    }
}

// Step 11 with the old DIN 1045.
void Old_Code_Design_Rules(Calc21_Block *b)
{
    b->fire_table_member = 0;
    if (b->shear_on && b->link_steel > 2 && b->link_steel != 13)
        b->link_steel = 2;
}

// Step 12: crack settings.
void Crack_Rules(Calc21_Plausibility *p)
{
    Calc21_Block *b = p->block;
    if (!b->crack_on)
        return;
    // Replaced before the method is read below, so that all later tests see the corrected value.
    if (p->new_code && p->oenorm && b->crack_method == 4)
        b->crack_method = 1;
    const int method = b->crack_method;
    // Method 0 works with a permissible steel strain and needs neither diameter nor crack width;
    // negative methods need no entry at all.
    if (method == 0) {
        if (b->permissible_steel_strain < TOL)
            Calc21_Fail(p, " Rissnachweis: zul. Dehnung ?\n", nullptr);
        return;
    }
    if (method < 0)
        return;
    const int n = Group_Count(b);
    // The diameter is tested when there is exactly one group; with several groups none is tested
    // here.
    if (n == 0 || (n == 1 && b->groups[0].bar_diameter < TOL))
        Calc21_Fail(p, " Rissnachweis: Grenzdurchmesser ?\n", nullptr);
    bool from_class = false;
    if (!p->new_code && (method == 1 || method == 4)) {
        // DIN 1045 (7.88), Table 14: permissible widths by environment.
        const int exposure = b->environment_class;
        if (exposure >= 0) {
            // Overwrites an entered width: class 0 gives 0.4, classes 1 to 3 give 0.25, class 4
            // gives 0.2 and higher ones 0.15. A negative class means not confirmed, and the run is
            // refused.
            b->wk = exposure == 0 ? 0.4 : exposure <= 3 ? 0.25 : exposure == 4 ? 0.2 : 0.15;
            from_class = true;
        } else {
            Calc21_Fail(p, nullptr,
                        "Rissnachweis:\nZur Ermittlung der zulässigen Rissbreite bitte die\n"
                        "Umweltbedingung im Eigenschaftsblatt bestätigen!");
        }
    }
    if (p->new_code)
        b->environment_class = -1;
    if (!from_class && b->wk < TOL)
        Calc21_Fail(p, " Rissnachweis: Rissbreite ?\n", nullptr);
    if (b->section_kind == CALC21_POLYGON || Calc21_Free_Bars(p))
        b->kc_choice = 2;
}

// Step 13: fatigue settings.
void Fatigue_Rules(Calc21_Plausibility *p)
{
    Calc21_Block *b = p->block;
    if (!b->fatigue_on)
        return;
    const char *range_missing = " Schwingnachweis: Schwingbreite ?\n";
    if (b->fatigue_on == 1 && b->design_list.count < 2)
        Calc21_Fail(p, " Schwingnachweis: Anzahl Lastfälle ‗ 2 !\n", nullptr);
    // The old codes know one stress range and no fatigue check for shear, so the shear switch is
    // cleared and the steel factor is neutral.
    if (!p->new_code) {
        b->fatigue_range = b->fatigue_old_range;
        if (b->fatigue_range < TOL)
            Calc21_Fail(p, range_missing, nullptr);
        b->gamma_c_fat = 0.0;
        b->fatigue_shear = 0;
        b->gamma_s_fat = 1.0;
        return;
    }
    const bool simplified = b->fatigue_simplified != 0;
    b->fatigue_range = simplified ? b->fatigue_steel_range_simplified : b->fatigue_steel_range;
    // A missing range refuses the run just while the steel check is on; the same holds for the
    // links below.
    if (b->fatigue_steel_on && b->fatigue_range < TOL)
        Calc21_Fail(p, range_missing, nullptr);
    if (b->fatigue_shear) {
        b->fatigue_shear_range = simplified ? b->fatigue_link_range_simplified : b->fatigue_link_range;
        if (b->fatigue_steel_on && b->fatigue_shear_range < TOL)
            Calc21_Fail(p, " Ermüdungsnachweis: Schwingbreite für Querkraft ?\n", nullptr);
    }
    // Taken from the material set as it stands now, after the partial factors and a possible
    // change for plain concrete. The simplified check uses 1.0 for steel.
    b->gamma_s_fat = simplified ? 1.0 : b->materials.gamma_s;
    b->gamma_c_fat = b->materials.gamma_c;
}

// Step 14: stress limits as ratios and as stresses (f_yk = f_yd gamma_s).
void Stress_Rules(Calc21_Block *b)
{
    if (!b->stress_switch)
        return;
    const Material_Set &m = b->materials;
    const double fck = m.concrete[0].fck;
    // The first entry stands for all groups, because Copy_Steel made the others from it. With fyd
    // = 434.8 and gamma_s = 1.15 this gives back about 500.
    const double fyk = m.steel[0].fyd * m.gamma_s;
    // One of the two forms is entered and the other derived, so that both agree afterwards: with
    // fck = 30 a limit of 18 gives the ratio 0.6, and the ratio 0.6 gives 18. A strength of zero
    // gives the ratio 0 instead of a division by zero.
    if (b->concrete_limit_as_stress == 1)
        b->concrete_limit_ratio = fck > 0.0 ? b->concrete_limit / fck : 0.0;
    else
        b->concrete_limit = fck * b->concrete_limit_ratio;
    if (b->steel_limit_as_stress == 1)
        b->steel_limit_ratio = fyk > 0.0 ? b->steel_limit / fyk : 0.0;
    else
        b->steel_limit = fyk * b->steel_limit_ratio;
}

// Step 15: the bars of each group that carry reinforcement.
void Free_Bar_Counts(Calc21_Plausibility *p)
{
    Calc21_Block *b = p->block;
    if (!Calc21_Free_Bars(p))
        return;
    for (int g = 0; g < Group_Count(b); ++g)
        b->group_bar_counts[g].bar_count = 0;
    // Bars of weight 0.1 or less are left out, so a group can end with a count of 0.
    for (int i = 0; i < b->free_bar_count; ++i)
        if (b->free_bars[i].weight > 0.1)
            ++b->group_bar_counts[b->free_bars[i].group - 1].bar_count;
}

bool Row_Without_Forces(const Calc21_Combination_Row &r)
{
    return r.n == 0.0 && r.m_y == 0.0 && r.m_z == 0.0 && r.n_2 == 0.0 && r.m_y_2 == 0.0 && r.m_z_2 == 0.0 &&
           r.v_y == 0.0 && r.v_z == 0.0 && r.t == 0.0;
}

// Step 18: a refused run drops the trailing rows without any force.
int Refused(Calc21_Block *b)
{
    // Takes the appended minimum rows off again, and with them any entered rows without forces at
    // the end of the list. An empty row in front of a loaded one stays. Just the count shrinks;
    // the memory is kept.
    Calc21_Combination_List &list = b->design_list;
    while (list.rows && list.count > 0 && Row_Without_Forces(list.rows[list.count - 1]))
        --list.count;
    return 1;
}

} // namespace

// A message has two outlets, the printed list and a box on the screen, and either text may be
// null. The text is passed as an argument to "%s", so a percent sign in it is not read as a
// format. Boxes are held back in refresh mode.
void Calc21_Say(const Calc21_Plausibility *p, const char *list_text, const char *box_text)
{
    if (list_text && p->stream)
        Vev_Printf(p->stream, "%s", list_text);
    if (box_text && !REFRESH_MODE)
        PrintMessage("%s", box_text);
}

// Marks the run as refused without ending it. The later steps still run, so one pass can report
// several missing entries; the mark is evaluated at the very end.
void Calc21_Fail(Calc21_Plausibility *p, const char *list_text, const char *box_text)
{
    Calc21_Say(p, list_text, box_text);
    p->failed = true;
}

// Reads the layout and the code flag at the moment of the call, so new_code must be set first.
// Layout_Groups relies on it after lowering the layout for old codes.
bool Calc21_Free_Bars(const Calc21_Plausibility *p)
{
    return p->block->section_kind == CALC21_RECTANGLE && p->block->bar_layout == 3 && p->new_code;
}

double Calc21_Drying_Perimeter(const Calc21_Block *b)
{
    if (!b)
        return 0.0;
    switch (b->section_kind) {
    case CALC21_RECTANGLE: return 2.0 * (b->height + b->width);
    case CALC21_T_SECTION: return 2.0 * (b->height + std::max(b->width, b->lower_width));
    case CALC21_I_SECTION: return 2.0 * (b->height + b->top_flange_width + b->lower_width - b->width);
    case CALC21_POLYGON: return b->concrete_area * 10000.0 * 0.13333333333333333;
    default: return 0.0;
    }
}

// Runs the steps in a fixed order and returns 0 when the calculation may start, 1 when it is
// refused. Unusable material or group data end it at once; later errors are collected in the run
// record. Start_Areas decides which of the remaining steps are taken.
int Calc21_Check_Plausibility(Calc21_Block *block, FILE *stream)
{
    if (!block)
        return 1;
    Calc21_Block *b = block;
    Calc21_Plausibility run{};
    Calc21_Plausibility *p = &run;
    p->block = b;
    p->stream = stream;
    // A reference into the block, not a copy: the steel array replaced in Layout_Groups and the
    // factors set in Material_Values are seen through it further down.
    const Material_Set &m = b->materials;
    p->new_code = m.new_codes != 0;
    p->oenorm = m.austrian != 0;
    p->eurocode = m.ec2 != 0;
    p->bridge_code = m.ec2_bridge != 0;
    p->din_fb_102 = m.bridge != 0;

    // Has to come before Clear_Results, which loops over this count.
    if (b->design_list.count < 0 || (b->design_list.count > 0 && !b->design_list.rows))
        b->design_list.count = 0;
    Clear_Results(b);
    // Layout_Groups stands last in the condition because it copies the first steel entry, which
    // the tests before it prove to exist.
    if (!m.steel || m.steel_count < 1 || !m.concrete || m.concrete_count < 1 || !Layout_Groups(p)) {
        Calc21_Say(p, MATERIAL_ERROR, nullptr);
        return Refused(b);
    }
    Code_Rules(p);
    if (p->new_code)
        Material_Values(p);
    // These shapes are their own equivalent section. For a polygon the fields hold counts, so
    // nothing may be copied from them.
    if (b->section_kind != CALC21_POLYGON) {
        b->equivalent_width = b->width;
        b->equivalent_height = b->height;
        b->equivalent_bottom_cover = b->bottom_cover;
        b->equivalent_top_cover = b->top_cover;
        b->equivalent_right_cover = b->right_cover;
        b->equivalent_left_cover = b->left_cover;
    }
    // Follows Material_Values, since the factors passed on are set there. Kinds 2 and 3 differ in
    // the last argument alone.
    if ((b->calc_kind == 2 || b->calc_kind == 3) && p->new_code &&
        Stbmat_Apply_Factors(&b->materials, m.gamma_c, m.gamma_s, b->calc_kind == 2 ? 1 : 0) != 1)
        Calc21_Fail(p, " Speicherfehler\n", nullptr); // nothing switched: nothing to restore either

    const Next_Step next = Start_Areas(p);
    if (next == NEXT_PLAIN)
        Plain_Concrete(p);
    // The design and the service run pass through here; the other kinds skip the crack, fatigue
    // and stress settings altogether.
    if (next == NEXT_MINIMUM || next == NEXT_ANALYSIS_AREAS) {
        if (next == NEXT_MINIMUM)
            Minimum_Reinforcement(p);
        Analysis_Areas(p);
        if (b->calc_kind == 0) {
            if (p->new_code)
                Calc21_Design_Rules(p);
            else
                Old_Code_Design_Rules(b);
        }
        Crack_Rules(p);
        Fatigue_Rules(p);
        Stress_Rules(b);
        Free_Bar_Counts(p);
    }
    // Reached by refused runs as well, except those that ended early with the material error or a
    // null block.
    Calc21_Open_Aux_Lists();
    return p->failed ? Refused(b) : 0;
}
