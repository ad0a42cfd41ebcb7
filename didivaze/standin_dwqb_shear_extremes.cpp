// standin_dwqb_shear_extremes.cpp - stand-in of the shear-flow extremes; see
// the header.
#include "didivaze/standin_dwqb_shear_extremes.h"

int Dwqb_Extreme_Shear_Flows(int rotate, double angle, int points, double *minima, double *maxima)
{
    (void)rotate;
    (void)angle;
    (void)points;
    (void)minima;
    (void)maxima;
    return 1;
}
