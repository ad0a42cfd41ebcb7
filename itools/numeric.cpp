// numeric.cpp - small numeric helpers, extremes and the drawing scale.
#include "itools/numeric.h"

#include <cmath>

#include "itools/rounding.h"

double Square(double x) { return x * x; }
double Cube(double x) { return x * x * x; }

double Compute_Power(double x, double y)
{
    if (x <= 0.0)
        return 0.0;
    if (y == 2.0)
        return x * x;
    if (y == 1.0) // the linear laws of the service checks; pow(x, 1) is x
        return x;
    return std::pow(x, y);
}

int Sign_With_Tolerance(double x)
{
    if (x < -1e-6)
        return -1;
    if (x > 1e-6)
        return 1;
    return 0;
}

double Divide_Safe(double a, double b, int n)
{
    if (Round_To_Decimals(std::fabs(b), n) > 0.0)
        return a / b;
    return a >= 0.0 ? 1e100 : -1e100;
}

double Divide_Safe_10(double a, double b) { return Divide_Safe(a, b, 10); }

void Swap_Doubles(double *p, double *q)
{
    double t = *p;
    *p = *q;
    *q = t;
}

void Swap_Floats(float *p, float *q)
{
    float t = *p;
    *p = *q;
    *q = t;
}

int Count_Digits(int n)
{
    double x = n;
    int count = 0;
    do {
        x *= 0.1;
        ++count;
    } while (!(std::floor((x - 1.0) * 1e8 + 0.5) * 1e-8 < 0.0));
    return count;
}

double Find_Max_Value(int n, const double *values)
{
    double m = -1e100;
    for (int i = 0; i < n; ++i)
        if (i == 0 || values[i] > m)
            m = values[i];
    return m;
}

double Find_Min_Value(int n, const double *values)
{
    double m = 1e100;
    for (int i = 0; i < n; ++i)
        if (i == 0 || values[i] < m)
            m = values[i];
    return m;
}

int Find_Max_Index(int n, const double *values)
{
    if (n < 1)
        return -1;
    int k = 0;
    for (int i = 1; i < n; ++i)
        if (values[i] > values[k])
            k = i;
    return k;
}

int Find_Min_Index(int n, const double *values)
{
    if (n < 1)
        return -1;
    int k = 0;
    for (int i = 1; i < n; ++i)
        if (values[i] < values[k])
            k = i;
    return k;
}

int Find_Extreme_Index(int n, const double *values, int largest)
{
    if (n < 2)
        return 0;
    return largest ? Find_Max_Index(n, values) : Find_Min_Index(n, values);
}

double Choose_Drawing_Scale(double w, double h, double room_w, double room_h, int exact)
{
    double rw = room_w > 0.999 ? w / room_w * 100.0 : 0.0;
    double rh = room_h > 0.999 ? h / room_h * 100.0 : 0.0;
    double k = std::trunc((rw > rh ? rw : rh) + 0.999);
    if (!(k >= 1.0)) // also catches NaN
        k = 1.0;
    if (exact)
        return 100.0 / k;
    static const double SERIES[] = {1, 2, 3, 4, 5, 10, 15, 20, 25, 30};
    for (double d : SERIES)
        if (d >= k)
            return 100.0 / d;
    return 100.0 / (std::ceil(k / 5.0) * 5.0);
}
