// calc_21_design.cpp - the ultimate design (calc_kind 0) of a general
// section, combination by combination: how the reinforcement groups are
// arranged (biaxially or for one axis), the design loop over the ranks,
// the areas, strain state and lever arm in the result, one biaxial retry
// of a one-axis design that does not fit, the maximum ratio, small areas,
// the minimum reinforcement and the envelope of the designed areas.
// Forces kN, kNm; areas cm2; lengths cm; strains per mille.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "didivaze/xziruri_default_laws.h"
#include "didivaze/xziruri_group.h"
#include "didivaze/xziruri_group_state.h"
#include "stbnch/calc_21_plausibility.h"
#include "stbnch/calc_21_section_internal.h"
#include "stbnch/msq_law_switch.h"

namespace {

constexpr double TOL = 0.001;

// Areas below this [cm2] are dropped beside a group of at least this much.
constexpr double SMALL_AREA = 0.05;

int Group_Count(const Calc21_Block *b)
{
    return std::clamp(b->group_count, 0, CALC21_MAX_GROUPS);
}

bool One_Axis(int mode)
{
    return mode >= 1 && mode <= 4;
}

// The ratio [%] of a row's group areas [cm2] to A_c as its result holds
// them in the end: every group at least at its base area A_s0 (the
// ultimate design raises every result to it at its close), whatever the
// design left it. 0 without concrete.
double Result_Ratio(const Calc21_Block *b, const double *areas)
{
    if (!(b->concrete_area > 0.0))
        return 0.0;
    double sum = 0.0; // cm2
    for (int k = 0; k < Group_Count(b); ++k)
        sum += std::max({areas[k], b->groups[k].base_area, 0.0});
    return sum * 0.01 / b->concrete_area; // cm2 over m2: per cent
}

// The steel laws of the minimum-reinforcement rows: every reinforcement
// group k gets f_yk = gamma_s f_yd of its steel entry as yield strength in
// tension and compression, no hardening and a limit strain of 150 per
// mille; the laws as built go back when the record goes.
class Characteristic_Steel {
  public:
    Characteristic_Steel(const Calc21_Block *b, Ziruri_Group *handles[MSQ_HANDLE_COUNT]) : b_(b), handles_(handles) {}
    Characteristic_Steel(const Characteristic_Steel &) = delete;
    Characteristic_Steel &operator=(const Characteristic_Steel &) = delete;

    ~Characteristic_Steel()
    {
        if (!on_)
            return;
        double old[CALC21_LAW_VALUES];
        for (int k = 0; k < Group_Count(b_); ++k)
            if (Ziruri_Group *g = Calc21_Handle(handles_, b_->first_bar_group + k))
                Ziruri_Exchange_Law_Params(old, g, saved_[k]);
    }

    void Switch_On()
    {
        if (on_)
            return;
        on_ = true;
        const Material_Set &m = b_->materials;
        for (int k = 0; k < Group_Count(b_); ++k) {
            Ziruri_Group *g = Calc21_Handle(handles_, b_->first_bar_group + k);
            if (!g)
                continue;
            Ziruri_Get_Law_Params(saved_[k], g);
            if (!m.steel || m.steel_count < 1)
                continue;
            const Reinforcing_Steel &steel = m.steel[std::min(k, m.steel_count - 1)];
            double law[CALC21_LAW_VALUES];
            std::copy(saved_[k], saved_[k] + CALC21_LAW_VALUES, law);
            const double f_yk = 1000.0 * m.gamma_s * steel.fyd; // [kN/m2]
            law[ZIRURI_BETA_D] = law[ZIRURI_BETA_Z] = f_yk;
            law[ZIRURI_EPS_D] = steel.es > 0.0 ? -f_yk / steel.es : law[ZIRURI_EPS_D]; // [per mille]
            law[ZIRURI_EPS_Z] = steel.es > 0.0 ? f_yk / steel.es : law[ZIRURI_EPS_Z];
            law[ZIRURI_EPS_U] = 150.0;
            law[ZIRURI_STEIGUNG] = 0.0;
            double old[CALC21_LAW_VALUES];
            Ziruri_Exchange_Law_Params(old, g, law);
        }
    }

