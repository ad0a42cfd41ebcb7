// Tests of the profile-manager link (with stand-in tools written into a
// temporary ZIRU) and of the legacy profile file and its two readers.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/desktop/process.h"
#include "platform/gui/mouse_extra.h"
#include "tests/didivaze/profil_fixture.h"
#include "platform/gui/font.h"
#include "platform/gui/screen.h"
#include "tests/support/platform_log.h"
#include "tests/support/scripted_gui.h"
#include "tests/support/text_lines.h"

namespace {

// Runs the library's external-tool call and its legacy file readers against files that each test
// writes itself. One fixture puts shell scripts into ZIRU; a started script logs its arguments and
// leaves its answer in TEMP/PROFIL, from where Profil_Run_Profile_Manager picks it up. The other
// fixture builds DATA/PROFIL from records whose values encode their own position, so a hit on the
// wrong record shows at once. Both rely on Profil_Test to redirect the environment variables and
// to reset the process-wide state, so an override of SetUp or TearDown has to call the base
// version.
class Profil_Manager_Test : public Profil_Test {
  protected:
    void TearDown() override
    {
        // No tool window stays open for the next test.
        const double deadline = Platform_Seconds() + 10.0;
        // Polls every 20 ms and gives up after 10 seconds, so a tool that hangs cannot block the
        // whole run.
        while (FindORVWindow(PROFIL_TOOL_TITLE, 19) && Platform_Seconds() < deadline)
            ORVSleep(20);
        Profil_Test::TearDown();
    }

    // A stand-in tool: records its arguments in TEMP/<tag>.args, writes the
    // answer (printf format) to TEMP/PROFIL and keeps its window open a
    // moment.
    void Write_Stub(const std::string &file, const std::string &tag, const std::string &answer)
    {
        // The arguments are appended, one line per start, so a test can count the starts; the
        // answer file is replaced each time. The answer sits inside a single-quoted printf format,
        // so it must hold no quote or percent sign, and "\\n" in a test becomes a line feed only
        // when the script runs.
        Write_Tool(file, "#!/bin/sh\n"
                         "echo \"$@\" >> \"$TEMP/" + tag + ".args\"\n"
                         "printf '" + answer + "' > \"$TEMP/PROFIL\"\n"
                         "sleep 0.3\n"
                         "exit 0\n");
    }

