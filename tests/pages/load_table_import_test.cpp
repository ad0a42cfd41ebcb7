// The imports into the design-force tables: results of another component
// through the stub component selection and internal-force selection tools
// (blank rows filled first, the unit, the note in the export file with an
// injected clock), the "#S" text file, "Tabelle löschen", and the bad
// inputs: eight values per result, two billion results, a file without a
// block, and a table with room for one more row.
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "frame/position_path.h"
#include "frame/position_state.h"
#include "pages/load_table_import.h"
#include "platform/gui/input.h"
#include "beton_ec2/querschnitt/keyword_file.h"
#include "tests/frame/desktop_tools_fixture.h"
#include "tests/pages/load_table_fixture.h"
#include "tests/support/message_boxes.h"
#include "tests/support/platform_log.h"

namespace {

// What the user does at each sheet: OK on a question (mode 1 puts the
// mouse on OK), and the file name typed into the file sheet.
std::string FILE_TO_CHOOSE;
int QUESTIONS_ANSWERED = 0;
void Answer_Sheets()
{
    const std::string title = Platform_Prop_Sheet_Title() ? Platform_Prop_Sheet_Title() : "";
    if (title == "Nachfrage") {
        ++QUESTIONS_ANSWERED;
        Platform_Push_Click(M_XPOS, M_YPOS);
    } else if (title.rfind("DATEI ÖFFNEN", 0) == 0) {
        int cx = 0, cy = 0;
        Keyword_File_Sheet_Centre(&cx, &cy);
        Platform_Push_Click(cx + KEYWORD_SHEET_FIELD_DX + 4, cy + KEYWORD_SHEET_FIELD_DY - 4);
        for (unsigned char c : FILE_TO_CHOOSE)
            Platform_Push_Key(c);
        Platform_Push_Key(13);
        Platform_Push_Click(cx + KEYWORD_SHEET_OK_DX + 10, cy + KEYWORD_SHEET_BUTTON_DY + 10);
    }
}

// 5 March 2026, 14:07 local time.
std::time_t March_5_2026()
{
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 2;
    t.tm_mday = 5;
    t.tm_hour = 14;
    t.tm_min = 7;
    t.tm_isdst = -1;
    return std::mktime(&t);
}

class Load_Import_Test : public Load_Table_Fixture<Desktop_Tools_Test> {
  protected:
    int kept_file_id = 0;
    void SetUp() override
    {
        Load_Table_Fixture<Desktop_Tools_Test>::SetUp();
        kept_file_id = FILE_ID;
        FILE_ID = 7;
        Set_Position_Path((temp + "/B001").c_str());
        QUESTIONS_ANSWERED = 0;
        Platform_Set_Sheet_Wait_Hook(Answer_Sheets);
        LOAD_IMPORT_CLOCK = March_5_2026;
    }
    void TearDown() override
    {
        Platform_Set_Sheet_Wait_Hook(nullptr);
        LOAD_IMPORT_CLOCK = nullptr;
        FILE_ID = kept_file_id;
        Load_Table_Fixture<Desktop_Tools_Test>::TearDown();
    }
    std::string Export_File() const { return temp + "/B001_07.EXP"; }
    // The component "Rahmen R1" and the selection tool's answer.
    void Answers(const std::string &sgwahl)
    {
        Write_File(temp + "/Teilpick.answer", "7 12\n«Rahmen R1»\n«t2»\n«Schnitt geändert»\n«" + temp +
                                                   "/R001»\n«t5»\t«t6»\n0\n");
        Write_File(temp + "/SgWahl.answer", sgwahl);
    }
    int Run_Component_Import(int kind)
    {
        Draw(kind);
        COMPONENT_IMPORT_REQUEST[kind] = 1;
        return Load_Table_Run_Requests(m.get());
    }
};

// Three results of six values in the tool's order N, V_y, V_z, T, M_y, M_z.
const std::string THREE =
    "V:1\n3 6\n"
    "-120.5 4 30.25 1.5 12.34 2 1 0 «Lk a» «» \n"
    "-80 0 10 0 1.2345 0 2 0 «Lk b» «»\n"
    "5 0 0 0 1.2344 0 3 0 «Lk c» «»\n"
    "3 Info\n«Stütze S1, x = 2.50 m» «» «» «» «»\n«» «» «» «» «»\n«» «» «» «» «»\n";

TEST_F(Load_Import_Test, ResultsOfAComponentFillTheBlankRowAndAppend)
{
    Answers(THREE);
    EXPECT_EQ(Run_Component_Import(CHECK_BENDING), -1);
    EXPECT_EQ(COMPONENT_IMPORT_REQUEST[CHECK_BENDING], 0);
    EXPECT_EQ(QUESTIONS_ANSWERED, 1);
    ASSERT_EQ(List_Table_Row_Count(LOAD_TABLE_HANDLES[CHECK_BENDING]), 3);
    struct Expected {
        const char *name;
        double n, m_y, v_z, m_z, v_y, t;
    } rows[] = {
        // M_z and V_y come in although grey (uniaxial rectangle): storing
        // keeps M_z as the table's store does.
        {"Import Lk 1", -120.5, 12.34, 30.25, 2.0, 4.0, 1.5},
        // 1.2345 rounds up (the fraction 0.45 of the step is above 4/9).
        {"Import Lk 2", -80.0, 1.24, 10.0, 0.0, 0.0, 0.0},
        // 1.2344: 0.44 of the step is below 4/9, down.
        {"Import Lk 3", 5.0, 1.23, 0.0, 0.0, 0.0, 0.0},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Load_Table_Row *r = Row(CHECK_BENDING, i);
        EXPECT_EQ(std::string(r->name), rows[i].name + std::string(40 - std::strlen(rows[i].name), ' '));
        EXPECT_NEAR(r->n, rows[i].n, 1e-9);
        EXPECT_NEAR(r->m_y, rows[i].m_y, 1e-9);
        EXPECT_NEAR(r->v_z, rows[i].v_z, 1e-9);
        EXPECT_NEAR(r->m_z, rows[i].m_z, 1e-9);
        EXPECT_NEAR(r->v_y, rows[i].v_y, 1e-9);
        EXPECT_NEAR(r->t, rows[i].t, 1e-9);
    }
    // The note: component, its last action, the first result's text, the
    // success line with the injected time, 22 dashes.
    EXPECT_EQ(Read_File(Export_File()), "ORV-Export-Bauteil: Rahmen R1 (letzte Aktion: Schnitt geändert)\n"
                                        "Kontrollpunkt: Stütze S1, x = 2.50 m\n"
                                        "Import erfolgreich: 05.03.26 14:07\n"
                                        "----------------------\n");
    // Stored: 12.34 kNm is 12.34e6 N*mm.
    Load_Tables_Store_All(m.get());
    EXPECT_EQ(m->load_count[CHECK_BENDING], 3);
    EXPECT_NEAR(m->loads[CHECK_BENDING][0].m_y, 12.34e6, 1e-3);
    EXPECT_NEAR(m->loads[CHECK_BENDING][0].n, -120.5e3, 1e-6);
}

TEST_F(Load_Import_Test, ExistingForcesStayAndTheUnitScalesTheImport)
{
    // A first row with N = 50 kN: all three results go below it; the
    // stress table takes no shear and no torsion.
    Set_Table(CHECK_STRESS, {Combination("eigene", 50e3, 0, 0, 0, 0, 0)});
    m->load_unit = 1; // kN / kNcm: 12.34 kNm shows as 1234.0 kNcm
    Answers(THREE);
    EXPECT_EQ(Run_Component_Import(CHECK_STRESS), -1);
    ASSERT_EQ(List_Table_Row_Count(LOAD_TABLE_HANDLES[CHECK_STRESS]), 4);
    EXPECT_NEAR(Row(CHECK_STRESS, 0)->n, 50.0, 1e-9);
    const Load_Table_Row *r = Row(CHECK_STRESS, 1);
    EXPECT_EQ(std::string(r->name).substr(0, 11), "Import Lk 1");
    EXPECT_NEAR(r->m_y, 1234.0, 1e-9);
    EXPECT_NEAR(r->m_z, 200.0, 1e-9);
    EXPECT_NEAR(r->n, -120.5, 1e-9);
    EXPECT_EQ(r->v_z, 0.0);
    EXPECT_EQ(r->v_y, 0.0);
    EXPECT_EQ(r->t, 0.0);
}

TEST_F(Load_Import_Test, DamagedAnswersAndAFullTable)
{
    // Eight values per result: six taken (AddressSanitizer watches the
    // import's six floats).
    Answers("V:1\n1 8\n1 2 3 4 5 6 7 8 1 0 «a» «b»\n");
    EXPECT_EQ(Run_Component_Import(CHECK_BENDING), -1);
    const Load_Table_Row *r = Row(CHECK_BENDING, 0);
    EXPECT_EQ(r->n, 1.0);
    EXPECT_EQ(r->m_y, 5.0);
    EXPECT_EQ(r->t, 4.0);
    EXPECT_EQ(List_Table_Row_Count(LOAD_TABLE_HANDLES[CHECK_BENDING]), 1);

    // Two billion results announced: nothing read, the table unchanged,
    // the session goes on.
    Answers("V:1\n2000000000 6\n1 2 3 4 5 6 1 0 «a» «b»\n");
    EXPECT_EQ(Run_Component_Import(CHECK_BENDING), -1);
    EXPECT_EQ(List_Table_Row_Count(LOAD_TABLE_HANDLES[CHECK_BENDING]), 1);
    EXPECT_EQ(Row(CHECK_BENDING, 0)->n, 1.0);

    // 9999 rows with forces and three results: one taken, two reported.
    std::vector<Load_Combination> full(9999, Combination("x", 1e3, 0, 0, 0, 0, 0));
    Set_Table(CHECK_BENDING, full);
    Answers(THREE);
    Platform_Log_Clear();
    EXPECT_EQ(Run_Component_Import(CHECK_BENDING), -1);
    EXPECT_EQ(List_Table_Row_Count(LOAD_TABLE_HANDLES[CHECK_BENDING]), 10000);
    EXPECT_NEAR(Row(CHECK_BENDING, 9999)->n, -120.5, 1e-9);
    EXPECT_TRUE(Log_Has("2 Schnittgrößenkombinationen wurden nicht übernommen"));

    // A cancelled question leaves the table as it was (and an empty note
    // file, opened for appending before the question).
    Platform_Set_Sheet_Wait_Hook(nullptr);
    Set_Table(CHECK_BENDING, {Combination("a", 1e3, 0, 0, 0, 0, 0)});
    std::filesystem::remove(Export_File());
    EXPECT_EQ(Run_Component_Import(CHECK_BENDING), -1);
    EXPECT_EQ(List_Table_Row_Count(LOAD_TABLE_HANDLES[CHECK_BENDING]), 1);
    EXPECT_TRUE(std::filesystem::exists(Export_File()));
    EXPECT_EQ(Read_File(Export_File()), "");
}

TEST_F(Load_Import_Test, TextFileAndClearing)
{
    // A stress table: three values per combination, N, M_y and M_z.
    const std::string file = temp + "/lasten.txt";
    Write_File(file, "Kopf\n#S Schnittgrößen\n10; 20,5; 3; Name\n");
    FILE_TO_CHOOSE = file;
    Draw(CHECK_STRESS);
    TEXT_IMPORT_REQUEST[CHECK_STRESS] = 1;
    EXPECT_EQ(Load_Table_Run_Requests(m.get()), -1);
    ASSERT_EQ(List_Table_Row_Count(LOAD_TABLE_HANDLES[CHECK_STRESS]), 2); // appended to the blank row
    const Load_Table_Row *r = Row(CHECK_STRESS, 1);
    EXPECT_EQ(std::string(r->name), "Name" + std::string(36, ' '));
    EXPECT_EQ(r->n, 10.0);
    EXPECT_EQ(r->m_y, 20.5);
    EXPECT_EQ(r->m_z, 3.0);
    EXPECT_EQ(r->v_z, 0.0);

    // A file without "#S": the message, the table unchanged.
    Write_File(file, "#B\n1 2\n");
    Platform_Log_Clear();
    TEXT_IMPORT_REQUEST[CHECK_STRESS] = 1;
    EXPECT_EQ(Load_Table_Run_Requests(m.get()), -1);
    EXPECT_TRUE(Log_Has("Es wurden keine Schnittgrößenkombinationen eingelesen."));
    EXPECT_EQ(List_Table_Row_Count(LOAD_TABLE_HANDLES[CHECK_STRESS]), 2);

    // "Tabelle löschen": no rows, and the export file with its notes gone.
    Write_File(Export_File(), "ORV-Export-Bauteil: alt\n");
    CLEAR_TABLE_REQUEST[CHECK_STRESS] = 1;
    EXPECT_EQ(Load_Table_Run_Requests(m.get()), -1);
    EXPECT_EQ(List_Table_Row_Count(LOAD_TABLE_HANDLES[CHECK_STRESS]), 0);
    EXPECT_FALSE(std::filesystem::exists(Export_File()));
    Load_Tables_Store_All(m.get());
    EXPECT_EQ(m->load_count[CHECK_STRESS], 1);

    // A request of a kind whose table is not open is dropped.
    TEXT_IMPORT_REQUEST[CHECK_FATIGUE] = 1;
    EXPECT_EQ(Load_Table_Run_Requests(m.get()), -1);
    EXPECT_EQ(TEXT_IMPORT_REQUEST[CHECK_FATIGUE], 0);
    EXPECT_EQ(Load_Table_Run_Requests(m.get()), 0);
}

TEST(Load_Import_Texts, ValuesPerCombinationAndTheQuestions)
{
    struct Case {
        int shear, torsion, values;
    } cases[] = {{1, 1, 6}, {1, 0, 5}, {0, 1, 4}, {0, 0, 3}};
    for (const Case &c : cases) {
        LOAD_TABLE_SHEAR_COLUMNS = c.shear;
        LOAD_TABLE_TORSION_COLUMN = c.torsion;
        EXPECT_EQ(Load_Import_Values_Per_Combination(), c.values);
    }
    View_Area_Close_All();
    Reset_Scripted_Gui();
    Define_Prop_Sheet(0, 0, 1279, 1023, 0, 0, "", 20, 1);
    int area = View_Area_Create(9, 55, 600, 600, 0, 0);
    Load_Import_Info info{1, 1, 10000};
    int y = 20;
    Load_Import_Info_Component(area, 20, &y, &info);
    // Six lines 18 apart, 5 more after the first two groups.
    EXPECT_EQ(y, 20 + 6 * 18 + 2 * 5);
    std::vector<std::string> texts;
    for (const View_Area_Item *it = View_Area_Of(area)->items_head; it; it = it->next)
        texts.push_back(it->text);
    ASSERT_EQ(texts.size(), 6u);
    EXPECT_EQ(texts[4], "Es können maximal 10000 Lastkombinationen");
    EXPECT_EQ(texts[5], "mit je 1 Wert in die Tabelle übernommen werden.");
    y = 20;
    info.values = 3;
    Load_Import_Info_Text_File(area, 20, &y, &info);
    EXPECT_EQ(y, 20 + 10 * 18 + 4 * 5);
    EXPECT_EQ(std::string(View_Area_Of(area)->items_tail->text),
              "die Reihenfolge entspricht der Zahlenfolge in der Tabelle.");
    info.shown = 0;
    y = 20;
    Load_Import_Info_Component(area, 20, &y, &info);
    EXPECT_EQ(y, 20);
    View_Area_Close_All();
    Platform_Reset_Prop_Sheets();
}

} // namespace
