// Tests of stresses at a point of the calculated rolled I (outline method):
// the frames, the normal stress of a bending moment at the top face, the
// torsion stress on the faces of an open wall, the combination, the
// extreme values over the walls, the warping values along a wall, the
// shear-group pair codes. Lengths in cm, forces in kN; hand values worked
// out in the comments.
#include <gtest/gtest.h>

#include <cmath>

#include "didivaze/dwqb_items.h"
#include "didivaze/dwqb_results.h"
#include "didivaze/dwqb_stress_point.h"
#include "tests/didivaze/dwqb_ziruri_fixture.h"

namespace {

using Stress_Point_Test = Dwqb_Ziruri_Test;

// Iy of the I: (b h^3 - (b - t_w)(h - 2 t_f)^3) / 12 = 7998.987 cm4.
const double Iy = (I_B * I_H * I_H * I_H - (I_B - I_TW) * std::pow(I_H - 2.0 * I_TF, 3)) / 12.0;

// Frames: 1 adds the centroid (-7.5, -15), 2 the shear centre (the same
// point for the doubly symmetric I); frame 3 is refused and passes the
// point through; angles of frame 1 add the principal angle (0 here).
TEST_F(Stress_Point_Test, Frames)
{
    ASSERT_EQ(Calculate_I(), 0);
    const struct {
        int frame;
        int known;
        double y, z;
    } cases[] = {{0, 1, 1.0, 2.0}, {1, 1, -6.5, -13.0}, {2, 1, -6.5, -13.0}, {3, 0, 1.0, 2.0}, {-1, 0, 1.0, 2.0}};
    for (const auto &c : cases) {
        double y = 0.0, z = 0.0;
        EXPECT_EQ(Dwqb_To_Model_Point(c.frame, 1.0, 2.0, &y, &z), c.known) << c.frame;
        EXPECT_NEAR(y, c.y, 1e-9) << c.frame;
        EXPECT_NEAR(z, c.z, 1e-9) << c.frame;
    }
    EXPECT_EQ(Dwqb_To_Model_Point(1, 1.0, 2.0, nullptr, nullptr), 1);
    double a = 0.0;
    EXPECT_EQ(Dwqb_To_Model_Angle(1, 0.25, &a), 1);
    EXPECT_NEAR(a, 0.25, 1e-12);
    EXPECT_EQ(Dwqb_To_Model_Angle(2, 0.25, &a), 0);
    EXPECT_EQ(a, 0.25);
}

// Top face of the top flange (z = 0, 15 above the centroid) under M1 = 1000
// kNcm: |sigma| = 1000 * 15 / 7998.987 = 1.87524 kN/cm2. N = 10 at the
// centroid adds 10 / A; at a reference point 2 cm above the centroid it
// adds the moment of N about axis 1 (with the opposite sign to M1 acting at
// the point itself: out[0] = 1/A - eta_r eta / I1).
TEST_F(Stress_Point_Test, NormalStressAtTheTopFace)
{
    ASSERT_EQ(Calculate_I(), 0);
    EXPECT_NEAR(Iy, 7998.987, 5e-4);
    Dwqb_Stress_Point_Record p;
    ASSERT_EQ(Dwqb_Stress_Point(4, -3.0, 0.0, DWQB_SP_NO_SHEAR | DWQB_SP_NO_WARPING, 1, 0.0, 0.0, 0, 0.0, 2, 0.0, 0.0,
                                &p),
              1);
    Dwqb_Internal_Forces F{};
    F.M1 = 1000.0;
    double out[3];
    ASSERT_EQ(Dwqb_Combine_Stresses(&p, &F, out), 1);
    EXPECT_NEAR(std::fabs(out[0]), 1.87524, 5e-6);
    EXPECT_NEAR(std::fabs(out[0]), 1000.0 * 15.0 / Iy, 1e-9);
    EXPECT_EQ(out[1], 0.0);
    EXPECT_NEAR(out[2], std::fabs(out[0]), 1e-12);
    const double A = 51.8806;
    EXPECT_NEAR(p.f_N, 1.0 / A, 1e-12);
    double f[3];
    ASSERT_EQ(Dwqb_Point_Normal_Factors(-3.0, 0.0, 1, 0.0, 2.0, 0, 0.0, f), 1);
    EXPECT_NEAR(f[0], 1.0 / A - 2.0 * 15.0 / Iy, 1e-12);
    EXPECT_NEAR(f[1], p.f_M1, 1e-15);
    // Moment axes turned by 90 degrees: M1 about z, so the top face point
    // (y - ys = 4.5) sees 4.5 / Iz in magnitude, Iz = (2 t_f b^3 + (h - 2
    // t_f) t_w^3) / 12 = 602.706.
    const double Iz = (2.0 * I_TF * std::pow(I_B, 3) + (I_H - 2.0 * I_TF) * std::pow(I_TW, 3)) / 12.0;
    ASSERT_EQ(Dwqb_Point_Normal_Factors(-3.0, 0.0, 1, 0.0, 0.0, 0, M_PI / 2.0, f), 1);
    EXPECT_NEAR(std::fabs(f[1]), 4.5 / Iz, 1e-9);
    EXPECT_NEAR(std::fabs(f[2]), 15.0 / Iy, 1e-9);
    EXPECT_EQ(Dwqb_Point_Normal_Factors(0.0, 0.0, 0, 0.0, 0.0, 0, 0.0, nullptr), 0);
}

// Torsion T = IT / t on the faces of an open wall gives -+1 for v = +-1
// (the open wall's share, linear across the thickness; no cell flow). Wall
// 4 runs towards -y: its left face (v = +1) is the lower face z = -t_f.
TEST_F(Stress_Point_Test, TorsionOnTheFacesOfAnOpenWall)
{
    ASSERT_EQ(Calculate_I(), 0);
    const double IT = DWQB_MODEL.values.IT;
    const struct {
        double z;
        double v;
        double tau;
    } cases[] = {{0.0, -1.0, 1.0}, {-I_TF, 1.0, -1.0}, {-I_TF / 2.0, 0.0, 0.0}};
    for (const auto &c : cases) {
        Dwqb_Stress_Point_Record p;
        ASSERT_EQ(Dwqb_Stress_Point(4, -3.0, c.z, DWQB_SP_NO_NORMAL | DWQB_SP_NO_WARPING, 0, 0.0, 0.0, 0, 0.0, 2, 0.0,
                                    0.0, &p),
                  1);
        EXPECT_NEAR(p.v, c.v, 1e-12);
        // s of (-3, z) on the wall from y = 0 to -7.5: (3 - 3.75) / 3.75.
        EXPECT_NEAR(p.s, -0.2, 1e-12);
        EXPECT_NEAR(p.t, I_TF, 1e-12);
        Dwqb_Internal_Forces F{};
        F.T = IT / p.t;
        double out[3];
        ASSERT_EQ(Dwqb_Combine_Stresses(&p, &F, out), 1);
        EXPECT_EQ(out[0], 0.0);
        EXPECT_NEAR(out[1], c.tau, 1e-12) << c.z;
    }
    // A point beyond the face keeps v at the face.
    Dwqb_Stress_Point_Record p;
    ASSERT_EQ(Dwqb_Stress_Point(4, -3.0, 5.0, 0, 0, 0.0, 0.0, 0, 0.0, 2, 0.0, 0.0, &p), 1);
    EXPECT_EQ(p.v, -1.0);
}

// Flags 7 fill only the given values (the reference point converted);
// sigma_v of sigma 0 and tau 1 is sqrt 3; missing records give zeros.
TEST_F(Stress_Point_Test, CombinationsAndGeometryOnly)
{
    ASSERT_EQ(Calculate_I(), 0);
    Dwqb_Stress_Point_Record p;
    ASSERT_EQ(Dwqb_Stress_Point(999, -3.0, 0.0, 7, 1, 1.0, 2.0, 0, 0.5, 0, 4.0, 5.0, &p), 1);
    EXPECT_EQ(p.wall_id, 999);
    EXPECT_EQ(p.angle, 0.5);
    EXPECT_NEAR(p.ref_model[0], -6.5, 1e-9);
    EXPECT_NEAR(p.ref_model[1], -13.0, 1e-9);
    EXPECT_EQ(p.pole_model[0], 4.0);
    EXPECT_EQ(p.f_N, 0.0);
    EXPECT_EQ(p.f_T, 0.0);
    EXPECT_EQ(p.t, 0.0);
    Dwqb_Internal_Forces F{1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0};
    double out[3] = {9.0, 9.0, 9.0};
    ASSERT_EQ(Dwqb_Combine_Stresses(&p, &F, out), 1);
    EXPECT_EQ(out[0], 0.0);
    EXPECT_EQ(out[1], 0.0);
    EXPECT_EQ(out[2], 0.0);
    // Another flag set on an unknown wall: 0.
    EXPECT_EQ(Dwqb_Stress_Point(999, -3.0, 0.0, 3, 0, 0.0, 0.0, 0, 0.0, 0, 0.0, 0.0, &p), 0);
    EXPECT_EQ(Dwqb_Stress_Point(4, -3.0, 0.0, 0, 0, 0.0, 0.0, 0, 0.0, 0, 0.0, 0.0, nullptr), 0);
    // sigma 0, tau 1.
    Dwqb_Stress_Point_Record q{};
    q.f_T = 1.0;
    Dwqb_Internal_Forces T{};
    T.T = 1.0;
    ASSERT_EQ(Dwqb_Combine_Stresses(&q, &T, out), 1);
    EXPECT_EQ(out[0], 0.0);
    EXPECT_EQ(out[1], 1.0);
    EXPECT_NEAR(out[2], std::sqrt(3.0), 1e-15);
    EXPECT_EQ(Dwqb_Combine_Stresses(nullptr, &T, out), 0);
    EXPECT_EQ(out[2], 0.0);
    EXPECT_EQ(Dwqb_Combine_Stresses(&q, &T, nullptr), 0);
}

// Without a section summary the normal factors are zero.
TEST_F(Stress_Point_Test, NoSummaryNoNormalFactors)
{
    double f[3] = {1.0, 1.0, 1.0};
    EXPECT_EQ(Dwqb_Point_Normal_Factors(1.0, 2.0, 0, 0.0, 0.0, 0, 0.3, f), 1);
    EXPECT_EQ(f[0], 0.0);
    EXPECT_EQ(f[1], 0.0);
    EXPECT_EQ(f[2], 0.0);
}

// Extremes over the walls. Normal factors: 1/A, +-15/Iy at the flange
// faces, +-7.5/Iz at the flange tips. Warping ordinates about the shear
// centre: +-h_s b / 4 = +-108.4875 cm2 at the tips; per Iw = t_f b^3 h_s^2
// / 24 they become +-108.4875 / 125934.06.
TEST_F(Stress_Point_Test, ExtremesOverTheWalls)
{
    ASSERT_EQ(Calculate_I(), 0);
    const double A = 51.8806;
    const double Iz = (2.0 * I_TF * std::pow(I_B, 3) + (I_H - 2.0 * I_TF) * std::pow(I_TW, 3)) / 12.0;
    double lo[3], hi[3];
    ASSERT_EQ(Dwqb_Extreme_Normal_Factors(1, 0.0, 0.0, 0, 0.0, lo, hi), 1);
    EXPECT_NEAR(lo[0], 1.0 / A, 1e-12);
    EXPECT_NEAR(hi[0], 1.0 / A, 1e-12);
    EXPECT_NEAR(hi[1], 15.0 / Iy, 1e-12);
    EXPECT_NEAR(lo[1], -15.0 / Iy, 1e-12);
    EXPECT_NEAR(hi[2], 7.5 / Iz, 1e-12);
    EXPECT_NEAR(lo[2], -7.5 / Iz, 1e-12);
    EXPECT_EQ(Dwqb_Extreme_Normal_Factors(1, 0.0, 0.0, 0, 0.0, nullptr, hi), 1);
    const double hs = I_H - I_TF;
    const double tip = hs * I_B / 4.0, Iw = I_TF * std::pow(I_B, 3) * hs * hs / 24.0;
    double wlo[5], whi[5];
    ASSERT_EQ(Dwqb_Extreme_Warping_Values(2, 0.0, 0.0, 11, wlo, whi), 1);
    EXPECT_NEAR(whi[0], tip, 1e-9 * tip);
    EXPECT_NEAR(wlo[0], -tip, 1e-9 * tip);
    ASSERT_EQ(Dwqb_Extreme_Warping_Stresses(2, 0.0, 0.0, 0, wlo, whi), 1);
    EXPECT_NEAR(whi[0], tip / Iw, 1e-9 * tip / Iw);
    // Shear flows and stresses: each range contains 0, and a stress is the
    // flow over the thickness (the flanges t_f, the web t_w).
    double qlo[5], qhi[5], slo[5], shi[5];
    ASSERT_EQ(Dwqb_Extreme_Shear_Flows(0, 0.0, 0, qlo, qhi), 1);
    ASSERT_EQ(Dwqb_Extreme_Shear_Stresses(0, 0.0, 0, slo, shi), 1);
    for (int k = 0; k < 2; ++k) {
        EXPECT_LE(qlo[k], 0.0);
        EXPECT_GE(qhi[k], 0.0);
        EXPECT_GE(shi[k] * I_TF, qhi[k] * (1.0 - 1e-12));
        EXPECT_LE(shi[k] * I_TW, qhi[k] * (1.0 + 1e-12));
    }
}

// Values along one wall: the warping ordinate about the shear centre at
// the tip of flange half 4 (s = -1) is +-108.4875 and 0 at the web (s =
// 1); with 1/t = 1/t_f. A null wall zeroes out and answers 0.
TEST_F(Stress_Point_Test, ValuesAlongOneWall)
{
    ASSERT_EQ(Calculate_I(), 0);
    const Dwqb_Line *w = Dwqb_Find_Line(4);
    const double tip = (I_H - I_TF) * I_B / 4.0;
    double out[5];
    ASSERT_EQ(Dwqb_Line_Warping_Values_Centre(w, -1.0, out), 1);
    EXPECT_NEAR(std::fabs(out[0]), tip, 1e-9 * tip);
    EXPECT_NEAR(out[1], -I_B / 2.0, 1e-9);
    EXPECT_NEAR(out[2], -I_H / 2.0, 1e-9);
    EXPECT_NEAR(out[4], 1.0 / I_TF, 1e-12);
    double same[5];
    ASSERT_EQ(Dwqb_Line_Warping_Values(w, -1.0, 2, 0.0, 0.0, same), 1);
    EXPECT_NEAR(same[0], out[0], 1e-9);
    ASSERT_EQ(Dwqb_Line_Warping_Values(w, 1.0, 1, 0.0, 0.0, same), 1);
    EXPECT_NEAR(same[0], 0.0, 1e-9 * tip);
    double flows[5], stresses[5];
    ASSERT_EQ(Dwqb_Line_Shear_Flows(w, 0.3, 0, 0.0, flows), 1);
    ASSERT_EQ(Dwqb_Line_Shear_Stresses(w, 0.3, 0, 0.0, stresses), 1);
    EXPECT_NEAR(stresses[0], flows[0] / I_TF, 1e-12);
    EXPECT_NEAR(stresses[1], flows[1] / I_TF, 1e-12);
    out[0] = 5.0;
    EXPECT_EQ(Dwqb_Line_Shear_Flows(nullptr, 0.0, 0, 0.0, out), 0);
    EXPECT_EQ(out[0], 0.0);
    out[0] = 5.0;
    EXPECT_EQ(Dwqb_Line_Warping_Values(nullptr, 0.0, 0, 0.0, 0.0, out), 0);
    EXPECT_EQ(out[0], 0.0);
    EXPECT_EQ(Dwqb_Line_Shear_Stresses(w, 0.0, 0, 0.0, nullptr), 0);
    // Without a positive warping constant the centre values stay zero.
    DWQB_SHEAR_CENTRE->v[4] = 0.0;
    out[0] = 5.0;
    EXPECT_EQ(Dwqb_Line_Warping_Values_Centre(w, -1.0, out), 0);
    EXPECT_EQ(out[0], 0.0);
}

// The five walls of the I form one part. The pair codes number the walls 1
// to 5 in the walk, 1000 marks a pair that opens its group, 2000 one that
// closes it, a backward pair is negative. The walk goes on through a node
// only when it takes the last wall there, so the flange halves are walked
// in from their free tips: flange half 1 alone, flange half 2 and on into
// the web, flange half 4 and on out to the tip of half 5 (backward).
TEST_F(Stress_Point_Test, PairCodesAndCellCount)
{
    ASSERT_EQ(Calculate_I(), 0);
    const int expected[5] = {3001, 1002, 2003, 1004, -2005};
    for (int id = 1; id <= 5; ++id) {
        int sign = 0;
        const int code = Dwqb_Wall_Pair_Code(id, &sign);
        EXPECT_EQ(code, expected[id - 1]) << "wall " << id;
        EXPECT_EQ(sign, code < 0 ? -1 : 1);
    }
    int sign = 7;
    EXPECT_EQ(Dwqb_Wall_Pair_Code(99, &sign), 0);
    EXPECT_EQ(sign, 0);
    EXPECT_EQ(Dwqb_Item_Cell_Count(DWQB_WHOLE_ITEM->children[0]), 0);
    EXPECT_EQ(Dwqb_Item_Cell_Count(nullptr), 0);
}

// A closed cell counts: the tube's part has one.
TEST_F(Stress_Point_Test, CellCountOfATube)
{
    Build_Tube(20.0, 10.0, 1.0, 1.0);
    DWQB_FLAGS = DWQB_FLAG_STRESS_MODEL;
    ASSERT_EQ(Dwqb_Calculate(), 0);
    EXPECT_EQ(Dwqb_Item_Cell_Count(DWQB_WHOLE_ITEM->children[0]), 1);
}

} // namespace
