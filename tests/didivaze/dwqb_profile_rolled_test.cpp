// Rolled profiles loaded from the profile database (mm) into the
// thin-walled model (cm): the database outline with its root fillets, the
// tabulated values kept as given values, a mirrored profile, flat bars and
// unknown names.
#include <cmath>
#include <string>
#include <vector>

#include "didivaze/dwqb_table_stresses.h"
#include "tests/didivaze/dwqb_loader_fixture.h"
#include "tests/didivaze/profil_fixture.h"

namespace {

constexpr double PI = 3.14159265358979323846;

// IPE 300 after EN 10365 (mm): h 300, b 150, t_w 7.1, t_f 10.7, r 15, A
// 5380, I_y 8356e4, W_el,y 557.1e3, W_pl,y 628.4e3, I_z 603.8e4, W_el,z
// 80.5e3, W_pl,z 125.2e3, I_T 20.1e4, I_w 125.9e9; centroid 150 below the top
// and 75 from the side. Values by the index of the database record.
Test_Profile Ipe_300(const char *name, float e_z, float e_y)
{
    return Test_Profile{0, 1, name, nullptr,
                        {{0, 300.0f}, {1, 150.0f}, {2, 7.1f}, {3, 10.7f}, {4, 5380.0f}, {6, e_z}, {7, e_y},
                         {14, 8356e4f}, {15, 557.1e3f}, {16, 557.1e3f}, {18, 628.4e3f}, {19, 603.8e4f},
                         {20, 80.5e3f}, {21, 80.5e3f}, {23, 125.2e3f}, {24, 20.1e4f}, {25, 125.9e9f},
                         {26, 15.0f}}};
}

// Area and second moments (about the axes through the origin) of a closed
// polygon by Green's theorem.
struct Polygon_Values {
    double A = 0, Iy = 0, Iz = 0;
};

Polygon_Values Polygon(const std::vector<std::pair<double, double>> &p)
{
    Polygon_Values v;
    for (size_t i = 0; i < p.size(); ++i) {
        const auto [y1, z1] = p[i];
        const auto [y2, z2] = p[(i + 1) % p.size()];
        const double c = y1 * z2 - y2 * z1;
        v.A += c / 2;
        v.Iy += c * (z1 * z1 + z1 * z2 + z2 * z2) / 12;
        v.Iz += c * (y1 * y1 + y1 * y2 + y2 * y2) / 12;
    }
    if (v.A < 0)
        v.A = -v.A, v.Iy = -v.Iy, v.Iz = -v.Iz;
    return v;
}

// The outline of an I centred on the origin (cm) with quarter-circle
// fillets of radius r between web and flanges, each drawn by n chords.
std::vector<std::pair<double, double>> I_Outline(double h, double b, double tw, double tf, double r, int n)
{
    std::vector<std::pair<double, double>> p;
    const double zf = h / 2 - tf, yw = tw / 2;
    // One quarter (y >= 0, z >= 0), then mirrored.
    std::vector<std::pair<double, double>> q;
    q.emplace_back(0, h / 2);
    q.emplace_back(b / 2, h / 2);
    q.emplace_back(b / 2, zf);
    for (int k = 0; k <= n; ++k) {
        // Fillet centre (yw + r, zf - r), from the flange face to the web face.
        const double a = PI / 2 + PI / 2 * k / n;
        q.emplace_back(yw + r + r * std::cos(a), zf - r + r * std::sin(a));
    }
    q.emplace_back(yw, 0);
    for (const auto &pt : q)
        p.push_back(pt);
    for (auto it = q.rbegin(); it != q.rend(); ++it)
        p.emplace_back(it->first, -it->second);
    for (const auto &pt : q)
        p.emplace_back(-pt.first, -pt.second);
    for (auto it = q.rbegin(); it != q.rend(); ++it)
        p.emplace_back(-it->first, it->second);
    return p;
}

class Dwqb_Profile_Rolled_Test : public Profil_Test {
  protected:
    Scratch_Dir out_dir;
    FILE *messages = nullptr;

    // The loader's state at start; the profile library has switched on the
    // stress-model results (outline method).
    void Reset()
    {
        Reset_Loader_State();
        DWQB_ZIRURI_ENABLED = 1;
    }
    void SetUp() override
    {
        Profil_Test::SetUp();
        Reset_Loader_State();
        Write_Database(Database_Path(), {FLAT_20X10, Ipe_300("IPE 300", 150.0f, 75.0f),
                                         Ipe_300("IPE 300X", 140.0f, 70.0f)});
        Use_Profile_Manager();
        messages = std::fopen(out_dir.File("messages.txt").c_str(), "w+b");
        ASSERT_NE(messages, nullptr);
    }
    void TearDown() override
    {
        std::fclose(messages);
        Reset_Loader_State();
        Profil_Test::TearDown();
    }
    std::string Messages()
    {
        std::fflush(messages);
        std::rewind(messages);
        std::string text;
        for (int c; (c = std::fgetc(messages)) != EOF;)
            text += char(c);
        return text;
    }
    int Load(const char *name, char mirror = ' ', int type = 1)
    {
        Load_Request r(0, 1, name, {}, mirror);
        return r.Load(type, nullptr, nullptr, messages);
    }
};

} // namespace

