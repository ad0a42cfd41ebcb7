// nad_ec5_print.cpp - the EN 1995 tables of the active annex set (see
// nad_ec5_print.h). Output-list markup: "╬\" starts a subscript, "╬r" ends
// it; "└" is gamma in the list's Greek font.
#include "nad/nad_ec5_print.h"

#include "nad/nad_ec5_sheet.h"
#include "nad/nad_set.h"
#include "platform/layout/vev_layout.h"

namespace {

// Writes the active set to the output list as a run of #SHOWTABLE blocks: a common heading, small
// tables chosen one by one through R, and, when R[7] is set, one full parameter table.
// Nad_Ec5_Print refreshes the flags and sets the margins before it passes the record to the
// helpers. R[0] does more than select its own text: it also switches on the two-column layout,
// whose start height is stored behind the heading and restored after the safety factor table. The
// k_cr table can be printed with either group.
const int *const R = NAD_EC5_RULE_SHOWN;

// An option's text: `on` when the option is set, else `off`.
const char *Choice(int option, const char *on, const char *off) { return option != 0 ? on : off; }

// The body of a k_cr table: the set's values (kcr_national 1) or the German
// annex's formulas. Every line starts with a blank, as the list's table
// lines do. Answers the last write's result.
int Crack_Lines(FILE *f, const Nad_Ec5_Params &p)
{
    // With any value but 1 the set's two k_cr numbers are ignored and the formulas go out as fixed
    // text; nothing is calculated.
    if (p.kcr_national == 1) {
        std::fprintf(f, " k╬\\cr╬r = %.2f   für Voll- und Brettschichtholz\n", p.kcr_solid_glulam);
        return std::fprintf(f, " k╬\\cr╬r = %.2f   sonst                         \n", p.kcr_other);
    }
    std::fprintf(f, " k╬\\cr╬r = 2.0/fv,k   für Nadelholz\n");
    std::fprintf(f, " k╬\\cr╬r = 0.67       für Laubholz\n");
    std::fprintf(f, " k╬\\cr╬r = 2.5/fv,k   für Brettschichtholz\n");
    return std::fprintf(f, " k╬\\cr╬r = 1.0        sonst\n");
}

int Crack_Table(FILE *f, const Nad_Ec5_Params &p)
{
    // In each block here the three numbers behind #SHOWTABLE add up to the count of text lines
    // before the next number line: 0 + 1 + 2 for this title and its two lines. A heading line
    // added or dropped means changing them.
    std::fprintf(f, "#SHOWTABLE\n0 1 2\n");
    std::fprintf(f, " Rissfaktor\n");
    std::fprintf(f, " Rissfaktor k╬\\cr╬r zur Festlegung der effektiven Querschnittsbreite\n");
    std::fprintf(f, " bei der Ermittlung der Schubspannungen aus Querkraft\n");
    std::fprintf(f, "0 0 -1 -1 0\n");
    Crack_Lines(f, p);
    return std::fprintf(f, "#END_OF_TEXT\n");
}

void Kled_Head(FILE *f)
{
    // Prints two lines, matching the leading 2 in the number line of both callers.
    std::fprintf(f, "            Nutzungsklasse\n");
    std::fprintf(f, " KLED        1     2     3\n");
}

// Prints in the order R[1] to R[5], then R[8], R[6] and R[0], so a position's number does not tell
// its place on the page.
void Section_Tables(FILE *f, const Nad_Ec5_Params &p)
{
    if (R[1]) {
        std::fprintf(f, "#SHOWTABLE\n0 1 0\n Materialsicherheitsbeiwerte\n1 0 -1 -1 2\n 27 45\n");
        std::fprintf(f, " Bemessungssituation         Holzart            Wert\n");
        std::fprintf(f, " ständig und vorübergehend   Vollholz           %.2f\n", p.gamma_m_solid);
        std::fprintf(f, "                             Brettschichtholz   %.2f\n", p.gamma_m_glulam);
        std::fprintf(f, " außergewöhnlich             alle Arten         %.2f\n", p.gamma_m_accidental);
        std::fprintf(f, " Brandschutz                 alle Arten         %.2f\n", p.gamma_m_fire);
        std::fprintf(f, "#END_OF_TEXT\n");
        // Slot 4 holds the height that Nad_Ec5_Print stored behind the heading, also under R[0].
        // Returning to it with the margin moved by 11 puts the following tables beside this one,
        // so both places must keep the same slot and condition.
        if (R[0]) {
            VEV_restoreYPosition(f, 4);
            VEV_setMarginsCM(f, 1, 11, 0);
        }
    }
    if (R[2]) {
        // The names follow the row order of kmod and are padded to ten characters to line up the
        // figures; the defaults give 0.60 0.60 0.50 for the first. Rows are duration classes here,
        // while the set's text form has a line per service class.
        static const char *const CLASSES[5] = {" ständig  ", " lange    ", " mittel   ", " kurz     ", " sehr kurz"};
        std::fprintf(f, "#SHOWTABLE\n0 1 0\n Modifikationsbeiwerte\n2 0 -1 -1 1\n 10\n");
        Kled_Head(f);
        for (int i = 0; i < 5; ++i)
            std::fprintf(f, "%s  %.2f  %.2f  %.2f\n", CLASSES[i], p.kmod[i][0], p.kmod[i][1], p.kmod[i][2]);
        std::fprintf(f, "#END_OF_TEXT\n");
    }
    if (R[3]) {
        std::fprintf(f, "#SHOWTABLE\n0 1 0\n Verformungsbeiwerte\n2 0 -1 -1 1\n 10\n");
        Kled_Head(f);
        std::fprintf(f, " k╬\\def╬r =     %.2f  %.2f  %.2f\n", p.kdef[0], p.kdef[1], p.kdef[2]);
        std::fprintf(f, "#END_OF_TEXT\n");
    }
    if (R[4]) {
        std::fprintf(f, "#SHOWTABLE\n0 1 1\n Verformungsgrenzwerte\n gemäß DIN EN 1995-1-1 Abschnitt 7.2 Tab. 7.2\n");
        std::fprintf(f, "1 0 -1 -1 1\n 10\n");
        std::fprintf(f, " Nachweis     normal    Kragarm\n");
        // Index 0 is the normal limit and index 1 the cantilever: the defaults give l/300 and
        // l/150.
        std::fprintf(f, " w╬\\inst╬r         l/%3.0f    l/%3.0f\n", p.w_inst_limit[0], p.w_inst_limit[1]);
        std::fprintf(f, " w╬\\fin╬r          l/%3.0f    l/%3.0f\n", p.w_fin_limit[0], p.w_fin_limit[1]);
        std::fprintf(f, " w╬\\net,fin╬r      l/%3.0f    l/%3.0f\n", p.w_net_fin_limit[0], p.w_net_fin_limit[1]);
        std::fprintf(f, "#END_OF_TEXT\n");
        // The tables that follow take the whole width again, below the
        // right column: 6.2 cm higher (beside it) their wide lines ran
        // into its tables.
        if (R[0])
            VEV_setMarginsCM(f, 1, 0, 0);
    }
    if (R[5])
        Crack_Table(f, p);
    if (R[8]) {
        // A block of heading lines only: it ends with the line of five zeros and has no
        // #END_OF_TEXT, unlike the blocks with a body.
        std::fprintf(f, "#SHOWTABLE\n0 2 0\n");
        std::fprintf(f, " Abminderungsfaktor zum Nachweis der Torsionsspannungen:\n");
        std::fprintf(f, " k╬\\shape╬r = 1 + %.2f h/b, jedoch maximal %.2f\n", p.kshape_factor, p.kshape_max);
        std::fprintf(f, "0 0 0 0 0\n");
    }
    if (R[6]) {
        std::fprintf(f, "#SHOWTABLE\n0 3 1\n");
        std::fprintf(f, " Ermittlung der Netto-Enddurchbiegung nach EC5 (7.2): \n");
        std::fprintf(f, " w╬\\net,fin╬r = w╬\\inst╬r + w╬\\creep╬r - w╬\\c╬r   mit w╬\\inst╬r aus\n");
        // Both branches print two lines, which the 0 3 1 above counts on: two lines before and two
        // from here.
        if (p.deflection_characteristic == 1)
            std::fprintf(f, " charakteristischer Kombination\n gemäß EC5 (7.2) (2.2)...(2.5)\n");
        else
            std::fprintf(f, " quasiständiger Kombination\n gemäß NAD Deutschland Änderung A1, (NA.A1)\n");
        std::fprintf(f, "0 0 0 0 0\n");
    }
    if (R[0]) {
        std::fprintf(f, "#SHOWTABLE\n0 2 0\n");
        std::fprintf(f, " Ermittlung der bezogenen Kippschlankheit beim Biegedrillknicknachweis (nur für "
                        "Brettschichtholz):\n");
        std::fprintf(f, " Faktor gemäß NCI Zu 6.3.3(2) = %.2f\n", p.nci_6_3_3_factor);
        std::fprintf(f, "0 0 0 0 0\n");
    }
}

void Gamma_Line(FILE *f, double value, const char *name)
{
    // The leading blanks leave the clause column empty, below the first factor, which
    // Nad_Ec5_Print writes itself together with its clause.
    std::fprintf(f, "              └╬\\M╬r = %.2lf                     %s\n", value, name);
}

void Option_Lines(FILE *f, const Nad_Ec5_Params &p)
{
    // For the first six options both texts are padded to 29 characters, so the explanation starts
    // in the same column whichever is chosen. A changed text has to be padded to that length
    // again.
    std::fprintf(f, " 3.1.3        %s Modifikationsbeiwerte\n\n",
                 Choice(p.opt_table_na4, "Tabelle NA.4 anwenden        ", "Tabelle NA.4 nicht anwenden  "));
    std::fprintf(f, " 8.3.2        %s f╬\\ax╬r, f╬\\head╬r für profilierte Nägel\n\n",
                 Choice(p.opt_table_na15, "Tabelle NA.15 anwenden       ", "Tabelle NA.15 nicht anwenden "));
    std::fprintf(f, " 8.3.1.2      %s Einschlagtiefen > 4 d\n\n",
                 Choice(p.opt_na11, "NA.11 anwenden               ", "NA.11 nicht anwenden         "));
    std::fprintf(f, " 8.5.3 (2)    %s Gewindestangen zulassen\n\n",
                 Choice(p.opt_threaded_rods, "Gewindestangen nach NAD      ", "keine Gewindestangen         "));
    std::fprintf(f, " 6.3.3 (7)    %s Biegedrillknicknachweis\n\n",
                 Choice(p.opt_national_methods, "Biegedrillknicken nach NAD   ", "Biegedrillknicken nach EC 5  "));
    std::fprintf(f, " 8.2.4 (1)    %s Verbindungsmittel\n\n",
                 Choice(p.opt_simplified_fasteners, "vereinfachtes Verf. nach NAD ", "Verfahren nach EC 5          "));
    // From here on the explanation is part of the chosen text: when this option is set it starts
    // after 30 characters, the 29 of the padded texts and one blank. The line with the annex
    // number replaces the empty line between rows.
    std::fprintf(f, " 9.2.4.2      %s\n (NA.20)  \n",
                 Choice(p.opt_wall_reduction, "Abminderung der Tragf.        bei hor. Stoß und kurzen Tafeln",
                        "Keine Abminderung der Tragf."));
    std::fprintf(f, " 9.2.4.2      %s\n (NA.21)  \n",
                 Choice(p.opt_wall_increase, "Erhöhung der char. Tragf.     bei Schwellenpressung um 20%",
                        "Keine Erhöhung der char. Tragf."));
    std::fprintf(f, " 6.1          %s\n (NA.8.1.6)  \n",
                 Choice(p.opt_tension_reduction, "Abm. der Zugfestigkeit        bei sym. ausgeführten Zugverbindungen.",
                        "keine Abm. der Zugfestigkeit      bei sym. ausgeführten Zugverbindungen."));
    std::fprintf(f, " 8.6          %s\n (NA.7)  \n",
                 Choice(p.opt_hole_oversize, "Bohrlochdurchmesser bei       Stahlteilen um 1mm erhöhen",
                        "keine Erhöhung des Bohrlochdurchmessers bei Stahlteilen"));
}

} // namespace

