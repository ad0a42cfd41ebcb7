// geom_segment.cpp - direction angle, points along and on a segment, offset,
// projection and distance of the geometry kit (see geom_segment.h).
#include "kits/geometry/geom_segment.h"

#include <cmath>

#include "itools/geometry.h"
#include "kits/geometry/geom_conventions.h"

double Geom_Direction_Angle(double x1, double y1, double x2, double y2, double *cos_a,
                            double *sin_a)
{
    // The general tools' segment angle follows the same rule (vertical
    // within 0.00001, pi/2 upward, 3 pi/2 otherwise, plus pi when x2 < x1).
    double a = Compute_Segment_Angle(x1, y1, x2, y2);
    if (cos_a)
        *cos_a = std::cos(a);
    if (sin_a)
        *sin_a = std::sin(a);
    return a;
}

void Geom_Point_Along_Segment(double x1, double y1, double x2, double y2, double d, int from_end,
                              double *x, double *y)
{
    double c, s;
    Geom_Direction_Angle(x1, y1, x2, y2, &c, &s);
    double v = y1 * c - x1 * s; // across-coordinate of the line
    double u = from_end ? x2 * c + y2 * s : x1 * c + y1 * s;
    u += d;
    *x = u * c - v * s;
    *y = u * s + v * c;
}

int Geom_Point_At_Distance(double x1, double y1, double x2, double y2, double d, double *x,
                           double *y)
{
    Geom_Point_Along_Segment(x1, y1, x2, y2, d, d > 0.0 ? 0 : 1, x, y);
    double length = std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
    return length < std::fabs(d) ? 1 : 0;
}

int Geom_Point_On_Line(double x1, double y1, double x2, double y2, double x, double y, int k)
{
    double y_line;
    if (x2 != x1)
        y_line = y1 + (y2 - y1) / (x2 - x1) * (x - x1);
    else if (y1 != y2)
        y_line = x >= 0.0 ? 1e100 : -1e100; // vertical: no ordinary y is on it
    else
        y_line = y2;
    return Geom_Is_Zero(std::fabs(y_line - y), k);
}

void Geom_Offset_Segment(double *x1, double *y1, double *x2, double *y2, double d)
{
    double c, s;
    Geom_Direction_Angle(*x1, *y1, *x2, *y2, &c, &s);
    double dx = -d * s, dy = d * c;
    *x1 += dx;
    *y1 += dy;
    *x2 += dx;
    *y2 += dy;
}

double Geom_Projected_Width(int n, const double x[], const double y[], double angle)
{
    if (n < 1 || !x || !y)
        return 2e100;
    double c = std::cos(angle), s = std::sin(angle);
    double low = x[0] * c + y[0] * s, high = low;
    for (int i = 1; i < n; ++i) {
        double p = x[i] * c + y[i] * s;
        if (p < low)
            low = p;
        if (p > high)
            high = p;
    }
    return std::fabs(high - low);
}

void Geom_Project_Points_On_Line(int n, double x[], double y[], double x1, double y1, double x2,
                                 double y2)
{
    if (n < 1 || !x || !y)
        return;
    double c, s;
    Geom_Direction_Angle(x1, y1, x2, y2, &c, &s);
    double v = y1 * c - x1 * s; // across-coordinate of the line
    for (int i = 0; i < n; ++i) {
        double u = x[i] * c + y[i] * s;
        x[i] = u * c - v * s;
        y[i] = u * s + v * c;
    }
}

double Geom_Point_Line_Distance(double px, double py, double x1, double y1, double x2,
                                double y2)
{
    double c, s;
    Geom_Direction_Angle(x1, y1, x2, y2, &c, &s);
    return std::fabs(s * (x2 - px) + (py - y2) * c);
}

double Geom_Mirror_Value(double a, double b)
{
    return 2.0 * b - a;
}
