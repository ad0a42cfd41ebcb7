// calc_21_plausibility_internal.h - the state of one run of the biaxial
// plausibility step and the rule groups that share it. Only the files of
// the plausibility step include this header.
#pragma once

#include <cstdio>

#include "stbnch/calc_21_records.h"

// One run of Calc21_Check_Plausibility.
struct Calc21_Plausibility {
    Calc21_Block *block;
    FILE *stream;   // output list or null
    bool failed;    // a rule failed: no calculation
    // Code of the material set.
    bool new_code;  // not the old DIN 1045 (7.88)
    bool oenorm;    // OENORM B 4700
    bool eurocode;  // EN 1992-1-1
    bool bridge_code; // EN 1992-2
    bool din_fb_102;  // DIN-Fachbericht 102
};

// A message: list_text into the output list (with a stream), box_text as a
// message box outside refresh mode; either may be null.
void Calc21_Say(const Calc21_Plausibility *p, const char *list_text, const char *box_text);

// The same, and the plausibility fails.
void Calc21_Fail(Calc21_Plausibility *p, const char *list_text, const char *box_text);

// Section kinds.
enum { CALC21_RECTANGLE = 0, CALC21_T_SECTION = 1, CALC21_I_SECTION = 2, CALC21_POLYGON = 4 };

// A rectangle with free bars (bar_layout 3 under the current codes).
bool Calc21_Free_Bars(const Calc21_Plausibility *p);

// Design-only rules of calc_kind 0 (tabulated fire data, glass-fibre bars,
// take-over of load combinations, fire and shear settings).
void Calc21_Design_Rules(Calc21_Plausibility *p);

// Opens the two auxiliary lists anew for writing.
void Calc21_Open_Aux_Lists();
