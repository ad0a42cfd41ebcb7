// bar_area_dialog_test.cpp - the dialog "Bew.fläche Stabstahl" under the
// scripted queue: typed counts, the areas and total it shows, what it
// answers, and the counts kept for the next opening.
//
// Hand values (A = n pi d^2 / 4, each row rounded to 1e-6 m^2 first):
//   4 bars of 12 mm: 4.5239e-4 -> 0.000452 m^2 = 4.52 cm^2
//   2 bars of 16 mm: 4.0212e-4 -> 0.000402 m^2 = 4.02 cm^2
//   total 0.000854 m^2 = 8.54 cm^2 (not 0.000854513 of the unrounded rows)
#include <gtest/gtest.h>

#include <vector>

#include "kits/message/bar_area_dialog.h"
#include "kits/message/draw_layer.h"
#include "platform/gui/event_queue.h"
#include "platform/gui/prop_sheet.h"
#include "tests/kits_message/draw_fixture.h"
#include "tests/support/test_pictures.h"

namespace {
// The dialog on a 1280 x 1024 screen is centred: left 640 - 109, top 512 - 165.
const int LEFT = 531, TOP = 347;

class BarAreaDialogTest : public DrawTest {
protected:
    void SetUp() override
    {
        DrawTest::SetUp();
        for (double &count : MSG_BAR_AREA_COUNTS)
            count = 0.0;
        MSG_BAR_AREA_PLACED = 0;
        Platform_Set_Sheet_Wait_Hook(Capture);
    }
    void TearDown() override
    {
        Platform_Set_Sheet_Wait_Hook(nullptr);
        DrawTest::TearDown();
    }
    // The area texts' boxes (Draw_Text_Field_Clear with 11 characters) as
    // the dialog showed them at its last wait.
    static inline std::vector<std::vector<int32_t>> SHOWN;
    static std::vector<int32_t> Box(int x, int y) { return Pixels(x - 1, y - 10, x + 88, y + 3); }
    static void Capture()
    {
        SHOWN.clear();
        for (int k = 0; k < 9; ++k)
            SHOWN.push_back(Box(LEFT + 123, TOP + 54 + 25 * k));
        SHOWN.push_back(Box(LEFT + 123, TOP + 283));
        Keep_Picture("bar_area_dialog");
    }
    // The box as it looks with `text` in it, drawn the dialog's way on a
    // free part of the screen.
    static std::vector<int32_t> Expected(const char *text)
    {
        Draw_Text_Field_Clear(100, 100, 11);
        Draw_Text_State(100, 100, text, 0, 1);
        return Box(100, 100);
    }
    static void Type_Count(int k, int key)
    {
        Platform_Push_Click(LEFT + 18, TOP + 42 + 25 * k + 9);
        Platform_Push_Key(key);
        Platform_Push_Key(13);
    }
};

TEST_F(BarAreaDialogTest, TypedCountsGiveRoundedAreasAndTotal)
{
    Type_Count(3, '4'); // 12 mm
    Type_Count(5, '2'); // 16 mm
    Platform_Push_Click(LEFT + 179 + 13, TOP + 302 + 11); // "übernehmen"
    EXPECT_NEAR(Msg_Bar_Area_Dialog(), 0.000854, 1e-15);
    ASSERT_EQ(SHOWN.size(), 10u);
    EXPECT_TRUE(SHOWN[3] == Expected("  4.52 cm²"));
    EXPECT_TRUE(SHOWN[5] == Expected("  4.02 cm²"));
    EXPECT_TRUE(SHOWN[9] == Expected("  8.54 cm²"));
    EXPECT_TRUE(SHOWN[0] == Expected("  0.00 cm²"));
    EXPECT_FALSE(SHOWN[9] == Expected("  8.55 cm²")) << "the boxes tell texts apart";
    EXPECT_EQ(Platform_Prop_Sheet_Depth(), 0);

    // The counts are there at the next opening; "abbrechen" answers -1.
    Platform_Push_Click(LEFT + 12 + 13, TOP + 301 + 11);
    EXPECT_EQ(Msg_Bar_Area_Dialog(), -1.0);
    EXPECT_TRUE(SHOWN[9] == Expected("  8.54 cm²"));
    EXPECT_EQ(MSG_BAR_AREA_COUNTS[3], 4.0);
    EXPECT_EQ(MSG_BAR_AREA_COUNTS[5], 2.0);
    // No answer at all is "abbrechen" too.
    EXPECT_EQ(Msg_Bar_Area_Dialog(), -1.0);
}

TEST_F(BarAreaDialogTest, StepArrowsAndAMovedDialog)
{
    // The step arrows right of the 6 mm field: up twice, down once -> 1 bar
    // of 6 mm = 2.83e-5 m^2 -> 0.000028.
    const int field_right = LEFT + 13 + 2 * Platform_Char_Advance(0, '0') + 8;
    Platform_Push_Click(field_right + 5, TOP + 42 + 3);
    Platform_Push_Click(field_right + 5, TOP + 42 + 3);
    Platform_Push_Click(field_right + 5, TOP + 42 + 15);
    // The user drags the dialog 100 pixels right before taking it.
    Platform_Push_Drag(100, 0);
    Platform_Push_Click(LEFT + 100 + 179 + 13, TOP + 302 + 11);
    EXPECT_NEAR(Msg_Bar_Area_Dialog(), 0.000028, 1e-15);
    EXPECT_EQ(MSG_BAR_AREA_COUNTS[0], 1.0);
    // It opens where it was left.
    EXPECT_EQ(MSG_BAR_AREA_CENTRE_X, 640 + 100);
    EXPECT_EQ(MSG_BAR_AREA_CENTRE_Y, 512);
}
} // namespace
