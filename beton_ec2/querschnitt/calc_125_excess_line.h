// calc_125_excess_line.h - the line that gives the reason of a failed
// resistance check of a design with the two values compared, such as the
// design shear force against the strut resistance (EN 1992-1-1, 6.2.3 (3),
// Eq. (6.9)), and the label of the upper bound of the shear force that a
// design may compare in its place.
#pragma once

#include <cstdio>

// Writes "Nachweis: <acting> = <a> <unit>  >  <resisting> = <b> <unit>"
// with the red mark "nicht ok" (two decimals; the labels with their
// markup, as "V╬\\Ed╬r"). Nothing without a stream or labels.
void Vev_Excess_Line(FILE *stream, const char *acting, double a, const char *resisting, double b,
                     const char *unit);

// The label of the upper bound of the design shear force, 0.5 nu b_w d f_cd
// (EN 1992-1-1, 6.2.2 (6)), with its markup: the value that a shear check
// compares in place of V_Rd,max when V_Ed exceeds it.
extern const char UPPER_SHEAR_BOUND_LABEL[];

// The detailed line of that bound: "Obergrenze der Querkraft <label> =
// <bound> kN (EC 2, 6.2.2(6))" after `prefix`, in place of the strut angle
// and V_Rd,max of (6.9); bound in kN.
void Vev_Upper_Shear_Bound_Line(FILE *stream, const char *prefix, const char *label, double bound);
