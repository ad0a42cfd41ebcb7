// text_box_test.cpp - the multi-line text box as a user drives it (a click
// into the box, typed keys, the clipboard, the menu "Sonderzeichen") and as
// its own pieces lay it out: word wrap in the fixed raster of font 0, caret
// movement by pages, the indicators of small boxes, the line table's growth
// and the picture of a selection with the caret.
#include <png.h>

#include <cstdlib>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

#include "frame/mem_alloc.h"
#include "platform/gui/clipboard.h"
#include "platform/gui/colour.h"
#include "platform/gui/prop_sheet.h"
#include "platform/gui/special_character.h"
#include "tests/toolkit/view_area_fixture.h"
#include "toolkit/text_box.h"

namespace {
// Area at (100, 100)..(600, 400); a box at content (10, 10)..(x1, y1) stands
// at screen (110, 110)..(100 + x1, 100 + y1) while the area is not scrolled.
const int AX = 100, AY = 100;
const int BX = 110, BY = 110;

int32_t Rgb(int ci)
{
    return int32_t(Platform_Color_RGB(ci));
}

// Saves the screen under the test temp folder (and, for a person to look at,
// into K7_PICTURE_DIR when that is set); answers the pixels read back.
std::vector<int32_t> Saved_Picture(const char *name)
{
    if (const char *dir = std::getenv("K7_PICTURE_DIR"))
        Platform_Save_Screen((std::string(dir) + "/" + name + ".png").c_str());
    std::string path = testing::TempDir() + name + std::to_string(getpid()) + ".png";
    std::vector<int32_t> rgb;
    if (Platform_Save_Screen(path.c_str()) != 0)
        return rgb;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str())) {
        image.format = PNG_FORMAT_RGB;
        std::vector<png_byte> raw(PNG_IMAGE_SIZE(image));
        if (png_image_finish_read(&image, nullptr, raw.data(), 0, nullptr)) {
            rgb.resize(size_t(image.width) * image.height);
            for (size_t i = 0; i < rgb.size(); ++i)
                rgb[i] = int32_t(raw[3 * i]) << 16 | int32_t(raw[3 * i + 1]) << 8 | raw[3 * i + 2];
        }
    }
    unlink(path.c_str());
    return rgb;
}

class TextBoxTest : public ViewAreaTest {
protected:
    int slot = -1;
    std::vector<char> buffer;
    int black = 0, white = 0;

    void SetUp() override
    {
        ViewAreaTest::SetUp();
        slot = View_Area_Create(AX, AY, 600, 400, 0, 0);
        ASSERT_EQ(slot, 0);
        black = Nearest_RGB_Color(0, 0, 0);
        white = Nearest_RGB_Color(255, 255, 255);
        ORVSetClipboardText(nullptr);
    }
    void TearDown() override
    {
        CURRENT_TEXT_BOX = nullptr;
        ViewAreaTest::TearDown();
    }

    // A box at content (10, 10)..(x1, y1) on `text` in a buffer of
    // max_length + 1 bytes, in font `font`; the area is finished (drawn).
    Text_Box_State *Box(const std::string &text, int max_length, int x1 = 310, int y1 = 110,
                        int font = 4099)
    {
        View_Area_Clear(slot);
        buffer.assign(size_t(max_length) + 1, '\0');
        std::copy(text.begin(), text.end(), buffer.begin());
        Add_Text_Box_to_Area(slot, 10, 10, x1, y1, buffer.data(), max_length, black, white, 1,
                             nullptr);
        View_Area_Set_Text_Area_Mode(slot, font);
        View_Area_Finish(slot);
        auto *s = static_cast<Text_Box_State *>(VIEW_AREAS[slot].items_tail->user3);
        s->x0 = BX;
        s->y0 = BY;
        s->x1 = AX + x1;
        s->y1 = AY + y1;
        return s;
    }
    std::string Text() const { return std::string(buffer.data()); }

    // A click at (x, y) that the sheet reports for the area, the keys after
    // it, then the area's handler (the edit ends when the keys run out).
    int Edit(int x, int y, const std::vector<int> &keys)
    {
        Platform_Push_Sheet_Event_At(100, x, y, PLATFORM_BUTTON_LEFT);
        for (int k : keys)
            Platform_Push_Key(k);
        return Deliver_And_Handle(slot);
    }
    static std::vector<int> Keys(const char *text)
    {
        std::vector<int> keys;
        for (const char *p = text; *p; ++p)
            keys.push_back((unsigned char)*p);
        return keys;
    }
};

