// profil_drawing_test.cpp - profile drawings on the screen with rulers and
// as drawing records; flat and round bars; the section outline as records.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "didivaze/dwqb_model.h"
#include "didivaze/profil_bar_drawing.h"
#include "didivaze/profil_drawing.h"
#include "didivaze/profil_line_model.h"
#include "didivaze/profil_section_outline.h"
#include "platform/gui/colour.h"
#include "platform/gui/lineal.h"
#include "platform/gui/screen.h"
#include "tests/didivaze/profil_fixture.h"
#include "tests/support/scripted_gui.h"
#include "tests/support/text_lines.h"

namespace {
class Drawing_Test : public Profil_Test {
  protected:
    void SetUp() override
    {
        Profil_Test::SetUp();
        Reset_Scripted_Gui();
        Dwqb_Init();
        Profil_Outline_Clear();
        Reset_Drawing_State();
    }
    void TearDown() override
    {
        Reset_Drawing_State();
        Profil_Outline_Clear();
        Dwqb_Init();
        Profil_Test::TearDown();
    }
    static void Reset_Drawing_State()
    {
        Profil_Set_Draw_Colors(PROFIL_DEFAULT_COLOR, PROFIL_DEFAULT_COLOR, 1, PROFIL_DEFAULT_COLOR,
                               PROFIL_DEFAULT_COLOR);
        Profil_Set_Record_Style(79, 133, 162, 0, 0, 0, 2, 0);
        PROFIL_SCREEN_SCALE = PROFIL_SCREEN_Y0 = PROFIL_SCREEN_Z0 = 0.0f;
        PROFIL_SCREEN_LEFT = PROFIL_SCREEN_TOP = 0;
    }

    // One straight wall of constant thickness t per pair of nodes.
    static Profil_Line_Model *Walls(const std::vector<std::array<double, 2>> &nodes,
                                    const std::vector<std::array<int, 2>> &walls, double t)
    {
        Profil_Line_Model *m = Profil_New_Line_Model(int(nodes.size()), int(walls.size()));
        for (size_t i = 0; i < nodes.size(); ++i)
            Profil_Set_Node(m, int(i), nodes[i][0], nodes[i][1]);
        for (size_t i = 0; i < walls.size(); ++i)
            Profil_Set_Line(m, int(i), walls[i][0], walls[i][1], 0, t, t, 0, 0, 0, 0, 0, 0);
        return m;
    }

    template <typename F>
    std::string Written(F write)
    {
        const std::string path = dir.File("records.txt");
        FILE *f = std::fopen(path.c_str(), "w");
        EXPECT_NE(f, nullptr);
        write(f);
        std::fclose(f);
        return Read_File(path);
    }


