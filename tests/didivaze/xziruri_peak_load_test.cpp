// The load factor and the reinforcement design of a general section whose
// concrete falls after its peak (curve 4: the law at temperature of EN
// 1992-1-2, 3.2.2 with the descending branch of Figure 3.1): the largest
// factor of the admissible states, and the least steel that such a state
// carries, against an independent fibre model and, over generated
// sections, against a scan of the states that does not use the engine's
// searches.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "didivaze/xziruri_design.h"
#include "didivaze/xziruri_extremes.h"
#include "didivaze/xziruri_load_factor.h"
#include "didivaze/xziruri_peak_load.h"
#include "didivaze/xziruri_resultants.h"
#include "tests/didivaze/xziruri_fixture.h"

using namespace ziruri_test;

namespace {

const Ziruri_Tolerance PEAK_TOLERANCE = {1e-6, 100};

// A heated rectangle b x h [m] about the origin (z up), its concrete of
// curve `curve` (f_c,theta [N/mm2], eps_c1,theta and eps_cu1,theta [per
// mille]) and one bar of 1 cm2 `a` [m] from its face in tension with the
// steel at temperature of EN 1992-1-2, 3.2.3 (fkt 5: f_sy,theta and
// f_sp,theta [N/mm2], the plateau from 20 to 150 per mille, E_s,theta
// [N/mm2]), marked for the design. M_y < 0 stretches the bottom face (the
// engine's M_y is the moment of the stresses times z).
struct Heated_Rectangle {
    double b, h, a;
    double f_c, eps_c1, eps_cu1;
    double f_sy, f_sp, e_s;
};

Ziruri_Section *Build_Heated(const Heated_Rectangle &r, int curve, bool bar_at_top = false)
{
    Ziruri_Section *s = Ziruri_New_Section(0, 0);
    const double concrete[ZIRURI_LAW_PARAMS] = {1000.0 * r.f_c, 0.0, -r.eps_c1, 0.0, -r.eps_cu1, 0.0, 2.0};
    Ziruri_Law *c = Add_Law(s, 1 | (static_cast<uint32_t>(curve) << ZIRURI_LAW_FKT_SHIFT), concrete);
    const double steel[ZIRURI_LAW_PARAMS] = {1000.0 * r.f_sy, 1000.0 * r.f_sp, 20.0, 150.0, 150.0, 0.0, 0.0, r.e_s};
    Ziruri_Law *st = Add_Law(s, 2 | (5u << ZIRURI_LAW_FKT_SHIFT), steel);
    const double y = r.b / 2, z = r.h / 2;
    const double outline[4][2] = {{-y, -z}, {y, -z}, {y, z}, {-y, z}};
    Add_Polygon(s, c, outline, 4);
    Ziruri_Group *bars = Ziruri_New_Point_Group(0, st);
    Ziruri_Add_Point(bars, Add_Node(s, 0.0, bar_at_top ? z - r.a : r.a - z), 1.0e-4);
    EXPECT_EQ(Ziruri_Add_Group(s, bars), 1);
    bars->group_state.design_flag = 1;
    return s;
}

// The state of the rectangle whose bottom (hogging, M_y > 0) or top face
// (sagging) is compressed by eps_c [per mille] and whose strain grows by
// kappa [per mille per m] towards the other face.
Ziruri_Strain_State Heated_Edge_State(const Heated_Rectangle &r, bool bottom, double eps_c, double kappa)
{
    const double z_c = bottom ? -r.h / 2 : r.h / 2;
    // strain(z) = -eps_c + kappa |z - z_c| = e0 + k_z z
    const double k_z = bottom ? kappa : -kappa;
    const double e0 = -eps_c - k_z * z_c;
    return Ziruri_Strain_State{k_z >= 0.0 ? M_PI / 2 : -M_PI / 2, e0, std::fabs(k_z), 0.0};
}

// The largest |M_y| over the states with N_R = N at the design scale s,
// the compressed face (top for m_sign < 0) anywhere from 0 to eps_cu1 and
// the bar up to its limit: for each edge strain on a grid the curvature of
// N_R = N by bisection, then the best one refined by golden section. No
// limit-state walk, no load-factor search. M_y's sign as the engine's.
double Scan_Largest_Moment(Ziruri_Section *s, const Heated_Rectangle &r, double n, double m_sign, double scale,
                           double *edge_out)
{
    const bool bottom = m_sign > 0.0;
    auto moment_at = [&](double eps_c, double *m) {
        const double reach = r.h - r.a; // from the compressed face to the bar
        double lo = 0.0, hi = (150.0 + eps_c) / reach;
        double f[4];
        auto n_at = [&](double kappa) {
            const Ziruri_Strain_State st = Heated_Edge_State(r, bottom, eps_c, kappa);
            Ziruri_State_Resultants(s, &st, scale, f);
            return f[0];
        };
        if (n_at(lo) > n || n_at(hi) < n)
            return false; // no state of this edge strain within the bar's limit
        for (int i = 0; i < 80; ++i) {
            const double mid = 0.5 * (lo + hi);
            (n_at(mid) < n ? lo : hi) = mid;
        }
        n_at(0.5 * (lo + hi));
        *m = m_sign * f[1];
        return true;
    };
    const int steps = 200;
    double best = -1e300, best_edge = 0.0;
    for (int i = 1; i <= steps; ++i) {
        const double e = r.eps_cu1 * i / steps;
        double m = 0.0;
        if (moment_at(e, &m) && m > best) {
            best = m;
            best_edge = e;
        }
    }
    double a = std::max(best_edge - r.eps_cu1 / steps, 1e-9), b = std::min(best_edge + r.eps_cu1 / steps, r.eps_cu1);
    for (int i = 0; i < 60; ++i) {
        const double x1 = b - 0.618 * (b - a), x2 = a + 0.618 * (b - a);
        double m1 = -1e300, m2 = -1e300;
        moment_at(x1, &m1);
        moment_at(x2, &m2);
        if (m1 > m2)
            b = x2;
        else
            a = x1;
        best = std::max({best, m1, m2});
    }
    *edge_out = best_edge;
    return best;
}

class Peak_Load : public Engine {};

} // namespace

