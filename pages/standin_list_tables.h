// standin_list_tables.h - the list tables of the register pages as the main
// loop and the form transfer use them: the bar tables of page 9.
//
// Stand-in: not yet complete; replaced when the list tables of the pages are
// built. No table is ever open here, so there is nothing to store, no
// request to carry out and no event to take.
#pragma once

struct Section_Model;


// Page 9: the bar tables' event handler (as above) and their stores:
// Bar_Table_Store for table 0, 1 or 2 of a uniaxial section,
// Bar_Group_Table_Store for the groups of a biaxial one.
int Page9_Tables_Event(Section_Model *model);
void Bar_Table_Store(Section_Model *model, int table);
void Bar_Group_Table_Store(Section_Model *model);
