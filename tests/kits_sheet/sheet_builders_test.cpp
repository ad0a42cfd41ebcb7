// Sheet builders: label widths, the markup measure, choice widths, padded
// text fields and the colour lightener.
#include "tests/kits_sheet/sheet_fixture.h"

#include <cstring>
#include <vector>

#include "platform/gui/colour.h"
#include "platform/gui/font.h"
#include "tests/support/test_pictures.h"

class Builders : public SheetTest {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        Define_Prop_Sheet(100, 100, 500, 400, 1, 0, "Test", 100, 1);
        area = View_Area_Create(110, 140, 490, 390, 0, 0);
        ASSERT_GE(area, 0);
        Set_RFont(0x1000);
    }
    int area = -1;
};

TEST_F(Builders, LabelWidthRule)
{
    EXPECT_EQ(Sheet_Label_Width("", 0x1000 | SHEET_FONT_BOLD), 2);
    EXPECT_EQ(Sheet_Label_Width("", 0x1000), 0);
    const int w = Platform_Text_Width(0x1000, "Beton", -1);
    EXPECT_EQ(Sheet_Label_Width("Beton", 0x1000), w + 3);
    EXPECT_EQ(Sheet_Label_Width("Beton", 0x1000 | SHEET_FONT_SHADOW), w + 5);

    // Without a current area the public builders add nothing.
    EXPECT_EQ(Sheet_Label(10, 10, "Beton", nullptr), 0);
    Sheet_Select_Area(area);
    EXPECT_EQ(Sheet_Label(10, 10, "Beton", nullptr), w + 3);
    EXPECT_EQ(Sheet_Label_Shadow(10, 30, "", nullptr), 2);
}

TEST_F(Builders, MarkupMeasure)
{
    const int a = Platform_Text_Width(0x1000, "a", -1);
    const int b = Platform_Text_Width(0x1000, "b", -1);
    const int xy = Platform_Text_Width(0x1000, "xy", -1);
    const int red = Platform_Text_Width(0x1000, "rot", -1);
    struct Case {
        const char *text;
        int expected;
    } cases[] = {
        {"a\xCE" "Bx\xCE" "rb", a + b},        // a one-letter bold part does not count
        {"a\xCE" "Bxy\xCE" "rb", a + xy + b},  // a two-letter one does
        {"a\xCE" "C12 rot\xCE" "rb", a + red + b}, // coloured part after the blank
        {"a\xCE" "Uxy\xCE" "rb", a + b},       // other escapes do not count
        {"a\xCE", a},                          // escape at the end
        {"a\xCE" "Bxy", a},                    // part not closed
    };
    for (const Case &c : cases)
        EXPECT_EQ(Sheet_Text_Width(c.text), c.expected) << c.text;
}

TEST_F(Builders, ChoiceWidth)
{
    // DejaVu Sans at 12 px: digits advance round(1303 x 12 / 2048) = 8, the
    // blank round(651 x 12 / 2048) = 4: "1234567 " measures 7 x 8 + 4 = 60.
    char texts[2][12] = {"1234567 ", "12"};
    ASSERT_EQ(Platform_Text_Width(0x1000, texts[0], -1), 60);
    // label width 63; trunc(63 / 8) x 8 + 33 = 89
    EXPECT_EQ(Sheet_Choice_Width(texts[0], 12, 2, 0x1000), 89);
    EXPECT_EQ(Sheet_Choice_Width(texts[0], 12, 0, 0x1000), 33);
}

TEST_F(Builders, PaddedTextFieldRewritesWithinTheBuffer)
{
    char shortText[8] = "ab";
    char longText[8] = "abcdefg";
    Sheet_Text_Field_Padded(0, 20, shortText, sizeof shortText, 5, nullptr); // no area yet
    EXPECT_STREQ(shortText, "ab   ");
    Sheet_Select_Area(area);
    const int w = Sheet_Text_Field_Padded(0, 20, longText, sizeof longText, 5, nullptr);
    EXPECT_STREQ(longText, "abcde");
    EXPECT_EQ(w, Platform_Text_Width(0, "abcde", -1) + 16);
    EXPECT_EQ(SHEET_LAST_FIELD.top, 7);
    EXPECT_EQ(SHEET_LAST_FIELD.bottom, 25);

    char small[4] = "xyz"; // n = 5 does not fit: cut to the buffer
    Sheet_Text_Field_Padded(0, 40, small, sizeof small, 5, nullptr);
    EXPECT_STREQ(small, "xyz");
    char empty[4] = "";
    EXPECT_EQ(Sheet_Text_Field(0, 60, empty, 0, nullptr), 13);
}

