// heat_threads_test.cpp - the temperature field computed by several threads
// is that of one thread, bit for bit, at every node: a slab, a beam exposed
// on three faces, a column on four, and a ring (a mesh with nodes left out);
// and the helper team hands out every item of every batch exactly once.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "frame/position_state.h"
#include "stbnch/heat_model.h"
#include "stbnch/heat_solver.h"
#include "stbnch/heat_threads.h"

namespace {

class HeatThreads : public ::testing::Test {
  protected:
    void SetUp() override
    {
        REFRESH_MODE = 1; // no busy box, no questions
        setting = Heat_Set_Threads(0);
    }
    void TearDown() override
    {
        Heat_Set_Threads(setting);
        REFRESH_MODE = 0;
    }
    int setting = 0;
};

struct Field {
    int result;
    double time_step;
    std::vector<double> temperature;
};

Field Solve(int threads, int shape, double d1, double d2, int div_y, int div_z, int faces, double duration)
{
    Heat_Set_Threads(threads);
    Heat_Model model{};
    Heat_Init_Model(&model);
    model.aggregate = 0;
    model.upper_conductivity = 0;
    model.earlier_rules = 0;
    model.shape = shape;
    model.dim[0] = d1;
    model.dim[1] = d2;
    model.divisions_y = div_y;
    model.divisions_z = div_z;
    model.exposed_faces = faces;
    model.duration = duration;
    Field f{Heat_Solve_Temperature_Field(&model), model.grid.time_step, {}};
    for (int k = 0; k < model.grid.count; ++k)
        f.temperature.push_back(model.grid.cells[k].temperature);
    Heat_Free_Grid(&model.grid);
    return f;
}

} // namespace

TEST_F(HeatThreads, SeveralThreadsGiveTheFieldOfOne)
{
    const struct {
        const char *what;
        int shape;
        double d1, d2;
        int div_y, div_z, faces;
        double duration;
    } cases[] = {
        {"slab 20 cm, bottom, R 90", 0, 100, 20, 20, 40, 8, 90},
        {"beam 30 x 50, three faces, R 90", 0, 30, 50, 60, 100, 1 | 2 | 8, 90},
        {"column 40 x 40, four faces, R 60", 0, 40, 40, 64, 64, 15, 60},
        {"ring 60 / 30, R 30", 1, 60, 30, 60, 1, 15, 30},
    };
    for (const auto &c : cases) {
        const Field one = Solve(1, c.shape, c.d1, c.d2, c.div_y, c.div_z, c.faces, c.duration);
        ASSERT_EQ(one.result, 1) << c.what;
        for (int threads : {2, 3, 4, 8}) {
            const Field many = Solve(threads, c.shape, c.d1, c.d2, c.div_y, c.div_z, c.faces, c.duration);
            ASSERT_EQ(many.result, 1) << c.what << ", " << threads << " threads";
            EXPECT_EQ(many.time_step, one.time_step) << c.what << ", " << threads << " threads";
            ASSERT_EQ(many.temperature.size(), one.temperature.size()) << c.what;
            EXPECT_EQ(std::memcmp(many.temperature.data(), one.temperature.data(),
                                  one.temperature.size() * sizeof(double)),
                      0)
                << c.what << ", " << threads << " threads";
        }
    }
}

TEST_F(HeatThreads, TeamDoesEveryItemOnceInEveryBatch)
{
    Heat_Team *team = Heat_Team_Start(4);
    ASSERT_NE(team, nullptr);
    struct Context {
        std::vector<std::atomic<int>> hits;
        explicit Context(int n) : hits(n) {}
    };
    // Runs of equal count, and of equal cost for costs that are even, all
    // zero, one item of nearly all the cost, or negative in part.
    std::vector<double> cost(37);
    for (int batch = 0; batch < 2000; ++batch) {
        const int count = 1 + batch % 37;
        for (int i = 0; i < count; ++i)
            switch (batch % 5) {
            case 1: cost[i] = 1.0; break;
            case 2: cost[i] = 0.0; break;
            case 3: cost[i] = i == count / 2 ? 1e9 : 1.0; break;
            default: cost[i] = i % 3 == 0 ? -5.0 : 100.0 + i; break;
            }
        Context context(count);
        Heat_Team_Run(
            team, count,
            [](void *p, int thread, int item) {
                EXPECT_GE(thread, 0);
                EXPECT_LT(thread, 4);
                static_cast<Context *>(p)->hits[item].fetch_add(1);
            },
            &context, batch % 5 == 0 ? nullptr : cost.data());
        for (int i = 0; i < count; ++i)
            ASSERT_EQ(context.hits[i].load(), 1) << "batch " << batch << ", item " << i;
    }
    Heat_Team_End(team);
    EXPECT_EQ(Heat_Team_Start(1), nullptr);
}

// A thread that is held up (here: the item that opens the second thread's
// run waits until every other item of the batch is done, as a thread that
// lost its processor would) does not hold up its run: the others take the
// rest of it. With fixed runs the batch could not finish (the wait gives up
// after 20 s and the test fails).
TEST_F(HeatThreads, ItemsOfAHeldUpThreadAreTakenByTheOthers)
{
    const int threads = 4, count = 40;
    Heat_Team *team = Heat_Team_Start(threads);
    ASSERT_NE(team, nullptr);
    struct Context {
        std::atomic<int> done{0};
        std::atomic<bool> gave_up{false};
        std::vector<std::atomic<int>> hits;
        Context() : hits(count) {}
    };
    for (int batch = 0; batch < 20; ++batch) {
        Context context;
        Heat_Team_Run(
            team, count,
            [](void *p, int, int item) {
                Context &c = *static_cast<Context *>(p);
                if (item == count / threads) {
                    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
                    while (c.done.load() < count - 1)
                        if (std::chrono::steady_clock::now() > until) {
                            c.gave_up = true;
                            break;
                        } else
                            std::this_thread::sleep_for(std::chrono::microseconds(50));
                }
                c.hits[item].fetch_add(1);
                c.done.fetch_add(1);
            },
            &context);
        ASSERT_FALSE(context.gave_up.load()) << "batch " << batch;
        for (int i = 0; i < count; ++i)
            ASSERT_EQ(context.hits[i].load(), 1) << "batch " << batch << ", item " << i;
    }
    Heat_Team_End(team);
}
