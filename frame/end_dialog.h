// end_dialog.h - the end-of-editing dialog "BEARBEITUNG BEENDEN".
//
// Two-choice form: "speichern und beenden" (1), "beenden ohne zu speichern"
// (0). Three-choice form, for the program edition with the desktop's
// application number 166: "berechnen und speichern" (1), "speichern ohne zu
// rechnen" (2), "nicht speichern" (0). The first choice is selected at
// every opening. The sheet opens where the user left it last time (the
// middle of the screen the first time).
#pragma once

// Shows the dialog and waits. Answers the chosen value (1, 0 or 2) for OK,
// -1 for cancel (also the window's close button, or the end of the script).
int Ask_End_Of_Editing();

// The anchor of the dialog on the screen, remembered for the rest of the
// run: the horizontal middle and the point 77 (two choices) or 97 (three
// choices) pixels below its top. x < 0 until the first opening.
extern int END_DIALOG_CENTRE[2];
