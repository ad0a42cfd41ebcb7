// nad_ec3_8_sheet.cpp - the EN 1993-1-8, -1-5, -1-9 and -6 blocks of the
// EN 1993 sheet (see nad_ec3_sheet.h). Row y values are text baselines;
// gamma ("└") at x 67 with its subscript at x 75, 2 px lower, in the small
// font; values at x 136 with "%5.2f". "┴" is eta.
#include "nad/nad_ec3_sheet.h"

#include "nad/nad_ec3_edit.h"
#include "nad/nad_sheet_grid.h"
#include "toolkit/view_area.h"

// Lays out four collapsible blocks of the EN 1993 sheet below one another and binds their inputs
// to the members of one Nad_Ec3_8_Block. Control enters with the y of the first heading; a shown
// block answers the y for the next, and the last value goes back to the caller. Inside an open
// block a short-lived Sheet acts as a cursor whose y moves down with the rows. The rule switches
// are refilled first because they decide which blocks appear. The open flags below are shared with
// the headings, which receive their addresses.
int NAD_EC3_8_SHEET_OPEN[4] = {1, 0, 0, 0};

namespace {

// The inputs receive this variable's address, not its value, so it stands at file level and
// outlives the local Sheet objects.
int EDITABLE = 0;
const int *const R = NAD_EC3_RULE_SHOWN;

struct Sheet {
    int area;
    Nad_Ec3_8_Block *b;
    int y;

    // Answers the baseline of the row just made while y already holds the position for the next
    // one, so callers can still add symbols and fields to the row.
    int Row(int height, const char *clause, const char *symbol, const char *explanation)
    {
        const int top = y;
        y = Nad_Ec3_8_Sheet_Row(area, top, height, clause, symbol, explanation, NAD_FONT_SMALL);
        return top;
    }
    int Row2(int height, const char *clause, const char *first, const char *second)
    {
        const int top = Row(height, clause, nullptr, first);
        Nad_Sheet_Text(area, 206, top + NAD_LINE, second, NAD_FONT_SMALL);
        return top;
    }
    void Field(int x, int top, double *value) const
    {
        View_Area_Add_Float_Field(area, x, top, value, "%5.2f", 0, Nad_Sheet_Colours_Get().black, &EDITABLE);
    }
    void Gamma_Row(const char *sub, double *value, const char *explanation)
    {
        const int top = Row(18, nullptr, nullptr, explanation);
        Nad_Sheet_Symbol(area, 67, top, "└", sub, 75);
        Field(136, top, value);
    }

