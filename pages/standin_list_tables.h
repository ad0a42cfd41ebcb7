// standin_list_tables.h - the list tables of the register pages as the main
// loop and the form transfer use them: the design-force tables of pages 2
// to 8 and the bar tables of page 9.
//
// Stand-in: not yet complete; replaced when the list tables of the pages are
// built. No table is ever open here, so there is nothing to store, no
// request to carry out and no event to take.
#pragma once

struct Section_Model;

// Adds the design-force table of check type `kind` below a page form at
// (x, *y) in view area `area`; *y comes back below it. The stand-in adds
// one grey line naming the table.
void Form_Load_Table_Section(Section_Model *model, int area, int x, int *y, int line, int row,
                             int width, int kind);

// Carries out the requests of the design-force tables' buttons. Result: -1
// when any request was handled (the forces changed), 0 when none was
// pending (the page area takes the event). The stand-in has none: 0.
int Load_Table_Run_Requests(Section_Model *model);

// Stores every open design-force table into the model and closes it.
void Load_Tables_Store_All(Section_Model *model);

// Page 9: the bar tables' event handler (as above) and their stores:
// Bar_Table_Store for table 0, 1 or 2 of a uniaxial section,
// Bar_Group_Table_Store for the groups of a biaxial one.
int Page9_Tables_Event(Section_Model *model);
void Bar_Table_Store(Section_Model *model, int table);
void Bar_Group_Table_Store(Section_Model *model);
