// A utilisation printed against 1, and a value compared with its limit:
// the decimals that show on which side it lies, and the relation sign of
// the value as computed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/vev_ratio_text.h"

TEST(VevRatioText, DecimalsShowTheSideOfOne)
{
    struct Case {
        double ratio;
        std::string text, sign;
    };
    const std::vector<Case> cases = {
        {0.75, "0.750", "<"},
        {1.0, "1.000", "\xF3"},
        {1.0011, "1.001", ">"},
        {1.00095, "1.001", ">"},
        {0.9996, "0.9996", "<"},
        {1.0004, "1.0004", ">"},
        {0.99996, "0.99996", "<"},
        // Still 1 at six decimals: the ratio's own digits, never a number
        // one step beside 1 that was not computed.
        {1.0000004, "1.0000004", ">"},
        {0.9999996, "0.9999996", "<"},
        {1.00000001, "1.00000001", ">"},
        {1.0 + 2.220446049250313e-16, "1.0000000000000002", ">"}, // the next double after 1
        {2.5, "2.500", ">"},
    };
    for (const Case &c : cases) {
        char text[24];
        EXPECT_EQ(Vev_Ratio_Text(text, sizeof text, c.ratio), c.text) << c.ratio;
        EXPECT_EQ(Vev_Ratio_Sign(c.ratio), c.sign) << c.ratio;
    }
}

namespace {

TEST(Vev_Above_Limit_Text, AValueAboveItsLimitNeverPrintsAsTheLimit)
{
    // Against a limit printed elsewhere with limit_decimals decimals.
    const struct {
        double value, limit;
        int decimals, limit_decimals;
        const char *text;
    } cases[] = {
        {0.3004, 0.30, 3, 2, "0.3004"},     // a crack width just above 0.30 mm
        {0.30004, 0.30, 3, 2, "0.30004"},   //
        {0.336, 0.30, 3, 2, "0.336"},       // clearly above: the decimals asked for
        {0.2996, 0.30, 3, 2, "0.300"},      // below: the decimals asked for, even if it rounds up
        {0.3000000001, 0.30, 3, 2, "0.3000000001"}, // its own digits, however many
        {1.0004, 1.0, 3, 0, "1.0004"},      // a utilisation ratio against "1"
        {0.95, 1.0, 3, 0, "0.950"},
        {0.3007, 0.3004, 3, 3, "0.301"},    // reads above the limit as printed, "0.300"
        {0.3006, 0.3056, 3, 2, "0.301"},    // below
        {0.3058, 0.3056, 3, 2, "0.306"},    // above, but the limit prints as "0.31": no decimals help
        {0.3002, 0.2951, 3, 2, "0.3002"},   // "0.300" lies above 0.2951, not above the "0.30" printed
    };
    for (const auto &c : cases) {
        char text[32];
        EXPECT_EQ(std::string(Vev_Above_Limit_Text(text, sizeof text, c.value, c.limit, c.decimals,
                                                   c.limit_decimals)),
                  c.text)
            << c.value;
    }
    char text[32];
    EXPECT_EQ(std::string(Vev_Ratio_Text(text, sizeof text, 1.0004)), "1.0004");
}

// A value and its limit side by side: compared as printed, both with the
// decimals that show the value above its limit (issue: "0.700 > 0.700" for
// a load level 0.6998 against 0.6996).
TEST(Vev_Above_Limit_Text, BothTextsOfAComparisonShowTheValueAbove)
{
    const struct {
        double value, limit;
        int decimals, limit_decimals;
        const char *value_text, *limit_text;
    } cases[] = {
        {0.6998, 0.6996, 3, 3, "0.6998", "0.6996"},
        {0.70004, 0.70, 3, 3, "0.70004", "0.70000"},
        {0.75, 0.70, 3, 3, "0.750", "0.700"},        // clearly above
        {0.6994, 0.6996, 3, 3, "0.699", "0.700"},    // below: as asked, even if it reads below
        {0.3004, 0.30, 3, 2, "0.3004", "0.3000"},    // a crack width against w_lim
        {0.3058, 0.3056, 3, 2, "0.3058", "0.3056"},  // the limit's "0.31" would read above
        // Equal at 6 decimals: the digits of both that tell them apart,
        // never the limit plus 10^-6.
        {0.6996000001, 0.6996, 3, 3, "0.6996000001", "0.6996000000"},
        {400.3, 400.0, 1, 1, "400.3", "400.0"},
    };
    for (const auto &c : cases) {
        char value[32], limit[32];
        Vev_Above_Limit_Texts(value, limit, sizeof value, c.value, c.limit, c.decimals, c.limit_decimals);
        EXPECT_EQ(std::string(value), c.value_text) << c.value;
        EXPECT_EQ(std::string(limit), c.limit_text) << c.value;
    }
}

} // namespace