// Far right of the first line: past its end, so the caret goes to the
// line's last character (its line feed).
const int LINE0_END_X = 400, LINE0_Y = BY + 12;

TEST_F(TextBoxTest, SelectAllLeavesTheFinalLineFeedAndDeleteStopsThere)
{
    Box("abc\n", 10);
    // Ctrl+A selects the three letters (Ctrl+C shows what was selected);
    // Delete removes them; Delete on the lone line feed does nothing.
    EXPECT_EQ(Edit(LINE0_END_X, LINE0_Y, {1, 3, 339, 339, 339}), 0);
    char copied[16] = {};
    ORVGetClipboardText(copied, sizeof copied);
    EXPECT_STREQ(copied, "abc");
    EXPECT_EQ(Text(), "\n");
    EXPECT_EQ(CURRENT_TEXT_BOX, nullptr);
    EXPECT_EQ(buffer[1], '\0');
}

TEST_F(TextBoxTest, PasteFillsOnlyTheRoomLeft)
{
    // "abcd\n" in a box of 10 characters: 5 of room for 30 pasted.
    Box("abcd\n", 10);
    ORVSetClipboardText("0123456789ABCDEFGHIJKLMNOPQRST");
    Edit(LINE0_END_X, LINE0_Y, {22});
    EXPECT_EQ(Text(), "abcd01234\n");
    EXPECT_EQ(buffer[10], '\0');
    // A full box takes no typed or special character either.
    Edit(LINE0_END_X, LINE0_Y, Keys("xy"));
    EXPECT_EQ(Text(), "abcd01234\n");
}

TEST_F(TextBoxTest, PastedLineEndsBecomeSingleLineFeedsAndControlsAreDropped)
{
    Box("\n", 40);
    ORVSetClipboardText("a\r\nb\rc\x01" "d\te\x1b");
    Edit(LINE0_END_X, LINE0_Y, {22});
    EXPECT_EQ(Text(), "a\nb\ncd\te\n");
}

TEST_F(TextBoxTest, CutCopyAndPasteCarryUmlautsThroughTheClipboard)
{
    Box("Größe\n", 40);
    // Ctrl+A, Ctrl+X: the word leaves for the clipboard; Ctrl+V twice.
    Edit(LINE0_END_X, LINE0_Y, {1, 24, 22, 22});
    char copied[16] = {};
    ORVGetClipboardText(copied, sizeof copied);
    EXPECT_STREQ(copied, "Größe");
    EXPECT_EQ(std::string(copied), "Gr\x94\xE1" "e"); // code page 850
    EXPECT_EQ(Text(), "GrößeGröße\n");
}

TEST_F(TextBoxTest, KeysMoveTheCaretAndEditWhereItStands)
{
    Box("eins\nzwei\n", 40);
    struct Case {
        std::vector<int> keys;
        const char *expected;
    } cases[] = {
        {{327, 'X'}, "eins\nXzwei\n"},        // click on line 1, Home
        {{375, 'X'}, "Xeins\nzwei\n"},        // Ctrl+Home
        {{373, 'X'}, "eins\nzweiX\n"},        // Ctrl+End: before the final line feed
        {{328, 335, 'X'}, "einsX\nzwei\n"},   // up, End of line 0
        {{327, 333, 333, 8, 'Y'}, "eins\nzYei\n"}, // Home, right twice, Backspace
        {{327, 331, 13}, "eins\n\nzwei\n"},   // left onto line 0's line feed, Enter
        {{327, 339, 339}, "eins\nei\n"},      // Delete twice at the line's start
    };
    for (const Case &c : cases) {
        std::copy_n("eins\nzwei\n\0\0", 12, buffer.begin());
        auto *s = static_cast<Text_Box_State *>(VIEW_AREAS[slot].items_tail->user3);
        s->length = 10;
        Edit(LINE0_END_X, LINE0_Y + 14, c.keys);
        EXPECT_EQ(Text(), c.expected) << c.keys.size();
    }
}

