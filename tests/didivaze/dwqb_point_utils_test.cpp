// Tests of the point utilities on the calculated rolled I (outline
// method): axis and face points, wall coordinates, the walk of an outline
// piece and the plate-element values. Lengths in cm; hand values from the
// I's geometry (flange half 4 from the tip (0, -t_f/2) to the web at
// (-7.5, -t_f/2), its right face the top face z = 0).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "didivaze/dwqb_point_utils.h"
#include "tests/didivaze/dwqb_ziruri_fixture.h"

namespace {

using Point_Utils_Test = Dwqb_Ziruri_Test;

TEST_F(Point_Utils_Test, AxisPointsAndWallCoordinates)
{
    ASSERT_EQ(Calculate_I(), 0);
    for (int id = 1; id <= 5; ++id) {
        const Dwqb_Line *w = Dwqb_Find_Line(id);
        double y, z, t, v;
        Dwqb_Axis_Point(w, -1.0, &y, &z);
        EXPECT_NEAR(y, w->start->y, 1e-12) << id;
        EXPECT_NEAR(z, w->start->z, 1e-12) << id;
        Dwqb_Axis_Point(w, 1.0, &y, &z);
        EXPECT_NEAR(y, w->end->y, 1e-12) << id;
        EXPECT_NEAR(z, w->end->z, 1e-12) << id;
        Dwqb_Wall_Coordinates(w, w->start->y, w->start->z, &t, &v);
        EXPECT_NEAR(t, -1.0, 1e-12);
        EXPECT_NEAR(v, 0.0, 1e-12);
        Dwqb_Wall_Coordinates(w, w->end->y, w->end->z, &t, &v);
        EXPECT_NEAR(t, 1.0, 1e-12);
        EXPECT_NEAR(v, 0.0, 1e-12);
    }
    // Face points of wall 4 at y = -3 (t = -0.2): top face v = -1, lower
    // face v = +1; the web (wall 3, upwards along z at y = -7.5) has its
    // left face at y = -7.5 - t_w/2.
    const struct {
        int id;
        double y, z, t, v;
    } cases[] = {{4, -3.0, 0.0, -0.2, -1.0},
                 {4, -3.0, -I_TF, -0.2, 1.0},
                 {3, -7.5 - I_TW / 2.0, -15.0, 0.0, 1.0},
                 {3, -7.5 + I_TW / 4.0, -15.0, 0.0, -0.5}};
    for (const auto &c : cases) {
        double t, v;
        Dwqb_Wall_Coordinates(Dwqb_Find_Line(c.id), c.y, c.z, &t, &v);
        EXPECT_NEAR(t, c.t, 1e-12) << c.id;
        EXPECT_NEAR(v, c.v, 1e-12) << c.id;
    }
    double y = 1.0, z = 1.0, t = 1.0, v = 1.0;
    Dwqb_Axis_Point(nullptr, 0.5, &y, &z);
    Dwqb_Wall_Coordinates(nullptr, 3.0, 4.0, &t, &v);
    EXPECT_EQ(y, 0.0);
    EXPECT_EQ(z, 0.0);
    EXPECT_EQ(t, 0.0);
    EXPECT_EQ(v, 0.0);
    Dwqb_Axis_Point(Dwqb_Find_Line(4), 0.5, nullptr, nullptr);
}

// Face points: |v| = 1 on the outline (the top face z = 0, the lower face
// z = -t_f, which ends at the web face y = -7.5 + t_w/2), v = 0 on the
// axis, v = -0.5 half way.
TEST_F(Point_Utils_Test, FacePoints)
{
    ASSERT_EQ(Calculate_I(), 0);
    const Dwqb_Line *w = Dwqb_Find_Line(4);
    for (double t : {-1.0, -0.6, 0.0, 0.5, 1.0}) {
        double y, z;
        Dwqb_Face_Point(w, t, -1.0, &y, &z);
        EXPECT_NEAR(z, 0.0, 1e-12) << t;
        EXPECT_GE(y, -7.5 - 1e-12);
        EXPECT_LE(y, 1e-12);
        Dwqb_Face_Point(w, t, 1.0, &y, &z);
        EXPECT_NEAR(z, -I_TF, 1e-12) << t;
        EXPECT_GE(y, -7.5 + I_TW / 2.0 - 1e-12);
        EXPECT_LE(y, 1e-12);
        double ay, az;
        Dwqb_Face_Point(w, t, 0.0, &y, &z);
        EXPECT_NEAR(z, -I_TF / 2.0, 1e-12) << t;
        double ft, fv;
        Dwqb_Wall_Coordinates(w, y, z, &ft, &fv);
        EXPECT_NEAR(fv, 0.0, 1e-12);
        Dwqb_Face_Point(w, t, -0.5, &ay, &az);
        EXPECT_NEAR(az, -I_TF / 4.0, 1e-12) << t;
    }
    // The tip corners at t = -1.
    double y, z;
    Dwqb_Face_Point(w, -1.0, -1.0, &y, &z);
    EXPECT_NEAR(y, 0.0, 1e-12);
    Dwqb_Face_Point(w, -1.0, 1.0, &y, &z);
    EXPECT_NEAR(y, 0.0, 1e-12);
    y = z = 5.0;
    Dwqb_Face_Point(nullptr, 0.0, 1.0, &y, &z);
    EXPECT_EQ(y, 0.0);
    EXPECT_EQ(z, 0.0);
}

struct Chord {
    double y0, z0, y1, z1, p0, p1;
};
int Collect(double y0, double z0, double y1, double z1, double p0, double p1, void *ctx)
{
    static_cast<std::vector<Chord> *>(ctx)->push_back({y0, z0, y1, z1, p0, p1});
    return 1;
}
int Stop(double, double, double, double, double, double, void *ctx)
{
    ++*static_cast<int *>(ctx);
    return 0;
}

// Walk of a piece: n chords from its first to its second point, joined
// end to end, the parameters from s1 to s2; a visit answering 0 stops
// after one call; n below 1 counts as 1.
TEST_F(Point_Utils_Test, WalkOfAnOutlinePiece)
{
    ASSERT_EQ(Calculate_I(), 0);
    const Dwqb_Outline_Segment *seg = &Dwqb_Find_Line(4)->outline[DWQB_SEG_RIGHT_FACE];
    ASSERT_TRUE(Piece_Used(*seg));
    for (int n : {4, 1, 0, -1}) {
        std::vector<Chord> chords;
        EXPECT_EQ(Dwqb_Walk_Outline_Piece(seg, n, Collect, &chords), 1);
        const int expected = n > 1 ? n : (n < 0 ? std::max(1, seg->count) : 1);
        ASSERT_EQ(static_cast<int>(chords.size()), expected) << n;
        EXPECT_EQ(chords.front().y0, seg->y1);
        EXPECT_EQ(chords.front().z0, seg->z1);
        EXPECT_NEAR(chords.back().y1, seg->y2, 1e-12);
        EXPECT_NEAR(chords.back().z1, seg->z2, 1e-12);
        EXPECT_NEAR(chords.front().p0, seg->s1, 1e-12);
        EXPECT_NEAR(chords.back().p1, seg->s2, 1e-12);
        for (size_t i = 1; i < chords.size(); ++i) {
            EXPECT_EQ(chords[i].y0, chords[i - 1].y1);
            EXPECT_EQ(chords[i].p0, chords[i - 1].p1);
        }
    }
    int calls = 0;
    EXPECT_EQ(Dwqb_Walk_Outline_Piece(seg, 5, Stop, &calls), 0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Dwqb_Walk_Outline_Piece(nullptr, 5, Collect, &calls), 0);
    EXPECT_EQ(Dwqb_Walk_Outline_Piece(seg, 5, nullptr, &calls), 0);
}

// Plate values: the web is one element connected at both ends (type 3),
// thickness t_w, its length the clear height between the flanges h - 2 t_f
// = 27.86 (the node-to-node length h - t_f less t_f / 2 at each end, each
// cut stored as a fraction of the node-to-node length); an unknown id
// answers 0 and writes nothing.
TEST_F(Point_Utils_Test, PlateValues)
{
    ASSERT_EQ(Calculate_I(), 0);
    int support = -9, first = -9, end_a = -9, last = -9, end_b = -9;
    double cut_a = -9, cut_b = -9, length = -9, thickness = -9;
    ASSERT_EQ(Dwqb_Get_Plate_Values(3, &support, &first, &end_a, &cut_a, &last, &end_b, &cut_b, &length, &thickness),
              1);
    EXPECT_EQ(support, 3);
    EXPECT_EQ(first, last);
    EXPECT_NEAR(length, I_H - 2.0 * I_TF, 1e-9);
    EXPECT_NEAR(thickness, I_TW, 1e-12);
    EXPECT_NEAR(cut_a, I_TF / 2.0 / (I_H - I_TF), 1e-9);
    EXPECT_NEAR(cut_b, I_TF / 2.0 / (I_H - I_TF), 1e-9);
    EXPECT_EQ(Dwqb_Get_Plate_Values(3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr),
              1);
    support = -9;
    length = -9;
    EXPECT_EQ(Dwqb_Get_Plate_Values(42, &support, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &length,
                                    nullptr),
              0);
    EXPECT_EQ(support, -9);
    EXPECT_EQ(length, -9);
}

} // namespace
