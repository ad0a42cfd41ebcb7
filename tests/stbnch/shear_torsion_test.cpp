// shear_torsion_test.cpp - torsion and the shear-torsion interaction on the
// reference beam (tests/stbnch/shear_fixture.h) with T_Ed = 30 kNm; hand
// values after EN 1992-1-1, 6.3.2 (6.26)-(6.31) and DIN EN 1992-1-1/NA,
// 6.3.2 (NA.6.29.1), (NA.6.31.1).
#include <gtest/gtest.h>

#include <cmath>

#include "tests/stbnch/shear_fixture.h"

namespace {

constexpr double DEG = 57.29577951308232;

struct Torsion_Case {
    Shear_Test::Code code;
    double v;                          // V_Ed (kN)
    double v_ed_tv, cot_theta, v_rd_max, t_rd_max, a_sw_t, a_sl_t, interaction;
    double torsion_limit, v_eff;
};

} // namespace

TEST_F(Shear_Test, TorsionOfTheReferenceBeam)
{
    // Wall t = 10 cm: recommended A/u = 30 * 60/(2 * 90) = 10 cm, not below 2 *
    // 5 cm; German annex e1 + e2 = 10 cm. Core 200 x 500 mm: A_k = 100000 mm2,
    // u_k = 1400 mm, lever h_k = 500 mm: V_T = 30e6 * 500/(2 * 100000) = 75 kN,
    // V_Ed,T+V = 75 + 250 * 100/300 = 158.333 kN.
    const Torsion_Case cases[] = {
        // Recommended: cot theta 2.5; nu_t = 0.6 (1 - 30/250) = 0.528;
        // T_Rd,max = 2 * 20 * 0.528 * 100 * 100000/(2.5 + 0.4) = 72.828 kNm;
        // a_sw,T = 30e6/(2 * 2.5 * 434.78 * 100000) = 1.38 cm2/m per leg;
        // A_sl,T = 1.38 * 2.5^2 * 1400/1000 = 12.075 cm2; linear interaction
        // 30/72.828 + 250/540.745 = 0.874257. T_Rd,c = 2 A_k t f_ctd
        // (6.3.2 (5), (6.26) with tau_t = f_ctd) = 2 * 100000 * 100 *
        // 1.351685 = 27.0337 kNm (f_ctd = 1.0 * 0.7 * 2.896468/1.5, alpha_ct
        // = 1.0): 30/27.034 + 250/88.69 > 1, torsion reinforcement needed.
        {RECOMMENDED, 250.0, 158.333333, 2.5, 540.744828, 72.827586, 1.38, 12.075, 0.874257, 27.033703, 250.0},
        // German annex: V_Rd,cc with t = 100 mm: 0.24 * 30^(1/3) * 100 * 495 =
        // 36.914 kN, cot theta = 1.2/(1 - 36.914/158.333) = 1.564824; V_Rd,max
        // (full web) = 300 * 495 * 0.75 * 17/(1.564824 + 0.639049) = 859.112 kN
        // (nu_1 = 0.75 nu_2, DIN EN 1992-1-1/NA, 6.2.3 (3)); nu_t = 0.525 nu_2
        // = 0.525 (6.3.2 (4)), T_Rd,max = 2 * 17 * 0.525 * 100 * 100000 *
        // 0.453747 = 80.994 kNm; a_sw,T = 30e6/(2 * 1.564824 * 434.78
        // * 100000) = 2.2047; A_sl,T = 2.2047 * 1.564824^2 * 1.4 = 7.5581;
        // quadratic interaction (30/80.994)^2 + (250/859.112)^2 = 0.221875;
        // V b_w/4.5 = 16.667 kNm, V_Ed + 4.5 T/b_w = 700 kN > V_Rd,c.
        {GERMAN, 250.0, 158.333333, 1.564824, 859.112392, 80.993761, 2.204721, 7.558100, 0.221875, 16.666667, 700.0},
        // Pure torsion, German annex: cot theta 1.0, V_Rd,max = 300 * 495 *
        // 0.75 * 17/2 = 946.6875 kN, T_Rd,max = 2 * 17 * 0.525 * 1e7/2 = 89.25
        // kNm, a_sw,T = 30e6/(2 * 434.78 * 100000) = 3.45, A_sl,T = 4.83,
        // interaction (30/89.25)^2 = 0.112986. The rule of (NA.6.31.1) with
        // V_Ed = 0: T_Ed > 0 * b_w/4.5 = 0, V_Ed + 4.5 T/b_w = 450 kN.
        {GERMAN, 0.0, 75.0, 1.0, 946.6875, 89.25, 3.45, 4.83, 0.112986, 0.0, 450.0},
        // Pure torsion, recommended: 30/72.828 = 0.411932; (6.31) with V_Ed
        // = 0: 30/27.034 = 1.11 > 1, torsion reinforcement needed.
        {RECOMMENDED, 0.0, 75.0, 2.5, 540.744828, 72.827586, 1.38, 12.075, 0.411932, 27.033703, 0.0},
    };
    for (const Torsion_Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " V " << c.v);
        Materials(c.code);
        Beam();
        r.v_ed = c.v;
        r.t_ed = 30.0;
        EXPECT_EQ(Design() & ~SHEAR_MIN_LINKS, 0u);
        EXPECT_NEAR(r.t_ef, 10.0, 1e-12);
        EXPECT_NEAR(r.torsion_lever, 50.0, 1e-12);
        EXPECT_NEAR(r.v_ed_tv, c.v_ed_tv, 1e-5);
        EXPECT_NEAR(r.theta, std::atan(1.0 / c.cot_theta) * DEG, 1e-5);
        EXPECT_NEAR(r.v_rd_max, c.v_rd_max, 1e-5);
        EXPECT_NEAR(r.t_rd_max, c.t_rd_max, 1e-5);
        EXPECT_NEAR(r.a_sw_t[0], c.a_sw_t, 1e-5);
        EXPECT_NEAR(r.a_sl_t[0], c.a_sl_t, 1e-5);
        EXPECT_NEAR(r.interaction[0], c.interaction, 1e-5);
        EXPECT_NEAR(r.torsion_limit, c.torsion_limit, 1e-5);
        EXPECT_NEAR(r.v_eff, c.v_eff, 1e-5);
    }
}