TEST_F(TextBoxTest, ClickBelowTheLastLinePutsTheCaretOnTheFinalLineFeed)
{
    Box("abc\ndef\n", 20);
    Edit(BX + 20, BY + 90, Keys("X"));
    EXPECT_EQ(Text(), "abc\ndefX\n");
    // A click into line 0 between 'a' and 'b' (nearer to the boundary
    // after 'a') puts the caret there.
    int after_a = BX + 7 + View_Area_Text_Width(4099, "a") + 2;
    Edit(after_a + 1, LINE0_Y, Keys("-"));
    EXPECT_EQ(Text(), "a-bc\ndefX\n");
}

TEST_F(TextBoxTest, EmptyBufferAndTextWithoutFinalLineFeed)
{
    // A new remark may be empty: the caret stops at the terminating zero.
    Box("", 10);
    Edit(BX + 50, LINE0_Y, {8, 339, 375, 373, 328, 336, 1, 339, 'h', 'i', 13, 'x'});
    EXPECT_EQ(Text(), "hi\nx");
    // Without a final line feed the last letter can be deleted and the
    // caret goes behind it.
    Edit(BX + 50, LINE0_Y + 14, {373, 8, 'y', 1, 339});
    EXPECT_EQ(Text(), "");
    for (size_t i = 0; i < buffer.size(); ++i)
        EXPECT_EQ(buffer[i], '\0') << i;
}

TEST_F(TextBoxTest, SpecialCharactersFromTheMenuAndCodeZeroRefused)
{
    Box("ab\n", 10);
    // Right click, entry 1 "Sonderzeichen", then the chooser's answer: the
    // button of 'ä' (0x84), a scripted code 0, a cancel.
    int x0, y0, x1, y1;
    ASSERT_TRUE(Platform_Special_Character_Button_Rect(0x84, &x0, &y0, &x1, &y1));
    Platform_Push_Sheet_Event_At(100, LINE0_END_X, LINE0_Y, PLATFORM_BUTTON_LEFT);
    Platform_Push_Right_Click(BX + 40, LINE0_Y);
    Platform_Push_Sheet_Event(1);
    Platform_Push_Click((x0 + x1) / 2, (y0 + y1) / 2);
    Platform_Push_Right_Click(BX + 40, LINE0_Y);
    Platform_Push_Sheet_Event(1);
    Platform_Push_Sheet_Event(SPECIAL_CHARACTER_EVENT + 0);
    Platform_Push_Right_Click(BX + 40, LINE0_Y);
    Platform_Push_Sheet_Event(1);
    Platform_Push_Sheet_Event(1); // the chooser's cancel
    Platform_Push_Key('!');
    Deliver_And_Handle(slot);
    EXPECT_EQ(Text(), "abä!\n");
    EXPECT_EQ(buffer[5], '\0');
    EXPECT_EQ(Platform_Prop_Sheet_Depth(), 0);
}

TEST_F(TextBoxTest, EditEndsAtAClickOutsideWhichStaysForTheSheet)
{
    Box("abc\n", 10);
    Platform_Push_Sheet_Event_At(100, LINE0_END_X, LINE0_Y, PLATFORM_BUTTON_LEFT);
    Platform_Push_Key('1');
    Platform_Push_Click(550, 350); // in the area, outside the box
    Platform_Push_Key('2');
    EXPECT_EQ(Deliver_And_Handle(slot), 0);
    EXPECT_EQ(Text(), "abc1\n");
    EXPECT_EQ(Platform_Pending_Events(), 2);
    Platform_Event next;
    ASSERT_TRUE(Platform_Peek_Event(&next));
    EXPECT_EQ(next.kind, PLATFORM_EVENT_CLICK);
}

