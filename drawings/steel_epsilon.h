// steel_epsilon.h - the steel factor epsilon = (235/f_y * E/210000)^0.5
// (EN 1993-1-1 Table 5.2 with the modulus ratio), f_y and E in N/mm2.
#pragma once

#include <cstdio>

// epsilon; 0 for f_y < 0.001, E < 0.001 counts as 210000. With a stream the
// derivation "epsilon = (235/f_y . E/210000)^0.5 = value" is written.
double Steel_Epsilon(double f_y, double e, FILE *stream);
