// screen.h - the screen: an in-memory picture with pixel drawing.
//
// The screen is NPIXEL_X x NPIXEL_Y = 1280 x 1024 pixels of RGB, fixed so that
// scripted coordinates repeat from run to run. Every px... call draws into it
// for real; Platform_Save_Screen writes it as a PNG. x grows to the right, y
// downwards, (0, 0) is the top-left pixel; rectangle corners are inclusive and
// may be given in any order. Drawing is clipped to the view (pxView), which is
// the whole screen at start.
//
// The picture and the drawing state (colour, line type, view) are guarded by
// one lock: a second thread (the busy indicator) may draw while the program
// runs. Each call is atomic; the drawing state is shared by all threads.
//
// Including this header also declares the calls the start-up makes with it
// (Init_RFont from font.h, Init_Prop_Sheets from sheet_base.h,
// Set_MouseWheel_Activity from input.h).
#pragma once

#include <cstdint>

#include "platform/gui/colour.h"
#include "platform/gui/font.h"
#include "platform/gui/input.h"
#include "platform/gui/sheet_base.h"

// Screen size in pixels (1280 x 1024; not changed at run time).
extern int NPIXEL_X;
extern int NPIXEL_Y;

// Opens graphics mode: the screen is cleared to the desktop background
// (GetORVColor(-1)) and the drawing state reset (colour black, solid lines,
// whole-screen view, background WHITE_CI). When the environment asks for a
// real window (window.h: DISPLAY set, K7_HEADLESS not set), the picture is
// shown in it from now on.
void Init_Grafik_Mode();

// Leaves graphics mode and closes a real window; the picture stays as it is.
void Exit_Grafik_Mode();

// 1 between Init_Grafik_Mode and Exit_Grafik_Mode, else 0.
int Platform_Grafik_Mode_Active();

// Foreground colour index for all following drawing; pxQFgc reads it back.
void pxFgc(int ci);
void pxQFgc(int *ci);

// Background colour index used by pxCls; pxCls fills the view with it.
void pxBgc(int ci);
void pxCls();

// Drawing operation of lines, dots and filled rectangles: 3 exclusive-or
// (each pixel's RGB is inverted by the foreground colour's bits, so drawing
// the same shape twice leaves the picture as it was), any other value
// replaces (the normal mode). Answers the previous operation (0 or 3).
// Graphics mode starts in the normal mode.
int pxSBop(int op);

// Filled rectangle in the foreground colour.
void pxRect(int x0, int y0, int x1, int y1);

// One-pixel line from (x0,y0) to (x1,y1), both ends included, in the current
// line type; the pattern starts afresh at (x0,y0).
void pxLine(int x0, int y0, int x1, int y1);

// Line of `width` pixels (a width-by-width square at every point of the
// one-pixel line); width <= 1 draws as pxLine.
void pxTkLn(int x0, int y0, int x1, int y1, int width);

// One pixel.
void pxDot(int x, int y);

// Filled polygon of n points (x[i], y[i]), closed from the last point to the
// first: pixels whose centre lies inside (even-odd rule) and the outline
// itself are painted. n < 2 or null arrays draw nothing.
void pxFill(int n, const int *x, const int *y);

// Fill style of pxFill: pxSUFA sets a user pattern of 16 rows of 16 bits
// (the low 16 bits of each int, most significant bit = leftmost pixel) and
// selects it: pxFill then paints only the pixels (x, y) whose bit
// 15 - x mod 16 of row y mod 16 is set, and its outline not at all. pxSFA(0)
// (and any value but 1) goes back to solid fills, pxSFA(1) selects the user
// pattern again. A null pattern selects solid fills. Graphics mode starts
// solid.
void pxSUFA(const int *rows);
void pxSFA(int style);

// Line type: 0 solid, 1 dotted (0xAAAAAAAA), 2 broken (0xFFF0FFF0),
// 3 dash-dot (0xFFE4FFE4); other values solid. pxSULn sets a user pattern of
// 32 bits, most significant bit first, one bit per pixel along the line.
void pxSLn(int type);
void pxSULn(unsigned int pattern);

// View (clip rectangle) for all drawing, cut to the screen; pxQVwp reads it
// back in the form pxView takes (null pointers skipped).
void pxView(int x0, int y0, int x1, int y1);
void pxQVwp(int *x0, int *y0, int *x1, int *y1);

// Buffered drawing: pxBuff(-1) answers the state without changing it, any
// other value sets it and answers the previous one. The picture is always
// current here; a real window shows it only at pxFlsh while the state is
// not 0.
int pxBuff(int state);

// Brings the drawing onto the screen: a real window shows the picture (the
// in-memory picture is always current).
void pxFlsh();

// Text in the selected raster font and the foreground colour; (x, y) is the
// left end of the baseline. Draws the first `len` bytes (up to a zero byte;
// len < 0: the whole text).
void pxText(int x, int y, const char *text, int len);

// Extent of the text as pxText would draw it at (0, 0) in the selected raster
// font: left 0, right = width (font.h says how it is measured), top =
// -ascent, bottom = descent. Null pointers are skipped; answers right - left.
int pxQTxX(const char *text, int len, int *left, int *top, int *right, int *bottom);

// Writes the picture as an 8-bit RGB PNG. Answers 0, or -1 when the file
// cannot be written.
int Platform_Save_Screen(const char *path);

// Copies a picture of width x height pixels (0xRRGGBB, rows `stride` pixels
// apart) with its top-left corner at (x, y), cut to the view.
void Platform_Put_Pixels(int x, int y, int width, int height, const uint32_t *rgb, int stride);

// RGB (0xRRGGBB) of one pixel, or -1 outside the screen.
int32_t Platform_Screen_Pixel(int x, int y);
