// list_table.h - editable tables of fixed-size records shown in a view area:
// one row per record, drawn by the caller's row function, with optional
// buttons to delete or duplicate a row, row numbers, a line to append a new
// row, and column menus that sort a column of doubles or fill it with a
// series. The tables of design internal forces, the coordinate tables of
// polygon sections and the bar tables are list tables.
//
// A table owns its rows; the caller copies records in (List_Table_Append_Row)
// and out (List_Table_First_Row / List_Table_Next_Row). Tables are named by
// their slot 0 .. LIST_TABLE_SLOTS - 1; every operation with a table number
// does nothing (result 0 or null) for a number out of range or a free slot.
//
// Coordinates are content coordinates of the table's view area.
#pragma once

#include "platform/gui/menu.h"

// One row: a copy of record_size bytes owned by the table.
struct List_Table_Row {
    void *record;
    List_Table_Row *previous;
    List_Table_Row *next;
};

// A column menu: sorts or fills the double at `offset` of every row record.
struct List_Table_Column {
    char format[36];         // format of the column's values (default "%14.6f")
    int x, y;                // centre of the menu button (content coordinates)
    int kept;                // an int kept with the column (no effect)
    int offset;              // byte offset of the double in the row record
    int sortable;            // "Spalte sortieren" offered
    int fillable;            // "Spalte belegen" offered
    List_Table_Column *next;
};

// The caller's row function: fn(1, area, x, y, record) adds the row's fields,
// bound to the record's members, with (x, y) the row's top left. Its result
// is not used.
typedef int (*List_Table_Row_Fct)(int mode, int area, int x, int y, void *record);

struct List_Table {
    int used;            // 1 while the slot is in use
    int area;            // view-area slot that shows the table
    int count;           // number of rows
    int record_size;     // bytes of one row record
    int y;               // content y of the first row's top
    int x;               // content x of the left edge
    int right;           // content x of the right edge
    int row_height;      // pixels
    void *append_target; // set by the append line's hot spot
    int max_rows;        // largest number of rows; 0 = no limit
    int delete_on, delete_dx, delete_dy;          // delete button per row
    int duplicate_on, duplicate_dx, duplicate_dy; // duplicate button per row
    int append_on, append_dx, append_dy;          // append line below the rows
    int number_on, number_dx, number_dy;          // row number (ends at the point)
    void *delete_target;    // row (List_Table_Row *) set by a delete button
    void *duplicate_target; // row set by a duplicate button
    List_Table_Row_Fct draw_row;
    List_Table_Column *columns_head, *columns_tail;
    void *column_target;    // column (List_Table_Column *) set by its button
    void *template_row;     // record copied into every appended row; null: none
    List_Table_Row *rows_head, *rows_tail;
    List_Table_Row *cursor; // row of the current iteration
};

const int LIST_TABLE_SLOTS = 55;
extern List_Table LIST_TABLES[LIST_TABLE_SLOTS];

// Decorations of List_Table_Set_Row_Button.
enum {
    LIST_TABLE_DELETE = 1,
    LIST_TABLE_DUPLICATE = 2,
    LIST_TABLE_APPEND = 3,
    LIST_TABLE_NUMBER = 4,
};
// Flags of List_Table_Add_Column_Menu.
enum { LIST_TABLE_SORTABLE = 1, LIST_TABLE_FILLABLE = 2 };

// The table and column whose menu is open; null otherwise.
extern List_Table *COLUMN_MENU_TABLE;
extern List_Table_Column *COLUMN_MENU_COLUMN;
// Centre of the fill dialog: the middle of the screen at its first opening,
// then where the user last left it ({-1, -1} before the first opening).
extern int FILL_DIALOG_CENTRE[2];
// The column menu ("Spalte sortieren" with COLUMN_SORT_MENU "aufsteigend" /
// "absteigend", "Spalte belegen").
extern MENUE_RECORD COLUMN_MENU;
extern MENUE_RECORD COLUMN_SORT_MENU;

