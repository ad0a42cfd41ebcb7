// nad_active_test.cpp - choosing the active annex by name, the fallback to
// "Deutschland" with its warning, refresh mode, reset and display names.
#include "tests/support/nad_test_env.h"
#include "tests/support/platform_log.h"
#include "tests/support/scripted_gui.h"

#include "nad/nad_choice.h"
#include "nad/nad_file.h"
#include "nad/nad_list.h"

#include <sys/stat.h>

#include <cstring>
#include <string>

namespace {

// Writes user set number with name through the program's own writer.
void Write_User_Set(int number, const char *name, int flag, double alpha_cc)
{
    Fresh_Nad_Set set;
    set.flag_index = flag;
    set.base_number = 0;
    Nad_Set_Name(&set, name);
    set.ec2.alpha_cc = alpha_cc;
    Nad_File_Write_User(number, &set);
}

} // namespace

// The warning sheet itself is looked at in nad_sheets_test.cpp; here the
// end of the script presses its OK.
TEST_F(Nad_Env, MissingNameFallsBackToGermanyWithWarning)
{
    Reset_Scripted_Gui();
    EXPECT_EQ(Nad_Set_By_Name("Atlantis"), 0);
    EXPECT_STREQ(Nad_Current_Name(), "Deutschland");
    EXPECT_EQ(Nad_Current_Flag(), 18);
    EXPECT_EQ(Nad_Base_Number(), 1);
    EXPECT_DOUBLE_EQ(Nad_Ec2()->alpha_cc, 0.85);
    EXPECT_EQ(Platform_Prop_Sheet_Depth(), 0);
    // Besides the sheet, the log and the head of the list say it.
    EXPECT_TRUE(Log_Has("annex set \"Atlantis\" not found, \"Deutschland\" is used"));
    char note[400];
    EXPECT_EQ(Nad_Choice_List_Note(note, sizeof note), 1);
    EXPECT_STREQ(note, "Das NAD \"Atlantis\" ist nicht vorhanden, verwendet wird \"Deutschland\".");
    EXPECT_EQ(Nad_Choice_Refusal(note, sizeof note), 0); // a fallback the format provides for
    // A later choice of a set that is there has nothing to say.
    EXPECT_EQ(Nad_Set_By_Name("EC-Standardparameter"), 0);
    EXPECT_EQ(Nad_Choice_List_Note(note, sizeof note), 0);
    EXPECT_STREQ(note, "");
}

// Refresh mode shows no sheet; the fallback is told in the log.
TEST_F(Nad_Env, RefreshModeFallsBackWithoutASheet)
{
    REFRESH_MODE = 1;
    EXPECT_EQ(Nad_Set_By_Name("Atlantis"), 0);
    EXPECT_STREQ(Nad_Current_Name(), "Deutschland");
    EXPECT_EQ(Messages(), 0);
    EXPECT_EQ(Platform_Prop_Sheet_Depth(), 0);
    EXPECT_TRUE(Log_Has("annex set \"Atlantis\" not found, \"Deutschland\" is used"));
}

TEST_F(Nad_Env, ChoosingWithoutWarning)
{
    struct {
        const char *requested, *chosen;
        int result; // a null name answers with the selection's result: 1 = file read
    } cases[] = {{"lokale Definitionen", "Deutschland", 0}, {nullptr, "Deutschland", 1},
                 {"Deutschland", "Deutschland", 0}, {"EC-Standardparameter", "EC-Standardparameter", 0}};
    for (const auto &c : cases) {
        EXPECT_EQ(Nad_Set_By_Name(c.requested), c.result);
        EXPECT_STREQ(Nad_Current_Name(), c.chosen);
        EXPECT_STREQ(Nad_Display_Name(), c.chosen);
        // Only the older file's own values are replaced: said in the list head.
        char note[400];
        const bool local = c.requested && std::strcmp(c.requested, "lokale Definitionen") == 0;
        EXPECT_EQ(Nad_Choice_List_Note(note, sizeof note), local ? 1 : 0);
        if (local) {
            EXPECT_STREQ(note, "Die NAD-Werte der Eingabedatei (lokale Definitionen) sind in keinem NAD, verwendet wird "
                               "\"Deutschland\".");
        }
    }
    EXPECT_EQ(Messages(), 0);
    EXPECT_TRUE(Log_Has("the input file's own annex values (\"lokale Definitionen\") are in no set, \"Deutschland\" is used"));
}

