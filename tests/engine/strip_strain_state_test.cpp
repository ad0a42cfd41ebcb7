// Strain state for given forces and the ultimate load factor of the C30/37
// rectangle, against its resultants and hand calculations with the
// parabola-rectangle block (EN 1992-1-1, 3.1.7: alpha_R = 17/21, force at
// 99/238 x for eps_cu2 3.5 and eps_c2 2.0 per mille).
#include <gtest/gtest.h>

#include <cmath>

#include "engine/strip_load_factor.h"
#include "engine/strip_resultants.h"
#include "engine/strip_state_search.h"
#include "engine/strip_strain_state.h"
#include "strip_fixture.h"
#include "tests/support/global_state.h"

using namespace strip_test;

namespace {

constexpr double SOLVER_TOLERANCE = 0.0025; // kN: sqrt(6.25e-6) of the residual test

struct Bars {
    double areas[2];
    double depths[2];
};

Bars Two_Layers()
{
    return {{As_top, As_bottom}, {d_top, d_bottom}};
}

void Expect_Reproduces(const Strip_Section &s, const Bars &bars, double n, double m, double eps_top, double eps_bottom)
{
    double n_r = 0.0;
    double m_r = 0.0;
    Strip_Resultants(&s, bars.areas, bars.depths, 2, eps_top, eps_bottom, 0, &n_r, &m_r);
    EXPECT_NEAR(n_r, n, SOLVER_TOLERANCE);
    EXPECT_NEAR(m_r, m, SOLVER_TOLERANCE);
}

// Balanced-free hand calculation: eps_cu2 at the top, bottom steel at fyd,
// no top steel; returns the load factor of (n, m) and the depth x of the
// neutral axis, found by bisection on x.
double Hand_Load_Factor(double n, double m, double *x_out)
{
    double fs = fyd * As_bottom;
    double lo = 0.01;
    double hi = d_bottom;
    auto mismatch = [&](double x) {
        double fc = 17.0 / 21.0 * fcd * b * x; // compression block, positive
        // L N = Fs - Fc; L M = Fc (h/2 - 99/238 x) + Fs (d - h/2)
        double l_n = (fs - fc) / n;
        double l_m = (fc * (h / 2 - 99.0 / 238.0 * x) + fs * (d_bottom - h / 2)) / m;
        return l_n - l_m;
    };
    for (int i = 0; i < 200; ++i) {
        double mid = (lo + hi) / 2;
        if ((mismatch(lo) > 0) == (mismatch(mid) > 0))
            lo = mid;
        else
            hi = mid;
    }
    double x = (lo + hi) / 2;
    *x_out = x;
    double fc = 17.0 / 21.0 * fcd * b * x;
    return (fc * (h / 2 - 99.0 / 238.0 * x) + fs * (d_bottom - h / 2)) / m;
}

} // namespace

// Every test starts from the engine's globals at program start.
using StripStrainState = Strip_Engine_Test;
using StripLoadFactor = Strip_Engine_Test;
using StripStateSearch = Strip_Engine_Test;

TEST_F(StripStrainState, SolutionReproducesTheForces)
{
    static Strip_Section s;
    Make_Rectangle(&s, false);
    Bars bars = Two_Layers();
    struct Row {
        double n;
        double m;
    } rows[] = {
        {0.0, 50.0},     // service bending
        {0.0, 200.0},    // bending near the ultimate
        {-500.0, 150.0}, // bending with compression
        {-2000.0, 60.0}, // mostly compressed
        {-2500.0, 0.0},  // centric compression
        {200.0, 40.0},   // small eccentric tension
        {300.0, 0.0},    // centric tension
        {-800.0, -120.0}, // negative moment
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(testing::Message() << "N " << r.n << " M " << r.m);
        double eps_top = 0.0;
        double eps_bottom = 0.0;
        int result = Strip_Solve_Strain_State(&s, bars.areas, bars.depths, 2, r.n, r.m, 0, &eps_top, &eps_bottom);
        EXPECT_EQ(result, 0);
        Expect_Reproduces(s, bars, r.n, r.m, eps_top, eps_bottom);
        if (r.m > 0) {
            EXPECT_LT(eps_top, eps_bottom);
        }
    }
}

