// strip_laws.cpp - concrete and steel stress-strain laws of the strip engine.
#include "engine/strip_laws.h"

#include <cmath>

#include "itools/numeric.h"
#include "itools/rounding.h"
#include "itools/tolerant_sort.h"

double Strip_Sargin_Curve(double scale, double k, double eta)
{
    return scale * eta * (k - eta) / (1.0 + (k - 2.0) * eta);
}

double Strip_Parabola_Curve(double scale, double n, double eta)
{
    return scale * (1.0 - Compute_Power(1.0 - eta, n));
}

double Strip_Hot_Curve(double scale, double, double eta)
{
    return scale * 3.0 * eta / (2.0 + eta * eta * eta);
}

Strip_Curve_Function Strip_Law_Curve(int law_type)
{
    return law_type == 1 ? Strip_Sargin_Curve : law_type == STRIP_LAW_HOT ? Strip_Hot_Curve : Strip_Parabola_Curve;
}

double Strip_Concrete_Stress(const Strip_Concrete_Law *law, double strain)
{
    double d = strain + law->pre_strain;
    if (d > law->eps_ct_limit)
        return 0.0;
    Strip_Curve_Function curve = Strip_Law_Curve(law->law_type);
    if (d > 0.0) {
        if (law->eps_ct_limit <= 0.0)
            return 0.0;
        if (d < law->eps_ct)
            return curve(law->fctd, 1.0, std::fabs(d / law->eps_ct));
        return law->fctd;
    }
    if (d < 0.0) {
        if (d > law->eps_c2)
            return curve(-law->fcd, law->exponent, std::fabs(d / law->eps_c2));
        if (law->law_type == STRIP_LAW_HOT) {
            // EN 1992-1-2, Figure 3.1: the descending branch to eps_cu1.
            if (!(d > law->eps_cu) || !(law->eps_cu < law->eps_c2))
                return 0.0;
            return -law->fcd * (d - law->eps_cu) / (law->eps_c2 - law->eps_cu);
        }
        return -law->fcd;
    }
    return 0.0;
}
