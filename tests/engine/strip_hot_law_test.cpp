// The concrete at temperature of EN 1992-1-2, 3.2.2 in the strip engine
// (STRIP_LAW_HOT): its stresses along Figure 3.1, its resultants against an
// independent integration, and the load factor as the largest of the
// admissible states, with its state, against an independent fibre model.
//
// The section: the whole rectangle 30/60 of "rechteck_brand" with its
// concrete at theta_M = 99.2 deg C (f_c,theta = 30 N/mm2, eps_c1,theta =
// 3.985, eps_cu1,theta = 22.475 per mille, EN 1992-1-2, Table 3.1) and 11.64
// cm2 of bars 55 cm below the top at 607 deg C, the bilinear law of the hot
// check (f_sy,theta = 227.1 N/mm2, E_s,theta = 59644 N/mm2, limit 150 per
// mille). The independent values come from a fibre model in python that
// integrates the law in strain space (40000 steps) over the rectangle.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/strip_integrate.h"
#include "engine/strip_laws.h"
#include "engine/strip_load_factor.h"
#include "engine/strip_peak_load.h"
#include "engine/strip_resultants.h"
#include "tests/engine/strip_fixture.h"

namespace {

constexpr double HOT_FC = 30000.0;        // kN/m2
constexpr double HOT_EPS_C1 = -0.003985;  // eps_c1,theta
constexpr double HOT_EPS_CU1 = -0.022475; // eps_cu1,theta

Strip_Section Hot_Rectangle()
{
    Strip_Section s;
    strip_test::Make_Rectangle(&s, false);
    s.height = s.strip_bottom[0] = 0.6;
    s.axis_depth = 0.3;
    s.top_bar_depth = 0.04;
    s.bottom_bar_depth = 0.55;
    s.concrete.fcd = HOT_FC;
    s.concrete.eps_c2 = HOT_EPS_C1;
    s.concrete.eps_cu = HOT_EPS_CU1;
    s.concrete.exponent = 4.58; // the Sargin k the set carries; the law does not use it
    s.concrete.law_type = STRIP_LAW_HOT;
    for (Strip_Steel_Law *l : {&s.steel_top, &s.steel_bottom, &s.steel_bars, &s.steel_layers}) {
        l->fy = l->fy_c = 227100.0;
        l->es = l->es_c = 5.96442e7;
        l->k = l->k_c = 1.0;
        l->eps_u = l->eps_uc = 0.150;
    }
    return s;
}

} // namespace

// EN 1992-1-2, 3.2.2 (1) and Figure 3.1: 3 eps f / (eps_c1 (2 + (eps /
// eps_c1)^3)), f at eps_c1, then the line to 0 at eps_cu1, nothing beyond.
TEST(Strip_Hot_Law, StressesFollowFigure31)
{
    const Strip_Section s = Hot_Rectangle();
    const Strip_Concrete_Law &c = s.concrete;
    EXPECT_NEAR(Strip_Concrete_Stress(&c, HOT_EPS_C1), -HOT_FC, 1e-9);
    EXPECT_NEAR(Strip_Concrete_Stress(&c, 0.5 * HOT_EPS_C1), -HOT_FC * 1.5 / 2.125, 1e-9);
    EXPECT_NEAR(Strip_Concrete_Stress(&c, 0.5 * (HOT_EPS_C1 + HOT_EPS_CU1)), -0.5 * HOT_FC, 1e-9);
    EXPECT_NEAR(Strip_Concrete_Stress(&c, HOT_EPS_CU1), 0.0, 1e-9);
    EXPECT_EQ(Strip_Concrete_Stress(&c, 1.2 * HOT_EPS_CU1), 0.0);
    EXPECT_EQ(Strip_Concrete_Stress(&c, 0.001), 0.0); // no tension without f_ct
}

// The concrete's resultant of the rectangle 0.3 x 0.6 m by the python
// integration: a bending state through the descending branch, a
// compressed depth partly beyond eps_cu1 (no stress there), and one
// compressed throughout on both branches [kN].
TEST(Strip_Hot_Law, ResultantsMatchAnIndependentIntegration)
{
    const Strip_Section s = Hot_Rectangle();
    const struct {
        double top, bottom, n;
    } cases[] = {{-0.009219, 0.164474, -218.3102}, {-0.030, -0.001, -2157.4330}, {-0.010, -0.002, -4610.8894}};
    for (const auto &c : cases) {
        double n = 0.0, m = 0.0;
        Strip_Integrate_Concrete(&s.concrete, s.strip_count, s.strip_top, s.strip_bottom, s.width_slope,
                                 s.width_at_zero, c.top, c.bottom, 0.0, s.height, &n, &m);
        EXPECT_NEAR(n, c.n, 2e-5 * std::fabs(c.n)) << c.top << " " << c.bottom;
    }
}

