// A reinforcement group of the general section designs the same in every
// run: whatever combination ran before it, whatever its place in the
// table and whatever the detail level. The groups here have bars at more
// than one depth, lines and rings, as polygons (a run before leaves the
// block with one steel entry per group, a single group with one); their
// strain state balances the design forces with the areas found, and a group
// of n bars gives what its n single-bar twins of equal rank give.
//
// Hand model (independent of the engine): fibres of the rectangle with the
// parabola-rectangle of EN 1992-1-1, 3.1.7 (1) (C30/37: f_cd = 20 N/mm2,
// eps_c2 = -2.0, eps_cu2 = -3.5 per mille, n = 2), the bars on the bilinear
// law of 3.2.7 (2) with the listed f_yd, E_s, eps_ud and f_td at eps_ud
// (B500A: 434.78 N/mm2, 200000 N/mm2, 22.5 per mille, 454.14 N/mm2 =
// f_yd + 0.05 f_yd (22.5 - 2.174) / (25 - 2.174)).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "beton_ec2/querschnitt/result_store.h"
#include "calc_run_fixture.h"
#include "polygon_layout_fixture.h"

namespace group_design_test {

using polygon_layout::Group;
using polygon_layout::Result_Order;
using polygon_layout::Spot;

struct Combination {
    double n, m_y;    // kN, kNm
    double v_z = 0.0; // kN
};

struct Layout {
    double b = 30.0, h = 50.0; // cm
    int steel = 3;             // model steel index: 3 B500A, 4 B500B, 5 glass-fibre bar
    std::vector<Group> groups;
    std::vector<Combination> loads;
};

std::string Describe(const Layout &l)
{
    std::ostringstream s;
    s << "b/h " << l.b << "/" << l.h << " steel " << l.steel;
    polygon_layout::Describe_Groups(s, l.groups);
    for (const Combination &c : l.loads)
        s << " {" << c.n << ", " << c.m_y << "}";
    return s.str();
}

// Lines that meet share a node, which two groups may not hold: a run of
// lines has no single-line twins.
bool Lines_Meet(const Group &g)
{
    auto same = [](const Spot &a, const Spot &b) { return a.y == b.y && a.z == b.z; };
    for (size_t i = 0; i < g.lines.size(); ++i)
        for (size_t j = i + 1; j < g.lines.size(); ++j)
            for (const Spot &a : {g.lines[i].first, g.lines[i].second})
                if (same(a, g.lines[j].first) || same(a, g.lines[j].second))
                    return true;
    return false;
}

// Every group split into groups of one member each, of the same rank,
// each with its share of the group's start and largest area (a run of
// lines stays whole).
Layout Twins(const Layout &l)
{
    Layout t = l;
    t.groups.clear();
    for (const Group &g : l.groups) {
        const double n = g.Members();
        if (Lines_Meet(g)) {
            t.groups.push_back(g);
            continue;
        }
        for (const Spot &p : g.points)
            t.groups.push_back(Group{{p}, {}, g.rank, g.as0 / n, g.as1 / n});
        for (const auto &q : g.lines)
            t.groups.push_back(Group{{}, {q}, g.rank, g.as0 / n, g.as1 / n});
    }
    return t;
}

// A polygon symmetric about its vertical axis with groups of bars at
// several depths, lines and rings, designable and fixed, ranks 1 and 2, in
// B500A, B500B or the glass-fibre bar (by i), under three to five
// combinations.
Layout Generated_Layout(std::mt19937 &random, int i)
{
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    Layout l;
    l.b = 5.0 * pick(5, 8);
    l.h = 5.0 * pick(8, 14);
    l.steel = i % 3 == 2 ? 5 : 3 + i % 2;
    // No two groups share a point and no lines cross (the input check
    // refuses both); a line group is one run of lines.
    const double c = pick(5, 7), y = l.b / 2, h = l.h, r = l.b - c;
    std::vector<Group> all = {
        Group{{{y, c}, {y, h - c}}, {}},                                                 // both faces
        Group{{{c + 3, h - c - 1}, {r - 3, h - c - 1}, {c + 3, h / 2}, {r - 3, h / 2}}, {}}, // two depths
        Group{{}, {{{c + 1, h - c + 1}, {r - 1, h - c + 1}}}},                            // a line at the bottom
        Group{{}, {{{y, c + 5}, {y, h / 2}}, {{y, h / 2}, {y, h - c - 5}}}},               // a run down the axis
        Group{{},
              {{{c + 2, c + 2}, {r - 2, c + 2}}, {{r - 2, c + 2}, {r - 2, h - c - 2}},
               {{r - 2, h - c - 2}, {c + 2, h - c - 2}}, {{c + 2, h - c - 2}, {c + 2, c + 2}}}}, // a ring
    };
    for (Group &g : all)
        if (pick(0, 2) > 0 || l.groups.empty()) {
            const int kind = pick(0, 5);
            if (kind == 0)
                g.rank = 2;
            else if (kind == 1)
                g.as0 = g.as1 = 0.5 * pick(1, 8);
            l.groups.push_back(g);
        }
    if (i % 4 == 0)
        l.groups.resize(1); // a single group: the block keeps one steel entry after it
    for (int k = pick(3, 5); k > 0; --k)
        l.loads.push_back({10.0 * pick(-20, 5), 5.0 * pick(6, 40) * (pick(0, 1) ? 1.0 : -1.0)});
    return l;
}

// The law values of the list's material line "f_yd = ..., f_td = ..., E_s
// = ...", eps_ud [per mille], stresses [N/mm2].
struct Steel_Law {
    double eps_ud = 0.0, f_yd = 0.0, f_td = 0.0, e_s = 0.0;

