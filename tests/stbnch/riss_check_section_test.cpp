// Tests of the crack check of a standard section on the strip model.
//
// Reference: rectangle b = 30 cm, h = 60 cm, d = 55 cm, C30/37, B500B,
// 4 bars 16 mm at the bottom (A_s = 8.0425 cm2), cover 4.2 cm, M = 120 kNm,
// service state (partial factors 1.0, concrete linear with E_cm). Expected
// values are worked out from EN 1992-1-1 7.3.3 and 7.3.4 next to each test:
// the cracked state from the linear-elastic rectangle, f_ct,eff = f_ctm,
// k_t = 0.4, k1 = 0.8, k2 = 0.5, and the annex's k3, k4.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "stbnch/riss_check_section.h"
#include "stbnch/riss_crack_engine.h"
#include "stbnch/riss_params.h"
#include "tests/stbnch/service_fixture.h"

namespace {

class Crack_Check_Test : public Service_Test {
  protected:
    Crack_Params p{};

    void SetUp() override
    {
        Service_Test::SetUp();
        Service_State();
        Reference();
    }

    void Reference()
    {
        Calc15_Init_Crack_Params(&p);
        p.section_type = 0;
        p.dim_b = 30.0;
        p.dim_h = 60.0;
        p.d1_bottom = p.d1_top = 5.0;
        p.cover_bottom = p.cover_top = 4.2;
        p.materials = &set;
        p.method = 1;
        p.min_mode = 1;
        p.raise = 0;
        p.fct_factor_restraint = p.fct_factor_load = 1.0;
        p.w_lim_bottom = p.w_lim_top = 0.3;
        p.as_bottom = AS_4_16;
        p.as_top = 0.0;
        p.value_bottom = p.value_top = 16.0;
        p.moment_m = 120.0;
    }

    // Switches to another code and back into the service state.
    void Code(Code code)
    {
        Materials(code);
        Service_State();
        p.materials = &set;
    }

