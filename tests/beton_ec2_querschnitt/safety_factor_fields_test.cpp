// Tests of the sub-form of the partial safety factors: which lines the
// selection flags show, the three activity cells it appends to the page's
// field table, the height it returns, and edits driven through the scripted
// event queue as a user would make them.
#include <string>
#include <vector>

#include "beton_ec2/querschnitt/safety_factor_fields.h"
#include "beton_ec2/querschnitt/safety_factors.h"
#include "pages/page_activity_cells.h"
#include "frame/screen_palette.h"
#include "tests/toolkit/view_area_fixture.h"

namespace {

// Area at (100, 100)..(900, 500) on the screen; content point (x, y) shows at
// (100 + x, 100 + y) while not scrolled. The page places the sub-form with
// the value column 230 pixels right of the labels.
const int AX = 100, AY = 100;
const int X0 = 20, Y0 = 40, OFFSET = 230, VX = X0 + OFFSET;

// One line of the sub-form as the items show it: the label and the number
// fields on it (content x and the bound double).
struct Field {
    int x;
    const double *value;
    bool operator==(const Field &o) const { return x == o.x && value == o.value; }
};
struct Line {
    std::string label;
    int y;
    std::vector<Field> fields;
    bool operator==(const Line &o) const
    {
        return label == o.label && y == o.y && fields == o.fields;
    }
};

void PrintTo(const Line &l, std::ostream *os)
{
    *os << "{" << l.label << " @" << l.y << ":";
    for (const Field &f : l.fields)
        *os << " " << f.x;
    *os << "}";
}

} // namespace

class SafetyFactorFields : public ViewAreaTest {
protected:
    int slot = -1;
    Safety_Factors record{};

    void SetUp() override
    {
        ViewAreaTest::SetUp();
        Init_Screen_Palette();
        Reset_Page_Field_Table();
        slot = View_Area_Create(AX, AY, 900, 500, 0, 0);
        ASSERT_EQ(slot, 0);
        Init_Safety_Factors(&record);
        record.gamma_c_uls = 1.5;
        record.gamma_s_uls = 1.15;
        record.gamma_c_sls = 1.0;
        record.gamma_s_sls = 1.0;
        record.gamma_c_fat = 1.5;
        record.gamma_s_fat = 1.15;
    }

    // Builds the sub-form at (X0, Y0) and answers the returned y.
    int Build(int editable, int flags, int separate)
    {
        int y = Y0;
        Add_Safety_Factor_Fields(&record, slot, X0, &y, editable, OFFSET, flags, separate);
        View_Area_Finish(slot);
        return y;
    }

    // The lines of the area: every text at the label column opens a line,
    // number fields at its height belong to it.
    std::vector<Line> Lines() const
    {
        std::vector<Line> lines;
        for (const View_Area_Item *i = VIEW_AREAS[slot].items_head; i; i = i->next) {
            if (i->kind == VIEW_ITEM_TEXT && i->x == X0)
                lines.push_back({i->text, i->y, {}});
            else if (i->kind == VIEW_ITEM_FLOAT_FIELD && !lines.empty() && lines.back().y == i->y)
                lines.back().fields.push_back({i->x, i->number});
        }
        return lines;
    }

    std::vector<const View_Area_Item *> Items(int kind) const
    {
        std::vector<const View_Area_Item *> out;
        for (const View_Area_Item *i = VIEW_AREAS[slot].items_head; i; i = i->next)
            if (i->kind == kind)
                out.push_back(i);
        return out;
    }

    // A click on the number field at content (x, y), the typed text, Enter.
    int Edit(int x, int y, const char *typed)
    {
        Platform_Push_Sheet_Event_At(100, AX + x + 2, AY + y - 4, PLATFORM_BUTTON_LEFT);
        Type(typed);
        Platform_Push_Key(13);
        return Deliver_And_Handle(slot);
    }
};

