// The interactive run on the example position "rechteck" (a rectangle with
// three bending combinations), driven step by step in this process.
//
// Required reinforcement of the example (hand calculation in
// refresh_process_test.cpp, EN 1992-1-1 with the parabola-rectangle block
// and the hardening steel law up to eps_ud = 22.5 per mille): A_so =
// 4.894 cm2 from (0, -120 kNm), shown 4.89, and A_su = 8.55 cm2 from
// (0, +200 kNm); the strips of kinds -1 and 0 show their envelope, as the
// output list does.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "beton_ec2/querschnitt/model_input_file.h"
#include "beton_ec2/querschnitt/read_corrections.h"
#include "frame/icon_bar.h"
#include "frame/position_import.h"
#include "frame/program_code.h"
#include "frame/register_pages.h"
#include "itools/file_replace.h"
#include "itools/file_replace_group.h"
#include "nad/nad_input_block.h"
#include "platform/gui/colour.h"
#include "platform/gui/message.h"
#include "platform/gui/screen.h"
#include "platform/log.h"
#include "tests/frame/main_loop_fixture.h"

namespace main_loop_test {
namespace {

const char CM2[] = "cm\xFD"; // "cm²" in code page 850

bool Logged(const std::string &part)
{
    for (const std::string &line : Platform_Log_Lines())
        if (line.find(part) != std::string::npos)
            return true;
    return false;
}

uint32_t Pixel(int x, int y)
{
    return uint32_t(Platform_Screen_Pixel(x, y));
}

TEST(TabMarkers, OneRowPerTabAndCondition)
{
    Model_Ptr m = New_Model();
    struct Case {
        const char *what;
        int position;
        std::function<void(Section_Model *)> set;
        int on;
    } cases[] = {
        {"bending", 2, [](Section_Model *s) { s->check_bending = 1; }, 1},
        {"bending off", 2, [](Section_Model *) {}, 0},
        {"crack", 3, [](Section_Model *s) { s->check_crack = 1; }, 1},
        {"crack on a polygon", 3,
         [](Section_Model *s) {
             s->check_crack = 1;
             s->section_type = SECTION_POLYGON;
         },
         0},
        {"crack, biaxial rectangle with variant 2", 3,
         [](Section_Model *s) {
             s->check_crack = 1;
             s->uniaxial = 0;
             s->reinforcement_variant = 2;
         },
         0},
        {"stress", 4, [](Section_Model *s) { s->check_stress = 1; }, 1},
        {"fatigue", 5, [](Section_Model *s) { s->check_fatigue = 1; }, 1},
        {"tightness of a slab", 6,
         [](Section_Model *s) {
             s->check_tightness = 1;
             s->section_type = SECTION_SLAB;
         },
         1},
        {"tightness of a T-beam", 6,
         [](Section_Model *s) {
             s->check_tightness = 1;
             s->section_type = SECTION_T_BEAM;
         },
         0},
        {"tightness biaxial", 6,
         [](Section_Model *s) {
             s->check_tightness = 1;
             s->uniaxial = 0;
         },
         0},
        {"fire (page 8)", 7, [](Section_Model *s) { s->check_fire = 1; }, 1},
        {"fire, biaxial I-section", 7,
         [](Section_Model *s) {
             s->check_fire = 1;
             s->section_type = SECTION_I;
             s->uniaxial = 0;
         },
         0},
        {"fire, uniaxial I-section", 7,
         [](Section_Model *s) {
             s->check_fire = 1;
             s->section_type = SECTION_I;
         },
         1},
        {"chosen reinforcement (page 9)", 8, [](Section_Model *s) { s->choose_reinforcement = 1; }, 1},
        {"safety check (page 7)", 9, [](Section_Model *s) { s->check_safety = 1; }, 1},
        {"strain state (page 7)", 9, [](Section_Model *s) { s->check_strain = 1; }, 1},
    };
    for (const Case &c : cases) {
        Reset_Model(m.get());
        m->uniaxial = 1;
        c.set(m.get());
        EXPECT_EQ(Tab_Marker_On(m.get(), c.position), c.on) << c.what;
    }
}

// Start: page 1 with its tab selected, the program code, the markers of the
// example (bending only) and, with automatic calculation on, the strip.
TEST_F(Main_Loop, StartShowsPageOneAndTheMarkers)
{
    STEPS = {[] {
        EXPECT_EQ(CURRENT_PAGE, 1);
        EXPECT_EQ(RESULTS_VALID, 1);
        EXPECT_TRUE(Page_Shows("K7-EC2AB"));
        EXPECT_TRUE(Page_Shows("  4.89"));
        EXPECT_TRUE(Page_Shows("  8.55"));
        const uint32_t green = Platform_Color_RGB(SCREEN_PALETTE.green);
        const uint32_t off = Platform_Color_RGB(GetORVColor(-1));
        for (int position = 2; position <= 9; ++position) {
            uint32_t dot = Pixel(135 + 71 * (position - 2) + 2, 11 + 2);
            EXPECT_EQ(dot, position == 2 ? green : off) << "tab " << position;
        }
        Leave_Without_Saving();
    }};
    EXPECT_EQ(Run_Main_Loop(), 0);
    EXPECT_GE(STEP, 1u);
}

// Page changes transfer nothing and recalculate nothing; an edit on page 2
// recalculates, one on page 9 does not; switching automatic calculation off
// removes the strip at once.
TEST_F(Main_Loop, PagesEditsAndAutomaticCalculation)
{
    Section_Model *m = &POSITION_MODEL;
    double *bottom = &m->envelopes[CHECK_BENDING].value[AMOUNT_BOTTOM];
    STEPS = {
        [&] {
            ASSERT_EQ(m->auto_calc, 1);
            *bottom = 99.0; // stale on purpose: a calculation would replace it
            m->humidity = 150.0; // Normalise_Input would clamp it
            Platform_Push_Click(Tab_X(2), TAB_Y);
        },
        [&] {
            EXPECT_EQ(CURRENT_PAGE, 2);
            EXPECT_TRUE(Page_Shows(" 99.00")); // no recalculation
            EXPECT_DOUBLE_EQ(m->humidity, 150.0); // not normalised
            Click_An_Edit();
        },
        [&] {
            EXPECT_EQ(RESULTS_VALID, 1);
            EXPECT_TRUE(Page_Shows("  4.89"));
            EXPECT_TRUE(Page_Shows("  8.55"));
            EXPECT_TRUE(Page_Shows(CM2));
            EXPECT_DOUBLE_EQ(m->humidity, 100.0);
            *bottom = 99.0;
            Platform_Push_Click(Tab_X(8), TAB_Y); // page 9
        },
        [&] {
            EXPECT_EQ(CURRENT_PAGE, 9);
            Click_An_Edit();
        },
        [&] {
            EXPECT_DOUBLE_EQ(*bottom, 99.0); // page 9 does not recalculate
            Platform_Push_Click(Tab_X(2), TAB_Y);
        },
        [&] {
            EXPECT_TRUE(Page_Shows(" 99.00"));
            Click_Tool(1); // automatic calculation off
        },
        [&] {
            EXPECT_EQ(m->auto_calc, 0);
            EXPECT_EQ(MAIN_TOOL_BAR.items[0].tile[0][0], 391);
            EXPECT_FALSE(Page_Shows("erf"));
            Click_Tool(1); // on again: stale at once
        },
        [&] {
            EXPECT_EQ(MAIN_TOOL_BAR.items[0].tile[0][0], 345);
            EXPECT_TRUE(Page_Shows("  8.55"));
            Leave_Without_Saving();
        },
    };
    EXPECT_EQ(Run_Main_Loop(), 0);
    EXPECT_GE(STEP, 8u);
}

// A page change keeps what was typed: the form variables are not moved into
// the model until an edit, the list or the end needs them.
TEST_F(Main_Loop, TypedValuesSurviveAPageChange)
{
    STEPS = {
        [] {
            BOTTOM_LAYER_COUNT = 1.0;
            BOTTOM_LAYER_BARS[0] = 7.0;
            Platform_Push_Click(Tab_X(3), TAB_Y);
        },
        [] {
            EXPECT_NE(POSITION_MODEL.bar_count[0][0], 7);
            EXPECT_DOUBLE_EQ(BOTTOM_LAYER_BARS[0], 7.0);
            Platform_Push_Click(Tab_X(1), TAB_Y);
        },
        [] {
            EXPECT_DOUBLE_EQ(BOTTOM_LAYER_BARS[0], 7.0);
            Click_Tool(7);
            Platform_Push_Click(END_OK[0], END_OK[1]); // "speichern und beenden"
        },
    };
    EXPECT_EQ(Run_Main_Loop(), 1);
    EXPECT_EQ(POSITION_MODEL.bar_count[0][0], 7);
}

} // namespace
} // namespace main_loop_test

