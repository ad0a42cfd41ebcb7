// draw_layer_test.cpp - the world-to-pixel transform and its inverse, the
// line widths and styles, dots, bands with fill patterns, guarded values
// (far points, zero scales, negative sizes) and the text helpers' colours.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "itools/text_width.h"
#include "itools/util_alloc.h"
#include "kits/message/draw_layer.h"
#include "tests/kits_message/draw_fixture.h"

namespace {
TEST_F(DrawTest, TransformMapsAndMapsBack)
{
    struct Case {
        double x0, y0, angle, sx, sy, x, y, X, Y;
    } cases[] = {
        // dx = 1, dy = 1: X = 1 * 10, Y = 1 * -10.
        {1, 2, 0.0, 10, -10, 2, 3, 10, -10},
        // a = 90 deg: X = dy * 10 = 10, Y = -dx * -10 = 10.
        {1, 2, M_PI / 2, 10, -10, 2, 3, 10, 10},
        // X = (1 cos 90 + 0) * 2 = 0, Y = (0 - 1 sin 90) * 2 = -2.
        {0, 0, M_PI / 2, 2, 2, 1, 0, 0, -2},
        // 30 deg, unequal scales: dx = 3, dy = -1:
        // X = (3 * 0.8660 - 0.5) * 4 = 8.3923, Y = (-0.8660 - 1.5) * 0.5 = -1.1830.
        {-1, 1, M_PI / 6, 4, 0.5, 2, 0, 8.392305, -1.183013},
    };
    for (const Case &c : cases) {
        Draw_Set_Transform(c.x0, c.y0, c.angle, c.sx, c.sy);
        double x = c.x, y = c.y;
        Draw_World_To_Pixel(&x, &y);
        EXPECT_NEAR(x, c.X, 1e-6);
        EXPECT_NEAR(y, c.Y, 1e-6);
        Draw_Pixel_To_World(&x, &y);
        EXPECT_NEAR(x, c.x, 1e-12);
        EXPECT_NEAR(y, c.y, 1e-12);
    }
    // A length along one axis, and the pixel distance.
    Draw_Set_Transform(1, 2, 0.0, 10, -10);
    double len = 0.5;
    Draw_Transform_Point(&len, nullptr);
    EXPECT_DOUBLE_EQ(len, 5.0);
    Draw_Transform_Point(nullptr, &len);
    EXPECT_DOUBLE_EQ(len, -50.0);
    EXPECT_DOUBLE_EQ(Draw_World_Distance(0, 0, 3, 4), 50.0);
    // A zero scale has no inverse: the point stays.
    Draw_Set_Transform(1, 2, 0.0, 0.0, -10);
    double x = 7, y = 8;
    Draw_Pixel_To_World(&x, &y);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 8);
}

TEST_F(DrawTest, RoundingIsHalfAwayFromZeroAndBounded)
{
    EXPECT_EQ(Draw_Round(2.5), 3);
    EXPECT_EQ(Draw_Round(-2.5), -3);
    EXPECT_EQ(Draw_Round(2.49), 2);
    EXPECT_EQ(Draw_Round(1e300), 1 << 30);
    EXPECT_EQ(Draw_Round(-1e300), -(1 << 30));
    EXPECT_EQ(Draw_Round(std::nan("")), 0);
    // Far points at a huge scale are drawn without overflow.
    Draw_Set_Transform(0, 0, 0.0, 1e6, 1e6);
    Draw_Set_Line_Width(3);
    Draw_Set_Line_Style(2);
    Draw_World_Line(-1e300, 0, 1e300, 1e-4);
    // Drawn between the limits (-2^30, 0) and (2^30, 100): about y = 50 here.
    EXPECT_GT(Count_Not_Background(0, 40, 100, 60), 0);
    EXPECT_EQ(Count_Not_Background(0, 0, 100, 30), 0);
    Draw_World_Dot(1e300, -1e300);
    Draw_World_Text_Aligned(1e300, 1e300, "far", 0, 4, 4);
    Draw_World_Text_Right(-1e300, 0, "far", 0);
    Draw_World_Disc(0, 0, 1e300); // covers the whole screen
    EXPECT_TRUE(Inked(640, 512));
}

