// brand_fire_check_internal.h - the steps of the fire check that work on an
// obtained temperature profile. Only the files of the fire check include
// this header.
#pragma once

#include "stbnch/brand_fire_record.h"
#include "stbnch/brand_heat_frame.h"

// Tolerance (cm) of "on this grid line": grid coordinates are index times
// spacing, and read back from the profile file with six decimals.
#define BRAND_GRID_LINE_TOLERANCE 1e-4

// x put on a grid row: sign(x) trunc(|x| / dz + 5/9) dz with dz the grid's
// spacing_z, taken as the z of that row's cells when the grid has one, so
// that cells of the row compare equal with it. x itself when dz is not
// positive.
double Brand_Snap_To_Row(double x, const Temperature_Grid *grid);

// Zone method (methods 0, 2, 3): zone arrays, k_mean, theta_mean, point M's
// temperature and factor and the edge zone. 1 done; 0 when the zone arrays
// cannot be allocated or no zone is warmer than 19.999 degrees C.
int Brand_Zone_Method(Fire_Record *record, const Brand_Heat_Frame *frame);

// Isotherm method (method 1): the edge zone (left as it is when the
// critical isotherm is not found) and point M's temperature and factor.
void Brand_Isotherm_Method(Fire_Record *record, const Brand_Heat_Frame *frame);

// State 2 for every section cell inside the edge zone a_z of the record.
void Brand_Mark_Edge_Zone(Fire_Record *record, const Brand_Heat_Frame *frame);
