// sheet_box.cpp - a sheet's box drawn straight onto the screen.
#include "platform/gui/sheet_box.h"

#include "platform/gui/drawing_state.h"

void Draw_Prop_Sheet_Box(int x0, int y0, int x1, int y1)
{
    Platform_Drawing_State keep;
    pxFgc(GetORVColor(-1));
    pxRect(x0, y0, x1, y1);
    pxFgc(BLACK_CI);
    pxLine(x0, y0, x1, y0);
    pxLine(x0, y1, x1, y1);
    pxLine(x0, y0, x0, y1);
    pxLine(x1, y0, x1, y1);
    pxFgc(GetORVColor(-2));
    pxLine(x0 + 1, y0 + 1, x1 - 1, y0 + 1);
    pxLine(x0 + 1, y0 + 1, x0 + 1, y1 - 1);
    pxFgc(GetORVColor(-3));
    pxLine(x0 + 1, y1 - 1, x1 - 1, y1 - 1);
    pxLine(x1 - 1, y0 + 1, x1 - 1, y1 - 1);
}
