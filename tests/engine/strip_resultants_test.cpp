// Internal forces of the strip rectangle for a table of strain states,
// against hand calculations and an independent fine integration written
// here from EN 1992-1-1 (Eq. (3.17), (3.18): parabola-rectangle; 3.2.7:
// bilinear steel).
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/strip_area_design.h"
#include "engine/strip_integrate.h"
#include "engine/strip_resultants.h"
#include "engine/strip_resultants_inline.h"
#include "strip_fixture.h"
#include "tests/support/global_state.h"

using namespace strip_test;

namespace {

// EN 1992-1-1, Eq. (3.17)/(3.18), compression positive here.
double Sigma_c(double eps_compression)
{
    if (eps_compression <= 0.0)
        return 0.0;
    if (eps_compression < -eps_c2) {
        double r = 1.0 - eps_compression / -eps_c2;
        return fcd * (1.0 - r * r);
    }
    return fcd;
}

double Sigma_s(double eps)
{
    double s = Es * eps;
    return s > fyd ? fyd : (s < -fyd ? -fyd : s);
}

// Midpoint rule with 200000 slices over the depth: N [kN], M about
// mid-depth [kNm], compression negative.
void Reference(double eps_top, double eps_bottom, double *n, double *m)
{
    const int slices = 200000;
    double sum_n = 0.0;
    double sum_m = 0.0;
    for (int i = 0; i < slices; ++i) {
        double y = h * (i + 0.5) / slices;
        double eps = eps_top + (eps_bottom - eps_top) * y / h;
        double force = -Sigma_c(-eps) * b * h / slices;
        sum_n += force;
        sum_m += force * (y - h / 2);
    }
    double depths[2] = {d_top, d_bottom};
    double areas[2] = {As_top, As_bottom};
    for (int j = 0; j < 2; ++j) {
        double eps = eps_top + (eps_bottom - eps_top) * depths[j] / h;
        double force = Sigma_s(eps) * areas[j];
        sum_n += force;
        sum_m += force * (depths[j] - h / 2);
    }
    *n = sum_n;
    *m = sum_m;
}

// Edge strains of the state with eps_edge at the top and eps_bar at the
// bottom layer.
double Bottom_From_Bar(double eps_edge, double eps_bar)
{
    return eps_edge + (eps_bar - eps_edge) * h / d_bottom;
}

} // namespace

// Every test starts from the engine's globals at program start.
using StripResultants = Strip_Engine_Test;
using StripAreaDesign = Strip_Engine_Test;

TEST_F(StripResultants, RectangleInEveryStrainDomain)
{
    static Strip_Section layers;
    static Strip_Section bars;
    Make_Rectangle(&layers, true);
    Make_Rectangle(&bars, false);
    double bar_areas[2] = {As_top, As_bottom};
    double bar_depths[2] = {d_top, d_bottom};
    double eps_yd = fyd / Es;
    // Domain 5: pivot at 3/7 h with eps_c2 (EN 1992-1-1, Fig. 6.1, point C),
    // bottom edge -0.5 per mille: top = -0.0005 - 0.0015 * 7/4.
    double pivot_top = -0.0005 - 0.0015 * 7.0 / 4.0;

    struct Row {
        const char *domain;
        double eps_top;
        double eps_bottom;
    } rows[] = {
        {"pure compression at eps_c2", eps_c2, eps_c2},
        {"pure tension at eps_ud", eps_ud, eps_ud},
        {"1: whole section in tension", 0.005, 0.025},
        {"2: steel at eps_ud, edge -2 per mille", -0.002, Bottom_From_Bar(-0.002, eps_ud)},
        {"3: edge at eps_cu2, steel 10 per mille", eps_cu2, Bottom_From_Bar(eps_cu2, 0.010)},
        {"balanced: edge at eps_cu2, steel at eps_yd", eps_cu2, Bottom_From_Bar(eps_cu2, eps_yd)},
        {"4: edge at eps_cu2, steel 1 per mille", eps_cu2, Bottom_From_Bar(eps_cu2, 0.001)},
        {"4a: edge at eps_cu2, steel compressed", eps_cu2, Bottom_From_Bar(eps_cu2, -0.0002)},
        {"5: rotation about the pivot", pivot_top, -0.0005},
        {"negative moment: bottom edge at eps_cu2", Bottom_From_Bar(eps_cu2, 0.0) + 0.003, eps_cu2},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.domain);
        double n_ref = 0.0;
        double m_ref = 0.0;
        Reference(r.eps_top, r.eps_bottom, &n_ref, &m_ref);
        double n = 0.0;
        double m = 0.0;
        ASSERT_EQ(Strip_Resultants(&layers, nullptr, nullptr, 0, r.eps_top, r.eps_bottom, 0, &n, &m), 1);
        EXPECT_NEAR(n, n_ref, 1e-3);
        EXPECT_NEAR(m, m_ref, 1e-3);
        // The same reinforcement as two explicit bars gives the same forces.
        double n_bars = 0.0;
        double m_bars = 0.0;
        Strip_Resultants(&bars, bar_areas, bar_depths, 2, r.eps_top, r.eps_bottom, 0, &n_bars, &m_bars);
        EXPECT_NEAR(n_bars, n, 1e-9);
        EXPECT_NEAR(m_bars, m, 1e-9);
    }
}

