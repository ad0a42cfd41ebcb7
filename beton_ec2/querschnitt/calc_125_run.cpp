// calc_125_run.cpp - the calculation run over the check types and their
// load combinations, with the chapter of each check type (contract in
// calc_125_run.h).
//
// Heading levels: every heading that opens a level (bookmark code 16)
// raises VEV_CHAPTER_NUMBER and every close (bookmark 17) lowers it, so the
// number always equals the depth of the open levels plus one.
#include "beton_ec2/querschnitt/calc_125_run.h"

#include <climits>
#include <cstdio>
#include <string>

#include "beton_ec2/querschnitt/calc_125_design.h"
#include "beton_ec2/querschnitt/calc_125_design_values.h"
#include "beton_ec2/querschnitt/calc_125_envelope.h"
#include "beton_ec2/querschnitt/calc_125_ratio_limit.h"
#include "beton_ec2/querschnitt/fatigue_utilisation.h"
#include "beton_ec2/querschnitt/calc_125_hot_material.h"
#include "beton_ec2/querschnitt/hot_section.h"
#include "beton_ec2/querschnitt/calc_125_run_state.h"
#include "beton_ec2/querschnitt/calc_125_summary.h"
#include "beton_ec2/querschnitt/check_exceedances.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "beton_ec2/querschnitt/model_check.h"
#include "beton_ec2/querschnitt/vev_fire_design.h"
#include "report/vev_hot_section_lost.h"
#include "report/vev_no_temperature_field.h"
#include "report/vev_durability.h"
#include "report/vev_fatigue_chapter.h"
#include "beton_ec2/querschnitt/calc_125_report.h"
#include "beton_ec2/querschnitt/calc_125_uniaxial_output.h"
#include "report/vev_material_properties.h"
#include "report/vev_results_table.h"
#include "drawings/cross_section.h"
#include "platform/layout/vev_layout.h"
#include "report/text_column_utils.h"
#include "report/vev_heading.h"
#include "report/vev_markup.h"
#include "report/vev_report_notes.h"
#include "report/vev_result_lines.h"
#include "report/vev_text.h"
#include "stbnch/aux_list_reopen.h"

