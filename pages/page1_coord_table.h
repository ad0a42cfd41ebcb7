// page1_coord_table.h - how the main loop and the form transfer reach the
// coordinate table of the general page.
#pragma once

struct Section_Model;

// The handle of the open coordinate table (the same int as COORD_TABLE),
// -1 while none is open.
extern int &PAGE1_COORD_TABLE;

// Event of the general page's area. Result: 0 no table open or the event
// lies outside it (the page area takes it); 2 rows deleted, duplicated or
// appended; -1 any other event inside the table (a cell edit, the column
// menu, a click that changed nothing), after which the rows are
// renumbered. The main loop redraws the page after 2 and -1.
int Page1_Coord_Table_Event(Section_Model *model);

// With an open table: copies its rows into the model's point lists, frees
// it and sets the handle to -1. Nothing without a table.
void Page1_Coord_Table_Store(Section_Model *model);
