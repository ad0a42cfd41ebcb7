// shear_interface_test.cpp - joint shear (EN 1992-1-1, 6.2.5 (6.23)-(6.25);
// DIN EN 1992-1-1/NA, 6.2.5) and the web-to-flange connection (EN 1992-1-1,
// 6.2.4) on the reference beam: V_Ed = 250 kN, z = 495 mm, b_i = 300 mm,
// v_Edi = 250000/495 = 505.05 N/mm; f_ctd = alpha_ct 0.7 f_ctm/1.5 (EN
// 1992-1-1, 3.1.6 (2)P) = 1.351685 N/mm2 with the recommended alpha_ct = 1.0,
// 1.148932 N/mm2 with the German annex's 0.85.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/stbnch/shear_fixture.h"

namespace {

struct Joint_Case {
    Shear_Test::Code code;
    int dynamic;
    double n;            // kN/m across the joint, tension positive
    double v_rdi, a_si;
    int joint_class;
};

} // namespace

TEST_F(Shear_Test, RoughJoint)
{
    // "rau": c = 0.4, mu = 0.7; cohesion c f_ctd b_i = 162.202 N/mm
    // (recommended), 137.872 N/mm (German annex).
    // Recommended: v_Rdi,max = 0.5 * 0.528 * 20 * 300 = 1584 N/mm, a_si =
    // 10 (v_Edi - v_Rdi)/(mu f_yd) with mu sin 90; German annex: nu = 0.5,
    // v_Rdi,max = 0.5 * 0.5 * 17 * 300 = 1275 N/mm, 1.2 mu = 0.84.
    const Joint_Case cases[] = {
        // 10 (505.051 - 162.202)/(0.7 * 434.78) = 11.2650; class 1 (bound 1.0).
        {RECOMMENDED, 0, 0.0, 162.202217, 11.265015, 1},
        // 10 (505.051 - 137.872)/(0.84 * 434.78) = 10.0537; class 2 (0.3/0.6).
        {GERMAN, 0, 0.0, 137.871884, 10.053700, 2},
        // Dynamic loading: cohesion halved (recommended), dropped (German).
        {RECOMMENDED, 1, 0.0, 81.101108, 13.929766, 1}, // 10 (505.051 - 81.101)/304.35
        {GERMAN, 1, 0.0, 0.0, 13.828764, 2},
        // Compression n = -50 kN/m: sigma_n = 0.1667, mu sigma_n b_i = 35 N/mm.
        {RECOMMENDED, 0, -50.0, 197.202217, 10.115015, 1}, // 162.202 + 35
        {GERMAN, 0, -50.0, 172.871884, 9.095367, 2},
        // Tension n = +50 kN/m: no cohesion, -35 N/mm counted.
        {RECOMMENDED, 0, 50.0, -35.0, 17.744517, 1},
        {GERMAN, 0, 50.0, -35.0, 14.787097, 2},
    };
    for (const Joint_Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " dyn " << c.dynamic << " n " << c.n);
        Materials(c.code);
        Beam();
        r.interface_on = 1;
        r.joint_type = 1;
        r.joint_dynamic = c.dynamic;
        r.joint_normal = c.n;
        const uint32_t flags = Design();
        EXPECT_EQ(flags & SHEAR_NO_RESULT, 0u);
        EXPECT_EQ(flags & SHEAR_JOINT_TENSION_NOTE, c.n > 0.0 ? SHEAR_JOINT_TENSION_NOTE : 0u);
        EXPECT_NEAR(r.v_edi, 505.050505, 1e-5);
        EXPECT_NEAR(r.joint_z, 49.5, 1e-12);
        EXPECT_NEAR(r.v_rdi, c.v_rdi, 1e-5);
        EXPECT_NEAR(r.v_rdi_max, c.code == GERMAN ? 1275.0 : 1584.0, 1e-9);
        EXPECT_NEAR(r.joint_nu, c.code == GERMAN ? 0.5 : 0.528, 1e-12);
        EXPECT_NEAR(r.joint_theta, 45.0, 1e-9);
        EXPECT_NEAR(r.a_si, c.a_si, 1e-5);
        EXPECT_EQ(r.joint_class, c.joint_class);
    }
}

