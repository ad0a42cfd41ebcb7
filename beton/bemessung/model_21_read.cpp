// model_21_read.cpp - the readers of the member-21 input file (contracts
// in model_21_file.h): the import entry, the standard section part, the
// bending list and the parameter part.
//
// Each reader fills a copy of its target and hands it over only when the
// whole part was read (and checked): a short or refused read leaves the
// caller's record and lists as they were. Parameter items are numbered in
// file order (1 to 75); "from V" is the first format version that carries
// an item, and an absent item gets the older program's default.
#include <algorithm>
#include <iterator>
#include <cstring>
#include <initializer_list>

#include "beton/bemessung/material_old_block.h"
#include "beton/bemessung/model_21_file.h"
#include "beton/bemessung/model_21_file_internal.h"
#include "beton/bemessung/model_21_internal.h"
#include "beton/bemessung/model_21_polygon.h"
#include "beton/bemessung/old_file_lines.h"
#include "beton/bemessung/old_file_numbers.h"
#include "beton/bemessung/old_file_shape.h"
#include "beton_ec2/querschnitt/keyword_file.h"
#include "didivaze/xziruri_section.h"
#include "frame/mem_alloc.h"
#include "frame/position_state.h"
#include "material/reinforcement_tables.h"
#include "nad/design_state_guard.h"
#include "platform/gui/message.h"
#include "platform/log.h"

namespace {

// Four one-digit numbers with a separator each take 8 characters.
constexpr int ROW_BYTES = 8;                    // least bytes of a row of four numbers
// One byte of the slot is left for the terminating null.
constexpr int TEXT_KEEP = CALC21_TEXT_SIZE - 1; // characters of a text or remark line
constexpr int LINE_READ = OLD_REMARK_READ;       // characters a text line is read with

const char *const TEXT_CRACK_POLYGON = "RISSNACHWEIS\nfür einen polygonal berandeten Querschnitt:\n"
                                       "Da das Nachweisergebnis i.A. sehr ungenau ist\n"
                                       "wird der Rissnachweis nicht mehr angeboten.\n"
                                       "Bitte verwenden Sie einen typisierten Querschnitt.";

// Bar diameters [mm] of the bar choices' diameter indexes.
constexpr double BAR_DIAMETERS[12] = {6, 7, 8, 9, 10, 12, 14, 16, 20, 25, 28, 32};

// ---- reading ---------------------------------------------------------------

struct Reader {
    // Borrowed: the readers move its position but do not close it.
    FILE *f;
    // Model21_Read_Section_Part starts with 0 and reads the version into it; the other readers
    // take it from MODEL21_FILE_VERSION.
    int v;        // format version
    // Names the failing entry in the log, so each step sets it before it reads.
    int item = 0; // parameter item being read

