// nad_display_options.cpp - the dialog "Darstellungsoptionen" (see
// nad_display_options.h).
#include "nad/nad_display_options.h"

#include "nad/nad_app_registry.h"
#include "nad/nad_flags.h"
#include "platform/gui/colour.h"
#include "platform/gui/prop_sheet.h"
#include "platform/gui/screen.h"
#include "toolkit/view_area.h"

#include <cstdio>

// Lets the user pick which rules the annex sheets and prints show, and stores the choice in three
// globals. While the dialog is open, its radios are bound directly to APP_REGISTRY and its two
// picture buttons to the local pressed; the event loop runs until pressed is set or the window is
// closed. After "ok" the registry's switch and index are checked and turned into group mask,
// program number and show-all flag. The centre declared here carries the dialog's place from one
// call to the next.
int NAD_DISPLAY_OPTIONS_CENTRE[2] = {-1, -1};

namespace {

enum { EVENT_LIST = 1, EVENT_BUTTONS = 2, EVENT_CLOSE = 9 };
// Neither number may be 0: pressed == 0 means that no button was hit yet and keeps the dialog
// open.
enum { BUTTON_CANCEL = 1, BUTTON_OK = 2 };

// Rebuilds the whole list, so it serves the first fill as well as the refill after a click. The
// first two radios share r.found (0 or 1); the entries' radios share r.current, each with its own
// index as value.
void Fill_List(int area)
{
    const int black = Nearest_RGB_Color(0, 0, 0), grey = Nearest_RGB_Color(150, 150, 150);
    App_Registry &r = APP_REGISTRY;
    // Without entries there is nothing to optimise for, so each fill puts the switch back to "alle
    // Regeln".
    if (r.count <= 0)
        r.found = 0;
    View_Area_Clear(area);
    View_Area_Add_Radio(area, 30, 20, "alle Regeln darstellen", 0x41003, black, 0, &r.found, nullptr);
    View_Area_Add_Radio(area, 30, 38, "Darstellung optimieren für", 0x41003, black, 1, &r.found, nullptr);
    for (int i = 0; i < r.count; ++i) {
        const App_Registry_Entry &e = r.entry[i];
        // Same spacing of 18 as the two rows above: entry 2 stands at 58 + 36 = 94.
        const int y = 58 + 18 * i;
        View_Area_Add_Radio(area, 50, y, e.name ? e.name : "", 0x11000, black, i, &r.current, &r.found);
        char service[300];
        std::snprintf(service, sizeof service, "(%s)", e.service ? e.service : "");
        View_Area_Add_Text(area, 120, y, service, 0x1000, grey, 0);
    }
    View_Area_Finish(area);
}

} // namespace

int Nad_Display_Options()
{
    App_Registry &r = APP_REGISTRY;
    if (NAD_DISPLAY_OPTIONS_CENTRE[0] < 0) {
        NAD_DISPLAY_OPTIONS_CENTRE[0] = NPIXEL_X / 2;
        NAD_DISPLAY_OPTIONS_CENTRE[1] = NPIXEL_Y / 2;
    }
    // Grows by the 18 of one list row per entry: three entries give 184. A height that comes
    // within 59 of the screen's takes the full screen height instead.
    int height = 130 + 18 * (r.count > 0 ? r.count : 0);
    if (height >= NPIXEL_Y - 59)
        height = NPIXEL_Y;
    // Both edges belong to the dialog, hence 159 and height - 1: it is 320 wide, whatever the
    // number of entries.
    int x0 = NAD_DISPLAY_OPTIONS_CENTRE[0] - 160, x1 = NAD_DISPLAY_OPTIONS_CENTRE[0] + 159;
    int y0 = NAD_DISPLAY_OPTIONS_CENTRE[1] - height / 2, y1 = y0 + height - 1;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);

    Define_Prop_Sheet(x0, y0, x1, y1, 1, 0, "Darstellungsoptionen", 12, 1);
    // Handed over by address, so both must live until they are added to the centre after the loop.
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    Set_Escape_Area_to_MouseMoveEvent(Add_Escape_Area_to_PS(x0 + 10, y0 + 39, x1 - 30, y1 - 35, 1, EVENT_LIST), 1);
    Set_Escape_Area_to_MouseMoveEvent(Add_Escape_Area_to_PS(x0 + 10, y1 - 29, x1 - 30, y1 - 5, 1, EVENT_BUTTONS), 1);
    const int list = View_Area_Create(x0 + 10, y0 + 39, x1 - 10, y1 - 35, 0, 1);
    const int buttons = View_Area_Create(x0 + 10, y1 - 28, x1 - 25, y1 - 7, 0, 0);
    View_Area_Set_Frame_Flag(buttons, 0);
    View_Area_Set_Background(buttons, Nearest_RGB_Color(255, 251, 240));
    Set_Windows_Break_Button(EVENT_CLOSE);

    Fill_List(list);
    char picture[4096];
    Nad_Picture_Path("Buttons.bmp", picture, sizeof picture);
    const int key = Nearest_RGB_Color(212, 208, 200);
    int pressed = 0;
    View_Area_Add_Bitmap_Button(buttons, 240, 1, 20, 20, picture, 435, key, 18, "abbrechen", BUTTON_CANCEL,
                                &pressed, nullptr);
    View_Area_Add_Bitmap_Button(buttons, 262, 1, 20, 21, picture, 458, key, 18, "ok", BUTTON_OK, &pressed,
                                nullptr);
    View_Area_Finish(buttons);
    Activate_Prop_Sheet();

    for (bool open = true; open;) {
        switch (Edit_Prop_Sheet()) {
        case EVENT_LIST:
            if (View_Area_Handle_Event(list))
                Fill_List(list); // the entries' radios follow the found switch
            break;
        case EVENT_BUTTONS:
            View_Area_Handle_Event(buttons);
            // The handler reports a click through pressed; a click beside the buttons leaves it 0
            // and the dialog open.
            open = pressed == 0;
            break;
        case EVENT_CLOSE:
            open = false;
            break;
        default:
            break;
        }
    }
    // Done before the test for "ok", so a moved dialog is remembered after "abbrechen" too.
    NAD_DISPLAY_OPTIONS_CENTRE[0] += dx;
    NAD_DISPLAY_OPTIONS_CENTRE[1] += dy;
    View_Area_Close(list);
    View_Area_Close(buttons);
    Undefine_Prop_Sheet();
    if (pressed != BUTTON_OK)
        return 0;
    // An entry index outside the registry (switch ticked, no entry clicked)
    // counts as every rule.
    if (r.found == 1 && r.current >= 0 && r.current < r.count) {
        // The three globals change together in both branches, so that mask and number always fit
        // the show-all flag.
        APP_NAD_GROUP_MASK = r.entry[r.current].group_mask;
        APP_NUMBER_CACHE = r.entry[r.current].application_number;
        NAD_SHOW_ALL_RULES = 0;
    } else {
        APP_NAD_GROUP_MASK = APP_UNREGISTERED_MASK;
        APP_NUMBER_CACHE = 0;
        NAD_SHOW_ALL_RULES = 1;
    }
    return 1;
}

int Nad_Ec0_Hook() { return 0; }
int Nad_Ec3_Hook() { return 0; }
int Nad_Ec3_1_Hook() { return 0; }
int Nad_Ec3_8_Hook() { return 0; }
int Nad_Ec5_Hook() { return 0; }