TEST_F(StripResultants, HandCalculations)
{
    static Strip_Section s;
    Make_Rectangle(&s, true);
    double n = 0.0;
    double m = 0.0;
    double As = As_top + As_bottom;

    // Uniform eps_c2: concrete -fcd b h; steel elastic at -0.002 Es = -400000
    // (below fyd 434783); moment from the unequal layers at +-0.2 m.
    Strip_Resultants(&s, nullptr, nullptr, 0, eps_c2, eps_c2, 0, &n, &m);
    EXPECT_NEAR(n, -fcd * b * h - 400000.0 * As, 1e-6);
    EXPECT_NEAR(m, -400000.0 * 0.2 * (As_bottom - As_top), 1e-6);

    // Uniform tension: steel only, at fyd.
    Strip_Resultants(&s, nullptr, nullptr, 0, eps_ud, eps_ud, 0, &n, &m);
    EXPECT_NEAR(n, fyd * As, 1e-6);
    EXPECT_NEAR(m, fyd * 0.2 * (As_bottom - As_top), 1e-6);

    // Balanced state: x = d eps_cu2 / (eps_cu2 - eps_yd); parabola-rectangle
    // block with alpha_R = 17/21 and its force at 99/238 x (EN 1992-1-1,
    // 3.1.7, Fig. 3.3, for eps_c2 2.0 and eps_cu2 3.5 per mille).
    double eps_yd = fyd / Es;
    double x = d_bottom * 0.0035 / (0.0035 + eps_yd);
    double nc = -17.0 / 21.0 * fcd * b * x;
    double a = 99.0 / 238.0 * x;
    double eps_s2 = -0.0035 * (x - d_top) / x; // top layer: -2.87 per mille, beyond eps_yd
    ASSERT_LT(Es * eps_s2, -fyd);
    double fs2 = -fyd * As_top;
    double fs1 = fyd * As_bottom;
    double eps_bottom = -0.0035 + (eps_yd + 0.0035) * h / d_bottom;
    Strip_Resultants(&s, nullptr, nullptr, 0, -0.0035, eps_bottom, 0, &n, &m);
    EXPECT_NEAR(n, nc + fs2 + fs1, 1e-3);
    EXPECT_NEAR(m, nc * (a - h / 2) + fs2 * (d_top - h / 2) + fs1 * (d_bottom - h / 2), 1e-3);
}

