// Text blocks "TXB%d": chunking at 100 characters, line feeds, empty and
// missing texts, headers shorter or longer than their chunks, damaged
// lengths that must not allocate, and the small string routines.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include <unistd.h>

#include "frame/mem_alloc.h"
#include "orvlib/string_copies.h"
#include "orvlib/text_block.h"

namespace {

// A temporary file holding `content`, positioned at its start.
FILE *File_With(const std::string &content)
{
    FILE *f = std::tmpfile();
    std::fwrite(content.data(), 1, content.size(), f);
    std::rewind(f);
    return f;
}

std::string Written(const char *text)
{
    FILE *f = std::tmpfile();
    EXPECT_EQ(Write_Text_Block(f, text), 0);
    std::string out;
    std::rewind(f);
    for (int c = std::fgetc(f); c != EOF; c = std::fgetc(f))
        out += char(c);
    std::fclose(f);
    return out;
}

std::string Chunk(const std::string &text)
{
    return "\xAE" + text + "\xAF\n";
}

// Reads one block from content; "<null>" for a null answer.
std::string Read_Back(const std::string &content)
{
    FILE *f = File_With(content);
    char *text = Read_Text_Block(f);
    std::fclose(f);
    std::string out = text ? std::string(text) : "<null>";
    Free_String(text);
    return out;
}

TEST(TextBlock, ChunksOfAtMostHundredCharacters)
{
    // 230 = 100 + 100 + 30; 100 fits one chunk, 101 needs a second of 1.
    const std::string a(100, 'a'), b(100, 'b'), c(30, 'c');
    EXPECT_EQ(Written((a + b + c).c_str()), "TXB230\n" + Chunk(a) + Chunk(b) + Chunk(c));
    EXPECT_EQ(Written(a.c_str()), "TXB100\n" + Chunk(a));
    EXPECT_EQ(Written((a + "x").c_str()), "TXB101\n" + Chunk(a) + Chunk("x"));
    for (const std::string &text : {a + b + c, a, a + "x"})
        EXPECT_EQ(Read_Back(Written(text.c_str())), text);
}

TEST(TextBlock, LineFeedsTravelAsByteOneAndComeBack)
{
    const char *text = "Zeile 1\nZeile 2\n\nÄnderung ß";
    std::string block = Written(text);
    EXPECT_EQ(block, "TXB27\n" + Chunk("Zeile 1\x01Zeile 2\x01\x01\x8Enderung \xE1"));
    EXPECT_EQ(Read_Back(block), text);
}

TEST(TextBlock, EmptyAndMissingTextsWriteZeroAndReadAsNull)
{
    EXPECT_EQ(Written(""), "TXB0\n");
    EXPECT_EQ(Written(nullptr), "TXB0\n");
    EXPECT_EQ(Read_Back("TXB0\n"), "<null>");
    EXPECT_EQ(Read_Back("TXB-4\n" + Chunk("abcd")), "<null>");
    EXPECT_EQ(Read_Back("TBX5\n" + Chunk("abcde")), "<null>");
    EXPECT_EQ(Read_Back(""), "<null>");
    EXPECT_EQ(Write_Text_Block(nullptr, "x"), 1);
    EXPECT_EQ(Read_Text_Block(nullptr), nullptr);
}

TEST(TextBlock, AnnouncedLengthDecidesWhereTheTextEnds)
{
    // A header of 50 with a chunk of 60 gives the first 50 characters;
    // leading line feeds, carriage returns and blanks are skipped; the
    // stream then stands behind the chunks read.
    std::string sixty(60, 'z');
    EXPECT_EQ(Read_Back(" \r\n\nTXB50\n" + Chunk(sixty)), std::string(50, 'z'));
    FILE *f = File_With("TXB3\r\n" + Chunk("abc") + "weiter");
    char *text = Read_Text_Block(f);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "abc");
    char rest[16] = {};
    EXPECT_EQ(std::fscanf(f, " %15s", rest), 1);
    EXPECT_STREQ(rest, "weiter");
    Free_String(text);
    std::fclose(f);
}

