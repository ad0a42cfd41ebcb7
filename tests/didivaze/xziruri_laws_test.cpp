// Stress-strain laws of the general section engine: the normalised curves,
// the branch layout of prepared laws and their stresses against hand values
// (EN 1992-1-1 parabola-rectangle and Sargin curves, bilinear steel with
// hardening, hardening steel with an arc), options and the stress
// modification.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "tests/didivaze/xziruri_fixture.h"

namespace {

using ziruri_test::Make_Law;
using ziruri_test::Stress;
using Laws = ziruri_test::Engine;

// Stress and slope of a prepared law at strain, through its branches.
double Branch_Stress_At(const Ziruri_Law &law, double strain, double *slope = nullptr)
{
    int i = Ziruri_Find_Branch(&law, strain);
    EXPECT_GE(i, 0);
    double s = 0.0;
    Ziruri_Branch_Stress(&law.branches[i], 1.0, strain, &s, slope);
    return s;
}

TEST_F(Laws, CurvesAndTheirSlopes)
{
    EXPECT_EQ(Ziruri_Law_Curve(2, 1.5, 2.0), 0.75); // the parabola is not capped
    EXPECT_EQ(Ziruri_Law_Curve(3, 1.5, 2.0), 1.0);
    EXPECT_EQ(Ziruri_Law_Curve(0, 0.5, 2.0), 0.0);
    EXPECT_EQ(Ziruri_Law_Curve_Slope(0, 0.5, 2.0), 0.0);
    EXPECT_EQ(Ziruri_Law_Curve(-1, 0.5, 2.0), 0.0);
    EXPECT_EQ(Ziruri_Law_Curve(1, 1.5, 2.0), 1.5);
    // Capped curves: 1 with slope 0 from eta = 1 on.
    for (int curve : {3, 4, 5, 6, 9}) {
        EXPECT_DOUBLE_EQ(Ziruri_Law_Curve(curve, 1.0, 2.5), 1.0) << curve;
        EXPECT_EQ(Ziruri_Law_Curve(curve, 1.7, 2.5), 1.0) << curve;
        EXPECT_EQ(Ziruri_Law_Curve_Slope(curve, 1.7, 2.5), 0.0) << curve;
    }
    // Values by hand: 1 - 0.5^2 = 0.75; Sargin k = 3: (3 - 0.5) 0.5 / 1.5;
    // 3 * 0.5 / 2.125; 1 - sqrt(0.75).
    EXPECT_DOUBLE_EQ(Ziruri_Law_Curve(3, 0.5, 2.0), 0.75);
    EXPECT_DOUBLE_EQ(Ziruri_Law_Curve(4, 0.5, 3.0), 1.25 / 1.5);
    EXPECT_DOUBLE_EQ(Ziruri_Law_Curve(5, 0.5, 0.0), 1.5 / 2.125);
    EXPECT_DOUBLE_EQ(Ziruri_Law_Curve(6, 0.5, 0.0), 1.0 - std::sqrt(0.75));
    // Slopes against central differences.
    for (int curve : {1, 2, 3, 4, 5, 6}) {
        for (double eta : {-0.3, 0.2, 0.6, 0.9}) {
            double h = 1e-6;
            double fd = (Ziruri_Law_Curve(curve, eta + h, 2.5) - Ziruri_Law_Curve(curve, eta - h, 2.5)) / (2 * h);
            EXPECT_NEAR(Ziruri_Law_Curve_Slope(curve, eta, 2.5), fd, 1e-6) << curve << " " << eta;
        }
    }
}

// Built-in C30/37 (fc 30000 kN/m2, eps_c2 -2, eps_cu2 -3.5, n 2): the
// constant below -3.5 and the plateau merge, the parabola ends at 0 with
// its slope 2 fc / |eps_c2| = 30000 per mille, no stress in tension.
TEST_F(Laws, ConcreteC30PreparesThreeBranches)
{
    Ziruri_Law law = *Ziruri_Find_Default_Law("C30/37");
    ASSERT_EQ(Ziruri_Prepare_Law(&law, nullptr), 1);
    ASSERT_EQ(law.branch_count, 3);
    EXPECT_EQ(law.branches[0].branch_end, -2.0);
    EXPECT_EQ(law.branches[0].curve_number, 0);
    EXPECT_EQ(law.branches[0].stress_offset, -30000.0);
    EXPECT_EQ(law.branches[0].stress_jump, 0.0);
    EXPECT_EQ(law.branches[1].branch_end, 0.0);
    EXPECT_EQ(law.branches[1].curve_number, 2);
    EXPECT_EQ(law.branches[1].stress_jump, 0.0);
    EXPECT_DOUBLE_EQ(law.branches[1].slope_jump, -30000.0);
    EXPECT_EQ(law.branches[2].branch_end, ZIRURI_UNBOUNDED);
    EXPECT_EQ(law.branches[2].curve_number, -1);
    EXPECT_EQ(law.branches[3].curve_number, -1); // blanked
    EXPECT_EQ(law.branches[3].strain_scale, 1.0);
}

// Stress tables against hand values of the curves' formulas.
struct Stress_Case {
    const char *what;
    Ziruri_Law law;
    double strain;
    double stress; // kN/m2
};

// EN 1992-1-1, 3.1.7, Eq. (3.17): sigma = -fcd (1 - (1 - eps/eps_c2)^n).
// EN 1992-1-1, 3.1.5, Eq. (3.14) with the mean values of C30/37 (Table 3.1:
// fcm 38 N/mm2, Ecm 33000 N/mm2, eps_c1 2.2 per mille): k = 1.05 Ecm
// |eps_c1| / fcm = 2.0060526; at eta = 0.5, sigma = -38000 (0.5 k - 0.25) /
// (1 + 0.5 (k - 2)) = -28528.66.
// Bilinear B500 with hardening (Es 200000 N/mm2, 500 N/mm2 at 25 per mille,
// hardening 2000 kN/m2 per mille): yield strain g = 450000 / 198000, stress
// 198000 g + 2000 eps = 450000 + 2000 eps above it.
const double SARGIN_K = 1.05 * 33000.0 * 2.2 / 38000.0;
const double YIELD_G = 450000.0 / 198000.0;

std::vector<Stress_Case> Stress_Cases()
{
    Ziruri_Law c30 = *Ziruri_Find_Default_Law("C30/37");
    Ziruri_Law pr17 = Make_Law(1, 0, 17000.0, 0.0, -2.0, 0.0, -3.5, 2.0, 0.0);
    Ziruri_Law c55 = *Ziruri_Find_Default_Law("C55/67");
    Ziruri_Law sargin = Make_Law(1, 1, 38000.0, 0.0, -2.2, 0.0, -3.5, SARGIN_K, 0.0);
    Ziruri_Law sargin3 = Make_Law(1, 3, 38000.0, 0.0, -2.2, 0.0, -3.5, SARGIN_K, 0.0);
    Ziruri_Law bst = *Ziruri_Find_Default_Law("BSt 500 S");
    double p[ZIRURI_LAW_PARAMS];
    Ziruri_Make_Bilinear_Law_Params(200000.0, 500.0, 25.0, 2000.0, p);
    Ziruri_Law bilinear = Make_Law(2, 0, p[0], p[1], p[2], p[3], p[4], p[6], p[7]);
    Ziruri_Law rigid = Make_Law(1, 0, 20000.0, 0.0, -2.0, 0.0, -3.5, 10000.0, 0.0);
    return {
        {"C30/37 beyond eps_cu2", c30, -4.0, -30000.0},
        {"C30/37 plateau", c30, -3.0, -30000.0},
        {"C30/37 eta 0.5", c30, -1.0, -22500.0},
        {"C30/37 eta 0.25", c30, -0.5, -13125.0},
        {"C30/37 tension", c30, 1.0, 0.0},
        {"fcd 17 eta 0.25", pr17, -0.5, -7437.5},
        {"fcd 17 eta 0.75", pr17, -1.5, -15937.5},
        {"fcd 17 plateau", pr17, -2.5, -17000.0},
        // n = 1.75, eps_c2 -2.2: 55000 (1 - 0.5^1.75)
        {"C55/67 eta 0.5", c55, -1.1, -38648.402168712586},
        {"Sargin eta 0.5", sargin, -1.1, -28528.663255935982},
        {"Sargin peak", sargin, -2.2, -38000.0},
        {"Sargin after the peak", sargin, -3.0, -38000.0},
        {"Sargin fkt 3 capped after the peak", sargin3, -3.0, -38000.0},
        {"Sargin fkt 3 eta 0.5", sargin3, -1.1, -28528.663255935982},
        {"BSt 500 S yield", bst, -3.0, -500000.0},
        {"BSt 500 S elastic", bst, 1.0, 500000.0 / 2.381},
        {"BSt 500 S to eps_u", bst, 4.0, 500000.0},
        {"BSt 500 S beyond eps_u", bst, 9.0, 500000.0},
        {"bilinear elastic", bilinear, 1.0, 200000.0},
        {"bilinear elastic compression", bilinear, -1.0, -200000.0},
        {"bilinear hardening", bilinear, 10.0, 470000.0},
        {"bilinear hardening compression", bilinear, -10.0, -470000.0},
        {"bilinear at eps_u", bilinear, 25.0, 500000.0},
        {"bilinear beyond eps_u", bilinear, 30.0, 500000.0},
        {"bilinear beyond -eps_u", bilinear, -30.0, -500000.0},
        {"rigid-plastic compression", rigid, -100.0, -20000.0},
        {"rigid-plastic small compression", rigid, -0.001, -20000.0},
        {"rigid-plastic at 0", rigid, 0.0, -20000.0},
        {"rigid-plastic tension", rigid, 0.001, 0.0},
    };
}

TEST_F(Laws, StressesAgainstHandValues)
{
    for (const Stress_Case &c : Stress_Cases()) {
        double expected_tolerance = 1e-9 * std::fabs(c.stress) + 1e-9;
        EXPECT_NEAR(Stress(c.law, c.strain), c.stress, expected_tolerance) << c.what;
        // The same through the branches of a prepared copy.
        Ziruri_Law prepared = c.law;
        ASSERT_EQ(Ziruri_Prepare_Law(&prepared, nullptr), 1) << c.what;
        EXPECT_NEAR(Branch_Stress_At(prepared, c.strain), c.stress, expected_tolerance) << c.what;
    }
}

// The elastic lines of a symmetric steel law have equal slopes on both
// sides of 0 but stay two branches with a boundary at 0, so that the
// tensile-side and compressive-side preparations keep them apart.
TEST_F(Laws, SymmetricSteelKeepsABoundaryAtZero)
{
    Ziruri_Law law = *Ziruri_Find_Default_Law("BSt 500 S");
    ASSERT_EQ(Ziruri_Prepare_Law(&law, nullptr), 1);
    ASSERT_EQ(law.branch_count, 4);
    const double ends[4] = {-2.381, 0.0, 2.381, ZIRURI_UNBOUNDED};
    const int curves[4] = {0, 1, 1, 0};
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(law.branches[i].branch_end, ends[i]) << i;
        EXPECT_EQ(law.branches[i].curve_number, curves[i]) << i;
    }
    EXPECT_EQ(law.branches[1].stress_jump, 0.0);
    EXPECT_NEAR(law.branches[1].slope_jump, 0.0, 1e-9);

