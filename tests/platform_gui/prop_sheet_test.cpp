// prop_sheet_test.cpp - property sheets: nesting, the scripted wait (clicks,
// sheet events, escape areas, help, the break value of an empty queue, the
// close request), displacement, frames kept on the screen and the drawn
// sheet in the saved picture; number fields, radio buttons with their texts
// and the special-character chooser.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/desktop/frame_window.h"
#include "platform/gui/colour.h"
#include "platform/gui/event_queue.h"
#include "platform/gui/input.h"
#include "platform/gui/message.h"
#include "platform/gui/prop_sheet.h"
#include "platform/gui/screen.h"
#include "platform/gui/scroll_area.h"
#include "platform/gui/sheet_fields.h"
#include "platform/gui/special_character.h"
#include "platform/log.h"
#include "tests/support/scripted_gui.h"

namespace {
class PropSheetTest : public testing::Test {
protected:
    void SetUp() override { Reset_Scripted_Gui(); }
    void TearDown() override
    {
        Platform_Reset_Prop_Sheets();
        Platform_Reset_Scrollable_Areas();
        Platform_Clear_Events();
        ORVSetCloseFct(nullptr);
    }

    // A dialog as the output-control form builds it: break 9, help, OK 8.
    struct Dialog {
        int x0 = 400, y0 = 300, x1 = 779, y1 = 700;
        int cancel = 0, help = 0, ok = 0, area = 0;
    };
    static Dialog Open_Dialog(const char *title)
    {
        Dialog d;
        Define_Prop_Sheet(d.x0, d.y0, d.x1, d.y1, 1, 1, title, 10, 1);
        d.cancel = Add_Single_Button_to_PS(d.x0 + 14, d.y1 - 29, 1, 9, 0, SYMBOLIC_BREAK_RASTER, 0);
        d.help = Add_Help_to_PS((d.x0 + d.x1) / 2 - 10, d.y1 - 29, 1, 0, 0, "ec2_ausdruck");
        d.ok = Add_Single_Button_to_PS(d.x1 - 40, d.y1 - 29, 1, 8, 0, SYMBOLIC_OK_RASTER, 0);
        d.area = Add_Escape_Area_to_PS(d.x0 + 10, d.y0 + 42, d.x1 - 30, d.y1 - 45, 1, 1);
        Set_Escape_Area_to_MouseMoveEvent(d.area, 1);
        Activate_Prop_Sheet();
        return d;
    }
    static void Click_Button(int button)
    {
        int x0, y0, x1, y1;
        ASSERT_TRUE(Platform_Prop_Sheet_Button_Rect(button, &x0, &y0, &x1, &y1));
        Platform_Push_Click((x0 + x1) / 2, (y0 + y1) / 2);
    }
};

int Close_Says_Go_On()
{
    return 0;
}

int Close_Says_End()
{
    return 0x8000;
}
} // namespace

// What each kind of scripted input answers on the dialog above.
TEST_F(PropSheetTest, WaitAnswersButtonsEventsAndEscapeAreas)
{
    Dialog d = Open_Dialog("Ausdrucksteuerung");
    Click_Button(d.ok);
    EXPECT_EQ(Edit_Prop_Sheet(), 8);
    EXPECT_EQ(M_LEFT, 1); // the click is seen as the button held down

    Click_Button(d.cancel);
    EXPECT_EQ(Edit_Prop_Sheet(), 9);

    Platform_Push_Sheet_Event(42);
    EXPECT_EQ(Edit_Prop_Sheet(), 42);

    Platform_Push_Click(d.x0 + 50, d.y0 + 60); // in the escape area
    EXPECT_EQ(Edit_Prop_Sheet(), 1);
    Platform_Push_Move(d.x0 + 60, d.y0 + 80); // it reports moves too
    EXPECT_EQ(Edit_Prop_Sheet(), 1);

    // Clicks beside everything, keys and the help button do not end the
    // wait; the help topic is shown.
    Platform_Push_Click(d.x0 + 3, d.y0 + 30);
    Platform_Push_Key(13);
    Click_Button(d.help);
    Click_Button(d.ok);
    EXPECT_EQ(Edit_Prop_Sheet(), 8);
    std::vector<std::string> log = Platform_Log_Lines();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], "help: topic ec2_ausdruck");
}

