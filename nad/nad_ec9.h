// nad_ec9.h - the EN 1999 block of a national-annex set: the partial
// factors of aluminium cross-sections, members and joints (EN 1999-1-1
// 6.1.3 and 8.1.1) and the constant C of 6.2.1(5), with the recommended and
// the German defaults and the text form of the "#EC9" section of an annex
// file.
#pragma once

#include <cstdio>

#define NAD_EC9_LAYOUT 5 // layout version of the text form written

struct Nad_Ec9_Params {
    int base_number;           // base number of the set
    int layout_version;        // as read
    double gamma_m1_section;   // 6.1.3(1) gamma_M1, cross-section failure
    double gamma_m1_stability; // 6.1.3(1) gamma_M1, instability
    double gamma_m2;           // 6.1.3(1) gamma_M2, fracture in tension
    double gamma_mp;           // 8.1.1(2) pinned joints
    double gamma_mw;           // welded joints
    double gamma_ms_ser;       // slip resistance, serviceability
    double gamma_ms_ult;       // slip resistance, ultimate limit state
    double gamma_ma;           // adhesive joints
    double gamma_mp_ser;       // pins, serviceability
    double c_6_2_1;            // 6.2.1(5) Note 2, constant C
};

// Recommended values, base number 0, layout 5. Result: block (null for
// null).
Nad_Ec9_Params *Nad_Ec9_Defaults(Nad_Ec9_Params *block);

// German annex: the same values with base number 1. Result: block (null for
// null).
Nad_Ec9_Params *Nad_Ec9_Defaults_National(Nad_Ec9_Params *block);

// Writes the text form (layout 5). Result: the last print's result; 0 for a
// null stream or block.
int Nad_Ec9_Write(FILE *stream, const Nad_Ec9_Params *block);

// Resets block to the defaults, then reads the layout version and the base
// number and the factors of that layout (layout 4 holds the stability
// factor behind the cross-section factor, layout 5 and later at the end).
// Fields behind a token that does not convert keep the defaults. Result 0
// when read; 1 when a token does not convert; EOF when the input ended; 1
// for a null stream or block.
int Nad_Ec9_Read(FILE *stream, Nad_Ec9_Params *block);

// base_number := base (null: nothing).
void Nad_Ec9_Set_Base(Nad_Ec9_Params *block, int base);
