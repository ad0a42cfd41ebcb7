// The analyses of the current general section through Ziruri_Analyse: the
// test rectangle (C30/37 with fcd 17 N/mm2, 3 d20 and 2 d12 of B500, see
// xziruri_fixture.h) built in code, from its text and from arrays, against
// the independent calculation of xziruri_rectangle_exact.h and the strip
// engine: moment resistance, load factor, strain state, reinforcement
// scale; moments about the origin of an offset section; the kinds that
// return zeros; the given strain state, the lever arm, the point values.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/strip_load_factor.h"
#include "tests/didivaze/xziruri_fixture.h"
#include "tests/didivaze/xziruri_rectangle_exact.h"
#include "tests/itools/text_stream.h"

namespace {

using namespace ziruri_test;
using Analysis = Engine;

// Difference of two angles in degrees, modulo 360.
double Angle_Difference(double a, double b)
{
    double d = std::fmod(a - b, 360.0);
    if (d > 180.0)
        d -= 360.0;
    if (d < -180.0)
        d += 360.0;
    return d;
}

// The test rectangle as the section text of the input file, with the
// design values at full precision (fyd = 500 / 1.15 N/mm2, eps_yd = fyd /
// Es, areas pi d^2 / 4).
const char *RECTANGLE_TEXT = R"(Q 6 1
9
N 0 1
-0.15 -0.25
N 0 2
0.15 -0.25
N 0 3
0.15 0.25
N 0 4
-0.15 0.25
N 0 5
-0.1 -0.2
N 0 6
0 -0.2
N 0 7
0.1 -0.2
N 0 8
-0.1 0.2
N 0 9
0.1 0.2
4
E 0 10
0 1 2 0
E 0 11
0 2 3 0
E 0 12
0 3 4 0
E 0 13
0 4 1 0
2
M 0 14
4194305 «C30/37 fcd»
 14 17000 0 -2 0 -3.5 0 2 0 0 0 0 0 0 0
M 0 15
4194306 «B500»
 14 434782.608695652 434782.608695652 -2.17391304347826 2.17391304347826 25 0 1 0 0 0 0 0 0 0
3
G 0 16
1 14
4
10
11
12
13
G 0 17
0 15
3
5 0.000314159265358979
6 0.000314159265358979
7 0.000314159265358979
G 0 18
0 15
2
8 0.000113097335529233
9 0.000113097335529233
)";

Ziruri_Section *From_Text()
{
    Text_Stream in(RECTANGLE_TEXT);
    return Ziruri_Read_Section(in.get());
}

// From arrays: the outline and five single bars with the built-in laws,
// whose parameters then become the test laws.
Ziruri_Section *From_Arrays()
{
    const double y[4] = {-0.15, 0.15, 0.15, -0.15};
    const double z[4] = {-0.25, -0.25, 0.25, 0.25};
    double by[5], bz[5], ba[5];
    for (int i = 0; i < 5; i++) {
        by[i] = RECT_BARS[i].y;
        bz[i] = RECT_BARS[i].z;
        ba[i] = RECT_BARS[i].area;
    }
    Ziruri_Section *s = Ziruri_Build_From_Arrays(6, 4, y, z, 5, by, bz, ba, "C30/37", "BSt 500 S");
    if (s == nullptr)
        return nullptr;
    const double pc[ZIRURI_LAW_PARAMS] = {FCD, 0.0, -2.0, 0.0, -3.5, 0.0, 2.0};
    const double ps[ZIRURI_LAW_PARAMS] = {FYD, FYD, -EPS_YD, EPS_YD, 25.0, 0.0, 1.0, 0.0};
    Ziruri_Set_Law_Params(s, Ziruri_Get_Law(s, 0), pc);
    Ziruri_Set_Law_Params(s, Ziruri_Get_Law(s, 1), ps);
    return s;
}

