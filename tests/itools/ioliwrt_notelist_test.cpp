// ioliwrt_notelist_test.cpp - remark lists of the general writer: entries
// beyond the hundredth, blank and continued entries, the body types, the
// framed block's height and width, and the category closed by writing.
#include <string>

#include "itools/ioliwrt_notelist.h"
#include "tests/itools/ioliwrt_fixture.h"
#include "tests/support/text_lines.h"

namespace {
using Notelist = Ioliwrt;

const char TABLE_HEAD[] = "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n";

// The four entries of the body tests: a text, its continuation, a blank
// entry and a second text.
void Fill_Category(int n)
{
    Vev_Notelist_Open_Category(n);
    Vev_Notelist_Add(n, "erster");
    Vev_Notelist_Add(n, "+weiter");
    Vev_Notelist_Add(n, "%s", "   ");
    Vev_Notelist_Add(n, "zweiter %d%%", 2);
}
} // namespace

TEST_F(Notelist, EntriesBeyondTheHundredthAreCountedAndNamed)
{
    Vev_Notelist_Open_Category(2);
    for (int i = 1; i <= 101; ++i)
        Vev_Notelist_Add(2, "Hinweis %d", i);
    EXPECT_EQ(Vev_Notelist_Count(2), 100);
    EXPECT_EQ(std::string(Vev_Notelist_Entry(2, 99)), "Hinweis 100");
    Vev_Notelist_Write_Body(2, VEV_NOTES_PLAIN, out());
    std::vector<std::string> lines = Split_Lines(Text());
    ASSERT_EQ(lines.size(), 3u + 100u + 1u + 1u);
    EXPECT_EQ(lines[3], " Hinweis 1");
    EXPECT_EQ(lines[102], " Hinweis 100");
    EXPECT_EQ(lines[103], " (1 weitere Einträge nicht aufgeführt)");
    EXPECT_EQ(lines[104], "#END_OF_TEXT");
}

TEST_F(Notelist, BodyTypesOfOneColumn)
{
    struct Case {
        int type;
        std::string lines;
    };
    const Case cases[] = {
        {VEV_NOTES_PLAIN, " erster\n weiter\n \n zweiter 2%\n"},
        {VEV_NOTES_BULLETS, " ╬/o╬r erster\n   weiter\n \n ╬/o╬r zweiter 2%\n"},
        {VEV_NOTES_NUMBERED, "  0 erster\n    weiter\n \n  3 zweiter 2%\n"},
        {VEV_NOTES_WARNINGS, " >>> erster !\n     weiter !\n \n >>> zweiter 2% !\n"},
    };
    for (const Case &c : cases) {
        Fill_Category(0);
        EXPECT_EQ(Vev_Notelist_Count(0), 4);
        Captured_Stream body;
        Vev_Notelist_Write_Body(0, c.type, body.get());
        EXPECT_EQ(body.Text(), TABLE_HEAD + c.lines + "#END_OF_TEXT\n") << c.type;
    }
    // Note lines: continuations left out, a blank entry an empty line.
    Fill_Category(0);
    Vev_Notelist_Write_Body(0, VEV_NOTES_SMALL, out());
    std::string text = Text();
    EXPECT_EQ(text.find(Text_Block(3, " erster\n")), 0u) << text;
    EXPECT_NE(text.find("\n \n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n zweiter 2%\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("weiter\n"), std::string::npos) << text;
}

TEST_F(Notelist, WritingClosesTheCategory)
{
    Fill_Category(5);
    EXPECT_EQ(Vev_Notelist_Is_Open(5), 1);
    Vev_Notelist_Write_Body(5, VEV_NOTES_PLAIN, nullptr); // closes, writes nothing
    EXPECT_EQ(Vev_Notelist_Is_Open(5), 0);
    Vev_Notelist_Add(5, "danach");
    EXPECT_EQ(Vev_Notelist_Count(5), 4);
    EXPECT_EQ(std::string(Vev_Notelist_Entry(5, 0)), "?????");
    Vev_Notelist_Write_Body(5, VEV_NOTES_PLAIN, out());
    EXPECT_EQ(Text(), "");
    // Numbers outside 0 .. 10 do nothing.
    for (int n : {-1, 11}) {
        Vev_Notelist_Open_Category(n);
        Vev_Notelist_Add(n, "x");
        EXPECT_EQ(Vev_Notelist_Is_Open(n), 0);
        EXPECT_EQ(Vev_Notelist_Count(n), 0);
    }
}

// Two columns, 5 text entries and 1 blank entry: 3 rows written; frame
// (3 + 0.8) x 0.38 + 1 x 0.19 = 1.634 cm high, 1.634 + 0.5 = 2.134 cm kept.
TEST_F(Notelist, FramedTwoColumnsHoldTheirLastRow)
{
    Vev_Notelist_Open_Two_Columns(1, 0.0, 6.0);
    for (const char *e : {"a1", "b1", "   ", "a2", "b2", "a3"})
        Vev_Notelist_Add(1, "%s", e);
    Vev_Notelist_Write(out(), 1, 12.0);
    EXPECT_EQ(Vev_Notelist_Is_Open(1), 0);
    const std::string frame = "#VEV_RESERVE 2.134\n#VEV_STOREY 0\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n"
                              "0.000000 12.000000 0.000000 1.634000\n"
                              " 1  0.000000 0.000000 0.000000 1.634000\n"
                              " 1  0.000000 1.634000 12.000000 1.634000\n"
                              " 1  12.000000 1.634000 12.000000 0.000000\n"
                              " 1  12.000000 0.000000 0.000000 0.000000\n -1\n"
                              "#VEV_RESTOREY 0\n#VEV_YPOS 1 0.19\n#VEV_MARGINS 1 0.3 0\n";
    std::string text = Text();
    EXPECT_EQ(text.substr(0, frame.size()), frame);
    EXPECT_NE(text.find(" a1╬tb1\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" a2╬tb2\n a3\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n2 0.19\n"), std::string::npos) << text; // the blank entry's space
    const std::string end = "#VEV_MARGINS 1 0 0\n";
    EXPECT_EQ(text.substr(text.size() - end.size()), end);
}

// A negative width takes the widest entry (10 columns) x 0.18 = 1.8 cm; the
// small form counts 0.286 cm a line: (2 + 0.8) x 0.286 = 0.8008 cm.
TEST_F(Notelist, SmallFrameWidthFromTheWidestEntry)
{
    VEV_WRITER.switches.style3_lines = 0; // forced on for the small list
    Vev_Notelist_Open_Category(3);
    Vev_Notelist_Add(3, "abc");
    Vev_Notelist_Add(3, "abcdefghij");
    Vev_Notelist_Write_Small(out(), 3, -1.0);
    std::string text = Text();
    EXPECT_NE(text.find("\n0.000000 1.800000 0.000000 0.800800\n"), std::string::npos) << text;
    EXPECT_NE(text.find(Text_Block(3, " abcdefghij\n")), std::string::npos) << text;
    EXPECT_EQ(VEV_WRITER.switches.style3_lines, 0);
}
