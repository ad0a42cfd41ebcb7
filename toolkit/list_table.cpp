// list_table.cpp - the table of list tables, their settings and their rows:
// create, configure, append, iterate, move and free (list_table.h).
#include "toolkit/list_table.h"

#include <cstdio>
#include <cstring>

#include "frame/mem_alloc.h"
#include "platform/gui/colour.h"
#include "platform/layout/tree_view_colour_images.h"

List_Table LIST_TABLES[LIST_TABLE_SLOTS];
List_Table *COLUMN_MENU_TABLE = nullptr;
List_Table_Column *COLUMN_MENU_COLUMN = nullptr;

namespace {
bool FIRST_CREATE_DONE = false;

// The icons' colours, each palette filled once with the nearest colour
// indices.
void Fill_Icon_Palettes()
{
    struct Rgb {
        int r, g, b;
    };
    struct Palette {
        TreeView_Colour_Image *image;
        Rgb colours[7];
    } palettes[] = {
        {&TREEVIEW_ROW_DELETE,
         {{0, 0, 0}, {255, 255, 255}, {255, 255, 0}, {239, 195, 0}, {224, 160, 64}}},
        {&TREEVIEW_ROW_DUPLICATE,
         {{0, 0, 0}, {255, 255, 255}, {0, 0, 255}, {255, 138, 138}, {187, 187, 187}, {255, 0, 0}}},
        {&TREEVIEW_ROW_DUPLICATE_OFF,
         {{208, 208, 208}, {240, 240, 240}, {64, 160, 192}, {128, 192, 192}, {176, 176, 176}}},
        {&TREEVIEW_ROW_APPEND, {{0, 0, 0}, {255, 255, 255}, {255, 0, 0}}},
        {&TREEVIEW_COLUMN_MENU,
         {{0, 0, 0},
          {255, 255, 255},
          {0, 0, 255},
          {0, 128, 128},
          {128, 128, 128},
          {200, 200, 170},
          {0, 160, 192}}},
    };
    for (Palette &p : palettes)
        for (int i = 0; i < p.image->palette_count && i < 7; ++i)
            p.image->palette[i] = Nearest_RGB_Color(p.colours[i].r, p.colours[i].g, p.colours[i].b);
}

void Free_Row(List_Table_Row *row)
{
    Mem_Free(__FILE__, __LINE__, "list table", row->record);
    Mem_Free(__FILE__, __LINE__, "list table", row);
}
} // namespace

List_Table *List_Table_Of(int table)
{
    if (table < 0 || table >= LIST_TABLE_SLOTS || !LIST_TABLES[table].used)
        return nullptr;
    return &LIST_TABLES[table];
}

int List_Table_Create(int area, int y, int x, int right, int row_height, int record_size,
                      List_Table_Row_Fct draw_row)
{
    if (!FIRST_CREATE_DONE) {
        for (List_Table &t : LIST_TABLES)
            t.used = 0;
        Fill_Icon_Palettes();
        FIRST_CREATE_DONE = true;
    }
    if (record_size < 1)
        return -1;
    for (int slot = 0; slot < LIST_TABLE_SLOTS; ++slot) {
        List_Table &t = LIST_TABLES[slot];
        if (t.used)
            continue;
        t = List_Table{};
        t.used = 1;
        t.area = area;
        t.y = y;
        t.x = x;
        t.right = right;
        t.row_height = row_height;
        t.record_size = record_size;
        t.draw_row = draw_row;
        return slot;
    }
    return -1;
}

void List_Table_Set_Row_Button(int table, int which, int dx, int dy)
{
    List_Table *t = List_Table_Of(table);
    if (!t)
        return;
    auto set = [dx, dy](int &on, int &x_offset, int &y_offset) {
        on = 1;
        x_offset = dx;
        y_offset = dy;
    };
    switch (which) {
    case LIST_TABLE_DELETE: set(t->delete_on, t->delete_dx, t->delete_dy); break;
    case LIST_TABLE_DUPLICATE: set(t->duplicate_on, t->duplicate_dx, t->duplicate_dy); break;
    case LIST_TABLE_APPEND: set(t->append_on, t->append_dx, t->append_dy); break;
    case LIST_TABLE_NUMBER: set(t->number_on, t->number_dx, t->number_dy); break;
    default: break;
    }
}

void List_Table_Set_Template_Row(int table, const void *record)
{
    List_Table *t = List_Table_Of(table);
    if (!t || !record)
        return;
    if (!t->template_row) {
        t->template_row = Mem_Malloc(__FILE__, __LINE__, "list table", size_t(t->record_size));
        if (!t->template_row)
            return;
    }
    std::memcpy(t->template_row, record, size_t(t->record_size));
}

