// xziruri_equilibrium.cpp - equilibrium solve, its fallbacks and the
// elastic start state.
#include "didivaze/xziruri_equilibrium.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "didivaze/xziruri_group_state.h"
#include "didivaze/xziruri_integrate.h"
#include "didivaze/xziruri_law.h"
#include "didivaze/xziruri_list.h"
#include "didivaze/xziruri_load_factor.h"
#include "didivaze/xziruri_path_state.h"
#include "didivaze/xziruri_peak_load.h"
#include "didivaze/xziruri_resultants.h"
#include "didivaze/xziruri_section_values.h"
#include "didivaze/xziruri_validate.h"

namespace {

// The tangent at the start of a solve. The solver asks for the Jacobian at
// its start right after the start's residuals, and one integration with the
// tangent gives both: its resultants are those of an integration without
// it, bit for bit (the modulus integrals are summed beside the stress
// integrals, which are formed alike).
struct Start_Tangent {
    int pending; // the next residuals are the start's
    int kept;    // t holds the tangent integration at x
    int ok;      // its result
    double x[4];
    double t[ZIRURI_INTEGRAL_SIZE];
};
Start_Tangent START_TANGENT = {};

// Resultants of the field into r: at the start of a solve from the
// integration with the tangent, which is kept for the Jacobian there.
int _Residual_Resultants(const Ziruri_Solver_Context &c, const double *x, int size,
                         const Ziruri_Linear_Field &field, double lambda, double *r)
{
    Start_Tangent &s = START_TANGENT;
    if (s.pending == 0)
        return Ziruri_Field_Resultants(c.section, field, lambda, c.factor, r);
    s.pending = 0;
    s.ok = Ziruri_Field_Tangent(c.section, field, lambda, c.factor, s.t);
    s.kept = 1;
    for (int i = 0; i < size; i++)
        s.x[i] = x[i];
    // A failed tangent integration says nothing of the resultants alone.
    if (s.ok == 0)
        return Ziruri_Field_Resultants(c.section, field, lambda, c.factor, r);
    for (int i = 0; i < 4; i++)
        r[i] = s.t[i];
    return 1;
}

// Residuals (iflag 1) and Jacobian (iflag 2) of the equilibrium solve:
// r_i = w_i R_i(x) - T_i with the resultants about the reference point.
// SIZE, the order, fixed at compile time for the two engines' solves.
template <int SIZE>
void _Forces_Fcn(double *x, double *fvec, double *fjac, int *ldfjac, int *iflag)
{
    const Ziruri_Solver_Context &c = ZIRURI_SOLVER_CONTEXT;
    constexpr int size = SIZE;
    // The variables are the field itself (Ziruri_Variables_State): no turn
    // into angle and length and back.
    const Ziruri_Linear_Field field = {-x[0], x[1], x[2]};
    const double lambda = size > 3 ? x[3] : 0.0;
    if (*iflag == 1) {
        Ziruri_Solver_Count(0);
        double r[4];
        int ok = _Residual_Resultants(c, x, size, field, lambda, r);
        Ziruri_Refer_Forces(r, c.y_r, c.z_r, r);
        for (int i = 0; i < size; i++)
            fvec[i] = ok ? c.weights[i] * r[i] - c.weighted_target[i] : 0.0;
        // A failed integration gives zero residuals, never a met test.
        if (ok)
            Ziruri_Solver_Test(x, size, fvec, iflag);
    } else if (*iflag == 2) {
        Ziruri_Solver_Count(1);
        Start_Tangent &s = START_TANGENT;
        if (s.kept != 0 && std::memcmp(s.x, x, size * sizeof *x) == 0) {
            s.kept = 0;
            Ziruri_Tangent_Jacobian(c, s.t, s.ok, size, fjac, *ldfjac);
            return;
        }
        s.kept = 0;
        double t[ZIRURI_INTEGRAL_SIZE];
        int ok = Ziruri_Field_Tangent(c.section, field, lambda, c.factor, t);
        Ziruri_Tangent_Jacobian(c, t, ok, size, fjac, *ldfjac);
    }
}

} // namespace

void Ziruri_Forces_Fcn3(int *n, double *x, double *fvec, double *fjac, int *ldfjac, int *iflag)
{
    (void)n;
    _Forces_Fcn<3>(x, fvec, fjac, ldfjac, iflag);
}

void Ziruri_Forces_Fcn4(int *n, double *x, double *fvec, double *fjac, int *ldfjac, int *iflag)
{
    (void)n;
    _Forces_Fcn<4>(x, fvec, fjac, ldfjac, iflag);
}

