// calc_125_run_strut_angle_test.cpp - a free strut angle at and beyond the
// ends of its field through the whole calculation run: the data check
// refuses 0 and 90 degrees (and beyond) with its message instead of an
// angle the design would replace silently; 89 degrees is designed.
//
// Hand value (the shear position of calc_125_run_shear_test.cpp: V_Ed =
// 250 kN, z = 51.686 cm, f_ywd = 43.478 kN/cm2; a_sw = V_Ed / (z f_ywd
// cot theta), EN 1992-1-1 (6.8)): theta = 89 gives cot theta = 0.0175,
// below the code's range 1 <= cot theta (EN 1992-1-1, 6.2.3 (2)), so
// cot theta = 1 and a_sw = 250 / (0.51686 x 43.478 x 1) = 11.125 cm2/m.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calc_run_fixture.h"

namespace {

class Calc_Run_Strut_Angle : public Calc_Run {
protected:
    void SetUp() override
    {
        Calc_Run::SetUp();
        m->shear_on = 1;
        m->strut_mode = 2; // "frei"
        Loads(CHECK_BENDING, {{0.0, 200.0}});
        m->loads[CHECK_BENDING][0].v_z = 250.0e3; // N
    }
};

TEST_F(Calc_Run_Strut_Angle, EndsOfTheFieldAreRefusedByTheDataCheck)
{
    struct Case {
        double theta;
        const char *message; // null: designed
    } cases[] = {
        {89.0, nullptr},
        {90.0, "Schubbemessung: Druckstrebenwinkel ░ = 90° nicht zulässig (0° < ░ < 90°)"},
        {0.0, "Schubbemessung: Druckstrebenwinkel ░ = 0° nicht zulässig (0° < ░ < 90°)"},
        {-5.0, "Schubbemessung: Druckstrebenwinkel ░ = -5° nicht zulässig (0° < ░ < 90°)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.theta);
        m->strut_angle = c.theta;
        const std::string list = Report();
        const double a = Amounts(CHECK_BENDING, 0)[AMOUNT_LINKS_SHEAR];
        EXPECT_TRUE(std::isfinite(a));
        if (c.message) {
            EXPECT_NE(list.find(c.message), std::string::npos);
            EXPECT_EQ(Model_Check_Data(m.get(), nullptr, 0), 1);
        } else {
            EXPECT_NEAR(a, 11.125, 0.002);
            EXPECT_EQ(list.find("Druckstrebenwinkel ░ ="), std::string::npos);
        }
    }
    // The angle matters only in the free mode.
    m->strut_mode = 0;
    m->strut_angle = 0.0;
    EXPECT_EQ(Model_Check_Data(m.get(), nullptr, 0), 0);
}

} // namespace
