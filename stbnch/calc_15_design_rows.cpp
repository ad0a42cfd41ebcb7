// calc_15_design_rows.cpp - the loop of the section calculation over the
// rows of the bending list: per combination the bars, the design forces,
// the code rules that act before the analysis (centric compression,
// minimum eccentricity, confinement), and one of three analyses on the
// strip engine: the reinforcement design (calc_kind 0), the safety check
// with given reinforcement (1) or the strain state for given forces (2).
// The evaluation of a finished row follows in calc_15_row_eval.cpp and
// calc_15_minimum.cpp.
#include <algorithm>
#include <cmath>

#include "engine/strip_integrate.h"
#include "engine/strip_laws.h"
#include "engine/strip_load_factor.h"
#include "engine/strip_resultants.h"
#include "engine/strip_strain_state.h"
#include "platform/layout/vev_layout.h"
#include "stbem/dru_brand_plots.h"
#include "stbnch/calc_15_flags.h"
#include "stbnch/calc_15_section_internal.h"
#include "stbnch/section_values_std.h"

namespace {

constexpr double TINY = 1.1920929e-7; // single-precision epsilon, the tests' zero

// How a row is designed.
enum Redesign {
    FIRST_DESIGN = 0,   // the design of the loop
    RESTART = 1,        // old DIN 1045: again without the minimum ratio, from the first pass
    LATER_PASSES = 2,   // old DIN 1045 with shear: again without the minimum ratio, as later passes
};

// Outcome of the analysis of a row.
enum Outcome {
    RESULT = 0,  // strains and areas for the evaluation
    NONE = 1,    // no analysis (no forces), or the safety factor did not settle
    FAILED = 2,  // the analysis failed: bit 0x40 and the failure values
};

// Start values of one row (steps 1, 3 and 4).
struct Row_Setup {
    double f1;          // factor of the first pair
    double f2;          // factor of the second pair (old DIN 1045 only)
    double ratio_floor; // lower bound of the ratio test [%]
    double delta_n;     // relief of a confined column [kN]
    double delta_m;     // additional moment of the minimum eccentricity [kNm]
    int flags;          // bits of the rules before the analysis
    int flags_2;
    bool robust;        // a robustness row
};

// Centric compression after DIN 1045-1 / the German annex (eps_c2 of -2.2
// per mille where the code's -2.0 applies to a nearly concentric load,
// e/h below 0.1, EN 1992-1-1, 6.1 (5)): newer codes, not under the
// recommended EN values, not under OENORM, not for lightweight concrete.
// Returns the bit of the row.
int Centric_Compression(Calc15_Run *run, const Calc15_Combination_Row *c)
{
    Calc15_Block *b = run->block;
    Strip_Concrete_Law *law = &run->section->concrete;
    if (!run->new_code || run->recommended_annex || (run->eurocode_family && !b->materials.annex) ||
        run->oenorm || b->materials.concrete[0].lightweight)
        return 0;
    // e/h below 0.1 (e in m, h_e in cm).
    if (c->n_1 < -0.001 && run->h_e > 0.0 && std::fabs(c->m_1 / c->n_1) / run->h_e < 0.001) {
        if (std::fabs(run->eps_c2_entry + 0.002) <= 1e-6) {
            law->eps_c2 = -0.0022;
            return CALC15_CENTRIC_EPS_C2;
        }
        return 0;
    }
    law->eps_c2 = run->eps_c2_entry;
    return 0;
}

// Additional moment of the minimum eccentricity (EN 1992-1-1, 6.1 (4)):
// e_0 = h/30, at least 20 mm, under the Eurocode with design_setting on.
double Minimum_Eccentricity(const Calc15_Run *run, const Calc15_Combination_Row *c, int *flags_2)
{
    const Calc15_Block *b = run->block;
    if (!run->eurocode_family || b->design_setting == 0 || b->section_kind < 0 || b->section_kind > 4 ||
        !(c->n_1 < -0.001))
        return 0.0;
    const double e_0 = run->h_e < 60.0 ? 0.02 : run->h_e / 3000.0; // [m]
    if (!(std::fabs(c->m_1 / c->n_1) * 100.0 < e_0 * 100.0 - 0.001))
        return 0.0;
    double delta = e_0 * std::fabs(c->n_1);
    if (c->m_1 < -0.001) {
        delta = -delta;
    } else if (c->m_1 <= 0.001 && b->section_kind != 0 && b->section_kind != 3) {
        // Without a moment: the face with the smaller section modulus.
        const double inertia = Calc15_Section_Inertia(b);
        const double z_c = Calc15_Section_Centroid(b);
        const double below = run->h_e - z_c;
        if (z_c > 0.0 && below > 0.0 && inertia / z_c < inertia / below - 0.001)
            delta = -delta;
    }
    if (std::fabs(delta) > 0.001)
        *flags_2 |= CALC15_MIN_ECCENTRICITY;
    return delta;
}

Row_Setup Start_Values(Calc15_Run *run, int i, Redesign redesign)
{
    Calc15_Block *b = run->block;
    const Calc15_Combination_Row *c = &b->bending_list.rows[i];
    Row_Setup rs{};
    rs.f1 = c->factor_1;
    rs.f2 = run->new_code ? 0.0 : c->factor_2;
    rs.ratio_floor = (run->new_code || redesign != FIRST_DESIGN) ? 0.0 : b->min_ratio;
    run->section->min_ratio_percent = rs.ratio_floor;
    rs.robust = Calc15_Robustness_Row(run, i);
    rs.flags = Centric_Compression(run, c);
    if (b->calc_kind == 0) {
        rs.delta_m = Minimum_Eccentricity(run, c, &rs.flags_2);
        rs.delta_n = Calc15_Confinement_Relief(run, c, rs.f2);
    }
    return rs;
}

// Steel laws of a robustness row: the characteristic yield strength
// gamma_s f_yd without hardening (sigma_s = f_yk, DIN 1045-1, 13.1.1 (1);
// German annex to EN 1992-1-1, 9.2.1.1 (1)), and back to f_yd with
// f_td / f_yd.
void Robustness_Laws(Calc15_Run *run, bool characteristic)
{
    const Material_Set *m = &run->block->materials;
    Strip_Section *s = run->section;
    const Reinforcing_Steel *first = &m->steel[0];
    const Reinforcing_Steel *second = &m->steel[1];
    auto set = [&](Strip_Steel_Law *law, const Reinforcing_Steel *steel) {
        const double fy = (characteristic ? m->gamma_s : 1.0) * 1000.0 * steel->fyd;
        const double k = characteristic ? 1.0 : (steel->fyd > 0.0 ? steel->ftd / steel->fyd : 1.0);
        law->fy = law->fy_c = fy;
        law->k = law->k_c = k;
    };
    set(&s->steel_bottom, first);
    set(&s->steel_bars, first);
    set(&s->steel_layers, first);
    set(&s->steel_top, second);
}

// Design mode of a pass: circle 3, design_mode 3 symmetric, 2 general;
// with 0 or 1 a nearly centric compression is designed symmetrically in
// the first pass and generally later; marks the eccentricity bits.
int Design_Mode(Calc15_Run *run, Calc15_Result_Row *res, double n, double m, bool first_pass,
                Redesign redesign)
{
    Calc15_Block *b = run->block;
    if (b->section_kind == 3) {
        run->section->area_limit_factor = b->design_mode == 3 ? 1.0 : 0.0;
        return 3;
    }
    if (b->design_mode == 3)
        return 1;
    if (b->design_mode != 0 && b->design_mode != 1)
        return 0;
    if (!(n < -0.001) || run->h_e <= 0.0)
        return 0;
    const double e = 100.0 * std::fabs(m / n) / run->h_e;
    if (e < ECCENTRICITY_LIMIT) {
        res->flags |= CALC15_SMALL_ECC_DESIGN;
        res->flags_2 |= CALC15_COMPRESSION_MEMBER;
        if (redesign == LATER_PASSES)
            return 1;
        return first_pass ? 1 : 0;
    }
    if (e < 10.0 * ECCENTRICITY_LIMIT)
        res->flags_2 |= CALC15_COMPRESSION_MEMBER;
    return 0;
}

// The design state for given edge strains and design areas: bar strains,
// the depth of the concrete compressive resultant (concrete in tension
// ignored) and of the tensile resultant of the two bars.
void Design_State_From_Strains(const Strip_Section *s, double eps_top, double eps_bottom, Strip_Design_Result *r)
{
    r->eps_top = eps_top;
    r->eps_bottom = eps_bottom;
    r->eps_top_bar = Strip_Strain_At(s->height, eps_top, eps_bottom, s->top_bar_depth);
    r->eps_bottom_bar = Strip_Strain_At(s->height, eps_top, eps_bottom, s->bottom_bar_depth);
    Strip_Concrete_Law law = s->concrete;
    law.fctd = law.eps_ct_limit = law.eps_ct = 0.0;
    double nc = 0.0, mc = 0.0;
    Strip_Integrate_Concrete(&law, s->strip_count, s->strip_top, s->strip_bottom, s->width_slope, s->width_at_zero,
                             eps_top, eps_bottom, 0.0, s->height, &nc, &mc);
    r->depth_compression = std::fabs(nc) >= 1e-5 ? mc / nc : 0.0;
    const double depth[2] = {s->top_bar_depth, s->bottom_bar_depth};
    const double strain[2] = {r->eps_top_bar, r->eps_bottom_bar};
    const double area[2] = {r->area_top, r->area_bottom};
    const Strip_Steel_Law *law_of[2] = {&s->steel_top, &s->steel_bottom};
    double f_sum = 0.0, fy_sum = 0.0;
    for (int j = 0; j < 2; ++j) {
        const double f = Strip_Steel_Stress(law_of[j], &s->concrete, strain[j]) * area[j];
        if (f > 0.0) {
            f_sum += f;
            fy_sum += f * depth[j];
        }
    }
    r->depth_tension = f_sum > 1e-10 ? fy_sum / f_sum : -1.0;
}

// Reinforcement design (calc_kind 0), at most 10 passes of the safety
// factor. RESULT with the row's areas and state for the evaluation.
Outcome Design_Passes(Calc15_Run *run, int i, const Row_Setup &rs, Redesign redesign, Calc15_Row_State *state)
{
    Calc15_Block *b = run->block;
    const Calc15_Combination_Row *c = &b->bending_list.rows[i];
    Calc15_Result_Row *res = &b->results[i];
    Strip_Section *s = run->section;
    Strip_Design_Result *d = run->design;
    const bool circle = b->section_kind == 3;
    int p_bottom = 0, p_top = 1;
    Calc15_Row_Positions(run, i, &p_bottom, &p_top);

    double gamma = rs.f1 > 0.001 ? rs.f1 : 1.75;
    bool ratio_stop = false, settled = false;
    for (int pass = 0; pass < 10 && !ratio_stop && !settled; ++pass) {
        const double n = c->n_1 + rs.delta_n + rs.f2 * c->n_2 / gamma;
        const double m = c->m_1 + rs.delta_m + rs.f2 * c->m_2 / gamma;
        CALC15_FORCES[0] = n;
        CALC15_FORCES[1] = m;
        CALC15_FORCES[2] = 0.0;
        CALC15_FORCES[3] = c->factor_1;
        const int mode = Design_Mode(run, res, n, m, pass == 0, redesign);
        if (rs.robust && run->new_code)
            Robustness_Laws(run, true);
        if (!rs.robust && b->design_mode == 2 && s->layer_count >= 2) {
            s->layer_area[0] = GIVEN_REINF_CM2[p_bottom] * 0.0001;
            s->layer_area[1] = GIVEN_REINF_CM2[p_top] * 0.0001;
        }
        const int code = Strip_Design_Reinforcement(s, n, m, rs.f1, mode, d);
        if (rs.robust && run->new_code)
            Robustness_Laws(run, false);
        if (code > 0 || code == -4 || (DESIGN_UNREINFORCED && d->area_total > TINY))
            return FAILED;

        // Base layers reported by the design belong to the two faces.
        const bool base = d->layer_count >= 2 && (d->layer_area[0] > 0.0 || d->layer_area[1] > 0.0);
        if (base) {
            d->area_bottom += d->layer_area[0];
            d->area_top += d->layer_area[1];
            d->area_total = d->area_bottom + d->area_top;
        } else if (b->design_mode == 2) {
            res->flags |= CALC15_NO_BASE_LAYERS;
            s->layer_area[0] = s->layer_area[1] = 0.0;
        }

        if (code == -1) {
            // Symmetric design taken from a general design: both faces get
            // the larger area, and the strain state is solved for it.
            res->flags |= CALC15_SYMMETRIC_FALLBACK;
            const double larger = std::fmax(d->area_top, d->area_bottom);
            d->area_top = d->area_bottom = larger;
            d->area_total = 2.0 * larger;
            const double g = std::fabs(rs.f1) >= 1e-5 ? rs.f1 : d->safety_factor;
            const double areas[2] = {larger, larger};
            const double depths[2] = {s->top_bar_depth, s->bottom_bar_depth};
            double et = 0.0, eb = 0.0;
            if (Strip_Solve_Strain_State(s, areas, depths, 2, g * n, g * m, 0, &et, &eb) > 0)
                return FAILED;
            Design_State_From_Strains(s, et, eb, d);
        }
        if (d->result_flags & STRIP_RESULT_MINIMUM_RAISED)
            res->flags |= CALC15_MINIMUM_RAISED;

        const double a_c = Calc15_Ratio_Area(b);
        const double steel = circle ? d->area_total : d->area_bottom + d->area_top;
        const double rho = a_c > 0.0 ? 100.0 * steel / a_c : 0.0;
        if (Msq_Beyond_Max_Ratio(rho, b->max_ratio) || rho < rs.ratio_floor + 0.001) {
            ratio_stop = true;
        } else if (std::fabs(d->safety_factor - gamma) < 0.001 || rs.f2 < TINY) {
            settled = true;
        } else {
            if (d->safety_factor < TINY)
                return FAILED;
            gamma = d->safety_factor;
        }
    }
    if (!ratio_stop && !settled)
        res->flags |= CALC15_NOT_SETTLED;

    if (rs.f1 > 0.001)
        res->gamma = rs.f1;
    else if (!ratio_stop)
        res->gamma = d->safety_factor;
    if (circle) {
        if (d->area_total > TINY) {
            res->as_bottom = 10000.0 * d->area_total / (d->ring_ratio + 1.0);
            res->as_top = d->ring_ratio * res->as_bottom;
        }
    } else {
        if (d->area_bottom > TINY)
            res->as_bottom = 10000.0 * d->area_bottom;
        if (d->area_top > TINY)
            res->as_top = 10000.0 * d->area_top;
    }
    state->eps_top = 1000.0 * d->eps_top;
    state->eps_bottom = 1000.0 * d->eps_bottom;
    state->eps_bar_top = 1000.0 * d->eps_top_bar;
    state->eps_bar_bottom = 1000.0 * d->eps_bottom_bar;
    state->depth_tension = d->depth_tension;
    state->depth_compression = d->depth_compression;
    state->design = true;
    return RESULT;
}

// Depth of the concrete compressive resultant below the top fibre [m] for
// the edge strains (moment about the top fibre over the force).
double Concrete_Resultant_Depth(const Strip_Section *s, double eps_top, double eps_bottom)
{
    double nc = 0.0, mc = 0.0;
    Strip_Integrate_Concrete(&s->concrete, s->strip_count, s->strip_top, s->strip_bottom, s->width_slope,
                             s->width_at_zero, eps_top, eps_bottom, 0.0, s->height, &nc, &mc);
    return nc != 0.0 ? mc / nc : 0.0;
}

// Edge strains of an analysis into the row [per mille].
void Edge_Strains(Calc15_Result_Row *res, double et, double eb)
{
    res->eps_edge_min = 1000.0 * std::fmin(et, eb);
    res->eps_edge_max = 1000.0 * std::fmax(et, eb);
    res->moment_angle = eb < et ? 270.0 : 90.0;
}

// The strain plane at the whole section's top and bottom face [per mille]
// for the drawing of a hot check, whose edges are those of the reduced
// section (0 otherwise: the edges are the faces).
void Face_Strains(const Calc15_Run *run, Calc15_Result_Row *res, double et, double eb)
{
    res->eps_face_top = run->hot ? 1000.0 * et : 0.0;
    res->eps_face_bottom = run->hot ? 1000.0 * eb : 0.0;
}

// Largest principal tension of the uncracked section within the limit of
// plain concrete: f_ctd,pl = alpha_ct,pl f_ctk,0.05 / gamma_c (EN 1992-1-1,
// 12.3.1 (1)) under Eurocode 2, 0.3 N/mm2 otherwise.
bool Unreinforced_Holds(const Calc15_Run *run, double n, double m)
{
    const Calc15_Block *b = run->block;
    int kind = b->section_kind;
    if (kind < 0 || kind > 3)
        kind = 0;
    const double width = kind == 3 ? 2.0 * b->dim_hf : run->b_e;
    double tension = 0.0, compression = 0.0, shear = 0.0, sum = 0.0;
    if (Section_State_I_Stresses(kind, run->h_e, width, b->dim_hf, b->dim_bf, b->dim_hf2, b->dim_bf2, n, m, 0.0,
                                 &tension, &compression, &shear, &sum) == 0)
        return false;
    double limit = 0.3;
    const Material_Set *mat = &b->materials;
    if (run->eurocode_family && mat->annex && mat->gamma_c > 0.0)
        limit = mat->annex->alpha_ct_pl * mat->concrete[0].fctk / mat->gamma_c;
    return !(tension > limit + 0.001);
}

// Safety check with the given reinforcement (calc_kind 1, or 2 without a
// factor): the load factor of gamma (N, M) with gamma settling on the
// old-DIN factor of the bar strain.
Outcome Check_Passes(Calc15_Run *run, int i, const Row_Setup &rs, Calc15_Row_State *state)
{
    Calc15_Block *b = run->block;
    const Calc15_Combination_Row *c = &b->bending_list.rows[i];
    Calc15_Result_Row *res = &b->results[i];
    Strip_Section *s = run->section;
    double areas[64];
    Calc15_Bars_M2(run, areas);
    double gamma = rs.f1 > 0.001 ? rs.f1 : 1.75;
    for (int pass = 0; pass < 10; ++pass) {
        const double n = rs.f2 * c->n_2 + gamma * c->n_1;
        const double m = rs.f2 * c->m_2 + gamma * c->m_1;
        CALC15_FORCES[0] = n;
        CALC15_FORCES[1] = m;
        CALC15_FORCES[2] = 0.0;
        CALC15_FORCES[3] = c->factor_1;
        if (std::fabs(n) < TINY && std::fabs(m) < TINY)
            return NONE; // no forces: the row stays without analysis
        if (DESIGN_UNREINFORCED && (n > 0.001 || !Unreinforced_Holds(run, n, m))) {
            res->load_factor = -1.0;
            return FAILED;
        }
        double load = 0.0, et = 0.0, eb = 0.0;
        Calc15_Hot_State hot{};
        int status = 0;
        if (run->hot) {
            status = Calc15_Hot_Load_Factor(run, n, m, &load, &hot) ? 0 : 1;
            et = hot.top;
            eb = hot.bottom;
        } else {
            status = Strip_Equilibrium_Iteration(s, areas, CALC15_LAYER_DEPTH, run->n_bars, n, m, 0, &load, &et, &eb);
            hot = {et, eb, et, eb};
        }
        if (status != 0 || !(load > 0.001)) {
            res->load_factor = -1.0;
            return FAILED;
        }
        res->load_factor = std::fmin(load, 1000.0);
        double bar_max = 0.0, bar_min = 0.0;
        const int bars = Calc15_Bar_Strain_Range(run, et, eb, &bar_max, &bar_min);
        res->eps_bar_1 = bar_max;
        res->eps_bar_2 = bar_min;
        // Global safety factor of DIN 1045 (7.88), 17.2.2, by the largest
        // bar strain: 2.1 below 0, 1.75 from 3 per mille on.
        double gamma_new = 2.1;
        if (rs.f1 > 0.001)
            gamma_new = rs.f1;
        else if (bars > 0) {
            const double eps_s = bar_max * 0.001;
            if (eps_s < -1e-6)
                gamma_new = 2.1;
            else if (eps_s > 0.003)
                gamma_new = 1.75;
            else
                gamma_new = 2.1 - 1000.0 * eps_s * 0.11666666666666665;
        }
        if (std::fabs(gamma_new - gamma) < 0.009) {
            res->gamma = gamma_new;
            if (res->load_factor < 0.995)
                res->flags |= CALC15_LOAD_FACTOR_LOW;
            Edge_Strains(res, hot.edge_top, hot.edge_bottom);
            Face_Strains(run, res, et, eb);
            state->eps_top = 1000.0 * hot.edge_top;
            state->eps_bottom = 1000.0 * hot.edge_bottom;
            state->bar_max = bar_max;
            state->bar_min = bar_min;
            state->depth_tension = -1.0;
            state->depth_compression = Concrete_Resultant_Depth(s, et, eb);
            state->design = false;
            return RESULT;
        }
        gamma = gamma_new;
    }
    res->load_factor = -1.0;
    res->flags |= CALC15_NOT_SETTLED;
    return NONE;
}

// The stress-strain diagrams of the strain state, once per calculation.
void Write_Strain_State_Diagrams(const Strip_Section *s)
{
    FILE *list = CALC15_SED_FILE;
    if (!list)
        return;
    VEV_setMarginsCM(list, 1, 0.4, 0.0);
    Brand_Write_Stress_Strain_Plot(list, 16.0, 3.0, 0.5, &s->concrete, nullptr, "Beton", -0.02, 0.02);
    VEV_setYPositionCM(list, 1, -0.5);
    Brand_Write_Stress_Strain_Plot(list, 16.0, 3.0, 0.5, nullptr, &s->steel_bottom, "Bewehrung", -0.02, 0.02);
    std::fclose(list);
    CALC15_SED_FILE = nullptr;
}

// Strain state for the given forces (calc_kind 2 with a factor).
Outcome Strain_State(Calc15_Run *run, int i, const Row_Setup &rs, Calc15_Row_State *state)
{
    Calc15_Block *b = run->block;
    const Calc15_Combination_Row *c = &b->bending_list.rows[i];
    Calc15_Result_Row *res = &b->results[i];
    Strip_Section *s = run->section;
    res->gamma = rs.f1;
    const double n = rs.f2 * c->n_2 + rs.f1 * c->n_1;
    const double m = rs.f2 * c->m_2 + rs.f1 * c->m_1;
    CALC15_FORCES[0] = n;
    CALC15_FORCES[1] = m;
    CALC15_FORCES[2] = 0.0;
    CALC15_FORCES[3] = c->factor_1;
    double areas[64];
    Calc15_Bars_M2(run, areas);
    double et = 0.0, eb = 0.0;
    Calc15_Hot_State hot{};
    if (run->hot) {
        if (!Calc15_Hot_Strain_State(run, n, m, &hot))
            return FAILED;
        et = hot.top;
        eb = hot.bottom;
    } else {
        if (Strip_Solve_Strain_State(s, areas, CALC15_LAYER_DEPTH, run->n_bars, n, m, 0, &et, &eb) > 0)
            return FAILED;
        hot = {et, eb, et, eb};
    }
    double bar_max = 0.0, bar_min = 0.0;
    Calc15_Bar_Strain_Range(run, et, eb, &bar_max, &bar_min);
    res->eps_bar_1 = bar_max;
    res->eps_bar_2 = bar_min;
    Edge_Strains(res, hot.edge_top, hot.edge_bottom);
    Face_Strains(run, res, et, eb);
    b->strain_top = 1000.0 * hot.edge_top;
    b->strain_bottom = 1000.0 * hot.edge_bottom;
    // Layer 1 is the upper layer: with the bottom the more stretched face
    // its strain is the smaller one.
    b->strain_layer_1 = et <= eb ? bar_min : bar_max;
    b->strain_layer_2 = et <= eb ? bar_max : bar_min;
    if (run->hot)
        Calc15_Hot_Diagrams(run);
    else
        Write_Strain_State_Diagrams(s);
    const double pre = s->concrete.pre_strain;
    state->eps_top = 1000.0 * hot.edge_top;
    state->eps_bottom = 1000.0 * hot.edge_bottom;
    state->bar_max = bar_max;
    state->bar_min = bar_min;
    state->depth_tension = -1.0;
    state->depth_compression = Concrete_Resultant_Depth(s, et - pre, eb - pre);
    state->design = false;
    return RESULT;
}

Outcome Analyse_Row(Calc15_Run *run, int i, Redesign redesign);

// The evaluation of a designed row: strains and depths, eccentricity marks,
// minimum reinforcement and the envelope. Under the old DIN 1045 a row that
// reached a minimum is designed once more without it: without a compressed
// edge from the first pass (the new results replace the row's and are
// evaluated again, design_as keeps the larger areas), with a compressed
// edge and the shear design on as later passes for the shear design only.
void Evaluate_Design(Calc15_Run *run, int i, const Calc15_Row_State *state, Redesign redesign)
{
    Calc15_Result_Row *res = &run->block->results[i];
    Calc15_Evaluate_Row(run, i, state);
    Calc15_Eccentricity_Marks(run, res);
    if (redesign == LATER_PASSES)
        return;
    Calc15_Minimum_Reinforcement(run, i);
    Calc15_Envelope_Row(run, i);
    if (run->new_code || redesign != FIRST_DESIGN || !(res->flags & CALC15_MINIMUM_RAISED))
        return;
    if (!(res->eps_edge_min < 0.0))
        Analyse_Row(run, i, RESTART);
    else if (run->block->shear_switch)
        Analyse_Row(run, i, LATER_PASSES);
}

// Analyses row i of the bending list and evaluates it.
Outcome Analyse_Row(Calc15_Run *run, int i, Redesign redesign)
{
    Calc15_Block *b = run->block;
    Calc15_Result_Row *res = &b->results[i];
    const Row_Setup rs = Start_Values(run, i, redesign);

    // Bars of the row's direction with the reinforcement in use [cm2].
    int p_bottom = 0, p_top = 1;
    Calc15_Row_Positions(run, i, &p_bottom, &p_top);
    Calc15_Place_Bars(run, i, b->work_as[p_bottom] * 10000.0, b->work_as[p_top] * 10000.0);

    // Reset of the row; the later passes for the shear design keep the
    // marks of the first design.
    if (redesign != LATER_PASSES)
        res->flags = res->flags_2 = 0;
    res->as_bottom = res->as_top = 0.0;
    res->tension_face = -1;
    res->eps_edge_min = res->eps_bar_1 = res->eps_bar_2 = res->eps_edge_max = 0.0;
    res->gamma = rs.f1;

    Calc15_Row_State state{};
    Outcome outcome = NONE;
    switch (b->calc_kind) {
    case 0:
        res->flags |= rs.flags;
        res->flags_2 |= rs.flags_2;
        if (!run->new_code && rs.f1 > 0.001)
            res->flags |= CALC15_FACTOR_GIVEN;
        else if (run->new_code && rs.robust)
            res->flags |= CALC15_MINIMUM_RAISED;
        outcome = Design_Passes(run, i, rs, redesign, &state);
        break;
    case 1:
        outcome = Check_Passes(run, i, rs, &state);
        break;
    case 2:
        outcome = rs.f1 >= 0.001 ? Strain_State(run, i, rs, &state) : Check_Passes(run, i, rs, &state);
        break;
    default:
        return NONE;
    }
    if (outcome == FAILED)
        Calc15_Fail_Row(res);
    if (outcome != RESULT)
        return outcome;
    if (state.design)
        Evaluate_Design(run, i, &state, redesign);
    else
        Calc15_Evaluate_Row(run, i, &state);
    return RESULT;
}

} // namespace

// A failed analysis: bit 0x40 and the failure values.
void Calc15_Fail_Row(Calc15_Result_Row *row)
{
    row->flags |= CALC15_ANALYSIS_FAILED;
    row->as_bottom = row->as_top = -1.0;
    row->xd_ratio = -1.0;
    row->lever_ratio = -1.0;
}

// The loop over the rows of the bending list; the robustness rows are
// chosen when the loop reaches the first of them. The section's eps_c2 is
// put back afterwards.
void Calc15_Design_Rows(Calc15_Run *run)
{
    Calc15_Block *b = run->block;
    Calc15_Check_List *list = &b->bending_list;
    if (list->rows && b->results) {
        for (int i = 0; i < list->count; ++i) {
            if (run->robustness_rows && i == run->regular_count) {
                Calc15_Select_Robustness_Rows(run);
                if (i >= list->count)
                    break;
            }
            Analyse_Row(run, i, FIRST_DESIGN);
        }
    }
    run->section->concrete.eps_c2 = run->eps_c2_entry;
}
