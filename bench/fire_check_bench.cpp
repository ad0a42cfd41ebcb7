// fire_check_bench.cpp - cost of the fire check of a rectangle 30 x 50 cm
// exposed on three faces (both sides and the bottom) for R 90 (standard
// fire, siliceous, u = 1.5 %, lower conductivity), three zones at medium
// accuracy, zone method: the first check computes the temperature field,
// the second takes the stored profile (it should take well under a
// millisecond).
#include <benchmark/benchmark.h>

#include "frame/position_state.h"
#include "stbem/dru_brand_store.h"
#include "stbnch/brand_fire_check.h"
#include "tests/support/fire_rectangle.h"

namespace {

Fire_Record Rectangle_R90()
{
    return Fire_Rectangle(30.0, 50.0, FIRE_FACE_LEFT | FIRE_FACE_RIGHT | FIRE_FACE_BOTTOM, 3, 1);
}

// The first check of a section: the store is emptied each time.
void BM_Fire_Check_Computed(benchmark::State &state)
{
    REFRESH_MODE = 1;
    int cells = 0;
    for (auto _ : state) {
        Dru_Brand_Clear_Profile_Store();
        Fire_Record r = Rectangle_R90();
        benchmark::DoNotOptimize(Brand_Fire_Check(&r));
        cells = r.grid.count;
        Brand_Init_Fire_Record(&r);
    }
    state.counters["cells"] = cells;
    Dru_Brand_Clear_Profile_Store();
}
BENCHMARK(BM_Fire_Check_Computed)->Unit(benchmark::kMillisecond);

// A later check of the same section: the profile comes from the store.
void BM_Fire_Check_Stored(benchmark::State &state)
{
    REFRESH_MODE = 1;
    Dru_Brand_Clear_Profile_Store();
    Fire_Record first = Rectangle_R90();
    Brand_Fire_Check(&first);
    Brand_Init_Fire_Record(&first);
    for (auto _ : state) {
        Fire_Record r = Rectangle_R90();
        benchmark::DoNotOptimize(Brand_Fire_Check(&r));
        Brand_Init_Fire_Record(&r);
    }
    Dru_Brand_Clear_Profile_Store();
}
BENCHMARK(BM_Fire_Check_Stored)->Unit(benchmark::kMicrosecond);

} // namespace
