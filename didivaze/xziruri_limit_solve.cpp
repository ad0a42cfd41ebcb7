// xziruri_limit_solve.cpp - reference magnitudes, target basis, the start
// of the limit-direction solve, the limit-direction and the limit-state
// solves with their residual functions.
#include "didivaze/xziruri_limit_solve.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "didivaze/xziruri_extremes.h"
#include "didivaze/xziruri_group_state.h"
#include "didivaze/xziruri_integrate.h"
#include "didivaze/xziruri_limit_state.h"
#include "didivaze/xziruri_resultants.h"
#include "didivaze/xziruri_states.h"
#include "didivaze/xziruri_validate.h"

namespace {

const double PI = std::numbers::pi;

// Resultants about the origin of the limit state (theta, t); 1 on success.
int _Limit_Resultants(Ziruri_Section *section, double theta, double t, double factor, double *r)
{
    Ziruri_Limit_Parameter p = {theta, t};
    return Ziruri_Limit_State_Resultants(section, &p, factor, r);
}

double _Norm(const double *v, int n)
{
    return std::sqrt(Ziruri_Dot(v, v, n));
}

// Resultants about the origin of the limit state (theta, t) into r[4].
// unit: the extreme strains of the unit state of theta when known, else
// null. 1 on success.
int _Walk_Resultants(Ziruri_Section *section, double factor, double theta, double t, const Ziruri_Extremes *unit,
                     double *r)
{
    if (unit == nullptr)
        return _Limit_Resultants(section, theta, t, factor, r);
    Ziruri_Limit_Parameter p = {theta, t};
    Ziruri_Strain_State state;
    return Ziruri_Limit_State_Of_Extremes(section, *unit, &p, &state) &&
           Ziruri_State_Resultants(section, &state, factor, r);
}

// Cosine of the angle between the forces and resultants r, N, My, Mz; -2
// when either has no length.
double _Cosine(const double *forces, const double *r)
{
    double lf = _Norm(forces, 3);
    double lr = _Norm(r, 3);
    if (lf == 0.0 || lr == 0.0)
        return -2.0;
    return Ziruri_Dot(forces, r, 3) / (lf * lr);
}

// Moment response of the limit state (theta, t) per unit of the curvature
// component trig * k: (My, Mz) about (y_r, z_r) / (trig k). 0 when the
// limit state fails or has no curvature.
int _Probe(Ziruri_Section *section, double theta, double t, double trig, double factor, double y_r, double z_r,
           double *out)
{
    Ziruri_Limit_Parameter p = {theta, t};
    Ziruri_Strain_State state;
    double r[4];
    if (!Ziruri_Limit_State(section, &p, &state) || !Ziruri_State_Resultants(section, &state, factor, r))
        return 0;
    double d = trig * state.k;
    if (d == 0.0)
        return 0;
    Ziruri_Refer_Forces(r, y_r, z_r, r);
    out[0] = r[1] / d;
    out[1] = r[2] / d;
    return 1;
}

// The weighted resultant of the field about the reference point as a unit
// vector (a zero resultant becomes (+-1, 0, 0, 0) with the sign of e0); its
// length into *length. 1 when the integration succeeded.
int _Unit_Resultant(const Ziruri_Linear_Field &field, double lambda, double *unit, double *length)
{
    const Ziruri_Solver_Context &c = ZIRURI_SOLVER_CONTEXT;
    double r[4];
    int ok = Ziruri_Field_Resultants(c.section, field, lambda, c.factor, r);
    Ziruri_Refer_Forces(r, c.y_r, c.z_r, r);
    for (int i = 0; i < 4; i++)
        unit[i] = c.weights[i] * r[i];
    *length = _Norm(unit, 4);
    if (*length > 0.0) {
        for (int i = 0; i < 4; i++)
            unit[i] /= *length;
    } else {
        unit[0] = field.e0 < 0.0 ? -1.0 : 1.0;
        unit[1] = unit[2] = unit[3] = 0.0;
    }
    return ok;
}

// Utilisation of the state at the solver variables x; the target
// utilisation when it cannot be evaluated.
double _Utilisation_At(const double *x, int n)
{
    Ziruri_Strain_State state = Ziruri_Variables_State(x, n);
    double u[3];
    if (!Ziruri_Utilisation(ZIRURI_SOLVER_CONTEXT.section, &state, u))
        return ZIRURI_TARGET_UTILISATION;
    return u[2];
}

// Residuals and Jacobian of the limit-state solve: the unit resultant
// against the basis (size - 1 rows) and target utilisation less
// utilisation.
void _Limit_State_Fcn(int *n, double *x, double *fvec, double *fjac, int *ldfjac, int *iflag)
{
    const Ziruri_Solver_Context &c = ZIRURI_SOLVER_CONTEXT;
    int size = *n;
    // The variables are the field itself (Ziruri_Variables_State): the
    // integrations take it as it is.
    const Ziruri_Linear_Field field = {-x[0], x[1], x[2]};
    const double lambda = size > 3 ? x[3] : 0.0;
    if (*iflag == 1) {
        Ziruri_Solver_Count(0);
        double unit[4];
        double length = 0.0;
        int ok = _Unit_Resultant(field, lambda, unit, &length);
        for (int i = 0; i < size - 1; i++)
            fvec[i] = ok ? Ziruri_Dot(unit, c.basis[i], 4) : 0.0;
        fvec[size - 1] = ok ? ZIRURI_TARGET_UTILISATION - _Utilisation_At(x, size) : 0.0;
        if (ok)
            Ziruri_Solver_Test(x, size, fvec, iflag);
    } else if (*iflag == 2) {
        Ziruri_Solver_Count(1);
        double t[ZIRURI_INTEGRAL_SIZE];
        int ok = Ziruri_Field_Tangent(c.section, field, lambda, c.factor, t);
        double r[4];
        Ziruri_Refer_Forces(t, c.y_r, c.z_r, r);
        for (int i = 0; i < 4; i++)
            r[i] *= c.weights[i];
        double length = _Norm(r, 4);
        for (int j = 0; j < size; j++) {
            // Derivative of the unit vector: (dR - u (u . dR)) / |R|.
            double d[4];
            Ziruri_Tangent_Column(t, j, c.y_r, c.z_r, c.weights, d);
            double du[4] = {};
            if (ok && length > 0.0) {
                double along = Ziruri_Dot(r, d, 4) / (length * length);
                for (int i = 0; i < 4; i++)
                    du[i] = (d[i] - along * r[i]) / length;
            }
            for (int i = 0; i < size - 1; i++)
                fjac[i + j * *ldfjac] = Ziruri_Dot(c.basis[i], du, 4);
            // The utilisation row by central differences.
            double xp[4], xm[4];
            for (int i = 0; i < size; i++)
                xp[i] = xm[i] = x[i];
            xp[j] += 0.001;
            xm[j] -= 0.001;
            fjac[(size - 1) + j * *ldfjac] = -(_Utilisation_At(xp, size) - _Utilisation_At(xm, size)) * 500.0;
        }
    }
}

// Residuals and difference Jacobian of the limit-direction solve in the
// given mode, and the step limit.
void _Direction_Fcn(int mode, int *n, double *x, double *fvec, double *fjac, int *ldfjac, int *iflag)
{
    ZIRURI_SOLVER_CONTEXT.direction_mode = mode;
    (void)n;
    if (*iflag == 1) {
        Ziruri_Solver_Count(0);
        if (Ziruri_Direction_Residual(x, fvec))
            Ziruri_Solver_Test(x, 2, fvec, iflag);
    } else if (*iflag == 2) {
        Ziruri_Solver_Count(1);
        // d/dt backwards, d/dtheta central (mode 2) or forwards (mode 3).
        double h = mode == 2 ? 0.001 : 0.0001;
        double r0[2] = {}, r1[2] = {}, r2[2] = {}, r3[2] = {};
        double xt[2] = {x[0] - h, x[1]};
        double xa[2] = {x[0], x[1] + h};
        double xb[2] = {x[0], mode == 2 ? x[1] - h : x[1]};
        Ziruri_Direction_Residual(x, r0);
        Ziruri_Direction_Residual(xt, r1);
        Ziruri_Direction_Residual(xa, r2);
        Ziruri_Direction_Residual(xb, r3);
        double theta_span = mode == 2 ? 2.0 * h : h;
        for (int i = 0; i < 2; i++) {
            fjac[i] = (r0[i] - r1[i]) / h;
            fjac[i + *ldfjac] = (r2[i] - r3[i]) / theta_span;
        }
    } else if (*iflag == 3) {
        // Step limit: t by at most d (less near the ends of the family),
        // theta by at most 0.35 rad.
        double t = x[0];
        double d = 2.0;
        if (!(t > 3.0 && t < 30.0)) {
            double tau = t <= 3.0 ? t : 33.0 - t;
            d = std::fabs(tau) < 1.0 ? 0.5 : (std::fabs(tau) < 4.0 ? tau / 2.0 : 2.0);
        }
        double a = fvec[0] / d;
        double b = 2.857142857142857 * fvec[1];
        double rho_2 = a * a + b * b;
        if (rho_2 > 1.0000000000000002) {
            double rho = std::sqrt(rho_2);
            fvec[0] /= rho;
            fvec[1] /= rho;
        }
    }
}

// Start of the p4 variable in pre-strain mode: the pre-strain state of the
// sign against R4 combined with the limit state by least squares on the
// target, scaled to the target utilisation, in up to ten passes.
void _Adjust_P4(Ziruri_Section *section, double factor, Ziruri_Strain_State *start)
{
    const Ziruri_Solver_Context &c = ZIRURI_SOLVER_CONTEXT;
    double target = ZIRURI_TARGET_UTILISATION;
    Ziruri_Strain_State p = {0.0, 0.0, 0.0, c.target[3] < 0.0 ? 10.0 : -10.0};
    double u[3];
    if (Ziruri_Utilisation(section, &p, u) && u[2] > 0.0)
        p.lambda *= target / u[2];
    for (int pass = 0; pass < 10; pass++) {
        if (Ziruri_Utilisation(section, start, u) && u[2] > 0.0)
            *start = Ziruri_Scale_State(*start, target / u[2]);
        double rl[4], rp[4];
        Ziruri_State_Resultants(section, start, factor, rl);
        Ziruri_State_Resultants(section, &p, factor, rp);
        Ziruri_Refer_Forces(rl, c.y_r, c.z_r, rl);
        Ziruri_Refer_Forces(rp, c.y_r, c.z_r, rp);
        double a11 = Ziruri_Dot(rl, rl, 4), a12 = Ziruri_Dot(rl, rp, 4), a22 = Ziruri_Dot(rp, rp, 4);
        double b1 = Ziruri_Dot(rl, c.weighted_target, 4), b2 = Ziruri_Dot(rp, c.weighted_target, 4);
        double det = a11 * a22 - a12 * a12;
        if (det == 0.0)
            break;
        Ziruri_Strain_State l = Ziruri_Scale_State(*start, (b1 * a22 - b2 * a12) / det);
        Ziruri_Strain_State q = Ziruri_Scale_State(p, (a11 * b2 - a12 * b1) / det);
        Ziruri_Add_States(&l, &q, start);
    }
    if (Ziruri_Utilisation(section, start, u) && u[2] > 0.0)
        *start = Ziruri_Scale_State(*start, target / u[2]);
}

// The working record of a limit solve: section, factor, tolerance, target,
// reference point, weights 1, the target about the reference point with its
// moment length and the basis orthogonal to it.
void _Limit_Context(Ziruri_Section *section, const double *forces, const Ziruri_Tolerance *tolerance, double factor,
                    double y_r, double z_r)
{
    Ziruri_Solver_Context &c = Ziruri_Start_Solver_Context(section, forces, factor, tolerance);
    c.y_r = y_r;
    c.z_r = z_r;
    Ziruri_Refer_Forces(c.target, y_r, z_r, c.weighted_target);
    c.a_t = std::hypot(c.weighted_target[1], c.weighted_target[2]);
    Ziruri_Target_Basis(c.weighted_target);
}

// The walk of Ziruri_Limit_Start along the limit states of one angle on
// the grid t_j = t_(j-1) + step from the start t_0, towards growing
// similarity of the resultant to the forces. It ends at the first grid
// point past which the similarity no longer grows (or the family ends).
// Stepping point by point from t_1 finds it after as many integrations as
// steps, a dozen for a pure moment whose start sits at t = 16; so the
// point is first estimated by secants on how far the resultant leans from
// the forces in the plane of N and the moment along the forces' moment (it
// leans neither way where the similarity peaks), and only the last steps
// are walked, forwards while the similarity still grows, else backwards
// while it has not yet grown. Where the similarity has a single peak
// along the walk, as it has for the sections' resultants sweeping from
// compression to tension, this is the grid point of the stepwise walk.
struct Start_Walk {
    static constexpr int SIZE = 70; // 33 / 0.5 + 1 grid points, and room
    Ziruri_Section *section;
    const double *forces;
    double factor, theta;
    const Ziruri_Extremes *unit;
    int last;              // largest j with t_j in [0, 33]
    double t[SIZE];
    double s[SIZE];        // similarity at t_j, once known
    double r[SIZE][4];     // resultants at t_j, once known
    bool known[SIZE];

