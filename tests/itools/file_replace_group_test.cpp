// The files of one run staged and put in place together: nothing changes
// before the end of the group; the end renames them all and then brings the
// folder to the disk once; a group ended without its main file removes every
// new file and names each; a folder whose sync fails names the files put
// into it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "itools/file_replace.h"
#include "itools/file_replace_group.h"
#include "tests/support/scratch_dir.h"

namespace {

// What the end of a group reported.
std::vector<std::pair<std::string, int>> GROUP_REPORTS;
void Group_Record_Report(const char *subject, int error)
{
    GROUP_REPORTS.emplace_back(subject, error);
}

// The sync calls on folders: which folder, and what its files held then.
struct Group_Folder_Sync {
    std::string folder;
    std::string a, b;
};
std::vector<Group_Folder_Sync> GROUP_FOLDER_SYNCS;
std::string GROUP_FOLDER;
int GROUP_SYNC_ERROR = 0; // errno of a failing folder sync; 0 passes

int Group_Recording_Sync(int fd)
{
    char link[64], target[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    ssize_t n = readlink(link, target, sizeof target - 1);
    std::string path = n > 0 ? std::string(target, static_cast<size_t>(n)) : std::string();
    if (std::filesystem::is_directory(path)) {
        GROUP_FOLDER_SYNCS.push_back({path, Read_File(GROUP_FOLDER + "/a"), Read_File(GROUP_FOLDER + "/b")});
        if (GROUP_SYNC_ERROR) {
            errno = GROUP_SYNC_ERROR;
            return -1;
        }
    }
    return fsync(fd);
}

// The renames of the group's end, by the name renamed onto; the rename
// onto GROUP_FAIL_ONTO fails with EIO.
std::vector<std::string> GROUP_RENAMES;
std::string GROUP_FAIL_ONTO;
int Group_Recording_Rename(const char *from, const char *to)
{
    const std::string name = std::filesystem::path(to).filename().string();
    if (name == GROUP_FAIL_ONTO) {
        errno = EIO;
        return -1;
    }
    GROUP_RENAMES.push_back(name);
    return std::rename(from, to);
}

class File_Group : public ::testing::Test {
  protected:
    Scratch_Dir dir;
    int (*old_sync)(int) = FILE_REPLACE_SYNC;
    int (*old_rename)(const char *, const char *) = FILE_GROUP_RENAME;
    void SetUp() override
    {
        GROUP_RENAMES.clear();
        GROUP_FAIL_ONTO.clear();
        FILE_GROUP_RENAME = Group_Recording_Rename;
        GROUP_REPORTS.clear();
        GROUP_FOLDER_SYNCS.clear();
        GROUP_FOLDER = dir.Path();
        GROUP_SYNC_ERROR = 0;
        FILE_REPLACE_SYNC = Group_Recording_Sync;
    }
    void TearDown() override
    {
        File_Group_End(0, nullptr);
        FILE_REPLACE_SYNC = old_sync;
        FILE_GROUP_RENAME = old_rename;
    }
    // Writes text whole into a fresh file beside name and stages it.
    void Stage(const std::string &name, const std::string &text, const char *subject, int last)
    {
        std::string temp;
        FILE *f = File_Replace_Begin(name.c_str(), &temp);
        ASSERT_NE(f, nullptr);
        std::fputs(text.c_str(), f);
        ASSERT_EQ(File_Replace_Close(f), 0);
        ASSERT_EQ(File_Group_Stage(name.c_str(), temp, subject, last), 1);
    }
    int Files() const
    {
        int n = 0;
        for (auto &e : std::filesystem::directory_iterator(dir.Path()))
            n += e.is_regular_file();
        return n;
    }
};

} // namespace

// Two files, the second one staged twice (the later write counts): until
// the end both old files stand; the end puts both new ones in place and
// then syncs the folder once, when both are already there.
TEST_F(File_Group, TheEndPutsEveryFileInPlaceAndThenSyncsTheFolder)
{
    const std::string a = dir.File("a"), b = dir.File("b");
    Write_File(a, "alt a\n");
    Write_File(b, "alt b\n");
    EXPECT_EQ(File_Group_Stage(a.c_str(), "x", "A", 0), 0); // no group open: refused
    File_Group_Begin();
    Stage(b, "erstes b\n", "B", 1);
    Stage(b, "neu b\n", "B", 1);
    Stage(a, "neu a\n", "A", 0);
    EXPECT_EQ(Read_File(a), "alt a\n");
    EXPECT_EQ(Read_File(b), "alt b\n");
    EXPECT_EQ(Files(), 4); // two old, two new: the first new b is gone
    EXPECT_EQ(File_Group_End(1, Group_Record_Report), 0);
    EXPECT_EQ(Read_File(a), "neu a\n");
    EXPECT_EQ(Read_File(b), "neu b\n");
    EXPECT_EQ(Files(), 2);
    ASSERT_EQ(GROUP_FOLDER_SYNCS.size(), 1u);
    EXPECT_EQ(GROUP_FOLDER_SYNCS[0].a, "neu a\n");
    EXPECT_EQ(GROUP_FOLDER_SYNCS[0].b, "neu b\n");
    EXPECT_TRUE(GROUP_REPORTS.empty());
    EXPECT_EQ(File_Group_Active(), 0);
}

// A group ended without its main file removes the new files, keeps the old
// ones and names each file not written with ECANCELED; a staged removal is
// not made and not named. A folder whose sync fails names every file put
// into it, the last one included (result 1).
TEST_F(File_Group, AGroupWithoutItsListOrItsFolderNamesEachFile)
{
    const std::string a = dir.File("a"), b = dir.File("b");
    Write_File(a, "alt a\n");
    Write_File(b, "alt b\n");
    File_Group_Begin();
    Stage(a, "neu a\n", "A", 0);
    ASSERT_EQ(File_Group_Stage(b.c_str(), std::string(), "B", 0), 1);
    EXPECT_EQ(File_Group_End(0, Group_Record_Report), 1);
    EXPECT_EQ(Read_File(a), "alt a\n");
    EXPECT_EQ(Read_File(b), "alt b\n");
    EXPECT_EQ(Files(), 2);
    EXPECT_EQ(GROUP_REPORTS, (std::vector<std::pair<std::string, int>>{{"A", ECANCELED}}));
    EXPECT_TRUE(GROUP_FOLDER_SYNCS.empty());

    GROUP_REPORTS.clear();
    GROUP_SYNC_ERROR = EIO;
    File_Group_Begin();
    Stage(b, "neu b\n", "B", 1);
    Stage(a, "neu a\n", "A", 0);
    EXPECT_EQ(File_Group_End(1, Group_Record_Report), 1);
    EXPECT_EQ(GROUP_FOLDER_SYNCS.size(), 1u);
    EXPECT_EQ(GROUP_REPORTS, (std::vector<std::pair<std::string, int>>{{"B", EIO}, {"A", EIO}}));
}

// The order that makes a kill between two renames harmless for the list:
// the files staged as last (the list) are renamed after every other one,
// whenever they were staged, each kind in the order staged. A rename that
// fails removes its fresh file and names it; the others stand: result 2
// when it was not a last one, 1 when it was.
TEST_F(File_Group, TheLastStagedAreRenamedAfterTheOthers)
{
    struct Case {
        const char *fail_onto;
        int result;
        std::vector<std::string> renamed;
        std::vector<std::pair<std::string, int>> reports;
    } cases[] = {
        {"", 0, {"plot", "store", "list"}, {}},
        {"store", 2, {"plot", "list"}, {{"Store", EIO}}},
        {"list", 1, {"plot", "store"}, {{"List", EIO}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string("failing: ") + c.fail_onto);
        GROUP_RENAMES.clear();
        GROUP_REPORTS.clear();
        GROUP_FAIL_ONTO = c.fail_onto;
        for (const char *name : {"list", "plot", "store"})
            Write_File(dir.File(name), "alt\n");
        File_Group_Begin();
        Stage(dir.File("list"), "neu\n", "List", 1);
        Stage(dir.File("plot"), "neu\n", "Plot", 0);
        Stage(dir.File("store"), "neu\n", "Store", 0);
        EXPECT_EQ(File_Group_End(1, Group_Record_Report), c.result);
        EXPECT_EQ(GROUP_RENAMES, c.renamed);
        EXPECT_EQ(GROUP_REPORTS, c.reports);
        for (const char *name : {"list", "plot", "store"})
            EXPECT_EQ(Read_File(dir.File(name)), name == GROUP_FAIL_ONTO ? "alt\n" : "neu\n") << name;
        EXPECT_EQ(Files(), 3);
    }
}
