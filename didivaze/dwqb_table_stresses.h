// dwqb_table_stresses.h - stresses on the stress-point tables
// (dwqb_point_tables.h): normal, shear and equivalent stress at every point
// for a set of internal forces with their extremes, the plate-element data
// of one row with its end stresses, the reading of a force set by a table
// type, and the transfer of forces between a reference point and the
// centroid and shear centre.
//
// Internal forces in the order N, V1, V2, T, M1, M2, Tw, B (normal force,
// shear forces along principal axes 1 and 2, St. Venant torque, bending
// moments about the principal axes, warping torque, bimoment); in kN and cm
// the stresses come out in kN/cm2.
//
// Table types (how the forces are read):
//   0 no forces; 1, 3 in the principal axes; 2 shears and moments about y
//   and z, turned by alpha; 4 bending about y with lateral bending
//   prevented; 5 the resultant shear acts as V2, T by its magnitude; 6 the
//   moments turned by alpha, then as 5; 7 the resultant moment acts as M1,
//   the resultant shear as V2, T by its magnitude. Any other value: 0.
#pragma once

// The plate-element row: *c_t (at least 1) and the end stresses in N/mm2 of
// the last Dwqb_Table_Stresses (kN/cm2 times 10), moved by the end cuts.
// Result: the row's kind; -2 (outputs 0) for a row outside the table or of
// kind -2. Null outputs are skipped.
int Dwqb_Plate_Row(int row, double *c_t, double *sigma_first, double *sigma_last);

// sigma, tau and sigma_v at every point and their extremes, the forces read
// by the stored table type. Result: 0.
int Dwqb_Table_Stresses(double N, double V1, double V2, double T, double M1, double M2, double Tw, double B);

// Dwqb_Table_Stresses without warping torque.
int Dwqb_Table_Stresses_7(double N, double V1, double V2, double T, double M1, double M2, double B);

// Rewrites the eight forces in place as the table type reads them, with
// theta in place of the principal angle; type 4 leaves them unchanged.
// Result: 1.
int Dwqb_Prepare_Forces(double *N, double *V1, double *V2, double *T, double *M1, double *M2, double *Tw, double *B,
                        double theta, int type);

// Moves forces acting at the reference point P = (y_P, z_P) (unit warping
// ordinate omega_P) to the centroid S and the shear centre M and turns them
// by theta into the principal axes. Result: 0.
int Dwqb_Forces_To_Axes(double y_P, double z_P, double omega_P, double theta, double y_S, double z_S, double y_M,
                        double z_M, double *N, double *V_y, double *V_z, double *T, double *M_y, double *M_z,
                        double *Tw, double *B);

// The inverse of Dwqb_Forces_To_Axes with the same arguments. Result: 0.
int Dwqb_Forces_From_Axes(double y_P, double z_P, double omega_P, double theta, double y_S, double z_S, double y_M,
                          double z_M, double *N, double *V_y, double *V_z, double *T, double *M_y, double *M_z,
                          double *Tw, double *B);
