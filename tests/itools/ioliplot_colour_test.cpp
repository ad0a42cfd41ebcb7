// Colour records with their lightness conversion, packed colours and dash
// patterns.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "itools/ioliplot_colour.h"
#include "platform/gui/colour.h"
#include "tests/itools/oliplot_fixture.h"

TEST_F(Oliplot, ColourRecordsAndLightness)
{
    Begin(0, 0, 1, 1);
    struct Case {
        int r, g, b;
        double p;
        const char *record;
    };
    // Hand conversions (RGB -> HSL, L times 1 + p/100, HSL -> RGB):
    // grey 100 at +50 %: L = 100/255 -> 150/255;
    // (30, 30, 150) at -50 %: H = 2/3, S = 2/3, L = 90/255 -> 45/255,
    //   w = 75/255, m = 15/255: (15, 15, 75);
    // (200, 100, 50) at +20 %: H = 1/18, S = 0.6, L = 125/255 -> 150/255,
    //   w = 213/255, m = 87/255, sextant 0 with f = 1/3: (213, 129, 87).
    const Case cases[] = {
        {110, 110, 110, 0, "50 110 110 110\n"}, {30, 30, 255, 0, "50 30 30 255\n"},
        {0, 0, 0, 0, "50 0 0 0\n"},             {0, 0, 0, 40, "50 0 0 0\n"},
        {255, 0, 0, -50, "50 255 0 0\n"},       {255, 0, 0, 50, "50 255 0 0\n"}, // sextant 6
        {100, 100, 100, 50, "50 150 150 150\n"}, {30, 30, 150, -50, "50 15 15 75\n"},
        {200, 100, 50, 20, "50 213 129 87\n"},
        {10, -3, 300, 0, "50 10 0 255\n"},      {10, -41, 128, 0, "50 10 0 128\n"}, // clamped
    };
    for (const Case &c : cases) {
        OLIPLOT_LIGHTNESS_PERCENT = 0.0;
        Oliplot_Colour(c.r, c.g, c.b);
        Take();
        Oliplot_Set_Lightness(c.p);
        EXPECT_EQ(Take(), c.record) << c.r << " " << c.g << " " << c.b << " " << c.p;
        // The same record appended to a text instead, nothing written; the
        // colour is the current one as after Oliplot_Colour.
        OLIPLOT_CURRENT_RGB[0] = OLIPLOT_CURRENT_RGB[1] = OLIPLOT_CURRENT_RGB[2] = -1;
        char text[64];
        char *end = Append_Oliplot_Colour(text, text + sizeof text, c.r, c.g, c.b);
        ASSERT_NE(end, nullptr);
        EXPECT_EQ(std::string(text, end), c.record) << c.r << " " << c.g << " " << c.b << " " << c.p;
        EXPECT_EQ(Take(), "");
        Oliplot_Set_Lightness(c.p);
        EXPECT_EQ(Take(), c.record);
    }
    OLIPLOT_LIGHTNESS_PERCENT = 0.0;
    char small[8];
    EXPECT_EQ(Append_Oliplot_Colour(small, small + sizeof small, 100, 100, 100), nullptr); // "50 100 100 100"

    // Extended records off: nothing written, the colour still stored.
    Oliplot_Set_Extended_Records(0);
    Oliplot_Colour_Packed(Pack_Colour(1, 2, 3));
    EXPECT_EQ(Take(), "");
    EXPECT_EQ(OLIPLOT_CURRENT_RGB[2], 3);
    char text[8];
    EXPECT_EQ(Append_Oliplot_Colour(text, text + sizeof text, 4, 5, 6), text);
    EXPECT_EQ(OLIPLOT_CURRENT_RGB[0], 4);
    Oliplot_Set_Extended_Records(1);

    Oliplot_Second_Colour(10, 20, 30);
    EXPECT_EQ(Take(), "51 10 20 30\n");
    Oliplot_Set_Second_Lightness(0);
    EXPECT_EQ(Take(), "50 10 20 30\n");
    EXPECT_EQ(OLIPLOT_CURRENT_RGB[1], 20);
}