    double Stress(double eps) const // [N/mm2], eps [per mille]
    {
        const double eps_yd = 1000.0 * f_yd / e_s, a = std::fabs(eps);
        const double s = a <= eps_yd ? e_s * a / 1000.0 : f_yd + (f_td - f_yd) * (a - eps_yd) / (eps_ud - eps_yd);
        return std::copysign(s, eps);
    }
};

double Number_After(const std::string &text, const std::string &label)
{
    const size_t at = text.find(label);
    return at == std::string::npos ? NAN : std::atof(text.c_str() + at + label.size());
}

Steel_Law Listed_Steel(const std::string &list)
{
    const size_t line = list.find("-Linie n. EC 2, 3.2.7(2a): ");
    const std::string rest = line == std::string::npos ? "" : list.substr(line, list.find('\n', line) - line);
    return {Number_After(rest, "\\ud╬r = "), Number_After(rest, "f╬\\yd╬r = "), Number_After(rest, "f╬\\td╬r = "),
            Number_After(rest, "E╬\\s╬r = ")};
}

// Parabola-rectangle of EN 1992-1-1, 3.1.7 (1), C30/37 [N/mm2].
double Concrete_Stress(double eps)
{
    if (eps >= 0.0)
        return 0.0;
    if (eps <= -2.0)
        return -20.0;
    const double r = 1.0 - eps / -2.0;
    return -20.0 * (1.0 - r * r);
}

// The resultants [kN, kNm about mid-height] of the strain state of one
// result row (eps_c1 at the compressed face, eps_c2 at the other; the
// layouts are symmetric about the vertical axis, so the plane is level)
// with the row's group areas.
void Resultants(const Layout &l, const std::vector<Group> &groups, const Combination_Result &r,
                const Steel_Law &steel, double *n, double *m)
{
    const double c1 = Result_Value(&r, RESULT_EPS_C1), c2 = Result_Value(&r, RESULT_EPS_C2);
    const bool top_compressed = r.forces[FORCE_M_Y] >= 0.0;
    auto strain = [&](double z) { return top_compressed ? c1 + (c2 - c1) * z / l.h : c2 + (c1 - c2) * z / l.h; };
    double sum_n = 0.0, sum_m = 0.0; // N, N*cm
    const int fibres = 2000;
    for (int i = 0; i < fibres; ++i) {
        const double z = (i + 0.5) * l.h / fibres, area = l.b * l.h / fibres * 100.0; // mm2
        const double f = Concrete_Stress(strain(z)) * area;
        sum_n += f;
        sum_m += f * (z - l.h / 2);
    }
    for (size_t k = 0; k < groups.size(); ++k) {
        const double a = r.amounts.value[AMOUNT_GROUP_FIRST + k] * 100.0 / groups[k].Members(); // mm2 per member
        for (const Spot &p : groups[k].points) {
            const double f = steel.Stress(strain(p.z)) * a;
            sum_n += f;
            sum_m += f * (p.z - l.h / 2);
        }
        for (const auto &q : groups[k].lines) {
            const int steps = 200;
            for (int i = 0; i < steps; ++i) {
                const double z = q.first.z + (q.second.z - q.first.z) * (i + 0.5) / steps;
                const double f = steel.Stress(strain(z)) * a / steps;
                sum_n += f;
                sum_m += f * (z - l.h / 2);
            }
        }
    }
    *n = sum_n / 1000.0;
    *m = sum_m / 1.0e5;
}

class Group_Design : public Calc_Run {
  protected:
    // The layout as the position's polygon with its load table, combination
    // k at place order[k]; the list at `level`.
    std::string Run(const Layout &l, const std::vector<int> &order, int level, int minimum = 0)
    {
        m->min_reinforcement = minimum;
        m->min_eccentricity = 0;
        m->steel_index[0] = m->steel_index[1] = l.steel;
        polygon_layout::Write_Polygon(m.get(), l.b, l.h, l.groups);
        std::vector<Run_Load> loads(l.loads.size());
        for (size_t k = 0; k < l.loads.size(); ++k)
            loads[order[k]] = {l.loads[k].n, l.loads[k].m_y};
        Loads(CHECK_BENDING, loads);
        for (size_t k = 0; k < l.loads.size(); ++k)
            m->loads[CHECK_BENDING][order[k]].v_z = l.loads[k].v_z * 1.0e3; // N
        m->output_control.detail_level = level;
        Model_Derive_Values(m.get());
        return Report();
    }

