// screen_rect_copy.h - copying a screen rectangle into a caller's buffer and
// back (the hover painter saves what lies under a tip box this way).
//
// The buffer holds the rectangle as cut to the screen (four ints) and its
// pixels; pxQSvR tells how many bytes it needs.
#pragma once

// Bytes a copy of (x0, y0)..(x1, y1) (any corner order) needs.
int pxQSvR(int x0, int y0, int x1, int y1);

// Copies the rectangle into buffer, which holds pxQSvR(...) bytes.
void pxSvRc(int x0, int y0, int x1, int y1, void *buffer);

// Puts a copy made by pxSvRc back where it was taken. A buffer whose
// rectangle differs from (x0, y0)..(x1, y1) as cut to the screen, or null,
// changes nothing.
void pxStRc(int x0, int y0, int x1, int y1, const void *buffer);
