// The water-tightness check without raising ("nur Check") through the
// calculation run: its verdict is decided with the results, not by the text
// of a detail level, so that every level names the same exceedances with
// the values compared and ends with the same verdict.
//
// Position: the rectangle b = 30, h = 60 cm of the run tests (bars 5 cm
// above the bottom, 4 cm below the top), C30/37 and B500A, only the given
// areas, the linear service law with alpha_e = E_s / E_cm = 200000 / 32837
// = 6.0908, no concrete tension; guideline on watertight structures (DAfStb
// WU-Richtlinie), required compression zone x_D.
//
// Hand values: the cracked elastic rectangle with one layer (EN 1992-1-1,
// 7.1 (2); b x^2 / 2 = alpha_e A_s (d - x)), x = xi d with xi = -alpha_e
// rho + sqrt((alpha_e rho)^2 + 2 alpha_e rho), independent of M in pure
// bending. A_s = 6.50 cm2 at d = 55 cm: rho = 0.0039394, x = 108.01 mm;
// at d = 56 cm (top face, hogging): rho = 0.0038690, x = 109.09 mm.
// sigma_s = M / (A_s (d - x/3)): 60 kNm gives 179.6 N/mm2 (elastic).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "beton_ec2/querschnitt/calc_125_run.h"
#include "beton_ec2/querschnitt/calc_125_run_state.h"
#include "tests/beton_ec2_querschnitt/given_areas_fixture.h"
#include "tests/report/report_fixture.h"

