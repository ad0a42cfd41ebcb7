// end_dialog_test.cpp - the end-of-editing dialog in its two forms, driven
// by scripted clicks: the answers, the first choice at every opening, and
// the place where the user left it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "frame/end_dialog.h"
#include "frame/screen_palette.h"
#include "platform/gui/colour.h"
#include "platform/gui/prop_sheet.h"
#include "tests/support/scripted_gui.h"
#include "tests/support/test_pictures.h"
#include "toolkit/view_area.h"

namespace {
// Geometry around the screen's middle (640, 512), the first time:
//   two choices:   sheet 260 x 155 at (510, 435)..(769, 589), cancel at
//                  (540, 561), OK at (719, 561), the area from (520, 475);
//   three choices: sheet 260 x 195 at (510, 415)..(769, 609), cancel at
//                  (540, 581), OK at (719, 581), the area from (520, 455).
// A radio item at content (40, y) reacts to a click at (area x + 35,
// area y + y - 3).
struct Form {
    int app;      // the desktop's application number
    int area_y;   // the area's top on the screen
    int button_y; // the buttons' top
};
const Form TWO = {125, 475, 561};
const Form THREE = {166, 455, 581};

void Click_Radio(const Form &f, int y)
{
    Platform_Push_Click(520 + 35, f.area_y + y - 3);
}
void Click_Ok(const Form &f) { Platform_Push_Click(725, f.button_y + 5); }
void Click_Cancel(const Form &f) { Platform_Push_Click(545, f.button_y + 5); }

// Kept by the wait hook: the title of the sheet and whether the radio at
// content y 38 shows as chosen (its disc dark in the middle).
std::vector<std::string> TITLES;
void Look_At_Dialog()
{
    TITLES.push_back(Platform_Prop_Sheet_Title() ? Platform_Prop_Sheet_Title() : "");
    Keep_Picture(TITLES.size() == 1 ? "end_dialog" : "end_dialog_again");
}

class EndDialogTest : public testing::Test {
protected:
    std::string kept_app;
    bool had_app = false;
    void SetUp() override
    {
        View_Area_Close_All();
        Reset_Scripted_Gui();
        Init_Screen_Palette();
        END_DIALOG_CENTRE[0] = END_DIALOG_CENTRE[1] = -1;
        if (const char *app = std::getenv("CUROB_APPLICATION_NUMBER")) {
            had_app = true;
            kept_app = app;
        }
        TITLES.clear();
    }
    void TearDown() override
    {
        Platform_Set_Sheet_Wait_Hook(nullptr);
        View_Area_Close_All();
        Platform_Reset_Prop_Sheets();
        Platform_Clear_Events();
        END_DIALOG_CENTRE[0] = END_DIALOG_CENTRE[1] = -1;
        if (had_app)
            setenv("CUROB_APPLICATION_NUMBER", kept_app.c_str(), 1);
        else
            unsetenv("CUROB_APPLICATION_NUMBER");
    }
    static void Use(const Form &f)
    {
        setenv("CUROB_APPLICATION_NUMBER", std::to_string(f.app).c_str(), 1);
    }
};

TEST_F(EndDialogTest, AnswersOfBothForms)
{
    struct Case {
        const Form *form;
        int radio_y; // content y of the radio clicked first; 0: none
        bool ok;     // OK, else cancel
        int answer;
    } cases[] = {
        {&TWO, 0, true, 1},    {&TWO, 56, true, 0},   {&TWO, 56, false, -1},
        {&TWO, 0, false, -1},  {&THREE, 0, true, 1},  {&THREE, 68, true, 2},
        {&THREE, 98, true, 0}, {&THREE, 68, false, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.form->app << " radio " << c.radio_y << " ok " << c.ok);
        Use(*c.form);
        if (c.radio_y)
            Click_Radio(*c.form, c.radio_y);
        if (c.ok)
            Click_Ok(*c.form);
        else
            Click_Cancel(*c.form);
        EXPECT_EQ(Ask_End_Of_Editing(), c.answer);
        EXPECT_EQ(Platform_Prop_Sheet_Depth(), 0);
        EXPECT_EQ(Platform_Pending_Events(), 0);
    }
    // The end of the script: cancel.
    EXPECT_EQ(Ask_End_Of_Editing(), -1);
}

TEST_F(EndDialogTest, FirstChoiceAtEveryOpening)
{
    Use(TWO);
    Click_Radio(TWO, 56);
    Click_Cancel(TWO);
    EXPECT_EQ(Ask_End_Of_Editing(), -1);
    Click_Ok(TWO); // straight to OK: the first choice again, not the 0 chosen before
    EXPECT_EQ(Ask_End_Of_Editing(), 1);
    Use(THREE);
    Click_Radio(THREE, 98);
    Click_Ok(THREE);
    EXPECT_EQ(Ask_End_Of_Editing(), 0);
    Click_Ok(THREE);
    EXPECT_EQ(Ask_End_Of_Editing(), 1);
}

TEST_F(EndDialogTest, ReopensWhereTheUserMovedIt)
{
    Use(TWO);
    Platform_Set_Sheet_Wait_Hook(Look_At_Dialog);
    Platform_Push_Drag(30, 20);
    Platform_Push_Click(725 + 30, 561 + 5 + 20);
    EXPECT_EQ(Ask_End_Of_Editing(), 1);
    EXPECT_EQ(END_DIALOG_CENTRE[0], 670);
    EXPECT_EQ(END_DIALOG_CENTRE[1], 532);
    ASSERT_FALSE(TITLES.empty());
    EXPECT_EQ(TITLES[0], "BEARBEITUNG BEENDEN");
    // Its OK button now stands 30 right and 20 down: only there it answers.
    Platform_Push_Click(725, 566); // the old place: nothing there
    Platform_Push_Click(755, 586);
    EXPECT_EQ(Ask_End_Of_Editing(), 1);
    EXPECT_EQ(Platform_Pending_Events(), 0);
}

TEST_F(EndDialogTest, ThreeChoiceFormShowsItsNotes)
{
    Use(THREE);
    struct Seen {
        int32_t radio_first, radio_second, note;
    };
    static Seen seen;
    seen = Seen{};
    Platform_Set_Sheet_Wait_Hook([] {
        // The area's content origin is (520, 455): the middle of a radio's
        // glyph (x - 20 .. x - 9, y - 10 .. y + 1) at (x - 14, y - 4), and
        // the small note's text.
        seen.radio_first = Platform_Screen_Pixel(520 + 26, 455 + 34);
        seen.radio_second = Platform_Screen_Pixel(520 + 26, 455 + 64);
        seen.note = 0;
        for (int x = 560; x < 700 && !seen.note; ++x)
            for (int y = 455 + 42; y <= 455 + 50; ++y)
                if (Platform_Screen_Pixel(x, y) == int32_t(Platform_Color_RGB(Nearest_RGB_Color(0, 0, 0))))
                    seen.note = 1;
        Keep_Picture("end_dialog_three");
    });
    Click_Ok(THREE);
    EXPECT_EQ(Ask_End_Of_Editing(), 1);
    EXPECT_NE(seen.radio_first, seen.radio_second); // only the first is chosen
    EXPECT_EQ(seen.note, 1);                        // "(Aktualisierung der Druckliste)"
}
} // namespace
