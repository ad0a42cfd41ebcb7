// The desktop's close request, the default position of an input file that
// does not read, the many-load-cases question and the program's edition
// code.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "beton_ec2/querschnitt/lasten_125.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "beton_ec2/querschnitt/model_defaults.h"
#include "frame/position_io.h"
#include "frame/position_path.h"
#include "frame/position_state.h"
#include "frame/program_code.h"
#include "platform/gui/event_queue.h"
#include "platform/gui/message.h"
#include "platform/log.h"
#include "tests/support/scratch_dir.h"

namespace {

class Position_Io : public ::testing::Test {
  protected:
    Scratch_Dir dir;
    void SetUp() override
    {
        Set_Position_Path((dir.Path() + "/B001").c_str());
        FILE_ID = 3;
        REFRESH_MODE = 0;
        Platform_Clear_Answers();
        Platform_Log_Clear();
        Reset_Many_Load_Cases_Question();
    }
    void TearDown() override { Set_Position_Path(""); }
    std::string File(const std::string &tail) const { return dir.Path() + "/B001_03" + tail; }
};

int Questions()
{
    int n = 0;
    for (const std::string &line : Platform_Log_Lines())
        n += line.find("question: sheet Nachfrage") != std::string::npos;
    return n;
}

// An input file that cannot be read, or one with a negative format version,
// shows "Lesefehler" and gives the default position, whose concrete C30/37
// carries its own values at once (EN 1992-1-1, Table 3.1: f_ck = 30,
// f_cm = f_ck + 8 = 38 N/mm2, E_cm = 22000 (f_cm / 10)^0.3 = 32836.57 N/mm2),
// not the 25 / 33 / 31000 of C25/30. The export file is left as it is
// (the window keeps it with the files of its start: list_backup.h).
TEST_F(Position_Io, ReadErrorGivesTheDerivedDefaultPosition)
{
    std::snprintf(INPUT_FILE_NAME, sizeof INPUT_FILE_NAME, "_03.INP");
    for (const char *text : {" -1\n", " 6\n x y z\n"}) {
        SCOPED_TRACE(text);
        Write_File(File(".INP"), text);
        Write_File(File(".EXP"), "Export\n");
        std::remove(File("_TMP.EXP").c_str());
        Platform_Log_Clear();
        Model_Clear(&POSITION_MODEL);
        Read_Position_Input();
        bool shown = false;
        for (const std::string &line : Platform_Log_Lines())
            shown = shown || line.find("Lesefehler") != std::string::npos;
        EXPECT_TRUE(shown);
        const Section_Model &m = POSITION_MODEL;
        EXPECT_EQ(m.concrete_class, 9);
        EXPECT_DOUBLE_EQ(m.f_ck, 30.0);
        EXPECT_DOUBLE_EQ(m.f_cm, 38.0);
        EXPECT_NEAR(m.E_cm, 32836.57, 0.01);
        EXPECT_EQ(Read_File(File(".EXP")), "Export\n");
        EXPECT_FALSE(Exists(File("_TMP.EXP")));
    }
}

// A refused value is named in the "Lesefehler" box, between its first line
// and the rest of its old text, by the label of its page (the log keeps the
// field's identifier), an older design code by its name; a file damaged
// without a value to name (a negative version) keeps the old three lines. Every unreadable file is copied as it
// is beside the input, and the box names the copy last.
TEST_F(Position_Io, ReadErrorMessageNamesThePlace)
{
    std::snprintf(INPUT_FILE_NAME, sizeof INPUT_FILE_NAME, "_03.INP");
    struct Case {
        const char *text;
        const char *box;
    } cases[] = {
        {" 6\n 4 0 1 nan\n", "[Lesefehler] Die Eingabedaten können nicht gelesen werden! | "
                             "Zeile 2, Wert 4 (Expositionsklasse, Seite 1): nan ist keine endliche Zahl | "
                             "Der Datenzustand wird auf | voreingestellte Werte gesetzt!"},
        {" 6\n 4 0 1 1 9 0\n", "gelesen werden! | Zeile 2, Wert 5 (Bemessungssituation, Seite 1): 9 liegt nicht zwischen 0 und 3 | "},
        {" 6\n 4 0 1 1", "gelesen werden! | Zeile 2, Wert 5 (Bemessungssituation, Seite 1): Wert fehlt (Dateiende) | "},
        {" -1\n", "[Lesefehler] Die Eingabedaten können nicht gelesen werden! | Der Datenzustand wird auf | "},
        // A file of an older design code is not damaged: the code is named.
        {" 6\n 0 0 1", "gelesen werden! | Zeile 2, Wert 1 (Norm, Seite 1): DIN 1045 (7.88) wird nicht unterstützt: "
                       "Bemessung nach EN 1992-1-1 oder EN 1992-2 | "},
        {" 6\n 3 0 1", "gelesen werden! | Zeile 2, Wert 1 (Norm, Seite 1): ÖNORM B 4700 wird nicht unterstützt: "
                       "Bemessung nach EN 1992-1-1 oder EN 1992-2 | "},
        {" 6\n 5 0 1", "gelesen werden! | Zeile 2, Wert 1 (Norm, Seite 1): 5 ist keiner der Werte 4, 21 | "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        Write_File(File(".INP"), c.text);
        std::filesystem::remove(File(".IN~")); // no earlier copy
        Platform_Log_Clear();
        Read_Position_Input();
        std::string log;
        for (const std::string &line : Platform_Log_Lines())
            log += line + "\n";
        EXPECT_NE(log.find(c.box), std::string::npos) << log;
        EXPECT_NE(log.find(" | Die Datei bleibt unverändert als B001_03.IN~ erhalten.\n"), std::string::npos) << log;
        EXPECT_EQ(Read_File(File(".IN~")), c.text);
    }
}

// A value the design uses and cannot take is refused in the window as any
// damaged value is: the box names it by its page's label, and the file is
// kept as a copy. Here the strength 0 of a free steel on the top face of
// the example rechteck_nachweise (line 9: steel index, f_yk, ...).
TEST_F(Position_Io, AnUnusableFreeSteelIsRefusedInTheWindow)
{
    std::snprintf(INPUT_FILE_NAME, sizeof INPUT_FILE_NAME, "_03.INP");
    std::string text = Read_File(K7_TEST_SOURCE_DIR "/../../examples/rechteck_nachweise/R001_01.INP");
    const std::string top_steel = "\n 3 500.000000 525.000000 25.000000 200000.000000 10.000000\n 0 0 1 1\n";
    const size_t at = text.find(top_steel);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, top_steel.size(), "\n 11 0.000000 525.000000 25.000000 200000.000000 10.000000\n 0 0 1 1\n");
    Write_File(File(".INP"), text);
    std::filesystem::remove(File(".IN~"));
    Platform_Log_Clear();
    Read_Position_Input();
    std::string log;
    for (const std::string &line : Platform_Log_Lines())
        log += line + "\n";
    EXPECT_NE(log.find("[Lesefehler] Die Eingabedaten können nicht gelesen werden! | Zeile 9, Wert 2 (Streckgrenze "
                       "f_yk (Betonstahl), Seite 1): 0.000000 liegt nicht zwischen 0.1 und 10000 | "),
              std::string::npos)
        << log;
    EXPECT_EQ(Read_File(File(".IN~")), text);
}

// The desktop's close request asks first: no changes nothing. Yes leaves
// without saving: the auxiliary lists go. Nothing of the start was kept
// here, so the export file stays as it is, and a backup this run did not
// make (an earlier run's) stays too: it used to be put in place of the
// export file.
TEST_F(Position_Io, CloseRequestAsksFirst)
{
    Write_File(File(".EXP"), "neu\n");
    Write_File(File("_TMP.EXP"), "alt\n");
    for (const char *tail : {"_TPR.vev", "_SED.vev", "_MSQ.vev"})
        Write_File(File(tail), "x");
    Platform_Push_Answer(0);
    EXPECT_EQ(Handle_Desktop_Close(), 0);
    EXPECT_TRUE(Exists(File("_MSQ.vev")));
    Platform_Push_Answer(1);
    EXPECT_EQ(Handle_Desktop_Close(), 0x8000);
    EXPECT_EQ(Read_File(File(".EXP")), "neu\n");
    EXPECT_EQ(Read_File(File("_TMP.EXP")), "alt\n");
    for (const char *tail : {"_TPR.vev", "_SED.vev", "_MSQ.vev"})
        EXPECT_FALSE(Exists(File(tail))) << tail;
}

TEST_F(Position_Io, ManyLoadCasesAskOnceAtAnUntabledDetailLevel)
{
    Section_Model *m = &POSITION_MODEL;
    Model_Clear(m);
    m->check_bending = 1;
    Loads_Alloc_Table(m, 21, CHECK_BENDING);
    for (int i = 0; i < 21; ++i)
        m->loads[CHECK_BENDING][i].m_y = 1e6 * (i + 1);
    m->output_control.detail_level = 3; // "tabellarisch": never asked
    EXPECT_EQ(Confirm_Many_Load_Cases(), 1);
    EXPECT_EQ(Questions(), 0);
    m->output_control.detail_level = 1;
    Platform_Push_Sheet_Event(1); // the sheet's cancel button
    EXPECT_EQ(Confirm_Many_Load_Cases(), 0); // cancelled
    EXPECT_EQ(Confirm_Many_Load_Cases(), 1); // not asked again
    EXPECT_EQ(Questions(), 1);
    // 20 combinations never ask.
    Reset_Many_Load_Cases_Question();
    Loads_Alloc_Table(m, 20, CHECK_BENDING);
    for (int i = 0; i < 20; ++i)
        m->loads[CHECK_BENDING][i].m_y = 1e6 * (i + 1);
    EXPECT_EQ(Confirm_Many_Load_Cases(), 1);
    EXPECT_EQ(Questions(), 1);
    Model_Clear(m);
}

TEST(ProgramCode, ByApplicationNumber)
{
    const char *kept = std::getenv("CUROB_APPLICATION_NUMBER");
    std::string old = kept ? kept : "";
    struct Case {
        const char *number;
        const char *code;
    } cases[] = {{"124", "??"}, {"125", "AB"}, {"126", "BB"}, {"127", "CB"}, {"128", "DB"}, {"129", "??"}, {"", "??"}};
    for (const Case &c : cases) {
        setenv("CUROB_APPLICATION_NUMBER", c.number, 1);
        char code[3] = {0};
        Get_Program_Code(code);
        EXPECT_STREQ(code, c.code) << c.number;
    }
    if (kept)
        setenv("CUROB_APPLICATION_NUMBER", old.c_str(), 1);
    else
        unsetenv("CUROB_APPLICATION_NUMBER");
}

} // namespace
