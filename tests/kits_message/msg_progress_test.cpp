// Progress panel (frame size, rows kept within 1 .. 5, counter texts and
// bar length, rows outside 0 .. 4, the enable switch) and the progress
// message (its busy animation starts and stops with it).
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "kits/message/msg_panel.h"
#include "kits/message/msg_print.h"
#include "kits/message/msg_progress.h"
#include "platform/gui/colour.h"
#include "tests/kits_sheet/sheet_fixture.h"
#include "tests/support/test_pictures.h"
#include "toolkit/busy_thread.h"

namespace {

class Progress : public SheetTest {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        Msg_Reset();
        Msg_Reset_Panel();
        MSG_PROGRESS_SHOWN = 0;
    }
    void TearDown() override
    {
        Msg_Panel_Close();
        Msg_Progress_End();
        Msg_Reset_Panel();
        Msg_Reset();
        SheetTest::TearDown();
    }
    // The text items of the panel's area.
    static std::vector<std::string> Texts()
    {
        std::vector<std::string> t;
        for (const View_Area_Item *it : Items_Of(MSG_PANEL_STATE.area, VIEW_ITEM_TEXT))
            t.push_back(it->text);
        return t;
    }
    static bool Has_Text(const std::string &text)
    {
        for (const std::string &t : Texts())
            if (t == text)
                return true;
        return false;
    }
    // Right end of the widest filled rectangle starting at x 22 between y0
    // and y1 (the bar's filling), -1 when there is none.
    static int Bar_End(int y0, int y1)
    {
        int end = -1;
        for (const View_Area_Item *it : Items_Of(MSG_PANEL_STATE.area, VIEW_ITEM_FILLED_RECT))
            if (it->x == 22 && it->y >= y0 && it->y2 <= y1)
                end = std::max(end, it->x2);
        return end;
    }
    Msg_Panel_Record record{};
};

} // namespace

TEST_F(Progress, FrameOfThreeRows)
{
    Msg_Panel_Record_Init(&record, 3);
    std::strcpy(record.title, "Bemessung");
    Msg_Panel_Open(&record);
    ASSERT_EQ(Msg_Panel_Is_Shown(), 1);
    int x0, y0, x1, y1;
    ASSERT_TRUE(Platform_Prop_Sheet_Rect(&x0, &y0, &x1, &y1));
    // w = 200 (width -1), h = 3 x 48 + 31 = 175; frame 214 x 217 about the
    // screen's centre (640, 512): left 640 - 107, top 512 - 108.
    EXPECT_EQ(x1 - x0 + 1, 214);
    EXPECT_EQ(y1 - y0 + 1, 217);
    EXPECT_EQ(x0, 533);
    EXPECT_EQ(y0, 404);
    EXPECT_STREQ(Platform_Prop_Sheet_Title(), "Bemessung");
    Msg_Panel_Close();
    EXPECT_EQ(Platform_Prop_Sheet_Depth(), 0);
    EXPECT_EQ(MSG_PANEL, nullptr);
}

TEST_F(Progress, RowCountIsKeptWithinFive)
{
    struct Case {
        int rows, kept, height;
    } cases[] = {{9, 5, 5 * 48 + 31 + 42}, {0, 1, 48 + 31 + 42}, {-4, 1, 121}};
    for (const Case &c : cases) {
        Msg_Panel_Record_Init(&record, c.rows);
        EXPECT_EQ(record.rows, c.kept);
        record.rows = c.rows; // a caller's record beyond the rows as well
        Msg_Panel_Open(&record);
        int x0, y0, x1, y1;
        ASSERT_TRUE(Platform_Prop_Sheet_Rect(&x0, &y0, &x1, &y1));
        EXPECT_EQ(y1 - y0 + 1, c.height) << c.rows;
        Msg_Panel_Draw(); // draws at most five rows
        Msg_Panel_Close();
    }
}

