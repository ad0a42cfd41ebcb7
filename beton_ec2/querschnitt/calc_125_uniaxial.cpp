// calc_125_uniaxial.cpp - uniaxial per-combination design (contract in
// calc_125_uniaxial.h).
#include "beton_ec2/querschnitt/calc_125_uniaxial.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "beton/bemessung/model_15.h"
#include "beton_ec2/querschnitt/calc_125_engine_setup.h"
#include "beton_ec2/querschnitt/calc_125_parameter_refusal.h"
#include "beton_ec2/querschnitt/calc_125_envelope.h"
#include "beton_ec2/querschnitt/calc_125_run_state.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "beton_ec2/querschnitt/calc_125_check_results.h"
#include "beton_ec2/querschnitt/calc_125_uniaxial_output.h"
#include "beton_ec2/querschnitt/section_safety.h"
#include "engine/strip_load_factor.h"
#include "drawings/strain_state.h"
#include "frame/mem_alloc.h"
#include "report/vev_hot_section_lost.h"
#include "report/vev_markup.h"
#include "report/vev_text.h"
#include "stbnch/calc_15_records.h"
#include "stbnch/calc_15_slots.h"
#include "stbnch/calc_15_driver.h"
#include "stbnch/calc_15_flags.h"
#include "stbnch/calc_21_records.h"

