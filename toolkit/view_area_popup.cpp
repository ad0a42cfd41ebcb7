// view_area_popup.cpp - the popups of drop-down lists (texts) and picture
// lists (tiles of a picture file): placement, scroll bar, drawing and the
// modal choice loop.
#include <algorithm>
#include <cmath>

#include "platform/gui/dib.h"
#include "platform/gui/input.h"
#include "platform/gui/mouse_extra.h"
#include "platform/gui/screen.h"
#include "platform/gui/screen_save.h"
#include "toolkit/view_area.h"

namespace {
const int POPUP_MASK = 0x14022;
const int KEY_ENTER = 13, KEY_UP = 328, KEY_DOWN = 336;

// One popup: geometry, rows and scroll state.
struct Popup {
    const View_Area_Item *item = nullptr;
    bool pictures = false;
    int left = 0, top = 0, right = 0, bottom = 0;
    int n = 0;       // entries
    int k = 0;       // visible rows
    int pitch = 13;  // row height
    int first = 0;   // first visible entry
    int highlight = -1;
    int thumb = 0;   // thumb size
    double scale = 0;
    bool bar() const { return k < n; }
};

void Update_Bar(Popup &p)
{
    if (!p.bar())
        return;
    int H = p.bottom - p.top;
    p.thumb = std::max(6, p.k * (H - 32) / p.n);
    p.scale = double(H - 32 - p.thumb) / double(p.n - p.k);
}

void Clamp_First(Popup &p) { p.first = std::clamp(p.first, 0, std::max(0, p.n - p.k)); }

void Draw(const Popup &p, int x_text, int hl_ci, int bar_ci)
{
    int white = Nearest_RGB_Color(255, 255, 255);
    int black = Nearest_RGB_Color(0, 0, 0);
    int back = Nearest_RGB_Color(235, 255, 255); // both popups; white only under a lit tile
    pxFgc(back);
    pxRect(p.left, p.top, p.right, p.bottom);
    pxFgc(black);
    View_Area_Dotted_Rect(p.left, p.top, p.right, p.bottom);
    const View_Area_Item *it = p.item;
    for (int i = 0; i < p.k && p.first + i < p.n; ++i) {
        int e = p.first + i;
        if (p.pictures) {
            int row_top = p.top + i * p.pitch;
            int tw = it->x2, th = it->y2;
            if (e == p.highlight) {
                pxFgc(white);
                pxRect(x_text + 3, row_top + 3, x_text + 2 + tw, row_top + 2 + th);
                pxFgc(hl_ci);
                for (int d : {1, 2}) {
                    int x0 = x_text + 3 - d, x1 = x_text + 2 + tw + d;
                    int y0 = row_top + 3 - d, y1 = row_top + 2 + th + d;
                    pxLine(x0, y0, x1, y0);
                    pxLine(x0, y1, x1, y1);
                    pxLine(x0, y0, x0, y1);
                    pxLine(x1, y0, x1, y1);
                }
            }
            pxDrawPartialTransparentDIB(it->text, 0, e * th, tw, (e + 1) * th, x_text + 3,
                                        row_top + 3, x_text + 2 + tw, row_top + 2 + th, 201, -1,
                                        255, 255, 255);
        } else {
            const auto *entries = static_cast<const View_Area_Choice *>(it->user1);
            int base = p.top + 13 + 13 * i;
            Pop_RFont(it->font);
            if (e == p.highlight) {
                pxFgc(hl_ci);
                pxRect(p.left + 2, base - 11, p.right - 2, base + 3);
                pxFgc(back);
            } else {
                pxFgc(entries[e].colour);
            }
            pxText(x_text, base, entries[e].text, -1);
            Push_RFont();
        }
    }
    if (p.bar()) {
        int pos = int(std::trunc(p.first * p.scale + 0.5));
        pxFgc(back);
        pxRect(p.right - 15, p.top + 1, p.right - 1, p.bottom - 1);
        pxFgc(black);
        View_Area_Draw_Glyph(VIEW_GLYPH_ARROW_UP, p.right - 15, p.top + 3, p.right - 3, p.top + 15);
        View_Area_Draw_Glyph(VIEW_GLYPH_ARROW_DOWN, p.right - 15, p.bottom - 15, p.right - 3,
                             p.bottom - 3);
        pxFgc(bar_ci);
        pxRect(p.right - 13, p.top + 16, p.right - 5, p.bottom - 16);
        pxFgc(back);
        pxRect(p.right - 15, p.top + 16 + pos, p.right - 3, p.top + 16 + pos + p.thumb);
        pxFgc(black);
        pxLine(p.right - 15, p.top + 16 + pos, p.right - 3, p.top + 16 + pos);
        pxLine(p.right - 15, p.top + 16 + pos + p.thumb, p.right - 3, p.top + 16 + pos + p.thumb);
        pxLine(p.right - 15, p.top + 16 + pos, p.right - 15, p.top + 16 + pos + p.thumb);
        pxLine(p.right - 3, p.top + 16 + pos, p.right - 3, p.top + 16 + pos + p.thumb);
    }
}

bool Inside_Popup(const Popup &p, int x, int y)
{
    return x >= p.left && x <= p.right && y >= p.top && y <= p.bottom;
}

// The modal loop. *index changes on Enter (the highlighted entry) or a
// click on the rows; Escape, another key or a click outside leave it.
// Enter ends the choice as a click does: the list closes and the edit does
// not move on to the next field (the caller shows the entry and
// recalculates; a list opening by itself would hide both).
void Run(Popup &p, int *index, int x_text)
{
    int hl_ci = Nearest_RGB_Color(0, 80, 150);
    int bar_ci = Nearest_RGB_Color(201, 237, 237);
    int fg;
    pxQFgc(&fg);
    int vx0, vy0, vx1, vy1;
    pxQVwp(&vx0, &vy0, &vx1, &vy1);
    pxView(p.left, p.top, p.right, p.bottom);
    Saved_Screen_Rectangle *saved = Save_Screen_Rectangle(p.left, p.top, p.right, p.bottom);
    Save_Mouse_Position();
    Pop_Mouse_Move_Restriction(p.left, p.top, p.right, p.bottom);
    p.highlight = *index;
    msStCu((p.left + p.right) / 2, p.top + p.pitch / 2 + p.pitch * (*index - p.first));
    Draw(p, x_text, hl_ci, bar_ci);
    ORV_MESSAGE msg;
    for (;;) {
        // A key already announced is handled first; with nothing more from
        // the user (or only an event for a sheet) the popup is cancelled.
        int kind = ORV_MSG_KEY;
        if (hitkey() < 0) {
            if (Platform_Input_Ended())
                break;
            InitORVMessage(&msg);
            kind = GetORVMessage(POPUP_MASK, &msg);
        }
        if (kind == ORV_MSG_KEY) {
            int key = getkey();
            if (key == KEY_UP || key == KEY_DOWN) {
                p.highlight = std::clamp(p.highlight + (key == KEY_DOWN ? 1 : -1), 0, p.n - 1);
                if (p.highlight < p.first)
                    p.first = p.highlight;
                else if (p.highlight >= p.first + p.k)
                    p.first = p.highlight - p.k + 1;
                Clamp_First(p);
                Draw(p, x_text, hl_ci, bar_ci);
                continue;
            }
            if (key == KEY_ENTER && p.highlight >= 0)
                *index = p.highlight;
            break;
        }
        if (!Inside_Popup(p, M_XPOS, M_YPOS)) {
            if (M_LEFT) {
                View_Area_Wait_Release();
                break;
            }
            p.highlight = -1;
            Draw(p, x_text, hl_ci, bar_ci);
            continue;
        }
        if (M_SCROLL && p.bar()) {
            p.first += M_SCROLL > 0 ? -1 : 1;
            Clamp_First(p);
        }
        bool on_bar = p.bar() && M_XPOS >= p.right - 14 && M_XPOS < p.right - 2;
        if (!on_bar)
            p.highlight = std::clamp((M_YPOS - p.top - 2) / p.pitch + p.first, 0, p.n - 1);
        if (M_LEFT && on_bar) {
            int pos = int(std::trunc(p.first * p.scale + 0.5));
            if (M_YPOS < p.top + 15)
                --p.first;
            else if (M_YPOS > p.bottom - 15)
                ++p.first;
            else if (M_YPOS < p.top + 16 + pos)
                p.first = 0;
            else if (M_YPOS > p.top + 16 + pos + p.thumb)
                p.first = p.n - p.k;
            Clamp_First(p);
            View_Area_Wait_Release();
        } else if (M_LEFT) {
            View_Area_Wait_Release();
            if (Inside_Popup(p, M_XPOS, M_YPOS) && p.highlight >= 0)
                *index = p.highlight;
            break;
        }
        Draw(p, x_text, hl_ci, bar_ci);
    }
    Push_Mouse_Move_Restriction();
    Restore_Mouse_Position();
    Restore_Screen_Rectangle(saved);
    pxView(vx0, vy0, vx1, vy1);
    pxFgc(fg);
}
} // namespace