// Marks every steel group for design.
void Design_All_Steel(Ziruri_Section *s)
{
    for (int i = 0; i < Ziruri_Count_Groups(s); i++) {
        Ziruri_Group *g = Ziruri_Get_Group(s, i);
        if (Ziruri_Law_Typ(g->group_law) == 2)
            g->group_state.design_flag = 1;
    }
}

std::vector<double> Analyse(unsigned kind, std::initializer_list<double> in_values)
{
    double in[ZIRURI_INPUT_SIZE] = {};
    int i = 0;
    for (double v : in_values)
        in[i++] = v;
    std::vector<double> out(ZIRURI_RESULT_SIZE, -7.0);
    EXPECT_EQ(Ziruri_Analyse(kind, in, out.data()), 1);
    return out;
}

// The independent values, worked out once.
struct Reference {
    double m_sagging, m_hogging;    // moment resistance at N = 0 [kNm]
    double lambda;                  // load factor of (-300, -60, 15)
    Plane_Field ultimate;           // its ultimate plane
    Plane_Field plane;              // the plane of (-300, -60, 15)
    double scale[3], scale_lambda[3]; // the three designs
};
const Forces LOAD = {-300.0, -60.0, 15.0};
const Forces DESIGNS[3] = {{-300.0, -250.0, 0.0}, {-300.0, -250.0, 60.0}, {-300.0, -150.0, 0.0}};
const double DESIGN_GAMMA[3] = {1.0, 1.0, 0.0};

const Reference &Ref()
{
    static Reference r = [] {
        Reference x = {};
        Plane_Field p;
        Load_Factor(Forces{0.0, -1.0, 0.0}, 1.0, &x.m_sagging, &p);
        Load_Factor(Forces{0.0, 1.0, 0.0}, 1.0, &x.m_hogging, &p);
        Load_Factor(LOAD, 1.0, &x.lambda, &x.ultimate);
        x.plane = Plane_Field{-0.1, 0.0, 0.0};
        Solve_Plane(LOAD, 1.0, &x.plane);
        for (int i = 0; i < 3; i++)
            x.scale[i] = Scale_For(DESIGNS[i], DESIGN_GAMMA[i], 0.0, 10.0, &x.scale_lambda[i]);
        return x;
    }();
    return r;
}

// The strip engine's moment resistance of the same rectangle at N = 0, M
// positive when it compresses the top (-My).
double Strip_Moment_Resistance(double m)
{
    Strip_Section strip;
    double areas[5], depths[5];
    Strip_Test_Rectangle(&strip, areas, depths);
    double load = 0.0, top = 0.0, bottom = 0.0;
    EXPECT_EQ(Strip_Equilibrium_Iteration(&strip, areas, depths, 5, 0.0, m, 1, &load, &top, &bottom), 0);
    return load * std::fabs(m);
}

struct Build {
    const char *name;
    Ziruri_Section *(*make)();
};
const Build BUILDS[] = {{"code", Make_Test_Rectangle}, {"text", From_Text}, {"arrays", From_Arrays}};

