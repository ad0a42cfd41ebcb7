// ioliplot_profile.cpp - value profiles of the drawing writer (see
// ioliplot_profile.h).
#include "itools/ioliplot_profile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "itools/ioliplot.h"
#include "itools/ioliplot_text.h"
#include "itools/numeric.h"
#include "itools/utilx_print.h"

namespace {
const int MAX_VALUES = 100;
const int MAX_TICKS = 1000; // ticks on the scale line

enum Sign_Case { POSITIVE, NEGATIVE, MIXED };

// Tick step and label decimals from the value range r (one significant
// digit of r / 2).
void _Tick_Step(double r, double *step, int *decimals)
{
    double h = r / 2.0;
    *decimals = 0;
    if (r > 0.0000002 && r < 2.0) {
        int k = 0;
        double previous;
        do {
            previous = h;
            h *= 10.0;
            ++k;
        } while (previous < 0.1 && k < 999);
        double f = std::pow(10.0, k);
        *step = std::trunc(h + 0.0001) / f;
        *decimals = k;
    } else if (r <= 20.0) {
        *step = std::trunc(h + 0.0001);
    } else {
        int m = 0;
        double previous;
        double g = h;
        do {
            previous = g;
            g /= 10.0;
            ++m;
        } while (previous > 100.0 && m < 9999);
        double f = std::pow(10.0, m);
        *step = std::trunc(h / f + 0.0001) * f;
    }
}

// One tick of the scale line at X with the label of v.
void _Tick(double X, double top, double v, int decimals, double th)
{
    Oliplot_Line(X, top - 0.06, X, top + 0.06);
    char label[64];
    std::snprintf(label, sizeof label, "%.*lf", decimals, v);
    Oliplot_Text_Box(X, top + 0.08 + 0.4 * th, label);
}

// Index range k = first .. last of the multiples k s inside [lo, hi]
// (k >= 1); false when there are none or more than the bounded number.
bool _Multiples(double lo, double hi, double s, long long *first, long long *last)
{
    if (!(s > 0.0))
        return false;
    double a = std::max(1.0, std::ceil(lo / s)), b = std::floor(hi / s);
    if (!std::isfinite(a) || !std::isfinite(b) || b < a || b - a + 1.0 > MAX_TICKS)
        return false;
    long long ka = static_cast<long long>(a), kb = static_cast<long long>(b);
    // The division may be off by one at either end.
    while (ka > 1 && (ka - 1) * s >= lo)
        --ka;
    while (ka * s < lo)
        ++ka;
    while ((kb + 1) * s <= hi)
        ++kb;
    while (kb >= ka && kb * s > hi)
        --kb;
    *first = ka;
    *last = kb;
    return kb >= ka;
}

// The common drawing; ys are the heights of the values, even selects the
// texts and the edge box of the evenly spaced form.
int _Profile(double x1, double y1, double x2, double y2, const double ys[],
             const double caller_values[], int n, const char *value_name, const char *title,
             double th, bool even)
{
    const double x0 = x1 + th;  // left edge of the value area
    const double xb = x0 - 0.04; // base line
    const double w = (x2 + 0.04) - x0;

    // A copy: equal values change the first and last entry for the drawing.
    double values[MAX_VALUES];
    std::copy(caller_values, caller_values + n, values);

    Oliplot_Open_Group();
    double vmin = Find_Min_Value(n, values), vmax = Find_Max_Value(n, values);
    double r = vmax - vmin;
    if (r > -0.00001 && r < 0.00001) {
        values[0] = 0.0;
        values[n - 1] = 0.0;
        if (vmax > 0.0) {
            vmin = 0.0;
            r = vmax;
        } else if (vmin < 0.0) {
            vmax = 0.0;
            r = -vmin;
        }
    }
    double fx = 1.0, R = r;
    if (r >= 0.00001) {
        fx = w / r;
        R = w;
    }
    Sign_Case sign = vmin >= 0.0 ? POSITIVE : (vmax <= 0.0 ? NEGATIVE : MIXED);

    Oliplot_Fill_Pattern(11);
    Fprintf_Optional(OLIPLOT_STREAM, " 6 %lf\n", 0.015);

    // Area polygon: zero line, the n values, back to the zero line.
    const double zero_x = sign == POSITIVE ? xb : (sign == NEGATIVE ? x2 : xb - fx * vmin);
    double px[MAX_VALUES + 2], py[MAX_VALUES + 2];
    for (int i = 0; i < n; ++i) {
        px[i + 1] = xb + (values[i] - vmin) * fx;
        py[i + 1] = ys[i];
    }
    px[0] = zero_x, py[0] = ys[0];
    px[n + 1] = zero_x, py[n + 1] = ys[n - 1];
    if (r > 0.00001) {
        if (OLIPLOT_FILL_ON)
            Oliplot_Area(n + 2, px, py);
        Oliplot_Polyline(n + 2, px, py);
    }

    // Edge line and scale line.
    Fprintf_Optional(OLIPLOT_STREAM, " 6 %lf\n", 0.04);
    double left = xb, bottom = y1, right = x2, top = y2;
    if (!even) {
        left = px[Find_Min_Index(n + 2, px)];
        right = px[Find_Max_Index(n + 2, px)];
        bottom = py[Find_Min_Index(n + 2, py)];
        top = py[Find_Max_Index(n + 2, py)];
    }
    const double edge_x = sign == POSITIVE ? left : (sign == NEGATIVE ? right : zero_x);
    Oliplot_Line(edge_x, bottom, edge_x, top);
    Oliplot_Line(left, top, left + R, top);

    // Ticks and their labels.
    Fprintf_Optional(OLIPLOT_STREAM, " 6 %lf\n", 0.01);
    double s = 0.0;
    int decimals = 0;
    _Tick_Step(r, &s, &decimals);
    OLIPLOT_TEXT_ANGLE = 0.0;
    Fprintf_Optional(OLIPLOT_STREAM, " 8 %d\n", 6);
    Fprintf_Optional(OLIPLOT_STREAM, " 13 %lf\n", 0.8 * th);
    long long ka, kb;
    if (r > 0.00001) {
        if (sign == POSITIVE) {
            // Ticks above the smallest value only.
            if (_Multiples(vmin, vmax, s, &ka, &kb))
                for (long long k = ka; k <= kb; ++k)
                    if (k * s > vmin)
                        _Tick(left + fx * (k * s - vmin), top, k * s, decimals, th);
        } else if (sign == NEGATIVE) {
            // Ticks below the largest value only (inside the box).
            if (_Multiples(-vmax, -vmin, s, &ka, &kb))
                for (long long k = ka; k <= kb; ++k)
                    if (-k * s < vmax)
                        _Tick(right + fx * (-k * s - vmax), top, -k * s, decimals, th);
        } else {
            Oliplot_Text_Box(zero_x, top + 0.08 + 0.4 * th, "0");
            if (_Multiples(0.0, -vmin, s, &ka, &kb))
                for (long long k = ka; k <= kb; ++k)
                    _Tick(zero_x - fx * k * s, top, -k * s, decimals, th);
            if (_Multiples(0.0, vmax, s, &ka, &kb))
                for (long long k = ka; k <= kb; ++k)
                    _Tick(zero_x + fx * k * s, top, k * s, decimals, th);
        }
    }

    // Name and title.
    Fprintf_Optional(OLIPLOT_STREAM, " 7 %d\n", 7);
    Fprintf_Optional(OLIPLOT_STREAM, " 20  %d\n", 0);
    Fprintf_Optional(OLIPLOT_STREAM, " 23 %d %d\n", 1, 0);
    double name_x = left - 0.04 - 0.8 * th;
    if (sign == NEGATIVE)
        name_x = right + 0.04 + 0.8 * th;
    else if (sign == MIXED)
        name_x = (left - 0.04 - 0.8 * th) - fx * vmin;
    const double name_y = (bottom + top) / 2.0;
    if (even) {
        Oliplot_Text_Vertical(name_x, name_y, value_name);
    } else {
        Fprintf_Optional(OLIPLOT_STREAM, " 13 %lf\n", th);
        Oliplot_Set_Text_Angle(M_PI / 2.0);
        Oliplot_Text_Box(name_x, name_y, value_name);
        OLIPLOT_TEXT_ANGLE = 0.0;
    }
    if (*title) {
        if (even)
            Oliplot_Text_Point_Box((left + right) / 2.0, bottom - 0.95 * th, title);
        else
            Oliplot_Text_Box((left + right) / 2.0, bottom - 0.95 * th, title);
    }
    Oliplot_Close_Group();
    return 1;
}

// The checks both forms share; y1 raised for the title.
bool _Accepted(double x1, double *y1, double x2, double y2, double position_range, int n,
               const char *title, double th)
{
    if (title && *title)
        *y1 += 1.3 * th;
    const double w = (x2 + 0.04) - (x1 + th);
    return position_range >= 0.1 && w >= 0.1 && y2 - *y1 >= 0.1 && n >= 2 && n <= MAX_VALUES;
}
} // namespace

