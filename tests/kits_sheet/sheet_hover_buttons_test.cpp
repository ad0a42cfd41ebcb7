// Hover areas, hover buttons, tips, picture controls and the import buttons
// of the load tables: what they add to the area and to the painter's tables,
// the bounded tables, and a page with all of them kept as a picture.
#include "tests/kits_sheet/sheet_fixture.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "kits/sheet/sheet_hover_buttons.h"
#include "kits/sheet/sheet_import_buttons.h"
#include "kits/sheet/sheet_picture_controls.h"
#include "platform/gui/colour.h"
#include "platform/gui/font.h"
#include "tests/kits_sheet/sheet_kit_env.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/test_pictures.h"

namespace {

// Checks what hover buttons, tips, picture controls and import buttons leave behind in two places:
// the display list of a view area, and the global tables the button painter works from. A hover
// area must be registered before text, framed or hover-picture buttons are accepted, and a tip
// belongs to the element added just before it, so the order of calls matters throughout. SetUp
// creates and selects an area but registers no hover area; tests that need one add it themselves.
// The last test runs a whole page, moves the mouse over a button and reads a screen pixel inside
// the tip that appears.
class HoverButtons : public SheetTest {
protected:
    void SetUp() override
    {
        // Runs first because the reset empties the hover tables and closes all areas, including
        // one created before it.
        SheetTest::SetUp();
        Define_Prop_Sheet(100, 100, 700, 500, 1, 0, "Test", 100, 1);
        area = View_Area_Create(110, 140, 690, 490, 0, 0);
        ASSERT_GE(area, 0);
        Sheet_Select_Area(area);
    }
    // Counts only these four kinds. Radio items and bitmap buttons are left out, so a test that
    // uses them has to look for them separately.
    int Item_Count() { return int(Items_Of(area, VIEW_ITEM_TEXT).size() +
                                  Items_Of(area, VIEW_ITEM_LINE).size() +
                                  Items_Of(area, VIEW_ITEM_PICTURE).size() +
                                  Items_Of(area, VIEW_ITEM_HOT_SPOT).size()); }
    int area = -1;
    // Their addresses go to Sheet_Add_Hover_Area. As members they stay valid until TearDown has
    // reset the hover tables.
    int dx = 0, dy = 0;
};

} // namespace

TEST_F(HoverButtons, NothingWithoutAHoverArea)
{
    // No hover area has been added yet, so both kinds of button are refused before they draw
    // anything.
    EXPECT_EQ(Sheet_Add_Text_Button(area, 100, 50, 80, 0, 0, "Weiter", nullptr, nullptr, 1),
              nullptr);
    EXPECT_EQ(Sheet_Add_Framed_Button(area, 100, 50, 80, 0, 0, BLACK_CI, BLACK_CI, 0, "Weiter",
                                      nullptr, nullptr, 1),
              nullptr);
    EXPECT_EQ(Item_Count(), 0); // not even the picture or the frame
    EXPECT_EQ(SHEET_HOVER_BUTTONS.count, 0);
}

