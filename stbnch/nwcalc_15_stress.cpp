// nwcalc_15_stress.cpp - the stress-limit driver of standard sections
// (EN 1992-1-1, 7.2): the stresses of every load row under the
// reinforcement handed in, and where a limit is exceeded the raising passes
// with the envelope of the raised reinforcement; the stresses under one
// pair of forces for the shear stage.
#include <algorithm>
#include <cmath>

#include "stbnch/nwcalc_15.h"
#include "stbnch/nwcalc_15_internal.h"
#include "stbnch/spann_check_section.h"

namespace {

// Settings of stress_settings, in their order.
enum { SET_STEEL = 0, SET_CONCRETE = 1, SET_LINEAR = 2, SET_BAR_MODEL = 3 };

// Raising passes after the first before the reinforcement is kept as it is.
constexpr int MAX_REPEATS = 10;
// A limit of no consequence: the stresses under given forces raise nothing.
constexpr double NO_LIMIT = 3.4028234663852886e35;

// Stresses of one pair under one pair of forces [N/mm2], and its strains
// [per mille].
struct Pair_Stresses {
    double sigma_s_bottom, sigma_s_top; // lower (outer) and upper (inner) layer
    double sigma_c;                     // most compressed edge
    double sigma_ct;                    // other edge, linear mode only
    double eps_top, eps_bottom;         // layer strains
    double eps_top_conc, eps_bottom_conc; // edge strains
};

// The record of the block's section and materials (steps 2 and 3 of the
// single mode): limits, linear mode and bar model as given; no raising.
void Fill_Section(const Calc15_Block *b, Stress_Record *rec)
{
    Calc15_Init_Stress_Params(rec);
    rec->width = b->dim_b;
    rec->depth = b->dim_h;
    rec->flange_width = b->dim_bf;
    rec->flange_depth = b->dim_hf;
    rec->flange2_width = b->dim_bf2;
    rec->flange2_depth = b->dim_hf2;
    rec->section_kind = b->section_kind;
    rec->symmetric = b->design_mode == 3;
    // The check record takes the set it works on; it changes nothing that
    // stays changed.
    rec->materials = const_cast<Material_Set *>(&b->materials);
    rec->linear = b->stress_settings[SET_LINEAR];
    rec->bar_model = b->stress_settings[SET_BAR_MODEL];
}

// One check without raising on the pair of direction d with the areas
// as_bottom, as_top [cm2]: false when the stresses could not be found.
bool Evaluate(const Calc15_Block *b, int d, double n, double m, double as_bottom, double as_top, double limit_bottom,
              double limit_top, double limit_concrete, Pair_Stresses *out)
{
    Stress_Record rec;
    Fill_Section(b, &rec);
    rec.limit_steel_bottom = limit_bottom;
    rec.limit_steel_top = limit_top;
    rec.limit_concrete = limit_concrete;
    rec.raise = 0;
    rec.n = rec.n_conc = n;
    rec.m = rec.m_conc = m;
    Nwcalc15_Pair_Distances(b, d, &rec.dist_top, &rec.dist_bottom);
    rec.as_bottom = as_bottom;
    rec.as_top = as_top;
    Spann_Check_Section(&rec);
    if (rec.as_bottom < -0.1 || rec.as_top < -0.1)
        return false;
    *out = {rec.sigma_s_bottom, rec.sigma_s_top, rec.sigma_c, rec.sigma_ct,
            rec.eps_top, rec.eps_bottom, rec.eps_top_conc, rec.eps_bottom_conc};
    return true;
}

void Clear_Results(Calc15_Block *b)
{
    Calc15_Result_Area *r = &b->result;
    for (int q = 0; q < 4; ++q) {
        r->stress_sigma_s_max[q] = r->stress_sigma_s_min[q] = 0.0;
        r->stress_comb[q] = -1;
    }
    for (int d = 0; d < 2; ++d)
        r->stress_sigma_c[d] = r->stress_sigma_ct[d] = 0.0;
    r->stress_failure = SERVICE_FAILURE_NONE;
    b->strain_top = b->strain_layer_1 = b->strain_layer_2 = b->strain_bottom = 0.0;
}

void Set_Strains(Calc15_Block *b, const Pair_Stresses &s)
{
    b->strain_layer_1 = s.eps_top;
    b->strain_layer_2 = s.eps_bottom;
    b->strain_top = s.eps_top_conc;
    b->strain_bottom = s.eps_bottom_conc;
}

// Single mode (stress_switch 3): the first row with the limits as they
// stand and the reinforcement of the first pair.
void Single_Mode(Calc15_Block *b, const Calc15_Check_List *list, double *reinf)
{
    Stress_Record rec;
    Fill_Section(b, &rec);
    rec.limit_steel_bottom = b->stress_steel_limit[1];
    rec.limit_steel_top = b->stress_steel_limit[3];
    rec.limit_concrete = b->stress_concrete_limit[1];
    rec.raise = 0;
    rec.n = rec.n_conc = list->rows[0].n_1;
    rec.m = rec.m_conc = list->rows[0].m_1;
    rec.dist_top = b->axis_dist_1;
    rec.dist_bottom = b->axis_dist_2;
    rec.as_bottom = reinf[0];
    rec.as_top = reinf[1];
    Spann_Check_Section(&rec);
    Calc15_Result_Area *r = &b->result;
    if (rec.as_bottom < -0.1) {
        reinf[0] = rec.as_bottom;
        r->stress_failure = rec.failure;
        return;
    }
    reinf[0] = rec.as_bottom;
    r->stress_sigma_s_max[0] = 1000.0 * rec.sigma_s_bottom;
    if (rec.as_top < -0.1)
        return;
    reinf[1] = rec.as_top;
    r->stress_sigma_s_max[1] = 1000.0 * rec.sigma_s_top;
    r->stress_sigma_c[0] = 1000.0 * rec.sigma_c;
    r->stress_sigma_ct[0] = 1000.0 * rec.sigma_ct;
    Set_Strains(b, {0, 0, 0, 0, rec.eps_top, rec.eps_bottom, rec.eps_top_conc, rec.eps_bottom_conc});
}

// Envelope of an evaluation pass [kN/m2].
struct Envelope {
    double s_max[4], s_min[4];
    double c_min[2]; // most compressive concrete stress
    double ct[2];    // largest concrete stress of the linear mode
};

struct Stress_Driver {
    Calc15_Block *b;
    const Calc15_Check_List *list;
    int sub_rows, positions;
    double limit_bottom, limit_top, limit_concrete; // [N/mm2]; 0 none
};

// Whether stresses [N/mm2] exceed the limits: a steel stress beyond
// +-limit, the concrete beyond -limit, each limit only when above 0.001.
bool Beyond_Limits(const Stress_Driver *s, double sigma_bottom, double sigma_top, double sigma_c)
{
    const auto steel = [](double sigma, double limit) { return limit > 0.001 && std::fabs(sigma) > limit; };
    return steel(sigma_bottom, s->limit_bottom) || steel(sigma_top, s->limit_top) ||
           (s->limit_concrete > 0.001 && sigma_c < -s->limit_concrete);
}

// Evaluation pass over every row with the areas `areas`: the envelope, the
// strains of the first row into the block. Returns false when a row failed
// (that pair's envelope values 0); *beyond tells whether a row exceeded a
// limit.
bool Evaluation_Pass(const Stress_Driver *s, const double *areas, Envelope *env, bool *beyond)
{
    Calc15_Block *b = s->b;
    *env = Envelope{};
    *beyond = false;
    bool ok = true;
    bool started[2] = {false, false};
    bool failed_pair[2] = {false, false};
    for (int i = 0; i < s->list->count; ++i) {
        double n = 0.0, m = 0.0;
        Nwcalc15_Row_Forces(b, s->list, i, &n, &m);
        const int d = Nwcalc15_Row_Direction(i, s->sub_rows);
        Pair_Stresses st{};
        if (!Evaluate(b, d, n, m, areas[2 * d], areas[2 * d + 1], NO_LIMIT, NO_LIMIT, NO_LIMIT, &st)) {
            ok = false;
            failed_pair[d] = true;
            continue;
        }
        if (i == 0)
            Set_Strains(b, st);
        *beyond = *beyond || Beyond_Limits(s, st.sigma_s_bottom, st.sigma_s_top, st.sigma_c);
        const double sb = 1000.0 * st.sigma_s_bottom, stp = 1000.0 * st.sigma_s_top;
        const double sc = 1000.0 * st.sigma_c, sct = 1000.0 * st.sigma_ct;
        const int lo = 2 * d, up = 2 * d + 1;
        if (!started[d]) {
            started[d] = true;
            env->s_max[lo] = env->s_min[lo] = sb;
            env->s_max[up] = env->s_min[up] = stp;
            env->c_min[d] = sc;
            env->ct[d] = sct;
            continue;
        }
        env->s_max[lo] = std::max(env->s_max[lo], sb);
        env->s_min[lo] = std::min(env->s_min[lo], sb);
        env->s_max[up] = std::max(env->s_max[up], stp);
        env->s_min[up] = std::min(env->s_min[up], stp);
        env->c_min[d] = std::min(env->c_min[d], sc);
        env->ct[d] = std::max(env->ct[d], sct);
    }
    for (int d = 0; d < 2; ++d) {
        if (!failed_pair[d])
            continue;
        env->s_max[2 * d] = env->s_min[2 * d] = env->s_max[2 * d + 1] = env->s_min[2 * d + 1] = 0.0;
        env->c_min[d] = env->ct[d] = 0.0;
    }
    return ok;
}

// Raising pass: the check with the real limits on every row, starting from
// `work`; the envelope of the areas into reinf with the governing rows.
// False when a check's error mark ended the driver (reinf[0] holds it).
bool Raising_Pass(const Stress_Driver *s, const double *work, double *reinf, double *forces)
{
    Calc15_Block *b = s->b;
    Calc15_Result_Area *r = &b->result;
    for (int i = 0; i < s->list->count; ++i) {
        double n = 0.0, m = 0.0;
        Nwcalc15_Row_Forces(b, s->list, i, &n, &m);
        forces[0] = n;
        forces[1] = m;
        const int d = Nwcalc15_Row_Direction(i, s->sub_rows);
        Stress_Record rec;
        Fill_Section(b, &rec);
        rec.limit_steel_bottom = s->limit_bottom;
        rec.limit_steel_top = s->limit_top;
        rec.limit_concrete = s->limit_concrete;
        rec.raise = b->stress_flag;
        rec.n = rec.n_conc = n;
        rec.m = rec.m_conc = m;
        Nwcalc15_Pair_Distances(b, d, &rec.dist_top, &rec.dist_bottom);
        const int lo = 2 * d, up = 2 * d + 1;
        rec.as_bottom = work[lo];
        rec.as_top = work[up];
        Spann_Check_Section(&rec);
        if (rec.as_bottom < -0.1 || rec.as_top < -0.1) {
            reinf[0] = rec.as_bottom < -0.1 ? rec.as_bottom : rec.as_top;
            r->stress_comb[0] = i;
            r->stress_failure = rec.failure;
            return false;
        }
        if (Nwcalc15_Direction_Start(i, s->sub_rows)) {
            reinf[lo] = rec.as_bottom;
            reinf[up] = rec.as_top;
            r->stress_comb[lo] = r->stress_comb[up] = i;
            if (i == 0)
                Set_Strains(b, {0, 0, 0, 0, rec.eps_top, rec.eps_bottom, rec.eps_top_conc, rec.eps_bottom_conc});
            continue;
        }
        const double found[2] = {rec.as_bottom, rec.as_top};
        for (int face = 0; face < 2; ++face) {
            const int q = 2 * d + face;
            if (std::fabs(found[face] - reinf[q]) < 0.001) {
                r->stress_comb[q] = i;
            } else if (found[face] > reinf[q]) {
                reinf[q] = found[face];
                r->stress_comb[q] = i;
            }
        }
    }
    return true;
}

void Store_Envelope(Calc15_Block *b, const Envelope &env, int positions)
{
    Calc15_Result_Area *r = &b->result;
    for (int q = 0; q < positions; ++q) {
        r->stress_sigma_s_max[q] = env.s_max[q];
        r->stress_sigma_s_min[q] = env.s_min[q];
    }
    for (int d = 0; d < positions / 2; ++d) {
        r->stress_sigma_c[d] = env.c_min[d];
        r->stress_sigma_ct[d] = env.ct[d];
    }
}

void List_Mode(Stress_Driver *s, double *reinf, double *forces)
{
    Calc15_Block *b = s->b;
    Calc15_Result_Area *r = &b->result;
    const int *set = b->stress_settings;
    s->limit_bottom = set[SET_STEEL] ? b->stress_steel_limit[1] : 0.0;
    s->limit_top = set[SET_STEEL] ? b->stress_steel_limit[3] : 0.0;
    s->limit_concrete = set[SET_CONCRETE] ? b->stress_concrete_limit[1] : 0.0;
    double handed[4] = {}, work[4] = {};
    for (int q = 0; q < s->positions; ++q)
        handed[q] = work[q] = reinf[q];

    // 5, 6. The reinforcement handed in.
    Envelope env{};
    bool beyond = false;
    const bool ok = Evaluation_Pass(s, work, &env, &beyond);
    if (ok) {
        for (int q = 0; q < 4; ++q) {
            r->stress_work[q] = env.s_max[q];
            r->stress_work[4 + q] = env.s_min[q];
        }
        r->stress_work[8] = env.c_min[0];
        r->stress_work[9] = env.c_min[1];
        if (!beyond) {
            Store_Envelope(b, env, s->positions);
            return;
        }
    }

    // 7, 8. Raising passes until every row holds its limits; after the last
    // repetition the areas are kept as they are and the envelope shows the
    // stresses that still exceed a limit (the result transfer reports them).
    for (int pass = 0; pass <= MAX_REPEATS; ++pass) {
        if (!Raising_Pass(s, work, reinf, forces))
            break;
        for (int q = 0; q < s->positions; ++q)
            work[q] = reinf[q];
        if (!Evaluation_Pass(s, work, &env, &beyond)) {
            reinf[0] = -1.0;
            break;
        }
        if (!beyond)
            break;
    }
    // 9.
    Store_Envelope(b, env, s->positions);
    Nwcalc15_Finish_Governing(r->stress_comb, s->positions, s->sub_rows, reinf, handed);
}

} // namespace

