// Outline integrals of the thin-walled module: the ten area integrals of
// closed polygons summed segment by segment, their extents, and the walk
// check of a centre line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "didivaze/dwqb_integrals.h"
#include "tests/didivaze/dwqb_fixture.h"

namespace {

struct Point {
    double y, z;
};

std::vector<double> Polygon_Sums(const std::vector<Point> &p, int *extents_set = nullptr)
{
    std::vector<double> sums(DWQB_SEGMENT_SUMS, 0.0);
    int set = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Point &a = p[i];
        const Point &b = p[(i + 1) % p.size()];
        Dwqb_Add_Segment_Integrals(sums.data(), &set, a.y, a.z, b.y, b.z);
    }
    if (extents_set)
        *extents_set = set;
    return sums;
}

// Unit square (0,0) (1,0) (1,1) (0,1): integrals of 1, y, z, y2, yz, z2, y3,
// y2z, yz2, z3 over [0,1]2 are 1, 1/2, 1/2, 1/3, 1/4, 1/3, 1/4, 1/6, 1/6,
// 1/4; clockwise the negatives with the same extents.
TEST(Dwqb_Outline_Integrals, UnitSquareBothOrientations)
{
    const double expected[10] = {1, 0.5, 0.5, 1.0 / 3, 0.25, 1.0 / 3, 0.25, 1.0 / 6, 1.0 / 6, 0.25};
    std::vector<Point> ccw = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    std::vector<Point> cw = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (int orientation = 0; orientation < 2; ++orientation) {
        int set = 0;
        std::vector<double> s = Polygon_Sums(orientation == 0 ? ccw : cw, &set);
        double sign = orientation == 0 ? 1.0 : -1.0;
        for (int i = 0; i < 10; ++i)
            EXPECT_NEAR(s[i], sign * expected[i], 1e-15) << "integral " << i << " orientation " << orientation;
        EXPECT_EQ(set, 1);
        EXPECT_EQ(s[DWQB_SUM_Y_MIN], 0.0);
        EXPECT_EQ(s[DWQB_SUM_Y_MAX], 1.0);
        EXPECT_EQ(s[DWQB_SUM_Z_MIN], 0.0);
        EXPECT_EQ(s[DWQB_SUM_Z_MAX], 1.0);
    }
}

// A segment through the origin spans no triangle; a single segment running
// in -y and -z still gives ordered extents.
TEST(Dwqb_Outline_Integrals, SegmentThroughOriginAndFirstSegmentExtents)
{
    double sums[DWQB_SEGMENT_SUMS] = {};
    int set = 0;
    Dwqb_Add_Segment_Integrals(sums, &set, 3, -2, -1.5, 1);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(sums[i], 0.0) << i;
    EXPECT_EQ(sums[DWQB_SUM_Y_MIN], -1.5);
    EXPECT_EQ(sums[DWQB_SUM_Y_MAX], 3.0);
    EXPECT_EQ(sums[DWQB_SUM_Z_MIN], -2.0);
    EXPECT_EQ(sums[DWQB_SUM_Z_MAX], 1.0);
}

// Right triangle (0,0) (b,0) (0,h), b = 3, h = 2, by integration over y with
// the height h (1 - y/b): integral of y3 = h b4/20 = 8.1, of y2 z = h2 b3/60
// = 1.8, of y z2 = h3 b2/60 = 1.2, of z3 = b h4/20 = 2.4, A = 3, and the
// second moments about the origin b3 h/12 = 4.5, b h3/12 = 2, b2 h2/24 = 1.5.
TEST(Dwqb_Outline_Integrals, RightTriangleByHand)
{
    std::vector<double> s = Polygon_Sums({{0, 0}, {3, 0}, {0, 2}});
    const double expected[10] = {3, 3, 2, 4.5, 1.5, 2, 8.1, 1.8, 1.2, 2.4};
    for (int i = 0; i < 10; ++i)
        EXPECT_NEAR(s[i], expected[i], 1e-12) << "integral " << i;
}

