// Pictures of graphic blocks (record 27): the BMP and PNG readers against
// pictures made here pixel by pixel, the search by name without regard to
// letter case in the folders in their order, and where a picture lands on
// the page (checked on 100 dpi pages against the window worked out by hand:
// the block at the top of page 1 starts at 2.5 cm from the left and 1.5 cm
// from the top); a missing picture keeps a thin frame with its name.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/layout/vev_pictures.h"
#include "tests/platform_layout/render_support.h"

namespace {

void Put_U32(std::string &b, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b += static_cast<char>((v >> (8 * i)) & 0xFF);
}

void Put_U16(std::string &b, uint16_t v)
{
    b += static_cast<char>(v & 0xFF);
    b += static_cast<char>(v >> 8);
}

// A BMP file with a 40-byte header: rows of already packed pixel bytes
// given from the top, written bottom-up (or top-down with a negative
// height), each padded to 4 bytes; palette entries as 0xRRGGBB.
std::string Bmp(int width, int height, int bits, const std::vector<uint32_t> &palette,
                const std::vector<std::string> &rows_from_top, bool top_down = false)
{
    std::string pixels;
    for (int r = 0; r < height; ++r) {
        std::string row = rows_from_top[static_cast<size_t>(top_down ? r : height - 1 - r)];
        while (row.size() % 4)
            row += '\0';
        pixels += row;
    }
    uint32_t offset = 14 + 40 + 4 * static_cast<uint32_t>(palette.size());
    std::string b = "BM";
    Put_U32(b, offset + static_cast<uint32_t>(pixels.size()));
    Put_U32(b, 0);
    Put_U32(b, offset);
    Put_U32(b, 40);
    Put_U32(b, static_cast<uint32_t>(width));
    Put_U32(b, static_cast<uint32_t>(top_down ? -height : height));
    Put_U16(b, 1);
    Put_U16(b, static_cast<uint16_t>(bits));
    Put_U32(b, 0); // no compression
    Put_U32(b, static_cast<uint32_t>(pixels.size()));
    Put_U32(b, 2835);
    Put_U32(b, 2835);
    Put_U32(b, static_cast<uint32_t>(palette.size()));
    Put_U32(b, 0);
    for (uint32_t c : palette) {
        b += static_cast<char>(c & 0xFF);
        b += static_cast<char>((c >> 8) & 0xFF);
        b += static_cast<char>((c >> 16) & 0xFF);
        b += '\0';
    }
    return b + pixels;
}

// A PNG file of width x height pixels in one colour (0xRRGGBB).
void Write_Png(const std::string &path, int width, int height, uint32_t colour)
{
    cairo_surface_t *s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t *cr = cairo_create(s);
    cairo_set_source_rgb(cr, ((colour >> 16) & 255) / 255.0, ((colour >> 8) & 255) / 255.0, (colour & 255) / 255.0);
    cairo_paint(cr);
    cairo_destroy(cr);
    EXPECT_EQ(cairo_surface_write_to_png(s, path.c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(s);
}

// A graphic block whose 3 x 2.5 cm window holds one record-27 picture at its
// top left corner, as the design-force table embeds "kos_lasten".
std::string Picture_List(const std::string &name)
{
    return "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 3.000000 0 2.500000\n27 0 2.500000 %FONT%\\" + name + ".ocm\n-1\n";
}

int Px(double cm)
{
    return static_cast<int>(std::lround(cm / 2.54 * 100.0));
}

} // namespace

// Pixels as 0xAARRGGBB: a 1-bit, a 4-bit and an 8-bit picture with their
// palettes, 24 and 32 bits (the fourth byte ignored: opaque), bottom-up and
// top-down rows; damaged, cut and unread kinds fail.
TEST(VevPictures, BmpReaderTakesItsKindsAndRefusesDamage)
{
    Scratch_Dir dir;
    const uint32_t RED = 0xFFFF0000u, GREEN = 0xFF00FF00u, BLUE = 0xFF0000FFu, WHITE = 0xFFFFFFFFu;
    struct Case {
        const char *what;
        std::string file;
        std::vector<uint32_t> expected; // 2 x 2, rows from the top
    } cases[] = {
        {"1 bit", Bmp(2, 2, 1, {0xFFFFFF, 0xFF0000}, {std::string(1, '\x80'), std::string(1, '\x40')}),
         {RED, WHITE, WHITE, RED}},
        {"4 bit", Bmp(2, 2, 4, {0xFFFFFF, 0x00FF00, 0x0000FF}, {std::string(1, '\x12'), std::string(1, '\x21')}),
         {GREEN, BLUE, BLUE, GREEN}},
        {"8 bit", Bmp(2, 2, 8, {0xFF0000, 0x0000FF}, {std::string("\x00\x01", 2), std::string("\x01\x00", 2)}),
         {RED, BLUE, BLUE, RED}},
        {"24 bit bottom-up", Bmp(2, 2, 24, {}, {std::string("\x00\x00\xFF\x00\xFF\x00", 6),
                                               std::string("\xFF\x00\x00\xFF\xFF\xFF", 6)}),
         {RED, GREEN, BLUE, WHITE}},
        {"24 bit top-down", Bmp(2, 2, 24, {}, {std::string("\x00\x00\xFF\x00\xFF\x00", 6),
                                              std::string("\xFF\x00\x00\xFF\xFF\xFF", 6)}, true),
         {RED, GREEN, BLUE, WHITE}},
        {"32 bit", Bmp(2, 2, 32, {}, {std::string("\x00\x00\xFF\x00\x00\xFF\x00\x00", 8),
                                     std::string("\xFF\x00\x00\x00\xFF\xFF\xFF\x00", 8)}),
         {RED, GREEN, BLUE, WHITE}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Write_File(dir.File("p.bmp"), c.file);
        Vev_Image image;
        ASSERT_EQ(Vev_Read_Bmp_Picture(dir.File("p.bmp").c_str(), &image), 0);
        EXPECT_EQ(image.width, 2);
        EXPECT_EQ(image.height, 2);
        EXPECT_EQ(image.pixels, c.expected);
    }
    const std::string good = cases[3].file;
    std::string compressed = good, wide = good, not_bmp = good;
    compressed[30] = 1;  // run-length compression
    wide[18] = '\x01';   // width 4097: too wide
    wide[19] = '\x10';
    not_bmp[0] = 'P';
    for (const std::string &bad : {good.substr(0, good.size() - 1), good.substr(0, 40), compressed, wide, not_bmp}) {
        Write_File(dir.File("bad.bmp"), bad);
        Vev_Image image;
        EXPECT_EQ(Vev_Read_Bmp_Picture(dir.File("bad.bmp").c_str(), &image), -1) << bad.size();
    }
    Vev_Image image;
    EXPECT_EQ(Vev_Read_Bmp_Picture(dir.File("none.bmp").c_str(), &image), -1);
    // A PNG wider than 4096 pixels is refused before it is unpacked.
    Write_Png(dir.File("wide.png"), 4097, 1, 0xFF0000);
    EXPECT_EQ(Vev_Read_Png_Picture(dir.File("wide.png").c_str(), &image), -1);
    Write_Png(dir.File("ok.png"), 3, 2, 0x0000FF);
    ASSERT_EQ(Vev_Read_Png_Picture(dir.File("ok.png").c_str(), &image), 0);
    EXPECT_EQ(image.pixels, std::vector<uint32_t>(6, BLUE));
}

// The name of the record, letter case ignored, as PNG before BMP, in the
// folders in their order; a name with a folder part finds nothing.
TEST(VevPictures, FoundByNameInTheFoldersInTheirOrder)
{
    Scratch_Dir first, second;
    Write_Png(second.File("Kos_Lasten.PNG"), 4, 4, 0x00FF00);
    Write_File(first.File("KOS_LASTEN.bmp"), Bmp(1, 1, 24, {}, {std::string("\xFF\x00\x00", 3)}));
    Write_Png(second.File("other.png"), 2, 2, 0xFF0000);
    Vev_Picture_Finder finder;
    finder.folders = {first.Path(), second.Path()};
    auto found = Vev_Find_Picture(&finder, "kos_lasten");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->width, 1); // the BMP of the first folder
    EXPECT_EQ(found->pixels[0], 0xFF0000FFu);
    found = Vev_Find_Picture(&finder, "OTHER");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->width, 2);
    EXPECT_EQ(Vev_Find_Picture(&finder, "missing"), nullptr);
    EXPECT_EQ(Vev_Find_Picture(&finder, "../other"), nullptr);
    EXPECT_EQ(Vev_Find_Picture(&finder, ""), nullptr);
    EXPECT_EQ(Vev_Find_Picture(nullptr, "other"), nullptr);
}

// On the page: a 3 x 2.5 cm window at the top of page 1 covers x 2.5 ..
// 5.5 cm and y 1.5 .. 4.0 cm. A 6 x 5 pixel picture fills it; a square
// picture is scaled to 2.5 x 2.5 cm and centred (x 2.75 .. 5.25 cm). A
// missing picture keeps a thin grey frame around the box and its name.
TEST(VevPictures, DrawnScaledIntoTheRecordsBox)
{
    Scratch_Dir dir;
    Write_Png(dir.File("Probe.png"), 6, 5, 0xFF0000);
    Write_File(dir.File("square.BMP"), Bmp(1, 1, 24, {}, {std::string("\xFF\x00\x00", 3)}));
    auto red = [](Rgb_Pixel p) { return p.r > 200 && p.g < 60 && p.b < 60; };
    auto blue = [](Rgb_Pixel p) { return p.b > 200 && p.r < 60 && p.g < 60; };
    auto white = [](Rgb_Pixel p) { return p.Grey() > 245; };
    {
        SCOPED_TRACE("fills the box");
        Render_List(dir, Picture_List("probe"));
        Page_Picture page(dir.File("png/page-001.png"));
        for (double x : {2.6, 4.0, 5.4})
            for (double y : {1.6, 2.75, 3.9})
                EXPECT_TRUE(red(page.At(Px(x), Px(y)))) << x << " " << y;
        for (auto [x, y] : {std::pair{2.4, 2.75}, {5.6, 2.75}, {4.0, 1.4}, {4.0, 4.1}})
            EXPECT_TRUE(white(page.At(Px(x), Px(y)))) << x << " " << y;
    }
    {
        SCOPED_TRACE("kept proportions, centred");
        Render_List(dir, Picture_List("SQUARE"));
        Page_Picture page(dir.File("png/page-001.png"));
        EXPECT_TRUE(blue(page.At(Px(4.0), Px(2.75))));
        EXPECT_TRUE(blue(page.At(Px(2.85), Px(1.6))));
        EXPECT_TRUE(blue(page.At(Px(5.15), Px(3.9))));
        EXPECT_TRUE(white(page.At(Px(2.6), Px(2.75))));
        EXPECT_TRUE(white(page.At(Px(5.4), Px(2.75))));
    }
    {
        SCOPED_TRACE("missing");
        Vev_Document doc;
        Vev_Read_List_Text(Picture_List("nowhere"), &doc);
        Vev_Picture_Finder finder;
        finder.folders = {dir.Path()};
        Vev_Pages pages;
        Vev_Lay_Out_Document(doc, &pages, &finder);
        ASSERT_EQ(pages.pages.size(), 1u);
        int lines = 0, names = 0, images = 0;
        for (const Vev_Op &op : pages.pages[0].ops) {
            lines += op.kind == Vev_Op_Kind::Line;
            names += op.kind == Vev_Op_Kind::Text && op.utf8 == "nowhere";
            images += op.kind == Vev_Op_Kind::Image;
        }
        EXPECT_EQ(lines, 4);
        EXPECT_EQ(names, 1);
        EXPECT_EQ(images, 0);
        Render_List(dir, Picture_List("nowhere"));
        Page_Picture page(dir.File("png/page-001.png"));
        int edge = 255; // the frame's left edge, at 98.4 px
        for (int x = Px(2.5) - 1; x <= Px(2.5) + 1; ++x)
            edge = std::min(edge, page.At(x, Px(2.75)).Grey());
        EXPECT_LT(edge, 245);
        EXPECT_TRUE(white(page.At(Px(4.0), Px(3.5))));     // empty inside
    }
}

// The viewer lays the list out as the PDF does: a picture beside the list, in
// ZIRU or in DATA is drawn in the viewer's pages too, never the frame of a
// missing one.
TEST(VevPictures, ViewerPagesHoldThePicturesOfThePdf)
{
    Scratch_Dir list_dir, ziru, data;
    Write_Png(list_dir.File("beside.png"), 4, 4, 0xFF0000);
    Write_Png(ziru.File("inziru.png"), 4, 4, 0x00FF00);
    Write_Png(data.File("kos_lasten.png"), 4, 4, 0x0000FF);
    const char *kept[2] = {std::getenv("ZIRU"), std::getenv("DATA")};
    const std::string kept_values[2] = {kept[0] ? kept[0] : "", kept[1] ? kept[1] : ""};
    setenv("ZIRU", ziru.Path().c_str(), 1);
    setenv("DATA", data.Path().c_str(), 1);
    for (const char *name : {"beside", "inziru", "kos_lasten"}) {
        SCOPED_TRACE(name);
        Write_File(list_dir.File("R001_01.VEV"), Picture_List(name));
        Vev_Pages pages;
        ASSERT_EQ(Vev_Load_Pages(list_dir.File("R001_01.VEV").c_str(), &pages), 0);
        ASSERT_EQ(pages.pages.size(), 1u);
        int images = 0, names = 0;
        for (const Vev_Op &op : pages.pages[0].ops) {
            images += op.kind == Vev_Op_Kind::Image;
            names += op.kind == Vev_Op_Kind::Text && op.utf8 == name;
        }
        EXPECT_EQ(images, 1);
        EXPECT_EQ(names, 0);
    }
    const char *names[2] = {"ZIRU", "DATA"};
    for (int i = 0; i < 2; ++i) {
        if (kept[i])
            setenv(names[i], kept_values[i].c_str(), 1);
        else
            unsetenv(names[i]);
    }
}
