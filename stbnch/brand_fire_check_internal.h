// brand_fire_check_internal.h - the steps of the fire check that work on an
// obtained temperature profile. Only the files of the fire check include
// this header.
#pragma once

#include "stbnch/brand_fire_record.h"
#include "stbnch/brand_heat_frame.h"

// x put on a grid row: sign(x) trunc(|x| / dz + 5/9) dz with dz the grid's
// spacing_z, taken as the z of that row's cells when the grid has one, so
// that cells of the row compare equal with it. x itself when dz is not
// positive.
double Brand_Snap_To_Row(double x, const Temperature_Grid *grid);

// One line of zones of the zone method (EN 1992-1-2, B.2) in the heat
// frame: the zones run along a row (vertical 0: y varies, at z = at) or a
// column (vertical 1: z varies, at y = at), from the heated face at
// `start` in `direction` (+1 or -1) over the width w (cm); M is the point
// whose temperature gives k_c(theta_M).
struct Brand_Zone_Line {
    int vertical;
    double at;
    double start;
    double direction;
    double w;
    double m_y, m_z;
};

// What the zone method gives on one line: the n zone temperatures and
// factors (owned by the caller, MEM_FREE), k_c,m with its temperature,
// theta_M with k_c(theta_M) and the depth a_z of the ineffective zone.
struct Brand_Zone_Values {
    double *temperatures;
    double *factors;
    double k_mean, theta_mean;
    double theta_M, k_M;
    double edge_zone;
};

// The zone method on one line of the record's profile. 1 done; 0 when the
// arrays cannot be allocated or no zone is warmer than 19.999 degrees C
// (nothing is then owned).
int Brand_Zone_Run(const Fire_Record *record, const Brand_Zone_Line *line, Brand_Zone_Values *values);

// The values of one line become the record's results (zone arrays, k_mean,
// theta_mean, point M's temperature and factor, edge zone); the record
// takes over the arrays.
void Brand_Take_Zone_Values(Fire_Record *record, Brand_Zone_Values *values);

// The parts of a T- or I-section (web and flanges), each reduced by the
// zone method on its own heated faces; the record's results become those
// of the web when its sides are heated, else those of the first heated
// part. 1 done; 0 when no part is heated or the arrays cannot be
// allocated.
int Brand_Zone_Parts(Fire_Record *record, const Brand_Heat_Frame *frame);

// The isotherm method (EN 1992-1-2, B.1) on one line of the record's
// profile: edge_zone is the depth from the line's start at which the
// temperature falls to the critical temperature, interpolated between the
// deepest cell hotter than it and the next cell inward, w where no cell of
// the line up to M is colder, 0 where none is hotter; times the record's
// hsc_section_factor for the high-strength classes (6.4.2.1 (3)), at most
// w. theta_M with k_c(theta_M) as in Brand_Zone_Run; no zone arrays, no
// k_c,m. 1 done; 0 when no cell of the profile lies on the line.
int Brand_Isotherm_Run(const Fire_Record *record, const Brand_Zone_Line *line, Brand_Zone_Values *values);

// Brand_Zone_Parts with the isotherm method: each part loses the depth of
// the critical isotherm on its own line on each of its heated faces. 1
// done; 0 when no part is heated or a line holds no cell.
int Brand_Isotherm_Parts(Fire_Record *record, const Brand_Heat_Frame *frame);

// State 2 for every cell of a part inside the edge zone of that part's
// heated faces (after Brand_Zone_Parts or Brand_Isotherm_Parts).
void Brand_Mark_Part_Edge_Zones(Fire_Record *record, const Brand_Heat_Frame *frame);

// Zone method (methods 0, 2, 3): zone arrays, k_mean, theta_mean, point M's
// temperature and factor and the edge zone. 1 done; 0 when the zone arrays
// cannot be allocated or no zone is warmer than 19.999 degrees C.
int Brand_Zone_Method(Fire_Record *record, const Brand_Heat_Frame *frame);

// Isotherm method (method 1) on a rectangle or circle: the edge zone, the
// deepest of the depths that Brand_Isotherm_Run finds on the line from each
// heated face to M (the row or the column through M; a circle's or ring's
// radius on the centre row from the outer face to M), left as it is when
// no line holds a cell; point M's temperature and factor.
void Brand_Isotherm_Method(Fire_Record *record, const Brand_Heat_Frame *frame);

// State 2 for every section cell inside the edge zone a_z of the record.
void Brand_Mark_Edge_Zone(Fire_Record *record, const Brand_Heat_Frame *frame);
