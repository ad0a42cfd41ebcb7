// geom_point_in_polygon.h - the geometry kit's point-in-polygon test by ray
// casting.
//
// The kit's own rule with T = 0.00001 and the slope rule of
// geom_conventions.h; the general tools' Point_In_Polygon
// (itools/geometry.h) uses another tolerance band and answers only 0 or 1.
#pragma once

// Where (px, py) lies with respect to the closed polygon of n points:
// -1 bad arguments (null x or y, n < 1), 0 outside (also for n < 3),
// 1 inside, 2 on the boundary (within T of a vertex or of an edge's line
// where the ray meets that edge).
//
// The ray runs from P towards a far point F to the upper right of every
// vertex (2 x_max, or 1 when x_max <= 0.5; y likewise); crossings with
// Q.x >= px and Q.y >= py are counted. A ray through a vertex abandons the
// pass and turns F (x by 1.5 after odd passes, y by 1.5 after even ones);
// after five abandoned passes the answer is 0.
int Geom_Point_In_Polygon(int n, const double x[], const double y[], double px, double py);