    bool Ints(std::initializer_list<int *> targets) { return Old_Read_Ints(f, targets); }
    bool Reals(std::initializer_list<double *> targets) { return Old_Read_Reals(f, targets); }
    // Numbers that the record does not take still have to be read off, or the items after them
    // would start at the wrong place.
    bool Skip_Ints(int n)
    {
        for (int i = 0, dummy; i < n; ++i)
            if (!Ints({&dummy}))
                return false;
        return true;
    }
    bool Skip_Reals(int n)
    {
        for (int i = 0; i < n; ++i) {
            double dummy;
            if (!Reals({&dummy}))
                return false;
        }
        return true;
    }
    // Passes over the rest of the line (its line end included).
    void Line_End()
    {
        // An int, so that EOF stays distinct from every character value.
        int c;
        while ((c = std::fgetc(f)) != EOF && c != '\n') {
        }
    }
};

// The record's five lists in turn; null behind the last.
Calc21_Combination_List *List(Model21_Section &r, int i)
{
    // The loops that detach, free and hand over lists run through this table until null. A list
    // missing here would leave a working copy and the caller's record sharing the same rows.
    Calc21_Combination_List *lists[] = {&r.design_list, &r.crack_list, &r.fatigue_list, &r.stress_list,
                                        &r.fire_list};
    return i < 5 ? lists[i] : nullptr;
}

// n zeroed rows (n >= 0) into *rows, which holds none before.
Calc21_Combination_Row *New_Rows(int n)
{
    Calc21_Combination_Row *rows = nullptr;
    // -1 is the success result of this allocation; anything else ends in the out-of-memory stop.
    if (Calc21_Alloc_Combinations(&rows, n) != -1)
        Stop_Out_Of_Memory();
    return rows;
}

// The list's rows as a new array of their own.
void Own_Rows(Calc21_Combination_List *list)
{
    if (!list->rows)
        return;
    // A negative count is treated as an empty list, which keeps the size of the copy below valid.
    const int n = std::max(list->count, 0);
    Calc21_Combination_Row *rows = New_Rows(n);
    std::memcpy(rows, list->rows, static_cast<size_t>(n) * sizeof *rows);
    // The old rows are not freed: the list is a copy, and they still belong to the record it was
    // copied from.
    list->rows = rows;
}

// A list of count rows read from the file (a count, then the given
// positions of each row; the others 0). The list's rows, which the list
// must not own yet, are set only when all were read.
bool Read_Rows(Reader &rd, Calc21_Combination_List *list, std::initializer_list<int> positions)
{
    int n;
    // The count is checked before any row is allocated, so a refused count leaves nothing to
    // release.
    if (!Old_Read_Count(rd.f, &n, ROW_BYTES)) {
        Platform_Logf("read", "Eingabedatei: Eintrag %d: Anzahl unzulässig", rd.item);
        return false;
    }
    Calc21_Combination_Row *rows = New_Rows(n);
    for (int i = 0; i < n; ++i)
        for (int p : positions)
            if (!rd.Reals({&Model21_Slot(rows[i], p)})) {
                // The list does not know these rows yet, so they have to be released here; the
                // caller's cleanup would miss them.
                Calc21_Free_Combinations(&rows);
                return false;
            }
    list->rows = rows;
    list->count = n;
    return true;
}

// A list of one row (factor, n, m_y, m_z), the rest 0.
void One_Row(Calc21_Combination_List *list, double factor, double n, double m_y, double m_z)
{
    // The row comes zeroed from New_Rows, so the fields not set below are 0.
    list->rows = New_Rows(1);
    list->count = 1;
    list->rows[0].factor = factor;
    list->rows[0].n = n;
    list->rows[0].m_y = m_y;
    list->rows[0].m_z = m_z;
}

// Link steel codes of older files; 105 is the glass-fibre bar (5) as the
// writer stores it, a 5 of an older file the free steel.
int Link_Steel_Code(int code, int v)
{
    // The version decides what a code means: 11 becomes 13 in a file of version 97939 but stays 11
    // in one of 97940.
    if (v <= 97939 && code == 11)
        return 13;
    if (v <= 97968 && code == 9)
        return 13;
    // Has to come before the next test, which would turn 105 into 13 because it is above 13.
    if (code == 105)
        return 5;
    if (code == 5 || code > 13)
        return 13;
    return code;
}

int Groups(const Model21_Section &r)
{
    // Read_Bending has already refused counts outside this range, so in the reading order used
    // here the clamp changes nothing; it bounds the loops over the groups.
    return std::clamp(r.group_count, 0, CALC21_MAX_GROUPS);
}

// Items 1 to 9: bending settings and groups.
bool Read_Bending(Reader &rd, Model21_Section &r)
{
    const int v = rd.v;
    rd.item = 1;
    if (!rd.Ints({&r.calc_kind, &r.bending_option_1}))
        return false;
    rd.item = 2;
    if (!rd.Ints({&r.min_value_is_ratio}) || !rd.Reals({&r.min_reinforcement_option}) ||
        !rd.Ints({&r.max_value_is_ratio}) || !rd.Reals({&r.max_reinforcement}) || !rd.Ints({&r.group_count}))
        return false;
    // Refused before items 3 and 4 use the count as the bound of their index into the groups.
    if (r.group_count < 0 || r.group_count > CALC21_MAX_GROUPS) {
        Platform_Logf("read", "Eingabedatei: %d Bewehrungsgruppen, höchstens %d", r.group_count, CALC21_MAX_GROUPS);
        return false;
    }
    const int n = r.group_count;
    rd.item = 3;
    for (int g = 0; g < n; ++g)
        if (!rd.Ints({&r.groups[g].active}) || !rd.Reals({&r.groups[g].base_area, &r.groups[g].max_area}))
            return false;
    rd.item = 4;
    // The file holds item 3 for all groups first and then item 4 for all groups, so the two loops
    // cannot be merged.
    for (int g = 0; g < n; ++g) {
        // The pattern of all items: the default is set first, and the read overwrites it when the
        // file is new enough to carry the item.
        r.groups[g].group_factor = 1.0;
        if (v >= 97943 && !rd.Reals({&r.groups[g].group_factor}))
            return false;
    }
    rd.item = 5;
    // One real that the record does not take; it is read off to reach item 6.
    if (v >= 97925 && !rd.Skip_Reals(1))
        return false;
    rd.item = 6;
    r.shear_long_cover = 0.0;
    if (v >= 97929 && !rd.Reals({&r.shear_long_cover}))
        return false;
    rd.item = 7;
    r.torsion_wall_thickness = 0.0;
    if (v >= 97941 && !rd.Reals({&r.torsion_wall_thickness}))
        return false;
    rd.item = 8;
    r.start_links = 0.0;
    if (v >= 97935 && !rd.Reals({&r.start_links}))
        return false;
    rd.item = 9;
    r.use_min_eccentricity = 0;
    // An older file ends this part successfully with the default; a newer one succeeds only if the
    // read does.
    return v < 97972 || rd.Ints({&r.use_min_eccentricity});
}

// Items 10 to 27: tabulated data and fire.
bool Read_Fire(Reader &rd, Model21_Section &r)
{
    const int v = rd.v;
    const int n = Groups(r);
    rd.item = 10;
    r.fire_table_on = 0;
    r.fire_table_value = 0.0;
    if (v >= 97936 && (!rd.Ints({&r.fire_table_on}) || !rd.Reals({&r.fire_table_value})))
        return false;
    rd.item = 11;
    r.fire_table_member = 0;
    r.fire_eta = r.fire_mu = 0.7;
    if (v >= 97939 && (!rd.Ints({&r.fire_table_member}) || !rd.Reals({&r.fire_eta, &r.fire_mu})))
        return false;
    // The items stand in file order, not in order of their first version: this one came with
    // 97958, the next already with 97937. Sorting them by version would break the reading.
    rd.item = 12;
    r.fire_table_mode = -1;
    if (v >= 97958 && !rd.Ints({&r.fire_table_mode}))
        return false;
    rd.item = 13;
    r.fire_check_switch = 1;
    if (v >= 97937 && !rd.Ints({&r.fire_check_switch}))
        return false;
    // Items 14 to 16 came together, so one branch reads all three and the other sets all their
    // defaults.
    if (v >= 97949) {
        rd.item = 14;
        if (!rd.Ints({&r.fire_az_given, &r.fire_sides, &r.fire_duration, &r.fire_zone_count, &r.fire_member_kind,
                      &r.fire_aggregate, &r.profile_only, &r.fire_steel_cold_worked}))
            return false;
        rd.item = 15;
        if (!Read_Rows(rd, &r.fire_list, {0, 1, 2, 3}))
            return false;
        rd.item = 16;
        if (!rd.Ints({&r.fire_on, &r.profile_requested}))
            return false;
    } else {
        r.fire_az_given = 1;
        r.fire_sides = 15;
        r.fire_duration = 90;
        r.fire_zone_count = 10;
        r.fire_member_kind = 1;
        r.fire_aggregate = r.fire_steel_cold_worked = 0;
        r.profile_only = 0;
        // One row of factor 1 without forces, so that the list is not empty for a file that
        // carries none.
        One_Row(&r.fire_list, 1.0, 0.0, 0.0, 0.0);
        r.fire_on = 0;
        r.profile_requested = 1;
    }
    rd.item = 17;
    r.fire_density = 2300.0;
    r.fire_convection = 25.0;
    r.fire_emissivity = 0.7;
    if (v >= 97950 && !rd.Reals({&r.fire_density, &r.fire_convection, &r.fire_emissivity}))
        return false;
    rd.item = 18;
    r.fire_moisture = 1.5;
    r.fire_concrete_temperature = 300.0;
    r.fire_az_top = r.fire_az_bottom = 3.0;
    if (v >= 97951 && !rd.Reals({&r.fire_moisture, &r.fire_concrete_temperature, &r.fire_az_top, &r.fire_az_bottom}))
        return false;
    rd.item = 19;
    r.fire_az_left = r.fire_az_right = 3.0;
    r.hot_material_laws = 0;
    if (v >= 97952 && (!rd.Reals({&r.fire_az_left, &r.fire_az_right}) || !rd.Ints({&r.hot_material_laws})))
        return false;
    rd.item = 20;
    // The default is needed for each group even when the file has no temperatures, hence the
    // version test inside the loop.
    for (int g = 0; g < n; ++g) {
        r.groups[g].given_temperature = 700.0;
        if (v >= 97951 && !rd.Reals({&r.groups[g].given_temperature}))
            return false;
    }
    rd.item = 21;
    r.fire_az = 0.0;
    if (v >= 97953 && !rd.Reals({&r.fire_az}))
        return false;
    rd.item = 22;
    r.fire_table_set = 1;
    r.hot_analysis_method = 0; // the fire side code
    r.fire_no_thermal_strain = 0;
    if (v >= 97954 && !rd.Ints({&r.fire_table_set, &r.hot_analysis_method, &r.fire_no_thermal_strain}))
        return false;
    rd.item = 23;
    // Needs the method of item 22. Only a 97954 file with a method other than 0 starts from 0
    // here.
    r.fire_accuracy = v == 97954 && r.hot_analysis_method != 0 ? 0 : 1;
    r.fire_curve = 0;
    if (v >= 97955) {
        if (!rd.Ints({&r.fire_accuracy, &r.fire_curve}))
            return false;
        // Any code other than 1 counts as 0.
        r.fire_curve = r.fire_curve == 1 ? 1 : 0;
    }
    // Up to 97960 the method decides, even over an accuracy read just above: a 97958 file with
    // method 2 and accuracy 1 ends with accuracy 0. A negative method leaves the value as it is.
    if (v <= 97960 && r.hot_analysis_method >= 0)
        r.fire_accuracy = r.hot_analysis_method == 0 ? 1 : 0;
    rd.item = 24;
    r.fire_effective_length = 6.0;
    if (v >= 97956 && !rd.Reals({&r.fire_effective_length}))
        return false;
    rd.item = 25;
    r.fire_critical_temperature = 500.0;
    if (v >= 97958 && !rd.Reals({&r.fire_critical_temperature}))
        return false;
    rd.item = 26;
    r.fire_reference_choice = 0;
    if (v >= 97962 && !rd.Ints({&r.fire_reference_choice}))
        return false;
    rd.item = 27;
    r.fire_upper_conductivity = 0;
    r.fire_given_temperature = 0.0;
    // Both numbers of the item must be read; the && keeps them in file order.
    return v < 97964 || (rd.Ints({&r.fire_upper_conductivity}) && rd.Reals({&r.fire_given_temperature}));
}

// Items 28 to 38: crack width.
bool Read_Crack(Reader &rd, Model21_Section &r)
{
    const int v = rd.v;
    const int n = Groups(r);
    if (v >= 97960)
        Model21_Read_Temperature_Store(); // the position's profiles; its result does not matter
    rd.item = 28;
    if (!rd.Ints({&r.crack_on}))
        return false;
    // The switch is read first and then overruled, so the position in the file stays right. The
    // polygon section gets a message, but only when the file asked for the check.
    if (r.section_kind == 4 && r.crack_on != 0) {
        Model21_Message(TEXT_CRACK_POLYGON);
        r.crack_on = 0;
    } else if (r.bar_layout == 3) {
        // With this bar layout the check is switched off without a message.
        r.crack_on = 0;
    }
    rd.item = 29;
    double r1, r2; // positions 2 and 3 of the crack list's row in files without the list
    // All four numbers are in the file of every version; from 97934 on the last two are read but
    // not used, because the list of item 30 replaces them.
    if (!rd.Reals({&r.permissible_steel_strain, &r.restraint_force, &r1, &r2}))
        return false;
    rd.item = 30;
    if (v >= 97934) {
        if (!Read_Rows(rd, &r.crack_list, {0, 1, 2, 3}))
            return false;
    } else {
        // An older file with restraint force 120 and the two further values 5 and 0 gives the
        // single row factor 1, n 120, m_y 5, m_z 0.
        One_Row(&r.crack_list, 1.0, r.restraint_force, r1, r2);
    }
    rd.item = 31;
    r.crack_method = 1;
    r.environment_class = 1;
    if (v >= 97907) {
        if (!rd.Ints({&r.crack_method, &r.environment_class}))
            return false;
        // Versions 97907 and 97908 hold the code the other way round: a 1 becomes 0 and anything
        // else 1.
        if (v <= 97908)
            r.crack_method = r.crack_method == 1 ? 0 : 1;
    }
    rd.item = 32;
    for (int g = 0; g < n; ++g) {
        // Each group gets this diameter in files before 97907.
        r.groups[g].bar_diameter = 16.0;
        if (v >= 97907 && !rd.Reals({&r.groups[g].bar_diameter}))
            return false;
    }
    rd.item = 33;
    // The default depends on the environment class, so item 31 must be settled first: class 1
    // gives 0.4, any other 0.25.
    r.wk = r.environment_class == 1 ? 0.4 : 0.25;
    r.bond_class = 0;
    if (v >= 97909 && (!rd.Reals({&r.wk}) || !rd.Ints({&r.bond_class})))
        return false;
    rd.item = 34;
    r.kc_choice = 2;
    r.fct_ratio_first_crack = 1.0;
    if (v >= 97924 && (!rd.Ints({&r.kc_choice}) || !rd.Reals({&r.fct_ratio_first_crack})))
        return false;
    // Not an item of the file; it is set to 1 for every version.
    r.crack_width_on = 1;
    rd.item = 35;
    r.k_choice = 0;
    if (v >= 97930 && !rd.Ints({&r.k_choice}))
        return false;
    rd.item = 36;
    r.kt_choice = 0; // read and discarded
    if (v >= 97942 && !rd.Skip_Ints(1))
        return false;
    rd.item = 37;
    r.keep_min_fct = 0;
    if (v >= 97957 && !rd.Ints({&r.keep_min_fct}))
        return false;
    rd.item = 38;
    // Files before 97967 use the first-crack ratio for the final crack too, so item 34 has to be
    // read before this.
    r.fct_ratio_final_crack = r.fct_ratio_first_crack;
    return v < 97967 || rd.Reals({&r.fct_ratio_final_crack});
}

// Items 39 to 46: fatigue.
bool Read_Fatigue(Reader &rd, Model21_Section &r)
{
    const int v = rd.v;
    // Taken from the materials in the record, so these must be filled before the parameter part is
    // read; Model21_Import reads the material block first for that reason.
    const bool new_codes = r.materials.new_codes != 0;
    rd.item = 39;
    double range = 0.0; // the current code's stress range before 97919
    if (!rd.Ints({&r.fatigue_on}) || !rd.Reals({&range}))
        return false;
    rd.item = 40;
    r.fatigue_simplified = 0;
    // The real of item 39 changes its meaning here. From 97919 it is the older code's range.
    // Before that it belongs to the code in force: 160 goes to the steel range with new codes (the
    // older one becomes 180), otherwise to the older range (the steel range becomes 175).
    if (v >= 97919) {
        r.fatigue_old_range = range;
        if (!rd.Reals({&r.fatigue_steel_range}) || !rd.Ints({&r.fatigue_simplified}))
            return false;
    } else if (new_codes) {
        r.fatigue_steel_range = range;
        r.fatigue_old_range = 180.0;
    } else {
        r.fatigue_old_range = range;
        r.fatigue_steel_range = 175.0;
    }
    rd.item = 41;
    if (v >= 97920) {
        if (!rd.Reals({&r.fatigue_steel_range_simplified}) || !rd.Ints({&r.fatigue_steel_on, &r.fatigue_concrete_on}))
            return false;
    } else {
        r.fatigue_steel_on = r.fatigue_concrete_on = 1;
        // Version 97919 knows the simplified check but has no range of its own for it, so with new
        // codes the steel range serves for both. In the other older cases 70 is set.
        const bool own = v == 97919 && new_codes && r.fatigue_simplified != 0;
        r.fatigue_steel_range_simplified = own ? r.fatigue_steel_range : 70.0;
    }
    // The range in force, chosen once items 39 to 41 have settled all three candidates. It is
    // derived, not read, so it has to be set again if one of them changes.
    r.fatigue_range = !new_codes                 ? r.fatigue_old_range
                      : r.fatigue_simplified != 0 ? r.fatigue_steel_range_simplified
                                                  : r.fatigue_steel_range;
    rd.item = 42;
    r.fatigue_start_age = 28;
    if (v >= 97922 && !rd.Ints({&r.fatigue_start_age}))
        return false;
    rd.item = 43;
    r.fatigue_shear = 0;
    r.fatigue_link_range_simplified = 70.0;
    if (v >= 97923 && (!rd.Ints({&r.fatigue_shear}) || !rd.Reals({&r.fatigue_link_range_simplified})))
        return false;
    rd.item = 44;
    r.fatigue_link_range = 80.0;
    if (v >= 97945 && !rd.Reals({&r.fatigue_link_range}))
        return false;
    // Chosen after items 43 and 44 for the same reason; without new codes there is no link range
    // and the value is 0.
    r.fatigue_shear_range = !new_codes                 ? 0.0
                            : r.fatigue_simplified == 1 ? r.fatigue_link_range_simplified
                                                        : r.fatigue_link_range;
    // Done after the read, so that a polygon file with the switch set is still passed over
    // correctly.
    if (r.section_kind == 4)
        r.fatigue_shear = 0;
    rd.item = 45;
    // The default follows the simplified switch of item 40: 1.0 with it, 1.15 without.
    r.gamma_s_fat = r.fatigue_simplified != 0 ? 1.0 : 1.15;
    r.gamma_c_fat = 1.5;
    if (v >= 97927 && !rd.Reals({&r.gamma_s_fat, &r.gamma_c_fat}))
        return false;
    rd.item = 46;
    // Positions 4 to 8 are not in the file and stay 0, as the rows start zeroed.
    if (v >= 97944)
        return Read_Rows(rd, &r.fatigue_list, {0, 1, 2, 3, 9, 10, 11});
    // Two rows of factor 1; their forces in older files.
    r.fatigue_list.rows = New_Rows(2);
    // The rows belong to the list from here on, before their forces are read; if a read below
    // fails, the cleanup in Model21_Read finds them through the list.
    r.fatigue_list.count = 2;
    Calc21_Combination_Row *rows = r.fatigue_list.rows;
    rows[0].factor = rows[1].factor = 1.0;
    if (v >= 97904 && !rd.Reals({&rows[0].n, &rows[0].m_y, &rows[0].m_z, &rows[1].n, &rows[1].m_y, &rows[1].m_z}))
        return false;
    // So a file before 97904 has two rows without forces, one before 97923 only n and the moments,
    // and one up to 97943 the shear forces and torsion as well.
    return v < 97923 || rd.Reals({&rows[0].v_y, &rows[0].v_z, &rows[0].t, &rows[1].v_y, &rows[1].v_z, &rows[1].t});
}

// Items 47 to 51: stress limits.
bool Read_Stress(Reader &rd, Model21_Section &r)
{
    const int v = rd.v;
    const Material_Set &m = r.materials;
    // The first concrete and the first steel set the defaults below; an empty material list gives
    // 0 instead of an access behind it.
    const double fck = m.concrete_count > 0 ? m.concrete[0].fck : 0.0;
    const double fyd = m.steel_count > 0 ? m.steel[0].fyd : 0.0;
    rd.item = 47;
    if (v >= 97944) {
        if (!Read_Rows(rd, &r.stress_list, {0, 1, 2, 3}))
            return false;
        rd.item = 48;
        if (!rd.Ints({&r.stress_switch}) || !rd.Reals({&r.concrete_limit, &r.steel_limit}))
            return false;
    } else {
        One_Row(&r.stress_list, 1.0, 0.0, 0.0, 0.0);
        Calc21_Combination_Row &row = r.stress_list.rows[0];
        if (v >= 97911) {
            // Versions 97911 to 97943 hold a single row instead of a list, with three numbers
            // between the two limits that are read off and dropped.
            if (!rd.Ints({&r.stress_switch}) || !rd.Reals({&r.concrete_limit}) || !rd.Skip_Reals(3) ||
                !rd.Reals({&r.steel_limit, &row.n, &row.m_y, &row.m_z}))
                return false;
        } else {
            r.stress_switch = 0;
            // Without stored limits they follow from the materials: fck 30 gives 18, and fyd 400
            // gives 320 in the next line.
            r.concrete_limit = 0.6 * fck;
            r.steel_limit = 0.8 * fyd;
        }
    }
    rd.item = 49;
    if (v >= 97931) {
        if (!rd.Ints({&r.steel_limit_on, &r.concrete_limit_on}))
            return false;
    } else {
        // Older files have no switches, so a limit above 0.001 counts as switched on. The limits
        // must therefore be final by now.
        r.steel_limit_on = r.steel_limit > 0.001 ? 1 : 0;
        r.concrete_limit_on = r.concrete_limit > 0.001 ? 1 : 0;
    }
    rd.item = 50;
    r.linear_concrete = r.bar_stiffness_mode = 0;
    if (v >= 97932 && !rd.Ints({&r.linear_concrete, &r.bar_stiffness_mode}))
        return false;
    rd.item = 51;
    if (v >= 97938)
        return rd.Ints({&r.concrete_limit_as_stress, &r.steel_limit_as_stress}) &&
               rd.Reals({&r.concrete_limit_ratio, &r.steel_limit_ratio});
    // Before 97938 the limits are stresses, and the ratios are worked out from them below.
    r.concrete_limit_as_stress = r.steel_limit_as_stress = 1;
    // The steel ratio refers to fyd times gamma_s, not to fyd: with fyd 400 and gamma_s 1.25 the
    // divisor is 500, and a limit of 320 gives 0.64.
    const double steel = fyd * m.gamma_s;
    // A strength of 0, as with an empty material list, gives the ratio 0 instead of a division by
    // zero.
    r.concrete_limit_ratio = fck != 0.0 ? r.concrete_limit / fck : 0.0;
    r.steel_limit_ratio = steel != 0.0 ? r.steel_limit / steel : 0.0;
    return true;
}

// Items 52 to 66: shear.
bool Read_Shear(Reader &rd, Model21_Section &r)
{
    const int v = rd.v;
    rd.item = 52;
    r.shear_on = r.shear_member_type = r.link_steel = 0;
    if (v >= 97901) {
        if (!rd.Ints({&r.shear_on, &r.shear_member_type, &r.link_steel}))
            return false;
        // Applied to codes from the file only; the default 0 set above needs no translation.
        r.link_steel = Link_Steel_Code(r.link_steel, v);
    }
    // The order of the table is the order in the file: the first five values are item 53, the last
    // five item 54. Reordering it would put numbers into the wrong fields.
    double *box[10] = {&r.equivalent_width,        &r.equivalent_height,      &r.equivalent_bottom_cover,
                       &r.equivalent_top_cover,    &r.equivalent_right_cover, &r.equivalent_left_cover,
                       &r.web_thickness_1,         &r.web_thickness_2,        &r.slab_thickness_1,
                       &r.slab_thickness_2};
    // All ten are cleared first, because files of 97901 and 97902 carry the first five only and
    // older ones none.
    for (double *value : box)
        *value = 0.0;
    rd.item = 53;
    if (v >= 97901 && !rd.Reals({box[0], box[1], box[2], box[3], box[4]}))
        return false;
    rd.item = 54;
    if (v >= 97903 && !rd.Reals({box[5], box[6], box[7], box[8], box[9]}))
        return false;
    rd.item = 55;
    r.min_links_on = 1;
    if (v >= 97905 && !rd.Ints({&r.min_links_on}))
        return false;
    rd.item = 56;
    // Two reals and an integer that the record does not take.
    if (v >= 97906 && (!rd.Skip_Reals(2) || !rd.Skip_Ints(1)))
        return false;
    rd.item = 57;
    r.joint_on = r.shear_option_2 = 0;
    if (v >= 97910 && !rd.Ints({&r.joint_on, &r.shear_option_2}))
        return false;
    rd.item = 58;
    r.shear_option_3 = 1;
    if (v >= 97912 && !rd.Ints({&r.shear_option_3}))
        return false;
    rd.item = 59;
    r.shear_cover_mode = 0;
    if (v >= 97913 && !rd.Ints({&r.shear_cover_mode}))
        return false;
    rd.item = 60;
    r.strut_angle = 0.0; // the link value: an integer until 97970
    if (v >= 97914) {
        if (v >= 97971) {
            if (!rd.Reals({&r.strut_angle}))
                return false;
        } else {
            // Read as an integer and then converted: an older 45 becomes 45.0.
            int value;
            if (!rd.Ints({&value}))
                return false;
            r.strut_angle = value;
        }
    }
    rd.item = 61;
    r.shear_long_reinforcement = 0.0;
    if (v >= 97915 && !rd.Reals({&r.shear_long_reinforcement}))
        return false;
    rd.item = 62;
    r.shear_option_5 = 0;
    if (v >= 97918 && !rd.Ints({&r.shear_option_5}))
        return false;
    rd.item = 63;
    r.shear_lever_mode = 0;
    if (v >= 97926) {
        int option;
        if (!rd.Ints({&option}))
            return false;
        // Files of 97926 to 97945 carry the number, but it is not taken over and the mode stays 0.
        if (v >= 97946)
            r.shear_lever_mode = option;
    }
    rd.item = 64;
    r.v_min_on = 1;
    if (v >= 97948 && !rd.Ints({&r.v_min_on}))
        return false;
    rd.item = 65;
    r.simple_strut_angle = 0;
    if (v >= 97970 && !rd.Ints({&r.simple_strut_angle}))
        return false;
    rd.item = 66;
    // The last seven numbers of the shear part are passed over, so that item 67 starts at the
    // right place.
    return v < 97925 || (rd.Skip_Ints(4) && rd.Skip_Reals(3));
}

// Stores a text or remark line, cut to 100 characters.
void Store_Text(char *slot, const char *text, bool cut)
{
    // A line can be shortened in two places, by the line reader (cut) or here by its length;
    // either way the log gets a note.
    if (cut || std::strlen(text) > static_cast<size_t>(TEXT_KEEP))
        Platform_Logf("read", "Eingabedatei: Textzeile auf %d Zeichen gekürzt", TEXT_KEEP);
    // The precision limits the copy to TEXT_KEEP bytes, and snprintf adds the terminating null in
    // the byte left for it.
    std::snprintf(slot, CALC21_TEXT_SIZE, "%.*s", TEXT_KEEP, text);
}

// A group's bar choice: the count for its diameter index in the table 6 to
// 32 mm; the choice's third value is its required area [cm2], and a
// negative count asks for the count that covers it. The sum is not kept.
void Resolve_Bar_Choice(Calc21_Bar_Count *choice)
{
    // The index counts from 0, so 6 means 14 mm. An index outside 0 to 11 gives the diameter 0
    // instead of an access outside the table.
    const int index = choice->diameter_index;
    const double d = index >= 0 && index < 12 ? BAR_DIAMETERS[index] : 0.0;
    // The count is passed by address because the call may replace it; the field named diameter
    // carries the required area here.
    Rebar_Bar_Area(&choice->bar_count, d, choice->diameter);
}

// Items 67 to 75: strain settings, entries, texts and remarks.
bool Read_Strain_Entries(Reader &rd, Model21_Section &r)
{
    const int v = rd.v;
    const int n = Groups(r);
    rd.item = 67;
    if (!rd.Reals({&r.strain_concrete_limit, &r.strain_steel_limit, &r.strain_value_3}))
        return false;
    rd.item = 68;
    r.strain_switch = 2;
    if (v >= 97916 && !rd.Ints({&r.strain_switch}))
        return false;
    rd.item = 69;
    r.distribution_mode = -1;
    if (v >= 97928 && !rd.Ints({&r.distribution_mode}))
        return false;

    // Cleared ahead of the version branch, so that no text lines of the copied record survive in a
    // file that has fewer or none.
    r.total_bar_area = 0.0;
    r.text_line_count = 0;
    std::memset(r.text_lines, 0, sizeof r.text_lines);
    r.entry_options[3] = 1;
    if (v >= 97917) {
        rd.item = 70;
        if (!rd.Ints({&r.entry_options[0], &r.entry_options[1], &r.entry_options[2]}))
            return false;
        rd.item = 71;
        for (int g = 0; g < n; ++g) {
            Calc21_Bar_Count &choice = r.group_bar_counts[g];
            if (!rd.Ints({&choice.bar_count, &choice.diameter_index}))
                return false;
            // The third value of the choice is not in the file; the call works with what the
            // record already holds there.
            Resolve_Bar_Choice(&choice);
        }
        rd.item = 72;
        int *p = r.entry_pairs; // pair k: p[2k] first, p[2k + 1] second number
        // The file holds the three first numbers and then the three second ones: 1 2 3 4 5 6
        // becomes the pairs (1, 4), (2, 5) and (3, 6).
        if (!rd.Ints({&p[0], &p[2], &p[4], &p[1], &p[3], &p[5]}))
            return false;
        rd.item = 73;
        int count;
        if (!rd.Ints({&count, &r.entry_options[3]}))
            return false;
        // A negative count is refused; one above CALC21_TEXT_LINES is accepted, and the surplus
        // lines are dropped below.
        if (count < 0) {
            Platform_Logf("read", "Eingabedatei: Eintrag %d: %d Textzeilen", rd.item, count);
            return false;
        }
        // The count and the option stand on a line whose end is still unread; without this the
        // first text line would be the empty rest of it.
        rd.Line_End();
        // Runs over all lines of the file, also those that are not stored, because item 74 stands
        // behind the last one.
        for (int i = 0; i < count; ++i) {
            int cut = 0;
            const char *text = Skip_Input_Line(rd.f, LINE_READ, &cut);
            if (!text)
                return false;
            if (i < CALC21_TEXT_LINES)
                Store_Text(r.text_lines[i], text, cut);
        }
        if (count > CALC21_TEXT_LINES)
            Platform_Logf("read", "Eingabedatei: %d Textzeilen, %d übernommen", count, CALC21_TEXT_LINES);
        // Limited to the lines actually stored, so that the count can serve as an index bound for
        // text_lines.
        r.text_line_count = std::min(count, CALC21_TEXT_LINES);
    } else {
        // Defaults for files before 97917, which have none of the items 70 to 73.
        r.entry_options[0] = 0;
        r.entry_options[1] = -2;
        r.entry_options[2] = 0;
        // The choice (-1, 0) resolved as the item resolves it, so that the
        // record reads back the same from the file its writer makes.
        for (int g = 0; g < n; ++g) {
            r.group_bar_counts[g].bar_count = -1;
            r.group_bar_counts[g].diameter_index = 0;
            Resolve_Bar_Choice(&r.group_bar_counts[g]);
        }
        std::fill(std::begin(r.entry_pairs), std::end(r.entry_pairs), 0);
    }
    rd.item = 74;
    r.entry_options[4] = 0;
    if (v >= 97921 && !rd.Ints({&r.entry_options[4]}))
        return false;
    rd.item = 75;
    r.remark_line_count = 0;
    // Cleared first, so that slots behind the last remark read are empty and not left over from
    // the copied record.
    std::memset(r.remark_lines, 0, sizeof r.remark_lines);
    return v < 97959 || Old_Read_Remarks(rd.f, rd.item, CALC21_TEXT_LINES, &r.remark_line_count,
                                         [&](int i, const char *text, bool cut) {
                                             // Called with the slot index i for a remark line; the
                                             // same shortening applies as for the text lines.
                                             Store_Text(r.remark_lines[i], text, cut);
                                         });
}

// The parameter part into r, whose four check lists hold no rows yet.
bool Read_Parameters(Reader &rd, Model21_Section &r)
{
    // These four settings are not in the file, so they get fixed values whatever the record held
    // before.
    r.crack_raise_on = 1;
    r.fatigue_raise_on = 1;
    r.stress_raise_mode = 1;
    r.strain_option = 0;
    // The chain runs in file order and stops at the first part that fails, which leaves rd.item at
    // the failing entry for the log. Later parts also use values of earlier ones, such as the
    // group count.
    if (Read_Bending(rd, r) && Read_Fire(rd, r) && Read_Crack(rd, r) && Read_Fatigue(rd, r) && Read_Stress(rd, r) &&
        Read_Shear(rd, r) && Read_Strain_Entries(rd, r))
        return true;
    Platform_Logf("read", "Lesefehler in der Eingabedatei: Eintrag %d", rd.item);
    return false;
}

bool Version_Too_New(int v)
{
    if (v <= MODEL21_NEWEST_VERSION)
        return false;
    // Refresh mode suppresses the message, not the refusal.
    if (!REFRESH_MODE)
        PrintMessage("%s", "!! ACHTUNG !!\nEingabedatei aktueller als Programmversion");
    return true;
}

// Releases what a record owns: its lists' rows, its engine section and its
// materials.
void Free_Owned(Model21_Section &r)
{
    // The declaration in the condition ends the loop at the null behind the last list.
    for (int i = 0; Calc21_Combination_List *list = List(r, i); ++i)
        Calc21_Free_Combinations(&list->rows);
    Ziruri_Free_Section(r.ziruri);
    // The struct still exists after this call, so the pointer must not keep pointing at the freed
    // section.
    r.ziruri = nullptr;
    Stbmat_Free(&r.materials);
}

} // namespace

