// lineal_test.cpp - ruler bands: the settings are kept, Draw_Lineal asks the
// callbacks for the world range and every tick's pixel and draws the ticks
// in the marks colour inside the bands only.
#include <gtest/gtest.h>

#include "platform/gui/colour.h"
#include "platform/gui/lineal.h"
#include "platform/gui/screen.h"
#include "tests/support/scripted_gui.h"

namespace {
// World = (pixel - 100) / 2 along x and y: 0.5 units per pixel.
int CALLS_TO = 0;
int CALLS_FROM = 0;
int To_Px(double w)
{
    ++CALLS_TO;
    return int(w * 2 + 100);
}
double From_Px(int p)
{
    ++CALLS_FROM;
    return (p - 100) / 2.0;
}

class Lineal_Test : public testing::Test {
  protected:
    void SetUp() override
    {
        Reset_Scripted_Gui();
        CALLS_TO = CALLS_FROM = 0;
        Set_Lineal_Transform(nullptr, nullptr, nullptr, nullptr);
    }
    void TearDown() override { Set_Lineal_Transform(nullptr, nullptr, nullptr, nullptr); }

    static int Count(int x0, int y0, int x1, int y1, int ci)
    {
        const int32_t rgb = int32_t(Platform_Color_RGB(ci));
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                n += Platform_Screen_Pixel(x, y) == rgb;
        return n;
    }
};

TEST_F(Lineal_Test, BandsAndTicksThroughTheCallbacks)
{
    const int band = Nearest_RGB_Color(237, 228, 203), marks = Nearest_RGB_Color(168, 137, 57);
    Set_Lineal_Type(1 | 4); // top and left
    Set_Lineal_Color(band, marks, 4);
    Set_Lineal_Viewport(17, 80, 80, 320, 220); // drawing 100..300 x 100..200
    Set_Lineal_Transform(To_Px, To_Px, From_Px, From_Px);
    Draw_Lineal();
    const Lineal_Settings &s = Platform_Lineal_Settings();
    EXPECT_EQ(s.viewport_flags, 17);
    EXPECT_EQ(s.style, 4);
    EXPECT_GT(s.ticks_drawn, 0);
    EXPECT_GT(CALLS_TO, 0);
    EXPECT_GT(CALLS_FROM, 0);
    // World 0..100 over 200 pixels at 8 pixels a tick at least: step 5,
    // ticks at pixels 100, 110, ..., 300 (21) on top, 100..200 (11) left.
    EXPECT_EQ(s.ticks_drawn, 21 + 11);
    EXPECT_GT(Count(100, 80, 300, 99, marks), 0);
    EXPECT_EQ(Platform_Screen_Pixel(105, 95), int32_t(Platform_Color_RGB(band)));
    EXPECT_EQ(Platform_Screen_Pixel(110, 99), int32_t(Platform_Color_RGB(marks)));
    EXPECT_GT(Count(80, 100, 99, 200, marks), 0);
    // No bottom or right band, and nothing inside the drawing.
    EXPECT_EQ(Count(100, 201, 300, 220, band) + Count(301, 100, 320, 200, band), 0);
    EXPECT_EQ(Count(101, 101, 299, 199, marks), 0);
}

TEST_F(Lineal_Test, NothingWithoutCallbacksOrRoom)
{
    Set_Lineal_Type(15);
    Set_Lineal_Color(1, 4, 4);
    Set_Lineal_Viewport(17, 80, 80, 320, 220);
    Draw_Lineal();
    EXPECT_EQ(Platform_Lineal_Settings().ticks_drawn, 0);
    EXPECT_EQ(Count(80, 80, 320, 220, 1), 0);
    Set_Lineal_Transform(To_Px, To_Px, From_Px, From_Px);
    Set_Lineal_Viewport(17, 80, 80, 120, 220); // narrower than two bands
    Draw_Lineal();
    EXPECT_EQ(Platform_Lineal_Settings().ticks_drawn, 0);
    EXPECT_EQ(CALLS_TO, 0);
}
} // namespace
