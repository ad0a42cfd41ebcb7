// shear_design_test.cpp - the shear engine by the current codes on the
// reference beam (tests/stbnch/shear_fixture.h): V_Rd,c, rho_l, cot theta,
// z, V_Rd,max, required and minimum links, dF_td and the flag word, checked
// against hand calculations after EN 1992-1-1 6.2.2, 6.2.3, 9.2.2 and
// DIN EN 1992-1-1/NA (6.7aDE), (6.7bDE), (9.5aDE); the entry's validation,
// error words and the edges of the link angle.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/stbnch/shear_fixture.h"

namespace {

// Hand values of the reference beam; k = 1 + sqrt(200/550) = 1.603023,
// rho_l = 1200/(300 * 550) = 0.727 %, f_ywd = 500/1.15 = 434.78 N/mm2,
// z = 0.9 d = 495 mm (x/d from the code's limit lies inside the section).
struct Beam_Case {
    Shear_Test::Code code;
    double v_rd_c, cot_theta, v_rd_max, a_sw, a_sw_min, delta_f_td;
    int link_class;
};

} // namespace

TEST_F(Shear_Test, ReferenceBeamRecommendedAndGermanAnnex)
{
    const Beam_Case cases[] = {
        // Recommended: f_cd = 30/1.5 = 20; v = 0.18/1.5 k (100 rho f_ck)^(1/3)
        // = 0.537519 > v_min = 0.035 k^1.5 f_ck^0.5 = 0.389079, V_Rd,c =
        // 0.537519 * 300 * 550 = 88.691 kN; cot theta = 2.5 (upper limit);
        // nu1 = 0.6 (1 - 30/250) = 0.528, V_Rd,max = 300 * 495 * 0.528 * 20 /
        // (2.5 + 0.4) = 540.745 kN; a_sw = V/(z f_ywd cot theta) = 250000 /
        // (495 * 434.78 * 2.5) = 4.6465 cm2/m; rho_w,min = 0.08 sqrt(30)/500,
        // a_sw,min = 10 * 300 * rho_w,min = 2.6291 cm2/m; dF_td = 0.5 * 250 *
        // 2.5 = 312.5 kN; link class 1 (bounds 1.0/1.0).
        {Shear_Test::RECOMMENDED, 88.690624, 2.5, 540.744828, 4.646465, 2.629068, 312.5, 1},
        // German annex: f_cd = 0.85 * 30/1.5 = 17; v = 0.15/1.5 k (...)^(1/3)
        // = 0.447932, V_Rd,c = 73.909 kN; V_Rd,cc = 0.24 * 30^(1/3) * 300 *
        // 495 = 110.742 kN, cot theta = 1.2/(1 - 110.742/250) = 2.154271
        // (within 1.0..3.0); nu1 = 0.75 nu2 = 0.75 (nu2 = 1 up to C50/60,
        // DIN EN 1992-1-1/NA, 6.2.3 (3)), V_Rd,max = 300 * 495 * 0.75 *
        // 17/(2.154271 + 1/2.154271) = 723.086 kN; a_sw =
        // 250000/(495 * 434.78 * 2.154271) = 5.3922 cm2/m; a_sw,min = 10 *
        // 300 * 0.16 * 2.896468/500 = 2.7806 cm2/m; dF_td = 0.5 * 250 *
        // 2.154271 = 269.284 kN; class 2 (0.3 * 723.1 < 250 < 0.6 * 723.1).
        {Shear_Test::GERMAN, 73.908854, 2.154271, 723.085771, 5.392154, 2.780609, 269.283898, 2},
    };
    for (const Beam_Case &c : cases) {
        SCOPED_TRACE(c.code);
        Materials(c.code);
        Beam();
        EXPECT_EQ(Design(), 0u);
        EXPECT_NEAR(r.v_rd_c, c.v_rd_c, 1e-5);
        EXPECT_NEAR(r.rho_l, 0.7272727, 1e-6);
        EXPECT_NEAR(r.z, 49.5, 1e-9);
        EXPECT_NEAR(r.theta, std::atan(1.0 / c.cot_theta) * 57.29577951308232, 1e-5);
        EXPECT_NEAR(r.v_rd_max, c.v_rd_max, 1e-5);
        EXPECT_NEAR(r.a_sw[0], c.a_sw, 1e-5);
        EXPECT_NEAR(r.a_sw_before_min, c.a_sw, 1e-5);
        EXPECT_NEAR(r.a_sw_min, c.a_sw_min, 1e-5);
        EXPECT_NEAR(r.delta_f_td, c.delta_f_td, 1e-5);
        EXPECT_EQ(r.link_class, c.link_class);
        EXPECT_NEAR(r.v_ed_tv, 250.0, 1e-9);
        EXPECT_NEAR(r.link_angle, 90.0, 0.0);
        // x/d written back: the limit 0.45 of C30/37.
        EXPECT_NEAR(r.xi, 0.45, 1e-12);
    }
}

