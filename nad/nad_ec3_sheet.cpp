// nad_ec3_sheet.cpp - the EN 1993 sheet and its EN 1993-1-1 / EN 1993-1-2
// blocks (see nad_ec3_sheet.h). Row y values are text baselines; symbols
// at x 67 with the subscript 8 px right and 2 px lower in the small font,
// values at x 136 ("%5.2f"; x 76 for the first of two columns).
// "└" is gamma, "┼" lambda, "╗" beta, "╝" chi in the screen fonts.
#include "nad/nad_ec3_sheet.h"

#include "nad/nad_ec3_edit.h"
#include "nad/nad_sheet_grid.h"
#include "toolkit/view_area.h"

#include <cstdio>

// Builds the EN 1993 sheet: it clears the view area, places the EN 1993-1-1 and fire blocks, then
// passes the running y on to the blocks of the other standard parts. Inputs are bound directly to
// the members of the record, and their activity to file-level variables that are worked out before
// the rows are made. A local Sheet serves as the cursor that places rows and moves y down. The
// rule switches select the blocks and rows, while the open flags here decide whether a heading is
// followed by its content.
int NAD_EC3_1_SHEET_OPEN[2] = {1, 0};

namespace {

// The inputs take the address of these activity variables, so they are kept at file level and not
// in the local Sheet.
int EDITABLE = 0;
int F_ACTIVE = 0;        // the given f: only while f_given
int KC_RADIO_ACTIVE = 0; // the k_c choice: only while f is not given
int KC_ACTIVE = 0;       // the given k_c: only while it is not taken from Table 6.6

const int *const R = NAD_EC3_RULE_SHOWN;

const char *const CURVES[5] = {"Knicklinie a0", "Knicklinie a", "Knicklinie b", "Knicklinie c",
                               "Knicklinie d"};

struct Sheet {
    int area;
    Nad_Ec3_1_Block *b;
    int y;

    // Answers the baseline of the new row and leaves y at the position for the next, so symbols
    // and fields can be added to the row afterwards.
    int Row(int height, const char *clause, const char *symbol, const char *explanation,
            int font = NAD_FONT_SMALL)
    {
        const int top = y;
        y = Nad_Ec3_1_Sheet_Row(area, top, height, clause, symbol, explanation, font);
        return top;
    }
    // A row whose explanation has two lines.
    int Row2(int height, const char *clause, const char *first, const char *second)
    {
        const int top = Row(height, clause, nullptr, first);
        Nad_Sheet_Text(area, 206, top + NAD_LINE, second, NAD_FONT_SMALL);
        return top;
    }
    // An input follows the general editability unless another activity variable is named, as for f
    // and k_c, which depend on other choices as well.
    void Field(int x, int top, double *value, const char *format = "%5.2f", int *activity = &EDITABLE) const
    {
        View_Area_Add_Float_Field(area, x, top, value, format, 0, Nad_Sheet_Colours_Get().black, activity);
    }
    // gamma_M<index> rows of one design situation.
    void Gammas(double *gamma, bool accidental)
    {
        static const char *const NAMES[3] = {"Querschnittsversagen", "Stabilitätsversagen",
                                             "Bruchversagen infolge Zug"};
        for (int i = 0; i < (R[1] ? 3 : 2); ++i) {
            char sub[16]; // "M" and an int
            std::snprintf(sub, sizeof sub, "M%d", i);
            const int top = Row(18, nullptr, nullptr, NAMES[i]);
            Nad_Sheet_Symbol(area, 67, top, "└", sub, 75);
            Field(136, top, &gamma[i]);
        }
        // Explains the gamma_M2 row above it, so it needs that row (position 1) and the general
        // wording (position 2). It is left out for the accidental group.
        if (R[1] && R[2] && !accidental) {
            Row(12, nullptr, nullptr, "Beanspruchbarkeit von Schraube,");
            Row(12, nullptr, nullptr, "Schweißnaht, Blech auf Lochleibung");
        }
    }

    void Imperfections()
    {
        Row2(23, "5.3.2", "Imperfektionen für die", "Tragwerksberechnung");
        const int top = Row2(22, "(3)b)", "eingeprägte Vorkrümmung von", "Bauteilen");
        Nad_Sheet_Text(area, 67, top, " elastisch   plastisch", NAD_FONT_SMALL);
        const int e = Row(18, nullptr, nullptr, nullptr);
        // The two blanks after "e" leave room for the subscript, which is drawn separately 8 px
        // further right: 79 and 87 here, 138 and 146 in the next column.
        Nad_Sheet_Symbol(area, 79, e, "e  /L", "0", 87);
        Nad_Sheet_Symbol(area, 138, e, "e  /L", "0", 146);
        for (int i = 0; i < 5; ++i) {
            const int r = Row(18, nullptr, nullptr, CURVES[i]);
            // The value edited is the denominator; the "1/" comes from the format alone. An entry
            // of 250 therefore means e0/L = 1/250.
            Field(76, r, &b->e0_elastic[i], "1/%-3.0f");
            Field(136, r, &b->e0_plastic[i], "1/%-3.0f");
        }
    }

