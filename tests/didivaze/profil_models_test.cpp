// Tests of the profile wall models: the line model record, the models of
// database profiles by shape letter (tapered flanges, radii, arcs), the
// ellipse fit and the shape generators.
#include <cmath>
#include <string>
#include <vector>

#include "didivaze/profil_outline.h"
#include "didivaze/profil_shapes.h"
#include "tests/didivaze/profil_fixture.h"

namespace {

// Wall models are compared here as plain tables: node rows with position and number of wall ends,
// wall rows with node indexes and thicknesses. A test gets its model either from a profile, turned
// into a cache entry by Entry_Of and passed to Profil_Outline_By_Type, or straight from dimensions
// through a generator. Walls name their nodes by index, so the order of the rows and the direction
// of each wall are part of what is fixed. Each test frees the models it obtains before it takes
// the next one.
struct Node_Row {
    double y, z;
    int use;
};
// The direction counts: t_start belongs to the node start and t_end to the node end. A tapered
// flange running from web to tip therefore has its larger thickness first.
struct Wall_Row {
    int start, end;
    double t_start, t_end;
};

// The use count is the number of wall ends at a node: 1 at a free tip, 2 at a corner, 3 where two
// flange halves meet a web. It is compared exactly, the coordinates within tol.
void Expect_Nodes(const Profil_Line_Model *m, const std::vector<Node_Row> &nodes, double tol = 1e-9)
{
    ASSERT_NE(m, nullptr);
    // The counts must agree before the loop, since it indexes the model by the size of the
    // expected table. A failing ASSERT leaves this helper only, not the test that called it.
    ASSERT_EQ(m->node_count, int(nodes.size()));
    for (size_t i = 0; i < nodes.size(); ++i) {
        SCOPED_TRACE("node " + std::to_string(i));
        EXPECT_NEAR(m->nodes[i]->y, nodes[i].y, tol);
        EXPECT_NEAR(m->nodes[i]->z, nodes[i].z, tol);
        EXPECT_EQ(m->nodes[i]->use_count, nodes[i].use);
    }
}

void Expect_Walls(const Profil_Line_Model *m, const std::vector<Wall_Row> &walls, double tol = 1e-9)
{
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->wall_count, int(walls.size()));
    for (size_t i = 0; i < walls.size(); ++i) {
        SCOPED_TRACE("wall " + std::to_string(i));
        EXPECT_EQ(m->walls[i]->start, walls[i].start);
        EXPECT_EQ(m->walls[i]->end, walls[i].end);
        EXPECT_NEAR(m->walls[i]->t_start, walls[i].t_start, tol);
        EXPECT_NEAR(m->walls[i]->t_end, walls[i].t_end, tol);
    }
}

// Builds the entry in memory, so these tests need no database file. The values are single
// precision, which is why expected results are either written with an f suffix or given a wider
// tolerance.
Profil_Cache_Entry Entry_Of(const Test_Profile &p)
{
    Profil_Cache_Entry e{};
    const std::vector<float> v = Profile_Values(p);
    for (int i = 0; i < PROFIL_VALUE_COUNT; ++i)
        e.v[i] = v[size_t(i)];
    e.letter = Profil_Shape_Letter(p.shape_code);
    e.series = p.series;
    // For this letter the second value becomes the overall width, with the web thickness counted
    // once where the two flanges overlap: 2 * 50 - 6 = 94 for Z_100.
    if (e.letter == 'Z')
        e.v[1] = 2 * e.v[1] - e.v[2];
    return e;
}

