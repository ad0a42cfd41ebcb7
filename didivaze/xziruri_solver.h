// xziruri_solver.h - what the equilibrium, load-factor and reinforcement
// solvers of the general section engine share: the tolerance record, the
// engine-wide working record through which their residual functions reach
// the problem (MINPACK's callback form carries no user pointer), its save
// and restore around every solve, the residual weights, the solver
// variables of a strain state and the evaluation counters.
//
// Solver variables: x = (-e0, k cos theta, k sin theta[, p4]), so that the
// strain at (y, z) is -x0 + x1 y + x2 z (pre-strain terms aside). Forces
// are (N [kN], My, Mz [kNm], R4) about the origin of the section frame;
// "about the reference point (y_r, z_r)" means My - z_r N, Mz + y_r N.
//
// One thread; solves never nest inside a residual function. Every solve
// opens a Ziruri_Solver_Scope, which puts the working record and the
// engine-wide doubles back to their values from before the solve on every
// way out.
#pragma once

#include <cstdint>

#include "didivaze/xziruri_forces_frame.h"
#include "didivaze/xziruri_integrate.h"
#include "didivaze/xziruri_model.h"
#include "didivaze/ziruri_minpack.h"

// Relative residual tolerance and iteration budget of one solve.
struct Ziruri_Tolerance {
    double tolerance; // tau: the solve stops when |weighted residual|^2 <= tau^2
    int32_t budget;   // iteration budget handed to Ziruri_Hybrj1 (maxfev)
};
// Without a tolerance record: tau 1e-4, budget 100. The analysis kinds
// pass tau 1e-6 and budget 100.
constexpr double ZIRURI_DEFAULT_TOLERANCE = 1e-4;
constexpr int32_t ZIRURI_DEFAULT_BUDGET = 100;

// The working record of the running solve.
struct Ziruri_Solver_Context {
    Ziruri_Section *section;  // null between solves
    double factor;            // design factor of the steel groups marked for design
    double tolerance_2;       // tau^2 of the residual test
    double target[4];         // target forces about the origin
    double weighted_target[4]; // target as the residual functions compare it
    double y_r, z_r;          // reference point of the moment equations [m]
    double weights[4];        // w_N, w_My, w_Mz, w_4
    double angle_weights[2];  // of the second limit-direction mode
    double a_t;               // length of the target's moment vector about the reference point
    double basis[3][4];       // orthonormal vectors orthogonal to the target
    int32_t basis_built;      // 1 once basis holds the target's vectors
    int32_t direction_mode;   // limit-direction solve: 2 or 3
    double scale_lo, scale_hi; // bounds of the reinforcement scale
    double ln_scale_lo, ln_scale_hi; // their logarithms (of at least 1e-10)
    int32_t size;             // number of variables of the running solve
    // The point at which the residual test was met. The solver stops there
    // without taking it over (its x stays at the last accepted iterate), so
    // the residual function keeps it for the caller.
    int32_t met;
    double met_x[4];
    double met_norm;
};
extern Ziruri_Solver_Context ZIRURI_SOLVER_CONTEXT;

// Engine-wide values that a search sets for its duration.
extern double ZIRURI_TARGET_UTILISATION;  // utilisation a limit state must reach; 1.0
extern double ZIRURI_GIVEN_SAFETY_FACTOR; // gamma of the running reinforcement search; 1.0

// Evaluation counters: while counting is on, every residual evaluation of
// the force, limit-state and limit-direction functions adds one to
// residuals and every analytic Jacobian one to jacobians.
struct Ziruri_Solver_Counters {
    int32_t counting;
    int32_t residuals;
    int32_t jacobians;
};
extern Ziruri_Solver_Counters ZIRURI_SOLVER_COUNTERS;

// Sets the counting switch; answers its previous value.
int Ziruri_Set_Counting(int on);
// Both counters to 0.
void Ziruri_Reset_Counters();
// Reads the counters (either pointer may be null).
void Ziruri_Get_Counters(int32_t *residuals_out, int32_t *jacobians_out);
// Does nothing.
void Ziruri_Solver_Noop();
// Counts one residual evaluation (jacobian 0) or one Jacobian (1).
void Ziruri_Solver_Count(int jacobian);

// Saves the working record and the engine-wide doubles (target
// utilisation, given safety factor, law pre-strain scale) and puts them
// back when it goes out of scope.
struct Ziruri_Solver_Scope {
    Ziruri_Solver_Context context;
    double target_utilisation;
    double given_safety_factor;
    double law_prestrain_scale;
    Ziruri_Solver_Scope()
        : context(ZIRURI_SOLVER_CONTEXT), target_utilisation(ZIRURI_TARGET_UTILISATION),
          given_safety_factor(ZIRURI_GIVEN_SAFETY_FACTOR), law_prestrain_scale(ZIRURI_LAW_PRESTRAIN_SCALE)
    {
    }
    ~Ziruri_Solver_Scope()
    {
        ZIRURI_SOLVER_CONTEXT = context;
        ZIRURI_TARGET_UTILISATION = target_utilisation;
        ZIRURI_GIVEN_SAFETY_FACTOR = given_safety_factor;
        ZIRURI_LAW_PRESTRAIN_SCALE = law_prestrain_scale;
    }
    Ziruri_Solver_Scope(const Ziruri_Solver_Scope &) = delete;
    Ziruri_Solver_Scope &operator=(const Ziruri_Solver_Scope &) = delete;
};

