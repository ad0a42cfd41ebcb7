// The files of one refresh run belong together: the list, the plot file of
// its section drawing and the temperature store of the fire design are
// either all those of the earlier run or all those of the new one, whenever
// the run is ended; a run that cannot write them names each one it did not
// write, in the program's German words; a symbolic link in place of any of
// them is refused and named, and the link stays.
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/prctl.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "frame/startup.h"
#include "itools/file_replace.h"
#include "itools/file_replace_group.h"
#include "stbem/dru_brand_store.h"
#include "tests/frame/refresh_fixture.h"

namespace {
namespace fs = std::filesystem;

// The three files of a run in the folder of the example position.
struct Generation {
    std::string list, plot, store;
    bool operator==(const Generation &) const = default;
};

const Generation EARLIER_RUN = {"#CONTENTS\n POS. 1: die Liste des letzten Laufs\n",
                                "die Zeichnung des letzten Laufs\n", "die Temperaturen des letzten Laufs\n"};

const char *const LIST = "R001_01.VEV";
const char *const PLOT = "R0010001.RUR";
const char *const STORE = "R001_01.HOT";

// The sync call of the child: the STOP_AT-th call ends the process before it
// brings its file or folder to the disk, as a kill at that moment would.
int SYNC_CALLS = 0;
int STOP_AT = 0;
const int STOPPED = 77;

int Stopping_Sync(int fd)
{
    if (++SYNC_CALLS == STOP_AT)
        ::_exit(STOPPED);
    return ::fsync(fd);
}

// The renames of the child's file groups, appended to RENAME_LOG (when it
// names a file) by the name renamed onto, as they are made.
std::string RENAME_LOG;
int Logging_Rename(const char *from, const char *to)
{
    if (FILE *f = std::fopen(RENAME_LOG.c_str(), "a")) {
        std::fprintf(f, "%s\n", fs::path(to).filename().c_str());
        std::fclose(f);
    }
    return std::rename(from, to);
}

class Refresh_Generation : public Refresh {
  protected:
    Generation Now() const
    {
        return {Read_File(pos + "/" + LIST), Read_File(pos + "/" + PLOT), Read_File(pos + "/" + STORE)};
    }
    void Put(const Generation &g) const
    {
        Write_File(pos + "/" + LIST, g.list);
        Write_File(pos + "/" + PLOT, g.plot);
        Write_File(pos + "/" + STORE, g.store);
    }

