// Tests of the section comparison: tolerances, the base reinforcement of
// both faces, polygons and the reinforcement groups of biaxial design.
#include <gtest/gtest.h>

#include "model_fixture.h"
#include "beton_ec2/querschnitt/model_compare.h"

namespace {

// A rectangle 30 x 50 cm with 5 cm axis distances and bottom and top areas.
void Rectangle(Section_Model *m)
{
    m->section_type = SECTION_RECTANGLE;
    m->uniaxial = 1;
    m->h = 50.0;
    m->b = 30.0;
    m->d_top = m->d_bottom = 5.0;
    m->base_on = 1;
    m->face_area[0] = 12.0;
    m->face_area[1] = 4.0;
    m->group_count = 3;
    for (int k = 0; k < 3; ++k) {
        m->groups[k].number = k + 1;
        m->groups[k].fire_temperature = 500.0;
    }
}

} // namespace

TEST(ModelCompare, TolerancesAndTheFieldsOfBothFaces)
{
    Model_Ptr a = New_Model(), b = New_Model();
    Rectangle(a.get());
    EXPECT_EQ(Model_Compare(a.get(), a.get()), 1);
    EXPECT_EQ(Model_Compare(a.get(), nullptr), 0);

    struct Case {
        const char *what;
        void (*change)(Section_Model *);
        int same;
    } const cases[] = {
        {"h + 0.005 cm", [](Section_Model *m) { m->h += 0.005; }, 1},
        {"h + 0.02 cm", [](Section_Model *m) { m->h += 0.02; }, 0},
        {"t_right + 0.02 cm", [](Section_Model *m) { m->t_right += 0.02; }, 0},
        {"hollow", [](Section_Model *m) { m->hollow = 1; }, 0},
        // The bottom face's base reinforcement counts as the top face's does.
        {"face_area[0]", [](Section_Model *m) { m->face_area[0] += 1.0; }, 0},
        {"face_area[1]", [](Section_Model *m) { m->face_area[1] += 1.0; }, 0},
        {"bar_spacing[0]", [](Section_Model *m) { m->bar_spacing[0] = 15.0; }, 0},
        {"mesh_type[0]", [](Section_Model *m) { m->mesh_type[0] = 2; }, 0},
        {"bar layer count", [](Section_Model *m) { m->bar_count[0][3] = 2; }, 0},
        {"bar layer distance", [](Section_Model *m) { m->bar_distance[1][0] = 4.0; }, 0},
        {"stirrup_spacing", [](Section_Model *m) { m->stirrup_spacing = 20.0; }, 0},
        {"max_reinforcement_ratio", [](Section_Model *m) { m->max_reinforcement_ratio = 4.0; }, 0},
        // Uniaxial design: the groups are not part of the section.
        {"uniaxial group", [](Section_Model *m) { m->groups[2].fire_temperature += 5.0; }, 1},
        // Outside the section part.
        {"concrete class", [](Section_Model *m) { m->concrete_class = 4; }, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        *b = *a;
        c.change(b.get());
        EXPECT_EQ(Model_Compare(a.get(), b.get()), c.same);
        EXPECT_EQ(Model_Compare(b.get(), a.get()), c.same);
    }
}

// Biaxial design compares the groups: group 3's fire temperature 5 degrees
// apart is another section.
TEST(ModelCompare, GroupsOfBiaxialDesign)
{
    Model_Ptr a = New_Model(), b = New_Model();
    Rectangle(a.get());
    a->uniaxial = 0;
    *b = *a;
    EXPECT_EQ(Model_Compare(a.get(), b.get()), 1);
    b->groups[2].fire_temperature += 5.0;
    EXPECT_EQ(Model_Compare(a.get(), b.get()), 0);
    b->groups[2].fire_temperature = a->groups[2].fire_temperature + 0.005;
    EXPECT_EQ(Model_Compare(a.get(), b.get()), 1);
    b->groups[1].rank = 2;
    EXPECT_EQ(Model_Compare(a.get(), b.get()), 0);
}

// Polygons: the lists in use and the reversed flags of the outline and the
// openings in use; lists beyond the counts do not count.
TEST(ModelCompare, PolygonListsAndFlags)
{
    Model_Ptr a = New_Model(), b = New_Model();
    a->section_type = SECTION_POLYGON;
    a->uniaxial = 1;
    a->outline.count = 3;
    a->outline.entries[1].y = 100.0;
    a->outline.entries[2].z = 100.0;
    a->opening_count = 1;
    a->openings[0].count = 3;
    a->openings[0].entries[0].y = 10.0;
    *b = *a;
    EXPECT_EQ(Model_Compare(a.get(), b.get()), 1);
    b->openings[1].count = 4; // not in use
    b->reversed[2] = 1;
    EXPECT_EQ(Model_Compare(a.get(), b.get()), 1);
    b->reversed[1] = 1;
    EXPECT_EQ(Model_Compare(a.get(), b.get()), 0);
    *b = *a;
    b->openings[0].entries[0].y += 0.02;
    EXPECT_EQ(Model_Compare(a.get(), b.get()), 0);
    *b = *a;
    b->line_group_count = 1;
    EXPECT_EQ(Model_Compare(a.get(), b.get()), 0);
}
