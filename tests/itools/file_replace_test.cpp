// Replacing a file through a fresh file beside it: the old file stays whole
// until the rename, a failed write leaves no trace, permissions carry over,
// names that are links or not regular files are refused, and the
// program's own leftovers of killed writes go with the next write of their
// name, a user's copies never.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "itools/file_replace.h"
#include "tests/support/ended_process.h"
#include "tests/support/scratch_dir.h"

namespace {
size_t Entries(const std::string &folder)
{
    size_t n = 0;
    for ([[maybe_unused]] const auto &entry : std::filesystem::directory_iterator(folder))
        ++n;
    return n;
}
} // namespace

TEST(File_Replace, OldFileStaysUntilTheRenameAndKeepsItsPermissions)
{
    Scratch_Dir dir;
    std::string name = dir.File("plot.RUR");
    Write_File(name, "old\n");
    ASSERT_EQ(chmod(name.c_str(), 0640), 0);

    std::string temp;
    FILE *f = File_Replace_Begin(name.c_str(), &temp);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(temp.rfind(name + ".", 0), 0u); // beside the target
    std::fputs("new\n", f);
    EXPECT_EQ(File_Replace_Check(f), 0);
    EXPECT_EQ(Read_File(name), "old\n"); // untouched while written
    std::fclose(f);
    EXPECT_EQ(File_Replace_Finish(name.c_str(), temp, 1), 0);
    EXPECT_EQ(Read_File(name), "new\n");
    struct stat st;
    ASSERT_EQ(stat(name.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(Entries(dir.Path()), 1u);

    // A failed write: the fresh file goes, the old one stays.
    f = File_Replace_Begin(name.c_str(), &temp);
    ASSERT_NE(f, nullptr);
    std::fputs("half", f);
    std::fclose(f);
    EXPECT_EQ(File_Replace_Finish(name.c_str(), temp, 0), 1);
    EXPECT_EQ(Read_File(name), "new\n");
    EXPECT_EQ(Entries(dir.Path()), 1u);
    EXPECT_EQ(File_Replace_Finish(name.c_str(), "", 1), 1);
    EXPECT_EQ(File_Replace_Check(nullptr), 1);
}

TEST(File_Replace, RefusedNames)
{
    Scratch_Dir dir;
    std::string temp = "stale";
    Write_File(dir.File("target"), "keep\n");
    ASSERT_EQ(symlink(dir.File("target").c_str(), dir.File("link").c_str()), 0);
    ASSERT_EQ(mkdir(dir.File("folder").c_str(), 0700), 0);
    for (std::string name : {dir.File("link"), dir.File("folder"), dir.File("missing/x"),
                             std::string()}) {
        EXPECT_EQ(File_Replace_Begin(name.c_str(), &temp), nullptr) << name;
        EXPECT_TRUE(temp.empty());
    }
    EXPECT_EQ(File_Replace_Begin(nullptr, &temp), nullptr);
    EXPECT_EQ(File_Replace_Begin(dir.File("new").c_str(), nullptr), nullptr);
    EXPECT_EQ(Read_File(dir.File("target")), "keep\n");
    EXPECT_EQ(Entries(dir.Path()), 3u);
}

// Fresh files of earlier writes that were killed before their rename (the
// name, the program's mark, the id of a process that has ended and six
// letters or digits) go when the name is written again. A user's copies
// stay, also those shaped as mkstemp names a file ("R001_01.INP.kopie1",
// "R001_01.INP.backup", "R001_01.INP.a1B2c3"), and so do the fresh files
// of a writer that still runs (this process, pid 1), other names' fresh
// files, and links and folders of the program's shape.
TEST(File_Replace, NextWriteRemovesOnlyTheProgramsLeftoversOfItsName)
{
    Scratch_Dir dir;
    std::string name = dir.File("R001_01.INP");
    Write_File(name, "old\n");
    const pid_t ended = Ended_Process_Id();
    const std::string base = "R001_01.INP";
    const std::vector<std::string> leftovers = {Fresh_File_Of(base, ended), Fresh_File_Of(base, ended, "000000")};
    const std::vector<std::string> kept = {
        "R001_01.INP.kopie1", "R001_01.INP.backup", "R001_01.INP.a1B2c3", "R001_01.INP.XXXXXX",
        Fresh_File_Of(base, ::getpid()), Fresh_File_Of(base, 1), Fresh_File_Of("R001_02.INP", ended),
        Fresh_File_Of("R001_01.HOT", ended), Fresh_File_Of(base, ended, "a1B2c"), Fresh_File_Of(base, ended, "a1-2c3"),
        base + ".k7velta-0" + std::to_string(ended) + "-a1B2c3", base + ".k7velta--a1B2c3",
        base + ".k7velta-" + std::to_string(ended) + "x-a1B2c3"};
    for (const std::string &leftover : leftovers)
        Write_File(dir.File(leftover), "cut");
    for (const std::string &other : kept)
        Write_File(dir.File(other), "other");
    const std::string link = Fresh_File_Of(base, ended, "LINK12"), folder = Fresh_File_Of(base, ended, "DIR123");
    ASSERT_EQ(symlink(name.c_str(), dir.File(link).c_str()), 0);
    ASSERT_EQ(mkdir(dir.File(folder).c_str(), 0700), 0);

    std::string temp;
    FILE *f = File_Replace_Begin(name.c_str(), &temp);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(temp, dir.File(Fresh_File_Of(base, ::getpid(), temp.c_str() + temp.size() - 6)));
    std::fputs("new\n", f);
    EXPECT_EQ(File_Replace_Close(f), 0);
    EXPECT_EQ(File_Replace_Finish(name.c_str(), temp, 1), 0);
    EXPECT_EQ(Read_File(name), "new\n");
    std::set<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(dir.Path()))
        names.insert(entry.path().filename().string());
    std::set<std::string> expected(kept.begin(), kept.end());
    expected.insert({base, link, folder});
    EXPECT_EQ(names, expected);
    // A name in the current folder, without a folder part.
    Write_File(dir.File(leftovers[0]), "cut");
    dir.Enter();
    EXPECT_EQ(File_Replace_Remove_Leftovers("R001_01.INP"), 1);
    EXPECT_FALSE(Exists(dir.File(leftovers[0])));
    EXPECT_EQ(File_Replace_Remove_Leftovers(""), 0);
    EXPECT_EQ(File_Replace_Close(nullptr), 1);
}

// Equal only for the same bytes to the same end: a difference in the last
// byte of a long file, one file the other's beginning (also at a whole
// number of 16 kB), both empty, a missing file; a file compared with bytes
// in memory alike, where a link to a file that holds them is no file that
// holds them.
TEST(File_Replace, SameContentsOnlyForTheSameBytes)
{
    Scratch_Dir dir;
    const std::string block(16384, 'x'), long_text = std::string(40000, 'a') + "z";
    struct Case {
        std::string a, b;
        int differ;
    } cases[] = {
        {long_text, long_text, 0},
        {long_text, std::string(40000, 'a') + "y", 1},
        {long_text, long_text.substr(0, 40000), 1},
        {block + block, block + block, 0},
        {block + block, block, 1},
        {block, block + "\n", 1},
        {"", "", 0},
        {"", "a", 1},
        {"a\0b", std::string("a\0b", 3), 1}, // the first holds "a" only
    };
    for (const Case &c : cases) {
        Write_File(dir.File("a"), c.a);
        Write_File(dir.File("b"), c.b);
        EXPECT_EQ(File_Replace_Same_Contents(dir.File("a").c_str(), dir.File("b").c_str()), c.differ)
            << c.a.size() << " " << c.b.size();
        EXPECT_EQ(File_Replace_Same_Contents(dir.File("b").c_str(), dir.File("a").c_str()), c.differ);
        EXPECT_EQ(File_Replace_Holds(dir.File("a").c_str(), c.b.data(), c.b.size()), c.differ)
            << c.a.size() << " " << c.b.size();
    }
    EXPECT_EQ(File_Replace_Same_Contents(dir.File("a").c_str(), dir.File("missing").c_str()), 1);
    EXPECT_EQ(File_Replace_Same_Contents(nullptr, dir.File("a").c_str()), 1);
    EXPECT_EQ(File_Replace_Holds(dir.File("missing").c_str(), "", 0), 1);
    Write_File(dir.File("a"), "held");
    ASSERT_EQ(::symlink(dir.File("a").c_str(), dir.File("link").c_str()), 0);
    EXPECT_EQ(File_Replace_Holds(dir.File("a").c_str(), "held", 4), 0);
    EXPECT_EQ(File_Replace_Holds(dir.File("link").c_str(), "held", 4), 1);
}

namespace {
// Writes of a fresh file: the FAIL_AT-th (from 1) fails with FAIL_ERROR,
// every other goes out.
int WRITES = 0, FAIL_AT = 0, FAIL_ERROR = 0;
ssize_t Failing_Write(int fd, const void *data, size_t size)
{
    if (++WRITES == FAIL_AT) {
        errno = FAIL_ERROR;
        return -1;
    }
    return ::write(fd, data, size);
}
} // namespace

// A buffer that does not go out (a full disk) is dropped by the C library;
// when a later one goes out (room was given back meanwhile), nothing was
// left at the close to say why the file is short, and it read as an I/O
// error. The first failure's own reason is what the check and the close
// give, wherever in the file it came, and the old file stays.
TEST(File_Replace, TheFirstFailedWriteGivesTheReason)
{
    Scratch_Dir dir;
    const std::string name = dir.File("list.VEV");
    Write_File(name, "old\n");
    const std::string block(20000, 'x'); // several buffers of the stream
    ssize_t (*const old_write)(int, const void *, size_t) = FILE_REPLACE_WRITE;
    FILE_REPLACE_WRITE = Failing_Write;
    struct Case {
        int at;    // the write that fails
        int error; // and its reason
    } cases[] = {{1, ENOSPC}, {2, EDQUOT}, {1000, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.at);
        WRITES = 0;
        FAIL_AT = c.at;
        FAIL_ERROR = c.error;
        std::string temp;
        FILE *f = File_Replace_Begin(name.c_str(), &temp);
        ASSERT_NE(f, nullptr);
        std::fputs(block.c_str(), f);
        errno = 0;
        EXPECT_EQ(File_Replace_Check(f), c.error ? 1 : 0);
        EXPECT_EQ(errno, c.error);
        std::fputs(block.c_str(), f); // goes out, as the rest of a list does
        errno = 0;
        EXPECT_EQ(File_Replace_Close(f), c.error ? 1 : 0);
        EXPECT_EQ(errno, c.error);
        EXPECT_EQ(File_Replace_Finish(name.c_str(), temp, c.error == 0), c.error ? 1 : 0);
        EXPECT_EQ(Read_File(name), c.error ? "old\n" : block + block);
        EXPECT_EQ(Entries(dir.Path()), 1u);
        Write_File(name, "old\n");
    }
    FILE_REPLACE_WRITE = old_write;
}
