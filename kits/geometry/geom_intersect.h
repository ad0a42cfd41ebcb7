// geom_intersect.h - intersections of two lines, two segments, a ray and a
// segment, a line and a segment, and the overlap of two parallel segments.
//
// Lines follow the slope rule and the tolerance T = 0.00001, in-range tests
// round to 5 decimals (8 for Geom_Intersect_Line_Segment); see
// geom_conventions.h. The first segment or line is P1P2, the second P3P4.
// Nothing fails: parallel and disjoint cases are told by the result code.
#pragma once

// Crossing point of the infinite lines P1P2 and P3P4. Result 1 when they are
// parallel (x = y = 0 written), 0 when the crossing point was written.
int Geom_Line_Crossing_Point(double x1, double y1, double x2, double y2, double x3, double y3,
                             double x4, double y4, double *x, double *y);

// Crossing of the segments P1P2 and P3P4. The crossing point of the two lines
// is written whether or not it lies within the segments (0, 0 for parallel
// lines). Result 1 when its x and y lie within both segments (ends included,
// to 5 decimals), else 0.
int Geom_Intersect_Lines(double x1, double y1, double x2, double y2, double x3, double y3,
                         double x4, double y4, double *x, double *y);

// As Geom_Intersect_Lines for the ray from P1 through P2, cut at the far
// point at distance D = 1000 max(1000, |coordinates|) from P1.
int Geom_Intersect_Ray_Segment(double x1, double y1, double x2, double y2, double x3, double y3,
                               double x4, double y4, double *x, double *y);

// The line through (lx[0], ly[0]) and (lx[1], ly[1]) against the segment
// (sx[0], sy[0]) - (sx[1], sy[1]). Result 1: the crossing point (written) lies
// within the segment to 8 decimals; 2: the segment is parallel and its first
// point lies on the line to 8 decimals (x = y = 0 written); 0 otherwise.
int Geom_Intersect_Line_Segment(double *x, double *y, const double lx[2], const double ly[2],
                                const double sx[2], const double sy[2]);

// Overlap of two parallel segments taken as the diagonals of their bounding
// boxes (each coordinate pair is ordered first, so a falling segment becomes
// the rising diagonal of its box). Result 1 when the slopes agree within T
// and the boxes overlap; the overlap's corners are then written. Result 0 for
// slopes that differ (outputs untouched) or disjoint boxes. Two horizontal
// segments overlap only at exactly the same height.
int Geom_Boxes_Overlap(double x1, double y1, double x2, double y2, double x3, double y3,
                       double x4, double y4, double *x_low, double *y_low, double *x_high,
                       double *y_high);
