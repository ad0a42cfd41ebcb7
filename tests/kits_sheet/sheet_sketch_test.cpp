// Sketches: the transform and its inverse, rounding half away from zero,
// the lines flag, circles, arcs (also beyond a full turn), filled discs and
// polygons, and dimension lines worked out by hand.
#include "tests/kits_sheet/sheet_fixture.h"

#include <cmath>

#include "itools/util_alloc.h"
#include "kits/sheet/sheet_sketch.h"
#include "platform/gui/colour.h"

namespace {
const double PI = 3.141592653589793;

struct Line {
    int x0, y0, x1, y1;
    bool operator==(const Line &o) const
    {
        return x0 == o.x0 && y0 == o.y0 && x1 == o.x1 && y1 == o.y1;
    }
};

std::vector<Line> Lines(int area)
{
    std::vector<Line> lines;
    for (const View_Area_Item *it : Items_Of(area, VIEW_ITEM_LINE))
        lines.push_back({it->x, it->y, it->x2, it->y2});
    return lines;
}

std::ostream &operator<<(std::ostream &os, const Line &l)
{
    return os << "(" << l.x0 << "," << l.y0 << ")-(" << l.x1 << "," << l.y1 << ")";
}
} // namespace

class Sketch : public SheetTest {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        Define_Prop_Sheet(100, 100, 500, 400, 1, 0, "Skizze", 100, 1);
        area = View_Area_Create(110, 140, 490, 390, 0, 0);
        ASSERT_GE(area, 0);
        Sheet_Select_Area(area);
    }
    int area = -1;
};

TEST_F(Sketch, InitialTransformRoundsHalfAwayFromZero)
{
    double x = 0.4, y = -0.5;
    Sheet_To_Pixels(&x, &y);
    EXPECT_DOUBLE_EQ(x, 0.4);
    EXPECT_DOUBLE_EQ(y, -0.5);
    Sheet_Draw_Line(0.4, -0.5, 2.5, -2.5);
    EXPECT_EQ(Lines(area), std::vector<Line>({{0, -1, 3, -3}}));
}

TEST_F(Sketch, FromPixelsUndoesToPixels)
{
    Sheet_Set_Transform(12.0, -7.0, 0.7, 2.5);
    EXPECT_DOUBLE_EQ(Sheet_Transform_Scale(), 2.5);
    const double points[][2] = {{0.0, 0.0}, {3.25, -1.5}, {-120.0, 48.0}, {1e4, 2e4}};
    for (const auto &p : points) {
        double x = p[0], y = p[1];
        Sheet_To_Pixels(&x, &y);
        Sheet_From_Pixels(&x, &y);
        EXPECT_NEAR(x, p[0], 1e-9 * (1.0 + std::fabs(p[0])));
        EXPECT_NEAR(y, p[1], 1e-9 * (1.0 + std::fabs(p[1])));
    }
    // Scale and shift only: u = 2 x 10 - 4 = 16, v = 2 x 5 - 6 = 4.
    Sheet_Set_Transform(4.0, 6.0, 0.0, 2.0);
    double x = 10.0, y = 5.0;
    Sheet_To_Pixels(&x, &y);
    EXPECT_DOUBLE_EQ(x, 16.0);
    EXPECT_DOUBLE_EQ(y, 4.0);
    // A quarter turn: x' = v, y' = -u.
    Sheet_Set_Transform(0.0, 0.0, PI / 2, 1.0);
    x = 3.0, y = 1.0;
    Sheet_To_Pixels(&x, &y);
    EXPECT_NEAR(x, 1.0, 1e-12);
    EXPECT_NEAR(y, -3.0, 1e-12);
    // S x distance: 2 x 5 for the 3-4-5 triangle.
    Sheet_Set_Transform(9.0, 9.0, 0.3, 2.0);
    EXPECT_NEAR(Sheet_Scaled_Length(1.0, 1.0, 4.0, 5.0), 10.0, 1e-12);
}

TEST_F(Sketch, ScaleZeroLeavesPointsAndDrawsNoDimension)
{
    Sheet_Set_Transform(3.0, 4.0, 0.2, 0.0);
    double x = 7.0, y = -2.0;
    Sheet_From_Pixels(&x, &y);
    EXPECT_EQ(x, 7.0);
    EXPECT_EQ(y, -2.0);
    for (int kind : {0, 1, 2, 3})
        Sheet_Draw_Dimension(kind, 0.0, 0.0, 10.0, 0.0, 8.0);
    EXPECT_TRUE(Lines(area).empty());
}

