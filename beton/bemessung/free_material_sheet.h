// free_material_sheet.h - the small sheet in which the user enters the
// values of a free ("frei") material of the older programs' material sheet:
// a concrete ("Nicht zugfestes Material (Beton)") or a reinforcement
// ("Zugfestes Material (Bewehrung)").
#pragma once

// Sheet size, the view area with the fields (offsets from the sheet's
// top-left corner) and, in the area's content coordinates, the left end of
// each field's baseline and the check boxes, for scripted input.
inline constexpr int FREE_SHEET_WIDTH = 520;
inline constexpr int FREE_SHEET_HEIGHT = 340;
inline constexpr int FREE_SHEET_AREA_X = 10;
inline constexpr int FREE_SHEET_AREA_Y = 34;
inline constexpr int FREE_SHEET_FIELD_X = 170;
inline constexpr int FREE_SHEET_BOX_X = 270; // check boxes of the Ecm and fctm rows
enum {
    FREE_SHEET_Y_1 = 50,  // fck / fyk
    FREE_SHEET_Y_2 = 76,  // design strength (code kind 0) / ftk
    FREE_SHEET_Y_3 = 102, // eps_c2 / eps_su
    FREE_SHEET_Y_4 = 128, // eps_cu2 / Es
    FREE_SHEET_Y_5 = 154, // n
    FREE_SHEET_Y_6 = 180, // Ecm and "E-Modul berechnen"
    FREE_SHEET_Y_7 = 206, // fctm and "fctm berechnen"
    FREE_SHEET_Y_BLOCK = 236, // "Spannungsblock"
};

// Events of the sheet.
enum { FREE_SHEET_CANCEL = 3241, FREE_SHEET_OK, FREE_SHEET_COPY, FREE_SHEET_FIELDS };

// Lets the user edit the values of a free material; they belong to the
// caller and are written back only on OK.
//   code_kind: the material law code (0 DIN 1045 (7.88), 1, 3, 4; see
//     material/concrete_classes.h).
//   material_kind non-zero, a concrete: v1 fck, v2 its design strength
//     (shown and checked under code kind 0 only), v3 eps_c2, v4 eps_cu2
//     (per mille), v5 the exponent n, v6 Ecm, v7 fctm (N/mm2).
//   material_kind 0, a reinforcement: v1 fyk, v2 ftk (N/mm2), v3 eps_su
//     (per mille), v4 Es (N/mm2); v5 to v7 are not used and may be null.
//   density: of the concrete (kg/m3); below 2200 the title says
//     "LEICHTBETON".
// The title is "FREI DEFINIERT (%s)" with "LEICHTBETON", "NORMALBETON" or
// "BEWEHRUNG"; help topic "CALC_material". While "E-Modul berechnen" or
// "fctm berechnen" is on, Ecm or fctm follows fck (class 30, the code kind,
// the density) and its field is locked; n stays at least 1; an fck above
// 60.1 is marked with a red "??". The copy button puts the values on the
// clipboard.
// OK tests, and the first failure shows its message and keeps the sheet
// open: a concrete: "Betondruckfestigkeit < seinem Rechenwert !" (code kind
// 0, fck below its design strength), "Betondruckfestigkeit = 0 !" (fck below
// 0.001), "Bruchdehnung < Dehnung beim Erreichen der Festigkeitsgrenze !"
// (|eps_c2| above |eps_cu2|), "Daten überprüfen !" (a negative n); a
// reinforcement: "Daten überprüfen !" for fyk or eps_su or Es not above 0, or
// ftk below fyk (a law that could not be used). Then an Ecm or fctm below
// 0.001 is computed ("E-Modul wird berechnet !", "fctm wird berechnet !"),
// "Spannungsblock" makes n 10000 (a rectangular stress block), the values
// are written back and the result is 1. Cancel (and closing the sheet)
// answers 0 and leaves the values. 0 also for a null v1 to v4 (and v5 to
// v7 of a concrete).
int Edit_Free_Material_Sheet(int code_kind, int material_kind, double density, double *v1, double *v2,
                             double *v3, double *v4, double *v5, double *v6, double *v7);

// The sheet's title: "FREI DEFINIERT (%s)" with "BEWEHRUNG" for a
// reinforcement (material_kind 0), else "LEICHTBETON" for a density below
// 2200 and "NORMALBETON" (a static buffer, valid until the next call).
const char *Free_Material_Sheet_Title(int material_kind, double density);

// The sheet's remembered top-left corner (centred on the screen before the
// first call).
void Free_Material_Sheet_Corner(int *x, int *y);
