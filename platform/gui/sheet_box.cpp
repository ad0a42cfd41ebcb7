// sheet_box.cpp - a sheet's box drawn straight onto the screen.
#include "platform/gui/sheet_box.h"

#include "platform/gui/prop_sheet.h"

void Draw_Prop_Sheet_Box(int x0, int y0, int x1, int y1)
{
    Platform_Draw_Panel(x0, y0, x1, y1, nullptr, 0);
}
