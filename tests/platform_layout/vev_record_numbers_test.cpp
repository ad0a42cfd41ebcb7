// The numbers of the layout records written without printf: the very
// characters of snprintf's "%d", "%x" and "%.6g" in the C locale, for the
// values the records carry (positions, distances, factors, unit codes and
// flag words) and for the edges of the "%g" form (the switch to the
// exponent form at 1e-4 and 1e6, rounding that carries into a new digit,
// ties, negative zero, the extremes of the doubles, infinities and NaN).
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "platform/layout/vev_record_numbers.h"

namespace {

std::string G6(double v)
{
    char text[VEV_RECORD_NUMBER_ROOM + 1];
    return std::string(text, Vev_Append_G6(text, v));
}

std::string Printf(const char *format, double v)
{
    char text[64];
    std::snprintf(text, sizeof text, format, v);
    return text;
}

TEST(VevRecordNumbers, AsPrintf)
{
    const double edges[] = {0.0,
                            -0.0,
                            1.0,
                            -1.0,
                            0.254,
                            0.1 + 0.2,
                            2.5,
                            17.0 / 3.0,
                            1e-4,
                            9.999995e-5,
                            0.0001234565,
                            999999.0,
                            999999.5,
                            1e6,
                            1234567.0,
                            0.9999995,
                            9.9999949999,
                            123456.5,
                            1.0000005,
                            2.0000025,
                            1e-300,
                            std::numeric_limits<double>::denorm_min(),
                            -2.5e-310,
                            std::numeric_limits<double>::min(),
                            std::numeric_limits<double>::max(),
                            -std::numeric_limits<double>::max(),
                            std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::quiet_NaN(),
                            -std::numeric_limits<double>::quiet_NaN()};
    for (double v : edges)
        EXPECT_EQ(G6(v), Printf("%.6g", v)) << Printf("%.17g", v);
    // Values spread over the magnitudes a layout record may carry.
    unsigned x = 12345;
    for (int i = 0; i < 20000; i++) {
        x = x * 1103515245u + 12345u;
        const double mantissa = (x >> 8) / double(1u << 24);
        const double v = (i % 2 ? -1.0 : 1.0) * mantissa * std::pow(10.0, i % 19 - 9);
        ASSERT_EQ(G6(v), Printf("%.6g", v)) << Printf("%.17g", v);
    }
    for (int v : {0, 1, -1, 17, 255, 4096, INT_MAX, INT_MIN}) {
        char text[VEV_RECORD_NUMBER_ROOM + 1];
        EXPECT_EQ(std::string(text, Vev_Append_Int(text, v)), std::to_string(v));
        char hex[32];
        std::snprintf(hex, sizeof hex, "%x", static_cast<unsigned>(v));
        EXPECT_EQ(std::string(text, Vev_Append_Hex(text, static_cast<unsigned>(v))), hex);
    }
}

} // namespace
