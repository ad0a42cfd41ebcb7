// bolt_group.h - section values of a group of bolts with weights and the
// elastic distribution of shear forces and a torsion moment onto its bolts,
// with the derivation in the output list (steel programs' tool library).
//
// Units inside: lengths in mm, forces in N, moments in Nmm; the output list
// shows kN, kNm and cm2.
#pragma once

#include <cstdio>

// Last group values of Bolt_Group_Values (module state).
struct Bolt_Group_State {
    double y_s, z_s;  // centroid
    double area;      // A' = sum of the weights
    double sum_zz;    // sum w (z - z0)^2
    double sum_yy;    // sum w (y - y0)^2
    double polar;     // I_p' = sum_yy + sum_zz
};
const Bolt_Group_State *Bolt_Group_Last();

// Group values of n points (y, z) with weights (null: 1 each). Reference
// point of the sums: mode 0 the centroid, 1 the origin, else (y0, z0). Any
// output may be null. n < 1 gives A' = 0 and I_p' = 0.
void Bolt_Group_Values(int n, const double *y, const double *z, const double *weights, double *y_s, double *z_s,
                       double *area, double *sum_zz, double *sum_yy, double *polar, int reference_mode, double y0,
                       double z0);

// Distributes V_y, V_z (acting at y_F, z_F) and M_x onto the bolts.
// direction_mode 1: the moment acts on T_z only with sum w (y - y_s)^2;
// 2: on T_y only with sum w (z - z_s)^2; else both with I_p'. With a
// selected bolt (>= 0) and both t_y and t_z given, that bolt's components
// go to t_y, t_z and its force is the result; else the largest bolt force.
// not_resisted receives the moment about the centroid M' when the group
// cannot carry a moment (stiffness sum <= 0.001), else 0. A negative weight
// is refused: result 0 and the "nicht ermittelbar" line. Writes the
// derivation when stream is given (the group values first when header > 0
// and direction_mode <= 0).
double Bolt_Group_Forces(int n, const double *y, const double *z, const double *weights, double v_y, double v_z,
                         double m_x, double y_f, double z_f, int selected, int direction_mode, double *t_y,
                         double *t_z, double *not_resisted, FILE *stream, int header);
