// window_input_test.cpp - what the real window hands to the program, checked
// without a display: texts between code page 850 and UTF-8, keys as the
// program's key codes, real presses held until their release, and that no
// window opens in the tests.
#include <gtest/gtest.h>

#include <SDL_keyboard.h>

#include <string>

#include "platform/gui/cp850.h"
#include "platform/gui/event_queue.h"
#include "platform/gui/input.h"
#include "platform/gui/screen.h"
#include "platform/gui/window.h"
#include "platform/gui/window_keys.h"

TEST(WindowText, Utf8AndCodePage850BothWays)
{
    // IBM code page 850: Ü 0x9A, ü 0x81, ß 0xE1, ä 0x84, ° 0xF8, µ 0xE6,
    // ² 0xFD, Ø 0x9D, ╬ 0xCE (U+256C).
    struct Case {
        const char *utf8;
        const char *cp850;
    } cases[] = {
        {"\xC3\x9C" "berzug", "\x9A" "berzug"},
        {"Ma\xC3\x9F \xC3\xA4 20\xC2\xB0 \xC2\xB5 m\xC2\xB2 \xC3\x98", "Ma\xE1 \x84 20\xF8 \xE6 m\xFD \x9D"},
        {"\xE2\x95\xAC", "\xCE"},
        {"a\tb\nc\r", "a\tb\nc\r"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Utf8_To_Cp850(c.utf8), c.cp850) << c.utf8;
        EXPECT_EQ(Cp850_To_Utf8(c.cp850), c.utf8) << c.utf8;
    }
    // Characters outside code page 850 are dropped, each kept one arrives once.
    EXPECT_EQ(Utf8_To_Cp850("1\xE2\x82\xAC" "2"), "12");        // euro sign
    EXPECT_EQ(Utf8_To_Cp850("\xF0\x9F\x98\x80x"), "x");          // emoji
    EXPECT_EQ(Utf8_To_Cp850("\xE6\x97\xA5\xC3\xBC"), "\x81");    // CJK, ü
    // Malformed UTF-8: a stray continuation byte, a cut sequence, an
    // overlong '/' (which must not pass as the ASCII byte).
    EXPECT_EQ(Utf8_To_Cp850("a\x80" "b\xC3"), "ab");
    EXPECT_EQ(Utf8_To_Cp850("\xC0\xAF" "c"), "c");
    // Control bytes other than tab and line ends do not go to the system.
    EXPECT_EQ(Cp850_To_Utf8("x\x01y"), "xy");
    EXPECT_EQ(Cp850_To_Utf8(nullptr), "");
    EXPECT_EQ(Utf8_To_Cp850(nullptr), "");
}

