// xziruri_solver.cpp - the working record of the solvers, its scope, the
// solver variables, the residual weights and one run of the Powell hybrid
// method.
#include "didivaze/xziruri_solver.h"

#include <cmath>
#include <numbers>

#include "didivaze/xziruri_integrate.h"
#include "didivaze/xziruri_section_values.h"
#include "didivaze/xziruri_states.h"

// Holds the problem of the running solve in one global record, scales it so that forces and
// moments compare, and runs the hybrid method on it. Ziruri_Start_Solver_Context must come first,
// since it clears the record; the reference point, weights and weighted target follow, and
// Ziruri_Run_Solver comes last. During the run Ziruri_Solver_Test leaves the accepted point in the
// same record, from which Ziruri_Run_Solver copies it back into x. The remaining functions turn
// strain states into solver variables and back, and build Jacobian columns with the same weights
// as the residuals.
Ziruri_Solver_Context Ziruri_Cleared_Solver_Context()
{
    Ziruri_Solver_Context c = {};
    c.factor = 1.0;
    c.tolerance_2 = ZIRURI_DEFAULT_TOLERANCE * ZIRURI_DEFAULT_TOLERANCE;
    // Left at the zeros of the initialiser, the weights would wipe out every Jacobian column built
    // by Ziruri_Tangent_Column.
    for (double &w : c.weights)
        w = 1.0;
    c.angle_weights[0] = c.angle_weights[1] = 1.0;
    c.direction_mode = 2;
    return c;
}

Ziruri_Solver_Context ZIRURI_SOLVER_CONTEXT = Ziruri_Cleared_Solver_Context();
double ZIRURI_TARGET_UTILISATION = 1.0;
double ZIRURI_GIVEN_SAFETY_FACTOR = 1.0;
Ziruri_Solver_Counters ZIRURI_SOLVER_COUNTERS = {0, 0, 0};

int Ziruri_Set_Counting(int on)
{
    int previous = ZIRURI_SOLVER_COUNTERS.counting;
    ZIRURI_SOLVER_COUNTERS.counting = on;
    return previous;
}

void Ziruri_Reset_Counters()
{
    ZIRURI_SOLVER_COUNTERS.residuals = 0;
    ZIRURI_SOLVER_COUNTERS.jacobians = 0;
}

void Ziruri_Get_Counters(int32_t *residuals_out, int32_t *jacobians_out)
{
    if (residuals_out != nullptr)
        *residuals_out = ZIRURI_SOLVER_COUNTERS.residuals;
    if (jacobians_out != nullptr)
        *jacobians_out = ZIRURI_SOLVER_COUNTERS.jacobians;
}

void Ziruri_Solver_Noop() {}

void Ziruri_Solver_Count(int jacobian)
{
    if (ZIRURI_SOLVER_COUNTERS.counting == 0)
        return;
    if (jacobian != 0)
        ZIRURI_SOLVER_COUNTERS.jacobians++;
    else
        ZIRURI_SOLVER_COUNTERS.residuals++;
}

void Ziruri_Clear_Solver_Context()
{
    ZIRURI_SOLVER_CONTEXT = Ziruri_Cleared_Solver_Context();
}

Ziruri_Solver_Context &Ziruri_Start_Solver_Context(Ziruri_Section *section, const double *forces, double factor,
                                                   const Ziruri_Tolerance *tolerance)
{
    // Clearing first also resets basis_built and met, so vectors or a met point belonging to an
    // earlier target cannot be taken for this one.
    Ziruri_Clear_Solver_Context();
    Ziruri_Solver_Context &c = ZIRURI_SOLVER_CONTEXT;
    c.section = section;
    c.factor = factor;
    c.tolerance_2 = Ziruri_Tolerance_Squared(tolerance);
    // forces must hold four values. They are copied, so the caller's array need not outlive this
    // call.
    for (int i = 0; i < 4; i++)
        c.target[i] = forces[i];
    return c;
}

void Ziruri_Centroid_Reference(Ziruri_Solver_Context &c)
{
    Ziruri_Section_Values v;
    // The result is not looked at: a failing group leaves the sum of the others, an overflow
    // leaves zeros, and the steps that follow handle both.
    Ziruri_Compute_Section_Values(c.section, ZIRURI_SELECT_ALL, 0, &v);
    Ziruri_Centroid_Reference_Of(c, v);
}

