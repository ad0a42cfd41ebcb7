// Tests of the outline method's shear centre and warping, read through
// Dwqb_Get_Results (cm): channels, rolled I, rectangular and two-cell tubes,
// an angle and two separate plates against thin-walled theory worked out by
// hand (shear centre and warping constant of a channel: e = 3 b2 t_f /
// (6 b t_f + h t_w), Iw = t_f b3 h2 / 12 (3 b t_f + 2 h t_w) / (6 b t_f +
// h t_w); I: Iw = Iz,flanges h_s2 / 4; box after Bredt: IT = 4 A_m2 / sum
// s/t, Iw = b2 h2 t (b - h)2 / (24 (b + h))); the warping ordinate along
// single walls; the continuity step of a part; and the given values of the
// result summing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "didivaze/dwqb_calculate.h"
#include "didivaze/dwqb_items.h"
#include "didivaze/dwqb_model.h"
#include "didivaze/dwqb_part_pass.h"
#include "didivaze/dwqb_part_warping.h"
#include "didivaze/dwqb_results.h"
#include "didivaze/dwqb_shear_centre.h"
#include "didivaze/dwqb_value_ranges.h"
#include "didivaze/dwqb_wall_warping.h"
#include "tests/didivaze/dwqb_fixture.h"
#include "tests/didivaze/dwqb_sections.h"

