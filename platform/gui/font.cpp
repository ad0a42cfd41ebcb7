// font.cpp - raster fonts over FreeType (DejaVu Sans), measured in whole
// pixels as documented in font.h.
#include "platform/gui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <cstring>
#include <map>
#include <memory>
#include <mutex>

#include "platform/gui/cp850.h"

int RFONT_HEIGHT = 15;
int RFONT_WIDTH = 8;
int RFONT_SPACE = 0;

namespace {
const char *const FONT_PATH = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The symbols of the screen's raster fonts: byte and the code point shown.
struct Symbol_Byte {
    unsigned char byte;
    uint32_t code;
};
const Symbol_Byte SCREEN_SYMBOLS[] = {
    {0x89, 0x2030}, // per mille
    {0x8C, 0x00D8}, // diameter (capital O with stroke)
    {0xA3, 0x0394}, // Delta
    {0xB0, 0x03B8}, // theta
    {0xBA, 0x03B1}, // alpha
    {0xBE, 0x03B5}, // epsilon
    {0xC0, 0x03B3}, // gamma
    {0xC6, 0x03BC}, // mu
    {0xCB, 0x03C1}, // rho
    {0xCC, 0x03C3}, // sigma
    {0xDA, 0x03C6}, // phi
    {0xEC, 0x221E}, // infinity
    {0xF2, 0x2265}, // greater or equal
    {0xF3, 0x2264}, // less or equal
    {0xFA, 0x00B3}, // superscript three
    // The further Greek letters of the annex sheets.
    {0xB8, 0x03C8}, // psi
    {0xBB, 0x03B2}, // beta
    {0xBC, 0x03C7}, // chi
    {0xC1, 0x03B7}, // eta
    {0xC5, 0x03BB}, // lambda
    {0xC7, 0x03BD}, // nu
    {0xE0, 0x03B1}, // alpha (the input pages use 0xBA)
};

// Everything of one pixel size, built once.
struct Size_Data {
    Platform_Font_Metrics metrics{};
    int advance[256] = {};        // as the screen shows the byte
    int letter_advance[256] = {}; // as its code-page-850 letter
    bool rendered[256] = {};
    Platform_Glyph glyph[256];
};

std::mutex FONT_LOCK; // guards everything below
bool LOADED = false;
FT_Library LIBRARY = nullptr;
FT_Face FACE = nullptr; // null: fixed fallback metric
std::map<int, std::unique_ptr<Size_Data>> SIZES;
int CURRENT_FONT = 0;
std::vector<int> REMEMBERED;

int Pixel_Size(int font)
{
    switch (font & 0xFFFF) {
    case 2: return 11;
    case 0x1000: return 12;
    case 0x1001: return 14;
    case 0x1002: return 10;
    default: return 13;
    }
}

// Caller holds FONT_LOCK.
void Load_Locked()
{
    if (LOADED)
        return;
    LOADED = true;
    if (FT_Init_FreeType(&LIBRARY) != 0) {
        LIBRARY = nullptr;
        return;
    }
    if (FT_New_Face(LIBRARY, FONT_PATH, 0, &FACE) != 0)
        FACE = nullptr;
}

long Scale_Round(long units, int size, long upem)
{
    return (units * size + upem / 2) / upem;
}

long Scale_Up(long units, int size, long upem)
{
    return (units * size + upem - 1) / upem;
}

// Caller holds FONT_LOCK.
Size_Data &Size_Locked(int font)
{
    Load_Locked();
    int size = Pixel_Size(font);
    auto it = SIZES.find(size);
    if (it != SIZES.end())
        return *it->second;
    auto data = std::make_unique<Size_Data>();
    Platform_Font_Metrics &m = data->metrics;
    m.pixel_size = size;
    if (FACE) {
        long upem = FACE->units_per_EM;
        m.ascent = int(Scale_Up(FACE->ascender, size, upem));
        m.descent = int(Scale_Up(-FACE->descender, size, upem));
        auto advance_of = [&](uint32_t code) {
            FT_Fixed units = 0;
            FT_UInt index = FT_Get_Char_Index(FACE, code);
            if (code == 0 || FT_Get_Advance(FACE, index, FT_LOAD_NO_SCALE, &units) != 0)
                return 0;
            return int(Scale_Round(units, size, upem));
        };
        for (int b = 0; b < 256; ++b) {
            data->letter_advance[b] = advance_of(Cp850_To_Unicode((unsigned char)b));
            data->advance[b] = advance_of(Raster_Font_Unicode((unsigned char)b));
        }
    } else {
        m.ascent = size;
        m.descent = size / 4;
        for (int b = 0; b < 256; ++b)
            data->letter_advance[b] = data->advance[b] =
                Cp850_To_Unicode((unsigned char)b) ? (3 * size + 2) / 5 : 0;
    }
    m.height = m.ascent + m.descent;
    Size_Data &ref = *data;
    SIZES.emplace(size, std::move(data));
    return ref;
}

// Caller holds FONT_LOCK.
void Select_Locked(int font)
{
    CURRENT_FONT = font;
    Size_Data &d = Size_Locked(font);
    RFONT_HEIGHT = d.metrics.height;
    RFONT_WIDTH = d.advance[(unsigned char)'0'];
    RFONT_SPACE = 0;
}

// Caller holds FONT_LOCK. Renders unhinted, anti-aliased, then keeps the
// cells of at least half coverage as ink: the screen has no blending. Sizes
// up to SMALL_HINTED_SIZE (the small font of indices) are rendered hinted in
// one bit instead: their thin strokes would fall below half coverage and
// the letters break up.
const int SMALL_HINTED_SIZE = 10;

void Render_Locked(Size_Data &d, unsigned char byte)
{
    d.rendered[byte] = true;
    Platform_Glyph &g = d.glyph[byte];
    uint32_t code = Raster_Font_Unicode(byte);
    if (!FACE || code == 0)
        return;
    if (FT_Set_Pixel_Sizes(FACE, 0, FT_UInt(d.metrics.pixel_size)) != 0)
        return;
    FT_UInt index = FT_Get_Char_Index(FACE, code);
    const bool mono = d.metrics.pixel_size <= SMALL_HINTED_SIZE;
    FT_Int32 flags = mono ? FT_LOAD_RENDER | FT_LOAD_TARGET_MONO : FT_LOAD_RENDER | FT_LOAD_NO_HINTING;
    if (FT_Load_Glyph(FACE, index, flags) != 0)
        return;
    const FT_Bitmap &bm = FACE->glyph->bitmap;
    if (bm.pixel_mode != (mono ? FT_PIXEL_MODE_MONO : FT_PIXEL_MODE_GRAY))
        return;
    g.left = FACE->glyph->bitmap_left;
    g.top = FACE->glyph->bitmap_top;
    g.width = int(bm.width);
    g.height = int(bm.rows);
    g.ink.assign(size_t(g.width) * size_t(g.height), 0);
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x) {
            const unsigned char *row = bm.buffer + y * bm.pitch;
            g.ink[size_t(y) * g.width + x] = mono ? (row[x >> 3] >> (7 - (x & 7))) & 1 : row[x] >= 128;
        }
}