TEST(Profil_Line_Model_Test, SetLineChecksIndexesAndCountsUses)
{
    // Three nodes and two walls: the valid indexes are 0 to 2 and 0 to 1, so 3 and 2 below are the
    // first values past the end.
    Profil_Line_Model *m = Profil_New_Line_Model(3, 2);
    EXPECT_EQ(Profil_Set_Node(m, 0, 1.0, 2.0), 1);
    EXPECT_EQ(Profil_Set_Node(m, 3, 1.0, 2.0), 0);
    EXPECT_EQ(Profil_Set_Node(m, -1, 1.0, 2.0), 0);
    EXPECT_EQ(Profil_Set_Node(nullptr, 0, 1.0, 2.0), 0);
    EXPECT_EQ(m->nodes[0]->use_count, 0); // setting a node never uses it
    EXPECT_EQ(Profil_Set_Line(m, 0, 0, 3, 0, 5, 5, 0, 0, 0, 0, 0, 0), 0); // end node = node count
    EXPECT_EQ(Profil_Set_Line(m, 2, 0, 1, 0, 5, 5, 0, 0, 0, 0, 0, 0), 0); // wall index
    EXPECT_EQ(Profil_Set_Line(m, 0, -1, 1, 0, 5, 5, 0, 0, 0, 0, 0, 0), 0);
    // A rejected call must leave the wall untouched; any of the three calls above would have
    // written 5 here.
    EXPECT_EQ(m->walls[0]->t_start, 0.0);
    // Both ends name node 1, which is allowed and counts twice. The other arguments differ from
    // one another so that two swapped fields would show.
    EXPECT_EQ(Profil_Set_Line(m, 0, 1, 1, -2, 5, 6, 10, 20, 1, 2, 3, 4), 1);
    // Exactly 2 also proves that the two rejected calls naming node 1 as their end counted
    // nothing.
    EXPECT_EQ(m->nodes[1]->use_count, 2);
    const Profil_Wall *w = m->walls[0];
    EXPECT_EQ(w->rise, -2.0);
    EXPECT_EQ(w->t_end, 6.0);
    EXPECT_EQ(w->angle_end, 20.0);
    EXPECT_EQ(w->r_left_end, 2.0);
    EXPECT_EQ(w->r_right_start, 3.0);
    EXPECT_EQ(w->r_right_end, 4.0);
    EXPECT_EQ(w->points_y, nullptr);
    Profil_Free_Line_Model(m);
    // A model without nodes or walls can be made and freed, and freeing null does nothing.
    Profil_Free_Line_Model(Profil_New_Line_Model(0, 0));
    Profil_Free_Line_Model(nullptr);
}

// IPE 300 with parallel flanges (V37 = 0): the flange centre lines at
// t_f/2 = 5.35 and h - t_f/2 = 294.65.
TEST(Profil_Outline_Test, IPE300HasSixNodesAndParallelFlanges)
{
    const Profil_Cache_Entry e = Entry_Of(IPE_300);
    Profil_Line_Model *m = Profil_Outline_By_Type(&e);
    // The float literals carry the same rounding as the stored values; 10.7 in double precision
    // would miss the 1e-9 tolerance of the wall table.
    const double t_f = 10.7f, t_w = 7.1f;
    Expect_Nodes(m, {{150, 5.35, 1}, {75, 5.35, 3}, {0, 5.35, 1}, {150, 294.65, 1}, {75, 294.65, 3}, {0, 294.65, 1}},
                 1e-5);
    // Both halves of a flange run from the tip to the web node, so they point in opposite
    // directions.
    Expect_Walls(m, {{0, 1, t_f, t_f}, {2, 1, t_f, t_f}, {1, 4, t_w, t_w}, {3, 4, t_f, t_f}, {5, 4, t_f, t_f}});
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(m->walls[i]->angle_start, 0.0);
        EXPECT_EQ(m->walls[i]->angle_end, 0.0);
    }
    // Root radius 15 where the flanges meet the web, on the web's side.
    EXPECT_EQ(m->walls[0]->r_right_end, 15.0);
    // Left and right follow the direction of the wall. Wall 0 runs towards smaller y and has the
    // web on its right, wall 1 runs the other way and has it on its left. At the other flange the
    // web lies at smaller z, so the sides swap.
    EXPECT_EQ(m->walls[1]->r_left_end, 15.0);
    EXPECT_EQ(m->walls[2]->r_left_start, 15.0);
    EXPECT_EQ(m->walls[2]->r_right_end, 15.0);
    EXPECT_EQ(m->walls[3]->r_left_end, 15.0);
    EXPECT_EQ(m->walls[4]->r_right_end, 15.0);
    // The outer face of the flange stays sharp.
    EXPECT_EQ(m->walls[0]->r_left_end, 0.0);
    Profil_Free_Line_Model(m);
}

