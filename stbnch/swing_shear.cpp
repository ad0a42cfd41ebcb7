// swing_shear.cpp - fatigue of the links and struts of a standard section
// (EN 1992-1-1, 6.8.2 (2), 6.8.4, 6.8.7 (2)-(4)): the shear design of each
// combination gives the strut angle, the lever arm and the resistances;
// from them the link and strut stresses, their ranges and, without links,
// the check of the concrete shear resistance.
#include <algorithm>
#include <cmath>

#include "frame/mem_alloc.h"
#include "stbnch/fatigue_shear_rules.h"
#include "stbnch/service_strip.h"
#include "stbnch/shear_design.h"
#include "stbnch/shear_params.h"
#include "stbnch/swing_internal.h"

namespace {

constexpr double SQRT_PI = 1.7724538509055159;

// Section data handed to the shear design, the same for every combination.
struct Shear_Section {
    int kind;
    double web, flange_width_1, flange_thickness_1, flange_width_2, flange_thickness_2;
    double h_v;          // shear depth [cm]
    double dist_top;     // distance of the first face's bars [cm]
    double dist_bottom;  // distance of the second face's bars [cm]
};

Shear_Section Describe(const Swing_Check *w)
{
    const Fatigue_Record *r = w->r;
    Shear_Section s{};
    const bool plate = r->section_kind >= 5 && r->section_kind <= 7;
    s.kind = w->circle || plate ? 0 : w->kind;
    s.h_v = w->circle ? SQRT_PI * r->depth : r->depth;
    s.dist_top = r->dist_top;
    s.dist_bottom = r->dist_bottom;
    if (w->circle) {
        s.web = r->flange_depth > 0.0 ? std::min(s.h_v, 2.0 * (r->depth - r->flange_depth)) : s.h_v;
        s.dist_top = s.dist_bottom = SQRT_PI * r->dist_bottom;
        return s;
    }
    s.web = r->width;
    if (s.kind == 1 || s.kind == 2) {
        // An upstand (a T whose flange is narrower than its web) is turned
        // upside down by the shear design itself.
        s.flange_width_1 = r->flange_width;
        s.flange_thickness_1 = r->flange_depth;
        s.flange_width_2 = r->flange2_width;
        s.flange_thickness_2 = r->flange2_depth;
    }
    return s;
}

void Fill(Shear_Params *p, const Swing_Check *w, const Shear_Section &s, Material_Set *materials)
{
    const Fatigue_Record *r = w->r;
    Calc15_Init_Shear_Params(p);
    p->section_kind = s.kind;
    p->web_width = s.web;
    p->flange_width_1 = s.flange_width_1;
    p->flange_thickness_1 = s.flange_thickness_1;
    p->flange_width_2 = s.flange_width_2;
    p->flange_thickness_2 = s.flange_thickness_2;
    p->h = s.h_v;
    p->area = w->area;
    p->second_moment = w->inertia;
    p->centroid_depth = w->z_s;
    p->edge_distance_1 = s.dist_top;
    p->edge_distance_2 = s.dist_bottom;
    p->cover_longitudinal = r->shear_param;
    p->link_angle = r->link_angle;
    p->member_type = r->section_kind == 5 || r->section_kind == 7 ? 2 : r->shear_mode;
    p->link_steel = r->link_steel;
    p->theta_user = static_cast<double>(r->link_setting_1);
    p->simplified_strut = r->link_setting_2;
    p->materials = materials;
}

// 9.4: members without links, EN 1992-1-1, 6.8.7 (4), under either
// method: (6.78) and (6.79) need only the extreme shear forces of the
// fatigue combinations and V_Rd,c. A constant shear force is checked by
// (6.78) with V_Ed,min = V_Ed,max; a shear force without a resistance
// without links cannot hold (utilisation -1, Fatigue_Unlinked_Resistances).
void Without_Links(Swing_Check *w, const double *v_rd_c)
{
    Fatigue_Record *r = w->r;
    int j_min = 0;
    int j_max = 0;
    for (int j = 1; j < r->n_comb; ++j) {
        if (r->v_values[j] < r->v_values[j_min])
            j_min = j;
        if (r->v_values[j] > r->v_values[j_max])
            j_max = j;
    }
    double v_small = r->v_values[j_min];
    double v_large = r->v_values[j_max];
    if (std::fmax(std::fabs(v_small), std::fabs(v_large)) < 0.001)
        return; // no shear force
    double v_max = v_large;
    double r_max = v_rd_c[j_max];
    double v_min = v_small;
    double r_min = v_rd_c[j_min];
    if (std::fabs(std::fabs(v_small) - std::fabs(v_large)) > 0.001 && std::fabs(v_small) > std::fabs(v_large)) {
        std::swap(v_max, v_min);
        std::swap(r_max, r_min);
    }
    const bool resisted = Fatigue_Unlinked_Resistances(v_max, &r_max, v_min, &r_min);
    r->sigma_cd_min = v_min;
    r->sigma_cd_max = v_max;
    r->v_rd_c_low = r_min;
    r->v_rd_c_high = r_max;
    if (!resisted) {
        r->util_strut = r->strut_e_max = r->strut_limit = -1.0;
        r->unlinked = {v_min / v_max < 0.0 ? 79 : 78, 0, -1.0, -1.0, -1.0};
        return;
    }
    const Fatigue_Unlinked f = Fatigue_Unlinked_Check(v_max, r_max, v_min, r_min, w->limit);
    r->util_strut = f.utilisation;
    r->strut_e_max = f.e;
    r->strut_limit = f.limit;
    r->unlinked = {f.equation, 0, f.e, f.limit, f.utilisation};
}

// 9.5 - 9.7: link and strut stresses of the members with links.
void With_Links(Swing_Check *w, const Material_Set *m, const double *lever, const double *v_rd_max)
{
    Fatigue_Record *r = w->r;
    const double nu = Fatigue_Strut_Nu(m);
    const double fcd = m->concrete[0].fcd;
    double sw_max = -STRIP_UNBOUNDED;
    double sw_min = STRIP_UNBOUNDED;
    double cd_max = -STRIP_UNBOUNDED;
    double cd_min = STRIP_UNBOUNDED;
    bool strut_failed = false;
    for (int j = 0; j < r->n_comb; ++j) {
        const double v = std::fabs(r->v_values[j]);
        double sw = 0.0;
        double cd = 0.0;
        if (v >= 0.001) {
            if (lever[j] <= 0.0) {
                r->a_sw = -1.0; // no truss: the link stress cannot be formed
                return;
            }
            sw = 1000.0 * v / (lever[j] * r->a_sw);
            if (v_rd_max[j] >= 0.001)
                cd = v / v_rd_max[j] * fcd * nu;
            else
                strut_failed = true;
        }
        sw_max = std::max(sw_max, sw);
        sw_min = std::min(sw_min, sw);
        cd_max = std::max(cd_max, cd);
        cd_min = std::min(cd_min, cd);
    }
    // A shear force that changes sign takes the links and the struts of
    // either sign from their largest stress to 0 (Fatigue_Shear_Reverses).
    const bool reverses = Fatigue_Shear_Reverses(r->v_values, r->n_comb);
    r->shear_reversal = Fatigue_Reversal_Kind_Of(r->v_values, r->n_comb, r->link_angle);
    sw_min = Fatigue_Range_Floor(reverses, sw_min);
    cd_min = Fatigue_Range_Floor(reverses, cd_min);
    if (r->check_steel) {
        // EN 1992-1-1, (6.71): gamma_F,fat delta sigma_sw <= delta sigma_Rsk / gamma_S,fat;
        // the stresses shown with the factor, so that their difference is the range.
        r->sigma_sw_max = w->gamma_fat * sw_max;
        r->sigma_sw_min = w->gamma_fat * sw_min;
        const double range = r->range_limit_links > 0.001
                                 ? Fatigue_Link_Range(w->gamma_fat, sw_max, sw_min) / r->range_limit_links
                                 : 0.0;
        if (r->raise != 0 && range > 1.0) {
            r->a_sw *= range;
            r->sigma_sw_max /= range;
            r->sigma_sw_min /= range;
        }
    }
    if (r->check_concrete) {
        // EN 1992-1-1, 6.8.7 (2) and (3): the struts with nu f_cd,fat.
        const double f = nu * r->fcd_fat;
        if (strut_failed || f < 0.001) {
            r->util_strut = -1.0;
            return;
        }
        const double e = cd_max / f;
        const double rhs = 0.5 + 0.45 * cd_min / f;
        r->util_strut = Fatigue_Capped_Utilisation(e, rhs, w->limit);
        r->strut_e_max = e;
        r->strut_limit = rhs;
        r->sigma_cd_min = cd_min;
        r->sigma_cd_max = cd_max;
    }
}

// Whether the member without links fails its check of EN 1992-1-1, 6.8.7
// (4) (a limit that cannot be met, or E above the limit); a member that
// passes it, or that was not checked, needs no links for fatigue.
bool Unlinked_Fails(const Fatigue_Record *r)
{
    return r->util_strut < -0.1 || r->util_strut > 1.0;
}

// Design of the links of a member without links whose check of 6.8.7 (4)
// fails: the links that bring the range of the link stresses (the
// combinations' 1000 V/L_j per cm2/m, from 0 where V changes sign) to the
// admissible range (EN 1992-1-1, (6.71), Fatigue_Links_For_Range), at least
// the largest links of the combinations' shear designs (a range of 0, as
// under a constant V, needs links all the same). The member's values of
// 6.8.7 (4) are cleared: it is checked with its links from here on, and its
// check without them is kept in `unlinked` for the list. Where neither
// gives links, the member stays without them and its failed check stands.
void Design_Links(Swing_Check *w, const double *lever, double links_designed)
{
    Fatigue_Record *r = w->r;
    double unit_max = 0.0;
    double unit_min = STRIP_UNBOUNDED;
    for (int j = 0; j < r->n_comb; ++j) {
        const double v = std::fabs(r->v_values[j]);
        double unit = 0.0; // link stress of 1 cm2/m links [N/mm2]
        if (v >= 0.001) {
            if (lever[j] <= 0.0) {
                r->a_sw = -1.0; // no truss: the link stress cannot be formed
                return;
            }
            unit = 1000.0 * v / lever[j];
        }
        unit_max = std::max(unit_max, unit);
        unit_min = std::min(unit_min, unit);
    }
    unit_min = Fatigue_Range_Floor(Fatigue_Shear_Reverses(r->v_values, r->n_comb), unit_min);
    const double a_sw = std::max(Fatigue_Links_For_Range(w->gamma_fat, unit_max, unit_min, r->range_limit_links),
                                 links_designed);
    if (a_sw <= 0.001)
        return;
    r->a_sw = a_sw;
    r->util_strut = r->strut_e_max = r->strut_limit = 0.0;
    r->sigma_cd_min = r->sigma_cd_max = r->v_rd_c_low = r->v_rd_c_high = 0.0;
}

} // namespace

