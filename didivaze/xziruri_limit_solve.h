// xziruri_limit_solve.h - the ultimate limit state of a general section in
// the direction of given forces F = (N, My, Mz, R4) about the origin: the
// limit state whose resultant R is parallel to F, with the load factor
// lambda = F.R / F.F (EN 1992-1-1, 6.1: the strain limits of 6.1 (5)
// reached under lambda F).
//
// Two solves of the Powell hybrid method:
//  - the limit-state solve over the strain state: the unit resultant about
//    a reference point (the plastic centroid) is made orthogonal to two
//    vectors orthogonal to the target and the utilisation equal to the
//    target utilisation;
//  - the limit-direction solve over the limit-state family (angle theta,
//    parameter t of Ziruri_Limit_State): the resultant made parallel to the
//    target, first by its unit vector, then by two angles.
// Both stop as soon as their residual test is met.
#pragma once

#include <cstdint>

#include "didivaze/xziruri_model.h"
#include "didivaze/xziruri_solver.h"

// Result of the load-factor search and of the limit-state solve; the
// reinforcement search adds the last two fields.
struct Ziruri_Solve_Result {
    Ziruri_Strain_State state; // theta [rad], e0, k, p4
    double forces[4];          // resultants of the state at the design factor, about the origin
    double residual;           // residual norm of the last solve
    int32_t iterations;        // of all solves that contributed
    int32_t reserved;
    double load_factor;        // lambda; -1.0 until a search has a value
    double utilisation;        // of the state
    int32_t status;            // 0 last solve met its residual test, else MINPACK's code + 1
    double scale;              // reinforcement scale
    int32_t design_flags;      // ZIRURI_DESIGN_* (xziruri_design.h)
};

// Result of the limit-direction solve.
struct Ziruri_Limit_Solve_Result {
    double theta;               // [rad], in [0, 2 pi)
    double t;                   // limit-state parameter, 0..33
    double forces[4];           // resultants of that limit state about the origin
    double residual;
    int32_t iterations;
    double load_factor_estimate; // (F.R) / (F.F) over N, My, Mz
    int32_t status;
};

// Reference magnitudes of the four forces (reference_out[4]: at least the
// forces' own, raised by the uniform limit state's N and R4 and by the
// moments of the limit states at t = 12 about the reference point) and the
// plastic centroid (y_r, z_r) = the point of action of the uniform limit
// state (compressive, or tensile for N > 0); (0, 0) when that has no axial
// force. 1, or 0 for a null argument.
int Ziruri_Reference_Forces(Ziruri_Section *section, const double *forces, double factor, double *reference_out,
                            double *y_r_out, double *z_r_out);

// Start of the limit-direction solve: theta from the moment response of two
// limit states, t from the inclination of the forces between N and the
// moment about (y_r, z_r), then walked in steps of 0.5 while the resultant
// turns towards the forces. out[0] = theta [rad], out[1] = t. 1, or 0 for a
// null argument.
int Ziruri_Limit_Start(Ziruri_Section *section, const double *forces, double factor, double y_r, double z_r,
                       double *out);

// The limit state (theta, t) whose resultant about (y_r, z_r) is parallel to
// the forces. Flag 1: start from result's theta and t. 1 when the residual
// test was met; a section that does not validate is not solved (status 1).
int Ziruri_Solve_Limit_Direction(Ziruri_Section *section, const double *forces, const Ziruri_Tolerance *tolerance,
                                 double factor, const double *reference, double y_r, double z_r,
                                 Ziruri_Limit_Solve_Result *result, int flags);

// The strain state of utilisation target_utilisation whose resultant about
// (y_r, z_r) is parallel to the forces. Flag 1: start from result's state,
// else from the limit state of Ziruri_Limit_Start. Fills state, forces,
// residual, iterations, load factor (1e10 when |F.R| >= 1e10 F.F; -1 for
// zero forces), utilisation and status. 1 when the residual test was met;
// a section that does not validate is not solved (status 1, the rest as
// it was).
int Ziruri_Solve_Limit_State(Ziruri_Section *section, const double *forces, const Ziruri_Tolerance *tolerance,
                             double factor, const double *reference, double y_r, double z_r,
                             Ziruri_Solve_Result *result, int flags, double target_utilisation);

// The orthonormal vectors e1, e2, e3 orthogonal to the target (four
// components) into the working record: the coordinate axis most nearly
// parallel to the target is left out (R4 before Mz, then My and N only when
// strictly nearer), the others made orthogonal to the target and to each
// other in the order N, My, Mz, R4. Without R4 in the target e3 is the R4
// axis.
void Ziruri_Target_Basis(const double *target);

// Residual of the limit-direction solve at x = (t, theta) in the working
// record's mode (2: unit resultant against the basis; 3: two angles) into
// r[2]. 1, or 0 when the limit state fails.
int Ziruri_Direction_Residual(const double *x, double *r);
// The two angles of mode 3 for a resultant about the reference point:
// between resultant and target in the plane of N and moment length, and
// between the two moment vectors.
void Ziruri_Direction_Angles(const double *resultant, double *r);

// Residual functions (Ziruri_Hybrj1 form).
void Ziruri_Limit_State_Fcn3(int *n, double *x, double *fvec, double *fjac, int *ldfjac, int *iflag);
void Ziruri_Limit_State_Fcn4(int *n, double *x, double *fvec, double *fjac, int *ldfjac, int *iflag);
void Ziruri_Limit_Direction_Fcn(int *n, double *x, double *fvec, double *fjac, int *ldfjac, int *iflag);
void Ziruri_Limit_Direction_Angle_Fcn(int *n, double *x, double *fvec, double *fjac, int *ldfjac, int *iflag);
