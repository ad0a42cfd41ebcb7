// view_area_events_test.cpp - a view area driven only through the scripted
// event queue, as a user would: clicks on fields followed by typed keys,
// check boxes, radio items, links, list popups, chaining of fields with the
// keys that move on, short keys, and an empty queue that never hangs.
#include <cstring>
#include <string>

#include "platform/gui/small_edit.h"
#include "tests/toolkit/view_area_fixture.h"

namespace {
// Area at (100, 100)..(600, 400) on the screen: content point (x, y) shows at
// (100 + x, 100 + y) while not scrolled.
const int AX = 100, AY = 100;

// A number-field check in the manner of the program's field validators:
// values outside 0 .. 100 are refused with a message and the previous value
// comes back.
double Last_Accepted = 0;
int Percent_Check(double *value, int)
{
    if (*value < 0 || *value > 100) {
        PrintMessage("Der Wert muß zwischen %g und %g liegen!", 0.0, 100.0);
        *value = Last_Accepted;
        return 0;
    }
    Last_Accepted = *value;
    return 0;
}

bool Logged(const std::string &text)
{
    for (const auto &line : Platform_Log_Lines())
        if (line.find(text) != std::string::npos)
            return true;
    return false;
}
} // namespace

class ViewAreaEventsTest : public ViewAreaTest {
protected:
    int slot = -1;
    void SetUp() override
    {
        ViewAreaTest::SetUp();
        slot = View_Area_Create(AX, AY, 600, 400, 0, 0);
        ASSERT_EQ(slot, 0);
    }
    void Finish() { View_Area_Finish(slot); }
};

TEST_F(ViewAreaEventsTest, TypedNumberAndEnterChangeTheBoundDouble)
{
    double v = 12.5;
    View_Area_Add_Float_Field(slot, 60, 40, &v, "%8.2f", 0, 0, nullptr);
    Finish();
    Platform_Push_Sheet_Event_At(100, AX + 62, AY + 36, PLATFORM_BUTTON_LEFT);
    Type("7,25");
    Platform_Push_Key(13);
    EXPECT_EQ(Deliver_And_Handle(slot), 1);
    EXPECT_DOUBLE_EQ(v, 7.25);
    EXPECT_EQ(LAST_SHEET_EDIT_KEY, 13);
    EXPECT_EQ(Platform_Pending_Events(), 0);
}

TEST_F(ViewAreaEventsTest, EscapeLeavesTheDoubleUnchanged)
{
    double v = 12.5;
    View_Area_Add_Float_Field(slot, 60, 40, &v, "%8.2f", 0, 0, nullptr);
    Finish();
    Platform_Push_Sheet_Event_At(100, AX + 62, AY + 36, PLATFORM_BUTTON_LEFT);
    Type("99");
    Platform_Push_Key(27);
    Deliver_And_Handle(slot);
    EXPECT_DOUBLE_EQ(v, 12.5);
    EXPECT_EQ(LAST_SHEET_EDIT_KEY, 27);
}

TEST_F(ViewAreaEventsTest, ValidatorRefusesAValueOutsideItsRangeWithItsMessage)
{
    double v = 12.5;
    Last_Accepted = v;
    View_Area_Add_Float_Field(slot, 60, 40, &v, "%8.2f", 0, 0, nullptr);
    View_Area_Set_Field_Check(slot, Percent_Check);
    Finish();
    struct Case {
        const char *typed;
        double expected;
        bool message;
    } cases[] = {{"150", 12.5, true}, {"-1", 12.5, true}, {"100", 100.0, false}};
    for (const Case &c : cases) {
        Platform_Log_Clear();
        Platform_Push_Sheet_Event_At(100, AX + 62, AY + 36, PLATFORM_BUTTON_LEFT);
        Type(c.typed);
        Platform_Push_Key(13);
        Deliver_And_Handle(slot);
        EXPECT_DOUBLE_EQ(v, c.expected) << c.typed;
        EXPECT_EQ(Logged("Der Wert muß zwischen 0 und 100 liegen!"), c.message) << c.typed;
    }
}