namespace {

struct Run {
    Section_Model *m;
    FILE *stream;  // the report, or none
    int detail;    // detail level when the type began
};

void Set_Flag(Section_Model *m, int flag)
{
    m->error_flags[flag] = 1;
}

void Type_Failed(Section_Model *m, int type)
{
    m->error_flags[type] = 1;
    m->error_flags[RUN_DESIGN_FAILED] = 1;
}

// 0.3 cm before the next text block; nothing without a report (the space
// would otherwise wait in the writer's format for a later list).
void Space(FILE *s)
{
    if (s)
        Vev_Add_Space_Before(0.3);
}

// A sub-heading of the chapter ("Begrenzung der Spannungen ..."): written
// at detail levels above 0, it raises the chapter number until Lower_Sub.
bool Raise_Sub(const Run &run, const char *text)
{
    if (!run.stream || run.m->output_control.detail_level <= 0)
        return false;
    Vev_Heading(run.stream, VEV_CHAPTER_NUMBER, "%s", text);
    ++VEV_CHAPTER_NUMBER;
    return true;
}

void Lower_Sub(bool raised)
{
    if (raised)
        --VEV_CHAPTER_NUMBER;
}

// "Lk n" with the combination's trimmed name in grey when it has one.
std::string Combination_Heading(const Section_Model *m, int type, int i, const char *governing_mark)
{
    char name[LOAD_NAME_SIZE];
    std::snprintf(name, sizeof name, "%s", m->loads[type] ? m->loads[type][i].name : "");
    Trim_Blanks(name);
    std::string text = "Lk " + std::to_string(i + 1);
    if (governing_mark)
        text += governing_mark;
    else if (name[0])
        text += std::string(": ") + Vev_Grey_Text(name);
    return text;
}

// Check types whose failed combinations the list details at every level:
// the designs of the reinforcement, whose failure leaves "Bewehrung nicht
// ermittelbar" in the final result.
bool Details_Failures(int t)
{
    return t == CHECK_BENDING || t == CHECK_FIRE;
}

// The reason of combination i of type t that failed at detail level 0: its
// design text at detail level 1 (the values compared and the messages of
// the engine) under its heading, after the summary.
void Failure_Reasons(const Run &run, int t, int i, FILE *out)
{
    Section_Model *m = run.m;
    m->output_control.detail_level = 1;
    Design_Combination(m, t, i, out);
    m->output_control.detail_level = 0;
}

// The designs of check type t for the combinations first .. last (last -1:
// to the end) with the output stream `out`; "Lk" headings when `headings`.
void Combination_Loop(const Run &run, int t, int first, int last, FILE *out, bool headings)
{
    Section_Model *m = run.m;
    const Aux_List_Hold hold; // the drivers' auxiliary lists written only by them meanwhile
    for (int i = first; i < m->load_count[t]; ++i) {
        const bool only_one = m->load_count[t] <= 1;
        if (i != first && !only_one && m->loads[t] && !Load_Record_Is_Nonzero(&m->loads[t][i]))
            continue; // an all-zero combination after the first
        if (headings)
            Vev_Open_Chapter_Level(out, Combination_Heading(m, t, i, nullptr).c_str());
        const int r = Design_Combination(m, t, i, out);
        if (r != 0) {
            Space(out);
            Vev_Error_Line(out, "Fehler bei der Bemessung");
            Type_Failed(m, t);
        } else if (m->output_control.detail_level == 0) {
            Vev_Combination_Summary(m, t, i, out, SUMMARY_NORMAL);
        }
        // A refusal of the material data or the parameters has written its
        // reason already and leaves no result to detail.
        if (out && m->output_control.detail_level == 0 && Details_Failures(t) && Combination_Design_Failed(m, t, i))
            Failure_Reasons(run, t, i, out);
        if (headings)
            Vev_Close_Chapter_Level(out);
        if (last != -1 && i >= last)
            break;
    }
}

// The output stream of the designs: the report at detail levels 0 to 2.
FILE *Loop_Stream(const Run &run)
{
    return run.stream && run.m->output_control.detail_level <= 2 ? run.stream : nullptr;
}

void Full_Loop(const Run &run, int t)
{
    FILE *out = Loop_Stream(run);
    Combination_Loop(run, t, 0, -1, out, out != nullptr);
}

// Crack-width designs with the heading of the crack method.
void Crack_Width_Loop(const Run &run, int first, int last, FILE *out, bool headings)
{
    static const char *const titles[3] = {"Begrenzung der Rissbreite (EC 2, 7.3.3)",
                                          "Berechnung der Rissbreite (EC 2, 7.3.4)",
                                          "Begrenzung der Rissbreite über zulässige Stahldehnungen"};
    Section_Model *m = run.m;
    const int method = m->crack_method;
    bool raised = false;
    if (out && method >= 0 && method <= 2)
        raised = Raise_Sub(run, titles[method]);
    const int minimum = m->crack_min_restraint;
    m->crack_min_restraint = 0;
    Combination_Loop(run, CHECK_CRACK, first, last, out, headings);
    m->crack_min_restraint = minimum;
    Lower_Sub(raised);
}

// The designs of types 2 and 4 under their sub-heading.
void Service_Loop(const Run &run, int t, int first, int last, FILE *out, bool headings)
{
    const char *title = "Begrenzung der Spannungen (EC 2, 7.2)";
    if (t == CHECK_TIGHTNESS)
        title = run.m->tight_kind == 1
                    ? "Nachweis der Dichtigkeit n. DAfStb-Richtlinie: Betonbau beim Umgang mit wassergefährdenden Stoffen"
                    : "Nachweis der Dichtigkeit n. DAfStb-Richtlinie: Wasserundurchlässige Bauwerke aus Beton";
    const bool raised = out ? Raise_Sub(run, title) : false;
    Combination_Loop(run, t, first, last, out, headings);
    Lower_Sub(raised);
}

// The designs of one selected combination (closing step 2).
void Selected_Designs(const Run &run, int t, int i)
{
    FILE *s = run.stream;
    switch (t) {
    case CHECK_STRESS:
    case CHECK_TIGHTNESS:
        Service_Loop(run, t, i, i, s, false);
        break;
    case CHECK_CRACK:
        if (run.m->crack_width_limit)
            Crack_Width_Loop(run, i, i, s, false);
        else
            Combination_Loop(run, t, i, i, s, false);
        break;
    default:
        Combination_Loop(run, t, i, i, s, false);
        break;
    }
}

void Results_Table(const Run &run, int t)
{
    FILE *s = run.stream;
    Vev_Chapter_On_New_Block(s, "Ergebnistabelle");
    VEV_setYPositionCM(s, 1, 0.3);
    Vev_Results_Table(run.m, t, s);
}

// Detail level of a combination written in detail: 1 from the tabular
// level, 2 from the governing or numbered combination.
int Detail_For_Selected(int detail)
{
    return detail == 3 ? 1 : detail > 3 ? 2 : detail;
}

// Combination `index` of type t in detail under its heading "Lk n" (with
// the governing mark, or with its name), at the detail level that the
// level of the type maps to.
void Detailed_Combination(const Run &run, int t, int index, const char *governing_mark)
{
    Section_Model *m = run.m;
    FILE *s = run.stream;
    Vev_End_Text(s);
    VEV_reserveSpaceCM(s, 3.0);
    Vev_Open_Chapter_Level(s, Combination_Heading(m, t, index, governing_mark).c_str());
    Space(s);
    m->output_control.detail_level = Detail_For_Selected(run.detail);
    Selected_Designs(run, t, index);
    m->output_control.detail_level = run.detail;
    Vev_Close_Chapter_Level(s);
}

// Closing step 2: the selected combination in detail. Returns its index,
// or -1 when none is written.
int Selected_Combination(const Run &run, int t)
{
    Section_Model *m = run.m;
    const int choice = m->output_control.detailed_combination;
    int index = -1;
    if ((run.detail == 3 && choice == 1) || run.detail == 4) {
        if (m->governing[t] >= 1)
            index = m->governing[t] - 1;
    } else if ((run.detail == 3 || run.detail == 5) && choice < 0) {
        index = choice == INT_MIN ? -1 : -choice - 1;
    }
    if (index < 0 || index >= m->load_count[t])
        return -1;
    Detailed_Combination(run, t, index, choice >= 1 ? " (maßgebend)" : nullptr);
    Build_Result_Envelope(m, t);
    return index;
}

// At the detail levels whose designs write no text (3 to 5), every failed
// combination but the one detailed already is written in detail after it,
// so that the reason of each failure stands in the list with the values
// it compared.
void Failed_Combinations(const Run &run, int t, int detailed)
{
    Section_Model *m = run.m;
    if (run.detail < 3 || !Details_Failures(t))
        return;
    bool written = false;
    for (int k = 0; k < m->load_count[t]; ++k) {
        if (k == detailed || !Combination_Design_Failed(m, t, k))
            continue;
        Detailed_Combination(run, t, k, nullptr);
        written = true;
    }
    if (written)
        Build_Result_Envelope(m, t);
}

// The verdict of a check that ran without raising: the reinforcement
// checked, then each limit that a combination exceeds with the values
// compared, or "Nachweis erbracht" when every one holds.
void Check_Only_Verdict(const Run &run, int t)
{
    Section_Model *m = run.m;
    FILE *s = run.stream;
    // The areas checked stand whenever the check reached a verdict on them:
    // a failure with its exceedances is a result, not a missing one.
    if (!m->error_flags[t] || Exceedance_Count(t, -1) > 0) {
        const int reach = t == CHECK_FATIGUE && m->fatigue_shear ? 1 : 0;
        Vev_Reinforcement_Lines(&m->envelopes[t], m, s, nullptr, "Bewehrung", 0, 0, reach);
    } else {
        Vev_Error_Line(s, "Ergebnis nicht ermittelbar");
    }
    if (Exceedance_Count(t, -1) > 0)
        Vev_Exceedance_Lines(t, -1, s);
    else if (CHECK_COUNTERS[t] || m->error_flags[t])
        Vev_Check_Failed_Line(s, nullptr);
    else
        Vev_Printf(s, "%s╬B%s\n", LINE_PREFIX, Vev_Verdict_Fulfilled());
}

void Result_Block(const Run &run, int t)
{
    Section_Model *m = run.m;
    FILE *s = run.stream;
    if (t == CHECK_STRAIN)
        return;
    Vev_Chapter_On_New_Block(s, "Ergebnis");
    if (run.detail > 0)
        Space(s);
    const double tab = 20.0;
    Vev_Set_Tab_Stops(2, nullptr, &tab, 1);
    const Reinforcement_Amounts &envelope = m->envelopes[t];
    // Levels 4 and 5 write neither the results table nor the minimum
    // rows' designs: a minimum row's failure gets its reason here.
    if (t == CHECK_BENDING && run.detail > 3)
        Vev_Minimum_Row_Failures(s, m);
    if (Check_Only_Mode(m, t)) {
        Check_Only_Verdict(run, t);
    } else if (m->error_flags[t]) {
        Vev_Error_Line(s, "Ergebnis nicht ermittelbar");
    } else if (t == CHECK_BENDING || t == CHECK_FIRE) {
        Vev_Reinforcement_Lines(&envelope, m, s, nullptr, "erforderliche Bewehrung", 0, 0, 0);
        Vev_Torsion_Flange_Lines(m, t, s, 0);
        if (m->base_on) {
            Vev_Reinforcement_Lines(&envelope, m, s, nullptr, "einschl. Grundbewehrung", 0, 1, 0);
            Vev_Torsion_Flange_Lines(m, t, s, 1);
        }
    } else if (t == CHECK_SAFETY) {
        Vev_Reinforcement_Lines(&m->base_amounts, m, s, nullptr, "Bewehrung", 0, 0, 0);
        Vev_Utilisation_Line("Querschnittssicherheit", s, m->governing_value);
    } else {
        const int reach = t == CHECK_FATIGUE && m->fatigue_shear ? 1 : 0;
        Vev_Reinforcement_Lines(&envelope, m, s, nullptr, "erforderliche Bewehrung", 0, 0, reach);
    }
    Vev_Shear_Utilisation_Lines(m, t, nullptr, "Ausnutzung", s);
    Vev_Clear_Tab_Stops();
}

void Closing_Blocks(const Run &run, int t)
{
    if (!run.stream)
        return;
    if (run.detail == 3)
        Results_Table(run, t);
    Failed_Combinations(run, t, Selected_Combination(run, t));
    Result_Block(run, t);
}

void Fatigue_Closing(const Run &run)
{
    Section_Model *m = run.m;
    FILE *s = run.stream;
    if (!s)
        return;
    if (m->fatigue_shear && !Model_Designs_Uniaxial(m)) {
        Vev_End_Text(s);
        VEV_setYPositionCM(s, 1, 0.3);
        Vev_Printf(s, "%sErmüdungsnachweis für Querkraft: Bei zweiachsiger Beanspruchung wird jede Richtung separat "
                      "untersucht.\n",
                   LINE_PREFIX);
    }
    const int d = run.detail;
    const bool table = d >= 1 && d <= 3;
    if (table)
        Results_Table(run, CHECK_FATIGUE);
    if (!table || !(d == 3 && m->output_control.detailed_combination == 0)) {
        Vev_End_Text(s);
        Vev_Heading_Bm(s, VEV_CHAPTER_NUMBER, 0, "%s", "Nachweis");
        if (d > 0) {
            VEV_setYPositionCM(s, 1, 0.3);
            m->output_control.detail_level = Detail_For_Selected(d);
        }
        Vev_Fatigue_Check(m, s);
        m->output_control.detail_level = d;
    }
    Result_Block(run, CHECK_FATIGUE);
}

// The "nur Check" note of types 2 to 5.
void Check_Only_Note(const Run &run, int t)
{
    static const char *const notes[4] = {"Spannungsnachweis: Nur Check (keine Bewehrungserhöhung)",
                                         "Rissnachweis: Nur Check (keine Bewehrungserhöhung)",
                                         "Dichtigkeitsnachweis: Nur Check (keine Bewehrungserhöhung)",
                                         "Ermüdungsnachweis: Nur Check (keine Bewehrungserhöhung)"};
    if (t >= CHECK_STRESS && t <= CHECK_FATIGUE && Check_Only_Mode(run.m, t))
        Vev_Note_Line(run.stream, notes[t - CHECK_STRESS]);
}

// The partial factors of fatigue that the position left empty and the
// check takes instead (Fatigue_Partial_Factors), named in a note.
void Fatigue_Factors_Note(const Run &run)
{
    double gamma_c = 0.0, gamma_s = 0.0;
    const int taken = Fatigue_Partial_Factors(run.m, &gamma_c, &gamma_s);
    if (!run.stream || taken == 0)
        return;
    std::string text = "Ermüdungsnachweis: ";
    char value[64];
    if (taken & FATIGUE_GAMMA_C_TAKEN) {
        std::snprintf(value, sizeof value, "└╬\\C,fat╬r = %.2f", gamma_c);
        text += value;
    }
    if (taken & FATIGUE_GAMMA_S_TAKEN) {
        std::snprintf(value, sizeof value, "%s└╬\\S,fat╬r = %.2f", (taken & FATIGUE_GAMMA_C_TAKEN) ? ", " : "",
                      gamma_s);
        text += value;
    }
    Vev_Note_Line(run.stream, (text + " angenommen").c_str());
}

// Step 5: the design values, and the material chapter at detail level 2
// or above 3.
void Design_Values(const Run &run, int t, bool material_output)
{
    Set_Check_Design_Values(run.m, t);
    if (material_output && run.stream && (run.detail == 2 || run.detail > 3))
        Vev_Material_Properties(run.m, t, run.stream);
}

bool Profile_Only(const Section_Model *m)
{
    return m->fire_profile_method >= 0 && m->fire_log_profile && m->fire_profile_only;
}

// Sets the axial force of the first row of table t to -1 N, so that a type
// whose combinations are all zero still runs its one design.
void Mark_First_Row(Section_Model *m, int t)
{
    if (m->load_count[t] >= 1 && m->loads[t])
        m->loads[t][0].n = -1.0;
}

// Crack check (type 3) after the preparation: the restraint minimum (index
// 0) and then the crack-width designs with the minimum switched off. True
// when the type is closed already: the restraint minimum alone (crack-width
// limitation off) builds its envelope and has no closing blocks.
bool Crack_Designs(const Run &run)
{
    Section_Model *m = run.m;
    FILE *s = run.stream;
    const int method = m->crack_method;
    bool minimum_ran = false;
    if ((method == 0 || method == 1) && m->crack_min_restraint) {
        minimum_ran = true;
        const int width = m->crack_width_limit;
        m->crack_width_limit = 0;
        bool raised = false;
        if (s && run.detail > 0) {
            raised = Raise_Sub(run, "Berechnung der Mindestbewehrung (EC 2, 7.3.2)");
            Space(s);
        }
        const int r = Design_Combination(m, CHECK_CRACK, 0, s);
        Lower_Sub(raised);
        m->crack_width_limit = width;
        if (r != 0) {
            if (run.detail > 0)
                Space(s);
            Type_Failed(m, CHECK_CRACK);
            Vev_Error_Line(s, "Fehler beim Rissnachweis");
            return false;
        }
        if (s && (run.detail == 2 || run.detail > 3)) {
            Vev_Printf(s, "%s╬HZusammenfassung\n", LINE_PREFIX);
            Vev_Combination_Summary(m, CHECK_CRACK, 0, s, SUMMARY_MINIMUM);
        }
        if (!m->crack_width_limit) {
            Build_Result_Envelope(m, CHECK_CRACK);
            return true;
        }
    }
    FILE *out = Loop_Stream(run);
    if (m->crack_width_limit)
        Crack_Width_Loop(run, 0, -1, out, out != nullptr);
    else if (!minimum_ran)
        Combination_Loop(run, CHECK_CRACK, 0, -1, out, out != nullptr);
    return false;
}

// A check asked for that the section cannot take (Check_Possible_On_Section:
// the crack check of a polygon, whose reinforcement groups give no faces for
// EC 2, 7.3, or of single bars; the water-tightness check off the strips of
// a rectangle or slab; the fire design of a polygon or a biaxial flanged
// section): its chapter says so, and the check counts as not made and
// failed, so that the final result names it. true when the check is not made.
bool Check_Not_Possible(const Run &run, int t)
{
    const Section_Model *m = run.m;
    if (Check_Possible_On_Section(m, t))
        return false;
    const char *where = m->section_type == SECTION_POLYGON ? "polygonaler Querschnitt"
                        : t == CHECK_CRACK                 ? "Einzelbewehrung"
                        : !Model_Designs_Uniaxial(m)       ? "zweiachsige Bemessung"
                                                           : "Querschnittsform";
    Vev_Printf(run.stream, "%s%s%s: %s kann nicht geführt werden !%s\n", LINE_PREFIX, Vev_Red_On(), where,
               CHECK_NAMES[t], Vev_Colour_Off());
    Space(run.stream);
    CHECK_NOT_MADE[t] = 1;
    Mark_Check_Type_Failed(run.m, t);
    return true;
}

// Preparation, designs and closing of check type t inside its chapter.
void Type_Body(const Run &run, int t)
{
    Section_Model *m = run.m;
    FILE *s = run.stream;
    if (Check_Not_Possible(run, t))
        return;
    const int active = Count_Active_Combinations(m, t);
    bool skip = active == 0;
    if (t == CHECK_FIRE && Profile_Only(m)) {
        skip = false;
        if (active == 0)
            Mark_First_Row(m, t);
    }
    if (t == CHECK_CRACK && active == 0) {
        skip = m->crack_width_limit && !m->crack_min_restraint;
        if (!m->crack_width_limit)
            Mark_First_Row(m, t);
    }
    if (skip) {
        CHECK_SKIPPED[t] = 1;
        Vev_Printf(s, "%skeine Belastung vorhanden  ê  Nachweis wird nicht geführt %s\n", LINE_PREFIX, Vev_Mark_Note());
        Space(s);
        return;
    }
    Check_Only_Note(run, t);

    switch (t) {
    case CHECK_FIRE:
        if (m->fire_method == 0) {
            Set_Check_Design_Values(m, t);
            const int r = Vev_Fire_Design(m, s);
            if (r != 0) {
                Type_Failed(m, t);
                if (r == 6) {
                    Vev_No_Temperature_Field(s);
                } else if (r == DESIGN_FIRE_NO_HOT_SECTION) {
                    Vev_No_Hot_Section(s, *m);
                } else {
                    Vev_Error_Line(s, "Fehler bei der Ermittlung der Materialfestigkeiten");
                }
                Space(s);
                return;
            }
            if (Profile_Only(m))
                return;
        } else {
            Design_Values(run, t, true);
        }
        Full_Loop(run, t);
        break;
    case CHECK_STRESS:
    case CHECK_TIGHTNESS: {
        Design_Values(run, t, true);
        FILE *out = Loop_Stream(run);
        Service_Loop(run, t, 0, -1, out, out != nullptr);
        break;
    }
    case CHECK_CRACK:
        Design_Values(run, t, true);
        if (Crack_Designs(run)) {
            // The minimum alone has no closing blocks, but a check without
            // raising gives its verdict.
            if (s && Check_Only_Mode(m, t))
                Result_Block(run, t);
            return;
        }
        break;
    case CHECK_FATIGUE: {
        Design_Values(run, t, true);
        Fatigue_Factors_Note(run);
        if (Design_Combination(m, t, -1, s) != 0) {
            Space(s);
            Type_Failed(m, t);
            Vev_Error_Line(s, "Fehler beim Ermüdungsnachweis");
        }
        Build_Result_Envelope(m, t);
        Fatigue_Settle_Verdicts(m);
        Fatigue_Closing(run);
        return;
    }
    case CHECK_SAFETY:
    case CHECK_STRAIN: {
        const int hot = t == CHECK_SAFETY ? m->safety_fire_strength : m->strain_fire_strength;
        // With the section strength of the hot design the material chapter
        // is the hot-material block of the report frame instead.
        Design_Values(run, t, m->fire_method != 0 || !hot);
        if (m->fire_method == 0 && hot && m->fire_hot_design && run.detail > 0)
            Vev_Hot_Section_Line(s, *m);
        if (m->fire_method == 0 && hot)
            Vev_Hot_Material_Data(m, t, s);
        Full_Loop(run, t);
        break;
    }
    default: // bending and shear
        Design_Values(run, t, true);
        Full_Loop(run, t);
        // The minimum's own block only where minimum rows stand beside the
        // combinations (robustness rows, the beam minimum of the standard
        // section); a minimum that raised the combinations themselves is
        // in their lines, the result in "Ergebnis".
        if (m->min_reinforcement > 0 && run.detail == 0 && s && Minimum_Rows_Present(m)) {
            Vev_End_Text(s);
            Vev_Heading(s, VEV_CHAPTER_NUMBER, "%s", "Mindestbewehrung für Träger");
            Vev_Combination_Summary(m, t, 0, s, SUMMARY_MINIMUM);
        }
        break;
    }
    Build_Result_Envelope(m, t);
    Closing_Blocks(run, t);
}

void Run_Check_Type(Section_Model *m, FILE *s, int t)
{
    Run run{m, s, m->output_control.detail_level};
    m->results_present[t] = 1;
    const bool large = t == CHECK_STRAIN && (run.detail == 2 || run.detail > 3);
    DRAWING_AREA_WIDTH = DRAWING_AREA_HEIGHT = large ? 16.0 : 8.0;
    if (s) {
        Vev_Open_Chapter_Level(s, CHECK_NAMES[t]);
        Space(s);
    }
    Type_Body(run, t);
    if (s)
        Vev_Close_Chapter_Level(s);
    m->output_control.detail_level = run.detail;
}

void Set_Input_Failed(Section_Model *m)
{
    Set_Flag(m, RUN_INPUT_FAILED);
    Set_Flag(m, RUN_CHECK_FAILED);
    Set_Flag(m, RUN_DESIGN_FAILED);
}

} // namespace

