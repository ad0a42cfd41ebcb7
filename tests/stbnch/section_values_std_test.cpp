// section_values_std_test.cpp - gross values and uncracked stresses of the
// standard sections against hand calculations (sums of rectangles, Navier's
// sigma = N/A + M z/I, Jourawski's tau = V S/(I b)).
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "stbnch/section_values_std.h"

namespace {

struct Values {
    int result;
    double area, inertia, centroid, inertia_z, product;
};

Values Of(int kind, double h, double bw, double hf, double bf, double hf2, double bf2)
{
    Values v{};
    v.product = -1.0;
    v.result = Section_Values_Std(kind, h, bw, hf, bf, hf2, bf2, &v.area, &v.inertia, &v.centroid,
                                  &v.inertia_z, &v.product);
    return v;
}

struct Extremes {
    int result;
    double tension, compression, shear, sum;
};

Extremes State_I(int kind, double h, double bw, double hf, double bf, double hf2, double bf2, double n,
                 double m, double v)
{
    Extremes e{};
    e.tension = e.compression = e.shear = e.sum = -99.0;
    e.result = Section_State_I_Stresses(kind, h, bw, hf, bf, hf2, bf2, n, m, v, &e.tension, &e.compression,
                                        &e.shear, &e.sum);
    return e;
}

} // namespace