// M = 140 kNm on 11.64 cm2: the python model's largest moment of the
// states with N = 0 is 141.19 kNm with the top fibre at 5.40 per mille
// and the bars at 67.5 per mille, inside both limits (the largest ratio
// of the mean stress to the centroid depth of the compressed zone, the law
// at 5.40 per mille, wherever the steel yields); the limit state (the bars
// at 150 per mille) carries less. The load factor is 141.19 / 140 =
// 1.0085, the same with the forces scaled, and its state carries lambda
// times the forces.
TEST(Strip_Hot_Law, LoadFactorIsTheLargestOfTheAdmissibleStates)
{
    const Strip_Section s = Hot_Rectangle();
    const double area[1] = {11.64e-4}, depth[1] = {0.55};
    for (double scale : {1.0, 0.25}) {
        SCOPED_TRACE(scale);
        double load = 0.0, et = 0.0, eb = 0.0;
        ASSERT_EQ(Strip_Equilibrium_Iteration(&s, area, depth, 1, 0.0, scale * 140.0, 0, &load, &et, &eb), 0);
        EXPECT_NEAR(load * scale, 1.00847, 2e-5);
        EXPECT_NEAR(et, -0.0054015, 2e-5);
        EXPECT_NEAR(et + (eb - et) * 0.55 / 0.6, 0.067461, 2e-4);
        double n = 0.0, m = 0.0;
        Strip_Resultants(&s, area, depth, 1, et, eb, 0, &n, &m);
        EXPECT_NEAR(n, 0.0, 0.01);
        EXPECT_NEAR(m, load * scale * 140.0, 0.01);
    }
    // The limit state, steel at 150 per mille with N = 0, carries less.
    double n = 0.0, m = 0.0, lo = -0.0225, hi = 0.0;
    for (int i = 0; i < 80; ++i) { // the top strain of N = 0 with the bars at 150 per mille
        const double top = 0.5 * (lo + hi);
        const double bottom = top + (0.150 - top) * 0.6 / 0.55;
        Strip_Resultants(&s, area, depth, 1, top, bottom, 0, &n, &m);
        (n < 0.0 ? lo : hi) = top;
    }
    EXPECT_LT(m, 140.0 * 1.00847 - 0.3);
}

// A tie under fire: 11.64 cm2 5 cm below the top and 55 cm below it, both
// at 607 deg C. Under N = +300 kN alone both layers yield with the whole
// depth stretched: t = 2 x 11.64 x 22.71 / 300 = 1.7623 by hand, a state no
// compressed edge reaches (both bars between 3.81 and 150 per mille, the
// concrete without stress). With M = 30 kNm besides, the python model's
// largest factor over all admissible states is 1.31259, with the top
// fibre compressed at 5.42 per mille (the bottom bars at 138 per mille,
// the top ones yielding in tension). Each state carries lambda times the
// forces.
TEST(Strip_Hot_Law, ATieCarriesWithTheWholeDepthStretched)
{
    const Strip_Section s = Hot_Rectangle();
    const double area[2] = {11.64e-4, 11.64e-4}, depth[2] = {0.05, 0.55};
    const struct {
        double n, m, load;
        bool stretched;
    } cases[] = {{300.0, 0.0, 1.76230, true}, {300.0, 30.0, 1.31259, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.n << " " << c.m);
        double load = 0.0, et = 0.0, eb = 0.0;
        ASSERT_EQ(Strip_Equilibrium_Iteration(&s, area, depth, 2, c.n, c.m, 0, &load, &et, &eb), 0);
        EXPECT_NEAR(load, c.load, 2e-4);
        EXPECT_EQ(std::min(et, eb) >= 0.0, c.stretched) << et << " " << eb;
        double n = 0.0, m = 0.0;
        Strip_Resultants(&s, area, depth, 2, et, eb, 0, &n, &m);
        EXPECT_NEAR(n, load * c.n, 0.01);
        EXPECT_NEAR(m, load * c.m, 0.01);
    }
}
