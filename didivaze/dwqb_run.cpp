// dwqb_run.cpp - the run state of a thin-walled calculation.
#include "didivaze/dwqb_run.h"

int DWQB_RUN_RECTANGLES = 0;
int DWQB_RUN_STRESS_MODEL = 0;
Dwqb_Run_Totals DWQB_RUN_TOTALS = {0.0, 0.0, 0.0};
double DWQB_LINE_IY = 0.0;
double DWQB_LINE_IZ = 0.0;
double DWQB_LINE_IYZ = 0.0;
double DWQB_LINE_IW = 0.0;
