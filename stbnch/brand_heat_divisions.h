// brand_heat_divisions.h - grid divisions of the temperature field of a
// fire check, from its number of zones and its accuracy.
#pragma once

#include "stbnch/heat_model.h"

// A zone count below 3 becomes 3 (the zone method needs three zones) and an
// accuracy outside 0..2 becomes 2; both are written back (the fire check
// passes a copy of its accuracy, which identifies a stored profile). With
// the largest half width d_max of the section, the zone width w (cm), zone
// count n, accuracy m and the row factor f (1 or 2):
//   n_y = 4 trunc((trunc((d_max / w) 2 n (m + 1) + 0.9) + 1) / 2),
//   n_z = f n_y / 2 (integer division),
// worked out in 64-bit integers. Counts beyond HEAT_DIVISIONS_MAX are
// handed on as HEAT_DIVISIONS_MAX: more than any grid the solver takes, so
// that the solver refuses the grid and says why.
// Result 1, or 0 (counts 0) when w or d_max is not a positive finite number.
#define HEAT_DIVISIONS_MAX 1000001

int Brand_Heat_Divisions(int *zone_count, int *accuracy, double d_max, double w, int f, int *n_y,
                         int *n_z);

// The grid of a fire check's temperature field: the divisions of
// Brand_Heat_Divisions for zone_count zones at the accuracy, set into
// model->divisions_y and divisions_z, whose other fields (shape, parts,
// faces, duration, materials) must be filled. That grid's spacing is about
// w / (2 n (m + 1)), so its run grows with the fourth power of the zone
// count. When the solver would refuse it (a run beyond Heat_Update_Budget, a
// spacing below 0.01 cm, too many nodes: Heat_Run_Estimate), the grid of
// the largest smaller zone count that it runs is taken instead, as long as
// that grid keeps a spacing across of at most w / zone_count, so that every
// zone of the zone method still holds a node of its row. Result: the zone
// count whose grid was taken (zone_count, raised to 3, when its own grid
// runs); 0 when no grid qualifies, and the divisions of zone_count are set
// for the solver to refuse with its reason, or when w or d_max is unusable
// (divisions 0).
int Brand_Heat_Grid(Heat_Model *model, int zone_count, int accuracy, double d_max, double w, int f);
