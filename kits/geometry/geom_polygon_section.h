// geom_polygon_section.h - section values of a closed polygon: centroid,
// area, perimeter, first and second moments, product moment and the
// equivalent rectangle on the principal axes.
//
// A polygon is n points in x[] and y[], closed implicitly (point n - 1 joins
// point 0). With c_i = x_i y_(i+1) - x_(i+1) y_i (indices modulo n) the
// signed values follow the orientation: counter-clockwise points give
// positive area and moments, clockwise ones the moments negated. The sums run
// in long double and are stored as double. Moments are about the origin of
// the coordinates; lengths in the caller's unit (areas its square, ...).
#pragma once

// Centroid (xc, yc) = (sum c_i (x_i + x_(i+1)), sum c_i (y_i + y_(i+1)))
// / 6 / A with A = sum c_i / 2. NaN for both when the polygon has no area
// (n < 3, collinear points) or an array is null. Result: 0.
int Geom_Polygon_Centroid(int n, const double x[], const double y[], double *xc, double *yc);

struct Geom_Centroid {
    double xc;
    double yc;
};

// The centroid as a pair.
Geom_Centroid Geom_Polygon_Centroid_Point(int n, const double x[], const double y[]);

// |sum c_i / 2|; 0 for n < 1.
double Geom_Polygon_Area(int n, const double x[], const double y[]);

// Sum of the lengths of the n edges, the closing edge included; 0 for n < 1.
double Geom_Polygon_Perimeter(int n, const double x[], const double y[]);

// S_x = integral of y dA = sum c_i (y_i + y_(i+1)) / 6.
double Geom_Polygon_Moment_X(int n, const double x[], const double y[]);
// S_y = integral of x dA = sum c_i (x_i + x_(i+1)) / 6.
double Geom_Polygon_Moment_Y(int n, const double x[], const double y[]);
// I_x = integral of y^2 dA = sum c_i (y_i^2 + y_i y_(i+1) + y_(i+1)^2) / 12.
double Geom_Polygon_Inertia_X(int n, const double x[], const double y[]);
// I_y = integral of x^2 dA = sum c_i (x_i^2 + x_i x_(i+1) + x_(i+1)^2) / 12.
double Geom_Polygon_Inertia_Y(int n, const double x[], const double y[]);
// I_xy = integral of x y dA
//      = sum c_i (2 x_i y_i + x_i y_(i+1) + x_(i+1) y_i + 2 x_(i+1) y_(i+1)) / 24.
double Geom_Polygon_Inertia_XY(int n, const double x[], const double y[]);

// Rectangle of the polygon's area and of the ratio of its principal moments.
// The polygon is first moved in place so that its centroid is the origin.
// With I_x, I_y, I_xy about the centroid: angle = atan(2 I_xy / (I_x - I_y))/2
// (radians, the principal axis of I_1), I_1,2 = (I_x + I_y)/2
// +- (cos 2 angle (I_x - I_y)/2 + sin 2 angle I_xy), h = sqrt(sqrt(I_1/I_2) A),
// b = A / h. Equal principal moments (I_x = I_y, I_xy = 0: a square, a
// regular polygon) give angle 0 and b = h = sqrt(A). A polygon without area
// (n < 3, collinear points) leaves the arrays untouched and gives NaN for all
// three results. Result: 0.
int Geom_Polygon_Equivalent_Rectangle(int n, double x[], double y[], double *b, double *h,
                                      double *angle);
