// page9_bar_tables.cpp - the bar tables and the group table of register
// page 9 (page9_bar_tables.h).
#include "pages/page9_bar_tables.h"

#include <cstdio>

#include "beton_ec2/querschnitt/model_125.h"
#include "frame/screen_palette.h"
#include "pages/bar_diameter_choice.h"
#include "pages/coord_table.h"
#include "pages/form_transfer.h"
#include "pages/page_activity_cells.h"
#include "pages/page_field_ranges.h"
#include "toolkit/field_validators.h"
#include "toolkit/list_table.h"
#include "toolkit/view_area.h"

// Rows of chosen reinforcement pass from the Section_Model into list tables for one drawing and
// come back through the store calls. Opening a table first stores an open one of the same index,
// then sets the global drawing switches, appends a bounded number of rows and draws them. The row
// functions bind their fields straight to the row records, so edits reach the model only when the
// rows are copied back. PAGE9_TABLES ties the steps together: a handle of 0 or more means open,
// and the functions that free a table set its entry back to -1.
int PAGE9_TABLES[4] = {-1, -1, -1, -1};
int BAR_TABLE_SPACING_MODE = 0;
int GROUP_TABLE_NO_AXIS_COLUMN = 0;
int GROUP_TABLE_RESULTS_SHOWN = 0;

namespace {
const int ROW_HEIGHT = 22;
const char *const DIAMETER_SIGN = "\x8C"; // the diameter sign of code page 850

// Three doubles and two ints give 3 * 8 + 2 * 4 = 32. The same sizeof goes to List_Table_Create as
// the row size.
static_assert(sizeof(Bar_Table_Row) == 32, "bar-table rows are 32 bytes");
// Seven doubles and four ints give 7 * 8 + 4 * 4 = 72.
static_assert(sizeof(Group_Table_Row) == 72, "group-table rows are 72 bytes");

// Keeps counts read from the model inside the fixed arrays: with capacity 64, a count of 70 gives
// 64 and -3 gives 0.
int _Bounded(int n, int capacity)
{
    return n < 0 ? 0 : (n > capacity ? capacity : n);
}

// Covers the bar tables alone; the group table at index 3 has its own open and store functions.
bool _Valid_Table(int t)
{
    return t >= 0 && t < CHOICE_TABLES;
}

void _Text(int area, int x, int y, const char *t, int colour, int bold = 0)
{
    const Screen_Palette &p = SCREEN_PALETTE;
    View_Area_Add_Text(area, x, y, t, bold ? p.bold_text : p.normal_text, colour, 0);
}

void _Value(int area, int x, int y, double v, int colour)
{
    char s[32];
    std::snprintf(s, sizeof s, "%6.2f", v);
    _Text(area, x, y, s, colour);
}

// Pictures of the column heads, transparent white.
void _Head(int area, const char *file, int x0, int y0, int x1, int y1)
{
    View_Area_Add_Picture(area, file, x0, y0, x1, y1, SCREEN_PALETTE.white);
}

// An activity cell of the page for one item: 1 editable, 0 not.
int *_Cell(int on)
{
    return Append_Page_Field(on ? 1 : 0);
}
} // namespace

