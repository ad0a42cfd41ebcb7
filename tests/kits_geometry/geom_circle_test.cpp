// Geometry kit: circle lens, a circle against lines, segments, rays and
// polylines, point in circle, and the polygon of a circle's area. Lens values
// from the segment areas r^2/2 (theta - sin theta); crossing points are
// lattice points of the circle of radius 5 (3-4-5 triangles).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "itools/util_alloc.h"
#include "kits/geometry/geom_circle.h"
#include "kits/geometry/geom_polygon_section.h"

namespace {
constexpr double PI = 3.141592653589793;

using Points = std::vector<std::pair<double, double>>;

void Expect_Points(int count, const double *ix, const double *iy, const Points &expected,
                   const char *what)
{
    ASSERT_EQ(count, static_cast<int>(expected.size())) << what;
    for (int i = 0; i < count; ++i) {
        EXPECT_NEAR(ix[i], expected[i].first, 1e-9) << what << " point " << i;
        EXPECT_NEAR(iy[i], expected[i].second, 1e-9) << what << " point " << i;
    }
}
} // namespace

TEST(Geom_Circle, OverlapOfTwoCircles)
{
    struct Case {
        double r1, r2, d;
        int result;
        double area, depth, chord;
        const char *what;
    };
    const Case cases[] = {
        // Equal circles through each other's centre: two segments of 2 pi / 3,
        // 2 acos(0.5) - 0.5 sqrt(3); chord sqrt(3).
        {1, 1, 1, 1, 1.2283697, 1, 1.7320508, "r = 1 at d = 1"},
        {1, 1, 2, 1, 0, 0, 0, "touching"},
        {1, 1, 2.5, 0, 0, 0, 0, "apart"},
        {1, 3, 1, 1, PI, 2, 2, "inside"},
        {1, 3, 2, 1, PI, 2, 2, "inside, touching"},
        {3, 1, 1, 1, PI, 2, 2, "the second inside"},
        {2, 2, 0, 1, 4 * PI, 4, 4, "equal, same centre"},
        // r1 = 2, r2 = 1: the chord lies 1.75 from centre 1 for d = 2 and
        // d = 1.5 alike, half chord sqrt(4 - 1.75^2) = 0.9682458. Segment of
        // circle 1: 4 acos(0.875) - 1.75 h = 0.3270118. Circle 2's centre
        // 0.25 from the chord, small segment acos(0.25) - 0.25 h = 1.0760546:
        // beyond the chord at d = 2, before it at d = 1.5 (pi - 1.0760546).
        {2, 1, 2, 1, 1.4030664, 1, 1.9364917, "centre 2 beyond the chord"},
        {2, 1, 1.5, 1, 2.3925499, 1.5, 1.9364917, "centre 2 before the chord"},
        {1, 2, 1.5, 1, 2.3925499, 1.5, 1.9364917, "centre 1 before the chord"},
        // 3-4-5: the chord is circle 1's diameter (c / 2 r1 = 1): half of
        // circle 1 plus 25 acos(0.8) - 12 of circle 2.
        {3, 5, 4, 1, 18.2246947, 4, 6, "chord is a diameter"},
        // r1 + r2 rounds a hair above d: still finite, touching.
        {0.1, 0.2, 0.3, 1, 0, 0, 0, "touching after rounding"},
    };
    for (const Case &c : cases) {
        double area = -1, depth = -1, chord = -1;
        EXPECT_EQ(Geom_Circle_Overlap(c.r1, c.r2, c.d, &area, &depth, &chord), c.result)
            << c.what;
        EXPECT_NEAR(area, c.area, 5e-7) << c.what;
        EXPECT_NEAR(depth, c.depth, 5e-7) << c.what;
        EXPECT_NEAR(chord, c.chord, 5e-7) << c.what;
        EXPECT_NEAR(Geom_Circle_Overlap_Area(c.r1, c.r2, c.d), c.area, 5e-7) << c.what;
    }
}

