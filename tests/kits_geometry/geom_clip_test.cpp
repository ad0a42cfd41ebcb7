// Geometry kit: a polygon clipped to the left of a directed line. Kept
// points and crossings worked out by hand in edge order; areas from the
// figures (the comb: 8 x 2 less four notch triangles of 0.5).
#include <gtest/gtest.h>

#include <vector>

#include "itools/util_alloc.h"
#include "kits/geometry/geom_clip.h"
#include "kits/geometry/geom_polygon_section.h"

TEST(Geom_Clip, HalfPlane)
{
    using Points = std::vector<std::pair<double, double>>;
    const std::vector<double> sq_x = {0, 2, 2, 0}, sq_y = {0, 0, 2, 2};
    // Saw-toothed comb: base (0,0) - (8,0), tips at y = 3, notches at y = 1.
    const std::vector<double> comb_x = {0, 8, 8, 7, 6, 5, 4, 3, 2, 1, 0},
                              comb_y = {0, 0, 3, 1, 3, 1, 3, 1, 3, 1, 3};
    struct Case {
        const std::vector<double> &x, &y;
        double lx0, ly0, lx1, ly1;
        int result;
        Points expected;
        double area;
        const char *what;
    };
    const Case cases[] = {
        {sq_x, sq_y, 0, 1, 2, 1, 1, {{2, 1}, {2, 2}, {0, 2}, {0, 1}}, 2, "upper half"},
        {sq_x, sq_y, 2, 1, 0, 1, 1, {{0, 0}, {2, 0}, {2, 1}, {0, 1}}, 2, "lower half"},
        {sq_x, sq_y, 0, 5, 2, 5, 0, {}, 0, "line above, keeps nothing"},
        {sq_x, sq_y, 2, 5, 0, 5, 0, {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, 4, "line above, keeps all"},
        // The corners (0,0) and (2,2) lie on the diagonal: reported by both
        // edges meeting there, (2,2) twice in a row.
        {sq_x, sq_y, 0, 0, 2, 2, 1, {{0, 0}, {2, 2}, {2, 2}, {0, 2}, {0, 0}}, 2, "diagonal"},
        // Across the teeth at y = 2 keeping the lower part: 16 points from
        // 11, every edge but the base crossed.
        {comb_x, comb_y, 10, 2, -10, 2, 1,
         {{0, 0}, {8, 0}, {8, 2}, {7.5, 2}, {7, 1}, {6.5, 2}, {5.5, 2}, {5, 1}, {4.5, 2},
          {3.5, 2}, {3, 1}, {2.5, 2}, {1.5, 2}, {1, 1}, {0.5, 2}, {0, 2}},
         14, "comb"},
    };
    int blocks = Util_Alloc_Count();
    double *ox = nullptr, *oy = nullptr; // each result goes back into the next call
    for (const Case &c : cases) {
        const double lx[2] = {c.lx0, c.lx1}, ly[2] = {c.ly0, c.ly1};
        int count = -1;
        int n = static_cast<int>(c.x.size());
        EXPECT_EQ(Geom_Clip_Half_Plane(n, c.x.data(), c.y.data(), lx, ly, &count, &ox, &oy),
                  c.result)
            << c.what;
        ASSERT_EQ(count, static_cast<int>(c.expected.size())) << c.what;
        for (int i = 0; i < count; ++i) {
            EXPECT_NEAR(ox[i], c.expected[i].first, 1e-9) << c.what << " point " << i;
            EXPECT_NEAR(oy[i], c.expected[i].second, 1e-9) << c.what << " point " << i;
        }
        EXPECT_NEAR(Geom_Polygon_Area(count, ox, oy), c.area, 1e-9) << c.what;
        if (count == 0) {
            EXPECT_TRUE(ox == nullptr && oy == nullptr) << c.what;
        }
    }
    Util_Free(&ox);
    Util_Free(&oy);
    EXPECT_EQ(Util_Alloc_Count(), blocks);
}
