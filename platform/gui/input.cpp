// input.cpp - mouse state, keyboard buffer and the scripted event queue
// (rules in input.h and event_queue.h).
#include "platform/gui/input.h"

#include <algorithm>
#include <deque>
#include <mutex>

#include "platform/gui/event_queue.h"

int M_XPOS = 640;
int M_YPOS = 512;
int M_LEFT = 0;
int M_RIGHT = 0;
int M_SCROLL = 0;

namespace {
std::mutex INPUT_LOCK; // guards everything below and the M_... values
std::deque<Platform_Event> QUEUE;
std::deque<int> KEYBOARD;  // keys announced by GetORVMessage, not yet taken
int WHEEL_ON = 0;
int LIMIT_X0 = 0, LIMIT_Y0 = 0, LIMIT_X1 = 1279, LIMIT_Y1 = 1023;
std::once_flag SCRIPT_ONCE;

// Caller holds INPUT_LOCK. The buttons read as up afterwards, also one that
// the program marked as pressed itself (M_LEFT = 1, as the list tables do to
// open the field of the next row): headless no button stays down beyond one
// query.
void Release_Locked()
{
    M_LEFT = 0;
    M_RIGHT = 0;
    M_SCROLL = 0;
}

// Caller holds INPUT_LOCK.
void Apply_Locked(const Platform_Event &e)
{
    if (e.kind == PLATFORM_EVENT_KEY || e.kind == PLATFORM_EVENT_DRAG)
        return;
    if (e.has_position || e.kind != PLATFORM_EVENT_SHEET) {
        M_XPOS = e.x;
        M_YPOS = e.y;
    }
    M_LEFT = 0;
    M_RIGHT = 0;
    M_SCROLL = 0;
    switch (e.kind) {
    case PLATFORM_EVENT_SHEET:
        M_LEFT = e.button == PLATFORM_BUTTON_LEFT;
        M_RIGHT = e.button == PLATFORM_BUTTON_RIGHT;
        break;
    case PLATFORM_EVENT_CLICK: M_LEFT = 1; break;
    case PLATFORM_EVENT_RCLICK: M_RIGHT = 1; break;
    case PLATFORM_EVENT_WHEEL: M_SCROLL = WHEEL_ON ? e.value : 0; break;
    default: break;
    }
}

// Caller holds INPUT_LOCK. The next key (keyboard buffer first, then a key at
// the front of the queue, which moves into the buffer); -1 when none.
int Front_Key_Locked()
{
    if (KEYBOARD.empty() && !QUEUE.empty() && QUEUE.front().kind == PLATFORM_EVENT_KEY) {
        KEYBOARD.push_back(QUEUE.front().value);
        QUEUE.pop_front();
    }
    return KEYBOARD.empty() ? -1 : KEYBOARD.front();
}
} // namespace

void Platform_Load_Env_Script_Once()
{
    std::call_once(SCRIPT_ONCE, [] { Platform_Load_Script_From_Env(); });
}

void Set_MouseWheel_Activity(int on)
{
    std::lock_guard<std::mutex> guard(INPUT_LOCK);
    WHEEL_ON = on != 0;
}

int Platform_MouseWheel_Activity()
{
    std::lock_guard<std::mutex> guard(INPUT_LOCK);
    return WHEEL_ON;
}

void Init_Mouse_Move_Restriction(int x0, int y0, int x1, int y1)
{
    std::lock_guard<std::mutex> guard(INPUT_LOCK);
    LIMIT_X0 = std::min(x0, x1);
    LIMIT_X1 = std::max(x0, x1);
    LIMIT_Y0 = std::min(y0, y1);
    LIMIT_Y1 = std::max(y0, y1);
}

void Platform_Mouse_Restriction(int *x0, int *y0, int *x1, int *y1)
{
    std::lock_guard<std::mutex> guard(INPUT_LOCK);
    if (x0)
        *x0 = LIMIT_X0;
    if (y0)
        *y0 = LIMIT_Y0;
    if (x1)
        *x1 = LIMIT_X1;
    if (y1)
        *y1 = LIMIT_Y1;
}

void Init_Mouse_Position(int x, int y)
{
    std::lock_guard<std::mutex> guard(INPUT_LOCK);
    M_XPOS = std::clamp(x, LIMIT_X0, LIMIT_X1);
    M_YPOS = std::clamp(y, LIMIT_Y0, LIMIT_Y1);
}

void Get_Mouse_Event()
{
    std::lock_guard<std::mutex> guard(INPUT_LOCK);
    Release_Locked();
}

