// Section values of general sections: a rectangle, a T-section and an
// irregular quadrilateral with openings against hand values and the
// project's own polygon routine, a circle, principal axes of a turned
// rectangle, group selectors, the node extent, the pre-strain
// equivalent state, and values asked for again after a caller changed the
// section in place.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <numbers>
#include <vector>

#include "material/ctools_polygon.h"
#include "tests/didivaze/xziruri_fixture.h"

namespace {

using namespace ziruri_test;
using Values = Engine;
const double pi = std::numbers::pi;

// A section of one concrete law with the polygons given (each in its
// order: counter-clockwise material, clockwise openings).
Ziruri_Section *Polygons(const std::vector<std::vector<std::array<double, 2>>> &polygons)
{
    Ziruri_Section *s = Ziruri_New_Section(0, 0);
    Ziruri_Law *law = Add_Concrete_Law(s);
    for (const auto &p : polygons) {
        double (*yz)[2] = new double[p.size()][2];
        for (size_t i = 0; i < p.size(); i++) {
            yz[i][0] = p[i][0];
            yz[i][1] = p[i][1];
        }
        Add_Polygon(s, law, yz, static_cast<int>(p.size()));
        delete[] yz;
    }
    return s;
}

// Area and centroid through Compute_Polygon_Values (which takes |area|):
// outline less opening.
void Polygon_Reference(const std::vector<std::array<double, 2>> &outline,
                       const std::vector<std::array<double, 2>> &opening, double *area, double *cy, double *cz)
{
    double a[2], y[2], z[2];
    const std::vector<std::array<double, 2>> *both[2] = {&outline, &opening};
    for (int k = 0; k < 2; k++) {
        std::vector<double> ys, zs;
        for (const auto &p : *both[k]) {
            ys.push_back(p[0]);
            zs.push_back(p[1]);
        }
        Polygon_Values v{};
        Compute_Polygon_Values(static_cast<int>(ys.size()), ys.data(), zs.data(), &y[k], &z[k], &v, nullptr);
        a[k] = v.area;
    }
    *area = a[0] - a[1];
    *cy = (a[0] * y[0] - a[1] * y[1]) / *area;
    *cz = (a[0] * z[0] - a[1] * z[1]) / *area;
}

TEST_F(Values, RectangleOffTheOrigin)
{
    // 0.3 x 0.5 with corners (0.1, 0.2) and (0.4, 0.7): A = 0.15, centroid
    // (0.25, 0.45); int z^2 = A 0.45^2 + 0.3 0.5^3 / 12 = 0.0335, int y^2 =
    // A 0.25^2 + 0.5 0.3^3 / 12 = 0.0105, int y z = A 0.25 0.45 = 0.016875.
    Ziruri_Section *s = Polygons({{{0.1, 0.2}, {0.4, 0.2}, {0.4, 0.7}, {0.1, 0.7}}});
    Ziruri_Section_Values v;
    ASSERT_EQ(Ziruri_Compute_Section_Values(s, ZIRURI_SELECT_ALL, 0, &v), 1);
    EXPECT_NEAR(v.area, 0.15, 1e-15);
    EXPECT_NEAR(v.centroid_y, 0.25, 1e-15);
    EXPECT_NEAR(v.centroid_z, 0.45, 1e-15);
    EXPECT_NEAR(v.second_moment_y, 0.0335, 1e-15);
    EXPECT_NEAR(v.second_moment_z, 0.0105, 1e-15);
    EXPECT_NEAR(v.product_moment, 0.016875, 1e-15);
    EXPECT_NEAR(v.principal_1, 0.3 * 0.125 / 12, 1e-15);
    EXPECT_NEAR(v.principal_2, 0.5 * 0.027 / 12, 1e-15);
    EXPECT_EQ(v.principal_angle, 0.0);
    EXPECT_EQ(v.fourth_stiffness, 0.0);
    // Mode 1: area and centroid only.
    ASSERT_EQ(Ziruri_Compute_Section_Values(s, ZIRURI_SELECT_ALL, 1, &v), 1);
    EXPECT_NEAR(v.centroid_z, 0.45, 1e-15);
    EXPECT_EQ(v.second_moment_y, 0.0);
    // No steel selected: zero area, centroid (0, 0).
    ASSERT_EQ(Ziruri_Compute_Section_Values(s, ZIRURI_SELECT_DESIGN_STEEL, 0, &v), 1);
    EXPECT_EQ(v.area, 0.0);
    EXPECT_EQ(v.centroid_y, 0.0);
    EXPECT_EQ(v.principal_angle, 0.0);
    Ziruri_Free_Section(s);
    EXPECT_EQ(Ziruri_Compute_Section_Values(nullptr, 1, 0, &v), 0);
}

// T-section: flange 0.8 x 0.2 on a web 0.3 x 0.4 with an opening 0.1 x 0.2
// in the web. By parts (area, z of centroid): flange 0.16 at 0.5, web 0.12
// at 0.2, opening -0.02 at 0.2: A = 0.26, int z = 0.1.
// int z^2 = 0.16 0.25 + 0.8 0.2^3/12 + 0.12 0.04 + 0.3 0.4^3/12 - (0.02
// 0.04 + 0.1 0.2^3/12) = 0.0460666..., int y^2 = 0.2 0.8^3/12 + 0.4
// 0.3^3/12 - 0.2 0.1^3/12 = 0.0094166...
TEST_F(Values, TSectionWithAnOpening)
{
    const std::vector<std::array<double, 2>> outline = {{-0.15, 0.0}, {0.15, 0.0}, {0.15, 0.4}, {0.4, 0.4},
                                                        {0.4, 0.6},   {-0.4, 0.6}, {-0.4, 0.4}, {-0.15, 0.4}};
    const std::vector<std::array<double, 2>> opening = {{-0.05, 0.1}, {-0.05, 0.3}, {0.05, 0.3}, {0.05, 0.1}};
    Ziruri_Section *s = Polygons({outline, opening});
    Ziruri_Section_Values v;
    ASSERT_EQ(Ziruri_Compute_Section_Values(s, ZIRURI_SELECT_CONCRETE, 0, &v), 1);
    double iz2 = 0.16 * 0.25 + 0.8 * 0.008 / 12 + 0.12 * 0.04 + 0.3 * 0.064 / 12 - (0.02 * 0.04 + 0.1 * 0.008 / 12);
    double iy2 = 0.2 * 0.512 / 12 + 0.4 * 0.027 / 12 - 0.2 * 0.001 / 12;
    EXPECT_NEAR(v.area, 0.26, 1e-15);
    EXPECT_NEAR(v.centroid_y, 0.0, 1e-15);
    EXPECT_NEAR(v.centroid_z, 0.1 / 0.26, 1e-15);
    EXPECT_NEAR(v.second_moment_y, iz2, 1e-15);
    EXPECT_NEAR(v.second_moment_z, iy2, 1e-15);
    EXPECT_NEAR(v.product_moment, 0.0, 1e-15);
    EXPECT_NEAR(v.principal_1, iz2 - 0.26 * std::pow(0.1 / 0.26, 2), 1e-15);
    double area, cy, cz;
    Polygon_Reference(outline, opening, &area, &cy, &cz);
    EXPECT_NEAR(v.area, area, 1e-12);
    EXPECT_NEAR(v.centroid_z, cz, 1e-12);
    Ziruri_Free_Section(s);
}

// Second moments of a polygon by the classical vertex formulas (Green's
// theorem over its edges), signed by its orientation.
void Vertex_Formulas(const std::vector<std::array<double, 2>> &p, double out[6])
{
    for (size_t i = 0; i < p.size(); i++) {
        double y0 = p[i][0], z0 = p[i][1];
        double y1 = p[(i + 1) % p.size()][0], z1 = p[(i + 1) % p.size()][1];
        double c = y0 * z1 - y1 * z0;
        out[0] += c / 2;
        out[1] += c * (y0 + y1) / 6;
        out[2] += c * (z0 + z1) / 6;
        out[3] += c * (y0 * y0 + y0 * y1 + y1 * y1) / 12;
        out[4] += c * (y0 * z1 + 2 * y0 * z0 + 2 * y1 * z1 + y1 * z0) / 24;
        out[5] += c * (z0 * z0 + z0 * z1 + z1 * z1) / 12;
    }
}

TEST_F(Values, IrregularPolygonWithATriangularOpening)
{
    const std::vector<std::array<double, 2>> outline = {{0.0, 0.0}, {0.6, 0.0}, {0.5, 0.4}, {0.1, 0.5}};
    const std::vector<std::array<double, 2>> opening = {{0.2, 0.1}, {0.3, 0.3}, {0.4, 0.1}};
    Ziruri_Section *s = Polygons({outline, opening});
    Ziruri_Section_Values v;
    ASSERT_EQ(Ziruri_Compute_Section_Values(s, ZIRURI_SELECT_ALL, 0, &v), 1);
    double m[6] = {};
    Vertex_Formulas(outline, m);
    Vertex_Formulas(opening, m);
    EXPECT_NEAR(v.area, m[0], 1e-15);
    EXPECT_NEAR(v.centroid_y, m[1] / m[0], 1e-14);
    EXPECT_NEAR(v.centroid_z, m[2] / m[0], 1e-14);
    EXPECT_NEAR(v.second_moment_z, m[3], 1e-15);
    EXPECT_NEAR(v.product_moment, m[4], 1e-15);
    EXPECT_NEAR(v.second_moment_y, m[5], 1e-15);
    double area, cy, cz;
    Polygon_Reference(outline, opening, &area, &cy, &cz);
    EXPECT_NEAR(v.area, area, 1e-12);
    EXPECT_NEAR(v.centroid_y, cy, 1e-12);
    EXPECT_NEAR(v.centroid_z, cz, 1e-12);
    // Principal axes by their definition: about the axis at the angle phi
    // from y the product moment vanishes and the second moment is
    // principal_1; the two keep the sum and the product of the invariants.
    double A = v.area, ys = v.centroid_y, zs = v.centroid_z;
    double Iy = v.second_moment_y - A * zs * zs, Iz = v.second_moment_z - A * ys * ys;
    double Iyz = v.product_moment - A * ys * zs;
    double phi = v.principal_angle;
    EXPECT_LE(std::fabs(phi), pi / 4);
    EXPECT_NEAR((Iy - Iz) / 2 * std::sin(2 * phi) + Iyz * std::cos(2 * phi), 0.0, 1e-15);
    double i_phi = Iy * std::cos(phi) * std::cos(phi) + Iz * std::sin(phi) * std::sin(phi) -
                   2 * Iyz * std::sin(phi) * std::cos(phi);
    EXPECT_NEAR(v.principal_1, i_phi, 1e-15);
    EXPECT_NEAR(v.principal_1 + v.principal_2, Iy + Iz, 1e-15);
    EXPECT_NEAR(v.principal_1 * v.principal_2, Iy * Iz - Iyz * Iyz, 1e-18);
    Ziruri_Free_Section(s);
}

// A rectangle 0.6 x 0.2 turned by 30 degrees: the principal axis within 45
// degrees of y is its long axis at +30 degrees with 0.6 0.2^3 / 12 =
// 0.0004; the other 0.2 0.6^3 / 12 = 0.0036.
TEST_F(Values, TurnedRectangle)
{
    double c = std::cos(pi / 6), s = std::sin(pi / 6);
    std::vector<std::array<double, 2>> p;
    for (auto q : std::vector<std::array<double, 2>>{{-0.3, -0.1}, {0.3, -0.1}, {0.3, 0.1}, {-0.3, 0.1}})
        p.push_back({1.0 + q[0] * c - q[1] * s, 2.0 + q[0] * s + q[1] * c});
    Ziruri_Section *sec = Polygons({p});
    Ziruri_Section_Values v;
    ASSERT_EQ(Ziruri_Compute_Section_Values(sec, ZIRURI_SELECT_ALL, 0, &v), 1);
    EXPECT_NEAR(v.principal_angle, pi / 6, 1e-12);
    EXPECT_NEAR(v.principal_1, 0.0004, 1e-15);
    EXPECT_NEAR(v.principal_2, 0.0036, 1e-15);
    EXPECT_NEAR(v.centroid_y, 1.0, 1e-14);
    Ziruri_Free_Section(sec);
}

// Circle r = 0.2 at (0.1, 0.3) with a bar group beside it: the circle in
// closed form, the selectors by the bars' design flag.
TEST_F(Values, CircleAndSelectors)
{
    Ziruri_Section *s = Ziruri_New_Section(0, 0);
    Ziruri_Law *concrete = Add_Concrete_Law(s);
    Ziruri_Law *steel = Add_Steel_Law(s);
    Ziruri_Add_Group(s, Ziruri_New_Circle_Group(0, concrete, Add_Node(s, 0.1, 0.3), 0.2));
    Ziruri_Group *bars = Ziruri_New_Point_Group(0, steel);
    Ziruri_Add_Point(bars, Add_Node(s, 0.0, 0.0), 1e-3);
    Ziruri_Add_Point(bars, Add_Node(s, 0.2, 0.0), 1e-3);
    Ziruri_Add_Group(s, bars);
    Ziruri_Section_Values v;
    ASSERT_EQ(Ziruri_Compute_Section_Values(s, ZIRURI_SELECT_CONCRETE, 0, &v), 1);
    double A = pi * 0.04;
    EXPECT_NEAR(v.area, A, 1e-15);
    EXPECT_NEAR(v.centroid_z, 0.3, 1e-15);
    EXPECT_NEAR(v.second_moment_z, pi * 0.0016 / 4 + A * 0.01, 1e-15);
    EXPECT_NEAR(v.second_moment_y, pi * 0.0016 / 4 + A * 0.09, 1e-15);
    EXPECT_NEAR(v.product_moment, A * 0.03, 1e-15);
    ASSERT_EQ(Ziruri_Compute_Section_Values(s, ZIRURI_SELECT_FIXED_STEEL, 0, &v), 1);
    EXPECT_NEAR(v.area, 2e-3, 1e-18);
    EXPECT_NEAR(v.centroid_y, 0.1, 1e-15);
    // A design group with its state factor: the area scaled.
    bars->group_state = Ziruri_Group_State{1, 0, 2.5};
    ASSERT_EQ(Ziruri_Compute_Section_Values(s, ZIRURI_SELECT_DESIGN_STEEL, 1, &v), 1);
    EXPECT_NEAR(v.area, 5e-3, 1e-18);
    ASSERT_EQ(Ziruri_Compute_Section_Values(s, ZIRURI_SELECT_FIXED_STEEL, 1, &v), 1);
    EXPECT_EQ(v.area, 0.0);

    double extent[4];
    ASSERT_EQ(Ziruri_Node_Extent(s, extent, 0), 1);
    EXPECT_EQ(extent[0], 0.0);
    EXPECT_EQ(extent[1], 0.2);
    EXPECT_EQ(extent[3], 0.3);
    Ziruri_Free_Section(s);
}

// What a section of every group kind is built from: a concrete rectangle,
// two bars, a steel circle and a steel line.
struct Shape {
    double bar_area = A20;
    double bar_y = -0.1;
    double bar_factor = 1.0;
    double radius = 0.03;
    double thickness = 0.01;
    double frame_angle = 0.0;
    bool plane = false;
    bool third_bar = false;
    bool bars_of_concrete = false;
};

Ziruri_Section *Build(const Shape &shape)
{
    Ziruri_Section *s = Ziruri_New_Section(0, 0);
    Ziruri_Law *concrete = Add_Concrete_Law(s);
    Ziruri_Law *steel = Add_Steel_Law(s);
    const double rect[4][2] = {{-0.15, -0.25}, {0.15, -0.25}, {0.15, 0.25}, {-0.15, 0.25}};
    Add_Polygon(s, concrete, rect, 4);
    Ziruri_Group *bars = Ziruri_New_Point_Group(0, shape.bars_of_concrete ? concrete : steel);
    Ziruri_Add_Point(bars, Add_Node(s, shape.bar_y, -0.2), shape.bar_area);
    Ziruri_Add_Point(bars, Add_Node(s, 0.1, -0.2), A12);
    if (shape.third_bar)
        Ziruri_Add_Point(bars, Add_Node(s, 0.0, -0.2), A12);
    bars->group_state.state_factor = shape.bar_factor;
    if (shape.plane) {
        Ziruri_Prestrain_Plane plane = {0.3, 1.0, 2.0, ZIRURI_PLANE_ACTIVE, 0};
        Ziruri_Set_Group_Prestrain(bars, &plane);
    }
    Ziruri_Add_Group(s, bars);
    Ziruri_Add_Group(s, Ziruri_New_Circle_Group(0, steel, Add_Node(s, 0.0, 0.1), shape.radius));
    Ziruri_Group *line = Ziruri_New_Line_Group(0, steel);
    Ziruri_Edge *e = Ziruri_New_Edge(0, Add_Node(s, -0.1, 0.2), Add_Node(s, 0.1, 0.2), 0.0);
    Ziruri_Add_Edge(s, e);
    Ziruri_Add_Line(line, e, shape.thickness);
    Ziruri_Add_Group(s, line);
    s->frame[2] = shape.frame_angle;
    return s;
}

// Values of all groups and of the concrete ones.
struct Both {
    Ziruri_Section_Values all, concrete;
    int ok_all, ok_concrete;
};

Both Values_Of(Ziruri_Section *s)
{
    Both b;
    b.ok_all = Ziruri_Compute_Section_Values(s, ZIRURI_SELECT_ALL, 0, &b.all);
    b.ok_concrete = Ziruri_Compute_Section_Values(s, ZIRURI_SELECT_CONCRETE, 0, &b.concrete);
    return b;
}

bool Same(const Ziruri_Section_Values &a, const Ziruri_Section_Values &b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Values asked for again after a caller changed the section in place (as
// callers do: fields written directly, the frame bit cleared after moving a
// node) are those of a section built with the change from the start, bit
// for bit, and not those from before the change.
TEST_F(Values, AskedAgainAfterAChangeInPlace)
{
    ZIRURI_GLOBAL_FLAGS = ZIRURI_GF_PRESTRAIN;
    struct Case {
        const char *what;
        std::function<void(Ziruri_Section *)> change;
        std::function<void(Shape &)> twin;
    };
    auto bars = [](Ziruri_Section *s) { return Ziruri_Get_Group(s, 1); };
    const Case cases[] = {
        {"bar area written", [&](Ziruri_Section *s) { Ziruri_Get_Point(bars(s), 0)->area = 2.0 * A20; },
         [](Shape &t) { t.bar_area = 2.0 * A20; }},
        {"bar node moved",
         [&](Ziruri_Section *s) {
             Ziruri_Get_Point(bars(s), 0)->node->y = -0.05;
             Ziruri_Invalidate_Section(s, ZIRURI_SF_LOCAL);
         },
         [](Shape &t) { t.bar_y = -0.05; }},
        {"group left out", [&](Ziruri_Section *s) { bars(s)->group_state.state_factor = 0.0; },
         [](Shape &t) { t.bar_factor = 0.0; }},
        {"circle radius", [](Ziruri_Section *s) { Ziruri_Set_Circle_Radius(Ziruri_Get_Group(s, 2), 0.04); },
         [](Shape &t) { t.radius = 0.04; }},
        {"line thickness", [](Ziruri_Section *s) { Ziruri_Get_Line(Ziruri_Get_Group(s, 3), 0)->thickness = 0.02; },
         [](Shape &t) { t.thickness = 0.02; }},
        {"plane in force",
         [&](Ziruri_Section *s) {
             Ziruri_Prestrain_Plane plane = {0.3, 1.0, 2.0, ZIRURI_PLANE_ACTIVE, 0};
             Ziruri_Set_Group_Prestrain(bars(s), &plane);
         },
         [](Shape &t) { t.plane = true; }},
        {"bar appended", [&](Ziruri_Section *s) { Ziruri_Add_Point(bars(s), Add_Node(s, 0.0, -0.2), A12); },
         [](Shape &t) { t.third_bar = true; }},
        {"frame turned", [](Ziruri_Section *s) { s->frame[2] = 0.3; }, [](Shape &t) { t.frame_angle = 0.3; }},
        {"bars of concrete", [&](Ziruri_Section *s) { Ziruri_Set_Group_Law(bars(s), Ziruri_Get_Group(s, 0)->group_law); },
         [](Shape &t) { t.bars_of_concrete = true; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Ziruri_Section *s = Build(Shape{});
        const Both before = Values_Of(s);
        c.change(s);
        const Both after = Values_Of(s);
        Shape shape;
        c.twin(shape);
        Ziruri_Section *t = Build(shape);
        const Both twin = Values_Of(t);
        EXPECT_TRUE(Same(after.all, twin.all));
        EXPECT_TRUE(Same(after.concrete, twin.concrete));
        EXPECT_EQ(after.ok_all, twin.ok_all);
        EXPECT_EQ(after.ok_concrete, twin.ok_concrete);
        // The change matters, so that values kept from before would show.
        EXPECT_FALSE(Same(before.all, twin.all) && Same(before.concrete, twin.concrete));
        Ziruri_Free_Section(t);
        Ziruri_Free_Section(s);
    }
}

// A linear law (1000 kN/m2 per per mille) with its own pre-strain 0.5 +
// 2 y over the test rectangle about the origin: S0 = 1000 A, S1 = 500 A,
// Mz = -2000 int y^2, so e0 = 0.5 and k = 2 int y^2 / A = 2 b^2 / 12.
TEST_F(Values, PrestrainEquivalentState)
{
    Ziruri_Section *s = Ziruri_New_Section(0, 0);
    const double p[ZIRURI_LAW_PARAMS] = {1000.0, 1000.0, -1.0, 1.0, 10.0, 0.5, 1.0, 0.0, 2.0, 0.0};
    Ziruri_Law *law = Add_Law(s, 3, p);
    const double rect[4][2] = {{-0.15, -0.25}, {0.15, -0.25}, {0.15, 0.25}, {-0.15, 0.25}};
    Add_Polygon(s, law, rect, 4);
    Ziruri_Strain_State st;
    ASSERT_EQ(Ziruri_Prestrain_Equivalent_State(s, ZIRURI_SELECT_OTHER, &st), 1);
    EXPECT_NEAR(st.e0, 0.5, 1e-12);
    EXPECT_NEAR(st.k, 2.0 * 0.09 / 12, 1e-12);
    EXPECT_NEAR(std::remainder(st.theta, 2 * pi), 0.0, 1e-12);
    EXPECT_LT(st.theta, 2 * pi);
    Ziruri_Free_Section(s);
}

} // namespace
