// ioliplot_supports.h - level marks and support symbols of the drawing
// writer for structural sketches: the level mark (an inverted triangle on a
// level line with the level value and a note), the plain level triangle,
// the water-level mark, the hinged or sliding support and the fixed support
// with its ground strokes.
//
// Every symbol is one group of the graphic block. The size s is an output
// length; an offset (a, b) of the symbol means the world offset
// (a s sx / OLIPLOT_SCALE_X, b s sy / OLIPLOT_SCALE_Y) from its point, with
// sx = -1 when the window's x runs backwards and sy = -1 when its y runs
// downwards (else +1), so that the level marks and the hinged support keep
// their look on paper. The fixed support uses no such signs.
#pragma once

// Triangle with its apex on (x, y) and its base at offset 0.22 (fill
// pattern when fills are on), the level line from offset -0.17 to
// line_length (in units of s), level_text above left, note_text (smaller)
// above the line to the right. Null texts write empty texts.
void Oliplot_Level_Mark(double x, double y, double line_length, const char *level_text,
                        const char *note_text, int pattern, double s);

// The level triangle alone (filled with pattern 64 when filled is not 0 and
// fills are on) with the text above left.
void Oliplot_Level_Triangle(double x, double y, const char *text, int filled, double s);

// A filled level triangle with two short lines below its apex.
void Oliplot_Water_Level(double x, double y, const char *text, double s);

// Triangle with its apex on (x, y), turned by angle_deg degrees clockwise
// (y up); with sliding a line just beyond its base, with hinge a small
// filled circle on the point.
void Oliplot_Support(double x, double y, double angle_deg, int pattern, int hinge, int sliding,
                     double s);

// Base line of 0.3 s through (x, y), turned by angle_deg degrees clockwise
// (y up), with six strokes on its upper side.
void Oliplot_Fixed_Support(double x, double y, double angle_deg, double s);