int Model21_Read_Section_Part(FILE *stream, Model21_Section *record)
{
    if (!stream || !record)
        return 1;
    // The values go straight into the record, so a failed read leaves it partly filled.
    // Model21_Import therefore passes its working copy and discards it on failure.
    Model21_Section &r = *record;
    Reader rd{stream, 0};
    if (!rd.Ints({&rd.v}))
        return 1;
    // Stored for the force list and parameter readers, which do not get the version from their
    // part of the file.
    MODEL21_FILE_VERSION = rd.v;
    if (Version_Too_New(rd.v))
        return 1;
    if (!rd.Reals({&r.height, &r.step_height, &r.top_flange_thickness, &r.width, &r.lower_width,
                   &r.top_flange_width, &r.bottom_cover, &r.top_cover, &r.right_cover}))
        return 1;
    // Files before 97902 give one side cover, which then holds for both sides.
    r.left_cover = r.right_cover;
    if (rd.v >= 97902 && !rd.Reals({&r.left_cover}))
        return 1;
    r.bar_layout = 0;
    if (rd.v >= 97908 && !rd.Ints({&r.bar_layout}))
        return 1;
    if (rd.v >= 97965) {
        int count;
        if (!rd.Ints({&count}))
            return 1;
        // Checked before the loop, since the count bounds the index into the fixed array.
        if (count < 0 || count > CALC21_MAX_FREE_BARS) {
            Platform_Logf("read", "Eingabedatei: %d Einzelstäbe, höchstens %d", count, CALC21_MAX_FREE_BARS);
            return 1;
        }
        // The bars are collected in a zeroed local array; the record gets them together with their
        // count once all are read, and entries behind the count are 0.
        Calc21_Free_Bar bars[CALC21_MAX_FREE_BARS] = {};
        for (int i = 0; i < count; ++i) {
            Calc21_Free_Bar &b = bars[i];
            if (!rd.Reals({&b.y, &b.z, &b.weight}) || !rd.Ints({&b.group, &b.number}))
                return 1;
        }
        r.free_bar_count = count;
        std::copy(std::begin(bars), std::end(bars), std::begin(r.free_bars));
    } else {
        r.free_bar_count = 0;
    }
    // The hook is optional. It sees the dimensions as read, before they are normalised, and any
    // result other than 0 refuses the section.
    if (MODEL21_SECTION_JUDGE.judge && MODEL21_SECTION_JUDGE.judge(&r, MODEL21_SECTION_JUDGE.user) != 0)
        return 1;
    return Model21_Normalise_Dimensions(&r, nullptr);
}