TEST(Geom_Circle, LineAgainstCircle)
{
    double ix[2], iy[2];
    const double x[2] = {-10, 10}, y[2] = {3, 3};
    Expect_Points(Geom_Intersect_Line_Circle(0, 0, 5, x, y, ix, iy), ix, iy, {{-4, 3}, {4, 3}},
                  "y = 3");
    // The point nearer point 0 comes first.
    const double back_x[2] = {10, -10};
    Expect_Points(Geom_Intersect_Line_Circle(0, 0, 5, back_x, y, ix, iy), ix, iy,
                  {{4, 3}, {-4, 3}}, "y = 3 leftward");
    const double vx[2] = {3, 3}, vy[2] = {-10, 10};
    Expect_Points(Geom_Intersect_Line_Circle(0, 0, 5, vx, vy, ix, iy), ix, iy, {{3, -4}, {3, 4}},
                  "x = 3");
    // 0.000004 beyond tangency still touches (foot point twice); 0.000006
    // misses and leaves the outputs alone.
    const double near_y[2] = {5.000004, 5.000004}, far_y[2] = {5.000006, 5.000006};
    EXPECT_EQ(Geom_Intersect_Line_Circle(0, 0, 5, x, near_y, ix, iy), 1);
    EXPECT_NEAR(ix[0], 0, 1e-12);
    EXPECT_NEAR(iy[0], 5.000004, 1e-12);
    EXPECT_NEAR(iy[1], 5.000004, 1e-12);
    ix[0] = iy[0] = -7;
    EXPECT_EQ(Geom_Intersect_Line_Circle(0, 0, 5, x, far_y, ix, iy), 0);
    EXPECT_EQ(ix[0], -7);
    EXPECT_EQ(iy[0], -7);
}

TEST(Geom_Circle, SegmentAndRayAgainstCircle)
{
    struct Case {
        double x0, y0, x1, y1;
        int with_ends;
        Points expected;
        const char *what;
    };
    const Case cases[] = {
        {-10, 3, 10, 3, 0, {{-4, 3}, {4, 3}}, "through"},
        {-10, 3, 0, 3, 0, {{-4, 3}}, "into the circle"},
        {-1, 0, 1, 0, 1, {}, "wholly inside"},
        {-1, 5, 1, 5, 1, {}, "tangent"},
        {-10, 3, -5, 3, 1, {}, "short of it"},
        // Starting on the circle at the first line point, ending on it at the
        // second: only with the ends.
        {-4, 3, 0, 3, 1, {{-4, 3}}, "starts on it, with ends"},
        {-4, 3, 0, 3, 0, {}, "starts on it, without ends"},
        {0, 3, 4, 3, 1, {{4, 3}}, "ends on it, with ends"},
        {0, 3, 4, 3, 0, {}, "ends on it, without ends"},
        // Ending on the circle at the first line point is not excluded.
        {-10, 3, -4, 3, 0, {{-4, 3}}, "ends on it at the first point"},
    };
    for (const Case &c : cases) {
        const double x[2] = {c.x0, c.x1}, y[2] = {c.y0, c.y1};
        double ix[2] = {-7, -7}, iy[2] = {-7, -7};
        int n = Geom_Intersect_Circle_Segment(0, 0, 5, x, y, c.with_ends, ix, iy);
        Expect_Points(n, ix, iy, c.expected, c.what);
        for (int k = n; k < 2; ++k)
            EXPECT_TRUE(ix[k] == 0 && iy[k] == 0) << c.what << ": unused outputs cleared";
        if (c.with_ends) {
            n = Geom_Intersect_Circle_Segment_Ends(0, 0, 5, x, y, ix, iy);
            Expect_Points(n, ix, iy, c.expected, c.what);
        }
    }

    struct Ray {
        double x0, y0, x1, y1, cx;
        Points expected;
        const char *what;
    };
    const Ray rays[] = {
        {-10, 3, -9, 3, 0, {{-4, 3}, {4, 3}}, "towards the circle"},
        {0, 3, 1, 3, 0, {{4, 3}}, "from inside"},
        {10, 3, 11, 3, 0, {}, "away from it"},
        // Far away: the reach follows the circle and the magnitudes of the
        // coordinates, whatever their sign.
        {-5e6, 3, -4e6, 3, 0, {{-4, 3}, {4, 3}}, "from far left"},
        {0, 3, 1, 3, 5e6, {{5e6 - 4, 3}, {5e6 + 4, 3}}, "circle far right"},
    };
    for (const Ray &r : rays) {
        const double x[2] = {r.x0, r.x1}, y[2] = {r.y0, r.y1};
        double ix[2], iy[2];
        Expect_Points(Geom_Intersect_Circle_Ray(r.cx, 0, 5, x, y, ix, iy), ix, iy, r.expected,
                      r.what);
    }
}

