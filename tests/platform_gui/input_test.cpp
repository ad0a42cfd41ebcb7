// input_test.cpp - the scripted event queue: mouse state rules, keys, the
// empty queue that never waits, and the script file.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "platform/clock.h"
#include "platform/gui/event_queue.h"
#include "platform/gui/input.h"
#include "platform/gui/message.h"

namespace {
class InputTest : public testing::Test {
protected:
    void SetUp() override
    {
        Platform_Clear_Events();
        Platform_Clear_Answers();
        Set_MouseWheel_Activity(1);
    }
    void TearDown() override
    {
        Platform_Clear_Events();
        Platform_Clear_Answers();
    }
};

std::string Write_Script(const char *name, const std::string &text)
{
    std::string path = testing::TempDir() + name + std::to_string(getpid()) + ".txt";
    FILE *f = std::fopen(path.c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
    return path;
}
} // namespace

TEST_F(InputTest, ClickSetsMouseStateAndNextQueryReleases)
{
    Platform_Push_Click(100, 200);
    ORV_MESSAGE msg;
    InitORVMessage(&msg);
    EXPECT_EQ(GetORVMessage(0x14022, &msg), ORV_MSG_LEFT_DOWN);
    EXPECT_EQ(M_XPOS, 100);
    EXPECT_EQ(M_YPOS, 200);
    EXPECT_EQ(M_LEFT, 1);
    EXPECT_EQ(msg.buttons, 1);
    // "wait until the left button is up" ends at the next query
    int spins = 0;
    while (M_LEFT && spins < 10) {
        Get_Mouse_Event();
        ++spins;
    }
    EXPECT_EQ(spins, 1);
    EXPECT_EQ(M_XPOS, 100); // the position stays where the click was

    Platform_Push_Sheet_Event_At(100, 640, 300, PLATFORM_BUTTON_LEFT);
    Platform_Event e;
    ASSERT_TRUE(Platform_Take_Event(&e));
    EXPECT_EQ(e.value, 100);
    EXPECT_EQ(M_LEFT, 1);
    EXPECT_EQ(M_XPOS, 640);
    GetORVMessage(0x94022, nullptr); // queue empty: released and gone away
    EXPECT_EQ(M_LEFT, 0);
}

TEST_F(InputTest, EmptyQueueNeverWaits)
{
    EXPECT_EQ(hitkey(), -1);
    EXPECT_EQ(getkey(), -1);
    ORV_MESSAGE msg;
    InitORVMessage(&msg);
    EXPECT_EQ(GetORVMessage(0x94022, &msg), ORV_MSG_MOUSE_MOVE);
    EXPECT_EQ(M_XPOS, PLATFORM_MOUSE_AWAY);
    EXPECT_EQ(M_YPOS, PLATFORM_MOUSE_AWAY);
    EXPECT_EQ(M_LEFT | M_RIGHT | M_SCROLL, 0);
    EXPECT_EQ(msg.x, PLATFORM_MOUSE_AWAY);
    msg.timeout = 100;
    EXPECT_EQ(GetORVMessage(0x94022 | PLATFORM_MSG_TIMEOUT_BIT, &msg), ORV_MSG_TIMEOUT);
    EXPECT_EQ(msg.timeout, 100);
    EXPECT_FALSE(Platform_Take_Event(nullptr));
    // a sheet event is not the message wait's: it stays for the sheet
    Platform_Push_Sheet_Event(7);
    EXPECT_EQ(GetORVMessage(0x14022, nullptr), ORV_MSG_MOUSE_MOVE);
    EXPECT_EQ(Platform_Pending_Events(), 1);
}

TEST_F(InputTest, KeysArePeekedThenTakenInOrder)
{
    Platform_Push_Key(27);
    Platform_Push_Key(328);
    Platform_Push_Click(5, 5);
    EXPECT_EQ(hitkey(), 27);
    EXPECT_EQ(hitkey(), 27);
    // "while hitkey() >= 0: getkey()" ends at the click behind the keys
    int taken = 0;
    while (hitkey() >= 0 && taken < 10) {
        getkey();
        ++taken;
    }
    EXPECT_EQ(taken, 2);
    EXPECT_EQ(GetORVMessage(0x14022, nullptr), ORV_MSG_LEFT_DOWN);

    // a key reported by the message wait moves to the keyboard buffer, so a
    // wait that ignores keys goes on to the next event
    Platform_Push_Key(13);
    Platform_Push_Move(50, 60);
    ORV_MESSAGE msg;
    InitORVMessage(&msg);
    EXPECT_EQ(GetORVMessage(0x1400a, &msg), ORV_MSG_KEY);
    EXPECT_EQ(msg.key, 13);
    EXPECT_EQ(GetORVMessage(0x1400a, &msg), ORV_MSG_MOUSE_MOVE);
    EXPECT_EQ(M_XPOS, 50);
    EXPECT_EQ(getkey(), 13);
    EXPECT_EQ(getkey(), -1);
}

TEST_F(InputTest, WheelAndMouseLimits)
{
    Platform_Push_Wheel(10, 10, -3);
    EXPECT_EQ(GetORVMessage(0x14022, nullptr), ORV_MSG_WHEEL);
    EXPECT_EQ(M_SCROLL, -3);
    Get_Mouse_Event();
    EXPECT_EQ(M_SCROLL, 0);
    Set_MouseWheel_Activity(0);
    Platform_Push_Wheel(10, 10, 2);
    GetORVMessage(0x14022, nullptr);
    EXPECT_EQ(M_SCROLL, 0);

    Init_Mouse_Move_Restriction(1279, 1023, 0, 0);
    Init_Mouse_Position(5000, -7);
    EXPECT_EQ(M_XPOS, 1279);
    EXPECT_EQ(M_YPOS, 0);
    Init_Mouse_Position(640, 512);
    EXPECT_EQ(M_XPOS, 640);
}

TEST_F(InputTest, ScriptFileFillsTheQueue)
{
    std::string path = Write_Script("script",
                                    "# start\r\n"
                                    "event 10003\r\n"
                                    "\r\n"
                                    "event 100 500 400 left\n"
                                    "  click 20 30\n"
                                    "rclick 21 31\n"
                                    "move 22 32\n"
                                    "wheel 1 2 -1\n"
                                    "key 336\n"
                                    "text Ab\n"
                                    "answer no\n"
                                    "answer yes");
    std::string fault;
    ASSERT_EQ(Platform_Load_Script(path.c_str(), &fault), 10) << fault;
    std::remove(path.c_str());

    struct Expect { int kind, value, x, y, button; };
    const Expect expected[] = {
        {PLATFORM_EVENT_SHEET, 10003, 0, 0, PLATFORM_BUTTON_NONE},
        {PLATFORM_EVENT_SHEET, 100, 500, 400, PLATFORM_BUTTON_LEFT},
        {PLATFORM_EVENT_CLICK, 0, 20, 30, 0},
        {PLATFORM_EVENT_RCLICK, 0, 21, 31, 0},
        {PLATFORM_EVENT_MOVE, 0, 22, 32, 0},
        {PLATFORM_EVENT_WHEEL, -1, 1, 2, 0},
        {PLATFORM_EVENT_KEY, 336, 0, 0, 0},
        {PLATFORM_EVENT_KEY, 'A', 0, 0, 0},
        {PLATFORM_EVENT_KEY, 'b', 0, 0, 0},
    };
    for (const Expect &x : expected) {
        Platform_Event e;
        ASSERT_TRUE(Platform_Take_Event(&e));
        EXPECT_EQ(e.kind, x.kind);
        EXPECT_EQ(e.value, x.value);
        EXPECT_EQ(e.x, x.x);
        EXPECT_EQ(e.y, x.y);
        EXPECT_EQ(e.button, x.button);
    }
    EXPECT_EQ(Platform_Pending_Events(), 0);
    EXPECT_EQ(Answer_is_Yes(1), 0);
    EXPECT_EQ(Answer_is_Yes(0), 1);
    EXPECT_EQ(Answer_is_Yes(1), 1); // no more answers: the default
}

// A pause: the user keeps still. The message wait sleeps it through and
// reports a time-out with the mouse where it was (the button let go); a
// sheet's wait passes over it without moving the mouse.
TEST_F(InputTest, PauseKeepsTheMouseWhereItIs)
{
    std::string path = Write_Script("pause", "click 40 50\npause 60\npause 0\n");
    std::string fault;
    ASSERT_EQ(Platform_Load_Script(path.c_str(), &fault), 3) << fault;
    std::remove(path.c_str());
    ORV_MESSAGE msg;
    InitORVMessage(&msg);
    EXPECT_EQ(GetORVMessage(PLATFORM_MSG_TIMEOUT_BIT, &msg), ORV_MSG_LEFT_DOWN);
    const double start = Platform_Seconds();
    EXPECT_EQ(GetORVMessage(PLATFORM_MSG_TIMEOUT_BIT, &msg), ORV_MSG_TIMEOUT);
    EXPECT_GE(Platform_Seconds() - start, 0.055);
    EXPECT_EQ(M_XPOS, 40);
    EXPECT_EQ(M_YPOS, 50);
    EXPECT_EQ(M_LEFT, 0);
    Platform_Event e;
    ASSERT_TRUE(Platform_Take_Event(&e));
    EXPECT_EQ(e.kind, PLATFORM_EVENT_PAUSE);
    EXPECT_EQ(M_XPOS, 40);
    std::string bad = Write_Script("pause_bad", "pause -5\n");
    EXPECT_EQ(Platform_Load_Script(bad.c_str(), &fault), -1);
    std::remove(bad.c_str());
}

TEST_F(InputTest, FaultyScriptStopsAtTheBadLine)
{
    const struct { std::string text; const char *line; } cases[] = {
        {"key 13\nkey " + std::string(5000, '1') + "\n", "line 2"}, // no endless line
        {std::string("key 13\nkey 1\0", 13) + "3\n", "line 2"},       // zero byte
        {"key 13\nclick 1\n", "line 2"},
        {"key 13\n\n# note\njump 5 5\n", "line 4"},
        {"event 1 2 3 middle\n", "line 1"},
        {"key x13\n", "line 1"},
        {"answer maybe\n", "line 1"},
    };
    for (const auto &c : cases) {
        Platform_Clear_Events();
        std::string path = Write_Script("bad", c.text);
        std::string fault;
        EXPECT_EQ(Platform_Load_Script(path.c_str(), &fault), -1) << c.text;
        EXPECT_NE(fault.find(c.line), std::string::npos) << fault;
        std::remove(path.c_str());
    }
    Platform_Clear_Events();
    std::string fault;
    EXPECT_EQ(Platform_Load_Script("/nonexistent/script.txt", &fault), -1);
    EXPECT_FALSE(fault.empty());
}

TEST_F(InputTest, ScriptNamedByEnvironment)
{
    std::string path = Write_Script("env", "key 65\nevent 2\n");
    setenv("K7_SCRIPT", path.c_str(), 1);
    EXPECT_EQ(Platform_Load_Script_From_Env(), 2);
    unsetenv("K7_SCRIPT");
    std::remove(path.c_str());
    EXPECT_EQ(getkey(), 65);
    Platform_Event e;
    ASSERT_TRUE(Platform_Take_Event(&e));
    EXPECT_EQ(e.value, 2);
    EXPECT_EQ(Platform_Load_Script_From_Env(), 0); // not set: nothing
}

// The script file is in place before the first question, even when no other
// input was asked for before it (a fresh process: the file is read once).
TEST(ScriptStartTest, FirstQuestionReadsTheScript)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::string path = Write_Script("answers", "answer no\n");
    EXPECT_EXIT(
        {
            setenv("K7_SCRIPT", path.c_str(), 1);
            std::exit(Answer_is_Yes(1) == 0 ? 7 : 8);
        },
        testing::ExitedWithCode(7), "");
    std::remove(path.c_str());
}
