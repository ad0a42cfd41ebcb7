// geom_polygon_section.cpp - polygon section values by the shoelace sums
// (see geom_polygon_section.h).
#include "kits/geometry/geom_polygon_section.h"

#include <cmath>
#include <limits>

namespace {
constexpr long double ONE_SIXTH = 1.0L / 6.0L;
constexpr long double ONE_TWELFTH = 1.0L / 12.0L;
constexpr long double ONE_24TH = 1.0L / 24.0L;
constexpr double QUARTER_PI = 0.7853981633974483;
constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

// The shoelace sums of one polygon, each without its constant factor.
struct Section_Sums {
    long double c;   // sum c_i                                  (2 A)
    long double sx;  // sum c_i (y_i + y_j)                      (6 S_x)
    long double sy;  // sum c_i (x_i + x_j)                      (6 S_y)
    long double ix;  // sum c_i (y_i^2 + y_i y_j + y_j^2)        (12 I_x)
    long double iy;  // sum c_i (x_i^2 + x_i x_j + x_j^2)        (12 I_y)
    long double ixy; // sum c_i (2 x_i y_i + x_i y_j + x_j y_i + 2 x_j y_j)  (24 I_xy)
};

Section_Sums _Sums(int n, const double x[], const double y[])
{
    Section_Sums s{};
    if (n < 1 || !x || !y)
        return s;
    for (int i = 0; i < n; ++i) {
        int j = i + 1 < n ? i + 1 : 0;
        long double xi = x[i], yi = y[i], xj = x[j], yj = y[j];
        long double c = xi * yj - xj * yi;
        s.c += c;
        s.sx += c * (yi + yj);
        s.sy += c * (xi + xj);
        s.ix += c * (yi * yi + yi * yj + yj * yj);
        s.iy += c * (xi * xi + xi * xj + xj * xj);
        s.ixy += c * (2.0L * xi * yi + xi * yj + xj * yi + 2.0L * xj * yj);
    }
    return s;
}
} // namespace

int Geom_Polygon_Centroid(int n, const double x[], const double y[], double *xc, double *yc)
{
    Section_Sums s = _Sums(n, x, y);
    long double area = s.c * 0.5L;
    if (area == 0.0L) {
        // No area, no centroid.
        *xc = NOT_A_NUMBER;
        *yc = NOT_A_NUMBER;
        return 0;
    }
    *xc = static_cast<double>(s.sy * ONE_SIXTH / area);
    *yc = static_cast<double>(s.sx * ONE_SIXTH / area);
    return 0;
}

Geom_Centroid Geom_Polygon_Centroid_Point(int n, const double x[], const double y[])
{
    Geom_Centroid c;
    Geom_Polygon_Centroid(n, x, y, &c.xc, &c.yc);
    return c;
}

double Geom_Polygon_Area(int n, const double x[], const double y[])
{
    return static_cast<double>(std::fabs(_Sums(n, x, y).c * 0.5L));
}

double Geom_Polygon_Perimeter(int n, const double x[], const double y[])
{
    if (n < 1 || !x || !y)
        return 0.0;
    long double sum = 0.0L;
    for (int i = 0; i < n; ++i) {
        int j = i + 1 < n ? i + 1 : 0;
        long double dx = static_cast<long double>(x[j]) - x[i];
        long double dy = static_cast<long double>(y[j]) - y[i];
        sum += std::sqrt(dx * dx + dy * dy);
    }
    return static_cast<double>(sum);
}

double Geom_Polygon_Moment_X(int n, const double x[], const double y[])
{
    return static_cast<double>(_Sums(n, x, y).sx * ONE_SIXTH);
}

double Geom_Polygon_Moment_Y(int n, const double x[], const double y[])
{
    return static_cast<double>(_Sums(n, x, y).sy * ONE_SIXTH);
}

double Geom_Polygon_Inertia_X(int n, const double x[], const double y[])
{
    return static_cast<double>(_Sums(n, x, y).ix * ONE_TWELFTH);
}

double Geom_Polygon_Inertia_Y(int n, const double x[], const double y[])
{
    return static_cast<double>(_Sums(n, x, y).iy * ONE_TWELFTH);
}

double Geom_Polygon_Inertia_XY(int n, const double x[], const double y[])
{
    return static_cast<double>(_Sums(n, x, y).ixy * ONE_24TH);
}

int Geom_Polygon_Equivalent_Rectangle(int n, double x[], double y[], double *b, double *h,
                                      double *angle)
{
    double xc, yc;
    Geom_Polygon_Centroid(n, x, y, &xc, &yc);
    if (std::isnan(xc) || std::isnan(yc)) {
        *b = *h = *angle = NOT_A_NUMBER;
        return 0;
    }
    for (int i = 0; i < n; ++i) {
        x[i] -= xc;
        y[i] -= yc;
    }
    Section_Sums s = _Sums(n, x, y);
    double area = static_cast<double>(std::fabs(s.c * 0.5L));
    double ix = static_cast<double>(s.ix * ONE_TWELFTH);
    double iy = static_cast<double>(s.iy * ONE_TWELFTH);
    double ixy = static_cast<double>(s.ixy * ONE_24TH);
    if (ix == iy && ixy == 0.0) {
        // Equal principal moments: every axis is a principal axis.
        *angle = 0.0;
        *b = *h = std::sqrt(area);
        return 0;
    }
    // The single-argument arc tangent keeps the angle within +-pi/4: I_1
    // belongs to the principal axis nearer to x, and h is the side across it.
    // I_x = I_y (with I_xy != 0) is the limit +-pi/4 itself.
    double alpha = ix != iy ? std::atan(2.0 * ixy / (ix - iy)) / 2.0
                            : (ixy > 0.0 ? QUARTER_PI : -QUARTER_PI);
    double c2 = std::cos(2.0 * alpha), s2 = std::sin(2.0 * alpha);
    double i1 = ((ix + iy) + c2 * (ix - iy)) / 2.0 + s2 * ixy;
    double i2 = ((ix + iy) - c2 * (ix - iy)) / 2.0 - s2 * ixy;
    *angle = alpha;
    *h = std::sqrt(std::sqrt(i1 / i2) * area);
    *b = area / *h;
    return 0;
}
