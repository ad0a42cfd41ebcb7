// The position's export file (R001_01.EXP, the notes of the design-force
// imports) through the start and the end of a window as the desktop runs
// them: a start on an input file that cannot be opened, an edit that
// removed the file ("Tabelle löschen" on page 2), a kill at every step of
// leaving, and the next refresh run or start after that kill. Every run is
// the program as a process: the window headless, driven by a K7_SCRIPT; the
// kills by the program built with a kill before a chosen step of its end
// (killed_at_step/).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/frame/other_user.h"
#include "tests/frame/refresh_fixture.h"

namespace {
namespace fs = std::filesystem;

const std::string KILLED_AT_STEP = K7_BINARY_DIR "/tests/frame/k7-velta-killed-at-step";
const std::string EXPORT_FILE = "ORV-Export-Bauteil: Rahmen 3 (letzte Aktion: Import)\n"
                                "Import erfolgreich: 03.02.25 10:15\n----------------------\n";

// The screen places the scripts click (the sheet is 1280 x 1024 pixels):
// the icon bar's "Vorschau" and "Ende", the end dialog's "beenden ohne zu
// speichern" and its OK, the tab of page 2, the button "Tabelle löschen" of
// page 2's design-force table, and the buttons "Daten exportieren", "Daten
// importieren" and "Daten aus K7-MURA importieren" of page 1 (as the
// example rechteck draws its pages).
const char *const PREVIEW = "click 1114 27\npause 50\n";
const char *const LEAVE_WITHOUT_SAVING = "click 1249 27\npause 50\nclick 555 528\nclick 725 566\n";
const char *const CLEAR_BENDING_TABLE = "click 110 30\nclick 790 218\n";
const char *const EXPORT_DATA = "click 96 616\n";
const char *const IMPORT_DATA = "click 276 616\n";
const char *const IMPORT_FAMILY_DATA = "click 132 638\n";

// Runs in the child: an alarm ends a run that waits for ever (it survives
// the start of the program).
void Watchdog()
{
    ::alarm(120);
}

class Export_File : public Refresh {
  protected:
    // The window on the position, headless, doing what script says; when
    // the script has run out the desktop's close request ends it without
    // saving. kill_at not 0: the program with a kill before that step of
    // its end. place: the program and the data folder of that place (a run
    // as another user, other_user.h).
    Run_Result Window(const std::string &script, int kill_at = 0, void (*in_child)() = Watchdog,
                      const Other_User_Place *place = nullptr)
    {
        const std::string script_file = (place ? place->Path() : dir.Path()) + "/script.txt";
        Write_File(script_file, script);
        ::chmod(script_file.c_str(), 0644);
        std::vector<std::string> env = place ? place->Environment(Env()) : Env();
        env.push_back("K7_HEADLESS=1");
        env.push_back("K7_SCRIPT=" + script_file);
        if (kill_at > 0)
            env.push_back("K7_KILL_AT_STEP=" + std::to_string(kill_at));
        const std::string &program = place ? place->Program() : kill_at > 0 ? KILLED_AT_STEP : PROGRAM;
        return Run_K7(pos, {"R001", "0", "1", "1"}, env, in_child, program);
    }
    Run_Result Refresh_Run() { return Run_K7(pos, {"R001", "0", "1", "1", "-refresh"}, Env(), Watchdog); }
    std::string File(const char *tail) const { return pos + "/R001_01" + tail; }
};


// Runs in the child as a colleague would (root reads any file): the user
// nobody, who may not read the input file. The watchdog too.
void As_Colleague()
{
    Watchdog();
    Become_Other_User();
}

// The step a run was killed before, as it said on standard error
// ("killed before <step>"); "" when it was not killed.
std::string Step_Of(const Run_Result &r)
{
    const std::string mark = "killed before ";
    const size_t at = r.err.find(mark);
    if (at == std::string::npos)
        return "";
    const size_t end = r.err.find('\n', at);
    return r.err.substr(at + mark.size(), end == std::string::npos ? std::string::npos : end - at - mark.size());
}

// A window started where the input file cannot be opened (a folder or a
// pipe in its place, a colleague's file without the right to read it in a
// shared folder) and left with "beenden ohne zu speichern" keeps the
// export file: it used to remove it, as no backup was taken at such a
// start. So does one on an input file that opens but does not read (as it
// did). Nothing else is left behind: no backup, no store.
TEST_F(Export_File, AStartOnAnInputThatCannotBeOpenedKeepsTheExportFile)
{
    struct Case {
        const char *what;
        void (*spoil)(const std::string &input);
        void (*in_child)();
        const char *told; // a line of the start's box
    } cases[] = {
        {"a folder in its place",
         [](const std::string &input) {
             fs::remove(input);
             fs::create_directory(input);
         },
         Watchdog, "Die Eingabedatei R001_01.INP kann nicht geöffnet werden: an ihrer Stelle steht ein Ordner."},
        {"a pipe in its place",
         [](const std::string &input) {
             fs::remove(input);
             ASSERT_EQ(::mkfifo(input.c_str(), 0600), 0);
         },
         Watchdog,
         "Die Eingabedatei R001_01.INP kann nicht geöffnet werden: an ihrer Stelle steht keine gewöhnliche Datei."},
        {"a colleague's file without the right to read it",
         [](const std::string &input) { fs::permissions(input, fs::perms::owner_read | fs::perms::owner_write); },
         As_Colleague, "Die Eingabedatei R001_01.INP kann nicht geöffnet werden: keine Berechtigung."},
        {"a damaged file", [](const std::string &input) { Write_File(input, " 6\n 4 0 1 nan\n"); }, Watchdog,
         "Die Eingabedaten können nicht gelesen werden!"},
    };
    // The colleague's run: in a shared folder that the colleague may
    // enter, with a copy of the program and the data it may run and read
    // wherever this tree lies.
    const Other_User_Place place;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const bool colleague = c.in_child == As_Colleague;
        fs::remove_all(pos.empty() ? dir.Path() + "/none" : pos);
        if (colleague)
            pos = place.Position(EXAMPLES, "rechteck");
        else
            Copy_Example("rechteck");
        Write_File(File(".EXP"), EXPORT_FILE);
        c.spoil(File(".INP"));
        if (colleague && ::geteuid() != 0)
            fs::permissions(File(".INP"), fs::perms::none);
        Run_Result r = Window(LEAVE_WITHOUT_SAVING, 0, c.in_child, colleague ? &place : nullptr);
        EXPECT_EQ(r.exit_code, 0);
        EXPECT_TRUE(Log_Has(r, c.told)) << c.told;
        EXPECT_FALSE(Log_Has(r, "close: request")); // left by the end dialog, not the desktop
        EXPECT_EQ(Read_File(File(".EXP")), EXPORT_FILE);
        EXPECT_FALSE(Exists(File("_TMP.EXP")));
        EXPECT_FALSE(Exists(File(".VE~")));
    }
}