TEST_F(TextBoxTest, WrapAfterTheLastBlankOrInsideALongWord)
{
    // Font 0, box 100 wide: wrap width 100 - 20 = 80 pixels; n characters
    // take 8 n - 3 pixels, so 10 fit (77) and the 11th overflows (85).
    Text_Box_State *s = Box("aaaa bbbb cccc\nabcdefghijklmnop\n", 60, 110, 110, 0);
    EXPECT_EQ(s->visible_lines, 5); // (100 - 22) / 14
    ASSERT_EQ(s->line_count, 5);
    auto line = [&](int i) { return int(s->lines[i] - s->text); };
    EXPECT_EQ(line(0), 0);  // "aaaa bbbb " ends after the blank before 'c'
    EXPECT_EQ(line(1), 10); // "cccc\n"
    EXPECT_EQ(line(2), 15); // "abcdefghij" cut at the overflowing 'k'
    EXPECT_EQ(line(3), 25); // "klmnop\n"
    EXPECT_EQ(line(4), 32); // the terminating zero
    // A box narrower than one character still advances by one per line.
    s = Box("xyz", 10, 20, 110, 0);
    EXPECT_EQ(s->line_count, 4);
}

TEST_F(TextBoxTest, FixedRasterMeasuresEightPixelsLessThree)
{
    Text_Box_State *s = Box("abc\n", 10, 310, 110, 0);
    CURRENT_TEXT_BOX = s;
    EXPECT_EQ(Text_Editor_Measure("abc", 3), 21); // 8 x 3 - 3
    EXPECT_EQ(Text_Editor_Measure("abc", 0), 0);
    s->font = 4099;
    Set_RFont(4099);
    EXPECT_EQ(Text_Editor_Measure("abc", 3), View_Area_Text_Width(4099, "abc"));
}

TEST_F(TextBoxTest, PageDownMovesFiveLinesAndScrollsOnlyWhenNeeded)
{
    // 20 lines, visible_lines (100 - 22) / 14 = 5: lines first .. first + 5
    // are drawn.
    std::string text;
    for (int i = 0; i < 20; ++i) {
        char line[8];
        std::snprintf(line, sizeof line, "L%02d\n", i);
        text += line;
    }
    Text_Box_State *s = Box(text, 200);
    ASSERT_EQ(s->visible_lines, 5);
    s->caret = s->text;
    Text_Editor_Move_Caret(s, 0, s->visible_lines);
    EXPECT_EQ(s->caret - s->text, 5 * 4); // start of line 5
    EXPECT_EQ(s->first_line, 0);
    Text_Editor_Move_Caret(s, 0, s->visible_lines);
    EXPECT_EQ(s->caret - s->text, 10 * 4);
    EXPECT_EQ(s->first_line, 5);
    // The same through keys from the top: two page downs, then a marker.
    s->first_line = 0;
    Edit(BX + 8, LINE0_Y, {337, 337, '*'});
    EXPECT_EQ(Text().substr(36, 8), "L09\n*L10");
    // Three wheel turns towards the user scroll three lines, the caret
    // moving along from line 0 to line 3.
    Set_MouseWheel_Activity(1);
    buffer.assign(201, '\0');
    std::copy(text.begin(), text.end(), buffer.begin());
    s->first_line = 0;
    Platform_Push_Sheet_Event_At(100, BX + 8, LINE0_Y, PLATFORM_BUTTON_LEFT);
    for (int i = 0; i < 3; ++i)
        Platform_Push_Wheel(BX + 50, BY + 50, -1);
    Platform_Push_Key('*');
    Deliver_And_Handle(slot);
    Set_MouseWheel_Activity(0);
    EXPECT_EQ(Text().substr(8, 8), "L02\n*L03");
    // Up from line 0 and down from the last line stay where they are.
    s->caret = s->text + 1;
    s->first_line = 0;
    Text_Editor_Move_Caret(s, 0, -1);
    EXPECT_EQ(s->caret - s->text, 1);
    s->caret = Text_Box_Last_Position(s);
    Text_Editor_Move_Caret(s, 0, 1);
    EXPECT_EQ(s->caret, Text_Box_Last_Position(s));
}

