// vev_ratio_text.cpp - a utilisation ratio with the decimals that show it.
#include "report/vev_ratio_text.h"

#include <cstdio>
#include <cstdlib>

const char *Vev_Ratio_Text(char *text, size_t size, double ratio)
{
    int decimals = 3;
    std::snprintf(text, size, "%.*lf", decimals, ratio);
    while (ratio > 1.0 && decimals < 6 && !(std::strtod(text, nullptr) > 1.0))
        std::snprintf(text, size, "%.*lf", ++decimals, ratio);
    return text;
}