TEST(TextBlock, DamagedLengthsAnswerNullWithoutAllocating)
{
    // The next allocation is set to fail: when the reader does not ask for
    // memory, the failure is still waiting afterwards.
    struct Case {
        std::string content;
        const char *why;
    } cases[] = {
        {"TXB2000000000\n" + Chunk("abc"), "larger than the rest of the file"},
        {"TXB99999999999999999999\n" + Chunk("abc"), "beyond any int"},
        {"TXB230\n" + Chunk(std::string(100, 'a')), "cut in the middle: rest shorter"},
    };
    for (const Case &c : cases) {
        Mem_Fail_Allocation_After(0);
        EXPECT_EQ(Read_Back(c.content), "<null>") << c.why;
        void *probe = Mem_Malloc(__FILE__, __LINE__, "probe", 8);
        EXPECT_EQ(probe, nullptr) << c.why << ": the reader allocated";
        Mem_Free(__FILE__, __LINE__, "probe", probe);
        Mem_Fail_Allocation_After(-1);
    }
}

TEST(TextBlock, LengthBeyondHundredThousandChunksIsRefusedOnAPipe)
{
    // A pipe cannot tell how many bytes are left: only the limit of
    // 100000 chunks of 100 characters stands between the header and the
    // allocation.
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const char header[] = "TXB10000001\n\xAE" "abc\xAF\n";
    ASSERT_EQ(write(ends[1], header, sizeof header - 1), ssize_t(sizeof header - 1));
    close(ends[1]);
    FILE *f = fdopen(ends[0], "r");
    Mem_Fail_Allocation_After(0);
    EXPECT_EQ(Read_Text_Block(f), nullptr);
    void *probe = Mem_Malloc(__FILE__, __LINE__, "probe", 8);
    EXPECT_EQ(probe, nullptr) << "the reader allocated";
    Mem_Free(__FILE__, __LINE__, "probe", probe);
    Mem_Fail_Allocation_After(-1);
    std::fclose(f);
}

TEST(TextBlock, BlockCutBeforeOtherDataAnswersWhatWasRead)
{
    // Enough bytes follow, but the second chunk is missing: the first
    // chunk's 100 characters come back.
    std::string a(100, 'a');
    std::string content = "TXB230\n" + Chunk(a) + "#NEXT " + std::string(300, '-') + "\n";
    EXPECT_EQ(Read_Back(content), a);
}

TEST(TextBlock, NoMemoryAnswersNullAndTheProgramGoesOn)
{
    Mem_Fail_Allocation_After(0);
    EXPECT_EQ(Read_Back("TXB3\n" + Chunk("abc")), "<null>");
    Mem_Fail_Allocation_After(-1);
}

TEST(StringCopies, DuplicateSizeAndFree)
{
    char *copy = Duplicate_String_Len("abcdef", 3);
    ASSERT_NE(copy, nullptr);
    EXPECT_STREQ(copy, "abc");
    EXPECT_EQ(copy[3], '\0');
    EXPECT_EQ(Get_String_Size(copy), 4);
    EXPECT_EQ(Free_String(copy), nullptr);
    // Room beyond the text is zero-filled; a null text gives a line feed.
    copy = Duplicate_String_Len("ab", 6);
    for (int i = 2; i <= 6; ++i)
        EXPECT_EQ(copy[i], '\0') << i;
    Free_String(copy);
    copy = Duplicate_String_Len(nullptr, 5);
    EXPECT_STREQ(copy, "\n");
    Free_String(copy);
    EXPECT_EQ(Get_String_Size(nullptr), 0);
    EXPECT_EQ(Duplicate_String_Len("x", -1), nullptr);
    Mem_Fail_Allocation_After(0);
    EXPECT_EQ(Duplicate_String_Len("x", 4), nullptr);
    Mem_Fail_Allocation_After(-1);
    EXPECT_EQ(Free_String(nullptr), nullptr);
}

} // namespace
