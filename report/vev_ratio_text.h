// vev_ratio_text.h - a utilisation ratio as the output list prints it
// against 1 (three decimals, more where three would hide on which side of 1
// it lies, and the relation sign of the value itself), and a value compared
// with its limit (the decimals asked for, more where they would hide that it
// lies above its limit). The more decimals are those of the value itself,
// as many as it takes (up to the 17 significant digits that tell two
// doubles apart), never a number one step beside it.
#pragma once

#include <cstddef>

// A value compared with a limit that the list prints elsewhere with
// limit_decimals decimals: writes value into text (size bytes) with
// `decimals` decimals, or, for a value above limit, with as many more as it
// takes to read above the limit as printed (a crack width 0.3004 mm against
// "0.30" mm is "0.3004", never "0.300"). A printed limit that rounds up to
// the value or beyond cannot be read below it: there the value keeps
// `decimals`. Returns text.
const char *Vev_Above_Limit_Text(char *text, size_t size, double value, double limit, int decimals,
                                 int limit_decimals);

// A value compared with a lower limit (the limit itself exact, as 1): writes
// value into text (size bytes) with `decimals` decimals, or, for a value
// below limit, with as many more as it takes to read below it (a section
// safety 0.9991 against 1 is "0.999", never "1.00"; 0.9999996 is
// "0.9999996"). Returns text.
const char *Vev_Below_Limit_Text(char *text, size_t size, double value, double limit, int decimals);

// A value and its limit printed side by side ("value > limit"): writes the
// value into value_text with `decimals` and the limit into limit_text with
// limit_decimals decimals (each text `size` bytes). For a value above the
// limit whose text would not read above the limit's, both take more
// decimals, the same number, until it does (0.6998 against 0.6996 at three
// decimals: "0.6998" and "0.6996", never "0.700" and "0.700"; 0.6996000001
// against 0.6996: "0.6996000001" and "0.6996000000"), the value itself,
// never a number the program did not compute.
void Vev_Above_Limit_Texts(char *value_text, char *limit_text, size_t size, double value, double limit,
                           int decimals, int limit_decimals);

// Writes ratio into text (size bytes): "%.3lf", or with as many decimals as
// it takes to show a ratio other than 1 on its own side of 1 (1.0004 is
// "1.0004", 0.9996 is "0.9996" and 1.0000004 is "1.0000004", never "1.000"),
// so that the text never shows a ratio above 1 as 1 or below it, nor a
// number the program did not compute. Returns text.
const char *Vev_Ratio_Text(char *text, size_t size, double ratio);

// The relation sign of ratio to 1 as computed (double, no rounding): "<",
// ">" or the sign "less or equal" (byte 0xF3) for exactly 1.
const char *Vev_Ratio_Sign(double ratio);

// A factor as it was given: writes value into text (size bytes) with
// `decimals` decimals, or with as many more (up to 6) as it takes to read
// the value itself (a factor 1.005 is "1.005", never "1.00" or "1.01").
// Returns text.
const char *Vev_Given_Value_Text(char *text, size_t size, double value, int decimals);
