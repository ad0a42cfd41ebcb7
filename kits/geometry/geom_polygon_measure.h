// geom_polygon_measure.h - measures relating two polygons (the length of one
// outline inside another, the overlap area by grid sampling), the bounding
// box of a point array and the corners of a rectangle.
//
// Polygons are closed point arrays (geom_conventions.h). A point counts as
// inside polygon B whenever Geom_Point_In_Polygon answers nonzero: points on
// B's boundary count as inside, and so does every point when B has no points
// (that test answers -1 for them).
#pragma once

// Length of A's closed outline (n points, from the edge n - 1 -> 0 on) that
// lies inside polygon B (m points). Each edge of A is cut at its crossings
// with B's edges (lines by the slope rule, within both to 5 decimals); of
// the crossings in the order of B's edges a last one equal to the first (B's
// first vertex, met by its first and last edges) is dropped, the others are
// taken in their order along the edge. The pieces from an inside end to the
// nearest crossing and between pairs of crossings add up: an edge with no
// crossing counts whole when both its ends are inside. 0 for n < 1.
double Geom_Length_Inside_Polygon(int n, const double x[], const double y[], int m,
                                  const double bx[], const double by[]);

// Common area of polygons A (n points) and B (m points) by sampling the cell
// centres of a grid over the bounding box of both: 100 cells along its
// shorter side, along the longer one 100 times the ratio of the sides, at
// most 200. Each centre inside A and B adds its cell's area to *area (first
// set to 0); *width and *height are the extent of the counted centres
// (-2e100 when none counted). A box without extent (no points, or all in
// one place) gives area 0 and width and height -2e100. Result 1 when the
// area is above 0, else 0.
int Geom_Overlap_Area_Sampled(int n, const double x[], const double y[], int m,
                              const double bx[], const double by[], double *area, double *width,
                              double *height);

// The area of Geom_Overlap_Area_Sampled when it answers 1, else 0.
double Geom_Overlap_Area(int n, const double x[], const double y[], int m, const double bx[],
                         const double by[]);

// Corners of the w x h rectangle centred at (cx, cy), counterclockwise from
// the lower left, into x[4], y[4].
void Geom_Rectangle_Corners(double w, double h, double cx, double cy, double x[4], double y[4]);

// Smallest and largest x and y of the n points; with n <= 0 the minima stay
// 1e100 and the maxima -1e100. Result 0.
int Geom_Bounding_Box(int n, const double x[], const double y[], double *x_min, double *y_min,
                      double *x_max, double *y_max);
