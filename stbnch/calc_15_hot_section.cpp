// calc_15_hot_section.cpp - the section of the hot design as a general
// section at temperature (calc_15_hot_section.h).
#include "stbnch/calc_15_hot_section.h"

#include <algorithm>
#include <cmath>

#include "didivaze/xziruri_section.h"
#include "frame/mem_alloc.h"
#include "material/reinforcing_steels.h"
#include "stbnch/brand_points.h"
#include "stbnch/calc_15_fire.h"
#include "stbnch/calc_15_section_internal.h"
#include "stbnch/calc_15_slots.h"
#include "stbnch/calc_15_ziruri.h"
#include "stbnch/hot_concrete_law.h"
#include "stbnch/msq_law_switch.h"
#include "stbnch/msq_laws.h"

namespace {


// A concrete entry per part of a T- or I-section that takes its own
// concrete, in the order web, top flange, bottom flange: the web's entry as
// it is, each flange's with its own f_c,theta (times `scale`, the stress
// block's factor) and, under the accurate law,
// its own strains (the simplified law keeps the concrete's own). Nothing
// without parts; false when the entries cannot be grown.
bool Part_Materials(Material_Set *m, const Calc15_Hot_Design &hot, double scale, bool own_strains)
{
    if (!(hot.part_concrete[FIRE_PART_WEB][0] > 0.0))
        return true;
    void *grown = MEM_REALLOC(m->concrete, static_cast<size_t>(FIRE_PART_COUNT) * sizeof(Concrete_Material));
    if (!grown)
        return false;
    m->concrete = static_cast<Concrete_Material *>(grown);
    m->concrete_count = FIRE_PART_COUNT;
    for (int k = 1; k < FIRE_PART_COUNT; ++k) {
        Concrete_Material &c = m->concrete[k];
        c = m->concrete[0];
        const double *v = hot.part_concrete[k];
        if (!(v[0] > 0.0))
            continue; // a part the section does not have
        c.fcd = v[2] * scale;
        if (own_strains) {
            c.eps_c2 = -std::fabs(v[3]);
            c.eps_cu2 = -std::fabs(v[4]);
        }
    }
    return true;
}

} // namespace

Calc15_Hot_Design Calc15_Hot_Design_Of(const Calc15_Block *b)
{
    Calc15_Hot_Design hot{};
    const Calc15_Result_Area &res = b->result;
    hot.on = 1;
    hot.law_form = b->fire_more_settings[FIRE_MORE_LAW_FORM];
    hot.concrete_law = Hot_Section_Concrete_Law(hot.law_form, b->fire_method);
    hot.compression_side = b->fire_method == 2 ? 1 : 0;
    hot.insets = Calc15_Reduced_Insets(b);
    std::copy_n(res.fire_concrete_values, 6, hot.concrete_values);
    hot.thermal = res.fire_thermal[0];
    for (int k = 0; k < FIRE_PART_COUNT; ++k)
        std::copy_n(res.fire_part_concrete[k], 5, hot.part_concrete[k]);
    for (int i = 0; i < 4; ++i)
        std::copy_n(res.fire_steel_values[i], 4, hot.steel_values[i]);
    // eps_st,theta of EN 1992-1-2, Table 3.2a: 150 per mille for the steels
    // of high ductility (class B and C), 50 otherwise.
    for (int i = 0; i < 2 && i < b->materials.steel_count; ++i)
        hot.steel_limit[i] = Stbmat_Steel_Ductility_B(b->materials.steel[i].steel_index) != 0.0 ? 150.0 : 50.0;
    return hot;
}

