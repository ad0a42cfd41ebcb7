// free_material_sheet.cpp - the sheet of a free material's values
// (contract in free_material_sheet.h).
//
// The fields are items of one view area; a click in it answers the fields
// event and the view area edits the field under the mouse. The sketch of
// the stress-strain law beside the fields is drawn from the values.
#include "beton/bemessung/free_material_sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "material/concrete_classes.h"
#include "platform/gui/clipboard.h"
#include "platform/gui/colour.h"
#include "platform/gui/message.h"
#include "platform/gui/prop_sheet.h"
#include "platform/gui/screen.h"
#include "toolkit/view_area.h"

namespace {

// OK writes this n when the stress block box is on, and the next opening ticks the box for an n of
// at least this value. The choice is kept in n alone, so both uses must share the constant.
const double STRESS_BLOCK_EXPONENT = 10000.0; // n of a rectangular stress block
const double HIGH_STRENGTH_MARK = 60.1;       // fck above it is marked "??"

// Top-left corner for the rest of the run; below 0 until the first call.
int CORNER_X = -1, CORNER_Y = -1;

// The working copy of the values. The view area holds pointers to its members (the fields, the
// check boxes, the two activities and the sketch's user pointer), so it must stay in place until
// the slot is closed. The meaning of v depends on concrete: fck, design strength, eps_c2, eps_cu2,
// n, Ecm, fctm, or fyk, ftk, eps_su, Es in the first four.
struct Free_Values {
    int code_kind = 0;
    bool concrete = true;
    double density = 2200.0;
    double v[7] = {};
    int e_computed = 0, fctm_computed = 0, stress_block = 0;
    int e_field = 1, fctm_field = 1; // activity of the two fields
};

// Concrete class of the values' own functions: the free class.
double Computed_Ecm(const Free_Values &f)
{
    return Stbmat_Ecm(f.code_kind, STBMAT_FREE_CLASS, f.v[0], f.density, nullptr);
}

double Computed_Fctm(const Free_Values &f)
{
    return Stbmat_Fctm(f.code_kind, STBMAT_FREE_CLASS, f.v[0], f.density, f.v[6]);
}

// What the sheet keeps up while the user edits.
void Recompute(Free_Values &f)
{
    // A reinforcement has no derived values and no locked fields.
    if (!f.concrete)
        return;
    if (f.v[4] < 1.0)
        f.v[4] = 1.0;
    if (f.e_computed)
        f.v[5] = Computed_Ecm(f);
    if (f.fctm_computed)
        f.v[6] = Computed_Fctm(f);
    // Each field is active exactly while its box is off. Switching a box off leaves the last
    // computed number in the field as the start for the user's own.
    f.e_field = !f.e_computed;
    f.fctm_field = !f.fctm_computed;
}

// The stress-strain law drawn into the box: the parabola and the plateau
// of the concrete up to eps_cu2, or the bilinear law of the reinforcement.
void Draw_Law(int x0, int y0, int x1, int y1, void *user)
{
    const Free_Values &f = *static_cast<const Free_Values *>(user);
    pxFgc(BLACK_CI);
    // A margin of 8 pixels on each side: a box 95 wide and 110 high leaves axes of 79 and 94.
    const int left = x0 + 8, bottom = y1 - 8, width = x1 - x0 - 16, height = y1 - y0 - 16;
    pxLine(left, bottom, left + width, bottom);
    pxLine(left, bottom, left, bottom - height);
    double x_prev = 0.0, y_prev = 0.0;
    for (int i = 1; i <= 40; ++i) {
        double x, y; // fractions of the axes
        if (f.concrete) {
            // Amounts are taken, so strains entered with a minus sign draw the same curve. The end
            // strain is raised to eps_c2 if it is smaller, which keeps the parabola whole while
            // the input is still inconsistent.
            const double c2 = std::fabs(f.v[2]), cu2 = std::max(std::fabs(f.v[3]), c2);
            const double eps = cu2 * i / 40.0;
            // The cap affects the drawing only; at 50 the curve already rises almost like a block.
            const double n = std::min(f.v[4], 50.0);
            // With eps_c2 = 2, eps_cu2 = 3.5 and n = 2, step 10 gives eps = 0.875 and y = 1 -
            // 0.5625² = 0.68 at x = 0.25. From eps_c2 on, y is 1.
            y = c2 > 0.0 && eps < c2 ? 1.0 - std::pow(1.0 - eps / c2, n) : 1.0;
            x = cu2 > 0.0 ? eps / cu2 : 0.0;
        } else {
            // The factor 1000 gives per mille, the unit of eps su: 500 / 200000 becomes 2.5.
            // Without a modulus the yield strain is 0 and the elastic branch drops out.
            const double eps_y = f.v[3] > 0.0 ? 1000.0 * f.v[0] / f.v[3] : 0.0;
            const double su = std::max(f.v[2], eps_y);
            const double top = std::max(f.v[1], f.v[0]);
            const double eps = su * i / 40.0;
            // Elastic up to eps_y, then linear from fyk to the top strength. With fyk 500, ftk
            // 550, eps_y 2.5 and eps su 25, step 22 gives eps = 13.75 and a stress of 525. Where
            // su equals eps_y there is no second branch, and the 1.0 avoids a division by zero.
            const double stress = eps < eps_y ? f.v[0] * eps / eps_y
                                              : f.v[0] + (top - f.v[0]) * (su > eps_y ? (eps - eps_y) / (su - eps_y) : 1.0);
            y = top > 0.0 ? stress / top : 0.0;
            x = su > 0.0 ? eps / su : 0.0;
        }
        pxLine(left + int(x_prev * width), bottom - int(y_prev * height), left + int(x * width),
               bottom - int(y * height));
        x_prev = x;
        y_prev = y;
    }
}

// One line of the sheet: label, number field, unit. The field works on value itself, so an edit
// reaches Free_Values without a copy back; a null activity is passed for a field that the sheet
// never locks.
void Field_Row(int slot, int y, const char *label, double *value, const char *format, const char *unit,
               int *activity)
{
    View_Area_Add_Text(slot, 20, y, label, 0, BLACK_CI, 0);
    View_Area_Add_Float_Field(slot, FREE_SHEET_FIELD_X, y, value, format, 0, 0, activity);
    View_Area_Add_Text(slot, FREE_SHEET_FIELD_X + 70, y, unit, 0, BLACK_CI, 0);
}

void Build(int slot, Free_Values &f)
{
    // Build runs again after each event in the fields, so the items of the last run must go first
    // or they would pile up.
    View_Area_Clear(slot);
    double *v = f.v;
    if (f.concrete) {
        View_Area_Add_Text(slot, 20, 20, "Nicht zugfestes Material (Beton)", 65536, BLACK_CI, 0);
        Field_Row(slot, FREE_SHEET_Y_1, "fck =", &v[0], "%5.1f", "N/mm²", nullptr);
        // A mark only: Refusal has no test for it, and OK takes such an fck.
        if (v[0] > HIGH_STRENGTH_MARK)
            View_Area_Add_Text(slot, FREE_SHEET_FIELD_X - 30, FREE_SHEET_Y_1, "??", 0, RED_CI, 0);
        // Under the other codes the row stays empty, since the rows have fixed heights. The hidden
        // v2 keeps its value and is written back as it came.
        if (f.code_kind == 0)
            Field_Row(slot, FREE_SHEET_Y_2, "Rechenwert =", &v[1], "%5.1f", "N/mm²", nullptr);
        Field_Row(slot, FREE_SHEET_Y_3, "eps c2 =", &v[2], "%5.2f", "o/oo", nullptr);
        Field_Row(slot, FREE_SHEET_Y_4, "eps c2u =", &v[3], "%5.2f", "o/oo", nullptr);
        Field_Row(slot, FREE_SHEET_Y_5, "n =", &v[4], "%5.2f", "", nullptr);
        Field_Row(slot, FREE_SHEET_Y_6, "Ecm =", &v[5], "%8.1f", "N/mm²", &f.e_field);
        View_Area_Add_Check_Box(slot, FREE_SHEET_BOX_X, FREE_SHEET_Y_6, "E-Modul berechnen", 0, BLACK_CI,
                                &f.e_computed, nullptr);
        Field_Row(slot, FREE_SHEET_Y_7, "fctm =", &v[6], "%5.2f", "N/mm²", &f.fctm_field);
        View_Area_Add_Check_Box(slot, FREE_SHEET_BOX_X, FREE_SHEET_Y_7, "fctm berechnen", 0, BLACK_CI,
                                &f.fctm_computed, nullptr);
        // The box does not touch n while the user edits; n becomes 10000 on OK only, and until
        // then the field and the sketch show the n entered.
        View_Area_Add_Check_Box(slot, 20, FREE_SHEET_Y_BLOCK, "Spannungsblock", 0, BLACK_CI, &f.stress_block,
                                nullptr);
    } else {
        View_Area_Add_Text(slot, 20, 20, "Zugfestes Material (Bewehrung)", 65536, BLACK_CI, 0);
        Field_Row(slot, FREE_SHEET_Y_1, "fyk =", &v[0], "%6.1f", "N/mm²", nullptr);
        Field_Row(slot, FREE_SHEET_Y_2, "ftk =", &v[1], "%6.1f", "N/mm²", nullptr);
        Field_Row(slot, FREE_SHEET_Y_3, "eps su =", &v[2], "%5.2f", "o/oo", nullptr);
        Field_Row(slot, FREE_SHEET_Y_4, "Es =", &v[3], "%8.1f", "N/mm²", nullptr);
    }
    // One sketch per material kind; the old code's concrete law ends in the
    // design strength, the others' in f_cd.
    View_Area_Add_Custom_Box(slot, 400, 40, 495, 150, &f, Draw_Law);
    View_Area_Add_Text(slot, 400, 168, f.code_kind == 0 ? (f.concrete ? "ßR" : "ßS") : (f.concrete ? "fcd" : "fyd"),
                       0, BLACK_CI, 0);
    View_Area_Finish(slot);
}

// The first failed test on OK, or null when the values can be taken.
const char *Refusal(const Free_Values &f)
{
    const double *v = f.v;
    if (f.concrete) {
        if (f.code_kind == 0 && v[0] < v[1])
            return "Betondruckfestigkeit < seinem Rechenwert !";
        if (v[0] < 0.001)
            return "Betondruckfestigkeit = 0 !";
        // Amounts are compared, so the sign of the strains does not matter; equal strains pass.
        if (std::fabs(v[2]) > std::fabs(v[3]))
            return "Bruchdehnung < Dehnung beim Erreichen der Festigkeitsgrenze !";
        if (v[4] < 0.0)
            return "Daten überprüfen !";
        return nullptr;
    }
    // A reinforcement law needs a yield strength, a strength not below it, a
    // limit strain and a modulus (eps_yd = f_yd / E_s).
    if (!(v[0] > 0.0) || !(v[1] >= v[0]) || !(v[2] > 0.0) || !(v[3] > 0.0))
        return "Daten überprüfen !";
    return nullptr;
}

void Copy_Values(const Free_Values &f)
{
    // The text holds the values as they stand in the sheet, before any OK, rounded to the digits
    // the fields show and separated by blanks.
    char text[256];
    if (f.concrete)
        std::snprintf(text, sizeof text, "%.1f %.1f %.2f %.2f %.2f %.1f %.2f", f.v[0], f.v[1], f.v[2], f.v[3],
                      f.v[4], f.v[5], f.v[6]);
    else
        std::snprintf(text, sizeof text, "%.1f %.1f %.2f %.1f", f.v[0], f.v[1], f.v[2], f.v[3]);
    ORVSetClipboardText(text);
}

} // namespace