TEST_F(StripStrainState, ReinforcementAsLayersWithoutBars)
{
    static Strip_Section s;
    Make_Rectangle(&s, true);
    double eps_top = 0.0;
    double eps_bottom = 0.0;
    ASSERT_EQ(Strip_Solve_Strain_State(&s, nullptr, nullptr, 0, -300.0, 120.0, 0, &eps_top, &eps_bottom), 0);
    double n_r = 0.0;
    double m_r = 0.0;
    Strip_Resultants(&s, nullptr, nullptr, 0, eps_top, eps_bottom, 0, &n_r, &m_r);
    EXPECT_NEAR(n_r, -300.0, SOLVER_TOLERANCE);
    EXPECT_NEAR(m_r, 120.0, SOLVER_TOLERANCE);
}

TEST_F(StripStrainState, ForcesBeyondTheCapacityAreNeverASuccess)
{
    static Strip_Section s;
    Make_Rectangle(&s, false);
    Bars bars = Two_Layers();
    // Centric capacity: -fcd b h - fyd As = -2550 - 721 kN; a moment far
    // beyond the bending capacity (about 230 kNm); strong tension beyond
    // fyd As.
    struct Row {
        double n;
        double m;
    } rows[] = {{-5000.0, 0.0}, {0.0, 600.0}, {-1000.0, 500.0}, {1500.0, 0.0}};
    for (const Row &r : rows) {
        SCOPED_TRACE(testing::Message() << "N " << r.n << " M " << r.m);
        double eps_top = 0.0;
        double eps_bottom = 0.0;
        int result = Strip_Solve_Strain_State(&s, bars.areas, bars.depths, 2, r.n, r.m, 0, &eps_top, &eps_bottom);
        EXPECT_NE(result, 0);
        double load = 0.0;
        double et = 0.0;
        double eb = 0.0;
        if (Strip_Equilibrium_Iteration(&s, bars.areas, bars.depths, 2, r.n, r.m, 0, &load, &et, &eb) == 0) {
            EXPECT_LT(load, 1.0);
        }
    }
}

TEST_F(StripLoadFactor, PureBendingAgainstHandCalculation)
{
    // Bottom bars only (top bar area 0): Fs = fyd As1 = 546.4 kN; x from
    // 17/21 fcd b x = Fs = 0.1324 m; steel strain 3.5 (d - x) / x = 8.4 per
    // mille (yielded, below eps_ud); MRd = Fs (d - 99/238 x) = 215.8 kNm.
    static Strip_Section s;
    Make_Rectangle(&s, false);
    Bars bars = {{0.0, As_bottom}, {d_top, d_bottom}};
    double fs = fyd * As_bottom;
    double x = fs / (17.0 / 21.0 * fcd * b);
    double m_rd = fs * (d_bottom - 99.0 / 238.0 * x);
    ASSERT_GT(0.0035 * (d_bottom - x) / x, fyd / Es);

    double load = 0.0;
    double eps_top = 0.0;
    double eps_bottom = 0.0;
    ASSERT_EQ(Strip_Equilibrium_Iteration(&s, bars.areas, bars.depths, 2, 0.0, 100.0, 0, &load, &eps_top, &eps_bottom),
              0);
    EXPECT_NEAR(load, m_rd / 100.0, 1e-4);
    EXPECT_NEAR(eps_top, eps_cu2, 1e-9);
    EXPECT_NEAR(x, h * -eps_top / (eps_bottom - eps_top), 1e-5);

    // Negative moment: the same with the bottom compressed and bars mirrored.
    Bars mirrored = {{As_bottom, 0.0}, {h - d_bottom, h - d_top}};
    ASSERT_EQ(Strip_Equilibrium_Iteration(&s, mirrored.areas, mirrored.depths, 2, 0.0, -100.0, 0, &load, &eps_top,
                                          &eps_bottom),
              0);
    EXPECT_NEAR(load, m_rd / 100.0, 1e-4);
    EXPECT_NEAR(eps_bottom, eps_cu2, 1e-9);
}

