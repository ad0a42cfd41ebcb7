// calc_21_section_test.cpp - the calculation of one general section for the
// safety check (calc_kind 1) and the strain state (calc_kind 2) through the
// driver: the bending resistance of the rectangle by hand, plain concrete
// with its tension limit and its gaping joint, the strain state back from
// the forces of a chosen strain plane, the corner strains the strain
// drawing reads, and the frame and covers of a polygon.
//
// Hand values of the rectangle 30/50 (calc21_block.h) with groups 3 and 4
// (z = 5 cm) of 4.0 cm2 each, groups 1 and 2 without bars, M_y < 0 (z = 0
// in tension): at eps_c = -3.5 per mille, d = 45 cm, the parabola-rectangle
// block (EN 1992-1-1, 3.1.7: alpha_R = 0.8095, k_a = 0.4160) and the
// inclined top branch of the steel (3.2.7: 434.78 + 0.9524 (eps_s - 2.174))
// balance at eps_s = 14.696 per mille: x = 3.5 / 18.196 x 45 = 8.656 cm,
// C = 0.8095 x 0.30 x 0.08656 x 17000 = 357.37 kN = T = 446.7 x 8.0 / 10,
// z = 45 - 0.416 x 8.656 = 41.40 cm, M_Rd = 357.37 x 0.4140 = 147.95 kNm.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "didivaze/xziruri.h"
#include "stbnch/calc_21_driver.h"
#include "stbnch/calc_21_section_internal.h"
#include "stbnch/msq_law_switch.h"
#include "tests/support/calc21_block.h"

namespace {

using calc21_test::Block;

const double M_RD = 147.9476;       // [kNm]
const double EPS_S_RD = 14.6956;    // [per mille]
const double X_RD = 8.6559;         // [cm]
const double Z_RD = 41.3994;        // [cm]

class Calc21_Section_Test : public ::testing::Test {
  protected:
    Block block{1};
    Calc21_Block *b = block.b;

    int Run() { return Calc21_Check_Driver(b, nullptr, 0); }
    const Calc21_Result &Result(int i = 0) const { return b->results[i]; }
};

} // namespace

TEST_F(Calc21_Section_Test, SafetyCheckOfTheRectangleByHand)
{
    block.Areas(0.0, 0.0, 4.0, 4.0);
    block.Rows({{0.0, -140.0, 0.0}, {0.0, -150.0, 0.0}});
    ASSERT_EQ(Run(), 0);

    const Calc21_Result &holds = Result(0);
    EXPECT_NEAR(holds.load_factor, M_RD / 140.0, 2e-4); // 1.0568
    EXPECT_DOUBLE_EQ(holds.factor, 1.0);
    EXPECT_EQ(holds.flags, 0);
    EXPECT_NEAR(holds.strain_c1, -3.5, 1e-3);
    EXPECT_NEAR(holds.strain_s_max, EPS_S_RD, 0.01);
    // The concrete at z = 0: -3.5 + 18.196 x 50 / 45.
    EXPECT_NEAR(holds.strain_c2, -3.5 + (EPS_S_RD + 3.5) * 50.0 / 45.0, 0.01);
    EXPECT_NEAR(holds.zero_line_angle, 270.0, 1e-6); // strains rise towards z = 0
    EXPECT_NEAR(holds.compression_depth, X_RD, 0.01);
    EXPECT_NEAR(holds.effective_depth, 45.0, 1e-6);
    EXPECT_NEAR(holds.lever_arm, Z_RD, 0.01);

    // 147.95 / 150 = 0.9863: below 0.995, marked, and the run goes on.
    const Calc21_Result &fails = Result(1);
    EXPECT_NEAR(fails.load_factor, M_RD / 150.0, 2e-4);
    EXPECT_EQ(fails.flags, 0x80);
    EXPECT_NEAR(fails.strain_c1, -3.5, 1e-3);
    EXPECT_NEAR(fails.group_area[0], 0.0, 0.0);
    EXPECT_NEAR(b->total_reinforcement, 0.0, 0.0);
}

