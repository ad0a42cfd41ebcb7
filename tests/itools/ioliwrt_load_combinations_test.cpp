// ioliwrt_load_combinations_test.cpp - factorisation formulas of load
// combinations and their table: groups of equal factors, factors of 1 left
// out, names or "Lf%d", excluded cases, the flags around long tables and a
// long formula that the store keeps whole while the column ends it in "...".
#include <cstring>
#include <string>

#include "itools/ioliwrt_load_combinations.h"
#include "platform/layout/vev_measure.h"
#include "tests/itools/ioliwrt_fixture.h"

namespace {
using Load_Combination_Table = Ioliwrt;

const char *Case_Names(int key)
{
    static const char *names[] = {"G", "Q1", "Q2"};
    return key >= 1 && key <= 3 ? names[key - 1] : nullptr;
}

class Set {
  public:
    Set(int cases, int combinations) { Vev_Load_Combination_Set_Init(cases, combinations, &set); }
    ~Set() { Vev_Load_Combination_Set_Free(&set); }
    void Factors(int c, const double *partial, const double *psi)
    {
        std::memcpy(set.partial_factors + c * set.case_count, partial, sizeof(double) * set.case_count);
        std::memcpy(set.combination_factors + c * set.case_count, psi, sizeof(double) * set.case_count);
    }
    Load_Combination_Set set;
};

TEST_F(Load_Combination_Table, FormulasGroupEqualFactors)
{
    const struct {
        int cases;
        double partial[3], psi[3];
        int numbers[3];
        bool names;
        const char *formula;
    } cases[] = {
        // G 1.35/1, Q1 and Q2 1.5/0.7 each (the raised dot is "╬/.╬r").
        {3, {1.35, 1.5, 1.5}, {1.0, 0.7, 0.7}, {1, 2, 3}, true, "1.35╬/.╬rG+1.5╬/.╬r0.7╬/.╬r(Q1+Q2)"},
        {2, {1.35, 1.35}, {1.0, 1.0}, {1, 2}, false, "1.35╬/.╬r(Lf1+Lf2)"},
        {1, {1.0}, {1.0}, {1}, true, "G"},                               // factors 1: the name alone
        {2, {1.0, 1.0}, {1.0, 1.0}, {1, 2}, false, "Lf1+Lf2"},            // no parentheses
        {2, {1.35, 1.35}, {1.0, 1.0}, {1, -1}, false, "1.35╬/.╬rLf1"},    // -1 excludes a case
        {3, {1.35, 1.5, 0.0}, {1.0, 0.0, 1.0}, {1, 2, 3}, true, "1.35╬/.╬rG"}, // a zero factor drops it
        {3, {1.5, 1.35, 1.5}, {1.0, 1.0, 1.0}, {4, 5, 6}, false, "1.5╬/.╬r(Lf4+Lf6)+1.35╬/.╬rLf5"},
    };
    for (const auto &c : cases) {
        Set s(c.cases, 1);
        s.Factors(0, c.partial, c.psi);
        std::memcpy(s.set.case_numbers, c.numbers, sizeof(int) * c.cases);
        s.set.case_name = c.names ? Case_Names : nullptr;
        EXPECT_EQ(Vev_Load_Combination_Table(nullptr, &s.set), 0);
        EXPECT_STREQ(Vev_Combination_Formula(0), c.formula);
    }
    EXPECT_STREQ(Vev_Combination_Formula(-1), "???");
    EXPECT_STREQ(Vev_Combination_Formula(1), "???");
}

TEST_F(Load_Combination_Table, TableWithDesignations)
{
    Set s(3, 2);
    const double partial[] = {1.35, 1.5, 1.5}, psi[] = {1.0, 0.7, 0.7};
    s.Factors(0, partial, psi);
    s.set.case_name = Case_Names;
    s.set.no_designation = 0;
    s.set.no_situation = 1;
    s.set.designations[0] = "Grund";
    EXPECT_EQ(Vev_Load_Combination_Table(out(), &s.set), 0);
    // Formula 0 shows 22 columns (34 bytes): column 23 wide; "Bezeichnung"
    // widens its column to 12; tabs after 4 + 1 and 5 + 12 + 1.
    const std::string f0 = "1.35╬/.╬rG+1.5╬/.╬r0.7╬/.╬r(Q1+Q2)";
    const std::string expected = "#VEV_YPOS 1 0.1\n#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 2\n 5.000000 18.000000\n"
                                 "  ╬rLK   ╬rBezeichnung      ╬rFaktorisierung     \n"
                                 "     1  Grund        " + f0 + "\n"
                                 "     2  ???          G+Q1+Q2               \n"
                                 "#END_OF_TEXT\n#VEV_YPOS 1 -0.4\n#VEV_FLAGS 0x380\n";
    EXPECT_EQ(Text(), expected);
}

TEST_F(Load_Combination_Table, ElevenCombinationsAreALongTable)
{
    Set s(1, 11);
    Vev_Load_Combination_Table(out(), &s.set);
    const std::string text = Text();
    EXPECT_EQ(text.find("#VEV_FLAGS 0x280\n"), 0u);
    EXPECT_EQ(text.substr(text.size() - 17), "#VEV_FLAGS 0x380\n");
    EXPECT_EQ(Count_Of(text, "     Lf1"), 11);
}

TEST_F(Load_Combination_Table, LongFactorisationIsKeptWholeAndMarkedCut)
{
    // Twelve cases, partial factor 1.35 and twelve different combination
    // factors: twelve groups of 13 or 14 columns each.
    const char *psi_texts[] = {"0.5", "0.51", "0.52", "0.53", "0.54", "0.55",
                               "0.56", "0.57", "0.58", "0.59", "0.6", "0.61"};
    const double psi[] = {0.5, 0.51, 0.52, 0.53, 0.54, 0.55, 0.56, 0.57, 0.58, 0.59, 0.6, 0.61};
    double partial[12];
    std::string whole;
    for (int k = 0; k < 12; ++k) {
        partial[k] = 1.35;
        whole += (k ? "+" : "") + std::string("1.35╬/.╬r") + psi_texts[k] + "╬/.╬rLf" + std::to_string(k + 1);
    }
    Set s(12, 1);
    s.Factors(0, partial, psi);
    s.set.no_situation = 1;
    Vev_Load_Combination_Table(out(), &s.set);
    EXPECT_EQ(Vev_Combination_Formula(0), whole);
    const std::string text = Text();
    const size_t row = text.find("\n     1  ");
    ASSERT_NE(row, std::string::npos) << text;
    const std::string line = text.substr(row + 1, text.find('\n', row + 1) - row - 1);
    // The column is 75 wide: the row shows the number cell (5), two blanks,
    // 71 characters of the formula and "...", 1 + 5 + 76 columns.
    EXPECT_EQ(line.substr(line.size() - 5), "╬r...");
    EXPECT_EQ(MT_String_Length(line.c_str()), 1 + 5 + 76);
    EXPECT_EQ(line.substr(8, 20), whole.substr(0, 20));
}
} // namespace
