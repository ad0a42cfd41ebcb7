// Wall models of rolled and built-up shapes and their plate-element rows;
// shapes loaded by their dimensions and calculated by the centre-line method.
#include <cmath>

#include "didivaze/dwqb_calculate.h"
#include "didivaze/dwqb_profile_shapes.h"
#include "tests/didivaze/dwqb_loader_fixture.h"

namespace {

constexpr double PI = 3.14159265358979323846;

// The I of the loader tests (cm): h 30, b 15, t_w 0.71, t_f 1.07.
constexpr double H = 30.0, B = 15.0, TW = 0.71, TF = 1.07;

float Values(float *P, std::initializer_list<std::pair<int, float>> v)
{
    for (int i = 0; i < 36; ++i)
        P[i] = 0.0f;
    for (auto [i, x] : v)
        P[i] = x;
    return 0.0f;
}

} // namespace

using Dwqb_Profile_Shapes_Test = Dwqb_Loader_Test;

// EN 1993-1-1, Table 5.2: the flange outstand runs from the root (web face
// plus root radius) to the tip, the web between the roots; without a radius
// the smaller plate thickness stands in for it.
TEST_F(Dwqb_Profile_Shapes_Test, I_Section_Rows_Use_The_Root_Radius_Only_From_The_Tables)
{
    struct Case {
        int table_flag;
        double flange_ct, web_ct;
    } cases[] = {
        {1, (5.0 - 0.25 - 1.5) / 0.8, (20.0 - 1.6 - 3.0) / 0.5}, // 4.0625, 30.8
        {0, (5.0 - 0.75) / 0.8, (20.0 - 1.6 - 1.0) / 0.5},       // 5.3125, 34.8
    };
    for (const Case &c : cases) {
        Reset_Loader_State();
        float P[36];
        Values(P, {{0, 20.0f}, {1, 10.0f}, {2, 0.5f}, {3, 0.8f}, {25, 1.5f}});
        int flag = 0;
        EXPECT_EQ(Dwqb_Profile_Line_Model(c.table_flag, "IPE 200", P, &flag), 0);
        EXPECT_EQ(flag, 1);
        ASSERT_EQ(DWQB_MODEL.node_count, 6);
        ASSERT_EQ(DWQB_MODEL.wall_count, 5);
        for (int w : {0, 1, 3, 4}) {
            EXPECT_EQ(DWQB_POINT_TABLES.row_kind[w], DWQB_ROW_FREE_START);
            EXPECT_NEAR(DWQB_POINT_TABLES.row_ct[w], c.flange_ct, 1e-6) << c.table_flag;
        }
        EXPECT_EQ(DWQB_POINT_TABLES.row_kind[2], DWQB_ROW_INTERNAL);
        EXPECT_NEAR(DWQB_POINT_TABLES.row_ct[2], c.web_ct, 1e-6) << c.table_flag;
        // The web joins the middle nodes of the two flanges.
        EXPECT_EQ(DWQB_MODEL.wall_start[2], 1);
        EXPECT_EQ(DWQB_MODEL.wall_end[2], 4);
        EXPECT_FLOAT_EQ(DWQB_MODEL.node_z[1], 0.4f - 20.0f);
        EXPECT_FLOAT_EQ(DWQB_MODEL.node_z[4], -0.4f);
    }
}

TEST_F(Dwqb_Profile_Shapes_Test, Angle_Without_Second_Thickness_Is_Equal_Legged)
{
    float P[36];
    Values(P, {{0, 10.0f}, {1, 8.0f}, {2, 1.0f}});
    Dwqb_Profile_Line_Model(0, "L 100x80x10", P, nullptr);
    ASSERT_EQ(DWQB_MODEL.wall_count, 2);
    EXPECT_FLOAT_EQ(DWQB_MODEL.wall_t[0], 1.0f);
    EXPECT_FLOAT_EQ(DWQB_MODEL.wall_t[1], 1.0f);
    // Legs from the heel corner allowance k = t: (h - k - t/2)/t, (b - t/2 - k)/t.
    EXPECT_NEAR(DWQB_POINT_TABLES.row_ct[0], (10.0 - 1.0 - 0.5) / 1.0, 1e-9);
    EXPECT_NEAR(DWQB_POINT_TABLES.row_ct[1], (8.0 - 0.5 - 1.0) / 1.0, 1e-9);
    EXPECT_FLOAT_EQ(DWQB_MODEL.node_z[1], -0.5f);
}

