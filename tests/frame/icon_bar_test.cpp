// icon_bar_test.cpp - an icon bar drawn from a test picture and tracked with
// scripted moves, clicks and pauses: clicks, disabled items, touching
// items, the tooltip at the screen's corner and the sub-bar panel.
#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <vector>

#include "frame/icon_bar.h"
#include "platform/clock.h"
#include "platform/gui/colour.h"
#include "platform/gui/event_queue.h"
#include "platform/gui/input.h"
#include "platform/gui/mouse_extra.h"
#include "platform/gui/screen.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/scripted_gui.h"
#include "tests/support/test_pictures.h"

namespace {
// The four tiles of every item, 24 x 24 side by side in the picture.
const uint32_t NORMAL = 0x0000C8, HOVER = 0x00C800, DISABLED = 0x808080, PRESSED = 0xC80000;

// Bar (100, 50)..(300, 90); items of 24 x 24 at bar y 5 (screen y 55..78):
//   A code 11 at x -10: screen x 90..113, partly left of the bar;
//   B code 12 at x 14: 114..137, touching A;
//   C code 13 at x 40: 140..163, disabled;
//   D code 14 at x 70: 170..193, with the sub-bar (160, 100)..(260, 130)
//     holding E code 21 at (5, 3): 165..188, 103..126; its panel spans
//     (153, 98)..(267, 132).
class IconBarTest : public testing::Test {
protected:
    Scratch_Dir dir;
    std::string picture;
    Icon_Bar_Item sub_items[1];
    Icon_Bar sub{};
    Icon_Bar_Item items[4];
    Icon_Bar bar{};

    static Icon_Bar_Item Item(int x, int y, int state, int code, const char *tooltip, Icon_Bar *sub_bar)
    {
        Icon_Bar_Item it{};
        it.width = it.height = 24;
        for (int k = 0; k < 4; ++k) {
            it.tile[k][0] = 24 * k;
            it.tile[k][1] = 0;
        }
        it.x = x;
        it.y = y;
        it.state = state;
        it.code = code;
        it.tooltip = tooltip;
        it.sub_bar = sub_bar;
        return it;
    }

    void SetUp() override
    {
        Reset_Scripted_Gui();
        Icon_Bar_Set_Background_Flag(0);
        std::vector<uint32_t> rgb(96 * 24);
        const uint32_t tiles[4] = {NORMAL, HOVER, DISABLED, PRESSED};
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 96; ++x)
                rgb[size_t(y) * 96 + size_t(x)] = (x % 24 == 0 || y == 0) ? 0xC0C0C0 : tiles[x / 24];
        picture = dir.File("icons.bmp");
        ASSERT_TRUE(Write_Test_Bmp(picture, 96, 24, rgb));
        sub_items[0] = Item(5, 3, 1, 21, "Unterpunkt", nullptr);
        sub = Icon_Bar{1, 160, 100, 260, 130, picture.c_str(), sub_items};
        items[0] = Item(-10, 5, 1, 11, "Erste Zeile\nzweite Zeile", nullptr);
        items[1] = Item(14, 5, 1, 12, nullptr, nullptr);
        items[2] = Item(40, 5, 0, 13, "gesperrt", nullptr);
        items[3] = Item(70, 5, 1, 14, nullptr, &sub);
        bar = Icon_Bar{4, 100, 50, 300, 90, picture.c_str(), items};
        // Something else than the desktop's colour under the panel.
        pxFgc(9);
        pxRect(140, 92, 280, 140);
        Icon_Bar_Draw(&bar);
    }
    void TearDown() override { Platform_Clear_Events(); }

    // Starts tracking with the pointer at (x, y), no button down.
    int Track_From(int x, int y)
    {
        msStCu(x, y);
        M_LEFT = 0;
        return Icon_Bar_Track(&bar);
    }

    // Tracks on a thread while `watch` looks at the screen; answers the code.
    int Track_Watched(int x, int y, const std::function<void()> &watch)
    {
        int code = -1;
        msStCu(x, y);
        M_LEFT = 0;
        std::thread tracker([&] { code = Icon_Bar_Track(&bar); });
        watch();
        tracker.join();
        return code;
    }
};

int32_t Pixel(int x, int y)
{
    return Platform_Screen_Pixel(x, y);
}

