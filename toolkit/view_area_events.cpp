// view_area_events.cpp - View_Area_Handle_Event: after the GUI library has
// reported activity in an area, wait out the hover, then turn the next click
// or short key into a change of the caller's variables.
#include "platform/gui/input.h"
#include "platform/gui/mouse_extra.h"
#include "platform/gui/scroll_area.h"
#include "toolkit/text_box.h"
#include "toolkit/view_area.h"

namespace {
const int KEY_ESCAPE = 27;
const int KEY_ENTER = 13;
const int KEY_F1 = 315;

bool In(int v, int lo, int hi) { return v >= lo && v <= hi; }

// A short key waiting over an area without a click. Answers 1 when its
// target was set (the key is taken), else 0 (the key stays).
int Handle_Short_Key(View_Area *a)
{
    if (!View_Area_Any_Short_Key())
        return 0;
    int key = hitkey();
    if (key < 0)
        return 0;
    int *target = nullptr;
    int value = 0;
    if (key == KEY_ESCAPE && SHEET_SHORT_KEYS.break_key) {
        target = a->break_target;
        value = a->break_value;
    } else if (key == KEY_ENTER && SHEET_SHORT_KEYS.ok_key) {
        target = a->ok_target;
        value = a->ok_value;
    } else if (key == KEY_F1 && SHEET_SHORT_KEYS.help_key) {
        target = a->help_target;
        value = a->help_value;
    } else {
        return 0;
    }
    if (!target)
        return 0;
    *target = value;
    getkey();
    return 1;
}

// Width of a field as the hit test and the scrolling into view measure it.
int Field_Width(const View_Area_Item *it)
{
    switch (it->kind) {
    case VIEW_ITEM_FLOAT_FIELD: {
        char shown[512];
        View_Area_Format_Number(it->text, it->number ? *it->number : 0.0, it->aux, shown,
                                sizeof shown);
        return View_Area_Text_Width(it->font, shown);
    }
    case VIEW_ITEM_TEXT_FIELD: return (View_Area_Text_Width(it->font, "X") + 1) * it->y2;
    case VIEW_ITEM_CHOICE_LIST: return it->aux + 18;
    default: return 0;
    }
}

bool Is_Field(const View_Area_Item *it)
{
    return it->kind == VIEW_ITEM_FLOAT_FIELD || it->kind == VIEW_ITEM_TEXT_FIELD ||
           it->kind == VIEW_ITEM_CHOICE_LIST || it->kind == VIEW_ITEM_SCROLL_LIST;
}

// Scrolls a chained field into view (offsets stored, handed to the library,
// sliders set) and redraws when the offsets changed.
void Make_Visible(View_Area *a, const View_Area_Item *it)
{
    int X0, Y0, X1, Y1, sx, sy;
    View_Area_Screen_Rect(a, &X0, &Y0, &X1, &Y1);
    Inquire_Scrollable_Area_PS(a->handle, &sx, &sy);
    int w;
    if (it->kind == VIEW_ITEM_FLOAT_FIELD) {
        w = Field_Width(it);
        if (w % 2)
            ++w;
        w += 2;
    } else if (it->kind == VIEW_ITEM_SCROLL_LIST) {
        w = it->x2 + 20;
    } else {
        w = Field_Width(it);
    }
    int nx = it->x - sx < 9 ? it->x - 9 : sx;
    if (X0 + it->x - nx + w + 5 >= X1)
        nx = it->x + X0 + 6 + w - X1;
    int ny = it->y - sy < 13 ? it->y - 13 : sy;
    if (Y0 + it->y - ny + 4 >= Y1)
        ny = it->y + Y0 + 5 - Y1;
    nx = nx < 0 ? 0 : nx;
    ny = ny < 0 ? 0 : ny;
    if (nx == sx && ny == sy)
        return;
    a->scroll_x = nx;
    a->scroll_y = ny;
    View_Area_Apply_Scroll(a);
    View_Area_Redraw(a);
}

// Edits the clicked field and the chain of fields after it while the edits
// move on. Answers 1.
int Edit_Chain(View_Area *a, View_Area_Item *it)
{
    View_Area_Wait_Release();
    // Keys pressed before the click are thrown away; the script's keys after
    // it are the user's typing into the field.
    Platform_Drop_Announced_Keys();
    int r = View_Area_Edit_Field(a, it);
    View_Area_Item *last = it;
    while (r) {
        View_Area_Item *next = last->next;
        while (next && !(Is_Field(next) && View_Area_Item_Active(next)))
            next = next->next;
        if (!next)
            break;
        Make_Visible(a, next);
        r = View_Area_Edit_Field(a, next);
        last = next;
    }
    View_Area_Redraw(a);
    return 1;
}
} // namespace

