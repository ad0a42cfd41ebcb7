// coord_table_test.cpp - the coordinate and bar-group table of the general
// page: building it from the model, renumbering, storing it back in each
// mode (group values, opening numbers, orientation flags, limits), and what
// a row offers in each mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "beton_ec2/querschnitt/model_125.h"
#include "frame/position_state.h"
#include "frame/screen_palette.h"
#include "pages/coord_table.h"
#include "tests/beton_ec2_querschnitt/model_fixture.h"
#include "tests/support/message_boxes.h"
#include "tests/support/scripted_gui.h"
#include "toolkit/list_table.h"
#include "toolkit/view_area.h"

namespace {
Coord_Table_Row Row(int kind, double y, double z, int group = 0)
{
    Coord_Table_Row r{};
    r.kind = kind;
    r.y = y;
    r.z = z;
    r.group = group;
    r.As1 = 10.0;
    r.rank = 1;
    r.first_of_group = 1;
    return r;
}

class Coord_Table : public testing::Test {
  protected:
    Model_Ptr m = New_Model();
    int area = -1;
    int t = -1;
    void SetUp() override
    {
        REFRESH_MODE = 0;
        View_Area_Close_All();
        Reset_Scripted_Gui();
        Init_Screen_Palette();
        Set_Section_Picture_Colours();
        Coord_Table_Build_Lists();
        area = View_Area_Create(9, 55, 1266, 1010, 1, 1);
        Clear_Polygon_Lists(m.get());
        m->group_count = 0;
        COORD_COLUMN_FLAGS = {0, 0, 0};
    }
    void TearDown() override
    {
        if (t >= 0)
            List_Table_Free(t);
        View_Area_Close_All();
    }
    void Open(int mode)
    {
        if (t >= 0)
            List_Table_Free(t);
        COORD_TABLE_MODE = mode;
        t = Coord_Table_Open(area, 200, 20, 600, m.get());
        ASSERT_GE(t, 0);
    }
    void Put(const std::vector<Coord_Table_Row> &rows)
    {
        List_Table_Clear_Rows(t);
        for (const Coord_Table_Row &r : rows)
            List_Table_Append_Row(t, &r);
    }
    std::vector<Coord_Table_Row> Rows()
    {
        std::vector<Coord_Table_Row> rows;
        for (void *p = List_Table_First_Row(t); p; p = List_Table_Next_Row(t))
            rows.push_back(*static_cast<Coord_Table_Row *>(p));
        return rows;
    }
};

TEST_F(Coord_Table, EmptyPolygonTableClearsThePolygon)
{
    m->outline.count = 3;
    m->opening_count = 1;
    m->openings[0].count = 3;
    m->bar_group_count = 1;
    m->bar_groups[0].count = 1;
    m->line_group_count = 1;
    m->line_groups[0].count = 2;
    m->point_openings.count = 1;
    m->reversed[0] = m->reversed[1] = 1;
    Open(COORD_MODE_POLYGON);
    EXPECT_EQ(List_Table_Row_Count(t), 3 + 3 + 1 + 1 + 2);
    Put({});
    Coord_Table_To_Model(t, m.get());
    EXPECT_EQ(m->outline.count, 0);
    EXPECT_EQ(m->opening_count, 0);
    EXPECT_EQ(m->bar_group_count, 0);
    EXPECT_EQ(m->line_group_count, 0);
    EXPECT_EQ(m->point_openings.count, 0);
    for (int k = 0; k <= OPENING_CAPACITY; ++k)
        EXPECT_EQ(m->reversed[k], 0) << k;
    EXPECT_TRUE(Message_Boxes().empty());
}

TEST_F(Coord_Table, OrientationOpeningNumbersAndNodeNumbers)
{
    Open(COORD_MODE_POLYGON);
    // Outline clockwise in y-z: S = 0 - 400 - 400 + 0 = -800 -> flag 1.
    // Opening "1" (2,2) (4,2) (4,4): S = -4 + 8 + 0 = +4 -> flag 1.
    // Opening "3" (12,12) (12,14) (14,14): S = +24 - 24 ... = -4 -> flag 0.
    Put({Row(COORD_OUTLINE, 0, 0), Row(COORD_OUTLINE, 0, 20), Row(COORD_OUTLINE, 20, 20),
         Row(COORD_OUTLINE, 20, 0), Row(COORD_OPENING, 12, 12, 2), Row(COORD_OPENING, 2, 2, 0),
         Row(COORD_OPENING, 12, 14, 2), Row(COORD_OPENING, 4, 2, 0), Row(COORD_OPENING, 14, 14, 2),
         Row(COORD_OPENING, 4, 4, 0)});
    Coord_Table_To_Model(t, m.get());
    EXPECT_EQ(m->outline.count, 4);
    EXPECT_EQ(m->reversed[0], 1);
    ASSERT_EQ(m->opening_count, 2);
    EXPECT_EQ(m->openings[0].group_number, 0);
    EXPECT_EQ(m->openings[1].group_number, 2);
    EXPECT_EQ(m->reversed[1], 1);
    EXPECT_EQ(m->reversed[2], 0);
    // Node numbers run through the table: opening "1" holds rows 6, 8, 10.
    EXPECT_EQ(m->openings[0].entries[0].number, 6);
    EXPECT_EQ(m->openings[0].entries[2].number, 10);

    // Rebuilt: outline, then the openings in list order, shown as 1 and 3.
    Open(COORD_MODE_POLYGON);
    std::vector<Coord_Table_Row> rows = Rows();
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[4].kind, COORD_OPENING);
    EXPECT_EQ(rows[4].group, 0);
    EXPECT_EQ(rows[7].group, 2);
    EXPECT_STREQ(OPENING_NUMBER_LIST[rows[7].group].text, "3");
}

