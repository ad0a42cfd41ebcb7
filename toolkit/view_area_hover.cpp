// view_area_hover.cpp - tooltips and the hover tracking of view areas: while
// the mouse rests over an area without a click, hot spots set their cursor
// and show their tooltip, and bitmap buttons light up.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/gui/event_queue.h"
#include "platform/gui/input.h"
#include "platform/gui/mouse_extra.h"
#include "platform/gui/screen.h"
#include "platform/gui/screen_save.h"
#include "platform/gui/scroll_area.h"
#include "toolkit/view_area.h"

namespace {
Saved_Screen_Rectangle *TOOLTIP_SAVED = nullptr;
bool TOOLTIP_SHOWN = false;

const int HOVER_MASK = 0x94022;

struct Watch {
    int x0, y0, x1, y1;
};

bool Inside(const Watch &w, int x, int y)
{
    return x >= w.x0 && x <= w.x1 && y >= w.y0 && y <= w.y1;
}

// Short keys switched on that match the waiting key.
bool Short_Key_Waiting()
{
    int key = hitkey();
    return (key == 27 && SHEET_SHORT_KEYS.break_key) || (key == 13 && SHEET_SHORT_KEYS.ok_key) ||
           (key == 315 && SHEET_SHORT_KEYS.help_key);
}

// The end conditions of the tracking, looked at after each message.
bool Ends(const View_Area *a, const Watch &w)
{
    if (!Inside(w, M_XPOS, M_YPOS) || M_LEFT || M_SCROLL || getkeymask() == 1)
        return true;
    if (a->hover_key_exit && hitkey() >= 0)
        return true;
    if (a->hover_right_exit && M_RIGHT)
        return true;
    // Escape ends it too: the sheet's wait takes it and cancels the sheet.
    return Short_Key_Waiting() || hitkey() == 27;
}

int Message_Mask(const View_Area *a, ORV_MESSAGE *msg)
{
    int mask = HOVER_MASK;
    if (a->hover_right_exit)
        mask += 8;
    if (a->hover_stop) {
        mask += 0x40000000;
        msg->timeout = 100;
    }
    if (!View_Area_Any_Short_Key() && !a->hover_key_exit)
        mask -= 0x10000;
    return mask;
}
} // namespace

int View_Area_Tooltip_Shown() { return TOOLTIP_SHOWN ? 1 : 0; }

// show 1: draws the tooltip for the text below the mouse; show 0: removes a
// shown tooltip.
void View_Area_Tooltip(const char *text, int show)
{
    if (!show) {
        if (TOOLTIP_SHOWN) {
            Restore_Screen_Rectangle(TOOLTIP_SAVED);
            TOOLTIP_SAVED = nullptr;
            TOOLTIP_SHOWN = false;
        }
        return;
    }
    if (!text)
        return;
    View_Area_Tooltip(nullptr, 0);
    Pop_RFont(4096);
    std::vector<std::string> lines;
    for (const char *p = text;;) {
        const char *nl = std::strchr(p, '\n');
        lines.emplace_back(p, nl ? size_t(nl - p) : std::strlen(p));
        if (!nl)
            break;
        p = nl + 1;
    }
    int wm = 0;
    for (const auto &l : lines)
        wm = std::max(wm, pxQTxX(l.c_str(), int(l.size()), nullptr, nullptr, nullptr, nullptr));
    int n = int(lines.size());
    int left = M_XPOS, top = M_YPOS + 20;
    int right = left + wm + 10, bottom = top + n * RFONT_HEIGHT + 5;
    if (right >= NPIXEL_X - 8) {
        right = NPIXEL_X - 9;
        left = right - (wm + 10);
    }
    if (bottom >= NPIXEL_Y - 8) {
        bottom = NPIXEL_Y - 9;
        top = bottom - (n * RFONT_HEIGHT + 5);
    }
    TOOLTIP_SAVED = Save_Screen_Rectangle(left, top, right, bottom);
    int fg;
    pxQFgc(&fg);
    int vx0, vy0, vx1, vy1;
    pxQVwp(&vx0, &vy0, &vx1, &vy1);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxFgc(Nearest_RGB_Color(255, 255, 255));
    pxRect(left, top, right, bottom);
    pxFgc(Nearest_RGB_Color(0, 0, 0));
    pxLine(left, top, right, top);
    pxLine(left, bottom, right, bottom);
    pxLine(left, top, left, bottom);
    pxLine(right, top, right, bottom);
    for (int i = 0; i < n; ++i)
        pxText(left + 5, top + (i + 1) * RFONT_HEIGHT, lines[size_t(i)].c_str(),
               int(lines[size_t(i)].size()));
    pxView(vx0, vy0, vx1, vy1);
    pxFgc(fg);
    Push_RFont();
    TOOLTIP_SHOWN = true;
}

