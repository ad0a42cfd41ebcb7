// Data-file backups: saves and copies that fail at any point (the writer,
// a full disk, a folder that takes no new file) leave every file as it was
// and nothing stray; comparisons; backups switched off; names that do not
// fit.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "kits/datafile/datafile.h"
#include "kits/datafile/datafile_backup.h"
#include "kits/message/msg_print.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/platform_log.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/scripted_gui.h"

namespace {

// The record the writer writes: a data version and five values; the writer
// fails after FAIL_AFTER values (-1: never).
int FAIL_AFTER = -1;
const char *NAME_VALUE = "Stütze";

int Write_Record(FILE *f)
{
    const double values[3] = {0.25, 0.3, 30000.0};
    const int n = 4;
    int written = 0;
    if (Datafile_Begin_Write(f, 1.0))
        return 1;
    auto step = [&]() { return FAIL_AFTER >= 0 && written++ >= FAIL_AFTER; };
    if (step() || Datafile_Write_Value(NAME_VALUE, 't'))
        return 1;
    for (double v : values)
        if (step() || Datafile_Write_Value(&v, 'd'))
            return 1;
    if (step() || Datafile_Write_Value(&n, 'i'))
        return 1;
    return Datafile_Write_Newline();
}

const int RECORD_VALUES = 5;

class DatafileBackup : public testing::Test {
protected:
    void SetUp() override
    {
        Reset_Scripted_Gui();
        Msg_Reset();
        Datafile_Reset_Backups();
        FAIL_AFTER = -1;
        NAME_VALUE = "Stütze";
        folder = dir.Path() + "/";
        Datafile_Set_Backup_Names(nullptr, Write_Record, folder.c_str(), "pos", (folder + "pos.dat").c_str(),
                                  nullptr);
        Write_File(folder + "pos.dat", "alte Daten\n");
        Write_File(folder + "pos.bak", "alte Sicherung\n");
        Write_File(folder + "pos.clcbak", "alte Rechensicherung\n");
    }
    void TearDown() override
    {
        Datafile_Reset_Backups();
        DATAFILE_OUT = nullptr;
    }
    std::vector<std::string> Contents() const
    {
        std::vector<std::string> all;
        for (const std::string &name : Folder_Names(dir.Path()))
            all.push_back(name + "=" + Read_File(folder + name));
        return all;
    }
    Scratch_Dir dir;
    std::string folder;
};

} // namespace

TEST_F(DatafileBackup, WriterFailingAfterAnyValueLeavesEveryFile)
{
    const std::vector<std::string> before = Contents();
    for (int k = 0; k < RECORD_VALUES; ++k) {
        SCOPED_TRACE(k);
        FAIL_AFTER = k;
        EXPECT_EQ(Datafile_Save_To(DATAFILE_MAIN_NAME), 1);
        EXPECT_EQ(Datafile_Save_Backup(), 1);
        EXPECT_EQ(Datafile_Save_Calc_Backup(), 1);
        EXPECT_EQ(Datafile_Differs_From_Main(), 1);
        EXPECT_EQ(Contents(), before);
    }
    // A refused value fails the save the same way.
    FAIL_AFTER = -1;
    NAME_VALUE = "#Stütze";
    EXPECT_EQ(Datafile_Save_Backup(), 1);
    EXPECT_EQ(Contents(), before);

    NAME_VALUE = "Stütze";
    EXPECT_EQ(Datafile_Save_Backup(), 0);
    EXPECT_EQ(Read_File(folder + "pos.bak"), " 1.000000  # Datenversionsnummer\n Stütze  2.500000e-01  "
                                             "3.000000e-01  3.000000e+04  4 \n");
    EXPECT_EQ(Datafile_Differs_From_Backup(), 0);
    EXPECT_EQ(Datafile_Differs_From_Main(), 1);
}

TEST_F(DatafileBackup, FullDiskLeavesEveryFile)
{
    const std::vector<std::string> before = Contents();
    // No file may grow beyond 12 bytes; the record needs about 90.
    EXPECT_EQ(Result_Under_File_Size_Limit(12, [] { return Datafile_Save_To(DATAFILE_MAIN_NAME); }), 1);
    EXPECT_EQ(Result_Under_File_Size_Limit(12, [] { return Datafile_Save_Backup(); }), 1);
    EXPECT_EQ(Result_Under_File_Size_Limit(12, [] { return Datafile_Save_Calc_Backup(); }), 1);
    Write_File(folder + "gross.txt", std::string(5000, 'g'));
    const std::vector<std::string> with_source = Contents();
    const std::string target = folder + "pos.dat", source = folder + "gross.txt";
    EXPECT_EQ(Result_Under_File_Size_Limit(12, [&] { return Datafile_Copy_File(target.c_str(), source.c_str()); }),
              1);
    EXPECT_EQ(Contents(), with_source);
    std::remove(source.c_str());
    EXPECT_EQ(Contents(), before);
    // Without the limit they succeed.
    EXPECT_EQ(Result_Under_File_Size_Limit(100000, [] { return Datafile_Save_Backup(); }), 0);
}

