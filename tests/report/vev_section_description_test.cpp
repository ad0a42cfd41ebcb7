// The section part of the input log: type lines, axis distances, base
// reinforcement, the polygon table with each group's values once, and the
// group table of the biaxial design.
#include <gtest/gtest.h>

#include <string>

#include "beton_ec2/querschnitt/derived_values.h"
#include "report/vev_section_description.h"
#include "tests/report/report_fixture.h"
#include "tests/support/global_state.h"

namespace {

// Checks the German section text against literal expected lines. Each test starts from the bending
// rectangle, directly or through the polygon builder, sets the model fields that its lines show,
// and then runs the description into a captured stream. Most tests go through Describe and search
// the text for complete lines, because other lines surround them. The fixture resets the shared
// report globals before each test, so no setting from one test reaches the next.
class Section_Description : public ::testing::Test {
  protected:
    void SetUp() override
    {
        Reset_Report_Globals();
        TOP_FACE_IS_PLATE = BOTTOM_FACE_IS_PLATE = 0;
    }
};

// The shear and water-tightness flags stay 0 here, as does the unnamed argument before fixed. A
// test that needs one of them has to call Vev_Section_Description itself, as the equivalent
// rectangle test does.
std::string Describe(const Section_Model *m, int extra = 0, int ranks = 0, int crack = 0, int fixed = 0)
{
    Captured_Stream out;
    Vev_Section_Description(m, out.get(), extra, ranks, 0, crack, 0, 0, fixed);
    // The text block has to be ended before the capture is read, so that the closing output is
    // part of the returned text.
    Vev_End_Text(out.get());
    return out.Text();
}

TEST_F(Section_Description, RectangleWithoutBaseReinforcement)
{
    Model_Ptr m = Bending_Rectangle();
    m->d_top = 4.0;
    m->d_bottom = 5.5;
    m->max_reinforcement_ratio = 4.0;
    // Compares the whole text instead of searching in it, so a stray base reinforcement line or a
    // side distance would fail here.
    EXPECT_EQ(Text_Of([&](FILE *s) { Vev_Section_Description(m.get(), s, 0, 1, 0, 0, 0, 0, 0); }),
              " Rechteck: h = 60.0 cm, b = 30.0 cm\n"
              " Achsabstände: d╬\\o╬r = 4.0 cm, d╬\\u╬r = 5.5 cm\n"
              " max. Bewehrungsgrad ╦╬\\s╬r = 4.00%\n");
    // The third distance joins the line only once the side value is set; the comparison above has
    // no such part.
    m->d_side = 4.0;
    EXPECT_NE(Describe(m.get()).find(" Achsabstände: d╬\\o╬r = 4.0 cm, d╬\\u╬r = 5.5 cm, d╬\\s╬r = 4.0 cm\n"),
              std::string::npos);
    Captured_Stream out;
    // A null stream has to be accepted even with every optional part switched on.
    Vev_Section_Description(m.get(), nullptr, 1, 1, 1, 1, 1, 1, 1);
    EXPECT_EQ(out.Text(), "");
}

TEST_F(Section_Description, CircleAxisDistanceOnTheTypeOrAreaLine)
{
    Model_Ptr m = Bending_Rectangle();
    m->section_type = SECTION_CIRCLE;
    m->r_outer = 25.0;
    m->d_outer = 5.0;
    std::string text = Describe(m.get());
    EXPECT_NE(text.find(" Vollkreis: r = 25.0 cm, Achsabstand:  d╬\\a╬r = 5.0 cm\n"), std::string::npos) << text;
    m->hollow = 1;
    m->r_inner = 15.0;
    m->d_inner = 4.0;
    // Both values belong to the ring: pi * (25² - 15²) = 1256.6 cm², and the circumference counts
    // both edges, 2 * pi * (25 + 15) = 251.3 cm.
    m->area = 1256.6;
    m->circumference = 251.3;
    // With the extra flag the area line is printed and carries both axis distances, so the type
    // line must end right after the inner radius.
    text = Describe(m.get(), 1);
    EXPECT_NE(text.find(" Kreisring: r╬\\a╬r = 25.0 cm, r╬\\i╬r = 15.0 cm\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" Querschnittsfläche, Umfang: A╬\\c╬r = 1256.6 cm², U╬\\c╬r = 251.3 cm, "
                        "Achsabstände:  d╬\\a╬r = 5.0 cm, d╬\\i╬r = 4.0 cm\n"),
              std::string::npos)
        << text;
}

TEST_F(Section_Description, SevenBarKindsBreakTheBaseLine)
{
    Model_Ptr m = Bending_Rectangle();
    m->base_on = 1;
    m->base_as_bars = 1;
    for (int k = 0; k < 7; ++k) {
        // First index 1 is the top face (so) and 0 the bottom face (su). The diameter is stored as
        // a table index, not in millimetres.
        m->bar_count[1][k] = 2;
        m->bar_diameter[1][k] = 4; // 10 mm
    }
    m->bar_count[0][0] = 3;
    m->bar_diameter[0][0] = 7; // 16 mm
    // 14 bars of 0.785 cm² give 10.99, and 3 bars of 2.01 cm² give 6.03.
    m->face_area[1] = 10.99;
    m->face_area[0] = 6.03;
    std::string text = Describe(m.get());
    EXPECT_NE(text.find(" Grundbewehrung: A╬\\so0╬r = 2 î10+2 î10+2 î10+2 î10+2 î10+2 î10+2 î10 = 10.99 cm²,\n"
                        "   A╬\\su0╬r = 3 î16 = 6.03 cm²\n"),
              std::string::npos)
        << text;
    // Fewer than six kinds stay on the line; links follow on the next line.
    m->bar_count[1][6] = m->bar_count[1][5] = 0;
    // Two legs of 0.503 cm² every 20 cm give 2 * 0.503 * 100 / 20 = 5.03 cm²/m.
    m->base_shear_reinforcement = 5.03;
    m->stirrup_diameter = 2; // 8 mm
    m->stirrup_spacing = 20.0;
    m->stirrup_legs = 2;
    text = Describe(m.get());
    // The top area is still 10.99 although only five kinds are left, which would add up to 7.85:
    // the printed area comes from face_area and is not summed from the bars.
    EXPECT_NE(text.find("2 î10+2 î10+2 î10+2 î10+2 î10 = 10.99 cm², A╬\\su0╬r = 3 î16 = 6.03 cm²,\n"
                        "   a╬\\sbv0╬r = î8 / 20.0 = 5.03 cm²/m (2-schnittig)\n"),
              std::string::npos)
        << text;
}

// Builds a triangle with one group of two bars and one line group. Points are numbered 1 to 6
// throughout, so each table row can be found by its number, and the two groups have different as0
// and as1, so a test can tell whose values were printed. Equal arguments make both share one group
// number.
Model_Ptr Polygon_With_Groups(int first_number, int second_number)
{
    Model_Ptr m = Bending_Rectangle();
    m->section_type = SECTION_POLYGON;
    m->uniaxial = 0;
    m->outline.count = 3;
    // Gives the corners (0, 0), (10, 20) and (20, 0).
    for (int k = 0; k < 3; ++k)
        m->outline.entries[k] = {k + 1, 10.0 * k, 20.0 * (k % 2), 0.0};
    m->bar_group_count = 1;
    m->bar_groups[0].count = 2;
    m->bar_groups[0].entries[0] = {4, 5.0, 5.0, 16.0};
    m->bar_groups[0].entries[1] = {5, 15.0, 5.0, 16.0};
    m->bar_groups[0].group_number = first_number;
    m->bar_groups[0].as0 = 1.5;
    m->bar_groups[0].as1 = 9.25;
    m->line_group_count = 1;
    m->line_groups[0].count = 1;
    m->line_groups[0].entries[0] = {6, 10.0, 15.0, 0.0};
    m->line_groups[0].group_number = second_number;
    m->line_groups[0].as0 = 7.0;
    m->line_groups[0].as1 = 8.0;
    return m;
}

TEST_F(Section_Description, PolygonShowsEachGroupsValuesOnce)
{
    // Bars and line share number 3, so only the values of the bar group, which comes first, may
    // appear.
    Model_Ptr m = Polygon_With_Groups(3, 3);
    std::string text = Describe(m.get(), 0, 1);
    EXPECT_EQ(Count(text, "    1.50"), 1u) << text;
    EXPECT_EQ(Count(text, "    9.25"), 1u) << text;
    EXPECT_EQ(text.find("    7.00"), std::string::npos) << text; // group 3 is shown already
    EXPECT_NE(text.find(" ╬{╬L}4        5.0     5.0  E   3        1.50    9.25  0 \n"), std::string::npos) << text;
    // The second bar of the group keeps its group number but leaves the value columns blank.
    EXPECT_NE(text.find(" 5       15.0     5.0  E   3    \n"), std::string::npos) << text;
    EXPECT_NE(text.find(" 6       10.0    15.0  L   3    \n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n 1        0.0     0.0  B \n 2       10.0    20.0  B "), std::string::npos) << text;
    // With ranks the sentence always names rank 0; without ranks and
    // without a group 0 it ends after the first sentence.
    EXPECT_NE(text.find("gelten jeweils für die gesamte Gruppe. Rang 0: Bewehrung wird ignoriert.\n"),
              std::string::npos);
    text = Describe(m.get(), 0, 0);
    EXPECT_NE(text.find("gelten jeweils für die gesamte Gruppe.\n"), std::string::npos) << text;
    // Now a group 0 exists, so the sentence has to name it beside rank 0.
    m = Polygon_With_Groups(0, 2);
    text = Describe(m.get(), 0, 1, 1);
    EXPECT_NE(text.find(" Polygon: Angaben A╬\\s0╬r, A╬\\s1╬r, Rng, î╬\\r╬r gelten jeweils für die gesamte Gruppe. "
                        "Gruppe 0, Rang 0: Bewehrung wird ignoriert.\n"),
              std::string::npos)
        << text;
}

// The polygon's equivalent rectangle (h and b of the file's rectangle
// fields, 60 x 30 cm) stands for the shear design alone: the crack and the
// water-tightness checks are not made on a polygon, so the line never
// names them, and without the shear design it is not printed at all.
TEST_F(Section_Description, PolygonEquivalentRectangleOnlyForTheShearDesign)
{
    // Shear is the only flag that decides: the line stays the same when the other two are added
    // and is missing whenever shear is 0.
    const struct {
        int shear, crack, tightness;
        const char *line; // null: no equivalent rectangle
    } cases[] = {
        {1, 0, 0, " Ersatzquerschnitt (Rechteck) für die Schubbemessung: h = 60.0 cm, b = 30.0 cm\n"},
        {1, 1, 1, " Ersatzquerschnitt (Rechteck) für die Schubbemessung: h = 60.0 cm, b = 30.0 cm\n"},
        {0, 1, 0, nullptr},
        {0, 0, 1, nullptr},
        {0, 1, 1, nullptr},
    };
    Model_Ptr m = Polygon_With_Groups(1, 2);
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.shear << c.crack << c.tightness);
        Captured_Stream out;
        Vev_Section_Description(m.get(), out.get(), 0, 1, c.shear, c.crack, c.tightness, 0, 0);
        Vev_End_Text(out.get());
        const std::string text = out.Text();
        if (c.line)
            EXPECT_NE(text.find(c.line), std::string::npos) << text;
        else
            EXPECT_EQ(text.find("Ersatzquerschnitt"), std::string::npos) << text;
        EXPECT_EQ(text.find("den Rissnachweis"), std::string::npos) << text;
        EXPECT_EQ(text.find("den Dichtigkeitsnachweis"), std::string::npos) << text;
    }
}

