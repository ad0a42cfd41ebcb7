// process_test.cpp - starting programs with an argument vector: the three
// modes, the window of a running tool, the output file and the time limit.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "platform/clock.h"
#include "platform/desktop/process.h"
#include "platform/gui/mouse_extra.h"
#include "platform/log.h"
#include "tests/support/scratch_dir.h"

namespace {
// A script the test writes; the arguments arrive unchanged, whatever they
// hold (no shell between).
std::string Script(const Scratch_Dir &dir, const char *name, const std::string &body)
{
    const std::string path = dir.File(name);
    Write_File(path, "#!/bin/sh\n" + body);
    chmod(path.c_str(), 0755);
    return path;
}
} // namespace

TEST(Process, ModesArgumentsAndOutput)
{
    Scratch_Dir dir;
    const std::string echo = Script(dir, "echo.sh", "printf '%s|' \"$@\"; exit 3\n");
    const std::string odd = "a b;$(touch " + dir.File("hacked") + ")";
    const char *argv[] = {echo.c_str(), "eins", odd.c_str(), nullptr};
    const std::string out = dir.File("out.txt");
    EXPECT_EQ(Platform_Run_Program(echo.c_str(), argv, out.c_str()), 3);
    EXPECT_EQ(Read_File(out), "eins|" + odd + "|");
    EXPECT_FALSE(Exists(dir.File("hacked")));
    const std::string status = Script(dir, "status.sh", "exit 3\n");
    const char *plain[] = {status.c_str(), nullptr};
    EXPECT_EQ(ORVSpawnv(0, status.c_str(), plain), 3); // mode 0 waits for the status
    EXPECT_EQ(ORVSpawnv(5, echo.c_str(), argv), -1);
    EXPECT_EQ(ORVSpawnv(0, dir.File("none").c_str(), argv), -1);
    EXPECT_EQ(ORVSpawnv(1, nullptr, argv), -1);
}

// A program named without ".exe" is found with it, as the desktop's program
// lookup does; a name that exists as given is started as given.
TEST(Process, NameWithoutExeIsTriedWithExe)
{
    Scratch_Dir dir;
    Script(dir, "Tool.exe", "exit 4\n");
    const std::string tool = dir.File("Tool");
    const char *argv[] = {tool.c_str(), nullptr};
    EXPECT_EQ(ORVSpawnv(0, tool.c_str(), argv), 4);
    Script(dir, "Tool", "exit 5\n");
    EXPECT_EQ(ORVSpawnv(0, tool.c_str(), argv), 5);
    const std::string other = dir.File("Other.exe");
    const char *other_argv[] = {other.c_str(), nullptr};
    EXPECT_EQ(ORVSpawnv(0, other.c_str(), other_argv), -1);
}

TEST(Process, WindowOfARunningToolAndTheWaitLimit)
{
    Scratch_Dir dir;
    const std::string hold = Script(dir, "hold.sh",
                                    "i=0; while [ ! -f \"$1\" ] && [ $i -lt 200 ]; do sleep 0.05; i=$((i+1)); done\n");
    const std::string release = dir.File("release");
    const char *argv[] = {hold.c_str(), release.c_str(), nullptr};
    Platform_Tool_Window_Title("ORV - Bauteilauswahl");
    const int handle = ORVSpawnv(2, hold.c_str(), argv);
    ASSERT_GT(handle, 0);
    EXPECT_EQ(FindORVWindow("ORV - Bauteilauswahl", 20), handle);
    EXPECT_EQ(FindORVWindow("ORV - Bauteil", 13), handle); // the first 13 compared
    EXPECT_EQ(FindORVWindow("ORV - Planbearbeitung", 21), 0);
    EXPECT_EQ(CheckORVProcess(handle, nullptr), 0);
    EXPECT_EQ(ShowORVProcessWindow(handle, 4), 1);
    // A tool started without a title has no window; the title is used once.
    EXPECT_EQ(ORVSpawnv(1, hold.c_str(), argv), 0);
    // Waiting has a limit: mode 0 gives up and leaves the program running.
    PROCESS_WAIT_LIMIT = 0.2;
    EXPECT_EQ(ORVSpawnv(0, hold.c_str(), argv), -1);
    PROCESS_WAIT_LIMIT = 600.0;
    Write_File(release, "");
    const double deadline = Platform_Seconds() + 10.0;
    while (FindORVWindow("ORV - Bauteilauswahl", 20) && Platform_Seconds() < deadline)
        ORVSleep(10);
    EXPECT_EQ(FindORVWindow("ORV - Bauteilauswahl", 20), 0); // ended: the window is gone
    EXPECT_EQ(CheckORVProcess(handle, nullptr), 1);
    EXPECT_EQ(CheckORVProcess(-1, nullptr), 1);
}
