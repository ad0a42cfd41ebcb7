// nad_ec2_print.cpp - the three EN 1992 tables of the active annex set in the
// output list's text format (blocks "#SHOWTABLE" ... "#END_OF_TEXT"; "╬\" a
// subscript, "╬/" a superscript, "╬r" back to normal; the Greek letters are
// the code-page characters that the output fonts draw as Greek).
#include "nad/nad_ec2_print.h"

#include "nad/nad_app_registry.h"
#include "nad/nad_set.h"
#include "nad/norm_catalogue.h"
#include "platform/layout/vev_layout.h"

namespace {

// Design-code indices of the titles.
constexpr unsigned NORM_EN1992_1_1 = 4;
constexpr unsigned NORM_EN1992_1_2 = 10;
constexpr unsigned NORM_EN1992_2 = 21;

// Read-only view of the rule flags. Nad_Set_Ec2_Rule_Flags must have brought them up to date
// before a table is printed; Nad_Ec2_Print_Table sees to that.
const int *const SHOWN = NAD_EC2_RULE_SHOWN;

// Static systems of 7.4.2(2), in the order of k_span.
const char *const K_NAME[5] = {"Einfeld", "Endfeld", "Mittelfeld", "Flachdecke", "Kragträger"};

// The position is not checked against the array. One flag can govern lines in two tables: 0, 2, 3,
// 10, 17 and 25 are asked for both in the EN 1992-1-1 table and in the bridge table.
bool Shown(int position) { return SHOWN[position] != 0; }
// A clause group of the EN 1992-1-1 part itself.
bool Shown_1_1(int position) { return Shown(position) && Shown(NAD_EC2_RULE_BUILDINGS); }

// Layout lines and header of a table with a value column (tab stops at 12
// and 42).
void Value_Table_Start(FILE *s)
{
    // Opens a block that stays open for the rows; the caller ends it with "#END_OF_TEXT" after its
    // last row.
    std::fputs("#SHOWTABLE\n0 0 0\n", s);
    std::fputs("1 0 -1 -1 2\n 12 42\n", s);
    std::fputs(" Kapitel      Wert                          Bedeutung\n", s);
}

// Heading of the fire and bridge tables: title block and full-width margins.
void Sub_Table_Heading(FILE *s, unsigned norm)
{
    // The title is a block of its own and is closed here, because Value_Table_Start opens the next
    // one. The main table does not use this function, as its title also carries the name of the
    // annex.
    VEV_reserveSpaceCM(s, 4.0);
    std::fputs("#SHOWTABLE\n0 0 1\n", s);
    std::fprintf(s, " %s\n", Norm_Title(norm, 0, 0));
    std::fputs("0 0 -1 -1\n", s);
    std::fputs("#END_OF_TEXT\n", s);
    VEV_setYPositionCM(s, 1, -0.5);
    VEV_setMarginsCM(s, 1, 0, 0);
}

// Used for the EN 1992-1-1 factors and for those of the bridges. The index is the design
// situation: 0 persistent and transient, 1 fatigue, 2 seismic, 3 accidental. The [4] in the
// parameters is not enforced by the language, so both arrays must really have four elements.
// Values are left-aligned in five places, so 1.5 becomes "1.50 " and the text after it keeps its
// column.
void Partial_Factors(FILE *s, const double gamma_c[4], const double gamma_s[4])
{
    std::fputs(" 2.4.2.4(1)                                 Teilsicherheitsbeiwerte für Beton und Betonstahl\n", s);
    std::fprintf(s, "              └╬\\c╬r = %-5.2lf  └╬\\s╬r = %-5.2lf        ständige und vorübergehende Bemessungssituation\n",
                 gamma_c[0], gamma_s[0]);
    std::fprintf(s, "              └╬\\c╬r = %-5.2lf  └╬\\s╬r = %-5.2lf        Bemessungssituation für Ermüdung\n",
                 gamma_c[1], gamma_s[1]);
    std::fprintf(s, "              └╬\\c╬r = %-5.2lf  └╬\\s╬r = %-5.2lf        Bemessungssituation für Erdbeben\n",
                 gamma_c[2], gamma_s[2]);
    std::fprintf(s, "              └╬\\c╬r = %-5.2lf  └╬\\s╬r = %-5.2lf        außergewöhnliche Bemessungssituation\n",
                 gamma_c[3], gamma_s[3]);
}

// The 9.5.2(2) lines: function or value, the lower bound (only when it is
// above 0.0001) and the meaning.
void Column_Minimum(FILE *s, int mode, double factor, double floor)
{
    // Mode 1 prints the factor as a fixed reinforcement area, any other mode as the coefficient of
    // N_Ed/f_yd: 0.1 gives "0.100 N_Ed/f_yd". Neither branch ends the line, because the bound or
    // the meaning still follows.
    if (mode == 1)
        std::fprintf(s, " 9.5.2(2)     A╬\\s,min╬r = %-5.2lf        ", factor);
    else
        std::fprintf(s, " 9.5.2(2)     A╬\\s,min╬r = %5.3lf N╬\\Ed╬r/f╬\\yd╬r", factor);
    // The leading line break ends the line of the function, so the meaning then lands behind the
    // bound. The recommended 0.002 prints "0.002 A_c"; the 0 of the older codes prints no bound
    // and the meaning stays on the first line.
    if (floor > 0.0001)
        std::fprintf(s, "\n                     ‗ %-5.3lf A╬\\c╬r     ", floor);
    std::fputs("        Mindestbewehrung für Stützen [cm²]\n", s);
}

// The 6.2.3(3) ν_1 line with its meaning.
void Nu_1(FILE *s, int mode, double nu_1)
{
    // Mode 1 is a constant, any other mode a function of the concrete strength: 0.6 is printed as
    // "0.600(1 - f_ck/250)". The line is left open for the meaning, which is the same in both
    // cases.
    if (mode == 1)
        std::fprintf(s, "              Ã╬\\1╬r = %-5.3lf                    ", nu_1);
    else
        std::fprintf(s, "              Ã╬\\1╬r = %-5.3lf(1 - f╬\\ck╬r/250)       ", nu_1);
    std::fputs("Beiwert zur Ermittlung der maximalen Querkrafttragfähigkeit\n", s);
}

// The C_Rd,c, ν_min and k_1 lines of 6.2.2(1) (6.2.2(101) for bridges).
void Shear_Resistance(FILE *s, const char *clause, double c_rd_c, int v_min_mode, double v_min, double k1)
{
    // The clause is padded to 12 places so that "6.2.2(1)" and the longer "6.2.2(101)" leave the
    // value column where it is.
    std::fprintf(s, " %-12s C╬\\Rd,c╬r = %5.2lf / └╬\\c╬r            Beiwerte zur Ermittlung des Querkraftwiderstandes\n",
                 clause, c_rd_c);
    // Mode 1 prints the stored number as the finished value, other modes as the coefficient in
    // front of k and f_ck. That coefficient needs four decimals: 0.0525 would lose its last digit
    // with three.
    if (v_min_mode == 1)
        std::fprintf(s, "              Ã╬\\min╬r = %-5.3lf                  \n", v_min);
    else
        std::fprintf(s, "              Ã╬\\min╬r = %6.4lf/└╬\\c╬r k╬/3/2╬r f╬\\ck╬r╬/1/2╬r  \n", v_min);
    std::fprintf(s, "              k╬\\1╬r = %-5.2lf                    \n", k1);
}

// Takes cotangents, not angles. The older codes' lower limit 0.5773503 is the cotangent of 60
// degrees and prints as 0.58.
void Strut_Angle_Limits(FILE *s, double cot_min, double cot_max)
{
    std::fprintf(s, " 6.2.3(2)     min cot ░ = %-5.2lf             untere Grenze der Druckstrebenneigung\n", cot_min);
    std::fprintf(s, "              max cot ░ = %-5.2lf             obere Grenze der Druckstrebenneigung\n", cot_max);
}

// The meaning runs over two lines, so the second call has to follow the first directly; the blanks
// in front of "Betons" set it under the text column by hand.
void Fatigue_K1(FILE *s, const char *clause, double k1)
{
    std::fprintf(s, " %-12s k╬\\1╬r = %-5.2lf                    Ermüdung: Beiwert zur Ermittlung der Bemessungsfestigkeit des\n",
                 clause, k1);
    std::fputs("                                                      Betons\n", s);
}

// The partial factors and the two strength coefficients are tied to the buildings flag because the
// bridge table prints its own values for them. The cover lines below are not.
void Lines_2_to_4(FILE *s, const Nad_Ec2_Params *p)
{
    // Flag 0 covers the four design situations and also the serviceability pair, which has no
    // counterpart among the bridge lines.
    if (Shown_1_1(0)) {
        Partial_Factors(s, p->gamma_c, p->gamma_s);
        std::fprintf(s, " 2.4.2.4(2)   └╬\\c╬r = %-5.2lf  └╬\\s╬r = %-5.2lf        Grenzzustand der Gebrauchstauglichkeit\n",
                     p->gamma_c_sls, p->gamma_s_sls);
    }
    if (Shown_1_1(2))
        std::fprintf(s, " 3.1.6(1)P    Ó╬\\cc╬r = %-5.2lf                   Abminderungsbeiwert für die Betondruckfestigkeit\n",
                     p->alpha_cc);
    if (Shown_1_1(3))
        std::fprintf(s, " 3.1.6(2)P    Ó╬\\ct╬r = %-5.2lf                   Abminderungsbeiwert für die Betonzugfestigkeit\n",
                     p->alpha_ct);
    // Asks for flag 6 alone: the bridge table has no cover lines, so these must appear here even
    // when the buildings part is switched off.
    if (Shown(6)) {
        std::fputs(" 4.4.1.2(5)   Exp.Kl.  C╬\\min,dur╬r  úc╬\\dur,└╬r    Mindestbetondeckung in Abhängigkeit von der\n", s);
        // exposure_class, c_min_dur and delta_c_dur_gamma are parallel arrays of twelve; index i
        // is the same exposure class in all three. Rows 0 and 1 are written singly because they
        // carry the explanation in the right-hand column.
        std::fprintf(s, "              %5s      %-5.2lf     %-5.2lf    Expositionsklasse C╬\\min,dur╬r [cm]\n",
                     p->exposure_class[0], p->c_min_dur[0], p->delta_c_dur_gamma[0]);
        std::fprintf(s,
                     " 4.4.1.2(6)   %5s      %-5.2lf     %-5.2lf    Mindestbetondeckung: additives Sicherheitselement "
                     "úc╬\\dur,└╬r [cm]\n",
                     p->exposure_class[1], p->c_min_dur[1], p->delta_c_dur_gamma[1]);
        // Rows 2 to 11 have only the class and its two values, with the meaning column left blank.
        for (int i = 2; i < 12; i++)
            std::fprintf(s, "              %5s      %-5.2lf     %-5.2lf    \n", p->exposure_class[i], p->c_min_dur[i],
                         p->delta_c_dur_gamma[i]);
        // The cover values are held in centimetres and printed as they are; the recommended
        // delta_c_dev of 1 appears as 1.00 and means 10 mm.
        std::fprintf(s, " 4.4.1.2(7)   úc╬\\dur,st╬r  = %-5.2lf             Mindestbetondeckung: Verwendung von rostfreiem Stahl [cm]\n",
                     p->delta_c_dur_st);
        std::fprintf(s, " 4.4.1.2(8)   úc╬\\dur,add╬r = %-5.2lf             Mindestbetondeckung: Beton mit zusätzlichem Schutz [cm]\n",
                     p->delta_c_dur_add);
        std::fprintf(s, " 4.4.1.3(1)P  úc╬\\dev╬r     = %-5.2lf             Vorhaltemaß für die Betondeckung [cm]\n",
                     p->delta_c_dev);
    }
}

// The base number is needed only for the slenderness limit; the other lines depend on flags and
// modes alone.
void Lines_5(FILE *s, const Nad_Ec2_Params *p, int base)
{
    // θ_0 is the nationally determined parameter of EN 1992-1-1, 5.2(5).
    if (Shown(32))
        std::fprintf(s, " 5.2(5)       ░╬\\0╬r = 1/%-5.0lf                  Imperfektion: Grundwert der Schiefstellung\n",
                     p->theta_0_denominator);
    // The group prints six coefficients under one flag. k_2 and k_4 each have a mode of their own,
    // so one can be a constant while the other is a function.
    if (Shown(7)) {
        std::fprintf(s, " 5.5(4)       k╬\\1╬r = %-5.2lf                    Umlagerung: Beiwerte zur Ermittlung des erlaubten\n",
                     p->k1_redistribution);
        // With mode 2 the recommended 1.25 is printed as "1.25(0.6+0.0014/ε_cu2)", with mode 1 the
        // older codes' 0.8 as plain "0.80".
        if (p->k2_mode == 1)
            std::fprintf(s, "              k╬\\2╬r = %-5.2lf                    ", p->k2_redistribution);
        else
            std::fprintf(s, "              k╬\\2╬r = %-5.2lf(0.6+0.0014/¥╬\\cu2╬r)   ", p->k2_redistribution);
        // Finishes the sentence begun on the k_1 line, so it has to follow whichever form of k_2
        // was written.
        std::fputs("            Umlagerungsverhältnisses\n", s);
        std::fprintf(s, "              k╬\\3╬r = %-5.2lf                                \n", p->k3_redistribution);
        if (p->k4_mode == 1)
            std::fprintf(s, "              k╬\\4╬r = %-5.2lf                    ", p->k4_redistribution);
        else
            std::fprintf(s, "              k╬\\4╬r = %-5.2lf(0.6+0.0014/¥╬\\cu2╬r)   ", p->k4_redistribution);
        std::fputs("            \n", s);
        std::fprintf(s, "              k╬\\5╬r = %-5.2lf                                \n", p->k5_redistribution);
        std::fprintf(s, "              k╬\\6╬r = %-5.2lf                                \n", p->k6_redistribution);
    }
    if (Shown(8)) {
        // The German annex gives λ_lim by its own function: "s. NA-DE" for
        // any set derived from it, whatever the mode.
        if (base != 0)
            std::fputs(" 5.8.3.1(1)   ┼╬\\lim╬r s. NA-DE                 ", s);
        else if (p->lambda_lim_mode == 1)
            std::fprintf(s, " 5.8.3.1(1)   ┼╬\\lim╬r = %-5.2lf                  ", p->lambda_lim_factor);
        else
            std::fprintf(s, " 5.8.3.1(1)   ┼╬\\lim╬r = %-5.2lf / n╬/1/2╬r           ", p->lambda_lim_factor);
        // Common end of all three forms above, which leave their line open.
        std::fputs("Grenzwert der Schlankheit für Einzeldruckglieder\n", s);
    }
    if (Shown(9)) {
        std::fprintf(s, " 5.8.6(3)     └╬\\cE╬r = %-5.2lf                   Teilsicherheitsbeiwert für den E-Modul beim Nachweis\n",
                     p->gamma_ce);
        std::fputs("                                            der Knicksicherheit (Th. II. O. im Zust. 2)\n", s);
    }
}

void Lines_6(FILE *s, const Nad_Ec2_Params *p)
{
    // Kept because the shear lines come in two parts with the torsion line between them.
    const bool shear = Shown(10);
    // The bridge table prints these three lines under 6.2.2(101) with its own values, so they
    // belong here only for buildings.
    if (shear && Shown(NAD_EC2_RULE_BUILDINGS))
        Shear_Resistance(s, "6.2.2(1)", p->c_rd_c_factor, p->v_min_mode, p->v_min_factor, p->k1_shear);
    if (shear) {
        // With the recommended 0.6 and mode 2 the line reads "0.600(1 - f_ck/250)"; for f_ck = 50
        // that is 0.6 times 0.8, or 0.48.
        if (p->nu_shear_mode == 1)
            std::fprintf(s, " 6.2.2(6)     Ã╬\\V╬r = %-5.3lf                    ", p->nu_shear);
        else
            std::fprintf(s, " 6.2.2(6)     Ã╬\\V╬r = %-5.3lf(1 - f╬\\ck╬r/250)       ", p->nu_shear);
        std::fputs("Festigkeitsabminderungsbeiwert für Querkraft\n", s);
    }
    if (Shown(11)) {
        // ν for torsion follows the mode of ν for shear.
        if (p->nu_shear_mode == 1)
            std::fprintf(s, " 6.3.2(4)     Ã╬\\T╬r = %-5.3lf                    ", p->nu_torsion);
        else
            std::fprintf(s, " 6.3.2(4)     Ã╬\\T╬r = %-5.3lf(1 - f╬\\ck╬r/250)       ", p->nu_torsion);
        std::fputs("Festigkeitsabminderungsbeiwert für Torsion\n", s);
    }
    // Placed after the torsion line, which has its own flag and may appear without shear.
    // Everything below, flanges and joints included, needs flag 10 as well as its own flag.
    if (!shear)
        return;
    // The strut limits and α_cw have counterparts in the bridge table, hence the second condition.
    if (Shown(NAD_EC2_RULE_BUILDINGS)) {
        Strut_Angle_Limits(s, p->cot_theta_min, p->cot_theta_max);
        std::fprintf(s,
                     " 6.2.3(3)     Ó╬\\cw╬r = %-5.2lf                   Beiwert zur Berücksichtigung des Spannungszustands "
                     "im Druckgurt\n",
                     p->alpha_cw);
    }
    Nu_1(s, p->nu_1_mode, p->nu_1);
    // As with the struts above, both angles are cotangents, first for tension flanges, then for
    // compression flanges.
    if (Shown(15)) {
        std::fprintf(s, " 6.2.4(4)     cot ░╬\\fz╬r = %-5.2lf               Anschlüsse: Druckstrebenneigung für Zuggurte\n",
                     p->cot_theta_f_tension);
        std::fprintf(s, "              cot ░╬\\fd╬r = %-5.2lf               Anschlüsse: Druckstrebenneigung für Druckgurte\n",
                     p->cot_theta_f_compression);
        std::fprintf(s, " 6.2.4(6)     k = %-5.2lf                     Anschlüsse: Beiwert für die aufnehmbare Zugspannung ohne\n",
                     p->k_flange);
        std::fputs("                                                        Anschlussbewehrung\n", s);
    }
    // Index i is the same kind of joint in c_interface, mu_interface, nu_interface and
    // interface_kind. The format adds an "e" to the kind, so the block must hold the German
    // adjective without its ending. The first recommended row gives c = 0.50, µ = 0.90 and ν =
    // 0.60.
    if (Shown(16)) {
        std::fprintf(s, " 6.2.5(1)     c = %-4.2lf, ã = %-4.2lf, Ã = %-4.2lf  Fugen: Rauhigkeitsbeiwerte für %se Fugen\n",
                     p->c_interface[0], p->mu_interface[0], p->nu_interface[0], p->interface_kind[0]);
        for (int i = 1; i < 4; i++)
            std::fprintf(s, "              c = %-4.2lf, ã = %-4.2lf, Ã = %-4.2lf         %se Fugen\n", p->c_interface[i],
                         p->mu_interface[i], p->nu_interface[i], p->interface_kind[i]);
    }
}

void Lines_6_8_to_8(FILE *s, const Nad_Ec2_Params *p)
{
    // The load factor is printed for buildings and bridges alike; k_1 only for buildings, because
    // the bridge table has it under 6.8.7(101).
    if (Shown(17)) {
        std::fprintf(s, " 6.8.4(1)     └╬\\F,fat╬r = %-5.2lf                Ermüdung: Sicherheitsbeiwert für die Einwirkungen\n",
                     p->gamma_f_fat);
        if (Shown(NAD_EC2_RULE_BUILDINGS))
            Fatigue_K1(s, "6.8.7(1)", p->k1_fatigue);
    }
    // k_3 gets two decimals, k_4 three: 0.425 needs them, and the older codes' 0.2777777778
    // appears as 0.278.
    if (Shown(18)) {
        std::fprintf(s, " 7.3.4(3)     k╬\\3╬r = %-5.2lf                    Risse: Beiwert zur Ermittlung des maximalen Rissabstands bei\n",
                     p->k3_crack);
        std::fputs("                                                   abgeschlossenem Rissbild\n", s);
        std::fprintf(s, "              k╬\\4╬r = %-5.3lf                    Risse: Beiwert zur Ermittlung des maximalen Rissabstands bei\n",
                     p->k4_crack);
        std::fputs("                                                   abgeschlossenem Rissbild\n", s);
    }
    if (Shown(19)) {
        // The name is cut and padded to 11 places so that the equals signs stand in one column;
        // the five names fit. The first two rows also carry the explanation.
        std::fprintf(s, " 7.4.2(2)     K╬\\%-11.11s╬r = %-5.2lf          Verformungen ohne direkte Berechnung (Biegeschlankheit):\n",
                     K_NAME[0], p->k_span[0]);
        std::fprintf(s, "              K╬\\%-11.11s╬r = %-5.2lf          Beiwert zur Berücksichtigung des statischen Systems\n",
                     K_NAME[1], p->k_span[1]);
        // K_NAME and k_span are joined only by their index: 2 is "Mittelfeld" with the recommended
        // 1.5, 4 is "Kragträger" with 0.4. A change of order in one needs the same change in the
        // other.
        for (int i = 2; i < 5; i++)
            std::fprintf(s, "              K╬\\%-11.11s╬r = %-5.2lf\n", K_NAME[i], p->k_span[i]);
    }
    if (Shown(20)) {
        std::fprintf(s, " 8.2(2)       k╬\\1╬r = %-5.2lf                    Stababstände: Beiwert für den lichten Abstand zwischen\n",
                     p->k1_bar_spacing);
        std::fputs("                                                          parallelen Betonstählen oder Stahllagen\n", s);
    }
}

// The base number is only compared with 0 here: any other value counts as derived from the German
// annex.
void Lines_9(FILE *s, const Nad_Ec2_Params *p, int base)
{
    // 9.2.1.1(1), 9.2.2(5) and 9.6.2(1): "s. NA-DE" only where the set
    // derived from the German annex gives the rule as a function.
    if (Shown(21)) {
        // The mode is asked before the base, so a fixed value is shown as a number even in a set
        // derived from the German annex. The slenderness limit in Lines_5 does it the other way
        // round, with the base first.
        if (p->as_min_beam_mode == 1) {
            std::fprintf(s, " 9.2.1.1(1)   A╬\\s,min╬r = %-5.2lf cm²            ", p->as_min_beam);
        } else if (base != 0) {
            std::fputs(" 9.2.1.1(1)   A╬\\s,min╬r s. NA-DE               ", s);
        } else {
            std::fprintf(s, " 9.2.1.1(1)   A╬\\s,min╬r = %5.2lf f╬\\ctm╬r/f╬\\yk╬r b╬\\t╬r d\n", p->as_min_beam);
            std::fputs("                     ‗ 0.0013 b╬\\t╬r d          ", s);
        }
        std::fputs("Mindestbewehrung für Balken und Platten [cm²]\n", s);
    }
    // β_1 and, in the next group, β_2 are fractions: 0.15 stands for 15 per cent of the largest
    // span moment.
    if (Shown(22)) {
        std::fprintf(s, " 9.2.1.2(1)   ╗╬\\1╬r = %-5.2lf                    Mindeststützmomente an gelenkigen Endauflagern:\n",
                     p->beta_1);
        std::fputs("                                            Anteil des größten Feldmoments am Stützmoment\n", s);
    }
    if (Shown(23)) {
        std::fprintf(s, " 9.2.1.4(1)   ╗╬\\2╬r = %-5.2lf                    Verankerung der unteren Bewehrung an Endauflagern:\n",
                     p->beta_2);
        std::fputs("                                            Mindestanteil der größten Feldbewehrung an der unteren Bew.\n", s);
    }
    if (Shown(24)) {
        // Same order of cases as for beams: fixed value, reference to the German annex, then the
        // function. With 0.08, f_ck = 25 and f_yk = 500 the function gives 0.08 times 5 / 500 =
        // 0.0008.
        if (p->rho_w_min_mode == 1)
            std::fprintf(s, " 9.2.2(5)     ╦╬\\w,min╬r = %-5.3lf                ", p->rho_w_min);
        else if (base != 0)
            std::fputs(" 9.2.2(5)     ╦╬\\w,min╬r s. NA-DE               ", s);
        else
            std::fprintf(s, " 9.2.2(5)     ╦╬\\w,min╬r = %5.3lf f╬\\ck╬r╬/1/2╬r / f╬\\yk╬r   ", p->rho_w_min);
        std::fputs("Mindestbewehrungsgrad der Querkraftbewehrung\n", s);
    }
    // The bridge table ends with the same lines from its own fields, so they are left out here
    // without the buildings part.
    if (Shown_1_1(25))
        Column_Minimum(s, p->as_min_column_mode, p->as_min_column, p->as_min_column_floor);
    if (Shown(26)) {
        // A fixed value is an area and gets two decimals, the coefficient of A_c three, as 0.002
        // would otherwise print as 0.00. For A_c = 2000 cm² it stands for 4 cm².
        if (p->as_vmin_wall_mode == 1)
            std::fprintf(s, " 9.6.2(1)     A╬\\s,vmin╬r = %-5.2lf               ", p->as_vmin_wall);
        else if (base != 0)
            std::fputs(" 9.6.2(1)     A╬\\s,vmin╬r s. NA-DE              ", s);
        else
            std::fprintf(s, " 9.6.2(1)     A╬\\s,vmin╬r = %5.3lf A╬\\c╬r            ", p->as_vmin_wall);
        std::fputs("Vertikale Mindestbewehrung für Wände [cm²]\n", s);
    }
}

// Only k_p at the end looks at the base; the lightweight concrete lines print the stored values
// for any set.
void Lines_11_12(FILE *s, const Nad_Ec2_Params *p, int base)
{
    if (Shown(4)) {
        std::fprintf(s, " 11.3.5(1)    Ó╬\\lcc╬r = %-5.2lf                  Leichtbeton: Abminderungsbeiwert für die Betondruckfestigkeit\n",
                     p->alpha_lcc);
        std::fprintf(s, " 11.3.5(2)    Ó╬\\lct╬r = %-5.2lf                  Leichtbeton: Abminderungsbeiwert für die Betonzugfestigkeit\n",
                     p->alpha_lct);
    }
    // Kept for the same reason as in Lines_6: the torsion line stands between the two parts of the
    // shear lines and has its own flag.
    const bool light_shear = Shown(14);
    if (light_shear) {
        std::fprintf(s,
                     " 11.6.1(1)    C╬\\lRd,c╬r = %4.2lf / └╬\\c╬r            Leichtbeton: Beiwerte zur Ermittlung des "
                     "Querkraftwiderstandes\n",
                     p->c_lrd_c_factor);
        // Unlike the normal-weight line in Shear_Resistance, the function form has no division by
        // γ_c; the recommended 0.042 prints as "0.0420 k^3/2 f_lck^1/2".
        if (p->v_l_min_mode == 1)
            std::fprintf(s, "              Ã╬\\l,min╬r = %-5.3lf                ", p->v_l_min_factor);
        else
            std::fprintf(s, "              Ã╬\\l,min╬r = %6.4lf k╬/3/2╬r f╬\\lck╬r╬/1/2╬r  ", p->v_l_min_factor);
        std::fputs("             \n", s);
        std::fprintf(s, "              k╬\\l1╬r = %4.2lf                                 \n", p->k_l1);
        // η_1 stays a factor in both forms; the mode decides only whether the term with f_lck is
        // added.
        if (p->nu_l_mode == 1)
            std::fprintf(s, " 11.6.1(2)    Ã╬\\l╬r = %-5.3lf ┴╬\\1╬r                 ", p->nu_l_shear);
        else
            std::fprintf(s, " 11.6.1(2)    Ã╬\\l╬r = %5.3lf ┴╬\\1╬r (1 - f╬\\lck╬r/250)  ", p->nu_l_shear);
        std::fputs("Leichtbeton: Festigkeitsabminderungsbeiwert für Querkraft\n", s);
    }
    if (Shown(12)) {
        // There is one mode for both: nu_l_mode set for shear also decides the form of the torsion
        // line.
        if (p->nu_l_mode == 1)
            std::fprintf(s, "              Ã╬\\l╬r = %-5.3lf ┴╬\\1╬r                 ", p->nu_l_torsion);
        else
            std::fprintf(s, "              Ã╬\\l╬r = %5.3lf ┴╬\\1╬r (1 - f╬\\lck╬r/250)  ", p->nu_l_torsion);
        std::fputs("Leichtbeton: Festigkeitsabminderungsbeiwert für Torsion\n", s);
    }
    if (light_shear) {
        // This coefficient has its own mode, nu_1l_mode, apart from the one used for shear and
        // torsion above.
        if (p->nu_1l_mode == 1)
            std::fprintf(s, " 11.6.2(1)    Ã╬\\1l╬r = %-5.3lf ┴╬\\1╬r                ", p->nu_1l);
        else
            std::fprintf(s, " 11.6.2(1)    Ã╬\\1l╬r = %5.3lf ┴╬\\1╬r (1 - f╬\\lck╬r/250) ", p->nu_1l);
        std::fputs("Leichtbeton: Beiwert zur Ermittlung der maximalen\n", s);
        std::fputs("                                                         Querkrafttragfähigkeit\n", s);
    }
    if (Shown(5)) {
        std::fprintf(s, " 12.3.1(1)    Ó╬\\cc,pl╬r = %-5.2lf                unbew.Beton: Abminderungsbeiwert für die Betondruckfestigkeit\n",
                     p->alpha_cc_pl);
        std::fprintf(s, "              Ó╬\\ct,pl╬r = %-5.2lf                unbew.Beton: Abminderungsbeiwert für die Betonzugfestigkeit\n",
                     p->alpha_ct_pl);
    }
    if (Shown(13)) {
        // k_p follows the German annex's own rule for any set derived from it.
        if (base != 0)
            std::fputs(" 12.6.3(2)    k╬\\p╬r s. NA-DE                   unbew.Beton: Beiwert zur Ermittlung der Bemessungsspannung\n", s);
        else
            std::fprintf(s, " 12.6.3(2)    k╬\\p╬r = %-5.2lf                    unbew.Beton: Beiwert zur Ermittlung der Bemessungsspannung\n",
                         p->k_p);
        std::fputs("                                                         bei der Querkraftbemessung\n", s);
    }
}

} // namespace

