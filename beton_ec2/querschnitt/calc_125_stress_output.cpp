// calc_125_stress_output.cpp - the stress check text of one load
// combination of a standard section (contract in calc_125_service_output.h).
#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "beton_ec2/querschnitt/calc_125_service_output.h"
#include "beton_ec2/querschnitt/service_failure_text.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "platform/layout/vev_number_text.h"
#include "report/vev_markup.h"
#include "report/vev_ratio_text.h"
#include "report/vev_text.h"
#include "stbnch/calc_15_records.h"
#include "stbnch/calc_21_records.h"
#include "stbnch/service_limit.h"

namespace {

const char SIGMA[] = "╠";

// A block stress [kN/m2] as shown [N/mm2]; at most 0.001 in magnitude is 0.
double Shown(double kn_m2)
{
    const double v = 0.001 * kn_m2;
    return std::fabs(v) <= 0.001 ? 0.0 : v;
}

// Relation sign, mark and texts of a stress against its limit [N/mm2] as
// the check compares them (Service_Stress_Exceeds: the magnitude, no band);
// a stress beyond its limit shows the digits that put it there. The
// verdict itself is the transfer's; the text only shows it.
struct Verdict {
    const char *sign;
    const char *mark;
    char value[32], limit[32];
};

Verdict Steel(double sigma, double limit)
{
    Verdict v{};
    const bool exceeds = Service_Stress_Exceeds(sigma, limit);
    v.sign = exceeds ? ">" : Vev_Relation_Sign_Le(static_cast<float>(sigma), static_cast<float>(limit));
    v.mark = exceeds ? Vev_Mark_Not_Ok() : Vev_Mark_Ok();
    Vev_Above_Limit_Texts(v.value, v.limit, sizeof v.value, sigma, limit, 1, 1);
    return v;
}

// The concrete stress (compression negative) against -limit: its texts
// signed, as the line prints them.
Verdict Concrete(double sigma_c, double limit)
{
    Verdict v{};
    const bool exceeds = sigma_c < 0.0 && Service_Stress_Exceeds(sigma_c, limit);
    v.sign = exceeds ? "<" : Vev_Relation_Sign_Ge(static_cast<float>(sigma_c), static_cast<float>(-limit));
    v.mark = exceeds ? Vev_Mark_Not_Ok() : Vev_Mark_Ok();
    // The magnitudes' texts, signed.
    char value[31], bound[31];
    Vev_Above_Limit_Texts(value, bound, sizeof value, std::fabs(sigma_c), limit, 1, 1);
    std::snprintf(v.value, sizeof v.value, "%s%s", sigma_c < 0.0 ? "-" : "", value);
    std::snprintf(v.limit, sizeof v.limit, "-%s", bound);
    return v;
}

// The stresses of one state: initial (index ",0") or final ("").
struct State {
    double s_bottom, s_top, c; // [N/mm2] as shown
    const char *index;         // ",0" or ""
};

struct Stress_Text {
    const Calc15_Block *b;
    FILE *s;
    double limit_bottom, limit_top, limit_c; // [N/mm2]
    bool steel_on, concrete_on;
};

void Concrete_Check(const Stress_Text &t, const State &st)
{
    if (!t.concrete_on)
        return;
    Vev_Printf(t.s, "%sNachweis Beton: ", LINE_PREFIX);
    if (st.c != 0.0) {
        const Verdict v = Concrete(st.c, t.limit_c);
        Vev_Printf(t.s, "%s╬\\c%s╬r = %s N/mm² %s %s N/mm² %s", SIGMA, st.index, v.value, v.sign, v.limit, v.mark);
    } else {
        Vev_Printf(t.s, "%s╬\\c%s╬r = 0", SIGMA, st.index);
    }
    Vev_Printf(t.s, "\n");
}

void Steel_Check_Two(const Stress_Text &t, const State &st)
{
    if (!t.steel_on)
        return;
    Vev_Printf(t.s, "%sNachweis Bewehrung: ", LINE_PREFIX);
    if (st.s_top != 0.0 || st.s_bottom != 0.0) {
        const Verdict top = Steel(st.s_top, t.limit_top);
        Vev_Printf(t.s, "%s╬\\so%s╬r = %s N/mm² %s %s N/mm² %s╬r, ", SIGMA, st.index, top.value, top.sign,
                   top.limit, top.mark);
        const Verdict bottom = Steel(st.s_bottom, t.limit_bottom);
        Vev_Printf(t.s, "%s╬\\su%s╬r = %s N/mm² %s %s N/mm² %s", SIGMA, st.index, bottom.value, bottom.sign,
                   bottom.limit, bottom.mark);
    } else {
        Vev_Printf(t.s, "%s╬\\so%s╬r = %s╬\\su%s╬r = 0", SIGMA, st.index, SIGMA, st.index);
    }
    Vev_Printf(t.s, "\n");
}

void Steel_Check_Circle(const Stress_Text &t, const State &st)
{
    if (!t.steel_on)
        return;
    Vev_Printf(t.s, "%sNachweis Bewehrung: ", LINE_PREFIX);
    if (st.s_bottom != 0.0) {
        const Verdict v = Steel(st.s_bottom, t.limit_bottom);
        Vev_Printf(t.s, "%s╬\\sa%s╬r = %s N/mm² %s %s N/mm² %s", SIGMA, st.index, v.value, v.sign, v.limit,
                   v.mark);
    } else {
        Vev_Printf(t.s, "%s╬\\sa%s╬r = 0", SIGMA, st.index);
    }
    Vev_Printf(t.s, "\n");
}

// "Spannungen:" of the initial state before a raise.
void Initial_Stresses(const Stress_Text &t, const State &st, bool circle)
{
    const bool steel = circle ? st.s_bottom != 0.0 : st.s_top != 0.0 || st.s_bottom != 0.0;
    if (!steel && st.c == 0.0)
        return;
    Vev_Printf(t.s, "%sSpannungen: ", LINE_PREFIX);
    if (steel) {
        if (circle)
            Vev_Printf(t.s, "%s╬\\sa,0╬r = %.1f N/mm²", SIGMA, st.s_bottom);
        else
            Vev_Printf(t.s, "%s╬\\so,0╬r = %.1f N/mm², %s╬\\su,0╬r = %.1f N/mm²", SIGMA, st.s_top, SIGMA,
                       st.s_bottom);
        if (st.c != 0.0)
            Vev_Printf(t.s, ", ");
    }
    if (st.c != 0.0)
        Vev_Printf(t.s, "%s╬\\c,0╬r = %.1f N/mm²", SIGMA, st.c);
    Vev_Printf(t.s, "\n");
}

void Error_Line(int e, FILE *s)
{
    switch (e) {
    case 2: Vev_Error_Line(s, "maximale Anzahl an Iterationen"); break;
    case 5: Vev_Error_Line(s, "Nachweis nicht geführt"); break;
    case 6: Vev_Error_Line(s, "Spannungen überschritten"); break;
    default: Vev_Error_Line(s, "Bewehrung nicht ermittelbar"); break;
    }
}

// --- General sections (reinforcement groups) ------------------------------

// Columns and values of a group used here: its initial area and the stress
// check's addition (group_areas), its largest steel stress with the areas
// of the first pass and with the final areas (Group_Check_Result, kN/m2);
// the least stress of each state two values further on.
enum { AREA_INITIAL = 0, AREA_STRESS_ADDITION = 5, GROUP_SIGMA_FIRST = 18, GROUP_SIGMA_FINAL = 19 };
constexpr int GROUP_SIGMA_LEAST = 2; // offset of the least stress of a state

// The stress of group g in a state [N/mm2]: the larger in magnitude of its
// largest and least stress, so that a compressed group shows its
// compression (tension on a tie).
double Group_Sigma(const Calc21_Block *b, int g, int value)
{
    const double *v = b->group_results[g].values;
    const double largest = Shown(v[value]), least = Shown(v[value + GROUP_SIGMA_LEAST]);
    return std::fabs(least) > std::fabs(largest) ? least : largest;
}

// Entries of one line list: separated by ", ", a new line with a tab after
// `first` entries on the first line and `further` on each later one.
class Entry_List {
  public:
    Entry_List(FILE *s, int first, int further) : s_(s), limit_(first), further_(further) {}

