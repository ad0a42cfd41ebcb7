// Tests of the crack-control engine: minimum reinforcement against restraint
// after EN 1992-1-1 7.3.2 (7.1) with the limit diameters of Table 7.2N and of
// the German annex, DIN 1045-1, OENORM B 4700 and DIN 1045 (7.88), each
// against a hand evaluation written next to the expected value.
//
// Reference section: rectangle b = 30 cm, h = 60 cm, d1 = 5 cm both faces,
// bars 16 mm, C30/37 (f_ctm = 0.30 * 30^(2/3) = 2.8965 N/mm2, EN 1992-1-1
// Table 3.1), B500B, w = 0.3 mm.
#include <gtest/gtest.h>

#include <cmath>

#include "stbnch/riss_crack_engine.h"
#include "stbnch/riss_tables.h"
#include "tests/stbnch/service_fixture.h"

namespace {

class Crack_Engine_Test : public Service_Test {
  protected:
    double phi[4] = {16.0, 16.0, 0.0, 0.0};
    double cover[4] = {4.2, 4.2, 0.0, 0.0};
    double act[4] = {}, as_min[4] = {}, kc[4] = {}, ac_eff[4] = {}, m_cr[4] = {}, sigma_s[4] = {};
    Crack_Record r{};

    void SetUp() override
    {
        Service_Test::SetUp();
        Rectangle();
    }

    void Rectangle()
    {
        Calc15_Init_Crack_Work(&r);
        r.section_type = 0;
        r.layer_count = 2;
        r.mode = 1;
        r.k_rule = 0;
        r.stress_kind = 0;
        r.bar_diameters = phi;
        r.layer_covers = cover;
        r.w_lim_even = r.w_lim_odd = 0.3;
        r.fct_factor = 1.0;
        r.d1_layer0 = r.d1_layer1 = 5.0;
        r.width = 30.0;
        r.depth = 60.0;
        r.area = 1800.0;
        r.inertia = 30.0 * 60.0 * 60.0 * 60.0 / 12.0;
        r.top_to_centroid = 30.0;
        r.total_depth = 60.0;
        r.stress_level = 30.0;
        r.materials = &set;
        r.act = act;
        r.as_min = as_min;
        r.kc = kc;
        r.ac_eff = ac_eff;
        r.m_cr = m_cr;
        r.sigma_s = sigma_s;
    }

    double Fctm() const { return set.concrete[0].fctm; }

    // Cracking force of the whole section: sigma_c = f_ctm.
    void Central_Restraint()
    {
        r.stress_kind = 1;
        r.restraint_force = 0.1 * r.area * Fctm();
    }
};

// Table 7.2N, w = 0.3 mm: between 10 mm (320 N/mm2), 12 mm (280 N/mm2) and
// 16 mm (240 N/mm2).
double Table_Stress_03(double phi_star)
{
    return phi_star < 12.0 ? 320.0 - 40.0 * (phi_star - 10.0) / 2.0 : 280.0 - 40.0 * (phi_star - 12.0) / 4.0;
}

TEST_F(Crack_Engine_Test, MeanTensileStrengthOfTheReferenceConcrete)
{
    EXPECT_NEAR(Fctm(), 0.30 * std::pow(30.0, 2.0 / 3.0), 1e-9);
}

// EN 1992-1-1 (7.1), recommended values: A_s,min = k_c k f_ct,eff A_ct /
// sigma_s, sigma_s from Table 7.2N at phi*_s of (7.6N) read the other way:
// phi*_s = phi_s (2.9 / f) 2 (h - d) / (k_c h_cr) = 16 x 1.001219 x 2 x 5 /
// (0.4 x 30) = 13.3496 mm, sigma_s = 280 - 40 x 1.3496 / 4 = 266.50 N/mm2,
// A_s,min = 0.4 x 0.79 x 2.8965 x 900 / 266.50 = 3.0910 cm2 per face.
TEST_F(Crack_Engine_Test, RecommendedBendingRestraintPerEquation71)
{
    ASSERT_EQ(Riss_Crack_Engine(&r), 1);
    const double f = Fctm();
    const double k = 1.0 + 0.007 * (30.0 - 60.0); // 0.79, interpolated between 30 and 80 cm
    const double phi_star = 16.0 * 2.9 / f * 2.0 * 5.0 / (0.4 * 30.0);
    const double sigma = Table_Stress_03(phi_star);
    EXPECT_NEAR(sigma, 266.50, 0.01);
    // Bending: sigma at mid-depth 0, k_c = 0.4; A_ct = b h/2 = 900 cm2.
    const double expected = 0.4 * k * f * 900.0 / sigma;
    EXPECT_NEAR(expected, 3.0910, 0.0001);
    EXPECT_NEAR(r.k_out, 0.79, 1e-12);
    EXPECT_NEAR(r.fct_eff, f, 1e-12);
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(as_min[i], expected, 1e-9) << i;
        EXPECT_NEAR(act[i], 900.0, 1e-9);
        EXPECT_NEAR(kc[i], 0.4, 1e-12);
        EXPECT_NEAR(sigma_s[i], sigma, 1e-9);
        // h_c,ef = min(2.5 d1, h_t/3) = 10 cm; A_c,eff = 300 cm2 (<= A_ct/2).
        EXPECT_NEAR(ac_eff[i], 300.0, 1e-9);
    }
    // Cracking moment f W = f b h^2 / 6, negative for the top face.
    EXPECT_NEAR(m_cr[0], f * 18000.0 * 0.001, 1e-9);
    EXPECT_NEAR(m_cr[1], -f * 18000.0 * 0.001, 1e-9);
}

