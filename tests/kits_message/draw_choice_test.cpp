// draw_choice_test.cpp - the popups' layouts, the zoom frames, a row and a
// column popup under the scripted queue (picks, a click outside, the
// remembered mouse offsets, the screen put back) and the check button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "itools/text_width.h"
#include "kits/message/draw_choice.h"
#include "platform/gui/button_state.h"
#include "platform/gui/event_queue.h"
#include "platform/gui/font.h"
#include "platform/gui/input.h"
#include "platform/gui/prop_sheet.h"
#include "tests/kits_message/draw_fixture.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/test_pictures.h"

namespace {
TEST(DrawChoiceLayout, RowAndColumnGeometry)
{
    const int rh = 15;
    // Three 32 x 32 buttons, title 60 wide: need = 96 + 10 + 16 = 122 >= 60.
    Draw_Choice_Layout g = Draw_Choice_Row_Layout(60, 3, 32, 32, rh);
    EXPECT_EQ(g.width, 122);
    EXPECT_EQ(g.title_x, 31);
    EXPECT_EQ(g.button_x, 7);
    EXPECT_EQ(g.mouse_x, 24);
    EXPECT_EQ(g.height, rh + 32 + 20);
    EXPECT_EQ(g.mouse_y, 16 + rh + 12);
    EXPECT_EQ(g.step_x, 37);
    EXPECT_EQ(g.picture_x1 - g.picture_x0, 3 * 37); // 8 .. 119
    // Title 200 wide: W = 216, c = trunc((216 - 106) / 2) = 55, first
    // button at 54, mouse at 16 + 55.
    g = Draw_Choice_Row_Layout(200, 3, 32, 32, rh);
    EXPECT_EQ(g.width, 216);
    EXPECT_EQ(g.title_x, 8);
    EXPECT_EQ(g.button_x, 54);
    EXPECT_EQ(g.mouse_x, 71);
    // Column: widest comment 100, buttons 32 wide: W = 32 + 100 + 21 = 153,
    // buttons at 153 - 32 - 8 = 113.
    const int widths[2] = {40, 100};
    g = Draw_Choice_Column_Layout(30, 2, 32, 24, rh, widths);
    EXPECT_EQ(g.width, 153);
    EXPECT_EQ(g.button_x, 113);
    EXPECT_EQ(g.height, rh + 2 * 29 + 15);
    EXPECT_EQ(g.step_y, 29);
    // Comment 1: trunc(1 + (24 + 15) / 2 + 15 + 12 + 29) = trunc(76.5) = 76.
    EXPECT_EQ(Draw_Choice_Comment_Y(1, 24, rh), 76);
}

TEST(DrawChoiceLayout, ZoomFramesStartAndEndOnTheRectangles)
{
    const int a[4] = {200, 300, 260, 340}, b[4] = {100, 50, 700, 640};
    int f[4];
    Draw_Zoom_Frame(a, b, 0, f);
    EXPECT_EQ(std::vector<int>(f, f + 4), std::vector<int>(a, a + 4));
    Draw_Zoom_Frame(a, b, 6, f); // also where b lies below a
    EXPECT_EQ(std::vector<int>(f, f + 4), std::vector<int>(b, b + 4));
    Draw_Zoom_Frame(a, b, 3, f); // half way: 150, 175, 480, 490
    EXPECT_EQ(std::vector<int>(f, f + 4), (std::vector<int>{150, 175, 480, 490}));
}

class DrawChoiceTest : public DrawTest {
protected:
    void SetUp() override
    {
        DrawTest::SetUp();
        Platform_Reset_Button_States();
        DRAW_CHOICE_ROW_MOUSE[0] = DRAW_CHOICE_ROW_MOUSE[1] = 0;
        DRAW_CHOICE_COLUMN_MOUSE[0] = DRAW_CHOICE_COLUMN_MOUSE[1] = 0;
        // A strip of three 32 x 32 cells in red, green and blue.
        std::vector<uint32_t> rgb(size_t(96 * 32));
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 96; ++x)
                rgb[size_t(y * 96 + x)] = x < 32 ? 0xFF0000u : x < 64 ? 0x00FF00u : 0x0000FFu;
        picture = dir.File("lage.bmp");
        ASSERT_TRUE(Write_Test_Bmp(picture, 96, 32, rgb));
        rh = Platform_Font_Metrics_Of(0).height;
    }
    void TearDown() override
    {
        Platform_Set_Sheet_Wait_Hook(nullptr);
        DrawTest::TearDown();
    }
    Draw_Choice_Record Record(const char *title)
    {
        Draw_Choice_Record r{};
        r.anchor_x = 100;
        r.anchor_y = 100;
        r.x = 400;
        r.y = 300;
        r.title = title;
        r.button_width = 32;
        r.button_height = 32;
        r.count = 3;
        r.comments = COMMENTS;
        r.picture = picture.c_str();
        return r;
    }
    static constexpr const char *COMMENTS[3] = {"oben", "Mitte", "unten"};
    Scratch_Dir dir;
    std::string picture;
    int rh = 0;
    static inline int WAIT_X = 0, WAIT_Y = 0;
    static inline int32_t WAIT_PIXEL = 0;
    static void Hook()
    {
        WAIT_X = M_XPOS;
        WAIT_Y = M_YPOS;
        WAIT_PIXEL = Platform_Screen_Pixel(400 + 7 + 37 + 16, 300 + Platform_Font_Metrics_Of(0).height + 13 + 16);
    }
};