void Ziruri_Centroid_Reference_Of(Ziruri_Solver_Context &c, const Ziruri_Section_Values &all)
{
    Ziruri_Section_Values v = all;
    // A record cleared for a value beyond the doubles (or of no area) may
    // still have a centroid of its own.
    if (v.area == 0.0)
        Ziruri_Compute_Section_Values(c.section, ZIRURI_SELECT_ALL, 1, &v);
    c.y_r = v.centroid_y;
    c.z_r = v.centroid_z;
    // The weights come from all, not from v: a zeroed record makes each omega fall back to 1 even
    // when the second computation did find a centroid.
    Ziruri_Solver_Weights_Of(all, c.target, c.y_r, c.z_r, c.weights);
    Ziruri_Refer_Forces(c.target, c.y_r, c.z_r, c.weighted_target);
    for (int i = 0; i < 4; i++)
        c.weighted_target[i] *= c.weights[i];
}

double Ziruri_Tolerance_Value(const Ziruri_Tolerance *tolerance)
{
    return tolerance != nullptr ? tolerance->tolerance : ZIRURI_DEFAULT_TOLERANCE;
}

double Ziruri_Tolerance_Squared(const Ziruri_Tolerance *tolerance)
{
    double tau = Ziruri_Tolerance_Value(tolerance);
    return tau * tau;
}

int Ziruri_Tolerance_Budget(const Ziruri_Tolerance *tolerance)
{
    return tolerance != nullptr ? tolerance->budget : ZIRURI_DEFAULT_BUDGET;
}

Ziruri_Strain_State Ziruri_Variables_State(const double *x, int n)
{
    // For example x = (0.2, 3, 4) gives e0 = -0.2, k = 5 and theta = atan2(4, 3), about 0.927.
    Ziruri_Linear_Field field = {-x[0], x[1], x[2]};
    return Ziruri_Field_State(field, n > 3 ? x[3] : 0.0);
}

void Ziruri_State_Variables(const Ziruri_Strain_State *state, int n, double *x)
{
    Ziruri_Linear_Field field = Ziruri_State_Field(state);
    x[0] = -field.e0;
    x[1] = field.ky;
    x[2] = field.kz;
    if (n > 3)
        x[3] = state->lambda;
}

double Ziruri_Reduce_Angle(double theta)
{
    const double full = 2.0 * std::numbers::pi;
    // fmod of an infinity is NaN, which would spread into the cosine and sine of the angle.
    if (!std::isfinite(theta))
        return 0.0;
    // fmod keeps the sign and leaves less than one turn, which is what Ziruri_Angle_0_2pi needs:
    // -7 becomes about -0.717 and then 5.566.
    return Ziruri_Angle_0_2pi(std::fmod(theta, full));
}

// A negative s makes k negative instead of turning theta by pi; Ziruri_State_Field still gives the
// negated field.
Ziruri_Strain_State Ziruri_Scale_State(const Ziruri_Strain_State &state, double s)
{
    return Ziruri_Strain_State{state.theta, state.e0 * s, state.k * s, state.lambda * s};
}

Ziruri_Strain_State Ziruri_Interpolate_States(const Ziruri_Strain_State &a, const Ziruri_Strain_State &b, double w)
{
    // Blending the curvature vectors avoids the jump of the angle at a full turn. Two states with
    // k = 1 at angles 0 and pi/2 and w = 0.5 give the vector (0.5, 0.5), so k is about 0.707 at
    // pi/4.
    Ziruri_Linear_Field fa = Ziruri_State_Field(&a);
    Ziruri_Linear_Field fb = Ziruri_State_Field(&b);
    Ziruri_Linear_Field f = {(1.0 - w) * fa.e0 + w * fb.e0, (1.0 - w) * fa.ky + w * fb.ky,
                             (1.0 - w) * fa.kz + w * fb.kz};
    return Ziruri_Field_State(f, (1.0 - w) * a.lambda + w * b.lambda);
}

void Ziruri_Tangent_Column(const double *tangent, int j, double y_r, double z_r, const double *weights, double *out)
{
    // The tangent holds four leading values and then the derivatives in groups of four, so j =
    // 0..3 starts at 4, 8, 12 and 16, and j = 3 needs 20 values.
    Ziruri_Refer_Forces(tangent + 4 + 4 * j, y_r, z_r, out);
    double sign = j == 0 ? -1.0 : 1.0;
    for (int i = 0; i < 4; i++)
        out[i] *= sign * weights[i];
}

