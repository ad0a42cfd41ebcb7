// screen_shapes.h - circles, elliptic arcs, filled triangles and the text
// style selection of the pixel drawing calls.
#pragma once

// Outline of the circle of `radius` pixels about (x, y), one pixel wide, in
// the foreground colour (midpoint circle). A radius of 0 paints the centre;
// a negative radius draws nothing.
void pxCrcl(int x, int y, int radius);

// Filled triangle (x0,y0), (x1,y1), (x2,y2) in the foreground colour,
// outline included.
void pxTri(int x0, int y0, int x1, int y1, int x2, int y2);

// Elliptic arc with the half-axes rx (horizontal) and ry (vertical) about
// the centre (x, y), one pixel wide in the current line type: from the
// direction of the start point (xs, ys) to the direction of the end point
// (xe, ye), counter-clockwise as the screen shows it (through the top from
// the right). `mode` is kept for the callers (always 1); a non-positive
// half-axis draws nothing.
void pxArc(int rx, int ry, int x, int y, int xs, int ys, int xe, int ye, int mode);

// Text style of the following pxText calls: the raster font number
// (Set_RFont), e.g. 2, 4096, 4097, 4098.
void pxSFnt(int style);