    Start_Walk(Ziruri_Section *section_, const double *forces_, double factor_, double theta_,
               const Ziruri_Extremes *unit_, double t0, double step)
        : section(section_), forces(forces_), factor(factor_), theta(theta_), unit(unit_), last(0)
    {
        t[0] = t0;
        known[0] = false;
        for (int j = 1; j < SIZE; j++) {
            known[j] = false;
            double next = t[j - 1] + step; // summed as the stepwise walk sums
            if (next < 0.0 || next > 33.0)
                break;
            t[j] = next;
            last = j;
        }
    }
    // Takes resultants already integrated at t_j.
    void Take(int j, const double *rj)
    {
        for (int i = 0; i < 4; i++)
            r[j][i] = rj[i];
        s[j] = _Cosine(forces, rj);
        known[j] = true;
    }
    double S(int j)
    {
        if (!known[j]) {
            double rj[4] = {};
            if (_Walk_Resultants(section, factor, theta, t[j], unit, rj)) {
                Take(j, rj);
            } else {
                for (double &v : r[j])
                    v = 0.0;
                s[j] = -2.0;
                known[j] = true;
            }
        }
        return s[j];
    }
    // The lean of the resultant at t_j from the forces in the plane of N
    // and the moment along the forces' moment (of length m_f): their cross
    // product there, positive when the resultant leans towards tension.
    // Near the peak it runs with N, almost straight along t, where the
    // angle between them runs in an S from -pi/2 to pi/2; so it estimates
    // better.
    double Lean(int j, double m_f)
    {
        S(j);
        double along = (r[j][1] * forces[1] + r[j][2] * forces[2]) / m_f;
        return r[j][0] * m_f - along * forces[0];
    }
    // The grid point where the resultant's lean from the forces changes
    // sign: secants outwards from t_0 and t_1 until it does, each reaching
    // at most a quarter of the rest of the family (from t = 16 the lean of
    // a pure moment hardly changes, and a secant from there would reach to
    // the end), then false position with the Illinois halving inside that
    // bracket. 1 when no sign change is found.
    int Estimate(double m_f)
    {
        int a = 0, b = 1;
        double ga = Lean(a, m_f), gb = Lean(b, m_f);
        for (int pass = 0; pass < 4; pass++) {
            if (!(std::isfinite(ga) && std::isfinite(gb)) || gb == ga || (ga < 0.0) != (gb < 0.0))
                break;
            double guess = b - gb * (b - a) / (gb - ga);
            if (!(guess > b))
                return 1; // the lean grows along the walk: no estimate
            guess = std::fmin(guess, b + std::fmax(2.0, 0.25 * (last - b)));
            int next = guess >= last ? last : static_cast<int>(std::lround(guess));
            if (next == b)
                next = b + 1 <= last ? b + 1 : last;
            if (next == b)
                return 1;
            a = b;
            ga = gb;
            b = next;
            gb = Lean(b, m_f);
        }
        if (!(std::isfinite(ga) && std::isfinite(gb)) || (ga < 0.0) == (gb < 0.0))
            return 1;
        // Bracket [a, b] with the sign change; a the side of t_1.
        int side = 0;
        while (b - a > 1) {
            double guess = a + ga * (b - a) / (ga - gb);
            int next = static_cast<int>(std::lround(guess));
            next = next <= a ? a + 1 : (next >= b ? b - 1 : next);
            double gn = Lean(next, m_f);
            if (!std::isfinite(gn))
                return 1;
            if ((gn < 0.0) == (ga < 0.0)) {
                a = next;
                ga = gn;
                if (side == 1)
                    gb /= 2.0;
                side = 1;
            } else {
                b = next;
                gb = gn;
                if (side == -1)
                    ga /= 2.0;
                side = -1;
            }
        }
        return S(b) > S(a) ? b : a;
    }
    // The end of the walk; t_0 and t_1 known with a greater similarity at
    // t_1.
    int Peak()
    {
        if (last < 1)
            return 0;
        int j = 1;
        double m_f = std::hypot(forces[1], forces[2]);
        if (m_f > 0.0)
            j = Estimate(m_f);
        if (j > 1 && !(S(j) > S(j - 1))) {
            // Past the peak: back to the last grid point the similarity
            // grew into.
            j--;
            while (j > 1 && !(S(j) > S(j - 1)))
                j--;
            return j;
        }
        while (j < last && S(j + 1) > S(j))
            j++;
        return j;
    }
};

} // namespace