// The export file goes back with the files of the start, whatever step of
// leaving a kill cuts short. The edit removed it ("Tabelle löschen") and,
// on one way, wrote the list and the plot file of the edit ("Vorschau");
// it leaves by "beenden ohne zu speichern" or by the desktop's close
// request, and is killed before each step of leaving in turn (the export
// file used to be missing from the store, and the backup that held it was
// removed by the next run as a temporary file). After the kill the next
// refresh run finds the export file of the start in place and removes no
// backup it did not make; the next window puts the list and the plot file
// of the start back as well and, the backup holding what its own holds,
// leaves no backup and no store behind.
TEST_F(Export_File, AKillAtAnyStepOfLeavingLosesNoExportFile)
{
    Copy_Example("rechteck");
    ASSERT_EQ(Refresh_Run().exit_code, 1); // the list and the plot file of the start
    Write_File(File(".EXP"), EXPORT_FILE);
    const std::string list = Read_File(File(".VEV")), plot = Read_File(pos + "/R0010001.RUR");
    ASSERT_NE(list.find("Bemessung erfolgreich"), std::string::npos);
    const std::string start = dir.Path() + "/start", killed = dir.Path() + "/killed";
    fs::copy(pos, start, fs::copy_options::recursive);

    struct Way {
        const char *what;
        std::string script;
        std::vector<std::string> steps; // some of the steps killed, in their order
    } ways[] = {
        {"Vorschau, then beenden ohne zu speichern",
         std::string(CLEAR_BENDING_TABLE) + PREVIEW + LEAVE_WITHOUT_SAVING,
         {"start files", "rename onto R001_01.EXP", "rename onto R001_01.VEV", "backup", "store", "auxiliary lists",
          "temporary files", "lock"}},
        {"the desktop's close request", CLEAR_BENDING_TABLE,
         {"start files", "rename onto R001_01.EXP", "backup", "store", "auxiliary lists", "temporary files", "lock"}},
    };
    for (const Way &way : ways) {
        SCOPED_TRACE(way.what);
        std::string steps;
        for (int k = 1; k <= 30; ++k) {
            fs::remove_all(pos);
            fs::copy(start, pos, fs::copy_options::recursive);
            const Run_Result run = Window(way.script, k);
            if (run.exit_code != -1) { // ran to its end: every step was killed once
                EXPECT_EQ(run.exit_code, 0);
                EXPECT_EQ(Read_File(File(".EXP")), EXPORT_FILE);
                break;
            }
            const std::string step = Step_Of(run);
            SCOPED_TRACE("killed before " + step);
            ASSERT_FALSE(step.empty()) << run.err;
            steps += step + "\n";
            if (k == 1) {
                // The click on "Tabelle löschen" removed the export file.
                EXPECT_FALSE(Exists(File(".EXP")));
            }
            fs::remove_all(killed);
            fs::copy(pos, killed, fs::copy_options::recursive);
            const bool backup_left = Exists(File("_TMP.EXP"));

            EXPECT_EQ(Refresh_Run().exit_code, 1);
            EXPECT_EQ(Read_File(File(".EXP")), EXPORT_FILE);
            EXPECT_EQ(Exists(File("_TMP.EXP")), backup_left);
            if (backup_left) {
                EXPECT_EQ(Read_File(File("_TMP.EXP")), EXPORT_FILE);
            }
            EXPECT_FALSE(Exists(File(".VE~")));

            fs::remove_all(pos);
            fs::rename(killed, pos);
            const Run_Result next = Window("");
            EXPECT_EQ(next.exit_code, 0);
            EXPECT_EQ(Read_File(File(".EXP")), EXPORT_FILE);
            EXPECT_TRUE(Read_File(File(".VEV")) == list);
            EXPECT_TRUE(Read_File(pos + "/R0010001.RUR") == plot);
            EXPECT_FALSE(Exists(File("_TMP.EXP")));
            EXPECT_FALSE(Exists(File(".VE~")));
        }
        std::vector<std::string> wanted;
        for (const std::string &s : way.steps)
            wanted.push_back(s + "\n");
        EXPECT_EQ(Missing_In_Order(steps, wanted), "") << steps;
    }
}

