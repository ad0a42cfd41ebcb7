// busy_indicators_test.cpp - the screen's progress bars, the clock
// deadline, the busy picture on its own thread, exclusive-or rectangles, the
// hit test near a line and the two sheet utilities.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/gui/button_state.h"
#include "platform/gui/event_queue.h"
#include "platform/gui/input.h"
#include "platform/gui/mouse_extra.h"
#include "platform/gui/prop_sheet.h"
#include "platform/gui/screen.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/test_pictures.h"
#include "toolkit/busy_thread.h"
#include "toolkit/clock_deadline.h"
#include "toolkit/hit_test.h"
#include "toolkit/progress_bars.h"
#include "toolkit/sheet_utilities.h"
#include "toolkit/xor_rectangles.h"

namespace {
int32_t Rgb(int ci)
{
    return int32_t(Platform_Color_RGB(ci));
}

// The pixels of a rectangle, to see that a drawing left them as they were.
std::vector<int32_t> Pixels(int x0, int y0, int x1, int y1)
{
    std::vector<int32_t> p;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            p.push_back(Platform_Screen_Pixel(x, y));
    return p;
}

// A screen with a pattern, so that "put back" can be told from "cleared".
void Patterned_Screen()
{
    Init_Grafik_Mode();
    for (int i = 0; i < 40; ++i) {
        pxFgc(16 + (i * 37) % 200);
        pxRect(0, i * 26, NPIXEL_X - 1, i * 26 + 25);
    }
    pxFgc(0);
}

class BusyIndicatorsTest : public testing::Test {
protected:
    void SetUp() override
    {
        Platform_Clear_Events();
        Patterned_Screen();
        for (int slot = 0; slot < PROGRESS_BAR_SLOTS; ++slot)
            Close_Progress_Bar(slot);
    }
    void TearDown() override
    {
        for (int slot = 0; slot < PROGRESS_BAR_SLOTS; ++slot)
            Close_Progress_Bar(slot);
        Platform_Clear_Events();
    }
};

TEST_F(BusyIndicatorsTest, ProgressBarsSlotsLengthsAndBoxes)
{
    const std::vector<int32_t> before = Pixels(80, 80, 420, 420);
    int slots[7];
    for (int i = 0; i < 7; ++i)
        slots[i] = Open_Progress_Bar(100, 100 + 50 * i, 200, i == 0);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(slots[i], i);
    EXPECT_EQ(slots[6], -1); // a seventh: no slot
    const std::vector<int32_t> open = Pixels(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Set_Progress(7, 0.5);
    Set_Progress(-1, 0.5);
    Set_Progress(0, std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(Pixels(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1), open); // nothing drawn

    // Bar 1 at (100, 150), 200 pixels: 0.5 fills 100, the end line black.
    const int32_t middle = Rgb(Nearest_RGB_Color(166, 202, 240)); // line y + 3
    const int32_t trough = Rgb(Nearest_RGB_Color(235, 245, 225));
    const int32_t black = Rgb(Nearest_RGB_Color(0, 0, 0));
    Set_Progress(1, 0.5);
    EXPECT_EQ(Platform_Screen_Pixel(100, 153), middle);
    EXPECT_EQ(Platform_Screen_Pixel(199, 153), middle);
    EXPECT_EQ(Platform_Screen_Pixel(200, 153), black);
    EXPECT_EQ(Platform_Screen_Pixel(201, 153), trough);
    Set_Progress(1, 0.2); // shrinks to 40: the freed part is trough again
    EXPECT_EQ(Platform_Screen_Pixel(140, 153), black);
    EXPECT_EQ(Platform_Screen_Pixel(150, 153), trough);
    Set_Progress(1, 1e300); // limited to the width
    EXPECT_EQ(Platform_Screen_Pixel(299, 153), middle);
    EXPECT_EQ(Platform_Screen_Pixel(300, 153), black);
    Keep_Picture("progress_bars_screen");

    // Closing: the boxed bar puts the screen back, a plain one is cleared
    // to the desktop background.
    Close_Progress_Bar(0);
    Close_Progress_Bar(1);
    EXPECT_EQ(Pixels(80, 80, 420, 140), std::vector<int32_t>(before.begin(), before.begin() + 341 * 61));
    EXPECT_EQ(Platform_Screen_Pixel(150, 153), Rgb(GetORVColor(-1)));
    EXPECT_EQ(Open_Progress_Bar(10, 10, 50, 0), 0); // the freed slot is taken again
}

TEST(ClockDeadline, ReachedByAnIdleWait)
{
    Set_Clock_Deadline(10.0);
    EXPECT_EQ(Check_Clock_Deadline(), 0);
    Set_Clock_Deadline(0.0);
    EXPECT_EQ(Check_Clock_Deadline(), 1);
    // Sleeping uses no processor time, and the deadline still passes.
    Set_Clock_Deadline(0.05);
    ORVSleep(80);
    EXPECT_EQ(Check_Clock_Deadline(), 1);
}

TEST_F(BusyIndicatorsTest, BusyPictureRunsOnItsThreadAndPutsTheScreenBack)
{
    Scratch_Dir dir;
    dir.Enter();
    // "Anima2.bmp": frame k at (1 + 85 k, 1), 84 x 84, in its own colour.
    std::vector<uint32_t> rgb(size_t(1021) * 86, 0xFFFF00);
    for (int k = 0; k < 12; ++k)
        for (int y = 1; y <= 84; ++y)
            for (int x = 0; x < 84; ++x)
                rgb[size_t(y) * 1021 + size_t(1 + 85 * k + x)] = 0x100000u * uint32_t(k + 1) + 0x40;
    ASSERT_TRUE(Write_Test_Bmp(dir.File("Anima2.bmp"), 1021, 86, rgb));
    for (int pass = 0; pass < 2; ++pass) {
        // The second pass asks for the centre: (640 - 41, 512 - 41).
        const int x = pass == 0 ? 100 : NPIXEL_X / 2 - 41, y = pass == 0 ? 200 : NPIXEL_Y / 2 - 41;
        const std::vector<int32_t> before = Pixels(x, y, x + 83, y + 83);
        const int frames = Platform_Busy_Frames_Drawn();
        if (pass == 0)
            Start_Busy_Thread(x, y);
        else
            Start_Busy_Thread(-1, -1);
        const double deadline = Platform_Seconds() + 5.0;
        while (Platform_Busy_Frames_Drawn() < frames + 2 && Platform_Seconds() < deadline)
            ORVSleep(10);
        EXPECT_GE(Platform_Busy_Frames_Drawn(), frames + 2);
        const int32_t shown = Platform_Screen_Pixel(x + 40, y + 40);
        EXPECT_EQ(shown & 0xFFFF, 0x40); // one of the frames
        EXPECT_NE(Pixels(x, y, x + 83, y + 83), before);
        Stop_Busy_Thread();
        const int after = Platform_Busy_Frames_Drawn();
        EXPECT_EQ(Pixels(x, y, x + 83, y + 83), before); // back at once
        ORVSleep(150);
        EXPECT_EQ(Platform_Busy_Frames_Drawn(), after); // and stopped
    }
    Stop_Busy_Thread(); // none running: nothing
}

TEST_F(BusyIndicatorsTest, ExclusiveOrRectanglesLeaveThePictureAsItWas)
{
    const std::vector<int32_t> before = Pixels(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Set_Zoom_Animation(-1, 0);
    EXPECT_EQ(ZOOM_STEPS, 10);
    EXPECT_EQ(ZOOM_DELAY_MS, 15);
    Set_Zoom_Animation(3, 0);
    pxFgc(5);
    Animate_Zoom_Rect(100, 100, 200, 150, 300, 300, 700, 600);
    EXPECT_EQ(Pixels(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1), before);
    int colour = -1;
    pxQFgc(&colour);
    EXPECT_EQ(colour, 5);
    EXPECT_EQ(pxSBop(0), 0); // the normal mode is back

    // Rubber band from (100, 100): the mouse at (150, 120) with the button
    // down, moved with it held to (180, 170) and (220, 190), released at
    // (230, 200).
    msStCu(150, 120);
    M_LEFT = 1;
    Platform_Push_Click(180, 170);
    Platform_Push_Click(220, 190);
    Platform_Push_Move(230, 200);
    int x1 = 0, y1 = 0;
    Drag_Rectangle(100, 100, &x1, &y1);
    EXPECT_EQ(x1, 230);
    EXPECT_EQ(y1, 200);
    EXPECT_EQ(Pixels(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1), before);
    EXPECT_EQ(msVisi(0), 1); // the mouse is shown again
    // The script ends while the button is down: the last corner stays.
    msStCu(150, 120);
    M_LEFT = 1;
    Platform_Push_Click(160, 130);
    Drag_Rectangle(100, 100, &x1, &y1);
    EXPECT_EQ(x1, 160);
    EXPECT_EQ(y1, 130);
}

TEST(HitTest, PointNearSegment)
{
    struct Case {
        int tolerance;
        int ax, ay, bx, by, px, py;
        int near;
    } cases[] = {
        {3, 0, 0, 100, 0, 50, 3, 1},   // 3 above a horizontal line
        {3, 0, 0, 100, 0, 50, 4, 0},   // 4 above
        {3, 0, 0, 100, 0, -3, 0, 1},   // on the line, 3 before its end
        {3, 0, 0, 100, 0, -4, 0, 0},   // 4 before its end: outside the box
        {3, 0, 0, 30, 40, 4, 1, 1},    // |30 * 1 - 40 * 4| / 50 = 2.6
        {3, 0, 0, 30, 40, 6, 1, 0},    // |30 * 1 - 40 * 6| / 50 = 4.2
        {0, 0, 0, 100, 0, 50, 0, 1},   // no tolerance, on the line
        {3, 5, 5, 5, 5, 5, 5, 0},      // a segment of length 0
    };
    for (const Case &c : cases) {
        Set_Hit_Tolerance(c.tolerance);
        EXPECT_EQ(Get_Hit_Tolerance(), c.tolerance);
        EXPECT_EQ(Point_Near_Segment(c.ax, c.ay, c.bx, c.by, c.px, c.py), c.near)
            << c.ax << "," << c.ay << " - " << c.bx << "," << c.by << " : " << c.px << "," << c.py;
    }
    Set_Hit_Tolerance(0);
}

TEST(SheetUtilities, ButtonStateAndPictureSheet)
{
    Platform_Reset_Button_States();
    Set_Button_State(7, 1, "Hinweis");
    EXPECT_EQ(Platform_Button_Frame_Resets(7), 1);
    EXPECT_EQ(Platform_Button_Action_State(7), 0);
    EXPECT_EQ(Platform_Button_Colored(7), 1);
    EXPECT_STREQ(Platform_Button_Comment(7), "Hinweis");
    Change_Action_State_PS(8, 1);
    Set_Button_State(8, 0, nullptr);
    EXPECT_EQ(Platform_Button_Action_State(8), 0);
    EXPECT_EQ(Platform_Button_Colored(8), 0);
    EXPECT_EQ(Platform_Button_Comment(8), nullptr);

    // A sheet of 24 x 76 around the middle: (628, 474)..(651, 549); its OK
    // button at (626, 521), 26 x 22, with the mouse on its middle. One event
    // closes it; without one (the end of a script) it closes too.
    Platform_Reset_Prop_Sheets();
    Platform_Clear_Events();
    Platform_Push_Sheet_Event(1);
    Show_Picture_Sheet("Foto", "no/such/picture.bmp", 20, 10);
    EXPECT_EQ(M_XPOS, 638);
    EXPECT_EQ(M_YPOS, 531);
    EXPECT_EQ(Platform_Prop_Sheet_Depth(), 0);
    Show_Picture_Sheet("Foto", "no/such/picture.bmp", 20, 10);
    EXPECT_EQ(Platform_Prop_Sheet_Depth(), 0);
}
} // namespace