int Ziruri_Reference_Forces(Ziruri_Section *section, const double *forces, double factor, double *reference_out,
                            double *y_r_out, double *z_r_out)
{
    if (section == nullptr || forces == nullptr || reference_out == nullptr || y_r_out == nullptr ||
        z_r_out == nullptr)
        return 0;
    double n = forces[0];
    double ref[4] = {std::fabs(n), 0.0, 0.0, std::fabs(forces[3])};
    double y_r = 0.0, z_r = 0.0;
    double u[4];
    // The uniform limit state: its point of action is the plastic centroid.
    if (_Limit_Resultants(section, 0.0, n > 0.0 ? 33.0 : 0.0, factor, u)) {
        if (std::fabs(u[0]) > 1e-6 * std::hypot(u[1], u[2])) {
            y_r = -u[2] / u[0];
            z_r = u[1] / u[0];
        }
        ref[0] = std::max(ref[0], std::fabs(u[0]));
        ref[3] = std::max(ref[3], std::fabs(u[3]));
    }
    if (Ziruri_Has_Prestrain(section)) {
        Ziruri_Strain_State p = {0.0, 0.0, 0.0, forces[3] < 0.0 ? 10.0 : -10.0};
        double util[3];
        if (Ziruri_Utilisation(section, &p, util) && util[2] > 0.0)
            p.lambda /= util[2];
        double r[4];
        if (Ziruri_State_Resultants(section, &p, factor, r))
            ref[3] = std::max(ref[3], std::fabs(r[3]));
    }
    double my_r = forces[1] - z_r * n;
    double mz_r = forces[2] + y_r * n;
    ref[1] = std::fabs(my_r);
    ref[2] = std::fabs(mz_r);
    if (_Limit_Resultants(section, my_r < 0.0 ? -PI / 2.0 : PI / 2.0, 12.0, factor, u))
        ref[1] = std::max(ref[1], std::fabs(u[1] - z_r * u[0]));
    if (_Limit_Resultants(section, mz_r >= 0.0 ? PI : 0.0, 12.0, factor, u))
        ref[2] = std::max(ref[2], std::fabs(u[2] + y_r * u[0]));
    for (int i = 0; i < 4; i++)
        reference_out[i] = ref[i];
    *y_r_out = y_r;
    *z_r_out = z_r;
    return 1;
}

