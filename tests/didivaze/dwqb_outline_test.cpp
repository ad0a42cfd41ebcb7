// Wall outlines of the thin-walled module: free ends (square, at an end
// angle, with fillets), joints of an L with and without fillets, collinear
// walls and shear walls; outline points; the extents of the model and its
// transformation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "didivaze/dwqb_extents.h"
#include "didivaze/dwqb_geometry.h"
#include "didivaze/dwqb_outline.h"
#include "didivaze/dwqb_topology.h"
#include "tests/didivaze/dwqb_fixture.h"

namespace {

constexpr double PI = 3.141592653589793;

using Dwqb_Outline_Test = Dwqb_Test;

std::string Build_Outlines()
{
    ::testing::internal::CaptureStdout();
    _Winged_Edge_Structure();
    _Set_Line_Outlines();
    return ::testing::internal::GetCapturedStdout();
}

void Expect_Piece(const Dwqb_Line *w, int slot, double y1, double z1, double y2, double z2, double tol = 1e-9)
{
    const Dwqb_Outline_Segment &s = w->outline[slot];
    EXPECT_NEAR(s.y1, y1, tol) << "wall " << w->id << " slot " << slot;
    EXPECT_NEAR(s.z1, z1, tol) << "wall " << w->id << " slot " << slot;
    EXPECT_NEAR(s.y2, y2, tol) << "wall " << w->id << " slot " << slot;
    EXPECT_NEAR(s.z2, z2, tol) << "wall " << w->id << " slot " << slot;
}

// Area lost or gained when n chords replace an arc of radius r and angle
// phi: n circular segments of r2/2 (theta - sin theta), theta = phi / n.
double Chord_Segments(double r, double phi, int n)
{
    double theta = phi / n;
    return n * r * r / 2.0 * (theta - std::sin(theta));
}

// A single wall (0,0)-(10,0), t 1: both ends free and square. The outline
// runs from the start node down to the right face (z = -0.5), along it, up
// into the end node, on to the left face and back; the fillet pieces have
// zero length; the enclosed area is 10.
TEST_F(Dwqb_Outline_Test, SingleWall)
{
    Dwqb_Add_Node(1, 0, 0);
    Dwqb_Add_Node(2, 10, 0);
    Dwqb_Line *w = Dwqb_Add_Simple_Line(1, 1, 2, 1);
    EXPECT_EQ(Build_Outlines(), "");
    Expect_Piece(w, 0, 0, 0, 0, -0.5);
    Expect_Piece(w, 1, 0, -0.5, 0, -0.5);
    Expect_Piece(w, 2, 0, -0.5, 10, -0.5);
    Expect_Piece(w, 3, 10, -0.5, 10, -0.5);
    Expect_Piece(w, 4, 10, -0.5, 10, 0);
    Expect_Piece(w, 5, 10, 0, 10, 0.5);
    Expect_Piece(w, 7, 10, 0.5, 0, 0.5);
    Expect_Piece(w, 9, 0, 0.5, 0, 0);
    EXPECT_EQ(w->outline[0].flags, DWQB_SEG_PRESENT);
    EXPECT_EQ(w->outline[1].flags, DWQB_SEG_EMPTY | DWQB_SEG_PRESENT | 1u);
    EXPECT_EQ(w->outline[2].flags, DWQB_SEG_PRESENT | 2u);
    EXPECT_EQ(w->outline[2].wall, w);
    EXPECT_EQ(w->outline[0].wall, nullptr);
    EXPECT_EQ(w->outline[2].s1, -1.0);
    EXPECT_EQ(w->outline[2].v1, -1.0);
    EXPECT_EQ(w->outline[7].s1, 1.0);
    EXPECT_EQ(w->outline[7].v1, 1.0);
    EXPECT_EQ(w->outline[4].s2, 1.0);
    EXPECT_EQ(w->outline[4].v2, 0.0);
    EXPECT_NEAR(Wall_Outline_Area(w), 10.0, 1e-12);
}

struct Joint_Case {
    const char *name;
    double r_wall1;   // end-right radius of wall 1 (inner face at the corner)
    double r_wall2;   // start-right radius of wall 2
    double r;         // the fillet radius used
    const char *message;
};

// An L of two walls, t 1, legs 10: wall 1 from (10,0) to the corner node
// (0,0), wall 2 from there to (0,10). The inner faces (the right faces) meet
// at (0.5, 0.5), the outer ones at (-0.5, -0.5). Without fillet the two
// outlines tile the L: 10.5 + 10.5 - 1 = 20, each wall 10 (the diagonal
// through the node halves the corner square). A fillet of radius r rounds the
// inner corner: the square r x r less the quarter disc, r2 (1 - pi/4), is
// added, split at the arc's middle into two pieces drawn with count 20 each
// (half angle pi/8: trunc(0.3927 * 6.455) = 2, and 2 x 2 < 20 gives 20).
// With the arcs as 2 x 40 chords the chord segments add 80 r2/2 (t - sin t),
// t = pi/160, about 5e-5 for r = 1.
const Joint_Case JOINT_CASES[] = {
    {"no_fillet", 0, 0, 0, ""},
    {"fillet_1", 1, 1, 1, ""},
    {"different_radii_take_the_mean", 1, 2, 1.5, "_Line_Outline(1->2): rad_l = 1.000 != rad_r = 2.000\n"},
};

class Dwqb_Joint_Table : public Dwqb_Test, public ::testing::WithParamInterface<Joint_Case> {};

TEST_P(Dwqb_Joint_Table, LOfTwoWalls)
{
    const Joint_Case &c = GetParam();
    Dwqb_Add_Node(1, 10, 0);
    Dwqb_Add_Node(2, 0, 0);
    Dwqb_Add_Node(3, 0, 10);
    Dwqb_Line_Input in1 = Wall_Input(1, 1, 0, 0, 0, 0, 0, 0, c.r_wall1);
    Dwqb_Line_Input in2 = Wall_Input(1, 1, 0, 0, 0, 0, c.r_wall2, 0, 0);
    Dwqb_Line *w1 = Dwqb_Add_Line(1, 0, 1, 2, &in1);
    Dwqb_Line *w2 = Dwqb_Add_Line(2, 0, 2, 3, &in2);
    EXPECT_EQ(Build_Outlines(), c.message);

    // Outer corner and the end pieces into the node.
    Expect_Piece(w1, 5, 0, 0, -0.5, -0.5);
    Expect_Piece(w2, 9, -0.5, -0.5, 0, 0);
    EXPECT_EQ(w1->outline[4].flags & DWQB_SEG_JOINED, DWQB_SEG_JOINED);
    EXPECT_EQ(w1->outline[0].flags & DWQB_SEG_JOINED, 0u);
    double r = c.r;
    double added = r * r * (1.0 - PI / 4.0);
    if (r == 0.0) {
        Expect_Piece(w1, 3, 0.5, 0.5, 0.5, 0.5);
        Expect_Piece(w1, 4, 0.5, 0.5, 0, 0);
        Expect_Piece(w2, 0, 0, 0, 0.5, 0.5);
        EXPECT_NEAR(Wall_Outline_Area(w1), 10.0, 1e-12);
        EXPECT_NEAR(Wall_Outline_Area(w2), 10.0, 1e-12);
        EXPECT_NEAR(Model_Outline_Area(), 20.0, 1e-12);
        return;
    }
    // Fillet centre (0.5 + r, 0.5 + r); tangent points on the inner faces;
    // the middle of the arc r from the centre towards the corner.
    double m = 0.5 + r - r / std::sqrt(2.0);
    const Dwqb_Outline_Segment &f1 = w1->outline[3];
    const Dwqb_Outline_Segment &f2 = w2->outline[1];
    EXPECT_EQ(f1.flags, DWQB_SEG_PRESENT | DWQB_SEG_ARC | 3u);
    EXPECT_EQ(f2.flags, DWQB_SEG_PRESENT | DWQB_SEG_ARC | 1u);
    EXPECT_EQ(f1.count, 20);
    EXPECT_EQ(f2.count, 20);
    Expect_Piece(w1, 3, 0.5 + r, 0.5, m, m, 1e-8);
    Expect_Piece(w2, 1, m, m, 0.5, 0.5 + r, 1e-8);
    Expect_Piece(w1, 4, m, m, 0, 0, 1e-8);
    Expect_Piece(w2, 0, 0, 0, m, m, 1e-8);
    // The middle of each fillet piece lies on the circle.
    double y, z;
    Dwqb_Outline_Point(0.0, &f1, &y, &z);
    EXPECT_NEAR(std::hypot(y - 0.5 - r, z - 0.5 - r), r, 1e-9);
    double chords = Chord_Segments(r, PI / 2.0, 80);
    EXPECT_NEAR(Model_Outline_Area(), 20.0 + added + chords, 1e-9);
    if (r == 1.0) {
        EXPECT_NEAR(Model_Outline_Area(), 20.2146, 1e-4);
    }
}

INSTANTIATE_TEST_SUITE_P(Joints, Dwqb_Joint_Table, ::testing::ValuesIn(JOINT_CASES),
                         [](const ::testing::TestParamInfo<Joint_Case> &info) { return info.param.name; });

// A wall (0,0)-(10,0), t 2, with fillets of r 0.5 at its four corners: each
// free corner loses r2 (1 - pi/4); each quarter arc (count 20: half angle
// pi/4, trunc(0.785 * 6.455) = 5, 2 x 5 < 20) as 40 chords loses the chord
// segments besides.
TEST_F(Dwqb_Outline_Test, FreeEndsWithFillets)
{
    Dwqb_Add_Node(1, 0, 0);
    Dwqb_Add_Node(2, 10, 0);
    Dwqb_Line_Input in = Wall_Input(2, 2, 0, 0, 0, 0.5, 0.5, 0.5, 0.5);
    Dwqb_Line *w = Dwqb_Add_Line(1, 0, 1, 2, &in);
    EXPECT_EQ(Build_Outlines(), "");
    Expect_Piece(w, 0, 0, 0, 0, -0.5, 1e-8);    // node -> fillet end on the cut
    Expect_Piece(w, 1, 0, -0.5, 0.5, -1, 1e-8);  // the fillet onto the face
    Expect_Piece(w, 2, 0.5, -1, 9.5, -1, 1e-8);
    Expect_Piece(w, 3, 9.5, -1, 10, -0.5, 1e-8);
    Expect_Piece(w, 6, 10, 0.5, 9.5, 1, 1e-8);
    Expect_Piece(w, 8, 0.5, 1, 0, 0.5, 1e-8);
    EXPECT_EQ(w->outline[1].count, 20);
    EXPECT_LT(w->outline[1].f, 0.0); // bulges to the right of its run, away from the wall
    double expected = 20.0 - 4 * 0.25 * (1.0 - PI / 4.0) - 4 * Chord_Segments(0.5, PI / 2.0, 40);
    EXPECT_NEAR(Wall_Outline_Area(w), expected, 1e-9);
}

// A fillet radius of 1e300 (an import block's wall record): the shifted
// lines that meet at the fillet centre are not found, so each end falls
// back to the square cut without fillet (with its message) and the wall
// keeps its area 10 x 2 = 20.
TEST_F(Dwqb_Outline_Test, FilletOfAHugeRadiusIsLeftOut)
{
    Dwqb_Add_Node(1, 0, 0);
    Dwqb_Add_Node(2, 10, 0);
    Dwqb_Line_Input in = Wall_Input(2, 2, 0, 0, 0, 1e300, 1e300, 1e300, 1e300);
    Dwqb_Line *w = Dwqb_Add_Line(1, 0, 1, 2, &in);
    EXPECT_NE(Build_Outlines().find("(Ausrundung): Schnittpunkt nicht gefunden"), std::string::npos);
    for (int slot : {1, 3, 6, 8}) {
        SCOPED_TRACE(slot);
        EXPECT_FALSE(w->outline[slot].flags & DWQB_SEG_ARC);
    }
    EXPECT_NEAR(Wall_Outline_Area(w), 20.0, 1e-9);
}

// Pieces of a fillet arc: 2 trunc(6.454972 theta), theta the half opening
// angle from cos theta = (c^2 - 4 f^2) / (c^2 + 4 f^2), at least 20; none
// for a rise of at most 0.001 c. Radius 1 throughout:
// - quarter circle: c = sqrt 2, f = 1 - sqrt 0.5 = 0.292893, theta = pi/4,
//   5.07 -> 10 pieces, so the least 20;
// - three quarters: c = sqrt 2, f = 1 + sqrt 0.5 = 1.707107, theta = 3 pi/4
//   = 2.356194, 15.21 -> 30 (either side: the sign of f does not count);
// - all but the chord 0.2: f = 1 + sqrt 0.99 = 1.994987, theta = pi -
//   asin 0.1 = 3.041425, 19.63 -> 38.
// A radius of 1e300 makes the rise infinite (1e300 - sqrt(inf)) and cos
// theta inf / inf, no number: the least count, never a NaN converted to int
// (a sanitizer build with float-cast-overflow stops there).
TEST(Dwqb_Fillet_Count, PiecesFromRiseAndChord)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char *name;
        double rise, chord;
        int pieces;
    } cases[] = {
        {"flat", 0.0, 1.0, 0},
        {"below the tolerance", 0.0009, 1.0, 0},
        {"quarter circle", 0.292893, 1.414214, 20},
        {"three quarters", 1.707107, 1.414214, 30},
        {"three quarters, other side", -1.707107, 1.414214, 30},
        {"all but chord 0.2", 1.994987, 0.2, 38},
        {"infinite rise", inf, 1.0, 20},
        {"rise no number", nan, 1.0, 20},
    };
    for (const Case &c : cases)
        EXPECT_EQ(_Fillet_Count(c.rise, c.chord), c.pieces) << c.name;
}

