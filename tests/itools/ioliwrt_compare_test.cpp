// ioliwrt_compare_test.cpp - comparison signs and texts of the general
// writer, and check lines that mark a failed check with "!!" at the right
// edge of the page.
#include <string>

#include "itools/ioliwrt_compare.h"
#include "tests/itools/ioliwrt_fixture.h"

namespace {
using Compare = Ioliwrt;
const std::string ARROW = "\x88";
} // namespace

// d = a - b rounded to n decimals (halves upward).
TEST_F(Compare, SignOfTheDifference)
{
    struct Case {
        double a, b;
        int n;
        double tolerance;
        int sign, exact;
    };
    const Case cases[] = {
        {1.004, 1.0, 2, 0.01, '=', '='},          // d = 0.004 rounds to 0.00
        {1.03, 1.0, 2, 0.01, '>', '>'},
        {0.97, 1.0, 2, 0.05, VEV_SIGN_ABOUT, '<'}, // |d| - 0.05 = -0.02
        {0.9, 1.0, 2, 0.05, '<', '<'},            // |d| - 0.05 = 0.05
        {0.95, 1.0, 2, 0.05, VEV_SIGN_ABOUT, '<'}, // |d| - 0.05 = 0
        {2.5, 2.0, 0, 0.0, '>', '>'},             // 0.5 rounds up to 1
        {1.5, 2.0, 0, 0.0, '<', '<'},             // |d| = 0.5 rounds up to 1
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Vev_Compare_Sign(c.a, c.b, c.n, c.tolerance), c.sign) << c.a << " / " << c.b;
        EXPECT_EQ(Vev_Compare_Sign_Exact(c.a, c.b, c.n), c.exact) << c.a << " / " << c.b;
    }
}

// A unit "%" is a text, not a conversion (a reinforcement ratio in percent).
TEST_F(Compare, ComparisonTextWithUnitAndGoverningValue)
{
    EXPECT_EQ(std::string(Vev_Comparison_Text(0.15, 0.20, 2, 0.0, 0, nullptr, "%")), "0.15 % < 0.20 %");
    EXPECT_EQ(std::string(Vev_Comparison_Text(1.5, 2.0, 1, 0.0, 0, "", nullptr)), "1.5 < 2.0");
    struct Case {
        double a, b;
        int kind;
        std::string text;
    };
    const Case cases[] = {
        {0.15, 0.20, 0, "0.15 % < 0.20 %  " + ARROW + " rho = 0.15 %"},
        {0.15, 0.20, 3, "0.15 % < 0.20 %  " + ARROW + " rho = 0.20 %"},
        {0.15, 0.20, 4, "0.15 % < 0.20 %"},
        {0.25, 0.20, 4, "0.25 % > 0.20 %  " + ARROW + " rho = 0.20 %"},
        {0.25, 0.20, 2, "0.25 % > 0.20 %  " + ARROW + " rho = 0.25 %"},
        {0.25, 0.20, 0, "0.25 % > 0.20 %"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(std::string(Vev_Comparison_Text(c.a, c.b, 2, 0.0, c.kind, "rho", "%")), c.text) << c.kind;
    // Decimals are bounded to 15.
    EXPECT_EQ(std::string(Vev_Comparison_Text(1.0, 1.0, 40, 0.0, 0, nullptr, nullptr)),
              "1.000000000000000 = 1.000000000000000");
}

TEST_F(Compare, ComparisonWithOperator)
{
    struct Case {
        double a;
        const char *op;
        std::string text;
    };
    const Case cases[] = {
        {1.5, "<=", "1.50 < 2.00"},
        {2.5, "<=", "2.50 > 2.00  " + ARROW + "  e_d = 2.00"},
        {2.0, "=<", "2.00 = 2.00"},
        {2.004, ">=", "2.00 = 2.00"}, // d rounds to 0.00
        {1.5, ">", "1.50 < 2.00  " + ARROW + "  e_d = 2.00"},
        {2.5, "==", "2.50 > 2.00  " + ARROW + "  e_d = 2.00"}, // unknown: never holds
    };
    char buffer[80];
    for (const Case &c : cases)
        EXPECT_EQ(std::string(Vev_Comparison_With_Op("e_d", c.a, c.op, 2.0, 2, buffer, sizeof buffer)), c.text)
            << c.a << " " << c.op;
    char small[6];
    EXPECT_EQ(std::string(Vev_Comparison_With_Op("e_d", 2.5, "<=", 2.0, 2, small, sizeof small)), "2.50 ");
}

TEST_F(Compare, FailedCheckLineIsBoldWithTheMarkAtTheRightEdge)
{
    EXPECT_EQ(Vev_Check_Line(out(), "e =", 2.5, "<=", 2.0, 2, "cm", "ok", "zu gross"), 0);
    EXPECT_EQ(Text(), "#VEV_RESERVE 0.76\n" + Text_Block(7, " e = ╬b2.50 > 2.00╬r cm ╬bzu gross\n") +
                          "#VEV_YPOS 1 -0.38\n#VEV_MARGINS 1 17 0\n" + Text_Block(7, " ╬b!!\n") +
                          "#VEV_MARGINS 1 0 0\n");
}

TEST_F(Compare, CheckLineThatHoldsHasNoMark)
{
    EXPECT_EQ(Vev_Check_Line(out(), "e =", 1.5, "<=", 2.0, 2, "cm", "ok", "zu gross"), 1);
    EXPECT_EQ(Text(), "#VEV_RESERVE 0.76\n" + Text_Block(7, " e = 1.50 < 2.00╬r cm ok\n"));
    // Failed without a fail text: bold, but no mark.
    Captured_Stream second;
    EXPECT_EQ(Vev_Check_Line(second.get(), "e =", 2.5, "<", 2.0, 1, "%", "ok", nullptr), 0);
    EXPECT_EQ(second.Text(), "#VEV_RESERVE 0.76\n" + Text_Block(7, " e = ╬b2.5 > 2.0╬r % ╬b\n"));
}
