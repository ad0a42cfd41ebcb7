// scroll_area.cpp - scrollable areas, sliders, element activity and the sheet
// displacement (rules in scroll_area.h).
#include "platform/gui/scroll_area.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "platform/gui/screen.h"

namespace {
struct Element {
    int kind = 0;       // 1 area, 2 vertical slider, 3 horizontal slider, 0 other
    int activity = 1;
    int area = 0;       // sliders: their area
    // areas:
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0; // visible rectangle, sheet coordinates
    int extent_x = 0, extent_y = 0;
    int scroll_x = 0, scroll_y = 0;
    int frame = 1;
    int vslider = 0, hslider = 0;
    // sliders: fraction of the visible size one wheel notch scrolls
    double speed = SCROLL_DEFAULT_SPEED;
    Scrollable_Area_Draw_Fct draw = nullptr;
    void *user = nullptr;
};

std::map<int, Element> ELEMENTS;
int NEXT_HANDLE = 1;
int DISPLACE_X = 0, DISPLACE_Y = 0;

Element *Find(int handle, int kind)
{
    auto it = ELEMENTS.find(handle);
    if (it == ELEMENTS.end() || (kind && it->second.kind != kind))
        return nullptr;
    return &it->second;
}

void Clamp_Offsets(Element &a)
{
    int range_x = std::max(0, a.extent_x - (a.x1 - a.x0));
    int range_y = std::max(0, a.extent_y - (a.y1 - a.y0));
    a.scroll_x = std::clamp(a.scroll_x, 0, range_x);
    a.scroll_y = std::clamp(a.scroll_y, 0, range_y);
}

// Track and thumb of a slider beside its area, while both are active.
void Draw_Slider(const Element &slider)
{
    const Element *a = Find(slider.area, 1);
    if (!a || a->activity != 1 || slider.activity != 1)
        return;
    int fg;
    pxQFgc(&fg);
    int vx0, vy0, vx1, vy1;
    pxQVwp(&vx0, &vy0, &vx1, &vy1);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    int X0 = a->x0 + DISPLACE_X, Y0 = a->y0 + DISPLACE_Y;
    int X1 = a->x1 + DISPLACE_X, Y1 = a->y1 + DISPLACE_Y;
    bool vertical = slider.kind == 2;
    int tx0 = vertical ? X1 + 1 : X0, ty0 = vertical ? Y0 : Y1 + 1;
    int tx1 = vertical ? X1 + SCROLL_SLIDER_WIDTH : X1;
    int ty1 = vertical ? Y1 : Y1 + SCROLL_SLIDER_WIDTH;
    pxFgc(Nearest_Color_Index(230, 230, 230));
    pxRect(tx0, ty0, tx1, ty1);
    int visible = vertical ? a->y1 - a->y0 : a->x1 - a->x0;
    int extent = std::max(1, vertical ? a->extent_y : a->extent_x);
    int offset = vertical ? a->scroll_y : a->scroll_x;
    int length = vertical ? ty1 - ty0 : tx1 - tx0;
    int thumb = std::max(8, int((long long)length * std::min(visible, extent) / extent));
    int start = int((long long)(length - thumb) * offset / std::max(1, extent - visible));
    pxFgc(Nearest_Color_Index(150, 150, 150));
    if (vertical)
        pxRect(tx0 + 2, ty0 + start, tx1 - 2, ty0 + start + thumb);
    else
        pxRect(tx0 + start, ty0 + 2, tx0 + start + thumb, ty1 - 2);
    pxView(vx0, vy0, vx1, vy1);
    pxFgc(fg);
}

void Redraw(int handle)
{
    Element *a = Find(handle, 1);
    if (!a || a->activity != 1)
        return;
    if (a->draw)
        a->draw(0, a->scroll_x, a->scroll_y, a->x0 + DISPLACE_X, a->y0 + DISPLACE_Y,
                a->x1 + DISPLACE_X, a->y1 + DISPLACE_Y, a->user);
    // The callback may have closed areas; look the sliders up afresh.
    a = Find(handle, 1);
    if (!a)
        return;
    for (int s : {a->vslider, a->hslider})
        if (const Element *slider = Find(s, 0))
            Draw_Slider(*slider);
}

int Add_Slider(int area, int kind)
{
    Element *a = Find(area, 1);
    if (!a)
        return 0;
    int handle = NEXT_HANDLE++;
    (kind == 2 ? a->vslider : a->hslider) = handle;
    Element s;
    s.kind = kind;
    s.area = area;
    ELEMENTS[handle] = s;
    return handle;
}

void Set_Speed(int slider, int kind, double speed)
{
    if (Element *s = Find(slider, kind))
        if (std::isfinite(speed) && speed > 0)
            s->speed = std::min(speed, 1.0);
}

// Screen rectangle of an area (its visible rectangle plus the displacement).
void Area_Rect(const Element &a, int *x0, int *y0, int *x1, int *y1)
{
    *x0 = a.x0 + DISPLACE_X;
    *y0 = a.y0 + DISPLACE_Y;
    *x1 = a.x1 + DISPLACE_X;
    *y1 = a.y1 + DISPLACE_Y;
}

bool Inside(int x, int y, int x0, int y0, int x1, int y1)
{
    return x >= x0 && x <= x1 && y >= y0 && y <= y1;
}

// The active slider of the given kind of an active area, or null.
const Element *Active_Slider(const Element &a, int kind)
{
    if (a.activity != 1)
        return nullptr;
    const Element *s = Find(kind == 2 ? a.vslider : a.hslider, kind);
    return s && s->activity == 1 ? s : nullptr;
}

// Sets the offsets, clamped, and redraws the area when they changed.
// Answers true (the input was taken either way).
bool Scroll_To(int handle, long long scroll_x, long long scroll_y)
{
    Element *a = Find(handle, 1);
    if (!a)
        return false;
    int old_x = a->scroll_x, old_y = a->scroll_y;
    a->scroll_x = int(std::clamp<long long>(scroll_x, 0, a->extent_x));
    a->scroll_y = int(std::clamp<long long>(scroll_y, 0, a->extent_y));
    Clamp_Offsets(*a);
    if (a->scroll_x != old_x || a->scroll_y != old_y)
        Redraw(handle);
    return true;
}
} // namespace

