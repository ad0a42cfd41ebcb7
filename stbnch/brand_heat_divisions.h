// brand_heat_divisions.h - grid divisions of the temperature field of a
// fire check, from its number of zones and its accuracy.
#pragma once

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
