// sheet_fields.cpp - number fields, radio buttons and connected texts of
// property sheets: how they are kept, drawn and clicked (rules in
// sheet_fields.h).
#include "platform/gui/sheet_fields.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "platform/gui/drawing_state.h"
#include "platform/gui/prop_sheet.h"
#include "platform/gui/screen.h"
#include "platform/gui/screen_glyphs.h"
#include "platform/gui/scroll_area.h"
#include "platform/gui/small_edit.h"

const int RADIO_BUTTON_LAYOUT[2] = {13, 13};

namespace {
const int FIELD_FONT = 0;    // raster font of a number field's text
const int FIELD_HEIGHT = 18; // pixels
const int FIELD_PAD = 4;     // text inset from the box's left edge

// Radio glyph of 13 x 13 pixels: the ring and the dot of a chosen button.
const uint16_t RING[13] = {0x0f80, 0x3060, 0x4010, 0x4010, 0x8008, 0x8008, 0x8008,
                           0x8008, 0x8008, 0x4010, 0x4010, 0x3060, 0x0f80};
const uint16_t DOT[13] = {0, 0, 0, 0x0700, 0x0f80, 0x1fc0, 0x1fc0, 0x1fc0, 0x0f80, 0x0700, 0, 0, 0};

struct Connected_Text {
    int x = 0, y = 0;
    std::string text;
    int font = 0;
    int colour = 0;
};

struct Field {
    int kind = 0; // 1 number field, 2 radio button
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0; // as defined (without displacement)
    int event = 0;
    int shown = 0;
    // number field
    std::string format;
    int width = 0;
    double *value = nullptr;
    int has_step = 0; // step arrows right of the box (Add_SingleStep_to_Float)
    double step_min = 0.0, step = 0.0, step_max = 0.0;
    // radio button
    int *choice = nullptr;
    int own = 0;
    std::vector<Connected_Text> texts;
};

std::map<int, Field> FIELDS;
int AUTO_MODE_FIRST = -1; // first handle of the sheet in automatic edit mode

Field *Find(int handle)
{
    auto it = FIELDS.find(handle);
    return it == FIELDS.end() ? nullptr : &it->second;
}

bool Inside(int x, int y, int x0, int y0, int x1, int y1)
{
    return x >= x0 && x <= x1 && y >= y0 && y <= y1;
}

void Displacement(int *dx, int *dy)
{
    Inquire_Prop_Sheet_Displacement(dx, dy);
}

// The two step arrows in the box (x0, y0)..(x1, y1): up in the upper half,
// down in the lower half.
void Draw_Step_Arrows(int x0, int y0, int x1, int y1, bool active)
{
    pxFgc(BUTTON_CI);
    pxRect(x0, y0, x1, y1);
    Draw_Funny_Area_to_PS(4, x0, y0, x1, y1, 0);
    int ym = (y0 + y1) / 2, xm = (x0 + x1) / 2;
    pxFgc(active ? BLACK_CI : GetORVColor(-3));
    pxLine(x0, ym, x1, ym);
    for (int k = 0; k < 3; ++k) {
        pxLine(xm - k, y0 + 3 + k, xm + k, y0 + 3 + k); // up
        pxLine(xm - k, y1 - 3 - k, xm + k, y1 - 3 - k); // down
    }
}

void Draw_Number(int handle, Field &f)
{
    Platform_Drawing_State keep;
    int dx, dy;
    Displacement(&dx, &dy);
    int x0 = f.x0 + dx, y0 = f.y0 + dy, x1 = f.x1 + dx, y1 = f.y1 + dy;
    bool active = Platform_Element_Activity(handle) == 1;
    pxFgc(active ? WHITE_CI : GetORVColor(-1));
    pxRect(x0, y0, x1, y1);
    Draw_Funny_Area_to_PS(4, x0, y0, x1, y1, 0); // sunken edge
    char shown[SHORT_EDIT_MAX_TEXT + 1];
    std::snprintf(shown, sizeof shown, f.format.c_str(), f.value ? *f.value : 0.0);
    pxView(x0 + 1, y0 + 1, x1 - 1, y1 - 1);
    Pop_RFont(FIELD_FONT);
    pxFgc(active ? BLACK_CI : GetORVColor(-3));
    pxText(x0 + FIELD_PAD, y0 + 13, shown, -1);
    Push_RFont();
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    if (f.has_step)
        Draw_Step_Arrows(x1 + 1, y0, x1 + STEP_ARROWS_WIDTH, y1, active);
    f.shown = 1;
}

void Draw_Radio(int handle, Field &f)
{
    Platform_Drawing_State keep;
    int dx, dy;
    Displacement(&dx, &dy);
    int x0 = f.x0 + dx, y0 = f.y0 + dy;
    bool active = Platform_Element_Activity(handle) == 1;
    pxFgc(WHITE_CI);
    pxRect(x0 + 2, y0 + 2, x0 + 10, y0 + 10);
    pxFgc(active ? BLACK_CI : GetORVColor(-3));
    pxMask(x0, y0, x0 + 12, y0 + 12, RING, 2);
    if (f.choice && *f.choice == f.own)
        pxMask(x0, y0, x0 + 12, y0 + 12, DOT, 2);
    for (const Connected_Text &t : f.texts) {
        Pop_RFont(t.font);
        pxFgc(active ? t.colour : GetORVColor(-3));
        pxText(t.x + dx, t.y + dy, t.text.c_str(), -1);
        Push_RFont();
    }
    f.shown = 1;
}

void Draw(int handle, Field &f)
{
    if (f.kind == 1)
        Draw_Number(handle, f);
    else
        Draw_Radio(handle, f);
}

bool Hit_Radio(const Field &f, int x, int y, int dx, int dy)
{
    if (Inside(x, y, f.x0 + dx, f.y0 + dy, f.x1 + dx, f.y1 + dy))
        return true;
    for (const Connected_Text &t : f.texts) {
        Platform_Font_Metrics m = Platform_Font_Metrics_Of(t.font);
        int w = Platform_Text_Width(t.font, t.text.c_str(), -1);
        if (Inside(x, y, t.x + dx, t.y + dy - m.ascent, t.x + dx + w, t.y + dy + m.descent))
            return true;
    }
    return false;
}
} // namespace

