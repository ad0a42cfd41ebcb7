// The given limit lim k_x of x/d of the bending design (arrangement 1,
// "Begrenzung der Druckzonenhöhe") on the rectangle of the run tests: the
// design laws take a limit xi as the steel strain where the concrete
// reaches eps_cu2, |eps_cu2| (1 / xi - 1), and refuse it beyond the end
// eps_ud of a steel's law. The smallest limit every steel takes is
// |eps_cu2| / (|eps_cu2| + eps_ud); the page field's end is that value
// rounded up to its step of 0.001 (tests/pages/page_field_ranges_test.cpp).
// A file keeps what it holds: the limit is read in its row 0 .. 1, designed
// where the limited compression zone takes it and refused by the design
// where a steel cannot reach it; in another arrangement it is no limit.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "beton_ec2/querschnitt/calc_125_design_values.h"
#include "beton_ec2/querschnitt/temperature_store.h"
#include "calc_run_fixture.h"

namespace {

const char *const REFUSED = "Fehler bei den Nachweisparametern (Bemessung im GZT)";

class Xi_Limit_Design : public Calc_Run {
  protected:
    // The report of the bending design with the limit xi given.
    std::string Limited(double xi)
    {
        m->arrangement = 1;
        m->xi_limit = xi;
        return Report();
    }
    static bool Designed(const std::string &report)
    {
        return report.find("Fehler bei") == std::string::npos &&
               report.find("nicht ermittelbar") == std::string::npos;
    }
    static bool Refused(const std::string &report)
    {
        return report.find(REFUSED) != std::string::npos &&
               report.find("Bewehrung nicht ermittelbar") != std::string::npos;
    }
    // The model written as the input file and read back into itself.
    int Written_And_Read_Back()
    {
        FILE *file = std::tmpfile();
        if (!file)
            return -1;
        Temperature_Store_Begin_Staging(); // no store beside the position
        const int written = Model_Write(file, m.get());
        Temperature_Store_Discard();
        std::rewind(file);
        const int read = written == 0 ? Model_Read(file, m.get()) : -1;
        std::fclose(file);
        return read;
    }
};

// Hand values (EN 1992-1-1, Table 3.1: eps_cu2 = 3.5 per mille up to C50/60,
// C70/85: 2.6 + 35 ((90 - 70) / 100)^4 = 2.656; 3.2.7 (2): the B-steels'
// law ends at eps_ud, under the recommended values 0.9 eps_uk but at most
// the 25 per mille of the inclined branch, B500A 0.9 x 25 = 22.5, B500B
// min(0.9 x 50, 25) = 25; the German annex 25 for both; the glass-fibre
// bar breaks at f_yd = 580 / 2.0 (its approval's gamma_s) = 290 N/mm2,
// 290 / 60000 = 4.8333 per mille):
//   REC, C30/37, B500A:          3.5 / (3.5 + 22.5)     = 0.134615 -> 0.135
//   REC, C30/37, B500B:          3.5 / (3.5 + 25)       = 0.122807 -> 0.123
//   REC, C30/37, B500B and A:    the smaller eps_ud 22.5 -> 0.134615 -> 0.135
//   DE,  C30/37, B500A:          3.5 / (3.5 + 25)       = 0.122807 -> 0.123
//   REC, C70/85, B500A:          2.656 / (2.656 + 22.5) = 0.105581 -> 0.106
//   REC, C30/37, ComBAR GFK:     3.5 / (3.5 + 4.8333)   = 0.42     -> 0.420
// At the rounded end the steel strain stays within eps_ud (0.135: 22.43,
// 0.123: 24.96, 0.106: 22.40, 0.42: 4.8333 per mille) and the design runs;
// a step less passes it (0.134: 22.62, 0.122: 25.19, 0.105: 22.64, 0.419:
// 4.853) and the design refuses, with no amount.
TEST_F(Xi_Limit_Design, TheSmallestLimitDesignsAndAStepLessIsRefused)
{
    const struct {
        const char *what, *annex;
        int concrete, steel_bottom, steel_top;
        double smallest, end;
    } cases[] = {
        {"REC, C30/37, B500A", "EC-Standardparameter", 9, 3, 3, 0.134615, 0.135},
        {"REC, C30/37, B500B", "EC-Standardparameter", 9, 4, 4, 0.122807, 0.123},
        {"REC, C30/37, B500B below, B500A above", "EC-Standardparameter", 9, 4, 3, 0.134615, 0.135},
        {"DE, C30/37, B500A", "Deutschland", 9, 3, 3, 0.122807, 0.123},
        {"REC, C70/85, B500A", "EC-Standardparameter", 16, 3, 3, 0.105581, 0.106},
        {"REC, C30/37, ComBAR GFK", "EC-Standardparameter", 9, 5, 5, 0.42, 0.42},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(Nad_Set_By_Name(c.annex), 0);
        m->concrete_class = c.concrete;
        m->steel_index[0] = c.steel_bottom;
        m->steel_index[1] = c.steel_top;
        Model_Derive_Values(m.get());
        EXPECT_NEAR(Smallest_Xi_Limit(m.get()), c.smallest, 1e-6);

        const std::string at_end = Limited(c.end);
        EXPECT_TRUE(Designed(at_end)) << at_end;
        EXPECT_GT(Amounts(CHECK_BENDING, 0)[AMOUNT_BOTTOM], 0.0);

        const std::string below = Limited(c.end - 0.001);
        EXPECT_TRUE(Refused(below)) << below;
        EXPECT_LE(Amounts(CHECK_BENDING, 0)[AMOUNT_BOTTOM], 0.0);
        // The refusal names the limit and its range.
        char named[160];
        std::snprintf(named, sizeof named, "%s: Grenzwert lim k╬\\x╬r = %.3f liegt nicht zwischen %.3f und 1", REFUSED,
                      c.end - 0.001, c.end);
        EXPECT_NE(below.find(named), std::string::npos) << named << "\n" << below;
    }
}

// A free steel whose law ends before it yields (eps_uk 2.0 per mille below
// f_yd / E_s = 500 / 1.15 / 200000 = 2.174 per mille, EN 1992-1-1, 3.2.7)
// is refused by the design with its face and both strains; the same steel
// on the top face names that face. A limit the steels cannot take names
// the limit (TheSmallestLimitDesignsAndAStepLessIsRefused).
TEST_F(Xi_Limit_Design, AFreeSteelThatEndsBeforeItYieldsIsNamed)
{
    for (const int k : {0, 1}) {
        SCOPED_TRACE(k);
        m->steel_index[0] = m->steel_index[1] = 3; // B500A
        m->steel_index[k] = FREE_STEEL_INDEX;
        m->f_yk[k] = 500.0, m->f_tk[k] = 525.0, m->eps_uk[k] = 2.0, m->E_s[k] = 200000.0;
        Model_Derive_Values(m.get());
        const std::string report = Report();
        EXPECT_TRUE(Refused(report)) << report;
        const std::string named = std::string(REFUSED) + ": Betonstahl (frei)" + (k == 0 ? " unten" : " oben") +
                                  ": ¥╬\\uk╬r = 2.0 ë liegt unter der Fließdehnung f╬\\yd╬r/E╬\\s╬r = 2.174 ë";
        EXPECT_NE(report.find(named), std::string::npos) << named << "\n" << report;
    }
}

// The reader holds lim k_x to its row 0 .. 1 only: the smallest limit
// depends on the steels, the concrete and the annex, whose block follows
// the model in the file, as a free steel's strain depends on its yield
// strain; the design refuses what its laws cannot take. A limit kept from
// an earlier arrangement is none of "nur Zugbewehrung": that arrangement
// designs as without it, the amounts of tests/beton_ec2_querschnitt/
// calc_125_run_test.cpp (A_su 8.5535, A_so 4.8937, A_su 7.1579 cm2), and
// the symmetric one as with none stored.
TEST_F(Xi_Limit_Design, AFileKeepsItsLimitAndOnlyTheLimitedZoneTakesIt)
{
    m->arrangement = 1;
    m->xi_limit = 0.05;
    ASSERT_EQ(Written_And_Read_Back(), 0);
    EXPECT_EQ(m->xi_limit, 0.05);
    EXPECT_TRUE(Refused(Report()));

    m->arrangement = 0;
    ASSERT_EQ(Written_And_Read_Back(), 0);
    EXPECT_EQ(m->xi_limit, 0.05);
    EXPECT_TRUE(Designed(Report()));
    const double su[3] = {8.5535, 0.0, 7.1579}, so[3] = {0.0, 4.8937, 0.0};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(Amounts(CHECK_BENDING, k)[AMOUNT_BOTTOM], su[k], 0.08);
        EXPECT_NEAR(Amounts(CHECK_BENDING, k)[AMOUNT_TOP], so[k], 0.08);
    }

    m->arrangement = 2;
    m->xi_limit = 0.0;
    ASSERT_TRUE(Designed(Report()));
    double none[3][2];
    for (int k = 0; k < 3; ++k)
        none[k][0] = Amounts(CHECK_BENDING, k)[AMOUNT_BOTTOM], none[k][1] = Amounts(CHECK_BENDING, k)[AMOUNT_TOP];
    m->xi_limit = 0.05;
    EXPECT_TRUE(Designed(Report()));
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(Amounts(CHECK_BENDING, k)[AMOUNT_BOTTOM], none[k][0]) << k;
        EXPECT_EQ(Amounts(CHECK_BENDING, k)[AMOUNT_TOP], none[k][1]) << k;
    }
}

} // namespace
