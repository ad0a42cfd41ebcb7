// Hint window, message boxes and questions of the message lists: window
// size from the list, the check box and its answer, lists that are not
// open, the console and refresh mode, and a hint window kept as a picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/position_state.h"
#include "kits/message/msg_hint_window.h"
#include "kits/message/msg_print.h"
#include "platform/gui/colour.h"
#include "platform/gui/input.h"
#include "tests/kits_sheet/sheet_fixture.h"
#include "tests/support/message_boxes.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/test_pictures.h"

namespace {

// What the hook saw of the running hint window.
struct Seen {
    int passes = 0;
    int max_height = 0, max_width = 0, hslider = 0;
    int box_x = 0, box_count = 0; // the check box's left end and how many
    std::string title;
};
Seen SEEN;
int TICK = 0;                  // 1: the first pass clicks the check box
const char *PICTURE = nullptr; // kept on the first pass when set

void Hint_Hook()
{
    ++SEEN.passes;
    const Sheet_Level *level = Sheet_Innermost_Level();
    if (SEEN.passes != 1 || !level)
        return;
    SEEN.max_height = level->sheet->max_height;
    SEEN.max_width = level->sheet->max_width;
    SEEN.hslider = level->panels[0].horizontal_slider;
    SEEN.title = level->sheet->title;
    const int area = level->areas[0];
    auto boxes = Items_Of(area, VIEW_ITEM_CHECK_BOX);
    SEEN.box_count = int(boxes.size());
    if (!boxes.empty())
        SEEN.box_x = boxes[0]->x - 20; // the box lies 20 pixels left of its item
    if (PICTURE)
        Keep_Picture(PICTURE);
    if (TICK && !boxes.empty()) {
        int x = 0, y = 0;
        View_Area_Get_Screen_Origin(area, &x, &y);
        Platform_Push_Click(x + boxes[0]->x - 15, y + boxes[0]->y - 4);
        Platform_Push_Sheet_Event(200);
    }
}

class HintWindow : public SheetTest {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        Msg_Reset();
        Msg_Reset_Hint_Window();
        REFRESH_MODE = 0;
        SEEN = Seen();
        TICK = 0;
        PICTURE = nullptr;
        Platform_Set_Sheet_Wait_Hook(Hint_Hook);
    }
    void TearDown() override
    {
        Platform_Set_Sheet_Wait_Hook(nullptr);
        Msg_Reset_Hint_Window();
        Msg_Reset();
        SheetTest::TearDown();
    }
    // Opens a list with the entries and makes it current.
    static int List_Of(const std::vector<std::string> &entries)
    {
        const int n = Msg_Open_List();
        for (const std::string &e : entries)
            Msg_Print_To_List("%s", e.c_str());
        return n;
    }
};

// A text whose label width in font 4096 (measured + 3) is exactly `width`,
// made of a wide and a narrow character; empty when none is found.
std::string Text_Of_Width(int width)
{
    for (const char *pair : {"Wi", "mi", "W.", "m.", "ai"})
        for (int a = 0; a < 200; ++a) {
            std::string s(size_t(a), pair[0]);
            while (Sheet_Label_Width(s.c_str(), 4096) < width && s.size() < 400)
                s += pair[1];
            if (Sheet_Label_Width(s.c_str(), 4096) == width)
                return s;
        }
    return "";
}

} // namespace

TEST_F(HintWindow, HeightFollowsTheEntriesAndTheCheckBox)
{
    const int n = List_Of({"^bHINWEIS: erste Zeile.", "zweite Zeile", "dritte Zeile"});
    Msg_Set_List_Title(n, "Programmhinweis");
    Msg_Show_Hint(n, 4);
    EXPECT_EQ(SEEN.max_height, 98); // 3 x 16 + 50
    EXPECT_EQ(SEEN.title, "Programmhinweis");
    EXPECT_EQ(SEEN.box_count, 0);
    EXPECT_EQ(MSG_OUTPUT_MODE, 4);
    EXPECT_EQ(MSG_HINT_LIST, n);

    SEEN = Seen();
    EXPECT_EQ(Msg_Ask_Show_Again(), 1); // the box was left clear
    EXPECT_EQ(SEEN.max_height, 118);   // 3 x 16 + 70
    EXPECT_EQ(SEEN.box_count, 1);
    EXPECT_EQ(MSG_HINT_ASK, 0);
}