TEST(Geom_Circle, PolylineAgainstCircle)
{
    // Zig-zag along the chords y = x - 5, y = -x + 7, y = x + 5, y = -x - 7
    // of the circle of radius 5, turning outside it: 5 points, 8 crossings.
    const double zx[5] = {-2, 6, 1, -6, -1}, zy[5] = {-7, 1, 6, -1, -6};
    const Points zig = {{0, -5}, {5, 0}, {4, 3}, {3, 4}, {0, 5}, {-5, 0}, {-4, -3}, {-3, -4}};
    int blocks = Util_Alloc_Count();
    double *ix = nullptr, *iy = nullptr;
    int n = Geom_Intersect_Circle_Polyline(5, zx, zy, 0, 0, 5, &ix, &iy);
    Expect_Points(n, ix, iy, zig, "zig-zag");
    // Starting inside on the first chord and going round twice: 13 points;
    // the earlier result goes back in.
    const double lx[8] = {2, 6, 1, -6, -1, 6, 1, -6}, ly[8] = {-3, 1, 6, -1, -6, 1, 6, -1};
    Points twice = {{5, 0}};
    twice.insert(twice.end(), zig.begin() + 2, zig.end());
    twice.insert(twice.end(), zig.begin(), zig.begin() + 6);
    n = Geom_Intersect_Circle_Polyline(8, lx, ly, 0, 0, 5, &ix, &iy);
    Expect_Points(n, ix, iy, twice, "twice round");
    // The fixed form stops after the segment that passes 9 points: 11.
    double fx[11], fy[11];
    n = Geom_Intersect_Circle_Polyline_Fixed(8, lx, ly, 0, 0, 5, fx, fy);
    Expect_Points(n, fx, fy, Points(twice.begin(), twice.begin() + 11), "fixed");
    // No hit, and a single point: 0 and both arrays released.
    const double far_x[2] = {10, 20}, far_y[2] = {0, 0};
    EXPECT_EQ(Geom_Intersect_Circle_Polyline(2, far_x, far_y, 0, 0, 5, &ix, &iy), 0);
    EXPECT_EQ(ix, nullptr);
    EXPECT_EQ(iy, nullptr);
    EXPECT_EQ(Geom_Intersect_Circle_Polyline(1, zx, zy, 0, 0, 5, &ix, &iy), 0);
    EXPECT_EQ(ix, nullptr);
    EXPECT_EQ(Util_Alloc_Count(), blocks);
}

TEST(Geom_Circle, PointInCircle)
{
    struct Case {
        double px, py;
        int result;
    };
    const Case cases[] = {
        {1.000004, 0, 2}, // r + 0.000004: on it to 5 decimals
        {0.99999, 0, 1},  // r - 0.00001: inside
        {0.6, 0.8, 2},    {0, 0, 1}, {1.00001, 0, 0}, {-2, 0, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Geom_Point_In_Circle(0, 0, 1, c.px, c.py), c.result) << c.px << ", " << c.py;
}

TEST(Geom_Circle, PolygonOfEqualArea)
{
    // Square: 2 R^2 = pi r^2, R = sqrt(pi / 2) = 1.2533141, corners on the
    // axes through the centre (2, 3), counterclockwise from the right.
    const double R = 1.2533141;
    const double ex[4] = {2 + R, 2, 2 - R, 2}, ey[4] = {3, 3 + R, 3, 3 - R};
    double x[6], y[6];
    EXPECT_EQ(Geom_Circle_To_Polygon(1, 2, 3, 4, x, y), 0);
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(x[k], ex[k], 1e-7) << k;
        EXPECT_NEAR(y[k], ey[k], 1e-7) << k;
    }
    // Hexagon of radius 2: area 4 pi by its own shoelace sum.
    EXPECT_EQ(Geom_Circle_To_Polygon(2, 0, 0, 6, x, y), 0);
    EXPECT_NEAR(Geom_Polygon_Area(6, x, y), 4 * PI, 1e-12);
    // One or two points make no polygon: nothing written, -1; none: 0.
    for (int n : {0, 1, 2}) {
        x[0] = y[0] = x[1] = y[1] = -7;
        EXPECT_EQ(Geom_Circle_To_Polygon(1, 0, 0, n, x, y), n == 0 ? 0 : -1) << n;
        EXPECT_TRUE(x[0] == -7 && y[0] == -7 && x[1] == -7 && y[1] == -7) << n;
    }
}
