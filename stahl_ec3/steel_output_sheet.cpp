// steel_output_sheet.cpp - the steel programs' sheet "Ausdrucksteuerung"
// with its form and remarks editor (contracts in steel_output_control.h).
//
// As the concrete program's sheet (beton_ec2/ec2_oliprops_sheet.cpp): a
// display list of one view area bound to the record's fields, built anew
// after every event; field 11 is edited as a choice and a number. The
// form's items follow the application number of the current object.
#include <initializer_list>

#include "beton_ec2/ec2_oliprops.h"
#include "frame/screen_palette.h"
#include "platform/desktop/current_object.h"
#include "platform/gui/colour.h"
#include "stahl_ec3/steel_output_control.h"
#include "toolkit/field_validators.h"
#include "toolkit/picture_buttons.h"
#include "toolkit/view_area.h"

namespace {
// Half width of the sheet around its centre (pixels): 369 x 584.
const int HALF_WIDTH = 185;
const int BOX_RIGHT = 350 - 10; // heading boxes 340 pixels wide

// State of the steel sheet for the whole run (not the concrete sheet's).
Output_Sheet_State SHEET;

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
    return control ? Output_Sheet_Remarks(&SHEET, &control->detailed_combination, &control->remarks) : 0;
}

int Steel_Output_Control_Remarks_Lines()
{
    return SHEET.line_count;
}

void Steel_Output_Control_Sheet_Centre(int *x, int *y)
{
    Output_Sheet_Centre(&SHEET, x, y);
}

int Steel_Output_Control_Sheet(Steel_Output_Control *control)
{
    if (!control)
        return 0;
    const Output_Sheet_Kind kind = {
        &SHEET, HALF_WIDTH, "stahl_ausdruck", control, &control->detailed_combination,
        [](void *record, int area) { Steel_Output_Control_Form(static_cast<Steel_Output_Control *>(record), area); },
        [](void *record) { return Steel_Edit_Preliminary_Remarks(static_cast<Steel_Output_Control *>(record)); }};
    return Run_Output_Sheet(&kind);
}