TEST_F(Coord_Table, GroupValuesComeFromTheFirstRowOfTheGroup)
{
    Open(COORD_MODE_POLYGON);
    Coord_Table_Row first = Row(COORD_SINGLE_BAR, 5, 5, 2), second = Row(COORD_SINGLE_BAR, 15, 5, 2);
    first.As0 = 2.0;
    first.As1 = 8.0;
    first.rank = 3;
    second.As0 = 5.0;
    second.As1 = 6.0;
    second.rank = 1;
    second.first_of_group = 0;
    Coord_Table_Row odd = Row(COORD_SINGLE_BAR, 25, 5, 1); // As0 4 > As1 3
    odd.As0 = 4.0;
    odd.As1 = 3.0;
    Put({first, odd, second});
    Coord_Table_Renumber(t);
    EXPECT_DOUBLE_EQ(Rows()[1].As1, 4.0);
    Coord_Table_To_Model(t, m.get());
    ASSERT_EQ(m->bar_group_count, 2);
    // Lists in the order of their group numbers: 1, then 2 with both bars.
    EXPECT_EQ(m->bar_groups[0].group_number, 1);
    EXPECT_DOUBLE_EQ(m->bar_groups[0].as1, 4.0);
    const Point_List &g2 = m->bar_groups[1];
    EXPECT_EQ(g2.group_number, 2);
    EXPECT_EQ(g2.count, 2);
    EXPECT_DOUBLE_EQ(g2.as0, 2.0);
    EXPECT_DOUBLE_EQ(g2.as1, 8.0);
    EXPECT_EQ(g2.rank, 3);
}

TEST_F(Coord_Table, LineRowsOfASingleBarGroupShowRed)
{
    Open(COORD_MODE_POLYGON);
    Put({Row(COORD_SINGLE_BAR, 5, 5, 3), Row(COORD_LINE_BAR, 5, 10, 3), Row(COORD_LINE_BAR, 15, 10, 3),
         Row(COORD_LINE_BAR, 5, 20, 4), Row(COORD_LINE_BAR, 15, 20, 4)});
    Coord_Table_Renumber(t);
    std::vector<Coord_Table_Row> rows = Rows();
    EXPECT_EQ(rows[0].line_in_bar_group, 0);
    EXPECT_EQ(rows[1].line_in_bar_group, 1);
    EXPECT_EQ(rows[2].line_in_bar_group, 1);
    EXPECT_EQ(rows[3].line_in_bar_group, 0);
    COORD_TABLE = t;
    int y = 200;
    Coord_Table_Show(area, &y, 20, 600, m.get());
    COORD_TABLE = -1;
    EXPECT_EQ(GROUP_NUMBER_LIST[3].colour, SCREEN_PALETTE.red);
    EXPECT_EQ(GROUP_NUMBER_LIST[4].colour, SECTION_PICTURE_COLOURS.line_bar);
    // The last row drawn at 200 + 4 x 22, baseline 10 below its top.
    EXPECT_EQ(y, 200 + 4 * 22 + 10);
}

