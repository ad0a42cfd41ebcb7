// geom_conventions.h - tolerances, rounded comparisons and the slope rule
// shared by every plane operation of the geometry kit.
//
// The kit keeps its own tolerances; they are not those of the general tools'
// geometry (itools/geometry.h):
// - T = 0.00001. A difference d is zero within T when -T < d < T (both
//   bounds strict). It decides whether a segment is vertical (x2 - x1 zero
//   within T) and whether two slopes are equal.
// - Rounded comparison to k decimals: R_k(v) = Round_To_Decimals(v, k). v is
//   below 0 when R_k(v) < 0, at most 0 when R_k(v) <= 0, 0 when R_k(v) = 0;
//   a equals b when R_k(|a - b|) = 0.
// - In-range test to k decimals: v lies between a and b (either order, ends
//   included) when R_k(a - v) <= 0 and R_k(v - b) <= 0, or R_k(b - v) <= 0
//   and R_k(v - a) <= 0.
// - Slope rule for the line through P1, P2: vertical when x1 - x2 is zero
//   within T (slope marker 1e100); otherwise m = (y2 - y1)/(x2 - x1) and
//   c = y1 - m x1. Two lines are parallel when both are vertical or both are
//   not and m1 - m2 is zero within T; a vertical and a non-vertical line never
//   are.
#pragma once

#include "itools/rounding.h"

// Tolerance of the kit's zero tests.
inline constexpr double GEOM_T = 0.00001;
// Slope of a vertical line.
inline constexpr double GEOM_VERTICAL_SLOPE = 1e100;

// 1 when -GEOM_T < d < GEOM_T.
inline int Geom_Zero_Within_T(double d)
{
    return d > -GEOM_T && d < GEOM_T;
}

// R_k(v) < 0, R_k(v) <= 0, R_k(v) > 0 and R_k(v) = 0 (compared in units of
// 10^-k, which answers as Round_To_Decimals does).
inline int Geom_Below_Zero(double v, int k)
{
    return Round_To_Decimal_Units(v, k) < 0.0;
}
inline int Geom_At_Most_Zero(double v, int k)
{
    return Round_To_Decimal_Units(v, k) <= 0.0;
}
inline int Geom_Above_Zero(double v, int k)
{
    return Round_To_Decimal_Units(v, k) > 0.0;
}
inline int Geom_Is_Zero(double v, int k)
{
    return Round_To_Decimal_Units(v, k) == 0.0;
}

// 1 when a equals b to k decimals: R_k(|a - b|) = 0.
inline int Geom_Equal(double a, double b, int k)
{
    return Geom_Is_Zero(a > b ? a - b : b - a, k);
}

// 1 when v lies between a and b to k decimals, ends included.
inline int Geom_Between(double v, double a, double b, int k)
{
    return (Geom_At_Most_Zero(a - v, k) && Geom_At_Most_Zero(v - b, k)) ||
           (Geom_At_Most_Zero(b - v, k) && Geom_At_Most_Zero(v - a, k));
}

// A line by the slope rule: vertical flag, slope m (GEOM_VERTICAL_SLOPE when
// vertical) and intercept c (0 when vertical), with its first point.
struct Geom_Line {
    int vertical; // 1 when x1 - x2 is zero within T
    double m;     // slope
    double c;     // intercept at x = 0
    double x1;    // first point of the line
    double y1;
};

// The line through P1 and P2 by the slope rule.
Geom_Line Geom_Make_Line(double x1, double y1, double x2, double y2);

// 1 when the two lines are parallel by the slope rule, else 0.
int Geom_Lines_Parallel(const Geom_Line &a, const Geom_Line &b);

// Crossing point of two lines that are not parallel, by the slope rule: both
// non-vertical x = (c2 - c1)/(m1 - m2), y = m1 x + c1; a vertical first line
// x = x1, y = y3 + m2 (x1 - x3) with P3 the second line's first point; a
// vertical second line x = x3, y = m1 x3 + c1.
void Geom_Line_Crossing(const Geom_Line &a, const Geom_Line &b, double *x, double *y);