// Two collinear walls (t 1, then t 2) through node (10,0): no corner search;
// both faces end on the line through the node square to the walls.
TEST_F(Dwqb_Outline_Test, CollinearWallsCutSquare)
{
    Dwqb_Add_Node(1, 0, 0);
    Dwqb_Add_Node(2, 10, 0);
    Dwqb_Add_Node(3, 20, 0);
    Dwqb_Line *a = Dwqb_Add_Simple_Line(1, 1, 2, 1);
    Dwqb_Line *b = Dwqb_Add_Simple_Line(2, 2, 3, 2);
    EXPECT_EQ(Build_Outlines(), "");
    Expect_Piece(a, 4, 10, -0.5, 10, 0);
    Expect_Piece(a, 5, 10, 0, 10, 0.5);
    Expect_Piece(b, 0, 10, 0, 10, -1);
    Expect_Piece(b, 9, 10, 1, 10, 0);
    EXPECT_NEAR(Wall_Outline_Area(a), 10.0, 1e-12);
    EXPECT_NEAR(Wall_Outline_Area(b), 20.0, 1e-12);
}

// End angle 0.3 rad at the end node of (0,0)-(10,0), t 1: the cut through
// the node turns 0.3 rad from the square end, so the right face (z = -0.5)
// reaches y = 10 + 0.5 tan 0.3 = 10.15467 and the left face 10 - 0.15467;
// the area stays 10.
TEST_F(Dwqb_Outline_Test, EndAngle)
{
    Dwqb_Add_Node(1, 0, 0);
    Dwqb_Add_Node(2, 10, 0);
    Dwqb_Line_Input in = Wall_Input(1, 1, 0, 0, 0.3);
    Dwqb_Line *w = Dwqb_Add_Line(1, 0, 1, 2, &in);
    EXPECT_EQ(Build_Outlines(), "");
    double d = 0.5 * std::tan(0.3);
    Expect_Piece(w, 2, 0, -0.5, 10 + d, -0.5, 1e-8);
    Expect_Piece(w, 4, 10 + d, -0.5, 10, 0, 1e-8);
    Expect_Piece(w, 5, 10, 0, 10 - d, 0.5, 1e-8);
    EXPECT_NEAR(Wall_Outline_Area(w), 10.0, 1e-8);
}

