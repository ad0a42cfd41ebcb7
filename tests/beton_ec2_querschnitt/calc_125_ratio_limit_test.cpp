// Tests of the largest reinforcement ratio on the position envelope: the
// ratio of the envelope's faces to the net concrete area, its tolerance of
// 0.001 percentage points, and error codes that leave no ratio.
#include <gtest/gtest.h>

#include <string>

#include "beton_ec2/querschnitt/calc_125_envelope.h"
#include "beton_ec2/querschnitt/calc_125_ratio_limit.h"
#include "beton_ec2/querschnitt/calc_125_run_state.h"
#include "beton_ec2/querschnitt/model_defaults.h"
#include "model_fixture.h"
#include "tests/support/global_state.h"

namespace {

// A rectangle of A_c = 1800 cm2 in uniaxial design with rho_s,max = 8 %
// (144 cm2) and one bending combination with the faces top and bottom.
TEST(Ratio_Limit, EnvelopeRatioAgainstTheLargestRatio)
{
    const struct Case {
        double top, bottom; // [cm2]
        double rho;         // hand value: 100 (top + bottom) / 1800 [%]
        bool exceeded;
    } cases[] = {
        {72.0, 72.0, 8.0, false},          // on the largest ratio
        {72.0, 72.0 + 1e-9, 8.0, false},   // on it but for rounding
        {72.0, 72.0 + 0.0018, 8.0001, true},  // above it: no band of 0.001 %
        {72.0, 72.0 + 0.0198, 8.0011, true},  // beyond it
        {84.15, 84.15, 9.35, true},
        {-1.0, 72.0, -1.0, false},          // an error code: no ratio
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bottom);
        Reset_Report_Globals();
        Reset_Model_Globals();
        Model_Ptr m = New_Model();
        Model_Clear(m.get());
        m->section_type = SECTION_RECTANGLE;
        m->uniaxial = 1;
        m->area = 1800.0;
        m->max_reinforcement_ratio = 8.0;
        Loads_Alloc_Table(m.get(), 1, CHECK_BENDING);
        Model_Reset_Results(m.get());
        m->results_present[CHECK_BENDING] = 1;
        double *r = m->results[CHECK_BENDING][0].amounts.value;
        r[AMOUNT_TOP] = c.top;
        r[AMOUNT_BOTTOM] = c.bottom;
        Build_Result_Envelope(m.get(), CHECK_BENDING);
        Build_Result_Envelope(m.get(), -1);
        EXPECT_NEAR(Position_Reinforcement_Ratio(m.get()), c.rho, 1e-9);
        EXPECT_EQ(Position_Ratio_Exceeded(m.get()), c.exceeded);
    }
}

} // namespace

namespace {

// A slab's amounts are per metre: its ratio is over 100 cm x h whatever
// width b the model keeps (and whatever net area that width gives), a
// rectangle's over its area. The slab h = 60 cm with 4.79 + 8.19 = 12.98
// cm2/m: 12.98 / 6000 = 0.2163 %.
TEST(Ratio_Limit, ASlabsRatioIsOverItsMetreStrip)
{
    const struct Case {
        int type;
        double b;         // stored width [cm]
        double max_ratio; // [%]
        double a_c;       // hand value of the reference area [cm2]
        bool exceeded;
    } cases[] = {
        {SECTION_SLAB, 500.0, 0.20, 6000.0, true},
        {SECTION_SLAB, 30.0, 0.50, 6000.0, false},
        {SECTION_SLAB, 30.0, 0.21, 6000.0, true},
        {SECTION_RECTANGLE, 30.0, 0.50, 1800.0, true}, // 0.721 %
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.b) + " " + std::to_string(c.max_ratio));
        Reset_Report_Globals();
        Reset_Model_Globals();
        Model_Ptr m = New_Model();
        Model_Clear(m.get());
        m->section_type = c.type;
        m->uniaxial = 1;
        m->b = c.b;
        m->h = 60.0;
        m->area = c.b * 60.0;
        m->max_reinforcement_ratio = c.max_ratio;
        Loads_Alloc_Table(m.get(), 2, CHECK_BENDING);
        Model_Reset_Results(m.get());
        m->results_present[CHECK_BENDING] = 1;
        m->results[CHECK_BENDING][0].amounts.value[AMOUNT_BOTTOM] = 8.19;
        m->results[CHECK_BENDING][1].amounts.value[AMOUNT_TOP] = 4.79;
        Build_Result_Envelope(m.get(), CHECK_BENDING);
        Build_Result_Envelope(m.get(), -1);
        EXPECT_DOUBLE_EQ(Ratio_Concrete_Area(m.get()), c.a_c);
        EXPECT_NEAR(Position_Reinforcement_Ratio(m.get()), 100.0 * 12.98 / c.a_c, 1e-9);
        EXPECT_EQ(Position_Ratio_Exceeded(m.get()), c.exceeded);
    }
}

} // namespace

namespace {

// The excess reads as one: both numbers take two decimals, or as many more
// as it takes for the ratio to read above the limit (never as the limit). 0.954 % against 0.95 % (the
// rectangle 30/60 with +250 and -150 kNm: 11.00 + 6.17 cm2 over 1800 cm2)
// is visible only from the third decimal on. A limit of more decimals
// reads as the user gave it: 0.1093 % (the cracking-moment steel of the
// rectangle 30/60 under the German annex, 1.967 cm2 over 1800 cm2) against
// 0.105 % is no "0.11% > 0.10%".
TEST(Ratio_Limit, TheExcessShowsInItsDigits)
{
    const struct Case {
        double rho, limit; // [%]
        const char *numbers;
    } cases[] = {
        {4.92, 4.0, "4.92% > 4.00%"},
        {0.954, 0.95, "0.954% > 0.950%"},
        {0.9504, 0.95, "0.9504% > 0.9500%"},
        {0.95004, 0.95, "0.95004% > 0.95000%"}, // never as the limit: more than four where it takes them
        {8.0001, 8.0, "8.0001% > 8.0000%"},
        {0.10928, 0.105, "0.109% > 0.105%"},
        {0.10928, 0.10, "0.11% > 0.10%"},
        {0.10928, 0.10125, "0.1093% > 0.1013%"}, // no more than four
    };
    for (const Case &c : cases) {
        char text[160];
        Ratio_Excess_Text(text, sizeof text, c.rho, c.limit);
        EXPECT_EQ(std::string(text), std::string("max. Bewehrungsgrad überschritten: ╦╬\\s╬r = ") + c.numbers);
    }
}

} // namespace
