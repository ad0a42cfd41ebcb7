// profil_picture_test.cpp - the picture stream of a member: side faces, end
// faces with holes, normals, and the outline consumed.
//
// Hand calculation for the rectangle 10 x 20 (y -5..5, z -10..10,
// counter-clockwise) from A = (0,0,0) to B = (1,0,0), a = (1,0,0),
// u = (0,1,0), v = (0,0,1): a point (y, z) lies at (x, 0.01 y, 0.01 z); the
// edges' outward normals are (0,-1), (1,0), (0,1), (-1,0); the end-face
// vertex normals are 0.01 (-+a + n) / sqrt 2, components 0.00707.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "didivaze/dwqb_model.h"
#include "didivaze/profil_line_model.h"
#include "didivaze/profil_picture.h"
#include "didivaze/profil_section_outline.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/text_lines.h"

namespace {
const double A[3] = {0, 0, 0};
const double B[3] = {1, 0, 0};
const Profil_Picture_Frame FRAME = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

class Picture_Test : public ::testing::Test {
  protected:
    Scratch_Dir dir;
    void SetUp() override
    {
        Profil_Outline_Clear();
        Dwqb_Init();
    }
    void TearDown() override
    {
        Profil_Outline_Clear();
        Dwqb_Init();
    }

    static void Rings(const std::vector<std::vector<std::array<double, 2>>> &rings)
    {
        ASSERT_EQ(Profil_Outline_Begin(int(rings.size()), 2), 1);
        for (size_t r = 0; r < rings.size(); ++r) {
            Profil_Outline_Next_Ring();
            for (const auto &p : rings[r])
                Profil_Outline_Add_Point(p[0], p[1], 0);
            Profil_Outline_End_Ring(r == 0 ? 1 : -1);
        }
        ASSERT_GE(Profil_Outline_Finish(), 1);
    }

