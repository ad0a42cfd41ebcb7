// Tests of the main loop's import of the older programs' export file: the
// file in the TEMP folder, the messages, and a failed import that keeps the
// position as it was instead of resetting it to the default position.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "frame/family_export_import.h"
#include "pages/form_transfer.h"
#include "tests/beton_bemessung/family_import_fixture.h"
#include "tests/support/message_boxes.h"

namespace {

class Family_Export_Step : public Family_Import {
protected:
    std::string temp_;
    std::string old_temp_;
    bool had_temp_ = false;

    void SetUp() override
    {
        Family_Import::SetUp();
        // No form shows a model here: the step works on the model alone,
        // whatever an earlier test left in the forms.
        FORM_FILLED = 0;
        if (const char *t = std::getenv("TEMP")) {
            had_temp_ = true;
            old_temp_ = t;
        }
        temp_ = dram + "/temp";
        std::filesystem::create_directory(temp_);
        setenv("TEMP", temp_.c_str(), 1);
    }
    void TearDown() override
    {
        if (had_temp_)
            setenv("TEMP", old_temp_.c_str(), 1);
        else
            unsetenv("TEMP");
        Family_Import::TearDown();
    }
    void Write_Export(const std::string &text)
    {
        FILE *f = std::fopen((temp_ + "/" + FAMILY_EXPORT_FILE_NAME).c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs(text.c_str(), f);
        std::fclose(f);
    }
};

} // namespace

TEST_F(Family_Export_Step, NoFileDamagedFileAndSuccess)
{
    const Model_Snapshot before(*model);
    EXPECT_EQ(Import_Family_Export_File(model), 1);
    EXPECT_EQ(Message_Boxes(), std::vector<std::string>{"Fehler bei der Dateiöffnung | Die Datei K7-MRAxx#export.dat "
                                                        "kann nicht geöffnet werden: die Datei ist nicht vorhanden. | "
                                                        "Die Daten können nicht importiert werden!"});
    EXPECT_TRUE(Model_Snapshot(*model) == before);

    // A file cut inside the material block: "Lesefehler" without the reset
    // to the default position; the model is as it was.
    const std::string full = Member15_Export(0);
    Write_Export(full.substr(0, full.find("1.15")));
    Platform_Log_Clear();
    EXPECT_EQ(Import_Family_Export_File(model), 1);
    EXPECT_EQ(Message_Boxes(), std::vector<std::string>{"[Lesefehler] Die Daten können nicht gelesen werden!"});
    EXPECT_TRUE(Model_Snapshot(*model) == before);
    Expect_Settings_Put_Back();

    // EN 1992-1-1 data: the plain success message.
    Write_Export(full);
    Platform_Log_Clear();
    EXPECT_EQ(Import_Family_Export_File(model), 0);
    EXPECT_EQ(Message_Boxes(), std::vector<std::string>{"Die Daten wurden erfolgreich importiert."});
    EXPECT_EQ(model->code, 4);
    Expect_Settings_Put_Back();
}

// Data of DIN 1045-1 (new codes, neither EC2 flag) are designed after
// EN 1992-1-1 from then on, and the message says so.
TEST_F(Family_Export_Step, OlderCodeIsNamedInTheSuccessMessage)
{
    std::vector<Member15_Fragment> fragments = Member15_Fragments();
    std::string block = En_Block();
    block.replace(block.find(" 1 0 0 0"), 8, " 0 0 0 0"); // EC2 flag 0: DIN 1045-1
    Set_Item(&fragments, 6, block);
    Write_Export(Member15_Export(0, fragments));
    EXPECT_EQ(Import_Family_Export_File(model), 0);
    EXPECT_EQ(Message_Boxes(), std::vector<std::string>{"Die Daten wurden erfolgreich importiert. | Bemessungsnorm: "
                                                        "EN 1992-1-1 (Daten nach DIN 1045-1 importiert)"});
    EXPECT_EQ(model->code, 4);
}
