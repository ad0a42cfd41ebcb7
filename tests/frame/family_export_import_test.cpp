// Tests of the main loop's import of the older programs' export file: the
// file in the TEMP folder, the messages, and a failed import that keeps the
// position as it was instead of resetting it to the default position, also
// where a value is refused only after the read's rules. (That the window
// designs an imported position as the read of its saved input file does:
// tests/frame/one_design_per_input_test.cpp.)
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <filesystem>

#include "beton_ec2/querschnitt/read_corrections.h"
#include "frame/family_export_import.h"
#include "nad/nad_set.h"
#include "pages/form_transfer.h"
#include "tests/beton_bemessung/family_import_fixture.h"
#include "tests/support/message_boxes.h"

namespace {

class Family_Export_Step : public Family_Import {
protected:
    std::string temp_;
    std::string old_temp_;
    bool had_temp_ = false;

    void SetUp() override
    {
        Family_Import::SetUp();
        // No form shows a model here: the step works on the model alone,
        // whatever an earlier test left in the forms.
        FORM_FILLED = 0;
        if (const char *t = std::getenv("TEMP")) {
            had_temp_ = true;
            old_temp_ = t;
        }
        temp_ = dram + "/temp";
        std::filesystem::create_directory(temp_);
        setenv("TEMP", temp_.c_str(), 1);
    }
    void TearDown() override
    {
        if (had_temp_)
            setenv("TEMP", old_temp_.c_str(), 1);
        else
            unsetenv("TEMP");
        Family_Import::TearDown();
    }
    void Write_Export(const std::string &text)
    {
        FILE *f = std::fopen((temp_ + "/" + FAMILY_EXPORT_FILE_NAME).c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs(text.c_str(), f);
        std::fclose(f);
    }
    // The box of a file that is not imported: the file, and the value
    // refused where one is named.
    std::string Read_Error_Box(const std::string &refused = "") const
    {
        return "[Lesefehler] Die Daten können nicht gelesen werden! | Datei: " + temp_ + "/" +
               FAMILY_EXPORT_FILE_NAME + (refused.empty() ? "" : " | " + refused);
    }
    // The file `text` is refused with the box naming `refused`, and the
    // position stays as it was, byte for byte with its tables.
    void Expect_Refused(const std::string &text, const std::string &refused)
    {
        Write_Export(text);
        const Model_Snapshot before(*model);
        Platform_Log_Clear();
        EXPECT_EQ(Import_Family_Export_File(model), 1);
        EXPECT_EQ(Message_Boxes(), std::vector<std::string>{Read_Error_Box(refused)});
        EXPECT_TRUE(Model_Snapshot(*model) == before);
        Expect_Settings_Put_Back();
    }
};

} // namespace

TEST_F(Family_Export_Step, NoFileDamagedFileAndSuccess)
{
    const Model_Snapshot before(*model);
    EXPECT_EQ(Import_Family_Export_File(model), 1);
    EXPECT_EQ(Message_Boxes(), std::vector<std::string>{"Fehler bei der Dateiöffnung | Die Datei K7-MRAxx#export.dat "
                                                        "kann nicht geöffnet werden: die Datei ist nicht vorhanden. | "
                                                        "Die Daten können nicht importiert werden!"});
    EXPECT_TRUE(Model_Snapshot(*model) == before);

    // A file cut inside the material block (line 5): "Lesefehler" with
    // where it ends, without the reset to the default position; the model is
    // as it was.
    const std::string full = Member15_Export(0);
    Write_Export(full.substr(0, full.find("1.15")));
    Platform_Log_Clear();
    EXPECT_EQ(Import_Family_Export_File(model), 1);
    EXPECT_EQ(Message_Boxes(),
              std::vector<std::string>{Read_Error_Box("Die Datei endet in Zeile 5 vor dem Ende des Datensatzes")});
    EXPECT_TRUE(Model_Snapshot(*model) == before);
    Expect_Settings_Put_Back();

    // EN 1992-1-1 data: the plain success message.
    Write_Export(full);
    Platform_Log_Clear();
    EXPECT_EQ(Import_Family_Export_File(model), 0);
    EXPECT_EQ(Message_Boxes(), std::vector<std::string>{"Die Daten wurden erfolgreich importiert."});
    EXPECT_EQ(model->code, 4);
    Expect_Settings_Put_Back();
}

// Data of DIN 1045-1 (new codes, neither EC2 flag) are designed after
// EN 1992-1-1 from then on, and the message says so.
TEST_F(Family_Export_Step, OlderCodeIsNamedInTheSuccessMessage)
{
    std::vector<Member15_Fragment> fragments = Member15_Fragments();
    std::string block = En_Block();
    block.replace(block.find(" 1 0 0 0"), 8, " 0 0 0 0"); // EC2 flag 0: DIN 1045-1
    Set_Item(&fragments, 6, block);
    Write_Export(Member15_Export(0, fragments));
    EXPECT_EQ(Import_Family_Export_File(model), 0);
    EXPECT_EQ(Message_Boxes(), std::vector<std::string>{"Die Daten wurden erfolgreich importiert. | Bemessungsnorm: "
                                                        "EN 1992-1-1 (Daten nach DIN 1045-1 importiert)"});
    EXPECT_EQ(model->code, 4);
}

// A converted model with a value the design cannot take, judged as the read
// of an input file judges it (after the read's rules, with the annex set of
// the file), is refused with that value in the box "Lesefehler". The
// position stays as it was: the model byte for byte with its tables, the
// annex set (the file's block chose "Deutschland"), and the notes of its
// input file's read.
// - A free steel of strength 0.
// - A free steel whose yield strain f_yk / E_s = 434.78 x 1.15 / 450 =
//   1111.10 per mille lies beyond what eps_uk takes (0.1 to 1000): the rules
//   raise its eps_uk of 1000 to 1111.2 (up to the field's step), as the
//   window holds it at a choice of the steel and the read of the input file
//   saved from it would, and the design cannot take that. (The older
//   program's laws take the steel: they end it at f_yd / E_s = 434.78 / 450
//   = 966.2 per mille.)
TEST_F(Family_Export_Step, AValueTheDesignCannotTakeAfterTheRulesKeepsThePosition)
{
    const struct {
        const char *steel; // f_yd, f_td, eps_uk, E_s of the older record
        const char *box;
    } cases[] = {
        {"0 456.52 25 200000\n", "Betonstahl (frei) unten: f_yk = 0 N/mm² liegt nicht zwischen 0.1 und 10000 N/mm²"},
        {"434.78 456.52 1000 450\n",
         "Betonstahl (frei) unten: eps_uk = 1111.2 Promille liegt nicht zwischen 0.1 und 1000 Promille"},
    };
    ASSERT_EQ(Nad_Set_By_Name("EC-Standardparameter"), 0);
    const Read_Correction note{offsetof(Section_Model, h), "h", "Höhe h, Seite 1", "70.000000", "60.000000"};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.steel);
        std::string block = En_Block(9, 13, 3);
        const std::string given = "434.78 456.52 25 200000\n";
        block.replace(block.find(given), given.size(), c.steel);
        std::vector<Member15_Fragment> fragments = Member15_Fragments();
        Set_Item(&fragments, 6, block);
        Write_Export(Member15_Export(0, fragments));
        Read_Corrections_Put_Back({note});
        const Model_Snapshot before(*model);
        Platform_Log_Clear();
        EXPECT_EQ(Import_Family_Export_File(model), 1);
        EXPECT_EQ(Message_Boxes(), std::vector<std::string>{Read_Error_Box(c.box)});
        EXPECT_TRUE(Model_Snapshot(*model) == before);
        EXPECT_STREQ(Nad_Current_Name(), "EC-Standardparameter");
        const std::vector<Read_Correction> notes = Read_Corrections_Noted();
        ASSERT_EQ(notes.size(), 1u);
        EXPECT_EQ(notes[0].label, note.label);
        Expect_Settings_Put_Back();
    }
    Read_Corrections_Clear();
}

