// What the window does with the position's files when they are not as it
// expects: an input file it may not open, a link in place of the input file,
// a save whose list cannot be written, and a window killed during an edit.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "beton_ec2/querschnitt/model_input_file.h"
#include "frame/position_io.h"
#include "pages/form_transfer.h"
#include "itools/file_open_regular.h"
#include "itools/file_replace.h"
#include "platform/desktop/path.h"
#include "tests/frame/main_loop_fixture.h"
#include "tests/support/input_refusal.h"
#include "tests/support/platform_log.h"

namespace main_loop_test {
namespace {
namespace fs = std::filesystem;

bool Ends_With(const char *text, const char *tail)
{
    const size_t n = std::strlen(text), m = std::strlen(tail);
    return n >= m && std::strcmp(text + n - m, tail) == 0;
}

// An input file the user may not read (a colleague's position in a shared
// folder): every open of it fails as for a file without the right to read.
int Open_Without_Right(const char *path, int flags)
{
    if (Ends_With(path, "/R001_01.INP")) {
        errno = EACCES;
        return -1;
    }
    return ::open(path, flags);
}

// The name of an open descriptor's file.
std::string Name_Of(int fd)
{
    char link[64], name[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = ::readlink(link, name, sizeof name - 1);
    return n > 0 ? std::string(name, static_cast<size_t>(n)) : std::string();
}

// A disk that is full for the first buffer of the output list that goes
// out; the later ones go out, as when another file of the run gave its room
// back.
int LIST_WRITES = 0;
ssize_t Full_Once_For_The_List(int fd, const void *data, size_t size)
{
    if (Name_Of(fd).find("/R001_01.VEV.") != std::string::npos && LIST_WRITES++ == 0) {
        errno = ENOSPC;
        return -1;
    }
    return ::write(fd, data, size);
}

void Save()
{
    Click_Tool(7);
    Platform_Push_Click(END_OK[0], END_OK[1]); // "speichern und beenden"
}

class Position_Save : public Main_Loop {
  protected:
    int (*old_regular_open)(const char *, int) = FILE_OPEN_REGULAR_OPEN;
    ssize_t (*old_write)(int, const void *, size_t) = FILE_REPLACE_WRITE;
    void SetUp() override
    {
        Main_Loop::SetUp();
        Platform_Log_Clear();
    }
    void TearDown() override
    {
        FILE_OPEN_REGULAR_OPEN = old_regular_open;
        FILE_REPLACE_WRITE = old_write;
        Main_Loop::TearDown();
    }
};

// Only a missing input file is a new position. One that is there but cannot
// be opened is named in a box with the reason, and is never saved over while
// no copy of it can be made: the save is refused and editing goes on. When
// it can be read again at the save, the copy is made then and the save goes
// on. (The empty model of the start is given its section first.)
TEST_F(Position_Save, AnInputFileThatCannotBeOpenedIsNeverSavedOver)
{
    const std::string input = Read_File(File(".INP"));
    struct Case {
        const char *what;
        const char *reason;  // in the boxes; null: no box, a new position
        bool readable_again; // the right to read comes back before the save
    } cases[] = {
        {"missing", nullptr, false},
        {"no right to read", "keine Berechtigung", false},
        {"no right to read, given back", "keine Berechtigung", true},
        {"a folder in its place", "an ihrer Stelle steht ein Ordner", false},
        // Not waited on for a writer (an alarm ends the test program should
        // the start hang).
        {"a pipe in its place", "an ihrer Stelle steht keine gewöhnliche Datei", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(File(".INP"));
        fs::remove_all(File(".IN~"));
        if (std::strcmp(c.what, "a folder in its place") == 0)
            fs::create_directory(File(".INP"));
        else if (std::strcmp(c.what, "a pipe in its place") == 0)
            ASSERT_EQ(::mkfifo(File(".INP").c_str(), 0600), 0);
        else if (c.reason)
            Write_File(File(".INP"), input);
        FILE_OPEN_REGULAR_OPEN = c.reason && fs::is_regular_file(File(".INP")) ? Open_Without_Right : old_regular_open;
        Model_Clear(&POSITION_MODEL);
        FORM_FILLED = 0;
        Platform_Log_Clear();
        const std::string opened = std::string("Die Eingabedatei R001_01.INP kann nicht geöffnet werden: ") +
                                   (c.reason ? c.reason : "");
        const std::string refused = std::string("Die nicht lesbare Eingabedatei konnte nicht als R001_01.IN~ "
                                                "kopiert werden: ") +
                                    (c.reason ? c.reason : "") + ".";
        bool went_on = false; // editing went on after the save
        STEP = 0;
        STEPS = {
            [&] {
                EXPECT_EQ(Log_Has(opened), c.reason != nullptr);
                if (c.reason) {
                    EXPECT_TRUE(Log_Has(std::string("Die Datei konnte nicht als R001_01.IN~ kopiert werden: ") +
                                        c.reason + ";"));
                }
                EXPECT_EQ(POSITION_MODEL.h, 0.0); // no values of the file
                if (c.readable_again)
                    FILE_OPEN_REGULAR_OPEN = old_regular_open;
                // The section's height and width, without which the empty
                // model is not saved (ASectionOfNoWidthIsNotSaved).
                POSITION_MODEL.h = 60.0;
                POSITION_MODEL.b = 30.0;
                Model_To_Form(&POSITION_MODEL);
                Save();
            },
            [] {}, // the end dialog
            [&] {
                went_on = true;
                EXPECT_TRUE(Log_Has(refused));
                Leave_Without_Saving();
            },
        };
        ::alarm(20);
        const int result = Run_Main_Loop();
        ::alarm(0);
        const bool saved = !c.reason || c.readable_again;
        EXPECT_EQ(result, saved ? 1 : 0);
        EXPECT_EQ(went_on, !saved);
        if (std::strcmp(c.what, "a folder in its place") == 0) {
            EXPECT_TRUE(fs::is_directory(File(".INP")));
        } else if (std::strcmp(c.what, "a pipe in its place") == 0) {
            EXPECT_EQ(fs::symlink_status(File(".INP")).type(), fs::file_type::fifo);
        } else if (c.reason && !c.readable_again) {
            EXPECT_EQ(Read_File(File(".INP")), input);
        } else {
            EXPECT_TRUE(fs::is_regular_file(File(".INP")));
            EXPECT_NE(Read_File(File(".INP")), input);
        }
        EXPECT_EQ(Read_File(File(".IN~")), c.readable_again ? input : "");
    }
}

// A pipe at the name of the temperature store, the export file or the
// export file's backup: the window's start reads and copies them without
// waiting for a writer (it would wait for ever, holding the position; an
// alarm ends the test program should the start hang), says in a box what
// stands there and why, and editing goes on with the input file's values.
TEST_F(Position_Save, APipeAtAFileOfTheStartDoesNotHoldTheWindow)
{
    const struct {
        const char *tail;
        const char *told;
    } cases[] = {
        {".HOT", "Die Temperaturdatei konnte nicht gelesen werden: "},
        {".EXP", "Die Exportdatei konnte nicht gelesen werden: "},
        {"_TMP.EXP", "Die Sicherung der Exportdatei konnte nicht geschrieben werden: "},
    };
    // The store's name as the start formats it (the fixture leaves it empty).
    std::snprintf(HOT_FILE_NAME, sizeof HOT_FILE_NAME, "_01.HOT");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tail);
        for (const char *tail : {".HOT", ".EXP", "_TMP.EXP"})
            fs::remove(File(tail));
        Write_File(File(".EXP"), "Schnittgrößen aus Position 7\n");
        fs::remove(File(c.tail));
        ASSERT_EQ(::mkfifo(File(c.tail).c_str(), 0600), 0);
        Model_Clear(&POSITION_MODEL);
        FORM_FILLED = 0;
        Platform_Log_Clear();
        const std::string told = std::string(c.told) + "an ihrer Stelle steht keine gewöhnliche Datei";
        bool edited = false;
        STEP = 0;
        STEPS = {
            [&] {
                edited = true;
                EXPECT_EQ(Log_Count(told), 2) << told; // the log's line and the box
                EXPECT_EQ(POSITION_MODEL.h, 60.0);     // the input file was read
                Leave_Without_Saving();
            },
            [] {}, // the end dialog
        };
        ::alarm(20);
        const int result = Run_Main_Loop();
        ::alarm(0);
        EXPECT_TRUE(edited);
        EXPECT_EQ(result, 0);
        if (std::strcmp(c.tail, ".HOT") == 0) {
            EXPECT_EQ(fs::symlink_status(File(".HOT")).type(), fs::file_type::fifo);
        }
    }
    HOT_FILE_NAME[0] = '\0';
}

// A link in place of the input file is refused at the save and named, as
// links in place of the list, the plot file and the store are: neither the
// link nor its target changes, and editing goes on.
TEST_F(Position_Save, ALinkInPlaceOfTheInputFileIsRefused)
{
    const std::string input = Read_File(File(".INP"));
    fs::create_directory(pos + "/woanders");
    const std::string target = pos + "/woanders/R001_01.INP";
    fs::rename(File(".INP"), target);
    fs::create_symlink(target, File(".INP"));
    bool went_on = false;
    STEPS = {
        [] {
            EXPECT_EQ(POSITION_MODEL.h, 60.0); // read through the link
            POSITION_MODEL.h = 65.0;
            Save();
        },
        [] {},
        [&] {
            went_on = true;
            EXPECT_TRUE(Log_Has("Die Eingabedatei R001_01.INP konnte nicht geschrieben werden: an ihrer Stelle "
                                "steht eine Verknüpfung."));
            Leave_Without_Saving();
        },
    };
    EXPECT_EQ(Run_Main_Loop(), 0);
    EXPECT_TRUE(went_on);
    EXPECT_TRUE(fs::is_symlink(File(".INP")));
    EXPECT_EQ(Read_File(target), input);
}

// A save whose list cannot be written (a full disk for its first buffer,
// the rest going out) writes no input file: the box names the full disk
// (it said "Ein-/Ausgabefehler") and that the input is not saved, editing
// goes on with the earlier list in place, and a save with room on the disk
// then writes both.
TEST_F(Position_Save, ASaveWhoseListFailsSaysSoAndKeepsEditing)
{
    const std::string input = Read_File(File(".INP"));
    const std::string list = "Liste der gespeicherten Eingabe\n";
    Write_File(File(".VEV"), list);
    LIST_WRITES = 0;
    FILE_REPLACE_WRITE = Full_Once_For_The_List;
    STEPS = {
        [] {
            POSITION_MODEL.h = 65.0;
            Save();
        },
        [] {},
        [&] {
            EXPECT_TRUE(Log_Has("Die Druckliste konnte nicht geschrieben werden: der Datenträger ist voll"));
            EXPECT_TRUE(Log_Has("[Fehler beim Speichern: der Datenträger ist voll] Die Eingabedaten können "
                                "nicht gespeichert werden! | Die Druckliste der Bearbeitung konnte nicht "
                                "geschrieben werden."));
            EXPECT_EQ(Read_File(File(".INP")), input);
            EXPECT_EQ(Read_File(File(".VEV")), list);
            FILE_REPLACE_WRITE = old_write;
            Save();
        },
    };
    EXPECT_EQ(Run_Main_Loop(), 1);
    EXPECT_NE(Read_File(File(".INP")).find(" 65.000000"), std::string::npos);
    EXPECT_NE(Read_File(File(".VEV")), list);
}

// A value the next read would refuse is not saved: own factors of the
// situation "frei" that an annex set of 0 left behind (the page takes no 0).
// The box names the value, the input file stays, editing goes on; with the
// factor given, the save writes it.
TEST_F(Position_Save, AValueTheNextReadWouldRefuseIsNotSaved)
{
    const std::string input = Read_File(File(".INP"));
    STEPS = {
        [] {
            POSITION_MODEL.situation = 3;
            POSITION_MODEL.safety.standard_values = 0;
            POSITION_MODEL.safety.gamma_s_uls = 0.0;
            Save();
        },
        [] {},
        [&] {
            EXPECT_TRUE(Log_Has("Die Eingabedaten können nicht gespeichert werden! | Materialsicherheitsbeiwert "
                                "(Tragfähigkeit): gamma_s = 0 liegt nicht zwischen 0.01 und 10."));
            EXPECT_EQ(Read_File(File(".INP")), input);
            POSITION_MODEL.safety.gamma_s_uls = 1.3;
            Save();
        },
    };
    EXPECT_EQ(Run_Main_Loop(), 1);
    EXPECT_NE(Read_File(File(".INP")).find("\n 4 0 1.500000 1.300000 "), std::string::npos) << Read_File(File(".INP"));
}

// Flanges that pass the height are not saved, however the model came to
// hold them (here the section type chosen as an upstand beam over a bottom
// flange of 70 cm on the example's height of 60 cm, which no field takes):
// the box names the flange by its page's label with what the height leaves
// it (60 - 0.1 = 59.9 cm), and the input file stays; with the flange 20 cm
// thick the save writes it.
TEST_F(Position_Save, FlangesThatPassTheHeightAreNotSaved)
{
    const std::string input = Read_File(File(".INP"));
    STEPS = {
        [] {
            POSITION_MODEL.section_type = SECTION_UPSTAND;
            POSITION_MODEL.h_bottom = 70.0;
            POSITION_MODEL.b_bottom = 100.0;
            Model_To_Form(&POSITION_MODEL);
            Save();
        },
        [] {},
        [&] {
            EXPECT_TRUE(Log_Has("Die Eingabedaten können nicht gespeichert werden! | Plattendicke (unten), Seite 1: "
                                "70 cm liegt nicht zwischen 0.1 und 59.9 cm."));
            EXPECT_EQ(Read_File(File(".INP")), input);
            POSITION_MODEL.h_bottom = 20.0;
            Model_To_Form(&POSITION_MODEL);
            Save();
        },
    };
    EXPECT_EQ(Run_Main_Loop(), 1);
    EXPECT_NE(Read_File(File(".INP")).find("\n 3 "), std::string::npos) << Read_File(File(".INP"));
}

// A design force the next read would refuse (1e300 kN, beyond the reader's
// 1e7 kN; no table field takes it, an import used to bring it) is not
// saved: the box names the table, the row, the force and its range in the
// table's unit, and the input file stays.
TEST_F(Position_Save, ADesignForceBeyondTheReadersRangeIsNotSaved)
{
    const std::string input = Read_File(File(".INP"));
    STEPS = {
        [] {
            POSITION_MODEL.loads[CHECK_BENDING][0].n = 1.0e303; // N: 1e300 kN
            Model_To_Form(&POSITION_MODEL);
            Save();
        },
        [] {},
        [&] {
            EXPECT_TRUE(Log_Has("Die Eingabedaten können nicht gespeichert werden! | Bemessungsschnittgrößen "
                                "Biege-/Schubbemessung (Seite 2), Zeile 1: Normalkraft N = 1e+300 kN liegt nicht "
                                "zwischen -10000000 und 10000000 kN."));
            EXPECT_EQ(Read_File(File(".INP")), input);
            POSITION_MODEL.loads[CHECK_BENDING][0].n = -100000.0;
            Model_To_Form(&POSITION_MODEL);
            Save();
        },
    };
    EXPECT_EQ(Run_Main_Loop(), 1);
    EXPECT_NE(Read_File(File(".INP")), input);
}

// A section of no width (a rectangle whose width came from a polygon's
// substitute section, where 0 stands for the outline's extents) is not
// saved: the box names the width by its page's label, not the spacing of
// the chosen bars that follows from it (a negative value the user never
// typed), and the input file stays. A web 8 cm wide, between whose covers
// the example's chosen bars do not fit, is saved, and its file reads.
TEST_F(Position_Save, ASectionOfNoWidthIsNotSaved)
{
    const std::string input = Read_File(File(".INP"));
    STEPS = {
        [] {
            POSITION_MODEL.b = 0.0;
            Model_To_Form(&POSITION_MODEL);
            Save();
        },
        [] {},
        [&] {
            EXPECT_TRUE(Log_Has("Die Eingabedaten können nicht gespeichert werden! | Breite b, Seite 1: 0 cm liegt "
                                "nicht zwischen 0.1 und 100000 cm."));
            EXPECT_FALSE(Log_Has("Stababstand"));
            EXPECT_EQ(Read_File(File(".INP")), input);
            POSITION_MODEL.b = 8.0;
            Model_To_Form(&POSITION_MODEL);
            Save();
        },
    };
    EXPECT_EQ(Run_Main_Loop(), 1);
    EXPECT_FALSE(Log_Has("Stababstand"));
    FILE *saved = std::fopen(File(".INP").c_str(), "r");
    ASSERT_NE(saved, nullptr);
    Model_Ptr read = New_Model();
    EXPECT_EQ(Model_Read(saved, read.get()), 0) << Input_Refusal();
    std::fclose(saved);
    EXPECT_EQ(read->b, 8.0);
}

// A hot design without a face the fire reaches, which the data check of
// the next run refuses, is not saved either; with the bottom face exposed
// the save writes it.
TEST_F(Position_Save, AHotDesignWithoutAnExposedSideIsNotSaved)
{
    const std::string input = Read_File(File(".INP"));
    STEPS = {
        [] {
            POSITION_MODEL.section_type = SECTION_RECTANGLE;
            POSITION_MODEL.check_fire = 1;
            POSITION_MODEL.fire_method = 0;
            POSITION_MODEL.fire_profile_method = 0;
            POSITION_MODEL.fire_sides = 0;
            Model_To_Form(&POSITION_MODEL);
            Save();
        },
        [] {},
        [&] {
            EXPECT_TRUE(Log_Has("Die Eingabedaten können nicht gespeichert werden! | Brandbemessung: keine "
                                "Brandseite, Temperaturermittlung nicht möglich."));
            EXPECT_EQ(Read_File(File(".INP")), input);
            FORM.fire_bottom = 1;
            Save();
        },
    };
    EXPECT_EQ(Run_Main_Loop(), 1);
    EXPECT_NE(Read_File(File(".INP")), input);
}

// A value outside the range the reader takes for its field (a base shear
// reinforcement of -1 cm2/m, which no page takes) is neither saved nor
// exported: the next read would refuse the file at it.
TEST_F(Position_Save, AValueOutsideItsFieldsRangeIsNeitherSavedNorExported)
{
    const std::string input = Read_File(File(".INP"));
    const std::string exchange = pos + "/TEMP/K7-VELTA#export.dat";
    STEPS = {
        [&] {
            POSITION_MODEL.base_shear_reinforcement = -1.0;
            Model_To_Form(&POSITION_MODEL);
            Export_Position_Data();
            EXPECT_TRUE(Log_Has("Querkraftbewehrung a_sb, Seite 1: -1.000000 liegt nicht zwischen 0 und 1e+07. | "
                                "Die Daten können nicht exportiert werden!"));
            EXPECT_FALSE(Exists(exchange));
            Save();
        },
        [] {},
        [&] {
            EXPECT_TRUE(Log_Has("Die Eingabedaten können nicht gespeichert werden! | Querkraftbewehrung a_sb, "
                                "Seite 1: -1.000000 liegt nicht zwischen 0 und 1e+07."));
            EXPECT_EQ(Read_File(File(".INP")), input);
            Leave_Without_Saving();
        },
    };
    EXPECT_EQ(Run_Main_Loop(), 0); // left without saving
}

// The same value is not exported either: the importing position would
// refuse the exchange file at it. With the factor given, the export writes
// it.
TEST_F(Position_Save, AValueTheNextReadWouldRefuseIsNotExported)
{
    const std::string exchange = pos + "/TEMP/K7-VELTA#export.dat";
    STEPS = {
        [&] {
            POSITION_MODEL.situation = 3;
            POSITION_MODEL.safety.standard_values = 0;
            POSITION_MODEL.safety.gamma_s_uls = 0.0;
            Export_Position_Data();
            EXPECT_TRUE(Log_Has("Materialsicherheitsbeiwert (Tragfähigkeit): gamma_s = 0 liegt nicht zwischen 0.01 "
                                "und 10. | Die Daten können nicht exportiert werden!"));
            EXPECT_FALSE(Exists(exchange));
            POSITION_MODEL.safety.gamma_s_uls = 1.3;
            Export_Position_Data();
            EXPECT_TRUE(Log_Has("Die Daten wurden erfolgreich exportiert."));
            EXPECT_NE(Read_File(exchange).find("\n 4 0 1.500000 1.300000 "), std::string::npos);
            Save();
        },
    };
    EXPECT_EQ(Run_Main_Loop(), 1);
}

// A window killed after "Vorschau" of an edit that was not saved leaves the
// list and the plot file of the edit beside the earlier input file, and the
// files of the start in their store. The next start puts them back while
// the input file is the one they belong to; after a save that the kill cut
// short (the input file changed) the files on disk stay. Either way the
// store is gone when that start ends.
TEST_F(Position_Save, TheNextStartPutsBackTheFilesOfAKilledEdit)
{
    const std::string list = "Liste der gespeicherten Eingabe\n";
    const std::string plot = "Zeichnung der gespeicherten Eingabe\n";
    Write_File(File(".VEV"), list);
    Write_File(pos + "/R0010001.RUR", plot);
    const std::string killed = dir.Path() + "/killed";
    STEPS = {
        [] {
            POSITION_MODEL.h = 65.0;
            Click_Tool(4); // "Vorschau"
        },
        [&] {
            // The disk as a kill now leaves it.
            fs::copy(pos, killed, fs::copy_options::recursive);
            Leave_Without_Saving();
        },
    };
    ASSERT_EQ(Run_Main_Loop(), 0);
    const std::string edit_list = Read_File(killed + "/R001_01.VEV");
    ASSERT_NE(edit_list, list);
    ASSERT_TRUE(Exists(killed + "/R001_01.VE~"));

    struct Case {
        const char *what;
        bool saved; // the kill cut a save short after its input file
    } cases[] = {{"not saved", false}, {"saved", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string at = dir.Path() + "/" + (c.saved ? "saved" : "unsaved");
        fs::copy(killed, at, fs::copy_options::recursive);
        fs::current_path(at);
        Set_Position_Path((at + "/R001").c_str());
        if (c.saved)
            Write_File(at + "/R001_01.INP", Read_File(at + "/R001_01.INP") + " \n");
        Model_Clear(&POSITION_MODEL);
        FORM_FILLED = 0;
        STEP = 0;
        STEPS = {[&] {
            EXPECT_EQ(Read_File(at + "/R001_01.VEV"), c.saved ? edit_list : list);
            EXPECT_EQ(Read_File(at + "/R0010001.RUR") == plot, !c.saved);
            EXPECT_EQ(Exists(at + "/R001_01.pdf"), c.saved);
            Leave_Without_Saving();
        }};
        EXPECT_EQ(Run_Main_Loop(), 0);
        EXPECT_GE(STEP, 1u);
        EXPECT_EQ(Read_File(at + "/R001_01.VEV"), c.saved ? edit_list : list);
        EXPECT_FALSE(Exists(at + "/R001_01.VE~"));
    }
}

} // namespace
} // namespace main_loop_test
