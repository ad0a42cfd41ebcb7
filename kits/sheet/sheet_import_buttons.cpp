// sheet_import_buttons.cpp - the import, clear and explorer buttons of the
// load tables (see sheet_import_buttons.h).
#include "kits/sheet/sheet_import_buttons.h"

#include <cstdio>

#include "frame/tool_launch.h"
#include "itools/utilx_strings.h"
#include "kits/sheet/sheet_builders.h"
#include "platform/gui/colour.h"
#include "toolkit/view_area.h"

namespace {

const int HAND_CURSOR = 18;
const char *const BUTTONS = "SniGrImportButton.bmp";

// The activity handed to each kind of import button; the buttons keep a
// pointer to it, so it lives here.
int COMPONENT_IMPORT_ACTIVITY = 0;
int FILE_IMPORT_ACTIVITY = 0;

int Value_Of(const int *activity)
{
    return activity ? *activity : 1;
}

} // namespace

int Sheet_Add_Delete_Loads_Button(int x, int y, const char *tip, int value, int *bound,
                                  int *active)
{
    View_Area_Add_Bitmap_Button(SHEET_AREA, x, y, 51, 36, BUTTONS, 36,
                                Nearest_RGB_Color(198, 222, 228), HAND_CURSOR, tip, value, bound,
                                active);
    int width = 51;
    if (SHEET_AREA >= 0)
        width += _Sheet_Label(x + 51, y + 12, ".... alle Lastkollektive löschen", Value_Of(active));
    return width;
}

int Sheet_Add_Component_Import_Button(int x, int y, const char *text, int value, int *bound,
                                      int *active)
{
    char label[100];
    Copy_String_Padded(label, text ? text : "Lagergrößen importieren aus ", int(sizeof label));
    COMPONENT_IMPORT_ACTIVITY = Check_SgWahl_Installed() ? Value_Of(active) : 0;
    const int copy = COMPONENT_IMPORT_ACTIVITY;
    int q = x + 21;
    if (SHEET_AREA >= 0) {
        const int p = x + _Sheet_Label(x, y, label, copy);
        if (Value_Of(active) != 0)
            View_Area_Add_Picture(SHEET_AREA, "RodO7.bmp", p, y - 12, p + 55, y + 2, WHITE_CI);
        else
            _Sheet_Label(p, y, "K7-", copy);
        q = p + 21 + _Sheet_Label(p + 21, y, "Programmen ...", copy);
    }
    View_Area_Add_Bitmap_Button(SHEET_AREA, q + 3, y - 23, 51, 33, BUTTONS, 0, WHITE_CI,
                                HAND_CURSOR, "Werte aus ORV-Bauteil\nimportieren", value, bound,
                                &COMPONENT_IMPORT_ACTIVITY);
    return q - x + 54;
}

int Sheet_Add_File_Import_Button(int x, int y, const char *text, int value, int *bound,
                                 int *active)
{
    char label[256];
    std::snprintf(label, sizeof label, "%s Datei ...", text ? text : "Lastkollektive importieren aus");
    FILE_IMPORT_ACTIVITY = Value_Of(active);
    int e = x;
    if (SHEET_AREA >= 0)
        e = x + _Sheet_Label(x, y, label, FILE_IMPORT_ACTIVITY);
    View_Area_Add_Bitmap_Button(SHEET_AREA, e + 3, y - 16, 51, 36, BUTTONS, 76, WHITE_CI,
                                HAND_CURSOR, "Werte aus ASCII-Datei\nimportieren", value, bound,
                                &FILE_IMPORT_ACTIVITY);
    return e - x + 54;
}

int Sheet_Add_Explorer_Button(int x, int y, int value, int *bound, int *active)
{
    View_Area_Add_Bitmap_Button(SHEET_AREA, x, y, 38, 38, "deskbuts.bmp", 250,
                                Nearest_RGB_Color(255, 251, 240), HAND_CURSOR,
                                "Aufruf Explorer um Datei zu finden", value, bound, active);
    return 38;
}