void View_Area_Wait_Release()
{
    // A scripted click holds the button only until the next mouse query.
    while (M_LEFT)
        Get_Mouse_Event();
}

// Handles one transaction on the area: hover, then at most one click (with
// its chain of edits) or one short key. Answers 0 when nothing changed (or
// the slot is invalid), 1 when a bound value may have changed or a short-key
// target was set.
int View_Area_Handle_Event(int slot)
{
    View_Area *a = View_Area_Of(slot);
    if (!a)
        return 0;
    if (!M_LEFT)
        View_Area_Track_Hover(slot);
    if (getkeymask() == 1)
        return 0;
    if (!M_LEFT)
        return Handle_Short_Key(a);

    int X0, Y0, X1, Y1, sx, sy;
    View_Area_Screen_Rect(a, &X0, &Y0, &X1, &Y1);
    Inquire_Scrollable_Area_PS(a->handle, &sx, &sy);
    const int mx = M_XPOS, my = M_YPOS;

    bool reset = false;
    for (View_Area_Item *it = a->items_head; it; it = it->next) {
        int *target = static_cast<int *>(it->user2);
        if (it->kind == VIEW_ITEM_LINK_TEXT && target && *target != 0) {
            *target = 0;
            reset = true;
        }
    }

    for (View_Area_Item *it = a->items_head; it; it = it->next) {
        int xs = X0 + it->x - sx, ys = Y0 + it->y - sy;
        int x2s = X0 + it->x2 - sx, y2s = Y0 + it->y2 - sy;
        bool reacts = View_Area_Item_Active(it);
        switch (it->kind) {
        case VIEW_ITEM_CHECK_BOX:
        case VIEW_ITEM_RADIO: {
            if (!reacts)
                break;
            int w = it->text ? View_Area_Text_Width(it->font, it->text) : -9;
            if (!In(mx, xs - 20, xs + w) || !In(my, ys - 10, ys + 2))
                break;
            int now = 0;
            if (it->value) {
                if (it->kind == VIEW_ITEM_CHECK_BOX)
                    *it->value = *it->value == 0 ? 1 : 0;
                else
                    *it->value = it->aux;
                now = *it->value;
            }
            if (it->check)
                it->check(nullptr, now);
            View_Area_Redraw(a);
            View_Area_Wait_Release();
            return 1;
        }
        case VIEW_ITEM_LINK_TEXT: {
            int w = View_Area_Text_Width(it->font, it->text);
            if (!In(mx, xs - 2, xs + w + 2) || !In(my, ys - 9, ys + 2))
                break;
            if (int *t = static_cast<int *>(it->user2))
                *t = int(reinterpret_cast<intptr_t>(it->user1));
            View_Area_Redraw(a);
            View_Area_Wait_Release();
            return 1;
        }
        case VIEW_ITEM_FLOAT_FIELD:
        case VIEW_ITEM_TEXT_FIELD:
        case VIEW_ITEM_CHOICE_LIST: {
            if (!reacts)
                break;
            int w = Field_Width(it);
            if (!In(mx, xs - 6, xs + w + 6) || !In(my, ys - 13, ys + 5))
                break;
            if (it->y - sy < 12 || ys + 2 >= Y1)
                break; // partly outside: scroll it into view first
            return Edit_Chain(a, it);
        }
        case VIEW_ITEM_SCROLL_LIST:
            if (!reacts || !In(mx, xs, xs + it->x2 + 20) || !In(my, ys, ys + it->y2 + 5))
                break;
            return Edit_Chain(a, it);
        case VIEW_ITEM_HOT_SPOT:
            if (!In(mx, xs, x2s) || !In(my, ys, y2s))
                break;
            if (auto **t = static_cast<void **>(it->user2))
                *t = it->user1;
            View_Area_Redraw(a);
            View_Area_Wait_Release();
            return 1;
        case VIEW_ITEM_BITMAP_BUTTON:
            if (!reacts || !In(mx, xs, x2s) || !In(my, ys, y2s))
                break;
            View_Area_Draw_Button_Tile(a, it, 3);
            View_Area_Wait_Release();
            View_Area_Draw_Button_Tile(a, it, 1);
            if (it->value)
                *it->value = it->font;
            View_Area_Redraw(a);
            return 1;
        case VIEW_ITEM_TEXT_BOX:
            if (!In(mx, xs, x2s) || !In(my, ys, y2s))
                break;
            return Text_Editor_Edit(a, it);
        default: break;
        }
    }
    if (reset)
        View_Area_Redraw(a);
    View_Area_Wait_Release();
    return reset ? 1 : 0;
}
