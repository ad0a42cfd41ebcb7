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
        int max_decimals;
        std::string text, sign;
    };
    const std::vector<Case> cases = {
        {0.75, 6, "0.750", "<"},
        {1.0, 6, "1.000", "\xF3"},
        {1.0011, 6, "1.001", ">"},
        {1.00095, 6, "1.001", ">"},
        {0.9996, 6, "0.9996", "<"},
        {1.0004, 6, "1.0004", ">"},
        {0.99996, 6, "0.99996", "<"},
        {1.0000004, 6, "1.000001", ">"}, // still 1 at six decimals: the last one away from 1
        {0.9999996, 6, "0.999999", "<"},
        {1.00000001, 5, "1.00001", ">"},
        {2.5, 6, "2.500", ">"},
    };
    for (const Case &c : cases) {
        char text[24];
        EXPECT_EQ(Vev_Ratio_Text(text, sizeof text, c.ratio, c.max_decimals), c.text) << c.ratio;
        EXPECT_EQ(Vev_Ratio_Sign(c.ratio), c.sign) << c.ratio;
    }
}

namespace {

TEST(Vev_Above_Limit_Text, AValueAboveItsLimitNeverPrintsAsTheLimit)
{
    const struct {
        double value, limit;
        int decimals;
        const char *text;
    } cases[] = {
        {0.3004, 0.30, 3, "0.3004"},     // a crack width just above 0.30 mm
        {0.30004, 0.30, 3, "0.30004"},   //
        {0.336, 0.30, 3, "0.336"},       // clearly above: the decimals asked for
        {0.2996, 0.30, 3, "0.300"},      // below: the decimals asked for, even if it rounds up
        {0.3000000001, 0.30, 3, "0.300000"}, // at most 6 decimals
        {1.0004, 1.0, 3, "1.0004"},      // a utilisation ratio
        {0.95, 1.0, 3, "0.950"},
    };
    for (const auto &c : cases) {
        char text[32];
        EXPECT_EQ(std::string(Vev_Above_Limit_Text(text, sizeof text, c.value, c.limit, c.decimals)), c.text)
            << c.value;
    }
    char text[32];
    EXPECT_EQ(std::string(Vev_Ratio_Text(text, sizeof text, 1.0004)), "1.0004");
}

} // namespace
