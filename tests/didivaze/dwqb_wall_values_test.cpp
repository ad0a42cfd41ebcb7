// Tests of the values along a wall: centre-line points, the area sums from
// the start node (closed forms and a 1000-piece numerical integration done
// here), the read-back of the six stored points, the walk of the centre
// line, the unit shear values with their torsion term and the sampling of
// their extremes.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "didivaze/dwqb_items.h"
#include "didivaze/dwqb_model.h"
#include "didivaze/dwqb_results.h"
#include "didivaze/dwqb_wall_utils.h"
#include "didivaze/dwqb_wall_values.h"
#include "tests/didivaze/dwqb_fixture.h"

namespace {

class Wall_Values_Test : public Dwqb_Test {
protected:
    void TearDown() override
    {
        DWQB_WHOLE_ITEM = nullptr;
        DWQB_SUMMARY = nullptr;
        Dwqb_Test::TearDown();
    }
};

void Expect_Rel(double actual, double expected, double rel)
{
    EXPECT_NEAR(actual, expected, rel * std::max(1.0, std::fabs(expected)));
}

// The six sums from the start to s by the midpoint rule on 1000 pieces of
// the parameter, for a centre line point(u) with ds/du and thickness(u).
template <class Point>
std::vector<double> Numeric_Sums(Point point, double ds_du, double t_a, double t_e, double s)
{
    std::vector<double> out(6, 0.0);
    const int n = 1000;
    double du = (s + 1.0) / n;
    for (int i = 0; i < n; ++i) {
        double u = -1.0 + (i + 0.5) * du;
        double y, z;
        point(u, &y, &z);
        double dA = ((1.0 - u) * t_a + (1.0 + u) * t_e) / 2.0 * ds_du * du;
        double f[6] = {1.0, y, z, y * y, z * z, y * z};
        for (int k = 0; k < 6; ++k)
            out[k] += f[k] * dA;
    }
    return out;
}

std::vector<double> Wall_Sums(const Dwqb_Line *w, double s)
{
    std::vector<double> v(6);
    Dwqb_Wall_Sums(w, s, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]);
    return v;
}

// A straight tapered wall and a quarter arc (both directions of bulge,
// constant and tapered thickness), at s = 1 and part-way.
TEST_F(Wall_Values_Test, WallSums)
{
    // Straight, (1, 2) -> (7, 10): L = 10, t 1 -> 0.5.
    Dwqb_Add_Node(1, 1.0, 2.0);
    Dwqb_Add_Node(2, 7.0, 10.0);
    Dwqb_Line_Input in = Wall_Input(1.0, 0.5);
    Dwqb_Line *w = Dwqb_Add_Line(1, 0, 1, 2, &in);
    std::vector<double> s1 = Wall_Sums(w, 1.0);
    Expect_Rel(s1[0], 10.0 * 0.75, 1e-14);
    // int y dA = L int (1 + 6l)(1 - 0.5 l) dl = 10 (1 + 3 - 0.25 - 1) = 27.5.
    Expect_Rel(s1[1], 27.5, 1e-14);
    auto line = [](double u, double *y, double *z) {
        *y = 1.0 + 3.0 * (u + 1.0);
        *z = 2.0 + 4.0 * (u + 1.0);
    };
    for (double s : {1.0, 0.3, -0.7}) {
        std::vector<double> num = Numeric_Sums(line, 5.0, 1.0, 0.5, s);
        std::vector<double> got = Wall_Sums(w, s);
        for (int k = 0; k < 6; ++k)
            Expect_Rel(got[k], num[k], 1e-6);
    }
    for (double v : Wall_Sums(w, -1.0))
        EXPECT_EQ(v, 0.0);

    // Quarter circle of radius 6 about the origin from (6, 0) to (0, 6): the
    // rise to the right of the chord is 6 (1 - 1/sqrt 2).
    const double R = 6.0;
    Dwqb_Add_Node(3, R, 0.0);
    Dwqb_Add_Node(4, 0.0, R);
    for (double sign : {1.0, -1.0}) {
        for (double t_e : {0.4, 0.9}) {
            Dwqb_Line_Input a = Wall_Input(0.4, t_e, -R * (1.0 - std::sqrt(0.5)));
            Dwqb_Line *arc = sign > 0 ? Dwqb_Add_Line(2, 0, 3, 4, &a) : nullptr;
            if (sign < 0) {
                // The mirror image in the z axis, bulging to the left.
                Dwqb_Add_Node(5, -R, 0.0);
                a.f = -a.f;
                Dwqb_Add_Node(6, 0.0, R);
                arc = Dwqb_Add_Line(3, 0, 5, 6, &a);
            }
            ASSERT_GT(arc->geo.m, 0);
            auto quarter = [&](double u, double *y, double *z) {
                double phi = (u + 1.0) / 2.0 * M_PI / 2.0;
                *y = sign * R * std::cos(phi);
                *z = R * std::sin(phi);
            };
            if (t_e == 0.4) {
                // Closed forms: A = R pi/2 t, int y dA = A 2R/pi.
                std::vector<double> got = Wall_Sums(arc, 1.0);
                Expect_Rel(got[0], R * M_PI / 2.0 * 0.4, 1e-12);
                Expect_Rel(got[1], sign * R * M_PI / 2.0 * 0.4 * 2.0 * R / M_PI, 1e-12);
                Expect_Rel(got[2], R * M_PI / 2.0 * 0.4 * 2.0 * R / M_PI, 1e-12);
            }
            for (double s : {1.0, 0.2, -0.9, -1.0 + 1e-7}) {
                std::vector<double> num = Numeric_Sums(quarter, R * M_PI / 4.0, 0.4, t_e, s);
                std::vector<double> got = Wall_Sums(arc, s);
                for (int k = 0; k < 6; ++k)
                    Expect_Rel(got[k], num[k], 1e-6);
            }
            Dwqb_Init();
            Dwqb_Add_Node(3, R, 0.0);
            Dwqb_Add_Node(4, 0.0, R);
        }
    }
}

