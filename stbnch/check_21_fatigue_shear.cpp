// check_21_fatigue_shear.cpp - the shear part of the fatigue check of a
// general section (EN 1992-1-1, 6.8): per fatigue combination and per
// direction (V_z with M_y, V_y with M_z) the shear design gives the strut
// angle, the lever arm and the resistances; from them the link stresses
// (6.8.2 (2), 6.8.4), the strut stresses (6.8.7 (2)) and, without links,
// the check of the concrete shear resistance (6.8.7 (4)).
//
// Units: lengths cm, forces kN, moments kNm, links cm2/m, stresses N/mm2.
#include <algorithm>
#include <cmath>

#include "stbnch/check_21_internal.h"
#include "stbnch/fatigue_shear_rules.h"
#include "stbnch/shear_design.h"

namespace {

constexpr double TOL = 0.001;
constexpr double HUGE_VALUE = 3.4028234663852886e+38;

// Fields of fatigue_shear_values.
enum {
    FS_LINKS = 0,          // a_sw,fat [cm2/m], -1 failed
    FS_GOVERNING = 1,      // 1..7: least, greatest strut value, V_Rd,c at both, utilisation, E, limit
    FS_UTILISATION = 5,
    FS_LINK_Y = 8,         // greatest, least link stress in y
    FS_LINK_Z = 10,        // the same in z
    FS_DIRECTION_Y = 12,   // 12..17: least, greatest strut value, V_Rd,c at both, E, limit
    FS_DIRECTION_Z = 18,   // 18..23 the same in z
};

// The section the shear design sees for both directions.
struct Section {
    int kind;                     // record kind: 0 rectangle, 5 a polygon's equivalent section
    double h, b;                  // [cm]
    double first, second;         // bar axes from the first (bottom) and the second (top) face
    double right, left;           // from the faces at +y and -y
    double a_z, a_y;              // shear areas of the two directions [cm2]
    double i_y, i_z;              // [cm4]
    bool turned;                  // T with the narrower lower part: faces and moment turned
};

bool Describe(const Calc21_Block *b, Section *s)
{
    *s = Section{};
    if (b->section_kind == 4) {
        s->kind = 5;
        s->h = b->equivalent_height;
        s->b = b->equivalent_width;
        s->first = b->equivalent_bottom_cover;
        s->second = b->equivalent_top_cover;
        s->right = b->equivalent_right_cover;
        s->left = b->equivalent_left_cover;
        const double all[6] = {s->h, s->b, s->first, s->second, s->right, s->left};
        if (!std::all_of(all, all + 6, [](double v) { return v >= TOL; }))
            return false;
        if (b->web_thickness_1 <= TOL) {
            s->a_z = s->a_y = s->h * s->b;
        } else {
            s->a_z = (b->web_thickness_1 + b->web_thickness_2) * s->h;
            s->a_y = (b->slab_thickness_1 + b->slab_thickness_2) * s->b;
        }
    } else {
        s->h = b->height;
        s->b = b->width;
        s->first = b->bottom_cover;
        s->second = b->top_cover;
        s->turned = b->section_kind == 1 && b->lower_width < b->width;
        if (s->turned) {
            s->b = b->lower_width;
            std::swap(s->first, s->second);
        }
        s->right = b->right_cover;
        s->left = b->left_cover;
        s->a_z = s->a_y = s->h * s->b;
    }
    s->i_y = s->a_z * s->h * s->h / 12.0;
    s->i_z = s->a_y * s->b * s->b / 12.0;
    return true;
}

// The fields of the record that stay for every design (after the reset).
void Fill_Fixed(const Calc21_Block *b, Material_Set *materials, Shear_Params *p)
{
    Calc15_Init_Shear_Params(p);
    p->materials = materials;
    p->link_angle = 90.0;
    p->depth_switch = 1;
    p->v_min_switch = 1;
    if (b->shear_on) {
        p->member_type = b->shear_member_type > 0 ? 2 : b->shear_member_type;
        p->link_steel = b->link_steel;
        p->simplified_strut = b->simple_strut_angle;
        p->theta_user = b->strut_angle;
        if (b->shear_cover_mode >= 1)
            p->cover_longitudinal = b->shear_long_cover <= TOL ? 3.0 : b->shear_long_cover;
    } else {
        p->link_steel = materials->steel[0].steel_index;
    }
}

// Extremes of one direction over the combinations.
struct Extremes {
    double sw_max = -HUGE_VALUE, sw_min = HUGE_VALUE; // link stresses
    double lo = HUGE_VALUE, hi = -HUGE_VALUE;         // strut stresses, or V without links
    double r_lo = 0.0, r_hi = 0.0;                    // V_Rd,c at lo and hi (without links)
    double unit_max = 0.0, unit_min = HUGE_VALUE;     // without links: link stress of 1 cm2/m links
    double designed = 0.0;                            // without links: largest links of the shear designs
    bool positive = false, negative = false;          // shear forces of either sign (0.001 kN and more)
    void Sign(double v)
    {
        positive = positive || v >= TOL;
        negative = negative || v <= -TOL;
    }
    bool Reverses() const { return positive && negative; }
    void Links(double s)
    {
        sw_max = std::max(sw_max, s);
        sw_min = std::min(sw_min, s);
    }
    void Unit(double s)
    {
        unit_max = std::max(unit_max, s);
        unit_min = std::min(unit_min, s);
    }
    void Value(double v, double r)
    {
        if (v < lo) {
            lo = v;
            r_lo = r;
        }
        if (v > hi) {
            hi = v;
            r_hi = r;
        }
    }
    // Extremes that no combination reached become 0. Where V changes sign
    // the links and the struts of either sign pass through 0 between the
    // two (Fatigue_Shear_Reverses): their smaller stress is 0, with links
    // given (sw_min, lo) and for links to be designed (unit_min); the
    // shear forces of a member without links keep their signs.
    void Settle(bool linked)
    {
        for (double *v : {&sw_max, &sw_min, &lo, &hi, &unit_min})
            if (std::fabs(*v) >= HUGE_VALUE)
                *v = 0.0;
        sw_min = Fatigue_Range_Floor(Reverses(), sw_min);
        unit_min = Fatigue_Range_Floor(Reverses(), unit_min);
        if (linked)
            lo = Fatigue_Range_Floor(Reverses(), lo);
    }
};

// One design of direction z (0) or y (1) for one combination. False when
// the shear part fails (no result or a negative strut angle).
bool Design(const Calc21_Block *b, const Section &s, const Shear_Params &fixed, int dir, const double *f,
            double v, double a_sl, double a_sw, double f_cdv, Extremes *e)
{
    Shear_Params p = fixed;
    e->Sign(v);
    const bool z = dir == 0;
    const bool polygon = s.kind == 5;
    p.section_kind = s.kind;
    p.web_width = z ? s.b : s.h;
    p.flange_width_1 = polygon ? p.web_width : 0.0;
    p.h = z ? s.h : s.b;
    p.flange_thickness_1 = polygon ? p.h : 0.0;
    p.edge_distance_1 = z ? s.first : s.right;
    p.edge_distance_2 = z ? s.second : s.left;
    if (z)
        p.d = f[1] >= 0.0 ? s.h - s.second : s.h - s.first;
    else
        p.d = f[2] >= 0.0 ? s.b - s.left : s.b - s.right;
    p.area = b->concrete_area * 10000.0;
    p.second_moment = z ? s.i_y : s.i_z;
    p.centroid_depth = p.h / 2.0;
    p.n_ed = f[0];
    p.m_ed = z ? (s.turned ? -f[1] : f[1]) : f[2];
    p.as_tension = a_sl;
    p.v_ed = p.v_ed_strut = v;
    if (Shear_Design(b->materials.new_codes, &p) & SHEAR_NO_RESULT)
        return false;
    if (p.theta < 0.0)
        return false;
    if (a_sw > TOL) {
        // EN 1992-1-1, (6.13) with alpha = 90 deg and theta_fat of 6.8.2 (2);
        // the links carry tension under either sign of V.
        const double lever = Fatigue_Link_Lever(p.theta, 90.0, p.z);
        if (lever <= 0.0 || p.v_rd_max < TOL)
            return false;
        e->Links(1000.0 * std::fabs(v) / (a_sw * lever));
        e->Value(std::fabs(v) / p.v_rd_max * f_cdv, 0.0);
    } else {
        e->Value(v, p.v_rd_c);
        // What links would carry, should the member need them.
        const double lever = Fatigue_Link_Lever(p.theta, 90.0, p.z);
        e->Unit(lever > 0.0 ? 1000.0 * std::fabs(v) / lever : 0.0);
        e->designed = std::max(e->designed, p.a_sw[0]);
    }
    return true;
}

// 6.8.7 (2), (3): the struts of one direction by (6.77) with f = nu
// f_cd,fat; a constant strut stress is checked as well. False when the
// direction has no strut stress.
bool Strut_Check(const Extremes &e, double f, double c_lim, double *out)
{
    if (e.hi <= TOL)
        return false;
    if (f < TOL) {
        out[0] = out[1] = out[2] = -1.0; // no fatigue strength: the struts cannot hold
        return true;
    }
    out[0] = e.hi / f;
    out[1] = 0.5 + 0.45 * e.lo / f;
    out[2] = Fatigue_Capped_Utilisation(out[0], out[1], c_lim);
    return true;
}

// 6.8.7 (4) of one direction without links, under either method; false
// when the direction has no shear force. A constant shear force is checked
// by (6.78) with V_Ed,min = V_Ed,max; a shear force without a resistance
// without links cannot hold (all three values -1,
// Fatigue_Unlinked_Resistances). *equation: 78 or 79, the one checked.
bool Unlinked_Check(const Extremes &e, double c_lim, double *out, double *v_min, double *v_max, double *r_min,
                    double *r_max, int *equation)
{
    if (std::fmax(std::fabs(e.lo), std::fabs(e.hi)) <= TOL)
        return false;
    // V_max the one of larger magnitude (the largest on a tie within 0.001).
    const bool lo_larger = std::fabs(e.lo) > std::fabs(e.hi) + TOL;
    *v_max = lo_larger ? e.lo : e.hi;
    *r_max = lo_larger ? e.r_lo : e.r_hi;
    *v_min = lo_larger ? e.hi : e.lo;
    *r_min = lo_larger ? e.r_hi : e.r_lo;
    if (!Fatigue_Unlinked_Resistances(*v_max, r_max, *v_min, r_min)) {
        out[0] = out[1] = out[2] = -1.0;
        *equation = *v_min / *v_max < 0.0 ? 79 : 78;
        return true;
    }
    const Fatigue_Unlinked u = Fatigue_Unlinked_Check(*v_max, *r_max, *v_min, *r_min, c_lim);
    out[0] = u.e;
    out[1] = u.limit;
    out[2] = u.utilisation;
    *equation = u.equation;
    return true;
}

// One direction's values (least and greatest strut stress or shear force,
// V_Rd,c at both, E, limit) into its row, and into the governing values:
// z first, y when its utilisation is larger.
void Store(double *values, int d, double lo, double hi, double r_lo, double r_hi, const double *check, bool *set)
{
    const double row[6] = {lo, hi, r_lo, r_hi, check[0], check[1]};
    std::copy(row, row + 6, values + (d == 0 ? FS_DIRECTION_Z : FS_DIRECTION_Y));
    if (*set && check[2] <= values[FS_UTILISATION])
        return;
    *set = true;
    const double governing[7] = {lo, hi, r_lo, r_hi, check[2], check[0], check[1]};
    std::copy(governing, governing + 7, values + FS_GOVERNING);
}

// Releases the working material set on every path.
struct Working_Set {
    Material_Set set;
    Working_Set() { Stbmat_Clear(&set); }
    ~Working_Set() { Stbmat_Free(&set); }
};

} // namespace

