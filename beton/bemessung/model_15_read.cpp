// model_15_read.cpp - the reader of the member-15 input file (contract and
// the items' fields in model_15_file.h).
//
// The file is read into a copy of the caller's record (the lists copied
// too, since an absent item may keep what the record held); only when
// everything succeeded does the copy replace the record, else the copy is
// released. Items are numbered as in model_15_file.h; "from V" is the first
// format version that carries an item.
#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>

#include "beton/bemessung/material_old_block.h"
#include "beton/bemessung/model_15.h"
#include "beton/bemessung/model_15_file.h"
#include "beton/bemessung/model_15_file_internal.h"
#include "beton/bemessung/old_file_lines.h"
#include "beton/bemessung/old_file_numbers.h"
#include "beton/bemessung/old_file_shape.h"
#include "beton_ec2/querschnitt/keyword_file.h"
#include "beton_ec2/querschnitt/lasten_125.h"
#include "beton_ec2/querschnitt/temperature_store.h"
#include "frame/mem_alloc.h"
#include "itools/line_readers.h"
#include "frame/position_state.h"
#include "nad/design_state_guard.h"
#include "platform/gui/message.h"
#include "platform/log.h"

// Fills a Model15_Section from a numbered sequence of items whose presence and layout depend on
// the version number at the head of the file. Seven stage functions run in file order on one
// shared Reader, which carries the stream, the version and the current item number; the first
// stage that returns 1 ends the chain. Items are found by position alone, so one number read too
// many or too few shifts everything behind it. Early items steer later ones: the materials decide
// the old or new code branches, and crack, stress and shear values supply the defaults of later
// items. The judge hook starts empty.
Model15_Section_Judge MODEL15_SECTION_JUDGE = {nullptr, nullptr};

namespace {

// One less than the slot size, which leaves room for the terminating zero.
const int TEXT_KEEP = CALC15_TEXT_SIZE - 1; // characters of a text line

// ---- copies of the record's lists -----------------------------------------

void Copy_List(const Calc15_Check_List &from, Calc15_Check_List *to)
{
    // The target is a plain struct copy and still holds the source's pointers. They are cleared
    // first because the allocators free the rows held before, which here would be the caller's own
    // rows. The counts need no work, they came over with the struct.
    to->rows = nullptr;
    to->plate_rows = nullptr;
    if (from.rows) {
        // A negative count is taken as 0; cast to size_t it would turn into a huge length for
        // memcpy.
        const int n = std::max(from.count, 0);
        // The allocators report success with -1; any other result is treated as lack of memory and
        // does not come back as a read error.
        if (Calc15_Alloc_Combinations(&to->rows, n) != -1)
            Stop_Out_Of_Memory();
        std::memcpy(to->rows, from.rows, static_cast<size_t>(n) * sizeof *from.rows);
    }
    if (from.plate_rows) {
        const int n = std::max(from.plate_count, 0);
        if (Calc15_Alloc_Plate_Rows(&to->plate_rows, n) != -1)
            Stop_Out_Of_Memory();
        std::memcpy(to->plate_rows, from.plate_rows, static_cast<size_t>(n) * sizeof *from.plate_rows);
    }
}

// Gives the i-th check list, or null from index 6 on, which ends the loops over the lists. The
// fixed order also pairs each list of the record with its counterpart in the copy. A list added to
// the record must be entered here and the bound raised, otherwise copy and record share its rows
// and a failed read releases or overwrites the caller's.
Calc15_Check_List *Lists(Model15_Section &r, int i)
{
    Calc15_Check_List *lists[] = {&r.bending_list, &r.crack_list, &r.fatigue_list,
                                  &r.stress_list, &r.tightness_list, &r.fire_list};
    return i < 6 ? lists[i] : nullptr;
}

// Serves both ends of Model15_Read: the working copy after a failure, and the caller's old lists
// just before a successful copy replaces them.
void Free_Lists(Model15_Section &r)
{
    for (int i = 0; Calc15_Check_List *list = Lists(r, i); ++i) {
        Calc15_Free_Combinations(&list->rows);
        Calc15_Free_Plate_Rows(&list->plate_rows);
    }
}

// ---- reading ---------------------------------------------------------------

struct Reader {
    // Borrowed from the caller; the Reader neither opens nor closes it.
    FILE *f;
    Model15_Section &r;
    // Stays 0 until item 1 has been read; the version tests of the later stages depend on it.
    int v = 0;    // format version
    // Has to be set before the read it belongs to, since the log names this number when a stage
    // breaks off.
    int item = 0; // item being read

    bool Ints(std::initializer_list<int *> targets) { return Old_Read_Ints(f, targets); }
    bool Reals(std::initializer_list<double *> targets) { return Old_Read_Reals(f, targets); }
    // A real the file carries as an integer up to `last_int_version`.
    bool Int_Or_Real(double *target, int last_int_version)
    {
        // With last_int_version 97678, a file of version 97678 is read as an integer and one of
        // 97679 as a real.
        if (v > last_int_version)
            return Reals({target});
        int n;
        if (!Ints({&n}))
            return false;
        *target = n;
        return true;
    }
    void Skip_Ints(int n)
    {
        for (int i = 0, dummy; i < n; ++i)
            Old_Read_Int(f, &dummy);
    }
    // Reads a number the record no longer has a place for, so that the next read starts at the
    // right one; a missing number is still an error.
    bool Skip_Int()
    {
        int dummy;
        return Ints({&dummy});
    }
    bool Skip_Real()
    {
        double dummy;
        return Reals({&dummy});
    }
    // A count of rows, refused when negative or beyond what a load table of
    // the position takes.
    bool Count(int *n)
    {
        if (!Ints({n}))
            return false;
        // Tested before anything is allocated. Zero is allowed and gives a list without rows.
        if (*n < 0 || *n > LOAD_COUNT_MAX) {
            Platform_Logf("read", "Eingabedatei: Eintrag %d: Anzahl %d unzulässig", item, *n);
            return false;
        }
        return true;
    }

