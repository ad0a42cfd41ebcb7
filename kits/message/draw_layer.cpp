// draw_layer.cpp - the world-to-pixel drawing layer (see draw_layer.h).
#include "kits/message/draw_layer.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "itools/frame_transform.h"
#include "itools/text_width.h"
#include "itools/util_alloc.h"
#include "platform/gui/screen.h"
#include "platform/gui/screen_glyphs.h"

// Draws figures and texts given in world coordinates straight to the screen. The five transform
// values here are shared by the whole layer: a figure sends its points through
// Draw_World_To_Pixel, rounds them and passes them to the px calls. Outlines are broken down into
// Draw_World_Line, which follows the current line width and style, while polygons and bands are
// filled through Fill_World_Points. The state persists between calls, so the transform and the
// line settings have to be set before the figures that depend on them. The last few text helpers
// take pixels and bypass the transform.
double DRAW_ORIGIN_X = 0.0;
double DRAW_ORIGIN_Y = 0.0;
double DRAW_ANGLE = 0.0;
double DRAW_SCALE_X = 1.0;
double DRAW_SCALE_Y = 1.0;
int DRAW_LINE_WIDTH = 1;
int DRAW_LINE_STYLE = 0;

namespace {
// Two limited values can still differ by 2^31, which no int holds, so differences of pixel
// coordinates need a wider type, as in Pixel_Line.
const int PIXEL_LIMIT = 1 << 30;
const int BOLD_BIT = 0x10000;
const double DEG5 = 5.0 * M_PI / 180.0;

// Truncation toward zero within the same limits as Draw_Round.
int Draw_Trunc(double v)
{
    // Only NaN differs from itself. It is caught here because converting it to int is undefined.
    if (!(v == v))
        return 0;
    return int(std::clamp(std::trunc(v), -double(PIXEL_LIMIT), double(PIXEL_LIMIT)));
}

// Transformed and rounded point.
void To_Grid(double x, double y, int *X, int *Y)
{
    Draw_World_To_Pixel(&x, &y);
    *X = Draw_Round(x);
    *Y = Draw_Round(y);
}

// The line rule of Draw_World_Line on rounded pixel points.
void Pixel_Line(int X1, int Y1, int X2, int Y2)
{
    const int w = DRAW_LINE_WIDTH;
    if (w == 0)
        return;
    // No style is set here: a thin line takes whatever Draw_Set_Line_Style last handed to pxSLn.
    if (w == 1) {
        pxLine(X1, Y1, X2, Y2);
        return;
    }
    if (w > 3 || DRAW_LINE_STYLE == 0) {
        pxTkLn(X1, Y1, X2, Y2, w);
        return;
    }
    if (w < 0)
        return;
    // Width 2 or 3 with a style: thin parallel lines keep the dashes crisp.
    const bool shift_y = (long long)X2 - X1 > (long long)Y2 - Y1;
    // Width 2 runs k = 1, 0 and width 3 runs k = 1, 0, -1, so the lines lie on or next to the true
    // one.
    for (int k = 1; k >= 2 - w; --k) {
        pxSLn(DRAW_LINE_STYLE);
        if (shift_y)
            pxLine(X1, Y1 + k, X2, Y2 + k);
        else
            pxLine(X1 + k, Y1, X2 + k, Y2);
    }
}

// Fills the n transformed, rounded points through arrays of the tools'
// allocator.
void Fill_World_Points(int n, const double *x, const double *y)
{
    // The second test keeps the byte count n * sizeof(int) below from overflowing.
    if (n <= 0 || n > INT_MAX / int(sizeof(int)))
        return;
    int *X = static_cast<int *>(Util_Realloc(nullptr, n * int(sizeof(int)), 0));
    int *Y = static_cast<int *>(Util_Realloc(nullptr, n * int(sizeof(int)), 0));
    for (int i = 0; i < n; ++i)
        To_Grid(x[i], y[i], &X[i], &Y[i]);
    pxFill(n, X, Y);
    Util_Free(&X);
    Util_Free(&Y);
}

void Set_Pattern(const int *rows)
{
    pxSUFA(rows);
}
} // namespace

int Draw_Round(double v)
{
    return std::clamp(Round_To_Grid(v), -PIXEL_LIMIT, PIXEL_LIMIT);
}

void Draw_Set_Transform(double x0, double y0, double angle, double sx, double sy)
{
    DRAW_ORIGIN_X = x0;
    DRAW_ORIGIN_Y = y0;
    DRAW_ANGLE = angle;
    DRAW_SCALE_X = sx;
    DRAW_SCALE_Y = sy;
}

