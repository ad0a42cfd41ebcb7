// Walk along the ultimate strain boundary and the one-dimensional solvers.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/strip_limit_step.h"
#include "engine/strip_root_min.h"
#include "tests/support/global_state.h"

namespace {

// Top compressed, h = 0.5, bar at 0.45, pivot at 3/7 h (eps_c2 -2, eps_cu
// -3.5 per mille), eps_su 0.025.
constexpr double Y_A = 0.0, Y_B = 0.45, Y_C = 0.5, Y_D = 0.5 * 3.0 / 7.0;
constexpr double SU = 0.025, C2 = -0.002, CU = -0.0035;

int Step(double *p, double *q, double step)
{
    return Strip_Limit_Strain_Step(p, q, Y_A, Y_B, Y_C, Y_D, SU, C2, CU, step);
}

double Bar(double p, double q)
{
    return p + (q - p) * Y_B / Y_C;
}

} // namespace

// Every test starts from the engine's globals at program start.
using StripLimitStep = Strip_Engine_Test;
using StripRootMin = Strip_Engine_Test;

TEST_F(StripLimitStep, WalksThePivots)
{
    // From pure tension a negative step first turns about the bar.
    double p = SU;
    double q = SU;
    EXPECT_EQ(Step(&p, &q, -0.001), 0);
    EXPECT_NEAR(p, SU - 0.001 * 0.45 / 0.5, 1e-15);
    EXPECT_NEAR(Bar(p, q), SU, 1e-12);

    // From the concrete pivot a large negative step carries over into the
    // compression pivot: eps_c2 at y_D afterwards.
    p = CU;
    q = 0.001;
    EXPECT_EQ(Step(&p, &q, -0.0015), 0);
    EXPECT_LT(q, 0.0);
    EXPECT_NEAR(p + (q - p) * Y_D / Y_C, C2, 1e-12);

    // Past uniform eps_c2: -2 with both strains there.
    p = CU;
    q = 0.0;
    EXPECT_EQ(Step(&p, &q, -0.0015), 0);
    EXPECT_EQ(Step(&p, &q, -0.01), -2);
    EXPECT_EQ(p, C2);
    EXPECT_EQ(q, C2);

    // A positive step walks back; past pure tension: -1.
    p = SU - 0.0009; // on the steel pivot: bar at SU
    q = SU + 0.0001;
    EXPECT_EQ(Step(&p, &q, 0.01), -1);
    EXPECT_EQ(p, SU);
    EXPECT_EQ(q, SU);

    // A state off the boundary.
    p = 0.0;
    q = 0.0;
    EXPECT_EQ(Step(&p, &q, -0.001), 1);
    EXPECT_EQ(p, 0.0);
}

// A step from the steel or the concrete pivot that carries the other edge
// beyond eps_c2 once scaled to the compression pivot's lever has passed
// uniform compression: it stops there (-2) and never turns about the pivot
// of the other face (the compressed edge less shortened than the other).
TEST_F(StripLimitStep, LargeStepIntoTheCompressionPivotStopsAtUniformCompression)
{
    const struct {
        double p, q, step;
    } cases[] = {
        {CU, 0.001, -0.02},           // concrete pivot: q -0.019, x 4/7 = -0.0109
        {CU, 0.0, -0.004},            // concrete pivot: q -0.004, x 4/7 = -0.0023
        {-0.002, -0.002 + (SU + 0.002) * Y_C / Y_B, -0.06}, // steel pivot (bar at SU) past eps_cu
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.step);
        double p = c.p, q = c.q;
        EXPECT_EQ(Step(&p, &q, c.step), -2);
        EXPECT_EQ(p, C2);
        EXPECT_EQ(q, C2);
    }
    // Just short of it the step lands on the pivot line, the compressed
    // edge the more shortened one.
    double p = CU, q = 0.0;
    EXPECT_EQ(Step(&p, &q, -0.0034), 0);
    EXPECT_NEAR(q, -0.0034 * 4.0 / 7.0, 1e-15);
    EXPECT_LT(p, q);
    EXPECT_NEAR(p + (q - p) * Y_D / Y_C, C2, 1e-12);
}

