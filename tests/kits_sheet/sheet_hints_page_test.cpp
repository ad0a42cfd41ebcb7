// Program hints page (texts and button for none, one and three hints
// switched off; the button switches all on again at the next build) and the
// remark editor (an unchanged long remark stays whole, an edited one is the
// edited text, cancel keeps it).
#include "tests/kits_sheet/sheet_fixture.h"

#include <cstring>
#include <string>

#include "kits/sheet/sheet_hints_page.h"
#include "kits/sheet/sheet_remark_editor.h"
#include "orvlib/string_copies.h"
#include "platform/gui/colour.h"
#include "tests/kits_sheet/sheet_kit_env.h"
#include "tests/support/test_pictures.h"

namespace {

const int PAGE_WIDTH = 440;

class HintsPage : public SheetTest {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        Sheet_Reset_Hints_Page();
    }
    void TearDown() override
    {
        Sheet_Reset_Hints_Page();
        SheetTest::TearDown();
    }
};

std::string Text_At(int area, int y)
{
    for (const View_Area_Item *it : Items_Of(area, VIEW_ITEM_TEXT))
        if (it->y == y)
            return it->text;
    return "";
}

int *SWITCHES = nullptr;
int PASSES = 0;
const char *PICTURE = nullptr;
int CLICK_BUTTON = 0; // 1: the first pass clicks the button

void Build_Hints(int area, int)
{
    Sheet_Hints_Page(area, SWITCHES, PAGE_WIDTH);
}

// Runs the page in a one-page sheet until the script runs dry.
void Run_Page(int *switches, const char *picture, int click)
{
    SWITCHES = switches;
    PICTURE = picture;
    CLICK_BUTTON = click;
    PASSES = 0;
    Platform_Set_Sheet_Wait_Hook([] {
        ++PASSES;
        const Sheet_Level *level = Sheet_Innermost_Level();
        const int area = level->areas[0];
        if (PASSES == 1 && CLICK_BUTTON) {
            int x = 0, y = 0;
            View_Area_Get_Screen_Origin(area, &x, &y);
            // The button: (440 - 212) / 2 = 114, y 130, 212 x 21.
            Platform_Push_Click(x + 114 + 100, y + 130 + 10);
        }
        if (PASSES == 1 + CLICK_BUTTON)
            Keep_Picture(PICTURE);
    });
    Sheet_Record s;
    Sheet_Record_Defaults(&s);
    s.max_width = PAGE_WIDTH;
    s.max_height = 280;
    Sheet_Panel p;
    Sheet_Panel_Defaults(1, &p);
    p.build = Build_Hints;
    Sheet_Run_Single(&s, &p);
    Platform_Set_Sheet_Wait_Hook(nullptr);
}

} // namespace

TEST_F(HintsPage, TextsAndButtonFollowTheSwitches)
{
    Define_Prop_Sheet(100, 100, 700, 500, 1, 0, "Test", 100, 1);
    const int area = View_Area_Create(110, 140, 690, 490, 0, 0);
    ASSERT_GE(area, 0);
    struct Case {
        int switches[4];
        const char *verb, *count, *button;
        int active;
    } cases[] = {
        {{1, 1, 1, 1}, "ist", "keiner", "0 Hinweis wieder aktivieren", 0},
        {{1, 0, 1, 1}, "ist", "einer", "1 Hinweis wieder aktivieren", 1},
        {{0, 1, 0, 1}, "sind", "zwei", "2 Hinweise wieder aktivieren", 1},
        {{0, 0, 0, 1}, "sind", "drei", "3 Hinweise wieder aktivieren", 1},
    };
    for (Case &c : cases) {
        View_Area_Clear(area);
        Sheet_Hints_Page(area, c.switches, PAGE_WIDTH);
        const std::string line1 =
            std::string("Von insgesamt vier möglichen Programmhinweisen ") + c.verb;
        EXPECT_EQ(Text_At(area, 50), line1);
        EXPECT_EQ(Text_At(area, 75), c.count);
        EXPECT_EQ(Text_At(area, 100), "deaktiviert.");
        auto buttons = Items_Of(area, VIEW_ITEM_BITMAP_BUTTON);
        ASSERT_EQ(buttons.size(), 1u);
        EXPECT_STREQ(buttons[0]->note, c.button);
        EXPECT_EQ(*buttons[0]->activity, c.active) << c.count;
        EXPECT_EQ(buttons[0]->x, 114);
        // Each line centred: x = (440 - width) / 2, half away from zero.
        for (const View_Area_Item *it : Items_Of(area, VIEW_ITEM_TEXT)) {
            if (it->y == 50) {
                EXPECT_EQ(it->x, (PAGE_WIDTH - Sheet_Label_Width(line1.c_str(), 4096) + 1) / 2);
            }
        }
    }
    // The count word in dark green, the explanation's title patch and frame.
    EXPECT_EQ(Text_At(area, 205), "Programmhinweise");
    EXPECT_EQ(Text_At(area, 251), "führen.");
    for (const View_Area_Item *it : Items_Of(area, VIEW_ITEM_TEXT)) {
        if (it->y == 75) {
            EXPECT_EQ(it->colour, Nearest_RGB_Color(0, 95, 0));
        }
    }
    auto lines = Items_Of(area, VIEW_ITEM_LINE);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]->x, (PAGE_WIDTH - 365 + 1) / 2 - 3); // 38 - 3
    EXPECT_EQ(lines[0]->x2, 35 + 365);
}

