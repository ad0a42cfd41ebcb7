// coord_table.cpp - the coordinate and bar-group table of the general page
// (coord_table.h): the row choice lists, drawing a row, building the table
// from the model, renumbering and storing it back.
#include "pages/coord_table.h"
#include "pages/page_field_ranges.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "beton_ec2/querschnitt/model_125.h"
#include "beton_ec2/querschnitt/poly_checks.h"
#include "frame/position_state.h"
#include "frame/screen_palette.h"
#include "platform/gui/colour.h"
#include "platform/gui/message.h"
#include "toolkit/field_validators.h"
#include "toolkit/list_table.h"
#include "toolkit/view_area.h"

// Turns the polygon nodes or bar groups of a Section_Model into rows of a list table, draws the
// rows as input fields and writes them back. Coord_Table_Show opens a table from the model when
// none is open and draws it; edits then live in the rows until Coord_Table_To_Model stores them.
// The mode must be set before opening, and the column flags before opening, drawing or storing,
// because these steps read the globals. Coord_Table_Settle runs the same opening and storing
// without a page and puts the globals back.
int COORD_TABLE = -1;
int COORD_TABLE_MODE = COORD_MODE_POLYGON;
int COORD_TABLE_REBUILD = 0;
Coord_Column_Flags COORD_COLUMN_FLAGS = {0, 0, 0};

View_Area_Choice SECTION_KIND_LIST[5];
View_Area_Choice OPENING_NUMBER_LIST[5];
View_Area_Choice GROUP_NUMBER_LIST[64];
View_Area_Choice RANK_LIST[5];

namespace {
const int ROW_HEIGHT = 22;
const int POLYGON_ROWS = 256, GROUP_ROWS = 64;

const char *const KIND_TEXTS[5] = {"B", "A", "P", "E", "L"};
const char *const DIAMETER_TEXTS[12] = {" 6", " 7", " 8", " 9", "10", "12", "14", "16", "20", "25", "28", "32"};
char NUMBER_TEXTS[64][4]; // "0" .. "63"
View_Area_Choice DIAMETER_LIST[12];

int NOT_EDITABLE = 0;   // activity of fields shown but not edited
int LAST_ROW_Y = 0;     // baseline of the last row drawn
int LAST_KIND = 0;      // kind of the last row at the last renumbering (mode 0)
int DRAW_MODE = 0;      // mode of the table being drawn
int OPEN_MODE[LIST_TABLE_SLOTS]; // mode each table was opened in

// The template row of "neue Zeile anfügen" in a mode.
Coord_Table_Row _Template(int mode)
{
    // Value-initialised, so position, Ac, As0 and group start at 0; with As1 = 10 a new row
    // already keeps As0 <= As1.
    Coord_Table_Row r{};
    r.As1 = 10.0;
    r.steel_temperature = 700.0;
    r.rank = 1;
    r.crack_diameter = 2; // 8 mm
    r.first_of_group = 1;
    // Reads LAST_KIND, which must therefore be up to date before a polygon template is built.
    r.kind = mode == COORD_MODE_POLYGON ? LAST_KIND : COORD_SINGLE_BAR;
    return r;
}

// Looks up the mode by handle; a handle outside the slots gets the page's current mode, so the
// array is not read out of range.
int _Open_Mode(int table)
{
    return table >= 0 && table < LIST_TABLE_SLOTS ? OPEN_MODE[table] : COORD_TABLE_MODE;
}

// Row callback of the list table. It is given no mode, so it relies on DRAW_MODE, which must be
// set before List_Table_Draw.
int _Draw_Row(int, int area, int x, int y, void *record)
{
    Coord_Table_Draw_Row(DRAW_MODE, area, x, y, static_cast<Coord_Table_Row *>(record));
    return 0;
}

// Values of a bar group carried from its first row.
struct Group_Values {
    // 0 while the group has no row, 1 when the values come from an unmarked row, 2 when they come
    // from a row marked first_of_group.
    int seen;
    double As0, As1, steel_temperature;
    int rank, crack_diameter;
};
} // namespace