double Draw_Scale_X()
{
    return DRAW_SCALE_X;
}

double Draw_Scale_Y()
{
    return DRAW_SCALE_Y;
}

void Draw_World_To_Pixel(double *x, double *y)
{
    if (!x || !y)
        return;
    // Both differences are taken before *x is overwritten, since the new y needs the old x as
    // well. With origin (10, 5), an angle of 90 degrees and both scales 2, the point (10, 8) has
    // dx = 0 and dy = 3 and lands on pixel (6, 0).
    const double dx = *x - DRAW_ORIGIN_X, dy = *y - DRAW_ORIGIN_Y;
    const double c = std::cos(DRAW_ANGLE), s = std::sin(DRAW_ANGLE);
    *x = (dx * c + dy * s) * DRAW_SCALE_X;
    *y = (dy * c - dx * s) * DRAW_SCALE_Y;
}

void Draw_Transform_Point(double *x, double *y)
{
    // A lone value is a length along one axis, so neither origin nor angle is applied to it.
    if (x && y)
        Draw_World_To_Pixel(x, y);
    else if (x)
        *x *= DRAW_SCALE_X;
    else if (y)
        *y *= DRAW_SCALE_Y;
}

void Draw_Pixel_To_World(double *x, double *y)
{
    if (!x || !y || DRAW_SCALE_X == 0.0 || DRAW_SCALE_Y == 0.0)
        return;
    // The steps are undone in reverse order: scale, rotation, origin. Pixel (6, 0) from the
    // example in Draw_World_To_Pixel gives u = 3 and v = 0, and so (10, 8) again.
    const double u = *x / DRAW_SCALE_X, v = *y / DRAW_SCALE_Y;
    const double c = std::cos(DRAW_ANGLE), s = std::sin(DRAW_ANGLE);
    *x = DRAW_ORIGIN_X + u * c - v * s;
    *y = DRAW_ORIGIN_Y + u * s + v * c;
}

double Draw_World_Distance(double x1, double y1, double x2, double y2)
{
    // The parameters are copies, so transforming them in place leaves the caller's values alone.
    // The origin cancels out, but with unequal scales the result depends on the direction of the
    // segment.
    Draw_World_To_Pixel(&x1, &y1);
    Draw_World_To_Pixel(&x2, &y2);
    return std::hypot(x2 - x1, y2 - y1);
}

void Draw_Set_Line_Width(int width)
{
    DRAW_LINE_WIDTH = width;
}

void Draw_Set_Line_Style(int style)
{
    DRAW_LINE_STYLE = style;
    pxSLn(style);
}

int Draw_Line_Style()
{
    return DRAW_LINE_STYLE;
}

void Draw_Set_Pattern_Dots()
{
    int rows[16];
    // Even rows set every second bit and odd rows stay empty, so a quarter of the pixels is set.
    for (int i = 0; i < 16; ++i)
        rows[i] = i % 2 == 0 ? 0x5555 : 0;
    Set_Pattern(rows);
}

void Draw_Set_Pattern_Grain()
{
    static const int GRAIN[4] = {0x0810, 0x0660, 0x9189, 0x6006};
    int rows[16];
    for (int i = 0; i < 16; ++i)
        rows[i] = GRAIN[i % 4];
    Set_Pattern(rows);
}

void Draw_Set_Pattern_Stripes()
{
    int rows[16];
    std::fill(rows, rows + 16, 0x1111);
    Set_Pattern(rows);
}

int Draw_Bit_Set_Init(Draw_Bit_Set *set, int n, int value)
{
    if (!set)
        return 0;
    // An earlier bits pointer is overwritten, not freed, so a record used before must have
    // released its array first.
    set->n = n;
    set->value = value;
    set->used = 0;
    set->bits = nullptr;
    if (n > 0) {
        // Calculated in double so that n + 7 cannot overflow. For n = 9 it gives 16 * 0.125 = 2
        // bytes.
        const int bytes = int(std::trunc((double(n) + 7.0) * 0.125));
        set->bits = static_cast<unsigned char *>(Util_Realloc(nullptr, bytes, 1));
    }
    return 0;
}