    void Add(const char *format, ...) __attribute__((format(printf, 2, 3)))
    {
        if (count_ > 0) {
            if (in_line_ == limit_) {
                Vev_Printf(s_, ",\n╬t");
                in_line_ = 0;
                limit_ = further_;
            } else {
                Vev_Printf(s_, ", ");
            }
        }
        char text[256];
        va_list args;
        va_start(args, format);
        Vev_Format_Text_V(text, sizeof text, format, args);
        va_end(args);
        Vev_Printf(s_, "%s", text);
        ++count_;
        ++in_line_;
    }

  private:
    FILE *s_;
    int limit_, further_;
    int count_ = 0, in_line_ = 0;
};

struct General_Text {
    const Calc21_Block *b;
    FILE *s;
    int groups;
};

bool Any_Steel(const General_Text &t, int value)
{
    for (int g = 0; g < t.groups; ++g)
        if (Group_Sigma(t.b, g, value) != 0.0)
            return true;
    return false;
}

// The steel check of a state (value: first pass or final) and index (",0"
// or "").
void General_Steel(const General_Text &t, int value, const char *index)
{
    const Calc21_Block *b = t.b;
    if (!b->steel_limit_on)
        return;
    Vev_Printf(t.s, "%sNachweis Bewehrung: ", LINE_PREFIX);
    if (Any_Steel(t, value)) {
        Entry_List list(t.s, 2, 3);
        for (int g = 0; g < t.groups; ++g) {
            // The limit holds for tension and compression alike.
            const double sigma = Group_Sigma(b, g, value);
            const Verdict v = Steel(std::fabs(sigma), b->steel_limit);
            list.Add("%s╬\\s%d%s╬r = %s%s N/mm² %s %s N/mm² %s╬r", SIGMA, g + 1, index, sigma < 0.0 ? "-" : "",
                     v.value, v.sign, v.limit, v.mark);
        }
    } else {
        Vev_Printf(t.s, "%s╬\\s%s╬r = 0", SIGMA, index);
    }
    Vev_Printf(t.s, "\n");
}

void General_Concrete(const General_Text &t, double sigma_c, const char *index)
{
    const Calc21_Block *b = t.b;
    if (!b->concrete_limit_on)
        return;
    Vev_Printf(t.s, "%sNachweis Beton: ", LINE_PREFIX);
    if (sigma_c != 0.0) {
        const Verdict v = Concrete(sigma_c, b->concrete_limit);
        Vev_Printf(t.s, "%s╬\\c%s╬r = %s N/mm² %s %s N/mm² %s╬r", SIGMA, index, v.value, v.sign, v.limit, v.mark);
    } else {
        Vev_Printf(t.s, "%s╬\\c%s╬r = 0", SIGMA, index);
    }
    Vev_Printf(t.s, "\n");
}

void General_Stress(const Calc21_Block *b, FILE *s)
{
    const double tab = 2.0;
    Vev_Set_Tab_Stops(2, nullptr, &tab, 1);
    const Calc21_Combination_List &l = b->stress_list;
    const bool row = l.rows && l.count > 0;
    Vev_Printf(s, "%sBemessungsgrößen: N╬\\Ed╬r = %.2lf kN, M╬\\y,Ed╬r = %.2lf kNm, M╬\\z,Ed╬r = %.2lf kNm\n",
               LINE_PREFIX, row ? l.rows[0].n : 0.0, row ? l.rows[0].m_y : 0.0, row ? l.rows[0].m_z : 0.0);
    General_Text t{b, s, std::clamp(b->group_count, 0, CALC21_MAX_GROUPS)};
    const int e = t.groups > 0 ? static_cast<int>(-std::min(b->group_areas[0][AREA_STRESS_ADDITION], 0.0)) : 0;
    if (e != 0) {
        Vev_Clear_Tab_Stops();
        Error_Line(e, s);
        // Without raising, why the given areas have no stresses.
        if (const char *why = Service_Failure_Text(b->stress_failure))
            Vev_Error_Line(s, why);
        return;
    }
    const double c_first = Shown(b->sigma_c_min_first), c_final = Shown(b->sigma_c_min);
    if (t.groups == 0) {
        Vev_Printf(s, "%sAnfangszustand: ", LINE_PREFIX);
        Vev_Printf(s, " = Endzustand");
        Vev_Printf(s, "\n");
        if (b->steel_limit_on) {
            Vev_Printf(s, "%sNachweis Bewehrung: ", LINE_PREFIX);
            Vev_Printf(s, "%s╬\\s,0╬r = 0", SIGMA);
            Vev_Printf(s, "\n");
        }
        General_Concrete(t, c_first, ",0");
        Vev_Clear_Tab_Stops();
        return;
    }
    bool raised = false;
    for (int g = 0; g < t.groups; ++g)
        raised = raised || b->group_areas[g][AREA_STRESS_ADDITION] > 0.001;
    Vev_Printf(s, "%sAnfangszustand: ", LINE_PREFIX);
    {
        Entry_List list(s, 5, 7);
        for (int g = 0; g < t.groups; ++g)
            list.Add("A╬\\s%d,0╬r = %.2lf cm²", g + 1, b->group_areas[g][AREA_INITIAL]);
    }
    if (!raised)
        Vev_Printf(s, " = Endzustand");
    Vev_Printf(s, "\n");
    if (!raised) {
        General_Steel(t, GROUP_SIGMA_FIRST, ",0");
        General_Concrete(t, c_first, ",0");
        Vev_Clear_Tab_Stops();
        return;
    }
    if (Any_Steel(t, GROUP_SIGMA_FIRST)) {
        Vev_Printf(s, "%sSpannungen: ", LINE_PREFIX);
        Entry_List list(s, 4, 5);
        for (int g = 0; g < t.groups; ++g)
            list.Add("%s╬\\s%d,0╬r = %.1f N/mm²", SIGMA, g + 1, Group_Sigma(b, g, GROUP_SIGMA_FIRST));
        if (c_first != 0.0)
            list.Add("%s╬\\c,0╬r = %.1f N/mm²", SIGMA, c_first);
        Vev_Printf(s, "\n");
    } else if (c_first != 0.0) {
        Vev_Printf(s, "%sSpannungen: ", LINE_PREFIX);
        Vev_Printf(s, "%s╬\\c,0╬r = %.1f N/mm²", SIGMA, c_first);
        Vev_Printf(s, "\n");
    } else {
        Vev_Printf(s, "%s%s╬\\s,0╬r = %s╬\\c,0╬r = 0\n", LINE_PREFIX, SIGMA, SIGMA);
    }
    Vev_Printf(s, "%sEndzustand: ", LINE_PREFIX);
    {
        Entry_List list(s, 5, 7);
        for (int g = 0; g < t.groups; ++g)
            list.Add("A╬\\s%d╬r = %.2lf cm²", g + 1,
                     b->group_areas[g][AREA_INITIAL] + b->group_areas[g][AREA_STRESS_ADDITION]);
    }
    Vev_Printf(s, "\n");
    General_Steel(t, GROUP_SIGMA_FINAL, "");
    General_Concrete(t, c_final, "");
    Vev_Clear_Tab_Stops();
}

} // namespace