TEST_F(StripResultants, ConcreteIntegralCases)
{
    static Strip_Section s;
    Strip_Init_Section(&s); // 1.0 x 0.2, fcd 17500
    double n = 0.0;
    double m = 0.0;
    Strip_Resultants(&s, nullptr, nullptr, 0, -0.003, -0.003, 0, &n, &m);
    EXPECT_NEAR(n, -3500.0, 1e-9);
    EXPECT_NEAR(m, 0.0, 1e-9);

    // Plateau over 0.2 (1 - 2/3.5), parabola below: exact by the 3-point rule.
    Strip_Resultants(&s, nullptr, nullptr, 0, -0.0035, 0.0, 0, &n, &m);
    EXPECT_NEAR(n, -17500.0 * 0.2 * (1.0 - 0.002 / (3.0 * 0.0035)), 1e-9);

    // Whole section in tension without tensile strength.
    Strip_Resultants(&s, nullptr, nullptr, 0, 0.001, 0.002, 0, &n, &m);
    EXPECT_EQ(n, 0.0);
    EXPECT_EQ(m, 0.0);

    // Tension branch: fctd 2000 up to eps_ct 1e-4, plateau to 1.5e-4; strain
    // 0 at the top, 2e-4 at the bottom (gradient 1e-3 per m): triangle to
    // 0.1 m (force 0.5 * 2000 * 0.1 = 100), plateau 0.1..0.15 (100).
    s.concrete.fctd = 2000.0;
    s.concrete.eps_ct = 0.0001;
    s.concrete.eps_ct_limit = 0.00015;
    Strip_Resultants(&s, nullptr, nullptr, 0, 0.0, 0.0002, 0, &n, &m);
    EXPECT_NEAR(n, 200.0, 1e-9);
    // Moment about 0.1: 100 * (2/3 * 0.1 - 0.1) + 100 * (0.125 - 0.1).
    EXPECT_NEAR(m, 100.0 * (0.2 / 3.0 - 0.1) + 100.0 * 0.025, 1e-9);
}

TEST_F(StripResultants, ExponentAndTaperChooseTheFivePointRule)
{
    // With n = 2.6 the 5-point rule applies; against the closed form of the
    // parabola block over a rectangle 1 x 0.2 from 0 to -eps_c2: integral of
    // (1 - (1 - eta)^n) over eta = 1 - 1/(n+1).
    static Strip_Section s;
    Strip_Init_Section(&s);
    s.concrete.exponent = 2.6;
    double n = 0.0;
    double m = 0.0;
    Strip_Resultants(&s, nullptr, nullptr, 0, -0.002, 0.0, 0, &n, &m);
    EXPECT_NEAR(n, -17500.0 * 0.2 * (1.0 - 1.0 / 3.6), 0.05); // 5-point rule, not exact
    // A strip whose width slope exceeds a tenth of its width uses five
    // points: triangle 0 -> 1 m wide over 0.2 m, parabola n 2 over the whole
    // depth (a polynomial of degree 3, exact by either rule).
    s.concrete.exponent = 2.0;
    s.width_top[0] = 0.0;
    s.width_bottom[0] = 1.0;
    s.width_slope[0] = 5.0;
    s.width_at_zero[0] = 0.0;
    Strip_Resultants(&s, nullptr, nullptr, 0, -0.002, 0.0, 0, &n, &m);
    // eps(y) = -0.002 (1 - y/0.2); stress -fcd (1 - (y/0.2)^2); width 5y:
    // N = -fcd * 5 * (0.2^2/2 - 0.2^4/(4 * 0.04)) = -fcd * 5 * (0.02 - 0.01).
    EXPECT_NEAR(n, -17500.0 * 5.0 * (0.02 - 0.01), 1e-9);
}