// Waits up to 5 s for the condition; answers whether it came.
bool Eventually(const std::function<bool()> &condition)
{
    const double deadline = Platform_Seconds() + 5.0;
    while (!condition()) {
        if (Platform_Seconds() > deadline)
            return false;
        ORVSleep(5);
    }
    return true;
}

TEST_F(IconBarTest, DrawnInTheirRestingTiles)
{
    EXPECT_EQ(Pixel(102, 67), int32_t(NORMAL)); // A
    EXPECT_EQ(Pixel(150, 67), int32_t(DISABLED)); // C shows tile 3
    EXPECT_EQ(Pixel(180, 67), int32_t(NORMAL)); // D
    EXPECT_EQ(Pixel(90, 55), Pixel(90, 40));    // the grey corner is transparent
    // With the background flag the item's rectangle is cleared first.
    pxFgc(4);
    pxRect(114, 55, 137, 78);
    Icon_Bar_Set_Background_Flag(1);
    Icon_Bar_Draw_Item(100, 50, &items[1], &bar);
    EXPECT_EQ(Pixel(114, 55), int32_t(Platform_Color_RGB(GetORVColor(-1))));
    Icon_Bar_Set_Background_Flag(0);
    Icon_Bar_Draw_Item_State(100, 50, &items[1], &bar, 4);
    EXPECT_EQ(Pixel(125, 67), int32_t(PRESSED));
    Icon_Bar_Draw_Item_State(100, 50, &items[1], &bar, 3);
    EXPECT_EQ(Pixel(125, 67), int32_t(DISABLED));
}

TEST_F(IconBarTest, ClicksOneTableOfCases)
{
    // Each case: the moves and clicks after the pointer came into the bar
    // at (250, 85), and the code answered.
    struct Step {
        char kind; // 'm' move, 'c' click (button down), 'p' pause ms in x
        int x, y;
    };
    struct Case {
        const char *what;
        std::vector<Step> steps;
        int code;
    } cases[] = {
        {"press and release on B", {{'m', 125, 67}, {'c', 125, 67}, {'m', 125, 67}}, 12},
        {"press on A inside the bar", {{'m', 105, 67}, {'c', 105, 67}, {'m', 105, 67}}, 11},
        {"press on B, release beside it", {{'m', 125, 67}, {'c', 125, 67}, {'c', 200, 85}, {'m', 200, 85}}, 0},
        {"disabled C", {{'m', 150, 67}, {'c', 150, 67}, {'m', 150, 67}}, 0},
        {"the border of A and B", {{'m', 113, 67}, {'c', 113, 67}, {'m', 113, 67}}, 0},
        {"the border of B and A", {{'m', 114, 67}, {'c', 114, 67}, {'m', 114, 67}}, 0},
        {"B's outer border", {{'m', 125, 55}, {'c', 125, 55}, {'m', 125, 55}}, 0},
        {"A left of the bar", {{'m', 95, 67}, {'c', 95, 67}, {'m', 95, 67}}, 0},
        {"the pointer leaves the bar", {{'m', 60, 20}}, 0},
        {"E in the sub-bar", {{'m', 180, 67}, {'m', 180, 90}, {'m', 175, 115}, {'c', 175, 115}, {'m', 175, 115}}, 21},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Platform_Clear_Events();
        for (const Step &s : c.steps) {
            if (s.kind == 'm')
                Platform_Push_Move(s.x, s.y);
            else if (s.kind == 'c')
                Platform_Push_Click(s.x, s.y);
        }
        EXPECT_EQ(Track_From(250, 85), c.code);
        EXPECT_EQ(M_LEFT, 0);
        // Every item is back in its resting tile, the panel gone.
        EXPECT_EQ(Pixel(125, 67), int32_t(NORMAL));
        EXPECT_EQ(Pixel(150, 67), int32_t(DISABLED));
        EXPECT_EQ(Pixel(180, 67), int32_t(NORMAL));
        EXPECT_NE(Pixel(155, 110), int32_t(Platform_Color_RGB(GetORVColor(-1))));
    }
    // The sheet reported a press on B: it counts when released there.
    Platform_Push_Move(125, 67);
    msStCu(125, 67);
    M_LEFT = 1;
    EXPECT_EQ(Icon_Bar_Track(&bar), 12);
}