    static int32_t Rgb(int ci) { return int32_t(Platform_Color_RGB(ci)); }
};

// A profile 20 wide and 40 high (a wall (10,0)-(10,40) of thickness 20) in
// a rectangle of 100 x 50 pixels: scale min(100/20, 50/40) = 1.25, the
// height decides; the rulers' viewport is the drawing plus 20 pixels.
TEST_F(Drawing_Test, ScreenDrawingWithRulers)
{
    Profil_Line_Model *m = Walls({{10, 0}, {10, 40}}, {{0, 1}}, 20);
    Profil_Draw_Model(m, 100, 100, 200, 150);
    EXPECT_FLOAT_EQ(PROFIL_SCREEN_SCALE, 1.25f);
    EXPECT_FLOAT_EQ(PROFIL_SCREEN_Y0, 20.0f);
    EXPECT_FLOAT_EQ(PROFIL_SCREEN_Z0, 0.0f);
    EXPECT_EQ(PROFIL_SCREEN_LEFT, 100);
    const Lineal_Settings &s = Platform_Lineal_Settings();
    EXPECT_EQ(s.x0, 80);
    EXPECT_EQ(s.y0, 80);
    EXPECT_EQ(s.x1, 145); // 20 * 1.25 + 100 + 20
    EXPECT_EQ(s.y1, 170); // 40 * 1.25 + 100 + 20
    EXPECT_GT(s.ticks_drawn, 0);
    EXPECT_EQ(Platform_Screen_Pixel(112, 125), Rgb(PROFIL_FILL_COLOR));
    EXPECT_EQ(Platform_Screen_Pixel(110, 90), Rgb(PROFIL_RULER_COLOR_1)); // top band
    Profil_Free_Line_Model(m);

    // Without rulers the band stays unpainted; a null model draws nothing.
    Reset_Scripted_Gui();
    PROFIL_RULERS_ON = 0;
    m = Walls({{10, 0}, {10, 40}}, {{0, 1}}, 20);
    Profil_Draw_Model(m, 100, 100, 200, 150);
    EXPECT_NE(Platform_Screen_Pixel(110, 90), Rgb(PROFIL_RULER_COLOR_1));
    Profil_Free_Line_Model(m);
    PROFIL_SCREEN_SCALE = 3.0f;
    Profil_Draw_Model(nullptr, 0, 0, 10, 10);
    Profil_Draw_By_Name("NO SUCH PROFILE", 0, 0, 10, 10);
    EXPECT_EQ(PROFIL_SCREEN_SCALE, 3.0f);
}

// A flat bar 100 x 10 in 200 x 200 pixels: scale 2, rulers over 200 x 20
// pixels plus the 20-pixel margins.
TEST_F(Drawing_Test, FlatAndRoundBarsOnTheScreen)
{
    Profil_Cache_Entry flat{};
    flat.letter = 'F';
    flat.v[0] = 10;
    flat.v[1] = 100;
    Profil_Draw_Bar(&flat, 300, 300, 500, 500);
    EXPECT_FLOAT_EQ(PROFIL_SCREEN_SCALE, 2.0f);
    const Lineal_Settings &s = Platform_Lineal_Settings();
    EXPECT_EQ(s.x0, 280);
    EXPECT_EQ(s.y0, 280);
    EXPECT_EQ(s.x1, 520);
    EXPECT_EQ(s.y1, 340);
    EXPECT_GT(s.ticks_drawn, 0);
    EXPECT_EQ(Platform_Screen_Pixel(400, 310), Rgb(PROFIL_FILL_COLOR));

    Profil_Cache_Entry round{};
    round.letter = 'O';
    round.v[0] = 0; // diameter 0: nothing
    PROFIL_SCREEN_SCALE = 5.0f;
    Profil_Draw_Bar(&round, 0, 0, 100, 100);
    Profil_Cache_Entry other{};
    other.letter = 'U';
    other.v[0] = other.v[1] = 10;
    Profil_Draw_Bar(&other, 0, 0, 100, 100);
    EXPECT_EQ(PROFIL_SCREEN_SCALE, 5.0f);
    EXPECT_EQ(Written([&](FILE *f) {
                  Profil_Write_Bar_Drawing(f, &round, 0, 0, 10, 10);
                  Profil_Write_Bar_Drawing(f, &other, 0, 0, 10, 10);
              }),
              "");

    round.v[0] = 30; // centre (0, 0): pixel of (0, 0) is the middle
    Profil_Draw_Bar(&round, 0, 0, 60, 60);
    EXPECT_FLOAT_EQ(PROFIL_SCREEN_SCALE, 2.0f);
    EXPECT_FLOAT_EQ(PROFIL_SCREEN_Z0, -15.0f);
    EXPECT_EQ(Platform_Screen_Pixel(30, 30), Rgb(PROFIL_FILL_COLOR));
}

TEST_F(Drawing_Test, RulerCallbacksInvertEachOther)
{
    PROFIL_SCREEN_SCALE = 1.25f;
    PROFIL_SCREEN_Y0 = 20.0f;
    PROFIL_SCREEN_Z0 = -3.0f;
    PROFIL_SCREEN_LEFT = 100;
    PROFIL_SCREEN_TOP = 50;
    for (double w : {0.0, 3.3, 7.77, 20.0}) {
        EXPECT_NEAR(Profil_Ruler_From_Px_X(Profil_Ruler_To_Px_X(w)), w, 1 / 1.25) << w;
        EXPECT_NEAR(Profil_Ruler_From_Px_Y(Profil_Ruler_To_Px_Y(w)), w, 1 / 1.25) << w;
    }
    for (int p = 100; p < 130; ++p) {
        EXPECT_NEAR(Profil_Ruler_To_Px_X(Profil_Ruler_From_Px_X(p)), p, 1) << p;
        EXPECT_NEAR(Profil_Ruler_To_Px_Y(Profil_Ruler_From_Px_Y(p)), p, 1) << p;
    }
    EXPECT_EQ(Profil_Ruler_To_Px_X(20.0), 100);     // y max at the left pixel
    EXPECT_EQ(Profil_Ruler_To_Px_Y(-3.0), 50);      // z min at the top pixel
    EXPECT_DOUBLE_EQ(Profil_Ruler_From_Px_X(110), 12.0);
    EXPECT_DOUBLE_EQ(Profil_Ruler_From_Px_Y(60), 5.0);
}

TEST_F(Drawing_Test, DefaultColours)
{
    Profil_Set_Draw_Colors(5, 6, 0, 7, 8);
    EXPECT_EQ(PROFIL_FILL_COLOR, 5);
    EXPECT_EQ(PROFIL_LINE_COLOR, 6);
    EXPECT_EQ(PROFIL_RULERS_ON, 0);
    EXPECT_EQ(PROFIL_RULER_COLOR_1, 7);
    EXPECT_EQ(PROFIL_RULER_COLOR_2, 8);
    Profil_Set_Draw_Colors(0x40000000, 0x40000000, 1, 0x40000000, 0x40000000);
    EXPECT_EQ(PROFIL_FILL_COLOR, Nearest_RGB_Color(129, 157, 186));
    EXPECT_EQ(PROFIL_LINE_COLOR, Nearest_RGB_Color(0, 0, 0));
    EXPECT_EQ(PROFIL_RULERS_ON, 1);
    EXPECT_EQ(PROFIL_RULER_COLOR_1, Nearest_RGB_Color(237, 228, 203));
    EXPECT_EQ(PROFIL_RULER_COLOR_2, Nearest_RGB_Color(168, 137, 57));
}

// One straight wall of six outline points: line width 2, fill mode 0, the
// fill group with six point lines, the edge group with at most six edges;
// the style set by hand reaches the records.
TEST_F(Drawing_Test, ModelRecords)
{
    Profil_Line_Model *m = Walls({{0, 0}, {10, 0}}, {{0, 1}}, 1);
    const std::vector<std::string> lines = Split_Lines(Written([&](FILE *f) { Profil_Write_Model_Drawing(f, m, 0, 0, 100, 50); }));
    ASSERT_EQ(m->walls[0]->point_count, 6);
    ASSERT_GE(lines.size(), 8u + 6 + 3);
    const std::vector<std::string> head = {"  4 2", " 20 0", " 61", " 50 79 133 162", " 59", " 20 33", " 60", " 18 6"};
    for (size_t k = 0; k < head.size(); ++k)
        EXPECT_EQ(lines[k], head[k]);
    EXPECT_EQ(lines[14], " 61");
    EXPECT_EQ(lines[15], " 50 0 0 0");
    EXPECT_EQ(lines[16], " 60");
    const size_t edges = lines.size() - 17;
    EXPECT_GE(edges, 4u);
    EXPECT_LE(edges, 6u);
    for (size_t k = 17; k < lines.size(); ++k)
        EXPECT_EQ(lines[k].substr(0, 2), "1 ");
    // Extents of the sampled outline: 0..10 by -0.5..0.5; scale
    // min(100 / 10, 50 / 1) = 10; (y 0, z 0.5) is written at (100, 0).
    EXPECT_NEAR(m->y_max - m->y_min, 10.0, 1e-12);
    EXPECT_NEAR(m->z_max - m->z_min, 1.0, 1e-12);

    Profil_Set_Record_Style(1, 2, 3, 4, 5, 6, 3, 1);
    const std::vector<std::string> styled = Split_Lines(Written([&](FILE *f) { Profil_Write_Model_Drawing(f, m, 0, 0, 100, 50); }));
    EXPECT_EQ(styled[0], "  4 3");
    EXPECT_EQ(styled[1], " 20 1");
    EXPECT_EQ(styled[3], " 50 1 2 3");
    EXPECT_EQ(styled[15], " 50 4 5 6");
    EXPECT_EQ(Written([&](FILE *f) { Profil_Write_Model_Drawing(f, nullptr, 0, 0, 100, 50); }), "");
    Profil_Write_Model_Drawing(nullptr, m, 0, 0, 100, 50);
    Profil_Free_Line_Model(m);
}

// Two walls meeting at node 1 (use count 2): no edge of either polygon ends
// at the joint; the free ends (use count 1) keep their edges.
TEST_F(Drawing_Test, JointEdgesAreNotDrawn)
{
    Profil_Line_Model *m = Walls({{0, 0}, {10, 0}, {10, 10}}, {{0, 1}, {1, 2}}, 1);
    const std::vector<std::string> lines = Split_Lines(Written([&](FILE *f) { Profil_Write_Model_Drawing(f, m, 0, 0, 100, 100); }));
    const double scale = std::min(100 / (m->y_max - m->y_min), 100 / (m->z_max - m->z_min));
    auto at = [&](double y, double z) {
        char b[64];
        std::snprintf(b, sizeof b, "%f %f", scale * (m->y_max - y), scale * (m->z_max - z));
        return std::string(b);
    };
    const std::string joint = at(10, 0), free_start = at(0, 0);
    int joint_points = 0, joint_edges = 0, free_edges = 0, edges = 0;
    for (const std::string &l : lines) {
        if (l == " " + joint)
            ++joint_points;
        if (l.rfind("1 ", 0) == 0) {
            ++edges;
            joint_edges += l.find(joint) != std::string::npos;
            free_edges += l.find(free_start) != std::string::npos;
        }
    }
    EXPECT_GE(joint_points, 1); // the joint is a point of the polygons
    EXPECT_EQ(joint_edges, 0);
    EXPECT_GE(free_edges, 1);
    EXPECT_LT(edges, m->walls[0]->point_count + m->walls[1]->point_count);
    Profil_Free_Line_Model(m);
}

// Flat bar V0 = 10 high, V1 = 20 wide in 40 x 40: scale min(40/20, 40/10)
// = 2; (y, z) is written at ((20 - y) 2, (10 - z) 2).
TEST_F(Drawing_Test, BarRecords)
{
    Profil_Cache_Entry flat{};
    flat.letter = 'F';
    flat.v[0] = 10;
    flat.v[1] = 20;
    EXPECT_EQ(Written([&](FILE *f) { Profil_Write_Bar_Drawing(f, &flat, 0, 0, 40, 40); }),
              " 4 2\n 61\n 50 79 133 162\n 59\n 20 33\n 60\n 18 4\n"
              " 40.000000 20.000000\n 40.000000 0.000000\n 0.000000 0.000000\n 0.000000 20.000000\n"
              " 61\n 50 0 0 0\n 60\n"
              "1 40.000000 20.000000 40.000000 0.000000\n"
              "1 40.000000 0.000000 0.000000 0.000000\n"
              "1 0.000000 0.000000 0.000000 20.000000\n"
              "1 0.000000 20.000000 40.000000 20.000000\n");

    // By name: the round bar of the database has no wall model and goes to
    // the bar records (60 points); a name not in the database writes nothing.
    Write_Test_Database();
    const std::vector<std::string> lines =
        Split_Lines(Written([](FILE *f) { Profil_Write_Drawing(f, "RD 30", 0, 0, 30, 30); }));
    ASSERT_EQ(lines.size(), 7u + 60 + 3 + 60);
    EXPECT_EQ(lines[6], " 18 60");
    EXPECT_EQ(lines[7], " 0.000000 15.000000"); // (r, 0) at ((15 - 15) 1, (15 - 0) 1)
    EXPECT_EQ(Written([](FILE *f) { Profil_Write_Drawing(f, "NO SUCH PROFILE", 0, 0, 30, 30); }), "");
    // A database profile with a wall model writes model records.
    const std::vector<std::string> ipe =
        Split_Lines(Written([](FILE *f) { Profil_Write_Drawing(f, "IPE 300", 0, 0, 30, 60); }));
    ASSERT_FALSE(ipe.empty());
    EXPECT_EQ(ipe[0], "  4 2");
}

// Square 0..10 with the hole 2..8 in 100 x 100: scale 10; (y, z) is written
// at (10 (10 - y), 10 (10 - z)).
TEST_F(Drawing_Test, OutlineRecords)
{
    EXPECT_EQ(Written([](FILE *f) { Profil_Write_Outline_Drawing(f, 0, 0, 100, 100); }), "");
    ASSERT_EQ(Profil_Outline_Begin(2, 2), 1);
    const double rings[2][4][2] = {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{2, 2}, {2, 8}, {8, 8}, {8, 2}}};
    for (int r = 0; r < 2; ++r) {
        Profil_Outline_Next_Ring();
        for (const auto &p : rings[r])
            Profil_Outline_Add_Point(p[0], p[1], 0);
        Profil_Outline_End_Ring(0);
    }
    ASSERT_EQ(Profil_Outline_Finish(), 1);
    EXPECT_EQ(Written([](FILE *f) { Profil_Write_Outline_Drawing(f, 0, 0, 100, 100); }),
              " 4 2\n"
              " 61\n 50 104 156 104\n 59\n 20 33\n 60\n 18 4\n"
              " 100.000000 100.000000\n 0.000000 100.000000\n 0.000000 0.000000\n 100.000000 0.000000\n"
              " 61\n 50 0 0 0\n 60\n"
              "1 100.000000 100.000000 0.000000 100.000000\n"
              "1 0.000000 100.000000 0.000000 0.000000\n"
              "1 0.000000 0.000000 100.000000 0.000000\n"
              "1 100.000000 0.000000 100.000000 100.000000\n"
              " 61\n 50 255 255 255\n 59\n 20  0\n 60\n 18 4\n"
              " 80.000000 80.000000\n 80.000000 20.000000\n 20.000000 20.000000\n 20.000000 80.000000\n"
              " 61\n 50 0 0 0\n 60\n"
              "1 80.000000 80.000000 80.000000 20.000000\n"
              "1 80.000000 20.000000 20.000000 20.000000\n"
              "1 20.000000 20.000000 20.000000 80.000000\n"
              "1 20.000000 80.000000 80.000000 80.000000\n");
}
} // namespace
