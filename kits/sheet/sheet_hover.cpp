// sheet_hover.cpp - the hover painter of the input-sheet kit (see
// sheet_hover.h).
//
// Mouse in area coordinates: M_XPOS - dx - origin x + scroll x (and so for
// y), with origin and displacement from the current area's hover entry and
// the scroll offsets of the current area. A record contains the mouse only
// strictly inside its rectangle: the border counts as outside.
#include "kits/sheet/sheet_hover.h"

#include <cmath>
#include <vector>

#include "kits/sheet/sheet_builders.h"
#include "platform/gui/call_always.h"
#include "platform/gui/colour.h"
#include "platform/gui/dib.h"
#include "platform/gui/font.h"
#include "platform/gui/input.h"
#include "platform/gui/screen.h"
#include "platform/gui/screen_rect_copy.h"
#include "platform/gui/scroll_area.h"
#include "toolkit/view_area.h"

// Shows tip boxes and hover pictures by polling: each run of the painter converts the mouse
// position to area coordinates, tests it against the tables and draws or removes accordingly. Two
// saved rectangles hold the screen contents underneath, and their shown flags stop repeated runs
// from drawing again. The first page area entered switches the painter on and the removal of the
// last one switches it off. The tip and button tables are filled separately and can be emptied
// while the painter stays on.
Sheet_Hover_Areas SHEET_HOVER_AREAS = {};
Sheet_Button_Tips SHEET_BUTTON_TIPS = {};
Sheet_Hover_Buttons SHEET_HOVER_BUTTONS = {};
int SHEET_HOVER_ACTIVE = 0;

namespace {
// A rectangle of the screen saved under what the painter shows.
struct Saved_Rect {
    int shown = 0;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    std::vector<unsigned char> pixels;