    void Partial_Factors()
    {
        const int top = Row2(24, "(1)", "Teilsicherheitsbeiwerte für", "Baustahl");
        // Without the general wording the first group is labelled as the permanent and transient
        // situation, to set it apart from the accidental one.
        if (!R[2]) {
            Nad_Sheet_Text(area, 67, top, "ständige und vorüber-", NAD_FONT_SMALL);
            Nad_Sheet_Text(area, 67, top + NAD_LINE, "gehende Situation", NAD_FONT_SMALL);
        }
        Gammas(b->gamma_m, false);
        if (R[4]) {
            const int acc = Row(24, nullptr, nullptr, nullptr);
            Nad_Sheet_Text(area, 67, acc, "außergewöhnliche", NAD_FONT_SMALL);
            Nad_Sheet_Text(area, 67, acc + NAD_LINE, "Situation", NAD_FONT_SMALL);
            Gammas(b->gamma_m_accidental, true);
        }
    }

    void Lateral_Torsional_Buckling()
    {
        const Nad_Sheet_Colours &c = Nad_Sheet_Colours_Get();
        Row(23, "6.3.2.2", nullptr, "Biegedrillknicken");
        int top = Row(36, "(2)", nullptr, "Allgemeiner Fall");
        Nad_Sheet_Text(area, 67, top, "Faktor f zur Modifizierung", NAD_FONT_SMALL);
        // The box has an empty label because its text carries a subscript and is drawn separately
        // in the next two calls.
        View_Area_Add_Check_Box(area, 62, top + 17, "", NAD_FONT_NORMAL, c.black, &b->f_modification_applied,
                                &EDITABLE);
        Nad_Sheet_Text(area, 67, top + 17, "von ╝      ansetzen");
        // The position is measured from the same start text "von ╝", so LT falls into the gap left
        // in the line. A change to that text has to be made in the measured strings too.
        Nad_Sheet_Symbol(area, Nad_Sheet_After(67, "von ╝"), top + 17, nullptr, "LT", Nad_Sheet_After(67, "von ╝"));

        Row2(30, "6.3.2.3", "Biegedrillknicken gewalzter oder", "gleichartig geschweißter Querschnitte");
        top = Row(18, "(1)", nullptr, "Schlankheitsgrad Gl. (6.57)");
        Nad_Sheet_Symbol(area, 67, top, "┼", "LT,0", 75);
        Field(136, top, &b->lambda_lt_0);
        top = Row(18, nullptr, "╗", "Korrekturfaktor Gl. (6.57)");
        Field(136, top, &b->beta_lt);

        top = Row(18, "(2)", nullptr, "Abminderungsfaktor ╝");
        View_Area_Add_Check_Box(area, 67, top, "Faktor f vorgeben", NAD_FONT_SMALL, c.black, &b->f_given, &EDITABLE);
        Nad_Sheet_Text(area, Nad_Sheet_After(206, "Abminderungsfaktor ╝", NAD_FONT_SMALL), top + 2, "LT", NAD_FONT_SMALL);
        top = Row(18, nullptr, "f", nullptr);
        // The field stays on the sheet when f is not given, but F_ACTIVE is then 0.
        Field(136, top, &b->f_factor, "%5.3f", &F_ACTIVE);

        top = Row(36, "(2)", nullptr, "Abminderungsfaktor ╝");
        Nad_Sheet_Text(area, Nad_Sheet_After(206, "Abminderungsfaktor ╝", NAD_FONT_SMALL), top + 2, "LT", NAD_FONT_SMALL);
        Nad_Sheet_Text(area, 206, top + 17, "Korrekturbeiwert k", NAD_FONT_SMALL);
        Nad_Sheet_Text(area, Nad_Sheet_After(206, "Korrekturbeiwert k", NAD_FONT_SMALL), top + 19, "c", NAD_FONT_SMALL);
        // Both radios are bound to kc_from_table, with 1 for the table and 0 for a given value, so
        // choosing one replaces the other.
        View_Area_Add_Radio(area, 67, top, "aus Tabelle 6.6", NAD_FONT_SMALL, c.black, 1, &b->kc_from_table,
                            &KC_RADIO_ACTIVE);
        View_Area_Add_Radio(area, 67, top + 17, "k   vorgeben", NAD_FONT_SMALL, c.black, 0, &b->kc_from_table,
                            &KC_RADIO_ACTIVE);
        // The subscript is a separate text and not part of the radio, so its colour is picked here
        // to match: grey while the k_c choice is inactive. This reads KC_RADIO_ACTIVE while the
        // sheet is being built, so it must be set before.
        View_Area_Add_Text(area, Nad_Sheet_After(67, "k", NAD_FONT_SMALL), top + 19, "c", NAD_FONT_SMALL, KC_RADIO_ACTIVE ? c.black : c.grey, 0);
        top = Row(18, nullptr, nullptr, nullptr);
        Nad_Sheet_Symbol(area, 67, top, "k", "c", 75);
        Field(136, top, &b->kc_value, "%5.3f", &KC_ACTIVE);
    }
};

} // namespace

