// Tests of the envelopes of the check types and of the position, of the
// reinforcement totals, of the combination summary lines and of the
// per-combination dispatch, on result records filled by hand.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "beton_ec2/querschnitt/calc_125_design.h"
#include "beton_ec2/querschnitt/calc_125_envelope.h"
#include "beton_ec2/querschnitt/calc_125_run_state.h"
#include "beton_ec2/querschnitt/calc_125_summary.h"
#include "beton_ec2/querschnitt/calc_125_uniaxial.h"
#include "beton_ec2/querschnitt/model_defaults.h"
#include "beton_ec2/querschnitt/section_safety.h"
#include "model_fixture.h"
#include "tests/support/global_state.h"

namespace {

constexpr int SAFETY = 455 - RESULT_FURTHER_FIRST;

class Envelope : public ::testing::Test {
protected:
    Model_Ptr m = New_Model();

    void SetUp() override
    {
        Reset_Report_Globals();
        Reset_Model_Globals();
        Model_Clear(m.get());
        m->section_type = SECTION_RECTANGLE;
        m->uniaxial = 1;
        m->area = 1800.0;
    }

    // Table `type` with n combinations, results reset, the type marked run.
    void Results(int type, int n)
    {
        Loads_Alloc_Table(m.get(), n, type);
        Model_Reset_Results(m.get());
        m->results_present[type] = 1;
    }

    double *R(int type, int k) { return m->results[type][k].amounts.value; }
};

TEST_F(Envelope, FirstErrorStaysAndMarksTheType)
{
    // One group of a biaxial section: 2.0, -3.0 and 5.0 give -3.0.
    m->uniaxial = 0;
    m->group_count = 1;
    Results(CHECK_BENDING, 3);
    const double group[3] = {2.0, -3.0, 5.0};
    for (int k = 0; k < 3; ++k)
        R(0, k)[AMOUNT_GROUP_FIRST] = group[k];
    EXPECT_EQ(Build_Result_Envelope(m.get(), CHECK_BENDING), 1);
    EXPECT_EQ(m->envelopes[0].value[AMOUNT_GROUP_FIRST], -3.0);
    EXPECT_EQ(m->error_flags[CHECK_BENDING], 1);
    EXPECT_EQ(m->error_flags[RUN_DESIGN_FAILED], 1);
}

TEST_F(Envelope, GoverningCombination)
{
    struct Case {
        double totals[3];
        int governing;
    } cases[] = {
        {{0.5, 0.7, 0.7}, 2},  // equal largest totals: the first of them
        {{0.5, -1.0, 0.9}, 2}, // an error total, once taken, stays governing
        {{0.9, 0.2, 0.3}, 1},
    };
    for (const Case &c : cases) {
        Results(CHECK_BENDING, 3);
        for (int k = 0; k < 3; ++k)
            R(0, k)[AMOUNT_TOTAL] = c.totals[k];
        Build_Result_Envelope(m.get(), CHECK_BENDING);
        EXPECT_EQ(m->governing[CHECK_BENDING], c.governing) << c.totals[1];
    }
}

TEST_F(Envelope, FacesLinksAndNotRunTypes)
{
    Results(CHECK_BENDING, 2);
    R(0, 0)[AMOUNT_TOP] = 1.0;
    R(0, 0)[AMOUNT_BOTTOM] = 6.0;
    R(0, 1)[AMOUNT_TOP] = 4.0;
    R(0, 1)[AMOUNT_BOTTOM] = 2.0;
    R(0, 1)[AMOUNT_LINKS_SHEAR] = 3.5;
    Build_Result_Envelope(m.get(), CHECK_BENDING);
    const double *e = m->envelopes[0].value;
    EXPECT_EQ(e[AMOUNT_TOP], 4.0);
    EXPECT_EQ(e[AMOUNT_BOTTOM], 6.0);
    EXPECT_EQ(e[AMOUNT_LINKS_SHEAR], 3.5);
    EXPECT_EQ(m->error_flags[CHECK_BENDING], 0);
    // A type that did not run keeps its (empty) envelope and governing -1.
    EXPECT_EQ(Build_Result_Envelope(m.get(), CHECK_STRESS), 1);
    EXPECT_EQ(m->governing[CHECK_STRESS], -1);
}

// A combination's design failed when any amount the type envelope merges
// holds an error code: a face or group, the links, torsion, a flange or the
// joint; a total of the failed amounts alone is no failure of its own.
TEST_F(Envelope, AFailedCombinationIsAnErrorCodeAmongItsAmounts)
{
    const struct Case {
        int uniaxial;
        int element;
        bool failed;
    } cases[] = {
        {1, AMOUNT_TOP, true},          {1, AMOUNT_BOTTOM, true},    {1, AMOUNT_LINKS_SHEAR, true},
        {1, AMOUNT_TORSION_BARS, true}, {1, AMOUNT_FLANGE_TOP, true}, {1, AMOUNT_JOINT, true},
        {0, AMOUNT_GROUP_FIRST + 1, true}, {0, AMOUNT_LINKS_SHEAR, true},
        {1, AMOUNT_GROUP_FIRST + 1, false}, // no group of a standard section
        {0, AMOUNT_TOP, false},             // no face of a general section
        {1, -1, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.uniaxial) + " " + std::to_string(c.element));
        m->uniaxial = c.uniaxial;
        m->group_count = 2;
        Results(CHECK_BENDING, 2);
        R(0, 1)[AMOUNT_TOP] = 4.0;
        if (c.element >= 0)
            R(0, 1)[c.element] = -1.0;
        EXPECT_FALSE(Combination_Design_Failed(m.get(), CHECK_BENDING, 0));
        EXPECT_EQ(Combination_Design_Failed(m.get(), CHECK_BENDING, 1), c.failed);
    }
    EXPECT_FALSE(Combination_Design_Failed(m.get(), CHECK_BENDING, 2)); // beyond the table
    EXPECT_FALSE(Combination_Design_Failed(nullptr, CHECK_BENDING, 0));
}