TEST_F(DrawTest, StyledLinesOfWidthTwoAreParallelThinLines)
{
    // World (0, 0) at pixel (100, 100); a line of width 2 and style 3 is two
    // thin lines at offsets +1 and 0, shifted in y when X2 - X1 > Y2 - Y1.
    Draw_Set_Transform(-100, -100, 0.0, 1, 1);
    Draw_Set_Line_Width(2);
    Draw_Set_Line_Style(3);
    Draw_World_Line(0, 0, 10, 2);
    EXPECT_TRUE(Inked(100, 100));
    EXPECT_TRUE(Inked(100, 101));
    EXPECT_FALSE(Inked(100, 99));
    EXPECT_FALSE(Inked(101, 99));

    Reset_Scripted_Gui();
    pxFgc(BLACK_CI);
    Draw_World_Line(0, 0, 2, 10);
    EXPECT_TRUE(Inked(100, 100));
    EXPECT_TRUE(Inked(101, 100));
    EXPECT_FALSE(Inked(99, 100));

    // To (-10, 2): -10 is not greater than 2, so the shift is in x as the
    // rule says, although the line runs mostly across.
    Reset_Scripted_Gui();
    pxFgc(BLACK_CI);
    Draw_World_Line(0, 0, -10, 2);
    EXPECT_TRUE(Inked(101, 100));
    EXPECT_FALSE(Inked(100, 101));

    // Width 0 draws nothing; a negative width with a style nothing either.
    Reset_Scripted_Gui();
    pxFgc(BLACK_CI);
    for (int width : {0, -2}) {
        Draw_Set_Line_Width(width);
        Draw_World_Line(0, 0, 10, 2);
    }
    EXPECT_EQ(Count_Not_Background(95, 95, 115, 110), 0);
    // Solid style: one thick line of width 4 (a 4 x 4 square per point).
    Draw_Set_Line_Style(0);
    Draw_Set_Line_Width(4);
    Draw_World_Line(0, 0, 10, 0);
    EXPECT_TRUE(Inked(105, 99));
    EXPECT_TRUE(Inked(105, 102));
    EXPECT_FALSE(Inked(105, 98));
    EXPECT_FALSE(Inked(105, 103));
}

TEST_F(DrawTest, DotsGrowWithTheLineWidth)
{
    Draw_Set_Transform(-300, -300, 0.0, 1, 1);
    struct Case {
        int width, radius; // radius 0: one pixel
    } cases[] = {{1, 0}, {2, 0}, {3, 2}, {5, 3}};
    for (const Case &c : cases) {
        Reset_Scripted_Gui();
        pxFgc(BLACK_CI);
        Draw_Set_Line_Width(c.width);
        Draw_World_Dot(0.7, 0.7); // one pixel at the truncated (300, 300)
        EXPECT_TRUE(Inked(300, 300)) << c.width;
        if (c.radius == 0) {
            EXPECT_EQ(Count_Not_Background(295, 295, 305, 305), 1) << c.width;
        } else {
            // The 72-gon about (300.7, 300.7): rightmost corner at
            // 300.7 + r rounded, nothing beyond.
            const int edge = int(300.7 + c.radius + 0.5);
            EXPECT_TRUE(Inked(edge, 301)) << c.width;
            EXPECT_FALSE(Inked(edge + 1, 301)) << c.width;
        }
    }
}

TEST_F(DrawTest, BandsAndFillPatterns)
{
    // World (0, 0) at pixel (500, 500), 100 pixels per unit: a band from
    // (0, 0) to (0, 1) of width 0.2 is the rectangle x = -0.1 .. 0.1.
    Draw_Set_Transform(-5, -5, 0.0, 100, 100);
    Draw_World_Band(0, 0, 0, 1, 0.2, nullptr);
    EXPECT_TRUE(Inked(490, 550));
    EXPECT_TRUE(Inked(510, 550));
    EXPECT_FALSE(Inked(488, 550));
    EXPECT_FALSE(Inked(512, 550));
    // A horizontal band with the stripes 0x1111: only every fourth column
    // (x mod 4 = 3) is painted inside; afterwards fills are solid again.
    int stripes[16];
    for (int &row : stripes)
        row = 0x1111;
    Draw_World_Band(1, 0, 2, 0, 0.2, stripes);
    EXPECT_TRUE(Inked(651, 500));
    EXPECT_FALSE(Inked(650, 500));
    EXPECT_FALSE(Inked(652, 500));
    const double qx[4] = {1, 2, 2, 1}, qy[4] = {1, 1, 1.2, 1.2};
    Draw_World_Fill_Polygon(4, qx, qy);
    EXPECT_TRUE(Inked(650, 610));
    EXPECT_TRUE(Inked(651, 610));
    // The set patterns select the user fill until solid is set again.
    Draw_Set_Pattern_Dots(); // rows 0x5555, 0: odd columns of even rows
    const double px[4] = {3, 4, 4, 3}, py[4] = {0, 0, 1, 1};
    Draw_World_Fill_Polygon(4, px, py);
    EXPECT_TRUE(Inked(851, 550));
    EXPECT_FALSE(Inked(851, 551));
    EXPECT_FALSE(Inked(850, 550));
    pxSFA(0);
}