int Nwcalc15_Stress_Checks(Calc15_Block *block, Calc15_Check_List *own, double, double, double *, double *, int,
                           int sub_rows, int positions, double *reinf, double *forces, double *, double *)
{
    if (!block || !reinf || !forces || positions < 2 || positions > 4)
        return 0;
    Calc15_Block *b = block;
    const int mode = b->stress_switch;
    if (mode < 1 || mode > 3)
        return 0;
    const Material_Set &m = b->materials;
    if (m.concrete_count < 1 || !m.concrete || m.steel_count < 2 || !m.steel)
        return 0;
    // 1.
    Clear_Results(b);
    const Calc15_Check_List *list = Nwcalc15_List(b, own, mode);
    if (!list)
        return 0;
    if (mode == 3) {
        Single_Mode(b, list, reinf);
        return 0;
    }
    Stress_Driver s{};
    s.b = b;
    s.list = list;
    s.sub_rows = std::max(sub_rows, 1);
    s.positions = positions;
    List_Mode(&s, reinf, forces);
    return 0;
}

int Nwcalc15_Stress_For_Forces(double n, double m, int position, double *reinf, Calc15_Block *block, double,
                               double, int sub_rows, int positions, double *, double *, double *, double *sigma_c,
                               double *sigma_s, double *sigma_ct)
{
    if (!block || !reinf || !sigma_c || !sigma_s || !sigma_ct || position < 0 || position + 1 >= 4 ||
        positions < 2)
        return 1;
    const Material_Set &mat = block->materials;
    if (mat.concrete_count < 1 || !mat.concrete || mat.steel_count < 2 || !mat.steel)
        return 1;
    (void)sub_rows;
    // The second direction of the plate kinds lies at axis_dist_3 and _4.
    const int d = position > 0 ? 1 : 0;
    Pair_Stresses st{};
    if (!Evaluate(block, d, n, m, reinf[position], reinf[position + 1], NO_LIMIT, NO_LIMIT, NO_LIMIT, &st))
        return 1;
    sigma_c[d] = 1000.0 * st.sigma_c;
    sigma_ct[d] = 1000.0 * st.sigma_ct;
    sigma_s[position] = 1000.0 * st.sigma_s_bottom;
    sigma_s[position + 1] = 1000.0 * st.sigma_s_top;
    return 0;
}