// Central restraint, recommended values: (7.7N) read for phi*_s, phi*_s =
// phi_s (2.9 / f) 8 (h - d) / h_cr = 16 x 1.001219 x 40 / 60 = 10.680 mm
// (h_cr = h, the whole section in tension), sigma_s = 320 - 40 x 0.680 / 2
// = 306.41 N/mm2.
TEST_F(Crack_Engine_Test, RecommendedCentralRestraintAndKRules)
{
    struct Case {
        int k_rule;
        double k_given;
        double k;
    } cases[] = {{0, 0.0, 0.79}, {1, 0.0, 1.0}, {2, 0.7, 0.7}};
    for (const Case &c : cases) {
        Rectangle();
        Central_Restraint();
        r.k_rule = c.k_rule;
        r.k_given = c.k_given;
        ASSERT_EQ(Riss_Crack_Engine(&r), 1);
        const double f = Fctm();
        const double sigma = Table_Stress_03(16.0 * 2.9 / f * 8.0 * 5.0 / 60.0);
        EXPECT_NEAR(sigma, 306.41, 0.01);
        // k_c = 1.0; the whole section b h in tension, each face takes half.
        const double expected = 1.0 * c.k * f * 900.0 / sigma;
        EXPECT_NEAR(r.k_out, c.k, 1e-12) << c.k_rule;
        EXPECT_NEAR(as_min[0], expected, 1e-9) << c.k_rule;
        EXPECT_NEAR(as_min[1], expected, 1e-9) << c.k_rule;
        EXPECT_NEAR(kc[0], 1.0, 1e-12);
        EXPECT_NEAR(ac_eff[0], 30.0 * 12.5, 1e-9); // 2.5 d1 < h_t/2
    }
}

TEST_F(Crack_Engine_Test, RecommendedBendingKRulesScaleTheArea)
{
    ASSERT_EQ(Riss_Crack_Engine(&r), 1);
    const double by_depth = as_min[0];
    r.k_rule = 1; // restraint from outside: k = 1.0 (EN 1992-1-1, 7.3.2 (2))
    ASSERT_EQ(Riss_Crack_Engine(&r), 1);
    EXPECT_NEAR(as_min[0], by_depth / 0.79, 1e-9);
    r.k_rule = 2;
    r.k_given = 0.5;
    ASSERT_EQ(Riss_Crack_Engine(&r), 1);
    EXPECT_NEAR(as_min[0], by_depth * 0.5 / 0.79, 1e-9);
}

