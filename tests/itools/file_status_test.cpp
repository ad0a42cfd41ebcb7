// File status queries, the version number of a program folder and whether
// the sibling cross-section program is installed.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <utime.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "itools/file_status.h"
#include "itools/version_text.h"
#include "tests/support/scratch_dir.h"

TEST(File_Status, ModificationTimeAndProgramFolders)
{
    Scratch_Dir dir;
    const std::string file = dir.File("a.txt");
    Write_File(file, "x");
    struct utimbuf times = {1000000000, 1234567890};
    ASSERT_EQ(utime(file.c_str(), &times), 0);
    EXPECT_EQ(File_Modification_Time(file.c_str()), 1234567890);
    EXPECT_EQ(File_Modification_Time(dir.File("fehlt").c_str()), -1);
    EXPECT_EQ(File_Modification_Time(nullptr), -1);
    EXPECT_EQ(File_Status_Ok(dir.File("fehlt").c_str()), 1);

    const char *old_ziru = std::getenv("ZIRU");
    const std::string kept = old_ziru ? old_ziru : "";
    setenv("ZIRU", dir.Path().c_str(), 1);
    std::filesystem::create_directories(dir.File("K7-VANT"));
    std::filesystem::create_directories(dir.File("PROG"));
    Write_File(dir.File("K7-VANT/") + CROSS_SECTION_PROGRAM_FILE, "");
    // Only the first call looks: the program's removal is not seen.
    EXPECT_EQ(Is_Cross_Section_Program_Installed(), 1);
    std::filesystem::remove(dir.File("K7-VANT/") + CROSS_SECTION_PROGRAM_FILE);
    EXPECT_EQ(Is_Cross_Section_Program_Installed(), 1);

    // The second number of the version's last word; without a version text
    // the previous answer; a text without blank gives 0.
    Write_File(dir.File("PROG/VERSION"), "K7 Version 3/2021\n");
    EXPECT_EQ(Read_Version_Number("PROG"), 2021);
    EXPECT_EQ(Read_Version_Number("FEHLT"), 2021);
    Write_File(dir.File("PROG/VERSION"), "3/2021\n");
    EXPECT_EQ(Read_Version_Number("PROG"), 0);
    if (old_ziru)
        setenv("ZIRU", kept.c_str(), 1);
    else
        unsetenv("ZIRU");
}
