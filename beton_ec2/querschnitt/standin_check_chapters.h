// standin_check_chapters.h - STAND-IN, NOT YET COMPLETE: the chapters and
// transfers of the calculation run that later work builds:
//   - the fire chapter with the hot design (Vev_Fire_Design),
//   - the design of one combination on the general section of a biaxial
//     model (Design_Combination_Biaxial).
// Each stand-in reports failure where a success would claim a result that
// was never computed. The real routines replace this file; delete it then.
#pragma once

#include <cstdio>

struct Section_Model;

// Fire design of the fire check type with its chapter: 0 done, else failed.
// The stand-in answers 1 (failed) and writes nothing.
int Vev_Fire_Design(Section_Model *model, FILE *stream);

// Design of combination `index` (all for a negative index) of check type
// `type` on the general section: 0 done, else failed. The stand-in designs
// nothing and answers 1.
int Design_Combination_Biaxial(Section_Model *model, int type, int index, FILE *stream);
