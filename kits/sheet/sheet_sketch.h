// sheet_sketch.h - small explanatory sketches of the input-sheet kit: one
// global affine transform from drawing units to pixels of the current area
// (SHEET_AREA), and lines, frames, circles, arcs, polygons, filled discs
// and dimension lines drawn through it.
//
// With the initial transform (scale 1, angle 0, no shift) drawing units are
// pixels: the field builders rely on that, so a caller that changes the
// transform for a sketch sets it back (0, 0, 0, 1) before building fields.
//
// The operations only append items to the current area; nothing is drawn
// directly. Lines use SHEET_TEXT_COLOUR, fills SHEET_BACKGROUND. Every pixel
// coordinate is the transformed value rounded half away from zero.
#pragma once

// ---- Transform state ---------------------------------------------------------------

extern double SHEET_SKETCH_SCALE; // S, pixels per drawing unit (1)
extern double SHEET_SKETCH_ANGLE; // A, rotation in radians (0)
extern double SHEET_SKETCH_X0;    // X0, x shift in pixels (0)
extern double SHEET_SKETCH_Y0;    // Y0, y shift in pixels (0)
extern int SHEET_SKETCH_LINES;    // line items only while exactly 1 (1)

// Points of Sheet_Draw_Arc: one full turn in steps of 5 degrees, plus one.
const int SHEET_ARC_POINTS = 73;

// Drawing units to pixels, in place: u = S x - X0, v = S y - Y0,
// x' = u cos A + v sin A, y' = v cos A - u sin A.
void Sheet_To_Pixels(double *x, double *y);
// The inverse: x' = (x cos A - y sin A + X0) / S, y' = (x sin A + y cos A +
// Y0) / S. A scale of 0 has no inverse: the point stays unchanged.
void Sheet_From_Pixels(double *x, double *y);
void Sheet_Set_Transform(double x0, double y0, double angle, double scale);
double Sheet_Transform_Scale();
// Distance of the two transformed points (S times the drawing distance).
double Sheet_Scaled_Length(double x0, double y0, double x1, double y1);
void Sheet_Set_Draw_Lines(int on);
// Puts the transform and the lines flag back to program start (tests).
void Sheet_Reset_Sketch();

// ---- Shapes --------------------------------------------------------------------------

// A line item; nothing unless SHEET_SKETCH_LINES is 1.
void Sheet_Draw_Line(double x0, double y0, double x1, double y1);
// Four lines: (x0,y0)-(x1,y0), (x1,y0)-(x1,y1), (x1,y1)-(x0,y1), (x0,y1)-(x0,y0).
void Sheet_Draw_Frame(double x0, double y0, double x1, double y1);
// A filled rectangle in SHEET_BACKGROUND (not affected by the lines flag).
void Sheet_Fill_Rect(double x0, double y0, double x1, double y1);
// A closed polygon of 72 lines through the points at k x 5 degrees.
void Sheet_Draw_Circle(double cx, double cy, double r);
// An open polyline at a0, a0 + 5 degrees, ... while below a1 (nothing unless
// a1 > a0). At most SHEET_ARC_POINTS points are taken: a span of a full
// turn or more draws the whole circle once; 72 points are closed back to the
// first as for the circle.
void Sheet_Draw_Arc(double cx, double cy, double r, double a0, double a1);
// The closed outline through n points (nothing for n < 1; n = 1 a single
// zero-length line).
void Sheet_Draw_Polygon(int n, const double x[], const double y[]);
// A filled disc made of rectangles about the vertical diameter, the angle
// step pi/32 below r = 10, pi/64 below 100, else pi/128 (drawing units).
void Sheet_Fill_Disc(double cx, double cy, double r);
// A filled polygon: the pixel corners go into SHEET_POLYGON and a custom box
// drawn by Sheet_Draw_Polygon_Box is added. n < 1 draws nothing and keeps
// the buffer.
void Sheet_Fill_Polygon(int n, const double x[], const double y[]);
// A dimension line between two points, 5 pixels longer than the segment at
// each end, with two extension lines from 5 pixels on one side of it to
// `extension` pixels on the other. Kind 1 takes x0 and x1 in pixels, kind 0
// y0 and y1, kind 3 both points; other kinds take drawing units. The lines
// flag does not apply; a scale of 0 draws nothing.
void Sheet_Draw_Dimension(int kind, double x0, double y0, double x1, double y1,
                          double extension);
