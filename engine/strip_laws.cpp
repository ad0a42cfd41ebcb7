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

Strip_Curve_Function Strip_Law_Curve(int law_type)
{
    return law_type == 1 ? Strip_Sargin_Curve : Strip_Parabola_Curve;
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
        return -law->fcd;
    }
    return 0.0;
}

// One branch of the bilinear law with hardening: yield strength fy, modulus
// es, hardening ratio k, limit strain eps_u, for |strain| > 0 on that side.
static double _Steel_Branch(double strain, double fy, double es, double k, double eps_u)
{
    double s = strain * es;
    // |s| up to fy (2 decimals): elastic. Round_To_Decimal_Units(x, 2) <= 0,
    // that is floor(x * 100 + 0.5) <= 0, holds exactly when x * 100 + 0.5 < 1.
    if ((std::fabs(s) - fy) * ROUNDING_POWERS_OF_TEN[2] + 0.5 < 1.0)
        return s;
    double eps_y = fy / es;
    double sign = strain < 0.0 ? -1.0 : 1.0;
    if (std::fabs(eps_u) != eps_y)
        return sign * (fy + fy * (k - 1.0) / (std::fabs(eps_u) - eps_y) * (std::fabs(strain) - eps_y));
    return sign * (k * fy == fy ? fy : STRIP_UNBOUNDED);
}

double Strip_Steel_Stress(const Strip_Steel_Law *law, const Strip_Concrete_Law *concrete_law, double strain)
{
    double stress = strain > 0.0 ? _Steel_Branch(strain, law->fy, law->es, law->k, law->eps_u)
                                 : _Steel_Branch(strain, law->fy_c, law->es_c, law->k_c, law->eps_uc);
    if (concrete_law != nullptr && law->deduct_concrete != 0)
        stress -= Strip_Concrete_Stress(concrete_law, strain);
    return stress;
}