TEST_F(SafetyFactorFields, SelectionFlagsChooseTheLines)
{
    const Safety_Factors &r = record;
    struct Case {
        int flags;
        int separate;
        std::vector<Line> lines;
    } cases[] = {
        // 0: every row with both materials; a shared line puts gamma_s 130
        // pixels right of gamma_c.
        {0, 0,
         {{"Tragfähigkeit (GZT)", Y0, {{VX, &r.gamma_c_uls}, {VX + 130, &r.gamma_s_uls}}},
          {"Gebrauchstauglichkeit (GZG)", Y0 + 22, {{VX, &r.gamma_c_sls}, {VX + 130, &r.gamma_s_sls}}},
          {"Ermüdung", Y0 + 44, {{VX, &r.gamma_c_fat}, {VX + 130, &r.gamma_s_fat}}}}},
        {31, 0,
         {{"Tragfähigkeit (GZT)", Y0, {{VX, &r.gamma_c_uls}, {VX + 130, &r.gamma_s_uls}}},
          {"Gebrauchstauglichkeit (GZG)", Y0 + 22, {{VX, &r.gamma_c_sls}, {VX + 130, &r.gamma_s_sls}}},
          {"Ermüdung", Y0 + 44, {{VX, &r.gamma_c_fat}, {VX + 130, &r.gamma_s_fat}}}}},
        // Separate lines: one factor per line, all in the value column.
        {0, 1,
         {{"Tragfähigkeit Beton", Y0, {{VX, &r.gamma_c_uls}}},
          {"Tragfähigkeit Bewehrung", Y0 + 22, {{VX, &r.gamma_s_uls}}},
          {"Gebrauchstauglichkeit Beton", Y0 + 44, {{VX, &r.gamma_c_sls}}},
          {"Gebrauchstauglichkeit Bewehrung", Y0 + 66, {{VX, &r.gamma_s_sls}}},
          {"Ermüdung Beton", Y0 + 88, {{VX, &r.gamma_c_fat}}},
          {"Ermüdung Bewehrung", Y0 + 110, {{VX, &r.gamma_s_fat}}}}},
        // One material: its own label, whatever the separate-lines flag.
        {SAFETY_STEEL | SAFETY_ULS, 0, {{"Tragfähigkeit Bewehrung", Y0, {{VX, &r.gamma_s_uls}}}}},
        {SAFETY_CONCRETE | SAFETY_FATIGUE, 0, {{"Ermüdung Beton", Y0, {{VX, &r.gamma_c_fat}}}}},
        {SAFETY_CONCRETE | SAFETY_ULS | SAFETY_SLS, 1,
         {{"Tragfähigkeit Beton", Y0, {{VX, &r.gamma_c_uls}}},
          {"Gebrauchstauglichkeit Beton", Y0 + 22, {{VX, &r.gamma_c_sls}}}}},
        {SAFETY_CONCRETE | SAFETY_STEEL | SAFETY_SLS, 0,
         {{"Gebrauchstauglichkeit (GZG)", Y0, {{VX, &r.gamma_c_sls}, {VX + 130, &r.gamma_s_sls}}}}},
        // A row bit without a material, or materials without a row: nothing.
        {SAFETY_ULS | SAFETY_SLS | SAFETY_FATIGUE, 0, {}},
        {SAFETY_CONCRETE | SAFETY_STEEL, 0, {}},
    };
    for (const Case &c : cases) {
        View_Area_Clear(slot);
        int y = Build(1, c.flags, c.separate);
        EXPECT_EQ(Lines(), c.lines) << "flags " << c.flags << " separate " << c.separate;
        // y: the line below the last one; unchanged without a line.
        EXPECT_EQ(y, Y0 + 22 * int(c.lines.size())) << "flags " << c.flags;
        if (c.lines.empty()) {
            EXPECT_TRUE(Items(VIEW_ITEM_TEXT).empty()) << "flags " << c.flags;
        }
    }
}

TEST_F(SafetyFactorFields, FatigueLinePlacesSymbolsSubscriptsAndFields)
{
    Build(1, SAFETY_CONCRETE | SAFETY_STEEL | SAFETY_FATIGUE, 0);
    struct Expected {
        int kind, x, y;
        const char *text; // null for a field
        int font;
    } expected[] = {
        {VIEW_ITEM_TEXT, X0, Y0, "Ermüdung", 0x1000},
        {VIEW_ITEM_TEXT, VX - 45, Y0, "└", 0x1000}, // gamma in the screen font
        {VIEW_ITEM_TEXT, VX - 37, Y0 + 2, "c,fat", 0x1002},
        {VIEW_ITEM_FLOAT_FIELD, VX, Y0, nullptr, 0},
        {VIEW_ITEM_TEXT, VX + 65, Y0, "", 0x1000},
        {VIEW_ITEM_TEXT, VX + 85, Y0, "└", 0x1000},
        {VIEW_ITEM_TEXT, VX + 93, Y0 + 2, "s,fat", 0x1002},
        {VIEW_ITEM_FLOAT_FIELD, VX + 130, Y0, nullptr, 0},
        {VIEW_ITEM_TEXT, VX + 195, Y0, "", 0x1000},
    };
    const View_Area_Item *item = VIEW_AREAS[slot].items_head;
    for (const Expected &e : expected) {
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->kind, e.kind) << e.x;
        EXPECT_EQ(item->x, e.x);
        EXPECT_EQ(item->y, e.y) << e.x;
        if (e.text) {
            EXPECT_STREQ(item->text, e.text) << e.x;
            EXPECT_EQ(item->font, e.font) << e.x;
        } else {
            EXPECT_STREQ(item->text, "%6.2f");
        }
        item = item->next;
    }
    EXPECT_EQ(item, nullptr);
    // The symbol byte is the code-page-850 box corner that the screen font
    // draws as gamma.
    EXPECT_EQ((unsigned char)"└"[0], 0xC0);
}

