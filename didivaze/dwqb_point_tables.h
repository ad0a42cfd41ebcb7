// dwqb_point_tables.h - the stress-point tables of the section last loaded
// by the profile loader: 33 points per wall (11 stations along the wall,
// three fibres at each: the centre line, the left and the right face) with
// their coordinates, unit warping ordinate, thickness and eight unit stress
// factors; a plate-element row per wall (kind, c/t, first and last point,
// end fractions) for the classification of the section; and the stresses
// of the last evaluation (dwqb_table_stresses.h) with their extremes.
//
// Point numbers: wall w, station k (0..10, at the fraction k/10 of the wall)
// and fibre f (0 centre line, 1 left face, 2 right face, left as seen from
// the start node towards the end node) is point 33 w + 3 k + f; its station
// is 11 w + k. Rows follow the wall order of the flat arrays of DWQB_MODEL.
// A section of tabulated values only has one station and two or four
// points. Lengths in the model's unit (cm for the profile library).
#pragma once

#include "didivaze/dwqb_model.h"

constexpr int DWQB_TABLE_ROWS = DWQB_MAX_ARRAY;
constexpr int DWQB_TABLE_STATIONS = 11 * DWQB_TABLE_ROWS;
constexpr int DWQB_TABLE_POINTS = 33 * DWQB_TABLE_ROWS;

// Plate-element kinds of a row.
enum {
    DWQB_ROW_NONE = -2,      // no plate element
    DWQB_ROW_TUBE = -1,      // no plate element (circular tube)
    DWQB_ROW_FREE_START = 0, // outstand element, free edge at its start
    DWQB_ROW_FREE_END = 1,   // outstand element, free edge at its end
    DWQB_ROW_INTERNAL = 2    // internal element
};

// Extremes of the last evaluation, in this order (values and point numbers).
enum {
    DWQB_EX_SIGMA_MIN = 0,
    DWQB_EX_SIGMA_MAX = 1,
    DWQB_EX_TAU_MIN = 2,
    DWQB_EX_TAU_MAX = 3,
    DWQB_EX_SV_MIN = 4,
    DWQB_EX_SV_MAX = 5,
    DWQB_EX_SIGMA_ABS = 6,
    DWQB_EX_TAU_ABS = 7,
    DWQB_EX_SV_ABS = 8
};

// The tables (field order fixed).
struct Dwqb_Point_Tables {
    int type;                             // table type of the loaded section; 0: none loaded
    int row_count;                        // walls
    int station_count;                    // 11 per wall; 1 for tabulated values
    int point_count;                      // 33 per wall; 2 or 4 for tabulated values
    int row_kind[DWQB_TABLE_ROWS];        // DWQB_ROW_*
    int row_points[DWQB_TABLE_ROWS][2];   // first and last point of the plate element
    double header[5];                     // alpha, ys, zs, yM, zM
    double row_ct[DWQB_TABLE_ROWS];       // width-to-thickness ratio c/t
    double row_cut[DWQB_TABLE_ROWS][2];   // fractions cut off at the start and the end
    double wall_q_T[DWQB_TABLE_ROWS];     // torsional shear flow per unit torque (cells)
    double wall_omega_a[DWQB_TABLE_ROWS]; // unit warping ordinate at the start node
    double wall_omega_e[DWQB_TABLE_ROWS]; // at the end node
    double y[DWQB_TABLE_POINTS];
    double z[DWQB_TABLE_POINTS];
    double omega[DWQB_TABLE_POINTS];      // unit warping ordinate
    double t[DWQB_TABLE_POINTS];          // wall thickness
    double flow_1[DWQB_TABLE_STATIONS];   // unit shear flows per station
    double flow_2[DWQB_TABLE_STATIONS];
    double flow_w[DWQB_TABLE_STATIONS];   // warping shear flow per station
    double f_N[DWQB_TABLE_POINTS];        // sigma per unit N (1/A)
    double f_M1[DWQB_TABLE_POINTS];       // sigma per unit moment about axis 1
    double f_M2[DWQB_TABLE_POINTS];       // sigma per unit moment about axis 2
    double f_B[DWQB_TABLE_POINTS];        // sigma per unit bimoment
    double f_V1[DWQB_TABLE_POINTS];       // tau per unit shear along axis 1
    double f_V2[DWQB_TABLE_POINTS];       // tau per unit shear along axis 2
    double f_T[DWQB_TABLE_POINTS];        // tau per unit St. Venant torque
    double f_Tw[DWQB_TABLE_POINTS];       // tau per unit warping torque
    double cos_alpha, sin_alpha;          // of header[0]
    double sigma[DWQB_TABLE_POINTS];      // stresses of the last evaluation
    double tau[DWQB_TABLE_POINTS];
    double sigma_v[DWQB_TABLE_POINTS];    // equivalent stress sqrt(sigma2 + 3 tau2)
    double extreme[9];                    // DWQB_EX_*
    int extreme_point[9];
};

extern Dwqb_Point_Tables DWQB_POINT_TABLES;

// Fills the header, the counts, the per-wall values, the station and the
// point tables from the calculated model: by the centre-line method's wall
// arrays when DWQB_FLAGS has no 0x1000 and DWQB_ZIRURI_ENABLED is 0, else
// from the outline method's walls. At most the 100 rows of the flat arrays.
// Result: 0; 10 when a wall of the flat arrays is not in the model (the rows
// sampled before it stay).
int Dwqb_Sample_Line_Values();

// Sets every row from the plate element of its wall (dwqb_plates.h): kind,
// c/t = |length / mean thickness|, first and last point (the centre point of
// station 0 or 10 of the element's end walls), end cuts. Result: 0; 11 when
// the model has no wall list while the flat arrays hold walls, or a wall of
// the flat arrays is not in the model.
int _Set_Point_Rows();

// Clears type, counts, header, c/t, cuts, per-wall values, points,
// stations, stresses and extremes; cos alpha becomes 1. Row kinds and row
// points stay (a row count of 0 hides them). Result: 0.
int Dwqb_Clear_Point_Tables();

// The points of a section of tabulated values. v holds the 17 values P0 A,
// P1 I_y, P2 / P3 W_y of the side of z max (positive) / z min (negative),
// P4 shear area of V2, P5 I_z, P6 / P7 W_z of y max / y min, P8 shear area of
// V1, P9 torsion modulus, P10 I_T, P11 / P12 centroid, P13 / P14 least and
// greatest y, P15 / P16 least and greatest z. Writes the section values of
// DWQB_MODEL and four corner points (types 1, 2, 5, 6, 7) or two points on
// the z axis (other types); the tables and the section values must have
// been cleared. A reciprocal of 0 is 0.
void Dwqb_Fill_Given_Points(const double *v, int type);
