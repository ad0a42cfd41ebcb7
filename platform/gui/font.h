// font.h - raster fonts: selection, metrics and glyphs of screen text.
//
// How text is measured (the output list depends on it, so it must never
// change with the machine):
//   - One outline font, DejaVu Sans (fonts-dejavu-core), at a fixed pixel
//     size per raster font number: 0 -> 13 px, 2 -> 11 px, 0x1000 -> 12 px,
//     0x1001 -> 14 px, 0x1002 -> 10 px (the small font of indices and notes),
//     0x1003 -> 13 px, every other number -> 13 px. Bits above 0xFFFF (bold,
//     shadow) do not change the size.
//   - Each byte of a text is code page 850; it is mapped to Unicode before
//     its glyph is looked up. Control bytes have no glyph and width 0.
//   - The screen's raster fonts show twenty-two bytes as the symbols of the
//     input pages and the annex sheets (Raster_Font_Unicode): 0x89 per
//     mille, 0x8C diameter, 0xA3 Delta, 0xB0 theta, 0xBA and 0xE0 alpha,
//     0xBE epsilon, 0xC0 gamma, 0xC6 mu, 0xCB rho, 0xCC sigma, 0xDA phi,
//     0xEC infinity, 0xF2 and 0xF3 greater and less or equal, 0xFA
//     superscript three, 0xB8 psi, 0xBB beta, 0xBC chi, 0xC1 eta, 0xC5
//     lambda, 0xC7 nu. Drawing and the screen's
//     measure (Platform_Char_Advance, Platform_Text_Width, pxQTxX) use the
//     symbols; texts that go into the output list are measured as their
//     code-page-850 letters (Platform_Text_Width_Letters, Cp850_To_Unicode),
//     so the list does not depend on how the screen shows a byte.
//   - The advance of a byte is the glyph's unhinted advance in font units,
//     scaled to the pixel size and rounded to whole pixels:
//     (units * size + units_per_em / 2) / units_per_em. A text's width is the
//     sum of its bytes' advances; there is no kerning.
//   - Ascent and descent are the font's ascender and descender scaled to the
//     pixel size and rounded up to whole pixels; line height = ascent +
//     descent.
// When the font file cannot be opened, a fixed metric is used instead: every
// printable byte advances (3 * size + 2) / 5 pixels, ascent = size, descent =
// size / 4, and glyphs are not drawn.
#pragma once

#include <cstdint>
#include <vector>

// Metrics of the selected raster font, updated at every selection:
extern int RFONT_HEIGHT; // line height in pixels
extern int RFONT_WIDTH;  // advance of the digit '0' in pixels
extern int RFONT_SPACE;  // extra spacing between characters (always 0 here)

// Loads the outline font and selects raster font 0. Safe to call again.
void Init_RFont();

// Selects raster font `font`.
void Set_RFont(int font);

// Selects raster font `font` and remembers the one selected before.
void Pop_RFont(int font);

// Selects the font remembered by the last Pop_RFont again; without one the
// selection stays.
void Push_RFont();

// The selected raster font number.
int Platform_Current_RFont();

// Metrics of a raster font, in pixels.
struct Platform_Font_Metrics {
    int pixel_size;
    int ascent;   // above the baseline
    int descent;  // below the baseline
    int height;   // ascent + descent
};
Platform_Font_Metrics Platform_Font_Metrics_Of(int font);

// Unicode code point the screen's raster fonts show for a code-page-850
// byte: the symbol of the symbol bytes (see above), else
// Cp850_To_Unicode(byte); 0 for control bytes.
uint32_t Raster_Font_Unicode(unsigned char byte);

// Advance of one code-page-850 byte in raster font `font`, as the screen
// shows it (symbol bytes as their symbols).
int Platform_Char_Advance(int font, unsigned char byte);

// Width of the first `len` bytes of text (up to its terminating zero; len < 0:
// the whole text) as the screen shows it; 0 for a null text.
int Platform_Text_Width(int font, const char *text, int len);

// As Platform_Text_Width, but every byte measured as its code-page-850
// letter (the symbol bytes too): the measure of texts written into the
// output list, which must not change with the screen's symbols.
int Platform_Text_Width_Letters(int font, const char *text, int len);

// A rendered glyph: `width` x `height` cells, 1 = ink, placed with its top-left
// corner at (pen x + left, baseline - top).
struct Platform_Glyph {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> ink;
};

// Glyph of one byte in raster font `font` as the screen shows it (symbol
// bytes as their symbols); false when there is none to draw.
bool Platform_Font_Glyph(int font, unsigned char byte, Platform_Glyph *glyph);
