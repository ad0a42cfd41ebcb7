// sheet_number_fields.h - number fields of the input-sheet kit bound to the
// caller's doubles and ints, labelled and symbol rows, label decorations, a
// tri-state check box, and a range check that tells the user in a hint.
//
// State ints (the caller's, read at build time through a pointer; null
// counts as 1):
//   -1 read-only: a light-grey box (SHEET_READONLY_BACKGROUND, RGB 220, 220,
//      220 while it is -1) behind the field, the text colour lightened by
//      40 %, not editable;
//    1 editable, in SHEET_TEXT_COLOUR;
//   other values (0) disabled: grey RGB 198, 195, 198, not editable.
//
// Field box for a width of w characters: x .. x + 8w + 15 by y - 13 .. y + 5
// (the number itself at x + 7, y); the builders answer 8w + 15, or 0 without
// adding anything when no area is current (SHEET_AREA < 0) or w <= 0. After
// each field SHEET_LAST_FIELD holds the box and the state.
//
// Unit factors: a value stored in one unit and shown in another (factor
// 0.001 shows kN/m2 as MN/m2) is multiplied once per sheet level through
// SHEET_SCALED_VALUES and divided back when the level ends, however often
// the page is rebuilt. A value whose factor finds no slot stays in its
// stored unit and its field is read-only. Ints are edited through a double
// copy (SHEET_WHOLE_NUMBERS); an int that finds no slot is shown read-only.
#pragma once

// Activity ints handed to the view area.
extern int SHEET_ALWAYS_ACTIVE; // always 1
extern int SHEET_NEVER_ACTIVE;  // always 0

// Kit-internal: the text colour of an element in the state (null counts as
// 1) based on text_colour, and its activity int for the view area; state -1
// also sets SHEET_READONLY_BACKGROUND to the light grey while it is -1.
int _Sheet_State_Colour(const int *state, int text_colour, int **activity);

// ---- Number fields -----------------------------------------------------------------

int Sheet_Add_Float_Field(int x, int y, double *value, int width, int decimals, int *state);
// `colour` takes the place of SHEET_TEXT_COLOUR for this field (also as the
// base of the read-only colour).
int Sheet_Add_Coloured_Float_Field(int x, int y, double *value, int width, int decimals,
                                   int colour, int *state);
// Shows value x factor.
int Sheet_Add_Factor_Field(int x, int y, double *value, double factor, int width, int decimals,
                           int *state);
// A factor field kept within min .. max (shown unit), checked on every build
// (also when nothing is drawn; then it answers 0). With a name, a shown value
// above max (below min) by at least half a unit of the last shown decimal
// brings the hint "<name> darf den Wert <max> nicht überschreiten" ("...
// unterschreiten" with min) as a message box; then, with or without a name,
// the value is raised to min and lowered to max.
int Sheet_Check_Float_Limits(int x, int y, double *value, double factor, int width, int decimals,
                             double min, double max, const char *name, int *state);
// An int edited through its double copy, shown as "%<width>.0f"; the int
// follows the copy rounded half away from zero.
int Sheet_Add_Int_Field(int x, int y, int *value, int width, int *state);
// The copy raised to min, then lowered to max (min > max leaves it at max);
// the int follows when the binding writes it back.
int Sheet_Add_Bounded_Int_Field(int x, int y, int *value, int width, int min, int max,
                                int *state);

// ---- Rows ------------------------------------------------------------------------------

// Label, field (as Sheet_Add_Float_Field) and unit; answers the row width
// from x. Empty label: the field starts at x; empty unit: none.
int Sheet_Add_Labelled_Float_Field(int x, int y, const char *label, double *value, int width,
                                   int decimals, const char *unit, int *state);
// Symbol with subscript, factor field and unit; answers the row width.
int Sheet_Add_Symbol_Float_Field(int x, int y, const char *symbol, const char *subscript,
                                 double *value, double factor, int width, int decimals,
                                 const char *unit, int *state);

// ---- Label decorations -------------------------------------------------------------
// Texts grey when *active is 0. Nothing (0) without a current area.

// The text with a line 3 pixels under its baseline (through Sheet_Draw_Line).
int Sheet_Add_Underlined_Label(int x, int y, const char *text, int *active);
// The text on a box filled in the current SHEET_BACKGROUND.
int Sheet_Add_Boxed_Label(int x, int y, const char *text, int *active);
// The same box with a shadowed text.
int Sheet_Add_Shaded_Label(int x, int y, const char *text, int *active);

// A check box bound to *value: state -1 shows the label in the normal colour
// and cannot be toggled, 1 can, other values grey; bold while the value is
// set and the state is not 0; a white box on the cream background.
int Sheet_Add_Tristate_Check_Box(int x, int y, const char *label, int *value, int *state);
