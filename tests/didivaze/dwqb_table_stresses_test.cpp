// Stresses on the stress-point tables of a loaded I, the plate-element rows
// with their end stresses, the reading of force sets by table type and the
// force transfer to and from the centroid and shear centre.
#include <cmath>
#include <string>

#include "didivaze/dwqb_calculate.h"
#include "didivaze/dwqb_table_stresses.h"
#include "tests/didivaze/dwqb_loader_fixture.h"

namespace {

// The I of the loader tests (cm): h 30, b 15, t_w 0.71, t_f 1.07.
constexpr double H = 30.0, B = 15.0, TW = 0.71, TF = 1.07;
constexpr double HS = H - TF;
// Thin-walled theory on the centre lines: I_y = 2 b t_f (h_s/2)^2 + t_w
// h_s^3 / 12 = 8149.074; static moment at the web middle S = b t_f h_s / 2
// + t_w (h_s/2)^2 / 2 = 306.443.
constexpr double IY = 2 * B * TF * HS * HS / 4 + TW * HS * HS * HS / 12;
constexpr double S_MID = B * TF * HS / 2 + TW * (HS / 2) * (HS / 2) / 2;

// Point of the web (row 2) at its middle station, centre fibre.
constexpr int WEB_MIDDLE = 33 * 2 + 3 * 5;

int Load_I(int type)
{
    Load_Request r(1, 0, "", {float(H), float(B), float(TW), float(TF)});
    return r.Load(type);
}

} // namespace

using Dwqb_Table_Stresses_Test = Dwqb_Loader_Test;

TEST_F(Dwqb_Table_Stresses_Test, Bending_And_Shear_Of_The_I_Match_Beam_Theory)
{
    ASSERT_EQ(Load_I(1), 0);
    const Dwqb_Point_Tables &P = DWQB_POINT_TABLES;
    EXPECT_NEAR(IY, 8149.074, 1e-3);
    EXPECT_NEAR(S_MID, 306.443, 1e-3);

    // M1 = 1000 kNcm: sigma = M z / I at the flange faces, z = h/2.
    Dwqb_Table_Stresses(0, 0, 0, 0, 1000, 0, 0, 0);
    EXPECT_NEAR(P.extreme[DWQB_EX_SIGMA_ABS], 1000 * (H / 2) / IY, 1e-5); // 1.84070
    const int p = P.extreme_point[DWQB_EX_SIGMA_ABS];
    EXPECT_NE(p % 3, 0) << "a face point";
    EXPECT_NEAR(std::fabs(P.z[p]), H / 2, 1e-5);
    EXPECT_NEAR(P.extreme[DWQB_EX_SIGMA_MIN], -P.extreme[DWQB_EX_SIGMA_MAX], 1e-9);

    // Web plate row: c/t and the end stresses at the web ends z = -+h_s/2,
    // times 10 in N/mm2.
    double ct = 0, s_a = 0, s_e = 0;
    EXPECT_EQ(Dwqb_Plate_Row(2, &ct, &s_a, &s_e), DWQB_ROW_INTERNAL);
    EXPECT_NEAR(ct, (H - 2 * TF - 2 * TW) / TW, 1e-4); // 37.2394
    EXPECT_NEAR(s_a, -10 * 1000 * (HS / 2) / IY, 1e-4);
    EXPECT_NEAR(s_e, 10 * 1000 * (HS / 2) / IY, 1e-4);
    EXPECT_EQ(Dwqb_Plate_Row(5, &ct, &s_a, &s_e), DWQB_ROW_NONE);
    EXPECT_EQ(ct, 0.0);
    EXPECT_EQ(s_a, 0.0);
    EXPECT_EQ(Dwqb_Plate_Row(-1, nullptr, nullptr, nullptr), DWQB_ROW_NONE);

    // V2 = 100 kN: tau = V S / (I t_w), largest at the web middle.
    Dwqb_Table_Stresses(0, 0, 100, 0, 0, 0, 0, 0);
    EXPECT_NEAR(P.extreme[DWQB_EX_TAU_ABS], 100 * S_MID / (IY * TW), 1e-4); // 5.29641
    EXPECT_EQ(P.extreme_point[DWQB_EX_TAU_ABS], WEB_MIDDLE);
    EXPECT_NEAR(P.sigma_v[WEB_MIDDLE], std::sqrt(3.0) * P.extreme[DWQB_EX_TAU_ABS], 1e-9);
}