// The reduced section of "rechteck_brand" at R 90 (EN 1992-1-2, B.2: 30 -
// 2 x 3.41 = 23.18 cm by 60 - 3.41 = 56.59 cm, the bottom bars 55 cm below
// the top), the concrete at theta_M = 99.2 deg C (f_c,theta 30 N/mm2,
// eps_c1,theta 3.985, eps_cu1,theta 22.475 per mille) and the bars at 607
// deg C (f_sy,theta 227.1, f_sp,theta 86.4, E_s,theta 59644 N/mm2), M = 140
// kNm. An independent fibre model (python, 1500 layers in strain space, the
// steel's ellipse of Figure 3.3) gives the least steel 11.64 cm2 with the
// top fibre at 5.40 per mille and the bars at 50.9 per mille; with a
// plateau at f_c,theta up to eps_cu1,theta (curve 2) 11.61 cm2 at the
// limits, the top at 12.67 per mille and the bars at 150.
TEST_F(Peak_Load, DesignTakesTheStrongestStateNotTheLimitState)
{
    const Heated_Rectangle r{0.2318, 0.5659, 0.0159, 30.0, 3.985, 22.475, 227.1, 86.4, 59644.2};
    const double forces[4] = {0.0, -140.0, 0.0, 0.0};
    const Ziruri_Design_Record design = {0.0, 100.0, 0.0, 1.0};
    struct Case {
        int curve;
        double area, edge, bar; // cm2, per mille
    } cases[] = {{4, 11.64, -5.40, 50.9}, {2, 11.61, -12.67, 150.0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.curve);
        Ziruri_Section *s = Build_Heated(r, c.curve);
        EXPECT_EQ(Ziruri_Section_Softens(s), c.curve == 4);
        Ziruri_Solve_Result res = {};
        ASSERT_EQ(Ziruri_Design_Reinforcement(s, forces, &design, &PEAK_TOLERANCE, &res, 0), 1);
        EXPECT_NEAR(res.scale, c.area, 0.005);
        Ziruri_Extremes x;
        ASSERT_EQ(Ziruri_Extreme_Strains(s, &res.state, &x), 1);
        EXPECT_NEAR(x.concrete_min, c.edge, 0.05);
        EXPECT_NEAR(x.steel_max, c.bar, c.curve == 4 ? 0.5 : 1e-6);
        Ziruri_Free_Section(s);
    }
}

