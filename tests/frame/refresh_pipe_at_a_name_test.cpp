// Refresh mode with a named pipe, or a folder, at the name of a file of the
// position that the start reads or copies: nothing waits for a writer of
// the pipe (an alarm ends the test program should a run hang), the file is
// refused with its reason in the log and on standard error, and the list is
// written all the same. The export file and its backup are the window's:
// refresh mode neither reads nor removes what stands there.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/frame/refresh_fixture.h"

namespace {
namespace fs = std::filesystem;

const std::string NOT_REGULAR = "an ihrer Stelle steht keine gewöhnliche Datei";
const std::string FOLDER = "an ihrer Stelle steht ein Ordner";

TEST_F(Refresh, NoPipeOrFolderAtAPositionNameHoldsTheRun)
{
    struct Case {
        const char *example;
        const char *name;    // the file of the position replaced
        bool pipe;           // a pipe, else a folder
        const char *told;    // what the log and standard error say (without the reason); null: nothing
        bool stays;          // the pipe or folder is still there after the run
    } cases[] = {
        // The store of the fire example: its read and its write are refused.
        {"rechteck_brand", "R001_01.HOT", true, "Die Temperaturdatei konnte nicht gelesen werden: ", true},
        {"rechteck_brand", "R001_01.HOT", false, "Die Temperaturdatei konnte nicht gelesen werden: ", true},
        // The export file, and the name of the backup a window takes of it
        // (the clean-up at the end used to remove what stood there).
        {"rechteck", "R001_01.EXP", true, nullptr, true},
        {"rechteck", "R001_01_TMP.EXP", true, nullptr, true},
        // The desktop's description file: the position has no number and
        // title.
        {"rechteck", "R001_01.TXT", true, "Die Positionsbeschreibung R001_01.TXT konnte nicht gelesen werden: ",
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.pipe ? " a pipe" : " a folder"));
        fs::remove_all(dir.Path() + "/" + c.example);
        Copy_Example(c.example);
        const std::string export_file = "Schnittgrößen aus Position 7\n";
        Write_File(pos + "/R001_01.EXP", export_file);
        const std::string path = pos + "/" + c.name;
        fs::remove(path);
        if (c.pipe)
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        else
            ASSERT_TRUE(fs::create_directory(path));
        ::alarm(60);
        Run_Result r = Run();
        ::alarm(0);
        EXPECT_EQ(r.exit_code, 1);
        if (c.told) {
            const std::string told = c.told + (c.pipe ? NOT_REGULAR : FOLDER);
            EXPECT_TRUE(Log_Has(r, told)) << told;
            EXPECT_NE(r.err.find(told), std::string::npos) << r.err;
        } else {
            EXPECT_FALSE(Log_Has(r, "Exportdatei"));
            EXPECT_EQ(r.err.find("Exportdatei"), std::string::npos) << r.err;
        }
        EXPECT_NE(List().find("Bemessung erfolgreich"), std::string::npos);
        const fs::file_type type = fs::symlink_status(path).type();
        if (c.stays)
            EXPECT_EQ(type, c.pipe ? fs::file_type::fifo : fs::file_type::directory);
        else
            EXPECT_EQ(type, fs::file_type::not_found);
        if (std::string(c.name) == "R001_01.HOT") {
            // Nothing is written over it: the run's profiles are not kept.
            EXPECT_TRUE(Log_Has(r, "Die Temperaturdatei konnte nicht geschrieben werden: " +
                                       (c.pipe ? NOT_REGULAR : FOLDER)));
        }
        if (std::string(c.name) == "R001_01.TXT") {
            EXPECT_NE(List().find("#CONTENTS\n\n"), std::string::npos);
        }
        if (std::string(c.name) != "R001_01.EXP") {
            EXPECT_EQ(Read_File(pos + "/R001_01.EXP"), export_file);
        }
    }
}

} // namespace
