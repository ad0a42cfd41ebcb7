// question_sheet.cpp - the modal question sheet "Info" / "Nachfrage".
#include "toolkit/question_sheet.h"

#include <algorithm>

#include "platform/gui/prop_sheet.h"
#include "platform/gui/screen.h"
#include "platform/log.h"
#include "toolkit/view_area.h"

// Shows a modal sheet whose text is drawn by the caller. Show_Question_Sheet lays out the buttons
// and a view area, then waits in Run_Area_Sheet, which fills the area anew before each wait.
// _Fill_Text adapts the caller's drawer to that loop through a Drawer_Call. Afterwards the
// position is stored, and the area is closed before the sheet is undefined.
int QUESTION_SHEET_CENTRE[2] = {-1, -1};

namespace {
struct Drawer_Call {
    Question_Text_Drawer drawer;
    void *user;
};

// `call` points to a local of Show_Question_Sheet, which outlives the wait. The area is cleared
// and y restarts at 20 because this runs once per event.
void _Fill_Text(int area, void *call)
{
    const Drawer_Call *c = static_cast<const Drawer_Call *>(call);
    View_Area_Clear(area);
    int y = 20;
    if (c->drawer)
        c->drawer(area, 20, &y, c->user);
    View_Area_Finish(area);
}
} // namespace

int Run_Area_Sheet(int area, void (*fill)(int area, void *user), void *user)
{
    for (;;) {
        // Filling again after a click lets the picture buttons raise their flags, which they do
        // only when added again.
        fill(area, user);
        const int event = Edit_Prop_Sheet();
        if (event == AREA_SHEET_OK)
            return 1;
        if (event == AREA_SHEET_CANCEL)
            return 0;
        if (event == AREA_SHEET_AREA)
            View_Area_Handle_Event(area);
    }
}

int Show_Question_Sheet(int mode, int width, int height, const char *help_key, void *user,
                        Question_Text_Drawer drawer)
{
    const int buffered = pxBuff(0); // built without the drawing buffer
    int inner_w = std::min(width, NPIXEL_X - 40);
    int inner_h = height;
    int slider = 0;
    // On a screen 768 high, a height of 700 becomes 663. The 17 pixels taken from the text width
    // return in sheet_w as the slider's, so the sheet stays as wide as without one.
    if (inner_h >= NPIXEL_Y - 104) {
        inner_h = NPIXEL_Y - 105;
        inner_w -= 17;
        slider = 1;
    }
    const int sheet_w = inner_w + 20 + 17 * slider, sheet_h = inner_h + 85;
    if (QUESTION_SHEET_CENTRE[0] < 0) {
        QUESTION_SHEET_CENTRE[0] = NPIXEL_X / 2;
        QUESTION_SHEET_CENTRE[1] = NPIXEL_Y / 2;
    }
    int x0 = QUESTION_SHEET_CENTRE[0] - sheet_w / 2, y0 = QUESTION_SHEET_CENTRE[1] - sheet_h / 2;
    int x1 = x0 + sheet_w - 1, y1 = y0 + sheet_h - 1;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    const char *title = mode < 0 ? "Info" : "Nachfrage";
    Platform_Logf("question", "sheet %s", title);

    Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, title, 10, 1);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    int cancel = Add_Single_Button_to_PS(x0 + 30, y1 - 28, 1, AREA_SHEET_CANCEL, nullptr,
                                         SYMBOLIC_BREAK_RASTER, 0);
    int ok = 0;
    if (mode == 0 || mode == 1)
        ok = Add_Single_Button_to_PS(x1 - 50, y1 - 28, 1, AREA_SHEET_OK, nullptr, SYMBOLIC_OK_RASTER, 0);
    if (help_key)
        Add_Help_to_PS((x0 + x1) / 2 - 10, y1 - 28, 1, nullptr, nullptr, help_key);
    // `ok` is used only in mode 1, where the button exists.
    Move_Mouse_Cursor_to_Button_of_PS(mode == 1 ? ok : cancel, 0, 0);
    const int ax0 = x0 + 10, ay0 = y0 + 40, ax1 = ax0 + inner_w + 17 * slider, ay1 = ay0 + inner_h;
    Add_Escape_Area_to_PS(ax0, ay0, ax1, ay1, 1, AREA_SHEET_AREA);
    int area = View_Area_Create(ax0, ay0, ax1, ay1, 0, slider);
    Activate_Prop_Sheet();
    pxBuff(buffered);

    Drawer_Call call{drawer, user};
    const int answer = Run_Area_Sheet(area, _Fill_Text, &call);
    // Halves sheet_w just as the opening does, so a sheet that was not moved reopens in the same
    // place.
    QUESTION_SHEET_CENTRE[0] = x0 + sheet_w / 2 + dx;
    QUESTION_SHEET_CENTRE[1] = y0 + sheet_h / 2 + dy;
    View_Area_Close(area);
    Undefine_Prop_Sheet();
    return answer;
}