// The load factor of given steel is the largest of the states: 11.64 cm2
// in the section above under M = 140 kNm carry 1.0 (the design's own
// state), and under a quarter of it 4 times that; the state is the one
// whose resultants are lambda times the forces, its utilisation within 1.
TEST_F(Peak_Load, LoadFactorIsTheLargestOverTheAdmissibleStates)
{
    const Heated_Rectangle r{0.2318, 0.5659, 0.0159, 30.0, 3.985, 22.475, 227.1, 86.4, 59644.2};
    Ziruri_Section *s = Build_Heated(r, 4);
    for (double m : {-140.0, -35.0}) {
        SCOPED_TRACE(m);
        const double forces[4] = {0.0, m, 0.0, 0.0};
        Ziruri_Solve_Result res = {};
        ASSERT_EQ(Ziruri_Load_Factor(s, forces, 11.64, &PEAK_TOLERANCE, &res, 0), 1);
        double edge = 0.0;
        const double largest = Scan_Largest_Moment(s, r, 0.0, -1.0, 11.64, &edge);
        EXPECT_NEAR(res.load_factor, largest / std::fabs(m), 2e-5 * largest / std::fabs(m));
        EXPECT_NEAR(res.load_factor * std::fabs(m) / 140.0, 1.0, 0.001); // 11.64 is the design of 140 kNm
        double f[4];
        ASSERT_EQ(Ziruri_State_Resultants(s, &res.state, 11.64, f), 1);
        EXPECT_NEAR(f[0], 0.0, 0.01);
        EXPECT_NEAR(f[1], res.load_factor * m, 0.01);
        double u[3];
        ASSERT_EQ(Ziruri_Utilisation(s, &res.state, u), 1);
        EXPECT_LE(u[2], 1.0 + 1e-9);
    }
    Ziruri_Free_Section(s);
}

// The least-steel rule over generated heated rectangles (widths 0.2 to 0.5
// m, depths 0.3 to 0.8 m, concrete and bars at temperatures of their
// tables' range, axial forces from tension to compression, moments from
// light to heavy): the design's area is carried by its own state (the
// forces within 0.01 % of the section's scale, the utilisation within 1,
// the compressed face within eps_cu1), and 1 % less steel carries the
// forces in no state: the scan of the states, which no search of the
// engine takes part in, ends below the moment.
TEST_F(Peak_Load, TheDesignIsTheLeastSteelThatAStateCarries)
{
    std::mt19937 random(139);
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
    const Ziruri_Design_Record design = {0.0, 400.0, 0.0, 1.0};
    int designed = 0;
    for (int k = 0; k < 24; ++k) {
        Heated_Rectangle r{};
        r.b = uniform(0.2, 0.5);
        r.h = uniform(0.3, 0.8);
        r.a = uniform(0.04, 0.07);
        r.f_c = uniform(15.0, 40.0);
        r.eps_c1 = uniform(2.5, 15.0);  // EN 1992-1-2, Table 3.1: 20 to 700 deg C
        r.eps_cu1 = r.eps_c1 + uniform(12.0, 30.0);
        r.f_sy = uniform(120.0, 500.0); // Table 3.2a
        r.f_sp = r.f_sy * uniform(0.3, 0.9);
        r.e_s = uniform(40000.0, 200000.0);
        const double concrete = 1000.0 * r.f_c * r.b * r.h; // kN
        const double n = concrete * uniform(-0.35, 0.02);
        const double m_sign = k % 2 == 0 ? -1.0 : 1.0;
        const double m = m_sign * concrete * r.h * uniform(0.04, 0.16);
        SCOPED_TRACE(testing::Message() << "case " << k << ": b " << r.b << " h " << r.h << " f_c " << r.f_c
                                        << " eps_c1 " << r.eps_c1 << " eps_cu1 " << r.eps_cu1 << " N " << n
                                        << " M " << m);
        Ziruri_Section *s = Build_Heated(r, 4, m_sign > 0.0); // the bar at the face in tension
        const double forces[4] = {n, m, 0.0, 0.0};
        Ziruri_Solve_Result res = {};
        const int ok = Ziruri_Design_Reinforcement(s, forces, &design, &PEAK_TOLERANCE, &res, 0);
        if (!ok || res.design_flags != ZIRURI_DESIGN_DONE || !(res.scale > 0.01)) {
            Ziruri_Free_Section(s);
            continue; // beyond the scale's range or no steel needed: not this rule's case
        }
        ++designed;
        double f[4];
        ASSERT_EQ(Ziruri_State_Resultants(s, &res.state, res.scale, f), 1);
        EXPECT_NEAR(f[0], n, 1e-4 * concrete);
        EXPECT_NEAR(f[1], m, 1e-4 * concrete * r.h);
        double u[3];
        ASSERT_EQ(Ziruri_Utilisation(s, &res.state, u), 1);
        EXPECT_LE(u[2], 1.0 + 1e-9);
        Ziruri_Extremes x;
        ASSERT_EQ(Ziruri_Extreme_Strains(s, &res.state, &x), 1);
        EXPECT_GE(x.concrete_min, -r.eps_cu1 - 1e-9);
        double edge = 0.0;
        const double less = Scan_Largest_Moment(s, r, n, m_sign, 0.99 * res.scale, &edge);
        EXPECT_LT(less, std::fabs(m)) << "1 % less steel still carries, at the edge strain " << edge;
        Ziruri_Free_Section(s);
    }
    EXPECT_GE(designed, 12); // the rule was held on most of the cases
}