// The smooth joint ("glatt": c = 0.2, mu = 0.6) of the three combinations
// of examples/rechteck_schub (V_Ed = 250 kN, b_i = 300 mm, z of the bending
// design) under the recommended values, checked by hand after EN 1992-1-1:
// 3.1.6 (2)P f_ctd = 1.00 x 0.7 x 2.8965 / 1.5 = 1.3517 N/mm2 (alpha_ct 1.0,
// not 0.85), v_Rdi,c = 0.2 x 1.3517 = 270.3 kN/m2 (81.10 N/mm); (6.25)
// v_Rdi,max = 0.5 nu f_cd with nu = 0.6 (1 - 30/250) = 0.528: 5280 kN/m2;
// a_si = 10 (250000 / z - 81.10) / (0.6 x 434.78) cm2/m.
TEST_F(Shear_Test, SmoothJointOfTheShearExampleUnderTheRecommendedValues)
{
    struct Case {
        double z;    // mm
        double a_si; // cm2/m
    };
    for (const Case c : {Case{516.86, 15.43}, Case{540.0, 14.64}, Case{488.7, 16.50}}) {
        SCOPED_TRACE(c.z);
        Materials(RECOMMENDED);
        Beam();
        r.interface_on = 1;
        r.joint_type = 2;
        r.xi = 0.3;
        r.lever_factor = c.z / 550.0;
        EXPECT_EQ(Design() & SHEAR_NO_RESULT, 0u);
        EXPECT_NEAR(r.fctd, 1.3517, 0.0001);
        EXPECT_NEAR(r.v_rdi / 300.0 * 1000.0, 270.3, 0.05); // kN/m2
        EXPECT_NEAR(r.joint_nu, 0.528, 1e-12);
        EXPECT_NEAR(r.v_rdi_max / 300.0 * 1000.0, 5280.0, 1e-9);
        EXPECT_NEAR(r.a_si, c.a_si, 0.005);
    }
}

// EN 1992-1-1, 6.2.5 (1), (6.25): v_Rdi = c f_ctd + mu sigma_n + rho f_yd
// (mu sin alpha + cos alpha) <= 0.5 nu f_cd caps the whole resistance, the
// cohesion and friction of a joint needing no reinforcement included. The
// smooth joint ("glatt": c = 0.2, mu = 0.6) of b_i = 300 mm on a web of 600
// mm under n = -3000 kN/m: sigma_n = 3000/300 = 10 N/mm2, below 0.6 f_cd
// (12 N/mm2 recommended, 10.2 German annex), friction mu sigma_n b_i = 1800
// N/mm. Recommended values, z = 536 mm: v_Rdi = 1800 + 0.2 x 1.351685 x
// 300 = 1881.10 N/mm, v_Rdi,max = 0.5 x 0.528 x 20 x 300 = 1584 N/mm.
// German annex (nu = 0.2 of the smooth joint, f_cd = 0.85 x 30/1.5 = 17,
// alpha_ct 0.85), z = 495 mm: v_Rdi = 1800 + 0.2 x 1.148932 x 300 =
// 1868.936 N/mm, v_Rdi,max = 0.5 x 0.2 x 17 x 300 = 510 N/mm.
TEST_F(Shear_Test, JointHeldByCompressionIsCappedAtItsCrushingLimit)
{
    const struct {
        Code code;
        double v_ed, z, n; // kN, mm, kN/m
        double v_rdi, v_rdi_max, nu;
        bool fails;
    } cases[] = {
        // V 930 kN: v_Edi = 930000/536 = 1735.07 N/mm > 1584 although < v_Rdi.
        {RECOMMENDED, 930.0, 536.0, -3000.0, 1881.101, 1584.0, 0.528, true},
        // Without compression the cohesion alone (81.10 N/mm) is exceeded too.
        {RECOMMENDED, 930.0, 536.0, 0.0, 81.101, 1584.0, 0.528, true},
        // V 800 kN: 1492.54 N/mm, carried and within the cap.
        {RECOMMENDED, 800.0, 536.0, -3000.0, 1881.101, 1584.0, 0.528, false},
        // V 900 kN: 1818.18 N/mm < v_Rdi, far beyond 510 N/mm.
        {GERMAN, 900.0, 495.0, -3000.0, 1868.936, 510.0, 0.2, true},
        // V 250 kN: 505.05 N/mm, carried and within the cap.
        {GERMAN, 250.0, 495.0, -3000.0, 1868.936, 510.0, 0.2, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " V " << c.v_ed << " n " << c.n);
        Materials(c.code);
        Beam();
        r.web_width = 60.0;
        r.area = 3600.0;
        r.as_tension = 40.0;
        r.v_ed = c.v_ed;
        r.xi = 0.3;
        r.lever_factor = c.z / 550.0;
        r.interface_on = 1;
        r.joint_type = 2;
        r.joint_width = 30.0;
        r.joint_normal = c.n;
        const uint32_t flags = Design();
        EXPECT_NEAR(r.v_edi, c.v_ed * 1000.0 / c.z, 1e-6);
        EXPECT_NEAR(r.v_rdi, c.v_rdi, 0.001);
        EXPECT_NEAR(r.v_rdi_max, c.v_rdi_max, 1e-9);
        EXPECT_NEAR(r.joint_nu, c.nu, 1e-12);
        EXPECT_EQ(flags & SHEAR_NO_RESULT, c.fails ? SHEAR_NO_RESULT : 0u);
        EXPECT_EQ(r.a_si, c.fails ? -1.0 : 0.0);
        if (!c.fails) {
            EXPECT_EQ(r.joint_class, 1);
        }
    }
}

