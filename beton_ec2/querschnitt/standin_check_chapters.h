// standin_check_chapters.h - STAND-IN, NOT YET COMPLETE: the chapters and
// transfers of the calculation run that later work builds:
//   - the fatigue chapter of all combinations (Vev_Fatigue_Check),
//   - the design of one combination on the general section of a biaxial
//     model (Design_Combination_Biaxial).
// Each stand-in reports failure where a success would claim a result that
// was never computed. The real routines replace this file; delete it then.
#pragma once

#include <cstdio>

struct Section_Model;

// Fatigue chapter of all combinations. The stand-in writes nothing.
void Vev_Fatigue_Check(Section_Model *model, FILE *stream);

// Design of combination `index` (all for a negative index) of check type
// `type` on the general section: 0 done, else failed. The stand-in designs
// nothing and answers 1.
int Design_Combination_Biaxial(Section_Model *model, int type, int index, FILE *stream);
