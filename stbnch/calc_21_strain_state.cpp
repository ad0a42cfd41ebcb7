// calc_21_strain_state.cpp - the strain state of one combination of a
// general section with given reinforcement (calc_kind 2): the strain plane
// in equilibrium with the row's forces under the characteristic laws of
// the materials.
#include <algorithm>
#include <cmath>

#include "stbnch/calc_21_section_internal.h"
#include "stbnch/msq_law_switch.h"

int Calc21_Strain_State_Row(Calc21_Block *b, Ziruri_Section *section, Ziruri_Group *handles[MSQ_HANDLE_COUNT],
                            int row_index)
{
    const Calc21_Combination_Row &row = b->design_list.rows[row_index];
    Calc21_Result *r = &b->results[row_index];
    Calc21_Given_Reinforcement(b, handles);
    r->factor = row.factor;
    double *in = CALC21_STATE.force_input;
    std::fill(in, in + CALC21_INPUT_VALUES, 0.0);
    in[0] = row.factor * row.n; // a factor of 0 gives no forces
    in[1] = row.factor * row.m_y;
    in[2] = row.factor * row.m_z;

    if (Calc21_All_Below(in, CALC21_ZERO)) {
        // No forces: no strain state with resultants (the engine's solve of
        // zero forces would only report its own tolerance).
        Calc21_Fail_Row(r, row);
        return 0;
    }
    const Calc21_Section_Frame &f = CALC21_STATE.frame;
    const int groups = std::clamp(b->group_count, 0, CALC21_MAX_GROUPS);
    if (Msq_Set_Characteristic_Laws(&b->materials, handles, b->outline_group, b->first_opening_group, f.openings,
                                    b->first_bar_group, groups, b->point_opening_group, f.point_openings,
                                    b->group_end, 0, 0) < 0)
        return 4; // the laws cannot be switched: no strain state with design values instead
    double *engine = CALC21_STATE.result;
    CALC21_ANALYSE(2, in, engine);
    Msq_Restore_Design_Laws(&b->materials, handles, b->outline_group, b->first_opening_group, f.openings,
                            b->first_bar_group, groups, b->point_opening_group, f.point_openings, b->group_end);
    if (Calc21_Forces_Analysis_Failed(in, engine))
        return 4;
    Calc21_Take_Strain_State(b, section, handles, row_index, engine,
                             !Calc21_All_Below(engine + ZIRURI_R_FORCES, CALC21_ZERO));
    return 0;
}
