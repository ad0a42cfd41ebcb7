// bar_area_dialog.cpp - the dialog "Bew.fläche Stabstahl" (see
// bar_area_dialog.h).
#include "kits/message/bar_area_dialog.h"

#include <cmath>
#include <cstdio>

#include "itools/rounding.h"
#include "kits/message/draw_layer.h"
#include "kits/message/rebar_routines.h"
#include "platform/gui/button_state.h"
#include "platform/gui/prop_sheet.h"
#include "platform/gui/screen.h"
#include "platform/gui/sheet_fields.h"

double MSG_BAR_AREA_COUNTS[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
int MSG_BAR_AREA_CENTRE_X = 0;
int MSG_BAR_AREA_CENTRE_Y = 0;
int MSG_BAR_AREA_PLACED = 0;

namespace {
const int EVENT_CANCEL = 1;
const int EVENT_ACCEPT = 2;
const int EVENT_EDITED = 10;
const double PI_4 = 0.7853981633974483;
const char *const LABELS[9] = {"î  6 =", "î  8 =", "î 10 =", "î 12 =", "î 14 =",
                               "î 16 =", "î 20 =", "î 25 =", "î 28 ="};

// One area in cm² at (x, y), replacing the text shown there.
void Show_Area(int x, int y, double area)
{
    char text[40];
    std::snprintf(text, sizeof text, "%6.2f cm²", area * 10000.0);
    Draw_Text_Field_Clear(x, y, 11);
    Draw_Text_State(x, y, text, 0, 1);
}
} // namespace

double Msg_Bar_Area_Dialog()
{
    if (!MSG_BAR_AREA_PLACED) {
        MSG_BAR_AREA_CENTRE_X = NPIXEL_X / 2;
        MSG_BAR_AREA_CENTRE_Y = NPIXEL_Y / 2;
        MSG_BAR_AREA_PLACED = 1;
    }
    const int buffer = pxBuff(-1);
    int left = MSG_BAR_AREA_CENTRE_X - 109, top = MSG_BAR_AREA_CENTRE_Y - 165;
    int right = MSG_BAR_AREA_CENTRE_X + 108, bottom = MSG_BAR_AREA_CENTRE_Y + 164;
    Check_Prop_Sheet_Frames(&left, &top, &right, &bottom);
    MSG_BAR_AREA_CENTRE_X = left + 109;
    MSG_BAR_AREA_CENTRE_Y = top + 165;
    Define_Prop_Sheet(left, top, right, bottom, 1, 1, "Bew.fläche Stabstahl", 29, 1);

    for (int k = 0; k < 9; ++k)
        Draw_Funny_Text_to_PS(left + 68, top + 54 + 25 * k, LABELS[k], 0, 2);
    Draw_Funny_Line_to_PS(4, left + 80, top + 264, left + 203, top + 264);
    Draw_Funny_Text_to_PS(left + 91, top + 283, "▓ =", 0, 2);
    for (int k = 0; k < 9; ++k) {
        const int field = Add_Float_to_PS(left + 13, top + 42 + 25 * k, 2, "%2.0f", 1,
                                          EVENT_EDITED, &MSG_BAR_AREA_COUNTS[k]);
        Add_SingleStep_to_Float(field, 0.0, 1.0, 99.0);
    }
    const int cancel =
        Add_Single_Button_to_PS(left + 12, top + 301, 1, EVENT_CANCEL, 0, SYMBOLIC_BREAK_RASTER, 0);
    Set_Comment_to_Button_PS(cancel, "abbrechen");
    const int accept =
        Add_Single_Button_to_PS(left + 179, top + 302, 1, EVENT_ACCEPT, 0, SYMBOLIC_OK_RASTER, 0);
    Set_Comment_to_Button_PS(accept, "übernehmen");
    Move_Mouse_Cursor_to_Button_of_PS(cancel, 0, 0);

    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    Activate_Prop_Sheet();
    pxBuff(buffer);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);

    int shown_left = left, shown_top = top;
    for (;;) {
        double total = 0.0;
        for (int k = 0; k < 9; ++k) {
            const double d = REBAR_DIAMETERS[k];
            const double area = Round_To_Decimals(std::trunc(MSG_BAR_AREA_COUNTS[k]) * PI_4 * d * d, 6);
            total += area;
            Show_Area(shown_left + 123, shown_top + 54 + 25 * k, area);
        }
        Show_Area(shown_left + 123, shown_top + 283, total);
        const int event = Edit_Prop_Sheet();
        shown_left = left + dx;
        shown_top = top + dy;
        if (event == EVENT_CANCEL || event == EVENT_ACCEPT) {
            MSG_BAR_AREA_CENTRE_X += dx;
            MSG_BAR_AREA_CENTRE_Y += dy;
            Undefine_Prop_Sheet();
            return event == EVENT_ACCEPT ? total : -1.0;
        }
    }
}