  private:
    const Calc21_Block *b_;
    Ziruri_Group **handles_;
    bool on_ = false;
    double saved_[CALC21_MAX_GROUPS][CALC21_LAW_VALUES] = {};
};

// The engine's lever arm, compression depth and effective depth [m] into
// the result [cm]; a value outside 0.00001 .. 1000 m gives 0.
void Lever_Values_Into_Result(Calc21_Result *r)
{
    const double *out = CALC21_STATE.result;
    auto cm = [](double m) { return m >= 0.00001 && m <= 1000.0 ? m * 100.0 : 0.0; };
    r->lever_arm = cm(out[ZIRURI_R_LEVER_ARM]);
    r->compression_depth = cm(out[ZIRURI_R_DEPTH]);
    r->effective_depth = cm(out[ZIRURI_R_EFFECTIVE_DEPTH]);
}

// A uniform strain: the lever arm of the whole section. A limit state
// takes the limit strain of the first reinforcement group's law (tension)
// or the strain at the concrete's strength (compression, EN 1992-1-1,
// 6.1 (5): eps_c2) everywhere, no angle; a state under the forces
// (under_forces) keeps its own strain, which balances them.
void Uniform_Strain(const Calc21_Block *b, Ziruri_Group *handles[MSQ_HANDLE_COUNT], bool under_forces,
                    Calc21_Result *r)
{
    const Calc21_Section_Frame &f = CALC21_STATE.frame;
    double law[CALC21_LAW_VALUES] = {};
    double limit = 0.0;
    if (r->strain_c1 > 0.0) {
        Ziruri_Get_Law_Params(law, Calc21_Handle(handles, b->first_bar_group));
        limit = law[ZIRURI_EPS_U];
    } else {
        Ziruri_Get_Law_Params(law, Calc21_Handle(handles, b->outline_group));
        limit = law[ZIRURI_EPS_D];
    }
    if (under_forces) {
        limit = r->strain_c1;
    } else {
        r->strain_c1 = r->strain_c2 = r->strain_s_min = r->strain_s_max = limit;
        r->zero_line_angle = 0.0;
    }
    const double larger = std::max(f.h, f.b);
    if (limit > 0.0) {
        r->lever_arm = r->effective_depth =
            std::max(f.b - b->right_cover - b->left_cover, f.h - b->bottom_cover - b->top_cover);
        r->compression_depth = 0.0;
    } else {
        r->compression_depth = r->effective_depth = larger;
        r->lever_arm = 2.0 / 3.0 * larger;
    }
}

// Step 8: strain state and lever arm of the designed combination, from
// the engine's state. A limit state whose two concrete strains lie within
// 0.1 per mille is uniform; a state under the design forces
// (under_forces) only when they are equal (within 0.001, as the angle
// takes it), else it keeps the engine's lever values. 0, or 5 when the
// engine found no resultants of the strain state.
int Strain_State_And_Lever_Arm(Calc21_Block *b, Ziruri_Section *section, Ziruri_Group *handles[MSQ_HANDLE_COUNT],
                               int i, const Calc21_Design_Forces &f, bool under_forces)
{
    Calc21_Result *r = &b->results[i];
    const double forces[3] = {f.n, f.m_y, f.m_z};
    if (Calc21_All_Below(forces, CALC21_ZERO)) {
        r->strain_c1 = r->strain_c2 = r->strain_s_min = r->strain_s_max = 0.0;
        r->zero_line_angle = 0.0;
        r->lever_arm = r->effective_depth = std::max(CALC21_STATE.frame.h, CALC21_STATE.frame.b);
        r->compression_depth = 0.0;
        return 0;
    }
    Calc21_Strain_State_Into_Result(r, section, CALC21_STATE.result);
    if (i == 0)
        Calc21_Copy_Point_Values(b, section, handles, CALC21_STATE.result);
    // The resultants of the state with the result's areas: the design left
    // its designed groups at their unscaled areas (the scale is its result).
    Calc21_Areas_Into_Groups(b, handles, r->group_area);
    if (Calc21_Plane_Resultants(r) != 0)
        return 5;
    Lever_Values_Into_Result(r);
    if (std::fabs(r->strain_c1 - r->strain_c2) < (under_forces ? 0.001 : 0.1))
        Uniform_Strain(b, handles, under_forces, r);
    return 0;
}

// The design's engine load factor over the factor it designs for: a
// design (kind 4, for the row's factor) that ends at its least scale, or
// the safety check of areas that cannot be raised (kind 3, for the
// factored forces), may carry more than the forces; its state is then the
// state of that capacity, not the one under the forces.
double Capacity_Over_Forces(const Calc21_Combination_Row &row, int code)
{
    const double load_factor = CALC21_STATE.result[ZIRURI_R_LOAD_FACTOR];
    return code == 5 ? load_factor : load_factor / row.factor;
}

// The strain state under the design forces with the given areas (cm2 per
// group, each group's bars or lines sharing it evenly),
// into the engine's result, where step 8 takes it from. false when the
// section has no equilibrium state under those forces.
bool State_Under_Design_Forces(const Calc21_Block *b, Ziruri_Group *handles[MSQ_HANDLE_COUNT],
                               const Calc21_Design_Forces &f, const double *areas)
{
    Calc21_Section_State &s = CALC21_STATE;
    Calc21_Areas_Into_Groups(b, handles, areas);
    double *in = s.force_input;
    std::fill(in, in + CALC21_INPUT_VALUES, 0.0);
    in[0] = f.n;
    in[1] = f.m_y;
    in[2] = f.m_z;
    CALC21_ANALYSE(2, in, s.result);
    return !Calc21_Forces_Analysis_Failed(in, s.result) && !Calc21_All_Below(s.result + ZIRURI_R_FORCES, CALC21_ZERO);
}

// The printed state belongs to the printed areas: where a minimum
// reinforcement, or the groups' base areas A_s0 that every result keeps at
// the end of the design, raised the areas of the design (cm2, `designed`),
// the state is the one under the design forces with the raised areas (a
// raised row carries more than its forces). 0 (also for a
// row of the old global safety factor, whose state is a limit state, and
// for a failed row), -1 no state under the forces with those areas, or
// the code of step 8.
int State_Of_Final_Areas(Calc21_Block *b, Ziruri_Section *section, Ziruri_Group *handles[MSQ_HANDLE_COUNT], int i,
                         const Calc21_Design_Forces &f, const double *designed)
{
    const Calc21_Result &r = b->results[i];
    const int groups = Group_Count(b);
    if (!f.own_factor || std::any_of(r.group_area, r.group_area + groups, [](double a) { return a < -0.1; }))
        return 0;
    double printed[CALC21_MAX_GROUPS] = {};
    bool changed = false;
    for (int k = 0; k < groups; ++k) {
        printed[k] = std::max(r.group_area[k], b->groups[k].base_area);
        changed = changed || std::fabs(printed[k] - designed[k]) > CALC21_ZERO;
    }
    if (!changed)
        return 0;
    if (!State_Under_Design_Forces(b, handles, f, printed))
        return -1;
    return Strain_State_And_Lever_Arm(b, section, handles, i, f, true);
}

// A one-axis design whose strain state puts the tension on the side that
// the moment of its axis compresses (theta: the direction in which the
// strains rise; 90 deg tension at z = H from +My, 180 deg at -y from +Mz).
bool Tension_On_The_Wrong_Side(int mode, double angle, double m_y, double m_z)
{
    if (mode == 1)
        return (angle > 0.0 && angle < 180.0 && m_y < 0.0) || (angle >= 180.0 && angle < 360.0 && m_y > 0.0);
    if (mode == 2)
        return (angle > 90.0 && angle < 270.0 && m_z < 0.0) || ((angle <= 90.0 || angle >= 270.0) && m_z > 0.0);
    return false;
}

// Whether the group areas [cm2] carry the row's forces (with the added
// moments of the minimum eccentricity) as the safety check of fixed
// areas decides it (Calc21_Safety_Iteration: a load factor of 0.995).
// The engine's last result and forces stay as they were; the groups are
// left at these areas.
bool Areas_Carry(const Calc21_Block *b, Ziruri_Group *handles[MSQ_HANDLE_COUNT], const Calc21_Combination_Row &row,
                 const Calc21_Design_Forces &f, const double *areas)
{
    Calc21_Section_State &s = CALC21_STATE;
    Ziruri_Result kept_result;
    double kept_input[CALC21_INPUT_VALUES];
    std::copy(std::begin(s.result), std::end(s.result), std::begin(kept_result));
    std::copy(std::begin(s.force_input), std::end(s.force_input), std::begin(kept_input));
    Calc21_Areas_Into_Groups(b, handles, areas);
    Calc21_Combination_Row designed = row;
    designed.m_y += f.delta_m_y;
    designed.m_z += f.delta_m_z;
    const bool carries = Calc21_Safety_Iteration(&designed, row.factor, 0.0, nullptr, s.result) == 0;
    std::copy(std::begin(kept_result), std::end(kept_result), std::begin(s.result));
    std::copy(std::begin(kept_input), std::end(kept_input), std::begin(s.force_input));
    return carries;
}

// Small areas: beside a group of at least 0.05 cm2 the areas below it go,
// when the areas left carry the row all the same. Areas that the row
// needs stay: without them the result would not carry its forces (nor
// balance its strain state).
void Drop_Small_Areas(const Calc21_Block *b, Ziruri_Group *handles[MSQ_HANDLE_COUNT],
                      const Calc21_Combination_Row &row, Calc21_Result *r, const Calc21_Design_Forces &f, int groups)
{
    const double *a = r->group_area;
    if (std::none_of(a, a + groups, [](double v) { return v >= SMALL_AREA; }))
        return;
    double left[CALC21_MAX_GROUPS];
    std::copy(a, a + CALC21_MAX_GROUPS, left);
    bool dropped = false;
    for (int k = 0; k < groups; ++k)
        if (left[k] > 0.0 && left[k] < SMALL_AREA) {
            left[k] = 0.0;
            dropped = true;
        }
    if (!dropped)
        return;
    if (Areas_Carry(b, handles, row, f, left))
        std::copy(left, left + groups, r->group_area);
    else
        Calc21_Areas_Into_Groups(b, handles, r->group_area);
}

} // namespace

