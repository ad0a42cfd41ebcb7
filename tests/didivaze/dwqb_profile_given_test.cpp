// Sections of tabulated values only: SI values converted to cm, the flat
// and round bars from their formula values, and their stress points.
#include <cmath>

#include "didivaze/dwqb_table_stresses.h"
#include "tests/didivaze/dwqb_loader_fixture.h"

using Dwqb_Profile_Given_Test = Dwqb_Loader_Test;

TEST_F(Dwqb_Profile_Given_Test, Si_Values_Become_Centimetres_With_Two_Points)
{
    // A = 0.01 m2, I = 2e-5 m4, W- = 2.5e-4 m3, W+ = 2e-4 m3.
    Load_Request r(-1, 0, "", {0.01f, 2e-5f, 2.5e-4f, 2e-4f});
    ASSERT_EQ(r.Load(3), 0);
    const Dwqb_Section_Values &sv = DWQB_MODEL.values;
    EXPECT_NEAR(sv.A, 100.0, 1e-4);
    EXPECT_NEAR(sv.Iy, 2000.0, 1e-3);
    EXPECT_NEAR(sv.I1, 2000.0, 1e-3);
    EXPECT_NEAR(sv.W[0], 200.0, 1e-4);
    EXPECT_NEAR(sv.W[1], -250.0, 1e-4);
    EXPECT_EQ(DWQB_LINES.head, nullptr);
    const Dwqb_Point_Tables &P = DWQB_POINT_TABLES;
    EXPECT_EQ(P.type, 3);
    EXPECT_EQ(P.point_count, 2);
    EXPECT_EQ(P.station_count, 1);
    EXPECT_NEAR(P.f_N[0], 0.01, 1e-9);
    EXPECT_NEAR(P.f_N[1], 0.01, 1e-9);
    EXPECT_NEAR(P.f_M1[0], 1.0 / 200.0, 1e-9);
    EXPECT_NEAR(P.f_M1[1], -1.0 / 250.0, 1e-9);
    EXPECT_EQ(P.f_V2[0], 0.0) << "no shear area: no shear stress";
    // sigma = M / W on the two sides.
    DWQB_POINT_TABLES.type = 3;
    Dwqb_Table_Stresses(0, 0, 0, 0, 1000, 0, 0, 0);
    EXPECT_NEAR(P.extreme[DWQB_EX_SIGMA_MAX], 5.0, 1e-6);
    EXPECT_NEAR(P.extreme[DWQB_EX_SIGMA_MIN], -4.0, 1e-6);
}

// Flat bar 10 high, 2 wide: A = 20, I_y = 2 10^3 / 12 = 166.667, I_z = 10
// 2^3 / 12 = 6.667, W_y = 2 10^2 / 6 = 33.333; the greatest shear stress of
// a rectangle is 1.5 V / A. The 17 formula values come in another order
// than the point fill reads them: mixed up, I_y would show a modulus.
TEST_F(Dwqb_Profile_Given_Test, Flat_Bar_Gets_Four_Corner_Points)
{
    Load_Request r(11, 0, "", {10.0f, 2.0f});
    ASSERT_EQ(r.Load(1), 0);
    const Dwqb_Section_Values &sv = DWQB_MODEL.values;
    EXPECT_NEAR(sv.A, 20.0, 1e-5);
    EXPECT_NEAR(sv.Iy, 2.0 * 1000.0 / 12.0, 1e-3);
    EXPECT_NEAR(sv.Iz, 10.0 * 8.0 / 12.0, 1e-4);
    EXPECT_NEAR(sv.z_max - sv.z_min, 10.0, 1e-5);
    EXPECT_NEAR(sv.y_max - sv.y_min, 2.0, 1e-5);
    EXPECT_NEAR(sv.t_max, 2.0, 1e-5);
    EXPECT_GT(sv.IT, 0.0);
    const Dwqb_Point_Tables &P = DWQB_POINT_TABLES;
    EXPECT_EQ(P.type, 5) << "type 1 of a bar reads the shear as a rectangle's";
    ASSERT_EQ(P.point_count, 4);
    const double W = 2.0 * 100.0 / 6.0;
    for (int p = 0; p < 4; ++p) {
        EXPECT_NEAR(std::fabs(P.f_M1[p]), 1.0 / W, 1e-6) << p;
        EXPECT_NEAR(P.f_V1[p], 1.5 / 20.0, 1e-7);
        EXPECT_NEAR(P.f_V2[p], 1.5 / 20.0, 1e-7);
        EXPECT_NEAR(std::fabs(P.f_M2[p]), 1.0 / (10.0 * 4.0 / 6.0), 1e-6);
    }
    // Points 0, 1 on the side of z max, 2, 3 on the side of z min.
    EXPECT_EQ(P.z[0], P.z[1]);
    EXPECT_EQ(P.z[2], P.z[3]);
    EXPECT_GT(P.z[0], P.z[2]);
    EXPECT_GT(P.f_M1[0], 0.0);
    EXPECT_LT(P.f_M1[2], 0.0);
    EXPECT_GT(P.y[0], P.y[1]);
    // Type 5: V1 and V2 act together as their resultant.
    Dwqb_Table_Stresses(0, 30, 40, 0, 0, 0, 0, 0);
    EXPECT_NEAR(P.extreme[DWQB_EX_TAU_ABS], 1.5 * 50.0 / 20.0, 1e-6);
}

TEST_F(Dwqb_Profile_Given_Test, Transform_Moves_The_Given_Centroid)
{
    Load_Request r(-1, 0, "", {0.01f, 2e-5f, 2.5e-4f, 2e-4f});
    const double t[3] = {1.0, 2.0, 0.5};
    ASSERT_EQ(r.Load(3, t), 0);
    const Dwqb_Section_Values &sv = DWQB_MODEL.values;
    EXPECT_NEAR(sv.ys, std::cos(0.5) * 1.0 - std::sin(0.5) * 2.0, 1e-12);
    EXPECT_NEAR(sv.zs, std::sin(0.5) * 1.0 + std::cos(0.5) * 2.0, 1e-12);
    EXPECT_EQ(sv.alpha, 0.5);
}
