// File operations on stem + suffix: the 260-character limit, wildcard
// delete with a literal stem, letter case of files written on Windows, the
// export file and the removal of the run's temporary files.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "frame/position_cleanup.h"
#include "frame/position_export_file.h"
#include "frame/position_files.h"
#include "frame/position_path.h"
#include "frame/position_state.h"
#include "tests/support/scratch_dir.h"

namespace {
// A stem inside dir whose length makes stem + suffix exactly total characters.
std::string Stem_For_Length(const Scratch_Dir &dir, const std::string &suffix, size_t total)
{
    std::string base = dir.Path() + "/";
    size_t pad = total - suffix.size() - base.size() - 5; // "/B001"
    std::string folder = base + std::string(pad, 'p');
    std::filesystem::create_directory(folder);
    return folder + "/B001";
}
} // namespace

TEST(PositionFiles, NamesOf260CharactersWorkAnd261AreRefused)
{
    Scratch_Dir dir;
    const std::string suffix = "_07.INP"; // "_07_X.INP" is two characters longer
    for (size_t total : {size_t(260), size_t(261)}) {
        SCOPED_TRACE(total);
        std::string stem = Stem_For_Length(dir, suffix, total);
        Set_Position_Path(stem.c_str());
        ASSERT_EQ(std::string(Get_Position_Stem()), stem);
        bool works = total <= 260;

        FILE *f = Open_Position_File(suffix.c_str(), "w");
        EXPECT_EQ(f != nullptr, works);
        if (f)
            std::fclose(f);
        EXPECT_EQ(Exists(stem + suffix), works);
        if (!works)
            Write_File(stem + suffix, "x"); // made behind the program's back
        EXPECT_EQ(Test_Position_File(suffix.c_str()), works ? 1 : 0);

        // Copy and rename to a name of the same length.
        EXPECT_EQ(Copy_Position_File(suffix.c_str(), "_07.INQ", 0), works ? 1 : 0);
        EXPECT_EQ(Exists(stem + "_07.INQ"), works);
        EXPECT_EQ(Rename_Position_File("_07.INQ", "_07.INR"), works ? 1 : 0);
        EXPECT_EQ(Exists(stem + "_07.INR"), works);
        EXPECT_EQ(Remove_Position_File(suffix.c_str()), works ? 0 : 1);
        EXPECT_EQ(Exists(stem + suffix), !works);
        EXPECT_EQ(Remove_Position_Files_Wild("_07.IN?"), works ? 1 : -1); // the .INR copy
    }
    // A target name that is too long refuses the whole operation.
    std::string stem = Stem_For_Length(dir, "_07.INP", 260);
    Set_Position_Path(stem.c_str());
    Write_File(stem + "_07.INP", "x");
    EXPECT_EQ(Copy_Position_File("_07.INP", "_07.INPX", 0), 0);
    EXPECT_EQ(Rename_Position_File("_07.INP", "_07.INPX"), 0);
    EXPECT_TRUE(Exists(stem + "_07.INP"));
}

TEST(PositionFiles, WildcardDeleteReadsTheStemLiterally)
{
    Scratch_Dir dir;
    // '*', '?' and '[' are legal in file names: the stem must not match
    // "B1x..." or "B[1]yy...".
    const std::string stem = dir.Path() + "/B[1]*?";
    for (const char *name : {"B[1]*?_07_SED.vev", "B[1]*?_07_TPR.VEV", "B[1]*?_07.INP",
                             "B1x_07_SED.vev", "B[1]yy_07_SED.vev", "other_07_SED.vev"})
        Write_File(dir.File(name), "x");
    Set_Position_Path(stem.c_str());
    EXPECT_EQ(Remove_Position_Files_Wild("_07_*.vev"), 2); // letter case of the tail ignored
    EXPECT_FALSE(Exists(dir.File("B[1]*?_07_SED.vev")));
    EXPECT_FALSE(Exists(dir.File("B[1]*?_07_TPR.VEV")));
    for (const char *kept : {"B[1]*?_07.INP", "B1x_07_SED.vev", "B[1]yy_07_SED.vev", "other_07_SED.vev"})
        EXPECT_TRUE(Exists(dir.File(kept))) << kept;

    // A pattern may not reach into another folder.
    std::filesystem::create_directory(dir.File("sub"));
    Write_File(dir.File("sub/x"), "x");
    EXPECT_EQ(Remove_Position_Files_Wild("/../sub/*"), 0);
    EXPECT_TRUE(Exists(dir.File("sub/x")));
}

