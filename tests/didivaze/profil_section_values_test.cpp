// Tests of section values from formulas: torsion of a solid rectangle, the
// values of simple parts, and the plate models of rolled shapes.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "didivaze/profil_section_values.h"

namespace {

constexpr double PI = 3.14159265358979323846;

// The Saint-Venant series of the solid rectangle summed in the test: with the
// stopping rule of the program (both terms below 1e-5) or to n = 59 (fully
// converged; 1 / cosh of the later terms underflows anyway).
void Series(double p, double q, bool converged, double *I_T, double *W_T)
{
    const double t = std::min(p, q), b = std::max(p, q);
    double S1 = 0, S2 = 0;
    for (int n = 1; n <= (converged ? 59 : 29); n += 2) {
        const double x = n * (b * PI / 2) / t;
        const double a1 = std::tanh(x) / std::pow(n, 5), a2 = 1.0 / (n * n * std::cosh(x));
        S1 += a1;
        S2 += a2;
        if (!converged && a1 < 1e-5 && a2 < 1e-5)
            break;
    }
    *I_T = (1 - 192 / std::pow(PI, 5) * (t / b) * S1) * t * t * t * b / 3;
    *W_T = (*I_T / t) / (1 - 8 / (PI * PI) * S2);
}

TEST(Profil_Rect_Torsion_Test, SquareAndFlatRectangles)
{
    const struct {
        double p, q, I_T, W_T;
    } cases[] = {
        {10, 10, 1405.782, 208.167}, // square: 0.1406 a^4, 0.208 a^3
        {20, 5, 702.033, 140.833},
        {5, 20, 702.033, 140.833},
    };
    for (const auto &c : cases) {
        double I_T = 0;
        const double W_T = Profil_Rect_Torsion(c.p, c.q, &I_T);
        EXPECT_NEAR(I_T, c.I_T, 5e-4);
        EXPECT_NEAR(W_T, c.W_T, 5e-4);
        double I_s, W_s, I_c, W_c;
        Series(c.p, c.q, false, &I_s, &W_s);
        Series(c.p, c.q, true, &I_c, &W_c);
        EXPECT_NEAR(I_T, I_s, 1e-9 * I_s);
        EXPECT_NEAR(W_T, W_s, 1e-9 * W_s);
        EXPECT_NEAR(I_T, I_c, 1e-5 * I_c);
        EXPECT_NEAR(W_T, W_c, 1e-5 * W_c);
    }
    double I_T = 5;
    EXPECT_EQ(Profil_Rect_Torsion(0, 10, &I_T), 0.0);
    EXPECT_EQ(I_T, 0.0);
}

// Rectangle 10 wide, 20 high: A 200, I_y = 20^2 200 / 12 = 6666.667,
// I_z = 10^2 200 / 12 = 1666.667; W_T and I_T of the 10 x 20 rectangle.
TEST(Profil_Part_Values_Test, RectangleAndTheValueCount)
{
    const float d[] = {10, 20};
    std::vector<double> v(20, -1.0);
    Profil_Part_Section_Values(1, d, v.data(), 20);
    double I_T;
    const double W_T = Profil_Rect_Torsion(10, 20, &I_T);
    const double expected[17] = {200, W_T, 666.6667, -666.6667, 333.3333, -333.3333, 133.3333, 133.3333,
                                 6666.667, 1666.667, I_T, 0, 10, -5, 5, 0, 20};
    for (int i = 0; i < 17; ++i)
        EXPECT_NEAR(v[size_t(i)], expected[i], 1e-3) << i;
    for (int i = 17; i < 20; ++i)
        EXPECT_EQ(v[size_t(i)], 0.0);
    std::vector<double> one(3, -1.0);
    Profil_Part_Section_Values(1, d, one.data(), 1);
    EXPECT_EQ(one[0], 200.0);
    EXPECT_EQ(one[1], -1.0);
}

// I with a top flange 20 x 2, a web 1 x 20 and a bottom flange 10 x 1 (z
// down from the top edge): A = 40 + 20 + 10 = 70,
// z_s = (40 1 + 20 12 + 10 22.5) / 70 = 7.2142857, height 23,
// I_y = 40 (6.2142857^2 + 4/12) + 20 (4.7857143^2 + 400/12)
//     + 10 (15.2857143^2 + 1/12) = 5020.1190;
// bottom fibre e_b = 23 - z_s = 15.7857143: I_y / e_b = 318.0166 (the
// smaller modulus, with the farther fibre); top fibre -z_s: -695.8581.
TEST(Profil_Part_Values_Test, MonoSymmetricIPairsEachModulusWithItsFibre)
{
    const float d[] = {1, 10, 20, 1, 2, 20}; // bottom t, b; web h, t; top t, b
    double v[17];
    Profil_Part_Section_Values(3, d, v, 17);
    EXPECT_NEAR(v[0], 70.0, 1e-9);
    EXPECT_NEAR(v[8], 5020.1190, 1e-3);
    EXPECT_NEAR(v[12], 7.2142857, 1e-6);
    EXPECT_NEAR(v[2], 318.0166, 1e-3);
    EXPECT_NEAR(v[3], -695.8581, 1e-3);
    EXPECT_NEAR(v[9], 1418.3333, 1e-3); // (10 100 + 20 1 + 40 400) / 12
    EXPECT_NEAR(v[4], 141.8333, 1e-3);
    EXPECT_NEAR(v[16], 23.0, 1e-9);
    // The plate model of the same I (class 13) gives the same moduli.
    const float dims[] = {23, 2, 1, 1, 20, 10}; // h, t1, t2, s, b1, b2
    Dwqb_Given_Values g;
    ASSERT_EQ(Profil_Shape_Section_Values(13, dims, DWQB_GIVEN_SECTION, &g), 1);
    EXPECT_NEAR(g.I_1, 5020.1190, 1e-3);
    EXPECT_NEAR(g.W_1_pos, 318.0166, 1e-3);
    EXPECT_NEAR(g.W_1_neg, -695.8581, 1e-3);
    EXPECT_NEAR(g.z_s, 7.2142857 - 11.5, 1e-6); // from the middle of the depth
}

// Tee: flange 100 x 10, web 8 x 90 below it: A1 = 1000, A2 = 720, A = 1720,
// z_s = (1000 5 + 720 55) / 1720 = 25.930233,
// I_y = 1000 (20.930233^2 + 100/12) + 720 (29.069767^2 + 8100/12)
//     = 1 540 845.0.
TEST(Profil_Part_Values_Test, TeeFromTheTop)
{
    const float d[] = {100, 90, 8, 10};
    double v[17];
    Profil_Part_Section_Values(2, d, v, 17);
    EXPECT_NEAR(v[0], 1720.0, 1e-9);
    EXPECT_NEAR(v[12], 25.930233, 1e-5);
    EXPECT_NEAR(v[8], 1540845.0, 0.5);
    EXPECT_NEAR(v[2], 20802.616, 0.01);  // I_y / (100 - z_s)
    EXPECT_NEAR(v[3], -59422.720, 0.01); // I_y / -z_s
}

// Circle 40 (A = 400 pi = 1256.637) and ring 40 / 20 (A = 300 pi = 942.478):
// solid bar A_v = 0.75 A, tube 0.5 A; I = (r^4 - r_i^4) pi / 4.
TEST(Profil_Part_Values_Test, CircleAndRingShearAreas)
{
    const struct {
        float d[2];
        double A, A_v, I;
    } cases[] = {
        {{40, 0}, 1256.6371, 942.4778, 125663.706},
        {{40, 20}, 942.4778, 471.2389, 117809.725},
    };
    for (const auto &c : cases) {
        double v[17];
        Profil_Part_Section_Values(4, c.d, v, 17);
        EXPECT_NEAR(v[0], c.A, 1e-3);
        EXPECT_NEAR(v[6], c.A_v, 1e-3);
        EXPECT_NEAR(v[7], c.A_v, 1e-3);
        EXPECT_NEAR(v[8], c.I, 1e-2);
        EXPECT_NEAR(v[10], 2 * c.I, 2e-2);
        EXPECT_NEAR(v[1], 2 * c.I / 20, 1e-3);
    }
}

// Given values in m (A 0.01 m^2, I_y 2e-4 m^4, section modulus 2e-3 m^3)
// become cm: A 100, I_y 20000, e_b = |2e4 1e-6 / 2e-3| = 10; other types
// pass four raw values.
TEST(Profil_Part_Values_Test, GivenValuesAndOtherTypes)
{
    float d[13] = {0.01f, 2e-4f, 1e-4f, 3e-5f, 0.2f, 0.3f, 0, 0, 0, 2e-3f, 0, 0, 0};
    double v[17];
    Profil_Part_Section_Values(99, d, v, 17);
    EXPECT_NEAR(v[0], 100.0, 1e-4);
    EXPECT_NEAR(v[8], 20000.0, 1e-2);
    EXPECT_NEAR(v[2], 2000.0, 1e-2);  // e_b 10
    EXPECT_NEAR(v[3], -1333.33, 1e-2); // e_t = -height/2 = -15
    EXPECT_NEAR(v[16], 30.0, 1e-5);
    double w[6] = {-1, -1, -1, -1, -1, -1};
    Profil_Part_Section_Values(7, d, w, 6);
    EXPECT_NEAR(w[0], 100.0, 1e-4);
    EXPECT_EQ(w[1], 0.0);
    EXPECT_NEAR(w[2], 30.0, 1e-4);
    EXPECT_NEAR(w[3], 100.0, 1e-3);
    EXPECT_EQ(w[5], 0.0);
}

// Plate model of the IPE 300 (h 300, b 150, s 7.1, t 10.7):
// A = 2 150 10.7 + 7.1 278.6 = 5188.06,
// I_y = 2 (150 10.7^3 / 12 + 1605 144.65^2) + 7.1 278.6^3 / 12 = 79 989 869.5,
// I_z = 2 10.7 150^3 / 12 + 278.6 7.1^3 / 12 = 6 027 059.5, W_1 = I_y / 150;
// I_T = 2 alpha D^4 + (2 (b - 0.63 t) t^3 + (h - 2t) s^3) / 3 with
// alpha = 0.145 s / t, D = (s^2/4 + t^2) / t: 154 067.1 mm^4 (the tables
// give 20.1 cm^4 with the root radius; the formula leaves it out).
TEST(Profil_Shape_Values_Test, IPlateModel)
{
    const float v[4] = {300, 150, 7.1f, 10.7f};
    Dwqb_Given_Values g;
    ASSERT_EQ(Profil_Shape_Section_Values(1, v, 6, &g), 1);
    EXPECT_EQ(g.flags, 6);
    EXPECT_NEAR(g.A, 5188.06, 1e-3);
    // The profile values are single precision (7.1f, 10.7f): the moment
    // follows them to about 1e-7 relative.
    EXPECT_NEAR(g.I_1, 79989869.5, 79989869.5 * 1e-7);
    EXPECT_NEAR(g.I_2, 6027059.5, 0.5);
    EXPECT_NEAR(g.W_1_pos, 533265.8, 0.1);
    EXPECT_NEAR(g.W_1_neg, -533265.8, 0.1);
    EXPECT_NEAR(g.W_2_pos, 6027059.5 / 75, 0.1);
    EXPECT_NEAR(g.I_T, 154067.1, 0.2);
    EXPECT_NEAR(g.y_s, 0.0, 1e-9);
    EXPECT_NEAR(g.z_s, 0.0, 1e-9);
    EXPECT_EQ(g.alpha, 0.0);
    EXPECT_EQ(g.width, 150.0);
    EXPECT_EQ(g.depth, 300.0);
    ASSERT_EQ(Profil_Shape_Section_Values(1, v, 4, &g), 1);
    EXPECT_EQ(g.flags, 4);
    EXPECT_EQ(g.A, 0.0);
}

// RHS 200 x 100 x 10: A = 20000 - 180 80 = 5600,
// I_y = (200^2 20000 - 180^2 14400) / 12 = 27 786 666.7,
// I_T = 2 s t ((h - t)(b - s))^2 / (t (h - t) + s (b - s)) = 20 886 428.6.
// CHS 100 x 10: A = (2500 - 1600) pi = 2827.433, I = A 4100 / 4 = 2 898 119.2,
// I_T = (50^4 - 40^4) pi / 2 = 5 796 238.4.
TEST(Profil_Shape_Values_Test, HollowSections)
{
    const float rhs[4] = {200, 100, 10, 10};
    Dwqb_Given_Values g;
    ASSERT_EQ(Profil_Shape_Section_Values(4, rhs, 6, &g), 1);
    EXPECT_NEAR(g.A, 5600.0, 1e-3);
    EXPECT_NEAR(g.I_1, 27786666.7, 4.0); // single precision
    EXPECT_NEAR(g.W_1_pos, 27786666.7 / 100, 0.1);
    EXPECT_NEAR(g.I_T, 20886428.6, 0.1);
    const float chs[4] = {100, 100, 10, 10};
    ASSERT_EQ(Profil_Shape_Section_Values(7, chs, 6, &g), 1);
    EXPECT_NEAR(g.A, 2827.433, 1e-3);
    EXPECT_NEAR(g.I_1, 2898119.2, 0.1);
    EXPECT_NEAR(g.I_2, 2898119.2, 0.1);
    EXPECT_NEAR(g.W_1_pos, 57962.38, 0.01);
    EXPECT_NEAR(g.I_T, 5796238.4, 0.1);
    EXPECT_EQ(g.width, 100.0);
}

// L 100 x 10 plate model: legs 10 x 100 at y = 45 and 90 x 10 at
// (y, z) = (-5, 45): A = 1900, y_s = z_s = 40500 / 1900 = 21.315789,
// I_y = I_z = 833 333.3 + 7500 + 1 822 500 - 1900 21.315789^2 = 1 800 043.9,
// I_yz = 900 (-5) 45 - 1900 21.315789^2 = -1 065 789.5,
// I_1,2 = 1 800 043.9 +- 1 065 789.5 = 2 865 833.3, 734 254.4.
TEST(Profil_Shape_Values_Test, AnglePrincipalAxes)
{
    const float v[4] = {100, 100, 10, 10};
    Dwqb_Given_Values g;
    ASSERT_EQ(Profil_Shape_Section_Values(5, v, 2, &g), 1);
    EXPECT_NEAR(g.A, 1900.0, 1e-9);
    EXPECT_NEAR(g.y_s, 21.315789, 1e-6);
    EXPECT_NEAR(g.z_s, 21.315789, 1e-6);
    EXPECT_NEAR(g.I_1, 2865833.3, 0.1);
    EXPECT_NEAR(g.I_2, 734254.4, 0.1);
    EXPECT_LE(std::fabs(g.alpha), PI / 4 + 1e-12);
    // I_1 is the moment of the v distances about the axis at alpha:
    // cos^2 I_y + sin^2 I_z - 2 sin cos I_yz (here I_z = I_y).
    const double Iy = 1800043.86, Iyz = -1065789.47;
    double c = std::cos(g.alpha), s = std::sin(g.alpha);
    EXPECT_NEAR(c * c * Iy + s * s * Iy - 2 * s * c * Iyz, g.I_1, 0.1);
    EXPECT_GT(g.W_1_pos, 0.0);
    EXPECT_LT(g.W_1_neg, 0.0);
    // Unequal legs L 150 x 100 x 10 (h 150, b 100): A = 2400,
    // y_s = z_s = 26.25, I_y = 5 576 250, I_z = 2 026 250, I_yz = -1 968 750;
    // alpha = atan2(3 937 500, 3 550 000) / 2 = 0.4185525,
    // I_1 = 3 801 250 + sqrt(1 775 000^2 + 1 968 750^2) = 6 452 023.8.
    const float u[4] = {150, 100, 10, 10};
    ASSERT_EQ(Profil_Shape_Section_Values(5, u, 2, &g), 1);
    EXPECT_NEAR(g.alpha, 0.4185525, 1e-6);
    EXPECT_NEAR(g.I_1, 6452023.8, 0.1);
    EXPECT_NEAR(g.I_2, 7602500 - 6452023.8, 0.1);
    c = std::cos(g.alpha);
    s = std::sin(g.alpha);
    EXPECT_NEAR(c * c * 5576250 + s * s * 2026250 - 2 * s * c * -1968750, g.I_1, 0.1);
}

TEST(Profil_Shape_Values_Test, UnhandledClassesGiveNothing)
{
    const float v[6] = {100, 100, 10, 10, 0, 0};
    Dwqb_Given_Values g;
    g.A = 5;
    EXPECT_EQ(Profil_Shape_Section_Values(0, v, 6, &g), 0);
    EXPECT_EQ(g.A, 0.0);
    EXPECT_EQ(Profil_Shape_Section_Values(11, v, 6, &g), 0);
    EXPECT_EQ(Profil_Shape_Section_Values(1, nullptr, 6, &g), 0);
    EXPECT_EQ(Profil_Shape_Section_Values(1, v, 6, nullptr), 0);
}

} // namespace
