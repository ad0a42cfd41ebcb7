// view_area_items.cpp - the display list of a view area: the adders of the
// nineteen item kinds, the modifiers of the last item, marks and freeing.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

#include "frame/mem_alloc.h"
#include "platform/gui/screen.h"
#include "toolkit/view_area.h"

namespace {
const int BOLD_BIT = 65536;
const int SHADOW_BIT = 131072;
const int FAINT_BIT = 262144;

char *Copy_Text(const char *text)
{
    return text ? Mem_Strdup(__FILE__, __LINE__, "view item", text) : nullptr;
}

void Grow(View_Area *a, int ex, int ey)
{
    a->extent_x = std::max(a->extent_x, ex);
    a->extent_y = std::max(a->extent_y, ey);
}

// Frees what an item owns (by kind) and the item itself.
void Delete_Item(View_Area_Item *item);

// The last item of the slot's list when it has one of the given kinds.
View_Area_Item *Last_Of_Kind(int slot, std::initializer_list<int> kinds)
{
    View_Area *a = View_Area_Of(slot);
    if (!a || !a->items_tail)
        return nullptr;
    for (int k : kinds)
        if (a->items_tail->kind == k)
            return a->items_tail;
    return nullptr;
}
} // namespace

// Text box state of the multi-line editor; made and freed in its own file.
void View_Area_Free_Text_Box_State(void *state);

namespace {
void Delete_Item(View_Area_Item *item)
{
    switch (item->kind) {
    case VIEW_ITEM_TEXT_FIELD:
    case VIEW_ITEM_TEXT_BOX: break; // the buffer is the caller's
    default: Mem_Free(__FILE__, __LINE__, "view item", item->text); break;
    }
    Mem_Free(__FILE__, __LINE__, "view item", item->note);
    if (item->kind == VIEW_ITEM_TEXT_BOX)
        View_Area_Free_Text_Box_State(item->user3);
    if (item->kind == VIEW_ITEM_CHOICE_LIST && item->release)
        item->release(item->user1);
    Mem_Free(__FILE__, __LINE__, "view item", item);
}
} // namespace

int View_Area_Split_Font(int font_arg, int all_styles, int *style)
{
    int s = 0;
    if (font_arg & BOLD_BIT) {
        s = 1;
        font_arg &= ~BOLD_BIT;
    }
    if (all_styles) {
        if (font_arg & FAINT_BIT) {
            s = 3;
            font_arg &= ~FAINT_BIT;
        }
        if (font_arg & SHADOW_BIT) {
            s = 2;
            font_arg &= ~SHADOW_BIT;
        }
    }
    if (style)
        *style = s;
    return font_arg;
}

int View_Area_Text_Width(int font, const char *text, int n)
{
    if (!text)
        return 0;
    Pop_RFont(font);
    int width = pxQTxX(text, n, nullptr, nullptr, nullptr, nullptr);
    Push_RFont();
    return width;
}

void View_Area_Format_Number(const char *format, double value, int width, char *out, int size)
{
    if (!out || size < 1)
        return;
    char full[512];
    std::snprintf(full, sizeof full, format ? format : "%g", value);
    int n = std::clamp(width, 0, size - 1);
    std::snprintf(out, size_t(n) + 1, "%s", full);
}

View_Area_Item *View_Area_New_Item(View_Area *area)
{
    void *memory = Mem_Calloc(__FILE__, __LINE__, "view item", 1, sizeof(View_Area_Item));
    auto *item = new (memory) View_Area_Item;
    if (area->items_tail)
        area->items_tail->next = item;
    else
        area->items_head = item;
    area->items_tail = item;
    return item;
}

void View_Area_Free_Items(int slot)
{
    View_Area *a = View_Area_Of(slot);
    if (!a)
        return;
    for (View_Area_Item *item = a->items_head; item;) {
        View_Area_Item *next = item->next;
        Delete_Item(item);
        item = next;
    }
    a->items_head = a->items_tail = nullptr;
    a->extent_x = a->extent_y = 0;
}

