// Drawing colours: the 21 colours through the colour record, unusable slots,
// and the coloured lines, circles, polygons, bands and bar labels.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "drawings/draw_colours.h"
#include "frame/screen_palette.h"
#include "itools/ioliplot.h"
#include "tests/itools/oliplot_fixture.h"

namespace {
class Draw : public Oliplot {
  protected:
    void SetUp() override
    {
        Oliplot::SetUp();
        Init_Drawing_Colours();
        Begin(-10, -10, 10, 10);
    }
};
} // namespace

TEST_F(Draw, TheTwentyOneColoursComeBackUnchanged)
{
    // The colour table of the drawings; with lightness 0 the conversion to
    // hue, saturation and lightness and back gives each colour unchanged.
    const int table[21][3] = {
        {0, 0, 0},       {255, 255, 255}, {110, 110, 110}, {255, 100, 100}, {255, 50, 50},
        {125, 125, 255}, {30, 30, 255},   {30, 30, 150},   {100, 255, 100}, {0, 98, 0},
        {30, 150, 30},   {255, 255, 100}, {255, 255, 50},  {128, 64, 0},    {128, 128, 0},
        {224, 224, 224}, {72, 69, 126},   {233, 233, 233}, {250, 250, 250}, {165, 75, 165},
        {171, 12, 36},
    };
    for (int slot = 0; slot < 21; ++slot) {
        Draw_Set_Colour(slot);
        char expected[40];
        std::snprintf(expected, sizeof expected, "50 %d %d %d\n", table[slot][0], table[slot][1],
                      table[slot][2]);
        EXPECT_EQ(Take(), expected) << slot;
    }
    EXPECT_EQ(DRAW_DARK_RED, 20);
    EXPECT_EQ(DRAW_FILL_COLOUR, DRAW_WHITE);
    EXPECT_EQ(DRAW_FILL_PATTERN, 0);
    EXPECT_EQ(DRAW_PATTERN_SECTION, 34);

    // Slots without colour or outside the table write nothing; 29 is black.
    for (int slot : {21, 28, 30, -1})
        Draw_Set_Colour(slot);
    EXPECT_EQ(Take(), "");
    Draw_Set_Colour(29);
    EXPECT_EQ(Take(), "50 0 0 0\n");

    int r = 9, g = 9, b = 9;
    EXPECT_EQ(Draw_Get_Colour(21, &r, &g, &b), 1);
    EXPECT_EQ(r + g + b, 0);
    EXPECT_EQ(Draw_Get_Colour(DRAW_SLATE, &r, &g, &b), 0);
    EXPECT_EQ(r * 65536 + g * 256 + b, 72 * 65536 + 69 * 256 + 126);
}

TEST_F(Draw, ColouredLinesAndCircles)
{
    Draw_Line_In_Colour(0, 0, 1, 2, DRAW_RED, 3);
    EXPECT_EQ(Take(), " 30\n 52\n50 255 50 50\n 4 3\n 1  0.000000 0.000000 1.000000 2.000000\n"
                      " 31\n 53\n");
    Draw_Line_In_Colour(0, 0, 1, 2, -1, 3); // no slot: not even the group
    Draw_Line_In_Colour(0, 0, 1, 2, DRAW_RED, -1);
    EXPECT_EQ(Take(), "");

    // Without fill and width only the outline in the current colour.
    Draw_Circle(0, 0, 1, -1, 0, -1, DRAW_BLUE);
    std::string text = Take();
    EXPECT_EQ(Count(text, " 1  "), 32u);
    EXPECT_EQ(Count(text, "50 "), 0u);
    EXPECT_EQ(Count(text, " 4 "), 0u);
    EXPECT_EQ(Count(text, " 18 "), 0u);

    Draw_Circle(0, 0, 1, DRAW_WHITE, 0, 1, DRAW_BLACK);
    std::vector<std::string> lines = Split_Lines(Take());
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[2], "50 255 255 255");
    EXPECT_EQ(lines[3], " 20  0");
    EXPECT_EQ(lines[4].substr(0, 7), " 18 32 ");
    EXPECT_EQ(lines[5], " 4 1");
    EXPECT_EQ(lines[6], "50 0 0 0");
}