int Add_Scrollable_Area_to_PS(int x0, int y0, int x1, int y1, int, int, int, int,
                              Scrollable_Area_Draw_Fct draw, void *user, int)
{
    Element e;
    e.kind = 1;
    e.x0 = std::min(x0, x1);
    e.x1 = std::max(x0, x1);
    e.y0 = std::min(y0, y1);
    e.y1 = std::max(y0, y1);
    e.draw = draw;
    e.user = user;
    int handle = NEXT_HANDLE++;
    ELEMENTS[handle] = e;
    return handle;
}

int Add_VSlider_to_Scrollable_Area(int area, int, int, int, int) { return Add_Slider(area, 2); }
int Add_HSlider_to_Scrollable_Area(int area, int, int, int, int) { return Add_Slider(area, 3); }
void Set_VSlider_Speed(int slider, double speed) { Set_Speed(slider, 2, speed); }
void Set_HSlider_Speed(int slider, double speed) { Set_Speed(slider, 3, speed); }

void Resize_Origin_of_Scrollable_Area_PS(int area, int extent_x, int extent_y)
{
    if (Element *a = Find(area, 1)) {
        a->extent_x = std::max(0, extent_x);
        a->extent_y = std::max(0, extent_y);
        Clamp_Offsets(*a);
    }
}

void Set_Scrollable_Area_PS(int area, int scroll_x, int scroll_y)
{
    Element *a = Find(area, 1);
    if (!a)
        return;
    a->scroll_x = scroll_x;
    a->scroll_y = scroll_y;
    Clamp_Offsets(*a);
    Redraw(area);
}

void Inquire_Scrollable_Area_PS(int area, int *scroll_x, int *scroll_y)
{
    const Element *a = Find(area, 1);
    if (scroll_x)
        *scroll_x = a ? a->scroll_x : 0;
    if (scroll_y)
        *scroll_y = a ? a->scroll_y : 0;
}

void Reshape_Scrollable_Area_PS(int area, int x0, int y0, int x1, int y1, int, int, int, int)
{
    Element *a = Find(area, 1);
    if (!a)
        return;
    a->x0 = std::min(x0, x1) - DISPLACE_X;
    a->x1 = std::max(x0, x1) - DISPLACE_X;
    a->y0 = std::min(y0, y1) - DISPLACE_Y;
    a->y1 = std::max(y0, y1) - DISPLACE_Y;
    Clamp_Offsets(*a);
}

void Set_Scrollable_Area_PS_Frameflag(int area, int flag)
{
    if (Element *a = Find(area, 1))
        a->frame = flag;
}

void Change_Activity_PS(int handle, int activity)
{
    auto it = ELEMENTS.find(handle);
    if (it == ELEMENTS.end()) {
        Element other;
        other.activity = activity;
        ELEMENTS[handle] = other;
        return;
    }
    it->second.activity = activity;
    if (it->second.kind == 1)
        Redraw(handle);
    else if (it->second.kind == 2 || it->second.kind == 3)
        Draw_Slider(it->second);
}

int ActivState_of_Button_PS(int handle)
{
    return Platform_Element_Activity(handle);
}

void Inquire_Prop_Sheet_Displacement(int *dx, int *dy)
{
    if (dx)
        *dx = DISPLACE_X;
    if (dy)
        *dy = DISPLACE_Y;
}

void Draw_Funny_Area_to_PS(int, int x0, int y0, int x1, int y1, int)
{
    int fg;
    pxQFgc(&fg);
    pxFgc(GetORVColor(-3));
    pxLine(x0, y0, x1, y0);
    pxLine(x0, y0, x0, y1);
    pxFgc(GetORVColor(-2));
    pxLine(x0, y1, x1, y1);
    pxLine(x1, y0, x1, y1);
    pxFgc(fg);
}

