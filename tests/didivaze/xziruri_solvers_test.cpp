// The solvers of the general section engine below the analyses: the
// elastic start state against the elastic bending of a rotated rectangle,
// the equilibrium solve, the load-factor search on its direct and its
// bracketing path against the independent calculation of
// xziruri_rectangle_exact.h, the start of the limit-direction solve, the
// old-DIN safety factor, the bounds of the reinforcement scale, the
// engine's globals after every solve, the section built from arrays, the
// registration of the current section, and the resultants of an integration
// with the tangent, which the solve takes for the residuals at its start.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "frame/mem_alloc.h"
#include "tests/didivaze/xziruri_fixture.h"
#include "tests/didivaze/xziruri_rectangle_exact.h"

namespace {

using namespace ziruri_test;
using Solvers = Engine;

const Ziruri_Tolerance TOLERANCE = {1e-6, 100};

// Difference of two angles in radians, modulo 2 pi.
double Angle_Difference(double a, double b)
{
    double d = std::remainder(a - b, 2.0 * PI);
    return d;
}

// A plain concrete rectangle b x h about the origin, turned by alpha.
Ziruri_Section *Turned_Rectangle(double b, double h, double alpha)
{
    Ziruri_Section *s = Ziruri_New_Section(0, 0);
    Ziruri_Law *law = Add_Concrete_Law(s);
    double c = std::cos(alpha), n = std::sin(alpha);
    const double local[4][2] = {{-b / 2, -h / 2}, {b / 2, -h / 2}, {b / 2, h / 2}, {-b / 2, h / 2}};
    double outline[4][2];
    for (int i = 0; i < 4; i++) {
        outline[i][0] = local[i][0] * c - local[i][1] * n;
        outline[i][1] = local[i][0] * n + local[i][1] * c;
    }
    Add_Polygon(s, law, outline, 4);
    return s;
}

// The start state is the direction of linear-elastic bending: for the
// rectangle 0.3 x 0.5 m turned by 30 degrees the curvature (ky, kz) solves
// My = ky Iyz + kz Iy, Mz = -(ky Iz + kz Iyz) with Iy = sin^2 a Iuu + cos^2
// a Ivv, Iz = cos^2 a Iuu + sin^2 a Ivv, Iyz = sin a cos a (Iuu - Ivv), Iuu
// = h b^3 / 12, Ivv = b h^3 / 12; its length is 0.01 / i with i^2 =
// sqrt(I1^2 + I2^2) / A, and the strain at the centroid -0.0001.
TEST_F(Solvers, StartStateIsElasticBending)
{
    const double b = 0.3, h = 0.5, a = PI / 6;
    Ziruri_Section *s = Turned_Rectangle(b, h, a);
    double iuu = h * b * b * b / 12, ivv = b * h * h * h / 12;
    double iy = std::sin(a) * std::sin(a) * iuu + std::cos(a) * std::cos(a) * ivv;
    double iz = std::cos(a) * std::cos(a) * iuu + std::sin(a) * std::sin(a) * ivv;
    double iyz = std::sin(a) * std::cos(a) * (iuu - ivv);
    double k_expected = 0.01 / std::sqrt(std::hypot(iuu, ivv) / (b * h));
    const double moments[4][2] = {{10.0, 0.0}, {0.0, 10.0}, {-7.0, 3.0}, {2.0, -9.0}};
    for (const auto &m : moments) {
        SCOPED_TRACE(::testing::Message() << m[0] << " " << m[1]);
        // [Iyz Iy; -Iz -Iyz] (ky, kz) = (My, Mz)
        double det = -iyz * iyz + iy * iz;
        double ky = (m[0] * -iyz - iy * m[1]) / det;
        double kz = (iyz * m[1] + iz * m[0]) / det;
        const double f[4] = {0.0, m[0], m[1], 0.0};
        Ziruri_Strain_State st;
        ASSERT_EQ(Ziruri_Start_State(s, f, &st), 1);
        EXPECT_NEAR(Angle_Difference(st.theta, std::atan2(kz, ky)), 0.0, 1e-9);
        EXPECT_NEAR(st.k, k_expected, 1e-9);
        EXPECT_NEAR(st.e0, -0.0001, 1e-12);
    }
    const double zero[4] = {};
    Ziruri_Strain_State st;
    Ziruri_Start_State(s, zero, &st);
    EXPECT_EQ(st.k, 0.0);
    EXPECT_EQ(st.e0, -0.0001);
    Ziruri_Free_Section(s);
}

TEST_F(Solvers, EquilibriumSolve)
{
    Ziruri_Section *s = Make_Test_Rectangle();
    // Zero forces: weights 1, solved from the elastic start.
    const double zero[4] = {};
    Ziruri_Equilibrium eq = {};
    ASSERT_EQ(Ziruri_Solve_Forces(s, zero, nullptr, 1.0, &eq, 0), 1);
    EXPECT_EQ(eq.status, 0);
    double r[4];
    Ziruri_State_Resultants(s, &eq.state, 1.0, r);
    EXPECT_NEAR(r[0], 0.0, 1e-4 * 3000.0);
    // The strain state of (-300, -60, 15) against Newton's method on the
    // exact integration.
    const double f[4] = {-300.0, -60.0, 15.0, 0.0};
    Ziruri_Strain_State state;
    ASSERT_EQ(Ziruri_Solve_Equilibrium_Default(s, f, &state), 1);
    Plane_Field p = {-0.1, 0.0, 0.0};
    ASSERT_TRUE(Solve_Plane(Forces{f[0], f[1], f[2]}, 1.0, &p));
    EXPECT_NEAR(Angle_Difference(state.theta, p.Theta()), 0.0, 1e-6);
    EXPECT_NEAR(state.e0, p.e0, 1e-5);
    EXPECT_NEAR(state.k, p.K(), 1e-5 * p.K());
    // Beyond the limit strains the laws still carry a little more: a state
    // in equilibrium, with a utilisation above 1.
    const double beyond[4] = {-300.0 * 3.2, -60.0 * 3.2, 15.0 * 3.2, 0.0};
    eq = Ziruri_Equilibrium{};
    ASSERT_EQ(Ziruri_Solve_Equilibrium(s, beyond, 1.0, &TOLERANCE, &eq, 0), 1);
    double u[3];
    Ziruri_Utilisation(s, &eq.state, u);
    EXPECT_GT(u[2], 1.0);
    // Beyond the squash load A_c fcd + A_s fyd = 3058 kN no state exists:
    // the restarts from the ultimate state scaled by 1 / (g lambda) cannot
    // converge.
    const double crushing[4] = {-3100.0, 0.0, 0.0, 0.0};
    eq = Ziruri_Equilibrium{};
    EXPECT_EQ(Ziruri_Solve_Equilibrium(s, crushing, 1.0, &TOLERANCE, &eq, 0), 0);
    EXPECT_NE(eq.status, 0);
    EXPECT_GT(eq.iterations, 0);
    Ziruri_Free_Section(s);
}

// Load factors against the bisection of the independent calculation: a
// biaxial load (direct solve), eccentric tension and tension at the origin
// (the direct solves stall on the yield plateau of the bars; the bracketing
// finds them), and forces a million times too small (scaled up by the
// search).
TEST_F(Solvers, LoadFactorSearch)
{
    Ziruri_Section *s = Make_Test_Rectangle();
    struct Case {
        Forces f;
        double scale; // of the forces handed to the engine
    };
    const Case cases[] = {{{-300.0, -60.0, 15.0}, 1.0},
                          {{500.0, 10.0, 5.0}, 1.0},
                          {{2000.0, 0.0, 0.0}, 1.0},
                          {{-300.0, -60.0, 15.0}, 1e-6},
                          {{0.0, 0.0, 50.0}, 1.0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.f.n << " " << c.f.my << " " << c.f.mz << " x " << c.scale);
        double lambda = 0.0;
        Plane_Field ultimate;
        ASSERT_TRUE(Load_Factor(c.f, 1.0, &lambda, &ultimate));
        const double f[4] = {c.scale * c.f.n, c.scale * c.f.my, c.scale * c.f.mz, 0.0};
        Ziruri_Solve_Result r = {};
        ASSERT_EQ(Ziruri_Load_Factor(s, f, 1.0, &TOLERANCE, &r, 0), 1);
        EXPECT_NEAR(r.load_factor * c.scale, lambda, 1e-5 * lambda);
        EXPECT_NEAR(r.utilisation, 1.0, 0.01);
        for (int i = 0; i < 3; i++)
            EXPECT_NEAR(r.forces[i], r.load_factor * f[i], 0.01 * std::fabs(r.load_factor) * 300.0 * c.scale);
    }
    // Zero forces have no load factor.
    const double zero[4] = {};
    Ziruri_Solve_Result r = {};
    EXPECT_EQ(Ziruri_Load_Factor(s, zero, 1.0, &TOLERANCE, &r, 0), 0);
    EXPECT_EQ(r.load_factor, -1.0);
    Ziruri_Free_Section(s);
}

// The start of the limit-direction solve: t from the inclination of the
// forces, 16 + (30 / pi) beta: a moment alone 16, pure compression 1 (on a
// section without bars, whose plastic centroid is the origin).
TEST_F(Solvers, LimitDirectionStart)
{
    Ziruri_Section *s = Turned_Rectangle(0.3, 0.5, 0.0);
    double out[2];
    const double compression[4] = {-1000.0, 0.0, 0.0, 0.0};
    ASSERT_EQ(Ziruri_Limit_Start(s, compression, 1.0, 0.0, 0.0, out), 1);
    EXPECT_DOUBLE_EQ(out[1], 1.0);
    Ziruri_Free_Section(s);
    s = Make_Test_Rectangle();
    const double moment[4] = {0.0, -100.0, 0.0, 0.0};
    Ziruri_Limit_Start(s, moment, 1.0, 0.0, 0.0, out);
    EXPECT_DOUBLE_EQ(out[1], 16.0);
    EXPECT_NEAR(Angle_Difference(out[0], -PI / 2), 0.0, 1e-9);
    Ziruri_Free_Section(s);
}

// The walk of the start along t: from t0 = 16 + (30 / pi) atan2(N, |M|)
// (t0 = 20 above the inclination 2 pi / 15) in steps of 0.5, first
// towards tension for N > 0, while the cosine between the forces and the
// resultant of the limit state grows, when it is below 0.5 at t0. The
// start must end on the grid point this plain stepwise walk reaches, also
// where it has to walk far (pure moments on a lightly reinforced section,
// start 16, peak near 8.5), both on the rectangle and on a T.
double Stepwise_Walk(Ziruri_Section *s, const double *f, double theta)
{
    double m = std::hypot(f[1], f[2]);
    double beta = std::atan2(f[0], m);
    double t0 = beta > 2.0 * PI / 15.0 ? 20.0 : 16.0 + (30.0 / PI) * beta;
    auto cosine = [&](double t) {
        Ziruri_Limit_Parameter p = {theta, t};
        double r[4];
        if (!Ziruri_Limit_State_Resultants(s, &p, 1.0, r))
            return -2.0;
        double lf = std::sqrt(f[0] * f[0] + f[1] * f[1] + f[2] * f[2]);
        double lr = std::sqrt(r[0] * r[0] + r[1] * r[1] + r[2] * r[2]);
        return lf == 0.0 || lr == 0.0 ? -2.0 : (f[0] * r[0] + f[1] * r[1] + f[2] * r[2]) / (lf * lr);
    };
    double best = cosine(t0);
    if (!(best < 0.5))
        return t0;
    const double first = f[0] > 0.0 ? 0.5 : -0.5;
    double step = 0.0;
    for (double d : {first, -first}) {
        if (t0 + d < 0.0 || t0 + d > 33.0)
            continue;
        double c = cosine(t0 + d);
        if (c > best) {
            best = c;
            step = d;
        }
    }
    if (step == 0.0)
        return t0;
    t0 += step;
    while (t0 + step >= 0.0 && t0 + step <= 33.0) {
        double c = cosine(t0 + step);
        if (!(c > best))
            break;
        best = c;
        t0 += step;
    }
    return t0;
}

Ziruri_Section *Make_T_Section()
{
    Ziruri_Section *s = Ziruri_New_Section(0, 0);
    Ziruri_Law *concrete = Add_Concrete_Law(s);
    Ziruri_Law *steel = Add_Steel_Law(s);
    const double outline[8][2] = {{-0.15, -0.5}, {0.15, -0.5}, {0.15, 0.0},  {0.4, 0.0},
                                  {0.4, 0.15},   {-0.4, 0.15}, {-0.4, 0.0}, {-0.15, 0.0}};
    Add_Polygon(s, concrete, outline, 8);
    const double a25 = PI * 0.025 * 0.025 / 4.0;
    const Bar bars[8] = {{-0.1, -0.45, a25}, {0.1, -0.45, a25}, {-0.35, 0.1, A12}, {-0.3, 0.1, A12},
                         {0.3, 0.1, A12},    {0.35, 0.1, A12},  {-0.1, 0.1, A12},  {0.1, 0.1, A12}};
    for (int group = 0; group < 2; group++) {
        Ziruri_Group *g = Ziruri_New_Point_Group(0, steel);
        for (const Bar &bar : bars)
            if ((bar.z < 0.0) == (group == 0))
                Ziruri_Add_Point(g, Add_Node(s, bar.y, bar.z), bar.area);
        EXPECT_EQ(Ziruri_Add_Group(s, g), 1);
    }
    return s;
}

TEST_F(Solvers, LimitDirectionStartEndsWhereTheStepwiseWalkEnds)
{
    // Moments of 60 kNm (rectangle) and 250 kNm (T) turned in steps of 20
    // degrees, with axial forces from compression to tension.
    Ziruri_Section *sections[2] = {Make_Test_Rectangle(), Make_T_Section()};
    const double moments[2] = {60.0, 250.0};
    const double axial[5] = {0.0, -0.3, -0.05, 0.1, 0.8}; // times the moment, kN per kNm
    int walked = 0;
    for (int k = 0; k < 2; k++) {
        for (int step = 0; step < 18; step++) {
            double phi = step * PI / 9.0;
            for (double n : axial) {
                const double f[4] = {n * moments[k], moments[k] * std::cos(phi), moments[k] * std::sin(phi), 0.0};
                double out[2];
                ASSERT_EQ(Ziruri_Limit_Start(sections[k], f, 1.0, 0.0, 0.0, out), 1);
                double t = Stepwise_Walk(sections[k], f, out[0]);
                EXPECT_EQ(out[1], t) << k << " " << f[0] << " " << f[1] << " " << f[2];
                double t0 = 16.0 + (30.0 / PI) * std::atan2(f[0], std::hypot(f[1], f[2]));
                if (std::fabs(t - t0) > 2.0)
                    walked++;
            }
        }
    }
    EXPECT_GE(walked, 40); // most walk far, where an estimate can miss
    for (Ziruri_Section *s : sections)
        Ziruri_Free_Section(s);
}

// The equilibrium solve takes the residuals at its start from the
// integration with the tangent it needs there anyway. That is sound only
// while those resultants are the ones of an integration without the tangent
// bit for bit: on the rectangle, the rectangle with a pre-strain plane in
// force (lambda) and a turned rectangle, with and without the stress
// modification, for the design factors 1 and 0.8 and fields from tension
// to crushing.
TEST_F(Solvers, TangentIntegrationHasThePlainResultants)
{
    Ziruri_Section *sections[3] = {Make_Test_Rectangle(), Make_Prestrained_Test_Rectangle(),
                                   Turned_Rectangle(0.3, 0.5, 0.5)};
    const Ziruri_Stress_Modification plain = ZIRURI_STRESS_MODIFICATION;
    Ziruri_Stress_Modification modified = plain;
    modified.side_flags = 3;
    modified.limit_strain = -0.2;
    modified.compressive[0] = 1.1;
    modified.compressive[1] = 0.85;
    modified.compressive[2] = 0.85;
    modified.tensile[0] = 0.9;
    modified.tensile[1] = 1.2;
    modified.tensile[2] = 1.2;
    for (const Ziruri_Stress_Modification &m : {plain, modified}) {
        ZIRURI_STRESS_MODIFICATION = m;
        for (Ziruri_Section *s : sections)
            for (double factor : {1.0, 0.8})
                for (double e0 : {-3.0, -1.2, 0.0, 0.4, 2.5})
                    for (double ky : {0.0, -4.0, 7.5})
                        for (double kz : {0.0, 9.0, -12.0})
                            for (double lambda : {0.0, 0.6}) {
                                const Ziruri_Linear_Field field = {e0, ky, kz};
                                double r[4], t[ZIRURI_INTEGRAL_SIZE];
                                int ok_r = Ziruri_Field_Resultants(s, field, lambda, factor, r);
                                int ok_t = Ziruri_Field_Tangent(s, field, lambda, factor, t);
                                ASSERT_EQ(ok_r, 1);
                                ASSERT_EQ(ok_t, 1);
                                EXPECT_EQ(std::memcmp(r, t, sizeof r), 0)
                                    << e0 << " " << ky << " " << kz << " " << lambda << " " << factor;
                            }
    }
    for (Ziruri_Section *s : sections)
        Ziruri_Free_Section(s);
}

// A solve that ends at its start keeps the start's tangent unused; the
// next solve of other forces must not take it: it ends where it ends on its
// own.
TEST_F(Solvers, NextSolveDoesNotTakeAnEarlierStartTangent)
{
    Ziruri_Section *s = Make_Test_Rectangle();
    const double a[4] = {-300.0, -60.0, 15.0, 0.0};
    const double b[4] = {-800.0, 40.0, -25.0, 0.0};
    Ziruri_Equilibrium alone = {};
    ASSERT_EQ(Ziruri_Solve_Forces(s, b, &TOLERANCE, 1.0, &alone, 0), 1);
    Ziruri_Equilibrium eq = {};
    ASSERT_EQ(Ziruri_Solve_Forces(s, a, &TOLERANCE, 1.0, &eq, 0), 1);
    // From its own solution: met at the start.
    ASSERT_EQ(Ziruri_Solve_Forces(s, a, &TOLERANCE, 1.0, &eq, 1), 1);
    EXPECT_EQ(eq.iterations, 1);
    Ziruri_Equilibrium after = {};
    ASSERT_EQ(Ziruri_Solve_Forces(s, b, &TOLERANCE, 1.0, &after, 0), 1);
    EXPECT_EQ(std::memcmp(&after.state, &alone.state, sizeof after.state), 0);
    EXPECT_EQ(after.iterations, alone.iterations);
    EXPECT_EQ(after.residual, alone.residual);
    Ziruri_Free_Section(s);
}

// DIN 1045 (7.88), safety factors for bending with axial force: 2.1 up to
// a steel strain of 0, 1.75 from 3 per mille on, linear between.
TEST_F(Solvers, OldDinSafetyFactor)
{
    const double table[][2] = {{-0.5, 2.1}, {0.0, 2.1}, {1.5, 1.925}, {3.0, 1.75}, {5.0, 1.75}};
    for (const auto &row : table)
        EXPECT_NEAR(Ziruri_Old_Din_Factor(row[0]), row[1], 1e-12) << row[0];
    Ziruri_Section *s = Make_Test_Rectangle();
    // 1.5 per mille at the bottom bars.
    Ziruri_Strain_State st = {-PI / 2, 0.0, 7.5, 0.0};
    double gamma = 0.0;
    Ziruri_Extremes x;
    EXPECT_EQ(Ziruri_Old_Din_Safety_Factor(s, &st, 1.3, &gamma, nullptr), 1);
    EXPECT_EQ(gamma, 1.3);
    EXPECT_EQ(Ziruri_Old_Din_Safety_Factor(s, &st, 0.00005, &gamma, &x), 1);
    EXPECT_NEAR(gamma, 1.925, 1e-12);
    EXPECT_NEAR(x.steel_max, 1.5, 1e-12);
    EXPECT_EQ(Ziruri_Old_Din_Safety_Factor(nullptr, &st, 0.0, &gamma, nullptr), 0);
    EXPECT_EQ(gamma, 0.0);
    Ziruri_Free_Section(s);
}

// The scale search at its bounds: the maximum below the minimum counts as
// the minimum, a minimum that carries the load governs (never a smaller
// scale), a maximum that is not enough is reported with its load factor; a
// given gamma below 0.0001 is the old-DIN rule.
TEST_F(Solvers, ReinforcementScaleBounds)
{
    Ziruri_Section *s = Make_Test_Rectangle();
    for (int g = 1; g <= 2; g++)
        Ziruri_Get_Group(s, g)->group_state.design_flag = 1;
    const double heavy[4] = {-300.0, -250.0, 0.0, 0.0}; // needs about 1.24
    const double light[4] = {-300.0, -50.0, 0.0, 0.0};
    const double middle[4] = {-300.0, -150.0, 0.0, 0.0}; // old DIN: about 1.18
    struct Case {
        const double *f;
        Ziruri_Design_Record design;
        int32_t flags;
        double scale;
    };
    // The minimum above the root: the secant search steps below the
    // minimum and finds the root there; the minimum governs all the same.
    const Case cases[] = {{heavy, {0.5, 0.2, 0.0, 1.0}, ZIRURI_DESIGN_INSUFFICIENT, 0.5},
                          {heavy, {0.0, 0.9, 0.0, 1.0}, ZIRURI_DESIGN_INSUFFICIENT, 0.9},
                          {light, {0.8, 5.0, 0.0, 1.0}, ZIRURI_DESIGN_MINIMUM, 0.8},
                          {heavy, {1.3, 2.0, 0.0, 1.0}, ZIRURI_DESIGN_MINIMUM, 1.3},
                          {middle, {1.2, 1.3, 0.0, 0.0}, ZIRURI_DESIGN_MINIMUM, 1.2}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.scale);
        Ziruri_Solve_Result r = {};
        EXPECT_EQ(Ziruri_Design_Reinforcement(s, c.f, &c.design, &TOLERANCE, &r, 0), 1);
        EXPECT_EQ(r.design_flags, c.flags);
        EXPECT_DOUBLE_EQ(r.scale, c.scale);
        double lambda = 0.0;
        Plane_Field p;
        ASSERT_TRUE(Load_Factor(Forces{c.f[0], c.f[1], c.f[2]}, c.scale, &lambda, &p));
        EXPECT_NEAR(r.load_factor, lambda, 1e-5 * lambda);
    }
    // Through the analysis: the minimum ratio 0.2 % carries (-300, -50, 0)
    // with a surplus; scale s_min = 0.002 A_c / A_s, its own load factor.
    Ziruri_Set_Current(" ", " ", nullptr, s, 1, 1);
    double a_s = 3 * A20 + 2 * A12;
    double s_min = 0.002 * RECT_B * RECT_H / a_s;
    double in[6] = {-300.0, -50.0, 0.0, 1.0, 0.2, 100.0};
    double out[ZIRURI_RESULT_SIZE];
    Ziruri_Analyse(4, in, out);
    double lambda = 0.0;
    Plane_Field p;
    ASSERT_TRUE(Load_Factor(Forces{-300.0, -50.0, 0.0}, s_min, &lambda, &p));
    EXPECT_NEAR(out[18], s_min, 1e-12);
    EXPECT_NEAR(out[6], lambda, 1e-5 * lambda);
    EXPECT_GT(out[6], 1.0);
    // gamma 0.00005 and gamma 0 both select the old-DIN rule.
    double in_din[6] = {-300.0, -150.0, 0.0, 0.00005, 0.0, 100.0};
    double out_din[ZIRURI_RESULT_SIZE];
    Ziruri_Analyse(4, in_din, out_din);
    in_din[3] = 0.0;
    Ziruri_Analyse(4, in_din, out);
    EXPECT_NEAR(out_din[6], 1.75, 1e-6);
    EXPECT_NEAR(out_din[18], out[18], 1e-9);
    Ziruri_Free_Section(s);
}