namespace main_loop_test {
namespace {

// Icon codes 1, 2, 3 and 6 (help topic by tab position: pages 7, 8, 9 are
// tabs 9, 7, 8), then 7 with answer 1: the output list and the input file
// are written, the input file as the input-file writer gives it for the
// model, and the run ends with 1.
TEST_F(Main_Loop, IconCodesAndSaving)
{
    std::string title;
    STEPS = {
        [] { Click_Tool(3); },                                       // "Druckeinstellung"
        [&] { title = Platform_Prop_Sheet_Title(); },                 // its sheet: cancelled
        [] { Click_Tool(4); },                                       // "Vorschau"
        [&] {
            EXPECT_TRUE(Exists(File(".pdf")));
            Click_Tool(5); // "drucken"
        },
        [] { Click_Tool(6); },                                       // "Hilfe" on page 1
        [] { Platform_Push_Click(Tab_X(9), TAB_Y); },                // page 7
        [] { Click_Tool(6); },
        [] { Platform_Push_Click(Tab_X(7), TAB_Y); },                // page 8
        [] { Click_Tool(6); },
        [] { Platform_Push_Click(Tab_X(8), TAB_Y); },                // page 9
        [] { Click_Tool(6); },
        [] {
            Click_Tool(7);
            Platform_Push_Click(END_OK[0], END_OK[1]);
        },
    };
    EXPECT_EQ(Run_Main_Loop(), 1);
    EXPECT_EQ(title, "Ausdrucksteuerung");
    EXPECT_TRUE(Logged("viewer: R001 " + File(".VEV")));
    EXPECT_TRUE(Logged("printer: R001 " + File(".VEV")));
    // Saving wrote the list anew: the PDF of the list shown before is gone.
    EXPECT_FALSE(Exists(File(".pdf")));
    for (const char *topic : {"za201_register1", "za201_register9", "za201_register7", "za201_register8"})
        EXPECT_TRUE(Logged(std::string("help: topic ") + topic)) << topic;
    EXPECT_TRUE(Exists(File(".VEV")));
    Form_To_Model(&POSITION_MODEL); // the model as the forms leave it
    ASSERT_EQ(Model_Write_Input_File((pos + "/again.INP").c_str(), &POSITION_MODEL), 0);
    EXPECT_TRUE(Read_File(File(".INP")) == Read_File(pos + "/again.INP"));
}

// "Vorschau" with a list that cannot be written shows no older list.
TEST_F(Main_Loop, NoViewWithoutANewList)
{
    Write_File(File(".VEV"), "an older list\n");
    std::filesystem::remove(File(".VEV"));
    std::filesystem::create_directory(File(".VEV")); // the list cannot replace this
    STEPS = {[] { Click_Tool(4); }, [] { Leave_Without_Saving(); }};
    EXPECT_EQ(Run_Main_Loop(), 0);
    EXPECT_TRUE(Logged("Die Druckliste konnte nicht geschrieben werden"));
    EXPECT_FALSE(Logged("viewer: R001"));
}

// Answer 0 puts the export file back from its backup and ends with 0; the
// input file stays. Cancel goes on editing.
TEST_F(Main_Loop, LeavingWithoutSavingAndCancel)
{
    Write_File(File(".EXP"), "vor der Sitzung\n");
    const std::string input = Read_File(File(".INP"));
    STEPS = {
        [&] {
            Write_File(File(".EXP"), "in der Sitzung importiert\n");
            Click_Tool(7); // cancelled: the dialog's wait finds no answer
        },
        [] { EXPECT_EQ(Platform_Prop_Sheet_Depth(), 2); }, // the end dialog
        [] {
            EXPECT_EQ(Platform_Prop_Sheet_Depth(), 1); // back at the main sheet
            Leave_Without_Saving();
        },
    };
    EXPECT_EQ(Run_Main_Loop(), 0);
    EXPECT_EQ(Read_File(File(".EXP")), "vor der Sitzung\n");
    EXPECT_EQ(Read_File(File(".INP")), input);
    EXPECT_FALSE(Exists(File(".VEV")));
}

// Three-choice form, answer 2 "speichern ohne zu rechnen": the input file
// is written, no output list, exit code 1.
TEST_F(Main_Loop, SavingWithoutCalculating)
{
    Set_Env("CUROB_APPLICATION_NUMBER", "166");
    ASSERT_EQ(Read_File(File(".INP")).find(" 65.000000"), std::string::npos);
    STEPS = {[] {
        POSITION_MODEL.h = 65.0;
        Click_Tool(7);
        Platform_Push_Click(555, 455 + 68 - 3); // "speichern ohne zu rechnen"
        Platform_Push_Click(725, 586);
    }};
    EXPECT_EQ(Run_Main_Loop(), 1);
    EXPECT_FALSE(Exists(File(".VEV")));
    EXPECT_NE(Read_File(File(".INP")).find(" 65.000000"), std::string::npos);
}

// An input file that cannot be written (a file size limit) is reported and
// editing goes on; leaving then keeps the old input file.
TEST_F(Main_Loop, InputFileThatCannotBeWritten)
{
    const std::string input = Read_File(File(".INP"));
    struct rlimit kept {};
    getrlimit(RLIMIT_FSIZE, &kept);
    void (*old_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    STEPS = {
        [&] {
            struct rlimit small = kept;
            small.rlim_cur = 1000;
            setrlimit(RLIMIT_FSIZE, &small);
            Click_Tool(7);
            Platform_Push_Click(END_OK[0], END_OK[1]);
        },
        [] {}, // the end dialog
        [&] {
            setrlimit(RLIMIT_FSIZE, &kept);
            // The box's title names the cause (the file size limit).
            EXPECT_TRUE(Logged("[Fehler beim Speichern: die Datei ist zu groß] Die Eingabedaten können nicht "
                               "gespeichert werden!"));
            Leave_Without_Saving();
        },
    };
    int result = Run_Main_Loop();
    setrlimit(RLIMIT_FSIZE, &kept);
    std::signal(SIGXFSZ, old_handler);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(Read_File(File(".INP")), input);
}

// An input file the window cannot read (an emissivity of 1.2, which the fire
// page refuses today but an older page let through): the "Lesefehler" box
// names the value as page 8 labels it and the copy kept beside the input,
// and saving the default position then leaves that copy as the file was.
// When no copy can be made (it does not reach the disk: a full disk),
// saving is refused with the reason and the file stays.
TEST_F(Main_Loop, UnreadableInputIsKeptBeforeItIsSavedOver)
{
    Edit_Input([](Section_Model *m) { m->fire_emissivity = 1.2; });
    const std::string unreadable = Read_File(File(".INP"));
    auto save = [] {
        Click_Tool(7);
        Platform_Push_Click(END_OK[0], END_OK[1]);
    };
    STEPS = {save};
    ASSERT_EQ(Run_Main_Loop(), 1);
    std::string box;
    for (const std::string &line : Platform_Log_Lines())
        if (line.find("[Lesefehler]") != std::string::npos)
            box = line;
    EXPECT_NE(box.find("(Emissionswert, Seite 8): 1.200000 liegt nicht zwischen 0 und 1"), std::string::npos) << box;
    EXPECT_EQ(box.find("fire_emissivity"), std::string::npos) << box;
    EXPECT_NE(box.find("Die Datei bleibt unverändert als R001_01.IN~ erhalten."), std::string::npos) << box;
    EXPECT_EQ(Read_File(File(".IN~")), unreadable);
    EXPECT_NE(Read_File(File(".INP")), unreadable);

    Write_File(File(".INP"), unreadable);
    std::filesystem::remove(File(".IN~"));
    int (*const old_sync)(int) = FILE_REPLACE_SYNC;
    FILE_REPLACE_SYNC = [](int fd) {
        char link[64], name[4096] = "";
        std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
        if (::readlink(link, name, sizeof name - 1) > 0 && std::strstr(name, "/R001_01.IN~.")) {
            errno = ENOSPC;
            return -1;
        }
        return ::fsync(fd);
    };
    Model_Clear(&POSITION_MODEL);
    FORM_FILLED = 0;
    Platform_Log_Clear();
    // Every file put in place through a group of files (the list, its plot
    // file), counted.
    static int renamed;
    renamed = 0;
    int (*const old_rename)(const char *, const char *) = FILE_GROUP_RENAME;
    FILE_GROUP_RENAME = [](const char *from, const char *to) {
        ++renamed;
        return std::rename(from, to);
    };
    STEPS = {save, [] {}, [] { Leave_Without_Saving(); }};
    STEP = 0;
    const int result = Run_Main_Loop();
    FILE_GROUP_RENAME = old_rename;
    ASSERT_EQ(result, 0);
    EXPECT_TRUE(Logged("Die Datei konnte nicht als R001_01.IN~ kopiert werden: der Datenträger ist voll;"));
    EXPECT_TRUE(Logged("[Fehler beim Speichern: der Datenträger ist voll] Die Eingabedaten können nicht "
                       "gespeichert werden! | Die nicht lesbare Eingabedatei konnte nicht als R001_01.IN~ kopiert "
                       "werden: der Datenträger ist voll."));
    EXPECT_FALSE(Exists(File(".IN~")));
    EXPECT_EQ(Read_File(File(".INP")), unreadable);
    // No list of the edit was written before the save was refused (nor put
    // back after it).
    EXPECT_EQ(renamed, 0);

    // A copy that could not be made at the start is made at the save, which
    // then replaces the input file.
    Model_Clear(&POSITION_MODEL);
    FORM_FILLED = 0;
    Platform_Log_Clear();
    STEPS = {[&] {
        FILE_REPLACE_SYNC = old_sync;
        save();
    }};
    STEP = 0;
    ASSERT_EQ(Run_Main_Loop(), 1);
    EXPECT_EQ(Read_File(File(".IN~")), unreadable);
    EXPECT_NE(Read_File(File(".INP")), unreadable);
}

// The list on disk belongs to the input file on disk, and so do the PDF and
// the plot file of the section drawing. "Vorschau" of an edit (h 60 -> 65)
// writes the list, its PDF and the plot file of the edit; "speichern und
// beenden" with an input file that cannot be replaced (a folder in its
// place) says so, puts back the list and the plot file of the start and
// removes the PDF that did not exist then; with the input file back, a
// second "Vorschau" and "beenden ohne zu speichern" leave the input file,
// that list and that plot file as they were at the start.
TEST_F(Main_Loop, ListOnDiskBelongsToTheInputOnDisk)
{
    namespace fs = std::filesystem;
    const std::string input = Read_File(File(".INP"));
    const std::string list = "Liste der gespeicherten Eingabe\n";
    const std::string plot = "Zeichnung der gespeicherten Eingabe\n";
    const std::string plot_file = pos + "/R0010001.RUR";
    Write_File(File(".VEV"), list);
    Write_File(plot_file, plot);
    STEPS = {
        [] {
            POSITION_MODEL.h = 65.0;
            Click_Tool(4); // "Vorschau"
        },
        [&] {
            EXPECT_NE(Read_File(File(".VEV")), list);
            EXPECT_NE(Read_File(plot_file), plot);
            EXPECT_TRUE(Exists(File(".pdf")));
            fs::remove(File(".INP"));
            fs::create_directory(File(".INP"));
            Click_Tool(7);
            Platform_Push_Click(END_OK[0], END_OK[1]); // "speichern und beenden"
        },
        [] {}, // the end dialog
        [&] {
            EXPECT_TRUE(Logged("Die Eingabedaten können nicht gespeichert werden!"));
            EXPECT_EQ(Read_File(File(".VEV")), list);
            EXPECT_EQ(Read_File(plot_file), plot);
            EXPECT_FALSE(Exists(File(".pdf")));
            fs::remove(File(".INP"));
            Write_File(File(".INP"), input);
            Click_Tool(4);
        },
        [&] {
            EXPECT_NE(Read_File(File(".VEV")), list);
            EXPECT_NE(Read_File(plot_file), plot);
            Leave_Without_Saving();
        },
    };
    EXPECT_EQ(Run_Main_Loop(), 0);
    EXPECT_GE(STEP, 5u);
    EXPECT_EQ(Read_File(File(".INP")), input);
    EXPECT_EQ(Read_File(File(".VEV")), list);
    EXPECT_EQ(Read_File(plot_file), plot);
    EXPECT_FALSE(Exists(File(".pdf")));
}

// The strip shows only what the run computed. The safety check switched on
// with its default zero row is not run ("keine Belastung vorhanden"): page 7
// shows no "min t" (it showed a red 0.00). Given basic links with the shear
// design off are no required links: page 1 shows no "erf a_sbV" (it showed
// the 6.70 of the input).
TEST_F(Main_Loop, StripShowsOnlyComputedValues)
{
    Section_Model *m = &POSITION_MODEL;
    STEPS = {
        [&] {
            m->check_safety = 1;
            Platform_Push_Click(Tab_X(9), TAB_Y); // page 7
        },
        [] { Click_An_Edit(); },
        [&] {
            EXPECT_EQ(CURRENT_PAGE, 7);
            EXPECT_FALSE(Page_Shows("min"));
            EXPECT_FALSE(Page_Shows("  0.00"));
            m->check_safety = 0;
            m->base_on = 1;
            m->base_shear_reinforcement = 6.70;
            m->shear_on = 0;
            Platform_Push_Click(Tab_X(1), TAB_Y); // page 1
        },
        [] { Click_An_Edit(); },
        [&] {
            EXPECT_EQ(CURRENT_PAGE, 1);
            EXPECT_TRUE(Page_Shows("so")) << "the strip shows the faces";
            EXPECT_FALSE(Page_Shows("sbV"));
            EXPECT_FALSE(Page_Shows("  6.70"));
            Leave_Without_Saving();
        },
    };
    EXPECT_EQ(Run_Main_Loop(), 0);
    EXPECT_GE(STEP, 5u);
}

// A design the data check refused (a free concrete whose eps_cu2 was typed
// positive) shows " XXX" in the strip of page 1, never a required area of
// 0.00; a position designed again shows its values.
TEST_F(Main_Loop, RefusedDesignShowsNoAmounts)
{
    Section_Model *m = &POSITION_MODEL;
    STEPS = {
        [&] {
            m->concrete_class = FREE_CONCRETE_CLASS;
            m->eps_cu2 = 3.5;
            Click_An_Edit();
        },
        [&] {
            EXPECT_TRUE(Logged("Bemessung nicht möglich"));
            EXPECT_TRUE(Page_Shows(" XXX"));
            EXPECT_FALSE(Page_Shows("  0.00"));
            m->eps_cu2 = -3.5;
            Click_An_Edit();
        },
        [&] {
            EXPECT_FALSE(Page_Shows(" XXX"));
            Leave_Without_Saving();
        },
    };
    EXPECT_EQ(Run_Main_Loop(), 0);
    EXPECT_GE(STEP, 3u);
}

// Without an edition's application number the corner names the program;
// the boxes without a title of their own carry its name, the close
// question among them.
TEST_F(Main_Loop, ProgramNameInTheCornerAndOnTheBoxes)
{
    Set_Env("CUROB_APPLICATION_NUMBER", "0");
    Set_Message_Default_Title(PROGRAM_NAME);
    STEPS = {[] {
        EXPECT_TRUE(Page_Shows("K7-VELTA"));
        EXPECT_FALSE(Page_Shows("K7-EC2??"));
        Platform_Push_Answer(0);
        EXPECT_EQ(Handle_Desktop_Close(), 0); // "Nein": editing goes on
        Leave_Without_Saving();
    }};
    EXPECT_EQ(Run_Main_Loop(), 0);
    Set_Message_Default_Title("");
    EXPECT_TRUE(Logged("question: [K7-VELTA] Aktuelle Bearbeitung abbrechen? -> nein"));
}

// A long calculation shows its progress: the strip names each check type
// as it starts (here with no delay, so for the example's bending design).
TEST_F(Main_Loop, CalculationShowsItsProgress)
{
    CALCULATION_PROGRESS_DELAY_S = 0.0;
    STEPS = {[] {
        EXPECT_TRUE(Page_Shows("  8.55")); // the results replace the progress
        EXPECT_FALSE(Page_Shows("Berechnung läuft ..."));
        Leave_Without_Saving();
    }};
    EXPECT_EQ(Run_Main_Loop(), 0);
    CALCULATION_PROGRESS_DELAY_S = 0.3;
    EXPECT_TRUE(Logged("progress: Berechnung läuft: Biege-/Schubbemessung ..."));
}

// Icon code 8: the annex sheet, then the factors of the annex again.
TEST_F(Main_Loop, AnnexSheetReloadsTheFactors)
{
    STEPS = {
        [] {
            POSITION_MODEL.safety.gamma_c_uls = 9.0;
            Click_Tool(2);
        },
        [] {
            // The selection sheet waits; the script's end is its break.
            EXPECT_STREQ(Platform_Prop_Sheet_Title(), "Nationale Anwendungsdokumente");
        },
        [] {
            // EN 1992-1-1, Table 2.1N (and the German annex): gamma_c = 1.5.
            EXPECT_DOUBLE_EQ(POSITION_MODEL.safety.gamma_c_uls, 1.5);
            Leave_Without_Saving();
        },
    };
    EXPECT_EQ(Run_Main_Loop(), 0);
}

} // namespace
} // namespace main_loop_test

namespace main_loop_test {
namespace {

// The exchange file of another position: the example with three bottom
// layers of 2, 3 and 4 bars and h = 72 cm.
void Write_Exchange(const std::string &path)
{
    Model_Ptr other = New_Model();
    FILE *in = std::fopen(K7_TEST_SOURCE_DIR "/../../examples/rechteck/R001_01.INP", "r");
    ASSERT_NE(in, nullptr);
    ASSERT_EQ(Model_Read(in, other.get()), 0);
    std::fclose(in);
    for (int k = 0; k < BAR_LAYERS; ++k)
        other->bar_count[0][k] = k < 3 ? k + 2 : 0;
    other->h = 72.0;
    FILE *out = std::fopen(path.c_str(), "w");
    ASSERT_NE(out, nullptr);
    Model_Write(out, other.get());
    Nad_Write_Input(out);
    std::fclose(out);
}

// An import asked for by page 1 runs at the end of the next page event.
void Import_On_Next_Edit()
{
    IMPORT_REQUEST = 1;
    Click_An_Edit();
}

TEST_F(Main_Loop, ImportKeepsAllLayersOfTheImportedPosition)
{
    Write_Exchange(pos + "/TEMP/K7-VELTA#export.dat");
    STEPS = {
        [] {
            EXPECT_DOUBLE_EQ(BOTTOM_LAYER_COUNT, 1.0); // the example: one layer
            Import_On_Next_Edit();
        },
        [] {
            EXPECT_TRUE(Logged("Die Daten wurden erfolgreich importiert."));
            EXPECT_EQ(IMPORT_REQUEST, 0);
            EXPECT_DOUBLE_EQ(BOTTOM_LAYER_COUNT, 3.0);
            Click_An_Edit(); // the next edit stores the form
        },
        [] {
            EXPECT_EQ(POSITION_MODEL.bar_count[0][2], 4);
            EXPECT_DOUBLE_EQ(POSITION_MODEL.h, 72.0);
            Leave_Without_Saving();
        },
    };
    EXPECT_EQ(Run_Main_Loop(), 0);
}

// The example changed by `edit`, written as an exchange file with the annex
// set `annex`.
void Write_Exchange_Of(const std::string &path, const std::function<void(Section_Model *)> &edit, const char *annex)
{
    Model_Ptr other = New_Model();
    FILE *in = std::fopen(K7_TEST_SOURCE_DIR "/../../examples/rechteck/R001_01.INP", "r");
    ASSERT_NE(in, nullptr);
    ASSERT_EQ(Model_Read(in, other.get()), 0);
    std::fclose(in);
    edit(other.get());
    const std::string kept = Nad_Current_Name();
    ASSERT_EQ(Nad_Set_By_Name(annex), 0);
    FILE *out = std::fopen(path.c_str(), "w");
    ASSERT_NE(out, nullptr);
    Model_Write(out, other.get());
    Nad_Write_Input(out);
    std::fclose(out);
    Output_Control_Replace_Remarks(&other->output_control.remarks, nullptr); // an edit may have given some
    ASSERT_EQ(Nad_Set_By_Name(kept.c_str()), 0);
}

// An import takes the read's own steps: the safety check takes over the
// bending design's forces (its own table of the file holds one row of
// zeros), and a free steel's eps_uk below its yield strain (2.0 < 500 /
// 200000 = 2.5 per mille) is held at it, also where the position had that
// steel chosen before (no choice of a material moves the range then).
TEST_F(Main_Loop, AnImportTakesTheReadsSteps)
{
    Edit_Input([](Section_Model *m) {
        m->steel_index[0] = FREE_STEEL_INDEX;
        m->f_yk[0] = 500.0, m->f_tk[0] = 525.0, m->eps_uk[0] = 3.0, m->E_s[0] = 200000.0;
    });
    Write_Exchange_Of(pos + "/TEMP/K7-VELTA#export.dat", [](Section_Model *m) {
        m->steel_index[0] = FREE_STEEL_INDEX;
        m->f_yk[0] = 500.0, m->f_tk[0] = 525.0, m->eps_uk[0] = 2.0, m->E_s[0] = 200000.0;
        m->check_safety = 1;
        m->safety_take_forces = 1;
    }, "EC-Standardparameter");
    STEPS = {
        [] {
            EXPECT_EQ(POSITION_MODEL.eps_uk[0], 3.0);
            Import_On_Next_Edit();
        },
        [] {
            EXPECT_TRUE(Logged("Die Daten wurden erfolgreich importiert."));
            const Section_Model &m = POSITION_MODEL;
            EXPECT_EQ(m.eps_uk[0], 2.5);
            ASSERT_EQ(m.load_count[CHECK_SAFETY], m.load_count[CHECK_BENDING]);
            ASSERT_GT(m.load_count[CHECK_BENDING], 1);
            for (int k = 0; k < m.load_count[CHECK_BENDING]; ++k)
                EXPECT_EQ(m.loads[CHECK_SAFETY][k].m_y, m.loads[CHECK_BENDING][k].m_y) << k;
            Leave_Without_Saving();
        },
    };
    EXPECT_EQ(Run_Main_Loop(), 0);
}

// An exchange file with a value the design uses and cannot take, judged as
// the read judges it (after its rules), is refused at its place, which the
// box names with the file and the value's label on its page: the
// position keeps its model and its annex set, though the file's set was
// chosen for the rules, and the notes of its input file's read (its free
// bottom steel's eps_uk of 2 per mille held at f_yk / E_s = 2.5).
TEST_F(Main_Loop, AnImportRefusedAfterItsRulesKeepsThePositionAndItsAnnex)
{
    ASSERT_EQ(Nad_Set_By_Name("EC-Standardparameter"), 0); // the example's set, written with the input
    Edit_Input([](Section_Model *m) {
        m->steel_index[0] = FREE_STEEL_INDEX;
        m->f_yk[0] = 500.0, m->f_tk[0] = 525.0, m->eps_uk[0] = 2.0, m->E_s[0] = 200000.0;
    });
    static const std::vector<std::string> NOTE = {
        "Eingabedatei: Bruchdehnung (Betonstahl) unten, Seite 1 = 2, bemessen mit 2.5"};
    static const auto notes = [] {
        std::vector<std::string> lines;
        Read_Corrections_List_Lines(&POSITION_MODEL, &lines);
        return lines;
    };
    Write_Exchange_Of(pos + "/TEMP/K7-VELTA#export.dat", [](Section_Model *m) {
        m->h = 72.0;
        m->steel_index[1] = FREE_STEEL_INDEX;
        m->f_yk[1] = 0.0, m->f_tk[1] = 525.0, m->eps_uk[1] = 25.0, m->E_s[1] = 200000.0;
    }, "Deutschland");
    STEPS = {
        [] {
            EXPECT_STREQ(Nad_Current_Name(), "EC-Standardparameter");
            EXPECT_EQ(notes(), NOTE);
            Import_On_Next_Edit();
        },
        [] {
            EXPECT_TRUE(Logged("Lesefehler"));
            EXPECT_TRUE(Logged("Zeile 9, Wert 2 (Streckgrenze f_yk (Betonstahl), Seite 1): 0.000000 liegt nicht "
                               "zwischen 0.1 und 10000"));
            EXPECT_FALSE(Logged("(f_yk)"));
            EXPECT_FALSE(Logged("erfolgreich importiert"));
            EXPECT_EQ(POSITION_MODEL.h, 60.0);
            EXPECT_EQ(POSITION_MODEL.steel_index[1], 3);
            EXPECT_EQ(POSITION_MODEL.eps_uk[0], 2.5);
            EXPECT_STREQ(Nad_Current_Name(), "EC-Standardparameter");
            EXPECT_EQ(notes(), NOTE);
            Leave_Without_Saving();
        },
    };
    EXPECT_EQ(Run_Main_Loop(), 0);
    EXPECT_TRUE(Logged("Die Daten können nicht gelesen werden! | Datei: " + pos + "/TEMP/K7-VELTA#export.dat | "
                       "Zeile 9, Wert 2 (Streckgrenze"));
}

// An exchange file of a section of no width (the width of the example's
// rectangle 0, which used to be designed as a steel couple without
// concrete) is refused at the width, which the box names by its page's
// label; the position keeps its own.
TEST_F(Main_Loop, AnImportOfASectionOfNoWidthIsRefusedAtTheWidth)
{
    Write_Exchange_Of(pos + "/TEMP/K7-VELTA#export.dat", [](Section_Model *m) { m->b = 0.0; }, "EC-Standardparameter");
    STEPS = {
        [] { Import_On_Next_Edit(); },
        [] {
            EXPECT_TRUE(Logged("Zeile 13, Wert 2 (Breite b, Seite 1): 0.000000 liegt nicht zwischen 0.1 und 100000"));
            EXPECT_FALSE(Logged("erfolgreich importiert"));
            EXPECT_EQ(POSITION_MODEL.b, 30.0);
            Leave_Without_Saving();
        },
    };
    EXPECT_EQ(Run_Main_Loop(), 0);
}

// An exchange file of an I-section (h 60, flanges 40 and 30 cm: a web of
// -10 cm) or of an upstand beam (h 60, flange 70 cm) is refused at the
// flange, the thicker one of the I-section, with what the height and the
// other flange leave it (60 - 30 - 0.1 = 29.9; 60 - 0.1 = 59.9 cm); the
// position keeps its own section (the example's rectangle 60 x 30).
const char *FLANGE_PLACE = nullptr;

void Import_Refused_At_The_Flange(const std::string &pos, const std::function<void(Section_Model *)> &section,
                                  const char *place)
{
    FLANGE_PLACE = place;
    Write_Exchange_Of(pos + "/TEMP/K7-VELTA#export.dat", section, "EC-Standardparameter");
    STEPS = {
        [] { Import_On_Next_Edit(); },
        [] {
            EXPECT_TRUE(Logged(FLANGE_PLACE));
            EXPECT_FALSE(Logged("erfolgreich importiert"));
            EXPECT_EQ(POSITION_MODEL.section_type, SECTION_RECTANGLE);
            EXPECT_EQ(POSITION_MODEL.h, 60.0);
            Leave_Without_Saving();
        },
    };
    EXPECT_EQ(Run_Main_Loop(), 0);
}

TEST_F(Main_Loop, AnImportOfAnIWithoutWebIsRefusedAtItsThickerFlange)
{
    Import_Refused_At_The_Flange(pos, [](Section_Model *m) {
        m->section_type = SECTION_I, m->h = 60.0, m->h_top = 40.0, m->h_bottom = 30.0;
        m->b_top = m->b_bottom = 100.0;
    }, "Zeile 13, Wert 3 (Plattendicke (oben), Seite 1): 40.000000 liegt nicht zwischen 0.1 und 29.9");
}

TEST_F(Main_Loop, AnImportOfAnUpstandBeamWithoutWebIsRefusedAtItsFlange)
{
    Import_Refused_At_The_Flange(pos, [](Section_Model *m) {
        m->section_type = SECTION_UPSTAND, m->h = 60.0, m->h_bottom = 70.0, m->b_bottom = 100.0;
    }, "Zeile 13, Wert 5 (Plattendicke (unten), Seite 1): 70.000000 liegt nicht zwischen 0.1 und 59.9");
}

// A refused import puts the position back whole, as the import of the
// older programs' file does: every value to its last digit (the input
// file's form keeps six decimals), its remarks, its load tables with the
// results of the last calculation (still valid: nothing is computed
// again), also for a file refused after the read's rules.
TEST_F(Main_Loop, ARefusedImportPutsThePositionBackWhole)
{
    struct Case {
        const char *what;
        std::function<void(const std::string &)> write;
    } cases[] = {
        {"a damaged file", [](const std::string &path) { Write_File(path, " 6\n 4 0 x y z\n"); }},
        {"a file refused after its rules",
         [](const std::string &path) {
             Write_Exchange_Of(path, [](Section_Model *m) {
                 m->h = 72.0;
                 Output_Control_Replace_Remarks(&m->output_control.remarks, "Andere Vorbemerkung");
                 m->steel_index[1] = FREE_STEEL_INDEX;
                 m->f_yk[1] = 0.0, m->f_tk[1] = 525.0, m->eps_uk[1] = 25.0, m->E_s[1] = 200000.0;
             }, "Deutschland");
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        c.write(pos + "/TEMP/K7-VELTA#export.dat");
        Model_Clear(&POSITION_MODEL);
        FORM_FILLED = 0;
        Platform_Log_Clear();
        STEP = 0;
        STEPS = {
            [] {
                Section_Model *m = &POSITION_MODEL;
                m->h = 60.123456789;
                Output_Control_Replace_Remarks(&m->output_control.remarks, "Vorbemerkung der Position");
                Model_To_Form(m);
                ASSERT_EQ(RESULTS_VALID, 1);
                ASSERT_NE(m->results[CHECK_BENDING], nullptr);
                const Combination_Result computed = m->results[CHECK_BENDING][1];
                const Load_Combination load = m->loads[CHECK_BENDING][1];
                const std::string annex = Nad_Current_Name();
                EXPECT_EQ(Import_Position_Exchange(m), 1);
                EXPECT_TRUE(Logged("Lesefehler"));
                EXPECT_EQ(m->h, 60.123456789);
                EXPECT_STREQ(m->output_control.remarks, "Vorbemerkung der Position");
                EXPECT_EQ(RESULTS_VALID, 1);
                ASSERT_NE(m->results[CHECK_BENDING], nullptr);
                EXPECT_EQ(std::memcmp(&m->results[CHECK_BENDING][1], &computed, sizeof computed), 0);
                EXPECT_EQ(std::memcmp(&m->loads[CHECK_BENDING][1], &load, sizeof load), 0);
                EXPECT_EQ(Nad_Current_Name(), annex);
                Leave_Without_Saving();
            },
        };
        EXPECT_EQ(Run_Main_Loop(), 0);
    }
}

// A damaged exchange file leaves the position as it was: the input file
// saved afterwards equals the one saved without the import.
TEST_F(Main_Loop, DamagedImportKeepsThePosition)
{
    const std::string original = Read_File(File(".INP"));
    auto save = [] {
        Click_Tool(7);
        Platform_Push_Click(END_OK[0], END_OK[1]);
    };
    STEPS = {[] { Click_An_Edit(); }, save};
    ASSERT_EQ(Run_Main_Loop(), 1);
    const std::string plain = Read_File(File(".INP"));

    Write_File(File(".INP"), original);
    Write_File(pos + "/TEMP/K7-VELTA#export.dat", " 6\n 4 0 x y z\n");
    Model_Clear(&POSITION_MODEL);
    FORM_FILLED = 0;
    Platform_Log_Clear();
    STEPS = {[] { Import_On_Next_Edit(); }, save};
    STEP = 0;
    ASSERT_EQ(Run_Main_Loop(), 1);
    EXPECT_TRUE(Logged("Lesefehler"));
    EXPECT_TRUE(Logged("Die Daten können nicht gelesen werden!"));
    EXPECT_FALSE(Logged("voreingestellte Werte"));
    EXPECT_EQ(Read_File(File(".INP")), plain);
}

TEST_F(Main_Loop, ImportWithoutTempFolder)
{
    STEPS = {
        [] {
            unsetenv("TEMP");
            Import_On_Next_Edit();
        },
        [] {
            EXPECT_TRUE(Logged("Die Daten können nicht importiert werden!"));
            Leave_Without_Saving();
        },
    };
    EXPECT_EQ(Run_Main_Loop(), 0);
}

// Take-over of design forces after an edit, and each refusal on the pages
// where it is shown.
TEST_F(Main_Loop, TakeOverOfDesignForces)
{
    const char *SAFETY = "Sicherheitsnachweis: Bemessungsgrößen können nicht übernommen werden";
    const char *SAFETY_FIRE = "Sicherheitsnachweis: Bemessungsgrößen (Brand) können nicht übernommen werden";
    const char *STRAIN = "Dehnungszustand: Bemessungsgrößen können nicht übernommen werden";
    struct Case {
        const char *what;
        int page;
        std::function<void(Section_Model *)> set;
        const char *message; // shown, or null: none of them
    } cases[] = {
        {"safety from bending", 2,
         [](Section_Model *s) {
             s->check_safety = 1;
             s->safety_take_forces = 1;
         },
         nullptr},
        {"safety without bending, page 2", 2,
         [](Section_Model *s) {
             s->check_safety = s->safety_take_forces = 1;
             s->check_bending = 0;
         },
         SAFETY},
        {"safety without bending, page 3", 3,
         [](Section_Model *s) {
             s->check_safety = s->safety_take_forces = 1;
             s->check_bending = 0;
         },
         nullptr},
        {"safety from fire without fire check, page 8", 8,
         [](Section_Model *s) {
             s->check_safety = s->safety_take_forces = s->safety_fire_strength = 1;
         },
         SAFETY_FIRE},
        {"safety from fire without fire check, page 2", 2,
         [](Section_Model *s) {
             s->check_safety = s->safety_take_forces = s->safety_fire_strength = 1;
         },
         nullptr},
        {"strain from crack width, check off, page 3", 3,
         [](Section_Model *s) {
             s->check_strain = 1;
             s->strain_take_forces = 1;
             FORM.strain_source_index = 1; // crack width
         },
         STRAIN},
        {"strain from crack width, check off, page 5", 5,
         [](Section_Model *s) {
             s->check_strain = 1;
             s->strain_take_forces = 1;
             FORM.strain_source_index = 1;
         },
         nullptr},
        {"strain from crack width, check off, page 1", 1,
         [](Section_Model *s) {
             s->check_strain = 1;
             s->strain_take_forces = 1;
             FORM.strain_source_index = 1;
         },
         STRAIN},
    };
    size_t i = 0;
    std::vector<std::function<void()>> steps;
    for (const Case &c : cases) {
        steps.push_back([&c] { Platform_Push_Click(Tab_X(Tab_Position_Of_Page(c.page)), TAB_Y); });
        steps.push_back([&c] {
            Platform_Log_Clear();
            c.set(&POSITION_MODEL);
            Click_An_Edit();
        });
        steps.push_back([&c, &i] {
            SCOPED_TRACE(c.what);
            for (const char *m : {"Sicherheitsnachweis:", "Dehnungszustand:"}) {
                if (!c.message || std::string(c.message).find(m) != 0) {
                    EXPECT_FALSE(Logged(m)) << m;
                }
            }
            if (c.message) {
                EXPECT_TRUE(Logged(c.message));
            }
            Section_Model *s = &POSITION_MODEL;
            if (!c.message && s->check_safety && !s->safety_fire_strength) {
                ASSERT_EQ(s->load_count[CHECK_SAFETY], s->load_count[CHECK_BENDING]);
                EXPECT_EQ(s->loads[CHECK_SAFETY][0].m_y, s->loads[CHECK_BENDING][0].m_y);
            }
            // back to the example's switches
            s->check_safety = s->safety_take_forces = s->safety_fire_strength = 0;
            s->check_strain = 0;
            s->strain_take_forces = 0;
            s->check_bending = 1;
            ++i;
            Platform_Push_Click(Tab_X(1), TAB_Y);
        });
    }
    steps.push_back([] { Leave_Without_Saving(); });
    STEPS = steps;
    EXPECT_EQ(Run_Main_Loop(), 0);
    EXPECT_EQ(i, sizeof cases / sizeof cases[0]);
}

} // namespace
} // namespace main_loop_test

namespace main_loop_test {
namespace {

// Black ink (title letters) inside the tab of a strip position, below the
// corner of its marker dot.
int Title_Ink(int position)
{
    int ink = 0;
    for (int y = 18; y <= 46; ++y)
        for (int x = 4 + 71 * (position - 1) + 3; x <= 4 + 71 * (position - 1) + 60; ++x)
            ink += Pixel(x, y) == 0x000000;
    return ink;
}

// Item 6 ("Hilfe") lies at screen (1184, 9)..(1225, 45); its disc is
// centred at (1205, 27), with the white question mark in the middle.
const int HELP_DISC[2] = {1194, 27};
const int HELP_CORNER[2] = {1186, 11};

// The shipped pictures (data/, found through DATA): every tab shows its
// title, the help item its blue disc; after the pointer rested on the item
// and left the bar, the item is back on the desktop background (its hover
// face does not stay under the transparent resting tile).
TEST_F(Main_Loop, ShippedPicturesShowTheTabsAndTheIcons)
{
    const uint32_t background = Platform_Color_RGB(GetORVColor(-1));
    STEPS = {
        [&] {
            for (int position = 1; position <= 9; ++position)
                EXPECT_GT(Title_Ink(position), 20) << "tab " << position;
            EXPECT_EQ(Pixel(HELP_DISC[0], HELP_DISC[1]), Platform_Color_RGB(Nearest_Color_Index(0, 102, 204)));
            EXPECT_EQ(Pixel(HELP_CORNER[0], HELP_CORNER[1]), background);
            Platform_Push_Move(HELP_DISC[0], HELP_DISC[1]);
            Platform_Push_Pause(50);
            Platform_Push_Move(HELP_DISC[0] + 1, HELP_DISC[1]);
            Platform_Push_Move(640, 600);
        },
        [&] {
            EXPECT_EQ(Pixel(HELP_CORNER[0], HELP_CORNER[1]), background);
            EXPECT_EQ(Pixel(HELP_DISC[0], HELP_DISC[1]), Platform_Color_RGB(Nearest_Color_Index(0, 102, 204)));
            Leave_Without_Saving();
        },
    };
    EXPECT_EQ(Run_Main_Loop(), 0);
    EXPECT_GE(STEP, 2u);
}

// Without the pictures (neither ZIRU nor DATA holds them) the tabs show
// their titles all the same and the items their labels in white.
TEST_F(Main_Loop, MissingPicturesKeepTabsAndIconsRecognisable)
{
    Set_Env("DATA", pos + "/DATA");
    STEPS = {[] {
        for (int position = 1; position <= 9; ++position)
            EXPECT_GT(Title_Ink(position), 20) << "tab " << position;
        for (int item = 1; item <= 7; ++item) {
            int white = 0;
            int x0 = 1280 - 321 + (item == 1 ? -10 : 45 * (item - 1));
            for (int y = 9; y <= 45; ++y)
                for (int x = x0; x < x0 + 42; ++x)
                    white += Pixel(x, y) == 0xFFFFFF;
            EXPECT_GT(white, 5) << "item " << item;
        }
        Leave_Without_Saving();
    }};
    EXPECT_EQ(Run_Main_Loop(), 0);
    EXPECT_GE(STEP, 1u);
}

} // namespace
} // namespace main_loop_test
