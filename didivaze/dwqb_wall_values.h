// dwqb_wall_values.h - values at a point of one wall, given by the wall
// parameter s (-1 at the start node, +1 at the end node): the centre-line
// point, the area sums of the wall from its start node up to s, the unit
// shear flows and stresses that the shear-flow step stored for the wall; the
// sampling of their extremes over all walls and the walk of a wall's centre
// line in straight pieces.
//
// Unit-free: lengths L, areas L2, first moments L3, second moments L4; unit
// shear flows per unit force L-1, torsional flows per unit torque L-2.
#pragma once

struct Dwqb_Line;
struct Dwqb_Line_Geometry;

// Wall item values of the unit shear flows (numbering of dwqb_items.h):
// q1 at s = -1, +1, then its deviations from the straight line at s = -0.6,
// -0.2, 0.2, 0.6; q2 likewise.
enum {
    DWQB_IV_Q1 = 54,       // 54..59
    DWQB_IV_Q2 = 60,       // 60..65
    DWQB_IV_OMEGA_A = 50,  // unit warping ordinate at the start node
    DWQB_IV_OMEGA_E = 51,  // at the end node
    DWQB_IV_Q_CELL = 72,   // circulating cell flow, torsional flow per unit torque
    DWQB_IV_PSI = 73,      // circulating flow in the warping ordinate
    DWQB_IV_INV_T = 74,    // integral of dx / t along the wall
    DWQB_IV_Q1_T = 75,     // integral of q1 / t dx
    DWQB_IV_Q2_T = 76      // integral of q2 / t dx
};

// The centre-line point of the geometry at s into *y, *z (either may be
// null); a null geometry gives (0, 0). Straight: s times the half chord from
// the chord middle; arc: the angle s times the half opening angle about the
// centre.
void Dwqb_Line_Centre_Point(const Dwqb_Line_Geometry *geo, double s, double *y, double *z);

// Area A and the integrals of y dA, z dA (Sy, Sz) and of y2, z2, yz dA (Iyy,
// Izz, Iyz) of the wall's centre line from its start node to s, the
// thickness varying linearly from t_a to t_e; exact for straight walls and
// arcs. Iyy, Izz, Iyz may be null; a null wall writes zeros into the given
// outputs. s = -1 gives zeros, s = 1 the whole wall's sums.
void Dwqb_Wall_Sums(const Dwqb_Line *wall, double s, double *A, double *Sy, double *Sz, double *Iyy, double *Izz,
                    double *Iyz);

// The unit values of the wall at s into out[0..4]: out[0], out[1] the unit
// shear flows q1, q2 (from its item values 54..65), turned by angle (plus
// the section's principal angle when rotate is 1): q1 cos + q2 sin, q2 cos
// - q1 sin; out[2] the torsional flow per unit torque q_T (item value 72);
// out[3] the open-wall torsional flow per unit torque t(s)2 / IT; out[4]
// 1 / t(s). With per_thickness the first four are divided by t(s)
// (stresses; out[3] becomes t(s) / IT). out[3] is 0 without a calculation
// or a positive IT, out[4] (and the divided values) 0 where t(s) is 0.
// Without a result item the flows are 0. Result: 1.
int Dwqb_Unit_Shear_Values(const Dwqb_Line *wall, int rotate, double s, double angle, int per_thickness,
                           double *out);

// Sampling of the unit values over walls: per wall `points` samples at even
// spacing of s (one sample at s = 0 when points is 1, none below 1), their
// minima and maxima.
struct Dwqb_Sample_Record {
    int rotate;        // turn by the principal angle
    int points;        // samples per wall
    int per_thickness; // stresses instead of flows
    double angle;      // extra turn, radians
    double *minima;    // five values
    double *maxima;    // five values
    int filled;        // the records hold values
};

// Member callback of the extreme-value walks (with a wall: samples it into
// *record; with a null wall the finishing call: zeros when nothing was
// sampled, then every minimum above 0 and every maximum below 0 set to 0 so
// that each range contains 0). type is not read. Result: 1.
int Dwqb_Sample_Line(void *wall, int type, void *record);

// Calls piece(y1, z1, y2, z2, s1, s2, user) for n straight pieces of the
// centre line from s = -1 to 1 (n < 0: the arc piece count; at least 1); the
// last piece ends exactly at s = 1. Result: 0 for a null geometry or
// callback or when a callback returned 0, else the last callback's result.
int Dwqb_Walk_Line_Geometry(const Dwqb_Line_Geometry *geo, int n,
                            int (*piece)(double y1, double z1, double y2, double z2, double s1, double s2, void *user),
                            void *user);
