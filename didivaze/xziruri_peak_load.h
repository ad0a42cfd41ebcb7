// xziruri_peak_load.h - the ultimate load factor of a general section whose
// concrete law falls after its peak (curve 4: the line from -fc at eps_c
// down to 0 at the limit strain, the descending branch of EN 1992-1-2,
// 3.2.2, Figure 3.1).
//
// With such a law the largest load the section carries is not reached at
// its limit strains: the compressed edge of the strongest state lies well
// inside the limit, where the concrete still carries most of its strength.
// The load factor is then the largest factor that any admissible state
// (utilisation at most 1: every concrete fibre within its limit strain,
// every bar within its own) carries, found along the loading path by the
// utilisation of its states. Sections whose laws do not fall keep the
// search at utilisation 1, unchanged.
#pragma once

#include "didivaze/xziruri_limit_solve.h"
#include "didivaze/xziruri_model.h"
#include "didivaze/xziruri_solver.h"

// Whether a law falls after its peak within its limit strain: a concrete
// law of curve 4 with a non-zero exponent whose limit strain |epsu| lies
// beyond its peak strain |epsD|. False for null.
bool Ziruri_Law_Softens(const Ziruri_Law *law);

// Whether any law of the section falls after its peak (Ziruri_Law_Softens).
// False for null.
bool Ziruri_Section_Softens(Ziruri_Section *section);

// The ultimate load factor of forces (four values, about the origin) at the
// design factor into result, as Ziruri_Load_Factor_Search returns it. For a
// section that softens: the largest load factor over the states of the
// loading path whose utilisation lies in (0, 1], with that state, its
// resultants and its utilisation; otherwise the search at utilisation 1.
// Flags as Ziruri_Load_Factor_Search (flag 1: the first search starts from
// result's state). 1 on success; 0 as the search fails.
int Ziruri_Peak_Load_Factor(Ziruri_Section *section, const double *forces, double factor,
                            const Ziruri_Tolerance *tolerance, Ziruri_Solve_Result *result, int flags);