TEST_F(Calc21_Section_Test, CornerStrainsOfTheOutlineForTheStrainDrawing)
{
    // The row above at its ultimate state: the plane -3.5 + 18.196 (50 - z)
    // / 45 at the corners T0 (+15, 50), T1 (-15, 50), T2 (-15, 0), T3 (+15,
    // 0), then the four bars (groups 1 and 2 at z = 45, 3 and 4 at z = 5).
    block.Areas(0.0, 0.0, 4.0, 4.0);
    block.Rows({{0.0, -140.0, 0.0}});
    for (double &e : CALC21_POINT_STRAINS)
        e = 99.0; // what an earlier calculation left
    ASSERT_EQ(Run(), 0);
    auto plane = [](double z) { return -3.5 + (EPS_S_RD + 3.5) * (50.0 - z) / 45.0; };
    const double want[8] = {plane(50), plane(50), plane(0), plane(0), plane(45), plane(45), plane(5), plane(5)};
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(CALC21_POINT_STRAINS[i], want[i], 0.01) << i;
    EXPECT_EQ(&OUTLINE_POINT_STRAINS[0], &CALC21_POINT_STRAINS[0]);
    // The bars' stresses: f_yd on the hardening branch at 14.70 per mille.
    EXPECT_NEAR(CALC21_POINT_STRESSES[6], (434.7826 + 0.95238 * (EPS_S_RD - 2.1739)) * 1000.0, 5.0);
    for (int i = 8; i < CALC21_POINT_VALUES; ++i)
        EXPECT_EQ(CALC21_POINT_STRAINS[i], 0.0) << i;
}

