// sheet_pages.h - defaults of the sheet records, access to the pages of the
// innermost running sheet from its callbacks, the checks of all running
// sheets, and the drivers' one-shot requests.
//
// The page operations act on the innermost running sheet and do nothing (or
// answer 0) when no sheet runs or the page is out of range.
#pragma once

#include "kits/sheet/sheet_record.h"

// Sets the record defaults; answers the record.
Sheet_Record *Sheet_Record_Defaults(Sheet_Record *sheet);
// Sets the defaults of n consecutive panels (nothing for n <= 0).
void Sheet_Panel_Defaults(int n, Sheet_Panel *panels);

void Sheet_Set_Panel_State(int page, int state);
int Sheet_Panel_State(int page);
// Makes the page current: the tab follows, and the sheet's page_change may
// refuse (the old page stays current).
void Sheet_Select_Page(int page);
int Sheet_Current_Page();
void Sheet_Set_List_Shown(int page, int flag);

// Runs the check callbacks of all running sheets, innermost first, after
// finishing the innermost level's bindings (whole numbers stay bound).
// Answers the first nonzero result, else 0 (also with no sheet running).
int Sheet_Check_All_Levels();

// Screen position of the current sheet (SHEET_ORIGIN); null pointers are
// skipped.
void Sheet_Origin(int *x, int *y);

void Sheet_Request_Cancel();
void Sheet_Request_Ok();
void Sheet_Request_Rebuild();
void Sheet_Set_Mouse_To_Default(int value);
void Sheet_Mouse_To_Default_On();
void Sheet_Mouse_To_Default_Off();