void Ziruri_Target_Basis(const double *target)
{
    Ziruri_Solver_Context &c = ZIRURI_SOLVER_CONTEXT;
    double u[4] = {1.0, 0.0, 0.0, 0.0};
    double length = _Norm(target, 4);
    if (length > 0.0)
        for (int i = 0; i < 4; i++)
            u[i] = target[i] / length;
    auto off = [&](int i) { return 1.0 - u[i] * u[i]; };
    int left_out = 3;
    if (off(2) < off(left_out))
        left_out = 2;
    if (off(1) < off(left_out))
        left_out = 1;
    if (off(0) < off(left_out))
        left_out = 0;
    int built = 0;
    for (int axis = 0; axis < 4; axis++) {
        if (axis == left_out)
            continue;
        double v[4] = {};
        v[axis] = 1.0;
        double along = Ziruri_Dot(v, u, 4);
        for (int i = 0; i < 4; i++)
            v[i] -= along * u[i];
        for (int b = 0; b < built; b++) {
            along = Ziruri_Dot(v, c.basis[b], 4);
            for (int i = 0; i < 4; i++)
                v[i] -= along * c.basis[b][i];
        }
        double l = _Norm(v, 4);
        for (int i = 0; i < 4; i++)
            c.basis[built][i] = l > 1e-12 ? v[i] / l : (i == axis ? 1.0 : 0.0);
        built++;
    }
    c.basis_built = 1;
}