namespace {

// Ziruri_Start_State with the section values of all groups given; field
// (when not null) receives the state's field as Ziruri_State_Field forms
// it, from the same cosine and sine.
void Start_State(const Ziruri_Section *section, const double *forces, const Ziruri_Section_Values &v,
                 Ziruri_Strain_State *out, Ziruri_Linear_Field *field = nullptr)
{
    *out = Ziruri_Strain_State{0.0, -0.0001, 0.0, 0.0};
    // The unloaded section lies near its concrete's own pre-strain: the
    // concrete is the stiff part, and it carries only while compressed.
    // The start is the mean of the smallest and the largest law pre-strain
    // of the concrete groups that carry, the concrete just compressed
    // there, whatever the bars' own pre-strains; those of the steel groups
    // that carry only where no concrete carries. A bar layer's pre-strain
    // far from the concrete's (the thermal strain of a hot bottom layer, 10
    // per mille at 700 deg C, against the concrete's 2.5) would move a mean
    // over all the groups where the concrete is stretched, free of stress:
    // the solve from there found no state of a section whose concrete
    // carries the forces (a design trial of that layer alone, or with a
    // layer left out, state factor 0, failed at every scale).
    double lo[2] = {0.0, 0.0}, hi[2] = {0.0, 0.0};
    bool any[2] = {false, false};
    for (int i = 0; i < Ziruri_List_Count(section->groups); i++) {
        const Ziruri_Group *group = static_cast<const Ziruri_Group *>(Ziruri_List_Get(section->groups, i));
        if (group == nullptr || group->group_law == nullptr)
            continue;
        int typ = Ziruri_Law_Typ(group->group_law);
        if ((typ != 1 && typ != 2) || group->group_state.state_factor == 0.0)
            continue;
        const int j = typ == 1 ? 0 : 1;
        double e = group->group_law->law_prestrain.e0;
        lo[j] = any[j] ? std::min(lo[j], e) : e;
        hi[j] = any[j] ? std::max(hi[j], e) : e;
        any[j] = true;
    }
    const int carrying = any[0] ? 0 : 1;
    double eps_p = any[carrying] ? (lo[carrying] + hi[carrying]) / 2.0 : 0.0;
    double ys = v.centroid_y, zs = v.centroid_z;
    double my_c = forces[1] - forces[0] * zs;
    double mz_c = forces[2] + forces[0] * ys;
    double i1 = v.principal_1 > 0.0 ? v.principal_1 : 1.0;
    double i2 = v.principal_2 > 0.0 ? v.principal_2 : 1.0;
    double phi = v.principal_angle;
    // Curvatures of linear-elastic bending about the principal axes: My'
    // along z', Mz' against y'.
    double a = (mz_c * std::sin(phi) + my_c * std::cos(phi)) / i1;
    double b = (mz_c * std::cos(phi) - my_c * std::sin(phi)) / i2;
    double theta = 0.0;
    double k = 0.0;
    if (a != 0.0 || b != 0.0) {
        theta = std::atan2(a, -b) + phi;
        double area = v.area > 0.0 ? v.area : 1.0;
        double i_2 = std::hypot(v.principal_1, v.principal_2) / area; // radius of gyration squared [m2]
        k = i_2 >= 9.999999999999999e-05 ? 0.01 / std::sqrt(i_2) : 1.0;
    }
    const double c = std::cos(theta), s = std::sin(theta);
    out->theta = theta;
    out->k = k;
    out->e0 = -0.0001 - eps_p - k * (c * ys + s * zs);
    if (field != nullptr)
        *field = Ziruri_Linear_Field{out->e0, k * c, k * s};
}

} // namespace

int Ziruri_Start_State(Ziruri_Section *section, const double *forces, Ziruri_Strain_State *out)
{
    if (section == nullptr || forces == nullptr || out == nullptr)
        return 0;
    Ziruri_Section_Values v;
    Ziruri_Compute_Section_Values(section, ZIRURI_SELECT_ALL, 0, &v);
    Start_State(section, forces, v, out);
    return 1;
}

