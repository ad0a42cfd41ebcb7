// The remark writers and sheet, error lists and names between « and ».
#include <gtest/gtest.h>

#include <string>

#include "frame/mem_alloc.h"
#include "frame/output_list_header.h"
#include "frame/position_path.h"
#include "frame/position_state.h"
#include "frame/user_comment.h"
#include "platform/gui/event_queue.h"
#include "platform/gui/font.h"
#include "platform/gui/screen.h"
#include "platform/log.h"
#include "tests/report/vev_capture.h"
#include "tests/support/global_state.h"
#include "tests/support/scratch_dir.h"

namespace {

bool Log_Has(const std::string &line)
{
    for (const std::string &l : Platform_Log_Lines())
        if (l.find(line) != std::string::npos)
            return true;
    return false;
}

class Comment : public ::testing::Test {
  protected:
    void SetUp() override
    {
        Reset_Report_Globals();
        Init_RFont();
        Set_RFont(0x1000);
        COMMENT_WRAP_WIDTH = COMMENT_WRAP_BLOCK;
        Platform_Log_Clear();
    }
};

// The lines as the output list holds them, without the paragraph block.
std::string Lines(const char *text)
{
    Captured_Stream out;
    Write_Comment_Lines(out.get(), text);
    Vev_End_Text(out.get());
    std::string all = out.Text();
    const std::string open = "\n#SHOWPARA\n0x0\n4\n-1\n";
    size_t start = all.find(open);
    size_t end = all.find("#END_OF_TEXT");
    if (start == std::string::npos || end == std::string::npos)
        return all;
    start += open.size();
    return all.substr(start, end - start);
}

TEST_F(Comment, LinesEndAtLineFeedsAndEmptyLinesKeepTheirPlace)
{
    EXPECT_EQ(Lines("\n\n"), "  \n  \n");
    EXPECT_EQ(Lines("eins\nzwei"), " eins\n zwei\n");
    EXPECT_EQ(Lines(""), "");
}

TEST_F(Comment, LongLinesBreakAfterTheirLastBlankOrAtTheWidth)
{
    // At width 100 pixels a line takes what fits and is cut after its last
    // blank; a word wider than the width is cut where the width ends.
    const int width = 100;
    std::string words = "aaaa bbbb cccc dddd eeee ffff gggg";
    size_t n = Comment_Line_Length(words.c_str(), width);
    ASSERT_GT(n, 0u);
    ASSERT_LT(n, words.size());
    EXPECT_EQ(words[n - 1], ' ');
    EXPECT_LE(pxQTxX(words.c_str(), static_cast<int>(n), nullptr, nullptr, nullptr, nullptr), width);
    std::string word(60, 'm');
    n = Comment_Line_Length(word.c_str(), width);
    EXPECT_LE(pxQTxX(word.c_str(), static_cast<int>(n), nullptr, nullptr, nullptr, nullptr), width);
    EXPECT_GT(pxQTxX(word.c_str(), static_cast<int>(n + 1), nullptr, nullptr, nullptr, nullptr), width);
}

// The list's lines are measured as code-page-850 letters: a remark with
// the bytes that the screen shows as per mille (0x89, wider there) and the
// diameter sign (0x8C) breaks where the same text with e diaeresis' base
// letter e and i circumflex' base letter i breaks (same advances in the font).
TEST_F(Comment, SymbolBytesWrapAsTheirLetters)
{
    const int width = 100;
    std::string symbols(40, '\x89'), letters(40, 'e');
    EXPECT_EQ(Comment_Line_Length(symbols.c_str(), width), Comment_Line_Length(letters.c_str(), width));
    symbols.assign(40, '\x8C');
    letters.assign(40, 'i');
    EXPECT_EQ(Comment_Line_Length(symbols.c_str(), width), Comment_Line_Length(letters.c_str(), width));
    // 7 pixels per e at 12 px: 14 letters fit into 100 pixels, 15 do not.
    EXPECT_EQ(Comment_Line_Length(std::string(40, '\x89').c_str(), width), 14u);
}

TEST_F(Comment, RemarksWithoutBlanksEndAtAnyWidth)
{
    // Width 0 (a writer that sets none) and the hard cut of 110 characters
    // for a text without blanks: every line takes at least one character.
    std::string text(250, 'x');
    EXPECT_EQ(Comment_Line_Length(text.c_str(), 0), 1u);
    EXPECT_EQ(Comment_Line_Length(text.c_str(), 1000000), static_cast<size_t>(COMMENT_HARD_CUT));
    COMMENT_WRAP_WIDTH = 0;
    std::string lines = Lines("abc");
    EXPECT_EQ(lines, " a\n b\n c\n");
    COMMENT_WRAP_WIDTH = 1000000;
    lines = Lines(text.c_str());
    EXPECT_EQ(lines, " " + std::string(110, 'x') + "\n " + std::string(110, 'x') + "\n " + std::string(30, 'x') + "\n");
}

TEST_F(Comment, BlockWriterKeepsAndRestoresTheMargins)
{
    Captured_Stream out;
    Write_User_Comment_Block(out.get(), " ");
    EXPECT_EQ(out.Text(), ""); // a single blank is no remark
    Write_User_Comment_Block(out.get(), "Hinweis");
    std::string text = out.Text();
    size_t push = text.find("#VEV_PUSHMARGINS\n"), margins = text.find("#VEV_MARGINS 1 1.4 0\n"),
           line = text.find(" Hinweis\n"), pop = text.find("#VEV_POPMARGINS 0x100000\n");
    ASSERT_NE(push, std::string::npos) << text;
    EXPECT_LT(push, margins);
    EXPECT_LT(margins, line);
    EXPECT_LT(line, pop);
    EXPECT_NE(text.find("UserCommentLogo.ocm"), std::string::npos);
    EXPECT_EQ(COMMENT_WRAP_WIDTH, COMMENT_WRAP_BLOCK);
    Captured_Stream plain;
    Write_User_Comment_Plain(plain.get(), "Hinweis");
    EXPECT_EQ(plain.Text().find("#VEV_PUSHMARGINS"), std::string::npos);
    EXPECT_EQ(COMMENT_WRAP_WIDTH, COMMENT_WRAP_PLAIN);
}

TEST_F(Comment, ClosedSheetKeepsTheOldText)
{
    // Nothing is scripted: the sheet closes as the window's close button.
    EXPECT_EQ(Edit_User_Comment(nullptr, "Vorbemerkungen"), nullptr);
    char text[] = "alt";
    EXPECT_EQ(Edit_User_Comment(text, "Vorbemerkungen"), text);
}

// Escape with the caret in the text cancels the sheet: the typed letters
// and the click on "bestätigen" after it change nothing.
TEST_F(Comment, EscapeInTheTextCancelsTheSheet)
{
    Platform_Clear_Events();
    Platform_Push_Click(600, 420);
    for (const char *p = "neu"; *p; ++p)
        Platform_Push_Key(static_cast<unsigned char>(*p));
    Platform_Push_Key(27);
    Platform_Push_Click(912, 379);
    char text[] = "alt";
    EXPECT_EQ(Edit_User_Comment(text, "Vorbemerkungen"), text);
    EXPECT_STREQ(text, "alt");
    EXPECT_EQ(Platform_Pending_Events(), 1); // the click was not the sheet's
    Platform_Clear_Events();
}

TEST_F(Comment, NewRemarkIsTypedIntoTheBoxAndConfirmed)
{
    // The sheet in the middle of the screen: text box (350, 406)..(929,
    // 701), "bestätigen" at (894, 361)..(930, 397). A new remark starts as a
    // single line feed, so the typed words stand before it.
    Platform_Clear_Events();
    Platform_Push_Click(600, 420);
    for (const char *p = "Hinweis: Fuge"; *p; ++p)
        Platform_Push_Key(static_cast<unsigned char>(*p));
    Platform_Push_Click(912, 379);
    char *text = Edit_User_Comment(nullptr, "Vorbemerkungen");
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "Hinweis: Fuge\n");
    Mem_Free(__FILE__, __LINE__, "test", text);
    EXPECT_EQ(Platform_Pending_Events(), 0);
}