void Coord_Table_Build_Lists()
{
    const Screen_Palette &p = SCREEN_PALETTE;
    for (int i = 0; i < 5; ++i)
        SECTION_KIND_LIST[i] = View_Area_Choice{p.black, KIND_TEXTS[i]};
    // Must run before the loop below, which takes the opening and rank texts from NUMBER_TEXTS.
    // Four characters are enough for "63" and its terminator.
    for (int i = 0; i < 64; ++i) {
        std::snprintf(NUMBER_TEXTS[i], sizeof NUMBER_TEXTS[i], "%d", i);
        GROUP_NUMBER_LIST[i] = View_Area_Choice{i == 0 ? p.red : p.black, NUMBER_TEXTS[i]};
    }
    for (int i = 0; i < 5; ++i) {
        OPENING_NUMBER_LIST[i] = View_Area_Choice{p.black, NUMBER_TEXTS[i + 1]};
        RANK_LIST[i] = View_Area_Choice{i == 0 ? p.red : p.black, NUMBER_TEXTS[i]};
    }
    for (int i = 0; i < 12; ++i)
        DIAMETER_LIST[i] = View_Area_Choice{p.black, DIAMETER_TEXTS[i]};
}

int Coord_Table_Width(int mode, const Coord_Column_Flags &flags)
{
    // These widths must match the header pictures in Coord_Table_Show. Mode 2 with all three flags
    // gives 348 + 44 + 52 + 66 = 510; a polygon has no temperature column, so its widest header is
    // 456 + 44 + 52 = 552.
    int w = mode == COORD_MODE_POLYGON ? 456 : mode == COORD_MODE_FREE ? 391 : 348;
    if (flags.rank)
        w += 44;
    if (flags.crack_diameter)
        w += 52;
    if (flags.steel_temperature && mode != COORD_MODE_POLYGON)
        w += 66;
    return w;
}

int Coord_Table_Last_Row_Y()
{
    return LAST_ROW_Y;
}

