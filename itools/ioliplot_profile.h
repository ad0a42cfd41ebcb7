// ioliplot_profile.h - value profiles of the drawing writer: a distribution
// of values over a position (a temperature or a stress over the height of
// a section) drawn inside a box, positions running upwards and values
// across.
//
// The profile is a hatched and outlined area between the value curve and
// its zero line, a scale line along the top edge with ticks and value
// labels at a rounded step (one significant digit of half the range), the
// name of the value written upright beside the profile and an optional
// title below it. Each call is one group of the open graphic block.
//
// The box (x1, y1)-(x2, y2), the text height th and the fixed offsets
// (0.02 .. 0.08) are world units. The value area spans from x1 + th - 0.04
// (its zero line for positive values) to x2. The caller's arrays are only
// read.
#pragma once

// Draws values[i] at positions[i] (the smallest position at the bottom of
// the box, the largest at its top). Returns 1 when drawn, 0 when nothing
// was written: n not within 2 .. 100, a position range, a value-area width
// or a box height (with a title, y1 is first raised by 1.3 th) below 0.1,
// null arrays.
int Oliplot_Value_Profile(double x1, double y1, double x2, double y2, const double positions[],
                          const double values[], int n, const char *value_name,
                          const char *title, double th);

// The same with the values spaced evenly over the box height; p_start and
// p_end give the position range (checked as above). The value name is the
// upright text of ioliplot_text.h, the title a centred point text.
int Oliplot_Value_Profile_Even(double x1, double y1, double x2, double y2, double p_start,
                               double p_end, const double values[], int n,
                               const char *value_name, const char *title, double th);
