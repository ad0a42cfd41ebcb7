// sheet_utilities.cpp - button state and the picture sheet.
#include "toolkit/sheet_utilities.h"

#include "platform/gui/button_state.h"
#include "platform/gui/dib.h"
#include "platform/gui/prop_sheet.h"
#include "platform/gui/screen.h"

void Set_Button_State(int button, int snap, const char *comment)
{
    Reset_Button_Frame(button);
    Change_Action_State_PS(button, 0);
    if (snap)
        Snap_Colored_Layout_of_Single_Button(button);
    if (comment)
        Set_Comment_to_Button_PS(button, comment);
}

void Show_Picture_Sheet(const char *title, const char *picture, int width, int height)
{
    const int sheet_w = width + 4, sheet_h = height + 66;
    int x0 = NPIXEL_X / 2 - sheet_w / 2, y0 = NPIXEL_Y / 2 - sheet_h / 2;
    int x1 = x0 + sheet_w - 1, y1 = y0 + sheet_h - 1;
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, title, 2, 1);
    const int button = Add_Single_Button_to_PS((x0 + x1) / 2 - SYMBOLIC_OK_RASTER[0] / 2,
                                               y0 + 37 + height, 1, 1, nullptr, SYMBOLIC_OK_RASTER, 0);
    Change_Action_State_PS(button, 0);
    Set_Windows_Break_Button(1); // the window's close button closes it too
    Move_Mouse_Cursor_to_Button_of_PS(button, 0, 0);
    Activate_Prop_Sheet();
    pxDrawDIB(picture, x0 + 2, y0 + 32);
    Edit_Prop_Sheet();
    Undefine_Prop_Sheet();
}
