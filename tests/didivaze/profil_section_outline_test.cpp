// profil_section_outline_test.cpp - the section outline built by hand and as
// a circle: orientation, arcs kept or sampled, polygons with holes, the
// accessors and the two geometric routines.
//
// Hand calculations: a half disc of radius 1 has the area pi/2 = 1.5707963;
// sampled into k + 1 equal steps of theta = pi / (k + 1) with the radius
// lengthened by rho = 1 + (theta / sin theta - 1) / 2, its polygon
// (centre triangles) has the area rho sin theta + (k - 1) / 2 rho^2
// sin theta: k = 31 gives 1.5707185, k = 13 gives 1.5698808. A circular
// segment of a circle of radius 2 over a chord of 2 (central angle 60
// degrees) has R^2 (alpha - sin alpha) / 2 = 0.3623443 at the rise
// 2 - sqrt 3 and pi R^2 minus that, 12.2040263, at the rise 2 + sqrt 3.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "didivaze/profil_section_outline.h"

namespace {
struct P {
    double y, z, bulge;
};

class Section_Outline_Test : public ::testing::Test {
  protected:
    void SetUp() override { Profil_Outline_Clear(); }
    void TearDown() override { Profil_Outline_Clear(); }

    // One ring into the open builder.
    static void Ring(const std::vector<P> &points, int orientation)
    {
        Profil_Outline_Next_Ring();
        for (const P &p : points)
            Profil_Outline_Add_Point(p.y, p.z, p.bulge);
        Profil_Outline_End_Ring(orientation);
    }

