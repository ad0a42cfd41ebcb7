// dwqb_wall_utils.h - two small computations on one wall: a value along the
// wall read back from its end values and four inner deviations, and the
// second moments of the rectangle that a straight wall occupies.
#pragma once

// The polynomial of degree 5 through s = -1 (value a), s = -0.6, -0.2, 0.2,
// 0.6 (the straight line from a to b plus d[0] .. d[3]) and s = 1 (value b),
// evaluated at s.
double Dwqb_Wall_Interpolate(const double *d, double a, double b, double s);

// Twelve times the second moments about the origin of the rectangle of
// width t centred on the segment (y1, z1)-(y2, z2): Jz = 12 int z2 dA,
// Jy = 12 int y2 dA, Jyz = 12 int yz dA; all 0 for a segment of zero
// length. The direction of the segment does not matter.
void _Rectangle_Moments(double *Jz, double *Jy, double *Jyz, double y1, double y2, double z1, double z2, double t);