TEST_F(PropSheetTest, InactiveElementsAndPlainMovesDoNotAnswer)
{
    Dialog d = Open_Dialog("x");
    Set_Escape_Area_to_MouseMoveEvent(d.area, 0);
    Platform_Push_Move(d.x0 + 60, d.y0 + 80);
    Change_Activity_PS(d.ok, 0);
    Click_Button(d.ok); // the button is inactive: nothing there
    EXPECT_EQ(Edit_Prop_Sheet(), 9); // queue used up: break value
    EXPECT_EQ(Platform_Pending_Events(), 0);
}

TEST_F(PropSheetTest, EmptyQueueAnswersTheBreakValue)
{
    Open_Dialog("a");
    EXPECT_EQ(Edit_Prop_Sheet(), 9); // the SYMBOLIC_BREAK_RASTER button
    Set_Windows_Break_Button(2);
    EXPECT_EQ(Edit_Prop_Sheet(), 2); // the window's close button wins
}

int SOMETIMES_CALLS = 0;
void Count_Sometimes_Call()
{
    ++SOMETIMES_CALLS;
}

// The idle function set for the waits is called once as each wait begins.
TEST_F(PropSheetTest, WaitCallsTheIdleFunction)
{
    SOMETIMES_CALLS = 0;
    Open_Dialog("a");
    Set_CallSometimesFunc_to_PS(Count_Sometimes_Call);
    EXPECT_EQ(Edit_Prop_Sheet(), 9);
    EXPECT_EQ(Edit_Prop_Sheet(), 9);
    EXPECT_EQ(SOMETIMES_CALLS, 2);
    Set_CallSometimesFunc_to_PS(nullptr);
    EXPECT_EQ(Edit_Prop_Sheet(), 9);
    EXPECT_EQ(SOMETIMES_CALLS, 2);
}

TEST_F(PropSheetTest, SheetsNestAndUndefineReturnsToTheEnclosingSheet)
{
    Dialog outer = Open_Dialog("aussen");
    Define_Prop_Sheet(500, 400, 700, 500, 1, 1, "innen", 10, 1);
    int inner_ok = Add_Single_Button_to_PS(650, 470, 1, 2, 0, SYMBOLIC_OK_RASTER, 0);
    Add_Single_Button_to_PS(510, 470, 1, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Activate_Prop_Sheet();
    EXPECT_EQ(Platform_Prop_Sheet_Depth(), 2);
    EXPECT_STREQ(Platform_Prop_Sheet_Title(), "innen");

    // The outer OK button lies outside the inner sheet: not its element.
    Click_Button(inner_ok);
    EXPECT_EQ(Edit_Prop_Sheet(), 2);
    EXPECT_EQ(Edit_Prop_Sheet(), 1);
    Undefine_Prop_Sheet();
    EXPECT_EQ(Platform_Element_Activity(inner_ok), 0); // gone with its sheet

    EXPECT_EQ(Platform_Prop_Sheet_Depth(), 1);
    EXPECT_STREQ(Platform_Prop_Sheet_Title(), "aussen");
    Click_Button(outer.ok);
    EXPECT_EQ(Edit_Prop_Sheet(), 8);
    EXPECT_EQ(Edit_Prop_Sheet(), 9);
    Undefine_Prop_Sheet();
    EXPECT_EQ(Platform_Prop_Sheet_Depth(), 0);
    EXPECT_EQ(Edit_Prop_Sheet(), 0); // no sheet: nothing to wait for
}

TEST_F(PropSheetTest, DisplacementFollowsTheDraggedSheet)
{
    Dialog d = Open_Dialog("a");
    int dx = -1, dy = -1;
    Prop_Sheet_Displacement(&dx, &dy);
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dy, 0);
    Platform_Drag_Prop_Sheet(30, -20);
    EXPECT_EQ(dx, 30);
    EXPECT_EQ(dy, -20);
    int ix, iy;
    Inquire_Prop_Sheet_Displacement(&ix, &iy);
    EXPECT_EQ(ix, 30);
    EXPECT_EQ(iy, -20);

    // The buttons moved with the sheet: a click at the old place misses.
    Platform_Push_Click(d.x1 - 40 + 5, d.y1 - 29 + 5);
    Platform_Push_Click(d.x1 - 40 + 5 + 30, d.y1 - 29 + 5 - 20);
    EXPECT_EQ(Edit_Prop_Sheet(), 8);

    // A scripted drag moves the sheet on while the wait goes on.
    Platform_Push_Drag(5, 5);
    Platform_Push_Sheet_Event(77);
    EXPECT_EQ(Edit_Prop_Sheet(), 77);
    EXPECT_EQ(dx, 35);
    EXPECT_EQ(dy, -15);
    int x0, y0;
    ASSERT_TRUE(Platform_Prop_Sheet_Rect(&x0, &y0, nullptr, nullptr));
    EXPECT_EQ(x0, d.x0 + 35);
    EXPECT_EQ(y0, d.y0 - 15);
    Platform_Drag_Prop_Sheet(-5, -5);

    // A nested sheet starts undisplaced; the outer one's comes back after it.
    Define_Prop_Sheet(500, 400, 700, 500, 1, 1, "innen", 10, 1);
    Inquire_Prop_Sheet_Displacement(&ix, &iy);
    EXPECT_EQ(ix, 0);
    Undefine_Prop_Sheet();
    Inquire_Prop_Sheet_Displacement(&ix, &iy);
    EXPECT_EQ(ix, 30);
    EXPECT_EQ(iy, -20);
}