namespace {

using Warping_Test = Dwqb_Test;

void Expect_Rel(double actual, double expected, double rel)
{
    EXPECT_NEAR(actual, expected, rel * std::max(1.0, std::fabs(expected)));
}

Dwqb_Result Outline_Result()
{
    DWQB_FLAGS = DWQB_FLAG_STRESS_MODEL;
    EXPECT_EQ(Dwqb_Calculate(), 0);
    Dwqb_Result r;
    EXPECT_EQ(Dwqb_Get_Results(&r), 1);
    return r;
}

// Channels h 20, b 8 on the centre lines, web at y = 0, flanges towards +y.
struct Channel_Case {
    double t_w, t_f;
    double yM;  // -3 b2 t_f / (6 b t_f + h t_w)
    double Iw;  // t_f b3 h2 / 12 (3 b t_f + 2 h t_w) / (6 b t_f + h t_w)
};

TEST_F(Warping_Test, ChannelShearCentreAndWarpingConstant)
{
    const Channel_Case cases[] = {
        {1.0, 1.0, -192.0 / 68.0, 17066.6667 * 64.0 / 68.0},       // -2.82353, 16062.745
        {0.8, 1.2, -230.4 / 73.6, 20480.0 * 60.8 / 73.6},          // -3.13043, 16918.26
    };
    for (const Channel_Case &c : cases) {
        SCOPED_TRACE(c.t_w);
        Dwqb_Init();
        Build_Channel(20.0, 8.0, c.t_w, c.t_f);
        testing::internal::CaptureStdout();
        Dwqb_Result r = Outline_Result();
        std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_EQ(printed.find("_Calc_Part_Warping"), std::string::npos) << printed;
        Expect_Rel(r.slot(54), c.yM, 1e-5);
        EXPECT_NEAR(r.slot(55), 0.0, 1e-9);
        Expect_Rel(r.slot(61), c.Iw, 5e-4);
        // Shear centre from the outline centroid.
        Expect_Rel(r.slot(56), r.slot(54) - r.slot(23), 1e-12);
    }
    // The symmetric channel: outline area 36 with the flanges' 7.5 x 1
    // beyond the web at y = 4.25: ys = 2 7.5 4.25 / 36 = 1.77083.
    Dwqb_Init();
    Build_Channel(20.0, 8.0, 1.0, 1.0);
    Dwqb_Result r = Outline_Result();
    Expect_Rel(r.slot(23), 1.770833, 1e-6);
    Expect_Rel(r.slot(56), -4.594363, 1e-5);
    // Sectorial products about the centre-line centroid ys = 64/36: with
    // omega_S = -ys z on the web and -10 ys - 10 y on the top flange,
    // int omega_S z dA = -ys 2000/3 - 2 (10 (8 10 ys + 320)) = -10429.63;
    // the product with y vanishes by symmetry.
    Expect_Rel(r.slot(63), -10429.630, 1e-6);
    EXPECT_NEAR(r.slot(64), 0.0, 1e-6);
    // Referred to the centroid: Iw + (yM - ys)2 Iy,line with Iy,line =
    // 2266.667 and yM - ys = -4.601307.
    Expect_Rel(r.slot(60), 16062.745 + 4.601307 * 4.601307 * 2266.6667, 5e-4);
    // Ordinates about the shear centre: -+(b - e) h/2 = -+51.7647 at the
    // flange tips, +-e h/2 at the corners, 0 at the web middle.
    Expect_Rel(r.slot(65), -51.76471, 1e-6);
    Expect_Rel(r.slot(66), 51.76471, 1e-6);
}

// Ranges over the walls of the symmetric channel: ordinates about the shear
// centre at 11 points per wall reach the tips' -+51.7647; at one point per
// wall (the middles) +-10 (4 - e) = +-11.7647. 1/t is 1 everywhere, so its
// range is pulled out to contain 0. The unit shear flow for a unit shear
// force along z peaks at the web middle: S / Iy = (8 10 + 10 5) / 2266.667.
TEST_F(Warping_Test, RangesOverTheWalls)
{
    Build_Channel(20.0, 8.0, 1.0, 1.0);
    Outline_Result();
    const double expected[][2] = {{11, 51.76471}, {1, 11.76471}};
    for (const auto &e : expected) {
        Dwqb_Warping_Range R{};
        R.mode = 2;
        R.points = static_cast<int>(e[0]);
        Dwqb_Item_Visitor V{};
        V.member = _Warping_Range_Callback;
        V.member_data = &R;
        EXPECT_EQ(Dwqb_Visit_Model(&V), 1);
        _Warping_Range_Callback(nullptr, 0, &R);
        Expect_Rel(R.least[0], -e[1], 1e-6);
        Expect_Rel(R.greatest[0], e[1], 1e-6);
        EXPECT_EQ(R.least[4], 0.0);
        EXPECT_EQ(R.greatest[4], 1.0);
    }
    double least[5], greatest[5], least_11[5], greatest_11[5];
    EXPECT_EQ(Dwqb_Wall_Shear_Ranges(0, 0, least, 0.0, greatest, 0), 1);
    EXPECT_EQ(Dwqb_Wall_Shear_Ranges(0, 11, least_11, 0.0, greatest_11, 0), 1);
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(least[k], least_11[k]);
        EXPECT_EQ(greatest[k], greatest_11[k]);
        EXPECT_LE(least[k], 0.0);
        EXPECT_GE(greatest[k], 0.0);
    }
    Expect_Rel(std::max(-least[1], greatest[1]), 130.0 / 2266.6667, 1e-5);
}

// Rolled I 300 x 150, web 7.1 mm, flanges 10.7 mm: Iw = 2 (t_f b3 / 12)
// h_s2 / 4 with h_s = 28.93; extreme ordinates at the flange tips
// -+(b/2)(h_s/2).
TEST_F(Warping_Test, RolledIWarping)
{
    Build_Rolled_I(30.0, 15.0, 0.71, 1.07);
    Dwqb_Result r = Outline_Result();
    const double h_s = 30.0 - 1.07;
    const double Iz_flanges = 2.0 * 1.07 * 15.0 * 15.0 * 15.0 / 12.0;
    Expect_Rel(Iz_flanges * h_s * h_s / 4.0, 125934.05, 1e-6);
    Expect_Rel(r.slot(61), 125934.05, 5e-4);
    Expect_Rel(r.slot(65), -108.4875, 1e-6);
    Expect_Rel(r.slot(66), 108.4875, 1e-6);
    Expect_Rel(r.slot(54), r.slot(23), 1e-9);
    Expect_Rel(r.slot(55), r.slot(24), 1e-9);
    EXPECT_NEAR(r.slot(63), 0.0, 1e-6);
    EXPECT_NEAR(r.slot(64), 0.0, 1e-6);
    Expect_Rel(r.slot(60), r.slot(61), 1e-9);
}

