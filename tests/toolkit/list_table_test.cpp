// list_table_test.cpp - list tables as a user drives them with scripted
// clicks and keys: the row buttons and the limit of rows, the column menu's
// sort and fill dialog, the cursor walk through the rows with scrolling,
// the 55 slots, refused appends, and the drawn picture of a table.
#include <png.h>

#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

#include "frame/mem_alloc.h"
#include "platform/gui/colour.h"
#include "platform/gui/prop_sheet.h"
#include "platform/gui/sheet_base.h"
#include "platform/gui/sheet_fields.h"
#include "platform/layout/tree_view_colour_images.h"
#include "tests/toolkit/view_area_fixture.h"
#include "toolkit/list_table.h"

namespace {
// Area at (100, 100)..(600, 400): content (x, y) shows at (100 + x, 100 + y)
// while not scrolled.
const int AX = 100, AY = 100;
// The table: first row's top at content y 30, from x 10 to 300, rows of 20
// pixels. Row k (from 0) has its top at 30 + 20 k.
const int TX = 10, TY = 30, TRIGHT = 300, RH = 20;

struct Row {
    double value;
    double other;
    int tag;
};

// Two number fields per row, baselines 15 below the row's top.
int Draw_Row(int, int area, int x, int y, void *record)
{
    auto *r = static_cast<Row *>(record);
    View_Area_Add_Float_Field(area, x + 40, y + 15, &r->value, "%6.1f", 0, 0, nullptr);
    View_Area_Add_Float_Field(area, x + 140, y + 15, &r->other, "%6.1f", 0, 0, nullptr);
    return 0;
}

int32_t Rgb(int ci)
{
    return int32_t(Platform_Color_RGB(ci));
}

class ListTableTest : public ViewAreaTest {
protected:
    int area = -1;
    int table = -1;

    void SetUp() override
    {
        ViewAreaTest::SetUp();
        Platform_Reset_Prop_Sheets();
        Set_Prop_Sheet_Screen_Base(2, 2, NPIXEL_X - 10, NPIXEL_Y - 10);
        area = View_Area_Create(AX, AY, 600, 400, 0, 0);
        ASSERT_EQ(area, 0);
        table = List_Table_Create(area, TY, TX, TRIGHT, RH, sizeof(Row), Draw_Row);
        ASSERT_GE(table, 0);
    }
    void TearDown() override
    {
        for (int t = 0; t < LIST_TABLE_SLOTS; ++t)
            List_Table_Free(t);
        Platform_Reset_Prop_Sheets();
        ViewAreaTest::TearDown();
    }

    void Rows(std::initializer_list<double> values)
    {
        int tag = 0;
        for (double v : values) {
            Row r{v, -v, ++tag};
            ASSERT_EQ(List_Table_Append_Row(table, &r), 1);
        }
    }
    std::vector<double> Values()
    {
        std::vector<double> out;
        for (void *r = List_Table_First_Row(table); r; r = List_Table_Next_Row(table))
            out.push_back(static_cast<Row *>(r)->value);
        return out;
    }
    std::vector<int> Tags()
    {
        std::vector<int> out;
        for (void *r = List_Table_First_Row(table); r; r = List_Table_Next_Row(table))
            out.push_back(static_cast<Row *>(r)->tag);
        return out;
    }
    // Rebuilds the area from the table, as a page does after a change.
    void Rebuild()
    {
        View_Area_Clear(area);
        List_Table_Draw(table);
        View_Area_Finish(area);
    }
    // A click at the screen point that the sheet reports for the area, the
    // scripted input after it, then the table's handler.
    int Click(int x, int y)
    {
        Press(x, y);
        return Handle();
    }
    // The same in two steps, for input that follows the click.
    static void Press(int x, int y) { Platform_Push_Sheet_Event_At(100, x, y, PLATFORM_BUTTON_LEFT); }
    int Handle()
    {
        Platform_Event e;
        Platform_Take_Event(&e);
        return List_Table_Handle_Event(table);
    }
    // Screen point inside a row's button at offset (dx, dy) from the row.
    static int Button_X(int dx) { return AX + TX + dx + 5; }
    static int Button_Y(int row, int dy) { return AY + TY + RH * row + dy + 5; }