// The slot's record when the number is in range and the slot in use, else
// null.
List_Table *List_Table_Of(int table);

// Takes the lowest free slot for a table in view area `area` with its first
// row's top at content y, between x and right, rows of row_height pixels and
// records of record_size bytes (at least 1), drawn by draw_row: no buttons,
// no columns, no template, no rows, no limit. The first call marks every slot
// free and fills the icons' palettes. Answers the slot, or -1 when all 55 are
// in use (or record_size < 1), without a message.
int List_Table_Create(int area, int y, int x, int right, int row_height, int record_size,
                      List_Table_Row_Fct draw_row);
// Switches a decoration on (which: LIST_TABLE_...) with its offset from the
// row's (x, y).
void List_Table_Set_Row_Button(int table, int which, int dx, int dy);
// Copies record into the template (made at the first call).
void List_Table_Set_Template_Row(int table, const void *record);
void List_Table_Set_Max_Rows(int table, int n);
// Appends a column menu centred on (x, y) for the double at byte `offset`
// (flags: LIST_TABLE_SORTABLE, LIST_TABLE_FILLABLE; format null: "%14.6f",
// else cut to 35 characters). A double that would not lie wholly inside the
// record adds nothing.
void List_Table_Add_Column_Menu(int table, int x, int y, int kept, int flags, const char *format,
                                int offset);
// Appends a copy of record (null: a zero-filled record) after the last row.
// Answers 1, or 0 when the row was refused: max_rows set and reached, no
// memory, or an invalid table. An import counts the refusals to tell how
// many rows did not fit.
int List_Table_Append_Row(int table, const void *record);
// Frees every row; count 0; template and columns stay.
void List_Table_Clear_Rows(int table);
// Iteration over the rows in order with the table's cursor; null at the end.
// Start anew after the rows changed.
void *List_Table_First_Row(int table);
void *List_Table_Next_Row(int table);
int List_Table_Row_Count(int table);
// 1-based position of the row whose record is `record`; 0 when none.
int List_Table_Row_Index(int table, const void *record);
// New position: right moves by the change of x, every column menu by the
// changes of x and y.
void List_Table_Move(int table, int y, int x);
// Adds the table's items (row backgrounds, rows, buttons, numbers, the
// append line, column menus) to its area; the caller finishes the area.
void List_Table_Draw(int table);
// After activity in the table's area. Answers 0 when nothing of the table
// was hit (the area's own handler is not called for a click outside the
// table), 1 when a click was handled (a field may have changed) or the
// column menu ran, 2 when the row list changed. Callers redraw after 1 and
// rebuild after 2. Cursor up and down leaving a row's field open the same
// field in the row above or below, scrolling the area by one row at its
// edges; the walk ends at the first and the last row.
int List_Table_Handle_Event(int table);
// Frees rows, template and columns; the slot becomes free.
void List_Table_Free(int table);
// List_Table_Free for every table shown in view area `area`.
void List_Table_Free_Area_Tables(int area);

// Handlers of the column menu on COLUMN_MENU_TABLE and COLUMN_MENU_COLUMN.
// The sort is stable: rows with equal values keep their order.
void List_Table_Sort_Ascending();
void List_Table_Sort_Descending();
// The dialog "Tabellenspalte belegen".
void List_Table_Fill_Column();

// The value the append line's hot spot stores into append_target.
void *List_Table_Append_Marker();

// Sorts the rows of t by the column's double (descending when non-zero),
// moving whole records between the rows; rows with equal values keep their
// order, values that are not numbers go last. Nothing happens without memory
// for the work buffers. Answers 1 when sorted, else 0.
int List_Table_Sort_Rows(List_Table *t, const List_Table_Column *column, int descending);
// Fills the column: choice 1 gives the k-th row (from 0) start + k x
// increment; choice 2 gives the rows numbered (from 1) from the smallest
// number >= first up to last start, start + increment, ...; other rows keep
// their values.
void List_Table_Fill_Rows(List_Table *t, const List_Table_Column *column, int choice,
                          double first, double last, double start, double increment);