TEST_F(Dwqb_Table_Stresses_Test, Table_Types_Read_The_Forces)
{
    ASSERT_EQ(Load_I(7), 0);
    const Dwqb_Point_Tables &P = DWQB_POINT_TABLES;
    // Type 7: the resultant moment acts as M1.
    Dwqb_Table_Stresses_7(0, 0, 0, 0, 3, 4, 0);
    const double sigma_max = P.extreme[DWQB_EX_SIGMA_MAX];
    EXPECT_NEAR(sigma_max, 5 * (H / 2) / IY, 1e-9);
    // Type 0 (no forces): all zero at point 0.
    DWQB_POINT_TABLES.type = 0;
    Dwqb_Table_Stresses(10, 20, 30, 40, 50, 60, 70, 80);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(P.extreme[i], 0.0);
        EXPECT_EQ(P.extreme_point[i], 0);
    }
    // Type 4 of a section whose I_y is 0 keeps the forces as given.
    DWQB_POINT_TABLES.type = 4;
    DWQB_POINT_TABLES.header[0] = 0.3;
    DWQB_MODEL.values.Iy = 0.0;
    Dwqb_Table_Stresses(0, 0, 0, 0, 1000, 0, 0, 0);
    EXPECT_TRUE(std::isfinite(P.extreme[DWQB_EX_SIGMA_ABS]));
    EXPECT_NEAR(P.extreme[DWQB_EX_SIGMA_ABS], 1000 * (H / 2) / IY, 1e-5);
}

TEST_F(Dwqb_Table_Stresses_Test, Prepare_Forces_Turns_By_Type)
{
    const double c = std::cos(0.5), s = std::sin(0.5);
    struct Case {
        int type;
        double V1, V2, T, M1, M2;
    } cases[] = {
        {1, 3, 4, -2, 6, 8},
        {2, 3 * c + 4 * s, 4 * c - 3 * s, -2, 6 * c + 8 * s, 8 * c - 6 * s},
        {4, 3, 4, -2, 6, 8},
        {5, 0, 5, 2, 6, 8},
        {6, 0, 5, 2, 6 * c + 8 * s, 8 * c - 6 * s},
        {7, 0, 5, 2, 10, 0},
        {9, 0, 0, 0, 0, 0},
    };
    for (const Case &k : cases) {
        double N = 1, V1 = 3, V2 = 4, T = -2, M1 = 6, M2 = 8, Tw = 7, B = 9;
        EXPECT_EQ(Dwqb_Prepare_Forces(&N, &V1, &V2, &T, &M1, &M2, &Tw, &B, 0.5, k.type), 1);
        EXPECT_NEAR(V1, k.V1, 1e-12) << k.type;
        EXPECT_NEAR(V2, k.V2, 1e-12) << k.type;
        EXPECT_NEAR(T, k.T, 1e-12) << k.type;
        EXPECT_NEAR(M1, k.M1, 1e-12) << k.type;
        EXPECT_NEAR(M2, k.M2, 1e-12) << k.type;
        EXPECT_EQ(N, k.type == 9 ? 0.0 : 1.0);
    }
}

