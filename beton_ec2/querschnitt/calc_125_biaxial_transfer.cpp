// calc_125_biaxial_transfer.cpp - the results of the biaxial check driver
// into the model's result store and the output list (contract in
// calc_125_biaxial_internal.h): the bending and shear design with the beam
// minimum reinforcement, the section safety and the strain state.
#include <algorithm>
#include <cmath>

#include "beton_ec2/querschnitt/calc_125_biaxial_internal.h"
#include "beton_ec2/querschnitt/calc_125_biaxial_output.h"
#include "beton_ec2/querschnitt/calc_125_envelope.h"
#include "beton_ec2/querschnitt/calc_125_run_state.h"
#include "beton_ec2/querschnitt/calc_125_uniaxial.h"
#include "beton_ec2/querschnitt/calc_125_uniaxial_output.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "beton_ec2/querschnitt/result_store.h"
#include "beton_ec2/querschnitt/section_safety.h"
#include "drawings/strain_state.h"
#include "report/vev_markup.h"
#include "report/vev_text.h"
#include "stbnch/calc_21_records.h"

namespace {

constexpr int Q_LINKS = RESULT_AMOUNTS_FIRST + AMOUNT_LINKS_SHEAR;
constexpr int Q_TORSION_LINKS = RESULT_AMOUNTS_FIRST + AMOUNT_LINKS_TORSION;
constexpr int Q_ALL_LINKS = RESULT_AMOUNTS_FIRST + AMOUNT_SHEAR_FURTHER;
constexpr int Q_TORSION_BARS = RESULT_AMOUNTS_FIRST + AMOUNT_TORSION_BARS;
constexpr int Q_INTERACTION_Y = RESULT_AMOUNTS_FIRST + AMOUNT_TORSION_U_Y;
constexpr int Q_INTERACTION_Z = RESULT_AMOUNTS_FIRST + AMOUNT_TORSION_U_Z;
constexpr int Q_GROUP = RESULT_AMOUNTS_FIRST + AMOUNT_GROUP_FIRST;

// Result bits of the driver's rows.
constexpr int NO_DESIGN = 0x8 | 0x10;
constexpr int MINIMUM_MARK = 0x10000;

constexpr double ERROR_BELOW = -0.1;
constexpr double STRAIN_THRESHOLD = 1.1920928955078125e-07; // 2^-23

double &Q(Combination_Result &r, int entry)
{
    return *Result_Entry(&r, entry);
}

int Groups(const Calc21_Block *b)
{
    return std::clamp(b->group_count, 0, std::min(CALC21_MAX_GROUPS, RESULT_GROUP_COUNT));
}

bool Is_Error(double v)
{
    return v < ERROR_BELOW;
}

// The start reinforcement of the checks: the group rows' base areas as
// they stand after the run [cm2] (never the analysis areas in m2).
void Set_Base_Reinforcement(Section_Model *m, const Calc21_Block *b, bool links)
{
    double *base = m->base_amounts.value;
    for (int k = 0; k < Groups(b); ++k)
        base[AMOUNT_GROUP_FIRST + k] = b->groups[k].base_area;
    if (links)
        base[AMOUNT_LINKS_SHEAR] = b->start_links;
}

// A bending result without an effective depth under a force is no design
// (a wholly compressed section has none and is designed): every group is
// marked failed. true when marked.
bool Mark_Without_Depth(const Calc21_Combination_Row &row, Calc21_Result &r, int groups)
{
    const bool force = std::fabs(row.n) > 0.01 || std::fabs(row.m_y) > 0.01 || std::fabs(row.m_z) > 0.01;
    if (!(r.effective_depth < 0.01) || !force || Calc21_Wholly_Compressed(r))
        return false;
    for (int k = 0; k < groups; ++k)
        r.group_area[k] = -1.0;
    return true;
}

void Store_Strains(Combination_Result &q, const Calc21_Result &r)
{
    Q(q, RESULT_EPS_C1) = r.strain_c1;
    Q(q, RESULT_EPS_C2) = r.strain_c2;
    Q(q, RESULT_EPS_S2) = r.strain_s_max;
    Q(q, RESULT_EPS_S1) = r.strain_s_min;
    Q(q, RESULT_STRAIN_ANGLE) = r.zero_line_angle;
}

// The result of row k of a call for combination `index` (all when
// negative), with N, M_y and M_z in N and N*mm; null when the row stands
// for no combination of the table.
Combination_Result *Row_Result(Section_Model *m, int type, int index, int k, const Calc21_Combination_Row &row)
{
    const int c = index >= 0 ? index : k;
    if (c >= m->load_count[type] || !m->results[type])
        return nullptr;
    Combination_Result &q = m->results[type][c];
    q.forces[FORCE_N] = row.n * 1000.0;
    q.forces[FORCE_M_Y] = row.m_y * 1000000.0;
    q.forces[FORCE_M_Z] = row.m_z * 1000000.0;
    return &q;
}

// Links and torsion of a bending and shear row (error codes stay codes).
void Links_And_Torsion(const Calc21_Block *b, Calc21_Result &r, Combination_Result &q)
{
    if (r.flags & CALC21_FLAG_SHEAR_FAILED)
        r.shear_combined[0] = -1.0;
    if (r.flags & CALC21_FLAG_TORSION_FAILED)
        r.torsion[0] = r.torsion[1] = -1.0;
    const double links = r.shear_combined[0];
    const double a_sbt = r.torsion[0]; // one leg
    const double torsion_links = Is_Error(a_sbt) ? a_sbt : 2.0 * a_sbt;
    Q(q, Q_LINKS) = links;
    Q(q, Q_TORSION_LINKS) = torsion_links;
    Q(q, Q_TORSION_BARS) = r.torsion[1];
    const double required = r.shear_combined[4], before_min = r.shear_combined[3];
    if (Is_Error(torsion_links) || Is_Error(required) || Is_Error(before_min) || Is_Error(b->start_links))
        Q(q, Q_ALL_LINKS) = std::min({torsion_links, required, before_min, b->start_links});
    else
        Q(q, Q_ALL_LINKS) = std::max({required, b->start_links, torsion_links + before_min});
    Q(q, Q_INTERACTION_Y) = r.torsion[9];
    Q(q, Q_INTERACTION_Z) = r.torsion[10];
    if (r.flags & CALC21_FLAG_INTERACTION) {
        // EN 1992-1-1, 6.3.2 (4): the struts carry neither the shear force
        // nor the torsion with the other: no links of the two together, so
        // that the combination fails at every detail level as the engine's
        // envelope (total_links_envelope -1) says; the utilisations stay
        // the reason.
        Q(q, Q_ALL_LINKS) = -1.0;
    } else {
        if (Is_Error(Q(q, Q_INTERACTION_Y)))
            Q(q, Q_INTERACTION_Y) = 0.0;
        if (Is_Error(Q(q, Q_INTERACTION_Z)))
            Q(q, Q_INTERACTION_Z) = 0.0;
    }
}

// One row of the bending and shear design. false when the row failed: no
// effective depth, or no design (the driver's failure marks), so that the
// combination, the type and the run report the failed design.
bool Transfer_Bending_Row(Section_Model *m, const Calc21_Block *b, Calc21_Combination_Row &row, Calc21_Result &r,
                          Combination_Result &q)
{
    const int groups = Groups(b);
    const bool no_depth = Mark_Without_Depth(row, r, groups);
    const bool no_design = (r.flags & NO_DESIGN) != 0;
    const double first = r.group_area[0];
    for (int k = 0; k < groups; ++k)
        Q(q, Q_GROUP + k) = Is_Error(first) ? first : r.group_area[k];
    if (no_design) {
        for (int k = 0; k < groups; ++k)
            Q(q, Q_GROUP + k) = -1.0;
        row.v_y = row.v_z = row.t = 0.0;
        q.forces[FORCE_V_Y] = q.forces[FORCE_V_Z] = q.forces[FORCE_T] = 0.0;
    } else {
        q.forces[FORCE_V_Y] = row.v_y * 1000.0;
        q.forces[FORCE_V_Z] = row.v_z * 1000.0;
        q.forces[FORCE_T] = row.t * 1000000.0;
    }
    Links_And_Torsion(b, r, q);
    Sum_Result_Reinforcement(m, &q.amounts);
    if (r.flags & MINIMUM_MARK)
        Q(q, RESULT_MINIMUM_MARK) = 1.0;
    Store_Strains(q, r);
    return !no_depth && !no_design;
}

bool Same_Pair(const Combination_Result &slot, double m_y, double m_z)
{
    return std::fabs(slot.forces[FORCE_M_Y] - m_y) < 0.001 && std::fabs(slot.forces[FORCE_M_Z] - m_z) < 0.001;
}

// The beam minimum-reinforcement rows the driver appended behind the
// combinations: at most four distinct moment pairs in the four slots.
// false when a row has no effective depth.
bool Transfer_Beam_Minimum(Section_Model *m, Calc21_Block *b, int filled, FILE *s)
{
    const Output_Control &oc = m->output_control;
    bool ok = true;
    for (int k = filled; k < b->design_list.count; ++k) {
        Calc21_Combination_Row &row = b->design_list.rows[k];
        const double m_y = row.m_y * 1000000.0, m_z = row.m_z * 1000000.0;
        if (std::fabs(m_y) < 0.001 && std::fabs(m_z) < 0.001)
            continue;
        Combination_Result *slot = nullptr;
        for (Combination_Result &candidate : m->extra_results) {
            if (Same_Pair(candidate, m_y, m_z))
                break; // stored before
            if (!Minimum_Row_Present(candidate)) {
                slot = &candidate;
                break;
            }
        }
        if (!slot)
            continue;
        Calc21_Result &r = b->results[k];
        // A minimum beyond the largest ratio fails as a combination does:
        // its groups not determinable, its ratio and the limit kept as the
        // reason (the summary and the results table name them); the
        // combination's own design stands.
        const bool beyond = (r.flags & CALC21_FLAG_MAX_RATIO) && r.ratio_unlimited > 0.0;
        if (Mark_Without_Depth(row, r, Groups(b)) && !beyond)
            ok = false;
        if (beyond) {
            m->extra_minimum_excess[slot - m->extra_results][0] = r.ratio_unlimited;
            m->extra_minimum_excess[slot - m->extra_results][1] = r.ratio_limit;
        }
        m->extra_minimum_groups_full[slot - m->extra_results] = Calc21_Failed_On_Group_Areas(r) ? 1 : 0;
        slot->forces[FORCE_M_Y] = m_y;
        slot->forces[FORCE_M_Z] = m_z;
        for (int g = 0; g < Groups(b); ++g)
            Q(*slot, Q_GROUP + g) = r.group_area[g];
        Q(*slot, RESULT_MINIMUM_MARK) = 1.0;
        if (s && oc.detail_level > 0)
            Vev_Biaxial_Design_Results(&row, &r, b->group_count, m->hollow, s, oc.detail_level,
                                       oc.intermediate_results, BIAXIAL_BEAM_MINIMUM);
    }
    return ok;
}

int Transfer_Bending(Section_Model *m, Calc21_Block *b, int index, int filled, FILE *s)
{
    const Output_Control &oc = m->output_control;
    Set_Base_Reinforcement(m, b, true);
    int failed = 0;
    for (int k = 0; k < filled; ++k) {
        Calc21_Combination_Row &row = b->design_list.rows[k];
        Calc21_Result &r = b->results[k];
        Combination_Result *q = Row_Result(m, CHECK_BENDING, index, k, row);
        if (!q)
            continue;
        if (!Transfer_Bending_Row(m, b, row, r, *q))
            failed = 1;
        if (s && oc.detail_level > 0) {
            Vev_Biaxial_Design_Results(&row, &r, b->group_count, m->hollow, s, oc.detail_level,
                                       oc.intermediate_results, BIAXIAL_BENDING);
            // The bending block has written the limit strains: the sketch only.
            Uniaxial_Limit_Strain_Sketch(m, *q, CHECK_BENDING, STRAIN_THRESHOLD, s);
            Vev_Biaxial_Design_Results(&row, &r, b->group_count, m->hollow, s, oc.detail_level,
                                       oc.intermediate_results, BIAXIAL_SHEAR);
        } else if (s && !(r.flags & NO_DESIGN)) {
            // Level 0: a governing minimum all the same (a failed row gives
            // it with its reasons).
            Vev_Biaxial_Minimum_Governs(&row, &r, s);
        }
    }
    if (m->min_reinforcement > 0 && !Transfer_Beam_Minimum(m, b, filled, s))
        failed = 1;
    return failed;
}

// "Bemessungsgrößen" and the given reinforcement of the safety check and
// the strain state: five group areas on the first line, seven on each
// further one.
void Forces_And_Reinforcement(const Calc21_Block *b, FILE *s)
{
    const Calc21_Combination_Row &row = b->design_list.rows[0];
    Vev_Printf(s, "%sBemessungsgrößen: N╬\\Ed╬r = %.2lf kN, M╬\\y,Ed╬r = %.2lf kNm, M╬\\z,Ed╬r = %.2lf kNm\n",
               LINE_PREFIX, row.n, row.m_y, row.m_z);
    const int groups = Groups(b);
    bool reinforced = false;
    for (int k = 0; k < groups; ++k)
        reinforced = reinforced || b->groups[k].base_area > 0.001;
    if (!reinforced) {
        Vev_Printf(s, "%sunbewehrt\n", LINE_PREFIX);
        return;
    }
    Vev_Printf(s, "%sBewehrung: ", LINE_PREFIX);
    for (int k = 0; k < groups; ++k) {
        if (k == 5 || (k > 5 && (k - 5) % 7 == 0))
            Vev_Printf(s, "\n╬t");
        else if (k > 0)
            Vev_Printf(s, ", ");
        Vev_Printf(s, "A╬\\s%d╬r = %.2lf cm²", k + 1, b->groups[k].base_area);
    }
    Vev_Printf(s, "\n");
}

int Transfer_Safety(Section_Model *m, Calc21_Block *b, int index, int filled, FILE *s)
{
    const Output_Control &oc = m->output_control;
    Set_Base_Reinforcement(m, b, false);
    int failed = 0;
    for (int k = 0; k < filled; ++k) {
        const Calc21_Combination_Row &row = b->design_list.rows[k];
        const Calc21_Result &r = b->results[k];
        Combination_Result *result = Row_Result(m, CHECK_SAFETY, index, k, row);
        if (!result)
            continue;
        Combination_Result &q = *result;
        // Section safety: the load factor up to failure, as precise as the
        // engine's solve.
        const double t = Section_Safety_Settled(r.load_factor, CALC21_FACTOR_PRECISION);
        Q(q, RESULT_SAFETY) = t;
        Store_Strains(q, r);
        // A safety that is no positive number (an error code, 0 or a
        // rounding remainder) cannot be turned into a utilisation 1/t.
        const bool determined = !(r.flags & NO_DESIGN) && t > 0.001;
        if (!determined)
            failed = 1;
        if (determined && !Section_Safety_Holds(t))
            CHECK_COUNTERS[CHECK_SAFETY] = 1;
        if (!s || oc.detail_level < 1)
            continue;
        Forces_And_Reinforcement(b, s);
        if (determined) {
            Vev_Printf(s, "%sQuerschnittssicherheit: ", LINE_PREFIX);
            Section_Safety_Text(s, t);
        } else {
            Vev_Error_Line(s, "Sicherheit nicht ermittelbar");
        }
        Uniaxial_Limit_Strain_Lines(m, q, CHECK_SAFETY, STRAIN_THRESHOLD, s);
    }
    return failed;
}

int Transfer_Strain_State(Section_Model *m, Calc21_Block *b, int index, int filled, FILE *s)
{
    const Output_Control &oc = m->output_control;
    Set_Base_Reinforcement(m, b, false);
    int failed = 0;
    for (int k = 0; k < filled; ++k) {
        const Calc21_Combination_Row &row = b->design_list.rows[k];
        const Calc21_Result &r = b->results[k];
        Combination_Result *result = Row_Result(m, CHECK_STRAIN, index, k, row);
        if (!result)
            continue;
        Combination_Result &q = *result;
        Store_Strains(q, r);
        const bool no_state = (r.flags & NO_DESIGN) != 0;
        if (no_state) {
            Q(q, RESULT_STRAIN_FAILED) = 1.0;
            failed = 1;
        }
        if (!s || oc.detail_level < 1)
            continue;
        Forces_And_Reinforcement(b, s);
        if (no_state) {
            Vev_Error_Line(s, "Dehnungszustand nicht ermittelbar");
        } else {
            const bool in_words = oc.detail_level != 1;
            Vev_Strain_Lines(s, in_words ? "Dehnungszustand:" : "Dehnungszustand", in_words, Q(q, RESULT_EPS_C1),
                             Q(q, RESULT_EPS_S1), Q(q, RESULT_EPS_S2), Q(q, RESULT_EPS_C2),
                             Q(q, RESULT_STRAIN_ANGLE));
        }
        if (oc.sketches)
            Draw_Strain_State(m, &q, CHECK_STRAIN, oc.detail_level > 1 ? oc.drawing_scale : 0.0, s);
    }
    return failed;
}

// A driver that failed leaves no result: the combinations it should have
// designed are marked not determinable (-1), never left at 0 as if nothing
// were required.
void Mark_Not_Designed(Section_Model *m, const Calc21_Block *b, int type, int index, int filled)
{
    for (int k = 0; k < filled; ++k) {
        const int c = index >= 0 ? index : k;
        if (c >= m->load_count[type] || !m->results[type])
            continue;
        Combination_Result &q = m->results[type][c];
        if (type == CHECK_SAFETY) {
            Q(q, RESULT_SAFETY) = -1.0;
        } else if (type == CHECK_STRAIN) {
            Q(q, RESULT_STRAIN_FAILED) = 1.0;
        } else {
            for (int g = 0; g < std::max(Groups(b), 1); ++g)
                Q(q, Q_GROUP + g) = -1.0;
            q.amounts.value[AMOUNT_TOTAL] = -1.0;
        }
    }
}

} // namespace

