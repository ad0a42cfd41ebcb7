// model_21_write.cpp - the writer of the member-21 input file (contracts in
// model_21_file.h). Items follow the reader's order (model_21_read.cpp);
// every item of version 97973 is written.
#include <charconv>
#include <cmath>
#include <cstring>

#include "beton/bemessung/material_old_block.h"
#include "beton/bemessung/model_21_file.h"
#include "beton/bemessung/model_21_file_internal.h"
#include "beton/bemessung/model_21_polygon.h"
#include "beton/bemessung/model_21_polygon_internal.h"
#include "frame/position_state.h"
#include "platform/gui/message.h"
#include "platform/log.h"

// ok is sticky: after the first failed write or refused number nothing more reaches the stream, so
// callers can write on and ask Result() once at the end.
void Model21_Writer::Text(const char *text)
{
    if (ok && std::fputs(text, f) < 0)
        ok = false;
}

void Model21_Writer::Int(int value)
{
    // The leading blank separates the number from the one before it. to_chars puts no terminator,
    // so its range ends one short of the buffer; the longest int, -2147483648, needs 11 characters
    // plus blank and terminator, 13 of the 16.
    char text[16] = " ";
    *std::to_chars(text + 1, text + sizeof text - 1, value).ptr = '\0';
    Text(text);
}

void Model21_Writer::Real(double value)
{
    // to_chars would write inf or nan, which Old_Read_Real refuses; clearing ok also stops the
    // output that follows.
    if (!std::isfinite(value)) {
        Platform_Logf("write", "Eingabedatei: Zahl %g kann nicht geschrieben werden", value);
        ok = false;
        return;
    }
    // Without a precision, to_chars gives the shortest text that reads back as the same double,
    // with a decimal point whatever the locale: 0.1 becomes " 0.1".
    char text[40] = " ";
    *std::to_chars(text + 1, text + sizeof text - 1, value).ptr = '\0';
    Text(text);
}

double &Model21_Slot(Calc21_Combination_Row &row, int p)
{
    // Three groups of four, 0 to 3, 4 to 7 and 8 to 11, each led by its factor. The Write_Rows
    // calls name these positions as literals and the force list follows their order, so moving an
    // entry changes the file format. A p outside 0 to 11 falls back to position 0 instead of
    // reading past the array.
    double *slots[12] = {&row.factor,   &row.n,   &row.m_y,   &row.m_z, &row.factor_2, &row.n_2,
                         &row.m_y_2,    &row.m_z_2, &row.factor_3, &row.v_y, &row.v_z,      &row.t};
    return *slots[p >= 0 && p < 12 ? p : 0];
}

double Model21_Slot(const Calc21_Combination_Row &row, int p)
{
    // The cast selects the overload above; without it this function would call itself without end.
    // The row is not changed, as the value is returned by copy.
    return Model21_Slot(const_cast<Calc21_Combination_Row &>(row), p);
}

