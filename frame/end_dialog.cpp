// end_dialog.cpp - the end-of-editing dialog.
#include "frame/end_dialog.h"

#include <algorithm>

#include "frame/screen_palette.h"
#include "platform/desktop/current_object.h"
#include "platform/gui/prop_sheet.h"
#include "platform/gui/screen.h"
#include "platform/gui/sheet_fields.h"
#include "toolkit/question_sheet.h"
#include "toolkit/view_area.h"

int END_DIALOG_CENTRE[2] = {-1, -1};

namespace {
struct Choices {
    int three;  // the three-choice form
    int choice; // the radio value chosen
};

void _Fill_Choices(int area, void *state)
{
    const int three = static_cast<Choices *>(state)->three;
    int *choice = &static_cast<Choices *>(state)->choice;
    const int normal = SCREEN_PALETTE.normal_text, small = SCREEN_PALETTE.small_text;
    const int black = SCREEN_PALETTE.black;
    View_Area_Clear(area);
    View_Area_Add_Text(area, 20, 20, "Bearbeitungszustand", SCREEN_PALETTE.bold_text, black, 0);
    if (three) {
        View_Area_Add_Radio(area, 40, 38, "berechnen und speichern", normal, black, 1, choice, nullptr);
        View_Area_Add_Text(area, 40, 50, "(Aktualisierung der Druckliste)", small, black, 0);
        View_Area_Add_Radio(area, 40, 68, "speichern ohne zu rechnen", normal, black, 2, choice, nullptr);
        View_Area_Add_Text(area, 40, 80, "(Druckliste wird nicht neu erstellt)", small, black, 0);
        View_Area_Add_Radio(area, 40, 98, "nicht speichern", normal, black, 0, choice, nullptr);
    } else {
        View_Area_Add_Radio(area, 40, 38, "speichern und beenden", normal, black, 1, choice, nullptr);
        View_Area_Add_Radio(area, 40, 56, "beenden ohne zu speichern", normal, black, 0, choice, nullptr);
    }
    View_Area_Finish(area);
}
} // namespace

int Ask_End_Of_Editing()
{
    const int three = CurOb_Application_Number() == 166;
    const int buffered = pxBuff(0); // built without the drawing buffer
    int inner_h = three ? 110 : 70;
    int inner_w = std::min(NPIXEL_X, 280) - 40;
    int sheet_h = three ? 195 : 155;
    int top = three ? 97 : 77; // pixels from the sheet's top to its anchor
    int slider = 0;
    if (inner_h >= NPIXEL_Y - 104) {
        sheet_h = NPIXEL_Y - 20;
        inner_h = NPIXEL_Y - 105;
        inner_w -= 17;
        slider = 1;
        top = sheet_h / 2;
    }
    const int sheet_w = inner_w + 20 + 17 * slider;
    if (END_DIALOG_CENTRE[0] < 0) {
        END_DIALOG_CENTRE[0] = NPIXEL_X / 2;
        END_DIALOG_CENTRE[1] = NPIXEL_Y / 2;
    }
    int x0 = END_DIALOG_CENTRE[0] - sheet_w / 2, y0 = END_DIALOG_CENTRE[1] - top;
    int x1 = x0 + sheet_w - 1, y1 = y0 + sheet_h - 1;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);

    Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, "BEARBEITUNG BEENDEN", 10, 1);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    Add_Single_Button_to_PS(x0 + 30, y1 - 28, 1, AREA_SHEET_CANCEL, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    int ok = Add_Single_Button_to_PS(x1 - 50, y1 - 28, 1, AREA_SHEET_OK, nullptr, SYMBOLIC_OK_RASTER, 0);
    Move_Mouse_Cursor_to_Button_of_PS(ok, 0, 0);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    const int ax0 = x0 + 10, ay0 = y0 + 40, ax1 = ax0 + inner_w + 17 * slider, ay1 = ay0 + inner_h;
    Add_Escape_Area_to_PS(ax0, ay0, ax1, ay1, 1, AREA_SHEET_AREA);
    int area = View_Area_Create(ax0, ay0, ax1, ay1, 0, slider);
    Choices choices{three, 1}; // the first choice at every opening
    Activate_Prop_Sheet();
    pxBuff(buffered);

    const int answer = Run_Area_Sheet(area, _Fill_Choices, &choices) ? choices.choice : -1;
    END_DIALOG_CENTRE[0] = x0 + sheet_w / 2 + dx;
    END_DIALOG_CENTRE[1] = y0 + top + dy;
    View_Area_Close(area);
    Undefine_Prop_Sheet();
    return answer;
}