TEST_F(Nad_Env, UserSetChosenByName)
{
    Nad_Build_List(); // makes NADS
    Write_User_Set(1, "Bayern", 4, 0.9);
    Write_User_Set(2, "Deutschland", 5, 0.7); // the built-in wins
    EXPECT_EQ(Nad_Set_By_Name("Bayern"), 0);
    EXPECT_EQ(Messages(), 0);
    EXPECT_STREQ(Nad_Display_Name(), "Bayern (benutzerdefiniert)");
    EXPECT_EQ(Nad_Current_Flag(), 4);
    EXPECT_EQ(ACTIVE_NAD.user_defined, 1);
    EXPECT_DOUBLE_EQ(Nad_Ec2()->alpha_cc, 0.9);

    EXPECT_EQ(Nad_Set_By_Name("Deutschland"), 0);
    EXPECT_EQ(ACTIVE_NAD.user_defined, 0);
    EXPECT_DOUBLE_EQ(Nad_Ec2()->alpha_cc, 0.85);
}

// Choosing the current set again by the name the store hands out: the
// store's own copy of the name is replaced during the choice.
TEST_F(Nad_Env, ChoosingTheCurrentNameAgain)
{
    Nad_Build_List();
    Write_User_Set(1, "Bayern", 4, 0.9);
    ASSERT_EQ(Nad_Set_By_Name("Bayern"), 0);
    EXPECT_EQ(Nad_Set_By_Name(Nad_Current_Name()), 0);
    EXPECT_EQ(Messages(), 0);
    EXPECT_STREQ(Nad_Current_Name(), "Bayern");
    EXPECT_DOUBLE_EQ(Nad_Ec2()->alpha_cc, 0.9);
}

// A user set with a name of 99 characters: found by its full name, shown
// with the suffix in full.
TEST_F(Nad_Env, LongUserName)
{
    Nad_Build_List();
    std::string name(99, 'x');
    Write("NADS/1.NAD", Whole_Annex_Text(4, name, 0));
    EXPECT_EQ(Nad_Set_By_Name(name.c_str()), 0);
    EXPECT_EQ(Messages(), 0);
    EXPECT_EQ(std::string(Nad_Display_Name()), name + " (benutzerdefiniert)");
    EXPECT_EQ(std::strlen(ACTIVE_NAD.name), 27u);
}

TEST_F(Nad_Env, ResetGivesRecommendedValues)
{
    Nad_Set_By_Name("Deutschland");
    EXPECT_EQ(ACTIVE_NAD.flag_index, 18);
    Nad_Reset_Active();
    EXPECT_EQ(ACTIVE_NAD.flag_index, 19);
    EXPECT_EQ(ACTIVE_NAD.base_number, 0);
    EXPECT_STREQ(ACTIVE_NAD.name, "EC-Standard");
    Nad_Ec2_Params recommended;
    Nad_Ec2_Recommended(&recommended);
    EXPECT_EQ(Nad_Ec2_Compare(&ACTIVE_NAD.ec2, &recommended), 0);
    EXPECT_EQ(ACTIVE_NAD.ec2.base_number, 0);
    EXPECT_DOUBLE_EQ(ACTIVE_NAD.ec2.alpha_cc, 1.0);
}

