// Tests of the fatigue check of a standard section (EN 1992-1-1, 6.8).
//
// Reference: rectangle b = 30 cm, h = 60 cm, d = 55 cm, C30/37, B500B, 4 bars
// 16 mm at the bottom, the pair of moments 120 / 40 kNm acting in turn,
// service state (partial factors 1.0, concrete linear with E_cm). The
// cracked section is linear, so every stress of the 40-kNm state is a third
// of the 120-kNm state. f_cd,fat = k1 beta_cc(28) f_cd (1 - f_ck/250) =
// 0.85 * 1.0 * 20 * 0.88 = 14.96 N/mm2 ((6.76), recommended values,
// f_cd = 30/1.5); Delta sigma_Rsk / gamma_S,fat = 162.5 / 1.15 (Table 6.3N).
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "stbnch/fatigue_shear_rules.h"
#include "stbnch/shear_design.h"
#include "stbnch/shear_params.h"
#include "stbnch/swing_check_section.h"
#include "stbnch/swing_record.h"
#include "tests/stbnch/service_fixture.h"

namespace {

const double FCD_FAT = 0.85 * 1.0 * (30.0 / 1.5) * (1.0 - 30.0 / 250.0);
const double RANGE_STEEL = 162.5 / 1.15;

class Fatigue_Check_Test : public Service_Test {
  protected:
    double n[3] = {0.0, 0.0, 0.0};
    double m[3] = {120.0, 40.0, 0.0};
    double v[3] = {0.0, 0.0, 0.0};
    Fatigue_Record r{};

    void SetUp() override
    {
        Service_Test::SetUp();
        Service_State();
        Reference();
    }

    void Reference()
    {
        Calc15_Init_Fatigue_Params(&r);
        r.n_comb = 2;
        r.n_values = n;
        r.m_values = m;
        r.v_values = v;
        r.section_kind = 0;
        r.width = 30.0;
        r.depth = 60.0;
        r.dist_top = r.dist_bottom = 5.0;
        r.materials = &set;
        r.range_limit_steel = RANGE_STEEL;
        r.fcd_fat = FCD_FAT;
        r.range_limit_links = RANGE_STEEL;
        r.check_steel = 1;
        r.check_concrete = 1;
        r.raise = 0;
        r.link_steel = B500B;
        r.as_bottom = AS_4_16;
    }

    double Alpha_E() const { return set.steel[0].es / set.concrete[0].ecm; }
    Cracked_Rectangle Hand() const { return Cracked_State(30.0, 55.0, AS_4_16, Alpha_E(), 120.0); }