// IPN 200 (DIN 1025-1: h 200, b 90, t_w 7.5, t_f 11.3, r1 7.5, r2 4.5,
// slope 14 %): a = arctan(0.14)/2 = 0.0695474 rad = 3.98481 deg,
// zt = 5.65 - 0.5 tan(a) 45 = 4.08264, zw = 7.21736,
// tt = 2 zt / cos a = 8.18507, tw = 14.46969.
TEST(Profil_Outline_Test, TaperedIFlangesAreThinnerAtTheTips)
{
    const Profil_Cache_Entry e = Entry_Of(Test_Profile{
        0, 3, "IPN 200", nullptr,
        {{0, 200}, {1, 90}, {2, 7.5f}, {3, 11.3f}, {26, 7.5f}, {27, 4.5f}, {37, 14}}});
    Profil_Line_Model *m = Profil_Outline_By_Type(&e);
    // The outer face is level and only the inner one slopes, so the centre line rises by half the
    // slope angle from tip to web. The second flange is the mirror image: 200 - 4.08264 =
    // 195.91736.
    Expect_Nodes(m, {{90, 4.08264, 1}, {45, 7.21736, 3}, {0, 4.08264, 1}, {90, 195.91736, 1}, {45, 192.78264, 3},
                     {0, 195.91736, 1}},
                 2e-5);
    Expect_Walls(m, {{0, 1, 8.18507, 14.46969}, {2, 1, 8.18507, 14.46969}, {1, 4, 7.5, 7.5}, {3, 4, 8.18507, 14.46969},
                     {5, 4, 8.18507, 14.46969}},
                 2e-5);
    const double A = 3.98481;
    // The sign turns with the direction of the half flange and again with the mirroring, so walls
    // 0 and 4 agree and walls 1 and 3 have the opposite sign.
    EXPECT_NEAR(m->walls[0]->angle_start, A, 1e-5);
    EXPECT_NEAR(m->walls[1]->angle_start, -A, 1e-5);
    EXPECT_NEAR(m->walls[3]->angle_start, -A, 1e-5);
    EXPECT_NEAR(m->walls[4]->angle_start, A, 1e-5);
    EXPECT_EQ(m->walls[0]->r_right_start, 4.5); // toe radius at the tip
    Profil_Free_Line_Model(m);
}

