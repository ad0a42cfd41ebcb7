// model_21_key_section_test.cpp - the member-21 section block in a key file
// of the desktop: a polygon stored and loaded back with its engine section
// (no file besides the key), a failing write that keeps the old key, a
// standard section and a missing key.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "beton/bemessung/model_21_file.h"
#include "platform/desktop/key_file.h"
#include "platform/log.h"
#include "tests/beton_bemessung/model_21_file_fixture.h"
#include "tests/support/platform_log.h"
#include "tests/support/scratch_dir.h"

namespace {

// An environment variable set for the test and put back afterwards.
class Env_Var {
public:
    // Only the pointer to the name is kept, so the name must outlive the object; the string
    // literals used here do.
    Env_Var(const char *name, const std::string &value) : name_(name)
    {
        // The old value is copied into old_ before setenv, because the pointer from getenv may no
        // longer hold it once the variable changes.
        const char *old = std::getenv(name);
        had_ = old != nullptr;
        old_ = old ? old : "";
        setenv(name, value.c_str(), 1);
    }
    ~Env_Var()
    {
        if (had_)
            setenv(name_, old_.c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char *name_;
    // Tells a variable that was unset from one set to an empty text; old_ is empty in both cases.
    bool had_ = false;
    std::string old_;
};

// Lists one folder without its subfolders, in no fixed order, so the tests compare only the number
// of names.
std::vector<std::string> Files(const std::string &folder)
{
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

class Member21_Key_Section : public ::testing::Test {
protected:
    // Declared before the two Env_Var members, whose initializers call Path(). Destruction runs in
    // reverse, so the variables are put back before the folders' objects go.
    Scratch_Dir position, private_data, temp;
    Env_Var private_var{"CUROB_PRIVAT_DATAPATH", private_data.Path()};
    Env_Var temp_var{"TEMP", temp.Path()};
    std::unique_ptr<Model21_Section> record{new Model21_Section()};
    std::unique_ptr<Model21_Section> back{new Model21_Section()};

    void SetUp() override
    {
        position.Enter();
        Platform_Log_Clear();
        Calc21_Init_Block(record.get());
        Calc21_Init_Block(back.get());
    }
    void TearDown() override
    {
        // Runs after a failed ASSERT as well, so a write failure switched on by one test cannot
        // reach the next.
        Platform_Key_File_Fail_Writes(0);
        Ziruri_Free_Section(record->ziruri);
        Ziruri_Free_Section(back->ziruri);
    }
};

} // namespace

TEST_F(Member21_Key_Section, PolygonLoadsBackWithItsSectionAndNoOtherFile)
{
    Set_Polygon(record.get(), {Unit_Square(), {Square_Opening()}, {{{0.1, 0.1}}}, {{{0.1, 0.9}, {0.9, 0.9}}}, {}});
    record->polygon_flags[1] = 1;
    // The 1 m square spans 0..100 cm, which gives the factor 100 / 8 = 12.5. With outline 0, one
    // opening 1 and one bar group 2, the first line group is 3.
    ASSERT_EQ(Set_Ziruri_Polygon_Extent(record.get()), 0);
    record->concrete_area = 0.96;
    // One third has no exact binary or short decimal form, so the exact comparison after loading
    // would show any rounding on the way.
    record->free_bars[63].temperature = 1.0 / 3.0;
    record->crack_on = 2; // behind the section block: not stored
    ASSERT_EQ(Model21_Write_Key_Section(record.get(), 21, 3, "Querschnitt"), 0);
    EXPECT_EQ(Files(private_data.Path()).size(), 1u);
    EXPECT_TRUE(Files(position.Path()).empty());
    EXPECT_TRUE(Files(temp.Path()).empty());

    ASSERT_EQ(Model21_Read_Key_Section(back.get(), 21, 3, "Querschnitt"), 0);
    EXPECT_EQ(back->section_kind, 4);
    EXPECT_EQ(back->height, 1.0);
    EXPECT_EQ(back->polygon_flags[1], 1);
    EXPECT_EQ(back->first_line_group, 3);
    EXPECT_EQ(back->polygon_extent[3], 100.0);
    EXPECT_EQ(back->section_factor, 12.5);
    EXPECT_EQ(back->concrete_area, 0.96);
    EXPECT_EQ(back->free_bars[63].temperature, 1.0 / 3.0);
    EXPECT_EQ(back->crack_on, 0);
    EXPECT_EQ(Section_Text(back->ziruri), Section_Text(record->ziruri));
    EXPECT_TRUE(Files(position.Path()).empty());
    EXPECT_TRUE(Files(temp.Path()).empty());
}

TEST_F(Member21_Key_Section, FailedWriteKeepsTheOldKey)
{
    Set_Polygon(record.get(), {Unit_Square(), {}, {}, {}, {}});
    ASSERT_EQ(Model21_Write_Key_Section(record.get(), 1, 2, "Q"), 0);
    // Taken before the next Set_Polygon puts another shape into the record.
    const std::string stored = Section_Text(record->ziruri);

    // The added opening makes the new section's text differ from the stored one, so the read below
    // shows which of the two the key holds.
    Set_Polygon(record.get(), {Unit_Square(), {Square_Opening()}, {}, {}, {}});
    Platform_Key_File_Fail_Writes(1);
    EXPECT_EQ(Model21_Write_Key_Section(record.get(), 1, 2, "Q"), -1);
    EXPECT_TRUE(Log_Has("Schreibfehler !!!"));
    EXPECT_EQ(Files(private_data.Path()).size(), 1u);

    ASSERT_EQ(Model21_Read_Key_Section(back.get(), 1, 2, "Q"), 0);
    // No extent was computed in this test, so the height was stored as 0, unlike the 1.0 of the
    // first test.
    EXPECT_EQ(back->height, 0.0);
    EXPECT_EQ(Section_Text(back->ziruri), stored);
}

TEST_F(Member21_Key_Section, StandardSectionDropsTheEngineSectionAndAMissingKeyFails)
{
    record->section_kind = 0;
    record->height = 50.0;
    record->free_bar_count = 2;
    ASSERT_EQ(Model21_Write_Key_Section(record.get(), 1, 2, "R"), 0);
    // Gives the target a polygon beforehand; otherwise the null pointer expected after the read
    // would prove nothing.
    back->ziruri = Build_Polygon({Unit_Square(), {}, {}, {}, {}});
    ASSERT_EQ(Model21_Read_Key_Section(back.get(), 1, 2, "R"), 0);
    EXPECT_EQ(back->ziruri, nullptr);
    EXPECT_EQ(back->height, 50.0);
    EXPECT_EQ(back->free_bar_count, 2);

    // Differs from the stored 50.0, so a failed read that still touched the record would show.
    back->height = 7.0;
    EXPECT_EQ(Model21_Read_Key_Section(back.get(), 1, 2, "nicht da"), -1);
    EXPECT_TRUE(Log_Has("Lesefehler !!!"));
    EXPECT_EQ(back->height, 7.0);
}
