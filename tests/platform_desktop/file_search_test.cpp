// Wildcard matching and the folder search.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/desktop/file_search.h"
#include "tests/support/scratch_dir.h"

TEST(FileSearch, WildcardMatch)
{
    struct Case {
        const char *pattern;
        const char *text;
        bool fold;
        bool match;
    } cases[] = {
        {"*", "", false, true},
        {"*", "abc", false, true},
        {"_07_*.vev", "_07_SED.vev", false, true},
        {"_07_*.vev", "_07_SED.VEV", false, false},
        {"_07_*.vev", "_07_SED.VEV", true, true},
        {"_0?.INP", "_07.INP", false, true},
        {"_0?.INP", "_007.INP", false, false},
        {"a*b*c", "aXbYbZc", false, true},
        {"a*b*c", "aXbYbZ", false, false},
        {"[1]", "1", false, false}, // '[' is a plain byte
        {"[1]", "[1]", false, true},
        {"*.*", "NAD", false, false},
        {"", "", false, true},
        {"", "x", false, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Wildcard_Match(c.pattern, c.text, c.fold), c.match) << c.pattern << " / " << c.text;
}

TEST(FileSearch, FindsFilesOfAFolderNotFolders)
{
    Scratch_Dir dir;
    for (const char *name : {"a.txt", "b.TXT", "c.dat"})
        Write_File(dir.File(name), "x");
    std::filesystem::create_directory(dir.File("d.txt"));

    for (std::string pattern : {dir.Path() + "/*.txt", dir.Path() + "\\*.txt"}) {
        DOS_Find_Record record;
        std::vector<std::string> hits;
        for (int hit = DOSFindFirstFile(pattern.c_str(), &record); hit; hit = DOSFindNext(&record))
            hits.push_back(record.name);
        DOSFindClose(&record);
        DOSFindClose(&record); // a closed record is allowed
        std::sort(hits.begin(), hits.end());
        EXPECT_EQ(hits, (std::vector<std::string>{"a.txt", "b.TXT"})) << pattern;
    }

    DOS_Find_Record record;
    EXPECT_EQ(DOSFindFirstFile((dir.Path() + "/*.xyz").c_str(), &record), 0);
    EXPECT_EQ(record.dir, nullptr);
    EXPECT_EQ(DOSFindFirstFile((dir.Path() + "/missing/*").c_str(), &record), 0);
    EXPECT_EQ(DOSFindFirstFile(nullptr, &record), 0);

    // Without a folder part the current folder is searched.
    dir.Enter();
    ASSERT_EQ(DOSFindFirstFile("c.*", &record), 1);
    EXPECT_STREQ(record.name, "c.dat");
    EXPECT_EQ(DOSFindNext(&record), 0);
    DOSFindClose(&record);
}

TEST(FileSearch, FolderSearchFindsFoldersOnly)
{
    Scratch_Dir dir;
    std::filesystem::create_directory(dir.File("Stuetze"));
    std::filesystem::create_directory(dir.File("platte"));
    Write_File(dir.File("APP0050.DEF"), "x");
    DOS_Find_Record record;
    std::vector<std::string> hits;
    for (int hit = DOSFindFirstDirectory((dir.Path() + "/*").c_str(), &record); hit; hit = DOSFindNext(&record))
        hits.push_back(record.name);
    DOSFindClose(&record);
    std::sort(hits.begin(), hits.end());
    EXPECT_EQ(hits, (std::vector<std::string>{"Stuetze", "platte"})); // never "." or ".."
    EXPECT_EQ(DOSFindFirstDirectory((dir.Path() + "/P*").c_str(), &record), 1); // letter case ignored
    EXPECT_STREQ(record.name, "platte");
    DOSFindClose(&record);
    EXPECT_EQ(DOSFindFirstDirectory((dir.Path() + "/APP*").c_str(), &record), 0);
}

TEST(FileSearch, AttributeChoosesFilesOrFolders)
{
    Scratch_Dir dir;
    Write_File(dir.File("POS1.WVK"), "x");
    std::filesystem::create_directory(dir.File("POS2.WVK"));
    DOS_Find_Record record;
    ASSERT_EQ(DOSFindFirst((dir.Path() + "/POS*.WVK").c_str(), 0, &record), 1);
    EXPECT_STREQ(record.name, "POS1.WVK");
    EXPECT_EQ(DOSFindNext(&record), 0);
    DOSFindClose(&record);
    ASSERT_EQ(DOSFindFirst((dir.Path() + "/POS*.WVK").c_str(), DOS_ATTRIBUTE_FOLDER, &record), 1);
    EXPECT_STREQ(record.name, "POS2.WVK");
    DOSFindClose(&record);
}