void Ziruri_Tangent_Jacobian(const Ziruri_Solver_Context &c, const double *tangent, int ok, int size, double *fjac,
                             int ldfjac)
{
    // The storage is column by column, as MINPACK expects. The tangent is read before ok is looked
    // at, so it must be readable even when ok is 0, and size may not exceed 4.
    for (int j = 0; j < size; j++) {
        double column[4];
        Ziruri_Tangent_Column(tangent, j, c.y_r, c.z_r, c.weights, column);
        for (int i = 0; i < size; i++)
            fjac[i + j * ldfjac] = ok ? column[i] : 0.0;
    }
}

double Ziruri_Dot(const double *a, const double *b, int n)
{
    double sum = 0.0;
    for (int i = 0; i < n; i++)
        sum += a[i] * b[i];
    return sum;
}

int Ziruri_Solver_Weights(Ziruri_Section *section, const double *forces, double y_r, double z_r, double *weights)
{
    Ziruri_Section_Values v;
    int ok = Ziruri_Compute_Section_Values(section, ZIRURI_SELECT_ALL, 0, &v);
    Ziruri_Solver_Weights_Of(v, forces, y_r, z_r, weights);
    return ok;
}

void Ziruri_Solver_Weights_Of(const Ziruri_Section_Values &v, const double *forces, double y_r, double z_r,
                              double *weights)
{
    // These values stay when S is 0 or NaN, as the comparison below then fails.
    for (int i = 0; i < 4; i++)
        weights[i] = 1.0;
    double omega_a = v.area > 0.0 ? 1.0 / v.area : 1.0;
    double inertia = std::hypot(v.principal_1, v.principal_2);
    double omega_i = inertia > 0.0 ? 1.0 / inertia : 1.0;
    double omega_4 = v.fourth_stiffness > 0.0 ? 1.0 / v.fourth_stiffness : 1.0;
    double f[4];
    Ziruri_Refer_Forces(forces, y_r, z_r, f);
    // With area 0.5, N = 100 and no other force, omega_a is 2 and S is 20000, so w_N = sqrt(2 /
    // 20000) = 0.01 and the weighted N is 1.
    double S = omega_4 * f[3] * f[3] + omega_i * (f[1] * f[1] + f[2] * f[2]) + omega_a * f[0] * f[0];
    if (S > 0.0) {
        weights[0] = std::sqrt(omega_a / S);
        weights[1] = weights[2] = std::sqrt(omega_i / S);
        weights[3] = std::sqrt(omega_4 / S);
    }
}

void Ziruri_Solver_Test(const double *x, int n, const double *fvec, int *iflag)
{
    Ziruri_Solver_Context &c = ZIRURI_SOLVER_CONTEXT;
    double rr = Ziruri_Dot(fvec, fvec, n);
    // Written as a negation so that a NaN residual counts as not met and the solve goes on.
    if (!(rr <= c.tolerance_2))
        return;
    c.met = 1;
    for (int i = 0; i < n && i < 4; i++)
        c.met_x[i] = x[i];
    c.met_norm = std::sqrt(rr);
    *iflag = -1;
}

Ziruri_Solver_Run Ziruri_Run_Solver(Ziruri_Hybrj_Function fcn, int n, double *x, double xtol, int budget)
{
    Ziruri_Solver_Context &c = ZIRURI_SOLVER_CONTEXT;
    // Reset for each run, otherwise a point met by an earlier run on the same record could be
    // handed back as this one's.
    c.met = 0;
    c.size = n;
    double fvec[4] = {};
    double fjac[16];
    double wa[34]; // n (n + 13) / 2 for n up to 4
    Ziruri_Clear_Doubles<16>(fjac);
    Ziruri_Clear_Doubles<34>(wa);
    int size = n;
    // The leading dimension stays 4 for smaller n too, so a Jacobian function must step by the
    // ldfjac it is given, not by n.
    int ldfjac = 4;
    int lwa = Ziruri_Hybrj1_Work_Length(n);
    int maxfev = budget;
    int info = 0;
    int iter = 0;
    Ziruri_Hybrj1(fcn, &size, x, fvec, fjac, &ldfjac, &xtol, &maxfev, &info, wa, &lwa, &iter);
    Ziruri_Solver_Run run = {info, iter, 0.0};
    // Both conditions are needed: a callback can also stop the solver with -1 for another reason,
    // and then met_x holds no point of this run.
    if (info == -1 && c.met != 0) {
        for (int i = 0; i < n; i++)
            x[i] = c.met_x[i];
        run.residual = c.met_norm;
    } else {
        run.residual = std::sqrt(Ziruri_Dot(fvec, fvec, n));
    }
    return run;
}
