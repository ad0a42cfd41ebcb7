// Limit strain states of general sections: extreme strains, states through
// two edge strains, the family of limit states by the pivots of EN
// 1992-1-1, 6.1 (5), Fig. 6.1 (through the pivot C for whole-section
// compression), the utilisation, and the same family along the convex
// hulls of the limit points.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

#include "tests/didivaze/xziruri_fixture.h"

namespace {

using namespace ziruri_test;
using Limits = Engine;
const double pi = std::numbers::pi;

// The rectangle 0.3 x 0.5 of the analysis tests with the built-in C30/37
// (eps_cu -3.5, eps_c2 -2.0) and BSt 500 S (eps_su 5.0).
Ziruri_Section *Builtin_Rectangle(bool with_bars)
{
    Ziruri_Section *s = Ziruri_New_Section(0, 0);
    Ziruri_Law *c30 = Ziruri_Copy_Law(Ziruri_Find_Default_Law("C30/37"));
    Ziruri_Law *bst = Ziruri_Copy_Law(Ziruri_Find_Default_Law("BSt 500 S"));
    Ziruri_Add_Law(s, c30);
    Ziruri_Add_Law(s, bst);
    const double outline[4][2] = {{-0.15, -0.25}, {0.15, -0.25}, {0.15, 0.25}, {-0.15, 0.25}};
    Add_Polygon(s, c30, outline, 4);
    if (with_bars) {
        for (int layer = 0; layer < 2; layer++) {
            Ziruri_Group *g = Ziruri_New_Point_Group(0, bst);
            for (const Bar &bar : RECT_BARS)
                if ((bar.z < 0.0) == (layer == 0))
                    Ziruri_Add_Point(g, Add_Node(s, bar.y, bar.z), bar.area);
            Ziruri_Add_Group(s, g);
        }
    }
    return s;
}

double Strain(Ziruri_Section *s, const Ziruri_Strain_State &st, double y, double z)
{
    double e = 0.0;
    Ziruri_Strain_At(s, &st, y, z, &e);
    return e;
}

TEST_F(Limits, ExtremeStrainsAndWhereTheyAre)
{
    Ziruri_Section *s = Builtin_Rectangle(true);
    // Top -3.5, bottom 5.0; positions along the direction pi/2, that is z.
    Ziruri_Strain_State st = {pi / 2, 0.75, -17.0, 0.0};
    Ziruri_Extremes x;
    ASSERT_EQ(Ziruri_Extreme_Strains(s, &st, &x), 1);
    EXPECT_EQ(x.angle, pi / 2);
    EXPECT_NEAR(x.concrete_min, -3.5, 1e-12);
    EXPECT_NEAR(x.concrete_min_at, 0.25, 1e-12);
    EXPECT_NEAR(x.concrete_max, 5.0, 1e-12);
    EXPECT_NEAR(x.concrete_max_at, -0.25, 1e-12);
    EXPECT_NEAR(x.steel_min, 0.75 - 3.4, 1e-12);
    EXPECT_NEAR(x.steel_min_at, 0.2, 1e-12);
    EXPECT_NEAR(x.steel_max, 0.75 + 3.4, 1e-12);
    // A group switched off takes no part.
    Ziruri_Get_Group(s, 2)->group_state.state_factor = 0.0;
    ASSERT_EQ(Ziruri_Extreme_Strains(s, &st, &x), 1);
    EXPECT_NEAR(x.steel_min, 0.75 + 3.4, 1e-12);
    Ziruri_Free_Section(s);

    // Concrete only: the steel values are the concrete's.
    s = Builtin_Rectangle(false);
    ASSERT_EQ(Ziruri_Extreme_Strains(s, &st, &x), 1);
    EXPECT_EQ(x.steel_max, x.concrete_max);
    EXPECT_EQ(x.steel_max_at, x.concrete_max_at);
    // No law of typ 1 or 2: four zeros.
    Ziruri_Get_Law(s, 0)->law_flags = 3;
    ASSERT_EQ(Ziruri_Extreme_Strains(s, &st, &x), 1);
    EXPECT_EQ(x.concrete_min, 0.0);
    EXPECT_EQ(x.steel_max, 0.0);
    Ziruri_Free_Section(s);
}

TEST_F(Limits, StateThroughTwoEdgeStrains)
{
    Ziruri_Section *s = Builtin_Rectangle(true);
    const double given[3] = {pi / 2, -3.5, 5.0};
    Ziruri_Strain_State st;
    // Concrete at its smallest coordinate, steel at its largest.
    ASSERT_EQ(Ziruri_State_From_Edge_Strains(s, given, 0, &st), 1);
    EXPECT_NEAR(Strain(s, st, 0.0, -0.25), -3.5, 1e-12);
    EXPECT_NEAR(Strain(s, st, 0.0, 0.2), 5.0, 1e-12);
    // 0x10: the concrete's largest coordinate; 0x2: the steel's smallest.
    ASSERT_EQ(Ziruri_State_From_Edge_Strains(s, given, 0x10, &st), 1);
    EXPECT_NEAR(Strain(s, st, 0.0, 0.25), 5.0, 1e-12);
    ASSERT_EQ(Ziruri_State_From_Edge_Strains(s, given, 0x12, &st), 1);
    EXPECT_NEAR(Strain(s, st, 0.0, -0.2), -3.5, 1e-12);
    EXPECT_NEAR(Strain(s, st, 0.0, 0.25), 5.0, 1e-12);
    Ziruri_Free_Section(s);
    // One bar only: both positions coincide.
    Ziruri_Section *one = Ziruri_New_Section(0, 0);
    Ziruri_Law *bst = Ziruri_Copy_Law(Ziruri_Find_Default_Law("BSt 500 S"));
    Ziruri_Add_Law(one, bst);
    Ziruri_Group *g = Ziruri_New_Point_Group(0, bst);
    Ziruri_Add_Point(g, Add_Node(one, 0.0, 0.0), 1e-4);
    Ziruri_Add_Group(one, g);
    EXPECT_EQ(Ziruri_State_From_Edge_Strains(one, given, 0, &st), 0);
    Ziruri_Free_Section(one);
}

TEST_F(Limits, TheFamilyOfLimitStates)
{
    Ziruri_Section *s = Builtin_Rectangle(true);
    // Direction pi/2: the compressed edge is the bottom (z = -0.25), the
    // outermost steel the top bars (z = 0.2), pivot C 3/7 of 0.5 m above
    // the bottom.
    const double z_c = -0.25 + 3.0 / 7.0 * 0.5;
    for (double t = 0.0; t <= 5.0; t += 0.5) {
        Ziruri_Limit_Parameter lp = {pi / 2, t};
        Ziruri_Strain_State st;
        ASSERT_EQ(Ziruri_Limit_State(s, &lp, &st), 1);
        EXPECT_NEAR(Strain(s, st, 0.0, z_c), -2.0, 1e-12) << t;
    }
    struct {
        double t;
        double bottom;      // strain at z = -0.25
        double at;          // a second position
        double strain_at;   // its strain
    } const cases[] = {
        {-1.0, -2.0, 0.25, -2.0}, {0.0, -2.0, 0.25, -2.0},   {5.0, -3.5, 0.25, 0.0},
        {5.5, -3.5, 0.225, 0.0},  {6.0, -3.5, 0.2, 0.0},      {11.0, -3.5, 0.2, 2.5},
        {16.0, -3.5, 0.2, 5.0},   {24.5, 0.75, 0.2, 5.0},     {33.0, 5.0, 0.2, 5.0},
        {40.0, 5.0, 0.25, 5.0},
    };
    for (const auto &c : cases) {
        Ziruri_Limit_Parameter lp = {pi / 2, c.t};
        Ziruri_Strain_State st;
        ASSERT_EQ(Ziruri_Limit_State(s, &lp, &st), 1);
        EXPECT_NEAR(Strain(s, st, 0.0, -0.25), c.bottom, 1e-12) << c.t;
        EXPECT_NEAR(Strain(s, st, 0.0, c.at), c.strain_at, 1e-12) << c.t;
        EXPECT_EQ(st.lambda, 0.0);
    }
    Ziruri_Limit_Parameter zero = {pi / 2, 0.0};
    Ziruri_Strain_State st;
    Ziruri_Limit_State(s, &zero, &st);
    EXPECT_EQ(st.k, 0.0);
    EXPECT_DOUBLE_EQ(st.e0, -2.0);
    Ziruri_Limit_Parameter top = {pi / 2, 33.0};
    Ziruri_Limit_State(s, &top, &st);
    EXPECT_EQ(st.k, 0.0);
    EXPECT_DOUBLE_EQ(st.e0, 5.0);

    // The limit state's resultants and extremes.
    Ziruri_Limit_Parameter both = {pi / 2, 16.0};
    double r[4], q[4];
    ASSERT_EQ(Ziruri_Limit_State_Resultants(s, &both, 1.0, r), 1);
    Ziruri_Limit_State(s, &both, &st);
    Ziruri_State_Resultants(s, &st, 1.0, q);
    EXPECT_EQ(r[0], q[0]);
    Ziruri_Extremes x;
    ASSERT_EQ(Ziruri_Limit_State_Extremes(s, &both, &x), 1);
    EXPECT_NEAR(x.concrete_min, -3.5, 1e-12);
    EXPECT_NEAR(x.steel_max, 5.0, 1e-12);
    // Derivatives by the angle: the angle itself moves one to one.
    double d[4];
    ASSERT_EQ(Ziruri_Limit_State_Angle_Derivative(s, &both, 0.0, d), 1);
    EXPECT_NEAR(d[0], 1.0, 1e-9);
    EXPECT_EQ(d[3], 1.0 / (2 * pi * 0.0001)); // lambda does not change
    Ziruri_Free_Section(s);

    // Concrete only: t = 6 puts the zero strain at the opposite concrete edge.
    s = Builtin_Rectangle(false);
    Ziruri_Limit_Parameter six = {pi / 2, 6.0};
    Ziruri_Limit_State(s, &six, &st);
    EXPECT_NEAR(Strain(s, st, 0.0, -0.25), -3.5, 1e-12);
    EXPECT_NEAR(Strain(s, st, 0.0, 0.25), 0.0, 1e-12);
    Ziruri_Free_Section(s);
}

TEST_F(Limits, Utilisation)
{
    Ziruri_Section *s = Builtin_Rectangle(true);
    double u[3];
    // Uniform -1 per mille: half of eps_c2 at the pivot C.
    Ziruri_Strain_State uniform = {0.0, -1.0, 0.0, 0.0};
    ASSERT_EQ(Ziruri_Utilisation(s, &uniform, u), 1);
    EXPECT_NEAR(u[2], 0.5, 1e-12);
    EXPECT_EQ(u[1], u[2]);
    // Every limit state uses the section up to 1, in both directions.
    for (double theta : {pi / 2, -pi / 2, 0.3})
        for (double t : {0.0, 2.5, 5.0, 5.5, 10.0, 16.0, 25.0, 33.0}) {
            Ziruri_Limit_Parameter lp = {theta, t};
            Ziruri_Strain_State st;
            Ziruri_Limit_State(s, &lp, &st);
            ASSERT_EQ(Ziruri_Utilisation(s, &st, u), 1);
            EXPECT_NEAR(u[2], 1.0, 1e-12) << theta << " " << t;
            // Half the limit state: half the utilisation.
            st.e0 /= 2;
            st.k /= 2;
            Ziruri_Utilisation(s, &st, u);
            EXPECT_NEAR(u[2], 0.5, 1e-12) << theta << " " << t;
        }
    // The smallest ratio: top -3.5, bottom 5.0: the concrete's tensile edge
    // against eps_cu, 5.0 / -3.5 (the bars reach 4.15 / -5).
    Ziruri_Strain_State st = {pi / 2, 0.75, -17.0, 0.0};
    Ziruri_Utilisation(s, &st, u);
    EXPECT_NEAR(u[0], -5.0 / 3.5, 1e-12);
    EXPECT_NEAR(u[2], 1.0, 1e-12);
    Ziruri_Free_Section(s);
}

// The limit solves gather the groups once (which take part, their typ,
// their nodes' local coordinates) and read them on every extreme-strain and
// utilisation call: the numbers must be those of the walk over the groups,
// to the bit, for every kind of group and with the pre-strains that count
// against the limits: a group's plane in force and a law's own pre-strain.
TEST_F(Limits, GatheredGroupsGiveTheSameExtremesAndUtilisation)
{
    Ziruri_Section *s = Make_Prestrained_Test_Rectangle();
    // Side bars of a steel with its own pre-strain (e0 0.3, k 0.7 at 1.2 rad).
    double p[ZIRURI_LAW_PARAMS] = {FYD, FYD, -EPS_YD, EPS_YD, 25.0, 0.0, 1.0, 0.0};
    p[ZIRURI_EPS_V] = 0.3;
    p[8] = 0.7;
    p[9] = 1.2;
    Ziruri_Law *own = Add_Law(s, 2, p);
    s->section_flags |= ZIRURI_SF_OWN_PRESTRAIN;
    Ziruri_Group *side = Ziruri_New_Point_Group(0, own);
    Ziruri_Add_Point(side, Add_Node(s, -0.1, 0.0), A12);
    Ziruri_Add_Point(side, Add_Node(s, 0.1, 0.05), A12);
    Ziruri_Add_Group(s, side);
    // A steel strip along an edge, a circle, and a group switched off.
    Ziruri_Law *steel = Ziruri_Get_Group(s, 1)->group_law;
    Ziruri_Edge *e = Ziruri_New_Edge(0, Add_Node(s, -0.12, 0.22), Add_Node(s, 0.12, 0.23), 0.0);
    Ziruri_Add_Edge(s, e);
    Ziruri_Group *strip = Ziruri_New_Line_Group(0, steel);
    Ziruri_Add_Line(strip, e, 0.002);
    Ziruri_Add_Group(s, strip);
    Ziruri_Add_Group(s, Ziruri_New_Circle_Group(0, steel, Add_Node(s, 0.05, -0.23), 0.01));
    Ziruri_Group *off = Ziruri_New_Point_Group(0, steel);
    Ziruri_Add_Point(off, Add_Node(s, 0.3, 0.4), A12);
    off->group_state.state_factor = 0.0;
    Ziruri_Add_Group(s, off);
    ASSERT_EQ(Ziruri_Validate_Section(s, 0), 1);

    // The comparison for a section whose gathered groups are all plain (read
    // in one tight pass) or not.
    auto compare = [&](Ziruri_Section *s, bool plain) {
        std::vector<Ziruri_Strain_State> states;
        for (double theta : {0.0, 0.3, pi / 2, 2.0, pi, 4.0, -pi / 2})
            for (double e0 : {-1.0, 0.5})
                for (double k : {0.0, 3.0, -8.0})
                    states.push_back(Ziruri_Strain_State{theta, e0, k, 0.0});
        auto both = [&](const Ziruri_Strain_State &st, Ziruri_Extremes *x, double *u) {
            *x = Ziruri_Extremes{};
            u[0] = u[1] = u[2] = 0.0;
            return 10 * Ziruri_Extreme_Strains(s, &st, x) + Ziruri_Utilisation(s, &st, u);
        };
        // Limit states of angles met again (their unit extremes are kept), of
        // -0 beside 0, and of more angles than are kept.
        const double angles[] = {0.0, -0.0, 0.3, 0.3, pi / 2, 2.0, 4.0, 0.0, -pi / 2, 0.3};
        std::vector<Ziruri_Strain_State> limits;
        for (double theta : angles)
            for (double t : {2.0, 12.0, 25.0}) {
                Ziruri_Limit_Parameter lp = {theta, t};
                Ziruri_Strain_State st = {};
                ASSERT_EQ(Ziruri_Limit_State(s, &lp, &st), 1);
                limits.push_back(st);
            }
        std::vector<Ziruri_Extremes> walked(states.size());
        std::vector<double> walked_u(3 * states.size());
        std::vector<int> walked_ok(states.size());
        for (size_t i = 0; i < states.size(); i++)
            walked_ok[i] = both(states[i], &walked[i], &walked_u[3 * i]);
        {
            Ziruri_Checked_Hold checked(s);
            Ziruri_Limit_Groups_Hold groups(s);
            ASSERT_EQ(ZIRURI_LIMIT_GROUPS, &groups.own);
            EXPECT_EQ(groups.own.plain, plain);
            for (size_t i = 0; i < states.size(); i++) {
                Ziruri_Extremes x;
                double u[3];
                EXPECT_EQ(both(states[i], &x, u), walked_ok[i]) << i;
                EXPECT_EQ(std::memcmp(&x, &walked[i], sizeof x), 0) << i;
                EXPECT_EQ(std::memcmp(u, &walked_u[3 * i], sizeof u), 0) << i;
            }
            size_t i = 0;
            for (double theta : angles)
                for (double t : {2.0, 12.0, 25.0}) {
                    Ziruri_Limit_Parameter lp = {theta, t};
                    Ziruri_Strain_State st = {};
                    ASSERT_EQ(Ziruri_Limit_State(s, &lp, &st), 1);
                    EXPECT_EQ(std::memcmp(&st, &limits[i], sizeof st), 0) << theta << " " << t;
                    i++;
                }
        }
    };
    compare(s, false);
    Ziruri_Free_Section(s);
    // Polygon and bar groups without pre-strain.
    s = Make_Test_Rectangle();
    ASSERT_EQ(Ziruri_Validate_Section(s, 0), 1);
    compare(s, true);
    EXPECT_EQ(ZIRURI_LIMIT_GROUPS, nullptr);
    Ziruri_Free_Section(s);

    // More groups than the record holds: not gathered, the walk as before.
    s = Make_Test_Rectangle();
    steel = Ziruri_Get_Group(s, 1)->group_law;
    for (int i = 0; i < Ziruri_Limit_Groups::GROUPS; i++) {
        Ziruri_Group *g = Ziruri_New_Point_Group(0, steel);
        Ziruri_Add_Point(g, Add_Node(s, 0.0, 0.01 * i), A12);
        Ziruri_Add_Group(s, g);
    }
    ASSERT_EQ(Ziruri_Validate_Section(s, 0), 1);
    {
        Ziruri_Checked_Hold checked(s);
        Ziruri_Limit_Groups_Hold groups(s);
        EXPECT_EQ(ZIRURI_LIMIT_GROUPS, nullptr);
        double u[3];
        Ziruri_Strain_State st = {pi / 2, 0.0, 10.0, 0.0};
        ASSERT_EQ(Ziruri_Utilisation(s, &st, u), 1);
        // 10 per mille/m about y: the concrete edges at z = -+0.25 reach
        // -+2.5 per mille, 2.5 / 3.5 of eps_cu2; every bar lies within
        // |z| <= 0.2 (2 of 25 per mille).
        EXPECT_NEAR(u[2], 2.5 / 3.5, 1e-12);
    }
    Ziruri_Free_Section(s);
}

TEST_F(Limits, HullModeWalksTheSameLimits)
{
    Ziruri_Section *s = Builtin_Rectangle(true);
    EXPECT_EQ(Ziruri_Use_Convex_Hull(s, 1), 0);
    EXPECT_NE(s->section_flags & ZIRURI_SF_USE_HULL, 0u);
    for (double theta : {pi / 2, 0.3}) {
        for (double t : {0.0, 16.0, 33.0}) {
            Ziruri_Limit_Parameter lp = {theta, t};
            Ziruri_Strain_State hull_state, pivot_state;
            ASSERT_EQ(Ziruri_Limit_State(s, &lp, &hull_state), 1);
            s->section_flags &= ~ZIRURI_SF_USE_HULL;
            Ziruri_Limit_State(s, &lp, &pivot_state);
            s->section_flags |= ZIRURI_SF_USE_HULL;
            for (double z : {-0.25, 0.0, 0.25})
                EXPECT_NEAR(Strain(s, hull_state, 0.1, z), Strain(s, pivot_state, 0.1, z), 1e-9) << theta << " " << t;
        }
        for (double t : {2.0, 8.0, 12.0, 20.0, 30.0}) {
            Ziruri_Limit_Parameter lp = {theta, t};
            Ziruri_Strain_State st;
            ASSERT_EQ(Ziruri_Limit_State(s, &lp, &st), 1);
            double u[3];
            Ziruri_Utilisation(s, &st, u);
            EXPECT_NEAR(u[2], 1.0, 1e-9) << theta << " " << t;
        }
    }
    ASSERT_NE(s->hull, nullptr);
    EXPECT_NE(s->section_flags & ZIRURI_SF_HULL, 0u);
    EXPECT_EQ(Ziruri_Ensure_Hull(s), 1);
    EXPECT_EQ(s->hull->angle, 0.0);
    EXPECT_EQ(s->hull->upper_count, 3); // both concrete edges and the pivot C
    EXPECT_EQ(Ziruri_Use_Convex_Hull(s, 0), 1);
    EXPECT_EQ(s->section_flags & ZIRURI_SF_HULL, 0u);
    Ziruri_Free_Section(s);
}

// Steel strips only, two line groups on one edge and a circle, in a frame
// turned by 90 degrees (positions along z): the hull's tables are sized
// from the points collected, not from the nodes' reference counts, which
// count the shared edge's nodes once; with no concrete the walk still ends
// at uniform tension.
TEST_F(Limits, HullOfSharedEdgesAndCircles)
{
    Ziruri_Section *s = Ziruri_New_Section(0, 0);
    Ziruri_Law *bst = Ziruri_Copy_Law(Ziruri_Find_Default_Law("BSt 500 S"));
    Ziruri_Add_Law(s, bst);
    Ziruri_Edge *e = Ziruri_New_Edge(0, Add_Node(s, 0.0, -0.2), Add_Node(s, 0.0, 0.2), 0.0);
    Ziruri_Add_Edge(s, e);
    for (int i = 0; i < 2; i++) {
        Ziruri_Group *g = Ziruri_New_Line_Group(0, bst);
        Ziruri_Add_Line(g, e, 0.01);
        Ziruri_Add_Group(s, g);
    }
    Ziruri_Add_Group(s, Ziruri_New_Circle_Group(0, bst, Add_Node(s, 0.0, 0.5), 0.05));
    Ziruri_Set_Frame(s, 0.0, 0.0, pi / 2, 0);
    ASSERT_EQ(Convex_Hull(s), 1);
    EXPECT_EQ(s->hull->angle, pi / 2);
    // Positions -0.2, 0.2 (twice each) and 0.45, 0.55 of the circle.
    EXPECT_EQ(s->hull->compressive_count, 4);
    EXPECT_EQ(s->hull->tensile_count, 4);
    EXPECT_GE(s->hull->capacity, 4);
    Ziruri_Use_Convex_Hull(s, 1);
    Ziruri_Limit_Parameter end = {0.0, 33.0};
    Ziruri_Strain_State st;
    ASSERT_EQ(Ziruri_Limit_State(s, &end, &st), 1);
    EXPECT_NEAR(Strain(s, st, 0.0, 0.3), 5.0, 1e-9);
    EXPECT_NEAR(st.k, 0.0, 1e-9);
    Ziruri_Free_Section(s);
}

} // namespace