TEST_F(StripLimitStep, FullWalkVisitsEveryPivotInOrder)
{
    double p = SU;
    double q = SU;
    int steps = 0;
    int last = 0;
    bool reached_cu = false;
    while ((last = Step(&p, &q, -0.0001)) == 0 && steps < 100000) {
        ++steps;
        // Every state keeps the limits: edge not beyond eps_cu, bar not beyond eps_su.
        EXPECT_GE(p, CU - 1e-12);
        EXPECT_LE(Bar(p, q), SU + 1e-12);
        if (std::fabs(p - CU) < 1e-12)
            reached_cu = true;
    }
    EXPECT_EQ(last, -2);
    EXPECT_TRUE(reached_cu);
    EXPECT_GT(steps, 100);
}

namespace {

double Cosine(double x, void *)
{
    return std::cos(x);
}

double Parabola(double x, void *data)
{
    double c = *static_cast<double *>(data);
    return (x - c) * (x - c) + 1.0;
}

} // namespace

TEST_F(StripRootMin, BrentZeroFinder)
{
    int status = 0;
    double root = Strip_Find_Root_Interval(1.0, 2.0, Cosine, 100, 1e-15, 1e-14, nullptr, &status);
    EXPECT_GT(status, 0);
    EXPECT_NEAR(root, 3.14159265358979323846 / 2, 1e-13);

    // Same sign at both ends.
    root = Strip_Find_Root_Interval(0.0, 1.0, Cosine, 100, 1e-15, 1e-14, nullptr, &status);
    EXPECT_EQ(status, -3);
    EXPECT_EQ(root, 0.0);

    // Converged by the interval when the function tolerance is 0 and the
    // tolerance in x is coarse.
    root = Strip_Find_Root_Interval(1.0, 2.0, Cosine, 100, 1e-3, 0.0, nullptr, &status);
    EXPECT_EQ(status, -1);
    EXPECT_NEAR(root, 3.14159265358979323846 / 2, 1e-3);

    // Step limit.
    root = Strip_Find_Root_Interval(1.0, 2.0, Cosine, 2, 1e-15, 0.0, nullptr, &status);
    EXPECT_EQ(status, -2);
    EXPECT_EQ(root, 0.0);

    // A bracket given the other way round (b < a).
    root = Strip_Find_Root_Interval(2.0, 1.0, Cosine, 100, 1e-15, 1e-14, nullptr, &status);
    EXPECT_GT(status, 0);
    EXPECT_NEAR(root, 3.14159265358979323846 / 2, 1e-13);
}

TEST_F(StripRootMin, BrentMinimiser)
{
    for (double c : {0.3, 1.7, 2.95}) {
        double x = 0.0, f = 0.0, width = 0.0;
        int steps = 0, status = -1;
        EXPECT_EQ(Strip_Find_Minimum(Parabola, &c, 0.0, 3.0, 0.0, 100, &x, &f, &width, &steps, &status), 1);
        EXPECT_EQ(status, 0);
        EXPECT_NEAR(x, c, 1e-5); // tolerance 0 works with 1e-6
        EXPECT_NEAR(f, 1.0, 1e-9);
    }
    double c = 1.0;
    int status = -1;
    EXPECT_EQ(Strip_Find_Minimum(Parabola, &c, 0.0, 3.0, 1e-12, 2, nullptr, nullptr, nullptr, nullptr, &status), 0);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(Strip_Find_Minimum(nullptr, &c, 0.0, 3.0, 1e-6, 100, nullptr, nullptr, nullptr, nullptr, &status), 0);
    EXPECT_EQ(status, 1);
}
