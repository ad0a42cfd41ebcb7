// dwqb_wall_gauss.h - the Gauss rule along one wall that the shear-flow and
// warping steps of the outline method share: the 5-point Gauss-Legendre rule
// on m equal sub-intervals of s in [-1, 1], m the wall's arc piece count
// (1 to 4). The weights add up to 1 over the wall, so an integrand that
// carries the wall length L gives the integral along the wall.
#pragma once

#include <algorithm>

#include "didivaze/dwqb_model.h"
#include "itools/gauss_legendre.h"

// out[0..k-1] = sum over the points of weight * f(s)[j]; f(s, values)
// writes k values. k is at most 8.
template <class F> void Dwqb_Wall_Gauss(const Dwqb_Line *w, int k, double *out, F &&f)
{
    for (int j = 0; j < k; ++j)
        out[j] = 0.0;
    int m = std::clamp(static_cast<int>(w->geo.m), 1, 4);
    for (int i = 0; i < m; ++i)
        for (int p = 0; p < 5; ++p) {
            double values[8];
            f(-1.0 + 2.0 * (i + GAUSS5_T[p]) / m, values);
            for (int j = 0; j < k; ++j)
                out[j] += GAUSS5_W[p] / m * values[j];
        }
}