int Add_Float_to_PS(int x, int y, int width, const char *format, int active, int event,
                    double *value)
{
    if (!Platform_Prop_Sheet_Depth() || !value)
        return 0;
    Field f;
    f.kind = 1;
    f.format = format ? format : "%g";
    f.width = std::max(1, width);
    f.value = value;
    f.event = event;
    f.x0 = x;
    f.y0 = y;
    f.x1 = x + f.width * Platform_Char_Advance(FIELD_FONT, '0') + 2 * FIELD_PAD;
    f.y1 = y + FIELD_HEIGHT;
    int handle = Platform_New_Element(active == 1 ? 1 : 0);
    FIELDS[handle] = f;
    return handle;
}

int Add_Alternativ_Button_to_PS(int x, int y, int active, int event, int *choice, int value,
                                const void *layout)
{
    if (!Platform_Prop_Sheet_Depth() || !choice)
        return 0;
    const int *size = layout ? static_cast<const int *>(layout) : RADIO_BUTTON_LAYOUT;
    Field f;
    f.kind = 2;
    f.choice = choice;
    f.own = value;
    f.event = event;
    f.x0 = x;
    f.y0 = y;
    f.x1 = x + std::max(1, size[0]) - 1;
    f.y1 = y + std::max(1, size[1]) - 1;
    int handle = Platform_New_Element(active == 1 ? 1 : 0);
    FIELDS[handle] = f;
    return handle;
}

void Add_SingleStep_to_Float(int field, double min, double step, double max)
{
    Field *f = Find(field);
    if (!f || f->kind != 1 || !(step > 0.0))
        return;
    f->has_step = 1;
    f->step_min = std::min(min, max);
    f->step = step;
    f->step_max = std::max(min, max);
    if (f->shown)
        Draw(field, *f);
}

