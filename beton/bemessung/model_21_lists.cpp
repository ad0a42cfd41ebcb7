// model_21_lists.cpp - load rows and check lists of the member-21 record:
// the row normalisation, the list activity rule, the crack and fatigue
// data, the stress and fire lists, the load normalisation and the
// normalisation after reading an older file.
#include <cmath>

#include "beton/bemessung/model_15.h"
#include "beton/bemessung/model_21.h"
#include "beton/bemessung/model_21_internal.h"

namespace {

// Prepares a record's load rows and check lists, changing them in place. Single rows pass through
// the force-record functions, which normalise one row each; Model21_Check_Lists does the same for
// the whole design list and then runs the crack, fatigue and stress steps. Those steps share
// Model21_List_Activity, which turns a requested check into off, on without loads, or on with
// loads, and only then are limits tested. Model21_Check_Parameters runs the list steps again, so
// they have to accept data that was already normalised.
constexpr double TOL = 0.001;

bool Small(double value)
{
    return std::fabs(value) < TOL;
}

bool Row_Exists(const Calc21_Combination_List *list, int index)
{
    return list && list->rows && index >= 0 && index < list->count;
}

// Signs of factors are dropped first, so -1.35 becomes 1.35. A loaded first group with factor 0
// keeps the 0 here, since only an unloaded one is set to 1.
void Normalise_Row(Calc21_Combination_Row *r)
{
    r->factor = std::fabs(r->factor);
    r->factor_2 = std::fabs(r->factor_2);
    r->factor_3 = std::fabs(r->factor_3);
    if (Small(r->n_2) && Small(r->m_y_2) && Small(r->m_z_2))
        r->factor_2 = 0.0;
    if (Small(r->n) && Small(r->m_y) && Small(r->m_z))
        r->factor = 1.0;
    // The shear factor depends on its own three values: with all near zero it is 0, with v_z = 20
    // and no factor it becomes 1.75.
    if (Small(r->v_y) && Small(r->v_z) && Small(r->t))
        r->factor_3 = 0.0;
    else if (r->factor_3 < TOL)
        r->factor_3 = 1.75;
}

bool Loaded(const Calc21_Combination_Row &r, Model21_List_Use use)
{
    const bool forces = !Small(r.n) || !Small(r.m_y) || !Small(r.m_z);
    if (use == MODEL21_LIST_FATIGUE)
        return forces || !Small(r.v_y) || !Small(r.v_z) || !Small(r.t);
    return forces;
}

} // namespace

void Model21_List_Activity(int *flag, Calc21_Combination_List *list, Model21_List_Use use)
{
    if (*flag <= 0)
        return;
    if (!list->rows) {
        *flag = 0;
        return;
    }
    *flag = 1;
    // The walk ends at the first loaded row, so factors in later rows stay as entered. The test is
    // signed: a factor of -1.35 becomes 1.0 here, not 1.35.
    for (int i = 0; i < list->count; ++i) {
        Calc21_Combination_Row &r = list->rows[i];
        if (r.factor < TOL)
            r.factor = 1.0;
        if (Loaded(r, use)) {
            *flag = 2;
            return;
        }
    }
}

int Model21_Normalise_Force_Record(Calc21_Combination_List *list, int index)
{
    if (!Row_Exists(list, index))
        return 1;
    Normalise_Row(&list->rows[index]);
    list->moment_reference = 1;
    return 0;
}

int Model21_Set_Force_Record(Calc21_Combination_List *list, int index, double factor, double n, double m_y,
                             double m_z, double factor_2, double n_2, double m_y_2, double m_z_2, double factor_3,
                             double v_y, double v_z, double t)
{
    if (!Row_Exists(list, index))
        return 1;
    // The values follow the field order of the row, positions 0 to 11. The list does not grow; the
    // row must already exist.
    list->rows[index] = Calc21_Combination_Row{factor, n, m_y, m_z, factor_2, n_2, m_y_2, m_z_2, factor_3, v_y, v_z, t};
    return Model21_Normalise_Force_Record(list, index);
}