int View_Area_Choice_Popup(View_Area *, View_Area_Item *it, int x, int y)
{
    if (!it->value || !it->user1 || it->aux2 <= 0)
        return 0;
    Popup p;
    p.item = it;
    p.n = it->aux2;
    int wp = it->aux + (it->aux % 2 ? 1 : 0) + 32;
    p.left = x - 7;
    p.right = p.left + wp;
    int H = 13 * p.n + 6;
    p.k = p.n;
    if (H < NPIXEL_Y - y - 30) {
        p.top = y + 5;
    } else if (H < y - 30) {
        p.top = y - H - 13;
    } else {
        bool above = y > NPIXEL_Y - y;
        int room = above ? y : NPIXEL_Y - y;
        p.k = std::max(1, (room - 48) / 13);
        H = 13 * p.k + 6;
        p.top = above ? y - H - 13 : y + 5;
    }
    p.bottom = p.top + H;
    Update_Bar(p);
    p.first = *it->value - p.k / 2;
    Clamp_First(p);
    int fg;
    pxQFgc(&fg);
    pxFgc(Nearest_Color_Index(255, 0, 0));
    View_Area_Draw_Glyph(VIEW_GLYPH_DOT, x - 7 + wp - 14, y - 9, x - 7 + wp - 4, y + 1);
    pxFgc(fg);
    Run(p, it->value, x);
    return 0;
}