    // The bilinear law with hardening keeps its six pieces.
    double p[ZIRURI_LAW_PARAMS];
    Ziruri_Make_Bilinear_Law_Params(200000.0, 500.0, 25.0, 2000.0, p);
    Ziruri_Law bilinear = Make_Law(2, 0, p[0], p[1], p[2], p[3], p[4], p[6], p[7]);
    ASSERT_EQ(Ziruri_Prepare_Law(&bilinear, nullptr), 1);
    ASSERT_EQ(bilinear.branch_count, 6);
    const double bends[6] = {-25.0, -YIELD_G, 0.0, YIELD_G, 25.0, ZIRURI_UNBOUNDED};
    for (int i = 0; i < 6; i++)
        EXPECT_DOUBLE_EQ(bilinear.branches[i].branch_end, bends[i]) << i;
    // Slope jump at the yield strain: 2000 - 200000.
    EXPECT_NEAR(bilinear.branches[3].slope_jump, -198000.0, 1e-6);
}

// Hardening steel with an arc (fkt 6): steigung 200000, ft 500000, fc 1.1
// ft at 25, eps_t 30, eps_u 50. Elastic up to 2.5 (arc shape k = 22.5 *
// 200000 / 50000 = 90), the arc leaves the elastic line with slope 200000
// and reaches 550000 with a horizontal tangent at 25, a plateau to 30, a
// line down to 0 at 50, nothing beyond; compression is the mirror image.
TEST_F(Laws, HardeningSteelWithArc)
{
    Ziruri_Law law = Make_Law(2, 6, 550000.0, 500000.0, 25.0, 30.0, 50.0, 1.0, 200000.0);
    ASSERT_EQ(Ziruri_Prepare_Law(&law, nullptr), 1);
    EXPECT_EQ(law.branch_count, 10); // the elastic line in two, with a boundary at 0
    struct {
        double strain, stress, slope;
    } const points[] = {
        {1.0, 200000.0, 200000.0},  {2.5, 500000.0, 200000.0}, {25.0, 550000.0, 0.0},
        {27.0, 550000.0, 0.0},      {40.0, 275000.0, -27500.0}, {55.0, 0.0, 0.0},
    };
    for (const auto &pt : points) {
        for (double sign : {1.0, -1.0}) {
            double slope = 0.0;
            double stress = Branch_Stress_At(law, sign * pt.strain, &slope);
            EXPECT_NEAR(stress, sign * pt.stress, 1e-6) << sign * pt.strain;
            EXPECT_NEAR(slope, pt.slope, 1e-6) << sign * pt.strain;
        }
    }
    // The arc starts on the elastic line with its slope (within the branch).
    double slope = 0.0;
    double stress = Branch_Stress_At(law, 2.5 + 1e-9, &slope);
    EXPECT_NEAR(stress, 500000.0, 1e-3);
    EXPECT_NEAR(slope, 200000.0, 1e-1);
    for (int i = 0; i + 1 < law.branch_count; i++)
        EXPECT_NEAR(law.branches[i].stress_jump, 0.0, 1e-6) << i;
    EXPECT_EQ(law.branches[9].curve_number, -1);
}

