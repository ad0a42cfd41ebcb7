// tool_sheet.h - the small property sheet that every float-menu tool shows:
// a title, a view area with the tool's fields, the break button and the OK
// button with the tool's own "übernehmen" text beside it. The sheet stands
// at the screen's centre the first time and afterwards where the user left
// it (the place is kept by the caller for the run of the program).
#pragma once

// Events of a tool sheet: break, OK, activity in the field area.
enum { TOOL_SHEET_BREAK = 1, TOOL_SHEET_OK = 2, TOOL_SHEET_FIELDS = 3 };

struct Tool_Sheet {
    const char *title;
    int width, height;   // pixels
    const char *ok_text; // beside the OK button, e.g. "As übernehmen"
    // Recomputes the tool's result from its working values.
    void (*recompute)(void *state);
    // Adds the tool's items to the emptied view area `slot` (content
    // coordinates from its top left).
    void (*build)(int slot, void *state);
};

// Shows the sheet, recomputing and rebuilding after every edit in the
// field area, until OK (answers 1) or break (answers 0). *centre_x and
// *centre_y hold the sheet's centre (below 0: the screen's centre) and come
// back where the user left it. The float menu is taken off while the sheet
// is open (ReSet_Prop_Sheet_Float_Menue); the caller installs its menu
// again.
int Tool_Sheet_Run(const Tool_Sheet &sheet, void *state, int *centre_x, int *centre_y);