    // Refresh mode run in a child of this process (the position's folder,
    // its environment and arguments as the desktop gives them), ended at
    // the stop_at-th sync call (0: never). Result: the child's exit status,
    // STOPPED when it was ended.
    int Run_Stopped_At(int stop_at)
    {
        const std::vector<std::string> env = Env();
        pid_t pid = ::fork();
        if (pid == 0) {
            int null_fd = ::open("/dev/null", O_WRONLY);
            ::dup2(null_fd, 1);
            ::dup2(null_fd, 2);
            ::unsetenv("K7_LOG");
            for (const std::string &e : env) {
                size_t eq = e.find('=');
                ::setenv(e.substr(0, eq).c_str(), e.substr(eq + 1).c_str(), 1);
            }
            if (::chdir(pos.c_str()) != 0)
                ::_exit(126);
            Dru_Brand_Clear_Profile_Store();
            SYNC_CALLS = 0;
            STOP_AT = stop_at;
            FILE_REPLACE_SYNC = Stopping_Sync;
            if (!RENAME_LOG.empty())
                FILE_GROUP_RENAME = Logging_Rename;
            char *argv[] = {const_cast<char *>("k7-velta"), const_cast<char *>("R001"), const_cast<char *>("0"),
                            const_cast<char *>("1"), const_cast<char *>("1"), const_cast<char *>("-refresh"),
                            nullptr};
            ::_exit(Start_Program(6, argv) == 1 ? 0 : 1);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

// The fire example writes all three files. Its run is ended before each of
// its calls that bring a file or a folder to the disk in turn (each new
// file before it is renamed into place, the folder after the renames), and
// then once not at all. After every end the folder holds the earlier run's
// three files or the whole new three, never a mix (before the files of a
// run were put in place together, the plot file was renamed as soon as it
// was drawn and stood beside the earlier list); the last stops leave the
// new three; no new file is left beside them after the next whole run.
TEST_F(Refresh_Generation, AnEndedRunLeavesTheEarlierOrTheNewFilesTogether)
{
    Copy_Example("rechteck_brand");
    Put(EARLIER_RUN);
    ASSERT_EQ(Run_Stopped_At(0), 0);
    const Generation whole = Now();
    ASSERT_NE(whole.list.find("Bemessung erfolgreich"), std::string::npos);
    ASSERT_NE(whole.plot, EARLIER_RUN.plot);
    ASSERT_NE(whole.store, EARLIER_RUN.store);

    int stops = 0, earlier = 0;
    for (int k = 1; k < 100; ++k) {
        SCOPED_TRACE("ended at sync call " + std::to_string(k));
        Put(EARLIER_RUN);
        int status = Run_Stopped_At(k);
        const Generation now = Now();
        EXPECT_TRUE(now == EARLIER_RUN || now == whole)
            << "list " << (now.list == whole.list ? "new" : now.list == EARLIER_RUN.list ? "earlier" : "other")
            << ", plot file " << (now.plot == whole.plot ? "new" : now.plot == EARLIER_RUN.plot ? "earlier" : "other")
            << ", store " << (now.store == whole.store ? "new" : now.store == EARLIER_RUN.store ? "earlier" : "other");
        if (status != STOPPED) {
            EXPECT_EQ(status, 0);
            EXPECT_TRUE(now == whole);
            break;
        }
        ++stops;
        earlier += now == EARLIER_RUN;
    }
    RecordProperty("stops", stops);
    RecordProperty("earlier_files_kept", earlier);
    // At least the plot file, the store and the list each before its rename,
    // and the folder after the renames.
    EXPECT_GE(stops, 4);
    EXPECT_GE(earlier, 3);
    EXPECT_LT(earlier, stops); // the stop at the folder's sync: all new

    ASSERT_EQ(Run().exit_code, 1);
    EXPECT_TRUE(Now() == whole);
    for (const std::string &name : Files())
        for (const char *file : {LIST, PLOT, STORE})
            EXPECT_NE(name.rfind(std::string(file) + ".", 0), 0u) << name;
}

// The list is renamed into place after the plot file and the temperature
// store of its run: a kill between the renames leaves the earlier list
// with new files beside it, which the next run replaces, never a new list
// beside the drawing or the profiles of an earlier run.
TEST_F(Refresh_Generation, TheListIsRenamedAfterTheOtherFilesOfItsRun)
{
    Copy_Example("rechteck_brand");
    Put(EARLIER_RUN);
    RENAME_LOG = dir.Path() + "/renames";
    const int status = Run_Stopped_At(0);
    const std::string renames = Read_File(RENAME_LOG);
    RENAME_LOG.clear();
    ASSERT_EQ(status, 0);
    EXPECT_EQ(renames, std::string(PLOT) + "\n" + STORE + "\n" + LIST + "\n");
}

// Runs in the child: root's right to write into any folder given up, so that
// a folder without write permission refuses new files as it does for a user.
void Without_Override_Of_Permissions()
{
    for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
        ::prctl(PR_CAPBSET_DROP, cap, 0, 0, 0);
}

// A position folder without write permission: the run names each file it
// could not write, the list, the plot file and the temperature store of the
// fire example, on standard error, and leaves the folder as it was.
TEST_F(Refresh_Generation, AFolderWithoutWritePermissionNamesEveryFile)
{
    Copy_Example("rechteck_brand");
    Write_File(pos + "/" + LIST, EARLIER_RUN.list);
    const std::set<std::string> before = Files();
    fs::permissions(pos, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    Run_Result r = Run_K7(pos, {"R001", "0", "1", "1", "-refresh"}, Env(), Without_Override_Of_Permissions);
    fs::permissions(pos, fs::perms::owner_write, fs::perm_options::add);
    if (Files() != before)
        GTEST_SKIP() << "this process cannot give up its right to write into any folder";
    EXPECT_EQ(r.exit_code, 1);
    for (const char *subject : {"Die Druckliste", "Die Plotdatei", "Die Temperaturdatei"}) {
        const std::string message = std::string(subject) + " konnte nicht geschrieben werden: keine Berechtigung";
        EXPECT_NE(r.err.find(message), std::string::npos) << message << "\n" << r.err;
    }
    EXPECT_EQ(Read_File(pos + "/" + LIST), EARLIER_RUN.list);
}

// A symbolic link in place of one file of the run is refused and named; the
// link and the file it points to stay as they were. A link in place of the
// list leaves the whole run unwritten: the plot file and the store stay
// those of the earlier run and are named as not written for want of their
// list. A link in place of the plot file or the store leaves that file
// alone and the others new.
TEST_F(Refresh_Generation, ALinkInPlaceOfAFileIsRefusedAndNamed)
{
    struct Case {
        const char *name;
        const char *subject;
        std::vector<const char *> named_without_list; // the others named for want of their list
    } cases[] = {
        {LIST, "Die Druckliste", {"Die Plotdatei", "Die Temperaturdatei"}},
        {PLOT, "Die Plotdatei", {}},
        {STORE, "Die Temperaturdatei", {}},
    };
    Copy_Example("rechteck_brand");
    ASSERT_EQ(Run().exit_code, 1);
    const Generation whole = Now();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Put(EARLIER_RUN);
        const std::string link = pos + "/" + c.name, target = pos + "/elsewhere";
        Write_File(target, "die Datei, auf die die Verknüpfung zeigt\n");
        fs::remove(link);
        fs::create_symlink(target, link);

        Run_Result r = Run();
        EXPECT_EQ(r.exit_code, 1);
        const std::string refused =
            std::string(c.subject) + " konnte nicht geschrieben werden: an ihrer Stelle steht eine Verknüpfung";
        EXPECT_NE(r.err.find(refused), std::string::npos) << r.err;
        EXPECT_TRUE(Log_Has(r, refused));
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(Read_File(target), "die Datei, auf die die Verknüpfung zeigt\n");
        for (const char *subject : c.named_without_list) {
            const std::string message =
                std::string(subject) + " konnte nicht geschrieben werden: die zugehörige Druckliste wurde nicht geschrieben";
            EXPECT_NE(r.err.find(message), std::string::npos) << message << "\n" << r.err;
        }
        for (const char *file : {LIST, PLOT, STORE}) {
            if (file == c.name)
                continue;
            const std::string text = Read_File(pos + "/" + file);
            const Generation &expected = c.name == LIST ? EARLIER_RUN : whole;
            const std::string &want = file == LIST ? expected.list : file == PLOT ? expected.plot : expected.store;
            EXPECT_TRUE(text == want) << file;
        }
        fs::remove(link);
    }
}

} // namespace
