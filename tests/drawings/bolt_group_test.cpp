// Bolt-group forces and the steel factor epsilon, against hand values:
// four bolts at the corners of a 100 x 100 mm square.
#include "drawings/bolt_group.h"
#include "drawings/steel_epsilon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <string>

namespace {

// Bolt i is (Y[i], Z[i]), counted from 0: 0 = (50, 50), 1 = (50, -50), 2 = (-50, 50), 3 = (-50,
// -50). The bolt numbers passed to Bolt_Group_Forces below rely on this order.
const double Y[4] = {50, 50, -50, -50};
const double Z[4] = {50, -50, 50, -50};

// Output of a writer into a string.
struct Captured {
    char *buffer = nullptr;
    size_t size = 0;
    // Declared after buffer and size because the stream keeps their addresses and stores into
    // them. A copy of the struct would close the same stream twice, so it stays one local object
    // per test.
    FILE *stream = open_memstream(&buffer, &size);
    std::string text() {
        // buffer and size are only valid after a flush. Later writes may move the buffer, so the
        // text is returned as a copy.
        std::fflush(stream);
        return std::string(buffer, size);
    }
    ~Captured() {
        // Closing may still update buffer, so it comes before the free; the memory belongs to the
        // caller, not to the stream.
        std::fclose(stream);
        std::free(buffer);
    }
};

TEST(BoltGroup, GroupValuesByReferencePoint) {
    double ys, zs, area, szz, syy, ip;
    Bolt_Group_Values(4, Y, Z, nullptr, &ys, &zs, &area, &szz, &syy, &ip, 0, 0, 0);
    EXPECT_DOUBLE_EQ(area, 4);
    EXPECT_DOUBLE_EQ(ys, 0);
    EXPECT_DOUBLE_EQ(ip, 20000);  // 4 * (50^2 + 50^2)

    const double y[2] = {0, 100}, z[2] = {0, 0}, w[2] = {1, 3};
    Bolt_Group_Values(2, y, z, w, &ys, &zs, &area, &szz, &syy, &ip, 0, 0, 0);
    EXPECT_DOUBLE_EQ(area, 4);
    // Weighted centroid: (1 * 0 + 3 * 100) / 4 = 75.
    EXPECT_DOUBLE_EQ(ys, 75);
    EXPECT_DOUBLE_EQ(syy, 75 * 75 + 3 * 25 * 25);
    Bolt_Group_Values(2, y, z, w, nullptr, nullptr, nullptr, nullptr, &syy, nullptr, 1, 0, 0);  // origin
    EXPECT_DOUBLE_EQ(syy, 3 * 100 * 100);
    Bolt_Group_Values(2, y, z, w, nullptr, nullptr, nullptr, &szz, &syy, nullptr, 2, 100, 10);  // given point
    // From y = 100 only the first bolt has a distance: 1 * 100^2 + 3 * 0.
    EXPECT_DOUBLE_EQ(syy, 100 * 100);
    EXPECT_DOUBLE_EQ(szz, 4 * 10 * 10);
    EXPECT_DOUBLE_EQ(Bolt_Group_Last()->sum_zz, 400);

    // area still holds 4 from above, so an empty group has to write its zeros, not leave the
    // outputs as they were.
    Bolt_Group_Values(0, Y, Z, nullptr, nullptr, nullptr, &area, nullptr, nullptr, &ip, 0, 0, 0);
    EXPECT_DOUBLE_EQ(area, 0);
    EXPECT_DOUBLE_EQ(ip, 0);
}

TEST(BoltGroup, ShearAndTorsionOnTheBolts) {
    struct Case {
        const char *what;
        double v_y, v_z, m_x, y_f;
        // The load 0.0005 N would give 0.000125 N per bolt, far above the tolerance of 1e-9; the
        // last case therefore holds only if so small a load counts as none.
        double t_max;
    } cases[] = {
        {"V_z at the centroid", 0, 10000, 0, 0, 2500},
        {"M_x alone", 0, 0, 1e6, 0, 1e6 * std::sqrt(5000.0) / 20000},  // 3535.5 N
        {"V_z at y_F = 100 mm", 0, 10000, 0, 100, std::sqrt(2500.0 * 2500 + 5000.0 * 5000)},  // 5590 N
        {"nothing", 0, 0.0005, 0, 0, 0},
    };
    for (const Case &c : cases) {
        // Starts at -1 so that the 0 expected below must have been written by the call.
        double rest = -1;
        const double t =
            Bolt_Group_Forces(4, Y, Z, nullptr, c.v_y, c.v_z, c.m_x, c.y_f, 0, -1, 0, nullptr, nullptr, &rest, nullptr, 0);
        EXPECT_NEAR(t, c.t_max, 1e-9) << c.what;
        EXPECT_DOUBLE_EQ(rest, 0) << c.what;
    }
    EXPECT_NEAR(Bolt_Group_Forces(4, Y, Z, nullptr, 0, 0, 1e6, 0, 0, -1, 0, nullptr, nullptr, nullptr, nullptr, 0),
                3535.5339, 1e-4);

    // The selected bolt: its components, and the loop ends there.
    double ty = 0, tz = 0;
    const double t3 =
        Bolt_Group_Forces(4, Y, Z, nullptr, 0, 10000, 0, 100, 0, 2, 0, &ty, &tz, nullptr, nullptr, 0);  // (-50, 50)
    // M' = 10000 * 100 = 1e6 Nmm gives T_y = -M' * z / I_p = -1e6 * 50 / 20000.
    EXPECT_NEAR(ty, -2500, 1e-9);
    EXPECT_NEAR(tz, 0, 1e-9);  // 2500 - 2500
    EXPECT_NEAR(t3, 2500, 1e-9);
    // Without both component outputs the selection is ignored: the maximum.
    EXPECT_NEAR(Bolt_Group_Forces(4, Y, Z, nullptr, 0, 10000, 0, 100, 0, 2, 0, &ty, nullptr, nullptr, nullptr, 0),
                5590.1699, 1e-4);

    // Direction modes: the moment only on T_z (mode 1) or only on T_y (mode 2).
    EXPECT_NEAR(Bolt_Group_Forces(4, Y, Z, nullptr, 0, 0, 1e6, 0, 0, 0, 1, &ty, &tz, nullptr, nullptr, 0), 5000, 1e-9);
    EXPECT_NEAR(ty, 0, 1e-12);
    // With one direction carrying the moment, the divisor is that direction's sum alone, 4 * 50^2
    // = 10000, not I_p = 20000.
    EXPECT_NEAR(tz, 1e6 / 10000 * 50, 1e-9);
    EXPECT_NEAR(Bolt_Group_Forces(4, Y, Z, nullptr, 0, 0, 1e6, 0, 0, 0, 2, &ty, &tz, nullptr, nullptr, 0), 5000, 1e-9);
    EXPECT_NEAR(ty, -5000, 1e-9);

    // Weights scale the bolt's share; a weight 0 bolt carries nothing.
    const double w[4] = {2, 1, 1, 0};
    // The point (25, 25) is the weighted centroid, (2 * 50 + 50 - 50) / 4 = 25 each way.
    EXPECT_NEAR(Bolt_Group_Forces(4, Y, Z, w, 0, 8000, 0, 25, 25, 3, 0, &ty, &tz, nullptr, nullptr, 0), 0, 1e-12);
}

TEST(BoltGroup, AGroupWithoutStiffnessReportsTheWholeMomentAsNotCarried) {
    const double y[1] = {0}, z[1] = {0};
    double rest = 0;
    Captured out;
    // One bolt, V_z = 10 kN at 100 mm and M_x = 0.5 kNm: M' = 1.5 kNm.
    const double t =
        Bolt_Group_Forces(1, y, z, nullptr, 0, 10000, 0.5e6, 100, 0, -1, 0, nullptr, nullptr, &rest, out.stream, 0);
    EXPECT_NEAR(t, 10000, 1e-9);  // the shear still goes to the bolt
    // 10000 * 100 + 0.5e6 in Nmm; the text shows the same moment in kNm.
    EXPECT_NEAR(rest, 1.5e6, 1e-6);
    const std::string text = out.text();
    EXPECT_NE(text.find("M' = 1.50 kNm kann nicht aufgenommen werden"), std::string::npos) << text;
}

TEST(BoltGroup, NegativeWeightsAreRefused) {
    // The weights still sum to 2, so it is the single negative value that must be refused, not a
    // bad total. A result of 0 also occurs without load, hence the look at the message.
    const double w[4] = {1, 1, -1, 1};
    Captured out;
    EXPECT_DOUBLE_EQ(
        Bolt_Group_Forces(4, Y, Z, w, 0, 10000, 0, 0, 0, -1, 0, nullptr, nullptr, nullptr, out.stream, 0), 0);
    EXPECT_NE(out.text().find("Maximale Beanspruchung nicht ermittelbar"), std::string::npos);
}

TEST(BoltGroup, PrintedNumbersReadBack) {
    Captured out;
    Bolt_Group_Forces(4, Y, Z, nullptr, 0, 10000, 0, 100, 0, -1, 0, nullptr, nullptr, nullptr, out.stream, 1);
    const std::string text = out.text();
    double ip_cm2 = 0, vz = 0, mx = 0, tmax = 0;
    int bolt = 0, count = 0;
    EXPECT_EQ(text.find("%"), std::string::npos) << text;  // every number formatted
    const size_t ip = text.find("'² = ");
    ASSERT_NE(ip, std::string::npos) << text;
    ASSERT_EQ(std::sscanf(text.c_str() + ip, "'² = %lf cm", &ip_cm2), 1);
    EXPECT_DOUBLE_EQ(ip_cm2, 200.00);  // 20000 mm2 as cm2
    const size_t v = text.find("V╬\\z╬r' = ");
    ASSERT_NE(v, std::string::npos);
    // size() counts bytes, as find() does, so the offset lands right behind the label despite its
    // multi-byte characters.
    ASSERT_EQ(std::sscanf(text.c_str() + v + std::string("V╬\\z╬r' = ").size(), "%lf kN,  M╬\\x╬r' = %lf kNm", &vz, &mx),
              2);
    EXPECT_DOUBLE_EQ(vz, 10.0);
    EXPECT_DOUBLE_EQ(mx, 1.00);
    const size_t m = text.find("max T");
    ASSERT_NE(m, std::string::npos);
    ASSERT_EQ(std::sscanf(text.c_str() + m, "max T╬\\i╬r = T╬\\%d╬r = %lf kN  bei %d Schrauben", &bolt, &tmax, &count),
              3);
    // Both bolts at y = 50 reach the maximum, T_z = 2500 + 2500 and T_y = 2500 in size, so this
    // number depends on how the tie is settled.
    EXPECT_EQ(bolt, 1);
    EXPECT_DOUBLE_EQ(tmax, 5.59);
    EXPECT_EQ(count, 4);
}

TEST(SteelEpsilon, ValueAndDerivation) {
    struct Case {
        double f_y, e, epsilon;
        const char *text;
    } cases[] = {
        {355, 210000, 0.814, "\xBE = (235/355)╬/0.5╬r = 0.814"},
        {235, 200000, 0.976, "\xBE = (235/235╬/.╬r200000/210000)╬/0.5╬r = 0.976"},
        {355, 0, 0.814, "\xBE = (235/355)╬/0.5╬r = 0.814"},  // E missing: 210000
        {0, 210000, 0.0, ""},
    };
    for (const Case &c : cases) {
        Captured out;
        const double eps = Steel_Epsilon(c.f_y, c.e, out.stream);
        EXPECT_NEAR(eps, c.epsilon, 0.0005) << c.f_y;
        const std::string text = out.text();  // after the output list's block opening
        // Compares only the end of the text. The min keeps the start position from wrapping below
        // zero when the output is shorter than expected, where substr would throw.
        EXPECT_EQ(text.substr(text.size() - std::min(text.size(), std::strlen(c.text))), c.text) << c.f_y;
        // An empty expected text matches any ending, so the case without f_y needs its own check
        // that nothing was written.
        if (c.f_y == 0) {
            EXPECT_EQ(text, "");
        }
    }
    // Without a stream the value is still returned, and unrounded: 0.8136..., not the printed
    // 0.814.
    EXPECT_NEAR(Steel_Epsilon(355, 210000, nullptr), std::sqrt(235.0 / 355.0), 1e-15);
}

}  // namespace