// Adds the row's fields from left to right; the kind decides which ones follow the coordinates.
// The fields receive addresses inside *row, so the record must stay in place while they are in
// use.
void Coord_Table_Draw_Row(int mode, int area, int x, int y, Coord_Table_Row *row)
{
    if (!row)
        return;
    const Screen_Palette &p = SCREEN_PALETTE;
    const int font = p.normal_text;
    const int line = y + 10;
    const bool polygon = mode == COORD_MODE_POLYGON;
    const int base = x + (mode == COORD_MODE_GROUPS ? 47 : 89);
    // The clamp keeps the index into SECTION_KIND_LIST within 0..4 without changing row->kind.
    // Modes 1 and 2 draw a single bar whatever the record holds.
    int kind = polygon ? std::clamp(row->kind, 0, 4) : COORD_SINGLE_BAR;
    int colour = kind == COORD_SINGLE_BAR ? SECTION_PICTURE_COLOURS.bar
                 : kind == COORD_LINE_BAR ? SECTION_PICTURE_COLOURS.line_bar
                                          : p.black;
    // The list entries are shared by all rows, so their colours are set before this row's lists
    // are added; an entry keeps the colour of the last row that used it.
    SECTION_KIND_LIST[kind].colour = colour;
    if (row->group >= 0 && row->group < 64)
        GROUP_NUMBER_LIST[row->group].colour = row->group == 0 || row->line_in_bar_group ? p.red : colour;

    int *fixed = mode == COORD_MODE_GROUPS ? &NOT_EDITABLE : nullptr;
    // The values of the input file the fields write: the polygon's point
    // lists, or the reinforcement groups of the other biaxial sections.
    View_Area_Add_Float_Field(area, base, line, &row->y, "%6.1f", font, colour, fixed);
    // Like View_Area_Set_Field_Check, this call names only the area and no field, so it has to
    // follow the field it belongs to.
    Page_Field_Row(area, polygon ? "point_y" : "group_y");
    View_Area_Add_Float_Field(area, base + 66, line, &row->z, "%6.1f", font, colour, fixed);
    Page_Field_Row(area, polygon ? "point_z" : "group_z");
    int g;
    if (polygon) {
        View_Area_Add_Choice_List(area, base + 132, line, SECTION_KIND_LIST, font, 1, 5, &row->kind, nullptr);
        if (kind == COORD_POINT_OPENING) {
            View_Area_Add_Float_Field(area, base + 176, line, &row->Ac, "%6.2f", font, colour, nullptr);
            View_Area_Set_Field_Check(area, Clamp_Nonnegative);
            Page_Field_Row(area, "point_value");
        } else if (kind == COORD_OPENING) {
            View_Area_Add_Choice_List(area, base + 176, line, OPENING_NUMBER_LIST, font, 1, 5, &row->group, nullptr);
        } else if (kind == COORD_SINGLE_BAR || kind == COORD_LINE_BAR) {
            View_Area_Add_Choice_List(area, base + 176, line, GROUP_NUMBER_LIST, font, 2, 64, &row->group, nullptr);
        }
        g = base + 242;
    } else {
        // The row number (1..64) as text: it is no entry of the group list.
        char number[16];
        std::snprintf(number, sizeof number, "%2d", row->group);
        View_Area_Add_Text(area, base + 132, line, number, font, colour, 0);
        g = base + 176;
    }
    // The reinforcement values belong to the whole group, so only the row marked first offers them
    // for input; the store prefers that row too.
    if ((kind == COORD_SINGLE_BAR || kind == COORD_LINE_BAR) && row->first_of_group) {
        View_Area_Add_Float_Field(area, g, line, &row->As0, "%6.2f", font, colour, nullptr);
        View_Area_Set_Field_Check(area, Clamp_Nonnegative);
        Page_Field_Row(area, polygon ? "list_as0" : "group_as_min");
        View_Area_Add_Float_Field(area, g + 66, line, &row->As1, "%6.2f", font, colour, nullptr);
        View_Area_Set_Field_Check(area, Clamp_Nonnegative);
        Page_Field_Row(area, polygon ? "list_as1" : "group_as_max");
        // Position of the next optional column. For a polygon g is x + 89 + 242 = x + 331, so the
        // first one starts at x + 463, 7 px inside the header part that begins at 456. With the
        // rank shown, the next starts at x + 507, again 7 px after 456 + 44 = 500.
        int next = g + 132;
        if (COORD_COLUMN_FLAGS.rank) {
            View_Area_Add_Choice_List(area, g + 132, line, RANK_LIST, font, 1, 5, &row->rank, nullptr);
            next = g + 176;
        }
        if (COORD_COLUMN_FLAGS.crack_diameter) {
            // A polygon's groups keep no diameter: shown, not chosen.
            View_Area_Add_Choice_List(area, next, line, DIAMETER_LIST, font, 2, 12, &row->crack_diameter,
                                      polygon ? &NOT_EDITABLE : nullptr);
            next += 52;
        }
        if (COORD_COLUMN_FLAGS.steel_temperature && !polygon) {
            View_Area_Add_Float_Field(area, next, line, &row->steel_temperature, "%6.1f", font, colour, nullptr);
            View_Area_Set_Field_Check(area, Clamp_Nonnegative);
            Page_Field_Row(area, "group_fire_temperature");
        }
    }
    // A row with its top at 200 leaves 210 here; the last row drawn decides the value.
    LAST_ROW_Y = line;
}