// Every solve puts the working record and the engine-wide doubles back,
// on the paths that succeed and on those that fail.
TEST_F(Solvers, GlobalsAreRestoredAfterEverySolve)
{
    Ziruri_Section *s = Make_Test_Rectangle();
    for (int g = 1; g <= 2; g++)
        Ziruri_Get_Group(s, g)->group_state.design_flag = 1;
    Ziruri_Set_Current(" ", " ", nullptr, s, 1, 1);
    // Markers; the test rectangle's laws carry no pre-strain, so the scale
    // of the law pre-strains changes nothing here.
    ZIRURI_TARGET_UTILISATION = 0.5;
    ZIRURI_GIVEN_SAFETY_FACTOR = 1.3;
    ZIRURI_LAW_PRESTRAIN_SCALE = 0.7;
    ZIRURI_SOLVER_CONTEXT.y_r = 9.0;
    ZIRURI_SOLVER_CONTEXT.section = s;
    const double inputs[][6] = {{-300.0, -60.0, 15.0, 0, 0, 0},    {0.0, -250.0, 0.0, 0, 0, 0},
                                {-300.0, -250.0, 60.0, 1.0, 0, 100}, {-300.0, -150.0, 0.0, 0.0, 0, 100},
                                {500.0, 10.0, 5.0, 0, 0, 0},        {0.0, 0.0, 0.0, 0, 0, 0}};
    for (const auto &in : inputs)
        for (unsigned kind : {2u, 3u, 4u}) {
            double out[ZIRURI_RESULT_SIZE];
            Ziruri_Analyse(kind, in, out);
            EXPECT_EQ(ZIRURI_TARGET_UTILISATION, 0.5);
            EXPECT_EQ(ZIRURI_GIVEN_SAFETY_FACTOR, 1.3);
            EXPECT_EQ(ZIRURI_LAW_PRESTRAIN_SCALE, 0.7);
            EXPECT_EQ(ZIRURI_SOLVER_CONTEXT.y_r, 9.0);
            EXPECT_EQ(ZIRURI_SOLVER_CONTEXT.section, s);
        }
    Ziruri_Free_Section(s);
}