// Binds each item to the row record itself, so typing changes the record and nothing is copied
// until the table is stored. The first parameter is ignored; the layout follows
// BAR_TABLE_SPACING_MODE, which must be set before the table is drawn.
int Bar_Table_Draw_Row(int, int area, int x, int y, void *record)
{
    Bar_Table_Row *r = static_cast<Bar_Table_Row *>(record);
    if (!r)
        return 1;
    const Screen_Palette &p = SCREEN_PALETTE;
    const int entries = Bar_Diameter_Choices_Build();
    // The list takes its editable state from the row, which lets Bar_Table_Open lock row 0 alone.
    int *list = &r->list_active;
    // The free diameter is editable only while the list stands on the free entry, as judged when
    // the row is drawn.
    int *free = _Cell(Bar_Diameter_Is_Free(r->diameter));
    int *on = _Cell(1);
    y += 10;
    if (BAR_TABLE_SPACING_MODE) {
        _Text(area, x + 57, y, DIAMETER_SIGN, p.black);
        View_Area_Add_Choice_List(area, x + 77, y, BAR_DIAMETER_CHOICES, p.normal_text, 2, entries,
                                  &r->diameter, list);
        _Text(area, x + 123, y, "/", p.black);
        View_Area_Add_Float_Field(area, x + 142, y, &r->spacing, "%6.1f", p.normal_text, p.black, on);
        // This call and the next pass the area but no field, so they must stay directly behind the
        // field they are meant for.
        View_Area_Set_Field_Check(area, Clamp_Nonnegative);
        Page_Field_Row(area, "choice_distance");
        View_Area_Add_Float_Field(area, x + 207, y, &r->free_diameter, "%4.0f", p.normal_text, p.black, free);
        Page_Field_Row(area, "choice_free_diameter");
    } else {
        View_Area_Add_Float_Field(area, x + 77, y, &r->bars, "%4.0f", p.normal_text, p.black, on);
        View_Area_Set_Field_Check(area, Clamp_Nonnegative);
        Page_Field_Row(area, "choice_bars");
        _Text(area, x + 122, y, DIAMETER_SIGN, p.black);
        View_Area_Add_Choice_List(area, x + 142, y, BAR_DIAMETER_CHOICES, p.normal_text, 2, entries,
                                  &r->diameter, list);
        View_Area_Add_Float_Field(area, x + 193, y, &r->free_diameter, "%4.0f", p.normal_text, p.black, free);
        Page_Field_Row(area, "choice_free_diameter");
    }
    return 1;
}

// Only the bar count and the diameter get the editable cell; the group number is shown with the
// inactive one. The verdicts are not worked out here but read from covers and axis_ok, which
// Bar_Table_Open_Groups fills, so they stay as they were when the table was built.
int Group_Table_Draw_Row(int, int area, int x, int y, void *record)
{
    Group_Table_Row *r = static_cast<Group_Table_Row *>(record);
    if (!r)
        return 1;
    const Screen_Palette &p = SCREEN_PALETTE;
    const int entries = Bar_Diameter_Choices_Build();
    int *off = _Cell(0);
    int *on = _Cell(1);
    y += 10;
    // The number list holds "0" .. "63"; a 64th group is written out.
    if (r->group >= 0 && r->group < 64) {
        View_Area_Add_Choice_List(area, x + 10, y, GROUP_NUMBER_LIST, p.normal_text, 1, 64, &r->group, off);
    } else {
        char s[16];
        std::snprintf(s, sizeof s, "%d", r->group);
        _Text(area, x + 10, y, s, p.black);
    }
    View_Area_Add_Float_Field(area, x + 54, y, &r->bars, "%4.0f", p.normal_text, p.black, on);
    View_Area_Set_Field_Check(area, Clamp_Nonnegative);
    Page_Field_Row(area, "choice_bars");
    _Text(area, x + 100, y, DIAMETER_SIGN, p.black);
    View_Area_Add_Choice_List(area, x + 120, y, BAR_DIAMETER_CHOICES, p.normal_text, 2, entries, &r->diameter, on);
    _Text(area, x + 166, y, "=", p.black);
    _Value(area, x + 186, y, r->provided, p.blue);
    if (!GROUP_TABLE_RESULTS_SHOWN)
        return 1;
    // A failed design has no usable required area, so neither sign nor number appears; the axis
    // distances are still drawn.
    if (r->required < -0.1) {
        _Text(area, x + 272, y, "XXX", p.red, 1);
    } else {
        if (r->covers)
            _Text(area, x + 252, y, "\xF2", p.brown); // "‗" (>=)
        else
            _Text(area, x + 252, y, "<", p.red, 1);
        _Value(area, x + 272, y, r->required, p.brown);
    }
    _Value(area, x + 338, y, r->axis_required, p.brown);
    if (!GROUP_TABLE_NO_AXIS_COLUMN) {
        if (r->axis_ok)
            _Text(area, x + 404, y, "\xF3", p.brown); // "¾" (<=)
        else
            _Text(area, x + 404, y, ">", p.red, 1);
        _Value(area, x + 424, y, r->axis_provided, p.brown);
    }
    return 1;
}