TEST_F(HoverButtons, AreaTableIsBoundedAndRemovalSwitchesThePainterOff)
{
    // The return value is the index of the new entry. The escape value is i + 1, so the last slot
    // holds the table size, which is checked again after the refused add.
    for (int i = 0; i < SHEET_HOVER_AREA_SLOTS; ++i)
        EXPECT_EQ(Sheet_Add_Hover_Area(i + 1, area, 0, 0, 10, 10, &dx, &dy), i);
    EXPECT_EQ(Platform_Call_Always_Function(), &Sheet_Paint_Button);
    EXPECT_EQ(Platform_Call_Always_Active(), 1);
    // The 21st entry is neither added nor written (the count behind the
    // table keeps its value).
    EXPECT_EQ(Sheet_Add_Hover_Area(99, area, 1, 2, 3, 4, &dx, &dy), -1);
    EXPECT_EQ(SHEET_HOVER_AREAS.count, SHEET_HOVER_AREA_SLOTS);
    // Still the value from the loop and not 99, so the refused call did not overwrite the last
    // slot.
    EXPECT_EQ(SHEET_HOVER_AREAS.entries[SHEET_HOVER_AREA_SLOTS - 1].escape, SHEET_HOVER_AREA_SLOTS);

    // Pausing and resuming the painter works while at least one hover area is registered.
    Sheet_Enable_Button_Painter(0);
    EXPECT_EQ(Platform_Call_Always_Active(), 0);
    Sheet_Enable_Button_Painter(1);
    EXPECT_EQ(Platform_Call_Always_Active(), 1);

    // Each removal returns the number of areas left, so the loop stops with one still registered.
    for (int left = SHEET_HOVER_AREA_SLOTS - 1; left >= 1; --left)
        EXPECT_EQ(Sheet_Remove_Hover_Area(), left);
    EXPECT_EQ(SHEET_HOVER_ACTIVE, 1);
    // Removing the last area is what switches the painter off.
    EXPECT_EQ(Sheet_Remove_Hover_Area(), 0);
    EXPECT_EQ(SHEET_HOVER_ACTIVE, 0);
    EXPECT_EQ(Platform_Call_Always_Active(), 0);
    // With no area left the painter stays off, even when asked to run.
    Activate_Call_Allways_Function(1);
    EXPECT_EQ(Sheet_Remove_Hover_Area(), 0);
    EXPECT_EQ(Platform_Call_Always_Active(), 0);
    Sheet_Enable_Button_Painter(1);
    EXPECT_EQ(Platform_Call_Always_Active(), 0);
}

TEST_F(HoverButtons, TextAndFramedButtonGeometry)
{
    // The text, framed and hover-picture buttons return null unless an area has been registered
    // first.
    Sheet_Add_Hover_Area(7, area, 0, 0, 10, 10, &dx, &dy);
    Sheet_Select_Area(area);
    // Width 80 centred on x = 100 and standing on y = 50: left = 100 - 79 / 2
    // = 61, top = 50 - 18 = 32; frame to 61 + 79 = 140, recorded right 139.
    Sheet_Hover_Button *b =
        Sheet_Add_Text_Button(area, 100.7, 50.9, 80, 2, 4, "Weiter", nullptr, nullptr, 1);
    ASSERT_NE(b, nullptr);
    // Coordinates are truncated, not rounded: 100.7 counts as 100, while 101 would have given 62.
    // The two numbers after the width are the vertical anchor, here 2 for the bottom edge, and the
    // horizontal one, here 4 for the centre.
    EXPECT_EQ(b->x0, 61);
    EXPECT_EQ(b->x1, 139);
    EXPECT_EQ(b->y0, 32);
    EXPECT_EQ(b->y1, 50);
    EXPECT_STREQ(b->normal_picture, "TextButtonBg.bmp");
    EXPECT_STREQ(b->hover_picture, "TextButtonBg_ro.bmp");
    EXPECT_EQ(b->caption_font, SHEET_FONT_BOLD);
    const int w = Sheet_Label_Width("Weiter", 0);
    EXPECT_EQ(b->caption_x, 61 + (79 - w) / 2);
    EXPECT_EQ(b->caption_y, 46);
    // The button also records itself as the last field, with the same edges as its table entry.
    EXPECT_EQ(SHEET_LAST_FIELD.left, 61);
    EXPECT_EQ(SHEET_LAST_FIELD.right, 139);
    auto lines = Items_Of(area, VIEW_ITEM_LINE);
    ASSERT_EQ(lines.size(), 4u);
    // The drawn frame reaches one pixel further right than the recorded edge of 139.
    EXPECT_EQ(lines[0]->x2, 140);
    EXPECT_EQ(lines[0]->colour, Nearest_RGB_Color(144, 144, 144));
    ASSERT_EQ(Items_Of(area, VIEW_ITEM_HOT_SPOT).size(), 1u);
    EXPECT_EQ(Items_Of(area, VIEW_ITEM_HOT_SPOT)[0]->aux, 18); // hand cursor

    // Inactive, right-anchored: left = 300 + 1 - 50 = 251; no hot spot,
    // grey frame and text, the inactive pictures.
    b = Sheet_Add_Text_Button(area, 300, 10, 50, 0, 1, "Zurück", nullptr, nullptr, 0);
    ASSERT_NE(b, nullptr);
    // Horizontal anchor 1 makes x the right edge, and vertical anchor 0 makes y the top edge.
    EXPECT_EQ(b->x0, 251);
    EXPECT_EQ(b->y0, 10);
    EXPECT_STREQ(b->hover_picture, "TextButtonBgInaktive_ro.bmp");
    EXPECT_EQ(b->caption_colour, Nearest_RGB_Color(198, 195, 198));
    EXPECT_EQ(b->caption_font, 0);
    // Still the one hot spot of the first button, so an inactive button cannot be clicked.
    EXPECT_EQ(Items_Of(area, VIEW_ITEM_HOT_SPOT).size(), 1u);
    // Each frame has four lines and the area was not cleared, so index 4 is the first line of the
    // second button.
    EXPECT_EQ(Items_Of(area, VIEW_ITEM_LINE)[4]->colour, Nearest_RGB_Color(196, 196, 196));

    // A framed button without text draws its frame but is not recorded.
    const int before = SHEET_HOVER_BUTTONS.count;
    EXPECT_EQ(Sheet_Add_Framed_Button(area, 10, 100, 40, 4, 0, BLACK_CI, RED_CI, 0, nullptr,
                                      nullptr, nullptr, 1),
              nullptr);
    EXPECT_EQ(SHEET_HOVER_BUTTONS.count, before);
    EXPECT_EQ(Items_Of(area, VIEW_ITEM_LINE).size(), 12u);
    EXPECT_EQ(SHEET_LAST_FIELD.top, 91); // centred on y: 100 - 9
    EXPECT_EQ(Items_Of(area, VIEW_ITEM_LINE)[8]->colour, RED_CI);
}