bool Calc15_Hot_Materials(const Calc15_Block *b, const Calc15_Hot_Design &hot, Material_Set *m)
{
    Stbmat_Copy(&b->materials, m);
    if (!m->concrete || !m->steel || m->steel_count < 2) {
        Stbmat_Free(m);
        return false;
    }
    if (b->section_kind == 3) {
        const int bars = b->dim_hf > 0.1 ? 2 * CALC15_CIRCLE_BARS : CALC15_CIRCLE_BARS;
        const Reinforcing_Steel inner = m->steel[1];
        void *grown = MEM_REALLOC(m->steel, static_cast<size_t>(bars) * sizeof(Reinforcing_Steel));
        if (!grown) {
            Stbmat_Free(m);
            return false;
        }
        m->steel = static_cast<Reinforcing_Steel *>(grown);
        for (int k = 1; k < bars; ++k)
            m->steel[k] = k < CALC15_CIRCLE_BARS ? m->steel[0] : inner;
        m->steel_count = bars;
    }
    Concrete_Material &c = m->concrete[0];
    c.class_index = 30;
    c.nonlinear_law = 0; // the curve of the law form decides
    // The simplified law (and the isotherm method's section left, at 20
    // deg C) keeps the concrete's own parabola-rectangle (n, eps_c2, eps_cu2
    // of EN 1992-1-1, Table 3.1) at f_c,theta (hot_concrete_law.h); the
    // accurate one takes the strains at temperature.
    const bool own_strains = hot.concrete_law != HOT_LAW_SIMPLIFIED;
    if (own_strains) {
        c.eps_c2 = -std::fabs(hot.concrete_values[3]);
        c.eps_cu2 = -std::fabs(hot.concrete_values[4]);
    }
    double block = 1.0; // the stress block's factor on f_c,theta
    if (hot.concrete_law == HOT_LAW_STRESS_BLOCK) {
        // Rectangular stress block of EN 1992-1-1, 3.1.7 (3): eta f_cd over
        // lambda x, given as the force-equal rectangle over the whole
        // compressed depth (exponent 10000: the stress is reached at once).
        const double fck = c.fck;
        const double eta = fck > 50.1 ? 1.0 - (fck - 50.0) / 200.0 : 1.0;
        const double lambda = fck > 50.1 ? 0.8 - (fck - 50.0) / 400.0 : 0.8;
        block = eta * lambda;
        c.n = 10000.0;
    }
    c.fcd = hot.concrete_values[1] * block;
    c.fctk = 0.0;
    c.imposed_strain = hot.thermal;
    c.law_parameter_1 = c.law_parameter_2 = 0.0;
    if (!Part_Materials(m, hot, block, own_strains)) {
        Stbmat_Free(m);
        return false;
    }
    for (int k = 0; k < m->steel_count; ++k) {
        Reinforcing_Steel &s = m->steel[k];
        const int e = b->section_kind == 3 ? (k < CALC15_CIRCLE_BARS ? 0 : 1) : std::min(k, 3);
        s.steel_index = 13;
        s.fyk = s.fyd = hot.steel_values[0][e];
        s.fy = hot.steel_values[1][e];
        s.ftk = s.ftd = s.fyk;
        s.es = hot.steel_values[2][e];
        s.law_parameter = hot.steel_values[3][e];
        // The design plateau ends at eps_st,theta (EN 1992-1-2, 3.2.3,
        // Figure 3.3): the hot design takes no strain on the descending
        // branch.
        s.eps_lim = s.eps_uk = hot.steel_limit[std::min(e, 1)];
        s.reserved_strain = hot.compression_side ? Scale_To_Compression_Strain(s.es) : 0.0;
    }
    return true;
}

int Calc15_Hot_Concrete_Curve(const Calc15_Hot_Design &hot)
{
    return Hot_Concrete_Curve(hot.concrete_law);
}

int Calc15_Hot_Steel_Curve(const Calc15_Hot_Design &hot)
{
    return hot.law_form == HOT_LAW_STRESS_BLOCK ? 0 : 5;
}

Ziruri_Section *Calc15_Build_Hot_Section(const Calc15_Block *b, const Calc15_Hot_Design &hot,
                                         Material_Set *materials, int *bar_groups, int flags)
{
    const int concrete_curve = Calc15_Hot_Concrete_Curve(hot), steel_curve = Calc15_Hot_Steel_Curve(hot);
    Ziruri_Section *z =
        Calc15_Build_Ziruri_Insets(b, materials, concrete_curve, &hot.insets, steel_curve, bar_groups, flags);
    if (!z)
        return nullptr;
    // A T's or I's outline runs down from its top face: the forces' origin
    // moves to the whole section's centroid, about which the section
    // calculation takes them (a rectangle and a circle have it at their
    // centre already).
    if ((b->section_kind == 1 || b->section_kind == 2) &&
        Brand_Shift_Ziruri(z, 0.0, -Calc15_Section_Centroid(b)) == 0) {
        z->section_flags &= ~ZIRURI_SF_KEEP;
        Ziruri_Free_Section(z);
        return nullptr;
    }
    Msq_Set_Region_Laws(materials, z, concrete_curve, steel_curve);
    Msq_Limits_Without_Prestrain(z);
    return z;
}

Calc15_Hot_Faces Calc15_Hot_Section_Faces(const Calc15_Block *b, const Calc15_Insets &in)
{
    Calc15_Hot_Faces f{};
    switch (b->section_kind) {
    case 1:
    case 2: {
        Calc15_Part_Rectangle parts[CALC15_PART_RECTANGLES];
        const int n = Calc15_Reduced_Parts(b, &in, 1.0, parts);
        f.origin = Calc15_Section_Centroid(b);
        f.top = b->dim_h;
        for (int k = 0; k < n; ++k) {
            f.top = std::min(f.top, parts[k].top);
            f.bottom = std::max(f.bottom, parts[k].bottom);
        }
        break;
    }
    case 3: // dim_h the outer radius; the outer face drawn in
        f.origin = b->dim_h;
        f.top = in.bottom;
        f.bottom = 2.0 * b->dim_h - in.bottom;
        break;
    default:
        f.origin = b->dim_h / 2.0;
        f.top = in.top;
        f.bottom = b->dim_h - in.bottom;
        break;
    }
    return f;
}
