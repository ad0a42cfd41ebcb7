// Geometry kit: offset, vertex move, scaling, widening, orientation and the
// clean-up passes of a polygon in place. Expected points by hand: the moved
// edges' crossings (the 3-4-5 triangle has inradius 1, so its offset by 1 is
// the triangle scaled by 2 about the incentre (1, 1)).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "itools/util_alloc.h"
#include "kits/geometry/geom_polygon_cleanup.h"
#include "kits/geometry/geom_polygon_transform.h"

namespace {
using Coordinates = std::vector<double>;

struct Outline {
    Coordinates x, y;
};

void Expect_Outline(const Outline &got, const Outline &expected, int count, const char *what)
{
    for (int i = 0; i < count; ++i) {
        EXPECT_NEAR(got.x[i], expected.x[i], 1e-9) << what << " point " << i;
        EXPECT_NEAR(got.y[i], expected.y[i], 1e-9) << what << " point " << i;
    }
}
} // namespace

TEST(Geom_Polygon_Transform, OffsetPolygon)
{
    struct Case {
        Outline in;
        int n;
        double d;
        Outline expected;
        const char *what;
    };
    const Case cases[] = {
        {{{0, 0, 4}, {0, 3, 0}}, 3, 1, {{-1, -1, 7}, {-1, 5, -1}}, "clockwise 3-4-5 triangle"},
        {{{0, 0, 1, 1}, {0, 1, 1, 0}}, 4, 0.1, {{-0.1, -0.1, 1.1, 1.1}, {-0.1, 1.1, 1.1, -0.1}},
         "clockwise square"},
        {{{0, 1, 1, 0}, {0, 0, 1, 1}}, 4, 0.1, {{0.1, 0.9, 0.9, 0.1}, {0.1, 0.1, 0.9, 0.9}},
         "counterclockwise square"},
        // Straight run: the middle point moves by d; closed, the closing edge
        // runs back along the row and moves the ends to the other side.
        {{{0, 1, 2}, {0, 0, 0}}, -3, 1, {{0, 1, 2}, {1, 1, 1}}, "collinear, open"},
        {{{0, 1, 2}, {0, 0, 0}}, 3, 1, {{0, 1, 2}, {0, 1, 0}}, "collinear, closed"},
        // Open corner: the ends move with their edges, the corner to their
        // crossing.
        {{{0, 2, 2}, {0, 0, 2}}, -3, 1, {{0, 1, 1}, {1, 1, 2}}, "open corner"},
        {{{0, 2}, {0, 0}}, 2, 1, {{0, 2}, {1, 1}}, "one segment"},
        {{{0, 2}, {0, 0}}, -2, 1, {{0, 2}, {1, 1}}, "one segment, open"},
        // Zero within T: recomputed in place.
        {{{0, 0, 4}, {0, 3, 0}}, 3, 0.000001, {{0, 0, 4}, {0, 3, 0}}, "d within T"},
        {{{3}, {4}}, 1, 1, {{3}, {4}}, "one point"},
    };
    for (const Case &c : cases) {
        Outline o = c.in;
        Geom_Offset_Polygon(o.x.data(), o.y.data(), c.n, c.d);
        Expect_Outline(o, c.expected, static_cast<int>(c.in.x.size()), c.what);
    }
    // More than 99 points, closed or open: unchanged.
    for (int n : {100, -100}) {
        Outline o{Coordinates(100), Coordinates(100)};
        for (int i = 0; i < 100; ++i) {
            o.x[i] = std::cos(i * 0.0628);
            o.y[i] = std::sin(i * 0.0628);
        }
        const Outline before = o;
        Geom_Offset_Polygon(o.x.data(), o.y.data(), n, 1);
        EXPECT_TRUE(o.x == before.x && o.y == before.y) << n;
    }
}

