// nad_ec6_edit.h - the annex editing of the EN 1996 block: its sheet (the
// material partial factors gamma_M of masonry under the heading
// "EN 1996-1-1 (Eurocode 6)"), its print, and the equality test and copy
// with which an editor detects and undoes changes.
//
// Rule positions: 0 shows the rows at all, 1 adds the accidental and
// seismic rows. A program registered without flag strings shows position 0,
// and position 1 only when its number is 100 or 94; otherwise the EN 1996
// flag string decides (every rule for a program that is not registered).
#pragma once

#include <cstdio>

#include "nad/nad_ec6.h"

extern int NAD_EC6_RULE_SHOWN[2];
extern int NAD_EC6_SHEET_OPEN; // open at program start

// Fills NAD_EC6_RULE_SHOWN (the sheet and the print call it).
void Nad_Ec6_Rule_Flags();

// Clears area, builds the sheet for the caller's record (which must stay
// valid while the area shows it) and answers View_Area_Finish's result (0).
int Nad_Ec6_Sheet(int area, Nad_Ec6_Params *record, int editable);

// Row painter: bands x 4 to 56 and 200 to 382 from y - 5 to y + height
// (y + 2 for height 1; none for 0), texts on the baseline y + 6. Answers
// y + height.
int Nad_Ec6_Sheet_Row(int area, int y, int height, const char *clause, const char *symbol,
                      const char *explanation, int font);

// Title block, the EN 1996-1-1 heading and the 2.4.3 / 2.4.4 table. Nothing
// written and 0 for a null stream or a set without the block; else the
// last write's result.
int Nad_Ec6_Print(FILE *file);

// 1 when both exist, their base numbers are equal and the four factors
// agree within 0.0001; else 0.
int Nad_Ec6_Equal(const Nad_Ec6_Params *a, const Nad_Ec6_Params *b);

// Base number and the four factors; nothing when either is null.
void Nad_Ec6_Copy(Nad_Ec6_Params *dst, const Nad_Ec6_Params *src);
