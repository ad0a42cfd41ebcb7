// draw_annotation.h - arrows, axis crosses and dimension lines of the
// world-to-pixel drawing layer (draw_layer.h).
//
// Head sizes are given in world units; the sizes of the axis cross and of
// the dimension lines' overshoots and text offsets are pixels, turned into
// world units with the layer's scales so that they look the same at every
// drawing scale. A dimension's length label writes lengths below 1 in
// hundredths (centimetres when the world unit is the metre) and longer ones
// with two decimals; a remaining half hundredth becomes a small "5" behind
// the number.
#pragma once

#include <cstddef>

// The three corners of an arrow head from P1 to P2 (tip first, then the two
// back corners): a = min(h, |P1P2|) long and b = min(w, a) wide, so the
// head is never longer than the arrow nor wider than it is long.
void Draw_Arrow_Head(double x1, double y1, double x2, double y2, double h, double w, double hx[3],
                     double hy[3]);

// A shaft from P1 to P2 (Draw_World_Line) and the head at P2: filled = 1 a
// filled triangle, otherwise two lines from the back corners to the tip.
void Draw_World_Arrow(double x1, double y1, double x2, double y2, double h, double w, int filled);

// Two filled arrows from the origin (x0, y0) along the frame turned by
// `angle`: lengths lx, ly are pixels (divided by `scale`, pixels per world
// unit); heads 10 pixels long and 8 wide; the labels in raster font 4096 at
// the arrow ends, 6 pixels off. A scale of 0 draws nothing.
void Draw_World_Axis_Cross(double x0, double y0, const char *x_label, const char *y_label,
                           double lx, double ly, double angle, double scale);
// The same; the two integers have no effect.
void Draw_World_Axis_Cross_2(double x0, double y0, const char *x_label, const char *y_label, int,
                             int, double lx, double ly, double angle, double scale);

// A dimension between P1 and P2: the dimension line 5 pixels longer at each
// end, extension lines from 5 pixels before the points to `e_px` pixels
// beyond them (all thin lines), the text centred 10 pixels off the line and
// the small text beside it, in graphic text (expansion 0.7, spacing 0.1,
// heights 12 and 8.4, turned with the dimension; those settings stay set).
// mode 0: y1 and y2 are view offsets in pixels, mode 1: x1 and x2 are, any
// other mode: all four are world coordinates. A zero scale draws nothing.
void Draw_World_Dimension(int mode, double x1, double y1, double x2, double y2, const char *text,
                          const char *small_text, double e_px);

// The label of a length: `text` (at least 24 bytes) and `small_text` (at
// least 2 bytes, "5" or empty). With L the length rounded to 3 decimals,
// l = 100 L, m = trunc(l + 0.0001) and r the fraction l - m rounded to 2
// decimals: below 1 the text is "%.0f" of l, or "%d" of m with the small
// "5" when 0.25 <= r < 0.74999; from 1 on m grows by one when
// l - 0.75 - m (rounded to 2 decimals) is not negative and the text is
// "%.2f" of m / 100, with the small "5" on the same condition. Answers 0 (and
// empty texts) for L below 0.01, else 1.
int Draw_Dimension_Label(double length, char *text, size_t text_size, char *small_text,
                         size_t small_size);

// A dimension labelled with the length of P1P2, measured in the world (the
// view offsets of modes 0 and 1 are converted first). Answers 0 and draws
// nothing for a length below 0.01, else 1.
int Draw_World_Dimension_Length(int mode, double x1, double y1, double x2, double y2, double e_px);
