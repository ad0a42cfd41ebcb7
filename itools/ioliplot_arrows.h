// ioliplot_arrows.h - arrow symbols of the drawing writer: the axis arrow
// with its base tick and label, the general arrow in three styles, the same
// with a label behind its tail, the arrow between two points and the moment
// arrow (an arc with a head at its end).
//
// Every symbol is one group of the graphic block (Oliplot_Open_Group ..
// Oliplot_Close_Group), so the text angle it sets is undone at its end.
// Coordinates and lengths are world units unless called output lengths;
// angles are radians counter-clockwise from the world x axis.
//
// Local frame of the general arrow (tip at the origin, pointing along +u),
// for head length H, head width W and shaft S:
//   P0 (0, 0) tip, P1 (-H, -W/2), P2 (-H, W/2) head corners, P3 (-S, 0)
//   tail, P4 (-H, 0) middle of the head base.
// Styles: 0 open head (lines P0-P3, P0-P1, P0-P2); 1 outlined head (line
// P4-P3, closed polyline P0 P1 P2); 2 filled head (" 20  55", or " 20  0"
// with fills off, line P4-P3, the head area only with fills on); any other
// style draws nothing.
#pragma once

// Arrow from the base point (x, y) in the direction angle; length is an
// output length. Line width 4, solid, text height 0.25 length, style " 8 6";
// a cross tick at the base, the label (may be null: no text) centred just
// beyond the tip; the head only with fills on.
void Oliplot_Axis_Arrow(double x, double y, double length, double angle, const char *label);

// General arrow with its tip at (x, y) pointing along angle. (The arrow
// between two points with an open head is the six-argument form of
// ioliplot_shapes.h.)
void Oliplot_Arrow(double x, double y, double angle, double shaft, double head_length,
                   double head_width, int style);

// As the general arrow, with the label (may be null) behind the tail at
// (-shaft - head_width, 0); text_height is an output length. The label's
// alignment follows the angle reduced to [0, 2 pi): right end at the point
// below pi/4 and from 7 pi/4, centred above it up to 3 pi/4, left end up to
// 5 pi/4, centred below it up to 7 pi/4. A non-finite angle draws nothing
// (only the group records).
void Oliplot_Arrow_Label(double x, double y, double angle, double shaft, double head_length,
                         double head_width, int style, double text_height, const char *label);

// Arrow with its tail on (x2, y2) and its tip on (x1, y1).
void Oliplot_Arrow_To(double x1, double y1, double x2, double y2, double head_length,
                      double head_width, int style);

// Arc about (x, y) of radius |radius| from the angle start to end (radians);
// with a label (not null, not empty) an arrow head continues the arc's end
// along its tangent and carries the label; without one the arc has no head.
void Oliplot_Moment_Arrow(double x, double y, double radius, double start, double end,
                          double head_length, double head_width, int style, double text_height,
                          const char *label);
