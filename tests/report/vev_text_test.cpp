// Output-list text layer: the writer's states, paragraph and spacing
// records, tab stops and refused texts.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/gui/stdio_table.h"
#include "tests/report/vev_capture.h"
#include "report/vev_text.h"
#include "tests/support/global_state.h"

namespace {
class VevText : public Report_Test {
  protected:
    // Leaves the layer in state 1 with the default format, whatever ran before.
    void SetUp() override
    {
        Report_Test::SetUp();
        Vev_End_Text(nullptr);
    }
    Captured_Stream out;
};

const std::string END = "#END_OF_TEXT\n0x0\n-1\n";
const std::string OPEN = "\n#SHOWPARA\n0x0\n4\n-1\n";
} // namespace

TEST_F(VevText, WorkedExampleMatchesGolden)
{
    double stop = 3.5;
    Vev_Set_Tab_Stops(2, nullptr, &stop, 1);
    EXPECT_EQ(Vev_Printf(out.get(), "Beton:╬tC30/37\n"), 0);
    Vev_Add_Space_Before(0.3);
    EXPECT_EQ(Vev_Printf(out.get(), "Betonstahl:╬tB500\n"), 0);
    EXPECT_EQ(Vev_End_Text(out.get()), 0);
    EXPECT_EQ(out.Text(), Read_Golden("text_layer_example.vev"));
}

struct Text_Case {
    const char *name;
    std::function<void(FILE *)> actions; // ends with Vev_End_Text
    std::string expected;
};

TEST_F(VevText, StatesAndFormatChanges)
{
    const double one[1] = {1.0};
    const std::vector<Text_Case> cases = {
        {"unchanged format writes no block; state 3 continues the line",
         [](FILE *s) {
             Vev_Printf(s, "a\n");
             Vev_Set_Text_Style(4);
             Vev_Printf(s, "b");
             Vev_Printf(s, "c\n");
             Vev_End_Text(s);
         },
         OPEN + " a\n bc\n" + END},
        {"space before outside a block goes into the paragraph block",
         [](FILE *s) {
             Vev_Add_Space_Before(0.3);
             Vev_Printf(s, "a\n");
             Vev_End_Text(s);
         },
         "\n#SHOWPARA\n0x10\n4\n2 0.3\n-1\n a\n" + END},
        {"space before inside a block goes into the spacing record",
         [](FILE *s) {
             Vev_Printf(s, "a\n");
             Vev_Add_Space_Before(0.3);
             Vev_Printf(s, "b\n");
             Vev_End_Text(s);
         },
         OPEN + " a\n#END_OF_TEXT\n0x1004\n2 0.3\n0x0\n4\n-1\n b\n" + END},
        {"a format change within a line ends the line first",
         [](FILE *s) {
             Vev_Printf(s, "a");
             Vev_Set_Text_Style(3);
             Vev_Printf(s, "b\n");
             Vev_End_Text(s);
         },
         OPEN + " a\n#END_OF_TEXT\n0x4\n0x0\n3\n-1\n b\n" + END},
        {"a reset inside a block starts a new paragraph though the format is equal",
         [](FILE *s) {
             Vev_Printf(s, "a\n");
             Vev_Reset_Text_Format();
             Vev_Printf(s, "b\n");
             Vev_End_Text(s);
         },
         OPEN + " a\n#END_OF_TEXT\n0x4\n0x0\n4\n-1\n b\n" + END},
        {"clearing tab stops writes an empty tab list",
         [&one](FILE *s) {
             Vev_Set_Tab_Stops(2, nullptr, one, 1);
             Vev_Printf(s, "a\n");
             EXPECT_EQ(Vev_Clear_Tab_Stops(), 1);
             Vev_Printf(s, "b\n");
             Vev_End_Text(s);
         },
         "\n#SHOWPARA\n0x40\n4\n0x0 1\n2 1\n-1\n a\n#END_OF_TEXT\n0x4\n0x40\n4\n0x0 0\n-1\n b\n" + END},
        {"empty texts and empty lines",
         [](FILE *s) {
             Vev_Printf(s, "%s", "");
             Vev_Printf(s, "\n");
             Vev_Printf(s, "x\n\ny\n");
             Vev_End_Text(s);
         },
         OPEN + " \n x\n \n y\n" + END},
        {"end spacing flag of the written format starts a new paragraph",
         [](FILE *s) {
             Vev_Printf(s, "a\n");
             Vev_Flag_End_Spacing();
             Vev_Printf(s, "b\n");
             Vev_End_Text(s);
         },
         OPEN + " a\n#END_OF_TEXT\n0x2004\n0x0\n4\n-1\n b\n" + END},
        {"end spacing flag goes into the closing spacing record",
         [](FILE *s) {
             Vev_Printf(s, "a\n");
             Vev_Flag_End_Spacing();
             Vev_End_Text(s);
         },
         OPEN + " a\n#END_OF_TEXT\n0x2000\n-1\n"},
        {"bit 0x80 in both formats sets 0x100 in the spacing records",
         [](FILE *s) {
             Vev_Set_Format_Bits(0x80 | 0x1); // 0x1 is not a pass-through bit
             Vev_Printf(s, "a\n");
             Vev_Set_Text_Style(3);
             Vev_Printf(s, "b\n");
             Vev_End_Text(s);
         },
         "\n#SHOWPARA\n0x80\n4\n-1\n a\n#END_OF_TEXT\n0x104\n0x80\n3\n-1\n b\n#END_OF_TEXT\n0x100\n-1\n"},
        {"indents, factor and second distance in record order",
         [](FILE *s) {
             Vev_Set_Left_Indent(1.5);
             Vev_Set_Factor(2.0);
             Vev_Set_Distance2(0.4);
             Vev_Printf(s, "a\n");
             Vev_End_Text(s);
         },
         "\n#SHOWPARA\n0xc20\n4\n2 1.5 2 0\n2\n2 0.4\n-1\n a\n" + END},
        {"regular tab distance",
         [](FILE *s) {
             Vev_Set_Tab_Distance(2, 1.25);
             Vev_Printf(s, "a\n");
             Vev_End_Text(s);
         },
         "\n#SHOWPARA\n0x40\n4\n0x2\n2 1.25\n-1\n a\n" + END},
        {"unit codes per tab stop: 17 gives 1, 1 gives 1, 0 gives 4",
         [](FILE *s) {
             const int units[3] = {17, 1, 0};
             const double stops[3] = {1, 2, 3};
             Vev_Set_Tab_Stops(2, units, stops, 3);
             Vev_Printf(s, "a\n");
             Vev_End_Text(s);
         },
         "\n#SHOWPARA\n0x40\n4\n0x0 3\n1 1\n1 2\n4 3\n-1\n a\n" + END},
        {"the format is reset after the block: next block is the default",
         [](FILE *s) {
             Vev_Set_Text_Style(5);
             Vev_Printf(s, "a\n");
             Vev_End_Text(s);
             Vev_Printf(s, "b\n");
             Vev_End_Text(s);
         },
         "\n#SHOWPARA\n0x0\n5\n-1\n a\n" + END + OPEN + " b\n" + END},
    };
    for (const Text_Case &c : cases) {
        Vev_End_Text(nullptr);
        Captured_Stream s;
        c.actions(s.get());
        EXPECT_EQ(s.Text(), c.expected) << c.name;
    }
}

