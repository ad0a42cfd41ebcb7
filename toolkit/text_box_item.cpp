// text_box_item.cpp - the text box item of view areas: its adder, its font
// and the release of its editor state (text_box.h).
#include <algorithm>
#include <cstring>

#include "frame/mem_alloc.h"
#include "toolkit/text_box.h"

namespace {
const int FIRST_LINE_CAPACITY = 50;
const int DEFAULT_FONT = 4099;
} // namespace

// Appends a text box item (kind 19) bound to the caller's buffer of
// max_length + 1 bytes, with a new editor state. A text longer than
// max_length is cut there (the buffer's last byte becomes its end). The
// extent grows to at least (x1 + 4, y1 + 4). Answers y1 + 3, or y1 + 4 when
// the extent grew; 0 for an invalid slot or a null buffer.
int Add_Text_Box_to_Area(int slot, int x0, int y0, int x1, int y1, char *buffer, int max_length,
                         int colour, int background, int frame, int *activity)
{
    View_Area *a = View_Area_Of(slot);
    if (!a || !buffer)
        return 0;
    max_length = std::max(0, max_length);
    auto *s = static_cast<Text_Box_State *>(
        Mem_Calloc(__FILE__, __LINE__, "text box", 1, sizeof(Text_Box_State)));
    if (!s)
        Stop_Out_Of_Memory();
    // Without a line table the first layout asks for one again.
    s->lines = static_cast<char **>(
        Mem_Calloc(__FILE__, __LINE__, "text box", FIRST_LINE_CAPACITY, sizeof(char *)));
    s->line_capacity = s->lines ? FIRST_LINE_CAPACITY : 0;
    if (strnlen(buffer, size_t(max_length) + 1) > size_t(max_length))
        buffer[max_length] = '\0';
    s->max_length = max_length;
    s->length = int(strnlen(buffer, size_t(max_length)));
    s->font = DEFAULT_FONT;
    s->text = buffer;

    View_Area_Item *it = View_Area_New_Item(a);
    it->kind = VIEW_ITEM_TEXT_BOX;
    it->x = x0;
    it->y = y0;
    it->x2 = x1;
    it->y2 = y1;
    it->text = buffer;
    it->colour = colour;
    it->aux2 = background;
    it->aux = frame;
    it->activity = activity;
    it->user3 = s;
    s->item = it;
    bool grew = x1 + 4 > a->extent_x || y1 + 4 > a->extent_y;
    a->extent_x = std::max(a->extent_x, x1 + 4);
    a->extent_y = std::max(a->extent_y, y1 + 4);
    return grew ? y1 + 4 : y1 + 3;
}

void View_Area_Set_Text_Area_Mode(int slot, int font)
{
    View_Area *a = View_Area_Of(slot);
    if (!a || !a->items_tail || a->items_tail->kind != VIEW_ITEM_TEXT_BOX)
        return;
    if (auto *s = static_cast<Text_Box_State *>(a->items_tail->user3))
        s->font = font;
}

// Frees the state and its line table, never the caller's buffer.
void View_Area_Free_Text_Box_State(void *state)
{
    auto *s = static_cast<Text_Box_State *>(state);
    if (!s)
        return;
    if (CURRENT_TEXT_BOX == s)
        CURRENT_TEXT_BOX = nullptr;
    Mem_Free(__FILE__, __LINE__, "text box", s->lines);
    Mem_Free(__FILE__, __LINE__, "text box", s);
}