TEST_F(Shear_Test, JointLimitsAndHostNote)
{
    // The host applications 50 and 125 take tension without the note.
    setenv("CUROB_APPLICATION_NUMBER", "125", 1);
    r.interface_on = 1;
    r.joint_normal = 50.0;
    EXPECT_EQ(Design() & SHEAR_JOINT_TENSION_NOTE, 0u);
    unsetenv("CUROB_APPLICATION_NUMBER");

    // beta = 1.5 is written back as 1; a joint width of 20 cm: b_i = 200 mm.
    Beam();
    r.interface_on = 1;
    r.joint_share = 1.5;
    r.joint_width = 20.0;
    Design();
    EXPECT_EQ(r.joint_share, 1.0);
    EXPECT_NEAR(r.v_rdi, 0.2 * 1.3516851384478814 * 200.0, 1e-9); // "glatt": c = 0.2
    // A joint carried by its cohesion: V = 50 kN, v_Edi = 101.0 N/mm below
    // 0.5 * 1.351685 * 300 = 202.8 N/mm ("verzahnt"): class 1, no reinforcement.
    Beam();
    r.interface_on = 1;
    r.v_ed = 50.0;
    r.joint_type = 0;
    Design();
    EXPECT_EQ(r.a_si, 0.0);
    EXPECT_EQ(r.joint_class, 1);
    // v_Edi above v_Rdi,max = 1584 N/mm (V = 900 kN would fail the web first;
    // half the joint width: b_i = 150 mm, v_Rdi,max = 792 N/mm, V = 500 kN gives
    // 1010 N/mm): no joint reinforcement possible, no valid result.
    Beam();
    r.interface_on = 1;
    r.joint_width = 15.0;
    r.v_ed = 500.0;
    EXPECT_EQ(Design() & SHEAR_NO_RESULT, SHEAR_NO_RESULT);
    EXPECT_EQ(r.a_si, -1.0);
    EXPECT_NEAR(r.v_rdi_max, 792.0, 1e-9);
}

