// Tests of the family export import of the general-section program (member
// 21): standard sections with their groups and load tables, polygons with
// their origin shift, reversed outlines and point openings, a polygon whose
// counts disagree with its section, and the extent of its section.
#include <iterator>

#include "didivaze/xziruri_group.h"
#include "didivaze/xziruri_section.h"
#include "tests/beton_bemessung/family_import_fixture.h"
#include "tests/support/message_boxes.h"

namespace {

void Expect_Points(const Point_List &list, const std::vector<std::vector<double>> &points)
{
    ASSERT_EQ(list.count, static_cast<int>(points.size()));
    for (int i = 0; i < list.count; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list.entries[i].number, i + 1);
        EXPECT_NEAR(list.entries[i].y, points[i][0], 1e-9);
        EXPECT_NEAR(list.entries[i].z, points[i][1], 1e-9);
        if (points[i].size() > 2) {
            EXPECT_NEAR(list.entries[i].value, points[i][2], 1e-9);
        }
    }
}

} // namespace

// A rectangle: face axis distances 3 and 6 are the top and bottom face,
// side axis distances 4 and 7 the left and right side; corner bars (section
// mode 1) give the line-reinforcement variant and the groups of the table;
// the bending row in N and N*mm (x 1000, x 1 000 000) in types 0, 6, 7, its
// N, M_y and M_z in type 1; the water-tightness table is never touched.
TEST_F(Family_Import, Member21RectangleGroupsAndLoadTables)
{
    Loads_Alloc_Table(model, 3, CHECK_TIGHTNESS);
    model->loads[CHECK_TIGHTNESS][2].m_y = 777.0;
    const Model_Snapshot before(*model);
    const std::string text = Export_Text(0, MODEL21_NEWEST_VERSION,
                                         " 50 0 0 30 0 0\n 3 6 4 7 1\n 0\n" +
                                             Member21_Rest(MODEL21_NEWEST_VERSION, Member21_Two_Groups()));
    ASSERT_EQ(Import(text), 0) << ::testing::PrintToString(Platform_Log_Lines());
    EXPECT_EQ(model->uniaxial, 0);
    EXPECT_EQ(model->section_type, SECTION_RECTANGLE);
    EXPECT_DOUBLE_EQ(model->b, 30.0);
    EXPECT_DOUBLE_EQ(model->h, 50.0);
    EXPECT_DOUBLE_EQ(model->d_top, 3.0);
    EXPECT_DOUBLE_EQ(model->d_bottom, 6.0);
    EXPECT_DOUBLE_EQ(model->d_left, 4.0);
    EXPECT_DOUBLE_EQ(model->d_right, 7.0);
    EXPECT_EQ(model->reinforcement_variant, 1);
    ASSERT_EQ(model->group_count, 2);
    const Reinforcement_Group &g = model->groups[1];
    EXPECT_EQ(g.rank, 2);
    EXPECT_EQ(g.diameter, 8); // 20 mm
    EXPECT_EQ(model->groups[0].diameter, 7); // 16 mm
    EXPECT_DOUBLE_EQ(g.as_min, 1.0);
    EXPECT_DOUBLE_EQ(g.as_max, 3.0);
    EXPECT_DOUBLE_EQ(g.fire_temperature, 700.0);
    EXPECT_EQ(model->torsion_on, 1); // |T| = 3 kNm in the bending list

    for (int type : {CHECK_BENDING, CHECK_SAFETY, CHECK_STRAIN}) {
        SCOPED_TRACE(type);
        ASSERT_EQ(model->load_count[type], 1);
        const Load_Combination &c = model->loads[type][0];
        EXPECT_DOUBLE_EQ(c.n, -300000.0);
        EXPECT_DOUBLE_EQ(c.m_y, 45000000.0);
        EXPECT_DOUBLE_EQ(c.m_z, -12000000.0);
        EXPECT_DOUBLE_EQ(c.v_y, 7000.0);
        EXPECT_DOUBLE_EQ(c.v_z, -9000.0);
        EXPECT_DOUBLE_EQ(c.t, 3000000.0);
    }
    EXPECT_EQ(model->load_count[CHECK_TIGHTNESS], 3);
    EXPECT_EQ(Model_Snapshot(*model).tables[CHECK_TIGHTNESS], before.tables[CHECK_TIGHTNESS]);
}