TEST_F(StripLoadFactor, EccentricForceAgainstHandCalculation)
{
    // N = 100 kN compression... written as N -200 kN with M 100 kNm; bottom
    // bars only; edge at eps_cu2 and steel yielded (checked below).
    static Strip_Section s;
    Make_Rectangle(&s, false);
    Bars bars = {{0.0, As_bottom}, {d_top, d_bottom}};
    double x = 0.0;
    double hand = Hand_Load_Factor(-200.0, 100.0, &x);
    ASSERT_GT(0.0035 * (d_bottom - x) / x, fyd / Es); // the steel yields
    ASSERT_LT(0.0035 * (d_bottom - x) / x, eps_ud);    // domain 3

    double load = 0.0;
    double eps_top = 0.0;
    double eps_bottom = 0.0;
    ASSERT_EQ(
        Strip_Equilibrium_Iteration(&s, bars.areas, bars.depths, 2, -200.0, 100.0, 0, &load, &eps_top, &eps_bottom), 0);
    EXPECT_NEAR(load, hand, 2e-3 * hand);
    EXPECT_NEAR(eps_top, eps_cu2, 1e-6);
    // The resultant of the failure state points along (N, M).
    double n_r = 0.0;
    double m_r = 0.0;
    Strip_Resultants(&s, bars.areas, bars.depths, 2, eps_top, eps_bottom, 0, &n_r, &m_r);
    EXPECT_NEAR(n_r / m_r, -2.0, 1e-3);
}

// A column with its reinforcement on one face under a compression whose
// line of action lies between the centroid and the plastic centroid (5.3
// cm below the axis): M < 0 names the bottom, yet at failure the top is
// the more compressed face. The failure state keeps the strain limits of
// EN 1992-1-1, 6.1 (5) (eps_c2 at 3/7 h from the more compressed face, no
// edge beyond eps_cu2) and N_Rd is that of the hand diagram: parabola-
// rectangle with f_cd 17 N/mm2, bilinear steel without hardening, 4.02
// cm2 at the top and 30 cm2 at the bottom, 5 cm from the faces, gross
// concrete; the limit state found by bisection on the pivot line and the
// block integrated in closed form. e [mm] below the axis (negative) or
// above it.
TEST_F(StripLoadFactor, OneSidedColumnKeepsTheStrainLimitsOfTheMoreCompressedFace)
{
    static Strip_Section s;
    Make_Rectangle(&s, false);
    const Bars bars = {{As_top, 30.0e-4}, {d_top, d_bottom}};
    const struct {
        double e;      // mm
        double n_rd;   // kN
        double top;    // strain of the top face at failure [per mille]
    } cases[] = {{-10.0, 3026.95, -3.0201}, {-40.0, 3619.78, -2.4078}, {10.0, 2725.46, -3.2807}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.e);
        const double n = -1000.0, m = -n * 0.001 * c.e; // M = N e about the axis, compression above it positive
        double load = 0.0, eps_top = 0.0, eps_bottom = 0.0;
        ASSERT_EQ(Strip_Equilibrium_Iteration(&s, bars.areas, bars.depths, 2, n, m, 0, &load, &eps_top, &eps_bottom),
                  0);
        // The angle tolerance 1e-4 of the search: about 0.1 mm of e, 0.1 %.
        EXPECT_NEAR(1000.0 * load, c.n_rd, 1e-3 * c.n_rd);
        EXPECT_NEAR(1000.0 * eps_top, c.top, 0.01);
        ASSERT_LT(eps_top, eps_bottom);
        const double pivot = eps_top + (eps_bottom - eps_top) * (1.0 - eps_c2 / eps_cu2);
        EXPECT_GE(pivot, eps_c2 - 1e-9);
        EXPECT_GE(eps_top, eps_cu2 - 1e-9);
    }
}

