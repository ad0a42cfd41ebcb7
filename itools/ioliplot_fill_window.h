// ioliplot_fill_window.h - a filled rectangle with a rectangular window
// (a hole left blank), in the output list and in the plot file.
#pragma once

// The filled rectangle (x1, y1)-(x2, y2) as the record " 24" of
// Oliplot_Fill_Rectangle, then " 20  0" and, when the window (wx1, wy1)-
// (wx2, wy2) lies strictly inside the rectangle, a second " 24" record for
// the window (smaller x, larger y, larger x, smaller y; rotated and
// scaled). A window touching or crossing the edge is not written. With an
// open plot file and a filling of 0 or more, one hatched area with the
// window as its hole ("-area / 1 filling"), or without one ("-area / 0").
void Oliplot_Fill_Rectangle_Window(double x1, double y1, double x2, double y2, double wx1,
                                   double wy1, double wx2, double wy2);