    static std::vector<int> In_Order(size_t n)
    {
        std::vector<int> order(n);
        for (size_t k = 0; k < n; ++k)
            order[k] = static_cast<int>(k);
        return order;
    }

    // The areas of combination k of the table (at place order[k]), group by group.
    std::vector<double> Areas(size_t groups, int place) const
    {
        const double *a = Amounts(CHECK_BENDING, place);
        return std::vector<double>(a + AMOUNT_GROUP_FIRST, a + AMOUNT_GROUP_FIRST + groups);
    }
};

// One group of two bars at (15, 5) and (15, 45) of the polygon 30/50, C30/37,
// B500A, under the recommended values: by the hand model (tension bar at eps_ud = 22.5 per mille,
// both bars of the group equal) M_y = 25 kNm needs 2.377 cm2 in all
// (eps_c1 = -1.39 per mille), 100 kNm 10.251 cm2 (eps_c1 = -2.83); -25 kNm
// mirrors 25 kNm. N = -1500 kN with M_y = 150 kNm needs none: the concrete
// alone, with the edge at eps_cu2, carries N with x = 1500 / (0.8095 x 0.30 x
// 20000) = 30.9 cm and M_Rd = 1500 x (0.25 - 0.416 x 0.309) = 182 kNm.
// Every order of the table and every detail level gives these.
TEST_F(Group_Design, HandTableInEveryOrderAndAtEveryLevel)
{
    Layout l;
    l.groups = {Group{{{15, 5}, {15, 45}}, {}, 1, 0.0, 50.0}};
    l.loads = {{0, 25}, {0, 100}, {0, -25}, {0, 25}, {-1500, 150}};
    const double expected[5] = {2.377, 10.251, 2.377, 2.377, 0.0};
    const std::vector<std::vector<int>> orders = {{0, 1, 2, 3, 4}, {4, 3, 2, 1, 0}, {1, 2, 3, 4, 0}, {2, 0, 4, 1, 3}};
    for (const std::vector<int> &order : orders)
        for (int level = 0; level <= 3; ++level) {
            SCOPED_TRACE(::testing::Message() << "order " << order[0] << order[1] << order[2] << order[3] << order[4]
                                              << " level " << level);
            const std::string list = Run(l, order, level);
            EXPECT_EQ(m->error_flags[CHECK_BENDING], 0) << list;
            for (int k = 0; k < 5; ++k)
                EXPECT_NEAR(Areas(1, order[k])[0], expected[k], 0.0015) << "combination " << k;
        }
}

// A row that the concrete carries without steel prints the state under its
// forces, not that of its capacity, on both roads. By hand (the fibre
// model above, no steel; M about mid-height, top compressed):
// - polygon 30/50, one group of two bars, N = -1500 kN, M_y = 150 kNm:
//   eps_c1 = -1.708, eps_c2 = +0.378 per mille (zero line at 40.9 cm:
//   mean parabola stress 0.611 x 20 N/mm2 over 30 x 40.9 cm = 1500 kN);
// - centric N = -1500 kN on 30/50: sigma_c = 10 N/mm2, 20 (1 - (1 +
//   eps/2)^2) = 10 gives eps = -0.586 per mille everywhere;
// - the fixture's rectangle 30/60 (strip engine, symmetric design):
//   N = -1500 kN, M = 150 kNm: -1.069 / +0.058; centric: sigma_c = 8.33
//   N/mm2, eps = -0.4725 per mille.
TEST_F(Group_Design, CarriedRowPrintsTheStateUnderItsForces)
{
    struct Case {
        bool polygon;
        Combination load;
        double eps_c1, eps_c2; // per mille
    };
    const Case cases[] = {
        {true, {-1500, 150}, -1.708, 0.378},
        {true, {-1500, 0}, -0.586, -0.586},
        {false, {-1500, 150}, -1.069, 0.058},
        {false, {-1500, 0}, -0.4725, -0.4725},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.polygon ? "polygon " : "rectangle ") << c.load.n << " " << c.load.m_y);
        std::string list;
        if (c.polygon) {
            Layout l;
            l.groups = {Group{{{15, 5}, {15, 45}}, {}, 1, 0.0, 50.0}};
            l.loads = {{0, 25}, c.load}; // a design with steel before it
            list = Run(l, In_Order(2), 3);
        } else {
            m = New_Model();
            Make_Rectangle_Position(m.get());
            m->min_reinforcement = 0;
            m->min_eccentricity = 0;
            Loads(CHECK_BENDING, {{0, 25}, {c.load.n, c.load.m_y}});
            m->output_control.detail_level = 3;
            Model_Derive_Values(m.get());
            list = Report();
        }
        EXPECT_EQ(m->error_flags[CHECK_BENDING], 0) << list;
        const Combination_Result &r = m->results[CHECK_BENDING][1];
        EXPECT_NEAR(Result_Value(&r, RESULT_EPS_C1), c.eps_c1, 0.002);
        EXPECT_NEAR(Result_Value(&r, RESULT_EPS_C2), c.eps_c2, 0.002);
    }
}

