// screen_primitives.cpp - drawing routines of the section picture and its
// sketches (circles, rings, rectangles, text, arrows, fillets, arcs).
#include "pages/screen_primitives.h"

#include <cmath>
#include <cstring>

#include "frame/screen_palette.h"
#include "itools/rounding.h"
#include "platform/gui/font.h"
#include "platform/gui/screen.h"
#include "platform/gui/screen_glyphs.h"
#include "platform/gui/screen_shapes.h"

namespace {
// Turns shapes into integer pixel points and hands them to the px calls. Points are computed in
// double, cut to int by _Px, then filled as one polygon and outlined line by line. The selected
// colour is shared state: the filling routines and Px_Text save it with pxQFgc and put it back
// last, and fills come before outlines so that the lines stay on top. The arrow routines set no
// colour, so they draw in whatever the caller has selected; they share _Head for the filled tip.
const double PI = 3.141592653589793;
const double TEN_DEGREES = 0.17453292519943295;
const unsigned char DOT_MASK[5] = {0x70, 0xF8, 0xF8, 0xF8, 0x70};

// Truncation towards zero, cut to the int range (NaN: 0).
int _Px(double v)
{
    // NaN and the range limits are tested before the cast because converting such a double to int
    // is undefined in C++.
    if (std::isnan(v))
        return 0;
    if (v >= 2147483647.0)
        return 2147483647;
    if (v <= -2147483648.0)
        return -2147483647 - 1;
    return static_cast<int>(v);
}

// The n points of a circle of radius r about (xc, yc), point 0 at xc + r.
void _Circle_Points(int xc, int yc, int r, int n, int *x, int *y)
{
    // With n = 4, r = 10 and centre (50, 50) the points are (60, 50), (50, 60), (40, 50), (50,
    // 40): clockwise on the screen, since y grows downwards.
    for (int k = 0; k < n; ++k) {
        double a = 2.0 * PI * k / n;
        x[k] = _Px(double(xc) + r * std::cos(a));
        y[k] = _Px(double(yc) + r * std::sin(a));
    }
}

// Closed outline of the n points.
void _Outline(const int *x, const int *y, int n, int width)
{
    // At k = n the index k % n wraps to 0, which draws the closing side.
    for (int k = 1; k <= n; ++k)
        pxTkLn(x[k - 1], y[k - 1], x[k % n], y[k % n], width);
}

// The filled triangle of an arrowhead: tip T, base centre B, half width 5
// across the direction (s, co).
void _Head(int tx, int ty, double bx, double by, double half, double s, double co)
{
    // On the screen the arrow runs along (co, -s), so (s, co) is perpendicular to it and leads
    // from the base centre to the two base corners.
    pxTri(tx, ty, _Px(bx + half * s), _Px(by + half * co), _Px(bx - half * s), _Px(by - half * co));
}
} // namespace

double Snap_Unit_Value(double v)
{
    // Snapping keeps nearly axis-parallel shapes straight and saves a pixel from truncation: 50 *
    // 0.9998 = 49.99 would become 49, while the snapped factor gives 50.
    if (std::fabs(v) < 0.001)
        return 0.0;
    if (std::fabs(v - 1.0) < 0.001)
        return 1.0;
    if (std::fabs(v + 1.0) < 0.001)
        return -1.0;
    return v;
}

void Px_Fill_Circle(int xc, int yc, int r, int n, int fill, int width, int line)
{
    // The upper limit is the size of the point arrays below; both must change together.
    if (n > 64 || n < 1)
        return;
    int keep;
    pxQFgc(&keep);
    int x[64], y[64];
    _Circle_Points(xc, yc, r, n, x, y);
    if (fill >= 0) {
        pxFgc(fill);
        pxFill(n, x, y);
    }
    if (width >= 0 && line >= 0) {
        pxFgc(line);
        _Outline(x, y, n, width);
    }
    pxFgc(keep);
}