int Bar_Table_Open(int area, int *y, int x0, int x1, int t, Section_Model *m, int spacing_mode,
                   int first_row_fixed)
{
    if (!y || !m || !_Valid_Table(t))
        return 0;
    // The rows below are read from the model, so edits in a table that is still open must be
    // stored first. This also frees its handle before a new one is taken.
    if (PAGE9_TABLES[t] >= 0)
        Bar_Table_Store(m, t);
    // Must be set before List_Table_Draw, because the row function learns the mode only from this
    // global.
    BAR_TABLE_SPACING_MODE = spacing_mode ? 1 : 0;
    // Count mode is 14 px narrower: x1 = 623 becomes 609, and the 50 px strip with the second head
    // picture moves along with it.
    if (!spacing_mode)
        x1 -= 14;
    int h = List_Table_Create(area, *y + 30, x0, x1 + 50, ROW_HEIGHT, sizeof(Bar_Table_Row), Bar_Table_Draw_Row);
    if (h < 0)
        return 0;
    Bar_Table_Row tpl = {0.0, 0.0, 0.0, 0, 1};
    List_Table_Set_Template_Row(h, &tpl);
    List_Table_Set_Row_Button(h, LIST_TABLE_NUMBER, 10, 10);
    List_Table_Set_Row_Button(h, LIST_TABLE_DELETE, 13, -2);
    List_Table_Set_Row_Button(h, LIST_TABLE_DUPLICATE, 32, -2);
    List_Table_Set_Row_Button(h, LIST_TABLE_APPEND, 16, -2);
    List_Table_Set_Max_Rows(h, BAR_TABLE_ROWS);
    const int rows = _Bounded(m->choice_rows[t], BAR_TABLE_ROWS);
    for (int r = 0; r < rows; ++r) {
        Bar_Table_Row row = {double(m->choice_bars[t][r]), m->choice_distance[t][r], m->choice_free_diameter[t][r],
                             m->choice_diameter[t][r], (r == 0 && first_row_fixed) ? 0 : 1};
        List_Table_Append_Row(h, &row);
    }
    PAGE9_TABLES[t] = h;
    _Head(area, spacing_mode ? "ec2_quer1j.bmp" : "ec2_quer1i.bmp", x0, *y - 75, x1, *y + 25);
    _Head(area, "ec2_quer1m.bmp", x1, *y - 75, x1 + 50, *y + 25);
    List_Table_Draw(h);
    // Three rows use 3 * 22 + 15 = 81 px, and *y moves on by 30 + 81 = 111.
    const int used = ROW_HEIGHT * List_Table_Row_Count(h) + 15;
    *y += 30 + used;
    return used;
}

int Bar_Table_Open_Groups(int area, int *y, int x, Section_Model *m)
{
    if (!y || !m)
        return y ? *y : 0;
    if (PAGE9_TABLES[3] >= 0)
        Bar_Group_Table_Store(m);
    // Both switches are set before the table is created, since the width below depends on them as
    // well as the row function.
    GROUP_TABLE_RESULTS_SHOWN = m->auto_calc ? 1 : 0;
    GROUP_TABLE_NO_AXIS_COLUMN =
        m->section_type == SECTION_POLYGON || (m->section_type == SECTION_RECTANGLE && m->reinforcement_variant == 2);
    // The widths match the right edges of the head pictures drawn below: 245 without results, 396
    // for the short axis head and 485 for the long one.
    const int width = !GROUP_TABLE_RESULTS_SHOWN ? 245 : (GROUP_TABLE_NO_AXIS_COLUMN ? 396 : 485);
    int h = List_Table_Create(area, *y + 30, x, x + width, ROW_HEIGHT, sizeof(Group_Table_Row), Group_Table_Draw_Row);
    if (h < 0)
        return *y;
    Group_Table_Row tpl = {};
    List_Table_Set_Template_Row(h, &tpl);
    List_Table_Set_Max_Rows(h, GROUP_TABLE_ROWS);
    Coord_Table_Build_Lists();
    const double *e = m->envelopes[LOAD_TABLE_COUNT].value;
    const int groups = _Bounded(m->group_count, GROUP_TABLE_ROWS);
    for (int g = 0; g < groups; ++g) {
        Group_Table_Row r = {};
        r.y = m->groups[g].y;
        r.z = m->groups[g].z;
        r.bars = m->choice_bars[g][0];
        r.provided = m->choice_area[g];
        r.required = e[AMOUNT_GROUP_FIRST + g];
        r.axis_required = m->choice_axis_distance[g];
        r.axis_provided = m->choice_face_distance[g];
        r.group = g + 1;
        r.diameter = m->choice_diameter[g][0];
        // The allowance lets areas pass that are equal but for rounding: 4.52 required against
        // 4.5195 provided covers, against 4.51 it does not.
        r.covers = r.required < r.provided + 0.001;
        r.axis_ok = r.axis_required < r.axis_provided + 0.001;
        List_Table_Append_Row(h, &r);
    }
    PAGE9_TABLES[3] = h;
    _Head(area, "ec2_quer1g.bmp", x, *y - 75, x + 245, *y + 25);
    if (GROUP_TABLE_RESULTS_SHOWN) {
        _Head(area, "ec2_quer1h.bmp", x + 245, *y - 75, x + 330, *y + 25);
        if (GROUP_TABLE_NO_AXIS_COLUMN)
            _Head(area, "ec2_quer1l.bmp", x + 330, *y - 75, x + 396, *y + 25);
        else
            _Head(area, "ec2_quer1k.bmp", x + 330, *y - 75, x + 485, *y + 25);
    }
    List_Table_Draw(h);
    *y += 30 + ROW_HEIGHT * List_Table_Row_Count(h) + 15;
    return *y;
}

