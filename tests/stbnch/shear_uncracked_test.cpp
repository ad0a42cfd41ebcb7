// shear_uncracked_test.cpp - the uncracked test of the shear design and the
// shear resistance of uncracked sections (EN 1992-1-1, 12.6.3 (12.5)-(12.7)
// with f_ctd = 0.85 f_ctk/gamma_c; DIN EN 1992-1-1/NA, 6.2.2 (2)), and the
// principal compressive stress check. State-I stresses by Navier and
// Jourawski on the reference beam 30/60 (A = 1800 cm2, I = 540000 cm4).
#include <gtest/gtest.h>

#include "stbnch/shear_services.h"
#include "tests/stbnch/shear_fixture.h"

namespace {

// f_ctd = 0.85 * 0.7 * 0.3 * 30^(2/3)/1.5 = 1.148932 N/mm2.
constexpr double FCTD = 1.1489323676806993;

} // namespace

TEST_F(Shear_Test, CompressedSectionIsUncracked)
{
    // N = -1000 kN, V = 50 kN: sigma = -5.5556, tau = 1.5 * 50000/180000 =
    // 0.41667 at the centroid, sigma_1 = 0.0311 < f_ctd: uncracked. x = 1.2 d
    // > h: no reduction, z = 2/3 h = 400 mm. sigma_cp = max(-5.5556, -0.2
    // f_cd). Recommended: sigma_cp = -4, f_cvd = sqrt(f_ctd^2 + 4 f_ctd) =
    // 2.432237, V_Rd,c = f_cvd A_c/k = 2.432237 * 180000/1.5 = 291.868 kN.
    // German annex: sigma_cp = -3.4, f_cvd = 2.286136, V_Rd,c = f_cvd b_w z =
    // 274.336 kN. No links and no minimum links; torsion follows. The
    // record's f_ctd is the design value of the joint and the flanges, alpha_ct
    // f_ctk/gamma_c (recommended 1.0: 1.351685, German annex 0.85); the
    // uncracked resistance keeps its own.
    struct Case { Code code; double v_rd_c, fctd; };
    for (Case c : {Case{RECOMMENDED, 291.868396, 1.3516851384478814}, Case{GERMAN, 274.336263, FCTD}}) {
        SCOPED_TRACE(c.code);
        Materials(c.code);
        Beam();
        r.uncracked_test = 1;
        r.n_ed = -1000.0;
        r.v_ed = 50.0;
        r.xi = 1.2;
        EXPECT_EQ(Design(), SHEAR_UNCRACKED);
        EXPECT_NEAR(r.z, 40.0, 1e-9);
        EXPECT_NEAR(r.v_rd_c, c.v_rd_c, 1e-5);
        EXPECT_NEAR(r.a_sw[0], 0.0, 0.0);
        EXPECT_NEAR(r.a_sw_min, 0.0, 0.0);
        EXPECT_NEAR(r.fctd, c.fctd, 1e-12);
    }
}

TEST_F(Shear_Test, UncrackedSectionReducedToItsCompressionZone)
{
    // M = 10 kNm: sigma_1 = 10e6 * 300/5.4e9 = 0.556 < f_ctd. x = 0.3 * 55 =
    // 16.5 cm < h: h := 16.5, A_c = 16.5 * 30 = 495 cm2; V_Rd,c = f_ctd A_c/k
    // = 1.148932 * 49500/1.5 = 37.915 kN.
    r.uncracked_test = 1;
    r.m_ed = 10.0;
    r.xi = 0.3;
    r.v_ed = 20.0;
    EXPECT_EQ(Design(), SHEAR_UNCRACKED | SHEAR_UNCRACKED_REDUCED);
    EXPECT_NEAR(r.v_rd_c, 37.914768, 1e-5);
    // Above V_Rd,c an uncracked section cannot be given links: failed.
    r.v_ed = 50.0;
    r.xi = 0.3;
    EXPECT_EQ(Design(), SHEAR_UNCRACKED | SHEAR_UNCRACKED_REDUCED | SHEAR_FAILED | SHEAR_NO_RESULT);
    EXPECT_NEAR(r.a_sw[0], 0.0, 0.0);

    // Cracked in bending (M = 200 kNm gives 11.1 N/mm2): the usual design.
    Beam();
    r.uncracked_test = 1;
    r.m_ed = 200.0;
    EXPECT_EQ(Design(), 0u);
    EXPECT_NEAR(r.v_rd_c, 88.690624, 1e-5);
    // A shape the stress service does not know counts as cracked.
    Beam();
    r.uncracked_test = 1;
    r.section_kind = 5;
    r.n_ed = -1000.0;
    r.v_ed = 50.0;
    EXPECT_EQ(Design() & SHEAR_UNCRACKED, 0u);
}