TEST_F(Crack_Engine_Test, RecommendedKByDepth)
{
    const double depths[] = {30.0, 55.0, 80.0, 20.0, 100.0};
    const double k[] = {1.0, 0.825, 0.65, 1.0, 0.65};
    r.layer_count = 0;
    for (int i = 0; i < 5; ++i) {
        r.depth = depths[i];
        ASSERT_EQ(Riss_Crack_Engine(&r), 1);
        EXPECT_NEAR(r.k_out, k[i], 1e-12) << depths[i];
    }
}

// German annex (DIN EN 1992-1-1/NA, 7.3.2 and (7.7.DE)): k from min(h, b)
// unless the depth alone is asked for; sigma_s from phi* = w 3.48e6 / sigma^2.
TEST_F(Crack_Engine_Test, GermanAnnexBendingRestraint)
{
    Materials(GERMAN);
    ASSERT_EQ(Riss_Crack_Engine(&r), 1);
    const double f = Fctm();
    const double phi_star = 16.0 * 2.9 / f;
    const double sigma = std::sqrt(200000.0 * 0.174 * 30.0 / phi_star);
    EXPECT_NEAR(r.k_out, 0.8, 1e-12); // h' = min(60, 30) = 30 cm
    EXPECT_NEAR(sigma_s[0], sigma, 1e-9);
    EXPECT_NEAR(as_min[0], 0.4 * 0.8 * f * 900.0 / sigma, 1e-9);
    // sqrt(200000 x 0.174 x 30 / 16.0195) = 255.29 N/mm2: 3.2677 cm2.
    EXPECT_NEAR(as_min[0], 3.2677, 0.0001);

    r.k_depth_only = 1; // h' = 60 cm: k = 0.8 (1 + 0.007 (30 - 60))
    ASSERT_EQ(Riss_Crack_Engine(&r), 1);
    EXPECT_NEAR(r.k_out, 0.8 * 0.79, 1e-12);
    EXPECT_NEAR(as_min[0], 0.4 * 0.8 * 0.79 * f * 900.0 / sigma, 1e-9);

    // A 25 cm wide, 60 cm deep section: k = 0.8 from the width.
    r.k_depth_only = 0;
    r.width = 25.0;
    r.layer_count = 0;
    ASSERT_EQ(Riss_Crack_Engine(&r), 1);
    EXPECT_NEAR(r.k_out, 0.8, 1e-12);
    r.k_rule = 1;
    ASSERT_EQ(Riss_Crack_Engine(&r), 1);
    EXPECT_NEAR(r.k_out, 1.0, 1e-12);
}

// German annex, central restraint of a thick member: A_s = min(k_c k f A_ct /
// sigma_s, max(k f A_ct / f_yd, f A_c,eff / sigma_s)), with h_c,ef from the
// annex's curve: 2h/d1 = 24 gives h_c,ef / d1 = 2.5 + 0.05 (24 - 10) = 3.2.
TEST_F(Crack_Engine_Test, GermanAnnexCentralRestraintThickMember)
{
    Materials(GERMAN);
    Central_Restraint();
    ASSERT_EQ(Riss_Crack_Engine(&r), 1);
    const double f = Fctm();
    const double sigma = std::sqrt(200000.0 * 0.174 * 30.0 / (16.0 * 2.9 / f));
    const double ac = 30.0 * 3.2 * 5.0;
    const double full = 1.0 * 0.8 * f * 900.0 / sigma;
    const double lower = std::max(0.8 * f * 900.0 / set.steel[0].fyd, f * ac / sigma);
    EXPECT_LT(lower, full);
    EXPECT_NEAR(ac_eff[0], ac, 1e-9);
    EXPECT_NEAR(as_min[0], lower, 1e-9);
}

