// A user's own copies beside the position's files ("R001_01.INP.backup",
// "R001_01.INP.kopie1", a copy named as mkstemp names a file) are never
// removed: not by a refresh run, which writes the list and the plot file,
// nor by a window's start, which writes the store of its start's files and
// the backup of the export file, nor by its "Vorschau" and save. Every run
// is the program as a process, the window headless and driven by a script.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/frame/refresh_fixture.h"

namespace {

// The icon bar's "Vorschau", and its "Ende" with the end dialog's OK
// ("speichern und beenden").
const char *const PREVIEW_AND_SAVE = "click 1114 27\npause 50\nclick 1249 27\npause 50\nclick 725 566\n";

// Runs in the child: an alarm ends a run that waits for ever.
void Watchdog()
{
    ::alarm(120);
}

TEST_F(Refresh, AUsersCopiesBesideThePositionsFilesStay)
{
    Copy_Example("rechteck");
    Write_File(pos + "/R001_01.EXP", "ORV-Export-Bauteil: Rahmen 3 (letzte Aktion: Import)\n");
    std::vector<std::string> copies;
    for (const char *name : {"R001_01.INP", "R001_01.VEV", "R0010001.RUR", "R001_01.HOT", "R001_01.VE~",
                             "R001_01.EXP", "R001_01_TMP.EXP"})
        for (const char *tail : {".backup", ".kopie1", ".a1B2c3"})
            copies.push_back(std::string(name) + tail);
    for (const std::string &copy : copies)
        Write_File(pos + "/" + copy, "Kopie " + copy + "\n");

    ASSERT_EQ(Run().exit_code, 1);
    const std::string script = dir.File("script.txt");
    Write_File(script, PREVIEW_AND_SAVE);
    std::vector<std::string> env = Env();
    env.push_back("K7_HEADLESS=1");
    env.push_back("K7_SCRIPT=" + script);
    const Run_Result window = Run_K7(pos, {"R001", "0", "1", "1"}, env, Watchdog);
    EXPECT_EQ(window.exit_code, 1); // saved
    EXPECT_TRUE(Log_Has(window, "viewer: R001")) << "no Vorschau";

    for (const std::string &copy : copies)
        EXPECT_EQ(Read_File(pos + "/" + copy), "Kopie " + copy + "\n") << copy;
}

} // namespace