// A pentagon away from the origin against the polygon moment formulas
// (C. Steger, "On the calculation of arbitrary moments of polygons", TU
// Muenchen FGBV-96-05, 1996), with a_i = y_i z_{i+1} - y_{i+1} z_i.
TEST(Dwqb_Outline_Integrals, PentagonAgainstPolygonFormulas)
{
    std::vector<Point> p = {{2, 1}, {6, 0.5}, {7, 4}, {4, 6}, {1.5, 3.5}};
    double ref[10] = {};
    for (size_t i = 0; i < p.size(); ++i) {
        double y1 = p[i].y, z1 = p[i].z;
        double y2 = p[(i + 1) % p.size()].y, z2 = p[(i + 1) % p.size()].z;
        double a = y1 * z2 - y2 * z1;
        ref[0] += a / 2;
        ref[1] += a * (y1 + y2) / 6;
        ref[2] += a * (z1 + z2) / 6;
        ref[3] += a * (y1 * y1 + y1 * y2 + y2 * y2) / 12;
        ref[4] += a * (2 * y1 * z1 + y1 * z2 + y2 * z1 + 2 * y2 * z2) / 24;
        ref[5] += a * (z1 * z1 + z1 * z2 + z2 * z2) / 12;
        ref[6] += a * (y1 * y1 * y1 + y1 * y1 * y2 + y1 * y2 * y2 + y2 * y2 * y2) / 20;
        ref[7] += a * (z1 * (3 * y1 * y1 + 2 * y1 * y2 + y2 * y2) + z2 * (y1 * y1 + 2 * y1 * y2 + 3 * y2 * y2)) / 60;
        ref[8] += a * (y1 * (3 * z1 * z1 + 2 * z1 * z2 + z2 * z2) + y2 * (z1 * z1 + 2 * z1 * z2 + 3 * z2 * z2)) / 60;
        ref[9] += a * (z1 * z1 * z1 + z1 * z1 * z2 + z1 * z2 * z2 + z2 * z2 * z2) / 20;
    }
    std::vector<double> s = Polygon_Sums(p);
    for (int i = 0; i < 10; ++i)
        EXPECT_NEAR(s[i], ref[i], 1e-10 * std::max(1.0, std::fabs(ref[i]))) << "integral " << i;
    EXPECT_EQ(s[DWQB_SUM_Y_MIN], 1.5);
    EXPECT_EQ(s[DWQB_SUM_Y_MAX], 7.0);
    EXPECT_EQ(s[DWQB_SUM_Z_MIN], 0.5);
    EXPECT_EQ(s[DWQB_SUM_Z_MAX], 6.0);
    // Outside the ranges of k the triangle routines give 0.
    EXPECT_EQ(Dwqb_Triangle_Integral_Z(4, 1, 0, 0, 1), 0.0);
    EXPECT_EQ(Dwqb_Triangle_Integral_YZ(3, 1, 0, 0, 1), 0.0);
    EXPECT_EQ(Dwqb_Triangle_Integral_YYZ(2, 1, 0, 0, 1), 0.0);
}

// Two pieces that meet exactly are silent; a gap of 0.001 prints one jump
// line with |dy| + |dz| = 1.00e-03. The first three integrals of the pieces
// add up: the triangle (0,0) (2,0) (2,1) has A = 1, integral of y = 4/3,
// of z = 1/3.
TEST(Dwqb_Outline_Integrals, WalkCheckOfCentreLinePieces)
{
    int id = 7;
    Dwqb_Walk_Check check = {&id, 0, 2.5, 0, 0, 0, 0, 0};
    ::testing::internal::CaptureStdout();
    Apply_Init_Line_Shear_Constants(2, 0, 2, 1, -1, 1, &check);
    Apply_Init_Line_Shear_Constants(2, 1, 0, 0, -1, 1, &check);
    std::string quiet = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(quiet, "");
    EXPECT_NEAR(check.A, 1.0, 1e-15);
    EXPECT_NEAR(check.Sy, 4.0 / 3.0, 1e-15);
    EXPECT_NEAR(check.Sz, 1.0 / 3.0, 1e-15);

    ::testing::internal::CaptureStdout();
    EXPECT_EQ(Apply_Init_Line_Shear_Constants(0.001, 0, 1, 0, 0, 1, &check), 1);
    std::string jump = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(Count_Of(jump, "Apply_Init_Line_Shear_Constants(7, 2.50): Sprung (1.00e-03)"), 1) << jump;
    EXPECT_EQ(check.y_prev, 1.0);
}

} // namespace
