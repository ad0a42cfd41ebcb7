// heat_sweep_test.cpp - the block sweeps of the temperature field, in both
// widths (two lanes, and four where the processor has AVX2): a node's
// iteration against a hand calculation, the first lane in storage order
// deciding a restart or failure however the lanes fall into groups, and
// the laws the sweeps evaluate themselves equal to the run's laws to the
// last bit.
#include <gtest/gtest.h>

#include <vector>

#include "stbnch/heat_model.h"
#include "stbnch/heat_run_laws.h"
#include "stbnch/heat_sweep.h"
#include "tests/stbnch/heat_en_model.h"

namespace {

std::vector<const Heat_Sweep_Kernel *> Kernels()
{
    std::vector<const Heat_Sweep_Kernel *> kernels = {&Heat_Sweep_Kernel_Sse2()};
    if (__builtin_cpu_supports("avx2"))
        kernels.push_back(&Heat_Sweep_Kernel_Avx2());
    return kernels;
}

// Lane b as an inner node at theta_i = 100 degrees C with four links of
// L / d = 1 to neighbours at 0 degrees C, every conductivity 1 W/(m K),
// rho c_p = 2e6 J/(m3 K) and rise dt = 1000:
//   each link carries lambda_ij (theta_i - theta_j) L / d = 1 * 100 * 1 = 100
//   (the harmonic mean of 1 and 1 is 1), 400 in all;
//   theta_new = 100 - 1000 * 400 / 2e6 = 99.8 degrees C.
void Fill_Lane(Heat_Sweep_Block *k, int b)
{
    k->theta_i[b] = 100.0;
    k->iterate[b] = 100.0;
    k->rho_c[b] = 2e6;
    k->lambda[b] = 1.0;
    for (int l = 0; l < 4; ++l) {
        k->lambda_j[l][b] = 1.0;
        k->flow[l][b] = 1.0 * (100.0 - 0.0) * 2.0; // lambda_j (theta_i - theta_j) 2 L / d
    }
    k->rise_dt[b] = 1000.0;
    k->exposed[b] = 0.0;
    k->gas_theta[b] = 0.0;
    k->gas_fourth[b] = 0.0;
    k->rho_c_at[b] = 2e6; // the given laws: constant
    k->lambda_at[b] = 1.0;
}

void Fill_Block(Heat_Sweep_Block *k)
{
    for (int b = 0; b < HEAT_SWEEP_LANES; ++b)
        Fill_Lane(k, b);
    for (uint64_t &word : k->pending)
        word = ~(uint64_t)0;
}

// A step of dt = 0.1 min with a stable step of 1e-7 rho c_p / lambda.
Heat_Sweep_Step Step(int iteration)
{
    return {0.1, 25.0, 0.7 * 5.6704e-8, 1e-7, 0.0, iteration, 1000};
}

const Heat_Sweep_Laws GIVEN = {HEAT_SWEEP_GIVEN, 0, 0, 0.0, 0.0, 0.0, 0.0};

TEST(HeatSweep, NodeIterationByHand)
{
    for (const Heat_Sweep_Kernel *kernel : Kernels()) {
        SCOPED_TRACE(testing::Message() << kernel->width << " lanes");
        Heat_Sweep_Block k{};
        Fill_Block(&k);
        Heat_Sweep_Event event = {HEAT_SWEEP_LANES, HEAT_NODE_DONE, 0.1};
        Heat_Sweep_Step step = Step(1);
        // The first iteration moves by 0.2 (more than 1e-6), and no more
        // away from theta_i than from theta* (0.2 each): more.
        EXPECT_EQ(kernel->first(&step, &k, HEAT_SWEEP_LANES, &event), HEAT_SWEEP_LANES);
        EXPECT_NEAR(k.iterate[0], 99.8, 1e-12);
        EXPECT_EQ(k.iterate[HEAT_SWEEP_LANES - 1], k.iterate[0]);
        // The second takes the means of equal properties: 99.8 again, done.
        step.iteration = 2;
        EXPECT_EQ(kernel->later(&GIVEN, &step, &k, HEAT_SWEEP_LANES, &event), 0);
        EXPECT_NEAR(k.iterate[7], 99.8, 1e-12);
        EXPECT_EQ(event.status, HEAT_NODE_DONE);
        EXPECT_EQ(k.pending[0] | k.pending[1], 0u);
    }
}

// Lanes made to ask: unstable (lambda 1e6: 0.0999 * 1e6 > 1e-7 * 2e6, the
// stable step 1e-7 * 2e6 / 1e6 = 2e-7 min), failing (rise dt 1e7: the
// node falls by 2000 to below 0), or swinging back in a later iteration
// (theta* = 120: theta_new 99.8 is nearer theta_i than theta*, so the
// step goes again with 0.9 dt = 0.09).
enum { UNSTABLE, FAILS, SWINGS };
struct Ask {
    int lane, what;
};
struct Order_Case {
    Ask asks[2];
    int later; // asked in the second sweep rather than the first
    int lane, status;
    double restart_dt;
};

const Order_Case ORDER_CASES[] = {
    {{{37, UNSTABLE}, {90, FAILS}}, 0, 37, HEAT_NODE_RESTART, 2e-7},
    {{{90, UNSTABLE}, {37, FAILS}}, 0, 37, HEAT_NODE_FAILED, 0.0},
    {{{39, UNSTABLE}, {38, FAILS}}, 0, 38, HEAT_NODE_FAILED, 0.0}, // one group of 2 and of 4
    {{{1, FAILS}, {2, UNSTABLE}}, 0, 1, HEAT_NODE_FAILED, 0.0},
    {{{66, UNSTABLE}, {65, FAILS}}, 0, 65, HEAT_NODE_FAILED, 0.0}, // the second word of lanes
    {{{127, SWINGS}, {64, SWINGS}}, 1, 64, HEAT_NODE_RESTART, 0.09},
    {{{6, UNSTABLE}, {5, SWINGS}}, 1, 5, HEAT_NODE_RESTART, 0.09},
};

TEST(HeatSweep, FirstLaneInStorageOrderDecides)
{
    for (const Heat_Sweep_Kernel *kernel : Kernels()) {
        for (const Order_Case &c : ORDER_CASES) {
            SCOPED_TRACE(testing::Message() << kernel->width << " lanes, lanes " << c.asks[0].lane << " and "
                                            << c.asks[1].lane);
            Heat_Sweep_Block k{};
            Fill_Block(&k);
            Heat_Sweep_Event event = {HEAT_SWEEP_LANES, HEAT_NODE_DONE, 0.1};
            Heat_Sweep_Step step = Step(1);
            if (c.later) {
                ASSERT_EQ(kernel->first(&step, &k, HEAT_SWEEP_LANES, &event), HEAT_SWEEP_LANES);
                step.iteration = 2;
            }
            for (const Ask &ask : c.asks) {
                if (ask.what == UNSTABLE)
                    k.lambda[ask.lane] = k.lambda_at[ask.lane] = 1e6;
                else if (ask.what == FAILS)
                    k.rise_dt[ask.lane] = 1e7;
                else
                    k.iterate[ask.lane] = 120.0;
            }
            int pending = c.later ? kernel->later(&GIVEN, &step, &k, HEAT_SWEEP_LANES, &event)
                                  : kernel->first(&step, &k, HEAT_SWEEP_LANES, &event);
            EXPECT_EQ(event.lane, c.lane);
            EXPECT_EQ(event.status, c.status);
            if (c.status == HEAT_NODE_RESTART) {
                EXPECT_NEAR(event.restart_dt, c.restart_dt, 1e-15);
            }
            // Before the lane: more after the first sweep, done after the
            // second. From it on: no lane pending.
            const int expected = c.later ? 0 : c.lane;
            EXPECT_EQ(pending, expected);
            for (int b = 0; b < HEAT_SWEEP_LANES; ++b)
                EXPECT_EQ((k.pending[b / 64] >> (b % 64)) & 1, b < expected ? 1u : 0u) << "lane " << b;
        }
    }
}

// The laws' range edges and values within the ranges (degrees C).
const double TEMPERATURES[] = {-20.0, 20.0,  99.99, 100.0, 100.01, 110.0, 115.0,  115.01, 150.0,
                               199.9, 200.0, 200.1, 300.0, 399.9,  400.0, 400.1,  800.0,  1199.9,
                               1200.0, 1200.1, 1500.0};
const int COUNT = sizeof TEMPERATURES / sizeof TEMPERATURES[0];

// The end of a step in every lane: where theta_new moved, the laws at it
// as Heat_Rho_C and Heat_Lambda give them (dry and moist, each limit of
// the conductivity); where it did not, the start values as they stand.
// The first lanes take each temperature in a whole group of four, the
// rest mix them within groups.
TEST(HeatSweep, EndLawsEqualTheRunLawsToTheBit)
{
    const Heat_En_Case cases[] = {
        {1, 0.0, 1, 0, 0.0}, {1, 1.5, 1, 1, 0.0}, {1, 3.0, 0, 0, 0.4}, {1, 0.5, 0, 0, 0.0}};
    for (const Heat_Sweep_Kernel *kernel : Kernels()) {
        for (const Heat_En_Case &c : cases) {
            Heat_Model model{};
            Make_En_Heat_Model(&model, c, 2350.0);
            ASSERT_TRUE(Heat_En_Laws(&model));
            const Heat_Run_Laws laws = Heat_Make_Run_Laws(&model);
            const Heat_Sweep_Laws sweep_laws = Heat_Make_Sweep_Laws(laws, true);
            Heat_Sweep_Block k{};
            for (int b = 0; b < HEAT_SWEEP_LANES; ++b) {
                double theta = b < 4 * COUNT ? TEMPERATURES[b / 4] : TEMPERATURES[(7 * b) % COUNT];
                k.iterate[b] = theta;
                k.theta_i[b] = b % 9 == 0 ? theta : theta - 1.0; // every ninth did not move
                k.rho_c[b] = -1.0;
                k.lambda[b] = -2.0;
            }
            kernel->end(&sweep_laws, &k, HEAT_SWEEP_LANES);
            for (int b = 0; b < HEAT_SWEEP_LANES; ++b) {
                const double theta = k.iterate[b];
                SCOPED_TRACE(testing::Message() << kernel->width << " lanes, u " << c.moisture << ", mode "
                                                << c.conductivity_mode << ", lane " << b << ", theta " << theta);
                const bool moved = b % 9 != 0;
                EXPECT_EQ(k.rho_c_at[b], moved ? Heat_Rho_C<HEAT_LAWS_ANY>(laws, theta) : -1.0);
                EXPECT_EQ(k.lambda_at[b], moved ? Heat_Lambda<HEAT_LAWS_ANY>(laws, theta) : -2.0);
            }
        }
    }
}

} // namespace
