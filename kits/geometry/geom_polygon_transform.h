// geom_polygon_transform.h - in-place transforms of a polygon: the parallel
// offset of its edges, the outward move of its vertices, scaling and
// widening about the centroid, and the choice of orientation.
//
// Point arrays and the slope rule as in geom_conventions.h. The centroid is
// the area centroid of the closed polygon (Geom_Polygon_Centroid); a polygon
// without area has none, and the operations that need it then leave the
// points unchanged.
#pragma once

// Moves every edge by d along its left normal (positive d: to the left of the
// direction of travel, outward for a clockwise polygon, inward for a
// counterclockwise one); each new vertex is the crossing of its two moved
// edges (the point moved along a straight run where they are parallel).
// n > 1: a closed polygon of n points; n < -1: an open polyline of -n points,
// whose end points move with their edges. |n| > 99 and |n| < 2 leave the
// points unchanged. The outline is not checked for crossed edges: an offset
// beyond the polygon's inner width gives one.
void Geom_Offset_Polygon(double x[], double y[], int n, double d);

// Moves each vertex by d along the bisector of its corner, away from the
// polygon for positive d (the side whose point at distance d lies outside
// the original outline). Result 0.
int Geom_Offset_Vertices(int n, double x[], double y[], double d);

// Scales the points by factor about the centroid. Result 0.
int Geom_Scale_Polygon(int n, double x[], double y[], double factor);

// Moves points left of the centroid (by more than 0.00005) left by dx, points
// right of it right by dx, and likewise in y with dy. With a negative dx a
// point that would pass the centroid's x stays where it was. Result 0.
int Geom_Widen_Polygon(int n, double x[], double y[], double dx, double dy);

// Reverses the point order (the first point becomes the last) when the signed
// area is negative; a zero area keeps the order.
void Geom_Orient_Counterclockwise(int n, double x[], double y[]);

// Reverses the point order when the signed area is positive.
void Geom_Orient_Clockwise(int n, double x[], double y[]);
