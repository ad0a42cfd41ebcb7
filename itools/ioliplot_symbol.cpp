// ioliplot_symbol.cpp - the symbol catalogue of the drawing writer (see
// ioliplot_symbol.h).
#include "itools/ioliplot_symbol.h"

#include "itools/ioliplot.h"
#include "itools/ioliplot_arc.h"
#include "itools/ioliplot_colour.h"
#include "itools/ioliplot_plot.h"
#include "itools/utilx_print.h"

namespace {
// Plot filling f of the next shape (only while a plot file is open).
void _Plot_Filling(int f)
{
    if (!OLIPLOT_PLOT_FILE)
        return;
    Oliplot_Set_Linetype(0);
    Oliplot_Set_Pen(1);
    Oliplot_Set_Filling(f);
}

// The rectangle [xa, xb] x [ya, yb] as an area while fills are on.
void _Quad(double xa, double xb, double ya, double yb)
{
    if (!OLIPLOT_FILL_ON)
        return;
    double qx[4] = {xa, xb, xb, xa}, qy[4] = {ya, ya, yb, yb};
    Oliplot_Quad(qx, qy);
}

void _Line_Width(double w) { Fprintf_Optional(OLIPLOT_STREAM, " 6 %lf\n", w); }

// Types 0 and 1: the strip, the three layers between xa and xb and the
// centre line from cx1 to cx2.
void _Layers(bool flipped, double xs1, double xs2, double xa, double xb, double s, double y)
{
    const double D = s / 2.0;
    Oliplot_Fill_Pattern(1);
    _Plot_Filling(4);
    _Quad(xs1, xs2, y - D - 4.0, y + D + 4.0);

    Oliplot_Fill_Pattern(flipped ? 1 : 19);
    _Plot_Filling(flipped ? 4 : 1);
    _Quad(xa, xb, y - D, y - D + s / 4.0);

    Oliplot_Fill_Pattern(11);
    _Plot_Filling(3);
    _Quad(xa, xb, y - D + s / 4.0, y - D + 3.0 * s / 4.0);

    Oliplot_Fill_Pattern(flipped ? 19 : 1);
    _Plot_Filling(flipped ? 1 : 4);
    _Quad(xa, xb, y - D + 3.0 * s / 4.0, y + D);
}

void _Centre_Line(double xa, double xb, double y)
{
    _Line_Width(0.015);
    Oliplot_Dash_Pattern(3);
    Oliplot_Set_Linetype(2);
    Oliplot_Line(xa, y, xb, y);
}

// Hexagon about (x, y), outer (radius s/2) or inner (radius s/4), corners
// in the order right-below, bottom, left-below, left-above, top,
// right-above (0.433 s = s/2 cos 30 degrees).
void _Hexagon(double x, double y, double s, bool inner, double hx[6], double hy[6])
{
    const double a = inner ? 0.216 * s : 0.433 * s;
    const double b = inner ? 0.125 * s : s / 4.0;
    const double c = inner ? 0.25 * s : s / 2.0;
    const double px[6] = {x + a, x, x - a, x - a, x, x + a};
    const double py[6] = {y - b, y - c, y - b, y + b, y + c, y + b};
    for (int i = 0; i < 6; ++i) {
        hx[i] = px[i];
        hy[i] = py[i];
    }
}

void _Cross(double x, double y, double s)
{
    _Line_Width(0.015);
    Oliplot_Dash_Pattern(0);
    Oliplot_Line(x - 0.8 * s, y, x + 0.8 * s, y);
    Oliplot_Line(x, y - 0.8 * s, x, y + 0.8 * s);
}

void _Hexagon_Area(double x, double y, double s, bool inner)
{
    double hx[6], hy[6];
    _Hexagon(x, y, s, inner, hx, hy);
    if (OLIPLOT_FILL_ON)
        Oliplot_Area(6, hx, hy);
}

// Heavy solid pen of the bar and dot symbols.
void _Heavy_Pen()
{
    _Line_Width(0.035);
    Oliplot_Dash_Pattern(0);
    Oliplot_Set_Pen(3);
    Oliplot_Set_Linetype(0);
}
} // namespace

void Oliplot_Symbol(int reserved, unsigned type, double s, double x, double y, double e)
{
    (void)reserved;
    const bool flipped = OLIPLOT_Y_DIRECTION == 2;
    const double D = s / 2.0;
    Oliplot_Open_Group();
    _Line_Width(0.02);
    switch (type) {
    case 0:
        _Layers(flipped, x - 4.0, x, x - 4.0 - D, x - 4.0, s, y);
        _Centre_Line(x - 4.0 - D - s, x - 4.0 + s, y);
        break;
    case 1:
        _Layers(flipped, x, x + 4.0, x + 4.0, x + 4.0 + D, s, y);
        Oliplot_Fill_Pattern(20);
        _Plot_Filling(3);
        _Quad(x + 4.0 + D, x + 4.0 + D + 5.0, y - D + 0.16 * s, y + D - 0.16 * s);
        _Centre_Line(x + 4.0 - s, x + 4.0 + D + s, y);
        break;
    case 2:
        Oliplot_Fill_Pattern(43);
        _Plot_Filling(3);
        _Hexagon_Area(x, y, s, false);
        _Cross(x, y, s);
        break;
    case 3:
        Oliplot_Fill_Pattern(43);
        _Plot_Filling(3);
        _Hexagon_Area(x, y, s, false);
        Oliplot_Fill_Pattern(1);
        _Plot_Filling(4);
        _Hexagon_Area(x, y, s, true);
        _Cross(x, y, s);
        break;
    case 4:
    case 5: {
        const double xe = x + e + D;
        _Heavy_Pen();
        Oliplot_Line(x - D, y, xe, y);
        Oliplot_Line(x - s / 4.0, y - s / 4.0, x - s / 4.0, y + s / 4.0);
        Oliplot_Line(xe - s / 4.0, y - s / 4.0, xe - s / 4.0, y + s / 4.0);
        if (type == 4) {
            const double g = flipped ? -1.0 : 1.0; // the hook turns to -y when flipped
            Oliplot_Line(xe - s / 4.0, y + g * s / 4.0, xe, y + g * D);
            Oliplot_Line(xe, y + g * D, xe + 0.12 * s, y + g * 0.38 * s);
        }
        break;
    }
    case 6:
    case 7:
        _Heavy_Pen();
        Oliplot_Line(x, y - 0.6 * s, x, y + 0.6 * s);
        Oliplot_Line(x - 0.6 * s, y, x + 0.6 * s, y);
        Oliplot_Fill_Pattern(64);
        Oliplot_Set_Filling(0);
        Oliplot_Filled_Circle(x, y, 0.2 * s);
        if (type == 6) {
            const double q = 0.426 * s;
            const double g = flipped ? -1.0 : 1.0;
            Oliplot_Line(x, y, x + q, y + g * q);
            Oliplot_Line(x + q, y + g * q, x + q + 0.12 * s, y + g * (q - 0.18 * s));
        }
        break;
    default: break;
    }
    Oliplot_Close_Group();
}