// A wall whose caller flags word is 1 is not joined: in the L above both
// walls keep square ends at the corner node.
TEST_F(Dwqb_Outline_Test, ShearWallStaysUnjoined)
{
    Dwqb_Add_Node(1, 10, 0);
    Dwqb_Add_Node(2, 0, 0);
    Dwqb_Add_Node(3, 0, 10);
    Dwqb_Line *w1 = Dwqb_Add_Simple_Line(1, 1, 2, 1);
    Dwqb_Line_Input in = Wall_Input(1, 1);
    Dwqb_Line *w2 = Dwqb_Add_Line(2, 1, 2, 3, &in);
    EXPECT_EQ(Build_Outlines(), "");
    Expect_Piece(w1, 4, 0, 0.5, 0, 0);
    Expect_Piece(w1, 5, 0, 0, 0, -0.5);
    Expect_Piece(w2, 0, 0, 0, 0.5, 0);
    Expect_Piece(w2, 9, -0.5, 0, 0, 0);
    EXPECT_NEAR(Wall_Outline_Area(w2), 10.0, 1e-12);
}

// A closed square tube (walls counter-clockwise, t 1, centre lines 10 x 10):
// every corner is a joint; the outlines tile the ring 11 x 11 - 9 x 9 = 40.
TEST_F(Dwqb_Outline_Test, ClosedTubeTiles)
{
    Dwqb_Add_Node(1, 0, 0);
    Dwqb_Add_Node(2, 10, 0);
    Dwqb_Add_Node(3, 10, 10);
    Dwqb_Add_Node(4, 0, 10);
    for (int i = 0; i < 4; ++i)
        Dwqb_Add_Simple_Line(i + 1, i + 1, (i + 1) % 4 + 1, 1);
    EXPECT_EQ(Build_Outlines(), "");
    for (const Dwqb_Line *w = DWQB_LINES.head; w; w = w->next)
        EXPECT_NEAR(Wall_Outline_Area(w), 10.0, 1e-12) << w->id;
    EXPECT_NEAR(Model_Outline_Area(), 40.0, 1e-12);
}

