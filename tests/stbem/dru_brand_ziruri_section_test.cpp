// dru_brand_ziruri_section_test.cpp - the section picture of a general
// section (window, outline, circle as the 32-gon of equal area, openings,
// bars, lines, point-shaped openings) read back by the output-list reader,
// and the fire point records.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/layout/vev_list_reader.h"
#include "stbem/dru_brand_fire_point.h"
#include "stbem/dru_brand_ziruri_section.h"
#include "tests/didivaze/xziruri_fixture.h"
#include "tests/support/stream_text.h"

namespace {

std::string Picture_Of(const Ziruri_Section *s, int n_o, int n_p, int n_l, int openings)
{
    return Written_Text([&](FILE *f) { Dru_Brand_Write_Ziruri_Section(f, s, n_o, n_p, n_l, openings, "Querschnitt"); });
}

// The records of the picture as the output-list reader takes them; every
// line must be read.
Vev_Graphic Read_Back(const std::string &text)
{
    Vev_Document doc;
    Vev_Read_List_Text(text, &doc);
    EXPECT_EQ(doc.lines_skipped, 0) << "first skipped line " << doc.first_skipped_line;
    EXPECT_EQ(doc.tables.size(), 1u);
    return doc.graphics.size() == 1 ? doc.graphics[0] : Vev_Graphic{};
}

class Ziruri_Section_Picture : public ziruri_test::Engine {};

} // namespace

// A rectangle 30 cm wide (y 0 .. 0.3 m) and 60 cm high (z 0 .. 0.6 m):
// margin m = max(30 x 0.0625, 60 x 0.2) = 12, n_y = 30 / 12 + 1 = 3.5,
// n_z = 6, count trunc(21 x 1743.7534875) = 36618, window 42 x 72, origin
// (36, 66): the corners at (36, 66), (6, 66), (6, 6), (36, 6).
TEST_F(Ziruri_Section_Picture, RectangleWindowAndCorners)
{
    Ziruri_Section *s = Ziruri_New_Section(0, 0);
    const double corners[4][2] = {{0, 0}, {0.3, 0}, {0.3, 0.6}, {0, 0.6}};
    ziruri_test::Add_Polygon(s, ziruri_test::Add_Concrete_Law(s), corners, 4);
    std::string text = Picture_Of(s, 0, 0, 0, 0);
    EXPECT_EQ(text, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Querschnitt\n#END_OF_TEXT\n#VEV_YPOS 1 -0.8\n"
                    "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n 36618\n 0.0 42.0 0.0 72.0\n"
                    " 6 0.02\n 20 20\n 21 1\n 18 4\n 36.0 66.0\n 6.0 66.0\n 6.0 6.0\n 36.0 6.0\n-1\n");
    Vev_Graphic g = Read_Back(text);
    ASSERT_EQ(g.records.size(), 4u);
    EXPECT_EQ(g.records[3].numbers, (std::vector<double>{4, 36, 66, 6, 66, 6, 6, 36, 6}));
    EXPECT_EQ(Picture_Of(nullptr, 0, 0, 0, 0), "");
    Ziruri_Free_Section(s);
}