TEST_F(Section_Description, GroupTableOfTheBiaxialDesign)
{
    Model_Ptr m = Bending_Rectangle();
    m->uniaxial = 0;
    // The variant is stored from zero and printed from one, so 2 appears as variant 3.
    m->reinforcement_variant = 2;
    m->group_count = 3;
    m->groups[0] = {1, 1, 7, -10.0, 5.0, 2.0, 0.0, 0.0, -1.0, 0.0};
    // The leading 0 drops the group. The entry after it is still printed as number 3, so numbers
    // follow the array position and are not closed up.
    m->groups[1] = {0, 1, 7, 10.0, 5.0, 2.0, 0.0, 0.0, -1.0, 0.0}; // dropped: not listed
    m->groups[2] = {2, 2, 8, 0.0, 55.0, 0.0, 12.5, 0.0, -1.0, 0.0};
    // The cells are plain with the governing value -2: a zero shows as 0.00.
    // Ranks in variable order show "-" except rank 0.
    std::string text = Describe(m.get(), 0, 1, 1, 0);
    EXPECT_NE(text.find(" Bewehrungsvariante 3: Einzelbewehrung (benutzerdefiniert)\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" 1      -10.0     5.0  1     2.00    0.00  -   16\n"), std::string::npos) << text;
    EXPECT_EQ(text.find(" 2       10.0"), std::string::npos) << text;
    EXPECT_NE(text.find(" 3        0.0    55.0  2     0.00   12.50  -   20\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Rng: Bemessungsreihenfolge der Bewehrungsgruppen lastfallweise variabel"), std::string::npos);
    EXPECT_NE(text.find(" Achsabstände für die Schubbemessung: d╬\\o╬r"), std::string::npos);
    // With a fixed order the rank is shown.
    text = Describe(m.get(), 0, 1, 1, 1);
    // Same row as before, but the rank column now shows 2 instead of the dash; the last column is
    // diameter index 8, printed as 20 mm.
    EXPECT_NE(text.find(" 3        0.0    55.0  2     0.00   12.50  2   20\n"), std::string::npos) << text;
}

} // namespace