TEST_F(Dwqb_Profile_Shapes_Test, Name_Without_Shape_Leaves_The_Model_Empty)
{
    float P[36];
    Values(P, {{0, 10.0f}, {1, 8.0f}, {2, 1.0f}});
    int flag = 0;
    Dwqb_Profile_Line_Model(0, "XY 100", P, &flag);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(DWQB_MODEL.node_count, 0);
    EXPECT_EQ(DWQB_MODEL.wall_count, 0);
    EXPECT_EQ(DWQB_NODES.head, nullptr);
    EXPECT_EQ(Dwqb_Calculate(), DWQB_STATE_EMPTY);
}

// Thin-walled theory of the I on its centre lines (flanges at +-h_s/2, h_s
// = h - t_f, the plates' own bending about their weak axes neglected):
// A = 2 b t_f + h_s t_w; I_y = 2 b t_f (h_s/2)^2 + t_w h_s^3 / 12; I_z = 2 t_f
// b^3 / 12; I_T = (2 b t_f^3 + h_s t_w^3) / 3; I_w = I_z h_s^2 / 4.
TEST_F(Dwqb_Profile_Shapes_Test, I_Section_By_Dimensions_Loads_Centre_Line_Values_And_Is_Cached)
{
    Load_Request r(1, 0, "", {float(H), float(B), float(TW), float(TF)});
    ASSERT_EQ(r.Load(1), 0);
    const double hs = H - TF;
    const Dwqb_Section_Values &sv = DWQB_MODEL.values;
    EXPECT_NEAR(sv.A, 2 * B * TF + hs * TW, 1e-4);                                    // 52.6403
    EXPECT_NEAR(sv.Iy, 2 * B * TF * hs * hs / 4 + TW * hs * hs * hs / 12, 2e-3);       // 8149.074
    EXPECT_NEAR(sv.Iz, 2 * TF * B * B * B / 12, 1e-3);                                 // 601.875
    EXPECT_NEAR(sv.IT, (2 * B * TF * TF * TF + hs * TW * TW * TW) / 3, 1e-4);         // 15.7019
    EXPECT_NEAR(sv.Iw, 2 * TF * B * B * B / 12 * hs * hs / 4, 0.05);                  // 125934.05
    EXPECT_STREQ(DWQB_MODEL.name, "I-Querschnitt  ");
    EXPECT_EQ(DWQB_POINT_TABLES.type, 1);
    EXPECT_EQ(DWQB_POINT_TABLES.row_count, 5);
    EXPECT_EQ(DWQB_POINT_TABLES.point_count, 165);
    const double flange_ct = (B / 2 - (TW / 2 + TW)) / TF; // 6.01402
    const double web_ct = (H - 2 * TF - 2 * TW) / TW;     // 37.2394
    for (int w : {0, 1, 3, 4})
        EXPECT_NEAR(DWQB_POINT_TABLES.row_ct[w], flange_ct, 1e-5);
    EXPECT_NEAR(DWQB_POINT_TABLES.row_ct[2], web_ct, 1e-4);
    EXPECT_EQ(DWQB_POINT_TABLES.row_points[2][0], 66);
    EXPECT_EQ(DWQB_POINT_TABLES.row_points[2][1], 96);
    // Centred on the middle of the outline: the web from -h_s/2 to h_s/2.
    EXPECT_NEAR(DWQB_POINT_TABLES.z[66], -hs / 2, 1e-5);
    EXPECT_NEAR(DWQB_POINT_TABLES.z[96], hs / 2, 1e-5);

    // The same request again, and with the transform (0, 0, 0): no new
    // calculation touches the model.
    DWQB_MODEL.values.A = -1.0;
    EXPECT_EQ(r.Load(1), 0);
    const double none[3] = {0.0, 0.0, 0.0};
    EXPECT_EQ(r.Load(1, none), 0);
    EXPECT_EQ(DWQB_MODEL.values.A, -1.0);
    // A real transform is a different section.
    const double shift[3] = {1.0, 0.0, 0.0};
    EXPECT_EQ(r.Load(1, shift), 0);
    EXPECT_NEAR(DWQB_MODEL.values.A, 2 * B * TF + hs * TW, 1e-4);
    EXPECT_NEAR(DWQB_MODEL.values.ys, 1.0, 1e-6);
    // Another user's calculation makes the key stale.
    EXPECT_EQ(Dwqb_Run(), 0);
    DWQB_MODEL.values.A = -1.0;
    EXPECT_EQ(r.Load(1, shift), 0);
    EXPECT_NEAR(DWQB_MODEL.values.A, 2 * B * TF + hs * TW, 1e-4);
}