namespace {

// Entries of the required reinforcement in a Combination_Result (counted
// over its 460 doubles), named as the uniaxial design fills them.
constexpr int Q_TOP = RESULT_AMOUNTS_FIRST + AMOUNT_TOP;
constexpr int Q_BOTTOM = RESULT_AMOUNTS_FIRST + AMOUNT_BOTTOM;
constexpr int Q_OUTER = RESULT_AMOUNTS_FIRST + AMOUNT_OUTER;
constexpr int Q_INNER = RESULT_AMOUNTS_FIRST + AMOUNT_INNER;
constexpr int Q_LINKS = RESULT_AMOUNTS_FIRST + AMOUNT_LINKS_SHEAR;
constexpr int Q_TORSION_LINKS = RESULT_AMOUNTS_FIRST + AMOUNT_LINKS_TORSION;
constexpr int Q_ALL_LINKS = RESULT_AMOUNTS_FIRST + AMOUNT_SHEAR_FURTHER;
constexpr int Q_TORSION_BARS = RESULT_AMOUNTS_FIRST + AMOUNT_TORSION_BARS;
constexpr int Q_INTERACTION = RESULT_AMOUNTS_FIRST + AMOUNT_TORSION_U_Z;
constexpr int Q_FLANGE_TOP = RESULT_AMOUNTS_FIRST + AMOUNT_FLANGE_TOP;
constexpr int Q_FLANGE_BOTTOM = RESULT_AMOUNTS_FIRST + AMOUNT_FLANGE_BOTTOM;
constexpr int Q_JOINT = RESULT_AMOUNTS_FIRST + AMOUNT_JOINT;

// Bits of a result row's flags.
constexpr int NO_SOLUTION = 0x40 | 0x800;
constexpr int SHEAR_FAILED = 0x1000;
constexpr int TORSION_FAILED = 0x2000;
constexpr int INTERACTION_FAILED = 0x20000;
constexpr int MARK_ROW = 0x200000;

constexpr double STRAIN_THRESHOLD_SAFETY = 1.1920928955078125e-07; // 2^-23

double &Q(Combination_Result &r, int entry)
{
    return *Result_Entry(&r, entry);
}

// A force of the model (N or N*mm) scaled to the block's kN or kNm; below
// 0.001 in magnitude it is exactly 0.
double Scaled(double value, double factor)
{
    const double v = value * factor;
    return std::fabs(v) < 0.001 ? 0.0 : v;
}

void Allocate(Calc15_Check_List *list, int rows)
{
    if (Calc15_Alloc_Combinations(&list->rows, rows) == 1) // 1 = out of memory
        Stop_Out_Of_Memory();
    list->count = rows;
}

void Allocate_Results(Calc15_Block *b, int rows)
{
    if (Calc15_Alloc_Results(&b->results, rows) == 1)
        Stop_Out_Of_Memory();
}

void Release(Calc15_Block *b)
{
    Calc15_Free_List(&b->bending_list);
    Calc15_Free_List(&b->crack_list);
    Calc15_Free_List(&b->fatigue_list);
    Calc15_Free_List(&b->stress_list);
    Calc15_Free_List(&b->tightness_list);
    Calc15_Free_List(&b->fire_list);
    Calc15_Free_Results(&b->results);
}

// The list that holds the load rows of check type `type`, sized; the other
// lists and result rows the type needs are allocated too.
Calc15_Check_List *Prepare_Lists(const Section_Model *m, int type, int rows, Calc15_Block *b)
{
    Calc15_Check_List *list = nullptr;
    switch (type) {
    case CHECK_BENDING:
    case CHECK_SAFETY:
    case CHECK_STRAIN:
        list = &b->bending_list;
        Allocate(list, rows);
        Allocate_Results(b, rows);
        break;
    case CHECK_FIRE:
        if (m->fire_method != 0) {
            list = &b->bending_list;
            Allocate(list, rows);
        } else {
            list = &b->fire_list;
            Allocate(list, rows);
            Allocate(&b->bending_list, rows);
        }
        Allocate_Results(b, b->bending_list.count);
        break;
    case CHECK_STRESS:
        list = &b->stress_list;
        Allocate(list, rows);
        break;
    case CHECK_CRACK:
    case CHECK_TIGHTNESS:
        list = type == CHECK_CRACK ? &b->crack_list : &b->tightness_list;
        Allocate(list, rows);
        if (type == CHECK_TIGHTNESS)
            Allocate(&b->crack_list, rows);
        break;
    case CHECK_FATIGUE:
        list = &b->fatigue_list;
        Allocate(list, std::max(rows, 2));
        Allocate_Results(b, list->count);
        break;
    default:
        break;
    }
    for (int k = 0; k < b->bending_list.count; ++k)
        b->bending_list.rows[k].factor_1 = 1.0;
    return list;
}

void Fill_Rows(const Section_Model *m, int type, int index, Calc15_Check_List *list, Calc15_Block *b)
{
    const bool circle = m->section_type == SECTION_CIRCLE;
    const bool shear = (type == CHECK_BENDING && m->shear_on) || (type == CHECK_FATIGUE && m->fatigue_shear);
    const bool torsion = type == CHECK_BENDING && m->shear_on && m->torsion_on && m->section_type != SECTION_SLAB;
    for (int k = 0; k < list->count; ++k) {
        const int c = index >= 0 ? index : k;
        double n = 0.0, m_y = 0.0, m_z = 0.0, v_y = 0.0, v_z = 0.0, t = 0.0;
        if (c < m->load_count[type] && m->loads[type]) {
            const Load_Combination &l = m->loads[type][c];
            n = Scaled(l.n, 0.001);
            m_y = Scaled(l.m_y, 1e-6);
            m_z = Scaled(l.m_z, 1e-6);
            if (shear) {
                v_y = Scaled(l.v_y, 0.001);
                v_z = Scaled(l.v_z, 0.001);
            }
            if (torsion)
                t = Scaled(l.t, 1e-6);
        }
        double moment = m_y, shear_force = v_z;
        if (circle) { // resultants of the two directions
            moment = Scaled(std::hypot(m_y, m_z), 1.0);
            shear_force = Scaled(std::hypot(v_z, v_y), 1.0);
        }
        Calc15_Combination_Row &row = list->rows[k];
        row.factor_1 = 1.0;
        row.n_1 = n;
        row.m_1 = moment;
        row.v = type == CHECK_TIGHTNESS ? 0.0 : shear_force;
        row.t = type == CHECK_TIGHTNESS ? 0.0 : t;
        if (type == CHECK_TIGHTNESS && k < b->crack_list.count)
            b->crack_list.rows[k] = row;
    }
}

// Strains of a result row into the result: eps_c1, eps_c2, eps_s2, eps_s1
// and the direction.
void Store_Strains(Combination_Result &q, const Calc15_Result_Row &r)
{
    Q(q, RESULT_EPS_C1) = r.eps_edge_min;
    Q(q, RESULT_EPS_C2) = r.eps_edge_max;
    Q(q, RESULT_EPS_S2) = r.eps_bar_1;
    Q(q, RESULT_EPS_S1) = r.eps_bar_2;
    Q(q, RESULT_STRAIN_ANGLE) = r.moment_angle;
}

// The result whose strains the drawing of the whole section takes: that of
// a check on the hot design's reduced section carries its strain plane to
// the whole section's faces (its printed edges are the reduced section's);
// any other the row's own.
std::unique_ptr<Combination_Result> Drawn_Strains(const Combination_Result &q, const Calc15_Block *b,
                                                  const Calc15_Result_Row &r)
{
    auto drawn = std::make_unique<Combination_Result>(q);
    if (b->hot_design.on) {
        Q(*drawn, RESULT_EPS_C1) = std::fmin(r.eps_face_top, r.eps_face_bottom);
        Q(*drawn, RESULT_EPS_C2) = std::fmax(r.eps_face_top, r.eps_face_bottom);
    }
    return drawn;
}

// Whether the strain output of result q is written at all.
bool _Strain_Output(const Section_Model *m, Combination_Result &q, double threshold, FILE *s)
{
    const Output_Control &oc = m->output_control;
    if (!s || oc.detail_level <= 0 || !oc.intermediate_results)
        return false;
    return std::fabs(Q(q, RESULT_EPS_C1)) > threshold || std::fabs(Q(q, RESULT_EPS_C2)) > threshold;
}
} // namespace

