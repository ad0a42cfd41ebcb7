// ioliwrt_paragraph_test.cpp - paragraphs of the general writer: number
// tidying, superscripts that keep open markup, both layouts, note, bold and
// tabbed lines, the program-version line at the right edge, and the
// open-markup tests with the markup-keeping replacement.
#include <cstdlib>
#include <cstring>
#include <string>

#include "itools/ioliplot.h"
#include "itools/ioliwrt_markup.h"
#include "itools/ioliwrt_paragraph.h"
#include "tests/itools/ioliwrt_fixture.h"

namespace {
using Paragraph = Ioliwrt;
} // namespace

TEST_F(Paragraph, TrimZerosTidiesOnlyDecimalNumbers)
{
    struct Case {
        const char *text;
        const char *tidy;
    };
    const Case cases[] = {
        {"0.250 m", "0.25 m"},
        {"3.00", "3"},
        {"1.500 und 2.000", "1.5 und 2"},
        {"10.05", "10.05"},
        {"-2.50 kN", "-2.5 kN"},
        {"Nr. 3.00a", "Nr. 3.00a"},       // part of a name
        {"am 01.10.2020", "am 01.10.2020"}, // a date keeps its zeros
        {"B500.0", "B500.0"},
        {"╬b1.50╬r", "╬b1.5╬r"},          // markup beside the number
        {"x = 12.0.", "x = 12."},         // a sentence's point after it
        {"100", "100"},
    };
    Vev_Set_Trim_Zeros(1);
    for (const Case &c : cases) {
        Captured_Stream out;
        EXPECT_EQ(Vev_Text_Table(out.get(), "%s", c.text), 0);
        EXPECT_EQ(out.Text(), Text_Block(7, std::string(" ") + c.tidy + "\n")) << c.text;
    }
    Vev_Set_Trim_Zeros(0);
    Vev_Text_Table(out(), "0.250 m");
    EXPECT_EQ(Text(), Text_Block(7, " 0.250 m\n"));
}

// ² and ³ become raised digits; markup open before them is opened again.
TEST_F(Paragraph, SuperscriptsKeepOpenMarkup)
{
    Vev_Text_Table(out(), "╬_A_s = 3.5 cm\xFD╬r, V = 2 m\xFC, a \xFA b");
    EXPECT_EQ(Text(), Text_Block(7, " ╬_A_s = 3.5 cm╬/2╬r╬_╬r, V = 2 m╬/3╬r, a \xFA b\n"));
}

TEST_F(Paragraph, OldLayoutWritesAOneRowTable)
{
    Oliplot_Set_Layout_Version(334);
    Vev_Text_Table(out(), "╬_Titel\nzweite Zeile");
    Vev_Text_Table(out(), "plain");
    EXPECT_EQ(Text(), "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n ╬_Titel zweite Zeile\n \n#END_OF_TEXT\n"
                      "#VEV_YPOS 1 -0.38\n#VEV_YPOS 1 -0.601133\n"
                      "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n plain\n#END_OF_TEXT\n#VEV_YPOS 1 -0.601133\n");
}

TEST_F(Paragraph, SwitchesNoteBoldAndTabbedLines)
{
    VEV_WRITER.switches.paragraphs = 0;
    EXPECT_EQ(Vev_Text_Table(out(), "nichts"), 0);
    VEV_WRITER.switches.style3_lines = 0;
    EXPECT_EQ(Vev_Note_Printf(out(), "Hinweis %d", 1), 9); // the text's length, nothing written
    EXPECT_EQ(Text(), "");

    EXPECT_EQ(Vev_Note_Printf_Forced(out(), "Hinweis %d", 2), 0);
    EXPECT_EQ(Vev_Bold_Printf(out(), "Titel"), 0);
    EXPECT_EQ(Text(), Text_Block(3, " Hinweis 2\n") + Text_Block(5, " Titel\n"));

    Captured_Stream tabbed;
    EXPECT_EQ(Vev_Tabbed_Printf(tabbed.get(), 4.5, "f_cd╬t= %.2f", 20.0), 0);
    std::string text = tabbed.Text();
    EXPECT_NE(text.find("\n#SHOWPARA\n0x40\n7\n0x0 1\n2 4.5\n-1\n f_cd╬t= 20.00\n#END_OF_TEXT\n"), std::string::npos)
        << text;
    EXPECT_EQ(Vev_Tabbed_Text(nullptr, 4.5, "x"), -1);
}