TEST_F(Draw, RegularPolygonsWithAndWithoutHole)
{
    Draw_Polygon(0, 0, 1, 0, 32, DRAW_GREY, 34, 1, DRAW_BLACK);
    std::string text = Take();
    EXPECT_EQ(Records(text, " 18 ")[0][0], 32);
    EXPECT_EQ(Count(text, " 1  "), 32u);

    for (int n : {65, 2, 0, -3})
        Draw_Polygon(0, 0, 1, 0, n, DRAW_GREY, 34, 1, DRAW_BLACK);
    Draw_Polygon(0, 0, 1, 0, 4, -1, 34, 1, DRAW_BLACK);
    Draw_Polygon(0, 0, 1, 0, 4, DRAW_GREY, 34, -1, -1);
    EXPECT_EQ(Take(), "");

    // Square of radius 1 with a hole of radius 0.5: outer points, back to
    // (1, 0), (0.5, 0), inner points k = 3, 2, 1, and (0.5, 0): 10 points.
    Draw_Polygon(0, 0, 1, 0.5, 4, DRAW_GREY, 34, 1, DRAW_BLACK);
    text = Take();
    std::vector<double> area = Records(text, " 18 ")[0];
    ASSERT_EQ(area.size(), 21u);
    const double ex[10] = {1, 0, -1, 0, 1, 0.5, 0, -0.5, 0, 0.5};
    const double ey[10] = {0, 1, 0, -1, 0, 0, -0.5, 0, 0.5, 0};
    for (int i = 0; i < 10; ++i) {
        EXPECT_NEAR(area[1 + 2 * i], ex[i], 1e-9) << i;
        EXPECT_NEAR(area[2 + 2 * i], ey[i], 1e-9) << i;
    }
    // Outline: four outer lines, the last back to the first, then the four
    // inner ones; the outline is always width code 2.
    std::vector<std::vector<double>> lines = Records(text, " 1  ");
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_NEAR(lines[3][0], 0, 1e-9);
    EXPECT_NEAR(lines[3][1], -1, 1e-9);
    EXPECT_NEAR(lines[3][2], 1, 1e-9);
    EXPECT_NEAR(lines[4][0], 0.5, 1e-9);
    EXPECT_NEAR(lines[4][3], -0.5, 1e-9);
    EXPECT_NE(text.find(" 4 2\n"), std::string::npos);
}

TEST_F(Draw, BandsAndArcBands)
{
    Draw_Filled_Polygon(0, 0, 2, 0, 0.005, 1); // narrower than 0.01: the line only
    EXPECT_EQ(Take(), " 1  0.000000 0.000000 2.000000 0.000000\n");
    Draw_Filled_Polygon(0, 0, 2, 0, 1, 0);
    EXPECT_EQ(Take(), " 18 4 0.000000 0.500000 2.000000 0.500000 2.000000 -0.500000 0.000000 "
                      "-0.500000 \n");

    // Quarter from 0 to 90 degrees: grid points i = 0 .. 8 at
    // (-cos(i pi/16), sin(i pi/16)): from (-1, 0) to (0, 1).
    Draw_Arc_Band(0, 0, 1, 0, 90, DRAW_GREY, 12, DRAW_BLACK, 0.1, 0);
    std::string text = Take();
    std::vector<std::vector<double>> areas = Records(text, " 18 ");
    ASSERT_EQ(areas.size(), 9u); // the arc area and eight bands
    ASSERT_EQ(areas[0].size(), 19u);
    EXPECT_NEAR(areas[0][1], -1, 1e-9);
    EXPECT_NEAR(areas[0][17], 0, 1e-9);
    EXPECT_NEAR(areas[0][18], 1, 1e-9);
    EXPECT_NE(text.find(" 20  64\n"), std::string::npos);

    Draw_Arc_Band(0, 0, 1, 0, 0.0005, DRAW_GREY, 12, DRAW_BLACK, 0.1, 0);
    Draw_Arc_Band(0, 0, 1, 0, NAN, DRAW_GREY, 12, DRAW_BLACK, 0.1, 0);
    EXPECT_EQ(Take(), "");
}

TEST_F(Draw, BarLabels)
{
    struct Case {
        int count;
        double diameter, spacing;
        const char *label;
        size_t frame; // blanks standing for the label's length, 0: no frame
    };
    const Case cases[] = {
        {4, 1.6, 15, "4\x8C" "16/15", 4},
        {4, 1.25, 15, "4\x8C" "12.5/15.0", 5},
        {4, 1.6, 0, "4\x8C" "16", 3},
        {4, 1.25, 0, "4\x8C" "12.5", 4},
        {0, 1.0, 20, "\x8C" "10/20", 3},
        {0, 1.25, 20, "\x8C" "12.5/20.0", 4},
    };
    for (const Case &c : cases) {
        Draw_Bar_Label(1, 2, c.count, c.diameter, c.spacing);
        std::string text = Take();
        std::vector<std::string> labels = Texts(text, " 9 ");
        ASSERT_EQ(labels.size(), 1u) << c.label;
        EXPECT_EQ(labels[0], c.label);
        std::vector<std::string> frames = Texts(text, " 10 ");
        ASSERT_EQ(frames.size(), 1u) << c.label;
        EXPECT_EQ(frames[0], std::string(c.frame, ' '));
        EXPECT_NE(text.find(" 13 0.200000\n"), std::string::npos);
    }
    Draw_Bar_Label(1, 2, 0, 1.6, 0); // no count and no spacing
    Draw_Bar_Label(1, 2, 4, -1.6, 15);
    Draw_Bar_Label(1, 2, 4, 0.0005, 15);
    EXPECT_EQ(Take(), "");
}

TEST_F(Draw, ScreenBackgroundColour)
{
    Set_Screen_Background_Colour(7);
    EXPECT_EQ(SCREEN_PALETTE.background, 7);
    Set_Screen_Background_Colour(0);
}
