// calc_run_bench.cpp - cost of the calculation run of the position on the
// rectangle b = 30, h = 60 cm (C30/37, B500A, recommended annex values,
// bending design only) with 1000 load combinations: the whole run without
// output (reset, data check, designs, envelopes), and the design of one
// combination through the uniaxial check block (set-up, driver, transfer).
// Both report the time per combination, and as the counter design_us the
// part of it spent in the strip engine's design itself. The same run on the
// general section: the rectangle in biaxial mode with its four corner
// groups (covers 4/6/5/5 cm) under the same 1000 combinations, and the L
// of examples/polygon_l (three combinations with M_y and M_z) with its
// output list; time per combination.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "beton_ec2/querschnitt/calc_125_design.h"
#include "beton_ec2/querschnitt/calc_125_design_values.h"
#include "beton_ec2/querschnitt/calc_125_run.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "beton_ec2/querschnitt/model_check.h"
#include "beton_ec2/querschnitt/derived_values.h"
#include "stbnch/calc_21_plausibility.h"
#include "engine/strip_design.h"
#include "frame/position_path.h"
#include "frame/position_state.h"
#include "nad/nad_set.h"
#include "report/vev_heading.h"
#include "stbnch/calc_15_driver.h"
#include "tests/support/rectangle_position.h"

// The calls of the strip design from the check chain reach the engine
// through this wrapper (the program is linked with
// --wrap=_Z26Strip_Design_ReinforcementP13Strip_SectiondddiP19Strip_Design_Result),
// which adds up their duration in DESIGN_SECONDS.
double DESIGN_SECONDS = 0.0;

int Real_Strip_Design(Strip_Section *section, double n, double m, double gamma, int mode,
                      Strip_Design_Result *result)
    __asm__("__real__Z26Strip_Design_ReinforcementP13Strip_SectiondddiP19Strip_Design_Result");
int Timed_Strip_Design(Strip_Section *section, double n, double m, double gamma, int mode,
                       Strip_Design_Result *result)
    __asm__("__wrap__Z26Strip_Design_ReinforcementP13Strip_SectiondddiP19Strip_Design_Result");

int Timed_Strip_Design(Strip_Section *section, double n, double m, double gamma, int mode,
                       Strip_Design_Result *result)
{
    const auto start = std::chrono::steady_clock::now();
    const int code = Real_Strip_Design(section, n, m, gamma, mode, result);
    DESIGN_SECONDS += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return code;
}

namespace {

constexpr int COMBINATIONS = 1000;

// Microseconds per combination spent in the strip design over the
// benchmark's iterations.
void Report_Design_Time(benchmark::State &state, int combinations_per_iteration)
{
    const double combinations = static_cast<double>(state.iterations()) * combinations_per_iteration;
    state.counters["design_us"] = combinations > 0 ? DESIGN_SECONDS * 1e6 / combinations : 0.0;
}

// A private DRAM and ZIRU folder, the shipped DATA folder and the position's files
// in the temporary folder; removed again at the end.
struct Environment {
    std::string folder;

    Environment()
    {
        char pattern[] = "/tmp/k7benchXXXXXX";
        if (mkdtemp(pattern))
            folder = pattern;
        setenv("DRAM", folder.c_str(), 1);
        // The desktop's program folder, as in every run of the program
        // (which does not start without it): the annex accessors build
        // the program registry from it once instead of asking for it at
        // every call.
        setenv("ZIRU", folder.c_str(), 1);
        if (!std::getenv("DATA")) {
            const std::filesystem::path here = std::filesystem::path(__FILE__).parent_path();
            setenv("DATA", (here / ".." / "data").string().c_str(), 1);
        }
        REFRESH_MODE = 1;
        FILE_ID = 1;
        Set_Position_Path((folder + "/POS").c_str());
        Nad_Set_By_Name("EC-Standardparameter");
    }

