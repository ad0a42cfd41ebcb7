// frame_transform.h - moving points into and out of a frame turned by an
// angle and scaled, as the drawing writer places section drawings.
//
// A frame is an origin (x0, y0), an angle a in radians and a scale s.
#pragma once

// In place: with dx = x - x0, dy = y - y0:
// x' = (dx cos a + dy sin a) s, y' = (dy cos a - dx sin a) s.
void Transform_Points(double *x, double *y, int n, double x0, double y0, double a, double s);

// The inverse of Transform_Points, in place: with u = x'/s, v = y'/s:
// x = x0 + u cos a - v sin a, y = y0 + u sin a + v cos a.
void Transform_Points_Back(double *x, double *y, int n, double x0, double y0, double a, double s);

// v rounded half away from zero (2.5 -> 3, -2.5 -> -3) as an int, limited
// to the int range; NaN gives 0.
int Round_To_Grid(double v);

// Transform_Points in place, then every coordinate rounded half away from
// zero into ix and iy (2.5 -> 3, -2.5 -> -3), limited to the int range.
void Transform_Points_To_Grid(double *x, double *y, int n, double x0, double y0, double a,
                              double s, int *ix, int *iy);
