// Geometry kit: section values of a polygon. Expected values from the
// rectangles the shapes are made of (area, centroid, b h^3 / 3 about an edge,
// Steiner's rule) and the principal moments as the eigenvalues of the
// inertia tensor.
#include <gtest/gtest.h>

#include <cmath>

#include "kits/geometry/geom_polygon_section.h"

namespace {
// L shape: [0,4] x [0,1] (area 4, centroid (2, 0.5)) and [0,1] x [1,3]
// (area 2, centroid (0.5, 2)).
// A = 6, S_x = 4*0.5 + 2*2 = 6, S_y = 4*2 + 2*0.5 = 9, centroid (1.5, 1).
// I_x = 4*1/3 + 1*(27 - 1)/3 = 10, I_y = 1*64/3 + 2*1/3 = 22,
// I_xy = (16/2)(1/2) + (1/2)(8/2) = 6, perimeter 4+1+3+2+1+3 = 14.
const double L_X[6] = {0, 4, 4, 1, 1, 0}, L_Y[6] = {0, 0, 1, 1, 3, 3};
const double L_X_CW[6] = {0, 1, 1, 4, 4, 0}, L_Y_CW[6] = {3, 3, 1, 1, 0, 0};
} // namespace

TEST(Geom_Polygon_Section, ValuesFollowTheOrientation)
{
    struct Case {
        const char *what;
        int n;
        const double *x, *y;
        double sign; // +1 counter-clockwise, -1 clockwise
        double area, perimeter, xc, yc, sx, sy, ix, iy, ixy;
    };
    const double sq_x[4] = {0, 1, 1, 0}, sq_y[4] = {0, 0, 1, 1};
    const double sq_x_cw[4] = {0, 0, 1, 1}, sq_y_cw[4] = {0, 1, 1, 0};
    const Case cases[] = {
        {"L", 6, L_X, L_Y, 1, 6, 14, 1.5, 1, 6, 9, 10, 22, 6},
        {"L clockwise", 6, L_X_CW, L_Y_CW, -1, 6, 14, 1.5, 1, 6, 9, 10, 22, 6},
        // Unit square: I = 1/3 about its edges, I_xy = (1/2)(1/2) = 1/4.
        {"unit square", 4, sq_x, sq_y, 1, 1, 4, 0.5, 0.5, 0.5, 0.5, 1.0 / 3, 1.0 / 3, 0.25},
        {"unit square clockwise", 4, sq_x_cw, sq_y_cw, -1, 1, 4, 0.5, 0.5, 0.5, 0.5, 1.0 / 3,
         1.0 / 3, 0.25},
    };
    for (const Case &c : cases) {
        EXPECT_NEAR(Geom_Polygon_Area(c.n, c.x, c.y), c.area, 1e-12) << c.what;
        EXPECT_NEAR(Geom_Polygon_Perimeter(c.n, c.x, c.y), c.perimeter, 1e-12) << c.what;
        double xc, yc;
        EXPECT_EQ(Geom_Polygon_Centroid(c.n, c.x, c.y, &xc, &yc), 0);
        EXPECT_NEAR(xc, c.xc, 1e-12) << c.what;
        EXPECT_NEAR(yc, c.yc, 1e-12) << c.what;
        Geom_Centroid p = Geom_Polygon_Centroid_Point(c.n, c.x, c.y);
        EXPECT_NEAR(p.xc, c.xc, 1e-12) << c.what;
        EXPECT_NEAR(p.yc, c.yc, 1e-12) << c.what;
        EXPECT_NEAR(Geom_Polygon_Moment_X(c.n, c.x, c.y), c.sign * c.sx, 1e-12) << c.what;
        EXPECT_NEAR(Geom_Polygon_Moment_Y(c.n, c.x, c.y), c.sign * c.sy, 1e-12) << c.what;
        EXPECT_NEAR(Geom_Polygon_Inertia_X(c.n, c.x, c.y), c.sign * c.ix, 1e-12) << c.what;
        EXPECT_NEAR(Geom_Polygon_Inertia_Y(c.n, c.x, c.y), c.sign * c.iy, 1e-12) << c.what;
        EXPECT_NEAR(Geom_Polygon_Inertia_XY(c.n, c.x, c.y), c.sign * c.ixy, 1e-12) << c.what;
    }
}