TEST_F(Envelope, SmallestSectionSafety)
{
    Results(CHECK_SAFETY, 3);
    const double t[3] = {1.4, 1.2, 1.2};
    for (int k = 0; k < 3; ++k)
        m->results[CHECK_SAFETY][k].further[SAFETY] = t[k];
    Build_Result_Envelope(m.get(), CHECK_SAFETY);
    EXPECT_EQ(m->governing_value, 1.2);
    EXPECT_EQ(m->governing[CHECK_SAFETY], 2);
    EXPECT_EQ(m->error_flags[RUN_INPUT_FAILED], 0);

    m->results[CHECK_SAFETY][2].further[SAFETY] = -1.0; // not determinable
    Build_Result_Envelope(m.get(), CHECK_SAFETY);
    EXPECT_EQ(m->governing_value, -1.0);
    EXPECT_EQ(m->governing[CHECK_SAFETY], 3);
    EXPECT_EQ(m->error_flags[RUN_INPUT_FAILED], 1);
    EXPECT_EQ(m->error_flags[CHECK_SAFETY], 1);
}

TEST_F(Envelope, PositionEnvelopeWithBaseReinforcementAndCheckOnly)
{
    Results(CHECK_BENDING, 1);
    R(0, 0)[AMOUNT_TOP] = 1.0;
    R(0, 0)[AMOUNT_BOTTOM] = 6.0;
    Build_Result_Envelope(m.get(), CHECK_BENDING);
    m->base_on = 1;
    m->face_area[0] = 8.0; // bottom
    m->face_area[1] = 0.5; // top
    m->base_shear_reinforcement = 2.0;
    EXPECT_EQ(Build_Result_Envelope(m.get(), -1), 1);
    const double *e = m->envelopes[RUN_POSITION_ENTRY].value;
    EXPECT_EQ(e[AMOUNT_BOTTOM], 8.0);
    EXPECT_EQ(e[AMOUNT_TOP], 1.0);
    EXPECT_EQ(e[AMOUNT_LINKS_SHEAR], 2.0);
    EXPECT_EQ(e[AMOUNT_SHEAR_FURTHER], 2.0);
    EXPECT_DOUBLE_EQ(e[AMOUNT_TOTAL], 9.0 / 1800.0);

    // A crack check in "nur Check" mode: no final result.
    m->results_present[CHECK_CRACK] = 1;
    m->crack_check_only = 1;
    EXPECT_EQ(Build_Result_Envelope(m.get(), -1), 0);
}

