// register_pages.cpp - the register page drawers and the tab markers
// (register_pages.h).
#include "frame/register_pages.h"

#include <cstdio>

#include "beton_ec2/querschnitt/model_125.h"
#include "frame/program_code.h"
#include "frame/result_strip.h"
#include "frame/screen_palette.h"
#include "pages/load_table.h"
#include "pages/page2_bending_shear.h"
#include "pages/page3_cracking.h"
#include "pages/page4_stresses.h"
#include "pages/page5_fatigue.h"
#include "pages/page6_tightness.h"
#include "pages/page7_safety_strain.h"
#include "pages/page8_fire.h"
#include "pages/page_activity_cells.h"
#include "pages/page1_general.h"
#include "pages/page9_bar_tables.h"
#include "pages/page9_reinforcement.h"
#include "platform/gui/colour.h"
#include "platform/gui/drawing_state.h"
#include "platform/gui/screen.h"
#include "platform/gui/screen_glyphs.h"
#include "toolkit/view_area.h"

namespace {
const int LINE = 22; // row step of the forms
const int ROW = 18;  // short step
const int PAGE_OF_POSITION[10] = {0, 1, 2, 3, 4, 5, 6, 8, 9, 7};
const unsigned char MARKER_MASK[5] = {0x70, 0xF8, 0xF8, 0xF8, 0x70};

typedef void (*Page_Form)(Section_Model *, int, int, int *, int, int, int);

struct Page_Grid {
    Section_Model *model;
    int area;
    int x, y;     // form's left x, running y
    int width;    // usable width
    int right;    // right end of the separator lines
};

void _Refusal(const Page_Grid &g, int y0, const char *text)
{
    View_Area_Add_Text(g.area, g.x, y0 + 25, text, SCREEN_PALETTE.bold_text, SCREEN_PALETTE.red, 0);
}

void _Form(Page_Grid &g, Page_Form form)
{
    form(g.model, g.area, g.x, &g.y, LINE, ROW, g.width);
}

void _Separator(Page_Grid &g)
{
    View_Area_Add_Line(g.area, g.x, g.y, g.right, g.y, SCREEN_PALETTE.grey);
    g.y += LINE;
}

void _Table(Page_Grid &g, int kind)
{
    Form_Load_Table_Section(g.model, g.area, g.x, &g.y, LINE, ROW, g.width, kind);
}

void _Strip(Page_Grid &g, int kind)
{
    Draw_Result_Strip(g.model, g.area, g.x, &g.y, LINE, ROW, g.width, kind);
}
} // namespace

int Crack_Check_Possible(const Section_Model *m)
{
    if (!m || m->section_type == SECTION_POLYGON)
        return 0;
    return !(m->section_type == SECTION_RECTANGLE && !m->uniaxial && m->reinforcement_variant == 2);
}

int Tightness_Check_Possible(const Section_Model *m)
{
    return m && m->uniaxial && (m->section_type == SECTION_RECTANGLE || m->section_type == SECTION_SLAB);
}

int Fire_Design_Possible(const Section_Model *m)
{
    if (!m || m->section_type == SECTION_POLYGON)
        return 0;
    bool flanged = m->section_type >= SECTION_T_BEAM && m->section_type <= SECTION_I;
    return !(flanged && !m->uniaxial);
}

int Tab_Position_Of_Page(int page)
{
    for (int p = 1; p <= 9; ++p)
        if (PAGE_OF_POSITION[p] == page)
            return p;
    return 0;
}

int Page_Of_Tab_Position(int position)
{
    return position >= 1 && position <= 9 ? PAGE_OF_POSITION[position] : 0;
}

int Tab_Marker_On(const Section_Model *m, int position)
{
    if (!m)
        return 0;
    switch (Page_Of_Tab_Position(position)) {
    case 2: return m->check_bending != 0;
    case 3: return m->check_crack && Crack_Check_Possible(m);
    case 4: return m->check_stress != 0;
    case 5: return m->check_fatigue != 0;
    case 6: return m->check_tightness && Tightness_Check_Possible(m);
    case 8: return m->check_fire && Fire_Design_Possible(m);
    case 9: return m->choose_reinforcement != 0;
    case 7: return m->check_safety || m->check_strain;
    default: return 0;
    }
}

