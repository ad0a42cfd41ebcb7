// vev_window_viewer.cpp - the modal list viewer of the real window
// (vev_window_viewer.h).
#include "platform/gui/vev_window_viewer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

#include "platform/gui/colour.h"
#include "platform/gui/event_queue.h"
#include "platform/gui/font.h"
#include "platform/gui/prop_sheet.h"
#include "platform/gui/screen.h"
#include "platform/gui/screen_save.h"
#include "platform/gui/window.h"
#include "platform/layout/vev_render.h"

namespace {
// Geometry in screen pixels.
const int SHEET_X0 = 160, SHEET_Y0 = 8, SHEET_X1 = 1119, SHEET_Y1 = 1015;
const int AREA_X0 = SHEET_X0 + 10, AREA_Y0 = SHEET_Y0 + 32;
const int AREA_X1 = SHEET_X1 - 10 - 17, AREA_Y1 = SHEET_Y1 - 46;
const int STRIP_X0 = AREA_X1 + 1, STRIP_X1 = SHEET_X1 - 10;
const int PAGE_GAP = 12;      // grey between two pages
const int WHEEL_STEP = 60;    // pixels per wheel notch
const int LINE_STEP = 40;     // pixels per cursor key
const int BUTTON_X0 = SHEET_X1 - 110, BUTTON_X1 = SHEET_X1 - 14;
const int BUTTON_Y0 = SHEET_Y1 - 36, BUTTON_Y1 = SHEET_Y1 - 13;

struct Page_Picture {
    std::vector<uint32_t> pixels;
    int width = 0, height = 0;
};

struct Viewer {
    Vev_Pages pages;
    int page_w = 0, page_h = 0; // every page has the same size
    long long total = 0;        // height of all pages with their gaps
    long long offset = 0;       // scrolled, 0 .. total - visible
    std::map<size_t, Page_Picture> cache; // pages painted, the visible ones only
};

const int AREA_H = AREA_Y1 - AREA_Y0 + 1;

long long Max_Offset(const Viewer &v)
{
    return std::max<long long>(0, v.total - AREA_H);
}

const Page_Picture &Picture(Viewer &v, size_t k)
{
    auto it = v.cache.find(k);
    if (it == v.cache.end()) {
        Page_Picture p;
        Vev_Page_Pixels(v.pages, k, VEV_PNG_DPI, &p.pixels, &p.width, &p.height);
        it = v.cache.emplace(k, std::move(p)).first;
    }
    return it->second;
}

void Draw(Viewer &v)
{
    int fg, vx0, vy0, vx1, vy1;
    pxQFgc(&fg);
    pxQVwp(&vx0, &vy0, &vx1, &vy1);
    pxView(AREA_X0, AREA_Y0, AREA_X1, AREA_Y1);
    pxFgc(Nearest_Color_Index(128, 128, 128));
    pxRect(AREA_X0, AREA_Y0, AREA_X1, AREA_Y1);
    long long step = v.page_h + PAGE_GAP;
    size_t first = size_t(v.offset / step);
    size_t last = size_t((v.offset + AREA_H) / step);
    int page_x = AREA_X0 + std::max(0, (AREA_X1 - AREA_X0 + 1 - v.page_w) / 2);
    for (size_t k = first; k <= last && k < v.pages.pages.size(); ++k) {
        const Page_Picture &p = Picture(v, k);
        long long top = (long long)k * step - v.offset + AREA_Y0;
        Platform_Put_Pixels(page_x, int(top), p.width, p.height, p.pixels.data(), p.width);
    }
    // Only the visible pages stay painted.
    for (auto it = v.cache.begin(); it != v.cache.end();)
        it = (it->first < first || it->first > last) ? v.cache.erase(it) : std::next(it);
    // Position strip: the visible part of the list as a darker thumb.
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxFgc(Nearest_Color_Index(220, 220, 220));
    pxRect(STRIP_X0, AREA_Y0, STRIP_X1, AREA_Y1);
    if (v.total > 0) {
        long long thumb0 = AREA_Y0 + v.offset * AREA_H / v.total;
        long long thumb1 = AREA_Y0 + (v.offset + AREA_H) * AREA_H / v.total;
        pxFgc(Nearest_Color_Index(140, 140, 140));
        pxRect(STRIP_X0 + 2, int(thumb0), STRIP_X1 - 2, int(std::min<long long>(thumb1, AREA_Y1)));
    }
    // "Seite n von m" of the page at the top of the area.
    pxFgc(GetORVColor(-1));
    pxRect(AREA_X0, AREA_Y1 + 2, BUTTON_X0 - 4, SHEET_Y1 - 4);
    char text[64];
    std::snprintf(text, sizeof text, "Seite %zu von %zu", first + 1, v.pages.pages.size());
    Pop_RFont(0);
    pxFgc(GetORVColor(-6));
    pxText(AREA_X0, BUTTON_Y1 - 6, text, -1);
    Push_RFont();
    pxView(vx0, vy0, vx1, vy1);
    pxFgc(fg);
}

void Scroll_To(Viewer &v, long long offset)
{
    offset = std::clamp<long long>(offset, 0, Max_Offset(v));
    if (offset == v.offset)
        return;
    v.offset = offset;
    Draw(v);
}

bool Inside(int x, int y, int x0, int y0, int x1, int y1)
{
    return x >= x0 && x <= x1 && y >= y0 && y <= y1;
}
} // namespace

