// Tests of the reinforcement-choice values: provided areas, counts from
// spacings and spacings from counts, widths, required axis distances, the
// clean-up by section type, biaxial group rows and the provided link,
// torsion and flange amounts. Bar areas from A = pi d^2 / 4.
#include <gtest/gtest.h>

#include <cmath>

#include "beton_ec2/querschnitt/choice_values.h"
#include "nad/nad_ec2.h"
#include "nad/nad_set.h"
#include "model_fixture.h"

namespace {

Model_Ptr Choice_Model(int type)
{
    Model_Ptr m = New_Model();
    m->uniaxial = 1;
    m->section_type = type;
    m->b = 30.0;
    m->h = 60.0;
    for (auto &row : m->choice_free_diameter)
        for (double &d : row)
            d = -1.0;
    m->link_free_diameter = m->torsion_link_free_diameter = m->torsion_bar_free_diameter = -1.0;
    m->flange_free_diameter[0] = m->flange_free_diameter[1] = -1.0;
    return m;
}

// Per metre whatever width the slab's model keeps (the page sets 100 cm);
// a Q188 mesh on the top face gives 1.88 cm2/m.
TEST(ChoiceValues, SlabTableBySpacing)
{
    for (const double b : {100.0, 30.0, 500.0}) {
        SCOPED_TRACE(b);
        Model_Ptr m = Choice_Model(SECTION_SLAB);
        m->b = b;
        m->choice_rows[0] = 2;
        m->choice_diameter[0][0] = 4; // 10 mm at 15 cm
        m->choice_distance[0][0] = 15.0;
        m->choice_diameter[0][1] = 5; // 12 mm at 30 cm
        m->choice_distance[0][1] = 30.0;
        m->choice_mesh_on[1] = 1;
        m->choice_mesh_type[1] = 0; // Q188
        Model_Derive_Choice_Values(m.get());
        EXPECT_EQ(m->choice_bars[0][0], 6);
        EXPECT_EQ(m->choice_bars[0][1], 3);
        EXPECT_NEAR(m->choice_area[0], 0.7853982 * 100 / 15 + 1.1309734 * 100 / 30, 1e-6); // 9.01
        EXPECT_EQ(m->choice_min_spacing[0], 15.0);
        EXPECT_EQ(m->choice_width[0], 100.0);
        EXPECT_NEAR(m->choice_area[1], 1.88, 1e-9);
    }
}

TEST(ChoiceValues, RectangleBottomTableByCount)
{
    Model_Ptr m = Choice_Model(SECTION_RECTANGLE);
    m->side_cover = 3.0;
    m->link_diameter = 2; // 8 mm, 2 legs at 20 cm
    m->link_legs = 2;
    m->link_spacing = 20.0;
    m->choice_rows[0] = 1;
    m->choice_bars[0][0] = 4;
    m->choice_diameter[0][0] = 7; // 16 mm
    m->choice_cover[0] = 3.0;
    m->d_bottom = 5.5;
    m->exposure_on = 1;
    m->exposure_corrosion[0] = 4;
    m->exposure_attack[0] = 2;
    // Recommended annex values of EN 1992-1-1, 4.4.1 for XC3: c_min,dur 25
    // mm (Table 4.4N, S4), no additions, Delta c_dev 10 mm.
    Nad_Ec2_Params kept = *Nad_Ec2();
    Nad_Ec2_Params *p = Nad_Ec2();
    p->base_number = 0;
    p->c_min_dur[4] = 2.5;
    p->delta_c_dur_gamma[4] = 0.0;
    p->delta_c_dur_st = p->delta_c_dur_add = 0.0;
    p->delta_c_dev = 1.0;
    Model_Derive_Choice_Values(m.get());
    *Nad_Ec2() = kept;
    // The cover of the exposure classes for the 16 mm bar and the 8 mm link,
    // in mm: durability 25 + 10 = 35; bond 16 + 10 = 26 taken to the link
    // surface 26 - 8 - 8 = 10, links 8 + 10 = 18; c_nom = 35 mm.
    EXPECT_NEAR(m->choice_cover_required[0], 35.0, 1e-9);
    EXPECT_EQ(m->choice_cover_required[1], 0.0); // no classes on the top face
    EXPECT_NEAR(m->choice_width[0], 30 - 2 * (0.8 + 3.0) - 1.6, 1e-12); // 20.8
    EXPECT_NEAR(m->choice_distance[0][0], 20.8 / 3, 1e-12);
    EXPECT_NEAR(m->choice_area[0], 4 * 2.0106193, 1e-6);
    EXPECT_NEAR(m->choice_axis_distance[0], 4.6, 1e-12); // 0.8 + 0 + 0.8 + 3.0
    EXPECT_EQ(m->choice_face_distance[0], 5.5);
    EXPECT_NEAR(m->provided_link_area, 2 * 0.5026548 / 20 * 100, 1e-6);
}

TEST(ChoiceValues, SingleBarTakesTheWholeWidth)
{
    Model_Ptr m = Choice_Model(SECTION_RECTANGLE);
    m->choice_rows[1] = 1;
    m->choice_bars[1][0] = 1;
    m->choice_diameter[1][0] = 4;
    Model_Derive_Choice_Values(m.get());
    EXPECT_NEAR(m->choice_distance[1][0], 30.0 - 1.0, 1e-12);
}

// Four 16 mm bars in a web 8 cm wide do not fit between its covers and
// links: w = 8 - 2 (0.8 + 3.0) - 1.6 = -1.2 cm. They leave no spacing (0,
// not -0.4 cm), which the input file holds and its read takes.
TEST(ChoiceValues, BarsThatDoNotFitLeaveNoSpacing)
{
    Model_Ptr m = Choice_Model(SECTION_RECTANGLE);
    m->b = 8.0;
    m->link_diameter = 2; // 8 mm, 2 legs at 20 cm
    m->link_legs = 2;
    m->link_spacing = 20.0;
    m->side_cover = 3.0;
    m->choice_rows[0] = 1;
    m->choice_bars[0][0] = 4;
    m->choice_diameter[0][0] = 7; // 16 mm
    Model_Derive_Choice_Values(m.get());
    EXPECT_NEAR(m->choice_width[0], -1.2, 1e-12);
    EXPECT_EQ(m->choice_distance[0][0], 0.0);
    EXPECT_NEAR(m->choice_area[0], 4 * 2.0106193, 1e-6);
}

TEST(ChoiceValues, CleanUpOfSolidCircleAndTBeamFlangeTable)
{
    Model_Ptr c = Choice_Model(SECTION_CIRCLE);
    c->r_outer = 30.0;
    c->choice_rows[1] = 2;
    c->choice_bars[1][0] = 5;
    c->choice_mesh_on[0] = 1;
    c->flange_spacing[0] = 10.0;
    Model_Derive_Choice_Values(c.get());
    EXPECT_EQ(c->choice_rows[1], 0);
    EXPECT_EQ(c->choice_mesh_on[0], 0);
    EXPECT_EQ(c->flange_spacing[0], 0.0);
    EXPECT_EQ(c->choice_area[1], 0.0);

    Model_Ptr t = Choice_Model(SECTION_T_BEAM);
    t->b_top = 100.0;
    t->choice_rows[2] = 1;
    t->choice_diameter[2][0] = 4;
    t->choice_distance[2][0] = 10.0;
    Model_Derive_Choice_Values(t.get());
    EXPECT_EQ(t->choice_bars[2][0], 7); // (100 - 30) / 10
    EXPECT_NEAR(t->choice_area[2], 0.7853982 * 70 / 10, 1e-6);
    EXPECT_EQ(t->choice_axis_distance[2], 0.0);
    EXPECT_EQ(t->choice_face_distance[2], 0.0);
}

TEST(ChoiceValues, RowCountsAreBoundedByTheirTables)
{
    Model_Ptr m = Choice_Model(SECTION_RECTANGLE);
    m->choice_rows[0] = 64; // uniaxial tables hold 10 entries
    m->choice_rows[1] = -5;
    for (int k = 0; k < BAR_LAYERS; ++k) {
        m->choice_bars[0][k] = 1;
        m->choice_diameter[0][k] = 4;
    }
    m->choice_bars[3][0] = 50; // row 3 belongs to no uniaxial table
    Model_Derive_Choice_Values(m.get());
    EXPECT_NEAR(m->choice_area[0], 10 * 0.7853982, 1e-6);
    EXPECT_EQ(m->choice_area[1], 0.0);

    Model_Ptr b = Choice_Model(SECTION_POLYGON);
    b->uniaxial = 0;
    b->group_count = b->choice_rows[0] = 1000; // biaxial: at most 64 rows
    b->choice_bars[63][0] = 2;
    b->choice_diameter[63][0] = 4;
    Model_Derive_Choice_Values(b.get());
    EXPECT_NEAR(b->choice_area[63], 2 * 0.7853982, 1e-6);
}

TEST(ChoiceValues, BiaxialLineReinforcementActsAsOneBar)
{
    Model_Ptr m = Choice_Model(SECTION_RECTANGLE);
    m->uniaxial = 0;
    m->reinforcement_variant = 1;
    m->group_count = 4;
    m->d_bottom = 6;
    m->d_right = 5;
    m->d_top = 4;
    m->d_left = 3;
    m->choice_rows[0] = 1;
    m->choice_bars[0][0] = 8;
    m->choice_diameter[0][0] = 5; // 8 x 12 mm = 9.05 cm2
    m->choice_cover[0] = 3.0;
    Model_Derive_Choice_Values(m.get());
    double d = 2 * std::sqrt(m->choice_area[0] / M_PI);
    EXPECT_NEAR(m->choice_area[0], 9.0478, 1e-4);
    EXPECT_NEAR(d, 3.394, 1e-3);
    EXPECT_NEAR(m->choice_axis_distance[0], d / 2 + 3.0, 1e-12);
    EXPECT_EQ(m->choice_face_distance[0], 6.0);
    EXPECT_EQ(m->choice_face_distance[1], 5.0);
    EXPECT_EQ(m->choice_face_distance[2], 4.0);
    EXPECT_EQ(m->choice_face_distance[3], 3.0);
}

// A position switched to biaxial design keeps the one-row count of the
// uniaxial default tables; the group table shows a row for each of the four
// corner groups, and every group with bars gets its provided area.
// Hand values: 4 x 20 mm = 4 x 3.1416 = 12.566 cm2, 2 x 10 mm =
// 2 x 0.7854 = 1.571 cm2; axis distance of group 2: 1.0/2 + 3.0 = 3.5 cm.
TEST(ChoiceValues, BiaxialRowsAreTheGroupsOfTheSection)
{
    Model_Ptr m = Choice_Model(SECTION_RECTANGLE);
    m->uniaxial = 0;
    m->reinforcement_variant = 0;
    m->group_count = 4;
    m->choice_rows[0] = 1;
    m->choice_bars[0][0] = 4;
    m->choice_diameter[0][0] = 8; // 20 mm
    m->choice_bars[1][0] = 2;
    m->choice_diameter[1][0] = 4; // 10 mm
    m->choice_cover[0] = 3.0;
    m->choice_area[3] = 99.0; // stale value of an earlier derivation
    Model_Derive_Choice_Values(m.get());
    EXPECT_EQ(m->choice_rows[0], 4);
    EXPECT_NEAR(m->choice_area[0], 12.566, 1e-3);
    EXPECT_NEAR(m->choice_area[1], 1.571, 1e-3);
    EXPECT_NEAR(m->choice_axis_distance[1], 3.5, 1e-12);
    EXPECT_EQ(m->choice_area[2], 0.0);
    EXPECT_EQ(m->choice_area[3], 0.0);

    m->group_count = 0; // a polygon without groups
    Model_Derive_Choice_Values(m.get());
    EXPECT_EQ(m->choice_rows[0], 0);
}

TEST(ChoiceValues, ProvidedTorsionAndFlangeAmounts)
{
    Model_Ptr m = Choice_Model(SECTION_T_BEAM);
    m->torsion_link_diameter = 4; // 10 mm at 10 cm, two legs
    m->torsion_link_spacing = 10.0;
    m->torsion_bar_count = 4;
    m->torsion_bar_diameter = 5;
    m->flange_diameter[0] = 4;
    m->flange_spacing[0] = 20.0;
    m->flange_spacing[1] = 20.0; // no bottom flange on a T-beam
    Model_Derive_Choice_Values(m.get());
    EXPECT_NEAR(m->provided_torsion_link_area, 15.708, 1e-3);
    EXPECT_NEAR(m->provided_torsion_bar_area, 4 * 1.1309734, 1e-6);
    EXPECT_NEAR(m->provided_flange_area[0], 0.7853982 / 20 * 100, 1e-6);
    EXPECT_EQ(m->provided_flange_area[1], 0.0);
}

} // namespace