TEST_F(Coord_Table, PolygonGroupsShowTheCrackDiameterWithoutChoosingIt)
{
    // A polygon's groups keep no crack-bar diameter: the column shows the
    // value of the row, and the list cannot be opened.
    COORD_COLUMN_FLAGS = {1, 1, 0};
    Open(COORD_MODE_POLYGON);
    Put({Row(COORD_SINGLE_BAR, 5, 5, 1)});
    COORD_TABLE = t;
    int y = 200;
    Coord_Table_Show(area, &y, 20, 600, m.get());
    COORD_TABLE = -1;
    Coord_Table_Row *r = static_cast<Coord_Table_Row *>(List_Table_First_Row(t));
    const View_Area_Item *diameter = nullptr, *rank = nullptr;
    for (const View_Area_Item *it = View_Area_Of(area)->items_head; it; it = it->next) {
        if (it->kind == VIEW_ITEM_CHOICE_LIST && it->value == &r->crack_diameter)
            diameter = it;
        if (it->kind == VIEW_ITEM_CHOICE_LIST && it->value == &r->rank)
            rank = it;
    }
    ASSERT_NE(diameter, nullptr);
    ASSERT_NE(rank, nullptr);
    EXPECT_TRUE(diameter->activity && *diameter->activity == 0);
    EXPECT_EQ(rank->activity, nullptr);
    // Columns: the rank at base + 242 + 132 = x + 463, the diameter 44 px on.
    EXPECT_EQ(rank->x, 20 + 463);
    EXPECT_EQ(diameter->x, 20 + 507);
}

TEST_F(Coord_Table, NewRowTakesTheKindOfTheLastRow)
{
    Open(COORD_MODE_POLYGON);
    EXPECT_EQ(static_cast<Coord_Table_Row *>(List_Table_Of(t)->template_row)->kind, COORD_OUTLINE);
    Put({Row(COORD_OUTLINE, 0, 0), Row(COORD_POINT_OPENING, 5, 5)});
    Coord_Table_Renumber(t);
    const Coord_Table_Row &tpl = *static_cast<Coord_Table_Row *>(List_Table_Of(t)->template_row);
    EXPECT_EQ(tpl.kind, COORD_POINT_OPENING);
    EXPECT_DOUBLE_EQ(tpl.As1, 10.0);
    EXPECT_DOUBLE_EQ(tpl.steel_temperature, 700.0);
    EXPECT_EQ(tpl.rank, 1);
    EXPECT_EQ(tpl.crack_diameter, 2);
}

TEST_F(Coord_Table, RowsBeyondTheLimitsAreLeftOutWithANotice)
{
    Open(COORD_MODE_POLYGON);
    std::vector<Coord_Table_Row> rows;
    for (int i = 0; i < 51; ++i)
        rows.push_back(Row(COORD_SINGLE_BAR, 1.0 + i, 5, 1));
    rows.push_back(Row(COORD_OPENING, 1, 1, 5)); // no opening "6"
    Put(rows);
    Coord_Table_To_Model(t, m.get());
    ASSERT_EQ(m->bar_group_count, 1);
    EXPECT_EQ(m->bar_groups[0].count, 50);
    EXPECT_EQ(m->opening_count, 0);
    std::vector<std::string> boxes = Message_Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].rfind("Koordinatentabelle: 2 Zeile(n) nicht übernommen", 0), 0u) << boxes[0];
}

TEST_F(Coord_Table, BarGroupModes)
{
    m->group_count = 2;
    m->groups[0] = Reinforcement_Group{1, 2, 5, -10.0, 20.0, 1.0, 6.0, 500.0, -1.0, 0.0};
    m->groups[1] = Reinforcement_Group{2, 3, 7, 10.0, 20.0, 2.0, 1.0, 400.0, -1.0, 0.0};
    COORD_COLUMN_FLAGS = {1, 0, 0};
    Open(COORD_MODE_GROUPS);
    const List_Table &lt = *List_Table_Of(t);
    EXPECT_EQ(lt.delete_on + lt.duplicate_on + lt.append_on, 0);
    EXPECT_EQ(lt.number_on, 1);
    std::vector<Coord_Table_Row> rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].rank, 3);               // the rank column is on
    EXPECT_EQ(rows[1].crack_diameter, 2);     // the diameter column is off: template
    EXPECT_DOUBLE_EQ(rows[1].As1, 2.0);       // raised to As0
    // y, z are shown but cannot be edited; the group number is plain text.
    COORD_TABLE = t;
    int y = 200;
    Coord_Table_Show(area, &y, 20, 600, m.get());
    COORD_TABLE = -1;
    void *first = List_Table_First_Row(t);
    int fixed = 0, choices = 0;
    for (const View_Area_Item *it = View_Area_Of(area)->items_head; it; it = it->next) {
        if (it->kind == VIEW_ITEM_FLOAT_FIELD && (it->number == &static_cast<Coord_Table_Row *>(first)->y ||
                                                  it->number == &static_cast<Coord_Table_Row *>(first)->z))
            fixed += it->activity && *it->activity == 0;
        if (it->kind == VIEW_ITEM_CHOICE_LIST && it->value == &static_cast<Coord_Table_Row *>(first)->group)
            ++choices;
    }
    EXPECT_EQ(fixed, 2);
    EXPECT_EQ(choices, 0);

    // Stored: records in row order, numbered by the row; the diameter kept.
    Coord_Table_To_Model(t, m.get());
    EXPECT_EQ(m->group_count, 2);
    EXPECT_EQ(m->groups[1].number, 2);
    EXPECT_DOUBLE_EQ(m->groups[1].as_max, 2.0);
    EXPECT_EQ(m->groups[1].diameter, 7);
    EXPECT_EQ(m->groups[1].rank, 3);
}

