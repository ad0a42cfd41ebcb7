// Geometry kit: crossings of lines and segments, rays, and the overlap of
// parallel segments. Expected points worked out by hand from the line
// equations.
#include <gtest/gtest.h>

#include "kits/geometry/geom_intersect.h"

TEST(Geom_Intersect, LineCrossingAndSegmentCrossing)
{
    struct Case {
        const char *what;
        double x1, y1, x2, y2, x3, y3, x4, y4;
        int parallel; // Geom_Line_Crossing_Point
        int within;   // Geom_Intersect_Lines
        double x, y;
    };
    const Case cases[] = {
        {"diagonals", 0, 0, 4, 4, 0, 4, 4, 0, 0, 1, 2, 2},
        {"vertical x horizontal", 1, -1, 1, 3, -2, 0.5, 5, 0.5, 0, 1, 1, 0.5},
        {"horizontal x vertical", -2, 0.5, 5, 0.5, 1, -1, 1, 3, 0, 1, 1, 0.5},
        {"shared end point", 0, 0, 1, 1, 1, 1, 2, 0, 0, 1, 1, 1},
        // x beyond the end x = 2 by 0.000004 rounds to 0 at 5 decimals.
        {"0.000004 beyond", 0, 0, 2, 0, 2.000004, -1, 2.000004, 1, 0, 1, 2.000004, 0},
        {"0.000006 beyond", 0, 0, 2, 0, 2.000006, -1, 2.000006, 1, 0, 0, 2.000006, 0},
        // Lines y = x and y = 3 - x cross at (1.5, 1.5), off both segments.
        {"lines cross off the segments", 0, 0, 1, 1, 3, 0, 4, -1, 0, 0, 1.5, 1.5},
        {"two verticals", 1, 0, 1, 1, 5, 0, 5, 2, 1, 0, 0, 0},
        {"same line", 0, 0, 1, 1, 2, 2, 3, 3, 1, 0, 0, 0},
        // Slopes 1 and 1.000009 are equal within 0.00001.
        {"slopes within T", 0, 0, 1, 1, 0, 1, 1, 2.000009, 1, 0, 0, 0},
    };
    for (const Case &c : cases) {
        double x = -7, y = -7;
        EXPECT_EQ(Geom_Line_Crossing_Point(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, &x, &y),
                  c.parallel)
            << c.what;
        EXPECT_NEAR(x, c.x, 1e-12) << c.what;
        EXPECT_NEAR(y, c.y, 1e-12) << c.what;
        x = y = -7;
        EXPECT_EQ(Geom_Intersect_Lines(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, &x, &y),
                  c.within)
            << c.what;
        EXPECT_NEAR(x, c.x, 1e-12) << c.what;
        EXPECT_NEAR(y, c.y, 1e-12) << c.what;
    }
    // A vertical and a horizontal segment cross exactly.
    double x, y;
    Geom_Intersect_Lines(0.3, -1, 0.3, 1, -1, 0.7, 1, 0.7, &x, &y);
    EXPECT_EQ(x, 0.3);
    EXPECT_EQ(y, 0.7);
}

TEST(Geom_Intersect, RayAgainstSegment)
{
    double x, y;
    // Ray from (0,0) along +x: a segment beyond P2 is found ...
    EXPECT_EQ(Geom_Intersect_Ray_Segment(0, 0, 1, 0, 5, -1, 5, 1, &x, &y), 1);
    EXPECT_NEAR(x, 5.0, 1e-9);
    EXPECT_NEAR(y, 0.0, 1e-9);
    // ... one behind P1 is not.
    EXPECT_EQ(Geom_Intersect_Ray_Segment(0, 0, 1, 0, -5, -1, -5, 1, &x, &y), 0);
    // Far away: the reach is 1000 times the largest coordinate.
    EXPECT_EQ(Geom_Intersect_Ray_Segment(0, 0, 1, 0, 9e5, -1, 9e5, 1, &x, &y), 1);
    EXPECT_NEAR(x, 9e5, 1e-6);
    // Far below zero: from x = -5e6 the segment at x = -2e6 lies 3e6 ahead,
    // beyond 1000 * max(1000, signed coordinates) = 1e6 but within the reach
    // of the largest magnitude, 1000 * 5e6.
    EXPECT_EQ(Geom_Intersect_Ray_Segment(-5e6, 0, -4.999999e6, 0, -2e6, -1, -2e6, 1, &x, &y), 1);
    EXPECT_NEAR(x, -2e6, 1e-3);
    EXPECT_NEAR(y, 0.0, 1e-9);
}

