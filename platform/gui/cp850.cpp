// cp850.cpp - code page 850 and Unicode: the table of IBM code page 850 (upper
// half) and the conversions to and from UTF-8.
#include "platform/gui/cp850.h"

#include "platform/layout/vev_glyphs.h"

namespace {
// Unicode of the bytes 0x80..0xFF.
const uint16_t CP850_UPPER[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0,
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE,
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,
};
} // namespace

uint32_t Cp850_To_Unicode(unsigned char byte)
{
    if (byte < 0x20 || byte == 0x7F)
        return 0;
    if (byte < 0x80)
        return byte;
    return CP850_UPPER[byte - 0x80];
}

int Unicode_To_Cp850(uint32_t code_point)
{
    if (code_point == '\t' || code_point == '\n' || code_point == '\r')
        return int(code_point);
    if (code_point >= 0x20 && code_point < 0x7F)
        return int(code_point);
    if (code_point < 0xA0)
        return -1;
    for (int i = 0; i < 128; ++i)
        if (CP850_UPPER[i] == code_point)
            return 0x80 + i;
    return -1;
}

std::string Cp850_To_Utf8(const char *text)
{
    std::string out;
    for (const char *p = text ? text : ""; *p; ++p) {
        unsigned char byte = (unsigned char)*p;
        uint32_t code = (byte == '\t' || byte == '\n' || byte == '\r') ? byte : Cp850_To_Unicode(byte);
        Vev_Append_Utf8(out, code);
    }
    return out;
}

std::string Utf8_To_Cp850(const char *text)
{
    std::string out;
    const unsigned char *p = (const unsigned char *)(text ? text : "");
    while (*p) {
        // Length and first bits of the sequence; a stray continuation byte or
        // an invalid lead byte is one malformed byte.
        unsigned char lead = *p;
        int length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3
                                   : (lead & 0xF8) == 0xF0 ? 4 : 0;
        if (length == 0) {
            ++p;
            continue;
        }
        uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
        int taken = 1;
        while (taken < length && (p[taken] & 0xC0) == 0x80) {
            code = (code << 6) | (p[taken] & 0x3F);
            ++taken;
        }
        p += taken;
        // Cut short, or an overlong form (which could hide an ASCII byte).
        static const uint32_t SMALLEST[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (taken < length || code < SMALLEST[length])
            continue;
        int byte = Unicode_To_Cp850(code);
        if (byte >= 0)
            out += char(byte);
    }
    return out;
}