int Model21_Read_Force_List(FILE *stream, Calc21_Combination_List *list)
{
    if (!stream || !list)
        return 1;
    // The section part or polygon part must have been read before, because it sets this version.
    const int v = MODEL21_FILE_VERSION;
    Reader rd{stream, v};
    int n;
    if (!Old_Read_Count(stream, &n, ROW_BYTES)) {
        Platform_Logf("read", "Eingabedatei: Biegeliste: Anzahl unzulässig");
        return 1;
    }
    // The moment reference starts from the caller's list and stays so for files before 97966 and
    // for an empty list.
    Calc21_Combination_List read{list->moment_reference, n, New_Rows(n)};
    // So rows of older files hold 8 numbers and newer ones 12; the positions not read keep the 0
    // of the new rows.
    const int present = v >= 97901 ? 12 : 8; // positions 8 to 11 absent: 0
    bool ok = true;
    for (int i = 0; ok && i < n; ++i) {
        for (int p = 0; ok && p < present; ++p)
            ok = rd.Reals({&Model21_Slot(read.rows[i], p)});
        // The reference is stored with each row but held once for the list, so after the loop the
        // list has that of the last row.
        if (ok && v >= 97966)
            ok = rd.Ints({&read.moment_reference});
        // Done inside the loop because the reference read with this row is the one in the list at
        // this moment; the next row may overwrite it.
        if (ok)
            Model21_Normalise_Force_Record(&read, i);
    }
    if (!ok) {
        Calc21_Free_Combinations(&read.rows);
        return 1;
    }
    // The caller's old rows are released after everything was read; until here a failure leaves
    // the list unchanged.
    Calc21_Free_Combinations(&list->rows);
    *list = read;
    return 0;
}

