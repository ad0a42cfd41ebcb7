// nad_ec6.h - the EN 1996 block of a national-annex set: the partial
// factors gamma_M of masonry (EN 1996-1-1 2.4.3 and 2.4.4), with the
// recommended and the German defaults and the text form of the "#EC6"
// section of an annex file.
#pragma once

#include <cstdio>

struct Nad_Ec6_Params {
    int base_number;   // base number of the set
    double gamma_m[4]; // persistent and transient, accidental, earthquake, serviceability
};

// Recommended values: base number 0, gamma_M 1.5, 1.5, 1.5, 1.0. Result:
// block (null for null).
Nad_Ec6_Params *Nad_Ec6_Defaults(Nad_Ec6_Params *block);

// German annex: base number 1, gamma_M 1.5, 1.3, 1.2, 1.0. Result: block
// (null for null).
Nad_Ec6_Params *Nad_Ec6_Defaults_National(Nad_Ec6_Params *block);

// Writes the text form (layout 1). Result: the last print's result; 0 for a
// null stream or block.
int Nad_Ec6_Write(FILE *stream, const Nad_Ec6_Params *block);

// Sets base_number and the four factors to 0, reads the layout version (not
// kept) and the base number and, for a layout above 0, up to four factors,
// stopping at the first token that does not convert (the rest stay 0).
// Result 0 when read; 1 when a token does not convert; EOF when the input
// ended; 1 for a null stream or block.
int Nad_Ec6_Read(FILE *stream, Nad_Ec6_Params *block);

// base_number := base (null: nothing).
void Nad_Ec6_Set_Base(Nad_Ec6_Params *block, int base);
