// Tests of the water-tightness check of a rectangular section.
//
// Reference: rectangle b = 30 cm, h = 60 cm, d = 55 cm, C30/37, B500B, 4 bars
// 16 mm at the bottom, M = 120 kNm, service state (concrete linear with
// E_cm): the compression zone of the cracked rectangle is x = 118.7 mm
// (b x^2 / 2 = alpha_e A_s (d - x)).
#include <gtest/gtest.h>

#include <cmath>

#include "stbnch/dicht_check_section.h"
#include "stbnch/dicht_record.h"
#include "tests/stbnch/service_fixture.h"

namespace {

class Tightness_Check_Test : public Service_Test {
  protected:
    Tightness_Record r{};

    void SetUp() override
    {
        Service_Test::SetUp();
        Service_State();
        Reference();
    }

    void Reference()
    {
        Calc15_Init_Tightness_Params(&r);
        r.width = 30.0;
        r.depth = 60.0;
        r.dist_top = r.dist_bottom = 5.0;
        r.materials = &set;
        r.iterate = 1;
        r.gamma = 1.0;
        r.m = 120.0;
        r.x_required = 100.0;
        r.as_bottom = AS_4_16;
    }

    double Alpha_E() const { return set.steel[0].es / set.concrete[0].ecm; }
    double Hand_X(double as) const { return 10.0 * Cracked_State(30.0, 55.0, as, Alpha_E(), 120.0).x; }
};

TEST_F(Tightness_Check_Test, CompressionZoneOfTheCrackedSection)
{
    EXPECT_EQ(Dicht_Check_Section(1, &r), 0);
    EXPECT_NEAR(r.x, Hand_X(AS_4_16), 0.01);
    EXPECT_NEAR(r.x, 118.7, 0.1);
    EXPECT_EQ(r.x_given, r.x);
    EXPECT_EQ(r.as_bottom, AS_4_16);
    EXPECT_EQ(r.utilisation, 2.0); // the cracked state decided
    EXPECT_LT(r.eps_top, 0.0);
    EXPECT_GT(r.eps_bottom, 0.0);
    // x from the strains: 600 (-e_top) / (e_bottom - e_top).
    EXPECT_NEAR(r.x, 600.0 * (-r.eps_top) / (r.eps_bottom - r.eps_top), 1e-6);
}

TEST_F(Tightness_Check_Test, ShallowZoneRaisesTheTensionLayer)
{
    r.x_required = 150.0;
    r.raise = 0;
    EXPECT_EQ(Dicht_Check_Section(1, &r), 1); // too shallow, check only
    EXPECT_EQ(r.as_bottom, -1.0);
    EXPECT_EQ(r.x, r.x_given);

    Reference();
    r.x_required = 150.0;
    EXPECT_EQ(Dicht_Check_Section(1, &r), 0);
    EXPECT_GE(r.x, 150.0);
    EXPECT_GT(r.as_bottom, AS_4_16);
    EXPECT_EQ(r.as_top, 0.0); // the compressed side does not grow
    EXPECT_NEAR(r.x, Hand_X(r.as_bottom), 0.01);
    EXPECT_NEAR(r.x_given, Hand_X(AS_4_16), 0.01);

    // Raised once only (by sqrt(q), q = 150 / 118.7 = 1.264 >= 1.21): the
    // verdict still sees the zone of the last evaluation, which is too shallow.
    Reference();
    r.x_required = 150.0;
    r.raise = 2;
    EXPECT_EQ(Dicht_Check_Section(1, &r), 1);
    EXPECT_EQ(r.as_bottom, -1.0);
    EXPECT_NEAR(r.x, Hand_X(AS_4_16), 0.01);

    // Symmetric reinforcement grows on both sides alike.
    Reference();
    r.x_required = 150.0;
    r.symmetric = 1;
    EXPECT_EQ(Dicht_Check_Section(1, &r), 0);
    EXPECT_EQ(r.as_bottom, r.as_top);
    EXPECT_GE(r.x, 150.0);
}

TEST_F(Tightness_Check_Test, CompressionAndTensionThroughout)
{
    // Compression throughout: x = 10 h, enough for a required depth up to
    // the section depth. A depth required beyond it stands as given: the
    // section is thinner than the zone required and fails, raising or not
    // (no reinforcement gives it a deeper zone; no raise is tried).
    const struct {
        double required;
        int raise;
        bool fails;
    } cases[] = {{600.0, 1, false}, {599.9995, 0, false}, {600.0005, 1, true}, {800.0, 0, true}, {800.0, 1, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.required << " raise " << c.raise);
        Reference();
        r.m = 0.0;
        r.n = -1000.0;
        r.raise = c.raise;
        r.x_required = c.required;
        EXPECT_EQ(Dicht_Check_Section(1, &r), c.fails ? 1 : 0);
        EXPECT_EQ(r.x, 600.0);
        EXPECT_EQ(r.as_bottom, c.fails ? -1.0 : AS_4_16);
        EXPECT_EQ(r.failure, c.fails ? SERVICE_FAILURE_ZONE_SHORT : SERVICE_FAILURE_NONE);
    }

    // Tension throughout: x = 0 fails unless a missing zone is accepted.
    Reference();
    r.m = 0.0;
    r.n = 200.0;
    r.as_top = AS_4_16;
    r.raise = 0;
    EXPECT_EQ(Dicht_Check_Section(1, &r), 1);
    EXPECT_EQ(r.x, 0.0);
    EXPECT_EQ(r.as_bottom, -1.0);
    Reference();
    r.m = 0.0;
    r.n = 200.0;
    r.as_top = AS_4_16;
    r.skip_no_zone = 1;
    EXPECT_EQ(Dicht_Check_Section(1, &r), 0);
    EXPECT_EQ(r.as_bottom, AS_4_16);
}

TEST_F(Tightness_Check_Test, NoForcesNoReinforcementNoRequirement)
{
    r.m = 0.0;
    EXPECT_EQ(Dicht_Check_Section(1, &r), 0);
    EXPECT_EQ(r.x, -1.0);
    EXPECT_EQ(r.as_bottom, AS_4_16);

    // No reinforcement, tension at the bottom only: the first state is solved
    // with one step (0.1 cm2) in the lower layer and none in the upper one.
    Reference();
    r.m = 1.0;
    r.as_bottom = 0.0;
    r.raise = 0;
    Dicht_Check_Section(1, &r);
    EXPECT_NEAR(r.x_given, 10.0 * Cracked_State(30.0, 55.0, 0.1, Alpha_E(), 1.0).x, 0.05);
    EXPECT_EQ(r.as_top, 0.0);

    Reference();
    r.x_required = 0.0;
    EXPECT_EQ(Dicht_Check_Section(1, &r), 0);
    EXPECT_EQ(r.x, 0.0);
}

// Second guideline, uncracked criterion: u = gamma sigma_M / f_fl +
// gamma sigma_N / f with f = 0.7 f_ctm and f_fl = f (1 + 0.13 sqrt(100/h)),
// as computed: up to 1 uncracked, above 1 (1.0002, 1.0009 too) cracked.
TEST_F(Tightness_Check_Test, UncrackedCriterionOfTheSecondGuideline)
{
    const double f = 700.0 * set.concrete[0].fctm;                           // [kN/m2]
    const double f_fl = f * (1.0 + 0.13 * std::sqrt(100.0 / 60.0));
    const double sigma_m = 120.0 * 30.0 / 540000.0 * 1.0e6;                  // [kN/m2]
    struct Case {
        double u;
        double utilisation;
        bool uncracked;
    } cases[] = {{0.8, 0.8, true},        {0.9998, 0.9998, true},  {1.0002, 1.0002, false},
                 {1.0009, 1.0009, false}, {1.002, 1.002, false}};
    for (const Case &c : cases) {
        Reference();
        r.guideline = 1;
        r.state1_allowed = 1;
        r.gamma = c.u * f_fl / sigma_m;
        EXPECT_EQ(Dicht_Check_Section(1, &r), 0) << c.u;
        EXPECT_NEAR(r.utilisation, c.utilisation, 1e-9) << c.u;
        if (c.uncracked)
            EXPECT_EQ(r.x, 600.0) << c.u;
        else
            EXPECT_NEAR(r.x, Hand_X(AS_4_16), 0.01) << c.u;
    }
    // Without a tensile strength the section never counts as uncracked.
    Reference();
    r.guideline = 1;
    r.state1_allowed = 1;
    r.gamma = 0.1;
    set.concrete[0].fctm = 0.0;
    EXPECT_EQ(Dicht_Check_Section(1, &r), 0);
    EXPECT_EQ(r.utilisation, 2.0);
    EXPECT_NEAR(r.x, Hand_X(AS_4_16), 0.01);
}

// The minimum compression zone is a service-state rule: a zone found with
// the steel beyond f_yk does not count. A_s = 4.30 cm2 under M = 120 kNm:
// the elastic cracked rectangle gives x = 8.965 cm, z = 52.01 cm, sigma_s
// = 120000 / (4.30 x 52.01) = 536.6 N/mm2 > f_yk = 500 (the steel yields;
// the least elastic area is about 4.62 cm2). Without raising the check
// fails with that reason, whatever the depth; raising grows the stretched
// layer until the hand state is elastic, and not by more than one step.
TEST_F(Tightness_Check_Test, ZoneOnlyInAnElasticState)
{
    constexpr double AS_YIELDS = 4.30;
    ASSERT_GT(Cracked_State(30.0, 55.0, AS_YIELDS, Alpha_E(), 120.0).sigma_s, 500.0);
    const struct {
        int iterate, raise;
    } refused[] = {{1, 0}, {0, 1}};
    for (const auto &c : refused) {
        Reference();
        r.as_bottom = AS_YIELDS;
        r.x_required = 30.0;
        r.iterate = c.iterate;
        r.raise = c.raise;
        EXPECT_EQ(Dicht_Check_Section(1, &r), 1) << c.iterate << c.raise;
        EXPECT_EQ(r.as_bottom, -1.0) << c.iterate << c.raise;
        EXPECT_EQ(r.failure, SERVICE_FAILURE_STEEL_YIELDS) << c.iterate << c.raise;
    }
    Reference();
    r.as_bottom = AS_YIELDS;
    r.x_required = 30.0;
    EXPECT_EQ(Dicht_Check_Section(1, &r), 0);
    EXPECT_EQ(r.failure, SERVICE_FAILURE_NONE);
    const double as = r.as_bottom;
    EXPECT_LE(Cracked_State(30.0, 55.0, as, Alpha_E(), 120.0).sigma_s, 500.0);
    EXPECT_GT(Cracked_State(30.0, 55.0, as / 1.1, Alpha_E(), 120.0).sigma_s, 500.0);
    EXPECT_NEAR(r.x, Hand_X(as), 0.01);
    EXPECT_EQ(r.as_top, 0.0);
}

// Each layer yields by its own steel: in hogging the top layer of 4 bars
// 16 mm carries sigma_s = 120000 / (8.04 x (55 - 11.87 / 3)) = 292 N/mm2
// (the reference's cracked rectangle), within f_yk = 500 of the bottom
// steel but beyond a top steel of f_yk = 250 N/mm2: without raising the
// check fails on the yielding steel; with the top steel at 500 it holds.
TEST_F(Tightness_Check_Test, EachLayerYieldsByItsOwnSteel)
{
    const double sigma_s = Cracked_State(30.0, 55.0, AS_4_16, Alpha_E(), 120.0).sigma_s;
    ASSERT_GT(sigma_s, 250.0);
    ASSERT_LT(sigma_s, 500.0);
    for (const double fyk_top : {250.0, 500.0}) {
        SCOPED_TRACE(fyk_top);
        Reference();
        set.steel[1] = set.steel[0];
        set.steel[1].fyk = fyk_top;
        r.m = -120.0;
        r.as_bottom = 0.0;
        r.as_top = AS_4_16;
        r.iterate = 0;
        r.x_required = 30.0;
        const int code = Dicht_Check_Section(1, &r);
        const bool yields = r.as_bottom == -1.0 && r.failure == SERVICE_FAILURE_STEEL_YIELDS;
        EXPECT_EQ(code != 0 && yields, fyk_top < 300.0) << code << " " << r.as_top << " " << r.as_bottom;
    }
}

// The -1.0 of a check without raising says in its record which failure
// it is: the reference's zone of 118.7 mm below a required 150 mm (a state
// found); 4.30 cm2 whose state lies beyond f_yk (ZoneOnlyInAnElasticState);
// the top layer alone under sagging M = +120 kNm (no bar across the bottom
// cracks, M_cr = 2.8965 x 30 x 60^2 / 6 = 52 kNm < 120: no state); and a
// check that holds or is refused (glass-fibre bars) names none.
TEST_F(Tightness_Check_Test, FailureFieldNamesWhichFailure)
{
    const struct {
        const char *name;
        double bottom, top, required;
        int glass_fibre;
        int failure;
    } cases[] = {
        {"zone too shallow", AS_4_16, 0.0, 150.0, 0, SERVICE_FAILURE_ZONE_SHORT},
        {"steel yields", 4.30, 0.0, 30.0, 0, SERVICE_FAILURE_STEEL_YIELDS},
        {"no bar across the cracks", 0.0, AS_4_16, 30.0, 0, SERVICE_FAILURE_NO_EQUILIBRIUM},
        {"holds", AS_4_16, 0.0, 100.0, 0, SERVICE_FAILURE_NONE},
        {"glass-fibre bars", AS_4_16, 0.0, 100.0, 1, SERVICE_FAILURE_NONE},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Reference();
        set.steel[0].steel_index = c.glass_fibre ? 5 : set.steel[1].steel_index;
        r.raise = 0;
        r.as_bottom = c.bottom;
        r.as_top = c.top;
        r.x_required = c.required;
        const int code = Dicht_Check_Section(1, &r);
        EXPECT_EQ(r.failure, c.failure);
        const bool failed = c.failure != SERVICE_FAILURE_NONE || c.glass_fibre;
        EXPECT_EQ(code, failed ? 1 : 0);
        EXPECT_EQ(r.as_bottom, failed ? -1.0 : c.bottom);
    }
}

TEST_F(Tightness_Check_Test, GlassFibreBarsAreRefused)
{
    set.steel[0].steel_index = 5;
    EXPECT_EQ(Dicht_Check_Section(1, &r), 1);
    EXPECT_EQ(r.as_bottom, -1.0);
}

} // namespace
