// check_exceedances.h - the limits that the checks of a calculation run
// found exceeded, per check type and load combination, each kept as the
// text of the two values compared ("w_u = 0.336 mm > w_u,lim = 0.30 mm").
//
// The transfers of the checks' results record them whatever the detail
// level and whatever the list shows of a combination, so that the verdict
// of a run does not depend on its output; the chapter of the check (its
// "Ergebnis" block, and the summary of a combination) writes them. A
// combination designed again (a selected combination written in detail)
// records its exceedances anew in place of the earlier ones.
#pragma once

#include <cstdio>

#define EXCEEDANCE_TEXT_SIZE 160 // bytes of one exceedance's text with its terminator

// Forgets every exceedance (the start of a run).
void Exceedances_Reset();

// Parts of a check whose designs run apart for one combination: the
// crack check designs its minimum against restraint and its crack widths
// in two calls.
enum Exceedance_Part { EXCEEDANCE_LOADS = 0, EXCEEDANCE_MINIMUM = 1 };

// Forgets the exceedances of part `part` of combination `index` of check
// type `type`.
void Exceedances_Clear(int type, int index, int part);

// Records an exceedance of part `part` of check type `type` (0 to 8) in
// combination `index` (0 or more): the values compared as printf text in
// code page 850 with the list's markup. Sets CHECK_COUNTERS[type], so that
// the verdict of the run names the check. A type outside 0 to 8 records
// nothing.
void Exceedance_Add(int type, int index, int part, const char *format, ...) __attribute__((format(printf, 4, 5)));

// Number of exceedances of check type `type` (index -1: of every
// combination; otherwise of combination `index`).
int Exceedance_Count(int type, int index);

// Writes the exceedances of check type `type` as red lines, each followed
// by "nicht ok !!": with index -1 every one, in the order of the
// combinations, led by "Lk n: "; otherwise those of combination `index`
// without that lead. Nothing without a stream.
void Vev_Exceedance_Lines(int type, int index, FILE *stream);
