// calc_21_bench.cpp - cost of one run of the biaxial check driver with one
// load combination, per run: plausibility step, section build, the
// calculation and the release, for the safety check (calc_kind 1) and the
// strain state (calc_kind 2), on two sections:
//  - the rectangle 30/50 cm with four corner bars of 4 cm2 at 5 cm, under
//    (N, My, Mz) = (-300 kN, -100 kNm, 30 kNm);
//  - the L-shaped polygon (0,0), (60,0), (60,20), (20,20), (20,60), (0,60)
//    cm with six single bars of 3 cm2, under (-500 kN, 60 kNm, -40 kNm).
// C30/37 and B500A under EN 1992-1-1. The goals follow from the engine's
// (strain state about 20 us, load factor about 50 us) plus the section
// build and the plausibility step.
//
// The ultimate design (calc_kind 0) of the same combination on both
// sections, all groups on one rank from no area of their own, without and
// with the shear and torsion design (V_y 30 kN, V_z 120 kN, T 10 kNm:
// two engine calls), per combination. Goal: the design loop's engine
// design (a few hundred us) dominates; the shear hand-over adds well
// under 100 us.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "didivaze/xziruri.h"
#include "frame/position_path.h"
#include "frame/position_state.h"
#include "nad/nad_ec2.h"
#include "stbnch/calc_21_driver.h"
#include "stbnch/calc_21_plausibility.h"
#include "bench/calc21_position_folder.h"
#include "tests/support/calc21_rectangle.h"

namespace {

// The block as the calculation run fills it.
void Fill(Calc21_Block *b, int calc_kind, bool polygon)
{
    Calc21_Init_C30_B500A(b);
    Calc21_Fill_Rectangle(b, calc_kind);
    Calc21_Alloc_Combinations(&b->design_list.rows, 1);
    b->design_list.count = 1;
    Calc21_Alloc_Results(&b->results, 1);
    const double base = calc_kind == 0 ? 0.0 : 4.0; // the design starts from nothing
    for (Calc21_Group_Row &g : b->groups)
        g.base_area = base;
    if (!polygon) {
        b->design_list.rows[0] = Calc21_Combination_Row{1.0, -300.0, -100.0, 30.0, 0, 0, 0, 0, 0, 0, 0, 0};
        return;
    }
    const double y[6] = {0.0, 0.6, 0.6, 0.2, 0.2, 0.0}, z[6] = {0.0, 0.0, 0.2, 0.2, 0.6, 0.6};
    const double by[6] = {0.06, 0.56, 0.56, 0.16, 0.16, 0.06}, bz[6] = {0.04, 0.04, 0.16, 0.16, 0.56, 0.56};
    const double area[6] = {1e-4, 1e-4, 1e-4, 1e-4, 1e-4, 1e-4};
    b->ziruri = Ziruri_Build_From_Arrays(0, 6, y, z, 6, by, bz, area, "C30/37", "BSt 500 S");
    b->section_kind = 4;
    b->bar_layout = 0;
    b->height = b->width = 0.0; // no openings, no point openings
    b->step_height = 6.0;       // six point groups, no lines
    b->concrete_area = 0.2;
    b->group_count = 6;
    for (int k = 0; k < 6; ++k)
        b->groups[k].base_area = calc_kind == 0 ? 0.0 : 3.0;
    b->design_list.rows[0] = Calc21_Combination_Row{1.0, -500.0, 60.0, -40.0, 0, 0, 0, 0, 0, 0, 0, 0};
}

// Arguments: calc_kind (1, 2), section (0 rectangle, 1 L polygon).
void BM_Calc21_Driver(benchmark::State &state)
{
    Calc21_Position_Folder folder;
    const int calc_kind = static_cast<int>(state.range(0));
    Calc21_Block *b = &CALC21_BLOCK;
    Fill(b, calc_kind, state.range(1) == 1);
    int result = 0;
    for (auto _ : state) {
        result = Calc21_Check_Driver(b, nullptr, 0);
        benchmark::DoNotOptimize(b->results[0]);
    }
    state.counters["result"] = result;
    state.counters["load_factor"] = b->results[0].load_factor;
    state.counters["strain_c1"] = b->results[0].strain_c1;
}
BENCHMARK(BM_Calc21_Driver)
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({1, 1})
    ->Args({2, 1})
    ->Unit(benchmark::kMicrosecond);

} // namespace

namespace {

// Arguments: section (0 rectangle, 1 L polygon), shear design (0 off, 1 on).
void BM_Calc21_Design(benchmark::State &state)
{
    Calc21_Position_Folder folder;
    Calc21_Block *b = &CALC21_BLOCK;
    Fill(b, 0, state.range(0) == 1);
    if (state.range(1) == 1) {
        b->shear_on = 1;
        b->link_steel = 3; // B500A
        b->min_links_on = 1;
        b->v_min_on = 1;
        Calc21_Combination_Row &row = b->design_list.rows[0];
        row.v_y = 30.0;
        row.v_z = 120.0;
        row.t = 10.0;
    }
    int result = 0;
    for (auto _ : state) {
        result = Calc21_Check_Driver(b, nullptr, 0);
        benchmark::DoNotOptimize(b->results[0]);
    }
    state.counters["result"] = result;
    state.counters["area_1"] = b->results[0].group_area[0];
    state.counters["links"] = b->results[0].shear_combined[0];
}
BENCHMARK(BM_Calc21_Design)->Args({0, 0})->Args({0, 1})->Args({1, 0})->Args({1, 1})->Unit(benchmark::kMicrosecond);

} // namespace
