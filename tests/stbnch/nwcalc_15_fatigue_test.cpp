// Tests of the fatigue driver of standard sections (case A of
// service_driver_fixture.h) with its own list M = 120 and 40 kNm, N = 0:
//   steel (EN 1992-1-1, 6.8.5): Delta sigma_s = 292.31 - 97.44 = 194.88
//     N/mm2 (gamma_F,fat = 1.0) against Delta sigma_Rsk / gamma_S,fat =
//     162.5 / 1.15 = 141.30 N/mm2: the bars are raised;
//   concrete (6.8.7 (1)): f_cd,fat = k1 beta_cc(t0) f_cd (1 - f_ck/250) =
//     0.85 x 1.0 x (1.0 x 30 / 1.5) x 0.88 = 14.96 N/mm2 (recommended k1 0.85,
//     alpha_cc 1.0; German annex k1 1.0, alpha_cc 0.85: the same);
//     E_cd,max = 13.206 / 14.96 = 0.88275, R = 4.402 / 13.206 = 1/3;
//     U = E_cd,max + 0.43 sqrt(1 - R) = 0.88275 + 0.43 x 0.81650 = 1.2338:
//     the concrete fails.
#include <gtest/gtest.h>

#include <cmath>

#include "stbnch/nwcalc_15.h"
#include "stbnch/nwcalc_15_internal.h"
#include "tests/stbnch/service_driver_fixture.h"

namespace {

constexpr double U_CASE_A = 13.2057 / 14.96 + 0.43 * 0.81649658; // sqrt(2/3)

class Fatigue_Driver_Test : public Service_Driver_Test {
  protected:
    void SetUp() override
    {
        Service_Driver_Test::SetUp();
        b->fatigue_switch = 2;
        b->fatigue_range_required = 1;
        b->fatigue_range = 162.5;
        b->fatigue_gamma_s = 1.15;
        b->fatigue_gamma_c = 1.5;
        b->fatigue_pair_flag = 1;
        Rows(&b->fatigue_list, {{0.0, 120.0}, {0.0, 40.0}});
    }

    void Run()
    {
        Nwcalc15_Fatigue_Checks(b, &b->fatigue_list, 0.0, 0.0, nullptr, nullptr, 1, 2, reinf, forces, nullptr,
                                nullptr);
    }

