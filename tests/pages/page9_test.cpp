// Register page 9 on its built display list: the bar tables and the group
// table (rows, limits, the conversion of typed counts, the free diameter,
// the change of the design mode) and the page form (refusal with a
// check-only option, cover verdicts, the "erf" rows, a failed design, the
// takeover of the basic reinforcement).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/main_loop.h"
#include "pages/page9_bar_tables.h"
#include "pages/page9_reinforcement.h"
#include "tests/pages/page_form_fixture.h"
#include "toolkit/list_table.h"

namespace {

class Page9 : public Page_Forms {
  protected:
    void SetUp() override
    {
        Page_Forms::SetUp();
        Close_List_Tables();
        RESULTS_VALID = 0;
        PAGE9_TAKEOVER_REQUEST = 0;
        m->choose_reinforcement = 1;
        m->auto_calc = 0;
    }
    void TearDown() override
    {
        Close_List_Tables();
        Page_Forms::TearDown();
    }
    // Bar table t opened on the page area from y = 100.
    int Open(int t, int spacing = 0)
    {
        int y = 100;
        Bar_Table_Open(area, &y, 150, 350, t, m.get(), spacing, 0);
        return PAGE9_TABLES[t];
    }
    // Items of a text, in order of the display list.
    std::vector<const View_Area_Item *> Texts(const std::string &text) const
    {
        std::vector<const View_Area_Item *> out;
        for (const View_Area_Item *it = View_Area_Of(area)->items_head; it; it = it->next)
            if (it->kind == VIEW_ITEM_TEXT && it->text && text == it->text)
                out.push_back(it);
        return out;
    }
};

TEST_F(Page9, EmptyBarTableStoresNoRowsAndShowsOnlyItsAppendLine)
{
    m->choice_rows[1] = 0;
    const int h = Open(1);
    ASSERT_GE(h, 0);
    EXPECT_EQ(List_Table_Row_Count(h), 0);
    int appends = 0;
    for (const View_Area_Item *it = View_Area_Of(area)->items_head; it; it = it->next) {
        EXPECT_NE(it->kind, VIEW_ITEM_FLOAT_FIELD);
        appends += it->kind == VIEW_ITEM_HOT_SPOT && it->user2 == &LIST_TABLES[h].append_target;
    }
    EXPECT_EQ(appends, 1);
    m->choice_rows[1] = 5; // stale count before the store
    Bar_Table_Store(m.get(), 1);
    EXPECT_EQ(m->choice_rows[1], 0);
    EXPECT_EQ(PAGE9_TABLES[1], -1);
}

TEST_F(Page9, TypedCountsAreRoundedWithAllowanceOfOneTenth)
{
    m->choice_rows[0] = 3;
    const int h = Open(0);
    const double typed[3] = {3.95, 3.85, -2.0};
    int k = 0;
    for (void *p = List_Table_First_Row(h); p; p = List_Table_Next_Row(h))
        static_cast<Bar_Table_Row *>(p)->bars = typed[k++];
    Bar_Table_Store(m.get(), 0);
    EXPECT_EQ(m->choice_rows[0], 3);
    EXPECT_EQ(m->choice_bars[0][0], 4);
    EXPECT_EQ(m->choice_bars[0][1], 3);
    EXPECT_EQ(m->choice_bars[0][2], 0);
}

TEST_F(Page9, TablesStopAtTenRowsAndSixtyFourGroups)
{
    m->choice_rows[0] = 10;
    const int h = Open(0);
    EXPECT_EQ(List_Table_Row_Count(h), 10);
    EXPECT_EQ(List_Table_Append_Row(h, nullptr), 0);
    for (const View_Area_Item *it = View_Area_Of(area)->items_head; it; it = it->next)
        EXPECT_FALSE(it->kind == VIEW_ITEM_HOT_SPOT && it->user2 == &LIST_TABLES[h].append_target);

    // A stored count beyond the table (a damaged file) is read as 10 rows.
    m->choice_rows[0] = 64;
    Open(0);
    EXPECT_EQ(List_Table_Row_Count(PAGE9_TABLES[0]), 10);

    m->uniaxial = 0;
    m->section_type = SECTION_POLYGON;
    m->group_count = 70;
    int y = 100;
    Bar_Table_Open_Groups(area, &y, 250, m.get());
    const int g = PAGE9_TABLES[3];
    EXPECT_EQ(List_Table_Row_Count(g), 64);
    EXPECT_EQ(List_Table_Append_Row(g, nullptr), 0);
    Bar_Group_Table_Store(m.get());
    EXPECT_EQ(m->choice_rows[0], 64);
}

TEST_F(Page9, RowLeavingTheFreeDiameterKeepsItsStoredValue)
{
    const int free = 12; // "frei" in uniaxial design
    m->choice_rows[0] = 1;
    m->choice_diameter[0][0] = free;
    m->choice_free_diameter[0][0] = 22.0;
    int h = Open(0);
    Bar_Table_Row *r = static_cast<Bar_Table_Row *>(List_Table_First_Row(h));
    const View_Area_Item *field = Bound(&r->free_diameter);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(*field->activity, 1);
    r->diameter = 8;
    Bar_Table_Store(m.get(), 0);
    EXPECT_EQ(m->choice_diameter[0][0], 8);
    EXPECT_DOUBLE_EQ(m->choice_free_diameter[0][0], 22.0);
    h = Open(0);
    r = static_cast<Bar_Table_Row *>(List_Table_First_Row(h));
    field = Bound(&r->free_diameter);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(*field->activity, 0);
}

// The two design modes share the count array: every switch reads the other
// mode's counts bounded by the table (the page shows what is stored).
TEST_F(Page9, SwitchingDesignModesKeepsCountsWithinTheirTables)
{
    m->group_count = 64;
    for (int g = 0; g < 64; ++g)
        m->choice_bars[g][0] = 2;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        m->uniaxial = 0;
        m->section_type = SECTION_RECTANGLE;
        Show(Form_Page9_Reinforcement);
        Form_To_Model(m.get());
        EXPECT_EQ(m->choice_rows[0], 64);
        EXPECT_EQ(PAGE9_TABLES[3], -1);
        m->uniaxial = 1;
        Model_Derive_Values(m.get());
        Show(Form_Page9_Reinforcement);
        ASSERT_GE(PAGE9_TABLES[0], 0);
        EXPECT_EQ(List_Table_Row_Count(PAGE9_TABLES[0]), 10);
        Form_To_Model(m.get());
        for (int t = 0; t < CHOICE_TABLES; ++t)
            EXPECT_LE(m->choice_rows[t], 10);
        Model_Derive_Values(m.get());
    }
}

