// Resultants and tangent of general sections: the test rectangle under
// uniaxial and biaxial strain planes against an exact integration written
// here (slices across the gradient, parabola-rectangle of EN 1992-1-1, Eq.
// (3.17), bilinear steel of 3.2.7) and against the strip engine; the
// tangent against finite differences; circles, openings, factors; the split
// into tension and compression against a hand calculation; the zero-strain
// line and resultants in other frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

#include "engine/strip_resultants.h"
#include "tests/didivaze/xziruri_fixture.h"
#include "tests/didivaze/xziruri_rectangle_exact.h"

namespace {

using namespace ziruri_test;
using Resultants = Engine;
const double pi = std::numbers::pi;

struct Plane {
    double theta, e0, k; // rad, per mille, per mille per m
    bool uniaxial;       // theta = +-pi/2: the strip engine can compare
};
const Plane PLANES[] = {
    {pi / 2, 0.75, -17.0, true},  // top -3.5, bottom 5.0
    {pi / 2, -1.25, -3.0, true},  // top -2.0, bottom -0.5
    {pi / 2, 0.5, -6.0, true},    // top -1.0, bottom 2.0
    {-pi / 2, -0.25, -13.0, true}, // top 3.0, bottom -3.5
    {pi / 6, 0.5, 15.0, false},
    {-2 * pi / 3, -1.0, 8.0, false},
    {2.5, -2.5, 4.0, false},
    {0.0, -1.0, 0.0, false},
};

TEST_F(Resultants, RectangleAgainstExactIntegrationAndTheStripEngine)
{
    Ziruri_Section *s = Make_Test_Rectangle();
    for (const Plane &p : PLANES) {
        SCOPED_TRACE(::testing::Message() << p.theta << " " << p.e0 << " " << p.k);
        Ziruri_Strain_State state = {p.theta, p.e0, p.k, 0.0};
        double r[4];
        ASSERT_EQ(Ziruri_State_Resultants(s, &state, 1.0, r), 1);
        Forces f = Exact(p.theta, p.e0, p.k);
        EXPECT_NEAR(r[0], f.n, 1e-9 * std::fabs(f.n) + 1e-9);
        EXPECT_NEAR(r[1], f.my, 1e-9 * std::fabs(f.my) + 1e-9);
        EXPECT_NEAR(r[2], f.mz, 1e-9 * std::fabs(f.mz) + 1e-9);
        EXPECT_EQ(r[3], 0.0);
        if (!p.uniaxial)
            continue;
        // The strip engine: depth from the top, strains as fractions,
        // moment about mid-depth positive when it compresses the top: -My.
        Strip_Section strip;
        double areas[5], depths[5];
        Strip_Test_Rectangle(&strip, areas, depths);
        double top = 0.0, bottom = 0.0;
        Ziruri_Strain_At(s, &state, 0.0, RECT_H / 2, &top);
        Ziruri_Strain_At(s, &state, 0.0, -RECT_H / 2, &bottom);
        double n = 0.0, m = 0.0;
        Strip_Resultants(&strip, areas, depths, 5, top / 1000.0, bottom / 1000.0, 1, &n, &m);
        EXPECT_NEAR(r[0], n, 1e-6 * std::fabs(n));
        EXPECT_NEAR(-r[1], m, 1e-6 * std::fabs(m));
        EXPECT_NEAR(r[2], 0.0, 1e-9);
    }
    Ziruri_Free_Section(s);
}

// Resultants at the state field (e0, ky, kz) and lambda.
void At(Ziruri_Section *s, const double v[4], double *r)
{
    Ziruri_Strain_State st = Ziruri_Field_State(Ziruri_Linear_Field{v[0], v[1], v[2]}, v[3]);
    Ziruri_State_Resultants(s, &st, 1.0, r);
}

// The tangent is the derivative of the resultants: central differences in
// e0, k_y, k_z and lambda, here with a pre-strain plane in force on the
// bottom bars so that the fourth row and column count.
TEST_F(Resultants, TangentEqualsFiniteDifferences)
{
    Ziruri_Section *s = Make_Prestrained_Test_Rectangle();

    for (const Plane &p : {PLANES[4], PLANES[5], PLANES[1]}) {
        Ziruri_Strain_State st = {p.theta, p.e0, p.k, 0.5};
        double t[ZIRURI_INTEGRAL_SIZE];
        ASSERT_EQ(Ziruri_State_Tangent(s, &st, 1.0, t), 1);
        double r[4];
        Ziruri_State_Resultants(s, &st, 1.0, r);
        for (int i = 0; i < 4; i++)
            EXPECT_DOUBLE_EQ(t[i], r[i]);
        EXPECT_NE(r[3], 0.0);
        Ziruri_Linear_Field f = Ziruri_State_Field(&st);
        const double v[4] = {f.e0, f.ky, f.kz, st.lambda};
        for (int j = 0; j < 4; j++) {
            const double h = 1e-5;
            double vp[4] = {v[0], v[1], v[2], v[3]}, vm[4] = {v[0], v[1], v[2], v[3]};
            vp[j] += h;
            vm[j] -= h;
            double rp[4], rm[4];
            At(s, vp, rp);
            At(s, vm, rm);
            for (int i = 0; i < 4; i++) {
                double fd = (rp[i] - rm[i]) / (2 * h);
                EXPECT_NEAR(t[4 + 4 * j + i], fd, 1e-5 * (std::fabs(fd) + 1.0)) << "resultant " << i << " by " << j;
            }
        }
    }
    Ziruri_Free_Section(s);
}

TEST_F(Resultants, BarsAreasOpeningsAndFactors)
{
    // One bar of 0.001 m2 at (0, 0.2), BSt 500 S, uniform 5 per mille:
    // N = 500000 * 0.001 = 500 kN, My = 500 * 0.2 = 100 kNm.
    Ziruri_Section *bar = Ziruri_New_Section(0, 0);
    Ziruri_Law *steel = Ziruri_Copy_Law(Ziruri_Find_Default_Law("BSt 500 S"));
    Ziruri_Add_Law(bar, steel);
    Ziruri_Group *g = Ziruri_New_Point_Group(0, steel);
    Ziruri_Add_Point(g, Add_Node(bar, 0.0, 0.2), 0.001);
    Ziruri_Add_Group(bar, g);
    Ziruri_Strain_State five = {0.0, 5.0, 0.0, 0.0};
    double r[4];
    ASSERT_EQ(Ziruri_State_Resultants(bar, &five, 1.0, r), 1);
    EXPECT_DOUBLE_EQ(r[0], 500.0);
    EXPECT_DOUBLE_EQ(r[1], 100.0);
    EXPECT_EQ(r[2], 0.0);
    // Design flag and factor 2: twice; state factor 0: nothing.
    g->group_state.design_flag = 1;
    Ziruri_State_Resultants(bar, &five, 2.0, r);
    EXPECT_DOUBLE_EQ(r[0], 1000.0);
    g->group_state.state_factor = 0.0;
    Ziruri_State_Resultants(bar, &five, 2.0, r);
    EXPECT_EQ(r[0], 0.0);
    Ziruri_Free_Section(bar);

    // C30/37, uniform -2 per mille over 0.3 x 0.5: -30000 * 0.15 = -4500 kN;
    // the boundary run clockwise gives +4500.
    for (int clockwise = 0; clockwise < 2; clockwise++) {
        Ziruri_Section *s = Ziruri_New_Section(0, 0);
        Ziruri_Law *c30 = Ziruri_Copy_Law(Ziruri_Find_Default_Law("C30/37"));
        Ziruri_Add_Law(s, c30);
        const double ccw[4][2] = {{0, 0}, {0.3, 0}, {0.3, 0.5}, {0, 0.5}};
        const double cw[4][2] = {{0, 0}, {0, 0.5}, {0.3, 0.5}, {0.3, 0}};
        Add_Polygon(s, c30, clockwise ? cw : ccw, 4);
        Ziruri_Strain_State two = {0.0, -2.0, 0.0, 0.0};
        Ziruri_State_Resultants(s, &two, 1.0, r);
        EXPECT_NEAR(r[0], clockwise ? 4500.0 : -4500.0, 1e-9);
        EXPECT_NEAR(r[1], clockwise ? 1125.0 : -1125.0, 1e-9); // N z_s, z_s = 0.25
        EXPECT_NEAR(r[2], clockwise ? -675.0 : 675.0, 1e-9);   // -N y_s, y_s = 0.15
        Ziruri_Free_Section(s);
    }
    Ziruri_Free_Section(nullptr);
}

// A steel strip (line group), a bar whose law deducts the concrete through
// its reference law, and a law with its own pre-strain.
TEST_F(Resultants, LinesReferenceLawsAndLawPrestrain)
{
    Ziruri_Section *s = Ziruri_New_Section(0, 0);
    // Linear 200000 kN/m2 per per mille up to 1 per mille; a strip 0.01 m
    // thick along y = 0.1 from z = -0.2 to 0.2 under 0.2 + 2 z: N = 0.01
    // 200000 * 0.2 * 0.4 = 160 kN, My = 0.01 200000 * 2 * int z^2 dz =
    // 4000 * 0.016 / 3 = 21.333 kNm, Mz = -0.1 N.
    const double lin[ZIRURI_LAW_PARAMS] = {200000.0, 200000.0, -1.0, 1.0, 10.0, 0.0, 1.0};
    Ziruri_Law *strip_law = Add_Law(s, 3, lin);
    Ziruri_Edge *e = Ziruri_New_Edge(0, Add_Node(s, 0.1, -0.2), Add_Node(s, 0.1, 0.2), 0.0);
    Ziruri_Add_Edge(s, e);
    Ziruri_Group *strip = Ziruri_New_Line_Group(0, strip_law);
    Ziruri_Add_Line(strip, e, 0.01);
    Ziruri_Add_Group(s, strip);
    Ziruri_Strain_State bend = {pi / 2, 0.2, 2.0, 0.0};
    double r[4];
    ASSERT_EQ(Ziruri_State_Resultants(s, &bend, 1.0, r), 1);
    EXPECT_NEAR(r[0], 160.0, 1e-9);
    EXPECT_NEAR(r[1], 4000.0 * 0.016 / 3.0, 1e-9);
    EXPECT_NEAR(r[2], -16.0, 1e-9);
    strip->group_state.state_factor = 0.0;

    // BSt 500 S deducting C30/37 (reference factor -1), 0.001 m2, uniform
    // -2: (-2 500000 / 2.381 + 30000) 0.001.
    Ziruri_Law *c30 = Ziruri_Copy_Law(Ziruri_Find_Default_Law("C30/37"));
    Ziruri_Law *bst = Ziruri_Copy_Law(Ziruri_Find_Default_Law("BSt 500 S"));
    Ziruri_Add_Law(s, c30);
    Ziruri_Add_Law(s, bst);
    Ziruri_Set_Law_Reference(bst, c30, -1.0);
    Ziruri_Group *bar = Ziruri_New_Point_Group(0, bst);
    Ziruri_Add_Point(bar, Add_Node(s, 0.0, 0.0), 0.001);
    Ziruri_Add_Group(s, bar);
    // Laws added after an analysis: the caller marks them stale.
    Ziruri_Invalidate_Section(s, ZIRURI_SF_PREPARED | ZIRURI_SF_LIMITS);
    Ziruri_Strain_State two = {0.0, -2.0, 0.0, 0.0};
    ASSERT_EQ(Ziruri_State_Resultants(s, &two, 1.0, r), 1);
    EXPECT_NEAR(r[0], (-2.0 * 500000.0 / 2.381 + 30000.0) * 0.001, 1e-9);
    EXPECT_EQ(bst->work_state.e0, 0.0); // cleared after the integration

    // The law's own pre-strain of 1 per mille: at zero state the bar is
    // strained to 1 per mille.
    Ziruri_Set_Law_Reference(bst, nullptr, -1.0);
    bst->params[ZIRURI_EPS_V] = 1.0;
    Ziruri_Validate_Section(s, ZIRURI_SF_PREPARED);
    Ziruri_Strain_State zero = {0.0, 0.0, 0.0, 0.0};
    ASSERT_EQ(Ziruri_State_Resultants(s, &zero, 1.0, r), 1);
    EXPECT_NEAR(r[0], 500000.0 / 2.381 * 0.001, 1e-9);
    double strain = 0.0, stress = 0.0;
    ASSERT_EQ(Ziruri_Point_Stress_Strain(bar, &two, 0.0, 0.0, &strain, &stress), 1);
    EXPECT_DOUBLE_EQ(strain, -1.0);
    EXPECT_NEAR(stress, -500000.0 / 2.381, 1e-6);
    double sum[4];
    const double a[4] = {1, 2, 3, 4};
    Ziruri_Add_Resultants(a, nullptr, sum);
    EXPECT_EQ(sum[3], 4.0);
    Ziruri_Free_Section(s);
}

// Bars of a law with its own pre-strain next to bars of a law without, in
// both orders: each keeps its own strain field. Linear 200000 kN/m2 per per
// mille (|strain| <= 1 per mille), 0.001 m2 each, state theta = pi/2, k = 4
// per mille per m: the plain bar at z = -0.1 takes -0.4 per mille (-80000
// kN/m2), the bar with 0.5 per mille of its own at z = 0.1 takes 0.9 per
// mille (180000 kN/m2): N = 0.001 (180000 - 80000) = 100 kN, My = 0.001
// (180000 0.1 + 80000 0.1) = 26 kNm, Mz = 0.
TEST_F(Resultants, BarsWithAndWithoutOwnPrestrainInOneSection)
{
    for (int order = 0; order < 2; order++) {
        SCOPED_TRACE(order);
        Ziruri_Section *s = Ziruri_New_Section(0, 0);
        const double lin[ZIRURI_LAW_PARAMS] = {200000.0, 200000.0, -1.0, 1.0, 10.0, 0.0, 1.0};
        double own[ZIRURI_LAW_PARAMS] = {200000.0, 200000.0, -1.0, 1.0, 10.0, 0.0, 1.0};
        own[ZIRURI_EPS_V] = 0.5;
        Ziruri_Law *plain_law = Add_Law(s, 3, lin);
        Ziruri_Law *own_law = Add_Law(s, 3, own);
        Ziruri_Group *plain = Ziruri_New_Point_Group(0, plain_law);
        Ziruri_Add_Point(plain, Add_Node(s, 0.0, -0.1), 0.001);
        Ziruri_Group *pre = Ziruri_New_Point_Group(0, own_law);
        Ziruri_Add_Point(pre, Add_Node(s, 0.0, 0.1), 0.001);
        Ziruri_Add_Group(s, order == 0 ? plain : pre);
        Ziruri_Add_Group(s, order == 0 ? pre : plain);
        const Ziruri_Strain_State bend = {pi / 2, 0.0, 4.0, 0.0};
        double r[4];
        ASSERT_EQ(Ziruri_State_Resultants(s, &bend, 1.0, r), 1);
        EXPECT_NEAR(r[0], 100.0, 1e-9);
        EXPECT_NEAR(r[1], 26.0, 1e-9);
        EXPECT_NEAR(r[2], 0.0, 1e-9);
        // The applied state stays in each law's work state, e0 cleared.
        for (const Ziruri_Law *law : {plain_law, own_law}) {
            EXPECT_NEAR(law->work_state.theta, pi / 2, 1e-15);
            EXPECT_DOUBLE_EQ(law->work_state.k, 4.0);
            EXPECT_EQ(law->work_state.e0, 0.0);
        }
        // The resultants alone are the first four integrals to the bit.
        const Ziruri_Linear_Field field = Ziruri_State_Field(&bend);
        double all[ZIRURI_INTEGRAL_SIZE] = {};
        ASSERT_EQ(Ziruri_Integrate_Section_Field(s, field, 0.0, 1.0, all, 0), 1);
        double four[4] = {-1.0, -1.0, -1.0, -1.0};
        ASSERT_EQ(Ziruri_Integrate_Section_Resultants(s, field, 0.0, 1.0, four), 1);
        for (int i = 0; i < 4; i++)
            EXPECT_EQ(std::memcmp(&four[i], &all[i], sizeof(double)), 0) << i;
        Ziruri_Free_Section(s);
    }
    double none[4] = {-1.0, -1.0, -1.0, -1.0};
    EXPECT_EQ(Ziruri_Integrate_Section_Resultants(nullptr, Ziruri_Linear_Field{}, 0.0, 1.0, none), 0);
    EXPECT_EQ(none[0], 0.0);
    EXPECT_EQ(none[3], 0.0);
}

// A ring: circle 0.2 m less a circular opening 0.05 m of the same law
// (C30/37), under bending, against a fine integration over the angle of
// each circle (composite Simpson, 2000 steps on each piece between the
// strains 0 and -2), and in uniform compression against the closed form.
TEST_F(Resultants, RingOfTwoCircles)
{
    Ziruri_Section *s = Ziruri_New_Section(0, 0);
    Ziruri_Law *c30 = Ziruri_Copy_Law(Ziruri_Find_Default_Law("C30/37"));
    Ziruri_Add_Law(s, c30);
    Ziruri_Node *centre = Add_Node(s, 0.1, 0.05);
    Ziruri_Add_Group(s, Ziruri_New_Circle_Group(0, c30, centre, 0.2));
    Ziruri_Add_Group(s, Ziruri_New_Circle_Group(0, c30, centre, -0.05));

    Ziruri_Strain_State uniform = {0.0, -1.0, 0.0, 0.0};
    double r[4];
    ASSERT_EQ(Ziruri_State_Resultants(s, &uniform, 1.0, r), 1);
    double area = pi * (0.2 * 0.2 - 0.05 * 0.05);
    EXPECT_NEAR(r[0], -22500.0 * area, 1e-9); // 30000 (1 - 0.5^2)
    EXPECT_NEAR(r[1], -22500.0 * area * 0.05, 1e-9);
    EXPECT_NEAR(r[2], 22500.0 * area * 0.1, 1e-9);

    Ziruri_Strain_State bend = {0.4, -0.5, 12.0, 0.0};
    ASSERT_EQ(Ziruri_State_Resultants(s, &bend, 1.0, r), 1);
    double ref[3] = {0.0, 0.0, 0.0};
    for (double radius : {0.2, -0.05}) {
        double rr = std::fabs(radius);
        double sign = radius < 0 ? -1.0 : 1.0;
        // u' = rr cos(a) along the gradient, chord 2 rr sin(a) across it.
        double c = std::cos(0.4), sn = std::sin(0.4);
        double uc = 0.1 * c + 0.05 * sn;
        std::vector<double> cuts = {0.0, pi};
        for (double e : {0.0, -2.0}) {
            double x = ((e - (-0.5)) / 12.0 - uc) / rr;
            if (x > -1 && x < 1)
                cuts.push_back(std::acos(x));
        }
        std::sort(cuts.begin(), cuts.end());
        for (size_t i = 0; i + 1 < cuts.size(); i++) {
            const int n = 2000;
            double h = (cuts[i + 1] - cuts[i]) / n;
            for (int j = 0; j <= n; j++) {
                double a = cuts[i] + j * h;
                double w = (j == 0 || j == n) ? 1.0 : (j % 2 ? 4.0 : 2.0);
                double up = rr * std::cos(a);
                double chord = 2 * rr * std::sin(a);
                double sigma = Ziruri_Field_At(Ziruri_State_Field(&bend), 0.1 + up * c, 0.05 + up * sn);
                double stress = 0.0;
                Ziruri_Law_Stress(c30, sigma, &stress);
                double dA = sign * w * h / 3 * chord * rr * std::sin(a);
                ref[0] += stress * dA;
                ref[1] += stress * dA * (0.05 + up * sn);
                ref[2] -= stress * dA * (0.1 + up * c);
            }
        }
    }
    // The bands of the parabola take the 5-point rule over the angle, which
    // is off by 1.7e-6 of N here (the reference is converged to 1e-12).
    for (int i = 0; i < 3; i++)
        EXPECT_NEAR(r[i], ref[i], 5e-6 * std::fabs(ref[0])) << i;
    Ziruri_Free_Section(s);
}

// Global factors (1, 2, 1, 1): My and every tangent entry of resultant My
// or variable k_y doubled, the entry of both four times.
TEST_F(Resultants, GlobalFactorsScaleResultantsAndTangent)
{
    Ziruri_Section *s = Make_Test_Rectangle();
    Ziruri_Strain_State st = {pi / 6, 0.5, 15.0, 0.0};
    double plain[ZIRURI_INTEGRAL_SIZE];
    Ziruri_State_Tangent(s, &st, 1.0, plain);
    const double f[4] = {1.0, 2.0, 1.0, 1.0};
    Ziruri_Set_Global_Factors(f);
    double scaled[ZIRURI_INTEGRAL_SIZE];
    Ziruri_State_Tangent(s, &st, 1.0, scaled);
    EXPECT_DOUBLE_EQ(scaled[1], 2.0 * plain[1]);
    EXPECT_DOUBLE_EQ(scaled[0], plain[0]);
    for (int j = 0; j < 4; j++)
        for (int i = 0; i < 4; i++) {
            int e = 4 + 4 * j + i;
            if (i == 3 && j == 3) {
                EXPECT_EQ(scaled[e], 0.0); // no planes: the entry and its factor 1
                continue;
            }
            EXPECT_DOUBLE_EQ(scaled[e], f[i] * f[j] * plain[e]) << e;
        }
    // A zero factor: its diagonal entry becomes 1e-6.
    const double z[4] = {1.0, 1.0, 1.0, 0.0};
    Ziruri_Set_Global_Factors(z);
    Ziruri_State_Tangent(s, &st, 1.0, scaled);
    EXPECT_EQ(scaled[4 + 4 * 3 + 3], 1e-6);
    Ziruri_Free_Section(s);
}

// The settings outside the section that an integration reads, one after
// the other: none, global factors, a stress modification of the tensile
// side, the laws' pre-strain scaled.
void Apply_Setting(int setting)
{
    Ziruri_Set_Global_Factors(nullptr);
    Ziruri_Stress_Modification m = {0.0, {1.0, 1.0, 1.0}, {1.0, 1.0, 1.0}, 0, 0};
    Ziruri_Set_Stress_Modification(&m);
    ZIRURI_LAW_PRESTRAIN_SCALE = 1.0;
    if (setting == 1) {
        const double f[4] = {1.1, 0.9, 1.0, 1.0};
        Ziruri_Set_Global_Factors(f);
    } else if (setting == 2) {
        m.side_flags = 2;
        m.tensile[0] = 0.5;
        m.tensile[1] = 2.0;
        Ziruri_Set_Stress_Modification(&m);
    } else if (setting == 3) {
        ZIRURI_LAW_PRESTRAIN_SCALE = 0.5;
    }
}

constexpr int SETTINGS = 4;
const Ziruri_Linear_Field FIELDS[] = {{-1.0, 3.0, -4.0}, {0.5, 0.0, 10.0}, {-1.0, 3.0, -4.0}, {0.0, -0.0, 0.0},
                                      {0.0, 0.0, 0.0},   {0.5, 0.0, 10.0}, {-2.0, 6.0, 1.0}};
const double FACTORS[] = {1.0, 1.5};

// The resultants of every setting, field and factor into out (in that
// order), with the section's groups gathered when held.
void All_Resultants(Ziruri_Section *s, bool held, std::vector<double> *out)
{
    Ziruri_Checked_Hold checked(held ? s : ZIRURI_CHECKED_SECTION);
    Ziruri_Limit_Groups_Hold groups(held ? s : nullptr);
    EXPECT_EQ(ZIRURI_LIMIT_GROUPS != nullptr, held);
    out->clear();
    // Each field in every setting one after the other, and the first field
    // again at the end, as the next section's first.
    auto add = [&](const Ziruri_Linear_Field &f, double factor) {
        double r[4];
        out->push_back(Ziruri_Integrate_Section_Resultants(s, f, 0.0, factor, r));
        out->insert(out->end(), r, r + 4);
        // The same four numbers as the integration with the tangent, whose
        // bars take the general path.
        double t[ZIRURI_INTEGRAL_SIZE] = {};
        Ziruri_Integrate_Section_Field(s, f, 0.0, factor, t, ZIRURI_TANGENT);
        EXPECT_EQ(std::memcmp(r, t, sizeof r), 0) << f.e0 << " " << f.ky << " " << f.kz << " " << factor;
    };
    for (double factor : FACTORS)
        for (const Ziruri_Linear_Field &f : FIELDS)
            for (int setting = 0; setting < SETTINGS; setting++) {
                Apply_Setting(setting);
                add(f, factor);
            }
    Apply_Setting(0);
    add(FIELDS[0], FACTORS[0]);
}

// The resultants alone (bars summed on a short path) are to the bit those
// of the integration with the tangent. While a limit solve holds a
// section's groups gathered, the resultants of its last fields are kept:
// asked again, to the bit the integration anew,
// also after a setting outside the section changed in between, for a
// section gathered afterwards in the same place (another section, the
// same section with a bar moved), and for a -0 beside 0.
TEST_F(Resultants, KeptResultantsAsIntegratedAnew)
{
    Ziruri_Section *sections[] = {Make_Test_Rectangle(), Make_Prestrained_Test_Rectangle(), Make_Test_Rectangle()};
    for (Ziruri_Section *s : sections)
        ASSERT_EQ(Ziruri_Validate_Section(s, 0), 1);
    std::vector<double> walked, kept;
    for (int round = 0; round < 2; round++) {
        for (Ziruri_Section *s : sections) {
            All_Resultants(s, false, &walked);
            All_Resultants(s, true, &kept);
            ASSERT_EQ(walked.size(), kept.size());
            EXPECT_EQ(std::memcmp(walked.data(), kept.data(), walked.size() * sizeof(double)), 0) << round;
        }
        // The last section's first bar moved: another section in the
        // same record.
        Ziruri_Group *bars = Ziruri_Get_Group(sections[2], 1);
        const Ziruri_Point *p =
            static_cast<const Ziruri_Point *>(Ziruri_List_Get(Ziruri_Member_List(bars, ZIRURI_POINT_GROUP), 0));
        p->node->y += 0.01;
        Ziruri_Invalidate_Section(sections[2], ZIRURI_SF_LOCAL);
        ASSERT_EQ(Ziruri_Validate_Section(sections[2], 0), 1);
    }
    for (Ziruri_Section *s : sections)
        Ziruri_Free_Section(s);
}

// Top -2 per mille, zero strain 0.2 m below the top (k = -10 per mille per
// m): the concrete parabola over the full depth x = 0.2 m gives D_c =
// -2/3 fcd b x = -680 kN at 3/8 x below the top (z = 0.175); the top bars
// at -1.5 per mille are elastic, -300000 kN/m2 * 2.262e-4 m2 = -67.86 kN at
// z = 0.2; the bottom bars at +2.5 per mille yield: Z = fyd * 9.425e-4 m2 =
// 409.77 kN at z = -0.2.
TEST_F(Resultants, SplitIntoTensionAndCompressionWithAnElasticCompressedBar)
{
    Ziruri_Section *s = Make_Test_Rectangle();
    Ziruri_Strain_State st = {pi / 2, 0.5, -10.0, 0.0};
    double out[6];
    ASSERT_EQ(Ziruri_Split_Resultants(s, &st, 1.0, out), 1);
    double dc = -2.0 / 3.0 * FCD * 0.3 * 0.2;
    double ds = -300000.0 * 2 * A12;
    double d = dc + ds;
    double z_d = (dc * 0.175 + ds * 0.2) / d;
    double z = FYD * 3 * A20;
    EXPECT_NEAR(out[0], z, 1e-9 * z);
    EXPECT_NEAR(out[1], 0.0, 1e-12);
    EXPECT_NEAR(out[2], -0.2, 1e-12);
    EXPECT_NEAR(out[3], d, 1e-9 * std::fabs(d));
    EXPECT_NEAR(out[4], 0.0, 1e-12);
    EXPECT_NEAR(out[5], z_d, 1e-12);
    // Lever arm: 132.5717 kNm / 747.8584 kN + 0.2 m.
    EXPECT_NEAR(out[5] - out[2], 0.3772684, 1e-7);
    // The laws are whole again.
    double r[4];
    Ziruri_State_Resultants(s, &st, 1.0, r);
    EXPECT_NEAR(r[0], z + d, 1e-9 * z);
    // All in compression: no tensile resultant, acting at (0, 0).
    Ziruri_Strain_State squeeze = {pi / 2, -1.25, -3.0, 0.0};
    Ziruri_Split_Resultants(s, &squeeze, 1.0, out);
    Ziruri_State_Resultants(s, &squeeze, 1.0, r);
    EXPECT_EQ(out[0], 0.0);
    EXPECT_EQ(out[1], 0.0);
    EXPECT_EQ(out[2], 0.0);
    EXPECT_NEAR(out[3], r[0], 1e-9 * std::fabs(r[0]));
    Ziruri_Free_Section(s);
}

// Reinforcing steel with strain hardening (fkt 5, Es 200000 N/mm2, fy 500
// N/mm2, elastic to 2.5 per mille) as two bars of 0.001 m2: the top bar at
// -1 per mille is an elastic compressed bar, D = -200 kN at z = 0.2; the
// bottom bar at +1.5 per mille gives Z = 300 kN at z = -0.2.
TEST_F(Resultants, SplitKeepsCompressedBarsOfHardeningSteelOutOfTheTension)
{
    Ziruri_Section *s = Ziruri_New_Section(0, 0);
    const double p[ZIRURI_LAW_PARAMS] = {550000.0, 500000.0, 25.0, 30.0, 50.0, 0.0, 1.0, 200000.0};
    Ziruri_Law *law = Add_Law(s, 2u | (5u << ZIRURI_LAW_FKT_SHIFT), p);
    Ziruri_Group *g = Ziruri_New_Point_Group(0, law);
    Ziruri_Add_Point(g, Add_Node(s, 0.0, 0.2), 0.001);
    Ziruri_Add_Point(g, Add_Node(s, 0.0, -0.2), 0.001);
    ASSERT_EQ(Ziruri_Add_Group(s, g), 1);
    Ziruri_Strain_State st = {pi / 2, 0.25, -6.25, 0.0};
    double out[6];
    ASSERT_EQ(Ziruri_Split_Resultants(s, &st, 1.0, out), 1);
    EXPECT_NEAR(out[0], 300.0, 1e-9);
    EXPECT_NEAR(out[2], -0.2, 1e-12);
    EXPECT_NEAR(out[3], -200.0, 1e-9);
    EXPECT_NEAR(out[5], 0.2, 1e-12);
    Ziruri_Free_Section(s);
}

TEST_F(Resultants, ZeroStrainLine)
{
    Ziruri_Section *s = Ziruri_New_Section(0, 0);
    double out[3];
    struct {
        double theta, direction;
    } const cases[] = {{-2 * pi / 3, 11 * pi / 6}, {-pi / 2, 0.0}, {pi / 6, 2 * pi / 3}};
    for (const auto &c : cases) {
        Ziruri_Strain_State st = {c.theta, 1.0, 2.0, 0.0};
        Ziruri_Neutral_Axis(s, &st, out);
        EXPECT_NEAR(out[0], c.direction, 1e-15);
        EXPECT_NEAR(out[1], -0.5 * std::cos(c.theta), 1e-15); // d = -e0 / k
        EXPECT_NEAR(out[2], -0.5 * std::sin(c.theta), 1e-15);
    }
    Ziruri_Strain_State uniform = {0.0, -2.0, 0.0, 0.0};
    Ziruri_Neutral_Axis(s, &uniform, out);
    EXPECT_EQ(out[1], 1e10);
    Ziruri_Strain_State nearly = {0.0, -2.0, -1e-11, 0.0};
    Ziruri_Neutral_Axis(s, &nearly, out);
    EXPECT_EQ(out[1], -1e10);
    // No strain at all (kind 1 with two zero edge strains): no gradient, so
    // the line lies at 1e10 as for a uniform strain, never at 0 / 0.
    Ziruri_Strain_State zero = {0.0, 0.0, 0.0, 0.0};
    Ziruri_Neutral_Axis(s, &zero, out);
    EXPECT_EQ(out[1], 1e10);
    EXPECT_EQ(out[2], 0.0);
    EXPECT_EQ(Ziruri_Neutral_Axis(s, nullptr, out), 0);
    Ziruri_Free_Section(s);
}

TEST_F(Resultants, ForcesInOtherFrames)
{
    const double in[4] = {100.0, 20.0, -30.0, 4.0};
    double out[4], back[4];
    ASSERT_EQ(Ziruri_Forces_To_Frame(in, 0.2, -0.1, 0.0, out, 0), 1);
    EXPECT_DOUBLE_EQ(out[1], 20.0 + 0.1 * 100.0); // My - z0 N
    EXPECT_DOUBLE_EQ(out[2], -30.0 + 0.2 * 100.0); // Mz + y0 N
    const double frame[3] = {0.2, -0.1, 0.6};
    Ziruri_Forces_To_Frame_Record(in, frame, out, 0);
    Ziruri_Forces_From_Frame_Record(out, frame, back, 0);
    for (int i = 0; i < 4; i++)
        EXPECT_NEAR(back[i], in[i], 1e-12);
    // Turned by 90 degrees: My'' = Mz', Mz'' = -My'.
    Ziruri_Forces_To_Frame(in, 0.0, 0.0, pi / 2, out, 0);
    EXPECT_NEAR(out[1], -30.0, 1e-12);
    EXPECT_NEAR(out[2], -20.0, 1e-12);
    EXPECT_EQ(Ziruri_Forces_To_Frame(nullptr, 0, 0, 0, out, 0), 0);
}

} // namespace
