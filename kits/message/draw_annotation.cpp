// draw_annotation.cpp - arrows, axis crosses and dimension lines (see
// draw_annotation.h).
#include "kits/message/draw_annotation.h"

#include <cmath>
#include <cstdio>

#include "itools/frame_transform.h"
#include "itools/geometry.h"
#include "itools/rounding.h"
#include "kits/message/draw_layer.h"
#include "platform/gui/font.h"
#include "platform/gui/graphic_text.h"
#include "platform/gui/screen.h"

namespace {
const int AXIS_FONT = 4096;      // raster font of the axis labels
const int DIMENSION_ALIGN = 210; // graphic text centred on its point

// The view offsets of modes 0 and 1 as world coordinates.
void Dimension_World_Points(int mode, double *x1, double *y1, double *x2, double *y2)
{
    if (mode == 0) {
        double x = 0.0;
        Draw_Pixel_To_World(&x, y1);
        x = 0.0;
        Draw_Pixel_To_World(&x, y2);
    } else if (mode == 1) {
        double y = 0.0;
        Draw_Pixel_To_World(x1, &y);
        y = 0.0;
        Draw_Pixel_To_World(x2, &y);
    }
}

// Width of a graphic text at character height h (measured unturned).
double Graphic_Text_Width(const char *text, double h)
{
    double box_x[4], box_y[4];
    pxChH(h);
    pxOrnt(0.0, 0.0);
    pxQGTX(text, -1, nullptr, nullptr, box_x, box_y);
    return box_x[1] - box_x[0];
}

void World_Text(double x, double y, const char *text)
{
    if (!text)
        return;
    Draw_World_To_Pixel(&x, &y);
    Pop_RFont(AXIS_FONT);
    pxText(Draw_Round(x), Draw_Round(y), text, -1);
    Push_RFont();
}
} // namespace

void Draw_Arrow_Head(double x1, double y1, double x2, double y2, double h, double w, double hx[3],
                     double hy[3])
{
    const double L = std::hypot(x2 - x1, y2 - y1);
    const double a = std::fmin(h, L), b = std::fmin(w, a);
    const double K = Compute_Segment_Angle(x1, y1, x2, y2);
    double px[4] = {x1, x2, x2, x2}, py[4] = {y1, y2, y2, y2};
    // Turned so that the arrow points along +x, the head laid out, turned back.
    Transform_Points(px, py, 4, 0.0, 0.0, K, 1.0);
    px[2] -= a;
    py[2] -= b / 2.0;
    px[3] -= a;
    py[3] += b / 2.0;
    Transform_Points(px, py, 4, 0.0, 0.0, -K, 1.0);
    for (int i = 0; i < 3; ++i) {
        hx[i] = px[i + 1];
        hy[i] = py[i + 1];
    }
}

void Draw_World_Arrow(double x1, double y1, double x2, double y2, double h, double w, int filled)
{
    double hx[3], hy[3];
    Draw_Arrow_Head(x1, y1, x2, y2, h, w, hx, hy);
    Draw_World_Line(x1, y1, hx[0], hy[0]);
    if (filled == 1) {
        Draw_World_Fill_Polygon(3, hx, hy);
    } else {
        Draw_World_Line(hx[1], hy[1], hx[0], hy[0]);
        Draw_World_Line(hx[2], hy[2], hx[0], hy[0]);
    }
}

void Draw_World_Axis_Cross(double x0, double y0, const char *x_label, const char *y_label,
                           double lx, double ly, double angle, double scale)
{
    if (scale == 0.0)
        return; // no world size of a pixel
    const double k = 1.0 / scale, p = 10.0 * k;
    double px[2] = {0.0, lx * k}, py[2] = {0.0, ly * k};
    Transform_Points_Back(px, py, 2, x0, y0, angle, 1.0);
    const double Ox = px[0], Oy = py[0], Ex = px[1], Ey = py[1];
    Draw_World_Arrow(Ox, Oy, Ex, Oy, p, 0.8 * p, 1);
    Draw_World_Arrow(Ox, Oy, Ox, Ey, p, 0.8 * p, 1);
    World_Text(Ox + 0.6 * p, Ey, y_label);
    World_Text(Ex, Oy - 0.6 * p, x_label);
}

