// nad_ec3_print.cpp - the EN 1993 tables of the active annex set (see
// nad_ec3_print.h). Output-list markup: "╬\" starts a subscript, "╬r" ends
// it; "└" is gamma, "┼" lambda, "╗" beta, "╝" chi, "┴" eta in the list's
// Greek font.
#include "nad/nad_ec3_print.h"

#include "nad/nad_ec3_edit.h"
#include "nad/nad_print_table.h"
#include "nad/nad_set.h"
#include "platform/layout/vev_layout.h"

namespace {

// Design-code indices of the titles.
constexpr unsigned NORM_EN1993_1_1 = 12, NORM_EN1993_1_8 = 13, NORM_EN1993_1_5 = 24, NORM_EN1993_1_9 = 26,
                   NORM_EN1993_6 = 27, NORM_EN1993_1_2 = 31;

// Points at the shared switch array instead of copying it, so a refill is visible here at once.
const int *const R = NAD_EC3_RULE_SHOWN;

// Indexed in step with e0_elastic and e0_plastic; the order of the names must match the order of
// those arrays.
const char *const CURVES[5] = {"Knicklinie a0", "Knicklinie a", "Knicklinie b", "Knicklinie c",
                               "Knicklinie d"};

// gamma_M0, gamma_M1 and, with rule 1, gamma_M2 of one design situation.
void Gamma_Lines(FILE *f, const double *gamma)
{
    static const char *const NAMES[3] = {"Querschnittsversagen", "Stabilitätsversagen",
                                         "Bruchversagen infolge Zug"};
    char symbol[32];
    // Position 1 decides between two and three lines. The symbol buffer is rewritten on each pass,
    // which works because the line is written before the next symbol is formed.
    for (int i = 0; i < (R[1] ? 3 : 2); ++i)
        Nad_Print_Value_Line(f, Nad_Print_Gamma_M(symbol, sizeof symbol, i), gamma[i], NAMES[i]);
}

// Heading of one standard part and the table header; the caller writes the
// lines and the end.
void Part_Table(FILE *f, unsigned norm)
{
    Nad_Print_Part_Heading(f, norm, 1);
    Nad_Print_Table_Header(f);
}

// The active set's EN 1993 block with fresh rule switches, or null (nothing
// to print).
const Nad_Ec3_Params *Block(FILE *f)
{
    if (!f)
        return nullptr;
    const Nad_Ec3_Params *p = Nad_Ec3();
    // The refill happens before the pointer is handed back, so callers must test the pointer first
    // and the switches after it. Their conditions do this through the left-to-right evaluation of
    // ||.
    if (p)
        Nad_Ec3_Rule_Flags();
    return p;
}

} // namespace

