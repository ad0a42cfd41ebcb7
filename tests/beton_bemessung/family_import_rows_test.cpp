// Tests of the design rows that the family export import makes of a
// working-load row of DIN 1045 (7.88): the readings of its parts that EN
// 1990, Table A1.2(B) could give them where one factor per set is unsafe,
// the readings that another one covers left out, and the rows' names.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "beton/bemessung/family_import_rows.h"

namespace {

const Family_Row_Factors MEMBER_15{true, "Paar"}, MEMBER_21{true, "Satz"};

struct Expected {
    double n_factor, second_factor;
    Family_Forces forces; // kN, kNm
    const char *name;
};

void Expect_Readings(const Family_Row_Factors &f, const Family_Forces &first, const Family_Forces &second,
                     double factor_2, const std::vector<Expected> &expected)
{
    const std::vector<Family_Reading> got = Family_Row_Readings(f, first, second, factor_2);
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "reading " << i);
        EXPECT_DOUBLE_EQ(got[i].n_factor, expected[i].n_factor);
        EXPECT_DOUBLE_EQ(got[i].second_factor, expected[i].second_factor);
        EXPECT_NEAR(got[i].forces.n, expected[i].forces.n, 1e-9);
        EXPECT_NEAR(got[i].forces.m_y, expected[i].forces.m_y, 1e-9);
        EXPECT_NEAR(got[i].forces.m_z, expected[i].forces.m_z, 1e-9);
        const std::string name = Family_Row_Name(f, got[i]);
        EXPECT_EQ(name, expected[i].name);
        EXPECT_LE(name.size(), static_cast<size_t>(LOAD_NAME_FILE_WIDTH));
    }
}

} // namespace

