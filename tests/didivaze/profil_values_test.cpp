// Tests of profile values by name, shape classes, shear areas after
// EN 1993-1-1, 6.2.6(3) and the profile registry.
#include <cmath>
#include <cstring>
#include <string>

#include "tests/didivaze/profil_fixture.h"

namespace {

class Profil_Values_Test : public Profil_Test {};

Profil_Cache_Entry Entry(int series, float h, float b, float t_w, float t_f, float A, float r)
{
    Profil_Cache_Entry e{};
    e.series = series;
    e.v[0] = h;
    e.v[1] = b;
    e.v[2] = t_w;
    e.v[3] = t_f;
    e.v[4] = A;
    e.v[26] = r;
    return e;
}

// Hand values (mm^2) from the formulas of EN 1993-1-1, 6.2.6(3):
//   rolled I, H (series 1):  A_v,z = A - 2 b t_f + (t_w + 2 r) t_f
//   rolled channels (15):    A_v,z = A - 2 b t_f + (t_w + r) t_f
//   rolled T (19):           A_v,z = A - b t_f + (t_w + 2 r) t_f / 2
//   hollow sections:         2 A / pi; A b / (b + h), A h / (b + h)
TEST_F(Profil_Values_Test, ShearAreasBySeries)
{
    const struct {
        const char *what;
        Profil_Cache_Entry e;
        int covered;
        double A_w, A_vy, A_vz;
    } cases[] = {
        // IPE 300: 7.1 (300 - 21.4); 2 150 10.7; 5381 - 3210 + 37.1 10.7 (tabulated 25.68 cm^2)
        {"IPE 300", Entry(1, 300, 150, 7.1f, 10.7f, 5381, 15), 1, 1978.06, 3210.0, 2567.97},
        // HEA 200: 6.5 170; 2 200 10; 5383 - 4000 + 42.5 10
        {"HEA 200", Entry(1, 190, 200, 6.5f, 10, 5383, 18), 1, 1105.0, 4000.0, 1808.0},
        // the I of series 1 with h 200, b 100, t_w 5.6, t_f 8.5, r 12, A 2850
        {"I 200", Entry(1, 200, 100, 5.6f, 8.5f, 2850, 12), 1, 1024.8, 1700.0, 1401.6},
        // UPN 200: 8.5 177; 2 75 11.5; 3220 - 1725 + 20 11.5
        {"UPN 200", Entry(15, 200, 75, 8.5f, 11.5f, 3220, 11.5f), 1, 1504.5, 1725.0, 1725.0},
        // T 100: 11 89; 100 11; 2090 - 1100 + 31 11 / 2
        {"T 100", Entry(19, 100, 100, 11, 11, 2090, 10), 1, 979.0, 1100.0, 1160.5},
        // CHS: 2 2827.433 / pi
        {"CHS", Entry(24, 100, 100, 10, 10, 2827.433f, 0), 1, 0.0, 1800.0, 1800.0},
        // RHS 200 x 100: 5600 100 / 300, 5600 200 / 300
        {"RHS", Entry(26, 200, 100, 10, 10, 5600, 0), 1, 0.0, 1866.6667, 3733.3333},
        // flat 20 x 100 (series 32): t_f b, t_f h
        {"flat", Entry(32, 100, 20, 0, 10, 2000, 0), 1, 0.0, 200.0, 1000.0},
        {"covered without areas", Entry(30, 100, 20, 5, 5, 900, 0), 1, 0.0, 0.0, 0.0},
        {"unknown series", Entry(61, 300, 150, 7.1f, 10.7f, 5381, 15), 0, 0.0, 0.0, 0.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        double A_w = -1, A_vy = -1, A_vz = -1;
        EXPECT_EQ(Profil_Shear_Areas(&c.e, &A_w, &A_vy, &A_vz), c.covered);
        // The values come from floats: 1e-5 relative.
        EXPECT_NEAR(A_w, c.A_w, 1e-5 * (c.A_w + 1.0));
        EXPECT_NEAR(A_vy, c.A_vy, 1e-5 * (c.A_vy + 1.0));
        EXPECT_NEAR(A_vz, c.A_vz, 1e-5 * (c.A_vz + 1.0));
    }
    double A_w = -1, A_vy = -1, A_vz = -1;
    EXPECT_EQ(Profil_Shear_Areas(nullptr, &A_w, &A_vy, &A_vz), 0);
    EXPECT_EQ(A_w, 0.0);
    EXPECT_EQ(A_vy, 0.0);
    EXPECT_EQ(A_vz, 0.0);
}

TEST_F(Profil_Values_Test, DatabaseValuesMapV0ToV34)
{
    Test_Profile p{0, 1, "TEST 1", nullptr, {}};
    for (int i = 0; i < PROFIL_VALUE_COUNT; ++i)
        if (i != 12 && i != 13)
            p.values.emplace_back(i, float(i) + 0.5f);
    p.values.emplace_back(25, -1.0f);
    p.values.emplace_back(29, -2.0f);
    p.values.emplace_back(31, -3.0f);
    Write_Database(Database_Path(), {p});
    Use_Profile_Manager();
    float v[35];
    char type[8];
    ASSERT_EQ(Profil_Get_Values("TEST 1", v, type), 65536);
    EXPECT_STREQ(type, "0   ");
    EXPECT_EQ(v[8], 8.5f);
    EXPECT_EQ(v[9], 10.5f);  // V10 (V9 left out)
    EXPECT_EQ(v[23], 24.5f); // V24
    EXPECT_EQ(v[24], 0.0f);  // V25 limited to 0 or more
    EXPECT_EQ(v[25], 26.5f); // V26, the root radius
    EXPECT_EQ(v[26], 27.5f);
    EXPECT_EQ(v[27], 0.0f);  // V29 limited
    EXPECT_EQ(v[28], 0.0f);
    EXPECT_EQ(v[29], 30.5f);
    EXPECT_EQ(v[30], 0.0f);  // V31 limited
    EXPECT_EQ(v[33], 34.5f);
    EXPECT_EQ(v[34], 0.0f);
}

TEST_F(Profil_Values_Test, NotFoundGivesErrAndIsSearchedAgain)
{
    Use_Profile_Manager();
    float v[35];
    char type[8];
    v[3] = 7.0f;
    EXPECT_EQ(Profil_Get_Values("HEA 200", v, type), 0);
    EXPECT_STREQ(type, "ERR");
    EXPECT_EQ(v[3], 0.0f);
    Write_Test_Database();
    EXPECT_EQ(Profil_Get_Values("HEA 200", v, type), 65536);
    EXPECT_EQ(v[0], 190.0f);
}

// The legacy file is read once for a name asked twice (the second time with
// leading blanks); its record count comes from its size.
TEST_F(Profil_Values_Test, LegacyValuesAreRememberedAndFileSized)
{
    std::string bytes;
    const char *names[] = {"HEA200", "IPE300", "UPN200"};
    for (int r = 0; r < 3; ++r)
        bytes += Legacy_Record(names[r], std::vector<float>(35, float(r + 1)), "abcD");
    Write_File(data + "/PROFIL", bytes);
    float v[35];
    char type[8];
    EXPECT_EQ(Profil_Get_Values("UPN200", v, type), 3);
    EXPECT_STREQ(type, "abcD");
    std::filesystem::remove(data + "/PROFIL");
    EXPECT_EQ(Profil_Get_Values("   UPN200", v, type), 3);
    EXPECT_EQ(v[34], 3.0f);
    EXPECT_EQ(Profil_Get_Values("IPE300", v, type), 0);
    EXPECT_STREQ(type, "ERR");
}

TEST_F(Profil_Values_Test, ShapeClassByNameAndByLetter)
{
    const struct {
        const char *name;
        int cls;
    } by_name[] = {
        {"RR 200x100x8", 4}, {"RO 101.6x5", 7}, {"QR 100x5", 4}, {"QX 1", 0}, {"½IPE 300", 2},
        {"1/2 IPE 300", 2},  {"TPE 120", 2},    {" hea 200", 1}, {"IPE 300", 1}, {"UPN 200", 3},
        {"C 100", 3},        {"L 100x10", 5},   {"FL 20x10", 11}, {"MSH 100", 4}, {"Z 100", 6},
        {"RD 30", 7},        {"X 1", 0},        {"", 0},
    };
    for (const auto &c : by_name)
        EXPECT_EQ(Profil_Shape_Class(c.name), c.cls) << c.name;
    EXPECT_EQ(Profil_Shape_Class(nullptr), 0);
    // With the profile manager the database's letter decides: "RD 30" is a
    // solid round bar ("O"), not a tube as its name would say.
    Write_Test_Database();
    Use_Profile_Manager();
    EXPECT_EQ(Profil_Shape_Class("RD 30"), 12);
    EXPECT_EQ(Profil_Shape_Class("HE 200 A"), 1);
    EXPECT_EQ(Profil_Shape_Class("Z 100"), 6);
    EXPECT_EQ(Profil_Shape_Class("QR 100x5"), 4); // not in the database: by name
}

TEST_F(Profil_Values_Test, RegistryHandsOutKeysAndGrowsByTen)
{
    Write_Test_Database();
    Use_Profile_Manager();
    // Names compare exactly: the case variants are entries of their own.
    const char *names[] = {"FL 20x10", "HEA 200", "IPE 300", "L 100x10", "RD 30", "UPN 200",
                           "Z 100",    "fl 20x10", "hea 200", "ipe 300",  "HE 200 A"};
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(Profil_Register(names[i]), 131072 + i + 1) << names[i];
        EXPECT_EQ(PROFIL_REGISTRY.capacity, i < 10 ? 10 : 20);
    }
    EXPECT_EQ(Profil_Register("  IPE 300 "), 131075); // found again
    EXPECT_EQ(Profil_Register("HEB 200"), 0);
    EXPECT_EQ(PROFIL_REGISTRY.count, 11);

    float v[40];
    for (float &x : v)
        x = 99.0f;
    int cls = -1;
    char name[4];
    EXPECT_EQ(Profil_Values_By_Key(131075, name, sizeof name, v, 40, &cls), 131075);
    EXPECT_STREQ(name, "IPE");
    EXPECT_EQ(cls, 1);
    EXPECT_EQ(v[0], 300.0f);
    EXPECT_EQ(v[34], 0.0f);
    for (int i = 35; i < 40; ++i)
        EXPECT_EQ(v[i], 0.0f);
    EXPECT_EQ(Profil_Values_By_Key(131072 + 12, name, sizeof name, v, 40, &cls), 0);
    EXPECT_EQ(Profil_Values_By_Key(12, name, sizeof name, v, 40, &cls), 0);
    EXPECT_STREQ(name, "");
    EXPECT_EQ(cls, 0);
    EXPECT_EQ(v[0], 0.0f);

    EXPECT_EQ(Profil_Values_By_Name("UPN 200", v, 3, &cls), 131078);
    EXPECT_EQ(cls, 3);
    EXPECT_EQ(v[0], 200.0f);
    EXPECT_EQ(v[3], 0.0f); // beyond n: left as the failed key lookups wrote it
    EXPECT_EQ(Profil_Values_By_Name("UPN 300", v, 3, &cls), 0);
}

TEST_F(Profil_Values_Test, RegistryAddsNothingWhenMemoryRunsOut)
{
    Write_Test_Database();
    Use_Profile_Manager();
    Mem_Fail_Allocation_After(0);
    EXPECT_EQ(Profil_Register("HEA 200"), 0);
    Mem_Fail_Allocation_After(-1);
    EXPECT_EQ(PROFIL_REGISTRY.count, 0);
    EXPECT_EQ(Profil_Register("HEA 200"), 131073);
}

TEST_F(Profil_Values_Test, ReferenceEntryPoints)
{
    Write_Test_Database();
    int result = 0;
    float v[35] = {};
    Profil_Get_Values_Ref(&result, v, "HEA 200", 7);
    EXPECT_EQ(result, -1); // no profile manager
    Use_Profile_Manager();
    // A fixed-length argument: blanks up to its length, no terminator.
    const char fixed[12] = {'H', 'E', 'A', ' ', '2', '0', '0', ' ', ' ', ' ', 'X', 'Y'};
    Profil_Get_Values_Ref(&result, v, fixed, 10);
    EXPECT_EQ(result, 65536);
    EXPECT_EQ(v[1], 200.0f);
    int key = 0;
    Profil_Register_Ref(&key, fixed, 10);
    EXPECT_EQ(key, 131073);
    int count = 2, cls = 0, found = 0;
    Profil_Values_By_Name_Ref(&found, v, &count, &cls, fixed, 10);
    EXPECT_EQ(found, 131073);
    EXPECT_EQ(cls, 1);
    char name[10];
    count = 35;
    Profil_Values_By_Key_Ref(&found, &key, v, &count, &cls, name, 10);
    EXPECT_EQ(found, 131073);
    EXPECT_EQ(std::string(name, 10), "HEA 200   ");
}

} // namespace
