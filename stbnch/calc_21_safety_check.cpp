// calc_21_safety_check.cpp - the safety check of one combination of a
// general section with given reinforcement (calc_kind 1): the load factor
// of the design forces with the safety-factor iteration, the strain state
// at the ultimate state with its lever arm, and for plain concrete the
// tension limit of the uncracked section and the gaping joint.
#include <algorithm>
#include <cmath>

#include "didivaze/xziruri_default_laws.h"
#include "didivaze/xziruri_group.h"
#include "didivaze/xziruri_group_state.h"
#include "stbnch/calc_21_plausibility.h"
#include "stbnch/calc_21_section_internal.h"
#include "stbnch/section_values_std.h"

namespace {

constexpr double TOL = 0.001;

// Compressive strength of the no-tension law of the gaping joint
// [kN/m2]: a rigid-plastic law, so that N / 10000 is the compressed area.
constexpr double JOINT_STRENGTH = 10000.0;

// Tension limit of plain concrete [N/mm2]: f_ctd,pl = alpha_ct,pl
// f_ctk;0,05 / gamma_c (EN 1992-1-1, 12.3.1 (1)); 0.3 under the older codes.
double Plain_Tension_Limit(const Material_Set &m)
{
    if (!CALC21_STATE.en_code || !m.annex || !m.concrete || m.concrete_count < 1 || !(m.gamma_c > 0.0))
        return 0.3;
    return m.annex->alpha_ct_pl * m.concrete[0].fctk / m.gamma_c;
}

// The section as the standard-section values know it (kind, h, b_w, h_f,
// b_f, h_f2, b_f2 in cm; the flange h_f, b_f at the block's z = 0, the
// flange h_f2, b_f2 at z = H). A T-section whose wide part lies at z = H
// is an I-section without flange at z = 0; the polygon stands as its
// extent's rectangle.
struct Std_Section {
    int kind;
    double h, bw, hf, bf, hf2, bf2;
};

Std_Section Standard_Section(const Calc21_Block *b)
{
    const Calc21_Section_Frame &f = CALC21_STATE.frame;
    switch (b->section_kind) {
    case 1:
        if (b->lower_width >= b->width)
            return {1, f.h, f.b, b->step_height, b->lower_width, b->top_flange_thickness, b->top_flange_width};
        return {2, f.h, b->lower_width, 0.0, b->lower_width, b->height - b->step_height, b->width};
    case 2:
        return {2, f.h, f.b, b->step_height, b->lower_width, b->top_flange_thickness, b->top_flange_width};
    default:
        return {0, f.h, f.b, 0.0, 0.0, 0.0, 0.0};
    }
}

// The uncracked edge stresses of plain concrete at the outline's corners
// against the tension limit; a tensile axial force never holds.
bool Plain_Concrete_Holds(const Calc21_Block *b, Ziruri_Group *handles[MSQ_HANDLE_COUNT],
                          const Calc21_Design_Forces &d)
{
    if (d.n > TOL)
        return false;
    const Std_Section s = Standard_Section(b);
    const Calc21_Section_Frame &f = CALC21_STATE.frame;
    // Node coordinates [cm] from the vertical axis of symmetry and from z = 0.
    const double y_axis = b->section_kind == 4 ? (f.y_min + f.y_max) / 2.0 : 0.0;
    const double z_top = b->section_kind == 4 ? f.z_min : 0.0;
    const Ziruri_Group *outline = Calc21_Handle(handles, b->outline_group);
    double largest = 0.0;
    for (int i = 0; i < Ziruri_Count_Boundary_Edges(outline); ++i) {
        const Ziruri_Edge *edge = Ziruri_Get_Boundary_Edge(outline, i);
        if (!edge || !edge->anf)
            return false;
        double stress = 0.0;
        if (!Section_Values_Std_Ext(s.kind, s.h, s.bw, s.hf, s.bf, s.hf2, s.bf2, d.n, d.m_y, d.m_z,
                                    edge->anf->y * 100.0 - y_axis, edge->anf->z * 100.0 - z_top, &stress))
            return false;
        largest = std::max(largest, stress);
    }
    return largest <= Plain_Tension_Limit(b->materials) + TOL;
}

// Gaping joint of plain concrete: the compressed area of the strain state
// under a no-tension law; more than half of the section cracked sets
// 0x20. The concrete groups get their law back on every path. 0, or 5 when
// the engine found no resultants.
int Gaping_Joint(const Calc21_Block *b, Ziruri_Group *handles[MSQ_HANDLE_COUNT], Calc21_Result *r)
{
    struct Law_Back {
        const Calc21_Block *b;
        Ziruri_Group **handles;
        ~Law_Back() { Calc21_Set_Concrete_Laws(b, handles, CALC21_STATE.outline_law[0]); }
    } law_back{b, handles};
    double law[CALC21_LAW_VALUES];
    std::copy(CALC21_STATE.outline_law[0], CALC21_STATE.outline_law[0] + CALC21_LAW_VALUES, law);
    law[ZIRURI_BETA_D] = JOINT_STRENGTH;
    law[ZIRURI_BETA_Z] = 0.0;
    law[ZIRURI_EPS_D] = -1.0;
    law[ZIRURI_EPS_Z] = 0.0;
    law[ZIRURI_EPS_U] = -1.0;
    law[ZIRURI_EXPONENT] = ZIRURI_UNBOUNDED; // rigid-plastic
    law[ZIRURI_STEIGUNG] = 0.0;
    Calc21_Set_Concrete_Laws(b, handles, law);
    const Ziruri_Group_State off = {0, 0, 0.0};
    Ziruri_Group_State previous;
    for (int k = 0; k < std::clamp(b->group_count, 0, CALC21_MAX_GROUPS); ++k) {
        Ziruri_Set_Group_State(&previous, Calc21_Handle(handles, b->first_bar_group + k), &off);
        Ziruri_Set_Group_State(&previous, Calc21_Handle(handles, b->group_end + k), &off);
    }
    double *in = CALC21_STATE.strain_input;
    std::fill(in, in + CALC21_INPUT_VALUES, 0.0);
    in[0] = r->zero_line_angle;
    in[1] = r->strain_c1;
    in[2] = r->strain_s_max;
    in[3] = 2.0;
    double *out = CALC21_STATE.result;
    CALC21_ANALYSE(1, in, out);
    if (Calc21_Plane_Analysis_Failed(in, out))
        return 5;
    const double compressed = std::max(0.0, -out[ZIRURI_R_FORCES] / JOINT_STRENGTH);
    const double cracked = b->concrete_area - compressed;
    if (cracked > b->concrete_area / 2.0)
        r->flags |= CALC21_FLAG_GAPING_JOINT;
    return 0;
}

} // namespace