// The tube of 16 chords on the centre-line circle of radius u = (D - t)/2:
// chord c = 2 u sin(pi/16); I_y = sum t L (z1^2 + z1 z2 + z2^2)/3 over the
// chords; Bredt's I_T = 4 A_m^2 / (sum c / t) with A_m = 8 u^2 sin(pi/8),
// plus the open part sum c t^3 / 3.
TEST_F(Dwqb_Profile_Shapes_Test, Circular_Tube_Is_A_Closed_Sixteen_Gon)
{
    const double D = 20.0, t = 1.0, u = (D - t) / 2;
    Load_Request r(7, 0, "", {float(D), 0.0f, float(t), 0.0f});
    ASSERT_EQ(r.Load(1), 0);
    EXPECT_STREQ(DWQB_MODEL.name, "R-Querschnitt  ");
    ASSERT_EQ(DWQB_MODEL.wall_count, 16);
    for (int w = 0; w < 16; ++w) {
        EXPECT_EQ(DWQB_POINT_TABLES.row_kind[w], DWQB_ROW_TUBE);
        EXPECT_DOUBLE_EQ(DWQB_POINT_TABLES.row_ct[w], D / t);
    }
    const double c = 2 * u * std::sin(PI / 16);
    double Iy = 0.0;
    for (int k = 0; k < 16; ++k) {
        const double z1 = u * std::sin(k * PI / 8), z2 = u * std::sin((k + 1) * PI / 8);
        Iy += t * c * (z1 * z1 + z1 * z2 + z2 * z2) / 3;
    }
    const double A_m = 8 * u * u * std::sin(PI / 8);
    const double IT = 4 * A_m * A_m / (16 * c / t) + 16 * c * t * t * t / 3;
    const Dwqb_Section_Values &sv = DWQB_MODEL.values;
    EXPECT_NEAR(sv.A, 16 * c * t, 1e-4);   // 59.3075
    EXPECT_NEAR(Iy, 2608.343, 1e-3);
    EXPECT_NEAR(sv.Iy, Iy, 1e-3);
    EXPECT_NEAR(IT, 5168.550, 1e-3);
    EXPECT_NEAR(sv.IT, IT, 1e-2);
    EXPECT_NEAR(sv.ys, 0.0, 1e-5);
    EXPECT_NEAR(sv.zs, 0.0, 1e-5);
}

TEST_F(Dwqb_Profile_Shapes_Test, Custom_Values_Name_The_Standard_Shapes)
{
    struct Case {
        int kind;
        int count;
        const char *name;
    } cases[] = {{8, 8, "Q31"}, {9, 8, "Q23"}, {10, 8, "Q24"}, {13, 6, "Q22"}, {6, 4, "Z-Querschnitt  "},
                 {14, 4, "I-Querschnitt  "}, {4, 4, "M-Querschnitt  "}, {12, 4, "keep"}};
    const float dims[8] = {10, 5, 1, 2, 3, 4, 5, 6};
    for (const Case &c : cases) {
        float v[36] = {};
        char name[36] = "keep";
        EXPECT_EQ(_Custom_Profile_Values(c.kind, v, dims, name), c.count) << c.kind;
        EXPECT_STREQ(name, c.name);
        EXPECT_EQ(v[c.count - 1], c.kind == 6 ? dims[3] : dims[c.count - 1]);
        EXPECT_EQ(v[c.count], 0.0f);
    }
    // The Z's width from the width of one flange: 2 b1 - t_w.
    float v[36] = {};
    char name[36] = "";
    _Custom_Profile_Values(6, v, dims, name);
    EXPECT_EQ(v[1], 2 * 5.0f - 1.0f);
}

