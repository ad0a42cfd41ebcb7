// nad_ec0_print.cpp - the EN 1990 load-factor tables of the active annex set
// and the compare and copy of the block (see nad_ec0_print.h).
//
// Output-list text: blocks "#SHOWTABLE" ... "#END_OF_TEXT"; "╬\" starts a
// subscript, "╬H" bold, "╬r" back to normal; "└" is gamma and "©" psi in
// the list's Greek font. Value n of the block is the editing sheets' number
// 1..383 (Nad_Ec0_Value).
#include "nad/nad_ec0_print.h"

#include "nad/nad_app_registry.h"
#include "nad/nad_set.h"
#include "platform/layout/vev_layout.h"

#include <cmath>

namespace {

// Prints the load factors and psi values of the active EN 1990 block as output-list tables, and
// compares or copies two such blocks. Nad_Ec0_Print fetches the block, asks the rule switches
// about buildings and bridges separately, and lets a Printer write each part. The tables address
// the block by running value numbers, so the label arrays here must keep the order of the block's
// rows. Tables stand in pairs: the left one starts at a stored vertical position, which is
// restored for the right one before the margins go back to full width.
const char *const BUILDING_ACTIONS[7] = {
    "ständige Lasten", "veränderliche Lasten", "Flüssigkeitsdruck/Maschinenlasten", "Zwang",
    "Vorspannung", "außergewöhnliche Einwirkungen", "Erdbeben"};

// Name and category letters per row of building_psi; rows whose category is empty print a blank
// column.
const char *const CATEGORIES[12][2] = {
    {"Wohn-, Büroräume", "A, B"}, {"Versammlungs-, Verkaufsräume", "C, D"},
    {"Lagerräume", "  E "}, {"Fahrzeuge bis 30 kN", "  F "}, {"Fahrzeuge bis 160 kN", "  G "},
    {"Dächer", "  H "}, {"Schnee/Eis bis 1000 m ü.NN", ""}, {"Schnee/Eis über 1000 m ü.NN", ""},
    {"Wind", ""}, {"Temperatur", ""}, {"Baugrundsetzungen", ""}, {"sonstige Einwirkungen", ""}};

// Bridge kinds 0 to 10 in block order. Kind 12, temperature, is printed apart by Bridge_Table;
// kinds 11, 13 and 14 have no row in the print.
const char *const BRIDGE_ACTIONS[11] = {
    "ständige Lasten", "Vorspannung linear", "Vorspannung nichtlinear", "Vorspannung lokal",
    "Setzung linear", "Setzung nichtlinear", "Straßenverkehr", "Fußgängerverkehr",
    "Schienenverkehr Lastgruppe 11 bis 31", "Schienenverkehr Lastgr. 16, 17, SW/2",
    "veränderliche Lasten"};

// Rows 0 to 13 of bridge_psi, values 225 to 266.
const char *const ROAD_ROWS[14] = {
    "gr1a Doppelachse", "gr1a Gleichmäßig verteilte Last", "gr1a Geh- und Radwegbelastung",
    "gr1b (Einzelachse)", "gr2 (Horizontalkräfte", "gr3 (Gehwegbelastung)",
    "gr4 (LM4 - Menschengedränge)", "gr5 (LM5 - Spezialfahrzeuge)",
    "Wind ständige Bemessungssituation", "Temperatur", "Baugrundsetzungen", "Temperaturlasten",
    "Schneelasten (Bauzeit)", "Lasten aus Bauausführung"};

// Rows 14 to 20 of bridge_psi, values 267 to 287.
const char *const FOOT_ROWS[7] = {"gr1╬\\ ╬r", "Q╬\\fwk╬r", "gr2╬\\ ╬r", "F╬\\wk╬r",
                                  "T╬\\k╬r", "Q╬\\Sn,k╬r", "Q╬\\c╬r"};

// Row 5 is the lateral impact ("Seitenstoß", as the load groups spell it).
const char *const RAIL_ROWS[31] = {
    "LM 71", "SW/0", "SW/2", "Unbeladener Zug", "HSLM", "Seitenstoß", "Lasten auf Dienstwege",
    "Betriebslastenzug", "Horizontaler Erddruck infolge", "Aerodynamische Einwirkungen",
    "gr11 (LM 71 + SW/0)", "gr12 (LM 71 + SW/0)", "gr13 (Bremsen/Anfahren)",
    "gr14 (Zentrifugalkraft/Seitenstoß)", "gr15 (unbeladener Zug)", "gr16 (SW/2)", "gr17 (SW/2)",
    "gr21 (LM 71 +SW/0)", "gr22 (LM 71 +SW/0)", "gr23 (Bremsen/Anfahren)",
    "gr24 (Zentrifugalkraft/Seitenstoß)", "gr26 (SW/2)", "gr27 (SW/2)", "gr31 (LM 71 +SW/0)",
    "Aerodynamische Einwirkungen", "Allgemeine Lasten aus", "F╬\\wk╬r   ", "F╬\\W╬/**   ╬r",
    "T╬\\k╬r   ", "Q╬\\Sn,k╬r (Bauausführung)   ", "Q╬\\c╬r   "};

// Titles of the four design situations (buildings and bridges alike).
const char *const SITUATIONS[4] = {
    " ╬HTeilsicherheitsfaktoren für Einwirkungen\n  der ständigen und vorübergehenden Bemessungssituation\n",
    " ╬HTeilsicherheitsfaktoren für Einwirkungen\n  der außergewöhnlichen Bemessungssituation\n",
    " ╬HTeilsicherheitsfaktoren für Einwirkungen\n  der Erdbebenbemessungssituation\n",
    " ╬HTeilsicherheitsfaktoren für Einwirkungen\n  der Gebrauchstauglichkeits- und Ermüdungsnachweise\n"};

// Shared by the three bridge psi tables, each of which puts its own padded "Einwirkung" in front.
const char PSI_HEAD_3[] = "   ©╬\\0╬r    ©╬\\1╬r    ©╬\\2╬r \n";

// Bundles the output stream and the block for the table writers. It owns neither, and both must be
// non-null, which Nad_Ec0_Print checks before it builds one.
struct Printer {
    FILE *f;
    const Nad_Ec0_Params *p;
    // Dereferences at once, so n must lie in 1 to 383; Nad_Ec0_Value answers null for anything
    // else.
    double V(int n) const { return *Nad_Ec0_Value(p, n); }

