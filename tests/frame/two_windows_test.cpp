// Two windows on one position whose lock cannot be had (a folder at
// R001_01.LCK): window B runs in this process and waits for its user while
// window A, the program as the desktop starts it in a process of its own,
// runs its script to its end; then B is left without saving. B puts back
// only the files that still hold what B wrote: what A saved stays.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "beton_ec2/querschnitt/model_input_file.h"
#include "frame/position_description.h"
#include "tests/frame/k7_process.h"
#include "itools/file_replace.h"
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

// The section height h of the position's input file as the model reads it
// (cm); NaN when it does not read.
double Input_Height(const std::string &path)
{
    Model_Ptr m = New_Model();
    FILE *f = std::fopen(path.c_str(), "rb");
    if (!f)
        return std::nan("");
    const int read = Model_Read(f, m.get());
    std::fclose(f);
    return read == 0 ? m->h : std::nan("");
}

// Both windows start on the example's position (h 60, A_su 8.55 cm2 of a
// refresh run) without a usable lock; window A, started while B waits for
// its user, types h 40 on page 1 and saves ("speichern und beenden").
class Two_Windows_Saved : public Two_Windows {
  protected:
    std::string start_input;
    void SetUp() override
    {
        Two_Windows::SetUp();
        // The list head of a window as the program starts it (the other
        // tests' windows run without the desktop's description).
        Load_Position_Description(COMPONENT_ID);
    }
    void TearDown() override
    {
        POSITION_NUMBER[0] = POSITION_TITLE[0] = '\0';
        Two_Windows::TearDown();
    }
    void Start_Without_Lock()
    {
        start_input = Read_File(File(".INP"));
        ASSERT_EQ(Run("").exit_code, 1);
        ASSERT_NE(Read_File(File(".VEV")).find("8.55"), std::string::npos);
        ASSERT_TRUE(fs::create_directory(File(".LCK")));
        Platform_Log_Clear();
    }
    // Window A's script: the h field of page 1 (at the screen place it has
    // in window B, which shows page 1 as A does), h 40, then the save.
    std::string Script_Height_40_And_Save()
    {
        const View_Area_Item *h = Bound_To(&POSITION_MODEL.h);
        EXPECT_NE(h, nullptr);
        if (!h)
            return SAVE;
        int x = 0, y = 0;
        To_Screen(h->x + 5, h->y - 4, &x, &y);
        return "click " + std::to_string(x) + " " + std::to_string(y) + "\ntext 40\nkey 13\npause 50\n" + SAVE;
    }
    // Runs window A to its end; afterwards the input file holds h 40.
    void Window_A_Saves_Height_40()
    {
        const Run_Result a = Run(Script_Height_40_And_Save());
        EXPECT_EQ(a.exit_code, 1);
        EXPECT_DOUBLE_EQ(Input_Height(File(".INP")), 40.0);
        a_input = Read_File(File(".INP"));
        a_list = Read_File(File(".VEV"));
        a_plot = Read_File(pos + "/R0010001.RUR");
    }
    // B types h 70 into page 1.
    static void Type_Height_70() { Click_Item(Bound_To(&POSITION_MODEL.h), 5, -4, {'7', '0', 13}); }
    std::string a_input, a_list, a_plot; // what A saved
};

