// ec2_oliprops_sheet.cpp - the sheet "Ausdrucksteuerung" with its form and
// the remarks editor (contracts in ec2_oliprops.h).
//
// The form is a display list of one view area; its items are bound to the
// record's fields, so a click changes the record at once and the form is
// built anew after every event. Field 11 (detailed combination) is edited in
// a working form of its own: a choice (0 none, 1 governing, 2 number) and a
// combination number, taken from the record when the sheet opens and after
// the remarks editor, and put back before the editor runs and when the
// sheet closes.
#include <cmath>
#include <cstring>

#include "beton_ec2/ec2_oliprops.h"
#include "beton_ec2/querschnitt/input_field_rules.h"
#include "frame/mem_alloc.h"
#include "frame/screen_palette.h"
#include "frame/user_comment.h"
#include "platform/desktop/current_object.h"
#include "platform/gui/colour.h"
#include "platform/gui/prop_sheet.h"
#include "platform/gui/screen.h"
#include "toolkit/field_validators.h"
#include "toolkit/picture_buttons.h"
#include "toolkit/view_area.h"

namespace {
// Events of the sheet.
const int EVENT_AREA = 1;   // click or move in the form's area
const int EVENT_OK = 8;     // OK button
const int EVENT_CANCEL = 9; // cancel button (also the window's way out)

// Half sizes of the sheet around its centre (pixels).
const int HALF_WIDTH = 190;
const int HALF_HEIGHT = 292;

// State of the sheet for the whole run.
Output_Sheet_State SHEET;

// The governing-combination texts name the largest torsion moment for the
// applications 125 and 126.
bool _Torsion_Texts()
{
    int application = CurOb_Application_Number();
    return application == 125 || application == 126;
}

// The number field of the combination number on row y.
void _Combination_Number_Field(int area, int y, int font, int colour)
{
    View_Area_Add_Float_Field(area, 265, y, &SHEET.number, "%4.0f", font, colour, nullptr);
    View_Area_Set_Field_Check(area, Clamp_At_Least_One);
}
} // namespace

void Detailed_Combination_To_Sheet(int field, int *choice, double *number)
{
    int c = field < 0 ? 2 : field == 0 ? 0 : 1;
    if (choice)
        *choice = c;
    if (!number)
        return;
    if (c == 2)
        *number = -static_cast<double>(field);
    else if (*number < 0.1)
        *number = 1.0;
}

int Detailed_Combination_From_Sheet(int choice, double number)
{
    if (choice == 1)
        return 1;
    if (choice != 2)
        return 0;
    // Minus the integer part of number + 0.1, kept inside the int range.
    double whole = std::trunc(-0.1 - number);
    if (!(whole > -2147483647.0))
        return -2147483647;
    if (whole > 2147483647.0)
        return 2147483647;
    return static_cast<int>(whole);
}

