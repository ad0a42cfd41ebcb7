// vev_fatigue_chapter.h - the fatigue chapter of the output list ("Nachweis
// der Ermüdung", check type 5): the method with its formulas, the initial
// reinforcement, and for the longitudinal reinforcement, the links, the
// concrete, the compression strut and the member without shear
// reinforcement the extreme stresses over the fatigue combinations, the
// stress range or utilisation against its limit and the verdict mark or the
// reinforcement that fatigue requires.
//
// The chapter only prints: the utilisations, flags and counters are settled
// by the calculation run (Fatigue_Settle_Verdicts) before it.
#pragma once

#include <cstdio>

struct Section_Model;

// Writes the chapter at the model's detail level (0 minimal, 1 standard,
// 2 to 5 detailed). Nothing without a model or stream, or with the fatigue
// check off. The model is read only.
void Vev_Fatigue_Check(Section_Model *model, FILE *stream);