    // Has to run before anything is drawn in the rectangle, otherwise Restore would bring that
    // drawing back.
    void Save(int a, int b, int c, int d)
    {
        x0 = a;
        y0 = b;
        x1 = c;
        y1 = d;
        const size_t need = size_t(pxQSvR(x0, y0, x1, y1));
        // The buffer only grows, so a smaller rectangle reuses the memory of a larger one.
        if (pixels.size() < need)
            pixels.resize(need);
        pxSvRc(x0, y0, x1, y1, pixels.data());
        shown = 1;
    }
    // Uses the corners remembered by Save, so it works even when the record that caused the
    // drawing is gone from its table.
    void Restore()
    {
        pxStRc(x0, y0, x1, y1, pixels.data());
        shown = 0;
    }
};

Saved_Rect TIP_SAVED;
Saved_Rect PICTURE_SAVED;
int SHOWN_HOVER = -1; // index of the hover record shown

struct Area_Mouse {
    int mx, my;       // mouse in area coordinates
    int shift_x, shift_y; // area coordinates + shift = screen
};

Area_Mouse Mouse_In_Area()
{
    const Sheet_Area_Entry &e = SHEET_AREA_ENTRY;
    // A missing displacement variable counts as 0.
    const int dx = e.dx ? *e.dx : 0;
    const int dy = e.dy ? *e.dy : 0;
    int sx = 0, sy = 0;
    if (SHEET_AREA >= 0)
        View_Area_Inquire_Scroll(SHEET_AREA, &sx, &sy);
    Area_Mouse m;
    // With displacement 10, origin 100 and scroll 30 the shift is 80, so a mouse at screen x 200
    // has area x 120. Drawing adds the same shift to get back to the screen.
    m.shift_x = dx + e.origin_x - sx;
    m.shift_y = dy + e.origin_y - sy;
    m.mx = M_XPOS - m.shift_x;
    m.my = M_YPOS - m.shift_y;
    return m;
}

// Takes both x limits before both y limits, the field order of the records; for limits 10 and 20
// the values 11 to 19 are inside.
bool Strictly_Inside(int mx, int my, int x0, int x1, int y0, int y1)
{
    return x0 < mx && mx < x1 && y0 < my && my < y1;
}

void Draw_Tip(const Sheet_Button_Tip &tip, const Area_Mouse &m)
{
    const int cx = int(std::lround((tip.x0 + tip.x1) * 0.5)) + m.shift_x;
    // The box hangs on the element's centre line: alignment 3 puts its right edge there, any other
    // value its left edge.
    const int left = tip.alignment == 3 ? cx - tip.box_width : cx;
    const int right = tip.alignment == 3 ? cx : cx + tip.box_width;
    // Keeps 5 pixels between box and element on either side.
    const int top = tip.below ? tip.y1 + m.shift_y + 5 : tip.y0 + m.shift_y - 5 - tip.box_height;
    const int bottom = top + tip.box_height;
    TIP_SAVED.Save(left, top, right, bottom);
    // The foreground colour is remembered here and set again at the end, since the painter runs
    // between other drawing.
    int fg = 0;
    pxQFgc(&fg);
    pxFgc(Nearest_Color_Index(255, 255, 255));
    pxRect(left, top, right, bottom);
    pxFgc(Nearest_Color_Index(64, 64, 64));
    pxLine(left, top, right, top);
    pxLine(right, top, right, bottom);
    pxLine(right, bottom, left, bottom);
    pxLine(left, bottom, left, top);
    pxFgc(Nearest_Color_Index(0, 0, 0));
    Pop_RFont(0x1000);
    // Limits the loop to the size of the lines array even if a record claims more.
    const int lines = tip.line_count < SHEET_TIP_LINES ? tip.line_count : SHEET_TIP_LINES;
    for (int i = 0; i < lines; ++i)
        pxText(left + 3, top + 12 + 12 * i, tip.lines[i], -1);
    Push_RFont();
    pxFgc(fg);
}

void Draw_Hover_Picture(const Sheet_Hover_Button &b, const char *picture, const Area_Mouse &m)
{
    // The record holds a colour index, but the drawing call takes the transparent colour as RGB
    // components.
    int r = 0, g = 0, bl = 0;
    pxQCR(b.transparent, &r, &g, &bl);
    pxDrawPartialTransparentDIB(picture, 0, 0, -1, -1, b.x0 + m.shift_x, b.y0 + m.shift_y,
                                b.x1 + m.shift_x, b.y1 + m.shift_y, 201, -1, r, g, bl);
}

void Paint_Tips(const Area_Mouse &m)
{
    for (int i = 0; i < SHEET_BUTTON_TIPS.count; ++i) {
        const Sheet_Button_Tip &tip = SHEET_BUTTON_TIPS.entries[i];
        // Records of pages whose escape area is not in state 1 are passed over, even when their
        // rectangle contains the mouse.
        if (ActivState_of_Button_PS(tip.escape) != 1 ||
            !Strictly_Inside(m.mx, m.my, tip.x0, tip.x1, tip.y0, tip.y1))
            continue;
        // Drawing again while the box is up would save the box itself as the background.
        if (!TIP_SAVED.shown)
            Draw_Tip(tip, m);
        // The first matching record ends the search, so the code below runs only when the mouse is
        // over no tip element.
        return;
    }
    if (TIP_SAVED.shown)
        TIP_SAVED.Restore();
}

void Paint_Hover_Pictures(const Area_Mouse &m)
{
    bool over = false;
    for (int i = 0; i < SHEET_HOVER_BUTTONS.count; ++i) {
        const Sheet_Hover_Button &b = SHEET_HOVER_BUTTONS.entries[i];
        if (ActivState_of_Button_PS(b.escape) != 1 ||
            !Strictly_Inside(m.mx, m.my, b.x0, b.x1, b.y0, b.y1))
            continue;
        over = true;
        // Only the first run over a button saves and draws; later runs merely confirm that the
        // mouse is still there.
        if (!PICTURE_SAVED.shown) {
            PICTURE_SAVED.Save(b.x0 + m.shift_x, b.y0 + m.shift_y, b.x1 + m.shift_x,
                               b.y1 + m.shift_y);
            if (b.hover_picture)
                Draw_Hover_Picture(b, b.hover_picture, m);
            if (b.caption) {
                int fg = 0;
                pxQFgc(&fg);
                pxFgc(b.caption_colour);
                // The bold flag is taken out of the font and imitated below by a second copy of
                // the text one pixel to the right.
                Pop_RFont(b.caption_font & ~SHEET_FONT_BOLD);
                const int x = b.caption_x + m.shift_x, y = b.caption_y + m.shift_y;
                pxText(x, y, b.caption, -1);
                if (b.caption_font & SHEET_FONT_BOLD)
                    pxText(x + 1, y, b.caption, -1);
                Push_RFont();
                pxFgc(fg);
            }
        }
        SHOWN_HOVER = i; // the last record over the mouse is the shown one
    }
    if (over || !PICTURE_SAVED.shown)
        return;
    // The index is checked against the present count, because the table may have been emptied
    // since the picture was drawn.
    const Sheet_Hover_Button *shown =
        SHOWN_HOVER >= 0 && SHOWN_HOVER < SHEET_HOVER_BUTTONS.count
            ? &SHEET_HOVER_BUTTONS.entries[SHOWN_HOVER]
            : nullptr;
    if (shown && shown->normal_picture) {
        Draw_Hover_Picture(*shown, shown->normal_picture, m);
        // The normal picture has covered the hover picture, so the saved pixels are dropped by
        // clearing the flag without a restore.
        PICTURE_SAVED.shown = 0;
    } else {
        PICTURE_SAVED.Restore();
    }
    SHOWN_HOVER = -1;
}
} // namespace