void View_Area_Add_Text(int slot, int x, int y, const char *text, int font, int colour, int align)
{
    View_Area *a = View_Area_Of(slot);
    if (!a)
        return;
    int style;
    int f = View_Area_Split_Font(font, 1, &style);
    int width = View_Area_Text_Width(f, text);
    View_Area_Item *it = View_Area_New_Item(a);
    it->kind = VIEW_ITEM_TEXT;
    it->font = f;
    it->colour = colour;
    it->x2 = style;
    it->y = y;
    it->x = align == 1 ? x - width : x;
    it->text = Copy_Text(text);
    Grow(a, it->x + width + 10, y + 10);
}

void View_Area_Add_Line(int slot, int x0, int y0, int x1, int y1, int colour)
{
    View_Area *a = View_Area_Of(slot);
    if (!a)
        return;
    View_Area_Item *it = View_Area_New_Item(a);
    it->kind = VIEW_ITEM_LINE;
    it->colour = colour;
    it->x = x0;
    it->y = y0;
    it->x2 = x1;
    it->y2 = y1;
    Grow(a, std::max(x0, x1) + 10, std::max(y0, y1) + 10);
}

void View_Area_Add_Picture(int slot, const char *file, int x0, int y0, int x1, int y1,
                           int transparent)
{
    View_Area *a = View_Area_Of(slot);
    if (!a)
        return;
    View_Area_Item *it = View_Area_New_Item(a);
    it->kind = VIEW_ITEM_PICTURE;
    it->text = Copy_Text(file);
    it->x = x0;
    it->y = y0;
    it->x2 = x1;
    it->y2 = y1;
    it->aux2 = transparent;
    Grow(a, std::max(x0, x1) + 10, std::max(y0, y1) + 10);
}

void View_Area_Add_Custom_Box(int slot, int x0, int y0, int x1, int y1, void *user,
                              View_Area_Draw_Fct draw)
{
    View_Area *a = View_Area_Of(slot);
    if (!a)
        return;
    View_Area_Item *it = View_Area_New_Item(a);
    it->kind = VIEW_ITEM_CUSTOM_BOX;
    it->x = x0;
    it->y = y0;
    it->x2 = x1;
    it->y2 = y1;
    it->user1 = user;
    it->draw = draw;
    Grow(a, std::max(x0, x1) + 10, std::max(y0, y1) + 10);
}

void View_Area_Add_Image_Box(int slot, int x, int y, const View_Area_Mask *mask, int colour)
{
    View_Area *a = View_Area_Of(slot);
    if (!a || !mask)
        return;
    View_Area_Item *it = View_Area_New_Item(a);
    it->kind = VIEW_ITEM_MASK;
    it->colour = colour;
    it->x = x;
    it->y = y;
    it->x2 = x + mask->width - 1;
    it->y2 = y + mask->height - 1;
    it->user1 = const_cast<View_Area_Mask *>(mask);
    Grow(a, std::max(x + 10, x + mask->width + 9), std::max(y + 10, y + mask->height + 9));
}

void View_Area_Add_Rotated_Text(int slot, int x, int y, const char *text, int font, int colour,
                                int angle)
{
    View_Area *a = View_Area_Of(slot);
    if (!a)
        return;
    int style;
    int f = View_Area_Split_Font(font, 0, &style);
    int width = View_Area_Text_Width(f, text);
    View_Area_Item *it = View_Area_New_Item(a);
    it->kind = VIEW_ITEM_ROTATED_TEXT;
    it->font = f;
    it->colour = colour;
    it->aux = style;
    it->x = x;
    it->y = y;
    it->y2 = angle == 90 ? 256 : angle == 180 ? 512 : angle == 270 ? 1024 : 0;
    it->text = Copy_Text(text);
    if (angle == 90 || angle == 180)
        Grow(a, x + 10, y + 10);
    else if (angle == 270)
        Grow(a, x + 10, y + width + 10);
    else
        Grow(a, x + width + 10, y + 10);
}