// A ranged field whose own rule corrects a value (below 0.01 becomes 2, as a
// count that must not be 0): a refused value changes nothing, the rule is
// not run on the value before; a value taken runs the rule.
int Zero_Becomes_Two(double *value, int)
{
    if (value && *value < 0.01)
        *value = 2.0;
    return 0;
}

TEST_F(ViewAreaEventsTest, ARefusedValueChangesNothingAndRunsNoRule)
{
    double v = 0.0; // as read from a file: outside what the rule keeps
    View_Area_Add_Float_Field(slot, 60, 40, &v, "%8.2f", 0, 0, nullptr);
    View_Area_Set_Field_Check(slot, Zero_Becomes_Two);
    EXPECT_EQ(View_Area_Set_Field_Range(slot, 0.0, 10.0), &v);
    Finish();
    struct Case {
        const char *typed;
        double expected;
        bool refused;
    } cases[] = {{"1000001", 0.0, true}, {"-1", 0.0, true}, {"10,001", 0.0, true},
                 {"7", 7.0, false},      {"0", 2.0, false}, {"11", 2.0, true}};
    for (const Case &c : cases) {
        Platform_Log_Clear();
        Platform_Push_Sheet_Event_At(100, AX + 62, AY + 36, PLATFORM_BUTTON_LEFT);
        Type(c.typed);
        Platform_Push_Key(13);
        Deliver_And_Handle(slot);
        EXPECT_DOUBLE_EQ(v, c.expected) << c.typed;
        EXPECT_EQ(Logged("Der Wert muß zwischen 0 und 10 liegen!"), c.refused) << c.typed;
    }
}

TEST_F(ViewAreaEventsTest, CheckBoxTogglesOnItsTextButNotBesideIt)
{
    int state = 0;
    const char *text = "Rissbreite";
    View_Area_Add_Check_Box(slot, 40, 60, text, 0, 0, &state, nullptr);
    Finish();
    int end = AX + 40 + View_Area_Text_Width(0, text);
    EXPECT_EQ(Click(slot, AX + 45, AY + 55), 1);
    EXPECT_EQ(state, 1);
    EXPECT_EQ(Click(slot, AX + 30, AY + 55), 1) << "the glyph left of the text";
    EXPECT_EQ(state, 0);
    EXPECT_EQ(Click(slot, end + 10, AY + 55), 0);
    EXPECT_EQ(state, 0);
}

TEST_F(ViewAreaEventsTest, CheckBoxWithoutTextReactsOnlyOnItsGlyph)
{
    int state = 0, active = 1;
    View_Area_Add_Check_Box(slot, 40, 60, nullptr, 0, 0, &state, &active);
    Finish();
    EXPECT_EQ(Click(slot, AX + 25, AY + 55), 1);
    EXPECT_EQ(state, 1);
    EXPECT_EQ(Click(slot, AX + 36, AY + 55), 0);
    active = 0;
    EXPECT_EQ(Click(slot, AX + 25, AY + 55), 0) << "inactive";
    EXPECT_EQ(state, 1);
}

TEST_F(ViewAreaEventsTest, RadioItemsSetTheirValueAndCallTheCheck)
{
    static int checked = -1;
    int choice = 1;
    View_Area_Add_Radio(slot, 40, 38, "speichern und beenden", 0, 0, 1, &choice, nullptr);
    View_Area_Add_Radio(slot, 40, 56, "beenden ohne zu speichern", 0, 0, 0, &choice, nullptr);
    View_Area_Set_Field_Check(slot, [](double *, int v) {
        checked = v;
        return 0;
    });
    Finish();
    EXPECT_EQ(Click(slot, AX + 50, AY + 52), 1);
    EXPECT_EQ(choice, 0);
    EXPECT_EQ(checked, 0);
    EXPECT_EQ(Click(slot, AX + 50, AY + 34), 1);
    EXPECT_EQ(choice, 1);
}