TEST_F(Sketch, LinesOffSuppressesOutlinesButNotFillsAndDimensions)
{
    const double px[] = {0.0, 40.0, 20.0}, py[] = {0.0, 0.0, 30.0};
    Sheet_Set_Draw_Lines(0);
    Sheet_Draw_Line(0, 0, 10, 10);
    Sheet_Draw_Frame(0, 0, 10, 10);
    Sheet_Draw_Circle(50, 50, 20);
    Sheet_Draw_Arc(50, 50, 20, 0.0, 1.0);
    Sheet_Draw_Polygon(3, px, py);
    EXPECT_TRUE(Lines(area).empty());
    Sheet_Fill_Rect(0, 0, 10, 10);
    Sheet_Fill_Disc(50, 50, 5);
    Sheet_Fill_Polygon(3, px, py);
    Sheet_Draw_Dimension(2, 0, 100, 50, 100, 10);
    EXPECT_EQ(Items_Of(area, VIEW_ITEM_FILLED_RECT).size(), 1u + 16u);
    EXPECT_EQ(Items_Of(area, VIEW_ITEM_CUSTOM_BOX).size(), 1u);
    EXPECT_EQ(Lines(area).size(), 3u);

    // Only exactly 1 switches the lines on.
    Sheet_Set_Draw_Lines(2);
    Sheet_Draw_Line(0, 0, 10, 10);
    EXPECT_EQ(Lines(area).size(), 3u);
    Sheet_Set_Draw_Lines(1);
    Sheet_Draw_Frame(0, 0, 10, 20);
    const std::vector<Line> lines = Lines(area);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[3], (Line{0, 0, 10, 0}));
    EXPECT_EQ(lines[4], (Line{10, 0, 10, 20}));
    EXPECT_EQ(lines[5], (Line{10, 20, 0, 20}));
    EXPECT_EQ(lines[6], (Line{0, 20, 0, 0}));
}

TEST_F(Sketch, CircleAndArcs)
{
    // r = 100 about (0, 0): the first point (100, 0), the second at 5 degrees
    // (99.62, 8.72) -> (100, 9); the last line from 355 degrees back to 0.
    Sheet_Draw_Circle(0, 0, 100);
    std::vector<Line> lines = Lines(area);
    ASSERT_EQ(lines.size(), 72u);
    EXPECT_EQ(lines[0], (Line{100, 0, 100, 9}));
    EXPECT_EQ(lines[71], (Line{100, -9, 100, 0}));

    View_Area_Free_Items(area);
    Sheet_Draw_Arc(0, 0, 100, 1.0, 1.0);
    Sheet_Draw_Arc(0, 0, 100, 1.0, 0.5);
    EXPECT_TRUE(Lines(area).empty());

    // A quarter: points at 0, 5, ..., 90 degrees (19 points, 18 lines).
    Sheet_Draw_Arc(0, 0, 100, 0.0, PI / 2 + 0.01);
    lines = Lines(area);
    ASSERT_EQ(lines.size(), 18u);
    EXPECT_EQ(lines[0], (Line{100, 0, 100, 9}));
    EXPECT_EQ(lines[17], (Line{9, 100, 0, 100}));

    // Three turns, and a span without end: one full turn, 72 lines, and no
    // point written past the buffer.
    for (double a1 : {6 * PI, 1e300, double(INFINITY)}) {
        View_Area_Free_Items(area);
        Sheet_Draw_Arc(0, 0, 100, 0.0, a1);
        lines = Lines(area);
        ASSERT_EQ(lines.size(), 72u) << a1;
        EXPECT_EQ(lines[0], (Line{100, 0, 100, 9}));
        EXPECT_EQ(lines[71].x1, 100);
        EXPECT_EQ(lines[71].y1, 0);
    }
}

TEST_F(Sketch, FilledDiscStrips)
{
    // r = 5: step pi/32, phi = 0 .. 15 pi/32, 16 strips; the first is the
    // vertical diameter, the last at 15 pi/32: 5 sin = 4.9759 -> 5,
    // 5 cos = 0.4901 -> 0.
    Sheet_Fill_Disc(20, 30, 5);
    auto rects = Items_Of(area, VIEW_ITEM_FILLED_RECT);
    ASSERT_EQ(rects.size(), 16u);
    EXPECT_EQ(rects[0]->x, 20);
    EXPECT_EQ(rects[0]->y, 35);
    EXPECT_EQ(rects[0]->x2, 20);
    EXPECT_EQ(rects[0]->y2, 25);
    EXPECT_EQ(rects[15]->x, 25);
    EXPECT_EQ(rects[15]->y2, 30);
    // r = 10 takes the finer step pi/64: 32 strips. r = 100 takes pi/128;
    // the sum of 63 steps (1.5462526341887...) falls short of 63 pi/128 by
    // rounding, so phi + step stays below pi/2 once more and a 65th strip,
    // the horizontal diameter, closes the disc.
    View_Area_Free_Items(area);
    Sheet_Fill_Disc(0, 0, 10);
    EXPECT_EQ(Items_Of(area, VIEW_ITEM_FILLED_RECT).size(), 32u);
    View_Area_Free_Items(area);
    Sheet_Fill_Disc(0, 0, 100);
    auto wide = Items_Of(area, VIEW_ITEM_FILLED_RECT);
    ASSERT_EQ(wide.size(), 65u);
    EXPECT_EQ(wide[64]->x, 100);
    EXPECT_EQ(wide[64]->y, 0);
}

