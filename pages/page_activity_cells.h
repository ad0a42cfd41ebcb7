// page_activity_cells.h - the activity cells of the register page being drawn.
//
// Every item of a page form passes the address of one cell as its activity:
// 1 the items bound to it are editable, 0 display only. The cells live as
// long as the page's items (until the page is drawn again), so no form keeps
// activity ints of its own. The page drawer empties the table before each
// form.
#pragma once

const int PAGE_FIELD_CAPACITY = 1000;
struct Page_Field_Table {
    int cells[PAGE_FIELD_CAPACITY];
    int current; // index of the last appended cell, -1 when empty
};
extern Page_Field_Table PAGE_FIELD_TABLE;

// Empties the table: current index -1, every cell 0.
void Reset_Page_Field_Table();

// Opens an activity group: stores `value` in the cell after the current one
// (999 wraps to 0) and makes it current. Result: the cell, for binding the
// group's items to it.
int *Append_Page_Field(int value);