TEST_F(Dwqb_Table_Stresses_Test, Forces_From_Axes_Undoes_Forces_To_Axes)
{
    struct Case {
        double y_P, z_P, omega_P, theta, y_S, z_S, y_M, z_M;
        double f[8];
    } cases[] = {
        {0, 0, 0, 0, 0, 0, 0, 0, {10, 2, 3, 4, 50, 60, 7, 80}},
        {1.5, -2, 12, 0.3, 0.2, 0.4, -3, 1, {-100, 20, -30, 5, 500, -600, 70, 8000}},
        {-4, 7, -25, -1.2, 2, -1, 6, 5, {1, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case &c : cases) {
        double f[8];
        std::copy(c.f, c.f + 8, f);
        Dwqb_Forces_To_Axes(c.y_P, c.z_P, c.omega_P, c.theta, c.y_S, c.z_S, c.y_M, c.z_M, &f[0], &f[1], &f[2], &f[3],
                            &f[4], &f[5], &f[6], &f[7]);
        Dwqb_Forces_From_Axes(c.y_P, c.z_P, c.omega_P, c.theta, c.y_S, c.z_S, c.y_M, c.z_M, &f[0], &f[1], &f[2],
                              &f[3], &f[4], &f[5], &f[6], &f[7]);
        for (int i = 0; i < 8; ++i)
            EXPECT_NEAR(f[i], c.f[i], 1e-9 * (1 + std::fabs(c.f[i]))) << i;
    }
    // A normal force at P = (0, 2) above the centroid: M_y' = M_y - N dz_S.
    double N = 10, Vy = 0, Vz = 0, T = 0, My = 0, Mz = 0, Tw = 0, Bm = 0;
    Dwqb_Forces_To_Axes(0, 2, 0, 0, 0, 0, 0, 0, &N, &Vy, &Vz, &T, &My, &Mz, &Tw, &Bm);
    EXPECT_DOUBLE_EQ(My, 20.0);
}

// The centre-line method and the outline method sample the same I: the
// unit shear stress of V2 at the web middle has the same sign in both, and
// on the centre lines it is S / (I t_w) of thin-walled theory.
TEST_F(Dwqb_Table_Stresses_Test, Both_Sampling_Methods_Agree_On_The_Web_Shear_Sign)
{
    ASSERT_EQ(Load_I(1), 0);
    const double centre_line = DWQB_POINT_TABLES.f_V2[WEB_MIDDLE];
    EXPECT_NEAR(std::fabs(centre_line), S_MID / (IY * TW), 1e-7);

    Reset_Loader_State();
    DWQB_ZIRURI_ENABLED = 1;
    ASSERT_EQ(Load_I(1), 0);
    const double outline = DWQB_POINT_TABLES.f_V2[WEB_MIDDLE];
    EXPECT_GT(centre_line * outline, 0.0);
    for (int f = 1; f < 3; ++f) {
        EXPECT_EQ(DWQB_POINT_TABLES.f_V2[WEB_MIDDLE + f], outline);
        EXPECT_EQ(DWQB_POINT_TABLES.t[WEB_MIDDLE + f], DWQB_POINT_TABLES.t[WEB_MIDDLE]);
    }
    EXPECT_NEAR(DWQB_POINT_TABLES.t[WEB_MIDDLE], TW, 1e-6);
    // The faces of the web middle lie t_w/2 either side of its centre.
    EXPECT_NEAR(std::fabs(DWQB_POINT_TABLES.y[WEB_MIDDLE + 1] - DWQB_POINT_TABLES.y[WEB_MIDDLE + 2]), TW, 1e-6);
}

// The outline method's unit shear stress at the web middle is V S / (I t_w)
// of the true rectangles (I_y = (b h^3 - (b - t_w)(h - 2 t_f)^3)/12 =
// 7998.99, S = b t_f (h - t_f)/2 + t_w (h/2 - t_f)^2/2 = 301.05, so
// S / (I_y t_w) = 0.05301): the web takes the moments of both flange halves.
// The free flange tips (the start nodes of the four flange halves, rows 0,
// 1, 3 and 4) carry no flow for either shear force.
TEST_F(Dwqb_Table_Stresses_Test, Outline_Web_Shear_Matches_Beam_Theory)
{
    DWQB_ZIRURI_ENABLED = 1;
    ASSERT_EQ(Load_I(1), 0);
    const double hw = H - 2 * TF;
    const double Iy = (B * H * H * H - (B - TW) * hw * hw * hw) / 12;
    const double S = B * TF * (H - TF) / 2 + TW * (hw / 2) * (hw / 2) / 2;
    EXPECT_NEAR(Iy, 7998.99, 1e-2);
    EXPECT_NEAR(S, 301.05, 1e-2);
    const double web = S / (Iy * TW);
    EXPECT_NEAR(DWQB_POINT_TABLES.f_V2[WEB_MIDDLE], web, 2e-2 * web);

    // Flange tips at station 0: the flow there is the moment of nothing.
    for (int row : {0, 1, 3, 4}) {
        for (int f = 0; f < 3; ++f) {
            const int tip = 33 * row + f;
            EXPECT_NEAR(DWQB_POINT_TABLES.f_V2[tip], 0.0, 1e-9 * web) << "row " << row << " fibre " << f;
            EXPECT_NEAR(DWQB_POINT_TABLES.f_V1[tip], 0.0, 1e-9 * web) << "row " << row << " fibre " << f;
        }
        // The tips lie at the flange ends, b/2 from the web.
        EXPECT_NEAR(std::fabs(DWQB_POINT_TABLES.y[33 * row] - DWQB_POINT_TABLES.y[WEB_MIDDLE]), B / 2, B / 20)
            << "row " << row;
    }
}

// A model built by hand with 101 walls (a ring of 100 chords and a
// diameter): the flat arrays and the tables hold its first 100 walls, and
// the sampling says so.
TEST_F(Dwqb_Table_Stresses_Test, Sampling_Stops_At_The_Hundred_Rows_Of_The_Arrays)
{
    const double pi = 3.14159265358979323846;
    for (int k = 0; k < 100; ++k)
        Dwqb_Add_Node(k + 1, 10 * std::cos(2 * pi * k / 100), 10 * std::sin(2 * pi * k / 100));
    for (int k = 0; k < 100; ++k)
        Dwqb_Add_Simple_Line(k + 1, k + 1, (k + 1) % 100 + 1, 0.1);
    Dwqb_Add_Simple_Line(101, 1, 51, 0.1);
    ASSERT_EQ(Dwqb_Calculate(), 0);
    EXPECT_EQ(Dwqb_Copy_To_Arrays(), 1);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Dwqb_Sample_Line_Values(), 0);
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find("100 von 101"), std::string::npos) << printed;
    EXPECT_EQ(DWQB_POINT_TABLES.row_count, 100);
    EXPECT_EQ(DWQB_POINT_TABLES.point_count, 3300);
    // The last row is the ring's last chord: from node 100 back to node 1.
    EXPECT_NEAR(DWQB_POINT_TABLES.y[33 * 99 + 30], 10.0, 1e-5);
    EXPECT_NEAR(DWQB_POINT_TABLES.z[33 * 99 + 30], 0.0, 1e-5);
}
