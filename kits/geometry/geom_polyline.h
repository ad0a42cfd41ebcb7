// geom_polyline.h - intersections of a line, a segment or a second polyline
// with a polyline, and the self-crossings of a polyline.
//
// Point arrays, the closed flag (0 open: n - 1 segments i -> i+1; nonzero
// closed: n segments, the last from point n - 1 back to point 0), the
// tolerance T and the rounded comparisons are those of geom_conventions.h.
//
// Result arrays: the allocating forms take the addresses of the caller's two
// array pointers (each null or an earlier result of the kit), reallocate them
// with Util_Realloc, and leave them holding exactly the points found; with no
// point found both are released and null. The caller releases a result with
// Util_Free. The _Fixed forms write at most 10 points into caller arrays of at
// least 10 entries and never allocate. Null out-pointers give 0.
#pragma once

// Crossings of the infinite line through (lx[0], ly[0]) and (lx[1], ly[1])
// with the segments in order (Geom_Intersect_Line_Segment result 1; a segment
// along the line gives no point). A point equal to the one accepted just
// before it in x and y to 6 decimals is dropped, so a vertex between two
// visited segments counts once; point 0 of a closed outline can count twice.
// Result: the number of points.
int Geom_Intersect_Line_Polyline(int n, const double x[], const double y[], int closed,
                                 const double lx[2], const double ly[2], double **ox,
                                 double **oy);
// The same into ox[0..9], oy[0..9], comparing with the previous point to 5
// decimals; the scan ends at 10 points.
int Geom_Intersect_Line_Polyline_Fixed(int n, const double x[], const double y[], int closed,
                                       const double lx[2], const double ly[2], double ox[],
                                       double oy[]);

// Crossings of the segment P1P2 with the segments in order
// (Geom_Intersect_Lines of the polyline's segment and P1P2). Of a closed
// outline the last point is dropped when it equals the first exactly; no
// other duplicates are removed (a crossing at an inner vertex counts twice).
int Geom_Intersect_Segment_Polyline(int n, const double x[], const double y[], int closed,
                                    double x1, double y1, double x2, double y2, double **ox,
                                    double **oy);
// The same into ox[0..9], oy[0..9] without any duplicate removal; the scan
// ends at 10 points. 0 for an open polyline of fewer than 2 points.
int Geom_Intersect_Segment_Polyline_Fixed(int n, const double x[], const double y[], int closed,
                                          double x1, double y1, double x2, double y2,
                                          double ox[], double oy[]);

// Crossings of polyline A with polyline B in the order of A's segments, each
// segment's crossings in the order of B's segments. A point equal (exactly)
// to the last stored one at the start of a segment's crossings is skipped: B
// crossed at a vertex of A counts once. The result grows with the points
// found (two polylines can cross up to (nA - 1)(nB - 1) times).
int Geom_Intersect_Polylines(int nA, const double xA[], const double yA[], int closedA, int nB,
                             const double xB[], const double yB[], int closedB, double **ox,
                             double **oy);

// Number of crossings of the polyline with itself: pairs of segments k < j
// that are not parallel and whose crossing point lies within both (to 5
// decimals) and is neither end point of segment k (to 5 decimals).
int Geom_Count_Self_Intersections(int n, const double x[], const double y[], int closed);
