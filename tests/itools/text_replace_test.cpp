// Text replacement in a file: counts and results, lines longer than any
// buffer, the empty pattern, and failures that must leave the old file.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "itools/text_replace.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/scratch_dir.h"

TEST(Replace_In_File, ReplacesEveryOccurrence)
{
    Scratch_Dir dir;
    const std::string file = dir.File("pos.txt");
    struct Case {
        const char *before, *pattern, *replacement;
        int count;
        const char *after;
    } cases[] = {
        {"abcabc\nxx\n", "b", "BB", 2, "aBBcaBBc\nxx\n"},
        {"aaaa\n", "aa", "a", 2, "aa\n"},           // left to right, no overlap
        {"nur\nb\n", "b", "", 1, "nur\n\n"},        // a line emptied by its replacement
        {"kein Treffer\r\n", "x", "y", 0, "kein Treffer\r\n"},
        {"ohne Zeilenende", "ende", "END", 1, "ohne ZeilenEND"},
    };
    for (const Case &c : cases) {
        Write_File(file, c.before);
        EXPECT_EQ(Replace_In_File(file.c_str(), c.pattern, c.replacement), c.count) << c.before;
        EXPECT_EQ(Read_File(file), c.after) << c.before;
    }
    EXPECT_EQ(Folder_Names(dir.Path()), std::vector<std::string>{"pos.txt"}); // nothing left beside it

    // A line of 5000 characters with 100 matches, one every 50 characters.
    std::string line;
    for (int i = 0; i < 100; ++i)
        line += std::string(49, '.') + "x";
    Write_File(file, line + "\nEnde\n");
    EXPECT_EQ(Replace_In_File(file.c_str(), "x", "YY"), 100);
    std::string expected;
    for (int i = 0; i < 100; ++i)
        expected += std::string(49, '.') + "YY";
    EXPECT_EQ(Read_File(file), expected + "\nEnde\n");
}

TEST(Replace_In_File, RefusalsAndFailuresKeepTheOldFile)
{
    Scratch_Dir dir;
    const std::string file = dir.File("pos.txt");
    const std::string before = std::string(5000, 'b') + "\n";
    Write_File(file, before);
    EXPECT_EQ(Replace_In_File(file.c_str(), "", "x"), -1); // would never end
    EXPECT_EQ(Replace_In_File(nullptr, "b", "x"), -1);
    EXPECT_EQ(Replace_In_File(file.c_str(), "b", nullptr), -1);
    EXPECT_EQ(Replace_In_File(dir.File("fehlt.txt").c_str(), "b", "x"), -1);
    EXPECT_EQ(Read_File(file), before);

    // The new file cannot be written whole (a full disk): -1, the old file
    // byte for byte, no fresh file left beside it.
    EXPECT_EQ(Result_Under_File_Size_Limit(100, [&] { return Replace_In_File(file.c_str(), "b", "c") == -1 ? 0 : 1; }), 0);
    EXPECT_EQ(Read_File(file), before);
    EXPECT_EQ(Folder_Names(dir.Path()), std::vector<std::string>{"pos.txt"});

    // A folder that takes no new file (permissions do not stop root).
    if (geteuid() != 0) {
        ASSERT_EQ(chmod(dir.Path().c_str(), 0555), 0);
        EXPECT_EQ(Replace_In_File(file.c_str(), "b", "c"), -1);
        chmod(dir.Path().c_str(), 0755);
        EXPECT_EQ(Read_File(file), before);
    }
}
