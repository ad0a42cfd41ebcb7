// xziruri_curves.h - the normalised curves f(eta) of which the branches of a
// prepared stress-strain law are made, and their slopes df/deta.
//
// curve -1, 0: 0; 1: eta (line); 2: eta (2 - eta) (parabola, not capped);
// 3 and every other number: 1 - (1 - eta)^n (power parabola of the
// parabola-rectangle diagram, EN 1992-1-1, 3.1.7, Eq. (3.17)); 4: (n - eta)
// eta / (1 + (n - 2) eta) (Sargin, EN 1992-1-1, 3.1.5, Eq. (3.14)); 5:
// 3 eta / (eta^3 + 2); 6: 1 - sqrt(1 - eta^2) (elliptic arc). Curves 3 to 6
// are 1 with slope 0 for eta >= 1 (curve 6 also for eta <= -1, where the
// root would not exist).
//
// Inline: the stress integration evaluates them at every quadrature point.
#pragma once

#include <cmath>

inline double Ziruri_Law_Curve(int curve, double eta, double n)
{
    switch (curve) {
    case -1:
    case 0:
        return 0.0;
    case 1:
        return eta;
    case 2:
        return eta * (2.0 - eta);
    case 4:
        if (eta >= 1.0)
            return 1.0;
        return (n - eta) * eta / (1.0 + (n - 2.0) * eta);
    case 5:
        if (eta >= 1.0)
            return 1.0;
        return 3.0 * eta / (eta * eta * eta + 2.0);
    case 6:
        if (std::fabs(eta) >= 1.0)
            return 1.0;
        return 1.0 - std::sqrt(1.0 - eta * eta);
    default:
        if (eta >= 1.0)
            return 1.0;
        return 1.0 - std::pow(1.0 - eta, n);
    }
}

inline double Ziruri_Law_Curve_Slope(int curve, double eta, double n)
{
    switch (curve) {
    case -1:
    case 0:
        return 0.0;
    case 1:
        return 1.0;
    case 2:
        return 2.0 * (1.0 - eta);
    case 4: {
        if (eta >= 1.0)
            return 0.0;
        double d = 1.0 + (n - 2.0) * eta;
        return (n - 2.0 * eta - (n - 2.0) * eta * eta) / (d * d);
    }
    case 5: {
        if (eta >= 1.0)
            return 0.0;
        double e3 = eta * eta * eta;
        return 6.0 * (1.0 - e3) / ((e3 + 2.0) * (e3 + 2.0));
    }
    case 6:
        if (std::fabs(eta) >= 1.0)
            return 0.0;
        return eta / std::sqrt(1.0 - eta * eta);
    default:
        if (eta >= 1.0)
            return 0.0;
        return n * std::pow(1.0 - eta, n - 1.0);
    }
}
