// bar_area_dialog.h - the dialog "Bew.fläche Stabstahl": the user enters how
// many bars of each diameter 6 to 28 mm there are and reads their areas and
// total in cm²; the total goes back to the caller in m².
#pragma once

// Bar counts entered for 6, 8, 10, 12, 14, 16, 20, 25 and 28 mm; kept for
// the whole run (initially 0).
extern double MSG_BAR_AREA_COUNTS[9];

// Centre of the dialog on the screen: the screen centre on first use, then
// where the user left it. MSG_BAR_AREA_PLACED is 0 until the first use.
extern int MSG_BAR_AREA_CENTRE_X;
extern int MSG_BAR_AREA_CENTRE_Y;
extern int MSG_BAR_AREA_PLACED;

// Shows the dialog until the user leaves it. Each row's area is
// round6(trunc(count) pi / 4 d^2) m², shown as "%6.2f cm²", and the total
// is the sum of the rounded rows; areas and total follow every edit.
// Answers the total in m² after "übernehmen", -1 after "abbrechen" (also
// when the user gives no answer).
double Msg_Bar_Area_Dialog();
