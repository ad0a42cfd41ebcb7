// calc_15_totals_test.cpp - the service checks and totals of the section
// calculation: the totals without checks, the error mark of a check that
// failed and the marks of the later checks, and the
// compression-zone depths of the water-tightness check without load
// combinations. Rectangle 30/60, C30/37, B500A.
#include <gtest/gtest.h>

#include "stbnch/calc_15_flags.h"
#include "tests/stbnch/calc_15_section_fixture.h"

using calc15_test::Calc15_Section_Test;

namespace {

// Service checks (calc_kind 4) on the given reinforcement 3.0 / 2.0 cm2.
void Service_Setup(Calc15_Block *b)
{
    b->calc_kind = 4;
    GIVEN_REINF_CM2[0] = 3.0;
    GIVEN_REINF_CM2[1] = 2.0;
    b->work_as[0] = 3.0e-4;
    b->work_as[1] = 2.0e-4;
}

} // namespace

TEST_F(Calc15_Section_Test, ServiceChecksOffTotalsAreTheGivenAreas)
{
    Service_Setup(b);
    Rows({{0.0, 100.0}});
    ASSERT_EQ(Calculate(), 0);
    const Calc15_Result_Area &r = Result();
    EXPECT_EQ(r.design_as[0], 3.0);
    EXPECT_EQ(r.design_as[1], 2.0);
    EXPECT_EQ(r.total_as[0], 3.0);
    EXPECT_EQ(r.total_as[1], 2.0);
    EXPECT_EQ(r.total_as_sum, 5.0);
    EXPECT_EQ(Row(0).flags, 0); // no analysis of the rows
    EXPECT_EQ(Row(0).as_bottom, 0.0);
}

// A check whose driver returns an error mark has it in the first position;
// the later checks that are on show -5 there; the totals of that position
// and the sum become -1, the other position keeps its total. The marks are
// the drivers' own: -3 for a fatigue check with one combination or a
// tightness check without rows, -2 for a crack check whose raising reaches
// the gross section (5000 kNm on the 30/60 rectangle).
TEST_F(Calc15_Section_Test, ServiceCheckThatFailsMarksTheLaterChecks)
{
    struct Case {
        const char *name;
        int crack, fatigue, stress, tightness;
        double moment;
        double want[4]; // first entries of the four additions
    } const cases[] = {
        {"crack beyond the section", 1, 1, 1, 1, 5000.0, {-2.0, -5.0, -5.0, -5.0}},
        {"fatigue with one combination", 0, 1, 1, 1, 50.0, {0.0, -3.0, -5.0, -5.0}},
        {"tightness without rows", 0, 0, 1, 2, 50.0, {0.0, 0.0, 0.0, -3.0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Service_Setup(b);
        b->crack_switch = c.crack;
        b->crack_method = 4;
        b->crack_settings[1] = 2; // no restraint
        b->crack_settings[5] = 1; // crack width under the loads
        b->crack_settings[6] = 1; // raised
        b->crack_bar_diameter[0] = b->crack_bar_diameter[1] = 16.0;
        b->crack_values[0] = b->crack_values[1] = 1.0;
        b->crack_width[0] = b->crack_width[1] = 0.3;
        b->fatigue_switch = c.fatigue;
        b->fatigue_range_required = 1;
        b->fatigue_range = 162.5;
        b->fatigue_gamma_s = 1.15;
        b->fatigue_gamma_c = 1.5;
        b->stress_switch = c.stress;
        b->tightness_switch = c.tightness;
        b->tightness_mode = 1;
        b->tightness_min_depth = 30.0;
        Rows({{0.0, c.moment}});
        ASSERT_EQ(Calculate(), 0);
        const Calc15_Result_Area &r = Result();
        EXPECT_EQ(r.crack_add_as[0], c.want[0]);
        EXPECT_EQ(r.fatigue_add_as[0], c.want[1]);
        EXPECT_EQ(r.stress_add_as[0], c.want[2]);
        EXPECT_EQ(r.tightness_add_as[0], c.want[3]);
        EXPECT_EQ(r.total_as[0], -1.0);
        EXPECT_EQ(r.total_as[1], 2.0);
        EXPECT_EQ(r.total_as_sum, -1.0);
        // The partial factors are back at their design values.
        EXPECT_NEAR(b->materials.concrete[0].fcd, 20.0, 1e-12);
        Calc15_Free_List(&b->tightness_list);
    }
}

// Water-tightness without load combinations: the compression-zone depth of
// (0, 200 kNm) under the final reinforcement 8.5535 cm2 is the design
// state's x = 0.14485 x 55 = 79.67 mm (see calc_15_section_test.cpp).
TEST_F(Calc15_Section_Test, TightnessDepthsOfTheDesignRows)
{
    b->tightness_switch = 1;
    b->tightness_mode = 0;
    Rows({{0.0, 200.0}, {0.0, 0.0}});
    ASSERT_EQ(Calculate(), 0);
    EXPECT_NEAR(Result().tightness_x_min, 79.67, 0.5);
    EXPECT_EQ(Result().tightness_x_min, Result().tightness_x_max); // the row without forces is skipped
}

TEST_F(Calc15_Section_Test, TightnessDepthsWithoutForcesAreNotDetermined)
{
    b->tightness_switch = 1;
    b->tightness_mode = 0;
    Rows({{0.0, 0.0}});
    ASSERT_EQ(Calculate(), 0);
    EXPECT_EQ(Result().tightness_x_min, -1.0);
    EXPECT_EQ(Result().tightness_x_max, -1.0);
}

// A switched-on fire design without a temperature field fails visibly
// instead of passing.
TEST_F(Calc15_Section_Test, FireDesignThatCannotRunFailsVisibly)
{
    b->fire_switch = 1;
    Rows({{0.0, 200.0}});
    ASSERT_EQ(Calculate(), 0);
    EXPECT_EQ(Result().fire_add_as[0], -1.0);
    EXPECT_EQ(Row(0).fire_as_bottom, -1.0);
    EXPECT_EQ(Result().total_as_sum, -1.0);
    // No temperature field (no exposed face): the totals of both positions
    // carry the mark as well, so that no total reads as designed for fire.
    EXPECT_EQ(Result().total_as[0], -1.0);
    EXPECT_EQ(Result().total_as[1], -1.0);
    EXPECT_GT(Result().design_as[0], 8.0); // the bending design stands
}
