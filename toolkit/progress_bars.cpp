// progress_bars.cpp - the six progress bars on the screen.
#include "toolkit/progress_bars.h"

#include <algorithm>
#include <cmath>

#include "platform/gui/drawing_state.h"
#include "platform/gui/screen_save.h"
#include "platform/gui/sheet_box.h"
#include "platform/gui/timer.h"

namespace {
// Draws progress bars directly on the screen and keeps their state in a fixed table of slots.
// Open_Progress_Bar claims the first inactive slot and draws the empty trough; its answer is the
// handle for the other calls. Set_Progress compares the new length with the stored one and paints
// just the difference, so the stored length must match what is on the screen. Close_Progress_Bar
// clears the picture and resets the slot for reuse.
struct Progress_Bar {
    int active = 0;
    int x = 0, y = 0;     // top-left corner of the trough
    int width = 0;        // pixels
    int boxed = 0;        // drawn in a box of its own
    int length = 0;       // pixels filled
    double delay = 0.0;   // seconds waited after each Set_Progress
    Saved_Screen_Rectangle *under = nullptr; // screen under the box
};
Progress_Bar BARS[PROGRESS_BAR_SLOTS];

// Gives null for a slot out of range or not open, and the callers then do nothing. A number kept
// after closing reaches the new bar once the slot is reused.
Progress_Bar *Bar(int slot)
{
    if (slot < 0 || slot >= PROGRESS_BAR_SLOTS || !BARS[slot].active)
        return nullptr;
    return &BARS[slot];
}

int Trough_Colour() { return Nearest_RGB_Color(235, 245, 225); }
} // namespace

int Open_Progress_Bar(int x, int y, int width, int with_box)
{
    int slot = 0;
    while (slot < PROGRESS_BAR_SLOTS && BARS[slot].active)
        ++slot;
    if (slot == PROGRESS_BAR_SLOTS)
        return -1;
    Progress_Bar &b = BARS[slot];
    b = Progress_Bar{};
    b.active = 1;
    b.x = x;
    b.y = y;
    // A negative width counts as 0, which also keeps the limits of the clamp in Set_Progress in
    // order.
    b.width = std::max(0, width);
    b.boxed = with_box != 0;
    Platform_Drawing_State keep;
    if (b.boxed) {
        // Must come before the painting below, or closing would put back the background colour
        // instead of the old screen.
        b.under = Save_Screen_Rectangle(x - 10, y - 10, x + b.width + 20, y + 28);
        pxFgc(GetORVColor(-1));
        pxRect(x - 10, y - 10, x + b.width + 20, y + 28);
        Draw_Prop_Sheet_Box(x - 10, y - 10, x + b.width + 10, y + 18);
    }
    pxFgc(Trough_Colour());
    pxRect(x, y, x + b.width, y + 7);
    pxFgc(BLACK_CI);
    pxLine(x - 1, y - 1, x + b.width, y - 1);
    pxLine(x - 1, y - 1, x - 1, y + 7);
    pxFgc(Nearest_RGB_Color(255, 251, 240));
    pxLine(x - 1, y + 8, x + b.width + 1, y + 8);
    pxLine(x + b.width + 1, y - 1, x + b.width + 1, y + 8);
    pxFlsh();
    return slot;
}

void Set_Progress(int slot, double fraction)
{
    Progress_Bar *b = Bar(slot);
    if (!b || std::isnan(fraction))
        return;
    // Limited as a double first: a huge fraction must not overflow the int.
    const int length = static_cast<int>(std::clamp(fraction * b->width, 0.0, double(b->width)));
    Platform_Drawing_State keep;
    // Growing from 40 to 55 paints x + 40 to x + 55; starting at the old end covers the black mark
    // there.
    if (length > b->length) {
        // The shades of the lines y .. y + 7 of the bar.
        static const int shades[8][3] = {{32, 96, 192},   {0, 127, 207},   {113, 175, 229},
                                         {166, 202, 240}, {113, 175, 229}, {0, 127, 207},
                                         {32, 96, 192},   {32, 64, 128}};
        for (int i = 0; i < 8; ++i) {
            pxFgc(Nearest_RGB_Color(shades[i][0], shades[i][1], shades[i][2]));
            pxLine(b->x + b->length, b->y + i, b->x + length, b->y + i);
        }
    } else if (length < b->length) {
        // Shrinking from 55 to 40 clears x + 40 to x + 55, the old mark included.
        pxFgc(Trough_Colour());
        pxRect(b->x + length, b->y, b->x + b->length, b->y + 7);
    }
    b->length = length;
    // Drawn last because both branches paint over the new end.
    pxFgc(BLACK_CI);
    pxLine(b->x + length, b->y, b->x + length, b->y + 7);
    pxFlsh();
    if (b->delay > 0.0)
        Wait_Seconds(b->delay);
}

void Set_Progress_Delay(int slot, double seconds)
{
    // An infinite delay becomes 0, not 10; finite values are limited, so 25 gives 10 and -1 gives
    // 0.
    if (Progress_Bar *b = Bar(slot))
        b->delay = std::isfinite(seconds) ? std::clamp(seconds, 0.0, 10.0) : 0.0;
}

void Close_Progress_Bar(int slot)
{
    Progress_Bar *b = Bar(slot);
    if (!b)
        return;
    if (b->boxed) {
        Restore_Screen_Rectangle(b->under);
    } else {
        Platform_Drawing_State keep;
        pxFgc(GetORVColor(-1));
        pxRect(b->x - 1, b->y - 1, b->x + b->width + 1, b->y + 8);
    }
    *b = Progress_Bar{};
}
