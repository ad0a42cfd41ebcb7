// model_21_setters.cpp - setters of the member-21 record for programs that
// set one up themselves; each ends with the check of what it set.
#include <algorithm>
#include <cmath>

#include "beton/bemessung/model_21.h"
#include "beton/bemessung/model_21_internal.h"

// The fields are stored before the check runs, so a failing result does not mean that the record
// kept its former values.
int Model21_Set_Strain_Crack_Data(Model21_Section *record, int crack_mode, const int options[4], double factor,
                                  double factor_limit, double value, double crack_value, int option_8)
{
    if (!record)
        return 1;
    Model21_Section *r = record;
    r->crack_method = crack_mode;
    // Without options the four choices keep what the record already holds.
    if (options) {
        r->environment_class = options[0];
        r->bond_class = options[1];
        r->kc_choice = options[2];
        r->k_choice = options[3];
    }
    r->fct_ratio_first_crack = factor;
    r->fct_ratio_final_crack = factor_limit;
    // The argument value has two uses: with crack_mode 1 and value 0.3, wk becomes 0.3 and the
    // permissible strain stays as it was; with crack_mode 0 the 0.3 goes to the permissible strain
    // and wk is cleared, so no width of an earlier call remains. A negative mode leaves both
    // fields alone.
    if (crack_mode > 0) {
        r->wk = value;
    } else if (crack_mode == 0) {
        r->permissible_steel_strain = value;
        r->wk = 0.0;
    }
    r->restraint_force = crack_value;
    r->keep_min_fct = option_8;
    return Model21_Check_Strain_Crack_Data(r, nullptr);
}

int Model21_Set_Fatigue_Limit(Model21_Section *record, double limit)
{
    if (!record)
        return 1;
    record->fatigue_range = limit;
    return Model21_Check_Fatigue_Data(record, nullptr);
}

int Model21_Set_Stress_Limits(Model21_Section *record, double concrete_limit, double steel_limit)
{
    if (!record)
        return 1;
    record->concrete_limit = concrete_limit;
    record->steel_limit = steel_limit;
    return Model21_Normalise_List_One(record);
}

int Model21_Set_Shear_Data(Model21_Section *record, int n, const double *factors, const double *v_y,
                           const double *v_z, const double *t, const int ints[12], const double values[4])
{
    if (!record)
        return 1;
    Model21_Section *r = record;
    if (ints) {
        // The order of this table is the contract of ints: entry i of the caller lands in
        // fields[i], so moving an entry changes what existing callers set.
        int *const fields[12] = {&r->shear_on,       &r->shear_lever_mode, &r->shear_member_type, &r->link_steel,
                                 &r->min_links_on,   &r->shear_option_2,   &r->joint_on,          &r->shear_option_3,
                                 &r->shear_cover_mode, &r->shear_option_5, &r->v_min_on,          &r->simple_strut_angle};
        for (int i = 0; i < 12; ++i)
            *fields[i] = ints[i];
        // Has to follow the loop, because it replaces the min_links_on just taken from ints[4] by
        // one derived from the member type in ints[2]: type 0 gives 1 and type 1 gives 0, whatever
        // the caller passed.
        if (r->materials.new_codes)
            r->min_links_on = r->shear_member_type < 1 ? 1 : 0;
    }
    if (values) {
        r->strut_angle = values[0];
        r->shear_long_cover = values[1];
        r->shear_long_reinforcement = values[2];
        r->torsion_wall_thickness = values[3];
    }
    Calc21_Combination_List &list = r->design_list;
    // Fills rows the list already has and adds none. With 3 rows, n = 5 gives 3 and n = -1 gives
    // 0; a null rows pointer also gives 0. Surplus entries are dropped without an error.
    const int rows = std::min(std::max(n, 0), list.rows ? list.count : 0);
    for (int i = 0; i < rows; ++i) {
        Calc21_Combination_Row &row = list.rows[i];
        // A null array keeps its column as it was; a given one must hold at least rows entries.
        if (factors)
            row.factor_3 = factors[i];
        if (v_y)
            row.v_y = v_y[i];
        if (v_z)
            row.v_z = v_z[i];
        if (t)
            row.t = t[i];
    }
    return Model21_Normalise_Loads(r);
}

int Model21_Set_Design_Parameters(Model21_Section *record, int standard_switch, int bending_option_1,
                                  int bending_option_2, int layer_code_5, double amount_5, int layer_code_6,
                                  double amount_6, double bending_value, int group_count, const int *ranks,
                                  const double *values_1, const double *values_2, const double *values_3,
                                  double concrete_strain_limit, double steel_strain_limit, double strain_value_3,
                                  int strain_switch, int crack_flag, int fatigue_flag, int stress_flag,
                                  int fire_flag, int bending_option_3)
{
    // Both tests come before the first assignment, so a refused call leaves the record unchanged.
    if (!record || group_count < 0 || group_count > CALC21_MAX_GROUPS)
        return 1;
    if (group_count > 0 && (!ranks || !values_1 || !values_2 || !values_3))
        return 1;
    Model21_Section *r = record;
    r->calc_kind = standard_switch;
    r->bending_option_1 = bending_option_1;
    r->use_min_eccentricity = bending_option_2;
    r->min_value_is_ratio = layer_code_5;
    r->min_reinforcement_option = amount_5;
    r->max_value_is_ratio = layer_code_6;
    r->max_reinforcement = amount_6;
    r->start_links = bending_value;
    r->group_count = group_count;
    // Rows from group_count on, and other fields of a row such as bar_diameter, keep their former
    // content.
    for (int i = 0; i < group_count; ++i) {
        Calc21_Group_Row &g = r->groups[i];
        g.active = ranks[i];
        g.base_area = values_1[i];
        g.max_area = values_2[i];
        g.group_factor = values_3[i];
    }
    r->strain_concrete_limit = concrete_strain_limit;
    r->strain_steel_limit = steel_strain_limit;
    r->strain_value_3 = strain_value_3;
    r->strain_switch = strain_switch;
    r->crack_on = crack_flag;
    r->fatigue_on = fatigue_flag;
    r->stress_switch = stress_flag;
    r->fire_on = fire_flag;
    r->distribution_mode = bending_option_3;
    return Model21_Check_Parameters(r, nullptr);
}