void Ziruri_Direction_Angles(const double *resultant, double *r)
{
    const Ziruri_Solver_Context &c = ZIRURI_SOLVER_CONTEXT;
    const double *T = c.weighted_target;
    double n_w = c.weights[0] * resultant[0];
    double my_w = c.weights[1] * resultant[1];
    double mz_w = c.weights[2] * resultant[2];
    double m = std::hypot(my_w, mz_w);
    r[0] = std::atan2(c.a_t * n_w - T[0] * m, m * c.a_t + n_w * T[0]) * c.angle_weights[0];
    r[1] = std::atan2(T[1] * mz_w - my_w * T[2], T[2] * mz_w + my_w * T[1]) * c.angle_weights[1];
}

int Ziruri_Direction_Residual(const double *x, double *r)
{
    const Ziruri_Solver_Context &c = ZIRURI_SOLVER_CONTEXT;
    r[0] = r[1] = 0.0;
    double R[4];
    if (!_Limit_Resultants(c.section, x[1], x[0], c.factor, R))
        return 0;
    Ziruri_Refer_Forces(R, c.y_r, c.z_r, R);
    if (c.direction_mode == 3) {
        Ziruri_Direction_Angles(R, r);
        return 1;
    }
    double v[3] = {c.weights[0] * R[0], c.weights[1] * R[1], c.weights[2] * R[2]};
    double l = _Norm(v, 3);
    if (l > 0.0) {
        for (double &vi : v)
            vi /= l;
    } else {
        v[0] = x[0] >= 16.0 ? 1.0 : -1.0;
        v[1] = v[2] = 0.0;
    }
    r[0] = Ziruri_Dot(v, c.basis[0], 3);
    r[1] = Ziruri_Dot(v, c.basis[1], 3);
    return 1;
}