TEST(Geom_Intersect, LineAgainstSegment)
{
    struct Case {
        const char *what;
        double lx0, ly0, lx1, ly1, sx0, sy0, sx1, sy1;
        int result;
        double x, y;
    };
    const Case cases[] = {
        {"crossing", 0, 0, 1, 1, 0, 2, 2, 0, 1, 1, 1},
        // The line is not bounded by its two points.
        {"beyond the line's points", 0, 0, 1, 1, 9, 10, 11, 10, 1, 10, 10},
        {"crossing off the segment", 0, 0, 1, 1, 3, 0, 4, -1, 0, 1.5, 1.5},
        {"segment on the line", 0, 0, 1, 1, 2, 2, 3, 3, 2, 0, 0},
        // Parallel: 0.000000004 rounds to 0 at 8 decimals, 0.00000001 not.
        {"parallel 4e-9 away", 0, 0, 1, 0, 0, 4e-9, 1, 4e-9, 2, 0, 0},
        {"parallel 1e-8 away", 0, 0, 1, 0, 0, 1e-8, 1, 1e-8, 0, 0, 0},
        {"parallel verticals apart", 2, 0, 2, 1, 3, 0, 3, 5, 0, 0, 0},
        {"vertical segment", 0, 0, 2, 1, 4, -1, 4, 3, 1, 4, 2},
        // A vertical line beyond the segment's end x = 2: by 0.000000004 it
        // still counts (0 at 8 decimals), by 0.00000001 not.
        {"end + 4e-9", 2.000000004, 0, 2.000000004, 1, 0, 0, 2, 0, 1, 2.000000004, 0},
        {"end + 1e-8", 2.00000001, 0, 2.00000001, 1, 0, 0, 2, 0, 0, 2.00000001, 0},
    };
    for (const Case &c : cases) {
        const double lx[2] = {c.lx0, c.lx1}, ly[2] = {c.ly0, c.ly1};
        const double sx[2] = {c.sx0, c.sx1}, sy[2] = {c.sy0, c.sy1};
        double x = -7, y = -7;
        EXPECT_EQ(Geom_Intersect_Line_Segment(&x, &y, lx, ly, sx, sy), c.result) << c.what;
        EXPECT_NEAR(x, c.x, 1e-12) << c.what;
        EXPECT_NEAR(y, c.y, 1e-12) << c.what;
    }
}

TEST(Geom_Intersect, OverlapOfParallelSegments)
{
    struct Case {
        const char *what;
        double x1, y1, x2, y2, x3, y3, x4, y4;
        int overlap;
        double x_low, y_low, x_high, y_high;
    };
    const Case cases[] = {
        {"horizontal, other heights", 0, 0, 2, 0, 1, 1, 3, 1, 0, 0, 0, 0, 0},
        {"horizontal, same height", 0, 1, 2, 1, 3, 1, 1, 1, 1, 1, 1, 2, 1},
        {"vertical, same x", 2, 0, 2, 5, 2, 8, 2, 3, 1, 2, 3, 2, 5},
        {"vertical, other x", 2, 0, 2, 5, 3, 0, 3, 5, 0, 0, 0, 0, 0},
        // A falling segment turns into the rising diagonal of its box.
        {"rising and falling", 0, 0, 2, 2, 1, 3, 3, 1, 1, 1, 1, 2, 2},
        {"disjoint boxes", 0, 0, 1, 1, 2, 2, 3, 3, 0, 0, 0, 0, 0},
        {"boxes side by side in y", 0, 0, 1, 1, 0.5, 5, 1.5, 6, 0, 0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        double xl = 0, yl = 0, xh = 0, yh = 0;
        EXPECT_EQ(Geom_Boxes_Overlap(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, &xl, &yl,
                                     &xh, &yh),
                  c.overlap)
            << c.what;
        if (c.overlap) {
            EXPECT_EQ(xl, c.x_low) << c.what;
            EXPECT_EQ(yl, c.y_low) << c.what;
            EXPECT_EQ(xh, c.x_high) << c.what;
            EXPECT_EQ(yh, c.y_high) << c.what;
        }
    }
    // Slopes that differ leave the outputs untouched.
    double xl = -7, yl = -7, xh = -7, yh = -7;
    EXPECT_EQ(Geom_Boxes_Overlap(0, 0, 2, 2, 0, 0, 2, 1, &xl, &yl, &xh, &yh), 0);
    EXPECT_EQ(xl, -7.0);
    EXPECT_EQ(yl, -7.0);
    EXPECT_EQ(xh, -7.0);
    EXPECT_EQ(yh, -7.0);
}
