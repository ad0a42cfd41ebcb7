// The plastic bound of the strip section's resultants: the plastic moment
// of the rectangle by hand, no reachable load ever declared beyond reach
// over generated sections, laws and strain states, and the solver's answer
// for a load beyond reach (the ultimate state, as the full search gives it
// after its evaluation limit).
#include <gtest/gtest.h>

#include <cmath>

#include "engine/strip_load_factor.h"
#include "engine/strip_reach.h"
#include "engine/strip_resultants.h"
#include "engine/strip_state_search.h"
#include "engine/strip_strain_state.h"
#include "itools/rounding.h"
#include "strip_fixture.h"
#include "tests/support/global_state.h"

using namespace strip_test;

namespace {

constexpr double TOLERANCE = 0.0025; // kN, kNm: the solvers' residual test

using StripReach = Strip_Engine_Test;

// The rectangle of the fixture (steel at f_yd without hardening, no
// concrete tension) in pure bending, plastic stress block: the compressed
// depth x balances the steel forces, concrete -fcd above x, bars at -f_yd
// above x and +f_yd below, moments about the axis h/2.
//   bottom bars only: x = f_yd A_s1 / (fcd b) = 546.36 / 5100 = 0.10713 m,
//     M_pl = 546.36 (0.45 - 0.25) + 546.36 (0.25 - x/2) = 216.60 kNm;
//   both rows: x = f_yd (A_s1 - A_s2) / (fcd b) = 0.072848 m (> 0.05: the
//     top row is compressed), M_pl = 721.20 x 0.2 + 371.52 (0.25 - x/2)
//     = 223.59 kNm.
TEST_F(StripReach, PlasticMomentOfTheRectangleByHand)
{
    static Strip_Section s;
    Make_Rectangle(&s, false);
    struct Case {
        const char *what;
        double top_area;
    } const cases[] = {{"bottom bars only", 0.0}, {"both rows", As_top}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const double areas[2] = {c.top_area, As_bottom};
        const double depths[2] = {d_top, d_bottom};
        const double top = fyd * c.top_area, bottom = fyd * As_bottom;
        const double x = (bottom - top) / (fcd * b);
        ASSERT_GT(x, c.top_area > 0.0 ? d_top : 0.0); // the top row lies in the block
        const double plastic = (bottom + top) * (d_bottom - h / 2) + (bottom - top) * (h / 2 - x / 2);
        EXPECT_NEAR(plastic, c.top_area > 0.0 ? 223.59 : 216.60, 0.01);
        // Beyond it by more than the tolerance times the lever: no state;
        // below it: the bound cannot tell.
        EXPECT_EQ(Strip_Forces_Beyond_Reach(&s, areas, depths, 2, 0, 0.0, plastic + 0.01, TOLERANCE), 1);
        EXPECT_EQ(Strip_Forces_Beyond_Reach(&s, areas, depths, 2, 0, 0.0, plastic - 0.01, TOLERANCE), 0);
        // Tension beyond all the steel can carry, compression beyond the
        // whole section's; at those forces only the moment of the bars at
        // +-f_yd about the axis is reachable (the concrete is centred).
        const double bars_moment = top * (d_top - h / 2) + bottom * (d_bottom - h / 2);
        EXPECT_EQ(Strip_Forces_Beyond_Reach(&s, areas, depths, 2, 0, top + bottom + 0.01, bars_moment, TOLERANCE), 1);
        EXPECT_EQ(Strip_Forces_Beyond_Reach(&s, areas, depths, 2, 0, top + bottom - 0.01, bars_moment, TOLERANCE), 0);
        EXPECT_EQ(Strip_Forces_Beyond_Reach(&s, areas, depths, 2, 0, top + bottom - 0.01, 0.0, TOLERANCE), 1);
        const double squash = -(fcd * b * h + top + bottom);
        EXPECT_EQ(Strip_Forces_Beyond_Reach(&s, areas, depths, 2, 0, squash - 0.01, -bars_moment, TOLERANCE), 1);
        EXPECT_EQ(Strip_Forces_Beyond_Reach(&s, areas, depths, 2, 0, squash + 0.01, -bars_moment, TOLERANCE), 0);
        // A hardening steel grows without end: no bound.
        s.steel_bottom.k = 1.05;
        EXPECT_EQ(Strip_Forces_Beyond_Reach(&s, areas, depths, 2, 0, 0.0, 2.0 * plastic, TOLERANCE), 0);
        s.steel_bottom.k = 1.0;
    }
}

// The bound never takes a load that some strain state carries: over
// rectangles, T-beams and circles, parabola and Sargin laws with and without
// the tension branch and a pre-strain, bars that displace the concrete or
// not, two bars, several bars on law 3 and layers, the resultants of strain
// states from small to far beyond the limits (up to 100 %) are never beyond
// reach; and each load scaled beyond the section's plastic resistance is.
TEST_F(StripReach, ReachableLoadsAreNeverBeyondReach)
{
    static Strip_Section s;
    const double strains[] = {-1.0, -0.05, -0.0035, -0.002, -0.0005, 0.0, 0.0001, 0.001, 0.0022, 0.01, 0.025, 0.3, 1.0};
    int checked = 0, beyond = 0;
    for (int shape = 0; shape < 3; ++shape) {
        for (int law = 0; law < 5; ++law) {
            for (int variant = 0; variant < 4; ++variant) {
                Make_Rectangle(&s, variant == 3);
                if (shape == 1)
                    Strip_Build_T_Beam(&s, h, 0.12, 0.8, b);
                if (shape == 2) {
                    Strip_Build_Circle(&s, 0.3, 0.0);
                    s.top_bar_depth = 0.06;
                    s.bottom_bar_depth = s.height - 0.06;
                }
                const double exponents[5] = {2.0, 1.4, 1.75, 2.0, 1.6}; // parabola; Sargin k
                s.concrete.law_type = law >= 3 ? 1 : 0;
                s.concrete.exponent = exponents[law];
                if (variant == 1 || variant == 2) { // tension branch, shrinkage
                    s.concrete.fctd = 2900.0;
                    s.concrete.eps_ct = 0.0000883;
                    s.concrete.eps_ct_limit = 0.0001;
                    s.concrete.pre_strain = variant == 2 ? 0.0004 : 0.0;
                }
                s.steel_top.deduct_concrete = s.steel_bottom.deduct_concrete = s.steel_bars.deduct_concrete =
                    s.steel_layers.deduct_concrete = variant == 2;
                const double areas[3] = {As_top, As_bottom, 3.0e-4};
                const double depths[3] = {s.top_bar_depth, s.bottom_bar_depth, s.height / 2};
                const int bar_count = variant == 3 ? 0 : variant == 1 ? 3 : 2;
                const int use_law3 = variant == 1 ? 1 : 0;
                for (double top : strains) {
                    for (double bottom : strains) {
                        SCOPED_TRACE(testing::Message() << "shape " << shape << ", law " << law << ", variant "
                                                        << variant << ", strains " << top << " / " << bottom);
                        double n = 0.0, m = 0.0;
                        Strip_Resultants(&s, areas, depths, bar_count, top, bottom, use_law3, &n, &m);
                        EXPECT_EQ(Strip_Forces_Beyond_Reach(&s, areas, depths, bar_count, use_law3, n, m, TOLERANCE),
                                  0);
                        // Twice a moment far from the axial capacity, with
                        // the steel's force: beyond the plastic resistance.
                        const double load_m = m * 2.0 + (m >= 0.0 ? 1.0 : -1.0) * 500.0;
                        beyond += Strip_Forces_Beyond_Reach(&s, areas, depths, bar_count, use_law3, n, load_m,
                                                            TOLERANCE);
                        ++checked;
                    }
                }
            }
        }
    }
    EXPECT_EQ(checked, 3 * 5 * 4 * 13 * 13);
    EXPECT_EQ(beyond, checked);
}

// A load beyond reach: the solver returns the ultimate state in the
// direction of the forces with result 1, as the search gives it when its
// scans and polishing fail (Strip_Equilibrium_Iteration), and the search
// alone says it failed; its outputs are those of the ultimate state.
TEST_F(StripReach, SolverAnswersTheUltimateStateBeyondReach)
{
    static Strip_Section s;
    Make_Rectangle(&s, false);
    const double areas[2] = {As_top, As_bottom};
    const double depths[2] = {d_top, d_bottom};
    struct Row {
        double n, m;
    } const rows[] = {{0.0, 300.0}, {-500.0, 320.0}, {200.0, -150.0}};
    for (const Row &r : rows) {
        SCOPED_TRACE(testing::Message() << "N " << r.n << " M " << r.m);
        ASSERT_EQ(Strip_Forces_Beyond_Reach(&s, areas, depths, 2, 0, r.n, r.m, TOLERANCE), 1);
        double load = 0.0, et = 0.0, eb = 0.0;
        ASSERT_EQ(Strip_Equilibrium_Iteration(&s, areas, depths, 2, r.n, r.m, 0, &load, &et, &eb), 0);
        EXPECT_LT(load, 0.995);
        double eps_top = 0.0, eps_bottom = 0.0;
        // The strains as the search returns them, to 10 decimals.
        EXPECT_EQ(Strip_Solve_Strain_State(&s, areas, depths, 2, r.n, r.m, 0, &eps_top, &eps_bottom), 1);
        EXPECT_EQ(eps_top, Round_To_Decimals(et, 10));
        EXPECT_EQ(eps_bottom, Round_To_Decimals(eb, 10));
        eps_top = eps_bottom = 1.0;
        EXPECT_GT(Strip_Strain_State_Search(&s, areas, depths, 2, r.n, r.m, 0, &eps_top, &eps_bottom), 0);
        EXPECT_EQ(eps_top, Round_To_Decimals(et, 10));
        EXPECT_EQ(eps_bottom, Round_To_Decimals(eb, 10));
    }
}

} // namespace