TEST_F(Analysis, RectangleAgainstTheIndependentCalculationAndTheStripEngine)
{
    const Reference &ref = Ref();
    // The strip engine rounds its load factor to 5 decimals.
    EXPECT_NEAR(ref.m_sagging, Strip_Moment_Resistance(1.0), 0.001 * ref.m_sagging);
    EXPECT_NEAR(ref.m_hogging, Strip_Moment_Resistance(-1.0), 0.001 * ref.m_hogging);
    for (const Build &build : BUILDS) {
        SCOPED_TRACE(build.name);
        Reset_Engine();
        Ziruri_Section *s = build.make();
        ASSERT_NE(s, nullptr);
        ASSERT_EQ(Ziruri_Set_Current("ZIRURI-Test", " ", nullptr, s, 1, 1), 1);

        // Moment resistance at N = 0: sagging (top compressed, My < 0) and
        // hogging.
        std::vector<double> sag = Analyse(3, {0.0, -100.0, 0.0});
        std::vector<double> hog = Analyse(3, {0.0, 100.0, 0.0});
        EXPECT_NEAR(100.0 * sag[6], ref.m_sagging, 1e-5 * ref.m_sagging);
        EXPECT_NEAR(100.0 * hog[6], ref.m_hogging, 1e-5 * ref.m_hogging);
        EXPECT_NEAR(100.0 * sag[6], Strip_Moment_Resistance(1.0), 0.001 * ref.m_sagging);
        EXPECT_NEAR(100.0 * hog[6], Strip_Moment_Resistance(-1.0), 0.001 * ref.m_hogging);
        EXPECT_NEAR(sag[15], -3.5, 1e-4); // the concrete fails first
        EXPECT_NEAR(hog[17], 25.0, 1e-4); // the top bars fail first

        // Load factor of (-300, -60, 15): the forces reproduced at 3..5.
        std::vector<double> lf = Analyse(3, {LOAD.n, LOAD.my, LOAD.mz});
        EXPECT_NEAR(lf[6], ref.lambda, 1e-5 * ref.lambda);
        EXPECT_NEAR(lf[3], LOAD.n, 1e-3);
        EXPECT_NEAR(lf[4], LOAD.my, 1e-3);
        EXPECT_NEAR(lf[5], LOAD.mz, 1e-3);
        EXPECT_NEAR(Angle_Difference(lf[8], ref.ultimate.Theta() * 180.0 / PI), 0.0, 1e-3);
        EXPECT_NEAR(lf[12], ref.ultimate.e0, 1e-4);
        EXPECT_NEAR(lf[15], -3.5, 1e-4);

        // The strain state of (-300, -60, 15).
        std::vector<double> eq = Analyse(2, {LOAD.n, LOAD.my, LOAD.mz});
        EXPECT_NEAR(Angle_Difference(eq[8], ref.plane.Theta() * 180.0 / PI), 0.0, 1e-4);
        EXPECT_NEAR(eq[12], ref.plane.e0, 1e-5);
        EXPECT_NEAR(eq[15], ref.plane.At(0.15, 0.25), 1e-5); // the most compressed corner
        EXPECT_NEAR(eq[17], Steel_Max(ref.plane), 1e-5);
        EXPECT_NEAR(eq[3], LOAD.n, 1e-3);
        EXPECT_NEAR(eq[4], LOAD.my, 1e-3);
        EXPECT_NEAR(eq[5], LOAD.mz, 1e-3);

        // Reinforcement scales: gamma 1.0, and the old-DIN factor.
        Design_All_Steel(s);
        for (int i = 0; i < 3; i++) {
            SCOPED_TRACE(i);
            const Forces &f = DESIGNS[i];
            std::vector<double> d = Analyse(4, {f.n, f.my, f.mz, DESIGN_GAMMA[i], 0.0, 100.0});
            EXPECT_NEAR(d[18], ref.scale[i], 1e-5 * ref.scale[i]);
            EXPECT_NEAR(d[6], ref.scale_lambda[i], 1e-5 * ref.scale_lambda[i]);
        }
        Ziruri_Free_Section(s);
        EXPECT_EQ(ZIRURI_SELECTED, 0);
    }
    // The hand check of the old-DIN design: its largest steel strain lies
    // beyond 3 per mille, so gamma is 1.75.
    EXPECT_NEAR(ref.scale_lambda[2], 1.75, 1e-9);
}