// A row raised to its minimum after the design prints the state under its
// forces with the raised areas, not the design's state of fewer: polygon
// 30/50, one group of two bars at z = 5 and 45, M_y = 25 kNm (by hand 2.377
// cm2, the table test above) with the beam minimum of EN 1992-1-1, 9.2.1.1
// (1), (9.1N): rho = max(0.26 x 2.8965 / 500, 0.0013) = 0.0015062, A_s,min
// = 0.0015062 x 30 x 45 = 2.033 cm2 in the bar at the stretched face, so
// 4.067 cm2 in the group of two. By hand (the fibre model above, 2.033 cm2
// in each bar, N = 0, M_y = 25 kNm): eps_c1 = -0.272, eps_c2 = +1.639 per
// mille; the design's state would be eps_c1 = -1.39 at the limit strain.
TEST_F(Group_Design, RowRaisedToItsMinimumPrintsTheStateOfTheRaisedAreas)
{
    Layout l;
    l.groups = {Group{{{15, 5}, {15, 45}}, {}, 1, 0.0, 50.0}};
    l.loads = {{0, 25}};
    for (int level = 0; level <= 3; ++level) {
        SCOPED_TRACE(::testing::Message() << "level " << level);
        const std::string list = Run(l, {0}, level, 2); // the beam minimum
        EXPECT_EQ(m->error_flags[CHECK_BENDING], 0) << list;
        const Combination_Result &r = m->results[CHECK_BENDING][0];
        EXPECT_NEAR(Areas(1, 0)[0], 4.067, 0.001);
        EXPECT_NEAR(Result_Value(&r, RESULT_EPS_C1), -0.272, 0.002);
        EXPECT_NEAR(Result_Value(&r, RESULT_EPS_C2), 1.639, 0.002);
    }
}

// A group's base area A_s0 is the least it prints whatever the design
// needs: the same group at A_s0 = 4.067 cm2 (the minimum above, now given),
// M_y 25 kNm, which needs 2.377 cm2, prints 4.067 cm2 and the state of those
// areas under the forces, the hand state of the test above (2.033 cm2 a
// bar: eps_c1 -0.272, eps_c2 +1.639 per mille), not the design's.
TEST_F(Group_Design, RowRaisedToItsBaseAreaPrintsTheStateOfTheRaisedAreas)
{
    Layout l;
    l.groups = {Group{{{15, 5}, {15, 45}}, {}, 1, 4.067, 50.0}};
    l.loads = {{0, 25}};
    for (int level = 0; level <= 3; ++level) {
        SCOPED_TRACE(::testing::Message() << "level " << level);
        const std::string list = Run(l, {0}, level);
        EXPECT_EQ(m->error_flags[CHECK_BENDING], 0) << list;
        const Combination_Result &r = m->results[CHECK_BENDING][0];
        EXPECT_NEAR(Areas(1, 0)[0], 4.067, 0.001);
        EXPECT_NEAR(Result_Value(&r, RESULT_EPS_C1), -0.272, 0.002);
        EXPECT_NEAR(Result_Value(&r, RESULT_EPS_C2), 1.639, 0.002);
    }
}

