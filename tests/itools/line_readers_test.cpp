// Keyword search, guillemet texts and whole lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "itools/line_readers.h"
#include "tests/itools/text_stream.h"

namespace {
TEST(FindKeyLine, FoundAtLineStartOnly)
{
    Text_Stream f("  #EC2 indented\n#EC20\n#EC2 NA Deutschland\n");
    EXPECT_EQ(Find_Key_Line("#EC2", f.get(), nullptr), 1);
    // The line with a digit right behind the key is the first match.
    EXPECT_EQ(f.rest(), "#EC2 NA Deutschland\n");
    // Each search starts at the beginning: the same line again.
    EXPECT_EQ(Find_Key_Line("#EC2", f.get(), nullptr), 1);
    EXPECT_EQ(f.rest(), "#EC2 NA Deutschland\n");
}

TEST(FindKeyLine, NumberAfterTheKey)
{
    struct Case {
        const char *text;
        int found;
        int value;
    };
    const Case cases[] = {
        {"x\n#EC2 17\n", 1, 17},       {"#EC217\n", 1, 17},   {"#EC2\t-4 rest\n", 1, -4},
        {"#EC2 x17\n", 1, -99},        {"#EC2\n17\n", 1, -99}, {"#EC3 17\n", 0, -99},
        {"#EC2 17\r\n", 1, 17},        {"#EC2 99999999999\n", 1, 2147483647},
    };
    for (const Case &c : cases) {
        Text_Stream f(c.text);
        int value = -99;
        EXPECT_EQ(Find_Key_Line("#EC2", f.get(), &value), c.found) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

TEST(FindKeyLine, MissingKeyLeavesTheStreamAtItsEnd)
{
    Text_Stream f("#EC0\n1 2 3\n#EC3\n");
    std::fgetc(f.get());
    EXPECT_EQ(Find_Key_Line("#EC2", f.get(), nullptr), 0);
    EXPECT_EQ(std::fgetc(f.get()), EOF);
    EXPECT_EQ(Find_Key_Line(nullptr, f.get(), nullptr), 0);
    EXPECT_EQ(Find_Key_Line("#EC0", nullptr, nullptr), 0);
    // The stream is still usable: the next search finds its key.
    EXPECT_EQ(Find_Key_Line("#EC3", f.get(), nullptr), 1);
}

TEST(FindKeyLine, LongLinesAreReadInPieces)
{
    // A line of 1116 characters: its first piece holds 510, the second piece
    // begins with the key and counts as a line beginning.
    std::string text(510, 'a');
    text += "#KEY 5";
    text += std::string(600, 'b') + "\n#KEY 7\n";
    Text_Stream f(text);
    int value = 0;
    EXPECT_EQ(Find_Key_Line("#KEY", f.get(), &value), 1);
    EXPECT_EQ(value, 5);
    EXPECT_EQ(f.rest().substr(0, 5), "bbbbb"); // behind the piece read

    // A key longer than a piece never matches.
    std::string long_key(600, 'k');
    Text_Stream g(long_key + "\n");
    EXPECT_EQ(Find_Key_Line(long_key.c_str(), g.get(), nullptr), 0);
}

TEST(ReadGuillemetString, Texts)
{
    char buffer[256];
    {
        Text_Stream f(" \n\xAE\xAF");
        EXPECT_EQ(Read_Guillemet_String(f.get(), buffer), 0);
        EXPECT_STREQ(buffer, "");
    }
    {
        Text_Stream f("abc");
        EXPECT_EQ(Read_Guillemet_String(f.get(), buffer), -1);
        EXPECT_EQ(std::fgetc(f.get()), 'b');
    }
    {
        Text_Stream f("\r\n\t\xAEK\x94ln\xAF rest"); // CRLF before the text; ö inside
        EXPECT_EQ(Read_Guillemet_String(f.get(), buffer), 4);
        EXPECT_STREQ(buffer, "K\x94ln");
        EXPECT_EQ(f.rest(), " rest");
    }
    {
        Text_Stream f("\xAE");
        EXPECT_EQ(Read_Guillemet_String(f.get(), buffer), 0);
    }
    {
        std::string letters;
        for (int i = 0; i < 300; ++i)
            letters += static_cast<char>('a' + i % 26);
        Text_Stream f("\xAE" + letters);
        EXPECT_EQ(Read_Guillemet_String(f.get(), buffer), 255);
        EXPECT_EQ(std::string(buffer), letters.substr(0, 255));
        // The next read starts at letter 256, which is not 0xAE.
        EXPECT_EQ(Read_Guillemet_String(f.get(), buffer), -1);
        EXPECT_EQ(f.rest(), letters.substr(256));
    }
    EXPECT_EQ(Read_Guillemet_String(nullptr, buffer), -1);
}

// A field of an answer file: a text of 300 letters is cut to 255, and the
// next field is read behind its closing 0xAF; texts of 255 and fewer
// characters read as Read_Guillemet_String reads them.
TEST(ReadGuillemetField, LongTextPassedOverToItsEnd)
{
    char buffer[256];
    for (size_t length : {size_t(300), size_t(255), size_t(254)}) {
        SCOPED_TRACE(length);
        const std::string text(length, 'x');
        Text_Stream f("\xAE" + text + "\xAF \xAEnext\xAF");
        EXPECT_EQ(Read_Guillemet_Field(f.get(), buffer), int(std::min<size_t>(length, 255)));
        EXPECT_EQ(std::string(buffer), text.substr(0, 255));
        EXPECT_EQ(Read_Guillemet_Field(f.get(), buffer), 4);
        EXPECT_STREQ(buffer, "next");
    }
    Text_Stream f("\xAE" + std::string(300, 'x')); // no end: the file's end
    EXPECT_EQ(Read_Guillemet_Field(f.get(), buffer), 255);
    EXPECT_EQ(f.rest(), "");
}

TEST(ReadLineNoNewline, StripsLineFeedAndCarriageReturn)
{
    Text_Stream f("one\r\ntwo\nthree\r\n\r\nlast");
    char buffer[8];
    const char *expected[] = {"one", "two", "three", "", "last"};
    for (const char *e : expected) {
        ASSERT_EQ(Read_Line_No_Newline(buffer, sizeof buffer, f.get()), buffer);
        EXPECT_STREQ(buffer, e);
    }
    EXPECT_EQ(Read_Line_No_Newline(buffer, sizeof buffer, f.get()), nullptr);
    EXPECT_EQ(Read_Line_No_Newline(nullptr, 8, f.get()), nullptr);
    EXPECT_EQ(Read_Line_No_Newline(buffer, 0, f.get()), nullptr);
    EXPECT_EQ(Read_Line_No_Newline(buffer, 8, nullptr), nullptr);

    // A line longer than the buffer comes in pieces; nothing is overrun.
    Text_Stream g("abcdefghijk\n");
    char small[5] = {0, 0, 0, 0, 'X'};
    ASSERT_NE(Read_Line_No_Newline(small, 4, g.get()), nullptr);
    EXPECT_STREQ(small, "abc");
    EXPECT_EQ(small[4], 'X');
}

TEST(ReadWholeLine, AnyLengthWithoutLineEnds)
{
    const std::string long_line(600, 'x');
    Text_Stream f(long_line + "\r\n\nvor\rmitte\r\nlast");
    std::string line;
    const char *expected[] = {nullptr, "", "vor\rmitte", "last"}; // the first is the long line
    for (const char *e : expected) {
        ASSERT_TRUE(Read_Whole_Line(f.get(), &line));
        EXPECT_EQ(line, e ? std::string(e) : long_line);
    }
    EXPECT_FALSE(Read_Whole_Line(f.get(), &line)); // the end of the file
    EXPECT_TRUE(line.empty());
    EXPECT_FALSE(Read_Whole_Line(nullptr, &line));
    EXPECT_FALSE(Read_Whole_Line(f.get(), nullptr));
}
} // namespace