TEST_F(Dwqb_Profile_Rolled_Test, Database_Outline_Is_Taken_In_Centimetres_With_Its_Fillets)
{
    DWQB_GIVEN_GROUPS = 0;
    ASSERT_EQ(Load("IPE 300"), 0);
    EXPECT_STREQ(DWQB_MODEL.name, "IPE 300");
    ASSERT_EQ(DWQB_MODEL.wall_count, 5);
    const Dwqb_Line *web = Dwqb_Find_Line(3);
    ASSERT_NE(web, nullptr);
    EXPECT_NEAR(web->t_mean, 0.71, 1e-6);
    for (int k : {DWQB_IN_R_START_LEFT, DWQB_IN_R_START_RIGHT, DWQB_IN_R_END_LEFT, DWQB_IN_R_END_RIGHT})
        EXPECT_NEAR(web->input[k], 1.5, 1e-6);
    EXPECT_NEAR(std::fabs(web->end->z - web->start->z), 30.0 - 1.07, 1e-5);

    // The exact I with four quarter-circle fillets (a fine polygon):
    // A = 2 b t_f + (h - 2 t_f) t_w + 4 (1 - pi/4) r^2 = 53.812.
    const Polygon_Values exact = Polygon(I_Outline(30.0, 15.0, 0.71, 1.07, 1.5, 2000));
    EXPECT_NEAR(exact.A, 2 * 15 * 1.07 + (30 - 2 * 1.07) * 0.71 + 4 * (1 - PI / 4) * 1.5 * 1.5, 1e-6);
    EXPECT_NEAR(exact.A, 53.812, 1e-3);
    EXPECT_NEAR(exact.Iy, 8356.11, 1e-2);
    EXPECT_NEAR(exact.Iz, 603.78, 1e-2);
    // The outline integrals run along chords: each wall holds half of a
    // fillet as an arc piece of 20 pieces, summed in 40 chords, so a whole
    // fillet is an 80-gon (A 0.00045 above the exact value). The same
    // polygon here; the rest is the single precision of the database.
    const Polygon_Values chords = Polygon(I_Outline(30.0, 15.0, 0.71, 1.07, 1.5, 80));
    Dwqb_Result R;
    ASSERT_EQ(Dwqb_Get_Results(&R), 1);
    EXPECT_NEAR(R.slot(22), chords.A, 1e-5);
    EXPECT_NEAR(R.slot(29), chords.Iy, 1e-3);
    EXPECT_NEAR(R.slot(30), chords.Iz, 1e-3);
    EXPECT_NEAR(R.slot(22), exact.A, 1e-3);
    EXPECT_NEAR(R.slot(23), 0.0, 1e-6);
    EXPECT_NEAR(R.slot(24), 0.0, 1e-6);
    EXPECT_EQ(DWQB_FLAGS, 0);
}

// Without conversion the database's millimetres would give A = 5380 "cm2".
TEST_F(Dwqb_Profile_Rolled_Test, Tabulated_Values_Are_Kept_As_Given_Values)
{
    ASSERT_EQ(Load("IPE 300"), 0);
    EXPECT_EQ(DWQB_FLAGS, 0x2 | 0x4 | 0x8 | 0x10);
    const Dwqb_Section_Values &sv = DWQB_MODEL.values;
    EXPECT_NEAR(sv.A, 53.8, 1e-4);
    EXPECT_NEAR(sv.I1, 8356.0, 1e-2);
    EXPECT_NEAR(sv.I2, 603.8, 1e-3);
    EXPECT_NEAR(sv.IT, 20.1, 1e-4);
    EXPECT_NEAR(sv.Iw, 125900.0, 0.1);
    EXPECT_NEAR(sv.Wpl[0], 628.4, 1e-3);
    EXPECT_NEAR(sv.Wpl[1], 125.2, 1e-3);
    EXPECT_NEAR(sv.W[0], 557.1, 1e-3);
    EXPECT_NEAR(sv.W[1], -557.1, 1e-3);
    EXPECT_NEAR(sv.ys, 0.0, 1e-5);
    EXPECT_NEAR(sv.zs, 0.0, 1e-5);
    // The points see the given moment: sigma = M / I_1 z at the outer face.
    Dwqb_Table_Stresses(0, 0, 0, 0, 1000, 0, 0, 0);
    EXPECT_NEAR(DWQB_POINT_TABLES.extreme[DWQB_EX_SIGMA_ABS], 1000 * 15.0 / 8356.0, 1e-4);

    // Plate elements of the outline (EN 1993-1-1, Table 5.2): the web c =
    // h - 2 t_f - 2 r between the roots, the flange outstand c = (b - t_w -
    // 2 r)/2; cut off at the web ends (t_f/2 + r)/(h - t_f), at the flange's
    // web end (t_w/2 + r)/(b/2). Its end stresses are those at the roots:
    // sigma = M (h/2 - t_f - r) / I_1, in N/mm2.
    const Dwqb_Point_Tables &P = DWQB_POINT_TABLES;
    EXPECT_EQ(P.row_kind[2], DWQB_ROW_INTERNAL);
    EXPECT_NEAR(P.row_ct[2], (30.0 - 2 * 1.07 - 2 * 1.5) / 0.71, 1e-4); // 35.0141
    EXPECT_EQ(P.row_points[2][0], 66);
    EXPECT_EQ(P.row_points[2][1], 96);
    EXPECT_NEAR(P.row_cut[2][0], (1.07 / 2 + 1.5) / (30.0 - 1.07), 1e-6);
    for (int w : {0, 1, 3, 4}) {
        EXPECT_EQ(P.row_kind[w], DWQB_ROW_FREE_START) << w;
        EXPECT_NEAR(P.row_ct[w], (15.0 - 0.71 - 2 * 1.5) / 2 / 1.07, 1e-4) << w; // 5.2757
        EXPECT_EQ(P.row_points[w][0], 33 * w);
        EXPECT_EQ(P.row_points[w][1], 33 * w + 30);
        EXPECT_NEAR(P.row_cut[w][1], (0.71 / 2 + 1.5) / 7.5, 1e-6);
    }
    double ct = 0, s_a = 0, s_e = 0;
    EXPECT_EQ(Dwqb_Plate_Row(2, &ct, &s_a, &s_e), DWQB_ROW_INTERNAL);
    const double root = 10 * 1000 * (15.0 - 1.07 - 1.5) / 8356.0;
    EXPECT_NEAR(std::fabs(s_a), root, 1e-3);
    EXPECT_NEAR(s_a, -s_e, 1e-9);
}

