// material_limits.cpp - ranges of the values that follow the materials, and
// their hold after a choice of the materials (material_limits.h).
#include "pages/material_limits.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "beton_ec2/querschnitt/calc_125_design_values.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "beton_ec2/querschnitt/model_check.h"
#include "pages/page_field_ranges.h"
#include "platform/gui/message.h"

namespace {
double Up(double x, int decimals)
{
    return Page_Step_Up(x, decimals);
}

// The yield strain of free steel k, 1000 f_yk / E_s per mille, at the
// field's step of 0.1: the limit strain of every design without a limit of
// x/d, largest with the fire design's gamma_s = 1 (EN 1992-1-2, 2.3); an
// ultimate strain below it is refused by the design laws (EN 1992-1-1,
// 3.2.7 (2)). 0 without a modulus.
double Yield_Strain(const Section_Model &m, int k)
{
    return m.E_s[k] > 0.0 ? Up(1000.0 * m.f_yk[k] / m.E_s[k], 1) : 0.0;
}

// The steels page 1 shows: two in uniaxial design but for a solid circle.
int Steels_Shown(const Section_Model &m)
{
    return m.uniaxial && !(m.section_type == SECTION_CIRCLE && !m.hollow) ? 2 : 1;
}

// The face of steel k as page 1 names it (" unten", " außen", or "" where
// one steel serves the whole section).
const char *Face(const Section_Model &m, int k)
{
    if (Steels_Shown(m) == 1)
        return "";
    if (m.section_type == SECTION_CIRCLE)
        return k == 0 ? " außen" : " innen";
    return k == 0 ? " unten" : " oben";
}
} // namespace

// A free steel as the design laws take it (Stbmat_Design_Laws): its limit
// strain must not lie beyond its strain eps_uk. Every design without a
// limit of x/d has the yield strain as that limit (Yield_Strain): eps_uk
// from 1000 f_yk / E_s, E_s from 1000 f_yk / eps_uk and f_yk up to E_s
// eps_uk / 1000, each at the step of 0.1 that the fields show. With a limit
// xi of x/d given to the bending design (Given_Xi_Limit) its limit strain
// is the steel strain there with the concrete at the design's eps_cu2,
// |eps_cu2| (1 / xi - 1), which bounds eps_uk as well (when it lies within
// the row; beyond it no steel takes that limit, and the design says so).
// The field of that limit on page 2 is bound the other way round by the
// same strains (Xi_Limit_Page_Range), so that either field takes the value
// the other holds.
void Free_Steel_Page_Range(const Section_Model &m, int k, const char *row, double *low, double *high)
{
    const Input_Range range = Page_Field_Range(row);
    *low = range.min;
    *high = range.max;
    if (k < 0 || k > 1 || !row)
        return;
    const bool strain = std::strcmp(row, "eps_uk") == 0, modulus = std::strcmp(row, "E_s") == 0;
    const double xi = Given_Xi_Limit(&m);
    if (strain && xi >= 0.001 && xi <= 0.999) {
        const double limit = Up(std::fabs(Bending_Limit_Strains(&m).eps_cu2) * (1.0 / xi - 1.0), 1);
        if (limit <= range.max)
            *low = std::fmax(*low, limit);
    }
    const double f_yk = m.f_yk[k], eps_uk = m.eps_uk[k], E_s = m.E_s[k];
    if (strain)
        *low = std::fmax(*low, Yield_Strain(m, k));
    else if (modulus && eps_uk > 0.0)
        *low = std::fmax(*low, Up(1000.0 * f_yk / eps_uk, 1));
    else if (!modulus && E_s > 0.0 && eps_uk > 0.0)
        *high = std::fmin(*high, Page_Step_Down(E_s * eps_uk / 1000.0, 1));
}

// The design laws take a limit xi of x/d where every steel of the bending
// design reaches the steel strain there, |eps_cu2| (1 / xi - 1), within the
// end eps_uk of its law (Stbmat_Design_Laws): from the smallest such xi
// (after the steels and the concrete of page 1 and the annex as they
// stand) up to the field's step of 0.001. No limit is the box switched off.
void Xi_Limit_Page_Range(const Section_Model &m, double *low, double *high)
{
    const Input_Range row = Page_Field_Range("xi_limit");
    *low = std::fmax(row.min, Up(Smallest_Xi_Limit(&m), 3));
    *high = row.max;
}

Material_Choice Material_Choice_Of(const Section_Model &m)
{
    return Material_Choice{{m.steel_index[0], m.steel_index[1]}, m.concrete_class, m.code};
}

int Bring_Material_Limits_Into_Range(Section_Model *model, std::vector<std::string> *told)
{
    if (!model)
        return 0;
    Section_Model &m = *model;
    char lines[3][200];
    int changed = 0;
    // The steels first: the limit of x/d then follows the strains they end
    // with.
    for (int k = 0; k < Steels_Shown(m); ++k) {
        if (m.steel_index[k] < FREE_STEEL_INDEX)
            continue;
        const Input_Range row = Page_Field_Range("eps_uk");
        const double low = std::fmax(row.min, Yield_Strain(m, k));
        if (!(m.eps_uk[k] < low))
            continue;
        std::snprintf(lines[changed++], sizeof lines[0],
                      "Betonstahl (frei)%s: eps_uk = %.1f Promille liegt nicht zwischen %.1f und %.1f Promille "
                      "(Fließdehnung f_yk/E_s); auf %.1f Promille angehoben.",
                      Face(m, k), m.eps_uk[k], low, row.max, low);
        m.eps_uk[k] = low;
    }
    if (Given_Xi_Limit(&m) > 0.0) {
        double low = 0.0, high = 0.0;
        Xi_Limit_Page_Range(m, &low, &high);
        if (m.xi_limit < low && low <= high) {
            std::snprintf(lines[changed++], sizeof lines[0],
                          "Grenzwert lim k_x = %.3f liegt nicht zwischen %.3f und %.3f; auf %.3f angehoben.",
                          m.xi_limit, low, high, low);
            m.xi_limit = low;
        }
    }
    for (int i = 0; told && i < changed; ++i)
        told->push_back(lines[i]);
    return changed;
}

int Hold_Material_Limits(Section_Model *model)
{
    std::vector<std::string> lines;
    const int changed = Bring_Material_Limits_Into_Range(model, &lines);
    if (changed == 0)
        return 0;
    Init_Message();
    Set_Message_Title("Betonstahl, Beton oder nationaler Anhang geändert");
    for (const std::string &line : lines)
        Fill_Message(line.c_str());
    Draw_Message();
    return changed;
}
