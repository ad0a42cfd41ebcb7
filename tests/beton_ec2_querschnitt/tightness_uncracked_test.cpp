// The uncracked criterion of the water-tightness check under the guideline
// on water-endangering substances (DAfStb) through the calculation run: a
// section counts as uncracked up to U = 1 as computed, above 1 it is
// cracked and needs the depth of its compression zone, at every detail
// level.
//
// Position: the rectangle b = 30, h = 60 cm of the run tests (bars 5 cm
// above the bottom, 4 cm below the top), C30/37 and B500A, no given areas,
// the linear service law with alpha_e = E_s / E_cm = 200000 / 32837 =
// 6.0908 and no concrete tension; gamma_c 1.25, gamma_E 1.5, e_tk = 100 mm
// (required depth 150 mm), the minimum reinforcement against restraint on.
//
// Hand values: f_ctm = 0.3 x 30^(2/3) = 2.8965, f = 0.7 f_ctm = 2.0275,
// f_fl = f (1 + 0.13 sqrt(100 / 60)) = 2.3678 N/mm2, W = 30 x 60^2 / 6 =
// 18000 cm3: U = 1.25 M / (W f_fl), so M = 34.0964 U kNm. Cracked, the
// elastic rectangle (EN 1992-1-1, 7.1 (2)) reaches x = 150 mm at d = 55 cm:
// the check starts from the minimum against restraint (the chapter's 2.69
// cm2 at the bottom, 2.38 cm2 at the top, 4 cm below it) and raises the
// bottom, b x^2 / 2 + alpha_e A_so (x - 4) = alpha_e A_su (55 - x), to A_su
// = 14.51 cm2 at least (the last step of the raise a little more; 14.51 cm2
// alone would give x = 153 mm, 11.88 cm2 alone 140.5 mm); uncracked, the
// faces keep their minimum.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "beton_ec2/querschnitt/calc_125_run_state.h"
#include "tests/beton_ec2_querschnitt/given_areas_fixture.h"

namespace {

// U = 0.9998 is uncracked; 1.00022, 1.00054, 1.00094 and 1.00114 are
// cracked alike (no band of 0.001 around 1), printed with the digits that
// put them above 1. The chapter's total is the result's: the tightness
// part's addition on top of the minimum it started from.
TEST_F(Tightness_Run, UncrackedAboveOneIsCrackedAtEveryLevel)
{
    Tightness(1, 0, 1);
    m->e_tk_allowed = 100.0;
    Given_Areas(0.0, 0.0);
    const double m_per_u = 34.0964; // [kNm]
    const struct {
        double u;
        const char *shown; // U as the chapter prints it
    } cases[] = {{0.9998, "1.00 < 1"}, {1.00022, "1.0002 > 1"}, {1.00054, "1.001 > 1"}, {1.00094, "1.001 > 1"},
                 {1.00114, "1.001 > 1"}};
    for (const auto &c : cases)
        for (int level : {0, 2}) {
            SCOPED_TRACE(::testing::Message() << "U " << c.u << " level " << level);
            Loads(CHECK_TIGHTNESS, {{0.0, c.u * m_per_u}});
            const std::string list = Report_At(level);
            const bool cracked = c.u > 1.0;
            const double *a = Amounts(CHECK_TIGHTNESS, 0);
            const double x = Result_Value(&m->results[CHECK_TIGHTNESS][0], RESULT_TIGHT_X_MIN_BOTTOM);
            EXPECT_NEAR(a[AMOUNT_TOP], 2.38, 0.005);
            if (cracked) {
                EXPECT_GE(a[AMOUNT_BOTTOM], 14.51);
                EXPECT_LT(a[AMOUNT_BOTTOM], 1.1 * 14.51); // the last raise step at most
                EXPECT_GE(x, 150.0);
            } else {
                EXPECT_NEAR(a[AMOUNT_BOTTOM], 2.69, 0.005);
                EXPECT_EQ(x, 600.0); // the full depth in compression
            }
            EXPECT_EQ(m->error_flags[CHECK_TIGHTNESS], 0);
            EXPECT_NE(list.find("Bemessung erfolgreich"), std::string::npos);
            if (level == 0)
                continue;
            char total[96];
            std::snprintf(total, sizeof total, "Bewehrung: A╬\\so╬r = %.2lf cm², A╬\\su╬r = %.2lf cm²\n",
                          a[AMOUNT_TOP], a[AMOUNT_BOTTOM]);
            EXPECT_NE(list.find(total), std::string::npos) << list;
            EXPECT_NE(list.find(std::string(" = ") + c.shown + "  ê  " +
                                (cracked ? "gerissener Querschnitt" : "ungerissener Querschnitt")),
                      std::string::npos)
                << list;
        }
}

} // namespace
