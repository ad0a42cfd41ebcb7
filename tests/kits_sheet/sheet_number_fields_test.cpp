// Number fields: unit factors kept over rebuilds and written back, range
// hints and clamping, whole-number copies, field states (the read-only box
// measured on the screen), row widths and the tri-state check box.
#include "tests/kits_sheet/sheet_fixture.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "kits/sheet/sheet_number_fields.h"
#include "platform/gui/colour.h"
#include "tests/support/message_boxes.h"
#include "tests/support/test_pictures.h"

namespace {
int Grey() { return Nearest_RGB_Color(198, 195, 198); }

// The text a number field shows now.
std::string Shown(const View_Area_Item *it)
{
    char text[64];
    View_Area_Format_Number(it->text, *it->number, it->aux, text, sizeof text);
    return text;
}
} // namespace

class NumberFields : public SheetTest {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        Define_Prop_Sheet(100, 100, 500, 400, 1, 0, "Zahlen", 100, 1);
        area = View_Area_Create(110, 140, 490, 390, 0, 0);
        ASSERT_GE(area, 0);
        Sheet_Select_Area(area);
    }
    int area = -1;
};

// f_ck stored as 30000 kN/m2 and shown in MN/m2 on a page that is built
// four times (three rebuilds), then OK.
TEST_F(NumberFields, FactorFieldScalesOncePerLevel)
{
    static double fck = 30000.0;
    static std::vector<std::string> shown;
    fck = 30000.0;
    shown.clear();
    Reset_Sheet_Kit(); // the sheet makes its own page area
    Sheet_Record s;
    Sheet_Record_Defaults(&s);
    Sheet_Panel p;
    Sheet_Panel_Defaults(1, &p);
    p.build = [](int area, int) {
        static int editable = 1;
        EXPECT_EQ(Sheet_Add_Factor_Field(10, 20, &fck, 0.001, 8, 2, &editable), 79);
        shown.push_back(Shown(Items_Of(area, VIEW_ITEM_FLOAT_FIELD).at(0)));
    };
    s.on_event = [](int) { return 1; };
    for (int i = 0; i < 3; ++i)
        Platform_Push_Sheet_Event(2000);
    Platform_Push_Sheet_Event(200);
    EXPECT_EQ(Sheet_Run_Single(&s, &p), 1);
    EXPECT_EQ(shown, std::vector<std::string>(4, "   30.00"));
    EXPECT_DOUBLE_EQ(fck, 30000.0);
}

TEST_F(NumberFields, LimitsClampAndHint)
{
    struct Case {
        double value;
        const char *name;
        double expected;
        const char *hint; // part of the message box, null: none
    } cases[] = {
        {50.004, "f_ck", 50.0, nullptr}, // 0.004 rounds to 0.00: no hint
        {50.01, "f_ck", 50.0, "f_ck darf den Wert 50.00 nicht überschreiten"},
        {-0.004, "f_ck", 0.0, nullptr},
        {-0.01, "f_ck", 0.0, "f_ck darf den Wert 0.00 nicht unterschreiten"},
        {25.0, "f_ck", 25.0, nullptr},
        {60.0, nullptr, 50.0, nullptr}, // no name: clamped silently
    };
    for (const Case &c : cases) {
        Platform_Log_Clear();
        double v = c.value;
        int editable = 1;
        EXPECT_EQ(Sheet_Check_Float_Limits(10, 20, &v, 1.0, 8, 2, 0.0, 50.0, c.name, &editable),
                  79);
        EXPECT_DOUBLE_EQ(v, c.expected) << c.value;
        const std::vector<std::string> boxes = Message_Boxes();
        if (!c.hint) {
            EXPECT_TRUE(boxes.empty()) << c.value;
            continue;
        }
        ASSERT_EQ(boxes.size(), 1u) << c.value;
        EXPECT_NE(boxes[0].find(c.hint), std::string::npos) << boxes[0];
    }
    // The hint comes again on every build while the value is out of range.
    Platform_Log_Clear();
    double v = 70.0;
    Sheet_Check_Float_Limits(10, 20, &v, 1.0, 8, 2, 0.0, 50.0, "f_ck", nullptr);
    v = 70.0;
    Sheet_Check_Float_Limits(10, 20, &v, 1.0, 8, 2, 0.0, 50.0, "f_ck", nullptr);
    EXPECT_EQ(Message_Boxes().size(), 2u);
}

