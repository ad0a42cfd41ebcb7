// ioliplot_arrows.cpp - axis, general, labelled, point-to-point and moment
// arrows of the drawing writer (see ioliplot_arrows.h).
#include "itools/ioliplot_arrows.h"

#include <cmath>

#include "itools/frame_transform.h"
#include "itools/ioliplot.h"
#include "itools/ioliplot_arc.h"
#include "itools/ioliplot_colour.h"
#include "itools/ioliplot_text.h"
#include "itools/rounding.h"
#include "itools/utilx_print.h"

namespace {
const double TWO_PI = 2.0 * M_PI;
const double DEGREES = 180.0 / M_PI;

// The points P0 .. P4 of the general arrow (and P5 when n is 6) placed
// with the angle about the origin, then moved to (x, y).
void _Place(double px[6], double py[6], int n, double x, double y, double angle)
{
    Transform_Points_Back(px, py, n, 0.0, 0.0, angle, 1.0);
    Transform_Points_Back(px, py, n, x, y, 0.0, 1.0);
}

// Local points of the general arrow, P5 = (-S - W, 0) the label point.
void _Local_Points(double px[6], double py[6], double S, double H, double W)
{
    const double u[6] = {0.0, -H, -H, -S, -H, -S - W};
    const double v[6] = {0.0, -W / 2.0, W / 2.0, 0.0, 0.0, 0.0};
    for (int i = 0; i < 6; ++i) {
        px[i] = u[i];
        py[i] = v[i];
    }
}

// Draws the placed points in the arrow style.
void _Draw_Style(const double px[6], const double py[6], int style)
{
    switch (style) {
    case 0:
        Oliplot_Line(px[0], py[0], px[3], py[3]);
        Oliplot_Line(px[0], py[0], px[1], py[1]);
        Oliplot_Line(px[0], py[0], px[2], py[2]);
        break;
    case 1:
        Oliplot_Line(px[4], py[4], px[3], py[3]);
        Oliplot_Polyline(3, px, py);
        break;
    case 2: {
        Oliplot_Fill_Pattern(55);
        Oliplot_Line(px[4], py[4], px[3], py[3]);
        if (OLIPLOT_FILL_ON) {
            double tx[3] = {px[0], px[1], px[2]}, ty[3] = {py[0], py[1], py[2]};
            Oliplot_Triangle(tx, ty);
        }
        break;
    }
    default: break;
    }
}

// One group with the general arrow: tip (x, y), angle, shaft S, head H x W.
void _Arrow_Group(double x, double y, double angle, double S, double H, double W, int style)
{
    Oliplot_Open_Group();
    double px[6], py[6];
    _Local_Points(px, py, S, H, W);
    _Place(px, py, 5, x, y, angle);
    _Draw_Style(px, py, style);
    Oliplot_Close_Group();
}
} // namespace

void Oliplot_Axis_Arrow(double x, double y, double length, double angle, const char *label)
{
    Oliplot_Open_Group();
    Fprintf_Optional(OLIPLOT_STREAM, " 4 %d\n", 4);
    Oliplot_Dash_Pattern(0);
    Oliplot_Fill_Pattern(55);
    Fprintf_Optional(OLIPLOT_STREAM, " 13 %lf\n", 0.25 * length);
    Fprintf_Optional(OLIPLOT_STREAM, " 8 %d\n", 6);

    double h = 0.2 * length / OLIPLOT_SCALE_X; // head length
    double g = 0.2 * length / OLIPLOT_SCALE_Y; // head width
    double l;                                  // world length of the arrow
    if (angle == 0.0 || angle == M_PI)
        l = length / OLIPLOT_SCALE_X;
    else if (Round_To_Decimals(std::fabs(angle - M_PI / 2.0), 4) == 0.0 ||
             Round_To_Decimals(std::fabs(angle - 3.0 * M_PI / 2.0), 4) == 0.0)
        l = length / OLIPLOT_SCALE_Y;
    else
        l = length / OLIPLOT_SCALE_MAX;

    // shaft start, shaft end, tip, two head corners, label point
    double px[6] = {0.0, l - h / 2.0, l, l - h, l - h, l + h};
    double py[6] = {0.0, 0.0, 0.0, g / 2.0, -g / 2.0, 0.0};
    Transform_Points_Back(px, py, 6, x, y, angle, 1.0);
    Oliplot_Line(px[0], py[0], px[1], py[1]);
    if (OLIPLOT_FILL_ON) {
        double tx[3] = {px[2], px[3], px[4]}, ty[3] = {py[2], py[3], py[4]};
        Oliplot_Triangle(tx, ty);
    }
    if (label)
        Oliplot_Text_Box(px[5], py[5], label);

    double tx[2] = {-h / 2.0, h / 2.0}, ty[2] = {0.0, 0.0};
    Transform_Points_Back(tx, ty, 2, x, y, angle + M_PI / 2.0, 1.0);
    Oliplot_Line(tx[0], ty[0], tx[1], ty[1]);
    Oliplot_Close_Group();
}