// The centre-line point meets the end points at s = -1 and 1; the
// read-back polynomial meets the six stored points.
TEST_F(Wall_Values_Test, CentrePointAndInterpolation)
{
    Dwqb_Add_Node(1, 2.0, 1.0);
    Dwqb_Add_Node(2, 5.0, 5.0);
    Dwqb_Line *straight = Dwqb_Add_Simple_Line(1, 1, 2, 0.5);
    Dwqb_Line_Input a = Wall_Input(0.5, 0.5, 1.5);
    Dwqb_Line *arc = Dwqb_Add_Line(2, 0, 1, 2, &a);
    for (const Dwqb_Line *w : {straight, arc}) {
        double y, z;
        Dwqb_Line_Centre_Point(&w->geo, -1.0, &y, &z);
        EXPECT_NEAR(y, 2.0, 1e-12);
        EXPECT_NEAR(z, 1.0, 1e-12);
        Dwqb_Line_Centre_Point(&w->geo, 1.0, &y, &z);
        EXPECT_NEAR(y, 5.0, 1e-12);
        EXPECT_NEAR(z, 5.0, 1e-12);
    }
    // The arc's middle lies 1.5 to the left of the chord middle (3.5, 3):
    // the left normal of the chord direction (3, 4)/5 is (-4, 3)/5.
    double y, z;
    Dwqb_Line_Centre_Point(&arc->geo, 0.0, &y, &z);
    EXPECT_NEAR(y, 3.5 - 1.2, 1e-12);
    EXPECT_NEAR(z, 3.0 + 0.9, 1e-12);
    Dwqb_Line_Centre_Point(nullptr, 0.5, &y, &z);
    EXPECT_EQ(y, 0.0);

    // Values 3 at s = -1, 7 at s = 1, at -0.6, -0.2, 0.2, 0.6 the line
    // (5 + 2 s) plus the deviations.
    const double d[4] = {0.5, -1.0, 2.0, 0.25};
    const double s_at[4] = {-0.6, -0.2, 0.2, 0.6};
    EXPECT_NEAR(Dwqb_Wall_Interpolate(d, 3.0, 7.0, -1.0), 3.0, 1e-12);
    EXPECT_NEAR(Dwqb_Wall_Interpolate(d, 3.0, 7.0, 1.0), 7.0, 1e-12);
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(Dwqb_Wall_Interpolate(d, 3.0, 7.0, s_at[k]), 5.0 + 2.0 * s_at[k] + d[k], 1e-12);
}