    int Count_Hot_Spots(void *target)
    {
        int n = 0;
        for (View_Area_Item *it = VIEW_AREAS[area].items_head; it; it = it->next)
            if (it->kind == VIEW_ITEM_HOT_SPOT && it->user2 == target)
                ++n;
        return n;
    }
    int Count_Icons(const TreeView_Colour_Image *icon)
    {
        int n = 0;
        for (View_Area_Item *it = VIEW_AREAS[area].items_head; it; it = it->next)
            if (it->kind == VIEW_ITEM_CUSTOM_BOX && it->user1 == icon)
                ++n;
        return n;
    }
};

TEST_F(ListTableTest, FullTableOffersNeitherAppendNorDuplicate)
{
    List_Table_Set_Row_Button(table, LIST_TABLE_DUPLICATE, 270, 2);
    List_Table_Set_Row_Button(table, LIST_TABLE_APPEND, 10, 2);
    List_Table_Set_Max_Rows(table, 3);
    Rows({1, 2});
    Rebuild();
    EXPECT_EQ(Count_Hot_Spots(&LIST_TABLES[table].duplicate_target), 2);
    EXPECT_EQ(Count_Hot_Spots(&LIST_TABLES[table].append_target), 1);
    Rows({3});
    Rebuild();
    EXPECT_EQ(Count_Hot_Spots(&LIST_TABLES[table].duplicate_target), 0);
    EXPECT_EQ(Count_Hot_Spots(&LIST_TABLES[table].append_target), 0);
    EXPECT_EQ(Count_Icons(&TREEVIEW_ROW_DUPLICATE_OFF), 3);
    EXPECT_EQ(Count_Icons(&TREEVIEW_ROW_APPEND), 0);
    // Where the append line stood, and on the not-offered icon, a click
    // changes nothing (the table's rectangle still counts the append line).
    EXPECT_EQ(Click(Button_X(10), Button_Y(3, 2)), 1);
    EXPECT_EQ(Click(Button_X(270), Button_Y(1, 2)), 1);
    EXPECT_EQ(List_Table_Row_Count(table), 3);
    // Below the table's rectangle the area's handler is not asked.
    EXPECT_EQ(Click(Button_X(10), Button_Y(4, 2)), 0);
}

TEST_F(ListTableTest, DeletingTheOnlyRowLeavesTheAppendLineAtTheTop)
{
    List_Table_Set_Row_Button(table, LIST_TABLE_DELETE, 250, 2);
    List_Table_Set_Row_Button(table, LIST_TABLE_APPEND, 10, 2);
    Rows({7});
    Rebuild();
    EXPECT_EQ(Click(Button_X(250), Button_Y(0, 2)), 2);
    EXPECT_EQ(List_Table_Row_Count(table), 0);
    EXPECT_EQ(List_Table_First_Row(table), nullptr);
    Rebuild();
    View_Area_Item *append = nullptr;
    for (View_Area_Item *it = VIEW_AREAS[area].items_head; it; it = it->next)
        if (it->kind == VIEW_ITEM_HOT_SPOT && it->user2 == &LIST_TABLES[table].append_target)
            append = it;
    ASSERT_NE(append, nullptr);
    EXPECT_EQ(append->y, TY + 2);
    EXPECT_EQ(append->x, TX + 10);
    // Its line's background covers y .. y + 20 - 5.
    View_Area_Item *line = VIEW_AREAS[area].items_head;
    ASSERT_EQ(line->kind, VIEW_ITEM_FILLED_RECT);
    EXPECT_EQ(line->y, TY);
    EXPECT_EQ(line->y2, TY + RH - 5);
}

TEST_F(ListTableTest, DuplicateInsertsACopyAfterItsRowAndAppendUsesTheTemplate)
{
    List_Table_Set_Row_Button(table, LIST_TABLE_DUPLICATE, 270, 2);
    List_Table_Set_Row_Button(table, LIST_TABLE_APPEND, 10, 2);
    Rows({1, 2, 3, 4});
    Rebuild();
    EXPECT_EQ(Click(Button_X(270), Button_Y(1, 2)), 2);
    EXPECT_EQ(Values(), (std::vector<double>{1, 2, 2, 3, 4}));
    EXPECT_EQ(Tags(), (std::vector<int>{1, 2, 2, 3, 4}));
    // Append without a template: a zero-filled record; with one: its copy.
    Rebuild();
    EXPECT_EQ(Click(Button_X(10), Button_Y(5, 2)), 2);
    EXPECT_EQ(Values().back(), 0.0);
    Row pattern{9.5, 1.0, 42};
    List_Table_Set_Template_Row(table, &pattern);
    Rebuild();
    EXPECT_EQ(Click(Button_X(10), Button_Y(6, 2)), 2);
    EXPECT_EQ(Values().back(), 9.5);
    EXPECT_EQ(Tags().back(), 42);
    EXPECT_EQ(List_Table_Row_Count(table), 7);
}

TEST_F(ListTableTest, ColumnMenuSortsStablyBothWays)
{
    // Column menu over the value column, centred 12 above the first row.
    List_Table_Add_Column_Menu(table, TX + 60, TY - 12, 0, LIST_TABLE_SORTABLE, nullptr,
                               offsetof(Row, value));
    struct Case {
        int entry; // 1 ascending, 2 descending
        std::vector<double> values;
        std::vector<int> tags;
    } cases[] = {
        {1, {1, 2, 3}, {2, 3, 1}},
        {2, {3, 2, 1}, {1, 3, 2}},
    };
    for (const Case &c : cases) {
        List_Table_Clear_Rows(table);
        Rows({3, 1, 2});
        Rebuild();
        Press(AX + TX + 60, AY + TY - 12);
        Platform_Push_Sheet_Event(1);       // "Spalte sortieren"
        Platform_Push_Sheet_Event(c.entry); // "aufsteigend" / "absteigend"
        EXPECT_EQ(Handle(), 1);
        EXPECT_EQ(Values(), c.values);
        EXPECT_EQ(Tags(), c.tags);
    }
    // Equal values keep their order in both directions: 2a 1b 2c.
    for (int entry : {1, 2}) {
        List_Table_Clear_Rows(table);
        Row rows[] = {{2, 0, 'a'}, {1, 0, 'b'}, {2, 0, 'c'}};
        for (Row &r : rows)
            List_Table_Append_Row(table, &r);
        Rebuild();
        Press(AX + TX + 60, AY + TY - 12);
        Platform_Push_Sheet_Event(1);
        Platform_Push_Sheet_Event(entry);
        Handle();
        EXPECT_EQ(Tags(), entry == 1 ? (std::vector<int>{'b', 'a', 'c'}) : (std::vector<int>{'a', 'c', 'b'}));
    }
    // A fill-only column offers no sort: the entry is inactive.
    List_Table_Add_Column_Menu(table, TX + 160, TY - 12, 0, LIST_TABLE_FILLABLE, nullptr,
                               offsetof(Row, other));
    Rebuild();
    Press(AX + TX + 160, AY + TY - 12);
    Platform_Push_Sheet_Event(1);
    Platform_Push_Sheet_Event(1);
    Handle();
    EXPECT_EQ(Tags(), (std::vector<int>{'a', 'c', 'b'}));
}

TEST_F(ListTableTest, FillRules)
{
    // Six rows numbered 1 .. 6 holding 0; expected values after the fill.
    List_Table_Add_Column_Menu(table, 0, 0, 0, LIST_TABLE_FILLABLE, nullptr, offsetof(Row, value));
    const List_Table_Column *column = LIST_TABLES[table].columns_head;
    struct Case {
        int choice;
        double first, last, start, increment;
        std::vector<double> expected;
    } cases[] = {
        {1, 1, 1000, 1.0, 0.5, {1, 1.5, 2, 2.5, 3, 3.5}},       // whole column
        {2, 2, 4, 10, 5, {0, 10, 15, 20, 0, 0}},                 // rows 2 .. 4
        {2, 2.5, 4, 10, 5, {0, 0, 10, 15, 0, 0}},                // starts at row 3
        {2, 5, 1000, 7, -1, {0, 0, 0, 0, 7, 6}},                 // as far as there are rows
        {2, 4, 2, 1, 1, {0, 0, 0, 0, 0, 0}},                     // empty range
    };
    for (const Case &c : cases) {
        List_Table_Clear_Rows(table);
        Rows({0, 0, 0, 0, 0, 0});
        List_Table_Fill_Rows(&LIST_TABLES[table], column, c.choice, c.first, c.last, c.start,
                             c.increment);
        EXPECT_EQ(Values(), c.expected) << c.choice << " " << c.first << " " << c.last;
    }
}

TEST_F(ListTableTest, FillDialogDrivenLikeAUser)
{
    List_Table_Add_Column_Menu(table, TX + 60, TY - 12, 0, LIST_TABLE_SORTABLE | LIST_TABLE_FILLABLE,
                               "%8.2f", offsetof(Row, value));
    Rows({1, 2, 3, 4, 5, 6});
    Rebuild();
    // The dialog stands in the middle of the screen: (640, 512) +- (163,
    // 119), so its top-left corner is (477, 393).
    const int x0 = 477, y0 = 393;
    auto type = [](const char *text) {
        for (const char *p = text; *p; ++p)
            Platform_Push_Key((unsigned char)*p);
        Platform_Push_Key(13);
    };
    Press(AX + TX + 60, AY + TY - 12);
    Platform_Push_Sheet_Event(2);                  // "Spalte belegen"
    Platform_Push_Click(x0 + 110 + 6, y0 + 67 + 6); // "Zeilenausschnitt"
    Platform_Push_Click(x0 + 90 + 5, y0 + 91 + 5); // first row
    type("2");
    Platform_Push_Click(x0 + 237 + 5, y0 + 91 + 5); // last row
    type("4");
    Platform_Push_Click(x0 + 197 + 5, y0 + 133 + 5); // start
    type("10");
    Platform_Push_Click(x0 + 197 + 5, y0 + 165 + 5); // increment
    type("5");
    Platform_Push_Click(x0 + 285 + 5, y0 + 210 + 5); // OK
    EXPECT_EQ(Handle(), 1);
    EXPECT_EQ(Values(), (std::vector<double>{1, 10, 15, 20, 5, 6}));
    EXPECT_EQ(Platform_Prop_Sheet_Depth(), 0);
    EXPECT_EQ(FILL_DIALOG_CENTRE[0], 640);
    EXPECT_EQ(FILL_DIALOG_CENTRE[1], 512);
    EXPECT_EQ(COLUMN_MENU_TABLE, nullptr);

    // The range fields are inactive until "Zeilenausschnitt" is chosen: a
    // click on them types nothing; a first row above the last one moves the
    // last row along; cancel leaves the column.
    Rebuild();
    Press(AX + TX + 60, AY + TY - 12);
    Platform_Push_Sheet_Event(2);
    Platform_Push_Click(x0 + 90 + 5, y0 + 91 + 5); // inactive: ignored
    Platform_Push_Click(x0 + 197 + 5, y0 + 133 + 5);
    type("99");
    // The dialog was dragged: it is remembered where the user left it.
    Platform_Push_Drag(-40, 30);
    Platform_Push_Click(x0 - 40 + 19 + 5, y0 + 30 + 210 + 5); // cancel
    Handle();
    EXPECT_EQ(Values(), (std::vector<double>{1, 10, 15, 20, 5, 6}));
    EXPECT_EQ(FILL_DIALOG_CENTRE[0], 600);
    EXPECT_EQ(FILL_DIALOG_CENTRE[1], 542);
    FILL_DIALOG_CENTRE[0] = FILL_DIALOG_CENTRE[1] = -1;
}

TEST_F(ListTableTest, CursorDownFromTheLastVisibleRowScrollsOneRow)
{
    // Area (100, 100)..(617, 220) with a vertical slider: visible height
    // 120. A field at content y lies wholly in the area while
    // 100 + y - scroll + 2 < 220: the value field of row k (y = 45 + 20 k)
    // is visible for k <= 3 unscrolled.
    View_Area_Close(area);
    area = View_Area_Create(AX, AY, 617, 220, 0, 1);
    ASSERT_EQ(area, 0);
    for (int k = 0; k < 10; ++k) {
        Row r{double(k), 0, k};
        List_Table_Append_Row(table, &r);
    }
    Rebuild();
    // Row 3's field: typed 7, cursor down. The mouse then stands 8 above the
    // field's baseline (197) and moves down by a row to 217, below
    // 100 + 120 - 20 + 10 = 210: the area scrolls by 20 and the same field
    // of row 4 opens (baseline 100 + 125 - 20 = 205), where 8 is typed.
    Platform_Push_Sheet_Event_At(100, AX + TX + 45, AY + 105 - 4, PLATFORM_BUTTON_LEFT);
    Platform_Push_Key('7');
    Platform_Push_Key(336);
    Platform_Push_Key('8');
    Platform_Push_Key(13);
    Platform_Event e;
    Platform_Take_Event(&e);
    EXPECT_EQ(List_Table_Handle_Event(table), 1);
    int sx = -1, sy = -1;
    View_Area_Inquire_Scroll(area, &sx, &sy);
    EXPECT_EQ(sy, RH);
    std::vector<double> v = Values();
    EXPECT_EQ(v[3], 7);
    EXPECT_EQ(v[4], 8);
    EXPECT_EQ(v[5], 5);
    // Cursor up walks back without scrolling while the row shows; above the
    // first row the walk ends.
    View_Area_Clear(area);
    List_Table_Draw(table);
    View_Area_Set_Scroll_Fraction(area, 0, 0);
    View_Area_Finish(area);
    Platform_Push_Sheet_Event_At(100, AX + TX + 45, AY + 65 - 4, PLATFORM_BUTTON_LEFT); // row 1
    for (int key : std::initializer_list<int>{'1', 328, '0', 328, '5', 328})
        Platform_Push_Key(key);
    Platform_Take_Event(&e);
    EXPECT_EQ(List_Table_Handle_Event(table), 1);
    v = Values();
    EXPECT_EQ(v[1], 1);
    EXPECT_EQ(v[0], 0);
    EXPECT_EQ(Platform_Pending_Events(), 2) << "'5' and cursor up stay unread";
    EXPECT_EQ(M_LEFT, 0);
}

TEST_F(ListTableTest, FiftySixthTableGetsMinusOneAndSlotMinusOneIsInert)
{
    // The fixture holds slot 0; 54 more fill the table.
    for (int i = 1; i < LIST_TABLE_SLOTS; ++i)
        EXPECT_EQ(List_Table_Create(area, 0, 0, 10, 10, 8, nullptr), i);
    int none = List_Table_Create(area, 0, 0, 10, 10, 8, nullptr);
    EXPECT_EQ(none, -1);
    Row r{};
    EXPECT_EQ(List_Table_Append_Row(none, &r), 0);
    EXPECT_EQ(List_Table_Row_Count(none), 0);
    EXPECT_EQ(List_Table_First_Row(none), nullptr);
    EXPECT_EQ(List_Table_Row_Index(none, &r), 0);
    EXPECT_EQ(List_Table_Handle_Event(none), 0);
    List_Table_Draw(none);
    List_Table_Set_Row_Button(none, LIST_TABLE_DELETE, 0, 0);
    List_Table_Free(none);
    EXPECT_EQ(List_Table_Of(none), nullptr);
    EXPECT_EQ(List_Table_Of(LIST_TABLE_SLOTS), nullptr);
    // Freeing the area's tables frees every slot.
    List_Table_Free_Area_Tables(area);
    EXPECT_EQ(List_Table_Create(area, 0, 0, 10, 10, 8, nullptr), 0);
}

TEST_F(ListTableTest, AppendsBeyondTheLimitAreRefusedAndCounted)
{
    List_Table_Set_Max_Rows(table, 3);
    int taken = 0, refused = 0;
    for (int i = 0; i < 5; ++i) {
        Row r{double(i), 0, i};
        (List_Table_Append_Row(table, &r) ? taken : refused)++;
    }
    EXPECT_EQ(taken, 3);
    EXPECT_EQ(refused, 2);
    EXPECT_EQ(Values(), (std::vector<double>{0, 1, 2}));
    // No memory for a row: refused, the table as it was.
    List_Table_Set_Max_Rows(table, 0);
    Mem_Fail_Allocation_After(1); // the node is had, its record not
    EXPECT_EQ(List_Table_Append_Row(table, nullptr), 0);
    Mem_Fail_Allocation_After(-1);
    EXPECT_EQ(List_Table_Row_Count(table), 3);
}

TEST_F(ListTableTest, IterationIndexAndMove)
{
    List_Table_Add_Column_Menu(table, 70, 18, 5, LIST_TABLE_SORTABLE, "%5.1f", offsetof(Row, value));
    List_Table_Add_Column_Menu(table, 70, 18, 0, 0, nullptr, sizeof(Row) - 4); // not inside: refused
    Rows({4, 5, 6});
    EXPECT_EQ(List_Table_Next_Row(table), nullptr) << "no iteration started";
    List_Table_First_Row(table);
    void *second = List_Table_Next_Row(table);
    EXPECT_EQ(List_Table_Row_Index(table, second), 2);
    Row outside{};
    EXPECT_EQ(List_Table_Row_Index(table, &outside), 0);
    List_Table_Move(table, 50, 25);
    const List_Table &t = LIST_TABLES[table];
    EXPECT_EQ(t.right, TRIGHT + 15);
    EXPECT_EQ(t.columns_head->x, 85);
    EXPECT_EQ(t.columns_head->y, 38);
    EXPECT_STREQ(t.columns_head->format, "%5.1f");
    EXPECT_EQ(t.columns_head->next, nullptr);
    List_Table_Clear_Rows(table);
    EXPECT_EQ(List_Table_Row_Count(table), 0);
    EXPECT_NE(t.columns_head, nullptr);
}

TEST_F(ListTableTest, PictureOfRowsWithButtonsAndNumbers)
{
    List_Table_Set_Row_Button(table, LIST_TABLE_DELETE, 250, 2);
    List_Table_Set_Row_Button(table, LIST_TABLE_DUPLICATE, 270, 2);
    List_Table_Set_Row_Button(table, LIST_TABLE_APPEND, 10, 2);
    List_Table_Set_Row_Button(table, LIST_TABLE_NUMBER, 30, 15);
    List_Table_Add_Column_Menu(table, TX + 60, TY - 16, 0, LIST_TABLE_SORTABLE, nullptr,
                               offsetof(Row, value));
    Rows({1.5, 2.5, 3.5});
    Rebuild();
    if (const char *dir = std::getenv("K7_PICTURE_DIR"))
        Platform_Save_Screen((std::string(dir) + "/list_table.png").c_str());
    const int32_t row_grey = Rgb(Nearest_RGB_Color(232, 232, 232));
    const int32_t number_grey = Rgb(Nearest_RGB_Color(130, 130, 130));
    // The first row's background starts 6 above it; the append line ends
    // 5 above the next row.
    EXPECT_EQ(Platform_Screen_Pixel(AX + TX + 2, AY + TY - 6), row_grey);
    EXPECT_NE(Platform_Screen_Pixel(AX + TX + 2, AY + TY - 7), row_grey);
    EXPECT_EQ(Platform_Screen_Pixel(AX + TX + 2, AY + TY + 3 * RH + RH - 5), row_grey);
    EXPECT_NE(Platform_Screen_Pixel(AX + TX + 2, AY + TY + 3 * RH + RH - 4), row_grey);
    // Row numbers "1:" .. "3:" end at x + 30 on the baseline top + 15: the
    // rightmost grey pixel lies within 3 pixels left of that point, the
    // lowest on or just above the baseline.
    for (int row = 0; row < 3; ++row) {
        int right = -1, bottom = -1;
        const int base = AY + TY + RH * row + 15;
        for (int y = base - 14; y <= base + 3; ++y)
            for (int x = AX + TX; x <= AX + TX + 35; ++x)
                if (Platform_Screen_Pixel(x, y) == number_grey) {
                    right = std::max(right, x);
                    bottom = std::max(bottom, y);
                }
        EXPECT_LE(right, AX + TX + 30) << row;
        EXPECT_GE(right, AX + TX + 27) << row;
        EXPECT_LE(bottom, base) << row;
        EXPECT_GE(bottom, base - 2) << row;
    }
    // Icons: the eraser's outline (its row 1, column 8) in black, the red
    // plus of the duplicate button (row 10, column 16), the append line's
    // red plus (row 7, column 15), the column menu's blue arrow (row 4,
    // column 10 from the button's left edge cx - 14).
    const int32_t black = Rgb(Nearest_RGB_Color(0, 0, 0));
    const int32_t red = Rgb(Nearest_RGB_Color(255, 0, 0));
    const int32_t blue = Rgb(Nearest_RGB_Color(0, 0, 255));
    EXPECT_EQ(Platform_Screen_Pixel(AX + TX + 250 + 8, AY + TY + 2 + 1), black);
    EXPECT_EQ(Platform_Screen_Pixel(AX + TX + 270 + 16, AY + TY + RH + 2 + 10), red);
    EXPECT_EQ(Platform_Screen_Pixel(AX + TX + 10 + 15, AY + TY + 3 * RH + 2 + 7), red);
    EXPECT_EQ(Platform_Screen_Pixel(AX + TX + 60 - 14 + 10, AY + TY - 16 - 8 + 4), blue);
}

} // namespace
