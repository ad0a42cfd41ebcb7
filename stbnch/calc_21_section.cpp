// calc_21_section.cpp - the calculation of one general section: the
// preparation (code, section frame, section values, the laws as built),
// the loop over the rows of the design list for the calculation kind, and
// the closing steps.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "didivaze/xziruri_default_laws.h"
#include "didivaze/xziruri_section_values.h"
#include "stbnch/calc_21_fire.h"
#include "stbnch/calc_21_plausibility.h"
#include "stbnch/calc_21_section_internal.h"
#include "stbnch/check_21_service.h"

int Calc21_Prepare_Calculation(Calc21_Block *b, Ziruri_Section *section, Ziruri_Group *handles[MSQ_HANDLE_COUNT])
{
    Calc21_Section_State &s = CALC21_STATE;
    const Material_Set &m = b->materials;
    s.en_code = m.ec2 || m.ec2_bridge ? 1 : 0;
    s.ecc_limit = s.en_code ? 0.35 : 0.3;
    s.min_option = 0;
    if (m.new_codes && b->calc_kind == 0 && !CALC21_PLAIN_CONCRETE && b->min_reinforcement_option > 0.1)
        s.min_option = static_cast<int>(b->min_reinforcement_option);
    const int groups = std::clamp(b->group_count, 0, CALC21_MAX_GROUPS);
    for (int k = 0; k < groups; ++k)
        s.saved_ranks[k] = b->groups[k].rank;
    if (Calc21_Prepare_Frame(b, handles) != 0)
        return 1;
    std::fill(s.force_input, s.force_input + CALC21_INPUT_VALUES, 0.0);
    std::fill(s.strain_input, s.strain_input + CALC21_INPUT_VALUES, 0.0);
    std::fill(s.result, s.result + ZIRURI_RESULT_SIZE, 0.0);
    const Ziruri_Group *outline = Calc21_Handle(handles, b->outline_group);
    const Ziruri_Group *first_bar = groups > 0 ? Calc21_Handle(handles, b->first_bar_group) : nullptr;
    for (double *copy : s.outline_law)
        Ziruri_Get_Law_Params(copy, outline);
    for (double *copy : s.steel_law)
        Ziruri_Get_Law_Params(copy, first_bar);
    // Section values of the concrete: the second moments about the axes
    // through the centroid parallel to y and z, scaled as the block keeps
    // them (m4 x 10000).
    Ziruri_Section_Values v{};
    Ziruri_Compute_Section_Values(section, ZIRURI_SELECT_CONCRETE, 2, &v);
    b->concrete_area = v.area;
    b->centroid_y = v.centroid_y * 100.0;
    b->centroid_z = v.centroid_z * 100.0;
    b->second_moment_y = (v.second_moment_y - v.area * v.centroid_z * v.centroid_z) * 10000.0;
    b->second_moment_z = (v.second_moment_z - v.area * v.centroid_y * v.centroid_y) * 10000.0;
    std::fill(std::begin(s.point_stresses), std::end(s.point_stresses), 0.0);
    std::fill(std::begin(s.point_strains), std::end(s.point_strains), 0.0);
    return 0;
}

