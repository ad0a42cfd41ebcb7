// sheet_material_groups.cpp - the concrete and steel parameter groups of the
// input-sheet kit (see sheet_material.h).
#include <cstdio>

#include "kits/sheet/sheet_bindings.h"
#include "kits/sheet/sheet_builders.h"
#include "kits/sheet/sheet_material.h"
#include "kits/sheet/sheet_material_internal.h"
#include "kits/sheet/sheet_number_fields.h"
#include "platform/gui/colour.h"
#include "toolkit/view_area.h"

Sheet_Material_State SHEET_MATERIAL = {1, 1, 1, 1, 1, 0, 0, nullptr, nullptr};

namespace {
// Symbol codes of the sheet font.
const char ALPHA[] = "\xBA";
const char EPSILON[] = "\xBE";
const char PER_MILLE[] = "\x89";
const char STRESS_UNIT[] = "MN/m²";

const int FIELD_WIDTH = 8 * 8 + 15; // a number field of eight characters

int Transparent() { return Nearest_RGB_Color(239, 253, 238); }

// A unit 3 pixels behind a field of eight characters at c; answers its x.
int Unit(int c, int y, const char *unit, int active)
{
    const int ux = c + FIELD_WIDTH + 3;
    if (SHEET_AREA >= 0)
        _Sheet_Label(ux, y, unit, active);
    return ux;
}

int Active(const int *state) { return *state == 0 ? 0 : 1; }

// A symbol row: symbol with subscript at x, factor field at c.
void Row(int x, int c, int y, const char *symbol, const char *subscript, double *value,
         double factor, int decimals, int *state)
{
    if (SHEET_AREA >= 0)
        _Sheet_Symbol_Index(x, y, symbol, subscript, state);
    Sheet_Add_Factor_Field(c, y, value, factor, 8, decimals, state);
}

// The minus sign in front of a compressive strain shown as a positive value.
void Minus(int x, int y, int active)
{
    if (SHEET_AREA < 0)
        return;
    _Sheet_Label(x + 65, y, "-", active);
    _Sheet_Label(x + 68, y, "-", active);
}

// E_cm from f_ck after DIN 1045-1, 9.1.3 (Matcat_Ecm), both as the rows
// hold them: a value bound to a unit factor holds its shown value, the
// catalogue works in kN/m2.
double Ecm_Shown(const double *fck, const double *ecm)
{
    const double fck_stored = *fck / Sheet_Scaled_Factor(fck);
    return Matcat_Ecm(fck_stored) * Sheet_Scaled_Factor(ecm);
}
} // namespace

int Sheet_Concrete_Group(int, int x, int y, Matcat_Concrete *record)
{
    if (!record)
        return 0;
    int *state = &SHEET_MATERIAL.concrete_group;
    const int active = Active(state);
    const int c = x + 75;
    if (SHEET_AREA >= 0) {
        View_Area_Add_Picture(SHEET_AREA, "tools\\bemop_fcd.bmp", x + 200, y, x + 420, y + 192,
                              Transparent());
        _Sheet_Label(x, y + 57, "Rohdichte", active);
        _Sheet_Density_Field(c, y + 57, &record->density, state);
        _Sheet_Label(c + 79 + 3, y + 57, "kg/m·", active);
    }
    Row(x, c, y + 80, ALPHA, "c", &record->alpha, 1.0, 3, state);
    Row(x, c, y + 103, "f", "ck", &record->fck, 0.001, 2, state);
    Unit(c, y + 103, STRESS_UNIT, active);
    Minus(x, y + 126, active);
    Row(x, c, y + 126, EPSILON, "c2", &record->eps_c2, -1000.0, 3, state);
    Unit(c, y + 126, PER_MILLE, active);
    Minus(x, y + 149, active);
    Row(x, c, y + 149, EPSILON, "c2u", &record->eps_cu2, -1000.0, 3, state);
    Unit(c, y + 149, PER_MILLE, active);
    Row(x, c, y + 172, "n", "c", &record->n, 1.0, 2, state);

    SHEET_MATERIAL.e_modulus = record->switch_ ? -1 : *state;
    Row(x, c, y + 207, "E", "cm", &record->e, 0.001, 1, &SHEET_MATERIAL.e_modulus);
    if (record->switch_)
        record->e = Ecm_Shown(&record->fck, &record->e);
    const int ux = Unit(c, y + 207, STRESS_UNIT, active);
    if (SHEET_AREA >= 0) {
        const int uw = Sheet_Label_Width(STRESS_UNIT, SHEET_FONT & ~SHEET_FONT_STYLES);
        const int styled = (SHEET_FONT & SHEET_FONT_STYLES) ? 2 : 0;
        const int bx = ux + (uw > 0 ? uw - 3 + 18 : 15) + styled;
        Sheet_Add_Tristate_Check_Box(bx, y + 207, "E-Modul automatisch ermitteln",
                                     &record->switch_, state);
    }
    return 183;
}

int Sheet_Steel_Group(int, int x, int y, Matcat_Steel *record)
{
    if (!record)
        return 0;
    int *state = &SHEET_MATERIAL.steel_group;
    const int active = Active(state);
    const int c = x + 75;
    if (SHEET_AREA >= 0)
        View_Area_Add_Picture(SHEET_AREA, "tools\\bemop_fyk.bmp", x + 220, y, x + 436, y + 141,
                              Transparent());
    Row(x, c, y + 23, "f", "yk", &record->fyk, 0.001, 2, state);
    Unit(c, y + 23, STRESS_UNIT, active);
    Row(x, c, y + 46, "f", "tk", &record->ftk, 0.001, 2, state);
    Unit(c, y + 46, STRESS_UNIT, active);
    Row(x, c, y + 69, EPSILON, "su", &record->eps_uk, 1000.0, 3, state);
    Unit(c, y + 69, PER_MILLE, active);
    Row(x, c, y + 92, "E", "s", &record->es, 0.001, 1, state);
    Unit(c, y + 92, STRESS_UNIT, active);
    return 107;
}