void Uniaxial_Limit_Strain_Sketch(const Section_Model *m, Combination_Result &q, int kind, double threshold, FILE *s)
{
    if (_Strain_Output(m, q, threshold, s) && m->output_control.sketches)
        Draw_Strain_State(m, &q, kind, 0.0, s);
}

void Uniaxial_Limit_Strain_Lines(const Section_Model *m, Combination_Result &q, int kind, double threshold, FILE *s,
                                 const Combination_Result *drawn)
{
    if (!_Strain_Output(m, q, threshold, s))
        return;
    const Output_Control &oc = m->output_control;
    if (oc.sketches)
        Draw_Strain_State(m, drawn ? drawn : &q, kind, 0.0, s);
    Vev_Limit_Strain_Lines(s, oc.detail_level, Q(q, RESULT_EPS_C1), Q(q, RESULT_EPS_S1), Q(q, RESULT_EPS_S2),
                           Q(q, RESULT_EPS_C2), Q(q, RESULT_STRAIN_ANGLE));
}

namespace {

void Set_Base_Reinforcement(Section_Model *m, const Calc15_Block *b, bool links)
{
    double *base = m->base_amounts.value;
    if (m->section_type == SECTION_CIRCLE) {
        base[AMOUNT_OUTER] = b->given_as[1];
        base[AMOUNT_INNER] = b->given_as[0];
    } else {
        base[AMOUNT_TOP] = b->given_as[0];
        base[AMOUNT_BOTTOM] = b->given_as[1];
    }
    if (links)
        base[AMOUNT_LINKS_SHEAR] = b->given_link;
}

// Type 0: faces, links, torsion, flanges and joints of one row.
void Transfer_Bending_Row(Section_Model *m, const Calc15_Block *b, Calc15_Result_Row &r, Combination_Result &q,
                          const Calc15_Combination_Row &row)
{
    // Every failure bit of the driver (no solution, and also a ratio above
    // the largest reinforcement) leaves the faces not determinable: the
    // areas of such a row are no design.
    const bool no_solution = (r.flags & (NO_SOLUTION | CALC15_FAILURE_MASK)) != 0;
    if (m->section_type == SECTION_CIRCLE) {
        const bool inner = b->dim_hf > 0.1; // a ring has an inner layer
        Q(q, Q_OUTER) = r.as_bottom;
        if (r.as_bottom >= -0.1)
            Q(q, Q_INNER) = r.as_top;
        else if (inner)
            Q(q, Q_INNER) = r.as_bottom;
        if (no_solution) {
            Q(q, Q_OUTER) = -1.0;
            if (inner)
                Q(q, Q_INNER) = -1.0;
        }
    } else {
        Q(q, Q_BOTTOM) = r.as_bottom;
        Q(q, Q_TOP) = r.as_bottom >= -0.1 ? r.as_top : r.as_bottom;
        if (no_solution)
            Q(q, Q_TOP) = Q(q, Q_BOTTOM) = -1.0;
    }
    q.forces[FORCE_V_Z] = row.v * 1000.0;
    q.forces[FORCE_T] = row.t * 1000000.0;

    Calc15_Shear_Group &sh = r.shear;
    const double a_sbt = sh.torsion_links[0]; // one leg
    Q(q, Q_LINKS) = sh.links[0];
    Q(q, Q_TORSION_LINKS) = 2.0 * a_sbt;
    Q(q, Q_ALL_LINKS) = std::max(std::max(sh.links_min, b->work_link), 2.0 * a_sbt + std::max(sh.joint_as, sh.links_before_min));
    Q(q, Q_TORSION_BARS) = sh.torsion_long[0];
    Q(q, Q_INTERACTION) = sh.interaction_ratios[0];
    if (r.flags & SHEAR_FAILED) {
        Q(q, Q_ALL_LINKS) = Q(q, Q_LINKS) = -1.0;
        sh.links[0] = -1.0;
    }
    if (r.flags & TORSION_FAILED) {
        Q(q, Q_TORSION_BARS) = Q(q, Q_ALL_LINKS) = Q(q, Q_TORSION_LINKS) = -1.0;
        sh.torsion_long[0] = -1.0;
        sh.torsion_links[0] = -1.0;
    }
    if (r.flags & INTERACTION_FAILED) {
        // EN 1992-1-1, 6.3.2 (4): the struts carry neither the shear force
        // nor the torsion with the other: no links of the two together, so
        // that the combination fails at every detail level as the engine's
        // summary (shear_links_as -1) says; its utilisation stays the reason.
        Q(q, Q_ALL_LINKS) = -1.0;
    } else if (sh.interaction_ratios[0] < -0.1) {
        Q(q, Q_INTERACTION) = 0.0;
        sh.interaction_ratios[0] = 0.0;
    }
    switch (m->section_type) {
    case SECTION_T_BEAM:
        Q(q, Q_FLANGE_TOP) = sh.links[1];
        break;
    case SECTION_UPSTAND:
        Q(q, Q_FLANGE_BOTTOM) = sh.links[1];
        break;
    case SECTION_I:
        Q(q, Q_FLANGE_TOP) = sh.links[1];
        Q(q, Q_FLANGE_BOTTOM) = sh.links[2];
        break;
    default:
        break;
    }
    Q(q, Q_JOINT) = sh.joint_as;
    Sum_Result_Reinforcement(m, &q.amounts);
    if (r.flags & MARK_ROW)
        Q(q, RESULT_MINIMUM_MARK) = 1.0;
}

// Beam minimum rows that the driver appended after the filled rows: at most
// two distinct moments are kept in the first two minimum slots.
void Transfer_Beam_Minimum(Section_Model *m, Calc15_Block *b, int filled, FILE *s)
{
    const Output_Control &oc = m->output_control;
    const bool circle = m->section_type == SECTION_CIRCLE;
    for (int k = filled; k < b->bending_list.count; ++k) {
        const double moment = b->bending_list.rows[k].m_1 * 1000000.0;
        Combination_Result *slots = m->extra_results;
        if (std::fabs(moment) < 0.001 || std::fabs(moment - slots[0].forces[FORCE_M_Y]) < 0.001)
            continue;
        Combination_Result *slot = nullptr;
        if (std::fabs(slots[0].forces[FORCE_M_Y]) < 0.001)
            slot = &slots[0];
        else if (std::fabs(slots[1].forces[FORCE_M_Y] - moment) >= 0.001 && std::fabs(slots[1].forces[FORCE_M_Y]) < 0.001)
            slot = &slots[1];
        if (!slot)
            continue;
        const Calc15_Result_Row &r = b->results[k];
        slot->forces[FORCE_M_Y] = moment;
        // A minimum beyond the largest ratio fails as a combination does:
        // its faces not determinable, its ratio and the limit kept as the
        // reason.
        const bool failed = (r.flags & CALC15_RATIO_EXCEEDED) != 0;
        const double bottom = failed ? -1.0 : r.as_min_bottom, top = failed ? -1.0 : r.as_min_top;
        if (circle) {
            Q(*slot, Q_OUTER) = bottom;
            Q(*slot, Q_INNER) = top;
        } else {
            Q(*slot, Q_BOTTOM) = bottom;
            Q(*slot, Q_TOP) = top;
        }
        if (failed) {
            m->extra_minimum_excess[slot - slots][0] = r.ratio;
            m->extra_minimum_excess[slot - slots][1] = b->max_ratio;
        }
        Q(*slot, RESULT_MINIMUM_MARK) = 1.0;
        if (r.flags_2 & CALC15_MINIMUM_WITHOUT_MOMENT)
            Q(*slot, RESULT_MINIMUM_WITHOUT_MOMENT) = 1.0;
        double(&terms)[3] = m->extra_minimum_terms[slot - slots];
        terms[0] = r.min_rho, terms[1] = r.min_b_t, terms[2] = r.min_d;
        if (s && oc.detail_level > 0)
            Vev_Uniaxial_Design_Results(&b->bending_list.rows[k], &b->results[k], b->section_kind, m->hollow,
                                        b->shear_flange_values[JOINT_VAL_WIDTH], s, oc.detail_level,
                                        oc.intermediate_results, 1);
    }
}

// The result of row k of a call for combination `index` (all combinations
// when negative), with N and M of the row in N and N*mm; null when the row
// stands for no combination of the table.
Combination_Result *Row_Result(Section_Model *m, int type, int index, int k, const Calc15_Combination_Row &row)
{
    const int c = index >= 0 ? index : k;
    if (c >= m->load_count[type])
        return nullptr;
    Combination_Result &q = m->results[type][c];
    q.forces[FORCE_N] = row.n_1 * 1000.0;
    q.forces[FORCE_M_Y] = row.m_1 * 1000000.0;
    return &q;
}

} // namespace