// Rectangular tube 20 x 10, t 1: Bredt IT = 4 200^2 / 60 = 2666.667, open
// walls 60 / 3 = 20, Iw = 400 100 100 / (24 30) = 5555.556. Two cells 12 +
// 8 wide, 10 high: flexibilities 44, 36, -10 and the right-hand sides
// 2 A = 240, 160 give q = 10240/1484, 9440/1484 and IT = 2 (120 q1 + 80 q2)
// = 2673.854.
TEST_F(Warping_Test, ClosedCells)
{
    Build_Tube(20.0, 10.0, 1.0, 1.0);
    testing::internal::CaptureStdout();
    Dwqb_Result r = Outline_Result();
    std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(printed.find("_Calc_Part_Warping"), std::string::npos) << printed;
    EXPECT_EQ(r.cell_count, 1);
    Expect_Rel(r.slot(72), 2666.6667, 1e-6);
    Expect_Rel(r.slot(71), 20.0, 1e-9);
    Expect_Rel(r.slot(70), 2686.6667, 1e-6);
    Expect_Rel(r.slot(61), 5555.556, 5e-4);
    // Doubly symmetric: shear centre at the centroid.
    EXPECT_NEAR(r.slot(54), 0.0, 1e-9);
    EXPECT_NEAR(r.slot(55), 0.0, 1e-9);

    Dwqb_Init();
    Build_Two_Cells(12.0, 8.0, 10.0, 1.0);
    testing::internal::CaptureStdout();
    r = Outline_Result();
    printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(printed.find("_Calc_Part_Warping"), std::string::npos) << printed;
    EXPECT_EQ(r.cell_count, 2);
    Expect_Rel(r.slot(72), 2673.854, 1e-6);
}

// An angle of two walls: the warping constant falls below 1e-6 A' IT and
// counts as 0; the shear centre lies at the junction.
TEST_F(Warping_Test, AngleHasNoWarping)
{
    Dwqb_Add_Node(1, 10.0, 0.0);
    Dwqb_Add_Node(2, 0.0, 0.0);
    Dwqb_Add_Node(3, 0.0, 6.0);
    Dwqb_Add_Simple_Line(1, 1, 2, 1.0);
    Dwqb_Add_Simple_Line(2, 2, 3, 1.0);
    Dwqb_Result r = Outline_Result();
    EXPECT_EQ(r.slot(61), 0.0);
    EXPECT_NEAR(r.slot(54), 0.0, 1e-9);
    EXPECT_NEAR(r.slot(55), 0.0, 1e-9);
}

// A thin semicircle of radius 5 about the origin, bulging towards +z: with
// q = 2 V sin(theta) / (pi R) for a shear force V along the diameter, the
// moment about the centre is 4 V R / pi, so the shear centre lies on the
// axis of symmetry at z = 4 R / pi = 6.36620, beyond the apex.
TEST_F(Warping_Test, SemicircleShearCentre)
{
    Dwqb_Add_Node(1, -5.0, 0.0);
    Dwqb_Add_Node(2, 5.0, 0.0);
    Dwqb_Line_Input half = Wall_Input(0.2, 0.2, 5.0);
    Dwqb_Add_Line(1, 0, 1, 2, &half);
    Dwqb_Result r = Outline_Result();
    EXPECT_NEAR(r.slot(54), 0.0, 1e-9);
    Expect_Rel(r.slot(55), 20.0 / M_PI, 1e-6);
}

// Two separate identical plates 10 high at y = 0 and y = 8: the coupling
// puts the common shear centre midway; no part is left unsettled.
TEST_F(Warping_Test, TwoSeparatePlates)
{
    Dwqb_Add_Node(1, 0.0, 0.0);
    Dwqb_Add_Node(2, 0.0, 10.0);
    Dwqb_Add_Node(3, 8.0, 0.0);
    Dwqb_Add_Node(4, 8.0, 10.0);
    Dwqb_Add_Simple_Line(1, 1, 2, 1.0);
    Dwqb_Add_Simple_Line(2, 3, 4, 1.0);
    testing::internal::CaptureStdout();
    Dwqb_Result r = Outline_Result();
    std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(printed.find("_Calc_Part_Warping"), std::string::npos) << printed;
    EXPECT_EQ(r.part_count, 2);
    Expect_Rel(r.slot(54), 4.0, 1e-9);
    Expect_Rel(r.slot(55), 5.0, 1e-9);
}