TEST_F(VevText, TabStopsAreCutAtOneHundred)
{
    std::vector<double> stops(150);
    for (int i = 0; i < 150; ++i)
        stops[i] = i + 1;
    Vev_Set_Tab_Stops(2, nullptr, stops.data(), 150);
    Vev_Printf(out.get(), "a\n");
    Vev_End_Text(out.get());
    std::string expected = "\n#SHOWPARA\n0x40\n4\n0x0 100\n";
    for (int i = 1; i <= 100; ++i)
        expected += "2 " + std::to_string(i) + "\n";
    expected += "-1\n a\n" + END;
    EXPECT_EQ(out.Text(), expected);
}

TEST_F(VevText, EndTextWithoutOpenBlockWritesNothing)
{
    EXPECT_EQ(Vev_End_Text(out.get()), -1);
    EXPECT_EQ(out.Text(), "");
    EXPECT_FALSE(Vev_Text_Block_Open());
    // A missing stream closes the block without writing and resets the format.
    Vev_Printf(out.get(), "a");
    Vev_Set_Text_Style(3);
    EXPECT_EQ(Vev_End_Text(nullptr), -1);
    EXPECT_FALSE(Vev_Text_Block_Open());
    EXPECT_EQ(Vev_Get_Text_Style(), 4);
}

// Every line of a text opens with a blank unless it continues an open
// line; an empty line is the blank alone, and a zero byte ends its line's
// text.
TEST_F(VevText, LinesOfATextOpenWithABlank)
{
    EXPECT_EQ(Vev_Printf(out.get(), "a%cb\nc\n\nd", 0), 0);
    EXPECT_EQ(Vev_Printf(out.get(), "e\nf"), 0);
    Vev_End_Text(out.get());
    EXPECT_EQ(out.Text(), OPEN + " a\n c\n \n de\n f\n" + END);
}

TEST_F(VevText, TooLongTextIsRefusedWithNothingWritten)
{
    const std::string fits(999, 'x');
    const std::string too_long(1000, 'x');
    // Outside a block: no block is opened.
    EXPECT_EQ(Vev_Printf(out.get(), "%s", too_long.c_str()), -1);
    EXPECT_EQ(out.Text(), "");
    EXPECT_FALSE(Vev_Text_Block_Open());
    // Inside a block: the block is left as it was.
    EXPECT_EQ(Vev_Printf(out.get(), "%s", fits.c_str()), 0);
    const std::string before = out.Text();
    EXPECT_EQ(Vev_Printf(out.get(), "%s", too_long.c_str()), -1);
    EXPECT_EQ(out.Text(), before);
    EXPECT_EQ(Vev_Printf(nullptr, "a"), -1);
    Vev_End_Text(out.get());
    EXPECT_EQ(out.Text(), OPEN + " " + fits + "\n" + END);
}

