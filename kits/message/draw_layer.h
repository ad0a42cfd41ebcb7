// draw_layer.h - the world-to-pixel drawing layer of the message kit:
// figures given in world coordinates (metres in the bar routines) drawn on
// the screen through one global transform, with a line width and style,
// three fill patterns, texts at world points and a few text helpers that
// work in pixels.
//
// The transform maps a world point (x, y) to the pixel point (X, Y) with
// dx = x - DRAW_ORIGIN_X, dy = y - DRAW_ORIGIN_Y, a = DRAW_ANGLE:
//   X = (dx cos a + dy sin a) DRAW_SCALE_X
//   Y = (dy cos a - dx sin a) DRAW_SCALE_Y
// Every figure rounds the pixel values half away from zero (Draw_Round)
// before drawing; only the one-pixel dot truncates. Nothing is stored per
// figure: the layer draws at once into the screen (or the buffer chosen
// with pxBuff).
#pragma once

// ---- Transform and drawing state (persist until changed) ----
extern double DRAW_ORIGIN_X; // world point drawn at pixel (0, 0)
extern double DRAW_ORIGIN_Y;
extern double DRAW_ANGLE;    // rotation of the view, radians
extern double DRAW_SCALE_X;  // pixels per world unit; negative mirrors
extern double DRAW_SCALE_Y;
extern int DRAW_LINE_WIDTH;  // pixels; 0 draws no lines (initially 1)
extern int DRAW_LINE_STYLE;  // line type of pxSLn; 0 solid

// A bit set whose use is its holder's (Draw_Bit_Set_Init initialises it).
struct Draw_Bit_Set {
    int n;               // number of bits
    int value;           // the holder's value, stored unchanged
    int used;            // set to 0
    unsigned char *bits; // ceil(n / 8) zero bytes from Util_Realloc, or null
};

// Sets the five transform values.
void Draw_Set_Transform(double x0, double y0, double angle, double sx, double sy);
double Draw_Scale_X();
double Draw_Scale_Y();

// World point to pixels in place (unrounded). Null pointers: nothing.
void Draw_World_To_Pixel(double *x, double *y);

// As Draw_World_To_Pixel when both are given; with only x, x *= sx; with
// only y, y *= sy (a length along one axis); nothing when both are null.
void Draw_Transform_Point(double *x, double *y);

// Pixels back to the world point in place: u = X / sx, v = Y / sy,
// x = x0 + u cos a - v sin a, y = y0 + u sin a + v cos a. With a zero scale
// the point is left unchanged (no inverse exists).
void Draw_Pixel_To_World(double *x, double *y);

// Pixel distance of the two transformed points (unrounded).
double Draw_World_Distance(double x1, double y1, double x2, double y2);

void Draw_Set_Line_Width(int width);
// Sets DRAW_LINE_STYLE and hands it to pxSLn.
void Draw_Set_Line_Style(int style);
int Draw_Line_Style();

// User fill patterns (pxSUFA): dots, grain, stripes.
void Draw_Set_Pattern_Dots();
void Draw_Set_Pattern_Grain();
void Draw_Set_Pattern_Stripes();

// Initialises the record: n, value, used = 0 and ceil(n / 8) zero bytes
// (trunc((n + 7) / 8)). n <= 0 allocates nothing (bits = null). Answers 0.
int Draw_Bit_Set_Init(Draw_Bit_Set *set, int n, int value);

// A pixel value rounded half away from zero and limited to +-2^30, so that
// the small offsets the figures add stay in the int range (points far off
// the screen are drawn towards the limit; NaN gives 0).
int Draw_Round(double v);

// ---- Figures in world coordinates ----

// A dot of DRAW_LINE_WIDTH: r = width / 2 rounded half away from zero;
// r > 1 fills a 72-gon of radius r pixels, else sets the pixel of the
// truncated point.
void Draw_World_Dot(double x, double y);

// A line in DRAW_LINE_WIDTH and DRAW_LINE_STYLE: width 0 nothing, 1 pxLine,
// above 3 or style 0 pxTkLn; width 2 or 3 with a style draws `width`
// parallel thin lines (offsets 1, 0, -1), each restarting the style, shifted
// in y when X2 - X1 > Y2 - Y1 (signed), else in x. A negative width with a
// style draws nothing.
void Draw_World_Line(double x1, double y1, double x2, double y2);

// A filled quadrilateral of world width `width` centred on the segment;
// `pattern` (16 rows, or null) is set as the user fill for it and solid fill
// restored afterwards.
void Draw_World_Band(double x1, double y1, double x2, double y2, double width, const int *pattern);

// Outlines of the rectangle (x1, y1)..(x2, y2) / centred on (xc, yc).
void Draw_World_Rect(double x1, double y1, double x2, double y2);
void Draw_World_Rect_Centred(double xc, double yc, double w, double h);

// Filled rectangles (pxRect of the two rounded corners).
void Draw_World_Fill_Rect(double x1, double y1, double x2, double y2);
void Draw_World_Fill_Rect_Centred(double xc, double yc, double w, double h);

// The rectangle filled in the panel background (colour index -1); the
// drawing colour stays.
void Draw_World_Clear_Rect(double x1, double y1, double x2, double y2);

// Circle as 72 segments (5 degrees each) / filled 72-gon.
void Draw_World_Circle(double xc, double yc, double r);
void Draw_World_Disc(double xc, double yc, double r);

// Closed outline / filled polygon of n points; nothing for n <= 0.
void Draw_World_Polygon(int n, const double *x, const double *y);
void Draw_World_Fill_Polygon(int n, const double *x, const double *y);

// ---- Texts at a world point, in raster font `font` (selected for the call)
// ----

// pxText at the rounded point; bold != 0 draws it again 1 pixel right.
void Draw_World_Text(double x, double y, const char *text, int font, int bold);
void Draw_World_Text_Plain(double x, double y, const char *text, int font);
void Draw_World_Text_Bold(double x, double y, const char *text, int font);

// The text ending at the point: drawn at X - (w + b - 2), w its width in the
// font without the bold bit 0x10000, b = 2 with that bit, else 0.
void Draw_World_Text_Right(double x, double y, const char *text, int font);

// pxBTxt in the box (X - 5, Y - 5)..(X + 5, Y + 5) with the alignment code
// of horizontal (0, 4, other: rows) and vertical (1, 4, other: columns):
//   0: 0xCC 0xCA 0xC9;  4: 0xD4 0xD2 0xD1;  other: 0xE4 0xE2 0xE1.
void Draw_World_Text_Aligned(double x, double y, const char *text, int font, int horizontal,
                             int vertical);
int Draw_Alignment_Code(int horizontal, int vertical);

// ---- Texts in pixels (no transform) ----

// Width in the font without the bold bit, plus 5 with the bit, else plus 3.
int Draw_Text_Width(const char *text, int font);

// The box of an n-character text whose baseline is y (8 pixels per
// character): pxRect(x - 1, y + 3, trunc(x + 8 n), y - 10) in `colour`
// (which stays the drawing colour).
void Draw_Text_Field_Fill(int x, int y, double n, int colour);

// The same box in the panel background; the drawing colour stays.
void Draw_Text_Field_Clear(int x, int y, double n);

// pxText in the font and colour; font and drawing colour stay.
void Draw_Text_Coloured(int x, int y, const char *text, int font, int colour);

// Draw_Text_Coloured in colour index -6 for state -1, -1 for state 0 and
// -9 for any other state.
void Draw_Text_State(int x, int y, const char *text, int font, int state);
