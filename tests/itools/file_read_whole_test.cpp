// Whole files in and out of memory: a file read whole beyond one block, a
// name judged by the file it opens (a link not followed, a pipe not waited
// on), and a fresh file written whole or not left behind at all.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>

#include "itools/file_open_regular.h"
#include "itools/file_read_whole.h"
#include "itools/file_replace.h"
#include "tests/support/scratch_dir.h"

namespace {
namespace fs = std::filesystem;

// What stands at the name decides: a regular file is read whole (200 000
// bytes with zero bytes, more than three blocks of the read); a link to
// such a file, a folder and a pipe are refused with their own reason and
// nothing behind them is read; a missing name is ENOENT. Opened through
// links, a link to the file reads it, a link to the pipe is refused
// without waiting (an alarm ends the test program should the open wait),
// and a link that leads nowhere is ENOENT. What the string held stays in
// front of what is read.
TEST(File_Read_Whole, AFileIsJudgedAsItIsOpened)
{
    Scratch_Dir dir;
    std::string bytes(200000, '\0');
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 7919 % 251);
    Write_File(dir.File("list"), bytes);
    ASSERT_EQ(::symlink(dir.File("list").c_str(), dir.File("link").c_str()), 0);
    fs::create_directory(dir.File("folder"));
    ASSERT_EQ(::mkfifo(dir.File("pipe").c_str(), 0600), 0);
    ASSERT_EQ(::symlink(dir.File("pipe").c_str(), dir.File("pipe link").c_str()), 0);
    ASSERT_EQ(::symlink(dir.File("missing").c_str(), dir.File("dangling").c_str()), 0);
    struct Case {
        const char *name;
        int error;         // File_Open_Regular
        int through_links; // File_Open_Regular_Through_Links
    } cases[] = {{"list", 0, 0},           {"link", ELOOP, 0},          {"folder", EISDIR, EISDIR},
                 {"pipe", EEXIST, EEXIST}, {"pipe link", ELOOP, EEXIST}, {"dangling", ELOOP, ENOENT},
                 {"missing", ENOENT, ENOENT}};
    for (const Case &c : cases) {
        for (bool follow : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (follow ? " through links" : ""));
            const int error = follow ? c.through_links : c.error;
            errno = 0;
            ::alarm(20);
            FILE *file = follow ? File_Open_Regular_Through_Links(dir.File(c.name).c_str())
                                : File_Open_Regular(dir.File(c.name).c_str());
            ::alarm(0);
            EXPECT_EQ(file == nullptr ? errno : 0, error);
            std::string read = "before:";
            EXPECT_EQ(File_Read_Whole(file, &read), error);
            EXPECT_EQ(read, error ? "before:" : "before:" + bytes);
        }
    }
}

// Opened for writing, what stands at the name is judged before anything is
// emptied: a regular file (also behind a link) is emptied and written, a
// missing one made; a folder, a pipe and a link to a pipe are refused with
// their reason, without waiting for a reader of the pipe (an alarm ends
// the test program should the open wait).
TEST(File_Open_Regular, ForWritingOnlyARegularFileIsEmptied)
{
    Scratch_Dir dir;
    Write_File(dir.File("list"), "old list\n");
    Write_File(dir.File("target"), "old target\n");
    ASSERT_EQ(::symlink(dir.File("target").c_str(), dir.File("link").c_str()), 0);
    fs::create_directory(dir.File("folder"));
    ASSERT_EQ(::mkfifo(dir.File("pipe").c_str(), 0600), 0);
    ASSERT_EQ(::symlink(dir.File("pipe").c_str(), dir.File("pipe link").c_str()), 0);
    struct Case {
        const char *name;
        int error;
        const char *written; // the file that then holds "new\n"
    } cases[] = {{"list", 0, "list"},      {"missing", 0, "missing"},   {"link", 0, "target"},
                 {"folder", EISDIR, ""}, {"pipe", EEXIST, ""}, {"pipe link", EEXIST, ""}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        errno = 0;
        ::alarm(20);
        FILE *file = File_Open_Regular_For_Writing(dir.File(c.name).c_str());
        ::alarm(0);
        EXPECT_EQ(file == nullptr ? errno : 0, c.error);
        if (!file)
            continue;
        std::fputs("new\n", file);
        EXPECT_EQ(std::fclose(file), 0);
        EXPECT_EQ(Read_File(dir.File(c.written)), "new\n");
    }
    EXPECT_TRUE(fs::is_fifo(dir.File("pipe")));
    EXPECT_TRUE(fs::is_symlink(dir.File("link")));
}

// A fresh file written whole: on the disk and closed beside its name, the
// old file untouched until the caller renames. A disk that takes nothing
// (the first write fails), or a sync that fails, gives that reason and
// leaves no fresh file; a link at the name is never written through.
TEST(File_Read_Whole, AFreshFileIsWrittenWholeOrNotAtAll)
{
    Scratch_Dir dir;
    const std::string name = dir.File("store");
    Write_File(name, "old\n");
    ssize_t (*const old_write)(int, const void *, size_t) = FILE_REPLACE_WRITE;
    int (*const old_sync)(int) = FILE_REPLACE_SYNC;
    struct Case {
        const char *what;
        void (*spoil)();
        int error;
    } cases[] = {
        {"room", [] {}, 0},
        {"a full disk",
         [] {
             FILE_REPLACE_WRITE = [](int, const void *, size_t) -> ssize_t {
                 errno = ENOSPC;
                 return -1;
             };
         },
         ENOSPC},
        {"a sync that fails",
         [] {
             FILE_REPLACE_SYNC = [](int) {
                 errno = EIO;
                 return -1;
             };
         },
         EIO},
    };
    const std::string bytes(300000, 'v'); // beyond the stream's buffer
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        c.spoil();
        std::string temp = "stale";
        EXPECT_EQ(File_Replace_Write_Whole(name.c_str(), bytes, &temp), c.error);
        FILE_REPLACE_WRITE = old_write;
        FILE_REPLACE_SYNC = old_sync;
        EXPECT_EQ(Read_File(name), "old\n");
        if (c.error) {
            EXPECT_EQ(temp, "");
            EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);
        } else {
            EXPECT_EQ(Read_File(temp), bytes);
            fs::remove(temp);
        }
    }
    fs::remove(name);
    Write_File(dir.File("target"), "fremd\n");
    ASSERT_EQ(::symlink(dir.File("target").c_str(), name.c_str()), 0);
    std::string temp;
    EXPECT_EQ(File_Replace_Write_Whole(name.c_str(), bytes, &temp), ELOOP);
    EXPECT_EQ(Read_File(dir.File("target")), "fremd\n");
}

} // namespace