TEST_F(Shear_Test, FlangeConnectionOfATBeam)
{
    // T beam b_w = 30, flange 100 x 15 cm; dM = 250 kNm over dx = 1 m; x =
    // 0.45 * 55 cm inside the section, M_Ed > 0: compression flange.
    // Overhang 35 cm: share 350/(700 + 300) = 0.35, dF = 0.35 * 250e6/495 =
    // 176.768 kN; k h_f dx f_ctd = 0.4 * 150 * 1000 * 1.351685 = 81.10 kN <
    // dF; cot theta_f = 1.2: V_Rd,max,f = 150 * 1000 * 0.528 * 20/(1.2 +
    // 0.8333) = 779.016 kN; a_sf = 176768/(1.2 * 434.78 * 1000) = 3.3880
    // cm2/m; as stresses over h_f dx: 779.016/0.15 = 5193.44 kN/m2 and
    // 176.768/0.15 = 1178.45 kN/m2.
    T_Beam();
    r.m_ed = 300.0;
    r.flange_length = 1.0;
    r.flange_moment = 250.0;
    EXPECT_EQ(Design(), 0u);
    EXPECT_NEAR(r.a_sw[1], 3.388047, 1e-5);
    EXPECT_NEAR(r.flange_cot_theta[0], 1.2, 1e-12);
    EXPECT_NEAR(r.flange_v_rd_max[0], 5193.442623, 1e-5);
    EXPECT_NEAR(r.flange_v_ed[0], 1178.451178, 1e-5);
    EXPECT_NEAR(r.flange_v_ed[1], 0.0, 0.0);

    // Hogging: tension flange; share -1 becomes 0.3 and is written back:
    // dF = 0.3 * 250e6/495 = 151.515 kN, cot theta_f = 1.0, a_sf = 151515/
    // (434.78 * 1000) = 3.4848 cm2/m.
    r.m_ed = -300.0;
    r.flange_share_1 = -1.0;
    EXPECT_EQ(Design(), 0u);
    EXPECT_EQ(r.flange_share_1, 0.3);
    EXPECT_NEAR(r.a_sw[1], 3.484848, 1e-5);
    EXPECT_NEAR(r.flange_cot_theta[0], 1.0, 1e-12);

    // No moment: the flange is not designed.
    r.m_ed = 0.0;
    EXPECT_EQ(Design(), 0u);
    EXPECT_EQ(r.a_sw[1], 0.0);
    EXPECT_EQ(r.flange_v_ed[0], 0.0);

    // dF = 1767.7 kN > V_Rd,max,f: strut of the flange fails, no valid result.
    r.m_ed = 300.0;
    r.flange_moment = 2500.0;
    EXPECT_EQ(Design(), SHEAR_FLANGE_STRUT | SHEAR_NO_RESULT);
    EXPECT_EQ(r.a_sw[1], -1.0);

    // A T beam turned upside down (web wider than the flange) under a positive
    // moment designs the former web as its compression flange.
    Beam();
    r.section_kind = 1;
    r.web_width = 100.0;
    r.flange_width_1 = 30.0;
    r.flange_thickness_1 = 45.0; // the 100 x 15 slab lies at the second face
    r.area = 2850.0;
    r.m_ed = -300.0;             // compression at the second face
    r.flange_length = 1.0;
    r.flange_moment = 250.0;
    EXPECT_EQ(Design(), 0u);
    EXPECT_NEAR(r.flange_thickness_1, 15.0, 1e-12);
    EXPECT_NEAR(r.a_sw[1], 3.388047, 1e-5);
    EXPECT_NEAR(r.flange_cot_theta[0], 1.2, 1e-12);
}

// EN 1992-1-1, 6.2.4 (4): theta_f may be chosen up to 45 degrees in
// compression and tension flanges. The compression flange of the T beam
// above (share 0.35, z = 495 mm, h_f dx = 150 x 1000 mm2, nu f_cd = 0.528
// x 20 = 10.56 N/mm2) takes v_Rd,max,f = 10.56/(1.2 + 1/1.2) = 5.1934 N/mm2
// at the annex's cot theta_f = 1.2 and 10.56/2 = 5.28 N/mm2 at 45 deg.
// dM = 1110 kNm: dF = 0.35 x 1110e6/495 = 784.848 kN, v_Ed = 5.2323 N/mm2
// lies between: sin 2 theta_f = 2 x 5.2323/10.56 = 0.990970, theta_f =
// 41.1472 deg, cot = 1.144415, a_sf = 10 x 784848/(1.144415 x 434.783 x
// 1000) = 15.7736 cm2/m. dM = 2500 kNm: v_Ed = 11.785 N/mm2 > 5.28 N/mm2
// at 45 deg: the strut fails, stated at cot theta_f = 1 with 5.28 N/mm2.
TEST_F(Shear_Test, FlangeStrutSteeperUpToFortyFiveDegrees)
{
    const struct {
        double moment; // kNm
        uint32_t flags;
        double a_sf, cot, v_rd_max, v_ed; // cm2/m, -, kN/m2, kN/m2
    } cases[] = {
        {250.0, 0u, 3.388047, 1.2, 5193.442623, 1178.451178},
        {1110.0, 0u, 15.773572, 1.144415, 5232.323232, 5232.323232},
        {2500.0, SHEAR_FLANGE_STRUT | SHEAR_NO_RESULT, -1.0, 1.0, 5280.0, 11784.511785},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.moment);
        T_Beam();
        r.m_ed = 300.0;
        r.flange_length = 1.0;
        r.flange_moment = c.moment;
        EXPECT_EQ(Design(), c.flags);
        EXPECT_NEAR(r.a_sw[1], c.a_sf, 1e-5);
        EXPECT_NEAR(r.flange_cot_theta[0], c.cot, 1e-6);
        EXPECT_NEAR(r.flange_v_rd_max[0], c.v_rd_max, 1e-5);
        EXPECT_NEAR(r.flange_v_ed[0], c.v_ed, 1e-5);
    }
}

