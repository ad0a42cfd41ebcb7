// special_character.cpp - the sheet "Sonderzeichen" of
// Get_UserSelected_SpecialCharacter (special_character.h).
#include "platform/gui/special_character.h"

#include "platform/gui/prop_sheet.h"
#include "platform/gui/screen.h"

namespace {
const int FIRST_CODE = 128;
const int COLUMNS = 16;
const int ROWS = 8;
const int CELL = 24;         // button pitch in pixels
const int BUTTON[2] = {22, 22};
const int MARGIN = 10;
const int TOP = 34;          // below the title bar
const int EVENT_CANCEL = 1;
const int WIDTH = 2 * MARGIN + COLUMNS * CELL;
const int HEIGHT = TOP + ROWS * CELL + MARGIN + 22 + MARGIN;

// The sheet's frame, centred on the screen and kept inside the sheets' base.
void Frame(int *x0, int *y0, int *x1, int *y1)
{
    *x0 = NPIXEL_X / 2 - WIDTH / 2;
    *y0 = NPIXEL_Y / 2 - HEIGHT / 2;
    *x1 = *x0 + WIDTH - 1;
    *y1 = *y0 + HEIGHT - 1;
    Check_Prop_Sheet_Frames(x0, y0, x1, y1);
}
} // namespace

bool Platform_Special_Character_Button_Rect(int c, int *x0, int *y0, int *x1, int *y1)
{
    if (c < FIRST_CODE || c > 255)
        return false;
    int fx0, fy0, fx1, fy1;
    Frame(&fx0, &fy0, &fx1, &fy1);
    int k = c - FIRST_CODE;
    int bx = fx0 + MARGIN + (k % COLUMNS) * CELL, by = fy0 + TOP + (k / COLUMNS) * CELL;
    if (x0)
        *x0 = bx;
    if (y0)
        *y0 = by;
    if (x1)
        *x1 = bx + BUTTON[0] - 1;
    if (y1)
        *y1 = by + BUTTON[1] - 1;
    return true;
}

int Get_UserSelected_SpecialCharacter()
{
    int x0, y0, x1, y1;
    Frame(&x0, &y0, &x1, &y1);
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, "Sonderzeichen", COLUMNS * ROWS + 2, 1);
    Set_Windows_Break_Button(EVENT_CANCEL);
    for (int c = FIRST_CODE; c <= 255; ++c) {
        int bx, by;
        Platform_Special_Character_Button_Rect(c, &bx, &by, nullptr, nullptr);
        const char text[2] = {char(c), '\0'};
        Add_Single_Button_to_PS(bx, by, 1, SPECIAL_CHARACTER_EVENT + c, text, BUTTON, 0);
    }
    Add_Single_Button_to_PS(x0 + MARGIN, y1 - MARGIN - 21, 1, EVENT_CANCEL, nullptr,
                            SYMBOLIC_BREAK_RASTER, 0);
    Activate_Prop_Sheet();
    int answer = -1;
    for (;;) {
        int event = Edit_Prop_Sheet();
        if (event == EVENT_CANCEL)
            break;
        if (event >= SPECIAL_CHARACTER_EVENT && event <= SPECIAL_CHARACTER_EVENT + 255) {
            answer = event - SPECIAL_CHARACTER_EVENT;
            break;
        }
    }
    Undefine_Prop_Sheet();
    return answer;
}
