// temperature_store_test.cpp - the hooks that read and write the position's
// temperature-profile store "_%02d.HOT" beside its input file.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <utime.h>

#include <csignal>
#include <string>

#include "beton_ec2/querschnitt/temperature_store.h"
#include "frame/command_line.h"
#include "frame/position_path.h"
#include "frame/position_state.h"
#include "stbem/dru_brand_store.h"
#include "tests/support/platform_log.h"
#include "tests/support/scratch_dir.h"

namespace {

class Temperature_Store : public ::testing::Test {
  protected:
    Scratch_Dir dir;
    std::string hot;

    void SetUp() override
    {
        Set_Position_Path((dir.Path() + "/P").c_str());
        FILE_ID = 1;
        Format_Position_File_Names(1);
        hot = dir.File("P_01.HOT");
        Dru_Brand_Clear_Profile_Store();
    }
    void TearDown() override
    {
        Dru_Brand_Clear_Profile_Store();
        Set_Position_Path(nullptr);
    }
    bool Exists() const { return std::filesystem::exists(hot); }
    void Put(const std::string &text) const
    {
        FILE *f = std::fopen(hot.c_str(), "w");
        std::fputs(text.c_str(), f);
        std::fclose(f);
    }
    static void Store_One(double temperature = 20)
    {
        Temperature_Cell cell{1, 0, 1, 0, 0, temperature, -1, -1, -1, -1};
        Fire_Record p{};
        p.grid.state = 3;
        p.grid.count = 1;
        p.grid.cells = &cell;
        ASSERT_EQ(Dru_Brand_Store_Profile(&p), 1);
    }
};

} // namespace

TEST_F(Temperature_Store, WrittenStoreIsReadBack)
{
    Store_One();
    EXPECT_EQ(Write_Temperature_Store(), 0);
    ASSERT_TRUE(Exists());
    Dru_Brand_Clear_Profile_Store();
    EXPECT_EQ(Read_Temperature_Store(), 0);
    EXPECT_EQ(TEMP_PROFILE_COUNT, 1);
    EXPECT_TRUE(Exists());
}

TEST_F(Temperature_Store, EmptyStoreLeavesNoFile)
{
    Put("alt\n");
    EXPECT_EQ(Write_Temperature_Store(), 0);
    EXPECT_FALSE(Exists());
}

TEST_F(Temperature_Store, MissingFileLeavesStoreUnchanged)
{
    Store_One();
    EXPECT_EQ(Read_Temperature_Store(), 0);
    EXPECT_EQ(TEMP_PROFILE_COUNT, 1);
}

// The reader never removes the user's file: a damaged one stays, and the
// good profiles of a file whose last profile is damaged are kept.
TEST_F(Temperature_Store, DamagedFileIsKept)
{
    Put("kaputt\n");
    EXPECT_EQ(Read_Temperature_Store(), 0);
    EXPECT_EQ(Read_File(hot), "kaputt\n");

    Store_One(20);
    Store_One(600);
    Write_Temperature_Store();
    std::string text = Read_File(hot);
    Put(text.substr(0, text.size() - 20)); // the last profile cut short
    Dru_Brand_Clear_Profile_Store();
    EXPECT_EQ(Read_Temperature_Store(), 0);
    ASSERT_EQ(TEMP_PROFILE_COUNT, 1);
    EXPECT_EQ(TEMP_PROFILE_STORE[0].grid.cells[0].temperature, 20);
    EXPECT_TRUE(Exists());
}

// Staged writing: the store is replaced or removed only by the commit; a
// discard leaves it as it was and no new file beside it.
TEST_F(Temperature_Store, StagedWriteChangesTheStoreOnlyOnCommit)
{
    auto files = [&] {
        int n = 0;
        for (auto &entry : std::filesystem::directory_iterator(dir.Path()))
            n += entry.is_regular_file();
        return n;
    };
    Put("alt\n");
    Store_One();
    Temperature_Store_Begin_Staging();
    EXPECT_EQ(Write_Temperature_Store(), 0);
    EXPECT_EQ(Read_File(hot), "alt\n");
    Temperature_Store_Discard();
    EXPECT_EQ(Read_File(hot), "alt\n");
    EXPECT_EQ(files(), 1);

    Temperature_Store_Begin_Staging();
    Write_Temperature_Store();
    EXPECT_EQ(Read_File(hot), "alt\n");
    EXPECT_EQ(Temperature_Store_Commit(), 0);
    EXPECT_EQ(files(), 1);
    Dru_Brand_Clear_Profile_Store();
    Read_Temperature_Store();
    EXPECT_EQ(TEMP_PROFILE_COUNT, 1); // the new store is in place

    // An empty profile cache: the store goes, but only on commit.
    Temperature_Store_Begin_Staging();
    Dru_Brand_Clear_Profile_Store();
    Write_Temperature_Store();
    EXPECT_TRUE(Exists());
    EXPECT_EQ(Temperature_Store_Commit(), 0);
    EXPECT_FALSE(Exists());
    EXPECT_EQ(files(), 0);

    // After the commit the hook writes in place again.
    Store_One();
    Write_Temperature_Store();
    EXPECT_TRUE(Exists());
}

