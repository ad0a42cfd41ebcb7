// riss_check_section.cpp - preparation, strip model, bars, raising passes
// and minimum reinforcement of the crack check of a standard section.
#include "stbnch/riss_check_section.h"

#include <algorithm>
#include <cmath>

#include "engine/strip_laws.h"
#include "engine/strip_resultants.h"
#include "engine/strip_strain_state.h"
#include "stbnch/riss_check_internal.h"
#include "stbnch/riss_crack_engine.h"
#include "stbnch/section_values_std.h"

namespace {

constexpr double PI = 3.14159265358979323846;

// Load results value_bottom .. wk_top become 0.
void Clear_Load_Results(Crack_Params *p)
{
    p->value_bottom = p->value_top = 0.0;
    p->spacing_bottom = p->spacing_top = 0.0;
    p->sigma_bottom = p->sigma_top = 0.0;
    p->stiffening_bottom = p->stiffening_top = 0.0;
    p->wk_bottom = p->wk_top = 0.0;
}

int Refuse(Crack_Params *p)
{
    p->as_bottom = RISS_CHECK_FAILED;
    Clear_Load_Results(p);
    return 1;
}

bool Tensile(double strain) { return static_cast<float>(strain) > static_cast<float>(1.1920929e-7); }

// 1.3: crack-width geometry and gross values; false for an unknown type.
bool Prepare_Geometry(Riss_Check *c)
{
    Crack_Params *p = c->p;
    double second_z = 0.0;
    double product = 0.0;
    switch (c->type) {
    case 0:
        c->b = p->dim_b;
        c->h = p->dim_h;
        break;
    case 1:
        c->b = std::min(p->dim_b, p->dim_bf);
        c->h = p->dim_h;
        break;
    case 2:
        c->b = p->dim_b;
        c->h = p->dim_h;
        break;
    case 3:
        c->radius = p->dim_h;
        c->b = c->h = std::sqrt(PI * c->radius * c->radius);
        break;
    default:
        return false;
    }
    Section_Values_Std(c->type, p->dim_h, p->dim_b, p->dim_hf, p->dim_bf, p->dim_hf2, p->dim_bf2, &c->area,
                       &c->inertia, &c->z_o, &second_z, &product);
    c->total = c->circle ? 2.0 * c->radius : p->dim_h;
    c->flanges = Riss_Standard_Flanges(c->type, p->dim_h, p->dim_b, p->dim_bf, p->dim_hf, p->dim_bf2, p->dim_hf2);
    return true;
}

// 4: flange widths bounded to what acts with the layers; written back.
void Bound_Flanges(Crack_Params *p, int type)
{
    if (type != 1 && type != 2)
        return;
    if (p->dim_bf > p->dim_b + 3.0 * p->d1_top)
        p->dim_bf = p->dim_b + 3.0 * p->d1_top;
    else if (p->dim_b > p->dim_bf + 3.0 * p->d1_bottom)
        p->dim_b = p->dim_bf + 3.0 * p->d1_bottom;
    if (type == 2)
        p->dim_bf2 = std::min(p->dim_bf2, p->dim_b + 3.0 * p->d1_bottom);
}

// Adds one raise step to a face (circles: always to the outer ring).
void Add_Step(Riss_Check *c, int face)
{
    if (face == RISS_TOP && !c->circle)
        c->p->as_top += c->step;
    else
        c->p->as_bottom += c->step;
}

// 6.4: steel stresses of both faces and the edge strains. False when no
// face carries a tensile stress.
bool Steel_Stresses(Riss_Check *c)
{
    Crack_Params *p = c->p;
    const Strip_Section *s = c->strip;
    p->strain_top_edge = Service_Per_Mille(c->eps_top);
    p->strain_bottom_edge = Service_Per_Mille(c->eps_bottom);
    if (c->circle) {
        // The crack width is checked at the tension face: the stress of the
        // outer bar there (the most stretched position), not a mean over the
        // stretched positions.
        double largest = -1.0;
        for (int k = c->bars.inner_count; k < c->bars.count; ++k)
            largest = std::max(largest, Strip_Strain_At(s->height, c->eps_top, c->eps_bottom, c->bars.depth[k]));
        if (p->as_bottom > 0.001 && largest > SERVICE_EPS)
            p->sigma_bottom = 0.001 * Strip_Steel_Stress(&s->steel_bars, &s->concrete, largest);
    } else {
        if (p->as_bottom > 0.001) {
            const double e = Strip_Strain_At(s->height, c->eps_top, c->eps_bottom, s->bottom_bar_depth);
            p->sigma_bottom = 0.001 * Strip_Steel_Stress(&s->steel_bottom, &s->concrete, e);
        }
        if (p->as_top > 0.001) {
            const double e = Strip_Strain_At(s->height, c->eps_top, c->eps_bottom, s->top_bar_depth);
            p->sigma_top = 0.001 * Strip_Steel_Stress(&s->steel_top, &s->concrete, e);
        }
    }
    if (c->saved_value[RISS_BOTTOM] < 0.001)
        p->sigma_bottom = 0.0;
    if (c->saved_value[RISS_TOP] < 0.001)
        p->sigma_top = 0.0;
    return p->sigma_bottom >= 0.001 || p->sigma_top >= 0.001;
}

// 6.6: raising of the faces that exceed their values. Result 1 when a face
// was raised, 0 when every face holds, -1 after an error code.
int Compare_Faces(Riss_Check *c)
{
    Crack_Params *p = c->p;
    int raised = 0;
    const int faces = c->circle ? 1 : 2;
    for (int face = 0; face < faces; ++face) {
        const Riss_Face_Fields f = Riss_Fields(p, face);
        if (*f.value <= 0.001)
            continue;
        double ratio;
        if (p->method == 0) {
            ratio = *f.value / c->saved_value[face];
        } else {
            if (*f.value < 1.0) {
                p->as_bottom = RISS_CHECK_FAILED;
                return -1;
            }
            ratio = c->saved_value[face] / *f.value;
        }
        if (ratio > SERVICE_LIMIT_RATIO) {
            *f.as = Service_Raised_Area(*f.as, ratio, c->step, c->pass == 1, c->area);
            raised = 1;
        }
    }
    if (p->symmetric && p->as_bottom > -0.1)
        p->as_bottom = p->as_top = std::max(p->as_bottom, p->as_top);
    return raised;
}

// 6: the raising passes of the load check.
void Load_Check(Riss_Check *c)
{
    Crack_Params *p = c->p;
    p->failure = SERVICE_FAILURE_NONE;
    const double pre_strain = c->strip->concrete.pre_strain;
    const bool pre = std::fabs(pre_strain) > SERVICE_EPS;
    for (c->pass = 1; c->pass <= SERVICE_MAX_PASSES; ++c->pass) {
        // 6.1
        p->value_bottom = p->value_top = 0.0;
        p->sigma_bottom = p->sigma_top = 0.0;
        p->stiffening_bottom = p->stiffening_top = 0.0;
        p->fct_eff_load = 0.0;
        if (c->area <= p->as_bottom + p->as_top) {
            p->as_bottom = RISS_CHECK_NO_RESULT;
            return;
        }
        // 6.2: first bars of an unreinforced section where the uncracked
        // section is in tension.
        const bool none = p->as_bottom + p->as_top < 0.001;
        if (none && !pre) {
            double top = 0.0;
            double bottom = 0.0;
            Service_State_I_Edges(p->force_n, p->moment_m, c->area, c->inertia, c->z_o, c->total, &top, &bottom);
            Service_Start_Bars(c->circle, top, bottom, c->step, &p->as_bottom, &p->as_top);
        }
        Service_Set_Bar_Areas(&c->bars, p->as_bottom, p->as_top);

        // 6.3: strain state of the cracked section.
        const int solved = Strip_Solve_Strain_State(c->strip, c->bars.area, c->bars.depth, c->bars.count,
                                                    p->force_n, p->moment_m, 0, &c->eps_top, &c->eps_bottom);
        if (solved != 0) {
            if (!p->raise) {
                // Without given bars (only the check's first step) no bar
                // crosses the cracks: no given steel could yield.
                p->failure = none ? SERVICE_FAILURE_NO_EQUILIBRIUM
                                  : Service_No_State_Reason(c->strip, &c->bars, p->as_bottom, p->as_top,
                                                            c->eps_top, c->eps_bottom);
                p->as_bottom = RISS_CHECK_FAILED;
                return;
            }
            const bool bottom = Tensile(c->eps_bottom);
            const bool top = Tensile(c->eps_top);
            if (c->circle && (bottom || top)) {
                Add_Step(c, RISS_BOTTOM);
            } else if (bottom || top) {
                if (bottom)
                    Add_Step(c, RISS_BOTTOM);
                if (top)
                    Add_Step(c, RISS_TOP);
            } else if (c->eps_top == 0.0 && c->eps_bottom == 0.0 && pre) {
                Add_Step(c, RISS_BOTTOM);
                if (!c->circle)
                    Add_Step(c, RISS_TOP);
            } else {
                p->as_bottom = RISS_CHECK_FAILED;
                return;
            }
            continue;
        }
        if (none && pre && (Tensile(c->eps_top) || Tensile(c->eps_bottom))) {
            if (c->circle) {
                Add_Step(c, RISS_BOTTOM);
            } else {
                if (Tensile(c->eps_bottom))
                    Add_Step(c, RISS_BOTTOM);
                if (Tensile(c->eps_top))
                    Add_Step(c, RISS_TOP);
            }
            continue;
        }

        // 6.4 - 6.6
        if (!Steel_Stresses(c))
            return;
        Riss_Effective_Areas(c);
        const int outcome = Riss_Face_Values(c);
        if (outcome < 0)
            return;
        if (outcome > 0)
            continue;
        if (!p->raise || Compare_Faces(c) <= 0)
            return;
    }
    p->as_bottom = RISS_CHECK_NO_RESULT;
}

} // namespace

