// The register strip of a sheet: a click on a tab selects it and answers
// its id; the selected tab is drawn raised and open into the page body.
#include <gtest/gtest.h>

#include "platform/gui/colour.h"
#include "tests/support/scripted_gui.h"

namespace {

class RegisterStrip : public testing::Test {
  protected:
    int reg = 0;
    void SetUp() override
    {
        Reset_Scripted_Gui();
        Set_NoFrameFlag_to_Next_PropSheet();
        Define_Prop_Sheet(0, 0, 639, 479, 0, 0, "", 20, 1);
        reg = Add_Register_to_PS(4, 6, 634, 474, 50);
        for (int i = 0; i < 3; ++i)
            Add_Member_to_Register(reg, 4 + 71 * i, 74 + 71 * i, i == 2 ? 0 : 1, 10001 + i);
        Add_Escape_Area_to_PS(0, 0, 639, 479, 1, 100); // under the tabs
    }
    void TearDown() override { Platform_Reset_Prop_Sheets(); }
};

TEST_F(RegisterStrip, ClickSelectsAndAnswersTheId)
{
    EXPECT_EQ(Platform_Register_Selected_Id(reg), 10001); // the first tab
    struct Case {
        int x, y;
        int answer;
        int selected;
    } cases[] = {
        {110, 30, 10002, 10002}, // second tab
        {40, 8, 10001, 10001},   // first tab, near its top
        {180, 30, 100, 10001},   // third tab is inactive: the escape area
        {40, 300, 100, 10001},   // the page body
        {700, 30, 0, 10001},     // outside the sheet
    };
    for (const Case &c : cases) {
        Platform_Push_Click(c.x, c.y);
        if (c.answer == 0)
            Platform_Push_Sheet_Event(0);
        EXPECT_EQ(Edit_Prop_Sheet(), c.answer) << c.x << ", " << c.y;
        EXPECT_EQ(Platform_Register_Selected_Id(reg), c.selected);
    }
    Set_Selected_Register_Member(reg, 10003);
    EXPECT_EQ(Platform_Register_Selected_Id(reg), 10003);
    Set_Selected_Register_Member(reg, 4711); // unknown id: unchanged
    EXPECT_EQ(Platform_Register_Selected_Id(reg), 10003);
    EXPECT_EQ(Platform_Register_Selected_Id(reg + 99), -1);
    EXPECT_EQ(Add_Member_to_Register(reg + 99, 0, 10, 1, 1), -1);
}

// The selected tab reaches up to the strip's top and has no line under it;
// the others start 4 pixels lower in the button colour.
TEST_F(RegisterStrip, SelectedTabIsDrawnRaised)
{
    Activate_Prop_Sheet();
    const uint32_t panel = Platform_Color_RGB(GetORVColor(-1));
    const uint32_t button = Platform_Color_RGB(BUTTON_CI);
    EXPECT_EQ(uint32_t(Platform_Screen_Pixel(40, 8)), panel);   // selected tab, filled
    EXPECT_EQ(uint32_t(Platform_Screen_Pixel(110, 8)), panel);  // above the other tab
    EXPECT_EQ(uint32_t(Platform_Screen_Pixel(110, 30)), button);
    EXPECT_EQ(uint32_t(Platform_Screen_Pixel(40, 56)), panel);  // open into the body
    EXPECT_NE(uint32_t(Platform_Screen_Pixel(110, 56)), panel); // the body's edge
    Platform_Push_Click(110, 30);
    EXPECT_EQ(Edit_Prop_Sheet(), 10002);
    EXPECT_EQ(uint32_t(Platform_Screen_Pixel(110, 8)), panel);
    EXPECT_EQ(uint32_t(Platform_Screen_Pixel(40, 30)), button);
}

} // namespace