TEST_F(IconBarTest, HoverTileAndTooltipOnTheScreen)
{
    // The pointer rests on A: hover tile and the two-line tooltip below it.
    Platform_Push_Move(105, 67);
    Platform_Push_Pause(40);
    Platform_Push_Pause(700);
    bool hover = false, tooltip = false;
    EXPECT_EQ(Track_Watched(250, 85, [&] {
                  tooltip = Eventually([] { return Pixel(106, 88) == int32_t(0xFFFFFF); });
                  hover = Pixel(102, 67) == int32_t(HOVER);
                  Keep_Picture("icon_bar_tooltip");
              }),
              0);
    EXPECT_TRUE(hover);
    EXPECT_TRUE(tooltip); // the box from (105, 87) on
    EXPECT_EQ(Pixel(102, 67), int32_t(NORMAL));
    EXPECT_NE(Pixel(106, 88), int32_t(0xFFFFFF)); // put back

    // Near the lower right corner the box is moved onto the screen: it ends
    // at (NPIXEL_X - 5, NPIXEL_Y - 5).
    Icon_Bar_Item corner_item = Item(10, 5, 1, 31, "Hinweis am Rand\nzweite Zeile", nullptr);
    Icon_Bar corner{1, 1230, 990, 1279, 1023, picture.c_str(), &corner_item};
    Icon_Bar_Draw(&corner);
    Platform_Push_Move(1250, 1005);
    Platform_Push_Pause(40);
    Platform_Push_Pause(700);
    msStCu(1270, 1020);
    bool inside = false;
    int left = -1;
    std::thread tracker([&] { Icon_Bar_Track(&corner); });
    inside = Eventually([&] {
        return Pixel(NPIXEL_X - 5, NPIXEL_Y - 5) == int32_t(Platform_Color_RGB(BLACK_CI)) &&
               Pixel(NPIXEL_X - 6, NPIXEL_Y - 6) == int32_t(0xFFFFFF);
    });
    for (int x = NPIXEL_X - 6; x > 1000 && left < 0; --x)
        if (Pixel(x, NPIXEL_Y - 6) != int32_t(0xFFFFFF))
            left = x;
    Keep_Picture("icon_bar_tooltip_corner");
    tracker.join();
    EXPECT_TRUE(inside);
    EXPECT_GT(left, 1000); // the box's left frame
    EXPECT_LT(left, 1250);
}

TEST_F(IconBarTest, SubBarPanelClosesByTimeAndAboveTheItem)
{
    const int32_t panel = int32_t(Platform_Color_RGB(GetORVColor(-1)));
    const int32_t under = Pixel(155, 110);
    ASSERT_NE(under, panel);
    // The pointer stays on D: the panel unfolds, is still there 0.4 s later,
    // and has closed 1.4 s later (one second after it unfolded), while the
    // pointer is still on D.
    Platform_Push_Move(180, 67);
    Platform_Push_Pause(400);
    Platform_Push_Pause(1000);
    Platform_Push_Pause(700);
    bool opened = false, stayed = false, closed = false, still_on_d = false;
    double open_time = 0, close_time = 0;
    EXPECT_EQ(Track_Watched(250, 85, [&] {
                  opened = Eventually([&] { return Pixel(155, 110) == panel && Pixel(175, 115) == int32_t(NORMAL); });
                  open_time = Platform_Seconds();
                  Keep_Picture("icon_bar_panel");
                  ORVSleep(300);
                  stayed = Pixel(155, 110) == panel;
                  closed = Eventually([&] { return Pixel(155, 110) == under; });
                  close_time = Platform_Seconds();
                  still_on_d = Pixel(180, 67) == int32_t(HOVER);
              }),
              0);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(stayed);
    EXPECT_TRUE(closed);
    EXPECT_TRUE(still_on_d);
    EXPECT_GT(close_time - open_time, 0.8); // about 1 s after it unfolded

    // Moving above the item closes it at once (long before the second).
    Platform_Push_Move(180, 67);
    Platform_Push_Pause(300);
    Platform_Push_Move(180, 52);
    Platform_Push_Pause(700);
    opened = closed = false;
    EXPECT_EQ(Track_Watched(250, 85, [&] {
                  opened = Eventually([&] { return Pixel(155, 110) == panel; });
                  open_time = Platform_Seconds();
                  closed = Eventually([&] { return Pixel(155, 110) == under; });
                  close_time = Platform_Seconds();
              }),
              0);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(closed);
    EXPECT_LT(close_time - open_time, 0.9);
}
} // namespace
