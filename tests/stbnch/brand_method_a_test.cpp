// brand_method_a_test.cpp - columns by method A of EN 1992-1-2, 5.3.2 (4),
// eq. (5.7): the value of R against an evaluation written here, its
// conditions, the derivation lines and the largest load level for a class;
// N_Rd of a column by nominal curvature (EN 1992-1-1, 5.8.8) against hand
// values: e_2 of (5.33) to (5.36) with K_phi = 1 and c = 10, and the
// resistance the iteration settles on.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "report/vev_text.h"
#include "stbnch/brand_method_a.h"
#include "stbnch/brand_nominal_curvature.h"
#include "tests/report/vev_capture.h"

namespace {

// Eq. (5.7) for a rectangle b x h (mm) with a, l0fi inside the method's
// limits and b' = 2 A_c / (b + h) for h <= 1.5 b.
double Eq_5_7(double b, double h, double a, double l0fi, int bars, double A_s, double f_yd,
              double f_cd, double alpha_cc, double mu)
{
    double A_c = b * h;
    double omega = A_s * f_yd / (A_c * f_cd);
    double R_eta = 83 * (1 - mu * (1 + omega) / (0.85 / alpha_cc + omega));
    double R_a = 1.6 * (a - 30);
    double R_l = 9.6 * (5 - l0fi);
    double R_b = 0.09 * 2 * A_c / (b + h);
    double R_n = bars > 4 ? 12 : 0;
    return 120 * std::pow((R_eta + R_a + R_l + R_b + R_n) / 120, 1.8);
}

class MethodA : public ::testing::Test {
  protected:
    void SetUp() override { Vev_End_Text(nullptr); }
    Captured_Stream out;
    bool Wrote(const std::string &line) { return out.Text().find(line) != std::string::npos; }
};

// 400 x 400 mm, 8 bars of 20 mm (25.13 cm2), a = 40 mm, l0fi = 3 m, fire
// design values f_yd = 500, f_cd = 30 N/mm2, alpha_cc = 1.
const double B = 40, H = 40, A = 4, L0 = 3, AS = 25.13, FYD = 500, FCD = 30;

} // namespace

TEST_F(MethodA, SquareColumnWithEightBars)
{
    int cls = -9;
    double R =
        Fire_Method_A_Columns(0, B, H, A, L0, 8, AS, FYD, FCD, 1.0, 0.5, &cls, out.get(), "");
    // By hand: omega = 0.2618, R_eta,fi = 35.90, sum = 119.10, R = 118.39 min.
    EXPECT_NEAR(R, Eq_5_7(400, 400, 40, 3, 8, 2513, 500, 30, 1.0, 0.5), 1e-9);
    EXPECT_NEAR(R, 118.39, 0.01);
    EXPECT_EQ(cls, 2);
    EXPECT_TRUE(
        Wrote("R╬\\a╬r = 1.6╬/.╬r(d╬\\1╬r-30) = 16.00, R╬\\l╬r = 9.6╬/.╬r(5-l╬\\0,fi╬r) = 19.20, "
              "R╬\\b╬r = 0.09╬/.╬rb' = 36.00, R╬\\n╬r = 12 für n = 8 > 4 Stäbe\n"));
    EXPECT_TRUE(Wrote(" ê  Feuerwiderstandsklasse  R 90  \n"));
    EXPECT_TRUE(Wrote("A╬\\s╬r = 2513 mm², ã╬\\fi╬r = 0.500\n"));
    // Without class output the result is R itself and nothing is written
    // without a stream.
    EXPECT_NEAR(
        Fire_Method_A_Columns(0, B, H, A, L0, 8, AS, FYD, FCD, 1.0, 0.5, nullptr, nullptr, nullptr),
        R, 1e-12);
    // Without a load level mu_fi = 0.7; without A_s omega = 0.
    EXPECT_NEAR(
        Fire_Method_A_Columns(0, B, H, A, L0, 8, AS, FYD, FCD, 1.0, -1, nullptr, nullptr, nullptr),
        Eq_5_7(400, 400, 40, 3, 8, 2513, 500, 30, 1.0, 0.7), 1e-9);
    EXPECT_NEAR(
        Fire_Method_A_Columns(0, B, H, A, L0, 8, -1, FYD, FCD, 1.0, 0.5, nullptr, nullptr, nullptr),
        Eq_5_7(400, 400, 40, 3, 8, 0, 500, 30, 1.0, 0.5), 1e-9);
}