// The permissible stress of the annex formula is not taken above f_yk
// (EN 1992-1-1, 7.3.2 (2)): 4 mm bars and w = 0.4 mm would give 590 N/mm2.
TEST_F(Crack_Engine_Test, AnnexStressNotAboveYield)
{
    Materials(GERMAN);
    phi[0] = phi[1] = 4.0;
    r.w_lim_even = r.w_lim_odd = 0.4;
    ASSERT_EQ(Riss_Crack_Engine(&r), 1);
    EXPECT_GT(std::sqrt(200000.0 * 0.174 * 40.0 / (4.0 * 2.9 / Fctm())), 500.0);
    EXPECT_NEAR(sigma_s[0], 500.0, 1e-9);
    EXPECT_NEAR(as_min[0], 0.4 * 0.8 * Fctm() * 900.0 / 500.0, 1e-9);
}

TEST_F(Crack_Engine_Test, CrackWidthRowsOfTable72N)
{
    // phi* = 16 mm exactly: columns of 16 mm in every row but 0.1 mm
    // (f = 2.9 N/mm2, and d1 = 6 cm makes 2 d1 / (k_c h_cr) = 12 / 12 = 1).
    r.fct_factor = 2.9 / Fctm();
    r.d1_layer0 = r.d1_layer1 = 6.0;
    struct Case {
        double w;
        double sigma;
    } cases[] = {
        {0.4, 280.0},                 // row 0.4: 16 mm at 280
        {0.3, 240.0},                 // row 0.3: 16 mm at 240
        {0.25, (240.0 + 200.0) / 2},  // halfway between 0.3 (240) and 0.2 (200)
        {0.5, 280.0},                 // above 0.4: the 0.4-mm row
        {0.05, 120.0},                // below 0.1: the 0.1-mm row (16 mm at 120)
        {0.20005, 200.0},             // within 0.01 (hundredths) of 0.2 mm snaps to it
    };
    for (const Case &c : cases) {
        r.w_lim_even = r.w_lim_odd = c.w;
        ASSERT_EQ(Riss_Crack_Engine(&r), 1);
        EXPECT_NEAR(sigma_s[0], c.sigma, 1e-9) << c.w;
    }
}

// EN 1992-1-1 (7.2) under a strong compression: b = 5 cm, h = 20 cm,
// f_ct,eff = 5 N/mm2, N = -80 kN gives sigma_c = -8 N/mm2 and k_c = 0.4 (1 -
// 8 / (1.5 x 5)) = -0.027, taken as 0: no tension zone to reinforce, no
// area, and under the recommended values no table look-up beyond its end
// (the factor k_c h_cr of (7.6N) is 0).
TEST_F(Crack_Engine_Test, NegativeKcIsTakenAsZero)
{
    for (Service_Test::Code code : {RECOMMENDED, GERMAN}) {
        Materials(code);
        Rectangle();
        r.width = 5.0;
        r.depth = r.total_depth = 20.0;
        r.area = 100.0;
        r.inertia = 5.0 * 20.0 * 20.0 * 20.0 / 12.0;
        r.top_to_centroid = r.stress_level = 10.0;
        r.d1_layer0 = r.d1_layer1 = 3.0;
        r.fct_factor = 5.0 / Fctm();
        r.restraint_force = -80.0;
        as_min[0] = as_min[1] = 9.0;
        ASSERT_EQ(Riss_Crack_Engine(&r), 1);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(kc[i], 0.0) << code << " " << i;
            EXPECT_EQ(as_min[i], 0.0) << code << " " << i;
            EXPECT_NEAR(act[i], 5.0 * 10.0 * 5.0 / 13.0, 1e-9); // h_t = z f / (f - sigma_c)
        }
    }
}

TEST_F(Crack_Engine_Test, MinimumTensileStrengthBound)
{
    Materials(RECOMMENDED, 7); // C20/25: f_ctm = 0.3 * 20^(2/3) = 2.21 < 3.0
    r.keep_min_fct = 1;
    r.layer_count = 0;
    ASSERT_EQ(Riss_Crack_Engine(&r), 1);
    EXPECT_NEAR(r.fct_eff, 3.0, 1e-12);
    r.fct_factor = 0.5;
    ASSERT_EQ(Riss_Crack_Engine(&r), 1);
    EXPECT_NEAR(r.fct_eff, 0.5 * 0.3 * std::pow(20.0, 2.0 / 3.0), 1e-9);
}

