// float_menu_cover_tools.cpp - the float-menu tools of the concrete cover
// and the minimum edge distance of the bars, with the exposure classes of
// DIN 1045-1, Table 4 (float_menu_tools.h).
#include <algorithm>
#include <cstdio>

#include "frame/screen_palette.h"
#include "pages/float_menu_tools.h"
#include "pages/tool_sheet.h"
#include "toolkit/view_area.h"

extern int TOOL_SHEET_CENTRES[8][2]; // float_menu_tools.cpp
void Float_Menu_Tools_Cover_Reset();

// DIN 1045-1:2001-07, Table 4: minimum cover c_min of reinforcing steel and
// its allowance Delta c per exposure class. X0 (no risk of corrosion) is
// not in the table: reinforced concrete is at least in class XC1, whose
// values it takes.
const Exposure_Class_Cover EXPOSURE_CLASS_COVERS[EXPOSURE_CLASS_COUNT] = {
    {"X0 ", 1.0, 1.0}, {"XC1", 1.0, 1.0}, {"XC2", 2.0, 1.5}, {"XC3", 2.0, 1.5},
    {"XC4", 2.5, 1.5}, {"XD1", 4.0, 1.5}, {"XD2", 4.0, 1.5}, {"XD3", 4.0, 1.5},
    {"XS1", 4.0, 1.5}, {"XS2", 4.0, 1.5}, {"XS3", 4.0, 1.5}};

const double TOOL_BAR_DIAMETERS_CM[12] = {0.6, 0.7, 0.8, 0.9, 1.0, 1.2, 1.4, 1.6, 2.0, 2.5, 2.8, 3.2};

namespace {
const Cover_Values COVER_START = {3, 1, 1, 5, 0.0, 0.0};
const Edge_Distance_Own EDGE_START = {2, 0.0};
} // namespace

Cover_Values COVER_VALUES = COVER_START;
Edge_Distance_Own EDGE_DISTANCE_OWN = EDGE_START;

void Float_Menu_Tools_Cover_Reset()
{
    COVER_VALUES = COVER_START;
    EDGE_DISTANCE_OWN = EDGE_START;
}

void Tool_Cover_From_Class(int k, int bar, double *min_c, double *delta_c)
{
    k = std::clamp(k, 0, EXPOSURE_CLASS_COUNT - 1);
    bar = std::clamp(bar, 0, 11);
    // DIN 1045-1, 6.3 (4): c_min at least the bar diameter (bond).
    if (min_c)
        *min_c = std::max(EXPOSURE_CLASS_COVERS[k].c_min, TOOL_BAR_DIAMETERS_CM[bar]);
    if (delta_c)
        *delta_c = k <= 1 ? 1.0 : EXPOSURE_CLASS_COVERS[k].delta_c;
}