// Single walls whose outline area is known by hand: a tapered wall (0,0)-
// (10,0), t 1 -> 3: the mean thickness times the length, 20. A half circle
// of radius 1 about the origin: its faces are arcs of count 20, integrated
// as 40 chords each, the end pieces are radial and add nothing, so the area
// is that of the chord polygons seen from the centre,
// (1/2) sin(pi/40) sum over the chords of (Ro_i Ro_i+1 - Ri_i Ri_i+1) with
// face radii 1 +- h_i: = sin(pi/40) sum (h_i + h_i+1). For t 0.2 (h = 0.1)
// that is 80 x 0.1 sin(pi/40) = 8 sin(pi/40) = 0.627673 (the true area is
// 0.2 pi); tapering 0.1 -> 0.3 (h = 0.1 + 0.05 s) the s terms cancel over
// the symmetric stations and the sum is the same.
TEST_F(Dwqb_Outline_Test, WallAreas)
{
    struct Case {
        const char *name;
        double y_e, f, t_a, t_e;
        double area, tol;
    };
    const Case cases[] = {
        {"tapered", 10, 0, 1, 3, 20.0, 1e-12},
        {"half_circle", 1, 1, 0.2, 0.2, 8.0 * std::sin(PI / 40.0), 1e-12},
        {"half_circle_tapered", 1, 1, 0.1, 0.3, 8.0 * std::sin(PI / 40.0), 1e-12},
    };
    for (const Case &c : cases) {
        Dwqb_Init();
        Dwqb_Add_Node(1, c.f != 0 ? -1 : 0, 0);
        Dwqb_Add_Node(2, c.y_e, 0);
        Dwqb_Line_Input in = Wall_Input(c.t_a, c.t_e, c.f);
        Dwqb_Line *w = Dwqb_Add_Line(1, 0, 1, 2, &in);
        EXPECT_EQ(Build_Outlines(), "") << c.name;
        EXPECT_NEAR(Wall_Outline_Area(w), c.area, c.tol) << c.name;
        if (c.f != 0) {
            EXPECT_EQ(w->outline[DWQB_SEG_RIGHT_FACE].flags, DWQB_SEG_PRESENT | DWQB_SEG_ARC | 2u) << c.name;
            EXPECT_EQ(w->outline[DWQB_SEG_RIGHT_FACE].count, 20) << c.name;
        }
    }
}

