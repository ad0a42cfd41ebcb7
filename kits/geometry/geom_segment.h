// geom_segment.h - operations of the geometry kit on single segments and
// lines.
//
// Conventions of the kit (geom_conventions.h): a point array is an int count
// n and two parallel arrays x[0..n-1], y[0..n-1]; angles are radians; a
// difference is zero within T = 0.00001 when -T < d < T (strictly).
//
// Direction-angle rule for the segment P1 -> P2: when x2 - x1 is zero within
// T the segment is vertical, with the angle pi/2 when y2 > y1 and 3 pi/2
// otherwise (a zero-length segment too); else a = atan((y2 - y1)/(x2 - x1)),
// plus pi when x2 < x1. In the segment's frame a point has the
// along-coordinate u = x cos a + y sin a and the across-coordinate
// v = y cos a - x sin a; every point of the line shares the across-coordinate
// of P1. The left normal of P1 -> P2 is (-sin a, cos a).
#pragma once

// Direction angle of P1 -> P2 with its cosine and sine (the double values of
// cos and sin of pi/2 and 3 pi/2 for vertical segments); targets may be null.
double Geom_Direction_Angle(double x1, double y1, double x2, double y2, double *cos_a,
                            double *sin_a);

// The point on the line P1P2 whose along-coordinate is that of P1
// (from_end = 0) or of P2 (from_end != 0) plus d; positive d moves in the
// direction P1 -> P2. A zero-length segment points straight down.
void Geom_Point_Along_Segment(double x1, double y1, double x2, double y2, double d, int from_end,
                              double *x, double *y);

// The point at distance d from P1 (d > 0) or, for d <= 0, measured back from
// P2 towards P1. Result 1 when |d| exceeds the length P1P2 (the point lies
// beyond the other end), else 0. d = 0 gives P2 and 0.
int Geom_Point_At_Distance(double x1, double y1, double x2, double y2, double d, double *x,
                           double *y);

// 1 when (x, y) lies on the line P1P2 to k decimals, else 0: the line's y at
// x is y1 + (y2 - y1)/(x2 - x1) (x - x1) for x2 != x1 (exact comparison),
// +-1e100 (sign of x) for a vertical line, y2 for P1 = P2; it is compared with
// y. A vertical line thus never holds a point of ordinary y.
int Geom_Point_On_Line(double x1, double y1, double x2, double y2, double x, double y, int k);

// Moves both end points by d along the left normal of P1 -> P2; positive d
// moves to the left of the direction of travel.
void Geom_Offset_Segment(double *x1, double *y1, double *x2, double *y2, double d);

// Extent of the n points along the direction angle: |max p - min p| with
// p = x cos(angle) + y sin(angle). 2e100 for n < 1.
double Geom_Projected_Width(int n, const double x[], const double y[], double angle);

// Projects the n points orthogonally onto the line through P1 and P2, in
// place: each keeps its along-coordinate and takes the across-coordinate of
// P1. Nothing for n < 1.
void Geom_Project_Points_On_Line(int n, double x[], double y[], double x1, double y1, double x2,
                                 double y2);

// Distance of P from the line P1P2: |sin a (x2 - px) + (py - y2) cos a| with
// the direction angle a of P1 -> P2.
double Geom_Point_Line_Distance(double px, double py, double x1, double y1, double x2,
                                double y2);

// a mirrored at b: 2 b - a.
double Geom_Mirror_Value(double a, double b);