// The test rectangle with its centre moved to (y0, z0), built from arrays.
Ziruri_Section *Offset_Rectangle(double y0, double z0)
{
    const double y[4] = {y0 - 0.15, y0 + 0.15, y0 + 0.15, y0 - 0.15};
    const double z[4] = {z0 - 0.25, z0 - 0.25, z0 + 0.25, z0 + 0.25};
    double by[5], bz[5], ba[5];
    for (int i = 0; i < 5; i++) {
        by[i] = y0 + RECT_BARS[i].y;
        bz[i] = z0 + RECT_BARS[i].z;
        ba[i] = RECT_BARS[i].area;
    }
    Ziruri_Section *s = Ziruri_Build_From_Arrays(0, 4, y, z, 5, by, bz, ba, "C30/37", "BSt 500 S");
    const double pc[ZIRURI_LAW_PARAMS] = {FCD, 0.0, -2.0, 0.0, -3.5, 0.0, 2.0};
    const double ps[ZIRURI_LAW_PARAMS] = {FYD, FYD, -EPS_YD, EPS_YD, 25.0, 0.0, 1.0, 0.0};
    Ziruri_Set_Law_Params(s, Ziruri_Get_Law(s, 0), pc);
    Ziruri_Set_Law_Params(s, Ziruri_Get_Law(s, 1), ps);
    return s;
}

TEST_F(Analysis, MomentsAboutTheOriginOfAnOffsetSection)
{
    const double y0 = 0.1, z0 = -0.7;
    Ziruri_Section *s = Offset_Rectangle(y0, z0);
    ASSERT_EQ(Ziruri_Set_Current(" ", " ", nullptr, s, 3, 1), 1);
    EXPECT_EQ(ZIRURI_MOMENTS_AT_CENTROID, 0);
    // A pure axial force at the origin acts with -N z_s and N y_s about the
    // concrete centroid.
    const double n = -100.0;
    std::vector<double> eq = Analyse(2, {n, 0.0, 0.0});
    EXPECT_NEAR(eq[20], y0, 1e-12);
    EXPECT_NEAR(eq[21], z0, 1e-12);
    EXPECT_NEAR(eq[1], -n * z0, 1e-9);
    EXPECT_NEAR(eq[2], n * y0, 1e-9);
    EXPECT_NEAR(eq[4], -n * z0, 1e-3);
    EXPECT_NEAR(eq[5], n * y0, 1e-3);
    // The load factor of (-300, -60, 15) about the centroid, given about
    // the origin, is that of the centred rectangle.
    std::vector<double> lf = Analyse(3, {LOAD.n, LOAD.my + LOAD.n * z0, LOAD.mz - LOAD.n * y0});
    EXPECT_NEAR(lf[1], LOAD.my, 1e-9);
    EXPECT_NEAR(lf[2], LOAD.mz, 1e-9);
    EXPECT_NEAR(lf[6], Ref().lambda, 1e-5 * Ref().lambda);
    // Registered with moments about the centroid, the same numbers are
    // taken as they are.
    ASSERT_EQ(Ziruri_Set_Current(" ", " ", nullptr, s, 1, 0), 1);
    lf = Analyse(3, {LOAD.n, LOAD.my, LOAD.mz});
    EXPECT_EQ(lf[1], LOAD.my);
    EXPECT_NEAR(lf[6], Ref().lambda, 1e-5 * Ref().lambda);
    Ziruri_Free_Section(s);
}

TEST_F(Analysis, KindsWithoutAnalysisAndFailuresGiveZeros)
{
    auto all_zero = [](const std::vector<double> &out) {
        for (double v : out)
            if (v != 0.0)
                return false;
        return true;
    };
    // No current section.
    EXPECT_TRUE(all_zero(Analyse(3, {LOAD.n, LOAD.my, LOAD.mz})));
    Ziruri_Section *s = Make_Test_Rectangle();
    Ziruri_Set_Current(" ", " ", nullptr, s, 1, 1);
    for (unsigned kind : {0u, 6u, 7u, 1000u})
        EXPECT_TRUE(all_zero(Analyse(kind, {LOAD.n, LOAD.my, LOAD.mz, 1.0, 0.0, 100.0}))) << kind;
    // Zero forces have no load factor.
    EXPECT_TRUE(all_zero(Analyse(3, {0.0, 0.0, 0.0})));
    // Beyond the capacity by 5 %: no strain state; by 0.1 %: the ultimate
    // state of the load-factor search.
    double m = Ref().m_sagging;
    EXPECT_TRUE(all_zero(Analyse(2, {0.0, -1.05 * m, 0.0})));
    std::vector<double> beyond = Analyse(2, {0.0, -1.001 * m, 0.0});
    EXPECT_NEAR(beyond[15], -3.5, 1e-6);
    EXPECT_NEAR(beyond[4], -m, 1e-3);
    // A section with an empty group fails at the point values.
    Ziruri_Group *empty = Ziruri_New_Point_Group(0, Ziruri_Get_Law(s, 1));
    Ziruri_Add_Group(s, empty);
    EXPECT_TRUE(all_zero(Analyse(2, {LOAD.n, LOAD.my, LOAD.mz})));
    Ziruri_Free_Section(s);
}