// The I of five walls (flanges 10 x 1 in two halves, web 0.6 between the
// flange centre lines 10 apart): T-joints at both web ends; the outlines tile
// 2 x 10 x 1 + 0.6 x (10 - 1) = 25.4.
TEST_F(Dwqb_Outline_Test, ISectionTiles)
{
    Dwqb_Line *web = Build_I_Section();
    EXPECT_EQ(Build_Outlines(), "");
    EXPECT_NEAR(Model_Outline_Area(), 25.4, 1e-12);
    // The web's faces run between the inner flange faces.
    Expect_Piece(web, DWQB_SEG_RIGHT_FACE, 0.3, 0.5, 0.3, 9.5);
    Expect_Piece(web, DWQB_SEG_LEFT_FACE, -0.3, 9.5, -0.3, 0.5);
}

// Points of pieces: a straight piece runs from its first to its second point;
// a free arc follows its own circle and is straight when its rise is at most
// 0.001 of its chord; a null piece gives (0, 0).
TEST_F(Dwqb_Outline_Test, OutlinePoints)
{
    Dwqb_Outline_Segment seg = Dwqb_Outline_Template();
    seg.flags = DWQB_SEG_PRESENT;
    seg.y1 = 1;
    seg.z1 = 2;
    seg.y2 = 5;
    seg.z2 = -2;
    double y, z;
    Dwqb_Outline_Point(-1, &seg, &y, &z);
    EXPECT_EQ(y, 1.0);
    EXPECT_EQ(z, 2.0);
    Dwqb_Outline_Point(1, &seg, &y, &z);
    EXPECT_EQ(y, 5.0);
    EXPECT_EQ(z, -2.0);

    seg.flags = DWQB_SEG_PRESENT | DWQB_SEG_ARC; // free half circle (-1,0)-(1,0)
    seg.y1 = -1;
    seg.z1 = 0;
    seg.y2 = 1;
    seg.z2 = 0;
    seg.f = 1;
    Dwqb_Outline_Point(0, &seg, &y, &z);
    EXPECT_NEAR(y, 0.0, 1e-15);
    EXPECT_NEAR(z, 1.0, 1e-15);
    Dwqb_Outline_Point(0.5, &seg, &y, &z); // 45 degrees along the arc
    EXPECT_NEAR(y, std::sqrt(0.5), 1e-15);
    EXPECT_NEAR(z, std::sqrt(0.5), 1e-15);
    seg.f = 0.0019; // below 0.001 of the chord 2: straight
    Dwqb_Outline_Point(0.5, &seg, &y, &z);
    EXPECT_EQ(y, 0.5);
    EXPECT_EQ(z, 0.0);
    y = z = 3;
    Dwqb_Outline_Point(0, nullptr, &y, &z);
    EXPECT_EQ(y, 0.0);
    EXPECT_EQ(z, 0.0);
}

