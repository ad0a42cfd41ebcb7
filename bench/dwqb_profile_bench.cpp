// dwqb_profile_bench.cpp - the thin-walled profile loader on an I by its
// dimensions (h 30, b 15, t_w 0.71, t_f 1.07 cm): a first load, which builds,
// calculates and samples the section (arg 0, goal below 100 us), and a
// repeated request of the loaded section, answered from the cached key
// (arg 1, goal below 1 us).
#include <benchmark/benchmark.h>

#include "didivaze/dwqb_model.h"
#include "didivaze/dwqb_point_tables.h"
#include "didivaze/dwqb_profile_loader.h"

static void BM_Dwqb_Load_Profile(benchmark::State &state)
{
    Dwqb_Profile_Request request{0, 1};
    Dwqb_Profile_Name name{};
    name.mirror = ' ';
    Dwqb_Profile_Dims dims{{30.0f, 15.0f, 0.71f, 1.07f}};
    Dwqb_Init();
    DWQB_ZIRURI_ENABLED = 0;
    _Invalidate_Profile_Key();
    const bool repeated = state.range(0) == 1;
    if (Dwqb_Load_Profile_Default(&request, &name, &dims, 1, nullptr, nullptr) != 0) {
        state.SkipWithError("the section is not loaded");
        return;
    }
    for (auto _ : state) {
        if (!repeated)
            _Invalidate_Profile_Key();
        int result = Dwqb_Load_Profile_Default(&request, &name, &dims, 1, nullptr, nullptr);
        benchmark::DoNotOptimize(result);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Dwqb_Load_Profile)->Arg(0)->Arg(1);
