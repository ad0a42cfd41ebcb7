// ioliplot_measure.h - the measurement arrow, the section line and bold
// text of the drawing writer.
//
// Coordinates are world units; the direction angle a of a line is
// Compute_Segment_Angle of its two points. The measurement arrow and the
// section line are one group each, so the text angle they set is undone at
// their end.
#pragma once

// Line from (x1, y1) to (x2, y2) with open heads (strokes of 0.35 output
// units at 18 degrees) at both ends, text height 0.25. The upper text stands
// 0.2 output units left of the line's middle (written even when empty); the
// lower text 0.2 right of it, or, when the upper text is empty, in a gap of
// the line of strlen(lower) * 0.0625 output units either side of the middle
// (at most half the line, so that the line never runs back past its ends).
// Null texts count as empty.
void Oliplot_Measure_Arrow(double x1, double y1, double x2, double y2, const char *upper_text,
                           const char *lower_text);

// Dash-dot section line with end strokes of 2 |size| output units (left of
// the direction for a positive size, right for a negative one), filled view
// triangles at their outer ends (fills on) and the labels beyond them. A null
// label leaves its end bare; an empty one draws stroke and triangle only.
void Oliplot_Section_Line(double x1, double y1, double x2, double y2, double size,
                          const char *label1, const char *label2);

// The text four times, 0.01 output units apart in x and y; in the plot file
// inside "-opengroup" / "-closegroup". No group records in the output list.
void Oliplot_Bold_Text(double x, double y, const char *text);