    std::vector<std::string> Args(const std::string &tag)
    {
        return Split_Lines(Read_File(temp + "/" + tag + ".args"));
    }
};

TEST_F(Profil_Manager_Test, ManagerIsPresentOnlyWhenEnabledAndInstalled)
{
    EXPECT_EQ(Profil_Has_Profile_Manager(), 0); // not enabled: not decided
    EXPECT_EQ(PROFIL_MANAGER_STATE, -1);
    Profil_Enable();
    EXPECT_EQ(DWQB_ZIRURI_ENABLED, 1);
    EXPECT_EQ(Profil_Has_Profile_Manager(), 0); // no Radazav.exe
    EXPECT_EQ(PROFIL_MANAGER_STATE, 0);
    // Decided once: installing it later changes nothing.
    Write_Tool("Radazav.exe", "#!/bin/sh\nexit 0\n");
    EXPECT_EQ(Profil_Has_Profile_Manager(), 0);
    // -1 means undecided; only this reset makes the next call look for the program again.
    PROFIL_MANAGER_STATE = -1;
    EXPECT_EQ(Profil_Has_Profile_Manager(), 1);
}

TEST_F(Profil_Manager_Test, DefaultKeepsBlanksAsTildes)
{
    // Only the default is rewritten; the filter below keeps its blank.
    Profil_Set_Manager_Default("HEA 200");
    EXPECT_STREQ(PROFIL_MANAGER_DEFAULT, "HEA~200");
    Profil_Set_Manager_Filter("HE A");
    EXPECT_STREQ(PROFIL_MANAGER_FILTER, "HE A");
    Profil_Set_Manager_Default(nullptr);
    EXPECT_EQ(PROFIL_MANAGER_DEFAULT, nullptr);
}

// The answer line "HEA 200" with and without its line feed: only the line
// end is dropped.
TEST_F(Profil_Manager_Test, TransferReturnsTheChosenName)
{
    Use_Profile_Manager();
    Profil_Set_Manager_Default("HEA 200");
    Profil_Set_Manager_Filter("HEA");
    // The third answer shows that blanks around the name go too, while the one inside "HEA 200"
    // stays.
    for (const char *answer : {"HEA 200\\n", "HEA 200", "  HEA 200 \\r\\n"}) {
        SCOPED_TRACE(answer);
        Write_Stub("Radazav.exe", "radazav", answer);
        const char *chosen = Profil_Run_Profile_Manager(1);
        ASSERT_NE(chosen, nullptr);
        EXPECT_STREQ(chosen, "HEA 200");
        EXPECT_FALSE(Exists(temp + "/PROFIL")); // the answer file is gone
    }
    // Three answers, three lines: each call started the tool exactly once.
    const std::vector<std::string> args = Args("radazav");
    ASSERT_EQ(args.size(), 3u);
    for (const std::string &line : args)
        EXPECT_EQ(line, "TRANSFER DEFAULT=HEA~200 FILTER=HEA");
}

TEST_F(Profil_Manager_Test, WithoutTheManagerTheOlderToolGetsOnlyTransfer)
{
    Profil_Set_Manager_Default("HEA 200");
    Write_Stub("PROFILE", "profile", "IPE 300\\n");
    Reset_Scripted_Gui();
    const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    // Pixel and font are taken before the call, as the comparison below needs the state without
    // the box.
    const int32_t before = Platform_Screen_Pixel(cx, cy);
    const int font = Platform_Current_RFont();
    const char *chosen = Profil_Run_Profile_Manager(1);
    ASSERT_NE(chosen, nullptr);
    EXPECT_STREQ(chosen, "IPE 300");
    EXPECT_EQ(Args("profile"), std::vector<std::string>{"TRANSFER"});
    // The wait box is gone again and the font is the one before.
    EXPECT_EQ(Platform_Screen_Pixel(cx, cy), before);
    EXPECT_EQ(Platform_Current_RFont(), font);
}

TEST_F(Profil_Manager_Test, WithoutTransferTheToolIsStartedAndNothingAnswered)
{
    Write_Stub("PROFILE", "profile", "IPE 300\\n");
    // The stub does write an answer, yet the result is null: without transfer it is not handed
    // back. The log line is the proof of the start.
    EXPECT_EQ(Profil_Run_Profile_Manager(0), nullptr);
    EXPECT_TRUE(Log_Has("spawn: " + ziru + "/PROFILE"));
}

TEST_F(Profil_Manager_Test, AnOpenWindowIsReportedAndNothingStarted)
{
    Use_Profile_Manager();
    Write_Stub("Radazav.exe", "radazav", "HEA 200\\n");
    Write_Tool("busy", "#!/bin/sh\nsleep 1\n");
    const std::string busy = ziru + "/busy";
    const char *argv[] = {busy.c_str(), nullptr};
    // Gives the window of the next spawned program the manager's title, so "busy" passes for a
    // running manager during its one second.
    Platform_Tool_Window_Title(PROFIL_MANAGER_TITLE);
    ASSERT_EQ(ORVSpawnv(1, busy.c_str(), argv), 0);
    // Drops the entries of the spawn above; otherwise the check for "spawn:" below could not tell
    // it from a start made by the call.
    Platform_Log_Clear();
    EXPECT_EQ(Profil_Run_Profile_Manager(1), nullptr);
    EXPECT_TRUE(Log_Has("Der Profilmanager ist bereits aktiv."));
    EXPECT_FALSE(Log_Has("spawn:"));
    EXPECT_FALSE(Exists(temp + "/radazav.args"));
}

TEST_F(Profil_Manager_Test, NoAnswerFileOrFolderGivesNothing)
{
    Write_Tool("PROFILE", "#!/bin/sh\nsleep 0.2\n");
    EXPECT_EQ(Profil_Run_Profile_Manager(1), nullptr);
    Write_Tool("PROFILE", "#!/bin/sh\n: > \"$TEMP/PROFIL\"\nsleep 0.2\n");
    // An empty answer file gives an empty string, not null, so callers have to handle both.
    const char *empty = Profil_Run_Profile_Manager(1);
    ASSERT_NE(empty, nullptr);
    EXPECT_STREQ(empty, "");
    unsetenv("ZIRU");
    EXPECT_EQ(Profil_Run_Profile_Manager(1), nullptr);
}

// The legacy file: 9 records in ascending order of their names; a name ends
// at its first blank.
class Profil_Legacy_Test : public Profil_Test {
  protected:
    // The order matters to the bisection. "IPE 200" counts there as "IPE", which still sorts
    // between "HEB200" and "IPE300".
    const std::vector<std::string> names = {"FL20X10", "HEA200", "HEB200", "IPE 200", "IPE300",
                                            "L100X10", "RO100X10", "RR200X100", "UPN200"};
    const char letters[9] = {'F', 'D', 'D', 'D', 'D', 'L', 'K', 'R', 'U'};