const char *Free_Material_Sheet_Title(int material_kind, double density)
{
    static char TITLE[40];
    std::snprintf(TITLE, sizeof TITLE, "FREI DEFINIERT (%s)",
                  material_kind == 0 ? "BEWEHRUNG" : density < 2200.0 ? "LEICHTBETON" : "NORMALBETON");
    return TITLE;
}

void Free_Material_Sheet_Corner(int *x, int *y)
{
    // Centres the sheet on first use: a screen 1920 wide gives (1920 - 520) / 2 = 700. A
    // remembered x below 0 counts as unset too and centres both coordinates again.
    if (CORNER_X < 0) {
        CORNER_X = (NPIXEL_X - FREE_SHEET_WIDTH) / 2;
        CORNER_Y = (NPIXEL_Y - FREE_SHEET_HEIGHT) / 2;
    }
    if (x)
        *x = CORNER_X;
    if (y)
        *y = CORNER_Y;
}

// Copies the caller's values into f, lets the sheet work on f alone, and copies them back in the
// OK branch. This is why cancel needs no undo.
int Edit_Free_Material_Sheet(int code_kind, int material_kind, double density, double *v1, double *v2,
                             double *v3, double *v4, double *v5, double *v6, double *v7)
{
    double *target[7] = {v1, v2, v3, v4, v5, v6, v7};
    Free_Values f;
    f.code_kind = code_kind;
    f.concrete = material_kind != 0;
    f.density = density;
    const int used = f.concrete ? 7 : 4;
    for (int i = 0; i < used; ++i) {
        // Tested before any part of the sheet exists, so this way out has nothing to take down.
        if (!target[i])
            return 0;
        f.v[i] = *target[i];
    }
    if (f.concrete) {
        // The caller has no flag for the block, so the box is recovered from n. The two
        // "berechnen" boxes start off, which keeps a stored Ecm and fctm until the user asks for
        // computed ones.
        f.stress_block = f.v[4] >= STRESS_BLOCK_EXPONENT;
        if (f.v[4] < 1.0)
            f.v[4] = 1.0;
    }

    int x0, y0;
    Free_Material_Sheet_Corner(&x0, &y0);
    int x1 = x0 + FREE_SHEET_WIDTH - 1, y1 = y0 + FREE_SHEET_HEIGHT - 1;
    // The check gets the addresses of the frame, so the corner is stored, and the buttons are
    // placed, from the values after it.
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    CORNER_X = x0;
    CORNER_Y = y0;
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, Free_Material_Sheet_Title(material_kind, density), 12, 1);
    Add_Single_Button_to_PS(x0 + 14, y1 - 32, 1, FREE_SHEET_CANCEL, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS(x0 + 80, y1 - 32, 1, FREE_SHEET_COPY, "Kopieren", nullptr, 0);
    Add_Help_to_PS((x0 + x1) / 2 - 10, y1 - 32, 1, nullptr, nullptr, "CALC_material");
    Add_Single_Button_to_PS(x1 - 40, y1 - 32, 1, FREE_SHEET_OK, nullptr, SYMBOLIC_OK_RASTER, 0);
    const int ax0 = x0 + FREE_SHEET_AREA_X, ay0 = y0 + FREE_SHEET_AREA_Y;
    const int ax1 = x1 - FREE_SHEET_AREA_X, ay1 = y1 - 40;
    // The escape area covers the same rectangle as the view area created next; its event is what
    // brings the loop to View_Area_Handle_Event. Change both together.
    Add_Escape_Area_to_PS(ax0, ay0, ax1, ay1, 1, FREE_SHEET_FIELDS);
    int slot = View_Area_Create(ax0, ay0, ax1, ay1, 0, 0);
    if (slot < 0) {
        Undefine_Prop_Sheet();
        return 0;
    }
    // Needed before the first Build, which shows n and hands over the field activities that are
    // set here.
    Recompute(f);
    Build(slot, f);
    Activate_Prop_Sheet();
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);

    int result = -1;
    while (result < 0) {
        switch (Edit_Prop_Sheet()) {
        case FREE_SHEET_FIELDS:
            // The order matters: the edit changes f, Recompute derives the dependent values from
            // it, and Build shows the result with the new locks and sketch.
            View_Area_Handle_Event(slot);
            Recompute(f);
            Build(slot, f);
            break;
        case FREE_SHEET_COPY:
            Copy_Values(f);
            break;
        case FREE_SHEET_OK: {
            Recompute(f);
            if (const char *refusal = Refusal(f)) {
                PrintMessage("%s", refusal);
                Build(slot, f);
                // Leaves the switch only; result is still -1, so the sheet stays open with the
                // user's entries.
                break;
            }
            if (f.concrete) {
                // Applies with the box off as well: an Ecm left at 0 is filled in rather than
                // refused, and fctm likewise below.
                if (f.v[5] < 0.001) {
                    PrintMessage("%s", "E-Modul wird berechnet !");
                    f.v[5] = Computed_Ecm(f);
                }
                if (f.v[6] < 0.001) {
                    PrintMessage("%s", "fctm wird berechnet !");
                    f.v[6] = Computed_Fctm(f);
                }
                if (f.stress_block)
                    f.v[4] = STRESS_BLOCK_EXPONENT;
            }
            // The bound matters: for a reinforcement only four values are written, as v5 to v7 may
            // be null.
            for (int i = 0; i < used; ++i)
                *target[i] = f.v[i];
            result = 1;
            break;
        }
        default: // cancel, or the sheet's way out
            result = 0;
            break;
        }
    }
    CORNER_X += dx;
    CORNER_Y += dy;
    View_Area_Close(slot);
    Undefine_Prop_Sheet();
    return result;
}