TEST_F(StripResultants, BarLawsByDepthOrSwitch)
{
    static Strip_Section s;
    Strip_Init_Section(&s);
    s.steel_top.fy = s.steel_top.fy_c = 100000.0;
    s.steel_bottom.fy = s.steel_bottom.fy_c = 200000.0;
    s.steel_bars.fy = s.steel_bars.fy_c = 300000.0;
    s.concrete.fcd = 0.0; // steel only
    double areas[3] = {1.0, 1.0, 1.0};
    double depths[3] = {0.15, 0.05, 0.1};
    double n = 0.0;
    double m = 0.0;
    // Two bars: the deeper (first) takes steel_bottom, the other steel_top.
    Strip_Resultants(&s, areas, depths, 2, 0.01, 0.01, 0, &n, &m);
    EXPECT_NEAR(n, 300000.0, 1e-6);
    EXPECT_NEAR(m, 200000.0 * 0.05 + 100000.0 * -0.05, 1e-6);
    // The switch, or three bars: steel_bars for all.
    Strip_Resultants(&s, areas, depths, 2, 0.01, 0.01, 1, &n, &m);
    EXPECT_NEAR(n, 600000.0, 1e-6);
    Strip_Resultants(&s, areas, depths, 3, 0.01, 0.01, 0, &n, &m);
    EXPECT_NEAR(n, 900000.0, 1e-6);
}

// The load-factor search takes the resultants with the section's steel
// laws prepared once: each bar and layer must get its own law's stress, so
// the forces equal those of Strip_Resultants to the bit for every way the
// bars choose their laws (two bars by depth either way, the switch to
// steel_bars, other bar counts) and strains on both sides of yield.
TEST_F(StripResultants, PreparedLawsGiveTheSameForces)
{
    static Strip_Section s;
    Strip_Init_Section(&s);
    Strip_Steel_Law *laws[4] = {&s.steel_top, &s.steel_bottom, &s.steel_bars, &s.steel_layers};
    for (int i = 0; i < 4; ++i) { // four different hardening laws
        laws[i]->fy = laws[i]->fy_c = 400000.0 + 37000.0 * i;
        laws[i]->es = laws[i]->es_c = 2.0e8;
        laws[i]->k = 1.02 + 0.031 * i;
        laws[i]->k_c = 1.01 + 0.017 * i;
        laws[i]->eps_u = 0.02 + 0.0027 * i;
        laws[i]->eps_uc = -(0.01 + 0.0013 * i);
    }
    s.steel_layers.deduct_concrete = 1;
    s.layer_count = 2;
    s.layer_area[0] = 0.0004;
    s.layer_depth[0] = 0.17;
    s.layer_area[1] = 0.0003;
    s.layer_depth[1] = 0.02;
    double areas[3] = {0.0011, 0.0007, 0.0005};
    double deeper_first[3] = {0.16, 0.04, 0.1};
    double deeper_second[3] = {0.04, 0.16, 0.1};
    struct Case {
        const double *depths;
        int bar_count;
        int use_law3;
    } cases[] = {{deeper_first, 2, 0}, {deeper_second, 2, 0}, {deeper_first, 2, 1},
                 {deeper_first, 3, 0}, {deeper_first, 1, 0}, {deeper_first, 0, 0}};
    const double states[][2] = {{-0.0035, 0.02}, {0.03, -0.0035}, {-0.001, 0.0015}, {-0.0035, -0.0005},
                                {0.025, 0.025}, {-0.002, -0.002}};
    for (const Case &c : cases) {
        Strip_Prepared_Section_Laws prepared{};
        Strip_Prepare_Section_Laws(&s, c.bar_count, c.use_law3, &prepared);
        for (const auto &e : states) {
            double n = 0.0, m = 0.0, n_fast = 0.0, m_fast = 0.0;
            Strip_Resultants(&s, areas, c.depths, c.bar_count, e[0], e[1], c.use_law3, &n, &m);
            Strip_Resultants_Inline(&s, areas, c.depths, c.bar_count, e[0], e[1], c.use_law3, &n_fast, &m_fast,
                                    &prepared);
            EXPECT_EQ(std::bit_cast<uint64_t>(n_fast), std::bit_cast<uint64_t>(n))
                << c.bar_count << " bars, switch " << c.use_law3 << ", " << e[0] << " / " << e[1];
            EXPECT_EQ(std::bit_cast<uint64_t>(m_fast), std::bit_cast<uint64_t>(m))
                << c.bar_count << " bars, switch " << c.use_law3 << ", " << e[0] << " / " << e[1];
        }
    }
}

