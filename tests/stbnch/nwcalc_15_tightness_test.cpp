// Tests of the water-tightness driver of standard sections: case A of
// service_driver_fixture.h with 2 bars 16 mm (4.0212 cm2) added at the top,
// watertight structures (guideline 0) with x_min = 30 mm.
//
// Compression-zone depth of the cracked rectangle with bars on both faces
// (EN 1992-1-1, 7.1 (2); the compressed bars at 5 cm count with alpha_e A_s'
// in the strip model): b x^2 / 2 + alpha_e A_s' (x - 5) = alpha_e A_s (55 - x),
// with alpha_e = 6.0908:
//   M = +50 kNm (A_s = 8.0425, A_s' = 4.0212): x = 114.71 mm,
//   M = -50 kNm (A_s = 4.0212, A_s' = 8.0425): x = 81.40 mm.
#include <gtest/gtest.h>

#include <cmath>

#include "stbnch/nwcalc_15.h"
#include "tests/stbnch/service_driver_fixture.h"

namespace {

// Root of b x^2 / 2 + a_c (x - 5) - a_t (55 - x) = 0 [mm]; a = alpha_e A_s.
double Depth_Mm(double a_tension, double a_compression)
{
    const double p = a_tension + a_compression, q = -(55.0 * a_tension + 5.0 * a_compression);
    return 10.0 * (-p + std::sqrt(p * p - 4.0 * 15.0 * q)) / 30.0;
}

class Tightness_Driver_Test : public Service_Driver_Test {
  protected:
    static constexpr double AS_2_16 = AS_4_16 / 2.0;

    void SetUp() override
    {
        Service_Driver_Test::SetUp();
        b->tightness_switch = 2;
        b->tightness_mode = 1;
        b->tightness_guideline = 0;
        b->tightness_raise = 1;
        b->tightness_min_depth = 30.0;
        reinf[1] = AS_2_16;
    }

    void Run()
    {
        Nwcalc15_Tightness_Checks(b, &b->tightness_list, 0.0, 0.0, nullptr, nullptr, 1, 2, reinf, forces,
                                  nullptr, nullptr);
    }

    double Alpha_E() const { return b->materials.steel[0].es / b->materials.concrete[0].ecm; }
};

// The lower position takes its depth from the row that compresses the top
// (M > 0), the upper position from the one that compresses the bottom.
TEST_F(Tightness_Driver_Test, EachFaceFromTheRowThatCompressesIt)
{
    Rows(&b->tightness_list, {{0.0, 50.0}, {0.0, -50.0}});
    Run();
    const double a = Alpha_E();
    EXPECT_NEAR(Depth_Mm(a * AS_4_16, a * AS_2_16), 114.71, 0.01);
    EXPECT_NEAR(Depth_Mm(a * AS_2_16, a * AS_4_16), 81.40, 0.01);
    EXPECT_NEAR(R().tightness_x[0], Depth_Mm(a * AS_4_16, a * AS_2_16), 0.05);
    EXPECT_NEAR(R().tightness_x[1], Depth_Mm(a * AS_2_16, a * AS_4_16), 0.05);
    EXPECT_NEAR(R().tightness_x_min, R().tightness_x[1], 1e-12);
    EXPECT_NEAR(R().tightness_x_max, R().tightness_x[0], 1e-12);
    // Enough depth everywhere: nothing raised, no governing combination.
    EXPECT_EQ(reinf[0], AS_4_16);
    EXPECT_EQ(reinf[1], AS_2_16);
    EXPECT_EQ(R().tightness_comb[0], -1);
    EXPECT_EQ(R().tightness_comb[1], -1);
}

// A required depth above the cracked depth raises the tension face of the
// governing row.
TEST_F(Tightness_Driver_Test, TooSmallDepthRaisesTheTensionFace)
{
    b->tightness_min_depth = 120.0;
    Rows(&b->tightness_list, {{0.0, 50.0}});
    Run();
    EXPECT_GT(reinf[0], AS_4_16);
    EXPECT_GE(R().tightness_x[0], 120.0 - 0.001);
    EXPECT_EQ(R().tightness_comb[0], 0);
}

TEST_F(Tightness_Driver_Test, NoRowsAndSectionsWithoutTheCheck)
{
    Run(); // the list has no rows
    EXPECT_EQ(reinf[0], -3.0);
    EXPECT_EQ(R().tightness_x_min, -1.0); // no placeholder is left

    // A section of kind 2 (double-T) leaves everything as it was.
    reinf[0] = AS_4_16;
    Rows(&b->tightness_list, {{0.0, 50.0}});
    b->section_kind = 2;
    b->result.tightness_x[0] = 7.0;
    b->result.tightness_x_min = 8.0;
    Run();
    EXPECT_EQ(reinf[0], AS_4_16);
    EXPECT_EQ(R().tightness_x[0], 7.0);
    EXPECT_EQ(R().tightness_x_min, 8.0);
}

} // namespace