// Has to run before the fire and bridge tables when the flags may be out of date: it is the
// function here that refreshes them, the other two only read them.
void Nad_Ec2_Print_Table(FILE *stream)
{
    // Comes before the checks, so the flags are refreshed even when there is no stream to print
    // to.
    Nad_Set_Ec2_Rule_Flags();
    const Nad_Ec2_Params *p = Nad_Ec2();
    if (!stream || !p)
        return;
    // 0 means the set stands on its own and its functions are written out; any other number makes
    // several lines refer to the German annex with "s. NA-DE".
    const int base = p->base_number;
    std::fputs("#SHOWTABLE\n0 0 1\n", stream);
    std::fprintf(stream, " %s", Norm_Title(NORM_EN1992_1_1, 0, 0));
    std::fprintf(stream, ", NA %s", Nad_Current_Name());
    std::fputs("\n", stream);
    std::fputs("0 0 -1 -1\n", stream);
    std::fputs("#END_OF_TEXT\n", stream);
    VEV_setYPositionCM(stream, 1, -0.5);

    // Opens the one block that all the Lines functions write into; it is closed after the last of
    // them, so a new group of lines has to go in between. Their order is the order on the page.
    Value_Table_Start(stream);
    Lines_2_to_4(stream, p);
    Lines_5(stream, p, base);
    Lines_6(stream, p);
    Lines_6_8_to_8(stream, p);
    Lines_9(stream, p, base);
    Lines_11_12(stream, p, base);
    std::fputs("#END_OF_TEXT\n", stream);
}