void Px_Draw_Circle_Ring(int xc, int yc, int R, int r, int n, int fill, int width, int line)
{
    if (n > 64 || n < 1)
        return;
    int keep;
    pxQFgc(&keep);
    bool ring = r != 0 && ((R > r && r > 0) || (R < r && r < 0));
    // Room for two closed circles of 64 chords each: 2 * 64 + 2 points.
    int x[130], y[130];
    _Circle_Points(xc, yc, R, n, x, y);
    int count = n;
    if (ring) {
        // One polygon runs round the outer circle, repeats its first point, crosses to the inner
        // circle and follows that backwards. The crossing is travelled both ways and so encloses
        // no area. For n = 4, indices 0 to 3 are the outer points, 4 closes them, 5 is the inner
        // start, 6 to 8 hold the inner points 3, 2, 1, and 9 closes the inner circle.
        x[n] = _Px(double(xc) + R);
        y[n] = yc;
        x[n + 1] = _Px(double(xc) + r);
        y[n + 1] = yc;
        for (int k = 1; k <= n - 1; ++k) {
            double a = 2.0 * PI * k / n;
            x[2 * n + 1 - k] = _Px(double(xc) + r * std::cos(a));
            y[2 * n + 1 - k] = _Px(double(yc) + r * std::sin(a));
        }
        x[2 * n + 1] = x[n + 1];
        y[2 * n + 1] = yc;
        count = 2 * n + 2;
    }
    if (fill >= 0) {
        pxFgc(fill);
        pxFill(count, x, y);
    }
    if (width >= 0 && line >= 0) {
        pxFgc(line);
        _Outline(x, y, n, width);
        if (ring) {
            // Starting at n + 2 leaves out the crossing from point n to n + 1, which must not show
            // as a line.
            for (int k = n + 2; k <= 2 * n + 1; ++k)
                pxTkLn(x[k - 1], y[k - 1], x[k], y[k], width);
            pxTkLn(x[2 * n + 1], y[2 * n + 1], x[n + 1], y[n + 1], width);
        }
    }
    pxFgc(keep);
}

void Px_Fill_Rect(int x0, int y0, int x1, int y1, int colour)
{
    if (colour < 0)
        return;
    int keep;
    pxQFgc(&keep);
    pxFgc(colour);
    // The corners go round the perimeter; a diagonal order would make the polygon cross itself.
    const int x[4] = {x0, x0, x1, x1}, y[4] = {y0, y1, y1, y0};
    pxFill(4, x, y);
    pxFgc(keep);
}

void Px_Text(int x, int y, const char *text, int align, int colour, int size)
{
    if (!text)
        return;
    int len = int(std::strlen(text));
    int keep;
    pxQFgc(&keep);
    if (colour >= 0)
        pxFgc(colour);
    int style = 4096;
    double per_char = 6.5;
    if (size == 1) {
        style = 4098;
        per_char = 4.5;
    } else if (size == 2) {
        style = 4097;
        per_char = 8.0;
    }
    // The width is estimated from the character count, not measured: 10 characters in size 1 move
    // x from 200 to 155.
    if (align == 1)
        x = _Px(x - len * per_char);
    Pop_RFont(style);
    pxBTxt(x, y, x, y, text, len, 17);
    Push_RFont();
    pxFgc(keep);
}

void Px_Moment_Arrow(int x, int y, int size, int direction, const char *text, double angle)
{
    if (!std::isfinite(angle))
        return;
    int R = size / 2;
    double s = Snap_Unit_Value(std::sin(angle)), co = Snap_Unit_Value(std::cos(angle));
    // The factor k keeps rx * rx + ry * ry at 1.64 * R * R for each angle before truncation. At
    // angle 0 and size 40, R is 20, q is 1.64 and k is 20, so rx = 16 and ry = 20, with the arc
    // ends 20 px above and below the centre.
    double q = 1.64 + 3.2 * s * co;
    double k = q > 0.0 ? R * std::sqrt(1.64 / q) : double(R);
    int rx = _Px(k * (s + 0.8 * co)), ry = _Px(k * (co + 0.8 * s));
    int sx = _Px(x - R * s), sy = _Px(y - R * co), ex = _Px(x + R * s), ey = _Px(y + R * co);
    pxArc(rx, ry, x, y, sx, sy, ex, ey, 1);
    // Two more arcs with slightly different radii thicken the stroke.
    pxArc(rx + 1, ry, x, y, sx, sy, ex, ey, 1);
    pxArc(rx, ry - 1, x, y, sx, sy, ex, ey, 1);
    int px = direction ? ex : sx, py = direction ? ey : sy;
    // The head is tilted ten degrees from the chord between the arc ends, in opposite senses for
    // the two ends, to follow the curve.
    double a2 = direction ? angle + TEN_DEGREES : angle - TEN_DEGREES;
    double s2 = Snap_Unit_Value(std::sin(a2)), co2 = Snap_Unit_Value(std::cos(a2));
    // The tip lies 5 px beyond the arc end and the base 10 px on the other side, so the head
    // covers the end of the stroke.
    int tx = _Px(px - 5 * co2), ty = _Px(py + 5 * s2);
    double bx = tx + 15 * co2, by = ty - 15 * s2;
    _Head(tx, ty, bx, by, 5.0, s2, co2);
    if (text) {
        int X = direction ? tx + 3 : tx;
        pxBTxt(X, ty, X, ty, text, int(std::strlen(text)), 18);
    }
}

