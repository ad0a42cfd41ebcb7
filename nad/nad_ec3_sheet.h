// nad_ec3_sheet.h - the sheet of the EN 1993 block of an annex set: the
// EN 1993-1-1 and EN 1993-1-2 blocks, then the EN 1993-1-8, -1-5, -1-9 and
// -6 blocks, each under a heading that opens and closes; rows with clause,
// symbol, value fields and explanation. Which rules have a row follows
// NAD_EC3_RULE_SHOWN, refilled at every build.
//
// The fields keep pointers into the record: it must stay valid while the
// area shows it.
#pragma once

#include "nad/nad_ec3.h"

// Open states: EN 1993-1-1 (open at program start), EN 1993-1-2 (closed).
extern int NAD_EC3_1_SHEET_OPEN[2];
// Open states: EN 1993-1-8 (open), EN 1993-1-5, EN 1993-1-9, EN 1993-6
// (closed).
extern int NAD_EC3_8_SHEET_OPEN[4];

// Clears area, adds both sub-sheets from y 20 and answers View_Area_Finish's
// result (0); editable 0 shows the values with no field or switch reacting.
int Nad_Ec3_Sheet(int area, Nad_Ec3_Params *record, int editable);

// The EN 1993-1-1 and EN 1993-1-2 blocks: *y is the first heading's y on
// entry and the next heading's y on return (30 px below a closed EN 1993-1-1
// heading when EN 1993-1-2 is hidden). Answers 0.
int Nad_Ec3_1_Sheet(int area, int *y, Nad_Ec3_1_Block *block, int editable);

// The EN 1993-1-8, -1-5, -1-9 and -6 blocks from *y on, as above. The
// EN 1993-1-8 block needs rule positions 0, 2 and 3. Answers 0.
int Nad_Ec3_8_Sheet(int area, int *y, Nad_Ec3_8_Block *block, int editable);

// Row painters: bands x 4 to 56 and 200 to 382 from y - 10 (EN 1993-1-1:
// y - 8 for a row in the small font) to y + height (y + 2 for height 1), no
// bands for height 0; clause (x 10), symbol (x 67), explanation (x 206, in
// `font`); null texts allowed. Answer y + height.
int Nad_Ec3_1_Sheet_Row(int area, int y, int height, const char *clause, const char *symbol,
                        const char *explanation, int font);
int Nad_Ec3_8_Sheet_Row(int area, int y, int height, const char *clause, const char *symbol,
                        const char *explanation, int font);
