// calc_125_biaxial_output.cpp - the design text of one combination of a
// general section (contract in calc_125_biaxial_output.h).
//
// Units as printed: forces kN, moments kNm, lengths cm, areas cm2 (links
// cm2/m), strains per mille, angles degrees. EN 1992-1-1 clauses: bending
// 6.1, minimum reinforcement of beams 9.2.1.1 (1), shear 6.2, torsion 6.3
// with the interaction 6.3.2 (4) and (5).
#include "beton_ec2/querschnitt/calc_125_biaxial_output.h"

#include <cmath>
#include <string>

#include "beton_ec2/querschnitt/calc_125_run_messages.h"
#include "beton_ec2/querschnitt/calc_125_run_state.h"
#include "nad/nad_ec2.h"
#include "nad/nad_set.h"
#include "report/vev_excess_line.h"
#include "report/vev_heading.h"
#include "report/vev_markup.h"
#include "report/vev_ratio_text.h"
#include "report/vev_result_lines.h"
#include "report/vev_shear_values.h"
#include "report/vev_text.h"
#include "stbnch/calc_21_records.h"

namespace {

const double PRESENT = 0.01;     // kN, kNm: a force above this is present
const double ERROR_BELOW = -0.1; // error codes of the design
const int WITHOUT_DIRECTION = 0x4000000;

void Tab_Stop()
{
    const double tab = 2.0; // cm
    Vev_Set_Tab_Stops(2, nullptr, &tab, 1);
}

// What one call prints.
struct Output {
    FILE *s;
    const Calc21_Combination_Row &row;
    const Calc21_Result &r;
    int groups;
    int inner;
    int detail;
    double v_y, v_z, t, v_res; // magnitudes

