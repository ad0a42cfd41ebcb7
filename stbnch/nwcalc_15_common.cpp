// nwcalc_15_common.cpp - lists, rows, pairs and governing combinations of
// the service-check drivers (nwcalc_15_internal.h).
#include "stbnch/nwcalc_15_internal.h"

#include <algorithm>

// Null stands for every case without rows (switch off, null list, null rows, count 0), so a caller
// that tests the pointer may read row 0.
const Calc15_Check_List *Nwcalc15_List(const Calc15_Block *b, const Calc15_Check_List *own, int switch_value)
{
    const Calc15_Check_List *list = nullptr;
    if (switch_value == 1)
        list = &b->bending_list;
    else if (switch_value == 2 || switch_value == 3)
        list = own;
    return list && list->rows && list->count > 0 ? list : nullptr;
}

void Nwcalc15_Row_Forces(const Calc15_Block *b, const Calc15_Check_List *list, int i, double *n, double *m)
{
    const Calc15_Combination_Row &r = list->rows[i];
    *n = r.n_1;
    *m = r.m_1;
    // The list is recognised by its address, so the caller's own list never gets the second force
    // pair added, whatever its factor_2.
    if (list == &b->bending_list && b->calc_kind == 4 && r.factor_2 > 0.001) {
        *n += r.n_2;
        *m += r.m_2;
    }
}

int Nwcalc15_Row_Direction(int i, int sub_rows)
{
    // With sub_rows 4, row 6 gives 6 % 4 = 2, not below 2, hence direction 1.
    return sub_rows > 1 && i % sub_rows >= sub_rows / 2 ? 1 : 0;
}

bool Nwcalc15_Direction_Start(int i, int sub_rows)
{
    // True only within the first combination; there the drivers store values unconditionally,
    // later rows are compared against them.
    return i == 0 || (sub_rows > 1 && i == sub_rows / 2);
}

void Nwcalc15_Pair_Distances(const Calc15_Block *b, int d, double *upper, double *lower)
{
    *upper = d == 0 ? b->axis_dist_1 : b->axis_dist_3;
    *lower = d == 0 ? b->axis_dist_2 : b->axis_dist_4;
}

void Nwcalc15_Finish_Governing(int *comb, int positions, int sub_rows, const double *reinf, const double *handed)
{
    for (int p = 0; p < positions; ++p) {
        // Turns a row index into a combination index, so it must run once: row 9 with sub_rows 4
        // becomes 2.
        if (sub_rows > 1 && comb[p] > 0)
            comb[p] /= sub_rows;
        if (reinf[p] < handed[p] + 0.001)
            comb[p] = -1;
    }
}

void Nwcalc15_Crack_Combine_Minimum(int positions, bool load_check, double *reinf, const double *minimum,
                                    double *load_as)
{
    for (int p = 0; p < positions; ++p) {
        if (load_check)
            load_as[p] = reinf[p];
        if (minimum[p] >= -0.1) {
            // An error mark already in reinf is kept, not covered by the minimum.
            if (reinf[p] >= -0.1 && reinf[p] < minimum[p])
                reinf[p] = minimum[p];
            continue;
        }
        // A minimum of -2 becomes -3, while -6 passes through.
        reinf[p] = minimum[p] >= -5.1 ? -3.0 : minimum[p];
        return;
    }
}

double Nwcalc15_Crack_Value(double value)
{
    return std::min(value, 99.0);
}
