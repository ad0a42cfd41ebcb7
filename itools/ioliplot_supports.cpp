// ioliplot_supports.cpp - level marks, water level, hinged, sliding and
// fixed supports of the drawing writer (see ioliplot_supports.h).
#include "itools/ioliplot_supports.h"

#include <cmath>

#include "itools/frame_transform.h"
#include "itools/ioliplot.h"
#include "itools/ioliplot_arc.h"
#include "itools/ioliplot_text.h"
#include "itools/utilx_print.h"

namespace {
// World length of a symbol offset k s along x and y, with the direction
// signs of the window.
double _Dx(double k, double s)
{
    double sign = OLIPLOT_X_DIRECTION == 1 ? 1.0 : -1.0;
    return k * s * sign / OLIPLOT_SCALE_X;
}

double _Dy(double k, double s)
{
    double sign = OLIPLOT_Y_DIRECTION == 0 ? 1.0 : -1.0;
    return k * s * sign / OLIPLOT_SCALE_Y;
}

// The level triangle: apex on (x, y), base corners at (0.16, 0.22) and
// (-0.16, 0.22).
void _Level_Triangle_Points(double x, double y, double s, double tx[3], double ty[3])
{
    tx[0] = x;
    ty[0] = y;
    tx[1] = x + _Dx(0.16, s);
    ty[1] = y + _Dy(0.22, s);
    tx[2] = x + _Dx(-0.16, s);
    ty[2] = y + _Dy(0.22, s);
}

// " 13" with 0.24 s, text angle 0, the text at offset (-0.14, 0.33).
void _Level_Text(double x, double y, const char *text, double s)
{
    Fprintf_Optional(OLIPLOT_STREAM, " 13 %lf\n", 0.24 * s);
    OLIPLOT_TEXT_ANGLE = 0.0;
    Oliplot_Text_Rotated(x + _Dx(-0.14, s), y + _Dy(0.33, s), text);
}

// Turns the local points about (x, y): a positive angle_deg turns them
// clockwise when y points up.
void _Place(double px[], double py[], int n, double x, double y, double angle_deg)
{
    Transform_Points_Back(px, py, n, x, y, -angle_deg * M_PI / 180.0, 1.0);
}
} // namespace

void Oliplot_Level_Mark(double x, double y, double line_length, const char *level_text,
                        const char *note_text, int pattern, double s)
{
    Oliplot_Open_Group();
    Fprintf_Optional(OLIPLOT_STREAM, " 6 %lf\n", 0.035 * s);
    Oliplot_Fill_Pattern(pattern);
    double tx[3], ty[3];
    _Level_Triangle_Points(x, y, s, tx, ty);
    Oliplot_Polyline(3, tx, ty);
    if (OLIPLOT_FILL_ON)
        Oliplot_Triangle(tx, ty);
    Oliplot_Line(x + _Dx(-0.17, s), y, x + _Dx(line_length, s), y);
    _Level_Text(x, y, level_text, s);
    Fprintf_Optional(OLIPLOT_STREAM, " 13 %lf\n", 0.2 * s);
    Fprintf_Optional(OLIPLOT_STREAM, " 8 %d\n", 0);
    Fprintf_Optional(OLIPLOT_STREAM, " 6 %lf\n", 0.02 * s);
    Fprintf_Optional(OLIPLOT_STREAM, " 16 %lf\n", 0.05 * s / OLIPLOT_SCALE_X);
    Oliplot_Text_Rotated(x + _Dx(0.25, s), y + _Dy(0.1, s), note_text);
    Oliplot_Close_Group();
}

void Oliplot_Level_Triangle(double x, double y, const char *text, int filled, double s)
{
    Oliplot_Open_Group();
    Oliplot_Fill_Pattern(filled ? 64 : 0);
    double tx[3], ty[3];
    _Level_Triangle_Points(x, y, s, tx, ty);
    if (OLIPLOT_FILL_ON)
        Oliplot_Triangle(tx, ty);
    Oliplot_Polyline(3, tx, ty);
    _Level_Text(x, y, text, s);
    Oliplot_Close_Group();
}

void Oliplot_Water_Level(double x, double y, const char *text, double s)
{
    Oliplot_Open_Group();
    Oliplot_Level_Triangle(x, y, text, 1, s);
    Oliplot_Line(x + _Dx(-0.16, s), y + _Dy(-0.08, s), x + _Dx(0.16, s), y + _Dy(-0.08, s));
    Oliplot_Line(x + _Dx(-0.1, s), y + _Dy(-0.16, s), x + _Dx(0.1, s), y + _Dy(-0.16, s));
    Oliplot_Close_Group();
}

void Oliplot_Support(double x, double y, double angle_deg, int pattern, int hinge, int sliding,
                     double s)
{
    Oliplot_Open_Group();
    double a = _Dx(0.08, s), b = _Dy(0.15, s), g = _Dy(0.04, s);
    // apex, two base corners, the ends of the sliding line beyond the base
    double px[5] = {0.0, a, -a, a, -a};
    double py[5] = {0.0, -b, -b, -b - g, -b - g};
    _Place(px, py, 5, x, y, angle_deg);
    Oliplot_Fill_Pattern(pattern);
    if (OLIPLOT_FILL_ON) {
        double tx[3] = {px[0], px[1], px[2]}, ty[3] = {py[0], py[1], py[2]};
        Oliplot_Triangle(tx, ty);
    }
    Fprintf_Optional(OLIPLOT_STREAM, " 6 %lf\n", 0.015 * s);
    Oliplot_Polyline(3, px, py);
    if (sliding)
        Oliplot_Line(px[3], py[3], px[4], py[4]);
    if (hinge) {
        Fprintf_Optional(OLIPLOT_STREAM, " 20  %d\n", 0);
        double d = 0.065 * s / OLIPLOT_SCALE_X;
        Oliplot_Arc(x, y, d, 0.0, 360.0);
        Oliplot_Filled_Circle(x, y, d);
    }
    Oliplot_Close_Group();
}

void Oliplot_Fixed_Support(double x, double y, double angle_deg, double s)
{
    Oliplot_Open_Group();
    double k = 0.15 * s / OLIPLOT_SCALE_X, d = 0.1 * s / OLIPLOT_SCALE_Y;
    double px[5] = {0.0, k, k, -k, -k};
    double py[5] = {0.0, 0.0, d, d, 0.0};
    _Place(px, py, 5, x, y, angle_deg);
    Fprintf_Optional(OLIPLOT_STREAM, " 6 %lf\n", 0.015 * s);
    Oliplot_Line(px[1], py[1], px[4], py[4]);
    Fprintf_Optional(OLIPLOT_STREAM, " 4 %d\n", 1);
    double tx = (px[1] - px[4]) / 6.0, ty = (py[1] - py[4]) / 6.0;
    for (int i = 1; i <= 6; ++i)
        Oliplot_Line(px[4] + i * tx, py[4] + i * ty, px[3] + (i - 1) * tx, py[3] + (i - 1) * ty);
    Oliplot_Close_Group();
}
