// ioliplot_loads.h - load symbols of the drawing writer for structural
// sketches: vertical and horizontal point loads with a value label, uniform
// and trapezoidal line loads drawn as rows of filled arrows between a base
// line and a tail line with a boxed label, flow arrows along a line whose
// direction follows the sign of a linearly varying value, and linearly
// varying line loads acting in x, in y or normal to a member.
//
// Coordinates and load lengths are world units, text heights output
// lengths. The point, uniform and trapezoidal loads are one group each;
// the flow arrows and the varying line loads write no group of their own
// (each of their arrows is the open arrow of ioliplot_shapes.h, a group).
//
// The number of arrows follows the data (about five per output unit for a
// uniform load, one per 300 or 200 world units along a line); a symbol that
// would need more than OLIPLOT_MAX_LOAD_ARROWS arrows draws none of them,
// only its lines and label, so that a tiny unit or a huge extent cannot
// flood the output list.
#pragma once

// Most arrows one load symbol draws.
inline constexpr int OLIPLOT_MAX_LOAD_ARROWS = 2000;

// Arrow with its tip on (x, y) and its tail length above it (below in a
// window whose y runs downwards, so that it points down on paper); with
// fills off it has no head. The label (null or empty: none) stands
// centred 1.5 head lengths beyond the tail.
void Oliplot_Point_Load_Vertical(double x, double y, double length, const char *label);
// The same turned by 90 degrees: tail to the right of the tip on paper.
void Oliplot_Point_Load_Horizontal(double x, double y, double length, const char *label);

// Filled arrows with their tips on P1-P2 and their tails length above it
// (n + 1 arrows, n = (x2 - x1) OLIPLOT_SCALE_MAX 5 cut, at least 2), the
// base and tail lines, and the label (may be null) on a blank box in the
// middle. Nothing when |x2 - x1| < 0.00001.
void Oliplot_Uniform_Load(double x1, double y1, double x2, double y2, double length,
                          double text_height, const char *label);
// As the uniform load with the arrow length varying linearly from length1
// at P1 to length2 at P2, ten times fewer arrows. Both lengths point down
// on paper also in a window whose y runs downwards.
void Oliplot_Trapezoid_Load(double x1, double y1, double x2, double y2, double length1,
                            double length2, double text_height, const char *label);

// The line P1-P2 and n open arrows covering it (one per 300 world units,
// at least one); the value runs linearly from start_value at P1 towards
// end_value at P2; an arrow points towards P2 where the value is
// positive, else back towards P1. With end_value exactly 0 the row stops at
// the first value within 0.000001 of 0.
void Oliplot_Flow_Arrows(double x1, double y1, double x2, double y2, double start_value,
                         double end_value);

// Linearly varying line loads on P1-P2: the line, the tail line displaced
// by the load values, and open arrows with their tips on the n + 1
// stations of the line (one every 200 world units, at least two). The
// tail of the arrow with value v is displaced by (-v, 0) (load in x),
// (0, v) (load in y) or v along the left normal of P1 -> P2.
void Oliplot_Line_Load_X(double x1, double y1, double x2, double y2, double start_value,
                         double end_value);
void Oliplot_Line_Load_Y(double x1, double y1, double x2, double y2, double start_value,
                         double end_value);
void Oliplot_Line_Load_Normal(double x1, double y1, double x2, double y2, double start_value,
                              double end_value);