int View_Area_Picture_Popup(View_Area *a, View_Area_Item *it, int x, int y)
{
    if (!it->value || it->aux2 <= 0)
        return 0;
    int X0, Y0, X1, Y1;
    View_Area_Screen_Rect(a, &X0, &Y0, &X1, &Y1);
    Popup p;
    p.item = it;
    p.pictures = true;
    p.n = it->aux2;
    p.pitch = it->y2 + 4;
    int wp = it->x2 + 20 + (it->x2 % 2 ? 1 : 0);
    int hb = it->y2 + 5 + (it->y2 % 2 == 0 ? 1 : 0);
    p.left = x;
    p.right = x + wp;
    int H = p.pitch * p.n + 6;
    int below = Y1 - y - hb, above = y - Y0;
    p.k = p.n;
    if (H < below - 7) {
        p.top = y + hb;
    } else if (H < above - 15) {
        p.top = y - H;
    } else {
        bool up = below < above - 8;
        p.k = std::max(1, up ? (above - 33) / p.pitch : (below - 25) / p.pitch);
        if (p.k * 3 < p.n && (NPIXEL_Y - y - p.pitch - 10) / p.pitch > p.k) {
            up = false;
            p.k = std::max(1, std::min((NPIXEL_Y - y - p.pitch - 10) / p.pitch, p.n / 2));
        }
        H = p.pitch * p.k + 6;
        p.top = up ? y - H : y + hb;
    }
    p.bottom = p.top + H;
    Update_Bar(p);
    p.first = *it->value - p.k / 2;
    Clamp_First(p);
    int fg;
    pxQFgc(&fg);
    pxFgc(Nearest_Color_Index(255, 0, 0));
    View_Area_Draw_Glyph(VIEW_GLYPH_DOT, x + wp - 14, y + 4, x + wp - 4, y + 15);
    pxFgc(fg);
    Run(p, it->value, x);
    return 0;
}
