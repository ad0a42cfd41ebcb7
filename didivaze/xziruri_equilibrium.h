// xziruri_equilibrium.h - the strain state of a general section in
// equilibrium with given forces (N, My, Mz[, R4]) about the origin of the
// section frame, at a design factor of the steel groups marked for design.
//
// Three equations (four in pre-strain mode: the engine-wide switch 0x10000
// and an active group plane) for the solver variables of xziruri_solver.h,
// solved by the Powell hybrid method with the analytic tangent from an
// elastic estimate; the weighted residuals are the resultants less the
// target, moments about the centroid of all groups. Since the laws make the
// equations only piecewise smooth, a failed solve is restarted from the
// ultimate state of the load-factor search, scaled down in steps.
#pragma once

#include <cstdint>

#include "didivaze/xziruri_model.h"
#include "didivaze/xziruri_solver.h"

// Result of an equilibrium solve.
struct Ziruri_Equilibrium {
    Ziruri_Strain_State state; // theta in [0, 2 pi), e0, k, p4
    double residual;           // norm of the weighted residual at state
    int32_t iterations;        // of all solves that contributed
    int32_t reserved;
    int32_t status;            // 0 residual test met, else MINPACK's code + 1
};

// Strain state for the target forces (four values) at the design factor.
// Flag 1: start from eq->state, else from the elastic estimate. Writes the
// whole record. 1 when the residual test was met, else 0 (also for null
// arguments, which leave eq untouched, and for a section that does not
// validate: eq zeroed with status 1, no solve).
int Ziruri_Solve_Forces(Ziruri_Section *section, const double *target, const Ziruri_Tolerance *tolerance,
                        double factor, Ziruri_Equilibrium *eq, int flags);

// Ziruri_Solve_Forces with its fallbacks: status 1 first; when the solve
// fails (and flag 2 is not set) the load factor lambda of the forces is
// searched, and the solve restarts from its ultimate state scaled by 1 /
// (8 lambda), 1 / (4 lambda), 1 / (2 lambda) and 1 / lambda until one
// converges. A section whose concrete falls after its peak (flag 2 not
// set) takes the state of its loading path below the peak
// (Ziruri_Path_Equilibrium) in place of these fallbacks. Flag 1: start
// from eq->state. Iterations summed. 1 on success.
int Ziruri_Solve_Equilibrium(Ziruri_Section *section, const double *forces, double factor,
                             const Ziruri_Tolerance *tolerance, Ziruri_Equilibrium *eq, int flags);

// Ziruri_Solve_Equilibrium at factor 1.0, tolerance 1e-6, budget 100, flags
// 0; on success the state is copied to state_out. 1 on success.
int Ziruri_Solve_Equilibrium_Default(Ziruri_Section *section, const double *forces, Ziruri_Strain_State *state_out);

// The elastic estimate of the strain state for the forces: the gradient
// of linear-elastic bending about the principal axes of all groups, a
// small curvature 0.01 / i (i the radius of gyration), and the strain
// -0.0001 less the mean law pre-strain at the centroid. 1, or 0 for a null
// argument.
int Ziruri_Start_State(Ziruri_Section *section, const double *forces, Ziruri_Strain_State *out);

// Residual functions of the solve (Ziruri_Hybrj1 form) with three and four
// variables; the order is the one of the name (*n is not read).
void Ziruri_Forces_Fcn3(int *n, double *x, double *fvec, double *fjac, int *ldfjac, int *iflag);
void Ziruri_Forces_Fcn4(int *n, double *x, double *fvec, double *fjac, int *ldfjac, int *iflag);