int Coord_Table_Open(int area, int y, int x, int right, Section_Model *model)
{
    const int mode = COORD_TABLE_MODE;
    int t = List_Table_Create(area, y, x, right, ROW_HEIGHT, sizeof(Coord_Table_Row), _Draw_Row);
    if (t < 0)
        return t;
    // Recorded before any row is added, because Coord_Table_Renumber and the store look the mode
    // up by handle.
    OPEN_MODE[t] = mode;
    if (mode == COORD_MODE_GROUPS) {
        List_Table_Set_Row_Button(t, LIST_TABLE_NUMBER, 23, 10);
    } else {
        List_Table_Set_Row_Button(t, LIST_TABLE_DELETE, 0, -2);
        List_Table_Set_Row_Button(t, LIST_TABLE_DUPLICATE, 19, -2);
        List_Table_Set_Row_Button(t, LIST_TABLE_APPEND, 3, -2);
        List_Table_Set_Row_Button(t, LIST_TABLE_NUMBER, 65, 10);
    }
    // Reset before _Template reads it, so that an empty polygon table starts with an outline node.
    if (mode == COORD_MODE_POLYGON)
        LAST_KIND = COORD_OUTLINE;
    Coord_Table_Row tpl = _Template(mode);
    List_Table_Set_Template_Row(t, &tpl);
    if (!model)
        return t;
    const Section_Model &m = *model;
    if (mode != COORD_MODE_POLYGON) {
        int n = std::clamp(m.group_count, 0, GROUP_CAPACITY);
        for (int k = 0; k < n; ++k) {
            const Reinforcement_Group &g = m.groups[k];
            // Starting from the template leaves its defaults in columns that are switched off, for
            // example rank 1 although the group has rank 3. _Store_Groups skips the same columns,
            // so such defaults do not reach the model.
            Coord_Table_Row r = tpl;
            r.kind = COORD_SINGLE_BAR;
            r.group = g.number;
            r.y = g.y;
            r.z = g.z;
            r.As0 = g.as_min;
            r.As1 = g.as_max;
            if (COORD_COLUMN_FLAGS.rank)
                r.rank = g.rank;
            if (COORD_COLUMN_FLAGS.crack_diameter)
                r.crack_diameter = g.diameter;
            if (COORD_COLUMN_FLAGS.steel_temperature)
                r.steel_temperature = g.fire_temperature;
            r.first_of_group = 1;
            List_Table_Append_Row(t, &r);
        }
        Coord_Table_Renumber(t);
        return t;
    }
    // Appends one row per node of a list. `seen` is passed as a pointer, so its marks carry over
    // from list to list: if group 5 has single bars and line nodes, its first "E" row is marked
    // first, and its later "E" rows and all its "L" rows are not, since the single bars are added
    // earlier.
    auto add_list = [&](const Point_List &list, int kind, int group, bool seen[64]) {
        int n = std::clamp(list.count, 0, POINT_LIST_CAPACITY);
        for (int i = 0; i < n; ++i) {
            Coord_Table_Row r = tpl;
            r.kind = kind;
            r.group = group;
            r.y = list.entries[i].y;
            r.z = list.entries[i].z;
            if (kind == COORD_POINT_OPENING)
                r.Ac = list.entries[i].value;
            if (kind == COORD_SINGLE_BAR || kind == COORD_LINE_BAR) {
                r.rank = list.rank;
                r.As0 = list.as0;
                r.As1 = list.as1;
                // A number outside 0..63 has no place in `seen`, so each such row counts as first.
                bool first = group < 0 || group >= 64 || !seen[group];
                r.first_of_group = first ? 1 : 0;
                if (group >= 0 && group < 64)
                    seen[group] = true;
            }
            List_Table_Append_Row(t, &r);
        }
    };
    bool seen[64] = {};
    add_list(m.outline, COORD_OUTLINE, 0, seen);
    int openings = std::clamp(m.opening_count, 0, OPENING_CAPACITY);
    // The number shown comes from group_number and not from the slot k: after storing, openings 0
    // and 3 lie in slots 0 and 1.
    for (int k = 0; k < openings; ++k)
        add_list(m.openings[k], COORD_OPENING, std::clamp(m.openings[k].group_number, 0, 4), seen);
    add_list(m.point_openings, COORD_POINT_OPENING, 0, seen);
    int bars = std::clamp(m.bar_group_count, 0, POLY_GROUP_CAPACITY);
    for (int k = 0; k < bars; ++k)
        add_list(m.bar_groups[k], COORD_SINGLE_BAR, m.bar_groups[k].group_number, seen);
    int lines = std::clamp(m.line_group_count, 0, POLY_GROUP_CAPACITY);
    for (int k = 0; k < lines; ++k)
        add_list(m.line_groups[k], COORD_LINE_BAR, m.line_groups[k].group_number, seen);
    Coord_Table_Renumber(t);
    return t;
}