void Output_Control_Form(Output_Control *control, int area)
{
    if (!control)
        return;
    Output_Control *c = control;
    const int normal = SCREEN_PALETTE.normal_text;
    const int bold = SCREEN_PALETTE.bold_text;
    const int black = SCREEN_PALETTE.black;
    const int heading_box = Nearest_RGB_Color(203, 248, 235);
    const bool torsion = _Torsion_Texts();

    View_Area_Clear(area);

    // Input log.
    View_Area_Add_Filled_Rect(area, 10, 5, 350, 25, heading_box);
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
        // The input file's row of the scale: a scale the next read would
        // refuse is refused here.
        const Input_Range &scale = Input_Field_Range("drawing_scale");
        View_Area_Set_Field_Range(area, scale.min, scale.max);
        View_Area_Set_Field_Check(area, Clamp_Nonnegative);
    }
    View_Area_Add_Check_Box(area, 55, 91, "Eingabeparameter", normal, black, &c->input_parameters,
                            nullptr);
    View_Area_Add_Check_Box(area, 55, 113, "Materialsicherheitsbeiwerte", normal, black,
                            &c->material_factors, nullptr);
    View_Area_Add_Check_Box(area, 55, 135, "zusätzliche Informationen", normal, black,
                            &c->extra_information, nullptr);
    View_Area_Add_Check_Box(area, 55, 157, "Parameter des nationalen Anhangs", normal, black,
                            &c->annex_parameters, nullptr);
    View_Area_Add_Check_Box(area, 55, 179, "Vorschriften", normal, black, &c->regulations,
                            nullptr);

    // Results.
    View_Area_Add_Filled_Rect(area, 10, 196, 350, 216, heading_box);
    View_Area_Add_Text(area, 35, 211, "Ergebnisse", bold, black, 0);
    int y = 238;
    const struct {
        const char *text;
        int level;
    } levels[] = {{"ausführlich", 2}, {"standard", 1}, {"minimal", 0}, {"tabellarisch", 3}};
    for (const auto &l : levels) {
        View_Area_Add_Radio(area, 55, y, l.text, normal, black, l.level, &c->detail_level, nullptr);
        y += 18;
    }
    if (c->detail_level == 3) {
        View_Area_Add_Radio(area, 75, y,
                            torsion ? "maßgebende Lastkombination (max ╦) detailliert"
                                    : "maßgebende Lastkombination detailliert",
                            normal, black, 1, &SHEET.choice, nullptr);
        y += 18;
        View_Area_Add_Radio(area, 75, y, "Lastkombination detailliert: Nr.", normal, black, 2,
                            &SHEET.choice, nullptr);
        if (SHEET.choice == 2)
            _Combination_Number_Field(area, y, normal, black);
        y += 18;
        View_Area_Add_Radio(area, 75, y, "keine detaillierte Ausgabe", normal, black, 0,
                            &SHEET.choice, nullptr);
        y += 18;
    }
    View_Area_Add_Radio(area, 55, y,
                        torsion ? "maßgebende Lastkombination (max ╦)" : "maßgebende Lastkombination",
                        normal, black, 4, &c->detail_level, nullptr);
    y += 18;
    View_Area_Add_Radio(area, 55, y, "Lastkombination detailliert: Nr.", normal, black, 5,
                        &c->detail_level, nullptr);
    if (c->detail_level == 5) {
        SHEET.choice = 2;
        _Combination_Number_Field(area, y, normal, black);
    }

    y += 27;
    View_Area_Add_Check_Box(area, 55, y, "Zwischenergebnisse", normal, black,
                            &c->intermediate_results, nullptr);
    y += 22;
    View_Area_Add_Check_Box(area, 55, y, "Erläuterungsskizzen", normal, black, &c->sketches,
                            nullptr);
    y += 22;
    View_Area_Add_Check_Box(area, 55, y, "Abschnittsnummerierung unterdrücken", normal, black,
                            &c->no_section_numbers, nullptr);

    View_Area_Finish(area);
}

void Run_Remarks_Editor(char **remarks)
{
    if (!remarks)
        return;
    const char *old = *remarks && **remarks ? *remarks : nullptr;
    char *copy = nullptr;
    if (old) {
        copy = MEM_STRDUP(old);
        if (!copy)
            Stop_Out_Of_Memory();
    }
    char *edited = Edit_User_Comment(copy, "Vorbemerkungen");
    // A cancelled or closed sheet answers the text it was given: the old
    // remarks stay, also short ones that a confirmed edit would drop.
    bool unchanged = (!edited && !old) || (edited && old && std::strcmp(edited, old) == 0);
    if (!unchanged)
        Output_Control_Replace_Remarks(remarks, edited && std::strlen(edited) > 4 ? edited : nullptr);
    MEM_FREE(edited);
}

