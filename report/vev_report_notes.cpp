// vev_report_notes.cpp - the notes on checks not carried out, inexact check
// methods and the reading of results (contract in vev_report_notes.h).
#include "report/vev_report_notes.h"

#include <cmath>

#include "beton_ec2/querschnitt/model_125.h"
#include "beton_ec2/querschnitt/model_check.h"
#include "nad/nad_set.h"
#include "report/vev_markup.h"
#include "report/vev_text.h"

namespace {
// Design code of concrete bridges ("EC 2 Betonbrücken").
const int CODE_BRIDGES = 21;

// Concrete classes above this index and below the data check's upper bound
// of the lightweight classes are lightweight concrete.
const int LAST_NORMAL_CLASS = 20;

// The permitted crack width of the top and bottom faces that governs: the
// bottom one when it is given (at least 0.001) and the top one is not given
// or not smaller; otherwise the top one.
double _Governing_Width(double top, double bottom)
{
    if (bottom >= 0.001 && (top <= 0.001 || top >= bottom))
        return bottom;
    return top;
}

// Permitted crack width of the crack check (mm).
double _Crack_Width(const Section_Model *m)
{
    if (m->section_type == SECTION_CIRCLE)
        return m->wk_outer;
    if (!m->uniaxial)
        return m->wk;
    return _Governing_Width(m->wk_top, m->wk_bottom);
}

// Permitted crack width of the water-tightness check (mm): for concrete
// handling water-polluting substances divided by the safety factor gamma_r.
double _Tightness_Width(const Section_Model *m)
{
    double w = _Governing_Width(m->tight_wk_top, m->tight_wk_bottom);
    if (m->tight_kind == 1)
        w /= m->gamma_r_tight;
    return w;
}

double _Group_Base_Sum(const Section_Model *m)
{
    double sum = 0.0;
    int groups = m->group_count < 0 ? 0 : m->group_count > GROUP_CAPACITY ? GROUP_CAPACITY
                                                                          : m->group_count;
    for (int i = 0; i < groups; ++i)
        sum += m->groups[i].as_min;
    return sum;
}

const int NOTE_COUNT = 15;

// The notes in the order they are written: the line prefix, the text and,
// for the notes on inexact check methods, the purple note mark.
const char *const NOTE_TEXTS[NOTE_COUNT] = {
    "%sLeichtbeton: Die Zustimmung der Bauaufsichtsbehörde ist erforderlich.\n",
    "%sRissnachweis: Mindestbewehrung (Zwang) wird nicht berechnet.\n",
    "%sRissnachweis: zul. Rissbreite (Last+Zwang) wird nicht nachgewiesen.\n",
    "%sSpannungsnachweis für den Beton wird nicht geführt.\n",
    "%sSpannungsnachweis für die Bewehrung wird nicht geführt.\n",
    "%sErmüdungsnachweis für den Beton wird nicht geführt.\n",
    "%sErmüdungsnachweis für die Bewehrung wird nicht geführt.\n",
    "%sSchubbemessung: Der Anschluss von Zug-/Druckgurt ist gesondert nachzueisen.\n",
    "%sSchubbemessung: Die Mindestdicke einer Platte mit Querkraftbewehrung wird nicht überprüft.\n",
    "%sSchubbemessung: Bei zweiachsiger Beanspruchung wird jede Richtung separat untersucht.\n",
    "%sRissnachweis: zul. Rissbreite < 0.10 ê Nachweisverfahren ungenau %s\n",
    "%sDichtigkeitsnachweis: zul. Rissbreite < 0.10 ê Nachweisverfahren ungenau %s\n",
    "%sDichtigkeitsnachweis: Bei wechselnden Momenten ist die zul. Eindringtiefe e╬\\tk╬r ‗ 50 "
    "mm/└╬\\e╬r einzuhalten %s\n",
    "%sQuerschnittstyp Platte: Die Ergebnisse beziehen sich auf 1 m Plattenbreite.\n",
    "%sDehnungszustand (Schwinden): Wenn keine Bewehrung vorliegt, ist der Iterationsverlauf ggf. "
    "problematisch (Bewehrung wird minimal erhöht).\n",
};

// Which of the notes apply, in the order they are written.
void _Applying_Notes(const Section_Model *m, bool (&applies)[NOTE_COUNT])
{
    const bool shear = m->check_bending && m->shear_on;
    // A check the section cannot take is said in its chapter: no notes.
    const bool crack = m->check_crack && Check_Possible_On_Section(m, CHECK_CRACK);
    const bool tightness = m->check_tightness && Check_Possible_On_Section(m, CHECK_TIGHTNESS);
    const int type = m->section_type;
    applies[0] = m->code == CODE_BRIDGES && Nad_Base_Number() != 0 &&
                 m->concrete_class > LAST_NORMAL_CLASS && m->concrete_class < FREE_CONCRETE_CLASS;
    applies[1] = crack && !m->crack_min_restraint;
    applies[2] = crack && !m->crack_width_limit;
    applies[3] = m->check_stress && !m->stress_concrete;
    applies[4] = m->check_stress && !m->stress_steel;
    applies[5] = m->check_fatigue && !m->fatigue_concrete;
    applies[6] = m->check_fatigue && !m->fatigue_steel;
    applies[7] = shear && (type == SECTION_T_BEAM || type == SECTION_UPSTAND || type == SECTION_I) &&
                 (!m->flange_on || m->flange_a_v < 0.1 || std::fabs(m->flange_delta_m) < 0.001);
    applies[8] = shear && (type == SECTION_SLAB || (type == SECTION_RECTANGLE && m->min_shear_mode == 2));
    applies[9] = shear && !m->uniaxial && !m->oblique_bending_shear;
    applies[10] = crack && _Crack_Width(m) < 0.099;
    applies[11] = tightness && m->tight_proof == 1 && _Tightness_Width(m) < 0.099;
    applies[12] = tightness && m->tight_kind == 1 && m->tight_proof == 0 &&
                  m->e_tk_allowed < 50.0 / m->gamma_e_tight - 0.001;
    applies[13] = type == SECTION_SLAB;
    applies[14] = m->check_strain && !m->uniaxial && m->creep_on && m->eps_cs < -0.001 &&
                  (!m->check_bending || !m->initial_from_bending) && _Group_Base_Sum(m) < 0.001;
}
} // namespace

int Vev_Report_Notes(const Section_Model *model, FILE *stream)
{
    if (!model)
        return 0;
    bool applies[NOTE_COUNT] = {};
    _Applying_Notes(model, applies);
    int count = 0;
    for (bool a : applies)
        count += a ? 1 : 0;
    if (!stream || count == 0)
        return count;

    for (int i = 0; i < NOTE_COUNT; ++i)
        if (applies[i])
            Vev_Printf(stream, NOTE_TEXTS[i], LINE_PREFIX, Vev_Mark_Note());
    return count;
}
