// vant_exchange_test.cpp - the exchange of the polygon section with the
// sibling program K7-VANT through "<stem>_K7V.tmp". K7-VANT is played by a
// small shell script at ZIRU/K7-VANT/VANT.EXE: it records its arguments and
// the request, and replaces the file by a prepared answer when the test
// wrote one (otherwise the request comes back as the answer).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "beton_ec2/querschnitt/edit_125_poly.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "frame/position_path.h"
#include "frame/position_state.h"
#include "tests/beton_ec2_querschnitt/model_fixture.h"
#include "tests/support/message_boxes.h"
#include "tests/support/point_lists.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/scripted_gui.h"

namespace {
std::string Read(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class Vant_Exchange : public testing::Test {
  protected:
    Model_Ptr m = New_Model();
    Scratch_Dir dir;
    std::string kept_exec;
    void SetUp() override
    {
        REFRESH_MODE = 0;
        Reset_Scripted_Gui();
        Vant_Reset();
        kept_exec = EXEC_DIR;
        std::string ziru = dir.File("ZIRU");
        std::filesystem::create_directories(ziru + "/K7-VANT");
        std::snprintf(EXEC_DIR, sizeof EXEC_DIR, "%s", ziru.c_str());
        Set_Position_Path(dir.File("R001").c_str());
        std::string stub = ziru + "/K7-VANT/VANT.EXE";
        std::ofstream(stub) << "#!/bin/sh\n"
                            << "echo \"$@\" > '" << dir.File("args") << "'\n"
                            << "cp \"$2\" '" << dir.File("request") << "' 2>/dev/null\n"
                            << "if [ -f '" << dir.File("answer") << "' ]; then cp '" << dir.File("answer")
                            << "' \"$2\"; fi\n";
        chmod(stub.c_str(), 0755);
        Clear_Polygon_Lists(m.get());
        m->section_type = SECTION_POLYGON;
    }
    void TearDown() override
    {
        std::snprintf(EXEC_DIR, sizeof EXEC_DIR, "%s", kept_exec.c_str());
        Set_Position_Path(nullptr);
        Vant_Reset();
    }
    // The whole exchange as the polygon block runs it.
    int Exchange()
    {
        if (Poly_Cache_Load("R001", VANT_OBJECT_IDS[0], VANT_OBJECT_IDS[1], m.get(), 1.0) != 0)
            return -1;
        int r = Vant_Import_Section("K7-VELTA");
        if (r == 1)
            Poly_Cache_Get(&VANT_OBJECT_IDS[0], &VANT_OBJECT_IDS[1], m.get(), 1.0);
        return r;
    }
    void Answer(const std::string &text) { std::ofstream(dir.File("answer"), std::ios::binary) << text; }
};

TEST_F(Vant_Exchange, RequestAndItsAnswerBack)
{
    Set_Points(m->outline, {{10, 20}, {50, 20}, {50, 60}});
    m->bar_group_count = 1;
    Set_Points(m->bar_groups[0], {{20, 30}});
    m->bar_groups[0].group_number = 0; // ignored group: goes out as index -1
    m->bar_groups[0].as0 = 2.0;
    m->line_group_count = 1;
    Set_Points(m->line_groups[0], {{15, 25}, {30, 25}, {30, 40}});
    m->line_groups[0].group_number = 3;
    m->line_groups[0].as0 = 1.5;
    Set_Points(m->point_openings, {{40, 30}});
    m->point_openings.entries[0].value = 3.14159; // diameter 2 sqrt(A / pi) = 2.0
    ASSERT_EQ(Exchange(), 1);

    std::string stem = dir.File("R001");
    EXPECT_EQ(Read(dir.File("args")), "2 " + stem + "_K7V.tmp K7-VELTA\n");
    EXPECT_EQ(Read(dir.File("request")), "\nOBJECT\n2 -1 -1\n\xAER001\xAF\n\n"
                                         "POLYS 0\n3\n1 10 20 0\n2 50 20 0\n3 50 60 0\n"
                                         "SEINL 4\n"
                                         "1 2 0 -1 0 0 0  2 20 30 0 20 30 0\n"
                                         "2 2 0 2 0 0 0  1.5 15 25 0 30 25 0\n"
                                         "2 2 0 2 0 0 0  1.5 30 25 0 30 40 0\n"
                                         "3 2 0 0 4 0 0  0 40 30 0 40 30 2\n");
    EXPECT_TRUE(std::filesystem::exists(stem + "_K7V.tmp")); // left in place

    // Back: moved by (-10, -20); the group-0 bar is gone; the run of three
    // nodes is one group of four with its middle node twice.
    ASSERT_EQ(m->outline.count, 3);
    EXPECT_DOUBLE_EQ(m->outline.entries[0].y, 0.0);
    EXPECT_DOUBLE_EQ(m->outline.entries[0].z, 0.0);
    EXPECT_DOUBLE_EQ(m->outline.entries[2].z, 40.0);
    EXPECT_EQ(m->bar_group_count, 0);
    ASSERT_EQ(m->line_group_count, 1);
    const Point_List &l = m->line_groups[0];
    EXPECT_EQ(l.group_number, 3);
    ASSERT_EQ(l.count, 4);
    const double expect[4][2] = {{5, 5}, {20, 5}, {20, 5}, {20, 20}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(l.entries[i].y, expect[i][0]) << i;
        EXPECT_DOUBLE_EQ(l.entries[i].z, expect[i][1]) << i;
    }
    EXPECT_DOUBLE_EQ(l.as0, 1.5);
    EXPECT_DOUBLE_EQ(l.as1, 10.0);
    ASSERT_EQ(m->point_openings.count, 1);
    EXPECT_DOUBLE_EQ(m->point_openings.entries[0].y, 30.0);
    EXPECT_NEAR(m->point_openings.entries[0].value, M_PI, 1e-12); // pi/4 x 2.0^2
}

TEST_F(Vant_Exchange, BarGroupsKeepAs0AndRaiseAs1ToTen)
{
    Set_Points(m->outline, {{0, 0}, {40, 0}, {40, 40}});
    m->bar_group_count = 2;
    Set_Points(m->bar_groups[0], {{5, 5}, {10, 5}});
    Set_Points(m->bar_groups[1], {{30, 30}});
    m->bar_groups[0].group_number = 1;
    m->bar_groups[0].as0 = 4.0;
    m->bar_groups[0].rank = 2;
    m->bar_groups[1].group_number = 2;
    m->bar_groups[1].as0 = 12.0;
    m->bar_groups[1].rank = 3;
    ASSERT_EQ(Exchange(), 1);
    ASSERT_EQ(m->bar_group_count, 2);
    EXPECT_DOUBLE_EQ(m->bar_groups[0].as0, 4.0);
    EXPECT_DOUBLE_EQ(m->bar_groups[0].as1, 10.0);
    EXPECT_DOUBLE_EQ(m->bar_groups[1].as0, 12.0);
    EXPECT_DOUBLE_EQ(m->bar_groups[1].as1, 12.0);
    EXPECT_EQ(m->bar_groups[1].rank, 3); // the rank stays
    EXPECT_EQ(m->bar_groups[1].count, 1);
}

TEST_F(Vant_Exchange, EmptyOutlineSendsNothingAndReadsTheAnswer)
{
    Answer("\nOBJECT\n2 7 8\n\xAEQuerschnitt\xAF\n\nPOLYS 0\n3\n1 5 5 0\n2 25 5 0\n3 5 25 0\n");
    ASSERT_EQ(Exchange(), 1);
    EXPECT_FALSE(std::filesystem::exists(dir.File("request"))); // no request was written
    EXPECT_EQ(m->outline.count, 3);
    EXPECT_DOUBLE_EQ(m->outline.entries[1].y, 20.0);
    EXPECT_EQ(VANT_OBJECT_IDS[0], 7);
    EXPECT_EQ(VANT_OBJECT_IDS[1], 8);
}

TEST_F(Vant_Exchange, AnswersThatAreCutOrRefused)
{
    // Seven openings: the first five after the message.
    std::string seven = "\nOBJECT\n2 1 1\n\xAEQ\xAF\n\nPOLYS 7\n3\n1 0 0 0\n2 100 0 0\n3 0 100 0\n";
    for (int k = 0; k < 7; ++k)
        seven += "3\n1 " + std::to_string(5 + 10 * k) + " 5 0\n2 " + std::to_string(8 + 10 * k) + " 5 0\n3 " +
                 std::to_string(8 + 10 * k) + " 8 0\n";
    Answer(seven);
    Set_Points(m->outline, {{0, 0}, {40, 0}, {40, 40}});
    ASSERT_EQ(Exchange(), 1);
    EXPECT_EQ(m->opening_count, 5);
    EXPECT_DOUBLE_EQ(m->openings[4].entries[0].y, 45.0);
    EXPECT_EQ(m->openings[4].group_number, 4);
    EXPECT_EQ(Message_Boxes(), std::vector<std::string>{"Es werden max. 5 Aussparungen übernommen"});

    // 300 outline nodes: refused whole, the model kept.
    std::string big = "\nOBJECT\n2 1 1\n\xAEQ\xAF\n\nPOLYS 0\n300\n";
    for (int i = 0; i < 300; ++i)
        big += std::to_string(i + 1) + " " + std::to_string(std::cos(i * 0.02) * 50) + " " +
               std::to_string(std::sin(i * 0.02) * 50) + " 0\n";
    Answer(big);
    Platform_Log_Clear();
    EXPECT_EQ(Exchange(), 0);
    EXPECT_EQ(m->outline.count, 3);
    EXPECT_EQ(m->opening_count, 5);
    EXPECT_EQ(Message_Boxes(), std::vector<std::string>{"Maximale Knotenanzahl erreicht"});

    // A section that is not thick-walled.
    Answer("\nOBJECT\n1 1 1\n\xAEQ\xAF\n\nPOLYS 0\n3\n1 0 0 0\n2 1 0 0\n3 0 1 0\n");
    Platform_Log_Clear();
    EXPECT_EQ(Exchange(), 0);
    EXPECT_EQ(m->outline.count, 3);
    EXPECT_EQ(Message_Boxes(), (std::vector<std::string>{"K7-VANT | Querschnitt ist nicht dickwandig",
                                                         "Fehler beim Lesen | des Querschnitts !!!"}));
}

TEST_F(Vant_Exchange, SectionTooLargeForTheCacheIsNotSent)
{
    // Two runs of 40 nodes: 78 segments, but the cache has 64 line slots.
    Set_Points(m->outline, {{0, 0}, {100, 0}, {100, 100}});
    m->line_group_count = 2;
    Points run;
    for (int i = 0; i < 40; ++i)
        run.push_back({1.0 + 2 * i, 10.0});
    Set_Points(m->line_groups[0], run);
    for (auto &p : run)
        p.second = 20.0;
    Set_Points(m->line_groups[1], run);
    EXPECT_EQ(Exchange(), -1);
    EXPECT_FALSE(std::filesystem::exists(dir.File("args"))); // K7-VANT not started
    EXPECT_EQ(Message_Boxes(), std::vector<std::string>{"Maximale Knotenanzahl erreicht"});
    EXPECT_EQ(m->line_groups[0].count, 40);
}

TEST_F(Vant_Exchange, InstalledWhenRedirizeExists)
{
    const char *old = std::getenv("ZIRU");
    std::string kept = old ? old : "";
    setenv("ZIRU", EXEC_DIR, 1);
    EXPECT_EQ(Profil_Has_Model_Window(), 0);
    std::ofstream(dir.File("ZIRU/K7-VANT/Redirize.exe")) << "";
    EXPECT_EQ(Profil_Has_Model_Window(), 0); // asked once per run
    Vant_Reset();
    EXPECT_EQ(Profil_Has_Model_Window(), 1);
    if (old)
        setenv("ZIRU", kept.c_str(), 1);
    else
        unsetenv("ZIRU");
}
} // namespace
