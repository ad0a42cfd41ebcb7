// The output list, its PDF, the plot file and the export file of the start
// are kept and put back when an edit is not saved: all of them or none, the
// list renamed last, and the user told which files stay those of the edit.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "frame/export_backup.h"
#include "frame/input_record.h"
#include "frame/list_backup.h"
#include "frame/list_backup_store.h"
#include "frame/position_io.h"
#include "frame/position_lock.h"
#include "frame/position_path.h"
#include "frame/position_state.h"
#include "itools/file_open_regular.h"
#include "itools/file_replace.h"
#include "itools/file_replace_group.h"
#include "platform/desktop/path.h"
#include "platform/gui/message.h"
#include "platform/gui/sheet_base.h"
#include "tests/support/platform_log.h"
#include "tests/support/scratch_dir.h"

namespace {
namespace fs = std::filesystem;

// The renames of the file group, by the name renamed onto; a rename onto a
// name in FAIL_ONTO fails with EIO, and so does every rename after the
// FAIL_AFTER-th (0: none).
std::vector<std::string> RENAMED_ONTO;
std::string FAIL_ONTO;
size_t FAIL_AFTER = 0;
int Recording_Rename(const char *from, const char *to)
{
    const std::string name = fs::path(to).filename().string();
    if (name == FAIL_ONTO || (FAIL_AFTER > 0 && RENAMED_ONTO.size() >= FAIL_AFTER)) {
        errno = EIO;
        return -1;
    }
    RENAMED_ONTO.push_back(name);
    return std::rename(from, to);
}

// The files of one state of the position; an empty text: no such file.
struct List_Files {
    std::string list, pdf, plot;
    bool operator==(const List_Files &) const = default;
};

class List_Backup : public ::testing::Test {
  protected:
    Scratch_Dir dir;
    char kept_vev[sizeof VEV_FILE_NAME], kept_plot[sizeof PLOT_FILE_NAME], kept_input[sizeof INPUT_FILE_NAME];
    int (*old_rename)(const char *, const char *) = FILE_GROUP_RENAME;
    int (*old_regular_open)(const char *, int) = FILE_OPEN_REGULAR_OPEN;
    ssize_t (*old_write)(int, const void *, size_t) = FILE_REPLACE_WRITE;
    void SetUp() override
    {
        std::snprintf(kept_vev, sizeof kept_vev, "%s", VEV_FILE_NAME);
        std::snprintf(kept_plot, sizeof kept_plot, "%s", PLOT_FILE_NAME);
        std::snprintf(kept_input, sizeof kept_input, "%s", INPUT_FILE_NAME);
        std::snprintf(INPUT_FILE_NAME, sizeof INPUT_FILE_NAME, "_03.INP");
        Write_File(File("B001_03.INP"), "Eingabe A\n");
        Set_Position_Path((dir.Path() + "/B001").c_str());
        FILE_ID = 3;
        REFRESH_MODE = 0;
        std::snprintf(VEV_FILE_NAME, sizeof VEV_FILE_NAME, "_03.VEV");
        std::snprintf(PLOT_FILE_NAME, sizeof PLOT_FILE_NAME, "%s", File("B0010001.RUR").c_str());
        RENAMED_ONTO.clear();
        FAIL_ONTO.clear();
        FAIL_AFTER = 0;
        FILE_GROUP_RENAME = Recording_Rename;
        Platform_Log_Clear();
    }
    void TearDown() override
    {
        FILE_GROUP_RENAME = old_rename;
        FILE_OPEN_REGULAR_OPEN = old_regular_open;
        FILE_REPLACE_WRITE = old_write;
        Forget_Output_List();
        Position_Lock_Release();
        Set_Position_Path("");
        std::snprintf(VEV_FILE_NAME, sizeof VEV_FILE_NAME, "%s", kept_vev);
        std::snprintf(PLOT_FILE_NAME, sizeof PLOT_FILE_NAME, "%s", kept_plot);
        std::snprintf(INPUT_FILE_NAME, sizeof INPUT_FILE_NAME, "%s", kept_input);
    }
    std::string File(const std::string &name) const { return dir.File(name); }
    void Put(const List_Files &f) const
    {
        const std::string *texts[] = {&f.list, &f.pdf, &f.plot};
        const char *names[] = {"B001_03.VEV", "B001_03.pdf", "B0010001.RUR"};
        for (int i = 0; i < 3; ++i) {
            fs::remove(File(names[i]));
            if (!texts[i]->empty())
                Write_File(File(names[i]), *texts[i]);
        }
    }
    List_Files Now() const
    {
        return {Read_File(File("B001_03.VEV")), Read_File(File("B001_03.pdf")), Read_File(File("B0010001.RUR"))};
    }
    // The regular files beside the input file, the store of the kept files
    // and the lock of the position (fresh files left behind would show here).
    int Files() const
    {
        int n = 0;
        for (const fs::directory_entry &e : fs::directory_iterator(dir.Path()))
            n += e.is_regular_file() && e.path().filename() != "B001_03.INP" && e.path().filename() != STORE &&
                 e.path().filename() != "B001_03.LCK";
        return n;
    }
    static constexpr const char *STORE = "B001_03.VE~";
    // The start of a window on the files start: they are kept, and their
    // store as it is on disk is returned.
    std::string Start_With(const List_Files &start)
    {
        Put(start);
        Keep_Output_List();
        return Read_File(File(STORE));
    }
};

const List_Files EDIT = {"Liste der Bearbeitung\n", "PDF der Bearbeitung\n", "Zeichnung der Bearbeitung\n"};

// The files of the start go back in place of those of an edit: a file that
// was there is written again, one that was not is removed; the plot file
// and the PDF are renamed before the list. A file just as kept is not
// written at all, a folder in place of a file is left alone, and after
// Forget_Output_List nothing goes back.
TEST_F(List_Backup, TheFilesOfTheStartGoBackTheListLast)
{
    struct Case {
        const char *what;
        List_Files start;
        std::vector<std::string> renamed;
    } cases[] = {
        {"all three", {"Liste A\n", "PDF A\n", "Zeichnung A\n"}, {"B0010001.RUR", "B001_03.pdf", "B001_03.VEV"}},
        {"no PDF then", {"Liste A\n", "", "Zeichnung A\n"}, {"B0010001.RUR", "B001_03.VEV"}},
        {"no files then", {"", "", ""}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        RENAMED_ONTO.clear();
        Put(c.start);
        Keep_Output_List();
        Put(EDIT);
        EXPECT_EQ(Restore_Output_List(), 0);
        EXPECT_TRUE(Now() == c.start);
        EXPECT_EQ(RENAMED_ONTO, c.renamed);
        Forget_Output_List(); // the end of the edit
    }
    // Unchanged files are not written again; a folder now in place of the
    // plot file stays.
    RENAMED_ONTO.clear();
    const List_Files start = {"Liste A\n", "", "Zeichnung A\n"};
    Put(start);
    Keep_Output_List();
    EXPECT_EQ(Restore_Output_List(), 0);
    EXPECT_TRUE(RENAMED_ONTO.empty());
    Write_File(File("B001_03.VEV"), EDIT.list);
    fs::remove(File("B0010001.RUR"));
    fs::create_directory(File("B0010001.RUR"));
    EXPECT_EQ(Restore_Output_List(), 0);
    EXPECT_EQ(Read_File(File("B001_03.VEV")), start.list);
    EXPECT_TRUE(fs::is_directory(File("B0010001.RUR")));
    fs::remove(File("B0010001.RUR"));
    Forget_Output_List();
    Put(EDIT);
    EXPECT_EQ(Restore_Output_List(), 0);
    EXPECT_TRUE(Now() == EDIT);
    EXPECT_FALSE(Log_Has("wiederhergestellt"));
}

// A pipe at the name of the list, its PDF or the plot file: the start
// keeps the other two and does not wait on the pipe (it would wait for a
// writer for ever, holding the position); the pipe is left as it is and the
// other two go back. (An alarm ends the test program should the start hang.)
TEST_F(List_Backup, APipeAtANameDoesNotHoldTheStart)
{
    const char *names[] = {"B001_03.VEV", "B001_03.pdf", "B0010001.RUR"};
    const List_Files start = {"Liste A\n", "PDF A\n", "Zeichnung A\n"};
    for (int pipe = 0; pipe < 3; ++pipe) {
        SCOPED_TRACE(names[pipe]);
        Put(start);
        fs::remove(File(names[pipe]));
        ASSERT_EQ(::mkfifo(File(names[pipe]).c_str(), 0600), 0);
        ::alarm(20);
        Keep_Output_List();
        ::alarm(0);
        for (int i = 0; i < 3; ++i)
            if (i != pipe)
                Write_File(File(names[i]), "der Bearbeitung\n");
        EXPECT_EQ(Restore_Output_List(), 0);
        const std::string *texts[] = {&start.list, &start.pdf, &start.plot};
        for (int i = 0; i < 3; ++i) {
            if (i != pipe) {
                EXPECT_EQ(Read_File(File(names[i])), *texts[i]) << names[i];
            }
        }
        EXPECT_EQ(fs::symlink_status(File(names[pipe])).type(), fs::file_type::fifo);
        Forget_Output_List();
        fs::remove(File(names[pipe]));
    }
}

// A full disk or a file size limit, as when saving the input file has just
// failed: the plot file and the PDF would fit, a fresh copy of the list does
// not. No file goes back (before, the plot file and the PDF of the start
// came back beside the list of the edit), no fresh file is left, and the
// user is told. The kept files stay kept: without the limit the next end
// puts all three back. With a file size limit and nothing changed since the
// start there is nothing to write and nothing to tell.
TEST_F(List_Backup, AListThatCannotBeWrittenAgainLeavesEveryFileOfTheEdit)
{
    const List_Files start = {std::string(5000, 'x') + "\n", "", "Zeichnung A\n"};
    Put(start);
    Keep_Output_List();
    Put(EDIT);
    const int files = Files();

    struct rlimit kept {};
    getrlimit(RLIMIT_FSIZE, &kept);
    void (*old_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = kept;
    small.rlim_cur = 1000;
    setrlimit(RLIMIT_FSIZE, &small);
    const int result = Restore_Output_List();
    setrlimit(RLIMIT_FSIZE, &kept);
    std::signal(SIGXFSZ, old_handler);

    EXPECT_EQ(result, 1);
    EXPECT_TRUE(Now() == EDIT);
    EXPECT_EQ(Files(), files);
    EXPECT_TRUE(RENAMED_ONTO.empty());
    // In the log and in a box (whose text the platform logs as well).
    EXPECT_EQ(Log_Count("Die Dateien der gespeicherten Eingabe konnten nicht wiederhergestellt werden: "
                        "die Datei ist zu groß | Die Druckliste, die PDF-Datei der Druckliste und die Plotdatei "
                        "bleiben die der nicht gespeicherten Bearbeitung."),
              2)
        << ::testing::PrintToString(Platform_Log_Lines());

    EXPECT_EQ(Restore_Output_List(), 0);
    EXPECT_TRUE(Now() == start);
    Platform_Log_Clear();
    setrlimit(RLIMIT_FSIZE, &small);
    EXPECT_EQ(Restore_Output_List(), 0);
    setrlimit(RLIMIT_FSIZE, &kept);
    EXPECT_FALSE(Log_Has("wiederhergestellt"));
}

// An edit that removed the export file ("Tabelle löschen") and wrote its
// list, left without saving on a disk too full for the list of the start:
// no file goes back, and the export file of the start stays in the backup
// beside it, which the end of the run does not remove (it did, and with the
// store not written at the start - a folder at its name, a full disk - the
// export file of the start was lost). The box names the backup.
TEST_F(List_Backup, AnExportFileThatDoesNotGoBackStaysInItsBackup)
{
    const std::string exported = File("B001_03.EXP"), backup = File("B001_03_TMP.EXP");
    for (const bool stored : {false, true}) {
        SCOPED_TRACE(stored ? "with the store" : "a folder at the store's name");
        fs::remove_all(File(STORE));
        if (!stored)
            fs::create_directory(File(STORE));
        Write_File(exported, "Import 1\n");
        Put({std::string(5000, 'x') + "\n", "", ""});
        Keep_Output_List();
        EXPECT_EQ(fs::is_regular_file(File(STORE)), stored);
        fs::remove(exported);
        Put({EDIT.list, "", ""});

        struct rlimit kept {};
        getrlimit(RLIMIT_FSIZE, &kept);
        void (*old_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = kept;
        small.rlim_cur = 1000;
        Platform_Log_Clear();
        setrlimit(RLIMIT_FSIZE, &small);
        const int result = Restore_Start_Files();
        setrlimit(RLIMIT_FSIZE, &kept);
        std::signal(SIGXFSZ, old_handler);
        EXPECT_EQ(result, 1);
        EXPECT_FALSE(Exists(exported));
        EXPECT_TRUE(Log_Has("die Datei ist zu groß | Die Druckliste und die Exportdatei bleiben die der nicht "
                            "gespeicherten Bearbeitung. | Die Exportdatei des Starts bleibt in B001_03_TMP.EXP "
                            "gesichert."))
            << ::testing::PrintToString(Platform_Log_Lines());

        Export_Backup_Remove(); // the end of the run (its temporary files)
        Forget_Output_List();
        EXPECT_EQ(Read_File(backup), "Import 1\n");
        fs::remove(backup);
    }
    fs::remove_all(File(STORE));
}

// A rename that fails after others were made: those get the files of the
// edit again, so that none went back. When that fails too, the message
// names the files that went back and those that stay the edit's.
TEST_F(List_Backup, ARenameThatFailsUndoesTheOthers)
{
    const List_Files start = {"Liste A\n", "PDF A\n", "Zeichnung A\n"};
    Put(start);
    Keep_Output_List();
    Put(EDIT);
    FAIL_ONTO = "B001_03.VEV";
    EXPECT_EQ(Restore_Output_List(), 1);
    EXPECT_TRUE(Now() == EDIT);
    EXPECT_EQ(Files(), 3);
    EXPECT_TRUE(Log_Has("konnten nicht wiederhergestellt werden: Ein-/Ausgabefehler des Datenträgers"));

    // Every rename after the first fails: the plot file goes back and stays.
    Platform_Log_Clear();
    RENAMED_ONTO.clear();
    FAIL_ONTO.clear();
    FAIL_AFTER = 1;
    EXPECT_EQ(Restore_Output_List(), 2);
    EXPECT_TRUE(Now() == (List_Files{EDIT.list, EDIT.pdf, start.plot}));
    EXPECT_TRUE(Log_Has("konnten nur zum Teil wiederhergestellt werden: Ein-/Ausgabefehler des Datenträgers | "
                        "Wiederhergestellt: die Plotdatei. | Die Druckliste und die PDF-Datei der Druckliste "
                        "bleiben die der nicht gespeicherten Bearbeitung."))
        << ::testing::PrintToString(Platform_Log_Lines());
}

// A window killed during an edit leaves the files of the start in their
// store beside the list; the next start puts them back while the input file
// is the one they belong to. A store that does not belong any more (the
// input file was saved), and one that is damaged or cut anywhere, puts
// nothing back and is removed: the files stay those on disk.
TEST_F(List_Backup, TheNextStartPutsBackWhatAKilledRunKept)
{
    const List_Files start = {"Liste A\n", "", "Zeichnung A\n"};
    const std::string store = Start_With(start);
    ASSERT_FALSE(store.empty());
    struct Case {
        const char *what;
        std::string store;  // the store as the next start finds it
        std::string input;  // the input file then
        bool back;          // the files of the start go back
    } cases[] = {
        {"as written", store, "Eingabe A\n", true},
        {"the input file saved since", store, "Eingabe B\n", false},
        {"another file's text", "K7-VELTA kept files 1\n2 3\nabc\n", "Eingabe A\n", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Put(EDIT); // the state the kill left
        Write_File(File(STORE), c.store);
        Write_File(File("B001_03.INP"), c.input);
        Keep_Output_List(); // the next start: nothing of the killed run in memory
        EXPECT_TRUE(Now() == (c.back ? start : EDIT));
        // A store that belongs stays the kept files of this start; another
        // is replaced by the store of this start.
        EXPECT_EQ(Read_File(File(STORE)) == c.store, c.back);
        Put(EDIT);
        EXPECT_EQ(Restore_Output_List(), 0);
        EXPECT_TRUE(Now() == (c.back ? start : EDIT));
    }
    // Cut after any byte, the store puts nothing back.
    Write_File(File("B001_03.INP"), "Eingabe A\n");
    for (size_t cut = 0; cut < store.size(); ++cut) {
        Put(EDIT);
        Write_File(File(STORE), store.substr(0, cut));
        Keep_Output_List();
        ASSERT_TRUE(Now() == EDIT) << "cut after " << cut << " bytes";
    }
    // The end of an edit removes the store.
    Forget_Output_List();
    EXPECT_FALSE(Exists(File(STORE)));
}

// An input file the user may not read (a colleague's position in a shared
// folder): every open of it fails as for a file without the right to read.
int Open_Without_Right(const char *path, int flags)
{
    const std::string name = path;
    if (name.size() >= 12 && name.compare(name.size() - 12, 12, "/B001_03.INP") == 0) {
        errno = EACCES;
        return -1;
    }
    return ::open(path, flags);
}

// A window killed after "Vorschau" left the files of its edit, and those of
// its start in their store. A next start that cannot read the input file
// (no right to read it, a folder in its place) cannot tell whether the
// input changed since: it puts nothing back and leaves the store as it is,
// also at its own end (the store used to be removed as "the input file
// changed since", and the edit's files stayed beside the input for good).
// The next start that reads the input puts the files back, and the store
// goes with the end of that start.
TEST_F(List_Backup, AnInputThatCannotBeReadIsNoChangedInput)
{
    const List_Files start = {"Liste A\n", "", "Zeichnung A\n"};
    const std::string store = Start_With(start);
    ASSERT_FALSE(store.empty());
    struct Case {
        const char *what;
        std::function<void()> spoil; // the input as the next start finds it
        std::function<void()> mend;  // and as the owner's start finds it
    } cases[] = {
        {"no right to read the input", [] { FILE_OPEN_REGULAR_OPEN = Open_Without_Right; },
         [this] { FILE_OPEN_REGULAR_OPEN = old_regular_open; }},
        {"a folder in place of the input",
         [this] {
             fs::rename(File("B001_03.INP"), File("elsewhere"));
             fs::create_directory(File("B001_03.INP"));
         },
         [this] {
             fs::remove(File("B001_03.INP"));
             fs::rename(File("elsewhere"), File("B001_03.INP"));
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Put(EDIT); // the state the kill left
        Write_File(File(STORE), store);
        c.spoil();
        Keep_Output_List(); // the next start, by the colleague
        EXPECT_TRUE(Now() == EDIT);
        EXPECT_EQ(Read_File(File(STORE)), store);
        if (Restore_Output_List() == 0) // and its end without saving
            Forget_Output_List();
        EXPECT_TRUE(Now() == EDIT);
        EXPECT_EQ(Read_File(File(STORE)), store);
        EXPECT_TRUE(Log_Has("the input file cannot be read"));
        c.mend();
        Keep_Output_List(); // the owner's start
        EXPECT_TRUE(Now() == start);
        if (Restore_Output_List() == 0)
            Forget_Output_List();
        EXPECT_FALSE(Exists(File(STORE)));
    }
}

// A second run on a position that another run holds (a window left open
// with its preview list): the store of that window is left alone, nothing
// is put back over the preview, no store of its own is written over that
// window's, and the end of the second run removes nothing. Once the holder
// is gone (killed: the kernel lets go of its lock), the next start puts
// the files back.
TEST_F(List_Backup, AStoreOfAPositionHeldByAnotherRunIsLeftAlone)
{
    const List_Files start = {"Liste A\n", "PDF A\n", "Zeichnung A\n"};
    const std::string store = Start_With(start);
    Put(EDIT); // the window's "Vorschau"
    // The window is another process: its lock is held through a descriptor
    // of its own, which this process's lock conflicts with.
    Position_Lock_Release();
    const int window = ::open(File("B001_03.LCK").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(window, 0);
    ASSERT_EQ(::flock(window, LOCK_EX | LOCK_NB), 0);
    Keep_Output_List(); // a second window or a refresh run
    EXPECT_TRUE(Now() == EDIT);
    EXPECT_EQ(Read_File(File(STORE)), store);
    EXPECT_EQ(Restore_Output_List(), 0); // its end: its own files are as it found them
    Forget_Output_List();
    EXPECT_TRUE(Now() == EDIT);
    EXPECT_EQ(Read_File(File(STORE)), store);
    EXPECT_FALSE(Log_Has("removed"));

    ::close(window); // the window killed
    Keep_Output_List();
    EXPECT_TRUE(Now() == start);
}

// What goes wrong with the store is said in the window too, once, in one
// box: a damaged store that is removed, a store that cannot be written (a
// folder at its name is no damaged store and is not said to be removed), a
// lock file that cannot be made (the store then left as it is, and another
// window may be editing the position).
TEST_F(List_Backup, WhatBefallsTheStoreIsSaidOnceInABox)
{
    Put({"Liste A\n", "", "Zeichnung A\n"});
    struct Case {
        const char *what;
        std::function<void()> spoil;
        std::vector<std::string> box; // its lines
        bool stored;                  // this start's files are in a store of its own
    } cases[] = {
        {"a damaged store", [this] { Write_File(File(STORE), "K7-VELTA kept files 1\n2 9\nabc\n"); },
         {"Die Sicherung B001_03.VE~ eines früheren Starts war beschädigt und wurde entfernt.",
          "Druckliste, PDF-Datei, Plotdatei und Exportdatei können die einer nicht gespeicherten Bearbeitung sein."},
         true},
        {"a store that does not reach the disk",
         [] {
             FILE_REPLACE_SYNC = [](int) {
                 errno = ENOSPC;
                 return -1;
             };
         },
         {"Die Dateien des Starts konnten nicht in B001_03.VE~ gesichert werden: der Datenträger ist voll.",
          "Die Dateien dieses Starts werden nur im Speicher gehalten:",
          "bricht das Programm ab, bleiben die der Bearbeitung."},
         false},
        {"a folder in place of the store", [this] { fs::create_directory(File(STORE)); },
         {"Die Dateien des Starts konnten nicht in B001_03.VE~ gesichert werden: an ihrer Stelle steht ein Ordner.",
          "Die Dateien dieses Starts werden nur im Speicher gehalten:",
          "bricht das Programm ab, bleiben die der Bearbeitung."},
         false},
        {"a folder in place of the lock file",
         [this] {
             Position_Lock_Release();
             fs::create_directory(File("B001_03.LCK"));
         },
         {"Die Sperrdatei B001_03.LCK der Position ist nicht nutzbar: an ihrer Stelle steht ein Ordner.",
          "Die Position kann zugleich in einem anderen Fenster bearbeitet werden: beim Beenden ohne Speichern",
          "werden nur Dateien zurückgesetzt, die noch so sind, wie dieses Fenster sie geschrieben hat.",
          "Die Dateien dieses Starts werden nur im Speicher gehalten:",
          "bricht das Programm ab, bleiben die der Bearbeitung."},
         false},
    };
    int (*const old_sync)(int) = FILE_REPLACE_SYNC;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(File(STORE));
        c.spoil();
        Platform_Log_Clear();
        Keep_Output_List();
        FILE_REPLACE_SYNC = old_sync;
        std::string box;
        for (const std::string &line : c.box)
            box += (box.empty() ? "" : " | ") + line;
        EXPECT_EQ(Log_Count(box), 1) << ::testing::PrintToString(Platform_Log_Lines());
        EXPECT_EQ(Log_Count(c.box[0]), 1);
        EXPECT_EQ(Log_Has("beschädigt"), c.stored);
        EXPECT_EQ(fs::is_regular_file(File(STORE)) &&
                      Read_File(File(STORE)).rfind("K7-VELTA kept files 2\n2 10\nEingabe A\n", 0) == 0,
                  c.stored);
        fs::remove(File("B001_03.LCK"));
        Forget_Output_List();
    }
}

// The export file of the start (the notes of the design-force imports)
// goes back only when the edit is left without saving, with the other
// files and renamed first, and only where the edit changed it: one that an
// import made is removed, one that "Tabelle löschen" removed is written
// again, one the edit did not touch is not written at all, and a pipe in
// its place is left alone (the start says it cannot read it). Saving that
// fails puts back the list alone: editing goes on with the export file of
// the edit. The backup beside it holds the start's export file until the
// end of the edit.
TEST_F(List_Backup, TheExportFileOfTheStartGoesBackWhenTheEditIsLeft)
{
    const std::string exported = File("B001_03.EXP"), backup = File("B001_03_TMP.EXP");
    struct Case {
        const char *what;
        const char *start; // the export file at the start; null: none
        const char *edit;  // and after the edit; null: none
        std::vector<std::string> renamed;
    } cases[] = {
        {"notes appended", "Import 1\n", "Import 1\nImport 2\n", {"B001_03.EXP", "B001_03.VEV"}},
        {"removed by \"Tabelle löschen\"", "Import 1\n", nullptr, {"B001_03.EXP", "B001_03.VEV"}},
        {"made by an import", nullptr, "Import 1\n", {"B001_03.VEV"}},
        {"not touched", "Import 1\n", "Import 1\n", {"B001_03.VEV"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Put({"Liste A\n", "", ""});
        fs::remove(exported);
        if (c.start)
            Write_File(exported, c.start);
        Keep_Output_List();
        EXPECT_EQ(Exists(backup), c.start != nullptr);
        if (c.start) {
            EXPECT_EQ(Read_File(backup), c.start);
        }
        Put({EDIT.list, "", ""});
        fs::remove(exported);
        if (c.edit)
            Write_File(exported, c.edit);
        EXPECT_EQ(Restore_Output_List(), 0); // a save that failed
        EXPECT_EQ(Read_File(File("B001_03.VEV")), "Liste A\n");
        EXPECT_EQ(Exists(exported), c.edit != nullptr);
        Put({EDIT.list, "", ""});
        RENAMED_ONTO.clear();
        EXPECT_EQ(Restore_Start_Files(), 0); // leaving without saving
        EXPECT_EQ(RENAMED_ONTO, c.renamed);
        EXPECT_EQ(Read_File(File("B001_03.VEV")), "Liste A\n");
        EXPECT_EQ(Exists(exported), c.start != nullptr);
        if (c.start) {
            EXPECT_EQ(Read_File(exported), c.start);
        }
        Forget_Output_List();
        EXPECT_FALSE(Exists(backup));
    }
    // A pipe in place of the export file is not waited on (an alarm ends
    // the test program should the start hang), said, and left as it is.
    fs::remove(exported);
    ASSERT_EQ(::mkfifo(exported.c_str(), 0600), 0);
    Platform_Log_Clear();
    ::alarm(20);
    Keep_Output_List();
    EXPECT_EQ(Restore_Start_Files(), 0);
    ::alarm(0);
    EXPECT_TRUE(Log_Has("Die Exportdatei konnte nicht gelesen werden: an ihrer Stelle steht keine gewöhnliche Datei"));
    EXPECT_EQ(fs::symlink_status(exported).type(), fs::file_type::fifo);
    EXPECT_FALSE(Exists(backup));
}

// A backup of the export file that an earlier run left (a window killed)
// is that run's: one holding other bytes than the export file of this
// start, or standing where this start has no export file, stays, written
// over by nothing and removed by nobody, and the start says so; one
// holding the same bytes is what this start's backup holds, and goes with
// its end.
TEST_F(List_Backup, ABackupOfAnEarlierRunIsNotWrittenOver)
{
    const std::string exported = File("B001_03.EXP"), backup = File("B001_03_TMP.EXP");
    struct Case {
        const char *what;
        const char *start; // the export file at this start; null: none
        bool stays;
    } cases[] = {
        {"other bytes", "Import 1\nImport 2\n", true},
        {"no export file", nullptr, true},
        {"the same bytes", "Import 1\n", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(exported);
        if (c.start)
            Write_File(exported, c.start);
        const std::string earlier = "Import 1\n";
        Write_File(backup, earlier);
        Platform_Log_Clear();
        Keep_Output_List();
        EXPECT_EQ(Read_File(backup), earlier);
        // What it holds, and how to take it back or be rid of it.
        EXPECT_EQ(Log_Has("Die Sicherung B001_03_TMP.EXP der Exportdatei stammt von einem früheren Start und bleibt "
                          "erhalten. | Sie enthält die Exportdatei B001_03.EXP (die Vermerke der "
                          "Schnittgrößenimporte), wie sie beim | Start einer Bearbeitung war, die nicht zu Ende "
                          "geführt wurde. Wird sie gebraucht, | benennen Sie sie nach dem Schließen des Fensters in "
                          "B001_03.EXP um; sonst löschen Sie sie."),
                  c.stays);
        Write_File(exported, "Import 3\n");
        EXPECT_EQ(Restore_Start_Files(), 0);
        EXPECT_EQ(Exists(exported), c.start != nullptr);
        if (c.start) {
            EXPECT_EQ(Read_File(exported), c.start);
        }
        Forget_Output_List();
        EXPECT_EQ(Exists(backup), c.stays);
        if (c.stays) {
            EXPECT_EQ(Read_File(backup), earlier);
        }
    }
}

// The backup this start made goes at its end only while its name holds the
// very file this start wrote there: another file put there since (by the
// user or another window), with other bytes or with the same ones, stays.
TEST_F(List_Backup, TheBackupGoesOnlyWhileItIsTheFileThisStartWrote)
{
    const std::string exported = File("B001_03.EXP"), backup = File("B001_03_TMP.EXP");
    struct Case {
        const char *what;
        const char *put; // another file put at the backup's name; null: none
        bool stays;
    } cases[] = {
        {"untouched", nullptr, false},
        {"the same bytes in another file", "Import 1\n", true},
        {"other bytes", "Import 9\n", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(backup);
        Write_File(exported, "Import 1\n");
        Keep_Output_List();
        ASSERT_EQ(Read_File(backup), "Import 1\n");
        if (c.put) {
            // Renamed onto the name while the backup is still there: surely
            // another file.
            Write_File(backup + ".neu", c.put);
            ASSERT_EQ(std::rename((backup + ".neu").c_str(), backup.c_str()), 0);
        }
        Forget_Output_List();
        EXPECT_EQ(Exists(backup), c.stays);
        if (c.stays) {
            EXPECT_EQ(Read_File(backup), c.put);
        }
    }
}

// Without the position's lock (a folder at its name) another window may
// edit the position: leaving without saving puts back only the files that
// still hold what this run wrote; those another window wrote, before or
// after this run's own write, stay and are named. With the lock every
// changed file goes back.
TEST_F(List_Backup, WithoutTheLockOnlyThisRunsWritesGoBack)
{
    const List_Files start = {"Liste A\n", "PDF A\n", "Zeichnung A\n"};
    const List_Files own = {"Liste B\n", "PDF B\n", "Zeichnung B\n"};
    const List_Files other = {"Liste C\n", "PDF C\n", "Zeichnung C\n"};
    const std::string exported = File("B001_03.EXP");
    struct Case {
        const char *what;
        bool lock;
        bool own_write, other_after; // this run writes; another window writes after it
        List_Files left;             // the files after leaving
        const char *export_left;     // null: none
        bool named;                  // the box names files changed elsewhere
    } cases[] = {
        {"no lock, this run wrote", false, true, false, start, "Import 1\n", false},
        {"no lock, another window wrote", false, false, true, other, nullptr, true},
        {"no lock, another window wrote after this run", false, true, true, other, nullptr, true},
        {"the lock, another run's files are this run's", true, false, true, start, "Import 1\n", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Position_Lock_Release();
        fs::remove_all(File("B001_03.LCK"));
        if (!c.lock)
            fs::create_directory(File("B001_03.LCK"));
        Put(start);
        Write_File(exported, "Import 1\n");
        Keep_Output_List();
        ASSERT_EQ(Position_Lock_Held(), c.lock ? 1 : 0);
        if (c.own_write) {
            Own_Write written(KEPT_LIST | KEPT_PDF | KEPT_PLOT | KEPT_EXPORT);
            Put(own);
            Write_File(exported, "Import 1\nImport 2\n");
        }
        if (c.other_after) {
            // As the other window writes them: fresh files renamed onto
            // the names.
            const std::string *texts[] = {&other.list, &other.pdf, &other.plot};
            const char *names[] = {"B001_03.VEV", "B001_03.pdf", "B0010001.RUR"};
            for (int i = 0; i < 3; ++i) {
                Write_File(File(names[i]) + ".neu", *texts[i]);
                ASSERT_EQ(std::rename((File(names[i]) + ".neu").c_str(), File(names[i]).c_str()), 0);
            }
            fs::remove(exported);
        }
        Platform_Log_Clear();
        EXPECT_EQ(Restore_Start_Files(), 0);
        EXPECT_TRUE(Now() == c.left);
        EXPECT_EQ(Exists(exported), c.export_left != nullptr);
        if (c.export_left) {
            EXPECT_EQ(Read_File(exported), c.export_left);
        }
        EXPECT_EQ(Log_Has("Die Druckliste, die PDF-Datei der Druckliste, die Plotdatei und die Exportdatei wurden "
                          "außerhalb dieses Fensters geändert"),
                  c.named);
        Forget_Output_List();
        fs::remove_all(File("B001_03.LCK"));
    }
}

// Another window saved the input file while this run edited (no lock): the
// files of this run's start belong to the input it started with and never
// go back beside the other. Leaving, this run's list, PDF and plot file are
// written from the input on disk; one that cannot be read (here) writes
// none, and they are removed with a box that says so. The export file gets
// back what stood there before this run's notes: the other window's. While
// editing goes on (a save that failed), the list, PDF and plot file are
// removed at once, and the export file stays; the removal counts as this
// run's own, so that its end writes them anew.
TEST_F(List_Backup, BesideAnotherWindowsSaveNothingOfTheStartGoesBack)
{
    const List_Files start = {"Liste A\n", "PDF A\n", "Zeichnung A\n"};
    const List_Files own = {"Liste B\n", "PDF B\n", "Zeichnung B\n"};
    const std::string exported = File("B001_03.EXP"), input = File("B001_03.INP");
    for (const bool leaving : {true, false}) {
        SCOPED_TRACE(leaving ? "leaving without saving" : "a save that failed");
        Position_Lock_Release();
        fs::remove_all(File("B001_03.LCK"));
        ASSERT_TRUE(fs::create_directory(File("B001_03.LCK")));
        Write_File(input, "Eingabe A\n");
        Put(start);
        Write_File(exported, "Import 1\n");
        FILE *read = std::fopen(input.c_str(), "r");
        ASSERT_NE(read, nullptr);
        Input_Record_Read(read, 0); // as the window's start reads it
        std::fclose(read);
        Keep_Output_List();
        // The other window imports (its export file renamed onto the
        // name), then this run previews and imports.
        Write_File(exported + ".neu", "Import 1\nImport C\n");
        ASSERT_EQ(std::rename((exported + ".neu").c_str(), exported.c_str()), 0);
        {
            Own_Write written(KEPT_LIST | KEPT_PDF | KEPT_PLOT | KEPT_EXPORT);
            Put(own);
            Write_File(exported, "Import 1\nImport C\nImport B\n");
        }
        // The other window saves (its input renamed onto the name).
        Write_File(input + ".neu", "Eingabe C\n");
        ASSERT_EQ(std::rename((input + ".neu").c_str(), input.c_str()), 0);
        ASSERT_EQ(Input_On_Disk(), INPUT_REPLACED);
        Platform_Log_Clear();
        if (leaving) {
            EXPECT_EQ(Restore_Start_Files(), 0);
            EXPECT_EQ(Read_File(exported), "Import 1\nImport C\n");
            EXPECT_TRUE(Log_Has("[Position in einem anderen Fenster gespeichert] Die Position wurde inzwischen in "
                                "einem anderen Fenster gespeichert; die Bearbeitung in diesem Fenster wurde nicht "
                                "gespeichert. | Die Druckliste der dort gespeicherten Eingabedatei konnte nicht "
                                "erstellt werden: sie kann nicht gelesen werden. | Entfernt, da nicht zur "
                                "gespeicherten Eingabedatei gehörend: die Druckliste, die PDF-Datei der Druckliste "
                                "und die Plotdatei. | Die Exportdatei ist wieder die, die vor den Importen dieses "
                                "Fensters dort stand."));
        } else {
            EXPECT_EQ(Restore_Output_List(), 0);
            EXPECT_EQ(Read_File(exported), "Import 1\nImport C\nImport B\n");
            EXPECT_TRUE(Log_Has("Die Position wurde inzwischen in einem anderen Fenster gespeichert. | Entfernt, da "
                                "nicht zur gespeicherten Eingabedatei gehörend: die Druckliste, die PDF-Datei der "
                                "Druckliste und die Plotdatei."));
        }
        EXPECT_TRUE(Now() == List_Files{});
        EXPECT_EQ(Read_File(input), "Eingabe C\n");
        EXPECT_FALSE(Log_Has("außerhalb dieses Fensters"));
        if (!leaving) {
            // The list of the saved input is tried again at the end, and the
            // export file gets back the other window's.
            Platform_Log_Clear();
            EXPECT_EQ(Restore_Start_Files(), 0);
            EXPECT_TRUE(Log_Has("Die Druckliste der dort gespeicherten Eingabedatei konnte nicht erstellt werden"));
            EXPECT_EQ(Read_File(exported), "Import 1\nImport C\n");
            EXPECT_TRUE(Now() == List_Files{});
        }
        Forget_Output_List();
        Input_Record_Forget();
        fs::remove_all(File("B001_03.LCK"));
    }
}

// The desktop's close request, answered yes, puts the files of the start
// back while the window still stands, so that a box can say which did not
// go back; only then are the sheets left.
TEST_F(List_Backup, TheCloseRequestPutsBackTheFilesBeforeTheWindowGoes)
{
    const List_Files start = {"Liste A\n", "PDF A\n", "Zeichnung A\n"};
    Put(start);
    Keep_Output_List();
    Put(EDIT);
    static std::vector<int> window_at_rename; // the sheets active at each rename
    window_at_rename.clear();
    FILE_GROUP_RENAME = [](const char *from, const char *to) {
        window_at_rename.push_back(Platform_Prop_Sheets_Active());
        return std::rename(from, to);
    };
    Init_Prop_Sheets();
    Platform_Push_Answer(1); // "Aktuelle Bearbeitung abbrechen?" yes
    EXPECT_EQ(Handle_Desktop_Close(), 0x8000);
    EXPECT_TRUE(Now() == start);
    EXPECT_EQ(window_at_rename, std::vector<int>(3, 1));
    EXPECT_EQ(Platform_Prop_Sheets_Active(), 0);
}

// A store of the first form, written before the store kept the export
// file, still puts back the list; the export file is kept as the start
// finds it.
TEST_F(List_Backup, AStoreOfTheFirstFormIsRead)
{
    Write_File(File("B001_03.EXP"), "Import 1\n");
    std::string store = "K7-VELTA kept files 1\n2 10\nEingabe A\n\n2 8\nListe A\n\n1 0\n\n1 0\n\nend\n";
    Write_File(File(STORE), store);
    Kept_Bytes files[KEPT_STORE_FILES];
    ASSERT_EQ(Kept_Store_Read(File(STORE), files), 0);
    EXPECT_EQ(files[1].bytes, "Liste A\n");
    EXPECT_EQ(files[4].state, 0);
    Put(EDIT);
    Keep_Output_List();
    EXPECT_TRUE(Now() == (List_Files{"Liste A\n", "", ""}));
    fs::remove(File("B001_03.EXP"));
    EXPECT_EQ(Restore_Start_Files(), 0);
    EXPECT_EQ(Read_File(File("B001_03.EXP")), "Import 1\n");
}

} // namespace