// UPN 200 (series 15, h 200 <= 300): a = arctan(0.08)/2 = 2.28696 deg,
// L = 75 - 8.5/2 = 70.75, f = 37.5 / 70.75 = 0.530035,
// zt = 5.75 - f tan(a) L = 4.25239, zw = 7.07788, tt = 8.51156, tw = 14.16704.
// UPN 320 (h 320 > 300): f = 0.5, L = 100 - 7 = 93: zt = 6.89297.
TEST(Profil_Outline_Test, ChannelFlangesMeasuredByTheSeriesRule)
{
    const Profil_Cache_Entry e = Entry_Of(UPN_200);
    Profil_Line_Model *m = Profil_Outline_By_Type(&e);
    // The web stands at the large y, at 75 - 8.5/2 = 70.75, and the flange tips lie at y = 0.
    Expect_Nodes(m, {{0, 4.25239, 1}, {70.75, 7.07788, 2}, {70.75, 192.92212, 2}, {0, 195.74761, 1}}, 2e-5);
    // The channel is one chain from tip to tip. Its last wall leaves the web, so the thick end
    // comes first and the angle at the tip is angle_end.
    Expect_Walls(m, {{0, 1, 8.51156, 14.16704}, {1, 2, 8.5, 8.5}, {2, 3, 14.16704, 8.51156}}, 2e-5);
    EXPECT_NEAR(m->walls[0]->angle_start, -2.28696, 1e-5);
    EXPECT_NEAR(m->walls[2]->angle_end, 2.28696, 1e-5);
    EXPECT_EQ(m->walls[0]->r_left_start, 6.0);
    EXPECT_EQ(m->walls[1]->r_left_start, 11.5);
    Profil_Free_Line_Model(m);

    const Profil_Cache_Entry e320 = Entry_Of(Test_Profile{
        1, 15, "UPN 320", nullptr, {{0, 320}, {1, 100}, {2, 14}, {3, 17.5f}, {37, 8}}});
    m = Profil_Outline_By_Type(&e320);
    ASSERT_NE(m, nullptr);
    // This separates the two rules: with f = 50 / 93, as for depths up to 300, the tip would lie
    // at 8.75 - 1.99681 = 6.75319.
    EXPECT_NEAR(m->nodes[0]->z, 6.89297, 2e-5);
    EXPECT_NEAR(m->nodes[1]->y, 93.0, 1e-9);
    Profil_Free_Line_Model(m);
}

TEST(Profil_Outline_Test, ShapesByLetter)
{
    // Only the counts are checked here. The circular tube closes with two half circles, the
    // elliptical one needs four arcs. The latter gives its wall thickness under index 3, the other
    // two tubes under index 2.
    const struct {
        Test_Profile p;
        int nodes, walls;
    } cases[] = {
        {Test_Profile{2, 19, "T 100", nullptr, {{0, 100}, {1, 100}, {2, 11}, {3, 11}}}, 4, 3},
        {L_100X10, 3, 2},
        {Test_Profile{4, 26, "RHS", nullptr, {{0, 200}, {1, 100}, {2, 10}}}, 4, 4},
        {Test_Profile{5, 24, "CHS", nullptr, {{0, 100}, {2, 10}}}, 2, 2},
        {Test_Profile{7, 24, "EHS", nullptr, {{0, 150}, {1, 75}, {3, 5}}}, 4, 4},
        {Z_100, 4, 3},
        {FLAT_20X10, 2, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.p.first);
        const Profil_Cache_Entry e = Entry_Of(c.p);
        Profil_Line_Model *m = Profil_Outline_By_Type(&e);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->node_count, c.nodes);
        EXPECT_EQ(m->wall_count, c.walls);
        Profil_Free_Line_Model(m);
    }
    const Profil_Cache_Entry round = Entry_Of(RD_30);
    // A shape without a wall model gives null, just as a null entry does, so a caller has to test
    // the result.
    EXPECT_EQ(Profil_Outline_By_Type(&round), nullptr);
    EXPECT_EQ(Profil_Outline_By_Type(nullptr), nullptr);
}

