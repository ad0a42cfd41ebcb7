// rebar_routines.cpp - bar counts, spacings and areas (see rebar_routines.h).
#include "kits/message/rebar_routines.h"

#include <climits>
#include <cmath>
#include <cstdlib>

#include "itools/rounding.h"

const double REBAR_DIAMETERS[12] = {0.006, 0.008, 0.010, 0.012, 0.014, 0.016,
                                    0.020, 0.025, 0.028, 0.032, 0.018, 0.022};

namespace {
const double PI_4 = 0.7853981633974483;     // pi / 4
const double FOUR_PI = 1.2732395447351628;  // 4 / pi
const int SCANNED_DIAMETERS = 10;           // 6 .. 32 mm

double round6(double v)
{
    return Round_To_Decimals(v, 6);
}

// A count from a real value already cut to a whole number: 0 when it is not
// finite or lies beyond the int range.
int Usable_Count(double v)
{
    if (!std::isfinite(v) || v > double(INT_MAX) || v < double(INT_MIN))
        return 0;
    return int(v);
}
} // namespace

double Rebar_Next_Smaller_Diameter(double d)
{
    for (int i = SCANNED_DIAMETERS - 1; i >= 0; --i)
        if (d > REBAR_DIAMETERS[i])
            return REBAR_DIAMETERS[i];
    return -1.0;
}

double Rebar_Axis_Offset(double a, double b, unsigned n, double d)
{
    return n <= 1 ? a + b + d / 2.0 : a + b + d;
}

int Rebar_Count_For_Area(double A, double d)
{
    return Usable_Count(std::ceil(A * FOUR_PI / (d * d)));
}

int Rebar_Count_For_Rest_Area(double A, double d, int n, double A0)
{
    if (n == 0)
        return 0;
    return Usable_Count(std::ceil((A - A0) * FOUR_PI / (d * d * std::fabs(double(n)))));
}

double Rebar_Spacing_For_Area(double a, double d)
{
    if (a > -1e-8 && a < 1e-8)
        return 0.0;
    const double s = d * d * PI_4 / a * 100.0;
    const double f = std::floor(s);
    return s - f > 0.4999 ? (f + 0.5) * 0.01 : f * 0.01;
}

double Rebar_Spacing_Exact(double a, double d)
{
    if (a > -1e-8 && a < 1e-8)
        return 0.0;
    return round6(d * d * PI_4 / a);
}

double Rebar_Area_Of_Bars(int n, double d)
{
    return round6(n * PI_4 * d * d);
}

double Rebar_Area_Of_Bundles(int n, int k, double d)
{
    const double root = std::sqrt(double(k)) * d;
    const double area = n * PI_4 * root * root;
    return area >= 0.0 ? area : 0.0; // also NaN (k below 0)
}

int Rebar_Diameter_Index_For_Area(double A, int n, int m)
{
    for (int i = 0; i < SCANNED_DIAMETERS; ++i) {
        const double D = REBAR_DIAMETERS[i];
        if (round6(round6(D * D * n * PI_4) * m - A) >= 0.0)
            return i;
    }
    return -1;
}

void Rebar_Count_And_Diameter_For_Area(double A, int n, int i0, int i1, int m, int *count,
                                       int *index)
{
    if (!count || !index)
        return;
    *count = -1;
    *index = -1;
    if (i0 < 0 || i1 > 11 || i0 > i1 || !std::isfinite(A) || (m <= 0 && A > 0.0))
        return;
    auto fits = [&](int c, int i) {
        const double D = REBAR_DIAMETERS[i];
        return A <= m * round6(c * PI_4 * D * D);
    };
    auto first_index = [&](int c) {
        for (int i = i0; i <= i1; ++i)
            if (fits(c, i))
                return i;
        return -1;
    };
    if (m < 0) {
        // m round6(...) only falls as the count grows: n is the last chance.
        const int i = first_index(n);
        if (i >= 0) {
            *count = n;
            *index = i;
        }
        return;
    }
    // m >= 0: the area grows with the count; refuse an A beyond every int
    // count, so that the search ends within the int range.
    double largest = 0.0;
    for (int i = i0; i <= i1; ++i)
        largest = std::fmax(largest, REBAR_DIAMETERS[i]);
    if (A > m * round6(INT_MAX * PI_4 * largest * largest))
        return;
    for (int c = n;; ++c) {
        const int i = first_index(c);
        if (i >= 0) {
            *count = c;
            *index = i;
            return;
        }
        if (c == INT_MAX)
            return;
    }
}

int Rebar_Count_For_Length(double len, double s)
{
    if (!(s > 0.0))
        return 2;
    const int n = Usable_Count(std::trunc(len / s + 1.0));
    return n < 2 ? 2 : n;
}

int Rebar_Gap_Count(double w, double c, double g, double d)
{
    const double free_width = w - d - 2.0 * c;
    if (!(g + d > 0.0) || g + d > free_width)
        return 0;
    return Usable_Count(std::trunc(free_width / (g + d)));
}

double Rebar_Chord_Length(int n, double r)
{
    if (n < 1)
        return 1e100;
    return 2.0 * r * std::sin(M_PI / n);
}

double Rebar_Spacing_For_Count(int n, double len)
{
    if (n < 2)
        return 1e100;
    return len / (n - 1);
}

int Rebar_Count_On_Circle(double s, double r)
{
    if (!(r > 0.0) || !(s > 0.0))
        return 0;
    const double t = std::fmin(0.5 * s / r, 1.0);
    const double asin_t = std::atan(t / std::sqrt(1.0 - t * t));
    return Usable_Count(std::trunc(M_PI / asin_t));
}
