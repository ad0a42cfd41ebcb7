// page_activity_cells.cpp - the activity cells of the register page being
// drawn (page_activity_cells.h).
#include "pages/page_activity_cells.h"

#include "pages/page_field_ranges.h"

// Hands out cells of one static array, so an address stays valid while further groups are
// appended; a reset zeroes the values and restarts at cell 0.
Page_Field_Table PAGE_FIELD_TABLE = {{}, -1};

void Reset_Page_Field_Table()
{
    for (int &cell : PAGE_FIELD_TABLE.cells)
        cell = 0;
    PAGE_FIELD_TABLE.current = -1;
    // The range records describe the same page's fields, so they are emptied together with the
    // cells.
    Reset_Page_Field_Rows();
}

int *Append_Page_Field(int value)
{
    int next = PAGE_FIELD_TABLE.current + 1;
    // With current at 999, next is 1000 and becomes 0, which keeps the write inside the array.
    if (next < 0 || next >= PAGE_FIELD_CAPACITY)
        next = 0;
    PAGE_FIELD_TABLE.current = next;
    PAGE_FIELD_TABLE.cells[next] = value;
    return &PAGE_FIELD_TABLE.cells[next];
}