void Nad_Ec2_Print_Fire(FILE *stream)
{
    const Nad_Ec2_Params *p = Nad_Ec2();
    // Returns before anything is written, so no heading is left without its table and no block
    // stays open.
    if (!stream || !p || !Shown(NAD_EC2_RULE_FIRE))
        return;
    FILE *s = stream;
    Sub_Table_Heading(s, NORM_EN1992_1_2);
    Value_Table_Start(s);
    std::fprintf(s, " 2.3(2)       └╬\\M,fi╬r = %-5.2lf                 Materialsicherheitsbeiwert\n", p->gamma_m_fi);
    // 1 selects class X, any other number class N. Both texts are 16 characters long and fill the
    // field exactly, which keeps the meaning in its column.
    std::fprintf(s, " 3.2.3(5)     Klasse %16s       Betonstahl-Klasse zur Beschreibung der Spannungs-Dehnungs-\n",
                 p->steel_class_fire == 1 ? "X (Tabelle 3.2b)" : "N (Tabelle 3.2a)");
    std::fputs("                                            beziehung bei erhöhten Temperaturen\n", s);
    // Mode 1 names the two limits only, as the choice between them is left to the design options.
    // Otherwise the factor interpolates from the lower limit upwards: 0 gives λ_cu, 1 gives λ_co
    // and 0.5 the mean of both.
    if (p->lambda_c_mode == 1)
        std::fputs(" 3.3.3(1)     ┼╬\\c╬r = ┼╬\\co╬r oder ┼╬\\cu╬r             ", s);
    else
        std::fprintf(s, " 3.3.3(1)     ┼╬\\c╬r = ┼╬\\cu╬r + %5.3lf (┼╬\\co╬r-┼╬\\cu╬r)    ", p->lambda_c_factor);
    std::fputs("thermische Leitfähigkeit des Betons\n", s);
    // The mode is asked again because the value column of this second line differs too: the
    // pointer to the design options makes sense only for mode 1.
    if (p->lambda_c_mode == 1)
        std::fputs("              s. Bemessungsoptionen         ┼╬\\co╬r oberer Grenzwert, ┼╬\\cu╬r unterer Grenzwert n. 3.3.3(2)\n", s);
    else
        std::fputs("                                            ┼╬\\co╬r oberer Grenzwert, ┼╬\\cu╬r unterer Grenzwert n. 3.3.3(2)\n", s);
    std::fprintf(s, " 6.1(5)       Klasse %1d (Tabelle 6.1N)       hochfester Beton: Beton-Klasse zur Beschreibung der\n",
                 p->hsc_class_fire);
    std::fputs("                                                              Festigkeitsreduktion\n", s);
    // The two factors for high-strength concrete have separate flags, while the strength class
    // above is printed with every fire table.
    if (Shown(28))
        std::fprintf(s, " 6.4.2.1(3)   k = %-5.3lf                     hochfester Beton: Beiwert für die Querschnittsreduktion\n",
                     p->k_hsc_section);
    if (Shown(29)) {
        std::fprintf(s, " 6.4.2.2(2)   k╬\\m╬r = %-5.3lf                    hochfester Beton: Beiwert für die Momententragfähigkeit\n",
                     p->k_m_hsc);
        std::fputs("                                                              bei Brandbeanspruchung in der Zugzone\n", s);
    }
    std::fputs("#END_OF_TEXT\n", s);
}

