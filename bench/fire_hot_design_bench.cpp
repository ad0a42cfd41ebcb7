// fire_hot_design_bench.cpp - cost of the hot design by the accurate law of
// EN 1992-1-2, 3.2.2 (a concrete that falls after its peak: the search of
// its strongest states) against the simplified law (the parabola-rectangle
// of EN 1992-1-1, 3.1.7), the calculation run of the position without an
// output list, the temperature field kept from a first run:
// - examples/rechteck_brand (30/60, zone method, exposed on the bottom and
//   both sides, with internal stresses) at R 120 with 20 fire combinations
//   (N 0 to -200 kN, M 40 to 230 kNm); argument 0 the accurate law, 1 the
//   simplified law. The accurate law's search should take at most 4 times
//   the simplified law's run;
// - the same as a T (flange 100 x 15 cm) by the isotherm method (its
//   section left by the parabola-rectangle of EN 1992-1-1 under either
//   law form: the arguments differ in the steel alone);
// - the example as it is (R 90, its one fire combination);
// - the rectangle exposed on all four faces at R 240 under one force far
//   beyond what it carries (M 1519 kNm: the design fails), which should say
//   so about as quickly as the example's run.
// Time per run; failed counts the runs whose fire check failed.
//
// Measured (Release, on a shared 8-core machine under load, medians of 3):
//   rectangle R 120   accurate 66 to 83 ms   simplified 11.5 to 13 ms:
//                     5.7 to 6.3 times, NOT within 4 times (it was 228
//                     against 12.4 ms before the peak search's grid ended
//                     below the strongest state);
//   T, isotherms      accurate 149 to 207 ms   simplified 79 to 109 ms:
//                     about 2 times;
//   example           accurate 5 to 6 ms   simplified 0.9 to 1.1 ms;
//   far beyond        accurate 13 to 15 ms (fails), less than the example's
//                     run took before.
// Where the rectangle's time goes: each combination takes three designs
// with 4 to 7 secant steps, 14 peak searches in all; a peak search takes
// the grid of utilisations from 1 down to two states past the strongest
// (5 to 8 searches) and 18 searches of the golden section. A run takes
// about 46 000 solver evaluations against 6 100 by the simplified law (one
// search a design step). About 60 % of them go to the searches whose
// direct solve fails, mostly at the top of the grid (utilisations 1 and
// 0.75): their bracketing tries load factors down to 1e-12 of the first,
// most of whose equilibrium solves fail. Solves that are exactly the same
// are shared already (Ziruri_Kept_Solves); no bound of the load
// factor by the utilisation alone exists (states of a utilisation near 0
// carry the section's internal stresses with other forces); ending the
// bracketing at 1e-6 of the first load factor changed designs (one by 5 %)
// and took longer.
// The solves a peak search keeps (Ziruri_Kept_Solves, owned by the peak
// search): Release, CPU time per run, medians of 3, twice each on the
// loaded machine: the rectangle at R 120 by the accurate law 134 to 136 ms
// with them, 327 to 340 ms without (the simplified law and the T by the
// isotherm method, which run no peak search, 20 to 26 and 98 to 117 ms
// either way).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "beton_ec2/querschnitt/calc_125_run.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "beton_ec2/querschnitt/lasten_125.h"
#include "bench/example_position.h"

namespace {

// The fire combinations: N 0 to -200 kN, M 40 to 230 kNm.
void Twenty_Combinations(Section_Model *m)
{
    constexpr int count = 20;
    Loads_Alloc_Table(m, count, CHECK_FIRE);
    for (int k = 0; k < count; ++k) {
        m->loads[CHECK_FIRE][k].n = -50.0e3 * (k % 5);
        m->loads[CHECK_FIRE][k].m_y = (40.0 + 10.0 * k) * 1.0e6;
    }
}

// Runs of the position edited by `edit`, the first (the temperature field
// computed) before the timing.
template <class Edit> void Hot_Runs(benchmark::State &state, Edit edit)
{
    Example_Position position("rechteck_brand");
    Section_Model &m = POSITION_MODEL;
    m.fire_law_form = static_cast<int>(state.range(0));
    edit(&m);
    Run_Position_Calculation(&m, nullptr, 0);
    int failed = 0;
    for (auto _ : state) {
        Run_Position_Calculation(&m, nullptr, 0);
        failed += m.error_flags[CHECK_FIRE] != 0;
    }
    state.counters["failed"] = failed;
}

void BM_Hot_Design_Rectangle_R120(benchmark::State &state)
{
    Hot_Runs(state, [](Section_Model *m) {
        m->fire_duration = 120;
        Twenty_Combinations(m);
    });
}
BENCHMARK(BM_Hot_Design_Rectangle_R120)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Hot_Design_T_Isotherm(benchmark::State &state)
{
    Hot_Runs(state, [](Section_Model *m) {
        m->section_type = SECTION_T_BEAM;
        m->b_top = 100.0;
        m->h_top = 15.0;
        m->fire_profile_method = 1;
        m->fire_duration = 120;
        Twenty_Combinations(m);
    });
}
BENCHMARK(BM_Hot_Design_T_Isotherm)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The example as it is (R 90, its own fire combination), for comparison.
void BM_Hot_Design_Example(benchmark::State &state)
{
    Hot_Runs(state, [](Section_Model *) {});
}
BENCHMARK(BM_Hot_Design_Example)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Hot_Design_Far_Beyond(benchmark::State &state)
{
    Hot_Runs(state, [](Section_Model *m) {
        m->fire_sides = 15;
        m->fire_duration = 240;
        Loads_Alloc_Table(m, 1, CHECK_FIRE);
        m->loads[CHECK_FIRE][0].m_y = 1519.0e6;
    });
}
BENCHMARK(BM_Hot_Design_Far_Beyond)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