// Extents without the integrals. A wall (0,0)-(10,0), t 1, after
// Dwqb_Init: y 0..10, z -0.5..0.5 from the centre-line rectangle, and the
// same from the outline when stress-model results are wanted; stored valid
// extents are handed back as they are (result 0).
TEST_F(Dwqb_Outline_Test, ExtentsWithoutIntegrals)
{
    Dwqb_Add_Node(1, 0, 0);
    Dwqb_Add_Node(2, 10, 0);
    Dwqb_Add_Simple_Line(1, 1, 2, 1);
    for (int stress_model = 0; stress_model < 2; ++stress_model) {
        DWQB_ZIRURI_ENABLED = stress_model;
        double y0, z0, y1, z1;
        ::testing::internal::CaptureStdout();
        EXPECT_EQ(Dwqb_Outline_Only(&y0, &z0, &y1, &z1), 1);
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
        EXPECT_NEAR(y0, 0.0, 1e-12) << stress_model;
        EXPECT_NEAR(y1, 10.0, 1e-12) << stress_model;
        EXPECT_NEAR(z0, -0.5, 1e-12) << stress_model;
        EXPECT_NEAR(z1, 0.5, 1e-12) << stress_model;
    }
    // Outline of a half-circle wall: the crown's face reaches z = 1 + 0.1.
    Dwqb_Init();
    DWQB_ZIRURI_ENABLED = 1;
    Dwqb_Add_Node(1, -1, 0);
    Dwqb_Add_Node(2, 1, 0);
    Dwqb_Line_Input arc = Wall_Input(0.2, 0.2, 1);
    Dwqb_Add_Line(1, 0, 1, 2, &arc);
    double y0, z0, y1, z1;
    EXPECT_EQ(Dwqb_Outline_Only(&y0, &z0, &y1, &z1), 1);
    EXPECT_NEAR(z1, 1.1, 1e-12);
    EXPECT_NEAR(y0, -1.1, 1e-12);
    EXPECT_NEAR(z0, 0.0, 1e-12);

    DWQB_MODEL.values.y_min = -3;
    DWQB_MODEL.values.y_max = 4;
    DWQB_MODEL.values.z_min = -5;
    DWQB_MODEL.values.z_max = 6;
    EXPECT_EQ(Dwqb_Outline_Only(&y0, &z0, &y1, &z1), 0);
    EXPECT_EQ(y0, -3.0);
    EXPECT_EQ(z1, 6.0);

    Dwqb_Init(); // no wall: all four 0
    y0 = z0 = y1 = z1 = 7;
    EXPECT_EQ(Dwqb_Outline_Only(&y0, &z0, &y1, &z1), 1);
    EXPECT_EQ(y0, 0.0);
    EXPECT_EQ(z1, 0.0);
}