// The design of a section that softens does not fail where the search at
// its largest scale finds no state. The reduced T of "rechteck_brand" at R
// 90 by the isotherm method (EN 1992-1-2, B.1), as the fire design builds
// it (z down from its centroid, the values to the bit, on which the
// equilibrium solve's path depends): the flange 100 cm wide down to 11.88
// cm below the top, the web 23.58 cm wide down to 56.79 cm, the concrete at
// theta_M = 101.1 deg C (f_c,theta 29.98 N/mm2, eps_c1,theta 4.017,
// eps_cu1,theta 22.529 per mille) less its thermal strain of 2.096 per
// mille, the bottom bars 55 cm below the top at 610.5 deg C (f_sy,theta
// 222.4, f_sp,theta 84.24, E_s,theta 58229 N/mm2) less 8.575 per mille,
// the top bars switched off; M = 140 kNm sagging, the scale up to the T's
// whole area, 2850 cm2. At that scale the equilibrium solve finds no state
// from its elastic start at any load factor, and the design failed (the
// fire design then took both layers together: 2 x 10.58 cm2). An
// independent fibre model (python, 0.005 cm strips, the steel's ellipse of
// Figure 3.3, each strain less its thermal strain) with the bars' strain
// up to 150 per mille as the engine limits it (the total strain): 11.548
// cm2, the top at 1.735 per mille; with the bars' mechanical strain up to
// 150 per mille (EN 1992-1-2, 3.2.3) 11.547 cm2: the steel governs.
TEST_F(Peak_Load, DesignWhereTheLargestScaleFindsNoState)
{
    Ziruri_Section *s = Ziruri_New_Section(0, 0);
    const double concrete[ZIRURI_LAW_PARAMS] = {29982.869219999997,  0.0, -4.0171307800000005, 0.0,
                                                -22.528551299999997, -2.0963931866278207, 2.0};
    Ziruri_Law *c = Add_Law(s, 1 | (4u << ZIRURI_LAW_FKT_SHIFT), concrete);
    const double hot[ZIRURI_LAW_PARAMS] = {222431.51757086508, 84239.445553313155, 20.0, 150.0, 150.0,
                                           -8.5747975505372551, 0.0, 58229.455271259525};
    Ziruri_Law *st = Add_Law(s, 2 | (5u << ZIRURI_LAW_FKT_SHIFT), hot);
    const double cool[ZIRURI_LAW_PARAMS] = {500000.0, 500000.0, 20.0, 150.0, 150.0, -0.65339623326078322, 0.0,
                                            200000.0};
    Ziruri_Law *st2 = Add_Law(s, 2 | (5u << ZIRURI_LAW_FKT_SHIFT), cool);
    // z down from the centroid [m], as the fire design builds it.
    const double z_t = -0.21710526315789472, z_f = -0.098293535392308978, z_w = 0.35079784134009717;
    const double y_w = 0.11790310449799185, z_b = 0.33289473684210524, z_o = -0.17710526315789471;
    const double outline[8][2] = {{0.5, z_t},  {0.5, z_f},  {y_w, z_f},  {y_w, z_w},
                                  {-y_w, z_w}, {-y_w, z_f}, {-0.5, z_f}, {-0.5, z_t}};
    Add_Polygon(s, c, outline, 8);
    Ziruri_Group *bars = Ziruri_New_Point_Group(0, st);
    Ziruri_Add_Point(bars, Add_Node(s, 0.11, z_b), 1.0e-4);
    Ziruri_Add_Point(bars, Add_Node(s, -0.11, z_b), 1.0e-4);
    ASSERT_EQ(Ziruri_Add_Group(s, bars), 1);
    bars->group_state = {1, 0, 0.5};
    Ziruri_Group *top = Ziruri_New_Point_Group(0, st2);
    Ziruri_Add_Point(top, Add_Node(s, -0.11, z_o), 1.0e-4);
    Ziruri_Add_Point(top, Add_Node(s, 0.11, z_o), 1.0e-4);
    ASSERT_EQ(Ziruri_Add_Group(s, top), 1);
    top->group_state = {0, 0, 0.0};
    const double forces[4] = {0.0, 140.0, 0.0, 0.0};
    const Ziruri_Design_Record design = {0.0, 2850.0, 0.0, 1.0};
    Ziruri_Solve_Result res = {};
    ASSERT_EQ(Ziruri_Design_Reinforcement(s, forces, &design, &PEAK_TOLERANCE, &res, 0), 1);
    EXPECT_EQ(res.design_flags, ZIRURI_DESIGN_DONE);
    EXPECT_NEAR(res.scale, 11.548, 0.001);
    double f[4];
    ASSERT_EQ(Ziruri_State_Resultants(s, &res.state, res.scale, f), 1);
    EXPECT_NEAR(f[0], 0.0, 0.01);
    EXPECT_NEAR(f[1], 140.0, 0.01);
    Ziruri_Extremes x;
    ASSERT_EQ(Ziruri_Extreme_Strains(s, &res.state, &x), 1);
    EXPECT_NEAR(x.concrete_min, -1.735, 0.01);
    Ziruri_Free_Section(s);
}

