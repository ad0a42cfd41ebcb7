// standin_page9_form.cpp - the form of register page 9.
//
// Stand-in: not yet complete; replaced when page 9 is built. The form adds
// its title line in bold and one activity cell.
#include "pages/standin_page9_form.h"

#include "frame/screen_palette.h"
#include "pages/page_field_table.h"
#include "toolkit/view_area.h"

void Form_Page9_Reinforcement(Section_Model *, int area, int x, int *y, int line, int, int)
{
    if (!y)
        return;
    Append_Page_Field(1);
    View_Area_Add_Text(area, x, *y, "Bewehrung wählen", SCREEN_PALETTE.bold_text, SCREEN_PALETTE.black, 0);
    *y += line;
}