// Kind 1 and kind 5 on a plane with -3.5 per mille at the top and 10 per
// mille at the bottom bars: resultants of the exact integration, the zero
// line at x = 3.5 / 13.5 * 0.45 m below the top, the tensile force of the
// bottom bars at yield, the effective depth 0.45 m.
TEST_F(Analysis, GivenStateAndLeverArm)
{
    Ziruri_Section *s = Make_Test_Rectangle();
    Ziruri_Set_Current(" ", " ", nullptr, s, 1, 1);
    // Angle 270 degrees: the strain grows downwards.
    std::vector<double> given = Analyse(1, {270.0, -3.5, 10.0, 0.999});
    double k = 13.5 / 0.45;
    double e0 = -3.5 + k * 0.25;
    Forces f = Exact(-PI / 2, e0, k);
    EXPECT_NEAR(given[3], f.n, 1e-6);
    EXPECT_NEAR(given[4], f.my, 1e-6);
    EXPECT_NEAR(given[12], e0, 1e-9);
    EXPECT_NEAR(given[15], -3.5, 1e-9);
    EXPECT_NEAR(given[16], e0 + k * 0.25, 1e-9);
    EXPECT_NEAR(given[17], 10.0, 1e-9);
    EXPECT_NEAR(given[14], e0 + k * -0.2, 1e-9);
    double x = 3.5 / 13.5 * 0.45;
    EXPECT_NEAR(Angle_Difference(given[9], 0.0), 0.0, 1e-9); // the zero line runs along y
    EXPECT_NEAR(given[11], 0.25 - x, 1e-9);
    // Selector 1.0: the second strain at the bottom concrete edge.
    std::vector<double> concrete = Analyse(1, {270.0, -3.5, 10.0, 1.0});
    EXPECT_NEAR(concrete[16], 10.0, 1e-9);

    std::vector<double> lever = Analyse(5, {270.0, -3.5, 10.0, 2.0});
    double z_t = 3 * A20 * FYD;
    EXPECT_NEAR(lever[3], z_t, 1e-6);
    EXPECT_NEAR(lever[5], -0.2, 1e-9);
    double d = f.n - z_t;                 // compression of concrete and top bars
    double z_d = (f.my - z_t * -0.2) / d; // its point
    EXPECT_NEAR(lever[6], d, 1e-6);
    EXPECT_NEAR(lever[8], z_d, 1e-9);
    EXPECT_NEAR(lever[9], z_d + 0.2, 1e-9);
    EXPECT_NEAR(lever[10], x, 1e-9);
    EXPECT_NEAR(lever[11], 0.45, 1e-9);
    for (int i = 13; i <= 16; i++)
        EXPECT_EQ(lever[i], 0.0);
    // Compressed all through: no tension, lever arm 0, depth to the origin.
    std::vector<double> pressed = Analyse(5, {270.0, -3.0, -1.0, 1.0});
    EXPECT_EQ(pressed[3], 0.0);
    EXPECT_LT(pressed[6], 0.0);
    EXPECT_EQ(pressed[9], 0.0);
    EXPECT_NEAR(pressed[11], 0.25, 1e-9);
    Ziruri_Free_Section(s);
}