TEST_F(DatafileBackup, FolderThatTakesNoNewFile)
{
    // A plain file in place of the folder: no fresh file can be made in it
    // (this holds for root too).
    Write_File(folder + "keinordner", "x");
    const std::string blocked = folder + "keinordner/";
    Datafile_Set_Backup_Names(nullptr, Write_Record, blocked.c_str(), "pos", (blocked + "pos.dat").c_str(), nullptr);
    const std::vector<std::string> before = Contents();
    EXPECT_EQ(Datafile_Save_Backup(), 1);
    EXPECT_EQ(Datafile_Save_Calc_Backup(), 1);
    EXPECT_EQ(Datafile_Save_To(DATAFILE_MAIN_NAME), 1);
    EXPECT_EQ(Datafile_Differs_From_Main(), 1);
    const std::string source = folder + "pos.bak";
    EXPECT_EQ(Datafile_Copy_File((blocked + "kopie").c_str(), source.c_str()), 1);
    EXPECT_EQ(Contents(), before);
}

TEST_F(DatafileBackup, CopiesAndComparisons)
{
    const std::string a = folder + "a", b = folder + "b", c = folder + "c";
    Write_File(a, "");
    Write_File(b, "");
    EXPECT_EQ(Datafile_Compare_Files(a.c_str(), b.c_str()), 0);
    Write_File(a, "Daten\n\xE1");
    EXPECT_EQ(Datafile_Copy_File(b.c_str(), a.c_str()), 0);
    EXPECT_EQ(Read_File(b), "Daten\n\xE1");
    EXPECT_EQ(Datafile_Compare_Files(a.c_str(), b.c_str()), 0);
    Write_File(b, "Daten\n\xE1+");
    EXPECT_EQ(Datafile_Compare_Files(a.c_str(), b.c_str()), 1);
    EXPECT_EQ(Datafile_Compare_Files(b.c_str(), a.c_str()), 1);
    EXPECT_EQ(Datafile_Compare_Files(a.c_str(), c.c_str()), 1); // missing
    // A missing source leaves the target.
    EXPECT_EQ(Datafile_Copy_File(b.c_str(), c.c_str()), 1);
    EXPECT_EQ(Read_File(b), "Daten\n\xE1+");

    // A marker that is named but missing: changed, no comparison file.
    Datafile_Set_Backup_Names(nullptr, Write_Record, folder.c_str(), "pos", nullptr, (folder + "marke").c_str());
    EXPECT_EQ(Datafile_Differs_From_Calc_Backup(), 1);
    EXPECT_FALSE(Exists(folder + "pos.cmp"));
    Write_File(folder + "marke", "");
    EXPECT_EQ(Datafile_Save_Calc_Backup(), 0);
    EXPECT_EQ(Datafile_Differs_From_Calc_Backup(), 0);
    EXPECT_TRUE(Exists(folder + "pos.cmp"));
    EXPECT_EQ(std::string(DATAFILE_MAIN_NAME), folder + "pos.dat"); // kept from before
}

TEST_F(DatafileBackup, BackupsSwitchedOff)
{
    Datafile_Disable_Backups();
    const std::vector<std::string> before = Contents();
    EXPECT_EQ(Datafile_Save_Backup(), 1);
    EXPECT_EQ(Datafile_Save_To(DATAFILE_MAIN_NAME), 1);
    const std::string bak = folder + "pos.bak";
    EXPECT_EQ(Datafile_Compare_Files(bak.c_str(), bak.c_str()), 1);
    EXPECT_EQ(Datafile_Differs_From_Backup(), 1);
    EXPECT_EQ(Datafile_Open_Backup(), nullptr);
    EXPECT_EQ(Datafile_Load_Backup([](FILE *f) { return std::fclose(f); }), 1);
    EXPECT_EQ(Datafile_Remove_Backups(), 0);
    EXPECT_EQ(Datafile_Remove_Backup(), 0);
    EXPECT_EQ(Contents(), before);
    EXPECT_EQ(Datafile_Backup_Exists(), 1);
}

TEST_F(DatafileBackup, NamesThatDoNotFitSwitchTheSetOff)
{
    const std::string deep = folder + std::string(280, 'o') + "/";
    Datafile_Set_Backup_Names(nullptr, Write_Record, deep.c_str(), "pos", nullptr, nullptr);
    EXPECT_TRUE(Log_Has("backups off"));
    EXPECT_EQ(Datafile_Save_Backup(), 1);
    EXPECT_EQ(Datafile_Differs_From_Backup(), 1);
    EXPECT_EQ(DATAFILE_BACKUPS_ON, 1); // only this set is off
    // A set that fits works again.
    Datafile_Set_Backup_Names(nullptr, Write_Record, folder.c_str(), "pos", nullptr, nullptr);
    EXPECT_EQ(Datafile_Save_Backup(), 0);
}

TEST_F(DatafileBackup, LoadingHandsTheOpenFileOver)
{
    static std::string seen;
    seen.clear();
    EXPECT_EQ(Datafile_Load_From(
                  [](FILE *f, const char *name) {
                      char line[64] = "";
                      std::fgets(line, sizeof line, f);
                      seen = std::string(name) + ":" + line;
                      return std::fclose(f);
                  },
                  (folder + "pos.dat").c_str()),
              0);
    EXPECT_EQ(seen, folder + "pos.dat:alte Daten\n");
    EXPECT_EQ(Datafile_Load_Calc_Backup([](FILE *f) {
                  char line[64] = "";
                  std::fgets(line, sizeof line, f);
                  seen = line;
                  std::fclose(f);
                  return 0;
              }),
              0);
    EXPECT_EQ(seen, "alte Rechensicherung\n");
    EXPECT_EQ(Datafile_Load_From([](FILE *f, const char *) { return std::fclose(f); }, (folder + "fehlt").c_str()), 1);
    FILE *f = Datafile_Open_Backup();
    ASSERT_NE(f, nullptr);
    std::fclose(f);
}