void Platform_Set_Prop_Sheet_Displacement(int dx, int dy)
{
    DISPLACE_X = dx;
    DISPLACE_Y = dy;
}

void Platform_Redraw_Scrollable_Areas()
{
    std::vector<int> areas;
    for (const auto &[handle, e] : ELEMENTS)
        if (e.kind == 1)
            areas.push_back(handle);
    for (int h : areas)
        Redraw(h);
}

int Platform_Element_Activity(int handle)
{
    const Element *e = Find(handle, 0);
    return e ? e->activity : 0;
}

bool Platform_Scrollable_Area_Info(int area, int *extent_x, int *extent_y, int *x0, int *y0,
                                   int *x1, int *y1)
{
    const Element *a = Find(area, 1);
    if (!a)
        return false;
    if (extent_x)
        *extent_x = a->extent_x;
    if (extent_y)
        *extent_y = a->extent_y;
    if (x0)
        *x0 = a->x0 + DISPLACE_X;
    if (y0)
        *y0 = a->y0 + DISPLACE_Y;
    if (x1)
        *x1 = a->x1 + DISPLACE_X;
    if (y1)
        *y1 = a->y1 + DISPLACE_Y;
    return true;
}

void Platform_Reset_Scrollable_Areas()
{
    ELEMENTS.clear();
    NEXT_HANDLE = 1;
    DISPLACE_X = DISPLACE_Y = 0;
}

int Platform_New_Element(int activity)
{
    Element other;
    other.activity = activity;
    int handle = NEXT_HANDLE++;
    ELEMENTS[handle] = other;
    return handle;
}

int Platform_Next_Element_Handle()
{
    return NEXT_HANDLE;
}

void Platform_Remove_Elements_From(int first)
{
    ELEMENTS.erase(ELEMENTS.lower_bound(first), ELEMENTS.end());
}

bool Platform_Wheel_Scrollable_Area(int first, int x, int y, int turn)
{
    int hit = 0;
    for (auto it = ELEMENTS.lower_bound(first); it != ELEMENTS.end(); ++it) {
        const Element &a = it->second;
        if (a.kind != 1 || !Active_Slider(a, 2))
            continue;
        int x0, y0, x1, y1;
        Area_Rect(a, &x0, &y0, &x1, &y1);
        if (Inside(x, y, x0, y0, x1 + SCROLL_SLIDER_WIDTH, y1))
            hit = it->first; // the last one added wins
    }
    if (!hit || turn == 0)
        return hit != 0;
    const Element &a = ELEMENTS[hit];
    const Element *slider = Active_Slider(a, 2);
    long long step = std::max(1L, std::lround(slider->speed * (a.y1 - a.y0)));
    // A positive turn (away from the user) shows content further up.
    return Scroll_To(hit, a.scroll_x, a.scroll_y - step * turn);
}

bool Platform_Click_Slider(int first, int x, int y)
{
    int hit = 0, hit_kind = 0;
    for (auto it = ELEMENTS.lower_bound(first); it != ELEMENTS.end(); ++it) {
        const Element &a = it->second;
        if (a.kind != 1)
            continue;
        int x0, y0, x1, y1;
        Area_Rect(a, &x0, &y0, &x1, &y1);
        if (Active_Slider(a, 2) && Inside(x, y, x1 + 1, y0, x1 + SCROLL_SLIDER_WIDTH, y1)) {
            hit = it->first;
            hit_kind = 2;
        }
        if (Active_Slider(a, 3) && Inside(x, y, x0, y1 + 1, x1, y1 + SCROLL_SLIDER_WIDTH)) {
            hit = it->first;
            hit_kind = 3;
        }
    }
    if (!hit)
        return false;
    const Element &a = ELEMENTS[hit];
    int x0, y0, x1, y1;
    Area_Rect(a, &x0, &y0, &x1, &y1);
    // The track's ends stand for the ends of the scroll range; in between the
    // offset follows the click position in proportion (rounded).
    auto along = [](int pos, int lo, int hi, int range) -> long long {
        if (hi <= lo || range <= 0)
            return 0;
        return std::llround((double(pos) - lo) / (double(hi) - lo) * range);
    };
    if (hit_kind == 2)
        return Scroll_To(hit, a.scroll_x,
                         along(y, y0, y1, std::max(0, a.extent_y - (a.y1 - a.y0))));
    return Scroll_To(hit, along(x, x0, x1, std::max(0, a.extent_x - (a.x1 - a.x0))), a.scroll_y);
}

void Platform_Redraw_Scrollable_Areas_From(int first)
{
    std::vector<int> areas;
    for (auto it = ELEMENTS.lower_bound(first); it != ELEMENTS.end(); ++it)
        if (it->second.kind == 1)
            areas.push_back(it->first);
    for (int h : areas)
        Redraw(h);
}
