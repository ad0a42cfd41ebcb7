// heat_run_laws_test.cpp - the temperature-field solver's laws with their
// choices made once per run: the EN 1992-1-2 path must give the values of
// Heat_Specific_Heat * Heat_Density and Heat_Conductivity to the last bit
// (the stored fields depend on it), at every range edge of the laws and for
// every moisture and conductivity choice, and a value worked by hand.
#include <gtest/gtest.h>

#include "stbnch/heat_model.h"
#include "stbnch/heat_run_laws.h"
#include "tests/stbnch/heat_en_model.h"

namespace {


// Dry, below and at the moisture threshold, below, at and above the 1.5 %
// switch of c_p,peak, beyond 3 % (taken as 3); both limits by mode 1, the
// factor 0, between, 1 and beyond 1 (taken as 1).
const Heat_En_Case CASES[] = {
    {0, 0.0, 0, 0, 0.0},    {0, 0.0005, 1, 1, 0.0}, {1, 0.001, 1, 0, 0.0}, {0, 1.0, 0, 0, 0.3},
    {1, 1.5, 0, 0, 1.0},    {0, 2.5, 0, 1, 0.7},    {1, 3.0, 1, 1, 0.5},   {0, 4.0, 0, 0, 1.7},
    {1, -1.0, 0, 0, -0.2},
};

// The laws' range edges (100, 115, 200, 400, 800, 1200 degrees C), just
// below and above them, and values within the ranges.
const double TEMPERATURES[] = {-20.0, 0.0,   20.0,  99.99, 100.0, 100.01, 110.0,  115.0,  115.01,
                               150.0, 199.9, 200.0, 200.1, 300.0, 399.9,  400.0,  400.1,  600.0,
                               800.0, 800.1, 1000.0, 1199.9, 1200.0, 1200.1, 1500.0};

TEST(HeatRunLaws, EnPathEqualsTheGeneralLawsToTheBit)
{
    for (const Heat_En_Case &c : CASES) {
        Heat_Model model{};
        Make_En_Heat_Model(&model, c, 2400.0);
        ASSERT_TRUE(Heat_En_Laws(&model));
        const Heat_Run_Laws laws = Heat_Make_Run_Laws(&model);
        for (double theta : TEMPERATURES) {
            SCOPED_TRACE(testing::Message() << "aggregate " << c.aggregate << ", u " << c.moisture << ", mode "
                                            << c.conductivity_mode << ", factor " << c.conductivity_factor
                                            << ", theta " << theta);
            const double rho_c = Heat_Specific_Heat(c.aggregate, 0, theta, c.moisture) *
                                 Heat_Density(0, model.density, theta);
            const double lambda = Heat_Conductivity(c.aggregate, c.upper_conductivity, 0, theta, theta,
                                                    c.conductivity_mode, c.conductivity_factor);
            EXPECT_EQ(Heat_Rho_C<HEAT_LAWS_EN>(laws, theta), rho_c);
            EXPECT_EQ(Heat_Lambda<HEAT_LAWS_EN>(laws, theta), lambda);
            if (laws.limit == 0) {
                EXPECT_EQ(Heat_Rho_C<HEAT_LAWS_EN_LOWER>(laws, theta), rho_c);
                EXPECT_EQ(Heat_Lambda<HEAT_LAWS_EN_LOWER>(laws, theta), lambda);
            }
            EXPECT_EQ(Heat_Rho_C<HEAT_LAWS_ANY>(laws, theta), rho_c);
            EXPECT_EQ(Heat_Lambda<HEAT_LAWS_ANY>(laws, theta), lambda);
        }
    }
}

// EN 1992-1-2, 3.3.2 (2), (3) and 3.3.3 (2), by hand at 150 and 500 degrees C,
// u = 1.5 %, rho20 = 2300 kg/m3:
//   c_p = 1470 - (150 - 115) / 85 (1470 - 1000) = 1276.4706 J/(kg K)
//   rho = 2300 (1 - 0.02 (150 - 115) / 85) = 2281.0588 kg/m3
//   rho c_p = 2 911 704.5 J/(m3 K)
//   lambda lower = 1.36 - 0.136 * 5 + 0.0057 * 25 = 0.8225 W/(m K)
//   lambda upper = 2 - 0.2451 * 5 + 0.0107 * 25 = 1.0420 W/(m K)
TEST(HeatRunLaws, ValuesByHand)
{
    Heat_Model model{};
    Heat_Init_Model(&model);
    model.aggregate = 0;
    model.earlier_rules = 0;
    model.conductivity_mode = 1;
    model.upper_conductivity = 0;
    Heat_Run_Laws lower = Heat_Make_Run_Laws(&model);
    EXPECT_NEAR(Heat_Rho_C<HEAT_LAWS_EN>(lower, 150.0), 2911704.5, 0.1);
    EXPECT_NEAR(Heat_Lambda<HEAT_LAWS_EN>(lower, 500.0), 0.8225, 1e-12);
    EXPECT_NEAR(Heat_Rho_C<HEAT_LAWS_EN_LOWER>(lower, 150.0), 2911704.5, 0.1);
    EXPECT_NEAR(Heat_Lambda<HEAT_LAWS_EN_LOWER>(lower, 500.0), 0.8225, 1e-12);
    model.upper_conductivity = 1;
    Heat_Run_Laws upper = Heat_Make_Run_Laws(&model);
    EXPECT_NEAR(Heat_Lambda<HEAT_LAWS_EN>(upper, 500.0), 1.0420, 1e-12);
}

// Lightweight aggregate and the earlier laws stay on the general path.
TEST(HeatRunLaws, OtherLawSetsAreNotEn)
{
    Heat_Model model{};
    Heat_Init_Model(&model);
    model.aggregate = 2;
    model.earlier_rules = 0;
    EXPECT_FALSE(Heat_En_Laws(&model));
    model.aggregate = 0;
    model.earlier_rules = 1;
    EXPECT_FALSE(Heat_En_Laws(&model));
    model.earlier_rules = 0;
    EXPECT_TRUE(Heat_En_Laws(&model));
}

} // namespace