TEST_F(Shear_Test, UncrackedSectionTakesTheLeverArmOfItsStateIStresses)
{
    // An uncracked rectangle carries shear by its state-I stresses: the lever
    // of (6.4) is I/S = 2/3 h of the (reduced) section, so the German route
    // f_cvd b_w z and the recommended f_cvd A_c/1.5 (12.6.3) agree.
    // M = 10 kNm, N = 0, x = 0.3 * 55 = 16.5 cm: z = 2/3 * 165 = 110 mm,
    // V_Rd,c = 1.148932 * 300 * 110 = 37.915 kN (not 0.9 d = 495 mm of the
    // cracked beam, which gave 170.6 kN for the 16.5 cm zone).
    // N = +10 kN, M = 8 kNm (sigma_1 = 0.0556 + 0.4444 = 0.5 < f_ctd), x =
    // 0.1 * 55 = 5.5 cm: A_c = 165 cm2, sigma_cp = +0.60606, z = 36.667 mm,
    // f_cvd = sqrt(f_ctd^2 - 0.60606 f_ctd) = 0.789761, V_Rd,c = 0.789761 *
    // 300 * 36.667 = 0.789761 * 16500/1.5 = 8.687 kN (the tension lever
    // h - both axis distances would be negative here).
    struct Case { Code code; double n, m, xi, v, z, v_rd_c; };
    const Case cases[] = {
        {RECOMMENDED, 0.0, 10.0, 0.3, 20.0, 11.0, 37.914768},
        {GERMAN, 0.0, 10.0, 0.3, 20.0, 11.0, 37.914768},
        {RECOMMENDED, 10.0, 8.0, 0.1, 5.0, 3.666667, 8.687374},
        {GERMAN, 10.0, 8.0, 0.1, 5.0, 3.666667, 8.687374},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " N " << c.n);
        Materials(c.code);
        Beam();
        r.uncracked_test = 1;
        r.n_ed = c.n;
        r.m_ed = c.m;
        r.xi = c.xi;
        r.v_ed = c.v;
        const uint32_t flags = Design();
        EXPECT_EQ(flags & ~SHEAR_TENSION_STRUT, SHEAR_UNCRACKED | SHEAR_UNCRACKED_REDUCED);
        EXPECT_NEAR(r.z, c.z, 1e-6);
        EXPECT_NEAR(r.v_rd_c, c.v_rd_c, 1e-5);
    }
}

TEST_F(Shear_Test, PrincipalCompressiveStressCheck)
{
    // sigma_2 = (-5.5556 - sqrt(5.5556^2 + 4 * 0.41667^2))/2 = -5.586632.
    // Limit eta1 f_cd = 20 (recommended values), times the limit factor.
    r.method = -1;
    r.n_ed = -1000.0;
    r.v_ed = 50.0;
    EXPECT_EQ(Design(), 0u);
    EXPECT_NEAR(r.delta_f_td, 5.586632, 1e-6);
    EXPECT_NEAR(r.v_rd_max, 20.0, 1e-12);
    EXPECT_NEAR(r.v_rd_c, -1.0, 0.0); // nothing else is designed

    // 0.0036 above the limit 5.583: accepted and written as the limit.
    r.compression_limit_factor = 5.583 / 20.0;
    EXPECT_EQ(Design(), 0u);
    EXPECT_NEAR(r.delta_f_td, 5.583, 1e-12);
    // 0.0166 above the limit 5.57: not held.
    r.compression_limit_factor = 5.57 / 20.0;
    EXPECT_EQ(Design(), 9u);

    // DIN 1045 (7.88), B 25 and BSt 500: limit beta_R/2.1 = 17.5/2.1.
    Stbmat_Reset(&set);
    set.concrete[0].class_index = 1;
    set.steel[0].steel_index = set.steel[1].steel_index = 2;
    Stbmat_Design_Laws(&set, 0);
    r.link_steel = 2;
    r.compression_limit_factor = 1.0;
    EXPECT_EQ(Shear_Design(0, &r), 0u);
    EXPECT_NEAR(r.v_rd_max, 17.5 / 2.1, 1e-12);
}