// Conversions are kept: a colour converted right after one that differs
// from it in one input only (a component by one, the factor by one unit in
// the last place) gets what it gets after many others; and in runs of 200
// colours that differ in one input only (more than the places they are
// kept in, so that they meet in them) each gets what it gets alone.
TEST_F(Oliplot, LightnessConvertedAgainAsAnew)
{
    struct Input {
        int r, g, b;
        double k;
    };
    auto convert = [](const Input &in) {
        std::array<int, 3> out{};
        Convert_Lightness(in.r, in.g, in.b, in.k, &out[0], &out[1], &out[2]);
        return out;
    };
    const double k = 1.2;
    const Input inputs[] = {{200, 100, 50, k}, {201, 100, 50, k}, {200, 101, 50, k}, {200, 100, 51, k},
                            {200, 100, 50, std::nextafter(k, 2.0)}, {200, 100, 50, k}, {30, 30, 150, 0.5}};
    for (size_t i = 1; i < std::size(inputs); i++) {
        convert(inputs[0]);
        const std::array<int, 3> after_neighbour = convert(inputs[i]);
        for (int j = 0; j < 300; j++)
            convert(Input{j % 256, (3 * j) % 256, (7 * j) % 256, 0.9});
        EXPECT_EQ(after_neighbour, convert(inputs[i])) << i;
    }
    // Runs of colours that differ in one input only: each against the same
    // colour converted right after a flood of colours that differ from
    // every one of the run in all three components (none of them can stand
    // for one of the run).
    auto flood = [&]() {
        for (int j = 0; j < 280; j++)
            convert(Input{200 + j % 56, 250, 250, 0.7 + 0.01 * (j / 56)});
    };
    for (int varied = 0; varied < 4; varied++) {
        std::vector<Input> run;
        double f = 0.8;
        for (int j = 0; j < 200; j++) {
            Input in = {120, 90, 60, 1.3};
            if (varied == 0)
                in.r = j;
            else if (varied == 1)
                in.g = j;
            else if (varied == 2)
                in.b = j;
            else
                in.k = f = std::nextafter(f, 2.0) + 0.001;
            run.push_back(in);
        }
        std::vector<std::array<int, 3>> anew, in_a_run;
        for (const Input &in : run) {
            flood();
            anew.push_back(convert(in));
        }
        for (const Input &in : run)
            in_a_run.push_back(convert(in));
        EXPECT_EQ(anew, in_a_run) << varied;
    }
}

TEST_F(Oliplot, PackedColoursAndScreenIndices)
{
    EXPECT_EQ(Pack_Colour(300, -5, 128), 255 + 128 * 65536);
    int r = -1, g = -1, b = -1;
    Unpack_Colour(255 + 7 * 256 + 128 * 65536, &r, &g, &b);
    EXPECT_EQ(r, 255);
    EXPECT_EQ(g, 7);
    EXPECT_EQ(b, 128);
    Unpack_Colour(1, nullptr, nullptr, nullptr);

    int grey = Pack_Colour(100, 100, 100);
    EXPECT_EQ(Lighten_Colour_Index(grey, 50), Nearest_RGB_Color(150, 150, 150));
    EXPECT_EQ(Darken_Colour_Index(grey, 50), Nearest_RGB_Color(50, 50, 50));
}

TEST_F(Oliplot, DashPatterns)
{
    Begin(0, 0, 1, 1);
    for (int type = 0; type <= 5; ++type)
        Oliplot_Dash_Pattern(type);
    EXPECT_EQ(Take(), " 38 0   0\n 38 2 0.1 0.1 0\n 38 2 0.03 0.05 0\n"
                      " 38 4 0.28 0.05 0.04 0.05 0\n 38 2 0.01 0.28 0\n 38 0   0\n");
}