// The longitudinal torsion reinforcement takes the f_yd of the longitudinal
// bars, the links their own f_ywd (EN 1992-1-1 (6.28)): recommended values,
// V 250 kN, T 30 kNm, cot theta 2.5, bars B500B (f_yd 434.78 N/mm2).
// A_sl,T = T u_k cot theta / (2 A_k f_yd) = 30e6 * 1400 * 2.5 / (2 * 100000
// * 434.78) = 12.075 cm2 whatever the links; a_sw,T = 30e6 / (2 * 2.5 *
// f_ywd * 100000): 1.2545 cm2/m for B550A links (f_ywd 478.26 N/mm2), whose
// A_sl,T taken as a_sw,T cot^2 theta u_k would be 10.977 cm2, 9 % short;
// 1.6429 cm2/m for BSt 420 links (f_ywd 365.22 N/mm2).
TEST_F(Shear_Test, TorsionLongitudinalReinforcementTakesTheBarsSteel)
{
    const struct {
        int link_steel;
        double a_sw_t;
    } cases[] = {{7, 1.254545}, {1, 1.642857}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.link_steel);
        Beam();
        r.link_steel = c.link_steel;
        r.t_ed = 30.0;
        EXPECT_EQ(Design() & ~SHEAR_MIN_LINKS, 0u);
        EXPECT_NEAR(r.theta, std::atan(1.0 / 2.5) * DEG, 1e-5);
        EXPECT_NEAR(r.a_sw_t[0], c.a_sw_t, 1e-5);
        EXPECT_NEAR(r.a_sl_t[0], 12.075, 1e-5);
    }
}

TEST_F(Shear_Test, SmallTorsionNeedsNoReinforcement)
{
    // Recommended, V = 30 kN, T = 5 kNm: 5/27.034 + 30/88.691 = 0.523 < 1.
    r.v_ed = 30.0;
    r.t_ed = 5.0;
    EXPECT_EQ(Design(), SHEAR_TORSION_NOT_NEEDED | SHEAR_MIN_LINKS);
    EXPECT_NEAR(r.a_sw_t[0], 0.0, 0.0);
    EXPECT_NEAR(r.a_sl_t[0], 0.0, 0.0);
    EXPECT_NEAR(r.interaction[0], 0.0, 0.0);
    // German annex, V = 50 kN, T = 1.5 kNm: T <= 50 * 0.3/4.5 = 3.333 kNm and
    // 50 + 4.5 * 1.5e6/300/1000 = 72.5 kN < V_Rd,c = 73.909 kN.
    Materials(GERMAN);
    Beam();
    r.v_ed = 50.0;
    r.t_ed = 1.5;
    EXPECT_EQ(Design(), SHEAR_TORSION_NOT_NEEDED | SHEAR_MIN_LINKS);
    EXPECT_NEAR(r.torsion_limit, 3.333333, 1e-5);
    EXPECT_NEAR(r.v_eff, 72.5, 1e-9);
    // Without torsion the torsion results are 0, not -1.
    Beam();
    EXPECT_EQ(Design(), 0u);
    EXPECT_EQ(r.t_rd_max, 0.0);
    EXPECT_EQ(r.torsion_limit, 0.0);
    EXPECT_EQ(r.v_eff, 0.0);
}

