// nwcalc_15_crack.cpp - the crack driver of standard sections: the minimum
// reinforcement against restraint per direction and the crack check of
// every load row (EN 1992-1-1, 7.3.2 to 7.3.4), with the envelope of the
// reinforcement and the results of the governing rows.
#include <algorithm>
#include <cmath>

#include "material/concrete_classes.h"
#include "stbnch/nwcalc_15.h"
#include "stbnch/nwcalc_15_internal.h"
#include "stbnch/riss_check_section.h"
#include "stbnch/service_failure.h"

namespace {

// Settings of crack_settings, in their order.
enum {
    SET_K_RULE = 0,
    SET_STRESS_KIND = 1, // restraint: 0 bending, 1 central, 2 and above none
    SET_DURATION = 2,
    SET_EXPOSURE = 3,
    SET_BOND = 4,
    SET_LOAD_CHECK = 5,
    SET_RAISE = 6,
    SET_KEEP_MIN_FCT = 7,
    SET_SLOW_HARDENING = 8,
    SET_PLATE = 9,
};

constexpr double COVER_CAP = 3.0; // [cm]

// Whether the concrete cover enters the maximum crack spacing: EN 1992-1-1,
// (7.11) s_r,max = k3 c + k1 k2 k4 phi / rho_p,eff with k3 > 0 (an annex
// without k4 takes the recommended k3 = 3.4). DIN 1045-1, an annex with
// k3 = 0 (the German s_r,max = phi / (3.6 rho_p,eff)) and glass-fibre bars
// have no cover term.
bool Cover_In_Crack_Spacing(const Material_Set *m)
{
    if (Stbmat_Law_Code(m) != 4 || (m->steel_count > 0 && m->steel[0].steel_index == 5))
        return false;
    const Nad_Ec2_Params *annex = m->annex;
    if (!annex || annex->k4_crack <= 0.0)
        return true;
    return annex->k3_crack > 0.0;
}

// Cover of a layer [cm] from its axis distance [cm] and bar diameter [mm]:
// d1 - phi/2. Only where the crack spacing has no cover term is it bounded
// to 3.0 cm; with k3 > 0 the real cover enters s_r,max.
double Cover(double d1, double phi, bool real_cover)
{
    const double c = d1 - 0.05 * phi;
    return real_cover ? c : std::min(c, COVER_CAP);
}

struct Crack_Driver {
    Calc15_Block *b;
    Calc15_Result_Area *r;
    int sub_rows;
    int positions;
    int code;          // new_codes of the material set
    bool real_cover;
    Crack_Params p;    // the check record of the driver
    double spacing[4]; // per position: maximum bar spacing, crack width
    double wk[4];
};

// The pair of direction d into the record: distances, diameters, covers.
void Set_Pair(Crack_Driver *c, int d)
{
    Crack_Params &p = c->p;
    Nwcalc15_Pair_Distances(c->b, d, &p.d1_top, &p.d1_bottom);
    p.value_bottom = c->b->crack_bar_diameter[2 * d];
    p.value_top = c->b->crack_bar_diameter[2 * d + 1];
    p.cover_bottom = Cover(p.d1_bottom, p.value_bottom, c->real_cover);
    p.cover_top = Cover(p.d1_top, p.value_top, c->real_cover);
}

void Fill_Record(Crack_Driver *c)
{
    Calc15_Block *b = c->b;
    Crack_Params &p = c->p;
    Calc15_Init_Crack_Params(&p);
    const int *s = b->crack_settings;
    p.section_type = b->section_kind;
    p.symmetric = b->design_mode == 3;
    p.dim_b = b->dim_b;
    p.dim_h = b->dim_h;
    p.dim_bf = b->dim_bf;
    p.dim_hf = b->dim_hf;
    p.dim_bf2 = b->dim_bf2;
    p.dim_hf2 = b->dim_hf2;
    p.materials = &b->materials;
    p.method = b->crack_method;
    p.min_mode = b->crack_method == 4 ? 1 : b->crack_method;
    p.k_rule = s[SET_K_RULE];
    p.stress_kind = s[SET_STRESS_KIND];
    p.duration = s[SET_DURATION];
    p.environment_class = s[SET_EXPOSURE];
    p.bond_kind = s[SET_BOND];
    p.raise = s[SET_RAISE];
    p.keep_min_fct = s[SET_KEEP_MIN_FCT];
    p.slow_hardening = s[SET_SLOW_HARDENING];
    p.depth_rules = Calc15_Plate_Kind(b->section_kind) ||
                    (b->section_kind == 0 && (s[SET_PLATE] || 4.0 * b->dim_h < b->dim_b));
    p.k_given = b->crack_given[0];
    p.kt_given = b->crack_given[1];
    p.kc_given = b->crack_kc_given;
    p.fct_factor_restraint = b->crack_values[0];
    p.fct_factor_load = b->crack_values[1];
    p.w_lim_top = b->crack_width[0];
    p.w_lim_bottom = b->crack_width[1];
}

// Restraint force of the minimum reinforcement [kN].
double Restraint_Force(const Crack_Driver *c)
{
    const Calc15_Block *b = c->b;
    if (b->crack_settings[SET_STRESS_KIND] == 0)
        return b->crack_extra;
    const Material_Set &m = b->materials;
    double f = b->crack_values[0];
    if (f < 0.001)
        f = 1.0;
    double fct = f * m.concrete[0].fctm;
    if (m.new_codes && !m.austrian && b->crack_settings[SET_KEEP_MIN_FCT] && f > 0.999)
        fct = std::max(fct, Stbmat_Min_Fct_Eff(Stbmat_Law_Code(&m), m.concrete[0].lightweight));
    double force = 1000.0 * b->concrete_area * fct; // m2 x N/mm2 = MN -> kN
    if (b->crack_extra > 0.001)
        force = std::min(force, b->crack_extra);
    return force;
}

// Minimum reinforcement for restraint, once per direction (both positions
// of a pair come from the same evaluation).
void Minimum_Reinforcement(Crack_Driver *c, double *minimum)
{
    Crack_Params &p = c->p;
    Calc15_Result_Area *r = c->r;
    const double force = Restraint_Force(c);
    for (int d = 0; d < c->positions / 2; ++d) {
        Set_Pair(c, d);
        p.force_n = p.moment_m = 0.0;
        p.as_bottom = p.as_top = 0.0;
        p.restraint_force = force;
        Riss_Check_Section(c->code, &p);
        if (p.fct_eff_min > 0.001) {
            r->crack_fct_eff_min = p.fct_eff_min;
            r->crack_k = p.k_min;
            r->crack_restraint_force = force;
            for (int face = 0; face < 2; ++face) {
                const int q = 2 * d + face;
                r->crack_act[q] = p.act_min[face];
                r->crack_kc[q] = p.kc_min[face];
                r->crack_ac_eff_min[q] = p.ac_eff_min[face];
                r->crack_m_cr[q] = p.m_cr_min[face];
                r->crack_sigma_s_min[q] = p.sigma_s_min[face];
                r->crack_flange_act[q] = p.flange_min[face].act;
                r->crack_flange_kc[q] = p.flange_min[face].kc;
                r->crack_flange_k[q] = p.flange_min[face].k;
                r->crack_far_act[q] = p.flange_min[face].far_act;
                r->crack_far_kc[q] = p.flange_min[face].far_kc;
                r->crack_far_k[q] = p.flange_min[face].far_k;
            }
        }
        for (int face = 0; face < 2; ++face) {
            const int q = 2 * d + face;
            const double as_min = p.as_min[face];
            minimum[q] = face == 0 || as_min < -0.1 ? as_min : std::max(minimum[q], as_min);
        }
    }
}

// The outputs of a face of the record into position q.
void Take_Outputs(Crack_Driver *c, int q, int face, int row, double *value)
{
    const Crack_Params &p = c->p;
    Calc15_Result_Area *r = c->r;
    const bool top = face == 1;
    value[q] = top ? p.value_top : p.value_bottom;
    c->spacing[q] = top ? p.spacing_top : p.spacing_bottom;
    c->wk[q] = top ? p.wk_top : p.wk_bottom;
    r->crack_sigma_s[q] = top ? p.sigma_top : p.sigma_bottom;
    r->crack_stiffening[q] = top ? p.stiffening_top : p.stiffening_bottom;
    r->crack_strain_diff[q] = top ? p.strain_diff_top : p.strain_diff_bottom;
    r->crack_sr_max[q] = top ? p.sr_max_top : p.sr_max_bottom;
    r->crack_ac_eff[q] = p.ac_eff_load[face];
    r->crack_comb[q] = row;
    if (p.fct_eff_load > 0.001)
        r->crack_fct_eff_load = p.fct_eff_load;
}

// The load rows. False when a check's error mark ended them (reinf[0] then
// holds the mark).
bool Load_Check(Crack_Driver *c, const Calc15_Check_List *list, const double *handed, double *reinf, double *value,
                const double *minimum, double *load_as, double *forces)
{
    Calc15_Block *b = c->b;
    Crack_Params &p = c->p;
    Calc15_Result_Area *r = c->r;
    const bool from_design = list == &b->bending_list;
    for (int i = 0; i < list->count; ++i) {
        double n = 0.0, m = 0.0;
        Nwcalc15_Row_Forces(b, list, i, &n, &m);
        if (from_design) { // the design combinations enter with 0.7 times their forces
            n *= 0.7;
            m *= 0.7;
        }
        if (b->section_kind == 3)
            m = std::fabs(m);
        forces[0] = n;
        forces[1] = m;
        const int d = Nwcalc15_Row_Direction(i, c->sub_rows);
        Set_Pair(c, d);
        p.force_n = p.restraint_force = n;
        p.moment_m = m;
        p.as_bottom = handed[2 * d];
        p.as_top = handed[2 * d + 1];
        if (p.value_bottom >= 0.001 || p.value_top >= 0.001) {
            Riss_Check_Section(c->code, &p);
            const bool first = Nwcalc15_Direction_Start(i, c->sub_rows);
            for (int face = 0; face < 2; ++face) {
                const int q = 2 * d + face;
                const double a = face == 0 ? p.as_bottom : p.as_top;
                if (a < -0.1) {
                    if (minimum[0] < -5.1)
                        reinf[0] = minimum[0];
                    else if (minimum[0] < -0.1)
                        reinf[0] = -3.0;
                    else
                        reinf[0] = load_as[0] = a;
                    r->crack_failure = reinf[0] == a ? p.failure : SERVICE_FAILURE_NONE;
                    r->crack_comb[0] = i;
                    return false;
                }
                const double sigma = face == 0 ? p.sigma_bottom : p.sigma_top;
                if (first) {
                    reinf[q] = a;
                    Take_Outputs(c, q, face, i, value);
                } else if (std::fabs(sigma) > 0.001) {
                    if (std::fabs(a - reinf[q]) >= 0.001) {
                        if (sigma > 0.001 && a > reinf[q]) {
                            reinf[q] = a;
                            Take_Outputs(c, q, face, i, value);
                        }
                    } else if (sigma > r->crack_sigma_s[q]) {
                        Take_Outputs(c, q, face, i, value);
                    }
                }
            }
        }
        if (i == 0) {
            b->strain_top = p.strain_top_edge;
            b->strain_bottom = p.strain_bottom_edge;
        }
    }
    return true;
}

} // namespace