TEST_F(HintWindow, WidthIsCappedWithASlider)
{
    const std::string wide = Text_Of_Width(900), narrow = Text_Of_Width(100);
    ASSERT_FALSE(wide.empty());
    ASSERT_FALSE(narrow.empty());
    const int n = List_Of({"kurz", wide});
    Msg_Show_Hint(n, 4);
    EXPECT_EQ(MSG_HINT_WIDTH, 800); // 900 + 40 is more than 800
    EXPECT_EQ(SEEN.max_width, 800);
    EXPECT_EQ(SEEN.hslider, 1);
    Msg_Close_List(n);

    SEEN = Seen();
    const int m = List_Of({narrow});
    Msg_Show_Hint(m, 4);
    EXPECT_EQ(MSG_HINT_WIDTH, 140); // 100 + 40
    EXPECT_EQ(SEEN.hslider, 0);
}

TEST_F(HintWindow, EmptyListPutsTheCheckBoxLeftOfTheArea)
{
    List_Of({});
    EXPECT_EQ(Msg_Ask_Show_Again(), 1);
    EXPECT_EQ(MSG_HINT_WIDTH, 40);
    EXPECT_EQ(SEEN.max_height, 70);
    EXPECT_EQ(SEEN.box_x, -103); // (40 - 245) / 2 = -102.5, away from zero
}

TEST_F(HintWindow, CheckBoxAnswers)
{
    List_Of({"Die Bewehrung liegt außerhalb des Querschnitts."});
    TICK = 1;
    EXPECT_EQ(Msg_Ask_Show_Again(), 0); // ticked: do not show again
    SEEN = Seen();
    EXPECT_EQ(Msg_Show_With_Check_Box("Für alle Lastfälle übernehmen"), 1);
    EXPECT_EQ(MSG_HINT_CHECK_LABEL, nullptr);
    SEEN = Seen();
    TICK = 0;
    EXPECT_EQ(Msg_Show_With_Check_Box("Für alle Lastfälle übernehmen"), 0);
    EXPECT_EQ(SEEN.box_count, 1);

    // The kit off, or no open list: nothing shown.
    SEEN = Seen();
    Msg_Disable();
    EXPECT_EQ(Msg_Ask_Show_Again(), 1);
    EXPECT_EQ(Msg_Show_With_Check_Box("x"), 0);
    EXPECT_EQ(Msg_Show_Current_List(4), 0);
    EXPECT_EQ(SEEN.passes, 0);
    Msg_Enable();
    Msg_Close_List(MSG_CURRENT_LIST);
    EXPECT_EQ(Msg_Ask_Show_Again(), 1);
    EXPECT_EQ(SEEN.passes, 0);
}

TEST_F(HintWindow, ListsThatAreNotOpenShowNothing)
{
    List_Of({"eins"});
    MSG_OUTPUT_MODE = 2;
    for (int n : {-1, 1, 9, 10, 1000}) {
        EXPECT_EQ(Msg_Show_Hint(n, 4), 0) << n;
        EXPECT_EQ(Msg_Show_Hint(n, 0), 0) << n;
        EXPECT_EQ(Msg_Show_List(n, 0), 0) << n;
    }
    EXPECT_EQ(SEEN.passes, 0);
    EXPECT_TRUE(Message_Boxes().empty());
    EXPECT_EQ(MSG_OUTPUT_MODE, 2);
}

