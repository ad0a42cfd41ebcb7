// sheet_fields_test.cpp - number fields and radio buttons of a property
// sheet driven through the scripted wait: a click on a radio's text chooses
// it, a field takes the typed value and answers its event, an inactive field
// ignores clicks, and both are drawn where they were put.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/gui/colour.h"
#include "platform/gui/event_queue.h"
#include "platform/gui/prop_sheet.h"
#include "platform/gui/scroll_area.h"
#include "platform/gui/sheet_fields.h"
#include "platform/gui/special_character.h"
#include "tests/support/scripted_gui.h"

namespace {
class SheetFieldsTest : public testing::Test {
protected:
    void SetUp() override { Reset_Scripted_Gui(); }
    void TearDown() override
    {
        Platform_Reset_Prop_Sheets();
        Platform_Reset_Scrollable_Areas();
        Platform_Clear_Events();
    }
};

void Type(const char *text)
{
    for (const char *p = text; *p; ++p)
        Platform_Push_Key((unsigned char)*p);
    Platform_Push_Key(13);
}
} // namespace

TEST_F(SheetFieldsTest, RadiosFieldsAndTheirEvents)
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
    Type("12");
    EXPECT_EQ(Edit_Prop_Sheet(), 7);
    EXPECT_EQ(count, 12.0);
    EXPECT_EQ(factor, 1.5);
    // Switched on, a field with event 0 takes the value and the wait goes
    // on to the next event.
    Change_Activity_PS(quiet, 1);
    Redraw_Float_of_PS(quiet);
    Platform_Push_Click(525, 405);
    Type("2,25");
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

TEST_F(SheetFieldsTest, SpecialCharacterChooserAnswersTheCodeOrMinusOne)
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