TEST_F(Crack_Engine_Test, CentralRestraintBelowTheCrackingForce)
{
    Central_Restraint();
    r.restraint_force *= 0.5; // sigma_c = f_ctm / 2 governs f_ct,eff
    ASSERT_EQ(Riss_Crack_Engine(&r), 1);
    EXPECT_NEAR(r.fct_eff, Fctm() / 2.0, 1e-9);
    EXPECT_NEAR(act[0], 900.0, 1e-9);
}

TEST_F(Crack_Engine_Test, BendingWithTensileRestraintForce)
{
    // sigma_c = 0.2 f at the centroid: h_t = z f / (f - sigma_c) = 30 / 0.8 = 37.5 cm,
    // sigma at mid-depth 0.2 f: k_c = 0.4 (1 + 0.2 f / (2/3 f)) = 0.52.
    r.restraint_force = 0.02 * r.area * Fctm();
    ASSERT_EQ(Riss_Crack_Engine(&r), 1);
    EXPECT_NEAR(act[0], 30.0 * 37.5, 1e-9);
    EXPECT_NEAR(act[1], 30.0 * 37.5, 1e-9);
    EXPECT_NEAR(kc[0], 0.52, 1e-12);
}

TEST_F(Crack_Engine_Test, RefusalsAndEmptyRequests)
{
    set.steel[0].steel_index = 5; // glass-fibre bars
    act[0] = kc[0] = 7.0;
    EXPECT_EQ(Riss_Crack_Engine(&r), 0);
    EXPECT_EQ(as_min[0], RISS_ERROR_REFUSED);
    EXPECT_EQ(act[0], 0.0);
    EXPECT_EQ(kc[0], 0.0);

    set.steel[0].steel_index = B500B;
    r.stress_kind = 2;
    as_min[0] = 4.0;
    act[1] = 3.0;
    EXPECT_EQ(Riss_Crack_Engine(&r), 1);
    EXPECT_EQ(as_min[0], 4.0); // not touched
    EXPECT_EQ(act[1], 0.0);
    EXPECT_EQ(r.k_out, 0.0);

    r.stress_kind = 0;
    r.mode = 0;
    EXPECT_EQ(Riss_Crack_Engine(&r), 1);
    EXPECT_EQ(r.fct_eff, 0.0);

    r.mode = 1;
    r.materials = nullptr;
    EXPECT_EQ(Riss_Crack_Engine(&r), 0);
    EXPECT_EQ(as_min[0], RISS_ERROR_REFUSED);
}

TEST_F(Crack_Engine_Test, LayersWithoutBarsAndBeyondTheTable)
{
    phi[1] = 0.0;
    as_min[1] = 9.0;
    act[1] = 9.0;
    ASSERT_EQ(Riss_Crack_Engine(&r), 1);
    EXPECT_GT(as_min[0], 0.0);
    EXPECT_EQ(as_min[1], 0.0);
    EXPECT_EQ(act[1], 9.0); // the layer gets nothing else

    // phi* = 50 x 1.001219 x 10 / 12 = 41.7 mm >= 40 mm: beyond Table 7.2N.
    phi[0] = 50.0;
    phi[1] = 16.0;
    as_min[1] = 9.0;
    ASSERT_EQ(Riss_Crack_Engine(&r), 1);
    EXPECT_EQ(as_min[0], RISS_ERROR_BEYOND);
    EXPECT_EQ(as_min[1], 9.0); // later layers keep their values
}