    std::string Write(Profil_Line_Model *model)
    {
        const std::string path = dir.File("picture.txt");
        FILE *f = std::fopen(path.c_str(), "w");
        EXPECT_NE(f, nullptr);
        Profil_Write_Picture(model, f, 7, 2, A, B, &FRAME);
        std::fclose(f);
        return Read_File(path);
    }

};

const std::vector<std::array<double, 2>> RECTANGLE = {{-5, -10}, {5, -10}, {5, 10}, {-5, 10}};

TEST_F(Picture_Test, RectangleSweptAlongTheAxis)
{
    Rings({RECTANGLE});
    const std::string zero = " 0.00000 0.00000 0.00000";
    auto side = [&](const char *normal, const char *p, const char *q) {
        return std::string("4 7 1\n") + normal + "\n" + " 0 0.00000 " + p + zero + "\n" + " 0 0.00000 " + q +
               zero + "\n" + " 0 1.00000 " + q + zero + "\n" + " 0 1.00000 " + p + zero + "\n";
    };
    const std::string want =
        side("0.00000 0.00000 -0.01000", "-0.05000 -0.10000", "0.05000 -0.10000") +
        side("0.00000 0.01000 0.00000", "0.05000 -0.10000", "0.05000 0.10000") +
        side("0.00000 0.00000 0.01000", "0.05000 0.10000", "-0.05000 0.10000") +
        side("0.00000 -0.01000 0.00000", "-0.05000 0.10000", "-0.05000 -0.10000") +
        "4 7 0\n-0.01000 0.00000 0.00000\n"
        " 1 0.00000 -0.05000 -0.10000 -0.00707 0.00000 -0.00707\n"
        " 1 0.00000 0.05000 -0.10000 -0.00707 0.00707 0.00000\n"
        " 1 0.00000 0.05000 0.10000 -0.00707 0.00000 0.00707\n"
        " 1 0.00000 -0.05000 0.10000 -0.00707 -0.00707 0.00000\n"
        "4 7 0\n0.01000 0.00000 0.00000\n"
        " 1 1.00000 -0.05000 -0.10000 0.00707 0.00000 -0.00707\n"
        " 1 1.00000 0.05000 -0.10000 0.00707 0.00707 0.00000\n"
        " 1 1.00000 0.05000 0.10000 0.00707 0.00000 0.00707\n"
        " 1 1.00000 -0.05000 0.10000 0.00707 -0.00707 0.00000\n";
    EXPECT_EQ(Write(nullptr), want);
    // The outline is consumed: a second call writes nothing.
    EXPECT_EQ(Profil_Outline_Count(), 0);
    EXPECT_EQ(Write(nullptr), "");
}

// Outer ring 4 points, one hole of 4: end faces of 4 + 4 + 2 + 1 = 11
// vertices, flagged outer 1 1 1 1, back to its first point 0, hole start 999,
// hole 1 1 1, back to the hole's first point 0, over to the outer ring 999.
TEST_F(Picture_Test, EndFacesBridgeIntoTheHole)
{
    Rings({RECTANGLE, {{-2, -2}, {2, -2}, {2, 2}, {-2, 2}}});
    const std::vector<std::string> lines = Split_Lines(Write(nullptr));
    const size_t side_lines = 8 * 6;
    ASSERT_EQ(lines.size(), side_lines + 2 * 13);
    for (size_t face = 0; face < 2; ++face) {
        const size_t at = side_lines + face * 13;
        EXPECT_EQ(lines[at], "11 7 0");
        const int flags[11] = {1, 1, 1, 1, 0, 999, 1, 1, 1, 0, 999};
        for (int k = 0; k < 11; ++k) {
            int flag = -1;
            std::sscanf(lines[at + 2 + size_t(k)].c_str(), "%d", &flag);
            EXPECT_EQ(flag, flags[k]) << face << " " << k;
        }
        // The hole's first point (reversed to clockwise: its closing copy
        // (-2, -2) first) and the bridge back to (-5, -10).
        EXPECT_EQ(lines[at + 2 + 5].substr(0, 30), std::string(" 999 ") + (face ? "1" : "0") + ".00000 -0.02000 -0.02000");
        EXPECT_EQ(lines[at + 2 + 10].substr(0, 30), std::string(" 999 ") + (face ? "1" : "0") + ".00000 -0.05000 -0.10000");
        EXPECT_EQ(lines[at + 2 + 10].substr(30), " 0.00000 0.00000 0.00000");
    }
}

// A ring with a repeated point: the zero-length edge has the side normal
// 0, 0, 0 and the end-face vertex normal -+0.01 a.
TEST_F(Picture_Test, ZeroLengthEdge)
{
    Rings({{{0, 0}, {10, 0}, {10, 0}, {0, 10}}});
    const std::vector<std::string> lines = Split_Lines(Write(nullptr));
    ASSERT_EQ(lines.size(), 4 * 6 + 2 * 6u);
    EXPECT_EQ(lines[6 + 1], "0.00000 0.00000 0.00000");
    EXPECT_EQ(lines[24 + 2 + 1], " 1 0.00000 0.10000 0.00000 -0.01000 0.00000 0.00000");
    EXPECT_EQ(lines[30 + 2 + 1], " 1 1.00000 0.10000 0.00000 0.01000 0.00000 0.00000");
}

TEST_F(Picture_Test, FromAModelAndWithoutStream)
{
    Profil_Line_Model *m = Profil_New_Line_Model(2, 1);
    Profil_Set_Node(m, 0, 0, 0);
    Profil_Set_Node(m, 1, 10, 0);
    Profil_Set_Line(m, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0);
    const std::vector<std::string> lines = Split_Lines(Write(m));
    // One ring of 4 points: four side faces and two end faces of 4.
    ASSERT_EQ(lines.size(), 4 * 6 + 2 * 6u);
    EXPECT_EQ(lines[24], "4 7 0");
    EXPECT_EQ(Profil_Outline_Count(), 0);

    // Without a stream nothing is written and the outline is still cleared.
    Rings({RECTANGLE});
    Profil_Write_Picture(nullptr, nullptr, 7, 2, A, B, &FRAME);
    EXPECT_EQ(Profil_Outline_Count(), 0);

    // A model without walls: nothing, outline cleared.
    Rings({RECTANGLE});
    Profil_Line_Model *empty = Profil_New_Line_Model(0, 0);
    EXPECT_EQ(Write(empty), "");
    EXPECT_EQ(Profil_Outline_Count(), 0);
    Profil_Free_Line_Model(empty);
    Profil_Free_Line_Model(m);
}
} // namespace