// The shear of a group is that of its single-bar twins: polygon 30/60,
// covers 6 cm, bars at z = 6 and 54, M_y = 200 kNm, V_z = 150 kN, level 3.
// By hand (EN 1992-1-1, 6.2.3, recommended values): d = 54 cm, z = 0.9 d =
// 48.6 cm, nu_1 = 0.6 (1 - 30/250) = 0.528, cot theta = 2.5: V_Rd,max =
// 0.30 x 0.486 x 0.528 x 20000 / 2.9 = 530.91 kN; a_sw = 150 / (0.486 x
// 43.478 x 2.5) = 2.84 cm2/m. Bending: 8.70 cm2 in each bar. V_Rd,c (6.2.2
// (1)) with the stretched bar at z = 54 only, A_sl = 8.70 cm2 (the
// compressed one at z = 6 is not tension reinforcement): rho_l = 8.70/(30
// x 54) = 0.537 %, k = 1 + sqrt(200/540) = 1.6086, V_Rd,c = 0.12 x 1.6086
// x (0.537 x 30)^(1/3) x 300 x 540 = 78.96 .. 78.98 kN (8.695 .. 8.70
// cm2); counting both bars gave 1.07 % and 99.50 kN.
TEST_F(Group_Design, ShearOfAGroupIsThatOfItsSingleBarTwins)
{
    m->shear_on = 1;
    m->d_top = m->d_bottom = 6.0;
    Layout group;
    group.h = 60.0;
    group.groups = {Group{{{15, 6}, {15, 54}}, {}, 1, 0.0, 50.0}};
    group.loads = {{0, 200, 150}};
    for (const Layout &l : {group, Twins(group)}) {
        SCOPED_TRACE(l.groups.size());
        const std::string list = Run(l, {0}, 3);
        EXPECT_EQ(m->error_flags[CHECK_BENDING], 0) << list;
        const std::vector<double> a = Areas(l.groups.size(), 0);
        for (double area : a)
            EXPECT_NEAR(area, 17.39 / static_cast<double>(a.size()), 0.01);
        EXPECT_NEAR(Amounts(CHECK_BENDING, 0)[AMOUNT_LINKS_SHEAR], 2.8395, 0.001);
        EXPECT_NE(list.find("V╬\\z,Rd,max╬r = 530.91 kN"), std::string::npos) << list;
        // A_sl of V_Rd,c is the stretched bar only (EN 1992-1-1, 6.2.2 (1)).
        EXPECT_NE(list.find("╦╬\\lz╬r = 0.54%"), std::string::npos) << list;
        EXPECT_NE(list.find("V╬\\z,Rd,c╬r = 78.9"), std::string::npos) << list;
        EXPECT_NE(list.find("Bemessung erfolgreich"), std::string::npos);
    }
}

