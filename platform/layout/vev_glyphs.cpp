// vev_glyphs.cpp - output-font glyphs of code-page-850 bytes (see vev_glyphs.h).
#include "platform/layout/vev_glyphs.h"

#include "platform/gui/cp850.h"

namespace {
struct Symbol_Byte {
    unsigned char byte;
    uint32_t code_point;
};

const Symbol_Byte OUTPUT_FONT_SYMBOLS[] = {
    {0x88, 0x2192}, {0x89, 0x2030}, {0x8C, 0x2300}, {0xA3, 0x0394}, {0xB0, 0x03B8},
    {0xB2, 0x03A3}, {0xB8, 0x03C8}, {0xBA, 0x03B1}, {0xBB, 0x03B2}, {0xBE, 0x03B5}, {0xC0, 0x03B3},
    {0xC1, 0x03B7}, {0xC5, 0x03BB}, {0xC6, 0x03BC}, {0xC7, 0x03BD}, {0xC9, 0x03C0},
    {0xCB, 0x03C1}, {0xCC, 0x03C3}, {0xD0, 0x03C9}, {0xD1, 0x03B6},
    {0xD3, 0x03B6}, // the second principal axis beside 0xC1 (eta): I_zeta, W_zeta
    {0xD5, 0x03BA},
    {0xD6, 0x03C4}, {0xDA, 0x03C6}, {0xE0, 0x03B1}, {0xEC, 0x221E}, {0xF2, 0x2265},
    {0xF3, 0x2264}, {0xF7, 0x2248}, {0xFA, 0x00B3},
};
} // namespace

uint32_t Vev_Output_Glyph(unsigned char byte)
{
    for (const Symbol_Byte &symbol : OUTPUT_FONT_SYMBOLS)
        if (symbol.byte == byte)
            return symbol.code_point;
    return Cp850_To_Unicode(byte);
}

void Vev_Append_Utf8(std::string &out, uint32_t cp)
{
    if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string Vev_Plain_Utf8(const std::string &text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == 0xCE) {
            if (i + 1 < text.size() && text[i + 1] == '{') {
                size_t end = text.find('}', i + 2);
                i = end == std::string::npos ? text.size() : end;
            } else {
                ++i;
            }
            continue;
        }
        Vev_Append_Utf8(out, Vev_Output_Glyph(c));
    }
    return out;
}