// A saves h 40; B, which read h 60, then saves h 70: B is asked before
// anything is written. "nicht speichern" leaves A's input, list and plot
// file as A saved them, and B's window stays open with its edit (h 70), to
// be left without saving; "überschreiben" saves B's input and its list.
TEST_F(Two_Windows_Saved, ASaveOverAnotherWindowsSaveAsksFirst)
{
    for (const bool overwrite : {false, true}) {
        SCOPED_TRACE(overwrite ? "überschreiben" : "nicht speichern");
        fs::remove_all(File(".LCK"));
        if (!start_input.empty())
            Write_File(File(".INP"), start_input);
        Start_Without_Lock();
        Model_Clear(&POSITION_MODEL);
        FORM_FILLED = 0;
        Discard_Page9_Tables();
        STEPS = {
            [&] {
                Window_A_Saves_Height_40();
                Type_Height_70();
            },
            [&] {
                EXPECT_DOUBLE_EQ(POSITION_MODEL.h, 70.0);
                Platform_Push_Answer(overwrite ? 1 : 0);
                Click_Tool(7);
                Platform_Push_Click(END_OK[0], END_OK[1]); // "speichern und beenden"
            },
            [] {}, // the end dialog's wait
            [&] { // only after "nicht speichern": editing goes on
                EXPECT_TRUE(Log_Has("[Position inzwischen gespeichert] Die Position wurde inzwischen in einem "
                                    "anderen Fenster gespeichert: | die Eingabedatei R001_01.INP ist nicht mehr "
                                    "die, die dieses Fenster gelesen hat."));
                EXPECT_TRUE(Log_Has("-> nicht speichern"));
                EXPECT_DOUBLE_EQ(POSITION_MODEL.h, 70.0); // the edit is still there
                EXPECT_EQ(Read_File(File(".INP")), a_input);
                EXPECT_TRUE(Read_File(File(".VEV")) == a_list);
                Leave_Without_Saving();
            },
        };
        STEP = 0;
        EXPECT_EQ(Run_Main_Loop(), overwrite ? 1 : 0);
        // "überschreiben" ends the window with the end dialog; "nicht
        // speichern" goes on to the next step.
        if (overwrite)
            EXPECT_EQ(STEP, 3u);
        else
            EXPECT_GT(STEP, 4u);
        EXPECT_TRUE(Log_Has(overwrite ? "-> überschreiben" : "-> nicht speichern"));
        EXPECT_EQ(Log_Count("[Position inzwischen gespeichert]"), 1); // asked once
        if (overwrite) {
            EXPECT_DOUBLE_EQ(Input_Height(File(".INP")), 70.0);
            // B's list is the list of B's input, as a refresh run writes it.
            const std::string b_list = Read_File(File(".VEV"));
            EXPECT_TRUE(b_list != a_list);
            ASSERT_EQ(Run("").exit_code, 1);
            EXPECT_TRUE(Read_File(File(".VEV")) == b_list);
        } else {
            // Nothing of A's was touched, neither by the refused save nor
            // by leaving (B wrote nothing).
            EXPECT_EQ(Read_File(File(".INP")), a_input);
            EXPECT_TRUE(Read_File(File(".VEV")) == a_list);
            EXPECT_TRUE(Read_File(pos + "/R0010001.RUR") == a_plot);
        }
    }
}

// While B's save computes its list, another window saves (h 40): before
// B's input file is written, B is asked again; "nicht speichern" takes B's
// list, PDF and plot file away again (they belong to no saved input), and
// leaving then writes those of the input on disk. A save asked about once
// is not asked about again while the file stays as it was then.
int (*SYNC_BEFORE)(int) = nullptr;
std::string OTHER_SAVE_PATH, OTHER_SAVE_BYTES;
int Other_Window_Saves_During_The_List(int fd)
{
    if (!OTHER_SAVE_PATH.empty()) {
        Write_File(OTHER_SAVE_PATH + ".neu", OTHER_SAVE_BYTES);
        std::rename((OTHER_SAVE_PATH + ".neu").c_str(), OTHER_SAVE_PATH.c_str());
        OTHER_SAVE_PATH.clear();
    }
    return SYNC_BEFORE(fd);
}

