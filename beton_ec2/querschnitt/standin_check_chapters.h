// standin_check_chapters.h - STAND-IN, NOT YET COMPLETE: the chapter of
// the calculation run that later work builds:
//   - the fatigue chapter of all combinations (Vev_Fatigue_Check).
// Each stand-in reports failure where a success would claim a result that
// was never computed. The real routines replace this file; delete it then.
#pragma once

#include <cstdio>

struct Section_Model;

// Fatigue chapter of all combinations. The stand-in writes nothing.
void Vev_Fatigue_Check(Section_Model *model, FILE *stream);