TEST_F(TextBoxTest, SmallBoxesDrawNoIndicatorFromAZeroDivision)
{
    // 30 pixels high: visible_lines 0; an empty text has one line-table
    // entry and a box of capacity 0 has no fill level to show.
    const int32_t green = Rgb(Nearest_RGB_Color(88, 199, 143));
    const int32_t pink = Rgb(Nearest_RGB_Color(255, 140, 140));
    Box("", 0, 310, 40);
    Edit(BX + 20, BY + 10, {'a', 13});
    EXPECT_EQ(Text(), "");
    for (int y = BY; y <= AY + 40; ++y)
        for (int x = BX; x <= AX + 310; ++x) {
            ASSERT_NE(Platform_Screen_Pixel(x, y), green) << x << " " << y;
            ASSERT_NE(Platform_Screen_Pixel(x, y), pink) << x << " " << y;
        }
    // Lower than 22 pixels: no negative count of visible lines.
    Text_Box_State *s = Box("abc\n", 10, 310, 25);
    EXPECT_EQ(s->visible_lines, 0);
    Edit(BX + 8, BY + 5, {'x'});
    EXPECT_EQ(Text(), "xabc\n");
}

TEST_F(TextBoxTest, LineTableGrowsByFourAndStopsWhenNoMemoryIsLeft)
{
    std::string text;
    for (int i = 0; i < 60; ++i)
        text += "z\n";
    Text_Box_State *s = Box(text, 200); // drawn: 61 entries
    EXPECT_EQ(s->line_capacity, 200);
    EXPECT_EQ(s->line_count, 61);
    // A new box whose table cannot grow keeps its 50 entries.
    View_Area_Clear(slot);
    buffer.assign(201, '\0');
    std::copy(text.begin(), text.end(), buffer.begin());
    Add_Text_Box_to_Area(slot, 10, 10, 310, 110, buffer.data(), 200, black, white, 1, nullptr);
    s = static_cast<Text_Box_State *>(VIEW_AREAS[slot].items_tail->user3);
    Mem_Fail_Allocation_After(0);
    Text_Editor_Draw_Lines(s->item, BX, BY, AX + 310, AY + 110);
    Mem_Fail_Allocation_After(-1);
    EXPECT_EQ(s->line_capacity, 50);
    EXPECT_EQ(s->line_count, 50);
    // Edits still work on the lines laid out.
    Edit(BX + 20, LINE0_Y, {375, 'A'});
    EXPECT_EQ(Text().substr(0, 3), "Az\n");
}

TEST_F(TextBoxTest, PictureOfSelectionAndCaret)
{
    // Font 0: the caret after 3 characters stands at x0 + 7 + (8 x 3 - 3)
    // + 2 = x0 + 30; a selection of characters 1 .. 3 covers x0 + 7 + 5 + 1
    // = x0 + 13 to x0 + 7 + 21 + 1 = x0 + 29, from baseline - 10 to
    // baseline + 2, the baseline at y0 + 16.
    Text_Box_State *s = Box("abcdef\nzweite Zeile\n", 40, 310, 110, 0);
    s->background = white;
    s->caret = s->text + 3;
    s->sel_start = s->text + 1;
    s->sel_end = s->text + 3;
    Text_Editor_Draw_Lines(s->item, s->x0, s->y0, s->x1, s->y1);
    Text_Editor_Draw_Caret(s);
    std::vector<int32_t> picture = Saved_Picture("text_box_selection");
    ASSERT_EQ(picture.size(), size_t(NPIXEL_X) * NPIXEL_Y);
    auto at = [&](int x, int y) { return picture[size_t(y) * NPIXEL_X + x]; };
    const int base = BY + 16;
    const int32_t selection = Rgb(Nearest_RGB_Color(153, 180, 209));
    const int32_t blue = Rgb(Nearest_RGB_Color(0, 0, 255));
    EXPECT_EQ(at(BX + 13, base + 2), selection);
    EXPECT_EQ(at(BX + 29, base + 2), selection);
    EXPECT_EQ(at(BX + 13, base - 10), selection);
    EXPECT_EQ(at(BX + 12, base + 2), Rgb(white));
    EXPECT_EQ(at(BX + 29, base + 3), Rgb(white));
    EXPECT_EQ(at(BX + 30, base - 10), blue);
    EXPECT_EQ(at(BX + 30, base + 4), blue);
    EXPECT_EQ(at(BX + 30, base + 5), Rgb(white));
    EXPECT_EQ(at(BX + 31, base), Rgb(white));
    EXPECT_EQ(s->caret_x, BX + 30);
    // The frame (dotted, black) and the box's white inside.
    EXPECT_EQ(at(BX, BY), Rgb(black));
    EXPECT_EQ(at(BX + 1, BY + 1), Rgb(white));
}

} // namespace
