// heat_reference_slab.h - an independent one-dimensional temperature
// solution of a slab heated by the standard fire on one face, the reference
// of the temperature-field tests.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

// EN 1992-1-2, 3.3.2 and 3.3.3 for siliceous concrete with u = 1.5 % and the
// lower limit of the conductivity, written out here for the reference.
inline double Ref_Specific_Heat(double theta)
{
    if (theta <= 100)
        return 900;
    if (theta <= 115)
        return 1470;
    if (theta <= 200)
        return 1470 - 470 * (theta - 115) / 85;
    if (theta <= 400)
        return 1000 + (theta - 200) / 2;
    return 1100;
}
inline double Ref_Density(double theta)
{
    if (theta <= 115)
        return 2300;
    if (theta <= 200)
        return 2300 * (1 - 0.02 * (theta - 115) / 85);
    if (theta <= 400)
        return 2300 * (0.98 - 0.03 * (theta - 200) / 200);
    return 2300 * (0.95 - 0.07 * (theta - 400) / 800);
}
inline double Ref_Conductivity(double theta)
{
    double x = std::min(theta, 1200.0) / 100;
    return 1.36 - 0.136 * x + 0.0057 * x * x;
}

// One-dimensional explicit finite volumes over a slab of thickness L (m)
// heated on one face by the standard fire (alpha_c = 25, emissivity 0.7)
// and adiabatic on the other: temperature (degrees C) at the given depth
// after t_end seconds. Half volumes at both faces, conductivity between two
// nodes the mean of theirs, the properties of each node at its temperature.
inline double Reference_Slab(double L, int intervals, double t_end, double depth)
{
    const double dx = L / intervals, dt = 0.2, sigma = 5.67e-8;
    std::vector<double> T(intervals + 1, 20.0), next(T);
    for (double t = 0; t < t_end - 1e-9; t += dt) {
        double minutes = (t + dt) / 60;
        double gas = 20 + 345 * std::log10(8 * minutes + 1);
        for (int i = 0; i <= intervals; ++i) {
            double flux = 0; // W/m2 into the volume
            if (i > 0)
                flux += 0.5 * (Ref_Conductivity(T[i - 1]) + Ref_Conductivity(T[i])) *
                        (T[i - 1] - T[i]) / dx;
            if (i < intervals)
                flux += 0.5 * (Ref_Conductivity(T[i + 1]) + Ref_Conductivity(T[i])) *
                        (T[i + 1] - T[i]) / dx;
            if (i == 0)
                flux += 25 * (gas - T[0]) +
                        0.7 * sigma * (std::pow(gas + 273.15, 4) - std::pow(T[0] + 273.15, 4));
            double volume = (i == 0 || i == intervals) ? 0.5 * dx : dx;
            next[i] = T[i] + dt * flux / (Ref_Density(T[i]) * Ref_Specific_Heat(T[i]) * volume);
        }
        T.swap(next);
    }
    double at = depth / dx;
    int i = (int)at;
    return T[i] + (at - i) * (T[std::min(i + 1, intervals)] - T[i]);
}