// The stress and fatigue checks of a group are those of its single-bar
// twins at every level: polygon 30/60, bars at z = 6 and 54, the design of
// M_y = 200 kNm with V_z = 150 kN (8.70 cm2 per bar, the shear test above),
// the stresses under M_y = 120 kNm, the simplified fatigue check with links
// under (M_y, V_z) = (120, 150) / (40, 50). By hand (fibres with the
// service laws of EN 1992-1-1, 3.1.5 (1) for C30/37: f_cm = 38 N/mm2,
// eps_c1 = -2.162 per mille, E_cm = 32837 N/mm2, no concrete in tension;
// the bars elastic, E_s = 200000 N/mm2; N = 0):
// - 8.70 cm2 per bar, M_y = 120 kNm: eps = -0.374 / +1.580 per mille at
//   the faces, sigma_s = 276.85 N/mm2 < 0.8 f_yk = 400 N/mm2 at z = 54,
//   sigma_c = -11.83 N/mm2 > -0.6 f_ck = -18 N/mm2: no raise;
// - the fatigue raise ends at 23.71 cm2 per bar (the equal areas of the
//   raise put the compressed bar at the tensioned one's area): there
//   sigma_s = 104.55 (120 kNm) and 34.81 N/mm2 (40 kNm), Delta sigma_s =
//   69.74 < 70 N/mm2 (6.8.6 (1)).
TEST_F(Group_Design, StressAndFatigueOfAGroupAreThoseOfItsTwinsAtEveryLevel)
{
    Layout group;
    group.h = 60.0;
    group.groups = {Group{{{15, 6}, {15, 54}}, {}, 1, 0.0, 50.0}};
    group.loads = {{0, 200, 150}};
    for (int level = 0; level <= 3; ++level)
        for (const Layout &l : {group, Twins(group)}) {
            SCOPED_TRACE(::testing::Message() << l.groups.size() << " groups, level " << level);
            m->shear_on = 1;
            m->d_top = m->d_bottom = 6.0;
            m->initial_from_bending = 1;
            m->check_stress = m->check_fatigue = 1;
            m->fatigue_method = 1;
            m->fatigue_shear = 1;
            Loads(CHECK_STRESS, {{0, 120}});
            Loads(CHECK_FATIGUE, {{0, 120}, {0, 40}});
            m->loads[CHECK_FATIGUE][0].v_z = 150.0e3; // N
            m->loads[CHECK_FATIGUE][1].v_z = 50.0e3;
            const std::string list = Run(l, {0}, level);
            EXPECT_EQ(m->error_flags[CHECK_STRESS], 0) << list;
            EXPECT_EQ(m->error_flags[CHECK_FATIGUE], 0);
            EXPECT_EQ(m->error_flags[RUN_CHECK_FAILED], 0);
            const Combination_Result &s = m->results[CHECK_STRESS][0];
            const double *fatigue = Fatigue_Summary(m.get());
            const int tensioned = static_cast<int>(l.groups.size()) - 1; // the bar at z = 54, or the group
            EXPECT_NEAR(Result_Value(&s, RESULT_STEEL_STRESS_GROUP + tensioned), 276.85, 0.1);
            EXPECT_NEAR(Result_Value(&s, RESULT_CONCRETE_COMPRESSION), -11.83, 0.05);
            EXPECT_NEAR(fatigue[FATIGUE_RANGE_GROUP_FIRST + tensioned], 69.74, 0.02);
            double fatigue_area = 0.0;
            for (size_t g = 0; g < l.groups.size(); ++g)
                fatigue_area += m->further_amounts.value[AMOUNT_GROUP_FIRST + g];
            EXPECT_NEAR(fatigue_area, 2 * 23.71, 0.01);
        }
}

