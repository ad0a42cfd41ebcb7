// geom_circle.h - circles of the geometry kit: the lens of two overlapping
// circles, a circle against a line, a segment, a ray and a polyline, a point
// against a circle, and the regular polygon of a circle's area.
//
// A circle is its centre (cx, cy) and radius r; lines, segments and rays are
// two points x[2], y[2] (geom_segment.h); rounded comparisons to 5 decimals
// as in geom_conventions.h. Nothing fails: no intersection is a count of 0.
#pragma once

// Lens of two circles of radii r1, r2 whose centres lie d apart. The outputs
// are first set to 0. Result 0 when the circles are apart (r1 + r2 < d).
// Otherwise 1 with depth = r1 + r2 - d (the overlap along the line of the
// centres), chord = length of the common chord and area = area of the lens;
// a circle wholly inside the other gives its own area and depth = chord = its
// diameter. Touching circles give 1 with area, depth and chord 0.
int Geom_Circle_Overlap(double r1, double r2, double d, double *area, double *depth,
                        double *chord);

// The lens area of Geom_Circle_Overlap; 0 when the circles are apart.
double Geom_Circle_Overlap_Area(double r1, double r2, double d);

// The line through (x[0], y[0]) and (x[1], y[1]) against the circle. Result 0
// (outputs untouched) when the line passes more than 0.000005 outside;
// 1 when it touches to 5 decimals (both outputs hold the foot point of the
// centre); else 2, the point nearer point 0 along the direction 0 -> 1 first.
int Geom_Intersect_Line_Circle(double cx, double cy, double r, const double x[2],
                               const double y[2], double ix[2], double iy[2]);

// The two line points of Geom_Intersect_Line_Circle that lie within the
// segment (each coordinate between the ends, to 5 decimals), written from
// position 0 on; the outputs are first set to 0. A tangent line gives 0. With
// with_ends = 0 a segment whose start is the first line point, or whose end
// is the second (to 5 decimals), gives no point at all. Result: 0 .. 2.
int Geom_Intersect_Circle_Segment(double cx, double cy, double r, const double x[2],
                                  const double y[2], int with_ends, double ix[2], double iy[2]);

// Geom_Intersect_Circle_Segment with with_ends = 1.
int Geom_Intersect_Circle_Segment_Ends(double cx, double cy, double r, const double x[2],
                                       const double y[2], double ix[2], double iy[2]);

// The circle against the ray from point 0 through point 1, cut at a far point
// beyond the circle (1000 times the largest of 1000, the magnitudes of the
// coordinates and |centre| + r). Result as Geom_Intersect_Circle_Segment_Ends.
int Geom_Intersect_Circle_Ray(double cx, double cy, double r, const double x[2],
                              const double y[2], double ix[2], double iy[2]);

// The circle against the n - 1 segments of the open polyline, each segment's
// points (with its ends) in their order. *ix and *iy (null or an earlier
// result of the kit) are reallocated to hold exactly the points found, up to
// 2 (n - 1); with none, or n < 2, both are released and null. The caller
// releases them with Util_Free. Null ix or iy gives 0. Result: the count.
int Geom_Intersect_Circle_Polyline(int n, const double x[], const double y[], double cx,
                                   double cy, double r, double **ix, double **iy);

// The same into the caller's arrays of at least 11 entries; the scan ends
// after the segment that takes the count above 9, so at most 11 points.
int Geom_Intersect_Circle_Polyline_Fixed(int n, const double x[], const double y[], double cx,
                                         double cy, double r, double ix[], double iy[]);

// 2 when the distance of P from the centre equals r to 5 decimals, 1 when it
// is less, 0 when it is more.
int Geom_Point_In_Circle(double cx, double cy, double r, double px, double py);

// The regular n-gon of the circle's area (circumradius r sqrt(phi / sin phi),
// phi = 2 pi / n), counterclockwise from the point on the positive x axis of
// the centre, into the caller's arrays of n entries. Result 0; n < 1 writes
// nothing and gives 0; n = 1 or 2 (no polygon) write nothing and give -1.
int Geom_Circle_To_Polygon(double r, double cx, double cy, int n, double x[], double y[]);