TEST_F(Crack_Engine_Test, Din1045_1)
{
    Materials(DIN1045_1);
    ASSERT_EQ(Riss_Crack_Engine(&r), 1);
    const double f = Fctm();
    // DIN 1045-1, 11.2.2: k = 0.8 for h' = min(60, 30) = 30; sigma_s^2 = E_s 18 w / phi*,
    // phi* = phi 3.0 / f_ct,eff.
    const double sigma = std::sqrt(200000.0 * 18.0 * 0.3 / (16.0 * 3.0 / f));
    EXPECT_NEAR(r.k_out, 0.8, 1e-12);
    EXPECT_NEAR(as_min[0], 0.4 * 0.8 * f * 900.0 / sigma, 1e-9);
    EXPECT_EQ(sigma_s[0], 0.0); // EN only
    // h_c,ef: h/d1 = 12 gives 2.6 d1 = 13 cm, at most h_t/2 = 15.
    EXPECT_NEAR(ac_eff[0], 30.0 * 13.0, 1e-9);

    // The slow-hardening reduction belongs to the 2008 edition only.
    r.slow_hardening = 1;
    ASSERT_EQ(Riss_Crack_Engine(&r), 1);
    EXPECT_NEAR(as_min[0], 0.85 * 0.4 * 0.8 * f * 900.0 / sigma, 1e-9);
    Norm_Set_Active(1);
    ASSERT_EQ(Riss_Crack_Engine(&r), 1);
    EXPECT_NEAR(as_min[0], 0.4 * 0.8 * f * 900.0 / sigma, 1e-9);
}

// OENORM B 4700: A_s = mu sqrt(f_ct,eff/f_ctm) k A_ct / 100 with mu from the
// reduced diameter phi' = phi / max(0.2 h_t / d1, 1) * f_cl / 30.
TEST_F(Crack_Engine_Test, OenormPercentageCurves)
{
    Materials(OENORM);
    const double f_cl = 37.0;                            // cube strength of C30/37
    const double phi_red = 16.0 / 1.2 * f_cl / 30.0;     // 16.444 mm
    const double k = 0.8 + 0.004 * (30.0 - 60.0);        // 0.68
    const double mu_30 = 0.36 + 0.04 * (phi_red - 16.0) / 4.0;
    const double mu_15 = 0.54 + 0.05 * (phi_red - 16.0) / 4.0;
    struct Case {
        double w;
        double mu;
    } cases[] = {
        {0.3, mu_30},
        {0.15, mu_15},
        {0.2, mu_30 + (mu_15 - mu_30) * (20.0 - 30.0) / (15.0 - 30.0)},
        {0.1, mu_30 + (mu_15 - mu_30) * (10.0 - 30.0) / (15.0 - 30.0)}, // extrapolated
    };
    for (const Case &c : cases) {
        r.w_lim_even = r.w_lim_odd = c.w;
        ASSERT_EQ(Riss_Crack_Engine(&r), 1);
        EXPECT_NEAR(r.k_out, k, 1e-12);
        EXPECT_NEAR(kc[0], 1.2, 1e-12);
        // The 0.15-mm curve keeps 0.54 in single precision: 1e-8 relative.
        EXPECT_NEAR(as_min[0], c.mu * k * 900.0 / 100.0, 5e-7) << c.w;
    }
    // Central restraint: A_ct = A/2, r = max(0.1 h/d1, 0.5) = 1.2, ratio doubled.
    Central_Restraint();
    r.w_lim_even = r.w_lim_odd = 0.3;
    ASSERT_EQ(Riss_Crack_Engine(&r), 1);
    EXPECT_NEAR(as_min[0], 2.0 * mu_30 * k * 900.0 / 100.0, 1e-9);
    // phi' of 32 mm or more is beyond the 0.30-mm curve.
    phi[0] = 33.0 * 1.2 * 30.0 / f_cl;
    ASSERT_EQ(Riss_Crack_Engine(&r), 1);
    EXPECT_EQ(as_min[0], RISS_ERROR_BEYOND);
}

