// calc_125_tightness_output.cpp - the water-tightness text of one load
// combination of a standard section (contract in
// calc_125_service_output.h).
#include <algorithm>
#include <cmath>

#include "beton_ec2/querschnitt/calc_125_run_state.h"
#include "beton_ec2/querschnitt/calc_125_service_output.h"
#include "beton_ec2/querschnitt/service_failure_text.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "report/vev_heading.h"
#include "report/vev_markup.h"
#include "report/vev_ratio_text.h"
#include "report/vev_text.h"
#include "stbnch/calc_15_records.h"
#include "stbnch/dicht_record.h"
#include "stbnch/nwcalc_15.h"
#include "stbnch/service_failure.h"

namespace {

// A face: its letter, depth x [mm; below -0.1 none], uncracked
// utilisation U and index (0 bottom, 1 top).
struct Face {
    const char *letter;
    double x;
    double u;
    int q;
};

// The depth found and the depth required [mm] as a line compares them: one
// decimal each, more where a depth below the required one would read as
// reaching it (the required depth then reads above the depth found).
void Tightness_Depth_Texts(char *x_text, char *required_text, size_t size, double x, double required)
{
    Vev_Above_Limit_Texts(required_text, x_text, size, required, x, 1, 1);
}

struct Tightness_Text {
    const Calc15_Block *b;
    FILE *s;
    int detail;
    bool tightness_part; // the tightness check proper ran
    bool crack_part;     // the crack check ran inside the tightness check
    bool minimum_kind;   // the crack part's restraint kind has a minimum (0 or 1)
    double as_top_0, as_bottom_0;
    bool failed;         // a face failed its depth
};

void Forces_Line(FILE *s, const Calc15_Check_List &l)
{
    Vev_Printf(s, "%sBemessungsgrößen: N╬\\Ed╬r = %.2lf kN, M╬\\Ed╬r = %.2lf kNm\n", LINE_PREFIX, l.rows[0].n_1,
               l.rows[0].m_1);
}

bool Has_Row(const Calc15_Check_List &l)
{
    return l.rows && l.count > 0;
}

// Step 1. False when the writer ends after the head.
bool Head(Tightness_Text *t)
{
    const Calc15_Block *b = t->b;
    const Calc15_Result_Area &r = b->result;
    if (t->tightness_part) {
        if (!Has_Row(b->tightness_list))
            return false;
        Forces_Line(t->s, b->tightness_list);
        Vev_Printf(t->s, "%sAnfangszustand: A╬\\so,0╬r = %.2lf cm², A╬\\su,0╬r = %.2lf cm²", LINE_PREFIX,
                   t->as_top_0, t->as_bottom_0);
        // The areas the depth is computed with: those of a raising crack
        // part (its minimum against restraint) raised by the tightness part,
        // which starts from them; without raising the given ones.
        const bool chained = Calc15_Crack_Addition_Carried(b);
        const double add_top = r.tightness_add_as[1] + (chained ? r.crack_add_as[1] : 0.0);
        const double add_bottom = r.tightness_add_as[0] + (chained ? r.crack_add_as[0] : 0.0);
        if (add_top < 0.001 && add_bottom < 0.001) {
            Vev_Printf(t->s, " = Endzustand\n");
        } else {
            Vev_Printf(t->s, "\n");
            Vev_Printf(t->s, "%sEndzustand: A╬\\so╬r = %.2lf cm², A╬\\su╬r = %.2lf cm²\n", LINE_PREFIX,
                       t->as_top_0 + add_top, t->as_bottom_0 + add_bottom);
        }
    } else if (t->crack_part) {
        if (!Has_Row(b->crack_list))
            return false;
        if (static_cast<int>(-std::min(r.crack_add_as[0], 0.0)) != 0) {
            Forces_Line(t->s, b->crack_list);
            Vev_Error_Line(t->s, "Bewehrung nicht ermittelbar");
            const char *why = Service_Failure_Text(r.crack_failure);
            if (why)
                Vev_Error_Line(t->s, why);
            return false;
        }
    }
    return b->tightness_switch != 0;
}

// The strain state of the tightness check could not be found (an error
// mark that is no zone too shallow of a check without raising).
bool Strain_State_Failed(const Calc15_Block *b)
{
    return b->result.tightness_add_as[0] < -0.1 && !Tightness_Zone_Short_Only(b);
}

// The reason of a failed strain state: the steel yields in the state of
// the check (a compression zone beyond the service state), or no state was
// found, without raising with the reason why.
void Strain_State_Reason(const Calc15_Block *b, FILE *s)
{
    const int failure = Tightness_Failure(b);
    if (failure == SERVICE_FAILURE_STEEL_YIELDS) {
        Vev_Error_Line(s, STEEL_YIELDS_TEXT);
        return;
    }
    Vev_Error_Line(s, "Dehnungszustand nicht ermittelbar");
    const char *why = Service_Failure_Text(failure);
    if (why && !b->tightness_raise)
        Vev_Error_Line(s, why);
}

// A failed strain state leaves no reinforcement, unless the check runs
// without raising (it determines none).
void Not_Determinable(const Calc15_Block *b, FILE *s)
{
    if (b->tightness_raise)
        Vev_Error_Line(s, "Bewehrung nicht ermittelbar");
}

void Heading(FILE *s, const char *text)
{
    Vev_End_Text(s);
    Vev_Heading(s, VEV_CHAPTER_NUMBER, "%s", text);
}

// Step 2: the depth of use class A and stress class 1.
void Simplified(Tightness_Text *t)
{
    const Calc15_Block *b = t->b;
    FILE *s = t->s;
    if (!t->tightness_part) {
        if (t->crack_part && b->crack_settings[5]) {
            Vev_Printf(s, "%sNachweis über die Begrenzung der Rissbreite (EC 2, 7.3.3)\n", LINE_PREFIX);
            Vev_Crack_Check_Results(b, 0, 1, s, t->detail, SERVICE_ENGINE_STANDARD);
        }
        return;
    }
    Vev_Printf(s, "%s", LINE_PREFIX);
    Vev_Printf(s, "Nachweis der Mindestdruckzonenhöhe ");
    Vev_Printf(s, "für Nutzungsklasse A und Beanspruchungsklasse 1\n");
    if (Strain_State_Failed(b)) {
        Strain_State_Reason(b, s);
        Not_Determinable(b, s);
        return;
    }
    const Calc15_Result_Area &r = b->result;
    const Face faces[2] = {{"o", r.tightness_x[1], r.tightness_util[1], 1}, {"u", r.tightness_x[0], r.tightness_util[0], 0}};
    const double x_d = Tightness_Required_Depth(b);
    for (const Face &f : faces) {
        if (!Tightness_Face_Checked(b, f.q))
            continue;
        // The verdict is the transfer's (Tightness_Face_Short), whatever the
        // detail level; the text only shows it.
        const bool shallow = Tightness_Face_Short(b, f.q) != 0;
        char x[32], x_req[32];
        Tightness_Depth_Texts(x, x_req, sizeof x, f.x, x_d);
        Vev_Printf(s, "%s", LINE_PREFIX);
        Vev_Printf(s, "Mindestdruckzonenhöhe x╬\\min,%s╬r = %s mm %s %s mm", f.letter, x,
                   shallow ? "<" : f.x > x_d ? ">" : "\xF3", x_req);
        Vev_Printf(s, " %s", shallow ? Vev_Mark_Not_Ok() : Vev_Mark_Ok());
        Vev_Printf(s, "\n");
        t->failed = t->failed || shallow;
    }
    if (t->failed)
        Not_Determinable(b, s);
}

// Step 5: the minimum reinforcement of the crack part and the total, with
// the floors of the faces [cm2].
void Minimum_And_Total(Tightness_Text *t, double floor_top, double floor_bottom)
{
    const Calc15_Block *b = t->b;
    const Calc15_Result_Area &r = b->result;
    FILE *s = t->s;
    Heading(s, "Berechnung der Mindestbewehrung (EC 2, 7.3.2)");
    Vev_Crack_Check_Results(b, 1, 0, s, t->detail, SERVICE_ENGINE_STANDARD);
    Heading(s, "Gesamt");
    Vev_Printf(s, "%sBewehrung: A╬\\so╬r = %.2lf cm², A╬\\su╬r = %.2lf cm²\n", LINE_PREFIX,
               std::max(t->as_top_0 + r.crack_add_as[1], floor_top),
               std::max(t->as_bottom_0 + r.crack_add_as[0], floor_bottom));
    if (t->failed)
        Vev_Error_Line(s, "Bewehrung nicht ermittelbar");
}

// Step 3.2 for one face. False when the text ends (or goes on with the
// minimum reinforcement when *to_minimum is set).
bool Detailed_Face(Tightness_Text *t, const Face &f, double x_req, bool *to_minimum)
{
    const Calc15_Block *b = t->b;
    FILE *s = t->s;
    if (b->tightness_state1_ok) {
        Vev_Printf(s, "%sNachweis der Dichtigkeit in ungerissenen Bereichen (Zustand 1):\n", LINE_PREFIX);
        std::fputs(LINE_PREFIX, s);
        Vev_Printf(s, "╠╬\\cN╬r/(f╬\\ctk;0.05╬r/└╬\\c╬r)+╠╬\\cM╬r/(f╬\\cbk;0.05╬r/└╬\\c╬r)");
        // As computed: a U above 1 shows the digits that put it there.
        char u[32];
        Vev_Printf(s, " = %s %s 1  %s  ", Vev_Above_Limit_Text(u, sizeof u, f.u, 1.0, 2, 0), Vev_Ratio_Sign(f.u),
                   "ê");
    } else {
        Vev_Printf(s, "%sAnnahme: ", LINE_PREFIX);
    }
    const bool shallow = Tightness_Face_Short(b, f.q) != 0;
    const char *mark = shallow ? Vev_Mark_Not_Ok() : Vev_Mark_Ok();
    // The check counts a section as uncracked up to U = 1 as computed.
    char x[32], required[32];
    Tightness_Depth_Texts(x, required, sizeof x, f.x, x_req);
    const char *sign = shallow ? "<" : f.x > x_req ? ">" : "\xF3";
    if (f.u <= 1.0) {
        Vev_Printf(s, "ungerissener Querschnitt mit ");
        Vev_Printf(s, "h = %s mm %s %s mm = └╬\\e╬r%se╬\\tk╬r", x, sign, required, MARKUP_MUL_DOT);
        Vev_Printf(s, "  %s  %s", "ê", mark);
    } else {
        Vev_Printf(s, "%sgerissener Querschnitt\n", LINE_PREFIX);
        Vev_Printf(s, "%sMindestdruckzonenhöhe (Zustand 2): ", LINE_PREFIX);
        if (Strain_State_Failed(b)) {
            Strain_State_Reason(b, s);
            if (t->crack_part && t->minimum_kind) {
                t->failed = true;
                *to_minimum = true;
                return false;
            }
            Not_Determinable(b, s);
            return false;
        }
        Vev_Printf(s, "x╬\\min,%s╬r = %s mm %s %s mm = └╬\\e╬r%se╬\\tk╬r", f.letter, x, sign, required,
                   MARKUP_MUL_DOT);
        Vev_Printf(s, " %s", mark);
    }
    t->failed = t->failed || shallow;
    Vev_Printf(s, "\n");
    return true;
}

// Step 3: the depth with the uncracked-state criterion.
void Detailed(Tightness_Text *t)
{
    const Calc15_Block *b = t->b;
    const Calc15_Result_Area &r = b->result;
    FILE *s = t->s;
    const double x_req = Tightness_Required_Depth(b);
    Heading(s, "Nachweis der Mindestdruckzonenhöhe");
    const Face faces[2] = {{"u", r.tightness_x[0], r.tightness_util[0], 0},
                           {"o", r.tightness_x[1], r.tightness_util[1], 1}};
    bool to_minimum = false;
    for (const Face &f : faces) {
        if (!Tightness_Face_Checked(b, f.q))
            continue;
        if (!Detailed_Face(t, f, x_req, &to_minimum)) {
            if (!to_minimum)
                return;
            break;
        }
    }
    // The tightness part raised the areas of a raising crack part (it
    // starts from them): its floor is their sum.
    const bool chained = Calc15_Crack_Addition_Carried(b);
    const double floor_top =
        std::max(t->as_top_0 + r.tightness_add_as[1] + (chained ? r.crack_add_as[1] : 0.0), 0.0);
    const double floor_bottom =
        std::max(t->as_bottom_0 + r.tightness_add_as[0] + (chained ? r.crack_add_as[0] : 0.0), 0.0);
    if (t->crack_part && t->minimum_kind) {
        Minimum_And_Total(t, floor_top, floor_bottom);
        return;
    }
    if (t->failed)
        Not_Determinable(b, s);
}

// Step 4: the crack part without the tightness part.
void Crack_Only(Tightness_Text *t)
{
    const Calc15_Block *b = t->b;
    const Calc15_Result_Area &r = b->result;
    FILE *s = t->s;
    if (!b->crack_settings[5]) {
        if (t->minimum_kind) {
            Heading(s, "Berechnung der Mindestbewehrung (EC 2, 7.3.2)");
            Vev_Crack_Check_Results(b, 1, 0, s, t->detail, SERVICE_ENGINE_STANDARD);
        }
        return;
    }
    Heading(s, "Nachweis über die Begrenzung der Rissbreite (EC 2, 7.3.3)");
    Vev_Crack_Check_Results(b, 0, 1, s, t->detail, SERVICE_ENGINE_STANDARD);
    if (!t->minimum_kind)
        return;
    const bool valid = r.crack_add_as[0] > -0.1;
    const double floor_top = valid ? std::max(t->as_top_0 + r.crack_add_as[1], 0.0) : 0.0;
    const double floor_bottom = valid ? std::max(t->as_bottom_0 + r.crack_add_as[0], 0.0) : 0.0;
    Minimum_And_Total(t, floor_top, floor_bottom);
}

} // namespace