    // The shear design of one combination as the check hands it over.
    Shear_Params Shear(double v_ed, double link_angle)
    {
        Shear_Params p;
        Calc15_Init_Shear_Params(&p);
        p.section_kind = 0;
        p.web_width = 30.0;
        p.h = 60.0;
        p.area = 1800.0;
        p.second_moment = 540000.0;
        p.centroid_depth = 30.0;
        p.edge_distance_1 = p.edge_distance_2 = 5.0;
        p.link_angle = link_angle;
        p.link_steel = B500B;
        p.materials = &set;
        p.as_tension = AS_4_16;
        p.d = 55.0;
        p.v_ed = p.v_ed_strut = v_ed;
        Shear_Design(1, &p);
        return p;
    }
};

TEST_F(Fatigue_Check_Test, SteelRangeOfThePair)
{
    const Cracked_Rectangle hand = Hand();
    EXPECT_EQ(Swing_Check_Section(1, &r), 0);
    EXPECT_NEAR(r.sigma_max_bottom, hand.sigma_s, 0.02);
    EXPECT_NEAR(r.sigma_min_bottom, hand.sigma_s / 3.0, 0.02);
    EXPECT_NEAR(r.sigma_max_bottom_given, r.sigma_max_bottom, 1e-12);
    EXPECT_NEAR(r.sigma_min_bottom_given, r.sigma_min_bottom, 1e-12);
    EXPECT_GT(r.sigma_max_bottom - r.sigma_min_bottom, RANGE_STEEL); // 194.9 > 141.3
    EXPECT_EQ(r.as_bottom, AS_4_16);                                  // check only
    EXPECT_EQ(r.sigma_max_top_given, 0.0);                            // no upper layer

    // Raised until the range is admissible; the raised area checked by hand.
    Reference();
    r.raise = 1;
    EXPECT_EQ(Swing_Check_Section(1, &r), 0);
    EXPECT_GT(r.as_bottom, AS_4_16);
    const double range = r.sigma_max_bottom - r.sigma_min_bottom;
    EXPECT_LE(range, RANGE_STEEL * 1.0000001192092896);
    EXPECT_GT(range, 0.9 * RANGE_STEEL);
    const double raised = Cracked_State(30.0, 55.0, r.as_bottom, Alpha_E(), 120.0).sigma_s;
    EXPECT_NEAR(range, raised * 2.0 / 3.0, 0.02);
    EXPECT_NEAR(r.sigma_max_bottom_given, hand.sigma_s, 0.02); // with the area handed in
}

// EN 1992-1-1, (6.72): E_cd,max + 0.43 sqrt(1 - R) <= 1 at the top fibre,
// R = sigma_c(40) / sigma_c(120) = 1/3.
TEST_F(Fatigue_Check_Test, ConcreteDamageEquivalent)
{
    const double sigma_c = Hand().sigma_c;
    EXPECT_EQ(Swing_Check_Section(1, &r), 0);
    EXPECT_NEAR(r.sigma_c_high, sigma_c, 0.002);
    EXPECT_NEAR(r.sigma_c_low, sigma_c / 3.0, 0.002);
    const double u = 0.43 * std::sqrt(1.0 - 1.0 / 3.0) + sigma_c / FCD_FAT;
    EXPECT_NEAR(r.util_concrete, u, 2e-4);
    EXPECT_NEAR(r.e_cd_max, r.util_concrete, 1e-12);
    EXPECT_EQ(r.e_limit, 1.0);
    EXPECT_NEAR(r.sigma_c_high_given, sigma_c, 0.002);
}

// EN 1992-1-1, (6.77): sigma_c,max / f_cd,fat <= 0.5 + 0.45 sigma_c,min / f_cd,fat <= 0.9.
TEST_F(Fatigue_Check_Test, ConcreteSimplified)
{
    r.simplified = 1;
    const double sigma_c = Hand().sigma_c;
    EXPECT_EQ(Swing_Check_Section(1, &r), 0);
    const double e = sigma_c / FCD_FAT;
    const double rhs = 0.5 + 0.45 * (sigma_c / 3.0) / FCD_FAT;
    EXPECT_NEAR(r.e_cd_max, e, 2e-4);
    EXPECT_NEAR(r.e_limit, rhs, 1e-4);
    EXPECT_NEAR(r.util_concrete, e / rhs, 3e-4);

    // A utilisation of 1.0005 stays as computed: E / rhs = c_high /
    // (0.5 F + 0.45 c_low) = 1.0005 for F = (c_high / 1.0005 - 0.45 c_low) / 0.5.
    const double c_high = r.sigma_c_high;
    const double c_low = r.sigma_c_low;
    Reference();
    r.simplified = 1;
    r.fcd_fat = (c_high / 1.0005 - 0.45 * c_low) / 0.5;
    Swing_Check_Section(1, &r);
    EXPECT_NEAR(r.util_concrete, 1.0005, 1e-9);

    // The right-hand side at most 0.9 below f_ck 54.9 N/mm2, 0.8 from there
    // on: E against the smaller of the two, E / min(rhs, cap) (an f_cd,fat F
    // with 0.45 c_low / F = rhs - 0.5 and E = c_high / F).
    const struct {
        double fck, rhs, cap;
    } caps[] = {{54.8, 0.85, 0.9}, {54.9, 0.85, 0.8}, {30.0, 0.9005, 0.9}, {54.9, 0.8005, 0.8}};
    for (const auto &c : caps) {
        SCOPED_TRACE(testing::Message() << c.fck << " " << c.rhs);
        set.concrete[0].fck = c.fck;
        Reference();
        r.simplified = 1;
        r.fcd_fat = 0.45 * c_low / (c.rhs - 0.5);
        Swing_Check_Section(1, &r);
        const double e = c_high / r.fcd_fat;
        EXPECT_NEAR(r.e_cd_max, e, 1e-9);
        EXPECT_NEAR(r.e_limit, c.rhs, 1e-9);
        EXPECT_NEAR(r.util_concrete, e / std::fmin(c.rhs, c.cap), 1e-9);
    }
    set.concrete[0].fck = 30.0;
}

TEST_F(Fatigue_Check_Test, NoRangeAndZeroForces)
{
    m[1] = 120.0; // both combinations equal: nothing to check
    EXPECT_EQ(Swing_Check_Section(1, &r), 0);
    EXPECT_EQ(r.sigma_max_bottom, 0.0);
    EXPECT_EQ(r.util_concrete, 0.0);

    // One combination without forces: the range runs down to 0.
    m[1] = 0.0;
    Reference();
    EXPECT_EQ(Swing_Check_Section(1, &r), 0);
    EXPECT_NEAR(r.sigma_max_bottom, Hand().sigma_s, 0.02);
    EXPECT_EQ(r.sigma_min_bottom, 0.0);

    // DIN 1045 (7.88): bars only.
    m[1] = 40.0;
    Reference();
    EXPECT_EQ(Swing_Check_Section(0, &r), 0);
    EXPECT_GT(r.sigma_max_bottom, 0.0);
    EXPECT_EQ(r.util_concrete, 0.0);
}

TEST_F(Fatigue_Check_Test, GlassFibreBarsAreRefused)
{
    set.steel[1].steel_index = 5;
    EXPECT_EQ(Swing_Check_Section(1, &r), 1);
    EXPECT_EQ(r.as_bottom, -1.0);
    EXPECT_EQ(r.as_top, -1.0);
    EXPECT_EQ(r.sigma_max_bottom, 0.0);
}

// Links at 45 degrees: sigma_sw = V / (a_sw z (cot theta_fat + cot alpha) sin alpha)
// (EN 1992-1-1, (6.13)), tan theta_fat = sqrt(tan theta) (6.8.2 (2)), with
// the strut angle and lever arm of the shear design of each combination.
TEST_F(Fatigue_Check_Test, InclinedLinksAndStruts)
{
    v[0] = 250.0;
    v[1] = 100.0;
    r.check_links = 1;
    r.a_sw = 10.0;
    r.link_angle = 45.0;
    EXPECT_EQ(Swing_Check_Section(1, &r), 0);
    const double alpha = std::numbers::pi / 4.0;
    double sw[2];
    double cd[2];
    const double nu = 0.6 * (1.0 - 30.0 / 250.0); // EN 1992-1-1, (6.6N)
    for (int j = 0; j < 2; ++j) {
        const Shear_Params p = Shear(v[j], 45.0);
        const double tan_fat = std::sqrt(std::tan(p.theta * std::numbers::pi / 180.0));
        const double lever = (1.0 / tan_fat + 1.0 / std::tan(alpha)) * std::sin(alpha) * p.z;
        sw[j] = 1000.0 * v[j] / (lever * 10.0);
        cd[j] = v[j] / p.v_rd_max * set.concrete[0].fcd * nu;
    }
    EXPECT_NEAR(r.sigma_sw_max, std::max(sw[0], sw[1]), 1e-9);
    EXPECT_NEAR(r.sigma_sw_min, std::min(sw[0], sw[1]), 1e-9);
    EXPECT_NEAR(r.sigma_cd_max, std::max(cd[0], cd[1]), 1e-9);
    EXPECT_NEAR(r.sigma_cd_min, std::min(cd[0], cd[1]), 1e-9);
    // EN 1992-1-1, 6.8.7 (3): the struts against nu f_cd,fat.
    const double f = nu * FCD_FAT;
    const double e = r.sigma_cd_max / f;
    const double rhs = 0.5 + 0.45 * r.sigma_cd_min / f;
    EXPECT_NEAR(r.strut_e_max, e, 1e-12);
    EXPECT_NEAR(r.strut_limit, rhs, 1e-12);
    EXPECT_NEAR(r.util_strut, e / rhs, 1e-12);
    EXPECT_EQ(r.a_sw, 10.0);

    // Raising the links scales them by the exceeded ratio.
    const double ratio = (r.sigma_sw_max - r.sigma_sw_min) / 50.0;
    ASSERT_GT(ratio, 1.0);
    Reference();
    r.check_links = 1;
    r.a_sw = 10.0;
    r.link_angle = 45.0;
    r.range_limit_links = 50.0;
    r.raise = 1;
    EXPECT_EQ(Swing_Check_Section(1, &r), 0);
    EXPECT_NEAR(r.a_sw, 10.0 * ratio, 1e-9);
    EXPECT_NEAR(r.sigma_sw_max - r.sigma_sw_min, 50.0, 1e-9);
}

TEST_F(Fatigue_Check_Test, VerticalLinksAndLinkAngleZero)
{
    v[0] = 250.0;
    v[1] = 100.0;
    r.check_links = 1;
    r.a_sw = 10.0;
    r.link_angle = 0.0; // taken as 90 degrees by the lever term
    EXPECT_EQ(Swing_Check_Section(1, &r), 0);
    const Shear_Params p = Shear(250.0, 0.0);
    const double cot_fat = 1.0 / std::sqrt(std::tan(p.theta * std::numbers::pi / 180.0));
    EXPECT_NEAR(r.sigma_sw_max, 1000.0 * 250.0 / (cot_fat * p.z * 10.0), 1e-6);
}

// The effective depth handed to the shear design under a moment is the
// depth to the tension bars, h_v - (their own axis distance): an upstand T
// (top flange 20 x 15 cm on a 40 cm wide web, h = 60 cm) is described to the
// shear design upside down with its distances exchanged, yet its bottom bars
// (8 cm from the bottom edge) stay at d = 52 cm under M > 0; a circle
// (R = 30 cm, bars 5 cm inside) has h_v = sqrt(pi) R and d = h_v - 5 cm.
// Vertical links: sigma_sw = V / (a_sw z cot theta_fat).
TEST_F(Fatigue_Check_Test, EffectiveDepthOfTheTensionBars)
{
    v[0] = 250.0;
    v[1] = 100.0;
    // Upstand T: A, z_s and I of the flange 20 x 15 over the web 40 x 45.
    const double a_t = 20.0 * 15.0 + 40.0 * 45.0;
    const double z_t = (300.0 * 7.5 + 1800.0 * 37.5) / a_t;
    const double i_t = 20.0 * std::pow(15.0, 3) / 12.0 + 300.0 * std::pow(z_t - 7.5, 2) +
                       40.0 * std::pow(45.0, 3) / 12.0 + 1800.0 * std::pow(37.5 - z_t, 2);
    const double h_v = std::sqrt(std::numbers::pi) * 30.0;
    for (int kind : {1, 3}) {
        Reference();
        r.check_links = 1;
        r.a_sw = 10.0;
        Shear_Params p;
        Calc15_Init_Shear_Params(&p);
        p.link_angle = 90.0;
        p.link_steel = B500B;
        p.materials = &set;
        if (kind == 1) {
            r.section_kind = 1;
            r.width = 40.0;
            r.flange_width = 20.0;
            r.flange_depth = 15.0;
            r.dist_top = 4.0;
            r.dist_bottom = 8.0;
            r.as_bottom = 12.0;
            p.section_kind = 1;
            p.web_width = 20.0;
            p.flange_width_1 = 40.0;
            p.flange_thickness_1 = 45.0;
            p.h = 60.0;
            p.area = a_t;
            p.second_moment = i_t;
            p.centroid_depth = z_t;
            p.edge_distance_1 = 8.0;
            p.edge_distance_2 = 4.0;
            p.as_tension = 12.0;
            p.d = 60.0 - 8.0;
        } else {
            r.section_kind = 3;
            r.depth = 30.0;
            r.width = 0.0;
            r.as_bottom = 20.0;
            m[0] = 60.0;
            m[1] = 20.0;
            p.section_kind = 0;
            p.web_width = h_v;
            p.h = h_v;
            p.area = std::numbers::pi * 900.0;
            p.second_moment = std::numbers::pi * std::pow(30.0, 4) / 4.0;
            p.centroid_depth = 30.0;
            p.edge_distance_1 = p.edge_distance_2 = std::sqrt(std::numbers::pi) * 5.0;
            p.as_tension = 20.0;
            p.d = h_v - 5.0;
        }
        EXPECT_EQ(Swing_Check_Section(1, &r), 0) << kind;
        p.v_ed = p.v_ed_strut = 250.0;
        ASSERT_EQ(Shear_Design(1, &p) & SHEAR_NO_RESULT, 0u) << kind;
        const double cot_fat = 1.0 / std::sqrt(std::tan(p.theta * std::numbers::pi / 180.0));
        EXPECT_NEAR(r.sigma_sw_max, 1000.0 * 250.0 / (cot_fat * p.z * 10.0), 1e-6) << kind;
    }
    m[0] = 120.0;
    m[1] = 40.0;
}

// A shear force that changes sign (EN 1992-1-1, 6.8.2, (6.71), (6.77)):
// the truss of either sign puts the links in tension (V/(z cot theta) for
// +V and for -V) and loads its own struts, so between the two signs links
// and struts pass through 0: the range is the largest stress against 0,
// sigma_cd,min = 0. Links 10 cm2/m, d = 55 cm, z = 0.9 d = 49.5 cm, cot
// theta = 2.5 (V far below V_Rd,max), cot theta_fat = sqrt(2.5) (6.8.2
// (2)); vertical links sigma_sw = 1000 V/(a_sw z sqrt(2.5)): 319.42 N/mm2
// for 250 kN, 127.77 for 100 kN; links at 45 deg (one set per sign, the
// other sign leaves it unstressed) sigma_sw = 1000 V/(a_sw z (sqrt(2.5) +
// 1) sin 45): 276.72 and 110.69. Struts sigma_cd = V/V_Rd,max nu f_cd =
// V (cot theta + tan theta)/(b z) for vertical links (6.9), V (1 + cot^2
// theta)/(b z (cot theta + cot alpha)) at 45 deg (6.14): 4.8822 / 1.9529
// and 3.4873 / 1.3949 N/mm2; E = sigma_cd,max/(nu f_cd,fat) with nu =
// 0.6 (1 - 30/250) = 0.528, limit 0.5 + 0.45 sigma_cd,min/(nu f_cd,fat).
// Rows of one sign keep their ranges; a row without shear counts with 0
// but is no sign of its own.
TEST_F(Fatigue_Check_Test, ShearForceChangingSignTakesLinksAndStrutsFromZero)
{
    const double z = 49.5, root = std::sqrt(2.5), s45 = std::sqrt(0.5);
    const auto inclined = [](double alpha) { return alpha > 0.0 && alpha < 90.0; };
    const auto sw = [&](double v, double alpha) {
        return 1000.0 * std::fabs(v) / (10.0 * z * (inclined(alpha) ? (root + 1.0) * s45 : root));
    };
    const auto cd = [&](double v, double alpha) {
        return 1000.0 * std::fabs(v) * (inclined(alpha) ? 7.25 / 3.5 : 2.9) / (300.0 * 10.0 * z);
    };
    EXPECT_NEAR(sw(250.0, 90.0), 319.42, 0.005);
    EXPECT_NEAR(sw(100.0, 45.0), 110.69, 0.005);
    EXPECT_NEAR(cd(250.0, 90.0), 4.8822, 5e-5);
    EXPECT_NEAR(cd(100.0, 45.0), 1.3949, 5e-5);
    const double f = 0.528 * FCD_FAT;
    const struct {
        double v_1, v_2, alpha;
        int kind;
        bool from_zero;
    } cases[] = {
        {250.0, -100.0, 90.0, FATIGUE_REVERSAL_LINKS, true},
        {-250.0, 100.0, 90.0, FATIGUE_REVERSAL_LINKS, true},
        {100.0, -250.0, 0.0, FATIGUE_REVERSAL_LINKS, true}, // 0 taken as 90 deg
        {250.0, -100.0, 45.0, FATIGUE_REVERSAL_INCLINED, true},
        {250.0, 100.0, 90.0, FATIGUE_ONE_SIGN, false},
        {-250.0, -100.0, 45.0, FATIGUE_ONE_SIGN, false},
        {250.0, 0.0, 90.0, FATIGUE_ONE_SIGN, true}, // 0 of the row itself
    };
    for (int method : {0, 1}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(testing::Message() << "method " << method << " V " << c.v_1 << " / " << c.v_2 << " alpha "
                                            << c.alpha);
            Reference();
            r.simplified = method;
            r.check_links = 1;
            r.a_sw = 10.0;
            r.link_angle = c.alpha;
            v[0] = c.v_1;
            v[1] = c.v_2;
            EXPECT_EQ(Swing_Check_Section(1, &r), 0);
            const double small_sw = c.from_zero ? 0.0 : std::min(sw(c.v_1, c.alpha), sw(c.v_2, c.alpha));
            const double small_cd = c.from_zero ? 0.0 : std::min(cd(c.v_1, c.alpha), cd(c.v_2, c.alpha));
            const double large_cd = std::max(cd(c.v_1, c.alpha), cd(c.v_2, c.alpha));
            EXPECT_EQ(r.shear_reversal, c.kind);
            EXPECT_NEAR(r.sigma_sw_max, std::max(sw(c.v_1, c.alpha), sw(c.v_2, c.alpha)), 1e-6);
            EXPECT_NEAR(r.sigma_sw_min, small_sw, 1e-6);
            EXPECT_NEAR(r.sigma_cd_max, large_cd, 1e-6);
            EXPECT_NEAR(r.sigma_cd_min, small_cd, 1e-6);
            EXPECT_NEAR(r.strut_e_max, large_cd / f, 1e-6);
            EXPECT_NEAR(r.strut_limit, 0.5 + 0.45 * small_cd / f, 1e-6);
            EXPECT_NEAR(r.util_strut, (large_cd / f) / (0.5 + 0.45 * small_cd / f), 1e-6);
        }
    }

