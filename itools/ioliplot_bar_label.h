// ioliplot_bar_label.h - the distribution label of a group of reinforcing
// bars in a reinforcement plan: the distribution line between two points,
// end lines across it, 45 degree ticks at both ends, and four label lines
// across its middle (steel area per unit length, diameter and spacing with
// the diameter sign, the values C and V, steel grade and bar mark).
#pragma once

// Steel grades 0 .. 2: "BSt 220/340", "BSt 420S", "BSt 500S".
inline constexpr int BAR_LABEL_GRADE_COUNT = 3;
// Bar diameters 0 .. 11: 6, 8, 12, 14, 16, 18, 20, 22, 25, 28, 0, 0 mm.
inline constexpr int BAR_LABEL_DIAMETER_COUNT = 12;

// One group for the bars from (x1, y1) to (x2, y2); size is an output
// length. Points less than 5 world units apart write nothing. area in
// cm2 per unit length, spacing in cm, c_value in m (written in cm); the
// grade line carries " Nr. <mark>" for a mark of 1 or more. A grade or
// diameter index outside its table writes "?" in its place.
void Oliplot_Bar_Distribution(double x1, double y1, double x2, double y2, double size,
                              int grade_index, int diameter_index, double spacing, double area,
                              double c_value, double v_value, int mark_number);
