// nad_ec6_edit.cpp - sheet, print, equality and copy of the EN 1996 block
// (see nad_ec6_edit.h). gamma_M[0..3]: persistent and transient,
// accidental, seismic, serviceability (EN 1996-1-1 2.4.3, 2.4.4).
#include "nad/nad_ec6_edit.h"

#include "nad/nad_app_registry.h"
#include "nad/nad_print_table.h"
#include "nad/nad_set.h"
#include "nad/nad_sheet_grid.h"
#include "platform/layout/vev_layout.h"
#include "toolkit/view_area.h"

#include <cmath>

// Shows, prints, compares and copies the masonry factors. The sheet and the print both refill the
// two rule switches first and then follow them, so they show the same rows: switch 0 governs the
// whole clause content, switch 1 the accidental and seismic factors within it. The sheet edits the
// caller's record through stored addresses, while the print takes the block of the active set.
int NAD_EC6_RULE_SHOWN[2] = {};
int NAD_EC6_SHEET_OPEN = 1;

namespace {
// Passed to the fields by address, so it must outlive the build.
int EDITABLE = 0;
constexpr unsigned NORM_EN1996_1_1 = 22;
} // namespace

void Nad_Ec6_Rule_Flags()
{
    NAD_EC6_RULE_SHOWN[0] = NAD_EC6_RULE_SHOWN[1] = 0;
    const int number = Nad_App_Lookup();
    if (Nad_App_Has_Flags() == 1) {
        for (int p = 0; p < 2; ++p)
            NAD_EC6_RULE_SHOWN[p] = Nad_Rule_Shown(6, p);
        return;
    }
    NAD_EC6_RULE_SHOWN[0] = 1;
    // Without flag strings, the accidental and seismic rows appear for programs 100 and 94 alone,
    // while the remaining content is always on.
    NAD_EC6_RULE_SHOWN[1] = number == 100 || number == 94;
}

int Nad_Ec6_Sheet_Row(int area, int y, int height, const char *clause, const char *symbol,
                      const char *explanation, int font)
{
    return Nad_Sheet_Row(area, y, height, clause, symbol, explanation, font, 5, false, 6);
}

int Nad_Ec6_Sheet(int area, Nad_Ec6_Params *record, int editable)
{
    Nad_Ec6_Rule_Flags();
    const Nad_Sheet_Colours &c = Nad_Sheet_Colours_Get();
    EDITABLE = editable != 0 ? 1 : 0;
    View_Area_Clear(area);
    Nad_Sheet_Heading(area, 20, "EN 1996-1-1 (Eurocode 6)", &NAD_EC6_SHEET_OPEN);
    // Without a record, or when closed, the heading still stands and the area is still finished.
    if (record && NAD_EC6_SHEET_OPEN) {
        Nad_Sheet_Column_Header(area, 20);
        if (NAD_EC6_RULE_SHOWN[0]) {
            // A field sits 6 below the y given to its row, so callers pass the row's own y.
            auto field = [&](int y, double *value) {
                View_Area_Add_Float_Field(area, 106, y + 6, value, "%5.2f", 0, c.black, &EDITABLE);
            };
            Nad_Ec6_Sheet_Row(area, 80, 23, "2.4.3", nullptr, "Materialsicherheitsbeiwerte", NAD_FONT_SMALL);
            Nad_Ec6_Sheet_Row(area, 103, 24, "(1)", nullptr, nullptr, NAD_FONT_SMALL);
            Nad_Sheet_Symbol(area, 127, 111, "└", "M", 135);
            Nad_Sheet_Text(area, 206, 115, "Bemessungssituation:", NAD_FONT_SMALL);
            View_Area_Add_Line(area, 67, 116, 186, 116, c.rule);
            // From here y is chained, because the rows that follow depend on switch 1. With it, y
            // runs 127, 145, 163, 181; without it, the spacer row follows at 145.
            int y = Nad_Ec6_Sheet_Row(area, 127, 18, nullptr, nullptr, "ständig und vorübergehend", NAD_FONT_SMALL);
            field(127, &record->gamma_m[0]);
            if (NAD_EC6_RULE_SHOWN[1]) {
                // The field is added before y moves on, otherwise it would land one row too low.
                field(y, &record->gamma_m[1]);
                y = Nad_Ec6_Sheet_Row(area, y, 18, nullptr, nullptr, "außergewöhnlich", NAD_FONT_SMALL);
                field(y, &record->gamma_m[2]);
                y = Nad_Ec6_Sheet_Row(area, y, 18, nullptr, nullptr, "Erdbeben", NAD_FONT_SMALL);
            }
            y = Nad_Ec6_Sheet_Row(area, y, 7, nullptr, nullptr, nullptr, NAD_FONT_SMALL);
            // After the spacer of 7, this y is also that of the 2.4.4 row below: 188 with the two
            // extra rows, 152 without.
            field(y, &record->gamma_m[3]);
            // Remembers the second text line of the 2.4.4 row before y advances; the text itself
            // is added at the end.
            const int service = y + 6 + NAD_LINE;
            y = Nad_Ec6_Sheet_Row(area, y, 23, "2.4.4", nullptr, "Materialsicherheitsbeiwert", NAD_FONT_SMALL);
            Nad_Ec6_Sheet_Row(area, y, 7, nullptr, nullptr, nullptr, NAD_FONT_SMALL);
            // Second explanation lines reach into the band below: added last.
            Nad_Sheet_Text(area, 206, 86 + NAD_LINE, "im Grenzzustand der Tragfähigkeit", NAD_FONT_SMALL);
            Nad_Sheet_Text(area, 206, service, "im Grenzzustand der Gebrauchstaugl.", NAD_FONT_SMALL);
        }
    }
    View_Area_Finish(area);
    return 0;
}