// A polygon whose lowest point lies at (10, 5) cm: every list moves so that
// it lies at (0, 0); a point opening of 0.0004 m2 is -4 cm2; the groups take
// rank and amounts of the member's table (line group numbers after the bar
// groups).
TEST_F(Family_Import, Member21PolygonShiftedToItsLowestPoint)
{
    const Polygon_Shape shape = {{{0.1, 0.05}, {1.1, 0.05}, {1.1, 1.05}, {0.1, 1.05}},
                                 {{{0.5, 0.45}, {0.5, 0.65}, {0.7, 0.65}, {0.7, 0.45}}},
                                 {{{0.3, 0.25}}},
                                 {{{0.3, 0.95}, {1.0, 0.95}}},
                                 {{0.6, 0.8}}};
    ASSERT_EQ(Import(Member21_Polygon_Export(shape, 0, 4.0e-4)), 0) << ::testing::PrintToString(Platform_Log_Lines());
    EXPECT_EQ(model->section_type, SECTION_POLYGON);
    EXPECT_EQ(model->group_count, 0);
    Expect_Points(model->outline, {{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    ASSERT_EQ(model->opening_count, 1);
    Expect_Points(model->openings[0], {{40, 40}, {40, 60}, {60, 60}, {60, 40}});
    ASSERT_EQ(model->bar_group_count, 1);
    Expect_Points(model->bar_groups[0], {{20, 20}});
    EXPECT_EQ(model->bar_groups[0].group_number, 1);
    EXPECT_EQ(model->bar_groups[0].rank, 1);
    EXPECT_DOUBLE_EQ(model->bar_groups[0].as0, 2.5);
    EXPECT_DOUBLE_EQ(model->bar_groups[0].as1, 7.0);
    ASSERT_EQ(model->line_group_count, 1);
    Expect_Points(model->line_groups[0], {{20, 90}, {90, 90}});
    EXPECT_EQ(model->line_groups[0].group_number, 2);
    EXPECT_EQ(model->line_groups[0].rank, 2);
    EXPECT_DOUBLE_EQ(model->line_groups[0].as1, 3.0);
    Expect_Points(model->point_openings, {{50, 75, -4.0}});
    // The section values of the shifted outline less the opening.
    EXPECT_NEAR(model->area, 10000.0 - 400.0, 1e-6);
    EXPECT_NEAR(model->y_max, 100.0, 1e-9);
}

// Outline flag 1 puts points 1 .. n-1 in reverse order: point i swaps with
// n - i for i = 1 .. (n + 1) / 2 - 1, point 0 stays. n = 3: 0 2 1; n = 4:
// 0 3 2 1; n = 5: 0 4 3 2 1.
TEST_F(Family_Import, Member21OutlineFlagReversesAllButTheFirstPoint)
{
    struct Case {
        Points outline;
        std::vector<std::vector<double>> model; // cm
    } const cases[] = {
        {{{0, 0}, {1, 0}, {0, 1}}, {{0, 0}, {0, 100}, {100, 0}}},
        {Unit_Square(), {{0, 0}, {0, 100}, {100, 100}, {100, 0}}},
        {{{0, 0}, {1, 0}, {1, 1}, {0.5, 1.5}, {0, 1}}, {{0, 0}, {0, 100}, {50, 150}, {100, 100}, {100, 0}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.outline.size());
        ASSERT_EQ(Import(Member21_Polygon_Export({c.outline, {}, {}, {}, {}}, 1)), 0);
        Expect_Points(model->outline, c.model);
        EXPECT_EQ(model->reversed[0], 1);
    }
}

// Counts that name two openings over a section of one: the import is
// refused, its refusal says why (the import's box shows it with the file),
// the model stays as it was, byte for byte.
TEST_F(Family_Import, Member21CountsBeyondTheSectionAreRefused)
{
    const Model_Snapshot before(*model);
    const Polygon_Shape shape = {Unit_Square(), {Square_Opening()}, {}, {}, {}};
    EXPECT_NE(Import(Member21_Polygon_Export(shape, 0, 2.0e-4, 2.0)), 0);
    EXPECT_TRUE(Model_Snapshot(*model) == before);
    EXPECT_STREQ(Family_Import_Refusal(), "Fehler: Gruppe 2 fehlt im Polygonquerschnitt (2 Gruppen)");
    Expect_Settings_Put_Back();
}

// Extent of a square 0 .. 1 m with an opening and a bar group: 0 .. 100 cm
// both ways, section factor 100 / 8 = 12.5; an empty outline group gives
// result 1 and zeros; counts beyond the section's groups result 1 with a
// message.
TEST_F(Member21_File, ExtentOfASquareAnEmptyOutlineAndMissingGroups)
{
    Set_Polygon(record.get(), {Unit_Square(), {Square_Opening()}, {{{0.5, 0.2}}}, {}, {}});
    ASSERT_EQ(Set_Ziruri_Polygon_Extent(record.get()), 0);
    const double extent[4] = {0.0, 100.0, 0.0, 100.0};
    for (int i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(record->polygon_extent[i], extent[i]) << i;
    EXPECT_DOUBLE_EQ(record->section_factor, 12.5);

    record->step_height = 3.0; // three bar groups over a section of one
    Platform_Log_Clear();
    EXPECT_EQ(Set_Ziruri_Polygon_Extent(record.get()), 1);
    EXPECT_EQ(Message_Boxes(), std::vector<std::string>{"Fehler: Gruppe 4 fehlt im Polygonquerschnitt"});
    for (double e : record->polygon_extent)
        EXPECT_EQ(e, 0.0);

    Ziruri_Free_Section(record->ziruri);
    record->ziruri = Ziruri_New_Section(0, 0);
    record->polygon_extent[1] = 5.0;
    EXPECT_EQ(Set_Ziruri_Polygon_Extent(record.get()), 1);
    for (double e : record->polygon_extent)
        EXPECT_EQ(e, 0.0);
}

// The general-section program's rows of DIN 1045 (7.88): the first set's
// moments (N, M_y, M_z, whose factor counts as 1.75 at 0.001 or below) and
// the third set (V_y, V_z, T) x 1.5 whatever their factors, its compression
// x 1.5 and x 1.0, the second set with its own factor, at least 1.0, and
// also at 1.0 where its own factor lies above and it may relieve, none at a
// factor of at most 0.001, in check types 0, 6 and 7; the fatigue list as it
// is. Row 1 (N -100, M_y 60, M_z -20; second set N -10, M_y 20, M_z 10 at
// 1.2, relieving M_z): N = 1.5 x -100 + 1.2 x -10 = -162 kN, M_y = 1.5 x 60
// + 1.2 x 20 = 114 kNm, M_z = 1.5 x -20 + 1.2 x 10 = -18 kNm; the second set
// at 1.0: -160, 110, -20; the first set's N at 1.0: -112 and -110 kN; V_y =
// 12, V_z = -9 kN, T = 6 kNm in each. Row 2: the second set of factor 0.4
// adds: with 1.0, M_y = 45 + 20 = 65 kNm. Row 3: a second set of factor 0
// is not added: M_y = 15 kNm.
TEST_F(Family_Import, Member21WorkingLoadsOfDin1045BecomeDesignForces)
{
    std::vector<Member21_Fragment> fragments = Member21_Fragments();
    Set_Item(&fragments, -1, "-1 0 1 1 -2 -3 2 0 2200\n"); // DIN 1045 (7.88), B25, BSt 500
    Set_Item(&fragments, 0,
             " 3\n 0 -100 60 -20 1.2 -10 20 10\n 1.75 8 -6 4\n 1\n"
             " 0 0 30 0 0.4 0 20 0\n 0 0 0 0\n 1\n"
             " 2.1 0 10 0 0 0 20 0\n 0 0 0 0\n 1\n");
    const std::string text = Export_Text(0, MODEL21_NEWEST_VERSION,
                                         " 50 0 0 30 0 0\n 3 6 4 7 1\n 0\n" +
                                             Member21_Rest(MODEL21_NEWEST_VERSION, fragments));
    ASSERT_EQ(Import(text), 0) << ::testing::PrintToString(Platform_Log_Lines());
    const struct {
        double n, m_y, m_z, v_y, v_z, t;
        const char *name;
    } rows[] = {
        {-162.0, 114.0, -18.0, 12.0, -9.0, 6.0, "1.5 × Satz 1 + 1.2 × Satz 2 (DIN 1045)"},
        {-160.0, 110.0, -20.0, 12.0, -9.0, 6.0, "1.5 × Satz 1 + 1 × Satz 2 (DIN 1045)"},
        {-112.0, 114.0, -18.0, 12.0, -9.0, 6.0, "1.5 × Satz 1 mit 1 × N + 1.2 × Satz 2"},
        {-110.0, 110.0, -20.0, 12.0, -9.0, 6.0, "1.5 × Satz 1 mit 1 × N + 1 × Satz 2"},
        {0.0, 65.0, 0.0, 0.0, 0.0, 0.0, "1.5 × Satz 1 + 1 × Satz 2 (DIN 1045)"},
        {0.0, 15.0, 0.0, 0.0, 0.0, 0.0, "1.5 × Gebrauchslast DIN 1045 (7.88)"},
    };
    for (int type : {CHECK_BENDING, CHECK_SAFETY, CHECK_STRAIN}) {
        ASSERT_EQ(model->load_count[type], static_cast<int>(std::size(rows)));
        for (size_t i = 0; i < std::size(rows); ++i) {
            SCOPED_TRACE(testing::Message() << "type " << type << ", row " << i);
            const Load_Combination &c = model->loads[type][i];
            EXPECT_NEAR(c.n, rows[i].n * 1000.0, 1e-6);
            EXPECT_NEAR(c.m_y, rows[i].m_y * 1.0e6, 1e-3);
            EXPECT_NEAR(c.m_z, rows[i].m_z * 1.0e6, 1e-3);
            EXPECT_NEAR(c.v_y, rows[i].v_y * 1000.0, 1e-6);
            EXPECT_NEAR(c.v_z, rows[i].v_z * 1000.0, 1e-6);
            EXPECT_NEAR(c.t, rows[i].t * 1.0e6, 1e-3);
            EXPECT_STREQ(c.name, rows[i].name);
        }
    }
    EXPECT_EQ(Family_Import_Notes(),
              (std::vector<std::string>{
                  "Schnittgrößen nach DIN 1045 (7.88) sind Gebrauchslasten; als Bemessungsschnittgrößen übernommen:",
                  "N, M_y, M_z = 1.5 × 1. Satz + eigener Faktor (mindestens 1.0) × 2. Satz; V_y, V_z, T = 1.5 × "
                  "V_y, V_z, T",
                  "Ständige und veränderliche Anteile sind in den Daten nicht getrennt; wo ein Anteil entlasten "
                  "kann, ist jede Lesart bemessen (EN 1990, Tabelle A1.2(B)):",
                  "- 1. Satz: N mit 1.0 (gamma_G,inf) neben 1.5: 1 Zeile",
                  "- 2. Satz mit 1.0 (gamma_G,inf) neben dem eigenen Faktor über 1.0: 1 Zeile",
                  "3 Zeilen ergeben 6 Lastkombinationen, benannt nach ihren Faktoren",
                  "(die Lastfälle der Gebrauchstauglichkeit, der Ermüdung und der Heißbemessung unverändert)",
              }));
}