// Generated polygons, symmetric about their vertical axis, with groups of
// bars at several depths, lines and rings, designable and fixed, ranks 1
// and 2, in B500A, B500B or the glass-fibre bar, under three to five
// combinations. For each:
// - the table is the same in reverse order at level 3 as in order at level 2;
// - every row that needs steel (of groups without given areas), without a
//   minimum and with one (a row raised to it included), gives from its
//   strain state, with its areas on the listed
//   law, the design forces (within 1 % of the concrete force, at least
//   0.5 kN and 0.5 kNm: the engine's solver stops on the forces);
// - with every group on a rank of its own, the single-bar twins of a group
//   design each its share of the group (at level 0; to half the 0.01 cm2
//   the table prints: the twins are another problem of the solver).
TEST_F(Group_Design, GeneratedLayoutsDesignAlikeAndBalance)
{
    std::mt19937 random(133);
    // Rows judged: those that balance their forces (a failed row is only
    // checked for its failure), and twins compared with a share of a group
    // that did not fail.
    int balanced = 0, failed = 0, shared = 0, twinned = 0;
    for (int i = 0; i < 30; ++i) {
        const Layout l = Generated_Layout(random, i);
        SCOPED_TRACE(Describe(l));

        const size_t n = l.loads.size(), groups = l.groups.size();
        const std::vector<Group> result_groups = Result_Order(l.groups);
        // Without a minimum, and with the minimum of option 1 (by
        // combination), 2 (beams) or 3 (columns), which raises rows after
        // their design: the state printed is the one of the areas printed.
        std::vector<std::vector<double>> table;
        for (const int minimum : {0, 1 + i % 3}) {
            SCOPED_TRACE(::testing::Message() << "minimum " << minimum);
            const std::string list = Run(l, In_Order(n), 2, minimum); // with the material lines
            const Steel_Law steel = Listed_Steel(list);
            ASSERT_GT(steel.e_s, 0.0) << list;
            for (size_t k = 0; k < n; ++k) {
                const std::vector<double> areas = Areas(groups, static_cast<int>(k));
                if (minimum == 0)
                    table.push_back(areas);
                const Combination_Result &r = m->results[CHECK_BENDING][k];
                // A row without an equilibrium state under its forces
                // fails, and the run says so; every other row balances
                // them, also one that the concrete or the given areas
                // carry without new steel, or one raised to a minimum.
                if (std::any_of(areas.begin(), areas.end(), [](double a) { return a < -0.1; })) {
                    EXPECT_NE(m->error_flags[CHECK_BENDING], 0) << "combination " << k;
                    ++failed;
                    continue;
                }
                ++balanced;
                double sum_n = 0.0, sum_m = 0.0, concrete_n = 0.0, unused = 0.0;
                Resultants(l, result_groups, r, steel, &sum_n, &sum_m);
                Combination_Result bare = r;
                for (size_t g = 0; g < groups; ++g)
                    bare.amounts.value[AMOUNT_GROUP_FIRST + g] = 0.0;
                Resultants(l, result_groups, bare, steel, &concrete_n, &unused);
                const double tolerance = std::max(0.5, 0.01 * std::fabs(concrete_n));
                EXPECT_NEAR(sum_n, l.loads[k].n, tolerance) << "combination " << k;
                EXPECT_NEAR(sum_m, l.loads[k].m_y, std::max(0.5, 0.01 * std::fabs(l.loads[k].m_y)))
                    << "combination " << k;
            }
        }

        std::vector<int> reversed(n);
        for (size_t k = 0; k < n; ++k)
            reversed[k] = static_cast<int>(n - 1 - k);
        Run(l, reversed, 3);
        for (size_t k = 0; k < n; ++k) {
            const std::vector<double> a = Areas(groups, reversed[k]);
            for (size_t g = 0; g < groups; ++g)
                EXPECT_NEAR(a[g], table[k][g], 0.0005) << "combination " << k << " group " << g;
        }

        // A rank shares its design over its groups, area for area: a group
        // alone on its rank is what its twins alone on it are.
        Layout ranked = l;
        for (size_t g = 0; g < groups; ++g)
            ranked.groups[g].rank = static_cast<int>(g) + 1;
        Run(ranked, In_Order(n), 0);
        table.clear();
        for (size_t k = 0; k < n; ++k)
            table.push_back(Areas(groups, static_cast<int>(k)));
        const std::vector<Group> ranked_groups = Result_Order(ranked.groups);
        const Layout twins = Twins(ranked);
        const std::vector<Group> twin_groups = Result_Order(twins.groups);
        Run(twins, In_Order(n), 0);
        for (size_t k = 0; k < n; ++k) {
            const std::vector<double> a = Areas(twin_groups.size(), static_cast<int>(k));
            // Twins come in the order of their groups' members.
            size_t t = 0;
            for (size_t g = 0; g < groups; ++g) {
                const Group &source = ranked_groups[g];
                const int members = Lines_Meet(source) ? 1 : source.Members();
                const double share = table[k][g] < -0.1 ? table[k][g] : table[k][g] / members;
                for (int j = 0; j < members; ++j, ++t)
                    EXPECT_NEAR(a[t], share, 0.005) << "combination " << k << " group " << g << " twin " << j;
                shared += table[k][g] < -0.1 ? 0 : 1;
                ++twinned;
            }
        }
    }
    // The property holds of the rows it judged: most of them (219 of 228
    // rows balance, 344 of 348 twins share a group's area), not of a few.
    EXPECT_GE(10 * balanced, 9 * (balanced + failed)) << balanced << " of " << balanced + failed;
    EXPECT_GE(10 * shared, 9 * twinned) << shared << " of " << twinned;
}