TEST_F(HoverButtons, HoverPictureCountsOnlyWithAHoverPicture)
{
    Sheet_Add_Hover_Area(7, area, 0, 0, 10, 10, &dx, &dy);
    Sheet_Select_Area(area);
    void *target = nullptr;
    // 30 x 20 centred on (50, 60): left 35, top 50.
    Sheet_Hover_Button *b = Sheet_Add_Hover_Picture(area, 50, 60, 20, 30, 4, 4, "a.bmp", "b.bmp",
                                                    "a_ro.bmp", "b_ro.bmp", RED_CI, &target,
                                                    &target, 1);
    ASSERT_NE(b, nullptr);
    // The height of 20 comes before the width of 30 in the call: left = 50 - 15 and top = 60 - 10.
    // The recorded edges are left + width and top + height, unlike the text button, whose right
    // edge lies 2 short of that.
    EXPECT_EQ(b->x0, 35);
    EXPECT_EQ(b->y0, 50);
    EXPECT_EQ(b->x1, 65);
    EXPECT_EQ(b->y1, 70);
    EXPECT_EQ(b->transparent, RED_CI);
    EXPECT_STREQ(b->hover_picture, "a_ro.bmp");
    // Inactive without an inactive hover picture: the picture only.
    EXPECT_EQ(Sheet_Add_Hover_Picture(area, 50, 60, 20, 30, 4, 4, "a.bmp", "b.bmp", "a_ro.bmp",
                                      nullptr, RED_CI, nullptr, nullptr, 0),
              nullptr);
    // The inactive picture is drawn but gets neither a table entry nor a hot spot.
    EXPECT_EQ(SHEET_HOVER_BUTTONS.count, 1);
    auto pictures = Items_Of(area, VIEW_ITEM_PICTURE);
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_STREQ(pictures[1]->text, "b.bmp");
    EXPECT_EQ(Items_Of(area, VIEW_ITEM_HOT_SPOT).size(), 1u);
}