int Nad_Ec5_Print(FILE *f)
{
    if (!f)
        return 0;
    const Nad_Ec5_Params *record = Nad_Ec5();
    if (!record)
        return 0;
    const Nad_Ec5_Params &p = *record;
    // Has to come before the first test of R, so that the choice of tables rests on the flags this
    // call leaves.
    Nad_Ec5_Rule_Flags();
    VEV_setFlags(f, 896);
    VEV_setMarginsCM(f, 1, 0, 0);
    VEV_reserveSpaceCM(f, 6.0);
    bool any = false;
    for (int k = 0; k <= 7; ++k)
        any = any || R[k] != 0;
    if (any) {
        std::fprintf(f, "#SHOWTABLE\n1 3 0\n");
        std::fprintf(f, " Ausgewählte Nachweisparameter des nationalen Anhangs\n");
        std::fprintf(f, " %s\n", Nad_Current_Name());
        std::fprintf(f, " \n");
        std::fprintf(f, " DIN EN 1995-1-1 und DIN EN 1995-1-2 (EC5)\n");
        std::fprintf(f, "0 0 0 0 0\n");
        VEV_setYPositionCM(f, 1, -0.5);
        if (R[0])
            VEV_storeYPosition(f, 4);
    }
    Section_Tables(f, p);
    // Without the full table the result is 0, as for a null stream or a missing record. Otherwise
    // it is the result of the very last print, so an error in an earlier one does not show in it.
    if (!R[7])
        return 0;

    std::fprintf(f, "#SHOWTABLE\n0 0 0\n");
    std::fprintf(f, "1 0 -1 -1 2\n 12 42\n");
    std::fprintf(f, " Kapitel      Wert                          Bedeutung\n");
    std::fprintf(f, " 2.3.1.2(2)P  %s Zuordnung von Einwirkungen zu Klassen der Lasteinwirkungsdauer\n",
                 Choice(p.opt_table_na1, "Tabelle NA.1 anwenden        ", "Tabelle NA.1 nicht anwenden  "));
    std::fprintf(f, "\n");
    std::fprintf(f, " 2.4.1                                      Teilsicherheitsbeiwerte\n");
    std::fprintf(f, " Tab. 2.3     └╬\\M╬r = %.2lf                     Vollholz\n", p.gamma_m_solid);
    Gamma_Line(f, p.gamma_m_glulam, "Brettschichtholz");
    Gamma_Line(f, p.gamma_m_clt, "Brettsperrholz");
    Gamma_Line(f, p.gamma_m_lvl, "LVL, Sperrholz, OSB");
    Gamma_Line(f, p.gamma_m_particle, "Spanplatten");
    Gamma_Line(f, p.gamma_m_hard_fibre, "Harte Faserplatten");
    Gamma_Line(f, p.gamma_m_medium_fibre, "Mittelharte Faserplatten");
    Gamma_Line(f, p.gamma_m_mdf, "MDF-Faserplatten");
    Gamma_Line(f, p.gamma_m_soft_fibre, "Weiche Faserplatten");
    Gamma_Line(f, p.gamma_m_connections, "Verbindungen");
    Gamma_Line(f, p.gamma_m_punched_plates, "Nagelplatten");
    // For base number 0 the rows stop at the punched plates; steel in connections, gypsum and the
    // options are left out.
    if (p.base_number != 0) {
        Gamma_Line(f, p.gamma_m_steel_connections, "Stahl in Verbindungen");
        Gamma_Line(f, p.gamma_m_gypsum, "Gipskarton, etc.");
        std::fprintf(f, "\n");
        Option_Lines(f, p);
        std::fprintf(f, "\n");
        // Closes the parameter table before Crack_Table can open a block of its own.
        std::fprintf(f, "#END_OF_TEXT\n");
        // With R[5] set, Section_Tables has already printed the k_cr table, so it appears once in
        // this branch either way.
        if (!R[5])
            Crack_Table(f, p);
        std::fprintf(f, "\n");
    } else {
        std::fprintf(f, "\n");
        std::fprintf(f, "\n");
        std::fprintf(f, "#END_OF_TEXT\n");
        Crack_Table(f, p);
    }
    std::fprintf(f, "\n");
    return std::fprintf(f, "#END_OF_TEXT\n");
}