// Tracks the mouse over the area until it leaves, a button or the wheel is
// used, a key ends it (see the area's hover settings) or the stop int is set.
void View_Area_Track_Hover(int slot)
{
    View_Area *a = View_Area_Of(slot);
    if (!a)
        return;
    int X0, Y0, X1, Y1;
    View_Area_Screen_Rect(a, &X0, &Y0, &X1, &Y1);
    Watch area_rect = {X0, Y0, X1, Y1};
    Watch w = area_rect;
    if (a->hover_rect_set) {
        int sx, sy;
        Inquire_Scrollable_Area_PS(a->handle, &sx, &sy);
        w = {X0 + a->hover_x0 - sx, Y0 + a->hover_y0 - sy, X0 + a->hover_x1 - sx,
             Y0 + a->hover_y1 - sy};
    }
    // A move or click outside the area is the sheet's (a tab, the icon
    // bar): it stays for the sheet's wait instead of being used up here.
    Platform_Tracking_Area tracking(area_rect.x0, area_rect.y0, area_rect.x1, area_rect.y1);
    ORV_MESSAGE msg;
    for (;;) {
        if (a->hover_stop && *a->hover_stop)
            return;
        InitORVMessage(&msg);
        int mask = Message_Mask(a, &msg);
        GetORVMessage(mask, &msg);
        if (Ends(a, w))
            return;
        int sx, sy;
        Inquire_Scrollable_Area_PS(a->handle, &sx, &sy);
        for (View_Area_Item *it = a->items_head; it; it = it->next) {
            bool button = it->kind == VIEW_ITEM_BITMAP_BUTTON && View_Area_Item_Active(it);
            bool spot = it->kind == VIEW_ITEM_HOT_SPOT && (it->aux || it->text);
            if (!button && !spot)
                continue;
            Watch item = {X0 + it->x - sx, Y0 + it->y - sy, X0 + it->x2 - sx, Y0 + it->y2 - sy};
            if (!Inside(item, M_XPOS, M_YPOS))
                continue;
            int cursor = button ? it->colour : it->aux;
            const char *tip = button ? it->note : it->text;
            if (button)
                View_Area_Draw_Button_Tile(a, it, 2);
            if (cursor)
                setMouseCursor(cursor);
            if (tip)
                View_Area_Tooltip(tip, 1);
            while (Inside(item, M_XPOS, M_YPOS) && Inside(area_rect, M_XPOS, M_YPOS) &&
                   !Ends(a, w) && !(a->hover_stop && *a->hover_stop)) {
                InitORVMessage(&msg);
                GetORVMessage(Message_Mask(a, &msg), &msg);
            }
            View_Area_Tooltip(nullptr, 0);
            if (button)
                View_Area_Draw_Button_Tile(a, it, 1);
            if (cursor)
                setMouseCursor(0);
            if (M_SCROLL || getkeymask() == 1)
                return;
        }
        // An end condition met while an item was lit (a click on it, a key)
        // ends the tracking now: waiting for another message first would
        // release the button and lose the click.
        if (Ends(a, w))
            return;
    }
}

void View_Area_Update_Hover(int slot)
{
    if (View_Area_Of(slot))
        View_Area_Track_Hover(slot);
}
