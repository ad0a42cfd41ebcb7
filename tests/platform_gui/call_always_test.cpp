// The call-always function of the sheet wait, element activity, and screen
// rectangles copied into a caller's buffer.
#include <gtest/gtest.h>

#include <vector>

#include "platform/gui/call_always.h"
#include "platform/gui/screen_rect_copy.h"
#include "tests/support/scripted_gui.h"

namespace {
int CALLS = 0;
}

class CallAlways : public testing::Test {
protected:
    void SetUp() override { Reset_Scripted_Gui(); }
    void TearDown() override
    {
        Define_Call_Allways_Function(nullptr);
        Activate_Call_Allways_Function(0);
        Reset_Scripted_Gui();
    }
};

TEST_F(CallAlways, RunsWhenTheWaitBeginsAndBetweenEvents)
{
    CALLS = 0;
    Define_Prop_Sheet(100, 100, 300, 300, 1, 0, "Test", 10, 1);
    Set_Windows_Break_Button(100);
    const int escape = Add_Escape_Area_to_PS(110, 140, 290, 290, 1, 2000);
    EXPECT_EQ(ActivState_of_Button_PS(escape), 1);
    Change_Activity_PS(escape, 0);
    EXPECT_EQ(ActivState_of_Button_PS(escape), 0);
    EXPECT_EQ(ActivState_of_Button_PS(99999), 0);
    Change_Activity_PS(escape, 1);
    Activate_Prop_Sheet();
    Define_Call_Allways_Function([] { ++CALLS; });
    Activate_Call_Allways_Function(1);
    Platform_Push_Move(20, 20); // outside: no answer
    Platform_Push_Click(150, 150);
    EXPECT_EQ(Edit_Prop_Sheet(), 2000);
    EXPECT_EQ(CALLS, 2); // at the start and after the unanswered move
    Activate_Call_Allways_Function(0);
    EXPECT_EQ(Edit_Prop_Sheet(), 100); // empty queue: the break value
    EXPECT_EQ(CALLS, 2);
}

TEST_F(CallAlways, ScreenRectangleCopy)
{
    pxFgc(BLACK_CI);
    pxRect(10, 10, 19, 14);
    // 4 ints of the rectangle and 10 x 5 pixels of 4 bytes
    EXPECT_EQ(pxQSvR(19, 14, 10, 10), 16 + 200);
    std::vector<unsigned char> buffer(size_t(pxQSvR(10, 10, 19, 14)));
    pxSvRc(10, 10, 19, 14, buffer.data());
    const int32_t black = Platform_Screen_Pixel(12, 12);
    pxFgc(WHITE_CI);
    pxRect(0, 0, 40, 40);
    pxStRc(10, 10, 20, 14, buffer.data()); // another rectangle: ignored
    EXPECT_NE(Platform_Screen_Pixel(12, 12), black);
    pxStRc(10, 10, 19, 14, buffer.data());
    EXPECT_EQ(Platform_Screen_Pixel(12, 12), black);
    EXPECT_EQ(Platform_Screen_Pixel(19, 14), black);
    EXPECT_NE(Platform_Screen_Pixel(20, 14), black);
    // Cut to the screen: a rectangle left of it holds no pixels.
    EXPECT_EQ(pxQSvR(-20, 0, -10, 5), 16);
}
