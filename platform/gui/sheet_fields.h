// sheet_fields.h - number fields and radio buttons of property sheets, and
// texts connected to a button (used by small dialogs such as the fill dialog
// of list-table columns).
//
// The elements belong to the current sheet (prop_sheet.h) and get handles
// like its other elements, so Change_Activity_PS switches them (call
// Redraw_Float_of_PS or Redraw_Alternativ_Buttons_of_PS afterwards to show
// the change on a sheet that is shown). Coordinates are screen pixels as at
// the sheet's definition; the sheet's displacement is added when drawn.
//
// Headless rules of the sheet's wait (Edit_Prop_Sheet) for them:
//   - a click on an active number field edits its value with
//     Short_Edit_Float (the scripted keys after the click are the user's
//     typing); the field is shown anew; when its event is not 0 the wait
//     answers it, else the wait goes on;
//   - a click on an active radio button, or on a text connected to it, sets
//     the bound int to the button's value, shows the buttons bound to that
//     int anew and answers the button's event (0: the wait goes on).
// Buttons of prop_sheet.h answer before these, these before sliders and
// escape areas.
#pragma once

// Look of a radio button: its (width, height) in pixels; passed as the
// layout of Add_Alternativ_Button_to_PS.
extern const int RADIO_BUTTON_LAYOUT[2];

// A number field with its box's top-left corner at (x, y), `width`
// characters wide, showing `format` applied to *value (a null format shows
// "%g"). `active` 1 makes it active; `event` is answered after an edit (0:
// none). Answers the handle (> 0), or 0 without a current sheet or value.
int Add_Float_to_PS(int x, int y, int width, const char *format, int active, int event,
                    double *value);

// Step arrows beside number field `field`: a box STEP_ARROWS_WIDTH pixels
// wide right of the field's box, as high as it; a click on its upper half
// raises the value by `step`, on its lower half lowers it by `step`, each
// kept within min..max (a value outside the range is first brought into
// it); the field is shown anew and the wait answers the field's event (0:
// the wait goes on). An unknown field, or a step that is not above 0,
// adds nothing.
const int STEP_ARROWS_WIDTH = 12;
void Add_SingleStep_to_Float(int field, double min, double step, double max);

// A radio button with its top-left corner at (x, y): a click sets *choice to
// `value` and answers `event`. It is drawn on when *choice == value. The
// layout is RADIO_BUTTON_LAYOUT (any other (width, height) pair gives a
// button of that size; null the standard size). Answers the handle (> 0),
// or 0 without a current sheet or choice.
int Add_Alternativ_Button_to_PS(int x, int y, int active, int event, int *choice, int value,
                                const void *layout);

// A text whose baseline starts at (x, y), in raster font `font` and colour
// index `colour`, connected to a radio button of the current sheet: a click
// on the text counts as a click on the button. An unknown button adds
// nothing.
void Add_Aligned_Connected_Text_to_Button_of_PS(int button, int x, int y, const char *text,
                                                int font, int colour);

// The current sheet's number fields take the user's typing directly when
// clicked (the library's automatic edit); recorded only, since a click
// always edits a field here.
void Set_Prop_Sheet_Edit_Float_Auto_Mode();
int Platform_Prop_Sheet_Float_Auto_Mode();

// Shows a number field anew with its current value and activity, when its
// sheet is shown.
void Redraw_Float_of_PS(int field);
// Shows every radio button bound to the same int as `button` anew.
void Redraw_Alternativ_Buttons_of_PS(int button);

// Screen rectangle of a number field or radio button (for scripted clicks);
// false for an unknown handle. Null pointers are skipped.
bool Platform_Sheet_Field_Rect(int handle, int *x0, int *y0, int *x1, int *y1);

// ---- Used by the property sheets (prop_sheet.cpp) ----

// Draws the fields of the sheet whose elements have handles first or
// larger.
void Platform_Draw_Sheet_Fields(int first);
// A left click at screen point (x, y) on a field of the sheet whose elements
// have handles first or larger: runs the rules above and answers true
// (*answer = the event to answer, 0 for none); false when no active field is
// hit.
bool Platform_Click_Sheet_Field(int first, int x, int y, int *answer);
// Forgets the fields with handle first or larger (the sheet is removed).
void Platform_Remove_Sheet_Fields_From(int first);