namespace {

// The largest load factor over the states whose resultants (N, M_y) lie on
// the ray of the forces (n, m), the compressed face (top for m < 0) from 0
// to eps_cu1 and the bar up to 150 per mille: for each edge strain on a grid
// the curvatures where the resultant turns through the ray (a scan, then
// bisection), then the best edge strain refined by golden section. No
// search of the engine takes part.
double Scan_Largest_Factor(Ziruri_Section *s, const Heated_Rectangle &r, double n, double m, double scale)
{
    const bool bottom = m > 0.0;
    const double reach = r.h - r.a;
    auto factor_at = [&](double eps_c) {
        double f[4];
        auto across = [&](double kappa) {
            const Ziruri_Strain_State st = Heated_Edge_State(r, bottom, eps_c, kappa);
            Ziruri_State_Resultants(s, &st, scale, f);
            return f[1] * n - f[0] * m;
        };
        double best = -1e300;
        const double top = (150.0 + eps_c) / reach;
        const int steps = 400;
        double k0 = 0.0, g0 = across(k0);
        for (int i = 1; i <= steps; ++i) {
            const double k1 = top * i / steps, g1 = across(k1);
            if ((g0 <= 0.0) != (g1 <= 0.0)) {
                double lo = k0, hi = k1;
                for (int j = 0; j < 80; ++j) {
                    const double mid = 0.5 * (lo + hi);
                    ((across(mid) <= 0.0) == (g0 <= 0.0) ? lo : hi) = mid;
                }
                across(0.5 * (lo + hi));
                best = std::max(best, (f[0] * n + f[1] * m) / (n * n + m * m));
            }
            k0 = k1;
            g0 = g1;
        }
        return best;
    };
    const int steps = 200;
    double best = -1e300, best_edge = 0.0;
    for (int i = 1; i <= steps; ++i) {
        const double e = r.eps_cu1 * i / steps, l = factor_at(e);
        if (l > best) {
            best = l;
            best_edge = e;
        }
    }
    double a = std::max(best_edge - r.eps_cu1 / steps, 1e-9), b = std::min(best_edge + r.eps_cu1 / steps, r.eps_cu1);
    for (int i = 0; i < 60; ++i) {
        const double x1 = b - 0.618 * (b - a), x2 = a + 0.618 * (b - a);
        const double l1 = factor_at(x1), l2 = factor_at(x2);
        (l1 > l2 ? b : a) = l1 > l2 ? x2 : x1;
        best = std::max({best, l1, l2});
    }
    return best;
}

} // namespace