TEST_F(DrawTest, OutlinesAndClearing)
{
    Draw_Set_Transform(-20, -20, 0.0, 10, 10);
    Draw_World_Rect_Centred(0, 0, 4, 2); // pixels 180..220 x 190..210
    EXPECT_TRUE(Inked(180, 200));
    EXPECT_TRUE(Inked(220, 190));
    EXPECT_FALSE(Inked(200, 200));
    Draw_World_Circle(0, 0, 5); // radius 50 pixels
    EXPECT_TRUE(Inked(250, 200));
    EXPECT_TRUE(Inked(200, 150));
    double x[3] = {-8, 8, 0}, y[3] = {-8, -8, 8};
    Draw_World_Polygon(3, x, y);
    EXPECT_TRUE(Inked(200, 120));
    Draw_World_Polygon(0, x, y);
    // Clearing paints the panel background and keeps the drawing colour.
    Draw_World_Clear_Rect(-10, -10, 10, 10);
    EXPECT_EQ(Count_Not_Background(100, 100, 300, 300), 0);
    int colour;
    pxQFgc(&colour);
    EXPECT_EQ(colour, BLACK_CI);
}

TEST_F(DrawTest, BitSetAllocatesWholeBytes)
{
    const int blocks = Util_Alloc_Count();
    Draw_Bit_Set set{};
    EXPECT_EQ(Draw_Bit_Set_Init(&set, 20, 5), 0); // trunc(27 / 8) = 3 bytes
    ASSERT_NE(set.bits, nullptr);
    EXPECT_EQ(set.n, 20);
    EXPECT_EQ(set.value, 5);
    EXPECT_EQ(set.used, 0);
    EXPECT_EQ(set.bits[0] | set.bits[1] | set.bits[2], 0);
    EXPECT_EQ(Util_Alloc_Count(), blocks + 1);
    Util_Free(&set.bits);
    for (int n : {0, -9}) {
        EXPECT_EQ(Draw_Bit_Set_Init(&set, n, 1), 0);
        EXPECT_EQ(set.bits, nullptr) << n;
    }
    EXPECT_EQ(Util_Alloc_Count(), blocks);
}

TEST_F(DrawTest, TextHelpersUseTheirColoursAndKeepTheState)
{
    struct Case {
        int state, colour;
    } cases[] = {{-1, -6}, {0, -1}, {1, -9}, {7, -9}};
    for (const Case &c : cases) {
        Reset_Scripted_Gui();
        pxFgc(BLACK_CI);
        Draw_Text_Field_Fill(100, 100, 4, WHITE_CI); // box 99..132 x 90..103
        Draw_Text_State(100, 100, "000", 0, c.state);
        const int32_t want = int32_t(Platform_Color_RGB(GetORVColor(c.colour)));
        int found = 0;
        for (int32_t v : Pixels(99, 90, 132, 103))
            found += v == want;
        EXPECT_GT(found, 0) << c.state;
        int colour;
        pxQFgc(&colour);
        EXPECT_EQ(colour, WHITE_CI) << "the field fill's colour stays";
    }
    // The box of a 4-character field is 99..132 x 90..103, cleared again.
    Draw_Text_Field_Clear(100, 100, 4);
    EXPECT_EQ(Count_Not_Background(99, 90, 132, 103), 0);
    EXPECT_EQ(Platform_Screen_Pixel(133, 95), background);
    // Widths: bold adds 5, plain 3.
    const int w = Measure_Text_Width_Font("Text", 0);
    EXPECT_EQ(Draw_Text_Width("Text", 0), w + 3);
    EXPECT_EQ(Draw_Text_Width("Text", 0x10000), w + 5);
    EXPECT_EQ(Draw_Alignment_Code(4, 4), 0xD2);
    EXPECT_EQ(Draw_Alignment_Code(0, 1), 0xCC);
    EXPECT_EQ(Draw_Alignment_Code(1, 0), 0xE1);
}
} // namespace
