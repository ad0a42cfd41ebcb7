// model_15_key_section_test.cpp - the member-15 section block in a key file
// of the desktop: stored and loaded field by field, a failing write that
// keeps the old key, and a missing key.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "beton/bemessung/model_15_file.h"
#include "platform/desktop/key_file.h"
#include "platform/log.h"
#include "tests/support/platform_log.h"
#include "tests/support/scratch_dir.h"

namespace {

class Member15_Key_Section : public ::testing::Test {
protected:
    Scratch_Dir dir;
    std::unique_ptr<Model15_Section> record{new Model15_Section()};

    void SetUp() override
    {
        const char *old = std::getenv("CUROB_PRIVAT_DATAPATH");
        had_ = old != nullptr;
        old_ = old ? old : "";
        setenv("CUROB_PRIVAT_DATAPATH", dir.Path().c_str(), 1);
        Platform_Log_Clear();
        Calc15_Init_Block(record.get());
        Stbmat_Clear(&record->materials);
    }
    void TearDown() override
    {
        Platform_Key_File_Fail_Writes(0);
        if (had_)
            setenv("CUROB_PRIVAT_DATAPATH", old_.c_str(), 1);
        else
            unsetenv("CUROB_PRIVAT_DATAPATH");
    }

    static void Section(Model15_Section *r, int kind, double h, double third)
    {
        r->section_kind = kind;
        r->confined_column = 1;
        r->dim_h = h;
        r->dim_b = third;
        r->axis_dist_1 = 4.5;
        r->plate_reserve[6] = 7.0;
        r->direction_input = 2;
        r->direction_points[3] = -1.0 / 3.0;
        r->transform_method = 3;
    }
    static int Files(const std::string &folder)
    {
        int n = 0;
        for (const auto &entry : std::filesystem::directory_iterator(folder))
            n += entry.is_regular_file() ? 1 : 0;
        return n;
    }

  private:
    bool had_ = false;
    std::string old_;
};

} // namespace

TEST_F(Member15_Key_Section, StoredBlockLoadsBackAndAFailedWriteKeepsTheOldKey)
{
    Section(record.get(), 3, 40.0, 1.0 / 3.0);
    record->crack_switch = 2; // behind the section block: not stored
    ASSERT_EQ(Model15_Write_Key_Section(record.get(), 7, 12, "Querschnitt"), 0);

    std::unique_ptr<Model15_Section> back{new Model15_Section()};
    Calc15_Init_Block(back.get());
    ASSERT_EQ(Model15_Read_Key_Section(back.get(), 7, 12, "Querschnitt"), 0);
    EXPECT_EQ(back->section_kind, 3);
    EXPECT_EQ(back->confined_column, 1);
    EXPECT_EQ(back->dim_h, 40.0);
    EXPECT_EQ(back->dim_b, 1.0 / 3.0);
    EXPECT_EQ(back->axis_dist_1, 4.5);
    EXPECT_EQ(back->plate_reserve[6], 7.0);
    EXPECT_EQ(back->direction_input, 2);
    EXPECT_EQ(back->direction_points[3], -1.0 / 3.0);
    EXPECT_EQ(back->transform_method, 3);
    EXPECT_EQ(back->crack_switch, 0);

    // A second store over the key whose write fails: the old key stays, the
    // backup goes back under its name, and the user is told.
    Section(record.get(), 0, 99.0, 5.0);
    Platform_Key_File_Fail_Writes(1);
    EXPECT_EQ(Model15_Write_Key_Section(record.get(), 7, 12, "Querschnitt"), -1);
    EXPECT_TRUE(Log_Has("Schreibfehler !!!"));
    ASSERT_EQ(Model15_Read_Key_Section(back.get(), 7, 12, "Querschnitt"), 0);
    EXPECT_EQ(back->section_kind, 3);
    EXPECT_EQ(back->dim_h, 40.0);
    EXPECT_EQ(Files(dir.Path()), 1); // no backup key and no new file left
    EXPECT_EQ(ORVKeyFileSearch(7, 12, "\n\r\t"), 0);

    // The next store succeeds and replaces it.
    ASSERT_EQ(Model15_Write_Key_Section(record.get(), 7, 12, "Querschnitt"), 0);
    ASSERT_EQ(Model15_Read_Key_Section(back.get(), 7, 12, "Querschnitt"), 0);
    EXPECT_EQ(back->dim_h, 99.0);
    EXPECT_EQ(Files(dir.Path()), 1);
}

TEST_F(Member15_Key_Section, MissingKeyOrRecordFails)
{
    Section(record.get(), 1, 60.0, 30.0);
    EXPECT_EQ(Model15_Read_Key_Section(record.get(), 1, 1, "fehlt"), -1);
    EXPECT_EQ(record->dim_h, 60.0); // unchanged
    EXPECT_TRUE(Log_Has("Lesefehler !!!"));
    EXPECT_EQ(Model15_Read_Key_Section(nullptr, 1, 1, "fehlt"), -1);
    EXPECT_EQ(Model15_Write_Key_Section(nullptr, 1, 1, "fehlt"), -1);
}