TEST_F(HoverButtons, ButtonTableIsBounded)
{
    Sheet_Add_Hover_Area(7, area, 0, 0, 10, 10, &dx, &dy);
    Sheet_Select_Area(area);
    // The button table has as many slots as the tip table. The caption "x" is needed because a
    // framed button without text is not recorded and would never fill it.
    for (int i = 0; i < SHEET_TIP_SLOTS; ++i)
        ASSERT_NE(Sheet_Add_Framed_Button(area, 0, 0, 40, 0, 0, BLACK_CI, BLACK_CI, 0, "x",
                                          nullptr, nullptr, 1),
                  nullptr);
    EXPECT_EQ(Sheet_Add_Framed_Button(area, 0, 0, 40, 0, 0, BLACK_CI, BLACK_CI, 0, "x", nullptr,
                                      nullptr, 1),
              nullptr);
    EXPECT_EQ(SHEET_HOVER_BUTTONS.count, SHEET_TIP_SLOTS);
}

TEST_F(HoverButtons, TipLines)
{
    Sheet_Add_Hover_Area(7, area, 0, 0, 10, 10, &dx, &dy);
    Sheet_Select_Area(area);
    Sheet_Add_Text_Button(area, 20, 20, 60, 0, 0, "Aus", nullptr, nullptr, 0);
    // The element added last is inactive, so the tip is dropped.
    Sheet_Add_Tip("after a disabled element", 0, 0);
    EXPECT_EQ(SHEET_BUTTON_TIPS.count, 0);

    Sheet_Add_Text_Button(area, 20, 20, 60, 0, 0, "Ein", nullptr, nullptr, 1);
    const std::string long_text(250, 'a');
    Sheet_Add_Tip(long_text.c_str(), 1, 3);
    ASSERT_EQ(SHEET_BUTTON_TIPS.count, 1);
    const Sheet_Button_Tip &t = SHEET_BUTTON_TIPS.entries[0];
    // The checks below index three lines, so a wrong count has to stop the test here.
    ASSERT_EQ(t.line_count, 3);
    // A line holds at most 99 characters, so 250 are split into 99 + 99 + 52.
    EXPECT_EQ(std::strlen(t.lines[0]), 99u);
    EXPECT_EQ(std::strlen(t.lines[1]), 99u);
    EXPECT_EQ(std::strlen(t.lines[2]), 52u);
    // Each line takes 12 pixels and the box adds 6 in both directions: 42 high, and as wide as the
    // longest line plus 6.
    EXPECT_EQ(t.box_height, 12 * 3 + 6);
    EXPECT_EQ(t.box_width, Sheet_Label_Width(t.lines[0], 4096) + 6);
    // The tip takes its horizontal extent from the button it follows, 20 to 20 + 60 - 2.
    EXPECT_EQ(t.x0, 20);
    EXPECT_EQ(t.x1, 78); // left + width - 2
    EXPECT_EQ(t.below, 1);
    EXPECT_EQ(t.alignment, 3);

    struct Case {
        const char *text;
        int lines;
        const char *last;
    } cases[] = {
        {"Werte aus ASCII-Datei\nimportieren", 2, "importieren"},
        {"eine Zeile\n", 2, ""},                  // a final line feed: empty last line
        {"1\n2\n3\n4\n5\n6\n7", 5, "5"},          // at most five lines
        {"", 1, ""},
    };
    for (const Case &c : cases) {
        // All cases attach to the active button "Ein", since no other element has been added
        // since. Each adds one tip, so the newest entry is at count - 1.
        Sheet_Add_Tip(c.text, 0, 0);
        const Sheet_Button_Tip &tip = SHEET_BUTTON_TIPS.entries[SHEET_BUTTON_TIPS.count - 1];
        EXPECT_EQ(tip.line_count, c.lines) << c.text;
        EXPECT_STREQ(tip.lines[tip.line_count - 1], c.last) << c.text;
    }
    // A line feed right after 99 characters starts no empty line.
    const std::string exact = std::string(99, 'b') + "\nc";
    Sheet_Add_Tip(exact.c_str(), 0, 0);
    // The line feed that follows the full line is used up by the break there. Otherwise an empty
    // line would stand between the two and the count would be 3.
    EXPECT_EQ(SHEET_BUTTON_TIPS.entries[SHEET_BUTTON_TIPS.count - 1].line_count, 2);

    // Six tips exist by now: the long one, the four cases and the exact fit. The loop fills the
    // remaining slots so that the next tip meets a full table.
    while (SHEET_BUTTON_TIPS.count < SHEET_TIP_SLOTS)
        Sheet_Add_Tip("x", 0, 0);
    Sheet_Add_Tip("the 101st", 0, 0);
    EXPECT_EQ(SHEET_BUTTON_TIPS.count, SHEET_TIP_SLOTS);
}

