// sheet_number_fields.cpp - number fields with states, unit factors, whole
// numbers and range hints, and the labelled and symbol rows of the
// input-sheet kit (see sheet_number_fields.h).
#include "kits/sheet/sheet_number_fields.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "itools/rounding.h"
#include "kits/message/msg_print.h"
#include "kits/sheet/sheet_bindings.h"
#include "kits/sheet/sheet_builders.h"
#include "kits/sheet/sheet_sketch.h"
#include "platform/gui/colour.h"
#include "toolkit/view_area.h"

int SHEET_ALWAYS_ACTIVE = 1;
int SHEET_NEVER_ACTIVE = 0;

namespace {
// Colour and activity of a field in the given state.
struct Field_Look {
    int state;
    int colour;
    int *activity;
};

Field_Look Look_Of(const int *state, int text_colour)
{
    const int s = state ? *state : 1;
    if (s == -1) {
        if (SHEET_READONLY_BACKGROUND == -1)
            SHEET_READONLY_BACKGROUND = Nearest_RGB_Color(220, 220, 220);
        return {s, Sheet_Lighten_Colour(text_colour, 40.0), &SHEET_NEVER_ACTIVE};
    }
    if (s == 1)
        return {s, text_colour, &SHEET_ALWAYS_ACTIVE};
    return {s, Nearest_RGB_Color(198, 195, 198), &SHEET_NEVER_ACTIVE};
}

int Box_Width(int width) { return 8 * width + 15; }

// The grey box of a read-only field; SHEET_BACKGROUND keeps the grey.
void Fill_Read_Only_Box(int x, int y, int width)
{
    SHEET_BACKGROUND = SHEET_READONLY_BACKGROUND;
    Sheet_Fill_Rect(x, y + 5, x + Box_Width(width) - 1, y - 13);
}

int Finish_Field(int x, int y, int width, int state)
{
    const int w = Box_Width(width);
    SHEET_LAST_FIELD = {x, x + w, y - 13, y + 5, state};
    return w;
}

// The number item of a field whose binding is done.
int Add_Number(int x, int y, double *shown, int width, int decimals, const Field_Look &look)
{
    if (look.state == -1)
        Fill_Read_Only_Box(x, y, width);
    char format[32];
    std::snprintf(format, sizeof format, "%%%d.%df", width, std::max(decimals, 0));
    View_Area_Add_Float_Field(SHEET_AREA, x + 7, y, shown, format, SHEET_FONT & SHEET_FONT_STYLES,
                              look.colour, look.activity);
    return Finish_Field(x, y, width, look.state);
}

bool Can_Add(int width) { return SHEET_AREA >= 0 && width > 0; }

// An int without an edit copy (the binding table is full): shown as it is,
// read-only, so that nothing edits a copy that is never written back.
int Add_Int_Text(int x, int y, int value, int width)
{
    const int read_only = -1;
    const Field_Look look = Look_Of(&read_only, SHEET_TEXT_COLOUR);
    Fill_Read_Only_Box(x, y, width);
    char text[32];
    std::snprintf(text, sizeof text, "%*d", std::clamp(width, 1, 20), value);
    View_Area_Add_Text(SHEET_AREA, x + 7, y, text, SHEET_FONT & SHEET_FONT_STYLES, look.colour, 0);
    return Finish_Field(x, y, width, -1);
}

int Int_Field(int x, int y, int *value, int width, int *state, const int *min, const int *max)
{
    Field_Look look = Look_Of(state, SHEET_TEXT_COLOUR);
    if (!Can_Add(width) || !value)
        return 0;
    double *copy = Sheet_Bind_Whole_Number(value);
    if (!copy)
        return Add_Int_Text(x, y, *value, width);
    if (min && max) {
        if (*copy < *min)
            *copy = *min;
        if (*copy > *max)
            *copy = *max;
    } else {
        *value = Sheet_Round_Whole(*copy);
    }
    return Add_Number(x, y, copy, width, 0, look);
}

// 0 for a disabled row (grey texts), else 1.
int Text_Activity(const int *state) { return state && *state == 0 ? 0 : 1; }

// The unit 3 pixels behind a field that starts at field_x and used field_w
// pixels; answers the row's right end.
int Row_End(int field_x, int field_w, int y, const char *unit, const int *state)
{
    if (!unit || !*unit)
        return field_x + field_w;
    int active = Text_Activity(state);
    const int ux = field_x + field_w + 3;
    return ux + Sheet_Label(ux, y, unit, &active);
}
} // namespace

