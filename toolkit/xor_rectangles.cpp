// xor_rectangles.cpp - zoom animation and rubber band in exclusive-or mode.
#include "toolkit/xor_rectangles.h"

#include "platform/gui/input.h"
#include "platform/gui/mouse_extra.h"
#include "platform/gui/screen.h"
#include "toolkit/rect_outline.h"

// Draws rectangles that a second drawing at the same place takes off the screen again, so no
// background has to be saved. Both drawing functions therefore pair each Outline_Rect with another
// at the same corners, and put the colour and drawing mode back at the end.
int ZOOM_STEPS = 0;
int ZOOM_DELAY_MS = 0;

namespace {
// The long long product keeps large coordinates from overflowing. From 10 to 120 with i = 5 and n
// = 11 the result is 10 + 110 * 5 / 11 = 60.
int _Between(int a, int b, int i, int n)
{
    return a + static_cast<int>((static_cast<long long>(b) - a) * i / n);
}
} // namespace

void Set_Zoom_Animation(int steps, int delay_ms)
{
    if (steps < 0) {
        ZOOM_STEPS = 10;
        ZOOM_DELAY_MS = 15;
    } else {
        ZOOM_STEPS = steps;
        ZOOM_DELAY_MS = delay_ms;
    }
}

void Animate_Zoom_Rect(int from_x0, int from_y0, int from_x1, int from_y1, int to_x0, int to_y0,
                       int to_x1, int to_y1)
{
    if (ZOOM_STEPS < 0)
        return;
    int colour = 0;
    pxQFgc(&colour);
    const int mode = pxSBop(3);
    pxFgc(100);
    const int n = ZOOM_STEPS + 1;
    for (int i = 0; i <= ZOOM_STEPS; ++i) {
        int x0 = _Between(from_x0, to_x0, i, n), y0 = _Between(from_y0, to_y0, i, n);
        int x1 = _Between(from_x1, to_x1, i, n), y1 = _Between(from_y1, to_y1, i, n);
        Outline_Rect(x0, y0, x1, y1);
        pxFlsh();
        ORVSleep(ZOOM_DELAY_MS);
        Outline_Rect(x0, y0, x1, y1);
    }
    pxSBop(mode);
    pxFgc(colour);
}

void Drag_Rectangle(int x0, int y0, int *x1, int *y1)
{
    int cx = M_XPOS, cy = M_YPOS;
    const int shown = msVisi(-1);
    int colour = 0;
    pxQFgc(&colour);
    const int mode = pxSBop(3);
    pxFgc(2);
    Outline_Rect(x0, y0, cx, cy);
    pxFlsh();
    while (M_LEFT) {
        GetORVMessage(0, nullptr);
        // A mouse reported as away does not move the corner, so the last real position stays.
        const bool gone = M_XPOS == PLATFORM_MOUSE_AWAY && M_YPOS == PLATFORM_MOUSE_AWAY;
        if (!gone && (M_XPOS != cx || M_YPOS != cy)) {
            // Erases with the old corner before cx and cy change; otherwise the old rectangle
            // would stay on the screen.
            Outline_Rect(x0, y0, cx, cy);
            cx = M_XPOS;
            cy = M_YPOS;
            Outline_Rect(x0, y0, cx, cy);
            pxFlsh();
        }
    }
    Outline_Rect(x0, y0, cx, cy);
    pxSBop(mode);
    pxFgc(colour);
    msVisi(shown);
    if (x1)
        *x1 = cx;
    if (y1)
        *y1 = cy;
}