TEST_F(PropSheetTest, FramesAreKeptInsideTheBase)
{
    struct Case {
        int in[4];
        int out[4];
    } cases[] = {
        {{100, 100, 300, 200}, {100, 100, 300, 200}},     // inside: unchanged
        {{-50, -40, 149, 59}, {2, 2, 201, 101}},          // off top-left
        {{1200, 1000, 1399, 1099}, {1071, 915, 1270, 1014}}, // off bottom-right
        {{300, 200, 100, 100}, {100, 100, 300, 200}},     // corners swapped
        {{-5, 10, 1399, 20}, {2, 10, 1406, 20}},          // wider than the base
    };
    for (const Case &c : cases) {
        int x0 = c.in[0], y0 = c.in[1], x1 = c.in[2], y1 = c.in[3];
        Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
        EXPECT_EQ(x0, c.out[0]) << c.in[0];
        EXPECT_EQ(y0, c.out[1]) << c.in[0];
        EXPECT_EQ(x1, c.out[2]) << c.in[0];
        EXPECT_EQ(y1, c.out[3]) << c.in[0];
    }
}

TEST_F(PropSheetTest, MouseGoesToTheMiddleOfTheButton)
{
    Dialog d = Open_Dialog("a");
    Move_Mouse_Cursor_to_Button_of_PS(d.cancel, 0, 0);
    EXPECT_EQ(M_XPOS, d.x0 + 14 + 12);
    EXPECT_EQ(M_YPOS, d.y1 - 29 + 10);
}

