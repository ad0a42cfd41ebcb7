// Geometry kit: a line, a segment and a second polyline against a polyline,
// and self-crossings. Crossing points worked out by hand; the allocating
// forms are called with earlier results passed back in, and the tools'
// block count shows every result released.
#include <gtest/gtest.h>

#include <vector>

#include "itools/util_alloc.h"
#include "kits/geometry/geom_polyline.h"

namespace {
// Square (0,0), (2,0), (2,2), (0,2).
const double SQ_X[4] = {0, 2, 2, 0}, SQ_Y[4] = {0, 0, 2, 2};

// Checks count and points of a result against the expected points.
void Expect_Points(int count, const double *ox, const double *oy,
                   const std::vector<std::pair<double, double>> &expected, const char *what)
{
    ASSERT_EQ(count, static_cast<int>(expected.size())) << what;
    for (int i = 0; i < count; ++i) {
        EXPECT_NEAR(ox[i], expected[i].first, 1e-12) << what << " point " << i;
        EXPECT_NEAR(oy[i], expected[i].second, 1e-12) << what << " point " << i;
    }
}
} // namespace

TEST(Geom_Polyline, LineAgainstPolyline)
{
    int blocks = Util_Alloc_Count();
    double *ox = nullptr, *oy = nullptr;
    // y = x through the square: (0,0) on the first edge, (2,2) on the second
    // and the third (once: the same as the point before), and (0,0) again on
    // the closing edge (not compared with the first point).
    const double diag_x[2] = {-1, 3}, diag_y[2] = {-1, 3};
    int n = Geom_Intersect_Line_Polyline(4, SQ_X, SQ_Y, 1, diag_x, diag_y, &ox, &oy);
    Expect_Points(n, ox, oy, {{0, 0}, {2, 2}, {0, 0}}, "diagonal");
    // Open, the closing edge is not visited. The earlier result goes back in.
    n = Geom_Intersect_Line_Polyline(4, SQ_X, SQ_Y, 0, diag_x, diag_y, &ox, &oy);
    Expect_Points(n, ox, oy, {{0, 0}, {2, 2}}, "diagonal, open");
    // Along the bottom edge: that edge gives nothing, its neighbours their
    // end points.
    const double bottom_x[2] = {-1, 5}, bottom_y[2] = {0, 0};
    n = Geom_Intersect_Line_Polyline(4, SQ_X, SQ_Y, 1, bottom_x, bottom_y, &ox, &oy);
    Expect_Points(n, ox, oy, {{2, 0}, {0, 0}}, "along an edge");
    // Missing the square: both released.
    const double miss_x[2] = {5, 6}, miss_y[2] = {0, 1};
    EXPECT_EQ(Geom_Intersect_Line_Polyline(4, SQ_X, SQ_Y, 1, miss_x, miss_y, &ox, &oy), 0);
    EXPECT_EQ(ox, nullptr);
    EXPECT_EQ(oy, nullptr);
    EXPECT_EQ(Util_Alloc_Count(), blocks);

    // Near the tip (1,1) of (0,-1), (1,1), (2,-1) the line y = 1 - 0.000004
    // crosses at x = 1 -+ 0.000002: 0.000004 apart is a second point at 6
    // decimals, the same point at 5 (the fixed form).
    const double tip_x[3] = {0, 1, 2}, tip_y[3] = {-1, 1, -1};
    const double near_x[2] = {0, 2}, near_y[2] = {1 - 0.000004, 1 - 0.000004};
    n = Geom_Intersect_Line_Polyline(3, tip_x, tip_y, 0, near_x, near_y, &ox, &oy);
    Expect_Points(n, ox, oy, {{0.999998, 0.999996}, {1.000002, 0.999996}}, "near the tip");
    double fx[10], fy[10];
    n = Geom_Intersect_Line_Polyline_Fixed(3, tip_x, tip_y, 0, near_x, near_y, fx, fy);
    Expect_Points(n, fx, fy, {{0.999998, 0.999996}}, "near the tip, fixed");
    Util_Free(&ox);
    Util_Free(&oy);
    EXPECT_EQ(Util_Alloc_Count(), blocks);
}

