// Message printer's text window (output mode 4): markup pairs set the font
// word and the line height; escape segments draw coloured and shadowed
// stretches, read on the screen picture; damaged escapes never read past the
// text's end.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "kits/message/msg_print.h"
#include "kits/sheet/sheet_builders.h"
#include "platform/gui/colour.h"
#include "platform/gui/font.h"
#include "platform/gui/prop_sheet.h"
#include "platform/gui/screen.h"
#include "tests/kits_sheet/sheet_fixture.h"
#include "tests/support/test_pictures.h"

namespace {

class MsgTextWindow : public SheetTest {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        Msg_Reset();
        Define_Prop_Sheet(100, 100, 700, 400, 1, 0, "Meldungen", 100, 1);
        area = View_Area_Create(110, 140, 690, 390, 0, 0);
        ASSERT_GE(area, 0);
        Activate_Prop_Sheet();
        Set_RFont(0x1000);
        Sheet_Select_Area(area);
    }
    void TearDown() override
    {
        Msg_Reset();
        SheetTest::TearDown();
    }
    int area = -1;
};

std::vector<int32_t> Screen()
{
    std::vector<int32_t> pixels;
    pixels.reserve(size_t(NPIXEL_X) * NPIXEL_Y);
    for (int y = 0; y < NPIXEL_Y; ++y)
        for (int x = 0; x < NPIXEL_X; ++x)
            pixels.push_back(Platform_Screen_Pixel(x, y));
    return pixels;
}

} // namespace

TEST_F(MsgTextWindow, PairsSetFontAndLineHeight)
{
    Msg_Set_Output_Mode(4);
    EXPECT_EQ(MSG_TEXT_X, 15);
    EXPECT_EQ(MSG_TEXT_Y, 20);
    Msg_Print("^b^2Fett und eng");
    EXPECT_EQ(SHEET_FONT, 0x1000 | SHEET_FONT_BOLD);
    EXPECT_EQ(MSG_TEXT_Y, 28);
    Msg_Print("normal\n");
    EXPECT_EQ(SHEET_FONT, 0x1000);
    EXPECT_EQ(MSG_TEXT_Y, 44);
    Msg_Print("^pklein^x");
    EXPECT_EQ(SHEET_FONT, 0); // one ^p toggles 0x1000 off
    Msg_Print("^x^p^p");      // other letters skipped, two ^p cancel
    EXPECT_EQ(SHEET_FONT, 0x1000);
    EXPECT_EQ(MSG_TEXT_Y, 76);
}

TEST_F(MsgTextWindow, ColourEscapeDrawsThreeWordsInTheirColours)
{
    const int colour = 4;
    const int32_t c4 = int32_t(Platform_Color_RGB(colour));
    const int32_t black = int32_t(Platform_Color_RGB(Sheet_Text_Colour()));
    ASSERT_NE(c4, black);
    const std::vector<int32_t> before = Screen();
    Msg_Set_Output_Mode(4);
    Msg_Print("Erst\xCE" "C4 Zweit\xCE" "xDritt");
    View_Area_Redraw(View_Area_Of(area)); // the labels are the area's items
    Keep_Picture("msg_text_window_colours");
    EXPECT_EQ(Sheet_Text_Colour(), SHEET_TEXT_COLOUR); // the colour came back
    const std::vector<int32_t> after = Screen();

    int c4_min = NPIXEL_X, c4_max = -1;
    std::vector<int> black_x;
    for (size_t i = 0; i < after.size(); ++i) {
        if (after[i] == before[i])
            continue;
        const int x = int(i % size_t(NPIXEL_X));
        if (after[i] == c4) {
            c4_min = std::min(c4_min, x);
            c4_max = std::max(c4_max, x);
        } else if (after[i] == black) {
            black_x.push_back(x);
        }
    }
    ASSERT_GE(c4_max, 0) << "nothing drawn in colour 4";
    int left_max = -1, right_min = NPIXEL_X, right_max = -1;
    for (int x : black_x) {
        EXPECT_TRUE(x < c4_min || x > c4_max) << x; // no black inside the coloured word
        if (x < c4_min)
            left_max = std::max(left_max, x);
        else {
            right_min = std::min(right_min, x);
            right_max = std::max(right_max, x);
        }
    }
    ASSERT_GE(left_max, 0) << "first word missing";
    ASSERT_GE(right_max, 0) << "third word missing";
    // The coloured word is "Zweit", the third "Dritt" without the skipped x.
    EXPECT_LE(c4_max - c4_min + 1, Platform_Text_Width(0x1000, "Zweit", -1));
    EXPECT_GE(c4_max - c4_min + 1, Platform_Text_Width(0x1000, "Zweit", -1) - 4);
    EXPECT_LE(right_max - right_min + 1, Platform_Text_Width(0x1000, "Dritt", -1));
}

TEST_F(MsgTextWindow, DamagedEscapesStopAtTheTextsEnd)
{
    // Each text in a block of exactly its size, so that a read past the
    // terminator is seen by the address sanitizer.
    const char *texts[] = {"a\xCE",           "\xCE",           "a\xCE" "C12",
                           "a\xCE" "C12 rot\xCE", "a\xCE" "Cx rot\xCE" "y", "a\xCE" "bfett\xCE",
                           "a\xCE" "bfett\xCE" "x", "\xCE" "B\xCE",    "\xCE" "Q\xCE" "x\xCE"};
    for (const char *text : texts) {
        const size_t n = std::strlen(text) + 1;
        std::unique_ptr<char[]> block(new char[n]);
        std::memcpy(block.get(), text, n);
        Msg_Draw_Markup_Text(15, 20, block.get());
    }
    EXPECT_EQ(Sheet_Text_Colour(), SHEET_TEXT_COLOUR);
}
