// check_21_service_test.cpp - the service checks of a general section on
// the rectangle 30/60 with four corner groups (d_1 = 5 cm on every face;
// groups 0 and 1 at z = H, 2 and 3 at z = 0, calc21_rectangle.h), C30/37
// and B500A under the recommended values: stresses in state I, the limit
// tolerance and the capped group, the bar-diameter table, the crack width
// and spacing, the minimum reinforcement of the faces, the fatigue concrete
// rules and the summary columns of the sequence.
//
// Hand values of the section: A_s = 2 x 2.0106 = 4.0212 cm2 per tensioned
// corner pair (2 phi 16 per group), E_cm = 22000 (38 / 10)^0.3 = 32837
// N/mm2, alpha_e = 200000 / 32837 = 6.0908.
#include <gtest/gtest.h>

#include <cmath>

#include "stbnch/check_21_internal.h"
#include "tests/support/calc21_block.h"

namespace {

using calc21_test::Block;
using calc21_test::Prepared;

constexpr double AS_2PHI16 = 4.0212; // [cm2]

// The rectangle 30/60 with 2 phi 16 in each group at z = 0 (groups 2, 3).
void Rectangle_30_60(Block &block)
{
    Calc21_Block *b = block.b;
    b->height = 60.0;
    b->concrete_area = 0.18;
    block.Rows({{0.0, -120.0, 0.0}});
    block.Areas(0.0, 0.0, AS_2PHI16, AS_2PHI16);
}

void One_Row(Calc21_Combination_List *l, double n, double m_y, double m_z)
{
    ASSERT_EQ(Calc21_Alloc_Combinations(&l->rows, 1), -1);
    l->count = 1;
    l->rows[0] = Calc21_Combination_Row{1.0, n, m_y, m_z, 0, 0, 0, 0, 0, 0, 0, 0};
}

struct Stress_Run {
    double areas[CALC21_MAX_GROUPS] = {0.0, 0.0, AS_2PHI16, AS_2PHI16};
    int code = -1;
    void Run(Calc21_Block *b, Prepared &p)
    {
        code = Check21_Stress(b, &b->stress_list, 0, 0, p.handles, areas, CALC21_STATE.force_input,
                              CALC21_STATE.result);
    }
};

} // namespace

TEST(Check21_Stress, StateIStressesAndTheLimitTolerance)
{
    // Uncracked section with the bars as (alpha_e - 1) A_s: A_i = 1800 +
    // 5.0908 x 8.0424 = 1840.94 cm2, centroid 30.556 cm from the compressed
    // edge, I_i = 540000 + 1800 x 0.556^2 + 40.94 x 24.444^2 = 565020 cm4.
    // M = 120 kNm: sigma_c = -12000 x 30.556 / 565020 = -0.6490 kN/cm2 at the
    // compressed edge, +12000 x 29.444 / 565020 = +0.6253 at the tensioned
    // one; at the bars sigma_s = alpha_e x 12000 x 24.444 / 565020 = 31.62
    // N/mm2.
    Block block(2);
    Calc21_Block *b = block.b;
    Rectangle_30_60(block);
    Prepared p(b);
    b->calc_kind = 4;
    b->stress_switch = 2;
    b->linear_concrete = 1;
    b->bar_stiffness_mode = 2;
    b->stress_raise_mode = 0;
    One_Row(&b->stress_list, 0.0, -120.0, 0.0);
    double law_before[ZIRURI_LAW_PARAMS];
    Ziruri_Get_Law_Params(law_before, p.handles[b->outline_group]);

    Stress_Run s;
    s.Run(b, p);
    ASSERT_EQ(s.code, 0);
    EXPECT_NEAR(b->sigma_c_min, -6490.0, 5.0);
    EXPECT_NEAR(b->sigma_c_max, 6253.0, 5.0);
    const double sigma_s = b->group_results[2].values[19];
    EXPECT_NEAR(sigma_s, 31620.0, 30.0);
    EXPECT_NEAR(b->group_results[3].values[19], sigma_s, 1e-6);
    EXPECT_EQ(b->group_results[0].values[19], 0.0); // no bars, no stress
    EXPECT_EQ(b->service_state_set, 1);
    // The linear concrete law is gone again.
    double law_after[ZIRURI_LAW_PARAMS];
    Ziruri_Get_Law_Params(law_after, p.handles[b->outline_group]);
    for (int i = 0; i < ZIRURI_LAW_PARAMS; ++i)
        EXPECT_EQ(law_after[i], law_before[i]) << i;

    // A stress 1.0000002 times its limit exceeds it (-6 with linear
    // concrete); 1.0000001 times and exactly the limit hold.
    b->stress_raise_mode = 1;
    b->steel_limit_on = 1;
    for (const double over : {1.0000002, 1.0000001, 1.0}) {
        SCOPED_TRACE(over);
        b->steel_limit = sigma_s / 1000.0 / over;
        Stress_Run t;
        t.Run(b, p);
        ASSERT_EQ(t.code, 0);
        EXPECT_EQ(t.areas[0], over > 1.00000015 ? -6.0 : 0.0);
        EXPECT_EQ(t.areas[2], AS_2PHI16);
    }
}