TEST_F(HoverButtons, PictureControls)
{
    void *target = nullptr;
    int user = 0;
    // Anchored right and bottom: (100 - 40, 80 - 30) .. (100, 80).
    EXPECT_EQ(Sheet_Add_Picture_Hot_Spot(area, 100.9, 80.2, 30, 40, 2, 1, "p.bmp", "q.bmp",
                                         WHITE_CI, &user, &target, 1),
              1);
    auto spots = Items_Of(area, VIEW_ITEM_HOT_SPOT);
    ASSERT_EQ(spots.size(), 1u);
    EXPECT_EQ(spots[0]->x, 60);
    EXPECT_EQ(spots[0]->y, 50);
    EXPECT_EQ(spots[0]->x2, 100);
    EXPECT_EQ(spots[0]->y2, 80);
    EXPECT_EQ(SHEET_LAST_FIELD.activity, 1);
    // Inactive without an inactive picture: nothing is added.
    EXPECT_EQ(Sheet_Add_Picture_Hot_Spot(area, 0, 0, 10, 10, 0, 0, "p.bmp", nullptr, WHITE_CI,
                                         &user, &target, 0),
              0);
    // Even though nothing is drawn, the call records an inactive last field.
    EXPECT_EQ(SHEET_LAST_FIELD.activity, 0);

    int choice = 2, active = 1, ticked = 0;
    Sheet_Add_Picture_Radio(area, 10, 40, 2, &choice, "s.bmp", "u.bmp", "si.bmp", "ui.bmp",
                            &active);
    Sheet_Add_Picture_Radio(area, 30, 40, 3, &choice, "s.bmp", "u.bmp", "si.bmp", "ui.bmp",
                            &active);
    // Changed only after both radios were added. Their pictures are picked during the call, so
    // they keep the active ones.
    active = 0;
    Sheet_Add_Picture_Check_Box(area, 50, 40, &ticked, "t.bmp", "c.bmp", "ti.bmp", "ci.bmp",
                                &active);
    auto pictures = Items_Of(area, VIEW_ITEM_PICTURE);
    // One from the hot spot, two from the radios and one from the check box; the refused hot spot
    // added none.
    ASSERT_EQ(pictures.size(), 4u);
    // choice is 2, so the radio with value 2 shows the selected picture and the one with value 3
    // the unselected one.
    EXPECT_STREQ(pictures[1]->text, "s.bmp");
    EXPECT_STREQ(pictures[2]->text, "u.bmp");
    EXPECT_STREQ(pictures[3]->text, "ci.bmp");
    // The box is 12 x 12 and starts 10 above the given y: 40 - 10 = 30, down to 42.
    EXPECT_EQ(pictures[3]->x, 50);
    EXPECT_EQ(pictures[3]->y, 30);
    EXPECT_EQ(pictures[3]->x2, 62);
    EXPECT_EQ(pictures[3]->y2, 42);
    auto radios = Items_Of(area, VIEW_ITEM_RADIO);
    ASSERT_EQ(radios.size(), 2u);
    EXPECT_EQ(radios[0]->x, 30); // the invisible item 20 pixels to the right
    // aux holds the value that the radio stands for.
    EXPECT_EQ(radios[1]->aux, 3);
    EXPECT_EQ(SHEET_LAST_FIELD.left, 50);
    EXPECT_EQ(SHEET_LAST_FIELD.activity, 0);
}