void Add_Aligned_Connected_Text_to_Button_of_PS(int button, int x, int y, const char *text,
                                                int font, int colour)
{
    Field *f = Find(button);
    if (!f || f->kind != 2 || !text)
        return;
    f->texts.push_back(Connected_Text{x, y, text, font, colour});
    if (f->shown)
        Draw(button, *f);
}

void Set_Prop_Sheet_Edit_Float_Auto_Mode()
{
    AUTO_MODE_FIRST = Platform_Prop_Sheet_Depth() ? Platform_Next_Element_Handle() : -1;
}

int Platform_Prop_Sheet_Float_Auto_Mode()
{
    return AUTO_MODE_FIRST >= 0 ? 1 : 0;
}

void Redraw_Float_of_PS(int field)
{
    Field *f = Find(field);
    if (f && f->kind == 1 && f->shown)
        Draw(field, *f);
}

void Redraw_Alternativ_Buttons_of_PS(int button)
{
    Field *f = Find(button);
    if (!f || f->kind != 2)
        return;
    int *choice = f->choice;
    for (auto &[handle, other] : FIELDS)
        if (other.kind == 2 && other.choice == choice && other.shown)
            Draw(handle, other);
}

bool Platform_Sheet_Field_Rect(int handle, int *x0, int *y0, int *x1, int *y1)
{
    const Field *f = Find(handle);
    if (!f)
        return false;
    int dx, dy;
    Displacement(&dx, &dy);
    int v[4] = {f->x0 + dx, f->y0 + dy, f->x1 + dx, f->y1 + dy};
    int *out[4] = {x0, y0, x1, y1};
    for (int i = 0; i < 4; ++i)
        if (out[i])
            *out[i] = v[i];
    return true;
}

void Platform_Draw_Sheet_Fields(int first)
{
    for (auto it = FIELDS.lower_bound(first); it != FIELDS.end(); ++it)
        Draw(it->first, it->second);
}

bool Platform_Click_Sheet_Field(int first, int x, int y, int *answer)
{
    int dx, dy;
    Displacement(&dx, &dy);
    // The last one added wins, as with the sheet's other elements.
    for (auto it = FIELDS.rbegin(); it != FIELDS.rend() && it->first >= first; ++it) {
        int handle = it->first;
        Field &f = it->second;
        if (Platform_Element_Activity(handle) != 1)
            continue;
        if (f.kind == 1 && f.has_step &&
            Inside(x, y, f.x1 + dx + 1, f.y0 + dy, f.x1 + dx + STEP_ARROWS_WIDTH, f.y1 + dy)) {
            double v = std::isfinite(*f.value) ? std::clamp(*f.value, f.step_min, f.step_max)
                                               : f.step_min;
            v += y <= (f.y0 + f.y1) / 2 + dy ? f.step : -f.step;
            *f.value = std::clamp(v, f.step_min, f.step_max);
            Draw(handle, f);
            *answer = f.event;
            return true;
        }
        if (f.kind == 1 && Inside(x, y, f.x0 + dx, f.y0 + dy, f.x1 + dx, f.y1 + dy)) {
            Short_Edit_Float(f.x0 + dx, f.y0 + dy, f.format.c_str(), f.value);
            Draw(handle, f);
            *answer = f.event;
            return true;
        }
        if (f.kind == 2 && Hit_Radio(f, x, y, dx, dy)) {
            *f.choice = f.own;
            Redraw_Alternativ_Buttons_of_PS(handle);
            *answer = f.event;
            return true;
        }
    }
    return false;
}

void Platform_Remove_Sheet_Fields_From(int first)
{
    FIELDS.erase(FIELDS.lower_bound(first), FIELDS.end());
    if (AUTO_MODE_FIRST >= first)
        AUTO_MODE_FIRST = -1;
}
