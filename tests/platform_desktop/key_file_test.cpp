// key_file_test.cpp - the desktop's key files in the private folder: the
// life of one key, names that are no file names, and refusals.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/desktop/key_file.h"
#include "tests/support/scratch_dir.h"

TEST(KeyFile, LifeOfAKeyInThePrivateFolder)
{
    Scratch_Dir dir;
    ::setenv("CUROB_PRIVAT_DATAPATH", dir.Path().c_str(), 1);
    const char *name = "a/../b\n\r\t"; // any bytes: stored in hexadecimal
    EXPECT_EQ(ORVKeyFileSearch(1, 2, name), 0);
    EXPECT_EQ(ORVKeyFileWrite(1, 2, name, "x", 1), -1); // no key yet
    ASSERT_EQ(ORVKeyFileNew(1, 2, name), 0);
    EXPECT_EQ(ORVKeyFileNew(1, 2, name), -1); // exists
    EXPECT_EQ(ORVKeyFileSearch(1, 2, name), 1);
    EXPECT_EQ(ORVKeyFileSearch(1, 3, name), 0); // the keys address it too

    const char block[] = "0123456789";
    ASSERT_EQ(ORVKeyFileWrite(1, 2, name, block, 10), 0);
    char back[16] = {};
    EXPECT_EQ(ORVKeyFileRead(1, 2, name, back, sizeof back), 10);
    EXPECT_EQ(std::string(back, 10), "0123456789");
    EXPECT_EQ(ORVKeyFileRead(1, 2, name, back, 4), 4);

    // A failing write leaves the block as it was and no file behind.
    Platform_Key_File_Fail_Writes(1);
    EXPECT_EQ(ORVKeyFileWrite(1, 2, name, "abcdefghij", 10), -1);
    EXPECT_EQ(ORVKeyFileRead(1, 2, name, back, sizeof back), 10);
    EXPECT_EQ(std::string(back, 10), "0123456789");

    ASSERT_EQ(ORVKeyFileNew(1, 2, "other"), 0);
    EXPECT_EQ(ORVKeyFileRename(1, 2, name, "other"), -1); // never over a key
    ASSERT_EQ(ORVKeyFileRename(1, 2, name, "moved"), 0);
    EXPECT_EQ(ORVKeyFileSearch(1, 2, name), 0);
    EXPECT_EQ(ORVKeyFileRead(1, 2, "moved", back, sizeof back), 10);
    EXPECT_EQ(ORVKeyFileDelete(1, 2, "moved"), 0);
    EXPECT_EQ(ORVKeyFileDelete(1, 2, "moved"), -1);
    EXPECT_EQ(ORVKeyFileDelete(1, 2, "other"), 0);
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));

    // Without a private folder every call fails.
    ::unsetenv("CUROB_PRIVAT_DATAPATH");
    EXPECT_EQ(ORVKeyFileSearch(1, 2, "x"), -1);
    EXPECT_EQ(ORVKeyFileNew(1, 2, "x"), -1);
}
