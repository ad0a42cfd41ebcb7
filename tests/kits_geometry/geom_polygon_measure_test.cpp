// Geometry kit: length of an outline inside a polygon, sampled overlap area,
// bounding box and rectangle corners. Lengths and grid counts worked out by
// hand from the figures named in each case.
#include <gtest/gtest.h>

#include <vector>

#include "kits/geometry/geom_polygon_measure.h"

namespace {
// Square (0,0) .. (2,2), counterclockwise.
const double SQ_X[4] = {0, 2, 2, 0}, SQ_Y[4] = {0, 0, 2, 2};
// U: bottom bar y 0..1, arms x 0..1 and 4..5 up to y = 3.
const double U_X[8] = {0, 5, 5, 4, 4, 1, 1, 0}, U_Y[8] = {0, 0, 3, 3, 1, 1, 3, 3};
} // namespace

TEST(Geom_Polygon_Measure, LengthInsidePolygon)
{
    struct Case {
        int n;
        const double *x, *y;
        int m;
        std::vector<double> bx, by;
        double length;
        const char *what;
    };
    // Across both arms of the U: (0.5,2) -> (4.5,2) is inside for 0.5 in each
    // arm; down the right arm 1.5, along the bar 4, up the left arm 1.5.
    const double ax[4] = {0.5, 4.5, 4.5, 0.5}, ay[4] = {2, 2, 0.5, 0.5};
    const double rx[4] = {0.5, 0.5, 4.5, 4.5}, ry[4] = {2, 0.5, 0.5, 2};
    const std::vector<double> ux(U_X, U_X + 8), uy(U_Y, U_Y + 8);
    const Case cases[] = {
        // Half the bottom edge, the right edge, half the top edge.
        {4, SQ_X, SQ_Y, 4, {1, 3, 3, 1}, {-1, -1, 3, 3}, 4, "half over the edge"},
        {4, SQ_X, SQ_Y, 4, {-1, 3, 3, -1}, {-1, -1, 3, 3}, 8, "wholly inside"},
        {4, SQ_X, SQ_Y, 4, {5, 6, 6, 5}, {5, 5, 6, 6}, 0, "apart"},
        // B without points counts every point as inside.
        {4, SQ_X, SQ_Y, 0, {}, {}, 8, "B empty"},
        {0, SQ_X, SQ_Y, 4, {-1, 3, 3, -1}, {-1, -1, 3, 3}, 0, "A empty"},
        // B's edges give (4,2) before (1,2): measured along the segment.
        {4, ax, ay, 8, ux, uy, 8, "across the U, rightward"},
        {4, rx, ry, 8, ux, uy, 8, "across the U, leftward"},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(Geom_Length_Inside_Polygon(c.n, c.x, c.y, c.m, c.bx.data(), c.by.data()),
                    c.length, 1e-9)
            << c.what;
}

TEST(Geom_Polygon_Measure, OverlapAreaSampled)
{
    struct Case {
        std::vector<double> x, y, bx, by;
        int result;
        double area, width, height;
        const char *what;
    };
    const Case cases[] = {
        // 100 x 100 cells of 0.01: every centre 0.005 .. 0.995 counts.
        {{0, 1, 1, 0}, {0, 0, 1, 1}, {0, 1, 1, 0}, {0, 0, 1, 1}, 1, 1, 0.99, 0.99, "same square"},
        // 200 x 100 cells; the centres lie half a cell off the shared edge.
        {{0, 1, 1, 0}, {0, 0, 1, 1}, {1, 2, 2, 1}, {0, 0, 1, 1}, 0, 0, -2e100, -2e100,
         "side by side"},
        // Box 3 x 3, cells 0.03: centres 1.005 .. 1.995 fall in [1, 2],
        // 34 x 34 of them, area 34^2 0.0009.
        {{0, 2, 2, 0}, {0, 0, 2, 2}, {1, 3, 3, 1}, {1, 1, 3, 3}, 1, 1.0404, 0.99, 0.99,
         "corner over corner"},
        // 2 x 1: 200 columns of 0.01; 10 x 1: still 200 columns, of 0.05.
        {{0, 2, 2, 0}, {0, 0, 1, 1}, {0, 2, 2, 0}, {0, 0, 1, 1}, 1, 2, 1.99, 0.99, "2 x 1"},
        {{0, 10, 10, 0}, {0, 0, 1, 1}, {0, 10, 10, 0}, {0, 0, 1, 1}, 1, 10, 9.95, 0.99, "10 x 1"},
        // B without points holds every centre: the sampled area of A.
        {{0, 1, 1, 0}, {0, 0, 1, 1}, {}, {}, 1, 1, 0.99, 0.99, "B empty"},
        // No box: nothing sampled.
        {{}, {}, {}, {}, 0, 0, -2e100, -2e100, "both empty"},
        {{1}, {1}, {1}, {1}, 0, 0, -2e100, -2e100, "one place"},
    };
    for (const Case &c : cases) {
        double area = -1, width = -1, height = -1;
        int n = static_cast<int>(c.x.size()), m = static_cast<int>(c.bx.size());
        EXPECT_EQ(Geom_Overlap_Area_Sampled(n, c.x.data(), c.y.data(), m, c.bx.data(),
                                            c.by.data(), &area, &width, &height),
                  c.result)
            << c.what;
        EXPECT_NEAR(area, c.area, 1e-9) << c.what;
        EXPECT_NEAR(width, c.width, 1e-9) << c.what;
        EXPECT_NEAR(height, c.height, 1e-9) << c.what;
        EXPECT_NEAR(Geom_Overlap_Area(n, c.x.data(), c.y.data(), m, c.bx.data(), c.by.data()),
                    c.area, 1e-9)
            << c.what;
    }
    // A box without height: 200 columns of no area, nothing counts.
    const double flat_x[3] = {0, 2, 1}, flat_y[3] = {0, 0, 0};
    double area = -1, width, height;
    EXPECT_EQ(Geom_Overlap_Area_Sampled(3, flat_x, flat_y, 3, flat_x, flat_y, &area, &width,
                                        &height),
              0);
    EXPECT_EQ(area, 0);
}

TEST(Geom_Polygon_Measure, BoundingBoxAndRectangleCorners)
{
    double x[4], y[4];
    Geom_Rectangle_Corners(4, 2, 1, 1, x, y);
    const double ex[4] = {-1, 3, 3, -1}, ey[4] = {0, 0, 2, 2};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(x[i], ex[i]) << i;
        EXPECT_EQ(y[i], ey[i]) << i;
    }
    double x_min, y_min, x_max, y_max;
    EXPECT_EQ(Geom_Bounding_Box(8, U_X, U_Y, &x_min, &y_min, &x_max, &y_max), 0);
    EXPECT_TRUE(x_min == 0 && y_min == 0 && x_max == 5 && y_max == 3);
    EXPECT_EQ(Geom_Bounding_Box(0, U_X, U_Y, &x_min, &y_min, &x_max, &y_max), 0);
    EXPECT_TRUE(x_min == 1e100 && y_min == 1e100 && x_max == -1e100 && y_max == -1e100);
}