// Forces whose strongest state lies low on the grid of utilisations (a
// heavy axial force: the compressed face near eps_c1,theta, the bar far
// from its limit): the search follows the path down past the states that
// carry more and more and keeps the largest, against the scan of the
// states on the forces' ray. The section of the tests above at 11.64 cm2,
// also with its concrete at 20 deg C (EN 1992-1-2, Table 3.1: eps_c1 2.5,
// eps_cu1 20 per mille), whose strongest states lie lower still.
TEST_F(Peak_Load, LoadFactorWhereTheStrongestStateLiesLow)
{
    struct Case {
        double eps_c1, eps_cu1; // per mille
        double n, m;            // kN, kNm
    } cases[] = {{3.985, 22.475, -1000.0, -150.0},
                 {3.985, 22.475, -1500.0, -100.0},
                 {3.985, 22.475, -600.0, -200.0},
                 {2.5, 20.0, -1500.0, -100.0},
                 {2.5, 20.0, -2000.0, -50.0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "eps_c1 " << c.eps_c1 << " N " << c.n << " M " << c.m);
        const Heated_Rectangle r{0.2318, 0.5659, 0.0159, 30.0, c.eps_c1, c.eps_cu1, 227.1, 86.4, 59644.2};
        Ziruri_Section *s = Build_Heated(r, 4);
        const double forces[4] = {c.n, c.m, 0.0, 0.0};
        Ziruri_Solve_Result res = {};
        ASSERT_EQ(Ziruri_Load_Factor(s, forces, 11.64, &PEAK_TOLERANCE, &res, 0), 1);
        const double largest = Scan_Largest_Factor(s, r, c.n, c.m, 11.64);
        EXPECT_NEAR(res.load_factor, largest, 2e-5 * largest);
        Ziruri_Free_Section(s);
    }
}

// A layer the design leaves out (state factor 0) carries nothing, so it
// changes no design: here the bottom bars of a heated web, whose thermal
// strain (5.24 per mille) lies far beyond the concrete's (2.16 per mille),
// next to the top bars (0.65 per mille) that carry a hogging moment alone.
// The section left of an I-section at R 90 by the isotherm method, without
// the bottom flange's thin band: the top flange 93.64 x 11.82 cm on the web
// 23.63 cm wide, 56.82 cm deep in all, its concrete at 20 deg C (30 N/mm2,
// eps_c1 2.5, eps_cu1 20 per mille, EN 1992-1-2, Table 3.1), the top bars 4
// cm below the top at 72.8 deg C (500 N/mm2), the bottom ones 1.82 cm above
// the soffit at 402.5 deg C (497.3 and 209.3 N/mm2, E_s 139500 N/mm2); M =
// 200 kNm stretching the top. The design with the left-out layer in the
// section is the design without it (about 8 cm2), not a failed search at
// the largest scale.
TEST_F(Peak_Load, LeftOutLayerChangesNoDesign)
{
    const double b = 0.2363, h = 0.5682, b_f = 0.9364, t_f = 0.1182;
    auto build = [&](bool with_bottom) {
        Ziruri_Section *s = Ziruri_New_Section(0, 0);
        const double concrete[ZIRURI_LAW_PARAMS] = {30000.0, 0.0, -2.5, 0.0, -20.0, -2.16, 2.0};
        Ziruri_Law *c = Add_Law(s, 1 | (4u << ZIRURI_LAW_FKT_SHIFT), concrete);
        const double outline[8][2] = {{-b / 2, -h / 2},        {b / 2, -h / 2},        {b / 2, h / 2 - t_f},
                                      {b_f / 2, h / 2 - t_f},  {b_f / 2, h / 2},       {-b_f / 2, h / 2},
                                      {-b_f / 2, h / 2 - t_f}, {-b / 2, h / 2 - t_f}};
        Add_Polygon(s, c, outline, 8);
        const double top[ZIRURI_LAW_PARAMS] = {500000.0, 500000.0, 20.0, 150.0, 150.0, -0.65, 0.0, 200000.0};
        Ziruri_Group *bars = Ziruri_New_Point_Group(0, Add_Law(s, 2 | (5u << ZIRURI_LAW_FKT_SHIFT), top));
        Ziruri_Add_Point(bars, Add_Node(s, 0.0, h / 2 - 0.04), 1.0e-4);
        EXPECT_EQ(Ziruri_Add_Group(s, bars), 1);
        bars->group_state.design_flag = 1;
        if (with_bottom) {
            const double hot[ZIRURI_LAW_PARAMS] = {497300.0, 209300.0, 20.0, 150.0, 150.0, -5.24, 0.0, 139500.0};
            Ziruri_Group *off = Ziruri_New_Point_Group(0, Add_Law(s, 2 | (5u << ZIRURI_LAW_FKT_SHIFT), hot));
            Ziruri_Add_Point(off, Add_Node(s, 0.0, 0.0182 - h / 2), 1.0e-4);
            EXPECT_EQ(Ziruri_Add_Group(s, off), 1);
            off->group_state = Ziruri_Group_State{1, 0, 0.0};
        }
        return s;
    };
    const double forces[4] = {0.0, 200.0, 0.0, 0.0};
    const Ziruri_Design_Record design = {0.0, 3300.0, 0.0, 1.0};
    double scale[2] = {-1.0, -1.0};
    for (int with_bottom = 0; with_bottom < 2; ++with_bottom) {
        SCOPED_TRACE(with_bottom);
        Ziruri_Section *s = build(with_bottom != 0);
        Ziruri_Solve_Result res = {};
        EXPECT_EQ(Ziruri_Design_Reinforcement(s, forces, &design, &PEAK_TOLERANCE, &res, 0), 1);
        EXPECT_EQ(res.design_flags, ZIRURI_DESIGN_DONE);
        scale[with_bottom] = res.scale;
        Ziruri_Free_Section(s);
    }
    EXPECT_GT(scale[0], 0.0);
    EXPECT_NEAR(scale[1], scale[0], 1e-6 * scale[0]);
}

