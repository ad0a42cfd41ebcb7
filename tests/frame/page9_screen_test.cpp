// Register page 9 looked at on the screen of the interactive run, as a
// person would: a slab with a mat on top, a T-beam with the flange-plate
// table in spacing mode, a hollow circle with its inner reinforcement and a
// biaxially designed rectangle with the group table and its results, each
// screen kept as a PNG in the test's folder and checked at the pixels that
// matter; and the way through the window from switching the choice on to
// the output list of a refresh run of the saved input file.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "beton_ec2/querschnitt/model_input_file.h"
#include "pages/page9_bar_tables.h"
#include "platform/gui/colour.h"
#include "platform/gui/screen.h"
#include "tests/frame/k7_process.h"
#include "tests/frame/main_loop_fixture.h"
#include "toolkit/list_table.h"

namespace main_loop_test {
namespace {

const int PAGE9_TAB = 8; // tab position of page 9

int Ink(int x0, int y0, int x1, int y1, uint32_t rgb)
{
    int n = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            n += uint32_t(Platform_Screen_Pixel(x, y)) == rgb;
    return n;
}

const View_Area_Item *Item_Of(const std::string &text, int kind = VIEW_ITEM_TEXT)
{
    if (const View_Area *a = View_Area_Of(Page_Area()))
        for (const View_Area_Item *it = a->items_head; it; it = it->next)
            if (it->kind == kind && it->text && text == it->text)
                return it;
    return nullptr;
}

// Ink of `rgb` in the text's first 80 pixels.
int Text_Ink(const std::string &text, uint32_t rgb)
{
    const View_Area_Item *it = Item_Of(text);
    if (!it)
        it = Item_Of(text, VIEW_ITEM_CHECK_BOX);
    if (!it)
        return 0;
    int sx = 0, sy = 0;
    To_Screen(it->x, it->y, &sx, &sy);
    return Ink(sx, sy - 14, sx + 80, sy + 3, rgb);
}

// Dark ink (the captions: every channel below 100) in the 25 pixels above
// a table's first row.
int Head_Ink(int table)
{
    const List_Table *t = List_Table_Of(table);
    if (!t)
        return 0;
    int sx0 = 0, sy0 = 0, sx1 = 0, sy1 = 0;
    To_Screen(t->x, t->y - 28, &sx0, &sy0);
    To_Screen(t->right - 50, t->y - 4, &sx1, &sy1);
    int n = 0;
    for (int y = sy0; y <= sy1; ++y)
        for (int x = sx0; x <= sx1; ++x) {
            const uint32_t c = uint32_t(Platform_Screen_Pixel(x, y));
            n += ((c >> 16) & 255) < 100 && ((c >> 8) & 255) < 100 && (c & 255) < 100;
        }
    return n;
}

class Page9_Screen : public Main_Loop {
  protected:
    // The example position (or `example`'s input file) changed by `edit`,
    // with the choice of the reinforcement on and automatic calculation.
    void Position(void (*edit)(Section_Model *), const char *example = nullptr)
    {
        if (example)
            std::filesystem::copy_file(std::string(K7_TEST_SOURCE_DIR "/../../examples/") + example +
                                           "/R001_01.INP",
                                       File(".INP"), std::filesystem::copy_options::overwrite_existing);
        Edit_Input([&](Section_Model *m) {
            m->choose_reinforcement = 1;
            m->auto_calc = 1;
            if (edit)
                edit(m);
        });
    }
    // Opens page 9, runs `look` on it with the screen kept in `shot`, then
    // leaves without saving.
    void Look(const std::string &shot, std::function<void()> look)
    {
        STEPS = {[] { Platform_Push_Click(Tab_X(PAGE9_TAB), TAB_Y); },
                 [=, this] {
                     EXPECT_EQ(CURRENT_PAGE, 9);
                     EXPECT_EQ(Platform_Save_Screen((dir.Path() + "/" + shot).c_str()), 0);
                     look();
                     Leave_Without_Saving();
                 }};
        EXPECT_EQ(Run_Main_Loop(), 0);
        EXPECT_GE(STEP, 2u);
    }
};

TEST_F(Page9_Screen, SlabWithMatOnTop)
{
    Position([](Section_Model *m) {
        m->section_type = SECTION_SLAB;
        m->h = 20;
        m->b = 100;
        m->choice_mesh_on[1] = 1;
        m->choice_mesh_type[1] = 2; // Q335
        m->choice_rows[0] = 1;
        m->choice_distance[0][0] = 15.0;
    });
    Look("slab-page9.png", [] {
        const Screen_Palette &p = SCREEN_PALETTE;
        EXPECT_GT(Text_Ink("Bewehrung wählen", Platform_Color_RGB(p.black)), 30);
        EXPECT_GT(Text_Ink("Lagermatte", Platform_Color_RGB(p.black)), 20);
        EXPECT_NE(Bound_To(&POSITION_MODEL.choice_mesh_type[1]), nullptr);
        EXPECT_EQ(Bound_To(&POSITION_MODEL.choice_mesh_type[2]), nullptr);
        EXPECT_GT(Text_Ink("vorh. Bewehrung", Platform_Color_RGB(p.blue)), 20);
        EXPECT_GT(Text_Ink("erf. Bewehrung", Platform_Color_RGB(p.brown)), 20);
        // The bottom face has no mat: its table is in spacing mode.
        ASSERT_GE(PAGE9_TABLES[0], 0);
        EXPECT_GT(Head_Ink(PAGE9_TABLES[0]), 30);
        const auto *row = static_cast<Bar_Table_Row *>(List_Table_First_Row(PAGE9_TABLES[0]));
        ASSERT_NE(row, nullptr);
        EXPECT_NE(Bound_To(&row->spacing), nullptr);
        EXPECT_EQ(Bound_To(&row->bars), nullptr);
    });
}

TEST_F(Page9_Screen, TBeamWithFlangePlateTable)
{
    Position([](Section_Model *m) {
        m->section_type = SECTION_T_BEAM;
        m->h = 60;
        m->b = 30;
        m->h_top = 15;
        m->b_top = 120;
        m->check_bending = m->shear_on = m->flange_on = 1;
        m->choice_rows[2] = 1;
        m->choice_distance[2][0] = 20.0;
        m->choice_diameter[2][0] = 4;
    });
    Look("t-beam-page9.png", [] {
        const Screen_Palette &p = SCREEN_PALETTE;
        EXPECT_GT(Text_Ink("Gurtplatte oben", Platform_Color_RGB(p.black)), 30);
        EXPECT_GT(Text_Ink("Querbewehrung im Gurt", Platform_Color_RGB(p.black)), 30);
        ASSERT_GE(PAGE9_TABLES[2], 0);
        EXPECT_GT(Head_Ink(PAGE9_TABLES[2]), 30);
        const auto *row = static_cast<Bar_Table_Row *>(List_Table_First_Row(PAGE9_TABLES[2]));
        ASSERT_NE(row, nullptr);
        EXPECT_NE(Bound_To(&row->spacing), nullptr);
        EXPECT_NE(Bound_To(&POSITION_MODEL.choice_area[2]), nullptr);
        // The bottom table shows the example's 4 bars of 20 mm, whatever
        // position an earlier run of the window had open, and vorh A_su
        // agrees with it: 4 x 3.1416 = 12.566 cm2.
        ASSERT_GE(PAGE9_TABLES[0], 0);
        const auto *bottom = static_cast<Bar_Table_Row *>(List_Table_First_Row(PAGE9_TABLES[0]));
        ASSERT_NE(bottom, nullptr);
        EXPECT_EQ(bottom->bars, 4.0);
        EXPECT_EQ(bottom->diameter, 8);
        EXPECT_EQ(List_Table_Row_Count(PAGE9_TABLES[0]), 1);
        EXPECT_NEAR(POSITION_MODEL.choice_area[0], 12.566, 1e-3);
    });
}

TEST_F(Page9_Screen, HollowCircleWithInnerReinforcement)
{
    Position([](Section_Model *m) {
        m->section_type = SECTION_CIRCLE;
        m->r_outer = 40;
        m->r_inner = 20;
        m->hollow = 1;
        m->choice_rows[1] = 1;
        m->choice_bars[1][0] = 8;
    });
    Look("circle-page9.png", [] {
        const Screen_Palette &p = SCREEN_PALETTE;
        EXPECT_GT(Text_Ink("außen", Platform_Color_RGB(p.black)), 20);
        EXPECT_GT(Text_Ink("innen", Platform_Color_RGB(p.black)), 20);
        ASSERT_GE(PAGE9_TABLES[1], 0);
        ASSERT_GE(PAGE9_TABLES[0], 0);
        // The inner table stands in column C, right of the outer one.
        EXPECT_GT(List_Table_Of(PAGE9_TABLES[1])->x, List_Table_Of(PAGE9_TABLES[0])->x);
        EXPECT_EQ(PAGE9_TABLES[2], -1);
        EXPECT_EQ(Item_Of("seitliche Betondeckung"), nullptr);
    });
}

TEST_F(Page9_Screen, BiaxialRectangleWithGroupTable)
{
    Position(nullptr, "rechteck_zweiachsig");
    Look("biaxial-page9.png", [] {
        const Screen_Palette &p = SCREEN_PALETTE;
        ASSERT_GE(PAGE9_TABLES[3], 0);
        EXPECT_EQ(PAGE9_TABLES[0], -1);
        EXPECT_EQ(List_Table_Row_Count(PAGE9_TABLES[3]), POSITION_MODEL.group_count);
        EXPECT_EQ(GROUP_TABLE_RESULTS_SHOWN, 1);
        EXPECT_GT(Head_Ink(PAGE9_TABLES[3]), 30);
        // Each group's required A_s in brown beside its provided one in blue.
        const auto *row = static_cast<Group_Table_Row *>(List_Table_First_Row(PAGE9_TABLES[3]));
        ASSERT_NE(row, nullptr);
        EXPECT_GE(row->required, 0.0);
        // Every group row with bars shows its provided area: group 2 holds
        // 2 bars of 10 mm, 2 x 0.7854 = 1.571 cm2.
        const auto *second = static_cast<Group_Table_Row *>(List_Table_Next_Row(PAGE9_TABLES[3]));
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(second->bars, 2.0);
        EXPECT_EQ(second->diameter, 4);
        EXPECT_NEAR(second->provided, 1.571, 1e-3);
        const View_Area_Item *provided = nullptr;
        for (const View_Area_Item *it = View_Area_Of(Page_Area())->items_head; it; it = it->next)
            if (it->kind == VIEW_ITEM_TEXT && it->colour == p.blue && it->y > List_Table_Of(PAGE9_TABLES[3])->y)
                provided = provided ? provided : it;
        ASSERT_NE(provided, nullptr);
        int sx = 0, sy = 0;
        To_Screen(provided->x, provided->y, &sx, &sy);
        EXPECT_GT(Ink(sx, sy - 12, sx + 60, sy + 2, Platform_Color_RGB(p.blue)), 10);
        EXPECT_GT(Ink(sx + 60, sy - 12, sx + 160, sy + 2, Platform_Color_RGB(p.brown)), 10);
    });
}

// The user switches the choice on for the example, enters 3 bars of 20 mm
// at the bottom (the count typed) and 2 of 16 mm at the top (the diameter
// picked from its list: 10 -> 16 is three entries down), sees the provided
// and required values with their verdict signs, saves with "Ende" ->
// "speichern und beenden"; a refresh run of the saved input file lists the
// same bars: 3 x 20 (9.42 cm2) and 2 x 16 (4.02 cm2).
TEST_F(Page9_Screen, ChosenReinforcementFromTheWindowToTheOutputList)
{
    Position([](Section_Model *m) { m->choose_reinforcement = 0; });
    STEPS = {
        [] { Platform_Push_Click(Tab_X(PAGE9_TAB), TAB_Y); },
        [] { Click_Item(Item_Of("Bewehrung wählen", VIEW_ITEM_CHECK_BOX), -14, -4); },
        [] {
            ASSERT_GE(PAGE9_TABLES[0], 0);
            auto *row = static_cast<Bar_Table_Row *>(List_Table_First_Row(PAGE9_TABLES[0]));
            Click_Item(Bound_To(&row->bars), 5, -4, {'3', 13});
        },
        [] {
            ASSERT_GE(PAGE9_TABLES[1], 0);
            auto *row = static_cast<Bar_Table_Row *>(List_Table_First_Row(PAGE9_TABLES[1]));
            Click_Item(Bound_To(&row->diameter), 5, -4, {336, 336, 336, 13});
        },
        [this] {
            const Screen_Palette &p = SCREEN_PALETTE;
            EXPECT_EQ(Platform_Save_Screen((dir.Path() + "/chosen-page9.png").c_str()), 0);
            EXPECT_EQ(POSITION_MODEL.choice_bars[0][0], 3);
            EXPECT_EQ(POSITION_MODEL.choice_diameter[1][0], 7);
            EXPECT_NEAR(POSITION_MODEL.choice_area[0], 3 * 3.14159265 * 1.0, 0.01);  // 9.42
            EXPECT_NEAR(POSITION_MODEL.choice_area[1], 2 * 3.14159265 * 0.64, 0.01); // 4.02
            EXPECT_GT(Text_Ink("vorh. Bewehrung", Platform_Color_RGB(p.blue)), 20);
            EXPECT_GT(Text_Ink("erf. Bewehrung", Platform_Color_RGB(p.brown)), 20);
            int signs = 0;
            for (const View_Area_Item *it = View_Area_Of(Page_Area())->items_head; it; it = it->next)
                signs += it->kind == VIEW_ITEM_TEXT && it->text &&
                         (std::string(it->text) == "‗" || std::string(it->text) == "<");
            EXPECT_GE(signs, 2);
            Click_Tool(7);
            Platform_Push_Click(END_OK[0], END_OK[1]); // "speichern und beenden"
        },
    };
    EXPECT_EQ(Run_Main_Loop(), 1);
    EXPECT_GE(STEP, 5u);

    Run_Result r = Run_K7(pos, {"R001", "0", "1", "1", "-refresh"},
                          {"ZIRU=" + pos + "/ZIRU", "DATA=" K7_TEST_SOURCE_DIR "/../../data", "DRAM=" + pos + "/DRAM",
                           "TEMP=" + pos + "/TEMP", "CUROB_PRIVAT_DATAPATH=" + pos + "/PRIVAT"});
    EXPECT_EQ(r.exit_code, 1) << r.err;
    std::ifstream in(File(".VEV"), std::ios::binary);
    std::stringstream list;
    list << in.rdbuf();
    const std::string vev = list.str();
    EXPECT_NE(vev.find("3 x \x8C" "20"), std::string::npos);
    EXPECT_NE(vev.find("2 x \x8C" "16"), std::string::npos);
    EXPECT_NE(vev.find("= 9.42 cm"), std::string::npos);
    EXPECT_NE(vev.find("= 4.02 cm"), std::string::npos);
}

} // namespace
} // namespace main_loop_test
