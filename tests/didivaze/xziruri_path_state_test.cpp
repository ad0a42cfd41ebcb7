// The strain state of given forces on a general section whose concrete
// falls after its peak and whose laws carry thermal pre-strains (internal
// stresses): the state of the loading path, the section loaded from its
// unloaded state, against an independent fibre model; forces beyond the
// strongest state have none.
//
// The section: 30/60 (z up, about its centre), the concrete at 300 deg C
// (EN 1992-1-2, 3.2.2 with the descending branch: f_c,theta 25.5 N/mm2,
// eps_c1,theta 7.0, eps_cu1,theta 27.5 per mille; thermal strain by (3.1)
// -0.18 + 0.009 x 300 + 2.3e-8 x 300^3 = 3.141 per mille), 30 cm2 of bars 5
// cm above the soffit at 500 deg C (3.2.3: f_sp,theta 180, f_sy,theta 390
// N/mm2 at 20 per mille, E_s,theta 120000 N/mm2, the plateau to 150; thermal
// strain by (3.3) -0.2416 + 0.012 x 500 + 0.4e-5 x 500^2 = 6.7584 per
// mille). The laws take the mechanical strain, total strain less thermal
// strain (EN 1992-1-2, 3.3.1). Hand: a fibre model in python (3000 layers,
// the ellipse of Figure 3.3), N = 0 and M_y raised from 0, each state from
// the one before; the path's largest moment by golden section on its
// curvature: 536.14 kNm.
#include <gtest/gtest.h>

#include "didivaze/xziruri_equilibrium.h"
#include "didivaze/xziruri_extremes.h"
#include "didivaze/xziruri_resultants.h"
#include "tests/didivaze/xziruri_fixture.h"

using namespace ziruri_test;

namespace {

const Ziruri_Tolerance PATH_TOLERANCE = {1e-6, 100};

Ziruri_Section *Heated_With_Prestrains()
{
    Ziruri_Section *s = Ziruri_New_Section(0, 0);
    const double concrete[ZIRURI_LAW_PARAMS] = {25500.0, 0.0, -7.0, 0.0, -27.5, -3.141, 2.0};
    Ziruri_Law *c = Add_Law(s, 1 | (4u << ZIRURI_LAW_FKT_SHIFT), concrete);
    const double steel[ZIRURI_LAW_PARAMS] = {390000.0, 180000.0, 20.0, 150.0, 150.0, -6.7584, 0.0, 120000.0};
    Ziruri_Law *st = Add_Law(s, 2 | (5u << ZIRURI_LAW_FKT_SHIFT), steel);
    const double outline[4][2] = {{-0.15, -0.3}, {0.15, -0.3}, {0.15, 0.3}, {-0.15, 0.3}};
    Add_Polygon(s, c, outline, 4);
    Ziruri_Group *bars = Ziruri_New_Point_Group(0, st);
    Ziruri_Add_Point(bars, Add_Node(s, 0.0, -0.25), 30.0e-4);
    EXPECT_EQ(Ziruri_Add_Group(s, bars), 1);
    return s;
}

class Path_State : public Engine {};

} // namespace

// The solve from the elastic start finds no state of these forces, or one
// beyond the strongest state: the state is that of the loading path. The
// moments sag the section (M_y < 0 stretches the soffit); strains at the
// top, the bars and the soffit [per mille] by the fibre model: at 150 kNm
// 1.0224, 7.6073, 8.2059; at 250 kNm 0.0433, 8.2057, 8.9477; at 400 kNm,
// the bars on the ellipse, -1.9610, 11.0192, 12.1992.
TEST_F(Path_State, TheStateIsThatOfTheLoadingPath)
{
    Ziruri_Section *s = Heated_With_Prestrains();
    const struct {
        double m, top, bars, bottom;
    } cases[] = {{150.0, 1.0224, 7.6073, 8.2059}, {250.0, 0.0433, 8.2057, 8.9477}, {400.0, -1.9610, 11.0192, 12.1992}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.m);
        const double forces[4] = {0.0, -c.m, 0.0, 0.0};
        Ziruri_Equilibrium eq = {};
        ASSERT_EQ(Ziruri_Solve_Equilibrium(s, forces, 1.0, &PATH_TOLERANCE, &eq, 0), 1);
        double f[4];
        ASSERT_EQ(Ziruri_State_Resultants(s, &eq.state, 1.0, f), 1);
        EXPECT_NEAR(f[0], 0.0, 0.01);
        EXPECT_NEAR(f[1], -c.m, 0.01);
        Ziruri_Extremes x{};
        ASSERT_EQ(Ziruri_Extreme_Strains(s, &eq.state, &x), 1);
        EXPECT_NEAR(x.concrete_min, c.top, 0.002);
        EXPECT_NEAR(x.steel_max, c.bars, 0.002);
        EXPECT_NEAR(x.concrete_max, c.bottom, 0.002);
    }
    Ziruri_Free_Section(s);
}

// Forces beyond the strongest state (536.14 kNm) have no state: 0.3 %
// beyond fails (a band of 0.5 % answered them with the strongest state,
// which carries 0.3 % less than they ask); 0.3 % below has its state.
TEST_F(Path_State, ForcesBeyondTheStrongestStateHaveNone)
{
    Ziruri_Section *s = Heated_With_Prestrains();
    for (const double ratio : {1.003, 0.997}) {
        SCOPED_TRACE(ratio);
        const double forces[4] = {0.0, -536.14 * ratio, 0.0, 0.0};
        Ziruri_Equilibrium eq = {};
        const int found = Ziruri_Solve_Equilibrium(s, forces, 1.0, &PATH_TOLERANCE, &eq, 0);
        EXPECT_EQ(found, ratio < 1.0 ? 1 : 0);
        if (found) {
            double f[4];
            ASSERT_EQ(Ziruri_State_Resultants(s, &eq.state, 1.0, f), 1);
            EXPECT_NEAR(f[1], forces[1], 0.01);
        }
    }
    Ziruri_Free_Section(s);
}
