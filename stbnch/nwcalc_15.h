// nwcalc_15.h - the service-check drivers of standard sections: crack
// width, fatigue, stress limits and water-tightness, each run over the load
// combinations of its list, in this order, by the section calculation.
//
// Every driver takes the reinforcement per position that the calculation
// has reached, runs its single-section check over the rows of its list,
// returns the reinforcement raised to the envelope of all rows and writes
// its detailed results into the block's result area, where the report
// reads them. Every driver returns 0: a failed check is marked in the
// reinforcement it returns.
//
// Common terms:
// - Positions: 2 for the section kinds 0 to 3 (0 the lower layer or outer
//   ring, 1 the upper layer or inner ring), 4 for the plate kinds 5 to 7
//   (2 and 3 the lower and upper layer of the second direction). The lower
//   and upper position of a direction are its pair; the first direction
//   lies at axis_dist_2 (lower) and axis_dist_1 (upper), the second at
//   axis_dist_4 and axis_dist_3.
// - reinf: one area per position [cm2], the caller's array; in: the
//   reinforcement so far, out: the reinforcement that the check requires. A
//   value at or below -0.1 is an error mark, not an area: -1 failure, -2
//   grown to the concrete area or no convergence, -3 not applicable (too few
//   combinations or no list), -6 beyond the limit-diameter tables.
// - Rows: each row of a list is one pair of forces; the plate kinds store
//   one combination as sub_rows consecutive rows (4, 2 or 8 for the kinds
//   5, 6, 7), row i belonging to combination i / sub_rows and to the second
//   direction when i mod sub_rows >= sub_rows / 2.
// - List: a driver works on the list handed to it when its switch is 2
//   (stress limits also 3) and on the block's bending_list when it is 1.
//   Forces of a row of the own list: n_1, m_1; of the bending list
//   n_1 + n_2 and m_1 + m_2 when calc_kind is 4 and factor_2 > 0.001, else
//   n_1, m_1 [kN, kNm].
// - Governing combination (crack_comb, stress_comb, tightness_comb): the
//   combination that gave the returned area; -1 when the area is less than
//   0.001 cm2 above the one handed in.
//
// The doubles and arrays that the drivers do not read are the section
// calculation's values in their places (the width, the shear depth, the
// inner radius, work arrays).
#pragma once

#include "stbnch/calc_15_records.h"

// Crack width and minimum reinforcement for restraint (crack_switch).
// value, minimum, load_as: positions doubles each (out): the limit bar
// diameter [mm] (or permissible steel strain), the minimum reinforcement
// for restraint and the reinforcement after the load rows, before the
// minimum. forces: N and M of the row in work.
int Nwcalc15_Crack_Checks(Calc15_Block *block, Calc15_Check_List *list, double width, double shear_depth,
                          double inner_radius, double *spare_1, double *spare_2, int sub_rows, int positions,
                          double *reinf, double *value, double *minimum, double *load_as, double *forces,
                          double *work_1, double *work_2);

// Fatigue of the reinforcement, the concrete, the links and the struts
// (fatigue_switch). Needs at least two combinations (plate kinds
// 2 sub_rows rows); fewer give -3 in reinf[0].
int Nwcalc15_Fatigue_Checks(Calc15_Block *block, Calc15_Check_List *list, double value_1, double value_2,
                            double *spare_1, double *spare_2, int sub_rows, int positions, double *reinf,
                            double *forces, double *work_1, double *work_2);

// Stress limits of concrete and reinforcement (stress_switch 1, 2 or 3;
// 3 is the single mode: the first row, the limits as they stand, no
// raising). forces: N and M of the row last handled in a raising pass.
int Nwcalc15_Stress_Checks(Calc15_Block *block, Calc15_Check_List *list, double value_1, double value_2,
                           double *spare_1, double *spare_2, int zero, int sub_rows, int positions, double *reinf,
                           double *forces, double *work_1, double *work_2);

// Stresses of the section under N [kN], M [kNm] with the reinforcement of
// the pair whose lower position is `position` (0, or positions / 2 for the
// second direction): sigma_c[direction], sigma_s[position],
// sigma_s[position + 1] and sigma_ct[direction] [kN/m2]. 0 when they were
// computed, 1 when not (nothing written). The block is only read: its
// lists, settings, distances and results stay exactly as they were.
int Nwcalc15_Stress_For_Forces(double n, double m, int position, double *reinf, Calc15_Block *block,
                               double value_1, double value_2, int sub_rows, int positions, double *forces,
                               double *work_1, double *work_2, double *sigma_c, double *sigma_s,
                               double *sigma_ct);

// Water-tightness: the compression-zone depth of the cracked section
// (tightness_switch; only under a newer code without OENORM and for the
// section kinds 0 and 4 to 7, otherwise nothing is written). No rows give
// -3 in reinf[0].
int Nwcalc15_Tightness_Checks(Calc15_Block *block, Calc15_Check_List *list, double value_1, double value_2,
                              double *spare_1, double *spare_2, int sub_rows, int positions, double *reinf,
                              double *forces, double *work_1, double *work_2);

// The compression-zone depth that the water-tightness check requires [mm]:
// tightness_min_depth, times tightness_depth_factor under the guideline on
// water-endangering substances (gamma_E e_tk), as the driver hands it to
// the check; 0 below 0.001 mm (nothing required). It is compared as it
// stands: a section thinner than it cannot have such a zone and fails.
double Nwcalc15_Tightness_Required_Depth(const Calc15_Block *block);
