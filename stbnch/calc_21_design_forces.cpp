// calc_21_design_forces.cpp - the design forces of one row of the design
// list of a general section: the load factor, the concrete law for centric
// compression, the minimum eccentricity of compression members and the
// classification of the row by its relative eccentricity.
#include <cmath>

#include "didivaze/xziruri_default_laws.h"
#include "stbnch/calc_21_section_internal.h"

namespace {

constexpr double TOL = 0.001;

// Height and width [cm] the minimum eccentricity and the classification
// refer to: the section's, for a polygon its equivalent rectangle (its
// extents where that is not given).
void Reference_Dimensions(const Calc21_Block *b, double *h, double *w)
{
    const Calc21_Section_Frame &f = CALC21_STATE.frame;
    *h = f.h;
    *w = f.b;
    if (b->section_kind == 4) {
        if (b->equivalent_height >= TOL)
            *h = b->equivalent_height;
        if (b->equivalent_width >= TOL)
            *w = b->equivalent_width;
    }
}

// Section modulus s / d, 0 for d = 0.
double Modulus(double s, double d)
{
    return d != 0.0 ? s / d : 0.0;
}

// Sign of an added moment: that of the moment, a moment from -0.001 on
// counting as positive; a zero moment about y of a T-, I- or polygon
// section and about z of a polygon take the side of the smaller section
// modulus as the sections' tables give it (for a real section negative).
double Added_Moment_Sign(const Calc21_Block *b, double moment, bool about_y)
{
    const bool zero = std::fabs(moment) < TOL;
    const Calc21_Section_Frame &f = CALC21_STATE.frame;
    const int kind = b->section_kind;
    if (zero && about_y && (kind == 1 || kind == 2 || kind == 4)) {
        const double w_top = Modulus(b->second_moment_y, f.z_max - b->centroid_z);
        const double w_bottom = Modulus(b->second_moment_y, f.z_min - b->centroid_z);
        return w_top - TOL <= w_bottom ? 1.0 : -1.0;
    }
    if (zero && !about_y && kind == 4) {
        const double w_1 = Modulus(b->second_moment_z, b->centroid_y - f.y_max);
        const double w_2 = Modulus(b->second_moment_z, b->centroid_y - f.y_min);
        return w_2 - TOL > w_1 ? -1.0 : 1.0;
    }
    return moment >= -TOL ? 1.0 : -1.0;
}

// e0 = h / 30, at least 20 mm (EN 1992-1-1, 6.1 (4)) [m], and the
// eccentricity below which it is added.
double Minimum_E0(double h, double *threshold)
{
    if (h >= 0.6) {
        *threshold = h / 30.0 - 0.00001;
        return h / 30.0;
    }
    *threshold = 0.01999;
    return 0.02;
}

// The added moments of a compressed row (N < -0.001). An eccentricity
// below e0 gets |N| e0 added on top, up to 2 e0: on the safe side of
// EN 1992-1-1, 6.1 (4), which asks e >= e0.
void Minimum_Eccentricity(const Calc21_Block *b, const Calc21_Combination_Row &row, Calc21_Design_Forces *f)
{
    double h = 0.0, w = 0.0;
    Reference_Dimensions(b, &h, &w);
    double limit_h = 0.0, limit_b = 0.0;
    const double e0_h = Minimum_E0(h * 0.01, &limit_h);
    const double e0_b = Minimum_E0(w * 0.01, &limit_b);
    const double e_y = std::fabs(row.m_y / row.n);
    const double e_z = std::fabs(row.m_z / row.n);
    const double n = std::fabs(row.n);
    double add_y = e_y < limit_h ? n * e0_h * Added_Moment_Sign(b, row.m_y, true) : 0.0;
    double add_z = e_z < limit_b ? n * e0_b * Added_Moment_Sign(b, row.m_z, false) : 0.0;
    if (e_y > 0.00001 && e_z < 0.00001)
        add_z = 0.0;
    else if (e_z > 0.00001 && e_y < 0.00001)
        add_y = 0.0;
    f->delta_m_y = add_y;
    f->delta_m_z = add_z;
}

// The relative eccentricity and the flags of compression members and of
// members in tension.
void Classify(const Calc21_Block *b, Calc21_Result *r, Calc21_Design_Forces *f)
{
    double h = 0.0, w = 0.0;
    Reference_Dimensions(b, &h, &w);
    if (std::fabs(f->n) > TOL && h > 0.0 && w > 0.0) {
        const double a_y = std::fabs(f->m_y / f->n) / h;
        const double a_z = std::fabs(f->m_z / f->n) / w;
        f->e_rel_root = std::sqrt(a_y * a_y + a_z * a_z);
        f->e_rel = 100.0 * f->e_rel_root;
    } else {
        f->e_rel = 1000.0;
        f->e_rel_root = 10.0;
    }
    const double limit = CALC21_ECC_LIMIT;
    if (f->n < -TOL) {
        if (f->e_rel < limit) {
            r->flags |= CALC21_FLAG_COMPRESSED;
            r->flags2 |= CALC21_FLAG2_COLUMN;
        } else if (f->e_rel < 10.0 * limit) {
            r->flags2 |= CALC21_FLAG2_COLUMN;
        }
    } else if (f->n > TOL && f->e_rel < 0.2) {
        r->flags |= CALC21_FLAG_TENSION;
    }
}

} // namespace

