// sheet_run_internal.h - steps shared by the kit's sheet drivers (internal
// to kits/sheet).
#pragma once

#include "kits/sheet/sheet_record.h"

// Pushes a level for a sheet that starts (the caller checked the depth).
Sheet_Level &Sheet_Push_Level(Sheet_Record *sheet, int count, Sheet_Panel *panels);

// Escape area, view area (narrowed by the panel's area fields), hover entry
// (when hover is 1) and list table of page k inside (xa, ya)..(xb, yb).
void Sheet_Make_Page_Area(Sheet_Level &L, int k, int xa, int ya, int xb, int yb, int hover);

// Builds page k once (once more after a rebuild request) when it has a view
// area, an escape area and `build`.
void Sheet_Build_Page(Sheet_Level &L, int k);

// Switches page k's view area and escape area inactive.
void Sheet_Deactivate_Page(Sheet_Level &L, int k);

// An event in page k's area: its list table first, then its view area.
void Sheet_Handle_Page_Event(Sheet_Level &L, int k);

// Ends the innermost level: bindings finished, scroll states kept, areas
// closed, hover entries removed, on_close, page stored, sheet removed.
// Answers result.
int Sheet_End_Level(Sheet_Level &L, int result);

// Forgets the centre and the pages left of Sheet_Run_With_Help.
void Sheet_Reset_Help_Driver();
