// A value compared with its limit is printed with the decimals that show
// on which side of the limit it lies.
#include <gtest/gtest.h>

#include <string>

#include "report/vev_ratio_text.h"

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
