// list_table_events.cpp - List_Table_Handle_Event: clicks on a list table's
// fields and buttons, its column menus, and the walk of cursor up and down
// through the rows (list_table.h).
#include <cstring>

#include "frame/mem_alloc.h"
#include "platform/gui/input.h"
#include "platform/gui/small_edit.h"
#include "toolkit/list_table.h"
#include "toolkit/view_area.h"

namespace {
const int KEY_UP = 328;
const int KEY_DOWN = 336;

bool Owns_Row(const List_Table *t, const List_Table_Row *row)
{
    for (const List_Table_Row *r = t->rows_head; r; r = r->next)
        if (r == row)
            return true;
    return false;
}

bool Owns_Column(const List_Table *t, const List_Table_Column *column)
{
    for (const List_Table_Column *c = t->columns_head; c; c = c->next)
        if (c == column)
            return true;
    return false;
}

void Delete_Row(List_Table *t, List_Table_Row *row)
{
    if (!Owns_Row(t, row))
        return;
    (row->previous ? row->previous->next : t->rows_head) = row->next;
    (row->next ? row->next->previous : t->rows_tail) = row->previous;
    if (t->cursor == row)
        t->cursor = nullptr;
    Mem_Free(__FILE__, __LINE__, "list table", row->record);
    Mem_Free(__FILE__, __LINE__, "list table", row);
    --t->count;
}

// A copy of the row's record as a new row right after it; nothing without
// memory or beyond max_rows.
void Duplicate_Row(List_Table *t, List_Table_Row *row)
{
    if (!Owns_Row(t, row) || (t->max_rows > 0 && t->count >= t->max_rows))
        return;
    auto *copy = static_cast<List_Table_Row *>(
        Mem_Calloc(__FILE__, __LINE__, "list table", 1, sizeof(List_Table_Row)));
    if (!copy)
        return;
    copy->record = Mem_Malloc(__FILE__, __LINE__, "list table", size_t(t->record_size));
    if (!copy->record) {
        Mem_Free(__FILE__, __LINE__, "list table", copy);
        return;
    }
    std::memcpy(copy->record, row->record, size_t(t->record_size));
    copy->previous = row;
    copy->next = row->next;
    (row->next ? row->next->previous : t->rows_tail) = copy;
    row->next = copy;
    ++t->count;
}

// Rounds down for negative numerators too.
int Floor_Div(int a, int b)
{
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}
} // namespace

int List_Table_Handle_Event(int table)
{
    List_Table *t = List_Table_Of(table);
    if (!t || !View_Area_Of(t->area) || t->row_height <= 0)
        return 0;
    if (!M_LEFT) {
        View_Area_Track_Hover(t->area);
        if (!M_LEFT)
            return 0;
    }
    while (M_LEFT) {
        int OX = 0, OY = 0, SX = 0, SY = 0, W = 0, H = 0;
        View_Area_Get_Screen_Origin(t->area, &OX, &OY);
        View_Area_Inquire_Scroll(t->area, &SX, &SY);
        View_Area_Get_Size(t->area, &W, &H);
        int left = OX + t->x - SX, right = OX + t->right - SX;
        int top = OY - SY + t->y - (t->columns_head ? 25 : 0);
        int bottom = OY - SY + t->y + (t->count + (t->append_on ? 1 : 0)) * t->row_height;
        if (M_XPOS < left || M_XPOS > right || M_YPOS < top || M_YPOS > bottom)
            return 0;

        LAST_SHEET_EDIT_KEY = 0;
        if (View_Area_Handle_Event(t->area) == 0) {
            View_Area_Wait_Release();
            return 1;
        }
        if (t->delete_on && t->delete_target) {
            Delete_Row(t, static_cast<List_Table_Row *>(t->delete_target));
            t->delete_target = nullptr;
            return 2;
        }
        if (t->duplicate_on && t->duplicate_target) {
            Duplicate_Row(t, static_cast<List_Table_Row *>(t->duplicate_target));
            t->duplicate_target = nullptr;
            return 2;
        }
        if (t->append_on && t->append_target) {
            t->append_target = nullptr;
            List_Table_Append_Row(table, t->template_row); // no template: zero-filled
            return 2;
        }
        if (t->columns_head && t->column_target) {
            auto *column = static_cast<List_Table_Column *>(t->column_target);
            t->column_target = nullptr;
            if (Owns_Column(t, column)) {
                COLUMN_MENU_TABLE = t;
                COLUMN_MENU_COLUMN = column;
                COLUMN_MENU.entries[0].active = column->sortable;
                COLUMN_MENU.entries[1].active = column->fillable;
                Menue_Manager(&COLUMN_MENU);
                COLUMN_MENU_TABLE = nullptr;
                COLUMN_MENU_COLUMN = nullptr;
            }
            View_Area_Finish(t->area);
            return 1;
        }

        // Cursor up or down left a field: the same field of the row above or
        // below is opened, the area scrolling by one row at its edges.
        int key = LAST_SHEET_EDIT_KEY;
        LAST_SHEET_EDIT_KEY = 0;
        if (key != KEY_UP && key != KEY_DOWN)
            return 1;
        const int step = key == KEY_UP ? -t->row_height : t->row_height;
        M_LEFT = 1;
        M_YPOS += step;
        bool direct = key == KEY_UP ? (M_YPOS > OY + 9 || SY <= 0)
                                    : (M_YPOS <= OY + H - t->row_height + 10);
        if (!direct) {
            int dx = 0, dy = step;
            View_Area_Scroll_By(t->area, &dx, &dy);
            M_YPOS -= dy;
            View_Area_Finish(t->area);
            View_Area_Inquire_Scroll(t->area, &SX, &SY);
        }
        // The walk ends at the first and at the last row (also where the
        // area cannot scroll any further).
        int row = Floor_Div(M_YPOS - (OY - SY + t->y), t->row_height);
        if (row < 0 || row >= t->count) {
            M_LEFT = 0;
            return 1;
        }
    }
    return 0;
}
