// standin_list_tables.cpp - the list tables of the register pages.
//
// Stand-in: not yet complete; replaced when the list tables of the pages are
// built.
#include "pages/standin_list_tables.h"

#include <cstdio>

#include "frame/screen_palette.h"
#include "toolkit/view_area.h"

void Form_Load_Table_Section(Section_Model *, int area, int x, int *y, int line, int, int, int kind)
{
    if (!y)
        return;
    char text[64];
    std::snprintf(text, sizeof text, "Bemessungsschnittgrößen (Nachweisart %d)", kind);
    View_Area_Add_Text(area, x, *y, text, SCREEN_PALETTE.normal_text, SCREEN_PALETTE.grey, 0);
    *y += line;
}

int Load_Table_Run_Requests(Section_Model *)
{
    return 0;
}

void Load_Tables_Store_All(Section_Model *) {}

int Page9_Tables_Event(Section_Model *)
{
    return 0;
}

void Bar_Table_Store(Section_Model *, int) {}

void Bar_Group_Table_Store(Section_Model *) {}
