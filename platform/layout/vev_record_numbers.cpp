// vev_record_numbers.cpp - printf's "%d", "%x" and "%.6g" through
// std::to_chars.
#include "platform/layout/vev_record_numbers.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdio>

char *Vev_Append_Int(char *out, int value)
{
    return std::to_chars(out, out + VEV_RECORD_NUMBER_ROOM, value).ptr;
}

char *Vev_Append_Hex(char *out, unsigned value)
{
    return std::to_chars(out, out + VEV_RECORD_NUMBER_ROOM, value, 16).ptr;
}

char *Vev_Append_G6(char *out, double value)
{
    // Infinities and NaN ("inf", "-nan") in printf's own words; subnormal
    // values too: the program flushes them to zero in arithmetic (std::to_chars
    // then writes "0"), printf reads their bits. Told apart by the bits.
    const uint64_t bits = std::bit_cast<uint64_t>(value);
    const uint64_t exponent = (bits >> 52) & 0x7ff;
    const bool zero = (bits << 1) == 0;
    if (exponent == 0x7ff || (exponent == 0 && !zero)) {
        const int n = std::snprintf(out, VEV_RECORD_NUMBER_ROOM, "%.6g", value);
        return out + (n > 0 ? n : 0);
    }
    return std::to_chars(out, out + VEV_RECORD_NUMBER_ROOM, value, std::chars_format::general, 6).ptr;
}