// Uses the same line helpers as the EN 1992-1-1 table but hands them the fields ending in _bridge,
// so a change to a helper shows in both tables.
void Nad_Ec2_Print_Bridges(FILE *stream)
{
    const Nad_Ec2_Params *p = Nad_Ec2();
    if (!stream || !p || !Shown(NAD_EC2_RULE_BRIDGES))
        return;
    FILE *s = stream;
    Sub_Table_Heading(s, NORM_EN1992_2);
    Value_Table_Start(s);
    // Flag 0 also brings the scatter of the prestressing force. Each line gives the upper factor,
    // then the lower: 1.05 and 0.95 for pre-tensioned or unbonded tendons, 1.10 and 0.90 for
    // post-tensioned ones with bond.
    if (Shown(0)) {
        Partial_Factors(s, p->gamma_c_bridge, p->gamma_s_bridge);
        std::fputs(" 5.10.9(1)P                                 Streuung der Vorspannkraft\n", s);
        std::fprintf(s, "              P╬\\sup╬r = %-5.2lf  P╬\\inf╬r = %-5.2lf    Sofortiger oder ohne Verbund\n",
                     p->r_sup_pretensioned, p->r_inf_pretensioned);
        std::fprintf(s, "              P╬\\sup╬r = %-5.2lf  P╬\\inf╬r = %-5.2lf    Nachträglicher Verbund\n",
                     p->r_sup_posttensioned, p->r_inf_posttensioned);
    }
    if (Shown(2))
        std::fprintf(s, " 3.1.6(101)P  Ó╬\\cc╬r = %-5.2lf                   Abminderungsbeiwert für die Betondruckfestigkeit\n",
                     p->alpha_cc_bridge);
    if (Shown(3))
        std::fprintf(s, " 3.1.6(102)P  Ó╬\\ct╬r = %-5.2lf                   Abminderungsbeiwert für die Betonzugfestigkeit\n",
                     p->alpha_ct_bridge);
    // The modes have to be the bridge ones too: v_min_mode_bridge and nu_1_mode_bridge may differ
    // from those for buildings, and the wrong mode would print a coefficient as a finished value
    // or the reverse.
    if (Shown(10)) {
        Shear_Resistance(s, "6.2.2(101)", p->c_rd_c_factor_bridge, p->v_min_mode_bridge, p->v_min_factor_bridge,
                         p->k1_shear_bridge);
        Strut_Angle_Limits(s, p->cot_theta_min_bridge, p->cot_theta_max_bridge);
        std::fprintf(s,
                     " 6.2.3(103)   Ó╬\\cw╬r = %-5.2lf                   Beiwert zur Berücksichtigung des Spannungszustands "
                     "im Druckgurt\n",
                     p->alpha_cw_bridge);
        Nu_1(s, p->nu_1_mode_bridge, p->nu_1_bridge);
    }
    if (Shown(17))
        Fatigue_K1(s, "6.8.7(101)", p->k1_fatigue_bridge);
    // The stress coefficients share flag 2 with α_cc above; they stand apart from it because the
    // lines follow the order of the clauses.
    if (Shown(2)) {
        std::fprintf(s, " 7.2(102)     k╬\\1╬r = %-5.2lf                    Beiwert zur Ermittlung der zul. Betondruckspannung\n",
                     p->k1_stress_bridge);
        std::fprintf(s, " 7.2(3)       k╬\\2╬r = %-5.2lf                    Beiwert zur Ermittlung der Betondruckspannung für\n",
                     p->k2_stress_bridge);
        std::fputs("                                                        lineares Kriechen\n", s);
        std::fprintf(s, " 7.2(3)       k╬\\3╬r = %-5.2lf                    Beiwert zur Ermittlung der Stahlspannung\n",
                     p->k3_stress_bridge);
        std::fprintf(s, " 7.2(3)       k╬\\4╬r = %-5.2lf                    Beiwert zur Ermittlung der Stahlspannung für\n",
                     p->k4_stress_bridge);
        std::fputs("                                                        indirekte Einwirkungen\n", s);
        std::fprintf(s, " 7.2(3)       k╬\\5╬r = %-5.2lf                    Beiwert zur Ermittlung der Spannstahlspannung\n",
                     p->k5_stress_bridge);
    }
    if (Shown(25))
        Column_Minimum(s, p->as_min_column_mode_bridge, p->as_min_column_bridge, p->as_min_column_floor_bridge);
    std::fputs("#END_OF_TEXT\n", s);
}

// Returns 1 once the heading and the tables have been handed to the stream, 0 if nothing was
// printed. The 1 says nothing about the fire and bridge tables, which may have been skipped by
// their flags.
int Nad_Ec2_Print(FILE *stream)
{
    // Checked before the heading is written, since the tables would otherwise return silently and
    // leave it standing alone.
    if (!stream || !Nad_Ec2())
        return 0;
    VEV_setFlags(stream, 896);
    VEV_reserveSpaceCM(stream, 6.0);
    std::fputs("#SHOWTABLE\n1 1 0\n", stream);
    std::fputs(" Ausgewählte Bemessungsparameter des nationalen Anhangs\n", stream);
    std::fprintf(stream, " %s\n", Nad_Current_Name());
    std::fputs("0 0 -1 -1\n", stream);
    std::fputs("#END_OF_TEXT\n", stream);
    VEV_setYPositionCM(stream, 1, -0.5);
    // Must stay the first of the three: it refreshes the rule flags by which the next two decide
    // whether they print at all.
    Nad_Ec2_Print_Table(stream);
    Nad_Ec2_Print_Fire(stream);
    Nad_Ec2_Print_Bridges(stream);
    return 1;
}
