// file_remove_test.cpp - the desktop's file removal.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/desktop/file_remove.h"
#include "tests/support/scratch_dir.h"

TEST(File_Remove, RemovesFilesOnly)
{
    Scratch_Dir dir;
    const std::string file = dir.File("answer.tmp");
    Write_File(file, "x");
    EXPECT_EQ(ORVRemoveFile(file.c_str(), 0), 1);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(ORVRemoveFile(file.c_str(), 0), 0); // gone already
    std::filesystem::create_directory(dir.File("folder"));
    EXPECT_EQ(ORVRemoveFile(dir.File("folder").c_str(), 0), 0);
    EXPECT_TRUE(std::filesystem::exists(dir.File("folder")));
    EXPECT_EQ(ORVRemoveFile(nullptr, 0), 0);
    EXPECT_EQ(ORVRemoveFile("", 0), 0);
}
