// steel_output_sheet.cpp - the steel programs' sheet "Ausdrucksteuerung"
// with its form and remarks editor (contracts in steel_output_control.h).
//
// As the concrete program's sheet (beton_ec2/ec2_oliprops_sheet.cpp): a
// display list of one view area bound to the record's fields, built anew
// after every event; field 11 is edited as a choice and a number. The
// form's items follow the application number of the current object.
#include <cstring>

#include "beton_ec2/ec2_oliprops.h"
#include "frame/standin_screen_palette.h"
#include "platform/desktop/current_object.h"
#include "platform/gui/colour.h"
#include "platform/gui/prop_sheet.h"
#include "platform/gui/screen.h"
#include "stahl_ec3/steel_output_control.h"
#include "toolkit/field_validators.h"
#include "toolkit/picture_buttons.h"
#include "toolkit/view_area.h"

namespace {
const int EVENT_AREA = 1;
const int EVENT_OK = 8;
const int EVENT_CANCEL = 9;

// Half sizes of the sheet around its centre (pixels): 369 x 584.
const int HALF_WIDTH = 185;
const int HALF_HEIGHT = 292;
const int BOX_RIGHT = 350 - 10; // heading boxes 340 pixels wide

// State of the steel sheet for the whole run (not the concrete sheet's).
struct Steel_Sheet_State {
    int centre_x = -1, centre_y = -1;
    int remarks_request = 0;
    int line_count = 0;
    int choice = 0;      // detailed combination: 0 none, 1 governing, 2 number
    double number = 1.0; // combination number of choice 2
};
Steel_Sheet_State SHEET;

bool _One_Of(int value, std::initializer_list<int> list)
{
    for (int v : list)
        if (v == value)
            return true;
    return false;
}

// The check box on field 7 below the results radios, by application.
const char *_Design_Values_Text(int application)
{
    if (_One_Of(application, {153, 154, 155, 157, 158, 161, 168, 181}))
        return "Bemessungsgrößen";
    if (_One_Of(application, {164, 166, 180}))
        return "optimierte Tabelle (FEM-Ergebnisse)";
    return nullptr;
}
} // namespace

void Steel_Output_Control_Form(Steel_Output_Control *control, int area)
{
    if (!control)
        return;
    Steel_Output_Control *c = control;
    const int normal = SCREEN_PALETTE.normal_text;
    const int bold = SCREEN_PALETTE.bold_text;
    const int black = SCREEN_PALETTE.black;
    const int heading_box = Nearest_RGB_Color(203, 248, 235);
    const int application = CurOb_Application_Number();

    View_Area_Clear(area);

    // Input log.
    View_Area_Add_Filled_Rect(area, 10, 5, BOX_RIGHT, 25, heading_box);
    View_Area_Add_Text(area, 35, 20, "Eingabeprotokoll", bold, black, 0);
    View_Area_Add_Filled_Rect(area, 30, 33, 50, 52, SCREEN_PALETTE.light_yellow);
    Add_Action_Button(area, 55, 47, &SHEET.remarks_request, "Vorbemerkungen", 0);
    char lines[32];
    _Format_Line_Count(lines, sizeof lines, SHEET.line_count);
    View_Area_Add_Text(area, 175, 47, lines, normal, black, 0);
    View_Area_Add_Check_Box(area, 55, 69, "Grafik", normal, black, &c->drawings, nullptr);
    if (c->drawings) {
        View_Area_Add_Text(area, 95, 69, "im Maßstab  1 :", normal, black, 0);
        View_Area_Add_Float_Field(area, 195, 69, &c->drawing_scale, "%5.1f", normal, black, nullptr);
        View_Area_Set_Field_Check(area, Clamp_Nonnegative);
    }
    View_Area_Add_Check_Box(area, 55, 91, "Eingabeparameter", normal, black, &c->input_parameters, nullptr);
    if (application == 152)
        View_Area_Add_Check_Box(area, 55, 113, "Bemessungskräfte", normal, black, &c->design_values, nullptr);
    else
        View_Area_Add_Check_Box(area, 55, 113, "Materialsicherheitsbeiwerte", normal, black, &c->material_factors,
                                nullptr);
    View_Area_Add_Check_Box(area, 55, 135, "zusätzliche Informationen", normal, black, &c->extra_information,
                            nullptr);
    View_Area_Add_Check_Box(area, 55, 157, "Parameter des nationalen Anhangs", normal, black, &c->annex_parameters,
                            nullptr);
    View_Area_Add_Check_Box(area, 55, 179, "Vorschriften", normal, black, &c->regulations, nullptr);

    // Results.
    View_Area_Add_Filled_Rect(area, 10, 196, BOX_RIGHT, 216, heading_box);
    View_Area_Add_Text(area, 35, 211, "Ergebnisse", bold, black, 0);
    View_Area_Add_Radio(area, 55, 238, "ausführlich", normal, black, 2, &c->detail_level, nullptr);
    View_Area_Add_Radio(area, 55, 256, "standard", normal, black, 1, &c->detail_level, nullptr);
    View_Area_Add_Radio(area, 55, 274, "minimal", normal, black, 0, &c->detail_level, nullptr);

    if (application == 150 || application == 152) {
        View_Area_Add_Check_Box(area, 55, 301, "Abschnittsnummerierung unterdrücken", normal, black,
                                &c->no_section_numbers, nullptr);
        View_Area_Finish(area);
        return;
    }
    int y = 292;
    if (application == 162) {
        View_Area_Add_Radio(area, 55, y, "maßgebender Kerbpunkt", normal, black, 4, &c->detail_level, nullptr);
        y += 27;
    } else {
        View_Area_Add_Radio(area, 55, y, "tabellarisch", normal, black, 3, &c->detail_level, nullptr);
        if (application == 181)
            View_Area_Add_Text(area, 130, y, "Ermüdung: maßgebender Kerbpunkt", normal, black, 0);
        y += 18;
        if (c->detail_level == 3) {
            View_Area_Add_Radio(area, 75, y, "maßgebende Lastkombination detailliert", normal, black, 1,
                                &SHEET.choice, nullptr);
            y += 18;
            View_Area_Add_Radio(area, 75, y, "Lastkombination detailliert: Nr.", normal, black, 2, &SHEET.choice,
                                nullptr);
            if (SHEET.choice == 2) {
                View_Area_Add_Float_Field(area, 265, y, &SHEET.number, "%4.0f", normal, black, nullptr);
                View_Area_Set_Field_Check(area, Clamp_At_Least_One);
            }
            y += 18;
            View_Area_Add_Radio(area, 75, y, "keine detaillierte Ausgabe", normal, black, 0, &SHEET.choice,
                                nullptr);
            y += 18;
        }
        View_Area_Add_Radio(area, 55, y, "maßgebende Lastkombination", normal, black, 4, &c->detail_level, nullptr);
        if (application == 181)
            View_Area_Add_Text(area, 229, y, "/ Kerbpunkt", normal, black, 0);
        y += 27;
        if (const char *text = _Design_Values_Text(application)) {
            View_Area_Add_Check_Box(area, 55, y, text, normal, black, &c->design_values, nullptr);
            y += 22;
        }
    }
    View_Area_Add_Check_Box(area, 55, y, "Zwischenergebnisse", normal, black, &c->intermediate_results, nullptr);
    y += 22;
    View_Area_Add_Check_Box(area, 55, y, "Erläuterungsskizzen", normal, black, &c->sketches, nullptr);
    y += 22;
    View_Area_Add_Check_Box(area, 55, y, "Abschnittsnummerierung unterdrücken", normal, black,
                            &c->no_section_numbers, nullptr);
    y += 27;
    View_Area_Add_Text(area, 35, y, "Toleranz im Endergebnis", normal, black, 0);
    View_Area_Add_Float_Field(area, 190, y, &c->tolerance, "%4.1f", normal, black, nullptr);
    View_Area_Set_Field_Check(area, Clamp_0_10);
    View_Area_Add_Text(area, 235, y, "%", normal, black, 0);
    View_Area_Finish(area);
}