TEST_F(PropSheetTest, DrawnSheetIsInTheSavedPictureAndGoesAway)
{
    pxFgc(WHITE_CI);
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Dialog d = Open_Dialog("Ausdrucksteuerung");
    Draw_Funny_Text_to_PS(d.x0 + 20, d.y0 + 60, "Hallo", 0x1002, 2);

    std::string path = testing::TempDir() + "sheet" + std::to_string(getpid()) + ".png";
    ASSERT_EQ(Platform_Save_Screen(path.c_str()), 0);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
    image.format = PNG_FORMAT_RGB;
    std::vector<unsigned char> rgb(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
    png_image_free(&image);
    unlink(path.c_str());
    auto at = [&](int x, int y) {
        size_t i = (size_t(y) * NPIXEL_X + x) * 3;
        return uint32_t(rgb[i]) << 16 | uint32_t(rgb[i + 1]) << 8 | rgb[i + 2];
    };
    EXPECT_EQ(at(d.x0, d.y0 + 100), 0x000000u);                        // frame
    EXPECT_EQ(at(d.x1 - 5, d.y0 + 10), Platform_Color_RGB(Nearest_Color_Index(0, 51, 153))); // title bar
    EXPECT_EQ(at(d.x0 + 100, d.y0 + 100), Platform_Color_RGB(GetORVColor(-1)));      // panel
    EXPECT_EQ(at(d.x0 + 14 + 2, d.y1 - 29 + 2), Platform_Color_RGB(BUTTON_CI));     // button face
    EXPECT_EQ(at(d.x0 - 1, d.y0), 0xFFFFFFu); // outside: untouched
    bool title_text = false, cross = false, label = false;
    for (int y = d.y0 + 2; y < d.y0 + 24; ++y)
        for (int x = d.x0 + 8; x < d.x0 + 120; ++x)
            title_text |= at(x, y) == 0xFFFFFFu;
    for (int y = d.y1 - 29; y < d.y1 - 7; ++y)
        for (int x = d.x0 + 14; x < d.x0 + 40; ++x)
            cross |= at(x, y) == Platform_Color_RGB(RED_CI);
    for (int y = d.y0 + 45; y < d.y0 + 65; ++y)
        for (int x = d.x0 + 20; x < d.x0 + 60; ++x)
            label |= at(x, y) == Platform_Color_RGB(GetORVColor(-6));
    EXPECT_TRUE(title_text);
    EXPECT_TRUE(cross);
    EXPECT_TRUE(label);

    Undefine_Prop_Sheet(); // the screen under the sheet comes back
    EXPECT_EQ(Platform_Screen_Pixel(d.x0, d.y0 + 100), 0xFFFFFF);
    EXPECT_EQ(Platform_Screen_Pixel(d.x0 + 100, d.y0 + 100), 0xFFFFFF);
}

TEST_F(PropSheetTest, SheetAreasAreDrawnOnActivationAndGoWithTheSheet)
{
    static int calls;
    calls = 0;
    Define_Prop_Sheet(100, 100, 400, 400, 1, 1, "t", 10, 1);
    Set_Windows_Break_Button(2);
    int area = Add_Scrollable_Area_to_PS(110, 140, 390, 380, 1, 0, 10, 10,
                                         [](int, int, int, int, int, int, int, void *) { ++calls; },
                                         nullptr, 1);
    EXPECT_EQ(calls, 0);
    Activate_Prop_Sheet();
    EXPECT_EQ(calls, 1); // drawn over the sheet's background
    Undefine_Prop_Sheet();
    EXPECT_FALSE(Platform_Scrollable_Area_Info(area, nullptr, nullptr, nullptr, nullptr, nullptr,
                                               nullptr));
}

// A draw callback that removes its own sheet while the user drags it: the
// wait finds no sheet left and answers 0 instead of using the removed one.
TEST_F(PropSheetTest, WaitSurvivesASheetRemovedByItsDrawCallback)
{
    static int calls;
    calls = 0;
    Define_Prop_Sheet(100, 100, 400, 400, 1, 1, "t", 10, 1);
    Set_Windows_Break_Button(2);
    Add_Scrollable_Area_to_PS(110, 140, 390, 380, 1, 0, 10, 10,
                              [](int, int, int, int, int, int, int, void *) {
                                  if (++calls == 2) // the redraw after the drag
                                      Undefine_Prop_Sheet();
                              },
                              nullptr, 1);
    Activate_Prop_Sheet();
    Platform_Push_Drag(5, 5);
    Platform_Push_Sheet_Event(7);
    EXPECT_EQ(Edit_Prop_Sheet(), 0);
    EXPECT_EQ(Platform_Prop_Sheet_Depth(), 0);
    EXPECT_EQ(Platform_Pending_Events(), 1); // nothing taken for a removed sheet
}

// The full-screen main sheet has no break value: on an empty queue the
// desktop's close handler decides.
TEST_F(PropSheetTest, MainSheetWithoutEventsAsksTheCloseHandler)
{
    Set_NoFrameFlag_to_Next_PropSheet();
    Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, "", 120, 1);
    Activate_Prop_Sheet();
    ORVSetCloseFct(Close_Says_Go_On);
    EXPECT_EQ(Edit_Prop_Sheet(), 0);
    EXPECT_EQ(Platform_Log_Lines().back(), "close: request");
    ORVSetCloseFct(Close_Says_End);
    EXPECT_EXIT(Edit_Prop_Sheet(), testing::ExitedWithCode(0), "");
}