TEST_F(Envelope, Totals)
{
    struct Case {
        int type;
        int uniaxial;
        double area;
        double v0, v1, v2, v3; // top, bottom, outer, inner (or groups 1, 2)
        double total;
    } cases[] = {
        {SECTION_RECTANGLE, 1, 1800.0, 2.0, 3.0, 0, 0, 5.0 / 1800.0},
        {SECTION_RECTANGLE, 1, 1800.0, 2.0, -3.0, 0, 0, -1.0},
        {SECTION_RECTANGLE, 1, 1800.0, 0.0005, 0.0, 0, 0, 0.0005}, // not divided
        {SECTION_RECTANGLE, 1, 0.0, 2.0, 3.0, 0, 0, 5.0},          // no area: the sum
        {SECTION_CIRCLE, 1, 1000.0, 0, 0, 4.0, 1.0, 5.0 / 1000.0},
        {SECTION_CIRCLE, 1, 1000.0, 0, 0, 4.0, -3.0, -1.0}, // an inner error is no area
        {SECTION_RECTANGLE, 0, 1000.0, 2.0, 3.0, 0, 0, 5.0 / 1000.0},
        {SECTION_RECTANGLE, 0, 1000.0, 2.0, -6.0, 0, 0, -1.0},
    };
    for (const Case &c : cases) {
        m->section_type = c.type;
        m->uniaxial = c.uniaxial;
        m->area = c.area;
        m->group_count = 2;
        Reinforcement_Amounts a{};
        if (c.uniaxial) {
            a.value[AMOUNT_TOP] = c.v0;
            a.value[AMOUNT_BOTTOM] = c.v1;
        } else {
            a.value[AMOUNT_GROUP_FIRST] = c.v0;
            a.value[AMOUNT_GROUP_FIRST + 1] = c.v1;
        }
        a.value[AMOUNT_OUTER] = c.v2;
        a.value[AMOUNT_INNER] = c.v3;
        Sum_Result_Reinforcement(m.get(), &a);
        EXPECT_DOUBLE_EQ(a.value[AMOUNT_TOTAL], c.total) << c.type << " " << c.v1 << " " << c.v3;
    }
}

// A section safety holds from 1 on; below 1 only within the precision of
// the engine that computed it (1e-4 of the strip engine's walk, 1e-5 of the
// general engine's solve), which the verdict cannot tell from 1.
TEST_F(Envelope, SectionSafetyHoldsFromOneOrWithinTheEnginesPrecision)
{
    const struct {
        double t, precision, settled;
        int holds;
    } cases[] = {
        {1.2, 1e-4, 1.2, 1},         {1.0, 1e-5, 1.0, 1},         {0.99991, 1e-4, 1.0, 1},
        {0.99989, 1e-4, 0.99989, 0}, {0.999991, 1e-5, 1.0, 1},   {0.99998, 1e-5, 0.99998, 0},
        {0.999, 1e-4, 0.999, 0},     {0.9995, 1e-5, 0.9995, 0},   {-1.0, 1e-4, -1.0, 0},
    };
    for (const auto &c : cases) {
        const double settled = Section_Safety_Settled(c.t, c.precision);
        EXPECT_EQ(settled, c.settled) << c.t << " " << c.precision;
        EXPECT_EQ(Section_Safety_Holds(settled), c.holds) << c.t << " " << c.precision;
    }
}

TEST_F(Envelope, SlabsAndCirclesAreAlwaysOnTheStripModel)
{
    m->uniaxial = 0;
    for (int type : {SECTION_SLAB, SECTION_CIRCLE}) {
        m->section_type = type;
        EXPECT_EQ(Model_Designs_Uniaxial(m.get()), 1) << type;
    }
    m->section_type = SECTION_RECTANGLE;
    EXPECT_EQ(Model_Designs_Uniaxial(m.get()), 0);
    m->uniaxial = 1;
    m->section_type = SECTION_POLYGON;
    EXPECT_EQ(Model_Designs_Uniaxial(m.get()), 0);
}

TEST_F(Envelope, DispatchGuardsOfTheGeneralSection)
{
    m->uniaxial = 0;
    m->check_bending = 1;
    m->check_tightness = 1;
    m->check_stress = 0;
    Results(CHECK_BENDING, 2);
    Results(CHECK_TIGHTNESS, 1);
    EXPECT_EQ(Design_Combination(m.get(), -1, 0, nullptr), 0);
    EXPECT_EQ(Design_Combination(m.get(), 9, 0, nullptr), 0);
    EXPECT_EQ(Design_Combination(m.get(), CHECK_BENDING, 2, nullptr), 0);    // beyond the table
    EXPECT_EQ(Design_Combination(m.get(), CHECK_STRESS, 0, nullptr), 0);     // switched off
    EXPECT_EQ(Design_Combination(m.get(), CHECK_TIGHTNESS, 0, nullptr), 0);  // no general design
    // The design on the general section is not built yet: never a success.
    EXPECT_NE(Design_Combination(m.get(), CHECK_BENDING, 0, nullptr), 0);
}

// The summary lines of combination 0 of `type` as written.
std::string Summary(Section_Model *m, int type, int index, int mode)
{
    FILE *out = std::tmpfile();
    Vev_Combination_Summary(m, type, index, out, mode);
    Vev_End_Text(out);
    std::string text = Stream_Text(out);
    std::fclose(out);
    return text;
}

