// ioliplot_diagram.h - x-y diagrams of the drawing writer in the output
// list: the diagram axes and the quick plot.
//
// The diagram axes open a "#SHOWGRAFIC" block sized from a Diagram_Axes
// record (paper size and margins in output units, value ranges, axis
// directions, tick steps, grid, titles) and draw both axes through the
// origin with arrow heads, titles, ticks, tick labels and an optional dashed
// grid. The caller then draws its curves with the primitives of ioliplot.h
// in value coordinates and ends the block with Oliplot_Diagram_End:
//   Oliplot_Diagram_Begin -> curves -> Oliplot_Diagram_End.
// The quick plot writes a complete small block for a polyline of points.
//
// Tick labels carry the fewest decimals (0 to 4) that write the step
// exactly (0.25 -> 2, 2.5 -> 1, 2 -> 0). An axis that would get more than
// OLIPLOT_MAX_DIAGRAM_TICKS ticks gets none.
#pragma once

#include <cstdio>

// Most ticks on one axis.
inline constexpr int OLIPLOT_MAX_DIAGRAM_TICKS = 1000;

struct Diagram_Axes {
    double width;         // paper width of the block, output units (5.0)
    double height;        // paper height, output units (5.0)
    double margin_top;    // added at the window's second y edge (0.5)
    double margin_right;  // added at the window's second x edge (0.5)
    double margin_bottom; // added at the window's first y edge (0.5)
    double margin_left;   // added at the window's first x edge (0.5)
    double x_min, x_max;  // value range of the x axis (0, 100)
    double y_min, y_max;  // value range of the y axis (0, 100)
    int x_direction;      // 1: x grows from the window's first to its second edge; else reverse (1)
    int y_direction;      // 0: y grows from the first to the second edge; else reverse (0)
    double x_step, y_step; // tick spacing in values; 0 or less: no ticks (-1, -1)
    int grid;             // not 0: dashed grid lines at the ticks (0)
    char x_title[100];    // title at the end of the x axis
    char y_title[100];    // title at the end of the y axis
};

// 1 while a diagram is open or none was refused; 0 after
// Oliplot_Diagram_Begin refused empty ranges.
extern int OLIPLOT_DIAGRAM_ON;

// Sets the defaults given with the fields; returns record.
Diagram_Axes *Diagram_Axes_Init(Diagram_Axes *record);

// Opens the block on stream and draws the axes. 0 when done; 1 when
// nothing was written because x_max - x_min or y_max - y_min, rounded to
// three decimals, is 0 or less (OLIPLOT_DIAGRAM_ON becomes 0).
int Oliplot_Diagram_Begin(FILE *stream, const Diagram_Axes *record);
// Writes the block end " -1" while OLIPLOT_DIAGRAM_ON is 1.
void Oliplot_Diagram_End();

// A block of its own with the polyline of the n points (xs[i], ys[i]) and
// the two axes through the origin, scaled so that the ranges with the
// origin included fill width x height output units, with one output unit
// of margin on every side. x_direction 1 and y_direction 0 let the values
// grow to the right and upwards. Nothing is written while
// OLIPLOT_DIAGRAM_ON is 0, for null arrays, or when a range with the origin
// included is empty; n < 2 writes the axes only. The direction fields of
// the drawing state are not changed.
void Oliplot_Quick_Plot(FILE *stream, int n, const double xs[], const double ys[],
                        int x_direction, int y_direction, double width, double height);
