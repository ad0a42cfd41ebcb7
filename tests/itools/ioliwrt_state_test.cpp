// ioliwrt_state_test.cpp - the general writer's positions: characters per
// line after the left margin, the ten slots of remembered positions, the
// page width, and the layout records of margins and moves.
#include <string>

#include "tests/itools/ioliwrt_fixture.h"

namespace {
using State = Ioliwrt;
} // namespace

// Characters per line = count of the font on a full line x (17 - margin) /
// 17, rounded half away from zero; at least 1.
TEST_F(State, CharactersPerLineAfterTheLeftMargin)
{
    struct Case {
        double margin;
        int font;
        int chars;
    };
    const Case cases[] = {
        {1.7, 7, 95},  // 106 x 15.3 / 17 = 95.4
        {0.0, 2, 165}, // full line of font 2
        {8.5, 2, 83},  // 165 x 8.5 / 17 = 82.5, half away from zero
        {0.0, 11, 96}, // fonts above 10 count 96
        {0.0, -1, 96},
        {4.25, 5, 55}, // 73 x 12.75 / 17 = 54.75
        {17.0, 7, 1},  // no room left: still one character
        {25.0, 4, 1},
    };
    for (const Case &c : cases) {
        Vev_Set_Left_Margin(out(), c.margin);
        EXPECT_EQ(Vev_Chars_Per_Line(c.font), c.chars) << c.margin << " cm, font " << c.font;
    }
    Vev_Set_Left_Margin(out(), 3.4);
    Vev_Set_Writer_Style(2);
    EXPECT_EQ(Vev_Chars_Per_Line_Current(), 132); // 165 x 13.6 / 17
}

TEST_F(State, PageWidthOfZeroOrLessIsRefused)
{
    EXPECT_EQ(Vev_Set_Page_Width(0.0), -1);
    EXPECT_EQ(Vev_Set_Page_Width(-3.0), -1);
    EXPECT_EQ(Vev_Get_Page_Width(), 17.0);
    EXPECT_EQ(Vev_Chars_Per_Line(7), 106);
    EXPECT_EQ(Vev_Set_Page_Width(8.5), 0);
    Vev_Set_Left_Margin(out(), 4.25);
    EXPECT_EQ(Vev_Chars_Per_Line(7), 53); // 106 x 4.25 / 8.5
}

TEST_F(State, MarginsMovesAndReservationsAsLayoutRecords)
{
    Vev_Set_Left_Margin(out(), 1.7);
    Vev_Set_Right_Margin(out(), 2.0);
    Vev_Move_Lines(out(), 2);
    Vev_Move_Y(out(), -0.5);
    Vev_Y_Position_Mode4(out());
    Vev_Reserve_Lines(out(), 3);
    Vev_Reserve_Small_Lines(out(), 3);
    Vev_Set_Left_Margin(nullptr, 5.0); // no stream: nothing changes
    EXPECT_EQ(Text(), "#VEV_MARGINS 1 1.7 0\n#VEV_MARGINS 1 1.7 2\n#VEV_YPOS 1 0.76\n#VEV_YPOS 1 -0.5\n"
                      "#VEV_YPOS 4 0\n#VEV_RESERVE 1.14\n#VEV_RESERVE 0.858\n");
    EXPECT_FLOAT_EQ(Vev_Get_Left_Margin(), 1.7);
    EXPECT_FLOAT_EQ(Vev_Get_Right_Margin(), 2.0);
}

// Ten slots; the eleventh store without a restore fails with the message.
TEST_F(State, TheEleventhStoredPositionFindsNoSlot)
{
    int on = 1;
    Set_Log_Switch(&on);
    for (int i = 0; i < VEV_Y_SLOTS; ++i)
        EXPECT_EQ(Vev_Store_Y_Slot(out()), i);
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(Vev_Store_Y_Slot(out()), -1);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Fehler in 'ioliwrt': Kein Positionierungsindex mehr frei!\n");
    ASSERT_FALSE(Platform_Log_Lines().empty());
    EXPECT_EQ(Platform_Log_Lines().back(), "log: Fehler in 'ioliwrt': Kein Positionierungsindex mehr frei!");
    EXPECT_EQ(Count_Of(Text(), "#VEV_STOREY"), 10);

    // A restore frees the slot, the next store takes it again.
    Vev_Restore_Y_Slot(out(), 3);
    EXPECT_EQ(Vev_Store_Y_Slot(out()), 3);
    EXPECT_EQ(Vev_Store_Y_Slot(nullptr), -1);
}

TEST_F(State, RestoringAFreeSlotWritesNothing)
{
    EXPECT_EQ(Vev_Store_Y_Slot(out()), 0);
    Vev_Restore_Y_Slot_Keep(out(), 0); // restores, slot stays used
    Vev_Restore_Y_Slot(out(), 0);      // restores and frees
    std::string written = Text();
    EXPECT_EQ(written, "#VEV_STOREY 0\n#VEV_RESTOREY 0\n#VEV_RESTOREY 0\n");
    Vev_Restore_Y_Slot(out(), 0);
    Vev_Restore_Y_Slot_Keep(out(), 0);
    Vev_Restore_Y_Slot(out(), 10);
    Vev_Restore_Y_Slot(out(), -1);
    EXPECT_EQ(Text(), written);
    // Without the log switch the full slots say nothing.
    for (int i = 0; i < VEV_Y_SLOTS; ++i)
        Vev_Store_Y_Slot(out());
    EXPECT_EQ(Vev_Store_Y_Slot(out()), -1);
    EXPECT_TRUE(Platform_Log_Lines().empty());
    Vev_Free_Y_Slots();
    EXPECT_EQ(Vev_Store_Y_Slot(out()), 0);
}

TEST_F(State, TrimmedLength)
{
    EXPECT_EQ(Text_Length_Trimmed("ab c   "), 4);
    EXPECT_EQ(Text_Length_Trimmed("    "), 0);
    EXPECT_EQ(Text_Length_Trimmed(nullptr), 0);
}