// Limits are in the shown unit: f_ck stored as 60000 kN/m2, shown as 60.00
// MN/m2, limited to 50 MN/m2 -> 50000 kN/m2 once the level ends; also with
// no area, when the value has no binding and still holds kN/m2.
TEST_F(NumberFields, LimitsWorkInTheShownUnit)
{
    double fck = 60000.0;
    Sheet_Check_Float_Limits(10, 20, &fck, 0.001, 8, 2, 12.0, 50.0, "f_ck", nullptr);
    EXPECT_DOUBLE_EQ(fck, 50.0);
    Sheet_Finish_Bindings(1);
    EXPECT_DOUBLE_EQ(fck, 50000.0);

    SHEET_AREA = -1;
    Platform_Log_Clear();
    fck = 60000.0;
    EXPECT_EQ(Sheet_Check_Float_Limits(10, 20, &fck, 0.001, 8, 2, 12.0, 50.0, "f_ck", nullptr), 0);
    EXPECT_DOUBLE_EQ(fck, 50000.0);
    EXPECT_EQ(Message_Boxes().size(), 1u);
    fck = 30000.0; // inside: unchanged to the last bit
    Sheet_Check_Float_Limits(10, 20, &fck, 0.001, 8, 2, 12.0, 50.0, "f_ck", nullptr);
    EXPECT_EQ(fck, 30000.0);
    EXPECT_EQ(SHEET_SCALED_VALUES.total, 0);
}

TEST_F(NumberFields, WholeNumbers)
{
    int bars = 7;
    int editable = 1;
    EXPECT_EQ(Sheet_Add_Int_Field(10, 20, &bars, 6, &editable), 63);
    auto fields = Items_Of(area, VIEW_ITEM_FLOAT_FIELD);
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_STREQ(fields[0]->text, "%6.0f");
    *fields[0]->number = 8.6; // the user's edit of the copy
    Sheet_Add_Int_Field(10, 20, &bars, 6, &editable); // the rebuild
    EXPECT_EQ(bars, 9);

    // min 5 > max 3: the copy ends at 3, and the int follows at the level end.
    int n = 4;
    Sheet_Add_Bounded_Int_Field(10, 50, &n, 6, 5, 3, &editable);
    fields = Items_Of(area, VIEW_ITEM_FLOAT_FIELD);
    EXPECT_DOUBLE_EQ(*fields.back()->number, 3.0);
    EXPECT_EQ(n, 4);
    Sheet_Finish_Bindings(1);
    EXPECT_EQ(n, 3);
    int low = 1;
    Sheet_Add_Bounded_Int_Field(10, 80, &low, 6, 2, 9, &editable);
    EXPECT_DOUBLE_EQ(*Items_Of(area, VIEW_ITEM_FLOAT_FIELD).back()->number, 2.0);
}

TEST_F(NumberFields, StatesGiveColourAndActivity)
{
    double v = 1.5;
    int states[] = {1, -1, 0};
    for (int &s : states)
        Sheet_Add_Float_Field(10, 20, &v, 8, 3, &s);
    auto fields = Items_Of(area, VIEW_ITEM_FLOAT_FIELD);
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_STREQ(fields[0]->text, "%8.3f");
    EXPECT_EQ(fields[0]->colour, SHEET_TEXT_COLOUR);
    EXPECT_EQ(fields[0]->activity, &SHEET_ALWAYS_ACTIVE);
    EXPECT_EQ(fields[1]->colour, Sheet_Lighten_Colour(SHEET_TEXT_COLOUR, 40.0));
    EXPECT_EQ(fields[1]->activity, &SHEET_NEVER_ACTIVE);
    EXPECT_EQ(fields[2]->colour, Grey());
    EXPECT_EQ(fields[2]->activity, &SHEET_NEVER_ACTIVE);
    EXPECT_EQ(SHEET_LAST_FIELD.left, 10);
    EXPECT_EQ(SHEET_LAST_FIELD.right, 89);
    EXPECT_EQ(SHEET_LAST_FIELD.top, 7);
    EXPECT_EQ(SHEET_LAST_FIELD.bottom, 25);
    EXPECT_EQ(SHEET_LAST_FIELD.activity, 0);
    // Only the read-only field has a box behind it.
    EXPECT_EQ(Items_Of(area, VIEW_ITEM_FILLED_RECT).size(), 1u);

    // No area or no width: nothing.
    EXPECT_EQ(Sheet_Add_Float_Field(10, 20, &v, 0, 3, nullptr), 0);
    SHEET_AREA = -1;
    EXPECT_EQ(Sheet_Add_Factor_Field(10, 20, &v, 0.001, 8, 3, nullptr), 0);
    EXPECT_DOUBLE_EQ(v, 1.5);
}

