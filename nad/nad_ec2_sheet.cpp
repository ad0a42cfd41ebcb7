// nad_ec2_sheet.cpp - the EN 1992 sheet of the annex editing (see
// nad_ec2_sheet.h).
//
// Grid of the sheet (382 px wide): block heading bands x 4 to 382, 13 px
// above to 6 px below the heading's baseline; rows with the clause at x 10,
// the symbol at x 67 (subscript in the small font 8 px right and 2 px
// lower), value fields at x 136 (x 76 for a first column), explanations at
// x 206 in the small font, 11 px per line. A row's texts stand on a baseline
// 6 px below the row's top y; its bands start 5 px above y.
//
// Greek letters are single bytes of the screen fonts: "└" gamma, "Ó" alpha,
// "Ã" nu, "ã" mu, "┴" eta, "┼" lambda, "╦" rho, "░" theta, "╗" beta,
// "ú" Delta.
#include "nad/nad_ec2_sheet.h"

#include "nad/nad_app_registry.h"
#include "nad/nad_ec2.h"
#include "nad/nad_ec2_fields.h"
#include "nad/nad_flags.h"
#include "platform/gui/colour.h"
#include "toolkit/view_area.h"

#include <initializer_list>

// Builds the sheet on which an annex set's EN 1992 parameters are shown and edited, adding bands,
// texts, pictures, fields and radios to a view area from top to bottom. Nad_Ec2_Sheet refreshes
// the rule switches and the activity flags first, because the table methods read them while
// choosing rows. One Sheet object then carries the running y through the blocks: a row takes the
// current y as its top, moves y on and hands the top back for its symbols and fields. Fields and
// radios receive pointers into the record. These open flags, bound to the heading check boxes,
// decide whether a table follows its heading.
int NAD_EC2_SHEET_OPEN[3] = {1, 0, 1};

namespace {

const int FONT_NORMAL = 0x1000, FONT_SMALL = 0x1002, FONT_BOLD = 0x11000;
const int TEXT_DY = 6;   // baseline below a row's top
const int LINE = 11;     // explanation lines
const int FN_LINE = 17;  // the two lines of a function row

// Fields and radios are given the address of one of these three flags, not its value, so the flags
// have static storage and are shared by every sheet that is built. Nad_Ec2_Sheet sets them anew on
// each call, before the first field is added.
int EDITABLE = 0;    // activity of every field, radio and switch
int K_EDITABLE = 0;  // v[103], v[104]: only for sets with base number 0
int NEVER = 0;       // radios that only show a mode, and v[101]

// The colours are looked up once and then kept; `taken` tells a filled set from the
// zero-initialised one, as 0 could also be a valid colour result.
struct Colours {
    bool taken = false;
    int heading = 0, band = 0, rule = 0, black = 0, white = 0;
};
Colours COLOURS;

// Fills the set on the first call and answers the same object afterwards, so the reference held in
// Sheet::c stays valid for the whole run.
const Colours &Sheet_Colours()
{
    if (!COLOURS.taken) {
        COLOURS.heading = Nearest_RGB_Color(205, 254, 244);
        COLOURS.band = Nearest_RGB_Color(234, 255, 251);
        COLOURS.rule = Nearest_RGB_Color(130, 130, 130);
        COLOURS.black = Nearest_RGB_Color(0, 0, 0);
        COLOURS.white = Nearest_RGB_Color(255, 255, 255);
        COLOURS.taken = true;
    }
    return COLOURS;
}

typedef std::initializer_list<const char *> Lines;

// Drawing state of one pass over the sheet. `y` is the only member that changes: Row, Heading and
// Column_Header set it, while the const methods draw relative to a `top` passed in. A caller
// therefore has to keep the top that Row answers, since y already points at the next row by then.
struct Sheet {
    int area;
    Nad_Ec2_Params *p;
    int base;
    int y;
    const Colours &c;

    // V and M answer pointers into the record, not copies. The fields and radios are built on
    // them, so n and k must be indices that Nad_Ec2_Value and Nad_Ec2_Mode accept.
    double *V(int n) const { return Nad_Ec2_Value(p, n); }
    int *M(int k) const { return Nad_Ec2_Mode(p, k); }

    void Text(int top, int x, const char *text, int font = FONT_NORMAL) const
    {
        View_Area_Add_Text(area, x, top + TEXT_DY, text, font, c.black, 0);
    }
    // Letter at x, its subscript at sub_x (default x + 8), 2 px lower.
    void Symbol(int top, int x, const char *letter, const char *sub, int sub_x = -1) const
    {
        if (letter && *letter)
            Text(top, x, letter);
        if (sub && *sub)
            View_Area_Add_Text(area, sub_x < 0 ? x + 8 : sub_x, top + TEXT_DY + 2, sub, FONT_SMALL, c.black, 0);
    }
    void Field(int top, int x, int n, const char *format = "%5.2f", int *activity = &EDITABLE) const
    {
        View_Area_Add_Float_Field(area, x, top + TEXT_DY, V(n), format, 0, c.black, activity);
    }
    // A row: bands, clause and explanation lines; the row is at least
    // `height` high and one line more than its explanation. Answers its top.
    int Row(const char *clause, Lines lines, int height = 22)
    {
        const int top = y;
        // The next row's bands start 5 px above its own top and paint over the end of this one, so
        // the height must leave room. Two lines need 2 * 11 + 8 = 30: the last baseline is at top
        // + 17 and the next band starts at top + 25, 8 px lower. One line needs 19, so the default
        // of 22 applies.
        const int needed = LINE * int(lines.size()) + 8;
        const int h = height > needed ? height : needed;
        const char *first = lines.size() ? *lines.begin() : nullptr;
        Nad_Ec2_Sheet_Row(area, top, h, clause, nullptr, first, FONT_SMALL);
        int line = 1;
        // The first line is skipped here because the row call has already drawn it. The second has
        // line = 2 and so stands 11 px below the first. A null entry draws nothing but still
        // counts towards the height.
        for (auto it = lines.begin(); it != lines.end(); ++it, ++line)
            if (it != lines.begin() && *it)
                View_Area_Add_Text(area, 206, top + TEXT_DY + LINE * (line - 1), *it, FONT_SMALL, c.black, 0);
        y = top + h;
        return top;
    }
    // The clause's own heading row: the clause in the normal font, its
    // explanation lines.
    void Head(const char *clause, Lines lines) { Row(clause, lines, 22); }