// DIN 1045 (7.88), 17.6.2: A_s = k_0 beta_bZ A_ct / sigma_s, beta_bZ =
// 0.25 f_cl^(2/3), phi' = phi / max(0.1 h/d1, 1), sigma_s by environment row.
TEST_F(Crack_Engine_Test, Din1045_88)
{
    Materials(DIN1045_88);
    r.layer_count = 0;
    ASSERT_EQ(Riss_Crack_Engine(&r), 1);
    EXPECT_NEAR(r.k_out, 0.83, 1e-12);
    const double beta = 0.25 * std::pow(35.0, 2.0 / 3.0);
    EXPECT_NEAR(r.fct_eff, beta, 1e-9);

    r.layer_count = 2;
    r.environment_class = 1; // row 1: 12 mm at 280, 16 mm at 240
    ASSERT_EQ(Riss_Crack_Engine(&r), 1);
    const double phi_red = 16.0 / 1.2;
    const double sigma = 280.0 - 40.0 * (phi_red - 12.0) / 4.0;
    EXPECT_NEAR(kc[0], 0.4, 1e-12);
    EXPECT_NEAR(as_min[0], 0.4 * beta * 900.0 / sigma, 1e-9);

    // Row 0 below its first diameter (6 mm) reads 500 N/mm2.
    r.environment_class = 0;
    phi[0] = 6.0;
    ASSERT_EQ(Riss_Crack_Engine(&r), 1);
    EXPECT_NEAR(as_min[0], 0.4 * beta * 900.0 / 500.0, 1e-9);
    // Row 1 at or above its last diameter (28 mm): beyond the table.
    r.environment_class = 2;
    phi[0] = 29.0 * 1.2;
    ASSERT_EQ(Riss_Crack_Engine(&r), 1);
    EXPECT_EQ(as_min[0], RISS_ERROR_BEYOND);
}

TEST(Crack_Tables, Din88SpacingAndDiameter)
{
    // Row 1: 8 mm (7 cm), 12 mm (10 cm); below 8 mm the first spacings 0.
    EXPECT_NEAR(Riss_Din88_Spacing(1, 10.0), 8.5, 1e-12);
    EXPECT_NEAR(Riss_Din88_Spacing(1, 40.0), 25.0, 1e-12);
    EXPECT_NEAR(Riss_Din88_Spacing(0, 5.0), 0.0, 1e-12);
    EXPECT_NEAR(Riss_Din88_Diameter_At_Stress(0, 315.0), 20.5, 1e-12); // 350: 16, 280: 25
    EXPECT_NEAR(Riss_Din88_Diameter_At_Stress(3, 100.0), 16.0, 1e-12);
    EXPECT_EQ(Riss_Din88_Row(0), 0);
    EXPECT_EQ(Riss_Din88_Row(3), 1);
    EXPECT_EQ(Riss_Din88_Row(4), 2);
    EXPECT_EQ(Riss_Din88_Row(9), 3);
}

TEST(Crack_Tables, En72NReadAtAStress)
{
    double phi = 0.0;
    double bound = 0.0;
    // w = 0.3 mm, 292 N/mm2: between 320 (10 mm) and 280 (12 mm).
    EXPECT_EQ(Riss_En_Diameter_At_Stress(30.0, 292.0, &phi, &bound), 0);
    EXPECT_NEAR(phi, 10.0 + 2.0 * (320.0 - 292.0) / 40.0, 1e-12);
    // Below 30 N/mm2 the 30 column; 0.1 mm at 30: 40 mm.
    EXPECT_EQ(Riss_En_Diameter_At_Stress(10.0, 10.0, &phi, &bound), 0);
    EXPECT_NEAR(phi, 40.0, 1e-12);
    // Above 450 N/mm2 the bound 450; a zero diameter: the bound of the lower column.
    EXPECT_EQ(Riss_En_Diameter_At_Stress(30.0, 460.0, &phi, &bound), 1);
    EXPECT_EQ(bound, 450.0);
    EXPECT_EQ(Riss_En_Diameter_At_Stress(20.0, 420.0, &phi, &bound), 1);
    EXPECT_EQ(bound, 400.0);
    EXPECT_EQ(Riss_En_Diameter_At_Stress(10.0, 380.0, &phi, &bound), 1);
    EXPECT_EQ(bound, 360.0);
    // Below a row's first diameter the table's highest stress.
    double sigma = 0.0;
    EXPECT_EQ(Riss_En_Stress_At_Diameter(40.0, 3.0, &sigma), 1);
    EXPECT_EQ(sigma, 450.0);
}

} // namespace