// A bar table left open while the mode changes on another page is dropped
// by the form transfer, not stored into the groups' counts.
TEST_F(Page9, TableOfTheOtherModeIsDropped)
{
    m->choice_rows[0] = 2;
    m->choice_bars[0][0] = 4;
    m->choice_bars[1][0] = 2;
    Show(Form_Page9_Reinforcement);
    static_cast<Bar_Table_Row *>(List_Table_First_Row(PAGE9_TABLES[0]))->bars = 9;
    m->uniaxial = 0;
    Form_To_Model(m.get());
    for (int t = 0; t < 4; ++t)
        EXPECT_EQ(PAGE9_TABLES[t], -1);
    EXPECT_EQ(m->choice_bars[0][0], 4) << "not the 9 of the dropped table";
    EXPECT_EQ(m->choice_rows[0], 2);
}

TEST_F(Page9, CheckOnlyOptionShowsOnlyTheRefusal)
{
    m->check_crack = 1;
    m->crack_check_only = 1;
    Show(Form_Page9_Reinforcement);
    const View_Area_Item *t = Item("Nachweis: Nur Check: Bewehrungswahl nicht möglich");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->colour, SCREEN_PALETTE.red);
    EXPECT_EQ(Item("Betondeckung / Verlegemaß"), nullptr);
    EXPECT_EQ(PAGE9_TABLES[0], -1);
    // Off again: the form is back.
    m->crack_check_only = 0;
    Show(Form_Page9_Reinforcement);
    EXPECT_NE(Item("Betondeckung / Verlegemaß"), nullptr);
}

