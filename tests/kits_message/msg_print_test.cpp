// Message printer: the master switch, routing by output mode (console,
// list, message box, discard), the console redirection, markup pairs, the
// error/warning/hint wrappers and percent signs inside messages.
#include <gtest/gtest.h>

#include <string>

#include "frame/position_state.h"
#include "kits/message/msg_print.h"
#include "tests/support/message_boxes.h"
#include "tests/support/scripted_gui.h"

namespace {

// Follows a message from its format string to the place the output mode picks: 1 is the console, 2
// the current list, 3 nowhere, and 0 or 7 a message box. The tests set the mode, print, and then
// look at captured stdout, the recorded boxes or the list entries. Mode, switch and lists are
// globals, so Msg_Reset runs on both sides of each test, and mode 2 needs a list opened first.
class MsgPrint : public testing::Test {
protected:
    void SetUp() override
    {
        Reset_Scripted_Gui();
        Msg_Reset();
        REFRESH_MODE = 0;
    }
    void TearDown() override { Msg_Reset(); }
};

// Returns what print writes to stdout and ignores its result. The parameter is a plain function
// pointer, so only lambdas without captures fit, which is why the long strings further down are
// built inside the lambdas.
std::string Console(int (*print)())
{
    testing::internal::CaptureStdout();
    print();
    return testing::internal::GetCapturedStdout();
}

} // namespace

TEST_F(MsgPrint, SwitchedOffKitPrintsAndListsNothing)
{
    ASSERT_EQ(Msg_Open_List(), 0);
    Msg_Disable();
    for (int mode : {0, 1, 2, 4}) {
        Msg_Set_Output_Mode(mode);
        EXPECT_EQ(Msg_Print("Text %d", mode), 0) << mode;
    }
    EXPECT_EQ(Msg_Print_To_List("Liste"), 0);
    EXPECT_EQ(Msg_Error(2, "Fehler"), 0);
    EXPECT_EQ(Msg_List_Count(0), 0);
    EXPECT_TRUE(Message_Boxes().empty());
    // Naming a mode explicitly does not get round the switch either.
    EXPECT_EQ(Console([] { return Msg_Print_With_Mode(1, "Konsole"); }), "");

    Msg_Enable();
    Msg_Set_Output_Mode(2);
    const char *empty = "";
    EXPECT_EQ(Msg_Print(empty), 0); // an empty format does nothing
    EXPECT_EQ(Msg_Print(nullptr), 0);
    EXPECT_EQ(Msg_Print("Text"), 1);
    // The count of 1 also shows that the empty and null formats stored nothing.
    EXPECT_EQ(Msg_List_Count(0), 1);
}

TEST_F(MsgPrint, ModesRouteTheTextAndDropLeadingPairs)
{
    Msg_Set_Output_Mode(0);
    // Both leading pairs are dropped and the argument is filled in, while a pair inside the text,
    // as in the next message, stays.
    Msg_Print("^b^pFeld %s fehlt", "b");
    Msg_Set_Output_Mode(7); // every other mode is a message box too
    Msg_Print("x^by");
    ASSERT_EQ(Message_Boxes().size(), 2u);
    EXPECT_EQ(Message_Boxes()[0], "Feld b fehlt");
    EXPECT_EQ(Message_Boxes()[1], "x^by");

    Msg_Set_Output_Mode(1);
    // A digit after the caret makes a pair too, so ^2 goes as well. The closing ^b is not at the
    // start and is printed as it stands.
    EXPECT_EQ(Console([] { return Msg_Print("^b^2Hallo ^b"); }), "Hallo ^b\n");
    Msg_Set_Output_Mode(3);
    EXPECT_EQ(Console([] { return Msg_Print("weg"); }), "");
    // Still the two boxes from above: modes 1 and 3 opened none.
    EXPECT_EQ(Message_Boxes().size(), 2u);

    // Mode 2 keeps the pairs in the list.
    Msg_Open_List();
    Msg_Set_Output_Mode(2);
    Msg_Print("^bFett");
    EXPECT_STREQ(Msg_List_Entry(0, 0), "^bFett\n");
}