// A field in its own colour: the read-only text is that colour lightened,
// and the builders' text colour is back afterwards.
TEST_F(NumberFields, ColouredFieldKeepsTheTextColour)
{
    double v = 2.0;
    int read_only = -1;
    const int kept = SHEET_TEXT_COLOUR;
    Sheet_Add_Coloured_Float_Field(10, 20, &v, 8, 2, RED_CI, &read_only);
    EXPECT_EQ(Items_Of(area, VIEW_ITEM_FLOAT_FIELD).at(0)->colour, Sheet_Lighten_Colour(RED_CI, 40.0));
    EXPECT_EQ(SHEET_TEXT_COLOUR, kept);
}

// With full binding tables a factor field shows its value in the stored
// unit and an int field shows its int, both read-only: nothing can be typed
// into a copy that is never written back, or into a row whose unit is wrong.
TEST_F(NumberFields, FullTablesGiveReadOnlyFields)
{
    static double values[99];
    static int ints[99];
    for (int i = 0; i < 99; ++i) {
        values[i] = 1.0;
        ASSERT_EQ(Sheet_Register_Scaled_Value(&values[i], 2.0), 1);
        ASSERT_NE(Sheet_Bind_Whole_Number(&ints[i]), nullptr);
    }
    double fck = 30000.0;
    int bars = 12;
    int editable = 1;
    EXPECT_EQ(Sheet_Add_Factor_Field(10, 20, &fck, 0.001, 8, 2, &editable), 79);
    EXPECT_EQ(Sheet_Add_Int_Field(10, 50, &bars, 4, &editable), 47);
    EXPECT_DOUBLE_EQ(fck, 30000.0);
    auto fields = Items_Of(area, VIEW_ITEM_FLOAT_FIELD);
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(fields[0]->activity, &SHEET_NEVER_ACTIVE);
    auto texts = Items_Of(area, VIEW_ITEM_TEXT);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_STREQ(texts[0]->text, "  12");
    EXPECT_EQ(Items_Of(area, VIEW_ITEM_FILLED_RECT).size(), 2u);
    EXPECT_EQ(SHEET_LAST_FIELD.activity, -1);
}

// A read-only field of width 8 at (30, 40): a light-grey box from x 30 to
// 30 + 8 x 8 + 14 = 108 and from y 27 to 45, 79 x 19 pixels. The area's
// dotted field frame runs over its left column, so the box is measured as
// the bounding box of its grey pixels.
TEST_F(NumberFields, ReadOnlyBoxOnTheScreen)
{
    double v = 28309.4;
    int read_only = -1;
    EXPECT_EQ(Sheet_Add_Float_Field(30, 40, &v, 8, 1, &read_only), 79);
    View_Area_Finish(area);
    Keep_Picture("sheet_read_only_field");
    int ox = 0, oy = 0;
    View_Area_Get_Screen_Origin(area, &ox, &oy);
    const int32_t grey = int32_t(Platform_Color_RGB(Nearest_RGB_Color(220, 220, 220)));
    int x0 = 1000, y0 = 1000, x1 = -1, y1 = -1;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 150; ++x)
            if (Platform_Screen_Pixel(ox + x, oy + y) == grey) {
                x0 = std::min(x0, x), y0 = std::min(y0, y);
                x1 = std::max(x1, x), y1 = std::max(y1, y);
            }
    EXPECT_EQ(x0, 30);
    EXPECT_EQ(y0, 27);
    EXPECT_EQ(x1, 108);
    EXPECT_EQ(y1, 45);
    // The corners on the right, away from the frame.
    EXPECT_EQ(Platform_Screen_Pixel(ox + 108, oy + 27), grey);
    EXPECT_EQ(Platform_Screen_Pixel(ox + 108, oy + 45), grey);
}