    // A design raises the links by the range from 0: 10 x 319.42/70.
    Reference();
    r.check_links = 1;
    r.a_sw = 10.0;
    r.raise = 1;
    r.range_limit_links = 70.0;
    v[0] = 250.0;
    v[1] = -100.0;
    EXPECT_EQ(Swing_Check_Section(1, &r), 0);
    EXPECT_NEAR(r.a_sw, 10.0 * sw(250.0, 90.0) / 70.0, 1e-6);
    EXPECT_NEAR(r.sigma_sw_max - r.sigma_sw_min, 70.0, 1e-9);
}

// A member without links whose concrete has no shear resistance without
// them (EN 1992-1-1, (6.2.a), (6.2.b): V_Rd,c = (v + k_1 sigma_cp) b d
// with the axial tension's sigma_cp = -N/A_c) cannot hold its fatigue
// check of 6.8.7 (4), under either method, whichever the sign of V: N = 1500
// kN on 30/60 gives sigma_cp = -8.333 N/mm2, k_1 sigma_cp = -1.25 against
// C_Rd,c k (100 rho_l f_ck)^(1/3) = 0.18 x 1.6030 x (100 x 30/1650 x
// 30)^(1/3) = 1.0936 (gamma_c 1.0 of the service state; rho_l at most 0.02
// gives 1.1348) and v_min = 0.035 x 1.6030^1.5 x sqrt(30) = 0.3891 N/mm2:
// V_Rd,c = 0. Where only the smaller force's row is under that tension
// (the other without N: V_Rd,c = 1.0936 x 300 x 550 = 180.4 kN), its
// resistance is missing all the same: the check fails rather than borrow
// the other's. A design gives the member links and keeps why.
TEST_F(Fatigue_Check_Test, MemberWithoutConcreteResistanceFailsItsCheck)
{
    const struct {
        double n_1, n_2, v_2;
    } cases[] = {{1500.0, 1500.0, 50.0}, {1500.0, 1500.0, -50.0}, {0.0, 1500.0, 50.0}};
    for (int method : {0, 1}) {
        for (const auto &c : cases) {
            for (int raise : {0, 1}) {
                SCOPED_TRACE(testing::Message() << "method " << method << " N " << c.n_1 << " / " << c.n_2
                                                << " V 100 / " << c.v_2 << " raise " << raise);
                Reference();
                r.simplified = method;
                r.check_links = 1;
                r.as_bottom = r.as_top = 30.0;
                r.raise = raise;
                r.range_limit_links = 70.0;
                n[0] = c.n_1;
                n[1] = c.n_2;
                v[0] = 100.0;
                v[1] = c.v_2;
                Swing_Check_Section(1, &r);
                if (!raise) {
                    EXPECT_EQ(r.a_sw, 0.0);
                    EXPECT_EQ(r.util_strut, -1.0);
                    EXPECT_EQ(r.unlinked.equation, 0);
                } else {
                    EXPECT_GT(r.a_sw, 0.001);
                    EXPECT_EQ(r.unlinked.equation, c.v_2 < 0.0 ? 79 : 78);
                    EXPECT_EQ(r.unlinked.e, -1.0); // no V_Rd,c: nothing to hold
                    EXPECT_EQ(r.unlinked.utilisation, -1.0);
                }
            }
        }
    }
    n[0] = n[1] = 0.0;
}