// Concrete tension: fkt 0 drops to 0 after eps_t, fkt 8 softens to p ft,
// fkt 7 meets the parabola at 0 with its slope.
TEST_F(Laws, ConcreteTensileBranches)
{
    Ziruri_Law plain = Make_Law(1, 0, 30000.0, 2000.0, -2.0, 0.1, -3.5, 2.0, 0.0);
    EXPECT_NEAR(Stress(plain, 0.05), 1000.0, 1e-9);
    EXPECT_NEAR(Stress(plain, 0.1), 2000.0, 1e-9);
    EXPECT_EQ(Stress(plain, 0.2), 0.0);

    Ziruri_Law soft = Make_Law(1, 8, 30000.0, 2000.0, -2.0, 0.1, -3.5, 2.0, 0.0);
    soft.params[10] = 0.5; // p
    soft.params[11] = 1.0; // q: linear to p ft at 2 eps_t
    EXPECT_NEAR(Stress(soft, 0.15), 1500.0, 1e-9);
    EXPECT_NEAR(Stress(soft, 0.3), 1000.0, 1e-9);
    soft.params[11] = 0.0;
    EXPECT_NEAR(Stress(soft, 0.15), 1000.0, 1e-9);

    // Parabola slope at 0: 2 fc / |eps_c| = 30000 per mille; exponent m =
    // 30000 * 0.1 / 2000 = 1.5.
    Ziruri_Law smooth = Make_Law(1, 7, 30000.0, 2000.0, -2.0, 0.1, -3.5, 2.0, 0.0);
    ASSERT_EQ(Ziruri_Prepare_Law(&smooth, nullptr), 1);
    int i = Ziruri_Find_Branch(&smooth, 0.05);
    EXPECT_EQ(smooth.branches[i].curve_number, 3);
    EXPECT_DOUBLE_EQ(smooth.branches[i].curve_exponent, 1.5);
    EXPECT_NEAR(smooth.branches[i - 1].slope_jump, 0.0, 1e-9);
    EXPECT_NEAR(Stress(smooth, 0.1), 2000.0, 1e-9);
    EXPECT_NEAR(Stress(smooth, 0.5), 2000.0, 1e-9); // fkt 7 keeps ft
}