TEST_F(NumberFields, RowsPlaceFieldAndUnit)
{
    const int w_label = Sheet_Label_Width("Rohdichte", SHEET_FONT);
    const int w_unit = Sheet_Label_Width("kg/m", SHEET_FONT);
    double v = 2400.0;
    int editable = 1;
    // Field at x + label width + 3, unit 3 pixels behind its 79 pixels.
    EXPECT_EQ(Sheet_Add_Labelled_Float_Field(10, 20, "Rohdichte", &v, 8, 1, "kg/m", &editable),
              w_label + 3 + 79 + 3 + w_unit);
    EXPECT_EQ(Items_Of(area, VIEW_ITEM_FLOAT_FIELD).at(0)->x, 10 + w_label + 3 + 7);
    EXPECT_EQ(Sheet_Add_Labelled_Float_Field(10, 50, "", &v, 8, 1, "", &editable), 79);
    // A symbol row scales its value: 500000 kN/m2 shown as 500.00.
    double fyk = 500000.0;
    const int w = Sheet_Add_Symbol_Float_Field(10, 80, "f", "yk", &fyk, 0.001, 8, 2, "MN/m²",
                                               &editable);
    EXPECT_GT(w, 79 + 6);
    EXPECT_EQ(Shown(Items_Of(area, VIEW_ITEM_FLOAT_FIELD).back()), "  500.00");
}

TEST_F(NumberFields, TristateCheckBox)
{
    int value = 1;
    int read_only = -1, disabled = 0, editable = 1;
    const int w = Platform_Text_Width(0x1000, "Bügel", -1);
    EXPECT_EQ(Sheet_Add_Tristate_Check_Box(10, 20, "Bügel", &value, &read_only), w + 25);
    EXPECT_EQ(Sheet_Add_Tristate_Check_Box(10, 50, "Bügel", &value, &disabled), w + 23);
    EXPECT_EQ(Sheet_Add_Tristate_Check_Box(10, 80, "", &value, &editable), 13);
    auto boxes = Items_Of(area, VIEW_ITEM_CHECK_BOX);
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0]->x2, 1); // bold while set
    EXPECT_EQ(boxes[0]->activity, &SHEET_NEVER_ACTIVE);
    EXPECT_EQ(boxes[1]->colour, Grey());
    EXPECT_EQ(boxes[1]->x2, 0); // disabled: never bold
    EXPECT_EQ(boxes[2]->activity, &SHEET_ALWAYS_ACTIVE);
    // The read-only box's label once more, in the normal colour.
    auto texts = Items_Of(area, VIEW_ITEM_TEXT);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_STREQ(texts[0]->text, "Bügel");
    EXPECT_EQ(texts[0]->colour, SHEET_TEXT_COLOUR);

    // A click on the read-only box does not toggle it.
    View_Area_Finish(area);
    int ox = 0, oy = 0;
    View_Area_Get_Screen_Origin(area, &ox, &oy);
    Platform_Push_Sheet_Event_At(100, ox + 15, oy + 15, PLATFORM_BUTTON_LEFT);
    Platform_Event e;
    Platform_Take_Event(&e);
    View_Area_Handle_Event(area);
    EXPECT_EQ(value, 1);
}

TEST_F(NumberFields, LabelDecorations)
{
    const int w = Platform_Text_Width(0x1000, "Stahl", -1);
    int on = 1;
    EXPECT_EQ(Sheet_Add_Underlined_Label(10, 20, "Stahl", &on), w + 7);
    EXPECT_EQ(Sheet_Add_Boxed_Label(10, 50, "Stahl", &on), w + 9);
    EXPECT_EQ(Sheet_Add_Boxed_Label(10, 80, "", &on), 6);
    auto lines = Items_Of(area, VIEW_ITEM_LINE);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->x, 8);
    EXPECT_EQ(lines[0]->y, 23);
    EXPECT_EQ(lines[0]->x2, 10 + 2 + w + 3);
    auto rects = Items_Of(area, VIEW_ITEM_FILLED_RECT);
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0]->x, 7);
    EXPECT_EQ(rects[0]->y, 55);
    EXPECT_EQ(rects[0]->x2, 10 + 3 + w + 3);
    EXPECT_EQ(rects[0]->y2, 38);
    SHEET_AREA = -1;
    EXPECT_EQ(Sheet_Add_Shaded_Label(10, 20, "Stahl", &on), 0);
}
