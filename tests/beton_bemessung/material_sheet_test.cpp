// material_sheet_test.cpp - the material sheet of the older programs driven
// through the scripted input: OK and cancel, a change of the design code
// with the refused choices and their suggestions, the glass-fibre bar's own
// factor, and the hints on leaving.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "beton/bemessung/material_sheet.h"
#include "beton/bemessung/model_15.h"
#include "platform/gui/event_queue.h"
#include "platform/gui/prop_sheet.h"
#include "toolkit/view_area.h"
#include "tests/beton_bemessung/old_files_fixture.h"
#include "tests/support/scripted_gui.h"

namespace {

const int KEY_UP = 328, KEY_DOWN = 336, KEY_ENTER = 13, KEY_ESCAPE = 27;

class Material_Sheet : public Old_Files_Test {
protected:
    Material_Set set{};

    void SetUp() override
    {
        Old_Files_Test::SetUp();
        View_Area_Close_All();
        Reset_Scripted_Gui();
        CODE_CHANGE_PENDING = 0;
        Stbmat_Clear(&set);
        ASSERT_EQ(Stbmat_Alloc(&set, 1, 2), 0);
    }
    void TearDown() override
    {
        Platform_Clear_Events();
        CODE_CHANGE_PENDING = 0;
        Stbmat_Free(&set);
        Old_Files_Test::TearDown();
    }

    // EN 1992-1-1 (or the bridge code), C30/37 and the given steel.
    void Make(int steel, bool bridge = false)
    {
        set.new_codes = 1;
        set.ec2 = bridge ? 0 : 1;
        set.bridge = bridge ? 1 : 0;
        Stbmat_Partial_Factors(bridge ? 1 : 4, 30.0, 0, &set.gamma_c, &set.gamma_s, Nad_Ec2());
        set.concrete[0].class_index = 9;
        set.concrete[0].density = 2200.0;
        set.steel[0].steel_index = set.steel[1].steel_index = steel;
        ASSERT_EQ(Stbmat_Design_Laws(&set, 1), 0);
    }
    // A click on the item whose baseline starts at content point (x, y).
    static void Click(int x, int y)
    {
        Platform_Push_Click(MATERIAL_SHEET_AREA_X + x + 2, MATERIAL_SHEET_AREA_Y + y - 4);
    }
    // Opens a choice list and moves `steps` entries (negative: up); Enter
    // takes the entry and moves on to the next field, which Escape leaves.
    static void Choose(int x, int y, int steps)
    {
        Click(x, y);
        for (int i = 0; i < (steps < 0 ? -steps : steps); ++i)
            Platform_Push_Key(steps < 0 ? KEY_UP : KEY_DOWN);
        Platform_Push_Key(KEY_ENTER); // takes the lit entry and closes the list
    }
    static void Press_Ok() { Platform_Push_Click(NPIXEL_X - 1 - 60 + 10, NPIXEL_Y - 1 - 40 + 10); }
};

} // namespace

TEST_F(Material_Sheet, OkKeepsTheSetAndCancelChangesNothing)
{
    Make(4);
    Press_Ok();
    ASSERT_EQ(Edit_Material_Sheet(&set, 0, MATERIAL_SHEET_TWO_STEELS, "Pos. 1"), 1);
    EXPECT_EQ(Material_Sheet_Code(&set), MATERIAL_CODE_EN_1992_1);
    EXPECT_EQ(set.concrete[0].class_index, 9);
    EXPECT_EQ(set.steel[1].steel_index, 4);
    EXPECT_EQ(CODE_CHANGE_PENDING, 0);
    EXPECT_FALSE(Log_Has("message:"));

    // Cancel (the empty queue) after choosing another concrete.
    Choose(MATERIAL_SHEET_LIST_X, MATERIAL_SHEET_Y_CLASS, 2);
    EXPECT_EQ(Edit_Material_Sheet(&set, 0, 0, nullptr), 0);
    EXPECT_EQ(set.concrete[0].class_index, 9);
}

// The titles of the sheets in the order they waited for input.
static std::vector<std::string> WAITED;
static void Note_Waiting_Sheet() { WAITED.push_back(Platform_Prop_Sheet_Title() ? Platform_Prop_Sheet_Title() : ""); }

// The annex button opens the sheet of the national application documents
// (where sets are chosen and the annex editor started); the material sheet
// then takes input again.
TEST_F(Material_Sheet, AnnexButtonOpensTheAnnexSelection)
{
    Make(4);
    WAITED.clear();
    Platform_Set_Sheet_Wait_Hook(Note_Waiting_Sheet);
    Platform_Push_Click(620 + 20, NPIXEL_Y - 1 - 90 + 10);
    EXPECT_EQ(Edit_Material_Sheet(&set, 0, 0, nullptr), 0); // the script's end cancels
    Platform_Set_Sheet_Wait_Hook(nullptr);
    const std::vector<std::string> expected = {"MATERIAL", "Nationale Anwendungsdokumente", "MATERIAL"};
    EXPECT_EQ(WAITED, expected);
}