TEST_F(Shear_Test, AxialForceAndTheWhollyCompressedOrTensionedSection)
{
    // N = -500 kN: sigma_cp = -500 * 10/1800 = -2.7778 N/mm2.
    // Recommended: V_Rd,c = (0.537519 + 0.15 * 2.7778) * 300 * 550 = 157.441 kN.
    r.n_ed = -500.0;
    EXPECT_EQ(Design(), 0u);
    EXPECT_NEAR(r.v_rd_c, 157.440624, 1e-5);
    EXPECT_NEAR(r.z, 49.5, 1e-9);

    // German: V_Rd,c = (0.447932 + 0.12 * 2.7778) * 165000 = 128.909 kN;
    // V_Rd,cc = 0.24 * 30^(1/3) (1 - 1.2 * 2.7778/17) 300 * 495 = 89.028 kN,
    // cot theta = (1.2 + 1.4 * 2.7778/17)/(1 - 89.028/250) = 2.218950.
    Materials(GERMAN);
    Beam();
    r.n_ed = -500.0;
    EXPECT_EQ(Design(), 0u);
    EXPECT_NEAR(r.v_rd_c, 128.908854, 1e-5);
    EXPECT_NEAR(r.theta, std::atan(1.0 / 2.218950283) * 57.29577951308232, 1e-6);

    // Compression zone beyond the section (x = 1.2 d > h): z = 2/3 h = 400 mm,
    // A_sl ignored: v = 0 < v_min, V_Rd,c = (0.389079 + 0.15 * 2.7778) *
    // 165000 = 132.948 kN (v_min governs); V_Rd,max = 300 * 400 * 0.528 * 20/
    // 2.9 = 436.966 kN; a_sw = 250000/(400 * 434.78 * 2.5) = 5.75 cm2/m.
    Materials(RECOMMENDED);
    Beam();
    r.n_ed = -500.0;
    r.xi = 1.2;
    EXPECT_EQ(Design(), SHEAR_VMIN_GOVERNS);
    EXPECT_NEAR(r.z, 40.0, 1e-9);
    EXPECT_NEAR(r.rho_l, 0.0, 0.0);
    EXPECT_NEAR(r.v_rd_c, 132.948092, 1e-5);
    EXPECT_NEAR(r.v_rd_max, 436.965517, 1e-5);
    EXPECT_NEAR(r.a_sw[0], 5.75, 1e-9);

    // N = +300 kN without a compression zone: z = h - both axis distances =
    // 500 mm; sigma_cp = +1.6667, V_Rd,c = (0.537519 - 0.15 * 1.6667) *
    // 165000 = 47.441 kN; cot theta at its least value 1.0 with flag 4;
    // V_Rd,max = 300 * 500 * 0.528 * 20/2 = 792 kN; a_sw = 250000/(500 *
    // 434.78) = 11.5 cm2/m; dF_td = 0.5 * 250 * 1.0 = 125 kN.
    Tension_Beam();
    EXPECT_EQ(Design(), SHEAR_TENSION_STRUT);
    EXPECT_NEAR(r.z, 50.0, 1e-9);
    EXPECT_NEAR(r.v_rd_c, 47.440624, 1e-5);
    EXPECT_NEAR(r.theta, 45.0, 1e-9);
    EXPECT_NEAR(r.v_rd_max, 792.0, 1e-6);
    EXPECT_NEAR(r.a_sw[0], 11.5, 1e-9);
    EXPECT_NEAR(r.delta_f_td, 125.0, 1e-9);
}

TEST_F(Shear_Test, FlangedSectionUnderCompressionTakesItsGrossArea)
{
    // T section b_w = 30, flange 100 x 15 cm, gross A = 30 * 45 + 100 * 15 =
    // 2850 cm2. N = -500 kN: sigma_cp = -500 * 10/2850 = -1.75439 N/mm2
    // (EN 1992-1-1, 6.2.2 (1)); V_Rd,c = (0.537519 + 0.15 * 1.75439) * 165000
    // = 132.112 kN.
    T_Beam();
    r.n_ed = -500.0;
    EXPECT_EQ(Design(), 0u);
    EXPECT_NEAR(r.v_rd_c, 132.111677, 1e-5);
}

TEST_F(Shear_Test, CoverLimitsTheLeverArmUnderTheGermanAnnexOnly)
{
    // DIN EN 1992-1-1/NA, 6.2.3 (1): d = 50 cm, c = 4 cm: z = min(0.9 * 500,
    // 500 - 40 - 30) = 430 mm; the recommended values keep 450 mm.
    for (Code code : {GERMAN, RECOMMENDED}) {
        Materials(code);
        Beam();
        r.d = 50.0;
        r.cover_longitudinal = 4.0;
        Design();
        EXPECT_NEAR(r.z, code == GERMAN ? 43.0 : 45.0, 1e-9);
    }
    // A cover that leaves no lever arm: 41.
    Materials(GERMAN);
    Beam();
    r.cover_longitudinal = 55.0;
    EXPECT_EQ(Design(), SHEAR_UNUSABLE);
}

