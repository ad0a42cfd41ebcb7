// calc_125_parameter_refusal.cpp - the parameter the design laws refuse
// (calc_125_parameter_refusal.h).
#include "beton_ec2/querschnitt/calc_125_parameter_refusal.h"

#include <cmath>
#include <cstdio>

#include "beton_ec2/querschnitt/calc_125_design_values.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "material/stbmat.h"

namespace {

// The yield strain f_yd / E_s of steel k of the set, per mille.
double Yield_Strain(const Material_Set &set, int k)
{
    const Reinforcing_Steel &s = set.steel[k];
    return s.es > 0.0 ? 1000.0 * s.fyd / s.es : 0.0;
}

// The face of steel k as page 1 names it (" unten", " außen"; "" where one
// steel serves the whole section).
const char *Face(const Section_Model &m, int k)
{
    if (!m.uniaxial || (m.section_type == SECTION_CIRCLE && !m.hollow))
        return "";
    if (m.section_type == SECTION_CIRCLE)
        return k == 0 ? " außen" : " innen";
    return k == 0 ? " unten" : " oben";
}

} // namespace

int Parameter_Refusal_Text(const Section_Model *model, const Material_Set *set, char *buffer, size_t size)
{
    if (buffer && size > 0)
        buffer[0] = '\0';
    if (!model || !set || !set->steel || !set->concrete || set->concrete_count < 1 || !buffer || size == 0)
        return 0;
    const int steels = set->steel_count < 2 ? set->steel_count : 2;
    // A steel whose law ends before it yields: no limit of x/d helps (the
    // laws cut a limit strain beyond eps_uk + 0.001, stbmat.cpp).
    for (int k = 0; k < steels; ++k) {
        const Reinforcing_Steel &s = set->steel[k];
        if (Yield_Strain(*set, k) > s.eps_uk + 0.001) {
            std::snprintf(buffer, size,
                          "Betonstahl%s%s: ¥╬\\uk╬r = %.1f ë liegt unter der Fließdehnung f╬\\yd╬r/E╬\\s╬r = %.3f ë",
                          model->steel_index[k] >= FREE_STEEL_INDEX ? " (frei)" : "", Face(*model, k), s.eps_uk,
                          Yield_Strain(*set, k));
            return 1;
        }
    }
    // A given limit of x/d whose steel strain |eps_cu2| (1 / xi - 1) a
    // steel does not reach: the smallest limit is |eps_cu2| / (|eps_cu2| +
    // eps_uk) of the steel that ends first.
    const double xi = Given_Xi_Limit(model);
    if (!(xi >= 0.001 && xi <= 0.999))
        return 0;
    const double cu2 = std::fabs(set->concrete[0].eps_cu2);
    double eps_uk = HUGE_VAL;
    for (int k = 0; k < steels; ++k)
        eps_uk = std::fmin(eps_uk, set->steel[k].eps_uk);
    if (!(cu2 * (1.0 / xi - 1.0) > eps_uk + 0.001))
        return 0;
    const double smallest = std::ceil(1000.0 * cu2 / (cu2 + eps_uk) - 1e-9) / 1000.0;
    std::snprintf(buffer, size, "Grenzwert lim k╬\\x╬r = %.3f liegt nicht zwischen %.3f und 1", xi, smallest);
    return 1;
}
