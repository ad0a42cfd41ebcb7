// page_pictures_test.cpp - the pictures of the register pages shipped in
// data/: sizes where the pages place them, the picture buttons' tiles where
// the bitmap buttons take them, and unit captions that differ per unit.
#include <gtest/gtest.h>

#include <string>

#include "platform/layout/vev_pictures.h"

namespace {

const uint32_t WHITE = 0xFFFFFFFF; // transparent on the pages

Vev_Image Shipped(const char *leaf)
{
    Vev_Image p;
    std::string path = std::string(K7_TEST_SOURCE_DIR "/../../data/") + leaf;
    EXPECT_EQ(Vev_Read_Bmp_Picture(path.c_str(), &p), 0) << leaf;
    return p;
}

uint32_t At(const Vev_Image &p, int x, int y)
{
    return p.pixels[size_t(y) * size_t(p.width) + size_t(x)];
}

// Pixels of (x0, y0) + w x h that differ from `other` at (ox, oy) + the same
// offset (or from white when other is null).
int Differing(const Vev_Image &p, int x0, int y0, int w, int h, const Vev_Image *other = nullptr, int ox = 0,
              int oy = 0)
{
    int n = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            n += At(p, x0 + x, y0 + y) != (other ? At(*other, ox + x, oy + y) : WHITE);
    return n;
}
} // namespace

// The pages draw the pictures unscaled only at these sizes: the table head
// over x..x + 925, the unit captions over x..x + 890, the sign convention
// 380 square, the flange and joint sketches 160 wide and 105 high (the
// I-section 125), the frame mark 55 x 19 on page 1, the heads of the bar
// tables and the group table of page 9 100 high over their columns.
TEST(PagePictures, SizesWherePagesPlaceThem)
{
    struct Case {
        const char *leaf;
        int width, height;
    } cases[] = {
        {"EC2_bemlasten0.bmp", 925, 65},    {"EC2_bemlasten0_1.bmp", 890, 65}, {"EC2_bemlasten0_2.bmp", 890, 65},
        {"EC2_bemlasten0_3.bmp", 890, 65},  {"EC2_bemlasten0_1p.bmp", 890, 65}, {"EC2_bemlasten0_2p.bmp", 890, 65},
        {"EC2_bemlasten0_3p.bmp", 890, 65}, {"EC2_bemlasten0_pic.bmp", 380, 380}, {"RodO7.bmp", 55, 19},
        {"ec2_gurt0.bmp", 160, 105},        {"ec2_gurt1.bmp", 160, 105},       {"ec2_gurt2.bmp", 160, 125},
        {"ec2_fuge0.bmp", 160, 105},        {"ec2_fuge1.bmp", 160, 105},       {"ec2_fuge2.bmp", 160, 105},
        {"ec2_fuge3.bmp", 160, 105},        {"ec2_quer1i.bmp", 186, 100},      {"ec2_quer1j.bmp", 200, 100},
        {"ec2_quer1m.bmp", 50, 100},        {"ec2_quer1g.bmp", 245, 100},      {"ec2_quer1h.bmp", 85, 100},
        {"ec2_quer1l.bmp", 66, 100},        {"ec2_quer1k.bmp", 155, 100},
    };
    for (const Case &c : cases) {
        Vev_Image p = Shipped(c.leaf);
        EXPECT_EQ(p.width, c.width) << c.leaf;
        EXPECT_EQ(p.height, c.height) << c.leaf;
        if (p.width == c.width && p.height == c.height) {
            EXPECT_GT(Differing(p, 0, 0, p.width, p.height), 50) << c.leaf << " is blank";
        }
    }
}

// The three buttons of a table (component import at row 0, 51 x 33; clear
// at row 36 and text import at row 76, 51 x 36) each have a face in all four
// tiles (inactive, normal, hover, pressed), the states differ from the
// normal tile, and no button reaches into the next one's rows.
TEST(PagePictures, ImportButtonTilesWhereTheButtonsTakeThem)
{
    Vev_Image p = Shipped("SniGrImportButton.bmp");
    ASSERT_EQ(p.width, 4 * 51);
    ASSERT_EQ(p.height, 76 + 36);
    const int rows[3][2] = {{0, 33}, {36, 36}, {76, 36}};
    for (const auto &r : rows) {
        for (int tile = 0; tile < 4; ++tile)
            EXPECT_GT(Differing(p, 51 * tile, r[0], 51, r[1]), 100) << "row " << r[0] << " tile " << tile;
        for (int tile : {0, 2, 3})
            EXPECT_GT(Differing(p, 51 * tile, r[0], 51, r[1], &p, 51, r[0]), 100)
                << "row " << r[0] << " tile " << tile << " looks like the normal one";
    }
    EXPECT_EQ(Differing(p, 0, 33, 204, 3), 0) << "rows 33 to 35 belong to no button";
}

// The unit captions differ for every unit choice and between a beam and a
// slab ("kNm" against "kNm/m"), and stay on the unit line below the
// symbols of the head (rows 45 to 64), which leaves that line free.
TEST(PagePictures, UnitCaptionsPerUnitAndSection)
{
    const char *const leaves[6] = {"EC2_bemlasten0_1.bmp",  "EC2_bemlasten0_2.bmp",  "EC2_bemlasten0_3.bmp",
                                   "EC2_bemlasten0_1p.bmp", "EC2_bemlasten0_2p.bmp", "EC2_bemlasten0_3p.bmp"};
    Vev_Image units[6];
    for (int k = 0; k < 6; ++k) {
        units[k] = Shipped(leaves[k]);
        ASSERT_EQ(units[k].width, 890);
        ASSERT_EQ(units[k].height, 65);
        EXPECT_EQ(Differing(units[k], 0, 0, 890, 45), 0) << leaves[k];
    }
    for (int a = 0; a < 6; ++a)
        for (int b = a + 1; b < 6; ++b)
            EXPECT_GT(Differing(units[a], 0, 45, 890, 20, &units[b], 0, 45), 20) << leaves[a] << " " << leaves[b];
    Vev_Image head = Shipped("EC2_bemlasten0.bmp");
    ASSERT_EQ(head.width, 925);
    for (int c = 0; c < 6; ++c) // value cells at 5 + 47 + 82 c, 70 wide
        EXPECT_EQ(Differing(head, 52 + 82 * c, 47, 70, 15), 0) << "the head writes over the unit of column " << c;
}