void Riss_Record_Geometry(const Riss_Check *c, Crack_Record *r)
{
    r->width = c->b;
    r->depth = c->h;
    if (c->circle) {
        r->area = c->b * c->h;
        r->inertia = c->h * c->h * c->b * c->h / 12.0;
        r->top_to_centroid = c->h / 2.0;
        r->total_depth = c->h;
    } else {
        r->area = c->area;
        r->inertia = c->inertia;
        r->top_to_centroid = c->z_o;
        r->total_depth = c->p->dim_h;
    }
    r->stress_level = c->h / 2.0;
}

namespace {

// 9: minimum reinforcement against restraint by the crack-control engine.
void Minimum_Reinforcement(Riss_Check *c)
{
    Crack_Params *p = c->p;
    if (p->stress_kind >= 2)
        return;
    Crack_Record r;
    Calc15_Init_Crack_Work(&r);
    r.section_type = c->circle ? 0 : c->type;
    r.layer_count = 2;
    r.mode = p->min_mode;
    r.environment_class = p->environment_class;
    r.k_rule = p->k_rule;
    r.stress_kind = p->stress_kind;
    r.bond_kind = p->bond_kind;
    r.k_depth_only = p->depth_rules;
    r.keep_min_fct = p->keep_min_fct;
    r.slow_hardening = p->slow_hardening;
    r.k_given = p->k_given;
    r.kc_given = p->kc_given;
    r.restraint_force = p->restraint_force;
    r.bar_diameters = c->saved_value;
    r.layer_covers = c->saved_cover;
    r.w_lim_even = p->w_lim_bottom;
    r.w_lim_odd = p->w_lim_top;
    r.fct_factor = p->fct_factor_restraint;
    r.d1_layer0 = r.d1_layer2 = p->d1_bottom;
    r.d1_layer1 = r.d1_layer3 = c->circle ? p->d1_bottom : p->d1_top;
    Riss_Record_Geometry(c, &r);
    r.materials = p->materials;
    // T and I sections: web and flanges each on their own (EN 1992-1-1,
    // 7.3.2 (2)), with the whole flange widths as handed in.
    r.flanges = c->flanges;
    r.flange_part = p->flange_min;
    for (int i = 0; i < 2; ++i) {
        p->as_min[i] = p->act_min[i] = p->kc_min[i] = p->ac_eff_min[i] = p->m_cr_min[i] = p->sigma_s_min[i] = 0.0;
        p->flange_min[i] = Riss_Flange_Part{};
    }
    r.as_min = p->as_min;
    r.act = p->act_min;
    r.kc = p->kc_min;
    r.ac_eff = p->ac_eff_min;
    r.m_cr = p->m_cr_min;
    r.sigma_s = p->sigma_s_min;
    Riss_Crack_Engine(&r);
    p->fct_eff_min = r.fct_eff;
    p->k_min = r.k_out;
    if (c->circle) {
        p->as_min[0] = p->as_min[0] < -0.001 || p->as_min[1] < -0.001 ? -1.0 : p->as_min[0] + p->as_min[1];
        p->as_min[1] = 0.0;
    } else if (p->symmetric && p->as_min[0] > -0.1) {
        p->as_min[0] = p->as_min[1] = std::max(p->as_min[0], p->as_min[1]);
    }
}

// 10: load results of an error code and minimum results of an engine error
// become 0.
int Finish(Crack_Params *p)
{
    if (p->as_min[0] < -0.1) {
        p->act_min[0] = p->act_min[1] = 0.0;
        p->ac_eff_min[0] = p->ac_eff_min[1] = 0.0;
        p->kc_min[0] = p->kc_min[1] = 0.0;
        p->flange_min[0] = p->flange_min[1] = Riss_Flange_Part{};
        p->k_min = 0.0;
    }
    if (p->as_bottom < -0.1) {
        Clear_Load_Results(p);
        return 1;
    }
    return 0;
}

} // namespace