void Transfer_Uniaxial_Bending(Section_Model *m, Calc15_Block *b, int index, int filled, FILE *s)
{
    const Output_Control &oc = m->output_control;
    Set_Base_Reinforcement(m, b, true);
    for (int k = 0; k < filled; ++k) {
        Calc15_Combination_Row &row = b->bending_list.rows[k];
        Calc15_Result_Row &r = b->results[k];
        Combination_Result *result = Row_Result(m, CHECK_BENDING, index, k, row);
        if (!result)
            continue;
        Combination_Result &q = *result;
        Transfer_Bending_Row(m, b, r, q, row);
        Store_Strains(q, r);
        if (s && oc.detail_level > 0) {
            const double b_i = b->shear_flange_values[JOINT_VAL_WIDTH];
            Vev_Uniaxial_Design_Results(&row, &r, b->section_kind, m->hollow, b_i, s, oc.detail_level,
                                        oc.intermediate_results, 0);
            Uniaxial_Limit_Strain_Lines(m, q, CHECK_BENDING, 0.001, s);
            Vev_Uniaxial_Design_Results(&row, &r, b->section_kind, m->hollow, b_i, s, oc.detail_level,
                                        oc.intermediate_results, 3);
        } else if (s && !(r.flags & (NO_SOLUTION | CALC15_FAILURE_MASK))) {
            // Level 0: the terms of a governing minimum all the same (a
            // failed row gives them with its reasons).
            Vev_Uniaxial_Minimum_Governs(&r, b->section_kind, s);
        }
    }
    if (m->min_reinforcement > 0)
        Transfer_Beam_Minimum(m, b, filled, s);
}