TEST(Check21_Stress, RaisesUntilTheLimitHoldsAndStopsAtALargestArea)
{
    // Cracked section (the laws as built), M = 120 kNm: steel
    // limit 0.8 f_yk = 400 N/mm2 holds with 2 phi 16 (about 290 N/mm2,
    // z ~ 0.9 d = 49.5 cm: 120 / 0.495 / 8.04 = 301 N/mm2); a limit of 200
    // N/mm2 asks for about 1.5 times the area.
    Block block(2);
    Calc21_Block *b = block.b;
    Rectangle_30_60(block);
    Prepared p(b);
    b->calc_kind = 4;
    b->stress_switch = 2;
    b->stress_raise_mode = 1;
    b->steel_limit_on = 1;
    One_Row(&b->stress_list, 0.0, -120.0, 0.0);

    b->steel_limit = 200.0;
    Stress_Run raised;
    raised.Run(b, p);
    ASSERT_EQ(raised.code, 0);
    ASSERT_GT(raised.areas[2], AS_2PHI16 * 1.3);
    EXPECT_NEAR(raised.areas[2], raised.areas[3], 1e-9);
    EXPECT_LE(b->group_results[2].values[19], 200000.0 * CHECK21_TOLERANCE);
    EXPECT_GT(b->group_results[2].values[19], 190000.0); // raised by small steps, not far beyond
    EXPECT_GT(b->group_results[2].values[18], 250000.0); // the first pass's stress kept

    // Group 2 already at its largest area: -4, group 3 untouched.
    b->groups[2].max_area = AS_2PHI16;
    Stress_Run capped;
    capped.Run(b, p);
    ASSERT_EQ(capped.code, 0);
    EXPECT_EQ(capped.areas[0], -4.0);
    EXPECT_EQ(capped.areas[3], AS_2PHI16);
    EXPECT_EQ(b->service_eps_1, 0.0);

    // The stresses of one force triple leave the block's limits as they were.
    double areas[CALC21_MAX_GROUPS] = {0.0, 0.0, AS_2PHI16, AS_2PHI16}, stresses[CALC21_MAX_GROUPS] = {};
    double c_min = 0.0, c_max = 0.0;
    ASSERT_EQ(Check21_Stress_For_Forces(0.0, -120.0, 0.0, b, 0, 0, p.handles, CALC21_STATE.force_input,
                                        CALC21_STATE.result, &c_min, areas, stresses, &c_max),
              0);
    EXPECT_NEAR(stresses[2] / 1000.0, 301.0, 20.0);
    EXPECT_LT(c_min, -5000.0);
    EXPECT_EQ(b->steel_limit, 200.0);
    EXPECT_EQ(b->stress_switch, 2);
    EXPECT_EQ(areas[2], AS_2PHI16);
}