int Calc21_Arrangement_Mode(int section_kind, int block_mode, int flags, double n, double m_y, double m_z, double h,
                            double b, int mode)
{
    if (mode == -1)
        mode = block_mode;
    if (flags & CALC21_FLAG_COMPRESSED)
        return 0;
    if (mode <= 0)
        return mode; // ranks as given, or all groups on one rank
    if (flags & CALC21_FLAG_TENSION)
        return 0;
    const bool axial = std::fabs(n) > TOL;
    // Relative eccentricities [m / cm]; without axial force the moments.
    const double e = axial ? std::fabs(n) : 1.0;
    const double a_z = b > 0.0 ? std::fabs(m_z) / e / b : 0.0;
    const double a_y = h > 0.0 ? std::fabs(m_y) / e / h : 0.0;
    if (a_z <= TOL && a_y <= TOL)
        return 0;
    const bool equal = std::fabs(a_y - a_z) < 0.0001;
    if (section_kind == 0) {
        if (equal)
            return 0;
        if (axial) {
            if (a_z < a_y && a_z >= 0.8 * a_y)
                return 0;
            if (a_z < 0.2 * a_y)
                return 1;
            if (a_z > a_y && a_y >= 0.8 * a_z)
                return 0;
            if (a_y < 0.2 * a_z)
                return 2;
        } else {
            if (a_y < a_z && a_y < 0.2 * a_z)
                return 2;
            if (a_z < a_y && a_z < 0.2 * a_y)
                return 1;
        }
        return 3;
    }
    if (equal)
        return 0;
    if (axial) {
        if (a_z < a_y && a_z >= 0.8 * a_y)
            return 0;
        if (a_z > a_y && (a_y >= 0.8 * a_z || a_y < 0.2 * a_z))
            return 0;
    } else if (a_z > a_y && a_y < 0.2 * a_z) {
        return 0;
    }
    return 1;
}