namespace {

// "Bemessungsgrößen" and "Bewehrung" lines of the safety check and the
// strain state.
void Force_Line(const Calc15_Combination_Row &row, FILE *s)
{
    Vev_Printf(s, "%sBemessungsgrößen: N╬\\Ed╬r = %.2lf kN, M╬\\Ed╬r = %.2lf kNm\n", LINE_PREFIX, row.n_1, row.m_1);
}

void Reinforcement_Line(const Section_Model *m, const Calc15_Block *b, FILE *s)
{
    if (m->section_type == SECTION_CIRCLE) {
        Vev_Printf(s, "%sBewehrung: A╬\\sa╬r = %.2lf cm²", LINE_PREFIX, b->given_as[1]);
        if (b->dim_hf > 0.001)
            Vev_Printf(s, ", A╬\\si╬r = %.2lf cm²", b->given_as[0]);
    } else {
        Vev_Printf(s, "%sBewehrung: A╬\\so╬r = %.2lf cm², A╬\\su╬r = %.2lf cm²", LINE_PREFIX, b->given_as[0],
                   b->given_as[1]);
    }
    Vev_Printf(s, "\n");
}

void Transfer_Safety(Section_Model *m, Calc15_Block *b, int index, int filled, FILE *s)
{
    const Output_Control &oc = m->output_control;
    Set_Base_Reinforcement(m, b, false);
    for (int k = 0; k < filled; ++k) {
        const Calc15_Combination_Row &row = b->bending_list.rows[k];
        const Calc15_Result_Row &r = b->results[k];
        Combination_Result *result = Row_Result(m, CHECK_SAFETY, index, k, row);
        if (!result)
            continue;
        Combination_Result &q = *result;
        // Section safety: the load factor up to failure, as precise as the
        // engine's walk.
        // (the hot design's section: the general section engine's).
        const double t = Section_Safety_Settled(r.load_factor, b->hot_design.on ? CALC21_FACTOR_PRECISION
                                                                                : STRIP_LOAD_FACTOR_PRECISION);
        Q(q, RESULT_SAFETY) = t;
        Store_Strains(q, r);
        if (t < -0.1) {
            m->error_flags[CHECK_SAFETY] = 1;
            m->error_flags[RUN_INPUT_FAILED] = 1;
        }
        if (!Section_Safety_Holds(t)) {
            m->error_flags[RUN_INPUT_FAILED] = 1;
            CHECK_COUNTERS[CHECK_SAFETY] = 1;
        }
        if (!s || oc.detail_level < 1)
            continue;
        int code = 0;
        if (r.flags & NO_SOLUTION)
            code = 1;
        else if (t < 0.0)
            code = static_cast<int>(std::min(-t, 1.0e9));
        const bool reinforced = b->given_as[0] >= 0.001 || b->given_as[1] >= 0.001 || b->given_as[2] >= 0.001;
        Force_Line(row, s);
        const bool unreinforced = !reinforced && b->given_as[3] < 0.001;
        if (unreinforced)
            Vev_Printf(s, "%sunbewehrt\n", LINE_PREFIX);
        Reinforcement_Line(m, b, s);
        if (code == 0 && !unreinforced) {
            Vev_Printf(s, "%sQuerschnittssicherheit: ", LINE_PREFIX);
            Section_Safety_Text(s, t);
        } else if (code > 0) {
            Vev_Error_Line(s, "Sicherheit nicht ermittelbar");
        }
        Uniaxial_Limit_Strain_Lines(m, q, CHECK_SAFETY, STRAIN_THRESHOLD_SAFETY, s, Drawn_Strains(q, b, r).get());
    }
}

int Transfer_Strain_State(Section_Model *m, Calc15_Block *b, int index, int filled, FILE *s)
{
    const Output_Control &oc = m->output_control;
    Set_Base_Reinforcement(m, b, false);
    int failed = 0;
    for (int k = 0; k < filled; ++k) {
        const Calc15_Combination_Row &row = b->bending_list.rows[k];
        const Calc15_Result_Row &r = b->results[k];
        Combination_Result *result = Row_Result(m, CHECK_STRAIN, index, k, row);
        if (!result)
            continue;
        Combination_Result &q = *result;
        Store_Strains(q, r);
        if (r.flags & NO_SOLUTION) {
            Q(q, RESULT_STRAIN_FAILED) = 1.0;
            failed = 1;
        }
        if (!s || oc.detail_level < 1)
            continue;
        Force_Line(row, s);
        Reinforcement_Line(m, b, s);
        if (r.flags & NO_SOLUTION) {
            Vev_Error_Line(s, "Dehnungszustand nicht ermittelbar");
        } else {
            const bool in_words = oc.detail_level != 1;
            Vev_Strain_Lines(s, in_words ? "Dehnungen:" : "Dehnungen", in_words, Q(q, RESULT_EPS_C1),
                             Q(q, RESULT_EPS_S1), Q(q, RESULT_EPS_S2), Q(q, RESULT_EPS_C2),
                             Q(q, RESULT_STRAIN_ANGLE));
        }
        if (oc.sketches)
            Draw_Strain_State(m, Drawn_Strains(q, b, r).get(), CHECK_STRAIN, oc.detail_level > 1 ? oc.drawing_scale : 0.0,
                              s);
    }
    return failed;
}

// A driver that did not run leaves no result: the combinations it should
// have designed are marked as not determinable (-1), never left at 0 as if
// nothing were required.
void Mark_Not_Designed(Section_Model *m, int type, int index, int filled)
{
    for (int k = 0; k < filled; ++k) {
        const int c = index >= 0 ? index : k;
        if (c >= m->load_count[type])
            continue;
        Combination_Result &q = m->results[type][c];
        if (type == CHECK_SAFETY) {
            Q(q, RESULT_SAFETY) = -1.0;
            m->error_flags[CHECK_SAFETY] = 1;
            m->error_flags[RUN_INPUT_FAILED] = 1;
        } else if (type == CHECK_STRAIN) {
            Q(q, RESULT_STRAIN_FAILED) = 1.0;
        } else {
            const bool circle = m->section_type == SECTION_CIRCLE;
            Q(q, circle ? Q_OUTER : Q_BOTTOM) = -1.0;
            Q(q, circle ? Q_INNER : Q_TOP) = -1.0;
            q.amounts.value[AMOUNT_TOTAL] = -1.0;
        }
    }
}

} // namespace