// Point values: corners, then bars in group order, stress by the law;
// circles by the 32 corners of the equal-area polygon, r sqrt((pi / 16) /
// sin(pi / 16)) = 0.1003222 r; not more than 256 points.
TEST_F(Analysis, PointValues)
{
    Ziruri_Section *s = Make_Test_Rectangle();
    Ziruri_Set_Current(" ", " ", nullptr, s, 1, 1);
    std::vector<double> out = Analyse(1, {270.0, -3.5, 10.0, 0.999});
    double k = 13.5 / 0.45, e0 = -3.5 + k * 0.25;
    const double points[9][2] = {{-0.15, -0.25}, {0.15, -0.25}, {0.15, 0.25}, {-0.15, 0.25}, {-0.1, -0.2},
                                 {0.0, -0.2},    {0.1, -0.2},   {-0.1, 0.2},  {0.1, 0.2}};
    for (int j = 0; j < 9; j++) {
        double eps = e0 - k * points[j][1];
        EXPECT_NEAR(out[278 + j], eps, 1e-9) << j;
        EXPECT_NEAR(out[22 + j], j < 4 ? Sigma_C(eps) : Sigma_S(eps), 1e-6) << j;
    }
    EXPECT_EQ(out[278 + 9], 0.0);
    Ziruri_Free_Section(s);

    // Ten circles of radius 0.1 m: 320 points, the first 256 kept.
    s = Ziruri_New_Section(0, 0);
    Ziruri_Law *law = Add_Concrete_Law(s);
    for (int i = 0; i < 10; i++) {
        Ziruri_Group *g = Ziruri_New_Circle_Group(0, law, Add_Node(s, 0.3 * i, 0.1), 0.1);
        Ziruri_Add_Group(s, g);
    }
    Ziruri_Set_Current(" ", " ", nullptr, s, 1, 1);
    out = Analyse(1, {0.0, -1.0, -2.0, 1.0}); // strain from -1 to -2 along y
    double r = 0.1 * std::sqrt((PI / 16) / std::sin(PI / 16));
    EXPECT_NEAR(r, 0.1003222, 1e-7);
    k = -1.0 / (2.7 + 2 * 0.1);
    e0 = -1.0 - k * -0.1;
    EXPECT_NEAR(out[278], e0 + k * r, 1e-9);            // first corner (r, 0) of the first circle
    EXPECT_NEAR(out[278 + 8], e0, 1e-9);                // the corner at 90 degrees
    EXPECT_NEAR(out[278 + 255], e0 + k * (0.3 * 7 + r * std::cos(31 * PI / 16)), 1e-9);
    EXPECT_NEAR(out[22 + 255], Sigma_C(out[278 + 255]), 1e-6);
    EXPECT_EQ(out[534], 0.0);
    Ziruri_Free_Section(s);
}