TEST_F(Shear_Test, StrutAngleRaisedOrStrutFailing)
{
    // V = 700 kN > V_Rd,max(cot 2.5) = 540.7 kN: sin 2 theta = 2 * 700000 /
    // (300 * 495 * 0.528 * 20) = 0.892766, theta = 31.6115 deg, cot theta =
    // 1.624749; V_Rd,max = V; a_sw = 700000/(495 * 434.78 * 1.624749) =
    // 20.0186 cm2/m; dF_td = 0.5 * 700 * 1.624749 = 568.662 kN.
    r.v_ed = 700.0;
    EXPECT_EQ(Design(), SHEAR_THETA_RAISED);
    EXPECT_NEAR(r.theta, 31.611456, 1e-6);
    EXPECT_NEAR(r.v_rd_max, 700.0, 1e-9);
    EXPECT_NEAR(r.a_sw[0], 20.018634, 1e-5);
    EXPECT_NEAR(r.delta_f_td, 568.662087, 1e-5);

    // V = 800 kN: sin 2 theta would be 1.0203 > 1: failed against the
    // largest V_Rd,max of the range 1 <= cot theta <= 2.5 (EN 1992-1-1,
    // 6.2.3 (2)), at 45 degrees: 300 * 495 * 0.528 * 20/2 = 784.08 kN; no
    // links; within 0.5 nu b_w d f_cd (below).
    Beam();
    r.v_ed = 800.0;
    EXPECT_EQ(Design(), SHEAR_NO_RESULT | SHEAR_FAILED);
    EXPECT_NEAR(r.v_rd_max, 784.08, 1e-9);
    EXPECT_NEAR(r.theta, 45.0, 1e-9);

    // German annex, c = 3 cm: z = 550 - 30 - 30 = 490 mm; V = 940 kN:
    // V_Rd,cc = 0.24 * 30^(1/3) * 300 * 490 = 109.62 kN, cot theta = 1.2/(1 -
    // 109.62/940) = 1.3584 gives 300 * 490 * 0.75 * 17/(1.3584 + 0.7362) =
    // 894.81 kN; sin 2 theta = 2 * 940/1874.25 > 1: failed against the
    // largest V_Rd,max of 1 <= cot theta, 1874.25/2 = 937.125 kN, below 0.5 *
    // 0.675 * 300 * 550 * 17 = 946.69 kN of 6.2.2 (6).
    Materials(GERMAN);
    Beam();
    r.cover_longitudinal = 3.0;
    r.v_ed = 940.0;
    EXPECT_EQ(Design(), SHEAR_NO_RESULT | SHEAR_FAILED);
    EXPECT_NEAR(r.v_rd_max, 937.125, 1e-9);
    EXPECT_NEAR(r.theta, 45.0, 1e-9);
    Materials(RECOMMENDED);
    EXPECT_NEAR(r.v_rd_c, -1.0, 0.0);
    EXPECT_NEAR(r.a_sw[0], 0.0, 0.0);

    // V = 900 kN > 0.5 nu b_w d f_cd = 0.5 * 0.528 * 300 * 550 * 20 = 871.2 kN
    // (EN 1992-1-1, 6.2.2 (6)): the bound in place of V_Rd,max, named by
    // its bit.
    Beam();
    r.v_ed = 900.0;
    EXPECT_EQ(Design(), SHEAR_NO_RESULT | SHEAR_FAILED | SHEAR_UPPER_BOUND);
    EXPECT_NEAR(r.v_rd_max, 871.2, 1e-9);

    // A user angle is kept: no raise.
    Beam();
    r.v_ed = 700.0;
    r.theta_user = 30.0;
    EXPECT_EQ(Design(), SHEAR_NO_RESULT | SHEAR_FAILED);
    EXPECT_NEAR(r.theta, 30.0, 1e-9);
}

// Inclined links on the recommended values (EN 1992-1-1, 6.2.3 (2), (4)):
// 1 <= cot theta <= 2.5 for any link angle alpha, V_Rd,max of (6.14) =
// b_w z nu_1 f_cd (cot theta + cot alpha)/(1 + cot^2 theta) with b_w z nu_1
// f_cd = 300 * 495 * 0.528 * 20 = 1568.16 kN. Where V exceeds V_Rd,max at
// cot 2.5 the strut is steepened to V_Rd,max = V: s = V/1568.16, cot theta
// = (1 + sqrt(1 - 4 s (s - cot alpha)))/(2 s); a_sw = V/(z f_ywd sin alpha
// (cot theta + cot alpha)) (6.13), dF_td = 0.5 V (cot theta - cot alpha)
// (6.18). alpha 45 deg: V_Rd,max(2.5) = 1568.16 * 3.5/7.25 = 757.04 kN;
// alpha 60 deg: 665.62 kN. The term is greatest at cot theta = sqrt(1 +
// cot^2 alpha) - cot alpha < 1, so the range's largest V_Rd,max is at cot 1:
// alpha 85 deg gives 1568.16 * (1 + 0.087489)/2 = 852.678 kN < 860 kN
// (below 0.5 nu b_w d f_cd = 871.2 kN of 6.2.2 (6)): failed at 45 deg.
TEST_F(Shear_Test, InclinedLinksSteepenTheStrutWithinTheRange)
{
    const struct {
        double alpha, v, cot, a_sw, delta_f_td;
        unsigned flags;
        double v_rd_max;
    } cases[] = {
        {45.0, 800.0, 2.366028, 15.617443, 546.411141, SHEAR_THETA_RAISED, 800.0},
        {60.0, 700.0, 2.364322, 12.767203, 625.440070, SHEAR_THETA_RAISED, 700.0},
        {60.0, 760.0, 2.152246, 14.938507, 598.460361, SHEAR_THETA_RAISED, 760.0},
        {85.0, 860.0, 1.0, 0.0, 0.0, SHEAR_NO_RESULT | SHEAR_FAILED, 852.678111},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.alpha << " deg, V " << c.v);
        Beam();
        r.link_angle = c.alpha;
        r.v_ed = r.v_ed_strut = c.v;
        EXPECT_EQ(Design(), c.flags);
        EXPECT_NEAR(r.theta, std::atan(1.0 / c.cot) * 57.29577951308232, 1e-5);
        EXPECT_NEAR(r.v_rd_max, c.v_rd_max, 1e-5);
        if (c.flags & SHEAR_FAILED)
            continue;
        EXPECT_NEAR(r.a_sw[0], c.a_sw, 1e-5);
        EXPECT_NEAR(r.delta_f_td, c.delta_f_td, 1e-5);
    }
}