TEST_F(Coord_Table, StoredInTheModeItWasOpenedIn)
{
    // A polygon table open while the type changes: the polygon lists take
    // its rows and the bar groups stay as they were.
    m->group_count = 1;
    m->groups[0] = Reinforcement_Group{1, 1, 2, 0.0, 0.0, 0.0, 10.0, 700.0, -1.0, 0.0};
    Open(COORD_MODE_POLYGON);
    Put({Row(COORD_OUTLINE, 0, 0), Row(COORD_OUTLINE, 30, 0), Row(COORD_OUTLINE, 30, 30),
         Row(COORD_SINGLE_BAR, 5, 5, 1), Row(COORD_SINGLE_BAR, 25, 5, 1)});
    COORD_TABLE_MODE = COORD_MODE_GROUPS;
    Coord_Table_To_Model(t, m.get());
    EXPECT_EQ(m->outline.count, 3);
    EXPECT_EQ(m->bar_group_count, 1);
    EXPECT_EQ(m->group_count, 1);
}

// The read of an input file leaves the model as the page's table stores it:
// the nodes numbered through all lists in the table's order (whatever the
// file numbered), a group's As1 not below its As0; a second pass changes
// nothing, and the table the page shows keeps its mode and columns.
TEST_F(Coord_Table, SettleStoresThePolygonAsTheTableDoes)
{
    m->section_type = SECTION_POLYGON;
    const double outline[3][2] = {{0, 0}, {30, 0}, {30, 30}};
    m->outline.count = 3;
    for (int i = 0; i < 3; ++i)
        m->outline.entries[i] = Point_Entry{i + 1, outline[i][0], outline[i][1], 0.0};
    m->point_openings.count = 1;
    m->point_openings.entries[0] = Point_Entry{1, 20, 10, 2.0};
    m->bar_group_count = 2;
    for (int k = 0; k < 2; ++k) {
        Point_List &g = m->bar_groups[k];
        g.count = 1;
        g.entries[0] = Point_Entry{1, 5.0 + 20 * k, 5, 0.0};
        g.group_number = k + 1;
        g.rank = 1;
        g.as0 = 4.0;
        g.as1 = k == 0 ? 3.0 : 10.0;
    }
    COORD_TABLE_MODE = COORD_MODE_GROUPS;
    COORD_COLUMN_FLAGS = {1, 1, 1};
    for (int pass = 1; pass <= 2; ++pass) {
        SCOPED_TRACE(pass);
        Coord_Table_Settle(m.get());
        EXPECT_EQ(COORD_TABLE_MODE, COORD_MODE_GROUPS);
        EXPECT_EQ(COORD_COLUMN_FLAGS.steel_temperature, 1);
        const struct {
            const Point_Entry &entry;
            int number;
        } nodes[] = {{m->outline.entries[0], 1}, {m->outline.entries[2], 3}, {m->point_openings.entries[0], 4},
                     {m->bar_groups[0].entries[0], 5}, {m->bar_groups[1].entries[0], 6}};
        for (const auto &n : nodes)
            EXPECT_EQ(n.entry.number, n.number);
        EXPECT_EQ(m->outline.count, 3);
        EXPECT_EQ(m->bar_group_count, 2);
        EXPECT_DOUBLE_EQ(m->point_openings.entries[0].value, 2.0);
        EXPECT_DOUBLE_EQ(m->bar_groups[0].as1, 4.0);
        EXPECT_DOUBLE_EQ(m->bar_groups[1].as1, 10.0);
    }
}

// Bar groups of a biaxial section take their row numbers as the page's
// table stores them; in uniaxial design the page shows no table and the
// groups stay as they are.
TEST_F(Coord_Table, SettleNumbersBarGroupsOnlyWhereThePageShowsThem)
{
    for (int uniaxial : {0, 1}) {
        SCOPED_TRACE(uniaxial);
        m->section_type = SECTION_RECTANGLE;
        m->uniaxial = uniaxial;
        m->group_count = 1;
        m->groups[0] = Reinforcement_Group{7, 1, 2, 0.0, 0.0, 5.0, 10.0, 700.0, -1.0, 0.0};
        Coord_Table_Settle(m.get());
        EXPECT_EQ(m->groups[0].number, uniaxial ? 7 : 1);
    }
}
} // namespace
