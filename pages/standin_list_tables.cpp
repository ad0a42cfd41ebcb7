// standin_list_tables.cpp - the list tables of the register pages.
//
// Stand-in: not yet complete; replaced when the list tables of the pages are
// built.
#include "pages/standin_list_tables.h"


int Page9_Tables_Event(Section_Model *)
{
    return 0;
}

void Bar_Table_Store(Section_Model *, int) {}

void Bar_Group_Table_Store(Section_Model *) {}