TEST_F(Builders, LightenColour)
{
    // HSL: grey 100 has l = 100/255; x 1.5 gives 150/255 -> 150.
    int r = 100, g = 100, b = 100;
    Sheet_Lighten_RGB(&r, &g, &b, 50.0);
    EXPECT_EQ(r, 150);
    EXPECT_EQ(g, 150);
    EXPECT_EQ(b, 150);
    // Pure red (h 0, s 1, l 0.5) darkened by 50 %: l 0.25, q 0.5, p 0 ->
    // 127.5 rounds to 128.
    r = 255, g = 0, b = 0;
    Sheet_Lighten_RGB(&r, &g, &b, -50.0);
    EXPECT_EQ(r, 128);
    EXPECT_EQ(g, 0);
    EXPECT_EQ(b, 0);
    // A lightness of zero or below gives black.
    r = 10, g = 200, b = 30;
    Sheet_Lighten_RGB(&r, &g, &b, -100.0);
    EXPECT_EQ(r + g + b, 0);

    for (int ci : {BLACK_CI, BUTTON_CI, Nearest_RGB_Color(200, 30, 60)}) {
        int cr, cg, cb;
        pxQCR(ci, &cr, &cg, &cb);
        EXPECT_EQ(Sheet_Lighten_Colour(ci, 0.0), Nearest_RGB_Color(cr, cg, cb)) << ci;
    }
}

namespace {
double DENSITY = 2500.0; // kg/m3
int SHAPE = 2, ACTIVE = 1, OFF = 0;
char NAME[16] = "Decke";
std::vector<int> WIDTHS;

void Build_Builders_Page(int area, int)
{
    WIDTHS.clear();
    int x = 10;
    WIDTHS.push_back(Sheet_Label(x, 20, "Querschnitt", &ACTIVE));
    x += WIDTHS.back();
    WIDTHS.push_back(Sheet_Text_Field_Padded(x, 20, NAME, sizeof NAME, 8, &ACTIVE));
    WIDTHS.push_back(Sheet_Symbol_Index(10, 50, "f", "ck", &ACTIVE));
    WIDTHS.push_back(_Sheet_Density_Field(60, 50, &DENSITY, &ACTIVE));
    // the field's check keeps the density within its limits
    View_Area_Item *field = VIEW_AREAS[area].items_tail;
    if (field && field->check)
        field->check(&DENSITY, 0);
    WIDTHS.push_back(Sheet_Radio(10, 80, "Rechteck", 1, &SHAPE, &ACTIVE));
    WIDTHS.push_back(Sheet_Radio(10, 100, "Kreis", 2, &SHAPE, &ACTIVE));
    WIDTHS.push_back(Sheet_Label_Aligned(190, 130, "rechts", 0, 1, &OFF));
}
} // namespace

TEST_F(Builders, PageOfBuilders)
{
    Undefine_Prop_Sheet();
    View_Area_Close_All();
    Platform_Set_Sheet_Wait_Hook([] { Keep_Picture("sheet_builders_page"); });
    Sheet_Record s;
    Sheet_Record_Defaults(&s);
    std::strcpy(s.title, "Querschnitt");
    std::strcpy(s.help_topic, "K7_QUERSCHNITT");
    Sheet_Panel p;
    Sheet_Panel_Defaults(1, &p);
    p.build = Build_Builders_Page;
    DENSITY = 2500.0;
    EXPECT_EQ(Sheet_Run_Single(&s, &p), 0);
    ASSERT_EQ(WIDTHS.size(), 7u);
    EXPECT_STREQ(NAME, "Decke   ");
    EXPECT_EQ(WIDTHS[1], Platform_Text_Width(0, "Decke   ", -1) + 16);
    // symbol: label rule; index "ck" in the small font: measure + 4
    EXPECT_EQ(WIDTHS[2], Platform_Text_Width(0x1000, "f", -1) + 3 +
                             Platform_Text_Width(0x1002, "ck", -1) + 4);
    EXPECT_EQ(WIDTHS[3], 79);
    EXPECT_EQ(DENSITY, 2200.0);
    // a radio: 20 + label rule, bold (+ 2) when it is the one chosen
    EXPECT_EQ(WIDTHS[4], 20 + Platform_Text_Width(0x1000, "Rechteck", -1) + 3);
    EXPECT_EQ(WIDTHS[5], 20 + Platform_Text_Width(0x1000, "Kreis", -1) + 3 + 2);
    EXPECT_EQ(SHEET_VALUE_LIMITS.total, 0); // released with the level
}