int Model21_Check_Strain_Crack_Data(Model21_Section *record, FILE *stream)
{
    if (!record)
        return 0;
    Model21_Section *r = record;
    r->permissible_steel_strain = std::fabs(r->permissible_steel_strain);
    r->fct_ratio_first_crack = std::fabs(r->fct_ratio_first_crack);
    r->fct_ratio_final_crack = std::fabs(r->fct_ratio_final_crack);
    // Other values of calc_kind leave the global at whatever an earlier call set.
    if (r->calc_kind == 0)
        MODEL21_CRACK_FACTOR = 0.7;
    else if (r->calc_kind == 4)
        MODEL21_CRACK_FACTOR = 1.0;
    // Remembered because the activity rule may clear the flag. A check switched off that way skips
    // the ratio defaults below, while one that was off from the start still gets them.
    const bool was_on = r->crack_on > 0;
    Model21_List_Activity(&r->crack_on, &r->crack_list, MODEL21_LIST_FORCES);
    if (was_on && r->crack_on == 0)
        return 0; // on without a row array: switched off
    if (r->fct_ratio_first_crack < TOL)
        r->fct_ratio_first_crack = 1.0;
    // Needs the first ratio already defaulted: 0 and 0.5 become 1.0 and 1.0. With kc_choice above
    // 1 the final ratio stays as entered.
    if (r->kc_choice <= 1 && r->fct_ratio_final_crack < r->fct_ratio_first_crack)
        r->fct_ratio_final_crack = r->fct_ratio_first_crack;
    if (r->crack_on == 0)
        return 0;
    if (r->crack_method == 0 && r->permissible_steel_strain < TOL) {
        Model21_Error(stream, "Fehler: Stahldehnung");
        return 1;
    }
    // wk is not made positive beforehand, so a negative width fails too, unlike the steel strain
    // above.
    if (r->crack_method > 0 && r->wk < TOL) {
        Model21_Error(stream, "Fehler: Rissbreite");
        return 1;
    }
    return 0;
}

int Model21_Check_Fatigue_Data(Model21_Section *record, FILE *stream)
{
    if (!record)
        return 0;
    Model21_List_Activity(&record->fatigue_on, &record->fatigue_list, MODEL21_LIST_FATIGUE);
    if (record->fatigue_on == 0)
        return 0;
    // Also tested when the list has no loaded row, because the flag is then 1 and not 0.
    if (record->fatigue_range < TOL) {
        Model21_Error(stream, "Fehler: Schwingbreite");
        return 1;
    }
    return 0;
}

int Model21_Normalise_List_One(Model21_Section *record)
{
    if (!record)
        return 0;
    record->steel_limit = std::fabs(record->steel_limit);
    record->concrete_limit = std::fabs(record->concrete_limit);
    Model21_List_Activity(&record->stress_switch, &record->stress_list, MODEL21_LIST_FORCES);
    return 0;
}

int Model21_Normalise_List_Two(Model21_Section *record)
{
    if (record)
        Model21_List_Activity(&record->fire_on, &record->fire_list, MODEL21_LIST_FORCES);
    return 0;
}

int Model21_Normalise_Loads(Model21_Section *record)
{
    if (!record)
        return 0;
    Model21_Section *r = record;
    Calc21_Combination_List &list = r->design_list;
    for (int i = 0; list.rows && i < list.count; ++i) {
        Calc21_Combination_Row &row = list.rows[i];
        row.factor_3 = std::fabs(row.factor_3);
        // Unlike Normalise_Row, a row without shear or torsion gets 1.75 here, even if it held
        // 1.5.
        if (row.factor_3 < TOL || (Small(row.v_y) && Small(row.v_z) && Small(row.t)))
            row.factor_3 = 1.75;
    }
    // With new_codes 0, codes 3 to 12 and those from 14 up fall back to 2.
    if (r->materials.new_codes == 0 && r->link_steel > 2 && r->link_steel != 13)
        r->link_steel = 2;
    if (r->shear_member_type == 0)
        r->shear_option_2 = 0;
    if (r->shear_long_cover < 0.0)
        r->shear_long_cover = 0.0;
    if (r->shear_long_reinforcement < 0.0)
        r->shear_long_reinforcement = 0.0;
    return 0;
}

int Model21_Check_Lists(Model21_Section *record)
{
    if (!record)
        return 1;
    Model21_Section *r = record;
    Calc21_Combination_List &list = r->design_list;
    if (r->section_kind >= 0 && r->section_kind <= 2)
        list.moment_reference = 1;
    const int rows = list.rows ? list.count : 0;
    // Must come before the normalisation, which would otherwise have its factors overwritten. The
    // mark is global and cleared even for an empty list, so one call uses it up.
    if (CODE_CHANGE_PENDING) {
        for (int i = 0; i < rows; ++i) {
            list.rows[i].factor = 0.0;
            list.rows[i].factor_3 = 1.75;
        }
        CODE_CHANGE_PENDING = 0;
    }
    if (rows > 0) {
        for (int i = 0; i < rows; ++i) {
            Calc21_Combination_Row &row = list.rows[i];
            if (r->materials.new_codes == 0) {
                Normalise_Row(&row);
            } else {
                // With new codes the entered factors are discarded and the second force group is
                // emptied.
                row.factor = row.factor_3 = 1.0;
                row.factor_2 = row.n_2 = row.m_y_2 = row.m_z_2 = 0.0;
            }
        }
        list.moment_reference = 1;
    }
    // Without a stream, errors appear at most as message boxes.
    const int crack = Model21_Check_Strain_Crack_Data(r, nullptr);
    const int fatigue = Model21_Check_Fatigue_Data(r, nullptr);
    Model21_Normalise_List_One(r);
    return (crack || fatigue) ? 1 : 0;
}
