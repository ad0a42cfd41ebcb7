// nad_ec0_print.h - the EN 1990 load factors of the active annex set in the
// output list (partial factors of the actions and combination factors psi,
// EN 1990 Annex A1 for buildings and A2 for bridges), and the compare and
// copy with which an annex editor detects and undoes changes of the block.
#pragma once

#include <cstdio>

#include "nad/nad_ec0.h"

// Prints the building tables when rule 0 of EN 1990 is shown for the running
// program, then the bridge tables when rule 1 is. Result: 0 when the active
// set has no EN 1990 block (nothing written) and also when the bridge block
// is hidden (the building tables may have been written then); else the
// result of VEV_resetMaxMargin after the bridge tables (0 as well). Callers
// cannot tell from the result whether anything was printed.
int Nad_Ec0_Print(FILE *file);

// 1 when any of the 383 values of a and b differs by more than 0.0001, else
// 0; the leading layout version is not compared. A null record: 1 when
// exactly one of the two is null, 0 when both are.
int Nad_Ec0_Compare(const Nad_Ec0_Params *a, const Nad_Ec0_Params *b);

// Copies the 383 values of src into dst, not the leading layout version;
// nothing when either is null.
void Nad_Ec0_Copy(Nad_Ec0_Params *dst, const Nad_Ec0_Params *src);