TEST_F(Calc21_Section_Test, PlainConcreteTensionLimitAndGapingJoint)
{
    // No reinforcement: plain concrete, f_cd = 0.8 x 30 / 1.5 = 16 N/mm2
    // (alpha_cc,pl), f_ctd,pl = 0.8 x 2.0275 / 1.5 = 1.0813 N/mm2 (EN
    // 1992-1-1, 12.3.1). Uncracked edge stress -N/A + M/W with A = 1500
    // cm2, W = 12500 cm3. At the ultimate state the compressed depth x
    // follows from e = h/2 - 0.416 x; the gaping joint when the compressed
    // area 0.30 x is less than half the section (x < 25 cm).
    struct Case {
        const char *what;
        bool t_section;
        double n, m_y;
        double load_factor; // -1: fails
        bool gaping;
    };
    const Case cases[] = {
        {"tension fails", false, 10.0, 0.0, -1.0, false},
        // -3.333 + 4.32 = 0.987 holds; e = 0.108: x = 34.14 cm,
        // lambda = 0.8095 x 0.30 x 0.3414 x 16000 / 500 = 2.653.
        {"edge stress 0.987", false, -500.0, -54.0, 2.6530, false},
        {"edge stress 1.227", false, -500.0, -57.0, -1.0, false},
        // -0.667 + 1.6 = 0.933 holds; e = 0.2: x = 12.02 cm, lambda 4.671.
        {"gaping joint", false, -100.0, -20.0, 4.6707, true},
        // T-section, web 30 x 35 at z = 0 .. 35, flange 80 x 15 at z = 35 ..
        // 50: A = 2250 cm2, z_s = 30.833 cm, I = 479688 cm4; at z = 50
        // -200 x 10 / 2250 + 1000 x 40 x 19.167 / 479688 = 0.709 holds (as
        // a 30 x 50 rectangle it would be 1.867). The force 20 cm from z_s,
        // 10.833 cm from z = 0: x = 10.833 / 0.416 = 26.04 cm in the web,
        // lambda = 0.8095 x 0.30 x 0.2604 x 16000 / 200 = 5.060; cracked
        // 0.225 - 0.30 x 0.2604 = 0.147 m2, more than half.
        {"T-section, flange at z = H", true, -200.0, 40.0, 5.0601, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Block fresh(1);
        b = fresh.b;
        if (c.t_section) {
            b->section_kind = 1;
            b->width = 80.0;       // z = 35 .. 50
            b->lower_width = 30.0; // z = 0 .. 35
            b->step_height = 35.0;
        }
        fresh.Rows({{c.n, c.m_y, 0.0}});
        ASSERT_EQ(Run(), 0);
        EXPECT_EQ(CALC21_PLAIN_CONCRETE, 1);
        const Calc21_Result &r = Result();
        if (c.load_factor < 0.0) {
            EXPECT_EQ(r.load_factor, -1.0);
            EXPECT_EQ(r.flags & 0x10, 0x10);
            EXPECT_EQ(r.group_area[0], -1.0);
            EXPECT_EQ(r.group_area[63], -1.0);
            EXPECT_EQ(r.strain_c1, 0.0);
            continue;
        }
        EXPECT_NEAR(r.load_factor, c.load_factor, 2e-3);
        EXPECT_EQ(r.flags & 0x10, 0);
        EXPECT_EQ((r.flags & 0x20) != 0, c.gaping);
    }
}

TEST_F(Calc21_Section_Test, RowsWithoutForcesKeepTheirClearedResult)
{
    block.Areas(4.0, 4.0, 4.0, 4.0);
    block.Rows({{0.0, 0.0, 0.0}, {0.0, -100.0, 0.0}});
    ASSERT_EQ(Run(), 0);
    const Calc21_Result &r = Result(0);
    EXPECT_EQ(r.flags, 0);
    EXPECT_EQ(r.factor, 0.0);
    EXPECT_EQ(r.load_factor, 0.0);
    EXPECT_EQ(r.strain_c1, 0.0);
    EXPECT_EQ(r.lever_arm, 0.0);
    EXPECT_EQ(r.group_area[0], 0.0);
    EXPECT_EQ(r.shear_y[CALC21_SHEAR_DELTA_F_TD], -1.0);
    EXPECT_GT(Result(1).load_factor, 1.0);
}

namespace {

// The forces of a strain plane (angle, eps_c1 at the most compressed
// corner, eps_s at the most stretched bar) under the characteristic laws,
// on the section that the driver builds for the block, with 4 cm2 in every
// group.
void Forces_Of_Plane(Calc21_Block *b, double angle, double eps_c1, double eps_s, double *forces)
{
    ASSERT_EQ(Calc21_Check_Plausibility(b, nullptr), 0);
    ASSERT_EQ(Stbmat_Restore(&b->materials), 1); // the step's service values: back to the design values
    Ziruri_Group *handles[MSQ_HANDLE_COUNT] = {};
    Ziruri_Section *section = nullptr;
    ASSERT_EQ(Calc21_Build_Section(b, handles, &section), 1);
    for (int k = 0; k < 4; ++k) {
        const Ziruri_Group_State bars = {1, 0, 4.0};
        Ziruri_Group_State old;
        Ziruri_Set_Group_State(&old, handles[1 + k], &bars);
    }
    ASSERT_EQ(Msq_Set_Characteristic_Laws(&b->materials, handles, 0, 1, 0, 1, 4, 5, 0, 5, 0, 0), 4);
    ASSERT_EQ(Ziruri_Set_Current("", "", "", section, 1, 1), 1);
    const double in[6] = {angle, eps_c1, eps_s, 2.0, 0.0, 0.0};
    Ziruri_Result out;
    Ziruri_Analyse(1, in, out);
    for (int i = 0; i < 3; ++i)
        forces[i] = out[ZIRURI_R_FORCES + i];
    Msq_Restore_Design_Laws(&b->materials, handles, 0, 1, 0, 1, 4, 5, 0, 5);
    Ziruri_Clear_Current();
    Ziruri_Free_Section(section);
}

} // namespace

TEST_F(Calc21_Section_Test, StrainStateGivesThePlaneOfItsForcesBack)
{
    struct Case {
        double angle; // direction in which the strains rise [deg]
        double eps_c1, eps_s;
    };
    // A biaxial plane (-1.2 per mille at one corner, 1.5 at the opposite
    // bar) and a uniaxial one.
    const Case cases[] = {{210.0, -1.2, 1.5}, {90.0, -1.0, 0.8}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.angle);
        Block fresh(2);
        b = fresh.b;
        fresh.Areas(4.0, 4.0, 4.0, 4.0);
        fresh.Rows({{0.0, 0.0, 0.0}});
        double forces[3] = {};
        Forces_Of_Plane(b, c.angle, c.eps_c1, c.eps_s, forces);
        ASSERT_GT(std::fabs(forces[1]), 1.0);
        b->design_list.rows[0] = Calc21_Combination_Row{1.0, forces[0], forces[1], forces[2], 0, 0, 0, 0, 0, 0, 0, 0};
        ASSERT_EQ(Run(), 0);
        const Calc21_Result &r = Result();
        EXPECT_NEAR(r.strain_c1, c.eps_c1, 0.001);
        EXPECT_NEAR(r.strain_s_max, c.eps_s, 0.001);
        EXPECT_NEAR(r.zero_line_angle, c.angle, 0.01);
        EXPECT_EQ(r.factor, 1.0);
        EXPECT_EQ(r.flags, 0);
        // The design values are back: f_cd 17, not the characteristic 30.
        EXPECT_DOUBLE_EQ(b->materials.concrete[0].fcd, 17.0);
        EXPECT_EQ(Stbmat_Restore(&b->materials), 0);
    }
}

