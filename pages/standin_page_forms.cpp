// standin_page_forms.cpp - the forms of register pages 3 to 6, 8 and 9.
//
// Stand-in: not yet complete; replaced page by page when the page forms are
// built. Each form adds its title line in bold and one activity cell.
#include "pages/standin_page_forms.h"

#include "beton_ec2/querschnitt/model_125.h"
#include "frame/screen_palette.h"
#include "pages/page_field_table.h"
#include "toolkit/view_area.h"

namespace {
void _Title(int area, int x, int *y, int line, const char *title)
{
    if (!y)
        return;
    Append_Page_Field(1);
    View_Area_Add_Text(area, x, *y, title, SCREEN_PALETTE.bold_text, SCREEN_PALETTE.black, 0);
    *y += line;
}
} // namespace

void Form_Page3_Cracking(Section_Model *, int area, int x, int *y, int line, int, int)
{
    _Title(area, x, y, line, "Rissnachweis");
}
void Form_Page4_Stresses(Section_Model *, int area, int x, int *y, int line, int, int)
{
    _Title(area, x, y, line, "Spannungsnachweis");
}
void Form_Page5_Fatigue(Section_Model *, int area, int x, int *y, int line, int, int)
{
    _Title(area, x, y, line, "Ermüdungsnachweis");
}
void Form_Page6_Tightness(Section_Model *, int area, int x, int *y, int line, int, int)
{
    _Title(area, x, y, line, "Dichtigkeitsnachweis");
}
void Form_Page8_Fire(Section_Model *, int area, int x, int *y, int line, int, int)
{
    _Title(area, x, y, line, "Brandbemessung");
}
void Form_Page9_Reinforcement(Section_Model *, int area, int x, int *y, int line, int, int)
{
    _Title(area, x, y, line, "Bewehrung wählen");
}

int Fire_Profile_Only(const Section_Model *model)
{
    return model && model->fire_log_profile && model->fire_profile_only ? 1 : 0;
}