TEST_F(MethodA, TermsAndLimits)
{
    // 300 x 300, a = 40, l0fi = 3, 4 bars, omega = 0.1 (A_s = 5.4 cm2 with
    // f_yd / f_cd = 500 / 30): R_a = 16, R_l = 19.2, R_b = 27, R_n = 0.
    Fire_Method_A_Columns(0, 30, 30, 4, 3, 4, 5.4, 500, 30, 1.0, 0.5, nullptr, out.get(), "");
    EXPECT_TRUE(Wrote("ð = (A╬\\s╬r╬/.╬rf╬\\yd╬r)/(A╬\\c╬r╬/.╬rf╬\\cd╬r) = 0.100 "));
    EXPECT_TRUE(
        Wrote("= 16.00, R╬\\l╬r = 9.6╬/.╬r(5-l╬\\0,fi╬r) = 19.20, R╬\\b╬r = 0.09╬/.╬rb' = 27.00, "
              "R╬\\n╬r = 0 für n = 4 ¾ 4 Stäbe\n"));
    // a above 80 mm counts as 80, l0fi below 2 m as 2 m, five bars give 12.
    double R = Fire_Method_A_Columns(0, 30, 30, 9, 1.5, 5, 5.4, 500, 30, 1.0, 0.5, nullptr, nullptr,
                                     nullptr);
    EXPECT_NEAR(R, Eq_5_7(300, 300, 80, 2, 5, 540, 500, 30, 1.0, 0.5), 1e-9);
    // 200 x 400: the method presumes h <= 1.5 b, so b' is that of 200 x 300:
    // 2 * 200 * 300 / 500 = 240 mm.
    Vev_End_Text(nullptr);
    Captured_Stream tall;
    R = Fire_Method_A_Columns(0, 20, 40, 4, 3, 4, 4, 500, 30, 1.0, 0.3, nullptr, tall.get(), "");
    EXPECT_NE(
        tall.Text().find("b' = 2╬/.╬rAc/(b+h) = 240 mm mit h ¾ 1.5╬/.╬rb und b ¾ 1.5╬/.╬rh\n"),
        std::string::npos);
    EXPECT_NE(tall.Text().find("R╬\\b╬r = 0.09╬/.╬rb' = 21.60"), std::string::npos);
    // A circle takes its diameter; 190 mm is too small.
    EXPECT_EQ(
        Fire_Method_A_Columns(1, 19, 0, 4, 3, 6, -1, 500, 30, 1.0, 0.5, nullptr, out.get(), ""),
        -1);
    EXPECT_TRUE(Wrote("b' = î = 190 mm\n ╬HFehler:╬r b' < 200 mm !!\n"));
}

TEST_F(MethodA, ConditionsThatFail)
{
    struct {
        const char *what;
        int shape;
        double b, h, a, l0fi, A_s, mu;
        const char *line;
    } cases[] = {
        {"a < 25 mm", 0, 40, 40, 2.4, 3, 25, 0.5, "╬HFehler:╬r d╬\\1╬r < 25 mm !!\n"},
        {"l0fi > 6 m", 0, 40, 40, 4, 6.5, 25, 0.5, "╬HFehler:╬r l╬\\0,fi╬r > 6 m !!\n"},
        {"b' > 450 mm", 0, 50, 50, 4, 3, 25, 0.5, "╬HFehler:╬r b' > 450 mm !!\n"},
        {"A_s > 0.04 A_c", 0, 40, 40, 4, 3, 64.1, 0.5,
         "╬HFehler:╬r A╬\\s╬r = 6410.0 mm² > 0.04╬/.╬rA╬\\c╬r = 6400.0 mm² !!\n"},
        {"mu > 1", 0, 40, 40, 4, 3, 25, 1.05, "╬HFehler:╬r ã╬\\fi╬r > 1 !!\n"},
        {"R < 30 min", 0, 20, 20, 2.5, 6, 1, 1.0, "╬HFehler:╬r R < 30 min !!\n"},
    };
    for (const auto &c : cases) {
        Vev_End_Text(nullptr);
        Captured_Stream s;
        int cls = 7;
        EXPECT_EQ(Fire_Method_A_Columns(c.shape, c.b, c.h, c.a, c.l0fi, 4, c.A_s, 500, 30, 1.0,
                                        c.mu, &cls, s.get(), ""),
                  -1)
            << c.what;
        EXPECT_EQ(cls, -1) << c.what;
        EXPECT_NE(s.Text().find(c.line), std::string::npos) << c.what;
    }
    EXPECT_EQ(
        Fire_Method_A_Columns(2, 40, 40, 4, 3, 8, 25, 500, 30, 1.0, 0.5, nullptr, nullptr, nullptr),
        -1);
    EXPECT_EQ(
        Fire_Method_A_Columns(0, 40, 40, 4, 3, 8, 25, 500, 0, 1.0, 0.5, nullptr, nullptr, nullptr),
        -1);
}

