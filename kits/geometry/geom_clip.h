// geom_clip.h - clipping a polygon to the left side of a directed line.
#pragma once

// Keeps the part of the closed polygon (n points) to the left of the
// directed line from (lx[0], ly[0]) to (lx[1], ly[1]). Visiting the edges
// i -> i + 1 in order (the last back to point 0): point i is kept when its
// signed distance to the left of the line is above 0 to 4 decimals; then the
// edge's crossing with the line (Geom_Intersect_Line_Segment result 1) is
// added. A vertex on the line is thus not kept, but both edges meeting there
// report it as a crossing, so it stands twice in a row.
//
// *ox and *oy (null or an earlier result of the kit) are reallocated to hold
// exactly the *count points (up to two per edge); with no point both are
// released and null; the caller releases them with Util_Free. Null count, ox
// or oy gives 0 and touches nothing. Result 1 when the line crosses an edge,
// else 0 (a line that misses keeps all points or none).
int Geom_Clip_Half_Plane(int n, const double x[], const double y[], const double lx[2],
                         const double ly[2], int *count, double **ox, double **oy);
