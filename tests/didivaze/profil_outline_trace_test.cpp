// profil_outline_trace_test.cpp - the true boundary of wall models traced
// through the thin-walled outlines: rings, holes, arcs and the bounded
// joining of a broken topology.
//
// Hand calculations (areas of the true outlines):
// - a wall (0,0)-(10,0) of thickness 1: 10 x 1 = 10;
// - two walls (0,0)-(10,0)-(10,10), t 1, square ends: the corner square
//   belongs once: 10.5 x 1 + 9.5 x 1 = 20;
// - the box of depth 10, width 20, walls 1: 20 x 10 - 18 x 8 = 56;
// - IPE 300 (h 300, b 150, t_w 7.1, t_f 10.7, r 15; EN 10365): 2 b t_f +
//   (h - 2 t_f) t_w + (4 - pi) r^2 = 5381.20 mm2 (with the single-precision
//   values of the database, 5381.2016);
// - circular tube D 100, t 10: pi / 4 (100^2 - 80^2) = 2827.4334 with its
//   arcs, 2815.8204 and 2824.5274 as 40- and 80-gons.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "didivaze/dwqb_model.h"
#include "didivaze/profil_line_model.h"
#include "didivaze/profil_outline.h"
#include "didivaze/profil_outline_build.h"
#include "didivaze/profil_outline_trace.h"
#include "didivaze/profil_section_outline.h"
#include "didivaze/profil_shapes.h"
#include "tests/didivaze/profil_fixture.h"

namespace {
class Outline_Trace_Test : public Profil_Test {
  protected:
    void SetUp() override
    {
        Profil_Test::SetUp();
        Dwqb_Init();
        Profil_Outline_Clear();
    }
    void TearDown() override
    {
        Profil_Outline_Clear();
        Dwqb_Init();
        Profil_Test::TearDown();
    }

    static Profil_Line_Model *Walls(std::initializer_list<std::array<double, 2>> nodes,
                                    std::initializer_list<std::array<int, 2>> walls, double t)
    {
        Profil_Line_Model *m = Profil_New_Line_Model(int(nodes.size()), int(walls.size()));
        int i = 0;
        for (const auto &n : nodes)
            Profil_Set_Node(m, i++, n[0], n[1]);
        i = 0;
        for (const auto &w : walls)
            Profil_Set_Line(m, i++, w[0], w[1], 0, t, t, 0, 0, 0, 0, 0, 0);
        return m;
    }