    void Joints()
    {
        Row(23, "2.2", nullptr, "Allgemeine Anforderungen");
        Row2(23, "(2)", "Teilsicherheitsbeiwerte für", "Anschlüsse");
        Gamma_Row("M3", &b->gamma_m3, "Gleitfestigkeit (Kat.C, GZT)");
        Gamma_Row("M3,ser", &b->gamma_m3_ser, "Gleitfestigkeit (Kat.B, GZG)");
        Gamma_Row("M4", &b->gamma_m4, "Injektionsschrauben");
        Gamma_Row("M6,ser", &b->gamma_m6_ser, "Bolzen (GZG)");
        Gamma_Row("M7", &b->gamma_m7, "Vorspannung hochfester Schrauben");
        Gamma_Row("M5", &b->gamma_m5, "Hohlprofile in Fachwerken");
        Gamma_Row("Mu", &b->spare_ec3_8, "Verankerung");
        Row(7, nullptr, nullptr, nullptr);
    }
    void Plates()
    {
        const Nad_Sheet_Colours &c = Nad_Sheet_Colours_Get();
        Row(23, "3.3", nullptr, "Schubverzerrungen");
        const int top = Row(23, "(1)", "Anmerk.", "Anmerkungen");
        // Both radios are bound to the same member, and the stored value is the note number itself
        // (2 or 3), which the print puts out unchanged.
        View_Area_Add_Radio(area, 142, top, "2", NAD_FONT_NORMAL, c.black, 2, &b->shear_lag_note, &EDITABLE);
        View_Area_Add_Radio(area, 182, top, "3", NAD_FONT_NORMAL, c.black, 3, &b->shear_lag_note, &EDITABLE);
        Row(23, "5.1", nullptr, "Schubbeulen");
        const int eta = Row(18, "(2)", "┴", "Beiwert");
        Field(136, eta, &b->eta_shear_buckling);
    }
    void Fatigue()
    {
        Row(23, "3", nullptr, "Bemessungskonzepte");
        const int top = Row2(23, "(7)", "Teilsicherheitsbeiwerte für", "die Ermüdungsfestigkeit");
        Nad_Sheet_Text(area, 67, top, "     Schadensfolgen       ", NAD_FONT_SMALL);
        Nad_Sheet_Text(area, 67, top + NAD_LINE, "  niedrig             hoch", NAD_FONT_SMALL);
        const int tol = Row(18, nullptr, nullptr, "Schadenstoleranz");
        // Indices 0 and 1 belong to low consequence, 2 and 3 to high, so a row pairs i with i + 2.
        // The editor values give 1.00 and 1.15 here, 1.15 and 1.35 in the next row.
        Field(67, tol, &b->gamma_mf[0]);
        Field(136, tol, &b->gamma_mf[2]);
        const int safe = Row(18, nullptr, nullptr, "Versagen ohne Vorankündigung");
        Field(67, safe, &b->gamma_mf[1]);
        Field(136, safe, &b->gamma_mf[3]);
        Nad_Sheet_Symbol(area, 37, tol + 9, "└", "Mf", 45);
    }
    void Crane()
    {
        Row(23, "7.5", nullptr, "Elastisches Verhalten");
        const int top = Row(18, "(1)", nullptr, "Materialsicherheit (GZG)");
        Nad_Sheet_Symbol(area, 67, top, "└", "M,ser", 75);
        Field(136, top, &b->gamma_m_ser_crane);
    }
};

// One block: heading at g, its rows when open; answers the next heading's y.
template <typename Rows>
int Block(int area, Nad_Ec3_8_Block *block, int g, int index, const char *title, int open_step, Rows rows)
{
    Nad_Sheet_Heading(area, g, title, &NAD_EC3_8_SHEET_OPEN[index]);
    // A closed block takes 30 px: from g = 20 the next heading goes to 50, while the open joints
    // block with its step of 269 sends it to 289. The step is a fixed number and does not follow
    // s.y, so a change to the rows needs a matching change to it.
    if (!NAD_EC3_8_SHEET_OPEN[index])
        return g + 30;
    Nad_Sheet_Column_Header(area, g);
    Sheet s{area, block, g + 60};
    rows(s);
    return g + open_step;
}

} // namespace

int Nad_Ec3_8_Sheet_Row(int area, int y, int height, const char *clause, const char *symbol,
                        const char *explanation, int font)
{
    return Nad_Sheet_Row(area, y, height, clause, symbol, explanation, font, 10);
}

int Nad_Ec3_8_Sheet(int area, int *y, Nad_Ec3_8_Block *block, int editable)
{
    Nad_Ec3_Rule_Flags();
    EDITABLE = editable != 0 ? 1 : 0;
    if (!y || !block)
        return 0;
    int g = *y;
    if (R[0] && R[2] && R[3])
        g = Block(area, block, g, 0, "EN 1993-1-8 (Eurocode 3, Anschlüsse)", 269, [](Sheet &s) { s.Joints(); });
    if (R[6])
        g = Block(area, block, g, 1, "EN 1993-1-5 (Eurocode 3, Plattenbeulen)", 174, [](Sheet &s) { s.Plates(); });
    if (R[7])
        g = Block(area, block, g, 2, "EN 1993-1-9 (Eurocode 3, Ermüdung)", 174, [](Sheet &s) { s.Fatigue(); });
    if (R[8])
        g = Block(area, block, g, 3, "EN 1993-6 (Eurocode 3, Kranbahnen)", 126, [](Sheet &s) { s.Crane(); });
    *y = g;
    return 0;
}
