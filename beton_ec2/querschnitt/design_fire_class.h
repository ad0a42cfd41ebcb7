// design_fire_class.h - the fire-resistance section of the output list
// after the fire check of one load combination: design forces,
// reinforcement, the target class, the load level in fire mu_fi against the
// largest admissible mu_fi,max and the highest class the member reaches
// (EN 1992-1-2, Table 5.2a or eq. (5.7)).
#pragma once

#include <cstdio>

// Writes the section for the check block `block` at detail level `detail`:
// engine 1 the standard sections' block (Calc15_Block), any other value the
// general sections' block (Calc21_Block). Nothing without a stream or a
// block, or below detail 1. The tab stops are cleared at the end.
void Design_Fire_Resistance_Class(const void *block, FILE *stream, int detail, int engine);

// The load level mu_fi = N_Ed,fi / N_Rd of EN 1992-1-2, 5.3.2 (3), which
// Table 5.2a and eq. (5.7) take, from the check's ratio f_I-II N_Ed,fi /
// N_Rd (the first-order ratio N_Ed,fi / N_Rd,I where f_I-II N_Rd,I is the
// smaller N_Rd): that ratio over f_I-II (FIRE_LOAD_LEVEL, 0.7 when not
// given). A value below -0.1 (not determinable) is answered as it is. The
// admissible ratio turns into mu_fi,max alike.
double Fire_Table_Load_Level(double ratio);