void Sheet_Paint_Button()
{
    // Both passes work from one reading of the mouse, tips first.
    const Area_Mouse m = Mouse_In_Area();
    Paint_Tips(m);
    Paint_Hover_Pictures(m);
}

int Sheet_Hover_Add_Area(int escape, int area, int x0, int y0, int x1, int y1, int *dx, int *dy)
{
    if (SHEET_HOVER_AREAS.count >= SHEET_HOVER_AREA_SLOTS)
        return -1;
    const int i = SHEET_HOVER_AREAS.count++;
    SHEET_HOVER_AREAS.entries[i] = {escape, area, x0, y0, x1, y1, dx, dy};
    // Later entries find the painter already installed and only extend the table.
    if (i == 0) {
        Define_Call_Allways_Function(Sheet_Paint_Button);
        Activate_Call_Allways_Function(1);
        SHEET_HOVER_ACTIVE = 1;
    }
    return i;
}

// Entries leave in reverse order of their arrival. A call on an empty table keeps the count at 0,
// and the painter is switched off only if it was on.
void Sheet_Hover_Remove_Area()
{
    if (SHEET_HOVER_AREAS.count > 0)
        --SHEET_HOVER_AREAS.count;
    if (SHEET_HOVER_AREAS.count == 0 && SHEET_HOVER_ACTIVE) {
        Activate_Call_Allways_Function(0);
        SHEET_HOVER_ACTIVE = 0;
    }
}

int Sheet_Add_Button_Tip(const Sheet_Button_Tip &tip)
{
    if (SHEET_BUTTON_TIPS.count >= SHEET_TIP_SLOTS)
        return -1;
    SHEET_BUTTON_TIPS.entries[SHEET_BUTTON_TIPS.count] = tip;
    // Answers the index just filled; the count rises afterwards.
    return SHEET_BUTTON_TIPS.count++;
}

int Sheet_Add_Hover_Button(const Sheet_Hover_Button &button)
{
    if (SHEET_HOVER_BUTTONS.count >= SHEET_TIP_SLOTS)
        return -1;
    // Copies the record but not its strings: pictures and caption are held as pointers and must
    // stay valid as long as the entry is in use.
    SHEET_HOVER_BUTTONS.entries[SHEET_HOVER_BUTTONS.count] = button;
    return SHEET_HOVER_BUTTONS.count++;
}

void Sheet_Clear_Button_Tables()
{
    SHEET_BUTTON_TIPS.count = 0;
    SHEET_HOVER_BUTTONS.count = 0;
    // Without an index the painter cannot take a record of the next page for the picture shown; it
    // falls back to the saved pixels.
    SHOWN_HOVER = -1;
}

void Sheet_Reset_Hover()
{
    SHEET_HOVER_AREAS.count = 0;
    Sheet_Clear_Button_Tables();
    // Clearing the flags discards the saved pixels, so nothing is copied back to the screen.
    TIP_SAVED.shown = 0;
    PICTURE_SAVED.shown = 0;
    if (SHEET_HOVER_ACTIVE)
        Activate_Call_Allways_Function(0);
    SHEET_HOVER_ACTIVE = 0;
}