namespace {
int Failing_Fprintf(FILE *, const char *, ...)
{
    return -1;
}
} // namespace

TEST_F(VevText, FailedWriteIsReportedAndEndTextStillResets)
{
    Orv_Stdio_Table failing = *ORV_STDIO_FCT;
    failing.fprintf = Failing_Fprintf;
    ASSERT_EQ(ORVSetStdioFctPtr(&failing), 1);
    EXPECT_EQ(Vev_Printf(out.get(), "a\n"), -1);
    ORVSetStdioFctPtr(nullptr);

    Vev_Printf(out.get(), "a\n");
    Vev_Set_Text_Style(3);
    ASSERT_EQ(ORVSetStdioFctPtr(&failing), 1);
    EXPECT_EQ(Vev_End_Text(out.get()), -1);
    ORVSetStdioFctPtr(nullptr);
    EXPECT_FALSE(Vev_Text_Block_Open());
    EXPECT_EQ(Vev_Get_Text_Style(), 4);
}

namespace {
int Line_Writer_With_Data(FILE *stream, intptr_t user_data)
{
    return std::fprintf(stream, "data %lld\n", static_cast<long long>(user_data)) >= 0;
}
int Refusing_Writer(FILE *, intptr_t)
{
    return 0;
}
} // namespace

TEST_F(VevText, ParagraphBlockCallsLineWritersWithUserData)
{
    Vev_Text_Format format = VEV_DEFAULT_FORMAT;
    format.line_writer_2 = Line_Writer_With_Data;
    format.user_data = static_cast<intptr_t>(0x123456789LL); // wider than 32 bits
    format.int_pair[1] = 7;
    format.flags = 0x8 | 0x1; // 0x1 is recomputed (no line writer 1)
    EXPECT_EQ(Vev_Write_Showpara(out.get(), &format, 0), 0);
    EXPECT_EQ(out.Text(), "0x20a\ndata 4886718345\n4\n0 7\n");

    format.line_writer_2 = Refusing_Writer;
    EXPECT_EQ(Vev_Write_Showpara(out.get(), &format, 0), -1);
    EXPECT_EQ(Vev_Write_Showpara(nullptr, &format, 1), -1);
}

TEST_F(VevText, LowLevelBlockWriters)
{
    Vev_Spacing spacing = {VEV_SPC_PARA_FOLLOWS | 0x2000u, 0.5, 2};
    Vev_Text_Format format = VEV_DEFAULT_FORMAT;
    format.text_style = 3;
    EXPECT_EQ(Vev_Put_Format_Change(out.get(), &spacing, &format), 0);
    EXPECT_EQ(Vev_Put_End_Marker(out.get()), 0);
    EXPECT_EQ(Vev_Put_End_Of_Text(out.get()), 0);
    EXPECT_EQ(Vev_Put_End_Spacing(out.get(), &spacing), 0); // bit 0x4 cleared
    spacing.distance = 0.0;                                 // bit 0x1000 recomputed
    EXPECT_EQ(Vev_Put_End_Spacing(out.get(), &spacing), 0);
    EXPECT_EQ(Vev_Write_Spacing_Para(out.get(), nullptr, 1), 0);
    EXPECT_EQ(Vev_Put_Showpara(out.get(), nullptr), 0);
    EXPECT_EQ(out.Text(), "0x3004\n2 0.5\n0x0\n3\n-1\n#END_OF_TEXT\n0x3000\n2 0.5\n-1\n"
                          "0x2000\n-1\n0x0\n-1\n\n#SHOWPARA\n0x0\n4\n");
    EXPECT_EQ(Vev_Put_End_Marker(nullptr), -1);
    EXPECT_EQ(Vev_Put_Format_Change(nullptr, &spacing, &format), -1);
}

// The list's running text never shows a negative zero: a strain of
// -0.001 per mille written with two decimals reads 0.00, a real negative
// value keeps its sign.
TEST_F(VevText, NoNegativeZeroInTheText)
{
    EXPECT_EQ(Vev_Printf(out.get(), "¥╬\\cV,░╬r = %.2lfë, ¥╬\\sV,░╬r = %.2lfë, %.1f, %.2lf\n", -0.001, -0.0, -0.04,
                         -0.02),
              0);
    Vev_End_Text(out.get());
    EXPECT_EQ(out.Text(), OPEN + " ¥╬\\cV,░╬r = 0.00ë, ¥╬\\sV,░╬r = 0.00ë, 0.0, -0.02\n" + END);
}