TEST_F(Nad_Env, NoDataFolderKeepsRecommendedValues)
{
    unsetenv("DATA");
    EXPECT_EQ(Nad_Select_Current(), 0);
    EXPECT_STREQ(Nad_Current_Name(), "Deutschland");
    EXPECT_EQ(Nad_Base_Number(), 0);
    EXPECT_DOUBLE_EQ(Nad_Ec2()->alpha_cc, 1.0);
    EXPECT_EQ(Messages(), 0);
    // Said in the log and the list head; refresh mode may design with it.
    EXPECT_TRUE(Log_Has("annex file of \"Deutschland\" not found (no data folder set): the recommended values are used"));
    char text[400];
    EXPECT_EQ(Nad_Choice_List_Note(text, sizeof text), 1);
    EXPECT_STREQ(text, "Die Datei des NAD \"Deutschland\" fehlt, verwendet werden die Empfehlungswerte der Eurocodes.");
    EXPECT_EQ(Nad_Choice_Refusal(text, sizeof text), 0);
}

// A user set with a damaged "#EC2" (its key in line 163, its 30 lines 164
// to 193; line 193 lost, so that it ends in line 192) is not used as a
// mixture of its values and others: the whole set keeps the recommended
// values, the file counts as not read, and the log, the list head and the
// refusal of refresh mode name the file, the part and the line where the
// part's values were looked for: 193, the lost one.
TEST_F(Nad_Env, DamagedUserSetIsNotMixedWithOtherValuesAndSaysSo)
{
    Nad_Build_List();
    std::string file = Whole_Annex_Text(4, "Kaputt", 1);
    const size_t ec2 = file.find("#EC2\n 2 2 2 2 2 2 2 2 2 1.000000 ");
    ASSERT_NE(ec2, std::string::npos);
    file.replace(ec2 + 24, 8, "2.500000"); // delta_c_dev
    const size_t ec3 = file.find("\n\n\n#EC3");
    file.erase(file.rfind('\n', ec3 - 1) + 1, ec3 - file.rfind('\n', ec3 - 1)); // line 193
    const std::string path = Write("NADS/1.NAD", file);
    Nad_Build_List();
    Nad_Replace_Active_Name("Kaputt");
    EXPECT_EQ(Nad_Select_Current(), 0);
    Nad_Ec2_Params recommended;
    Nad_Ec2_Recommended(&recommended);
    EXPECT_EQ(Nad_Ec2_Compare(&ACTIVE_NAD.ec2, &recommended), 0); // not delta_c_dev 2.5 from the file
    EXPECT_EQ(ACTIVE_NAD.base_number, 0);
    EXPECT_STREQ(Nad_Current_Name(), "Kaputt"); // the position keeps its own set's name
    const std::string reason =
        "annex set \"Kaputt\": " + path + ", part #EC2, line 193: the part ends before its last value";
    EXPECT_TRUE(Log_Has(reason));
    char text[1400];
    EXPECT_EQ(Nad_Choice_List_Note(text, sizeof text), 1);
    EXPECT_STREQ(text, "Die Datei des NAD \"Kaputt\" endet in Teil EC2 vor dessen letztem Wert (Zeile 193), "
                       "verwendet werden die Empfehlungswerte der Eurocodes.");
    EXPECT_EQ(Nad_Choice_Refusal(text, sizeof text), 2);
    EXPECT_EQ(std::string(text), reason);
    EXPECT_EQ(Messages(), 0);

    // Chosen again at once (the model's reader, then the input file's annex
    // block): said once. Refresh mode says nothing when it is found: its
    // refusal, which ends the run, names it.
    const std::string &told = reason;
    EXPECT_EQ(Nad_Select_Current(), 0);
    EXPECT_EQ(Log_Count(told), 1);
    // After the read of the input file has ended, the next choice of the
    // same damaged set is told again.
    Nad_Choice_Told_Forget();
    EXPECT_EQ(Nad_Select_Current(), 0);
    EXPECT_EQ(Log_Count(told), 2);
    Nad_Store_Clear();
    Platform_Log_Clear();
    REFRESH_MODE = 1;
    Nad_Build_List();
    Nad_Replace_Active_Name("Kaputt");
    EXPECT_EQ(Nad_Select_Current(), 0);
    EXPECT_EQ(Log_Count(told), 0);
    EXPECT_EQ(Nad_Choice_Refusal(text, sizeof text), 2);
    EXPECT_EQ(std::string(text), reason);
    REFRESH_MODE = 0;
}