// Works in two walks: the first finds the groups that have single bars, the second marks the line
// rows. One walk would not do, because an "L" row can stand above the "E" row of its group.
void Coord_Table_Renumber(int table)
{
    if (!List_Table_Of(table))
        return;
    const int mode = _Open_Mode(table);
    bool bars[64] = {};
    int n = 0, last = -1;
    for (void *p = List_Table_First_Row(table); p; p = List_Table_Next_Row(table)) {
        Coord_Table_Row &r = *static_cast<Coord_Table_Row *>(p);
        ++n;
        r.line_in_bar_group = 0;
        if (mode != COORD_MODE_POLYGON)
            r.group = n;
        // As0 = 12 with As1 = 10 becomes As1 = 12; the minimum is left as entered.
        if (r.As0 > r.As1)
            r.As1 = r.As0;
        // Group 0 is left out here and in the second walk, so its line rows stay unmarked; drawing
        // shows group 0 in red anyway.
        if (r.kind == COORD_SINGLE_BAR && r.group >= 1 && r.group < 64)
            bars[r.group] = true;
        last = r.kind;
    }
    if (mode != COORD_MODE_POLYGON)
        return;
    for (void *p = List_Table_First_Row(table); p; p = List_Table_Next_Row(table)) {
        Coord_Table_Row &r = *static_cast<Coord_Table_Row *>(p);
        if (r.kind == COORD_LINE_BAR && r.group >= 1 && r.group < 64 && bars[r.group])
            r.line_in_bar_group = 1;
    }
    // An empty table leaves `last` at -1 and keeps the present template. If the last row is an "E"
    // row, the next new row is one too, with the other values back at their defaults.
    if (last >= 0) {
        LAST_KIND = std::clamp(last, 0, 4);
        Coord_Table_Row tpl = _Template(mode);
        List_Table_Set_Template_Row(table, &tpl);
    }
}

