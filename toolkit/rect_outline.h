// rect_outline.h - the one-pixel outline of a rectangle drawn straight onto
// the screen (boxes, frames of tooltips, squares of a running light).
#pragma once

// Draws the outline of (x0, y0)..(x1, y1) (any corner order) in the current
// colour, every pixel once, so that exclusive-or drawing of it twice leaves
// the picture as it was.
void Outline_Rect(int x0, int y0, int x1, int y1);
