// old_file_shape_test.cpp - the lines of an older program's file against
// the lines its record is written in: a doubled, lost, split or joined line
// of numbers is found at its line; the type and the version may share a
// line; lines of text match lines of text, and a text line the reader
// passed over is no fault; the material block is compared only where asked.
// For older versions: values behind the record's end.
#include <gtest/gtest.h>

#include <string>

#include "beton/bemessung/old_file_shape.h"

namespace {

const Old_File_Span NONE = {-1, -1};

// A record as its writer writes it: type, version, two lines of numbers,
// a block (the lines "-20 1 2" and "x name"), two lines of numbers, a text
// line.
const std::string WRITTEN = " 0\n 97683\n 0\n 50 0 0 30 0 0\n-20 1 2\nx name\n 1\n 1 100 50 0 0 0\nErste Zeile\n";

// The block's place: from "-20" to the end of its last line (the name, or
// the value that stands in its place).
Old_File_Span Block_Of(const std::string &text)
{
    const size_t at = text.find("-20");
    const size_t name = text.find("name\n", at);
    const size_t end = name != std::string::npos ? name + 5 : text.find(" 7\n", at) + 3;
    return {static_cast<long>(at), static_cast<long>(end)};
}

} // namespace

TEST(Old_File_Shape, ADoubledLostSplitOrJoinedLineIsFoundAtItsLine)
{
    const struct {
        const char *what;
        std::string file;
        bool compare_block;
        long line; // 0: the same shape
        const char *words;
    } cases[] = {
        {"as written", WRITTEN, true, 0, ""},
        {"type and version on one line", "0 97683\n 0\n 50 0 0 30 0 0\n-20 1 2\nx name\n 1\n 1 100 50 0 0 0\nErste Zeile\n",
         true, 0, ""},
        {"CR LF and empty lines", " 0\r\n 97683\r\n\r\n 0\r\n 50 0 0 30 0 0\r\n-20 1 2\r\nx name\r\n 1\r\n 1 100 50 0 0 0\r\nErste\r\n",
         true, 0, ""},
        {"a doubled line", " 0\n 97683\n 0\n 50 0 0 30 0 0\n-20 1 2\nx name\n 1\n 1\n 1 100 50 0 0 0\nErste Zeile\n", true,
         8, "Zeile 8: 1 Werte, an dieser Stelle stehen im Datensatz 6 (eine Zeile doppelt, fehlend oder verschoben)"},
        {"a lost line", " 0\n 97683\n 0\n 50 0 0 30 0 0\n-20 1 2\nx name\n 1 100 50 0 0 0\nErste Zeile\n", true, 7,
         "Zeile 7: 6 Werte, an dieser Stelle stehen im Datensatz 1 (eine Zeile doppelt, fehlend oder verschoben)"},
        {"a split line", " 0\n 97683\n 0\n 50 0 0\n 30 0 0\n-20 1 2\nx name\n 1\n 1 100 50 0 0 0\nErste Zeile\n", true, 4,
         "Zeile 4: 3 Werte, an dieser Stelle stehen im Datensatz 6 (eine Zeile doppelt, fehlend oder verschoben)"},
        {"a line of values behind the record", WRITTEN + " 0\n", true, 10,
         "Zeile 10: 1 Werte, an dieser Stelle hat der Datensatz keine (eine Zeile doppelt oder verschoben)"},
        {"the last line of values lost", " 0\n 97683\n 0\n 50 0 0 30 0 0\n-20 1 2\nx name\n 1\nErste Zeile\n", true, 8,
         "Zeile 8: hier fehlt eine Zeile mit 6 Werten des Datensatzes (eine Zeile fehlend oder mit einer anderen "
         "zusammengefasst)"},
        {"a value where the record has a text", " 0\n 97683\n 0\n 50 0 0 30 0 0\n-20 1 2\n 7\n 1\n 1 100 50 0 0 0\nE\n",
         true, 6,
         "Zeile 6: 1 Werte, an dieser Stelle steht im Datensatz eine Textzeile (eine Zeile doppelt, fehlend oder "
         "verschoben)"},
        {"text lines the reader passed over", WRITTEN + "Zweite Zeile\nnoch eine\n", true, 0, ""},
        {"a block of another form, not compared",
         " 0\n 97683\n 0\n 50 0 0 30 0 0\n-20 1\n 2\nx name\n 1\n 1 100 50 0 0 0\nErste Zeile\n", false, 0, ""},
        {"the same block compared", " 0\n 97683\n 0\n 50 0 0 30 0 0\n-20 1\n 2\nx name\n 1\n 1 100 50 0 0 0\nErste Zeile\n",
         true, 5, "Zeile 5: 2 Werte, an dieser Stelle stehen im Datensatz 3 (eine Zeile doppelt, fehlend oder verschoben)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        char words[256];
        EXPECT_EQ(Old_File_Shape_Differs(c.file, Block_Of(c.file), WRITTEN, Block_Of(WRITTEN), c.compare_block, words,
                                         sizeof words),
                  c.line);
        EXPECT_STREQ(words, c.words);
    }
    // Without the block's places the files are compared whole.
    EXPECT_EQ(Old_File_Shape_Differs(WRITTEN, NONE, WRITTEN, NONE, false, nullptr, 0), 0);
}

// A file of an older version: its record's end where the reader stopped;
// values behind it are a line too many, text lines are not.
TEST(Old_File_Shape, ValuesBehindTheRecordOfAnOlderVersion)
{
    const std::string file = " 0\n 97650\n 1 2 3\n 4 5\n";
    const long end = static_cast<long>(file.size());
    char words[256];
    EXPECT_EQ(Old_File_Values_After_End(file, end, words, sizeof words), 0);
    EXPECT_EQ(Old_File_Values_After_End(file + "Bemerkung\n\n", end, words, sizeof words), 0);
    EXPECT_EQ(Old_File_Values_After_End(file + " 4 5\n", end, words, sizeof words), 5);
    EXPECT_STREQ(words, "Zeile 5: 2 Werte nach dem Ende des Datensatzes (eine Zeile doppelt oder verschoben)");
    // The reader stopped within a line: what is left of it counts.
    EXPECT_EQ(Old_File_Values_After_End(file, end - 3, words, sizeof words), 4);
    EXPECT_STREQ(words, "Zeile 4: 1 Werte nach dem Ende des Datensatzes (eine Zeile doppelt oder verschoben)");
}