TEST_F(SafetyFactorFields, ThreePageCellsAndTheFieldsActivityAndColour)
{
    struct Case {
        int editable, standard_values;
        int cells[3];
        bool black;
    } cases[] = {
        {1, 0, {1, 1, 1}, true},  // the user's factors on an editable page
        {1, 1, {1, 0, 1}, false}, // annex values: shown only, in blue
        {0, 0, {0, 0, 0}, false},
        {0, 1, {0, 0, 0}, false},
    };
    for (const Case &c : cases) {
        View_Area_Clear(slot);
        Reset_Page_Field_Table();
        Append_Page_Field(1); // a field of the page before the sub-form
        record.standard_values = c.standard_values;
        Build(c.editable, 0, 0);
        const char *what = c.editable ? (c.standard_values ? "editable, annex" : "editable, user")
                                      : "not editable";
        EXPECT_EQ(PAGE_FIELD_TABLE.current, 3) << what;
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(PAGE_FIELD_TABLE.cells[1 + k], c.cells[k]) << what << " cell " << k;
        int colour = c.black ? SCREEN_PALETTE.black : SCREEN_PALETTE.blue;
        for (const View_Area_Item *i = VIEW_AREAS[slot].items_head; i; i = i->next) {
            EXPECT_EQ(i->colour, colour) << what;
            if (i->kind == VIEW_ITEM_FLOAT_FIELD) {
                EXPECT_EQ(i->activity, &PAGE_FIELD_TABLE.cells[2]) << what;
            }
        }
    }
    EXPECT_NE(SCREEN_PALETTE.black, SCREEN_PALETTE.blue);
}

TEST_F(SafetyFactorFields, PageCellsWrapFromTheLastToTheFirst)
{
    for (int k = 0; k < 999; ++k)
        Append_Page_Field(0);
    ASSERT_EQ(PAGE_FIELD_TABLE.current, 998);
    record.standard_values = 0;
    Build(1, 0, 0);
    EXPECT_EQ(PAGE_FIELD_TABLE.current, 1);
    EXPECT_EQ(PAGE_FIELD_TABLE.cells[999], 1);
    EXPECT_EQ(PAGE_FIELD_TABLE.cells[0], 1);
    EXPECT_EQ(PAGE_FIELD_TABLE.cells[1], 1);
    EXPECT_EQ(Items(VIEW_ITEM_FLOAT_FIELD)[0]->activity, &PAGE_FIELD_TABLE.cells[0]);
    Reset_Page_Field_Table();
    EXPECT_EQ(PAGE_FIELD_TABLE.current, -1);
    EXPECT_EQ(PAGE_FIELD_TABLE.cells[999], 0);
}

TEST_F(SafetyFactorFields, UserTypesFactorsIntoTheRecord)
{
    record.standard_values = 0;
    Build(1, 0, 0);
    // gamma_c of the ultimate limit state: 1,35 typed with a decimal comma.
    EXPECT_EQ(Edit(VX, Y0, "1,35"), 1);
    EXPECT_DOUBLE_EQ(record.gamma_c_uls, 1.35);
    // gamma_s,fat at the right of the fatigue line: a negative entry, and 0
    // (a factor divides the strength), lie outside the factor's range and
    // are refused.
    record.gamma_s_fat = 1.15;
    for (const char *typed : {"-2", "0"}) {
        Platform_Log_Clear();
        EXPECT_EQ(Edit(VX + 130, Y0 + 44, typed), 1);
        EXPECT_DOUBLE_EQ(record.gamma_s_fat, 1.15) << typed;
        bool told = false;
        for (const std::string &line : Platform_Log_Lines())
            told = told || line.find("Der Wert muß zwischen 0.01 und 10 liegen!") != std::string::npos;
        EXPECT_TRUE(told) << typed;
    }
    EXPECT_DOUBLE_EQ(record.gamma_s_uls, 1.15) << "other factors untouched";
    EXPECT_EQ(Platform_Pending_Events(), 0);
}

TEST_F(SafetyFactorFields, AnnexValuesAndAReadOnlyPageRefuseEdits)
{
    struct Case {
        int editable, standard_values;
    } cases[] = {{1, 1}, {0, 0}};
    for (const Case &c : cases) {
        View_Area_Clear(slot);
        record.standard_values = c.standard_values;
        record.gamma_c_uls = 1.5;
        Build(c.editable, 0, 0);
        Edit(VX, Y0, "2");
        EXPECT_DOUBLE_EQ(record.gamma_c_uls, 1.5) << c.editable << c.standard_values;
        Platform_Clear_Events();
    }
}

TEST_F(SafetyFactorFields, NullRecordAddsNothing)
{
    int y = Y0;
    Add_Safety_Factor_Fields(nullptr, slot, X0, &y, 1, OFFSET, 0, 0);
    EXPECT_EQ(y, Y0);
    EXPECT_EQ(PAGE_FIELD_TABLE.current, -1);
    EXPECT_EQ(VIEW_AREAS[slot].items_head, nullptr);
}