TEST_F(DrawChoiceTest, RowPopupAnswersThePickAndRemembersTheMouse)
{
    const std::vector<int32_t> before = Pixels(0, 0, 1279, 1023);
    Platform_Set_Sheet_Wait_Hook(Hook);
    // Button 2 of the row: x 400 + 7 + 37 .. +32, y 300 + rh + 12 .. +32.
    const int bx = 400 + 7 + 37 + 16, by = 300 + rh + 12 + 16;
    Platform_Push_Click(bx, by);
    EXPECT_EQ(Draw_Choice_Row(Record("Lage")), 2);
    // While it waited the mouse was on the default offset (24, 16 + rh + 12)
    // and the picture's green cell lay over button 2.
    EXPECT_EQ(WAIT_X, 400 + 24);
    EXPECT_EQ(WAIT_Y, 300 + 16 + rh + 12);
    EXPECT_EQ(WAIT_PIXEL, 0x00FF00);
    EXPECT_EQ(DRAW_CHOICE_ROW_MOUSE[0], bx - 400);
    EXPECT_EQ(DRAW_CHOICE_ROW_MOUSE[1], by - 300);
    EXPECT_EQ(Platform_Prop_Sheet_Depth(), 0);
    EXPECT_TRUE(Pixels(0, 0, 1279, 1023) == before) << "the popup puts the screen back";

    // Next time the cursor starts where it was left.
    Platform_Push_Click(50, 60); // outside
    EXPECT_EQ(Draw_Choice_Row(Record("Lage")), 99);
    EXPECT_EQ(WAIT_X, bx);
    EXPECT_EQ(WAIT_Y, by);
    EXPECT_EQ(DRAW_CHOICE_ROW_MOUSE[0], 50 - 400);
    EXPECT_EQ(DRAW_CHOICE_ROW_MOUSE[1], 60 - 300);

    // The event n + 1 answers -1; no answer at all is the click outside.
    Platform_Push_Sheet_Event(4);
    EXPECT_EQ(Draw_Choice_Row(Record("Lage")), -1);
    EXPECT_EQ(Draw_Choice_Row(Record("Lage")), 99);
    EXPECT_EQ(Platform_Prop_Sheet_Depth(), 0);
}

TEST_F(DrawChoiceTest, ColumnPopupShowsItsComments)
{
    static int32_t comment_ink = 0;
    Platform_Set_Sheet_Wait_Hook([] {
        comment_ink = 0;
        for (int y = 300; y < 300 + 140; ++y)
            for (int x = 404; x < 440; ++x)
                comment_ink += Platform_Screen_Pixel(x, y) == int32_t(Platform_Color_RGB(BLACK_CI));
        Keep_Picture("choice_column");
    });
    int32_t x0 = 0, y0 = 0;
    Draw_Choice_Record r = Record("Lage");
    // Buttons right of the comments: x offset W - 32 - 8; the first at y
    // offset rh + 12.
    int widths[3];
    Pop_RFont(0);
    for (int i = 0; i < 3; ++i)
        widths[i] = Measure_Text_Width(COMMENTS[i]);
    Push_RFont();
    const Draw_Choice_Layout g = Draw_Choice_Column_Layout(Measure_Text_Width_Font("Lage", 0), 3,
                                                           32, 32, rh, widths);
    x0 = 400 + g.button_x + 16;
    y0 = 300 + rh + 12 + 37 * 2 + 16;
    Platform_Push_Click(x0, y0);
    EXPECT_EQ(Draw_Choice_Column(r), 3);
    EXPECT_GT(comment_ink, 40) << "comments and title are drawn left of the buttons";
    EXPECT_EQ(DRAW_CHOICE_COLUMN_MOUSE[0], x0 - 400);
    EXPECT_EQ(DRAW_CHOICE_COLUMN_MOUSE[1], y0 - 300);
    EXPECT_EQ(DRAW_CHOICE_ROW_MOUSE[0], 0) << "each layout keeps its own offset";
}

TEST_F(DrawChoiceTest, ZoomLeavesTheScreenAsItWas)
{
    pxFgc(RED_CI);
    pxRect(150, 150, 600, 400);
    const std::vector<int32_t> before = Pixels(0, 0, 799, 699);
    pxFgc(BLACK_CI);
    Draw_Zoom_Rectangles(100, 100, 160, 130, 300, 200, 700, 650);
    EXPECT_TRUE(Pixels(0, 0, 799, 699) == before);
    int colour;
    pxQFgc(&colour);
    EXPECT_EQ(colour, BLACK_CI);
    EXPECT_EQ(pxSBop(0), 0) << "the normal drawing operation is set again";
}

TEST_F(DrawChoiceTest, CheckButtonIsSmallAndCommented)
{
    Define_Prop_Sheet(100, 100, 400, 300, 1, 1, "Ansicht", 4, 1);
    const int button = Draw_Add_Check_Button(120, 150, 7);
    int x0, y0, x1, y1;
    ASSERT_TRUE(Platform_Prop_Sheet_Button_Rect(button, &x0, &y0, &x1, &y1));
    EXPECT_EQ(x1 - x0 + 1, 35);
    EXPECT_EQ(y1 - y0 + 1, 20);
    EXPECT_STREQ(Platform_Button_Comment(button), "optische Kontrolle");
    EXPECT_EQ(Platform_Button_Frame_Resets(button), 1);
    Activate_Prop_Sheet();
    Platform_Push_Click(130, 160);
    EXPECT_EQ(Edit_Prop_Sheet(), 7);
    Undefine_Prop_Sheet();
}
} // namespace
