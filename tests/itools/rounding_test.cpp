// Rounding rules: the 5/9 offset family and decimal rounding of halves.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "itools/rounding.h"

namespace {
struct Case {
    double x;
    double expected;
};

// Expected values worked out by hand: cut(|x| * f + 0.5555555555555556) / f
// with the sign restored.
TEST(Rounding, IntegerRoundsUpFromFourNinths)
{
    const Case cases[] = {
        {2.45, 3},   {2.44, 2},   {-2.45, -3}, {-2.44, -2}, {2.5, 3},     {-2.5, -3},
        {0.4445, 1}, {0.4444, 0}, {0.0, 0},    {-0.3, 0},   {1e6 + 0.5, 1e6 + 1},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(Round_To_Integer(c.x), c.expected) << c.x;
}

// Screen pixels with the same offset: from 4/9 above an integer up, and
// the int range's ends for values beyond it.
TEST(Rounding, PixelFromFourNinthsUp)
{
    const struct {
        double x;
        int expected;
    } cases[] = {{2.44, 2}, {2.45, 3}, {-2.45, -3}, {-2.44, -2}, {0.0, 0}, {0.45, 1}, {0.44, 0},
                 {1e12, 2147483647}, {-1e12, -2147483647 - 1}, {std::nan(""), 0}};
    for (const auto &c : cases)
        EXPECT_EQ(Round_Pixel(c.x), c.expected) << c.x;
}

TEST(Rounding, TenthStepAndHalf)
{
    const Case tenth[] = {{0.245, 0.3}, {-0.245, -0.3}, {1.04, 1.0}, {1.045, 1.1}, {1.05, 1.1}};
    for (const Case &c : tenth)
        EXPECT_DOUBLE_EQ(Round_To_Tenth(c.x), c.expected) << c.x;

    EXPECT_DOUBLE_EQ(Round_To_Step(7.3, 0.5), 7.5);  // cut(14.6 + 0.5556) = 15
    EXPECT_DOUBLE_EQ(Round_To_Step(-7.3, 0.5), -7.5);
    EXPECT_DOUBLE_EQ(Round_To_Step(7.2, 0.5), 7.0);  // cut(14.4 + 0.5556) = 14
    EXPECT_DOUBLE_EQ(Round_To_Step(7.2, 0.0), 7.0);  // step 0 counts as 1
    EXPECT_DOUBLE_EQ(Round_To_Step(12.4, 5.0), 15.0); // cut(2.48 + 0.5556) = 3

    // k = cut(|x| * 10 + 5/9); last digit 3..7 gives .5, else Round_To_Integer.
    const Case half[] = {{2.3, 2.5},   {2.8, 3.0},  {2.2, 2.0}, {-2.3, -2.5}, {2.25, 2.5},
                         {2.7, 2.5},   {2.75, 3.0}, {0.2, 0.0}, {0.25, 0.5},  {-2.8, -3.0}};
    for (const Case &c : half)
        EXPECT_DOUBLE_EQ(Round_To_Half(c.x), c.expected) << c.x;
}

TEST(Rounding, DecimalsRoundHalvesUpInDouble)
{
    struct DCase {
        double x;
        int n;
        double expected;
    };
    const DCase cases[] = {
        {1.25, 1, 1.3},   {-2.5, 0, -2.0},  {-0.5, 0, 0.0},  {2.5, 0, 3.0},
        {-1.25, 1, -1.2}, {3.14159, 3, 3.142},
        // In double, 0.015 * 100 is exactly 1.5 (the decimal 0.015 lies just
        // below it); an 80-bit product would round down to 0.01.
        {0.015, 2, 0.02}, {0.045, 2, 0.05},
        {1.5, -1, 2.0}, // a negative count counts as 0
        // 14 decimals and more go through the printed text.
        {2.0 / 3.0, 14, 0.66666666666667}, {1.0 / 3.0, 15, 0.333333333333333},
        {-2.0 / 3.0, 14, -0.66666666666667}, {0.1, 400, 0.1},
    };
    for (const DCase &c : cases)
        EXPECT_DOUBLE_EQ(Round_To_Decimals(c.x, c.n), c.expected) << c.x << " " << c.n;
    EXPECT_DOUBLE_EQ(Round_To_Decimals(-1e300, 20), -1e300); // no overrun of the text
    // x * 10^13 overflows here; the value itself is kept, never infinity.
    EXPECT_DOUBLE_EQ(Round_To_Decimals(1e300, 13), 1e300);
    EXPECT_DOUBLE_EQ(Round_To_Decimals(-1e300, 10), -1e300);
}

// The rounded units compare with 0 as the rounded value does: at the
// rounding boundaries (the last double on either side of -0.005 and 0.005
// at 2 decimals), for overflowing, infinite and NaN values and for every
// count of decimals the engines use, the count below 0 and beyond 13.
TEST(Rounding, DecimalUnitsCompareWithZeroAsTheRoundedValue)
{
    const double values[] = {0.0, -0.0, 0.005, std::nextafter(0.005, 0.0), -0.005, std::nextafter(-0.005, -1.0),
                             0.0049999999, 1e-9, -1e-9, 5e-9, -5e-9, 4.9999999e-9, 0.7, -0.7, 1e300, -1e300,
                             HUGE_VAL, -HUGE_VAL, NAN, 1e-310};
    for (double x : values)
        for (int n : {-1, 0, 2, 7, 8, 10, 13, 14, 20}) {
            const double rounded = Round_To_Decimals(x, n);
            const double units = Round_To_Decimal_Units(x, n);
            const bool same = (rounded < 0.0) == (units < 0.0) && (rounded <= 0.0) == (units <= 0.0) &&
                              (rounded == 0.0) == (units == 0.0) && (rounded >= 0.0) == (units >= 0.0) &&
                              (rounded > 0.0) == (units > 0.0);
            EXPECT_TRUE(same) << x << " at " << n << " decimals: " << rounded << " / " << units;
        }
    EXPECT_EQ(Round_To_Decimal_Units(0.004999, 2), 0.0);
    EXPECT_EQ(Round_To_Decimal_Units(0.005, 2), 1.0);
    EXPECT_EQ(Round_To_Decimal_Units(-0.006, 2), -1.0);
}
} // namespace

// An area rounded up to the decimals it is printed with: never below the
// value (what is printed carries what was computed), less than one unit
// above it, printed as itself; a value that sums to a multiple keeps it.
TEST(Rounding, UpToDecimalsIsThePrintedValueNotBelowTheComputedOne)
{
    EXPECT_DOUBLE_EQ(Round_Up_To_Decimals(6.7049, 2), 6.71);
    EXPECT_DOUBLE_EQ(Round_Up_To_Decimals(6.708, 2), 6.71);
    EXPECT_DOUBLE_EQ(Round_Up_To_Decimals(0.1 + 0.2, 1), 0.3); // 0.30000000000000004
    EXPECT_DOUBLE_EQ(Round_Up_To_Decimals(-1.234, 2), -1.23);
    EXPECT_DOUBLE_EQ(Round_Up_To_Decimals(2.1, -1), 3.0);
    EXPECT_DOUBLE_EQ(Round_Up_To_Decimals(1e300, 2), 1e300);
    for (int k = 0; k < 20000; ++k) {
        const double x = 0.000731 * k * k / 7.0;
        const double up = Round_Up_To_Decimals(x, 2);
        char text[64];
        std::snprintf(text, sizeof text, "%.2lf", up);
        ASSERT_GE(std::strtod(text, nullptr), x - 1e-11) << x;
        ASSERT_LT(up - x, 0.01) << x;
        ASSERT_EQ(Round_Up_To_Decimals(up, 2), up) << x;
    }
}
