// calc_125_report.cpp - the report frame of the calculation run
// (calc_125_report.h).
#include "beton_ec2/querschnitt/calc_125_report.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "beton_ec2/querschnitt/calc_125_ratio_limit.h"
#include "beton_ec2/querschnitt/calc_125_run_state.h"
#include "beton_ec2/querschnitt/lasten_125.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "beton_ec2/querschnitt/model_check.h"
#include "beton_ec2/querschnitt/older_material_notes.h"
#include "beton_ec2/querschnitt/read_corrections.h"
#include "drawings/cross_section.h"
#include "drawings/draw_colours.h"
#include "nad/nad_choice.h"
#include "nad/nad_set.h"
#include "nad/norm_catalogue.h"
#include "nad/nad_ec2_print.h"
#include "platform/layout/vev_layout.h"
#include "report/vev_chosen_reinforcement.h"
#include "report/vev_fatigue_chapter.h"
#include "report/vev_heading.h"
#include "report/vev_input_log.h"
#include "report/vev_markup.h"
#include "report/vev_report_notes.h"
#include "report/vev_result_lines.h"
#include "report/vev_text.h"
#include "beton_ec2/ec2_oliprops.h"

const char *const WATERTIGHT_HANDBOOK_LINES[2] = {
    "Lohmeyer, G.; Ebeling, K.: Weiße Wannen - einfach und sicher. Konstruktion und Ausführung wasserundurch-",
    "  lässiger Bauwerke aus Beton, Verlag Bau+Technik GmbH, Düsseldorf"};