int Riss_Check_Section(int code, Crack_Params *p)
{
    (void)code;
    if (!p)
        return 1;
    Material_Set *m = p->materials;
    if (!m || m->concrete_count < 1 || !m->concrete || m->steel_count < 2 || !m->steel)
        return Refuse(p);

    // 1.1 - 1.4: preparation.
    Riss_Check c{};
    c.p = p;
    c.m = m;
    c.variant = Stbmat_Law_Code(m);
    c.annex_code = m->annex ? m->annex->base_number : 0;
    // DIN 1045 (7.88) has no crack-width calculation; neither has OENORM B 4700
    // in this program (the data check turns its method 4 into 1 as well).
    if ((c.variant == 0 || c.variant == 3) && p->method >= 4)
        p->method = 1;
    c.saved_value[RISS_BOTTOM] = p->value_bottom;
    c.saved_value[RISS_TOP] = p->value_top;
    c.saved_cover[RISS_BOTTOM] = p->cover_bottom;
    c.saved_cover[RISS_TOP] = p->cover_top;
    p->value_bottom = p->value_top = 0.0;
    p->sigma_bottom = p->sigma_top = 0.0;
    p->stiffening_bottom = p->stiffening_top = 0.0;
    p->as_min[0] = p->as_min[1] = 0.0;
    p->ac_eff_load[0] = p->ac_eff_load[1] = 0.0;
    p->strain_bottom_edge = p->strain_top_edge = 0.0;
    c.type = p->section_type >= 5 && p->section_type <= 7 ? 0 : p->section_type;
    c.circle = c.type == 3;
    if (!Prepare_Geometry(&c))
        return Refuse(p);
    c.es = m->steel[0].es;
    c.fyd = m->steel[0].fyd;
    c.step = c.circle ? 1.0 : 0.1;

    // 2. No load: the minimum reinforcement only.
    if (std::fabs(p->force_n) < 0.001 && std::fabs(p->moment_m) < 0.001) {
        Minimum_Reinforcement(&c);
        Finish(p);
        return 0;
    }
    // 3. Glass-fibre bars have no limit diameters.
    if (m->steel[0].steel_index == 5 && p->method == 1)
        return Refuse(p);

    // 4, 5: strip model and bars.
    Bound_Flanges(p, c.type);
    c.strip = Service_Build_Strip(m, c.type, p->dim_h, p->dim_b, p->dim_hf, p->dim_bf, p->dim_hf2, p->dim_bf2,
                                  p->d1_top, p->d1_bottom);
    if (!c.strip)
        return Refuse(p);
    if (!c.circle)
        c.strip->axis_depth = c.z_o / 100.0;
    Service_Layout_Bars(c.strip, c.circle, p->dim_hf > 0.0, p->as_bottom, p->as_top, &c.bars);

    // 6 - 8: load check.
    Load_Check(&c);
    Service_Release_Strip(c.strip);
    c.strip = nullptr;

    // 9, 10.
    Minimum_Reinforcement(&c);
    return Finish(p);
}