// The older program's rectangle 0.05 cm wide and 50 m high (its own reader
// takes a width from 0.001 cm, with bars 0.01 cm from the faces and a
// concrete area above the bars') is refused, the width named by its page's
// label, and the position stays as it was.
TEST_F(Family_Export_Step, ASectionOfNoWidthKeepsThePosition)
{
    std::vector<Member15_Fragment> fragments = Member15_Fragments();
    Set_Item(&fragments, 2, "0\n 5000 0 0 0.05 0 0\n 0.01 0.01");
    Write_Export(Member15_Export(0, fragments));
    const Model_Snapshot before(*model);
    EXPECT_EQ(Import_Family_Export_File(model), 1);
    EXPECT_EQ(Message_Boxes(), std::vector<std::string>{Read_Error_Box(
                                   "Breite b, Seite 1: 0.05 cm liegt nicht zwischen 0.1 und 100000 cm")});
    EXPECT_TRUE(Model_Snapshot(*model) == before);
    Expect_Settings_Put_Back();
}

// A value that the reader of the saved input file would refuse at its
// field's range is refused at the import with the reader's words, and the
// position stays as it was: a point opening whose area stands positive in
// the older record (an opening's stands negative) comes to -2 cm2.
TEST_F(Family_Export_Step, AValueTheReaderRefusesKeepsThePosition)
{
    Write_Export(Member21_Polygon_Export({Unit_Square(), {}, {{{0.3, 0.25}}}, {}, {{0.6, 0.8}}}, 0, 2.0e-4));
    const Model_Snapshot before(*model);
    EXPECT_EQ(Import_Family_Export_File(model), 1);
    EXPECT_EQ(Message_Boxes(), std::vector<std::string>{Read_Error_Box(
                                   "Fläche der Punktaussparung (Querschnittskoordinaten), Seite 1: -2.000000 liegt "
                                   "nicht zwischen 0 und 1e+07")});
    EXPECT_TRUE(Model_Snapshot(*model) == before);
    Expect_Settings_Put_Back();
}