int Ziruri_Solve_Forces(Ziruri_Section *section, const double *target, const Ziruri_Tolerance *tolerance,
                        double factor, Ziruri_Equilibrium *eq, int flags)
{
    if (section == nullptr || target == nullptr || eq == nullptr)
        return 0;
    Ziruri_Solver_Scope scope;
    if (!Ziruri_Validate_Section(section, 0)) {
        // A refused law or a node far off: nothing to solve.
        *eq = Ziruri_Equilibrium{};
        eq->status = 1; // MINPACK's code 0 (improper input) + 1
        return 0;
    }
    Ziruri_Checked_Hold checked(section);
    int n = Ziruri_Has_Prestrain(section) ? 4 : 3;
    // One computation of the section values serves the reference point, the
    // weights and the start.
    Ziruri_Section_Values v;
    Ziruri_Compute_Section_Values(section, ZIRURI_SELECT_ALL, 0, &v);
    Ziruri_Centroid_Reference_Of(Ziruri_Start_Solver_Context(section, target, factor, tolerance), v);

    double x[4] = {};
    if ((flags & 1) == 0) {
        // The variables straight from the start's field (what
        // Ziruri_State_Variables forms of it; lambda 0).
        Ziruri_Strain_State start;
        Ziruri_Linear_Field field;
        Start_State(section, target, v, &start, &field);
        x[0] = -field.e0;
        x[1] = field.ky;
        x[2] = field.kz;
    } else {
        Ziruri_State_Variables(&eq->state, n, x);
    }
    START_TANGENT.pending = 1;
    START_TANGENT.kept = 0;
    Ziruri_Solver_Run run = Ziruri_Run_Solver(n == 4 ? Ziruri_Forces_Fcn4 : Ziruri_Forces_Fcn3, n, x,
                                              Ziruri_Tolerance_Value(tolerance) * 0.001,
                                              Ziruri_Tolerance_Budget(tolerance));
    START_TANGENT.pending = 0;
    START_TANGENT.kept = 0;
    eq->state = Ziruri_Variables_State(x, n);
    eq->state.theta = Ziruri_Reduce_Angle(eq->state.theta);
    eq->residual = run.residual;
    eq->iterations = run.iterations;
    eq->status = run.info + 1;
    return run.info == -1 ? 1 : 0;
}

int Ziruri_Solve_Equilibrium(Ziruri_Section *section, const double *forces, double factor,
                             const Ziruri_Tolerance *tolerance, Ziruri_Equilibrium *eq, int flags)
{
    if (section == nullptr || forces == nullptr || eq == nullptr)
        return 0;
    eq->status = 1;
    const int solved = Ziruri_Solve_Forces(section, forces, tolerance, factor, eq, flags);
    if ((flags & 2) == 0 && Ziruri_Section_Softens(section)) {
        // A concrete that falls after its peak: the solve may end in a state
        // after the peak or beyond the limits; the state of the forces is
        // the one of the loading path below its peak.
        const Ziruri_Strain_State state = eq->state;
        return Ziruri_Path_Equilibrium(section, forces, factor, tolerance, solved ? &state : nullptr, eq);
    }
    if (solved)
        return 1;
    if ((flags & 2) != 0)
        return 0;
    int32_t iterations = eq->iterations;
    Ziruri_Solve_Result search = {};
    int found = Ziruri_Load_Factor_Search(section, forces, factor, tolerance, &search, 0, 1.0);
    iterations += search.iterations;
    eq->iterations = iterations;
    if (!found || search.load_factor == 0.0)
        return 0;
    double lambda = search.load_factor;
    int ok = 0;
    for (double g : {8.0, 4.0, 2.0, 1.0}) {
        double s = 1.0 / (lambda * g);
        eq->state = Ziruri_Scale_State(search.state, s);
        // The laws' own pre-strains scaled with the start, so that the start
        // is the ultimate strain field scaled as a whole.
        double scale = ZIRURI_LAW_PRESTRAIN_SCALE;
        ZIRURI_LAW_PRESTRAIN_SCALE = s;
        ok = Ziruri_Solve_Forces(section, forces, tolerance, factor, eq, 1);
        ZIRURI_LAW_PRESTRAIN_SCALE = scale;
        iterations += eq->iterations;
        // A state solved with scaled law pre-strains is not the state of the
        // section: it is only the start of the solve with the laws as they
        // are.
        if (ok && s != 1.0 && (section->section_flags & ZIRURI_SF_LAW_PRESTRAIN) != 0) {
            ok = Ziruri_Solve_Forces(section, forces, tolerance, factor, eq, 1);
            iterations += eq->iterations;
        }
        if (ok)
            break;
    }
    eq->iterations = iterations;
    return ok;
}

int Ziruri_Solve_Equilibrium_Default(Ziruri_Section *section, const double *forces, Ziruri_Strain_State *state_out)
{
    const Ziruri_Tolerance tolerance = {1e-6, 100};
    Ziruri_Equilibrium eq = {};
    if (!Ziruri_Solve_Equilibrium(section, forces, 1.0, &tolerance, &eq, 0))
        return 0;
    if (state_out != nullptr)
        *state_out = eq.state;
    return 1;
}
