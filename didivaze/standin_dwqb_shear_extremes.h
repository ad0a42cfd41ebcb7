// standin_dwqb_shear_extremes.h - the extreme values of the unit shear flows
// over all walls, which the result summing writes into the section values;
// not built yet.
//
// Stand-in: incomplete. Writes nothing.
#pragma once

// Smallest and largest values over all walls, sampled at `points` points per
// wall (11 when fewer than 2), of the five unit values of a wall point: the
// two unit shear flows (turned by the principal angle when rotate is 1, and
// by angle), the torsional shear flow per unit torque, the torsional stress
// and the reciprocal thickness. minima and maxima: five doubles each. Result:
// 1. Stand-in: writes nothing.
int Dwqb_Extreme_Shear_Flows(int rotate, double angle, int points, double *minima, double *maxima);