// What the window's import takes from an older program's file: nothing that
// the read of the input file saved from it would refuse, and no value made
// to fit. A refusal says in its box the file and what it refused, a field
// by its page's label with the value as the file holds it, and the position
// stays as it was, byte for byte with its tables:
// - a design force of 1e300 kN (the reader takes up to 1e7 kN), which used
//   to be saved and then refused by the next read, which put the position's
//   defaults in its place;
// - a width of -30 cm, which used to come in as 30 without a word, and a
//   width or height of 0, which gave a box without field or value;
// - an I-section h 60 with flanges 40 and 30 cm (a web of -10 cm) and an
//   upstand beam h 60 whose web, dimension 2, is -10 cm high, so that its
//   flange h - (-10) = 70 cm passes the height: named with what the height
//   and the other flange leave (60 - 30 - 0.1 = 29.9; 60 - 0.1 = 59.9 cm);
// - a doubled line of the material block, whose reader took the free
//   concrete's values from it and went on.
TEST_F(Family_Export_Step, ARefusalNamesTheFieldAndTheValueAndKeepsThePosition)
{
    const auto section = [](int type, const char *text) {
        std::vector<Member15_Fragment> fragments = Member15_Fragments();
        Set_Item(&fragments, 2, text);
        return Member15_Export(type, fragments);
    };
    std::vector<Member15_Fragment> load = Member15_Fragments();
    Set_Item(&load, 8, " 1\n 1 1e300 50 0 0 0\n 1 20 0\n");
    const std::string plain = Member15_Export(0);
    const std::string creep = " 0 0 0 1 0 50 28 1 0 0 0\n";
    const size_t at = plain.find(creep);
    ASSERT_NE(at, std::string::npos);
    const struct {
        const char *what;
        std::string text;
        const char *refused;
    } cases[] = {
        {"a force of 1e300 kN", Member15_Export(0, load),
         "Bemessungsschnittgrößen Biege-/Schubbemessung (Seite 2), Zeile 1: Normalkraft N = 1e+300 kN liegt nicht "
         "zwischen -10000000 und 10000000 kN"},
        {"b -30", section(0, "0\n 50 0 0 -30 0 0\n 5 5"),
         "Breite b, Seite 1: -30 cm liegt nicht zwischen 0.1 und 100000 cm"},
        {"b 0", section(0, "0\n 50 0 0 0 0 0\n 5 5"), "Breite b, Seite 1: 0 cm liegt nicht zwischen 0.1 und 100000 cm"},
        {"h 0", section(0, "0\n 0 0 0 30 0 0\n 5 5"),
         "Höhe/Dicke h, Seite 1: 0 cm liegt nicht zwischen 0.1 und 100000 cm"},
        {"I without web", section(2, "0\n 60 40 30 30 100 100\n 4 6"),
         "Plattendicke (oben), Seite 1: 40 cm liegt nicht zwischen 0.1 und 29.9 cm"},
        {"upstand beam without web", section(1, "0\n 60 -10 0 100 30 0\n 4 6"),
         "Plattendicke (unten), Seite 1: 70 cm liegt nicht zwischen 0.1 und 59.9 cm"},
        {"a doubled line", plain.substr(0, at) + creep + plain.substr(at),
         "Zeile 7: 11 Werte, an dieser Stelle stehen im Datensatz 7 (eine Zeile doppelt, fehlend oder verschoben)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Expect_Refused(c.text, c.refused);
    }
    // The same file with a force of 1e7 kN, the reader's end, is taken.
    Set_Item(&load, 8, " 1\n 1 10000000 50 0 0 0\n 1 20 0\n");
    Write_Export(Member15_Export(0, load));
    EXPECT_EQ(Import_Family_Export_File(model), 0);
    EXPECT_EQ(model->loads[CHECK_BENDING][0].n, 1.0e10);
}

// A record that reads but that the conversion refuses shows no box of its
// own: the box "Lesefehler" says the file and why, and the position stays as
// it was, byte for byte with its tables:
// - a link steel code that names no steel (-1), in a file of either member;
// - rows of DIN 1045 (7.88) whose readings make more design rows than a
//   table takes (LOAD_COUNT_MAX): one row more than half of it, each row a
//   compression designed at 1.5 x N and at 1.0 x N.
TEST_F(Family_Export_Step, ARefusalOfTheConversionIsSaidInTheReadErrorBox)
{
    std::vector<Member15_Fragment> links15 = Member15_Fragments();
    Set_Item(&links15, 62, " 1 0 -1");
    std::vector<Member21_Fragment> links21 = Member21_Fragments();
    Set_Item(&links21, 52, " 1 0 -1");
    const int rows = LOAD_COUNT_MAX / 2 + 1;
    std::string list = " " + std::to_string(rows) + "\n";
    for (int i = 0; i < rows; ++i)
        list += " 0 -100 50 0 0 0\n 1.75 0 0\n";
    std::vector<Member15_Fragment> din = Member15_Fragments();
    Set_Item(&din, 6, "-1 0 1 1 -2 -3 2 0 2200\n"); // DIN 1045 (7.88)
    Set_Item(&din, 8, list);
    const std::string unknown_links =
        "Fehler: Materialgüte der Schubbewehrung, Seite 2: Stahlsorte -1 der Daten ist unbekannt";
    const struct {
        const char *what;
        std::string text;
        std::string refused;
    } cases[] = {
        {"member 15, links -1", Member15_Export(0, links15), unknown_links},
        {"member 21, links -1",
         Export_Text(0, MODEL21_NEWEST_VERSION,
                     " 50 0 0 30 0 0\n 3 6 4 7 1\n 0\n" + Member21_Rest(MODEL21_NEWEST_VERSION, links21)),
         unknown_links},
        {"readings beyond the table", Member15_Export(0, din),
         "Fehler: " + std::to_string(rows) + " Zeilen nach DIN 1045 (7.88) ergeben mit ihren Lesarten " +
             std::to_string(2 * rows) + " Lastkombinationen, höchstens " + std::to_string(LOAD_COUNT_MAX)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Expect_Refused(c.text, c.refused);
    }
}