// A disk that takes only a few bytes per file (a file size limit, its
// signal ignored, so that the writes fail): the old store stays byte for
// byte, the write says it failed, and no new file is left beside it. A store
// that already holds what is to be written is what it should be: it is done,
// at once and staged, without a word.
TEST_F(Temperature_Store, FailedWriteKeepsTheOldStore)
{
    Store_One(20);
    Store_One(600);
    ASSERT_EQ(Write_Temperature_Store(), 0);
    const std::string old = Read_File(hot);
    ASSERT_GT(old.size(), 64u);
    auto files = [&] {
        int n = 0;
        for (auto &entry : std::filesystem::directory_iterator(dir.Path()))
            n += entry.is_regular_file();
        return n;
    };
    // Runs write under the limit; its result and errno.
    auto under_limit = [](auto write, int *error) {
        struct rlimit before;
        EXPECT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
        void (*old_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = {16, before.rlim_max};
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        errno = 0;
        int result = write();
        *error = errno;
        ::setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, old_handler);
        return result;
    };

    int error = 0;
    Platform_Log_Clear();
    EXPECT_EQ(under_limit(Write_Temperature_Store, &error), 0);
    EXPECT_EQ(under_limit(
                  [] {
                      Temperature_Store_Begin_Staging();
                      Write_Temperature_Store();
                      return Temperature_Store_Commit();
                  },
                  &error),
              0);
    EXPECT_FALSE(Log_Has("Die Temperaturdatei"));
    EXPECT_EQ(Read_File(hot), old);
    EXPECT_EQ(files(), 1);

    Dru_Brand_Clear_Profile_Store();
    Store_One(900);
    EXPECT_EQ(under_limit(Write_Temperature_Store, &error), 1);
    EXPECT_EQ(error, EFBIG);
    EXPECT_EQ(Read_File(hot), old);
    EXPECT_EQ(files(), 1);
}

// A store whose new contents equal the file is left untouched (its time
// stays); a changed one is replaced.
TEST_F(Temperature_Store, UnchangedStoreIsNotWrittenAgain)
{
    Store_One(20);
    ASSERT_EQ(Write_Temperature_Store(), 0);
    struct utimbuf long_ago = {946684800, 946684800}; // 2000-01-01
    ASSERT_EQ(::utime(hot.c_str(), &long_ago), 0);
    auto modified = [&] {
        struct stat st;
        return ::stat(hot.c_str(), &st) == 0 ? st.st_mtime : 0;
    };

    EXPECT_EQ(Write_Temperature_Store(), 0);
    EXPECT_EQ(modified(), 946684800);
    Temperature_Store_Begin_Staging();
    Write_Temperature_Store();
    EXPECT_EQ(Temperature_Store_Commit(), 0);
    EXPECT_EQ(modified(), 946684800);

    Dru_Brand_Clear_Profile_Store();
    Store_One(600);
    EXPECT_EQ(Write_Temperature_Store(), 0);
    EXPECT_NE(modified(), 946684800);
    Dru_Brand_Clear_Profile_Store();
    Read_Temperature_Store();
    ASSERT_EQ(TEMP_PROFILE_COUNT, 1);
    EXPECT_EQ(TEMP_PROFILE_STORE[0].grid.cells[0].temperature, 600);
}

// A symbolic link in place of the store is refused as the list's and the
// plot file's are: the link and the file it points to stay, the direct
// write reports ELOOP to its caller, and the staged write of an input file
// names the store at its commit ("an ihrer Stelle steht eine Verknüpfung").
TEST_F(Temperature_Store, ALinkInPlaceOfTheStoreIsRefused)
{
    const std::string target = dir.File("elsewhere");
    Write_File(target, "fremd\n");
    ASSERT_EQ(::symlink(target.c_str(), hot.c_str()), 0);
    Store_One();
    for (bool staged : {false, true}) {
        SCOPED_TRACE(staged ? "staged with the input file" : "written directly");
        Platform_Log_Clear();
        errno = 0;
        int result;
        if (staged) {
            Temperature_Store_Begin_Staging();
            EXPECT_EQ(Write_Temperature_Store(), 0);
            result = Temperature_Store_Commit();
            EXPECT_TRUE(Log_Has("Die Temperaturdatei konnte nicht geschrieben werden: an ihrer Stelle steht eine "
                                "Verknüpfung"));
        } else {
            result = Write_Temperature_Store();
            EXPECT_EQ(errno, ELOOP);
        }
        EXPECT_EQ(result, 1);
        EXPECT_TRUE(std::filesystem::is_symlink(hot));
        EXPECT_EQ(Read_File(target), "fremd\n");
        int files = 0;
        for (auto &entry : std::filesystem::directory_iterator(dir.Path()))
            files += entry.is_regular_file() && !entry.is_symlink(); // no new file beside them
        EXPECT_EQ(files, 1);
    }
}