TEST_F(HoverButtons, ComponentImportNeedsTheSelectionTool)
{
    Scratch_Dir ziru;
    // Points ZIRU at an empty folder, so the result does not depend on the machine. The guard is
    // declared after the folder and therefore goes first when the test ends.
    Env_Guard guard("ZIRU", ziru.Path().c_str());
    int bound = 0, active = 1;
    const int x = 20, y = 60;
    const char *text = "Lagergrößen importieren aus ";
    const int w1 = Sheet_Label_Width(text, SHEET_FONT);
    const int w2 = Sheet_Label_Width("Programmen ...", SHEET_FONT);
    const int grey = Nearest_RGB_Color(198, 195, 198);

    // Not installed: texts grey and the button inactive although active is 1.
    // q = x + w1 + 21 + w2; the width runs to the button's end, q - x + 54.
    EXPECT_EQ(Sheet_Add_Component_Import_Button(x, y, nullptr, 5, &bound, &active),
              w1 + 21 + w2 + 54);
    auto texts = Items_Of(area, VIEW_ITEM_TEXT);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_STREQ(texts[0]->text, text);
    EXPECT_EQ(texts[0]->colour, grey);
    EXPECT_EQ(texts[1]->colour, grey);
    EXPECT_EQ(texts[1]->x, x + w1 + 21);
    ASSERT_EQ(Items_Of(area, VIEW_ITEM_PICTURE).size(), 1u); // the logo
    auto buttons = Items_Of(area, VIEW_ITEM_BITMAP_BUTTON);
    ASSERT_EQ(buttons.size(), 1u);
    // The caller's active is 1, so this zero comes from the selection tool not being found.
    EXPECT_EQ(*buttons[0]->activity, 0);
    EXPECT_EQ(buttons[0]->x, x + w1 + 21 + w2 + 3);
    EXPECT_EQ(buttons[0]->y, y - 23);

    // Installed: the same row, active.
    Write_File(ziru.File("SgWahl.exe"), "");
    // Removes the grey row so that index 0 below means the newly built one.
    View_Area_Clear(area);
    Sheet_Add_Component_Import_Button(x, y, nullptr, 5, &bound, &active);
    EXPECT_EQ(*Items_Of(area, VIEW_ITEM_BITMAP_BUTTON)[0]->activity, 1);
    EXPECT_EQ(Items_Of(area, VIEW_ITEM_TEXT)[0]->colour, SHEET_TEXT_COLOUR);

    // A text longer than the 99 characters its buffer holds is cut.
    View_Area_Clear(area);
    const std::string long_text(300, 'L');
    Sheet_Add_Component_Import_Button(x, y, long_text.c_str(), 5, &bound, &active);
    EXPECT_EQ(std::strlen(Items_Of(area, VIEW_ITEM_TEXT)[0]->text), 99u);
}

TEST_F(HoverButtons, FileImportDeleteAndExplorerButtons)
{
    int bound = 0, active = 0;
    const int label = Sheet_Label_Width("Lastkollektive importieren aus Datei ...", SHEET_FONT);
    // The result is the width of the whole row: the label plus 54 for the button and its gap.
    EXPECT_EQ(Sheet_Add_File_Import_Button(10, 40, nullptr, 3, &bound, &active), label + 54);
    auto texts = Items_Of(area, VIEW_ITEM_TEXT);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->colour, Nearest_RGB_Color(198, 195, 198));
    auto buttons = Items_Of(area, VIEW_ITEM_BITMAP_BUTTON);
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0]->x, 10 + label + 3);
    // The button starts 16 above the text's y of 40.
    EXPECT_EQ(buttons[0]->y, 24);
    EXPECT_EQ(buttons[0]->aux, 76); // tile row
    EXPECT_EQ(*buttons[0]->activity, 0);

    active = 1;
    // The area is not cleared between these calls, so each new button and text takes the next
    // index.
    Sheet_Add_Delete_Loads_Button(10, 100, "alle löschen", 4, &bound, &active);
    EXPECT_EQ(Items_Of(area, VIEW_ITEM_BITMAP_BUTTON)[1]->aux, 36);
    // The label stands 51 to the right of the given x and 12 below the given y.
    EXPECT_EQ(Items_Of(area, VIEW_ITEM_TEXT)[1]->x, 61);
    EXPECT_EQ(Items_Of(area, VIEW_ITEM_TEXT)[1]->y, 112);
    EXPECT_EQ(Sheet_Add_Explorer_Button(10, 150, 6, &bound, &active), 38);
    EXPECT_STREQ(Items_Of(area, VIEW_ITEM_BITMAP_BUTTON)[2]->text, "deskbuts.bmp");

    // Without a current area the file button still comes, right at x.
    Sheet_Select_Area(-1);
    // No label can be drawn, so its width drops out of the result and only the 54 of the button
    // remain.
    EXPECT_EQ(Sheet_Add_File_Import_Button(10, 40, "Lasten aus", 3, &bound, &active), 54);
}