TEST_F(StripAreaDesign, TwoAreasReproduceTheTargetForces)
{
    // The areas found for a strain state give back the target N and M when
    // put into the section as two bars.
    Make_Rectangle(&STRIP_WORK_SECTION, false);
    // Top edge at -3.5 per mille, bottom bar at 20 per mille.
    double e1 = -0.0035 + (0.02 + 0.0035) * d_top / d_bottom; // strain at the top bar
    double e2 = 0.02;
    double nc = 0.0;
    double mc = 0.0;
    double a1 = 0.0;
    double a2 = 0.0;
    Strip_Two_Area_Design(&nc, &mc, &a1, 250.0, -300.0, e1, e2, &a2);
    ASSERT_GT(a2, 0.0);
    double eps_top = e1 + (e2 - e1) * (0.0 - d_top) / (d_bottom - d_top);
    double eps_bottom = e1 + (e2 - e1) * (h - d_top) / (d_bottom - d_top);
    double n = 0.0;
    double m = 0.0;
    Strip_Resultants_Two_Bars(&STRIP_WORK_SECTION, a1, a2, eps_top, eps_bottom, 0, &n, &m);
    EXPECT_NEAR(n, -300.0, 1e-6);
    EXPECT_NEAR(m, 250.0, 1e-6);

    // Both bars in tension under a compressive target: a negative area.
    Strip_Two_Area_Design(&nc, &mc, &a1, 0.0, -1000.0, 0.005, 0.01, &a2);
    EXPECT_TRUE(a1 < 0.0 || a2 < 0.0);

    // Equal bar depths: no design instead of 0/0.
    STRIP_WORK_SECTION.top_bar_depth = STRIP_WORK_SECTION.bottom_bar_depth = 0.25;
    Strip_Two_Area_Design(&nc, &mc, &a1, 100.0, -100.0, -0.001, -0.001, &a2);
    EXPECT_EQ(a1, STRIP_UNBOUNDED);
    EXPECT_EQ(a2, STRIP_UNBOUNDED);
    EXPECT_FALSE(std::isnan(nc));
}

TEST_F(StripAreaDesign, CommonBarAreaForAnAxialForce)
{
    // Uniform -0.002: concrete -2550 kN, bars at -400000 kN/m2 each.
    Make_Rectangle(&STRIP_WORK_SECTION, false);
    Strip_Steel_Law laws[2] = {STRIP_WORK_SECTION.steel_top, STRIP_WORK_SECTION.steel_bottom};
    STRIP_BAR_DEPTHS[0] = d_top;
    STRIP_BAR_DEPTHS[1] = d_bottom;
    double sum, sum_m, sum_abs, nc, mc, m, area;
    double rest = Strip_Bar_Area_For_Force(laws, 2, &sum, -3000.0, eps_c2, eps_c2, &sum_m, &sum_abs, &nc, &mc, &m,
                                           &area);
    EXPECT_NEAR(nc, -fcd * b * h, 1e-9);
    EXPECT_NEAR(sum, -800000.0, 1e-6);
    EXPECT_NEAR(area, (-3000.0 + 2550.0) / -800000.0, 1e-12);
    EXPECT_NEAR(rest, 0.0, 1e-9);
    EXPECT_NEAR(sum_abs, 2 * 400000.0 * 0.2, 1e-6);
    // A target the concrete already exceeds: area 0, a force remains.
    rest = Strip_Bar_Area_For_Force(laws, 2, &sum, -1000.0, eps_c2, eps_c2, &sum_m, &sum_abs, &nc, &mc, &m, &area);
    EXPECT_EQ(area, 0.0);
    EXPECT_NEAR(rest, -1000.0 + 2550.0, 1e-9);
}