namespace {

// A count and the rows, each row the given positions on a line of its own.
void Write_Rows(Model21_Writer &w, const Calc21_Combination_List &list, std::initializer_list<int> positions)
{
    // A null rows pointer counts as an empty list, so the count written matches the rows that
    // follow it.
    const int count = list.rows && list.count > 0 ? list.count : 0;
    w.Int(count);
    w.End();
    for (int i = 0; i < count; ++i) {
        for (int p : positions)
            w.Real(Model21_Slot(list.rows[i], p));
        w.End();
    }
}

// A text or remark line: its text up to a line break, at most 100
// characters, and the line end.
void Write_Line(Model21_Writer &w, const char *text)
{
    char line[CALC21_TEXT_SIZE];
    // A line break inside the text would add a line to the file and shift what follows, so
    // "ab\ncd" goes out as "ab"; snprintf cuts what exceeds the buffer.
    std::snprintf(line, sizeof line, "%.*s", static_cast<int>(std::strcspn(text, "\r\n")), text);
    w.Text(line);
    w.End();
}

void Refuse(const char *text)
{
    if (REFRESH_MODE)
        Platform_Logf("write", "%s", text);
    else
        PrintMessage("%s", text);
}

// Counts the file cannot carry; false after the message.
bool Writable(const Model21_Section &r)
{
    // An empty text stands for no objection; the chain stops at the first one found. The bar count
    // is tested only for kinds other than 4, while kind 4 needs ziruri and countable polygons.
    char text[120] = "";
    Model21_Polygon_Counts counts;
    if (r.group_count < 0 || r.group_count > CALC21_MAX_GROUPS)
        std::snprintf(text, sizeof text, "Eingabedatei kann nicht geschrieben werden: %d Bewehrungsgruppen",
                      r.group_count);
    else if (r.text_line_count < 0 || r.text_line_count > CALC21_TEXT_LINES)
        std::snprintf(text, sizeof text, "Eingabedatei kann nicht geschrieben werden: %d Textzeilen",
                      r.text_line_count);
    else if (r.remark_line_count < 0 || r.remark_line_count > CALC21_TEXT_LINES)
        std::snprintf(text, sizeof text, "Eingabedatei kann nicht geschrieben werden: %d Bemerkungszeilen",
                      r.remark_line_count);
    else if (r.section_kind != 4 && (r.free_bar_count < 0 || r.free_bar_count > CALC21_MAX_FREE_BARS))
        std::snprintf(text, sizeof text, "Eingabedatei kann nicht geschrieben werden: %d Einzelstäbe",
                      r.free_bar_count);
    else if (r.section_kind == 4 && (!r.ziruri || !Model21_Polygon_Counts_Of(r, &counts)))
        std::snprintf(text, sizeof text, "Eingabedatei kann nicht geschrieben werden: Polygonquerschnitt");
    if (!*text)
        return true;
    Refuse(text);
    return false;
}

// The link steel as stored: the glass-fibre bar (5) with 100 added, since a
// 5 of an older file means the free steel.
int Stored_Link_Code(int code)
{
    return code == 5 ? 105 : code;
}

int Write_Standard_Part(Model21_Writer &w, const Model21_Section &r)
{
    w.Int(MODEL21_NEWEST_VERSION);
    w.End();
    for (double value : {r.height, r.step_height, r.top_flange_thickness, r.width, r.lower_width, r.top_flange_width})
        w.Real(value);
    w.End();
    for (double value : {r.bottom_cover, r.top_cover, r.right_cover, r.left_cover})
        w.Real(value);
    w.Int(r.bar_layout);
    w.End();
    w.Int(r.free_bar_count);
    w.End();
    // Has no bound of its own and relies on Writable having checked free_bar_count.
    for (int i = 0; i < r.free_bar_count; ++i) {
        const Calc21_Free_Bar &b = r.free_bars[i];
        w.Real(b.y);
        w.Real(b.z);
        w.Real(b.weight);
        w.Int(b.group);
        w.Int(b.number);
        w.End();
    }
    return w.Result();
}

} // namespace

int Model21_Write_Force_List(FILE *stream, const Calc21_Combination_List *list)
{
    if (!stream || !list)
        return 1;
    Model21_Writer w{stream};
    const int count = list->rows && list->count > 0 ? list->count : 0;
    w.Int(count);
    w.End();
    for (int i = 0; i < count; ++i) {
        // A row takes three lines: positions 0 to 7, positions 8 to 11, then the moment reference.
        // That value belongs to the list but is repeated for each row, so two rows give 7 lines
        // with the count, and an empty list does not carry it.
        for (int p = 0; p < 12; ++p) {
            w.Real(Model21_Slot(list->rows[i], p));
            if (p == 7 || p == 11)
                w.End();
        }
        w.Int(list->moment_reference);
        w.End();
    }
    return w.Result();
}