// The ordinate along single walls: a straight wall through the pole sweeps
// nothing; a quarter circle of radius 5 about the origin from (5, 0) to
// (0, 5) sweeps 25 pi / 2; a cell flow psi subtracts psi int dx/t.
TEST_F(Warping_Test, OrdinateAlongAWall)
{
    Dwqb_Add_Node(1, 0.0, 0.0);
    Dwqb_Add_Node(2, 3.0, 4.0);
    Dwqb_Add_Node(3, 5.0, 0.0);
    Dwqb_Add_Node(4, 0.0, 5.0);
    Dwqb_Line *radial = Dwqb_Add_Simple_Line(1, 1, 2, 0.5);
    // Rise of the quarter circle: 5 (1 - cos 45 deg), away from the origin,
    // which lies to the left of the chord: negative.
    Dwqb_Line_Input arc = Wall_Input(1.0, 1.0, -5.0 * (1.0 - std::sqrt(0.5)));
    Dwqb_Line *quarter = Dwqb_Add_Line(2, 0, 3, 4, &arc);
    Dwqb_Result_Item items[2] = {};
    for (Dwqb_Line *w : {radial, quarter}) {
        Dwqb_Calc_Line_Geometry(w->start->y, w->start->z, w->end->y, w->end->z, w == quarter ? arc.f : 0.0,
                                w->input[DWQB_IN_T_A], w->input[DWQB_IN_T_E], DWQB_GEOMETRY_TOL, &w->geo);
        w->result = &items[w == quarter];
        w->result->v[50] = 2.5;
    }
    for (double s : {-1.0, 0.0, 1.0})
        EXPECT_NEAR(Dwqb_Wall_Warping(radial, s), 2.5, 1e-12);
    EXPECT_NEAR(Dwqb_Wall_Warping(quarter, -1.0), 2.5, 1e-12);
    EXPECT_NEAR(Dwqb_Wall_Warping(quarter, 0.0), 2.5 + 25.0 * M_PI / 4.0, 1e-9);
    EXPECT_NEAR(Dwqb_Wall_Warping(quarter, 1.0), 2.5 + 25.0 * M_PI / 2.0, 1e-9);
    // psi = 2 on the radial wall (length 5, t 0.5): 2 5 / 0.5 = 20 at the end.
    radial->result->v[73] = 2.0;
    EXPECT_NEAR(Dwqb_Wall_Warping(radial, 1.0), 2.5 - 20.0, 1e-9);
    EXPECT_NEAR(Dwqb_Wall_Warping(radial, 0.0), 2.5 - 10.0, 1e-9);
    for (Dwqb_Line *w : {radial, quarter})
        w->result = nullptr;
}

// A part of walls that the continuity step cannot all reach: a seed wall
// 5 -> 6 and two cell sides 1 -> 2 and 2 -> 1 that touch no fixed node.
// The message names the settled and the listed walls; the settled wall
// keeps its own ordinates (it fixed its own start), the others theirs.
TEST_F(Warping_Test, UnreachableWallsAreReported)
{
    for (int id = 1; id <= 6; ++id)
        Dwqb_Add_Node(id, id, 0.0);
    Dwqb_Line *walls[3] = {Dwqb_Add_Simple_Line(1, 5, 6, 1.0), Dwqb_Add_Simple_Line(2, 1, 2, 1.0),
                           Dwqb_Add_Simple_Line(3, 2, 1, 1.0)};
    Dwqb_Result_Item items[3] = {};
    Dwqb_Shear_Pair pairs[3];
    for (int i = 0; i < 3; ++i) {
        walls[i]->result = &items[i];
        items[i].v[50] = 1.0 + i;
        items[i].v[51] = 10.0 + i;
        pairs[i] = Dwqb_Shear_Pair{DWQB_PAIR_FORWARD, walls[i]};
    }
    Dwqb_Result_Item part{};
    part.type = DWQB_ITEM_GROUP;
    part.pairs = pairs;
    part.pair_count = 3;
    testing::internal::CaptureStdout();
    _Calc_Part_Warping(&part);
    std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(printed, "_Calc_Part_Warping: mlines(=1) != nlines(=3)\n");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(items[i].v[50], 1.0 + i);
        EXPECT_EQ(items[i].v[51], 10.0 + i);
        walls[i]->result = nullptr;
    }
}

