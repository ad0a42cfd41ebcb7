// strip_laws.h - the concrete and steel stress-strain laws of the strip
// engine, evaluated at one strain (kN/m2, signed strains, compression < 0).
#pragma once

#include <cmath>

#include "engine/strip_section.h"
#include "itools/rounding.h"

// Curve of a stress-strain law: scale, exponent-like parameter, ratio eta of
// the strain to the peak strain (0..1). With the parameter 1 both curves are
// the straight line scale * eta.
typedef double (*Strip_Curve_Function)(double scale, double exponent, double eta);

// Sargin curve (EN 1992-1-1, 3.1.5, Eq. (3.14)): scale * eta (k - eta) / (1 + (k - 2) eta).
double Strip_Sargin_Curve(double scale, double k, double eta);

// Parabola (EN 1992-1-1, 3.1.7, Eq. (3.17)): scale * (1 - (1 - eta)^n).
double Strip_Parabola_Curve(double scale, double n, double eta);

// Curve of the concrete at temperature (EN 1992-1-2, 3.2.2 (1), Table 3.1):
// scale * 3 eta / (2 + eta^3); the parameter is not used.
double Strip_Hot_Curve(double scale, double unused, double eta);

// The curve of law_type: 1 Sargin, STRIP_LAW_HOT the curve at temperature,
// any other value the parabola.
Strip_Curve_Function Strip_Law_Curve(int law_type);

// Concrete stress [kN/m2] at strain (pre_strain added first): tension up to
// fctd in a straight line then a plateau to eps_ct_limit, 0 beyond; the curve
// of law_type up to eps_c2 in compression, -fcd beyond without a cut (the
// law at temperature: the line from -fcd at eps_c2 to 0 at eps_cu, 0
// beyond).
double Strip_Concrete_Stress(const Strip_Concrete_Law *law, double strain);

// Steel stress [kN/m2] at strain: elastic, then the hardening line through
// (fy/Es, fy) and (|eps_u|, k fy), continued without a cut (EN 1992-1-1,
// 3.2.7, Fig. 3.8 curve A); the same with the compression values below 0.
// A degenerate law (|eps_u| equal to the yield strain, k not 1) yields
// STRIP_UNBOUNDED. With concrete_law given and deduct_concrete set, the
// concrete stress at the same strain is subtracted. Inline: the design's
// scans ask for it at every point.
inline double Strip_Steel_Stress(const Strip_Steel_Law *law, const Strip_Concrete_Law *concrete_law,
                                 double strain);

namespace strip_laws_detail {

// One branch of the bilinear law with hardening: yield strength fy, modulus
// es, hardening ratio k, limit strain eps_u, for |strain| > 0 on that side.
inline double Steel_Branch(double strain, double fy, double es, double k, double eps_u)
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

} // namespace strip_laws_detail

inline double Strip_Steel_Stress(const Strip_Steel_Law *law, const Strip_Concrete_Law *concrete_law,
                                 double strain)
{
    double stress = strain > 0.0
                        ? strip_laws_detail::Steel_Branch(strain, law->fy, law->es, law->k, law->eps_u)
                        : strip_laws_detail::Steel_Branch(strain, law->fy_c, law->es_c, law->k_c, law->eps_uc);
    if (concrete_law != nullptr && law->deduct_concrete != 0)
        stress -= Strip_Concrete_Stress(concrete_law, strain);
    return stress;
}

// A steel law with the constants of its two branches formed once (the
// yield strain fy/Es and the slope of the hardening line), for the scans
// that ask for many stresses of one law. Strip_Prepared_Steel_Stress gives
// the stress of Strip_Steel_Stress to the bit: the same operations on the
// same values, only done before.
struct Strip_Prepared_Steel_Branch {
    double fy, es;
    double eps_y;     // fy / es
    double hardening; // fy (k - 1) / (|eps_u| - eps_y), the slope of the hardening line
    double plateau;   // the stress of a degenerate law: fy for k = 1, else STRIP_UNBOUNDED
    bool degenerate;  // |eps_u| equal to eps_y
};

struct Strip_Prepared_Steel_Law {
    Strip_Prepared_Steel_Branch tension, compression;
    int32_t deduct_concrete;
};

namespace strip_laws_detail {

inline Strip_Prepared_Steel_Branch Prepare_Steel_Branch(double fy, double es, double k, double eps_u)
{
    Strip_Prepared_Steel_Branch b{};
    b.fy = fy;
    b.es = es;
    b.eps_y = fy / es;
    b.degenerate = !(std::fabs(eps_u) != b.eps_y);
    if (!b.degenerate)
        b.hardening = fy * (k - 1.0) / (std::fabs(eps_u) - b.eps_y);
    b.plateau = k * fy == fy ? fy : STRIP_UNBOUNDED;
    return b;
}

// Steel_Branch with the constants formed before.
inline double Prepared_Steel_Branch(const Strip_Prepared_Steel_Branch &b, double strain)
{
    double s = strain * b.es;
    if ((std::fabs(s) - b.fy) * ROUNDING_POWERS_OF_TEN[2] + 0.5 < 1.0)
        return s;
    double sign = strain < 0.0 ? -1.0 : 1.0;
    if (!b.degenerate)
        return sign * (b.fy + b.hardening * (std::fabs(strain) - b.eps_y));
    return sign * b.plateau;
}

} // namespace strip_laws_detail

inline Strip_Prepared_Steel_Law Strip_Prepare_Steel_Law(const Strip_Steel_Law *law)
{
    Strip_Prepared_Steel_Law p{};
    p.tension = strip_laws_detail::Prepare_Steel_Branch(law->fy, law->es, law->k, law->eps_u);
    p.compression = strip_laws_detail::Prepare_Steel_Branch(law->fy_c, law->es_c, law->k_c, law->eps_uc);
    p.deduct_concrete = law->deduct_concrete;
    return p;
}

// Strip_Steel_Stress of the law that law was prepared from.
inline double Strip_Prepared_Steel_Stress(const Strip_Prepared_Steel_Law *law, const Strip_Concrete_Law *concrete_law,
                                          double strain)
{
    double stress = strain > 0.0 ? strip_laws_detail::Prepared_Steel_Branch(law->tension, strain)
                                 : strip_laws_detail::Prepared_Steel_Branch(law->compression, strain);
    if (concrete_law != nullptr && law->deduct_concrete != 0)
        stress -= Strip_Concrete_Stress(concrete_law, strain);
    return stress;
}