int Vev_Window_View(const char *file)
{
    if (!file || !Platform_Window_Running())
        return 0;
    Viewer v;
    if (Vev_Load_Pages(file, &v.pages) != 0 || v.pages.pages.empty())
        return 0;
    const Page_Picture &first = Picture(v, 0);
    v.page_w = first.width;
    v.page_h = first.height;
    v.total = (long long)v.pages.pages.size() * (v.page_h + PAGE_GAP) - PAGE_GAP;

    const char *slash = std::strrchr(file, '/');
    Saved_Screen_Rectangle *under = Save_Screen_Rectangle(SHEET_X0, SHEET_Y0, SHEET_X1, SHEET_Y1);
    Platform_Draw_Panel(SHEET_X0, SHEET_Y0, SHEET_X1, SHEET_Y1, slash ? slash + 1 : file, 1);
    Platform_Draw_Text_Button(BUTTON_X0, BUTTON_Y0, BUTTON_X1, BUTTON_Y1, "Schließen");
    Draw(v);
    const long long screenful = AREA_H - LINE_STEP;
    for (bool open = true; open;) {
        Platform_Event e;
        if (!Platform_Take_Event(&e)) {
            if (!Platform_Wait_For_Input(-1, 0))
                break; // the window has gone
            continue;
        }
        switch (e.kind) {
        case PLATFORM_EVENT_WHEEL: Scroll_To(v, v.offset - (long long)e.value * WHEEL_STEP); break;
        case PLATFORM_EVENT_CLICK:
            if (Inside(e.x, e.y, BUTTON_X0, BUTTON_Y0, BUTTON_X1, BUTTON_Y1))
                open = false;
            else if (Inside(e.x, e.y, STRIP_X0, AREA_Y0, STRIP_X1, AREA_Y1))
                Scroll_To(v, (long long)(e.y - AREA_Y0) * v.total / AREA_H - AREA_H / 2);
            break;
        case PLATFORM_EVENT_KEY:
            switch (e.value) {
            case 27:
            case 13: open = false; break;
            case 328: Scroll_To(v, v.offset - LINE_STEP); break;
            case 336: Scroll_To(v, v.offset + LINE_STEP); break;
            case 329: Scroll_To(v, v.offset - screenful); break;
            case 337: Scroll_To(v, v.offset + screenful); break;
            case 327:
            case 375: Scroll_To(v, 0); break;
            case 335:
            case 373: Scroll_To(v, Max_Offset(v)); break;
            default: break;
            }
            break;
        default: break;
        }
    }
    Restore_Screen_Rectangle(under);
    Platform_Window_Present(PLATFORM_PRESENT_FLUSH);
    return 1;
}
