// view_area_edit.cpp - editing one field of a view area in place: number and
// text fields through the GUI library's small editors, drop-down and picture
// lists through their popups; a number field's range; then the field's
// check function.
#include <algorithm>
#include <cstring>

#include "platform/gui/message.h"
#include "platform/gui/mouse_extra.h"
#include "platform/gui/scroll_area.h"
#include "platform/gui/small_edit.h"
#include "toolkit/view_area.h"

// Answers the editor's result: non-zero when the edit moves on to the next
// field.
int View_Area_Edit_Field(View_Area *a, View_Area_Item *it)
{
    int X0, Y0, X1, Y1, sx, sy;
    View_Area_Screen_Rect(a, &X0, &Y0, &X1, &Y1);
    Inquire_Scrollable_Area_PS(a->handle, &sx, &sy);
    int xs = X0 + it->x - sx, ys = Y0 + it->y - sy;
    int r = 0;
    switch (it->kind) {
    case VIEW_ITEM_SCROLL_LIST:
        r = View_Area_Picture_Popup(a, it, xs, ys);
        if (it->check)
            it->check(nullptr, it->value ? *it->value : 0);
        break;
    case VIEW_ITEM_CHOICE_LIST:
        r = View_Area_Choice_Popup(a, it, xs, ys);
        if (it->check)
            it->check(nullptr, it->value ? *it->value : 0);
        break;
    case VIEW_ITEM_FLOAT_FIELD: {
        if (!it->number)
            return 0;
        const double before = *it->number;
        if (it->range) {
            it->range(it->range_user, &it->low, &it->high);
            it->ranged = 1;
        }
        r = Short_Edit_Float(xs - 8, ys - 14, it->text, it->number);
        if (it->ranged && !(*it->number >= it->low && *it->number <= it->high)) {
            // A refused edit changes nothing: the value before stays as it
            // was, and the field's check (which may correct a value, such as
            // a default for 0) is not run on it.
            *it->number = before;
            PrintMessage("Der Wert muß zwischen %.15g und %.15g liegen!", it->low, it->high);
            break;
        }
        if (it->check)
            it->check(it->number, 0);
        break;
    }
    case VIEW_ITEM_TEXT_FIELD: {
        // Working copy of at most 511 characters, whatever the capacity.
        char work[SHORT_EDIT_MAX_TEXT + 1];
        int capacity = std::clamp(it->aux, 0, SHORT_EDIT_MAX_TEXT);
        size_t n = strnlen(it->text, size_t(capacity));
        std::memcpy(work, it->text, n);
        work[n] = '\0';
        if (it->y2 < capacity)
            Set_Short_Edit_Text_Scrollmode(capacity);
        r = Short_Edit_Text(xs - 8, ys - 14, work, std::min(it->y2, capacity), 0);
        size_t m = strnlen(work, size_t(capacity));
        std::memcpy(it->text, work, m);
        it->text[m] = '\0';
        break;
    }
    default: return 0;
    }
    msStCu(xs, ys - 8);
    return r;
}