void Draw_World_Dot(double x, double y)
{
    Draw_World_To_Pixel(&x, &y);
    // Widths 1 and 2 both give r = 1 and set a single pixel; width 3 gives 1.5, rounded to 2, and
    // is the first to be filled.
    const int r = Draw_Round(DRAW_LINE_WIDTH / 2.0);
    if (r > 1) {
        int X[73], Y[73];
        // The radius is added after the transform, so the dot stays round even when the two scales
        // differ. The loop also writes index 72, which is why the arrays hold 73 values.
        for (int i = 0; i <= 72; ++i) {
            X[i] = Draw_Round(x + r * std::cos(DEG5 * i));
            Y[i] = Draw_Round(y + r * std::sin(DEG5 * i));
        }
        pxFill(72, X, Y);
    } else {
        pxDot(Draw_Trunc(x), Draw_Trunc(y));
    }
}

void Draw_World_Line(double x1, double y1, double x2, double y2)
{
    int X1, Y1, X2, Y2;
    To_Grid(x1, y1, &X1, &Y1);
    To_Grid(x2, y2, &X2, &Y2);
    Pixel_Line(X1, Y1, X2, Y2);
}

void Draw_World_Band(double x1, double y1, double x2, double y2, double width, const int *pattern)
{
    const double dx = x2 - x1;
    // These values serve a segment whose dx is within 1e-5 of zero, where the slope below would
    // divide by almost nothing.
    double co = 6.123233995736766e-17, si = 1.0; // cos and sin of 90 degrees
    if (dx <= -1e-5 || dx >= 1e-5) {
        // atan loses the direction of the segment, which does no harm because the band extends
        // equally to both sides.
        const double phi = std::atan((y2 - y1) / dx);
        co = std::cos(phi);
        si = std::sin(phi);
    }
    // Half the width along the normal. A band of width 2 from (0, 0) to (10, 0) has ox = 0 and oy
    // = 1, giving the corners (0, 1), (10, 1), (10, -1) and (0, -1).
    const double ox = si * width / 2.0, oy = co * width / 2.0;
    if (pattern)
        pxSUFA(pattern);
    // The corners run round the outline; exchanging two neighbours would make the sides cross.
    const double px[4] = {x1 - ox, x2 - ox, x2 + ox, x1 + ox};
    const double py[4] = {y1 + oy, y2 + oy, y2 - oy, y1 - oy};
    Fill_World_Points(4, px, py);
    if (pattern)
        pxSFA(0);
}

void Draw_World_Rect(double x1, double y1, double x2, double y2)
{
    // All four corners are transformed, so the outline turns with DRAW_ANGLE.
    Draw_World_Line(x1, y1, x2, y1);
    Draw_World_Line(x2, y1, x2, y2);
    Draw_World_Line(x2, y2, x1, y2);
    Draw_World_Line(x1, y2, x1, y1);
}

void Draw_World_Rect_Centred(double xc, double yc, double w, double h)
{
    const double x1 = xc - w / 2.0, y1 = yc - h / 2.0;
    Draw_World_Rect(x1, y1, x1 + w, y1 + h);
}

void Draw_World_Fill_Rect(double x1, double y1, double x2, double y2)
{
    int X1, Y1, X2, Y2;
    // Just two opposite corners are transformed, and pxRect receives nothing else, so it is not
    // told of any rotation.
    To_Grid(x1, y1, &X1, &Y1);
    To_Grid(x2, y2, &X2, &Y2);
    pxRect(X1, Y1, X2, Y2);
}

void Draw_World_Fill_Rect_Centred(double xc, double yc, double w, double h)
{
    const double x1 = xc - w / 2.0, y1 = yc - h / 2.0;
    Draw_World_Fill_Rect(x1, y1, x1 + w, y1 + h);
}

void Draw_World_Clear_Rect(double x1, double y1, double x2, double y2)
{
    int colour;
    pxQFgc(&colour);
    pxFgc(-1);
    Draw_World_Fill_Rect(x1, y1, x2, y2);
    pxFgc(colour);
}

void Draw_World_Circle(double xc, double yc, double r)
{
    double px[72], py[72];
    // The points lie on a circle in world units, so unequal scales show it as an ellipse.
    for (int i = 0; i < 72; ++i) {
        px[i] = xc + r * std::cos(DEG5 * i);
        py[i] = yc + r * std::sin(DEG5 * i);
    }
    for (int i = 1; i < 72; ++i)
        Draw_World_Line(px[i - 1], py[i - 1], px[i], py[i]);
    Draw_World_Line(px[71], py[71], px[0], py[0]);
}

