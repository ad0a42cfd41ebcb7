// effective_flange_width.cpp - effective flange width and the range
// classification (effective_flange_width.h).
#include "pages/effective_flange_width.h"

#include <algorithm>

#include "itools/interpolation.h"

namespace {
// Factor tables of variant 0 over b_i / l0 (columns) for r = 0.15, 0.2 and
// 0.3 (rows): field spans, then cantilevers and support regions.
const double RATIO[9] = {1.0, 0.8, 0.6, 0.5, 0.4, 0.3, 0.2, 0.1, 0.05};
const double R_ROWS[3] = {0.15, 0.2, 0.3};
const double FIELD[3][9] = {{0.2, 0.25, 0.33, 0.4, 0.49, 0.62, 0.78, 0.94, 1.0},
                            {0.22, 0.27, 0.35, 0.42, 0.52, 0.64, 0.78, 0.94, 1.0},
                            {0.33, 0.4, 0.5, 0.56, 0.63, 0.72, 0.83, 0.94, 1.0}};
const double SUPPORT[3][9] = {{0.12, 0.14, 0.19, 0.23, 0.3, 0.38, 0.5, 0.74, 0.97},
                              {0.13, 0.15, 0.2, 0.25, 0.3, 0.38, 0.5, 0.74, 0.97},
                              {0.22, 0.25, 0.31, 0.36, 0.4, 0.47, 0.57, 0.74, 0.97}};

// Factor of one row at q = b_i / l0 (kept within 0.05 .. 1.0).
double _Row_Factor(const double *row, double q)
{
    q = std::clamp(q, 0.05, 1.0);
    for (int j = 0; j + 1 < 9; ++j)
        if (q <= RATIO[j] && q >= RATIO[j + 1]) {
            double f = row[j];
            Interpolate_Linear(RATIO[j], row[j], RATIO[j + 1], row[j + 1], q, &f);
            return f;
        }
    return row[8];
}

double _Factor(const double (*table)[9], double q, double r)
{
    const int lo = r < 0.2 ? 0 : 1;
    const double f0 = _Row_Factor(table[lo], q), f1 = _Row_Factor(table[lo + 1], q);
    double f = f0;
    Interpolate_Linear(R_ROWS[lo], f0, R_ROWS[lo + 1], f1, r, &f);
    return f;
}
} // namespace

double Effective_Flange_Width(int variant, double b_w, double l_a, double l_b, double l0, int type, double b_1,
                              double b_2, double r1, double r2)
{
    if (l_a < 0.001 && l_b < 0.001)
        return b_w;
    if (l0 < 0.001) {
        // EN 1992-1-1, Fig. 5.2: l0 from the spans; variant 0 the older
        // values 0.8, 0.6 and 0.2 L.
        const double L = l_a + l_b;
        switch (type) {
        case 0: l0 = (variant == 0 ? 0.8 : 0.85) * L; break;
        case 1: l0 = (variant == 0 ? 0.6 : 0.7) * L; break;
        case 2: l0 = 1.5 * L; break;
        case 3: l0 = (variant == 0 ? 0.2 : 0.15) * L; break;
        case 4: l0 = L; break;
        default: return b_w;
        }
    }
    if (l0 < 0.001)
        return b_w;
    const double b[2] = {b_1, b_2};
    double sum = b_w;
    for (double b_i : b) {
        double part;
        if (variant == 3) {
            part = std::min(b_i, 0.1 * l0);
        } else if (variant != 0) {
            // EN 1992-1-1, 5.3.2.1 (3), Eq. (5.7a).
            part = std::min({0.2 * b_i + 0.1 * l0, 0.2 * l0, b_i});
        } else {
            // A second value of 0 leaves r undefined: the rows of r = 0.15
            // carry the smallest factors and stay on the safe side.
            double r = r2 != 0.0 ? r1 / r2 : 0.15;
            r = std::clamp(r, 0.15, 0.3);
            const bool support = type == 2 || type == 3;
            part = b_i * _Factor(support ? SUPPORT : FIELD, b_i / l0, r);
        }
        sum += part;
    }
    return sum;
}

int Classify_Value_In_Range(int a, double v, double c, int t, double d, int k)
{
    const double f_hi = (d - c) * (a != 0 ? 0.85 : 0.8);
    const double f_lo = (d - c) * (a != 0 ? 0.15 : 0.2);
    const double x = v - c;
    if (t == 1 && k == 1)
        return 4;
    if (t == 0 || k == 0)
        return 2;
    if (k == 2 && t == 1)
        return x < f_hi ? 0 : -3;
    if (t == 2 && k == 1)
        return x > f_lo ? 0 : 3;
    if (x > f_lo && x < f_hi)
        return 1;
    return x <= f_lo ? 3 : -3;
}