TEST(Geom_Polygon_Section, NoAreaNoCentroid)
{
    const double x[3] = {0, 1, 2}, y[3] = {0, 1, 2}; // collinear
    struct Case {
        int n;
        double perimeter;
    };
    // Collinear there and back: 2 sqrt 8; two points: 2 sqrt 2; one: 0.
    const Case cases[] = {{0, 0}, {1, 0}, {2, 2 * std::sqrt(2.0)}, {3, 2 * std::sqrt(8.0)}};
    for (const Case &c : cases) {
        double xc = 0, yc = 0;
        Geom_Polygon_Centroid(c.n, x, y, &xc, &yc);
        EXPECT_TRUE(std::isnan(xc)) << c.n;
        EXPECT_TRUE(std::isnan(yc)) << c.n;
        EXPECT_EQ(Geom_Polygon_Area(c.n, x, y), 0.0) << c.n;
        EXPECT_NEAR(Geom_Polygon_Perimeter(c.n, x, y), c.perimeter, 1e-12) << c.n;
        // The equivalent rectangle leaves the points where they are.
        double px[3] = {0, 1, 2}, py[3] = {0, 1, 2};
        double b = 0, h = 0, angle = 0;
        EXPECT_EQ(Geom_Polygon_Equivalent_Rectangle(c.n, px, py, &b, &h, &angle), 0);
        EXPECT_TRUE(std::isnan(b) && std::isnan(h) && std::isnan(angle)) << c.n;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(px[i], x[i]);
            EXPECT_EQ(py[i], y[i]);
        }
    }
}

TEST(Geom_Polygon_Section, EquivalentRectangle)
{
    struct Case {
        const char *what;
        int n;
        double x[6], y[6];
        double b, h, angle;
        double x0, y0; // first point afterwards
    };
    const double r3 = std::sqrt(3.0), r2 = std::sqrt(2.0);
    const Case cases[] = {
        // About the centroid (1.5, 1): I_x = 10 - 6*1 = 4, I_y = 22 - 6*2.25 =
        // 8.5, I_xy = 6 - 6*1.5*1 = -3. angle = atan(-6 / -4.5)/2; cos 2a =
        // 0.6, sin 2a = 0.8: I_1 = (12.5 - 2.7)/2 - 2.4 = 2.5, I_2 = 10;
        // h = sqrt(sqrt(0.25) 6) = sqrt 3, b = 6 / sqrt 3 = 2 sqrt 3.
        {"L", 6, {0, 4, 4, 1, 1, 0}, {0, 0, 1, 1, 3, 3}, 2 * r3, r3, 0.4636476090008061, -1.5,
         -1},
        {"L clockwise", 6, {0, 1, 1, 4, 4, 0}, {3, 3, 1, 1, 0, 0}, 2 * r3, r3,
         0.4636476090008061, -1.5, 2},
        // 2 wide, 4 high: I_x = 2*64/12, I_y = 4*8/12, I_xy = 0.
        {"rectangle 2 x 4", 4, {0, 2, 2, 0}, {0, 0, 4, 4}, 2, 4, 0, -1, -2},
        {"rectangle 4 x 2", 4, {0, 4, 4, 0}, {0, 0, 2, 2}, 4, 2, 0, -2, -1},
        // Equal principal moments: every axis is principal.
        {"unit square", 4, {0, 1, 1, 0}, {0, 0, 1, 1}, 1, 1, 0, -0.5, -0.5},
        {"square 2 x 2 at (3,5)", 4, {3, 5, 5, 3}, {5, 5, 7, 7}, 2, 2, 0, -1, -1},
        // Rectangle 4 sqrt 2 long along (1,1), 2 sqrt 2 wide, centred on 0:
        // I_x = I_y = (128/12 + 512/12)/2 = 80/3, I_xy = (512 - 128)/12/2 = 16,
        // angle pi/4: I_1 = 80/3 + 16, I_2 = 80/3 - 16, ratio 4:
        // h = sqrt(2 * 16) = 4 sqrt 2, b = 2 sqrt 2.
        {"rectangle at 45 degrees", 4, {3, 1, -3, -1}, {1, 3, -1, -3}, 2 * r2, 4 * r2, M_PI / 4,
         3, 1},
    };
    for (const Case &c : cases) {
        double x[6], y[6];
        for (int i = 0; i < c.n; ++i) {
            x[i] = c.x[i];
            y[i] = c.y[i];
        }
        double b = 0, h = 0, angle = -1;
        EXPECT_EQ(Geom_Polygon_Equivalent_Rectangle(c.n, x, y, &b, &h, &angle), 0);
        EXPECT_NEAR(b, c.b, 1e-12) << c.what;
        EXPECT_NEAR(h, c.h, 1e-12) << c.what;
        EXPECT_NEAR(angle, c.angle, 1e-12) << c.what;
        EXPECT_NEAR(x[0], c.x0, 1e-12) << c.what;
        EXPECT_NEAR(y[0], c.y0, 1e-12) << c.what;
        // Centred on the origin.
        double xc, yc;
        Geom_Polygon_Centroid(c.n, x, y, &xc, &yc);
        EXPECT_NEAR(xc, 0.0, 1e-12) << c.what;
        EXPECT_NEAR(yc, 0.0, 1e-12) << c.what;
    }
}
