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
// - the same as a T (flange 100 x 15 cm) by the isotherm method;
// - the example as it is (R 90, its one fire combination);
// - the rectangle exposed on all four faces at R 240 under one force far
//   beyond what it carries (M 1519 kNm: the design fails), which should say
//   so about as quickly as the example's run.
// Time per run; failed counts the runs whose fire check failed.
//
// Measured (Release, on a shared 8-core machine, medians of 3):
//   rectangle R 120   accurate 228 ms   simplified 12.4 ms   18 times: NOT
//                     within 4 times;
//   T, isotherms      accurate 271 ms   simplified 79 ms     3.4 times;
//   example           accurate 15.5 ms  simplified 1.3 ms;
//   far beyond        accurate 21 ms (fails), about the example's run.
// Where the rectangle's time goes: each combination takes three designs
// with 4 to 7 secant steps, 14 peak searches in all; each peak search takes
// about 30 load-factor searches (12 on the grid of utilisations, 18 of the
// golden section), about 550 solver evaluations: 155 000 a run, against
// 6 100 by the simplified law (one search a step). About 60 % of the
// evaluations go to the grid's two lowest utilisations (0.056, 0.042),
// whose searches nearly always find no state: the section's internal
// stresses keep every state of its loading path above a utilisation of
// about 0.067, and the bracketing tries about 11 load factors (up to 20),
// many of whose equilibrium solves fail. Even with those searches free the run takes
// about 81 ms (6 times); leaving out the grid below the peak and the golden
// section as well still takes about 70 ms. The rest is what a search of
// the strongest state over the utilisation costs: solves that are exactly
// the same are shared already (Ziruri_Kept_Solves_Scope), and no bound of
// the load factor by the utilisation alone exists (states of a utilisation
// near 0 carry the section's internal stresses with other forces).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "beton_ec2/querschnitt/calc_125_run.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "beton_ec2/querschnitt/lasten_125.h"
#include "frame/position_io.h"
#include "frame/position_path.h"
#include "frame/position_state.h"
#include "stbnch/calc_15_driver.h"
#include "stbnch/calc_21_plausibility.h"

namespace {

namespace fs = std::filesystem;

const fs::path SOURCE = K7_SOURCE_DIR;

// The example's input file in a temporary position folder with private
// desktop folders, read as the program reads it; removed at the end.
struct Example_Position {
    std::string folder;

    explicit Example_Position(const char *example)
    {
        char pattern[] = "/tmp/k7hotXXXXXX";
        if (mkdtemp(pattern))
            folder = pattern;
        for (const char *name : {"ZIRU", "DRAM", "TEMP", "PRIVAT"})
            fs::create_directory(folder + "/" + name);
        fs::copy_file(SOURCE / "examples" / example / "R001_01.INP", folder + "/R001_01.INP");
        setenv("ZIRU", (folder + "/ZIRU").c_str(), 1);
        setenv("DRAM", (folder + "/DRAM").c_str(), 1);
        setenv("TEMP", (folder + "/TEMP").c_str(), 1);
        setenv("CUROB_PRIVAT_DATAPATH", (folder + "/PRIVAT").c_str(), 1);
        if (!std::getenv("DATA"))
            setenv("DATA", (SOURCE / "data").string().c_str(), 1);
        REFRESH_MODE = 1;
        FILE_ID = 1;
        std::snprintf(INPUT_FILE_NAME, sizeof INPUT_FILE_NAME, "_%02d.INP", FILE_ID);
        Set_Position_Path((folder + "/R001").c_str());
        Read_Position_Input();
    }

    ~Example_Position()
    {
        Calc15_Close_Aux_Lists();
        Calc21_Reset_State();
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
};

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
