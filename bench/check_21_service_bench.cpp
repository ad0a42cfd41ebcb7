// check_21_service_bench.cpp - cost of the service checks of a general
// section in one run of the biaxial check driver (calc_kind 4): the crack
// check (crack width, 7.3.4, with the minimum reinforcement), the fatigue
// check of the reinforcement and the concrete, and the stress check with
// its steel limit, each over 100 combinations, on the rectangle 30/60 cm
// with four corner groups (2 phi 16 in the two at z = 0), C30/37 and B500A
// under EN 1992-1-1. Goal: 50 ms per run.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "frame/position_path.h"
#include "frame/position_state.h"
#include "nad/nad_ec2.h"
#include "stbnch/calc_21_driver.h"
#include "stbnch/calc_21_plausibility.h"
#include "bench/calc21_position_folder.h"
#include "tests/support/calc21_rectangle.h"

namespace {

void Rows(Calc21_Combination_List *l, int count)
{
    Calc21_Alloc_Combinations(&l->rows, count);
    l->count = count;
    for (int i = 0; i < count; ++i)
        l->rows[i] = Calc21_Combination_Row{1.0, -20.0 * (i % 5), -40.0 - 0.8 * i, 0.1 * (i % 7), 0, 0, 0, 0,
                                            0, 0, 0, 0};
}

void BM_Service_Checks_100(benchmark::State &state)
{
    Calc21_Position_Folder folder;
    Calc21_Block *b = &CALC21_BLOCK;
    Calc21_Init_C30_B500A(b);
    Calc21_Fill_Rectangle(b, 4);
    b->height = 60.0;
    b->concrete_area = 0.18;
    const double areas[4] = {0.0, 0.0, 4.0212, 4.0212};
    for (int k = 0; k < 4; ++k)
        b->groups[k].base_area = areas[k];
    Rows(&b->design_list, 1);
    Calc21_Alloc_Results(&b->results, 1);
    Rows(&b->crack_list, 100);
    Rows(&b->fatigue_list, 100);
    Rows(&b->stress_list, 100);
    b->crack_on = 2;
    b->crack_method = 4;
    b->crack_width_on = 1;
    b->kc_choice = 0;
    b->fct_ratio_first_crack = b->fct_ratio_final_crack = 1.0;
    b->wk = 0.3;
    b->fatigue_on = 2;
    b->fatigue_steel_on = b->fatigue_concrete_on = 1;
    b->fatigue_steel_range = b->fatigue_steel_range_simplified = 175.0;
    b->stress_switch = 2;
    b->steel_limit_on = 1;
    b->steel_limit_ratio = 0.8;
    b->steel_limit = 400.0;
    int result = 0;
    for (auto _ : state) {
        result = Calc21_Check_Driver(b, nullptr, 0);
        benchmark::DoNotOptimize(b->group_areas[2][7]);
    }
    state.counters["result"] = result;
    state.counters["total"] = b->total_reinforcement;
    state.counters["crack_add"] = b->group_areas[2][3];
}
BENCHMARK(BM_Service_Checks_100)->Unit(benchmark::kMillisecond);

} // namespace