    double Fctm() const { return set.concrete[0].fctm; }
    double Alpha_E() const { return set.steel[0].es / set.concrete[0].ecm; }
    Cracked_Rectangle Hand(double as) const { return Cracked_State(30.0, 55.0, as, Alpha_E(), 120.0); }
};

TEST_F(Crack_Check_Test, ServiceMaterialOfTheReference)
{
    // EN 1992-1-1 Table 3.1: E_cm = 22 (f_cm/10)^0.3 GPa, f_cm = 38.
    EXPECT_NEAR(set.concrete[0].ecm, 22000.0 * std::pow(3.8, 0.3), 1.0);
    EXPECT_NEAR(set.steel[0].es, 200000.0, 1e-9);
    EXPECT_NEAR(set.steel[0].fyd, 500.0, 1e-9);
}

// Steel stress of the cracked section and the limit diameter of EN 1992-1-1
// 7.3.3 with the recommended values: phi*_s from Table 7.2N at sigma_s
// (w = 0.3: 10 mm at 320, 12 mm at 280), then (7.6N) phi_s = phi*_s
// (f_ct,eff / 2.9) k_c h_cr / (2 (h - d)) with k_c = 0.4 and h_cr = h/2 =
// 30 cm of the pure bending (7.2), h - d = 5 cm: sigma_s = 292.31 N/mm2,
// phi*_s = 11.384 mm, phi_s = 11.384 x 0.99878 x 1.2 = 13.64 mm.
TEST_F(Crack_Check_Test, RecommendedLimitDiameter)
{
    const Cracked_Rectangle hand = Hand(AS_4_16);
    EXPECT_EQ(Riss_Check_Section(0, &p), 0);
    EXPECT_NEAR(p.sigma_bottom, hand.sigma_s, 0.02);
    EXPECT_NEAR(hand.sigma_s, 292.4, 0.1);
    EXPECT_EQ(p.sigma_top, 0.0);
    const double sigma = p.sigma_bottom;
    const double phi_star = 10.0 + 2.0 * (320.0 - sigma) / 40.0;
    const double phi_lim = phi_star * Fctm() / 2.9 * 0.4 * 30.0 / (2.0 * 5.0);
    EXPECT_NEAR(p.value_bottom, phi_lim, 1e-9);
    EXPECT_NEAR(p.value_bottom, 13.64, 0.01);
    EXPECT_NEAR(p.ac_eff_load[0], 375.0, 1e-9);
    EXPECT_NEAR(p.fct_eff_load, Fctm(), 1e-12);
    EXPECT_EQ(p.as_bottom, AS_4_16); // check only
    // Edge strains: bottom in tension, top shortened by sigma_c / E_cm.
    EXPECT_NEAR(p.strain_top_edge, -1000.0 * hand.sigma_c / set.concrete[0].ecm, 0.002);
    EXPECT_GT(p.strain_bottom_edge, 0.0);
    // Minimum reinforcement for bending restraint, EN 1992-1-1 (7.1):
    // k_c 0.4, k 0.79, A_ct = 900 cm2, sigma_s at phi* = 16 (2.9/f_ctm)
    // 2 x 5 / (0.4 x 30) = 13.35 mm ((7.6N)) on the 0.3-mm row (12 mm at
    // 280, 16 mm at 240): 266.50 N/mm2, A_s,min = 3.0910 cm2.
    const double sigma_min = 280.0 - 40.0 * (16.0 * 2.9 / Fctm() * 10.0 / 12.0 - 12.0) / 4.0;
    EXPECT_NEAR(p.as_min[0], 3.0910, 0.0001);
    EXPECT_NEAR(p.as_min[0], 0.4 * 0.79 * Fctm() * 900.0 / sigma_min, 1e-9);
    EXPECT_NEAR(p.k_min, 0.79, 1e-12);
    EXPECT_NEAR(p.fct_eff_min, Fctm(), 1e-12);
    EXPECT_NEAR(p.sigma_s_min[0], sigma_min, 1e-9);
}

// German annex (7.7.DE): phi_lim = w 3.48e6 / sigma_s^2 * f_ct,eff / 2.9
// = 1044000 / 292.31^2 x 0.99878 = 12.20 mm.
TEST_F(Crack_Check_Test, GermanAnnexLimitDiameter)
{
    Code(GERMAN);
    EXPECT_EQ(Riss_Check_Section(0, &p), 0);
    const double sigma = p.sigma_bottom;
    EXPECT_NEAR(sigma, Hand(AS_4_16).sigma_s, 0.02);
    EXPECT_NEAR(p.value_bottom, 200000.0 * 0.174 * 30.0 / (sigma * sigma) * Fctm() / 2.9, 1e-9);
    EXPECT_NEAR(p.value_bottom, 12.20, 0.01);
}

// A member in tension, N = 400 kN on 4 bars 16 mm at each face: sigma_s =
// 200 / 8.0425 = 248.68 N/mm2 in both faces. Recommended values: phi*_s =
// 12 + 4 (280 - 248.68) / 40 = 15.132 mm (Table 7.2N, w = 0.3), (7.7N) with
// h_cr = h = 60 cm: phi_s = 15.132 x 0.99878 x 60 / (8 x 5) = 22.67 mm.
// German annex: 1044000 / 248.68^2 x 0.99878 = 16.86 mm.
TEST_F(Crack_Check_Test, LimitDiameterOfATensionMember)
{
    struct Case {
        Service_Test::Code code;
        double phi_lim;
    } cases[] = {{RECOMMENDED, 22.67}, {GERMAN, 16.86}};
    for (const Case &c : cases) {
        Code(c.code);
        Reference();
        p.force_n = 400.0;
        p.moment_m = 0.0;
        p.as_top = AS_4_16;
        EXPECT_EQ(Riss_Check_Section(0, &p), 0);
        EXPECT_NEAR(p.sigma_bottom, 248.68, 0.01) << c.code;
        EXPECT_NEAR(p.sigma_top, 248.68, 0.01) << c.code;
        EXPECT_NEAR(p.value_bottom, c.phi_lim, 0.01) << c.code;
        EXPECT_NEAR(p.value_top, c.phi_lim, 0.01) << c.code;
    }
}

// EN 1992-1-1 7.3.4: w_k = s_r,max (eps_sm - eps_cm),
// eps_sm - eps_cm = (sigma_s - k_t f (1/rho + alpha_e)) / E_s >= 0.6 sigma_s / E_s,
// s_r,max = k3 c + k1 k2 k4 phi / rho (recommended: 3.4, 0.8, 0.5, 0.425) or,
// German annex, phi / (3.6 rho) (k3 = 0, k4 = 1/3.6).
TEST_F(Crack_Check_Test, CalculatedCrackWidth)
{
    struct Case {
        Service_Test::Code code;
        double s_r_cover; // k3 c [mm]
        double k_phi;     // factor on phi / rho
    } cases[] = {
        {RECOMMENDED, 3.4 * 42.0, 0.8 * 0.5 * 0.425},
        {GERMAN, 0.0, 0.277778}, // 1/3.6 as the shipped annex file holds it
    };
    for (const Case &c : cases) {
        Code(c.code);
        EXPECT_NEAR(set.annex->k4_crack, c.k_phi / (c.code == GERMAN ? 1.0 : 0.8 * 0.5), 1e-12);
        Reference();
        p.method = 4;
        EXPECT_EQ(Riss_Check_Section(0, &p), 0);
        const double sigma = p.sigma_bottom;
        EXPECT_NEAR(sigma, Hand(AS_4_16).sigma_s, 0.02);
        const double rho = AS_4_16 / 375.0;
        const double f = Fctm();
        const double sigma_eff = std::max(sigma - 0.4 * f * (1.0 / rho + Alpha_E()), 0.6 * sigma);
        const double s_r = c.s_r_cover + c.k_phi * 16.0 / rho;
        const double w_k = s_r * sigma_eff / 200000.0;
        EXPECT_NEAR(p.sr_max_bottom, s_r, 1e-6) << c.code;
        EXPECT_NEAR(p.strain_diff_bottom, 1000.0 * sigma_eff / 200000.0, 1e-9);
        EXPECT_NEAR(p.stiffening_bottom, set.concrete[0].ecm * (sigma - sigma_eff) / 200000.0, 1e-9);
        EXPECT_NEAR(p.wk_bottom, w_k, 1e-9) << c.code;
        // The limit diameter: the bar diameter at which w_k reaches w_lim.
        const double phi_lim = (0.3 * 200000.0 / sigma_eff - c.s_r_cover) * rho / c.k_phi;
        EXPECT_NEAR(p.value_bottom, phi_lim, 1e-6) << c.code;
    }
    // Reference values of the two annexes.
    Code(RECOMMENDED);
    Reference();
    p.method = 4;
    Riss_Check_Section(0, &p);
    EXPECT_NEAR(p.wk_bottom, 0.31, 0.01);
    Code(GERMAN);
    Reference();
    p.method = 4;
    Riss_Check_Section(0, &p);
    EXPECT_NEAR(p.wk_bottom, 0.24, 0.01);
}

// Members in tension, 4 bars 16 mm at each face (cracked: the bars carry
// everything). EN 1992-1-1 7.3.4 with k2 = (eps_1 + eps_2) / (2 eps_1)
// from the edge strains ((7.13); 1.0 in pure tension) and h_c,ef =
// min(2.5 d1, h/2) = 12.5 cm per face; the German annex replaces (7.11) by
// phi / (3.6 rho) without k1 k2 (k3 = 0, k4 = 1/3.6).
// N = 400 kN, M = 40 kNm about the mid-depth (the bars' centroid):
// F_bottom = 200 + 40/0.5 = 280 kN, F_top = 120 kN, the strains of the bars
// at 55 and 5 cm extended linearly to the edges at 60 and 0 cm.
TEST_F(Crack_Check_Test, CalculatedCrackWidthInTension)
{
    struct Case {
        Service_Test::Code code;
        double moment;
    } cases[] = {{RECOMMENDED, 0.0}, {RECOMMENDED, 40.0}, {GERMAN, 0.0}, {GERMAN, 40.0}};
    for (const Case &c : cases) {
        Code(c.code);
        Reference();
        p.method = 4;
        p.force_n = 400.0;
        p.moment_m = c.moment;
        p.as_top = AS_4_16;
        p.value_top = 16.0;
        EXPECT_EQ(Riss_Check_Section(0, &p), 0);
        const double f_bottom = 200.0 + c.moment / 0.5; // [kN]
        const double f_top = 200.0 - c.moment / 0.5;
        const double sigma_b = 10.0 * f_bottom / AS_4_16; // [N/mm2]
        const double sigma_t = 10.0 * f_top / AS_4_16;
        EXPECT_NEAR(p.sigma_bottom, sigma_b, 0.01) << c.code << " " << c.moment;
        EXPECT_NEAR(p.sigma_top, sigma_t, 0.01) << c.code << " " << c.moment;
        const double e_b = sigma_b / 200000.0;
        const double e_t = sigma_t / 200000.0;
        const double e_edge_bottom = e_b + (e_b - e_t) * 5.0 / 50.0;
        const double e_edge_top = e_t - (e_b - e_t) * 5.0 / 50.0;
        const double k2 = (e_edge_bottom + e_edge_top) / (2.0 * e_edge_bottom);
        const double rho = AS_4_16 / (30.0 * 12.5);
        const double f = Fctm();
        const double faces[2][2] = {{sigma_b, p.sr_max_bottom}, {sigma_t, p.sr_max_top}};
        const double wk[2] = {p.wk_bottom, p.wk_top};
        for (int face = 0; face < 2; ++face) {
            const double sigma = faces[face][0];
            double s_r;
            if (c.code == RECOMMENDED)
                s_r = 3.4 * 42.0 + 0.8 * k2 * 0.425 * 16.0 / rho;
            else
                s_r = 16.0 / (3.6 * std::max(rho, f / sigma));
            const double rho_used = c.code == RECOMMENDED ? rho : std::max(rho, f / sigma);
            const double sigma_eff = std::max(sigma - 0.4 * f * (1.0 / rho_used + Alpha_E()), 0.6 * sigma);
            EXPECT_NEAR(faces[face][1], s_r, 0.01) << c.code << " " << c.moment << " " << face;
            EXPECT_NEAR(wk[face], s_r * sigma_eff / 200000.0, 1e-4) << c.code << " " << c.moment << " " << face;
        }
    }
    // Pure tension under the recommended values: s_r,max = 3.4 * 42 +
    // 0.8 * 1.0 * 0.425 * 16 / 0.021447 = 396.5 mm.
    Code(RECOMMENDED);
    Reference();
    p.method = 4;
    p.force_n = 400.0;
    p.moment_m = 0.0;
    p.as_top = AS_4_16;
    p.value_top = 16.0;
    Riss_Check_Section(0, &p);
    EXPECT_NEAR(p.sr_max_bottom, 396.5, 0.1);
}

// The width reported is the width checked: with the limit diameter as bar
// diameter the calculated width equals the permissible one, under both
// annexes.
TEST_F(Crack_Check_Test, LimitDiameterAndCrackWidthAgree)
{
    for (Service_Test::Code code : {RECOMMENDED, GERMAN}) {
        Code(code);
        Reference();
        p.method = 4;
        Riss_Check_Section(0, &p);
        const double phi_lim = p.value_bottom;
        Reference();
        p.method = 4;
        p.value_bottom = phi_lim;
        Riss_Check_Section(0, &p);
        EXPECT_NEAR(p.wk_bottom, 0.3, 1e-9) << code;
    }
}

TEST_F(Crack_Check_Test, RaisingUntilTheFaceHolds)
{
    p.w_lim_bottom = 0.2;
    Riss_Check_Section(0, &p);
    EXPECT_LT(p.value_bottom, 16.0); // fails with 4 bars 16 mm
    Reference();
    p.w_lim_bottom = 0.2;
    p.raise = 1;
    EXPECT_EQ(Riss_Check_Section(0, &p), 0);
    const double raised = p.as_bottom;
    EXPECT_GT(raised, AS_4_16);
    EXPECT_GE(p.value_bottom * 1.0000001192092896, 16.0);
    // Checked once more with the raised area: it holds.
    Reference();
    p.w_lim_bottom = 0.2;
    p.as_bottom = raised;
    Riss_Check_Section(0, &p);
    EXPECT_GE(p.value_bottom * 1.0000001192092896, 16.0);
}

TEST_F(Crack_Check_Test, PermissibleSteelStrain)
{
    p.method = 0;
    p.value_bottom = 1.2; // per mille
    EXPECT_EQ(Riss_Check_Section(0, &p), 0);
    EXPECT_NEAR(p.value_bottom, 1000.0 * p.sigma_bottom / 200000.0, 1e-12);
    EXPECT_NEAR(p.value_bottom, 1000.0 * Hand(AS_4_16).sigma_s / 200000.0, 1e-4);
    Reference();
    p.method = 0;
    p.value_bottom = 1.2;
    p.raise = 1;
    EXPECT_EQ(Riss_Check_Section(0, &p), 0);
    EXPECT_LE(p.value_bottom, 1.2 * 1.0000001192092896);
    EXPECT_GT(p.as_bottom, AS_4_16);
    // sigma_s = 240 N/mm2 needs about A_s = M / (z 240).
    EXPECT_NEAR(p.sigma_bottom, 240.0, 3.0);
}

TEST_F(Crack_Check_Test, StressAboveTheTableRaisesEvenWithoutRaising)
{
    p.as_bottom = 5.0; // sigma_s about 463 N/mm2, above the 450 of Table 7.2N
    EXPECT_GT(Hand(5.0).sigma_s, 450.0);
    EXPECT_EQ(Riss_Check_Section(0, &p), 0);
    EXPECT_GT(p.as_bottom, 5.0);
    EXPECT_LE(p.sigma_bottom, 450.0);
    EXPECT_GT(p.value_bottom, 0.0);
}

TEST_F(Crack_Check_Test, Refusals)
{
    // Glass-fibre bars have no limit diameters: no minimum reinforcement either.
    set.steel[0].steel_index = 5;
    EXPECT_EQ(Riss_Check_Section(0, &p), 1);
    EXPECT_EQ(p.as_bottom, RISS_CHECK_FAILED);
    EXPECT_EQ(p.value_bottom, 0.0);
    EXPECT_EQ(p.as_min[0], 0.0);
    set.steel[0].steel_index = B500B;

    Reference();
    p.section_type = 4;
    EXPECT_EQ(Riss_Check_Section(0, &p), 1);
    EXPECT_EQ(p.as_bottom, RISS_CHECK_FAILED);

    // No strain state and no raising: -1, load results 0, minimum still computed.
    Reference();
    p.as_bottom = 1.0;
    EXPECT_EQ(Riss_Check_Section(0, &p), 1);
    EXPECT_EQ(p.as_bottom, RISS_CHECK_FAILED);
    EXPECT_EQ(p.value_bottom, 0.0);
    EXPECT_EQ(p.sigma_bottom, 0.0);
    EXPECT_GT(p.as_min[0], 0.0);
}

TEST_F(Crack_Check_Test, NoLoadAndSteelInCompression)
{
    p.moment_m = 0.0;
    EXPECT_EQ(Riss_Check_Section(0, &p), 0);
    EXPECT_GT(p.as_min[0], 0.0);
    EXPECT_EQ(p.value_bottom, 0.0);

    Reference();
    p.moment_m = 0.0;
    p.stress_kind = 2;
    EXPECT_EQ(Riss_Check_Section(0, &p), 0);
    EXPECT_EQ(p.as_min[0], 0.0);
    EXPECT_EQ(p.k_min, 0.0);
    EXPECT_EQ(p.as_bottom, AS_4_16);

    Reference();
    p.moment_m = 0.0;
    p.force_n = -500.0;
    p.raise = 1;
    EXPECT_EQ(Riss_Check_Section(0, &p), 0);
    EXPECT_EQ(p.as_bottom, AS_4_16);
    EXPECT_EQ(p.value_bottom, 0.0);
    EXPECT_LT(p.sigma_bottom, 0.0); // the compressive stress is reported
    EXPECT_LT(p.strain_bottom_edge, 0.0);
}

TEST_F(Crack_Check_Test, FlangeBoundWrittenBack)
{
    p.section_type = 1;
    p.dim_bf = 200.0;
    p.dim_hf = 15.0;
    EXPECT_EQ(Riss_Check_Section(0, &p), 0);
    EXPECT_NEAR(p.dim_bf, 30.0 + 3.0 * 5.0, 1e-12);
    EXPECT_GT(p.sigma_bottom, 0.0);
}

TEST_F(Crack_Check_Test, SymmetricFacesStayEqual)
{
    p.symmetric = 1;
    p.raise = 1;
    p.as_top = 2.0;
    p.w_lim_bottom = 0.2;
    EXPECT_EQ(Riss_Check_Section(0, &p), 0);
    EXPECT_GT(p.as_bottom, AS_4_16);
    EXPECT_EQ(p.as_bottom, p.as_top);
    EXPECT_EQ(p.as_min[0], p.as_min[1]);
}

// Circle R = 30 cm: the minimum reinforcement is taken on the square of equal
// area (side a = sqrt(pi) 30 cm) and summed over both layers into as_min[0].
TEST_F(Crack_Check_Test, CircleMinimumReinforcementOnTheEqualSquare)
{
    p.section_type = 3;
    p.dim_h = 30.0;
    p.dim_b = 0.0;
    p.as_bottom = 20.0;
    p.moment_m = 60.0;
    EXPECT_EQ(Riss_Check_Section(0, &p), 0);
    EXPECT_GT(p.sigma_bottom, 0.0);
    EXPECT_EQ(p.sigma_top, 0.0);
    EXPECT_EQ(p.value_top, 0.0);
    // (7.6N) on the square: h_cr = a/2, h - d = 5 cm, k_c = 0.4: phi* = 16
    // (2.9/f) 10 / (0.2 a) = 15.06 mm, between 12 mm (280) and 16 mm (240).
    const double a = std::sqrt(std::numbers::pi) * 30.0;
    const double k = 1.0 + 0.007 * (30.0 - a);
    const double sigma = 280.0 - 40.0 * (16.0 * 2.9 / Fctm() * 10.0 / (0.2 * a) - 12.0) / 4.0;
    EXPECT_NEAR(p.as_min[0], 2.0 * 0.4 * k * Fctm() * (a * a / 2.0) / sigma, 1e-9);
    EXPECT_EQ(p.as_min[1], 0.0);
}

// h_c,ef of a beam in bending under the recommended values (EN 1992-1-1,
// 7.3.2 (3), Figure 7.1 (b)): min(2.5 (h - d), (h - x)/3, h/2), x of the
// cracked section. d1 = 8 cm (d = 52 cm), c = 7.2 cm, 4 bars 16 mm, M =
// 120 kNm: x = 11.500 cm, sigma_s = 309.77 N/mm2, (h - x)/3 = 16.167 cm <
// 2.5 x 8 = 20 cm: A_c,eff = 485.00 cm2 (rho 0.016583), sigma_s,eff =
// 232.85, s_r,max = 3.4 x 72 + 0.17 x 16 / rho = 408.83 mm, w_k = 0.4760
// mm. The German annex keeps its own rule: 2.5 d1 within h, 600 cm2.
TEST_F(Crack_Check_Test, EffectiveDepthOfABeamInBending)
{
    const struct {
        Service_Test::Code code;
        double ac_eff;
    } cases[] = {{RECOMMENDED, 485.00}, {GERMAN, 600.0}};
    for (const auto &c : cases) {
        Code(c.code);
        Reference();
        p.method = 4;
        p.d1_bottom = 8.0;
        p.cover_bottom = 7.2;
        EXPECT_EQ(Riss_Check_Section(0, &p), 0);
        EXPECT_NEAR(p.sigma_bottom, 309.77, 0.05) << c.code;
        EXPECT_NEAR(p.ac_eff_load[0], c.ac_eff, 0.05) << c.code;
    }
    Code(RECOMMENDED);
    Reference();
    p.method = 4;
    p.d1_bottom = 8.0;
    p.cover_bottom = 7.2;
    Riss_Check_Section(0, &p);
    EXPECT_NEAR(p.sr_max_bottom, 408.83, 0.05);
    EXPECT_NEAR(p.wk_bottom, 0.4760, 0.0002);
}

// The crack width of a circle is taken at its tension face: the stress of
// the outer bar there, not a mean over the stretched bars. Circle R = 30
// cm, 32 bars on the ring 5 cm inside (A_s 10.43 cm2), M = 60 kNm, cracked
// section with linear concrete (E_cm) in compression: integrated by hand in
// 20000 strips, x = 10.03 cm, the bar at the face (55 cm deep) carries
// E_s kappa (55 - x) = 312.9 N/mm2. A_c,eff is the ring 2.5 d1 deep: A q (2
// - q), q = 12.5 / 30.
TEST_F(Crack_Check_Test, CircleWidthAtTheTensionFace)
{
    constexpr double R = 30.0, RING = 25.0, AS = 10.43, M = 6000.0; // [cm, cm2, kNcm]
    const double ecm = set.concrete[0].ecm, es = set.steel[0].es;
    // Forces [kN] and moment about the centre [kNcm] of the strain
    // kappa (y - x) (y down from the top, tension positive).
    auto resultants = [&](double x, double kappa, double *moment) {
        constexpr int STRIPS = 20000;
        double force = 0.0;
        *moment = 0.0;
        for (int i = 0; i < STRIPS; ++i) {
            const double y = (i + 0.5) * x / STRIPS;
            const double width = 2.0 * std::sqrt(std::max(R * R - (y - R) * (y - R), 0.0));
            const double f = 0.1 * ecm * kappa * (y - x) * width * x / STRIPS;
            force += f;
            *moment += f * (y - R);
        }
        for (int k = 0; k < 32; ++k) {
            const double y = R + RING * std::sin(k * std::numbers::pi / 16.0);
            const double f = 0.1 * es * kappa * (y - x) * AS / 32.0;
            force += f;
            *moment += f * (y - R);
        }
        return force;
    };
    double lo = 1.0, hi = 59.0, moment = 0.0;
    for (int i = 0; i < 60; ++i) {
        const double mid = 0.5 * (lo + hi);
        (resultants(mid, 1e-5, &moment) > 0.0 ? lo : hi) = mid;
    }
    const double x = 0.5 * (lo + hi);
    resultants(x, 1e-5, &moment);
    const double kappa = 1e-5 * M / moment;
    const double sigma_face = es * kappa * (R + RING - x);
    EXPECT_NEAR(sigma_face, 312.9, 0.1);

    p.section_type = 3;
    p.dim_h = R;
    p.dim_b = 0.0;
    p.as_bottom = AS;
    p.moment_m = 60.0;
    p.method = 4;
    EXPECT_EQ(Riss_Check_Section(0, &p), 0);
    EXPECT_NEAR(p.sigma_bottom, sigma_face, 0.01 * sigma_face);
    const double q = 12.5 / R;
    const double rho = AS / (std::numbers::pi * R * R * q * (2.0 - q));
    const double sigma = p.sigma_bottom;
    const double sigma_eff = std::max(sigma - 0.4 * Fctm() * (1.0 / rho + Alpha_E()), 0.6 * sigma);
    EXPECT_NEAR(p.strain_diff_bottom, 1000.0 * sigma_eff / es, 1e-9);
}

// The effective tension area of a circle or ring is the concrete within
// h_c,ef of the outer face (EN 1992-1-1, 7.3.2 (3), Figure 7.1), h_c,ef =
// min(2.5 d1, (h - x)/3, h/2) with h = 2R and x the compression zone of the
// cracked state, cut off by the inner face: pi (R^2 - max(R - h_c,ef,
// r_i)^2). The ring of the issue (R 30, r_i 15, d1 5 cm, 11.25 cm2, M 60
// kNm) by hand: pi (900 - 17.5^2) = 1865.3 cm2, w_k = 0.3340 mm (see
// tests/beton_ec2_querschnitt/ring_crack_width_test.cpp). Held over
// generated rings, full circles and bar distances, each case against the
// rule with the compression zone of the check's own edge strains.
TEST_F(Crack_Check_Test, RingEffectiveAreaIsTheBandAlongTheOuterFace)
{
    p.section_type = 3;
    p.dim_b = 0.0;
    p.method = 4;
    p.dim_h = 30.0;
    p.dim_hf = 15.0;
    p.d1_bottom = 5.0;
    p.cover_bottom = 4.6;
    p.value_bottom = 8.0;
    p.as_bottom = 11.25;
    p.moment_m = 60.0;
    EXPECT_EQ(Riss_Check_Section(0, &p), 0);
    EXPECT_NEAR(p.ac_eff_load[0], std::numbers::pi * (900.0 - 17.5 * 17.5), 1e-6);
    EXPECT_NEAR(p.wk_bottom, 0.3340, 0.0005);

    int judged = 0;
    for (double radius : {20.0, 30.0, 45.0})
        for (double inner_share : {0.0, 0.3, 0.6, 0.8})
            for (double d1 : {3.0, 5.0, 8.0})
                for (double moment_share : {0.5, 1.0}) {
                    const double r_i = inner_share * radius;
                    if (radius - r_i <= d1 + 1.0)
                        continue; // the bars must lie inside the wall
                    SCOPED_TRACE(testing::Message() << "R " << radius << " r_i " << r_i << " d1 " << d1);
                    Reference();
                    p.section_type = 3;
                    p.dim_b = 0.0;
                    p.method = 4;
                    p.dim_h = radius;
                    p.dim_hf = r_i;
                    p.d1_bottom = d1;
                    p.cover_bottom = d1 - 0.4;
                    p.value_bottom = 8.0;
                    const double ring = std::numbers::pi * (radius * radius - r_i * r_i);
                    p.as_bottom = 0.006 * ring;
                    // A moment that cracks the section: a share of the steel's
                    // force at 200 N/mm2 on the bars' diameter as lever.
                    p.moment_m = moment_share * 0.2 * p.as_bottom * 20.0 * (radius - d1) * 0.01 * 10.0;
                    EXPECT_EQ(Riss_Check_Section(0, &p), 0);
                    if (p.sigma_bottom < 0.001 || p.ac_eff_load[0] < 0.001)
                        continue;
                    ++judged;
                    const double e_top = p.strain_top_edge, e_bottom = p.strain_bottom_edge;
                    ASSERT_LT(e_top, 0.0);
                    ASSERT_GT(e_bottom, 0.0);
                    // The depth of the tension zone h - x on the strip model's
                    // circle, the 128-gon of the circle's area (its depth 2R
                    // times 1.0002008339103527).
                    const double tension = 2.0 * radius * 1.0002008339103527 * e_bottom / (e_bottom - e_top);
                    const double h_ef = std::min({2.5 * d1, tension / 3.0, radius});
                    const double band_inner = std::max(radius - h_ef, r_i);
                    EXPECT_NEAR(p.ac_eff_load[0],
                                std::numbers::pi * (radius * radius - band_inner * band_inner), 1e-6 * ring);
                    EXPECT_LE(p.ac_eff_load[0], ring + 1e-9);
                }
    EXPECT_GE(judged, 30);
}

// A zero line of the uncracked section for the calculated width: with the top
// face in tension the tension zone lies above it, h_c,ef = x_I / 3
// (EN 1992-1-1, 7.3.2 (3)). N = +100 kN, M = -120 kNm on the rectangle:
// N/A = 0.5556, M/I = -0.2222 N/mm2 per cm, x_I = 30 + 2.5 = 32.5 cm.
TEST_F(Crack_Check_Test, DepthFromTheZeroLineOfTheTopFace)
{
    p.method = 4;
    p.depth_rules = 1;
    p.force_n = 100.0;
    p.moment_m = -120.0;
    p.as_top = AS_4_16;
    p.as_bottom = AS_4_16;
    EXPECT_EQ(Riss_Check_Section(0, &p), 0);
    EXPECT_GT(p.sigma_top, 0.0);
    EXPECT_NEAR(p.ac_eff_load[1], 30.0 * 32.5 / 3.0, 1e-9);
}

TEST_F(Crack_Check_Test, OenormStressAboveTheAdmittedRange)
{
    Code(OENORM);
    p.w_lim_bottom = 0.2;
    p.as_bottom = 7.3; // sigma_s between 300 and 340 N/mm2
    Riss_Check_Section(0, &p);
    EXPECT_GT(p.as_bottom, 7.3);
    EXPECT_LE(p.sigma_bottom, 300.0);
    EXPECT_GT(p.value_bottom, 0.0);
}

TEST_F(Crack_Check_Test, Din1045_88)
{
    Materials(DIN1045_88);
    service = false;
    p.materials = &set;
    p.method = 4; // no crack-width calculation under DIN 1045 (7.88)
    p.environment_class = 1;
    EXPECT_EQ(Riss_Check_Section(0, &p), 0);
    EXPECT_EQ(p.method, 1);
    EXPECT_GT(p.sigma_bottom, 0.0);
    EXPECT_LE(p.sigma_bottom, 0.8 * set.steel[0].fyd);
    EXPECT_GT(p.spacing_bottom, 0.0);
}

} // namespace
