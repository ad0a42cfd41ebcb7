// vev_ratio_text.cpp - a utilisation ratio, or a value compared with its
// limit, with the decimals that show where it stands.
#include "report/vev_ratio_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
constexpr int MOST_DECIMALS = 6;
// Decimals at which two distinct doubles of a magnitude from 0.001 on read
// apart (17 significant digits): a value is never shown as its limit.
constexpr int DISTINCT_DECIMALS = 20;

double Printed(double value, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*lf", decimals, value);
    return std::strtod(text, nullptr);
}

// value with `decimals` decimals into text when it fits its size; false
// (text unchanged) when it does not.
bool Write(char *text, size_t size, double value, int decimals)
{
    char wide[96];
    const int n = std::snprintf(wide, sizeof wide, "%.*lf", decimals, value);
    if (n < 0 || static_cast<size_t>(n) >= size || static_cast<size_t>(n) >= sizeof wide)
        return false;
    std::memcpy(text, wide, static_cast<size_t>(n) + 1);
    return true;
}

bool Reads(const char *text, double number) { return std::strtod(text, nullptr) == number; }
} // namespace

const char *Vev_Above_Limit_Text(char *text, size_t size, double value, double limit, int decimals,
                                 int limit_decimals)
{
    std::snprintf(text, size, "%.*lf", decimals, value);
    const double shown_limit = Printed(limit, limit_decimals);
    if (!(value > limit) || !(value > shown_limit))
        return text;
    while (decimals < DISTINCT_DECIMALS && !(std::strtod(text, nullptr) > shown_limit) &&
           Write(text, size, value, decimals + 1))
        ++decimals;
    return text;
}

const char *Vev_Below_Limit_Text(char *text, size_t size, double value, double limit, int decimals)
{
    std::snprintf(text, size, "%.*lf", decimals, value);
    while (value < limit && decimals < DISTINCT_DECIMALS && !(std::strtod(text, nullptr) < limit) &&
           Write(text, size, value, decimals + 1))
        ++decimals;
    return text;
}

void Vev_Above_Limit_Texts(char *value_text, char *limit_text, size_t size, double value, double limit,
                           int decimals, int limit_decimals)
{
    std::snprintf(value_text, size, "%.*lf", decimals, value);
    std::snprintf(limit_text, size, "%.*lf", limit_decimals, limit);
    if (!(value > limit))
        return;
    int d = decimals > limit_decimals ? decimals : limit_decimals;
    while (d < DISTINCT_DECIMALS && !(std::strtod(value_text, nullptr) > std::strtod(limit_text, nullptr))) {
        ++d;
        char v[96], l[96];
        if (!Write(v, sizeof v < size ? sizeof v : size, value, d) ||
            !Write(l, sizeof l < size ? sizeof l : size, limit, d))
            return;
        std::memcpy(value_text, v, std::strlen(v) + 1);
        std::memcpy(limit_text, l, std::strlen(l) + 1);
    }
}

const char *Vev_Ratio_Text(char *text, size_t size, double ratio)
{
    int decimals = 3;
    std::snprintf(text, size, "%.*lf", decimals, ratio);
    if (ratio == 1.0 || !std::isfinite(ratio))
        return text;
    while (decimals < DISTINCT_DECIMALS && Reads(text, 1.0) && Write(text, size, ratio, decimals + 1))
        ++decimals;
    return text;
}

const char *Vev_Ratio_Sign(double ratio)
{
    if (ratio < 1.0)
        return "<";
    if (ratio > 1.0)
        return ">";
    return "\xF3";
}

const char *Vev_Given_Value_Text(char *text, size_t size, double value, int decimals)
{
    std::snprintf(text, size, "%.*lf", decimals, value);
    while (decimals < MOST_DECIMALS && std::fabs(std::strtod(text, nullptr) - value) > 1e-9 * std::fabs(value))
        std::snprintf(text, size, "%.*lf", ++decimals, value);
    return text;
}
