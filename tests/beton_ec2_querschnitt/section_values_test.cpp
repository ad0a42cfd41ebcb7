// Tests of the section values of all seven section types against hand
// calculations (area, perimeter, centroid from the top edge, polygon extent).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "beton_ec2/querschnitt/section_values.h"
#include "model_fixture.h"

namespace {

struct Standard_Case {
    const char *name;
    int type;
    double h, b, h_top, b_top, h_bottom, b_bottom;
    double area, circumference, z_centroid;
};

// Hand values (cm, cm2):
// rectangle 30 x 60: A = 1800, U = 180, z_s = 30;
// slab 100 x 20: A = 2000, U = 240, z_s = 10; the same per metre when
//   the model keeps another width (30 or 500 cm);
// T-beam h 60, web 30, flange 100 x 15: A = 1500 + 1350 = 2850,
//   z_s = (1500 * 7.5 + 1350 * 37.5) / 2850 = 21.7105,
//   U = 100 + 2 * 15 + 70 + 2 * 45 + 30 = 320;
// upstand beam, the same turned over: z_s = 60 - 21.7105;
// I-section h 80, web 20, top flange 60 x 15, bottom flange 40 x 20:
//   A = 900 + 900 + 800 = 2600, z_s = (900 * 7.5 + 900 * 37.5 + 800 * 70) / 2600
//   = 37.1154, U = 60 + 30 + 40 + 90 + 20 + 40 + 40 = 320.
const Standard_Case STANDARD[] = {
    {"rectangle", SECTION_RECTANGLE, 60, 30, 15, 100, 15, 100, 1800, 180, 30},
    {"slab", SECTION_SLAB, 20, 100, 5, 50, 5, 50, 2000, 240, 10},
    {"slab_stored_30", SECTION_SLAB, 20, 30, 5, 50, 5, 50, 2000, 240, 10},
    {"slab_stored_500", SECTION_SLAB, 20, 500, 5, 50, 5, 50, 2000, 240, 10},
    {"t_beam", SECTION_T_BEAM, 60, 30, 15, 100, 0, 0, 2850, 320, 61875.0 / 2850.0},
    {"upstand", SECTION_UPSTAND, 60, 30, 0, 0, 15, 100, 2850, 320, 60.0 - 61875.0 / 2850.0},
    {"i_section", SECTION_I, 80, 20, 15, 60, 20, 40, 2600, 320, 96500.0 / 2600.0},
};

TEST(SectionValues, StandardSections)
{
    for (const Standard_Case &c : STANDARD) {
        SCOPED_TRACE(c.name);
        Model_Ptr m = New_Model();
        m->section_type = c.type;
        m->h = c.h;
        m->b = c.b;
        m->h_top = c.h_top;
        m->b_top = c.b_top;
        m->h_bottom = c.h_bottom;
        m->b_bottom = c.b_bottom;
        m->y_min = m->y_max = m->z_min = m->z_max = -7.0; // the extent is left alone
        Compute_Section_Values(m.get());
        EXPECT_NEAR(m->area, c.area, 1e-9);
        EXPECT_NEAR(m->circumference, c.circumference, 1e-9);
        EXPECT_NEAR(m->y_centroid, 0.0, 1e-9);
        EXPECT_NEAR(m->z_centroid, c.z_centroid, 1e-9);
        EXPECT_EQ(m->y_min, -7.0);
        EXPECT_EQ(m->z_max, -7.0);
    }
}

// A = pi (ra^2 - ri^2), U = 2 pi (ra + ri).
TEST(SectionValues, SolidAndHollowCircle)
{
    Model_Ptr m = New_Model();
    m->section_type = SECTION_CIRCLE;
    m->r_outer = 50.0;
    m->r_inner = 40.0;
    Compute_Section_Values(m.get());
    EXPECT_NEAR(m->area, 7853.98, 0.01);
    EXPECT_NEAR(m->circumference, 314.16, 0.01);
    EXPECT_EQ(m->y_centroid, 0.0);
    EXPECT_EQ(m->z_centroid, 0.0);
    m->hollow = 1;
    Compute_Section_Values(m.get());
    EXPECT_NEAR(m->area, 2827.43, 0.01);
    EXPECT_NEAR(m->circumference, 565.49, 0.01);
}

void Set_List(Point_List &list, std::vector<std::pair<double, double>> points, bool reverse)
{
    if (reverse)
        std::reverse(points.begin(), points.end());
    list.count = static_cast<int>(points.size());
    for (int i = 0; i < list.count; ++i) {
        list.entries[i].number = i + 1;
        list.entries[i].y = points[i].first;
        list.entries[i].z = points[i].second;
    }
}

// Square 0..100 less a square opening 40..60 (A 400, centroid 50, 50) and a
// rectangular opening 10..30 x 70..80 (A 200, centroid 20, 75):
// A = 10000 - 400 - 200 = 9400; y_s = (500000 - 20000 - 4000) / 9400;
// z_s = (500000 - 20000 - 15000) / 9400; U = 400 (openings not counted).
TEST(SectionValues, PolygonWithTwoOpeningsInEveryOrientation)
{
    for (int orientation = 0; orientation < 4; ++orientation) {
        SCOPED_TRACE(orientation);
        Model_Ptr m = New_Model();
        m->section_type = SECTION_POLYGON;
        Set_List(m->outline, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, orientation & 1);
        m->opening_count = 2;
        Set_List(m->openings[0], {{40, 40}, {60, 40}, {60, 60}, {40, 60}}, orientation & 2);
        Set_List(m->openings[1], {{10, 70}, {30, 70}, {30, 80}, {10, 80}}, !(orientation & 2));
        m->point_openings.count = 1; // point openings do not count
        m->point_openings.entries[0] = {1, 50, 10, 25.0};
        Compute_Section_Values(m.get());
        EXPECT_NEAR(m->area, 9400.0, 1e-9);
        EXPECT_NEAR(m->y_centroid, 476000.0 / 9400.0, 1e-9);
        EXPECT_NEAR(m->z_centroid, 465000.0 / 9400.0, 1e-9);
        EXPECT_NEAR(m->circumference, 400.0, 1e-9);
        EXPECT_EQ(m->y_min, 0.0);
        EXPECT_EQ(m->y_max, 100.0);
        EXPECT_EQ(m->z_min, 0.0);
        EXPECT_EQ(m->z_max, 100.0);
    }
}

TEST(SectionValues, PolygonWithoutNetAreaEndsAtZero)
{
    Model_Ptr m = New_Model();
    m->section_type = SECTION_POLYGON;
    Set_List(m->outline, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, false);
    m->opening_count = 1;
    Set_List(m->openings[0], {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
    m->area = m->circumference = m->y_centroid = m->z_centroid = 5.0;
    Compute_Section_Values(m.get());
    EXPECT_EQ(m->area, 0.0);
    EXPECT_EQ(m->circumference, 0.0);
    EXPECT_EQ(m->y_centroid, 0.0);
    EXPECT_EQ(m->z_centroid, 0.0);
    EXPECT_EQ(m->y_max, 10.0); // the extent comes from the outline all the same
}

TEST(SectionValues, DamagedListCountsStayInsideTheRecord)
{
    Model_Ptr m = New_Model();
    m->section_type = SECTION_POLYGON;
    m->outline.count = 100000;
    m->opening_count = 99;
    for (int k = 0; k < OPENING_CAPACITY; ++k)
        m->openings[k].count = -3;
    Compute_Section_Values(m.get()); // all points 0: no area
    EXPECT_EQ(m->area, 0.0);
}

} // namespace
