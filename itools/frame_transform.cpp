// frame_transform.cpp - points into and out of a turned, scaled frame.
#include "itools/frame_transform.h"

#include <climits>
#include <cmath>

int Round_To_Grid(double v)
{
    double r = std::trunc(v >= 0.0 ? v + 0.5 : v - 0.5);
    if (!(r == r))
        return 0;
    if (r >= INT_MAX)
        return INT_MAX;
    if (r <= INT_MIN)
        return INT_MIN;
    return static_cast<int>(r);
}

void Transform_Points(double *x, double *y, int n, double x0, double y0, double a, double s)
{
    double c = std::cos(a), sn = std::sin(a);
    for (int i = 0; i < n; ++i) {
        double dx = x[i] - x0, dy = y[i] - y0;
        x[i] = (dx * c + dy * sn) * s;
        y[i] = (dy * c - dx * sn) * s;
    }
}

void Transform_Points_Back(double *x, double *y, int n, double x0, double y0, double a, double s)
{
    double c = std::cos(a), sn = std::sin(a);
    for (int i = 0; i < n; ++i) {
        double u = x[i] / s, v = y[i] / s;
        x[i] = x0 + u * c - v * sn;
        y[i] = y0 + u * sn + v * c;
    }
}

void Transform_Points_To_Grid(double *x, double *y, int n, double x0, double y0, double a,
                              double s, int *ix, int *iy)
{
    Transform_Points(x, y, n, x0, y0, a, s);
    for (int i = 0; i < n; ++i) {
        ix[i] = Round_To_Grid(x[i]);
        iy[i] = Round_To_Grid(y[i]);
    }
}
