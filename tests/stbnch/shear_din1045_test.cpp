// shear_din1045_test.cpp - shear and torsion by DIN 1045 (7.88), 17.5: the
// shear zones of Table 13, reduced shear coverage, slabs, joints, torsion by
// St. Venant, the interaction, and the principal-stress method at its
// limit. Reference beam 30/60, d = 55 cm, BSt 500 (beta_S = 500), z = 0.875
// d = 48.125 cm, load factor 1: tau_0 = 10 V_Ed/(1.75 b z).
#include <gtest/gtest.h>

#include "stbnch/shear_din1045.h"
#include "tests/stbnch/shear_fixture.h"

namespace {

// V_Ed (kN) that gives tau_0 (N/mm2) on the beam b = 30 cm with z (cm).
double V_For(double tau0, double z = 48.125) { return tau0 * 30.0 * z / 10.0 * 1.75; }

} // namespace

TEST_F(Shear_Test, Din1045ZonesFollowTable13)
{
    // DIN 1045 (7.88) Table 13, beams: tau_011 (zone 1), tau_02, tau_03.
    const double table[5][3] = {{0.5, 1.2, 2.0}, {0.75, 1.8, 3.0}, {1.0, 2.4, 4.0}, {1.1, 2.7, 4.5}, {1.25, 3.0, 5.0}};
    for (int k = 0; k < 5; k++) {
        for (int zone = 1; zone <= 4; zone++) {
            SCOPED_TRACE(testing::Message() << "B class " << k << " zone " << zone);
            Old_Code(k);
            const double limit = table[k][zone <= 3 ? zone - 1 : 2];
            const double tau0 = zone <= 3 ? 0.95 * limit : 1.05 * limit;
            r.v_ed = V_For(tau0);
            const uint32_t flags = Shear_Design(0, &r);
            EXPECT_NEAR(r.v_rd_c, tau0, 1e-12);
            EXPECT_NEAR(r.v_rd_max, limit, 0.0);
            EXPECT_EQ(r.link_class, zone <= 3 ? zone : 3);
            EXPECT_NEAR(r.as_tension, 48.125, 1e-12); // z written back
            if (zone <= 3) {
                EXPECT_EQ(flags, 0u);
                // Full shear coverage: a_sw = tau_0 b 175/beta_S.
                EXPECT_NEAR(r.a_sw[0], tau0 * 30.0 * 175.0 / 500.0, 1e-9);
            } else {
                EXPECT_EQ(flags, SHEAR_NO_RESULT | SHEAR_FAILED);
                EXPECT_EQ(r.a_sw[0], 0.0);
            }
        }
    }
}

TEST_F(Shear_Test, Din1045ReducedCoverageSlabsAndJoints)
{
    // B 25 with reduced shear coverage: tau_0 = 0.6 (zone 1): tau = 0.4 tau_0
    // = 0.24, a_sw = 0.24 * 30 * 0.35 = 2.52; tau_0 = 1.5 (zone 2): tau =
    // max(0.6, 1.5^2/1.8 = 1.25), a_sw = 13.125.
    struct Case { double tau0, tau, a_sw; int zone; };
    for (Case c : {Case{0.6, 0.24, 2.52, 1}, Case{1.5, 1.25, 13.125, 2}}) {
        Old_Code(1);
        r.min_links = 1;
        r.v_ed = V_For(c.tau0);
        EXPECT_EQ(Shear_Design(0, &r), 0u);
        EXPECT_NEAR(r.rho_l, c.tau, 1e-12);
        EXPECT_NEAR(r.a_sw[0], c.a_sw, 1e-9);
        EXPECT_EQ(r.link_class, c.zone);
    }
    // Zone 3 needs h >= 30 cm: h = 25, d = 21, tau_0 = 2.5 is refused.
    Old_Code(1);
    r.h = 25.0;
    r.d = 21.0;
    r.v_ed = V_For(2.5, 0.875 * 21.0);
    EXPECT_EQ(Shear_Design(0, &r), SHEAR_NO_RESULT | SHEAR_FAILED);
    EXPECT_EQ(r.link_class, 2);

    // Slab (member type 1), h = 40, d = 35 cm: kappa = 20/40 + 0.33 = 0.83,
    // zone 1 below 0.83 * 0.5 = 0.415 without links at all.
    struct Slab { double tau0; double a_sw; };
    for (Slab c : {Slab{0.4, 0.0}, Slab{0.45, 0.45 * 30.0 * 0.35}}) {
        Old_Code(1);
        r.member_type = 1;
        r.h = 40.0;
        r.d = 35.0;
        r.v_ed = V_For(c.tau0, 0.875 * 35.0);
        EXPECT_EQ(Shear_Design(0, &r), 0u);
        EXPECT_NEAR(r.a_sw[0], c.a_sw, 1e-9);
    }

    // Joint on B 35: no zone 1, zone 2 ends at 0.7 * 1.0, then 2.4.
    struct Joint { double tau0, limit; int zone; };
    for (Joint c : {Joint{0.65, 0.7, 1}, Joint{0.8, 2.4, 2}}) {
        Old_Code(2);
        r.interface_on = 1;
        r.v_ed = V_For(c.tau0);
        EXPECT_EQ(Shear_Design(0, &r), 0u);
        EXPECT_NEAR(r.v_rd_max, c.limit, 1e-12);
        EXPECT_EQ(r.link_class, c.zone);
    }
}

