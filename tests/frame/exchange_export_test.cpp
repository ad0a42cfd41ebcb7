// "Daten exportieren" writes TEMP/K7-VELTA#export.dat through a fresh file
// beside it: a disk that is full, or whose write-back fails, leaves the
// earlier exchange file whole and says so (never "erfolgreich"), and a link
// at the name is refused: neither it nor the file it leads to is written.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>

#include "beton_ec2/querschnitt/model_input_file.h"
#include "frame/position_io.h"
#include "itools/file_replace.h"
#include "tests/frame/main_loop_fixture.h"
#include "tests/support/platform_log.h"

namespace main_loop_test {
namespace {
namespace fs = std::filesystem;

// The name of an open descriptor's file.
std::string Name_Of(int fd)
{
    char link[64], name[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = ::readlink(link, name, sizeof name - 1);
    return n > 0 ? std::string(name, static_cast<size_t>(n)) : std::string();
}

// A disk that takes nothing of the exchange file's fresh file.
ssize_t Full_For_The_Exchange_File(int fd, const void *data, size_t size)
{
    if (Name_Of(fd).find("/K7-VELTA#export.dat.") != std::string::npos) {
        errno = ENOSPC;
        return -1;
    }
    return ::write(fd, data, size);
}

// A disk whose write-back fails.
int Failing_Sync(int)
{
    errno = EIO;
    return -1;
}

class Exchange_Export : public Main_Loop {
  protected:
    ssize_t (*old_write)(int, const void *, size_t) = FILE_REPLACE_WRITE;
    int (*old_sync)(int) = FILE_REPLACE_SYNC;
    void TearDown() override
    {
        FILE_REPLACE_WRITE = old_write;
        FILE_REPLACE_SYNC = old_sync;
        Main_Loop::TearDown();
    }
};

TEST_F(Exchange_Export, AnExportThatFailsLeavesTheEarlierFileWhole)
{
    const std::string exchange = pos + "/TEMP/K7-VELTA#export.dat";
    const std::string earlier = " 6\n die Exportdatei einer anderen Position\n";
    // Another position's input file, which a link at the exchange file's
    // name leads to.
    const std::string other = pos + "/R002_01.INP", other_text = "die Eingabe der Position R002\n";
    struct Case {
        const char *what;
        std::function<void()> spoil;
        const char *box; // null: exported
    } cases[] = {
        {"a full disk", [] { FILE_REPLACE_WRITE = Full_For_The_Exchange_File; },
         "Fehler beim Schreiben | Die Datei K7-VELTA#export.dat konnte nicht geschrieben werden: der Datenträger ist "
         "voll. | Die Daten wurden nicht exportiert; eine frühere Exportdatei bleibt unverändert."},
        {"a failing write-back", [] { FILE_REPLACE_SYNC = Failing_Sync; },
         "Fehler beim Schreiben | Die Datei K7-VELTA#export.dat konnte nicht geschrieben werden: Ein-/Ausgabefehler "
         "des Datenträgers. | Die Daten wurden nicht exportiert; eine frühere Exportdatei bleibt unverändert."},
        {"a link to another position's input file",
         [&] {
             fs::remove(exchange);
             fs::create_symlink(other, exchange);
         },
         "Fehler bei der Dateiöffnung | Die Datei K7-VELTA#export.dat kann nicht geöffnet werden: an ihrer Stelle "
         "steht eine Verknüpfung. | Die Daten können nicht exportiert werden!"},
        {"room on the disk", [] {}, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(exchange);
        Write_File(exchange, earlier);
        Write_File(other, other_text);
        c.spoil();
        Model_Clear(&POSITION_MODEL);
        FORM_FILLED = 0;
        Platform_Log_Clear();
        STEP = 0;
        STEPS = {[&] {
            Export_Position_Data();
            FILE_REPLACE_WRITE = old_write;
            FILE_REPLACE_SYNC = old_sync;
            Leave_Without_Saving();
        }};
        EXPECT_EQ(Run_Main_Loop(), 0);
        const bool link = std::string(c.what).find("link") != std::string::npos;
        EXPECT_EQ(Log_Has("Die Daten wurden erfolgreich exportiert."), c.box == nullptr);
        EXPECT_EQ(Read_File(other), other_text);
        if (c.box) {
            EXPECT_TRUE(Log_Has(c.box)) << ::testing::PrintToString(Platform_Log_Lines());
            EXPECT_EQ(Read_File(exchange), link ? other_text : earlier);
        } else {
            // The model of the position, readable by the import.
            const std::string written = Read_File(exchange);
            EXPECT_EQ(written.rfind(" 6\n", 0), 0u);
            Model_Ptr read = New_Model();
            FILE *f = std::fopen(exchange.c_str(), "r");
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(Model_Read(f, read.get()), 0);
            std::fclose(f);
            EXPECT_EQ(read->h, 60.0);
        }
        // Nothing else beside it: no fresh file left behind.
        int files = 0;
        for (const fs::directory_entry &e : fs::directory_iterator(pos + "/TEMP"))
            files += e.path().filename().string().rfind("K7-VELTA#export.dat", 0) == 0;
        EXPECT_EQ(files, 1);
        EXPECT_EQ(fs::is_symlink(exchange), link);
    }
}

} // namespace
} // namespace main_loop_test