// Node tables of the letters the thin-walled loader compares.
TEST(Profil_Outline_Test, NodeTablesOfAngleZedTubeAndFlat)
{
    Profil_Cache_Entry e = Entry_Of(L_100X10);
    Profil_Line_Model *m = Profil_Outline_By_Type(&e);
    // The centre lines lie half a thickness inside the outer edges, 100 - 10/2 = 95, while the
    // free ends reach the full leg length at 0.
    Expect_Nodes(m, {{95, 0, 1}, {95, 95, 2}, {0, 95, 1}});
    EXPECT_EQ(m->walls[0]->r_left_start, 6.0);
    EXPECT_EQ(m->walls[0]->r_left_end, 12.0);
    EXPECT_EQ(m->walls[0]->r_right_end, 0.0); // series 44: sharp outer corner
    Profil_Free_Line_Model(m);

    e = Entry_Of(Z_100); // overall width 94
    m = Profil_Outline_By_Type(&e);
    Expect_Nodes(m, {{94, 4, 1}, {47, 4, 2}, {47, 96, 2}, {0, 96, 1}});
    Expect_Walls(m, {{0, 1, 8, 8}, {1, 2, 6, 6}, {2, 3, 8, 8}});
    Profil_Free_Line_Model(m);

    // CHS 100 x 10: nodes at D - t/2 and t/2 on the middle line, two half
    // circles of rise -(D - t)/2 = -45.
    e = Entry_Of(Test_Profile{5, 24, "CHS", nullptr, {{0, 100}, {2, 10}}});
    m = Profil_Outline_By_Type(&e);
    Expect_Nodes(m, {{95, 50, 2}, {5, 50, 2}});
    // The second half circle runs back from node 1 to node 0. With the same sign of rise it
    // therefore bulges to the other side and closes the ring.
    Expect_Walls(m, {{0, 1, 10, 10}, {1, 0, 10, 10}});
    EXPECT_EQ(m->walls[0]->rise, -45.0);
    EXPECT_EQ(m->walls[1]->rise, -45.0);
    Profil_Free_Line_Model(m);

    e = Entry_Of(Test_Profile{4, 26, "RHS", nullptr, {{0, 200}, {1, 100}, {2, 10}, {26, 15}, {27, 10}}});
    m = Profil_Outline_By_Type(&e);
    Expect_Nodes(m, {{95, 5, 2}, {5, 5, 2}, {95, 195, 2}, {5, 195, 2}});
    Expect_Walls(m, {{1, 0, 10, 10}, {0, 2, 10, 10}, {1, 3, 10, 10}, {3, 2, 10, 10}});
    // Wall 0 runs towards larger y with the inside of the tube on its left, hence the inner radius
    // 10 there and the outer 15 on the right. Wall 2 runs towards larger z with the outside on its
    // left, so its left radius is 15.
    EXPECT_EQ(m->walls[0]->r_left_start, 10.0);
    EXPECT_EQ(m->walls[0]->r_right_end, 15.0);
    EXPECT_EQ(m->walls[2]->r_left_start, 15.0);
    Profil_Free_Line_Model(m);

    e = Entry_Of(FLAT_20X10);
    m = Profil_Outline_By_Type(&e);
    Expect_Nodes(m, {{0, 5, 1}, {20, 5, 1}});
    Expect_Walls(m, {{0, 1, 10, 10}});
    Profil_Free_Line_Model(m);
}

// Centres of the two arcs of the fit: C1 = (b - R1, 0) on the b axis,
// C2 = (0, a - R2) on the a axis. Tangent arcs: |C1 C2| = R2 - R1.
void Expect_Tangent_Arcs(double a, double b)
{
    const Profil_Ellipse_Fit fit = Profil_Ellipse_Arc_Fit(a, b);
    const double s = fit.s, q = fit.q;
    // With s strictly between 0 and b, and the point on the ellipse, neither b - s nor a - q is
    // zero, so the divisions below are defined.
    ASSERT_GT(s, 0.0);
    ASSERT_LT(s, b);
    EXPECT_NEAR(s * s / (b * b) + q * q / (a * a), 1.0, 1e-12); // on the ellipse
    EXPECT_DOUBLE_EQ(fit.rise_b, b - s);
    EXPECT_DOUBLE_EQ(fit.rise_a, a - q);
    // Radius of the circle centred on the b axis that passes through both (b, 0) and (s, q). For
    // the circle of radius 10 with s = 7: (9 + 51) / (2 * 3) = 10.
    const double R1 = ((b - s) * (b - s) + q * q) / (2 * (b - s));
    const double R2 = (s * s + (a - q) * (a - q)) / (2 * (a - q));
    const double distance = std::hypot(b - R1, a - R2);
    // Which radius is larger depends on which half axis is longer, hence the absolute value. The
    // tolerance grows with the size of the ellipse.
    EXPECT_NEAR(distance, std::fabs(R2 - R1), 1e-9 * a);
}