void Draw_World_Disc(double xc, double yc, double r)
{
    int X[73], Y[73];
    for (int i = 0; i <= 72; ++i)
        To_Grid(xc + r * std::cos(DEG5 * i), yc + r * std::sin(DEG5 * i), &X[i], &Y[i]);
    pxFill(72, X, Y);
}

void Draw_World_Polygon(int n, const double *x, const double *y)
{
    if (n <= 0 || !x || !y)
        return;
    for (int i = 0; i < n; ++i) {
        // The last point joins back to the first, so callers need not repeat it.
        const int j = i + 1 < n ? i + 1 : 0;
        Draw_World_Line(x[i], y[i], x[j], y[j]);
    }
}

void Draw_World_Fill_Polygon(int n, const double *x, const double *y)
{
    if (!x || !y)
        return;
    Fill_World_Points(n, x, y);
}

void Draw_World_Text(double x, double y, const char *text, int font, int bold)
{
    if (!text)
        return;
    int X, Y;
    To_Grid(x, y, &X, &Y);
    // Pop_RFont selects the font and Push_RFont ends the selection, so a return added between them
    // would leave the font selected.
    Pop_RFont(font);
    pxText(X, Y, text, -1);
    if (bold != 0)
        pxText(X + 1, Y, text, -1);
    Push_RFont();
}

void Draw_World_Text_Plain(double x, double y, const char *text, int font)
{
    Draw_World_Text(x, y, text, font, 0);
}

void Draw_World_Text_Bold(double x, double y, const char *text, int font)
{
    Draw_World_Text(x, y, text, font, 1);
}

void Draw_World_Text_Right(double x, double y, const char *text, int font)
{
    if (!text)
        return;
    Pop_RFont(font);
    int X, Y;
    To_Grid(x, y, &X, &Y);
    // A text 40 wide starts at X - 38, or at X - 40 with the bold bit.
    const int b = (font & BOLD_BIT) ? 2 : 0;
    const int w = Measure_Text_Width_Font(text, font & ~BOLD_BIT);
    pxText(X - (w + b - 2), Y, text, -1);
    Push_RFont();
}

int Draw_Alignment_Code(int horizontal, int vertical)
{
    // The high digit comes from the horizontal value and the low one from the vertical. Horizontal
    // 0 also sets bit 8 in the low digit, so its 0xC, 0xA and 0x9 match the 0x4, 0x2 and 0x1 of
    // the other rows.
    const int row = horizontal == 0 ? 0xC0 : horizontal == 4 ? 0xD0 : 0xE0;
    if (horizontal == 0)
        return row | (vertical == 1 ? 0xC : vertical == 4 ? 0xA : 0x9);
    return row | (vertical == 1 ? 0x4 : vertical == 4 ? 0x2 : 0x1);
}

void Draw_World_Text_Aligned(double x, double y, const char *text, int font, int horizontal,
                             int vertical)
{
    if (!text)
        return;
    int X, Y;
    To_Grid(x, y, &X, &Y);
    Pop_RFont(font);
    pxBTxt(X - 5, Y - 5, X + 5, Y + 5, text, -1, Draw_Alignment_Code(horizontal, vertical));
    Push_RFont();
}

int Draw_Text_Width(const char *text, int font)
{
    return Measure_Text_Width_Font(text, font & ~BOLD_BIT) + ((font & BOLD_BIT) ? 5 : 3);
}

void Draw_Text_Field_Fill(int x, int y, double n, int colour)
{
    pxFgc(colour);
    // For x = 100, y = 50 and n = 5 the corners are (99, 53) and (140, 40).
    pxRect(x - 1, y + 3, Draw_Trunc(x + 8.0 * n), y - 10);
}

void Draw_Text_Field_Clear(int x, int y, double n)
{
    int colour;
    // Draw_Text_Field_Fill leaves its colour set, so the caller's colour is saved here and put
    // back afterwards.
    pxQFgc(&colour);
    Draw_Text_Field_Fill(x, y, n, GetORVColor(-1));
    pxFgc(colour);
}

void Draw_Text_Coloured(int x, int y, const char *text, int font, int colour)
{
    if (!text)
        return;
    int previous;
    pxQFgc(&previous);
    Pop_RFont(font);
    pxFgc(colour);
    pxText(x, y, text, -1);
    Push_RFont();
    pxFgc(previous);
}

void Draw_Text_State(int x, int y, const char *text, int font, int state)
{
    Draw_Text_Coloured(x, y, text, font, state == -1 ? -6 : state == 0 ? -1 : -9);
}