namespace {
// Appends a node to a list while it has fewer than `limit`; answers 1 when
// it was left out.
int _Append(Point_List &list, int limit, int number, double y, double z, double value)
{
    // Tested before anything is written, so a full list stays unchanged and the caller can count
    // the node as left out.
    if (list.count >= limit)
        return 1;
    Point_Entry &e = list.entries[list.count++];
    e.number = number;
    e.y = y;
    e.z = z;
    e.value = value;
    return 0;
}

// Moves the non-empty lists of `lists` down in order; answers their number.
int _Compact(Point_List *lists, int capacity)
{
    // Node counts 4, 0, 3 give 2 lists: the third moves to slot 1 and slot 2 is cleared. n never
    // passes k, so no list is overwritten before it has been read.
    int n = 0;
    for (int k = 0; k < capacity; ++k) {
        if (lists[k].count <= 0)
            continue;
        if (n != k)
            lists[n] = lists[k];
        ++n;
    }
    // A moved list still stands in its old slot as well; without this step its nodes would be
    // there twice.
    for (int k = n; k < capacity; ++k)
        Clear_Point_List(&lists[k]);
    return n;
}

// Fills the groups from slot 0 in table order and answers the number of rows that found no slot.
// Entries behind the new group_count are not cleared; the count alone ends the list.
int _Store_Groups(int table, Section_Model &m)
{
    int k = 0, dropped = 0;
    for (void *p = List_Table_First_Row(table); p; p = List_Table_Next_Row(table)) {
        const Coord_Table_Row &r = *static_cast<const Coord_Table_Row *>(p);
        if (k >= GROUP_CAPACITY) {
            ++dropped;
            continue;
        }
        Reinforcement_Group &g = m.groups[k++];
        g.y = r.y;
        g.z = r.z;
        g.as_min = r.As0;
        g.as_max = r.As1;
        g.number = r.group;
        if (COORD_COLUMN_FLAGS.rank)
            g.rank = r.rank;
        if (COORD_COLUMN_FLAGS.crack_diameter)
            g.diameter = r.crack_diameter;
        if (COORD_COLUMN_FLAGS.steel_temperature)
            g.fire_temperature = r.steel_temperature;
    }
    m.group_count = k;
    return dropped;
}

// Collects the group values in a walk of its own before any node is stored, because the row that
// carries them may stand below other nodes of its group. Then the lists are emptied, filled row by
// row and compacted. Answers the number of rows left out.
int _Store_Polygon(int table, Section_Model &m)
{
    // Group values from the first row of each group (in table order).
    Group_Values values[64] = {};
    for (void *p = List_Table_First_Row(table); p; p = List_Table_Next_Row(table)) {
        const Coord_Table_Row &r = *static_cast<const Coord_Table_Row *>(p);
        if ((r.kind != COORD_SINGLE_BAR && r.kind != COORD_LINE_BAR) || r.group < 0 || r.group >= 64)
            continue;
        Group_Values &v = values[r.group];
        // If a group has an unmarked row with As0 = 5 and then marked rows with 8 and 9, the 5 is
        // taken first, the 8 replaces it and the 9 is skipped.
        if (v.seen == 2 || (v.seen == 1 && !r.first_of_group))
            continue;
        // The first row marked first of its group wins; without a mark the
        // group's first row.
        v = Group_Values{r.first_of_group ? 2 : 1, r.As0, r.As1, r.steel_temperature, r.rank, r.crack_diameter};
    }
    // The lists are emptied; the section's derived extent stays as it is.
    Clear_Point_List(&m.outline);
    for (Point_List &l : m.openings)
        Clear_Point_List(&l);
    Clear_Point_List(&m.point_openings);
    // Static lists keep the nodes of the previous call, so all of them must be cleared before the
    // first row is sorted in.
    static Point_List bars[64], lines[64];
    for (int k = 0; k < 64; ++k) {
        Clear_Point_List(&bars[k]);
        Clear_Point_List(&lines[k]);
    }
    int number = 1, dropped = 0;
    for (void *p = List_Table_First_Row(table); p; p = List_Table_Next_Row(table)) {
        const Coord_Table_Row &r = *static_cast<const Coord_Table_Row *>(p);
        // Starts as left out, so a row with an unknown kind or a group outside the limits is
        // counted without a branch of its own.
        int left_out = 1;
        switch (r.kind) {
        case COORD_OUTLINE:
            left_out = _Append(m.outline, POLY_OUTLINE_NODES, number, r.y, r.z, 0.0);
            break;
        case COORD_OPENING:
            if (r.group >= 0 && r.group < OPENING_CAPACITY) {
                left_out = _Append(m.openings[r.group], POLY_GROUP_NODES, number, r.y, r.z, 0.0);
                m.openings[r.group].group_number = r.group;
            }
            break;
        case COORD_POINT_OPENING:
            left_out = _Append(m.point_openings, POLY_POINT_OPENINGS, number, r.y, r.z, r.Ac);
            break;
        case COORD_SINGLE_BAR:
        case COORD_LINE_BAR:
            if (r.group >= 0 && r.group < 64) {
                // Slots are chosen by group number at this stage. Single bars and line nodes may
                // share a number; they then go to separate lists but get the same values.
                Point_List &list = r.kind == COORD_SINGLE_BAR ? bars[r.group] : lines[r.group];
                left_out = _Append(list, POLY_GROUP_NODES, number, r.y, r.z, 0.0);
                const Group_Values &v = values[r.group];
                list.group_number = r.group;
                list.rank = v.rank;
                list.as0 = v.As0;
                list.as1 = std::max(v.As0, v.As1);
            }
            break;
        default:
            break;
        }
        // Only stored rows use up a number: if the third row is left out, the fourth becomes node
        // 3, and the numbering has no gap.
        if (left_out)
            ++dropped;
        else
            ++number;
    }
    // Each list takes its group_number along when it moves: single bars of groups 2 and 7 end in
    // slots 0 and 1 and are still numbered 2 and 7.
    m.opening_count = _Compact(m.openings, OPENING_CAPACITY);
    m.bar_group_count = _Compact(bars, 64);
    m.line_group_count = _Compact(lines, 64);
    // Copied after compacting, so the used lists come first; the cleared ones are copied too and
    // replace groups the model held before.
    for (int k = 0; k < POLY_GROUP_CAPACITY; ++k) {
        m.bar_groups[k] = bars[k];
        m.line_groups[k] = lines[k];
    }
    Section_Orientation_Flags(m, m.reversed);
    return dropped;
}
} // namespace

