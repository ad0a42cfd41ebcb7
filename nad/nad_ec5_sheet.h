// nad_ec5_sheet.h - the sheet of the EN 1995 block of an annex set: picture
// sections (tiles of NAD\EC5WidukNads.bmp with value fields laid over them)
// under headings that open and close, followed by the clause table of
// EN 1995-1-1; which sections show follows NAD_EC5_RULE_SHOWN, refilled at
// every build.
//
// The fields keep pointers into the record: it must stay valid while the
// area shows it.
#pragma once

#include "nad/nad_ec5.h"

// Rule positions (1 shown, 0 hidden): 0 the title line and "Biegedrillknicken:
// Berechnung der bezogenen Kippschlankheit"; 1 "Materialsicherheitsbeiwerte";
// 2 "Modifikationsbeiwerte"; 3 "Verformungsbeiwerte"; 4
// "Verformungsgrenzwerte"; 5 "Tragfähigkeit: Rissfaktor"; 6
// "Gebrauchstauglichkeit: 3. Teilnachweis"; 7 the clause table
// "EN 1995-1-1 (Eurocode 5, Grundnorm)"; 8 "Tragfähigkeit: Nachweis der
// Torsionsspannungen". All 1 before the first fill.
const int NAD_EC5_RULES = 9;
extern int NAD_EC5_RULE_SHOWN[NAD_EC5_RULES];

// Open states of the sections, by rule position (all open at program start).
extern int NAD_EC5_SHEET_OPEN[NAD_EC5_RULES];

// State of the check box "k cr nach NA-DE anwenden" (1: k_cr after the
// German annex), set from the record at each build.
extern int NAD_EC5_KCR_CHECK;

// Fills NAD_EC5_RULE_SHOWN: from the EN 1995 flag string when the program
// has one (or is not registered); for a program registered without flag
// strings, every position when every rule is to be shown, else by number
// (220: 0-6; 242: 0-6 and 8; 73-76: only 7; other: all).
void Nad_Ec5_Rule_Flags();

// Clears area, builds the sheet for the caller's record (remembered for the
// k_cr check box) and answers View_Area_Finish's result (0); editable 0
// shows the values with no field or switch reacting.
int Nad_Ec5_Sheet(int area, Nad_Ec5_Params *record, int editable);

// Custom-box drawer: tile *tile (1..9) of NAD\EC5WidukNads.bmp at (x0, y0)
// in its own size, RGB 255, 251, 240 transparent; nothing for a null
// pointer or a tile outside 1..9.
void Nad_Ec5_Draw_Tile(int x0, int y0, int x1, int y1, void *tile);

// Check function of "k cr nach NA-DE anwenden": sets kcr_national of the
// record being shown to 0 (the German annex's k_cr) when state is not 0,
// else to 1 (the set's values). Nothing when no area shows that
// record's sheet any more. Answers 0.
int Nad_Ec5_Kcr_Changed(double *unused, int state);

// Row painter: bands x 4 to 56 and 200 to 382 from y - 10 to y + height
// (y + 2 for height 1) when height > 0; clause (x 10), symbol (x 67),
// explanation (x 206, in `font`); null texts allowed. Answers y + height.
int Nad_Ec5_Sheet_Row(int area, int y, int height, const char *clause, const char *symbol,
                      const char *explanation, int font);

// Copies every field but the layout version; nothing when either is null.
void Nad_Ec5_Copy(Nad_Ec5_Params *dst, const Nad_Ec5_Params *src);