TEST_F(ViewAreaEventsTest, LinkTextsShareATargetAndEmptySpaceResetsIt)
{
    int target = 0;
    View_Area_Add_Link_Text(slot, 20, 30, "erste", 0, 0, 0, 3, 5, &target);
    View_Area_Add_Link_Text(slot, 20, 50, "zweite", 0, 0, 0, 3, 6, &target);
    Finish();
    EXPECT_EQ(Click(slot, AX + 22, AY + 27), 1);
    EXPECT_EQ(target, 5);
    EXPECT_EQ(Click(slot, AX + 300, AY + 250), 1);
    EXPECT_EQ(target, 0);
    EXPECT_EQ(Click(slot, AX + 300, AY + 250), 0);
}

TEST_F(ViewAreaEventsTest, ChoiceListPopupByKeysAndByClick)
{
    View_Area_Choice entries[5] = {{0, "C12/15"}, {0, "C16/20"}, {0, "C20/25"}, {0, "C25/30"},
                                   {0, "C30/37"}};
    int index = 0, next = 0;
    View_Area_Add_Choice_List(slot, 60, 80, entries, 0, 8, 5, &index, nullptr);
    View_Area_Add_Choice_List(slot, 60, 200, entries, 0, 8, 5, &next, nullptr);
    Finish();
    // Keys: two down, Enter. Enter ends the choice as a click does: the next
    // list does not open (it would take the down and Enter that follow).
    Platform_Push_Sheet_Event_At(100, AX + 65, AY + 76, PLATFORM_BUTTON_LEFT);
    Platform_Push_Key(336);
    Platform_Push_Key(336);
    Platform_Push_Key(13);
    Platform_Push_Key(336);
    Platform_Push_Key(13);
    EXPECT_EQ(Deliver_And_Handle(slot), 1);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(next, 0);
    Platform_Clear_Events();
    // Click on the fourth row: the rows start 5 pixels below the baseline,
    // 13 pixels each.
    int top = AY + 80 + 5;
    Platform_Push_Sheet_Event_At(100, AX + 65, AY + 76, PLATFORM_BUTTON_LEFT);
    Platform_Push_Click(AX + 70, top + 2 + 13 * 3 + 6);
    EXPECT_EQ(Deliver_And_Handle(slot), 1);
    EXPECT_EQ(index, 3);
    // Escape leaves the index.
    Platform_Push_Sheet_Event_At(100, AX + 65, AY + 76, PLATFORM_BUTTON_LEFT);
    Platform_Push_Key(336);
    Platform_Push_Key(27);
    Deliver_And_Handle(slot);
    EXPECT_EQ(index, 3);
}

TEST_F(ViewAreaEventsTest, MoveOnKeysChainToTheNextActiveField)
{
    double a = 1, b = 2, c = 3;
    int off = 0;
    View_Area_Add_Float_Field(slot, 60, 40, &a, "%6.1f", 0, 0, nullptr);
    View_Area_Add_Float_Field(slot, 60, 70, &b, "%6.1f", 0, 0, &off); // inactive: skipped
    View_Area_Add_Float_Field(slot, 60, 100, &c, "%6.1f", 0, 0, nullptr);
    Finish();
    struct Case {
        int key;
    } cases[] = {{337}, {329}, {9}};
    for (const Case &k : cases) {
        Platform_Push_Sheet_Event_At(100, AX + 62, AY + 36, PLATFORM_BUTTON_LEFT);
        Type("5");
        Platform_Push_Key(k.key);
        Type("6");
        Platform_Push_Key(13);
        EXPECT_EQ(Deliver_And_Handle(slot), 1);
        EXPECT_DOUBLE_EQ(a, 5) << k.key;
        EXPECT_DOUBLE_EQ(b, 2) << k.key;
        EXPECT_DOUBLE_EQ(c, 6) << k.key;
        a = 1;
        c = 3;
    }
    // Cursor down ends the edit without moving on: a list table reads the
    // key and opens the same field of the next row.
    Platform_Push_Sheet_Event_At(100, AX + 62, AY + 36, PLATFORM_BUTTON_LEFT);
    Type("5");
    Platform_Push_Key(336);
    EXPECT_EQ(Deliver_And_Handle(slot), 1);
    EXPECT_DOUBLE_EQ(a, 5);
    EXPECT_DOUBLE_EQ(c, 3);
    EXPECT_EQ(LAST_SHEET_EDIT_KEY, 336);
}