void Ziruri_Limit_State_Fcn3(int *n, double *x, double *fvec, double *fjac, int *ldfjac, int *iflag)
{
    _Limit_State_Fcn(n, x, fvec, fjac, ldfjac, iflag);
}

void Ziruri_Limit_State_Fcn4(int *n, double *x, double *fvec, double *fjac, int *ldfjac, int *iflag)
{
    _Limit_State_Fcn(n, x, fvec, fjac, ldfjac, iflag);
}

void Ziruri_Limit_Direction_Fcn(int *n, double *x, double *fvec, double *fjac, int *ldfjac, int *iflag)
{
    _Direction_Fcn(2, n, x, fvec, fjac, ldfjac, iflag);
}

void Ziruri_Limit_Direction_Angle_Fcn(int *n, double *x, double *fvec, double *fjac, int *ldfjac, int *iflag)
{
    _Direction_Fcn(3, n, x, fvec, fjac, ldfjac, iflag);
}

int Ziruri_Limit_Start(Ziruri_Section *section, const double *forces, double factor, double y_r, double z_r,
                       double *out)
{
    if (section == nullptr || forces == nullptr || out == nullptr)
        return 0;
    double n = forces[0];
    double my = forces[1] - z_r * n;
    double mz = forces[2] + y_r * n;
    double m = std::hypot(my, mz);
    // t from the inclination of the forces: pure compression t = 1, pure
    // bending t = 16, tension towards 31.
    double t0 = 16.0;
    if (n != 0.0 || m != 0.0) {
        double beta = std::atan2(n, m);
        t0 = beta > 2.0 * PI / 15.0 ? 20.0 : 16.0 + (30.0 / PI) * beta;
    }
    // theta from the moment responses r1, r2 to unit curvatures along y and
    // z: (My, Mz) = a r1 + b r2 gives the curvature vector (a, b). Without a
    // probe, the responses of elastic bending: along y (0, -1), along z (1,
    // 0).
    double r1[2] = {0.0, -1.0};
    double r2[2] = {1.0, 0.0};
    double theta_1 = mz >= 0.0 ? PI : 0.0;
    double theta_2 = my < 0.0 ? -PI / 2.0 : PI / 2.0;
    double p[2];
    if (_Probe(section, theta_1, t0, std::cos(theta_1), factor, y_r, z_r, p)) {
        r1[0] = p[0];
        r1[1] = p[1];
    }
    if (_Probe(section, theta_2, t0, std::sin(theta_2), factor, y_r, z_r, p)) {
        r2[0] = p[0];
        r2[1] = p[1];
    }
    double theta = 0.0;
    double det = r1[0] * r2[1] - r2[0] * r1[1];
    if (det != 0.0) {
        double a = (my * r2[1] - r2[0] * mz) / det;
        double b = (r1[0] * mz - my * r1[1]) / det;
        if (a != 0.0 || b != 0.0)
            theta = std::atan2(b, a);
    } else if (m != 0.0) {
        theta = std::atan2(mz, my) + PI / 2.0;
    }
    // Walk t in steps of 0.5 towards the direction of the forces. The walk
    // keeps theta, so its limit states share the extremes of one unit state.
    Ziruri_Extremes unit_x;
    const Ziruri_Extremes *shared = nullptr;
    if ((section->section_flags & ZIRURI_SF_USE_HULL) == 0 && Ziruri_Unit_Extremes(section, theta, &unit_x))
        shared = &unit_x;
    double r0[4] = {};
    double best = _Walk_Resultants(section, factor, theta, t0, shared, r0) ? _Cosine(forces, r0) : -2.0;
    if (best < 0.5) {
        const double first = n > 0.0 ? 0.5 : -0.5;
        double step = 0.0;
        double r1[4] = {};
        for (double d : {first, -first}) {
            double t = t0 + d;
            if (t < 0.0 || t > 33.0)
                continue;
            double r[4];
            double s = _Walk_Resultants(section, factor, theta, t, shared, r) ? _Cosine(forces, r) : -2.0;
            if (s > best) {
                best = s;
                step = d;
                for (int i = 0; i < 4; i++)
                    r1[i] = r[i];
            }
        }
        if (step != 0.0) {
            Start_Walk walk(section, forces, factor, theta, shared, t0, step);
            walk.Take(0, r0);
            walk.Take(1, r1);
            t0 = walk.t[walk.Peak()];
        }
    }
    out[0] = theta;
    out[1] = t0;
    return 1;
}