// The transformation shifts, then turns about the origin; the identity leaves
// every geometry record bit for bit (the arc's piece count as the geometry
// makes it); a quarter turn maps (1, 0) to (0, 1) and keeps lengths.
TEST_F(Dwqb_Outline_Test, TransformModel)
{
    Dwqb_Add_Node(1, 1, 0);
    Dwqb_Add_Node(2, 4, 3);
    Dwqb_Add_Node(3, -2, 5);
    Dwqb_Line_Input taper = Wall_Input(0.1, 0.3);
    Dwqb_Line_Input arc = Wall_Input(0.2, 0.7, -1.3);
    Dwqb_Line *straight = Dwqb_Add_Line(1, 0, 1, 2, &taper);
    Dwqb_Line *curved = Dwqb_Add_Line(2, 0, 2, 3, &arc);
    Dwqb_Line *loose = Dwqb_Add_Simple_Line(3, 3, 9, 0.5); // no end node
    Dwqb_Line_Geometry before[3] = {straight->geo, curved->geo, loose->geo};
    const double identity[3] = {0, 0, 0};
    EXPECT_EQ(Dwqb_Transform_Model(identity), 1);
    EXPECT_EQ(std::memcmp(&straight->geo, &before[0], sizeof(Dwqb_Line_Geometry)), 0);
    EXPECT_EQ(std::memcmp(&curved->geo, &before[1], sizeof(Dwqb_Line_Geometry)), 0);
    EXPECT_EQ(std::memcmp(&loose->geo, &before[2], sizeof(Dwqb_Line_Geometry)), 0);

    const double quarter[3] = {0, 0, PI / 2};
    Dwqb_Transform_Model(quarter);
    EXPECT_NEAR(DWQB_NODES.head->y, 0.0, 1e-15);
    EXPECT_NEAR(DWQB_NODES.head->z, 1.0, 1e-15);
    EXPECT_NEAR(straight->geo.L, before[0].L, 1e-12);
    EXPECT_EQ(straight->geo.m, 0);
    EXPECT_NEAR(straight->geo.alpha, before[0].alpha + PI / 2, 1e-12);
    EXPECT_NEAR(curved->geo.L, before[1].L, 1e-12);
    EXPECT_NEAR(curved->geo.rho, before[1].rho, 1e-12);
    EXPECT_EQ(curved->geo.m, before[1].m);
    EXPECT_EQ(loose->geo.L, 0.0);

    // Shift first, then turn: (-2, 5) + (1, -1) = (-1, 4), turned by pi to
    // (1, -4).
    Dwqb_Init();
    Dwqb_Add_Node(1, -2, 5);
    const double move[3] = {1, -1, PI};
    Dwqb_Transform_Model(move);
    EXPECT_NEAR(DWQB_NODES.head->y, 1.0, 1e-14);
    EXPECT_NEAR(DWQB_NODES.head->z, -4.0, 1e-14);
}

} // namespace
