// vev_excess_line.h - the line that gives the reason of a failed resistance
// check with the two values compared, such as the design shear force
// against the strut resistance (EN 1992-1-1, 6.2.3 (3), Eq. (6.9)).
#pragma once

#include <cstdio>

// Writes "Nachweis: <acting> = <a> <unit>  >  <resisting> = <b> <unit>"
// with the red mark "nicht ok" (two decimals; the labels with their
// markup, as "V╬\\Ed╬r"). Nothing without a stream or labels.
void Vev_Excess_Line(FILE *stream, const char *acting, double a, const char *resisting, double b,
                     const char *unit);
