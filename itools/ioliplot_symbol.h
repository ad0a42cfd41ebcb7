// ioliplot_symbol.h - the symbol catalogue of the drawing writer: eight
// small construction symbols drawn at a point, chosen by a type number.
//
//   0  layered block (three layers) to the left of a 4-unit strip that
//      ends at the point, with a dash-dotted centre line
//   1  the mirror image to the right, with a further block beyond it
//   2  hexagon of radius s/2 with a centre cross
//   3  double hexagon (inner radius s/4) with a centre cross
//   4  bar in side view with end ticks and an end hook
//   5  the bar without the hook
//   6  dot with a centre cross and a short leader
//   7  the dot without the leader
//
// Each symbol is one group of the open graphic block; it sets the fill
// patterns of the output list and, while a plot file is open, the plot
// pen, line type and filling of its parts. In a window whose y runs
// downwards the layers of types 0 and 1 keep their order on paper and the
// hook and leader turn to -y. Coordinates and s are world units; the strip
// width 4 and the block width 5 are fixed world lengths.
#pragma once

// Draws the symbol of type at (x, y) with size s; e is the extra bar length
// of types 4 and 5. reserved is not read. A type above 7 writes the group
// and its line width only.
void Oliplot_Symbol(int reserved, unsigned type, double s, double x, double y, double e);
