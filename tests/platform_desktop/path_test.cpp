// Joining names, separators of both kinds and the case-insensitive lookup.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/desktop/path.h"
#include "tests/support/scratch_dir.h"

TEST(DesktopPath, JoinAndFilePart)
{
    struct Case {
        const char *folder;
        const char *name;
        const char *joined;
    } cases[] = {
        {"/data", "NAD", "/data/NAD"},
        {"/data/", "NAD", "/data/NAD"},
        {"C:\\ORV\\", "NAD", "C:\\ORV\\NAD"},
        {"", "NAD", "NAD"},
        {nullptr, "NAD", "NAD"},
    };
    char buf[64];
    for (const Case &c : cases)
        EXPECT_STREQ(Path_Join(buf, sizeof buf, c.folder, c.name), c.joined) << c.joined;
    char small[8];
    EXPECT_EQ(Path_Join(small, sizeof small, "/data", "NAD"), nullptr); // 9 characters
    EXPECT_STREQ(small, "/data/N");
    EXPECT_EQ(Path_Join(nullptr, 8, "a", "b"), nullptr);

    EXPECT_STREQ(Path_File_Part("a/b\\c.TXT"), "c.TXT");
    EXPECT_STREQ(Path_File_Part("a\\b/c.TXT"), "c.TXT");
    EXPECT_STREQ(Path_File_Part("c.TXT"), "c.TXT");
    EXPECT_STREQ(Path_File_Part("dir/"), "");
    EXPECT_EQ(Path_File_Part(nullptr), nullptr);

    // The folder beside the file part: what open() takes as the folder.
    struct Folder {
        const char *path;
        const char *folder;
    } folders[] = {{"/data/NAD/a.NAD", "/data/NAD"}, {"/a.NAD", "/"}, {"a.NAD", "."}, {"rel/a.NAD", "rel"}};
    for (const Folder &f : folders)
        EXPECT_EQ(Path_Folder_Part(f.path), f.folder) << f.path;
}

TEST(DesktopPath, ExistingFileIsFoundExactlyWithBackslashesOrInOtherCase)
{
    Scratch_Dir dir;
    std::filesystem::create_directory(dir.File("NAD"));
    Write_File(dir.File("NAD/Deutschland.NAD"), "x");
    Write_File(dir.File("NAD/Oesterreich.nad"), "x");
    char found[512];
    struct Case {
        std::string asked;
        std::string found;
    } cases[] = {
        {dir.File("NAD/Deutschland.NAD"), dir.File("NAD/Deutschland.NAD")},
        {dir.Path() + "\\NAD\\Deutschland.NAD", dir.File("NAD/Deutschland.NAD")},
        {dir.File("NAD/DEUTSCHLAND.nad"), dir.File("NAD/Deutschland.NAD")},
        {dir.Path() + "\\NAD\\oesterreich.NAD", dir.File("NAD/Oesterreich.nad")},
    };
    for (const Case &c : cases) {
        ASSERT_EQ(Path_Find_Existing(c.asked.c_str(), found, sizeof found), 1) << c.asked;
        EXPECT_EQ(std::string(found), c.found);
    }
    EXPECT_EQ(Path_Find_Existing(dir.File("NAD/Schweiz.NAD").c_str(), found, sizeof found), 0);
    EXPECT_EQ(Path_Find_Existing(dir.File("nad").c_str(), found, sizeof found), 0); // folders are no files
    char tiny[4];
    EXPECT_EQ(Path_Find_Existing(dir.File("NAD/Deutschland.NAD").c_str(), tiny, sizeof tiny), 0);

    // Reading falls back, writing does not.
    FILE *f = Path_Open_Existing(dir.File("nad/deutschland.nad").c_str(), "r");
    EXPECT_EQ(f, nullptr); // the folder part is matched exactly
    f = Path_Open_Existing(dir.File("NAD/deutschland.nad").c_str(), "r");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    f = Path_Open_Existing(dir.File("NAD/schweiz.nad").c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    EXPECT_TRUE(Exists(dir.File("NAD/schweiz.nad")));
}
