// drawing_extras_test.cpp - graphic text (measure and turned drawing), the
// sheet's click-outside event and groove lines, and the mouse state query.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/gui/colour.h"
#include "platform/gui/event_queue.h"
#include "platform/gui/font.h"
#include "platform/gui/graphic_text.h"
#include "platform/gui/input.h"
#include "platform/gui/mouse_extra.h"
#include "platform/gui/prop_sheet.h"
#include "platform/gui/screen.h"
#include "tests/support/scripted_gui.h"

namespace {
class DrawingExtrasTest : public testing::Test {
protected:
    void SetUp() override
    {
        Reset_Scripted_Gui();
        Platform_Reset_Graphic_Text();
    }
    void TearDown() override
    {
        Platform_Reset_Graphic_Text();
        Reset_Scripted_Gui();
    }
    static int Ink(int x0, int y0, int x1, int y1)
    {
        const int32_t black = int32_t(Platform_Color_RGB(BLACK_CI));
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                n += Platform_Screen_Pixel(x, y) == black;
        return n;
    }
};

TEST_F(DrawingExtrasTest, GraphicTextMeasuresScaledAdvances)
{
    // At height 13 (font 0's size) and expansion 1 the width is the raster
    // width; height 26 with expansion 0.5 keeps it; spacing 0.1 at height 13
    // adds 1.3 pixels between each two of the three characters.
    const double raster = Platform_Text_Width(0, "W0W", -1);
    double box_x[4], box_y[4], size[2], concat[2];
    pxQGTX("W0W", -1, concat, size, box_x, box_y);
    EXPECT_DOUBLE_EQ(box_x[1] - box_x[0], raster);
    pxChH(26);
    pxExpF(0.5);
    pxQGTX("W0W", -1, nullptr, nullptr, box_x, nullptr);
    EXPECT_DOUBLE_EQ(box_x[1] - box_x[0], raster);
    pxChH(13);
    pxExpF(1);
    pxSpac(0.1);
    pxQGTX("W0W", -1, concat, size, box_x, box_y);
    EXPECT_NEAR(size[0], raster + 2.6, 1e-12);
    EXPECT_NEAR(concat[0], raster + 3.9, 1e-12);
    const Platform_Font_Metrics m = Platform_Font_Metrics_Of(0);
    EXPECT_DOUBLE_EQ(box_y[2], m.ascent);
    EXPECT_DOUBLE_EQ(box_y[0], -m.descent);
    // Orientation does not change the measure (the text's own frame).
    pxOrnt(1.0, 0.0);
    double turned[4];
    pxQGTX("W0W", -1, nullptr, nullptr, turned, nullptr);
    EXPECT_DOUBLE_EQ(turned[1], box_x[1]);
}

TEST_F(DrawingExtrasTest, GraphicTextTurnsWithTheOrientation)
{
    pxFgc(BLACK_CI);
    pxChH(20);
    // pi: left to right, centred on (300, 300).
    pxOrnt(M_PI, 0.0);
    pxGBTt(300, 300, 300, 300, "HHHH", -1, 210);
    EXPECT_GT(Ink(270, 290, 330, 310), 20);
    EXPECT_EQ(Ink(290, 250, 310, 285), 0);
    // pi / 2: reading upwards, centred on (600, 300): tall, not wide.
    pxOrnt(M_PI / 2, 0.0);
    pxGBTt(600, 300, 600, 300, "HHHH", -1, 210);
    EXPECT_GT(Ink(590, 270, 610, 330), 20);
    EXPECT_EQ(Ink(620, 295, 650, 305), 0);
    EXPECT_EQ(Ink(550, 295, 580, 305), 0);
}

TEST_F(DrawingExtrasTest, ClickOutsideAnswersItsEventAndIsTheBreakValue)
{
    Define_Prop_Sheet(100, 100, 300, 200, 0, 0, "", 2, 0);
    Set_ClickOutsideEvent_to_PS(99);
    Activate_Prop_Sheet();
    Platform_Push_Click(150, 150); // inside, on nothing: ignored
    Platform_Push_Right_Click(400, 150);
    EXPECT_EQ(Edit_Prop_Sheet(), 99);
    Platform_Push_Click(50, 50);
    EXPECT_EQ(Edit_Prop_Sheet(), 99);
    EXPECT_EQ(Edit_Prop_Sheet(), 99) << "an empty queue clicks the popup away";
    int x = 0, y = 0, buttons = -1;
    msStat(&x, &y, &buttons);
    EXPECT_EQ(x, 50);
    EXPECT_EQ(y, 50);
    // Without a title and with layout value 0 there is no title bar: the
    // panel colour reaches the top inside the frame.
    EXPECT_EQ(Platform_Screen_Pixel(200, 105), int32_t(Platform_Color_RGB(GetORVColor(-1))));
    Undefine_Prop_Sheet();
}

TEST_F(DrawingExtrasTest, GrooveLineIsDarkAboveLight)
{
    Define_Prop_Sheet(100, 100, 300, 200, 1, 1, "Nut", 2, 1);
    Draw_Funny_Line_to_PS(4, 120, 150, 280, 150);
    Activate_Prop_Sheet();
    EXPECT_EQ(Platform_Screen_Pixel(200, 150), int32_t(Platform_Color_RGB(GetORVColor(-3))));
    EXPECT_EQ(Platform_Screen_Pixel(200, 151), int32_t(Platform_Color_RGB(GetORVColor(-2))));
    Platform_Drag_Prop_Sheet(10, 20); // drawn with the sheet where it goes
    EXPECT_EQ(Platform_Screen_Pixel(210, 170), int32_t(Platform_Color_RGB(GetORVColor(-3))));
    Undefine_Prop_Sheet();
}
} // namespace
