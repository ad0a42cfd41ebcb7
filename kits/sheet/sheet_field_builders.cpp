// sheet_field_builders.cpp - text, radio and density fields of the
// input-sheet kit, and its two custom-box callbacks (see sheet_builders.h).
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "kits/sheet/sheet_bindings.h"
#include "kits/sheet/sheet_builders.h"
#include "kits/sheet/sheet_number_fields.h"
#include "platform/gui/colour.h"
#include "platform/gui/font.h"
#include "platform/gui/screen.h"
#include "toolkit/view_area.h"

namespace {
// Builds text, radio and density fields in the area SHEET_AREA and draws the contents of a polygon
// box and a remark box. The text and radio builders evaluate the caller's activity variable once,
// turning it into a colour and one of two shared activity ints, so a later change of that variable
// shows only after the field is built again. The density field instead hands the caller's pointer
// on. Padded and length-limited text fields both end in Sheet_Text_Field.
int Field_Colour(const int *activity)
{
    const int a = activity ? *activity : 1;
    return a == 1 || a == -1 ? SHEET_TEXT_COLOUR : Nearest_RGB_Color(198, 195, 198);
}

// A null pointer counts as active. With -1 the field is inactive here although Field_Colour still
// gives it the normal text colour.
int *Field_Activity(const int *activity)
{
    return !activity || *activity == 1 ? &SHEET_ALWAYS_ACTIVE : &SHEET_NEVER_ACTIVE;
}
} // namespace

int Sheet_Text_Field(int x, int y, char *buffer, int, int *activity)
{
    if (SHEET_AREA < 0 || !buffer)
        return 0;
    View_Area_Add_Text_Field(SHEET_AREA, x + 7, y, buffer, 0, Field_Colour(activity),
                             Field_Activity(activity));
    const int measured = Platform_Text_Width(0, buffer, -1);
    // An empty buffer gets the fixed width 13; otherwise the measured text plus 16 counts.
    const int width = buffer[0] ? measured + 16 : 13;
    SHEET_LAST_FIELD = {x, x + width, y - 13, y + 5, SHEET_LAST_FIELD.activity};
    return width;
}

int Sheet_Text_Field_Padded(int x, int y, char *buffer, int size, int n, int *activity)
{
    if (!buffer || size < 1)
        return 0;
    // Leaves one byte for the terminator: with size 11 a requested n of 20 becomes 10, and a
    // negative n becomes 0.
    n = std::max(0, std::min(n, size - 1));
    // The copy is needed because snprintf must not read from the buffer it writes to.
    const std::string text = buffer;
    // Pads and cuts in one step: for n = 5, "ab" gets three trailing spaces and "abcdefg" becomes
    // "abcde". The caller's buffer is changed.
    std::snprintf(buffer, size_t(size), "%-*.*s", n, n, text.c_str());
    return Sheet_Text_Field(x, y, buffer, n, activity);
}

int Sheet_Text_Field_Limited(int x, int y, char *buffer, int size, int shown, int max_length,
                             int *activity)
{
    Sheet_Text_Field_Padded(x, y, buffer, size, std::max(shown, max_length), activity);
    if (SHEET_AREA < 0)
        return 0;
    View_Area_Set_Text_Field_Length(SHEET_AREA, max_length);
    // Computed from the permitted length and not from the text: 10 characters give 99.
    return max_length * 8 + 19;
}

int Sheet_Radio(int x, int y, const char *text, int own_value, int *target, int *activity)
{
    if (SHEET_AREA < 0)
        return 0;
    const bool active = !activity || *activity == 1;
    int font = SHEET_FONT;
    // Only the chosen option of an active group is bold; with activity -1 it stays plain.
    if (active && target && *target == own_value)
        font |= SHEET_FONT_BOLD;
    View_Area_Add_Radio(SHEET_AREA, x + 20, y, text ? text : "", font, Field_Colour(activity),
                        own_value, target, Field_Activity(activity));
    // Measured with the bold flag included, so the width answered matches the font drawn; the 20
    // is the text's offset from x.
    const int width = text ? 20 + Sheet_Label_Width(text, font) : 13;
    SHEET_LAST_FIELD = {x, x + width, y - 13, y + 5, activity ? *activity : 1};
    return width;
}

int _Sheet_Density_Field(int x, int y, double *value, int *activity)
{
    // Density of concrete in kg/m3: plain to heavy concrete.
    const int added = Sheet_Register_Value_Limit(value, 500.0, 2200.0);
    char format[16];
    // The doubled percent sign yields a literal one, so the result is "%8.1f".
    std::snprintf(format, sizeof format, "%%%d.%df", 8, 1);
    // Only the value 0 greys this field, unlike Field_Colour, which greys everything but 1 and -1.
    const int colour =
        activity && *activity == 0 ? Nearest_RGB_Color(198, 195, 198) : SHEET_TEXT_COLOUR;
    // A value whose limit found no slot cannot be kept in range: read-only.
    int *field_activity = added < 0 ? &SHEET_NEVER_ACTIVE : activity;
    View_Area_Add_Float_Field(SHEET_AREA, x + 7, y, value, format, SHEET_FONT & SHEET_FONT_STYLES,
                              colour, field_activity);
    View_Area_Set_Field_Check(SHEET_AREA, Sheet_Clamp_Value);
    return 79;
}

void Sheet_Draw_Polygon_Box(int x0, int y0, int x1, int y1, void *)
{
    // A missing coordinate array counts as no points, and the clamp keeps the loop inside the
    // arrays' capacity.
    const int n = SHEET_POLYGON.x && SHEET_POLYGON.y
                      ? std::clamp(SHEET_POLYGON.count, 0, SHEET_POLYGON.capacity)
                      : 0;
    std::vector<int> x(static_cast<size_t>(n)), y(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        // The stored points are relative to the box's first corner.
        x[i] = SHEET_POLYGON.x[i] + x0;
        y[i] = SHEET_POLYGON.y[i] + y0;
    }
    pxFgc(SHEET_BACKGROUND);
    pxFill(n, x.data(), y.data());
    pxLine(x0, y0, x1, y1);
}

void Sheet_Draw_Remark_Box(int area)
{
    // Reserves one character of the capacity for the terminator.
    const int max_length = std::clamp(SHEET_REMARK_MAX_LENGTH, 0, SHEET_REMARK_CAPACITY - 1);
    Add_Text_Box_to_Area(area, 10, 10, 430, 210, SHEET_REMARK_TEXT, max_length,
                         Nearest_Color_Index(0, 0, 0), Nearest_Color_Index(255, 255, 255), 1,
                         nullptr);
}