TEST_F(Shear_Test, SimplifiedAndUserStrutAngle)
{
    // cot theta = 1.2: theta = 39.8056 deg, V_Rd,max = 300 * 495 * 0.528 * 20
    // /(1.2 + 1/1.2) = 771.226 kN, a_sw = 250000/(495 * 434.78 * 1.2) =
    // 9.6801 cm2/m; under axial tension 45 deg with flag 4.
    r.simplified_strut = 1;
    EXPECT_EQ(Design(), 0u);
    EXPECT_NEAR(r.theta, 39.805571, 1e-6);
    EXPECT_NEAR(r.v_rd_max, 771.226230, 1e-5);
    EXPECT_NEAR(r.a_sw[0], 9.680135, 1e-5);
    Tension_Beam();
    r.simplified_strut = 1;
    EXPECT_EQ(Design(), SHEAR_TENSION_STRUT);
    EXPECT_NEAR(r.theta, 45.0, 1e-9);

    // A user angle of 30 deg (cot 1.732) limits the code's 2.5; one of 60 deg
    // (cot 0.577) is held at the least cot theta 1.0.
    struct Case { double user, theta; };
    for (Case c : {Case{30.0, 30.0}, Case{60.0, 45.0}}) {
        Beam();
        r.theta_user = c.user;
        Design();
        EXPECT_NEAR(r.theta, c.theta, 1e-9);
    }
}

TEST_F(Shear_Test, MinimumShearResistanceGoverns)
{
    // A_sl = 2 cm2: v = 0.12 k (100 * 0.001212 * 30)^(1/3) = 0.295808 <
    // v_min = 0.389079: V_Rd,c = 0.389079 * 165000 = 64.198 kN, flag 65536.
    r.as_tension = 2.0;
    EXPECT_EQ(Design(), SHEAR_VMIN_GOVERNS);
    EXPECT_NEAR(r.v_rd_c, 64.198092, 1e-5);
    // Without the v_min switch the plain value: 0.295808 * 165000 = 48.808 kN.
    Beam();
    r.as_tension = 2.0;
    r.v_min_switch = 0;
    EXPECT_EQ(Design(), 0u);
    EXPECT_NEAR(r.v_rd_c, 48.808332, 1e-5);

    // German annex, d = 70 cm: kappa_1 = 0.0525 - 0.000075 * (700 - 600) =
    // 0.045, k = 1 + sqrt(200/700) = 1.534522, v_min = 0.045/1.5 k^1.5
    // sqrt(30) = 0.312350, V_Rd,c = 0.312350 * 300 * 700 = 65.594 kN.
    Materials(GERMAN);
    Beam();
    r.h = 75.0;
    r.d = 70.0;
    r.as_tension = 2.0;
    EXPECT_EQ(Design() & SHEAR_VMIN_GOVERNS, SHEAR_VMIN_GOVERNS);
    EXPECT_NEAR(r.v_rd_c, 65.593539, 1e-5);
}