// Renumbering has to come first, since it supplies the row numbers and the raised As1 that are
// stored. The table stays open and the caller frees it. The message about rows left out is held
// back while REFRESH_MODE is set.
void Coord_Table_To_Model(int table, Section_Model *model)
{
    if (!List_Table_Of(table) || !model)
        return;
    Coord_Table_Renumber(table);
    int dropped = _Open_Mode(table) == COORD_MODE_POLYGON ? _Store_Polygon(table, *model) : _Store_Groups(table, *model);
    if (dropped > 0 && !REFRESH_MODE)
        PrintMessage("Koordinatentabelle: %d Zeile(n) nicht übernommen\n"
                     "(höchstens 256 Knoten des Außenrands und 256 Punktaussparungen,\n"
                     "je Aussparung und Bewehrungsgruppe 50 Knoten, Aussparungen 1 bis 5,\n"
                     "Gruppen 0 bis 63, 64 Bewehrungsgruppen)",
                     dropped);
}

int Coord_Table_Layout(const Section_Model &m, Coord_Column_Flags *flags)
{
    Coord_Column_Flags f{};
    const int type = m.section_type;
    const bool polygon = type == SECTION_POLYGON;
    // Cleared before the early return, so an answer of -1 leaves no column switched on; flags may
    // be null.
    if (flags)
        *flags = f;
    if (!polygon && m.uniaxial)
        return -1;
    const bool free_layout = type == SECTION_RECTANGLE && m.reinforcement_variant == 2;
    f.rank = m.check_bending ? 1 : 0;
    // The crack check alone does not switch the column on for a polygon or the free layout; there
    // the tightness proof decides. Kind 0 needs tight_proof 1, while kind 1 also accepts
    // tight_min_reinforcement with another proof.
    if (m.check_crack && !polygon && !free_layout)
        f.crack_diameter = 1;
    else
        f.crack_diameter = m.check_tightness && ((m.tight_kind == 0 && m.tight_proof == 1) ||
                                                 (m.tight_kind == 1 && (m.tight_proof == 1 || m.tight_min_reinforcement)))
                               ? 1
                               : 0;
    f.steel_temperature = m.check_fire && type == SECTION_RECTANGLE ? 1 : 0;
    if (flags)
        *flags = f;
    return polygon ? COORD_MODE_POLYGON : free_layout ? COORD_MODE_FREE : COORD_MODE_GROUPS;
}