TEST_F(Laws, OptionsOuterStiffnessAndPrestrain)
{
    // k = 0.01 (30000 + 0) / (2 + 0) = 150 per mille below -3.5.
    Ziruri_Law law = *Ziruri_Find_Default_Law("C30/37");
    law.params[ZIRURI_EPS_V] = 0.3;
    law.params[8] = 0.7;
    law.params[9] = 1.2;
    Ziruri_Law_Options opt = {ZIRURI_OPT_OUTER_STIFFNESS, 0, 0.01};
    ASSERT_EQ(Ziruri_Prepare_Law(&law, &opt), 1);
    EXPECT_NEAR(Branch_Stress_At(law, -4.5), -30150.0, 1e-9);
    EXPECT_NEAR(Branch_Stress_At(law, -3.0), -30000.0, 1e-9);
    EXPECT_EQ(law.law_prestrain.theta, 1.2);
    EXPECT_EQ(law.law_prestrain.e0, 0.3);
    EXPECT_EQ(law.law_prestrain.k, 0.7);

    opt.option_bits |= ZIRURI_OPT_NO_OUTER_CONCRETE | ZIRURI_OPT_NO_LAW_PRESTRAIN;
    ASSERT_EQ(Ziruri_Prepare_Law(&law, &opt), 1);
    EXPECT_NEAR(Branch_Stress_At(law, -4.5), -30000.0, 1e-9);
    EXPECT_EQ(law.law_prestrain.e0, 0.0);
    EXPECT_EQ(law.law_prestrain.theta, 0.0);

    // Steel: both outer branches; k = 0.001 * 1e6 / 4.762 beyond +-5.
    Ziruri_Law steel = *Ziruri_Find_Default_Law("BSt 500 S");
    Ziruri_Law_Options steel_opt = {ZIRURI_OPT_OUTER_STIFFNESS, 0, 0.001};
    ASSERT_EQ(Ziruri_Prepare_Law(&steel, &steel_opt), 1);
    double k = 1000.0 / 4.762;
    EXPECT_NEAR(Branch_Stress_At(steel, 6.0), 500000.0 + k, 1e-6);
    EXPECT_NEAR(Branch_Stress_At(steel, -6.0), -500000.0 - k, 1e-6);
    EXPECT_NEAR(Branch_Stress_At(steel, 4.0), 500000.0, 1e-6);
}

