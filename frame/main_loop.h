// main_loop.h - the interactive run: the full-screen sheet with the icon
// bar, the strip of nine register tabs and the page area; automatic
// calculation with the result strip, the output list for viewing and
// printing, the exchange-file requests of page 1 and the end of editing.
#pragma once

struct Icon_Bar;

extern int CURRENT_PAGE;        // register page shown, 1 to 9; 1 at start
extern int RESULTS_VALID;       // 1 after an automatic calculation, 0 after a change
extern int IMPORT_REQUEST;      // page 1: import this program's exchange file
extern int IMPORT_MURA_REQUEST; // page 1: import an older program's exchange file
extern int EXPORT_REQUEST;      // page 1: write the exchange file
// A calculation running longer than this (s) shows in the result strip, and
// in the log ("progress"), which check type it computes; 0.3, tests set 0.
extern double CALCULATION_PROGRESS_DELAY_S;
extern Icon_Bar MAIN_TOOL_BAR;  // the seven items of the icon bar

// Codes of the icon bar's items.
enum Main_Tool_Code {
    TOOL_OUTPUT_CONTROL = 1, // "Druckeinstellung"
    TOOL_VIEW = 2,           // "Vorschau"
    TOOL_PRINT = 3,          // "drucken"
    TOOL_PLAN = 4,           // plan editor; no item of its own
    TOOL_HELP = 6,           // "Hilfe"
    TOOL_END = 7,            // "Ende"
    TOOL_ANNEX = 8,          // "nationaler Anhang zum EC"
    TOOL_AUTO_CALC = 9       // "Online-Berechnung an/aus"
};

// Name of the icon bar's picture and of the tab strip's picture, looked up
// without regard to letter case in ZIRU, then in DATA (a name not found
// stays as it is, and the bar and strip draw their own shapes and labels).
const char *Main_Tool_Bar_Picture();
const char *Register_Strip_Picture();

// Sets the tiles of item 1 for automatic calculation on (x = 345) or off
// (x = 391).
void Main_Tool_Bar_Show_Auto_Calc(int on);

// Handles one icon-bar code as the main loop does. Result: -1 go on
// editing; 1 or 0 the run ends with that exit code (saved / not saved).
// "speichern und beenden" writes the input file only after the list of the
// edit was written whole, and never over an unreadable input file without
// its copy nor through a link in its place; each refusal is said in a box
// with its reason, and editing goes on (the files of the start put back).
int Run_Tool_Code(int code);

// Runs the full-screen sheet until the editing ends: reads the position,
// then loops (automatic calculation, page, event). Result 1 after saving,
// 0 after leaving without saving.
int Run_Main_Loop();