// Rows of one set (member 15: N, M). A compression helps bending below the
// balanced point (beam 30/60 of C20/25, BSt 500, German annex, by hand:
// N -400, M 180 needs A_su = 4.88 cm2, N -600, M 180 only 3.63 cm2), and
// hurts above it: both readings are design rows. A tension likewise (the
// smaller one may need more compression steel). A pure compression stays
// one row (N -400 lies on the ray to N -600), as does a row without a
// normal force.
TEST(Family_Row_Readings, FirstSetNormalForce)
{
    const Family_Forces none{0.0, 0.0, 0.0};
    struct Case {
        const char *what;
        Family_Forces first;
        std::vector<Expected> expected;
    } const cases[] = {
        {"compression with a moment",
         {-400.0, 120.0, 0.0},
         {{1.5, 0.0, {-600.0, 180.0, 0.0}, "1.5 × Gebrauchslast DIN 1045 (7.88)"},
          {1.0, 0.0, {-400.0, 180.0, 0.0}, "1.5 × Gebrauchslast mit 1 × N (DIN 1045)"}}},
        {"pure compression", {-400.0, 0.0, 0.0}, {{1.5, 0.0, {-600.0, 0.0, 0.0}, "1.5 × Gebrauchslast DIN 1045 (7.88)"}}},
        {"tension",
         {100.0, 120.0, 0.0},
         {{1.5, 0.0, {150.0, 180.0, 0.0}, "1.5 × Gebrauchslast DIN 1045 (7.88)"},
          {1.0, 0.0, {100.0, 180.0, 0.0}, "1.5 × Gebrauchslast mit 1 × N (DIN 1045)"}}},
        {"no normal force", {0.0, -120.0, 0.0}, {{1.5, 0.0, {0.0, -180.0, 0.0}, "1.5 × Gebrauchslast DIN 1045 (7.88)"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Expect_Readings(MEMBER_15, c.first, none, 0.0, c.expected);
    }
}

// Rows with a second set: it comes as a whole, with its own factor, at least
// 1.0, and with its own factor below 1.0 (or 1.0 below its own above 1.0)
// where it may relieve the first set; a factor of at most 0.001 does not add
// it. Beam 30/60 of C20/25, BSt 500, German annex, by hand:
//  - M 150 with a relieving M -60 at 0.5: M_Ed = 225 - 30 = 195 kNm needs
//    9.24 cm2 where 1.0 x M -60 (165 kNm) needs 7.69 cm2: the 0.5 reading
//    alone (the other lies on its ray);
//  - M 150 with N -300 at 0.5: N -150, M 225 needs 9.57 cm2, N -300, M 225
//    8.47 cm2: both;
//  - an adding second set of factor 0.5: the larger factor alone (on the
//    ray); one of 1.35 with a tension: both (not on one ray);
//  - a relieving one of factor 1.35: 1.0 (gamma_G,inf) alone;
//  - a compression of the first set with a relieving second set: all four
//    (a smaller moment at the same compression is not covered);
//  - both sets with a compression and a relieving moment: all four.
TEST(Family_Row_Readings, SecondSet)
{
    struct Case {
        const char *what;
        Family_Forces first, second;
        double factor_2;
        std::vector<Expected> expected;
    } const cases[] = {
        {"relieving moment at 0.5",
         {0.0, 150.0, 0.0},
         {0.0, -60.0, 0.0},
         0.5,
         {{1.5, 0.5, {0.0, 195.0, 0.0}, "1.5 × Paar 1 + 0.5 × Paar 2 (DIN 1045)"}}},
        {"compression at 0.5",
         {0.0, 150.0, 0.0},
         {-300.0, 0.0, 0.0},
         0.5,
         {{1.5, 1.0, {-300.0, 225.0, 0.0}, "1.5 × Paar 1 + 1 × Paar 2 (DIN 1045)"},
          {1.5, 0.5, {-150.0, 225.0, 0.0}, "1.5 × Paar 1 + 0.5 × Paar 2 (DIN 1045)"}}},
        {"adding moment at 0.5",
         {0.0, 150.0, 0.0},
         {0.0, 60.0, 0.0},
         0.5,
         {{1.5, 1.0, {0.0, 285.0, 0.0}, "1.5 × Paar 1 + 1 × Paar 2 (DIN 1045)"}}},
        {"adding moment and tension at 1.35",
         {0.0, 150.0, 0.0},
         {20.0, 60.0, 0.0},
         1.35,
         {{1.5, 1.35, {27.0, 306.0, 0.0}, "1.5 × Paar 1 + 1.35 × Paar 2 (DIN 1045)"},
          {1.5, 1.0, {20.0, 285.0, 0.0}, "1.5 × Paar 1 + 1 × Paar 2 (DIN 1045)"}}},
        {"relieving moment at 1.35",
         {0.0, 150.0, 0.0},
         {0.0, -60.0, 0.0},
         1.35,
         {{1.5, 1.0, {0.0, 165.0, 0.0}, "1.5 × Paar 1 + 1 × Paar 2 (DIN 1045)"}}},
        {"not added at 0.001", {0.0, 150.0, 0.0}, {0.0, -60.0, 0.0}, 0.001,
         {{1.5, 0.0, {0.0, 225.0, 0.0}, "1.5 × Gebrauchslast DIN 1045 (7.88)"}}},
        {"first set in compression, relieving moment",
         {-400.0, 120.0, 0.0},
         {0.0, -60.0, 0.0},
         0.5,
         {{1.5, 1.0, {-600.0, 120.0, 0.0}, "1.5 × Paar 1 + 1 × Paar 2 (DIN 1045)"},
          {1.5, 0.5, {-600.0, 150.0, 0.0}, "1.5 × Paar 1 + 0.5 × Paar 2 (DIN 1045)"},
          {1.0, 1.0, {-400.0, 120.0, 0.0}, "1.5 × Paar 1 mit 1 × N + 1 × Paar 2"},
          {1.0, 0.5, {-400.0, 150.0, 0.0}, "1.5 × Paar 1 mit 1 × N + 0.5 × Paar 2"}}},
        {"both in compression, relieving moment",
         {-400.0, 120.0, 0.0},
         {-200.0, -60.0, 0.0},
         0.5,
         {{1.5, 1.0, {-800.0, 120.0, 0.0}, "1.5 × Paar 1 + 1 × Paar 2 (DIN 1045)"},
          {1.5, 0.5, {-700.0, 150.0, 0.0}, "1.5 × Paar 1 + 0.5 × Paar 2 (DIN 1045)"},
          {1.0, 1.0, {-600.0, 120.0, 0.0}, "1.5 × Paar 1 mit 1 × N + 1 × Paar 2"},
          {1.0, 0.5, {-500.0, 150.0, 0.0}, "1.5 × Paar 1 mit 1 × N + 0.5 × Paar 2"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Expect_Readings(MEMBER_15, c.first, c.second, c.factor_2, c.expected);
    }
}

// The general-section program's sets (N, M_y, M_z): N -300, M_y 150, M_z 40
// with a second set M_y -50, M_z -20 at 0.5: both factors at either normal
// force (M_y 200, M_z 50 and 175, 40 at N -450 and -300: four rows; the
// smaller moments at the same compression are not covered). A second set
// that relieves M_z alone keeps both factors.
TEST(Family_Row_Readings, BiaxialSets)
{
    Expect_Readings(MEMBER_21, {-300.0, 150.0, 40.0}, {0.0, -50.0, -20.0}, 0.5,
                    {{1.5, 1.0, {-450.0, 175.0, 40.0}, "1.5 × Satz 1 + 1 × Satz 2 (DIN 1045)"},
                     {1.5, 0.5, {-450.0, 200.0, 50.0}, "1.5 × Satz 1 + 0.5 × Satz 2 (DIN 1045)"},
                     {1.0, 1.0, {-300.0, 175.0, 40.0}, "1.5 × Satz 1 mit 1 × N + 1 × Satz 2"},
                     {1.0, 0.5, {-300.0, 200.0, 50.0}, "1.5 × Satz 1 mit 1 × N + 0.5 × Satz 2"}});
    Expect_Readings(MEMBER_21, {0.0, 150.0, 40.0}, {0.0, 50.0, -20.0}, 0.5,
                    {{1.5, 1.0, {0.0, 275.0, 40.0}, "1.5 × Satz 1 + 1 × Satz 2 (DIN 1045)"},
                     {1.5, 0.5, {0.0, 250.0, 50.0}, "1.5 × Satz 1 + 0.5 × Satz 2 (DIN 1045)"}});
}

// Design forces of a partial-factor code come as they are: the first set,
// no second set, no name.
TEST(Family_Row_Readings, DesignForcesComeAsTheyAre)
{
    const Family_Row_Factors design{false, ""};
    const std::vector<Family_Reading> got =
        Family_Row_Readings(design, {-400.0, 120.0, 7.0}, {-200.0, -60.0, 3.0}, 0.5);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].forces.n, -400.0);
    EXPECT_EQ(got[0].forces.m_y, 120.0);
    EXPECT_EQ(got[0].forces.m_z, 7.0);
    EXPECT_EQ(Family_Row_Name(design, got[0]), "");
    EXPECT_EQ(Family_Shear_Factor(design), 1.0);
    EXPECT_EQ(Family_Shear_Factor(MEMBER_15), 1.5);
}

// A name states the factors its forces were taken with, to their last
// digit, within the 40 characters the input file keeps; the code's tag gives
// way first, then a second factor whose digits have no room is named as the
// record's own ("eigener Faktor", "Faktor" beside "mit 1 × N").
TEST(Family_Row_Readings, NamesFitTheFile)
{
    const struct {
        double n_factor, second_factor;
        const char *name;
    } cases[] = {
        {1.5, 1.125, "1.5 × Paar 1 + 1.125 × Paar 2 (DIN 1045)"},
        {1.5, 1.0625, "1.5 × Paar 1 + 1.0625 × Paar 2"},
        {1.5, 1.0 / 3.0, "1.5 × Paar 1 + eigener Faktor × Paar 2"},
        {1.0, 1.0625, "1.5 × Paar 1 mit 1 × N + 1.0625 × Paar 2"},
        {1.0, 0.333333, "1.5 × Paar 1 mit 1 × N + Faktor × Paar 2"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = Family_Row_Name(MEMBER_15, {c.n_factor, c.second_factor, {0.0, 0.0, 0.0}});
        EXPECT_EQ(name, c.name);
        EXPECT_LE(name.size(), static_cast<size_t>(LOAD_NAME_FILE_WIDTH));
    }
}