// What a preparation leaves in a law: the answer, the pre-strain state and
// the branches, compared bit for bit.
struct Prepared {
    int result;
    Ziruri_Law law;
};

Prepared Prepare_Into(const Ziruri_Law &input, const Ziruri_Law &before, const Ziruri_Law_Options *options)
{
    Prepared p{0, before};
    p.law.law_flags = input.law_flags;
    std::memcpy(p.law.params, input.params, sizeof input.params);
    p.result = Ziruri_Prepare_Law(&p.law, options);
    return p;
}

void Expect_Same_Preparation(const Prepared &a, const Prepared &b, const char *what)
{
    EXPECT_EQ(a.result, b.result) << what;
    EXPECT_EQ(a.law.branch_count, b.law.branch_count) << what;
    EXPECT_EQ(std::memcmp(&a.law.law_prestrain, &b.law.law_prestrain, sizeof a.law.law_prestrain), 0) << what;
    for (int i = 0; i < ZIRURI_MAX_BRANCHES; i++) {
        const Ziruri_Law_Branch &x = a.law.branches[i], &y = b.law.branches[i];
        const double u[] = {x.branch_origin, x.branch_end,   x.stress_jump,  x.slope_jump,
                            x.stress_offset, x.stress_scale, x.strain_scale, x.curve_exponent};
        const double v[] = {y.branch_origin, y.branch_end,   y.stress_jump,  y.slope_jump,
                            y.stress_offset, y.stress_scale, y.strain_scale, y.curve_exponent};
        EXPECT_EQ(std::memcmp(u, v, sizeof u), 0) << what << " branch " << i;
        EXPECT_EQ(x.curve_number, y.curve_number) << what << " branch " << i;
    }
}