    ~Environment()
    {
        Calc15_Close_Aux_Lists();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

void Make_Position(Section_Model *m)
{
    Make_Rectangle_Position(m);
    Loads_Alloc_Table(m, COMBINATIONS, CHECK_BENDING);
    for (int k = 0; k < COMBINATIONS; ++k) { // N 0 .. -800 kN, M -150 .. 250 kNm
        m->loads[CHECK_BENDING][k].n = -800.0e3 * (k % 9) / 8.0;
        m->loads[CHECK_BENDING][k].m_y = (-150.0 + 400.0 * (k % 41) / 40.0) * 1.0e6;
    }
}

void BM_Run_Position_1000(benchmark::State &state)
{
    Environment env;
    Section_Model &m = POSITION_MODEL;
    Make_Position(&m);
    DESIGN_SECONDS = 0.0;
    for (auto _ : state) {
        int result = Run_Position_Calculation(&m, nullptr, 0);
        benchmark::DoNotOptimize(result);
    }
    state.SetItemsProcessed(state.iterations() * COMBINATIONS);
    Report_Design_Time(state, COMBINATIONS);
    state.counters["failed"] = m.error_flags[CHECK_BENDING];
}
BENCHMARK(BM_Run_Position_1000)->Unit(benchmark::kMillisecond);

void BM_Design_One_Combination(benchmark::State &state)
{
    Environment env;
    Section_Model &m = POSITION_MODEL;
    Make_Position(&m);
    Model_Reset_Results(&m);
    Set_Check_Design_Values(&m, CHECK_BENDING);
    int k = 0;
    DESIGN_SECONDS = 0.0;
    for (auto _ : state) {
        int result = Design_Combination(&m, CHECK_BENDING, k, nullptr);
        benchmark::DoNotOptimize(result);
        k = (k + 1) % COMBINATIONS;
    }
    state.SetItemsProcessed(state.iterations());
    Report_Design_Time(state, 1);
}
BENCHMARK(BM_Design_One_Combination)->Unit(benchmark::kMicrosecond);

// The rectangle of Make_Position on the general section: four corner
// groups, automatic rank order.
void Make_Biaxial_Position(Section_Model *m)
{
    Make_Position(m);
    m->uniaxial = 0;
    m->reinforcement_variant = 1;
    m->auto_ranking = 1;
    m->d_top = 4.0;
    m->d_bottom = 6.0;
    m->d_left = m->d_right = 5.0;
    Model_Normalise_Groups(m);
    for (int k = 0; k < 4; ++k)
        m->groups[k].as_max = 100.0;
    Model_Derive_Values(m);
}

void BM_Run_Biaxial_Rectangle_1000(benchmark::State &state)
{
    Environment env;
    Section_Model &m = POSITION_MODEL;
    Make_Biaxial_Position(&m);
    for (auto _ : state) {
        int result = Run_Position_Calculation(&m, nullptr, 0);
        benchmark::DoNotOptimize(result);
    }
    state.SetItemsProcessed(state.iterations() * COMBINATIONS);
    state.counters["failed"] = m.error_flags[CHECK_BENDING];
    Calc21_Reset_State();
}
BENCHMARK(BM_Run_Biaxial_Rectangle_1000)->Unit(benchmark::kMillisecond);

// The L of examples/polygon_l: outline (0,0), (60,0), (60,20), (20,20),
// (20,60), (0,60) cm, six single-bar groups, three combinations; the run
// writes its output list (with the strain drawings) to /dev/null.
void BM_Run_Polygon_L_With_List(benchmark::State &state)
{
    Environment env;
    Section_Model &m = POSITION_MODEL;
    Make_Rectangle_Position(&m);
    m.uniaxial = 0;
    m.section_type = SECTION_POLYGON;
    m.output_control.sketches = 1;
    Clear_Polygon_Lists(&m);
    const double outline[6][2] = {{0, 0}, {60, 0}, {60, 20}, {20, 20}, {20, 60}, {0, 60}};
    const double bars[6][2] = {{4, 4}, {56, 4}, {56, 16}, {16, 16}, {16, 56}, {4, 56}};
    m.outline.count = 6;
    m.bar_group_count = 6;
    for (int i = 0; i < 6; ++i) {
        m.outline.entries[i] = Point_Entry{i + 1, outline[i][0], outline[i][1], 0.0};
        Point_List &g = m.bar_groups[i];
        g.count = 1;
        g.entries[0] = Point_Entry{1, bars[i][0], bars[i][1], 0.0};
        g.group_number = i + 1;
        g.rank = 1;
        g.as1 = 50.0;
    }
    const double forces[3][3] = {{-200.0, -60.0, 40.0}, {0.0, 80.0, 0.0}, {150.0, -30.0, -45.0}};
    Loads_Alloc_Table(&m, 3, CHECK_BENDING);
    for (int k = 0; k < 3; ++k) {
        m.loads[CHECK_BENDING][k].n = forces[k][0] * 1.0e3;
        m.loads[CHECK_BENDING][k].m_y = forces[k][1] * 1.0e6;
        m.loads[CHECK_BENDING][k].m_z = forces[k][2] * 1.0e6;
    }
    Model_Normalise_Groups(&m);
    Model_Derive_Values(&m);
    FILE *list = std::fopen("/dev/null", "w");
    for (auto _ : state) {
        // Every list starts its chapter numbers anew, as an opened document does.
        Vev_Init_Headings(0, 0, 1);
        int result = Run_Position_Calculation(&m, list, 1);
        benchmark::DoNotOptimize(result);
    }
    if (list)
        std::fclose(list);
    state.SetItemsProcessed(state.iterations() * 3);
    state.counters["failed"] = m.error_flags[CHECK_BENDING];
    Calc21_Reset_State();
}
BENCHMARK(BM_Run_Polygon_L_With_List)->Unit(benchmark::kMillisecond);

} // namespace