TEST_F(Material_Sheet, OldCodeRefusesNewClassesWithASuggestion)
{
    Make(4);
    // All six codes are offered; DIN 1045 (7.88) is four entries above
    // EN 1992-1-1.
    Choose(MATERIAL_SHEET_LIST_X, MATERIAL_SHEET_Y_CODE, -4);
    Press_Ok();
    ASSERT_EQ(Edit_Material_Sheet(&set, 0, MATERIAL_SHEET_TWO_STEELS, nullptr), 1);
    // C30/37 becomes B35, B500B becomes BSt 500 (Convert_Concrete_Class).
    EXPECT_TRUE(Log_Has("message: Nur Betongüten nach DIN 1045 (7.88) zulässig! | Vorschlag:  B35"));
    EXPECT_EQ(Log_Count("Nur Betonstahlsorten nach DIN 1045 (7.88) zulässig! | Vorschlag:  BSt 500"), 2);
    EXPECT_TRUE(Log_Has("! ACHTUNG ! | Änderung der Vorschriften:"));
    EXPECT_EQ(CODE_CHANGE_PENDING, 1);
    EXPECT_EQ(set.new_codes, 0);
    EXPECT_EQ(set.concrete[0].class_index, 2);
    EXPECT_EQ(set.steel[0].steel_index, 2);
    EXPECT_EQ(set.gamma_c, 1.0);
}

TEST_F(Material_Sheet, GlassFibreBarNeedsAFactorOfItsOwn)
{
    Make(4);
    Choose(MATERIAL_SHEET_STEEL_X, MATERIAL_SHEET_Y_STEEL_1, 1); // B500B -> ComBAR GFK
    Press_Ok();
    ASSERT_EQ(Edit_Material_Sheet(&set, 0, 0, nullptr), 1);
    EXPECT_TRUE(Log_Has("GFK-Bewehrung (Schöck ComBAR) erfordert einen normenunabhängigen Material-Sicherheitsbeiwert !"));
    EXPECT_EQ(set.factor_kind, 2); // benutzerdefiniert
    EXPECT_EQ(set.gamma_s, 2.0);
    EXPECT_EQ(set.steel[0].steel_index, 5);
    EXPECT_EQ(set.steel[1].steel_index, 5); // one reinforcement for both
}

TEST_F(Material_Sheet, HintsOnLeavingNameEveryCombination)
{
    // DIN-Fachbericht 102 with lightweight concrete and B500A (normal
    // ductility): one message with both hints; the set is stored.
    Make(3, true);
    Click(20, MATERIAL_SHEET_Y_NORMAL); // "Normalbeton" off
    Press_Ok();
    ASSERT_EQ(Edit_Material_Sheet(&set, 0, 0, nullptr), 1);
    EXPECT_EQ(Log_Count("message:"), 1);
    EXPECT_TRUE(Log_Has("message: Achtung: Leichtbeton nach DIN Fachbericht 102 ist nicht erlaubt ! | "
                       "Hinweis: Normalduktiler Stahl nach DIN Fachbericht 102 ist nicht erlaubt !"));
    EXPECT_EQ(set.bridge, 1);
}

TEST_F(Material_Sheet, ExposureClassesAreChosenOnTheSheetAndKeptOnlyByOk)
{
    Make(4);
    MATERIAL_SHEET_EXPOSURE[0] = 2; // XC1
    MATERIAL_SHEET_EXPOSURE[1] = 0;
    // XC1 -> XC3 and --- -> XF1, then OK.
    Choose(MATERIAL_SHEET_STEEL_X, MATERIAL_SHEET_Y_EXPOSURE, 2);
    Choose(MATERIAL_SHEET_STEEL_X, MATERIAL_SHEET_Y_EXPOSURE + 25, 1);
    Press_Ok();
    ASSERT_EQ(Edit_Material_Sheet(&set, 0, MATERIAL_SHEET_TWO_STEELS, nullptr), 1);
    EXPECT_EQ(MATERIAL_SHEET_EXPOSURE[0], 4);
    EXPECT_EQ(MATERIAL_SHEET_EXPOSURE[1], 1);

    // A change followed by cancel (the end of the script) keeps the classes.
    Choose(MATERIAL_SHEET_STEEL_X, MATERIAL_SHEET_Y_EXPOSURE, 3);
    EXPECT_EQ(Edit_Material_Sheet(&set, 0, MATERIAL_SHEET_TWO_STEELS, nullptr), 0);
    EXPECT_EQ(MATERIAL_SHEET_EXPOSURE[0], 4);
    MATERIAL_SHEET_EXPOSURE[0] = MATERIAL_SHEET_EXPOSURE[1] = 0;
}