// A law prepared right after a law that differs from it in one input only
// (a parameter by one unit in the last place, the curve number, the class,
// an option bit, the option value, its sign, a value refused) gets the
// branches of the same law prepared after many others, and a pre-strain
// lambda the preparation does not write stays as it was. The first law's
// preparation is left in the second's record, so that a preparation that
// kept it would show.
TEST_F(Laws, PreparedAgainAsPreparedAnew)
{
    Ziruri_Law base = *Ziruri_Find_Default_Law("C30/37");
    base.params[ZIRURI_EPS_V] = 0.3;
    base.params[8] = 0.7;
    base.params[9] = 1.2;
    const Ziruri_Law_Options outer = {ZIRURI_OPT_OUTER_STIFFNESS, 0, 0.01};
    struct Variant {
        const char *what;
        void (*change)(Ziruri_Law &law, Ziruri_Law_Options &opt);
    };
    const Variant variants[] = {
        {"same", [](Ziruri_Law &, Ziruri_Law_Options &) {}},
        {"betaD one ulp", [](Ziruri_Law &l, Ziruri_Law_Options &) {
             l.params[ZIRURI_BETA_D] = std::nextafter(l.params[ZIRURI_BETA_D], 0.0);
         }},
        {"epsD", [](Ziruri_Law &l, Ziruri_Law_Options &) { l.params[ZIRURI_EPS_D] = -2.2; }},
        {"pre-strain k", [](Ziruri_Law &l, Ziruri_Law_Options &) { l.params[8] = 0.8; }},
        {"curve number", [](Ziruri_Law &l, Ziruri_Law_Options &) {
             l.law_flags = (l.law_flags & ZIRURI_LAW_TYP_MASK) | (3u << ZIRURI_LAW_FKT_SHIFT);
         }},
        {"steel class", [](Ziruri_Law &l, Ziruri_Law_Options &) {
             l.law_flags = (l.law_flags & ~ZIRURI_LAW_TYP_MASK) | 2u;
         }},
        {"no outer stiffness", [](Ziruri_Law &, Ziruri_Law_Options &o) { o.option_bits = 0; }},
        {"no law pre-strain", [](Ziruri_Law &, Ziruri_Law_Options &o) { o.option_bits |= ZIRURI_OPT_NO_LAW_PRESTRAIN; }},
        {"option value", [](Ziruri_Law &, Ziruri_Law_Options &o) { o.value = 0.02; }},
        {"option value -0", [](Ziruri_Law &, Ziruri_Law_Options &o) { o.value = -0.0; }},
        {"refused value", [](Ziruri_Law &l, Ziruri_Law_Options &) { l.params[ZIRURI_EPS_U] = INFINITY; }},
    };
    Ziruri_Law other = base;
    for (const Variant &v : variants) {
        Ziruri_Law law = base;
        Ziruri_Law_Options opt = outer;
        v.change(law, opt);
        Ziruri_Law before = base;
        before.law_prestrain.lambda = 7.0;
        Prepared first = Prepare_Into(base, before, &outer);
        first.law.law_prestrain.lambda = 5.0;
        Prepared again = Prepare_Into(law, first.law, &opt);
        // Many other laws in between, then the same law into a blank record.
        for (int i = 1; i <= 16; i++) {
            other.params[ZIRURI_BETA_D] = base.params[ZIRURI_BETA_D] + 1000.0 * i;
            Prepare_Into(other, other, &outer);
        }
        Ziruri_Law blank{};
        blank.law_prestrain.lambda = 5.0;
        Prepared anew = Prepare_Into(law, blank, &opt);
        Expect_Same_Preparation(again, anew, v.what);
        const bool written = (opt.option_bits & ZIRURI_OPT_NO_LAW_PRESTRAIN) != 0 || !Ziruri_Law_Values_Usable(&law);
        EXPECT_EQ(again.law.law_prestrain.lambda, written ? 0.0 : 5.0) << v.what;
    }
}

