// msq_laws.cpp - concrete and steel laws of the general section engine from
// the entries of a material set.
#include "stbnch/msq_laws.h"

#include <cmath>
#include <cstdint>

#include "didivaze/xziruri_default_laws.h"
#include "didivaze/xziruri_law.h"
#include "didivaze/xziruri_peak_load.h"

namespace {

const char *const CONCRETE_LAW_NAMES[20] = {
    "B15",    "B25",    "B35",    "B45",    "B55",    "C12/15", "C16/20", "C20/25", "C25/30", "C30/37",
    "C35/45", "C40/50", "C45/55", "C50/60", "C55/67", "C60/75", "C70/85", "C80/95", "C90/105", "C100/115"};

const char *const STEEL_LAW_NAMES[5] = {"BSt 220/340", "BSt 420 S", "BSt 500 S", "BSt 500 SA", "BSt 500 SB"};

// A private copy of the built-in law: unnumbered, not counted by anyone.
Ziruri_Law *Copy_Default(const char *name)
{
    Ziruri_Law *law = Ziruri_Copy_Law(Ziruri_Get_Default_Law(name));
    if (law) {
        law->header.number = 0;
        law->header.ref_count = 0;
    }
    return law;
}

} // namespace

double Msq_Hardening_Slope(double fyd, double ftd, double eps_ud, double eps_d)
{
    const double strain_range = eps_ud + eps_d;
    if (std::fabs(strain_range) < 1e-9)
        return 0.0;
    return (ftd - fyd) * 1000.0 / strain_range;
}

void Msq_Set_Law_Curve(Ziruri_Law *law, int curve)
{
    if (!law)
        return;
    const uint32_t keep = law->law_flags & ~(0xffu << ZIRURI_LAW_FKT_SHIFT);
    law->law_flags = keep | ((static_cast<uint32_t>(curve) & 0xffu) << ZIRURI_LAW_FKT_SHIFT);
}

int Msq_Concrete_Curve(const Concrete_Material *concrete, int curve)
{
    if (concrete && concrete->nonlinear_law == STBMAT_HOT_LAW)
        return 4;
    // The nonlinear law's n is Sargin's k, its eps_c2 eps_c1: under the
    // power curve of a parabola-rectangle law (1 - (1 - eta)^k) it would
    // lie up to 0.2 % below (3.14) on the rising branch.
    if (concrete && concrete->nonlinear_law == 1)
        return 1;
    return curve;
}

Ziruri_Law *Msq_New_Concrete_Law(int code_flag, int class_index, double fcd, double eps_c2, double eps_cu2,
                                 double pre_strain, double n, double value_9, double value_10, int curve)
{
    const bool built_in = class_index >= 0 && class_index < 20;
    Ziruri_Law *law = Copy_Default(built_in ? CONCRETE_LAW_NAMES[class_index] : "B35");
    if (!law)
        return nullptr;
    double *p = law->params;
    if (!built_in || code_flag || class_index > 4) {
        p[ZIRURI_BETA_D] = fcd * 1000.0;
        p[ZIRURI_EPS_D] = eps_c2;
        p[ZIRURI_EPS_U] = eps_cu2;
        p[ZIRURI_EPS_V] = pre_strain;
        p[ZIRURI_EXPONENT] = n;
    }
    p[ZIRURI_BETA_Z] = p[ZIRURI_EPS_Z] = p[ZIRURI_STEIGUNG] = 0.0;
    p[8] = built_in ? 0.0 : value_9;
    p[9] = built_in ? 0.0 : value_10;
    Msq_Set_Law_Curve(law, curve);
    return law;
}

Ziruri_Law *Msq_New_Steel_Law(int code_flag, int steel_index, double fyd, double ftd, double eps_ud,
                              double pre_strain, double es, int curve)
{
    const bool built_in = steel_index >= 0 && steel_index < 5;
    const bool set_values = !built_in || code_flag || steel_index > 2;
    if (set_values && !(es > 0.0))
        return nullptr;
    Ziruri_Law *law = Copy_Default(built_in ? STEEL_LAW_NAMES[steel_index] : "BSt 500 S");
    if (!law)
        return nullptr;
    if (set_values) {
        double *p = law->params;
        const double f = fyd * 1000.0;
        p[ZIRURI_BETA_D] = p[ZIRURI_BETA_Z] = f;
        p[ZIRURI_EPS_D] = -f / es;
        p[ZIRURI_EPS_Z] = f / es;
        p[ZIRURI_EPS_U] = eps_ud;
        p[ZIRURI_STEIGUNG] = Msq_Hardening_Slope(fyd, ftd, eps_ud, p[ZIRURI_EPS_D]);
        if (built_in)
            p[ZIRURI_EXPONENT] = 1.0;
        else
            p[ZIRURI_EPS_V] = pre_strain;
    }
    Msq_Set_Law_Curve(law, curve);
    return law;
}