// The most compressed bar position under a result's plane, whether its
// group carries area or not. The test rectangle at 270 degrees with -3.5
// per mille at the top face and 10 at the bottom bars (0.45 m apart): the
// top bars 0.05 m below the face by hand -3.5 + 13.5 x 0.05 / 0.45 = -2.0.
// With the top group switched off the engine's least steel strain is that
// of the bottom bars, the bar position keeps -2.0. Behind 256 points (ten
// circles of 32 corners, then one bar at y = 2.0 m) the plane from -1 at
// y = -0.1 to -2 at y = 2.8: -1 - 2.1 / 2.9 = -1.7241379 at the bar.
TEST_F(Analysis, LeastBarStrainIsThePlaneAtTheMostCompressedBar)
{
    Ziruri_Section *s = Make_Test_Rectangle();
    Ziruri_Set_Current(" ", " ", nullptr, s, 1, 1);
    for (double state_factor : {1.0, 0.0}) {
        const Ziruri_Group_State top{0, 0, state_factor};
        Ziruri_Group_State previous;
        Ziruri_Set_Group_State(&previous, Ziruri_Get_Group(s, 2), &top);
        std::vector<double> out = Analyse(1, {270.0, -3.5, 10.0, 0.999});
        EXPECT_NEAR(out[ZIRURI_R_STEEL_MIN], state_factor > 0.0 ? -2.0 : 10.0, 1e-9);
        double eps_s1 = 0.0;
        ASSERT_EQ(Ziruri_Least_Bar_Strain(s, out.data(), &eps_s1), 1);
        EXPECT_NEAR(eps_s1, -2.0, 1e-9) << state_factor;
    }
    Ziruri_Free_Section(s);

    s = Ziruri_New_Section(0, 0);
    Ziruri_Law *concrete = Add_Concrete_Law(s);
    for (int i = 0; i < 10; i++)
        Ziruri_Add_Group(s, Ziruri_New_Circle_Group(0, concrete, Add_Node(s, 0.3 * i, 0.1), 0.1));
    double eps_s1 = 0.0;
    std::vector<double> out(ZIRURI_RESULT_SIZE, 0.0);
    EXPECT_EQ(Ziruri_Least_Bar_Strain(s, out.data(), &eps_s1), 0); // no bar
    Ziruri_Group *bar = Ziruri_New_Point_Group(0, Add_Steel_Law(s));
    Ziruri_Add_Point(bar, Add_Node(s, 2.0, 0.1), 0.0001);
    Ziruri_Add_Group(s, bar);
    Ziruri_Set_Current(" ", " ", nullptr, s, 1, 1);
    out = Analyse(1, {0.0, -1.0, -2.0, 1.0});
    ASSERT_EQ(Ziruri_Least_Bar_Strain(s, out.data(), &eps_s1), 1);
    EXPECT_NEAR(eps_s1, -1.0 - 2.1 / 2.9, 1e-9);
    Ziruri_Free_Section(s);
}