TEST(Geom_Polyline, FixedFormsStopAtTenPoints)
{
    // Comb (0,0), (1,2), (2,0), ... (14,0): the line y = 1 crosses its 14
    // segments at x = 0.5, 1.5, ..., 13.5.
    double x[15], y[15];
    for (int i = 0; i < 15; ++i) {
        x[i] = i;
        y[i] = i % 2 ? 2 : 0;
    }
    const double lx[2] = {0, 1}, ly[2] = {1, 1};
    double ox[12], oy[12];
    for (int i = 0; i < 12; ++i)
        ox[i] = oy[i] = -7;
    EXPECT_EQ(Geom_Intersect_Line_Polyline_Fixed(15, x, y, 0, lx, ly, ox, oy), 10);
    EXPECT_NEAR(ox[9], 9.5, 1e-12);
    EXPECT_EQ(ox[10], -7.0); // nothing written past ten points
    EXPECT_EQ(Geom_Intersect_Segment_Polyline_Fixed(15, x, y, 0, -1, 1, 20, 1, ox, oy), 10);
    EXPECT_NEAR(ox[9], 9.5, 1e-12);
    EXPECT_NEAR(oy[9], 1.0, 1e-12);
    EXPECT_EQ(ox[10], -7.0);
    // The allocating forms hold all 14.
    double *ax = nullptr, *ay = nullptr;
    EXPECT_EQ(Geom_Intersect_Line_Polyline(15, x, y, 0, lx, ly, &ax, &ay), 14);
    EXPECT_NEAR(ax[13], 13.5, 1e-12);
    EXPECT_EQ(Geom_Intersect_Segment_Polyline(15, x, y, 0, -1, 1, 20, 1, &ax, &ay), 14);
    EXPECT_NEAR(ax[13], 13.5, 1e-12);
    Util_Free(&ax);
    Util_Free(&ay);
    // Too few points for a segment.
    EXPECT_EQ(Geom_Intersect_Segment_Polyline_Fixed(1, x, y, 0, -1, 1, 20, 1, ox, oy), 0);
    EXPECT_EQ(Geom_Intersect_Segment_Polyline_Fixed(0, x, y, 1, -1, 1, 20, 1, ox, oy), 0);
}

TEST(Geom_Polyline, SegmentAgainstPolyline)
{
    int blocks = Util_Alloc_Count();
    double *ox = nullptr, *oy = nullptr;
    // y = 2x - 2 from (0.5,-1) to (2.5,3) enters at (1,0) and leaves through
    // the corner (2,2) (point 2), which both edges meeting there report.
    int n = Geom_Intersect_Segment_Polyline(4, SQ_X, SQ_Y, 1, 0.5, -1, 2.5, 3, &ox, &oy);
    Expect_Points(n, ox, oy, {{1, 0}, {2, 2}, {2, 2}}, "through corner 2");
    // Touching only that corner, the second report is the last point and
    // equals the first: dropped.
    n = Geom_Intersect_Segment_Polyline(4, SQ_X, SQ_Y, 1, 1, 3, 3, 1, &ox, &oy);
    Expect_Points(n, ox, oy, {{2, 2}}, "touching corner 2");
    // Through the corner (0,0) (point 0): found on the first and on the
    // closing edge; the last point equals the first and is dropped.
    n = Geom_Intersect_Segment_Polyline(4, SQ_X, SQ_Y, 1, -1, 1, 1, -1, &ox, &oy);
    Expect_Points(n, ox, oy, {{0, 0}}, "corner 0");
    double fx[10], fy[10];
    n = Geom_Intersect_Segment_Polyline_Fixed(4, SQ_X, SQ_Y, 1, -1, 1, 1, -1, fx, fy);
    Expect_Points(n, fx, fy, {{0, 0}, {0, 0}}, "corner 0, fixed");
    // Across the square: (0, 1) and (2, 1) in the order of the edges.
    n = Geom_Intersect_Segment_Polyline(4, SQ_X, SQ_Y, 1, -1, 1, 3, 1, &ox, &oy);
    Expect_Points(n, ox, oy, {{2, 1}, {0, 1}}, "across");
    // A segment inside touches nothing.
    EXPECT_EQ(Geom_Intersect_Segment_Polyline(4, SQ_X, SQ_Y, 1, 0.5, 0.5, 1.5, 1.5, &ox, &oy), 0);
    EXPECT_EQ(ox, nullptr);
    EXPECT_EQ(oy, nullptr);
    EXPECT_EQ(Util_Alloc_Count(), blocks);
}

TEST(Geom_Polyline, PolylinesCrossingEachOther)
{
    int blocks = Util_Alloc_Count();
    double *ox = nullptr, *oy = nullptr;
    // Two segments: y = x and y = 2 - x cross at (1, 1).
    const double ax[2] = {0, 2}, ay[2] = {0, 2}, bx[2] = {0, 2}, by[2] = {2, 0};
    int n = Geom_Intersect_Polylines(2, ax, ay, 0, 2, bx, by, 0, &ox, &oy);
    Expect_Points(n, ox, oy, {{1, 1}}, "two segments");
    // Apart: both released, even with an earlier result passed in.
    const double cx[2] = {5, 6}, cy[2] = {0, 0};
    EXPECT_EQ(Geom_Intersect_Polylines(2, ax, ay, 0, 2, cx, cy, 0, &ox, &oy), 0);
    EXPECT_EQ(ox, nullptr);
    EXPECT_EQ(oy, nullptr);
    // The line y = 1 meets the tip (1,1) of (0,0), (1,1), (2,0): found by
    // both segments of the tip, stored once.
    const double tx[3] = {0, 1, 2}, ty[3] = {0, 1, 0}, hx[2] = {-1, 3}, hy[2] = {1, 1};
    n = Geom_Intersect_Polylines(3, tx, ty, 0, 2, hx, hy, 0, &ox, &oy);
    Expect_Points(n, ox, oy, {{1, 1}}, "through a vertex");
    // A polyline without segments.
    EXPECT_EQ(Geom_Intersect_Polylines(1, tx, ty, 0, 2, hx, hy, 0, &ox, &oy), 0);
    EXPECT_EQ(ox, nullptr);
    EXPECT_EQ(Util_Alloc_Count(), blocks);
}

