// nad_print_parts.h - the print drivers that write the parts of the active
// annex set into the output list, and the rule counters that gate each
// part: how many of its rules the running program prints.
#pragma once

#include <cstdio>

// Rule counters: the number of the part's rules that Rule_Always_Shown
// accepts (EN 1990: 4, EN 1992: 16, EN 1993: 4, EN 1995: 4, EN 1996: 0 -
// it has none -, EN 1999: 2).
int Nad_Ec0_Rows_Shown();
int Nad_Ec2_Rows_Shown();
int Nad_Ec3_Rows_Shown();
int Nad_Ec5_Rows_Shown();
int Nad_Ec6_Rows_Shown();
int Nad_Ec9_Rows_Shown();

// The EN 1990 load-factor tables (Nad_Ec0_Print) when any of the EN 1992,
// EN 1993, EN 1995, EN 1996 and EN 1999 counters is not 0; answers that
// print's result, else 0 with nothing written.
int Nad_Print_Ec0_If_Shown(FILE *file);

// EN 1992, EN 1993, EN 1995, EN 1996 and EN 1999 in this order, each when
// its counter is not 0 (EN 1990 is not printed here). A part that the
// active set lacks writes nothing and the later parts still print. Answers
// the EN 1999 print's result when it ran, else 0.
int Nad_Print_Parts(FILE *file);