// EN 1992-1-1, 6.2.4 (6): no transverse reinforcement while v_Ed = dF/(h_f
// dx) <= k f_ctd, k = 0.4, with f_ctd = alpha_ct f_ctk,0.05/gamma_c of the
// annex (3.1.6 (2)P). T beam of the case above, compression flange, share
// 0.35, z = 495 mm, flange moment 105 kNm over dx = 1 m: dF = 0.35 x 105e6
// / 495 = 74.2424 kN, v_Ed = 74.2424/(150 x 1000) = 0.49495 N/mm2.
// Recommended values (alpha_ct 1.0): k f_ctd = 0.4 x 1.351685 = 0.54067
// N/mm2 (81.101 kN) holds, no transverse reinforcement; the V_Rd,max slot
// carries the limit as a stress, 540.674 kN/m2. A fixed 0.85 f_ctk/gamma_c
// (0.4 x 1.148932 = 0.45957 N/mm2, 68.936 kN) would not hold. German annex
// (alpha_ct 0.85): 68.936 kN < dF, cot theta_f = 1.2, a_sf = 10 x 74242.4 /
// (1.2 x 434.783 x 1000) = 1.42298 cm2/m; (6.22) with nu = 0.75, f_cd = 17:
// 150 x 1000 x 0.75 x 17/(1.2 + 1/1.2) = 940.574 kN = 6270.49 kN/m2.
TEST_F(Shear_Test, FlangeLimitWithTheAnnexAlphaCt)
{
    const struct {
        Code code;
        double a_sf, v_rd_max; // cm2/m, kN/m2
    } cases[] = {
        {RECOMMENDED, 0.0, 540.674},
        {GERMAN, 1.42298, 6270.49},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        Materials(c.code);
        T_Beam();
        r.m_ed = 300.0;
        r.flange_length = 1.0;
        r.flange_moment = 105.0;
        EXPECT_EQ(Design(), 0u);
        EXPECT_NEAR(r.flange_v_ed[0], 494.949, 0.001);
        EXPECT_NEAR(r.a_sw[1], c.a_sf, 0.00001);
        EXPECT_NEAR(r.flange_v_rd_max[0], c.v_rd_max, 0.005);
    }
}

TEST_F(Shear_Test, AustrianJoint)
{
    // OENORM B 4700, C30/37 (cube strength 37), "rau" (type 1): mu = 0.7, no
    // cohesion; v_Edi = 250000/(495 * 300) = 1.683502 N/mm2; v_Rdi,max = nu
    // f_cd 0.3 = (0.7 - 0.0075 * 20) * 20 * 0.3 = 3.3; steel and dowels:
    // 0.7 * 434.78 * 0.5 + 1.1 sqrt(434.78 * 20) = 254.749; a_si = 10 *
    // 1.683502/254.749 * 300 = 19.8254 cm2/m.
    Materials(OENORM);
    Beam();
    r.interface_on = 1;
    r.joint_type = 1;
    EXPECT_EQ(Design(), 0u);
    EXPECT_NEAR(r.v_edi, 1.683502, 1e-6);
    EXPECT_NEAR(r.joint_theta, 0.7, 0.0);
    EXPECT_NEAR(r.v_rdi_max, 3.3, 1e-12);
    EXPECT_NEAR(r.joint_nu, 0.55, 1e-12);
    EXPECT_NEAR(r.a_si, 19.825382, 1e-5);
    // Compression n = -3000 kN/m: friction 0.7 * 3000/300 = 7 N/mm2 would
    // carry V = 600 kN (v_Edi = 600000/(495 * 300) = 4.040404 N/mm2), but the
    // joint crushes beyond v_Rdi,max = 3.3 N/mm2.
    Beam();
    r.interface_on = 1;
    r.joint_type = 1;
    r.joint_normal = -3000.0;
    r.v_ed = 600.0;
    EXPECT_EQ(Design() & SHEAR_NO_RESULT, SHEAR_NO_RESULT);
    EXPECT_NEAR(r.v_edi, 4.040404, 1e-6);
    EXPECT_NEAR(r.v_rdi, 7.0, 1e-12);
    EXPECT_NEAR(r.v_rdi_max, 3.3, 1e-12);
    EXPECT_EQ(r.a_si, -1.0);
    // Joint type 3 is clipped to 2 and written back.
    Beam();
    r.interface_on = 1;
    r.joint_type = 3;
    Design();
    EXPECT_EQ(r.joint_type, 2);
    // C12/15 (cube strength 15): the joint cannot be designed.
    Materials(OENORM, 5);
    Beam();
    r.interface_on = 1;
    r.v_ed = 50.0;
    EXPECT_EQ(Design() & SHEAR_NO_RESULT, SHEAR_NO_RESULT);
    EXPECT_EQ(r.a_si, -1.0);
    EXPECT_EQ(r.joint_theta, -1.0);
}
