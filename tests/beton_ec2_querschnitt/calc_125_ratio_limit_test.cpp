// Tests of the largest reinforcement ratio on the position envelope: the
// ratio of the envelope's faces to the net concrete area, its tolerance of
// 0.001 percentage points, and error codes that leave no ratio.
#include <gtest/gtest.h>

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
        {72.0, 72.0 + 0.0162, 8.0009, false}, // within 0.001 above it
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