namespace {
View_Area_Item *Add_Toggle(int slot, int kind, int x, int y, const char *text, int font,
                           int colour, int *bound, int *activity)
{
    View_Area *a = View_Area_Of(slot);
    if (!a)
        return nullptr;
    int style;
    int f = View_Area_Split_Font(font, 0, &style);
    int width = View_Area_Text_Width(f, text);
    View_Area_Item *it = View_Area_New_Item(a);
    it->kind = kind;
    it->font = f;
    it->x2 = style;
    it->colour = colour;
    it->x = x;
    it->y = y;
    it->text = Copy_Text(text);
    it->value = bound;
    it->activity = activity;
    Grow(a, x + width + 10, y + 10);
    return it;
}
} // namespace

void View_Area_Add_Check_Box(int slot, int x, int y, const char *text, int font, int colour,
                             int *state, int *activity)
{
    Add_Toggle(slot, VIEW_ITEM_CHECK_BOX, x, y, text, font, colour, state, activity);
}

void View_Area_Add_Radio(int slot, int x, int y, const char *text, int font, int colour,
                         int own_value, int *target, int *activity)
{
    if (View_Area_Item *it =
            Add_Toggle(slot, VIEW_ITEM_RADIO, x, y, text, font, colour, target, activity))
        it->aux = own_value;
}

void View_Area_Add_Link_Text(int slot, int x, int y, const char *text, int font, int colour,
                             int align, int highlight, int value, int *target)
{
    View_Area *a = View_Area_Of(slot);
    if (!a)
        return;
    int style;
    int f = View_Area_Split_Font(font, 0, &style);
    int width = View_Area_Text_Width(f, text);
    View_Area_Item *it = View_Area_New_Item(a);
    it->kind = VIEW_ITEM_LINK_TEXT;
    it->font = f;
    it->x2 = style;
    it->colour = colour;
    it->aux2 = highlight;
    it->x = align == 1 ? x - width : x;
    it->y = y;
    it->text = Copy_Text(text);
    // The value to store and the target int ride in the user pointers.
    it->user1 = reinterpret_cast<void *>(intptr_t(value));
    it->user2 = target;
    Grow(a, it->x + width + 10, y + 10);
}

void View_Area_Add_Float_Field(int slot, int x, int y, double *value, const char *format,
                               int font, int colour, int *activity)
{
    View_Area *a = View_Area_Of(slot);
    if (!a)
        return;
    int style;
    int f = View_Area_Split_Font(font, 0, &style);
    if (f & 4096)
        f &= ~4096;
    char shown[512];
    std::snprintf(shown, sizeof shown, format ? format : "%g", 0.0);
    View_Area_Item *it = View_Area_New_Item(a);
    it->kind = VIEW_ITEM_FLOAT_FIELD;
    it->font = f;
    it->x2 = style;
    it->colour = colour;
    it->x = x;
    it->y = y;
    it->number = value;
    it->activity = activity;
    it->text = Copy_Text(format ? format : "%g");
    it->aux = int(std::strlen(shown));
    std::snprintf(shown, sizeof shown, it->text, value ? *value : 0.0);
    Grow(a, x + View_Area_Text_Width(f, shown) + 10, y + 10);
}

void View_Area_Add_Filled_Rect(int slot, int x0, int y0, int x1, int y1, int colour)
{
    View_Area *a = View_Area_Of(slot);
    if (!a)
        return;
    View_Area_Item *it = View_Area_New_Item(a);
    it->kind = VIEW_ITEM_FILLED_RECT;
    it->colour = colour;
    it->x = x0;
    it->y = y0;
    it->x2 = x1;
    it->y2 = y1;
    Grow(a, std::max(x0, x1), std::max(y0, y1));
}

void View_Area_Add_Hot_Spot(int slot, int x0, int y0, int x1, int y1, void *value, void **target)
{
    View_Area *a = View_Area_Of(slot);
    if (!a)
        return;
    View_Area_Item *it = View_Area_New_Item(a);
    it->kind = VIEW_ITEM_HOT_SPOT;
    it->x = x0;
    it->y = y0;
    it->x2 = x1;
    it->y2 = y1;
    it->user1 = value;
    it->user2 = target;
    Grow(a, x1 + 10, y0 + 10);
}

