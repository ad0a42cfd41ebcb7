// Recovery after an irregular end, answers taken from the scripted queue:
// nothing to recover, a backup equal to the data, "no", "yes" with a
// readable and with an unreadable backup (which then stays), and backups
// switched off.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "kits/datafile/datafile.h"
#include "kits/datafile/datafile_backup.h"
#include "kits/message/msg_print.h"
#include "platform/gui/message.h"
#include "tests/support/message_boxes.h"
#include "tests/support/platform_log.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/scripted_gui.h"

namespace {

int DATA = 0;          // the data in memory
int READER_FAILS = 0;

int Write_Data(FILE *f)
{
    return Datafile_Begin_Write(f, 1.0) || Datafile_Write_Value(&DATA, 'i') || Datafile_Write_Newline();
}

int Read_Data(FILE *f)
{
    if (READER_FAILS || Datafile_Begin_Read(f, 1.0) != 0)
        return 1;
    int value = 0;
    if (Datafile_Read_Value(&value, 'i', 1.0, 0))
        return 1;
    DATA = value;
    return 0;
}

class DatafileRecover : public testing::Test {
protected:
    void SetUp() override
    {
        Reset_Scripted_Gui();
        Msg_Reset();
        Datafile_Reset_Backups();
        DATA = 7;
        READER_FAILS = 0;
        folder = dir.Path() + "/";
        Datafile_Set_Backup_Names(Read_Data, Write_Data, folder.c_str(), "pos", nullptr, nullptr);
    }
    void TearDown() override
    {
        Datafile_Reset_Backups();
        Platform_Clear_Answers();
        DATAFILE_IN = DATAFILE_OUT = nullptr;
    }
    // A backup holding value, and a calculation backup beside it.
    void Leave_Backup(int value)
    {
        Write_File(folder + "pos.bak", " 1.000000  # Datenversionsnummer\n " + std::to_string(value) + " \n");
        Write_File(folder + "pos.clcbak", "Rechnung\n");
    }
    bool Has(const char *suffix) const { return Exists(folder + "pos" + suffix); }
    bool Asked() const { return Log_Has("Es existiert noch eine temporäre Sicherung"); }
    Scratch_Dir dir;
    std::string folder;
};

} // namespace

TEST_F(DatafileRecover, NothingToRecover)
{
    Write_File(folder + "pos.clcbak", "Rechnung\n");
    EXPECT_EQ(Datafile_Recover_Prompt(), 0);
    EXPECT_FALSE(Asked());
    EXPECT_TRUE(Has(".clcbak"));
}

TEST_F(DatafileRecover, BackupEqualToTheDataIsRemovedWithoutAsking)
{
    Leave_Backup(7);
    EXPECT_EQ(Datafile_Recover_Prompt(), 0);
    EXPECT_FALSE(Asked());
    EXPECT_FALSE(Has(".bak"));
    EXPECT_FALSE(Has(".clcbak"));
    EXPECT_FALSE(Has(".cmp"));
}

TEST_F(DatafileRecover, DeclinedBackupIsRemoved)
{
    Leave_Backup(9);
    Platform_Push_Answer(0);
    EXPECT_EQ(Datafile_Recover_Prompt(), 0);
    EXPECT_TRUE(Asked());
    EXPECT_TRUE(Log_Has("älteren regulären Sicherung geladen werden?"));
    EXPECT_EQ(DATA, 7);
    EXPECT_FALSE(Has(".bak"));
    EXPECT_FALSE(Has(".clcbak"));
    EXPECT_FALSE(Has(".cmp"));
}

TEST_F(DatafileRecover, ChosenReadableBackupIsLoaded)
{
    Leave_Backup(9);
    Platform_Push_Answer(1);
    EXPECT_EQ(Datafile_Recover_Prompt(), 0);
    EXPECT_EQ(DATA, 9);
    EXPECT_TRUE(Message_Boxes().empty());
    EXPECT_FALSE(Has(".bak"));
    EXPECT_FALSE(Has(".clcbak"));
    EXPECT_FALSE(Has(".cmp"));
}

TEST_F(DatafileRecover, ChosenUnreadableBackupStays)
{
    Leave_Backup(9);
    READER_FAILS = 1;
    Platform_Push_Answer(1);
    EXPECT_EQ(Datafile_Recover_Prompt(), 1);
    ASSERT_EQ(Message_Boxes().size(), 1u);
    EXPECT_EQ(Message_Boxes()[0], "FEHLER: Datensatz der temporären Sicherung nicht lesbar!");
    EXPECT_EQ(DATA, 7);
    // The last copy of the interrupted work is kept.
    EXPECT_EQ(Read_File(folder + "pos.bak"), " 1.000000  # Datenversionsnummer\n 9 \n");
    EXPECT_TRUE(Has(".clcbak"));
    EXPECT_FALSE(Has(".cmp"));
}

TEST_F(DatafileRecover, BackupsOffStillAskAndFailOnYes)
{
    Leave_Backup(7);
    Datafile_Stop_Backups();
    Platform_Push_Answer(1);
    EXPECT_EQ(Datafile_Recover_Prompt(), 1);
    EXPECT_TRUE(Asked());
    EXPECT_TRUE(Has(".bak"));
    EXPECT_TRUE(Has(".clcbak"));
}
