// Material catalogue of the kN/m library: class records, moduli, tensile
// strengths, strength development and the annex factors, against values
// computed here from the codes' formulas.
#include "material/matcat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "nad/nad_ec2.h"
#include "nad/nad_set.h"

namespace {

TEST(Matcat, StrengthsAndModuliFromTheFormulas) {
    // fctm = 0.3 fck^(2/3), rounded to 0.1 N/mm2 as EN 1992-1-1 Table 3.1
    // prints it (truncation would give 1.5, 2.8, 4.0, 4.3).
    struct Case {
        double fck, density, fctm;
    } cases[] = {
        {12000, 2200, 1600},
        {30000, 2200, 2900},
        {50000, 2200, 4100},
        {60000, 2200, 4400},                              // 2.12 ln(1 + 6.8) = 4.355
        {30000, 1800, 2900 * (0.4 + 0.6 * 1800 / 2200.)},  // eta_1 = 0.8909
    };
    for (const Case &c : cases) EXPECT_NEAR(Matcat_Fctm(c.fck, c.density), c.fctm, 1e-9) << c.fck;
    EXPECT_NEAR(Matcat_Fctm(30000, 1800), 2583.6363636, 1e-6);
    EXPECT_NEAR(Matcat_Fctk005(30000, 2200), 2030.0, 1e-9);

    // DIN 1045-1: E_cm = (0.8 + fcm/440) 9500 fcm^(1/3); EN: 22000 (fcm/10)^0.3.
    EXPECT_NEAR(Matcat_Ecm(30000), (0.8 + 38.0 / 440.0) * 9500000.0 * std::cbrt(38.0), 1e-6);
    EXPECT_NEAR(Matcat_Ecm(30000), 28309361.0, 5.0);
    EXPECT_NEAR(Matcat_Ecm(80000), 9500000.0 * std::cbrt(88.0), 1e-6);  // alpha_i = 1
    EXPECT_NEAR(Matcat_Ecm_Ec2(30000), 32836568.0, 1.0);
    EXPECT_NEAR(Matcat_Ecm_Ec2(80000), 42244238.0, 1.0);

    EXPECT_NEAR(Matcat_Gamma_C(60000, 1), 1.3 / 0.98, 1e-12);
    EXPECT_NEAR(Matcat_Gamma_C(60000, 1), 1.326531, 1e-6);
    EXPECT_DOUBLE_EQ(Matcat_Gamma_C(30000, 0), 1.5);
    EXPECT_DOUBLE_EQ(Matcat_Gamma_C(30000, 4), 1.0);
    EXPECT_DOUBLE_EQ(Matcat_Gamma_S(1), 1.0);
    EXPECT_DOUBLE_EQ(Matcat_Gamma_S(4), 1.15);
    EXPECT_NEAR(Matcat_Neg_Ratio(1.2, 38000, 0.000001), 0.0, 0.0);
    EXPECT_NEAR(Matcat_Neg_Ratio(2, 3, 4), -1.5, 1e-15);
}

TEST(Matcat, StrengthDevelopmentIsTheCodeFormulaForEveryAge) {
    // beta_cc(t) = exp(s (1 - sqrt(28/t))), EN 1992-1-1, (3.2); s = 0.25
    // for group 2. One day is not the 28-day strength.
    EXPECT_NEAR(Matcat_Strength_Development(7, 0, 2), std::exp(-0.25), 1e-12);
    EXPECT_NEAR(Matcat_Strength_Development(7, 0, 2), 0.778801, 1e-6);
    EXPECT_NEAR(Matcat_Strength_Development(1, 0, 2), 0.342024, 1e-6);
    EXPECT_NEAR(Matcat_Strength_Development(0.5, 0, 2), std::exp(0.25 * (1 - std::sqrt(56.0))), 1e-12);
    EXPECT_DOUBLE_EQ(Matcat_Strength_Development(28, 0, 2), 1.0);
    EXPECT_DOUBLE_EQ(Matcat_Strength_Development(0, 0, 2), 0.0);
    EXPECT_DOUBLE_EQ(Matcat_Strength_Development(-3, 0, 2), 0.0);
    EXPECT_NEAR(Matcat_Strength_Development(7, 0, 1), std::exp(-0.38), 1e-12);
    EXPECT_NEAR(Matcat_Strength_Development(7, 0, 3), std::exp(-0.20), 1e-12);
    EXPECT_NEAR(Matcat_Strength_Development(7, 0, 9), std::exp(-0.21), 1e-12);
}

TEST(Matcat, NonlinearStrainsInterpolateBetweenTheClasses) {
    struct Case {
        double fck, eps_c1, eps_cu1;
    } cases[] = {
        {5000, -0.0018, -0.0035},    // below C12/15
        {12000, -0.0018, -0.0035},   // C12/15
        {18000, -0.0020, -0.0035},   // halfway C16/20 (-1.9) .. C20/25 (-2.1)
        {57500, -0.002675, -0.00335},  // halfway C55/67 .. C60/75
        {100000, -0.003, -0.003},
        {120000, -0.003, -0.003},
    };
    for (const Case &c : cases) {
        double c1 = 0, cu1 = 0;
        Matcat_Nonlinear_Strains(&c1, &cu1, c.fck);
        EXPECT_NEAR(c1, c.eps_c1, 1e-12) << c.fck;
        EXPECT_NEAR(cu1, c.eps_cu1, 1e-12) << c.fck;
    }
}

TEST(Matcat, ClassRecords) {
    Matcat_Concrete c{};
    Matcat_Concrete_Init(&c, 4, 0, 1800);  // C30/37 after DIN 1045-1
    EXPECT_STREQ(c.name, "C30/37");
    EXPECT_DOUBLE_EQ(c.fck, 30000);
    EXPECT_DOUBLE_EQ(c.alpha, 0.85);
    EXPECT_DOUBLE_EQ(c.density, 2200);  // normal weight takes 2200
    EXPECT_NEAR(c.eps_c1, -0.0023, 1e-12);
    EXPECT_NEAR(c.eps_cu1, -0.0035, 1e-12);
    EXPECT_NEAR(c.eps_c2, -0.002, 1e-12);
    EXPECT_NEAR(c.eps_cu2, -0.0035, 1e-12);
    EXPECT_DOUBLE_EQ(c.n, 2.0);
    EXPECT_EQ(c.switch_, 1);
    EXPECT_NEAR(c.e, Matcat_Ecm(30000), 1e-6);

    Matcat_Concrete_Init(&c, 10, 0, 2200);  // C60/75
    EXPECT_STREQ(c.name, "C60/75");
    EXPECT_NEAR(c.eps_cu2, -0.0027, 1e-12);
    EXPECT_DOUBLE_EQ(c.n, 1.9);

    // Lightweight LC25/28 after EN 1992-1-1 with density 1800.
    Matcat_Concrete lc{};
    Matcat_Concrete_Init_Ec2(&lc, 3, 1, 1800);
    EXPECT_STREQ(lc.name, "LC25/28");
    EXPECT_DOUBLE_EQ(lc.alpha, 0.8);
    EXPECT_DOUBLE_EQ(lc.density, 1800);
    const double ratio = (1800.0 / 2200.0) * (1800.0 / 2200.0);
    EXPECT_NEAR(lc.e, 22000000.0 * std::pow(3.3, 0.3) * ratio, 1e-6);
    EXPECT_NEAR(lc.eps_c1, -1.2 * 33000.0 / (9500000.0 * std::cbrt(33.0)), 1e-15);
    EXPECT_DOUBLE_EQ(lc.eps_cu1, lc.eps_c1);
    Matcat_Concrete_Init(&lc, 3, 1, 1800);  // the same after DIN 1045-1
    EXPECT_NEAR(lc.e, Matcat_Ecm(25000) * ratio, 1e-6);
    Matcat_Concrete_Init_Ec2(&lc, 12, 1, 1800);  // C80/95 has no lightweight name
    EXPECT_STREQ(lc.name, "");

    // A class outside 0 .. 14 changes only the flag and the density.
    Matcat_Concrete kept{};
    Matcat_Concrete_Init(&kept, 4, 0, 2200);
    for (int bad : {15, -1}) {
        Matcat_Concrete x = kept;
        Matcat_Concrete_Init_Ec2(&x, bad, 1, 1700);
        EXPECT_EQ(x.lightweight, 1);
        EXPECT_DOUBLE_EQ(x.density, 1700);
        EXPECT_STREQ(x.name, "C30/37");
        EXPECT_DOUBLE_EQ(x.fck, 30000);
        EXPECT_DOUBLE_EQ(x.e, kept.e);
    }

    // Old classes: clamped at both ends, result class + 5.
    Matcat_Old_Concrete old{};
    EXPECT_EQ(Matcat_Old_Concrete_Init(&old, 7), 9);
    EXPECT_STREQ(old.name, "B55");
    EXPECT_DOUBLE_EQ(old.e_b, 39000000);
    EXPECT_EQ(Matcat_Old_Concrete_Init(&old, -1), 5);
    EXPECT_STREQ(old.name, "B15");
    EXPECT_DOUBLE_EQ(old.tau_02, 1200);

    Matcat_Concrete obsolete{};
    Matcat_Obsolete_Concrete_Init(&obsolete, 1);
    EXPECT_STREQ(obsolete.name, "B25 (nicht mehr genormt!)");
    EXPECT_DOUBLE_EQ(obsolete.fck, 19531.25);
    double c1 = 0, cu1 = 0;
    Matcat_Nonlinear_Strains(&c1, &cu1, 19531.25);
    EXPECT_DOUBLE_EQ(obsolete.eps_c1, c1);
    EXPECT_DOUBLE_EQ(obsolete.e, 30000000);

    Matcat_Steel s{};
    Matcat_Steel_Init_Named(&s, 1);
    EXPECT_STREQ(s.name, "B500B");
    EXPECT_DOUBLE_EQ(s.ftk, 525000);
    EXPECT_DOUBLE_EQ(s.es, 200000000);
    Matcat_Steel_Init_Named(&s, 5);  // unknown: unchanged
    EXPECT_STREQ(s.name, "B500B");
    Matcat_Obsolete_Steel_Init(&s, 0);
    EXPECT_STREQ(s.name, "BSt 220/340 (nicht mehr genormt!)");
    EXPECT_DOUBLE_EQ(s.ftk, 340000);
    EXPECT_DOUBLE_EQ(s.es, 210000000);

    Matcat_Old_Steel os{};
    Matcat_Old_Steel_Init(&os, 9);
    EXPECT_STREQ(os.name, "BSt 500 S");
    EXPECT_DOUBLE_EQ(os.steel_factor, 1.4);
}

TEST(Matcat, NamesAreCutToTheirFieldsAndZeroFilled) {
    Matcat_Concrete a{};
    std::memset(a.name, 'x', sizeof a.name - 1);  // a 50-character name
    a.fck = 42;
    Matcat_Concrete b;
    std::memset(&b, 0x7f, sizeof b);
    Matcat_Concrete_Copy(&b, &a);
    EXPECT_EQ(std::strlen(b.name), MATCAT_NAME_SIZE);
    EXPECT_DOUBLE_EQ(b.fck, 42);

    Matcat_Concrete_Init(&b, 0, 0, 2200);
    EXPECT_STREQ(b.name, "C12/15");
    for (std::size_t i = std::strlen(b.name); i < sizeof b.name; ++i) EXPECT_EQ(b.name[i], '\0') << i;

    char out[12];
    Matcat_Format_Obsolete_Name(out, sizeof out, "%s", "BSt 220/340");
    EXPECT_STREQ(out, "BSt 220/340");  // cut, terminated
}

TEST(Matcat, DefaultsSayWhyAndFillB25AndBst500) {
    Matcat_Old_Concrete c{};
    Matcat_Old_Steel s{};
    testing::internal::CaptureStdout();
    EXPECT_EQ(Matcat_Old_Concrete_Default(&c), 1);
    EXPECT_EQ(Matcat_Old_Steel_Default(&s), 1);
    const std::string text = testing::internal::GetCapturedStdout();
    EXPECT_EQ(text,
              "Freie Betondef. f\x81r DIN 1045 (7.88) nicht m\x94glich!\nInitialisierung mit B25."
              "Freie Stahldef. f\x81r DIN 1045 (7.88) nicht m\x94glich!\nInitialisierung mit BSt 500 S.");
    EXPECT_STREQ(c.name, "B25");
    EXPECT_DOUBLE_EQ(c.design_strength, 17500);
    EXPECT_STREQ(s.name, "BSt 500 S");
    EXPECT_DOUBLE_EQ(s.yield_strength, 500000);
    EXPECT_EQ(Matcat_Old_Concrete_Accept(), 1);
    EXPECT_EQ(Matcat_Old_Steel_Accept(), 1);
}

TEST(Matcat, AnnexFactorsComeFromTheActiveAnnexOnce) {
    Nad_Ec2_Params *nad = Nad_Ec2();
    const Nad_Ec2_Params kept = *nad;
    // persistent, fatigue, earthquake, accidental
    const double gc[4] = {1.5, 1.4, 1.3, 1.2};
    const double gs[4] = {1.15, 1.12, 1.1, 1.0};
    for (int i = 0; i < 4; ++i) {
        nad->gamma_c[i] = gc[i];
        nad->gamma_s[i] = gs[i];
    }
    nad->gamma_c_sls = 1.01;
    nad->gamma_s_sls = 1.02;
    nad->alpha_cc = 0.85;
    nad->alpha_lct = 0.75;
    Matcat_Reset_Annex_Factors();
    const double concrete[5] = {1.5, 1.2, 1.3, 1.4, 1.2};
    const double steel[9] = {1.15, 1.0, 1.1, 1.12, 1.0, 1.01, 1.02, 0.85, 0.75};
    for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(Matcat_Gamma_C_Annex(i), concrete[i]) << i;
    for (int i = 0; i < 9; ++i) EXPECT_DOUBLE_EQ(Matcat_Gamma_S_Annex(i), steel[i]) << i;
    EXPECT_DOUBLE_EQ(Matcat_Gamma_C_Annex(5), 0.0);
    EXPECT_DOUBLE_EQ(Matcat_Gamma_C_Annex(-1), 0.0);
    EXPECT_DOUBLE_EQ(Matcat_Gamma_S_Annex(9), 0.0);
    EXPECT_EQ(Matcat_Annex_Code(), 4);
    EXPECT_NEAR(Matcat_Design_Strength(30000, 0), 30000 * 0.85 / 1.5, 1e-9);  // f_cd = 17000
    EXPECT_DOUBLE_EQ(Matcat_Design_Strength(30000, 7), 0.0);  // no factor: no division

    nad->gamma_c[0] = 9.0;  // filled once: a later change is not seen
    EXPECT_DOUBLE_EQ(Matcat_Gamma_C_Annex(0), 1.5);
    nad->gamma_c[0] = 0.0;  // a zero factor gives 0, not a division by it
    Matcat_Reset_Annex_Factors();
    EXPECT_DOUBLE_EQ(Matcat_Design_Strength(30000, 0), 0.0);

    *nad = kept;
    Matcat_Reset_Annex_Factors();
}

}  // namespace
