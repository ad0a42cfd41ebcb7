// nad_ec2_print.h - the report tables of the active annex set's EN 1992
// parameters in the output list: EN 1992-1-1 (buildings), EN 1992-1-2
// (fire) and EN 1992-2 (concrete bridges), clause by clause with value and
// meaning.
//
// Which lines appear follows the running program's rule switches
// (NAD_EC2_RULE_SHOWN, nad_app_registry.h); a rule given as a function of
// the section prints its value (mode 1) or the clause's function with the
// value as coefficient, and in the EN 1992-1-1 table some of them print
// "s. NA-DE" for a set derived from the German annex (base number not 0).
// The three table writers are called in this order: the fire and bridge
// writers use the switches that the EN 1992-1-1 writer has just set.
#pragma once

#include <cstdio>

// EN 1992-1-1 table; sets the rule switches first.
void Nad_Ec2_Print_Table(FILE *stream);

// EN 1992-1-2 table, only when the fire rules are shown.
void Nad_Ec2_Print_Fire(FILE *stream);

// EN 1992-2 table, only when the bridge rules are shown.
void Nad_Ec2_Print_Bridges(FILE *stream);

// The whole chapter "Ausgewählte Bemessungsparameter des nationalen
// Anhangs": heading with the set's name and the three tables. Result 0 when
// there is no stream or the active set has no EN 1992 block, else 1.
int Nad_Ec2_Print(FILE *stream);