TEST_F(StripLoadFactor, CentricForcesAndTheNullLoad)
{
    static Strip_Section s;
    Make_Rectangle(&s, false);
    double load = 0.0;
    double eps_top = 0.0;
    double eps_bottom = 0.0;
    Bars bars = Two_Layers();
    // No load: unbounded factor.
    ASSERT_EQ(Strip_Equilibrium_Iteration(&s, bars.areas, bars.depths, 2, 0.0, 0.0, 0, &load, &eps_top, &eps_bottom), 0);
    EXPECT_EQ(load, STRIP_UNBOUNDED);
    EXPECT_EQ(eps_top, 0.0);

    // Symmetric bars (4 d20 top and bottom). Centric tension: both at fyd,
    // L = 2 fyd As1 / 100 kN.
    Bars symmetric = {{As_bottom, As_bottom}, {d_top, d_bottom}};
    ASSERT_EQ(Strip_Equilibrium_Iteration(&s, symmetric.areas, symmetric.depths, 2, 100.0, 0.0, 0, &load, &eps_top,
                                          &eps_bottom),
              0);
    EXPECT_NEAR(load, 2.0 * fyd * As_bottom / 100.0, 1e-5);
    // Centric compression: uniform eps_c2, concrete fcd b h and the bars
    // elastic at -0.002 Es = -400000 kN/m2: L = (2550 + 1005.3) / 1000.
    ASSERT_EQ(Strip_Equilibrium_Iteration(&s, symmetric.areas, symmetric.depths, 2, -1000.0, 0.0, 0, &load, &eps_top,
                                          &eps_bottom),
              0);
    EXPECT_NEAR(load, (fcd * b * h + 400000.0 * 2.0 * As_bottom) / 1000.0, 1e-5);
    EXPECT_NEAR(eps_top, eps_c2, 1e-9);
    EXPECT_NEAR(eps_bottom, eps_c2, 1e-9);

    // Unequal bars: the failure state tilts until the moment vanishes.
    for (double n : {-1000.0, 100.0}) {
        ASSERT_EQ(Strip_Equilibrium_Iteration(&s, bars.areas, bars.depths, 2, n, 0.0, 0, &load, &eps_top, &eps_bottom),
                  0);
        double n_r = 0.0;
        double m_r = 0.0;
        Strip_Resultants(&s, bars.areas, bars.depths, 2, eps_top, eps_bottom, 0, &n_r, &m_r);
        EXPECT_NEAR(m_r, 0.0, 1e-4);
        EXPECT_NEAR(n_r / n, load, 1e-4);
        EXPECT_GT(load, 1.0);
    }
}

TEST_F(StripStrainState, LimitCheckMarksStatesBeyondTheUltimate)
{
    // With hardening steel (k 1.08) forces above the capacity at eps_ud can
    // still be carried, by strains beyond the limit: result 2.
    static Strip_Section s;
    Make_Rectangle(&s, false);
    s.steel_top.k = s.steel_bottom.k = 1.08;
    Bars bars = Two_Layers();
    double cap = fyd * (As_top + As_bottom); // at eps_ud with k 1: beyond it only hardening carries
    double eps_top = 0.0;
    double eps_bottom = 0.0;
    int result = Strip_Solve_Strain_State(&s, bars.areas, bars.depths, 2, cap * 1.05, 0.0, 0, &eps_top, &eps_bottom);
    EXPECT_EQ(result, 2);
    EXPECT_GT(eps_top, eps_ud);
}

TEST_F(StripStateSearch, FallbackSearchFindsTheState)
{
    static Strip_Section s;
    Make_Rectangle(&s, false);
    Bars bars = Two_Layers();
    for (int options : {0, STRIP_SEARCH_LAST_CHANGE}) {
        double eps_top = 0.0;
        double eps_bottom = 0.0;
        int result = Strip_Strain_State_Search(&s, bars.areas, bars.depths, 2, -400.0, 120.0, options, &eps_top,
                                               &eps_bottom);
        EXPECT_EQ(result, 0);
        Expect_Reproduces(s, bars, -400.0, 120.0, eps_top, eps_bottom);
    }
}

TEST_F(StripLoadFactor, ReinforcementAsLayersGivesTheSameFactor)
{
    // Without explicit bars the walk starts after the pre-search on the
    // steel pivot line; the bottom bars as a layer must give the hand value.
    static Strip_Section s;
    Make_Rectangle(&s, false);
    s.layer_count = 1;
    s.layer_area[0] = As_bottom;
    s.layer_depth[0] = d_bottom;
    double x = 0.0;
    double hand = Hand_Load_Factor(-200.0, 100.0, &x);
    double load = 0.0;
    double eps_top = 0.0;
    double eps_bottom = 0.0;
    ASSERT_EQ(Strip_Equilibrium_Iteration(&s, nullptr, nullptr, 0, -200.0, 100.0, 0, &load, &eps_top, &eps_bottom), 0);
    EXPECT_NEAR(load, hand, 2e-3 * hand);
    // Pure bending through the domain search.
    double fs = fyd * As_bottom;
    double xb = fs / (17.0 / 21.0 * fcd * b);
    ASSERT_EQ(Strip_Equilibrium_Iteration(&s, nullptr, nullptr, 0, 0.0, 100.0, 0, &load, &eps_top, &eps_bottom), 0);
    EXPECT_NEAR(load, fs * (d_bottom - 99.0 / 238.0 * xb) / 100.0, 1e-4);
}

