// model_21_polygon_test.cpp - the member-21 polygon section: the area and
// node-count check with hand-computed areas and node counts, the geometric
// check with one section per finding, the inside test on a ray through a
// vertex, the section extent and the whole-record check.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "beton/bemessung/model_21.h"
#include "beton/bemessung/model_21_polygon.h"
#include "frame/position_state.h"
#include "platform/log.h"
#include "tests/beton_bemessung/model_21_file_fixture.h"
#include "tests/support/message_boxes.h"

namespace {

class Member21_Polygon : public ::testing::Test {
protected:
    std::unique_ptr<Model21_Section> record{new Model21_Section()};

    void SetUp() override
    {
        REFRESH_MODE = 0;
        Platform_Log_Clear();
        Calc21_Init_Block(record.get());
    }
    void TearDown() override
    {
        Ziruri_Free_Section(record->ziruri);
        record->ziruri = nullptr;
    }

    // The last message box shown, or "" for none.
    static std::string Last_Message()
    {
        const auto boxes = Message_Boxes();
        return boxes.empty() ? std::string() : boxes.back();
    }
};

} // namespace

// Areas by hand (shoelace sums y1 z2 - y2 z1 over the edges): the unit
// square gives +2, the opening 0.4..0.6 m clockwise -0.08, so the concrete
// is (2 - 0.08) / 2 = 0.96 m2 with 4 + 4 = 8 nodes.
TEST_F(Member21_Polygon, AreaCheckOfOutlineOpeningsAndNodeCount)
{
    auto reversed = [](Points p) {
        std::reverse(p.begin(), p.end());
        return p;
    };
    Points run_3 = {{0.1, 0.1}, {0.2, 0.1}, {0.3, 0.1}};
    Points run_2 = {{0.1, 0.9}, {0.3, 0.9}};
    // 250 outline edges and two runs of 3 and 2 points: 250 + 4 + 2 = 256
    // nodes pass; one single bar more gives 257.
    Polygon_Shape at_limit{Circle(250, 0.5, 0.5, 0.5), {}, {}, {run_3, run_2}, {}};
    Polygon_Shape above_limit = at_limit;
    above_limit.bars = {{{0.5, 0.5}}};
    struct Case {
        const char *what;
        Polygon_Shape shape;
        int result;
        const char *message;
    } cases[] = {
        {"square with opening", {Unit_Square(), {Square_Opening()}, {}, {}, {}}, 0, ""},
        {"outline clockwise", {reversed(Unit_Square()), {}, {}, {}, {}}, 1,
         "Fehler: äußere Berandung - Fläche negativ"},
        {"opening counter-clockwise", {Unit_Square(), {reversed(Square_Opening())}, {}, {}, {}}, 1,
         "Fehler: Aussparung - Fläche positiv"},
        // Collinear points enclose nothing: a later division by A_c.
        {"collinear outline", {{{0, 0}, {1, 0}, {2, 0}}, {}, {}, {}, {}}, 1,
         "Fehler: äußere Berandung - Fläche negativ"},
        // 200 + 40 edges and 20 single bars.
        {"260 nodes", {Circle(200, 0.5, 0.5, 0.5), {Circle(40, 0.1, 0.5, 0.5, true)}, {Points(20, {0.2, 0.5})}, {}, {}},
         1, "Fehler: Anzahl Knoten 260 > 256"},
        {"256 nodes with runs", at_limit, 0, ""},
        {"257 nodes with runs", above_limit, 1, "Fehler: Anzahl Knoten 257 > 256"},
        // 3 x 3 cm = 9 cm2 of concrete, below the 10 cm2 of the standard shapes.
        {"9 cm2", {{{0, 0}, {0.03, 0}, {0.03, 0.03}, {0, 0.03}}, {}, {}, {}, {}}, 1, "Fehler: Betonfläche negativ"},
        // The opening takes all of the concrete.
        {"nothing left", {Unit_Square(), {reversed(Unit_Square())}, {}, {}, {}}, 1, "Fehler: Betonfläche negativ"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Platform_Log_Clear();
        Set_Polygon(record.get(), c.shape);
        FILE *list = std::tmpfile();
        EXPECT_EQ(Model21_Check_Polygon_Areas(record.get(), list), c.result);
        EXPECT_EQ(Last_Message(), c.message);
        if (c.result != 0) {
            EXPECT_NE(Stream_Text_Of(list).find(std::string(c.message) + " !!"), std::string::npos);
        }
        std::fclose(list);
    }
    Set_Polygon(record.get(), cases[0].shape);
    ASSERT_EQ(Model21_Check_Polygon_Areas(record.get(), nullptr), 0);
    EXPECT_NEAR(record->concrete_area, 0.96, 1e-12);

    // Refresh mode: the finding without a message box.
    REFRESH_MODE = 1;
    Platform_Log_Clear();
    Set_Polygon(record.get(), cases[1].shape);
    EXPECT_EQ(Model21_Check_Polygon_Areas(record.get(), nullptr), 1);
    EXPECT_TRUE(Message_Boxes().empty());
}

// One section per finding of the geometric check, on the unit square.
TEST_F(Member21_Polygon, GeometricCheckFindings)
{
    const Points square = Unit_Square(), opening = Square_Opening();
    struct Case {
        const char *what;
        Polygon_Shape shape;
        int point_switch;
        const char *message; // "" valid
    } cases[] = {
        {"valid", {square, {opening}, {{{0.2, 0.2}, {0.8, 0.8}}}, {{{0.1, 0.9}, {0.9, 0.9}}}, {{0.3, 0.7}}}, 1, ""},
        {"bar on an opening node", {square, {opening}, {{{0.4, 0.4}}}, {}, {}}, 1,
         "Fehler: Koordinaten y=40.0 z=40.0 sind identisch"},
        // A bar on an outline node coincides with it: the coincidence comes
        // first.
        {"bar on an outline node", {square, {}, {{{0.2, 0.2}, {1, 1}}}, {}, {}}, 1,
         "Fehler: Koordinaten y=100.0 z=100.0 sind identisch"},
        {"opening across the outline", {square, {Square_Opening(0.8, 1.2)}, {}, {}, {}}, 1,
         "Fehler: Aussparung 1 schneidet den Betonquerschnitt"},
        {"run across the outline", {square, {opening}, {}, {{{0.9, 0.5}, {1.1, 0.5}}}, {}}, 1,
         "Fehler: Linienbewehrung 1 schneidet den Betonquerschnitt"},
        {"run across an opening", {square, {opening}, {}, {{{0.1, 0.2}, {0.3, 0.5}, {0.5, 0.5}}}, {}}, 1,
         "Fehler: Linienbewehrung 1 schneidet Aussparung 1"},
        {"opening outside", {square, {Square_Opening(2.0, 2.2)}, {}, {}, {}}, 1,
         "Fehler Aussparung 1: Punkt liegt außerhalb des Betonquerschnitts"},
        {"opening inside an opening", {square, {Square_Opening(0.2, 0.8), opening}, {}, {}, {}}, 1,
         "Fehler Aussparung 2: Punkt liegt innerhalb Aussparung 1"},
        {"bar outside", {square, {opening}, {{{0.2, 0.2}}, {{1.5, 0.5}}}, {}, {}}, 1,
         "Fehler: Einzelstahl 2 liegt außerhalb des Betonquerschnitts"},
        {"bar inside an opening", {square, {opening}, {{{0.5, 0.5}}}, {}, {}}, 1,
         "Fehler: Einzelstahl 1 liegt innerhalb Aussparung 1"},
        {"area point outside", {square, {}, {}, {}, {{0.5, 0.5}, {0.5, 1.5}}}, 1,
         "Fehler: Flächenbewehrung 1: Punkt 2 liegt außerhalb des Betonquerschnitts"},
        {"area point inside an opening", {square, {opening}, {}, {}, {{0.5, 0.5}}}, 1,
         "Fehler: Flächenbewehrung 1: Punkt 1 liegt innerhalb Aussparung 1"},
        // Edge (0, 0.5)-(1.25, 0.25) crosses edge (1, 0)-(1, 1); the signed
        // sum is still positive (1.375), so only the crossing test finds it.
        {"outline crossing itself", {{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0.5}, {1.25, 0.25}}, {}, {}, {}, {}}, 1,
         "Fehler: äußere Berandung schneidet sich selbst"},
        // Overlapping openings, each one's first node outside the other:
        // without the crossing test the overlap is deducted twice.
        {"openings overlapping",
         {square, {Square_Opening(0.2, 0.5), {{0.4, 0.1}, {0.4, 0.3}, {0.7, 0.3}, {0.7, 0.1}}}, {}, {}, {}}, 1,
         "Fehler: Aussparung 1 schneidet Aussparung 2"},
        // Without the point switch only the areas and the node count.
        {"bar outside, no point switch", {square, {opening}, {{{1.5, 0.5}}}, {}, {}}, 0, ""},
        {"areas also without the point switch", {square, {Unit_Square()}, {}, {}, {}}, 0,
         "Fehler: Aussparung - Fläche positiv"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Platform_Log_Clear();
        Set_Polygon(record.get(), c.shape);
        Set_Ziruri_Polygon_Extent(record.get());
        const bool valid = !*c.message;
        EXPECT_EQ(Model21_Check_Polygon_Geometry(record.get(), c.point_switch, nullptr), valid ? 0 : 1);
        EXPECT_EQ(Last_Message(), c.message);
    }
}

// The inside test counts a vertex on its segment once. The bar at (0, 0)
// sends its segment to (y_far, 0.99) = (2, 0.99) m (the outline's greatest
// y is 1); it passes exactly through the vertex V = (1, 0.99 / 2), where the
// edge arriving at V counts the crossing and the edge leaving V does not:
// one crossing, inside. Counted twice, the bar would be outside.
TEST_F(Member21_Polygon, SegmentThroughAVertexCountsOnce)
{
    const double half = 0.99 / 2.0; // exact: halving a double
    const Points outline = {{-1, -0.5}, {0, -half}, {1, half}, {-1, 0.5}};
    Set_Polygon(record.get(), {outline, {}, {{{0, 0}}}, {}, {}});
    ASSERT_EQ(Set_Ziruri_Polygon_Extent(record.get()), 0);
    EXPECT_EQ(Model21_Check_Polygon_Geometry(record.get(), 1, nullptr), 0) << Last_Message();
    // The same bar beyond the tip is outside.
    Set_Polygon(record.get(), {outline, {}, {{{1.5, 0.75}}}, {}, {}});
    EXPECT_EQ(Model21_Check_Polygon_Geometry(record.get(), 1, nullptr), 1);
    EXPECT_EQ(Last_Message(), "Fehler: Einzelstahl 1 liegt außerhalb des Betonquerschnitts");
}

// A section of 1 m x 0.5 m from the origin: extent 0..100 and 0..50 cm, w =
// 100 / 8 = 12.5 and t = 50 / 8 = 6.25, section factor 12.5; the group
// indexes follow the counts 1 opening, 2 bar groups, 1 run, area switch 1.
TEST_F(Member21_Polygon, ExtentGroupIndexesAndSectionFactor)
{
    const Points outline = {{0, 0}, {1, 0}, {1, 0.5}, {0, 0.5}};
    Set_Polygon(record.get(), {outline,
                               {{{0.4, 0.2}, {0.4, 0.3}, {0.6, 0.3}, {0.6, 0.2}}},
                               {{{0.1, 0.1}}, {{0.9, 0.1}}},
                               {{{0.1, 0.4}, {0.9, 0.4}}},
                               {{0.5, 0.45}}});
    record->section_factor = 7.0;
    ASSERT_EQ(Set_Ziruri_Polygon_Extent(record.get()), 0);
    const double extent[4] = {0.0, 100.0, 0.0, 50.0};
    for (int i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(record->polygon_extent[i], extent[i]) << i;
    EXPECT_DOUBLE_EQ(record->section_factor, 12.5);
    const int indexes[6] = {record->outline_group,    record->first_opening_group, record->first_bar_group,
                            record->first_line_group, record->point_opening_group, record->group_end};
    const int expected[6] = {0, 1, 2, 4, 5, 6};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(indexes[i], expected[i]) << i;

    // A flat outline has no height: result 1, the factor kept.
    Set_Polygon(record.get(), {{{0, 0}, {1, 0}, {2, 0}}, {}, {}, {}, {}});
    EXPECT_EQ(Set_Ziruri_Polygon_Extent(record.get()), 1);
    EXPECT_DOUBLE_EQ(record->section_factor, 12.5);
}