int Nad_Ec3_1_Sheet_Row(int area, int y, int height, const char *clause, const char *symbol,
                        const char *explanation, int font)
{
    // The last argument depends on the font here, 8 for the small one and 10 otherwise, whereas
    // the row function of the EN 1993-1-8 blocks passes 10 in both cases.
    return Nad_Sheet_Row(area, y, height, clause, symbol, explanation, font, font == NAD_FONT_SMALL ? 8 : 10);
}

int Nad_Ec3_1_Sheet(int area, int *y, Nad_Ec3_1_Block *block, int editable)
{
    Nad_Ec3_Rule_Flags();
    EDITABLE = editable != 0 ? 1 : 0;
    if (!y || !block)
        return 0;
    // Each variable builds on the one before, so the order matters. An editable block with f_given
    // 0 and kc_from_table 1 gives 0, 1, 0: only the k_c choice is open. With editable 0 the three
    // are 0.
    F_ACTIVE = EDITABLE && block->f_given != 0;
    KC_RADIO_ACTIVE = EDITABLE && block->f_given == 0;
    KC_ACTIVE = KC_RADIO_ACTIVE && block->kc_from_table == 0;

    const int b = *y;
    // The position of the next heading if this block is closed; an open block replaces it below.
    int d = b + 30;
    Nad_Sheet_Heading(area, b, "EN 1993-1-1 (Eurocode 3, Grundnorm)", &NAD_EC3_1_SHEET_OPEN[0]);
    if (NAD_EC3_1_SHEET_OPEN[0]) {
        Nad_Sheet_Column_Header(area, b);
        Sheet s{area, block, b + 60};
        if (R[10]) {
            s.Imperfections();
            // The rows after the imperfections start at a fixed distance from the heading,
            // whatever y the rows have reached: 234 for a heading at 20. Rows added to that group
            // need a new offset.
            s.y = b + 214;
        }
        // The general heading appears once for either group, so lateral-torsional buckling has it
        // even when the partial factors are hidden.
        if (R[0] || R[5]) {
            s.Row(23, "6.1", nullptr, "Allgemeines");
            if (R[0])
                s.Partial_Factors();
            if (R[5])
                s.Lateral_Torsional_Buckling();
        }
        d = s.y + 30;
    }
    if (R[9]) {
        Nad_Sheet_Heading(area, d, "EN 1993-1-2 (Eurocode 3, Brandfall)", &NAD_EC3_1_SHEET_OPEN[1]);
        if (NAD_EC3_1_SHEET_OPEN[1]) {
            Nad_Sheet_Column_Header(area, d);
            Sheet s{area, block, d + 60};
            s.Row(23, "2.3", nullptr, "Mechanisches Verhalten");
            const int top = s.Row(18, "(1)", nullptr, "Materialsicherheit (Brandfall)");
            Nad_Sheet_Symbol(area, 67, top, "└", "M,fi", 75);
            s.Field(136, top, &block->gamma_m_fi);
            // A fixed step for the open block, against 30 when closed. With b = 20 and both blocks
            // closed, the fire heading stands at 50 and the caller gets 80.
            d += 126;
        } else {
            d += 30;
        }
    }
    *y = d;
    return 0;
}

int Nad_Ec3_Sheet(int area, Nad_Ec3_Params *record, int editable)
{
    // Clearing and finishing also run for a null record, which leaves the area without content
    // from an earlier record.
    View_Area_Clear(area);
    if (record) {
        int y = 20;
        // Moves y past its blocks, so this call has to come before the next, which continues from
        // the same variable.
        Nad_Ec3_1_Sheet(area, &y, &record->ec3_1, editable);
        Nad_Ec3_8_Sheet(area, &y, &record->ec3_8, editable);
    }
    View_Area_Finish(area);
    return 0;
}