    // A function picture in the explanation column below `lines` lines.
    void Picture(int top, int lines, const char *leaf) const
    {
        char path[4096];
        Nad_Picture_Path(leaf, path, sizeof path);
        const int y0 = top + LINE * lines;
        View_Area_Add_Picture(area, path, 206, y0, 382, y0 + 30, c.white);
    }

    // A function row on mode m[k] and value v[n] (Part conventions): radios
    // at x 55 on two lines; mode 1 the constant on the first line, mode 2
    // the function's parameter on the second. `field_x2` is the second
    // line's field position (121 where a text follows it), `after` that text.
    struct Function {
        int k, n;
        const char *f1, *f2;
        const char *letter, *sub;
        int field_x2 = 136;
        const char *after = nullptr, *after_sub = nullptr;
        int *radio_activity = &EDITABLE;
        const char *funct_text = "= Funktion von x";
        int funct_x = 87;
        bool label_in_mode_1 = true;
    };
    // Both modes edit the same v[n]: in mode 1 it is the constant itself, in mode 2 the x of the
    // function. The mode is read while the row is being built, so the other arrangement appears
    // only when the sheet is built again.
    void Function_Row(int top, const Function &f) const
    {
        const int line2 = top + FN_LINE;
        // The two radios share one mode variable and stand for its values 1 and 2, which makes
        // them exclude each other.
        View_Area_Add_Radio(area, 55, top + TEXT_DY, "", FONT_NORMAL, c.black, 1, M(f.k), f.radio_activity);
        View_Area_Add_Radio(area, 55, line2 + TEXT_DY, "", FONT_NORMAL, c.black, 2, M(f.k), f.radio_activity);
        // Anything other than 2 is laid out as mode 1, so a mode of 0 also shows the constant,
        // although neither radio stands for that value.
        if (*M(f.k) != 2) {
            if (f.label_in_mode_1)
                Symbol(top, 67, f.letter, f.sub);
            Field(top, 136, f.n, f.f1);
            Text(line2, 82, "(Funktion wird ignoriert)", FONT_SMALL);
        } else {
            Symbol(top, 67, f.letter, f.sub);
            Text(top, f.funct_x, f.funct_text);
            Text(line2, 55, "   mit x =");
            Field(line2, f.field_x2, f.n, f.f2);
            // The following text starts 38 px right of the field: with field_x2 = 121 that is x
            // 159, the same place as the "/└" in the C row of Shear_Without_Links.
            if (f.after)
                Symbol(line2, f.field_x2 + 38, f.after, f.after_sub);
        }
    }
    // The minimum-reinforcement form of a function row (9.2.1.1, 9.2.2,
    // 9.6.2): with a base number other than 0, mode 2 shows the German
    // annex's rule instead of a value.
    void Minimum_Row(int top, Function f) const
    {
        if (*M(f.k) == 2 && base != 0) {
            const int line2 = top + FN_LINE;
            // Both radios are still added here, since without them the user could not get back
            // from the annex's rule to a constant.
            View_Area_Add_Radio(area, 55, top + TEXT_DY, "", FONT_NORMAL, c.black, 1, M(f.k), &EDITABLE);
            View_Area_Add_Radio(area, 55, line2 + TEXT_DY, "", FONT_NORMAL, c.black, 2, M(f.k), &EDITABLE);
            Text(top, 105, "(Fkt. wird ignoriert)", FONT_SMALL);
            Symbol(line2, 67, f.letter, f.sub);
            Text(line2, 87, "s. NA-DE");
            return;
        }
        f.label_in_mode_1 = base == 0;
        f.funct_text = "= Funkt. von x";
        f.funct_x = 99;
        Function_Row(top, f);
    }
    // γc and γs per design situation (first row always, the others with
    // the fatigue rule shown).
    void Partial_Factors(int gamma_c, int gamma_s, bool all) 
    {
        static const char *const NAMES[4] = {"ständig und vorübergehend", "Ermüdung", "Erdbeben",
                                             "außergewöhnlich"};
        for (int i = 0; i < (all ? 4 : 1); ++i) {
            const int top = Row(nullptr, {NAMES[i]}, 20);
            Field(top, 76, gamma_c + i);
            Field(top, 136, gamma_s + i);
        }
    }

