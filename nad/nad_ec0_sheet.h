// nad_ec0_sheet.h - the sheet of the EN 1990 block of an annex set: value
// fields of the partial factors and combination factors laid over pictures
// of the standard's tables (EN 1990 Annex A1 for buildings, A2 for bridges),
// under the headings "Faktoren für den Hochbau" and "Faktoren für den
// Brückenbau", which open and close. Rule 0 of EN 1990 shows the building
// block, rule 1 the bridge block.
//
// The fields keep pointers into the record: it must stay valid while the
// area shows it.
#pragma once

#include "nad/nad_ec0.h"

// Open states of the building and the bridge block (both open at program
// start); a click on a heading's check box toggles its state.
extern int NAD_EC0_SHEET_OPEN[2];

// Builds the sheet into view area `area` for the caller's record; editable 0
// shows the values with no field reacting. The bridge heading stands at
// y 29 when the building block is hidden, 59 when it is closed, 1570 when it
// is open. Answers the result of View_Area_Finish (0).
int Nad_Ec0_Sheet(int area, Nad_Ec0_Params *record, int editable);
