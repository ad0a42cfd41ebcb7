// heat_bench.cpp - cost of one temperature field: R 90 (standard fire) on a
// rectangle 30 x 50 cm exposed on three faces (both sides and the bottom),
// with the grid a fire check chooses for 10 zones at medium accuracy
// (80 x 80 intervals), siliceous concrete, u = 1.5 %, lower conductivity;
// alone and on two and four threads; and the cost of the threads' team
// itself, a batch of items that do nearly nothing.
#include <benchmark/benchmark.h>

#include "stbnch/brand_heat_divisions.h"
#include "stbnch/heat_model.h"
#include "stbnch/heat_solver.h"
#include "stbnch/heat_threads.h"

namespace {

void BM_Heat_R90_Rectangle_Three_Faces(benchmark::State &state)
{
    int zones = 10, accuracy = 1, n_y = 0, n_z = 0;
    Brand_Heat_Divisions(&zones, &accuracy, 15.0, 15.0, 2, &n_y, &n_z);
    const int setting = Heat_Set_Threads((int)state.range(0));
    Heat_Model model{};
    for (auto _ : state) {
        Heat_Init_Model(&model);
        model.aggregate = 0;
        model.upper_conductivity = 0;
        model.earlier_rules = 0;
        model.shape = 0;
        model.dim[0] = 30.0;
        model.dim[1] = 50.0;
        model.divisions_y = n_y;
        model.divisions_z = n_z;
        model.exposed_faces = 1 | 2 | 8;
        model.duration = 90.0;
        int result = Heat_Solve_Temperature_Field(&model);
        benchmark::DoNotOptimize(result);
    }
    state.counters["nodes"] = model.grid.count;
    state.counters["time_step_min"] = model.grid.time_step;
    state.counters["threads"] = Heat_Threads();
    Heat_Free_Grid(&model.grid);
    Heat_Set_Threads(setting);
}
// Argument: the threads of the run (1 alone, 2 and 4 with one and three helpers).
BENCHMARK(BM_Heat_R90_Rectangle_Three_Faces)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// The team's own cost: a batch of 52 items (the blocks of the grid above)
// that do nearly nothing, handed out and gathered again; with costs, as
// the temperature field hands them out.
void BM_Heat_Team_Batch_Of_Empty_Items(benchmark::State &state)
{
    Heat_Team *team = Heat_Team_Start((int)state.range(0));
    if (!team) {
        state.SkipWithError("no team");
        return;
    }
    const int count = 52;
    double cost[count], sink[8 * 8] = {};
    for (int i = 0; i < count; ++i)
        cost[i] = 300.0 + i % 7;
    for (auto _ : state)
        Heat_Team_Run(
            team, count, [](void *p, int thread, int item) { static_cast<double *>(p)[8 * thread] += item; }, sink,
            cost);
    benchmark::DoNotOptimize(sink);
    Heat_Team_End(team);
}
BENCHMARK(BM_Heat_Team_Batch_Of_Empty_Items)->Arg(2)->Arg(4)->Unit(benchmark::kMicrosecond);

} // namespace
