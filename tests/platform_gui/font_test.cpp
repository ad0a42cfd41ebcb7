// font_test.cpp - text measurement: deterministic, additive, growing with the
// text, code page 850 mapped before glyph lookup, font selection nested.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/gui/screen.h"

namespace {
int Width(const char *text, int len = -1)
{
    return pxQTxX(text, len, nullptr, nullptr, nullptr, nullptr);
}
} // namespace

TEST(FontTest, WidthIsDeterministicAdditiveAndGrowsWithLength)
{
    Init_RFont();
    const char *text = "Bemessung nach EN 1992-1-1: As,erf = 12,4 cm² (ÄÖÜäöüß)";
    int first = Width(text);
    EXPECT_EQ(Width(text), first);
    int sum = 0;
    int previous = 0;
    for (size_t n = 1; n <= std::strlen(text); ++n) {
        int w = Width(text, int(n));
        EXPECT_GE(w, previous) << n;
        previous = w;
        sum += Width(text + n - 1, 1);
    }
    EXPECT_EQ(sum, first); // whole pixels per byte, no kerning
    EXPECT_EQ(Width(text, 0), 0);
    EXPECT_EQ(Width(nullptr, 5), 0);
    EXPECT_EQ(Width("ab\0cd", 5), Width("ab")); // stops at the zero byte
}

TEST(FontTest, ExtentIsBaselineAnchored)
{
    Init_RFont();
    int left = -1, top = 0, right = -1, bottom = -1;
    int w = pxQTxX("Hg", 2, &left, &top, &right, &bottom);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(right, w);
    EXPECT_LT(top, 0);
    EXPECT_GT(bottom, 0);
    EXPECT_EQ(bottom - top, RFONT_HEIGHT);
}

// DejaVu Sans has tabular figures (every digit one advance) and gives the
// umlauts the advance of their base letter; an unmapped byte would fall on
// the missing-glyph box, which is narrower than these capitals at 13 px.
TEST(FontTest, Cp850BytesMeasureAsTheirLetters)
{
    Init_RFont();
    EXPECT_EQ(Width("1234567890"), 10 * RFONT_WIDTH);
    struct Pair { const char *umlaut, *base; };
    const Pair pairs[] = {{"Ä", "A"}, {"Ö", "O"}, {"Ü", "U"}, {"ä", "a"}, {"é", "e"}};
    for (const Pair &p : pairs) {
        ASSERT_EQ(std::strlen(p.umlaut), 1u) << "one byte in code page 850";
        EXPECT_EQ(Width(p.umlaut), Width(p.base)) << p.base;
    }
    EXPECT_EQ(Width("\x01\x1f"), 0); // control bytes have no width
}

TEST(FontTest, PopSelectsAndPushRestores)
{
    Init_RFont();
    int base_height = RFONT_HEIGHT;
    int base_width = Width("Mauerwerk");
    Pop_RFont(0x1001);
    EXPECT_EQ(Platform_Current_RFont(), 0x1001);
    EXPECT_GE(RFONT_HEIGHT, base_height); // 14 px against 13 px: 17 lines both
    EXPECT_GT(Width("Mauerwerk"), base_width);
    Pop_RFont(2);
    EXPECT_LT(Width("Mauerwerk"), base_width);
    Push_RFont();
    Push_RFont();
    EXPECT_EQ(Platform_Current_RFont(), 0);
    EXPECT_EQ(RFONT_HEIGHT, base_height);
    Push_RFont(); // nothing remembered: the selection stays
    EXPECT_EQ(Width("Mauerwerk"), base_width);
    EXPECT_EQ(Platform_Font_Metrics_Of(0x11000).pixel_size, Platform_Font_Metrics_Of(0x1000).pixel_size);
}

// The output list depends on these widths, so they are pinned by hand from
// the font's own tables (DejaVu Sans, fonts-dejavu-core: 2048 units per em,
// ascender 1901, descender 483; advances '0' 1303, 'M' 1767, 'i' 569,
// space 651): width = round(units * px / 2048), ascent and descent rounded up.
TEST(FontTest, WidthsFollowTheDocumentedRule)
{
    Init_RFont(); // font 0: 13 px
    EXPECT_EQ(Width("0"), 8);  // 1303 * 13 / 2048 = 8.27
    EXPECT_EQ(Width("M"), 11); // 11.22
    EXPECT_EQ(Width("i"), 4);  // 3.61
    EXPECT_EQ(Width(" "), 4);  // 4.13
    EXPECT_EQ(Width("Mi 0"), 27);
    EXPECT_EQ(RFONT_WIDTH, 8);
    EXPECT_EQ(RFONT_HEIGHT, 17); // ceil(12.07) + ceil(3.07)
    Pop_RFont(0x1002);           // 10 px: the small font of indices
    EXPECT_EQ(Width("M"), 9);    // 8.63
    EXPECT_EQ(RFONT_HEIGHT, 13); // ceil(9.28) + ceil(2.36)
    Push_RFont();
    // Smaller than the normal text whose indices it draws.
    EXPECT_LT(Platform_Font_Metrics_Of(0x1002).height, Platform_Font_Metrics_Of(0x1000).height);
}

// The screen shows twenty-two bytes as the symbols of the input pages and
// the annex sheets; every other byte stays its code-page-850 letter.
TEST(FontTest, SymbolBytesShowAsSymbolsOnTheScreenOnly)
{
    struct Case { unsigned char byte; uint32_t shown; };
    const Case cases[] = {
        {0x89, 0x2030}, {0x8C, 0x00D8}, {0xA3, 0x0394}, {0xB0, 0x03B8}, {0xBA, 0x03B1},
        {0xBE, 0x03B5}, {0xC0, 0x03B3}, {0xC6, 0x03BC}, {0xCB, 0x03C1}, {0xCC, 0x03C3},
        {0xDA, 0x03C6}, {0xEC, 0x221E}, {0xF2, 0x2265}, {0xF3, 0x2264}, {0xFA, 0x00B3},
        {0xB8, 0x03C8}, {0xBB, 0x03B2}, {0xBC, 0x03C7}, {0xC1, 0x03B7}, {0xC5, 0x03BB},
        {0xC7, 0x03BD}, {0xE0, 0x03B1},
        // not symbols: umlaut, degree, superscript two, the CP850 diameter sign
        {0x84, 0x00E4}, {0xF8, 0x00B0}, {0xFD, 0x00B2}, {0x9D, 0x00D8}, {'A', 'A'}, {0x1F, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Raster_Font_Unicode(c.byte), c.shown) << int(c.byte);

    // Advances at 12 px from the font's tables (2048 units per em): per mille
    // 2748 -> 16.10, e (and e diaeresis) 1260 -> 7.38, O with stroke 1612 ->
    // 9.45, i circumflex 569 -> 3.33.
    Pop_RFont(0x1000);
    EXPECT_EQ(Width("\x89"), 16);
    EXPECT_EQ(Width("\x8C"), 9);
    EXPECT_EQ(Platform_Text_Width(0x1000, "\x89\x8C", -1), 25);
    EXPECT_EQ(Platform_Text_Width_Letters(0x1000, "\x89\x8C", -1), 7 + 3);
    EXPECT_EQ(Platform_Text_Width_Letters(0x1000, "As,erf", -1), Width("As,erf"));
    EXPECT_EQ(Platform_Text_Width_Letters(0x1000, nullptr, -1), 0);
    Push_RFont();
}
