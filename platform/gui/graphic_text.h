// graphic_text.h - the library's graphic text: scalable text turned by any
// angle, with its own settings (character height, expansion, spacing,
// orientation), measured and drawn into the screen.
//
// How it is drawn: the glyphs of raster font 0 (font.h, 13 px) are scaled
// to the character height `h` pixels (h / 13 across the text, times the
// expansion along it) and turned by the orientation; a screen pixel is
// painted when its centre falls on an inked cell of the scaled glyph
// (nearest cell). Consecutive characters are `spacing * h` pixels apart on
// top of their scaled advances. Measures are unrounded pixels:
//   width  = sum of the scaled advances + spacing * h * (characters - 1)
//   ascent = font 0's ascent * h / 13, descent likewise.
// The settings stay until changed; graphics mode does not reset them.
#pragma once

// Expansion of the characters along the text (1 = as the font; default 1).
void pxExpF(double factor);

// Extra space between characters as a fraction of the character height
// (default 0).
void pxSpac(double spacing);

// Character height in pixels (default 13). Values not above 0 are ignored.
void pxChH(double height);

// Orientation of the text: the baseline runs in the screen direction
// (-cos angle, -sin angle) (y downwards), so pi reads left to right, pi / 2
// upwards and 0 is upside down. `slant` is the library's and is kept.
void pxOrnt(double angle, double slant);

// Measures the first `len` bytes (len < 0: up to the zero byte) with the
// current settings, in the text's own frame (x along the baseline from its
// start, y upwards), whatever the orientation; null arrays are skipped:
//   concat[2]: where a following text would start (width + spacing * h, 0);
//   size[2]:   width and height (ascent + descent);
//   box_x[4], box_y[4]: the corners lower left, lower right, upper right and
//              upper left: (0, -descent), (width, -descent), (width, ascent),
//              (0, ascent).
void pxQGTX(const char *text, int len, double *concat, double *size, double *box_x,
            double *box_y);

// Draws the text with the current settings in the foreground colour,
// aligned on the box (x0, y0)..(x1, y1) (any corner order; a point when both
// corners are equal). The alignment code: its upper bits 0xD0 centre the
// text on the box's middle, 0xE0 put its end on the box's right edge, any
// other value its start on the left edge; its low bits 1 put the text's top
// on the box's top, 2 its middle (half between ascent and descent) on the
// box's middle, 4 its bottom on the box's bottom, any other its baseline on
// the box's bottom. 210 (0xD2) centres the text on the box.
void pxGBTt(int x0, int y0, int x1, int y1, const char *text, int len, int align);

// The current settings (tests): null pointers skipped.
void Platform_Graphic_Text_Settings(double *expansion, double *spacing, double *height,
                                    double *angle);

// Back to the defaults (tests).
void Platform_Reset_Graphic_Text();