TEST(Profil_Ellipse_Test, ArcsAreTangentOnTheEllipse)
{
    // The circle: every point fits; the first two trial points have the same
    // residual, the fit stops at s = 0.7 b and both arcs have the radius b.
    const Profil_Ellipse_Fit circle = Profil_Ellipse_Arc_Fit(10.0, 10.0);
    EXPECT_DOUBLE_EQ(circle.s, 7.0);
    EXPECT_NEAR(circle.q, std::sqrt(51.0), 1e-12);
    Expect_Tangent_Arcs(10.0, 10.0);
    Expect_Tangent_Arcs(20.0, 10.0); // a = 2 b
    Expect_Tangent_Arcs(10.0, 20.0);
    // These are half axes of the middle line: (150 - 5) / 2 and (75 - 5) / 2.
    Expect_Tangent_Arcs(72.5, 35.0); // the elliptical tube 150 x 75 x 5
    // A zero half axis gives an all-zero fit.
    const Profil_Ellipse_Fit none = Profil_Ellipse_Arc_Fit(0.0, 10.0);
    EXPECT_EQ(none.s, 0.0);
    EXPECT_EQ(none.q, 0.0);
}

TEST(Profil_Shapes_Test, OneModelPerGenerator)
{
    // Box 200 x 100, flanges 10, webs 8.
    Profil_Line_Model *m = Profil_Box_Model(200, 100, 10, 8);
    // Depth runs along z and width along y. Each node is half a thickness inside: 100 - 8/2 = 96
    // and 200 - 10/2 = 195.
    Expect_Nodes(m, {{96, 5, 2}, {4, 5, 2}, {96, 195, 2}, {4, 195, 2}});
    Expect_Walls(m, {{0, 1, 10, 10}, {0, 2, 8, 8}, {1, 3, 8, 8}, {2, 3, 10, 10}});
    Profil_Free_Line_Model(m);
    m = Profil_Channel_Model(200, 80, 10, 8);
    Expect_Nodes(m, {{76, 5, 2}, {0, 5, 1}, {76, 195, 2}, {0, 195, 1}});
    Expect_Walls(m, {{0, 1, 10, 10}, {0, 2, 8, 8}, {2, 3, 10, 10}});
    Profil_Free_Line_Model(m);
    m = Profil_Tee_Model(100, 120, 12, 8);
    // The web ends at the full depth 100, not half a thickness short of it, because it has a free
    // end there.
    Expect_Nodes(m, {{120, 6, 1}, {60, 6, 3}, {0, 6, 1}, {60, 100, 1}});
    Expect_Walls(m, {{0, 1, 12, 12}, {1, 2, 12, 12}, {1, 3, 8, 8}});
    Profil_Free_Line_Model(m);
    m = Profil_Angle_Model(100, 80, 10, 8);
    // The leg along z has thickness 8 and stands at 80 - 8/2 = 76; the leg along y has thickness
    // 10 and lies at 100 - 10/2 = 95.
    Expect_Nodes(m, {{76, 0, 1}, {76, 95, 2}, {0, 95, 1}});
    Expect_Walls(m, {{0, 1, 8, 8}, {1, 2, 10, 10}});
    Profil_Free_Line_Model(m);
    m = Profil_Zed_Model(100, 90, 8, 6);
    Expect_Nodes(m, {{90, 4, 1}, {45, 4, 2}, {45, 96, 2}, {0, 96, 1}});
    Expect_Walls(m, {{0, 1, 8, 8}, {1, 2, 6, 6}, {2, 3, 8, 8}});
    Profil_Free_Line_Model(m);
    m = Profil_Flat_Model(100, 10);
    // The generated flat stands along z, while the flat of the database lies along y.
    Expect_Nodes(m, {{5, 0, 1}, {5, 100, 1}});
    Expect_Walls(m, {{0, 1, 10, 10}});
    Profil_Free_Line_Model(m);
    // Top flange 200 x 20 wider than the bottom 100 x 10: web line at 100.
    m = Profil_Mono_I_Model(300, 200, 100, 20, 10, 8);
    // The narrower flange is centred on the web line, so it spans 100 - 50 to 100 + 50.
    Expect_Nodes(m, {{200, 10, 1}, {100, 10, 3}, {0, 10, 1}, {150, 295, 1}, {100, 295, 3}, {50, 295, 1}});
    Expect_Walls(m, {{0, 1, 20, 20}, {1, 2, 20, 20}, {1, 4, 8, 8}, {3, 4, 10, 10}, {4, 5, 10, 10}});
    Profil_Free_Line_Model(m);
    // Equal depth and width: a round tube.
    m = Profil_Hollow_Model(100, 100, 10);
    Expect_Nodes(m, {{95, 50, 2}, {5, 50, 2}});
    EXPECT_EQ(m->walls[0]->rise, -45.0);
    Profil_Free_Line_Model(m);
    // Elliptical 150 x 75 x 5: a = 72.5 (z), e = 35 (y) about (37.5, 75).
    m = Profil_Hollow_Model(150, 75, 5);
    const Profil_Ellipse_Fit fit = Profil_Ellipse_Arc_Fit(72.5, 35.0);
    Expect_Nodes(m, {{37.5 + fit.s, 75 + fit.q, 2}, {37.5 - fit.s, 75 + fit.q, 2}, {37.5 - fit.s, 75 - fit.q, 2},
                     {37.5 + fit.s, 75 - fit.q, 2}});
    // The rise is the distance from the chord to the end of the half axis, the same values the fit
    // returns as rise_a and rise_b.
    EXPECT_EQ(m->walls[0]->rise, -(72.5 - fit.q));
    EXPECT_EQ(m->walls[1]->rise, -(35.0 - fit.s));
    Profil_Free_Line_Model(m);
}