TEST(SectionValuesStd, GrossValuesOfEveryKind)
{
    struct Case {
        const char *what;
        int kind;
        double h, bw, hf, bf, hf2, bf2;
        int result;
        double area, inertia, centroid, inertia_z;
    };
    const Case cases[] = {
        // b h^3/12 = 6 * 1000/12 = 500, h b^3/12 = 10 * 216/12 = 180.
        {"rectangle 10 x 6", 0, 10, 6, 0, 0, 0, 0, 1, 60, 500, 5, 180},
        // 30/60: A = 0.18 m2 = 1800 cm2, I = 0.0054 m4 = 540000 cm4.
        {"rectangle 60 x 30", 0, 60, 30, 0, 0, 0, 0, 1, 1800, 540000, 30, 135000},
        // Flange 100 x 15 at 7.5, web 30 x 45 at 37.5: z_s = 61875/2850,
        // I = 28125 + 1500 (z_s - 7.5)^2 + 227812.5 + 1350 (37.5 - z_s)^2.
        {"T-beam", 1, 60, 30, 15, 100, 0, 0, 1, 2850, 895411.18421, 21.7105263, 1351250},
        // Flanges 80 x 15 and 40 x 10, web 20 x 35.
        {"I-section", 2, 60, 20, 15, 80, 10, 40, 1, 2300, 858052.53623, 23.3695652, 716666.66667},
        // pi r^2 = 4 pi, pi r^4/4 = 4 pi, centroid at the radius.
        {"full circle r = 2", 3, 2, 0, 0, 0, 0, 0, 1, 4 * std::numbers::pi, 4 * std::numbers::pi, 2, 4 * std::numbers::pi},
        {"ring 2 / 1", 3, 2, 0, 1, 0, 0, 0, 1, 3 * std::numbers::pi, 15 * std::numbers::pi / 4, 2, 15 * std::numbers::pi / 4},
        {"kind 4", 4, 60, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"kind 7", 7, 60, 30, 0, 0, 0, 0, 1, 0, 0, 0, 0},
        {"no area", 0, 0, 30, 0, 0, 0, 0, 1, 0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Values v = Of(c.kind, c.h, c.bw, c.hf, c.bf, c.hf2, c.bf2);
        EXPECT_EQ(v.result, c.result);
        EXPECT_NEAR(v.area, c.area, 1e-9 * (1 + c.area));
        EXPECT_NEAR(v.inertia, c.inertia, 1e-9 * (1 + c.inertia) + 1e-5);
        EXPECT_NEAR(v.centroid, c.centroid, 1e-7);
        EXPECT_NEAR(v.inertia_z, c.inertia_z, 1e-9 * (1 + c.inertia_z) + 1e-5);
        EXPECT_EQ(v.product, 0.0);
    }
}

TEST(SectionValuesStd, StressAtAPoint)
{
    // Rectangle 30/60, N = -500 kN, M_y = 100 kNm: 10 N/A = -2.7778 N/mm2,
    // M z/I = 1000 * 100 * 30 / 540000 = 5.5556 N/mm2 at the faces;
    // M_z = 20 kNm at y = 15 cm: 1000 * 20 * 15 / 135000 = 2.2222 N/mm2.
    double s = 1.0;
    ASSERT_EQ(Section_Values_Std_Ext(0, 60, 30, 0, 0, 0, 0, -500, 100, 0, 0, 0, &s), 1);
    EXPECT_NEAR(s, -8.3333333, 1e-6);
    ASSERT_EQ(Section_Values_Std_Ext(0, 60, 30, 0, 0, 0, 0, -500, 100, 0, 0, 60, &s), 1);
    EXPECT_NEAR(s, 2.7777778, 1e-6);
    ASSERT_EQ(Section_Values_Std_Ext(0, 60, 30, 0, 0, 0, 0, -500, 100, 20, 15, 60, &s), 1);
    EXPECT_NEAR(s, 0.5555556, 1e-6);
    // Full circle r = 25: A = 1963.50 cm2, I = 306796.16 cm4, z_s = 25.
    ASSERT_EQ(Section_Values_Std_Ext(3, 25, 0, 0, 0, 0, 0, 0, 50, 0, 0, 50, &s), 1);
    EXPECT_NEAR(s, 1000.0 * 50 * 25 / (std::numbers::pi * 25 * 25 * 25 * 25 / 4), 1e-9);
    // Unsupported and empty sections give 0 without dividing by zero.
    s = 1.0;
    EXPECT_EQ(Section_Values_Std_Ext(4, 60, 30, 0, 0, 0, 0, -500, 100, 0, 0, 0, &s), 0);
    EXPECT_EQ(s, 0.0);
    EXPECT_EQ(Section_Values_Std_Ext(6, 60, 30, 0, 0, 0, 0, -500, 100, 0, 0, 0, &s), 0);
    EXPECT_EQ(Section_Values_Std_Ext(0, 0, 30, 0, 0, 0, 0, -500, 100, 0, 0, 0, &s), 0);
    EXPECT_EQ(s, 0.0);
}

TEST(SectionValuesStd, UncrackedExtremesOfRectangleTBeamAndCircle)
{
    struct Case {
        const char *what;
        int kind;
        double h, bw, hf, bf, n, m, v;
        double tension, compression, shear, sum;
    };
    const double a_circle = std::numbers::pi * 25 * 25;
    const double a_ring = std::numbers::pi * (25 * 25 - 15 * 15);
    const Case cases[] = {
        // Navier on 30/60 (see StressAtAPoint); no shear.
        {"rectangle N, M", 0, 60, 30, 0, 0, -500, 100, 0, 2.7777778, -8.3333333, 0, 8.3333333},
        // Pure shear: tau_max = 1.5 V/A = 1.5 * 200 / 1800 * 10 = 1.6667 at the
        // centroid; principal stresses +-tau there.
        {"rectangle V", 0, 60, 30, 0, 0, 0, 0, 200, 1.6666667, -1.6666667, 1.6666667, 3.3333333},
        // T-beam (values as above): sigma = -300/2850*10 + 1000*150*z/I at the
        // top (z = -21.7105) and the bottom (z = 38.2895).
        {"T-beam N, M", 1, 60, 30, 15, 100, -300, 150, 0, 5.3616518, -4.6895964, 0, 5.3616518},
        // Pure shear, largest at the point 24 cm deep: static moment of the
        // web below, 30 * 36 * (42 - 21.7105) = 21912.63 cm3;
        // tau = 10 * 250 * 21912.632 / (895411.184 * 30) = 2.0393453 N/mm2.
        {"T-beam V", 1, 60, 30, 15, 100, 0, 0, 250, 2.0393453, -2.0393453, 2.0393453, 4.0786907},
        // Full circle d = 50 cm, at the axis sigma = 10 N/A = -5.092958 and
        // tau = 15 V/A = 0.763944: R = sqrt(sigma^2 + 4 tau^2) = 5.317204,
        // sigma_1 = (sigma + R)/2 = 0.112123, sigma_2 = (sigma - R)/2.
        {"circle", 3, 50, 0, 0, 0, -1000, 0, 100, 0.112123, -5.205081, 1500 / a_circle, 5.317204},
        // Ring d = 50 / 30 cm: 20 V / A at the axis.
        {"ring", 3, 50, 30, 15, 0, 0, 0, 100, 2000 / a_ring, -2000 / a_ring, 2000 / a_ring, 4000 / a_ring},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Extremes e = State_I(c.kind, c.h, c.bw, c.hf, c.bf, 0, 0, c.n, c.m, c.v);
        EXPECT_EQ(e.result, 1);
        EXPECT_NEAR(e.tension, c.tension, 2e-6);
        EXPECT_NEAR(e.compression, c.compression, 2e-6);
        EXPECT_NEAR(e.shear, c.shear, 2e-6);
        EXPECT_NEAR(e.sum, c.sum, 2e-6);
    }
    // I-section in pure shear: at the bottom fibre the static moment is 0.
    Extremes i = State_I(2, 60, 20, 15, 80, 10, 40, 0, 0, 100);
    EXPECT_EQ(i.result, 1);
    EXPECT_GT(i.shear, 0.0);
    // No forces: all 0; kind 4: 0 with all outputs 0.
    Extremes none = State_I(0, 60, 30, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(none.result, 1);
    EXPECT_EQ(none.tension, 0.0);
    EXPECT_EQ(none.compression, 0.0);
    EXPECT_EQ(none.shear, 0.0);
    EXPECT_EQ(none.sum, 0.0);
    Extremes four = State_I(4, 60, 30, 0, 0, 0, 0, -500, 100, 10);
    EXPECT_EQ(four.result, 0);
    EXPECT_EQ(four.tension, 0.0);
    EXPECT_EQ(four.sum, 0.0);
}
