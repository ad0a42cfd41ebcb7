// calc_15_fire_test.cpp - the fire stages of the section calculation: the
// reduced standard section as a general section, the fire design of a beam
// by its temperature profile against a hand calculation, the steel values
// at temperature, and the fire resistance by tabulated data with its
// raising of the reinforcement.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "didivaze/xziruri_group.h"
#include "didivaze/xziruri_law.h"
#include "didivaze/xziruri_section.h"
#include "didivaze/xziruri_section_values.h"
#include "frame/mem_alloc.h"
#include "report/vev_text.h"
#include "stbem/dru_brand_fire_point.h"
#include "stbem/dru_brand_store.h"
#include "stbnch/brand_concrete.h"
#include "stbnch/brand_method_a.h"
#include "stbnch/brand_points.h"
#include "stbnch/brand_steel.h"
#include "stbnch/calc_15_fire.h"
#include "stbnch/calc_15_flags.h"
#include "stbnch/calc_15_slots.h"
#include "stbnch/calc_15_ziruri.h"
#include "stbnch/hot_design_failure.h"
#include "tests/report/vev_capture.h"
#include "tests/stbnch/calc_15_section_fixture.h"

namespace {

using calc15_test::Calc15_Section_Test;
using calc15_test::Forces;

constexpr int B500B = 4;

// Points of every bar group of a general section, in group order.
std::vector<int> Bar_Points(const Ziruri_Section *z)
{
    std::vector<int> n;
    for (int g = 0; g < Ziruri_Count_Groups(z); ++g) {
        const Ziruri_Group *group = Ziruri_Get_Group(z, g);
        if (group->group_kind == ZIRURI_POINT_GROUP)
            n.push_back(Ziruri_Count_Points(group));
    }
    return n;
}

void Release(Ziruri_Section *z)
{
    if (z) {
        z->section_flags &= ~ZIRURI_SF_KEEP;
        Ziruri_Free_Section(z);
    }
}

class Fire_Section : public Calc15_Section_Test {
  protected:
    void TearDown() override
    {
        Brand_Init_Fire_Record(&CALC15_FIRE_RECORD);
        Calc15_Reset_Result_Area(&b->result);
        Calc15_Section_Test::TearDown();
    }
    // The beam 30 x 60 in C30/37 and B500B, bars 5 cm from the faces, under
    // 150 kNm, designed hot for R 90 exposed on the bottom and the sides
    // (an empty profile store: the profile is computed).
    void Beam_R90()
    {
        Dru_Brand_Clear_Profile_Store();
        Stbmat_Free(&b->materials); // SetUp's blocks given back before the set is made again
        calc15_test::Make_Materials(&b->materials, calc15_test::C30_37, B500B);
        b->axis_dist_extra = 5.0;
        Rows({{0.0, 150.0}});
        Hot_Design(1 | 2 | 8, 90);
    }
    // Fire design by temperature profile of the beam: ISO 834, siliceous,
    // hot-rolled steel, the zone method with 3 zones, no thermal strains,
    // stress block and bilinear steel.
    void Hot_Design(int sides, int duration)
    {
        b->fire_switch = 1;
        b->fire_method = 0;
        b->fire_sides = sides;
        b->fire_settings[FIRE_SET_ZONES] = 3;
        b->fire_load_settings[FIRE_LOAD_HOT_DESIGN] = 1;
        int *more = b->fire_more_settings;
        more[FIRE_MORE_DURATION] = duration;
        more[FIRE_MORE_LAW_FORM] = 2;
        more[FIRE_MORE_ACCURACY] = 1;
        more[FIRE_MORE_NO_INTERNAL_STRESS] = 1;
        more[FIRE_MORE_COLDEST_POINT] = 1;
        double *v = b->fire_values;
        v[FIRE_VAL_DENSITY] = 2400.0;
        v[FIRE_VAL_EMISSIVITY] = 0.7;
        v[FIRE_VAL_MOISTURE] = 1.5;
    }
};

// The reduced section: bar groups and points by shape and insets; a
// mirrored second bar whenever a face is reduced, also on the sides only.
TEST_F(Fire_Section, ReducedSectionBarsByShapeAndInsets)
{
    struct Case {
        int kind;
        double hf;
        double t, u, s;
        std::vector<int> points;
    };
    const Case cases[] = {
        {0, 0.0, 0.0, 0.0, 0.0, {1, 1}},  // no insets: one bar per layer
        {0, 0.0, 2.0, 0.0, 0.0, {2, 2}},  // a top inset
        {0, 0.0, 0.0, 2.0, 0.0, {2, 2}},  // a bottom inset
        {0, 0.0, 0.0, 0.0, 2.0, {2, 2}},  // the sides only
        {3, 0.0, 0.0, 2.0, 0.0, std::vector<int>(32, 1)},
        {3, 15.0, 0.0, 2.0, 0.0, std::vector<int>(64, 1)},
    };
    for (const Case &c : cases) {
        b->section_kind = c.kind;
        b->dim_hf = c.hf;
        if (c.kind == 3)
            b->dim_h = 30.0;
        int groups = -1;
        Ziruri_Section *z = Calc15_Build_Ziruri(b, &b->materials, 0, c.t, c.u, c.s, 0, &groups, 0);
        ASSERT_NE(z, nullptr);
        EXPECT_EQ(Bar_Points(z), c.points) << c.kind << " " << c.t << " " << c.u << " " << c.s;
        EXPECT_EQ(groups, static_cast<int>(c.points.size()));
        EXPECT_DOUBLE_EQ(CALC15_BAR_SHARES[0], c.kind == 3 ? 1.0 / 32 : 1.0);
        Release(z);
    }
}

// A T- or I-section reduced face by face: the concrete left of each by hand
// (cm2). T 30/60 with the flange 100 x 15, the web's sides and soffit 3 cm,
// the flange's underside 2 cm: flange 100 x 13 + web 24 x (45 + 2 - 3) =
// 1300 + 1056 = 2356; its ends 1 cm more: 98 x 13 + 1056 = 2330. I 30/60
// with the flanges 100 x 15 and 60 x 15, the web's sides 3 cm, the top
// flange's underside and ends 2 cm, the bottom flange's top 1 cm, its ends
// and its soffit 2.5 cm: 96 x 13 + 24 x (30 + 2 + 1) + 55 x (15 - 1 - 2.5)
// = 1248 + 792 + 632.5 = 2672.5.
TEST_F(Fire_Section, ReducedSectionTakesTheInsetOfEachFace)
{
    struct Case {
        int kind;
        Calc15_Insets in;
        double area; // cm2
    };
    const Case cases[] = {
        {1, {0.0, 3.0, 3.0, 2.0, 0.0, 0.0, 0.0}, 2356.0},
        {1, {0.0, 3.0, 3.0, 2.0, 1.0, 0.0, 0.0}, 2330.0},
        {2, {0.0, 2.5, 3.0, 2.0, 2.0, 1.0, 2.5}, 2672.5},
    };
    for (const Case &c : cases) {
        b->section_kind = c.kind;
        b->dim_b = 30.0;
        b->dim_h = 60.0;
        b->dim_bf = 100.0;
        b->dim_hf = 15.0;
        b->dim_bf2 = 60.0;
        b->dim_hf2 = 15.0;
        int groups = 0;
        Ziruri_Section *z = Calc15_Build_Ziruri_Insets(b, &b->materials, 0, &c.in, 0, &groups, 0);
        ASSERT_NE(z, nullptr);
        Ziruri_Section_Values v{};
        ASSERT_EQ(Ziruri_Compute_Section_Values(z, ZIRURI_SELECT_CONCRETE, 1, &v), 1);
        EXPECT_NEAR(v.area * 1.0e4, c.area, 1e-6) << c.kind;
        EXPECT_EQ(Bar_Points(z), std::vector<int>({2, 2})); // a reduced face: mirrored bars
        Release(z);
    }
}

// The first dimension of the reduced outline that its insets take to 0 or
// below, by hand from the outline (cm): rectangle 30/60; T 30/60 with the
// flange 100 x 15 (the upstand beam: the slab 100 x 15 below a web 30
// wide, its top part 45 high); I 30/60 with the flanges 100 x 15 and
// 60 x 15; circle of radius 30, solid and with a hole of radius 20. A
// dimension reduced to exactly 0 is lost as well; one left at 0.01 cm
// stands.
TEST_F(Fire_Section, AReducedDimensionAtZeroOrBelowIsLost)
{
    enum { WEB = FIRE_PART_WEB, TOP = FIRE_PART_TOP_FLANGE, BOTTOM = FIRE_PART_BOTTOM_FLANGE };
    struct Case {
        const char *what;
        int kind;
        double b, h, bf, hf, bf2, hf2; // cm
        Calc15_Insets in;              // top, bottom, web side, top junction, top ends, bottom junction, bottom ends
        Hot_Section_Lost lost;
    } cases[] = {
        {"rectangle, sides 15 each", 0, 30, 60, 0, 0, 0, 0, {0, 3, 15, 0, 0, 0, 0}, {HOT_LOST_WIDTH, -1, 30, 30}},
        {"rectangle, sides 14.995", 0, 30, 60, 0, 0, 0, 0, {0, 3, 14.995, 0, 0, 0, 0}, {}},
        {"rectangle, top and bottom", 0, 30, 60, 0, 0, 0, 0, {31, 30, 3, 0, 0, 0, 0}, {HOT_LOST_HEIGHT, -1, 60, 61}},
        {"T, web sides", 1, 30, 60, 100, 15, 0, 0, {0, 3, 16, 3, 0, 0, 0}, {HOT_LOST_WIDTH, WEB, 30, 32}},
        {"T, flange from both faces", 1, 30, 60, 100, 15, 0, 0, {7.5, 3, 3, 7.5, 7.5, 0, 0},
         {HOT_LOST_HEIGHT, TOP, 15, 15}},
        // The flange 100 - 2 x 39 = 22 wide on the web 30 - 2 x 3 = 24.
        {"T, flange ends past the web", 1, 30, 60, 100, 15, 0, 0, {1, 3, 3, 1, 39, 0, 0},
         {HOT_LOST_OVERHANG, TOP, 35, 36}},
        {"T standing", 1, 30, 60, 100, 15, 0, 0, {3.4, 3.6, 3.6, 3.4, 3.4, 0, 0}, {}},
        // The slab 15 thick below the web loses 8 at its soffit and 7 at
        // its top beside the web.
        {"upstand, slab", 1, 100, 60, 30, 45, 0, 0, {0, 8, 0, 7, 0, 0, 0}, {HOT_LOST_HEIGHT, WEB, 15, 15}},
        {"upstand, web sides", 1, 100, 60, 30, 45, 0, 0, {0, 3, 0, 3, 15, 0, 0}, {HOT_LOST_WIDTH, TOP, 30, 30}},
        {"I, bottom flange from both faces", 2, 30, 60, 100, 15, 60, 15, {0, 7.5, 3.2, 3.2, 3.2, 7.5, 7.5},
         {HOT_LOST_HEIGHT, BOTTOM, 15, 15}},
        {"I, bottom flange ends", 2, 30, 60, 100, 15, 60, 15, {0, 3, 3, 3, 3, 3, 31},
         {HOT_LOST_WIDTH, BOTTOM, 60, 62}},
        {"I standing", 2, 30, 60, 100, 15, 60, 15, {0, 6.92, 3.19, 3.18, 3.18, 6.92, 6.92}, {}},
        {"circle", 3, 0, 30, 0, 0, 0, 0, {0, 30, 0, 0, 0, 0, 0}, {HOT_LOST_RADIUS, -1, 30, 30}},
        {"ring", 3, 0, 30, 0, 20, 0, 0, {0, 10, 0, 0, 0, 0, 0}, {HOT_LOST_RADIUS, -1, 10, 10}},
        {"ring standing", 3, 0, 30, 0, 20, 0, 0, {0, 9.99, 0, 0, 0, 0, 0}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        b->section_kind = c.kind;
        b->dim_b = c.b;
        b->dim_h = c.h;
        b->dim_bf = c.bf;
        b->dim_hf = c.hf;
        b->dim_bf2 = c.bf2;
        b->dim_hf2 = c.hf2;
        Hot_Section_Lost lost{HOT_LOST_WIDTH, 2, 1.0, 1.0}; // cleared when the section stands
        EXPECT_EQ(Calc15_Lost_Dimension(b, &c.in, &lost), c.lost.dimension != HOT_LOST_NONE ? 1 : 0);
        EXPECT_EQ(lost.dimension, c.lost.dimension);
        EXPECT_EQ(lost.part, c.lost.part);
        EXPECT_NEAR(lost.size, c.lost.size, 1e-9);
        EXPECT_NEAR(lost.taken, c.lost.taken, 1e-9);
    }
}

// A section that its given damaged zones take away (temperatures given:
// the rectangle 30/60 loses a_zs on both sides): every combination fails
// without a design, the totals carry the error value and the result area
// names the lost width, 30 cm less 2 x 15.5 cm; at 14.9 cm the section
// stands and the combination is designed.
TEST_F(Fire_Section, ASectionTheZonesTakeAwayFailsItsCombinations)
{
    for (const double a_zs : {15.5, 14.9}) {
        SCOPED_TRACE(a_zs);
        Calc15_Reset_Result_Area(&b->result);
        Beam_R90();
        b->fire_method = -1;
        double *v = b->fire_values;
        v[FIRE_VAL_T_CONCRETE] = 200.0;
        v[FIRE_VAL_T_STEEL_BOTTOM] = v[FIRE_VAL_T_STEEL_TOP] = 400.0;
        v[FIRE_VAL_EDGE_ZONE] = 0.0;
        v[FIRE_VAL_A_GIVEN] = 3.0;
        v[FIRE_VAL_A_SIDE] = a_zs;
        EXPECT_EQ(Calculate(), 0);
        const Calc15_Result_Area &res = Result();
        if (a_zs > 15.0) {
            EXPECT_EQ(res.fire_lost.dimension, HOT_LOST_WIDTH);
            EXPECT_EQ(res.fire_lost.part, -1);
            EXPECT_DOUBLE_EQ(res.fire_lost.size, 30.0);
            EXPECT_DOUBLE_EQ(res.fire_lost.taken, 31.0);
            EXPECT_NE(Row(0).flags & CALC15_ANALYSIS_FAILED, 0);
            EXPECT_LT(Row(0).fire_as_bottom, -0.1);
            EXPECT_LT(res.fire_add_as[0], -0.1);
            EXPECT_DOUBLE_EQ(res.total_as_sum, -1.0);
        } else {
            EXPECT_EQ(res.fire_lost.dimension, HOT_LOST_NONE);
            EXPECT_EQ(Row(0).flags & CALC15_ANALYSIS_FAILED, 0);
            EXPECT_GT(Row(0).fire_as_bottom, 0.0);
        }
    }
}

// A T or I whose parts take their own concrete at temperature (a concrete
// entry per part: web, top flange, bottom flange) gets a concrete area per
// part, each of its entry's law, cut at the junction faces: the I of the
// case above keeps its 2672.5 cm2 in three areas. A set without concrete
// gives no section; the picture is drawn once.
TEST_F(Fire_Section, ReducedSectionTakesAConcretePerPartAndDrawsOnce)
{
    b->section_kind = 2;
    b->dim_b = 30.0;
    b->dim_h = 60.0;
    b->dim_bf = 100.0;
    b->dim_hf = 15.0;
    b->dim_bf2 = 60.0;
    b->dim_hf2 = 15.0;
    const Calc15_Insets in{0.0, 2.5, 3.0, 2.0, 2.0, 1.0, 2.5};
    Material_Set parts{};
    Stbmat_Clear(&parts);
    Stbmat_Copy(&b->materials, &parts);
    ASSERT_EQ(parts.concrete_count, 1);
    Concrete_Material *grown = static_cast<Concrete_Material *>(
        MEM_REALLOC(parts.concrete, 3 * sizeof(Concrete_Material)));
    ASSERT_NE(grown, nullptr);
    parts.concrete = grown;
    parts.concrete_count = 3;
    const double fcd[3] = {27.2, 25.8, 20.7}; // web, top flange, bottom flange [N/mm2]
    for (int k = 0; k < 3; ++k) {
        parts.concrete[k] = parts.concrete[0];
        parts.concrete[k].fcd = fcd[k];
    }
    int groups = -1;
    Ziruri_Section *z = Calc15_Build_Ziruri_Insets(b, &parts, 4, &in, 0, &groups, 0);
    ASSERT_NE(z, nullptr);
    std::vector<double> strengths;
    for (int g = 0; g < Ziruri_Count_Groups(z); ++g)
        if (const Ziruri_Group *group = Ziruri_Get_Group(z, g); Ziruri_Law_Typ(group->group_law) == 1) {
            strengths.push_back(group->group_law->params[ZIRURI_BETA_D]);
            EXPECT_EQ(Ziruri_Law_Fkt(group->group_law), 4);
        }
    EXPECT_EQ(strengths, std::vector<double>({27200.0, 25800.0, 20700.0}));
    Ziruri_Section_Values v{};
    ASSERT_EQ(Ziruri_Compute_Section_Values(z, ZIRURI_SELECT_CONCRETE, 1, &v), 1);
    EXPECT_NEAR(v.area * 1.0e4, 2672.5, 1e-6);
    EXPECT_EQ(Bar_Points(z), std::vector<int>({2, 2}));
    Release(z);
    Stbmat_Free(&parts);

    Material_Set none{};
    Stbmat_Clear(&none);
    ASSERT_EQ(Stbmat_Alloc(&none, 0, 2), 0);
    groups = -1;
    EXPECT_EQ(Calc15_Build_Ziruri(b, &none, 0, 0.0, 0.0, 0.0, 0, &groups, 0), nullptr);
    EXPECT_EQ(groups, 0);
    Stbmat_Free(&none);

    b->section_kind = 1;
    b->dim_bf = 80.0;
    CALC15_MSQ_FILE = std::tmpfile();
    ASSERT_NE(CALC15_MSQ_FILE, nullptr);
    Ziruri_Section *first = Calc15_Build_Ziruri(b, &b->materials, 0, 0.0, 0.0, 0.0, 0, &groups, 1);
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(CALC15_MSQ_FILE, nullptr); // drawn and closed: a second section is not drawn
    Ziruri_Section *second = Calc15_Build_Ziruri(b, &b->materials, 0, 0.0, 0.0, 0.0, 0, &groups, 1);
    EXPECT_NE(second, nullptr);
    Release(first);
    Release(second);
}

// Hot design of the beam 30 x 60 exposed on the bottom and the sides for
// R 90: the bar temperature is the profile's at the bar, and the required
// area of the fire combination follows by hand from the values at
// temperature (EN 1992-1-2, B.2: concrete at k_c(theta_M) f_ck on the width
// b - 2 a_z; EN 1992-1-1, 3.1.7 (3): stress block 0.8 x; steel at
// k_s(theta) f_yk, EN 1992-1-2, 4.2.4.3).
TEST_F(Fire_Section, BeamDesignedOnReducedSectionMatchesHandCalculation)
{
    Beam_R90();
    EXPECT_EQ(Calculate(), 0);

    const Fire_Record &r = CALC15_FIRE_RECORD;
    ASSERT_GT(r.grid.count, 0);
    ASSERT_EQ(r.grid.rotation, 0);
    const Calc15_Result_Area &res = Result();
    // The bottom corner bar at 5 cm from the bottom and the side face: in
    // the profile's frame (y from the left face, z from the bottom) (5, 5).
    const double theta_s = Brand_Temperature_At(5.0, 5.0, r.grid.count, r.grid.cells);
    EXPECT_NEAR(res.fire_bar_temps[0], theta_s, 1e-9);
    EXPECT_GT(theta_s, 300.0); // a corner bar after 90 minutes is hot

    double k_s = 0.0;
    Brand_Steel_Reduction(theta_s, 0, 0, 0, 0, &k_s, nullptr, nullptr, nullptr);
    const double f_s = k_s * 50.0;                            // kN/cm2
    const double a_z = res.fire_zone_widths[1];
    EXPECT_DOUBLE_EQ(res.fire_zone_widths[2], a_z);            // sides exposed
    EXPECT_DOUBLE_EQ(res.fire_zone_widths[0], 0.0);            // top not exposed
    const double f_c = res.fire_concrete_values[0] * 3.0;     // k_c(theta_M) f_ck, gamma_c,fi = 1.0 [kN/cm2]
    const double width = 30.0 - 2.0 * a_z, d = 55.0, M = 15000.0; // cm, kNcm
    const double C = 0.8 * width * f_c;                       // compression per cm of x
    const double x = (d - std::sqrt(d * d - 1.6 * M / C)) / 0.8;
    const double as_hand = C * x / f_s;
    const Calc15_Result_Row &row = Row(0);
    EXPECT_NEAR(row.fire_as_bottom, as_hand, 0.03 * as_hand);
    EXPECT_DOUBLE_EQ(row.fire_as_top, 0.0);
    // The most compressed steel fibre is the top bar, 4 cm below the
    // unreduced top face, although it carries no area: the strain plane
    // from eps_c1 at the top to eps_c2 at the reduced bottom face 60 - a_z.
    const double eps_c1 = row.fire_strains[0], eps_c2 = row.fire_strains[1];
    EXPECT_LT(eps_c1, 0.0);
    // The program evaluates the engine's plane (its angle and e0 as
    // iterated), the line here runs through the two extreme fibres: they
    // agree to a few 1e-6 per mille, far below the printed 0.001 per mille.
    EXPECT_NEAR(row.fire_strains[3], eps_c1 + (eps_c2 - eps_c1) * 4.0 / (60.0 - a_z), 1e-5);
    EXPECT_DOUBLE_EQ(res.fire_add_as[0], row.fire_as_bottom);
    EXPECT_GE(res.total_as[0], res.fire_add_as[0]);
    EXPECT_NEAR(res.total_as_sum, res.total_as[0] + res.total_as[1], 1e-9);
    EXPECT_EQ(row.flags & CALC15_ANALYSIS_FAILED, 0);
    // The settings the stage changed for itself are back, the filter off.
    EXPECT_EQ(b->fire_more_settings[FIRE_MORE_NO_INTERNAL_STRESS], 1);
    EXPECT_EQ(FIRE_CELL_FILTER, 0);
}

// A T- or I-section reduced part by part: every face of the reduced
// section takes the zone of the part it belongs to (EN 1992-1-2, B.2 and
// B.1 on each part), never one zone for all. I 30/60 with the flanges
// 100 x 15 and 60 x 15 exposed below and on the sides for R 90: the web's
// sides its own zone, the top flange's underside and ends the top
// flange's, the bottom flange's soffit, top and ends the bottom flange's;
// the top face, which the fire does not reach, none; by the zone method and
// by the isotherm method.
TEST_F(Fire_Section, EachFaceOfAnISectionTakesTheZoneOfItsPart)
{
    for (const int method : {0, 1}) {
        SCOPED_TRACE(method);
        Beam_R90();
        b->section_kind = 2;
        b->dim_bf = 100.0;
        b->dim_hf = 15.0;
        b->dim_bf2 = 60.0;
        b->dim_hf2 = 15.0;
        b->fire_method = method;
        Calc15_Reset_Result_Area(&b->result);
        EXPECT_EQ(Calculate(), 0);
        const Fire_Part_Result *p = CALC15_FIRE_RECORD.parts;
        const double web = p[FIRE_PART_WEB].edge_zone, top = p[FIRE_PART_TOP_FLANGE].edge_zone;
        const double bottom = p[FIRE_PART_BOTTOM_FLANGE].edge_zone;
        // The bottom flange, heated on both faces of its overhang, loses
        // another depth than the web and the top flange.
        EXPECT_GT(std::min(std::fabs(web - bottom), std::fabs(top - bottom)), 0.05)
            << web << " " << top << " " << bottom;
        const Calc15_Result_Area &res = Result();
        EXPECT_EQ(res.fire_zone_widths[0], 0.0);
        EXPECT_EQ(res.fire_zone_widths[1], bottom);
        EXPECT_EQ(res.fire_zone_widths[2], web);
        EXPECT_EQ(res.fire_flange_zones[0], top);
        EXPECT_EQ(res.fire_flange_zones[1], top);
        EXPECT_EQ(res.fire_flange_zones[2], bottom);
        EXPECT_EQ(res.fire_flange_zones[3], bottom);
        EXPECT_GT(Row(0).fire_as_bottom, 0.0);
    }
}

// A face without a count of bars takes the hotter of its two corner bars
// ("es wird die (höchste) Temperatur der Eckbewehrung verwendet"), under
// fire from one side as from both: the beam 30 x 60 (corner bars 5 cm from
// the sides, the bottom bars 5 cm and the top bars 4 cm from their faces)
// exposed on the bottom and one side, with the counts of bars averaged at
// the bottom and the top {0, 0}, {0, 5} and {5, 0}. The expectation is the
// profile's temperature at the four corner bars; the mirror image of the
// exposure gives the same layer temperatures, and the top face, which the
// fire does not reach, takes its corner on the exposed side.
TEST_F(Fire_Section, AFaceWithoutACountTakesItsHotterCorner)
{
    struct Counts {
        int bottom, top;
    };
    const Counts counts[] = {{0, 0}, {0, 5}, {5, 0}};
    double layers[2][3][2] = {};
    const int exposures[2] = {2 | 8, 1 | 8}; // right and bottom, left and bottom
    for (int e = 0; e < 2; ++e) {
        for (int c = 0; c < 3; ++c) {
            SCOPED_TRACE(::testing::Message() << "sides " << exposures[e] << ", counts " << counts[c].bottom << ", "
                                              << counts[c].top);
            Beam_R90();
            b->fire_sides = exposures[e];
            b->fire_more_settings[FIRE_MORE_AVERAGE_1] = counts[c].bottom;
            b->fire_more_settings[FIRE_MORE_AVERAGE_2] = counts[c].top;
            EXPECT_EQ(Calculate(), 0);
            const Fire_Record &r = CALC15_FIRE_RECORD;
            ASSERT_GT(r.grid.count, 0);
            // Section frame of the rectangle: origin at its centre, z down.
            auto at = [&](double y, double z) {
                return Brand_Section_Point_Temperature(y, z, 30.0, 60.0, r.grid.rotation, 1, r.grid.count,
                                                       r.grid.cells);
            };
            const double corner[2][2] = {{at(-10.0, 25.0), at(10.0, 25.0)}, {at(-10.0, -26.0), at(10.0, -26.0)}};
            // The corners on the exposed side are far hotter, on both faces.
            for (const double *face : corner)
                EXPECT_GT(std::fabs(face[0] - face[1]), 100.0);
            const int n[2] = {counts[c].bottom, counts[c].top};
            for (int l = 0; l < 2; ++l) {
                layers[e][c][l] = Result().fire_bar_temps[l];
                if (n[l] == 0) {
                    EXPECT_NEAR(Result().fire_bar_temps[l], std::max(corner[l][0], corner[l][1]), 1e-9) << l;
                }
            }
            Calc15_Reset_Result_Area(&b->result);
            Calc15_Free_List(&b->bending_list);
            Calc15_Free_Results(&b->results);
        }
    }
    // Mirror images: the same temperatures (the two profiles are mirror
    // images on the same grid).
    for (int c = 0; c < 3; ++c)
        for (int l = 0; l < 2; ++l)
            EXPECT_NEAR(layers[0][c][l], layers[1][c][l], 0.05) << c << " " << l;
}

// Every bar of a circle (32 bars) and of a ring (32 outer and 32 inner
// bars) takes the temperature of the profile at its own place: the bar i
// of a ring of radius r_s lies at (r_s cos(i pi / 16), r_s sin(i pi / 16))
// about the centre, which is (r, r) in the profile's frame. The layer
// temperatures are the hottest bar of each ring.
TEST_F(Fire_Section, EveryBarOfCirclesAndRingsAtItsOwnPlace)
{
    const struct {
        double r_i;
        int bars;
    } cases[] = {{0.0, 32}, {15.0, 64}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.r_i);
        Dru_Brand_Clear_Profile_Store();
        b->section_kind = 3;
        b->dim_h = 30.0;
        b->dim_hf = c.r_i;
        b->dim_b = 0.0;
        b->axis_dist_1 = b->axis_dist_2 = 5.0;
        b->concrete_area = std::numbers::pi * (30.0 * 30.0 - c.r_i * c.r_i) * 0.0001;
        Rows({{-300.0, 50.0}});
        Hot_Design(15, 30);
        b->fire_more_settings[FIRE_MORE_ACCURACY] = 0;
        b->fire_load_settings[FIRE_LOAD_HOT_DESIGN] = 0;
        for (double &t : CALC15_BAR_TEMPERATURES)
            t = -1.0;
        Calculate();
        const Fire_Record &r = CALC15_FIRE_RECORD;
        ASSERT_GT(r.grid.count, 0);
        double hottest[2] = {0.0, 0.0};
        for (int i = 0; i < c.bars; ++i) {
            const bool outer = i < 32;
            const double r_s = outer ? 25.0 : 20.0, phi = i * std::numbers::pi / 16.0;
            double y = r_s * std::cos(phi), z = r_s * std::sin(phi);
            Brand_Rotate_Point(&y, &z, r.grid.rotation, 1, 60.0, 60.0);
            const double theta = Brand_Temperature_At(y, z, r.grid.count, r.grid.cells);
            EXPECT_NEAR(CALC15_BAR_TEMPERATURES[i], theta, 1e-9) << i;
            hottest[outer ? 0 : 1] = std::max(hottest[outer ? 0 : 1], theta);
        }
        EXPECT_GT(hottest[0], 100.0);
        EXPECT_NEAR(Result().fire_bar_temps[0], hottest[0], 1e-9);
        EXPECT_NEAR(Result().fire_bar_temps[1], hottest[1], 1e-9);
        Brand_Init_Fire_Record(&CALC15_FIRE_RECORD);
        Calc15_Reset_Result_Area(&b->result);
    }
}

// The hot design's steel stays on the plateau of its law: EN 1992-1-2,
// 3.2.3, Figure 3.3 and Table 3.2a (class N) keep f_sy,theta from
// eps_sy,theta = 20 per mille up to eps_st,theta = 150 per mille and let the
// stress fall to 0 at eps_su,theta = 200 per mille. Under the simplified
// law, the parabola-rectangle of EN 1992-1-1, 3.1.7 at f_c,theta, the
// bending design of the beam ends with its compressed edge at the
// concrete's own eps_cu2 = 3.5 per mille and its bottom steel yielding;
// under the accurate law, whose concrete falls after eps_c1,theta (Figure
// 3.1), the strongest state lies inside, with the steel yielding and the
// compressed edge short of eps_cu1,theta. With thermal strains as without
// them (mechanical strain = total strain - thermal strain).
TEST_F(Fire_Section, HotDesignKeepsTheSteelOnThePlateau)
{
    for (int law_form : {1, 0})
        for (int no_thermal : {1, 0}) {
            SCOPED_TRACE(testing::Message() << "law form " << law_form << ", no thermal " << no_thermal);
            Beam_R90();
            b->fire_more_settings[FIRE_MORE_NO_INTERNAL_STRESS] = no_thermal;
            b->fire_more_settings[FIRE_MORE_LAW_FORM] = law_form;
            EXPECT_EQ(Calculate(), 0);
            const Calc15_Result_Row &row = Row(0);
            ASSERT_GT(row.fire_as_bottom, 0.0);
            const double eps_total = row.fire_strains[2];
            const double eps_mech = eps_total + Result().fire_steel_values[3][0];
            if (law_form == 1) {
                // The concrete's limit of its law on its stress-related
                // strain, the edge's strain less the concrete's thermal
                // strain (fire_thermal[0] holds it negated).
                EXPECT_NEAR(row.fire_strains[0] + Result().fire_thermal[0], -3.5, 1e-6);
                EXPECT_GT(eps_mech, 20.0);
            } else {
                EXPECT_GT(eps_mech, 20.0);
                EXPECT_LT(eps_total, 140.0);
                EXPECT_GT(row.fire_strains[0], -Result().fire_concrete_values[4]); // the edge short of eps_cu1,theta
            }
            EXPECT_LE(eps_mech, 150.0 + 1e-6);
        }
}

// A fire combination that the heated section cannot carry ends the
// calculation with total_as_sum -1 and the failure bit on its row.
TEST_F(Fire_Section, CombinationTheHotSectionCannotCarryFails)
{
    Beam_R90();
    b->fire_switch = 2;
    ASSERT_EQ(Calc15_Alloc_Combinations(&b->fire_list.rows, 1), -1);
    b->fire_list.count = 1;
    b->fire_list.rows[0].factor_1 = 1.0;
    b->fire_list.rows[0].n_1 = 1.0e6; // tension beyond 100 % of steel
    EXPECT_EQ(Calculate(), 0);
    EXPECT_DOUBLE_EQ(Result().total_as_sum, -1.0);
    EXPECT_NE(Row(0).flags & CALC15_ANALYSIS_FAILED, 0);
    EXPECT_LT(Row(0).fire_as_bottom, -0.1);
    EXPECT_NE(Row(0).fire_failure, HOT_DESIGN_CARRIED); // a reason kept for the list
    Calc15_Free_List(&b->fire_list);
}

// The hot design may place up to 100 % of the strip's concrete, A_c = 30 x
// 60 = 1800 cm2, whatever the fire leaves of it: the engine takes its
// ratios over the reduced section (b - 2 a_z)(h - a_z), here less than
// 85 % of A_c. A tension N at mid-height needs, with the two layers
// designed together in equal areas A (bottom bars 25 cm below, top bars
// 26 cm above mid-height), the hotter bottom layer at f_sy,theta = k_s
// f_yk (EN 1992-1-2, Table 3.2a) and the cooler top layer at the stress
// that balances it about mid-height, f_sy,theta 25 / 26: N = A f_sy,theta
// (1 + 25 / 26), A_s = 2 A = N 52 / (51 f_sy,theta). N for A_s = 85 % of
// A_c is designed and fails on the largest ratio of 8 % with that ratio
// (its reason), not as a section the engine cannot carry.
TEST_F(Fire_Section, TheHotDesignReachesTheWholeSectionsRatio)
{
    Beam_R90();
    EXPECT_EQ(Calculate(), 0); // the temperatures of the bars
    double k_s = 0.0;
    Brand_Steel_Reduction(Result().fire_bar_temps[0], 0, 0, 0, 0, &k_s, nullptr, nullptr, nullptr);
    const double f_s = k_s * 50.0; // [kN/cm2]
    const double a_z = Result().fire_zone_widths[1];
    ASSERT_LT((30.0 - 2.0 * a_z) * (60.0 - a_z) / 1800.0, 0.85);
    const double as_hand = 0.85 * 1800.0;
    Beam_R90();
    b->fire_switch = 2;
    ASSERT_EQ(Calc15_Alloc_Combinations(&b->fire_list.rows, 1), -1);
    b->fire_list.count = 1;
    b->fire_list.rows[0].factor_1 = 1.0;
    b->fire_list.rows[0].n_1 = as_hand * 51.0 * f_s / 52.0;
    Calc15_Reset_Result_Area(&b->result);
    b->max_ratio = 8.0;
    EXPECT_EQ(Calculate(), 0);
    EXPECT_NEAR(Row(0).fire_ratio, 85.0, 0.005 * 85.0);
    EXPECT_NE(Row(0).flags & CALC15_ANALYSIS_FAILED, 0);
    EXPECT_EQ(Row(0).fire_failure, HOT_DESIGN_CARRIED); // the ratio is the reason
    Calc15_Free_List(&b->fire_list);
}

// The hot design keeps its ratio apart from the cold design's: `ratio`
// and its mark 0x8 are the cold design's, `fire_ratio` the hot one's, each
// the areas of its own design over A_c = 30 x 60 = 1800 cm2. The beam R 90
// needs more steel hot than cold (the bottom bars at about 600 deg C hold
// k_s f_yk with k_s about 0.5, EN 1992-1-2, Table 3.2a), so the largest
// ratio can lie between the two:
// - cold within, hot beyond: the row fails in fire with its hot ratio,
//   the cold ratio stays and carries no mark;
// - cold beyond, hot within (bending row 150 kNm, fire row 50 kNm, the
//   largest ratio between the hot ratio of 50 and the cold one of 150):
//   the cold design fails on its ratio, the hot design does not run after
//   it, and the row holds no hot ratio.
TEST_F(Fire_Section, HotRatioKeptApartFromTheColdRatio)
{
    // The beam anew (fresh result rows), designed under the largest ratio,
    // with the fire row of m_fire kNm, when given, in its own list.
    auto run = [&](double max_ratio, double m_fire = 0.0) {
        Beam_R90();
        if (m_fire > 0.0) {
            b->fire_switch = 2;
            ASSERT_EQ(Calc15_Alloc_Combinations(&b->fire_list.rows, 1), -1);
            b->fire_list.count = 1;
            b->fire_list.rows[0].factor_1 = 1.0;
            b->fire_list.rows[0].m_1 = m_fire;
        }
        Calc15_Reset_Result_Area(&b->result);
        b->max_ratio = max_ratio;
        EXPECT_EQ(Calculate(), 0);
    };
    // Both designs within 8 %: the ratios of their own areas.
    run(8.0);
    const double cold = 100.0 * (Row(0).as_bottom + Row(0).as_top) / 1800.0;
    const double hot = 100.0 * (Row(0).fire_as_bottom + Row(0).fire_as_top) / 1800.0;
    EXPECT_NEAR(Row(0).ratio, cold, 1e-9);
    EXPECT_NEAR(Row(0).fire_ratio, hot, 1e-9);
    ASSERT_LT(cold, hot);

    run(0.5 * (cold + hot));
    EXPECT_NEAR(Row(0).ratio, cold, 1e-9);
    EXPECT_EQ(Row(0).flags & CALC15_RATIO_EXCEEDED, 0);
    EXPECT_NEAR(Row(0).fire_ratio, hot, 1e-9);
    EXPECT_NE(Row(0).flags & CALC15_ANALYSIS_FAILED, 0);
    EXPECT_DOUBLE_EQ(Row(0).fire_as_bottom, -1.0);
    EXPECT_DOUBLE_EQ(Result().total_as_sum, -1.0);

    run(8.0, 50.0);
    const double hot_50 = 100.0 * (Row(0).fire_as_bottom + Row(0).fire_as_top) / 1800.0;
    EXPECT_NEAR(Row(0).fire_ratio, hot_50, 1e-9);
    ASSERT_LT(hot_50, cold);
    run(0.5 * (hot_50 + cold), 50.0);
    EXPECT_NEAR(Row(0).ratio, cold, 1e-9);
    EXPECT_NE(Row(0).flags & CALC15_RATIO_EXCEEDED, 0);
    EXPECT_DOUBLE_EQ(Row(0).fire_ratio, 0.0);
    EXPECT_DOUBLE_EQ(Row(0).fire_as_bottom, 0.0);
    Calc15_Free_List(&b->fire_list);
}

// The block's switches: without the hot design the temperatures and the
// values at temperature stand, but no combination is designed (one the hot
// section could not carry does not fail); the member kind column or wall
// widens the ineffective zone (EN 1992-1-2, B.2 (5): for beams and slabs
// a_z = w (1 - k_c,m / k_c(theta_M)), for columns and walls the ratio is
// raised to a power above 1, and the ratio lies below 1).
TEST_F(Fire_Section, HotDesignSwitchAndMemberKindOfTheBlock)
{
    Beam_R90();
    b->fire_switch = 2;
    ASSERT_EQ(Calc15_Alloc_Combinations(&b->fire_list.rows, 1), -1);
    b->fire_list.count = 1;
    b->fire_list.rows[0].factor_1 = 1.0;
    b->fire_list.rows[0].n_1 = 1.0e6; // tension the hot section cannot carry
    b->fire_load_settings[FIRE_LOAD_HOT_DESIGN] = 0;
    EXPECT_EQ(Calculate(), 0);
    const Calc15_Result_Area &res = Result();
    EXPECT_GT(res.fire_bar_temps[0], 300.0);
    EXPECT_EQ(Row(0).flags & CALC15_ANALYSIS_FAILED, 0);
    EXPECT_DOUBLE_EQ(Row(0).fire_as_bottom, 0.0);
    EXPECT_DOUBLE_EQ(res.fire_add_as[0], 0.0);
    EXPECT_NEAR(res.total_as_sum, res.total_as[0] + res.total_as[1], 1e-9);
    EXPECT_EQ(CALC15_FIRE_RECORD.member_kind, 0);
    const double a_z_beam = res.fire_zone_widths[1];
    ASSERT_GT(a_z_beam, 0.0);
    Calc15_Free_List(&b->fire_list);

    b->fire_switch = 1;
    b->fire_zone_marker = 1; // column or wall
    EXPECT_EQ(Calculate(), 0);
    EXPECT_EQ(CALC15_FIRE_RECORD.member_kind, 1);
    EXPECT_GT(Result().fire_zone_widths[1], a_z_beam);
}

// Steel at a given temperature of 450 deg C: EN 1992-1-2, Table 3.2a class
// N, k_s(400) = 1.0, k_s(500) = 0.78 hot-rolled -> 0.89; cold-worked 0.94,
// 0.67 -> 0.805. The block's steel setting is the cold-worked switch.
TEST_F(Fire_Section, SteelStrengthAtGivenTemperatureByManufacture)
{
    const struct {
        int cold_worked;
        double k_s;
    } cases[] = {{0, 0.89}, {1, 0.805}};
    for (const auto &c : cases) {
        Rows({{0.0, 100.0}});
        b->fire_switch = 1;
        b->fire_method = -1;
        b->fire_sides = 8;
        b->fire_more_settings[FIRE_MORE_STEEL_KIND] = c.cold_worked;
        b->fire_values[FIRE_VAL_T_CONCRETE] = 20.0;
        b->fire_values[FIRE_VAL_T_STEEL_BOTTOM] = 450.0;
        b->fire_values[FIRE_VAL_T_STEEL_TOP] = 20.0;
        Calculate();
        EXPECT_NEAR(Result().fire_steel_values[0][0], c.k_s * 500.0, 1e-9) << c.cold_worked;
        EXPECT_NEAR(Result().fire_steel_values[0][1], 500.0, 1e-9);
        Calc15_Free_List(&b->bending_list);
        Calc15_Free_Results(&b->results);
    }
}

// Tabulated data, member kinds 1 and 0: the column 30 x 30, a = 4 cm,
// l_0,fi = 3 m, R 60 by eq. (5.7) with 2 x 10 cm2 given.
class Fire_Table : public Calc15_Section_Test {
  protected:
    void SetUp() override
    {
        Calc15_Section_Test::SetUp();
        Rectangle(30.0, 30.0);
        b->axis_dist_1 = b->axis_dist_2 = 4.0;
        GIVEN_REINF_CM2[0] = GIVEN_REINF_CM2[1] = 10.0;
        b->fire_table_switch = 1;
        b->fire_table_number = 57;
        b->fire_settings[FIRE_SET_CLASS] = 1;
        b->fire_table_values[FIRE_TAB_LOAD_FACTOR] = 1.0;
        b->fire_table_values[FIRE_TAB_L0] = 3.0;
    }
    void TearDown() override
    {
        for (int p = 0; p < 4; ++p)
            GIVEN_REINF_CM2[p] = 0.0;
        Calc15_Section_Test::TearDown();
    }
    // Load level (member 0) of a centric compression N [kN].
    double Level(int member, double n)
    {
        b->fire_table_member = member;
        Rows({{n, 0.0}});
        Calculate();
        const double mu = Row(0).fire_load_level;
        return mu;
    }
    void Next()
    {
        Calc15_Free_List(&b->bending_list);
        Calc15_Free_Results(&b->results);
        b->result = Calc15_Result_Area{};
    }
};

TEST_F(Fire_Table, MemberZeroReportsLevelsOnly)
{
    const double mu = Level(0, -1000.0);
    EXPECT_GT(mu, 0.1);
    EXPECT_DOUBLE_EQ(Result().total_as[0], 10.0);
    EXPECT_DOUBLE_EQ(Result().total_as[1], 10.0);
    EXPECT_DOUBLE_EQ(Result().fire_table_level_adm, 1.0);
    EXPECT_EQ(Row(0).flags_2 & CALC15_FIRE_RAISED, 0);
    Next();
    EXPECT_NEAR(Level(0, -2000.0), 2.0 * mu, 0.01 * mu); // the level is linear in the forces
    Next();
    EXPECT_DOUBLE_EQ(Level(1, 0.0), 0.0); // no forces: level 0
}

// Raising: a row 5 % above the admissible level takes steps of 0.1 cm2 on
// both faces (centric: equal edge strains), one 20 % above first 1.0 cm2.
TEST_F(Fire_Table, RaisesInSmallStepsNearTheLevelAndLargeStepsFarAbove)
{
    const double mu_1000 = Level(0, -1000.0);
    Next();
    const double adm = Level(1, -1.0) >= 0.0 ? Result().fire_table_level_adm : -1.0;
    ASSERT_GT(adm, 0.1);
    Next();
    for (const double above : {1.05, 1.2}) {
        const double n = -1000.0 * above * adm / mu_1000;
        Level(1, n);
        const double added = Result().total_as[0] - 10.0;
        EXPECT_GT(added, 0.05) << above;
        EXPECT_NEAR(std::remainder(added, 0.1), 0.0, 1e-9) << above;
        EXPECT_NEAR(Result().total_as[1] - 10.0, added, 1e-9);
        EXPECT_NE(Row(0).flags_2 & CALC15_FIRE_RAISED, 0);
        EXPECT_LE(Row(0).fire_load_level, Result().fire_table_level_adm + 0.001);
        if (above > 1.1) {
            EXPECT_GE(added, 1.0); // the first step is 1.0 cm2
        } else {
            // Steps of 0.1 cm2 on both faces lower the level by about
            // 2 x 0.1 x 43.5 / 2600 x mu = 0.0016 each: the raised level
            // ends just below the admissible one.
            EXPECT_GT(Row(0).fire_load_level, Result().fire_table_level_adm - 0.005);
        }
        EXPECT_NEAR(Result().total_as_sum, 20.0 + 2.0 * added, 1e-9);
        Next();
    }
}

// N_Rd [kN] of a rectangle b x h [cm] with A_s,top and A_s,bottom [cm2] at
// a [cm] from their faces, under N at the eccentricity e [m] about the
// middle of the depth, towards the top face for e > 0, by hand: the strain
// limits of EN 1992-1-1, 6.1 (5) on both faces (eps_cu2 -3.5 per mille at
// the more compressed face, or -2 per mille at 3/7 h from it when the
// section is compressed all over), parabola-rectangle 3.1.7 (1) with f_cd
// 20 N/mm2 (C30/37, alpha_cc 1.0), B500A of 3.2.7 (2a): f_yd 434.78 N/mm2
// rising to k f_yd = 456.52 N/mm2 at eps_uk 25 per mille, E_s 200000
// N/mm2, gross concrete. The limit states form one path from the top face
// at -3.5 and the bottom at +10 per mille, through uniform compression, to
// the mirrored state; the state whose resultant lies on the line of action
// is found by bisection along it, the concrete integrated in 4000 layers.
double Hand_N_Rd(double b_cm, double h_cm, double a_cm, double top_cm2, double bottom_cm2, double e)
{
    const double b = 10.0 * b_cm, h = 10.0 * h_cm, a = 10.0 * a_cm; // mm
    const double A_top = 100.0 * top_cm2, A_bottom = 100.0 * bottom_cm2; // mm2
    const double f_cd = 20.0, f_yd = 500.0 / 1.15, E_s = 200000.0;
    const double eps_yd = f_yd / E_s, slope = (1.05 * f_yd - f_yd) / (0.025 - eps_yd);
    auto sigma_s = [&](double eps) { // shortening positive, compression positive
        const double x = std::fabs(eps);
        const double s = x <= eps_yd ? E_s * x : f_yd + slope * (x - eps_yd);
        return std::copysign(s, eps);
    };
    auto sigma_c = [&](double eps) { // shortening positive
        if (eps <= 0.0)
            return 0.0;
        if (eps >= 0.002)
            return f_cd;
        const double r = eps / 0.002;
        return f_cd * (1.0 - (1.0 - r) * (1.0 - r));
    };
    // Edge shortenings of the path's state t in [0, 4]: the top at 3.5 per
    // mille with the bottom from -10 to 0 per mille (t up to 1), the turn
    // about the point 3/7 h below the top to uniform 2 per mille (t = 2),
    // and the same mirrored.
    auto state = [](double t, double *top, double *bottom) {
        const double u = t <= 2.0 ? t : 4.0 - t;
        double more = 0.0035, less = 0.0;
        if (u <= 1.0) {
            less = -0.010 * (1.0 - u);
        } else {
            more = 0.0035 - 0.0015 * (u - 1.0);
            less = more + (0.002 - more) * 7.0 / 3.0; // 2 per mille at 3/7 h
        }
        *top = t <= 2.0 ? more : less;
        *bottom = t <= 2.0 ? less : more;
    };
    // N [N] and M about the middle [Nmm], compression and top compressed positive.
    auto resultant = [&](double t, double *N, double *M) {
        double top = 0.0, bottom = 0.0;
        state(t, &top, &bottom);
        auto eps_at = [&](double y) { return top + (bottom - top) * y / h; }; // y from the top
        const int layers = 4000;
        *N = *M = 0.0;
        for (int k = 0; k < layers; ++k) {
            const double y = (k + 0.5) * h / layers;
            const double f = sigma_c(eps_at(y)) * b * h / layers;
            *N += f;
            *M += f * (h / 2.0 - y);
        }
        const double f_top = sigma_s(eps_at(a)) * A_top, f_bottom = sigma_s(eps_at(h - a)) * A_bottom;
        *N += f_top + f_bottom;
        *M += (f_top - f_bottom) * (h / 2.0 - a);
    };
    // M - e N falls along the path: positive with the top at 3.5 and the
    // bottom stretched, negative in the mirrored state.
    double lo = 0.0, hi = 4.0, N = 0.0, M = 0.0;
    for (int k = 0; k < 60; ++k) {
        const double mid = 0.5 * (lo + hi);
        resultant(mid, &N, &M);
        (M - 1000.0 * e * N > 0.0 ? lo : hi) = mid;
    }
    return N / 1000.0;
}

// Method A for columns (EN 1992-1-2, 5.3.2): mu_fi = N_Ed,fi / N_Rd with
// N_Rd of the column at normal temperature under the eccentricity e_1 of
// N_Ed,fi plus the imperfection l_0 / 400 (EN 1992-1-1, 5.2 (9)), at least
// h / 30 and 20 mm (6.1 (4)), on the side of the moment (the minimum on
// the weaker side), made of second order: the smaller of f_I-II N_Rd,I and
// the column's own N_Rd,II at l_0,fi by nominal curvature (EN 1992-1-1,
// 5.8.8: the N that the section carries at e_1 + e_2(N), e_2 = K_r
// eps_yd / (0.45 d) l_0^2 / 10, K_r = (1 + omega - n) / (0.6 + omega) <=
// 1, d = h - a; found by hand as N = N_Rd(e_1 + e_2(N)) from N = 0; f_I-II
// 1.0: N_Rd,I alone). Over generated columns with symmetric and one-sided
// reinforcement (raised by the stage where needed), stocky ones for R 90
// and slender ones (l_0,fi 6 m: N_Rd,II governs) for R 30, the class
// granted by eq. (5.7) with the stage's level is never above the class of
// the hand level with the stage's reinforcement, and the two levels agree
// within 0.3 % (the search's angle tolerance of about 0.1 mm of e and the
// layers of the hand diagram).
TEST_F(Fire_Table, ClassGrantedNeverAboveTheClassOfTheHandLoadLevel)
{
    const double saved = FIRE_LOAD_LEVEL;
    int designed = 0, curvature = 0;
    const struct {
        double top, bottom; // cm2
    } layouts[] = {{1.0, 1.0}, {6.0, 6.0}, {2.0, 14.0}, {14.0, 2.0}};
    for (const double side : {30.0, 40.0})
        for (const double a : {3.5, 4.5})
            for (const auto &given : layouts)
                for (const double n : {-800.0, -1500.0})
                    for (const double e_0 : {0.0, 0.01, -0.04})
                        for (const double l0 : {2.5, 4.5, 6.0})
                            for (const double f : {0.7, 1.0}) {
                                Rectangle(side, side);
                                b->axis_dist_1 = b->axis_dist_2 = a;
                                GIVEN_REINF_CM2[0] = given.bottom;
                                GIVEN_REINF_CM2[1] = given.top;
                                b->fire_table_values[FIRE_TAB_L0] = l0;
                                const int cls = l0 > 5.0 ? 0 : 2; // R 30 for the slender columns, else R 90
                                b->fire_settings[FIRE_SET_CLASS] = cls;
                                FIRE_LOAD_LEVEL = f;
                                b->fire_table_member = 3;
                                Rows({{n, -n * e_0}});
                                Calculate();
                                const double bottom = Result().total_as[0], top = Result().total_as[1];
                                SCOPED_TRACE(testing::Message()
                                             << side << " a " << a << " As " << given.top << "/" << given.bottom
                                             << " N " << n << " e0 " << e_0 << " l0 " << l0 << " f " << f);
                                if (bottom < 0.0) { // the class not reachable within 4 %: no class is granted
                                    EXPECT_LT(Result().fire_table_level_max, -0.5);
                                    Next();
                                    continue;
                                }
                                // M = -N e_0 > 0 puts the force above the middle: e towards the top.
                                const double e = std::max({std::fabs(e_0) + l0 / 400.0, 0.01 * side / 30.0, 0.020});
                                // N_Rd of one side (e_1 signed) [kN].
                                const double h = 0.01 * side, A_c = h * h, d = h - 0.01 * a; // m, m2
                                const double omega = (top + bottom) * 1.0e-4 * 434782.6 / (A_c * 20000.0);
                                bool by_curvature = false;
                                auto n_rd_side = [&](double e_1) {
                                    const double n_rd_1 = f * Hand_N_Rd(side, side, a, top, bottom, e_1);
                                    if (f > 0.999)
                                        return n_rd_1;
                                    auto e_2 = [&](double N) {
                                        const double K_r = (1.0 + omega - N / (A_c * 20000.0)) / (0.6 + omega);
                                        return std::clamp(K_r, 0.0, 1.0) * 2.173913e-3 / (0.45 * d) * l0 * l0 / 10.0;
                                    };
                                    double N = 0.0;
                                    for (int k = 0; k < 50; ++k) {
                                        const double next =
                                            Hand_N_Rd(side, side, a, top, bottom, std::copysign(e + e_2(N), e_1));
                                        const bool settled = std::fabs(next - N) < 1.0e-6 * next;
                                        N = next;
                                        if (settled)
                                            break;
                                    }
                                    by_curvature = by_curvature || N < n_rd_1;
                                    return std::min(n_rd_1, N);
                                };
                                double n_rd = n_rd_side(std::copysign(e, e_0));
                                if (e > std::fabs(e_0) + l0 / 400.0)
                                    n_rd = std::min(n_rd, n_rd_side(-e));
                                curvature += by_curvature ? 1 : 0;
                                const double mu_hand = -n / n_rd;
                                const double mu = Row(0).fire_load_level / f;
                                EXPECT_NEAR(mu, mu_hand, 0.003 * mu_hand);
                                auto class_at = [&](double level) {
                                    int cls = -1;
                                    Fire_Method_A_Columns(0, side, side, a, l0, 4, top + bottom, 434.78, 20.0, 1.0,
                                                          level, &cls, nullptr, nullptr);
                                    return cls;
                                };
                                EXPECT_LE(class_at(mu), class_at(mu_hand));
                                ++designed;
                                Next();
                            }
    EXPECT_GT(designed, 0); // the property is not held vacuously
    EXPECT_GT(curvature, 0); // nor without N_Rd,II governing
    FIRE_LOAD_LEVEL = saved;
}

// N_Rd of method A is the smaller of f_I-II N_Rd,I and the column's own
// N_Rd,II at l_0,fi by nominal curvature (EN 1992-1-1, 5.8.8, K_phi = 1,
// c = 10, d = h/2 + i_s), both at e_1 = max(e_0 + l_0/400, h/30, 20 mm);
// the stage holds f_I-II N_Ed,fi / N_Rd (the first-order ratio N_Ed,fi /
// N_Rd,I where f_I-II N_Rd,I governs). Levels only (member 0), the given
// reinforcement; hand values of N_Rd,I and N_Rd,II by the section of
// Hand_N_Rd (4000 layers; the circle with its ring of bars continuous, 3000
// layers) and the iteration N = N_Rd(e_1 + e_2(N)):
// - slender 20/20, 2 x 2.70 cm2, a 4 cm, l_0 6 m, N 150 kN: e_2 108.70 mm,
//   N_Rd,I 798.37, N_Rd,II 232.08 kN (231.66 kN with the steel's top
//   branch horizontal), mu_fi = 150 / 232.08 = 0.646, R = 22 min;
//   with e_0 10 mm (e_1 25 mm) N_Rd,II 219.47 kN; f_I-II 1.0: the forces
//   are of second order, N_Rd,I alone, 150 / 798.37 = 0.1879;
// - stocky 30/30, 2 x 14.90 cm2, a 4.5 cm, l_0 3 m, N 1000 kN: N_Rd,I
//   2604.04, N_Rd,II 2521.91 kN (0.968 N_Rd,I, e_2 4.12 mm): f_I-II 0.7
//   governs, 1000 / 2604.04 = 0.3840;
// - circle D 40, a 4.5 cm, 7.76 cm2, l_0 3 m, N 1200 kN: N_Rd,I 2452.14,
//   N_Rd,II 2395.30 kN (0.977): 1200 / 2452.14 = 0.4894.
// The tolerance is that of the test above (the search and the layers).
TEST_F(Fire_Table, ColumnsOwnSecondOrderAgainstTheHandValues)
{
    const double saved = FIRE_LOAD_LEVEL;
    const struct {
        const char *what;
        double size, a, as; // cm; cm2 a face, the circle's ring
        bool circle;
        double l0, n, m, f;
        int basis;
        double level, n_rd_ii; // the stage's level, kN
    } cases[] = {
        {"slender", 20.0, 4.0, 2.70, false, 6.0, -150.0, 0.0, 0.7, FIRE_N_RD_CURVATURE, 0.7 * 150.0 / 232.08, 232.08},
        {"slender e_0", 20.0, 4.0, 2.70, false, 6.0, -150.0, 1.5, 0.7, FIRE_N_RD_CURVATURE, 0.7 * 150.0 / 219.47,
         219.47},
        {"slender f 1.0", 20.0, 4.0, 2.70, false, 6.0, -150.0, 0.0, 1.0, FIRE_N_RD_FIRST_ORDER, 150.0 / 798.37, 0.0},
        {"stocky", 30.0, 4.5, 14.90, false, 3.0, -1000.0, 0.0, 0.7, FIRE_N_RD_FACTOR, 1000.0 / 2604.04, 2521.91},
        {"circle", 40.0, 4.5, 7.76, true, 3.0, -1200.0, 0.0, 0.7, FIRE_N_RD_FACTOR, 1200.0 / 2452.14, 2395.30},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.circle) {
            b->section_kind = 3;
            b->dim_h = 0.5 * c.size;
            b->dim_hf = b->dim_b = 0.0;
            b->concrete_area = std::numbers::pi * 0.25 * c.size * c.size * 0.0001;
            GIVEN_REINF_CM2[0] = c.as;
            GIVEN_REINF_CM2[1] = 0.0;
        } else {
            Rectangle(c.size, c.size);
            GIVEN_REINF_CM2[0] = GIVEN_REINF_CM2[1] = c.as;
        }
        b->axis_dist_1 = b->axis_dist_2 = c.a;
        b->fire_table_values[FIRE_TAB_L0] = c.l0;
        FIRE_LOAD_LEVEL = c.f;
        b->fire_table_member = 0;
        Rows({{c.n, c.m}});
        Calculate();
        const Fire_Column_N_Rd &n_rd = Result().fire_table_n_rd;
        EXPECT_EQ(n_rd.basis, c.basis);
        EXPECT_NEAR(Row(0).fire_load_level, c.level, 0.003 * c.level);
        EXPECT_NEAR(n_rd.n_rd_2, c.n_rd_ii, 0.003 * c.n_rd_ii);
        EXPECT_DOUBLE_EQ(n_rd.n_ed, -c.n);
        if (c.basis == FIRE_N_RD_CURVATURE && c.m == 0.0) { // R 22 min, below R 30
            Vev_End_Text(nullptr);
            Captured_Stream s;
            EXPECT_EQ(Fire_Method_A_Columns(0, 20.0, 20.0, 4.0, 6.0, 0, 5.4, 434.78, 20.0, 1.0,
                                            Row(0).fire_load_level / c.f, nullptr, s.get(), ""),
                      -1.0);
            EXPECT_NE(s.Text().find("╬/1.8╬r = 22 min\n"), std::string::npos) << s.Text();
        }
        Next();
    }
    FIRE_LOAD_LEVEL = saved;
}