void Draw_Tab_Markers(const Section_Model *m, int current_page, int dx, int dy)
{
    Platform_Drawing_State keep;
    for (int position = 2; position <= 9; ++position) {
        int x = dx + 135 + 71 * (position - 2);
        int y = dy + (Page_Of_Tab_Position(position) == current_page ? 9 : 11);
        pxFgc(Tab_Marker_On(m, position) ? SCREEN_PALETTE.green : GetORVColor(-1));
        pxMask(x, y, x + 4, y + 4, MARKER_MASK, 1);
    }
}

void Draw_Register_Page(int page, Section_Model *m, int area, int x0, int y0, int x1, int)
{
    Reset_Page_Field_Table();
    if (!m || page < 1 || page > 9)
        return;
    Page_Grid g{m, area, x0 + (page == 1 ? 20 : 10), y0 + 25, x1 - x0 - 40, x1 - x0 - 50};
    switch (page) {
    case 1: {
        char code[3] = {0, 0, 0};
        Get_Program_Code(code);
        char text[16];
        if (code[0] == '?') // no edition of this program: its own name
            std::snprintf(text, sizeof text, "%s", PROGRAM_NAME);
        else
            std::snprintf(text, sizeof text, "K7-EC2%s", code);
        View_Area_Add_Text(area, x1 - 95, y0 + 10, text, SCREEN_PALETTE.small_text, SCREEN_PALETTE.grey, 0);
        _Form(g, Form_Page1_General);
        _Strip(g, -1);
        break;
    }
    case 2:
        _Form(g, Form_Page2_Bending_Shear);
        if (m->check_bending) {
            _Separator(g);
            _Table(g, CHECK_BENDING);
            _Strip(g, CHECK_BENDING);
        }
        break;
    case 3:
        if (!Crack_Check_Possible(m)) {
            _Refusal(g, y0, "Rissnachweis für diesen Querschnittstyp nicht möglich");
            break;
        }
        _Form(g, Form_Page3_Cracking);
        if (m->check_crack) {
            if (m->crack_width_limit) {
                _Separator(g);
                _Table(g, CHECK_CRACK);
            }
            _Strip(g, CHECK_CRACK);
        }
        break;
    case 4:
        _Form(g, Form_Page4_Stresses);
        if (m->check_stress) {
            _Separator(g);
            _Table(g, CHECK_STRESS);
            _Strip(g, CHECK_STRESS);
        }
        break;
    case 5:
        _Form(g, Form_Page5_Fatigue);
        if (m->check_fatigue) {
            _Separator(g);
            _Table(g, CHECK_FATIGUE);
            _Strip(g, CHECK_FATIGUE);
        }
        break;
    case 6:
        if (!m->uniaxial || m->section_type >= SECTION_T_BEAM) {
            _Refusal(g, y0, "Dichtigkeitsnachweis für diesen Querschnittstyp nicht möglich");
            break;
        }
        _Form(g, Form_Page6_Tightness);
        if (m->check_tightness) {
            _Separator(g);
            _Table(g, CHECK_TIGHTNESS);
            _Strip(g, CHECK_TIGHTNESS);
        }
        break;
    case 7:
        _Form(g, Form_Page7_Safety_Strain);
        if (m->check_safety) {
            _Separator(g);
            _Table(g, CHECK_SAFETY);
            _Strip(g, CHECK_SAFETY);
            g.y += 10;
        }
        if (m->check_strain) {
            _Separator(g);
            _Table(g, CHECK_STRAIN);
        }
        break;
    case 8:
        if (!Fire_Design_Possible(m)) {
            _Refusal(g, y0, "Brandbemessung für diesen Querschnittstyp nicht möglich");
            break;
        }
        _Form(g, Form_Page8_Fire);
        if (m->check_fire && !(Fire_Profile_Only(m) && !m->safety_fire_strength)) {
            _Separator(g);
            _Table(g, CHECK_FIRE);
            _Strip(g, CHECK_FIRE);
        }
        break;
    case 9:
        _Form(g, Form_Page9_Reinforcement);
        break;
    }
}