TEST_F(StripStateSearch, NoSolutionIsReportedAsFailure)
{
    static Strip_Section s;
    Make_Rectangle(&s, false);
    Bars bars = Two_Layers();
    double eps_top = 1.0;
    double eps_bottom = 1.0;
    int result = Strip_Strain_State_Search(&s, bars.areas, bars.depths, 2, -5000.0, 0.0, 0, &eps_top, &eps_bottom);
    EXPECT_GT(result, 0);
    // The outputs hold the ultimate state in the direction of the forces:
    // centric compression, moment-free.
    double n_r = 0.0;
    double m_r = 0.0;
    Strip_Resultants(&s, bars.areas, bars.depths, 2, eps_top, eps_bottom, 0, &n_r, &m_r);
    EXPECT_LT(n_r, -2800.0); // between fcd b h and fcd b h + fyd As
    EXPECT_NEAR(m_r, 0.0, 1e-3);
}

// Forces that no bound of the plastic stresses rules out (steels that
// harden, towards 1.05 f_yd at eps_ud, EN 1992-1-1, 3.2.7 (2)) but that the
// ultimate state in their direction carries only in part: bending of 600
// kNm against the rectangle's some 240 kNm. The search says at once that
// no strain state within the limits carries them (2, not the evaluation
// limit after its scans, which a design repeating it for each step of its
// reinforcement made last minutes), and its outputs hold that ultimate
// state.
TEST_F(StripStateSearch, ForcesThatTheUltimateStateCarriesOnlyInPartFailAtOnce)
{
    static Strip_Section s;
    Make_Rectangle(&s, false);
    for (Strip_Steel_Law *law : {&s.steel_top, &s.steel_bottom, &s.steel_bars})
        law->k = law->k_c = 1.05;
    Bars bars = Two_Layers();
    double load = 0.0, et = 0.0, eb = 0.0;
    ASSERT_EQ(Strip_Equilibrium_Iteration(&s, bars.areas, bars.depths, 2, 0.0, 600.0, 0, &load, &et, &eb), 0);
    ASSERT_LT(load, 0.5);
    double eps_top = 1.0;
    double eps_bottom = 1.0;
    EXPECT_EQ(Strip_Strain_State_Search(&s, bars.areas, bars.depths, 2, 0.0, 600.0, 0, &eps_top, &eps_bottom), 2);
    EXPECT_NEAR(eps_top, et, 1e-9);
    EXPECT_NEAR(eps_bottom, eb, 1e-9);
}

TEST_F(StripStrainState, LimitsWithTheirSlack)
{
    static Strip_Section s;
    Make_Rectangle(&s, false);
    struct Row {
        const char *what;
        double eps_top;
        double eps_bottom;
        int holds;
    } rows[] = {
        {"edge at 1.0005 eps_cu2", 1.0005 * eps_cu2, 0.01, 1},
        {"edge at 1.002 eps_cu2", 1.002 * eps_cu2, 0.01, 0},
        {"bottom edge at 1.002 eps_cu2", 0.01, 1.002 * eps_cu2, 0},
        {"uniform eps_c2", eps_c2, eps_c2, 1},
        {"uniform 1.002 eps_c2", 1.002 * eps_c2, 1.002 * eps_c2, 0},
        // Whole depth compressed: the pivot at 3/7 h bounds the top edge:
        // bottom -2.5 per mille would need the top at -2.5 + ... beyond eps_c2.
        {"bottom beyond eps_c2, top at eps_cu2", eps_cu2, -0.0025, 0},
    };
    for (const Row &r : rows)
        EXPECT_EQ(Strip_Concrete_Limits_Hold(&s, r.eps_top, r.eps_bottom, 1.001, 0), r.holds) << r.what;

    // The tension-side bar is checked against eps_u of steel_top on both
    // sides: with steel_top limited to 5 per mille, bending close to MRd
    // (215.8 kNm) stretches the bottom bar beyond that limit (but within its
    // own eps_ud): reported beyond the limits.
    s.steel_top.eps_u = 0.005;
    double areas[2] = {0.0, As_bottom};
    double depths[2] = {d_top, d_bottom};
    double eps_top = 0.0;
    double eps_bottom = 0.0;
    int result = Strip_Solve_Strain_State(&s, areas, depths, 2, 0.0, 215.0, 0, &eps_top, &eps_bottom);
    double bar = eps_top + (eps_bottom - eps_top) * d_bottom / h;
    ASSERT_GT(bar, 1.001 * 0.005);
    EXPECT_LT(bar, eps_ud);
    EXPECT_EQ(result, 2);
}