// Numbers a text may carry but no section can: a node at -1e308 m (its
// sums overflow), limit strains of 1e308 per mille for the steel or the
// concrete, a steel strength of 1e308 kN/m2, a limit strain of 1001 per
// mille. Each is an error: no section values where they overflow (the
// node itself is a finite number: the solves then fail on the overflowing
// sums), the law refused when it is prepared, the section not validated and
// the solvers not started (status 1), every analysis zero; none runs on
// without end (this program's tests have a time limit in ctest). A limit
// strain of 999 per mille still describes a material.
TEST_F(Analysis, AbsurdNumbersInTheTextAreErrors)
{
    const std::string steel = " 14 434782.608695652 434782.608695652 -2.17391304347826 2.17391304347826 25 ";
    struct Case {
        const char *what;
        std::string from, to;
        bool law_refused, values_fail, usable;
    } cases[] = {
        {"node at -1e308", "-0.15 -0.25\n", "-1e308 -0.25\n", false, true, false},
        {"steel limit strain 1e308", steel, " 14 434782.608695652 434782.608695652 -2.17391304347826 2.17391304347826 1e308 ",
         true, false, false},
        {"concrete limit strain -1e308", " 14 17000 0 -2 0 -3.5 ", " 14 17000 0 -2 0 -1e308 ", true, false, false},
        {"steel strength 1e308", steel, " 14 1e308 434782.608695652 -2.17391304347826 2.17391304347826 25 ", true,
         false, false},
        {"limit strain 1001", steel, " 14 434782.608695652 434782.608695652 -2.17391304347826 2.17391304347826 1001 ",
         true, false, false},
        {"limit strain 999", steel, " 14 434782.608695652 434782.608695652 -2.17391304347826 2.17391304347826 999 ",
         false, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::string text = RECTANGLE_TEXT;
        ASSERT_NE(text.find(c.from), std::string::npos);
        text.replace(text.find(c.from), c.from.size(), c.to);
        Text_Stream in(text.c_str());
        Ziruri_Section *s = Ziruri_Read_Section(in.get());
        ASSERT_NE(s, nullptr);
        bool refused = false;
        for (int i = 0; i < Ziruri_Count_Laws(s); i++)
            refused = refused || !Ziruri_Prepare_Law(Ziruri_Get_Law(s, i), nullptr);
        EXPECT_EQ(refused, c.law_refused);
        Ziruri_Section_Values v;
        EXPECT_EQ(Ziruri_Compute_Section_Values(s, ZIRURI_SELECT_ALL, 0, &v), c.values_fail ? 0 : 1);
        EXPECT_TRUE(std::isfinite(v.area) && std::isfinite(v.centroid_y) && std::isfinite(v.principal_1));
        bool validates = !c.law_refused;
        EXPECT_EQ(Ziruri_Validate_Section(s, 0x10007), validates ? 1 : 0);

        Design_All_Steel(s);
        const double forces[4] = {LOAD.n, LOAD.my, LOAD.mz, 0.0};
        Ziruri_Solve_Result limit = {};
        EXPECT_EQ(Ziruri_Solve_Limit_State(s, forces, nullptr, 1.0, nullptr, 0.0, 0.0, &limit, 0, 1.0),
                  c.usable ? 1 : 0);
        EXPECT_EQ(limit.status == 1, !validates);
        Ziruri_Equilibrium eq = {};
        EXPECT_EQ(Ziruri_Solve_Forces(s, forces, nullptr, 1.0, &eq, 0), c.usable ? 1 : 0);
        EXPECT_EQ(eq.status == 1, !validates);

        Ziruri_Set_Current(" ", " ", nullptr, s, 1, 1);
        for (unsigned kind : {2u, 3u, 4u}) {
            SCOPED_TRACE(kind);
            double input[ZIRURI_INPUT_SIZE] = {LOAD.n, LOAD.my, LOAD.mz, 1.0, 0.0, 100.0};
            std::vector<double> out(ZIRURI_RESULT_SIZE, -7.0);
            EXPECT_EQ(Ziruri_Analyse(kind, input, out.data()), 1);
            bool all_zero = true, finite = true;
            for (double x : out) {
                all_zero = all_zero && x == 0.0;
                finite = finite && std::isfinite(x);
            }
            EXPECT_TRUE(finite);
            EXPECT_EQ(all_zero, !c.usable);
            if (c.usable && kind == 3) {
                EXPECT_GE(out[6], Ref().lambda * (1 - 1e-5)); // a longer steel branch carries no less
            }
        }
        Ziruri_Clear_Current();
        Ziruri_Free_Section(s);
    }
}

} // namespace

namespace {

// A solve holds its section as checked only while it runs: a node moved off
// after the solves must fail the next validation and solves, until mended.
TEST_F(Analysis, ANodeMovedOffAfterASolveFailsTheNextSolves)
{
    Text_Stream in(RECTANGLE_TEXT);
    Ziruri_Section *s = Ziruri_Read_Section(in.get());
    ASSERT_NE(s, nullptr);
    Design_All_Steel(s);
    const double forces[4] = {LOAD.n, LOAD.my, LOAD.mz, 0.0};
    Ziruri_Node *node = Ziruri_Get_Node(s, 0);
    ASSERT_NE(node, nullptr);
    const double y = node->y_local;
    for (bool moved : {false, true, false}) {
        SCOPED_TRACE(moved ? "moved" : "in place");
        node->y_local = moved ? std::numeric_limits<double>::infinity() : y;
        EXPECT_EQ(Ziruri_Validate_Section(s, 0), moved ? 0 : 1);
        Ziruri_Solve_Result limit = {};
        EXPECT_EQ(Ziruri_Solve_Limit_State(s, forces, nullptr, 1.0, nullptr, 0.0, 0.0, &limit, 0, 1.0), moved ? 0 : 1);
        Ziruri_Equilibrium eq = {};
        EXPECT_EQ(Ziruri_Solve_Equilibrium(s, forces, 1.0, nullptr, &eq, 0), moved ? 0 : 1);
        EXPECT_EQ(eq.status == 1, moved);
    }
    Ziruri_Free_Section(s);
}

} // namespace
