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

#include "beton/bemessung/model_21.h"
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

// The crack-width check (EN 1992-1-1, 7.3.4) on the crack list with the
// computed k_c and k, f_ct,eff = f_ctm, w_k [mm]; raise: crack_raise_on.
void Crack_Width_Check(Calc21_Block *b, double wk, int raise)
{
    b->crack_on = 2;
    b->crack_method = 4;
    b->crack_width_on = 1;
    b->crack_raise_on = raise;
    b->kc_choice = 0;
    b->k_choice = 0;
    b->fct_ratio_first_crack = b->fct_ratio_final_crack = 1.0;
    b->wk = wk;
}

// The crack-width check at w_k = 0.3 mm, no raise, of the crack list's one
// row M_y = -120 kNm (z = 0 in tension).
void Crack_Check_Under_120(Calc21_Block *b)
{
    b->calc_kind = 4;
    Crack_Width_Check(b, 0.3, 0);
    One_Row(&b->crack_list, 0.0, -120.0, 0.0);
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

// The crack check of the crack list with 2 phi 16 in groups 2 and 3: the
// areas after it, and each group's minimum and the area its width needs
// [cm2].
struct Crack_Run {
    double areas[CALC21_MAX_GROUPS] = {0.0, 0.0, AS_2PHI16, AS_2PHI16};
    double minimum[CALC21_MAX_GROUPS] = {}, width[CALC21_MAX_GROUPS] = {};
    int Run(Calc21_Block *b, Prepared &p)
    {
        return Check21_Crack(b, &b->crack_list, 0, 0, p.handles, areas, minimum, width, CALC21_STATE.force_input,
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

TEST(Check21_Crack, BarDiameterTableOfTheRecommendedValues)
{
    // EN 1992-1-1 Table 7.2N, interpolated in sigma_s and then in w_k.
    struct Case {
        double wk, sigma;
        int code;
        double phi_or_raise;
    } cases[] = {
        {0.25, 300.0, 0, 9.0},          // 0.3: 11 (10 .. 12), 0.2: 7 (6 .. 8) -> 9
        {0.3, 20.0, 0, 40.0},           // at or below 30 N/mm2: the 30 column
        {0.4, 450.0, 0, 6.0},           // a corner of the table
        {0.2, 430.0, 1, 430.0 / 400.0}, // 0.2 has no 450 value: raise by sigma / 400
        {0.3, 500.0, 1, 500.0 / 450.0}, // above the table
        {0.3, 450.3, 1, 1.001},         // at least 1.001
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sigma);
        double phi = 0.0, raise = 0.0;
        ASSERT_EQ(Check21_Table_Diameter(c.wk, c.sigma, &phi, &raise), c.code);
        EXPECT_NEAR(c.code == 0 ? phi : raise, c.phi_or_raise, 1e-9);
    }
}

// The limit diameter of the bar-diameter method (EN 1992-1-1, 7.3.3) on the
// tensioned corner groups, f_ct,eff = f_ctm = 2.8965, k_t 0.4, w_k 0.3 mm.
// The case of the standard section's RecommendedLimitDiameter
// (riss_check_section_test.cpp): at its sigma_s = 292.31 N/mm2 Table 7.2N
// gives phi*_s = 10 + 2 (320 - 292.31) / 40 = 11.384 mm, and (7.6N) with
// k_c 0.4, h_cr = h/2 = 30 cm (pure bending), h - d = 5 cm: phi_s = 11.384 x
// 2.8965 / 2.9 x 0.4 x 30 / (2 x 5) = 13.64 mm (not 14.76 mm of the annex
// form). In the check the general section's own stress holds, 294.54 N/mm2
// on the parabola (CrackSteelStressOfTheServiceLaws): phi*_s = 10 + 2 (320 -
// 294.54) / 40 = 11.273 mm, recommended phi_s = 11.273 x 0.99878 x 1.2 =
// 13.51 mm. Annex form: phi*_s = 17.4 w_k E_s / sigma_s^2 = 12.033 mm, times
// f_ct,eff / 2.9 and max(rho (1 - k_t) sigma_s, f_ct,eff) / f_ct,eff with rho
// = 4.0212 / 187.5 = 0.021447: 0.6 x 0.021447 x 294.54 = 3.7902 N/mm2,
// phi_s = 15.73 mm. The case of LimitDiameterOfATensionMember, N = +400 kN
// on 2 phi 16 in every corner: sigma_s = 400 / 16.085 = 248.68 N/mm2, phi*_s
// = 12 + 4 (280 - 248.68) / 40 = 15.132 mm, (7.7N) with h_cr = h = 60 cm:
// phi_s = 15.132 x 0.99878 x 60 / (8 x 5) = 22.67 mm.
TEST(Check21_Crack, LimitDiameterOfTheBarDiameterMethod)
{
    struct Case {
        int annex_code;
        double n, m_y, sigma_s, phi_s;
    } cases[] = {
        {0, 0.0, -120.0, 294.54, 13.51},
        {1, 0.0, -120.0, 294.54, 15.73},
        {0, 400.0, 0.0, 248.68, 22.67},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.annex_code << " N " << c.n);
        Block block(2);
        Calc21_Block *b = block.b;
        Rectangle_30_60(block);
        Prepared p(b);
        b->calc_kind = 4;
        Crack_Width_Check(b, 0.3, 0);
        b->crack_method = 1;
        b->kt_choice = 0;
        b->materials.annex->base_number = c.annex_code;
        One_Row(&b->crack_list, c.n, c.m_y, 0.0);
        const double a = c.n > 0.0 ? AS_2PHI16 : 0.0;
        double areas[CALC21_MAX_GROUPS] = {a, a, AS_2PHI16, AS_2PHI16};
        double minimum[CALC21_MAX_GROUPS] = {}, width[CALC21_MAX_GROUPS] = {};
        ASSERT_EQ(Check21_Crack(b, &b->crack_list, 0, 0, p.handles, areas, minimum, width,
                                CALC21_STATE.force_input, CALC21_STATE.result),
                  0);
        for (int k : {2, 3}) {
            EXPECT_NEAR(b->group_results[k].values[0], c.sigma_s, 0.01) << k;
            EXPECT_NEAR(b->group_results[k].values[1], c.phi_s, 0.005) << k;
        }
        if (c.annex_code == 0 && c.n == 0.0) {
            // The standard section's stress through the same table and factor.
            double phi_star = 0.0, raise = 0.0;
            ASSERT_EQ(Check21_Table_Diameter(0.3, 292.31, &phi_star, &raise), 0);
            EXPECT_NEAR(phi_star, 11.384, 0.0005);
            const double f[3] = {c.n, c.m_y, 0.0}, fct = b->materials.concrete[0].fctm;
            const double factor = Check21_Load_Diameter_Factor(b, 2, f, 60.0, 30.0, false, fct);
            EXPECT_NEAR(factor, 1.2, 1e-12);
            EXPECT_NEAR(phi_star * fct / 2.9 * factor, 13.64, 0.005);
        }
    }
}

TEST(Check21_Crack, WidthAndSpacingOfTheTensionedCornerGroups)
{
    // sigma_s = 292.31 N/mm2, A_c,eff = 2.5 x 5 x 30 / 2 = 187.5 cm2 per
    // corner (h_c,ef = 2.5 (h - d), EN 1992-1-1, 7.3.2 (3)), rho = 4.0212 /
    // 187.5 = 0.021447, f_ct,eff = f_ctm = 2.896, k_t 0.4: X = 0.4 x 2.896 /
    // 0.021447 x (1 + 6.0908 x 0.021447) = 61.07, Delta sigma = 231.24
    // (above 0.6 sigma_s = 175.39). Recommended (7.11): c = 5 - 0.8 = 4.2 cm,
    // s_r,max = 3.4 x 42 + 0.8 x 0.5 x 0.425 x 16 / 0.021447 = 142.80 +
    // 126.82 = 269.62 mm, w = 269.62 x 231.24 / 200000 = 0.3117 mm. German
    // annex (k3 0, k4 1/3.6): s_r,max = 16 / (3.6 x 0.021447) = 207.23 mm,
    // w = 0.2396 mm.
    Block block(2);
    Calc21_Block *b = block.b;
    Rectangle_30_60(block);
    b->fct_ratio_final_crack = 1.0;
    b->wk = 0.3;
    b->kt_choice = 0;
    const double fct = b->materials.concrete[0].fctm;
    ASSERT_NEAR(fct, 2.896, 0.001);
    const double m_y[3] = {0.0, -120.0, 0.0};
    Group_Check_Result g{};
    Check21_Crack_Width(b, 2, m_y, 292.31, 187.5, AS_2PHI16, 0.5, &g);
    EXPECT_NEAR(g.values[11], 269.62, 0.02);
    EXPECT_NEAR(g.values[8], 0.3117, 0.0002);
    EXPECT_NEAR(g.values[10], 231.24 / 200.0, 0.001);

    // Short-term loading (k_t 0.6), sigma_s 100, rho 0.005, f_ct,eff 2.9:
    // sigma_s - X = 100 - 0.6 x 2.9 / 0.005 x 1.0305 < 0, so (7.9)'s bound
    // 0.6 sigma_s governs: 0.300 per mille (not (1 - k_t) sigma_s = 0.200).
    b->kt_choice = 1;
    b->fct_ratio_final_crack = 2.9 / fct;
    Check21_Crack_Width(b, 2, m_y, 100.0, 100.0, 0.5, 0.5, &g);
    EXPECT_NEAR(g.values[10], 0.300, 1e-9);

    b->kt_choice = 0;
    b->fct_ratio_final_crack = 1.0;
    b->materials.annex->base_number = 1;
    b->materials.annex->k3_crack = 0.0;
    b->materials.annex->k4_crack = 1.0 / 3.6;
    Check21_Crack_Width(b, 2, m_y, 292.31, 187.5, AS_2PHI16, 0.5, &g);
    EXPECT_NEAR(g.values[11], 207.23, 0.02);
    EXPECT_NEAR(g.values[8], 0.2396, 0.0002);
}

TEST(Check21_Crack, CheckOfTheRectangleAndItsMinimumReinforcement)
{
    // M = -120 kNm puts z = 0 (groups 2, 3) in tension; the tensioned corner
    // groups get A_c,eff = 187.5 cm2 (only M_y, k_2 = 0.5, cap h), the
    // others none. The check's width and spacing are those of the group's
    // stress (the formula checked above).
    Block block(2);
    Calc21_Block *b = block.b;
    Rectangle_30_60(block);
    Prepared p(b);
    Crack_Check_Under_120(b);
    Crack_Run crack;
    ASSERT_EQ(crack.Run(b, p), 0);
    const Group_Check_Result &g2 = b->group_results[2];
    EXPECT_NEAR(g2.values[7], 187.5, 1e-9);
    EXPECT_EQ(b->group_results[0].values[7], 0.0);
    EXPECT_EQ(b->group_results[0].values[8], 0.0);
    const double sigma = g2.values[0];
    EXPECT_NEAR(sigma, 292.0, 15.0); // z about 0.87 d: 120 / 0.478 / 8.04 = 312, less with concrete in tension
    const double forces[3] = {0.0, -120.0, 0.0};
    Group_Check_Result hand{};
    Check21_Crack_Width(b, 2, forces, sigma, 187.5, AS_2PHI16, 0.5, &hand);
    EXPECT_NEAR(g2.values[8], hand.values[8], 1e-12);
    EXPECT_NEAR(g2.values[11], hand.values[11], 1e-12);

    // Minimum reinforcement (EN 1992-1-1, (7.1) with (7.6N) and Table 7.2N,
    // w_k 0.3, phi 16, k_c 0.4 in bending, f_ct,eff 2.896):
    // bottom face (depth 60): k = 1 - 0.35 x 30 / 50 = 0.79, A_ct = 30 x 30 =
    // 900 cm2, phi*_s = 16 x 2 x 5 / (0.4 x 30) = 13.33 mm -> sigma_s =
    // 280 - 40 x 1.333 / 4 = 266.67, A_s,min = 0.4 x 0.79 x 2.896 x 900 /
    // 266.67 = 3.089 cm2; side face (depth 30): k = 1.0, A_ct = 60 x 15 = 900,
    // phi*_s = 16 x 10 / (0.4 x 15) = 26.67 -> sigma_s = 200 - 40 x 1.667 / 7
    // = 190.48, A_s,min = 0.4 x 2.896 x 900 / 190.48 = 5.473 cm2. Every
    // corner group takes half the larger of its two faces: 2.737 cm2.
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(crack.minimum[k], 0.5 * 5.473, 0.01) << k;
    EXPECT_NEAR(crack.areas[2], AS_2PHI16, 1e-12); // above its minimum
    EXPECT_NEAR(crack.areas[0], 0.5 * 5.473, 0.01);
    EXPECT_NEAR(crack.width[2], AS_2PHI16, 1e-12);

    // A given k_c of 0.4 gives the same as the computed bending k_c.
    b->kc_choice = 3;
    CHECK21_KC_GIVEN = 0.4;
    double again[CALC21_MAX_GROUPS] = {0.0, 0.0, AS_2PHI16, AS_2PHI16}, min2[CALC21_MAX_GROUPS] = {};
    ASSERT_EQ(Check21_Crack(b, &b->crack_list, 0, 0, p.handles, again, min2, crack.width, CALC21_STATE.force_input,
                            CALC21_STATE.result),
              0);
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(min2[k], crack.minimum[k], 1e-9) << k;
    Check21_Reset_State();

    // More than four groups: no crack-width check can be made, and it must
    // not read as passed.
    b->group_count = 5;
    double five[CALC21_MAX_GROUPS] = {0.0, 0.0, AS_2PHI16, AS_2PHI16, 1.0};
    ASSERT_EQ(Check21_Crack(b, &b->crack_list, 0, 0, p.handles, five, min2, crack.width, CALC21_STATE.force_input,
                            CALC21_STATE.result),
              0);
    EXPECT_EQ(five[0], -1.0);
    b->group_count = 4;
}

TEST(Calc21_Service_Checks, CrackSteelStressOfTheServiceLaws)
{
    // The crack check in its sequence, on the characteristic laws (the
    // parabola-rectangle with f_ck = 30, eps_c2 2 per mille, no tension;
    // E_s 200000), M_y = 120 kNm on 2 x 4.0212 cm2 at d = 55 cm. Cracked
    // section by hand: with eta = eps_c / eps_c2 the block alpha_R = eta -
    // eta^2 / 3 and k_a = (4 - eta) / (12 - 4 eta); equilibrium and moment
    // give eps_c = 0.4453 per mille, x = 12.769 cm, sigma_s = E_s eps_c (d
    // - x) / x = 294.54 N/mm2. The standard section's check works with the
    // linear concrete E_cm = 32837 N/mm2 (alpha_e 6.0908): x = 11.868 cm,
    // sigma_s = M / ((d - x/3) A_s) = 292.31 N/mm2. The softer parabola
    // gives the deeper compression zone, so the general section's stress
    // lies 0.76 % above the standard section's.
    Block block(2);
    Calc21_Block *b = block.b;
    Rectangle_30_60(block);
    Prepared p(b);
    b->calc_kind = 4;
    Crack_Width_Check(b, 0.3, 0);
    for (int k = 0; k < 4; ++k)
        b->group_areas[k][0] = b->groups[k].base_area;
    One_Row(&b->crack_list, 0.0, -120.0, 0.0);
    ASSERT_EQ(Calc21_Service_Checks(b, p.handles), 0);
    const double sigma = b->group_results[2].values[0];
    EXPECT_NEAR(sigma, 294.54, 0.01);
    EXPECT_NEAR(b->group_results[3].values[0], sigma, 1e-9);
    EXPECT_NEAR(sigma / 292.31, 1.0076, 0.0001);
}

// The service checks under the nonlinear law of EN 1992-1-1, 3.1.5, (3.14)
// (the law the list names "wirklichkeitsnah"): f_cm = 38, E_cm = 22000 (f_cm
// / 10)^0.3 = 32837, eps_c1 = 0.7 f_cm^0.31 = 2.1619 per mille, k = 1.05
// E_cm eps_c1 / f_cm = 1.9615; 2 x 12.05 cm2 at d = 54 cm (h 60, bottom
// cover 6), no concrete tension, E_s 200000. Hand values of a cracked
// rectangle integrated in the strain with 40 Gauss points over the
// compression zone, equilibrium to 1e-12 (python): M_y 255.6 kNm gives
// sigma_c = -18.00986 N/mm2 at the compressed edge, above 0.6 f_ck = 18.0;
// the pair 119.95 / 40 kNm -8.84010 / -3.01652 N/mm2, so with f_cd,fat =
// 14.96 (6.78) E = 0.59091 against 0.5 + 0.45 x 3.01652 / 14.96 = 0.59074,
// U = 1.00030. The power curve 1 - (1 - eta)^k under the same values (the
// parabola-rectangle's form with n = k) gives -17.99008 and U = 0.99975, on
// the other side of both limits.
TEST(Calc21_Service_Checks, NonlinearServiceLawIsTheCurveOfEq314)
{
    constexpr double AS_12_05 = 12.05; // [cm2] per bottom group
    struct Case {
        const char *what;
        double m_high, m_low; // [kNm]; m_low 0: the stress check of m_high
        double hand;          // sigma_c [kN/m2] or U
        double tolerance;
    };
    for (const Case &c :
         {Case{"stress", 255.6, 0.0, -18009.86, 0.5}, Case{"fatigue", 119.95, 40.0, 1.00030, 0.00003}}) {
        SCOPED_TRACE(c.what);
        Block block(2);
        Calc21_Block *b = block.b;
        Rectangle_30_60(block);
        b->bottom_cover = 6.0;
        block.Areas(0.0, 0.0, AS_12_05, AS_12_05);
        Prepared p(b);
        // The design values back, as the run has them when its service
        // checks switch the laws (the plausibility step of a strain state
        // switched the set, parabola and all).
        Stbmat_Restore(&b->materials);
        b->materials.concrete_law = STBMAT_LAW_NONLINEAR;
        b->calc_kind = 4;
        for (int k = 0; k < 4; ++k)
            b->group_areas[k][0] = b->groups[k].base_area;
        if (c.m_low == 0.0) {
            b->stress_switch = 2;
            b->stress_raise_mode = 0;
            One_Row(&b->stress_list, 0.0, -c.m_high, 0.0);
        } else {
            b->fatigue_on = 2;
            b->fatigue_concrete_on = 1;
            b->fatigue_simplified = 1;
            b->gamma_c_fat = 1.5;
            Calc21_Combination_List &l = b->fatigue_list;
            ASSERT_EQ(Calc21_Alloc_Combinations(&l.rows, 2), -1);
            l.count = 2;
            l.rows[0] = Calc21_Combination_Row{1.0, 0.0, -c.m_high, 0.0, 0, 0, 0, 0, 0, 0, 0, 0};
            l.rows[1] = Calc21_Combination_Row{1.0, 0.0, -c.m_low, 0.0, 0, 0, 0, 0, 0, 0, 0, 0};
        }
        ASSERT_EQ(Calc21_Service_Checks(b, p.handles), 0);
        if (c.m_low == 0.0) {
            EXPECT_NEAR(b->sigma_c_min, c.hand, c.tolerance);
        } else {
            EXPECT_NEAR(b->fcd_fat, 14.96, 1e-9);
            EXPECT_NEAR(b->fatigue_concrete_values[1], 8840.10, 0.5);
            EXPECT_NEAR(b->fatigue_concrete_values[0], 3016.52, 0.5);
            EXPECT_NEAR(b->fatigue_concrete_values[2], c.hand, c.tolerance);
        }
    }
}

TEST(Check21_Crack, FacesOfTheMinimumReinforcementByDistanceAndGroupCount)
{
    // The restraint minimum of every face from its own bar distance ((7.6N)
    // with h - d of that face, Table 7.2N at w_k 0.3; phi*_s = phi 2 (h - d)
    // / (k_c h_cr) x 2.9 / f_ct,eff, f_ct,eff = 2.8965): top face 4 cm:
    // phi*_s = 16 x 8 / 12 x 1.00121 = 10.680 mm -> sigma_s = 320 - 40 x
    // 0.680 / 2 = 306.41; bottom face 6 cm: phi*_s = 16.019 -> 240 - 40 x
    // 0.019 / 9 = 239.91; side faces 5 cm (h_cr 15): phi*_s = 26.699 -> 200
    // - 40 x 1.699 / 7 = 190.29 N/mm2. The side face governs every corner
    // group (k 1.0, A_ct 900 cm2 against k 0.79 on the top and bottom
    // faces): its terms are the group's, with the group's half of A_ct, so
    // that k_c k f_ct,eff A_ct / sigma_s gives the group's area. Two corner
    // groups lie in the two top corners (the section's corner bars by
    // index).
    const struct {
        int groups;
    } cases[] = {{4}, {2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.groups);
        Block block(2);
        Calc21_Block *b = block.b;
        Rectangle_30_60(block);
        b->top_cover = 4.0;
        b->bottom_cover = 6.0;
        b->group_count = c.groups;
        Prepared p(b);
        b->calc_kind = 4;
        Crack_Width_Check(b, 0.3, 0);
        b->crack_width_on = 0;
        One_Row(&b->crack_list, 0.0, -120.0, 0.0);
        Crack_Run crack;
        ASSERT_EQ(crack.Run(b, p), 0);
        for (int k = 0; k < c.groups; ++k) {
            const double *v = b->group_results[k].values;
            EXPECT_NEAR(v[13], 190.29, 0.01) << k;
            EXPECT_NEAR(v[9], 1.0, 1e-12) << k;
            EXPECT_NEAR(v[4], 0.4, 1e-12) << k;
            EXPECT_NEAR(v[5], 450.0, 1e-9) << k;
            // 0.4 x 2.8965 x 900 / 190.29 / 2.
            EXPECT_NEAR(crack.minimum[k], 0.5 * 0.4 * 2.8965 * 900.0 / 190.29, 0.01) << k;
            EXPECT_NEAR(crack.minimum[k], v[4] * v[9] * b->crack_fct_eff_mean * v[5] / v[13], 1e-9) << k;
        }
    }
}

// The cover in s_r,max (EN 1992-1-1, (7.11)) is that of the face whose
// crack width is checked, not the mean of the corner's two edge distances:
// corner group 2 with 8 cm to the bottom face and 3 cm to the side face,
// phi 16, sigma_s 292.31 N/mm2, A_c,eff 187.5 cm2 (rho 0.021447). M_y
// stretches the bottom face: c = 8 - 0.8 = 7.2 cm, s_r,max = 3.4 x 72 +
// 126.82 = 371.62 mm; M_z the side face: c = 2.2 cm, 3.4 x 22 + 126.82 =
// 201.62 mm; in oblique bending both faces, the larger width governing
// (371.62 mm). The mean cover (8 + 3)/2 - 0.8 = 4.7 cm would give 286.62 mm.
TEST(Check21_Crack, CoverOfTheStretchedFace)
{
    const struct {
        double n, m_y, m_z;
        double sr_max;
    } cases[] = {{0.0, -120.0, 0.0, 371.62}, {0.0, 0.0, 60.0, 201.62}, {0.0, -120.0, 60.0, 371.62},
                 {400.0, 0.0, 0.0, 371.62}};
    Block block(2);
    Calc21_Block *b = block.b;
    Rectangle_30_60(block);
    b->bottom_cover = 8.0;
    b->left_cover = b->right_cover = 3.0;
    b->fct_ratio_final_crack = 1.0;
    b->wk = 0.3;
    b->kt_choice = 0;
    for (const auto &c : cases) {
        const double forces[3] = {c.n, c.m_y, c.m_z};
        Group_Check_Result g{};
        Check21_Crack_Width(b, 2, forces, 292.31, 187.5, AS_2PHI16, 0.5, &g);
        EXPECT_NEAR(g.values[11], c.sr_max, 0.02) << c.m_y << " " << c.m_z;
    }
}

// h_c,ef of a beam in bending under the recommended values (EN 1992-1-1,
// 7.3.2 (3), Figure 7.1 (b)): min(2.5 (h - d), (h - x)/3, h/2) with x of
// the cracked section. The rectangle with 8 cm to the bottom face (d = 52
// cm), 2 x 4.0212 cm2, M_y = 120 kNm on the characteristic parabola
// (f_ck 30, eps_c2 2 per mille, as in CrackSteelStressOfTheServiceLaws):
// eps_c = 0.4897 per mille, x = 12.413 cm, sigma_s = 312.35 N/mm2; (h -
// x)/3 = 15.862 cm < 2.5 x 8 = 20 cm, A_c,eff = 15.862 x 30 / 2 = 237.93
// cm2 per corner (not 300). The German annex keeps 2.5 (h - d) within h.
TEST(Check21_Crack, EffectiveDepthOfABeamInBending)
{
    const struct {
        bool annex;
        double ac_eff;
    } cases[] = {{false, 237.93}, {true, 300.0}};
    for (const auto &c : cases) {
        Block block(2);
        Calc21_Block *b = block.b;
        Rectangle_30_60(block);
        b->bottom_cover = 8.0;
        if (c.annex) {
            b->materials.annex->base_number = 1;
            b->materials.annex->k3_crack = 0.0;
            b->materials.annex->k4_crack = 1.0 / 3.6;
        }
        Prepared p(b);
        Crack_Check_Under_120(b);
        Crack_Run crack;
        ASSERT_EQ(crack.Run(b, p), 0);
        EXPECT_NEAR(b->group_results[2].values[0], 312.35, 0.05) << c.annex;
        EXPECT_NEAR(b->group_results[2].values[7], c.ac_eff, 0.02) << c.annex;
        EXPECT_NEAR(b->group_results[3].values[7], c.ac_eff, 0.02) << c.annex;
    }
}

TEST(Check21_Crack, DesignListForcesTakeTheServiceForceFactor)
{
    // The design list's forces times the service-force factor (0.7 after
    // a design run's member data check) give the stress of the crack
    // list's 120 kNm when the design row holds 120 / 0.7 kNm.
    Check21_Reset_State();
    EXPECT_EQ(MODEL21_CRACK_FACTOR, 0.7);
    Block block(2);
    Calc21_Block *b = block.b;
    Rectangle_30_60(block);
    Prepared p(b);
    Crack_Check_Under_120(b);
    b->design_list.rows[0].m_y = -120.0 / 0.7;
    double sigma[2] = {};
    for (int on : {2, 1}) {
        b->crack_on = on;
        double areas[CALC21_MAX_GROUPS] = {0.0, 0.0, AS_2PHI16, AS_2PHI16};
        double minimum[CALC21_MAX_GROUPS] = {}, width[CALC21_MAX_GROUPS] = {};
        ASSERT_EQ(Check21_Crack(b, on == 2 ? &b->crack_list : &b->design_list, 0, 0, p.handles, areas, minimum,
                                width, CALC21_STATE.force_input, CALC21_STATE.result),
                  0);
        sigma[on - 1] = b->group_results[2].values[0];
    }
    EXPECT_GT(sigma[1], 250.0);
    EXPECT_NEAR(sigma[0], sigma[1], 1e-6);
}

TEST(Check21_Fatigue, SteelRangeRaisingAndTheUnusableList)
{
    // f_cd,fat = k_1 beta_cc alpha_cc f_ck / gamma_c,fat (1 - f_ck / 250)
    // (EN 1992-1-1, (6.76)) with the recommended k_1 0.85, alpha_cc 1.0 and
    // gamma_c,fat 1.5 where the block holds none: 0.85 x 30 / 1.5 x 0.88 =
    // 14.96 N/mm2. The pair M = 120 / 40 kNm on the cracked section: the
    // steel stress about in proportion, 294.5 (the crack test's stress) and
    // about a third of it, so a range near 196 N/mm2 (gamma_F,fat 1.0).
    Block block(2);
    Calc21_Block *b = block.b;
    Rectangle_30_60(block);
    Prepared p(b);
    b->calc_kind = 4;
    b->fatigue_on = 2;
    b->fatigue_steel_on = 1;
    b->fatigue_concrete_on = 1;
    b->fatigue_raise_on = 1;
    b->fatigue_range = 1000.0; // no raise
    Calc21_Combination_List &l = b->fatigue_list;
    ASSERT_EQ(Calc21_Alloc_Combinations(&l.rows, 2), -1);
    l.count = 2;
    l.rows[0] = Calc21_Combination_Row{1.0, 0.0, -120.0, 0.0, 0, 0, 0, 0, 0, 0, 0, 0};
    l.rows[1] = Calc21_Combination_Row{1.0, 0.0, -40.0, 0.0, 0, 0, 0, 0, 0, 0, 0, 0};
    auto run = [&](double *areas) {
        return Check21_Fatigue(b, &b->fatigue_list, 0, 0, p.handles, areas, CALC21_STATE.force_input,
                               CALC21_STATE.result);
    };
    double areas[CALC21_MAX_GROUPS] = {0.0, 0.0, AS_2PHI16, AS_2PHI16};
    ASSERT_EQ(run(areas), 0);
    EXPECT_NEAR(b->fcd_fat, 14.96, 1e-9);
    const double *v = b->group_results[2].values;
    const double range = (v[16] - v[17]) / 1000.0;
    EXPECT_NEAR(range, 196.0, 8.0);
    EXPECT_EQ(areas[2], AS_2PHI16);
    // The concrete: compression at the edge under both moments, E above
    // the stress ratio's share alone.
    EXPECT_GT(b->fatigue_concrete_values[1], b->fatigue_concrete_values[0]);
    EXPECT_GT(b->fatigue_concrete_values[2], 0.43 * std::sqrt(1.0 - 1.0 / 2.5));
    EXPECT_EQ(b->fatigue_concrete_values[4], 1.0);

    // A permissible range of 150 N/mm2 (gamma_s,fat 1.15: 130.4) asks for
    // about 196 / 130.4 = 1.5 times the area; the raised range holds.
    b->fatigue_range = 150.0;
    double raised[CALC21_MAX_GROUPS] = {0.0, 0.0, AS_2PHI16, AS_2PHI16};
    ASSERT_EQ(run(raised), 0);
    EXPECT_GT(raised[2], 1.35 * AS_2PHI16);
    EXPECT_LE((v[16] - v[17]) / 1000.0, 150.0 / 1.15 * CHECK21_TOLERANCE);
    EXPECT_NEAR(v[14] - v[15], range * 1000.0, 1e-6); // the first pass kept

    // With the shear part: links 5 cm2/m, strut angle 45 deg, V_z 200 and
    // 100 kN: sigma_sw = 1000 V / (a_sw 0.9 d) = 808.08 and 404.04 N/mm2
    // (gamma_F,fat 1.0 of the recommended values; the link range 404.04
    // within 1000 / 1.15).
    b->fatigue_shear = 1;
    b->shear_on = 1;
    b->strut_angle = 45.0;
    b->fatigue_shear_range = 1000.0;
    b->links_envelope = b->total_links_envelope = 5.0;
    l.rows[0].v_z = 200.0;
    l.rows[1].v_z = 100.0;
    double links[CALC21_MAX_GROUPS] = {0.0, 0.0, AS_2PHI16, AS_2PHI16};
    ASSERT_EQ(run(links), 0);
    EXPECT_EQ(b->fatigue_shear_values[0], 5.0);
    EXPECT_NEAR(b->fatigue_shear_values[10], 808.08, 0.01);
    EXPECT_NEAR(b->fatigue_shear_values[11], 404.04, 0.01);

    // One combination gives no range: -3 in the fatigue column, areas kept,
    // and the shear part reads failed.
    l.count = 1;
    double one[CALC21_MAX_GROUPS] = {0.0, 0.0, AS_2PHI16, AS_2PHI16};
    ASSERT_EQ(run(one), 0);
    EXPECT_EQ(b->group_areas[0][4], -3.0);
    EXPECT_EQ(one[2], AS_2PHI16);
    EXPECT_EQ(b->fatigue_shear_values[0], -1.0);
    l.count = 2;
}

// The simplified concrete check (EN 1992-1-1, (6.77)) of the general
// section with its right-hand side above 0.9 (f_ck up to 50 N/mm2) or 0.8
// (f_ck 55): E = sigma_c,max / f_cd,fat against that cap. The pair M = 122
// / 121 kNm, whose stresses do not depend on gamma_c,fat; a gamma_c,fat
// that puts E at the cap -+ 0.002 (f_cd,fat = sigma_c,max / E) gives a
// right-hand side 0.5 + 0.45 sigma_c,min / f_cd,fat above the cap, and the
// utilisation E / cap: 0.99778 (0.9975) holds, 1.00222 (1.0025) fails.
TEST(Check21_Fatigue, ConcreteRightHandSideAboveItsCapIsCapped)
{
    for (const double cap : {0.9, 0.8}) {
        for (const double e : {cap - 0.002, cap + 0.002}) {
            SCOPED_TRACE(testing::Message() << cap << " E " << e);
            Block block(2);
            Calc21_Block *b = block.b;
            Rectangle_30_60(block);
            Prepared p(b);
            b->materials.concrete[0].fck = cap == 0.9 ? 30.0 : 55.0;
            b->calc_kind = 4;
            b->fatigue_on = 2;
            b->fatigue_concrete_on = 1;
            b->fatigue_simplified = 1;
            Calc21_Combination_List &l = b->fatigue_list;
            ASSERT_EQ(Calc21_Alloc_Combinations(&l.rows, 2), -1);
            l.count = 2;
            l.rows[0] = Calc21_Combination_Row{1.0, 0.0, -122.0, 0.0, 0, 0, 0, 0, 0, 0, 0, 0};
            l.rows[1] = Calc21_Combination_Row{1.0, 0.0, -121.0, 0.0, 0, 0, 0, 0, 0, 0, 0, 0};
            auto run = [&]() {
                double areas[CALC21_MAX_GROUPS] = {0.0, 0.0, AS_2PHI16, AS_2PHI16};
                return Check21_Fatigue(b, &b->fatigue_list, 0, 0, p.handles, areas, CALC21_STATE.force_input,
                                       CALC21_STATE.result);
            };
            b->gamma_c_fat = 1.5;
            ASSERT_EQ(run(), 0);
            const double *v = b->fatigue_concrete_values;
            const double c_low = 0.001 * v[0], c_high = 0.001 * v[1]; // [N/mm2]
            ASSERT_GT(c_low, 0.0);
            const double f_cd_fat = c_high / e;
            b->gamma_c_fat = 1.5 * b->fcd_fat / f_cd_fat;
            ASSERT_EQ(run(), 0);
            EXPECT_NEAR(b->fcd_fat, f_cd_fat, 1e-9);
            EXPECT_NEAR(v[3], e, 1e-9);
            EXPECT_NEAR(v[4], 0.5 + 0.45 * c_low / f_cd_fat, 1e-9);
            EXPECT_GT(v[4], cap);
            EXPECT_NEAR(v[2], e / cap, 1e-9);
        }
    }
}

TEST(Calc21_Service_Checks, FatigueRaisesZeroStartAreasUpToTheLargestRatio)
{
    // The fatigue check in its sequence (characteristic laws: parabola-
    // rectangle with f_ck = 30, eps_c2 2 per mille, no tension; E_s 200000)
    // with no start area in any group, the pair M_y = -120 / -40 kNm
    // (tension at z = 0), Delta sigma_Rsk = 175 N/mm2, gamma_s,fat = 1.15:
    // the limit 152.17 N/mm2 (EN 1992-1-1, (6.71), gamma_F,fat 1.0). No
    // area carries -120 kNm: the check raises the groups in tension (3 and
    // 4) until it does, then by the range. Hand calculation of the cracked
    // section (the crack test's parabola block, d = 55 cm): A_s = 10.497
    // cm2 gives sigma_s = 227.91 and 75.74 N/mm2, the range 152.17; so
    // 5.248 cm2 in each bottom group (the raising rule's last step may add
    // up to 1 %), the top groups stay empty.
    //   The largest ratio 0.6 % (10.8 cm2) holds it; 0.5 % (9 cm2) stops
    // the raise by the range, 0.2 % (3.6 cm2) the raise to equilibrium
    // already (M_y 120 kNm needs about 120 / (0.5 x 50) = 4.8 cm2 at f_yk):
    // code -7 in the fatigue column. Check only, the empty groups find no
    // equilibrium: -1.
    const double hand = 10.497 / 2.0; // [cm2] per bottom group
    struct Case {
        double max_ratio; // [%]
        int raise;
        double code;      // fatigue column of group 1 (0: designed)
    };
    for (const Case &c : {Case{8.0, 1, 0.0}, Case{0.6, 1, 0.0}, Case{0.5, 1, -7.0}, Case{0.2, 1, -7.0},
                          Case{8.0, 0, -1.0}}) {
        SCOPED_TRACE(c.max_ratio);
        SCOPED_TRACE(c.raise);
        Block block(2);
        Calc21_Block *b = block.b;
        Rectangle_30_60(block);
        block.Areas(0.0, 0.0, 0.0, 0.0);
        Prepared p(b);
        b->calc_kind = 4;
        b->max_reinforcement_ratio = c.max_ratio;
        b->fatigue_on = 2;
        b->fatigue_steel_on = 1;
        b->fatigue_concrete_on = 0;
        b->fatigue_raise_on = c.raise;
        b->fatigue_range = 175.0;
        b->gamma_s_fat = 1.15;
        b->gamma_c_fat = 1.5;
        for (int k = 0; k < 4; ++k)
            b->group_areas[k][0] = 0.0;
        Calc21_Combination_List &l = b->fatigue_list;
        ASSERT_EQ(Calc21_Alloc_Combinations(&l.rows, 2), -1);
        l.count = 2;
        l.rows[0] = Calc21_Combination_Row{1.0, 0.0, -120.0, 0.0, 0, 0, 0, 0, 0, 0, 0, 0};
        l.rows[1] = Calc21_Combination_Row{1.0, 0.0, -40.0, 0.0, 0, 0, 0, 0, 0, 0, 0, 0};
        ASSERT_EQ(Calc21_Service_Checks(b, p.handles), 0);
        if (c.code != 0.0) {
            EXPECT_EQ(b->group_areas[0][4], c.code);
            continue;
        }
        EXPECT_EQ(b->group_areas[0][4], 0.0);
        EXPECT_EQ(b->group_areas[1][4], 0.0);
        for (int k : {2, 3}) {
            EXPECT_GE(b->group_areas[k][4], hand * 0.999) << k;
            EXPECT_LE(b->group_areas[k][4], hand * 1.011) << k;
            const double *v = b->group_results[k].values;
            EXPECT_LE((v[16] - v[17]) / 1000.0, 175.0 / 1.15 * CHECK21_TOLERANCE) << k;
        }
    }
}

TEST(Calc21_Service_Checks, SummaryColumnsMarksAndDiagrams)
{
    Block block(2);
    Calc21_Block *b = block.b;
    Rectangle_30_60(block);
    Prepared p(b);
    b->calc_kind = 4;
    for (int k = 0; k < 4; ++k)
        b->group_areas[k][0] = b->groups[k].base_area;
    One_Row(&b->crack_list, 0.0, -120.0, 0.0);
    One_Row(&b->stress_list, 0.0, -120.0, 0.0);
    const std::string sed = block.dir.Path() + "/POS_01_SED.vev";

    // No check switched on: only the totals; the diagram list stays open.
    CALC21_SED_FILE = fopen(sed.c_str(), "w");
    ASSERT_NE(CALC21_SED_FILE, nullptr);
    ASSERT_EQ(Calc21_Service_Checks(b, p.handles), 0);
    EXPECT_NE(CALC21_SED_FILE, nullptr);
    EXPECT_NEAR(b->total_reinforcement, 2.0 * AS_2PHI16, 1e-12);
    EXPECT_NEAR(b->group_areas[2][7], AS_2PHI16, 1e-12);

    // Crack (minimum reinforcement, w_k 0.4 holds), fatigue without raise
    // and stresses within 400 N/mm2: the top groups take the minimum
    // reinforcement in column 3, nothing else changes. As in the crack test
    // with the w_k = 0.4 row of Table 7.2N: the side face's phi*_s = 26.67
    // mm gives sigma_s = 240 - 40 x 6.667 / 12 = 217.78 N/mm2, A_s,min =
    // 0.4 x 2.896 x 900 / 217.78 = 4.787 cm2, half of it 2.394 cm2 (the
    // bottom face's 306.67 N/mm2 gives less); total = 2 x 2.394 + 2 x
    // 4.0212 = 12.830 cm2. The diagrams are written and the list closed.
    Crack_Width_Check(b, 0.4, 1);
    b->stress_switch = 2;
    b->stress_raise_mode = 1;
    b->steel_limit_on = 1;
    b->steel_limit = 400.0;
    ASSERT_EQ(Calc21_Service_Checks(b, p.handles), 0);
    EXPECT_EQ(CALC21_SED_FILE, nullptr);
    EXPECT_GT(std::filesystem::file_size(sed), 100u);
    for (int k = 0; k < 2; ++k) {
        EXPECT_NEAR(b->group_areas[k][3], 2.394, 0.01) << k;
        EXPECT_NEAR(b->group_areas[k + 2][3], 0.0, 0.0) << k; // crack area equal to the designed area
        EXPECT_EQ(b->group_areas[k][5], 0.0);
        EXPECT_EQ(b->group_areas[k + 2][5], 0.0);
    }
    EXPECT_NEAR(b->total_reinforcement, 2.0 * 2.394 + 2.0 * AS_2PHI16, 0.02);
    EXPECT_NEAR(b->group_areas[0][7], b->group_areas[0][3], 1e-12);

    // A crack limit that the largest areas cannot meet (w_k 0.1, groups at
    // their largest area): -4 in the crack column, -5 where the later
    // checks did not run, and the group total failed.
    b->wk = 0.1;
    b->fatigue_on = 2;
    b->groups[2].max_area = b->groups[3].max_area = AS_2PHI16;
    ASSERT_EQ(Calc21_Service_Checks(b, p.handles), 0);
    EXPECT_EQ(b->group_areas[0][3], -4.0);
    EXPECT_EQ(b->group_areas[0][4], -5.0);
    EXPECT_EQ(b->group_areas[0][5], -5.0);
    EXPECT_EQ(b->group_areas[0][7], -1.0);
}