    // Writes the heading with the set's name on its second line, since title ends in a line break.
    // It then stores the vertical position in slot 4, which the first Right_Column after it relies
    // on.
    void Title(const char *title) const
    {
        std::fprintf(f, "#SHOWTABLE\n1 1 0\n%s %s\n0 0 -1 -1\n#END_OF_TEXT\n", title, Nad_Current_Name());
        VEV_setYPositionCM(f, 1, -0.5);
        VEV_storeYPosition(f, 4);
        VEV_setMarginsCM(f, 1, 0, 0);
    }
    // One building table: the actions' pairs from value `first` on.
    void Building_Table(int situation, int first, const int *actions, int count) const
    {
        // The numbers 34 and 40 agree with the row format below: one blank plus 33 characters,
        // then 6 more for the first value. A change of the widths has to keep them in step.
        std::fprintf(f, "#SHOWTABLE\n0 1 1\n%s1 0 -1 -1 2\n 34 40\n", SITUATIONS[situation]);
        std::fprintf(f, " %-33s  └╬\\Fsup╬r └╬\\Finf╬r\n", "Einwirkungsart");
        for (int k = 0; k < count; ++k) {
            const int a = actions[k];
            // Each action owns two neighbouring values, sup and inf. In the earthquake table
            // (first = 29) action 6 reads values 41 and 42, which are building_gamma[2][6].
            std::fprintf(f, " %-33s %5.2lf %5.2lf\n", BUILDING_ACTIONS[a], V(first + 2 * a), V(first + 2 * a + 1));
        }
        std::fprintf(f, "#END_OF_TEXT\n");
    }
    // One bridge table: eleven actions' pairs from `first` on and the
    // temperature pair at `temperature`.
    void Bridge_Table(int situation, int first, int temperature) const
    {
        // As in the building table, 38 and 44 follow from the row format, here with 37 characters
        // for the name.
        std::fprintf(f, "#SHOWTABLE\n0 1 1\n%s1 0 -1 -1 2\n 38 44\n", SITUATIONS[situation]);
        std::fprintf(f, " %-37s  └╬\\Fsup╬r └╬\\Finf╬r\n", "Einwirkungsart");
        for (int k = 0; k < 11; ++k)
            std::fprintf(f, " %-37s %5.2lf %5.2lf\n", BRIDGE_ACTIONS[k], V(first + 2 * k), V(first + 2 * k + 1));
        // Temperature is kind 12, so its pair starts 24 values after first: 105 + 24 = 129 for
        // situation 0.
        std::fprintf(f, " %-37s %5.2lf %5.2lf\n", "Temperatur", V(temperature), V(temperature + 1));
        std::fprintf(f, "#END_OF_TEXT\n");
    }
    // Goes back up to the position in slot 4, so that position must have been stored before the
    // left table was written; otherwise the right table would not start beside it.
    void Right_Column(double left_cm) const
    {
        VEV_restoreYPosition(f, 4);
        VEV_setMarginsCM(f, 65537, left_cm, 0);
    }
    // Ends a pair of columns: the left margin set by Right_Column would otherwise hold for what
    // follows.
    void Below_Columns() const
    {
        VEV_setYPositionCM(f, 4, 0);
        VEV_setMarginsCM(f, 1, 0, 0);
    }
    // ψ0, ψ1, ψ2 of row k of a table whose values start at `first`.
    void Psi_Row(const char *format, const char *name, int first, int k) const
    {
        // format comes from the caller and must take one string and three doubles, in this order.
        std::fprintf(f, format, name, V(first + 3 * k), V(first + 3 * k + 1), V(first + 3 * k + 2));
    }
    // A railway row whose ψ1 is the factor a.
    void Rail_Row_A(int k) const
    {
        // The block marks these rows with a psi1 of -0.1 or -0.2, which is no factor to print. The
        // letter a stands in its place and the middle value, number 289 + 3k, is skipped.
        std::fprintf(f, " %-34s %5.2lf   a   %5.2lf\n", RAIL_ROWS[k], V(288 + 3 * k), V(290 + 3 * k));
    }