struct Walk_Log {
    std::vector<double> s;
    double y_end = 0.0, z_end = 0.0;
    int stop_after = -1;
};

int Log_Piece(double y1, double z1, double y2, double z2, double s1, double s2, void *user)
{
    (void)y1;
    (void)z1;
    Walk_Log *log = static_cast<Walk_Log *>(user);
    log->s.push_back(s1);
    log->s.push_back(s2);
    log->y_end = y2;
    log->z_end = z2;
    return static_cast<int>(log->s.size()) / 2 == log->stop_after ? 0 : 7;
}

TEST_F(Wall_Values_Test, WalkLineGeometry)
{
    Dwqb_Add_Node(1, 0.0, 0.0);
    Dwqb_Add_Node(2, 3.0, 0.3);
    Dwqb_Line_Input a = Wall_Input(0.5, 0.5, 1.0);
    Dwqb_Line *arc = Dwqb_Add_Line(1, 0, 1, 2, &a);
    Walk_Log log;
    EXPECT_EQ(Dwqb_Walk_Line_Geometry(&arc->geo, 3, Log_Piece, &log), 7);
    const double want[6] = {-1.0, -1.0 / 3.0, -1.0 / 3.0, 1.0 / 3.0, 1.0 / 3.0, 1.0};
    ASSERT_EQ(log.s.size(), 6u);
    for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(log.s[k], want[k], 1e-15);
    EXPECT_EQ(log.s[5], 1.0);
    EXPECT_EQ(log.y_end, 3.0);
    EXPECT_EQ(log.z_end, 0.3);
    // n < 0: the arc's pieces; a stop ends the walk with 0.
    Walk_Log all;
    Dwqb_Walk_Line_Geometry(&arc->geo, -1, Log_Piece, &all);
    EXPECT_EQ(static_cast<int>(all.s.size()) / 2, arc->geo.m);
    Walk_Log stop;
    stop.stop_after = 2;
    EXPECT_EQ(Dwqb_Walk_Line_Geometry(&arc->geo, 5, Log_Piece, &stop), 0);
    EXPECT_EQ(stop.s.size(), 4u);
    EXPECT_EQ(Dwqb_Walk_Line_Geometry(nullptr, 3, Log_Piece, &log), 0);
}

// A wall tapered from 2 to 1 with stored flows, the whole section's IT = 4.
struct Flow_Wall {
    Dwqb_Line *wall;
    Dwqb_Result_Item item{};
    Dwqb_Result_Item whole{};
};

void Set_Flows(Flow_Wall &f, double t_e)
{
    Dwqb_Add_Node(1, 0.0, 0.0);
    Dwqb_Add_Node(2, 4.0, 0.0);
    Dwqb_Line_Input in = Wall_Input(2.0, t_e);
    f.wall = Dwqb_Add_Line(1, 0, 1, 2, &in);
    f.item.type = DWQB_ITEM_WALL;
    f.item.count = 1;
    f.item.wall = f.wall;
    // q1 = 1 + s2 (deviations 1 - s2 - ... at the inner points), q2 = 3.
    const double s_at[4] = {-0.6, -0.2, 0.2, 0.6};
    f.item.v[DWQB_IV_Q1] = 2.0;
    f.item.v[DWQB_IV_Q1 + 1] = 2.0;
    for (int k = 0; k < 4; ++k)
        f.item.v[DWQB_IV_Q1 + 2 + k] = s_at[k] * s_at[k] - 1.0;
    f.item.v[DWQB_IV_Q2] = f.item.v[DWQB_IV_Q2 + 1] = 3.0;
    f.item.v[DWQB_IV_Q_CELL] = 0.25;
    f.wall->result = &f.item;
    f.whole.type = DWQB_ITEM_GROUP;
    f.whole.v[DWQB_IV_IT_OPEN] = 4.0;
    DWQB_WHOLE_ITEM = &f.whole;
}