TEST_F(Shear_Test, TorsionWithoutShearKeepsTheMinimumLinks)
{
    // T = 5 kNm, V = 0. Beam minimum rho_w,min b_w (EN 1992-1-1, 9.2.2 (5),
    // (9.5N)): recommended 0.08 sqrt(30)/500 * 300 mm = 2.629068 cm2/m;
    // German annex 0.16 * 2.896468/500 * 300 mm = 2.780609 cm2/m. A slab
    // (member type 2) without shear force and a member with the minimum
    // switched off get none. Torsion reinforcement by the rule that holds
    // with shear force, with V_Ed = 0: recommended (6.31) T/T_Rd,c = 5/27.034
    // = 0.185 <= 1 needs the minimum only; German annex (NA.6.31.1) T_Ed >
    // V_Ed b_w/4.5 = 0 needs links per leg 5e6/(2 * 1.0 * 434.7826 * 100000)
    // = 0.575 cm2/m (cot theta 1.0 of pure torsion). 30 kNm, recommended:
    // 30/27.034 = 1.11 > 1, links per leg 30e6/(2 * 2.5 * 434.7826 * 100000)
    // = 1.38 cm2/m.
    struct Case {
        Code code;
        int member_type, min_links;
        double t, a_sw, a_sw_t;
        uint32_t flags;
    };
    const uint32_t minimum_only = SHEAR_TORSION_NOT_NEEDED;
    const Case cases[] = {
        {RECOMMENDED, 0, 1, 5.0, 2.629068, 0.0, SHEAR_MIN_LINKS | minimum_only},
        {RECOMMENDED, 0, 1, 30.0, 2.629068, 1.38, SHEAR_MIN_LINKS},
        {GERMAN, 0, 1, 5.0, 2.780609, 0.575, SHEAR_MIN_LINKS},
        {GERMAN, 1, 1, 5.0, 2.780609, 0.575, SHEAR_MIN_LINKS}, // b/h = 0.5 < 4: full minimum
        {RECOMMENDED, 2, 1, 5.0, 0.0, 0.0, minimum_only},
        {RECOMMENDED, 0, 0, 5.0, 0.0, 0.0, minimum_only},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " type " << c.member_type << " min " << c.min_links << " T "
                                        << c.t);
        Materials(c.code);
        Beam();
        r.v_ed = 0.0;
        r.t_ed = c.t;
        r.member_type = c.member_type;
        r.min_links = c.min_links;
        EXPECT_EQ(Design(), c.flags);
        EXPECT_NEAR(r.a_sw[0], c.a_sw, 1e-6);
        EXPECT_NEAR(r.a_sw_min, c.a_sw, 1e-6);
        EXPECT_NEAR(r.a_sw_before_min, 0.0, 0.0);
        EXPECT_NEAR(r.a_sw_t[0], c.a_sw_t, 1e-9);
    }
}

TEST_F(Shear_Test, BoxSectionUsesTheLinearInteraction)
{
    // Box 60 x 60 cm with webs and slabs of 15 cm under the German annex: web
    // b_w = 15 + 15 = 30 cm; t = 10 cm (thinner than the walls); core 500 x
    // 500 mm: A_k = 250000, u_k = 2000; V_T = 30e6 * 500/500000 = 30 kN,
    // V_Ed,T+V = 30 + 250 * 100/300 = 113.333 kN; cot theta = 1.2/(1 - 36.914
    // /113.333) = 1.779653; T_Rd,max = 2 * 17 * 0.525 * 100 * 250000/(1.779653
    // + 0.561907) = 190.578 kNm; V_Rd,max = 300 * 495 * 0.75 * 17/2.341560 =
    // 808.596 kN; no torsion-free rule for hollow sections; a_sw,T = 30e6/(2 *
    // 1.779653 * 434.78 * 250000) = 0.775432; A_sl,T = 0.775432 * 1.779653^2
    // * 2 = 4.911841; linear 30/190.578 + 250/808.596 = 0.466594. Links for
    // the shear force, EN 1992-1-1 (6.8) with z = 0.9 d = 49.5 cm: a_sw =
    // V_Ed / (z f_ywd cot theta) = 250000 / (495 x 434.783 x 1.779653) =
    // 0.652721 mm2/mm = 6.52721 cm2/m (to the six digits of cot theta).
    Materials(GERMAN);
    Beam();
    r.section_kind = 4;
    r.web_width = 60.0;
    r.flange_width_1 = 60.0;
    r.web_part_1 = r.web_part_2 = r.slab_part_1 = r.slab_part_2 = 15.0;
    r.area = 2700.0;
    // V = 50 kN, T = 1.5 kNm would need no torsion reinforcement in a solid
    // section (see above); a box is designed for it.
    r.v_ed = 50.0;
    r.t_ed = 1.5;
    EXPECT_EQ(Design() & SHEAR_TORSION_NOT_NEEDED, 0u);
    EXPECT_GT(r.a_sw_t[0], 0.0);
    r.v_ed = 250.0;
    r.t_ed = 30.0;
    r.web_width = 60.0;
    EXPECT_EQ(Design(), 0u);
    EXPECT_NEAR(r.web_width, 30.0, 0.0);
    EXPECT_NEAR(r.web_part_1, 15.0, 0.0); // the caller's parts stay
    EXPECT_NEAR(r.v_ed_tv, 113.333333, 1e-5);
    EXPECT_NEAR(r.t_rd_max, 190.578077, 1e-5);
    EXPECT_NEAR(r.v_rd_max, 808.595557, 1e-5);
    EXPECT_NEAR(r.a_sw_t[0], 0.775432, 1e-5);
    EXPECT_NEAR(r.a_sl_t[0], 4.911841, 1e-5);
    EXPECT_NEAR(r.interaction[0], 0.466594, 1e-5);
    EXPECT_NEAR(r.a_sw[0], 6.52721, 1e-5);
}