namespace {
const int CODE_EN1990 = 11;       // literature of EN 1990
const int CODE_FIRE_PROFILE = 32; // literature of the temperature calculation
const int CODE_EN1992_1_2 = 10;   // literature of EN 1992-1-2
const int CODE_BRIDGES = 21;      // EN 1992-2
const int TUNNEL_FIRE_CURVE = 3;  // ZTV-ING curve

// Input errors found by the opening of the report being written; the
// closing leaves the final result out after a failed data check.
int REPORT_INPUT_ERRORS = 0;

void _Write_Input_Log(Section_Model *m, FILE *s)
{
    const Output_Control &oc = m->output_control;
    if (!oc.input_parameters && !oc.drawings)
        return;
    Vev_End_Text(s);
    VEV_reserveSpaceCM(s, 3.0);
    Vev_Open_Chapter_Level(s, "Eingabeprotokoll");
    Vev_Add_Space_Before(0.3);
    if (oc.drawings) {
        const double indent = Vev_Get_Indent();
        const int plot_file = m->choose_reinforcement ? 0 : 1;
        Vev_End_Text(s);
        VEV_storeYPosition(s, 2);
        if (m->section_type == SECTION_POLYGON && m->check_bending && m->shear_on) {
            // The polygon and its equivalent rectangle side by side, each in
            // an area 8 cm wide and 16 cm high (the second starts at 8 cm).
            DRAWING_AREA_WIDTH = 8.0;
            DRAWING_AREA_HEIGHT = 16.0;
            Draw_Cross_Section(m, nullptr, oc.drawing_scale, s, plot_file, 0, 1);
            VEV_restoreYPosition(s, 2);
            VEV_setMarginsCM(s, 1, 8.0, 0);
            Draw_Cross_Section(m, nullptr, oc.drawing_scale, s, 0, 1, 1);
        } else {
            DRAWING_AREA_WIDTH = DRAWING_AREA_HEIGHT = 16.0;
            Draw_Cross_Section(m, nullptr, oc.drawing_scale, s, plot_file, 0, 0);
        }
        VEV_setMarginsCM(s, 1, indent, 0);
        VEV_setYPositionCM(s, 4, 0);
        VEV_setYPositionCM(s, 1, -0.5);
    }
    if (oc.input_parameters) {
        Vev_Input_Log(m, -1, s);
        for (int t = CHECK_BENDING; t <= CHECK_STRAIN; ++t)
            Vev_Input_Log(m, t, s);
        Vev_Input_Log_End(s);
    }
    Vev_Close_Chapter_Level(s);
}

// "s. <check>" in red: the reader is sent to the chapter of check type t.
void Check_Reference_Line(int t, FILE *s)
{
    char line[8 + CHECK_NAME_SIZE];
    std::snprintf(line, sizeof line, "s. %.*s", CHECK_NAME_SIZE - 1, CHECK_NAMES[t]);
    Vev_Error_Line(s, line);
}

// A failed design in one form, whatever failed: no reinforcement (the
// envelope of a failed design is none, and its lines would contradict the
// failure), then every reason: the envelope above the largest ratio that
// the run compared it with, and each check type whose design failed.
void Failed_Design_Lines(const Section_Model *m, FILE *s)
{
    Vev_Error_Line(s, "Bewehrung nicht ermittelbar");
    Vev_Position_Ratio_Line(m, s);
    for (int t = 0; t < 9; ++t) {
        if (!m->error_flags[t] || !CHECK_NAMES[t][0])
            continue;
        Check_Reference_Line(t, s);
    }
}

void _Write_Final_Result(Section_Model *m, FILE *s)
{
    static const double TAB_20[1] = {20.0};
    Vev_Chapter_On_New_Block(s, "Endergebnis");
    Vev_Add_Space_Before(0.3);
    Vev_Set_Tab_Stops(2, nullptr, TAB_20, 1);
    if (m->error_flags[RUN_DESIGN_FAILED])
        Failed_Design_Lines(m, s);
    else {
        Vev_Reinforcement_Lines(&m->envelopes[RUN_POSITION_ENTRY], m, s, nullptr, "maximale Bewehrung", 0, 1, 0);
        Vev_Torsion_Flange_Lines(m, -1, s, 1);
    }
    Vev_Shear_Utilisation_Lines(m, -1, nullptr, "maximale Ausnutzung", s);
    for (int t = 0; t < 9; ++t) {
        if (!CHECK_NOT_MADE[t])
            continue;
        char line[24 + CHECK_NAME_SIZE];
        std::snprintf(line, sizeof line, "%.*s nicht geführt", CHECK_NAME_SIZE - 1, CHECK_NAMES[t]);
        Vev_Error_Line(s, line);
    }
    const double safety = m->governing_value; // smallest section safety
    if (safety < -0.1)
        Vev_Error_Line(s, "Querschnittssicherheit nicht ermittelbar");
    else if (safety > 0.001)
        Vev_Utilisation_Line("min. Querschnittssicherheit", s, safety);
    Vev_Clear_Tab_Stops();
}

// Check type t named under the failure verdict: a check of the type not
// satisfied, or a design or check of the type that failed.
bool Verdict_Names(const Section_Model *m, int t)
{
    return CHECK_COUNTERS[t] != 0 || (m->error_flags[t] != 0 && CHECK_NAMES[t][0]);
}

// chosen: the verdicts of the chapter "Gewählte Bewehrung" that follows
// that are not ok (Chosen_Reinforcement_Violations; 0 when it is not
// written): a chosen layout that fails a requirement (its cover, an area,
// a spacing, an axis distance) fails the verdict and is named.
void _Write_Verdict(Section_Model *m, FILE *s, int chosen)
{
    bool counters = false;
    for (int t = 0; t < 9; ++t)
        counters = counters || Verdict_Names(m, t);
    const int layout = m->error_flags[RUN_LAYOUT_VIOLATIONS];
    const bool failed = m->error_flags[RUN_DESIGN_FAILED] || m->error_flags[RUN_CHECK_FAILED] ||
                        m->error_flags[RUN_INPUT_FAILED] || counters || layout != 0 || chosen != 0;
    Vev_Add_Space_Before(0.3);
    if (!failed) {
        Vev_Printf(s, "%s╬B%s\n", LINE_PREFIX, Vev_Design_Success_Text());
        // Links that the fatigue design gave a member declared without them.
        Vev_Fatigue_Unlinked_Note(m, s);
        return;
    }
    Vev_Printf(s, "%s╬B%s\n", LINE_PREFIX, Vev_Design_Failure_Text());
    Vev_Fatigue_Unlinked_Note(m, s);
    if (layout != 0)
        Vev_Printf(s, "%ss. Dauerhaftigkeit und Betondeckung\n", LINE_PREFIX);
    if (chosen != 0)
        Vev_Printf(s, "%ss. Gewählte Bewehrung\n", LINE_PREFIX);
    for (int t = 0; t < 9; ++t) {
        if (!Verdict_Names(m, t))
            continue;
        Check_Reference_Line(t, s);
    }
}

void _Write_Chosen_Reinforcement(Section_Model *m, FILE *s)
{
    const Output_Control &oc = m->output_control;
    Vev_Chapter_On_New_Block(s, "Gewählte Bewehrung");
    Vev_Add_Space_Before(0.3);
    Vev_Chosen_Reinforcement(m, s);
    if (!oc.sketches)
        return;
    if (oc.detail_level > 0) {
        Vev_Add_Space_Before(0.3);
        Vev_End_Text(s);
        VEV_reserveSpaceCM(s, 17.0);
        Vev_Printf(s, "%s╬_Grafik:\n", LINE_PREFIX);
        if (m->section_type == SECTION_POLYGON &&
            (m->provided_link_area > 0.01 || m->provided_torsion_link_area > 0.01 ||
             m->provided_torsion_bar_area > 0.01))
            Vev_Printf(s, "%sSchubbewehrung wird beim polygonalen Querschnitt nicht dargestellt.\n", LINE_PREFIX);
    }
    Vev_End_Text(s);
    DRAWING_AREA_WIDTH = DRAWING_AREA_HEIGHT = 16.0;
    Draw_Cross_Section(m, m, oc.drawings ? oc.drawing_scale : 0.0, s, 1, 0, 0);
    VEV_setYPositionCM(s, 4, 0);
    VEV_setYPositionCM(s, 1, -0.5);
}

// One group of literature lines, followed by 0.3 cm when it has any.
void _Write_Literature_Group(FILE *s, int code)
{
    const char *lines[NORM_LITERATURE_LINES] = {};
    int n = Norm_Literature(code, lines);
    int written = 0;
    for (int i = 0; i < n && i < NORM_LITERATURE_LINES; ++i) {
        if (!lines[i] || !*lines[i])
            continue;
        Vev_Printf(s, "%s%s\n", LINE_PREFIX, lines[i]);
        ++written;
    }
    if (written)
        Vev_Add_Space_Before(0.3);
}

void _Write_Literature(Section_Model *m, FILE *s)
{
    Vev_Chapter_On_New_Block(s, "Vorschriften");
    Vev_Add_Space_Before(0.3);
    _Write_Literature_Group(s, CODE_EN1990);
    _Write_Literature_Group(s, m->code);
    if (m->check_fire && Check_Possible_On_Section(m, CHECK_FIRE)) {
        if (m->fire_method == 0 && m->fire_profile_method >= 0)
            _Write_Literature_Group(s, CODE_FIRE_PROFILE);
        if (m->fire_curve >= TUNNEL_FIRE_CURVE) {
            Vev_Printf(s,
                       "%sBundesminiserium für Digitales und Verkehr: Zusätzliche Technische Vertragsbedingungen und\n",
                       LINE_PREFIX);
            Vev_Printf(s, "%s  Richtlinien für Ingenieurbauten, ZTV-ING, Februar 2025\n", LINE_PREFIX);
            Vev_Add_Space_Before(0.3);
        }
        _Write_Literature_Group(s, CODE_EN1992_1_2);
    }
    if (m->check_crack && m->crack_min_restraint && (m->restraint_mode == 2 || m->restraint_mode == 3)) {
        for (const char *line : WATERTIGHT_HANDBOOK_LINES)
            Vev_Printf(s, "%s%s\n", LINE_PREFIX, line);
        Vev_Add_Space_Before(0.3);
    }
}
} // namespace