// The unloaded section lies near its concrete's own pre-strain, whatever
// the bars' (the elastic start of the equilibrium solve): a T of the hot
// design at R 120 by the isotherm method, its concrete at 20 deg C by EN
// 1992-1-2, Figure 3.1 (30 N/mm2, eps_c1 2.5, eps_cu1 20 per mille) with its
// thermal strain of 2.55 per mille, the bottom bars at 704 deg C (f_sy 112.5,
// f_sp 34.6, E_s 25671 N/mm2) with theirs of 10.19 per mille, the top bars
// (1.02 per mille) left out; the limits on the strains less their thermal
// strains, as the hot sections take them. The flange 100 x 11.10 cm on the
// web 21.94 cm wide, 55.97 cm deep in all, the forces about the whole T's
// centroid 21.71 cm below its top; N = -600 kN, sagging 300 and 400 kNm.
// The start from a mean over the concrete and the hot bars (6.4 per mille)
// stretched the concrete, free of stress, and the design of the bottom
// bars alone failed at 400 kNm. At their least steel the bars yield on
// their plateau, so the thermal strains change no stress of the strongest
// state: the designs with and without them are the same. 300 kNm: 29.97
// cm2 by a checking engineer's independent fibre model of this section
// with the concrete at 20 deg C and the thermal strains.
TEST_F(Peak_Load, HotBarsOfTheirOwnThermalStrainLeaveTheStartInTheConcrete)
{
    const double z_c = 0.217105, top = z_c, flange = z_c - 0.11095, bottom = z_c - 0.55971, b_w = 0.21942;
    auto build = [&](bool thermal) {
        Ziruri_Section *s = Ziruri_New_Section(0, 0);
        const double concrete[ZIRURI_LAW_PARAMS] = {30000.0, 0.0, -2.5, 0.0, -20.0, thermal ? -2.55 : 0.0, 2.0};
        Ziruri_Law *c = Add_Law(s, 1 | (4u << ZIRURI_LAW_FKT_SHIFT), concrete);
        const double outline[8][2] = {{-b_w / 2, bottom}, {b_w / 2, bottom}, {b_w / 2, flange}, {0.5, flange},
                                      {0.5, top},         {-0.5, top},       {-0.5, flange},    {-b_w / 2, flange}};
        Add_Polygon(s, c, outline, 8);
        const double hot[ZIRURI_LAW_PARAMS] = {112500.0, 34600.0, 20.0, 150.0, 150.0, thermal ? -10.19 : 0.0,
                                               0.0,      25671.1};
        Ziruri_Group *bars = Ziruri_New_Point_Group(0, Add_Law(s, 2 | (5u << ZIRURI_LAW_FKT_SHIFT), hot));
        Ziruri_Add_Point(bars, Add_Node(s, 0.0, z_c - 0.55), 1.0e-4);
        EXPECT_EQ(Ziruri_Add_Group(s, bars), 1);
        bars->group_state.design_flag = 1;
        const double cool[ZIRURI_LAW_PARAMS] = {500000.0, 498300.0, 20.0, 150.0, 150.0, thermal ? -1.02 : 0.0,
                                                0.0,      199643.9};
        Ziruri_Group *off = Ziruri_New_Point_Group(0, Add_Law(s, 2 | (5u << ZIRURI_LAW_FKT_SHIFT), cool));
        Ziruri_Add_Point(off, Add_Node(s, 0.0, z_c - 0.04), 1.0e-4);
        EXPECT_EQ(Ziruri_Add_Group(s, off), 1);
        off->group_state = Ziruri_Group_State{1, 0, 0.0};
        s->section_flags |= ZIRURI_SF_OWN_PRESTRAIN;
        return s;
    };
    const Ziruri_Design_Record design = {0.0, 3300.0, 0.0, 1.0};
    for (double m : {300.0, 400.0}) {
        SCOPED_TRACE(m);
        double scale[2] = {-1.0, -1.0};
        for (int thermal = 0; thermal < 2; ++thermal) {
            Ziruri_Section *s = build(thermal != 0);
            const double forces[4] = {-600.0, -m, 0.0, 0.0};
            Ziruri_Solve_Result res = {};
            EXPECT_EQ(Ziruri_Design_Reinforcement(s, forces, &design, &PEAK_TOLERANCE, &res, 0), 1) << thermal;
            EXPECT_EQ(res.design_flags, ZIRURI_DESIGN_DONE) << thermal;
            scale[thermal] = res.scale;
            Ziruri_Free_Section(s);
        }
        EXPECT_NEAR(scale[1], scale[0], 0.002);
        if (m == 300.0) {
            EXPECT_NEAR(scale[1], 29.97, 0.005);
        }
    }
}