TEST_F(Paragraph, OldLayoutNoteAndBoldLines)
{
    Oliplot_Set_Layout_Version(300);
    Vev_Note_Printf(out(), "Hinweis");
    Vev_Bold_Printf(out(), "Titel\n");
    EXPECT_EQ(Text(), "#SHOWTABLE\n 0 0 1\n Hinweis\n 0 0 0 0\n#VEV_YPOS 1 -0.85\n"
                      "#SHOWTABLE\n 1 0 0\n Titel\n 0 0 0 0\n#VEV_YPOS 1 -0.9\n");
}

// Without a VERSION file: the folder in upper case and " Version: ???" (19
// characters), ending 1 cm right of the page width: left margin
// 0 - 0.13333 x 19 + 17 + 1 = 15.46673 cm.
TEST_F(Paragraph, ProgramVersionLineAtTheRightEdge)
{
    const char *ziru = std::getenv("ZIRU");
    std::string saved = ziru ? ziru : "";
    ::unsetenv("ZIRU");
    Vev_Program_Version_Line(out(), "k7-ec2");
    if (ziru)
        ::setenv("ZIRU", saved.c_str(), 1);
    EXPECT_EQ(Text(), "#VEV_MARGINS 1 15.4667 0\n" + Text_Block(3, " K7-EC2 Version: ???\n") +
                          "#VEV_MARGINS 1 0 0\n");
}

TEST_F(Paragraph, OpenMarkupBeforeAPosition)
{
    struct Case {
        const char *text;
        const char *markup;
        size_t position;
        int open;
    };
    const Case cases[] = {
        {"╬_ab", "╬_", 3, 1},
        {"╬_a╬rb", "╬_", 5, 0},   // ended before the position
        {"╬_a╬rb", "╬_", 3, 1},   // ended only after it
        {"╬_a╬r╬_b", "╬_", 8, 1}, // opened again
        {"a╬_b", "╬_", 1, 0},     // opens after the position
        {"ab", "╬b", 99, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Vev_Markup_Open_At(c.text, c.markup, c.position), c.open) << c.text << " @" << c.position;
    EXPECT_EQ(Vev_Subscript_Open_At("A╬\\s", 4), 1);
    EXPECT_EQ(Vev_Superscript_Open_At("m╬/2╬r", 6), 0);
    EXPECT_EQ(Vev_Bold_B_Open_At("╬bx", 3), 1);
    EXPECT_EQ(Vev_S_Open_At("╬Sx", 3), 0); // the note style "╬S" is another markup
    EXPECT_EQ(Vev_Underline_Open_At(nullptr, 3), 0);
}

// The result is cut to size - 1 characters and the rest zero-filled.
TEST_F(Paragraph, ReplacementKeepsMarkupWithinTheBuffer)
{
    char text[16];
    std::memset(text, 'x', sizeof text);
    std::strcpy(text, "╬b1\xFD und 2\xFD");
    Vev_Replace_Keep_Markup(text, "\xFD", "╬/2╬r", sizeof text);
    EXPECT_STREQ(text, "╬b1╬/2╬r╬b und ");
    EXPECT_EQ(text[sizeof text - 1], '\0');

    char small[8] = "a\xFD";
    Vev_Replace_Keep_Markup(small, "\xFD", "╬/2╬r", sizeof small);
    EXPECT_STREQ(small, "a╬/2╬r");
    for (size_t i = std::strlen(small); i < sizeof small; ++i)
        EXPECT_EQ(small[i], '\0');
}