namespace {

// A design on the largest ratio whose load factor stays below the row's
// factor, or whose ranks ran out on it without carrying: the same design
// (arrangement, ranks, forces) again without that limit tells whether
// more reinforcement would carry the combination. The
// ratio [%] of that design's areas (groups above the reached rank at their
// start areas) to A_c when it carries the combination and lies beyond the
// largest ratio; 0 when it does not carry either (the section has no
// solution at any ratio). The result, the required areas and the limit
// are left as they were.
double Ratio_Beyond_Limit(Calc21_Block *b, const Calc21_Combination_Row &row, Calc21_Result *r,
                          const Calc21_Design_Forces &f, int point_groups, int highest, int mode,
                          Ziruri_Group *handles[MSQ_HANDLE_COUNT])
{
    const double limit = b->max_reinforcement_ratio;
    if (!(b->concrete_area > 0.0) || limit >= 100.0 - TOL)
        return 0.0;
    Calc21_Section_State &s = CALC21_STATE;
    const Calc21_Result kept = *r;
    double required[CALC21_MAX_GROUPS];
    std::copy(std::begin(s.required_areas), std::end(s.required_areas), std::begin(required));
    b->max_reinforcement_ratio = 100.0;
    std::fill(std::begin(s.required_areas), std::end(s.required_areas), 0.0);
    int rank = 1;
    const int code = Calc21_Design_Reinforcement(b, &row, r, f.e_rel_root, 0.0, point_groups, highest, f.centric_law,
                                                 mode, handles, &rank, f.delta_m_y, f.delta_m_z);
    double ratio = 0.0;
    // Code 0: the design of a rank with its load factor; code 5: every
    // rank filled, and the safety check of the areas found that they carry.
    const bool carries = !(r->flags & (CALC21_FLAG_NO_SOLUTION | CALC21_FLAG_ITERATIONS)) &&
                         (code == 5 || (code == 0 && r->factor >= row.factor * (1.0 - TOL)));
    if (carries) {
        double areas[CALC21_MAX_GROUPS] = {}; // cm2
        for (int k = 0; k < Group_Count(b); ++k)
            areas[k] = b->groups[k].rank > rank ? CALC21_START_AREAS[k] : s.required_areas[k];
        ratio = Result_Ratio(b, areas);
    }
    b->max_reinforcement_ratio = limit;
    *r = kept;
    std::copy(std::begin(required), std::end(required), std::begin(s.required_areas));
    return Msq_Beyond_Max_Ratio(ratio, limit) ? ratio : 0.0;
}

// A row that failed: on the largest ratio when its layout without the
// limit carries the combination (flag 0x2 with that layout's ratio,
// instead of the exhausted load factor), then the failure marking.
void Fail_On_Ratio_Or_Mark(Calc21_Block *b, Calc21_Result *r, const Calc21_Combination_Row &row, double unlimited)
{
    if (unlimited > 0.0) {
        r->flags = (r->flags & ~CALC21_FLAG_CAPACITY) | CALC21_FLAG_MAX_RATIO | CALC21_FLAG_NO_SOLUTION;
        r->ratio_unlimited = unlimited;
        r->ratio_limit = b->max_reinforcement_ratio;
    }
    Calc21_Mark_Failed(r, row);
}

// The row's areas as its result will hold them (after a minimum, every
// group at least at its base area) beyond the largest ratio: the row fails
// on the ratio with the ratio of those areas, as a design beyond it does.
// A minimum, or the base area of a group that the design did not need,
// may take a row that its design kept within the largest ratio beyond it.
// Returns true when it failed.
bool Fail_Beyond_Limit(Calc21_Block *b, Calc21_Result *r, const Calc21_Combination_Row &row)
{
    if (!(b->concrete_area > 0.0) || (r->flags & CALC21_FLAG_NO_SOLUTION))
        return false;
    const double ratio = Result_Ratio(b, r->group_area);
    if (!Msq_Beyond_Max_Ratio(ratio, b->max_reinforcement_ratio))
        return false;
    Fail_On_Ratio_Or_Mark(b, r, row, ratio);
    return true;
}

} // namespace