// The EN 1993-1-1 heading and end line are written even when the switches hide the rows between
// them; only the fire table depends on a switch as a whole.
int Nad_Ec3_1_Print(FILE *f)
{
    const Nad_Ec3_Params *p = Block(f);
    if (!p)
        return 0;
    const Nad_Ec3_1_Block &b = p->ec3_1;
    Part_Table(f, NORM_EN1993_1_1);
    if (R[10]) {
        std::fprintf(f, " 5.3.2(3)b)   elastisch     plastisch       eingeprägte Vorkrümmung von Bauteilen\n");
        // The stored figure is the denominator, left-aligned in three places so that the text
        // behind it stays in its column: 600 gives "1/600" and 50 gives "1/50" with one blank
        // after it.
        for (int i = 0; i < 5; ++i)
            std::fprintf(f, "              e╬\\0╬r/L = 1/%-3.0lf  e╬\\0╬r/L = 1/%-3.0lf    %-40s\n", b.e0_elastic[i],
                         b.e0_plastic[i], CURVES[i]);
    }
    if (R[0]) {
        // With position 2 the heading is general. Without it the heading names the permanent and
        // transient situation, which sets these factors apart from an accidental group further
        // down.
        if (R[2])
            std::fprintf(f, " 6.1(1)                                     Teilsicherheitsbeiwerte für Baustahl\n");
        else
            std::fprintf(f, " 6.1(1)       ständige/vorüberg. Situation  Teilsicherheitsbeiwerte für Baustahl\n");
        Gamma_Lines(f, b.gamma_m);
        // Continues the explanation of the gamma_M2 line, so it needs position 1, which prints
        // that line, as well as the general wording of position 2.
        if (R[1] && R[2]) {
            std::fprintf(f, "                                            bzw. Beanspruchbarkeit von Schrauben,\n");
            std::fprintf(f, "                                            Schweißnähten, Blechen auf Lochleibung\n");
        }
        // Nested under position 0: the accidental factors do not appear on their own, even when
        // position 4 is set.
        if (R[4]) {
            std::fprintf(f, "              außergewöhnliche Situation    Teilsicherheitsbeiwerte für Baustahl\n");
            Gamma_Lines(f, b.gamma_m_accidental);
        }
    }
    if (R[5]) {
        std::fprintf(f, " 6.3.2.2(2)   Faktor f zur Modifizierung    Biegedrillknicken\n");
        if (b.f_modification_applied)
            std::fprintf(f, "              von ╝╬\\LT╬r ansetzen              Allgemeiner Fall\n");
        else
            std::fprintf(f, "              von ╝╬\\LT╬r nicht ansetzen        Allgemeiner Fall\n");
        std::fprintf(f, " 6.3.2.3(1)   ┼╬\\LT,0╬r = %-5.2lf                 Schlankheitsgrad Gl. (6.57)\n", b.lambda_lt_0);
        std::fprintf(f, "              ╗ = %-5.2lf                     Korrekturfaktor Gl. (6.57)\n", b.beta_lt);
        // The order of the tests is the order of precedence. A given f makes both k_c settings
        // irrelevant, and kc_value counts only when neither flag is set. The editor values
        // (f_given 0, kc_from_table 1) lead to the Table 6.6 line.
        if (b.f_given)
            std::fprintf(f, " 6.3.2.3(2)   Faktor f = %-5.2lf              Berechnung des Abminderungsfaktors ╝╬\\LT╬r\n",
                         b.f_factor);
        else if (b.kc_from_table)
            std::fprintf(f, " 6.3.2.3(2)   Beiwert k╬\\c╬r aus Tabelle 6.6    Berechnung des Abminderungsfaktors ╝╬\\LT╬r\n");
        else
            std::fprintf(f, " 6.3.2.3(2)   Beiwert k╬\\c╬r = %-5.3lf            Berechnung des Abminderungsfaktors ╝╬\\LT╬r\n",
                         b.kc_value);
    }
    // Closes the table opened by Part_Table and has to come before the next part heading. The
    // result is 13, the number of characters written, or negative when the write fails.
    int r = std::fprintf(f, "#END_OF_TEXT\n");
    if (R[9]) {
        Part_Table(f, NORM_EN1993_1_2);
        std::fprintf(f, " 2.3(1)       Brandfall                     Teilsicherheitsbeiwert für\n");
        char symbol[32];
        Nad_Print_Value_Line(f, Nad_Print_Symbol(symbol, sizeof symbol, "└", "M,fi"), b.gamma_m_fi,
                             "mechanisches Versagen");
        // Replaces the result of the first table, so a failed write there is not reported once the
        // fire table follows.
        r = std::fprintf(f, "#END_OF_TEXT\n");
    }
    return r;
}

int Nad_Ec3_8_Print_Joints(FILE *f)
{
    const Nad_Ec3_Params *p = Block(f);
    // The null test comes first because the switches are refilled only when a set exists.
    if (!p || !R[0] || !R[3])
        return 0;
    const Nad_Ec3_8_Block &b = p->ec3_8;
    Part_Table(f, NORM_EN1993_1_8);
    std::fprintf(f, " 2.2(2)                                     Teilsicherheitsbeiwerte für Anschlüsse\n");
    struct Line {
        int index;
        const char *suffix;
        double value;
        const char *explanation;
    };
    // The order is that of the rows on the sheet, not of the members in the block, so gamma_M5
    // comes last. The index and suffix form the subscript: 3 with ",ser" is the serviceability
    // factor next to the plain gamma_M3.
    const Line lines[6] = {{3, nullptr, b.gamma_m3, "Gleitfestigkeit (Kat.C, GZT)"},
                           {3, ",ser", b.gamma_m3_ser, "Gleitfestigkeit (Kat.B, GZG)"},
                           {4, nullptr, b.gamma_m4, "Injektionsschrauben"},
                           {6, ",ser", b.gamma_m6_ser, "Bolzen (GZG)"},
                           {7, nullptr, b.gamma_m7, "Vorspannung hochfester Schrauben"},
                           {5, nullptr, b.gamma_m5, "Hohlprofile in Fachwerken"}};
    char symbol[32];
    for (const Line &l : lines)
        Nad_Print_Value_Line(f, Nad_Print_Gamma_M(symbol, sizeof symbol, l.index, l.suffix), l.value, l.explanation);
    return std::fprintf(f, "#END_OF_TEXT\n");
}