int Width_Locked(const int *advance, const char *text, int len)
{
    int width = 0;
    for (int i = 0; (len < 0 || i < len) && text[i]; ++i)
        width += advance[(unsigned char)text[i]];
    return width;
}
} // namespace

uint32_t Raster_Font_Unicode(unsigned char byte)
{
    for (const Symbol_Byte &s : SCREEN_SYMBOLS)
        if (s.byte == byte)
            return s.code;
    return Cp850_To_Unicode(byte);
}

void Init_RFont()
{
    std::lock_guard<std::mutex> guard(FONT_LOCK);
    Select_Locked(0);
}

void Set_RFont(int font)
{
    std::lock_guard<std::mutex> guard(FONT_LOCK);
    Select_Locked(font);
}

void Pop_RFont(int font)
{
    std::lock_guard<std::mutex> guard(FONT_LOCK);
    REMEMBERED.push_back(CURRENT_FONT);
    Select_Locked(font);
}

void Push_RFont()
{
    std::lock_guard<std::mutex> guard(FONT_LOCK);
    if (REMEMBERED.empty())
        return;
    int font = REMEMBERED.back();
    REMEMBERED.pop_back();
    Select_Locked(font);
}

int Platform_Current_RFont()
{
    std::lock_guard<std::mutex> guard(FONT_LOCK);
    return CURRENT_FONT;
}

Platform_Font_Metrics Platform_Font_Metrics_Of(int font)
{
    std::lock_guard<std::mutex> guard(FONT_LOCK);
    return Size_Locked(font).metrics;
}

int Platform_Char_Advance(int font, unsigned char byte)
{
    std::lock_guard<std::mutex> guard(FONT_LOCK);
    return Size_Locked(font).advance[byte];
}

int Platform_Text_Width(int font, const char *text, int len)
{
    if (!text)
        return 0;
    std::lock_guard<std::mutex> guard(FONT_LOCK);
    return Width_Locked(Size_Locked(font).advance, text, len);
}

int Platform_Text_Width_Letters(int font, const char *text, int len)
{
    if (!text)
        return 0;
    std::lock_guard<std::mutex> guard(FONT_LOCK);
    return Width_Locked(Size_Locked(font).letter_advance, text, len);
}

bool Platform_Font_Glyph(int font, unsigned char byte, Platform_Glyph *glyph)
{
    std::lock_guard<std::mutex> guard(FONT_LOCK);
    Size_Data &d = Size_Locked(font);
    if (!d.rendered[byte])
        Render_Locked(d, byte);
    const Platform_Glyph &g = d.glyph[byte];
    if (g.width <= 0 || g.height <= 0)
        return false;
    if (glyph)
        *glyph = g;
    return true;
}
