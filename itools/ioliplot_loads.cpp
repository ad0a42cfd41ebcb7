// ioliplot_loads.cpp - point, uniform, trapezoidal, flow and varying line
// loads of the drawing writer (see ioliplot_loads.h).
#include "itools/ioliplot_loads.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "itools/ioliplot.h"
#include "itools/ioliplot_arrows.h"
#include "itools/ioliplot_colour.h"
#include "itools/ioliplot_shapes.h"
#include "itools/ioliplot_text.h"
#include "itools/utilx_print.h"

namespace {
// Direction of the filled load arrows: tail straight above the tip.
const double DOWN = 4.71238898038469; // 3 pi / 2

bool _Has_Text(const char *label) { return label && *label; }

// Number of intervals for a row of arrows: the count c cut towards zero,
// at least minimum; -1 when the row would have more than the bounded
// number of arrows (arrows = intervals + extra).
int _Intervals(double c, int minimum, int extra)
{
    if (!std::isfinite(c))
        return -1;
    double n = std::trunc(c);
    if (n < minimum)
        n = minimum;
    if (n + extra > OLIPLOT_MAX_LOAD_ARROWS)
        return -1;
    return static_cast<int>(n);
}

// The record head of the point loads and the rows of filled arrows.
void _Load_Records()
{
    Fprintf_Optional(OLIPLOT_STREAM, " 4 %d\n", 2);
    Oliplot_Dash_Pattern(0);
    Oliplot_Fill_Pattern(55);
}

// The filled load arrow of length L with its tip on (x, y), pointing along
// angle: head 0.15 L long and as wide, one group.
void _Load_Arrow(double x, double y, double L, double angle)
{
    double g = 0.15 * L;
    Oliplot_Arrow(x, y, angle, L, g, g, 2);
}

// The label of a row of arrows on a blank box centred on (cx, cy).
void _Boxed_Label(double cx, double cy, double text_height, const char *label)
{
    Oliplot_Fill_Pattern(0);
    double h = 1.3 * text_height / OLIPLOT_SCALE_MAX;
    double w = static_cast<double>(std::strlen(label)) * text_height / OLIPLOT_SCALE_MAX * 0.75;
    Oliplot_Fill_Rectangle(cx - w / 2.0, cy - h / 2.0, cx + w / 2.0, cy + h / 2.0);
    OLIPLOT_TEXT_ANGLE = 0.0;
    Oliplot_Text_Box(cx, cy, label);
}

// The point-load label: height 0.22, style 6, centred on (x, y) with the
// codes (type, 4).
void _Point_Label(double x, double y, int type, const char *label)
{
    if (!_Has_Text(label))
        return;
    Fprintf_Optional(OLIPLOT_STREAM, " 13 %lf\n", 0.22);
    Fprintf_Optional(OLIPLOT_STREAM, " 8 %d\n", 6);
    Oliplot_Text_Box_Printf(x, y, type, 4, "%s", label);
}

// Common body of the varying line loads: the stations of P1-P2 and the
// tail of each arrow from its value. kind 0: load in x, 1: in y, 2: normal.
void _Line_Load(int kind, double x1, double y1, double x2, double y2, double v1, double v2)
{
    double d = std::hypot(x2 - x1, y2 - y1);
    int n = _Intervals(d * 0.005, 1, 1);
    double a = std::atan2(y2 - y1, x2 - x1);
    double nx = -std::sin(a), ny = std::cos(a); // left normal of P1 -> P2

    // Base line and tail line.
    Oliplot_Line(x1, y1, x2, y2);
    switch (kind) {
    case 0: Oliplot_Line(x1 - v1, y1, x2 - v2, y2); break;
    case 1: Oliplot_Line(x1, y1 + v1, x2, y2 + v2); break;
    default: Oliplot_Line(x1 + v1 * nx, y1 + v1 * ny, x2 + v2 * nx, y2 + v2 * ny); break;
    }
    if (n < 0)
        return;

    double s = d / n;
    double t = (v1 - v2) / n;
    for (int i = 0; i <= n; ++i) {
        double qx = x1 + i * s * std::cos(a), qy = y1 + i * s * std::sin(a);
        double v = v1 - i * t;
        switch (kind) {
        case 0: Oliplot_Arrow(qx, qy, qx - v, qy, 0.35 * std::fabs(v), 0.2 * s); break;
        case 1: Oliplot_Arrow(qx, qy, qx, qy + v, 0.35 * std::fabs(v), 0.2 * s); break;
        default:
            Oliplot_Arrow(qx, qy, qx + v * nx, qy + v * ny, std::fabs(0.35 * v),
                          std::fabs(0.22 * s));
            break;
        }
    }
}
} // namespace

void Oliplot_Point_Load_Vertical(double x, double y, double length, const char *label)
{
    Oliplot_Open_Group();
    double L = OLIPLOT_Y_DIRECTION == 2 ? -length : length;
    double l = 0.15 * L;
    _Load_Records();
    Oliplot_Line(x, y + l, x, y + L);
    if (OLIPLOT_FILL_ON) {
        double tx[3] = {x, x + l / 2.0, x - l / 2.0}, ty[3] = {y, y + l, y + l};
        Oliplot_Triangle(tx, ty);
    }
    _Point_Label(x, y + L + 1.5 * l, 4, label);
    Oliplot_Close_Group();
}

