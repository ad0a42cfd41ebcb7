// number_storage.cpp - the number store and the calculator of the float
// menus (number_storage.h).
#include "platform/gui/number_storage.h"

#include <cmath>

#include "platform/gui/float_menu.h"
#include "platform/gui/prop_sheet.h"
#include "platform/gui/screen.h"
#include "platform/gui/sheet_fields.h"

double NUMBER_STORAGE[NUMBER_STORAGE_SIZE] = {};

namespace {
// Remembered centres of the sheets (below 0 until first shown).
int STORE_CX = -1, STORE_CY = -1, CALC_CX = -1, CALC_CY = -1;

// Opens a sheet of w x h around the remembered centre (the screen's centre
// the first time) with its break and OK buttons.
void Open(const char *title, int w, int h, int *cx, int *cy, int *x0, int *y0)
{
    if (*cx < 0) {
        *cx = NPIXEL_X / 2;
        *cy = NPIXEL_Y / 2;
    }
    int a = *cx - w / 2, b = *cy - h / 2, c = a + w - 1, d = b + h - 1;
    Check_Prop_Sheet_Frames(&a, &b, &c, &d);
    *cx = a + w / 2;
    *cy = b + h / 2;
    Define_Prop_Sheet(a, b, c, d, 1, 1, title, 40, 1);
    Add_Single_Button_to_PS(a + 14, d - 29, 1, NUMBER_SHEET_BREAK, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS(c - 40, d - 29, 1, NUMBER_SHEET_OK, nullptr, SYMBOLIC_OK_RASTER, 0);
    *x0 = a;
    *y0 = b;
}

// Waits until OK or break; keeps where the user left the sheet. Answers 1
// for OK. `edited` runs after every edit.
int Wait(int *cx, int *cy, void (*edited)(void *), void *user)
{
    int dx = 0, dy = 0;
    Activate_Prop_Sheet();
    Prop_Sheet_Displacement(&dx, &dy);
    int result = -1;
    while (result < 0) {
        int e = Edit_Prop_Sheet();
        if (e == NUMBER_SHEET_OK)
            result = 1;
        else if (e == NUMBER_SHEET_BREAK)
            result = 0;
        else if (e == NUMBER_SHEET_EDIT && edited)
            edited(user);
    }
    *cx += dx;
    *cy += dy;
    Undefine_Prop_Sheet();
    return result;
}

struct Calc_State {
    double a = 0.0, b = 0.0, result = 0.0;
    int op = 0;
    int result_field = 0;
};

void Calc_Edited(void *user)
{
    Calc_State *s = static_cast<Calc_State *>(user);
    if (!Calculator_Result(s->a, s->op, s->b, &s->result))
        s->result = 0.0;
    Redraw_Float_of_PS(s->result_field);
}

// The calculator's numbers, kept for the run.
Calc_State CALC;
} // namespace

int Calculator_Result(double a, int op, double b, double *result)
{
    double r;
    switch (op) {
    case 0: r = a + b; break;
    case 1: r = a - b; break;
    case 2: r = a * b; break;
    case 3:
        if (std::fabs(b) < 1e-300)
            return 0;
        r = a / b;
        break;
    default: return 0;
    }
    if (!std::isfinite(r))
        return 0;
    if (result)
        *result = r;
    return 1;
}

void Get_Number_from_Storage()
{
    GET_FLOAT_EXTERN_MODE = 0;
    double work[NUMBER_STORAGE_SIZE];
    for (int i = 0; i < NUMBER_STORAGE_SIZE; ++i)
        work[i] = NUMBER_STORAGE[i];
    int picked = 0;
    int x0 = 0, y0 = 0;
    Open("Zahlenablage", 260, 90 + 26 * NUMBER_STORAGE_SIZE, &STORE_CX, &STORE_CY, &x0, &y0);
    for (int i = 0; i < NUMBER_STORAGE_SIZE; ++i) {
        const int y = y0 + 40 + 26 * i;
        Add_Alternativ_Button_to_PS(x0 + 20, y, 1, 0, &picked, i, RADIO_BUTTON_LAYOUT);
        Add_Float_to_PS(x0 + 60, y, 14, "%14.4f", 1, 0, &work[i]);
    }
    if (Wait(&STORE_CX, &STORE_CY, nullptr, nullptr) != 1)
        return;
    for (int i = 0; i < NUMBER_STORAGE_SIZE; ++i)
        NUMBER_STORAGE[i] = work[i];
    FLOAT_EXTERN_VALUE = NUMBER_STORAGE[picked];
    GET_FLOAT_EXTERN_MODE = 1;
}

void Calculator()
{
    GET_FLOAT_EXTERN_MODE = 0;
    Calc_State s = CALC;
    if (!Calculator_Result(s.a, s.op, s.b, &s.result))
        s.result = 0.0;
    int x0 = 0, y0 = 0;
    Open("Taschenrechner", 300, 240, &CALC_CX, &CALC_CY, &x0, &y0);
    Add_Float_to_PS(x0 + 60, y0 + 40, 14, "%14.4f", 1, NUMBER_SHEET_EDIT, &s.a);
    const char *ops[4] = {"+", "-", "*", "/"};
    for (int i = 0; i < 4; ++i) {
        int b = Add_Alternativ_Button_to_PS(x0 + 60 + 50 * i, y0 + 76, 1, NUMBER_SHEET_EDIT, &s.op, i,
                                            RADIO_BUTTON_LAYOUT);
        Add_Aligned_Connected_Text_to_Button_of_PS(b, x0 + 82 + 50 * i, y0 + 88, ops[i], 0, 0);
    }
    Add_Float_to_PS(x0 + 60, y0 + 112, 14, "%14.4f", 1, NUMBER_SHEET_EDIT, &s.b);
    Draw_Funny_Line_to_PS(4, x0 + 20, y0 + 146, x0 + 280, y0 + 146);
    Draw_Funny_Text_to_PS(x0 + 30, y0 + 172, "=", 0, 2);
    s.result_field = Add_Float_to_PS(x0 + 60, y0 + 158, 14, "%14.4f", 0, 0, &s.result);
    if (Wait(&CALC_CX, &CALC_CY, Calc_Edited, &s) != 1)
        return;
    CALC = s;
    if (!Calculator_Result(s.a, s.op, s.b, &s.result))
        return;
    FLOAT_EXTERN_VALUE = s.result;
    GET_FLOAT_EXTERN_MODE = 1;
}