TEST_F(Two_Windows_Saved, ASaveDuringTheListOfASaveIsAskedAboutToo)
{
    Start_Without_Lock();
    Edit_Input([](Section_Model *m) { m->h = 40.0; });
    const std::string other = Read_File(File(".INP"));
    Write_File(File(".INP"), start_input);
    SYNC_BEFORE = FILE_REPLACE_SYNC;
    STEPS = {
        [] { Type_Height_70(); },
        [&] {
            OTHER_SAVE_PATH = File(".INP");
            OTHER_SAVE_BYTES = other;
            FILE_REPLACE_SYNC = Other_Window_Saves_During_The_List;
            Platform_Push_Answer(0);
            Click_Tool(7);
            Platform_Push_Click(END_OK[0], END_OK[1]); // "speichern und beenden"
        },
        [] {}, // the end dialog's wait
        [&] {
            FILE_REPLACE_SYNC = SYNC_BEFORE;
            EXPECT_EQ(Log_Count("[Position inzwischen gespeichert]"), 1);
            EXPECT_EQ(Read_File(File(".INP")), other);
            EXPECT_FALSE(Exists(File(".VEV")));
            EXPECT_FALSE(Exists(pos + "/R0010001.RUR"));
            EXPECT_TRUE(Log_Has("Die Position wurde inzwischen in einem anderen Fenster gespeichert. | Entfernt, da "
                                "nicht zur gespeicherten Eingabedatei gehörend: die Druckliste und die Plotdatei."));
            EXPECT_DOUBLE_EQ(POSITION_MODEL.h, 70.0);
            Leave_Without_Saving();
        },
    };
    EXPECT_EQ(Run_Main_Loop(), 0);
    FILE_REPLACE_SYNC = SYNC_BEFORE;
    EXPECT_GT(STEP, 4u);
    EXPECT_EQ(Read_File(File(".INP")), other);
    // The list of the input on disk, as a refresh run of it writes it.
    const std::string left = Read_File(File(".VEV"));
    EXPECT_NE(left.find("Rechteck: h = 40.0 cm"), std::string::npos);
    ASSERT_EQ(Run("").exit_code, 1);
    EXPECT_TRUE(Read_File(File(".VEV")) == left);
}

// A saves h 40 (its list A_su 17.68 cm2); B, which read h 60, previews h 70
// (its list and PDF replace A's) and is left without saving. The list of
// B's start (8.55 cm2) belongs to the input of B's start, not to A's: the
// list and plot file on disk are written anew from A's input, byte for
// byte as a refresh run of it writes them, the PDF of B's preview goes, and
// a box says so.
TEST_F(Two_Windows_Saved, LeavingWithoutSavingLeavesTheListOfTheInputOnDisk)
{
    Start_Without_Lock();
    std::string b_list;
    STEPS = {
        [&] {
            Window_A_Saves_Height_40();
            Type_Height_70();
        },
        [] { Click_Tool(4); }, // "Vorschau"
        [&] {
            b_list = Read_File(File(".VEV"));
            EXPECT_TRUE(b_list != a_list);
            EXPECT_TRUE(Exists(File(".pdf")));
            Leave_Without_Saving();
        },
    };
    EXPECT_EQ(Run_Main_Loop(), 0);
    EXPECT_EQ(Read_File(File(".INP")), a_input);
    const std::string left = Read_File(File(".VEV")), left_plot = Read_File(pos + "/R0010001.RUR");
    EXPECT_TRUE(left != b_list);
    EXPECT_FALSE(Exists(File(".pdf")));
    EXPECT_TRUE(Log_Has("[Position in einem anderen Fenster gespeichert] Die Position wurde inzwischen in einem "
                        "anderen Fenster gespeichert; die Bearbeitung in diesem Fenster wurde nicht gespeichert. | "
                        "Aus der dort gespeicherten Eingabedatei neu erstellt: die Druckliste und die Plotdatei. | "
                        "Entfernt, da nicht zur gespeicherten Eingabedatei gehörend: die PDF-Datei der Druckliste."));
    // The list and plot file of A's input: as A saved them, and as a
    // refresh run of that input writes them.
    EXPECT_TRUE(left == a_list);
    EXPECT_TRUE(left_plot == a_plot);
    ASSERT_EQ(Run("").exit_code, 1);
    EXPECT_TRUE(Read_File(File(".VEV")) == left);
    EXPECT_TRUE(Read_File(pos + "/R0010001.RUR") == left_plot);
}

} // namespace
} // namespace main_loop_test