TEST(Geom_Polygon_Transform, MovesAboutTheCentroid)
{
    enum Kind { VERTICES, SCALE, WIDEN };
    struct Case {
        Kind kind;
        Outline in;
        double a, b; // d, factor, or dx and dy
        Outline expected;
        const char *what;
    };
    const Outline square{{10, 12, 12, 10}, {10, 10, 12, 12}};
    const Outline collinear{{0, 1, 2}, {0, 0, 0}};
    const double root2 = std::sqrt(2.0);
    const Case cases[] = {
        // Each corner along its diagonal by sqrt(2): 1 in x and in y.
        {VERTICES, {{-1, 1, 1, -1}, {-1, -1, 1, 1}}, root2, 0, {{-2, 2, 2, -2}, {-2, -2, 2, 2}},
         "vertices of the square about the origin"},
        {VERTICES, square, root2, 0, {{9, 13, 13, 9}, {9, 9, 13, 13}}, "vertices, centroid (11, 11)"},
        {SCALE, square, 0, 0, {{11, 11, 11, 11}, {11, 11, 11, 11}}, "scale 0"},
        {SCALE, square, 1, 0, square, "scale 1"},
        {SCALE, square, 2, 0, {{9, 13, 13, 9}, {9, 9, 13, 13}}, "scale 2"},
        {WIDEN, square, 1, 1, {{9, 13, 13, 9}, {9, 9, 13, 13}}, "widen by 1"},
        {WIDEN, square, 2, 0, {{8, 14, 14, 8}, {10, 10, 12, 12}}, "widen in x only"},
        {WIDEN, square, -0.5, 0, {{10.5, 11.5, 11.5, 10.5}, {10, 10, 12, 12}}, "narrow by 0.5"},
        // Narrowing by 2 would carry each point past the centroid: it stays.
        {WIDEN, square, -2, 0, square, "narrow by 2"},
        // A row of points has no area and no centroid: nothing moves.
        {VERTICES, collinear, 1, 0, collinear, "vertices, no area"},
        {SCALE, collinear, 2, 0, collinear, "scale, no area"},
        {WIDEN, collinear, 1, 1, collinear, "widen, no area"},
    };
    int blocks = Util_Alloc_Count();
    for (const Case &c : cases) {
        Outline o = c.in;
        int n = static_cast<int>(o.x.size());
        int result = c.kind == VERTICES ? Geom_Offset_Vertices(n, o.x.data(), o.y.data(), c.a)
                     : c.kind == SCALE  ? Geom_Scale_Polygon(n, o.x.data(), o.y.data(), c.a)
                                        : Geom_Widen_Polygon(n, o.x.data(), o.y.data(), c.a, c.b);
        EXPECT_EQ(result, 0) << c.what;
        Expect_Outline(o, c.expected, n, c.what);
    }
    EXPECT_EQ(Util_Alloc_Count(), blocks);
}

TEST(Geom_Polygon_Transform, Orientation)
{
    const Outline cw{{0, 0, 1, 1}, {0, 1, 1, 0}}, ccw{{1, 1, 0, 0}, {0, 1, 1, 0}};
    const Outline flat{{0, 1, 2}, {0, 0, 0}};
    struct Case {
        Outline in;
        int counterclockwise;
        Outline expected;
        const char *what;
    };
    const Case cases[] = {
        {cw, 1, ccw, "clockwise made counterclockwise"},
        {ccw, 1, ccw, "counterclockwise kept"},
        {ccw, 0, cw, "counterclockwise made clockwise"},
        {cw, 0, cw, "clockwise kept"},
        {flat, 1, flat, "no area"},
        {flat, 0, flat, "no area"},
    };
    for (const Case &c : cases) {
        Outline o = c.in;
        int n = static_cast<int>(o.x.size());
        if (c.counterclockwise)
            Geom_Orient_Counterclockwise(n, o.x.data(), o.y.data());
        else
            Geom_Orient_Clockwise(n, o.x.data(), o.y.data());
        EXPECT_TRUE(o.x == c.expected.x && o.y == c.expected.y) << c.what;
    }
}

TEST(Geom_Polygon_Transform, CleanUpPasses)
{
    struct Case {
        int duplicates; // 1: Geom_Remove_Duplicate_Points, 0: Geom_Remove_Right_Turns
        Outline in;
        int count;
        Outline expected; // the whole arrays afterwards
        const char *what;
    };
    const Case cases[] = {
        // Counterclockwise L: the reflex corner (1,1) turns right.
        {0, {{0, 2, 2, 1, 1, 0}, {0, 0, 1, 1, 2, 2}}, 5,
         {{0, 2, 2, 1, 0, 0}, {0, 0, 1, 2, 2, 2}}, "L-shaped hexagon"},
        {0, {{0, 1, 2, 2, 0}, {0, 0, 0, 2, 2}}, 5, {{0, 1, 2, 2, 0}, {0, 0, 0, 2, 2}},
         "collinear point stays"},
        {0, {{0, 0, 1, 1}, {0, 1, 1, 0}}, 0, {{0, 0, 1, 1}, {0, 1, 1, 0}}, "clockwise square"},
        // (1,0) equals its successor to 5 decimals; the entry behind the
        // count keeps its value.
        {1, {{0, 1, 1, 0}, {0, 0, 0.000004, 1}}, 3, {{0, 1, 0, 0}, {0, 0.000004, 1, 1}},
         "near duplicate"},
        {1, {{0, 1, 0, 0}, {0, 0, 1, 0.000001}}, 3, {{0, 1, 0, 0}, {0, 0, 1, 0.000001}},
         "last equals the first"},
        {1, {{3, 3, 3}, {4, 4, 4}}, 0, {{3, 3, 3}, {4, 4, 4}}, "all equal"},
        {1, {{3}, {4}}, 0, {{3}, {4}}, "single point"},
    };
    for (const Case &c : cases) {
        Outline o = c.in;
        int n = static_cast<int>(o.x.size());
        int count = c.duplicates ? Geom_Remove_Duplicate_Points(n, o.x.data(), o.y.data())
                                 : Geom_Remove_Right_Turns(n, o.x.data(), o.y.data());
        EXPECT_EQ(count, c.count) << c.what;
        EXPECT_TRUE(o.x == c.expected.x && o.y == c.expected.y) << c.what;
    }
}