void Vev_Tightness_Check_Results(FILE *stream, int detail_level)
{
    if (!stream || detail_level < 1)
        return;
    const Calc15_Block *b = &CALC15_BLOCK;
    Tightness_Text t{};
    t.b = b;
    t.s = stream;
    t.detail = detail_level;
    t.tightness_part = b->tightness_switch != 0 && b->tightness_mode == 1;
    t.crack_part = b->crack_switch != 0;
    t.minimum_kind = b->crack_settings[1] == 0 || b->crack_settings[1] == 1;
    t.as_top_0 = b->result.design_as[1];
    t.as_bottom_0 = b->result.design_as[0];
    if (!Head(&t))
        return;
    if (b->tightness_guideline == 0)
        Simplified(&t);
    else if (t.tightness_part)
        Detailed(&t);
    else if (t.crack_part)
        Crack_Only(&t);
}

double Tightness_Required_Depth(const Calc15_Block *b)
{
    return Nwcalc15_Tightness_Required_Depth(b);
}

int Tightness_Failure(const Calc15_Block *b)
{
    if (!b || b->result.tightness_add_as[0] >= -0.1)
        return SERVICE_FAILURE_NONE;
    return b->result.tightness_failure;
}

int Tightness_Zone_Short_Only(const Calc15_Block *b)
{
    return b && Tightness_Failure(b) == SERVICE_FAILURE_ZONE_SHORT ? 1 : 0;
}

int Tightness_Face_Checked(const Calc15_Block *b, int q)
{
    if (!b || q < 0 || q > 1 || b->result.tightness_x[q] < -0.1)
        return 0;
    if (!Tightness_Zone_Short_Only(b))
        return 1;
    // The failed check stores its depth on both faces; it belongs to the
    // face whose side the moment stretches.
    const Calc15_Check_List &l = b->tightness_list;
    const double m = l.rows && l.count > 0 ? l.rows[0].m_1 : 0.0;
    return (q == 0 ? m > -0.001 : m < 0.001) ? 1 : 0;
}

int Tightness_Face_Short(const Calc15_Block *b, int q)
{
    if (!b || !b->tightness_switch || b->tightness_mode != 1 || !Tightness_Face_Checked(b, q))
        return 0;
    if (b->result.tightness_add_as[0] < -0.1 && !Tightness_Zone_Short_Only(b))
        return 0; // an error code, with its own line
    return b->result.tightness_x[q] < Tightness_Required_Depth(b) ? 1 : 0; // as computed, as the check compares
}