// A chain of three walls 1 -> 2, 3 -> 2, 3 -> 4 with their own ordinates:
// afterwards the walls agree at nodes 2 and 3 and the first keeps its own.
TEST_F(Warping_Test, ChainBecomesContinuous)
{
    for (int id = 1; id <= 4; ++id)
        Dwqb_Add_Node(id, id, 0.0);
    Dwqb_Line *walls[3] = {Dwqb_Add_Simple_Line(1, 1, 2, 1.0), Dwqb_Add_Simple_Line(2, 3, 2, 1.0),
                           Dwqb_Add_Simple_Line(3, 3, 4, 1.0)};
    Dwqb_Result_Item items[3] = {};
    const double own[3][2] = {{1.0, 4.0}, {0.0, 2.0}, {5.0, 6.0}};
    Dwqb_Shear_Pair pairs[3];
    for (int i = 0; i < 3; ++i) {
        walls[i]->result = &items[i];
        items[i].v[50] = own[i][0];
        items[i].v[51] = own[i][1];
        pairs[i] = Dwqb_Shear_Pair{i == 1 ? DWQB_PAIR_BACKWARD : DWQB_PAIR_FORWARD, walls[i]};
    }
    Dwqb_Result_Item part{};
    part.type = DWQB_ITEM_GROUP;
    part.pairs = pairs;
    part.pair_count = 3;
    testing::internal::CaptureStdout();
    _Calc_Part_Warping(&part);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    // Node 2 at 4: wall 2 becomes (2, 4); node 3 at 2: wall 3 becomes (2, 3).
    const double expected[3][2] = {{1.0, 4.0}, {2.0, 4.0}, {2.0, 3.0}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(items[i].v[50], expected[i][0]);
        EXPECT_EQ(items[i].v[51], expected[i][1]);
        walls[i]->result = nullptr;
    }
}

// The two methods of the module are independent: the centre-line method
// (its own warping ordinates, cell flows and sums) must give the same shear
// centre, warping constants, products and extreme ordinates as the outline
// method's centre-line integrals, also for a box of two cells, whose middle
// web closes a cell between two fixed nodes.
TEST_F(Warping_Test, OutlineMethodAgreesWithCentreLineMethod)
{
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        Dwqb_Init();
        if (k == 0)
            Build_Channel(20.0, 8.0, 0.8, 1.2);
        else if (k == 1)
            Build_Rolled_I(30.0, 15.0, 0.71, 1.07);
        else if (k == 2)
            Build_Tube(20.0, 10.0, 1.0, 1.0);
        else
            Build_Two_Cells(12.0, 8.0, 10.0, 1.0);
        DWQB_FLAGS = 0;
        ASSERT_EQ(Dwqb_Calculate(), 0);
        const Dwqb_Section_Values c = DWQB_MODEL.values;
        testing::internal::CaptureStdout();
        Dwqb_Result r = Outline_Result();
        std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_EQ(printed.find("_Calc_Part_Warping"), std::string::npos) << printed;
        const double pairs[][2] = {{r.slot(54), c.yM},         {r.slot(55), c.zM},
                                   {r.slot(61), c.Iw},         {r.slot(60), c.Iw_c},
                                   {r.slot(63), c.sectorial[0]}, {r.slot(64), c.sectorial[1]},
                                   {r.slot(65), c.omega_min},  {r.slot(66), c.omega_max}};
        for (const auto &p : pairs)
            EXPECT_NEAR(p[0], p[1], 1e-6 * std::max(1.0, std::fabs(p[1])));
    }
}

