// vev_ratio_text.h - a utilisation ratio, or a value compared with its
// limit, as the output list prints it: the decimals asked for, more where
// they would hide that the value lies above its limit.
#pragma once

#include <cstddef>

// Writes value into text (size bytes) with `decimals` decimals, or with as
// many more (up to 6) as it takes to show a value above limit as above the
// limit printed with fewer decimals (a crack width 0.3004 mm against 0.30 mm
// is "0.3004", never "0.300"). Returns text.
const char *Vev_Above_Limit_Text(char *text, size_t size, double value, double limit, int decimals);

// Writes ratio into text (size bytes): "%.3lf", or with as many decimals
// (up to 6) as it takes to show a ratio above 1 as above 1 (1.0004 is
// "1.0004", never "1.000"). Returns text.
const char *Vev_Ratio_Text(char *text, size_t size, double ratio);
