// poly_checks_test.cpp - the geometry checks of the polygon section: each
// finding with its numbers in the output list and in the message box, the
// identity tolerance of 0.001 cm, crossing edges, closed line runs, the list
// limits, and the orientation flags (shoelace sums worked out by hand).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "beton_ec2/querschnitt/model_125.h"
#include "beton_ec2/querschnitt/poly_checks.h"
#include "frame/position_state.h"
#include "tests/beton_ec2_querschnitt/model_fixture.h"
#include "tests/support/message_boxes.h"
#include "tests/support/point_lists.h"
#include "tests/support/stream_text.h"

namespace {
const Points SQUARE = {{0, 0}, {40, 0}, {40, 40}, {0, 40}};

class Poly_Checks : public testing::Test {
  protected:
    Model_Ptr m = New_Model();
    void SetUp() override
    {
        REFRESH_MODE = 0;
        Clear_Polygon_Lists(m.get());
        m->section_type = SECTION_POLYGON;
        Set_Points(m->outline, SQUARE);
        Platform_Log_Clear();
    }
    void TearDown() override { Poly_Check_Set_Reporting(nullptr, 0); }
    // Runs the whole check with an output list and message boxes.
    int Run(std::string *list)
    {
        FILE *f = std::tmpfile();
        int r = Poly_Check_All(m.get(), f, 1);
        *list = Stream_Text_Of(f);
        std::fclose(f);
        return r;
    }
};

struct Finding_Case {
    const char *what;
    std::function<void(Section_Model &)> set;
    const char *line; // "" passes
    const char *box;
};

TEST_F(Poly_Checks, FindingsWithTheirNumbersOnce)
{
    const Finding_Case cases[] = {
        {"outline of two nodes", [](Section_Model &s) { Set_Points(s.outline, {{0, 0}, {10, 0}}); },
         "Polygon-Betonaußenrand: Anzahl Knoten < 3", "Fehler Polygon-Betonaußenrand: Anzahl Knoten < 3"},
        // Nodes 1 and 3 of (0,0) (10,5) (d) (-10,5): within 0.001 cm in both
        // coordinates they are one node; 0.001 in either makes two.
        {"0.0009 apart", [](Section_Model &s) { Set_Points(s.outline, {{0, 0}, {10, 5}, {0.0009, 0.0009}, {-10, 5}}); },
         "Polygon-Betonaußenrand: Knoten 1 und 3 identisch", "Fehler Polygon-Betonaußenrand: Knoten 1 und 3 identisch"},
        {"0.001 apart in y", [](Section_Model &s) { Set_Points(s.outline, {{0, 0}, {10, 5}, {0.001, 0.0009}, {-10, 5}}); },
         "", ""},
        {"0.001 apart in z", [](Section_Model &s) { Set_Points(s.outline, {{0, 0}, {10, 5}, {0.0009, 0.001}, {-10, 5}}); },
         "", ""},
        // Bow tie: edge 1-2 crosses edge 3-4 at (5, 5); the adjacent edges and
        // the last against the first are not reported.
        {"bow tie", [](Section_Model &s) { Set_Points(s.outline, {{0, 0}, {10, 10}, {10, 0}, {0, 10}}); },
         "Polygon-Betonaußenrand: Linien 1-2 und 3-4 schneiden sich",
         "Fehler Polygon-Betonaußenrand: Linien 1-2 und 3-4 schneiden sich"},
        {"opening of two nodes",
         [](Section_Model &s) {
             s.opening_count = 1;
             Set_Points(s.openings[0], {{5, 5}, {10, 5}});
         },
         "Polygon-Aussparung 1: Anzahl Knoten < 3", "Fehler: Anzahl Knoten < 3"},
        {"node shared by two openings",
         [](Section_Model &s) {
             s.opening_count = 2;
             Set_Points(s.openings[0], {{5, 5}, {10, 5}, {10, 10}});
             Set_Points(s.openings[1], {{20, 20}, {30, 20}, {10, 10}});
         },
         "Polygon-Aussparung 1/Knoten 3 und Aussparung 2/Knoten 3 identisch",
         "Fehler: Polygon-Aussparung 1/Knoten 3 und Aussparung 2/Knoten 3 identisch"},
        // Edge 2-3 of opening 1, (15,5)-(15,15), crosses edge 1-2 of opening
        // 2, (12,10)-(20,10).
        {"openings crossing",
         [](Section_Model &s) {
             s.opening_count = 2;
             Set_Points(s.openings[0], {{5, 5}, {15, 5}, {15, 15}});
             Set_Points(s.openings[1], {{12, 10}, {20, 10}, {20, 12}});
         },
         "Polygon-Aussparung 1/Linie 2-3 und Aussparung 2/Linie 1-2 schneiden sich",
         "Fehler: Aussparung 1/Linie 2-3 und Aussparung 2/Linie 1-2 schneiden sich"},
        {"closed line run of three nodes",
         [](Section_Model &s) {
             s.line_group_count = 1;
             Set_Points(s.line_groups[0], {{5, 5}, {30, 5}, {5, 5}});
         },
         "", ""},
        {"line run of two identical nodes",
         [](Section_Model &s) {
             s.line_group_count = 1;
             Set_Points(s.line_groups[0], {{5, 5}, {5, 5}});
         },
         "Polygon-Liniengruppe 1: Knoten 1 und 2 identisch", "Fehler: Polygon-Liniengruppe 1: Knoten 1 und 2 identisch"},
        {"line run of one node",
         [](Section_Model &s) {
             s.line_group_count = 2;
             Set_Points(s.line_groups[0], {{5, 5}, {30, 5}});
             Set_Points(s.line_groups[1], {{5, 30}});
         },
         "Polygon-Liniengruppe 2: Anzahl Knoten < 2", "Fehler: Polygon-Liniengruppe 2: Anzahl Knoten < 2"},
        // (5,5)-(30,30) of run 1 crosses (5,30)-(30,5) of run 2 at (17.5, 17.5).
        {"line runs crossing",
         [](Section_Model &s) {
             s.line_group_count = 2;
             Set_Points(s.line_groups[0], {{5, 5}, {30, 30}});
             Set_Points(s.line_groups[1], {{5, 30}, {30, 5}});
         },
         "Polygon-Liniengruppe 1/Linie 1-2 und Liniengruppe 2/Linie 1-2 schneiden sich",
         "Fehler: Polygon-Liniengruppe 1/Linie 1-2 und Liniengruppe 2/Linie 1-2 schneiden sich"},
        {"two bar groups sharing a position",
         [](Section_Model &s) {
             s.bar_group_count = 2;
             Set_Points(s.bar_groups[0], {{5, 5}, {15, 5}});
             Set_Points(s.bar_groups[1], {{15, 5}});
         },
         "Polygon-Punktgruppe 1/Knoten 2 und Punktgruppe 2/Knoten 1 identisch",
         "Fehler: Polygon-Punktgruppe 1/Knoten 2 und Punktgruppe 2/Knoten 1 identisch"},
        {"bar on an outline node",
         [](Section_Model &s) {
             s.bar_group_count = 1;
             Set_Points(s.bar_groups[0], {{0, 0}});
         },
         "", ""},
        {"group of 51 bars",
         [](Section_Model &s) {
             Points bars;
             for (int i = 0; i < 51; ++i)
                 bars.push_back({1.0 + 0.5 * i, 5.0});
             s.bar_group_count = 1;
             Set_Points(s.bar_groups[0], bars);
         },
         "Polygon-Punktgruppe 1: mehr als 50 Knoten", "Fehler: Polygon-Punktgruppe 1: mehr als 50 Knoten"},
        {"point openings on one place",
         [](Section_Model &s) { Set_Points(s.point_openings, {{5, 5}, {9, 9}, {5, 5}}); },
         "Polygon-Punktaussparungen: Knoten 1 und 3 identisch",
         "Fehler: Polygon-Punktaussparungen: Knoten 1 und 3 identisch"},
        // Two faults among the bar groups: only the first is reported.
        {"first finding of a kind only",
         [](Section_Model &s) {
             s.bar_group_count = 3;
             Set_Points(s.bar_groups[0], {{1, 1}, {1, 1}});
             Set_Points(s.bar_groups[1], {{2, 2}});
             Set_Points(s.bar_groups[2], {{2, 2}});
         },
         "Polygon-Punktgruppe 1: Knoten 1 und 2 identisch", "Fehler: Polygon-Punktgruppe 1: Knoten 1 und 2 identisch"},
    };
    for (const Finding_Case &c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        c.set(*m);
        std::string list;
        int r = Run(&list);
        std::string line = c.line;
        EXPECT_EQ(r, line.empty() ? 0 : 1);
        if (line.empty()) {
            EXPECT_EQ(list, "");
            EXPECT_TRUE(Message_Boxes().empty());
            continue;
        }
        size_t at = list.find(line);
        EXPECT_NE(at, std::string::npos) << list;
        // One finding in the list, written once.
        EXPECT_EQ(list.find("Polygon-", list.find("Polygon-") + 1), std::string::npos) << list;
        EXPECT_EQ(Message_Boxes(), std::vector<std::string>{c.box});
    }
}

TEST_F(Poly_Checks, SilentWithoutListAndBoxesAndNeverIntoAnOldList)
{
    Set_Points(m->outline, {{0, 0}, {10, 0}});
    EXPECT_EQ(Poly_Check_All(m.get(), nullptr, 0), 1);
    EXPECT_TRUE(Platform_Log_Lines().empty());

    // After the data check its list is forgotten: a later single check (the
    // text import's) cannot write into it.
    FILE *f = std::tmpfile();
    EXPECT_EQ(Poly_Check_All(m.get(), f, 0), 1);
    std::string before = Stream_Text_Of(f);
    double y[2] = {0, 10}, z[2] = {0, 0};
    EXPECT_EQ(Poly_Check_Outline(y, z, 2, nullptr), 1);
    EXPECT_EQ(Stream_Text_Of(f), before);
    std::fclose(f);
}

TEST_F(Poly_Checks, OrientationFlagsFromTheShoelaceSum)
{
    // (0,0) (0,10) (10,10) (10,0): S = 0 - 100 - 100 + 0 = -200 (clockwise
    // in y-z): outline flag 1, opening flag 0; the other way round S = +200.
    double cy[4] = {0, 0, 10, 10}, cz[4] = {0, 10, 10, 0};
    double ay[4] = {0, 10, 10, 0}, az[4] = {0, 0, 10, 10};
    EXPECT_DOUBLE_EQ(Shoelace_Sum(4, cy, cz), -200.0);
    EXPECT_DOUBLE_EQ(Shoelace_Sum(4, ay, az), 200.0);
    int flag = -1;
    EXPECT_EQ(Poly_Check_Outline(cy, cz, 4, &flag), 0);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(Poly_Check_Outline(ay, az, 4, &flag), 0);
    EXPECT_EQ(flag, 0);
    // The flag is set after a finding as well; no nodes give 0.
    EXPECT_EQ(Poly_Check_Outline(cy, cz, 2, &flag), 1);
    EXPECT_EQ(flag, 0); // (0,0) (0,10): S = 0
    EXPECT_EQ(Poly_Check_Outline(cy, cz, 0, &flag), 1);
    EXPECT_EQ(flag, 0);

    double oy[POLY_OPENINGS][POLY_GROUP_NODES] = {}, oz[POLY_OPENINGS][POLY_GROUP_NODES] = {};
    int counts[POLY_OPENINGS] = {4, 0, 4, 0, 0}, flags[POLY_OPENINGS] = {-1, -1, -1, -1, -1};
    for (int i = 0; i < 4; ++i) {
        oy[0][i] = ay[i] + 5;
        oz[0][i] = az[i] + 5;
        oy[2][i] = cy[i] + 20;
        oz[2][i] = cz[i] + 20;
    }
    EXPECT_EQ(Poly_Check_Openings(oy, oz, counts, flags), 0);
    EXPECT_EQ(std::vector<int>(flags, flags + 5), (std::vector<int>{1, 0, 0, 0, 0}));
}
} // namespace
