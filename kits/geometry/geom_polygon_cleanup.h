// geom_polygon_cleanup.h - clean-up passes that drop points of a polygon in
// place. The kept points move to the front in their order; the entries
// behind the returned count stay as they were.
#pragma once

// Drops every point where the outline turns clockwise (for a counterclockwise
// polygon its reflex corners), judged once from the input neighbours (cyclic);
// collinear points stay. Result: the points that remain (0 for n < 1).
int Geom_Remove_Right_Turns(int n, double x[], double y[]);

// Drops every point equal to its successor (the last point's successor is
// point 0) in x and y to 5 decimals. When all points are equal the arrays
// stay as they were and the result is 0. Result: the points that remain.
int Geom_Remove_Duplicate_Points(int n, double x[], double y[]);