// The working record between solves (section null, factor 1, tau^2 1e-8,
// weights 1, basis not built), and the working record set to it.
Ziruri_Solver_Context Ziruri_Cleared_Solver_Context();
void Ziruri_Clear_Solver_Context();
// Clears the working record and starts it for a solve of section towards
// the forces (about the origin): design factor, tau^2 of the tolerance and
// target. Answers the working record.
Ziruri_Solver_Context &Ziruri_Start_Solver_Context(Ziruri_Section *section, const double *forces, double factor,
                                                   const Ziruri_Tolerance *tolerance);
// Sets the reference point of c to the centroid of its section (ideal
// values), the residual weights of its target about it and the weighted
// target w_i (target about the reference point)_i.
void Ziruri_Centroid_Reference(Ziruri_Solver_Context &c);
// The same from the section values of all groups already computed (mode 0),
// so that a solve computes them once.
void Ziruri_Centroid_Reference_Of(Ziruri_Solver_Context &c, const Ziruri_Section_Values &all);
// tau^2 of a tolerance record (1e-8 for null) and the budget (100 for null).
double Ziruri_Tolerance_Squared(const Ziruri_Tolerance *tolerance);
int Ziruri_Tolerance_Budget(const Ziruri_Tolerance *tolerance);
double Ziruri_Tolerance_Value(const Ziruri_Tolerance *tolerance);

// The state of solver variables x[0..n-1] (theta from atan2, 0 for a zero
// gradient; p4 = x[3] when n is 4, else 0) and back.
Ziruri_Strain_State Ziruri_Variables_State(const double *x, int n);
void Ziruri_State_Variables(const Ziruri_Strain_State *state, int n, double *x);
// theta moved into [0, 2 pi), also for angles of several turns.
double Ziruri_Reduce_Angle(double theta);
// The state with e0, k and p4 multiplied by s (theta kept).
Ziruri_Strain_State Ziruri_Scale_State(const Ziruri_Strain_State &state, double s);
// (1 - w) a + w b in e0, p4 and the curvature vector.
Ziruri_Strain_State Ziruri_Interpolate_States(const Ziruri_Strain_State &a, const Ziruri_Strain_State &b, double w);

// Column j of the Jacobian of the weighted forces about the reference
// point by the solver variables, from a tangent (Ziruri_Integral): the
// derivatives by e0 (with their sign reversed, x0 = -e0), k_y, k_z or p4,
// referred and weighted like the forces. out[4].
void Ziruri_Tangent_Column(const double *tangent, int j, double y_r, double z_r, const double *weights, double *out);
// Rows and columns 0 .. size - 1 of the Jacobian fjac (leading dimension
// ldfjac) from the tangent by Ziruri_Tangent_Column with the reference
// point and weights of c; zeros when the tangent could not be formed (ok 0).
void Ziruri_Tangent_Jacobian(const Ziruri_Solver_Context &c, const double *tangent, int ok, int size, double *fjac,
                             int ldfjac);
// Sum of a[i] b[i] over n values.
double Ziruri_Dot(const double *a, const double *b, int n);

// Residual weights of the equilibrium solve, which make forces and moments
// comparable: with the section values of all groups, omega_A = 1 / area,
// omega_I = 1 / sqrt(I1^2 + I2^2), omega_4 = 1 / fourth stiffness (1 where
// the denominator is not positive) and S = omega_4 R4^2 + omega_I (My_c^2 +
// Mz_c^2) + omega_A N^2 of the forces about (y_r, z_r): w_N = sqrt(omega_A
// / S), w_My = w_Mz = sqrt(omega_I / S), w_4 = sqrt(omega_4 / S), so that
// the weighted forces have length 1; all 1 when S is 0. Answers the result
// of the section values.
int Ziruri_Solver_Weights(Ziruri_Section *section, const double *forces, double y_r, double z_r, double *weights);
// The weights from the section values of all groups (mode 0) given.
void Ziruri_Solver_Weights_Of(const Ziruri_Section_Values &all, const double *forces, double y_r, double z_r,
                              double *weights);

// The residual test of the running solve: when fvec[0..n-1] has a squared
// length of at most tau^2, keeps x and the norm as the met point and sets
// *iflag to -1.
void Ziruri_Solver_Test(const double *x, int n, const double *fvec, int *iflag);

// One run of Ziruri_Hybrj1 on the working record's problem of size n from
// x, with MINPACK tolerance tau 0.001 and the budget. Afterwards x holds
// the met point when the residual test was met, else the solver's last
// iterate.
struct Ziruri_Solver_Run {
    int info;       // MINPACK's code; -1 when the residual test was met
    int iterations; // the solver's iteration counter
    double residual; // norm of the residuals at x
};
Ziruri_Solver_Run Ziruri_Run_Solver(Ziruri_Hybrj_Function fcn, int n, double *x, double xtol, int budget);