void Vev_Chapter_On_New_Block(FILE *stream, const char *heading)
{
    Vev_End_Text(stream);
    VEV_reserveSpaceCM(stream, 3.0);
    Vev_Heading_Bm(stream, VEV_CHAPTER_NUMBER, 0, "%s", heading ? heading : "");
}

void Vev_Open_Chapter_Level(FILE *stream, const char *heading)
{
    Vev_End_Text(stream);
    Vev_Heading_Bm(stream, VEV_CHAPTER_NUMBER, 16, "%s", heading ? heading : "");
    ++VEV_CHAPTER_NUMBER;
}

void Vev_Close_Chapter_Level(FILE *stream)
{
    Vev_End_Text(stream);
    VEV_setBookmark(stream, 17, nullptr);
    --VEV_CHAPTER_NUMBER;
}

int Vev_Report_Opening(Section_Model *model, FILE *stream, int flag)
{
    if (!model)
        return 0;
    Section_Model *m = model;
    FILE *s = stream;
    REPORT_INPUT_ERRORS = 0;
    if (s) {
        VEV_setFlags(s, 896);
        Init_Drawing_Colours();
        VEV_CHAPTER_NUMBER = 1;
        Vev_Printf(s, "Stahlbeton Bemessung");
        Vev_Printf(s, "  ╬S%s, NA: %s", Norm_Title(static_cast<unsigned>(m->code), 1, 1), Nad_Display_Name());
        Vev_Printf(s, "\n");
        // A set other than the one the input file asked for, or recommended
        // values in place of a file that did not read: said under the head.
        char note[1200];
        if (Nad_Choice_List_Note(note, sizeof note) > 0)
            for (char *line = note; line;) {
                char *end = std::strchr(line, '\n');
                if (end)
                    *end = '\0';
                Vev_Printf(s, "Achtung: %s\n", line);
                line = end ? end + 1 : nullptr;
            }
        // Values of the input file that the read corrected as an edit does.
        std::vector<std::string> corrected;
        Read_Corrections_List_Lines(m, &corrected);
        for (const std::string &line : corrected)
            Vev_Printf(s, "Achtung: %s\n", line.c_str());
        // Materials of DIN 1045 (7.88), designed after the Eurocode.
        std::vector<std::string> older;
        Older_Material_List_Lines(m, &older);
        for (const std::string &line : older)
            Vev_Printf(s, "Achtung: %s\n", line.c_str());
        Vev_Add_Space_Before(0.3);
        Vev_Remarks_Heading(s, m->output_control.remarks);
    }
    const int n = Model_Check_Data(m, nullptr, 0);
    REPORT_INPUT_ERRORS = n;
    if (!s)
        return n;
    _Write_Input_Log(m, s);
    if (n != 0) {
        Vev_Chapter_On_New_Block(s, "Datencheck");
        Vev_Add_Space_Before(0.3);
        Model_Check_Data(m, s, flag);
        Vev_Add_Space_Before(0.3);
        Vev_Error_Line(s, "Fehler in den Eingabedaten");
        Vev_Add_Space_Before(0.3);
        return n;
    }
    const int k = Vev_Report_Notes(m, nullptr);
    if (k > 0) {
        Vev_Chapter_On_New_Block(s, k == 1 ? "Hinweis" : "Hinweise");
        Vev_Add_Space_Before(0.3);
        Vev_Report_Notes(m, s);
    }
    return n;
}