    // A count and that many rows (allocated with alloc, which frees the
    // rows held before), the positions of each row in `positions`, of which
    // the first `present` are in the file (the others 0).
    template <typename Row>
    bool Read_Rows(Row **rows, int *count, int (*alloc)(Row **, int), const int *positions, int present)
    {
        int n;
        if (!Count(&n))
            return false;
        // The new array and its count are stored before the values are read. If the file ends in
        // the middle of a row, the list is still consistent and Free_Lists can release it with the
        // working copy.
        if (alloc(rows, n) != -1)
            Stop_Out_Of_Memory();
        *count = n;
        // The file holds the numbers row by row; positions[k] says into which slot of the row the
        // k-th number goes. Thus with present = 4 the first four positions are filled and the
        // remaining ones keep the value from the allocation.
        for (int i = 0; i < n; ++i)
            for (int k = 0; k < present; ++k)
                if (!Reals({&Model15_Slot((*rows)[i], positions[k])}))
                    return false;
        return true;
    }
    bool Rows(Calc15_Check_List *list, const int *positions, int present)
    {
        return Read_Rows(&list->rows, &list->count, Calc15_Alloc_Combinations, positions, present);
    }
    bool Plate_Rows(Calc15_Check_List *list, const int *positions, int present)
    {
        return Read_Rows(&list->plate_rows, &list->plate_count, Calc15_Alloc_Plate_Rows, positions, present);
    }
};

// A list of one row 1, 0, 0 (or as given).
void One_Row(Calc15_Check_List *list, double factor, double n, double m)
{
    // Stands in for a list that an older file does not have, so the check still finds one
    // combination. Only three fields are set; the others rely on the allocator handing out zeroed
    // rows.
    if (Calc15_Alloc_Combinations(&list->rows, 1) != -1)
        Stop_Out_Of_Memory();
    list->count = 1;
    list->rows[0].factor_1 = factor;
    list->rows[0].n_1 = n;
    list->rows[0].m_1 = m;
}

// A plane list of `n` rows with factor 1, all else 0.
void Unit_Plate_Rows(Calc15_Check_List *list, int n)
{
    if (Calc15_Alloc_Plate_Rows(&list->plate_rows, n) != -1)
        Stop_Out_Of_Memory();
    list->plate_count = n;
    for (int i = 0; i < n; ++i)
        list->plate_rows[i].factor = 1.0;
}

// A plane list of the check lists (items 29, 48, 61, 88).
bool Check_Plate_List(Reader &rd, Calc15_Check_List *list, int from, bool fatigue)
{
    // Files older than `from` have no such list at all. Fatigue gets two rows because its check
    // works with a pair of combinations, as the two rows made for item 60 in Read_Crack_Fatigue
    // show.
    if (rd.v < from) {
        Unit_Plate_Rows(list, fatigue ? 2 : 1);
        return true;
    }
    // Numbers per row: 4 before version 97617, then 7, and 9 for fatigue from 97628 on. A fatigue
    // list of version 97620 therefore has 7 per row, and a crack list of version 97680 also has 7.
    const int present = rd.v >= 97617 ? (fatigue && rd.v >= 97628 ? 9 : 7) : 4;
    return rd.Plate_Rows(list, MODEL15_PLATE_POSITIONS, present);
}

// Link steel codes of older files, and the stored forms 105 and 106 of the
// glass-fibre bar (5) and the lattice girder (6).
int Link_Steel_Code(int code, int v)
{
    // The version-dependent codes come before the switch, which would let 9 and 11 pass unchanged.
    // Code 9 from a file of version 97676 becomes 13, from 97677 on it stays 9; for code 11 the
    // border lies between 97650 and 97651.
    if (v <= 97650 && code == 11)
        return 13;
    if (v <= 97676 && code == 9)
        return 13;
    // 105 and 106 need their own cases, since the default would turn them into 13 like other codes
    // above 14. A plain 5 or 6 in the file does not mean those two forms and becomes 13, while 14
    // becomes 6. Codes below 5 and from 7 to 13 are kept.
    switch (code) {
    case 105: return 5;
    case 106: return 6;
    case 5:
    case 6: return 13;
    case 14: return 6;
    default: return code > 14 ? 13 : code;
    }
}

// The x_d/d question of surface positions of older files under EN 1992:
// answer yes stores 0 (the value of the uniaxial member design), no the
// proposal. Refresh mode takes the default answer (yes) without asking.
void Ask_Xd_Limit(Model15_Section &r)
{
    const Concrete_Material &c = r.materials.concrete[0];
    // The proposal depends on the first concrete: fck 50 of normal weight gives 0.45, fck 55 gives
    // 0.35, and lightweight concrete gives 0.35 at any strength. The border of 54.9 keeps a stored
    // 55 with a small rounding error in the upper group.
    const double x = c.fck < 54.9 && !c.lightweight ? 0.45 : 0.35;
    bool yes;
    if (REFRESH_MODE) {
        yes = true;
        Platform_Logf("refresh", "EC 2: Bemessung: xd/d bisher %.2f, Vorgabe übernommen: xd/d = 0 (Wert aus der "
                                 "einachsigen Stabbemessung)",
                      x);
    } else {
        char line[160];
        std::snprintf(line, sizeof line,
                      "Sie wurde bisher mit xd/d = %.2lf festgelegt, jetzt kann sie positionsbezogen geändert werden.",
                      x);
        Init_Message();
        Fill_Message("EC 2: Bemessung:");
        Fill_Message("Die Begrenzung der bezogenen Druckzonenhöhe steuert die Bewehrungsverteilung "
                     "(Zug-/Druckbewehrung).");
        Fill_Message(line);
        Fill_Message("Bei xd/d = 0 (keine Begrenzung) wird der Wert aus der einachsigen Stabbemessung verwendet.");
        Fill_Message("Soll der Wert aus der einachsigen Stabbemessung für alle Flächenpositionen verwendet werden?");
        yes = Answer_is_Yes(1) != 0;
    }
    // Replaces whatever item 14 has put there, so the call must come after that item.
    r.xd_limit_input = yes ? 0.0 : x;
}

// Stores a text of a text table or of the remarks, cut to 100 characters
// with a line in the log (longer: the line was longer than the text).
void Store_Text(char *slot, const std::string &text, int item, int line, bool longer = false)
{
    // The flag is needed for text that was already cut before it got here: its length no longer
    // shows that something was lost.
    if (longer || static_cast<int>(text.size()) > TEXT_KEEP)
        Platform_Logf("read", "Eingabedatei: Eintrag %d: Zeile %d auf %d Zeichen gekürzt", item, line, TEXT_KEEP);
    // The precision limits the copy to TEXT_KEEP characters, so the terminating zero fits into the
    // slot.
    std::snprintf(slot, CALC15_TEXT_SIZE, "%.*s", TEXT_KEEP, text.c_str());
}

// Items 1 to 5: version and section. Result 0, or 1 (rd.item the item).
int Read_Section(Reader &rd)
{
    Model15_Section &r = rd.r;
    rd.item = 1;
    if (!rd.Ints({&rd.v}))
        return 1;
    // Also kept in a global, for code that has no access to the Reader; the stages here go by
    // rd.v.
    MODEL15_FILE_VERSION = rd.v;
    // The layout of a newer file is unknown, so nothing behind the version number is read. In
    // refresh mode no message box appears. Model15_Read leaves out its own log line for this case.
    if (rd.v > MODEL15_NEWEST_VERSION) {
        if (!REFRESH_MODE)
            PrintMessage("%s", "!! ACHTUNG !!\nEingabedatei aktueller als Programmversion");
        return 1;
    }
    rd.item = 2;
    if (!rd.Ints({&r.confined_column}) || !rd.Reals({&r.dim_h, &r.dim_hf, &r.dim_hf2, &r.dim_b, &r.dim_bf,
                                                     &r.dim_bf2, &r.axis_dist_1, &r.axis_dist_2}))
        return 1;
    if (rd.v >= 97612) {
        rd.item = 3;
        if (!rd.Reals({&r.axis_dist_3, &r.axis_dist_4}) || !rd.Ints({&r.force_input, &r.transform_method}))
            return 1;
        rd.item = 4;
        if (!rd.Ints({&r.direction_input}) ||
            !rd.Reals({&r.rebar_angle_1, &r.rebar_angle_2, &r.direction_points[0], &r.direction_points[1],
                       &r.direction_points[2], &r.direction_points[3]}))
            return 1;
    } else {
        // Older files know one pair of axis distances; the second pair repeats it. The bar
        // directions become 0 and 90 degrees, and the direction and force settings go to 0.
        r.axis_dist_3 = r.axis_dist_1;
        r.axis_dist_4 = r.axis_dist_2;
        r.direction_input = 0;
        r.rebar_angle_1 = 0.0;
        r.rebar_angle_2 = 90.0;
        std::fill(std::begin(r.direction_points), std::end(r.direction_points), 0.0);
        r.force_input = r.transform_method = 0;
    }
    rd.item = 5;
    if (rd.v >= 97675) {
        if (!rd.Reals({&r.axis_dist_extra}))
            return 1;
    } else {
        // Without a value of its own the larger of the first two distances is taken: 4.0 and 5.5
        // give 5.5.
        r.axis_dist_extra = std::max(r.axis_dist_1, r.axis_dist_2);
    }
    // An unset hook accepts every section. A set one sees the values as read, before normalising
    // and with the material set still empty; a result other than 0 refuses the file, and the log
    // then names item 5.
    if (MODEL15_SECTION_JUDGE.judge && MODEL15_SECTION_JUDGE.judge(&r, MODEL15_SECTION_JUDGE.user) != 0)
        return 1;
    // No read stage assigns section_kind, yet later ones branch on it, so it must have its final
    // value once this call is done.
    if (Model15_Normalise_Section(&r, nullptr) != 0)
        return 1;
    rd.item = 6;
    // The byte range of the material block is noted around the read. The end is also taken when
    // the block could not be read, and then marks where reading stopped.
    OLD_FILE_MATERIAL_SPAN.at = std::ftell(rd.f);
    // Has to come before items 7 to 97: new_codes, the EC 2 flags, fck, fyd and gamma_s of the
    // later stages are taken from this block.
    const int block = Material_Read_Old_Block(rd.f, &r.materials) != 0 ? 1 : 0;
    OLD_FILE_MATERIAL_SPAN.end = std::ftell(rd.f);
    return block;
}

// Items 7 to 25: load lists of the bending design, bending, plane and
// tabulated-data settings.
int Read_Bending(Reader &rd)
{
    Model15_Section &r = rd.r;
    const int v = rd.v;
    const bool new_codes = r.materials.new_codes != 0;
    rd.item = 7;
    // Before version 97612 the item is absent and the plane list stays as the caller's record had
    // it. Rows have 7 numbers up to 97615 and 10 from 97616 on.
    if (v >= 97612 && !rd.Plate_Rows(&r.bending_list, MODEL15_BENDING_PLATE_POSITIONS, v >= 97616 ? 10 : 7))
        return 1;
    rd.item = 8;
    static const int BEAM_POSITIONS[9] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    // The positions are the plain slot order; files before 97601 fill slots 0 to 5 only.
    if (!rd.Rows(&r.bending_list, BEAM_POSITIONS, v >= 97601 ? 9 : 6))
        return 1;
    // These four have no place in the file. They are set to 1 on every read, so that nothing is
    // left over from the record read into.
    r.tightness_raise = 1;
    r.stress_flag = 1;
    r.fatigue_pair_flag = 1;
    r.crack_settings[6] = 1;
    rd.item = 9;
    if (!rd.Ints({&r.calc_kind, &r.reinf_option, &r.reinf_input}))
        return 1;
    rd.item = 10;
    // Bar index and steel area alternate in the file, which is why integers and reals are read in
    // turn and cannot be gathered into one call each.
    if (!rd.Ints({&r.bar_index[0]}) || !rd.Reals({&r.given_as[0]}) || !rd.Ints({&r.bar_index[1]}) ||
        !rd.Reals({&r.given_as[1]}))
        return 1;
    rd.item = 11;
    // No default here: in files before 97612 entries 2 and 3 keep what the record held.
    if (v >= 97612 && (!rd.Ints({&r.bar_index[2]}) || !rd.Reals({&r.given_as[2]}) || !rd.Ints({&r.bar_index[3]}) ||
                       !rd.Reals({&r.given_as[3]})))
        return 1;
    rd.item = 12;
    // The last two numbers of the item are read and dropped.
    if (!rd.Ints({&r.min_reinf_given}) || !rd.Reals({&r.design_mode_value}) ||
        !rd.Ints({&r.max_reinf_in_percent}) || !rd.Reals({&r.max_reinf}) || !rd.Skip_Int() || !rd.Skip_Real())
        return 1;
    rd.item = 13;
    // From here on defaults are set first and overwritten if the version has the item. Without
    // them the working copy would keep the caller's old values for items an older file does not
    // have.
    r.link_bar_index = 0;
    r.given_link = 0.0;
    if (v >= 97641 && (!rd.Ints({&r.link_bar_index}) || !rd.Reals({&r.given_link}) || !rd.Skip_Int() ||
                       !rd.Skip_Real()))
        return 1;
    rd.item = 14;
    r.xd_limit_input = 0.0;
    if (v >= 97632 && !rd.Reals({&r.xd_limit_input}))
        return 1;
    const int kind = r.section_kind;
    // Needs the materials from item 6 and must follow item 14. From version 97683 on the stored
    // limit is used without a question.
    if (v <= 97682 && new_codes && (r.materials.ec2 || r.materials.ec2_bridge) && (kind == 5 || kind == 7))
        Ask_Xd_Limit(r);
    rd.item = 15;
    r.link_input = 0;
    if (v >= 97642 && !rd.Ints({&r.link_input}))
        return 1;
    rd.item = 16;
    r.design_setting = 0;
    if (v >= 97681 && !rd.Ints({&r.design_setting}))
        return 1;

    // Plane group, items 17 to 22.
    double *sv = r.shear_values;
    // The default follows the code generation: 1 under the new codes, 0 under the old ones.
    r.shear_flags[0] = new_codes ? 1 : 0;
    r.shear_flags[1] = 0;
    r.plate_factor = 0.0;
    // Items 20 and 21 lie in this part of the file, although their values belong to the shear
    // array; Read_Shear leaves these three entries alone.
    sv[1] = sv[7] = sv[8] = 0.0;
    r.shear_flange_values[4] = 1.0;
    rd.item = 17;
    if (v >= 97634 && !rd.Ints({&r.shear_flags[0]}))
        return 1;
    // Under the old codes a 1 from the file is overruled. The number must still be read first to
    // keep the stream in step.
    if (!new_codes)
        r.shear_flags[0] = 0;
    rd.item = 18;
    if (v >= 97635 && !rd.Ints({&r.shear_flags[1]}))
        return 1;
    rd.item = 19;
    if (v >= 97637 && !rd.Reals({&r.plate_factor}))
        return 1;
    rd.item = 20;
    if (v >= 97639 && !rd.Reals({&sv[1]}))
        return 1;
    rd.item = 21;
    if (v >= 97646 && !rd.Reals({&sv[7], &sv[8]}))
        return 1;
    rd.item = 22;
    if (v >= 97656 && !rd.Reals({&r.shear_flange_values[4]}))
        return 1;
    // Only when reinf_input is 2 are the indices converted to the form Model15_Layer_Record_Form
    // gives. Both the switch from item 9 and the indices from items 10 and 11 must be there
    // already.
    if (r.reinf_input == 2)
        for (int &code : r.bar_index)
            code = Model15_Layer_Record_Form(code);
    // The link index comes with item 13 but its switch with item 15, so the conversion can't be
    // done where the index is read.
    if (r.link_input == 1)
        r.link_bar_index = Model15_Layer_Record_Form(r.link_bar_index);

    // Tabulated fire data, items 23 to 25.
    r.fire_table_switch = 0;
    r.fire_table_values[0] = 0.0;
    r.fire_table_member = 0;
    r.fire_table_values[1] = r.fire_table_values[2] = 0.7;
    r.fire_table_sign = -1;
    rd.item = 23;
    if (v >= 97647 && (!rd.Ints({&r.fire_table_switch}) || !rd.Reals({&r.fire_table_values[0]})))
        return 1;
    rd.item = 24;
    if (v >= 97650 && (!rd.Ints({&r.fire_table_member}) ||
                       !rd.Reals({&r.fire_table_values[1], &r.fire_table_values[2]})))
        return 1;
    rd.item = 25;
    if (v >= 97664 && !rd.Ints({&r.fire_table_sign}))
        return 1;
    return 0;
}

// Items 26 to 42: water-tightness and fire.
int Read_Tightness_Fire(Reader &rd)
{
    Model15_Section &r = rd.r;
    const int v = rd.v;
    rd.item = 26;
    r.tightness_switch = r.tightness_mode = r.tightness_guideline = 0;
    r.tightness_stress_factor = 1.25;
    r.tightness_depth_factor = 1.5;
    r.tightness_min_depth = 20.0;
    if (v >= 97655 && (!rd.Ints({&r.tightness_switch, &r.tightness_mode, &r.tightness_guideline}) ||
                       !rd.Reals({&r.tightness_stress_factor, &r.tightness_depth_factor, &r.tightness_min_depth})))
        return 1;
    // Has no place in the file and is reset to 0 on every read.
    r.tightness_no_zone_ok = 0;
    rd.item = 27;
    r.tightness_state1_ok = 1;
    if (v >= 97680 && !rd.Ints({&r.tightness_state1_ok}))
        return 1;
    static const int TRIPLE[3] = {0, 1, 2};
    rd.item = 28;
    // The row list and the plane list of item 29 came with the same version; older files get one
    // row 1, 0, 0 here and one unit row there.
    if (v >= 97657) {
        if (!rd.Rows(&r.tightness_list, TRIPLE, 3))
            return 1;
    } else {
        One_Row(&r.tightness_list, 1.0, 0.0, 0.0);
    }
    rd.item = 29;
    if (!Check_Plate_List(rd, &r.tightness_list, 97657, false))
        return 1;

    rd.item = 30;
    r.service_flag = 1;
    if (v >= 97648 && !rd.Ints({&r.service_flag}))
        return 1;
    if (v >= 97660) {
        rd.item = 31;
        // The file order differs from the slot order: slot 7 comes first, then 1 to 6. Items 35
        // and 37 also jump, to value 12 and to value 15.
        if (!rd.Ints({&Model15_Fire_Int(r, 7), &Model15_Fire_Int(r, 1), &Model15_Fire_Int(r, 2),
                      &Model15_Fire_Int(r, 3), &Model15_Fire_Int(r, 4), &Model15_Fire_Int(r, 5),
                      &Model15_Fire_Int(r, 6)}))
            return 1;
        rd.item = 32;
        if (!rd.Rows(&r.fire_list, TRIPLE, 3))
            return 1;
        rd.item = 33;
        if (!rd.Ints({&r.fire_switch, &Model15_Fire_Int(r, 8)}))
            return 1;
        rd.item = 34;
        if (!rd.Reals({&Model15_Fire_Value(r, 1), &Model15_Fire_Value(r, 2), &Model15_Fire_Value(r, 3)}))
            return 1;
        rd.item = 35;
        if (!rd.Reals({&Model15_Fire_Value(r, 4), &Model15_Fire_Value(r, 5), &Model15_Fire_Value(r, 6),
                       &Model15_Fire_Value(r, 7), &Model15_Fire_Value(r, 12)}))
            return 1;
        rd.item = 36;
        if (!rd.Ints({&Model15_Fire_Int(r, 11)}))
            return 1;
        rd.item = 37;
        if (!rd.Reals({&Model15_Fire_Value(r, 8), &Model15_Fire_Value(r, 9), &Model15_Fire_Value(r, 15)}))
            return 1;
    } else {
        // Defaults for files before 97660. This branch must set every slot the branch above reads,
        // otherwise an older file would leave fire values of the previous record in place.
        static const int INTS[6] = {8, 90, 10, 1, 0, 0};
        static const double VALUES[9] = {2300.0, 25.0, 0.7, 1.5, 300.0, 3.0, 3.0, 700.0, 700.0};
        Model15_Fire_Int(r, 7) = 1;
        // The slots count from 1, the tables from 0: INTS[1] = 90 goes to slot 2, and in the loop
        // further down VALUES[0] = 2300 goes to value 1.
        for (int i = 0; i < 6; ++i)
            Model15_Fire_Int(r, i + 1) = INTS[i];
        One_Row(&r.fire_list, 1.0, 0.0, 0.0);
        r.fire_switch = 0;
        Model15_Fire_Int(r, 8) = 1;
        for (int i = 0; i < 9; ++i)
            Model15_Fire_Value(r, i + 1) = VALUES[i];
        Model15_Fire_Value(r, 12) = 0.0;
        Model15_Fire_Int(r, 11) = 0;
        // The default depends on the section kind: 5.0 for kind 3, otherwise 6.0.
        Model15_Fire_Value(r, 15) = r.section_kind == 3 ? 5.0 : 6.0;
    }
    rd.item = 38;
    Model15_Fire_Int(r, 13) = 1;
    r.fire_method = 0; // the fire side code
    Model15_Fire_Int(r, 14) = 0;
    if (v >= 97661 && !rd.Ints({&Model15_Fire_Int(r, 13), &r.fire_method, &Model15_Fire_Int(r, 14)}))
        return 1;
    rd.item = 39;
    Model15_Fire_Int(r, 12) = 0;
    Model15_Fire_Int(r, 16) = 0;
    if (v >= 97662) {
        if (!rd.Ints({&Model15_Fire_Int(r, 12), &Model15_Fire_Int(r, 16)}))
            return 1;
        // Reduces the number to a yes/no flag; a 2 in the file becomes 0.
        Model15_Fire_Int(r, 16) = Model15_Fire_Int(r, 16) == 1 ? 1 : 0;
    }
    // Up to version 97668 slot 12 follows from the side code, even where item 39 was read: code 0
    // gives 1, a positive code gives 0, and a negative one leaves the slot as it is. A file older
    // than 97661 has code 0 by default and so ends with 1.
    if (v <= 97668 && r.fire_method >= 0)
        Model15_Fire_Int(r, 12) = r.fire_method == 0 ? 1 : 0;
    rd.item = 40;
    Model15_Fire_Value(r, 13) = 500.0;
    if (v >= 97664 && !rd.Reals({&Model15_Fire_Value(r, 13)}))
        return 1;
    rd.item = 41;
    Model15_Fire_Int(r, 15) = 0;
    if (v >= 97671 && !rd.Ints({&Model15_Fire_Int(r, 15)}))
        return 1;
    rd.item = 42;
    Model15_Fire_Int(r, 9) = Model15_Fire_Int(r, 10) = 0;
    Model15_Fire_Value(r, 14) = 0.0;
    if (v >= 97672 && (!rd.Ints({&Model15_Fire_Int(r, 9), &Model15_Fire_Int(r, 10)}) ||
                       !rd.Reals({&Model15_Fire_Value(r, 14)})))
        return 1;
    return 0;
}

// Items 43 to 61: crack width and fatigue.
int Read_Crack_Fatigue(Reader &rd)
{
    Model15_Section &r = rd.r;
    const int v = rd.v;
    const bool new_codes = r.materials.new_codes != 0;
    if (v >= 97667)
        Read_Temperature_Store(); // the position's profiles; its result does not matter
    rd.item = 43;
    double m_first = 0.0; // M of the crack list's row in files without the list
    // This item is in files of every accepted version. Its last two numbers are the N and M of the
    // single combination older files had; once the file has a list of its own, m_first is read and
    // not used.
    if (!rd.Ints({&r.crack_switch, &r.crack_method}) ||
        !rd.Reals({&r.crack_bar_diameter[0], &r.crack_bar_diameter[1]}) ||
        !rd.Ints({&r.crack_settings[1], &r.crack_settings[3]}) ||
        !rd.Reals({&r.crack_values[0], &r.crack_width[1], &r.crack_extra, &m_first}))
        return 1;
    r.crack_settings[5] = 1;
    // The file carries one crack width, so both entries start out equal.
    r.crack_width[0] = r.crack_width[1];
    rd.item = 44;
    r.crack_settings[0] = 0;
    if (v >= 97621) {
        if (!rd.Reals({&r.crack_bar_diameter[2], &r.crack_bar_diameter[3]}))
            return 1;
    } else {
        // Older files have two diameters; the second pair repeats the first.
        r.crack_bar_diameter[2] = r.crack_bar_diameter[0];
        r.crack_bar_diameter[3] = r.crack_bar_diameter[1];
    }
    rd.item = 45;
    if (v >= 97638 && !rd.Ints({&r.crack_settings[0]}))
        return 1;
    rd.item = 46;
    if (v >= 97652 && !rd.Skip_Int())
        return 1;
    r.crack_settings[2] = 0;
    rd.item = 47;
    static const int TRIPLE[3] = {0, 1, 2};
    if (v >= 97645) {
        if (!rd.Rows(&r.crack_list, TRIPLE, 3))
            return 1;
    } else {
        // Builds the list from item 43: crack_extra 120 and m_first 45 give the row 1, 120, 45.
        One_Row(&r.crack_list, 1.0, r.crack_extra, m_first);
    }
    rd.item = 48;
    if (!Check_Plate_List(rd, &r.crack_list, 97612, false))
        return 1;
    rd.item = 49;
    r.crack_settings[7] = 0;
    if (v >= 97663 && !rd.Ints({&r.crack_settings[7]}))
        return 1;
    rd.item = 50;
    // One value served for both before 97674, so the second starts as a copy of what item 43
    // delivered.
    r.crack_values[1] = r.crack_values[0];
    if (v >= 97674 && !rd.Reals({&r.crack_values[1]}))
        return 1;

    // Fatigue, items 51 to 61.
    rd.item = 51;
    double range = 0.0;
    if (!rd.Ints({&r.fatigue_switch}) || !rd.Reals({&range}))
        return 1;
    rd.item = 52;
    // Versions 97618 to 97622 have one more integer at this place; read anywhere else, it would
    // swallow the first number of the next item.
    if (v >= 97618 && v < 97623 && !rd.Skip_Int())
        return 1;
    rd.item = 53;
    r.fatigue_range_kind = 0;
    // The number from item 51 changed its meaning. From 97623 on it is the old-code range and the
    // new-code range follows separately. Before that the code generation decides: 190 in a file of
    // version 97620 gives ranges[0] = 190 and range_old = 180 under the new codes, but range_old =
    // 190 and ranges[0] = 175 under the old ones.
    if (v >= 97623) {
        r.fatigue_range_old = range;
        if (!rd.Reals({&r.fatigue_ranges[0]}) || !rd.Ints({&r.fatigue_range_kind}))
            return 1;
    } else if (new_codes) {
        r.fatigue_ranges[0] = range;
        r.fatigue_range_old = 180.0;
    } else {
        r.fatigue_range_old = range;
        r.fatigue_ranges[0] = 175.0;
    }
    rd.item = 54;
    if (v >= 97624) {
        if (!rd.Reals({&r.fatigue_ranges[1]}) || !rd.Ints({&r.fatigue_range_required, &r.fatigue_settings[0]}))
            return 1;
    } else {
        r.fatigue_range_required = r.fatigue_settings[0] = 1;
        // Version 97623 already had the kind but only one new-code range. With a kind other than 0
        // that number belongs to ranges[1] as well; in the remaining cases 70 is taken.
        const bool own = v == 97623 && new_codes && r.fatigue_range_kind != 0;
        r.fatigue_ranges[1] = own ? r.fatigue_ranges[0] : 70.0;
    }
    rd.item = 55;
    r.fatigue_settings[1] = 28;
    if (v >= 97626 && !rd.Ints({&r.fatigue_settings[1]}))
        return 1;
    rd.item = 56;
    r.fatigue_shear_switch = 0;
    if (v >= 97627 && !rd.Ints({&r.fatigue_shear_switch}))
        return 1;
    // Section kind 6 gets no shear fatigue check, whatever the file says.
    if (r.section_kind == 6)
        r.fatigue_shear_switch = 0;
    rd.item = 57;
    r.fatigue_shear_ranges[1] = 70.0;
    if (v >= 97629 && !rd.Reals({&r.fatigue_shear_ranges[1]}))
        return 1;
    rd.item = 58;
    r.fatigue_shear_ranges[0] = 80.0;
    if (v >= 97654 && !rd.Reals({&r.fatigue_shear_ranges[0]}))
        return 1;
    // The range in effect is chosen here, after items 53 to 58 are complete. With new codes, kind
    // 1 and the values 175 and 70 it is 70.
    r.fatigue_range = !new_codes ? r.fatigue_range_old
                                 : r.fatigue_range_kind != 0 ? r.fatigue_ranges[1] : r.fatigue_ranges[0];
    // The test is for kind 1 exactly, unlike the one above: a kind of 2 takes ranges[1] but
    // shear_ranges[0]. Under the old codes the value is 0.
    r.fatigue_shear_range = !new_codes ? 0.0
                                       : r.fatigue_range_kind == 1 ? r.fatigue_shear_ranges[1]
                                                                   : r.fatigue_shear_ranges[0];
    rd.item = 59;
    // The default depends on the kind, so it can't be set before item 53.
    r.fatigue_gamma_s = r.fatigue_range_kind != 0 ? 1.0 : 1.15;
    r.fatigue_gamma_c = 1.5;
    if (v >= 97636 && !rd.Reals({&r.fatigue_gamma_s, &r.fatigue_gamma_c}))
        return 1;
    rd.item = 60;
    if (v >= 97653) {
        if (!rd.Rows(&r.fatigue_list, MODEL15_FATIGUE_POSITIONS, 5))
            return 1;
    } else {
        // Before 97653 the file had a fixed pair of rows and no count. Files older than 97602 have
        // no numbers for them, so both rows remain at factor 1 with zero forces.
        if (Calc15_Alloc_Combinations(&r.fatigue_list.rows, 2) != -1)
            Stop_Out_Of_Memory();
        Calc15_Combination_Row *rows = r.fatigue_list.rows;
        r.fatigue_list.count = 2;
        rows[0].factor_1 = rows[1].factor_1 = 1.0;
        if (v >= 97602 && !rd.Reals({&rows[0].n_1, &rows[0].m_1, &rows[1].n_1, &rows[1].m_1}))
            return 1;
        // V and T were added behind the N and M of both rows, not within each row; the two reads
        // must stay apart and in this order.
        if (v >= 97628 && !rd.Reals({&rows[0].v, &rows[0].t, &rows[1].v, &rows[1].t}))
            return 1;
    }
    rd.item = 61;
    return Check_Plate_List(rd, &r.fatigue_list, 97612, true) ? 0 : 1;
}

// Items 62 to 82: shear, torsion and joints.
int Read_Shear(Reader &rd)
{
    Model15_Section &r = rd.r;
    const int v = rd.v;
    int *ss = r.shear_settings;
    double *sv = r.shear_values;
    int *ji = r.shear_flange_ints;
    double *jv = r.shear_flange_values;
    rd.item = 62;
    r.shear_switch = ss[0] = ss[1] = 0;
    if (v >= 97601) {
        if (!rd.Ints({&r.shear_switch, &ss[0], &ss[1]}))
            return 1;
        // Only a code that came from the file is translated; the default 0 stays as it is.
        ss[1] = Link_Steel_Code(ss[1], v);
    }
    rd.item = 63;
    ss[2] = 1;
    if (v >= 97603 && !rd.Ints({&ss[2]}))
        return 1;
    rd.item = 64;
    sv[3] = sv[4] = 0.0;
    // The trailing integer is read and dropped.
    if (v >= 97604 && (!rd.Reals({&sv[3], &sv[4]}) || !rd.Skip_Int()))
        return 1;
    rd.item = 65;
    sv[5] = 90.0;
    if (v >= 97644 && !rd.Reals({&sv[5]}))
        return 1;
    rd.item = 66;
    sv[6] = 0.0;
    if (v >= 97643 && !rd.Reals({&sv[6]}))
        return 1;
    rd.item = 67;
    ss[3] = ss[4] = 0;
    if (v >= 97606 && !rd.Ints({&ss[3], &ss[4]}))
        return 1;
    rd.item = 68;
    ss[5] = 1;
    if (v >= 97609 && !rd.Ints({&ss[5]}))
        return 1;
    rd.item = 69;
    ss[6] = 0;
    if (v >= 97610 && !rd.Ints({&ss[6]}))
        return 1;
    rd.item = 70;
    sv[0] = 0.0;
    // Carried as an integer up to 97678. The value is also the fallback for jv[5] in files without
    // items 75 to 77, so it must be read before them.
    if (v >= 97611 && !rd.Int_Or_Real(&sv[0], 97678))
        return 1;
    rd.item = 71;
    sv[2] = 0.0;
    if (v >= 97614 && !rd.Reals({&sv[2]}))
        return 1;
    rd.item = 72;
    ss[7] = 0;
    if (v >= 97622 && !rd.Ints({&ss[7]}))
        return 1;
    rd.item = 73;
    ss[8] = 0;
    if (v >= 97630 && !rd.Ints({&ss[8]}))
        return 1;
    rd.item = 74;
    // Versions 97605 to 97613 have eight reals here that are dropped; for other versions the loop
    // does not run at all.
    for (int i = 0; v >= 97605 && v < 97614 && i < 8; ++i)
        if (!rd.Skip_Real())
            return 1;
    if (v >= 97633) {
        rd.item = 75;
        if (!rd.Ints({&ji[2], &ji[0], &ji[1]}))
            return 1;
        rd.item = 76;
        if (!rd.Int_Or_Real(&jv[5], 97678))
            return 1;
        rd.item = 77;
        if (!rd.Reals({&jv[1], &jv[2], &jv[3]}))
            return 1;
    } else {
        // A T-section whose web is wider than its flange (an upstand beam).
        const bool upstand = r.section_kind == 1 && r.dim_b > r.dim_bf + 0.01;
        // Values for files before 97633. The margin of 0.01 keeps equal widths from counting as an
        // upstand beam. With dim_b 40 and dim_bf 30, ji[0] becomes 2 and jv[3] takes the flange
        // width 30; otherwise ji[0] is 1 and jv[3] is dim_b.
        ji[2] = 1;
        ji[0] = upstand ? 2 : 1;
        ji[1] = 2;
        jv[1] = 1.0;
        jv[2] = 0.0;
        jv[3] = upstand ? r.dim_bf : r.dim_b;
        jv[5] = sv[0];
    }
    rd.item = 78;
    ji[3] = 0;
    if (v >= 97668 && !rd.Ints({&ji[3]}))
        return 1;
    rd.item = 79;
    ss[9] = 1;
    if (v >= 97659 && !rd.Ints({&ss[9]}))
        return 1;
    rd.item = 80;
    sv[9] = 0.75;
    if (v >= 97670 && !rd.Reals({&sv[9]}))
        return 1;
    rd.item = 81;
    jv[0] = 0.0;
    // Files newer than this limit were refused in Read_Section, so the number is read as an
    // integer in every accepted file that has it.
    if (v >= 97673 && !rd.Int_Or_Real(&jv[0], MODEL15_NEWEST_VERSION))
        return 1;
    rd.item = 82;
    ss[10] = 0;
    if (v >= 97678 && !rd.Ints({&ss[10]}))
        return 1;
    return 0;
}

// Items 83 to 90: stress limits and further values.
int Read_Stress(Reader &rd)
{
    Model15_Section &r = rd.r;
    const int v = rd.v;
    const Material_Set &m = r.materials;
    const double fck = m.concrete[0].fck, fyd = m.steel[0].fyd;
    double s1 = 0.0, s2 = 0.0;
    rd.item = 83;
    if (v >= 97608) {
        // s1 and s2 are N and M of the single combination; they are used below when the file has
        // no list of its own. Two further reals are dropped.
        if (!rd.Ints({&r.stress_switch}) || !rd.Reals({&r.stress_concrete_limit[1], &s1, &s2,
                                                       &r.stress_steel_limit[1]}) ||
            !rd.Skip_Real() || !rd.Skip_Real())
            return 1;
    } else {
        r.stress_switch = 0;
        // For fck 30 this gives 18, for fyd 435 it gives 348.
        r.stress_concrete_limit[1] = 0.6 * fck;
        r.stress_steel_limit[1] = 0.8 * fyd;
    }
    rd.item = 84;
    if (v >= 97640) {
        if (!rd.Ints({&r.stress_settings[0], &r.stress_settings[1]}))
            return 1;
    } else {
        // Older files had no switches for the two limits: a limit above 0.001 counts as switched
        // on, a limit of 0 as off. The limits from item 83 must therefore be there.
        r.stress_settings[0] = r.stress_steel_limit[1] > 0.001 ? 1 : 0;
        r.stress_settings[1] = r.stress_concrete_limit[1] > 0.001 ? 1 : 0;
    }
    rd.item = 85;
    r.stress_settings[2] = r.stress_settings[3] = 0;
    if (v >= 97641 && !rd.Ints({&r.stress_settings[2], &r.stress_settings[3]}))
        return 1;
    rd.item = 86;
    if (v >= 97649) {
        if (!rd.Ints({&r.stress_concrete_abs, &r.stress_steel_abs}) ||
            !rd.Reals({&r.stress_concrete_limit[0], &r.stress_steel_limit[0]}))
            return 1;
    } else {
        r.stress_concrete_abs = r.stress_steel_abs = 1;
        // fyd times gamma_s gives back the characteristic strength, the reference for the steel
        // ratio. With fyd 435, gamma_s 1.15 and a limit of 348 the ratio is 348 / 500.25 = 0.696;
        // for concrete, 18 / 30 = 0.6. A strength of 0 gives a ratio of 0 instead of a division by
        // zero.
        const double steel = fyd * m.gamma_s;
        r.stress_concrete_limit[0] = fck != 0.0 ? r.stress_concrete_limit[1] / fck : 0.0;
        r.stress_steel_limit[0] = steel != 0.0 ? r.stress_steel_limit[1] / steel : 0.0;
    }
    // Entries 2 and 3 have no place in the file and repeat 0 and 1, so this must wait until items
    // 83 and 86 are settled.
    r.stress_steel_limit[2] = r.stress_steel_limit[0];
    r.stress_steel_limit[3] = r.stress_steel_limit[1];
    rd.item = 87;
    static const int TRIPLE[3] = {0, 1, 2};
    if (v >= 97653) {
        if (!rd.Rows(&r.stress_list, TRIPLE, 3))
            return 1;
    } else {
        // For files before 97608 s1 and s2 are still 0, which gives the row 1, 0, 0.
        One_Row(&r.stress_list, 1.0, s1, s2);
    }
    rd.item = 88;
    if (!Check_Plate_List(rd, &r.stress_list, 97612, false))
        return 1;
    rd.item = 89;
    if (!rd.Reals({&r.resultant_strains[0], &r.resultant_strains[1]}) || !rd.Ints({&r.design_mode}))
        return 1;
    rd.item = 90;
    r.resultant_flags[0] = 1;
    r.resultant_flags[1] = 2;
    if (v >= 97631 && !rd.Ints({&r.resultant_flags[0], &r.resultant_flags[1]}))
        return 1;
    return 0;
}

// Items 91 to 97: entry options, pairs, groups, texts and remarks.
int Read_Entries(Reader &rd)
{
    Model15_Section &r = rd.r;
    const int v = rd.v;
    const bool surface = Calc15_Plate_Kind(r.section_kind);
    rd.item = 91;
    if (v >= 97619) {
        if (!rd.Ints({&r.entry_options[0], &r.entry_options[1], &r.entry_options[2]}))
            return 1;
        rd.item = 92;
        // The sums are not stored in the file; they are built anew from the pairs just read.
        r.entry_pair_sums[0] = r.entry_pair_sums[1] = 0;
        for (int i = 0; i < CALC15_ENTRY_PAIRS; ++i) {
            if (!rd.Ints({&r.entry_pairs[0][i][0], &r.entry_pairs[0][i][1], &r.entry_pairs[1][i][0],
                          &r.entry_pairs[1][i][1]}))
                return 1;
            // Values of 0 or below are left out, so the -1 of an unused pair does not lower the
            // sum: 3, -1 and 2 give 5.
            for (int column = 0; column < 2; ++column)
                if (r.entry_pairs[column][i][0] > 0)
                    r.entry_pair_sums[column] += r.entry_pairs[column][i][0];
        }
        rd.item = 93;
        for (auto &group : r.entry_groups)
            for (auto &pair : group)
                if (!rd.Ints({&pair[0], &pair[1]}))
                    return 1;
    } else {
        r.entry_options[0] = 0;
        r.entry_options[1] = -2;
        r.entry_options[2] = 0;
        r.entry_pair_sums[0] = r.entry_pair_sums[1] = 0;
        for (auto &column : r.entry_pairs)
            for (auto &pair : column) {
                // Marks the pair as unused, which agrees with the sums of 0 set above.
                pair[0] = -1;
                pair[1] = 0;
            }
        for (auto &group : r.entry_groups)
            for (auto &pair : group)
                pair[0] = pair[1] = 0;
    }
    rd.item = 94;
    for (int &n : r.text_line_counts)
        n = 0;
    // The working copy came with the caller's texts; without clearing, lines beyond the new count
    // would remain.
    std::memset(r.text_tables, 0, sizeof r.text_tables);
    r.entry_options[3] = surface ? 0 : 1;
    if (v >= 97620) {
        int counts[CALC15_TEXT_TABLES];
        if (!rd.Ints({&counts[0], &counts[1], &counts[2], &r.entry_options[3]}))
            return 1;
        // The counts are tested before one of them reaches the record or serves as a bound for the
        // text table.
        for (int n : counts)
            if (n < 0 || n > MODEL15_TEXT_LINES) {
                Platform_Logf("read", "Eingabedatei: Eintrag %d: %d Textzeilen, höchstens %d", rd.item, n,
                              MODEL15_TEXT_LINES);
                return 1;
            }
        // For surface kinds the option is 0 even if the file holds something else.
        if (surface)
            r.entry_options[3] = 0;
        int c;
        // Number reading stops behind the last count. The rest of that line has to be consumed,
        // otherwise the first Read_Whole_Line would return this rest as the first text and all
        // texts would move down by one.
        while ((c = std::fgetc(rd.f)) != EOF && c != '\n') {
        }
        rd.item = 95;
        std::string line;
        for (int t = 0; t < CALC15_TEXT_TABLES; ++t) {
            r.text_line_counts[t] = counts[t];
            for (int i = 0; i < counts[t]; ++i) {
                // A text line that is missing is a read error, not an empty text.
                if (!Read_Whole_Line(rd.f, &line))
                    return 1;
                Store_Text(r.text_tables[t][i], line, rd.item, i + 1);
            }
        }
    }
    rd.item = 96;
    r.entry_options[4] = 0;
    if (v >= 97625 && !rd.Ints({&r.entry_options[4]}))
        return 1;
    rd.item = 97;
    r.remark_line_count = 0;
    std::memset(r.remark_lines, 0, sizeof r.remark_lines);
    if (v >= 97665 && !Old_Read_Remarks(rd.f, rd.item, MODEL15_TEXT_LINES, &r.remark_line_count,
                                        [&](int i, const char *text, bool cut) {
                                            // The flag `cut` is passed on so that a line shortened
                                            // while reading is logged as well.
                                            Store_Text(r.remark_lines[i], text, rd.item, i + 1, cut);
                                        }))
        return 1;
    return 0;
}

} // namespace