// Cover against its minimum with the allowance of 0.1 cm: 2.95 against
// 3.0 passes, 2.85 does not.
TEST_F(Page9, CoverVerdictAllowsOneTenth)
{
    const struct {
        double cover;
        const char *sign;
        bool red;
    } cases[] = {{2.95, "‗", false}, {2.85, "<", true}, {3.5, "‗", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.cover);
        m->choice_cover[0] = c.cover;
        m->choice_cover_required[0] = 30.0; // mm
        m->choice_cover_required[1] = 0.0;  // none: no verdict
        Show(Form_Page9_Reinforcement);
        const View_Area_Item *value = Bound(&m->choice_cover[0]);
        ASSERT_NE(value, nullptr);
        const View_Area_Item *sign = nullptr, *minimum = nullptr;
        for (const View_Area_Item *it = View_Area_Of(area)->items_head; it; it = it->next)
            if (it->kind == VIEW_ITEM_TEXT && it->y == value->y && it->x > value->x && it->text) {
                // Right-aligned at the field + 96, clear of the unit "cm".
                if (std::string(it->text) == c.sign && it->x + View_Area_Text_Width(it->font, it->text) == value->x + 96)
                    sign = it;
                if (std::string(it->text) == " 3.0")
                    minimum = it;
            }
        ASSERT_NE(sign, nullptr);
        ASSERT_NE(minimum, nullptr);
        EXPECT_EQ(minimum->x, value->x + 105);
        EXPECT_EQ(sign->colour, c.red ? SCREEN_PALETTE.red : SCREEN_PALETTE.brown);
        EXPECT_EQ(minimum->colour, c.red ? SCREEN_PALETTE.red : SCREEN_PALETTE.brown);
    }
}

TEST_F(Page9, RequiredRowsOnlyWithValidAutomaticResults)
{
    m->envelopes[LOAD_TABLE_COUNT].value[AMOUNT_TOP] = 2.0;
    m->envelopes[LOAD_TABLE_COUNT].value[AMOUNT_BOTTOM] = 5.0;
    const struct {
        int auto_calc, valid;
        size_t rows;
    } cases[] = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.auto_calc << c.valid);
        m->auto_calc = c.auto_calc;
        RESULTS_VALID = c.valid;
        FORM_FILLED = 0;
        Show(Form_Page9_Reinforcement);
        // Bars, and links with torsion (a rectangle).
        EXPECT_EQ(Texts("erf. Bewehrung").size(), c.rows);
    }
}

// Defaults: 4 bars of 20 mm at the bottom (12.57 cm2), 2 of 10 mm at the
// top (1.57 cm2). Required 5.0 bottom passes; 2.0 top fails and is drawn
// red with "<"; a failed design shows "XXX".
TEST_F(Page9, RequiredVerdictsAndFailedDesign)
{
    m->auto_calc = 1;
    RESULTS_VALID = 1;
    Reinforcement_Amounts &e = m->envelopes[LOAD_TABLE_COUNT];
    e.value[AMOUNT_TOP] = 2.0;
    e.value[AMOUNT_BOTTOM] = 5.0;
    Show(Form_Page9_Reinforcement);
    const View_Area_Item *top = Bound(&FORM.required[REQUIRED_FACE_0]);
    const View_Area_Item *bottom = Bound(&FORM.required[REQUIRED_FACE_1]);
    ASSERT_NE(top, nullptr);
    ASSERT_NE(bottom, nullptr);
    EXPECT_EQ(top->colour, SCREEN_PALETTE.red);
    EXPECT_EQ(bottom->colour, SCREEN_PALETTE.brown);
    // The red "<" ends a word gap (3 px) before the column's "erf", which
    // ends 36 px left of the field (a two-letter subscript keeps its ink
    // 4 px clear of the field's frame).
    bool red_sign = false;
    const int erf_x = top->x - 36 - View_Area_Text_Width(SCREEN_PALETTE.normal_text, "erf");
    for (const View_Area_Item *it : Texts("<"))
        red_sign |= it->y == top->y && it->x + View_Area_Text_Width(it->font, "<") == erf_x - 3 &&
                    it->colour == SCREEN_PALETTE.red;
    EXPECT_TRUE(red_sign);

    Form_To_Model(m.get());
    e.value[AMOUNT_TOP] = -1.0;
    FORM_FILLED = 0;
    Show(Form_Page9_Reinforcement);
    EXPECT_EQ(Bound(&FORM.required[REQUIRED_FACE_0]), nullptr);
    ASSERT_FALSE(Texts("XXX").empty());
    EXPECT_EQ(Texts("XXX")[0]->colour, SCREEN_PALETTE.red);
}