namespace {

// Compression zone of the cracked elastic rectangle b = 30 cm (header) [mm].
double Hand_X(double as, double d)
{
    const double alpha = 200000.0 / (22000.0 * std::pow(3.8, 0.3));
    const double a = alpha * as / (30.0 * d);
    return 10.0 * d * (-a + std::sqrt(a * a + 2.0 * a));
}

// The text from the check's "Ergebnis" block on, and the final result.
std::string From(const std::string &text, const char *heading)
{
    const size_t at = text.rfind(heading);
    return at == std::string::npos ? std::string() : text.substr(at);
}

// A zone below x_D fails with both depths compared, one at or above it
// holds, at each detail level 0 to 5; the face is the one the moment
// stretches, and the reinforcement checked is the given one (no error).
TEST_F(Tightness_Run, CheckOnlyVerdictOfTheZoneAtEveryLevel)
{
    Tightness(0, 1, 1);
    EXPECT_NEAR(Hand_X(6.5, 55.0), 108.01, 0.01);
    EXPECT_NEAR(Hand_X(6.5, 56.0), 109.09, 0.01);
    const struct {
        double bottom, top, moment, x_d;
        int face; // result entry of the face compared
        const char *exceedance;
    } cases[] = {
        {6.5, 0.0, 60.0, 120.0, RESULT_TIGHT_X_MIN_BOTTOM, "Lk 1: x╬\\min,u╬r = 108.0 mm < 120.0 mm"},
        {6.5, 0.0, 60.0, 100.0, RESULT_TIGHT_X_MIN_BOTTOM, nullptr},
        {0.0, 6.5, -60.0, 110.0, RESULT_TIGHT_X_MIN_TOP, "Lk 1: x╬\\min,o╬r = 109.1 mm < 110.0 mm"},
        {0.0, 6.5, -60.0, 109.0, RESULT_TIGHT_X_MIN_TOP, nullptr},
    };
    for (const auto &c : cases) {
        Given_Areas(c.bottom, c.top);
        m->x_d_allowed = c.x_d;
        Loads(CHECK_TIGHTNESS, {{0.0, c.moment}});
        const double x = c.face == RESULT_TIGHT_X_MIN_BOTTOM ? Hand_X(6.5, 55.0) : Hand_X(6.5, 56.0);
        for (int level = 0; level <= 5; ++level) {
            SCOPED_TRACE(testing::Message() << "M " << c.moment << " x_D " << c.x_d << " level " << level);
            const std::string text = Report_At(level);
            const Combination_Result &q = m->results[CHECK_TIGHTNESS][0];
            EXPECT_NEAR(Result_Value(&q, c.face), x, 0.01);
            EXPECT_NEAR(q.amounts.value[AMOUNT_BOTTOM], c.bottom, 1e-9);
            EXPECT_NEAR(q.amounts.value[AMOUNT_TOP], c.top, 1e-9);
            EXPECT_EQ(m->error_flags[CHECK_TIGHTNESS], 0);
            const std::string result = From(text, "Ergebnis»");
            const std::string verdict = From(text, "Endergebnis");
            EXPECT_EQ(text.find("nicht ermittelbar"), std::string::npos) << result;
            if (c.exceedance) {
                EXPECT_NE(result.find(c.exceedance), std::string::npos) << result;
                EXPECT_EQ(result.find("Nachweis erbracht"), std::string::npos);
                EXPECT_NE(verdict.find("s. Dichtigkeitsnachweis"), std::string::npos) << verdict;
                EXPECT_EQ(verdict.find("Bemessung erfolgreich"), std::string::npos);
            } else {
                EXPECT_EQ(text.find("nicht ok"), std::string::npos) << result;
                EXPECT_NE(result.find("Nachweis erbracht"), std::string::npos) << result;
                EXPECT_NE(verdict.find("Bemessung erfolgreich"), std::string::npos) << verdict;
            }
        }
    }
}

// A zone found only with yielding steel is no service state: A_s = 4.30 cm2
// under M = 120 kNm gives x = 89.65 mm, z = 52.01 cm and sigma_s = 120000 /
// (4.30 x 52.01) = 536.6 N/mm2 > f_yk = 500 N/mm2. Without raising the
// check fails with that reason at every level, though x > x_D = 30 mm.
TEST_F(Tightness_Run, CheckOnlyYieldingSteelFailsAtEveryLevel)
{
    Tightness(0, 1, 1);
    const double x = Hand_X(4.3, 55.0);
    EXPECT_NEAR(x, 89.65, 0.01);
    EXPECT_NEAR(120.0e6 / (430.0 * (550.0 - x / 3.0)), 536.6, 0.1);
    Given_Areas(4.3, 0.0);
    m->x_d_allowed = 30.0;
    Loads(CHECK_TIGHTNESS, {{0.0, 120.0}});
    for (int level = 0; level <= 5; ++level) {
        SCOPED_TRACE(level);
        const std::string text = Report_At(level);
        EXPECT_NEAR(m->results[CHECK_TIGHTNESS][0].amounts.value[AMOUNT_BOTTOM], 4.3, 1e-9);
        const std::string result = From(text, "Ergebnis»");
        EXPECT_NE(result.find("Lk 1: Betonstahl fließt (╠╬\\s╬r > f╬\\yk╬r): kein Gebrauchszustand"),
                  std::string::npos)
            << result;
        EXPECT_NE(From(text, "Endergebnis").find("s. Dichtigkeitsnachweis"), std::string::npos);
    }
}

// Compression zone of the cracked elastic rectangle b = 30 cm with a
// stretched layer A_su at d = 55 cm and a compressed layer A_so 4 cm below
// the top (EN 1992-1-1, 7.1 (2); the bars do not displace concrete):
// b x^2 / 2 + alpha_e A_so (x - 4) = alpha_e A_su (55 - x) [mm].
double Hand_X_Two_Layers(double as_bottom, double as_top)
{
    const double alpha = 200000.0 / (22000.0 * std::pow(3.8, 0.3));
    const double a = 15.0, b = alpha * (as_top + as_bottom), c = -alpha * (4.0 * as_top + 55.0 * as_bottom);
    return 10.0 * (-b + std::sqrt(b * b - 4.0 * a * c)) / (2.0 * a);
}

// Without raising, the check judges the areas given, also where the crack
// part against restraint (guideline on water-endangering substances, DAfStb)
// finds them below its minimum: that minimum is the crack part's
// exceedance, not reinforcement of the section checked.
//
// Guideline on water-endangering substances, gamma_c 1.25, gamma_E 1.5,
// e_tk = 44 mm: x >= 66 mm. M = 40 kNm cracks the section (U = 1.25 M /
// (W f_fl) = 40 / 34.0964 = 1.173 > 1, tightness_uncracked_test.cpp). The
// minimum against restraint is 2.69 cm2 at the bottom and 2.38 cm2 at the
// top. Given 2.00 cm2 at the bottom alone: x = 62.89 mm < 66 mm (sigma_s =
// 40 / (2.00 (55 - 6.29 / 3)) = 378 N/mm2, elastic); with the minimum the
// zone would be 70.33 mm. Raising, the check starts from the minimum
// (70.33 mm, enough) and keeps it.
TEST_F(Tightness_Run, CheckOnlyGivenAreasBelowTheRestraintMinimumAreJudgedAsGiven)
{
    Tightness(0, 1, 1);
    EXPECT_NEAR(Hand_X(2.0, 55.0), 62.89, 0.01);
    EXPECT_NEAR(Hand_X_Two_Layers(2.69, 2.38), 70.33, 0.01);
    m->tight_kind = 1;
    m->tight_min_reinforcement = 1;
    m->gamma_c_tight = 1.25;
    m->gamma_e_tight = 1.5;
    m->e_tk_allowed = 44.0;
    Loads(CHECK_TIGHTNESS, {{0.0, 40.0}});
    for (int only : {1, 0})
        for (int level : {0, 2}) {
            SCOPED_TRACE(testing::Message() << (only ? "check only" : "raising") << " level " << level);
            m->tight_check_only = only;
            Given_Areas(2.0, 0.0);
            const std::string text = Report_At(level);
            const Combination_Result &q = m->results[CHECK_TIGHTNESS][0];
            const double x = Result_Value(&q, RESULT_TIGHT_X_MIN_BOTTOM);
            const std::string result = From(text, "Ergebnis»");
            if (only) {
                EXPECT_NEAR(x, Hand_X(2.0, 55.0), 0.01);
                EXPECT_NEAR(q.amounts.value[AMOUNT_BOTTOM], 2.0, 1e-9);
                EXPECT_NEAR(q.amounts.value[AMOUNT_TOP], 0.0, 1e-9);
                EXPECT_NE(result.find("Lk 1: x╬\\min,u╬r = 62.9 mm < 66.0 mm"), std::string::npos) << result;
                EXPECT_NE(From(text, "Endergebnis").find("s. Dichtigkeitsnachweis"), std::string::npos);
            } else {
                EXPECT_NEAR(x, Hand_X_Two_Layers(2.69, 2.38), 0.05);
                EXPECT_NEAR(q.amounts.value[AMOUNT_BOTTOM], 2.69, 0.005);
                EXPECT_NEAR(q.amounts.value[AMOUNT_TOP], 2.38, 0.005);
                EXPECT_EQ(result.find("x╬\\min,u╬r = "), std::string::npos) << result;
                EXPECT_NE(From(text, "Endergebnis").find("Bemessung erfolgreich"), std::string::npos);
            }
        }
}

} // namespace
