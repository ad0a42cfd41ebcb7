// standin_check_chapters.h - STAND-IN, NOT YET COMPLETE: the chapters of
// the calculation run that later work builds:
//   - the fire chapter with the hot design (Vev_Fire_Design).
// Each stand-in reports failure where a success would claim a result that
// was never computed. The real routines replace this file; delete it then.
#pragma once

#include <cstdio>

struct Section_Model;

// Fire design of the fire check type with its chapter: 0 done, else failed.
// The stand-in answers 1 (failed) and writes nothing.
int Vev_Fire_Design(Section_Model *model, FILE *stream);