TEST_F(Shear_Test, Din1045Torsion)
{
    // b/h = 30/60: n = 2, beta = 0.246, W_T = 0.246 * 30^2 * 60 = 13284 cm3.
    // T = 20 kNm: T_w = 20000/1.75, tau_T = 0.860326 N/mm2 (above 1.8/4);
    // t = 2 * 5 cm, A_k = 50 * 20 = 1000 cm2, u_k = 140 cm: a_sw,T = 0.875
    // T_w/(A_k beta_S) 100 = 2.0 cm2/m, A_sl,T = 2.0 * 1.4 = 2.8 cm2. With
    // tau_0 = 1.5: interaction 0.860326/1.8 + 1.5/3.0 = 0.977959.
    Old_Code(1);
    r.t_ed = 20.0;
    r.v_ed = V_For(1.5);
    EXPECT_EQ(Shear_Design(0, &r), 0u);
    EXPECT_NEAR(r.v_ed_tv, 0.860326, 1e-6);
    EXPECT_NEAR(r.a_sw_t[0], 2.0, 1e-12);
    EXPECT_NEAR(r.a_sl_t[0], 2.8, 1e-12);
    EXPECT_NEAR(r.interaction[0], 0.977959, 1e-6);

    // T = 10 kNm: tau_T = 0.430 < 0.45: no torsion reinforcement.
    Old_Code(1);
    r.t_ed = 10.0;
    r.v_ed = V_For(1.5);
    EXPECT_EQ(Shear_Design(0, &r), SHEAR_TORSION_NOT_NEEDED);
    EXPECT_EQ(r.a_sw_t[0], 0.0);
    // T = 45 kNm: tau_T = 1.936 > 1.8: failed, with shear also the interaction.
    Old_Code(1);
    r.t_ed = 45.0;
    r.v_ed = V_For(1.5);
    EXPECT_EQ(Shear_Design(0, &r), SHEAR_NO_RESULT | SHEAR_TORSION_FAILED | SHEAR_INTERACTION_EXCEEDED);
}

TEST(ShearDin1045, StVenantCoefficients)
{
    // n = 2: alpha 0.229, beta 0.246; n = 1.75 between the rows 1.5 and 2:
    // alpha 0.2125, beta 0.2385; n = 20: 0.333; n < 1: the first row.
    struct Case { double a, b, it, wt; };
    const Case cases[] = {{30, 60, 0.229 * 27000 * 60, 0.246 * 900 * 60},
                          {20, 35, 0.2125 * 8000 * 35, 0.2385 * 400 * 35},
                          {10, 200, 0.333 * 1000 * 200, 0.333 * 100 * 200},
                          {20, 10, 0.140 * 8000 * 10, 0.208 * 400 * 10},
                          {0, 10, 0.0, 0.0}};
    for (const Case &c : cases) {
        double it = -1, wt = -1;
        Shear_Torsion_Coefficients(c.a, c.b, &it, &wt);
        EXPECT_NEAR(it, c.it, 1e-9 * (1 + c.it));
        EXPECT_NEAR(wt, c.wt, 1e-9 * (1 + c.wt));
    }
}

TEST_F(Shear_Test, Din1045PrincipalStressMethodFailsJustAboveItsLimit)
{
    // Principal-stress method on B 25 with N = M = 0: state I gives sigma_1
    // = tau_I = 1.5 V_w/(b h) = 1.203125 tau_0 (z = 48.125 cm), tan theta =
    // max(0.4, tau_0/sigma_1 (1 - 0.6 x 1.8/sigma_1)) = 0.4 (0.337 at tau_0
    // = 1.51), theta = 21.80 deg, tau = tau_0/(sin theta cos theta) = 2.9
    // tau_0 against 0.25 beta_R = 4.375 N/mm2. tau_0 = 1.50690 (tau =
    // 4.370): a_sw = 4.370 x 30 x 175/500 = 45.885 cm2/m; tau_0 = 1.51034
    // (tau = 4.380, 0.005 above the limit) fails instead of designing the
    // links for the limit.
    struct Case {
        double tau0, tau;
        bool failed;
    };
    for (const Case &c : {Case{1.50690, 4.370, false}, Case{1.51034, 4.380, true}}) {
        SCOPED_TRACE(c.tau0);
        Old_Code(1);
        r.method = 1;
        r.v_ed = V_For(c.tau0);
        const uint32_t flags = Shear_Design(0, &r);
        EXPECT_NEAR(r.v_rd_max, 4.375, 1e-12);
        EXPECT_NEAR(r.theta, 21.8014, 1e-4);
        if (c.failed) {
            EXPECT_EQ(flags, SHEAR_NO_RESULT | SHEAR_FAILED);
            EXPECT_EQ(r.a_sw[0], 0.0);
        } else {
            EXPECT_EQ(flags, 0u);
            EXPECT_NEAR(r.rho_l, c.tau, 0.0001);
            EXPECT_NEAR(r.a_sw[0], c.tau * 30.0 * 175.0 / 500.0, 0.001);
        }
    }
}
