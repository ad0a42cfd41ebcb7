// Geometry kit: point in polygon by ray casting with the kit's tolerance.
#include <gtest/gtest.h>

#include "kits/geometry/geom_point_in_polygon.h"

TEST(Geom_Point_In_Polygon, InsideOutsideAndBoundary)
{
    // L shape (0,0), (4,0), (4,1), (1,1), (1,3), (0,3); far point (8, 6).
    const double lx[6] = {0, 4, 4, 1, 1, 0}, ly[6] = {0, 0, 1, 1, 3, 3};
    // Unit square; far point (2, 2).
    const double sx[4] = {0, 1, 1, 0}, sy[4] = {0, 0, 1, 1};
    struct Case {
        const char *what;
        const double *x, *y;
        int n;
        double px, py;
        int result;
    };
    const Case cases[] = {
        // Ray to (8,6): y = 2 + 4/7.5 (x - 0.5) meets x = 1 at y 2.27 (counted)
        // and x = 0 behind the point: one crossing.
        {"L, in the upright leg", lx, ly, 6, 0.5, 2, 1},
        // Ray to (8,6) meets x = 1 and x = 0 both behind the point.
        {"L, in the notch", lx, ly, 6, 1.5, 2, 0},
        {"L, on the inner edge", lx, ly, 6, 1, 2, 2},
        {"L, at a vertex", lx, ly, 6, 0, 0, 2},
        {"L, in the foot", lx, ly, 6, 3, 0.5, 1},
        // The first ray runs through (0,0): the pass is abandoned and the
        // second, to (3, 2), finds one crossing on x = 1.
        {"square, centre", sx, sy, 4, 0.5, 0.5, 1},
        {"square, right of it", sx, sy, 4, 2, 0.5, 0},
        {"square, on the right edge", sx, sy, 4, 1, 0.5, 2},
        {"square, at the origin", sx, sy, 4, 0, 0, 2},
        // 0.000005 from the left edge's line: within T.
        {"square, within T of an edge", sx, sy, 4, 0.000005, 0.5, 2},
        {"square, below", sx, sy, 4, 0.5, -1, 0},
        {"two points", sx, sy, 2, 0.5, 0.5, 0},
        {"no points", sx, sy, 0, 0.5, 0.5, -1},
        {"null x", nullptr, sy, 4, 0.5, 0.5, -1},
        {"null y", sx, nullptr, 4, 0.5, 0.5, -1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Geom_Point_In_Polygon(c.n, c.x, c.y, c.px, c.py), c.result) << c.what;
}

TEST(Geom_Point_In_Polygon, RayThroughAVertexOnEveryPass)
{
    // (-2,-2), (3,2), (4,4), (-2,3) with P = (0,0): the far points
    // (8,8), (12,8), (12,12), (18,12), (18,18) give rays of slope 1 and 2/3;
    // the first edge's line y = 0.8 x - 0.4 meets them at its vertices
    // (-2,-2) and (3,2). All five passes are abandoned: 0, although P lies
    // inside.
    const double x[4] = {-2, 3, 4, -2}, y[4] = {-2, 2, 4, 3};
    EXPECT_EQ(Geom_Point_In_Polygon(4, x, y, 0, 0), 0);
    // A point beside those rays is found inside.
    EXPECT_EQ(Geom_Point_In_Polygon(4, x, y, 0, 1), 1);
}