    // y is the baseline of the title here, not a row top, and is left unchanged. A closed block
    // therefore takes no further height, and the caller adds the gap to the next heading.
    void Heading(int index, const char *title)
    {
        const int h = y;
        View_Area_Add_Filled_Rect(area, 4, h - 13, 382, h + 6, c.heading);
        View_Area_Add_Check_Box(area, 26, h, title, FONT_BOLD, c.black, &NAD_EC2_SHEET_OPEN[index], nullptr);
        y = h;
    }
    // Expects y to be the heading's baseline still, so it must directly follow Heading. For the
    // first block, with y = 20, the titles stand at 52, the line at 56 and the first row's top is
    // 80.
    void Column_Header()
    {
        const int h = y;
        // Height 1 gives the short band strip from h + 7 to h + 14, which begins just below the
        // heading's rectangle ending at h + 6.
        Nad_Ec2_Sheet_Row(area, h + 12, 1, nullptr, nullptr, nullptr, FONT_SMALL); // blank band row
        View_Area_Add_Text(area, 10, h + 30 + 2, "Kapitel", FONT_BOLD, c.black, 0);
        View_Area_Add_Text(area, 67, h + 30 + 2, "Parameter", FONT_BOLD, c.black, 0);
        View_Area_Add_Text(area, 206, h + 30 + 2, "Erläuterung", FONT_BOLD, c.black, 0);
        View_Area_Add_Line(area, 4, h + 36, 382, h + 36, c.black);
        y = h + 60;
    }

    // C_Rd,c as a fraction of γc, ν_min (function row on m[k]) and k1 of
    // 6.2.2: values n, n + 1, n + 2; the C row's clause, explanation and
    // the subscripts.
    void Shear_Without_Links(const char *clause, const char *line_1, const char *line_2, const char *c_sub,
                             const char *nu_sub, const char *k_sub, int k, int n, const char *picture)
    {
        int top = Row(clause, {line_1, line_2});
        Symbol(top, 67, "C", c_sub);
        Field(top, 121, n);
        Symbol(top, 159, "/└", "c", 173);
        top = Row(nullptr, {}, 40);
        Function f{k, n + 1, "%5.3f", "%6.4f", "Ã", nu_sub};
        f.field_x2 = 121;
        f.after = "/└";
        f.after_sub = "c";
        Function_Row(top, f);
        Picture(top, 0, picture);
        top = Row(nullptr, {});
        Symbol(top, 67, "k", k_sub);
        Field(top, 136, n + 2);
    }
    // The limits of cot θ of 6.2.3(2): values n and n + 1.
    void Strut_Limits(int n)
    {
        int top = Row("(2)", {"Grenzen für die Druckstrebenneigung", "untere Grenze"});
        Text(top, 63, "min  cot ░");
        Field(top, 142, n);
        top = Row(nullptr, {"obere Grenze"});
        Text(top, 63, "max cot ░");
        Field(top, 142, n + 1);
    }
    // 9.5.2(2): the column minimum as a function row on m[k] (value n) and
    // its lower bound min A_s,min / A_c (value `floor`).
    void Column_Minimum(int k, int n, int floor)
    {
        Head("9.5.2", {});
        int top = Row("(2)", {"Mindestbewehrung für Stützen [cm²]"}, 40);
        Function_Row(top, {k, n, "%5.2f", "%5.3f", "A", "s,min"});
        Picture(top, 1, "NAD_Func3a.bmp");
        top = Row(nullptr, {});
        Symbol(top, 67, "min A", "s,min", 103);
        Field(top, 136, floor, "%5.3f");
        Symbol(top, 188, "A", "c", 196);
    }