// A fire moment within e <= 0.15 h is designed; beyond it the method does
// not hold (EN 1992-1-2, 5.3.2 (2)) and the check fails with that reason.
TEST_F(Fire_Table, EccentricityOfTheFireForceUpToItsLimit)
{
    const struct {
        double m;  // kNm under N = -1000 kN on h = 30 cm: e_max = 45 mm
        int failure;
    } cases[] = {{5.0, FIRE_TABLE_OK}, {-20.0, FIRE_TABLE_OK}, {45.5, FIRE_TABLE_ECCENTRICITY}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.m);
        Rectangle(30.0, 30.0);
        b->axis_dist_1 = b->axis_dist_2 = 4.0;
        b->fire_table_member = 3;
        Rows({{-1000.0, c.m}});
        Calculate();
        EXPECT_EQ(Result().fire_table_failure, c.failure);
        if (c.failure == FIRE_TABLE_OK) {
            EXPECT_GT(Result().total_as[0], 0.0);
            EXPECT_LE(Row(0).fire_load_level, Result().fire_table_level_adm + 0.001);
        } else {
            EXPECT_EQ(Result().total_as[0], -1.0);
            EXPECT_NEAR(Result().fire_table_eccentricity, 45.5, 1e-9);
        }
        Next();
    }
}

} // namespace
