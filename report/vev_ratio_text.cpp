// vev_ratio_text.cpp - a utilisation ratio, or a value compared with its
// limit, with the decimals that show where it stands.
#include "report/vev_ratio_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

const char *Vev_Above_Limit_Text(char *text, size_t size, double value, double limit, int decimals)
{
    std::snprintf(text, size, "%.*lf", decimals, value);
    while (value > limit && decimals < 6 && !(std::strtod(text, nullptr) > limit))
        std::snprintf(text, size, "%.*lf", ++decimals, value);
    return text;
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