void (*CALCULATION_PROGRESS)(int type) = nullptr;

int Run_Position_Calculation(Section_Model *model, FILE *stream, int flag)
{
    if (!model)
        return 0;
    Section_Model *m = model;
    Model_Reset_Results(m);
    Reset_Run_State();
    VEV_CHAPTER_NUMBER = 1;
    if (!stream) {
        const int n = Model_Check_Data(m, nullptr, 0);
        m->error_flags[RUN_LAYOUT_VIOLATIONS] = Check_Durability_Cover(m, 0, -1, nullptr, 0);
        if (n != 0) {
            const int result = Model_Check_Data(m, nullptr, flag);
            Set_Input_Failed(m);
            return result;
        }
        Vev_Report_Notes(m, nullptr);
    } else {
        const int n = Vev_Report_Opening(m, stream, flag);
        m->error_flags[RUN_LAYOUT_VIOLATIONS] = Check_Durability_Cover(m, 0, -1, nullptr, 0);
        if (n != 0) {
            Set_Input_Failed(m);
            Vev_Report_Closing(m, stream, 1);
            return n;
        }
    }
    for (int t = CHECK_BENDING; t <= CHECK_STRAIN; ++t)
        if (Check_Switch_On(m, t)) {
            if (CALCULATION_PROGRESS)
                CALCULATION_PROGRESS(t);
            Run_Check_Type(m, stream, t);
        }
    const int envelope = Build_Result_Envelope(m, -1);
    // Reinforcement above the largest ratio is no design, also when it is
    // the envelope of combinations that each stay within it.
    if (Position_Ratio_Exceeded(m))
        m->error_flags[RUN_DESIGN_FAILED] = 1;
    if (stream)
        Vev_Report_Closing(m, stream, envelope);
    return envelope;
}
