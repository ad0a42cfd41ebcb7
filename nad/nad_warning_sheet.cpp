// nad_warning_sheet.cpp - the warning of an annex set that cannot be found
// (see nad_warning_sheet.h).
#include "nad/nad_warning_sheet.h"

#include "frame/screen_palette.h"
#include "nad/nad_flags.h"
#include "platform/gui/colour.h"
#include "platform/gui/prop_sheet.h"
#include "platform/gui/screen.h"
#include "toolkit/view_area.h"

int NAD_WARNING_CENTRE[2] = {-1, -1};

namespace {

enum { EVENT_OK = 2, EVENT_AREA = 20 };

const int WIDTH = 260, HEIGHT = 224; // pixels of the sheet
const int AREA_LEFT = 5, AREA_WIDTH = 250; // the view area from (5, 34) to (254, 184)
const int TEXT_X = 3;                // left end of the texts in the area
const int LINE = 14;                 // pixels from one text line to the next

// One name on a yellow band (RGB 232, 232, 0) across the area, baseline y.
void Add_Name_Band(int area, int y, const char *name, int yellow, int black)
{
    View_Area_Add_Filled_Rect(area, 0, y - 12, AREA_WIDTH - 1, y + 4, yellow);
    View_Area_Add_Text(area, TEXT_X, y, name ? name : "", SCREEN_PALETTE.bold_text, black, 0);
}

} // namespace

int Nad_Show_Fallback_Warning(const char *requested, const char *chosen)
{
    if (NAD_WARNING_CENTRE[0] < 0) {
        NAD_WARNING_CENTRE[0] = NPIXEL_X / 2;
        NAD_WARNING_CENTRE[1] = NPIXEL_Y / 2;
    }
    int x0 = NAD_WARNING_CENTRE[0] - WIDTH / 2, y0 = NAD_WARNING_CENTRE[1] - HEIGHT / 2;
    int x1 = x0 + WIDTH - 1, y1 = y0 + HEIGHT - 1;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    NAD_WARNING_CENTRE[0] = x0 + WIDTH / 2;
    NAD_WARNING_CENTRE[1] = y0 + HEIGHT / 2;

    Define_Prop_Sheet(x0, y0, x1, y1, 1, 0, "Warnung", 10, 1);
    Set_Windows_Break_Button(EVENT_OK);
    const int ok = Add_Single_Button_to_PS(x0 + (WIDTH - SYMBOLIC_OK_RASTER[0]) / 2, y1 - 30, 1, EVENT_OK,
                                           nullptr, SYMBOLIC_OK_RASTER, 0);
    Add_Escape_Area_to_PS(x0 + AREA_LEFT, y0 + 34, x0 + AREA_LEFT + AREA_WIDTH - 1, y0 + 184, 1, EVENT_AREA);
    const int area = View_Area_Create(x0 + AREA_LEFT, y0 + 34, x0 + AREA_LEFT + AREA_WIDTH - 1, y0 + 184, 0, 0);

    const int black = Nearest_RGB_Color(0, 0, 0), yellow = Nearest_RGB_Color(232, 232, 0);
    const int normal = SCREEN_PALETTE.normal_text;
    char buttons[4096];
    Nad_Picture_Path("Buttons.bmp", buttons, sizeof buttons);
    int choose = 0;
    int y = 16;
    View_Area_Add_Text(area, TEXT_X, y, "Das mit dem Programm verknüpfte NAD", normal, black, 0);
    Add_Name_Band(area, y += LINE + 4, requested, yellow, black);
    View_Area_Add_Text(area, TEXT_X, y += LINE + 4, "kann nicht gefunden werden.", normal, black, 0);
    View_Area_Add_Text(area, TEXT_X, y += LINE, "Um die Stabilität des Programms zu", normal, black, 0);
    View_Area_Add_Text(area, TEXT_X, y += LINE, "gewährleisten, wird auf das NAD", normal, black, 0);
    Add_Name_Band(area, y += LINE + 4, chosen, yellow, black);
    View_Area_Add_Text(area, TEXT_X, y += LINE + 4, "umgeschaltet. Wenn Sie dies", normal, black, 0);
    View_Area_Add_Text(area, TEXT_X, y += LINE, "nicht wünschen, wählen Sie", normal, black, 0);
    View_Area_Add_Text(area, TEXT_X, y += LINE, "bitte ein anderes NAD aus.", normal, black, 0);
    View_Area_Add_Bitmap_Button(area, AREA_WIDTH - 40, 108, 32, 32, buttons, 0,
                                Nearest_RGB_Color(212, 208, 200), 18, "Anwendungs-\ndokument\nauswählen", 1,
                                &choose, nullptr);
    View_Area_Finish(area);
    Move_Mouse_Cursor_to_Button_of_PS(ok, 0, 0);
    Activate_Prop_Sheet();

    while (!choose) {
        const int event = Edit_Prop_Sheet();
        if (event == EVENT_OK)
            break;
        if (event == EVENT_AREA)
            View_Area_Handle_Event(area);
    }
    View_Area_Close(area);
    Undefine_Prop_Sheet();
    return choose;
}