    // The concrete check alone (steel check off).
    void Concrete_Only()
    {
        b->fatigue_range_required = 0;
        b->fatigue_settings[0] = 1;
    }
};

TEST_F(Fatigue_Driver_Test, SteelRangeAboveItsLimitRaisesTheBars)
{
    b->fatigue_pair_flag = 0; // check only: the stresses of the given bars
    Run();
    EXPECT_EQ(reinf[0], AS_4_16);
    EXPECT_NEAR(0.001 * (R().fatigue_sigma_max[0] - R().fatigue_sigma_min[0]), 194.88, 0.01);
    EXPECT_NEAR(0.001 * R().fatigue_sigma_max_given[0], 292.31, 0.01);
    EXPECT_NEAR(0.001 * R().fatigue_sigma_min_given[0], 97.44, 0.01);

    b->fatigue_pair_flag = 1;
    Run();
    EXPECT_GT(reinf[0], AS_4_16 + 0.001);
    EXPECT_LE(0.001 * (R().fatigue_sigma_max[0] - R().fatigue_sigma_min[0]), 162.5 / 1.15 + 1e-6);
    // The given stresses stay those of the bars handed in.
    EXPECT_NEAR(0.001 * R().fatigue_sigma_max_given[0], 292.31, 0.01);
    EXPECT_EQ(R().fatigue_factors_assumed, 0);
}

TEST_F(Fatigue_Driver_Test, ConcreteFailsUnderBothAnnexes)
{
    for (Code code : {RECOMMENDED, GERMAN}) {
        SCOPED_TRACE(code == GERMAN ? "German annex" : "recommended values");
        Block_Code(code);
        Concrete_Only();
        Run();
        EXPECT_NEAR(R().fatigue_fcd_fat, 14.96, 1e-9);
        EXPECT_NEAR(R().fatigue_util_concrete[0], U_CASE_A, 0.0002);
        EXPECT_NEAR(0.001 * R().fatigue_sigma_c_high[0], 13.206, 0.001);
        EXPECT_NEAR(0.001 * R().fatigue_sigma_c_low[0], 4.402, 0.001);
        // The factors of the set are back.
        EXPECT_NEAR(b->materials.gamma_c, 1.0, 1e-12);
        EXPECT_NEAR(b->materials.gamma_s, 1.0, 1e-12);
    }
}

// Unset partial factors of fatigue: EN 1992-1-1 Table 2.1N (1.5 and 1.15)
// and the mark for the run's message, never 1.0 (which would give
// f_cd,fat = 22.44 and a passing U = 0.940).
TEST_F(Fatigue_Driver_Test, UnsetFactorsTakeTable21N)
{
    Concrete_Only();
    b->fatigue_gamma_c = 0.0;
    b->fatigue_gamma_s = 0.0;
    Run();
    EXPECT_NEAR(R().fatigue_fcd_fat, 14.96, 1e-9);
    EXPECT_NEAR(R().fatigue_util_concrete[0], U_CASE_A, 0.0002);
    EXPECT_EQ(R().fatigue_factors_assumed, 1);
}

TEST_F(Fatigue_Driver_Test, TooFewOrEqualCombinations)
{
    Rows(&b->fatigue_list, {{0.0, 120.0}});
    Run();
    EXPECT_EQ(reinf[0], -3.0);
    // No placeholder of the given stresses is left.
    EXPECT_EQ(R().fatigue_sigma_max_given[0], 0.0);

    reinf[0] = AS_4_16;
    Rows(&b->fatigue_list, {{0.0, 120.0}, {0.0, 120.0}});
    Run();
    EXPECT_EQ(reinf[0], AS_4_16);
    EXPECT_EQ(R().fatigue_sigma_max[0], 0.0);
    EXPECT_EQ(R().fatigue_sigma_min[0], 0.0);
    EXPECT_EQ(R().fatigue_sigma_max_given[0], 0.0);
    EXPECT_EQ(R().fatigue_sigma_min_given[0], 0.0);
}

// beta_cc(t0) = exp(s (1 - sqrt(28/t0))), EN 1992-1-1 (3.2): s = 0.38 (class
// 0, 32.5 N), 0.25 (class 1, 32.5 R) and 0.20 (class 3, 42.5 R); without a
// cement class s = 0.38, and no gain beyond 28 days.
TEST_F(Fatigue_Driver_Test, StrengthDevelopmentByCementClass)
{
    struct Case {
        int cement_class;
        bool creep_input;
        double t0, want;
    } const cases[] = {
        {0, true, 7.0, 0.68386}, {1, true, 7.0, 0.77880}, {3, true, 7.0, 0.81873},
        {3, true, 90.0, 1.09247}, {0, false, 7.0, 0.68386}, {0, false, 90.0, 1.0},
        {0, false, 28.0, 1.0},    {0, false, 0.0, 1.0},    // below one day: 28 days
    };
    Concrete_Material &concrete = b->materials.concrete[0];
    for (const Case &c : cases) {
        concrete.creep_switches[2] = c.cement_class;
        concrete.phi = c.creep_input ? 2.0 : 0.0;
        EXPECT_NEAR(Nwcalc15_Beta_Cc(&b->materials, c.t0), c.want, 0.000005)
            << "class " << c.cement_class << ", t0 " << c.t0;
    }
    // f_cd,fat follows beta_cc: t0 = 7 d with the slow cement.
    concrete.phi = 0.0;
    b->fatigue_settings[1] = 7;
    Concrete_Only();
    Run();
    EXPECT_NEAR(R().fatigue_fcd_fat, 14.96 * 0.68386, 0.0001);
}

} // namespace