TEST_F(Page9, BasicReinforcementTakeoverTwiceEqualsOnce)
{
    m->base_on = 1;
    m->base_as_bars = 1;
    for (int k = 0; k < BAR_LAYERS; ++k) {
        m->bar_count[0][k] = k < 2 ? 3 : 0;
        m->bar_count[1][k] = k < 1 ? 2 : 0;
        m->bar_diameter[0][k] = 9;
        m->bar_diameter[1][k] = 7;
    }
    m->stirrup_legs = 4;
    m->stirrup_diameter = 3;
    m->stirrup_spacing = 12.5;
    Model_Derive_Values(m.get());
    FORM_FILLED = 0;
    Form_Reset_Once_Only_Values();
    Show(Form_Page9_Reinforcement);
    ASSERT_NE(Item("Grundbewehrung übernehmen"), nullptr);
    Form_To_Model(m.get());

    auto press = [&] {
        PAGE9_TAKEOVER_REQUEST = 1;
        Show(Form_Page9_Reinforcement);
        EXPECT_EQ(PAGE9_TAKEOVER_REQUEST, 0);
        Form_To_Model(m.get());
        Model_Derive_Values(m.get());
    };
    press();
    EXPECT_EQ(m->choice_rows[0], 2);
    EXPECT_EQ(m->choice_rows[1], 1);
    EXPECT_EQ(m->choice_bars[0][0], 3);
    EXPECT_EQ(m->choice_bars[0][1], 3);
    EXPECT_EQ(m->choice_diameter[0][1], 9);
    EXPECT_EQ(m->choice_bars[1][0], 2);
    EXPECT_EQ(m->choice_diameter[1][0], 7);
    EXPECT_EQ(m->link_legs, 4);
    EXPECT_EQ(m->link_diameter, 3);
    EXPECT_DOUBLE_EQ(m->link_spacing, 12.5);
    // The page-9 inputs after one press and after a second.
    auto inputs = [&] {
        const Section_Model &x = *m;
        std::vector<double> v;
        for (int t = 0; t < CHOICE_TABLES; ++t) {
            v.push_back(x.choice_rows[t]);
            v.push_back(x.choice_mesh_on[t]);
            v.push_back(x.choice_mesh_type[t]);
            for (int k = 0; k < BAR_LAYERS; ++k) {
                v.push_back(x.choice_bars[t][k]);
                v.push_back(x.choice_diameter[t][k]);
                v.push_back(x.choice_distance[t][k]);
                v.push_back(x.choice_free_diameter[t][k]);
            }
        }
        for (double d : {double(x.link_legs), double(x.link_diameter), x.link_free_diameter, x.link_spacing})
            v.push_back(d);
        return v;
    };
    const std::vector<double> once = inputs();
    press();
    EXPECT_EQ(inputs(), once);
}

// A click with typed keys after it, taken as the main loop takes it, then
// the tables' handler.
int Click_Tables(Section_Model *m, int area, int x, int y, std::initializer_list<int> keys)
{
    int ox = 0, oy = 0, sx = 0, sy = 0;
    View_Area_Get_Screen_Origin(area, &ox, &oy);
    View_Area_Inquire_Scroll(area, &sx, &sy);
    Platform_Push_Sheet_Event_At(100, ox + x - sx, oy + y - sy, PLATFORM_BUTTON_LEFT);
    for (int k : keys)
        Platform_Push_Key(k);
    Platform_Event e;
    Platform_Take_Event(&e);
    return Page9_Tables_Event(m);
}

TEST_F(Page9, TablesEventReportsWhatTheTablesDid)
{
    Show(Form_Page9_Reinforcement);
    View_Area_Finish(area);
    const int h = PAGE9_TABLES[0];
    ASSERT_GE(h, 0);
    // A click beside every table.
    EXPECT_EQ(Click_Tables(m.get(), area, 5, 5, {}), 0);
    // The bar count of the first row: 3 typed.
    Bar_Table_Row *r = static_cast<Bar_Table_Row *>(List_Table_First_Row(h));
    const View_Area_Item *count = Bound(&r->bars);
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(Click_Tables(m.get(), area, count->x + 5, count->y - 4, {'3', 13}), -1);
    EXPECT_DOUBLE_EQ(r->bars, 3.0);
    // The append line.
    const View_Area_Item *append = nullptr;
    for (const View_Area_Item *it = View_Area_Of(area)->items_head; it; it = it->next)
        if (it->kind == VIEW_ITEM_HOT_SPOT && it->user2 == &LIST_TABLES[h].append_target)
            append = it;
    ASSERT_NE(append, nullptr);
    EXPECT_EQ(Click_Tables(m.get(), area, append->x + 5, append->y + 5, {}), 2);
    EXPECT_EQ(List_Table_Row_Count(h), 2);
    Form_To_Model(m.get());
    EXPECT_EQ(m->choice_rows[0], 2);
    EXPECT_EQ(m->choice_bars[0][0], 3);
}

} // namespace
