// vev_ratio_text.h - a utilisation ratio as the output list prints it: three
// decimals, more where three would hide that it lies above 1.
#pragma once

#include <cstddef>

// Writes ratio into text (size bytes): "%.3lf", or with as many decimals
// (up to 6) as it takes to show a ratio above 1 as above 1 (1.0004 is
// "1.0004", never "1.000"). Returns text.
const char *Vev_Ratio_Text(char *text, size_t size, double ratio);
