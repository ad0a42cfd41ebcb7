// Geometry kit: direction angle of a segment and the projection of points
// onto a line.
#include <gtest/gtest.h>

#include <cmath>

#include "kits/geometry/geom_segment.h"

TEST(Geom_Segment, DirectionAngleFollowsTheVerticalTolerance)
{
    struct Case {
        double x1, y1, x2, y2, angle;
    };
    const Case cases[] = {
        {0, 0, 1, 1, M_PI / 4},
        {0, 0, -1, 1, 3 * M_PI / 4},     // x2 < x1: plus pi
        {0, 0, -1, -1, 5 * M_PI / 4},
        {0, 0, 0.000009, 1, M_PI / 2},   // |dx| below 0.00001: vertical
        {0, 0, 0.000009, -1, 3 * M_PI / 2},
        {0, 0, 0, 0, 3 * M_PI / 2},      // zero length points down
    };
    for (const Case &c : cases)
        EXPECT_NEAR(Geom_Direction_Angle(c.x1, c.y1, c.x2, c.y2, nullptr, nullptr), c.angle, 1e-12)
            << c.x2 << " " << c.y2;
    // 0.00001 itself is not vertical: atan(1 / 0.00001).
    EXPECT_NEAR(Geom_Direction_Angle(0, 0, 0.00001, 1, nullptr, nullptr), std::atan(1e5), 1e-15);
    double c, s;
    Geom_Direction_Angle(0, 0, 0, 1, &c, &s);
    EXPECT_EQ(c, 6.123233995736766e-17);
    EXPECT_EQ(s, 1.0);
}

TEST(Geom_Segment, PointsAreProjectedOntoTheLine)
{
    // Onto y = x: (0, 5) -> (2.5, 2.5), (3, -2) -> (0.5, 0.5); a point on the
    // line stays.
    double x[3] = {0, 3, 7}, y[3] = {5, -2, 7};
    Geom_Project_Points_On_Line(3, x, y, 0, 0, 1, 1);
    const double ex[3] = {2.5, 0.5, 7}, ey[3] = {2.5, 0.5, 7};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(x[i], ex[i], 1e-12);
        EXPECT_NEAR(y[i], ey[i], 1e-12);
    }
    // A nearly vertical line counts as the vertical through its first point.
    double vx[1] = {3}, vy[1] = {4};
    Geom_Project_Points_On_Line(1, vx, vy, 1, 0, 1.000009, 5);
    EXPECT_NEAR(vx[0], 1.0, 1e-12);
    EXPECT_NEAR(vy[0], 4.0, 1e-12);
    // n = 0 changes nothing.
    double nx[1] = {3}, ny[1] = {4};
    Geom_Project_Points_On_Line(0, nx, ny, 0, 0, 1, 0);
    EXPECT_EQ(nx[0], 3.0);
    EXPECT_EQ(ny[0], 4.0);
}

TEST(Geom_Segment, PointsAlongAndAtDistance)
{
    // Segment (0,0) -> (3,4): length 5, direction (0.6, 0.8).
    struct Case {
        double d;
        int from_end;
        double x, y;
    };
    const Case along[] = {
        {2, 0, 1.2, 1.6},   // from P1
        {5, 0, 3, 4},       // reaches P2
        {2, 1, 4.2, 5.6},   // from P2, beyond it
        {-5, 1, 0, 0},      // from P2 back to P1
        {-1, 0, -0.6, -0.8} // behind P1
    };
    for (const Case &c : along) {
        double x, y;
        Geom_Point_Along_Segment(0, 0, 3, 4, c.d, c.from_end, &x, &y);
        EXPECT_NEAR(x, c.x, 1e-12) << c.d << " " << c.from_end;
        EXPECT_NEAR(y, c.y, 1e-12) << c.d << " " << c.from_end;
    }
    // A zero-length segment points straight down (3 pi/2).
    double x, y;
    Geom_Point_Along_Segment(1, 1, 1, 1, 2, 0, &x, &y);
    EXPECT_NEAR(x, 1.0, 1e-12);
    EXPECT_NEAR(y, -1.0, 1e-12);

    struct Distance_Case {
        double x1, y1, x2, y2, d;
        int beyond;
        double x, y;
    };
    const Distance_Case at[] = {
        {0, 0, 3, 4, 2, 0, 1.2, 1.6},  // d > 0 from P1
        {0, 0, 3, 4, -2, 0, 1.8, 2.4}, // d < 0 back from P2
        {0, 0, 3, 4, 0, 0, 3, 4},      // d = 0 gives P2
        {0, 0, 3, 4, 5, 0, 3, 4},      // the length itself is not beyond
        {0, 0, 3, 4, 6, 1, 3.6, 4.8},  // beyond P2
        {0, 0, 3, 4, -6, 1, -0.6, -0.8},
        {1, 1, 1, 1, 0.5, 1, 1, 0.5},  // zero length: any d != 0 is beyond
    };
    for (const Distance_Case &c : at) {
        double px, py;
        EXPECT_EQ(Geom_Point_At_Distance(c.x1, c.y1, c.x2, c.y2, c.d, &px, &py), c.beyond) << c.d;
        EXPECT_NEAR(px, c.x, 1e-12) << c.d;
        EXPECT_NEAR(py, c.y, 1e-12) << c.d;
    }
}

