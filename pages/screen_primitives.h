// screen_primitives.h - drawing routines of the section picture and its
// sketches over the pixel calls: circles and rings as n-gons, rectangles,
// aligned text, moment, force and pointer arrows, arrowheads, corner
// fillets, marked lines and arc segments.
//
// Screen coordinates are integer pixels, x to the right, y downwards.
// Colours are palette indices; a negative colour switches off the part it
// would draw. Real values become pixels by truncation towards zero, cut to
// the int range (Round_Pixel, itools/rounding.h, where named). Angles of the
// arrows are radians from +x towards the top of the screen; their sine and
// cosine are snapped by Snap_Unit_Value. Angles of Px_Arc_Segment are
// degrees from the screen's left towards its bottom (the section picture's
// y to the left, z down). Routines that change the colour restore it,
// except Px_Marked_Line, which leaves black selected. Nothing returns an
// error; a non-finite angle draws nothing.
#pragma once

// 0 when |v| < 0.001, else 1 when |v - 1| < 0.001, else -1 when
// |v + 1| < 0.001, else v.
double Snap_Unit_Value(double v);

// Circle of radius r about (xc, yc) as an n-gon (point 0 at xc + r; a
// negative r turns it by half a turn): filled in `fill` (>= 0), outlined
// with lines of `width` in `line` (both >= 0). More than 64 chords, or
// fewer than 1, draw nothing.
void Px_Fill_Circle(int xc, int yc, int r, int n, int fill, int width, int line);

// Circle of radius R, or, when r has the sign of R and |r| < |R|, the ring
// between R and r, as n-gons: one polygon fill leaves the hole empty, and
// both circles are outlined. More than 64 chords, or fewer than 1, draw
// nothing.
void Px_Draw_Circle_Ring(int xc, int yc, int R, int r, int n, int fill, int width, int line);

// Filled rectangle; nothing for a negative colour.
void Px_Fill_Rect(int x0, int y0, int x1, int y1, int colour);

// Text in style 4098 (size 1, 4.5 px per character), 4097 (size 2, 8 px)
// or 4096 (other sizes, 6.5 px); align 1: the text ends at x. Colour < 0
// keeps the current one. A null text draws nothing.
void Px_Text(int x, int y, const char *text, int align, int colour, int size);

// Curved moment arrow of diameter `size` about (x, y), head at the end
// (direction != 0) or at the start, optional label (null: none).
void Px_Moment_Arrow(int x, int y, int size, int direction, const char *text, double angle);

// Straight arrow of `length` centred on (x, y) along `angle`, head 5 px
// beyond one end (15 px long, 10 wide), optional label.
void Px_Force_Arrow(int x, int y, int length, int direction, const char *text, double angle);

// Arrow from (x, y) outwards against `angle` over `length`, head at the far
// end, optional label.
void Px_Pointer_Arrow(int x, int y, int length, const char *text, double angle);

// Filled arrowhead, tip at (x, y), 15 px long and 10 wide.
void Px_Arrow_Head(int x, int y, double angle);

// Corner fillet of radius r at the corner (x, y); quadrant 0 edges right and
// up, 1 up and left, 2 left and down, 3 down and right. Filled in `fill`
// (>= 0), edges of `width` (>= 0) in the fill colour and the arc in black.
void Px_Fill_Fillet(int x, int y, int r, int quadrant, int fill, int width);

// Black line with open-circle marks at both ends and an optional label:
// placement 0 above the middle, 1 beside a vertical line, 2 below the
// middle, other: none. Leaves black selected.
void Px_Marked_Line(int x0, int y0, int x1, int y1, const char *text, int placement);

// Arc of radius r about (xc, yc) in 11.25-degree steps from the step at or
// below `start` to the step at or below start + sweep (degrees), at most
// the 33 points of a full circle: the region between arc and chord filled
// in `fill` (>= 0), the arc drawn in `line` with `width` (both >= 0).
// A sweep below 0.001 draws nothing.
void Px_Arc_Segment(int xc, int yc, int r, double start, double sweep, int fill, int line,
                    int width);