TEST_F(Sketch, FilledPolygonGrowsItsBuffer)
{
    std::vector<double> x(150), y(150);
    for (int i = 0; i < 150; ++i) {
        x[size_t(i)] = 100.0 + 50.0 * std::cos(2 * PI * i / 150);
        y[size_t(i)] = 100.0 + 50.0 * std::sin(2 * PI * i / 150);
    }
    Sheet_Fill_Polygon(150, x.data(), y.data());
    EXPECT_EQ(SHEET_POLYGON.count, 150);
    ASSERT_GE(SHEET_POLYGON.capacity, 150);
    EXPECT_EQ(SHEET_POLYGON.x[0], 150);
    EXPECT_EQ(SHEET_POLYGON.y[0], 100);
    EXPECT_EQ(SHEET_POLYGON.x[149], 150);
    EXPECT_EQ(SHEET_POLYGON.y[149], 98); // 100 - 50 sin(2.4 deg) = 97.91
    const int *kept = SHEET_POLYGON.x;
    Sheet_Fill_Polygon(0, x.data(), y.data());
    EXPECT_EQ(SHEET_POLYGON.count, 150);
    EXPECT_EQ(SHEET_POLYGON.x, kept);
    EXPECT_EQ(Items_Of(area, VIEW_ITEM_CUSTOM_BOX).size(), 1u);

    // A triangle drawn into the area: its inside takes the fill colour.
    const double tx[] = {20.0, 120.0, 20.0}, ty[] = {20.0, 20.0, 120.0};
    View_Area_Free_Items(area);
    SHEET_BACKGROUND = RED_CI;
    Sheet_Fill_Polygon(3, tx, ty);
    View_Area_Finish(area);
    int ox = 0, oy = 0;
    View_Area_Get_Screen_Origin(area, &ox, &oy);
    EXPECT_EQ(Platform_Screen_Pixel(ox + 40, oy + 40), int32_t(Platform_Color_RGB(RED_CI)));
    EXPECT_NE(Platform_Screen_Pixel(ox + 110, oy + 110), int32_t(Platform_Color_RGB(RED_CI)));
}

// Dimension of (10, 20)-(60, 20), extension 15, d = 5: P2 (10, 15),
// P3 (5, 20), P4 (10, 35), P5 (60, 15), P6 (65, 20), P7 (60, 35). Drawn from
// right to left the segment is turned by pi: the extension lines reach to
// the other side.
TEST_F(Sketch, DimensionLines)
{
    Sheet_Draw_Dimension(2, 10, 20, 60, 20, 15);
    EXPECT_EQ(Lines(area), std::vector<Line>({{5, 20, 65, 20}, {10, 15, 10, 35}, {60, 15, 60, 35}}));

    View_Area_Free_Items(area);
    Sheet_Draw_Dimension(2, 60, 20, 10, 20, 15);
    EXPECT_EQ(Lines(area), std::vector<Line>({{65, 20, 5, 20}, {60, 25, 60, 5}, {10, 25, 10, 5}}));

    // Scale 2, shift (4, 0): kind 1 takes the x values in pixels,
    // x = (x_px + 4) / 2: 16 -> 10, 116 -> 60 drawing units; y stays 20.
    // In pixels: 2 x 10 - 4 = 16 .. 2 x 60 - 4 = 116 at y 40; d and e are
    // 5 and 15 pixels.
    View_Area_Free_Items(area);
    Sheet_Set_Transform(4.0, 0.0, 0.0, 2.0);
    Sheet_Draw_Dimension(1, 16, 20, 116, 20, 15);
    EXPECT_EQ(Lines(area),
              std::vector<Line>({{11, 40, 121, 40}, {16, 35, 16, 55}, {116, 35, 116, 55}}));
}