TEST_F(Envelope, SummaryForcesInTheUnitChoice)
{
    Results(CHECK_BENDING, 1);
    Combination_Result &r = m->results[CHECK_BENDING][0];
    r.forces[FORCE_M_Y] = 12.3e6; // N*mm
    m->load_unit = 0;
    EXPECT_NE(Summary(m.get(), 0, 0, 0).find("Bemessungsgrößen: ╬tM╬\\y,Ed╬r = 12.30 kNm\n"), std::string::npos);
    m->load_unit = 3; // no conversion, no unit
    EXPECT_NE(Summary(m.get(), 0, 0, 0).find("Bemessungsgrößen: ╬tM╬\\y,Ed╬r = 12300000.00 \n"), std::string::npos);

    // Five forces: V_y starts a new line, T follows it (the text layer
    // writes a blank at the start of every line).
    m->load_unit = 0;
    r.forces[FORCE_N] = -100e3;
    r.forces[FORCE_V_Z] = 50e3;
    r.forces[FORCE_M_Z] = 4e6;
    r.forces[FORCE_V_Y] = 20e3;
    r.forces[FORCE_T] = 3e6;
    EXPECT_NE(Summary(m.get(), 0, 0, 0)
                  .find("╬tN╬\\Ed╬r = -100.00 kN, M╬\\y,Ed╬r = 12.30 kNm, V╬\\z,Ed╬r = 50.00 kN, "
                        "M╬\\z,Ed╬r = 4.00 kNm\n  ╬tV╬\\y,Ed╬r = 20.00 kN, T╬\\t,Ed╬r = 3.00 kNm\n"),
              std::string::npos);
}

TEST_F(Envelope, SummaryWritesNothing)
{
    Results(CHECK_CRACK, 1);
    m->crack_check_only = 1;
    m->min_amounts.value[AMOUNT_BOTTOM] = 3.0;
    EXPECT_EQ(Summary(m.get(), CHECK_CRACK, 0, SUMMARY_MINIMUM), ""); // only the tab stop, cleared
    EXPECT_EQ(Summary(m.get(), CHECK_CRACK, -1, SUMMARY_NORMAL), "");
    EXPECT_EQ(Summary(m.get(), -1, 0, SUMMARY_NORMAL), "");
    EXPECT_EQ(Summary(m.get(), CHECK_CRACK, 1, SUMMARY_NORMAL), ""); // beyond the table
    m->crack_check_only = 0;
    EXPECT_NE(Summary(m.get(), CHECK_CRACK, 0, SUMMARY_MINIMUM).find("Mindestbewehrung"), std::string::npos);
}

// The beam-minimum summary of the bending design: per face the largest
// area of the minimum rows, and "einschl. Mindestbewehrung" with the
// largest of those, of every combination (the first one needs least here)
// and of the base reinforcement: top max(2.53, 4.89, base 6.00) = 6.00,
// bottom max(2.49, 0.81, 8.55) = 8.55. Without minimum rows (a minimum
// that raised the combinations themselves) it writes nothing.
TEST_F(Envelope, BeamMinimumSummaryCoversEveryCombination)
{
    m->min_reinforcement = 2;
    Results(CHECK_BENDING, 3);
    R(0, 0)[AMOUNT_BOTTOM] = 0.81;
    R(0, 1)[AMOUNT_TOP] = 4.89;
    R(0, 2)[AMOUNT_BOTTOM] = 8.55;
    m->base_amounts.value[AMOUNT_TOP] = 6.0;
    EXPECT_EQ(Summary(m.get(), CHECK_BENDING, 0, SUMMARY_MINIMUM), "");
    m->extra_results[0].forces[FORCE_M_Y] = 52.14e6; // N*mm
    m->extra_results[0].amounts.value[AMOUNT_BOTTOM] = 2.49;
    m->extra_results[1].forces[FORCE_M_Y] = -52.14e6;
    m->extra_results[1].amounts.value[AMOUNT_TOP] = 2.53;
    const std::string text = Summary(m.get(), CHECK_BENDING, 0, SUMMARY_MINIMUM);
    EXPECT_NE(text.find("Mindestbewehrung: ╬tA╬\\so,Min╬r = 2.53 cm², A╬\\su,Min╬r = 2.49 cm²\n"
                        " einschl. Mindestbewehrung: ╬tA╬\\so╬r = 6.00 cm², A╬\\su╬r = 8.55 cm²\n"),
              std::string::npos)
        << text;
}

} // namespace