int Steel_Edit_Preliminary_Remarks(Steel_Output_Control *control)
{
    if (!control)
        return 0;
    int ran = 0;
    if (SHEET.remarks_request) {
        control->detailed_combination = Detailed_Combination_From_Sheet(SHEET.choice, SHEET.number);
        Run_Remarks_Editor(&control->remarks);
        Detailed_Combination_To_Sheet(control->detailed_combination, &SHEET.choice, &SHEET.number);
        SHEET.remarks_request = 0;
        ran = 1;
    }
    SHEET.line_count = Wrap_Remarks_Text(control->remarks);
    return ran;
}

int Steel_Output_Control_Remarks_Lines()
{
    return SHEET.line_count;
}

void Steel_Output_Control_Sheet_Centre(int *x, int *y)
{
    if (SHEET.centre_x < 0) {
        SHEET.centre_x = NPIXEL_X / 2;
        SHEET.centre_y = NPIXEL_Y / 2;
    }
    if (x)
        *x = SHEET.centre_x;
    if (y)
        *y = SHEET.centre_y;
}

int Steel_Output_Control_Sheet(Steel_Output_Control *control)
{
    if (!control)
        return 0;
    Steel_Output_Control_Sheet_Centre(nullptr, nullptr);
    int x0 = SHEET.centre_x - HALF_WIDTH, y0 = SHEET.centre_y - HALF_HEIGHT;
    int x1 = SHEET.centre_x + HALF_WIDTH - 1, y1 = SHEET.centre_y + HALF_HEIGHT;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    SHEET.centre_x = x0 + HALF_WIDTH;
    SHEET.centre_y = y0 + HALF_HEIGHT;

    Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, "Ausdrucksteuerung", 10, 1);
    int cancel = Add_Single_Button_to_PS(x0 + 14, y1 - 29, 1, EVENT_CANCEL, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS((x0 + x1) / 2 - 10, y1 - 29, 1, nullptr, nullptr, "stahl_ausdruck");
    Add_Single_Button_to_PS(x1 - 40, y1 - 29, 1, EVENT_OK, nullptr, SYMBOLIC_OK_RASTER, 0);
    int area = View_Area_Create(x0 + 10, y0 + 42, x1 - 10, y1 - 45, 0, 0);
    int escape = Add_Escape_Area_to_PS(x0 + 10, y0 + 42, x1 - 30, y1 - 45, 1, EVENT_AREA);
    Set_Escape_Area_to_MouseMoveEvent(escape, 1);
    Move_Mouse_Cursor_to_Button_of_PS(cancel, 0, 0);
    Activate_Prop_Sheet();
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);

    Detailed_Combination_To_Sheet(control->detailed_combination, &SHEET.choice, &SHEET.number);
    Steel_Edit_Preliminary_Remarks(control);
    for (;;) {
        Steel_Output_Control_Form(control, area);
        if (Steel_Edit_Preliminary_Remarks(control))
            Steel_Output_Control_Form(control, area);
        int event = Edit_Prop_Sheet();
        if (event == EVENT_AREA)
            View_Area_Handle_Event(area);
        else if (event == EVENT_OK || event == EVENT_CANCEL)
            break;
    }

    SHEET.centre_x += dx;
    SHEET.centre_y += dy;
    View_Area_Close(area);
    Undefine_Prop_Sheet();
    control->detailed_combination = Detailed_Combination_From_Sheet(SHEET.choice, SHEET.number);
    return 0;
}