TEST(Profil_Shapes_Test, DoubleWebSections)
{
    // d 300, w 200, t_f 20, t_w 10; webs 40 in from the edges, or on them.
    Profil_Line_Model *m = Profil_Double_Web_Model(300, 200, 20, 10, 40);
    Expect_Nodes(m, {{200, 10, 1}, {160, 10, 3}, {40, 10, 3}, {0, 10, 1}, {200, 290, 1}, {160, 290, 3}, {40, 290, 3},
                     {0, 290, 1}});
    Profil_Free_Line_Model(m);
    m = Profil_Double_Web_Model(300, 200, 20, 10, 5);
    // With 5, half the web thickness, the flange stubs outside the webs vanish: eight nodes become
    // four, and each joins one flange and one web.
    Expect_Nodes(m, {{200, 10, 2}, {0, 10, 2}, {200, 290, 2}, {0, 290, 2}});
    Profil_Free_Line_Model(m);

    const struct {
        const char *what;
        // f is the distance of a web line from the edge, g that of the second flange's centre line
        // from the far end of the section: 300 - 30 = 270. If g is only half the flange thickness,
        // the webs end at the flange; otherwise they run on to free ends at 300.
        double f, g;
        std::vector<Node_Row> nodes;
    } flanges[] = {
        // d 300, w 200, t1 20, t2 10, t_w 10
        {"webs on the edges, flange at the bottom", 5, 5, {{195, 10, 2}, {5, 10, 2}, {195, 295, 2}, {5, 295, 2}}},
        {"webs on the edges, flange raised 30", 5, 30,
         {{195, 10, 2}, {5, 10, 2}, {195, 270, 3}, {5, 270, 3}, {195, 300, 1}, {5, 300, 1}}},
        {"webs 40 in, flange at the bottom", 40, 5,
         {{200, 10, 1}, {160, 10, 3}, {40, 10, 3}, {0, 10, 1}, {160, 295, 2}, {40, 295, 2}}},
        {"webs 40 in, flange raised 30", 40, 30,
         {{200, 10, 1}, {160, 10, 3}, {40, 10, 3}, {0, 10, 1}, {160, 270, 3}, {40, 270, 3}, {160, 300, 1},
          {40, 300, 1}}},
    };
    for (const auto &c : flanges) {
        SCOPED_TRACE(c.what);
        m = Profil_Double_Web_Flanges_Model(300, 200, 20, 10, 10, c.f, c.g);
        Expect_Nodes(m, c.nodes);
        Profil_Free_Line_Model(m);
    }

    const struct {
        const char *what;
        // f places the webs, g is how far a plate reaches outwards from the web line and p is its
        // width: 160 + 15 = 175 and 175 - 50 = 125. A plate of 20 ends at 155, the inner face of
        // the web, and gets no inner node. With g 5 and p 10 it would only cover the web, so it is
        // dropped and the webs run to 300.
        double f, g, p;
        std::vector<Node_Row> nodes;
        int walls;
    } plates[] = {
        // d 300, w 200, t1 20, t2 10 (zb 295), t_w 10
        {"inner webs, overhang, wide plates", 40, 15, 50,
         {{200, 10, 1}, {160, 10, 3}, {40, 10, 3}, {0, 10, 1}, {175, 295, 1}, {160, 295, 3}, {125, 295, 1},
          {75, 295, 1}, {40, 295, 3}, {25, 295, 1}},
         9},
        {"inner webs, no overhang, wide plates", 40, 5, 30,
         {{200, 10, 1}, {160, 10, 3}, {40, 10, 3}, {0, 10, 1}, {160, 295, 2}, {130, 295, 1}, {70, 295, 1},
          {40, 295, 2}},
         7},
        {"inner webs, overhang, narrow plates", 40, 15, 20,
         {{200, 10, 1}, {160, 10, 3}, {40, 10, 3}, {0, 10, 1}, {175, 295, 1}, {160, 295, 2}, {40, 295, 2},
          {25, 295, 1}},
         7},
        {"inner webs, no plates", 40, 5, 10,
         {{200, 10, 1}, {160, 10, 3}, {40, 10, 3}, {0, 10, 1}, {160, 300, 1}, {40, 300, 1}},
         5},
        {"edge webs, overhang, wide plates", 5, 15, 50,
         {{195, 10, 2}, {5, 10, 2}, {210, 295, 1}, {195, 295, 3}, {160, 295, 1}, {40, 295, 1}, {5, 295, 3},
          {-10, 295, 1}},
         7},
        {"edge webs, no overhang, wide plates", 5, 5, 30,
         {{195, 10, 2}, {5, 10, 2}, {195, 295, 2}, {170, 295, 1}, {30, 295, 1}, {5, 295, 2}},
         5},
        {"edge webs, overhang, narrow plates", 5, 15, 20,
         {{195, 10, 2}, {5, 10, 2}, {210, 295, 1}, {195, 295, 2}, {5, 295, 2}, {-10, 295, 1}},
         5},
        {"edge webs, no plates", 5, 5, 10, {{195, 10, 2}, {5, 10, 2}, {195, 300, 1}, {5, 300, 1}}, 3},
    };
    for (const auto &c : plates) {
        SCOPED_TRACE(c.what);
        m = Profil_Double_Web_Plates_Model(300, 200, 20, 10, 10, c.f, c.g, c.p);
        Expect_Nodes(m, c.nodes);
        // The use counts add up to twice the number of walls, which ties both checks together: in
        // the first case 8 + 10 = 18 wall ends for 9 walls.
        EXPECT_EQ(m->wall_count, c.walls);
        Profil_Free_Line_Model(m);
    }
}

} // namespace