// Escape cancels a sheet as its way out does (cancel button, the window's
// close button, a popup's click outside), also when a view area's wait has
// moved the key into the keyboard buffer; a sheet without a way out drops
// it and waits on, without asking the close handler.
TEST_F(PropSheetTest, EscapeCancelsEverySheetWithAWayOut)
{
    Dialog d = Open_Dialog("Escape");
    Platform_Push_Key('a');
    Platform_Push_Key(27);
    Click_Button(d.ok);
    EXPECT_EQ(Edit_Prop_Sheet(), 9); // the cancel button's value, not OK
    EXPECT_EQ(Edit_Prop_Sheet(), 8);

    Platform_Push_Key(27);
    ORV_MESSAGE message;
    InitORVMessage(&message);
    EXPECT_EQ(GetORVMessage(0x1400a, &message), ORV_MSG_KEY); // announced, not taken
    Click_Button(d.ok);
    EXPECT_EQ(Edit_Prop_Sheet(), 9);
    EXPECT_EQ(hitkey(), -1);
    EXPECT_EQ(Edit_Prop_Sheet(), 8);

    Set_Windows_Break_Button(2);
    Platform_Push_Key(27);
    EXPECT_EQ(Edit_Prop_Sheet(), 2);
    Undefine_Prop_Sheet();

    Define_Prop_Sheet(100, 100, 300, 200, 0, 0, "", 4, 1); // a popup
    Set_ClickOutsideEvent_to_PS(77);
    Activate_Prop_Sheet();
    Platform_Push_Key(27);
    Platform_Push_Sheet_Event(5);
    EXPECT_EQ(Edit_Prop_Sheet(), 77);
    EXPECT_EQ(Edit_Prop_Sheet(), 5);
    Undefine_Prop_Sheet();

    Set_NoFrameFlag_to_Next_PropSheet();
    Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, "", 120, 1);
    Activate_Prop_Sheet();
    ORVSetCloseFct(Close_Says_End);
    Platform_Push_Key(27);
    Platform_Push_Sheet_Event(5);
    EXPECT_EQ(Edit_Prop_Sheet(), 5);
    Platform_Push_Key(27);
    InitORVMessage(&message);
    GetORVMessage(0x1400a, &message);
    Platform_Push_Sheet_Event(6);
    EXPECT_EQ(Edit_Prop_Sheet(), 6);
    EXPECT_EQ(hitkey(), -1); // dropped
}

namespace {
void Type_Line(const char *text)
{
    for (const char *p = text; *p; ++p)
        Platform_Push_Key((unsigned char)*p);
    Platform_Push_Key(13);
}
} // namespace

