// dwqb_bench.cpp - one thin-walled calculation by the centre-line method, on
// a rolled I (arg 0) and on a box of two cells (arg 1); goal below 20 us
// each. The outline method (shear flows, warping, shear centre of the true
// outlines) on the rolled I with root fillets r = 1.5 cm (arg 0) and on the
// box of two cells (arg 1); goal below 300 us each. Repeated calculations of one model must not allocate after the
// first: the wrappers' allocations are counted (counter "allocations", the
// run fails when it is not 0; "first_run_allocations" counts the building
// of the model and its first calculation).
#include <benchmark/benchmark.h>

#include <cstddef>

#include "didivaze/dwqb_calculate.h"
#include "didivaze/dwqb_model.h"
#include "tests/didivaze/dwqb_sections.h"

static long ALLOCATIONS = 0;

// The allocation wrappers as the linker hands them to this program
// (-Wl,--wrap, bench/CMakeLists.txt): counted, then passed on.
extern "C" {
void *__real__Z10Mem_MallocPKciS0_m(const char *file, int line, const char *tag, size_t size);
void *__real__Z10Mem_CallocPKciS0_mm(const char *file, int line, const char *tag, size_t count, size_t size);
void *__real__Z11Mem_ReallocPKciS0_Pvm(const char *file, int line, const char *tag, void *block, size_t size);

void *__wrap__Z10Mem_MallocPKciS0_m(const char *file, int line, const char *tag, size_t size)
{
    ++ALLOCATIONS;
    return __real__Z10Mem_MallocPKciS0_m(file, line, tag, size);
}
void *__wrap__Z10Mem_CallocPKciS0_mm(const char *file, int line, const char *tag, size_t count, size_t size)
{
    ++ALLOCATIONS;
    return __real__Z10Mem_CallocPKciS0_mm(file, line, tag, count, size);
}
void *__wrap__Z11Mem_ReallocPKciS0_Pvm(const char *file, int line, const char *tag, void *block, size_t size)
{
    ++ALLOCATIONS;
    return __real__Z11Mem_ReallocPKciS0_Pvm(file, line, tag, block, size);
}
}

// Repeated calculations of the rolled I (range 0; with root fillets of
// radius `fillet`, none when 0) or the two-cell box (range 1) with
// the calculation flags `flags`; a repeated calculation must not allocate.
static void Run_Calculation(benchmark::State &state, double fillet, int flags)
{
    Dwqb_Init();
    DWQB_ZIRURI_ENABLED = 0;
    long start = ALLOCATIONS;
    if (state.range(0) == 0)
        Build_Rolled_I(30.0, 15.0, 0.71, 1.07, fillet);
    else
        Build_Two_Cells(12.0, 8.0, 10.0, 1.0);
    if (flags)
        DWQB_FLAGS = flags;
    if (Dwqb_Calculate() != 0) {
        state.SkipWithError("the model is not calculated");
        return;
    }
    long before = ALLOCATIONS;
    state.counters["first_run_allocations"] = static_cast<double>(before - start);
    for (auto _ : state)
        benchmark::DoNotOptimize(Dwqb_Calculate());
    state.counters["allocations"] = static_cast<double>(ALLOCATIONS - before);
    if (ALLOCATIONS != before)
        state.SkipWithError("a repeated calculation allocated");
    Dwqb_Init();
}

static void BM_Dwqb_Calculate_Centre_Line(benchmark::State &state) { Run_Calculation(state, 0.0, 0); }
BENCHMARK(BM_Dwqb_Calculate_Centre_Line)->Arg(0)->Arg(1);

static void BM_Dwqb_Calculate_Outline(benchmark::State &state)
{
    Run_Calculation(state, 1.5, DWQB_FLAG_STRESS_MODEL);
}
BENCHMARK(BM_Dwqb_Calculate_Outline)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