int Nad_Ec6_Print(FILE *f)
{
    if (!f)
        return 0;
    const Nad_Ec6_Params *p = Nad_Ec6();
    if (!p)
        return 0;
    // Refilled here as well, since a print may come without any sheet having been built.
    Nad_Ec6_Rule_Flags();
    VEV_setFlags(f, 896);
    VEV_reserveSpaceCM(f, 6.0);
    Nad_Print_Title_Block(f, " Ausgewählte Bemessungsparameter des nationalen Anhangs\n");
    Nad_Print_Part_Heading(f, NORM_EN1996_1_1, 0);
    VEV_setMarginsCM(f, 1, 0, 0);
    Nad_Print_Table_Header(f);
    if (NAD_EC6_RULE_SHOWN[0]) {
        std::fprintf(f, " 2.4.3                                      Teilsicherheitsbeiwerte für Mauerwerk\n");
        std::fprintf(f, "                                            im Grenzzustand der Tragfähigkeit für die\n");
        // The left-aligned width of 5 keeps the explanation column in place: 1.5 prints as 1.50
        // and one blank.
        std::fprintf(f, "              └╬\\M╬r = %-5.2lf                    - ständige und vorübergehende "
                        "Bemessungssituation\n", p->gamma_m[0]);
        if (NAD_EC6_RULE_SHOWN[1]) {
            std::fprintf(f, "              └╬\\M╬r = %-5.2lf                    - außergewöhnliche "
                            "Bemessungssituation\n", p->gamma_m[1]);
            std::fprintf(f, "              └╬\\M╬r = %-5.2lf                    - Erdbeben-Bemessungssituation\n",
                         p->gamma_m[2]);
        }
        std::fprintf(f, " 2.4.4        └╬\\M╬r = %-5.2lf                    im Grenzzustand der "
                        "Gebrauchstauglichkeit\n", p->gamma_m[3]);
    }
    // The end mark is written even when switch 0 hides the clauses, and its character count is the
    // result.
    return std::fprintf(f, "#END_OF_TEXT\n");
}

int Nad_Ec6_Equal(const Nad_Ec6_Params *a, const Nad_Ec6_Params *b)
{
    // A null block equals nothing, not even another null. Sets with the same factors but different
    // base numbers also differ.
    if (!a || !b || a->base_number != b->base_number)
        return 0;
    // The tolerance absorbs rounding: 1.5 and 1.50005 count as equal, 1.5 and 1.51 do not.
    for (int i = 0; i < 4; ++i)
        if (std::fabs(a->gamma_m[i] - b->gamma_m[i]) > 0.0001)
            return 0;
    return 1;
}

void Nad_Ec6_Copy(Nad_Ec6_Params *dst, const Nad_Ec6_Params *src)
{
    // Unlike Nad_Ec5_Copy, the target keeps nothing of its own: the base number is replaced
    // together with the factors.
    if (!dst || !src)
        return;
    *dst = *src;
}