void Swing_Links_And_Struts(Swing_Check *w)
{
    Fatigue_Record *r = w->r;
    const int n = r->n_comb;
    double *lever = static_cast<double *>(Mem_Calloc(__FILE__, __LINE__, "fatigue lever", n, sizeof(double)));
    double *v_rd_c = static_cast<double *>(Mem_Calloc(__FILE__, __LINE__, "fatigue V_Rd,c", n, sizeof(double)));
    double *v_rd_max = static_cast<double *>(Mem_Calloc(__FILE__, __LINE__, "fatigue V_Rd,max", n, sizeof(double)));
    Material_Set copy;
    Stbmat_Clear(&copy);
    bool ready = lever && v_rd_c && v_rd_max && Stbmat_Alloc(&copy, 1, 2) == 0;
    if (ready) {
        Stbmat_Copy(w->m, &copy);
        ready = copy.concrete && copy.steel && copy.concrete_count >= 1 && copy.steel_count >= 2;
    }
    if (!ready) {
        r->a_sw = r->util_strut = -1.0;
    } else {
        const Shear_Section section = Describe(w);
        bool designed = true;
        double links_designed = 0.0; // the largest links of the combinations' shear designs [cm2/m]
        for (int j = 0; j < n && designed; ++j) {
            Shear_Params p;
            Fill(&p, w, section, &copy);
            // Under a moment d reaches the tension bars from their own face
            // (record distances: the shear design may turn the section upside
            // down, and a circle's description is scaled to its square).
            const double m = r->m_values[j];
            if (m > 0.001) {
                p.as_tension = r->as_bottom;
                p.d = section.h_v - r->dist_bottom;
            } else if (m < -0.001) {
                p.as_tension = r->as_top;
                p.d = section.h_v - r->dist_top;
            } else if (r->n_values[j] > 0.001) {
                p.as_tension = r->as_bottom + r->as_top;
                p.d = section.h_v - section.dist_top - section.dist_bottom;
                r->m_values[j] = 0.0;
            } else {
                p.d = section.h_v;
            }
            // The combination's axial force: sigma_cp = N_Ed/A_c in V_Rd,c
            // (EN 1992-1-1, (6.2.a), (6.2.b)), an axial tension lessening it
            // (to 0 where it outweighs the concrete's share).
            p.n_ed = r->n_values[j];
            p.v_ed = p.v_ed_strut = std::fabs(r->v_values[j]);
            if (Shear_Design(w->new_code, &p) & SHEAR_NO_RESULT) {
                r->a_sw = -1.0;
                designed = false;
                break;
            }
            lever[j] = Fatigue_Link_Lever(p.theta, r->link_angle, p.z);
            v_rd_c[j] = p.v_rd_c;
            v_rd_max[j] = p.v_rd_max;
            links_designed = std::max(links_designed, p.a_sw[0]);
        }
        if (designed && r->a_sw <= 0.001 && r->check_concrete) {
            Without_Links(w, v_rd_c);
            // A design that may raise the links designs them where the
            // member cannot do without (with the links' range checked).
            if (r->raise != 0 && r->check_steel && Unlinked_Fails(r))
                Design_Links(w, lever, links_designed);
            // Kept only where links were designed for it.
            if (r->a_sw <= 0.001)
                r->unlinked = Fatigue_Unlinked_Before{};
        }
        if (designed && r->a_sw > 0.001)
            With_Links(w, &copy, lever, v_rd_max);
    }
    Stbmat_Free(&copy);
    Mem_Free(__FILE__, __LINE__, "fatigue lever", lever);
    Mem_Free(__FILE__, __LINE__, "fatigue V_Rd,c", v_rd_c);
    Mem_Free(__FILE__, __LINE__, "fatigue V_Rd,max", v_rd_max);
}