TEST_F(Shear_Test, MinimumLinksOfBeamsAndSlabs)
{
    // V = 50 kN < V_Rd,c = 88.69 kN: no links needed, the minimum 2.6291
    // cm2/m governs (flag 2).
    r.v_ed = 50.0;
    EXPECT_EQ(Design(), SHEAR_MIN_LINKS);
    EXPECT_NEAR(r.a_sw_before_min, 0.0, 0.0);
    EXPECT_NEAR(r.a_sw[0], 2.629068, 1e-5);
    EXPECT_NEAR(r.a_sw_min, 2.629068, 1e-5);

    // Slab (member type 2) with V <= V_Rd,c: no minimum, note 1024 for b/h < 5
    // (given a strut shear force).
    Beam();
    r.v_ed = 50.0;
    r.v_ed_strut = 50.0;
    r.member_type = 2;
    EXPECT_EQ(Design(), SHEAR_SLAB_MIN_LINKS);
    EXPECT_NEAR(r.a_sw[0], 0.0, 0.0);

    // Slab with V > V_Rd,c: the German annex allows 0.6 of the beam minimum
    // (0.6 * 2.780609 = 1.668366 < 5.392 required); the recommended rules keep
    // the beam minimum (EN 1992-1-1, 9.3.2 (2)): V = 100 kN, a_sw = 100000 /
    // (495 * 434.78 * 2.5) = 1.8586 < 2.6291.
    Materials(GERMAN);
    Beam();
    r.member_type = 2;
    EXPECT_EQ(Design(), 0u);
    EXPECT_NEAR(r.a_sw_min, 1.668366, 1e-5);
    Materials(RECOMMENDED);
    Beam();
    r.member_type = 2;
    r.v_ed = 100.0;
    EXPECT_EQ(Design(), SHEAR_MIN_LINKS);
    EXPECT_NEAR(r.a_sw_min, 2.629068, 1e-5);

    // Wide beam of member type 1 under the German annex, b/h = 4.5 and 6 with
    // V > V_Rd,c: 0.8 and 0.6 of the beam minimum (10 * 0.16 * 2.896468/500
    // per cm of width).
    Materials(GERMAN);
    struct Case { double b, factor; };
    for (Case c : {Case{270.0, 0.8}, Case{360.0, 0.6}}) {
        Beam();
        r.member_type = 1;
        r.web_width = c.b;
        r.v_ed = 2000.0;
        Design();
        EXPECT_NEAR(r.a_sw_min, c.factor * 10.0 * c.b * 10.0 * 0.16 * 2.896468153816889 / 500.0, 1e-6);
    }
}

TEST_F(Shear_Test, LongitudinalRaiseInsteadOfLinks)
{
    // Member type 1 with the method switch: V = 100 kN needs v = 100000/165000
    // = 0.606061 = 0.12 k (100 rho 30)^(1/3): rho = 0.01 (0.606061/(0.12 k))^3
    // /30 = 1.0425 %; no links, flag 256.
    r.member_type = 1;
    r.method = 1;
    r.min_links = 0;
    r.v_ed = 100.0;
    EXPECT_EQ(Design(), SHEAR_LONGITUDINAL_RAISED);
    EXPECT_NEAR(r.rho_l, 1.042471, 1e-5);
    EXPECT_NEAR(r.v_rd_c, 100.0, 1e-6);
    EXPECT_NEAR(r.a_sw[0], 0.0, 0.0);

    // V = 200 kN would need more than 2 %: links are designed (a_sw = 200000 /
    // (495 * 434.78 * 2.5) = 3.7172 cm2/m), rho_l stays the given 0.727 %.
    Beam();
    r.member_type = 1;
    r.method = 1;
    r.min_links = 0;
    r.v_ed = 200.0;
    EXPECT_EQ(Design(), 0u);
    EXPECT_NEAR(r.rho_l, 0.7272727, 1e-6);
    EXPECT_NEAR(r.a_sw[0], 3.717172, 1e-5);
}

TEST_F(Shear_Test, ProvidedLinksRaiseVRdMax)
{
    // 10 cm2/m provided for 4.6465 required: cot theta' = 2.5 * 4.6465/10 =
    // 1.161616, V_Rd,max = 300 * 495 * 0.528 * 20/(1.161616 + 1/1.161616) =
    // 775.363 kN, flag 131072; theta stays.
    r.links_provided = 10.0;
    EXPECT_EQ(Design(), SHEAR_VRDMAX_PROVIDED);
    EXPECT_NEAR(r.v_rd_max, 775.362703, 1e-5);
    EXPECT_NEAR(r.theta, 21.801409, 1e-6);
    // Far more links than needed: cot theta' is held at the least value 1.0,
    // V_Rd,max = 1568.16/2 = 784.08 kN.
    Beam();
    r.links_provided = 100.0;
    Design();
    EXPECT_NEAR(r.v_rd_max, 784.08, 1e-6);
}

TEST_F(Shear_Test, NonDirectionalDesignOfARectangle)
{
    // V_z = 100 kN (along h), V_y = 300 kN: lambda = 60/30 = 2, r = 2 * 300/
    // 100 = 6 > 1: m = 1/6, side h = 60 cm, lambda = 0.5, s = sqrt(m) =
    // 0.408248; b_w = 600 (0.408248 (0.5 - 1) + 1) = 477.526 mm; delta = 1 +
    // 2/3 s = 1.272166; phi = 1 + s (2/sqrt(1.25) - 1) = 1.322048; V =
    // sqrt(100^2 + 300^2) = 316.228 kN. V_Rd,max = 477.526 * 495 * 0.528 * 20
    // /1.272166/2.9 = 676.588 kN; a_sw = 10 V phi/(z f_ywd 2.5) = 7.7702;
    // V_Rd,c: rho = 1200/(477.526 * 550), v = 0.12 k (100 rho 30)^(1/3),
    // 120.910 kN.
    r.v_ed = 100.0;
    r.v_ed_2 = 300.0;
    EXPECT_EQ(Design(), 0u);
    EXPECT_NEAR(r.v_rd_max, 676.587665, 1e-5);
    EXPECT_NEAR(r.a_sw[0], 7.770161, 1e-5);
    EXPECT_NEAR(r.v_rd_c, 120.909733, 1e-5);

    // Shear across only: the web is h = 600 mm wide; V_Rd,max = 600 * 495 *
    // 0.528 * 20/2.9 = 1081.490 kN; V_Rd,c with rho = 1200/(600 * 550):
    // v = 0.426629, 140.788 kN.
    Beam();
    r.v_ed = 0.0;
    r.v_ed_2 = 100.0;
    EXPECT_EQ(Design(), SHEAR_MIN_LINKS);
    EXPECT_NEAR(r.v_rd_max, 1081.489655, 1e-5);
    EXPECT_NEAR(r.v_rd_c, 140.787590, 1e-5);
}