TEST_F(MsgPrint, ConsoleRedirectionTurnsModeFourIntoOneForGood)
{
    int target = 0;
    Msg_Set_Console_Redirect(&target);
    Msg_Set_Output_Mode(4);
    EXPECT_EQ(Console([] { return Msg_Print("^bZeile"); }), "Zeile\n");
    EXPECT_EQ(MSG_OUTPUT_MODE, 1);
    // Choosing mode 0 does not end the redirection: the next print goes to the console and leaves
    // the mode at 1.
    Msg_Set_Output_Mode(0);
    EXPECT_EQ(Console([] { return Msg_Print("Box"); }), "Box\n");
    EXPECT_EQ(MSG_OUTPUT_MODE, 1);
    EXPECT_TRUE(Message_Boxes().empty());
    // Mode 2 is not redirected.
    Msg_Open_List();
    Msg_Set_Output_Mode(2);
    Msg_Print("Liste");
    EXPECT_EQ(MSG_OUTPUT_MODE, 2);
    EXPECT_EQ(Msg_Current_List_Count(), 1);
}

TEST_F(MsgPrint, WithModeRestoresTheModeAndTheTextWindow)
{
    Msg_Set_Output_Mode(4);
    // Moves the text position away from its start, so that the restart to 20 can be seen below.
    MSG_TEXT_Y = 100;
    Msg_Open_List();
    EXPECT_EQ(Msg_Print_To_List("Eintrag"), 1);
    EXPECT_EQ(Msg_Current_List_Count(), 1);
    EXPECT_EQ(MSG_OUTPUT_MODE, 4);
    EXPECT_EQ(MSG_TEXT_X, 15); // restoring mode 4 restarts the window
    EXPECT_EQ(MSG_TEXT_Y, 20);
}

TEST_F(MsgPrint, WrappersComposeTheirTextsAndPrintPercentSigns)
{
    Msg_Set_Output_Mode(1);
    // Mode -1 means the current mode, here 1. The format is expanded first, then the prefix and
    // the "!" are put around it.
    EXPECT_EQ(Console([] { return Msg_Error(-1, "Anteil %d%% zu hoch", 120); }),
              "FEHLER: Anteil 120% zu hoch!\n");
    // The argument contains conversions of its own. If the composed text were used as a format
    // again, %s and %d would read arguments that do not exist.
    EXPECT_EQ(Console([] { return Msg_Warning_Default("%s", "100 %s %d"); }), "WARNUNG: 100 %s %d!\n");
    EXPECT_EQ(Console([] { return Msg_Print("%s", "5 %n %s"); }), "5 %n %s\n");
    EXPECT_EQ(Console([] { return Msg_Print_With_Mode(1, "%s", "%d%%"); }), "%d%%\n");

    // Under a given mode the wrappers leave the current mode as it was.
    Msg_Open_List();
    // Mode 2 sends the hint to the list, where its ^b stays; a hint ends in a full stop, errors
    // and warnings in "!".
    Msg_Hint(2, "%s", "50 % mehr");
    Msg_Error(0, "%s", "%x");
    EXPECT_EQ(MSG_OUTPUT_MODE, 1);
    EXPECT_STREQ(Msg_List_Entry(0, 0), "^bHINWEIS: 50 % mehr.\n");
    ASSERT_EQ(Message_Boxes().size(), 1u);
    EXPECT_EQ(Message_Boxes()[0], "FEHLER: %x!");
    Msg_Set_Output_Mode(2);
    Msg_Warning_Default("%s", "%s");
    EXPECT_STREQ(Msg_List_Entry(0, 1), "^bWARNUNG: %s!\n");
}

TEST_F(MsgPrint, TextsAreCutToTheirBuffers)
{
    const std::string long_text(700, 'a');
    Msg_Open_List();
    Msg_Set_Output_Mode(1);
    // The console keeps 500 characters of the 700 and then adds the line end.
    EXPECT_EQ(Console([] { return Msg_Print("%s", std::string(700, 'a').c_str()); }),
              std::string(500, 'a') + "\n");
    EXPECT_EQ(Console([] { return Msg_Error(-1, "%s", std::string(700, 'b').c_str()); }),
              "FEHLER: " + std::string(499 - 10, 'b') + "\n"); // 499 with "^bFEHLER: ", no room for "!"
    Msg_Set_Output_Mode(2);
    Msg_Print("%s", long_text.c_str());
    // The list keeps 498 characters, and the line end makes 499.
    EXPECT_EQ(std::string(Msg_List_Entry(0, 0)), std::string(498, 'a') + "\n");
    // The same long text again is a repetition.
    Msg_Print("%s", long_text.c_str());
    // The repetition has to be recognised on the cut text, because the full 700 characters would
    // not match the shorter entry.
    EXPECT_EQ(Msg_List_Count(0), 1);
}
