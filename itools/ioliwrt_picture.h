// ioliwrt_picture.h - pictures of the output font embedded as small graphic
// blocks, and the bracketed line and rectangle markups that draw rules and
// shaded boxes inside a text line.
//
// A picture is record 27 of a graphic block: "27 0 height %FONT%\name", the
// name looked up among the pictures of the output font. The markups are
// written straight onto the stream, inside the text line being written:
// " ╬{╬L 0 a b c d} " a line and " ╬{╬R code a b c d} " a rectangle, a to d
// fractions of the line's width (a, b) and height (c, d); -1 spans the
// whole extent. Nothing is written for a missing stream.
#pragma once

#include <cstdio>

inline constexpr int VEV_PICTURE_PREFIX = 100; // bytes of the picture-name prefix

// The text put before the names of Vev_Embed_Picture (at most 99
// characters; empty at start; a null text empties it).
void Vev_Set_Picture_Prefix(const char *prefix);

// The picture (the prefix and name) in a block width_cm x height_cm, then
// 0.3 cm up. A line break in the name becomes a blank.
void Vev_Embed_Picture(FILE *stream, double width_cm, double height_cm, const char *name);
// The picture without prefix and with a frame around the block.
void Vev_Embed_Picture_Framed(FILE *stream, double width_cm, double height_cm, const char *name);

// A line from (a, c) to (b, d); c and d are clamped to 0 .. 1.
void Vev_Markup_Line(FILE *stream, double a, double b, double c, double d);
// A rule over the whole width at height y (clamped to 0 .. 1).
void Vev_Markup_Rule(FILE *stream, double y);
// Two rules at y - 0.1 and y + 0.1 (y clamped to 0 .. 1 first).
void Vev_Markup_Double_Rule(FILE *stream, double y);
// A rectangle from a to b across and from the smaller to the larger of c
// and d (both clamped to 0 .. 1) down, filled with pattern fill (a pattern
// above 64 is none: 0), framed when framed is set (code fill + 3840).
void Vev_Markup_Rect(FILE *stream, int framed, int fill, double a, double b, double c, double d);
// The same over the whole line.
void Vev_Markup_Rect_Full(FILE *stream, int framed, int fill);