TEST_F(Calc21_Section_Test, StrainStateWithoutForcesFailsAndUniformStrainHasNoAngle)
{
    Block fresh(2);
    b = fresh.b;
    fresh.Areas(4.0, 4.0, 4.0, 4.0);
    // Factor 0: no forces, no strain state with resultants.
    fresh.Rows({{-500.0, 0.0, 0.0, 0.0}, {-500.0, 0.0, 0.0, 1.0}});
    ASSERT_EQ(Run(), 0);
    const Calc21_Result &none = Result(0);
    EXPECT_EQ(none.flags, 0x10);
    EXPECT_EQ(none.factor, 0.0);
    EXPECT_EQ(none.group_area[0], -1.0);
    // Centric compression of a symmetric section: one strain everywhere.
    const Calc21_Result &uniform = Result(1);
    EXPECT_EQ(uniform.flags, 0);
    EXPECT_LT(uniform.strain_c1, 0.0);
    EXPECT_NEAR(uniform.strain_c1, uniform.strain_c2, 1e-6);
    EXPECT_EQ(uniform.zero_line_angle, 0.0);
    // Row 0 failed: the point arrays stay cleared.
    EXPECT_EQ(CALC21_POINT_STRAINS[0], 0.0);
}

namespace {

// The L outline (0,0), (60,0), (60,20), (20,20), (20,60), (0,60) cm moved
// by dz, with six single bars.
Ziruri_Section *L_Section(double dz, double first_bar_y)
{
    const double y[6] = {0.0, 0.6, 0.6, 0.2, 0.2, 0.0};
    const double z[6] = {0.0, 0.0, 0.2, 0.2, 0.6, 0.6};
    const double by[6] = {first_bar_y, 0.56, 0.56, 0.16, 0.16, 0.06};
    const double bz[6] = {0.04, 0.04, 0.16, 0.16, 0.56, 0.56};
    double zs[6], bzs[6], area[6];
    for (int i = 0; i < 6; ++i) {
        zs[i] = z[i] + dz;
        bzs[i] = bz[i] + dz;
        area[i] = 0.0001;
    }
    return Ziruri_Build_From_Arrays(0, 6, y, zs, 6, by, bzs, area, "C30/37", "BSt 500 S");
}

} // namespace

TEST_F(Calc21_Section_Test, PolygonFrameAndCovers)
{
    struct Case {
        const char *what;
        double dz, first_bar_y; // [m]
        int result;
        double h;               // [cm]
    };
    const Case cases[] = {
        {"L", 0.0, 0.06, 0, 60.0},
        {"L 100 cm up", 1.0, 0.06, 0, 60.0},
        {"bar on the outline", 0.0, 0.0, 1, 0.0},
        {"cover 0.001 cm", 0.0, 0.00001, 0, 60.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Block fresh(1);
        b = fresh.b;
        b->section_kind = 4;
        b->bar_layout = 0;
        b->height = 0.0;      // openings
        b->step_height = 6.0; // point groups
        b->top_flange_thickness = 0.0;
        b->width = 0.0;
        b->group_count = 6;
        for (int k = 0; k < 6; ++k)
            b->groups[k].base_area = 2.0;
        b->ziruri = L_Section(c.dz, c.first_bar_y);
        ASSERT_NE(b->ziruri, nullptr);
        fresh.Rows({{-300.0, 20.0, 10.0}});
        EXPECT_EQ(Run(), c.result);
        if (c.result != 0)
            continue;
        // Bars y 6 .. 56, z 4 .. 56 (+ dz); outline 0 .. 60 both ways.
        EXPECT_NEAR(b->bottom_cover, 4.0, 1e-9);
        EXPECT_NEAR(b->top_cover, 4.0, 1e-9);
        EXPECT_NEAR(b->right_cover, 4.0, 1e-9); // at +y
        EXPECT_NEAR(b->left_cover, c.first_bar_y * 100.0, 1e-9);
        EXPECT_NEAR(CALC21_STATE.frame.h, c.h, 1e-9);
        EXPECT_NEAR(CALC21_STATE.frame.b, 60.0, 1e-9);
        EXPECT_NEAR(b->concrete_area, 0.6 * 0.2 + 0.2 * 0.4, 1e-12);
        EXPECT_GT(Result().load_factor, 1.0);
        EXPECT_NE(b->ziruri, nullptr); // the polygon's section stays in the block
    }
}
