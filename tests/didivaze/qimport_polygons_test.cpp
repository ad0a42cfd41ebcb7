// Tests of the polygons of a thick-walled imported object (arcs replaced by
// points, queries on corners and edges) and of the screen preview.
#include <cmath>
#include <string>

#include "platform/gui/colour.h"
#include "platform/gui/screen.h"
#include "tests/didivaze/qimport_fixture.h"
#include "tests/support/platform_log.h"

namespace {

const std::string HEAD = "\nOBJECT\n2 0 1\n\xAE" "Platte                  \xAF\n";

// Point m of cached polygon i.
void Point(const Qimport_Object *o, int i, int m, double &y, double &z)
{
    int32_t flag = 0;
    double p[3] = {0, 0, 0}, d[3] = {0, 0, 0};
    ASSERT_EQ(Qimport_Polygon_Corner(o, i, m, 0, &flag, p, d), 1);
    y = p[1];
    z = p[2];
}

class Qimport_Polygons_Test : public Qimport_Test {};

TEST_F(Qimport_Polygons_Test, Arcs_Are_Replaced_By_Points_On_Them)
{
    // Polygon 0: a square with straight edges. Polygon 1: the edge
    // (0, 0) -> (2, 0) with w = 0.5, a half circle about (1, 0) bulging to
    // the left (+z): int(5 pi) = 15 points at steps of -pi/16, the first at
    // (1 - cos(pi/16), sin(pi/16)) = (0.019215, 0.195090). Polygon 2: the
    // edge (0, 0) -> (4, 0) with w = -0.25: sagitta -1, radius 2.5, centre
    // (2, 1.5), central angle 2 atan2(4, 3) = 1.854590, int(5 * 1.854590) = 9
    // points at steps of 0.1854590 about the centre.
    const Qimport_Object *o = Make_Object(2, "p", HEAD + "POLYS 3\n"
                                                       "4\n1 0 0 0\n2 1 0 0\n3 1 1 0\n4 0 1 0\n"
                                                       "2\n1 0 0 0.5\n2 2 0 0\n"
                                                       "2\n1 0 0 -0.25\n2 4 0 0\n"
                                                       "2\n1 0 0 0.000001\n2 1 0 0\n");
    ASSERT_EQ(Qimport_Polygons(o), 4);
    EXPECT_EQ(Qimport_Polygon_Point_Count(o, 0), 4);
    ASSERT_EQ(Qimport_Polygon_Point_Count(o, 1), 17);
    ASSERT_EQ(Qimport_Polygon_Point_Count(o, 2), 11);
    double y = 0, z = 0;
    Point(o, 1, 1, y, z);
    EXPECT_NEAR(y, 0.0192147, 1e-6);
    EXPECT_NEAR(z, 0.1950903, 1e-6);
    Point(o, 1, 8, y, z); // the top of the half circle
    EXPECT_NEAR(y, 1.0, 1e-12);
    EXPECT_NEAR(z, 1.0, 1e-12);
    Point(o, 1, 16, y, z); // the end point follows the last inserted one
    EXPECT_DOUBLE_EQ(y, 2.0);
    EXPECT_DOUBLE_EQ(z, 0.0);

    const double expected[3][3] = {{1, 0.310893, -0.343073}, {5, 2.0, -1.0}, {9, 3.689107, -0.343073}};
    for (const auto &e : expected) {
        Point(o, 2, static_cast<int>(e[0]), y, z);
        EXPECT_NEAR(y, e[1], 1e-6);
        EXPECT_NEAR(z, e[2], 1e-6);
    }
    // A rise below 0.00001 of the chord is raised to 0.00001 L = 1e-5 (on
    // the left) and still inserts 3 points; the middle one is the top of
    // the arc, at the chord's middle.
    ASSERT_EQ(Qimport_Polygon_Point_Count(o, 3), 5);
    for (int m = 1; m <= 3; ++m) {
        Point(o, 3, m, y, z);
        EXPECT_GT(z, 0.0);
    }
    Point(o, 3, 2, y, z);
    EXPECT_NEAR(y, 0.5, 1e-12);
    EXPECT_NEAR(z, 1e-5, 1e-12);
}

TEST_F(Qimport_Polygons_Test, Corners_And_Edge_Normals_Of_A_Square)
{
    // Counter-clockwise square, moved by the centroid (0.5, 0.5) back to the
    // origin's corner.
    const Qimport_Object *o = Make_Object(
        2, "q", HEAD + "VALUES\n.EY_ 0.5\n.EZ_ 0.5\nPOLYS 1\n4\n1 0.5 0.5 0\n2 1.5 0.5 0\n3 1.5 1.5 0\n4 0.5 1.5 0\n"
                       "3\n1 0 0 0\n2 1 0 0\n3 2 0 0\n");
    ASSERT_EQ(Qimport_Polygons(o), 2);
    const double s = 0.7071067811865475;
    int32_t flag = 7;
    double p[3] = {9, 9, 9}, d[3] = {9, 9, 9};
    ASSERT_EQ(Qimport_Polygon_Corner(o, 0, 1, 0, &flag, p, d), 1);
    EXPECT_EQ(flag, 1);
    EXPECT_DOUBLE_EQ(p[1], 1.0);
    EXPECT_DOUBLE_EQ(p[2], 0.0);
    EXPECT_DOUBLE_EQ(d[1], s);
    EXPECT_DOUBLE_EQ(d[2], -s);
    // k = 0 and k = count both stand for point 0.
    for (int k : {0, 4}) {
        ASSERT_EQ(Qimport_Polygon_Corner(o, 0, k, 0, &flag, p, d), 1);
        EXPECT_DOUBLE_EQ(p[1], 0.0);
        EXPECT_DOUBLE_EQ(p[2], 0.0);
        EXPECT_DOUBLE_EQ(d[1], -s);
        EXPECT_DOUBLE_EQ(d[2], -s);
    }
    // The middle of three points on one line has no bisector.
    ASSERT_EQ(Qimport_Polygon_Corner(o, 1, 1, 0, &flag, p, d), 1);
    EXPECT_EQ(flag, 0);

    double n[3] = {9, 9, 9};
    ASSERT_EQ(Qimport_Polygon_Side_Normal(o, 0, 4, 0, n), 1); // edge from point 0 to point 1
    EXPECT_EQ(n[0], 0.0);
    EXPECT_DOUBLE_EQ(n[1], 0.0);
    EXPECT_DOUBLE_EQ(n[2], -1.0);
    ASSERT_EQ(Qimport_Polygon_Side_Normal(o, 0, 1, 0, n), 1);
    EXPECT_DOUBLE_EQ(n[1], 1.0);
    EXPECT_DOUBLE_EQ(n[2], 0.0);
    EXPECT_EQ(Qimport_Polygon_Side_Normal(o, 0, 5, 0, n), 0);
    EXPECT_EQ(Qimport_Polygon_Side_Normal(o, 2, 0, 0, n), 0);
    EXPECT_EQ(Qimport_Polygon_Corner(o, -1, 0, 0, &flag, p, d), 0);
    EXPECT_EQ(Qimport_Polygon_Point_Count(o, 2), 0);
}

TEST_F(Qimport_Polygons_Test, Polygon_Counts_Are_Bounded_And_Checked)
{
    // "POLYS 150" announces 151 polygons: 100 are kept, the cut is logged.
    std::string many = HEAD + "POLYS 150\n";
    for (int i = 0; i <= 150; ++i)
        many += "1\n1 " + std::to_string(i) + " 0 0\n";
    const Qimport_Object *o = Make_Object(2, "viele", many);
    EXPECT_EQ(Qimport_Polygons(o), 100);
    EXPECT_EQ(Qimport_Polygon_Point_Count(o, 99), 1);
    EXPECT_TRUE(Log_Has("read: Querschnitt viele"));
    EXPECT_TRUE(Log_Has("K7-VANT: 151 Polygone, davon 100 übernommen"));

    struct Case {
        const char *what;
        std::string block;
        int32_t count;
    };
    const std::vector<Case> cases = {
        {"n = 0 reads one polygon", HEAD + "POLYS 0\n2\n1 0 0 0\n2 1 0 0\n", 1},
        {"negative n", HEAD + "POLYS -1\n", 0},
        {"no POLYS", HEAD + "NODES 0\n", 0},
        {"point line short of w", HEAD + "POLYS 0\n2\n1 0 0 0\n2 1 0", 0},
        {"point count beyond the block", HEAD + "POLYS 0\n1000000000\n1 0 0 0\n", 0},
        {"negative point count", HEAD + "POLYS 0\n-4\n", 0},
        {"polygons beyond the block", HEAD + "POLYS 5\n1\n1 0 0 0\n", 0},
        // A number out of its range refuses the polygons (qimport_record.h).
        {"rise that is not a number", HEAD + "POLYS 0\n2\n1 0 0 nan\n2 1 0 0\n", 0},
        {"y infinite", HEAD + "POLYS 0\n2\n1 inf 0 0\n2 1 0 0\n", 0},
        {"z beyond 1e6", HEAD + "POLYS 0\n2\n1 0 0 0\n2 1 1e30 0\n", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Qimport_Polygons(Make_Object(2, "x", c.block)), c.count);
    }
    EXPECT_EQ(QIMPORT_POLYGONS_OBJECT, nullptr);
    EXPECT_EQ(QIMPORT_POLYGON_COUNT, 0);
    EXPECT_EQ(Qimport_Polygons(nullptr), 0);
}

// The preview draws into the rectangle (100, 100)-(300, 200) with a margin
// of 10: W = 180, H = 80, scale 80 pixels per unit, centre (200, 150).
class Qimport_Preview_Test : public Qimport_Test {
  protected:
    void SetUp() override
    {
        Qimport_Test::SetUp();
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        pxFgc(RED_CI);
        pxRect(0, 0, 400, 300);
    }
    static uint32_t Rgb(int r, int g, int b) { return Platform_Color_RGB(Nearest_Color_Index(r, g, b)); }
    static uint32_t At(int x, int y) { return static_cast<uint32_t>(Platform_Screen_Pixel(x, y)); }
    void Expect_Outside_Untouched()
    {
        const uint32_t red = Platform_Color_RGB(RED_CI);
        for (int x : {50, 99, 301, 350})
            EXPECT_EQ(At(x, 150), red) << x;
        for (int y : {50, 99, 201, 250})
            EXPECT_EQ(At(200, y), red) << y;
    }
};

TEST_F(Qimport_Preview_Test, Thin_Walled_Walls_Are_Filled_And_Outlined_Inside_The_Rectangle)
{
    // Wall 1: (-0.25, 0)-(0.25, 0), thickness 0.1: pixels 180..220 x
    // 146..154. Wall 2 runs far beyond the rectangle on both sides.
    const Qimport_Object *o =
        Make_Object(1, "w", HEAD + "PICTURE 2\n-0.25 0 0.25 0 0.1\n-5 0.5 5 0.5 0.05\n");
    Qimport_Draw_Preview(o, 100, 100, 300, 200, 10, 3);
    EXPECT_EQ(At(200, 150), Rgb(128, 192, 192));
    EXPECT_EQ(At(200, 146), Rgb(64, 96, 128));
    EXPECT_EQ(At(200, 154), Rgb(64, 96, 128));
    EXPECT_EQ(At(200, 160), Rgb(255, 251, 240));
    EXPECT_EQ(At(110, 190), Rgb(128, 192, 192)); // wall 2 at z = 0.5 -> row 190
    Expect_Outside_Untouched();
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    pxQVwp(&x0, &y0, &x1, &y1);
    EXPECT_EQ(x1, NPIXEL_X - 1); // the view is restored
}

TEST_F(Qimport_Preview_Test, Thick_Walled_Section_With_An_Opening)
{
    // Polygon 0: the square +-0.4 (pixels 168..232 x 118..182); polygon 1:
    // the opening +-0.1 (pixels 192..208).
    const std::string block = HEAD + "PICTURE 1\n4\n-0.4 -0.4\n0.4 -0.4\n0.4 0.4\n-0.4 0.4\n"
                                     "4\n-0.1 -0.1\n0.1 -0.1\n0.1 0.1\n-0.1 0.1\n";
    const Qimport_Object *o = Make_Object(2, "d", block);
    Qimport_Draw_Preview(o, 100, 100, 300, 200, 10, 2);
    EXPECT_EQ(At(175, 150), Rgb(200, 200, 170));
    EXPECT_EQ(At(200, 150), Rgb(255, 251, 240)); // the opening
    EXPECT_EQ(At(168, 150), Platform_Color_RGB(BLACK_CI));
    EXPECT_EQ(At(192, 150), Platform_Color_RGB(BLACK_CI));
    Expect_Outside_Untouched();

    // Kind 1 asks for thin-walled objects only: background alone.
    Qimport_Draw_Preview(o, 100, 100, 300, 200, 10, 1);
    EXPECT_EQ(At(175, 150), Rgb(255, 251, 240));
    // More announced than the block holds: drawn as far as it goes.
    Qimport_Draw_Preview(Make_Object(2, "k", HEAD + "PICTURE 1000\n4\n-0.4 -0.4\n0.4 -0.4\n"), 100, 100, 300, 200, 10,
                         3);
    Qimport_Draw_Preview(Make_Object(1, "k", HEAD + "PICTURE 1000\n-0.4 0 0.4 0 0.1\n"), 100, 100, 300, 200, 10, 3);
    EXPECT_EQ(At(200, 150), Rgb(128, 192, 192));
    // Coordinates far beyond any screen are held at its far side.
    Qimport_Draw_Preview(Make_Object(1, "k", HEAD + "PICTURE 1\n-1e300 0.4 1e300 0.4 nan\n"), 100, 100, 300, 200, 10,
                         3);
    Expect_Outside_Untouched();
    Qimport_Draw_Preview(nullptr, 100, 100, 300, 200, 10, 3);
    EXPECT_EQ(At(200, 150), Rgb(255, 251, 240));
    Expect_Outside_Untouched();
}

} // namespace