    void SetUp() override
    {
        // Must run first: it sets the data path and creates the folder written to below.
        Profil_Test::SetUp();
        std::string bytes;
        // Value i of record r + 1 is 100 * (r + 1) + i, so value 26 of record 4 is 426. Only the
        // last byte of the type word differs between records, taken from letters at the same
        // index.
        for (size_t r = 0; r < names.size(); ++r) {
            std::vector<float> v(35);
            for (int i = 0; i < 35; ++i)
                v[size_t(i)] = float(100 * (r + 1) + size_t(i));
            const char type[4] = {'x', 'y', 'z', letters[r]};
            bytes += Legacy_Record(names[r], v, type);
        }
        Write_File(data + "/PROFIL", bytes);
    }

    int Search(const char *name, float *v, char *type)
    {
        FILE *f = std::fopen((data + "/PROFIL").c_str(), "rb");
        EXPECT_NE(f, nullptr);
        const int r = Profil_Read_Legacy_Record(name, f, 9, v, type);
        std::fclose(f);
        return r;
    }
};

TEST_F(Profil_Legacy_Test, FindsRecordsByBisection)
{
    // Records count from 1, and 0 means not found. "UPN200 extra" is cut at its blank; "A1" and
    // "ZZ" fall before the first and behind the last record, "IPE400" between two.
    const struct {
        const char *name;
        int record;
    } cases[] = {
        {"FL20X10", 1}, {"UPN200", 9}, {"L100X10", 6}, {"IPE300", 5}, {"heb200", 3},
        {"RR200X100", 8}, {"HEA200", 2}, {"RO100X10", 7}, {"UPN200 extra", 9},
        {"IPE400", 0}, {"A1", 0}, {"ZZ", 0}, {"", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        float v[35];
        char type[8];
        const int r = Search(c.name, v, type);
        EXPECT_EQ(r, c.record);
        if (c.record > 0) {
            EXPECT_EQ(v[0], float(100 * c.record));
            EXPECT_EQ(v[34], float(100 * c.record + 34));
            EXPECT_EQ(type[3], letters[c.record - 1]);
            EXPECT_EQ(type[4], 0);
        } else {
            // The arrays start uninitialised, so the zeros and "ERR" come from the reader itself.
            EXPECT_STREQ(type, "ERR");
            EXPECT_EQ(v[0], 0.0f);
            EXPECT_EQ(v[34], 0.0f);
        }
    }
    FILE *f = std::fopen((data + "/PROFIL").c_str(), "rb");
    float v[35];
    char type[8];
    // The answer is inverted against the search: 1 means the name is absent.
    EXPECT_EQ(Profil_Legacy_Missing("IPE400", f, 9, v, type), 1);
    EXPECT_EQ(Profil_Legacy_Missing("IPE300", f, 9, v, type), 0);
    EXPECT_EQ(Profil_Legacy_Record_Count(f), 9);
    EXPECT_EQ(Profil_Read_Legacy_Record("IPE300", f, 0, v, type), 0);
    std::fclose(f);
}

TEST_F(Profil_Legacy_Test, RecordByPrefixReturnsThePaddedName)
{
    // Outer blanks and case are ignored, and "IPE 20" matches the start of "IPE 200". The name
    // returned is the one asked for, padded to 15 characters, not the one in the file. The result
    // lies in the shared PROFIL_RECORD, so copy what must outlive the next request.
    Profil_Record *r = Profil_Get_Record("  ipe 20 ");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r, &PROFIL_RECORD);
    EXPECT_STREQ(r->name, "IPE 20         ");
    EXPECT_EQ(r->letter, 'D');
    EXPECT_EQ(r->v[0], 400.0f); // record 4, "IPE 200"
    EXPECT_EQ(r->v[26], 426.0f);
    EXPECT_EQ(Profil_Get_Record("IPE 4"), nullptr);
    EXPECT_EQ(Profil_Get_Record("   "), nullptr);
    EXPECT_EQ(Profil_Get_Record(nullptr), nullptr);
}

TEST_F(Profil_Legacy_Test, RecordComesFromTheDatabaseWithTheManager)
{
    Write_Test_Database();
    // The legacy file is still there, but is no longer the source: its HEA200 has 200 as first
    // value, the database 190.
    Use_Profile_Manager();
    Profil_Record *r = Profil_Get_Record("HEA 200");
    ASSERT_NE(r, nullptr);
    EXPECT_STREQ(r->name, "HE 200 A");
    EXPECT_FLOAT_EQ(r->v[0], 190.0f);
    EXPECT_EQ(Profil_Get_Record("ipe 20"), nullptr); // no prefix match in the database
}

} // namespace
