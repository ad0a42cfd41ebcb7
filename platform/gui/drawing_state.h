// drawing_state.h - keeps the foreground colour and the view while a sheet
// element draws itself over the whole screen, and puts them back afterwards
// (for the sheet layer's own drawing: sheets, buttons, fields).
#pragma once

#include "platform/gui/screen.h"

struct Platform_Drawing_State {
    int fg = 0, vx0 = 0, vy0 = 0, vx1 = 0, vy1 = 0;
    Platform_Drawing_State()
    {
        pxQFgc(&fg);
        pxQVwp(&vx0, &vy0, &vx1, &vy1);
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    }
    ~Platform_Drawing_State()
    {
        pxView(vx0, vy0, vx1, vy1);
        pxFgc(fg);
    }
    Platform_Drawing_State(const Platform_Drawing_State &) = delete;
    Platform_Drawing_State &operator=(const Platform_Drawing_State &) = delete;
};
