// dwqb_integrals.cpp - triangle integrals of the monomials up to the third
// order, their sums over the segments of an outline, and the walk check of a
// centre line.
//
// Over the triangle (origin, P1, P2) of signed area A_t a homogeneous monomial
// of degree n integrates to A_t * 2/(n + 2) times its mean along the segment
// P1 -> P2. With the midpoint c and the half difference d of the segment's
// coordinates the mean of (c_y + t d_y)^a (c_z + t d_z)^b over t in [-1, 1]
// is the binomial expansion in which odd powers of t drop out and t^j
// averages to 1/(j + 1).
#include "didivaze/dwqb_integrals.h"

#include <cmath>

#include "didivaze/dwqb_print.h"

namespace {

// Binomial rows 0 to 3.
constexpr double BINOMIAL[4][4] = {{1, 0, 0, 0}, {1, 1, 0, 0}, {1, 2, 1, 0}, {1, 3, 3, 1}};

// x^n for n = 0..3 (x^0 = 1).
double _Power(double x, int n)
{
    double p = 1.0;
    for (int i = 0; i < n; ++i)
        p *= x;
    return p;
}

// Integral of y^a z^b (a + b <= 3) over the triangle (origin, P1, P2).
double _Triangle_Monomial(int a, int b, double y1, double z1, double y2, double z2)
{
    double area = (y1 * z2 - y2 * z1) / 2.0;
    double cy = (y1 + y2) / 2.0;
    double dy = (y2 - y1) / 2.0;
    double cz = (z1 + z2) / 2.0;
    double dz = (z2 - z1) / 2.0;
    double mean = 0.0;
    for (int i = 0; i <= a; ++i) {
        for (int j = 0; j <= b; ++j) {
            int power = i + j;
            if (power % 2 != 0)
                continue;
            mean += BINOMIAL[a][i] * BINOMIAL[b][j] * _Power(cy, a - i) * _Power(dy, i) * _Power(cz, b - j) *
                    _Power(dz, j) / (power + 1);
        }
    }
    return area * 2.0 / (a + b + 2) * mean;
}

} // namespace

double Dwqb_Triangle_Integral_Z(int k, double y1, double z1, double y2, double z2)
{
    return (k >= 0 && k <= 3) ? _Triangle_Monomial(0, k, y1, z1, y2, z2) : 0.0;
}

double Dwqb_Triangle_Integral_YZ(int k, double y1, double z1, double y2, double z2)
{
    return (k >= 0 && k <= 2) ? _Triangle_Monomial(1, k, y1, z1, y2, z2) : 0.0;
}

double Dwqb_Triangle_Integral_YYZ(int k, double y1, double z1, double y2, double z2)
{
    return (k >= 0 && k <= 1) ? _Triangle_Monomial(2, k, y1, z1, y2, z2) : 0.0;
}

double Dwqb_Triangle_Integral_YYY(double y1, double z1, double y2, double z2)
{
    return _Triangle_Monomial(3, 0, y1, z1, y2, z2);
}

void Dwqb_Add_Segment_Integrals(double *sums, int *extents_set, double y1, double z1, double y2, double z2)
{
    sums[DWQB_SUM_A] += Dwqb_Triangle_Integral_Z(0, y1, z1, y2, z2);
    sums[DWQB_SUM_Y] += Dwqb_Triangle_Integral_YZ(0, y1, z1, y2, z2);
    sums[DWQB_SUM_Z] += Dwqb_Triangle_Integral_Z(1, y1, z1, y2, z2);
    sums[DWQB_SUM_YY] += Dwqb_Triangle_Integral_YYZ(0, y1, z1, y2, z2);
    sums[DWQB_SUM_YZ] += Dwqb_Triangle_Integral_YZ(1, y1, z1, y2, z2);
    sums[DWQB_SUM_ZZ] += Dwqb_Triangle_Integral_Z(2, y1, z1, y2, z2);
    sums[DWQB_SUM_YYY] += Dwqb_Triangle_Integral_YYY(y1, z1, y2, z2);
    sums[DWQB_SUM_YYZ] += Dwqb_Triangle_Integral_YYZ(1, y1, z1, y2, z2);
    sums[DWQB_SUM_YZZ] += Dwqb_Triangle_Integral_YZ(2, y1, z1, y2, z2);
    sums[DWQB_SUM_ZZZ] += Dwqb_Triangle_Integral_Z(3, y1, z1, y2, z2);

    // Extents: the first segment sets its own (ordered) box, every later one
    // widens it by both end points.
    double y_lo = std::fmin(y1, y2), y_hi = std::fmax(y1, y2);
    double z_lo = std::fmin(z1, z2), z_hi = std::fmax(z1, z2);
    if (!*extents_set) {
        sums[DWQB_SUM_Y_MIN] = y_lo;
        sums[DWQB_SUM_Y_MAX] = y_hi;
        sums[DWQB_SUM_Z_MIN] = z_lo;
        sums[DWQB_SUM_Z_MAX] = z_hi;
        *extents_set = 1;
        return;
    }
    if (y_lo < sums[DWQB_SUM_Y_MIN])
        sums[DWQB_SUM_Y_MIN] = y_lo;
    if (y_hi > sums[DWQB_SUM_Y_MAX])
        sums[DWQB_SUM_Y_MAX] = y_hi;
    if (z_lo < sums[DWQB_SUM_Z_MIN])
        sums[DWQB_SUM_Z_MIN] = z_lo;
    if (z_hi > sums[DWQB_SUM_Z_MAX])
        sums[DWQB_SUM_Z_MAX] = z_hi;
}

int Apply_Init_Line_Shear_Constants(double y1, double z1, double y2, double z2, double s1, double s2, void *record)
{
    Dwqb_Walk_Check *check = static_cast<Dwqb_Walk_Check *>(record);
    if (!check)
        return 1;
    check->A += Dwqb_Triangle_Integral_Z(0, y1, z1, y2, z2);
    check->Sy += Dwqb_Triangle_Integral_YZ(0, y1, z1, y2, z2);
    check->Sz += Dwqb_Triangle_Integral_Z(1, y1, z1, y2, z2);
    double jump = std::fabs(y1 - check->y_prev) + std::fabs(z1 - check->z_prev);
    if (check->has_previous && jump > 1e-6)
        Dwqb_Print("Apply_Init_Line_Shear_Constants(%d, %.2f): Sprung (%.2e)\n    vor (%.2f: %.2f,%.2f) --> (%.2f: "
                   "%.2f,%.2f)\n",
                   check->id ? *check->id : 0, check->value, jump, s1, y1, z1, s2, y2, z2);
    else
        check->has_previous = 1;
    check->y_prev = y2;
    check->z_prev = z2;
    return 1;
}
