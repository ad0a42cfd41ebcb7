// Processor-time measurement in slots, and the idle-function stack that
// hands its top to the property sheets.
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "itools/idle_functions.h"
#include "itools/run_time.h"
#include "itools/utilx_log.h"
#include "platform/gui/prop_sheet.h"

namespace {
void Idle_F() {}
void Idle_G() {}
} // namespace

TEST(Run_Time, SecondsOfProcessorTime)
{
    int on = 1;
    Set_Log_Switch(&on);
    testing::internal::CaptureStdout();
    Set_Run_Time_Log(&on);
    Start_Run_Time(3);
    // About 0.2 s of processor time.
    volatile double sink = 0.0;
    const clock_t start = std::clock();
    while (std::clock() - start < CLOCKS_PER_SEC / 5)
        sink = sink + 1.0;
    Stop_Run_Time(3, "x");
    Stop_Run_Time(100, "nie"); // no such slot: nothing
    Start_Run_Time(-1);
    Set_Run_Time_Log(nullptr);
    Stop_Run_Time(3, "aus"); // switched off: nothing
    std::string out = testing::internal::GetCapturedStdout();
    Set_Log_Switch(nullptr);

    const std::string head = "\n>> Rechenzeitmessung aktiviert\n>> Rechenzeit  3: ";
    ASSERT_EQ(out.substr(0, head.size()), head) << out;
    // "%10.2f": ten characters of seconds, then " sec (x)".
    const std::string seconds = out.substr(head.size(), 10);
    const std::string tail = " sec (x)\n\n>> Rechenzeitmessung deaktiviert\n";
    EXPECT_EQ(out.substr(head.size() + 10), tail) << out;
    const double s = std::stod(seconds);
    EXPECT_GE(s, 0.1) << out; // 1 ms ticks would show about 200
    EXPECT_LE(s, 1.0) << out;
}

TEST(Idle_Functions, TheTopGoesToTheSheets)
{
    Clear_Idle_Functions();
    EXPECT_EQ(Platform_Prop_Sheet_Sometimes_Function(), nullptr);
    ASSERT_EQ(Push_Idle_Function(Idle_F), 1);
    EXPECT_EQ(Platform_Prop_Sheet_Sometimes_Function(), &Idle_F);
    ASSERT_EQ(Push_Idle_Function(Idle_G), 1);
    EXPECT_EQ(Platform_Prop_Sheet_Sometimes_Function(), &Idle_G);
    Suspend_Idle_Function();
    EXPECT_EQ(Idle_Functions_Active(), 0);
    EXPECT_EQ(Platform_Prop_Sheet_Sometimes_Function(), nullptr);
    Resume_Idle_Function();
    EXPECT_EQ(Platform_Prop_Sheet_Sometimes_Function(), &Idle_G);
    Pop_Idle_Function();
    EXPECT_EQ(Platform_Prop_Sheet_Sometimes_Function(), &Idle_F);
    Pop_Idle_Function();
    EXPECT_EQ(Platform_Prop_Sheet_Sometimes_Function(), nullptr);
    Pop_Idle_Function(); // never below an empty stack
    EXPECT_EQ(Idle_Function_Count(), 0);

    // The stack grows past its first ten entries.
    for (int i = 0; i < 25; ++i)
        ASSERT_EQ(Push_Idle_Function(i % 2 ? Idle_F : Idle_G), 1);
    EXPECT_EQ(Idle_Function_Count(), 25);
    EXPECT_EQ(Platform_Prop_Sheet_Sometimes_Function(), &Idle_G);
    Clear_Idle_Functions();
    EXPECT_EQ(Idle_Function_Count(), 0);
    EXPECT_EQ(Platform_Prop_Sheet_Sometimes_Function(), nullptr);
}
