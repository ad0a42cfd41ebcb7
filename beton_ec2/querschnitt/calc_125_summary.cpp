// calc_125_summary.cpp - combination summary lines (contract in
// calc_125_summary.h).
#include "beton_ec2/querschnitt/calc_125_summary.h"

#include <algorithm>
#include <cmath>

#include "beton_ec2/querschnitt/calc_125_run_state.h"
#include "beton_ec2/querschnitt/check_exceedances.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "report/vev_markup.h"
#include "report/vev_result_lines.h"
#include "report/vev_text.h"

namespace {

// Element-wise maximum of the longitudinal reinforcement (faces, circle
// layers and the first group_count groups): an element that is not an error
// code (above -0.1) takes a value that is larger or an error (below -0.1).
void Maximum_Faces(const Section_Model *m, Reinforcement_Amounts *target, const Reinforcement_Amounts &source)
{
    // Clamping keeps the loop inside the GROUP_CAPACITY group entries; a negative count leaves
    // just the faces and circle layers.
    const int groups = std::clamp(m->group_count, 0, GROUP_CAPACITY);
    const int last = AMOUNT_GROUP_FIRST + groups;
    for (int e = 0; e < last; ++e) {
        if (e > AMOUNT_INNER && e < AMOUNT_GROUP_FIRST)
            continue;
        double &t = target->value[e];
        const double s = source.value[e];
        // An error in the target is final, so one failed source spoils the element whatever the
        // order of calls. With t = 2.5, a source of -1 gives -1, and a later source of 4.0 leaves
        // it at -1 because t > -0.1 no longer holds.
        if (t > -0.1 && (s > t || s < -0.1))
            t = s;
    }
}

// "Bemessungsgrößen" with the forces whose shown value exceeds 0.01.
void Force_Line(const Section_Model *m, const Combination_Result &r, FILE *stream)
{
    static const char *const force_units[3] = {"kN", "kN", "N"};
    static const char *const moment_units[3] = {"kNm", "kNcm", "Nm"};
    // A unit choice outside 0 to 2 must not index the tables; the values are then written without
    // a unit.
    const bool known = m->load_unit >= 0 && m->load_unit <= 2;
    const char *force_unit = known ? force_units[m->load_unit] : "";
    const char *moment_unit = known ? moment_units[m->load_unit] : "";
    // The results hold forces in N and moments in N*mm. The factors are applied before the 0.01
    // threshold, so the unit choice also decides whether a small force is listed.
    const double ff = Load_Force_Factor(m->load_unit);
    const double fm = Load_Moment_Factor(m->load_unit);
    struct Item {
        const char *format;
        double value;
        const char *unit;
    };
    // Each format takes separator, value and unit in this order, which the single print call in
    // the loop relies on. The position in the array matters too: the line break below tests for
    // items 4 and 5.
    const Item items[6] = {{"%sN╬\\Ed╬r = %.2lf %s", r.forces[FORCE_N] * ff, force_unit},
                           {"%sM╬\\y,Ed╬r = %.2lf %s", r.forces[FORCE_M_Y] * fm, moment_unit},
                           {"%sV╬\\z,Ed╬r = %.2lf %s", r.forces[FORCE_V_Z] * ff, force_unit},
                           {"%sM╬\\z,Ed╬r = %.2lf %s", r.forces[FORCE_M_Z] * fm, moment_unit},
                           {"%sV╬\\y,Ed╬r = %.2lf %s", r.forces[FORCE_V_Y] * ff, force_unit},
                           {"%sT╬\\t,Ed╬r = %.2lf %s", r.forces[FORCE_T] * fm, moment_unit}};
    Vev_Printf(stream, "%s%s: ", LINE_PREFIX, "Bemessungsgrößen");
    int on_line = 0;
    bool first = true;
    char separator[64];
    for (int i = 0; i < 6; ++i) {
        const Item &item = items[i];
        // Written as a negated comparison so that a NaN is skipped as well.
        if (!(std::fabs(item.value) > 0.01))
            continue;
        // With all six forces, N, M_y, V_z and M_z fill the first line, V_y starts the second and
        // T follows it after a comma. If M_z is dropped, V_y is the fourth item and T starts the
        // new line.
        if (first)
            std::snprintf(separator, sizeof separator, "╬t");
        else if (on_line >= 4 && (i == 4 || i == 5)) {
            std::snprintf(separator, sizeof separator, "\n%s ╬t", LINE_PREFIX);
            on_line = 0;
        } else
            std::snprintf(separator, sizeof separator, ", ");
        Vev_Printf(stream, item.format, separator, item.value, item.unit);
        first = false;
        ++on_line;
    }
    // Ends the line even if no force passed the threshold; the label then stands alone.
    Vev_Printf(stream, "\n");
}

void Lines(const Reinforcement_Amounts &a, const Section_Model *m, FILE *s, const char *index, const char *label,
           int including = 0, int reach = 0)
{
    Vev_Reinforcement_Lines(&a, m, s, index, label, 0, including, reach);
}

// The minimum of the crack check, or the beam minimum of the bending
// design: per face (group) the largest area of the minimum rows, and the
// result including it, over every combination (the first one alone may
// not govern) and the base reinforcement. Nothing for beams without
// minimum rows: where the minimum only raised the combinations, each of
// them has said so.
void Minimum_Summary(const Section_Model *m, int type, FILE *s)
{
    // The crack minimum is a single set of areas kept in the model, so nothing has to be collected
    // over slots or combinations.
    if (type == CHECK_CRACK) {
        if (!m->crack_check_only)
            Lines(m->min_amounts, m, s, "Min", "Mindestbewehrung");
        return;
    }
    if (type != CHECK_BENDING || m->min_reinforcement == 0 || !Minimum_Rows_Present(m))
        return;
    // Starts at zero, so unfilled slots change nothing. Slots with 3.1 at the bottom and 2.4 at
    // the top give a minimum with both; a failed slot (-1) makes its face -1.
    Reinforcement_Amounts minimum{};
    for (const Combination_Result &slot : m->extra_results)
        Maximum_Faces(m, &minimum, slot.amounts);
    Lines(minimum, m, s, "Min", "Mindestbewehrung");
    Vev_Beam_Minimum_Rows(s, m); // the terms of (9.1N) at every detail level
    // Starting from the minimum keeps the total from falling below it and carries its errors
    // along. A minimum of 3.1, combinations of 2.0 and 4.2 and a base of 3.5 give 4.2.
    Reinforcement_Amounts including = minimum;
    // The result rows are read without a null check here; the caller has already returned if the
    // type has none.
    for (int k = 0; k < m->load_count[CHECK_BENDING]; ++k)
        Maximum_Faces(m, &including, m->results[CHECK_BENDING][k].amounts);
    Maximum_Faces(m, &including, m->base_amounts);
    Lines(including, m, s, nullptr, "einschl. Mindestbewehrung");
}

void Type_Lines(const Section_Model *m, int type, int mode, const Combination_Result &r, FILE *s)
{
    switch (type) {
    case CHECK_BENDING:
        Lines(m->base_amounts, m, s, "0", "Grundbewehrung", 0, 1);
        Lines(r.amounts, m, s, "b", "Biege-/Schubbewehrung", 0, 2);
        // The same areas as in the line before, now with the flag for including the base
        // reinforcement set.
        Lines(r.amounts, m, s, nullptr, "einschl. Grundbewehrung", 1, 2);
        Vev_Shear_Utilisation_Lines(m, 0, &r, "Ausnutzung", s);
        break;
    case CHECK_FIRE:
        Lines(m->base_amounts, m, s, "0", "Grundbewehrung");
        Lines(r.amounts, m, s, "b", "Biegebewehrung");
        Lines(r.amounts, m, s, nullptr, "einschl. Grundbewehrung", 1);
        break;
    case CHECK_CRACK: {
        Lines(m->base_amounts, m, s, "0", "Anfangsbewehrung");
        if (m->crack_check_only)
            break;
        // Left uninitialised because the loop sets the entries. The crack areas are consecutive in
        // the result, in the order of Reinforcement_Amounts, and are copied into that struct so
        // that Lines can take them.
        Reinforcement_Amounts crack;
        for (int e = 0; e < AMOUNT_COUNT; ++e)
            crack.value[e] = Result_Value(&r, RESULT_CRACK_AMOUNTS + e);
        // Minimum and total belong to the normal summary; after a service check (mode 2) the crack
        // reinforcement stands without them.
        if (mode == 0)
            Lines(m->min_amounts, m, s, "Min", "Mindestbewehrung");
        Lines(crack, m, s, "R", "Rissbewehrung");
        if (mode == 0)
            Lines(r.amounts, m, s, nullptr, "Gesamt");
        break;
    }
    case CHECK_STRESS:
    case CHECK_TIGHTNESS:
    case CHECK_FATIGUE: {
        Lines(m->base_amounts, m, s, "0", "Anfangsbewehrung");
        // Without raising, no required reinforcement is written; the caller adds the exceeded
        // limits instead.
        if (!Check_Only_Mode(m, type))
            Lines(r.amounts, m, s, nullptr, "erforderliche Bewehrung");
        break;
    }
    case CHECK_SAFETY:
        Lines(m->base_amounts, m, s, nullptr, "Bewehrung");
        // A safety that could not be determined arrives here as a negative value.
        Vev_Utilisation_Line("Querschnittssicherheit", s, Result_Value(&r, RESULT_SAFETY));
        break;
    case CHECK_STRAIN:
        Lines(m->base_amounts, m, s, nullptr, "Bewehrung");
        Vev_Printf(s, "%s%s: ╬t", LINE_PREFIX, "Dehnungen");
        // Every value is preceded by an empty string for the %s in its subscript, so arguments
        // must be added or removed in pairs. The strains run c1, s1, s2, c2.
        Vev_Printf(s,
                   "¥╬\\c1%s╬r = %.3lfë, ¥╬\\s1%s╬r = %.3lfë, ¥╬\\s2%s╬r = %.3lfë, ¥╬\\c2%s╬r = %.3lfë, "
                   "║╬\\k%s╬r = %.2lf°\n",
                   "", Result_Value(&r, RESULT_EPS_C1), "", Result_Value(&r, RESULT_EPS_S1), "",
                   Result_Value(&r, RESULT_EPS_S2), "", Result_Value(&r, RESULT_EPS_C2), "",
                   Result_Value(&r, RESULT_STRAIN_ANGLE));
        break;
    default:
        break;
    }
}

} // namespace

void Vev_Combination_Summary(const Section_Model *model, int type, int index, FILE *stream, int mode)
{
    // The type is checked before it indexes the tables. The index must be valid even in minimum
    // mode, which doesn't use it, so a type without combinations writes nothing.
    if (!model || !stream || type < 0 || type >= LOAD_TABLE_COUNT || index < 0 || index >= model->load_count[type] ||
        !model->results[type])
        return;
    const Combination_Result &r = model->results[type][index];
    const double tab = 20.0;
    // Set only after the early return, so that every path from here reaches the call that clears
    // the tab stops.
    Vev_Set_Tab_Stops(2, nullptr, &tab, 1);
    // For other check types the minimum mode falls through to the normal summary.
    if (mode == SUMMARY_MINIMUM && (type == CHECK_CRACK || type == CHECK_BENDING)) {
        Minimum_Summary(model, type, stream);
    } else {
        Force_Line(model, r, stream);
        Type_Lines(model, type, mode, r, stream);
    }
    // Without raising, the limits that the combination exceeds stand under
    // its reinforcement at every detail level.
    if (Check_Only_Mode(model, type))
        Vev_Exceedance_Lines(type, index, stream);
    Vev_Clear_Tab_Stops();
}