TEST_F(Shear_Test, LinkAngleEdges)
{
    // Reduced in steps of 90 and held between 45 and 90 degrees; written back.
    struct Case { double given, used; };
    const Case cases[] = {{120.0, 45.0}, {0.0, 90.0}, {89.5, 90.0}, {200.0, 45.0}, {250.0, 70.0},
                          {-30.0, 60.0}, {1e300, 90.0}, {NAN, 90.0},  {60.0, 60.0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.given);
        Beam();
        r.link_angle = c.given;
        Design();
        EXPECT_NEAR(r.link_angle, c.used, 1e-9);
    }
    // alpha = 60: a_sw = 250000/(495 * 434.78 * sin 60 (2.5 + cot 60)) =
    // 4.3587; V_Rd,max = 300 * 495 * 0.528 * 20 (2.5 + 0.57735)/(1 + 6.25) =
    // 665.624 kN; dF_td = 0.5 * 250 (2.5 - 0.57735) = 240.331 kN; a_sw,min =
    // 10 * 300 * sin 60 * 0.08 sqrt(30)/500 = 2.2768.
    Beam();
    r.link_angle = 60.0;
    Design();
    EXPECT_NEAR(r.a_sw[0], 4.358681, 1e-5);
    EXPECT_NEAR(r.v_rd_max, 665.624496, 1e-5);
    EXPECT_NEAR(r.delta_f_td, 240.331216, 1e-5);
    EXPECT_NEAR(r.a_sw_min, 2.276840, 1e-5);
}

TEST_F(Shear_Test, OlderGermanAndAustrianCodes)
{
    // DIN 1045-1 (8.08): C_Rd,c = 0.10, V_Rd,c = 73.909 kN as under the
    // German annex, cot theta 2.154271, nu = alpha_c = 0.75: V_Rd,max = 300 *
    // 495 * 0.75 * 17/(2.154271 + 0.464194) = 723.086 kN; f_ctd = 0.7 *
    // 2.896468/1.8 = 1.12640 (plain-concrete factor).
    Materials(DIN1045_1);
    Beam();
    EXPECT_EQ(Design(), 0u);
    EXPECT_NEAR(r.v_rd_c, 73.908854, 1e-5);
    EXPECT_NEAR(r.theta, std::atan(1.0 / 2.154271187) * 57.29577951308232, 1e-6);
    EXPECT_NEAR(r.v_rd_max, 723.085771, 1e-5);
    EXPECT_NEAR(r.fctd, 1.126404, 1e-6);

    // OENORM B 4700: tau_Rd = 0.09 * 30^(1/3) = 0.279651; V_Rd,c = 300 * 550
    // (1.2 + 40 * 0.007273) 0.279651 = 68.794 kN; steel stress 300 of 434.78
    // (f = 0.69): cot theta = 2.5 - 0.9 * 0.69 = 1.879; a_sw,min = 10 * 300 *
    // 0.15 * 2.9/434.78 = 3.0015 cm2/m (f_ctm 2.9 of the OENORM table).
    Materials(OENORM);
    Beam();
    Design();
    EXPECT_NEAR(r.v_rd_c, 68.794128, 1e-5);
    EXPECT_NEAR(r.theta, std::atan(1.0 / 1.879) * 57.29577951308232, 1e-6);
    EXPECT_NEAR(r.a_sw_min, 3.0015, 1e-9);
}

