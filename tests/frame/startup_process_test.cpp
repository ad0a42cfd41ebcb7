// The command line of k7-velta, run as a real process the way the desktop
// starts it: in the position's folder, with a relative identifier and the
// desktop's folders in the environment.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "tests/frame/k7_process.h"
#include "tests/support/scratch_dir.h"

namespace {
bool Has_Line_Starting(const Run_Result &r, const std::string &start)
{
    for (const std::string &line : r.log)
        if (line.rfind(start, 0) == 0)
            return true;
    return false;
}

bool Has_Line_Containing(const Run_Result &r, const std::string &part)
{
    for (const std::string &line : r.log)
        if (line.find(part) != std::string::npos)
            return true;
    return false;
}

class Startup : public ::testing::Test {
  protected:
    Scratch_Dir dir;
    std::vector<std::string> Desktop_Env()
    {
        return {"ZIRU=" + dir.Path(), "CUROB_PRIVAT_DATAPATH=" + dir.Path(), "TEMP=" + dir.Path()};
    }
};
} // namespace

TEST_F(Startup, ShortCommandLinePrintsUsageAndEndsWithZero)
{
    const std::string usage = "usage: " + PROGRAM + " Bauteilkennung Icon-Id File-Id Pos-Id\n";
    for (const std::vector<std::string> &args :
         {std::vector<std::string>{}, {"B001"}, {"B001", "3", "7"}}) {
        Run_Result r = Run_K7(dir.Path(), args, Desktop_Env());
        EXPECT_EQ(r.exit_code, 0) << args.size();
        EXPECT_EQ(r.out, usage) << args.size();
        EXPECT_TRUE(r.log.empty()) << args.size(); // nothing drawn, nothing shown
    }
}

TEST_F(Startup, MissingDesktopFolderEndsWithZeroAndShowsNothing)
{
    struct Case {
        const char *what;
        std::vector<std::string> env;
    } cases[] = {
        {"no ZIRU", {"CUROB_PRIVAT_DATAPATH=" + dir.Path()}},
        {"empty ZIRU", {"ZIRU=", "CUROB_PRIVAT_DATAPATH=" + dir.Path()}},
        {"no private data folder", {"ZIRU=" + dir.Path()}},
    };
    for (const Case &c : cases) {
        for (const char *fifth : {"-refresh", "x"}) {
            Run_Result r = Run_K7(dir.Path(), {"B001", "3", "7", "5", fifth}, c.env);
            EXPECT_EQ(r.exit_code, 0) << c.what << " " << fifth;
            EXPECT_EQ(r.out, "") << c.what;
            EXPECT_FALSE(Has_Line_Starting(r, "message:")) << c.what;
            EXPECT_FALSE(Has_Line_Starting(r, "title:")) << c.what;
            EXPECT_FALSE(Has_Line_Starting(r, "standin:")) << c.what; // no road was taken
        }
    }
}

TEST_F(Startup, OnlyTheFirstWordOfTheFifthArgumentSelectsRefreshMode)
{
    struct Case {
        std::vector<std::string> args;
        bool refresh;
    } cases[] = {
        {{"B001", "3", "7", "5"}, false},
        {{"B001", "3", "7", "5", "-refresh"}, true},
        {{"B001", "3", "7", "5", "   -refresh"}, true},
        {{"B001", "3", "7", "5", "-refresh und mehr"}, true},
        {{"B001", "3", "7", "5", "-refresh", "extra"}, true},
        {{"B001", "3", "7", "5", "-Refresh"}, false},
        {{"B001", "3", "7", "5", "refresh"}, false},
        {{"B001", "3", "7", "5", "-refreshx"}, false},
        {{"B001", "3", "7", "5", "x -refresh"}, false},
        {{"B001", "3", "7", "5", "x", "-refresh"}, false},
    };
    for (const Case &c : cases) {
        Run_Result r = Run_K7(dir.Path(), c.args, Desktop_Env());
        std::string shown = c.args.size() > 4 ? c.args[4] : "(four arguments)";
        // Refresh mode ends with 1 and never sets up the window; the
        // interactive road sets the title and (main loop stand-in) ends with 0.
        EXPECT_EQ(r.exit_code, c.refresh ? 1 : 0) << shown;
        EXPECT_EQ(Has_Line_Starting(r, "title:"), !c.refresh) << shown;
        EXPECT_EQ(Has_Line_Containing(r, "refresh=1"), c.refresh) << shown;
    }
}

TEST_F(Startup, FileNamesCarryTheFileIdAndThePositionId)
{
    struct Case {
        const char *file_id;
        const char *pos_id;
        const char *expected;
    } cases[] = {
        {"7", "5",
         "start: stem=B001 input=_07.INP output=_07.VEV description=_07.TXT hot=_07.HOT "
         "plot=B0010005.RUR refresh=1"},
        {"123", "12345",
         "start: stem=B001 input=_123.INP output=_123.VEV description=_123.TXT hot=_123.HOT "
         "plot=B00112345.RUR refresh=1"},
        // Leading blanks and a sign allowed, trailing text ignored, no number gives 0.
        {" +7x", "abc",
         "start: stem=B001 input=_07.INP output=_07.VEV description=_07.TXT hot=_07.HOT "
         "plot=B0010000.RUR refresh=1"},
    };
    for (const Case &c : cases) {
        Run_Result r = Run_K7(dir.Path(), {"B001", "3", c.file_id, c.pos_id, "-refresh"}, Desktop_Env());
        EXPECT_EQ(r.exit_code, 1);
        ASSERT_FALSE(r.log.empty());
        EXPECT_EQ(r.log[0], c.expected);
    }
}

TEST_F(Startup, DescriptionInTheCurrentFolderGivesTheFrameTitle)
{
    // Identifier "B0015": the description file is named from "B001".
    Write_File(dir.File("B001_07.TXT"), "12:Stütze Achse A\r\n");
    Run_Result r = Run_K7(dir.Path(), {"B0015", "3", "7", "5"}, Desktop_Env());
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_TRUE(Has_Line_Starting(r, "title: Position 12: Stütze Achse A"));
    for (const std::string &line : r.log) {
        if (line.rfind("title:", 0) == 0) {
            EXPECT_EQ(line, "title: Position 12: Stütze Achse A");
        }
    }

    // Without a description file: "Position " directly followed by ": ".
    Run_Result bare = Run_K7(dir.Path(), {"C001", "3", "7", "5"}, Desktop_Env());
    EXPECT_TRUE(Has_Line_Starting(bare, "title: Position : "));
}

// Refresh mode removes the auxiliary lists of the run; it takes no backup
// of the export file, and one that a window left (killed) stays.
TEST_F(Startup, RefreshModeRemovesTheRunsTemporaryFilesOnly)
{
    for (const char *name : {"B001_07_TMP.EXP", "B001_07_TPR.vev", "B001_07_SED.vev",
                             "B001_07_MSQ.vev", "B001_07.EXP", "B001_07.INP"})
        Write_File(dir.File(name), "x\n");
    Run_Result r = Run_K7(dir.Path(), {"B001", "3", "7", "5", "-refresh"}, Desktop_Env());
    EXPECT_EQ(r.exit_code, 1);
    for (const char *gone : {"B001_07_TPR.vev", "B001_07_SED.vev", "B001_07_MSQ.vev"})
        EXPECT_FALSE(Exists(dir.File(gone))) << gone;
    for (const char *kept : {"B001_07_TMP.EXP", "B001_07.EXP", "B001_07.INP"})
        EXPECT_EQ(Read_File(dir.File(kept)), "x\n") << kept;
}
