// section_safety.h - the verdict on a section safety t (the load factor of
// a combination up to the failure of the section with its given
// reinforcement) and its text in the list: one rule for the check, the
// results table, the result lines and the verdict.
#pragma once

#include <cstdio>

// t as the verdict takes it: a t below 1 by no more than the relative
// precision of the engine that computed it is 1 (the engine cannot tell it
// from 1); every other t as computed, error codes (t < 0) included.
double Section_Safety_Settled(double t, double precision);

// 1 when a section safety t (as settled) holds: t >= 1; else 0.
int Section_Safety_Holds(double t);

// "t = %s %s 1 %s╬r  (U╬\\t╬r = 1/t = %s)\n": t with two decimals, more
// where two would hide that it lies below 1 (Vev_Below_Limit_Text: 0.9991
// is "0.999", never "1.00"); its relation sign to 1 as computed; the ok mark
// where it holds, else the not-ok mark; U = 1/t with three decimals, more
// where three would hide that it lies above 1 (Vev_Above_Limit_Text: 1.00001
// is "1.00001"; a t that holds keeps three, 0.999995 is "1.000"). t must
// be positive.
void Section_Safety_Text(FILE *stream, double t);