TEST(WindowKeys, KeysWithoutTextAsTheProgramReadsThem)
{
    struct Case {
        int keycode;
        int modifiers;
        int code;
    } cases[] = {
        {SDLK_RETURN, 0, 13},        {SDLK_KP_ENTER, 0, 13},     {SDLK_ESCAPE, 0, 27},
        {SDLK_TAB, 0, 9},            {SDLK_BACKSPACE, 0, 8},     {SDLK_DELETE, 0, 339},
        {SDLK_UP, 0, 328},           {SDLK_DOWN, 0, 336},        {SDLK_LEFT, 0, 331},
        {SDLK_RIGHT, 0, 333},        {SDLK_HOME, 0, 327},        {SDLK_END, 0, 335},
        {SDLK_PAGEUP, 0, 329},       {SDLK_PAGEDOWN, 0, 337},    {SDLK_F1, 0, 315},
        {SDLK_HOME, KMOD_LCTRL, 375}, {SDLK_END, KMOD_RCTRL, 373}, {SDLK_a, KMOD_LCTRL, 1},
        {SDLK_c, KMOD_LCTRL, 3},     {SDLK_v, KMOD_LCTRL, 22},   {SDLK_x, KMOD_RCTRL, 24},
        // Keys with text come as typed text: never twice.
        {SDLK_a, 0, -1},             {SDLK_a, KMOD_SHIFT, -1},   {SDLK_5, 0, -1},
        {SDLK_COMMA, 0, -1},         {SDLK_SPACE, 0, -1},        {SDLK_LSHIFT, 0, -1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Window_Key_Code(c.keycode, c.modifiers), c.code) << c.keycode << " " << c.modifiers;
}

namespace {
Platform_Event Real(int kind, int x, int y, int buttons, int value = 0)
{
    Platform_Event e;
    e.kind = kind;
    e.value = value;
    e.has_position = 1;
    e.x = x;
    e.y = y;
    e.button = buttons;
    e.real = 1;
    return e;
}

class RealEvents : public testing::Test {
  protected:
    void SetUp() override
    {
        Platform_Clear_Events();
        Set_MouseWheel_Activity(1);
    }
    void TearDown() override { Platform_Clear_Events(); }
};
} // namespace

TEST_F(RealEvents, PressHoldsUntilItsRelease)
{
    Platform_Push_Event(Real(PLATFORM_EVENT_CLICK, 10, 20, 1));
    ORV_MESSAGE m;
    InitORVMessage(&m);
    EXPECT_EQ(GetORVMessage(0, &m), ORV_MSG_LEFT_DOWN);
    EXPECT_EQ(m.buttons, 1);
    // A scripted click is released by the next query; a real press is not.
    Get_Mouse_Event();
    EXPECT_EQ(M_LEFT, 1);
    Get_Mouse_Event();
    EXPECT_EQ(M_LEFT, 1);
    Platform_Push_Event(Real(PLATFORM_EVENT_RELEASE, 12, 22, 0));
    EXPECT_EQ(GetORVMessage(0, &m), ORV_MSG_MOUSE_MOVE);
    EXPECT_EQ(M_LEFT, 0);
    EXPECT_EQ(m.x, 12);
}

TEST_F(RealEvents, WaitForReleaseLoopEndsAtTheRealRelease)
{
    Platform_Push_Event(Real(PLATFORM_EVENT_CLICK, 10, 20, 1));
    Platform_Push_Event(Real(PLATFORM_EVENT_MOVE, 15, 25, 1));
    Platform_Push_Key('x');
    Platform_Push_Event(Real(PLATFORM_EVENT_RELEASE, 16, 26, 0));
    Platform_Push_Event(Real(PLATFORM_EVENT_RCLICK, 50, 60, 2));
    Platform_Event e;
    ASSERT_TRUE(Platform_Take_Event(&e));
    EXPECT_EQ(M_LEFT, 1);
    int queries = 0;
    while (M_LEFT && queries < 10) {
        Get_Mouse_Event();
        ++queries;
    }
    EXPECT_EQ(M_LEFT, 0);
    EXPECT_EQ(queries, 1);
    EXPECT_EQ(M_XPOS, 16);
    EXPECT_EQ(getkey(), 'x'); // the key typed while the button was down stays
    EXPECT_EQ(Platform_Pending_Events(), 1);
    // The right press after it is the next event's, held as real too.
    ORV_MESSAGE m;
    InitORVMessage(&m);
    EXPECT_EQ(GetORVMessage(0, &m), ORV_MSG_RIGHT_DOWN);
    Get_Mouse_Event();
    EXPECT_EQ(M_RIGHT, 1);
}

TEST_F(RealEvents, MovesMergeAndTheWheelLastsOneQuery)
{
    Platform_Push_Event(Real(PLATFORM_EVENT_MOVE, 1, 1, 0));
    Platform_Push_Event(Real(PLATFORM_EVENT_MOVE, 2, 2, 0));
    Platform_Push_Event(Real(PLATFORM_EVENT_MOVE, 3, 3, 0));
    Platform_Push_Event(Real(PLATFORM_EVENT_WHEEL, 3, 3, 0, -2));
    EXPECT_EQ(Platform_Pending_Events(), 2); // only where the mouse is now
    ORV_MESSAGE m;
    InitORVMessage(&m);
    EXPECT_EQ(GetORVMessage(0, &m), ORV_MSG_MOUSE_MOVE);
    EXPECT_EQ(m.x, 3);
    EXPECT_EQ(GetORVMessage(0, &m), ORV_MSG_WHEEL);
    EXPECT_EQ(m.wheel, -2);
    EXPECT_EQ(M_SCROLL, -2);
    Get_Mouse_Event();
    EXPECT_EQ(M_SCROLL, 0);
}

TEST(WindowBackend, TestsStayHeadlessAndNothingWaits)
{
    // The test main sets K7_HEADLESS: graphics mode opens no window even
    // where a display is named, and every wait answers at once.
    Init_Grafik_Mode();
    EXPECT_EQ(Platform_Window_Wanted(), 0);
    EXPECT_EQ(Platform_Window_Running(), 0);
    EXPECT_EQ(Platform_Wait_For_Input(-1, 1), 0);
    Platform_Push_Close_Request();
    EXPECT_EQ(Platform_Take_Close_Request(), 1);
    EXPECT_EQ(Platform_Take_Close_Request(), 0);
    Platform_Clear_Events();
    EXPECT_EQ(Platform_Input_Ended(), 1);
}