TEST_F(ViewAreaEventsTest, ChainedFieldIsScrolledIntoView)
{
    View_Area_Close(slot);
    slot = View_Area_Create(AX, AY, 617, 300, 0, 1); // visible 500 x 200
    double a = 1, b = 2;
    View_Area_Add_Float_Field(slot, 60, 40, &a, "%6.1f", 0, 0, nullptr);
    View_Area_Add_Float_Field(slot, 60, 400, &b, "%6.1f", 0, 0, nullptr);
    Finish();
    Platform_Push_Sheet_Event_At(100, AX + 62, AY + 36, PLATFORM_BUTTON_LEFT);
    Platform_Push_Key(337);
    Type("8");
    Platform_Push_Key(13);
    Deliver_And_Handle(slot);
    EXPECT_DOUBLE_EQ(b, 8);
    // 400 + 5 - 200: the field's box ends at the bottom edge.
    EXPECT_EQ(VIEW_AREAS[slot].scroll_y, 205);
}

TEST_F(ViewAreaEventsTest, TextFieldEditingWithHomeEndAndDelete)
{
    char buffer[] = "Beton   ";
    View_Area_Add_Text_Field(slot, 60, 40, buffer, 0, 0, nullptr);
    Finish();
    Platform_Push_Sheet_Event_At(100, AX + 62, AY + 36, PLATFORM_BUTTON_LEFT);
    for (int key : {327, 339, int('X'), 335, 8, 13})
        Platform_Push_Key(key);
    EXPECT_EQ(Deliver_And_Handle(slot), 1);
    EXPECT_STREQ(buffer, "Xeton  ");
}

TEST_F(ViewAreaEventsTest, TextFieldWorkingCopyHoldsAtMost511Characters)
{
    std::string long_text(600, 'a');
    char buffer[601];
    std::memcpy(buffer, long_text.c_str(), 601);
    View_Area_Add_Text_Field(slot, 60, 40, buffer, 0, 0, nullptr);
    View_Area_Set_Text_Field_Length(slot, 10);
    Finish();
    Platform_Push_Sheet_Event_At(100, AX + 62, AY + 36, PLATFORM_BUTTON_LEFT);
    Platform_Push_Key(335);
    Platform_Push_Key('b');
    Platform_Push_Key(13);
    Deliver_And_Handle(slot);
    EXPECT_EQ(std::strlen(buffer), 511u);
    EXPECT_EQ(buffer[510], 'a') << "full: the typed character is refused";
}

TEST_F(ViewAreaEventsTest, OkShortKeyWritesItsValue)
{
    int target = 0;
    View_Area_Set_Ok_Key(slot, 2, &target);
    Finish();
    Platform_Push_Key(13);
    EXPECT_EQ(View_Area_Handle_Event(slot), 0) << "short key switched off";
    EXPECT_EQ(target, 0);
    Platform_Clear_Events();
    SHEET_SHORT_KEYS.ok_key = 1;
    Platform_Push_Key(13);
    EXPECT_EQ(View_Area_Handle_Event(slot), 1);
    EXPECT_EQ(target, 2);
    // Without a target the key stays waiting.
    SHEET_SHORT_KEYS.break_key = 1;
    Platform_Push_Key(27);
    EXPECT_EQ(View_Area_Handle_Event(slot), 0);
    EXPECT_EQ(hitkey(), 27);
}

