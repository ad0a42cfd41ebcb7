// vev_record_numbers.h - the numbers of the list's layout records ("%d",
// "%x", "%.6g") written without printf: the same characters as printf in
// the C locale (the C++ standard gives std::to_chars with a format and a
// precision printf's conversion with that precision; printf itself for
// values that are not normal numbers), at a fraction of the cost. The
// records are written for every heading, paragraph and tab stop.
#pragma once

// Room each number may take (with the sign): "%.6g" needs at most 13.
constexpr int VEV_RECORD_NUMBER_ROOM = 24;

// Appends the number as printf writes it with "%d", "%x" and "%.6g" (no
// terminating zero); returns the end of the text written.
char *Vev_Append_Int(char *out, int value);
char *Vev_Append_Hex(char *out, unsigned value);
char *Vev_Append_G6(char *out, double value);
