// calc_125_stress_output.cpp - the stress check text of one load
// combination of a standard section (contract in calc_125_service_output.h).
#include <algorithm>
#include <cmath>

#include "beton_ec2/querschnitt/calc_125_run_state.h"
#include "beton_ec2/querschnitt/calc_125_service_output.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "report/vev_markup.h"
#include "report/vev_text.h"
#include "stbnch/calc_15_records.h"

namespace {

const char SIGMA[] = "╠";

// A block stress [kN/m2] as shown [N/mm2]; at most 0.001 in magnitude is 0.
double Shown(double kn_m2)
{
    const double v = 0.001 * kn_m2;
    return std::fabs(v) <= 0.001 ? 0.0 : v;
}

// Relation sign and mark of a steel stress against its limit [N/mm2]; a
// stress above the limit by more than 0.001 fails the check.
struct Verdict {
    const char *sign;
    const char *mark;
};

Verdict Steel(double sigma, double limit)
{
    if (sigma > limit + 0.001)
        CHECK_COUNTERS[CHECK_STRESS] = 1;
    return {Vev_Relation_Sign_Le(static_cast<float>(sigma), static_cast<float>(limit)),
            sigma < limit + 0.001 ? Vev_Mark_Ok() : Vev_Mark_Not_Ok()};
}

// The concrete stress (compression negative) against -limit.
Verdict Concrete(double sigma_c, double limit)
{
    if (sigma_c < -limit - 0.001)
        CHECK_COUNTERS[CHECK_STRESS] = 1;
    return {Vev_Relation_Sign_Ge(static_cast<float>(sigma_c), static_cast<float>(-limit)),
            sigma_c > -(limit + 0.001) ? Vev_Mark_Ok() : Vev_Mark_Not_Ok()};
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
        Vev_Printf(t.s, "%s╬\\c%s╬r = %.1f N/mm╬/2╬r %s %.1f N/mm╬/2╬r %s", SIGMA, st.index, st.c, v.sign, -t.limit_c,
                   v.mark);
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
        Vev_Printf(t.s, "%s╬\\so%s╬r = %.1f N/mm╬/2╬r %s %.1f N/mm╬/2╬r %s╬r, ", SIGMA, st.index, st.s_top, top.sign,
                   t.limit_top, top.mark);
        const Verdict bottom = Steel(st.s_bottom, t.limit_bottom);
        Vev_Printf(t.s, "%s╬\\su%s╬r = %.1f N/mm╬/2╬r %s %.1f N/mm╬/2╬r %s", SIGMA, st.index, st.s_bottom,
                   bottom.sign, t.limit_bottom, bottom.mark);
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
        Vev_Printf(t.s, "%s╬\\sa%s╬r = %.1f N/mm╬/2╬r %s %.1f N/mm╬/2╬r %s", SIGMA, st.index, st.s_bottom, v.sign,
                   t.limit_bottom, v.mark);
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
            Vev_Printf(t.s, "%s╬\\sa,0╬r = %.1f N/mm╬/2╬r", SIGMA, st.s_bottom);
        else
            Vev_Printf(t.s, "%s╬\\so,0╬r = %.1f N/mm╬/2╬r, %s╬\\su,0╬r = %.1f N/mm╬/2╬r", SIGMA, st.s_top, SIGMA,
                       st.s_bottom);
        if (st.c != 0.0)
            Vev_Printf(t.s, ", ");
    }
    if (st.c != 0.0)
        Vev_Printf(t.s, "%s╬\\c,0╬r = %.1f N/mm╬/2╬r", SIGMA, st.c);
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

} // namespace

void Vev_Stress_Check_Results(const Calc15_Block *block, FILE *stream, int engine)
{
    if (!block || !stream || engine != SERVICE_ENGINE_STANDARD)
        return;
    const Calc15_Block *b = block;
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
        Vev_Printf(stream, "%sAnfangszustand: A╬\\sa,0╬r = %.2lf cm╬/2╬r", LINE_PREFIX, as_bottom);
        if (!raised)
            Vev_Printf(stream, " = Endzustand");
        Vev_Printf(stream, "\n");
        if (!raised) {
            Steel_Check_Circle(t, initial);
            Concrete_Check(t, initial);
            return;
        }
        Initial_Stresses(t, initial, true);
        Vev_Printf(stream, "%sEndzustand: A╬\\sa╬r = %.2lf cm╬/2╬r\n", LINE_PREFIX, as_bottom + add_bottom);
        Steel_Check_Circle(t, final_state);
        Concrete_Check(t, final_state);
        return;
    }
    Vev_Printf(stream, "%sAnfangszustand: A╬\\so,0╬r = %.2lf cm╬/2╬r, A╬\\su,0╬r = %.2lf cm╬/2╬r", LINE_PREFIX, as_top,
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
    Vev_Printf(stream, "%sEndzustand: A╬\\so╬r = %.2lf cm╬/2╬r, A╬\\su╬r = %.2lf cm╬/2╬r\n", LINE_PREFIX,
               as_top + add_top, as_bottom + add_bottom);
    Steel_Check_Two(t, final_state);
    Concrete_Check(t, final_state);
}