int Output_Sheet_Remarks(Output_Sheet_State *state, int *detailed_combination, char **remarks)
{
    if (!state || !detailed_combination || !remarks)
        return 0;
    int ran = 0;
    if (state->remarks_request) {
        *detailed_combination = Detailed_Combination_From_Sheet(state->choice, state->number);
        Run_Remarks_Editor(remarks);
        Detailed_Combination_To_Sheet(*detailed_combination, &state->choice, &state->number);
        state->remarks_request = 0;
        ran = 1;
    }
    state->line_count = Wrap_Remarks_Text(*remarks);
    return ran;
}

int Edit_Preliminary_Remarks(Output_Control *control)
{
    return control ? Output_Sheet_Remarks(&SHEET, &control->detailed_combination, &control->remarks) : 0;
}

int Output_Control_Remarks_Lines()
{
    return SHEET.line_count;
}

void Output_Sheet_Centre(Output_Sheet_State *state, int *x, int *y)
{
    if (!state)
        return;
    if (state->centre_x < 0) {
        state->centre_x = NPIXEL_X / 2;
        state->centre_y = NPIXEL_Y / 2;
    }
    if (x)
        *x = state->centre_x;
    if (y)
        *y = state->centre_y;
}

void Output_Control_Sheet_Centre(int *x, int *y)
{
    Output_Sheet_Centre(&SHEET, x, y);
}

int Run_Output_Sheet(const Output_Sheet_Kind *kind)
{
    if (!kind || !kind->state || !kind->record || !kind->detailed_combination)
        return 0;
    Output_Sheet_State &state = *kind->state;
    const int half_width = kind->half_width;
    Output_Sheet_Centre(&state, nullptr, nullptr);
    int x0 = state.centre_x - half_width, y0 = state.centre_y - HALF_HEIGHT;
    int x1 = state.centre_x + half_width - 1, y1 = state.centre_y + HALF_HEIGHT;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    state.centre_x = x0 + half_width;
    state.centre_y = y0 + HALF_HEIGHT;

    Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, "Ausdrucksteuerung", 10, 1);
    int cancel = Add_Single_Button_to_PS(x0 + 14, y1 - 29, 1, EVENT_CANCEL, nullptr,
                                         SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS((x0 + x1) / 2 - 10, y1 - 29, 1, nullptr, nullptr, kind->help_topic);
    Add_Single_Button_to_PS(x1 - 40, y1 - 29, 1, EVENT_OK, nullptr, SYMBOLIC_OK_RASTER, 0);
    int area = View_Area_Create(x0 + 10, y0 + 42, x1 - 10, y1 - 45, 0, 0);
    int escape = Add_Escape_Area_to_PS(x0 + 10, y0 + 42, x1 - 30, y1 - 45, 1, EVENT_AREA);
    Set_Escape_Area_to_MouseMoveEvent(escape, 1);
    Move_Mouse_Cursor_to_Button_of_PS(cancel, 0, 0);
    Activate_Prop_Sheet();
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);

    Detailed_Combination_To_Sheet(*kind->detailed_combination, &state.choice, &state.number);
    kind->remarks(kind->record);
    for (;;) {
        kind->form(kind->record, area);
        if (kind->remarks(kind->record))
            kind->form(kind->record, area);
        int event = Edit_Prop_Sheet();
        if (event == EVENT_AREA)
            View_Area_Handle_Event(area);
        else if (event == EVENT_OK || event == EVENT_CANCEL)
            break;
    }

    state.centre_x += dx;
    state.centre_y += dy;
    View_Area_Close(area);
    Undefine_Prop_Sheet();
    *kind->detailed_combination = Detailed_Combination_From_Sheet(state.choice, state.number);
    return 0;
}

int Output_Control_Sheet(Output_Control *control)
{
    if (!control)
        return 0;
    const Output_Sheet_Kind kind = {
        &SHEET, HALF_WIDTH, "ec2_ausdruck", control, &control->detailed_combination,
        [](void *record, int area) { Output_Control_Form(static_cast<Output_Control *>(record), area); },
        [](void *record) { return Edit_Preliminary_Remarks(static_cast<Output_Control *>(record)); }};
    return Run_Output_Sheet(&kind);
}