int Nad_Ec3_8_Print_Plates(FILE *f)
{
    const Nad_Ec3_Params *p = Block(f);
    if (!p || !R[6])
        return 0;
    Part_Table(f, NORM_EN1993_1_5);
    // The note on shear lag is a choice of EN 1993-1-5, 3.3(1).
    std::fprintf(f, " 3.3(1)       Anmerkung %d                   zur Berücksichtigung der Schubverzerrungen\n",
                 p->ec3_8.shear_lag_note);
    // Left-aligned in five places with two decimals, so 1.2 appears as "1.20" and one blank, which
    // keeps the explanation in its column.
    std::fprintf(f, " 5.1(2)       ┴ = %-5.2lf                     Beiwert zur Berechnung des Schubbeulens\n",
                 p->ec3_8.eta_shear_buckling);
    return std::fprintf(f, "#END_OF_TEXT\n");
}

int Nad_Ec3_8_Print_Fatigue(FILE *f)
{
    const Nad_Ec3_Params *p = Block(f);
    if (!p || !R[7])
        return 0;
    const double *g = p->ec3_8.gamma_mf;
    Part_Table(f, NORM_EN1993_1_9);
    std::fprintf(f, " 3(7)         Schadensfolgen                Teilsicherheitsbeiwert für Ermüdung\n");
    std::fprintf(f, "              niedrig        hoch           \n");
    // Each row takes the low-consequence factor from the first half of the array and the high one
    // from the second: g[0] with g[2], then g[1] with g[3].
    std::fprintf(f, "              └╬\\Mf╬r = %-5.2lf    └╬\\Mf╬r = %-5.2lf    Schadenstoleranz\n", g[0], g[2]);
    std::fprintf(f, "              └╬\\Mf╬r = %-5.2lf    └╬\\Mf╬r = %-5.2lf    Versagen ohne Vorankündigung\n", g[1],
                 g[3]);
    return std::fprintf(f, "#END_OF_TEXT\n");
}

int Nad_Ec3_8_Print_Crane(FILE *f)
{
    const Nad_Ec3_Params *p = Block(f);
    if (!p || !R[8])
        return 0;
    Part_Table(f, NORM_EN1993_6);
    std::fprintf(f, " 7.5(1)       └╬\\M,ser╬r  = %-5.2lf               Teilsicherheitsbeiwert (GZG)\n",
                 p->ec3_8.gamma_m_ser_crane);
    return std::fprintf(f, "#END_OF_TEXT\n");
}

int Nad_Ec3_Print(FILE *f)
{
    // Tested here as well as in the parts, because otherwise the page settings and the title block
    // would be written with no tables to follow.
    if (!f || !Nad_Ec3())
        return 0;
    VEV_setFlags(f, 896);
    VEV_setMarginsCM(f, 1, 0, 0);
    VEV_reserveSpaceCM(f, 6.0);
    Nad_Print_Title_Block(f, " Ausgewählte Bemessungsparameter des nationalen Anhangs\n");
    // Each part fetches the active set and refills the switches again, so it can also be called on
    // its own. The results of this and the next three calls are dropped.
    Nad_Ec3_1_Print(f);
    Nad_Ec3_8_Print_Joints(f);
    Nad_Ec3_8_Print_Plates(f);
    Nad_Ec3_8_Print_Fatigue(f);
    // A result of 0 does not mean that nothing was printed: it also comes back when only the crane
    // part is hidden.
    return Nad_Ec3_8_Print_Crane(f);
}