// Shapes by their dimensions on their centre lines: A = sum of wall
// lengths times thicknesses, and one plate row each (EN 1993-1-1, Table
// 5.2 with m = min(t_w, t_f) in place of a root radius).
//   U  h 20, b 8, t_w 0.6, t_f 1: 2 (b - t_w/2) t_f + (h - t_f) t_w = 26.8;
//      flange (b - m - t_w/2)/t_f = 7.1
//   T  h 20, b 10, t_w 0.6, t_f 1: b t_f + (h - t_f/2) t_w = 21.7; web
//      (h - t_f - m)/t_w = 30.667
//   Z  h 20, flange 5, t_w 0.6, t_f 1 (b = 2 5 - 0.6 = 9.4): b t_f + (h -
//      t_f) t_w = 20.8; flange ((b - t_w)/2 - m)/t_f = 3.8
//   M  h 20, b 10, t_w 0.5, t_f 0.8: 2 (b - t_w) t_f + 2 (h - t_f) t_w =
//      34.4; top (b - 2 t_w - 2 m)/t_f = 10
//   Q22 h 20, bottom 10 x 1, top 8 x 1.2, web 0.6: 10 + (20 - 0.5 - 0.6) 0.6
//      + 9.6 = 30.94; web (h - 2 min(min(1, 0.6), 1.2) - (1 + 1.2))/0.6 =
//      27.667
TEST_F(Dwqb_Profile_Shapes_Test, Shapes_By_Dimensions_Have_Their_Centre_Line_Areas)
{
    struct Case {
        int kind;
        std::initializer_list<float> dims;
        const char *name;
        int nodes, walls;
        double A;
        int row;
        int row_kind;
        double ct;
    } cases[] = {
        {3, {20, 8, 0.6f, 1}, "U-Querschnitt  ", 4, 3, 26.8, 0, DWQB_ROW_FREE_START, 7.1},
        {2, {20, 10, 0.6f, 1}, "T-Querschnitt  ", 4, 3, 21.7, 2, DWQB_ROW_FREE_START, 18.4 / 0.6},
        {6, {20, 5, 0.6f, 1}, "Z-Querschnitt  ", 4, 3, 20.8, 0, DWQB_ROW_FREE_START, 3.8},
        {4, {20, 10, 0.5f, 0.8f}, "M-Querschnitt  ", 4, 4, 34.4, 0, DWQB_ROW_INTERNAL, 10.0},
        {13, {20, 1, 1.2f, 0.6f, 10, 8}, "Q22", 6, 5, 30.94, 2, DWQB_ROW_INTERNAL, 16.6 / 0.6},
    };
    for (const Case &c : cases) {
        Reset_Loader_State();
        Load_Request r(c.kind, 0, "", c.dims);
        ASSERT_EQ(r.Load(1), 0) << c.kind;
        EXPECT_STREQ(DWQB_MODEL.name, c.name);
        EXPECT_EQ(DWQB_MODEL.node_count, c.nodes) << c.kind;
        EXPECT_EQ(DWQB_MODEL.wall_count, c.walls) << c.kind;
        EXPECT_NEAR(DWQB_MODEL.values.A, c.A, 1e-5) << c.kind;
        EXPECT_EQ(DWQB_POINT_TABLES.row_kind[c.row], c.row_kind) << c.kind;
        EXPECT_NEAR(DWQB_POINT_TABLES.row_ct[c.row], c.ct, 1e-5) << c.kind;
    }
}