TEST_F(PropSheetTest, RadiosFieldsAndTheirEvents)
{
    Define_Prop_Sheet(400, 300, 700, 500, 1, 1, "Felder", 10, 1);
    int choice = 1;
    double count = 3, factor = 1.5;
    int one = Add_Alternativ_Button_to_PS(420, 340, 1, 3, &choice, 1, RADIO_BUTTON_LAYOUT);
    Add_Aligned_Connected_Text_to_Button_of_PS(one, 438, 351, "eins", 4096, BLACK_CI);
    int two = Add_Alternativ_Button_to_PS(420, 360, 1, 3, &choice, 2, RADIO_BUTTON_LAYOUT);
    Add_Aligned_Connected_Text_to_Button_of_PS(two, 438, 371, "zwei", 4096, BLACK_CI);
    int counted = Add_Float_to_PS(420, 400, 5, "%5.0f", 1, 7, &count);
    int quiet = Add_Float_to_PS(520, 400, 6, "%6.2f", 0, 0, &factor);
    Add_Single_Button_to_PS(420, 460, 1, 2, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Activate_Prop_Sheet();
    if (const char *dir = std::getenv("K7_PICTURE_DIR"))
        Platform_Save_Screen((std::string(dir) + "/sheet_fields.png").c_str());
    // The chosen radio shows its dot (centre of the 13-pixel glyph), the
    // other one only its ring; the field's box is white while active.
    EXPECT_EQ(Platform_Screen_Pixel(426, 346), int32_t(Platform_Color_RGB(BLACK_CI)));
    EXPECT_NE(Platform_Screen_Pixel(426, 366), int32_t(Platform_Color_RGB(BLACK_CI)));
    EXPECT_EQ(Platform_Screen_Pixel(421, 401), int32_t(Platform_Color_RGB(WHITE_CI)));
    EXPECT_NE(Platform_Screen_Pixel(521, 401), int32_t(Platform_Color_RGB(WHITE_CI)));

    Platform_Push_Click(445, 367); // on the text "zwei"
    EXPECT_EQ(Edit_Prop_Sheet(), 3);
    EXPECT_EQ(choice, 2);
    EXPECT_EQ(Platform_Screen_Pixel(426, 366), int32_t(Platform_Color_RGB(BLACK_CI)));
    // The inactive field ignores the click and the typing; the active one
    // takes "12" and answers its event 7.
    Platform_Push_Click(525, 405);
    Platform_Push_Click(425, 405);
    Type_Line("12");
    EXPECT_EQ(Edit_Prop_Sheet(), 7);
    EXPECT_EQ(count, 12.0);
    EXPECT_EQ(factor, 1.5);
    // Switched on, a field with event 0 takes the value and the wait goes
    // on to the next event.
    Change_Activity_PS(quiet, 1);
    Redraw_Float_of_PS(quiet);
    Platform_Push_Click(525, 405);
    Type_Line("2,25");
    Platform_Push_Sheet_Event(9);
    EXPECT_EQ(Edit_Prop_Sheet(), 9);
    EXPECT_EQ(factor, 2.25);
    int x0, y0, x1, y1;
    ASSERT_TRUE(Platform_Sheet_Field_Rect(counted, &x0, &y0, &x1, &y1));
    EXPECT_EQ(x0, 420);
    EXPECT_EQ(y1, 418);
    Undefine_Prop_Sheet();
    EXPECT_FALSE(Platform_Sheet_Field_Rect(counted, nullptr, nullptr, nullptr, nullptr));
}

TEST_F(PropSheetTest, SpecialCharacterChooserAnswersTheCodeOrMinusOne)
{
    int x0, y0, x1, y1;
    ASSERT_TRUE(Platform_Special_Character_Button_Rect(0xE1, &x0, &y0, &x1, &y1)); // ß
    Platform_Push_Click((x0 + x1) / 2, (y0 + y1) / 2);
    EXPECT_EQ(Get_UserSelected_SpecialCharacter(), 0xE1);
    Platform_Push_Sheet_Event(SPECIAL_CHARACTER_EVENT + 65);
    EXPECT_EQ(Get_UserSelected_SpecialCharacter(), 65);
    EXPECT_EQ(Get_UserSelected_SpecialCharacter(), -1); // nothing scripted: cancelled
    EXPECT_EQ(Platform_Prop_Sheet_Depth(), 0);
    EXPECT_FALSE(Platform_Special_Character_Button_Rect(127, nullptr, nullptr, nullptr, nullptr));
}