int Model21_Read(FILE *stream, Model21_Section *record)
{
    if (!stream || !record)
        return 1;
    // The working copy: the record with a design list of its own (the check
    // normalises its rows) and check lists still to be read.
    Model21_Section *work = new Model21_Section(*record);
    Own_Rows(&work->design_list);
    // The copied pointers still refer to the caller's rows. They are dropped without freeing, so
    // that the cleanup of a failed read cannot release them.
    for (Calc21_Combination_List *list : {&work->crack_list, &work->fatigue_list, &work->stress_list,
                                          &work->fire_list}) {
        list->rows = nullptr;
        list->count = 0;
    }
    Reader rd{stream, MODEL21_FILE_VERSION};
    // The check runs only on a completely read part, and a finding of it counts like a failed
    // read.
    const bool ok = Read_Parameters(rd, *work) && Model21_Check_Parameters(work, nullptr) == 0;
    if (!ok) {
        // Only the lists are freed: the engine section and the materials of the copy are shared
        // with the caller's record.
        for (int i = 0; Calc21_Combination_List *list = List(*work, i); ++i)
            Calc21_Free_Combinations(&list->rows);
        delete work;
        return 1;
    }
    // Has to come before the struct copy, which overwrites the pointers to the old rows.
    for (int i = 0; Calc21_Combination_List *list = List(*record, i); ++i)
        Calc21_Free_Combinations(&list->rows);
    *record = *work;
    // Releases the struct alone; its rows belong to the record now.
    delete work;
    return 0;
}