int Model21_Write_Parameters(FILE *stream, const Model21_Section *record)
{
    if (!stream || !record)
        return 1;
    const Model21_Section &r = *record;
    // Model21_Write has tested these already, but this function can also be called on its own,
    // where a wrong count would run the loops below past the arrays. Here it fails without a
    // message.
    if (r.group_count < 0 || r.group_count > CALC21_MAX_GROUPS || r.text_line_count < 0 ||
        r.text_line_count > CALC21_TEXT_LINES || r.remark_line_count < 0 || r.remark_line_count > CALC21_TEXT_LINES)
        return 1;
    const int n = r.group_count;
    Model21_Writer w{stream};
    // Int and double have separate lists because braces forbid narrowing: a field changed from int
    // to double stops compiling here instead of being cut to an integer in the file.
    auto ints = [&](std::initializer_list<int> values) {
        for (int value : values)
            w.Int(value);
    };
    auto reals = [&](std::initializer_list<double> values) {
        for (double value : values)
            w.Real(value);
    };

    // Items 1 to 13: bending, groups, tabulated data.
    ints({r.calc_kind, r.bending_option_1});
    w.End();
    ints({r.min_value_is_ratio});
    reals({r.min_reinforcement_option});
    ints({r.max_value_is_ratio});
    reals({r.max_reinforcement});
    w.End();
    ints({r.group_count});
    w.End();
    // For two groups this gives active, base and maximum area of the first, the same of the
    // second, and only then both factors.
    for (int g = 0; g < n; ++g) {
        ints({r.groups[g].active});
        reals({r.groups[g].base_area, r.groups[g].max_area});
    }
    for (int g = 0; g < n; ++g)
        reals({r.groups[g].group_factor});
    // The 1.0 has no field behind it and holds a place in the order.
    reals({1.0, r.shear_long_cover, r.torsion_wall_thickness, r.start_links});
    ints({r.use_min_eccentricity, r.fire_table_on});
    reals({r.fire_table_value});
    ints({r.fire_table_member});
    reals({r.fire_eta, r.fire_mu});
    ints({r.fire_table_mode, r.fire_check_switch});
    w.End();

    // Items 14 to 27: fire.
    ints({r.fire_az_given, r.fire_sides, r.fire_duration, r.fire_zone_count, r.fire_member_kind, r.fire_aggregate,
          r.profile_only, r.fire_steel_cold_worked});
    w.End();
    Write_Rows(w, r.fire_list, {0, 1, 2, 3});
    ints({r.fire_on, r.profile_requested});
    reals({r.fire_density, r.fire_convection, r.fire_emissivity, r.fire_moisture, r.fire_concrete_temperature,
           r.fire_az_top, r.fire_az_bottom, r.fire_az_left, r.fire_az_right});
    ints({r.hot_material_laws});
    w.End();
    for (int g = 0; g < n; ++g)
        reals({r.groups[g].given_temperature});
    reals({r.fire_az});
    ints({r.fire_table_set, r.hot_analysis_method, r.fire_no_thermal_strain, r.fire_accuracy, r.fire_curve});
    reals({r.fire_effective_length, r.fire_critical_temperature});
    ints({r.fire_reference_choice, r.fire_upper_conductivity});
    reals({r.fire_given_temperature});
    w.End();

    // Items 28 to 38: crack width; positions 2 and 3 of the first crack row
    // (0 without one).
    const Calc21_Combination_List &crack = r.crack_list;
    // Guards the access to rows[0]; when a first row exists, the same two moments appear again in
    // the crack rows below.
    const bool first_row = crack.rows && crack.count > 0;
    ints({r.crack_on});
    reals({r.permissible_steel_strain, r.restraint_force, first_row ? crack.rows[0].m_y : 0.0,
           first_row ? crack.rows[0].m_z : 0.0});
    w.End();
    Write_Rows(w, crack, {0, 1, 2, 3});
    ints({r.crack_method, r.environment_class});
    for (int g = 0; g < n; ++g)
        reals({r.groups[g].bar_diameter});
    reals({r.wk});
    ints({r.bond_class, r.kc_choice});
    reals({r.fct_ratio_first_crack});
    ints({r.k_choice, r.kt_choice, r.keep_min_fct});
    reals({r.fct_ratio_final_crack});
    w.End();

    // Items 39 to 46: fatigue.
    ints({r.fatigue_on});
    reals({r.fatigue_old_range, r.fatigue_steel_range});
    ints({r.fatigue_simplified});
    reals({r.fatigue_steel_range_simplified});
    ints({r.fatigue_steel_on, r.fatigue_concrete_on, r.fatigue_start_age, r.fatigue_shear});
    reals({r.fatigue_link_range_simplified, r.fatigue_link_range, r.gamma_s_fat, r.gamma_c_fat});
    w.End();
    // Seven numbers a row: factor, n, m_y and m_z, then v_y, v_z and t. Positions 4 to 8 are left
    // out.
    Write_Rows(w, r.fatigue_list, {0, 1, 2, 3, 9, 10, 11});

    // Items 47 to 51: stress limits.
    Write_Rows(w, r.stress_list, {0, 1, 2, 3});
    ints({r.stress_switch});
    reals({r.concrete_limit, r.steel_limit});
    ints({r.steel_limit_on, r.concrete_limit_on, r.linear_concrete, r.bar_stiffness_mode, r.concrete_limit_as_stress,
          r.steel_limit_as_stress});
    reals({r.concrete_limit_ratio, r.steel_limit_ratio});
    w.End();

    // Items 52 to 66: shear; the skipped values of items 56 and 66 as 0.
    ints({r.shear_on, r.shear_member_type, Stored_Link_Code(r.link_steel)});
    reals({r.equivalent_width, r.equivalent_height, r.equivalent_bottom_cover, r.equivalent_top_cover,
           r.equivalent_right_cover, r.equivalent_left_cover, r.web_thickness_1, r.web_thickness_2,
           r.slab_thickness_1, r.slab_thickness_2});
    ints({r.min_links_on});
    // Values are told apart by their order alone, so these two zeros and the one opening the next
    // list must stay, or the later values move up three places.
    reals({0.0, 0.0});
    ints({0, r.joint_on, r.shear_option_2, r.shear_option_3, r.shear_cover_mode});
    reals({r.strut_angle, r.shear_long_reinforcement});
    ints({r.shear_option_5, r.shear_lever_mode, r.v_min_on, r.simple_strut_angle});
    ints({0, 0, 0, 0});
    reals({0.0, 0.0, 0.0});

    // Items 67 to 75: strain settings, entries, texts and remarks; the entry
    // pairs' first numbers, then their second numbers.
    reals({r.strain_concrete_limit, r.strain_steel_limit, r.strain_value_3});
    ints({r.strain_switch, r.distribution_mode});
    w.End();
    ints({r.entry_options[0], r.entry_options[1], r.entry_options[2]});
    w.End();
    for (int g = 0; g < n; ++g)
        ints({r.group_bar_counts[g].bar_count, r.group_bar_counts[g].diameter_index});
    const int *p = r.entry_pairs;
    // With entry_pairs 1, 2, 3, 4, 5, 6 the line reads 1 3 5 2 4 6.
    ints({p[0], p[2], p[4], p[1], p[3], p[5]});
    w.End();
    ints({r.text_line_count, r.entry_options[3]});
    w.End();
    for (int i = 0; i < r.text_line_count; ++i)
        Write_Line(w, r.text_lines[i]);
    ints({r.entry_options[4]});
    w.End();
    // The count needs its own line end: Old_Read_Remarks passes over the empty rest of that line
    // once and then takes each further line as a remark, an empty one included.
    ints({r.remark_line_count});
    w.End();
    for (int i = 0; i < r.remark_line_count; ++i)
        Write_Line(w, r.remark_lines[i]);
    return w.Result();
}

int Model21_Write(FILE *stream, const Model21_Section *record)
{
    // Writable runs before the first byte, so a refused record leaves the stream untouched. A
    // later failure returns 1 with the parts already written still in the stream.
    if (!stream || !record || !Writable(*record))
        return 1;
    const Model21_Section &r = *record;
    Model21_Writer w{stream};
    const int section = r.section_kind == 4 ? Model21_Write_Polygon_Part(stream, &r) : Write_Standard_Part(w, r);
    // The chain writes as it tests: material block, then force list, each only after the part
    // before it succeeded. Swapping the operands would change the file.
    if (section != 0 || Material_Write_Old_Block(stream, &r.materials) != 0 ||
        Model21_Write_Force_List(stream, &r.design_list) != 0)
        return 1;
    return Model21_Write_Parameters(stream, &r);
}
