// sheet_import_buttons.h - bitmap buttons of the load tables on the input
// sheets: clear all load cases, import bearing forces from another component
// of the desktop, import load cases from a text file, and the file
// explorer. They are built into the current area (SHEET_AREA) and answer
// the width in pixels they used; a click stores `value` into *bound.
//
// Pictures: "SniGrImportButton.bmp" (tile rows 0, 36 and 76), "RodO7.bmp"
// (the mark of the frame programs) and "deskbuts.bmp" (tile row 250), found
// in the data folder.
#pragma once

// The button at (x, y), 51 x 36, with the tip `tip`, and (with a current
// area) ".... alle Lastkollektive löschen" behind it. Answers 51 + the
// label's width.
int Sheet_Add_Delete_Loads_Button(int x, int y, const char *tip, int value, int *bound,
                                  int *active);

// "<text>", the mark of the frame programs (or "K7-") and "Programmen ...",
// then the button. The text (null: "Lagergrößen importieren aus ") is cut to
// 99 characters. Without the desktop's internal-force selection tool
// (Check_SgWahl_Installed) texts and button are inactive whatever *active
// says. Answers the width from x to the button's end.
int Sheet_Add_Component_Import_Button(int x, int y, const char *text, int value, int *bound,
                                      int *active);

// "<text> Datei ..." (text null: "Lastkollektive importieren aus") and the
// button. Answers the width from x to the button's end.
int Sheet_Add_File_Import_Button(int x, int y, const char *text, int value, int *bound,
                                 int *active);

// The explorer button at (x, y), 38 x 38. Answers 38.
int Sheet_Add_Explorer_Button(int x, int y, int value, int *bound, int *active);