int Nwcalc15_Crack_Checks(Calc15_Block *block, Calc15_Check_List *own, double, double, double, double *, double *,
                          int sub_rows, int positions, double *reinf, double *value, double *minimum,
                          double *load_as, double *forces, double *, double *)
{
    if (!block || !reinf || !value || !minimum || !load_as || !forces || positions < 1 || positions > 4)
        return 0;
    Calc15_Block *b = block;
    Calc15_Result_Area *r = &b->result;
    Crack_Driver c{};
    c.b = b;
    c.r = r;
    c.sub_rows = std::max(sub_rows, 1);
    c.positions = positions;
    c.code = b->materials.new_codes;

    // 1. Results cleared; the reinforcement handed in kept.
    double handed[4] = {};
    for (int q = 0; q < positions; ++q) {
        value[q] = minimum[q] = load_as[q] = 0.0;
        handed[q] = reinf[q];
        r->crack_value[q] = r->crack_spacing[q] = r->crack_wk[q] = 0.0;
        r->crack_min_as[q] = r->crack_load_as[q] = 0.0;
        r->crack_act[q] = r->crack_kc[q] = r->crack_ac_eff_min[q] = r->crack_m_cr[q] = 0.0;
        r->crack_sigma_s_min[q] = r->crack_sigma_s[q] = r->crack_stiffening[q] = 0.0;
        r->crack_strain_diff[q] = r->crack_sr_max[q] = r->crack_ac_eff[q] = 0.0;
        r->crack_flange_act[q] = r->crack_flange_kc[q] = r->crack_flange_k[q] = 0.0;
        r->crack_far_act[q] = r->crack_far_kc[q] = r->crack_far_k[q] = 0.0;
        r->crack_comb[q] = -1;
    }
    r->crack_restraint_force = r->crack_fct_eff_load = r->crack_fct_eff_min = r->crack_k = 0.0;
    r->crack_failure = SERVICE_FAILURE_NONE;
    b->strain_top = b->strain_bottom = 0.0;
    const Material_Set &m = b->materials;
    if (m.concrete_count < 1 || !m.concrete || m.steel_count < 2 || !m.steel)
        return 0;
    c.real_cover = Cover_In_Crack_Spacing(&m);

    // 2, 3. List and record.
    const Calc15_Check_List *list = Nwcalc15_List(b, own, b->crack_switch);
    Fill_Record(&c);

    // 4. Minimum reinforcement for restraint.
    const bool minimum_on = b->crack_method >= 1 && (c.p.stress_kind == 0 || c.p.stress_kind == 1);
    if (minimum_on)
        Minimum_Reinforcement(&c, minimum);

    // 5, 6. Load rows, then the minimum into the result.
    const bool load_check = b->crack_settings[SET_LOAD_CHECK] != 0;
    bool done = true;
    if (load_check && list)
        done = Load_Check(&c, list, handed, reinf, value, minimum, load_as, forces);
    if (done) {
        if (minimum_on)
            Nwcalc15_Crack_Combine_Minimum(positions, load_check, reinf, minimum, load_as);
        else if (load_check)
            for (int q = 0; q < positions; ++q)
                load_as[q] = reinf[q];
    }

    // 7. Results.
    for (int q = 0; q < positions; ++q) {
        r->crack_value[q] = Nwcalc15_Crack_Value(value[q]);
        r->crack_spacing[q] = c.spacing[q];
        r->crack_wk[q] = c.wk[q];
        r->crack_min_as[q] = minimum[q];
        r->crack_load_as[q] = load_as[q];
    }
    Nwcalc15_Finish_Governing(r->crack_comb, positions, c.sub_rows, reinf, handed);
    return 0;
}
