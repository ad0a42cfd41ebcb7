// list_table_draw.cpp - List_Table_Draw: the items a list table adds to its
// view area (list_table.h).
#include <cstdio>

#include "platform/gui/colour.h"
#include "platform/layout/tree_view_colour_images.h"
#include "toolkit/list_table.h"
#include "toolkit/view_area.h"

namespace {
const int HOT_CURSOR = 18; // the hand over a hot spot
const int NUMBER_FONT = 4096;

// The marker the append line's hot spot stores into append_target.
int APPEND_MARKER = 0;

// Custom-box drawing of an icon with its top-left pixel at the box's
// top-left corner.
void Draw_Icon(int x0, int y0, int, int, void *image)
{
    const auto *icon = static_cast<const TreeView_Colour_Image *>(image);
    Draw_TreeViewColourImage(icon, x0 + icon->width / 2, y0 + icon->height / 2);
}

// The icon over (x, y) .. (x + width, y + height) and, when `target` is
// given, a hot spot there that stores `value` into it.
void Add_Button(int area, TreeView_Colour_Image *icon, int x, int y, void *value, void **target,
                const char *tip)
{
    View_Area_Add_Custom_Box(area, x, y, x + icon->width, y + icon->height, icon, Draw_Icon);
    if (!target)
        return;
    View_Area_Add_Hot_Spot(area, x, y, x + icon->width, y + icon->height, value, target);
    View_Area_Set_Hot_Spot_Cursor(area, HOT_CURSOR);
    if (tip)
        View_Area_Set_Hot_Spot_Tip(area, tip, NUMBER_FONT, Nearest_RGB_Color(0, 0, 0), 0);
}
} // namespace

void *List_Table_Append_Marker()
{
    return &APPEND_MARKER;
}

void List_Table_Draw(int table)
{
    List_Table *t = List_Table_Of(table);
    if (!t)
        return;
    const int background = Nearest_RGB_Color(232, 232, 232);
    const int number_colour = Nearest_RGB_Color(130, 130, 130);
    const int area = t->area;
    int top = t->y;
    int n = 1;
    for (List_Table_Row *row = t->rows_head; row; row = row->next, ++n, top += t->row_height) {
        View_Area_Add_Filled_Rect(area, t->x, row == t->rows_head ? top - 6 : top, t->right,
                                  top + t->row_height, background);
        if (t->draw_row)
            t->draw_row(1, area, t->x, top, row->record);
        if (t->delete_on)
            Add_Button(area, &TREEVIEW_ROW_DELETE, t->x + t->delete_dx, top + t->delete_dy, row,
                       &t->delete_target, "Zeile löschen");
        if (t->duplicate_on) {
            if (t->max_rows > 0 && t->count >= t->max_rows)
                Add_Button(area, &TREEVIEW_ROW_DUPLICATE_OFF, t->x + t->duplicate_dx,
                           top + t->duplicate_dy, nullptr, nullptr, nullptr);
            else
                Add_Button(area, &TREEVIEW_ROW_DUPLICATE, t->x + t->duplicate_dx,
                           top + t->duplicate_dy, row, &t->duplicate_target, "Zeile duplizieren");
        }
        if (t->number_on) {
            char number[16];
            std::snprintf(number, sizeof number, "%d:", n);
            View_Area_Add_Text(area, t->x + t->number_dx, top + t->number_dy, number, NUMBER_FONT,
                               number_colour, 1);
        }
    }
    if (t->append_on && (t->max_rows <= 0 || t->max_rows > t->count)) {
        View_Area_Add_Filled_Rect(area, t->x, top, t->right, top + t->row_height - 5, background);
        Add_Button(area, &TREEVIEW_ROW_APPEND, t->x + t->append_dx, top + t->append_dy,
                   List_Table_Append_Marker(), &t->append_target, "neue Zeile anfügen");
    }
    for (List_Table_Column *c = t->columns_head; c; c = c->next)
        Add_Button(area, &TREEVIEW_COLUMN_MENU, c->x - 14, c->y - 8, c, &t->column_target, nullptr);
}