    static std::vector<P> Points(int i, int n)
    {
        std::vector<P> out;
        const int count = Profil_Outline_Ring_Size(i, n);
        for (int m = 0; m < count; ++m) {
            P p{};
            EXPECT_EQ(Profil_Outline_Point(i, n, m, &p.y, &p.z, &p.bulge), 1);
            out.push_back(p);
        }
        return out;
    }
};

const std::vector<P> SQUARE_CCW = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
const std::vector<P> SQUARE_CW = {{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}};

TEST_F(Section_Outline_Test, OrientationKeepsOrReversesTheRing)
{
    ASSERT_EQ(Profil_Outline_Begin(2, 2), 1);
    Ring(SQUARE_CCW, 1);
    Ring(SQUARE_CW, 1);
    EXPECT_EQ(Profil_Outline_Count(), 0); // nothing before Finish
    ASSERT_EQ(Profil_Outline_Finish(), 2);
    const std::vector<P> kept = Points(0, 0);
    ASSERT_EQ(kept.size(), 4u);
    for (size_t m = 0; m < 4; ++m) {
        EXPECT_EQ(kept[m].y, SQUARE_CCW[m].y);
        EXPECT_EQ(kept[m].z, SQUARE_CCW[m].z);
    }
    // Reversed: the closing copy (0, 0) comes first, then the points
    // backwards.
    const std::vector<P> turned = Points(1, 0);
    const double want[4][2] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    for (size_t m = 0; m < 4; ++m) {
        EXPECT_EQ(turned[m].y, want[m][0]);
        EXPECT_EQ(turned[m].z, want[m][1]);
    }
    EXPECT_DOUBLE_EQ(PROFIL_OUTLINE.polygons[1].area, 100.0);
    EXPECT_DOUBLE_EQ(PROFIL_OUTLINE.total_area, 200.0);
}

// A square with a hole given counter-clockwise and closed with -1: the hole
// is reversed, has a negative area and belongs to the square; a ring of area
// 0 takes no part; the accessors refuse indexes out of range.
TEST_F(Section_Outline_Test, PolygonWithHoleAndAccessors)
{
    ASSERT_EQ(Profil_Outline_Begin(3, 2), 1);
    Ring(SQUARE_CCW, 1);
    Ring({{2, 2, 0}, {8, 2, 0}, {8, 8, 0}, {2, 8, 0}}, -1);
    Ring({{1, 1, 0}, {5, 1, 0}, {9, 1, 0}}, 0); // a line: area 0
    ASSERT_EQ(Profil_Outline_Finish(), 1);
    EXPECT_EQ(Profil_Outline_Hole_Count(0), 1);
    EXPECT_DOUBLE_EQ(PROFIL_OUTLINE.rings[1].area, -36.0);
    EXPECT_DOUBLE_EQ(PROFIL_OUTLINE.polygons[0].area, 64.0);
    EXPECT_EQ(PROFIL_OUTLINE.rings[2].area, 0.0);
    double y0, y1, z0, z1;
    ASSERT_EQ(Profil_Outline_Extents(&y0, &y1, &z0, &z1), 1);
    EXPECT_EQ(y0, 0.0);
    EXPECT_EQ(y1, 10.0);
    EXPECT_EQ(z0, 0.0);
    EXPECT_EQ(z1, 10.0);

    double y = 7, z = 7, b = 7;
    ASSERT_EQ(Profil_Outline_First_Point(0, 1, &y, &z, &b), 1); // the last hole
    EXPECT_EQ(y, 2.0);
    EXPECT_EQ(z, 2.0);
    y = 7;
    EXPECT_EQ(Profil_Outline_First_Point(0, 2, &y, &z, &b), 0);
    EXPECT_EQ(Profil_Outline_Point(0, 0, 4, &y, &z, &b), 0); // m = point count
    EXPECT_EQ(Profil_Outline_Point(1, 0, 0, &y, &z, &b), 0);
    EXPECT_EQ(Profil_Outline_Point(0, -1, 0, &y, &z, &b), 0);
    EXPECT_EQ(y, 7.0);
    EXPECT_EQ(Profil_Outline_Ring_Size(0, 2), 0);
    EXPECT_EQ(Profil_Outline_Ring_Size(0, 1), 4);
    EXPECT_EQ(Profil_Outline_Hole_Count(3), 0);

    Profil_Outline_Clear();
    EXPECT_EQ(Profil_Outline_Count(), 0);
    EXPECT_EQ(Profil_Outline_Extents(&y0, &y1, &z0, &z1), 0);
}

// Two box outlines, one inside the hole of the other: each hole belongs to
// the outer ring that directly surrounds it, so both polygons keep sound
// ring chains and areas (100^2 - 80^2 = 3600 and 60^2 - 40^2 = 2000).
TEST_F(Section_Outline_Test, NestedOutlineHolesGoToTheInnermostPolygon)
{
    auto square = [](double a, double b) {
        return std::vector<P>{{a, a, 0}, {b, a, 0}, {b, b, 0}, {a, b, 0}};
    };
    ASSERT_EQ(Profil_Outline_Begin(4, 2), 1);
    Ring(square(0, 100), 1);
    Ring(square(10, 90), -1);
    Ring(square(20, 80), 1);
    Ring(square(30, 70), -1);
    ASSERT_EQ(Profil_Outline_Finish(), 2);
    EXPECT_EQ(Profil_Outline_Hole_Count(0), 1);
    EXPECT_EQ(Profil_Outline_Hole_Count(1), 1);
    EXPECT_DOUBLE_EQ(PROFIL_OUTLINE.polygons[0].area, 3600.0);
    EXPECT_DOUBLE_EQ(PROFIL_OUTLINE.polygons[1].area, 2000.0);
    double y = 0, z = 0;
    Profil_Outline_First_Point(0, 1, &y, &z, nullptr);
    EXPECT_EQ(y, 10.0);
    Profil_Outline_First_Point(1, 1, &y, &z, nullptr);
    EXPECT_EQ(y, 30.0);
    EXPECT_EQ(PROFIL_OUTLINE.polygons[0].first->next->next, nullptr);
}

// The half disc (-1, 0) -> (1, 0), back along an arc of bulge 1 (left of
// the return direction, so the ring as given turns clockwise), closed with
// orientation +1 in each arc mode.
TEST_F(Section_Outline_Test, HalfDiscInTheThreeArcModes)
{
    struct Case {
        int arc_mode;
        int points;
        double area;
    };
    const Case cases[] = {{2, 2, M_PI / 2}, {1, 2 + 31, 1.5707185}, {0, 2 + 13, 1.5698808}};
    for (const Case &c : cases) {
        ASSERT_EQ(Profil_Outline_Begin(1, c.arc_mode), 1);
        Ring({{-1, 0, 0}, {1, 0, 1}}, 1);
        ASSERT_EQ(Profil_Outline_Finish(), 1) << c.arc_mode;
        EXPECT_EQ(Profil_Outline_Ring_Size(0, 0), c.points) << c.arc_mode;
        EXPECT_NEAR(PROFIL_OUTLINE.rings[0].area, c.area, 1e-6) << c.arc_mode;
        const std::vector<P> pts = Points(0, 0);
        if (c.arc_mode == 2) {
            // Reversed: the arc now runs (-1, 0) -> (1, 0) on the right.
            EXPECT_EQ(pts[0].y, -1.0);
            EXPECT_EQ(pts[0].bulge, -1.0);
            EXPECT_EQ(pts[1].bulge, 0.0);
        } else {
            // Sampled points lie below the chord at radius rho and carry no
            // bulge.
            const double theta = M_PI / (c.points - 1);
            const double rho = 1 + (theta / std::sin(theta) - 1) / 2;
            for (size_t m = 1; m + 1 < pts.size(); ++m) {
                EXPECT_NEAR(std::hypot(pts[m].y, pts[m].z), rho, 1e-12);
                EXPECT_LT(pts[m].z, 0.0);
                EXPECT_EQ(pts[m].bulge, 0.0);
            }
        }
    }
}

TEST_F(Section_Outline_Test, PointsOutsideAnOpenRingAreIgnored)
{
    ASSERT_EQ(Profil_Outline_Begin(1, 2), 1);
    Profil_Outline_Add_Point(5, 5, 0); // ring 0: none open
    Ring(SQUARE_CCW, 1);
    Profil_Outline_Add_Point(5, 5, 0); // ring closed
    Profil_Outline_Next_Ring();
    Profil_Outline_Add_Point(5, 5, 0); // ring 2 of 1
    Profil_Outline_End_Ring(1);
    ASSERT_EQ(Profil_Outline_Finish(), 1);
    EXPECT_EQ(Profil_Outline_Ring_Size(0, 0), 4);
}

// Bulges stay in arc mode 2: two rings with bulges keep their point counts.
TEST_F(Section_Outline_Test, ArcModeTwoKeepsBulges)
{
    ASSERT_EQ(Profil_Outline_Begin(2, 2), 1);
    // Both arcs bulge out of the square: right of the upward chord
    // (4,0)->(4,4) and right of the downward chord (0,4)->(0,0).
    Ring({{0, 0, 0}, {4, 0, -0.5}, {4, 4, 0}, {0, 4, -0.5}}, 1);
    Ring({{10, 0, 1}, {12, 0, 1}}, 1); // a full circle of radius 1, given clockwise
    ASSERT_EQ(Profil_Outline_Finish(), 2);
    EXPECT_EQ(Profil_Outline_Ring_Size(0, 0), 4);
    EXPECT_EQ(Profil_Outline_Ring_Size(1, 0), 2);
    const double seg = Profil_Arc_Segment_Area(0, 0, 0, 4, -0.5);
    EXPECT_GT(seg, 0.0);
    EXPECT_NEAR(PROFIL_OUTLINE.rings[0].area, 16.0 + 2 * seg, 1e-12);
    EXPECT_NEAR(PROFIL_OUTLINE.rings[1].area, M_PI, 1e-8);
    double b = 0;
    Profil_Outline_Point(0, 0, 1, nullptr, nullptr, &b);
    EXPECT_EQ(b, -0.5);
}

TEST_F(Section_Outline_Test, CircleInTheThreeModes)
{
    struct Case {
        int mode;
        int points;
    };
    for (const Case c : {Case{1, 60}, Case{2, 2}, Case{0, 24}, Case{7, 24}}) {
        Profil_Outline_Circle(10, c.mode);
        ASSERT_EQ(Profil_Outline_Count(), 1);
        EXPECT_EQ(Profil_Outline_Hole_Count(0), 0);
        ASSERT_EQ(Profil_Outline_Ring_Size(0, 0), c.points) << c.mode;
        // The area is that of the circle, not of its polygon.
        EXPECT_NEAR(PROFIL_OUTLINE.rings[0].area, 78.5398, 1e-12);
        EXPECT_NEAR(PROFIL_OUTLINE.polygons[0].area, 78.5398, 1e-12);
        double y0, y1, z0, z1;
        ASSERT_EQ(Profil_Outline_Extents(&y0, &y1, &z0, &z1), 1);
        EXPECT_EQ(y0, -5.0);
        EXPECT_EQ(y1, 5.0);
        EXPECT_EQ(z0, -5.0);
        EXPECT_EQ(z1, 5.0);
        const std::vector<P> pts = Points(0, 0);
        EXPECT_EQ(pts[0].y, 5.0);
        EXPECT_EQ(pts[0].z, 0.0);
        for (const P &p : pts) {
            EXPECT_NEAR(std::hypot(p.y, p.z), 5.0, 1e-9);
            EXPECT_EQ(p.bulge, c.mode == 2 ? -5.0 : 0.0);
        }
        EXPECT_GT(pts[1].z, 0.0); // turning from +y towards +z
    }
}

TEST_F(Section_Outline_Test, ArcSegmentArea)
{
    struct Case {
        double y1, z1, y2, z2, h, area;
    };
    const Case cases[] = {
        {-1, 0, 1, 0, 1, -M_PI / 2},                                  // half circle left
        {-1, 0, 1, 0, -1, M_PI / 2},                                  // half circle right
        {0, 0, 2, 0, -(2 - std::sqrt(3.0)), 0.36234429},              // minor, right
        {0, 0, 2, 0, 2 - std::sqrt(3.0), -0.36234429},                // minor, left
        {0, 0, 2, 0, 2 + std::sqrt(3.0), -12.20402632},               // major, left
        {0, 0, 0.00005, 0, 1, 0.0},                                   // chord below 1e-4
    };
    for (const Case &c : cases)
        EXPECT_NEAR(Profil_Arc_Segment_Area(c.y1, c.z1, c.y2, c.z2, c.h), c.area, 1e-7) << c.h;
}

TEST_F(Section_Outline_Test, PointInPolygon)
{
    const double big = 3e6; // 1000 * 3e6 does not fit a 32-bit int
    for (double o : {0.0, big}) {
        ASSERT_EQ(Profil_Outline_Begin(1, 2), 1);
        Ring({{o, o, 0}, {o + 10, o, 0}, {o + 10, o + 10, 0}, {o, o + 10, 0}}, 1);
        ASSERT_EQ(Profil_Outline_Finish(), 1);
        const Profil_Outline_Vertex *first = PROFIL_OUTLINE.rings[0].first;
        EXPECT_EQ(Profil_Point_In_Polygon(first, o + 5, o + 5), 1) << o;
        EXPECT_EQ(Profil_Point_In_Polygon(first, o + 15, o + 5), 0) << o;
        EXPECT_EQ(Profil_Point_In_Polygon(first, o - 1, o + 5), 0) << o;
        EXPECT_EQ(Profil_Point_In_Polygon(first, o + 0.0005, o + 0.0005), 0) << o; // at a vertex
        EXPECT_EQ(Profil_Point_In_Polygon(first, o + 9.99, o + 0.01), 1) << o;
    }
}
} // namespace