    bool Shear() const { return v_y > PRESENT || v_z > PRESENT; }
    bool Torsion() const { return t > PRESENT; }
};

// --- bending block ------------------------------------------------------------

void Strains(const Output &o, int part)
{
    const Calc21_Result &r = o.r;
    FILE *s = o.s;
    // Without tensioned reinforcement there is no d and no lever arm to show.
    const bool no_depth = r.effective_depth < 0.01 && Calc21_Wholly_Compressed(r);
    if (o.detail == 1) {
        Vev_Printf(s, "%sGrenzdehnungen: ¥╬\\c1╬r = %.3lfë, ¥╬\\s1╬r = %.3lfë, ¥╬\\s2╬r = %.3lfë, "
                      "¥╬\\c2╬r = %.3lfë, ║╬\\k╬r = %.2lf°\n",
                   LINE_PREFIX, r.strain_c1, r.strain_s_min, r.strain_s_max, r.strain_c2, r.zero_line_angle);
        if (part == 0 && !no_depth)
            Vev_Printf(s, "%sBemessungshilfswerte: d = %.1lf cm, z = %.1lf cm, x = %.2lf cm\n", LINE_PREFIX,
                       r.effective_depth, r.lever_arm, r.compression_depth);
        return;
    }
    Vev_Printf(s, part == 0 ? "%sDehnungen im Bruchzustand (GZT):\n" : "%sGrenzdehnungen:\n", LINE_PREFIX);
    Vev_Printf(s, "%sam meisten gedrückte Betonfaser ¥╬\\c1╬r = %.3lfë, ", LINE_PREFIX, r.strain_c1);
    Vev_Printf(s, "am meisten gezogene Stahlfaser ¥╬\\s2╬r = %.3lfë\n", r.strain_s_max);
    Vev_Printf(s, "%sam meisten gezogene Betonfaser ¥╬\\c2╬r = %.3lfë, ", LINE_PREFIX, r.strain_c2);
    Vev_Printf(s, "am meisten gedrückte Stahlfaser ¥╬\\s1╬r = %.3lfë\n", r.strain_s_min);
    Vev_Printf(s, "%sRichtungswinkel der Hauptdehnung ║╬\\k╬r = %.2lf°\n", LINE_PREFIX, r.zero_line_angle);
    if (part != 0 || no_depth)
        return;
    Vev_Printf(s, "%sBemessungshilfswerte:\n", LINE_PREFIX);
    Vev_Printf(s, "%sstatische Höhe d = %.1lf cm, ", LINE_PREFIX, r.effective_depth);
    Vev_Printf(s, "Hebelarm der inneren Kräfte z = %.1lf cm, ", r.lever_arm);
    Vev_Printf(s, "Betondruckzonenhöhe x = %.2lf cm\n", r.compression_depth);
}

// The group areas: five on the first line of the short form (then seven
// after a tab), seven per line in the long form. A failed group writes the
// red error text in its place and ends the list; the list is always closed.
void Group_List(const Output &o)
{
    FILE *s = o.s;
    const bool short_form = o.detail == 1;
    if (short_form)
        Vev_Printf(s, "%sBewehrung (Biegung/Normalkraft): ", LINE_PREFIX);
    else
        Vev_Printf(s, "%s╬_Bewehrung\n", LINE_PREFIX);
    int on_line = 0, line = 0; // items on the current line, lines before it
    const int groups = o.groups < CALC21_MAX_GROUPS ? o.groups : CALC21_MAX_GROUPS;
    for (int k = 0; k < groups; ++k) {
        const int room = short_form && line == 0 ? 5 : 7;
        if (on_line == room) {
            Vev_Printf(s, short_form ? "\n╬t" : "\n");
            on_line = 0;
            ++line;
        }
        if (on_line > 0)
            Vev_Printf(s, ", ");
        const double a = o.r.group_area[k];
        if (a < ERROR_BELOW) {
            Vev_Printf(s, "%sA╬\\s╬r Fehler%s", Vev_Red_On(), Vev_Colour_Off());
            ++on_line;
            break;
        }
        Vev_Printf(s, "A╬\\s%d╬r = %.2lf cm²", k + 1, a);
        ++on_line;
    }
    Vev_Printf(s, "\n");
}

// A combination whose areas the beam minimum raised: its value with the
// terms of its rule, and that the strains and design aids above belong to
// the design for the forces, which needs less. A minimum that the groups
// at the stretched face could not take (none designable there, or those
// at their largest areas) is named as missing there: the combination
// failed on it.
void Beam_Minimum_Governs(const Output &o)
{
    const bool raised = (o.r.flags & 1) && o.r.beam_minimum > 0.0;
    if (!raised && !o.r.beam_minimum_unplaced)
        return;
    FILE *s = o.s;
    if (raised)
        Vev_Printf(s, "%sMindestbewehrung maßgebend (EC 2, 9.2.1.1(1)): A╬\\s,min╬r = %.2lf cm²\n", LINE_PREFIX,
                   o.r.beam_minimum);
    else
        Vev_Printf(s, "%s%sMindestbewehrung (EC 2, 9.2.1.1(1)) A╬\\s,min╬r = %.2lf cm² nicht eingelegt: %s%s\n",
                   LINE_PREFIX, Vev_Red_On(), o.r.beam_minimum,
                   o.r.beam_minimum_unplaced == 2 ? VEV_GROUPS_FULL_TEXT
                                                  : "keine bemessene Bewehrungsgruppe in der Zugzone",
                   Vev_Colour_Off());
    const Nad_Ec2_Params *a = Nad_Ec2();
    if (a && a->as_min_beam_mode != 1) {
        Vev_Printf(s, "%sA╬\\s,min╬r = max(%.2lf%sf╬\\ctm╬r/f╬\\yk╬r; %.4lf)%sb╬\\t╬r%sd der Biegerichtung, "
                      "bei Biegung um beide Achsen die der größeren Randspannung\n",
                   LINE_PREFIX, a->as_min_beam, MARKUP_MUL_DOT, a->as_min_beam_floor, MARKUP_MUL_DOT, MARKUP_MUL_DOT);
        if (o.r.beam_minimum_rho > 0.0) {
            Vev_Printf(s, "%sA╬\\s,min╬r", LINE_PREFIX);
            Vev_Beam_Minimum_Terms(s, o.r.beam_minimum_rho, o.r.beam_minimum_b_t, o.r.beam_minimum_d,
                                   o.r.beam_minimum, false);
        }
    }
    if (raised && o.detail > 0) // level 0 shows no strains
        Vev_Printf(s, "%sDehnungen und Bemessungshilfswerte: statisch erforderliche Bewehrung\n", LINE_PREFIX);
}

// A column minimum that the groups could not hold (the designed ones at
// their largest areas, the others at their fixed areas): A_s,min and what
// the groups hold at most. The combination failed on it.
void Column_Minimum_Unplaced(const Output &o)
{
    if (!(o.r.column_minimum_unplaced > 0.0))
        return;
    Vev_Printf(o.s,
               "%s%sMindestbewehrung für Stützen A╬\\s,min╬r = %.2lf cm² nicht eingelegt: "
               "max. Bewehrung der Gruppen erreicht (zusammen %.2lf cm²)%s\n",
               LINE_PREFIX, Vev_Red_On(), o.r.column_minimum_unplaced, o.r.column_minimum_room, Vev_Colour_Off());
}

void Bending(const Output &o, int part)
{
    const Calc21_Combination_Row &row = o.row;
    if (std::fabs(row.n) <= PRESENT && std::fabs(row.m_y) <= PRESENT && std::fabs(row.m_z) <= PRESENT)
        return;
    FILE *s = o.s;
    Vev_End_Text(s);
    Vev_Heading(s, VEV_CHAPTER_NUMBER, "%s",
                part == 0 ? "Biegebemessung (EC 2, 6.1)" : "Mindestbewehrung (EC 2, 9.2.1.1(1))");
    Tab_Stop();
    if (o.detail >= 2)
        Vev_Printf(s, "%s╬_Biegung/Normalkraft\n", LINE_PREFIX);
    Vev_Printf(s, "%sBemessungsgrößen: N╬\\Ed╬r = %.2lf kN, M╬\\y,Ed╬r = %.2lf kNm, M╬\\z,Ed╬r = %.2lf kNm\n",
               LINE_PREFIX, row.n, row.m_y, row.m_z);
    if (o.r.effective_depth < 0.01 && !Calc21_Wholly_Compressed(o.r)) { // the transfer marked the groups failed
        // A minimum row (the cracking moment) that the groups could not
        // carry: why.
        if (part == BIAXIAL_BEAM_MINIMUM && Calc21_Failed_On_Group_Areas(o.r))
            Vev_Error_Line(s, VEV_GROUPS_FULL_TEXT);
        Vev_Clear_Tab_Stops();
        return;
    }
    Strains(o, part);
    Group_List(o);
    if (part == 0) {
        Beam_Minimum_Governs(o);
        Column_Minimum_Unplaced(o);
    }
    Vev_Clear_Tab_Stops();
}

// --- shear block ----------------------------------------------------------------

// The texts of one direction: "" and "" without direction, else the letter.
struct Direction {
    const char *letter; // "y", "z" or "" (design without direction)
    const char *words;  // "in y-Richtung"
    const double *v;    // shear values of the direction
    int index;          // 0 y, 1 z (the design without direction: 1)
    double force;       // |V| of the direction, V_res without direction
};

// The direction's V_Ed exceeded 0.5 nu b_w d f_cd (EN 1992-1-1, 6.2.2 (6)):
// the design failed before it chose a strut angle, and the V_Rd,max slot
// holds that bound.
bool Upper_Bound(const Output &o, const Direction &d)
{
    const int bit = d.index == 0 ? CALC21_FLAG2_UPPER_BOUND_Y : CALC21_FLAG2_UPPER_BOUND_Z;
    return (o.r.flags & CALC21_FLAG_SHEAR_FAILED) && (o.r.flags2 & bit);
}

// The label of the resistance that the direction's design force was
// compared with.
std::string Resistance(const Output &o, const Direction &d, bool without)
{
    if (Upper_Bound(o, d))
        return UPPER_SHEAR_BOUND_LABEL;
    return std::string("V╬\\") + (without ? "" : std::string(d.letter) + ",") + "Rd,max╬r";
}

void Shear_Values(const Output &o, const Direction &d, bool without)
{
    const double *v = d.v;
    const std::string resistance = Resistance(o, d, without);
    Vev_Shear_Values values{};
    values.letter = without ? "" : d.letter;
    values.rho_l = v[CALC21_SHEAR_RHO_L];
    // d of V_Rd,c and the lever arm: of the stretched steel's centroid, not
    // necessarily the bending design's d.
    values.effective_depth = v[CALC21_SHEAR_EFFECTIVE_DEPTH];
    values.lever_arm = v[CALC21_SHEAR_LEVER_ARM];
    values.depth = v[CALC21_SHEAR_DEPTH];
    values.v_rd_c = v[CALC21_SHEAR_V_RD_C];
    values.theta = v[CALC21_SHEAR_THETA];
    values.v_rd_max = v[CALC21_SHEAR_V_RD_MAX];
    values.upper_bound = Upper_Bound(o, d);
    values.resistance = resistance.c_str();
    values.range = o.r.utilisation_range[d.index];
    // The utilisation of the strut is that of the design force printed
    // above: V_res without direction, the direction's force otherwise.
    values.force = d.force;
    values.delta_f = v[CALC21_SHEAR_DELTA_F_TD];
    Vev_Shear_Value_Lines(o.s, o.detail, values);
}

// The reason of a failed shear check: the design force of the direction
// (V_res without direction) above the strut resistance V_Rd,max.
void Strut_Excess(const Output &o, const Direction &d, bool without)
{
    const double v_rd_max = d.v[CALC21_SHEAR_V_RD_MAX];
    if (!(o.r.flags & CALC21_FLAG_SHEAR_FAILED) || !(d.force > v_rd_max + 0.001))
        return;
    const std::string c = without ? "" : std::string(d.letter) + ",";
    Vev_Excess_Line(o.s, ("V╬\\" + c + "Ed╬r").c_str(), d.force, Resistance(o, d, without).c_str(), v_rd_max, "kN");
}

// The reason of a failed torsion check: T_Ed above T_Rd,max.
void Torsion_Excess(const Output &o, const char *sub, double t_rd_max)
{
    if (!(o.r.flags & CALC21_FLAG_TORSION_FAILED) || !(o.t > t_rd_max + 0.001))
        return;
    const std::string c = sub;
    Vev_Excess_Line(o.s, "T╬\\Ed╬r", o.t, ("T╬\\" + c + "Rd,max╬r").c_str(), t_rd_max, "kNm");
}

// Shear, torsion and the interaction of one label set. `sub` is "" without
// direction, else "y," or "z,"; `letter` "" or the direction letter.
void Interaction(const Output &o, const Direction &d, bool without)
{
    FILE *s = o.s;
    const double *t = o.r.torsion;
    const int i = d.index;
    const double t_rd_c = t[13 + i], v_rd_c = d.v[CALC21_SHEAR_V_RD_C], v_eff = t[15 + i];
    const double ratio = t[9 + i];
    const std::string sub = without ? "" : std::string(d.letter) + ",";
    if (without)
        Vev_Printf(s, "%s╬_Querkraft mit Torsion\n", LINE_PREFIX);
    else
        Vev_Printf(s, "%s╬_Querkraft mit Torsion %s\n", LINE_PREFIX, d.words);
    Vev_Printf(s, "%sTorsionsrissmoment T╬\\%sRd,c╬r = %.2lf kNm", LINE_PREFIX, sub.c_str(), t_rd_c);
    const char *square = "";
    if (Nad_Base_Number() == 0) {
        // EN 1992-1-1, 6.3.2 (5): only minimum reinforcement when the sum
        // of the utilisations stays at 1. Without both resistances the sum
        // is not defined and the verdict decides.
        if (t_rd_c > 0.001 && v_rd_c > 0.001) {
            // (6.31) as computed, without a tolerance.
            const double sum = o.t / t_rd_c + d.force / v_rd_c;
            char text[24];
            Vev_Printf(s, "\n");
            Vev_Printf(s, "%sFür T╬\\Ed╬r/T╬\\%sRd,c╬r+V╬\\%sEd╬r/V╬\\%sRd,c╬r", LINE_PREFIX, sub.c_str(), sub.c_str(),
                       sub.c_str());
            Vev_Printf(s, " = %s  %s  1", Vev_Ratio_Text(text, sizeof text, sum), Vev_Ratio_Sign(sum));
            if (sum <= 1.0) {
                Vev_Printf(s, ": nur Mindestbewehrung erforderlich (s. EC 2, 6.3.2(5))\n");
                return;
            }
        } else {
            Vev_Printf(s, "\n%s", LINE_PREFIX);
        }
    } else {
        Vev_Printf(s, ", Torsionsquerkraft V╬\\%sEd,T╬r = %.2lf kN\n", sub.c_str(), v_eff);
        Vev_Printf(s, "%sFür T╬\\Ed╬r %s T╬\\%sRd,c╬r  und  V╬\\%sEd,T╬r %s V╬\\%sRd,c╬r", LINE_PREFIX,
                   Vev_Relation_Sign_Le((float)o.t, (float)(t_rd_c + 0.01)), sub.c_str(), sub.c_str(),
                   Vev_Relation_Sign_Le((float)v_eff, (float)(v_rd_c + 0.01)), sub.c_str());
        if (o.t < t_rd_c + 0.01 && v_eff < v_rd_c + 0.01) {
            Vev_Printf(s, ": nur Mindestbewehrung erforderlich (s. EC 2, 6.3.2(5))\n");
            return;
        }
        square = o.inner ? "" : "²";
    }
    // The verdict is the engine's (its flag, which fails the combination's
    // result at every detail level): the direction whose value lies above 1.
    const bool ok = !(o.r.flags & CALC21_FLAG_INTERACTION) || ratio <= 1.0;
    char text[24];
    Vev_Printf(s, "  ê  Nachweis: (T╬\\Ed╬r/T╬\\%sRd,max╬r)%s+(V╬\\%sEd╬r/V╬\\%sRd,max╬r)%s", sub.c_str(), square,
               sub.c_str(), sub.c_str(), square);
    Vev_Printf(s, " = %s  %s  1  %s\n", Vev_Ratio_Text(text, sizeof text, ratio), Vev_Ratio_Sign(ratio),
               ok ? Vev_Mark_Ok() : Vev_Mark_Not_Ok());
}

void Reinforcement_Line(const Output &o, bool total)
{
    FILE *s = o.s;
    const Calc21_Result &r = o.r;
    Vev_Printf(s, "%s╬_Bewehrung%s\n", LINE_PREFIX, total ? " gesamt" : "");
    Vev_Printf(s, "%s", LINE_PREFIX);
    // Torsion alone still has the member's minimum links.
    if (o.Shear() || r.shear_combined[0] > PRESENT) {
        if (r.shear_combined[0] < ERROR_BELOW)
            Vev_Printf(s, "%sa╬\\sbv╬r Fehler%s", Vev_Red_On(), Vev_Colour_Off());
        else
            Vev_Printf(s, "a╬\\sbv╬r = %.2lf cm²/m", r.shear_combined[0]);
        if (o.Torsion())
            Vev_Printf(s, ", ");
    }
    if (o.Torsion()) {
        if (r.torsion[0] < ERROR_BELOW || r.torsion[1] < ERROR_BELOW)
            Vev_Printf(s, "%sa╬\\sbt╬r, A╬\\st╬r Fehler%s", Vev_Red_On(), Vev_Colour_Off());
        else
            Vev_Printf(s, "a╬\\sbt╬r = %.2lf cm²/m (2-schnittig), A╬\\st╬r = %.2lf cm²", 2.0 * r.torsion[0],
                       r.torsion[1]);
    }
    Vev_Printf(s, "\n");
    Vev_Clear_Tab_Stops();
}

void Without_Direction(const Output &o)
{
    FILE *s = o.s;
    const Direction d{"", "", o.r.shear_z, 1, o.v_res};
    const double *t = o.r.torsion;
    if (o.Shear()) {
        if (o.detail >= 2 || o.Torsion())
            Vev_Printf(s, "%s╬_Querkraft\n", LINE_PREFIX);
        Vev_Printf(s, "%sBemessungsquerkraft V╬\\Ed╬r = %.2lf kN\n", LINE_PREFIX, o.v_res);
        Shear_Values(o, d, true);
        Strut_Excess(o, d, true);
    }
    if (o.Torsion()) {
        if (o.detail >= 2 || o.Shear())
            Vev_Printf(s, "%s╬_Torsion\n", LINE_PREFIX);
        Vev_Printf(s, "%sBemessungsmoment T╬\\Ed╬r = %.2lf kNm\n", LINE_PREFIX, o.t);
        const char *label = o.Shear() ? "V╬\\Ed,T+V╬r" : "V╬\\Ed,T╬r";
        const double theta = o.r.shear_z[CALC21_SHEAR_THETA];
        if (o.detail >= 2) {
            Vev_Printf(s, "%sQuerkraft infolge Torsion %s = %.2lf kN\n", LINE_PREFIX, label, t[6]);
            Vev_Printf(s, "%sDruckstrebenwinkel ░ = %.2lf°, ", LINE_PREFIX, theta);
            Vev_Printf(s, "maximale Torsionstragfähigkeit T╬\\Rd,max╬r = %.2lf kNm\n", t[12]);
        } else {
            Vev_Printf(s, "%sBemessungshilfswerte: %s = %.2lf kN, ░╬\\z╬r = %.2lf°, T╬\\Rd,max╬r = %.2lf kNm\n",
                       LINE_PREFIX, label, t[6], theta, t[12]);
        }
        Torsion_Excess(o, "", t[12]);
    }
    if (o.Shear() && o.Torsion() && t[10] > 0.001)
        Interaction(o, d, true);
    Reinforcement_Line(o, false);
}

// Shear, torsion and their interaction in one direction.
void One_Direction(const Output &o, const Direction &d, bool combined)
{
    FILE *s = o.s;
    const char *c = d.letter;
    const double *t = o.r.torsion;
    const int i = d.index;
    const bool shear = d.force > PRESENT;
    if (shear) {
        Vev_Printf(s, "%s╬_Querkraft %s\n", LINE_PREFIX, d.words);
        Vev_Printf(s, "%sBemessungsquerkraft V╬\\%s,Ed╬r = %.2lf kN\n", LINE_PREFIX, c, d.force);
        Shear_Values(o, d, false);
        Strut_Excess(o, d, false);
        const double a_sbv = o.r.shear_combined[1 + i];
        if (a_sbv < ERROR_BELOW)
            Vev_Printf(s, "%s%sa╬\\sbv,%s╬r Fehler%s\n", LINE_PREFIX, Vev_Red_On(), c, Vev_Colour_Off());
        else
            Vev_Printf(s, "%sBewehrung a╬\\sbv,%s╬r = %.2lf cm²/m\n", LINE_PREFIX, c, a_sbv);
    }
    const double v_ed_t = t[3 + 3 * i];
    const bool torsion = o.Torsion() && v_ed_t > PRESENT;
    if (torsion) {
        Vev_Printf(s, "%s╬_Torsion %s\n", LINE_PREFIX, d.words);
        Vev_Printf(s, "%sBemessungsmoment T╬\\Ed╬r = %.2lf kNm\n", LINE_PREFIX, o.t);
        const std::string label = std::string("V╬\\") + c + (combined ? ",Ed,T+V╬r" : ",Ed,T╬r");
        const double t_ef = d.v[CALC21_SHEAR_T_EF], z_i = d.v[CALC21_SHEAR_TORSION_LEVER];
        const double theta = d.v[CALC21_SHEAR_THETA], t_rd_max = t[11 + i];
        if (o.detail >= 2) {
            Vev_Printf(s, "%sQuerkraft infolge Torsion %s = %.2lf kN\n", LINE_PREFIX, label.c_str(), v_ed_t);
            Vev_Printf(s, "%seffektive Wanddicke t╬\\ef,i╬r = %.1lf cm, Wandhöhe z╬\\i╬r = %.1lf cm\n", LINE_PREFIX,
                       t_ef, z_i);
            Vev_Printf(s, "%sDruckstrebenwinkel ░╬\\%s╬r = %.2lf°, ", LINE_PREFIX, c, theta);
            Vev_Printf(s, "maximale Torsionstragfähigkeit T╬\\%s,Rd,max╬r = %.2lf kNm\n", c, t_rd_max);
        } else {
            Vev_Printf(s,
                       "%sBemessungshilfswerte: %s = %.2lf kN, t╬\\ef,i╬r = %.1lf cm, z╬\\i╬r = %.1lf cm, "
                       "░╬\\%s╬r = %.2lf°, T╬\\%s,Rd,max╬r = %.2lf kNm\n",
                       LINE_PREFIX, label.c_str(), v_ed_t, t_ef, z_i, c, theta, c, t_rd_max);
        }
        const double a_sbt = t[4 + 3 * i], a_st = t[5 + 3 * i];
        if (a_sbt < ERROR_BELOW)
            Vev_Printf(s, "%s%sBewehrung a╬\\sbt,%s╬r, A╬\\st,%s╬r Fehler%s\n", LINE_PREFIX, Vev_Red_On(), c, c,
                       Vev_Colour_Off());
        else
            Vev_Printf(s, "%sBewehrung a╬\\sbt,%s╬r = %.2lf cm²/m (2-schnittig), A╬\\st,%s╬r = %.2lf cm²\n",
                       LINE_PREFIX, c, 2.0 * a_sbt, c, a_st);
        Torsion_Excess(o, (std::string(c) + ",").c_str(), t_rd_max);
    }
    if (torsion && shear && t[9 + i] > 0.001)
        Interaction(o, d, false);
}

void Shear_Block(const Output &o)
{
    if (!o.Shear() && !o.Torsion())
        return;
    FILE *s = o.s;
    const bool without = (o.r.flags & WITHOUT_DIRECTION) != 0;
    std::string heading = "Schubbemessung (EC 2, ";
    heading += o.Shear() && o.Torsion() ? "6.2+6.3)" : o.Shear() ? "6.2)" : "6.3)";
    if (without)
        heading += "╬r - Bemessungsansatz nach Kelbrin";
    else if (o.Shear() && o.Torsion())
        heading += "╬r - separat für V╬\\y,Ed╬r+T╬\\Ed╬r und V╬\\z,Ed╬r+T╬\\Ed╬r";
    else
        heading += "╬r - jeweils in den Koordinatenrichtungen";
    Vev_End_Text(s);
    Vev_Heading(s, VEV_CHAPTER_NUMBER, "%s", heading.c_str());
    Tab_Stop();
    if (without) {
        Without_Direction(o);
        return;
    }
    const bool combined = o.Shear() && o.Torsion();
    One_Direction(o, Direction{"y", "in y-Richtung", o.r.shear_y, 0, o.v_y}, combined);
    One_Direction(o, Direction{"z", "in z-Richtung", o.r.shear_z, 1, o.v_z}, combined);
    Reinforcement_Line(o, true);
}

} // namespace