// A named pipe at the exchange file of "Daten exportieren" and "Daten
// importieren" (TEMP/K7-VELTA#export.dat) or at the older programs' export
// file of "Daten aus K7-MURA importieren" (TEMP/K7-MRAxx#export.dat) does
// not hold the window (it held it, and with it the position's lock, until
// a reader or writer came: an alarm ends a run that waits): the box names
// the file and why, editing goes on, and the pipe stays.
TEST_F(Export_File, APipeAtAnExchangeFileDoesNotHoldTheWindow)
{
    Copy_Example("rechteck");
    fs::create_directories(pos + "/ZIRU/K7-MURA"); // the older program installed
    Write_File(pos + "/ZIRU/K7-MURA/mura.exe", "stub");
    const std::string own = pos + "/TEMP/K7-VELTA#export.dat", family = pos + "/TEMP/K7-MRAxx#export.dat";
    ASSERT_EQ(::mkfifo(own.c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(family.c_str(), 0600), 0);
    const std::string input = Read_File(File(".INP"));
    Run_Result r = Window(std::string(EXPORT_DATA) + IMPORT_DATA + IMPORT_FAMILY_DATA);
    EXPECT_EQ(r.exit_code, 0);
    const std::string not_regular = "kann nicht geöffnet werden: an ihrer Stelle steht keine gewöhnliche Datei. | ";
    for (const std::string &box :
         {"Fehler bei der Dateiöffnung | Die Datei K7-VELTA#export.dat " + not_regular +
              "Die Daten können nicht exportiert werden!",
          "Fehler bei der Dateiöffnung | Die Datei K7-VELTA#export.dat " + not_regular +
              "Die Daten können nicht importiert werden!",
          "Fehler bei der Dateiöffnung | Die Datei K7-MRAxx#export.dat " + not_regular +
              "Die Daten können nicht importiert werden!"})
        EXPECT_TRUE(Log_Has(r, box)) << box;
    EXPECT_EQ(fs::symlink_status(own).type(), fs::file_type::fifo);
    EXPECT_EQ(fs::symlink_status(family).type(), fs::file_type::fifo);
    EXPECT_EQ(Read_File(File(".INP")), input);
}

} // namespace
