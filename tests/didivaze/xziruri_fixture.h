// xziruri_fixture.h - the fixture of the general section engine tests: it
// sets every engine-wide record the tests read, and small builders.
#pragma once

#include <gtest/gtest.h>

#include "didivaze/xziruri.h"
#include "frame/mem_alloc.h"
#include "tests/support/global_state.h"

namespace ziruri_test {

// Every engine-wide record back to its state at program start, and no
// allocation set to fail.
inline void Reset_Engine()
{
    Mem_Fail_Allocation_After(-1);
    Reset_Ziruri_Engine_Globals();
}

struct Engine : Ziruri_Engine_Test {
    void SetUp() override { Reset_Engine(); }
    void TearDown() override { Reset_Engine(); }
};

// A private law with the given typ, fkt and parameters betaD, betaZ, epsD,
// epsZ, epsu, epsV, exponent, steigung (the rest 0).
inline Ziruri_Law Make_Law(uint32_t typ, uint32_t fkt, double beta_d, double beta_z, double eps_d, double eps_z,
                           double eps_u, double exponent, double steigung)
{
    Ziruri_Law law{};
    law.header = Ziruri_Element{&ZIRURI_CLASS_LAW, 0, 0, 0};
    law.law_flags = typ | (fkt << ZIRURI_LAW_FKT_SHIFT);
    Ziruri_Set_Law_Curve(law, beta_d, beta_z, eps_d, eps_z, eps_u, exponent);
    law.params[ZIRURI_STEIGUNG] = steigung;
    law.ref_factor = -1.0;
    return law;
}

// Stress of a law at strain through Ziruri_Law_Stress.
inline double Stress(const Ziruri_Law &law, double strain)
{
    double s = 0.0;
    EXPECT_EQ(Ziruri_Law_Stress(&law, strain, &s), 1);
    return s;
}

// A node added to the section.
inline Ziruri_Node *Add_Node(Ziruri_Section *s, double y, double z)
{
    Ziruri_Node *n = Ziruri_New_Node(0, y, z);
    EXPECT_EQ(Ziruri_Add_Node(s, n), 1);
    return n;
}

// An area group of law bounded by the polygon (y, z) in the order given
// (counter-clockwise: material, clockwise: opening), nodes and edges added.
inline Ziruri_Group *Add_Polygon(Ziruri_Section *s, Ziruri_Law *law, const double (*yz)[2], int n)
{
    Ziruri_Group *g = Ziruri_New_Area_Group(0, law);
    Ziruri_Node *first = nullptr;
    Ziruri_Node *prev = nullptr;
    for (int i = 0; i <= n; i++) {
        Ziruri_Node *node = i < n ? Add_Node(s, yz[i][0], yz[i][1]) : first;
        if (i == 0)
            first = node;
        else {
            Ziruri_Edge *e = Ziruri_New_Edge(0, prev, node, 0.0);
            EXPECT_EQ(Ziruri_Add_Edge(s, e), 1);
            EXPECT_EQ(Ziruri_Add_Boundary_Edge(g, e), 1);
        }
        prev = node;
    }
    EXPECT_EQ(Ziruri_Add_Group(s, g), 1);
    return g;
}

// The rectangle of the analysis tests, b = 0.3 m (y) by h = 0.5 m (z) about
// the origin: C30/37 with fcd = 0.85 * 30 / 1.5 = 17 N/mm2 (parabola-
// rectangle, EN 1992-1-1, 3.1.7: eps_c2 2, eps_cu2 3.5 per mille, n 2), 3
// d20 at the bottom and 2 d12 at the top, 0.05 m from the faces, B500 with
// fyd = 500 / 1.15 N/mm2, Es 200000 N/mm2, elastic-plastic to 25 per mille.
constexpr double RECT_B = 0.3;
constexpr double RECT_H = 0.5;
constexpr double FCD = 17000.0;                 // kN/m2
constexpr double FYD = 500000.0 / 1.15;         // kN/m2
constexpr double ES = 200000.0;                 // kN/m2 per mille
constexpr double EPS_YD = FYD / ES;             // per mille
constexpr double PI = 3.14159265358979323846;
constexpr double A20 = PI * 0.02 * 0.02 / 4.0;  // m2
constexpr double A12 = PI * 0.012 * 0.012 / 4.0;
struct Bar {
    double y, z, area;
};
constexpr Bar RECT_BARS[5] = {{-0.1, -0.2, A20}, {0.0, -0.2, A20}, {0.1, -0.2, A20}, {-0.1, 0.2, A12}, {0.1, 0.2, A12}};

inline Ziruri_Law *Add_Law(Ziruri_Section *s, uint32_t typ, const double (&p)[ZIRURI_LAW_PARAMS])
{
    Ziruri_Law *law = Ziruri_New_Law(0, typ, nullptr, p);
    EXPECT_EQ(Ziruri_Add_Law(s, law), 1);
    return law;
}

inline Ziruri_Law *Add_Concrete_Law(Ziruri_Section *s)
{
    const double p[ZIRURI_LAW_PARAMS] = {FCD, 0.0, -2.0, 0.0, -3.5, 0.0, 2.0};
    return Add_Law(s, 1, p);
}

inline Ziruri_Law *Add_Steel_Law(Ziruri_Section *s)
{
    const double p[ZIRURI_LAW_PARAMS] = {FYD, FYD, -EPS_YD, EPS_YD, 25.0, 0.0, 1.0, 0.0};
    return Add_Law(s, 2, p);
}

// The test rectangle; the bottom bars form group 1, the top bars group 2.
inline Ziruri_Section *Make_Test_Rectangle()
{
    Ziruri_Section *s = Ziruri_New_Section(0, 0);
    Ziruri_Law *concrete = Add_Concrete_Law(s);
    Ziruri_Law *steel = Add_Steel_Law(s);
    const double b = RECT_B / 2, h = RECT_H / 2;
    const double outline[4][2] = {{-b, -h}, {b, -h}, {b, h}, {-b, h}};
    Add_Polygon(s, concrete, outline, 4);
    for (int layer = 0; layer < 2; layer++) {
        Ziruri_Group *g = Ziruri_New_Point_Group(0, steel);
        for (const Bar &bar : RECT_BARS)
            if ((bar.z < 0.0) == (layer == 0))
                Ziruri_Add_Point(g, Add_Node(s, bar.y, bar.z), bar.area);
        EXPECT_EQ(Ziruri_Add_Group(s, g), 1);
    }
    return s;
}

// The test rectangle with pre-strains switched on and a plane in force on
// the bottom bars (e0 0.3, k 1.0 at 2.0 rad), so that a fourth unknown
// counts.
inline Ziruri_Section *Make_Prestrained_Test_Rectangle()
{
    Ziruri_Section *s = Make_Test_Rectangle();
    ZIRURI_GLOBAL_FLAGS = ZIRURI_GF_PRESTRAIN;
    Ziruri_Law_Options o = {ZIRURI_OPT_GROUP_PLANES, 0, 0.0};
    Ziruri_Set_Law_Options(s, &o);
    Ziruri_Prestrain_Plane plane = {0.3, 1.0, 2.0, ZIRURI_PLANE_ACTIVE, 0};
    Ziruri_Set_Group_Prestrain(Ziruri_Get_Group(s, 1), &plane);
    return s;
}

} // namespace ziruri_test