void Coord_Table_Settle(Section_Model *model)
{
    if (!model)
        return;
    Coord_Column_Flags flags{};
    const int mode = Coord_Table_Layout(*model, &flags);
    if (mode < 0)
        return;
    // The page's mode and columns belong to the table it shows: kept.
    const int kept_mode = COORD_TABLE_MODE, kept_kind = LAST_KIND;
    const Coord_Column_Flags kept_flags = COORD_COLUMN_FLAGS;
    // Opening and storing both read these globals, so they must describe this model until the
    // store is done.
    COORD_TABLE_MODE = mode;
    COORD_COLUMN_FLAGS = flags;
    // The table is created only to pass the data through: it is filled, stored and freed, but not
    // drawn.
    const int t = Coord_Table_Open(-1, 0, 0, 0, model);
    if (t >= 0) {
        Coord_Table_To_Model(t, model);
        List_Table_Free(t);
    }
    COORD_TABLE_MODE = kept_mode;
    COORD_COLUMN_FLAGS = kept_flags;
    // Restored as well, because opening and renumbering a polygon table overwrite it.
    LAST_KIND = kept_kind;
}

void Coord_Table_Show(int area, int *y, int x, int right, Section_Model *model)
{
    if (!y)
        return;
    // Stored before it is freed, since the open table holds edits the model does not have yet. The
    // handle of -1 then makes the code below build a new table from the updated model.
    if (COORD_TABLE_REBUILD && COORD_TABLE >= 0) {
        Coord_Table_To_Model(COORD_TABLE, model);
        List_Table_Free(COORD_TABLE);
        COORD_TABLE = -1;
    }
    COORD_TABLE_REBUILD = 0;
    if (COORD_TABLE < 0) {
        COORD_TABLE = Coord_Table_Open(area, *y, x, right, model);
        if (COORD_TABLE < 0)
            return;
    } else {
        List_Table *t = List_Table_Of(COORD_TABLE);
        List_Table_Move(COORD_TABLE, *y, x);
        if (t)
            t->right = right;
    }
    const int mode = _Open_Mode(COORD_TABLE);
    // The limit follows the mode the table was opened in, as COORD_TABLE_MODE may have changed
    // since.
    List_Table_Set_Max_Rows(COORD_TABLE, mode == COORD_MODE_POLYGON ? POLYGON_ROWS : GROUP_ROWS);
    // Header pictures in the band of 100 px that ends 5 px above the first row.
    const int top = *y - 105, bottom = *y - 5;
    const int white = Nearest_RGB_Color(255, 255, 255);
    int px = x;
    // Each picture begins where the one before ended, so the calls must keep the column order of
    // Coord_Table_Draw_Row: rank, crack diameter, steel temperature.
    auto picture = [&](const char *file, int w) {
        View_Area_Add_Picture(area, file, px, top, px + w, bottom, white);
        px += w;
    };
    picture(mode == COORD_MODE_POLYGON ? "ec2_quer1e.bmp" : mode == COORD_MODE_FREE ? "ec2_quer1a.bmp" : "ec2_quer1f.bmp",
            mode == COORD_MODE_POLYGON ? 456 : mode == COORD_MODE_FREE ? 391 : 348);
    if (COORD_COLUMN_FLAGS.rank)
        picture("ec2_quer1d.bmp", 44);
    if (COORD_COLUMN_FLAGS.crack_diameter)
        picture("ec2_quer1b.bmp", 52);
    if (COORD_COLUMN_FLAGS.steel_temperature && mode != COORD_MODE_POLYGON)
        picture("ec2_quer1c.bmp", 66);
    // Preset to the table's top, which is handed back if no row is drawn; each drawn row replaces
    // it.
    LAST_ROW_Y = *y;
    DRAW_MODE = mode;
    List_Table_Draw(COORD_TABLE);
    *y = LAST_ROW_Y;
}