int Oliplot_Value_Profile(double x1, double y1, double x2, double y2, const double positions[],
                          const double values[], int n, const char *value_name,
                          const char *title, double th)
{
    if (n < 1 || !positions || !values)
        return 0;
    const double pmin = Find_Min_Value(n, positions), pmax = Find_Max_Value(n, positions);
    if (!_Accepted(x1, &y1, x2, y2, pmax - pmin, n, title, th))
        return 0;
    // Positions from the smallest one, which stands at the bottom of the box.
    const double fy = (y2 - y1) / (pmax - pmin);
    double ys[MAX_VALUES];
    for (int i = 0; i < n; ++i)
        ys[i] = y1 + (positions[i] - pmin) * fy;
    return _Profile(x1, y1, x2, y2, ys, values, n, value_name ? value_name : "",
                    title ? title : "", th, false);
}

int Oliplot_Value_Profile_Even(double x1, double y1, double x2, double y2, double p_start,
                               double p_end, const double values[], int n,
                               const char *value_name, const char *title, double th)
{
    if (!values || !_Accepted(x1, &y1, x2, y2, p_end - p_start, n, title, th))
        return 0;
    double ys[MAX_VALUES];
    for (int i = 0; i < n; ++i)
        ys[i] = y1 + i * (y2 - y1) / (n - 1);
    return _Profile(x1, y1, x2, y2, ys, values, n, value_name ? value_name : "",
                    title ? title : "", th, true);
}
