// geom_angle.cpp - angle between segments, mean direction, angle raised by
// whole turns (see geom_angle.h).
#include "kits/geometry/geom_angle.h"

#include <cmath>

#include "itools/numeric.h"
#include "kits/geometry/geom_conventions.h"

namespace {
constexpr double TWO_PI = 6.283185307179586;
constexpr double RAD_TO_DEG = 57.29577951308232;
constexpr double DEG_TO_RAD = 0.017453292519943295;
// Below this many turns under zero the value is reduced with fmod first.
constexpr double MAX_TURNS_ADDED = 1000.0;

// v raised by turn while it is below 0 to k decimals.
double _Raise_By_Turns(double v, double turn, int k)
{
    if (!std::isfinite(v))
        return v;
    if (v < -MAX_TURNS_ADDED * turn)
        v = std::fmod(v, turn); // exact; now in (-turn, 0]
    while (Geom_Below_Zero(v, k))
        v += turn;
    return v;
}
} // namespace

double Geom_Angle_Between_Segments(double x1, double y1, double x2, double y2, double x3,
                                   double y3, double x4, double y4)
{
    double ux = x2 - x1, uy = y2 - y1;
    double wx = x4 - x3, wy = y4 - y3;
    double norms = std::sqrt((ux * ux + uy * uy) * (wx * wx + wy * wy));
    if (!(norms > 0.0))
        return 0.0; // a zero-length segment has no direction
    double q = (ux * wx + uy * wy) / norms;
    // Rounding can carry q of parallel segments just beyond 1.
    if (q > 1.0)
        q = 1.0;
    else if (q < -1.0)
        q = -1.0;
    return std::atan2(std::sqrt(1.0 - q * q), q);
}

double Geom_Mean_Direction_Deg(double a, double b)
{
    a = _Raise_By_Turns(a, 360.0, 3);
    b = _Raise_By_Turns(b, 360.0, 3);
    if (b > a)
        Swap_Doubles(&a, &b);
    double mid = b - (b - a) / 2.0;
    if (Geom_Above_Zero((a - b) - 180.0, 3))
        mid -= 180.0; // more than half a turn apart: bisect the smaller arc
    return _Raise_By_Turns(mid, 360.0, 3);
}

double Geom_Mean_Direction(double a, double b)
{
    return Geom_Mean_Direction_Deg(a * RAD_TO_DEG, b * RAD_TO_DEG) * DEG_TO_RAD;
}

double Geom_Normalise_Angle(double a)
{
    return _Raise_By_Turns(a, TWO_PI, 4);
}
