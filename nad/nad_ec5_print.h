// nad_ec5_print.h - the EN 1995 parameters of the active annex set in the
// output list: a title block, the tables of the picture sections (partial
// factors, k_mod, k_def, deflection limits, crack factor k_cr, torsion,
// net final deflection, lateral-torsional buckling) and the clause table
// of EN 1995-1-1; which tables appear follows NAD_EC5_RULE_SHOWN, refilled
// by the print.
#pragma once

#include <cstdio>

// Answers 0 with nothing written for a null stream, for a set without an
// EN 1995 block, and (after the section tables) without the clause table's
// rule; otherwise the result of the last write. Every k_cr table follows
// kcr_national: 1 prints the set's kcr_solid_glulam and kcr_other, any
// other value the German annex's formulas.
int Nad_Ec5_Print(FILE *file);