// Moments of mixed sign (Izz = 4, Iyy = -1, no product, centroid at the
// origin): the inverse takes 1 / (l1 l2) = -1/4, so yM = Qz / Izz = 0.5 and
// zM = Qy / Iyy = -3.
TEST_F(Warping_Test, ShearCentreOfMixedSignMoments)
{
    double v[DWQB_ITEM_VALUES] = {};
    v[18] = 1.0;
    v[21] = -1.0;
    v[23] = 4.0;
    v[30] = 2.0;
    v[29] = -3.0;
    Dwqb_Shear_Centre M;
    Dwqb_Calc_Shear_Centre(v, &M);
    EXPECT_DOUBLE_EQ(M.v[0], 0.5);
    EXPECT_DOUBLE_EQ(M.v[1], -3.0);
}

// The part pass on one straight wall from (1, 0) to (1, 2), t 1, part
// centroid at the origin, no principal angle, run from its end node (flag
// 2) which carries the accumulators (3, 5): S_xi = int y dA = 2, S_eta =
// int z dA = 2; the end takes (-3, -5), the start (-(3 + 2), -(5 + 2)),
// the start node passes (5, 7) on. Sectorial increment 1 2 - 0 1 = 2. Along
// the wall int z dA = 2 lambda2, so S_eta deviates by 2 lambda (lambda - 1)
// from the straight line (-0.32 at s = -0.6), S_xi not at all.
TEST_F(Warping_Test, PartPassOnAWallRunFromItsEnd)
{
    Dwqb_Add_Node(1, 1.0, 0.0);
    Dwqb_Add_Node(2, 1.0, 2.0);
    Dwqb_Line *w = Dwqb_Add_Simple_Line(1, 1, 2, 1.0);
    Dwqb_Calc_Line_Geometry(1.0, 0.0, 1.0, 2.0, 0.0, 1.0, 1.0, DWQB_GEOMETRY_TOL, &w->geo);
    Dwqb_Result_Item item{};
    item.v[18] = 2.0;
    item.v[19] = 2.0;
    item.v[20] = 2.0;
    w->result = &item;
    w->end->work2[1] = 3.0;
    w->end->work2[2] = 5.0;
    Dwqb_Part_Pass_Record R{};
    Dwqb_Shear_Pair pair{DWQB_PAIR_BACKWARD, w};
    EXPECT_EQ(_Part_Pass_Wall(&pair, &R), 1);
    const double *v = item.v;
    EXPECT_DOUBLE_EQ(v[51], 2.0);
    EXPECT_DOUBLE_EQ(v[55], -3.0);
    EXPECT_DOUBLE_EQ(v[61], -5.0);
    EXPECT_DOUBLE_EQ(v[54], -5.0);
    EXPECT_DOUBLE_EQ(v[60], -7.0);
    const double lambda[4] = {0.2, 0.4, 0.6, 0.8};
    for (int j = 0; j < 4; ++j) {
        EXPECT_NEAR(v[56 + j], 0.0, 1e-12);
        EXPECT_NEAR(v[62 + j], 2.0 * lambda[j] * (lambda[j] - 1.0), 1e-12);
    }
    EXPECT_DOUBLE_EQ(w->start->work2[1], 5.0);
    EXPECT_DOUBLE_EQ(w->start->work2[2], 7.0);
    EXPECT_TRUE(w->start->flags & 0x1000);
    EXPECT_TRUE(w->end->flags & 0x1000);
    w->result = nullptr;
}

// The shear-centre record of an item without area is all zero.
TEST_F(Warping_Test, ShearCentreOfNoArea)
{
    double v[DWQB_ITEM_VALUES] = {};
    v[19] = 3.0;
    Dwqb_Shear_Centre M;
    for (double &x : M.v)
        x = 7.0;
    Dwqb_Calc_Shear_Centre(v, &M);
    for (double x : M.v)
        EXPECT_EQ(x, 0.0);
}

} // namespace
