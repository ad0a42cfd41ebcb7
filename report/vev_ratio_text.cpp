// vev_ratio_text.cpp - a ratio or a compared value with the decimals that
// show it.
#include "report/vev_ratio_text.h"

#include <cstdio>
#include <cstdlib>

const char *Vev_Above_Limit_Text(char *text, size_t size, double value, double limit, int decimals)
{
    std::snprintf(text, size, "%.*lf", decimals, value);
    while (value > limit && decimals < 6 && !(std::strtod(text, nullptr) > limit))
        std::snprintf(text, size, "%.*lf", ++decimals, value);
    return text;
}

const char *Vev_Ratio_Text(char *text, size_t size, double ratio)
{
    return Vev_Above_Limit_Text(text, size, ratio, 1.0, 3);
}