namespace {
const char *const DIAMETER_TEXTS[13] = {" 6", " 7", " 8", " 9", "10", "12", "14", "16",
                                        "20", "25", "28", "32", " 0"};
int ON = 1, OFF = 0;

int _Class_Index(int number)
{
    return number < 1 ? 3 : std::min(number - 1, EXPOSURE_CLASS_COUNT - 1);
}

// Working state of both sheets.
struct Cover_State {
    Cover_Values v;
    int class_index;
    int stirrup_index; // edge distance only
    int edge;          // 1 the edge-distance sheet
    double nom_c, result;
    int class_active, entered;
    View_Area_Choice classes[EXPOSURE_CLASS_COUNT];
    View_Area_Choice bars[13];
};

void _Recompute(void *p)
{
    Cover_State &s = *static_cast<Cover_State *>(p);
    s.v.bar_index = std::clamp(s.v.bar_index, 0, 11);
    s.stirrup_index = std::clamp(s.stirrup_index, 0, 12);
    s.class_index = std::clamp(s.class_index, 0, EXPOSURE_CLASS_COUNT - 1);
    if (s.v.from_table)
        Tool_Cover_From_Class(s.class_index, s.v.bar_index, &s.v.min_c, &s.v.delta_c);
    else if (s.edge)
        s.v.min_c = std::max(s.v.min_c, TOOL_BAR_DIAMETERS_CM[s.v.bar_index]);
    s.nom_c = s.v.min_c + s.v.delta_c;
    const double d_sl = s.stirrup_index < 12 ? TOOL_BAR_DIAMETERS_CM[s.stirrup_index] : 0.0;
    s.result = s.edge ? d_sl + s.nom_c + TOOL_BAR_DIAMETERS_CM[s.v.bar_index] / 2.0 : s.nom_c;
    s.class_active = s.v.from_table && s.v.selectable;
    s.entered = !s.v.from_table;
}

void _Text(int slot, int x, int y, const char *t, int colour = -1)
{
    const Screen_Palette &p = SCREEN_PALETTE;
    View_Area_Add_Text(slot, x, y, t, p.normal_text, colour < 0 ? p.black : colour, 0);
}

void _Build(int slot, void *p)
{
    Cover_State &s = *static_cast<Cover_State *>(p);
    const Screen_Palette &c = SCREEN_PALETTE;
    for (int i = 0; i < EXPOSURE_CLASS_COUNT; ++i)
        s.classes[i] = {c.black, EXPOSURE_CLASS_COVERS[i].name};
    for (int i = 0; i < 13; ++i)
        s.bars[i] = {i == 12 ? c.red : c.black, DIAMETER_TEXTS[i]};
    int y = 22;
    if (!s.edge) {
        _Text(slot, 12, y, "DIN 1045-1, 6.3(4)", c.brown);
        y += 30;
    }
    View_Area_Add_Check_Box(slot, 30, y, s.edge ? "min c, úc für Expositionsklasse"
                                                 : "min c, úc aus Tab. 4, DIN 1045-1 für",
                            c.normal_text, c.black, &s.v.from_table, &ON);
    y += 26;
    if (!s.edge)
        _Text(slot, 30, y, "Expositionsklasse");
    if (s.class_active)
        View_Area_Add_Choice_List(slot, 200, y, s.classes, c.normal_text, 3, EXPOSURE_CLASS_COUNT,
                                  &s.class_index, &ON);
    y += 30;
    _Text(slot, 12, y, s.edge ? "Hauptbewehrung d" : "Stabdurchmesser d");
    View_Area_Add_Choice_List(slot, 200, y, s.bars, c.normal_text, 2, 12, &s.v.bar_index, &ON);
    _Text(slot, 240, y, "mm", c.mid_grey);
    y += 30;
    if (s.edge) {
        _Text(slot, 12, y, "Bügel d");
        View_Area_Add_Choice_List(slot, 200, y, s.bars, c.normal_text, 2, 13, &s.stirrup_index, &ON);
        _Text(slot, 240, y, "mm", c.mid_grey);
        y += 30;
    }
    const int colour = s.entered ? c.black : c.blue;
    _Text(slot, 12, y, "min c");
    View_Area_Add_Float_Field(slot, 200, y, &s.v.min_c, "%5.1f", c.normal_text, colour, s.entered ? &ON : &OFF);
    _Text(slot, 260, y, "cm", c.mid_grey);
    y += 30;
    _Text(slot, 12, y, "úc");
    View_Area_Add_Float_Field(slot, 200, y, &s.v.delta_c, "%5.1f", c.normal_text, colour,
                              s.entered ? &ON : &OFF);
    _Text(slot, 260, y, "cm", c.mid_grey);
    y += 36;
    char v[32];
    std::snprintf(v, sizeof v, "%5.1f", s.nom_c);
    _Text(slot, 12, y, "nom c =");
    _Text(slot, 200, y, v, c.blue);
    _Text(slot, 260, y, "cm", c.mid_grey);
    if (s.edge) {
        y += 30;
        std::snprintf(v, sizeof v, "%5.1f", s.result);
        _Text(slot, 12, y, "min hs =");
        _Text(slot, 200, y, v, c.blue);
        _Text(slot, 260, y, "cm", c.mid_grey);
    }
}

void _Finish(int ok, double value, int menu)
{
    if (ok) {
        FLOAT_EXTERN_VALUE = value;
        GET_FLOAT_EXTERN_MODE = 1;
    } else {
        GET_FLOAT_EXTERN_MODE = 0;
    }
    Set_Prop_Sheet_Float_Menue(Page_Float_Menu(menu));
}

// Writes the sheet's inputs back into the remembered record.
void _Keep(const Cover_State &s, Cover_Values *to)
{
    const int number = to->class_number;
    *to = s.v;
    to->class_number = s.v.selectable ? s.class_index + 1 : number;
}
} // namespace

void Tool_Concrete_Cover()
{
    Cover_State s{};
    s.v = COVER_VALUES;
    s.class_index = _Class_Index(s.v.class_number);
    const Tool_Sheet sheet{"TOOL: BETONDECKUNG", 340, 330, "cv übernehmen", _Recompute, _Build};
    const int ok = Tool_Sheet_Run(sheet, &s, &TOOL_SHEET_CENTRES[4][0], &TOOL_SHEET_CENTRES[4][1]);
    if (ok)
        _Keep(s, &COVER_VALUES);
    _Finish(ok, s.result, 6);
}

void Tool_Min_Edge_Distance()
{
    Cover_Values *record = static_cast<Cover_Values *>(Float_Menu_Entry_Data());
    if (!record) {
        GET_FLOAT_EXTERN_MODE = 0;
        return;
    }
    Cover_State s{};
    s.v = *record;
    s.edge = 1;
    s.class_index = _Class_Index(s.v.class_number);
    s.stirrup_index = EDGE_DISTANCE_OWN.stirrup_index;
    const Tool_Sheet sheet{"TOOL: MINIMALER STAHLRANDABSTAND", 340, 360, "hs übernehmen", _Recompute, _Build};
    const int ok = Tool_Sheet_Run(sheet, &s, &TOOL_SHEET_CENTRES[5][0], &TOOL_SHEET_CENTRES[5][1]);
    if (ok) {
        _Keep(s, record);
        EDGE_DISTANCE_OWN.stirrup_index = s.stirrup_index;
        EDGE_DISTANCE_OWN.nom_c = s.nom_c;
    }
    _Finish(ok, s.result, 5);
}
