// Tests of the base reinforcement given as bars: face areas, layer axis
// distances, centroid distance of the bars, least spacing, meshes, plate
// bars by spacing and the base shear reinforcement. Bar areas from
// A = pi d^2 / 4; clear distance of the layers max(k1 d, 2 cm), EN 1992-1-1,
// 8.2 (2), with the recommended k1 = 1.
#include <gtest/gtest.h>

#include "beton_ec2/querschnitt/base_reinforcement.h"
#include "beton_ec2/querschnitt/derived_values.h"
#include "model_fixture.h"

namespace {

const double A16 = 2.0106193; // one bar of 16 mm, cm2

Model_Ptr Rectangle_30()
{
    Model_Ptr m = New_Model();
    m->uniaxial = 1;
    m->section_type = SECTION_RECTANGLE;
    m->b = 30.0;
    m->h = 60.0;
    m->d_side = 5.0;
    for (int f = 0; f < 2; ++f)
        for (int k = 0; k < BAR_LAYERS; ++k)
            m->bar_free_diameter[f][k] = -1.0;
    m->stirrup_free_diameter = -1.0;
    m->bar_distance[0][0] = 5.0;
    m->bar_distance[1][0] = 4.0;
    TOP_FACE_IS_PLATE = BOTTOM_FACE_IS_PLATE = 0;
    return m;
}

TEST(BaseReinforcement, OneLayerOfThreeBars)
{
    Model_Ptr m = Rectangle_30();
    m->bar_count[0][0] = 3;
    m->bar_diameter[0][0] = 7; // 16 mm
    Model_Derive_Base_Reinforcement(m.get());
    EXPECT_NEAR(m->face_area[0], 3 * A16, 1e-6);
    EXPECT_NEAR(m->layer_bar_spacing[0], 10.0, 1e-12); // w = 30 - 2 x 5 = 20 over 2 gaps
    EXPECT_EQ(m->d_bottom, 5.0);
    EXPECT_EQ(m->face_area[1], 0.0);
    EXPECT_EQ(m->d_top, 4.0); // no top bars: the entered distance
    EXPECT_EQ(m->bar_free_diameter[0][0], 16.0);
}

TEST(BaseReinforcement, TwoLayersAndAnEmptyLayerEndsTheFace)
{
    Model_Ptr m = Rectangle_30();
    m->bar_count[0][0] = 3;
    m->bar_diameter[0][0] = 7;
    m->bar_count[0][1] = 3;
    m->bar_diameter[0][1] = 7;
    m->bar_count[0][3] = 5; // behind the empty layer 2: not counted
    m->bar_diameter[0][3] = 7;
    m->bar_distance[0][3] = 99.0;
    Model_Derive_Base_Reinforcement(m.get());
    EXPECT_NEAR(m->bar_distance[0][1], 5.0 + 3.6, 1e-12); // 1.6 + max(1.6, 2.0)
    EXPECT_EQ(m->bar_distance[0][3], 99.0);
    EXPECT_NEAR(m->face_area[0], 6 * A16, 1e-6);
    EXPECT_NEAR(m->d_bottom, 5.0 + 1.8, 1e-12);
}

TEST(BaseReinforcement, SingleBarSpreadsOverTheWholeWidth)
{
    Model_Ptr m = Rectangle_30();
    m->bar_count[1][0] = 1;
    m->bar_diameter[1][0] = 4;
    Model_Derive_Base_Reinforcement(m.get());
    EXPECT_EQ(m->layer_bar_spacing[1], 20.0);
}

TEST(BaseReinforcement, SlabBarsBySpacingAndMesh)
{
    Model_Ptr m = Rectangle_30();
    m->section_type = SECTION_SLAB;
    m->b = 100.0;
    TOP_FACE_IS_PLATE = BOTTOM_FACE_IS_PLATE = 1;
    m->bar_diameter[0][0] = 4; // 10 mm at 15 cm
    m->bar_spacing[0] = 15.0;
    m->mesh_on[1] = 1;
    m->mesh_type[1] = 0; // Q188
    m->bar_count[1][0] = 9;
    m->bar_diameter[1][0] = 9;
    Model_Derive_Base_Reinforcement(m.get());
    EXPECT_EQ(m->bar_count[0][0], 6);
    EXPECT_NEAR(m->face_area[0], 0.7853982 * 100.0 / 15.0, 1e-6); // 5.24
    EXPECT_EQ(m->bar_spacing[1], 15.0);
    EXPECT_EQ(m->bar_count[1][0], 6);
    EXPECT_EQ(m->face_area[1], 1.88);
    EXPECT_EQ(m->bar_diameter[1][0], 0); // the 6 mm wire
    EXPECT_EQ(m->bar_free_diameter[1][0], 6.0);

    // Per metre whatever width the slab's model keeps; the count covers that width.
    for (const double b : {30.0, 500.0}) {
        m->b = b;
        Model_Derive_Base_Reinforcement(m.get());
        EXPECT_NEAR(m->face_area[0], 0.7853982 * 100.0 / 15.0, 1e-6) << b;
        EXPECT_EQ(m->bar_count[0][0], static_cast<int>(b / 15.0)) << b;
        EXPECT_EQ(m->face_area[1], 1.88) << b;
    }

    m->bar_spacing[0] = 0.0;
    Model_Derive_Base_Reinforcement(m.get());
    EXPECT_EQ(m->bar_count[0][0], 0);
    EXPECT_EQ(m->face_area[0], 0.0);
}

TEST(BaseReinforcement, LinksAndCircle)
{
    Model_Ptr m = Rectangle_30();
    m->stirrup_diameter = 2; // 8 mm, 2 legs at 20 cm: 0.5027 x 2 / 20 x 100
    m->stirrup_legs = 2;
    m->stirrup_spacing = 20.0;
    Model_Derive_Base_Reinforcement(m.get());
    EXPECT_NEAR(m->base_shear_reinforcement, 5.0265, 1e-4);

    Model_Ptr c = Rectangle_30();
    c->section_type = SECTION_CIRCLE;
    c->bar_count[0][0] = 8;
    c->bar_diameter[0][0] = 8; // 20 mm
    c->stirrup_legs = 4;
    Model_Derive_Base_Reinforcement(c.get());
    EXPECT_NEAR(c->face_area[0], 25.1327, 1e-4);
    EXPECT_EQ(c->stirrup_legs, 2);
    EXPECT_EQ(c->face_area[1], 0.0); // solid circle: no inner face
}

} // namespace
