// nwcalc_15_internal.h - what the four service-check drivers share: the
// list a driver works on, the forces, direction and pair of a row, the
// governing combinations at the end, and the steps of the crack driver that
// combine its results (kept apart so that their rules can be checked
// alone). Only the drivers and their tests include this header.
#pragma once

#include "stbnch/calc_15_records.h"

// The placeholder of "no value yet" that some result fields hold while a
// driver runs (the float range's largest value); it never leaves a driver.
constexpr double NWCALC15_NO_VALUE = 3.4028234663852886e38;

// The list a driver works on: `own` for switch 2 (and 3), the block's
// bending_list for 1, null otherwise or when the list has no rows.
const Calc15_Check_List *Nwcalc15_List(const Calc15_Block *b, const Calc15_Check_List *own, int switch_value);

// N [kN] and M [kNm] of row i of `list`: own list n_1, m_1; the bending
// list n_1 + n_2 and m_1 + m_2 when calc_kind is 4 and factor_2 > 0.001.
void Nwcalc15_Row_Forces(const Calc15_Block *b, const Calc15_Check_List *list, int i, double *n, double *m);

// Direction of row i: 1 for the second direction of the plate kinds
// (i mod sub_rows >= sub_rows / 2), else 0.
int Nwcalc15_Row_Direction(int i, int sub_rows);

// Whether row (or group) i starts its direction's envelope: row 0, and row
// sub_rows / 2 of the plate kinds.
bool Nwcalc15_Direction_Start(int i, int sub_rows);

// Axis distances of direction d [cm]: upper and lower layer.
void Nwcalc15_Pair_Distances(const Calc15_Block *b, int d, double *upper, double *lower);

// Governing combinations at the end of a driver: a row number becomes its
// combination (divided by sub_rows) and -1 where the returned area is less
// than 0.001 cm2 above the one handed in.
void Nwcalc15_Finish_Governing(int *comb, int positions, int sub_rows, const double *reinf, const double *handed);

// Crack driver, minimum reinforcement into the result (positions in
// order): with the load check on, load_as = reinf; a minimum that is no
// error mark raises reinf where reinf lies between -0.1 and the minimum; a
// minimum error mark makes reinf -3.0 when it lies between -5.1 and -0.1
// and is taken itself below -5.1, and ends the combining.
void Nwcalc15_Crack_Combine_Minimum(int positions, bool load_check, double *reinf, const double *minimum,
                                    double *load_as);

// Limit bar diameter as the result shows it [mm]: at most 99.
double Nwcalc15_Crack_Value(double value);

// Strength development beta_cc(t0) of the fatigue check at the age t0
// [days] (28 below 1 day) for the set's first concrete: EN 1992-1-1 (3.2)
// with the cement class of the concrete's creep input when it has one,
// otherwise with the slow cement (s = 0.38) and then at most 1.0 beyond 28
// days; DIN 1045-1 (123) with s = 0.2. 1.0 without a concrete.
double Nwcalc15_Beta_Cc(const Material_Set *materials, double t0);

// Design fatigue strength of the concrete f_cd,fat [N/mm2], EN 1992-1-1,
// (6.76): k1 beta_cc(t0) alpha_cc f_ck / gamma_c (1 - f_ck/250), with k1
// and alpha_cc of the persistent situation from the set's annex; 1.0 under
// DIN 1045 (7.88).
double Nwcalc15_Fcd_Fat(const Material_Set *materials, double gamma_c, double t0);
