// screen_pictures_test.cpp - the shipped pictures of the main sheet in data/:
// the icon tiles where the bar's items take them, and the tab strip clear
// of the marker dots.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "frame/icon_bar.h"
#include "frame/main_loop.h"
#include "platform/layout/vev_pictures.h"

namespace {

const uint32_t TILE_KEY = 0xFFC0C0C0; // RGB 192, 192, 192: transparent
const uint32_t TAB_KEY = 0xFFDBD5CB;  // RGB 219, 213, 203: transparent

uint32_t At(const Vev_Image &p, int x, int y)
{
    return p.pixels[size_t(y) * size_t(p.width) + size_t(x)];
}

// Every item of the bar (and the tiles of automatic calculation off, x = 391)
// finds an icon in each of its four tiles, and the hover and pressed tiles
// differ from the normal one.
TEST(ScreenPictures, IconTilesLieWhereTheItemsTakeThem)
{
    Vev_Image tiles;
    ASSERT_EQ(Vev_Read_Bmp_Picture(K7_TEST_SOURCE_DIR "/../../data/k7velta_icon_tiles.bmp", &tiles), 0);
    EXPECT_EQ(tiles.width, 436);
    EXPECT_EQ(tiles.height, 202);
    struct Tile { int x, width; };
    std::vector<Tile> wanted = {{391, 45}};
    for (int i = 0; i < MAIN_TOOL_BAR.count; ++i)
        wanted.push_back({MAIN_TOOL_BAR.items[i].tile[0][0], MAIN_TOOL_BAR.items[i].width});
    for (const Tile &t : wanted) {
        ASSERT_LE(t.x + t.width, tiles.width);
        int ink[4] = {}, changed[4] = {};
        for (int state = 0; state < 4; ++state) {
            int y0 = MAIN_TOOL_BAR.items[0].tile[state][1];
            ASSERT_LE(y0 + 37, tiles.height);
            for (int y = 0; y < 37; ++y)
                for (int x = 0; x < t.width; ++x) {
                    uint32_t c = At(tiles, t.x + x, y0 + y);
                    ink[state] += c != TILE_KEY;
                    changed[state] += c != At(tiles, t.x + x, MAIN_TOOL_BAR.items[0].tile[0][1] + y);
                }
        }
        for (int state = 0; state < 4; ++state)
            EXPECT_GT(ink[state], 100) << "tiles at x " << t.x << ", state " << state;
        EXPECT_GT(changed[1], 100) << "hover at x " << t.x;
        EXPECT_GT(changed[2], 100) << "disabled at x " << t.x;
        EXPECT_GT(changed[3], 100) << "pressed at x " << t.x;
    }
}

// The strip covers the screen's (6, 7)..(641, 54) one to one; the places of
// the marker dots (screen x 135 + 71 (position - 2), y 9 to 15) and the
// lower corners of the tabs stay transparent, so dots and tab faces show.
TEST(ScreenPictures, TabStripLeavesTheMarkersFree)
{
    Vev_Image strip;
    ASSERT_EQ(Vev_Read_Bmp_Picture(K7_TEST_SOURCE_DIR "/../../data/k7velta_register_tabs.bmp", &strip), 0);
    ASSERT_EQ(strip.width, 636);
    ASSERT_EQ(strip.height, 48);
    for (int position = 1; position <= 9; ++position) {
        int tab = 4 + 71 * (position - 1) - 6; // the tab's left edge in the picture
        int title = 0;
        for (int y = 0; y < 48; ++y)
            for (int x = tab; x < tab + 70; ++x)
                title += x >= 0 && At(strip, x, y) != TAB_KEY;
        EXPECT_GT(title, 40) << "title of tab " << position;
        for (int y = 9 - 7; position >= 2 && y <= 15 - 7; ++y)
            for (int x = 135 + 71 * (position - 2) - 6; x <= 139 + 71 * (position - 2) - 6; ++x) {
                EXPECT_EQ(At(strip, x, y), TAB_KEY) << "marker of tab " << position;
            }
        EXPECT_EQ(At(strip, tab + 66, 41), TAB_KEY) << "corner of tab " << position;
        EXPECT_EQ(At(strip, std::max(tab + 4, 0), 41), TAB_KEY) << "corner of tab " << position;
    }
}

} // namespace
