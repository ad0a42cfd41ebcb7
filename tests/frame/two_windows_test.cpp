// Two windows on one position whose lock cannot be had (a folder at
// R001_01.LCK): window B runs in this process and waits for its user while
// window A, the program as the desktop starts it in a process of its own,
// runs its script to its end; then B is left without saving. B puts back
// only the files that still hold what B wrote: what A saved stays.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/frame/k7_process.h"
#include "tests/frame/main_loop_fixture.h"
#include "tests/support/platform_log.h"

namespace main_loop_test {
namespace {
namespace fs = std::filesystem;

// Window A's script (screen places as the example rechteck draws its
// pages): the tab of page 2 and its button "Tabelle löschen" of the bending
// table; the icon bar's "Ende" with the end dialog's OK ("speichern und
// beenden"), or its "beenden ohne zu speichern" and OK.
const char *const CLEAR_BENDING_TABLE = "click 110 30\nclick 790 218\n";
const char *const SAVE = "click 1249 27\npause 50\nclick 725 566\n";
const char *const LEAVE_WITHOUT_SAVING = "click 1249 27\npause 50\nclick 555 528\nclick 725 566\n";

const char EXPORT_FILE[] = "ORV-Export-Bauteil: Rahmen 3 (letzte Aktion: Import)\n"
                           "Import erfolgreich: 03.02.25 10:15\n";

// Runs in the child: an alarm ends a run that waits for ever.
void Watchdog()
{
    ::alarm(120);
}

class Two_Windows : public Main_Loop {
  protected:
    std::vector<std::string> Env() const
    {
        return {"ZIRU=" + pos + "/ZIRU", "DATA=" K7_TEST_SOURCE_DIR "/../../data", "DRAM=" + pos + "/DRAM",
                "TEMP=" + pos + "/TEMP", "CUROB_PRIVAT_DATAPATH=" + pos + "/PRIVAT"};
    }
    // The program on the position: refresh mode, or a headless window doing
    // what script says (its end, when the script ran out, is the desktop's
    // close request, answered yes).
    Run_Result Run(const std::string &script)
    {
        std::vector<std::string> env = Env();
        if (script.empty())
            return Run_K7(pos, {"R001", "0", "1", "1", "-refresh"}, env, Watchdog);
        Write_File(dir.File("script.txt"), script);
        env.push_back("K7_HEADLESS=1");
        env.push_back("K7_SCRIPT=" + dir.File("script.txt"));
        return Run_K7(pos, {"R001", "0", "1", "1"}, env, Watchdog);
    }
};

// The files A leaves are those B finds when it leaves: B's preview list
// (written before A started) is A's start list, which A's unsaved end does
// not touch; B then puts back its own start's list over it. What A saved
// (a cleared bending table: an input file, a list of 0.00 cm2 and no
// export file) stays, whether B wrote the list before or not; B's start
// says that another window may be editing the position, and its end names
// the files it leaves as A left them.
TEST_F(Two_Windows, WithoutALockTheWindowLeftLastKeepsWhatTheOtherSaved)
{
    const std::string input = Read_File(File(".INP"));
    struct Case {
        const char *what;
        bool b_previews; // B's "Vorschau" before A starts
        std::string a_script;
        bool a_saves;
    } cases[] = {
        {"A saves a cleared table", false, std::string(CLEAR_BENDING_TABLE) + SAVE, true},
        {"B previews, then A saves a cleared table", true, std::string(CLEAR_BENDING_TABLE) + SAVE, true},
        {"B previews, then A is left without saving", true, LEAVE_WITHOUT_SAVING, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The position as a window finds it: its input file, the list of
        // a refresh run (A_su 8.55 cm2), an export file; no lock to be had.
        fs::remove_all(File(".LCK"));
        for (const char *tail : {".VEV", ".pdf", "_TMP.EXP"})
            fs::remove(File(tail));
        Write_File(File(".INP"), input);
        Write_File(File(".EXP"), EXPORT_FILE);
        ASSERT_EQ(Run("").exit_code, 1);
        const std::string start_list = Read_File(File(".VEV"));
        ASSERT_NE(start_list.find("8.55"), std::string::npos);
        ASSERT_TRUE(fs::create_directory(File(".LCK")));

        Model_Clear(&POSITION_MODEL);
        FORM_FILLED = 0;
        Discard_Page9_Tables();
        Reset_Many_Load_Cases_Question();
        Platform_Log_Clear();
        std::string a_input, a_list; // what A left
        bool a_export = false;
        STEPS.clear();
        STEP = 0;
        if (c.b_previews)
            STEPS.push_back([] { Click_Tool(4); });
        STEPS.push_back([&] {
            Run_Result a = Run(c.a_script);
            EXPECT_EQ(a.exit_code, c.a_saves ? 1 : 0);
            a_input = Read_File(File(".INP"));
            a_list = Read_File(File(".VEV"));
            a_export = Exists(File(".EXP"));
            EXPECT_EQ(a_input != input, c.a_saves);
            EXPECT_EQ(a_export, !c.a_saves);
            Leave_Without_Saving();
        });
        ASSERT_EQ(Run_Main_Loop(), 0);
        ASSERT_GT(STEP, STEPS.size()); // every step ran, then the end dialog
        EXPECT_TRUE(Log_Has("Die Sperrdatei R001_01.LCK der Position ist nicht nutzbar: an ihrer Stelle steht ein "
                            "Ordner. | Die Position kann zugleich in einem anderen Fenster bearbeitet werden"));
        EXPECT_EQ(Read_File(File(".INP")), a_input);
        if (c.a_saves) {
            EXPECT_TRUE(Read_File(File(".VEV")) == a_list);
            EXPECT_NE(a_list.find("A╬\\su╬r = 0.00 cm²"), std::string::npos);
            EXPECT_FALSE(Exists(File(".EXP")));
            EXPECT_TRUE(Log_Has("außerhalb dieses Fensters geändert"));
        } else {
            EXPECT_TRUE(Read_File(File(".VEV")) == start_list);
            EXPECT_EQ(Read_File(File(".EXP")), EXPORT_FILE);
        }
    }
}

} // namespace
} // namespace main_loop_test