void List_Table_Set_Max_Rows(int table, int n)
{
    if (List_Table *t = List_Table_Of(table))
        t->max_rows = n;
}

void List_Table_Add_Column_Menu(int table, int x, int y, int kept, int flags, const char *format,
                                int offset)
{
    List_Table *t = List_Table_Of(table);
    if (!t || offset < 0 || size_t(offset) + sizeof(double) > size_t(t->record_size))
        return;
    auto *c = static_cast<List_Table_Column *>(
        Mem_Calloc(__FILE__, __LINE__, "list table", 1, sizeof(List_Table_Column)));
    if (!c)
        return;
    std::snprintf(c->format, sizeof c->format, "%s", format ? format : "%14.6f");
    c->x = x;
    c->y = y;
    c->kept = kept;
    c->offset = offset;
    c->sortable = (flags & LIST_TABLE_SORTABLE) != 0;
    c->fillable = (flags & LIST_TABLE_FILLABLE) != 0;
    if (t->columns_tail)
        t->columns_tail->next = c;
    else
        t->columns_head = c;
    t->columns_tail = c;
}

int List_Table_Append_Row(int table, const void *record)
{
    List_Table *t = List_Table_Of(table);
    if (!t || (t->max_rows > 0 && t->count >= t->max_rows))
        return 0;
    auto *row = static_cast<List_Table_Row *>(
        Mem_Calloc(__FILE__, __LINE__, "list table", 1, sizeof(List_Table_Row)));
    if (!row)
        return 0;
    row->record = Mem_Calloc(__FILE__, __LINE__, "list table", 1, size_t(t->record_size));
    if (!row->record) {
        Mem_Free(__FILE__, __LINE__, "list table", row);
        return 0;
    }
    if (record)
        std::memcpy(row->record, record, size_t(t->record_size));
    row->previous = t->rows_tail;
    if (t->rows_tail)
        t->rows_tail->next = row;
    else
        t->rows_head = row;
    t->rows_tail = row;
    ++t->count;
    return 1;
}

void List_Table_Clear_Rows(int table)
{
    List_Table *t = List_Table_Of(table);
    if (!t)
        return;
    for (List_Table_Row *row = t->rows_head; row;) {
        List_Table_Row *next = row->next;
        Free_Row(row);
        row = next;
    }
    t->rows_head = t->rows_tail = t->cursor = nullptr;
    t->delete_target = t->duplicate_target = nullptr;
    t->count = 0;
}

void *List_Table_First_Row(int table)
{
    List_Table *t = List_Table_Of(table);
    if (!t)
        return nullptr;
    t->cursor = t->rows_head;
    return t->cursor ? t->cursor->record : nullptr;
}

void *List_Table_Next_Row(int table)
{
    List_Table *t = List_Table_Of(table);
    if (!t || !t->cursor)
        return nullptr;
    t->cursor = t->cursor->next;
    return t->cursor ? t->cursor->record : nullptr;
}

int List_Table_Row_Count(int table)
{
    List_Table *t = List_Table_Of(table);
    return t ? t->count : 0;
}

int List_Table_Row_Index(int table, const void *record)
{
    List_Table *t = List_Table_Of(table);
    if (!t || !record)
        return 0;
    int n = 1;
    for (List_Table_Row *row = t->rows_head; row; row = row->next, ++n)
        if (row->record == record)
            return n;
    return 0;
}

void List_Table_Move(int table, int y, int x)
{
    List_Table *t = List_Table_Of(table);
    if (!t)
        return;
    int dx = x - t->x, dy = y - t->y;
    t->right += dx;
    for (List_Table_Column *c = t->columns_head; c; c = c->next) {
        c->x += dx;
        c->y += dy;
    }
    t->x = x;
    t->y = y;
}

void List_Table_Free(int table)
{
    List_Table *t = List_Table_Of(table);
    if (!t)
        return;
    List_Table_Clear_Rows(table);
    Mem_Free(__FILE__, __LINE__, "list table", t->template_row);
    for (List_Table_Column *c = t->columns_head; c;) {
        List_Table_Column *next = c->next;
        Mem_Free(__FILE__, __LINE__, "list table", c);
        c = next;
    }
    if (COLUMN_MENU_TABLE == t) {
        COLUMN_MENU_TABLE = nullptr;
        COLUMN_MENU_COLUMN = nullptr;
    }
    *t = List_Table{};
}

void List_Table_Free_Area_Tables(int area)
{
    for (int slot = 0; slot < LIST_TABLE_SLOTS; ++slot)
        if (LIST_TABLES[slot].used && LIST_TABLES[slot].area == area)
            List_Table_Free(slot);
}