int Transfer_Biaxial_Results(Section_Model *m, Calc21_Block *b, int type, int index, int rows, bool driver_failed,
                             FILE *s)
{
    if (!m || !b)
        return 1;
    // The stress and crack checks have their own lists and no result rows
    // (their results are the group summaries).
    const bool service = type == CHECK_STRESS || type == CHECK_CRACK;
    const Calc21_Combination_List &list = type == CHECK_FATIGUE  ? b->fatigue_list
                                          : type == CHECK_STRESS ? b->stress_list
                                          : type == CHECK_CRACK  ? b->crack_list
                                                                 : b->design_list;
    const int filled = std::min(rows, list.count);
    const bool transferred = type == CHECK_BENDING || type == CHECK_SAFETY || type == CHECK_STRAIN ||
                             type == CHECK_FIRE || service || type == CHECK_FATIGUE;
    // The service checks write no result rows: only the other types read them.
    const bool reads_rows = !service && type != CHECK_FATIGUE;
    if (driver_failed || !transferred || (reads_rows && !b->results)) {
        // The checks of the other types reach here only when their driver
        // steps exist; until then they fail visibly.
        Mark_Not_Designed(m, b, type, index, filled);
        return 1;
    }
    switch (type) {
    case CHECK_STRESS:
        return Transfer_Biaxial_Stress(m, b, index, s);
    case CHECK_CRACK:
        return Transfer_Biaxial_Crack(m, b, index, s);
    case CHECK_FATIGUE:
        return Transfer_Biaxial_Fatigue(m, b, s);
    case CHECK_BENDING:
        return Transfer_Bending(m, b, index, filled, s);
    case CHECK_SAFETY:
        return Transfer_Safety(m, b, index, filled, s);
    case CHECK_FIRE:
        return Transfer_Biaxial_Fire(m, b, index, s);
    default:
        return Transfer_Strain_State(m, b, index, filled, s);
    }
}
