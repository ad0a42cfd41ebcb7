// sheet_hover_buttons.cpp - hover areas, hover buttons and tips of the
// input-sheet kit (see sheet_hover_buttons.h).
#include "kits/sheet/sheet_hover_buttons.h"

#include <algorithm>
#include <cstring>

#include "kits/sheet/sheet_builders.h"
#include "kits/sheet/sheet_picture_rect.h"
#include "platform/gui/call_always.h"
#include "platform/gui/colour.h"
#include "toolkit/view_area.h"

namespace {

const int HAND_CURSOR = 18;
const int BUTTON_HEIGHT = 18;
const int TIP_LINE_CHARS = 99; // a tip line holds 99 characters and its end

// Rectangle of the two text buttons (18 pixels high); right is the last
// pixel of the frame.
Sheet_Rect Text_Button_Rect(double x, double y, double width, int vertical_anchor,
                            int horizontal_anchor)
{
    const int xi = int(x), yi = int(y), w = int(width);
    Sheet_Rect r;
    r.left = horizontal_anchor == 1 ? xi + 1 - w : horizontal_anchor == 4 ? xi - (w - 1) / 2 : xi;
    r.top = vertical_anchor == 2 ? yi - BUTTON_HEIGHT : vertical_anchor == 4 ? yi - 9 : yi;
    r.right = r.left + w - 1;
    r.bottom = r.top + BUTTON_HEIGHT;
    return r;
}

// A fresh record of the current area's page over (left, top)..(right, bottom).
Sheet_Hover_Button New_Record(int left, int right, int top, int bottom)
{
    Sheet_Hover_Button b{};
    b.escape = SHEET_AREA_ENTRY.escape;
    b.x0 = left;
    b.x1 = right;
    b.y0 = top;
    b.y1 = bottom;
    b.transparent = WHITE_CI;
    b.caption_colour = BLACK_CI;
    return b;
}

Sheet_Hover_Button *Record(const Sheet_Hover_Button &b)
{
    const int i = Sheet_Add_Hover_Button(b);
    return i < 0 ? nullptr : &SHEET_HOVER_BUTTONS.entries[i];
}

// Frame and centred text of a framed or text button; the text's position
// goes into the record.
void Frame_And_Text(int area, const Sheet_Rect &r, int width, const char *text, int frame_colour,
                    int text_colour, Sheet_Hover_Button *b)
{
    View_Area_Add_Line(area, r.left, r.top, r.right, r.top, frame_colour);
    View_Area_Add_Line(area, r.right, r.top, r.right, r.bottom, frame_colour);
    View_Area_Add_Line(area, r.right, r.bottom, r.left, r.bottom, frame_colour);
    View_Area_Add_Line(area, r.left, r.bottom, r.left, r.top, frame_colour);
    if (!text)
        return;
    const int w = Sheet_Label_Width(text, 0);
    const int tx = w > 0 ? r.left + (width - 1 - w) / 2 : r.left + (width - 1) / 2;
    const int ty = r.top + 14;
    View_Area_Add_Text(area, tx, ty, text, 0, text_colour, 0);
    b->caption = text;
    b->caption_x = tx;
    b->caption_y = ty;
    b->caption_colour = text_colour;
}

void Hot_Spot(int area, const Sheet_Rect &r, void *user, void **target)
{
    View_Area_Add_Hot_Spot(area, r.left, r.top, r.right, r.bottom, user, target);
    View_Area_Set_Hot_Spot_Cursor(area, HAND_CURSOR);
}

} // namespace

int Sheet_Add_Hover_Area(int escape, int area, int x0, int y0, int x1, int y1, int *dx, int *dy)
{
    return Sheet_Hover_Add_Area(escape, area, x0, y0, x1, y1, dx, dy);
}

void Sheet_Enable_Button_Painter(int on)
{
    Activate_Call_Allways_Function(on && SHEET_HOVER_ACTIVE ? 1 : 0);
}

int Sheet_Remove_Hover_Area()
{
    Sheet_Hover_Remove_Area();
    if (SHEET_HOVER_AREAS.count > 0)
        return SHEET_HOVER_AREAS.count;
    Activate_Call_Allways_Function(0);
    SHEET_HOVER_ACTIVE = 0;
    return 0;
}

Sheet_Hover_Button *Sheet_Add_Hover_Picture(int area, double x, double y, double height,
                                            double width, int vertical_anchor,
                                            int horizontal_anchor, const char *picture,
                                            const char *inactive_picture,
                                            const char *hover_picture,
                                            const char *inactive_hover_picture,
                                            int transparent, void *user, void **target,
                                            int active)
{
    if (!SHEET_HOVER_ACTIVE)
        return nullptr;
    const Sheet_Rect r = Sheet_Anchored_Rect(x, y, height, width, vertical_anchor,
                                             horizontal_anchor);
    Sheet_Hover_Button b = New_Record(r.left, r.right, r.top, r.bottom);
    b.transparent = transparent;
    if (active) {
        if (picture)
            View_Area_Add_Picture(area, picture, r.left, r.top, r.right, r.bottom, transparent);
        Hot_Spot(area, r, user, target);
        b.normal_picture = picture;
        b.hover_picture = hover_picture;
    } else {
        if (inactive_picture)
            View_Area_Add_Picture(area, inactive_picture, r.left, r.top, r.right, r.bottom,
                                  transparent);
        b.normal_picture = inactive_picture;
        b.hover_picture = inactive_hover_picture;
    }
    SHEET_LAST_FIELD = {r.left, r.right, r.top, r.bottom, active};
    return b.hover_picture ? Record(b) : nullptr;
}