// A circle of radius 0.25 m spans the centre +- 1.0032 r (the 32-gon of
// equal area, r sqrt(phi / sin phi) with phi = 2 pi / 32): 50.16 cm, margin
// 10.032, n_y = n_z = 6, window 60.19 x 60.19, count trunc(36 x 1743.75) =
// 62775. Openings, bars, lines and point openings follow in their groups.
TEST_F(Ziruri_Section_Picture, CircleWithOpeningBarsLinesAndPointOpenings)
{
    using namespace ziruri_test;
    Ziruri_Section *s = Ziruri_New_Section(0, 0);
    Ziruri_Law *concrete = Add_Concrete_Law(s), *steel = Add_Steel_Law(s);
    Ziruri_Group *outline = Ziruri_New_Circle_Group(0, concrete, Add_Node(s, 0, 0), 0.25);
    Ziruri_Add_Group(s, outline);
    Ziruri_Group *hole = Ziruri_New_Circle_Group(0, concrete, Add_Node(s, 0, 0), -0.05);
    Ziruri_Add_Group(s, hole);
    Ziruri_Group *bars = Ziruri_New_Point_Group(0, steel);
    Ziruri_Add_Point(bars, Add_Node(s, 0.1, 0.0), 1e-4);
    Ziruri_Add_Group(s, bars);
    Ziruri_Group *lines = Ziruri_New_Line_Group(0, steel);
    Ziruri_Edge *e = Ziruri_New_Edge(0, Add_Node(s, -0.1, -0.1), Add_Node(s, -0.1, 0.1), 0.0);
    Ziruri_Add_Edge(s, e);
    Ziruri_Add_Line(lines, e, 0.001);
    Ziruri_Add_Group(s, lines);
    Ziruri_Group *points = Ziruri_New_Point_Group(0, concrete);
    Ziruri_Add_Point(points, Add_Node(s, 0.0, 0.15), 1e-4);
    Ziruri_Add_Group(s, points);

    std::string text = Picture_Of(s, 1, 1, 1, 1);
    EXPECT_NE(text.find(" 62775\n 0.0 60.2 0.0 60.2\n"), std::string::npos);
    // Origin at 25.08 + 5.016 = 30.097: the bar at y = 0.1 m sits at x =
    // 20.1, y' = 30.1; the line from (-0.1, -0.1) to (-0.1, 0.1) at x = 40.1.
    EXPECT_NE(text.find(" 19 19.8 30.1 20.4 30.1 0.3\n 19 19.8 30.1 20.4 30.1 -0.3\n"), std::string::npos);
    EXPECT_NE(text.find(" 6 0.05\n20 0\n 21 1\n 1 40.1 40.1 40.1 20.1\n"), std::string::npos);
    EXPECT_NE(text.find(" 4 1\n 20 0\n 24 29.1 14.1 31.1 16.1»\n"), std::string::npos);
    EXPECT_NE(text.find(" 6 0.03\n 20 0\n 21 1\n 18 32"), std::string::npos);
    Vev_Graphic g = Read_Back(text);
    // Outline and opening as 32 points each; the opening runs the other way.
    int areas = 0;
    for (const Vev_Graphic_Record &r : g.records) {
        if (r.code != 18)
            continue;
        ASSERT_EQ(r.numbers.size(), 65u);
        double R = areas == 0 ? 25.08 : 5.016;
        EXPECT_NEAR(r.numbers[1], 30.097 - R, 0.06); // i = 0: x = X_0 - 100 R
        EXPECT_NEAR(r.numbers[3], 30.097 - R * std::cos(2 * M_PI / 32), 0.06);
        EXPECT_NEAR(r.numbers[4], 30.097 - (areas == 0 ? 1 : -1) * R * std::sin(2 * M_PI / 32), 0.06);
        ++areas;
    }
    EXPECT_EQ(areas, 2);
    Ziruri_Free_Section(s);
}

TEST(Fire_Point_Records, ClearAndCopy)
{
    Fire_Point a[3] = {{101, 1, 2, 300}, {102, 3, 4, 400}, {103, 5, 6, 500}};
    Fire_Point b[3] = {};
    EXPECT_EQ(sizeof(Fire_Point), 32u);
    EXPECT_EQ(Dru_Brand_Copy_Point_Records(b, a, 2), 1);
    EXPECT_EQ(b[1].temperature, 400);
    EXPECT_EQ(b[2].number, 0);
    EXPECT_EQ(Dru_Brand_Copy_Point_Records(b, a, -1), 1); // nothing copied
    EXPECT_EQ(Dru_Brand_Copy_Point_Records(b, a, 0), 0);
    EXPECT_EQ(Dru_Brand_Copy_Point_Records(nullptr, a, 1), 0);
    Dru_Brand_Clear_Point_Records(2, a);
    EXPECT_EQ(a[1].number, 0);
    EXPECT_EQ(a[1].y, 0);
    EXPECT_EQ(a[2].number, 103);
    Dru_Brand_Clear_Point_Records(-1, a);
}