void Vev_Biaxial_Minimum_Governs(const Calc21_Combination_Row *row, const Calc21_Result *result, FILE *stream)
{
    if (!stream || !row || !result)
        return;
    const Output o{stream, *row, *result, 0, 0, 0, 0.0, 0.0, 0.0, 0.0};
    Tab_Stop();
    Beam_Minimum_Governs(o);
    Column_Minimum_Unplaced(o);
    Vev_Clear_Tab_Stops();
}

void Vev_Biaxial_Design_Results(const Calc21_Combination_Row *row, const Calc21_Result *result, int group_count,
                                int inner_layer, FILE *stream, int detail, int intermediate, int part)
{
    if (!stream || !row || !result)
        return;
    const double v_y = std::fabs(row->v_y), v_z = std::fabs(row->v_z);
    const Output o{stream, *row, *result, group_count, inner_layer, detail,
                   v_y, v_z, std::fabs(row->t), std::sqrt(v_y * v_y + v_z * v_z)};
    if (part == BIAXIAL_BENDING || part == BIAXIAL_BEAM_MINIMUM)
        Bending(o, part);
    else if (part == BIAXIAL_SHEAR)
        Shear_Block(o);
    const uint32_t f = static_cast<uint32_t>(result->flags), g = static_cast<uint32_t>(result->flags2);
    // A failure's messages are its reason: written at every level.
    if (detail > 1 || (detail == 1 && (intermediate || Run_Messages_Name_Failure(f, g, RUN_ENGINE_GENERAL, part)))) {
        const double ratio[2] = {result->ratio_unlimited, result->ratio_limit};
        Vev_Run_Messages(f, g, RUN_ENGINE_GENERAL, stream, part, Run_Torsion_Rule_Of_Annex(Nad_Base_Number()),
                         ratio);
    }
}
