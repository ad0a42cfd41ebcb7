// page1_coord_table.cpp - the coordinate table of the general page as the
// main loop and the form transfer reach it.
#include "pages/page1_coord_table.h"

#include "pages/coord_table.h"
#include "toolkit/list_table.h"

int &PAGE1_COORD_TABLE = COORD_TABLE;

int Page1_Coord_Table_Event(Section_Model *)
{
    if (COORD_TABLE < 0)
        return 0;
    int r = List_Table_Handle_Event(COORD_TABLE);
    if (r == 1) {
        Coord_Table_Renumber(COORD_TABLE);
        return -1;
    }
    return r;
}

void Page1_Coord_Table_Store(Section_Model *model)
{
    if (COORD_TABLE < 0)
        return;
    Coord_Table_To_Model(COORD_TABLE, model);
    List_Table_Free(COORD_TABLE);
    COORD_TABLE = -1;
}