TEST_F(Shear_Test, TorsionRaisesTheStrutAngle)
{
    // Recommended, T = 90 kNm > 72.828: sin 2 theta = 2 * 90/211.2 = 0.852273,
    // theta = 29.229865 deg, cot theta = 1.787101, T_Rd,max = T; a_sw,T =
    // 90e6/(2 * 1.787101 * 434.78 * 100000) = 5.791502; A_sl,T = 5.791502 *
    // 1.787101^2 * 1.4 = 25.895098. Pure torsion: interaction 1.0; the
    // beam keeps its minimum links.
    r.v_ed = 0.0;
    r.t_ed = 90.0;
    EXPECT_EQ(Design(), SHEAR_THETA_RAISED | SHEAR_MIN_LINKS);
    EXPECT_NEAR(r.theta, 29.229865, 1e-6);
    EXPECT_NEAR(r.t_rd_max, 90.0, 1e-6);
    EXPECT_NEAR(r.a_sw_t[0], 5.791502, 1e-5);
    EXPECT_NEAR(r.a_sl_t[0], 25.895098, 1e-5);
    EXPECT_NEAR(r.interaction[0], 1.0, 1e-9);
    // With V = 250 kN the shear part runs again at the raised angle: V_Rd,max
    // = 1568.16/(1.787101 + 0.559566) = 668.25 kN, a_sw = 250000/(495 *
    // 434.783 * 1.787101) = 6.500002 cm2/m, 6.5 to the digits of the hand
    // values (cot theta to 7 digits: +-2e-6); interaction 1 + 250/668.25 =
    // 1.374 fails.
    Beam();
    r.t_ed = 90.0;
    EXPECT_EQ(Design(), SHEAR_THETA_RAISED | SHEAR_INTERACTION_EXCEEDED | SHEAR_NO_RESULT);
    EXPECT_NEAR(r.v_rd_max, 668.25, 1e-5);
    EXPECT_NEAR(r.a_sw[0], 6.5, 1e-5);
    EXPECT_NEAR(r.interaction[0], 1.374111, 1e-5);
    // Beyond 2 T/T_Rd,max,0 = 1 (T = 110 kNm) torsion fails.
    Beam();
    r.v_ed = 0.0;
    r.t_ed = 110.0;
    EXPECT_EQ(Design(), SHEAR_TORSION_FAILED | SHEAR_NO_RESULT | SHEAR_MIN_LINKS);
}

TEST_F(Shear_Test, TorsionOnAnUncrackedSectionAndWithoutTorsionSection)
{
    // German annex, compressed uncracked beam (N = -1000 kN, V = 50 kN),
    // T = 5 kNm above V b_w/4.5 = 3.333 kNm: no links in an uncracked section.
    Materials(GERMAN);
    Beam();
    r.uncracked_test = 1;
    r.n_ed = -1000.0;
    r.v_ed = 50.0;
    r.xi = 1.2;
    r.t_ed = 5.0;
    EXPECT_EQ(Design(),
              SHEAR_UNCRACKED | SHEAR_TORSION_UNREINFORCED | SHEAR_TORSION_FAILED | SHEAR_NO_RESULT);
    // A wall thicker than the section leaves no core: torsion not designed.
    Beam();
    r.t_ed = 5.0;
    r.t_ef = 40.0;
    EXPECT_EQ(Design() & (SHEAR_TORSION_FAILED | SHEAR_NO_RESULT), SHEAR_TORSION_FAILED | SHEAR_NO_RESULT);
}
