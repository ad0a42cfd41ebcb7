// The lock of a position's files: one run holds it, another finds it held;
// a run killed lets go of it at once (also while a program it started still
// runs), and the file it leaves is taken over; a link or a folder at the
// lock's name is never followed or taken; a file replaced at the name
// between its open and its lock is not held.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>

#include "frame/position_lock.h"
#include "frame/position_path.h"
#include "frame/position_state.h"
#include "tests/support/scratch_dir.h"

extern char **environ;

namespace {
namespace fs = std::filesystem;

class Position_Lock : public ::testing::Test {
  protected:
    Scratch_Dir dir;
    void SetUp() override
    {
        Set_Position_Path((dir.Path() + "/B001").c_str());
        FILE_ID = 3;
    }
    void TearDown() override
    {
        Position_Lock_Release();
        Set_Position_Path("");
    }
    std::string Lock_File() const { return dir.File("B001_03.LCK"); }
};

// A run in a child process that takes the lock and, when with_program,
// starts `sleep` (as a window starts the viewer), then waits to be killed.
struct Holder {
    pid_t pid = -1;     // the run; -1 when it did not get the lock
    pid_t program = -1; // the program it started
};

Holder Start_Holder(bool with_program)
{
    Holder h;
    int ready[2];
    if (::pipe(ready) != 0)
        return h;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(ready[0]);
        Holder told;
        told.pid = Position_Lock_Take() == 0 ? ::getpid() : -1;
        if (with_program) {
            char sleep_name[] = "sleep", seconds[] = "30";
            char *argv[] = {sleep_name, seconds, nullptr};
            if (posix_spawnp(&told.program, "sleep", nullptr, nullptr, argv, environ) != 0)
                told.pid = -1;
        }
        (void)!::write(ready[1], &told, sizeof told);
        for (;;)
            ::pause();
    }
    ::close(ready[1]);
    if (pid > 0 && ::read(ready[0], &h, sizeof h) != sizeof h)
        h = Holder{};
    ::close(ready[0]);
    if (pid > 0 && h.pid != pid) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        if (h.program > 0)
            ::kill(h.program, SIGKILL);
        h = Holder{};
    }
    return h;
}

// Another run holds the position until it is killed: the kernel lets go of
// its lock then, even while the program it started (the viewer of a window)
// runs on; its file stays behind, empty, and is taken over. Letting go
// removes the file.
TEST_F(Position_Lock, AKilledRunLetsGoAtOnce)
{
    for (bool with_program : {false, true}) {
        SCOPED_TRACE(with_program ? "the killed run had started a program" : "a run alone");
        const Holder holder = Start_Holder(with_program);
        ASSERT_GT(holder.pid, 0);
        EXPECT_EQ(Position_Lock_Take(), POSITION_LOCK_BUSY);
        EXPECT_EQ(Position_Lock_Held(), 0);
        ::kill(holder.pid, SIGKILL);
        ::waitpid(holder.pid, nullptr, 0);
        EXPECT_TRUE(fs::is_regular_file(Lock_File()));
        EXPECT_EQ(Position_Lock_Take(), 0);
        EXPECT_EQ(Position_Lock_Held(), 1);
        EXPECT_EQ(Position_Lock_Take(), 0); // held already
        Position_Lock_Release();
        EXPECT_FALSE(Exists(Lock_File()));
        EXPECT_EQ(Position_Lock_Held(), 0);
        if (holder.program > 0)
            ::kill(holder.program, SIGKILL);
    }
}

// The lock of one position is not that of another: the File-Id counts, and
// taking another position's lock lets go of the first.
TEST_F(Position_Lock, EachPositionHasItsOwnLock)
{
    ASSERT_EQ(Position_Lock_Take(), 0);
    const int other = ::open(Lock_File().c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(other, 0);
    EXPECT_NE(::flock(other, LOCK_EX | LOCK_NB), 0);
    FILE_ID = 4;
    EXPECT_EQ(Position_Lock_Held(), 0);
    EXPECT_EQ(Position_Lock_Take(), 0);
    EXPECT_TRUE(Exists(dir.File("B001_04.LCK")));
    EXPECT_FALSE(Exists(Lock_File())); // the first let go of and removed
    EXPECT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    ::close(other);
}

// A link or a folder at the lock's name is not followed or taken: the run
// holds no lock, and the link's target stays as it was.
TEST_F(Position_Lock, ALinkOrAFolderAtTheNameIsNoLock)
{
    Write_File(dir.File("fremd.txt"), "fremde Datei\n");
    ASSERT_EQ(::symlink(dir.File("fremd.txt").c_str(), Lock_File().c_str()), 0);
    EXPECT_EQ(Position_Lock_Take(), ELOOP);
    EXPECT_EQ(Position_Lock_Held(), 0);
    EXPECT_EQ(Read_File(dir.File("fremd.txt")), "fremde Datei\n");
    fs::remove(Lock_File());
    fs::create_directory(Lock_File());
    EXPECT_EQ(Position_Lock_Take(), EISDIR);
    EXPECT_EQ(Position_Lock_Held(), 0);
    Position_Lock_Release();
    EXPECT_TRUE(fs::is_directory(Lock_File()));
}

// The descriptor of the run that made a new lock file and holds it, while
// the hook below plays the run that let go of the position in between.
int OTHER_HOLDER = -1;

void Replace_Lock_File(const char *path)
{
    POSITION_LOCK_BEFORE_FLOCK = nullptr; // once
    ::unlink(path);
    OTHER_HOLDER = ::open(path, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (OTHER_HOLDER >= 0 && ::flock(OTHER_HOLDER, LOCK_EX | LOCK_NB) != 0) {
        ::close(OTHER_HOLDER);
        OTHER_HOLDER = -1;
    }
}

// Between the open of the lock file and its flock, the run that held the
// position lets go and removes the file, and another run makes a new one
// and locks it: the file just locked is no longer the one at the name, and
// the take opens the name again and finds it held. (Without that check two
// runs would hold one position.)
TEST_F(Position_Lock, AFileReplacedBeforeItsLockIsTakenAgain)
{
    Write_File(Lock_File(), ""); // left behind by a killed run
    OTHER_HOLDER = -1;
    POSITION_LOCK_BEFORE_FLOCK = Replace_Lock_File;
    const int taken = Position_Lock_Take();
    POSITION_LOCK_BEFORE_FLOCK = nullptr;
    ASSERT_GE(OTHER_HOLDER, 0);
    EXPECT_EQ(taken, POSITION_LOCK_BUSY);
    EXPECT_EQ(Position_Lock_Held(), 0);
    ::close(OTHER_HOLDER);
    EXPECT_EQ(Position_Lock_Take(), 0);
}

} // namespace