void View_Area_Add_Mark(int slot, int key)
{
    View_Area *a = View_Area_Of(slot);
    if (!a)
        return;
    View_Area_Item *it = View_Area_New_Item(a);
    it->kind = VIEW_ITEM_MARK;
    it->aux = key;
}

void View_Area_Add_Image(int slot, const void *image, int x0, int y0, int x1, int y1, int value)
{
    View_Area *a = View_Area_Of(slot);
    if (!a)
        return;
    View_Area_Item *it = View_Area_New_Item(a);
    it->kind = VIEW_ITEM_IMAGE;
    it->user1 = const_cast<void *>(image);
    it->colour = value;
    it->x = x0;
    it->y = y0;
    it->x2 = x1;
    it->y2 = y1;
    Grow(a, std::max(x0, x1) + 10, std::max(y0, y1) + 10);
}

void View_Area_Add_Text_Field(int slot, int x, int y, char *buffer, int font, int colour,
                              int *activity)
{
    View_Area *a = View_Area_Of(slot);
    if (!a || !buffer)
        return;
    int style;
    int f = View_Area_Split_Font(font, 0, &style);
    if (f & 4096)
        f &= ~4096;
    View_Area_Item *it = View_Area_New_Item(a);
    it->kind = VIEW_ITEM_TEXT_FIELD;
    it->font = f;
    it->x2 = style;
    it->colour = colour;
    it->x = x;
    it->y = y;
    it->text = buffer;
    it->activity = activity;
    it->aux = int(std::strlen(buffer));
    it->y2 = it->aux;
    Grow(a, x + View_Area_Text_Width(f, buffer) + 10, y + 10);
}

void View_Area_Add_Choice_List(int slot, int x, int y, const View_Area_Choice *entries, int font,
                               int visible, int count, int *index, int *activity)
{
    View_Area *a = View_Area_Of(slot);
    if (!a)
        return;
    int style;
    int f = View_Area_Split_Font(font, 0, &style);
    Pop_RFont(0);
    int char_w = RFONT_SPACE + RFONT_WIDTH;
    Push_RFont();
    View_Area_Item *it = View_Area_New_Item(a);
    it->kind = VIEW_ITEM_CHOICE_LIST;
    it->font = f;
    it->x2 = style;
    it->x = x;
    it->y = y;
    it->aux = visible * char_w;
    it->aux2 = count;
    it->value = index;
    it->activity = activity;
    it->user1 = const_cast<View_Area_Choice *>(entries);
    if (index && (*index < 0 || *index >= count))
        *index = 0;
    Grow(a, x + it->aux + 10, y + 10);
}

void View_Area_Add_Scroll_List(int slot, int x, int y, const char *file, int tile_w, int tile_h,
                               int count, int, int *index, int *activity)
{
    View_Area *a = View_Area_Of(slot);
    if (!a)
        return;
    View_Area_Item *it = View_Area_New_Item(a);
    it->kind = VIEW_ITEM_SCROLL_LIST;
    it->x = x;
    it->y = y;
    it->x2 = tile_w;
    it->y2 = tile_h;
    it->aux2 = count;
    it->text = Copy_Text(file);
    it->value = index;
    it->activity = activity;
    if (index && (*index < 0 || *index >= count))
        *index = 0;
    Grow(a, x + tile_w + 31, y + tile_h + 16);
}

void View_Area_Add_Bitmap_Button(int slot, int x, int y, int w, int h, const char *file,
                                 int tile_row, int transparent, int cursor, const char *tooltip,
                                 int value, int *bound, int *activity)
{
    View_Area *a = View_Area_Of(slot);
    if (!a)
        return;
    View_Area_Item *it = View_Area_New_Item(a);
    it->kind = VIEW_ITEM_BITMAP_BUTTON;
    it->x = x;
    it->y = y;
    it->x2 = x + w;
    it->y2 = y + h;
    it->text = Copy_Text(file);
    it->aux = tile_row;
    it->aux2 = transparent;
    it->colour = cursor;
    it->note = tooltip ? Mem_Strdup(__FILE__, __LINE__, "view item", tooltip) : nullptr;
    it->font = value;
    it->value = bound;
    it->activity = activity;
    Grow(a, std::max(x, x + w), std::max(y, y + h));
}