TEST(Geom_Polyline, ZigZagsCrossingTwentyFiveTimes)
{
    // A: (0,0), (1,10), (2,0), (3,10), (4,0), (5,10): five steep segments,
    // segment i over x in [i, i+1] from y 0 to 10 or back.
    // B: (-1,1), (6,2), (-1,3), (6,4), (-1,5), (6,6): five flat segments
    // across x in [-1, 6], segment j between y = j+1 and j+2.
    // Every segment of A crosses every segment of B once: 25 points, far more
    // than the 12 of nA + nB.
    const double ax[6] = {0, 1, 2, 3, 4, 5}, ay[6] = {0, 10, 0, 10, 0, 10};
    const double bx[6] = {-1, 6, -1, 6, -1, 6}, by[6] = {1, 2, 3, 4, 5, 6};
    int blocks = Util_Alloc_Count();
    double *ox = nullptr, *oy = nullptr;
    ASSERT_EQ(Geom_Intersect_Polylines(6, ax, ay, 0, 6, bx, by, 0, &ox, &oy), 25);
    // In visiting order: point k on segment k / 5 of A and k % 5 of B.
    for (int k = 0; k < 25; ++k) {
        int i = k / 5, j = k % 5;
        EXPECT_GE(ox[k], i) << k;
        EXPECT_LE(ox[k], i + 1) << k;
        EXPECT_GE(oy[k], j + 1) << k;
        EXPECT_LE(oy[k], j + 2) << k;
    }
    // First: y = 10 x and y = 1 + (x + 1)/7 give 69 x = 8.
    EXPECT_NEAR(ox[0], 8.0 / 69, 1e-12);
    EXPECT_NEAR(oy[0], 80.0 / 69, 1e-12);
    // Last: y = 10 (x - 4) and y = 5 + (x + 1)/7 give 69 x = 316.
    EXPECT_NEAR(ox[24], 316.0 / 69, 1e-12);
    EXPECT_NEAR(oy[24], 400.0 / 69, 1e-12);
    // Passed back in, the result is rebuilt the same.
    ASSERT_EQ(Geom_Intersect_Polylines(6, ax, ay, 0, 6, bx, by, 0, &ox, &oy), 25);
    EXPECT_NEAR(ox[24], 316.0 / 69, 1e-12);
    Util_Free(&ox);
    Util_Free(&oy);
    EXPECT_EQ(Util_Alloc_Count(), blocks);
}

TEST(Geom_Polyline, SelfIntersections)
{
    struct Case {
        const char *what;
        std::vector<double> x, y;
        int closed, count;
    };
    const Case cases[] = {
        // (0,0)-(1,1) and (1,0)-(0,1) cross at (0.5, 0.5); neighbours meet
        // only at their shared points.
        {"figure eight", {0, 1, 1, 0}, {0, 1, 0, 1}, 1, 1},
        {"convex square", {0, 1, 1, 0}, {0, 0, 1, 1}, 1, 0},
        {"open Z crossing once", {0, 2, 2, 0}, {0, 2, 0, 2}, 0, 1},
        {"open, too short", {0, 1}, {0, 1}, 0, 0},
        // (4,2) -> (2,0) ends on the inside of the first segment and
        // (2,0) -> (1,3) starts there: the touch counts for both pairs.
        {"vertex on an earlier segment", {0, 4, 4, 2, 1}, {0, 0, 2, 0, 3}, 0, 2},
        // Star of five points: every edge crosses the two edges it does not
        // touch.
        {"pentagram",
         {0, 0.5877852522924731, -0.9510565162951535, 0.9510565162951536, -0.5877852522924732},
         {1, -0.8090169943749475, 0.30901699437494745, 0.30901699437494723, -0.8090169943749473},
         1,
         5},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Geom_Count_Self_Intersections(static_cast<int>(c.x.size()), c.x.data(),
                                                c.y.data(), c.closed),
                  c.count)
            << c.what;
}