int Model21_Import(FILE *stream, Model21_Section *record)
{
    if (!stream || !record)
        return 1;
    MODEL21_IMPORT_MARK = 2;
    // The material block sets the edition and the annex: a refused file
    // puts them back.
    Design_State_Guard design_state;
    // The working copy: the caller's record without lists, engine section
    // and materials, which the file gives anew.
    Model21_Section *work = new Model21_Section(*record);
    // As in Model21_Read, the caller's rows are detached, not freed; here this includes the design
    // list, which the file supplies.
    for (int i = 0; Calc21_Combination_List *list = List(*work, i); ++i) {
        list->rows = nullptr;
        list->count = 0;
    }
    work->ziruri = nullptr;
    // Cleared and not freed, because the materials still belong to the caller's record until the
    // import has succeeded.
    Stbmat_Clear(&work->materials);

    // The section kind comes from the caller's record, as neither reader sets it; it must be right
    // before the import starts.
    int result = work->section_kind == 4 ? Model21_Check_Polygon(stream, work)
                                         : Model21_Read_Section_Part(stream, work);
    if (result == 0) {
        // Notes where the material block begins and ends in the stream; the end is noted even when
        // the block was refused.
        OLD_FILE_MATERIAL_SPAN.at = std::ftell(stream);
        result = Material_Read_Old_Block(stream, &work->materials);
        OLD_FILE_MATERIAL_SPAN.end = std::ftell(stream);
    }
    if (result == 0)
        result = Model21_Read_Force_List(stream, &work->design_list);
    // Runs last because it needs the version, the section kind and the materials from the steps
    // before. It makes a further copy of the working copy, which changes only on success.
    if (result == 0)
        result = Model21_Read(stream, work);
    if (result != 0) {
        // Everything the working copy owns came from this file, since its lists, section and
        // materials were detached above, so the caller's data stays intact.
        Free_Owned(*work);
        delete work;
        return 1;
    }
    Model21_Check_Lists(work); // its findings were the parameter check's already
    // The caller's old data goes only now that nothing can fail any more; the struct copy after it
    // passes the ownership of the new data on.
    Free_Owned(*record);
    *record = *work;
    delete work;
    // Without this the guard would put the previous edition and annex back on return, although the
    // record now holds the new materials.
    design_state.Keep();
    return 0;
}