void View_Area_Pin_Picture(int slot)
{
    if (View_Area_Item *it = Last_Of_Kind(slot, {VIEW_ITEM_PICTURE}))
        it->aux = 1;
}

void View_Area_Set_Toggle_Hooks(int slot, const void *on_image, const void *off_image)
{
    if (View_Area_Item *it = Last_Of_Kind(slot, {VIEW_ITEM_CHECK_BOX, VIEW_ITEM_RADIO})) {
        it->user1 = const_cast<void *>(on_image);
        it->user2 = const_cast<void *>(off_image);
    }
}

void View_Area_Set_Hot_Spot_Cursor(int slot, int cursor)
{
    if (View_Area_Item *it = Last_Of_Kind(slot, {VIEW_ITEM_HOT_SPOT}))
        it->aux = cursor;
}

void View_Area_Set_Hot_Spot_Tip(int slot, const char *text, int font, int colour, int flag)
{
    View_Area_Item *it = Last_Of_Kind(slot, {VIEW_ITEM_HOT_SPOT});
    if (!it)
        return;
    Mem_Free(__FILE__, __LINE__, "view item", it->text);
    it->text = Copy_Text(text);
    // Font (with its bold bit), colour and flag are only kept; x2 stays the
    // hot spot's right edge.
    it->font = font;
    it->colour = colour;
    it->aux2 = flag;
}

void View_Area_Set_Text_Field_Length(int slot, int n)
{
    if (View_Area_Item *it = Last_Of_Kind(slot, {VIEW_ITEM_TEXT_FIELD}))
        it->y2 = std::min(n, it->aux);
}

void View_Area_Set_Field_Note(int slot, const char *text)
{
    if (View_Area_Item *it = Last_Of_Kind(slot, {VIEW_ITEM_FLOAT_FIELD, VIEW_ITEM_TEXT_FIELD})) {
        Mem_Free(__FILE__, __LINE__, "view item", it->note);
        it->note = text ? Mem_Strdup(__FILE__, __LINE__, "view item", text) : nullptr;
    }
}

void View_Area_Give_Choice_Entries(int slot, void (*release)(void *))
{
    if (View_Area_Item *it = Last_Of_Kind(slot, {VIEW_ITEM_CHOICE_LIST}))
        it->release = release;
}

void View_Area_Set_Field_Check(int slot, View_Area_Check_Fct check)
{
    if (View_Area_Item *it =
            Last_Of_Kind(slot, {VIEW_ITEM_CHECK_BOX, VIEW_ITEM_RADIO, VIEW_ITEM_FLOAT_FIELD,
                                VIEW_ITEM_CHOICE_LIST, VIEW_ITEM_SCROLL_LIST}))
        it->check = check;
}

double *View_Area_Set_Field_Range(int slot, double low, double high)
{
    View_Area_Item *it = Last_Of_Kind(slot, {VIEW_ITEM_FLOAT_FIELD});
    if (!it)
        return nullptr;
    it->ranged = 1;
    it->low = low;
    it->high = high;
    return it->number;
}

void View_Area_Set_Field_Range_Fct(int slot, View_Area_Range_Fct fct, const void *user)
{
    if (View_Area_Item *it = Last_Of_Kind(slot, {VIEW_ITEM_FLOAT_FIELD})) {
        it->range = fct;
        it->range_user = user;
    }
}

void View_Area_Remove_From_Mark(int slot, int key)
{
    View_Area *a = View_Area_Of(slot);
    if (!a)
        return;
    View_Area_Item *before = nullptr;
    View_Area_Item *it = a->items_head;
    while (it && !(it->kind == VIEW_ITEM_MARK && it->aux == key)) {
        before = it;
        it = it->next;
    }
    if (!it)
        return;
    while (it) {
        View_Area_Item *next = it->next;
        Delete_Item(it);
        it = next;
    }
    if (before) {
        before->next = nullptr;
        a->items_tail = before;
    } else {
        a->items_head = a->items_tail = nullptr;
    }
}