    void Table_1();
    void Table_2();
    void Table_3();
};

// Reads the switches as they stand now, so the answers are only meaningful after
// Nad_Set_Ec2_Rule_Flags has run for the current sheet.
bool S(int p) { return NAD_EC2_RULE_SHOWN[p] != 0; }

// Walks the clauses in display order, which is not the order of the value indices, so moving a
// block changes only its place on the sheet. The numbers given to S are rule switches, while those
// given to Field, V and M are record indices; the ranges overlap but have nothing to do with each
// other.
void Sheet::Table_1()
{
    if (S(0)) {
        Head("2.4.2.4", {"Teilsicherheitsbeiwerte für", "Beton und Betonstahl"});
        int top = Row("(1)", {"im Grenzzustand der Tragfähigkeit", "Bemessungssituation:"}, 28);
        Symbol(top, 97, "└", "c", 105);
        Symbol(top, 156, "└", "s", 164);
        View_Area_Add_Line(area, 67, top + 26, 186, top + 26, c.rule);
        Partial_Factors(24, 28, S(1));
        top = Row("(2)", {"im Grenzzustand der", "Gebrauchstauglichkeit"});
        Field(top, 76, 32);
        Field(top, 136, 33);
    }
    // Switch 30 governs rows for which Table_3 has values of its own, such as v[37] here and
    // v[114] there. The heading tests the same switches as the two rows below it, so it never
    // stands alone.
    if (S(30) && (S(2) || S(3)))
        Head("3.1.6", {"Bemessungswerte der Betondruck-", "und Betonzugfestigkeit"});
    if (S(30) && S(2)) {
        const int top = Row("(1)P", {"Abminderungsbeiwert für die", "Betondruckfestigkeit"});
        Symbol(top, 67, "Ó", "cc");
        Field(top, 136, 37);
    }
    if (S(30) && S(3)) {
        const int top = Row("(2)P", {"Abminderungsbeiwert für die", "Betonzugfestigkeit"});
        Symbol(top, 67, "Ó", "ct");
        Field(top, 136, 38);
    }
    if (S(4)) {
        Head("11.3.5", {"Bemessungswerte der Betondruck-", "und Betonzugfestigkeit"});
        int top = Row("(1)", {"Abminderungsbeiwert für die", "Betondruckfestigkeit bei", "Leichtbeton"});
        Symbol(top, 67, "Ó", "lcc");
        Field(top, 136, 41);
        top = Row("(2)", {"Abminderungsbeiwert für die", "Betonzugfestigkeit bei", "Leichtbeton"});
        Symbol(top, 67, "Ó", "lct");
        Field(top, 136, 42);
    }
    if (S(5)) {
        Head("12.3.1", {"Bemessungswerte der Betondruck-", "und Betonzugfestigkeit"});
        int top = Row("(1)", {"Abminderungsbeiwert für die", "Betondruckfestigkeit bei", "unbewehrtem Beton"});
        Symbol(top, 67, "Ó", "cc,pl");
        Field(top, 136, 39);
        top = Row(nullptr, {"Abminderungsbeiwert für die", "Betonzugfestigkeit bei", "unbewehrtem Beton"});
        Symbol(top, 67, "Ó", "ct,pl");
        Field(top, 136, 40);
    }
    if (S(6)) {
        // The reference to the standard's table is shown only on a sheet that can't be edited. It
        // makes the row four lines and 52 px high instead of 30, so everything below moves down by
        // 22 px.
        const bool note = EDITABLE == 0;
        Head("4.4.1.2", {"Mindestbetondeckung"});
        int top = note ? Row("(5)", {"Mindestbetondeckung in Abhängig-", "keit von der Expositionsklasse [cm]",
                                     "für die Anforderungsklasse S4", "(vgl. Tabelle 4.4N)"})
                       : Row("(5)", {"Mindestbetondeckung in Abhängig-", "keit von der Expositionsklasse [cm]"});
        Text(top, 59, "Exp.");
        Symbol(top, 94, "C", "min,dur", 102);
        Symbol(top, 150, "ú", "c", 158);
        View_Area_Add_Text(area, 165, top + TEXT_DY + 2, "dur,└", FONT_SMALL, c.black, 0);
        // Class i has its minimum cover in v[i] and the additive safety element in v[12 + i], so
        // the last class, i = 11, uses v[11] and v[23]. The second row also carries clause (6)
        // with two lines of text and grows from 18 to 30 px.
        for (int i = 0; i < 12; ++i) {
            // The copy stops after five characters and the buffer starts out zeroed, so the name
            // ends properly even if the record's entry fills all five places without a terminator.
            char name[6] = {};
            for (int k = 0; k < 5 && p->exposure_class[i][k]; ++k)
                name[k] = p->exposure_class[i][k];
            const int row = i == 1 ? Row("(6)", {"Mindestbetondeckung: additives", "Sicherheitselement [cm]"}, 18)
                                   : Row(nullptr, {}, 18);
            Text(row, 59, name);
            Field(row, 94, i);
            Field(row, 150, 12 + i);
        }
        top = Row("(7)", {"Mindestbetondeckung: Verwendung", "von rostfreiem Stahl [cm]"});
        Symbol(top, 67, "ú", "c", 75);
        // The leading blanks carry this part of the subscript past the "c", which is drawn from
        // the same x 75.
        View_Area_Add_Text(area, 75, top + TEXT_DY + 2, "     dur,st", FONT_SMALL, c.black, 0);
        Field(top, 136, 35);
        top = Row("(8)", {"Mindestbetondeckung: Beton mit", "zusätzlichem Schutz [cm]"});
        Symbol(top, 67, "ú", "c");
        View_Area_Add_Text(area, 75, top + TEXT_DY + 2, "     dur,add", FONT_SMALL, c.black, 0);
        Field(top, 136, 36);
        Head("4.4.1.3", {"Vorhaltemaß"});
        top = Row("(1)P", {"Vorhaltemaß für die", "Betondeckung [cm]"});
        Symbol(top, 67, "ú", "c");
        View_Area_Add_Text(area, 75, top + TEXT_DY + 2, "     dev", FONT_SMALL, c.black, 0);
        Field(top, 136, 34);
    }
    if (S(32)) {
        Head("5.2", {"Imperfektionen"});
        const int top = Row("(5)", {"Grundwert der Schiefstellung"});
        Symbol(top, 67, "░", "0");
        Text(top, 121, "1/");
        // The record holds the denominator, and the "1/" is only text: a stored 200 reads as
        // 1/200. Hence the format without decimals.
        Field(top, 141, 100, "%5.0f");
    }
    // k1 to k6 are stored in order in v[49] to v[54], but the sheet shows the four plain constants
    // first and then k2 and k4, which can be functions, with modes m[3] and m[4].
    if (S(7)) {
        Head("5.5", {"Linear-elastische Berechnung mit", "begrenzter Umlagerung"});
        int top = Row("(4)", {"Linear-elastische Berechnung mit", "begrenzter Umlagerung: Beiwerte"});
        Symbol(top, 67, "k", "1");
        Field(top, 136, 49);
        top = Row(nullptr, {"zur Ermittlung des erlaubten", "Umlagerungsverhältnisses"});
        Symbol(top, 67, "k", "3");
        Field(top, 136, 51);
        top = Row(nullptr, {});
        Symbol(top, 67, "k", "5");
        Field(top, 136, 53);
        top = Row(nullptr, {});
        Symbol(top, 67, "k", "6");
        Field(top, 136, 54);
        top = Row(nullptr, {}, 40);
        Function_Row(top, {3, 50, "%5.2f", "%5.2f", "k", "2"});
        top = Row(nullptr, {}, 40);
        Function_Row(top, {4, 52, "%5.2f", "%5.2f", "k", "4"});
        Picture(top, 0, "NAD_Func1.bmp");
    }
    if (S(8)) {
        Head("5.8.3.1", {"Grenzwerte der Schlankheit für", "Einzeldruckglieder"});
        const int top = Row("(1)", {}, 40);
        // With a base number other than 0 neither the radios of m[15] nor the field of v[105] is
        // added, so both keep their values while the sheet is in use. The picture is shown in
        // either case.
        if (base != 0) {
            Symbol(top, 67, "┼", "lim");
            Text(top, 87, "s. NA-DE");
        } else {
            Function_Row(top, {15, 105, "%5.2f", "%5.2f", "┼", "lim"});
        }
        Picture(top, 0, "NAD_Func8.bmp");
    }
    if (S(9)) {
        Head("5.8.6", {"Allgemeines Verfahren zur Ermittlung", "der Knicksicherheit (Th.II.O. im Zust.2)"});
        const int top = Row("(3)", {"Sicherheitsbeiwert für den E-Modul", "zur Berechnung von Formänderungen"});
        Symbol(top, 67, "└", "cE");
        Field(top, 136, 43);
    }
    // Switch 10 encloses everything down to the joints of 6.2.5, including the lightweight and
    // plain concrete clauses. Their own switches (14, 13, 15, 16) have no effect on the sheet
    // while this one is off.
    if (S(10)) {
        Head("6.2.2", {"Querkraftbemessung, Bauteile ohne", "erforderliche Querkraftbewehrung"});
        if (S(30))
            Shear_Without_Links("(1)", "Beiwerte zur Ermittlung des", "Querkraftwiderstandes", "Rd,c", "min", "1",
                                5, 56, "NAD_Func2a.bmp");
        int top = Row("(6)", {"Festigkeitsabminderungsbeiwert", "für Querkraft"}, 40);
        Function_Row(top, {6, 59, "%5.3f", "%5.3f", "Ã", ""});
        Picture(top, 2, "NAD_Func2b.bmp");
        if (S(11)) {
            top = Row("6.3.2(4)", {"Festigkeitsabminderungsbeiwert", "für Torsion"}, 40);
            // Torsion has its own value, v[60], but shares mode m[6] with the shear row's v[59].
            // Active radios here would be a second control for the same mode, so changing the
            // shear row also changes how v[60] is laid out.
            Function f{6, 60, "%5.3f", "%5.3f", "Ã", ""};
            f.radio_activity = &NEVER; // shows the mode of the shear row
            Function_Row(top, f);
            Picture(top, 2, "NAD_Func2b.bmp");
        }
        if (S(14)) {
            Head("11.6.1", {"Querkraftbemessung, Bauteile ohne", "erforderliche Querkraftbewehrung"});
            Shear_Without_Links("(1)", "Beiwerte zur Ermittlung des Quer-", "kraftwiderstandes bei Leichtbeton",
                                "lRd,c", "l,min", "l1", 7, 61, "NAD_Func2c.bmp");
            top = Row("(2)", {"Festigkeitsabminderungsbeiwert", "bei Leichtbeton für Querkraft"}, 40);
            Function_Row(top, {8, 64, "%5.3f", "%5.3f", "Ã", "l"});
            // Only the constant of mode 1 is followed by the factor. In mode 2 the same stretch of
            // the first line holds the text "= Funktion von x".
            if (*M(8) != 2)
                Symbol(top, 159, " ┴", "1", 173);
            Picture(top, 2, "NAD_Func2d.bmp");
        }
        // The row has no heading of its own and relies on that of 11.6.1 above, which is present
        // because switch 14 is part of this condition too.
        if (S(12) && S(14)) {
            top = Row(nullptr, {"Festigkeitsabminderungsbeiwert", "bei Leichtbeton für Torsion"}, 40);
            Function f{8, 65, "%5.3f", "%5.3f", "Ã", "l"};
            f.radio_activity = &NEVER;
            Function_Row(top, f);
            Picture(top, 2, "NAD_Func2d.bmp");
        }
        // As with the slenderness limit, the field for v[87] is added only for base number 0.
        if (S(13)) {
            Head("12.6.3", {"Querkraftbemessung, Bauteile aus", "unbewehrtem Beton"});
            top = Row("(2)", {"Beiwert für die Bemessungs-", "spannung"});
            Symbol(top, 67, "k", "p");
            if (base != 0)
                Text(top, 87, "s. NA-DE");
            else
                Field(top, 121, 87);
        }
        if (S(30)) {
            Head("6.2.3", {"Querkraftbemessung, Bauteile mit", "erforderlicher Querkraftbewehrung"});
            Strut_Limits(66);
            top = Row("(3)", {"Beiwerte zur Ermittlung der maximalen", "Querkrafttragfähigkeit",
                              "Beiwert zur Berücksichtigung des", "Spannungszustands im Druckgurt"});
            Symbol(top, 67, "Ó", "cw");
            Field(top, 136, 70);
            top = Row(nullptr, {"Festigkeitsabminderungsbeiwert für", "unter Querkraft gerissenem Beton"}, 40);
            Function_Row(top, {9, 68, "%5.3f", "%5.3f", "Ã", "1"});
            Picture(top, 2, "NAD_Func7a.bmp");
        }
        if (S(14)) {
            Head("11.6.2", {"Querkraftbemessung, Bauteile mit", "erforderlicher Querkraftbewehrung"});
            top = Row("(1)", {"Festigkeitsabminderungsbeiwert für", "unter Querkraft geriss. Leichtbeton"}, 40);
            Function_Row(top, {10, 69, "%5.3f", "%5.3f", "Ã", "1l"});
            Picture(top, 2, "NAD_Func7b.bmp");
        }
        if (S(15)) {
            Head("6.2.4", {"Schubkräfte zwischen Balkensteg", "und Gurten (Plattenbalken, Doppel-T)"});
            top = Row("(4)", {"Druckstrebenneigung für Zuggurte"});
            Symbol(top, 67, "cot ░", "fz", 103);
            Field(top, 136, 85);
            top = Row(nullptr, {"Druckstrebenneigung für Druckgurte"});
            Symbol(top, 67, "cot ░", "fd", 103);
            Field(top, 136, 86);
            top = Row("(6)", {"Beiwert für die aufnehmbare Zug-", "spannung ohne Anschlussbewehrung"});
            Symbol(top, 67, "k", "");
            Field(top, 136, 71);
        }
        if (S(16)) {
            Head("6.2.5", {"Schubkraftübertragung in Fugen"});
            top = Row("(1)", {"Rauhigkeitsbeiwerte c, ã und Ã", "in Abhängigkeit von der", "Oberflächenkategorie"});
            Text(top, 67, "c");
            Text(top, 115, "ã");
            Text(top, 163, "Ã");
            View_Area_Add_Line(area, 62, top + TEXT_DY + 4, 186, top + TEXT_DY + 4, c.rule);
            // Each category takes one value from three runs of four: row 0 shows v[72], v[76] and
            // v[80], row 3 shows v[75], v[79] and v[83]. The name is cut to 11 characters so that
            // the zeroed buffer keeps its terminator.
            for (int i = 0; i < 4; ++i) {
                char name[12] = {};
                for (int k = 0; k < 11 && p->interface_kind[i][k]; ++k)
                    name[k] = p->interface_kind[i][k];
                const int row = Row(nullptr, {}, 18);
                Text(row, 206, name, FONT_SMALL);
                Field(row, 62, 72 + i, "%4.2f");
                Field(row, 110, 76 + i, "%4.2f");
                Field(row, 158, 80 + i, "%4.2f");
            }
        }
    }
    if (S(17)) {
        Head("6.8.4", {"Nachweis gegen Ermüdung für", "Beton- und Spannstahl"});
        const int top = Row("(1)", {"Sicherheitsbeiwert für die", "Einwirkungen"});
        Symbol(top, 67, "└", "F,fat");
        Field(top, 136, 91);
    }
    if (S(17) && S(30)) {
        Head("6.8.7", {"Nachweis gegen Ermüdung des", "Betons unter Druck- oder", "Querkraftbeanspruchung"});
        const int top = Row("(1)", {"Beiwert zur Ermittlung der", "Bemessungsfestigkeit des Betons"});
        Symbol(top, 67, "k", "1");
        Field(top, 136, 90);
    }
    if (S(18)) {
        Head("7.3.4", {"Berechnung der Rissbreite"});
        int top = Row("(3)", {"Beiwerte zur Ermittlung des maximalen", "Rissabstands bei abgeschlossenem",
                              "Rissbild"});
        Symbol(top, 67, "k", "3");
        Field(top, 136, 88);
        top = Row(nullptr, {});
        Symbol(top, 67, "k", "4");
        Field(top, 136, 89, "%5.3f");
    }
    if (S(19)) {
        static const char *const SYSTEMS[5] = {"Einfeld", "Endfeld", "Innenfeld", "Platte", "Kragarm"};
        Head("7.4.2", {"Begrenzung der Verformungen", "ohne direkte Berechnung"});
        const int top = Row("(2)", {"Biegeschlankheit:", "Beiwert zur Berücksichtigung des", "statischen Systems"});
        if (EDITABLE == 0)
            Text(top, 301, "(vgl. Tabelle 7.4N)", FONT_SMALL);
        // The five factors lie in v[92] to v[96] in the order of SYSTEMS, so "Kragarm" belongs to
        // v[96].
        for (int i = 0; i < 5; ++i) {
            const int row = Row(nullptr, {}, 18);
            Text(row, 67, "K");
            Text(row, 76, SYSTEMS[i]);
            Field(row, 141, 92 + i);
        }
    }
    if (S(20)) {
        Head("8.2", {"Stababstände von Betonstählen"});
        const int top = Row("(2)", {"Beiwert für den lichten Abstand zw.", "parallelen Einzelstählen od. Stahllagen"});
        Symbol(top, 67, "k", "1");
        Field(top, 136, 97);
    }
    if (S(21)) {
        Head("9.2.1.1", {});
        const int top = Row("(1)", {"Mindestbewehrung für Balken [cm²]"}, 40);
        Minimum_Row(top, {0, 44, "%5.2f", "%5.2f", "A", "s,min"});
        Picture(top, 1, "NAD_Func5.bmp");
    }
    if (S(22)) {
        Head("9.2.1.2", {"Mindeststützmomente", "an gelenkigen Endauflagern"});
        const int top = Row("(1)", {"Anteil des größten Feldmoments", "am Stützmoment"});
        Symbol(top, 67, "╗", "1");
        Field(top, 136, 98, "%5.3f");
    }
    if (S(23)) {
        Head("9.2.1.4", {"Verankerung der unteren", "Bewehrung an Endauflagern"});
        const int top = Row("(1)", {"Mindestanteil der Feldbewehrung", "an der unteren Bewehrung"});
        Symbol(top, 67, "╗", "2");
        Field(top, 136, 99, "%5.3f");
    }
    if (S(24)) {
        Head("9.2.2", {"Querkraftbewehrung"});
        const int top = Row("(5)", {"Mindestbewehrungsgrad der", "Querkraftbewehrung"}, 40);
        Minimum_Row(top, {11, 84, "%5.3f", "%5.3f", "╦", "w,min"});
        Picture(top, 2, "NAD_Func6.bmp");
    }
    if (S(25) && S(30))
        Column_Minimum(1, 45, 48);
    if (S(26)) {
        Head("9.6.2", {});
        const int top = Row("(1)", {"Vertikale Mindestbewehrung", "für Wände [cm²]"}, 40);
        Minimum_Row(top, {2, 46, "%5.2f", "%5.3f", "A", "s,vmin"});
        Picture(top, 2, "NAD_Func3b.bmp");
    }
}

// Runs only when the fire rules are shown and the block is open. Apart from the two clauses at the
// end, its rows depend on no further switch. The modes here are plain class numbers, except m[12],
// which chooses between a limit and a function.
void Sheet::Table_2()
{
    Head("2.3", {"Bemessungswerte der", "Materialeigenschaften"});
    int top = Row("(2)", {"Materialsicherheitsbeiwert"});
    Symbol(top, 67, "└", "M,fi");
    // NEVER keeps this value read-only even on an editable sheet.
    Field(top, 136, 101, "%5.2f", &NEVER);
    Head("3.2.3", {"Betonstahl"});
    top = Row("(5)", {"Betonstahl-Klasse"});
    Text(top, 67, "Klasse");
    // The classes are stored as 0 for N and 1 for X, unlike the function modes, which start at 1.
    View_Area_Add_Radio(area, 132, top + TEXT_DY, "N", FONT_NORMAL, c.black, 0, M(13), &EDITABLE);
    View_Area_Add_Radio(area, 182, top + TEXT_DY, "X", FONT_NORMAL, c.black, 1, M(13), &EDITABLE);
    Head("3.3.3", {});
    top = Row("(1)", {"thermische Leitfähigkeit des Betons"}, 40);
    View_Area_Add_Radio(area, 55, top + TEXT_DY, "", FONT_NORMAL, c.black, 1, M(12), &EDITABLE);
    View_Area_Add_Radio(area, 55, top + FN_LINE + TEXT_DY, "", FONT_NORMAL, c.black, 2, M(12), &EDITABLE);
    Symbol(top, 67, "┼", "c");
    // Function_Row doesn't fit here because mode 1 has no value to enter. It stands for the limit
    // itself, and v[102] is shown only in mode 2, as the x of the function.
    if (*M(12) != 2) {
        Text(top, 87, "=  Grenzwert");
    } else {
        Text(top + FN_LINE, 55, "   mit x =");
        Field(top + FN_LINE, 136, 102, "%5.3f");
    }
    Picture(top, 1, "NAD_Func4.bmp");
    Head("6.1", {"Hochfester Beton"});
    top = Row("(5)", {"Beton-Klasse für hochfesten Beton"});
    Text(top, 62, "Klasse");
    View_Area_Add_Radio(area, 127, top + TEXT_DY, "1", FONT_NORMAL, c.black, 1, M(14), &EDITABLE);
    View_Area_Add_Radio(area, 157, top + TEXT_DY, "2", FONT_NORMAL, c.black, 2, M(14), &EDITABLE);
    View_Area_Add_Radio(area, 187, top + TEXT_DY, "3", FONT_NORMAL, c.black, 3, M(14), &EDITABLE);
    if (S(28)) {
        Head("6.4.2.1", {"Stützen und Wände"});
        top = Row("(3)", {"Beiwert für die Querschnittsreduktion", "bei hochfestem Beton"});
        Symbol(top, 67, "k", "");
        // Tied to K_EDITABLE because Nad_Ec2_Sheet sets v[103] and v[104] to 1.0 for sets with
        // another base number, so an entry would be lost at the next build.
        Field(top, 136, 103, "%5.3f", &K_EDITABLE);
    }
    if (S(29)) {
        Head("6.4.2.2", {"Balken und Platten"});
        top = Row("(2)", {"Beiwert für die Momententragfähigkeit", "bei hochfestem Beton"});
        Symbol(top, 67, "k", "m");
        Field(top, 136, 104, "%5.3f", &K_EDITABLE);
    }
}

// The bridge block reuses the building table's switches and helper methods but has its own values
// from v[106] on and its own modes m[16] to m[18]. Editing a parameter here leaves the building
// value of the same name untouched.
void Sheet::Table_3()
{
    if (S(0)) {
        Head("2.4.2.4", {"Teilsicherheitsbeiwerte für", "Beton und Betonstahl nach Tab. 2.1DE"});
        int top = Row("(1)", {"im Grenzzustand der Tragfähigkeit", "Bemessungssituation:"}, 28);
        Symbol(top, 97, "└", "c", 105);
        Symbol(top, 156, "└", "s", 164);
        View_Area_Add_Line(area, 67, top + 26, 186, top + 26, c.rule);
        Partial_Factors(106, 110, S(1));
        Head("5.10.9", {"Streuung der Vorspannkraft", "im Grenzz. d. Gebrauchstauglichkeit"});
        top = Row("(1)P", {"und der Ermüdung"}, 28);
        Symbol(top, 97, "r", "sup", 105);
        Symbol(top, 156, "r", "inf", 164);
        top = Row(nullptr, {"sofortiger oder ohne Verbund"}, 20);
        // The upper factors are stored together in v[131] and v[132], the lower ones in v[133] and
        // v[134]. A row therefore pairs 131 with 133 and 132 with 134, not neighbouring indices.
        Field(top, 76, 131);
        Field(top, 136, 133);
        if (S(1)) {
            top = Row(nullptr, {"Nachträglicher Verbund"}, 20);
            Field(top, 76, 132);
            Field(top, 136, 134);
        }
    }
    if (S(2) || S(3))
        Head("3.1.6", {"Bemessungswerte der Betondruck-", "und Betonzugfestigkeit"});
    if (S(2)) {
        const int top = Row("(101)P", {"Abminderungsbeiwert für die", "Betondruckfestigkeit"});
        Symbol(top, 67, "Ó", "cc");
        Field(top, 136, 114);
    }
    if (S(3)) {
        const int top = Row("(102)P", {"Abminderungsbeiwert für die", "Betonzugfestigkeit"});
        Symbol(top, 67, "Ó", "ct");
        Field(top, 136, 115);
    }
    if (S(10)) {
        Head("6.2.2", {"Querkraftbemessung, Bauteile ohne", "erforderliche Querkraftbewehrung"});
        Shear_Without_Links("(101)", "Beiwerte zur Ermittlung des", "Querkraftwiderstandes", "Rd,c", "min", "1",
                            17, 116, "NAD_Func2a.bmp");
        Head("6.2.3", {"Querkraftbemessung, Bauteile mit", "erforderlicher Querkraftbewehrung"});
        Strut_Limits(119);

        int top = Row("(103)", {"Beiwerte zur Ermittlung der maximalen", "Querkrafttragfähigkeit"});
        Symbol(top, 67, "Ó", "cw");
        Field(top, 136, 121);
        top = Row(nullptr, {"Festigkeitsabminderungsbeiwert für", "unter Querkraft gerissenem Beton"}, 40);
        Function_Row(top, {18, 122, "%5.3f", "%5.3f", "Ã", "1"});
    }
    if (S(17)) {
        Head("6.8.7", {"Nachweis gegen Ermüdung des", "Betons unter Druck- oder", "Querkraftbeanspruchung"});
        const int top = Row("(101)", {"Beiwert zur Ermittlung der", "Bemessungsfestigkeit des Betons"});
        Symbol(top, 67, "k", "1");
        Field(top, 136, 123);
    }
    if (S(2)) {
        Head("7.2", {"Begrenzung der Spannungen"});
        struct Stress {
            const char *clause, *sub, *line_1, *line_2;
            int n;
        };
        // A null line_2 marks a one-line explanation, which gives a row of 22 px instead of 30.
        // The indices are written out per row, so the rows can be reordered without changing which
        // value a label belongs to.
        static const Stress rows[5] = {
            {"(102)", "1", "Faktor für zulässige", "Betondruckspannung", 124},
            {"(3)", "2", "Faktor für Betondruckspannung", "(lineares Kriechen)", 125},
            {"(5)", "3", "Faktor für Stahlspannung", nullptr, 126},
            {"(5)", "4", "Faktor für Stahlspannung", "(infolge indirekter Einwirkung)", 127},
            {"(5)", "5", "Faktor für Spannstahlspannung", nullptr, 128}};
        for (const Stress &s : rows) {
            const int top = s.line_2 ? Row(s.clause, {s.line_1, s.line_2}) : Row(s.clause, {s.line_1});
            Symbol(top, 67, "k", s.sub);
            Field(top, 136, s.n);
        }
    }
    if (S(25))
        Column_Minimum(16, 129, 130);
}

} // namespace