namespace {

// The safety check or the strain state of every row; 0, or the code that
// ends the calculation.
int Row_Loop(Calc21_Block *b, Ziruri_Section *section, Ziruri_Group *handles[MSQ_HANDLE_COUNT])
{
    const Calc21_Combination_List &list = b->design_list;
    if (list.count > 0 && (!list.rows || !b->results))
        return 1;
    if (b->calc_kind == 2 && b->materials.new_codes) {
        // The plausibility step has switched the set to the service values
        // for the strain state. The set keeps one save of its values, so
        // the characteristic laws of every row could not switch on top of
        // it without losing the design values (and the creep would be
        // applied twice): the design values are put back first.
        Stbmat_Restore(&b->materials);
    }
    for (int i = 0; i < list.count; ++i) {
        Calc21_Design_Forces f;
        Calc21_Combination_Forces(b, handles, list.rows[i], &b->results[i], &f);
        const int code = b->calc_kind == 1 ? Calc21_Safety_Check_Row(b, section, handles, i, f)
                                           : Calc21_Strain_State_Row(b, section, handles, i);
        if (code != 0)
            return code;
    }
    return 0;
}

void Restore_Ranks(Calc21_Block *b)
{
    const int groups = std::clamp(b->group_count, 0, CALC21_MAX_GROUPS);
    for (int k = 0; k < groups; ++k)
        b->groups[k].rank = CALC21_SAVED_RANKS[k];
}

// The ultimate design: the reinforcement of every combination, its shear
// and torsion, the failure marks, the service checks and the fire steps,
// and at the end every designed area raised to its group's base area.
int Ultimate_Design(Calc21_Block *b, Ziruri_Section *section, Ziruri_Group *handles[MSQ_HANDLE_COUNT])
{
    const int groups = std::clamp(b->group_count, 0, CALC21_MAX_GROUPS);
    // Groups all given (A_s1 = A_s0: rank 0 with their areas) leave nothing
    // to raise: the design rows check what they carry. Without a group to
    // raise or to check there is nothing to design.
    if (std::none_of(b->groups, b->groups + groups,
                     [](const Calc21_Group_Row &g) { return g.rank > 0 || g.area > 0.0; }))
        return 1;
    for (int k = 0; k < groups; ++k)
        b->group_areas[k][0] = b->groups[k].base_area;
    if (Calc21_Has_Cracking_Rows(b))
        Calc21_Cracking_Moment_Rows(b);
    const int code = Calc21_Design_Combinations(b, section, handles);
    Restore_Ranks(b);
    if (code != 0)
        return code;
    if (b->shear_on)
        Calc21_Shear_Combinations(b, section, handles);
    if (!Calc21_Failure_Marks(b)) {
        const int checks = Calc21_Service_Checks(b, handles);
        if (checks != 0)
            return checks;
        const bool totals_failed =
            std::any_of(b->group_areas, b->group_areas + groups, [](const double *row) { return row[7] <= -0.1; });
        if (!totals_failed) {
            const int fire = Calc21_Fire_Steps(b, section, handles);
            if (fire != 0)
                return fire;
        }
    }
    for (int i = 0; i < b->design_list.count; ++i) {
        Calc21_Result &r = b->results[i];
        if (r.group_area[0] > -0.1)
            for (int k = 0; k < groups; ++k)
                r.group_area[k] = std::max(r.group_area[k], b->groups[k].base_area);
    }
    return 0;
}

} // namespace

int Calc21_Calculate_Section(Calc21_Block *b, Ziruri_Section *section, Ziruri_Group *handles[MSQ_HANDLE_COUNT],
                             FILE *, int)
{
    if (!b || !section || !handles)
        return 1;
    if (Calc21_Prepare_Calculation(b, section, handles) != 0)
        return 1;
    // The concrete groups get the laws as built back on every path.
    struct Laws_Back {
        Calc21_Block *b;
        Ziruri_Group **handles;
        ~Laws_Back() { Calc21_Set_Concrete_Laws(b, handles, CALC21_STATE.outline_law[0]); }
    } laws_back{b, handles};
    if (b->calc_kind == 0)
        return Ultimate_Design(b, section, handles);
    if (b->calc_kind == 4) {
        // The service and fatigue checks alone: on the base areas.
        for (int k = 0; k < std::clamp(b->group_count, 0, CALC21_MAX_GROUPS); ++k)
            b->group_areas[k][0] = b->groups[k].base_area;
        const int code = Calc21_Service_Checks(b, handles);
        Restore_Ranks(b);
        return code;
    }
    if (b->calc_kind != 1 && b->calc_kind != 2)
        return 1;
    const int code = Row_Loop(b, section, handles);
    if (code != 0)
        return code;
    Restore_Ranks(b);
    Calc21_Group_Totals(b);
    return 0;
}