TEST_F(Progress, StepsFillTheBar)
{
    Msg_Panel_Record_Init(&record, 2);
    std::strcpy(record.title, "Nachweise");
    std::strcpy(record.row[0].text, "Lastfälle");
    std::strcpy(record.row[1].text, "Schnitte");
    record.row[1].style = 1;
    record.width = 360;
    Msg_Panel_Open(&record);
    Msg_Panel_Step(0); // no maximum yet: nothing
    EXPECT_EQ(Msg_Panel_Value(0), 0);
    Msg_Panel_Set_Maximum(0, 10);
    Msg_Panel_Set_Maximum(1, 10);
    for (int i = 0; i < 5; ++i) {
        Msg_Panel_Step(0);
        Msg_Panel_Step_Text(1, "Schnitt 3");
    }
    EXPECT_EQ(Msg_Panel_Value(0), 5);
    EXPECT_EQ(Msg_Panel_Value(1), 5);
    EXPECT_EQ(Msg_Panel_Value(7), -1);
    EXPECT_EQ(Msg_Panel_Value(-1), -1);
    EXPECT_TRUE(Has_Text("5 von 10"));
    EXPECT_TRUE(Has_Text("5 von maximal 10"));
    EXPECT_TRUE(Has_Text("Schnitt 3"));
    // Half the bar: L = 5 / 10 x (360 - 64) = 148, so the filling runs from
    // 22 to 170 (row 0 at y 30: y 39 .. 50).
    EXPECT_EQ(Bar_End(39, 50), 170);
    Keep_Picture("msg_progress_panel_half");

    // Above the maximum the value is kept and the bar runs past its frame
    // (right edge 360 - 40 = 320): L = 12 / 10 x 296 = 355.2 -> 355.
    Msg_Panel_Set_Value(0, 12);
    EXPECT_TRUE(Has_Text("12 von 10"));
    EXPECT_EQ(Bar_End(39, 50), 377);

    // A hidden row has no bar, no counter and takes no steps.
    Msg_Panel_Hide_Row(1);
    Msg_Panel_Step(1);
    EXPECT_EQ(Msg_Panel_Value(1), 0);
    EXPECT_FALSE(Has_Text("0 von -1"));
    EXPECT_EQ(Bar_End(86, 97), 360 - 42);

    // Rows outside 0 .. 4 change nothing.
    Msg_Panel_Set_Text(5, "x");
    Msg_Panel_Set_Maximum(-1, 3);
    Msg_Panel_Step(5);
    Msg_Panel_Set_Text(0, nullptr);
    EXPECT_EQ(Msg_Panel_Value(0), 12);
}

TEST_F(Progress, DisabledPanelIsNotOpened)
{
    Msg_Panel_Record_Init(&record, 1);
    Msg_Panel_Disable();
    Msg_Panel_Open(&record);
    EXPECT_EQ(Msg_Panel_Is_Shown(), 0);
    EXPECT_EQ(Platform_Prop_Sheet_Depth(), 0);
    // Updates of a panel not shown only change the stored values.
    Msg_Panel_Set_Maximum(0, 4);
    Msg_Panel_Step(0);
    EXPECT_EQ(Msg_Panel_Value(0), 1);
    Msg_Panel_Enable();
    Msg_Panel_Open(&record);
    EXPECT_EQ(Msg_Panel_Is_Shown(), 1);
    EXPECT_EQ(Msg_Panel_Value(0), 0); // opening starts the rows afresh
}

TEST_F(Progress, MessageStartsAndStopsTheAnimation)
{
    Msg_Progress_Update("Schnitt %d", 1); // not shown yet: nothing
    EXPECT_EQ(Msg_Progress_Is_Shown(), 0);
    EXPECT_EQ(Busy_Thread_Running(), 0);
    EXPECT_EQ(Platform_Notice_Shown(), 0);

    Msg_Progress_Printf("Schnitt %d von %d", 1, 12);
    EXPECT_EQ(Msg_Progress_Is_Shown(), 1);
    EXPECT_EQ(Platform_Notice_Shown(), 1);
    EXPECT_EQ(Busy_Thread_Running(), 1);
    Msg_Progress_Update("Schnitt %d von %d", 2, 12);
    Keep_Picture("msg_progress_message");
    Msg_Progress_End();
    EXPECT_EQ(Busy_Thread_Running(), 0);
    EXPECT_EQ(Platform_Notice_Shown(), 0);
    EXPECT_EQ(Msg_Progress_Is_Shown(), 0);

    // With the kit off nothing is shown.
    Msg_Disable();
    Msg_Progress_Printf("Schnitt %d", 3);
    EXPECT_EQ(Msg_Progress_Is_Shown(), 0);
    EXPECT_EQ(Busy_Thread_Running(), 0);
}