int Ziruri_Solve_Limit_Direction(Ziruri_Section *section, const double *forces, const Ziruri_Tolerance *tolerance,
                                 double factor, const double *reference, double y_r, double z_r,
                                 Ziruri_Limit_Solve_Result *result, int flags)
{
    (void)reference;
    if (section == nullptr || forces == nullptr || result == nullptr)
        return 0;
    Ziruri_Solver_Scope scope;
    if (!Ziruri_Validate_Section(section, 0)) {
        result->iterations = 0;
        result->status = 1; // MINPACK's code 0 (improper input) + 1: nothing to solve
        return 0;
    }
    Ziruri_Checked_Hold checked(section);
    Ziruri_Limit_Groups_Hold groups(section);
    double start[2] = {result->theta, result->t};
    if ((flags & 1) == 0)
        Ziruri_Limit_Start(section, forces, factor, y_r, z_r, start);
    _Limit_Context(section, forces, tolerance, factor, y_r, z_r);
    double x[2] = {start[1], start[0]};
    double xtol = Ziruri_Tolerance_Value(tolerance) * 0.001;
    int budget = Ziruri_Tolerance_Budget(tolerance);
    Ziruri_Solver_Run run = Ziruri_Run_Solver(Ziruri_Limit_Direction_Fcn, 2, x, xtol, budget);
    int iterations = run.iterations;
    if (run.info != -1) {
        run = Ziruri_Run_Solver(Ziruri_Limit_Direction_Angle_Fcn, 2, x, xtol, budget);
        iterations += run.iterations;
    }
    result->t = std::clamp(x[0], 0.0, 33.0);
    result->theta = Ziruri_Reduce_Angle(x[1]);
    result->residual = run.residual;
    result->iterations = iterations;
    result->status = run.info + 1;
    if (!_Limit_Resultants(section, result->theta, result->t, factor, result->forces))
        for (double &f : result->forces)
            f = 0.0;
    double num = Ziruri_Dot(forces, result->forces, 3);
    double den = Ziruri_Dot(forces, forces, 3);
    if (!(den > 0.0))
        result->load_factor_estimate = -1.0;
    else if (num >= 1e10 * den)
        result->load_factor_estimate = 1e10;
    else
        result->load_factor_estimate = num / den;
    return result->status == 0 ? 1 : 0;
}

