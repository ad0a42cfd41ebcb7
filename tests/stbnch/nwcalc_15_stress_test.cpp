// Tests of the stress-limit driver of standard sections (case A of
// service_driver_fixture.h), own list M = 120 and 40 kNm, limits of
// EN 1992-1-1, 7.2: 0.6 f_ck = 18 N/mm2 for the concrete and 0.8 f_yk =
// 400 N/mm2 for the steel. Under 120 kNm sigma_c = -13.21 and sigma_s =
// 292.31 N/mm2; sigma_s = 250 N/mm2 needs A_s = 9.4575 cm2 (the cracked
// rectangle solved for A_s: x = 12.739 cm, z = 50.754 cm).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "stbnch/nwcalc_15.h"
#include "tests/stbnch/service_driver_fixture.h"

namespace {

class Stress_Driver_Test : public Service_Driver_Test {
  protected:
    void SetUp() override
    {
        Service_Driver_Test::SetUp();
        b->stress_switch = 2;
        b->stress_settings[0] = b->stress_settings[1] = 1;
        b->stress_concrete_limit[1] = 18.0;
        b->stress_steel_limit[1] = b->stress_steel_limit[3] = 400.0;
        b->stress_flag = 1;
        Rows(&b->stress_list, {{0.0, 120.0}, {0.0, 40.0}});
        // A mark that only a raising pass overwrites.
        forces[0] = forces[1] = -777.0;
    }

    void Run()
    {
        Nwcalc15_Stress_Checks(b, &b->stress_list, 0.0, 0.0, nullptr, nullptr, 0, 1, 2, reinf, forces, nullptr,
                               nullptr);
    }

    bool Raising_Pass_Ran() const { return forces[1] != -777.0; }
};

TEST_F(Stress_Driver_Test, StressesWithinTheLimitsChangeNothing)
{
    Run();
    EXPECT_EQ(reinf[0], AS_4_16);
    EXPECT_EQ(reinf[1], 0.0);
    for (int q = 0; q < 4; ++q)
        EXPECT_EQ(R().stress_comb[q], -1) << q;
    EXPECT_NEAR(0.001 * R().stress_sigma_s_max[0], 292.31, 0.01);
    EXPECT_NEAR(0.001 * R().stress_sigma_s_min[0], 97.44, 0.01);
    EXPECT_NEAR(0.001 * R().stress_sigma_c[0], -13.206, 0.001);
    EXPECT_FALSE(Raising_Pass_Ran());
    // The edge strains of the first row: top sigma_c / E_cm.
    EXPECT_NEAR(b->strain_top, -13.2057 / 32.83657, 0.0005);
}

// A steel limit of 250 N/mm2: the bottom area ends at 9.4575 cm2 or at most
// one raising step (0.1 cm2 near the end) above it.
TEST_F(Stress_Driver_Test, SteelLimitRaisesTheBottomArea)
{
    b->stress_steel_limit[1] = b->stress_steel_limit[3] = 250.0;
    Run();
    EXPECT_GE(reinf[0], 9.4575);
    EXPECT_LE(reinf[0], 9.4575 + 0.1);
    EXPECT_EQ(R().stress_comb[0], 0);
    EXPECT_EQ(R().stress_comb[1], -1);
    EXPECT_LE(0.001 * R().stress_sigma_s_max[0], 250.0);
    // The stresses of the reinforcement handed in stay in the working copy.
    EXPECT_NEAR(0.001 * R().stress_work[0], 292.31, 0.01);
    EXPECT_TRUE(Raising_Pass_Ran());
}

// A limit switched off (0) is not exceeded by every tensile stress: no
// raising pass runs.
TEST_F(Stress_Driver_Test, LimitSwitchedOffStartsNoRaisingPass)
{
    b->stress_steel_limit[1] = b->stress_steel_limit[3] = 0.0;
    b->stress_concrete_limit[1] = 0.0;
    Run();
    EXPECT_FALSE(Raising_Pass_Ran());
    EXPECT_EQ(reinf[0], AS_4_16);
    EXPECT_EQ(R().stress_comb[0], -1);
}

// Raising once per pass, a concrete limit of 1 N/mm2 (below the uncracked
// edge stress 120 / (0.3 x 0.6^2 / 6) = 6.67 N/mm2) is still exceeded after
// the last pass: the areas are kept and the envelope shows the stress.
TEST_F(Stress_Driver_Test, LimitStillExceededAfterTheLastPass)
{
    b->stress_flag = 2;
    b->stress_concrete_limit[1] = 1.0;
    Run();
    EXPECT_GT(reinf[0], AS_4_16);
    EXPECT_LT(0.001 * R().stress_sigma_c[0], -1.0 - 0.001);
}

// The stresses under one pair of forces leave the block as they found it.
TEST_F(Stress_Driver_Test, StressesForForcesLeaveTheBlockUnchanged)
{
    Rows(&b->bending_list, {{0.0, 10.0}});
    b->stress_switch = 1;
    b->result.stress_sigma_c[0] = 123.0;
    b->strain_top = 0.5;
    std::vector<unsigned char> before(sizeof(Calc15_Block));
    std::memcpy(before.data(), b, sizeof(Calc15_Block));
    const Concrete_Material concrete = b->materials.concrete[0];
    double pair[4] = {AS_4_16, 0.0, 0.0, 0.0};
    double sigma_c[2] = {}, sigma_s[4] = {}, sigma_ct[2] = {};
    ASSERT_EQ(Nwcalc15_Stress_For_Forces(0.0, 120.0, 0, pair, b, 0.0, 0.0, 1, 2, forces, nullptr, nullptr, sigma_c,
                                         sigma_s, sigma_ct),
              0);
    EXPECT_NEAR(0.001 * sigma_s[0], 292.31, 0.01);
    EXPECT_NEAR(0.001 * sigma_c[0], -13.206, 0.001);
    EXPECT_EQ(std::memcmp(before.data(), b, sizeof(Calc15_Block)), 0);
    EXPECT_EQ(std::memcmp(&concrete, &b->materials.concrete[0], sizeof concrete), 0);
}

} // namespace