// Node, edge and group types of the section built from arrays, the default
// laws, and every failure releasing what was built.
TEST_F(Solvers, BuildFromArrays)
{
    const double y[3] = {0.0, 1.0, 0.0}, z[3] = {0.0, 0.0, 1.0};
    const double by[2] = {0.2, 0.3}, bz[2] = {0.2, 0.1}, ba[2] = {1e-4, 2e-4};
    Ziruri_Section *s = Ziruri_Build_From_Arrays(7, 3, y, z, 2, by, bz, ba, "C30/37", "BSt 500 S");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->header.type, 7);
    EXPECT_EQ(Ziruri_Count_Laws(s), 2);
    EXPECT_STREQ(Ziruri_Get_Law(s, 0)->name, "C30/37");
    EXPECT_STREQ(Ziruri_Get_Law(s, 1)->name, "BSt 500 S");
    ASSERT_EQ(Ziruri_Count_Nodes(s), 5);
    ASSERT_EQ(Ziruri_Count_Edges(s), 3);
    ASSERT_EQ(Ziruri_Count_Groups(s), 3);
    const int node_types[5] = {1, 2, 3, 1, 2};
    for (int i = 0; i < 5; i++)
        EXPECT_EQ(Ziruri_Get_Node(s, i)->header.type, node_types[i]);
    for (int i = 0; i < 3; i++) {
        Ziruri_Edge *e = Ziruri_Get_Edge(s, i);
        EXPECT_EQ(e->header.type, i + 1);
        EXPECT_EQ(e->anf, Ziruri_Get_Node(s, i));
        EXPECT_EQ(e->end, Ziruri_Get_Node(s, (i + 1) % 3));
    }
    Ziruri_Group *area = Ziruri_Get_Group(s, 0);
    EXPECT_EQ(area->group_kind, ZIRURI_AREA_GROUP);
    EXPECT_EQ(area->header.type, 1);
    EXPECT_EQ(Ziruri_Count_Boundary_Edges(area), 3);
    for (int i = 0; i < 2; i++) {
        Ziruri_Group *g = Ziruri_Get_Group(s, i + 1);
        EXPECT_EQ(g->header.type, i + 2);
        EXPECT_EQ(g->group_law, Ziruri_Get_Law(s, 1));
        EXPECT_EQ(Ziruri_Get_Point(g, 0)->area, ba[i]);
    }
    Ziruri_Section_Values v;
    Ziruri_Compute_Section_Values(s, ZIRURI_SELECT_CONCRETE, 1, &v);
    EXPECT_NEAR(v.area, 0.5, 1e-12);
    Ziruri_Free_Section(s);

    // No outline, no bars: the default laws.
    s = Ziruri_Build_From_Arrays(0, 0, nullptr, nullptr, 0, nullptr, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(s, nullptr);
    EXPECT_STREQ(Ziruri_Get_Law(s, 0)->name, "B25");
    EXPECT_STREQ(Ziruri_Get_Law(s, 1)->name, "BSt 500 SA");
    EXPECT_EQ(Ziruri_Count_Groups(s), 0);
    Ziruri_Free_Section(s);

    EXPECT_EQ(Ziruri_Build_From_Arrays(0, 3, y, nullptr, 0, nullptr, nullptr, nullptr, "C30/37", nullptr), nullptr);
    EXPECT_EQ(Ziruri_Build_From_Arrays(0, 3, y, z, 0, nullptr, nullptr, nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(Ziruri_Build_From_Arrays(0, 0, nullptr, nullptr, 2, by, bz, ba, nullptr, nullptr), nullptr);
    EXPECT_EQ(Ziruri_Build_From_Arrays(0, 3, y, z, 0, nullptr, nullptr, nullptr, "C31/38", nullptr), nullptr);
    // Memory running out at every allocation in turn: a whole section or
    // nothing (AddressSanitizer finds what a failure leaves behind).
    int failures = 0;
    for (int n = 0; n < 150; n++) {
        Mem_Fail_Allocation_After(n);
        Ziruri_Section *t = Ziruri_Build_From_Arrays(0, 3, y, z, 2, by, bz, ba, "C30/37", "BSt 500 S");
        Mem_Fail_Allocation_After(-1);
        if (t == nullptr) {
            failures++;
            continue;
        }
        EXPECT_EQ(Ziruri_Count_Groups(t), 3) << n;
        EXPECT_EQ(Ziruri_Count_Points(Ziruri_Get_Group(t, 2)), 1) << n;
        Ziruri_Free_Section(t);
    }
    EXPECT_GT(failures, 10);
    EXPECT_LT(failures, 150);
}

TEST_F(Solvers, CurrentSection)
{
    Ziruri_Section *a = Ziruri_New_Section(0, 0);
    Ziruri_Section *b = Ziruri_New_Section(0, 0);
    EXPECT_EQ(ZIRURI_MOMENTS_AT_CENTROID, 1);
    EXPECT_EQ(Ziruri_Clear_Current(), 0);
    EXPECT_EQ(Ziruri_Set_Current(" ", " ", nullptr, a, 3, 0), 1);
    EXPECT_EQ(ZIRURI_MOMENTS_AT_CENTROID, 0);
    // Without release_first: replaced; a null section keeps the old one.
    EXPECT_EQ(Ziruri_Set_Current(" ", " ", nullptr, b, 1, 0), 1);
    EXPECT_EQ(ZIRURI_CURRENT, b);
    EXPECT_EQ(ZIRURI_MOMENTS_AT_CENTROID, 1);
    EXPECT_EQ(Ziruri_Set_Current(" ", " ", nullptr, nullptr, 3, 0), 0);
    EXPECT_EQ(ZIRURI_CURRENT, b);
    EXPECT_EQ(ZIRURI_SELECTED, 1);
    // With release_first a null section leaves none registered.
    EXPECT_EQ(Ziruri_Set_Current(" ", " ", nullptr, nullptr, 3, 1), 0);
    EXPECT_EQ(ZIRURI_CURRENT, nullptr);
    EXPECT_EQ(ZIRURI_SELECTED, 0);
    Ziruri_Free_Section(a);
    Ziruri_Free_Section(b);
}

} // namespace