// Without links, EN 1992-1-1, 6.8.7 (4) with V_Rd,c of the shear design
// (the same for both combinations: N = 0, tension at the bottom in both),
// by either method: (6.78) E = |V_max|/V_Rd,c against min(0.5 + 0.45
// |V_min|/V_Rd,c, 0.9), (6.79) against 0.5 - |V_min|/V_Rd,c.
TEST_F(Fatigue_Check_Test, MembersWithoutLinks)
{
    const double v_rd_c = Shear(100.0, 90.0).v_rd_c;
    ASSERT_GT(v_rd_c, 50.0);
    struct Case {
        double v_1, v_2; // / V_Rd,c
        double e, limit, util;
    } cases[] = {
        {0.3, 0.1, 0.3, 0.545, 0.3 / 0.545},             // same sign, (6.78)
        {0.6, -0.5, 0.6, 0.0, -1.0},                     // (6.79) with |V_min|/V_Rd,c = 0.5: nothing holds
        {0.4, -0.2, 0.4, 0.3, 0.4 / 0.3},                // (6.79)
        {0.3, 0.9995 * 0.3, 0.3, 0.6349325, 0.3 / 0.6349325}, // V_min / V_max = 0.9995, (6.78)
        {0.757, 0.757, 0.757, 0.84065, 0.757 / 0.84065}, // constant: 0.757 <= 0.841 holds
        {0.947, 0.947, 0.947, 0.92615, 0.947 / 0.9},     // constant: beyond the cap 0.9, fails
        {0.9, 0.89, 0.9, 0.9005, 1.0},                   // 0.9 against the cap 0.9: holds, 1.0
    };
    for (int method : {0, 1}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message() << "method " << method << " V " << c.v_1 << " " << c.v_2);
            Reference();
            r.simplified = method;
            r.check_links = 1;
            v[0] = c.v_1 * v_rd_c;
            v[1] = c.v_2 * v_rd_c;
            EXPECT_EQ(Swing_Check_Section(1, &r), 0);
            EXPECT_NEAR(r.strut_e_max, c.e, 1e-9);
            EXPECT_NEAR(r.strut_limit, c.limit, 1e-9);
            EXPECT_NEAR(r.util_strut, c.util, 1e-9);
            EXPECT_NEAR(r.v_rd_c_high, v_rd_c, 1e-9);
            EXPECT_NEAR(r.sigma_cd_max, v[0], 1e-12);
            EXPECT_NEAR(r.sigma_cd_min, v[1], 1e-12);
        }
    }
}

