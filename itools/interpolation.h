// interpolation.h - linear interpolation between two points, between two
// segments that belong to two parameter values, and in one- and two-way
// tables.
#pragma once

// Writes to *out the y at x on the line through (x1, y1) and (x2, y2) and
// returns 1 when x lies on the segment, 0 when not. The segment test is
// (x - x1) * (x2 - x) >= -0.0001 * |y| (a tolerance that grows with |y|).
// x1 and x2 within 1e-6: y is the mean of y1 and y2 when x is within 1e-6 of
// x1; away from x1 a vertical segment (|y2 - y1| >= 1e-6) writes 0 and returns
// 0, a single point writes y1 + (x - x1) and tests it as above.
int Interpolate_Linear(double x1, double y1, double x2, double y2, double x, double *out);
// The same routine under the name the calculation run uses.
int Interpolate_Between_Points(double x1, double y1, double x2, double y2, double x, double *out);

// Two-way interpolation. Segment A runs from (ax1, ay1) to (ax2, ay2) and
// belongs to the parameter p1, segment B from (bx1, by1) to (bx2, by2) to p2.
// mode 1: x is given in *x_io; ya and yb on A and B at x are interpolated
// linearly in the parameter at p and the value goes to *y_io.
// Any other mode: y is given in *y_io; the x values on A and B are used and
// the value goes to *x_io.
// Result 1 when the coordinate lies on both segments and p between p1 and p2
// (each with the tolerance 0.0001 * |value| of Interpolate_Linear), else 0.
// A segment parallel to the wanted axis away from the coordinate, or
// p1 == p2 (within 1e-6) with p away from them and different values, write 0
// and give 0. p1 == p2 with p at them gives the mean of the two values.
int Interpolate_Between_Segments(double p1, double ax1, double ax2, double ay1, double ay2,
                                 double p2, double bx1, double bx2, double by1, double by2,
                                 double p, double *y_io, double *x_io, int mode);

// Interpolates at x in a table of rows rows of stride doubles; the key of row
// k is table[k * stride + key_column], its value table[k * stride +
// value_column]. Keys ascend or descend (direction from the first and the last
// key). Without extrapolation x beyond the ends by more than 1e-5 takes the
// end row's value. Bracketing values within 1e-5 give the first of them;
// equal keys with different values give 1e100 with the sign of x.
// One row gives that row's value; no row (or no table) gives 0.
double Interpolate_Table(const double *table, int rows, int stride, double x,
                         int key_column, int value_column, int extrapolate);

// Two-way table: a header row and rows data rows of columns + 1 doubles each.
// Header places 1..columns hold the column keys (searched for y), place 0 of
// each data row its row key (searched for x). The two bracketing columns are
// interpolated at x with Interpolate_Table, then the two results at y with
// the same rules. One column gives its interpolation at x; none gives 0.
double Interpolate_Table_2D(const double *table, int rows, int columns, double x, double y,
                            int extrapolate);

// Linear interpolation in n points given in any order. The points are
// sorted by x (neighbours whose x agree at 4 decimals keep their input
// order); at at or below the first x the first two points are used, else
// the first pair x_k <= at <= x_(k+1), else the last two (extrapolation).
// n below 1 gives 0, n = 1 y[0]. A pair of equal x values gives its second
// y when both y are equal, else the sentinel 1e100 for at >= 0 and -1e100
// below: callers test for it.
double Interpolate_Unordered(int n, const double *x, const double *y, double at);