void Calc21_Set_Concrete_Laws(const Calc21_Block *b, Ziruri_Group *handles[MSQ_HANDLE_COUNT], const double *params)
{
    const Calc21_Section_Frame &f = CALC21_STATE.frame;
    double old[CALC21_LAW_VALUES];
    auto put = [&](int index) {
        Ziruri_Group *g = Calc21_Handle(handles, index);
        if (g)
            Ziruri_Exchange_Law_Params(old, g, params);
    };
    put(b->outline_group);
    for (int k = 0; k < f.openings; ++k)
        put(b->first_opening_group + k);
    if (f.point_openings)
        put(b->point_opening_group);
    for (int k = 0; k < b->group_count && k < CALC21_MAX_GROUPS; ++k)
        put(b->group_end + k);
}

void Calc21_Row_Factor_And_Law(Calc21_Block *b, Ziruri_Group *handles[MSQ_HANDLE_COUNT],
                               const Calc21_Combination_Row &row, Calc21_Result *r, Calc21_Design_Forces *f)
{
    *f = Calc21_Design_Forces{};
    r->flags = r->flags2 = 0;
    f->own_factor = row.factor > TOL ? 1 : 0;
    f->gamma = f->own_factor ? row.factor : 1.75;

    const Material_Set &m = b->materials;
    const Calc21_Section_Frame &frame = CALC21_STATE.frame;
    const bool annex_rules = !CALC21_STATE.en_code || (m.annex && m.annex->base_number != 0);
    const bool lightweight = m.concrete && m.concrete_count > 0 && m.concrete[0].lightweight;
    bool centric = false;
    if (annex_rules && !lightweight && std::fabs(row.n) > TOL && row.n < -TOL && frame.h > 0.0 && frame.b > 0.0)
        centric = std::fabs(row.m_y / row.n) / frame.h < TOL && std::fabs(row.m_z / row.n) / frame.b < TOL;
    if (!centric) {
        Calc21_Set_Concrete_Laws(b, handles, CALC21_STATE.outline_law[0]);
        return;
    }
    double law[CALC21_LAW_VALUES];
    Ziruri_Get_Law_Params(law, Calc21_Handle(handles, b->outline_group));
    if (std::fabs(law[ZIRURI_EPS_D] + 2.0) < TOL)
        law[ZIRURI_EPS_D] = -2.2;
    Calc21_Set_Concrete_Laws(b, handles, law);
    r->flags |= CALC21_FLAG_CENTRIC_LAW;
    f->centric_law = 1;
}

void Calc21_Form_Design_Forces(const Calc21_Block *b, const Calc21_Combination_Row &row, Calc21_Result *r,
                               Calc21_Design_Forces *f)
{
    const double g = f->gamma;
    f->delta_m_y = f->delta_m_z = 0.0;
    f->e_rel = f->e_rel_root = 0.0;
    if (b->calc_kind != 0) {
        f->n = g * row.n;
        f->m_y = g * row.m_y;
        f->m_z = g * row.m_z;
        return;
    }
    if (CALC21_STATE.en_code && b->use_min_eccentricity && row.n < -TOL)
        Minimum_Eccentricity(b, row, f);
    if (std::fabs(f->delta_m_y) > TOL || std::fabs(f->delta_m_z) > TOL)
        r->flags2 |= CALC21_FLAG2_MIN_ECCENTRICITY;
    f->n = g * row.n;
    f->m_y = g * (row.m_y + f->delta_m_y);
    f->m_z = g * (row.m_z + f->delta_m_z);
    Classify(b, r, f);
}

void Calc21_Combination_Forces(Calc21_Block *b, Ziruri_Group *handles[MSQ_HANDLE_COUNT],
                               const Calc21_Combination_Row &row, Calc21_Result *r, Calc21_Design_Forces *f)
{
    Calc21_Row_Factor_And_Law(b, handles, row, r, f);
    Calc21_Form_Design_Forces(b, row, r, f);
}