void Vev_Report_Closing(Section_Model *model, FILE *stream, int envelope)
{
    if (!model || !stream)
        return;
    Section_Model *m = model;
    FILE *s = stream;
    const Output_Control &oc = m->output_control;
    const bool input_errors = REPORT_INPUT_ERRORS != 0;
    // A run with a check without raising (envelope 0) ends with its final
    // result and verdict as well: the verdict names every check that failed.
    // Only the choice of bars is left out (the reinforcement was not designed).
    if (!input_errors)
        _Write_Final_Result(m, s);
    const bool chosen = (input_errors || envelope != 0) && m->choose_reinforcement;
    _Write_Verdict(m, s, chosen ? Chosen_Reinforcement_Violations(m) : 0);
    if (chosen)
        _Write_Chosen_Reinforcement(m, s);
    if (oc.annex_parameters) {
        Vev_Chapter_On_New_Block(s, "Ausgewählte Bemessungsparameter des nationalen Anhangs");
        Nad_Ec2_Print_Table(s);
        if (m->check_fire && Check_Possible_On_Section(m, CHECK_FIRE))
            Nad_Ec2_Print_Fire(s);
        if (m->code == CODE_BRIDGES)
            Nad_Ec2_Print_Bridges(s);
    }
    if (oc.regulations)
        _Write_Literature(m, s);
    Vev_End_Text(s);
    Vev_Reset_Text_Format();
}