TEST(QuotedName, HundredCharactersFitTheBuffer)
{
    FILE *f = std::tmpfile();
    const std::string name(100, 'n');
    ASSERT_EQ(Write_Quoted_Name(f, name.c_str()), 0);
    std::fputs("  «kurz»", f);
    std::rewind(f);
    char buffer[QUOTED_NAME_SIZE];
    ASSERT_EQ(Read_Quoted_Name(f, buffer), 0);
    EXPECT_EQ(std::string(buffer), name);
    ASSERT_EQ(Read_Quoted_Name(f, buffer), 0);
    EXPECT_STREQ(buffer, "kurz");
    EXPECT_EQ(Read_Quoted_Name(f, buffer), 1); // end of the file
    EXPECT_EQ(Read_Quoted_Name(nullptr, buffer), 1);
    std::fclose(f);
}

TEST(ErrorList, WrittenShownAndCopied)
{
    Scratch_Dir dir;
    Set_Position_Path((dir.Path() + "/POS").c_str());
    FILE_ID = 1;
    EXPECT_EQ(Write_Error_Line(nullptr, 7, "nichts"), 7);
    FILE *list = Open_Error_List("_01.ERR");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Write_Error_Line(list, 3, "Fehler A"), 3);
    Write_Error_Line(list, 3, "Fehler B");
    Platform_Log_Clear();
    Show_Error_List(list);
    EXPECT_TRUE(Log_Has("Fehlermeldungen (2 rows)"));
    EXPECT_TRUE(Log_Has("  Fehler B"));
    Captured_Stream target;
    EXPECT_EQ(Write_Check_Failed(target.get(), list), 0);
    EXPECT_EQ(target.Text(), " ╬bDer Nachweis kann nicht geführt werden ==>╬r\n#END_OF_TEXT\n"
                             "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Fehler A\n Fehler B\n#END_OF_TEXT\n#END_OF_TEXT\n");
    EXPECT_EQ(Copy_Error_List(nullptr, list), 1);
    std::fclose(list);
    Set_Position_Path("");
}

} // namespace