// Flows and stresses agree (a flow is the stress times the local
// thickness); the torsion term is t2/IT as a flow and t/IT as a stress; a
// turn by 90 degrees swaps the flows with the sign of q2 cos - q1 sin.
TEST_F(Wall_Values_Test, UnitShearValues)
{
    static Flow_Wall f;
    Set_Flows(f, 1.0);
    const double s = 0.5, t = 1.25; // (0.5 2 + 1.5 1) / 2
    double flow[5], stress[5];
    EXPECT_EQ(Dwqb_Unit_Shear_Values(f.wall, 0, s, 0.0, 0, flow), 1);
    EXPECT_EQ(Dwqb_Unit_Shear_Values(f.wall, 0, s, 0.0, 1, stress), 1);
    EXPECT_NEAR(flow[0], 1.25, 1e-12);
    EXPECT_NEAR(flow[1], 3.0, 1e-12);
    EXPECT_EQ(flow[2], 0.25);
    EXPECT_NEAR(flow[3], t * t / 4.0, 1e-15);
    EXPECT_NEAR(stress[3], t / 4.0, 1e-15);
    EXPECT_NEAR(flow[4], 1.0 / t, 1e-15);
    EXPECT_NEAR(stress[4], 1.0 / t, 1e-15);
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(stress[k] * t, flow[k], 1e-14) << k;
    // Turned by 90 degrees, by the angle or by the principal angle.
    static Dwqb_Section_Summary S{};
    S.v[11] = M_PI / 2.0;
    DWQB_SUMMARY = &S;
    double turned[5], by_alpha[5];
    Dwqb_Unit_Shear_Values(f.wall, 0, s, M_PI / 2.0, 0, turned);
    Dwqb_Unit_Shear_Values(f.wall, 1, s, 0.0, 0, by_alpha);
    for (const double *o : {turned, by_alpha}) {
        EXPECT_NEAR(o[0], 3.0, 1e-12);
        EXPECT_NEAR(o[1], -1.25, 1e-12);
        EXPECT_EQ(o[2], 0.25);
    }
    // No torsion constant: the torsion term is 0, whatever the array held.
    f.whole.v[DWQB_IV_IT_OPEN] = 0.0;
    double out[5] = {9.0, 9.0, 9.0, 9.0, 9.0};
    Dwqb_Unit_Shear_Values(f.wall, 0, s, 0.0, 0, out);
    EXPECT_EQ(out[3], 0.0);
}

TEST_F(Wall_Values_Test, ZeroThicknessEnd)
{
    static Flow_Wall f;
    Set_Flows(f, 0.0);
    double out[5] = {9.0, 9.0, 9.0, 9.0, 9.0};
    Dwqb_Unit_Shear_Values(f.wall, 0, 1.0, 0.0, 1, out);
    for (double v : out)
        EXPECT_EQ(v, 0.0);
}

// Sampling: positive flows leave minima of 0 after the finishing call;
// one sample lies at s = 0; no samples and the finishing call give zeros,
// whatever the caller's arrays held.
TEST_F(Wall_Values_Test, SampleLine)
{
    static Flow_Wall f;
    Set_Flows(f, 1.0);
    struct Case {
        int points;
        double max_q1; // q1 = 1 + s2
    };
    for (Case c : {Case{11, 2.0}, Case{1, 1.0}, Case{0, 0.0}}) {
        double mins[5], maxs[5];
        for (int k = 0; k < 5; ++k)
            mins[k] = maxs[k] = -99.0;
        Dwqb_Sample_Record rec{0, c.points, 0, 0.0, mins, maxs, 0};
        EXPECT_EQ(Dwqb_Sample_Line(f.wall, DWQB_ITEM_WALL, &rec), 1);
        EXPECT_EQ(Dwqb_Sample_Line(nullptr, 0, &rec), 1);
        EXPECT_NEAR(maxs[0], c.max_q1, 1e-12) << c.points;
        EXPECT_NEAR(maxs[1], c.points > 0 ? 3.0 : 0.0, 1e-12);
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(mins[k], 0.0) << c.points << " " << k;
    }
}

} // namespace