// The solves a peak search keeps are its own: a record serves the section
// and tolerance it was made for alone, and a search that takes a kept
// solve counts no iterations for it and finds what it found before.
TEST_F(Peak_Load, KeptSolvesServeTheirOwnSearchAlone)
{
    const Heated_Rectangle r = {0.30, 0.60, 0.05, 30.0, 4.0, 22.5, 300.0, 150.0, 100000.0};
    Ziruri_Section *s = Build_Heated(r, 4);
    Ziruri_Section *other = Build_Heated(r, 4);
    Ziruri_Kept_Solves kept(s, &PEAK_TOLERANCE);
    EXPECT_TRUE(kept.Serves(s, &PEAK_TOLERANCE));
    EXPECT_FALSE(kept.Serves(other, &PEAK_TOLERANCE));
    const Ziruri_Tolerance looser = {1e-4, 100};
    EXPECT_FALSE(kept.Serves(s, &looser));
    EXPECT_FALSE(kept.Serves(s, nullptr));
    // Forces far beyond the section: the bracketing solves from the
    // elastic start and keeps them.
    const double forces[4] = {-20000.0, -900.0, 0.0, 0.0};
    Ziruri_Solve_Result first = {}, again = {}, alone = {};
    const int found = Ziruri_Load_Factor_Search(s, forces, 1.0, &PEAK_TOLERANCE, &first, 0, 0.5, &kept);
    ASSERT_GT(kept.count, 0);
    EXPECT_EQ(Ziruri_Load_Factor_Search(s, forces, 1.0, &PEAK_TOLERANCE, &again, 0, 0.5, &kept), found);
    EXPECT_LT(again.iterations, first.iterations);
    EXPECT_EQ(Ziruri_Load_Factor_Search(s, forces, 1.0, &PEAK_TOLERANCE, &alone, 0, 0.5), found);
    EXPECT_EQ(again.load_factor, alone.load_factor);
    EXPECT_EQ(first.load_factor, alone.load_factor);
    // Another section's search neither reads nor fills the record.
    const int count = kept.count;
    Ziruri_Solve_Result other_result = {};
    Ziruri_Load_Factor_Search(other, forces, 1.0, &PEAK_TOLERANCE, &other_result, 0, 0.5, &kept);
    EXPECT_EQ(kept.count, count);
    Ziruri_Free_Section(s);
    Ziruri_Free_Section(other);
}
