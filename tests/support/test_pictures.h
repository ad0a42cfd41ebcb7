// test_pictures.h - pictures for screen tests: small BMP files written by a
// test, and the screen kept for a person to look at.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/gui/screen.h"

// Writes a 24-bit BMP of width x height pixels; rgb holds 0xRRGGBB, top row
// first. Answers true when the file was written.
inline bool Write_Test_Bmp(const std::string &path, int width, int height,
                           const std::vector<uint32_t> &rgb)
{
    const size_t stride = (size_t(width) * 3 + 3) / 4 * 4;
    std::vector<uint8_t> d(54 + stride * size_t(height), 0);
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            d[at + i] = uint8_t(v >> (8 * i));
    };
    d[0] = 'B';
    d[1] = 'M';
    put32(2, uint32_t(d.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, uint32_t(width));
    put32(22, uint32_t(height));
    d[26] = 1;
    d[28] = 24;
    for (int y = 0; y < height; ++y) // bottom row first, BGR
        for (int x = 0; x < width; ++x) {
            uint32_t c = rgb[size_t(height - 1 - y) * size_t(width) + size_t(x)];
            uint8_t *p = &d[54 + size_t(y) * stride + size_t(x) * 3];
            p[0] = uint8_t(c);
            p[1] = uint8_t(c >> 8);
            p[2] = uint8_t(c >> 16);
        }
    FILE *f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    bool ok = std::fwrite(d.data(), 1, d.size(), f) == d.size();
    return std::fclose(f) == 0 && ok;
}

// Saves the screen as <name>.png into K7_PICTURE_DIR when that is set, so
// that a person can look at what a test drew.
inline void Keep_Picture(const char *name)
{
    if (const char *dir = std::getenv("K7_PICTURE_DIR"))
        Platform_Save_Screen((std::string(dir) + "/" + name + ".png").c_str());
}