// The load level at which the 400 x 400 column still reaches a class, by
// hand from eq. (5.7): R >= 120 needs a sum >= 120, i.e. R_eta,fi >= 36.8 and
// mu <= 0.4905; R >= 90 mu <= 0.6786; R >= 180 mu <= 0.1686; R 240 would
// need R_eta,fi > 83.
TEST_F(MethodA, LargestLoadLevelForAClass)
{
    const double expected[] = {0.70, 0.70, 0.67, 0.49, 0.16, -1};
    for (int cls = 0; cls < 6; ++cls)
        EXPECT_NEAR(Fire_Method_A_Max_Utilisation(0, B, H, A, L0, 8, AS, FYD, FCD, 1.0, cls),
                    expected[cls], 1e-12)
            << cls;
    EXPECT_EQ(Fire_Method_A_Max_Utilisation(0, B, H, A, L0, 8, AS, FYD, FCD, 1.0, 6), 0.7);
    EXPECT_EQ(Fire_Method_A_Max_Utilisation(0, B, H, 2.4, L0, 8, AS, FYD, FCD, 1.0, 0), -1);
    EXPECT_EQ(Fire_Method_A_Max_Utilisation(0, B, H, A, L0, 8, 65, FYD, FCD, 1.0, 0), -1);
    EXPECT_EQ(Fire_Method_A_Max_Utilisation(3, B, H, A, L0, 8, AS, FYD, FCD, 1.0, 0), -1);
    // 200 x 200, a = 25, l0fi = 4 m, 4 bars, no A_s: the sum of the other
    // terms is -8 + 9.6 + 18 = 19.6, so R 90 (sum >= 102.28) is reached at
    // mu = 0 (sum 102.6) but not at 0.01 (101.62); R 120 at no level, and
    // never at a negative one.
    EXPECT_EQ(Fire_Method_A_Max_Utilisation(0, 20, 20, 2.5, 4, 4, -1, 500, 30, 1.0, 2), 0.0);
    EXPECT_EQ(Fire_Method_A_Max_Utilisation(0, 20, 20, 2.5, 4, 4, -1, 500, 30, 1.0, 3), -1);
}

// R_n only for bars given (EN 1992-1-1, 9.5.2 (4) allows 4 bars in a
// circle): the circle D 40 cm, a 45 mm, l0fi 3 m with 7.76 cm2 at mu_fi
// 0.699 (f_yd 434.78, f_cd 20 N/mm2: omega 0.1342, R_eta,fi 16.13) gives R =
// 120 ((16.13 + 24 + 19.2 + 36 + 12) / 120)^1.8 = 98.2 min with more than 4
// bars and 79.3 min without R_n, for 4 bars and where the input gives no
// count; the largest level for R 90 falls from 0.70 to 0.62 (R 89.5 at
// 0.63, 91.0 at 0.62).
TEST_F(MethodA, RnOnlyForMoreThanFourBarsGiven)
{
    const struct {
        int bars; // 0: none given
        double R, mu_90;
        const char *line;
    } cases[] = {
        {8, 98.17, 0.70, "R╬\\n╬r = 12 für n = 8 > 4 Stäbe\n"},
        {5, 98.17, 0.70, "R╬\\n╬r = 12 für n = 5 > 4 Stäbe\n"},
        {4, 79.30, 0.62, "R╬\\n╬r = 0 für n = 4 ¾ 4 Stäbe\n"},
        {0, 79.30, 0.62, "R╬\\n╬r = 0 für n ¾ 4 Stäbe (Stabanzahl nicht angegeben)\n"},
    };
    for (const auto &c : cases) {
        Vev_End_Text(nullptr);
        Captured_Stream s;
        const double R = Fire_Method_A_Columns(1, 40, 40, 4.5, 3, c.bars, 7.76, 434.78, 20, 1.0, 0.6991, nullptr,
                                               s.get(), "");
        EXPECT_NEAR(R, c.R, 0.01) << c.bars;
        EXPECT_NE(s.Text().find(c.line), std::string::npos) << c.bars << s.Text();
        EXPECT_DOUBLE_EQ(Fire_Method_A_Max_Utilisation(1, 40, 40, 4.5, 3, c.bars, 7.76, 434.78, 20, 1.0, 2), c.mu_90)
            << c.bars;
    }
}

