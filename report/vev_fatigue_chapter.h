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

// A member declared without links that the fatigue design gave links
// (EN 1992-1-1, 6.8.7 (4) not satisfied without them): the note line that
// says so, "(6.78) ohne Querkraftbewehrung nicht erfüllt (U = 1.044):
// Querkraftbewehrung aus Ermüdung erforderlich" ((6.79) for shear forces
// of both signs; the direction in biaxial mode; "U_c2v = ... <= 0" where the
// limit of (6.79) leaves nothing, "V_Rd,c = 0" where the member has no
// resistance without links). Nothing otherwise, without a model or stream,
// or with the fatigue check off. Written in the chapter and under the
// closing verdict, at every detail level.
void Vev_Fatigue_Unlinked_Note(const Section_Model *model, FILE *stream);
