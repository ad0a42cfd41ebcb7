// strip_bench.cpp - cost of one resultant evaluation and one strain-state
// solution of the strip rectangle b = 0.3 m, h = 0.5 m (C30/37, two bar
// rows of B500), for forces it carries and for forces beyond its reach.
#include <benchmark/benchmark.h>

#include "engine/strip_resultants.h"
#include "bench/strip_rectangle.h"
#include "engine/strip_section.h"
#include "engine/strip_strain_state.h"

namespace {

Strip_Section RECTANGLE;
const double BAR_AREAS[2] = {4.02e-4, 12.57e-4};
const double BAR_DEPTHS[2] = {0.05, 0.45};

void Make_Rectangle()
{
    Make_Strip_Rectangle(&RECTANGLE);
}

void BM_Strip_Resultants(benchmark::State &state)
{
    Make_Rectangle();
    double n = 0.0;
    double m = 0.0;
    for (auto _ : state) {
        Strip_Resultants(&RECTANGLE, BAR_AREAS, BAR_DEPTHS, 2, -0.0035, 0.012, 0, &n, &m);
        benchmark::DoNotOptimize(n);
        benchmark::DoNotOptimize(m);
    }
}
BENCHMARK(BM_Strip_Resultants);

void BM_Strip_Solve_Strain_State(benchmark::State &state)
{
    Make_Rectangle();
    double eps_top = 0.0;
    double eps_bottom = 0.0;
    for (auto _ : state) {
        int result = Strip_Solve_Strain_State(&RECTANGLE, BAR_AREAS, BAR_DEPTHS, 2, -500.0, 150.0, 0, &eps_top,
                                              &eps_bottom);
        benchmark::DoNotOptimize(result);
        benchmark::DoNotOptimize(eps_top);
    }
}
BENCHMARK(BM_Strip_Solve_Strain_State);

// A moment beyond the plastic resistance of the rectangle (about 240 kNm
// with the steel at f_yd, no hardening): no strain state carries it, and
// the solver returns the ultimate state in the direction of the forces.
// The service checks ask this of every reinforcement below the one they
// need while they raise it.
void BM_Strip_Solve_Strain_State_Beyond_Reach(benchmark::State &state)
{
    Make_Rectangle();
    double eps_top = 0.0;
    double eps_bottom = 0.0;
    for (auto _ : state) {
        int result = Strip_Solve_Strain_State(&RECTANGLE, BAR_AREAS, BAR_DEPTHS, 2, 0.0, 400.0, 0, &eps_top,
                                              &eps_bottom);
        benchmark::DoNotOptimize(result);
        benchmark::DoNotOptimize(eps_top);
    }
}
BENCHMARK(BM_Strip_Solve_Strain_State_Beyond_Reach)->Unit(benchmark::kMicrosecond);

} // namespace