int Ziruri_Solve_Limit_State(Ziruri_Section *section, const double *forces, const Ziruri_Tolerance *tolerance,
                             double factor, const double *reference, double y_r, double z_r,
                             Ziruri_Solve_Result *result, int flags, double target_utilisation)
{
    (void)reference;
    if (section == nullptr || forces == nullptr || result == nullptr)
        return 0;
    result->status = 1;
    Ziruri_Solver_Scope scope;
    ZIRURI_TARGET_UTILISATION = target_utilisation;
    if (!Ziruri_Validate_Section(section, 0))
        return 0; // a refused law or a node far off: status 1, nothing to solve
    Ziruri_Checked_Hold checked(section);
    Ziruri_Limit_Groups_Hold groups(section);
    int n = Ziruri_Has_Prestrain(section) ? 4 : 3;
    Ziruri_Strain_State start = result->state;
    if ((flags & 1) == 0) {
        result->state = Ziruri_Strain_State{0.0, 0.0, 0.0, 0.0};
        double ls[2] = {0.0, 16.0};
        Ziruri_Limit_Start(section, forces, factor, y_r, z_r, ls);
        Ziruri_Limit_Parameter p = {ls[0], ls[1]};
        if (!Ziruri_Limit_State(section, &p, &start))
            start = Ziruri_Strain_State{0.0, 0.0, 0.0, 0.0};
        start.lambda = 0.0;
    }
    _Limit_Context(section, forces, tolerance, factor, y_r, z_r);
    if ((flags & 1) == 0 && n == 4 && forces[3] != 0.0)
        _Adjust_P4(section, factor, &start);
    double x[4] = {};
    Ziruri_State_Variables(&start, n, x);
    Ziruri_Solver_Run run =
        Ziruri_Run_Solver(n == 4 ? Ziruri_Limit_State_Fcn4 : Ziruri_Limit_State_Fcn3, n, x,
                          Ziruri_Tolerance_Value(tolerance) * 0.001, Ziruri_Tolerance_Budget(tolerance));
    result->state = Ziruri_Variables_State(x, n);
    result->state.theta = Ziruri_Reduce_Angle(result->state.theta);
    Ziruri_State_Resultants(section, &result->state, factor, result->forces);
    double ff = Ziruri_Dot(forces, forces, 4);
    double fr = Ziruri_Dot(forces, result->forces, 4);
    if (!(ff > 0.0))
        result->load_factor = -1.0;
    else if (std::fabs(fr) >= 1e10 * ff)
        result->load_factor = std::copysign(1e10, fr);
    else
        result->load_factor = fr / ff;
    result->residual = run.residual;
    result->iterations = run.iterations;
    result->utilisation = target_utilisation;
    result->status = run.info + 1;
    return result->status == 0 ? 1 : 0;
}
