// nad_ec3_print.h - the EN 1993 parameters of the active annex set in the
// output list: a title block, then one table per shown standard part
// (EN 1993-1-1, EN 1993-1-2, EN 1993-1-8, EN 1993-1-5, EN 1993-1-9,
// EN 1993-6), each under a heading with the standard's title and the set's
// name. Which lines and tables appear follows NAD_EC3_RULE_SHOWN, refilled
// by every print.
//
// Every print writes nothing and answers 0 for a null stream or when the
// active set has no EN 1993 block; otherwise it answers the result of its
// last write (0 when its part is hidden).
#pragma once

#include <cstdio>

// Title block, then the EN 1993-1-1 print and the four EN 1993-1-8 ... -6
// prints in that order; answers the EN 1993-6 print's result.
int Nad_Ec3_Print(FILE *file);

// EN 1993-1-1 table (5.3.2 imperfections, 6.1 partial factors, 6.3.2
// lateral-torsional buckling) and, with rule 9, the EN 1993-1-2 table.
int Nad_Ec3_1_Print(FILE *file);

// EN 1993-1-8 2.2(2) joints (rules 0 and 3; gamma_Mu is not printed).
int Nad_Ec3_8_Print_Joints(FILE *file);
// EN 1993-1-5 3.3(1) shear-lag note and 5.1(2) eta (rule 6).
int Nad_Ec3_8_Print_Plates(FILE *file);
// EN 1993-1-9 3(7) gamma_Mf (rule 7).
int Nad_Ec3_8_Print_Fatigue(FILE *file);
// EN 1993-6 7.5(1) gamma_M,ser (rule 8).
int Nad_Ec3_8_Print_Crane(FILE *file);