TEST_F(Shear_Test, InvalidDataGiveTheErrorWords)
{
    struct Case { double v, t; uint32_t word; };
    const Case cases[] = {{0.0, 0.0, 1u}, {250.0, 0.0, 9u}, {0.0, 30.0, 33u}, {250.0, 30.0, 105u}};
    for (const Case &c : cases) {
        Beam();
        r.h = 0.0;
        r.v_ed = c.v;
        r.t_ed = c.t;
        EXPECT_EQ(Design(), c.word);
        // Results stay at their reset values.
        EXPECT_NEAR(r.v_rd_c, -1.0, 0.0);
        EXPECT_NEAR(r.v_rd_max, -1.0, 0.0);
        EXPECT_NEAR(r.t_rd_max, -1.0, 0.0);
        EXPECT_NEAR(r.a_sw[0], 0.0, 0.0);
    }
    // Each invalid field alone, a missing material set or annex, NaN.
    auto Word = [&](auto change) {
        Beam();
        change();
        return Design();
    };
    EXPECT_EQ(Word([&] { r.web_width = 0.0; }), 9u);
    EXPECT_EQ(Word([&] { r.edge_distance_1 = 0.0; }), 9u);
    EXPECT_EQ(Word([&] { r.edge_distance_2 = 0.0; }), 9u);
    EXPECT_EQ(Word([&] { r.d = NAN; }), 9u);
    EXPECT_EQ(Word([&] { r.area = 0.0; }), 9u);
    EXPECT_EQ(Word([&] { r.second_moment = 0.0; }), 9u);
    EXPECT_EQ(Word([&] { r.materials = nullptr; }), 9u);
    Nad_Ec2_Params *annex = set.annex;
    EXPECT_EQ(Word([&] { set.annex = nullptr; }), 9u);
    set.annex = annex;
    EXPECT_EQ(Shear_Design(1, nullptr), 1u);
    // Mode 0 refuses a concrete of the current codes.
    Beam();
    r.link_steel = 2;
    EXPECT_EQ(Shear_Design(0, &r), 9u);
}

TEST_F(Shear_Test, UnusableLinkSteelGives41)
{
    // Glass-fibre bar, an index beyond the table, a free steel that is the
    // glass-fibre bar or has no strength.
    EXPECT_EQ(([&] { r.link_steel = 5; return Design(); })(), SHEAR_UNUSABLE);
    Beam();
    r.link_steel = 14;
    EXPECT_EQ(Design(), SHEAR_UNUSABLE);
    Beam();
    r.link_steel = -1;
    EXPECT_EQ(Design(), SHEAR_UNUSABLE);
    Beam();
    r.link_steel = 13;
    set.steel[0].fyd = 0.0;
    EXPECT_EQ(Design(), SHEAR_UNUSABLE);
    EXPECT_NEAR(r.v_rd_c, -1.0, 0.0);
    // A free steel with strength: f_ywk = f_yd gamma_s, the same links.
    Materials(RECOMMENDED);
    Beam();
    r.link_steel = 13;
    EXPECT_EQ(Design(), 0u);
    EXPECT_NEAR(r.a_sw[0], 4.646465, 1e-5);
}

TEST_F(Shear_Test, GlassFibreLongitudinalBars)
{
    // C_Rd,c = 0.138/1.5 = 0.092 (sigma_cp ignored): V_Rd,c = max(0.092 k
    // (21.818)^(1/3), v_min) 165000 = 67.996 kN; above it the design fails.
    Materials(RECOMMENDED, C30_37, 5);
    Beam();
    r.v_ed = 50.0;
    EXPECT_EQ(Design() & ~SHEAR_MIN_LINKS, 0u);
    EXPECT_NEAR(r.v_rd_c, 0.092 * 1.6030226891555273 * std::cbrt(100.0 * 1200.0 / 165000.0 * 30.0) * 165.0, 1e-6);
    Beam();
    EXPECT_EQ(Design(), SHEAR_NO_RESULT | SHEAR_FAILED);
    EXPECT_NEAR(r.a_sw[0], 0.0, 0.0);
}

TEST_F(Shear_Test, OneFlangeSectionWithTheWiderWebIsTurned)
{
    // Web 60 cm, "flange" 30 cm x 20 cm: the wide part becomes the flange at
    // the other face (thickness 60 - 20 = 40 cm), the faces exchange.
    r.section_kind = 1;
    r.web_width = 60.0;
    r.flange_width_1 = 30.0;
    r.flange_thickness_1 = 20.0;
    r.centroid_depth = 35.0;
    r.edge_distance_1 = 4.0;
    r.edge_distance_2 = 6.0;
    r.m_ed = 100.0;
    Design();
    EXPECT_NEAR(r.web_width, 30.0, 0.0);
    EXPECT_NEAR(r.flange_width_1, 60.0, 0.0);
    EXPECT_NEAR(r.flange_thickness_1, 40.0, 0.0);
    EXPECT_NEAR(r.centroid_depth, 25.0, 0.0);
    EXPECT_NEAR(r.edge_distance_1, 6.0, 0.0);
    EXPECT_NEAR(r.edge_distance_2, 4.0, 0.0);
    EXPECT_NEAR(r.m_ed, -100.0, 0.0);
}

TEST_F(Shear_Test, SuppressedLinksAndLatticeGirders)
{
    r.links_suppressed = 1;
    EXPECT_EQ(Design(), SHEAR_JOINT_WITHOUT_LINKS);
    EXPECT_NEAR(r.v_rd_c, 0.0, 0.0);
    EXPECT_NEAR(r.v_rd_max, 0.0, 0.0);
    EXPECT_NEAR(r.delta_f_td, 0.0, 0.0);

    // Lattice girders (f_ywk 420): cot theta = max cot theta 2.5 without a
    // user angle; joint settings reset; a_sw = 250000/(495 * 420/1.15 * 2.5).
    Beam();
    r.link_steel = 6;
    r.joint_share = 0.5;
    r.joint_normal = 10.0;
    r.joint_dynamic = 1;
    Design();
    EXPECT_NEAR(r.theta, 21.801409, 1e-6);
    EXPECT_NEAR(r.a_sw[0], 250000.0 * 10.0 / (495.0 * 420.0 / 1.15 * 2.5), 1e-9);
    EXPECT_NEAR(r.joint_share, 1.0, 0.0);
    EXPECT_NEAR(r.joint_normal, 0.0, 0.0);
    EXPECT_EQ(r.joint_dynamic, 0);
}