int Calc21_Safety_Check_Row(Calc21_Block *b, Ziruri_Section *section, Ziruri_Group *handles[MSQ_HANDLE_COUNT],
                            int row_index, const Calc21_Design_Forces &d)
{
    const Calc21_Combination_Row &row = b->design_list.rows[row_index];
    Calc21_Result *r = &b->results[row_index];
    double *in = CALC21_STATE.force_input;
    std::fill(in, in + CALC21_INPUT_VALUES, 0.0);
    in[0] = d.n;
    in[1] = d.m_y;
    in[2] = d.m_z;
    if (Calc21_All_Below(in, CALC21_ZERO))
        return 0; // nothing to check: the result stays cleared
    if (CALC21_PLAIN_CONCRETE && !Plain_Concrete_Holds(b, handles, d)) {
        r->load_factor = -1.0;
        Calc21_Fail_Row(r, row);
        return 0;
    }
    Calc21_Given_Reinforcement(b, handles);
    double *engine = CALC21_STATE.result;
    const int iteration = Calc21_Safety_Iteration(&row, row.factor, 0.0, r, engine);
    if (iteration == 3)
        return 3;
    if (iteration == 1) {
        if (r->flags & CALC21_FLAG_NO_SOLUTION)
            Calc21_Mark_Failed(r, row);
        return 0; // ten unsettled rounds leave the result as it is
    }
    r->load_factor = std::min(engine[ZIRURI_R_LOAD_FACTOR], 1000.0);
    // A state at all: an angle, a concrete strain or a steel strain.
    const double state[3] = {engine[ZIRURI_R_ANGLE], engine[ZIRURI_R_CONCRETE_MIN], engine[ZIRURI_R_STEEL_MAX]};
    if (!Calc21_Take_Strain_State(b, section, handles, row_index, engine, !Calc21_All_Below(state, CALC21_ZERO)))
        return 0;
    if (Calc21_Lever_Arm(r) != 0)
        return 5;
    if (CALC21_PLAIN_CONCRETE)
        return Gaping_Joint(b, handles, r);
    return 0;
}