void Check21_Fatigue_Shear(Calc21_Block *b, const Calc21_Combination_List *list, bool add_second, double w0,
                           const Check21_Fatigue_Factors &k)
{
    double *out = b->fatigue_shear_values;
    const double a_sw = b->links_envelope;
    b->fatigue_shear_reversal[0] = b->fatigue_shear_reversal[1] = 0;
    b->fatigue_unlinked = Fatigue_Unlinked_Before{};
    if (w0 < -0.1 || b->total_links_envelope < -0.1) {
        out[FS_LINKS] = -1.0;
        return;
    }
    out[FS_LINKS] = a_sw;
    if (!b->fatigue_shear)
        return;
    std::fill(out + 1, out + 24, 0.0);
    if (a_sw < -TOL || (a_sw < TOL && !b->fatigue_concrete_on))
        return;
    Working_Set work;
    Material_Set &m = work.set;
    if (Stbmat_Alloc(&m, 1, 2) == 0)
        Stbmat_Copy(&b->materials, &m);
    if (!m.concrete || !m.steel || m.concrete_count < 1 || m.steel_count < 1) {
        out[FS_LINKS] = -1.0;
        out[FS_UTILISATION] = -1.0;
        return;
    }
    // The design laws anew with the partial factors of fatigue (the block's
    // set holds the characteristic laws of the service checks).
    m.gamma_c = k.gamma_c;
    m.gamma_s = k.gamma_s;
    Stbmat_Design_Laws(&m, 0);
    Section s;
    if (!Describe(b, &s)) {
        out[FS_LINKS] = -1.0;
        return;
    }
    Shear_Params fixed;
    Fill_Fixed(b, &m, &fixed);
    // EN 1992-1-1, 6.8.7 (2): the struts against nu f_cd,fat; their stress
    // from V / V_Rd,max times nu f_cd.
    const double nu = Fatigue_Strut_Nu(&m);
    const double f_cdv = nu * m.concrete[0].fcd;
    // A_sl: only a given longitudinal reinforcement; no group is ranked for
    // this check, so V_Rd,c stays on the safe side without one.
    const double a_sl = b->shear_long_reinforcement > TOL ? b->shear_long_reinforcement : 0.0;
    Extremes dir[2]; // z, y
    // The designs of every combination with the links a; false when the
    // shear part fails.
    const auto designs = [&](double a) {
        dir[0] = dir[1] = Extremes{};
        for (int c = 0; list && list->rows && c < list->count; ++c) {
            double f[3];
            Check21_Row_Forces(b, list, c, add_second, 1.0, f);
            const double v[2] = {list->rows[c].v_z, list->rows[c].v_y};
            for (int d = 0; d < 2; ++d) {
                if (a > TOL && std::fabs(v[d]) < TOL) {
                    dir[d].Links(0.0);
                    dir[d].Value(0.0, 0.0);
                    continue;
                }
                if (!Design(b, s, fixed, d, f, v[d], a_sl, a, f_cdv, &dir[d])) {
                    out[FS_LINKS] = -1.0;
                    return false;
                }
            }
        }
        for (Extremes &e : dir)
            e.Settle(a > TOL);
        return true;
    };
    if (!designs(a_sw))
        return;
    // The cap of EN 1992-1-1, (6.77) and (6.78): 0.9 (f_ck <= 50 N/mm2) or 0.8.
    const double c_lim = Fatigue_Concrete_Cap(m.concrete[0].fck);
    bool governing = false;
    double a_links = a_sw;
    if (a_links <= TOL) {
        bool fails = false;
        Fatigue_Unlinked_Before worst{}; // the direction that fails most, -1 first
        const auto rank = [](double u) { return u < -0.1 ? HUGE_VALUE : u; };
        for (int d = 0; d < 2; ++d) {
            double check[3], v_min, v_max, r_min, r_max;
            int equation = 0;
            if (!Unlinked_Check(dir[d], c_lim, check, &v_min, &v_max, &r_min, &r_max, &equation))
                continue;
            Store(out, d, v_min, v_max, r_min, r_max, check, &governing);
            const bool failed = check[2] < -0.1 || check[2] > 1.0;
            fails = fails || failed;
            if (failed && (worst.equation == 0 || rank(check[2]) > rank(worst.utilisation)))
                worst = {equation, d, check[0], check[1], check[2]};
        }
        // A design that may raise the links designs them where the member
        // cannot do without: the links that bring the range of the link
        // stresses to the admissible range (EN 1992-1-1, (6.71),
        // Fatigue_Links_For_Range), at least the largest links of the shear
        // designs (a range of 0 needs links all the same). The member is
        // then checked with its links; where neither gives links, it stays
        // without them and its failed check stands.
        if (fails && b->fatigue_steel_on && b->fatigue_raise_on && k.limit_links > 0.0) {
            double designed = 0.0;
            for (const Extremes &e : dir)
                designed = std::max({designed, Fatigue_Links_For_Range(k.lambda, e.unit_max, e.unit_min, k.limit_links),
                                     e.designed});
            if (designed > TOL) {
                a_links = designed;
                std::fill(out + 1, out + 24, 0.0);
                governing = false;
                b->fatigue_unlinked = worst;
                if (!designs(a_links))
                    return;
            }
        }
    }
    b->fatigue_shear_reversal[0] = dir[0].Reverses() ? 1 : 0;
    b->fatigue_shear_reversal[1] = dir[1].Reverses() ? 1 : 0;
    if (a_links > TOL) {
        double *ly = out + FS_LINK_Y, *lz = out + FS_LINK_Z;
        ly[0] = dir[1].sw_max;
        ly[1] = dir[1].sw_min;
        lz[0] = dir[0].sw_max;
        lz[1] = dir[0].sw_min;
        double a_fat = a_links;
        if (b->fatigue_steel_on) {
            // EN 1992-1-1, (6.71) for the links: gamma_F,fat on the range
            // (Fatigue_Link_Range), the stresses shown with the factor, so
            // that their difference is that range; raising by the exceeded
            // ratio.
            const double r = std::max(Fatigue_Link_Range(k.lambda, lz[0], lz[1]),
                                      Fatigue_Link_Range(k.lambda, ly[0], ly[1])) /
                             (k.limit_links > 0.0 ? k.limit_links : 1.0);
            for (double *x : {ly, ly + 1, lz, lz + 1})
                *x *= k.lambda;
            if (b->fatigue_raise_on && k.limit_links > 0.0 && r > CHECK21_TOLERANCE) {
                a_fat = a_links * r;
                for (double *x : {ly, ly + 1, lz, lz + 1})
                    *x /= r;
            }
        }
        out[FS_LINKS] = a_fat;
        if (b->fatigue_concrete_on) {
            const double f = nu * k.fcd_fat;
            for (int d = 0; d < 2; ++d) {
                double check[3];
                if (!Strut_Check(dir[d], f, c_lim, check))
                    continue;
                Store(out, d, dir[d].lo, dir[d].hi, 0.0, 0.0, check, &governing);
            }
        }
    }
}