int Calc21_Design_Row(Calc21_Block *b, Ziruri_Section *section, Ziruri_Group *handles[MSQ_HANDLE_COUNT], int i,
                      bool min_row)
{
    Calc21_Section_State &s = CALC21_STATE;
    const Calc21_Section_Frame &frame = s.frame;
    const Calc21_Combination_Row &row = b->design_list.rows[i];
    Calc21_Result *r = &b->results[i];
    const int groups = Group_Count(b);
    Calc21_Design_Forces f;
    Calc21_Combination_Forces(b, handles, row, r, &f);
    int mode = -1;
    int retries = 0; // a one-axis design is computed again biaxially once
    r->ratio_unlimited = r->ratio_limit = 0.0;
    // The ratio of the design's own layout without the limit when that
    // carries the combination beyond the largest ratio, the smaller of the
    // arrangements tried (0: none found).
    double unlimited = 0.0;
    auto note_unlimited = [&unlimited](double beyond) {
        if (beyond > 0.0 && (unlimited == 0.0 || beyond < unlimited))
            unlimited = beyond;
    };
    for (;;) {
        mode = Calc21_Arrangement_Mode(b->section_kind, b->distribution_mode, r->flags, f.n, f.m_y, f.m_z, frame.h,
                                       frame.b, mode);
        std::copy(std::begin(s.saved_ranks), std::end(s.saved_ranks), std::begin(s.ranks));
        Calc21_Activate_Groups(b->section_kind, b->bar_layout, handles, b->first_bar_group, b->first_line_group, f.n,
                               f.m_y, f.m_z, &mode, groups, s.ranks, b->concrete_area, b->second_moment_y * 0.0001,
                               b->second_moment_z * 0.0001, b->centroid_y * 0.01, b->centroid_z * 0.01, nullptr);
        int highest = 0;
        for (int k = 0; k < groups; ++k) {
            b->groups[k].rank = s.ranks[k];
            highest = std::max(highest, s.ranks[k]);
        }
        r->strain_c1 = r->strain_s_max = r->strain_c2 = r->zero_line_angle = 0.0;
        std::fill(std::begin(s.required_areas), std::end(s.required_areas), 0.0);
        int rank = 1;
        const int code = Calc21_Design_Reinforcement(b, &row, r, f.e_rel_root, 0.0, frame.point_groups, highest,
                                                     f.centric_law, mode, handles, &rank, f.delta_m_y, f.delta_m_z);
        const bool may_retry = One_Axis(mode) && retries == 0;
        bool again = false;
        switch (code) {
        case 1:
            if (r->flags & CALC21_FLAG_NO_SOLUTION)
                Fail_On_Ratio_Or_Mark(b, r, row, unlimited);
            return 0;
        case 2:
            // The safety check of the fixed areas did not settle for a
            // one-axis arrangement: biaxially once, then the row fails.
            if (!may_retry) {
                Calc21_Fail_Row(r, row);
                return 0;
            }
            again = true;
            break;
        case 3:
        case 6:
            return code;
        case 7: { // nothing left to raise and the areas do not carry: a failed row
            // The ranks may have run out on the largest ratio: the same
            // design without it tells whether more steel would carry the
            // combination, and the ratio is then the reason.
            note_unlimited(Ratio_Beyond_Limit(b, row, r, f, frame.point_groups, highest, mode, handles));
            break;
        }
        case 4:
            break;
        default: {
            // The engine's load factor of the design (code 0) against the
            // row's factor: below it by more than the engine's precision,
            // the largest ratio the design may use does not carry the
            // forces, and the areas at that ratio are no design (however
            // little they fall short: a limit is never met by capping the
            // areas on it).
            if (code == 0 && f.own_factor && r->factor < row.factor * (1.0 - CALC21_FACTOR_PRECISION)) {
                r->flags |= CALC21_FLAG_CAPACITY | CALC21_FLAG_NO_SOLUTION;
                note_unlimited(Ratio_Beyond_Limit(b, row, r, f, frame.point_groups, highest, mode, handles));
                break;
            }
            if (f.own_factor) {
                r->factor = row.factor;
                if (min_row)
                    r->flags |= CALC21_FLAG_MINIMUM;
            }
            for (int k = 0; k < CALC21_MAX_GROUPS; ++k)
                r->group_area[k] = k < groups ? s.required_areas[k] : 0.0;
            // Areas that carry more than the forces: the printed state is
            // the one under the forces, in equilibrium with those areas.
            const bool under_forces = f.own_factor && Capacity_Over_Forces(row, code) > 1.0 + TOL;
            if (under_forces && !State_Under_Design_Forces(b, handles, f, s.required_areas)) {
                Calc21_Fail_Row(r, row);
                return 0;
            }
            const int lever = Strain_State_And_Lever_Arm(b, section, handles, i, f, under_forces);
            if (lever != 0)
                return lever;
            break;
        }
        }
        if (!again) {
            // Post-design checks.
            if (r->flags & (CALC21_FLAG_NO_SOLUTION | CALC21_FLAG_ITERATIONS)) {
                for (int k = 0; k < groups; ++k)
                    r->group_area[k] = 0.0;
            } else {
                for (int k = 0; k < groups; ++k)
                    if (b->groups[k].rank > rank) {
                        s.required_areas[k] = CALC21_START_AREAS[k];
                        r->group_area[k] = CALC21_START_AREAS[k];
                    }
            }
            if (Msq_Beyond_Max_Ratio(Result_Ratio(b, r->group_area), b->max_reinforcement_ratio))
                r->flags |= CALC21_FLAG_MAX_RATIO;
        }
        if (!again && !min_row) {
            if (r->flags & (CALC21_FLAG_NO_SOLUTION | CALC21_FLAG_ITERATIONS | CALC21_FLAG_CAPACITY)) {
                if (!may_retry) {
                    if (r->flags & CALC21_FLAG_NO_SOLUTION)
                        Fail_On_Ratio_Or_Mark(b, r, row, unlimited);
                    return 0;
                }
                again = true;
            } else if (!f.own_factor && r->factor < 1.749) {
                if (may_retry) {
                    again = true;
                } else if (r->factor < 1.0) {
                    Calc21_Fail_Row(r, row);
                    return 0;
                }
            } else if (may_retry && r->strain_s_max > 0.0 && r->strain_c2 > 2.0 * r->strain_s_max) {
                again = true;
            } else if (may_retry && f.n > TOL && Tension_On_The_Wrong_Side(mode, r->zero_line_angle, f.m_y, f.m_z)) {
                again = true;
            }
        }
        if (!again)
            break;
        // Computed again from the design forces on, biaxially; the load
        // factor and the concrete law stay.
        ++retries;
        mode = 0;
        r->flags &= CALC21_FLAG_CENTRIC_LAW;
        r->flags2 = 0;
        Calc21_Form_Design_Forces(b, row, r, &f);
    }
    if (r->flags & CALC21_FLAG_NO_SOLUTION) {
        Fail_On_Ratio_Or_Mark(b, r, row, unlimited); // no minimum and no envelope of a failed row
        return 0;
    }
    // The small-area rule goes first, so that it cannot take back what the
    // minimum reinforcement spreads over many bars.
    Drop_Small_Areas(b, handles, row, r, f, groups);
    double designed[CALC21_MAX_GROUPS];
    std::copy(std::begin(r->group_area), std::end(r->group_area), std::begin(designed));
    Calc21_Minimum_Reinforcement(b, handles, i, f);
    if (Fail_Beyond_Limit(b, r, row))
        return 0; // no envelope of a failed row
    const int state = State_Of_Final_Areas(b, section, handles, i, f, designed);
    if (state < 0) {
        Calc21_Fail_Row(r, row);
        return 0;
    }
    if (state > 0)
        return state;
    for (int k = 0; k < groups; ++k)
        b->group_areas[k][0] = std::max(b->group_areas[k][0], r->group_area[k]);
    return 0;
}

int Calc21_Design_Combinations(Calc21_Block *b, Ziruri_Section *section, Ziruri_Group *handles[MSQ_HANDLE_COUNT])
{
    Calc21_Combination_List &list = b->design_list;
    if (list.count > 0 && (!list.rows || !b->results))
        return 1;
    const int first_min_row = Calc21_Has_Cracking_Rows(b) ? list.count - 4 : list.count;
    CALC21_STATE.ordinary_rows = first_min_row;
    Characteristic_Steel steel(b, handles);
    for (int i = 0; i < list.count; ++i) {
        const bool min_row = i >= first_min_row;
        if (i == first_min_row) {
            Calc21_Prune_Cracking_Rows(b, i);
            if (i >= list.count)
                break;
            steel.Switch_On();
        }
        const int code = Calc21_Design_Row(b, section, handles, i, min_row);
        if (code != 0)
            return code;
    }
    return 0;
}