void Bar_Table_To_Record(int t, Section_Model *m)
{
    if (!m || !_Valid_Table(t))
        return;
    // Counts the rows copied. Model rows past the last one keep their old values, so readers must
    // go by choice_rows.
    int r = 0;
    if (PAGE9_TABLES[t] >= 0) {
        const int h = PAGE9_TABLES[t];
        for (void *p = List_Table_First_Row(h); p && r < BAR_TABLE_ROWS; p = List_Table_Next_Row(h), ++r) {
            const Bar_Table_Row *row = static_cast<const Bar_Table_Row *>(p);
            m->choice_bars[t][r] = Form_Count(row->bars);
            m->choice_distance[t][r] = row->spacing;
            m->choice_free_diameter[t][r] = row->free_diameter;
            m->choice_diameter[t][r] = row->diameter;
        }
    }
    m->choice_rows[t] = r;
}

void Bar_Table_Store(Section_Model *m, int t)
{
    // The check for a closed table matters: Bar_Table_To_Record would set its row count to 0 and
    // so drop the model's rows. With a null model nothing is copied, but the table is still freed.
    if (!_Valid_Table(t) || PAGE9_TABLES[t] < 0)
        return;
    Bar_Table_To_Record(t, m);
    List_Table_Free(PAGE9_TABLES[t]);
    PAGE9_TABLES[t] = -1;
}

// Only what the user can edit goes back, into column 0 of each group, where Bar_Table_Open_Groups
// reads it. Areas, distances and verdicts are taken from the model anew at the next opening. A
// null model frees the table without storing.
void Bar_Group_Table_Store(Section_Model *m)
{
    const int h = PAGE9_TABLES[3];
    if (h < 0)
        return;
    if (m) {
        int k = 0;
        for (void *p = List_Table_First_Row(h); p && k < GROUP_TABLE_ROWS; p = List_Table_Next_Row(h), ++k) {
            const Group_Table_Row *row = static_cast<const Group_Table_Row *>(p);
            m->choice_bars[k][0] = Form_Count(row->bars);
            m->choice_diameter[k][0] = row->diameter;
        }
        m->choice_rows[0] = k;
    }
    List_Table_Free(h);
    PAGE9_TABLES[3] = -1;
}

void Bar_Table_Discard(int t)
{
    // Unlike _Valid_Table, this range includes index 3, the group table.
    if (t < 0 || t > 3 || PAGE9_TABLES[t] < 0)
        return;
    List_Table_Free(PAGE9_TABLES[t]);
    PAGE9_TABLES[t] = -1;
}

// The first table that takes the event ends the search, so later tables don't see it. The model is
// not touched here; storing is left to the caller.
int Page9_Tables_Event(Section_Model *)
{
    for (int t = 0; t < 4; ++t) {
        const int h = PAGE9_TABLES[t];
        if (h < 0)
            continue;
        const int r = List_Table_Handle_Event(h);
        if (r == 2)
            return 2;
        if (r == 1) {
            // The row walk runs to its end (the table's cursor stands after
            // the last row afterwards).
            for (void *p = List_Table_First_Row(h); p; p = List_Table_Next_Row(h)) {
            }
            // A group table without rows answers -1, as a bar table does; 1 needs at least one
            // group.
            return t < 3 || List_Table_Row_Count(h) == 0 ? -1 : 1;
        }
    }
    return 0;
}