int hitkey()
{
    Platform_Load_Env_Script_Once();
    std::lock_guard<std::mutex> guard(INPUT_LOCK);
    return Front_Key_Locked();
}

int getkey()
{
    Platform_Load_Env_Script_Once();
    std::lock_guard<std::mutex> guard(INPUT_LOCK);
    int key = Front_Key_Locked();
    if (key >= 0)
        KEYBOARD.pop_front();
    return key;
}

int Platform_Input_Ended()
{
    Platform_Load_Env_Script_Once();
    std::lock_guard<std::mutex> guard(INPUT_LOCK);
    return QUEUE.empty() || QUEUE.front().kind == PLATFORM_EVENT_SHEET ||
           QUEUE.front().kind == PLATFORM_EVENT_DRAG;
}

void Platform_Drop_Announced_Keys()
{
    std::lock_guard<std::mutex> guard(INPUT_LOCK);
    KEYBOARD.clear();
}

void InitORVMessage(ORV_MESSAGE *message)
{
    if (!message)
        return;
    *message = ORV_MESSAGE{};
    message->key = -1;
}

int GetORVMessage(int mask, ORV_MESSAGE *message)
{
    Platform_Load_Env_Script_Once();
    std::lock_guard<std::mutex> guard(INPUT_LOCK);
    Release_Locked();
    int kind;
    int key = -1;
    int wheel = 0;
    const Platform_Event *front = QUEUE.empty() ? nullptr : &QUEUE.front();
    if (front && front->kind == PLATFORM_EVENT_KEY) {
        // Announce this key (it joins the keyboard buffer behind any key not
        // yet taken), so that every wait moves the queue on.
        key = front->value;
        KEYBOARD.push_back(key);
        QUEUE.pop_front();
        kind = ORV_MSG_KEY;
    } else if (front && front->kind != PLATFORM_EVENT_SHEET && front->kind != PLATFORM_EVENT_DRAG) {
        Platform_Event e = *front;
        QUEUE.pop_front();
        Apply_Locked(e);
        kind = e.kind == PLATFORM_EVENT_CLICK    ? ORV_MSG_LEFT_DOWN
               : e.kind == PLATFORM_EVENT_RCLICK ? ORV_MSG_RIGHT_DOWN
               : e.kind == PLATFORM_EVENT_WHEEL  ? ORV_MSG_WHEEL
                                                 : ORV_MSG_MOUSE_MOVE;
        wheel = M_SCROLL;
    } else {
        // Nothing for this wait: the user has gone away.
        M_XPOS = PLATFORM_MOUSE_AWAY;
        M_YPOS = PLATFORM_MOUSE_AWAY;
        M_LEFT = M_RIGHT = M_SCROLL = 0;
        kind = (mask & PLATFORM_MSG_TIMEOUT_BIT) ? ORV_MSG_TIMEOUT : ORV_MSG_MOUSE_MOVE;
    }
    if (message) {
        message->kind = kind;
        message->x = M_XPOS;
        message->y = M_YPOS;
        message->buttons = (M_LEFT ? 1 : 0) | (M_RIGHT ? 2 : 0);
        message->key = key;
        message->wheel = wheel;
    }
    return kind;
}

void Platform_Push_Event(const Platform_Event &event)
{
    std::lock_guard<std::mutex> guard(INPUT_LOCK);
    QUEUE.push_back(event);
}

bool Platform_Peek_Event(Platform_Event *event)
{
    Platform_Load_Env_Script_Once();
    std::lock_guard<std::mutex> guard(INPUT_LOCK);
    if (QUEUE.empty())
        return false;
    if (event)
        *event = QUEUE.front();
    return true;
}

bool Platform_Take_Event(Platform_Event *event)
{
    Platform_Load_Env_Script_Once();
    std::lock_guard<std::mutex> guard(INPUT_LOCK);
    if (QUEUE.empty())
        return false;
    Platform_Event e = QUEUE.front();
    QUEUE.pop_front();
    Apply_Locked(e);
    if (event)
        *event = e;
    return true;
}

int Platform_Pending_Events()
{
    Platform_Load_Env_Script_Once();
    std::lock_guard<std::mutex> guard(INPUT_LOCK);
    return int(QUEUE.size());
}

void Platform_Clear_Events()
{
    std::lock_guard<std::mutex> guard(INPUT_LOCK);
    QUEUE.clear();
    KEYBOARD.clear();
    Release_Locked();
}