void Px_Force_Arrow(int x, int y, int length, int direction, const char *text, double angle)
{
    if (!std::isfinite(angle))
        return;
    // The angle is brought to at most pi/2 + 0.001 by whole half turns, each
    // swapping the end that carries the head (fmod: no loop on huge angles).
    const double limit = PI / 2 + 0.001;
    // An angle of pi becomes 0 with the direction swapped: the head stays at the same place, but
    // the label offsets are computed from the reduced angle.
    if (angle > limit) {
        double d = angle - limit;
        double m = std::fmod(d, PI);
        double turns = std::ceil(d / PI);
        // When d is a whole multiple of pi, the counted turns end exactly on the limit; the
        // general formula would take off one more.
        angle = m == 0.0 ? limit : limit + m - PI;
        if (std::fmod(turns, 2.0) != 0.0)
            direction = !direction;
    }
    double s = Snap_Unit_Value(std::sin(angle)), co = Snap_Unit_Value(std::cos(angle));
    int h = length / 2;
    int x1 = _Px(x - h * co), y1 = _Px(y + h * s), x2 = _Px(x + h * co), y2 = _Px(y - h * s);
    pxTkLn(x1, y1, x2, y2, 2);
    int tx, ty;
    double d;
    if (direction == 0) {
        // The tip is 5 px past the shaft end and the base 10 px before it, so shaft and head
        // overlap without a gap.
        tx = _Px(x2 + 5 * co);
        ty = _Px(y2 - 5 * s);
        d = -15;
    } else {
        tx = _Px(x1 - 5 * co);
        ty = _Px(y1 + 5 * s);
        d = 15;
    }
    _Head(tx, ty, tx + d * co, ty - d * s, 5.0, s, co);
    if (text) {
        int len = int(std::strlen(text));
        // On the left side the label is moved back by an estimated 8 px per character, 24 px for
        // three characters at angle 0.
        int X = direction == 0 ? tx + 2 : tx - _Px(8.0 * len + 5 * s);
        pxText(X, ty + _Px(8 * co), text, len);
    }
}

void Px_Pointer_Arrow(int x, int y, int length, const char *text, double angle)
{
    if (!std::isfinite(angle))
        return;
    double s = Snap_Unit_Value(std::sin(angle)), co = Snap_Unit_Value(std::cos(angle));
    // The head scales with the arrow: length 90 gives a head 30 long with half width 10, its tip
    // 10 px beyond the far end. Below 9 the integer division makes ninth 0 and the head flat.
    int third = length / 3, ninth = length / 9;
    int fx = _Px(x - length * co), fy = _Px(y + length * s);
    pxTkLn(fx, fy, x, y, 2);
    int tx = _Px(fx - ninth * co), ty = _Px(fy + ninth * s);
    _Head(tx, ty, tx + third * co, ty - third * s, ninth, s, co);
    if (text)
        pxText(tx - _Px(8 * co), ty + _Px(8 * s), text, int(std::strlen(text)));
}

void Px_Arrow_Head(int x, int y, double angle)
{
    if (!std::isfinite(angle))
        return;
    // Half turns while the angle before the turn exceeded 3 pi/2 (one at
    // least once it exceeds pi/2), each flipping the head; fmod counts them.
    bool flag = true;
    // For 2 pi, before is 1 and the angle becomes pi, then 0; two half turns leave the flag true.
    // For pi, one turn gives 0 and a flipped head.
    if (angle > PI / 2) {
        const double top = 1.5 * PI;
        double before = 0.0; // half turns until the angle is at most 3 pi/2
        if (angle > top) {
            double d = angle - top;
            double m = std::fmod(d, PI);
            before = std::ceil(d / PI);
            angle = m == 0.0 ? top : PI / 2 + m;
        }
        angle -= PI; // the last half turn
        if (std::fmod(before + 1.0, 2.0) != 0.0)
            flag = false;
    }
    double s = Snap_Unit_Value(std::sin(angle)), co = Snap_Unit_Value(std::cos(angle));
    // An unflipped head points against the angle: at angle 0 the base is 15 px right of the tip.
    double d = flag ? 15 : -15;
    _Head(x, y, x + d * co, y - d * s, 5.0, s, co);
}