TEST_F(HintWindow, MessageBoxAndRemarksShowTheFullTexts)
{
    Scratch_Dir dir;
    const int n = List_Of({"^bFEHLER: Betonstahl nicht gewählt!", "Bitte Eingabe prüfen"});
    Msg_Set_List_Symbol(n, 3);
    EXPECT_EQ(Msg_Show_List(n, 0), 1);
    const auto boxes = Message_Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("FEHLER: Betonstahl nicht gewählt!"), std::string::npos) << boxes[0];
    EXPECT_NE(boxes[0].find("Bitte Eingabe prüfen"), std::string::npos) << boxes[0];
    EXPECT_EQ(boxes[0].find("^b"), std::string::npos) << boxes[0];
    int x, y, font, symbol = 0;
    Platform_Notice_Settings(&x, &y, &font, &symbol);
    EXPECT_EQ(symbol, 3);

    const std::string path = dir.File("liste.vev");
    FILE *f = std::fopen(path.c_str(), "w");
    ASSERT_NE(f, nullptr);
    Msg_List_To_Remarks(f);
    std::fclose(f);
    const std::string list = Read_File(path);
    EXPECT_NE(list.find("FEHLER: Betonstahl nicht gewählt!"), std::string::npos) << list;
    EXPECT_NE(list.find("Bitte Eingabe prüfen"), std::string::npos) << list;
}

TEST_F(HintWindow, ConsoleAndQuestions)
{
    List_Of({"^bWARNUNG: Schub maßgebend!", "zweite Zeile"});
    testing::internal::CaptureStdout();
    EXPECT_EQ(Msg_Show_Current_List(1), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "WARNUNG: Schub maßgebend!\nzweite Zeile\n");
    EXPECT_EQ(MSG_OUTPUT_MODE, 1);
    // Under the console mode no question is asked.
    Platform_Push_Answer(1);
    EXPECT_EQ(Msg_Ask_Default_Yes(), 0);

    Platform_Log_Clear();
    MSG_OUTPUT_MODE = 0;
    EXPECT_EQ(Msg_Ask_Default_No(), 1); // the scripted answer
    EXPECT_EQ(Msg_Ask_Default_Yes(), 1); // no answer left: the default
    EXPECT_EQ(Msg_Ask_Default_No(), 0);
    int questions = 0;
    for (const std::string &line : Platform_Log_Lines())
        if (line.rfind("question: ", 0) == 0) {
            ++questions;
            EXPECT_NE(line.find("WARNUNG: Schub maßgebend!"), std::string::npos) << line;
        }
    EXPECT_EQ(questions, 3);
    Msg_Disable();
    EXPECT_EQ(Msg_Ask_Default_Yes(), 0);
}

TEST_F(HintWindow, RefreshModeShowsNoWindowAndAsksNothing)
{
    List_Of({"eins"});
    REFRESH_MODE = 1;
    EXPECT_EQ(Msg_Ask_Show_Again(), 1);
    EXPECT_EQ(Msg_Ask_Default_Yes(), 1);
    EXPECT_EQ(Msg_Ask_Default_No(), 0);
    REFRESH_MODE = 0;
    EXPECT_EQ(SEEN.passes, 0);
    for (const std::string &line : Platform_Log_Lines())
        EXPECT_NE(line.rfind("question: ", 0), 0u) << line;
}

TEST_F(HintWindow, HeldButtonDoesNotKeepTheWindowWaiting)
{
    List_Of({"eins"});
    M_LEFT = 1; // the click that opened the window is still down
    Msg_Show_Current_List(4);
    EXPECT_EQ(M_LEFT, 0);
    EXPECT_GE(SEEN.passes, 1);
}

TEST_F(HintWindow, WindowOnTheScreen)
{
    const int n = List_Of({"^bHINWEIS: Die Mindestbewehrung ist maßgebend.",
                           "Die Querschnittsfläche wurde aus den Eingaben ermittelt.",
                           "^pkleine Schrift"});
    Msg_Set_List_Title(n, "Programmhinweis");
    Msg_Set_Hint_Background(Nearest_RGB_Color(255, 255, 204));
    PICTURE = "msg_hint_window";
    EXPECT_EQ(Msg_Ask_Show_Again(), 1);
    EXPECT_EQ(SEEN.passes >= 1, true);
}
