// standin_list_tables.h - the list tables of the register pages as the main
// loop and the form transfer use them: the coordinate table of page 1 and
// the bar tables of page 9 (Page1_Coord_Table_Event's result is that of
// Load_Table_Run_Requests, pages/load_table_import.h).
//
// Stand-in: not yet complete; replaced when the list tables of the pages are
// built. No table is ever open here, so there is nothing to store, no
// request to carry out and no event to take.
#pragma once

struct Section_Model;

// Page 1: the coordinate table's event handler (result as
// Load_Table_Run_Requests: 1, 2 or -1 changed, 0 not taken) and its store.
int Page1_Coord_Table_Event(Section_Model *model);
void Page1_Coord_Table_Store(Section_Model *model);

// Page 9: the bar tables' event handler (as above) and their stores:
// Bar_Table_Store for table 0, 1 or 2 of a uniaxial section,
// Bar_Group_Table_Store for the groups of a biaxial one.
int Page9_Tables_Event(Section_Model *model);
void Bar_Table_Store(Section_Model *model, int table);
void Bar_Group_Table_Store(Section_Model *model);