// A design (raise) of a member without links whose check of EN 1992-1-1,
// 6.8.7 (4) fails designs the links instead, by either method: a_sw such
// that the range gamma_F,fat (sigma_sw,max - sigma_sw,min) of sigma_sw =
// 1000 V/(a_sw z cot theta_fat) is the admissible range (6.71), a_sw =
// gamma_F,fat 1000 (V_1 - V_2)/(z cot theta_fat range) (damage-equivalent
// ranges with an annex's gamma_F,fat = 1.5: 1.5 times the links of the
// simplified check); the member is then checked with them (the struts of
// 6.8.7 (3)) and its link stresses are shown with the factor. V of opposite
// sign (150 / -150 kN) takes the links and the struts from 0 (the truss of
// either sign, EN 1992-1-1, 6.8.2, (6.71)): a_sw = 1000 x 150/(z cot
// theta_fat range), the struts against 0.5 + 0.45 x 0 = 0.5 (6.77). A
// check only, or one without the steel check, keeps the failure. The
// member's check without links stays on the record: (6.78) with its E and
// limit, (6.79) for the reversal (limit 0.5 - 150/V_Rd,c < 0: -1).
TEST_F(Fatigue_Check_Test, MembersThatCannotDoWithoutLinksGetLinksDesigned)
{
    const Shear_Params p = Shear(150.0, 90.0);
    const double cot_fat = 1.0 / std::sqrt(std::tan(p.theta * std::numbers::pi / 180.0));
    const double range = 70.0;
    const double designed = 1000.0 * (150.0 - 50.0) / (p.z * cot_fat * range);
    const double from_zero = 1000.0 * 150.0 / (p.z * cot_fat * range);
    const double nu = 0.6 * (1.0 - 30.0 / 250.0), f = nu * FCD_FAT;
    const double cd_max = 150.0 / p.v_rd_max * set.concrete[0].fcd * nu;
    const double cd_min = 50.0 / Shear(50.0, 90.0).v_rd_max * set.concrete[0].fcd * nu;
    const double unlinked = (150.0 / p.v_rd_c) / (0.5 + 0.45 * 50.0 / p.v_rd_c);
    ASSERT_GT(unlinked, 1.0);
    const struct {
        int method, raise, steel;
        double gamma_f_fat, v_2, a_sw, util;
    } cases[] = {
        {1, 1, 1, 1.0, 50.0, designed, (cd_max / f) / (0.5 + 0.45 * cd_min / f)},
        {1, 0, 1, 1.0, 50.0, 0.0, unlinked},
        {1, 1, 0, 1.0, 50.0, 0.0, unlinked},
        {1, 1, 1, 1.0, -150.0, from_zero, (cd_max / f) / 0.5},
        {0, 1, 1, 1.5, 50.0, 1.5 * designed, (cd_max / f) / (0.5 + 0.45 * cd_min / f)},
        {0, 0, 1, 1.5, 50.0, 0.0, unlinked},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "method " << c.method << " raise " << c.raise << " steel " << c.steel
                                        << " V " << c.v_2);
        Reference();
        set.annex->gamma_f_fat = c.gamma_f_fat;
        r.simplified = c.method;
        r.check_links = 1;
        r.raise = c.raise;
        r.check_steel = c.steel;
        r.range_limit_links = range;
        v[0] = 150.0;
        v[1] = c.v_2;
        Swing_Check_Section(1, &r);
        EXPECT_NEAR(r.a_sw, c.a_sw, 1e-9);
        EXPECT_NEAR(r.util_strut, c.util, 1e-9);
        if (c.a_sw > 0.0) {
            EXPECT_NEAR(r.sigma_sw_max - r.sigma_sw_min, range, 1e-9);
            EXPECT_NEAR(r.sigma_sw_max, c.gamma_f_fat * 1000.0 * 150.0 / (p.z * cot_fat * c.a_sw), 1e-9);
            EXPECT_EQ(r.shear_reversal, c.v_2 < 0.0 ? FATIGUE_REVERSAL_LINKS : FATIGUE_ONE_SIGN);
            // What the member without links failed by (with the bars the
            // steel check raised: V_Rd,c of its own).
            EXPECT_EQ(r.unlinked.equation, c.v_2 < 0.0 ? 79 : 78);
            EXPECT_GT(r.unlinked.e, 0.5);
            if (c.v_2 < 0.0) {
                EXPECT_LT(r.unlinked.limit, 0.0);
                EXPECT_EQ(r.unlinked.utilisation, -1.0);
            } else {
                EXPECT_NEAR(r.unlinked.utilisation, r.unlinked.e / std::min(r.unlinked.limit, 0.9), 1e-12);
                EXPECT_GT(r.unlinked.utilisation, 1.0);
            }
        } else {
            EXPECT_EQ(r.unlinked.equation, 0); // no links designed: nothing to say
        }
    }
    set.annex->gamma_f_fat = 1.0;
}

TEST_F(Fatigue_Check_Test, RingSlotsOfBothRings)
{
    r.section_kind = 3;
    r.depth = 30.0;
    r.flange_depth = 15.0;
    r.width = 0.0;
    r.as_bottom = 20.0;
    r.as_top = 10.0; // 16 inner bars
    m[0] = 60.0;
    m[1] = 20.0;
    EXPECT_EQ(Swing_Check_Section(1, &r), 0);
    // The outer ring's widest range belongs to its lowest bar, the inner ring's
    // to its lowest bar as well; both are positive ranges of tension.
    EXPECT_GT(r.sigma_max_bottom - r.sigma_min_bottom, 0.0);
    EXPECT_GT(r.sigma_max_bottom, r.sigma_max_top);
    EXPECT_NEAR(r.sigma_min_bottom, r.sigma_max_bottom / 3.0, 0.5);
}

} // namespace