namespace {

// C30/37 (f_cd 20 N/mm2) and B500 (f_yd 434.78, E_s 200000 N/mm2) in kN/m2.
constexpr double F_CD = 20.0e3, F_YD = 500.0e3 / 1.15, E_S = 200.0e6;

// The slender column 20/20 with 2 x 2.70 cm2, a = 4 cm, l_0 6 m, and the
// stocky column 30/30 with 2 x 14.90 cm2, a = 4.5 cm, l_0 3 m.
const Nominal_Curvature_Column SLENDER{6.0, 0.04, F_CD, 5.4e-4, F_YD, E_S, 0.16};
const Nominal_Curvature_Column STOCKY{3.0, 0.09, F_CD, 29.8e-4, F_YD, E_S, 0.255};

} // namespace

// By hand: 1/r_0 = 2.1739e-3 / (0.45 d); slender: 1/r_0 = 0.030193 1/m,
// e_2 = 0.030193 x 36 / 10 = 108.70 mm while n = N / 800 stays below n_bal
// = 0.4 (K_r 1, capped); stocky at N 2521.91 kN: omega = 29.8 x 43.478 /
// 1800 = 0.7198, n = 1.4011, K_r = (1.7198 - 1.4011) / (1.7198 - 0.4) =
// 0.24151, 1/r_0 = 0.018945, e_2 = 0.24151 x 0.018945 x 0.9 = 4.118 mm;
// beyond n_u (N 4000 kN, n 2.22) K_r and e_2 are 0.
TEST(Nominal_Curvature, SecondOrderEccentricity)
{
    const struct {
        const Nominal_Curvature_Column *column;
        double N, e_2; // kN, m
    } cases[] = {
        {&SLENDER, 0.0, 0.10869565}, {&SLENDER, 232.08, 0.10869565}, {&SLENDER, 320.0, 0.10869565},
        {&STOCKY, 2521.91, 0.00411781}, {&STOCKY, 4000.0, 0.0},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(Nominal_Curvature_E_2(*c.column, c.N), c.e_2, 1e-8) << c.N;
    // d = h / 2 + i_s: bars on two faces 4 cm from each, i_s = 6 cm.
    EXPECT_DOUBLE_EQ(Nominal_Curvature_Depth(0.20, 0.06 * 0.06), 0.16);
}

// The iteration settles on the N that the section carries at e_1 + e_2(N),
// here for resistances N(e) = N_0 / (1 + e / e_r) (a section that carries
// less the further out the force acts), e_1 = 20 mm, by hand (bisection of
// N - N(e_1 + e_2(N))): slender, K_r 1: 800 / (1 + 0.12870 / 0.03) =
// 151.233 kN; stocky, K_r below 1: 2305.440 kN with e_2 5.671 mm.
TEST(Nominal_Curvature, ResistanceAtTheColumnsOwnDeflection)
{
    const struct {
        const Nominal_Curvature_Column *column;
        double N_0, e_r; // kN, m
        double N_Rd;     // kN
    } cases[] = {
        {&SLENDER, 800.0, 0.03, 151.233},
        {&STOCKY, 2700.0, 0.15, 2305.440},
    };
    for (const auto &c : cases) {
        auto resistance = [&](double e) { return c.N_0 / (1.0 + e / c.e_r); };
        double N_Rd = -1.0;
        EXPECT_TRUE(Nominal_Curvature_Resistance(*c.column, 0.020, resistance, 1.0e-7, &N_Rd)) << c.N_0;
        EXPECT_NEAR(N_Rd, c.N_Rd, 0.001) << c.N_0;
    }
    // A section without resistance at that eccentricity: N_Rd,II 0.
    double N_Rd = -1.0;
    EXPECT_TRUE(Nominal_Curvature_Resistance(SLENDER, 0.020, [](double) { return -1.0; }, 1.0e-7, &N_Rd));
    EXPECT_EQ(N_Rd, 0.0);
    // An engine of precision 1e-4 whose answers jump from call to call:
    // within its precision (0.1 kN of 1000) the iteration settles; by 1 %
    // it cycles, and the column's N lies between the two values (the
    // largest N found carried, at least 1000 kN less 2e-4 of it); a
    // resistance that still rises after 200 steps gives no N_Rd,II, never
    // its last value.
    int calls = 0;
    EXPECT_TRUE(Nominal_Curvature_Resistance(
        SLENDER, 0.020, [&](double) { return 1000.0 + 0.1 * (++calls % 2); }, 1.0e-4, &N_Rd));
    EXPECT_NEAR(N_Rd, 1000.0, 0.1);
    EXPECT_TRUE(Nominal_Curvature_Resistance(
        SLENDER, 0.020, [&](double) { return 1000.0 + 10.0 * (++calls % 2); }, 1.0e-4, &N_Rd));
    EXPECT_GE(N_Rd, 1000.0 * (1.0 - 2.0e-4));
    EXPECT_LE(N_Rd, 1010.0);
    calls = 0;
    EXPECT_FALSE(Nominal_Curvature_Resistance(
        SLENDER, 0.020, [&](double) { return 10.0 * ++calls; }, 1.0e-4, &N_Rd));
    EXPECT_EQ(N_Rd, 0.0);
}

// The load level of method A (EN 1992-1-2, 5.3.2 (3)) on the resistances of
// the test above at e_1 = 20 mm, f_I-II 0.7, by hand: slender under 100 kN,
// N_Rd,I = 800 / (1 + 0.02 / 0.03) = 480 kN, f_I-II N_Rd,I = 336 kN above
// N_Rd,II = 151.233 kN: mu = 0.7 x 100 / 151.233 = 0.462862; stocky under
// 1000 kN, N_Rd,I = 2700 / (1 + 0.02 / 0.15) = 2382.35 kN, f_I-II N_Rd,I =
// 1667.65 kN below N_Rd,II = 2305.44 kN: the first-order ratio 1000 /
// 2382.35 = 0.419753; f_I-II 1.0 (forces of second order) and e_1 = 0 take
// N_Rd,I alone; a resistance that still rises after 200 steps fails with
// that reason.
TEST(Nominal_Curvature, LoadLevelOfAColumnTakesTheSmallerResistance)
{
    const struct {
        const Nominal_Curvature_Column *column;
        double N_0, e_r, N_Ed, e_1, f; // kN, m, kN, m, -
        Fire_Column_Level_Result result;
        double level;
        int basis;
        double n_rd_1, n_rd_2; // kN
    } cases[] = {
        {&SLENDER, 800.0, 0.03, 100.0, 0.020, 0.7, FIRE_COLUMN_LEVEL_FOUND, 0.462862, FIRE_N_RD_CURVATURE, 336.0,
         151.233},
        {&STOCKY, 2700.0, 0.15, 1000.0, 0.020, 0.7, FIRE_COLUMN_LEVEL_FOUND, 0.419753, FIRE_N_RD_FACTOR, 1667.647,
         2305.440},
        {&SLENDER, 800.0, 0.03, 100.0, 0.020, 1.0, FIRE_COLUMN_LEVEL_FOUND, 0.208333, FIRE_N_RD_FIRST_ORDER, 480.0,
         0.0},
        {&SLENDER, 800.0, 0.03, 100.0, 0.0, 0.7, FIRE_COLUMN_LEVEL_FOUND, 0.125, FIRE_N_RD_FIRST_ORDER, 560.0, 0.0},
        {&SLENDER, -800.0, 0.03, 100.0, 0.020, 0.7, FIRE_COLUMN_LEVEL_NO_RESISTANCE, 0.0, 0, 0.0, 0.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.N_Ed);
        auto level_at = [&](double e) {
            const double N_Rd = c.N_0 / (1.0 + e / c.e_r);
            return N_Rd > 0.0 ? c.N_Ed / N_Rd : -1.0;
        };
        double level = 0.0;
        Fire_Column_N_Rd n_rd{};
        ASSERT_EQ(Fire_Column_Level(c.N_Ed, c.e_1, c.f, *c.column, level_at, 1.0e-7, &level, &n_rd), c.result);
        if (c.result != FIRE_COLUMN_LEVEL_FOUND)
            continue;
        EXPECT_NEAR(level, c.level, 1e-6);
        EXPECT_EQ(n_rd.basis, c.basis);
        EXPECT_NEAR(n_rd.n_rd_1, c.n_rd_1, 0.001);
        EXPECT_NEAR(n_rd.n_rd_2, c.n_rd_2, 0.001);
    }
    int calls = 0;
    auto rising = [&](double) { return 100.0 / (10.0 * ++calls); };
    double level = 0.0;
    Fire_Column_N_Rd n_rd{};
    EXPECT_EQ(Fire_Column_Level(100.0, 0.020, 0.7, SLENDER, rising, 1.0e-4, &level, &n_rd),
              FIRE_COLUMN_LEVEL_NOT_SETTLED);
}