void Px_Fill_Fillet(int x, int y, int r, int quadrant, int fill, int width)
{
    // CENTRE leads from the corner to the arc centre in units of r; FIRST is the arc's starting
    // angle, measured with y downwards. Quadrant 0 with corner (100, 100) and r = 16 has its
    // centre at (116, 84) and its arc from (116, 100) to (100, 84).
    static const int CENTRE[4][2] = {{1, -1}, {-1, -1}, {-1, 1}, {1, 1}};
    static const double FIRST[4] = {90.0, 0.0, 270.0, 180.0};
    if (quadrant < 0 || quadrant > 3)
        return;
    int keep;
    pxQFgc(&keep);
    double cx = double(x) + CENTRE[quadrant][0] * r, cy = double(y) + CENTRE[quadrant][1] * r;
    int px[10], py[10];
    px[0] = x;
    py[0] = y;
    // Nine points, eight steps of 11.25 degrees, make the quarter circle; together with the corner
    // they bound the area outside the arc.
    for (int k = 1; k <= 9; ++k) {
        double a = (FIRST[quadrant] + (k - 1) * 11.25) * PI / 180.0;
        px[k] = _Px(cx + r * std::cos(a));
        py[k] = _Px(cy + r * std::sin(a));
    }
    if (fill >= 0) {
        pxFgc(fill);
        pxFill(10, px, py);
    }
    if (width >= 0) {
        // The straight edges must come before the switch to black. With a negative fill they take
        // the caller's colour.
        pxTkLn(x, y, px[1], py[1], width);
        pxTkLn(x, y, px[9], py[9], width);
        pxFgc(SCREEN_PALETTE.black);
        for (int k = 2; k <= 9; ++k)
            pxTkLn(px[k - 1], py[k - 1], px[k], py[k], width);
    }
    pxFgc(keep);
}

void Px_Marked_Line(int x0, int y0, int x1, int y1, const char *text, int placement)
{
    pxFgc(SCREEN_PALETTE.black);
    pxSFnt(4096);
    pxTkLn(x0, y0, x1, y1, 1);
    const int ends[2][2] = {{x0, y0}, {x1, y1}};
    // The marks follow the line because the white mask has to cover the line's end inside the
    // circle. Without a white index the line stays visible there.
    for (const auto &e : ends) {
        if (SCREEN_PALETTE.white >= 0) {
            pxFgc(SCREEN_PALETTE.white);
            pxMask(e[0] - 2, e[1] - 2, e[0] + 2, e[1] + 2, DOT_MASK, 1);
        }
        pxFgc(SCREEN_PALETTE.black);
        pxCrcl(e[0], e[1], 2);
    }
    if (!text)
        return;
    int len = int(std::strlen(text));
    // Half the text width is taken as 3 px per character, so 10 characters start 30 px left of the
    // middle.
    if (placement == 0)
        pxText((x0 + x1) / 2 - 3 * len, y0 - 2, text, len);
    else if (placement == 1)
        pxText(x0 + 4, (y0 + y1) / 2 + 3, text, len);
    else if (placement == 2)
        pxText((x0 + x1) / 2 - 3 * len, (y0 + y1) / 2 + 10, text, len);
}

void Px_Arc_Segment(int xc, int yc, int r, double start, double sweep, int fill, int line,
                    int width)
{
    if (!std::isfinite(start) || !std::isfinite(sweep) || sweep < 0.001)
        return;
    const double step = 0.08888888888888889; // 1 / 11.25 degrees
    // The added 0.001 degrees keeps a multiple of 11.25 from falling to the step below through
    // rounding. Start 0 and sweep 90 give first 0 and last 9, thus nine points including both
    // ends.
    double first = std::trunc((start + 0.001) * step);
    double last = std::trunc((start + sweep + 0.001) * step + 1);
    // At most the 33 points of a full circle (a longer sweep would only
    // repeat them).
    double count = last - first;
    // The limit is applied in double, since a huge sweep would not fit an int; 33 is also the size
    // of the arrays.
    int n = count > 33.0 ? 33 : int(count);
    if (n < 1)
        return;
    int keep;
    pxQFgc(&keep);
    int x[33], y[33];
    for (int k = 0; k < n; ++k) {
        double a = (first + k) * 0.19634954084936207;
        // The offset is rounded before the centre is added, so the arc keeps its shape wherever it
        // is placed.
        x[k] = _Px(double(xc) - Round_Pixel(r * std::cos(a)));
        y[k] = _Px(double(yc) + Round_Pixel(r * std::sin(a)));
    }
    if (fill >= 0) {
        pxFgc(fill);
        pxFill(n, x, y);
    }
    if (width >= 0 && line >= 0 && n > 1) {
        pxFgc(line);
        for (int k = 1; k < n; ++k)
            pxTkLn(x[k - 1], y[k - 1], x[k], y[k], width);
    }
    pxFgc(keep);
}