TEST(Geom_Segment, PointOnLineToDecimals)
{
    struct Case {
        double x1, y1, x2, y2, x, y;
        int k, on;
    };
    const Case cases[] = {
        {0, 0, 2, 1, 4, 2, 5, 1},          // y = x/2 beyond the segment
        {0, 0, 2, 1, 4, 2.000004, 5, 1},   // 0.000004 rounds to 0 at 5 decimals
        {0, 0, 2, 1, 4, 2.00001, 5, 0},
        {0, 0, 2, 1, 4, 2.000004, 6, 0},   // but not at 6
        {1, 0, 1, 5, 1, 3, 5, 0},          // vertical: never an ordinary y
        {1, 0, 1, 5, -1, 3, 5, 0},
        {1, 0, 1.000009, 5, 1.0000045, 2.5, 5, 1}, // x2 != x1 exactly: a steep line
        {1, 1, 1, 1, 5, 1, 5, 1},          // P1 = P2: the y of the points
        {1, 1, 1, 1, 5, 2, 5, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Geom_Point_On_Line(c.x1, c.y1, c.x2, c.y2, c.x, c.y, c.k), c.on)
            << c.x2 << " " << c.x << " " << c.y << " k " << c.k;
}

TEST(Geom_Segment, OffsetWidthDistanceMirror)
{
    // Offsets to the left of the direction of travel.
    struct Offset_Case {
        double x1, y1, x2, y2, d, ex1, ey1, ex2, ey2;
    };
    const Offset_Case offsets[] = {
        {0, 0, 4, 0, 1, 0, 1, 4, 1},      // rightwards: up
        {4, 0, 0, 0, 1, 4, -1, 0, -1},    // leftwards: down
        {0, 0, 0, 2, 1, -1, 0, -1, 2},    // upwards: left
        {0, 0, 3, 4, 5, -4, 3, -1, 7},    // normal (-0.8, 0.6)
        {0, 0, 4, 0, -2, 0, -2, 4, -2},   // negative d: right
    };
    for (const Offset_Case &c : offsets) {
        double x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
        Geom_Offset_Segment(&x1, &y1, &x2, &y2, c.d);
        EXPECT_NEAR(x1, c.ex1, 1e-12);
        EXPECT_NEAR(y1, c.ey1, 1e-12);
        EXPECT_NEAR(x2, c.ex2, 1e-12);
        EXPECT_NEAR(y2, c.ey2, 1e-12);
    }

    // Unit square: width 1 along x, sqrt 2 along the diagonal.
    const double sx[4] = {0, 1, 1, 0}, sy[4] = {0, 0, 1, 1};
    EXPECT_NEAR(Geom_Projected_Width(4, sx, sy, 0.0), 1.0, 1e-15);
    EXPECT_NEAR(Geom_Projected_Width(4, sx, sy, M_PI / 4), std::sqrt(2.0), 1e-15);
    EXPECT_NEAR(Geom_Projected_Width(4, sx, sy, M_PI / 2), 1.0, 1e-15);
    EXPECT_EQ(Geom_Projected_Width(1, sx, sy, 0.3), 0.0);
    EXPECT_EQ(Geom_Projected_Width(0, sx, sy, 0.3), 2e100);

    struct Distance_Case {
        double px, py, x1, y1, x2, y2, distance;
    };
    const Distance_Case distances[] = {
        {0, 5, 0, 0, 4, 0, 5},
        {0, -5, 0, 0, 4, 0, 5},                      // either side
        {3, 4, 0, 0, 1, 1, 1 / std::sqrt(2.0)},      // |3 - 4| / sqrt 2
        {5, 7, 2, 0, 2, 1, 3},                       // vertical line
        {9, 12, 0, 0, 3, 4, 0},                      // on the line beyond P2
    };
    for (const Distance_Case &c : distances)
        EXPECT_NEAR(Geom_Point_Line_Distance(c.px, c.py, c.x1, c.y1, c.x2, c.y2), c.distance,
                    1e-12)
            << c.px << " " << c.py;

    EXPECT_EQ(Geom_Mirror_Value(3, 5), 7.0);
    EXPECT_EQ(Geom_Mirror_Value(-1, 0), 1.0);
}
