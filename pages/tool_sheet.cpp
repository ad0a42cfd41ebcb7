// tool_sheet.cpp - the sheet of the float-menu tools (tool_sheet.h).
#include "pages/tool_sheet.h"

#include "frame/screen_palette.h"
#include "platform/gui/float_menu.h"
#include "platform/gui/prop_sheet.h"
#include "platform/gui/screen.h"
#include "toolkit/view_area.h"

int Tool_Sheet_Run(const Tool_Sheet &s, void *state, int *centre_x, int *centre_y)
{
    ReSet_Prop_Sheet_Float_Menue();
    if (*centre_x < 0) {
        *centre_x = NPIXEL_X / 2;
        *centre_y = NPIXEL_Y / 2;
    }
    int x0 = *centre_x - s.width / 2, y0 = *centre_y - s.height / 2;
    int x1 = x0 + s.width - 1, y1 = y0 + s.height - 1;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    *centre_x = x0 + s.width / 2;
    *centre_y = y0 + s.height / 2;
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, s.title, 20, 1);
    Add_Single_Button_to_PS(x0 + 14, y1 - 29, 1, TOOL_SHEET_BREAK, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS(x1 - 40, y1 - 29, 1, TOOL_SHEET_OK, nullptr, SYMBOLIC_OK_RASTER, 0);
    if (s.ok_text)
        Draw_Funny_Text_to_PS(x1 - 180, y1 - 12, s.ok_text, 0, 2);
    const int ax0 = x0 + 10, ay0 = y0 + 34, ax1 = x1 - 10, ay1 = y1 - 38;
    Add_Escape_Area_to_PS(ax0, ay0, ax1, ay1, 1, TOOL_SHEET_FIELDS);
    const int slot = View_Area_Create(ax0, ay0, ax1, ay1, 0, 0);
    if (slot < 0) {
        Undefine_Prop_Sheet();
        return 0;
    }
    Init_Screen_Palette();
    s.recompute(state);
    View_Area_Clear(slot);
    s.build(slot, state);
    View_Area_Finish(slot);
    Activate_Prop_Sheet();
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    int result = -1;
    while (result < 0) {
        const int event = Edit_Prop_Sheet();
        if (event == TOOL_SHEET_FIELDS) {
            View_Area_Handle_Event(slot);
            s.recompute(state);
            View_Area_Clear(slot);
            s.build(slot, state);
            View_Area_Finish(slot);
        } else if (event == TOOL_SHEET_OK) {
            s.recompute(state);
            result = 1;
        } else if (event == TOOL_SHEET_BREAK) {
            result = 0;
        }
    }
    *centre_x += dx;
    *centre_y += dy;
    View_Area_Close(slot);
    Undefine_Prop_Sheet();
    return result;
}