// The record of "IPE 300X" puts the centroid 14 below the top and 7 from
// the side: 1.0 and 0.5 off the outline's middle. Mirrored, the section
// turns by a quarter: (y, z) -> (-z, y), and I1, I2 change places.
TEST_F(Dwqb_Profile_Rolled_Test, Mirrored_Profile_Turns_Model_And_Given_Values)
{
    ASSERT_EQ(Load("IPE 300X"), 0);
    EXPECT_NEAR(DWQB_MODEL.values.ys, 0.5, 1e-5);
    EXPECT_NEAR(DWQB_MODEL.values.zs, 1.0, 1e-5);
    Reset();
    ASSERT_EQ(Load("IPE 300X", '-'), 0);
    const Dwqb_Section_Values &sv = DWQB_MODEL.values;
    EXPECT_NEAR(sv.ys, -1.0, 1e-5);
    EXPECT_NEAR(sv.zs, 0.5, 1e-5);
    EXPECT_NEAR(sv.I1, 603.8, 1e-3);
    EXPECT_NEAR(sv.I2, 8356.0, 1e-2);
    EXPECT_NEAR(sv.W[2], 557.1, 1e-3);
    EXPECT_NEAR(sv.W[0], 80.5, 1e-3);
    // The web now lies along y.
    const Dwqb_Line *web = Dwqb_Find_Line(3);
    EXPECT_NEAR(std::fabs(web->end->y - web->start->y), 30.0 - 1.07, 1e-5);
    EXPECT_NEAR(web->end->z, 0.0, 1e-9);
    Dwqb_Result R;
    ASSERT_EQ(Dwqb_Get_Results(&R), 1);
    // The outline's 80-gon fillets (see above), turned.
    const Polygon_Values chords = Polygon(I_Outline(30.0, 15.0, 0.71, 1.07, 1.5, 80));
    EXPECT_NEAR(R.slot(29), chords.Iz, 1e-3);
    EXPECT_NEAR(R.slot(30), chords.Iy, 1e-3);
}

TEST_F(Dwqb_Profile_Rolled_Test, Unknown_Name_Is_Reported_And_Leaves_An_Empty_Model)
{
    EXPECT_EQ(Load("XYZ 1"), DWQB_STATE_EMPTY);
    EXPECT_EQ(Messages(), " Profil nicht bekannt.\n");
    EXPECT_EQ(DWQB_POINT_TABLES.type, 0);
}

// FL 20x10 of the database (mm): a flat bar 2 cm wide and 1 cm high, loaded
// as given values: A = 2, I_y = 2 1^3 / 12.
TEST_F(Dwqb_Profile_Rolled_Test, Flat_Bar_By_Name_Becomes_Given_Values)
{
    ASSERT_EQ(Load("FL 20x10"), 0);
    EXPECT_EQ(DWQB_LINES.head, nullptr);
    EXPECT_NEAR(DWQB_MODEL.values.A, 2.0, 1e-6);
    EXPECT_NEAR(DWQB_MODEL.values.Iy, 2.0 / 12.0, 1e-6);
    EXPECT_NEAR(DWQB_MODEL.values.Iz, 8.0 / 12.0, 1e-6);
    EXPECT_EQ(DWQB_POINT_TABLES.type, 5);
    EXPECT_EQ(DWQB_POINT_TABLES.point_count, 4);
    // Mirrored: width and height change places.
    Reset();
    ASSERT_EQ(Load("FL 20x10", '-'), 0);
    EXPECT_NEAR(DWQB_MODEL.values.Iy, 8.0 / 12.0, 1e-6);
}
