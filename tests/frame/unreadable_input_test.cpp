// The copy of an input file that did not read: written whole into a fresh
// file and brought to the disk before it takes its name, never through a
// link, never over an earlier copy (the next free name instead), and not
// made twice of the same file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>

#include "frame/position_path.h"
#include "frame/position_state.h"
#include "frame/unreadable_input.h"
#include "itools/file_replace.h"
#include "tests/support/scratch_dir.h"

namespace {
namespace fs = std::filesystem;

const char INPUT[] = "6\n kaputt\n";

class Unreadable_Input : public ::testing::Test {
  protected:
    Scratch_Dir dir;
    char kept_input[sizeof INPUT_FILE_NAME];
    int (*old_sync)(int) = FILE_REPLACE_SYNC;
    void SetUp() override
    {
        std::snprintf(kept_input, sizeof kept_input, "%s", INPUT_FILE_NAME);
        std::snprintf(INPUT_FILE_NAME, sizeof INPUT_FILE_NAME, "_03.INP");
        Set_Position_Path((dir.Path() + "/B001").c_str());
        Forget_Unreadable_Input();
        Write_File(File("B001_03.INP"), INPUT);
    }
    void TearDown() override
    {
        FILE_REPLACE_SYNC = old_sync;
        Forget_Unreadable_Input();
        Set_Position_Path("");
        std::snprintf(INPUT_FILE_NAME, sizeof INPUT_FILE_NAME, "%s", kept_input);
    }
    std::string File(const std::string &name) const { return dir.File(name); }
    std::string Copy_Name() const
    {
        char name[64];
        Unreadable_Input_Copy_Name(name, sizeof name);
        return name;
    }
    // The names in the folder that are not the input file or a copy named
    // in the case (fresh files left behind would show here).
    int Files() const
    {
        int n = 0;
        for (const fs::directory_entry &e : fs::directory_iterator(dir.Path()))
            n += e.is_regular_file() || e.is_symlink() || e.is_directory();
        return n;
    }
};

// What stands at "_03.IN~" before the copy decides where the copy goes:
// nothing, the same bytes (the copy already), an earlier copy of another
// file, a link to a file of someone else, a folder. The earlier thing always
// stays as it was, and the link's target is never written.
TEST_F(Unreadable_Input, AnEarlierCopyOrALinkIsNeverWrittenOver)
{
    struct Case {
        const char *what;
        void (*plant)(const Scratch_Dir &);
        const char *copy;  // the name the copy is kept as
        int names;         // names in the folder afterwards
    } cases[] = {
        {"nothing there", [](const Scratch_Dir &) {}, "B001_03.IN~", 2},
        {"the same copy", [](const Scratch_Dir &d) { Write_File(d.File("B001_03.IN~"), INPUT); }, "B001_03.IN~", 2},
        {"an earlier copy",
         [](const Scratch_Dir &d) { Write_File(d.File("B001_03.IN~"), "fruehere Position\n"); }, "B001_03.IN~2", 3},
        {"a link",
         [](const Scratch_Dir &d) {
             Write_File(d.File("fremd.txt"), "fremde Datei\n");
             ASSERT_EQ(::symlink(d.File("fremd.txt").c_str(), d.File("B001_03.IN~").c_str()), 0);
         },
         "B001_03.IN~2", 4},
        {"a folder and an earlier copy",
         [](const Scratch_Dir &d) {
             fs::create_directory(d.File("B001_03.IN~"));
             Write_File(d.File("B001_03.IN~2"), "fruehere Position\n");
         },
         "B001_03.IN~3", 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        for (const fs::directory_entry &e : fs::directory_iterator(dir.Path()))
            if (e.path().filename() != "B001_03.INP")
                fs::remove_all(e.path());
        c.plant(dir);
        const bool had_first = fs::is_regular_file(File("B001_03.IN~"));
        const std::string before_first = had_first ? Read_File(File("B001_03.IN~")) : "";
        Forget_Unreadable_Input();
        EXPECT_EQ(Keep_Unreadable_Input(), 1);
        EXPECT_EQ(Copy_Name(), c.copy);
        EXPECT_EQ(Read_File(File(c.copy)), INPUT);
        EXPECT_FALSE(fs::is_symlink(File(c.copy)));
        EXPECT_EQ(Files(), c.names);
        if (had_first) {
            EXPECT_EQ(Read_File(File("B001_03.IN~")), before_first);
        }
        if (Exists(File("fremd.txt"))) {
            EXPECT_EQ(Read_File(File("fremd.txt")), "fremde Datei\n");
            EXPECT_TRUE(fs::is_symlink(File("B001_03.IN~")));
        }
        EXPECT_EQ(Unreadable_Input_May_Be_Replaced(), 1);
    }
}

// A copy that does not reach the disk (its sync fails as a full disk does)
// is not kept: no name and no fresh file left, the reason kept for the
// box, and the input not to be replaced. The save tries again and, the disk
// taking it now, may go on. A file that is gone by then has nothing to keep.
TEST_F(Unreadable_Input, ACopyNotOnTheDiskIsNoCopy)
{
    FILE_REPLACE_SYNC = [](int) {
        errno = ENOSPC;
        return -1;
    };
    EXPECT_EQ(Keep_Unreadable_Input(), 0);
    EXPECT_EQ(Unreadable_Input_Copy_Error(), ENOSPC);
    EXPECT_EQ(Copy_Name(), "B001_03.IN~");
    char text[256];
    Unreadable_Input_Copy_Failure(text, sizeof text, 1);
    EXPECT_STREQ(text, "als B001_03.IN~ kopiert werden: der Datenträger ist voll");
    EXPECT_EQ(Files(), 1);
    EXPECT_EQ(Unreadable_Input_May_Be_Replaced(), 0);

    FILE_REPLACE_SYNC = old_sync;
    EXPECT_EQ(Unreadable_Input_May_Be_Replaced(), 1);
    EXPECT_EQ(Read_File(File("B001_03.IN~")), INPUT);

    Forget_Unreadable_Input();
    fs::remove(File("B001_03.INP"));
    EXPECT_EQ(Keep_Unreadable_Input(), 0);
    EXPECT_EQ(Unreadable_Input_Copy_Error(), ENOENT);
    EXPECT_EQ(Unreadable_Input_May_Be_Replaced(), 1);
}

// With every name from "IN~" to "IN~99" holding an earlier copy of
// another file, no copy can be made, and the box says that the names are
// taken (it said "an ihrer Stelle steht keine gewöhnliche Datei"); with a
// name free again the copy takes it.
TEST_F(Unreadable_Input, EveryNameTakenIsSaidSo)
{
    Write_File(File("B001_03.IN~"), "Kopie 1\n");
    for (int k = 2; k <= 99; ++k)
        Write_File(File("B001_03.IN~" + std::to_string(k)), "Kopie " + std::to_string(k) + "\n");
    EXPECT_EQ(Keep_Unreadable_Input(), 0);
    char text[256];
    Unreadable_Input_Copy_Failure(text, sizeof text, 1);
    EXPECT_STREQ(text, "kopiert werden: die Namen B001_03.IN~ bis B001_03.IN~99 sind alle vergeben");
    Unreadable_Input_Copy_Failure(text, sizeof text, 0);
    EXPECT_STREQ(text, "could not be copied: the names B001_03.IN~ to B001_03.IN~99 are all taken");
    EXPECT_EQ(Unreadable_Input_May_Be_Replaced(), 0);
    EXPECT_EQ(Read_File(File("B001_03.IN~99")), "Kopie 99\n");

    fs::remove(File("B001_03.IN~57"));
    EXPECT_EQ(Unreadable_Input_May_Be_Replaced(), 1);
    EXPECT_EQ(Copy_Name(), "B001_03.IN~57");
    EXPECT_EQ(Read_File(File("B001_03.IN~57")), INPUT);
}

} // namespace
