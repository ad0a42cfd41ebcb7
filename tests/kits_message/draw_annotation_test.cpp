// draw_annotation_test.cpp - arrow heads, dimension labels in hundredths
// with the small half-hundredth "5", and where a dimension's lines land.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "kits/message/draw_annotation.h"
#include "kits/message/draw_layer.h"
#include "tests/kits_message/draw_fixture.h"

namespace {
TEST(DrawAnnotation, ArrowHeadNeverOutgrowsTheArrow)
{
    struct Case {
        double x1, y1, x2, y2, h, w;
        double hx[3], hy[3]; // tip, back corners
    } cases[] = {
        // Head 0.5 on an arrow 0.2 long: 0.2 long, 0.2 wide.
        {0, 0, 0.2, 0, 0.5, 0.5, {0.2, 0, 0}, {0, -0.1, 0.1}},
        // Ordinary head 0.1 x 0.05 at the end of (0, 0) -> (1, 0).
        {0, 0, 1, 0, 0.1, 0.05, {1, 0.9, 0.9}, {0, -0.025, 0.025}},
        // Pointing up: the head turns with it.
        {0, 0, 0, 1, 0.1, 0.05, {0, 0.025, -0.025}, {1, 0.9, 0.9}},
        // Wider than long is cut to the length: w = min(0.3, 0.1).
        {2, 1, 2, 2, 0.1, 0.3, {2, 2.05, 1.95}, {2, 1.9, 1.9}},
    };
    for (const Case &c : cases) {
        double hx[3], hy[3];
        Draw_Arrow_Head(c.x1, c.y1, c.x2, c.y2, c.h, c.w, hx, hy);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(hx[i], c.hx[i], 1e-12) << c.x2 << "," << c.y2 << " corner " << i;
            EXPECT_NEAR(hy[i], c.hy[i], 1e-12) << c.x2 << "," << c.y2 << " corner " << i;
        }
    }
}

TEST(DrawAnnotation, LengthLabelsInHundredths)
{
    struct Case {
        double length;
        const char *text, *small_text;
        int drawn;
    } cases[] = {
        {0.452, "45", "", 1},   // 45.2 hundredths
        {0.456, "45", "5", 1},  // fraction 0.6 in 0.25 .. 0.74999
        {0.458, "46", "", 1},   // "%.0f" of 45.8
        {0.675, "67", "5", 1},
        {0.01, "1", "", 1},
        {0.0049, "", "", 0},    // 0.005 after rounding: below 0.01
        {2.348, "2.35", "", 1}, // fraction 0.8 rounds the hundredths up
        {2.347, "2.34", "5", 1},
        {2.345, "2.34", "5", 1},
        {2.341, "2.34", "", 1},
        {1.237, "1.23", "5", 1},
        {2.0, "2.00", "", 1},
    };
    for (const Case &c : cases) {
        char text[32], small_text[4];
        EXPECT_EQ(Draw_Dimension_Label(c.length, text, sizeof text, small_text, sizeof small_text),
                  c.drawn)
            << c.length;
        EXPECT_STREQ(text, c.text) << c.length;
        EXPECT_STREQ(small_text, c.small_text) << c.length;
    }
}

TEST_F(DrawTest, DimensionFromViewOffsetsRunsInTheWorld)
{
    // x scale 50, y scale -50: view offsets 10 and 110 are world x 0.2 and
    // 2.2; world y -2 lies on pixel row 100. The label is the world length
    // 2.00 (not the 100 pixels between the offsets).
    Draw_Set_Transform(0, 0, 0.0, 50, -50);
    EXPECT_EQ(Draw_World_Dimension_Length(1, 10, -2, 110, -2, 20), 1);
    // Dimension line 5 pixels beyond each point: x 5 .. 115 on row 100.
    EXPECT_TRUE(Inked(5, 100));
    EXPECT_TRUE(Inked(115, 100));
    EXPECT_FALSE(Inked(4, 100));
    EXPECT_FALSE(Inked(116, 100));
    // Extension lines from 5 pixels below the point to 20 above it.
    for (int x : {10, 110}) {
        EXPECT_TRUE(Inked(x, 105)) << x;
        EXPECT_TRUE(Inked(x, 80)) << x;
        EXPECT_FALSE(Inked(x, 106)) << x;
        EXPECT_FALSE(Inked(x, 79)) << x;
    }
    // The label is centred 10 pixels above the line (row 90) at x 60.
    EXPECT_GT(Count_Not_Background(45, 84, 75, 96), 0);
    EXPECT_EQ(Count_Not_Background(20, 101, 100, 104), 0);
    // The graphic-text settings stay as the dimension left them.
    double expansion, spacing, height;
    Platform_Graphic_Text_Settings(&expansion, &spacing, &height, nullptr);
    EXPECT_DOUBLE_EQ(expansion, 0.7);
    EXPECT_DOUBLE_EQ(spacing, 0.1);
    EXPECT_DOUBLE_EQ(height, 8.4);

    // Too short to label: nothing is drawn.
    Reset_Scripted_Gui();
    EXPECT_EQ(Draw_World_Dimension_Length(2, 1, 1, 1.0049, 1, 20), 0);
    EXPECT_EQ(Count_Not_Background(0, 0, 300, 300), 0);
    // A zero scale has no pixel size: nothing either.
    Draw_Set_Transform(0, 0, 0.0, 0.0, -50);
    Draw_World_Dimension(2, 0, 0, 1, 0, "100", "", 20);
    EXPECT_EQ(Count_Not_Background(0, 0, 300, 300), 0);
}

TEST_F(DrawTest, AxisCrossArrowsEndAtTheirPixelLengths)
{
    // Origin (1, 1) at pixel (100, 400) with 100 pixels per unit (y up):
    // axes 60 and 40 pixels long end at (160, 400) and (100, 360).
    Draw_Set_Transform(0, 5, 0.0, 100, -100);
    Draw_World_Axis_Cross(1, 1, "", "", 60, 40, 0.0, 100); // labels off: pixels of the arrows only
    EXPECT_TRUE(Inked(160, 400));
    EXPECT_FALSE(Inked(162, 400));
    EXPECT_TRUE(Inked(100, 360));
    EXPECT_FALSE(Inked(100, 358));
    // Filled heads 10 pixels long, 8 wide: 4 pixels off the shaft at 5 back.
    EXPECT_TRUE(Inked(152, 403));
    EXPECT_FALSE(Inked(140, 403));
    // A zero scale draws nothing.
    Reset_Scripted_Gui();
    Draw_World_Axis_Cross(1, 1, "y", "z", 60, 40, 0.0, 0.0);
    EXPECT_EQ(Count_Not_Background(50, 300, 250, 450), 0);
}
} // namespace
