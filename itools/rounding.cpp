// rounding.cpp - the rounding rules with the offset 5/9 and decimal rounding.
#include "itools/rounding.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {
double _Sign(double x) { return x < 0.0 ? -1.0 : 1.0; }

// Beyond this many decimals a double no longer changes (the smallest
// subnormal is about 4.9e-324), so the text path returns x unchanged; this
// also bounds the text buffer below.
constexpr int MAX_TEXT_DECIMALS = 340;

// Text path of Round_To_Decimals: the format and the number text. A fixed
// double has at most 309 integer digits, a sign and a point.
char DECIMALS_FORMAT[16];
char DECIMALS_TEXT[320 + MAX_TEXT_DECIMALS];
} // namespace

double Round_To_Integer(double x)
{
    return _Sign(x) * std::trunc(std::fabs(x) + ROUNDING_OFFSET);
}

int Round_Pixel(double x)
{
    if (std::isnan(x))
        return 0;
    double r = Round_To_Integer(x);
    if (r >= 2147483647.0)
        return 2147483647;
    if (r <= -2147483648.0)
        return -2147483647 - 1;
    return static_cast<int>(r);
}

double Round_To_Tenth(double x)
{
    return _Sign(x) * std::trunc(std::fabs(x) * 10.0 + ROUNDING_OFFSET) * 0.1;
}

double Round_To_Step(double x, double step)
{
    double f = step == 0.0 ? 1.0 : 1.0 / step;
    return _Sign(x) * std::trunc(f * std::fabs(x) + ROUNDING_OFFSET) / f;
}

double Round_To_Half(double x)
{
    double k = std::trunc(std::fabs(x) * 10.0 + ROUNDING_OFFSET);
    double last_digit = std::fmod(k, 10.0);
    if (last_digit >= 3.0 && last_digit <= 7.0)
        return _Sign(x) * (std::trunc(k / 10.0) + 0.5);
    return Round_To_Integer(x);
}

double Round_Up_To_Decimals(double x, int n)
{
    n = n < 0 ? 0 : n > 13 ? 13 : n;
    const double p = ROUNDING_POWERS_OF_TEN[n];
    const double scaled = x * p;
    if (!std::isfinite(scaled))
        return x;
    return std::ceil(scaled - 1e-9) / p;
}

double Round_To_Decimals(double x, int n)
{
    if (n < 0)
        n = 0;
    if (n <= 13) {
        double p = ROUNDING_POWERS_OF_TEN[n];
        double scaled = x * p;
        // Beyond about 1.8e295 the scaled value overflows; such an x has no
        // fraction to round.
        if (std::isinf(scaled) && std::isfinite(x))
            return x;
        return std::floor(scaled + 0.5) / p;
    }
    if (n > MAX_TEXT_DECIMALS || !std::isfinite(x))
        return x;
    std::snprintf(DECIMALS_FORMAT, sizeof DECIMALS_FORMAT, "%%.%dlf", n);
    std::snprintf(DECIMALS_TEXT, sizeof DECIMALS_TEXT, DECIMALS_FORMAT,
                  x + std::pow(10.0, -n - 6));
    return std::strtod(DECIMALS_TEXT, nullptr);
}