void Oliplot_Arrow(double x, double y, double angle, double shaft, double head_length,
                   double head_width, int style)
{
    _Arrow_Group(x, y, angle, shaft, head_length, head_width, style);
}

void Oliplot_Arrow_Label(double x, double y, double angle, double shaft, double head_length,
                         double head_width, int style, double text_height, const char *label)
{
    Oliplot_Open_Group();
    if (!std::isfinite(angle)) {
        Oliplot_Close_Group();
        return;
    }
    // Reduced into [0, 2 pi) in one step (angles of 2 pi and more stay).
    double a = angle;
    if (a < 0.0) {
        a = std::fmod(a, TWO_PI);
        if (a < 0.0)
            a += TWO_PI;
    }
    double px[6], py[6];
    _Local_Points(px, py, shaft, head_length, head_width);
    _Place(px, py, 6, x, y, a);
    _Draw_Style(px, py, style);

    if (label && *label) {
        Fprintf_Optional(OLIPLOT_STREAM, " 13 %lf\n", text_height);
        Fprintf_Optional(OLIPLOT_STREAM, " 8 %d\n", 6);
        OLIPLOT_TEXT_ANGLE = 0.0;
        int type = 4, kind = 1; // behind the tail: right end at the point
        if (a >= M_PI / 4.0 && a < 3.0 * M_PI / 4.0)
            type = 2, kind = 4;
        else if (a >= 3.0 * M_PI / 4.0 && a < 5.0 * M_PI / 4.0)
            type = 4, kind = 3;
        else if (a >= 5.0 * M_PI / 4.0 && a < 7.0 * M_PI / 4.0)
            type = 0, kind = 4;
        Oliplot_Text_Box_Printf(px[5], py[5], type, kind, "%s", label);
    }
    Oliplot_Close_Group();
}

void Oliplot_Arrow_To(double x1, double y1, double x2, double y2, double head_length,
                      double head_width, int style)
{
    double a = std::atan2(y2 - y1, x2 - x1) + M_PI;
    double S = std::hypot(x2 - x1, y2 - y1);
    _Arrow_Group(x1, y1, a, S, head_length, head_width, style);
}

void Oliplot_Moment_Arrow(double x, double y, double radius, double start, double end,
                          double head_length, double head_width, int style, double text_height,
                          const char *label)
{
    Oliplot_Open_Group();
    Oliplot_Arc(x, y, 2.0 * std::fabs(radius), start * DEGREES, (end - start) * DEGREES);
    if (label && *label) {
        double t = end + M_PI / 2.0; // tangent at the arc's end
        Oliplot_Arrow_Label(x + radius * std::cos(end) + head_length * std::cos(t),
                            y + radius * std::sin(end) + head_length * std::sin(t), t,
                            head_length, head_length, head_width, style, text_height, label);
    }
    Oliplot_Close_Group();
}