// Returns 0 with the record replaced, or 1 with the record as it was; a null stream or record
// gives 1 at once. The stream is not closed and stays where reading ended.
int Model15_Read(FILE *stream, Model15_Section *record)
{
    if (!stream || !record)
        return 1;
    // The material block sets the edition and the annex: a refused file
    // puts them back.
    Design_State_Guard design_state;
    // The working copy: the caller's record with lists of its own and an
    // empty material set (the material block is always read).
    Model15_Section *work = new Model15_Section(*record);
    // The struct copy shares its row pointers with the record until this loop has run, so it must
    // come before the first read, which may free and replace rows.
    for (int i = 0; Calc15_Check_List *list = Lists(*work, i); ++i)
        Copy_List(*Lists(*record, i), list);
    // Cleared, not freed: what the copied set refers to still belongs to the record.
    Stbmat_Clear(&work->materials);

    Reader rd{stream, *work};
    int result = Read_Section(rd);
    if (result == 0)
        result = Read_Bending(rd);
    if (result == 0)
        result = Read_Tightness_Fire(rd);
    if (result == 0)
        result = Read_Crack_Fatigue(rd);
    if (result == 0)
        result = Read_Shear(rd);
    if (result == 0)
        result = Read_Stress(rd);
    if (result == 0)
        result = Read_Entries(rd);
    // Names the item at which reading broke off. A version that is too new is not a read error and
    // was dealt with in Read_Section.
    if (result != 0 && rd.item > 0 && !(rd.item == 1 && rd.v > MODEL15_NEWEST_VERSION))
        Platform_Logf("read", "Lesefehler in der Eingabedatei: Eintrag %d", rd.item);
    // Runs on complete data only and before the final normalising. A refusal here comes after the
    // log line above, so no item number is reported for it.
    if (result == 0 && Model15_Check_Data(work, nullptr) != 0)
        result = 1;
    // Only the working copy is released. The guard was not told to keep the new state and so
    // restores edition and annex on return.
    if (result != 0) {
        Free_Lists(*work);
        Stbmat_Free(&work->materials);
        delete work;
        return 1;
    }
    Model15_Normalise_After_Read(work);
    // The record's own lists and materials must go before the assignment overwrites the pointers
    // to them; afterwards they could no longer be released.
    Free_Lists(*record);
    Stbmat_Free(&record->materials);
    *record = *work;
    // Just the struct is deleted. Its lists and materials now belong to the record, and a
    // Free_Lists here would leave the record with dangling pointers.
    delete work;
    // Belongs at the very end of the successful path, so that edition and annex change together
    // with the record.
    design_state.Keep();
    return 0;
}
