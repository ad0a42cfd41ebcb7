// mouse_extra.cpp - cursor shape, mouse placement and confinement, key mask,
// sleep (rules in mouse_extra.h).
#include "platform/gui/mouse_extra.h"

#include <chrono>
#include <thread>
#include <vector>

#include "platform/gui/input.h"
#include "platform/gui/window.h"

namespace {
int CURSOR = 0;
int VISIBLE = 1;
int KEYMASK = 0;
bool SAVED = false;
int SAVED_X = 0, SAVED_Y = 0;
struct Limits {
    int x0, y0, x1, y1;
};
std::vector<Limits> LIMIT_STACK;
} // namespace

void setMouseCursor(int shape)
{
    CURSOR = shape;
    Platform_Window_Set_Cursor(shape);
}
int Platform_Mouse_Cursor() { return CURSOR; }

int msVisi(int value)
{
    int previous = VISIBLE;
    if (value > 0)
        VISIBLE = 1;
    else if (value < 0)
        VISIBLE = -1;
    return previous;
}

void msStCu(int x, int y)
{
    M_XPOS = x;
    M_YPOS = y;
}

int msStat(int *x, int *y, int *buttons)
{
    int down = (M_LEFT ? 1 : 0) | (M_RIGHT ? 2 : 0);
    if (x)
        *x = M_XPOS;
    if (y)
        *y = M_YPOS;
    if (buttons)
        *buttons = down;
    return down;
}

void Save_Mouse_Position()
{
    SAVED = true;
    SAVED_X = M_XPOS;
    SAVED_Y = M_YPOS;
}

void Restore_Mouse_Position()
{
    if (!SAVED)
        return;
    M_XPOS = SAVED_X;
    M_YPOS = SAVED_Y;
}

void Pop_Mouse_Move_Restriction(int x0, int y0, int x1, int y1)
{
    Limits old;
    Platform_Mouse_Restriction(&old.x0, &old.y0, &old.x1, &old.y1);
    LIMIT_STACK.push_back(old);
    Init_Mouse_Move_Restriction(x0, y0, x1, y1);
}

void Push_Mouse_Move_Restriction()
{
    if (LIMIT_STACK.empty())
        return;
    Limits old = LIMIT_STACK.back();
    LIMIT_STACK.pop_back();
    Init_Mouse_Move_Restriction(old.x0, old.y0, old.x1, old.y1);
}

int getkeymask() { return KEYMASK; }
void Platform_Set_Keymask(int mask) { KEYMASK = mask; }

void ORVSleep(int ms)
{
    if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}
