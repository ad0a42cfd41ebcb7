// nad_display_options_test.cpp - the dialog "Darstellungsoptionen" driven by
// scripted clicks: every rule, one registered program, cancel, and a ticked
// switch without a program chosen.
#include "tests/support/nad_registry_env.h"
#include "tests/support/scripted_gui.h"
#include "tests/support/test_pictures.h"

#include "nad/nad_display_options.h"
#include "toolkit/view_area.h"

namespace {

// Geometry with three registry entries, the first time: the sheet is
// 320 x (130 + 3 x 18) = 320 x 184 around (640, 512): (480, 420)..(799, 603);
// the list area from (490, 459), the button area from (490, 575). A radio at
// content (x, y) answers a click at (area x + x - 5, area y + y - 3); the
// buttons lie at content (240, 1) and (262, 1).
void Click_All() { Platform_Push_Click(490 + 25, 459 + 17); }
void Click_Optimise() { Platform_Push_Click(490 + 25, 459 + 35); }
void Click_Entry(int i) { Platform_Push_Click(490 + 45, 459 + 55 + 18 * i); }
void Click_Cancel() { Platform_Push_Click(490 + 250, 575 + 10); }
void Click_Ok() { Platform_Push_Click(490 + 272, 575 + 10); }

void Look() { Keep_Picture("nad_display_options"); }

} // namespace

class Nad_Display_Options_Test : public Nad_Registry_Env {
protected:
    void SetUp() override
    {
        Nad_Registry_Env::SetUp();
        View_Area_Close_All();
        Reset_Scripted_Gui();
        NAD_DISPLAY_OPTIONS_CENTRE[0] = NAD_DISPLAY_OPTIONS_CENTRE[1] = -1;
        Platform_Set_Sheet_Wait_Hook(Look);
        Registry_File("Halle", "APP0050.DEF", "#NADS 5\n#NAME\n\xAEHalle\xAF\n#SERVICE\n\xAE" "Dach\xAF\n");
        Registry_File("Platte", "APP0060.DEF", "#NADS 4\n");
        Registry_File("Wand", "APP0070.DEF", "#NADS 12\n");
        Run_As(999); // not registered: every rule
    }
    void TearDown() override
    {
        Platform_Set_Sheet_Wait_Hook(nullptr);
        View_Area_Close_All();
        Platform_Reset_Prop_Sheets();
        Platform_Clear_Events();
        Nad_Registry_Env::TearDown();
    }
    static int Index_Of(int number)
    {
        for (int i = 0; i < APP_REGISTRY.count; ++i)
            if (APP_REGISTRY.entry[i].application_number == number)
                return i;
        return -1;
    }
};

TEST_F(Nad_Display_Options_Test, ChoicesAfterOkAndCancel)
{
    ASSERT_EQ(APP_REGISTRY.count, 3);
    ASSERT_EQ(APP_REGISTRY.found, 0);
    const int wall = Index_Of(70);
    ASSERT_GE(wall, 0);

    // One program: its mask and number, not every rule.
    Click_Optimise();
    Click_Entry(wall);
    Click_Ok();
    EXPECT_EQ(Nad_Display_Options(), 1);
    EXPECT_EQ(APP_NAD_GROUP_MASK, 12);
    EXPECT_EQ(APP_NUMBER_CACHE, 70);
    EXPECT_EQ(NAD_SHOW_ALL_RULES, 0);
    EXPECT_EQ(Platform_Prop_Sheet_Depth(), 0);

    // Cancel: 0, the values stay; the end of a script cancels too.
    Click_All();
    Click_Cancel();
    EXPECT_EQ(Nad_Display_Options(), 0);
    EXPECT_EQ(APP_NAD_GROUP_MASK, 12);
    EXPECT_EQ(Nad_Display_Options(), 0);

    // Every rule.
    Click_All();
    Click_Ok();
    EXPECT_EQ(Nad_Display_Options(), 1);
    EXPECT_EQ(APP_NAD_GROUP_MASK, 623);
    EXPECT_EQ(APP_NUMBER_CACHE, 0);
    EXPECT_EQ(NAD_SHOW_ALL_RULES, 1);
}

// The switch ticked with no program chosen counts as every rule; the rules
// then stay visible (the entry index is never used outside the registry).
TEST_F(Nad_Display_Options_Test, TickedWithoutProgram)
{
    APP_REGISTRY.current = -1;
    Click_Optimise();
    Click_Ok();
    EXPECT_EQ(Nad_Display_Options(), 1);
    EXPECT_EQ(APP_REGISTRY.found, 1);
    EXPECT_EQ(APP_NAD_GROUP_MASK, 623);
    EXPECT_EQ(APP_NUMBER_CACHE, 0);
    EXPECT_EQ(NAD_SHOW_ALL_RULES, 1);
    EXPECT_EQ(Nad_Rule_Shown(2, 5), 1);
    EXPECT_EQ(Nad_App_Has_Flags(), 1);
}

// An empty registry: the switch goes back to 0 and "ok" gives every rule.
TEST_F(Nad_Display_Options_Test, EmptyRegistry)
{
    Nad_App_Registry_Clear();
    APP_REGISTRY.found = 1;
    Platform_Push_Click(490 + 272, 548 + 10); // OK: the sheet is 130 px high, (480, 447)..(799, 576)
    EXPECT_EQ(Nad_Display_Options(), 1);
    EXPECT_EQ(APP_REGISTRY.found, 0);
    EXPECT_EQ(NAD_SHOW_ALL_RULES, 1);
    EXPECT_EQ(Nad_Ec0_Hook() + Nad_Ec3_Hook() + Nad_Ec3_1_Hook() + Nad_Ec3_8_Hook() + Nad_Ec5_Hook(), 0);
}