TEST_F(Laws, StressModificationScalesBySide)
{
    Ziruri_Law steel = *Ziruri_Find_Default_Law("BSt 500 S");
    Ziruri_Stress_Modification m;
    Ziruri_Get_Stress_Modification(&m);
    EXPECT_EQ(m.side_flags, 0);
    EXPECT_EQ(m.tensile[1], 1.0);
    // Tension: strain halved, stress doubled; compression untouched.
    m.side_flags = 2;
    m.tensile[0] = 0.5;
    m.tensile[1] = 2.0;
    m.tensile[2] = 3.0;
    Ziruri_Set_Stress_Modification(&m);
    EXPECT_NEAR(Stress(steel, 2.0), 2.0 * 500000.0 / 2.381, 1e-6);
    EXPECT_NEAR(Stress(steel, -2.0), -2.0 * 500000.0 / 2.381, 1e-6);
    double gs = 0.0;
    double gd = 0.0;
    EXPECT_EQ(Ziruri_Stress_Modification_Factors(1.0, &gs, &gd), 0.5);
    EXPECT_EQ(gs, 2.0);
    EXPECT_EQ(gd, 3.0);
    EXPECT_EQ(Ziruri_Stress_Modification_Factors(0.0, &gs, nullptr), 1.0); // at the limit: compressive side
    EXPECT_EQ(gs, 1.0);
    // Branch evaluation: stress g_s factor (...), slope factor g_d E.
    Ziruri_Prepare_Law(&steel, nullptr);
    double stress = 0.0;
    double slope = 0.0;
    Ziruri_Branch_Stress(&steel.branches[2], 1.5, 2.0, &stress, &slope);
    EXPECT_NEAR(stress, 2.0 * 1.5 * 500000.0 / 2.381, 1e-6);
    EXPECT_NEAR(slope, 1.5 * 3.0 * 500000.0 / 2.381, 1e-6);
    EXPECT_EQ(Ziruri_Branch_Stress(&steel.branches[2], 1.0, 2.0, nullptr, nullptr), 1);
    // The limit strain and the compressive side.
    m.side_flags = 1;
    m.limit_strain = -1.0;
    m.compressive[1] = 0.5;
    Ziruri_Set_Stress_Modification(&m);
    EXPECT_NEAR(Stress(steel, -0.5), -0.5 * 500000.0 / 2.381, 1e-6);
    EXPECT_NEAR(Stress(steel, -1.0), -0.5 * 500000.0 / 2.381, 1e-6);
}

TEST_F(Laws, NullLawsAndTheEmptyBranch)
{
    double s = 7.0;
    EXPECT_EQ(Ziruri_Law_Stress(nullptr, 1.0, &s), 0);
    EXPECT_EQ(s, 0.0);
    EXPECT_EQ(Ziruri_Prepare_Law(nullptr, nullptr), 0);
    Ziruri_Law_Branch none = {0, 0, 0, 0, 5.0, 5.0, 1.0, 0, -1};
    double slope = 7.0;
    Ziruri_Branch_Stress(&none, 1.0, 3.0, &s, &slope);
    EXPECT_EQ(s, 0.0);
    EXPECT_EQ(slope, 0.0);
    // Typ 3 is classified by the sign of epsu.
    Ziruri_Law t3 = Make_Law(3, 0, 1.0, 1.0, -1.0, 1.0, -3.5, 1.0, 0.0);
    EXPECT_EQ(Ziruri_Law_Is_Concrete(&t3), 1);
    t3.params[ZIRURI_EPS_U] = 0.0;
    EXPECT_EQ(Ziruri_Law_Is_Concrete(&t3), 0);
}

} // namespace