// The service checks of a group are those of its single-bar twins: the
// stress check (EN 1992-1-1, 7.2) and the simplified fatigue check (6.8.6,
// 6.8.7 (2)) start from the design and raise a group of n bars as they
// raise its n twins (the least step of a raise, 0.1 cm2, and the equal
// areas of the fatigue raise hold per bar). For the generated layouts,
// every group alone on its rank, under the stress combination 0.6 times the
// first design combination and the fatigue pair 0.6 / 0.2 times it: the
// verdicts agree; a group's steel stress is its twins' of largest magnitude,
// its stress range the largest of its twins', its areas after each check the sum of theirs; the
// concrete's stress and fatigue utilisation agree. The twins design to
// half the printed 0.01 cm2 of their share (the test above), which bounds
// what the checks may differ by.
TEST_F(Group_Design, ServiceChecksOfAGroupAreThoseOfItsSingleBarTwins)
{
    std::mt19937 random(133);
    // Layouts whose checks both held, and groups whose fatigue areas were
    // compared as areas (not as failure marks).
    int checks_made = 0, areas_compared = 0, groups_seen = 0;
    for (int i = 0; i < 30; ++i) {
        Layout l = Generated_Layout(random, i);
        for (size_t g = 0; g < l.groups.size(); ++g)
            l.groups[g].rank = static_cast<int>(g) + 1;
        SCOPED_TRACE(Describe(l));
        const Combination first = l.loads[0];
        struct Outcome {
            int stress_failed, fatigue_failed;
            std::vector<double> stress, stress_area, range, fatigue_area;
            double sigma_c, u_c;
        };
        auto run = [&](const Layout &layout) {
            m->initial_from_bending = 1;
            m->check_stress = m->check_fatigue = 1;
            m->fatigue_method = 1;
            m->fatigue_shear = 0;
            Loads(CHECK_STRESS, {{0.6 * first.n, 0.6 * first.m_y}});
            Loads(CHECK_FATIGUE, {{0.6 * first.n, 0.6 * first.m_y}, {0.2 * first.n, 0.2 * first.m_y}});
            Run(layout, In_Order(layout.loads.size()), 0);
            const size_t groups = layout.groups.size();
            Outcome o;
            o.stress_failed = m->error_flags[CHECK_STRESS];
            o.fatigue_failed = m->error_flags[CHECK_FATIGUE];
            const Combination_Result &s = m->results[CHECK_STRESS][0];
            const double *fatigue = Fatigue_Summary(m.get());
            for (size_t g = 0; g < groups; ++g) {
                o.stress.push_back(Result_Value(&s, RESULT_STEEL_STRESS_GROUP + static_cast<int>(g)));
                o.stress_area.push_back(s.amounts.value[AMOUNT_GROUP_FIRST + g]);
                o.range.push_back(fatigue[FATIGUE_RANGE_GROUP_FIRST + g]);
                o.fatigue_area.push_back(m->further_amounts.value[AMOUNT_GROUP_FIRST + g]);
            }
            o.sigma_c = Result_Value(&s, RESULT_CONCRETE_COMPRESSION);
            o.u_c = fatigue[FATIGUE_U_C];
            return o;
        };
        const Outcome group = run(l);
        const Layout twins = Twins(l);
        const Outcome twin = run(twins);
        EXPECT_EQ(group.stress_failed, twin.stress_failed);
        EXPECT_EQ(group.fatigue_failed, twin.fatigue_failed);
        EXPECT_NEAR(group.sigma_c, twin.sigma_c, 0.1);
        EXPECT_NEAR(group.u_c, twin.u_c, 0.001);
        const std::vector<Group> source = Result_Order(l.groups);
        checks_made += !group.stress_failed && !group.fatigue_failed ? 1 : 0;
        size_t t = 0;
        for (size_t g = 0; g < source.size(); ++g) {
            const int members = Lines_Meet(source[g]) ? 1 : source[g].Members();
            // A group's steel stress is the one of largest magnitude of its
            // bars (a compressed bar shows its compression), as the stress
            // limit holds for tension and compression alike.
            double stress = 0.0, range = -1e30, stress_area = 0.0, fatigue_area = 0.0;
            for (int j = 0; j < members; ++j, ++t) {
                if (std::fabs(twin.stress[t]) > std::fabs(stress))
                    stress = twin.stress[t];
                range = std::max(range, twin.range[t]);
                stress_area += twin.stress_area[t];
                fatigue_area += twin.fatigue_area[t];
            }
            SCOPED_TRACE(::testing::Message() << "group " << g);
            // To the list's precision: 0.1 N/mm2, 0.01 cm2 per bar.
            EXPECT_NEAR(group.stress[g], stress, 0.1);
            EXPECT_NEAR(group.range[g], range, 0.1);
            EXPECT_NEAR(group.stress_area[g], stress_area, 0.01 * members);
            if (group.fatigue_area[g] < -0.1 || fatigue_area < -0.1) { // a failure mark in every bar
                EXPECT_EQ(group.fatigue_area[g] < -0.1, fatigue_area < -0.1);
            } else {
                EXPECT_NEAR(group.fatigue_area[g], fatigue_area, 0.01 * members);
                ++areas_compared;
            }
            ++groups_seen;
        }
    }
    // The agreement holds of checks that were made: most of them (27 of 30
    // layouts hold both checks, 82 of 93 groups compare fatigue areas).
    EXPECT_GE(10 * checks_made, 8 * 30) << checks_made;
    EXPECT_GE(10 * areas_compared, 8 * groups_seen) << areas_compared << " of " << groups_seen;
}

} // namespace group_design_test

