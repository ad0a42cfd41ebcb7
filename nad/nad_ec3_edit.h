// nad_ec3_edit.h - what the annex editor needs of the EN 1993 block beyond
// its sheet and print: which rules the running program shows, the values a
// new set gets in the editor, and the copies with which an editor undoes
// changes.
#pragma once

#include "nad/nad_ec3.h"

// Rule positions of EN 1993 (1 shown, 0 hidden):
//  0 6.1(1) partial factors of structural steel (with 2 and 3: EN 1993-1-8)
//  1 the gamma_M2 rows (fracture in tension)
//  2 the general wording of 6.1(1), with bolts, welds and bearing under
//    gamma_M2 (part of the EN 1993-1-8 condition)
//  3 part of the EN 1993-1-8 condition
//  4 the partial factors of the accidental situation
//  5 6.3.2.2 and 6.3.2.3 lateral-torsional buckling
//  6 EN 1993-1-5   7 EN 1993-1-9   8 EN 1993-6   9 EN 1993-1-2
//  10 5.3.2 imperfections
const int NAD_EC3_RULES = 11;
extern int NAD_EC3_RULE_SHOWN[NAD_EC3_RULES];

// Fills NAD_EC3_RULE_SHOWN: from the EN 1993 flag string when the program
// has one (or is not registered); for a program registered without flag
// strings by its number (150: 0-3; 151: 0, 1, 4, 5; 152, 153: 0-2; 154: 0,
// 1, 2, 6; 34, 242: 0, 4; other: none); then every position when every
// rule is to be shown.
void Nad_Ec3_Rule_Flags();

// Values of a set made in the editor: EN 1993-1-1 with the German annex's
// choices (gamma_M2,acc 1.15, chi_LT modified by f, e0/L 1/600 .. 1/150
// for both analyses; null: nothing, null). Answers block.
Nad_Ec3_1_Block *Nad_Ec3_1_Defaults_Alt(Nad_Ec3_1_Block *block);
// The joints, plate, fatigue and crane factors as the German annex gives
// them (null: nothing, null). Answers block.
Nad_Ec3_8_Block *Nad_Ec3_8_Defaults_Alt(Nad_Ec3_8_Block *block);
// Base number 1 and both sub-blocks' editor values; answers the EC3-8
// block (null for a null record).
Nad_Ec3_8_Block *Nad_Ec3_Editor_Defaults(Nad_Ec3_Params *record);

// Copies every field but the layout version; nothing when either is null.
// Nad_Ec3_Copy copies both sub-blocks, not the base number.
void Nad_Ec3_Copy(Nad_Ec3_Params *dst, const Nad_Ec3_Params *src);
void Nad_Ec3_1_Copy(Nad_Ec3_1_Block *dst, const Nad_Ec3_1_Block *src);
void Nad_Ec3_8_Copy(Nad_Ec3_8_Block *dst, const Nad_Ec3_8_Block *src);