int Parameter_Check_Kind(int type, const char **message)
{
    switch (type) {
    case CHECK_BENDING:
    case CHECK_FIRE:
        *message = "Fehler bei den Nachweisparametern (Bemessung im GZT)";
        return 0;
    case CHECK_FATIGUE:
        *message = "Fehler bei den Nachweisparametern (Ermüdungsnachweis)";
        return 4;
    case CHECK_SAFETY:
        *message = "Fehler bei den Nachweisparametern (Sicherheitsnachweis)";
        return 1;
    case CHECK_STRAIN:
        *message = "Fehler bei den Nachweisparametern (Dehnungszustand)";
        return 2;
    default:
        *message = "Fehler bei den Nachweisparametern (Nachweise im GZG)";
        return 4;
    }
}

int Design_Combination_Uniaxial(Section_Model *model, int type, int index, FILE *stream)
{
    if (!model || type < 0 || type >= LOAD_TABLE_COUNT || !Model_Designs_Uniaxial(model))
        return 0;
    if (index >= 0 && model->load_count[type] <= index)
        return 0;
    Section_Model *m = model;
    const int n = index < 0 ? m->load_count[type] : 1;
    const int rows = std::max(n, 1);
    Calc15_Block *b = &CALC15_BLOCK;
    const int setup = Setup_Standard_Engine(m, type);
    if (type > CHECK_STRAIN || !Check_Switch_On(m, type))
        return 0;
    Calc15_Check_List *list = Prepare_Lists(m, type, rows, b);
    Fill_Rows(m, type, index, list, b);

    int failed = 0;
    // The hot section was asked for but no hot values exist: the materials
    // are those of the cold section, which must not pass for the hot one.
    if (setup == 2 || Stbmat_Design_Laws(&b->materials, 0) != 0) {
        Vev_Error_Line(stream, "Fehler bei den Materialdaten");
        failed = 1;
    } else if (setup == 3) {
        Vev_No_Hot_Section(stream, *m);
        failed = 1;
    }
    const char *message = nullptr;
    b->calc_kind = Parameter_Check_Kind(type, &message);
    if (Model15_Check_Data(b, nullptr) != 0) {
        // The parameter refused, where the material laws name one.
        char reason[240], line[400];
        if (Parameter_Refusal_Text(m, &b->materials, reason, sizeof reason)) {
            std::snprintf(line, sizeof line, "%s: %s", message, reason);
            message = line;
        }
        Vev_Error_Line(stream, message);
        failed = 1;
    }
    if (failed) {
        Release(b);
        return 1;
    }
    const int driver = Calc15_Check_Driver(b, nullptr);
    failed = driver != 0 ? 1 : 0;
    if (!m->results[type]) { // no result rows to fill
        Release(b);
        return failed;
    }
    const int filled = std::min(rows, b->bending_list.count);
    if (failed && (type == CHECK_BENDING || type == CHECK_SAFETY || type == CHECK_STRAIN)) {
        Mark_Not_Designed(m, type, index, filled);
        Release(b);
        return 1;
    }
    switch (type) {
    case CHECK_BENDING:
        Transfer_Uniaxial_Bending(m, b, index, filled, stream);
        break;
    case CHECK_SAFETY:
        Transfer_Safety(m, b, index, filled, stream);
        break;
    case CHECK_STRAIN:
        failed = Transfer_Strain_State(m, b, index, filled, stream);
        break;
    default:
        failed = Transfer_Uniaxial_Check_Results(m, type, index, stream, driver);
        break;
    }
    Release(b);
    return failed;
}