Sheet_Hover_Button *Sheet_Add_Framed_Button(int area, double x, double y, double width,
                                            int vertical_anchor, int horizontal_anchor,
                                            int text_colour, int frame_colour, int,
                                            const char *text, void *user, void **target,
                                            int active)
{
    if (!SHEET_HOVER_ACTIVE)
        return nullptr;
    const Sheet_Rect r = Text_Button_Rect(x, y, width, vertical_anchor, horizontal_anchor);
    Sheet_Hover_Button b = New_Record(r.left, r.right - 1, r.top, r.bottom);
    if (active) {
        Hot_Spot(area, r, user, target);
        b.caption_font = SHEET_FONT_BOLD;
    } else {
        frame_colour = Nearest_RGB_Color(196, 196, 196);
        text_colour = Nearest_RGB_Color(198, 195, 198);
    }
    Frame_And_Text(area, r, int(width), text, frame_colour, text_colour, &b);
    SHEET_LAST_FIELD = {r.left, r.right - 1, r.top, r.bottom, active};
    return text ? Record(b) : nullptr;
}

Sheet_Hover_Button *Sheet_Add_Text_Button(int area, double x, double y, double width,
                                          int vertical_anchor, int horizontal_anchor,
                                          const char *text, void *user, void **target,
                                          int active)
{
    if (!SHEET_HOVER_ACTIVE)
        return nullptr;
    const Sheet_Rect r = Text_Button_Rect(x, y, width, vertical_anchor, horizontal_anchor);
    Sheet_Hover_Button b = New_Record(r.left, r.right - 1, r.top, r.bottom);
    int frame_colour, text_colour;
    if (active) {
        View_Area_Add_Picture(area, "textbuttonbg.bmp", r.left, r.top, r.right, r.bottom,
                              WHITE_CI);
        Hot_Spot(area, r, user, target);
        frame_colour = Nearest_RGB_Color(144, 144, 144);
        text_colour = BLACK_CI;
        b.normal_picture = "TextButtonBg.bmp";
        b.hover_picture = "TextButtonBg_ro.bmp";
        b.caption_font = SHEET_FONT_BOLD;
    } else {
        View_Area_Add_Picture(area, "TextButtonBgInaktive.bmp", r.left, r.top, r.right, r.bottom,
                              WHITE_CI);
        frame_colour = Nearest_RGB_Color(196, 196, 196);
        text_colour = Nearest_RGB_Color(198, 195, 198);
        b.normal_picture = "TextButtonBgInaktive.bmp";
        b.hover_picture = "TextButtonBgInaktive_ro.bmp";
    }
    Frame_And_Text(area, r, int(width), text, frame_colour, text_colour, &b);
    SHEET_LAST_FIELD = {r.left, r.right - 1, r.top, r.bottom, active};
    return text || b.normal_picture ? Record(b) : nullptr;
}

void Sheet_Add_Tip(const char *text, int below, int alignment)
{
    if (!SHEET_HOVER_ACTIVE || SHEET_LAST_FIELD.activity == 0 || !text)
        return;
    Sheet_Button_Tip tip{};
    // Lines: split at line feeds, each cut into pieces of 99 characters.
    const char *p = text;
    while (tip.line_count < SHEET_TIP_LINES) {
        const size_t rest = std::strcspn(p, "\n");
        const size_t n = std::min(rest, size_t(TIP_LINE_CHARS));
        std::memcpy(tip.lines[tip.line_count], p, n);
        tip.lines[tip.line_count][n] = '\0';
        ++tip.line_count;
        p += n;
        if (*p == '\n')
            ++p;
        else if (*p == '\0')
            break;
    }
    int widest = 0;
    for (int i = 0; i < tip.line_count; ++i)
        widest = std::max(widest, Sheet_Label_Width(tip.lines[i], 4096));
    tip.escape = SHEET_AREA_ENTRY.escape;
    tip.x0 = SHEET_LAST_FIELD.left;
    tip.x1 = SHEET_LAST_FIELD.right;
    tip.y0 = SHEET_LAST_FIELD.top;
    tip.y1 = SHEET_LAST_FIELD.bottom;
    tip.box_width = widest + 6;
    tip.box_height = 12 * tip.line_count + 6;
    tip.below = below;
    tip.alignment = alignment;
    Sheet_Add_Button_Tip(tip);
}