// Draws the bands first and the texts over them, leaving the value column between x 56 and 200
// unpainted. Height 0 draws texts without bands and 1 a short strip; null or empty texts are
// skipped. The result is y + height in all cases, so for height 1 it is y + 1, although the strip
// reaches y + 2.
int Nad_Ec2_Sheet_Row(int area, int y, int height, const char *clause, const char *symbol,
                      const char *explanation, int font)
{
    const Colours &c = Sheet_Colours();
    if (height != 0) {
        const int bottom = height == 1 ? y + 2 : y + height;
        View_Area_Add_Filled_Rect(area, 4, y - 5, 56, bottom, c.band);
        View_Area_Add_Filled_Rect(area, 200, y - 5, 382, bottom, c.band);
    }
    if (clause && *clause)
        View_Area_Add_Text(area, 10, y + TEXT_DY, clause, FONT_NORMAL, c.black, 0);
    if (symbol && *symbol)
        View_Area_Add_Text(area, 67, y + TEXT_DY, symbol, FONT_NORMAL, c.black, 0);
    if (explanation && *explanation)
        View_Area_Add_Text(area, 206, y + TEXT_DY, explanation, font, c.black, 0);
    return y + height;
}

// Rebuilds the whole view area on each call and answers 0 with or without a record. A null record
// leaves the area cleared and finished, with nothing added.
int Nad_Ec2_Sheet(int area, Nad_Ec2_Params *record, int editable)
{
    // Must come before any table method, since they all choose their rows by these switches.
    Nad_Set_Ec2_Rule_Flags();
    const Colours &c = Sheet_Colours();
    EDITABLE = editable != 0 ? 1 : 0;
    NEVER = 0;
    // The null test has to precede the access to base_number, as the check for a missing record
    // follows only after the area is cleared.
    K_EDITABLE = EDITABLE && record && record->base_number == 0;
    View_Area_Clear(area);
    if (!record) {
        View_Area_Finish(area);
        return 0;
    }
    Sheet s{area, record, record->base_number, 20, c};

    s.Heading(0, "EN 1992-1-1 (Eurocode 2, Hochbau)");
    if (NAD_EC2_SHEET_OPEN[0]) {
        s.Column_Header();
        s.Table_1();
    }
    if (S(NAD_EC2_RULE_FIRE)) {
        // Leaves 30 px between the last row's end, or the baseline of a closed heading, and the
        // next title. As the heading's rectangle starts 13 px above its baseline, 17 px of that
        // remain free.
        s.y += 30;
        s.Heading(1, "EN 1992-1-2 (Eurocode 2, Brandfall)");
        if (NAD_EC2_SHEET_OPEN[1]) {
            s.Column_Header();
            s.Table_2();
        }
    }
    if (S(NAD_EC2_RULE_BRIDGES)) {
        s.y += 30;
        s.Heading(2, "EN 1992-2 (Eurocode 2, Betonbrücken)");
        if (NAD_EC2_SHEET_OPEN[2]) {
            s.Column_Header();
            s.Table_3();
        }
    }
    // Building the sheet writes to the record here, even when it is not editable and even when the
    // fire block is closed or not shown.
    if (record->base_number != 0) {
        *Nad_Ec2_Value(record, 103) = 1.0;
        *Nad_Ec2_Value(record, 104) = 1.0;
    }
    View_Area_Finish(area);
    return 0;
}