// Lightweight concrete under the German annex set (density 1600 kg/m3,
// class of f_ck = 30): f_lcd = 0.75 * 30/1.5 = 15 N/mm2 (alpha_lcc 0.75),
// eta_1 = 0.4 + 0.6 * 1600/2200 = 0.836364 (EN 1992-1-1, 11.3.1), f_lcd
// eta_1 = 12.545455; V_Rd,cc = 0.24 * 30^(1/3) eta_1 * 300 * 495 = 92.620
// kN, cot theta = 1.2/(1 - 92.620/250) = 1.906219 (below the lightweight
// limit 2.0); nu_1l = 0.5 (1 - 30/250) = 0.44 (EN 1992-1-1, 11.6.2 (1)),
// V_Rd,max = 300 * 495 * 0.44 * 12.545455/(1.906219 + 1/1.906219) =
// 337.220 kN; v = 0.15/1.5 k (100 rho f_ck)^(1/3) = 0.447932 > v_min,
// V_Rd,c = 0.447932 * eta_1 * 300 * 550 = 61.815 kN; a_sw = 250000/(495 *
// 434.78 * 1.906219) = 6.0938 cm2/m.
// V = 500 kN exceeds 0.5 eta_1 nu_l b_w d f_lcd = 0.5 * 0.836364 * 0.44 *
// 300 * 550 * 15 = 455.4 kN (EN 1992-1-1, 11.6.1 (2)): failed with that
// limit (without eta_1 it would be 544.5 kN).
TEST_F(Shear_Test, LightweightConcreteUnderTheGermanAnnex)
{
    Materials(GERMAN);
    set.concrete[0].density = 1600.0;
    set.concrete[0].alpha_cc = 0.0; // taken anew: alpha_lcc
    ASSERT_EQ(Stbmat_Design_Laws(&set, 0), 0);
    ASSERT_EQ(set.concrete[0].lightweight, 1);
    ASSERT_NEAR(set.concrete[0].fcd, 15.0, 1e-12);

    Beam();
    EXPECT_EQ(Design(), 0u);
    EXPECT_NEAR(r.theta, std::atan(1.0 / 1.906218940) * 57.29577951308232, 1e-6);
    EXPECT_NEAR(r.v_rd_max, 337.219865, 1e-5);
    EXPECT_NEAR(r.v_rd_c, 61.814678, 1e-5);
    EXPECT_NEAR(r.a_sw_before_min, 6.093823, 1e-5);

    Beam();
    r.v_ed = 500.0;
    EXPECT_EQ(Design(), SHEAR_NO_RESULT | SHEAR_FAILED | SHEAR_UPPER_BOUND);
    EXPECT_NEAR(r.v_rd_max, 455.4, 1e-9);
}

// A bridge (EN 1992-2) under the German annex set, the reference beam in
// tension (N = +300 kN, no compression zone, z = 600 - 50 - 50 = 500 mm):
// sigma_cp = 1.6667 N/mm2, V_Rd,cc = 0.24 * 30^(1/3) (1 + 1.2 * 1.6667/17)
// * 300 * 500 = 125.020 kN > V = 100 kN, so cot theta takes its least
// value, 1.0 (DIN EN 1992-2/NA, 6.2.3 (2): 1.0 <= cot theta <= 1.75);
// V_Rd,max = 300 * 500 * 0.75 * 17/2 = 956.25 kN (nu_1 = 0.75); V_Rd,c =
// (0.447932 - 0.12 * 1.6667) * 300 * 550 = 40.909 kN; a_sw = 100000/(500 *
// 434.78) = 4.6 cm2/m; dF_td = 0.5 * 100 * 1.0 = 50 kN.
TEST_F(Shear_Test, BridgeInTensionUnderTheGermanAnnex)
{
    Materials(GERMAN);
    set.ec2 = 0;
    set.ec2_bridge = 1;
    ASSERT_EQ(Stbmat_Design_Laws(&set, 0), 0);
    ASSERT_NEAR(set.concrete[0].fcd, 17.0, 1e-12);
    Tension_Beam();
    r.v_ed = 100.0;
    EXPECT_EQ(Design(), SHEAR_TENSION_STRUT);
    EXPECT_NEAR(r.z, 50.0, 1e-9);
    EXPECT_NEAR(r.theta, 45.0, 1e-9);
    EXPECT_NEAR(r.v_rd_max, 956.25, 1e-6);
    EXPECT_NEAR(r.v_rd_c, 40.908854, 1e-5);
    EXPECT_NEAR(r.a_sw_before_min, 4.6, 1e-9);
    EXPECT_NEAR(r.delta_f_td, 50.0, 1e-9);
}