TEST(PositionFiles, RelativeStemWorksInTheCurrentFolder)
{
    Scratch_Dir dir;
    dir.Enter();
    Set_Position_Path("B001");
    Write_File("B001_07_SED.vev", "x");
    Write_File("B0011_07_SED.vev", "x");
    EXPECT_EQ(Remove_Position_Files_Wild("_07_*"), 1);
    EXPECT_FALSE(Exists("B001_07_SED.vev"));
    EXPECT_TRUE(Exists("B0011_07_SED.vev"));
}

TEST(PositionFiles, ReadersFindFilesWhoseLetterCaseDiffers)
{
    Scratch_Dir dir;
    Set_Position_Path((dir.Path() + "/B001").c_str());
    Write_File(dir.File("b001_07.inp"), "42\n");
    EXPECT_EQ(Test_Position_File("_07.INP"), 1);
    FILE *f = Open_Position_File("_07.INP", "r");
    ASSERT_NE(f, nullptr);
    int value = 0;
    EXPECT_EQ(std::fscanf(f, "%d", &value), 1);
    EXPECT_EQ(value, 42);
    std::fclose(f);
    // Writing uses the exact name.
    f = Open_Position_File("_07.INP", "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    EXPECT_TRUE(Exists(dir.File("B001_07.INP")));
    EXPECT_EQ(Copy_Position_File("_07.inp", "_07.BAK", 0), 1);
    EXPECT_EQ(Test_Position_File("_08.INP"), 0);
}

TEST(PositionFiles, ExportFileIsCountedInPiecesAndRemovedOnRequest)
{
    Scratch_Dir dir;
    int saved = FILE_ID;
    FILE_ID = 7;
    Set_Position_Path((dir.Path() + "/B001").c_str());
    EXPECT_EQ(Count_Export_File_Lines(), 0);
    FILE *f = Open_Position_Export_File(0, 0); // "a+" makes the file
    ASSERT_NE(f, nullptr);
    std::fprintf(f, "%s\nzwei\ndrei\n", std::string(450, 'a').c_str());
    std::fclose(f);
    // 450 characters are read as 199 + 199 + 52.
    EXPECT_EQ(Count_Export_File_Lines(), 5);
    EXPECT_EQ(Open_Position_Export_File(1, 0), nullptr);
    EXPECT_FALSE(Exists(dir.File("B001_07.EXP")));
    FILE_ID = saved;
}

// The clean-up removes the auxiliary lists of the run; a backup of the
// export file that this run did not make (an earlier run's) stays.
TEST(PositionFiles, CleanupRemovesTheAuxiliaryListsOnly)
{
    Scratch_Dir dir;
    int saved = FILE_ID;
    FILE_ID = 3;
    Set_Position_Path((dir.Path() + "/B001").c_str());
    for (const char *name : {"B001_03_TMP.EXP", "B001_03_TPR.vev", "B001_03_SED.vev", "B001_03_MSQ.vev",
                             "B001_03.EXP", "B001_03.VEV", "B001_04_SED.vev"})
        Write_File(dir.File(name), "x");
    EXPECT_EQ(Remove_Position_Temp_Files(), 0); // the last removal ("_MSQ.vev") worked
    for (const char *gone : {"B001_03_TPR.vev", "B001_03_SED.vev", "B001_03_MSQ.vev"})
        EXPECT_FALSE(Exists(dir.File(gone))) << gone;
    for (const char *kept : {"B001_03_TMP.EXP", "B001_03.EXP", "B001_03.VEV", "B001_04_SED.vev"})
        EXPECT_TRUE(Exists(dir.File(kept))) << kept;
    EXPECT_EQ(Remove_Position_Temp_Files(), 1); // nothing left to remove
    FILE_ID = saved;
}