void Msq_Concrete_Params(const Concrete_Material *c, double *p)
{
    p[ZIRURI_BETA_D] = c->fcd * 1000.0;
    p[ZIRURI_BETA_Z] = c->fctk * 1000.0;
    p[ZIRURI_EPS_D] = c->eps_c2;
    p[ZIRURI_EPS_Z] = c->strain_limit_2;
    p[ZIRURI_EPS_U] = c->eps_cu2;
    p[ZIRURI_EPS_V] = c->imposed_strain;
    p[ZIRURI_EXPONENT] = c->n;
    p[8] = c->law_parameter_1;
    p[9] = c->law_parameter_2;
}

bool Msq_Steel_Params(const Reinforcing_Steel *s, double *p)
{
    if (!(s->es > 0.0))
        return false;
    const double f = s->fyd * 1000.0;
    p[ZIRURI_BETA_D] = p[ZIRURI_BETA_Z] = f;
    p[ZIRURI_EPS_D] = -f / s->es;
    p[ZIRURI_EPS_Z] = f / s->es;
    p[ZIRURI_EPS_U] = s->eps_uk;
    p[ZIRURI_EPS_V] = s->steel_index >= 13 ? s->law_parameter : 0.0;
    p[ZIRURI_EXPONENT] = 1.0;
    p[ZIRURI_STEIGUNG] = Msq_Hardening_Slope(s->fyd, s->ftd, s->eps_uk, p[ZIRURI_EPS_D]);
    return true;
}

void Msq_Hot_Steel_Params(const Reinforcing_Steel *s, double *p)
{
    p[ZIRURI_BETA_D] = s->fyk * 1000.0;
    p[ZIRURI_BETA_Z] = s->fy * 1000.0;
    p[ZIRURI_EPS_D] = 20.0; // eps_sy,theta, EN 1992-1-2, Table 3.2a
    // The plateau from eps_sy,theta to eps_st,theta (eps_lim). A limit below
    // eps_sy,theta is none of 3.2.3: the re-factoring of a check's material
    // set sets eps_lim anew by its rule of x/d (0 without one), and a
    // plateau from there would leave the compressed bars no ellipse; the
    // entry's limit strain eps_uk, which the re-factoring keeps, ends it.
    p[ZIRURI_EPS_Z] = s->eps_lim >= p[ZIRURI_EPS_D] ? s->eps_lim : s->eps_uk;
    p[ZIRURI_EPS_U] = s->eps_uk;
    p[ZIRURI_EPS_V] = s->law_parameter;
    p[ZIRURI_EXPONENT] = s->reserved_strain * 1000.0;
    p[ZIRURI_STEIGUNG] = s->es;
}

bool Msq_Hot_Accurate_Set(const Material_Set *set)
{
    // The steel follows the law form, not the concrete: the isotherm
    // method's section left takes the parabola-rectangle of EN 1992-1-1 with
    // the steel of 3.2.3 (EN 1992-1-2, B.1.3).
    return set && (set->hot_steel != 0 ||
                   (set->concrete && set->concrete_count > 0 && set->concrete[0].nonlinear_law == STBMAT_HOT_LAW));
}

void Msq_Limits_Without_Prestrain(Ziruri_Section *section)
{
    // A concrete that falls after its peak (EN 1992-1-2, Figure 3.1) carries
    // nothing beyond eps_cu1,theta, and its strongest state lies inside the
    // limits: the search of that state keeps the whole strains, on which
    // its grid of utilisations is laid out (with the limits moved by the
    // pre-strains a slab's trial of its bottom layer alone found no state).
    if (section && !Ziruri_Section_Softens(section))
        section->section_flags |= ZIRURI_SF_OWN_PRESTRAIN;
}

Ziruri_Law *Msq_New_Hot_Steel_Law(const Reinforcing_Steel *steel)
{
    Ziruri_Law *law = Copy_Default("BSt 500 S");
    if (!law)
        return nullptr;
    Msq_Hot_Steel_Params(steel, law->params);
    Msq_Set_Law_Curve(law, 5);
    return law;
}
