// dwqb_wall_utils.cpp - interpolation along a wall and the second moments of
// a wall's rectangle.
#include "didivaze/dwqb_wall_utils.h"

#include <cmath>

double Dwqb_Wall_Interpolate(const double *d, double a, double b, double s)
{
    // Lagrange weights of the inner points, each over (1 - s2): the factors
    // are 1 / ((1 - 0.04)(0.36 - 0.04) 0.4) = 8.138... and half of it for
    // the points at 0.6.
    double s2 = s * s;
    return ((1.0 - s) * a + (1.0 + s) * b) / 2.0 +
           (1.0 - s2) * (8.138020833333336 * (0.36 - s2) * ((0.2 - s) * d[1] + (0.2 + s) * d[2]) -
                         4.069010416666667 * (0.04 - s2) * ((0.6 - s) * d[0] + (0.6 + s) * d[3]));
}

void _Rectangle_Moments(double *Jz, double *Jy, double *Jyz, double y1, double y2, double z1, double z2, double t)
{
    double dy = y2 - y1;
    double dz = z2 - z1;
    double L = std::sqrt(dy * dy + dz * dz);
    *Jz = 0.0;
    *Jy = 0.0;
    *Jyz = 0.0;
    if (L == 0.0)
        return;
    // Unit normal times t/2; the corners run counter-clockwise.
    double ny = -dz / L * t / 2.0;
    double nz = dy / L * t / 2.0;
    double py[4] = {y1 + ny, y1 - ny, y2 - ny, y2 + ny};
    double pz[4] = {z1 + nz, z1 - nz, z2 - nz, z2 + nz};
    // Polygon second moments (sums of the edge terms, each six or twelve
    // times the moment; here all twelve times).
    for (int i = 0; i < 4; ++i) {
        int j = (i + 1) % 4;
        double c = py[i] * pz[j] - py[j] * pz[i];
        *Jz += c * (pz[i] * pz[i] + pz[i] * pz[j] + pz[j] * pz[j]);
        *Jy += c * (py[i] * py[i] + py[i] * py[j] + py[j] * py[j]);
        *Jyz += c * (py[i] * pz[j] + py[j] * pz[i] + 2.0 * py[i] * pz[i] + 2.0 * py[j] * pz[j]) / 2.0;
    }
}
