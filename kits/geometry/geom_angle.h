// geom_angle.h - angles of the geometry kit: the angle between two segments,
// the mean of two directions and the raising of an angle by whole turns.
//
// Angles are radians unless a name ends in _Deg. Zero tests round to a fixed
// number of decimals (see geom_conventions.h): 3 for degrees, 4 for radians.
// A value more than 1000 turns below zero is first reduced with fmod (adding
// turn after turn would take too long or, far enough out, never end); a
// value that is not finite is never raised.
#pragma once

// Angle between the directions P1 -> P2 and P3 -> P4 in 0..pi: with
// u = P2 - P1, w = P4 - P3 and q = (u.w)/sqrt(|u|^2 |w|^2) clamped to
// [-1, 1], atan2(sqrt(1 - q^2), q). 0 when a segment has zero length.
double Geom_Angle_Between_Segments(double x1, double y1, double x2, double y2, double x3,
                                   double y3, double x4, double y4);

// Mean direction of the directions a and b (degrees), bisecting the smaller
// arc between them; not negative. Each input is raised by 360 while it is
// below 0 to 3 decimals; inputs of 360 or more are not reduced.
// (350, 10) gives 0, (90, 180) gives 135, (-90, 0) gives 315.
double Geom_Mean_Direction_Deg(double a, double b);

// Geom_Mean_Direction_Deg for a and b in radians; the result in radians.
double Geom_Mean_Direction(double a, double b);

// a raised by 2 pi while it is below 0 to 4 decimals (so -0.00004 stays);
// values of 2 pi or more are returned unchanged, as is a value that is not
// finite.
double Geom_Normalise_Angle(double a);
