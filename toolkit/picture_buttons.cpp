// picture_buttons.cpp - action, work, hot-spot and up/down buttons that
// raise a form's flag at the drawing after their click.
#include "toolkit/picture_buttons.h"

#include <cstring>

#include "frame/screen_palette.h"
#include "platform/gui/colour.h"
#include "toolkit/view_area.h"

namespace {
// Kinds of recorded clicks; each view area has its own record per kind, so
// that a click is consumed only by a drawing of the area it was made in.
enum { CLICK_ACTION, CLICK_WORK, CLICK_HOT_SPOT, CLICK_UP, CLICK_DOWN, CLICK_KINDS };
void *CLICKED[CLICK_KINDS][VIEW_AREA_SLOTS];

// The record of a kind in an area, or null for an invalid area.
void **Clicked(int kind, int area)
{
    return area >= 0 && area < VIEW_AREA_SLOTS ? &CLICKED[kind][area] : nullptr;
}

// Adds the hot spot that records `flag` as clicked, with cursor 18 and the
// tooltip; then raises the flag to `value` when it was clicked.
void _Hot_Spot(int area, int kind, int x0, int y0, int x1, int y1, int *flag, const char *tooltip,
               int value)
{
    void **clicked = Clicked(kind, area);
    if (!clicked || !View_Area_Of(area))
        return;
    View_Area_Add_Hot_Spot(area, x0, y0, x1, y1, flag, clicked);
    View_Area_Set_Hot_Spot_Cursor(area, 18);
    if (tooltip && *tooltip)
        View_Area_Set_Hot_Spot_Tip(area, tooltip, SCREEN_PALETTE.normal_text, SCREEN_PALETTE.black, 0);
    if (flag && *clicked == flag) {
        *flag = value;
        *clicked = nullptr;
    }
}

void _Picture_Button(int area, int kind, const char *picture, int x, int y, int *flag,
                     const char *text, int draw_text)
{
    int width = 0;
    if (text && *text && draw_text) {
        View_Area_Add_Text(area, x, y, text, SCREEN_PALETTE.normal_text, SCREEN_PALETTE.black, 0);
        width = 6 * static_cast<int>(std::strlen(text));
    }
    View_Area_Add_Picture(area, picture, x - 20, y - 9, x - 7, y + 4, Nearest_RGB_Color(255, 255, 255));
    _Hot_Spot(area, kind, x - 20, y - 9, x - 7 + width, y + 4, flag, text, 1);
}
} // namespace

void Add_Action_Button(int area, int x, int y, int *flag, const char *text, int no_text)
{
    _Picture_Button(area, CLICK_ACTION, "act_but.bmp", x, y, flag, text, !no_text);
}

void Add_Work_Button(int area, int x, int y, int *flag, const char *text)
{
    _Picture_Button(area, CLICK_WORK, "work_but.bmp", x, y, flag, text, 1);
}

void Add_Hot_Spot_Button(int area, int x0, int y0, int x1, int y1, int *flag, const char *tooltip)
{
    _Hot_Spot(area, CLICK_HOT_SPOT, x0, y0, x1, y1, flag, tooltip, 1);
}

void Add_UpDown_Button(int area, int x, int y, int *flag)
{
    if (!View_Area_Of(area))
        return;
    View_Area_Add_Picture(area, "updown_but.bmp", x, y - 12, x + 15, y + 5, -1);
    _Hot_Spot(area, CLICK_UP, x, y - 12, x + 15, y - 3, flag, nullptr, 1);
    _Hot_Spot(area, CLICK_DOWN, x, y - 3, x + 15, y + 5, flag, nullptr, 2);
}

void Picture_Buttons_Forget_Clicks(int area)
{
    for (int kind = 0; kind < CLICK_KINDS; ++kind)
        if (void **clicked = Clicked(kind, area))
            *clicked = nullptr;
}