namespace {

int PASSES = 0;
int SCREEN_X = 0, SCREEN_Y = 0; // the page area's origin on the screen
int32_t TIP_PIXEL = 0;          // inside the tip box, below the text
// Activity flags for the page's buttons, handed over by address, so they must outlive the build
// call.
int BOUND = 0, ON = 1, OFF = 0;
void *CLICKED = nullptr;

void Build_Button_Page(int area, int)
{
    // The builder registers no hover area itself; its text and framed buttons depend on the sheet
    // run having one for this page.
    Sheet_Select_Area(area);
    Sheet_Add_Text_Button(area, 20, 20, 120, 0, 0, "Übernehmen", &ON, &CLICKED, 1);
    // Must directly follow its button. One call later it would attach to the inactive
    // "Zurücksetzen" and be dropped.
    Sheet_Add_Tip("Übernimmt die Werte\nin die Tabelle", 1, 0);
    Sheet_Add_Text_Button(area, 160, 20, 120, 0, 0, "Zurücksetzen", &OFF, &CLICKED, 0);
    Sheet_Add_Framed_Button(area, 300, 20, 100, 0, 0, BLACK_CI, Nearest_RGB_Color(0, 102, 204), 0,
                            "Gerahmt", &ON, &CLICKED, 1);
    Sheet_Add_Component_Import_Button(20, 90, nullptr, 1, &BOUND, &ON);
    Sheet_Add_File_Import_Button(20, 150, nullptr, 2, &BOUND, &ON);
    Sheet_Add_Delete_Loads_Button(20, 180, "alle Lastkollektive löschen", 3, &BOUND, &ON);
    Sheet_Add_Explorer_Button(380, 170, 4, &BOUND, &ON);
}

} // namespace

TEST_F(HoverButtons, ButtonPageOnTheScreen)
{
    Env_Guard data("DATA", Shipped_Data_Folder());
    Env_Guard ziru("ZIRU", nullptr);
    PASSES = 0;
    CLICKED = nullptr;
    // Works in two passes, because the tip can only be on the screen after the mouse move of the
    // first pass has been handled. The hook stays set until the fixture's TearDown removes it.
    Platform_Set_Sheet_Wait_Hook([] {
        if (++PASSES == 1) {
            const Sheet_Level *level = Sheet_Innermost_Level();
            View_Area_Get_Screen_Origin(level->areas[0], &SCREEN_X, &SCREEN_Y);
            // The button covers x 20 to 138 and y 20 to 38 of the page, so (60, 30) lies inside
            // it.
            Platform_Push_Move(SCREEN_X + 60, SCREEN_Y + 30); // over the active text button
        } else if (PASSES == 2) {
            // The tip box starts at the button's centre x (20 + 138) / 2 = 79,
            // 5 pixels under it (38 + 5) and is 2 x 12 + 6 = 30 high.
            TIP_PIXEL = Platform_Screen_Pixel(SCREEN_X + 80, SCREEN_Y + 43 + 28);
            Keep_Picture("sheet_hover_buttons");
        }
    });
    Sheet_Record s;
    Sheet_Record_Defaults(&s);
    s.max_width = 460;
    s.max_height = 230;
    s.on_event = [](int) { return 1; };
    Sheet_Panel p;
    Sheet_Panel_Defaults(1, &p);
    p.build = Build_Button_Page;
    Sheet_Run_Single(&s, &p);
    // With fewer than two passes the pixel would never have been read and would still be 0.
    EXPECT_GE(PASSES, 2);
    // The sample lies 28 down in a box 30 high, below both text lines, so it shows the white
    // background. The mask drops the top byte, which is not part of the colour.
    EXPECT_EQ(TIP_PIXEL & 0xFFFFFF, 0xFFFFFF);
}
