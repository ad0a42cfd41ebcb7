// biaxial_combination_bench.cpp - one biaxial combination as the refresh
// run designs it, with the output list (its result text and its strain
// drawing, written to /dev/null): the position read from the input file of
// examples/rechteck_zweiachsig (the rectangle 30 x 60 cm with four corner
// groups, two combinations) and of examples/polygon_l (the L with six
// single-bar groups, three combinations), then its combinations designed
// one after the other, round and round. Time per combination.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "beton_ec2/querschnitt/calc_125_design.h"
#include "beton_ec2/querschnitt/calc_125_design_values.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "beton_ec2/querschnitt/result_store.h"
#include "bench/example_position.h"

namespace {

void Biaxial_Combination(benchmark::State &state, const char *example)
{
    Example_Position position(example);
    Section_Model &m = POSITION_MODEL;
    Model_Reset_Results(&m);
    Set_Check_Design_Values(&m, CHECK_BENDING);
    const int combinations = m.load_count[CHECK_BENDING];
    FILE *list = std::fopen("/dev/null", "w");
    int k = 0, failed = 0;
    for (auto _ : state) {
        failed += Design_Combination(&m, CHECK_BENDING, k, list) != 0;
        k = (k + 1) % combinations;
    }
    if (list)
        std::fclose(list);
    state.SetItemsProcessed(state.iterations());
    state.counters["combinations"] = combinations;
    state.counters["failed"] = failed;
}

void BM_Biaxial_Combination_Rectangle(benchmark::State &state)
{
    Biaxial_Combination(state, "rechteck_zweiachsig");
}
BENCHMARK(BM_Biaxial_Combination_Rectangle)->Unit(benchmark::kMicrosecond);

void BM_Biaxial_Combination_Polygon_L(benchmark::State &state)
{
    Biaxial_Combination(state, "polygon_l");
}
BENCHMARK(BM_Biaxial_Combination_Polygon_L)->Unit(benchmark::kMicrosecond);

} // namespace
