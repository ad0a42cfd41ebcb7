// ioliwrt_picture_test.cpp - embedded pictures of the output font and the
// inline line and rectangle markups of the general writer.
#include <string>

#include "itools/ioliwrt_picture.h"
#include "tests/itools/ioliwrt_fixture.h"

namespace {
using Picture = Ioliwrt;
} // namespace

TEST_F(Picture, RulesAndRectanglesClampTheirFractions)
{
    struct Case {
        // A plain function pointer takes only lambdas without captures, so each case writes its
        // arguments as literals.
        void (*write)(FILE *);
        const char *text;
    };
    // Rectangles also put their last two fractions in ascending order: 0.8, 0.2 comes out as 0.2,
    // 0.8, and 1.4, -0.3 as 0, 1. Frame and fill share one number, 3840 + 5 = 3845.
    const Case cases[] = {
        {[](FILE *f) { Vev_Markup_Rule(f, 1.5); }, " ╬{╬L 0 -1 -1 1.000000 1.000000 }"},
        {[](FILE *f) { Vev_Markup_Rule(f, -0.2); }, " ╬{╬L 0 -1 -1 0.000000 0.000000 }"},
        {[](FILE *f) { Vev_Markup_Double_Rule(f, 0.5); },
         " ╬{╬L 0 -1 -1 0.400000 0.400000 }  ╬{╬L 0 -1 -1 0.600000 0.600000 } "},
        {[](FILE *f) { Vev_Markup_Double_Rule(f, 3.0); },
         " ╬{╬L 0 -1 -1 0.900000 0.900000 }  ╬{╬L 0 -1 -1 1.100000 1.100000 } "},
        {[](FILE *f) { Vev_Markup_Line(f, 0.1, 0.9, -1.0, 2.0); }, " ╬{╬L 0 0.100000 0.900000 0.000000 1.000000 } "},
        // fill 70 is above 64: none, plus 3840 for the frame
        {[](FILE *f) { Vev_Markup_Rect(f, 1, 70, 0.0, 1.0, 0.8, 0.2); },
         " ╬{╬R 3840 0.000000 1.000000 0.200000 0.800000 } "},
        {[](FILE *f) { Vev_Markup_Rect(f, 0, 12, 0.2, 0.5, 1.4, -0.3); },
         " ╬{╬R 12 0.200000 0.500000 0.000000 1.000000 } "},
        {[](FILE *f) { Vev_Markup_Rect_Full(f, 1, 5); }, " ╬{╬R 3845 -1 -1 -1 -1} "},
        {[](FILE *f) { Vev_Markup_Rect_Full(f, 0, 65); }, " ╬{╬R 0 -1 -1 -1 -1} "},
    };
    for (const Case &c : cases) {
        Captured_Stream out;
        c.write(out.get());
        EXPECT_EQ(out.Text(), c.text);
    }
}

// Both pictures go to one stream, so the order of the calls is part of the expected text. The
// prefix stands only in the first path.
TEST_F(Picture, PictureWithPrefixAndFramedPicture)
{
    Vev_Set_Picture_Prefix("sym\\");
    Vev_Embed_Picture(out(), 3.0, 2.5, "kos_lasten");
    // The line break in the name becomes a blank, which keeps the picture record on one line.
    Vev_Embed_Picture_Framed(out(), 2.0, 1.5, "kos\nlasten");
    EXPECT_EQ(Text(), "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 3.0 0 2.5\n 27 0 2.5 %FONT%\\sym\\kos_lasten\n-1\n"
                      "#VEV_YPOS 1 -0.3\n"
                      "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 2.0 0 1.5\n 27 0 1.5 %FONT%\\kos lasten\n"
                      " 1  0.000000 0.000000 0.000000 1.500000\n 1  0.000000 1.500000 2.000000 1.500000\n"
                      " 1  2.000000 1.500000 2.000000 0.000000\n 1  2.000000 0.000000 0.000000 0.000000\n-1\n"
                      "#VEV_YPOS 1 -0.3\n");
}