int _Sheet_State_Colour(const int *state, int text_colour, int **activity)
{
    const Field_Look look = Look_Of(state, text_colour);
    if (activity)
        *activity = look.activity;
    return look.colour;
}

int Sheet_Add_Float_Field(int x, int y, double *value, int width, int decimals, int *state)
{
    const Field_Look look = Look_Of(state, SHEET_TEXT_COLOUR);
    if (!Can_Add(width) || !value)
        return 0;
    return Add_Number(x, y, value, width, decimals, look);
}

int Sheet_Add_Coloured_Float_Field(int x, int y, double *value, int width, int decimals,
                                   int colour, int *state)
{
    const int kept = SHEET_TEXT_COLOUR;
    SHEET_TEXT_COLOUR = colour;
    const int w = Sheet_Add_Float_Field(x, y, value, width, decimals, state);
    SHEET_TEXT_COLOUR = kept;
    return w;
}

int Sheet_Add_Factor_Field(int x, int y, double *value, double factor, int width, int decimals,
                           int *state)
{
    Field_Look look = Look_Of(state, SHEET_TEXT_COLOUR);
    if (!Can_Add(width) || !value)
        return 0;
    // No slot: the value stays in its stored unit, which the row's unit does
    // not name, so it must not be edited there.
    if (Sheet_Register_Scaled_Value(value, factor) < 0) {
        const int read_only = -1;
        look = Look_Of(&read_only, SHEET_TEXT_COLOUR);
    }
    return Add_Number(x, y, value, width, decimals, look);
}

int Sheet_Check_Float_Limits(int x, int y, double *value, double factor, int width, int decimals,
                             double min, double max, const char *name, int *state)
{
    if (!value)
        return 0;
    const int w = Sheet_Add_Factor_Field(x, y, value, factor, width, decimals, state);
    // The limits are in the shown unit. A value without a binding (no field
    // was added, or no slot was free) still holds its stored value.
    double to_shown = 1.0;
    if (Sheet_Scaled_Factor(value) == 1.0 && factor != 0.0 && std::isfinite(factor))
        to_shown = factor;
    double shown = *value * to_shown;
    if (name) {
        const int n = std::max(decimals, 0);
        const char *format = nullptr;
        double limit = 0.0;
        if (Round_To_Decimals(shown - max, n) > 0.0) {
            format = "%s darf den Wert %s nicht überschreiten";
            limit = max;
        } else if (Round_To_Decimals(shown - min, n) < 0.0) {
            format = "%s darf den Wert %s nicht unterschreiten";
            limit = min;
        }
        if (format) {
            char limit_text[64];
            std::snprintf(limit_text, sizeof limit_text, "%.*f", n, limit);
            Msg_Hint(0, format, name, limit_text);
        }
    }
    const double clamped = std::min(std::max(shown, min), max);
    if (clamped != shown)
        *value = clamped / to_shown;
    return w;
}

int Sheet_Add_Int_Field(int x, int y, int *value, int width, int *state)
{
    return Int_Field(x, y, value, width, state, nullptr, nullptr);
}

int Sheet_Add_Bounded_Int_Field(int x, int y, int *value, int width, int min, int max,
                                int *state)
{
    return Int_Field(x, y, value, width, state, &min, &max);
}

int Sheet_Add_Labelled_Float_Field(int x, int y, const char *label, double *value, int width,
                                   int decimals, const char *unit, int *state)
{
    int field_x = x;
    if (label && *label) {
        int active = Text_Activity(state);
        field_x = x + Sheet_Label(x, y, label, &active) + 3;
    }
    const int w = Sheet_Add_Float_Field(field_x, y, value, width, decimals, state);
    return Row_End(field_x, w, y, unit, state) - x;
}

int Sheet_Add_Symbol_Float_Field(int x, int y, const char *symbol, const char *subscript,
                                 double *value, double factor, int width, int decimals,
                                 const char *unit, int *state)
{
    int active = Text_Activity(state);
    const int symbol_w = SHEET_AREA >= 0 ? _Sheet_Symbol_Index(x, y, symbol, subscript, &active) : 0;
    const int field_x = x + symbol_w + 3;
    const int w = Sheet_Add_Factor_Field(field_x, y, value, factor, width, decimals, state);
    return Row_End(field_x, w, y, unit, state) - x;
}