void Draw_World_Axis_Cross_2(double x0, double y0, const char *x_label, const char *y_label, int,
                             int, double lx, double ly, double angle, double scale)
{
    Draw_World_Axis_Cross(x0, y0, x_label, y_label, lx, ly, angle, scale);
}

void Draw_World_Dimension(int mode, double x1, double y1, double x2, double y2, const char *text,
                          const char *small_text, double e_px)
{
    const double sx = std::fabs(DRAW_SCALE_X), sy = std::fabs(DRAW_SCALE_Y);
    if (sx == 0.0 || sy == 0.0)
        return; // no world size of a pixel
    pxExpF(0.7);
    pxSpac(0.1);
    double W = 0.0;
    if (text)
        W += Graphic_Text_Width(text, 12.0);
    if (small_text)
        W += Graphic_Text_Width(small_text, 8.4);

    Dimension_World_Points(mode, &x1, &y1, &x2, &y2);
    const double K = Compute_Segment_Angle(x1, y1, x2, y2);
    double rp[2] = {x1, x2}, rq[2] = {y1, y2};
    Transform_Points(rp, rq, 2, 0.0, 0.0, K, 1.0);
    const double p1 = rp[0], q1 = rq[0], p2 = rp[1], q2 = rq[1];

    const double e = e_px / sy, t = 5.0 / sx;
    const double sgn = p2 - p1 >= 0.0 ? 1.0 : -1.0, tt = sgn * t;
    const double pm = (p1 + p2) / 2.0, qt = q1 + 10.0 / sy;
    double px[10] = {p1, p2, p1, p1 - tt, p1, p2, p2 + tt, p2, pm, pm - sgn * W / (2.0 * sx)};
    double py[10] = {q1, q2, q1 - t, q1, q1 + e, q2 - t, q2, q2 + e, qt, qt + sgn * e / 2.0};
    Transform_Points(px, py, 10, 0.0, 0.0, -K, 1.0);
    int X[10], Y[10];
    for (int i = 0; i < 10; ++i) {
        Draw_World_To_Pixel(&px[i], &py[i]);
        X[i] = Draw_Round(px[i]);
        Y[i] = Draw_Round(py[i]);
    }
    pxLine(X[3], Y[3], X[6], Y[6]);
    pxLine(X[2], Y[2], X[4], Y[4]);
    pxLine(X[5], Y[5], X[7], Y[7]);

    pxOrnt(M_PI - K, 0.0);
    pxChH(12.0);
    if (text && *text)
        pxGBTt(X[8], Y[8], X[8], Y[8], text, -1, DIMENSION_ALIGN);
    pxChH(8.4);
    if (small_text && *small_text)
        pxGBTt(X[9], Y[9], X[9], Y[9], small_text, -1, DIMENSION_ALIGN);
}

int Draw_Dimension_Label(double length, char *text, size_t text_size, char *small_text,
                         size_t small_size)
{
    if (text_size)
        text[0] = 0;
    if (small_size)
        small_text[0] = 0;
    const double L = Round_To_Decimals(length, 3);
    if (!(L >= 0.01))
        return 0;
    const double l = 100.0 * L;
    double m = std::trunc(l + 0.0001);
    const double r = Round_To_Decimals(l - m, 2);
    const bool half = r >= 0.25 && r < 0.74999;
    if (L < 1.0) {
        if (half)
            std::snprintf(text, text_size, "%.0f", m);
        else
            std::snprintf(text, text_size, "%.0f", l);
    } else {
        if (Round_To_Decimals(l - 0.75 - m, 2) >= 0.0)
            m += 1.0;
        std::snprintf(text, text_size, "%.2f", m * 0.01);
    }
    if (half)
        std::snprintf(small_text, small_size, "5");
    return 1;
}

int Draw_World_Dimension_Length(int mode, double x1, double y1, double x2, double y2, double e_px)
{
    double wx1 = x1, wy1 = y1, wx2 = x2, wy2 = y2;
    Dimension_World_Points(mode, &wx1, &wy1, &wx2, &wy2);
    char text[32], small_text[4];
    if (!Draw_Dimension_Label(std::hypot(wx2 - wx1, wy2 - wy1), text, sizeof text, small_text,
                              sizeof small_text))
        return 0;
    Draw_World_Dimension(mode, x1, y1, x2, y2, text, small_text, e_px);
    return 1;
}