    void Buildings() const
    {
        VEV_setFlags(f, 896);
        VEV_reserveSpaceCM(f, 6.0);
        Title(" Lastfaktoren (Hochbau) des nationalen Anhangs\n");
        // Accidental actions (5) appear just in the accidental table and earthquake (6) just in
        // the earthquake table. By default their pairs are 0 in the other situations, so those
        // tables leave the rows out.
        static const int ACTIONS_0_4[5] = {0, 1, 2, 3, 4}, ACTIONS_0_5[6] = {0, 1, 2, 3, 4, 5},
                         SEISMIC[6] = {0, 1, 2, 3, 4, 6};
        // Each situation holds 7 pairs, so the tables start 14 values apart: 1, 15, 29 and 43.
        Building_Table(0, 1, ACTIONS_0_4, 5);
        Right_Column(9.5);
        Building_Table(1, 15, ACTIONS_0_5, 6);
        Below_Columns();
        VEV_reserveSpaceCM(f, 5.0);
        VEV_storeYPosition(f, 4);
        Building_Table(2, 29, SEISMIC, 6);
        Right_Column(9.5);
        Building_Table(3, 43, ACTIONS_0_4, 5);
        Below_Columns();

        VEV_reserveSpaceCM(f, 8.0);
        std::fprintf(f, "#SHOWTABLE\n0 1 1\n ╬HKombinationsbeiwerte\n");
        std::fprintf(f, " Die Werte in der ©╬\\2E╬r-Spalte sind die ©╬\\2╬r-Werte für die "
                        "Erdbebenbemessungssituation\n");
        std::fprintf(f, "1 0 -1 -1 4\n 30 41 47 53\n");
        std::fprintf(f, " %-30s %-10s  ©╬\\0╬r    ©╬\\1╬r    ©╬\\2╬r    ©╬\\2E╬r \n", "Einwirkung", "Kategorie");
        // Four values per category from 57 on, unlike the bridge rows with three; the last
        // category, i = 11, reads 101 to 104.
        for (int i = 0; i < 12; ++i)
            std::fprintf(f, " %-30s   %-5s   %5.2lf %5.2lf %5.2lf %5.2lf\n", CATEGORIES[i][0], CATEGORIES[i][1],
                         V(57 + 4 * i), V(58 + 4 * i), V(59 + 4 * i), V(60 + 4 * i));
        std::fprintf(f, "#END_OF_TEXT\n");
        std::fprintf(f, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
        std::fprintf(f, " ╬HAnmerkung:╬r Flüssigkeitsdruck/Maschinenlasten, Zwang sowie Baugrundsetzungen, "
                        "sonstige Einwirkungen\n");
        std::fprintf(f, "            sind nicht Teil der EN 1990 (Eurocode).\n#END_OF_TEXT\n");
        VEV_resetMaxMargin(f);
    }

    int Bridges() const
    {
        VEV_setFlags(f, 896);
        VEV_reserveSpaceCM(f, 6.0);
        // NAD_SHOW_ALL_RULES is 0 after the display dialog has chosen one registered program; only
        // then does this general heading come first.
        if (!NAD_SHOW_ALL_RULES)
            std::fprintf(f, "#SHOWTABLE\n1 0 0\n Nationale Anhänge zu den Eurocodes\n0 0 -1 -1\n#END_OF_TEXT\n");
        Title(" Lastfaktoren (Brückenbau) des nationalen Anhangs\n");
        // Each situation holds 15 pairs, so the tables start 30 values apart: 105, 135, 165 and
        // 195.
        Bridge_Table(0, 105, 129);
        Right_Column(9);
        Bridge_Table(1, 135, 159);
        Below_Columns();
        VEV_reserveSpaceCM(f, 5.0);
        VEV_storeYPosition(f, 4);
        Bridge_Table(2, 165, 189);
        Right_Column(9);
        Bridge_Table(3, 195, 219);
        Below_Columns();

        VEV_storeYPosition(f, 4);
        VEV_reserveSpaceCM(f, 11.0);
        std::fprintf(f, "#SHOWTABLE\n0 1 0\n ╬HKombinationsbeiwerte Straßenbrücken\n1 0 -1 -1 3\n 34 40 46\n");
        std::fprintf(f, " %-33s%s", "Einwirkung", PSI_HEAD_3);
        for (int k = 0; k < 14; ++k)
            Psi_Row(" %-33s %5.2lf %5.2lf %5.2lf\n", ROAD_ROWS[k], 225, k);
        std::fprintf(f, "#END_OF_TEXT\n");
        std::fprintf(f, "#SHOWTABLE\n0 1 0\n ╬HKombinationsbeiwerte Fußgängerbrücken\n1 0 -1 -1 3\n 34 40 46\n");
        std::fprintf(f, " %-33s%s", "Einwirkung", PSI_HEAD_3);
        // The name is 4 characters wider than in the heading, because each symbol carries two
        // escapes of two characters that take no room in the list.
        for (int k = 0; k < 7; ++k)
            Psi_Row(" %-37s %5.2lf %5.2lf %5.2lf\n", FOOT_ROWS[k], 267, k);
        std::fprintf(f, "#END_OF_TEXT\n");
        Right_Column(9);

        VEV_reserveSpaceCM(f, 12.0);
        std::fprintf(f, "#SHOWTABLE\n0 1 0\n ╬HKombinationsbeiwerte Eisenbahnbrücken\n1 0 -1 -1 3\n 35 41 47\n");
        std::fprintf(f, " %-34s%s", "Einwirkung", PSI_HEAD_3);
        // Rows 0, 1 and 8 are the ones whose default psi1 is the marker for the factor a. The
        // choice is fixed by row and does not look at the stored value.
        Rail_Row_A(0);
        Rail_Row_A(1);
        for (int k = 2; k <= 7; ++k)
            Psi_Row(" %-34s %5.2lf %5.2lf %5.2lf\n", RAIL_ROWS[k], 288, k);
        Rail_Row_A(8);
        // Second line of the label of row 8, whose values stand on the line before; row 25 is
        // continued the same way below.
        std::fprintf(f, " %-34s\n", "Überschreitung der Verkehrslasten");
        for (int k = 9; k <= 25; ++k)
            Psi_Row(" %-34s %5.2lf %5.2lf %5.2lf\n", RAIL_ROWS[k], 288, k);
        std::fprintf(f, " %-34s\n", "Instandhaltung für Dienstgehwege");
        // Against the usual 34 characters, two escapes need 38; row 27 holds three and needs 40.
        for (int k = 26; k <= 30; ++k) // widths allow for the escapes of the symbols
            Psi_Row(k == 27 ? " %-40s %5.2lf %5.2lf %5.2lf\n" : " %-38s %5.2lf %5.2lf %5.2lf\n", RAIL_ROWS[k], 288, k);
        std::fprintf(f, "#END_OF_TEXT\n");

        std::fprintf(f, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
        // Row 52 of bridge_psi, the last three values of the block, resolves the letter a used in
        // the railway table.
        std::fprintf(f, " ╬Ha ╬r %4.2lf wenn nur 1 Gleis belastet wird\n", V(381));
        std::fprintf(f, "    %4.2lf wenn 2 Gleise gleichzeitg belastet werden\n", V(382));
        std::fprintf(f, "    %4.2lf wenn 3 oder mehrere Gleise gleichzeitig\n", V(383));
        std::fprintf(f, "    belastet werden\n#END_OF_TEXT\n");
        VEV_setMarginsCM(f, 1, 0, 0);
        return VEV_resetMaxMargin(f);
    }
};

} // namespace

// The result is that of the last layout call of the bridge part. It is 0 when bridges are not
// shown, even if the building tables were written, so 0 does not mean an empty print.
int Nad_Ec0_Print(FILE *file)
{
    const Nad_Ec0_Params *record = Nad_Ec0();
    if (!record || !file)
        return 0;
    const Printer printer{file, record};
    if (Nad_Rule_Shown(0, 0))
        printer.Buildings();
    if (!Nad_Rule_Shown(0, 1))
        return 0;
    return printer.Bridges();
}

// Answers 1 for different and 0 for equal blocks; two null blocks count as equal, one null block
// as different.
int Nad_Ec0_Compare(const Nad_Ec0_Params *a, const Nad_Ec0_Params *b)
{
    if (!a || !b)
        return (a == nullptr) != (b == nullptr) ? 1 : 0;
    // Covers the doubles alone, so blocks that differ just in layout_version are equal. The
    // tolerance hides rounding noise but not a step of the two-decimal text form: 1.35 against
    // 1.36 is a difference.
    for (int n = 1; n <= NAD_EC0_VALUE_COUNT; ++n)
        if (std::fabs(*Nad_Ec0_Value(a, n) - *Nad_Ec0_Value(b, n)) > 0.0001)
            return 1;
    return 0;
}

// Copies by value number, like the comparison, so dst keeps its own layout_version. With a null on
// either side dst stays as it was.
void Nad_Ec0_Copy(Nad_Ec0_Params *dst, const Nad_Ec0_Params *src)
{
    if (!dst || !src)
        return;
    for (int n = 1; n <= NAD_EC0_VALUE_COUNT; ++n)
        *Nad_Ec0_Value(dst, n) = *Nad_Ec0_Value(src, n);
}