TEST_F(ViewAreaEventsTest, NothingHangsWhenTheQueueRunsDry)
{
    double v = 4;
    char buffer[] = "Text";
    View_Area_Choice entries[2] = {{0, "a"}, {0, "b"}};
    int index = 1, stop = 0;
    View_Area_Add_Float_Field(slot, 60, 40, &v, "%6.1f", 0, 0, nullptr);
    View_Area_Add_Text_Field(slot, 60, 70, buffer, 0, 0, nullptr);
    View_Area_Add_Choice_List(slot, 60, 100, entries, 0, 6, 2, &index, nullptr);
    View_Area_Add_Scroll_List(slot, 60, 130, "missing.bmp", 20, 12, 3, 0, &index, nullptr);
    View_Area_Add_Bitmap_Button(slot, 300, 20, 30, 30, "missing.bmp", 0, 0, 18, "Hilfe", 1,
                                &stop, nullptr);
    Finish();
    // Hover with nothing to come, also with a stop flag watched.
    M_XPOS = AX + 310;
    M_YPOS = AY + 30;
    EXPECT_EQ(View_Area_Handle_Event(slot), 0);
    View_Area_Set_Hover_Stop(slot, &stop);
    EXPECT_EQ(View_Area_Handle_Event(slot), 0);
    // A click on each field with no keys after it: nothing changes.
    for (int y : {36, 66, 96, 133})
        Click(slot, AX + 62, AY + y);
    EXPECT_DOUBLE_EQ(v, 4);
    EXPECT_STREQ(buffer, "Text");
    EXPECT_EQ(index, 1);
    // The bitmap button writes its value; the missing picture stopped nothing.
    EXPECT_EQ(Click(slot, AX + 310, AY + 30), 1);
    EXPECT_EQ(stop, 1);
}

TEST_F(ViewAreaEventsTest, FieldPartlyOutsideTheAreaDoesNotReact)
{
    double v = 4;
    View_Area_Add_Float_Field(slot, 60, 10, &v, "%6.1f", 0, 0, nullptr); // baseline < 12
    Finish();
    Platform_Push_Sheet_Event_At(100, AX + 62, AY + 6, PLATFORM_BUTTON_LEFT);
    Type("9");
    Platform_Push_Key(13);
    EXPECT_EQ(Deliver_And_Handle(slot), 0);
    EXPECT_DOUBLE_EQ(v, 4);
}

TEST_F(ViewAreaEventsTest, PictureListPopupChoosesATile)
{
    int index = 0, next = 0;
    View_Area_Add_Scroll_List(slot, 60, 40, "no/such/Flags.bmp", 30, 20, 4, 0, &index, nullptr);
    View_Area_Add_Scroll_List(slot, 60, 160, "no/such/Flags.bmp", 30, 20, 4, 0, &next, nullptr);
    Finish();
    // Enter takes the tile and opens no other list.
    Platform_Push_Sheet_Event_At(100, AX + 65, AY + 45, PLATFORM_BUTTON_LEFT);
    Platform_Push_Key(336);
    Platform_Push_Key(13);
    Platform_Push_Key(336);
    Platform_Push_Key(13);
    EXPECT_EQ(Deliver_And_Handle(slot), 1);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(next, 0);
}

TEST_F(ViewAreaEventsTest, ClickOnAHoveredButtonIsNotLost)
{
    // The mouse first rests on the button (it lights up and shows its tip),
    // then the user clicks it: the click must reach the button.
    int value = 0, active = 1;
    View_Area_Add_Bitmap_Button(slot, 200, 15, 36, 36, "no/such/Glory3.bmp", 0, 0, 18, "Hilfe", 2,
                                &value, &active);
    Finish();
    Platform_Push_Move(AX + 218, AY + 33);
    Platform_Push_Click(AX + 218, AY + 33);
    EXPECT_EQ(View_Area_Handle_Event(slot), 1);
    EXPECT_EQ(value, 2);
    EXPECT_EQ(View_Area_Tooltip_Shown(), 0);
}