TEST_F(HintsPage, ThreeStatesAndReactivationOnTheScreen)
{
    Env_Guard data("DATA", Shipped_Data_Folder());
    int none[4] = {1, 1, 1, 1};
    Run_Page(none, "sheet_hints_page_none_off", 0);
    int one[4] = {1, 1, 0, 1};
    Run_Page(one, "sheet_hints_page_one_off", 0);
    int three[4] = {0, 0, 1, 0};
    Run_Page(three, "sheet_hints_page_three_off", 0);
    EXPECT_EQ(three[0] + three[1] + three[2] + three[3], 1); // a build alone changes nothing
    // The click stores the request; the rebuild after it switches all on.
    Run_Page(three, "sheet_hints_page_reactivated", 1);
    EXPECT_GE(PASSES, 2);
    for (int v : three)
        EXPECT_EQ(v, 1);
}

namespace {

int REMARK_PASSES = 0;
int REMARK_SCRIPT = 0; // 0 OK at once, 1 click, Backspace, OK, 2 click, type, OK,
                       // 3 click, type, cancel

void Remark_Hook()
{
    if (++REMARK_PASSES != 1)
        return;
    int x = 0, y = 0;
    View_Area_Get_Screen_Origin(Sheet_Innermost_Level()->areas[0], &x, &y);
    if (REMARK_SCRIPT >= 1)
        Platform_Push_Click(x + 60, y + 22); // into the first line of the box
    if (REMARK_SCRIPT == 1)
        Platform_Push_Key(8);
    if (REMARK_SCRIPT >= 2)
        Platform_Push_Key('X');
    Platform_Push_Sheet_Event(REMARK_SCRIPT == 3 ? 100 : 200);
}

int Edit(char **text, int script)
{
    REMARK_PASSES = 0;
    REMARK_SCRIPT = script;
    Platform_Set_Sheet_Wait_Hook(Remark_Hook);
    const int result = Sheet_Edit_Remark(text);
    Platform_Set_Sheet_Wait_Hook(nullptr);
    return result;
}

} // namespace

TEST_F(HintsPage, RemarkEditor)
{
    EXPECT_EQ(Sheet_Edit_Remark(nullptr), 0);

    const std::string long_remark(6000, 'a');
    char *text = Duplicate_String_Len(long_remark.c_str(), 6000);
    // Confirmed without an edit: the whole 6000 characters stay.
    EXPECT_NE(Edit(&text, 0), 0);
    EXPECT_EQ(std::strlen(text), 6000u);
    // Edited and cancelled: unchanged.
    EXPECT_EQ(Edit(&text, 3), 0);
    EXPECT_EQ(std::strlen(text), 6000u);
    // Edited: the text becomes the edited buffer, the offered 5000
    // characters less the one deleted.
    EXPECT_NE(Edit(&text, 1), 0);
    EXPECT_EQ(std::strlen(text), 4999u);
    EXPECT_EQ(std::string(text), std::string(4999, 'a'));
    Free_String(text);

    text = Duplicate_String_Len("Vorbemerkung\n", 13);
    EXPECT_NE(Edit(&text, 2), 0);
    EXPECT_EQ(std::strlen(text), 14u);
    EXPECT_NE(std::strchr(text, 'X'), nullptr);
    // The kit's remark buffer is the built-in one again.
    EXPECT_EQ(SHEET_REMARK_CAPACITY, SHEET_REMARK_SIZE);
    Free_String(text);
}
