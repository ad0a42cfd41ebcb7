// vev_ratio_text.cpp - a utilisation ratio, or a value compared with its
// limit, with the decimals that show where it stands.
#include "report/vev_ratio_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {
constexpr int MOST_DECIMALS = 6;

double Printed(double value, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*lf", decimals, value);
    return std::strtod(text, nullptr);
}
} // namespace

const char *Vev_Above_Limit_Text(char *text, size_t size, double value, double limit, int decimals,
                                 int limit_decimals)
{
    std::snprintf(text, size, "%.*lf", decimals, value);
    const double shown_limit = Printed(limit, limit_decimals);
    if (!(value > limit) || !(value > shown_limit))
        return text;
    while (decimals < MOST_DECIMALS && !(std::strtod(text, nullptr) > shown_limit))
        std::snprintf(text, size, "%.*lf", ++decimals, value);
    return text;
}

const char *Vev_Below_Limit_Text(char *text, size_t size, double value, double limit, int decimals)
{
    std::snprintf(text, size, "%.*lf", decimals, value);
    while (value < limit && decimals < MOST_DECIMALS && !(std::strtod(text, nullptr) < limit))
        std::snprintf(text, size, "%.*lf", ++decimals, value);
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
    while (!(std::strtod(value_text, nullptr) > std::strtod(limit_text, nullptr))) {
        if (d >= MOST_DECIMALS) {
            // Closer to the limit than the last decimal: that decimal one
            // step above the limit's.
            std::snprintf(value_text, size, "%.*lf", d, std::strtod(limit_text, nullptr) + std::pow(10.0, -d));
            return;
        }
        ++d;
        std::snprintf(value_text, size, "%.*lf", d, value);
        std::snprintf(limit_text, size, "%.*lf", d, limit);
    }
}

namespace {
bool _Reads_As_One(const char *text) { return std::strtod(text, nullptr) == 1.0; }
} // namespace

const char *Vev_Ratio_Text(char *text, size_t size, double ratio, int max_decimals)
{
    if (max_decimals < 3)
        max_decimals = 3;
    int decimals = 3;
    std::snprintf(text, size, "%.*lf", decimals, ratio);
    if (ratio == 1.0 || !std::isfinite(ratio))
        return text;
    while (decimals < max_decimals && _Reads_As_One(text))
        std::snprintf(text, size, "%.*lf", ++decimals, ratio);
    if (_Reads_As_One(text)) {
        // Closer to 1 than the last decimal: that decimal one step away from
        // 1, on the ratio's side.
        const double step = std::pow(10.0, -decimals);
        std::snprintf(text, size, "%.*lf", decimals, ratio > 1.0 ? 1.0 + step : 1.0 - step);
    }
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
