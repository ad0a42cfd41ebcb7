// screen_state.h - the picture and drawing state shared by the screen's
// source files (internal to platform/gui).
#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/gui/screen_memory.h"

// Size of the picture in pixels. Memory of the picture is always indexed
// with these, never with the exported NPIXEL_X / NPIXEL_Y, which are plain
// ints that a caller could overwrite.
constexpr int SCREEN_WIDTH = 1280;
constexpr int SCREEN_HEIGHT = 1024;

struct Screen_State {
    std::vector<uint32_t, Screen_Memory_Allocator<uint32_t>> pixels; // SCREEN_WIDTH * SCREEN_HEIGHT, 0xRRGGBB, row by row
    int fg_ci = 0;                // foreground colour index
    uint32_t fg_rgb = 0;          // its RGB
    int bg_ci = 15;               // background colour index (pxCls)
    unsigned int pattern = 0xFFFFFFFFu; // line pattern, MSB first
    int view_x0 = 0, view_y0 = 0, view_x1 = 0, view_y1 = 0; // clip, inclusive
    int buffered = 0;             // pxBuff state
    int grafik_mode = 0;          // Init_Grafik_Mode ... Exit_Grafik_Mode
    int xor_mode = 0;             // pxSBop(3): lines and rectangles invert
    int fill_user = 0;            // 1: pxFill paints through fill_rows (pxSUFA)
    uint16_t fill_rows[16] = {};  // user fill pattern, MSB = leftmost pixel
};

// The lock of the screen; held by every drawing call.
std::mutex &Screen_Lock();

// The screen, allocated and reset on first use. Caller holds Screen_Lock().
Screen_State &Screen_Locked();

// Paints one pixel in the foreground colour when it lies in the view.
// Caller holds Screen_Lock().
inline void Screen_Plot_Locked(Screen_State &s, int x, int y)
{
    if (x < s.view_x0 || x > s.view_x1 || y < s.view_y0 || y > s.view_y1)
        return;
    uint32_t &pixel = s.pixels[size_t(y) * size_t(SCREEN_WIDTH) + size_t(x)];
    pixel = s.xor_mode ? pixel ^ s.fg_rgb : s.fg_rgb;
}
