// nad_ec2_sheet.h - the sheet of the EN 1992 block of an annex set: the
// rules of EN 1992-1-1, EN 1992-1-2 and EN 1992-2 as rows with clause,
// symbol, value fields and explanation, under three headings that open and
// close. Which rules have a row follows NAD_EC2_RULE_SHOWN, refilled at
// every build.
//
// The value fields, radios and mode switches keep pointers into the record:
// it must stay valid while the area shows it (clear or rebuild the area
// before the record goes).
#pragma once

struct Nad_Ec2_Params;

// Open states of the three headings (1 open): EN 1992-1-1 and EN 1992-2
// open, EN 1992-1-2 closed at program start; a click on a heading toggles
// its state, which the next build shows.
extern int NAD_EC2_SHEET_OPEN[3];

// Builds the sheet into view area `area` for the caller's record; editable 0
// shows every value with no field, radio or switch reacting. When the
// record's base number is not 0 the build writes 1.0 into v[103] and v[104]
// (k and k_m of EN 1992-1-2 are fixed for sets derived from the German
// annex): an editor that compares its working copy after opening the sheet
// sees them as changed. v[101] (gamma_M,fi) is never editable. Answers the
// result of View_Area_Finish (0).
int Nad_Ec2_Sheet(int area, Nad_Ec2_Params *record, int editable);

// Row painter: with a non-zero height two bands in the row colour (x 4 to
// 56 and 200 to 382, from y - 5 down to y + height, to y + 2 for height 1),
// then the non-empty texts in `font`: clause at x 10, symbol at x 67,
// explanation at x 206. Answers y + height.
int Nad_Ec2_Sheet_Row(int area, int y, int height, const char *clause, const char *symbol,
                      const char *explanation, int font);
