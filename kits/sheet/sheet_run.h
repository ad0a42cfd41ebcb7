// sheet_run.h - the input-sheet kit's drivers: run a sheet described by a
// Sheet_Record and its Sheet_Panel pages (sheet_record.h) until OK or
// cancel.
//
// A driver builds the property sheet (frame, tab strip when there is more
// than one page, page areas, buttons), then loops: before every event the
// current page is built again through its panel's `build` callback, the
// event is handled (tabs change the page, page events go to the page's list
// table and view area), and OK runs the panels' checks. Sheets nest: a
// callback may run another sheet (at most five at once).
//
// Event numbers: 100 cancel, 200 OK, 1000 + k tab k, 2000 + k page k's area.
//
// Edits stay: the fields write into the caller's variables while the sheet
// runs, and cancel does not undo them (scaled values are back in their
// stored unit after either end). A caller that wants an undo copies its
// record first.
#pragma once

#include "kits/sheet/sheet_record.h"

// Runs `count` panels. Answers 1 after OK, 0 after cancel; 0 at once when
// count < 1, when every panel is a gap, or when five sheets run already.
// sheet->page holds the last current page afterwards.
int Sheet_Run(Sheet_Record *sheet, int count, Sheet_Panel *panels);

// Sheet_Run with one panel.
int Sheet_Run_Single(Sheet_Record *sheet, Sheet_Panel *panel);

// The older driver without record: fixed frame, buttons "abbrechen" (event
// 1), "Hilfe" and OK (event 2); no gaps, every panel needs `build`. The
// first page is the one left by the last such sheet at this depth. Answers
// 1 after OK, 0 after cancel; 0 at once when count < 1.
int Sheet_Run_With_Help(int max_height, int max_width, const char *title, int count,
                        Sheet_Panel *panels, Sheet_Status_Fct status_text,
                        const char *help_topic);

// The OK check of level `level` (0 = outermost) when it is the innermost:
// finishes its scaled values and whole numbers (value limits stay), then
// calls the `check` callback of every panel in order; answers the first
// nonzero result, else 0 (also for a level that does not run).
int Sheet_Finish_And_Check(int level);

// Puts the drivers' state back to program start: no running sheet, centres
// not set, no requests, the mouse moved to default buttons, the pages left
// by Sheet_Run_With_Help forgotten (tests).
void Sheet_Reset_Drivers();
