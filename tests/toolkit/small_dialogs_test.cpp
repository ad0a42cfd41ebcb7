// small_dialogs_test.cpp - the question sheet driven by scripted clicks,
// the number-field validators, the picture buttons that raise a form's flag
// at the drawing after their click, and the 100-pixel progress bar.
#include <cmath>
#include <limits>
#include <string>

#include "platform/gui/prop_sheet.h"
#include "platform/gui/sheet_base.h"
#include "tests/support/test_pictures.h"
#include "tests/toolkit/view_area_fixture.h"
#include "toolkit/field_validators.h"
#include "toolkit/picture_buttons.h"
#include "toolkit/progress_bar_item.h"
#include "toolkit/question_sheet.h"

namespace {
int32_t Rgb(int ci)
{
    return int32_t(Platform_Color_RGB(ci));
}

bool Logged(const std::string &text)
{
    for (const auto &line : Platform_Log_Lines())
        if (line.find(text) != std::string::npos)
            return true;
    return false;
}

class SmallDialogsTest : public ViewAreaTest {
protected:
    void SetUp() override
    {
        ViewAreaTest::SetUp();
        Platform_Reset_Prop_Sheets();
        Set_Prop_Sheet_Screen_Base(2, 2, NPIXEL_X - 10, NPIXEL_Y - 10);
        QUESTION_SHEET_CENTRE[0] = QUESTION_SHEET_CENTRE[1] = -1;
    }
    void TearDown() override
    {
        ViewAreaTest::TearDown();
        Platform_Reset_Prop_Sheets();
    }
};

// ---- Question sheet ----------------------------------------------------------

// What the drawer saw: calls, its arguments, and on its second call (the
// sheet then shows the first drawing) the title, the mouse and pixels.
struct Drawer_Record {
    int calls = 0;
    int x = 0, y = 0;
    void *user = nullptr;
    int mouse_x = 0, mouse_y = 0; // at the first call
    std::string title;
    int32_t text_pixel_ink = 0;   // a text pixel found in the area
};

void Record_Drawer(int area, int x, int *y, void *user)
{
    Drawer_Record *r = static_cast<Drawer_Record *>(user);
    if (r->calls == 0) {
        r->mouse_x = M_XPOS;
        r->mouse_y = M_YPOS;
    }
    if (r->calls == 1) {
        r->title = Platform_Prop_Sheet_Title();
        int ox = 0, oy = 0;
        View_Area_Get_Screen_Origin(area, &ox, &oy);
        // "Frage" in black from (20, 20) on: some pixel of its first letter.
        for (int px = ox + 20; px < ox + 28 && !r->text_pixel_ink; ++px)
            for (int py = oy + 10; py <= oy + 20; ++py)
                if (Platform_Screen_Pixel(px, py) == Rgb(Nearest_RGB_Color(0, 0, 0)))
                    r->text_pixel_ink = 1;
        Keep_Picture("question_sheet");
    }
    ++r->calls;
    r->x = x;
    r->y = *y;
    r->user = user;
    View_Area_Add_Text(area, x, *y, "Frage", 0x1000, Nearest_RGB_Color(0, 0, 0), 0);
    *y += 18;
}

TEST_F(SmallDialogsTest, QuestionSheetInItsThreeModes)
{
    // A text area of 300 x 100: the sheet is 320 x 185 around the screen's
    // middle (640, 512): (480, 420)..(799, 604); cancel at (510, 576), OK at
    // (749, 576), each 26 x 22.
    struct Case {
        int mode;
        const char *title;
        bool ok_button;
        int click_x; // the button the user clicks
        int answer;
        int mouse_x; // the button the mouse was put on (its middle)
    } cases[] = {
        {-1, "Info", false, 510, 0, 522},
        {0, "Nachfrage", true, 749, 1, 522},
        {0, "Nachfrage", true, 510, 0, 522},
        {1, "Nachfrage", true, 749, 1, 761},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        QUESTION_SHEET_CENTRE[0] = -1;
        Platform_Log_Clear();
        Drawer_Record r;
        Platform_Push_Click(600, 500); // in the text area: drawn again
        if (!c.ok_button)
            Platform_Push_Click(749, 590); // OK's place: nothing there
        Platform_Push_Click(c.click_x, 590);
        EXPECT_EQ(Show_Question_Sheet(c.mode, 300, 100, nullptr, &r, Record_Drawer), c.answer);
        EXPECT_EQ(Platform_Prop_Sheet_Depth(), 0);
        EXPECT_GE(r.calls, 2);
        EXPECT_EQ(r.x, 20);
        EXPECT_EQ(r.y, 20);
        EXPECT_EQ(r.user, &r);
        EXPECT_EQ(r.title, c.title);
        EXPECT_EQ(r.mouse_x, c.mouse_x);
        EXPECT_EQ(r.mouse_y, 586);
        EXPECT_EQ(r.text_pixel_ink, 1);
        EXPECT_TRUE(Logged(std::string("question: sheet ") + c.title));
    }
    // Nothing left to answer (the end of a script): cancel.
    EXPECT_EQ(Show_Question_Sheet(1, 300, 100, nullptr, nullptr, nullptr), 0);
}

TEST_F(SmallDialogsTest, QuestionSheetHelpAndRememberedPlace)
{
    Drawer_Record r;
    // Help button at ((480 + 799) / 2 - 10, 576) = (629, 576): shows the
    // topic and the wait goes on; the user drags the sheet, then OK.
    Platform_Push_Click(635, 585);
    Platform_Push_Drag(40, -30);
    Platform_Push_Click(749 + 40, 590 - 30);
    EXPECT_EQ(Show_Question_Sheet(1, 300, 100, "topic_x", &r, Record_Drawer), 1);
    EXPECT_TRUE(Logged("help: topic topic_x"));
    EXPECT_EQ(QUESTION_SHEET_CENTRE[0], 640 + 40);
    EXPECT_EQ(QUESTION_SHEET_CENTRE[1], 512 - 30);
    // Opened again, it stands where the user left it: OK at (789, 546).
    Platform_Push_Click(789, 560);
    EXPECT_EQ(Show_Question_Sheet(1, 300, 100, nullptr, nullptr, nullptr), 1);
}

// ---- Validators ----------------------------------------------------------------

TEST(FieldValidators, EachValidatorOverTheSameValues)
{
    const double in[5] = {-0.5, 0.0, 0.5, 1.0, 1.5};
    struct Case {
        const char *name;
        int (*check)(double *, int);
        double out[5];
    } cases[] = {
        {"Clamp_Nonnegative", Clamp_Nonnegative, {0.0, 0.0, 0.5, 1.0, 1.5}},
        {"Clamp_At_Least_One", Clamp_At_Least_One, {1.0, 1.0, 1.0, 1.0, 1.5}},
        {"Clamp_Zero_To_One", Clamp_Zero_To_One, {0.0, 0.0, 0.5, 1.0, 1.0}},
        {"Make_Absolute", Make_Absolute, {0.5, 0.0, 0.5, 1.0, 1.5}},
    };
    for (const Case &c : cases)
        for (int i = 0; i < 5; ++i) {
            double v = in[i];
            EXPECT_EQ(c.check(&v, 0), 0);
            EXPECT_EQ(v, c.out[i]) << c.name << " of " << in[i];
            EXPECT_EQ(c.check(nullptr, 0), 0); // nothing to change
        }
}

// ---- Picture buttons ---------------------------------------------------------

class PictureButtonsTest : public ViewAreaTest {
protected:
    static const int AX = 100, AY = 100; // the area's screen origin
    int slot = -1;
    int flag = 0;
    void SetUp() override
    {
        ViewAreaTest::SetUp();
        slot = View_Area_Create(AX, AY, 600, 400, 0, 0);
        ASSERT_GE(slot, 0);
    }
    // One drawing of the form: the buttons it holds, each bound to `flag`.
    void Draw(bool with_buttons)
    {
        View_Area_Clear(slot);
        View_Area_Add_Text(slot, 10, 200, "Seite", 0x1000, 0, 0);
        if (with_buttons) {
            Add_Action_Button(slot, 60, 40, &flag, "Daten", 0);   // hot spot (40, 31)..(83, 44)
            Add_UpDown_Button(slot, 200, 40, &flag);              // (200, 28)..(215, 45)
            Add_Hot_Spot_Button(slot, 300, 30, 340, 50, &flag, ""); // bare
            Add_Work_Button(slot, 60, 100, &flag, "Rechnen");     // (40, 91)..(95, 104)
        }
        View_Area_Finish(slot);
    }
};

TEST_F(PictureButtonsTest, AClickRaisesTheFlagOnceAtTheNextDrawing)
{
    struct Case {
        int x, y; // content point clicked
        int value;
    } cases[] = {{45, 35, 1}, {80, 40, 1}, {205, 30, 1}, {205, 42, 2}, {320, 40, 1}, {90, 98, 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        Draw(true);
        flag = 0;
        EXPECT_EQ(Click(slot, AX + c.x, AY + c.y), 1);
        EXPECT_EQ(flag, 0); // not before the form is drawn again
        Draw(true);
        EXPECT_EQ(flag, c.value);
        flag = 0; // the form acts and resets it
        Draw(true);
        EXPECT_EQ(flag, 0); // exactly once
    }
    // Beside the text of the action button ("Daten": 5 x 6 pixels from x 40
    // to 83): nothing.
    Draw(true);
    Click(slot, AX + 86, AY + 40);
    Draw(true);
    EXPECT_EQ(flag, 0);
}

TEST_F(PictureButtonsTest, AClickNoDrawingConsumedIsForgotten)
{
    Draw(true);
    flag = 0;
    Click(slot, AX + 45, AY + 35);
    Draw(false); // the page changed before the button was drawn again
    Draw(true);  // a later page with a button on the same flag
    EXPECT_EQ(flag, 0);
    // Closing the area forgets a click too.
    Click(slot, AX + 45, AY + 35);
    View_Area_Close(slot);
    slot = View_Area_Create(AX, AY, 600, 400, 0, 0);
    Draw(true);
    EXPECT_EQ(flag, 0);
}

// ---- Progress bar of the forms -------------------------------------------------

TEST_F(SmallDialogsTest, ProgressBarLengthsAndTheRedBar)
{
    const int AX = 100, AY = 100;
    int slot = View_Area_Create(AX, AY, 700, 400, 0, 0);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Bars at y = 20, 40, ...: Round_Pixel(100 f) pixels from x 10 on.
    struct Case {
        double fraction;
        int length; // -1: the red bar
    } cases[] = {{0.0045, 1}, {0.0044, 0}, {0.5, 50}, {1.0, 100}, {nan, -1}, {inf, -1}, {-0.01, -1}, {1.01, -1}};
    View_Area_Clear(slot);
    int y = 20;
    for (const Case &c : cases) {
        Draw_Progress_Bar(slot, 10, y, c.fraction);
        y += 20;
    }
    View_Area_Finish(slot);
    Keep_Picture("progress_bars");
    const int32_t grey = Rgb(Nearest_RGB_Color(220, 220, 220));
    const int32_t green = Rgb(Nearest_RGB_Color(0, 230, 0)); // line y - 4
    const int32_t red = Rgb(Nearest_RGB_Color(255, 0, 0));
    const int32_t frame = Rgb(Nearest_RGB_Color(120, 120, 120));
    y = 20;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fraction);
        const int X = AX + 10, Y = AY + y;
        EXPECT_EQ(Platform_Screen_Pixel(X - 1, Y - 4), frame);
        EXPECT_EQ(Platform_Screen_Pixel(X + 101, Y - 4), frame);
        if (c.length < 0) {
            EXPECT_EQ(Platform_Screen_Pixel(X + 99, Y - 8), red);
        } else {
            if (c.length > 0) {
                EXPECT_EQ(Platform_Screen_Pixel(X + c.length - 1, Y - 4), green);
            }
            EXPECT_EQ(Platform_Screen_Pixel(X + c.length, Y - 4), grey);
        }
        y += 20;
    }
}
} // namespace