void Oliplot_Point_Load_Horizontal(double x, double y, double length, const char *label)
{
    Oliplot_Open_Group();
    double L = OLIPLOT_X_DIRECTION == 3 ? -length : length;
    double l = 0.15 * L;
    _Load_Records();
    Oliplot_Line(x + l, y, x + L, y);
    if (OLIPLOT_FILL_ON) {
        double tx[3] = {x, x + l, x + l}, ty[3] = {y, y + l / 2.0, y - l / 2.0};
        Oliplot_Triangle(tx, ty);
    }
    _Point_Label(x + L + 1.5 * l, y, 2, label);
    Oliplot_Close_Group();
}

void Oliplot_Uniform_Load(double x1, double y1, double x2, double y2, double length,
                          double text_height, const char *label)
{
    if (x2 - x1 > -0.00001 && x2 - x1 < 0.00001)
        return;
    int n = _Intervals((x2 - x1) * OLIPLOT_SCALE_MAX * 5.0 + 0.0001, 2, 1);

    Oliplot_Open_Group();
    _Load_Records();
    Fprintf_Optional(OLIPLOT_STREAM, " 13 %lf\n", text_height);
    Fprintf_Optional(OLIPLOT_STREAM, " 8 %d\n", 6);
    if (n > 0) {
        double dx = (x2 - x1) / n, dy = (y2 - y1) / n;
        for (int i = 0; i <= n; ++i)
            _Load_Arrow(x1 + i * dx, y1 + i * dy, length, DOWN);
    }
    Oliplot_Line(x1, y1, x2, y2);
    Oliplot_Line(x1, y1 + length, x2, y2 + length);
    if (_Has_Text(label))
        _Boxed_Label((x1 + x2) / 2.0, (y1 + y2 + length) / 2.0, text_height, label);
    Oliplot_Close_Group();
}

void Oliplot_Trapezoid_Load(double x1, double y1, double x2, double y2, double length1,
                            double length2, double text_height, const char *label)
{
    if (x2 - x1 > -0.00001 && x2 - x1 < 0.00001)
        return;
    double nd = (x2 - x1) * OLIPLOT_SCALE_MAX * 0.5 + 0.0001;
    // Intervals of the length step (also when the arrows are left out).
    double intervals = std::isfinite(nd) ? std::max(std::trunc(nd), 2.0) : 2.0;
    int n = _Intervals(nd, 2, 1);

    Oliplot_Open_Group();
    // Lengths point down on paper: negated in a window whose y runs down.
    double sign = OLIPLOT_Y_DIRECTION == 2 ? -1.0 : 1.0;
    double L0 = sign * length1;
    double t = sign * (length2 - length1) / intervals;
    _Load_Records();
    Fprintf_Optional(OLIPLOT_STREAM, " 13 %lf\n", text_height);
    Fprintf_Optional(OLIPLOT_STREAM, " 8 %d\n", 6);
    if (n > 0) {
        double dx = (x2 - x1) / n, dy = (y2 - y1) / n;
        for (int i = 0; i <= n; ++i)
            _Load_Arrow(x1 + i * dx, y1 + i * dy, L0 + i * t, -M_PI / 2.0);
    }
    Oliplot_Line(x1, y1, x2, y2);
    Oliplot_Line(x1, y1 + L0, x2, y2 + sign * length2);
    if (_Has_Text(label))
        _Boxed_Label((x1 + x2) / 2.0, (y1 + y2) / 2.0 + (L0 + (intervals + 1) * t) / 2.0,
                     text_height, label);
    Oliplot_Close_Group();
}

void Oliplot_Flow_Arrows(double x1, double y1, double x2, double y2, double start_value,
                         double end_value)
{
    Oliplot_Line(x1, y1, x2, y2);
    double d = std::hypot(x2 - x1, y2 - y1);
    int n = _Intervals(d * 0.0033333333333333335, 1, 0);
    if (n < 0)
        return;
    double s = d / n;
    double a = std::atan2(y2 - y1, x2 - x1);
    double t = (start_value - end_value) / n;
    double qx = x1, qy = y1, v = start_value;
    // n arrows on the n segments: the last one ends on P2.
    for (int i = 0; i < n; ++i) {
        if (std::fabs(v) <= 0.000001 && end_value == 0.0)
            break;
        double nx = qx + s * std::cos(a), ny = qy + s * std::sin(a);
        if (v > 0.0)
            Oliplot_Arrow(nx, ny, qx, qy, std::fabs(0.35 * s), std::fabs(0.22 * s));
        else
            Oliplot_Arrow(qx, qy, nx, ny, std::fabs(0.35 * s), std::fabs(0.22 * s));
        qx = nx;
        qy = ny;
        v -= t;
    }
}

void Oliplot_Line_Load_X(double x1, double y1, double x2, double y2, double start_value,
                         double end_value)
{
    _Line_Load(0, x1, y1, x2, y2, start_value, end_value);
}

void Oliplot_Line_Load_Y(double x1, double y1, double x2, double y2, double start_value,
                         double end_value)
{
    _Line_Load(1, x1, y1, x2, y2, start_value, end_value);
}

void Oliplot_Line_Load_Normal(double x1, double y1, double x2, double y2, double start_value,
                              double end_value)
{
    _Line_Load(2, x1, y1, x2, y2, start_value, end_value);
}