void Vev_Stress_Check_Results(const void *block, FILE *stream, int engine)
{
    if (!block || !stream)
        return;
    if (engine != SERVICE_ENGINE_STANDARD) {
        General_Stress(static_cast<const Calc21_Block *>(block), stream);
        return;
    }
    const Calc15_Block *b = static_cast<const Calc15_Block *>(block);
    const Calc15_Result_Area &r = b->result;
    Stress_Text t{b, stream, b->stress_steel_limit[1], b->stress_steel_limit[3], b->stress_concrete_limit[1],
                  b->stress_settings[0] != 0, b->stress_settings[1] != 0};
    const Calc15_Check_List &l = b->stress_list;
    const double n = l.rows && l.count > 0 ? l.rows[0].n_1 : 0.0;
    const double m = l.rows && l.count > 0 ? l.rows[0].m_1 : 0.0;
    Vev_Printf(stream, "%sBemessungsgrößen: N╬\\Ed╬r = %.2lf kN, M╬\\Ed╬r = %.2lf kNm\n", LINE_PREFIX, n, m);
    const double add_bottom = r.stress_add_as[0], add_top = r.stress_add_as[1];
    const int e = static_cast<int>(-std::min(add_bottom, 0.0));
    if (e != 0) {
        Error_Line(e, stream);
        // Without raising, why the given reinforcement has no stresses.
        if (const char *why = Service_Failure_Text(r.stress_failure))
            Vev_Error_Line(stream, why);
        return;
    }
    const bool circle = b->section_kind == 3;
    const bool raised = add_bottom >= 0.001 || (!circle && add_top >= 0.001);
    // The final envelope holds the stresses of the returned reinforcement;
    // after a raise the working envelope holds those of the reinforcement
    // handed in.
    const State final_state{Shown(r.stress_sigma_s_max[0]), Shown(r.stress_sigma_s_max[1]), Shown(r.stress_sigma_c[0]),
                            ""};
    State initial{final_state.s_bottom, final_state.s_top, final_state.c, ",0"};
    if (raised)
        initial = {Shown(r.stress_work[0]), Shown(r.stress_work[1]), Shown(r.stress_work[8]), ",0"};
    const double as_bottom = r.design_as[0], as_top = r.design_as[1];
    if (circle) {
        Vev_Printf(stream, "%sAnfangszustand: A╬\\sa,0╬r = %.2lf cm²", LINE_PREFIX, as_bottom);
        if (!raised)
            Vev_Printf(stream, " = Endzustand");
        Vev_Printf(stream, "\n");
        if (!raised) {
            Steel_Check_Circle(t, initial);
            Concrete_Check(t, initial);
            return;
        }
        Initial_Stresses(t, initial, true);
        Vev_Printf(stream, "%sEndzustand: A╬\\sa╬r = %.2lf cm²\n", LINE_PREFIX, as_bottom + add_bottom);
        Steel_Check_Circle(t, final_state);
        Concrete_Check(t, final_state);
        return;
    }
    Vev_Printf(stream, "%sAnfangszustand: A╬\\so,0╬r = %.2lf cm², A╬\\su,0╬r = %.2lf cm²", LINE_PREFIX, as_top,
               as_bottom);
    if (!raised)
        Vev_Printf(stream, " = Endzustand");
    Vev_Printf(stream, "\n");
    if (!raised) {
        Steel_Check_Two(t, initial);
        Concrete_Check(t, initial);
        return;
    }
    Initial_Stresses(t, initial, false);
    Vev_Printf(stream, "%sEndzustand: A╬\\so╬r = %.2lf cm², A╬\\su╬r = %.2lf cm²\n", LINE_PREFIX,
               as_top + add_top, as_bottom + add_bottom);
    Steel_Check_Two(t, final_state);
    Concrete_Check(t, final_state);
}