    static bool Any_Bulge()
    {
        for (int i = 0; i < Profil_Outline_Count(); ++i)
            for (int n = 0; n <= Profil_Outline_Hole_Count(i); ++n)
                for (int m = 0; m < Profil_Outline_Ring_Size(i, n); ++m) {
                    double b = 0;
                    Profil_Outline_Point(i, n, m, nullptr, nullptr, &b);
                    if (b != 0.0)
                        return true;
                }
        return false;
    }
};

TEST_F(Outline_Trace_Test, StraightAndAngledWallsGiveOneRing)
{
    for (int mode = 0; mode <= 2; ++mode) {
        Profil_Line_Model *one = Walls({{0, 0}, {10, 0}}, {{0, 1}}, 1.0);
        ASSERT_EQ(Profil_Outline_From_Model(one, mode), 1) << mode;
        EXPECT_EQ(Profil_Outline_Hole_Count(0), 0);
        EXPECT_NEAR(PROFIL_OUTLINE.polygons[0].area, 10.0, 1e-9);
        EXPECT_EQ(Profil_Outline_Ring_Size(0, 0), 4);
        double y0, y1, z0, z1; // relative to the centroid (5, 0)
        ASSERT_EQ(Profil_Outline_Extents(&y0, &y1, &z0, &z1), 1);
        EXPECT_NEAR(y0, -5.0, 1e-9);
        EXPECT_NEAR(y1, 5.0, 1e-9);
        EXPECT_NEAR(z0, -0.5, 1e-9);
        EXPECT_NEAR(z1, 0.5, 1e-9);
        Profil_Free_Line_Model(one);

        Profil_Line_Model *angle = Walls({{0, 0}, {10, 0}, {10, 10}}, {{0, 1}, {1, 2}}, 1.0);
        ASSERT_EQ(Profil_Outline_From_Model(angle, mode), 1) << mode;
        EXPECT_EQ(Profil_Outline_Hole_Count(0), 0);
        EXPECT_EQ(PROFIL_OUTLINE.ring_count, 1);
        EXPECT_NEAR(PROFIL_OUTLINE.polygons[0].area, 20.0, 1e-9);
        Profil_Free_Line_Model(angle);
    }
}

TEST_F(Outline_Trace_Test, BoxGivesOnePolygonWithOneHole)
{
    Profil_Line_Model *box = Profil_Box_Model(10, 20, 1, 1);
    ASSERT_EQ(Profil_Outline_From_Model(box, 2), 1);
    EXPECT_EQ(PROFIL_OUTLINE.ring_count, 2);
    EXPECT_EQ(Profil_Outline_Hole_Count(0), 1);
    EXPECT_NEAR(PROFIL_OUTLINE.polygons[0].area, 56.0, 1e-9);
    EXPECT_NEAR(PROFIL_OUTLINE.total_area, 56.0, 1e-9);
    double y0, y1, z0, z1;
    ASSERT_EQ(Profil_Outline_Extents(&y0, &y1, &z0, &z1), 1);
    EXPECT_NEAR(y0, -10.0, 1e-9);
    EXPECT_NEAR(y1, 10.0, 1e-9);
    EXPECT_NEAR(z0, -5.0, 1e-9);
    EXPECT_NEAR(z1, 5.0, 1e-9);
    // The hole is the inner face: first point 1 inside the outer edges.
    double y = 0, z = 0;
    ASSERT_EQ(Profil_Outline_First_Point(0, 1, &y, &z, nullptr), 1);
    EXPECT_LE(std::fabs(y), 9.0 + 1e-9);
    EXPECT_LE(std::fabs(z), 4.0 + 1e-9);
    // Traced again without clearing: the earlier rings give way to the new.
    ASSERT_EQ(Profil_Line_Model_Outline(box, 0), 8);
    ASSERT_EQ(Profil_Outline_Assemble_Rings(box, 0), 1);
    EXPECT_EQ(PROFIL_OUTLINE.ring_count, 2);
    EXPECT_NEAR(PROFIL_OUTLINE.total_area, 56.0, 1e-9);
    Profil_Free_Line_Model(box);
}

TEST_F(Outline_Trace_Test, RolledIWithFillets)
{
    Write_Test_Database();
    const Profil_Cache_Entry *ipe = Profil_Get_Cached("IPE 300");
    ASSERT_NE(ipe, nullptr);
    const double tf = ipe->v[3], tw = ipe->v[2];
    const double exact = 2 * 150 * tf + (300 - 2 * tf) * tw + (4 - M_PI) * 15 * 15;
    ASSERT_NEAR(exact, 5381.20, 0.005);
    for (int mode = 0; mode <= 2; ++mode) {
        Profil_Line_Model *m = Profil_Outline_By_Type(ipe);
        ASSERT_EQ(Profil_Outline_From_Model(m, mode), 1) << mode;
        EXPECT_EQ(Profil_Outline_Hole_Count(0), 0);
        if (mode == 2) {
            EXPECT_NEAR(PROFIL_OUTLINE.polygons[0].area, exact, 1e-6);
            EXPECT_TRUE(Any_Bulge());
        } else if (mode == 1) {
            EXPECT_NEAR(PROFIL_OUTLINE.polygons[0].area, exact, 1.0);
            EXPECT_FALSE(Any_Bulge());
        } else {
            // Each fillet lies in two outline pieces of 45 degrees, each
            // sampled at its start and middle: 16 chords of 22.5 degrees,
            // each leaving the segment r^2 / 2 (theta - sin theta) outside
            // the arc: 1800 (pi/8 - sin pi/8) = 18.0282 mm2 more.
            const double theta = M_PI / 8;
            EXPECT_NEAR(PROFIL_OUTLINE.polygons[0].area, exact + 16 * 112.5 * (theta - std::sin(theta)), 1e-6);
            EXPECT_FALSE(Any_Bulge());
        }
        double y0, y1, z0, z1;
        Profil_Outline_Extents(&y0, &y1, &z0, &z1);
        EXPECT_NEAR(y1 - y0, 150.0, 1e-6);
        EXPECT_NEAR(z1 - z0, 300.0, 1e-6);
        Profil_Free_Line_Model(m);
    }
}

TEST_F(Outline_Trace_Test, TubeKeepsArcsInModeTwo)
{
    const double exact = M_PI / 4 * (100.0 * 100.0 - 80.0 * 80.0);
    for (int mode = 0; mode <= 2; ++mode) {
        Profil_Line_Model *tube = Profil_Round_Tube_Model(100, 10);
        ASSERT_EQ(Profil_Outline_From_Model(tube, mode), 1) << mode;
        EXPECT_EQ(Profil_Outline_Hole_Count(0), 1);
        EXPECT_EQ(Any_Bulge(), mode == 2) << mode;
        if (mode == 2) {
            EXPECT_NEAR(PROFIL_OUTLINE.polygons[0].area, exact, 1e-6);
        } else {
            // Faces sampled into regular polygons with their corners on
            // the circles: n / 2 sin(2 pi / n) (R^2 - r^2), n = 40 (mode 0)
            // or 80 (mode 1).
            const int n = mode == 0 ? 40 : 80;
            EXPECT_EQ(Profil_Outline_Ring_Size(0, 0), n);
            EXPECT_EQ(Profil_Outline_Ring_Size(0, 1), n);
            EXPECT_NEAR(PROFIL_OUTLINE.polygons[0].area, n / 2.0 * std::sin(2 * M_PI / n) * (2500.0 - 1600.0),
                        1e-6);
        }
        Profil_Free_Line_Model(tube);
    }
}

TEST_F(Outline_Trace_Test, NothingForANullOrEmptyModel)
{
    EXPECT_EQ(Profil_Outline_From_Model(nullptr, 2), 0);
    Profil_Line_Model *empty = Profil_New_Line_Model(2, 0);
    EXPECT_EQ(Profil_Outline_From_Model(empty, 2), 0);
    EXPECT_EQ(Profil_Outline_Count(), 0);
    Profil_Free_Line_Model(empty);
}

// Node use counts of 0 send the joining from list 2 to the empty list 0 and
// round it without end; the ring is closed by a copy of its first point
// after as many steps as there are lists and reported on standard output.
TEST_F(Outline_Trace_Test, BrokenTopologyEndsTheJoining)
{
    Profil_Line_Model *m = Walls({{0, 0}, {1, 0}, {5, 0}, {6, 0}}, {{0, 1}, {2, 3}}, 1.0);
    for (int n = 0; n < 4; ++n)
        m->nodes[n]->use_count = 0;
    PROFIL_OUTLINE.lists = new Profil_Outline_Vertex *[4]{};
    PROFIL_OUTLINE.list_count = 4;
    Profil_Outline_Vertex *tail = nullptr;
    Profil_Outline_Append(&PROFIL_OUTLINE.lists[2], &tail, 0, 0, 0);
    Profil_Outline_Append(&PROFIL_OUTLINE.lists[2], &tail, 1, 0, 0);
    Profil_Outline_Append(&PROFIL_OUTLINE.lists[2], &tail, 0, 1, 0);
    ::testing::internal::CaptureStdout();
    ASSERT_EQ(Profil_Outline_Assemble_Rings(m, 0), 1);
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("not closed"), std::string::npos);
    EXPECT_NE(out.find("TMP POLY 2:\n    ( 0) ->   0.000   0.000 s=0.000000\n"), std::string::npos) << out;
    EXPECT_EQ(Profil_Outline_Ring_Size(0, 0), 3);
    EXPECT_NEAR(PROFIL_OUTLINE.polygons[0].area, 0.5, 1e-12);
    EXPECT_EQ(PROFIL_OUTLINE.lists, nullptr); // the working lists are consumed
    Profil_Free_Line_Model(m);
}

TEST_F(Outline_Trace_Test, DumpListsFormat)
{
    PROFIL_OUTLINE.lists = new Profil_Outline_Vertex *[2]{};
    PROFIL_OUTLINE.list_count = 2;
    Profil_Outline_Vertex *tail = nullptr;
    Profil_Outline_Append(&PROFIL_OUTLINE.lists[1], &tail, 1.5, -2.25, 1);
    ::testing::internal::CaptureStdout();
    Profil_Outline_Dump_Lists();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              "---------------------------------------------------------\n"
              "TMP POLY 1:\n"
              "    ( 0) ->   1.500  -2.250 s=1.000000\n");
}
} // namespace
